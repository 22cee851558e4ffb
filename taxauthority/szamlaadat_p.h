#pragma once
// The pieces of the invoice data document's builder: the loaded invoice,
// the line writers and the VAT groups that the summary sums up.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/kodlap.h"

// The invoice row with its payment method and address-split columns.
struct TSzamlaAdatFej {
  int id = 0;
  QString szamlaszam;
  QDate kelt;
  QDate teljesites;
  QDate esedekesseg;
  QString tipusinfo;
  QString hivatkozasJelzo;
  QString hivatkozasiSzam;
  int navstatus = 0;
  QString eszamlafile;
  QString kiallitonev;
  QString kiallitoadatok;
  QString ugyfelnev;
  QString ugyfeladatok;
  // The comments' plain texts.
  QString felsoMegjegyzes;
  QString alsoMegjegyzes;
  QString devizanem;
  double arfolyam = 1;
  double netto = 0;
  double afa = 0;
  double brutto = 0;
  QString fizmodMegnevezes;
  // Address split, by the column names without their prefix ("ORSZAG"...):
  // "T" in kialladatok/vevoadatok when stored in parts.
  QString kialladatok;
  QString vevoadatok;
  QStringList kiall;  // orszag, irsz, varos, utca, adoszam, euadoszam
  QStringList vevo;
  // The setting "CEGNEV_MASODIK_SOR": the issuer's data have a second name line.
  QString cegnevMasodikSor;

  bool egyszerusitett() const { return tipusinfo == QLatin1String("E"); }
  bool hivatkozo() const { return hivatkozasJelzo == QLatin1String("S") || hivatkozasJelzo == QLatin1String("H"); }
};

struct TSzamlaAdatTetel {
  QString termeknev;
  QString termekkod;
  QString cikkszam;
  QString vtsz;
  double mennyiseg = 0;
  QString mee;
  double egysegarNetto = 0;
  double egysegarBrutto = 0;
  double netto = 0;
  double afa = 0;
  double brutto = 0;
  int afakod = 0;
  int navCaseId = 0;
  QString megjegyzes;
  double kulcs = 0;
  QString afakulcsRovidnev;
  QString afakulcsHosszunev;
};

// One VAT group of the summary, in the order the groups first occur.
struct TAfaCsoport {
  QString kulcs;
  int afakod = 0;
  int esetId = 0;
  double netto = 0;
  double afa = 0;
  double kulcsErtek = 0;
};

// The state of one build.
struct TSzamlaAdatEpites {
  TSzamlaAdatFej fej;
  std::vector<TSzamlaAdatTetel> tetelek;
  bool konyveles = false;
  // The appearance letter: "P", "E" or "D".
  QString szamlaFajta = QStringLiteral("P");
  // Reference block: the number referred to, and whether a storno of a
  // modification was re-pointed to its base.
  QString hivatkozottSzam;
  bool atiranyitott = false;
  int sorEltolas = 0;
  // The customer's tax number as the head found it ("-" private person).
  QString vevoAdoszam;
  QString penzugyiMod;  // paymentMethod written in the head
  std::vector<TAfaCsoport> csoportok;
  // The document's UTF-8 bytes, its lines separated by CR LF.
  QByteArray xml;
  // A value held a character that XML does not allow, markup, or an "&"
  // that begins none of the five entities: the document is not well-formed.
  bool hibasErtek = false;

  // The HUF rate: ARFOLYAM, or 1 for HUF; set once the head is read.
  double hufArfolyam = 1;
  QString devizaKod() const;
  // One line of the builder's own markup, as it is given.
  void sor(QStringView szoveg);
  // One element on one line; the value is written as it is given (its
  // entities already encoded) and checked.
  void elem(int behuzas, QStringView nev, QStringView ertek);
  // One element on one line holding elements of its own, each with its value.
  void elem(int behuzas, QStringView nev, std::initializer_list<std::pair<QStringView, QStringView>> gyerekek);
  // A number element (NavSzam); nevVege is added to the name.
  void szam(int behuzas, QStringView nev, double ertek, int tizedes, QStringView nevVege = {});
  void nyito(int behuzas, QStringView nev);
  // The start tag and the value after it on its line.
  void nyito(int behuzas, QStringView nev, QStringView ertek);
  void zaro(int behuzas, QStringView nev);

 private:
  char* hely(qsizetype bajtok);
  void sorKezdet(int behuzas);
  void kezdoCimke(QStringView nev, QStringView nevVege = {});
  void zaroCimke(QStringView nev, QStringView nevVege = {});
  void ertekSzoveg(QStringView s);
};

// Rounded half away from zero, exactly that many decimals, "." sign.
QString NavSzam(double ertek, int tizedes);
// Amount and its HUF value as two elements.
void OsszegParHUF(TSzamlaAdatEpites& e, int behuzas, QStringView nev, double osszeg);

// The reference block's referred number, modification index and line
// offset (writes the block).
void SzamlaAdatHivatkozas(TSzamlaAdatEpites& e);
// invoiceHead: supplier, customer, invoice detail.
void SzamlaAdatFejresz(TSzamlaAdatEpites& e);
// invoiceLines, collecting the VAT groups.
void SzamlaAdatTetelek(TSzamlaAdatEpites& e);
// The VAT case element of a case id at the indent.
void AfaEsetElem(TSzamlaAdatEpites& e, int behuzas, int esetId);
// The rate (percent) as a fraction in the element of the name when it is
// not 0 % or the case is 19; otherwise the case's element at indent 10.
void AfaMertekElem(TSzamlaAdatEpites& e, int behuzas, const QString& nev, double szazalek, int esetId);
// invoiceSummary, and in bookkeeping mode invoicePayments.
void SzamlaAdatOsszesites(TSzamlaAdatEpites& e);
void SzamlaAdatFizetesek(TSzamlaAdatEpites& e);
// The annulment document after the declaration.
void SzamlaAdatErvenytelenites(TSzamlaAdatEpites& e, const QString& kod, const QString& ok, const QDateTime& utcIdo);

// Ends the build with the message.
struct TSzamlaAdatHiba {
  QString uzenet;
};
