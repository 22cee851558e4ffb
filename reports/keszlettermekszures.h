#pragma once
// The product part of the stock reports' filter dialogs ("Termékek
// szűrése"): the rows of the product's data on the first tab, the
// warehouse list beside them (shown only with more than one warehouse),
// the product groups and VAT keys on the second tab, and their conditions
// on "termek t".
#include "common/szuresablakkeret.h"

class QGroupBox;

class TKeszletTermekSzures : public TSzuresAblakKeret {
  Q_OBJECT
 public:
  // The group captions from the company's settings.
  void SzuresTorlese() override;
  // Sorszám, name, codes, unit, Vtsz and remark.
  void TermekFeltetelek(QStringList& where, QStringList& leiras) const;
  // The three product groups and the VAT key.
  void CsoportFeltetelek(QStringList& where, QStringList& leiras) const;
  // The warehouse list's entries, loaded when still empty.
  const TSzuresCsopLista& RaktarLista();
  // Shelf locations are kept (company setting "Polchely kezelése").
  static bool PolchelyKezeles();

  TTartomanyMezo* kod;
  TSzovegMezo *megnevezes, *termekkod, *cikkszam, *mee, *vtsz, *megjegyzes, *polchely = nullptr;
  QGroupBox* GBTcsop[3];
  TCheckLista* RaktarCLB = nullptr;
  TSzuresCsopLista Raktarak, TermekCsop[3], Afakulcsok;

 protected:
  TKeszletTermekSzures(const QString& nev, QWidget* parent);
  // The first tab.
  TLapSorok TermekLap();
  // The rows from Sorszám to the remark (the shelf row after the article
  // number when polchelyKozben).
  void TermekSorok(TLapSorok& lap, bool polchelyKozben);
  // The shelf row, hidden without shelf handling.
  void PolchelySor(TLapSorok& lap);
  // The warehouse list in a column beside the tab's rows, the second tab.
  void RaktarEsCsoportLapok(TLapSorok& lap);
  // The warehouse list only with more than one warehouse.
  void RaktarDobozLathatosag();
  QString VtszFelirat = QStringLiteral("a Vtsz/Szj/Teszor");
};
