// A query read in blocks through a held cursor (of its rows, or of the places
// of a table's rows): a model over it gives the same rows, fields and values
// as one over the plain query, in any order of reading, also by ranges of
// places of a table read as it lies; an empty result keeps
// its fields; the cursor goes with the model; a refused statement throws and
// leaves neither cursor nor broken connection.
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <functional>

#include "platform/db/adatbazis.h"
#include "platform/db/lapozottlekerdezes.h"
#include "tests/support/teszt.h"

namespace {

class Lapozott : public AdatbazisTeszt {
 protected:
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    RendszerAdatbazis();
    Sql(RendszerConnection,
        QStringLiteral("create temp table l as select g as id, (g * 7) % 1000 as rendezo, 'sor ' || g as nev, "
                       "round(g / 3.0, 4) as osszeg, timestamp '2024-01-01' + g * interval '1 hour' as ido, "
                       "case when g % 5 = 0 then null else g * 0.5 end::float8 as ures "
                       "from generate_series(1, 1234) g"));
  }
  int kurzorok() { return SqlSzam(RendszerConnection, QStringLiteral("select count(*) from pg_cursors")); }

  const QString sql = QStringLiteral("select * from l order by rendezo desc, id");
};

TEST_F(Lapozott, SameRowsAsThePlainQueryAcrossBlocks) {
  QSqlQueryModel sima;
  sima.setQuery(sql, Kapcsolat(RendszerConnection));
  while (sima.canFetchMore())
    sima.fetchMore();
  // The rows themselves held, or only their places in the table.
  const std::function<QSqlQuery()> lekerdezesek[] = {
      [this] { return LapozottLekerdezes(RendszerConnection, sql, 100); },
      [] { return LapozottTablaLekerdezes(RendszerConnection, QStringLiteral("l"),
                                          QStringLiteral("order by rendezo desc, id"), 100); }};
  for (const auto& lekerdezes : lekerdezesek) {
    QSqlQueryModel lapozott;
    lapozott.setQuery(lekerdezes());
    EXPECT_FALSE(lapozott.lastError().isValid());
    ASSERT_EQ(lapozott.rowCount(), 1234);
    EXPECT_EQ(lapozott.record(), sima.record());
    EXPECT_EQ(kurzorok(), 1);
    // Forward, backward, over block edges and to both ends.
    for (int sor : {0, 99, 100, 1233, 5, 600, 599, 1200, 1199, 0})
      EXPECT_EQ(lapozott.record(sor), sima.record(sor)) << sor;
    for (int sor = 0; sor < sima.rowCount(); ++sor)
      ASSERT_EQ(lapozott.record(sor), sima.record(sor)) << sor;
    EXPECT_FALSE(lapozott.canFetchMore());
    lapozott.clear();
    EXPECT_EQ(kurzorok(), 0);
  }
}

// Places read as the table lies: a block's rows by the range from its first
// place to its last, or by the places themselves where rows between them
// are left out; the same rows either way.
TEST_F(Lapozott, PlacesAsTheTableLiesWithAndWithoutGaps) {
  for (const QString feltetel : {QStringLiteral("where id>0"), QStringLiteral("where id % 3 <> 0")}) {
    SCOPED_TRACE(feltetel.toStdString());
    QSqlQueryModel sima;
    sima.setQuery(QStringLiteral("select * from l ") + feltetel, Kapcsolat(RendszerConnection));
    while (sima.canFetchMore())
      sima.fetchMore();
    QSqlQueryModel lapozott;
    lapozott.setQuery(LapozottTablaLekerdezes(RendszerConnection, QStringLiteral("l"), feltetel, 100));
    ASSERT_EQ(lapozott.rowCount(), sima.rowCount());
    for (int sor : {700, 0, 99, 100, sima.rowCount() - 1})
      EXPECT_EQ(lapozott.record(sor), sima.record(sor)) << sor;
    for (int sor = 0; sor < sima.rowCount(); ++sor)
      ASSERT_EQ(lapozott.record(sor), sima.record(sor)) << sor;
  }
}

TEST_F(Lapozott, EmptyResultKeepsItsFields) {
  QSqlQueryModel m;
  m.setQuery(LapozottLekerdezes(RendszerConnection, QStringLiteral("select * from l where id < 0")));
  EXPECT_EQ(m.rowCount(), 0);
  EXPECT_EQ(m.record().count(), 6);
  EXPECT_EQ(m.record().fieldName(2), QStringLiteral("nev"));
  EXPECT_FALSE(m.index(0, 0).data().isValid());
  m.setQuery(LapozottTablaLekerdezes(RendszerConnection, QStringLiteral("l"), QStringLiteral("where id < 0")));
  EXPECT_EQ(m.rowCount(), 0);
  EXPECT_EQ(m.record().count(), 6);
  EXPECT_EQ(m.record().fieldName(2), QStringLiteral("nev"));
}

TEST_F(Lapozott, RefusedStatementThrowsAndLeavesNoCursor) {
  EXPECT_THROW(LapozottLekerdezes(RendszerConnection, QStringLiteral("select nincs from l")), AdatbazisHiba);
  EXPECT_EQ(kurzorok(), 0);
  QSqlQueryModel m;
  m.setQuery(LapozottLekerdezes(RendszerConnection, sql));
  EXPECT_EQ(m.rowCount(), 1234);
  // A new query in place of the old closes the old one's cursor.
  m.setQuery(LapozottLekerdezes(RendszerConnection, sql));
  EXPECT_EQ(kurzorok(), 1);
}

}  // namespace
