/*
 * Converts document lines to another currency and checks the recomputed prices, VAT and totals. A
 * test inserts lines into the session temp tables made by SetUp, hands the "#temp" name and a
 * multiplier to TetelekDevizaAtvaltasa and reads the columns back by ID. BIZTETEL lines are
 * rebuilt from list price and discount, incoming invoice lines from their net total, and one line
 * that cannot be converted leaves the table unchanged.
 */
#include "common/devizavaltas.h"

#include "tests/penz/penzteszt.h"

namespace {

class Devizavaltas : public PenzTeszt {
 protected:
  void SetUp() override {
    PenzTeszt::SetUp();
    for (const char* tabla : {"BIZTETEL", "BEJOVOSZAMLATETEL"})
      Sql(MainConnection, QStringLiteral("create temp table temp%1 (like %1 including defaults including identity)")
                              .arg(QString::fromLatin1(tabla).toLower()));
    afa27 = SqlSzam(MainConnection, QStringLiteral("select ID from AFAKULCS where ROVIDNEV = '27%'"));
  }
  int Sor(const QString& tabla, const QVariantMap& ertekek) {
    return Beszuras(QStringLiteral("temp") + tabla.toLower(), ertekek, tabla);
  }
  int EgysegarasSor(double ar, double mennyiseg, double kedvezmeny) {
    return Sor(QStringLiteral("BIZTETEL"), {{QStringLiteral("ORIGEGYSEGARNETTO"), ar},
                                               {QStringLiteral("MENNYISEG"), mennyiseg},
                                               {QStringLiteral("KEDVEZMENY"), kedvezmeny},
                                               {QStringLiteral("AFAKOD"), afa27}});
  }
  std::vector<double> Ertekek(const QString& tabla, int id, const QStringList& oszlopok) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select * from ") + tabla + QStringLiteral(" where ID = ?"), {id});
    std::vector<double> v;
    for (const QString& o : oszlopok)
      v.push_back(q.AsFloat(o));
    return v;
  }
  const QStringList egysegaras{QStringLiteral("ORIGEGYSEGARNETTO"), QStringLiteral("ORIGEGYSEGARBRUTTO"),
                               QStringLiteral("EGYSEGARNETTO"),     QStringLiteral("NETTO"),
                               QStringLiteral("AFA"),               QStringLiteral("BRUTTO"),
                               QStringLiteral("EGYSEGARBRUTTO")};
  int afa27 = 0;
};

}  // namespace

TEST_F(Devizavaltas, UnitPriceLinesFromListPriceAndDiscount) {
  // szorzo multiplies the old amounts; egysegar and osszeg are the decimals kept in unit prices
  // and in totals, EGYSEGARBRUTTO excepted.
  struct Eset {
    double ar, mennyiseg, kedvezmeny, szorzo;
    quint8 egysegar, osszeg;
    std::vector<double> vart;  // the columns in the order of egysegaras
  };
  // First case: 12.345 * 400 = 4938.00, less 10 % is 4444.20, times 10 is 44442; VAT of 27 % is
  // 11999.34, kept as 11999, so gross is 56441. The gross unit price is divided back from that
  // rounded total, 56441 / 10 = 5644.1, and keeps four decimals: 9.53 / 3 gives 3.1767 in the
  // second case.
  const Eset esetek[] = {
      // A discounted EUR line into forints.
      {12.345, 10, 10, 400, 2, 0, {4938.00, 6271.26, 4444.20, 44442, 11999, 56441, 5644.1}},
      // Forints into EUR: list price 1 000 at 1/400, half a cent rounds up.
      {1000, 3, 0, 1.0 / 400, 2, 2, {2.5, 3.18, 2.5, 7.5, 2.03, 9.53, 3.1767}},
      {333, 1.5, 33.3, 0.01, 2, 2, {3.33, 4.23, 2.22, 3.33, 0.9, 4.23, 2.82}},
  };
  for (const Eset& e : esetek) {
    // The call converts the whole temp table, so a line left from the previous case would be
    // multiplied again.
    Sql(MainConnection, QStringLiteral("delete from tempbiztetel"));
    const int id = EgysegarasSor(e.ar, e.mennyiseg, e.kedvezmeny);
    EXPECT_TRUE(TetelekDevizaAtvaltasa(QStringLiteral("BIZTETEL"), QStringLiteral("#tempbiztetel"), e.egysegar, e.szorzo,
                                       e.osszeg));
    const std::vector<double> kapott = Ertekek(QStringLiteral("tempbiztetel"), id, egysegaras);
    for (size_t i = 0; i < e.vart.size(); ++i)
      EXPECT_NEAR(kapott[i], e.vart[i], 1e-9) << e.ar << " " << egysegaras.at(static_cast<qsizetype>(i)).toStdString();
  }
  EXPECT_TRUE(Ui().uzenetek.empty());
}

TEST_F(Devizavaltas, IncomingInvoiceLinesFromTheirNetTotals) {
  // 125.5 * 392.17 = 49217.335 is kept as 49217 and its VAT 13288.59 as 13289; the unit prices are
  // totals divided by the quantity: 49217 / 4 = 12304.25.
  const int id = Sor(QStringLiteral("BEJOVOSZAMLATETEL"), {{QStringLiteral("NETTO"), 125.5},
                                                               {QStringLiteral("MENNYISEG"), 4},
                                                               {QStringLiteral("AFAKOD"), afa27}});
  EXPECT_TRUE(TetelekDevizaAtvaltasa(QStringLiteral("bejovoszamlatetel"), QStringLiteral("#tempbejovoszamlatetel"), 2,
                                     392.17, 0));
  const std::vector<double> vart{49217, 13289, 62506, 12304.25, 15626.5};
  EXPECT_EQ(Ertekek(QStringLiteral("tempbejovoszamlatetel"), id,
                    {QStringLiteral("NETTO"), QStringLiteral("AFA"), QStringLiteral("BRUTTO"),
                     QStringLiteral("EGYSEGARNETTO"), QStringLiteral("EGYSEGARBRUTTO")}),
            vart);
}

TEST_F(Devizavaltas, ALineOfNoQuantityLeavesEveryLineAsItWas) {
  const int elso = EgysegarasSor(10, 2, 0);
  // Unit prices need a division by the quantity, which 0 rules out. The other line could be
  // converted by itself and is the one compared, so a conversion stopping halfway would show.
  EgysegarasSor(20, 0, 0);
  const auto elotte = Ertekek(QStringLiteral("tempbiztetel"), elso, egysegaras);
  EXPECT_FALSE(TetelekDevizaAtvaltasa(QStringLiteral("BIZTETEL"), QStringLiteral("#tempbiztetel"), 2, 400, 0));
  EXPECT_EQ(Ui().szovegek(),
            QStringList({QStringLiteral("A tételek automatikus átváltása nem sikerült! Kézi átváltás szükséges!")}));
  EXPECT_EQ(Ertekek(QStringLiteral("tempbiztetel"), elso, egysegaras), elotte);
}
