/*
 * Checks which barcode labels are offered for printing after a goods receipt, a warehouse transfer
 * or from the product register. The printing window is replaced by a hook that records its
 * parameters and reads the label table at the moment of the call, since that table is gone once
 * the function returns. Tests fill products and document lines, call Nyomtatas and compare the
 * recorded labels, or the messages if no window was opened.
 */
#include "common/bevettermekvonalkod.h"

#include "common/beallitasok.h"
#include "tests/bizonylat/bizonylatteszt.h"

class VonalkodCimkek : public BizonylatTeszt {
 protected:
  void SetUp() override {
    BizonylatTeszt::SetUp();
    Urites({QStringLiteral("TERMEK"), QStringLiteral("BIZTETEL")});
    // The window reads its labels while it is open.
    VonalkodSzolgaltatasok().VonalkodNyomtatas = [this](const TVonalkodNyomtatasAdatok& a) {
      // Keeps a copy of the parameters, as the tests look at them after the call has ended.
      ablak = a;
      ++megnyitva;
      // The name arrives with a leading # that the real table does not carry. There is one row per
      // label, so three copies show up as three equal entries.
      cimkek = Oszlop(QStringLiteral("select ID || '@' || RAKTARID from ") + a.forrasTabla.mid(1) +
                      QStringLiteral(" order by ID, RAKTARID"));
    };
  }
  void TearDown() override {
    // The hook holds a pointer to this fixture, which is destroyed after the test; left in place,
    // it would write into freed memory.
    VonalkodSzolgaltatasok() = {};
    BizonylatTeszt::TearDown();
  }
  int Termek(const QVariant& kod) {
    Sor(QStringLiteral("TERMEK"), {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Termék")},
                                   {QStringLiteral("MEE"), QStringLiteral("db")},
                                   {QStringLiteral("TERMEKKOD"), kod}});
    return Ertek(QStringLiteral("select max(ID) from TERMEK")).toInt();
  }
  // Quantity and stock change are separate arguments because they differ in a transfer: the line
  // that leaves a warehouse has 3 and -3.
  void Tetel(const char* tipus, int fejId, int termek, int raktar, double mennyiseg, double valtozas) {
    Sor(QStringLiteral("BIZTETEL"), {{QStringLiteral("FEJTIPUS"), QString::fromLatin1(tipus)},
                                     {QStringLiteral("FEJID"), fejId},
                                     {QStringLiteral("TERMEKID"), termek},
                                     {QStringLiteral("RAKTARID"), raktar},
                                     {QStringLiteral("MENNYISEG"), mennyiseg},
                                     {QStringLiteral("KESZLETVALTOZAS"), valtozas}});
  }
  // Clears the records first, so that labels, window count and messages belong to this run alone.
  void Nyomtatas(const char* forras, int azonosito, bool termekenkentEgy) {
    megnyitva = 0;
    cimkek.clear();
    Ui().torles();
    BevetelezettTermekekVonalkodNyomtatasa(QString::fromLatin1(forras), azonosito, q, termekenkentEgy);
  }

  Lekerdezes q{MainConnection};
  TVonalkodNyomtatasAdatok ablak;
  int megnyitva = 0;
  QStringList cimkek;
};

TEST_F(VonalkodCimkek, GoodsReceiptLabelsTheArrivedUnitsRoundedUp) {
  const int visszaru = Termek(QStringLiteral("111"));
  const int uj = Termek(QStringLiteral("222"));
  const int kodNelkul = Termek(QStringLiteral("  "));
  // Neither the returned goods nor the product with a blank code get a label, and the line of 5
  // belongs to document 2. What remains is 2 and 1.5 pieces of one product, giving four labels.
  Tetel("+", 1, visszaru, 1, -2, -2);
  Tetel("+", 1, uj, 1, 2, 2);
  Tetel("+", 1, uj, 1, 1.5, 1.5);
  Tetel("+", 1, kodNelkul, 1, 1, 1);
  Tetel("+", 2, uj, 1, 5, 5);
  BeallitasIr(QStringLiteral("Polchely kezelése"), QStringLiteral("1"));
  Nyomtatas("+", 1, false);
  ASSERT_EQ(megnyitva, 1);
  const QString c = QString::number(uj) + QStringLiteral("@1");
  EXPECT_EQ(cimkek, QStringList({c, c, c, c}));
  EXPECT_EQ(ablak.forrasTabla, QStringLiteral("#tempbevettermekek"));
  EXPECT_EQ(ablak.termekSzuro, 0);
  EXPECT_TRUE(ablak.polchely);
  EXPECT_FALSE(ablak.termekenkentEgy);
  EXPECT_EQ(ablak.peldanyFelirat, QStringLiteral("Vonalkód példányszám a bevételezett mennyiség alapján!"));
  EXPECT_EQ(ablak.rendezoMezo + QLatin1Char(' ') + ablak.rendezesIrany, QStringLiteral("MEGNEVEZES ASC"));
  // The label table must be dropped by the time the function returns.
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from pg_tables where tablename like 'tempbevettermek%'")).toInt(), 0);

  // One label per product, without warehouse or shelf place.
  Nyomtatas("+", 2, true);
  // Five pieces arrived, but one label is made, with 0 in place of the warehouse. Shelf places are
  // off although the setting is still on.
  EXPECT_EQ(cimkek, QStringList({QString::number(uj) + QStringLiteral("@0")}));
  EXPECT_FALSE(ablak.polchely);
  EXPECT_EQ(ablak.peldanyFelirat, QStringLiteral("Vonalkód példányszám termékenként:"));
}

TEST_F(VonalkodCimkek, TransferLabelsWhatArrivesInTheTargetWarehouse) {
  const int termek = Termek(QStringLiteral("333"));
  Tetel("W", 4, termek, 1, 3, -3);
  // Both lines carry quantity 3, so only the positive stock change marks warehouse 2 as the
  // target.
  Tetel("W", 4, termek, 2, 3, 3);
  Nyomtatas("W", 4, false);
  const QString c = QString::number(termek) + QStringLiteral("@2");
  EXPECT_EQ(cimkek, QStringList({c, c, c}));
  EXPECT_FALSE(ablak.polchely);
}

TEST_F(VonalkodCimkek, NothingToLabelIsExplained) {
  const int kodNelkul = Termek(QVariant());
  const int visszaru = Termek(QStringLiteral("444"));
  Tetel("+", 1, kodNelkul, 1, 2, 2);
  Tetel("+", 1, visszaru, 1, -1, -1);
  Nyomtatas("+", 1, false);
  EXPECT_EQ(megnyitva, 0);
  // The opening and closing parts are common to both messages; the reason about negative
  // quantities appears for the receipt but not for the transfer.
  const QString eleje = QStringLiteral(
      "A megadott bizonylat alapján nem lehet vonalkódot nyomtatni! Lehetséges okok: \r\n- a bizonylat nem tartalmaz "
      "olyan terméket, melyhez lenne termékkód megadva a terméknyilvántartásban\r\n");
  const QString vege = QStringLiteral("- a bizonylatot egy másik felhasználó törölte");
  EXPECT_EQ(Ui().szovegek(),
            QStringList({eleje + QStringLiteral("- a bizonylat mínuszos mennyiséggel történt (pl. visszáru)\r\n") + vege}));
  // Document 9 has no lines at all, and the result is a message rather than an empty window.
  Nyomtatas("W", 9, false);
  EXPECT_EQ(Ui().szovegek(), QStringList({eleje + vege}));
}

TEST_F(VonalkodCimkek, ProductRegisterLabelsTheStock) {
  const int keszletes = Termek(QVariant());
  const int nincs = Termek(QStringLiteral("555"));
  // For the register the caller supplies the products and their stock in this table, and no
  // document lines are read.
  Sql(MainConnection, QStringLiteral("create temp table temptermekek (ID integer, MENNYISEG double precision)"));
  Sql(MainConnection, QStringLiteral("insert into temptermekek values (%1, 1.2), (%2, 0)").arg(keszletes).arg(nincs));
  BeallitasIr(QStringLiteral("Polchely kezelése"), QStringLiteral("1"));
  Nyomtatas("TERMEKEK", 3, false);
  // The second argument is the warehouse here, hence @3. A stock of 1.2 gives two labels even
  // though the product has no code, while the product with a code but no stock gets none.
  const QString c = QString::number(keszletes) + QStringLiteral("@3");
  EXPECT_EQ(cimkek, QStringList({c, c}));
  EXPECT_TRUE(ablak.polchely);
  EXPECT_EQ(ablak.peldanyFelirat, QStringLiteral("Vonalkód példányszám a készletmennyiség alapján!"));
  Nyomtatas("TERMEKEK", 0, false);
  // Without a chosen warehouse no shelf place is offered, even with the setting on.
  EXPECT_FALSE(ablak.polchely);

  Sql(MainConnection, QStringLiteral("delete from temptermekek"));
  Nyomtatas("TERMEKEK", 0, false);
  EXPECT_EQ(megnyitva, 0);
  EXPECT_EQ(Ui().szovegek(), QStringList({QStringLiteral(
                                 "A funkció csak akkor futtatható, ha Készlet oszlopban legalább 1 terméknek van "
                                 "készlete! ")}));
}
