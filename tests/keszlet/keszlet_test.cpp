/*
 * Checks the stock queries against rows written straight into the database: stock by warehouse and
 * day, reserved and incoming quantities, negative stock, and look-ups of warehouses and of a
 * document's products. The fixture gives each test a visible warehouse, a hidden one and a
 * product; the tests add movements and orders before they query. Warehouse 0 stands for the sum
 * over the warehouses, the hidden one included.
 */
#include "common/keszlet.h"

#include "tests/keszlet/keszletteszt.h"

namespace {

class Keszlet : public KeszletTeszt {
 protected:
  void SetUp() override {
    KeszletTeszt::SetUp();
    fo = Raktar(QStringLiteral("Főraktár"));
    rejtett = Raktar(QStringLiteral("Régi raktár"), true);
    termek = Termek();
  }
  int fo = 0, rejtett = 0, termek = 0;
};

TEST_F(Keszlet, StockByWarehouseAndCutOffDay) {
  const QDate ma = QDate::currentDate();
  EXPECT_EQ(KeszletLekerdezes(0, termek), 0);
  Mozgas({.raktar = fo, .termek = termek, .valtozas = 10, .datum = QDate(2024, 3, 1)});
  Mozgas({.tipus = "S", .raktar = fo, .termek = termek, .valtozas = -3, .datum = QDate(2024, 3, 5)});
  Mozgas({.raktar = rejtett, .termek = termek, .valtozas = 4, .datum = QDate(2024, 3, 5)});
  // A movement dated ahead counts when no day is given, 10 - 3 + 100 = 107, but not in the stock
  // up to today, 7.
  Mozgas({.raktar = fo, .termek = termek, .valtozas = 100, .datum = ma.addDays(7)});
  // A row of the cut-off day counts, whatever its time of day.
  Sql(MainConnection, QStringLiteral("update BIZTETEL set DATUM = '2024-03-05 15:30' where KESZLETVALTOZAS = -3"));

  struct Eset {
    int raktar;
    QDate datum;
    double keszlet;
  };
  for (const Eset& e :
       {Eset{fo, {}, 107}, Eset{fo, ma, 7}, Eset{fo, QDate(2024, 3, 5), 7}, Eset{fo, QDate(2024, 3, 4), 10},
        Eset{0, ma, 11}, Eset{rejtett, {}, 4}, Eset{0, QDate(2024, 2, 1), 0}})
    EXPECT_EQ(KeszletLekerdezes(e.raktar, termek, e.datum), e.keszlet)
        << e.raktar << " " << e.datum.toString().toStdString();
  EXPECT_EQ(KeszletLekerdezes(fo, termek + 1), 0);
}

TEST_F(Keszlet, FloatingResidueReadsAsZero) {
  // Added in this order as doubles these leave about 5.6e-17, so the exact comparison with 0 holds
  // only if the query removes the residue.
  for (double v : {0.1, 0.2, -0.3})
    Mozgas({.raktar = fo, .termek = termek, .valtozas = v});
  EXPECT_EQ(KeszletLekerdezes(fo, termek), 0);
  EXPECT_FALSE(NegativKeszletVan(termek));
}

TEST_F(Keszlet, ReservedAndIncoming) {
  EXPECT_EQ(FoglaltMennyiseg(0, termek), 0);
  EXPECT_EQ(BeerkezoMennyiseg(0, termek), 0);
  Megrendeles(1, 5, true, fo, termek, 2);
  Megrendeles(2, 5, true, rejtett, termek, 3);
  Megrendeles(3, 5, false, fo, termek, 50);
  // The null date keeps this order's 7 incoming; the next one has that date set, and its 70 must
  // stay out.
  SzallitoiMegrendeles(1, 9, QDate(2024, 1, 1), QVariant(QMetaType::fromType<QDateTime>()), fo, termek, 7, 10);
  SzallitoiMegrendeles(2, 9, QDate(2024, 1, 1), QDateTime(QDate(2024, 2, 1), QTime()), fo, termek, 70, 10);
  EXPECT_EQ(FoglaltMennyiseg(0, termek), 5);
  EXPECT_EQ(FoglaltMennyiseg(fo, termek), 2);
  EXPECT_EQ(BeerkezoMennyiseg(0, termek), 7);
  EXPECT_EQ(BeerkezoMennyiseg(rejtett, termek), 0);
}

TEST_F(Keszlet, NegativeStockOfStockManagedProducts) {
  const int szolgaltatas = Termek({.nev = QStringLiteral("Szolgáltatás"), .keszletkezeles = false});
  Mozgas({.tipus = "S", .raktar = fo, .termek = szolgaltatas, .valtozas = -1});
  // A product without stock keeping is passed over when product 0 asks about them all, but is
  // reported when asked for by its own id.
  EXPECT_FALSE(NegativKeszletVan(0));
  EXPECT_TRUE(NegativKeszletVan(szolgaltatas));
  Mozgas({.raktar = fo, .termek = termek, .valtozas = 5});
  Mozgas({.tipus = "W", .raktar = fo, .termek = termek, .valtozas = -6});
  Mozgas({.tipus = "W", .raktar = rejtett, .termek = termek, .valtozas = 6});
  // Each warehouse is judged alone: the first falls to 5 - 6 = -1 although the total is still 5.
  EXPECT_TRUE(NegativKeszletVan(0));
  EXPECT_TRUE(NegativKeszletVan(termek));
  EXPECT_EQ(KeszletLekerdezes(0, termek), 5);
}

TEST_F(Keszlet, WarehousesAndDocumentProducts) {
  EXPECT_FALSE(TobbRaktarVan(false));
  EXPECT_TRUE(TobbRaktarVan(true));
  const int idezojeles = Raktar(QStringLiteral("O'Brien raktára"));
  EXPECT_TRUE(TobbRaktarVan(false));
  EXPECT_EQ(RaktarAzonositoLekerdezes(QStringLiteral("O'Brien raktára")), idezojeles);
  EXPECT_EQ(RaktarAzonositoLekerdezes(QStringLiteral("x' or '1'='1")), 0);
  EXPECT_EQ(RaktarAzonositoLekerdezes(QStringLiteral("  ")), 0);
  EXPECT_EQ(RaktarNevLekerdezes(rejtett), QStringLiteral("Régi raktár"));
  EXPECT_EQ(RaktarNevLekerdezes(0), QString());
  EXPECT_EQ(RaktarNevLekerdezes(99), QString());

  const int masik = Termek();
  for (int t : {termek, masik, termek})
    Mozgas({.tipus = "Z", .fejId = 4, .raktar = fo, .termek = t, .valtozas = -1});
  // Same document number but another type: its product must stay out of the list, as type and
  // number together name a document.
  Mozgas({.tipus = "S", .fejId = 4, .raktar = fo, .termek = Termek(), .valtozas = -1});
  QStringList lista = BizonylatTermekeiLista(QStringLiteral("Z"), 4).split(QLatin1Char(','));
  lista.sort();
  EXPECT_EQ(lista, QStringList({QString::number(termek), QString::number(masik)}));
  EXPECT_EQ(BizonylatTermekeiLista(QStringLiteral("Z"), 5), QString());
}

}  // namespace
