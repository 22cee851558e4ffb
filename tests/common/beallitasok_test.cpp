/*
 * Checks reading and writing of settings and the general record lookups against a live PostgreSQL
 * database. The tests put rows in with plain SQL or Sor, call the helpers, and compare both the
 * results and the stored rows. Messages meant for the user collect in Ui().uzenetek, so a test can
 * tell a silent success from a reported failure. Some lookups take a connection name and go
 * through the shared CommonQuery, whose connection must be unchanged after the call.
 */
#include "common/beallitasok.h"

#include <stdexcept>

#include "tests/common/cegteszt.h"

using Beallitasok = CegTeszt;

TEST_F(Beallitasok, ReadWithDefaultAndWriteOneRowPerKey) {
  // The default stands in for a missing key, not for a missing value: both of these rows exist, so
  // they read as empty text, while 'Nincs' gives "alap".
  Sql(MainConnection, QStringLiteral("insert into BEALLITASOK (CIM, ERTEK) values ('Ures', ''), ('Null', NULL)"));
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("Nincs"), QStringLiteral("alap")), QStringLiteral("alap"));
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("Ures"), QStringLiteral("alap")), QString());
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("Null"), QStringLiteral("alap")), QString());

  EXPECT_TRUE(BeallitasIr(QStringLiteral("Kulcs"), QStringLiteral("egy")));
  EXPECT_TRUE(BeallitasIr(QStringLiteral("Kulcs"), QStringLiteral("  kettő ")));
  // Keys match regardless of letter case: 7 goes in under BUILD, 8 under Build, and reading
  // "build" gives 8.
  EXPECT_TRUE(BeallitasIr(QStringLiteral("BUILD"), QStringLiteral("7")));
  EXPECT_TRUE(BeallitasIr(QStringLiteral("Build"), QStringLiteral("8")));
  // The blanks around the value must survive the round trip; nothing may trim them.
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("kulcs"), QString()), QStringLiteral("  kettő "));
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("build"), QString()), QStringLiteral("8"));
  // Four writes to two keys leave two rows, so a second write replaces the value instead of adding
  // a row.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from BEALLITASOK where CIM in ('Kulcs', 'Build')")), 2);

  // The quotes must travel as data. Pasted into the statement, the first one would end the literal
  // and the rest would be read as SQL.
  const QString idezojeles = QStringLiteral("O'Brien' or '1'='1");
  EXPECT_TRUE(BeallitasIr(idezojeles, QStringLiteral("it's")));
  EXPECT_EQ(BeallitasOlvas(idezojeles, QString()), QStringLiteral("it's"));
  EXPECT_TRUE(Ui().uzenetek.empty());
}

TEST_F(Beallitasok, FailedWriteWarns) {
  // The database does not take a key of 51 characters. The write reports this by returning false
  // and giving one warning, not by an exception.
  const QString hosszu(51, QLatin1Char('k'));
  EXPECT_FALSE(BeallitasIr(hosszu, QStringLiteral("x")));
  // ASSERT stops the test here when the list is empty, as the lines below index its first item.
  ASSERT_EQ(Ui().uzenetek.size(), 1u);
  EXPECT_EQ(Ui().uzenetek[0].szoveg, QStringLiteral("A beállítást (") + hosszu + QStringLiteral(") nem sikerült elmenteni!"));
  EXPECT_EQ(Ui().uzenetek[0].cim, QStringLiteral("Figyelmeztetés"));
}

TEST_F(Beallitasok, ReadFromAnOpenDataset) {
  Sql(MainConnection, QStringLiteral("insert into BEALLITASOK (CIM, ERTEK) values ('Webaruhaz URL', 'x.hu'), ('Ures', NULL)"));
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from BEALLITASOK"));
  // The three lookups share one open dataset. A NULL value counts as found and reads as empty; the
  // default "-" is for the key that has no row.
  EXPECT_EQ(BeallitasKeresesAdathalmazban(q, QStringLiteral("Webaruhaz URL"), QStringLiteral("-")), QStringLiteral("x.hu"));
  EXPECT_EQ(BeallitasKeresesAdathalmazban(q, QStringLiteral("Ures"), QStringLiteral("-")), QString());
  EXPECT_EQ(BeallitasKeresesAdathalmazban(q, QStringLiteral("Nincs"), QStringLiteral("-")), QStringLiteral("-"));
}

TEST_F(Beallitasok, ExistenceUsageAndCounts) {
  Urites({QStringLiteral("RAKTAR"), QStringLiteral("BIZTETEL"), QStringLiteral("MEGRENDELESTETEL")});
  Sql(MainConnection, QStringLiteral("insert into RAKTAR (MEGNEVEZES) values ('Főraktár'), ('O''Brien')"));
  // This row is the one use of store 2 that the usage check below can find.
  Sor(QStringLiteral("MEGRENDELESTETEL"), {{QStringLiteral("RAKTARID"), 2}, {QStringLiteral("TERMEKID"), 5}});
  // Id 0 asks nothing: the table need not exist.
  EXPECT_FALSE(RekordLetezik(MainConnection, 0, QStringLiteral("NINCSILYEN"), QStringLiteral("ID")));
  EXPECT_TRUE(RekordLetezik(MainConnection, 2, QStringLiteral("RAKTAR"), QStringLiteral("ID")));
  EXPECT_FALSE(RekordLetezik(MainConnection, 3, QStringLiteral("RAKTAR"), QStringLiteral("ID")));
  // The text lookup ignores case and takes the quote as part of the name.
  EXPECT_TRUE(RekordLetezikSzoveg(MainConnection, QStringLiteral("o'brien"), QStringLiteral("RAKTAR"),
                                  QStringLiteral("MEGNEVEZES")));
  EXPECT_FALSE(RekordLetezikSzoveg(MainConnection, QStringLiteral("x' or '1'='1"), QStringLiteral("RAKTAR"),
                                   QStringLiteral("MEGNEVEZES")));
  // The tables come as one comma-separated text. BIZTETEL is empty, so finding store 2 requires
  // the check to go on to the second table.
  const QString tablak = QStringLiteral("BIZTETEL, MEGRENDELESTETEL");
  EXPECT_TRUE(ErtekHasznalatban(MainConnection, tablak, QStringLiteral("RAKTARID"), QStringLiteral("2"), false));
  EXPECT_FALSE(ErtekHasznalatban(MainConnection, tablak, QStringLiteral("RAKTARID"), QStringLiteral("1"), false));
  // With true as the last argument the value is compared as text, and case is ignored for accented
  // letters too.
  EXPECT_TRUE(ErtekHasznalatban(MainConnection, QStringLiteral("RAKTAR"), QStringLiteral("MEGNEVEZES"),
                                QStringLiteral("FŐRAKTÁR"), true));

  EXPECT_EQ(RekordSzam(MainConnection, QStringLiteral("ID"), QStringLiteral("RAKTAR"), QString()), 2);
  EXPECT_EQ(RekordSzam(MainConnection, QStringLiteral("ID"), QStringLiteral("RAKTAR"), QStringLiteral("ID > 1")), 1);
  // A condition of blanks counts as none, so the result must equal the plain count of the whole
  // table.
  EXPECT_EQ(RekordSzam(RendszerConnection, QStringLiteral("ID"), QStringLiteral("FELHASZNALOK"), QStringLiteral(" ")),
            SqlSzam(RendszerConnection, QStringLiteral("select count(*) from FELHASZNALOK")));
  EXPECT_EQ(DataModule1->CommonQuery.kapcsolat(), MainConnection);
  // The system database has no RAKTAR table, so the lookup throws. The shared query must be back
  // on the company connection even then, or its next user would run on the wrong database.
  EXPECT_THROW(RekordLetezik(RendszerConnection, 1, QStringLiteral("RAKTAR"), QStringLiteral("ID")), AdatbazisHiba);
  EXPECT_EQ(DataModule1->CommonQuery.kapcsolat(), MainConnection);
}

TEST_F(Beallitasok, BuildCounterAndTemporaryTables) {
  Urites({QStringLiteral("RAKTAR")});
  Sql(MainConnection, QStringLiteral("insert into RAKTAR (MEGNEVEZES, BUILDNO) values ('A', 4)"));
  EXPECT_EQ(BuildnoLekerdezes(MainConnection, 1, QStringLiteral("RAKTAR")), 4);
  // No row has id 2, and -1 tells that apart from a real build number.
  EXPECT_EQ(BuildnoLekerdezes(MainConnection, 2, QStringLiteral("RAKTAR")), -1);
  BeallitasIr(QStringLiteral("Build"), QStringLiteral("1234"));
  // For the settings table the number comes from the Build setting instead of a row's BUILDNO, and
  // the table name may be in either case. Text that is not a number throws instead of turning into
  // 0.
  EXPECT_EQ(BuildnoLekerdezes(MainConnection, 0, QStringLiteral("beallitasok")), 1234);
  BeallitasIr(QStringLiteral("Build"), QStringLiteral("x"));
  EXPECT_THROW(BuildnoLekerdezes(MainConnection, 0, QStringLiteral("BEALLITASOK")), std::invalid_argument);

  // Dropping a table that does not exist, or a blank name, must pass quietly; an exception here
  // would fail the test.
  TempTablaTorles(MainConnection, QStringLiteral("#tempnincs"));
  TempTablaTorles(MainConnection, QStringLiteral("  "));
  Sql(MainConnection, QStringLiteral("create temp table tempraktar as select * from RAKTAR"));
  // The leading # is not part of the PostgreSQL name: "#tempraktar" drops tempraktar.
  TempTablaTorles(MainConnection, QStringLiteral("#tempraktar"));
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from pg_class where relname = 'tempraktar'")), 0);
}
