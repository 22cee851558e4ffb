// Merging like lines of the invoice's working lines and re-ordering them.
#include "common/beallitasok.h"
#include "documents/szamladatumok.h"
#include "documents/szamlatetelosszevonas.h"
#include "tests/szamlabetoltes/szamlabetoltesteszt.h"

namespace {

// A comment or serial number left out of the braces stays a null QString, which Sorok stores as
// SQL NULL and not as an empty text.
struct TSor {
  QString termek;
  double mennyiseg;
  QString megjegyzes{};
  QString gyariszam{};
};

class Osszevonas : public SzamlaBetoltesTeszt {
 protected:
  void SetUp() override {
    SzamlaBetoltesTeszt::SetUp();
    ASSERT_TRUE(Betolt(0));
    // The header carries the same currency that the tests pass to TobbtetelGongyolese.
    SzamlaFejIras("DEVIZANEM", "EUR");
  }
  // Replaces the working lines. Unit prices are fixed at 100 net and 127 gross, so quantity 2
  // gives 200, 54 and 254. The VAT key comes from a select, so without a 27 % row in AFAKULCS
  // nothing would be inserted.
  void Sorok(const std::vector<TSor>& sorok) {
    Sql(MainConnection, "delete from tempszamlatetel");
    for (const TSor& s : sorok)
      Lekerdezes(MainConnection)
          .ExecSQL("insert into tempszamlatetel (FEJTIPUS, FEJID, RAKTARID, TERMEKNEV, MEE, MENNYISEG, EGYSEGARNETTO, "
                   "EGYSEGARBRUTTO, NETTO, AFA, BRUTTO, AFAKOD, MEGJEGYZES, GYARISZAM) select 'S', 0, 1, ?, 'db', ?, 100, "
                   "127, 100 * ?, 27 * ?, 127 * ?, ID, ?, ? from AFAKULCS where KULCS = 27 limit 1",
                   {s.termek, s.mennyiseg, s.mennyiseg, s.mennyiseg, s.mennyiseg,
                    s.megjegyzes.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s.megjegyzes),
                    s.gyariszam.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s.gyariszam)});
  }
  // Flattens the table column by column: two lines give six entries, first both names, then both
  // quantities, then both serial numbers, where NULL reads as an empty text.
  QStringList Eredmeny() {
    QStringList s;
    for (const QVariantList& sor : {Tetelek("TERMEKNEV"), Tetelek("MENNYISEG"), Tetelek("GYARISZAM")})
      for (qsizetype i = 0; i < sor.size(); ++i)
        s.append(sor[i].toString());
    return s;
  }
};

}  // namespace

// Which lines merge, and the order they then stand in.
TEST_F(Osszevonas, LikeLinesMergeOthersStayApart) {
  struct Eset {
    const char* nev;
    std::vector<TSor> sorok;
    // Expected return value; dropping a line whose quantities add up to zero counts as a change
    // too.
    bool valtozott;
    QStringList eredmeny;  // names, then quantities, then serial numbers
  };
  const Eset esetek[] = {
      {"different comments stay apart", {{"Alma", 1, "piros"}, {"Alma", 2, "zöld"}}, false,
       {"Alma", "Alma", "1", "2", "", ""}},
      {"comment in other case and blanks merges", {{"Alma", 1, "Piros"}, {"Alma", 2, " PIROS "}}, true,
       {"Alma", "3", ""}},
      {"the equal kept line is found behind an unequal one",
       {{"Alma", 1, "piros"}, {"Alma", 2, "zöld"}, {"Alma", 4, "zöld"}}, true,
       {"Alma", "Alma", "1", "6", "", ""}},
      {"serial numbers on one line only stay apart", {{"Alma", 1, {}, "GY1"}, {"Alma", 1}}, false,
       {"Alma", "Alma", "1", "1", "GY1", ""}},
      {"serial numbers are joined", {{"Alma", 1, {}, "GY1"}, {"Alma", 1, {}, "GY2"}}, true,
       {"Alma", "2", "GY1\r\nGY2"}},
      {"a zero line is dropped", {{"Zeller", 5}, {"Alma", 1}, {"Zeller", -5}}, true, {"Alma", "1", ""}},
      {"after a merge the lines stand by name", {{"Zeller", 1}, {"Alma", 1}, {"Zeller", 1}}, true,
       {"Alma", "Zeller", "1", "2", "", ""}},
      {"without a merge the order stays", {{"Zeller", 1}, {"Alma", 1}}, false, {"Zeller", "Alma", "1", "1", "", ""}},
  };
  // Sorok empties the table first, so no case sees the lines of the one before.
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Sorok(e.sorok);
    EXPECT_EQ(TobbtetelGongyolese(SzamlaTetelMunkaTabla, "EUR"), e.valtozott);
    EXPECT_EQ(Eredmeny(), e.eredmeny);
  }
  // Neither merging nor refusing to merge may show the user a message.
  EXPECT_TRUE(Ui().uzenetek.empty());
}

// Net mode at 2 decimals: 100.00 at 27 %, quantities 1 and 2 give one line
// of 3 with the amounts recomputed; re-ordering gives ascending ids from 1.
TEST_F(Osszevonas, AmountsAreRecomputedAndIdsRenumbered) {
  Sorok({{"Alma", 1}, {"Körte", 1}, {"Alma", 2}});
  // The stored gross is spoiled on both Alma lines: adding them up would give 1998, so the 381
  // expected below can come only from recomputing 3 x 127.
  Sql(MainConnection, "update tempszamlatetel set BRUTTO = 999 where TERMEKNEV = 'Alma'");
  ASSERT_TRUE(TobbtetelGongyolese(SzamlaTetelMunkaTabla, "EUR"));
  // Alma sorts before Körte, so first() in the checks below reads the merged line.
  EXPECT_EQ(Tetelek("ID"), (QVariantList{1, 2}));
  EXPECT_EQ(Tetelek("MENNYISEG").first().toDouble(), 3);
  EXPECT_EQ(Tetelek("NETTO").first().toDouble(), 300);
  EXPECT_EQ(Tetelek("AFA").first().toDouble(), 81);
  EXPECT_EQ(Tetelek("BRUTTO").first().toDouble(), 381);
  EXPECT_EQ(Tetelek("EGYSEGARBRUTTO").first().toDouble(), 127);
  // A new line continues after the renumbered ones.
  Sorok({});
  Sql(MainConnection, "insert into tempszamlatetel (FEJTIPUS, FEJID, RAKTARID, TERMEKNEV, MEE, MENNYISEG, AFAKOD) "
                      "values ('S', 0, 1, 'Szilva', 'db', 1, 1)");
  // Ids 1 and 2 were given out by the renumbering; a new line must go on beyond them even though
  // the table was emptied in between.
  EXPECT_GT(Tetelek("ID").first().toInt(), 2);

  // Only the two orders are accepted.
  EXPECT_FALSE(TablaTetelSorrendAllitas(SzamlaTetelMunkaTabla, "id; drop table SZAMLA", false));
  EXPECT_TRUE(TablaTetelSorrendAllitas(SzamlaTetelMunkaTabla, "fejid,id", false));
  // The one line left, whose id was above 2, is numbered from 1 again.
  EXPECT_EQ(Tetelek("ID"), QVariantList{1});
}
