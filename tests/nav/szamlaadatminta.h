#pragma once
// Invoices of a test company for the invoice data document, the schema
// check by xmllint, and the report of a built document to the interface's
// stand-in.
#include <QStringList>
#include <vector>

#include "tests/nav/navtesztkornyezet.h"

struct MintaTetel {
  QString nev;
  QString afa = QStringLiteral("27%");  // the VAT key's short name
  double mennyiseg = 1;
  double egysegar = 1000;  // net; the simplified invoice's gross is made from it
  QString mee = QStringLiteral("db");
  int navCase = 0;
  QString megjegyzes;
  QString termekkod;
  QString cikkszam;
  QString vtsz;
};

struct MintaSzamla {
  QString szam;
  QString tipusinfo = QStringLiteral("G");
  QString deviza = QStringLiteral("HUF");
  double arfolyam = 1;
  QString kiallitonev = QStringLiteral("Lomvara Teszt Kft");
  QString kiallitoadatok = QStringLiteral("1011 Budapest\r\nFő utca 1.\r\nAdószám: 12345678-2-42");
  QString ugyfelnev = QStringLiteral("Vevő & Társa Kft");
  QString ugyfeladatok = QStringLiteral("1111 Budapest\r\nVevő utca 2.\r\nAdószám: 11223344-2-13");
  QString fizmod = QStringLiteral("átutalás");
  QString hivatkozasJelzo;
  QString hivatkozasiSzam;
  int navstatus = 0;  // 0: NULL
  QString eszamlafile;
  QString kelt = QStringLiteral("2026-03-05 10:00:00");
  std::vector<MintaTetel> tetelek;
};

class SzamlaAdatTeszt : public NavTeszt {
 protected:
  void SetUp() override;
  // The invoice and its lines with amounts from the quantities, prices and
  // rates; its id.
  int MintaFelvetel(const MintaSzamla& m);
  // xmllint's complaint about the document against the schema file of the
  // interface package ("invoiceData.xsd"); empty when it validates.
  static QString SemaHiba(const QByteArray& xml, const QString& sema);
  // The document in NavKomm().SzamlaXML reported with the operation to the
  // stand-in; true when the stand-in's schema check accepted it. The hash
  // that the request carried is left in elektronikusHash.
  bool Bekuldes(const QString& muvelet, int szamlaId, const QString& szam);
  QString elektronikusHash;
};

// The trimmed texts of the elements of the name ("base:city" or a local
// name) in document order.
QStringList Ertekek(const QByteArray& xml, const QString& elem);
