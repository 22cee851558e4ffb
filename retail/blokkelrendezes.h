#pragma once
// The fixed-width text of a receipt printout: the receipt annex
// ("NYUGTAMELLÉKLET") or the simplified invoice ("EGYSZERŰSÍTETT SZÁMLA")
// and the test page, built line by line at W characters per line. In
// direct mode a tall line stands between two lines holding the control
// sequences, which the raw writer sends as they are.
#include <QStringList>
#include <QVariantMap>

#include "platform/report/riportadatok.h"

// The company settings the layout reads.
struct TBlokkBeallitasok {
  QString MegnevezesSor = QStringLiteral("Megnevezés");  // of the document's kind
  bool TetelesMegjegyzes = false;
  bool GyariSzam = false;
  QString MasodlagosCim = QStringLiteral("(Nem adóügyi bizonylat!)");
  bool UgyfelRejtes = false;
  bool Keszito = false;
};
// The settings for a document of the kind ("E" simplified invoice).
TBlokkBeallitasok BlokkBeallitasokOlvasasa(const QString& tipusinfo);

// What one printout is built of: the head row (upper-case names), the item
// rows with their collector letter, the sums per collector and VAT case
// (PGEPGYUJTO, NAVCASEID, SUMBRUTTO), the document's VAT keys ordered by
// collector, and the issuer's full name.
struct TBlokkAdatok {
  QVariantMap fej;
  RiportAdatok tetelek;
  RiportAdatok gyujtok;
  RiportAdatok afakulcsok;
  QString keszitoNev;
  TBlokkBeallitasok beallitasok;
};

class TBlokkElrendezes {
 public:
  bool GrafikusMod = true;
  int KarakterPerSor = 32;  // W
  // Control sequences as text, one character per byte (Latin-1).
  QString VezerloMagas, VezerloNormal;
  quint8 MennyisegTizedes = 2, EgysegarTizedes = 2, ReszosszegTizedes = 2, VegosszegTizedes = 2;
  int MennyisegSzelesseg = 1, MeeSzelesseg = 1, EgysegarSzelesseg = 1, ErtekSzelesseg = 1;
  int TermekkodSzelesseg = 9, CikkszamSzelesseg = 8;
  int EgysegarPotlas = 0;
  int NyomtatandoPeldany = 1;
  QString DevizaFelirat;
  QStringList NyomtatMemo;

  // "jobbra" pads on the left to the width, "középre" with half of the
  // missing blanks; anything else, or a text not shorter, is unchanged.
  static QString SzovegIgazit(const QString& szoveg, const QString& igazitas, int szelesseg);
  // The title between dashes at W; empty: W dashes.
  QString KotojelesKitoltes(const QString& cim) const;
  // Left, the blanks up to W, right (no blanks when they do not fit).
  QString KetoszloposElrendezes(const QString& bal, const QString& jobb) const;
  // Line breaks kept, word-wrapped at the wrapping width, each line cut to
  // W and aligned; an empty text is one empty line.
  void PluszMemoSor(const QString& szoveg, const QString& igazitas = QString());
  // One line aligned to W, unwrapped; in direct mode between the tall and
  // the normal control lines.
  void SzimplaVastagSor(const QString& szoveg, const QString& igazitas = QString());
  // Rounded, grouped in thousands; the no-break space of the grouping
  // becomes a blank in direct mode.
  QString SPECISajatszamFormat(quint8 tizedes, double ertek) const;
  // The characters of the Windows-1250 codes from first to last; a code the
  // page leaves undefined stands as the control character of that number.
  static QString KarakterSorozat(int elso, int utolso);
  // The wrapping width back to W.
  void WordWrapMemoKalibracio() { m_tordeles = KarakterPerSor; }

  // The document's decimals and the column widths over its items.
  void TizedesekEsSzelessegek(const TBlokkAdatok& a);
  // The lines of the document.
  void MemoFeltoltes(const TBlokkAdatok& a);
  // The calibration page; the code page setting is named on it.
  void TesztOldalGeneralas(const QString& kodolas);

 private:
  QString tetelOsszeg(double brutto, const QString& gyujto) const;
  QString mennyisegSzoveg(double mennyiseg) const;
  QString egysegarSzoveg(double ar) const;
  void fejresz(const TBlokkAdatok& a, bool egyszerusitett);
  void oszlopFejlec(bool k, bool c, bool v);
  void tetelek(const TBlokkAdatok& a, bool k, bool c, bool v);
  void gyujtoSorok(const TBlokkAdatok& a, bool egyszerusitett);
  void zaroresz(const TBlokkAdatok& a, bool egyszerusitett);
  void tordeltSorok(const QString& szoveg);

  int m_tordeles = 32;
};
