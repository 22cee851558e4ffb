// The counter sale's quick entry: codes, article numbers, price and
// quantity barcodes and earlier serials becoming priced lines; the buyer's
// prices and the discount ban.
#include <gtest/gtest.h>

#include "platform/db/lekerdezes.h"
#include "retail/boltieladas.h"
#include "tests/retail/boltieladasteszt.h"

// Types codes into the counter sale's quick entry and compares the line each one leaves in
// tempboltieladastetel. SetUp loads a single sale, b, and adds products whose codes mark quantity
// and price barcodes. The tests pass a field name and a text through gepeles, whose result holds
// the new line's id or 0, and sor turns that line into one text, so a single comparison covers
// product, quantity, discount and amounts. Entries add up in the same sale within a test.
class BoltieladasGyors : public BoltieladasTeszt {
 protected:
  void SetUp() override {
    BoltieladasTeszt::SetUp();
    Betoltes(b);
    // With the article number set here, a line of kapcsolo shows CIK-1 even when it was found by
    // product code or serial.
    Sql(MainConnection, QStringLiteral("update termek set cikkszam = 'CIK-1' where id = %1").arg(kapcsolo));
    // The suffix DB marks a code whose barcode carries a quantity, ÁR one whose barcode carries a
    // price; the seven digits before it are the start of the barcode.
    db = termek("Szeg", "2000123DB", 50);
    ar = termek("Sajt", "2000124ÁR", 4);
    nullar = termek("Sonka", "2000125ÁR", 0);
  }
  int termek(const char* nev, const char* kod, double brutto) {
    return Ertek(QStringLiteral("insert into termek (megnevezes, termekkod, mee, nettoar, nettoar2, nettoar3, nettoar4, "
                                "bruttoar, bruttoar2, bruttoar3, bruttoar4, afakod, csoport1, keszletkezeles) values "
                                "(?, ?, 'db', 0, 0, 0, 0, ?, 0, 0, 0, 1, 0, 'T') returning id"),
                 {QString::fromUtf8(nev), QString::fromUtf8(kod), brutto})
        .toInt();
  }
  TBoltiGyorsTetel gepeles(const QString& mezo, const QString& szoveg, double mennyiseg = 1, double kedvezmeny = 0) {
    TBoltiGyorsBevitel be;
    be.Mezo = mezo;
    be.Szoveg = szoveg;
    be.Mennyiseg = mennyiseg;
    be.Kedvezmeny = kedvezmeny;
    return BoltieladasTermekAdatokBeallitasa(b, be);
  }
  // termekid|mennyiseg|termekkod|cikkszam|gyariszam|arkategid|origegysegarbrutto|kedvezmeny|egysegarbrutto|brutto
  QString sor(int id) {
    // coalesce is needed because one null part would make the whole joined text null.
    return Ertek(QStringLiteral("select termekid || '|' || mennyiseg::float || '|' || coalesce(termekkod, '') || '|' || "
                                "coalesce(cikkszam, '') || '|' || coalesce(gyariszam, '') || '|' || arkategid || '|' || "
                                "origegysegarbrutto::float || '|' || kedvezmeny::float || '|' || egysegarbrutto::float || "
                                "'|' || brutto::float from tempboltieladastetel where id = ?"),
                 {id})
        .toString();
  }
  TBoltieladas b;
  int db = 0, ar = 0, nullar = 0;
};

TEST_F(BoltieladasGyors, KodokbolArazottTetel) {
  // One earlier sale line holds two serials in a single field, split by a line break; %2 completes
  // the second to GY-200_9. The entry has to find a serial inside such a list.
  Sql(MainConnection, QStringLiteral("insert into biztetel (fejtipus, fejid, raktarid, termekid, termeknev, mee, mennyiseg, "
                                     "egysegarnetto, egysegarbrutto, netto, afa, brutto, afakod, keszletvaltozas, datum, "
                                     "gyariszam) values ('S', 5, 1, %1, 'Villanykapcsoló', 'db', 1, 0, 0, 0, 0, 0, 1, -1, "
                                     "now(), E'GY-100_1\\r\\nGY-200%2')")
                                     .arg(kapcsolo)
                                     .arg(QStringLiteral("_9")));
  // In 2000123000120 the digits after 2000123 give 12, so 12 pieces × 50 = 600 and the typed 7 is
  // ignored. For the price barcode 12 is the amount: 12 / 4 = 3 pieces. A price of 0 cannot
  // divide, so the quantity becomes 1.
  const struct {
    const char* mezo;
    const char* szoveg;
    double mennyiseg;
    QString sor;
  } esetek[] = {
      {"TERMEKKOD", "csav", 3, QStringLiteral("%1|3|Csav|||1|1270|0|1270|3810").arg(csavar)},
      {"CIKKSZAM", "cik-1", 1, QStringLiteral("%1|1|Vill|CIK-1||1|1270|0|1270|1270").arg(kapcsolo)},
      // Quantity barcode: the embedded 12 pieces; price barcode: 12 over 4.
      {"TERMEKKOD", "2000123000120", 7, QStringLiteral("%1|12|2000123000120|||1|50|0|50|600").arg(db)},
      {"TERMEKKOD", "2000124000120", 7, QStringLiteral("%1|3|2000124000120|||1|4|0|4|12").arg(ar)},
      // A price barcode of a product without price: quantity 1.
      {"TERMEKKOD", "2000125000120", 7, QStringLiteral("%1|1|2000125000120|||1|0|0|0|0").arg(nullar)},
      // An earlier sale's serial: "_" in it stands for itself.
      {"TERMEKKOD", "GY-200_9", 0, QStringLiteral("%1|1|Vill|CIK-1|GY-200_9|1|1270|0|1270|1270").arg(kapcsolo)},
  };
  for (const auto& e : esetek) {
    const TBoltiGyorsTetel t = gepeles(QString::fromLatin1(e.mezo), QString::fromLatin1(e.szoveg), e.mennyiseg);
    ASSERT_GT(t.TetelID, 0) << e.szoveg << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(sor(t.TetelID), e.sor) << e.szoveg;
  }
  EXPECT_TRUE(Ui().uzenetek.empty());
}

TEST_F(BoltieladasGyors, NemTalaltKodFigyelmeztetNemAdSort) {
  // In these cases the longer texts, from seven characters, are searched as serials too, which
  // their message mentions; XYZ and GY-1%0 get the message about the code alone.
  const struct {
    const char* mezo;
    const char* szoveg;
    const char* uzenet;
  } esetek[] = {
      {"TERMEKKOD", "XYZ", "Ilyen termékkód nem található a terméknyilvántartásban!"},
      {"TERMEKKOD", "GY-1%0", "Ilyen termékkód nem található a terméknyilvántartásban!"},
      {"TERMEKKOD", "GY-100%", "Ilyen termékkód vagy gyári szám nem található a terméknyilvántartásban!"},
      // All zeros embedded: no barcode, the serial search alone.
      {"TERMEKKOD", "2000123000000", "Ilyen termékkód vagy gyári szám nem található a terméknyilvántartásban!"},
      {"CIKKSZAM", "NINCS-ILYEN", "Ilyen cikkszám nem található a terméknyilvántartásban!"},
  };
  for (const auto& e : esetek) {
    // Messages are cleared for each case because the whole list is compared with one text.
    Ui().torles();
    EXPECT_EQ(gepeles(QString::fromLatin1(e.mezo), QString::fromLatin1(e.szoveg)).TetelID, 0) << e.szoveg;
    EXPECT_EQ(Ui().szovegek(), QStringList{QString::fromUtf8(e.uzenet)}) << e.szoveg;
  }
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from tempboltieladastetel")).toInt(), 0);
}

// A forint special price: no discount, category 255; a euro one is no
// special price. A product that forbids discounts drops a typed discount
// and keeps a surcharge.
TEST_F(BoltieladasGyors, VevoArEsKedvezmenyTiltas) {
  // The buyer has to be on the sale before the entries, as special prices belong to a buyer.
  ASSERT_TRUE(BoltieladasUgyfelAdatokBeallitasa(b, vevo, 0, false));
  Sql(MainConnection, QStringLiteral("insert into ugyfel_egyediarak (ugyfelid, termekid, devizanem, eladasiar, artipus) "
                                     "values (%1, %2, 'Ft', 1000, 'B'), (%1, %3, 'EUR', 3, 'B')")
                                     .arg(vevo)
                                     .arg(csavar)
                                     .arg(kapcsolo));
  EXPECT_EQ(sor(gepeles(QStringLiteral("TERMEKKOD"), QStringLiteral("Csav"), 1, 10).TetelID),
            QStringLiteral("%1|1|Csav|||255|1000|0|1000|1000").arg(csavar));
  // The euro price is passed over, so the list price takes the discount: 1270 × 0.9 = 1143.
  EXPECT_EQ(sor(gepeles(QStringLiteral("TERMEKKOD"), QStringLiteral("Vill"), 1, 10).TetelID),
            QStringLiteral("%1|1|Vill|CIK-1||1|1270|10|1143|1143").arg(kapcsolo));
  Sql(MainConnection, QStringLiteral("update termek set nincskedvezmeny = 'T' where id = %1").arg(kapcsolo));
  EXPECT_EQ(sor(gepeles(QStringLiteral("TERMEKKOD"), QStringLiteral("Vill"), 1, 10).TetelID),
            QStringLiteral("%1|1|Vill|CIK-1||1|1270|0|1270|1270").arg(kapcsolo));
  // A discount of -20 is a surcharge: 1270 × 1.2 = 1524, and two pieces make 3048.
  EXPECT_EQ(sor(gepeles(QStringLiteral("TERMEKKOD"), QStringLiteral("Vill"), 2, -20).TetelID),
            QStringLiteral("%1|2|Vill|CIK-1||1|1270|-20|1524|3048").arg(kapcsolo));
  // Net is worked back from the gross: 1000 / 1.27 = 787.4, rounded to 787, and VAT is the
  // remaining 213. The last line gives 3048 / 1.27 = 2400 and 648.
  EXPECT_EQ(Ertek(QStringLiteral("select string_agg(netto::float || '+' || afa::float, ',' order by id) from "
                                 "tempboltieladastetel")).toString(),
            QStringLiteral("787+213,900+243,1000+270,2400+648"));
}
