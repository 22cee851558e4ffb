#pragma once
// The invoice report: its bands and the band logic that decides, row by row
// and page by page, what shows and where. The data and the settings are
// read by the print window (szamlanyomt.h) and handed over here.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPair>
#include <QVariantMap>
#include <memory>

#include "common/bizonylatriport.h"
#include "platform/report/riport.h"

// The company settings that shape an invoice print.
struct TSzamlaNyomtBeallitasok {
  bool FejlecMindenOldalon = false;
  bool TetelnevVastag = true;
  bool MegjegyzesDolt = true;
  bool Racsozas = true;
  int Keret = 0;
  QString EgysegarMod = QStringLiteral("1");  // "1", "0" or "2"
  QString DevizasForintban = QStringLiteral("0");  // "0", "1" or "Árfolyam csak ÁFA-son"
  bool NincsNavFelhasznalo = true;
  bool SorSzamozas = true;
  bool Termekkod = false, Cikkszam = false, Vtsz = false;
  bool Gyariszam = false, Lot = false, Szavatossag = false;
  bool Suly = false, Terfogat = false;
  int SulyTizedes = 4;
  bool Keszito = false;
  QColor FizetvePecsetSzin = QColor(0, 128, 0);
  QColor FejlecSzin = QColor(0xd3, 0xd9, 0xf8);
  bool JogszabalyLablec = true;
  QString Alairas1, Alairas2;  // in the invoice's languages
  bool MennyisegOsszegzes = false;
};
TSzamlaNyomtBeallitasok SzamlaNyomtBeallitasokOlvasasa();

// What one invoice print reads from the database.
struct TSzamlaNyomtAdatok {
  QVariantMap fej;  // upper-case column names; empty: no such invoice
  std::shared_ptr<RiportAdatok> tetelek = std::make_shared<RiportAdatok>();
  std::shared_ptr<RiportAdatok> afabont = std::make_shared<RiportAdatok>();
  std::shared_ptr<RiportAdatok> termekdijak;    // per item; null: none printed
  std::shared_ptr<RiportAdatok> termekdijBont;  // the fee summary; null: none
  QImage logo;
  QHash<QPair<int, int>, QString> forditasok;  // (language, tag)
  QString hufFelirat = QStringLiteral("HUF");  // the home-currency label
  QString keszitoNev;                          // the issuer user's full name
  QString qrUrl;                               // the payment link
  bool minta = false;
  QString eszkoz;  // the device, for the clipping pad of captions
};

class TSzamlaRiport {
 public:
  TSzamlaRiport(TSzamlaNyomtAdatok adatok, TSzamlaNyomtBeallitasok beallitasok);

  // The report with every band; fonts, printer set-up and copies are the
  // caller's.
  std::unique_ptr<Riport> Felepites();

  // The caption of a translation tag in the language of the head column
  // ("NYELVELSO", "NYELVMASOD"); empty column: the first language and,
  // with two languages, " / " and the second.
  QString GetSpecForditas(int tag, const QString& oszlop) const;

  bool EInvoice() const { return m_eszamla; }
  bool ForditottAdozas() const { return m_forditott; }
  QString DokumentumNev() const;
  bool QRLathato() const { return m_qrLathato; }

 private:
  struct Oszlopok;

  QVariant fej(const char* mezo) const;
  double fejSzam(const char* mezo) const { return fej(mezo).toDouble(); }
  QString fejSzoveg(const char* mezo) const { return fej(mezo).toString(); }
  QString cim(int tag) const { return GetSpecForditas(tag, QString()); }
  QString nyelvi(int tag, int nyelv) const { return m_adatok.forditasok.value({nyelv, tag}); }
  bool magyarEgynyelvu() const { return m_elso == 1 && m_masod == 1; }
  QString pad() const;

  void fejlecSav(Riport& r);
  void cimRegio(RiportSav& fejlec);
  void partnerRegio(RiportSav& fejlec);
  void datumRegio(RiportSav& fejlec);
  Oszlopok oszlopok() const;
  void oszlopFejRegio(RiportSav& fejlec);
  void reszletSav(Riport& r);
  void lablecSav(Riport& r);
  void osszesitoSav(Riport& r);
  std::shared_ptr<Riport> afaBontasRiport();
  std::shared_ptr<Riport> fizetendoRiport();
  std::shared_ptr<Riport> termekdijRiport();
  std::shared_ptr<Riport> megjegyzesRiport();

  QString tetelSzoveg(const RiportKornyezet& k) const;
  QString termekdijSzoveg(int sor) const;
  QString kedvezmenySzoveg(double kedvezmeny) const;
  QString afaForditas(const RiportKornyezet& k) const;
  QString sulyTerfogatOsszesen() const;
  QString fizetendoSzoveg() const;
  QString szovegesen() const;
  QString afaTartalomSor() const;
  QString arfolyamSor() const;

  TSzamlaNyomtAdatok m_adatok;
  TSzamlaNyomtBeallitasok m_b;
  TBizonylatRiportAllapotMutato m_all;
  int m_elso = 1, m_masod = 1;
  bool m_ketNyelv = false, m_eszamla = false, m_forditott = false, m_epr = false, m_qrLathato = false;
  quint8 m_mennyTiz = 2, m_arTiz = 2, m_reszTiz = 0, m_vegTiz = 0;
  QString m_deviza;
  QHash<int, QList<int>> m_dijSorok;  // item id -> its fee rows
  double m_mennyisegOsszeg = 0;
  QString m_mennyisegMee;
  bool m_vanMennyisegOsszeg = false;
};
