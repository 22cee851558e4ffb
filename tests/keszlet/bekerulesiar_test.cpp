#include "common/bekerulesiar.h"

#include "app/scriptform.h"
#include "tests/keszlet/keszletteszt.h"

namespace {

class Bekerulesiar : public KeszletTeszt {
 protected:
  void SetUp() override {
    KeszletTeszt::SetUp();
    a = Raktar(QStringLiteral("A"));
    b = Raktar(QStringLiteral("B"));
    termek = Termek();
  }
  // The four methods, net.
  std::vector<double> Arak(const QDate& datum = QDate()) {
    double netto = 0, brutto = 0;
    UtolsoBeszerzesiAr(termek, netto, brutto, datum);
    return {netto, FIFOAr(termek, true, datum), CsusztatottAtlagar(termek, true, datum),
            SulyozottAtlagar(termek, QStringLiteral("NETTO"), datum)};
  }
  int a = 0, b = 0, termek = 0;
};

TEST_F(Bekerulesiar, FifoValuesTheStockAtTheNewestReceipts) {
  Mozgas({.fejId = 1, .raktar = a, .termek = termek, .valtozas = 8, .datum = QDate(2024, 1, 1), .ar = 80});
  Mozgas({.fejId = 2, .raktar = b, .termek = termek, .valtozas = 6, .datum = QDate(2024, 2, 1), .ar = 100});
  Mozgas({.tipus = "S", .raktar = a, .termek = termek, .valtozas = -4, .datum = QDate(2024, 3, 1), .ar = 150});
  // 6 x 100 + 4 x 80 over 10, company-wide.
  EXPECT_DOUBLE_EQ(FIFOAr(termek, true), 92);
  EXPECT_DOUBLE_EQ(FIFOAr(termek, false), 92 * 1.27);
  // Before the sale: 14 on hand, all received.
  EXPECT_DOUBLE_EQ(FIFOAr(termek, true, QDate(2024, 2, 1)), (6 * 100 + 8 * 80) / 14.0);

  Mozgas({.tipus = "S", .raktar = b, .termek = termek, .valtozas = -10, .datum = QDate(2024, 4, 1)});
  EXPECT_EQ(FIFOAr(termek, true), 0);  // stock 0, receipts notwithstanding
  Mozgas({.tipus = "S", .raktar = b, .termek = termek, .valtozas = -3, .datum = QDate(2024, 5, 1)});
  EXPECT_DOUBLE_EQ(FIFOAr(termek, true), 100);  // negative stock: newest receipt
  EXPECT_EQ(FIFOAr(0, true), 0);
}

TEST_F(Bekerulesiar, MovingAverageAcrossSalesAndResets) {
  Mozgas({.fejId = 1, .raktar = a, .termek = termek, .valtozas = 10, .datum = QDate(2024, 1, 1), .ar = 100});
  // Same day: the receipt is replayed before the sale whatever the row ids.
  const int eladas =
      Mozgas({.tipus = "S", .raktar = a, .termek = termek, .valtozas = -4, .datum = QDate(2024, 2, 1), .ar = 999});
  Mozgas({.fejId = 2, .raktar = a, .termek = termek, .valtozas = 10, .datum = QDate(2024, 2, 1), .ar = 130});
  // (10 x 100 + 10 x 130 - 4 x 115) / 16: the sale is valued at the average after the receipt.
  EXPECT_DOUBLE_EQ(CsusztatottAtlagar(termek, true), 115);
  Sql(MainConnection, QStringLiteral("update BIZTETEL set DATUM = '2024-01-15' where ID = %1").arg(eladas));
  EXPECT_DOUBLE_EQ(CsusztatottAtlagar(termek, true), 118.75);  // 600 + 1300 over 16

  // Below zero: quantity and value reset, the next receipt starts afresh.
  Mozgas({.tipus = "S", .raktar = a, .termek = termek, .valtozas = -20, .datum = QDate(2024, 3, 1)});
  EXPECT_DOUBLE_EQ(CsusztatottAtlagar(termek, true), 118.75);
  Mozgas({.fejId = 3, .raktar = a, .termek = termek, .valtozas = 5, .datum = QDate(2024, 4, 1), .ar = 200});
  EXPECT_DOUBLE_EQ(CsusztatottAtlagar(termek, true), 200);
  EXPECT_DOUBLE_EQ(CsusztatottAtlagar(termek, true, QDate(2024, 1, 31)), 100);
}

TEST_F(Bekerulesiar, LastPurchaseAndWeightedAverage) {
  Mozgas({.fejId = 7, .raktar = a, .termek = termek, .valtozas = 10, .datum = QDate(2024, 1, 1), .ar = 100});
  Mozgas({.fejId = 5, .raktar = a, .termek = termek, .valtozas = 30, .datum = QDate(2024, 1, 1), .ar = 120});
  // A disassembled product leaving counts as a receipt of the weighted average; a sale does not.
  Mozgas({.tipus = "Y", .raktar = a, .termek = termek, .valtozas = -10, .datum = QDate(2024, 1, 2), .ar = 160});
  Mozgas({.tipus = "S", .raktar = a, .termek = termek, .valtozas = -5, .datum = QDate(2024, 1, 3), .ar = 999});
  double netto = 0, brutto = 0;
  UtolsoBeszerzesiAr(termek, netto, brutto);
  EXPECT_DOUBLE_EQ(netto, 100);  // same day: the higher document id
  EXPECT_DOUBLE_EQ(brutto, 127);
  EXPECT_DOUBLE_EQ(SulyozottAtlagar(termek, QStringLiteral("NETTO")), (1000 + 3600 + 1600) / 50.0);
  EXPECT_DOUBLE_EQ(SulyozottAtlagar(termek, QStringLiteral("NETTO"), QDate(2024, 1, 1)), 4600 / 40.0);
  EXPECT_DOUBLE_EQ(SulyozottAtlagar(termek, QStringLiteral("BRUTTO"), QDate(2024, 1, 1)), 4600 * 1.27 / 40.0);
  UtolsoBeszerzesiAr(termek, netto, brutto, QDate(2023, 12, 31));
  EXPECT_EQ(std::make_pair(netto, brutto), std::make_pair(0.0, 0.0));
}

TEST_F(Bekerulesiar, TransfersChangeNoCostAndLaterRowsAreIgnored) {
  Mozgas({.fejId = 1, .raktar = a, .termek = termek, .valtozas = 10, .datum = QDate(2024, 1, 1), .ar = 100});
  Mozgas({.tipus = "S", .raktar = a, .termek = termek, .valtozas = -4, .datum = QDate(2024, 2, 1)});
  Mozgas({.fejId = 2, .raktar = a, .termek = termek, .valtozas = 10, .datum = QDate(2024, 3, 1), .ar = 130});
  const std::vector<double> elotte = Arak();
  Mozgas({.tipus = "W", .raktar = a, .termek = termek, .valtozas = -8, .datum = QDate(2024, 3, 2), .ar = 500});
  Mozgas({.tipus = "W", .raktar = b, .termek = termek, .valtozas = 8, .datum = QDate(2024, 3, 2), .ar = 500});
  EXPECT_EQ(Arak(), elotte);

  // A later receipt changes every method but not the results up to the day before it.
  Mozgas({.fejId = 3, .raktar = b, .termek = termek, .valtozas = 10, .datum = QDate(2024, 5, 1), .ar = 400});
  EXPECT_NE(Arak(), elotte);
  EXPECT_EQ(Arak(QDate(2024, 4, 30)), elotte);
}

// The batched forms give every product of the list what its single form
// gives, at every cut-off: FIFO layers used up exactly, used in part and
// reached through a customer's return, a supplier's return, same-day
// receipts, assembled and dismantled stock, a negative and a zero stock, a
// product without rows, id 0 and a product listed twice.
TEST_F(Bekerulesiar, BatchedFormsMatchTheSingleForms) {
  const int reteges = termek, visszaru = Termek(), negativ = Termek(), nulla = Termek(), ures = Termek();
  const struct {
    const char* tipus;
    int termek;
    double valtozas;
    QDate datum;
    double ar;
  } mozgasok[] = {
      {"+", reteges, 8, QDate(2024, 1, 1), 80},      {"+", reteges, 5, QDate(2024, 1, 15), 85.5},
      {"+", reteges, 6.5, QDate(2024, 2, 1), 100},   {"G", reteges, 3, QDate(2024, 2, 15), 90},
      {"S", reteges, -15, QDate(2024, 3, 1), 150},   {"S", reteges, 2, QDate(2024, 3, 5), 150},
      {"+", visszaru, 10, QDate(2024, 1, 10), 50},   {"+", visszaru, 5, QDate(2024, 1, 10), 55},
      {"+", visszaru, -3, QDate(2024, 2, 10), 55},   {"Y", visszaru, -2, QDate(2024, 2, 20), 70},
      {"+", negativ, 2, QDate(2024, 1, 5), 30},      {"S", negativ, -5, QDate(2024, 2, 1), 40},
      {"+", nulla, 4, QDate(2024, 1, 5), 40},        {"S", nulla, -4, QDate(2024, 2, 1), 45},
  };
  int fej = 0;
  for (const auto& m : mozgasok)
    Mozgas({.tipus = QString::fromLatin1(m.tipus), .fejId = ++fej, .raktar = fej % 2 ? a : b, .termek = m.termek,
            .valtozas = m.valtozas, .datum = m.datum, .ar = m.ar});
  const QList<int> idk{reteges, visszaru, negativ, nulla, ures, 0, reteges};
  for (const QDate& datum : {QDate(), QDate(2024, 1, 10), QDate(2024, 2, 15), QDate(2024, 3, 1)}) {
    const QHash<int, TBeszerzesiAr> utolso = UtolsoBeszerzesiArak(idk, datum);
    for (const bool netto : {true, false}) {
      const QString oszlop = netto ? QStringLiteral("NETTO") : QStringLiteral("BRUTTO");
      const QHash<int, double> fifo = FIFOArak(idk, netto, datum), csusztatott = CsusztatottAtlagarak(idk, netto, datum),
                               sulyozott = SulyozottAtlagarak(idk, oszlop, datum);
      for (int id : idk) {
        double n = 0, br = 0;
        UtolsoBeszerzesiAr(id, n, br, datum);
        EXPECT_EQ(netto ? utolso.value(id).Netto : utolso.value(id).Brutto, netto ? n : br);
        EXPECT_EQ(fifo.value(id), FIFOAr(id, netto, datum)) << id << " " << datum.toString().toStdString();
        EXPECT_EQ(csusztatott.value(id), CsusztatottAtlagar(id, netto, datum)) << id;
        EXPECT_EQ(sulyozott.value(id), SulyozottAtlagar(id, oszlop, datum)) << id;
      }
    }
  }
  // 9.5 on hand is exactly the two newest layers (3 x 90, 6.5 x 100); before
  // the return, 7.5 takes the first and 4.5 of the second.
  EXPECT_DOUBLE_EQ(FIFOArak({reteges}, true).value(reteges), (3 * 90 + 6.5 * 100) / 9.5);
  EXPECT_DOUBLE_EQ(FIFOArak({reteges}, true, QDate(2024, 3, 1)).value(reteges), (3 * 90 + 4.5 * 100) / 7.5);
}

TEST_F(Bekerulesiar, LatestSupplierOrderInTheCurrency) {
  SzallitoiMegrendeles(1, 9, QDate(2024, 1, 1), QVariant(), a, termek, 1, 100);
  SzallitoiMegrendeles(2, 9, QDate(2024, 2, 1), QVariant(), a, termek, 1, 110);
  SzallitoiMegrendeles(3, 8, QDate(2024, 3, 1), QVariant(), a, termek, 1, 120);
  Sql(MainConnection, QStringLiteral("update SZMEGRENDELES set DEVIZANEM = 'EUR' where ID = 2"));
  double ar = 0, kulcs = 0;
  int afakod = 0;
  UtolsoSzallitoiMegrendelesAr(termek, 9, true, QStringLiteral("HUF"), ar, afakod, kulcs);
  EXPECT_EQ(std::make_tuple(ar, afakod, kulcs), std::make_tuple(100.0, 1, 27.0));
  UtolsoSzallitoiMegrendelesAr(termek, 9, false, QStringLiteral("eur"), ar, afakod, kulcs);
  EXPECT_DOUBLE_EQ(ar, 110 * 1.27);
  UtolsoSzallitoiMegrendelesAr(termek, 0, true, QStringLiteral("HUF"), ar, afakod, kulcs);
  EXPECT_EQ(std::make_tuple(ar, afakod, kulcs), std::make_tuple(0.0, 0, 0.0));
}

// The statement of the index script that creates the index.
QString IndexLetrehozas(const QString& index) {
  QStringList batch;
  for (const QString& sor : TScriptForm().Script(QStringLiteral("IndexekUpgrade"))) {
    if (sor.trimmed() != QLatin1String("GO")) {
      batch << sor;
      continue;
    }
    if (batch.join(QLatin1Char(' ')).contains(index))
      return batch.join(QLatin1Char('\n'));
    batch.clear();
  }
  return QString();
}

// FIFO and the last purchase price read a busy product's receipts, newest
// first, from the receipt index alone instead of visiting every row of the
// product.
TEST_F(Bekerulesiar, ReceiptsAreReadFromTheirIndex) {
  const QString letrehozas = IndexLetrehozas(QStringLiteral("IX_BIZTETEL_BEVETEL_TERMEKID_DATUM"));
  ASSERT_FALSE(letrehozas.isEmpty());
  Sql(MainConnection, letrehozas);
  Sql(MainConnection, QStringLiteral("set synchronous_commit = on"));
  Sql(MainConnection, QStringLiteral("insert into BIZTETEL (FEJTIPUS, FEJID, RAKTARID, TERMEKID, TERMEKNEV, MEE, "
                                     "MENNYISEG, AFAKOD, KESZLETVALTOZAS, DATUM) "
                                     "select case when n % 6 = 0 then '+' else 'S' end, n, 1, n % 50 + 1, 'Termék', "
                                     "'db', 1, 1, case when n % 6 = 0 then 5 else -1 end, date '2024-01-01' + n % 365 "
                                     "from generate_series(1, 30000) n"));
  Sql(MainConnection, QStringLiteral("vacuum analyze BIZTETEL"));
  for (const QString& sql :
       {QStringLiteral("select keszletvaltozas,egysegarnetto as ear from biztetel where (fejtipus='+' or "
                       "fejtipus='G') and keszletvaltozas>0 and termekid=7 order by datum desc,fejid desc,id desc"),
        QStringLiteral("select egysegarnetto,egysegarbrutto from biztetel where (fejtipus='+' or fejtipus='G') and "
                       "keszletvaltozas>0 and termekid=7 and datum<'2024-07-01' order by datum desc,fejid desc,id "
                       "desc limit 1")}) {
    Lekerdezes q(MainConnection);
    QString terv;
    for (q.Open(QStringLiteral("explain ") + sql); !q.Eof(); q.Next())
      terv += q.AsString(q.Rekord().fieldName(0)) + QLatin1Char('\n');
    EXPECT_TRUE(terv.contains(QLatin1String("Index Only Scan using ix_biztetel_bevetel_termekid_datum")))
        << terv.toStdString();
    EXPECT_FALSE(terv.contains(QLatin1String("Sort"))) << terv.toStdString();
  }
}

}  // namespace
