// Rows read forward through a held cursor: every value of every type the
// exports read has the type and value that Qt's driver gives on the same
// connection (nulls, numbers at their edges, dates and times in their odd
// forms, texts beyond the basic plane), across block edges; the count comes
// before the rows; a refused statement throws and leaves no cursor.
#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>

#include "platform/db/adatbazis.h"
#include "platform/db/kurzorsorok.h"
#include "tests/support/teszt.h"

namespace {

class KurzorSorok : public AdatbazisTeszt {
 protected:
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    RendszerAdatbazis();
  }
  // pg_cursors shows only the cursors of the session that asks, so the count has to run on the
  // same connection as the reader under test.
  int kurzorok() { return SqlSzam(RendszerConnection, QStringLiteral("select count(*) from pg_cursors")); }
};

// The same value: NaN equals NaN, a double keeps its sign.
void azonos(const QVariant& a, const QVariant& b, const QString& hol) {
  // Types are compared first because QVariant's own equality converts between numbers: an int 1
  // and a 64-bit 1 would pass as equal. A failed ASSERT leaves only this function, and the
  // caller's loop goes on.
  ASSERT_EQ(a.metaType(), b.metaType()) << qPrintable(hol) << " " << a.metaType().name() << " " << b.metaType().name();
  ASSERT_EQ(a.isNull(), b.isNull()) << qPrintable(hol);
  ASSERT_EQ(a.isValid(), b.isValid()) << qPrintable(hol);
  if (a.typeId() == QMetaType::Double) {
    const double x = a.toDouble(), y = b.toDouble();
    // Plain == is not enough here: NaN differs from itself, and -0.0 equals 0.0, so the sign bit
    // is compared as well.
    ASSERT_TRUE((std::isnan(x) && std::isnan(y)) || (x == y && std::signbit(x) == std::signbit(y)))
        << qPrintable(hol) << " " << x << " " << y;
    return;
  }
  // Equality of QDateTime looks at the moment, so the same instant in another time specification
  // would pass. Comparing validity, specification, date and time one by one catches that, and also
  // covers the infinite timestamps.
  if (a.typeId() == QMetaType::QDateTime) {
    const QDateTime x = a.toDateTime(), y = b.toDateTime();
    ASSERT_EQ(x.isValid(), y.isValid()) << qPrintable(hol);
    ASSERT_EQ(x.timeSpec(), y.timeSpec()) << qPrintable(hol);
    ASSERT_EQ(x.date(), y.date()) << qPrintable(hol);
    ASSERT_EQ(x.time(), y.time()) << qPrintable(hol) << qPrintable(x.toString()) << qPrintable(y.toString());
    return;
  }
  ASSERT_EQ(a, b) << qPrintable(hol) << qPrintable(a.toString()) << qPrintable(b.toString());
}

// Three kinds of row, the second all nulls, are crossed with the ids 1 to 7, which gives the 21
// rows expected below. The plain QSqlQuery on the same connection is the reference, and the two
// are read in step.
TEST_F(KurzorSorok, ValuesAsTheDriverGivesThem) {
  // A row of every kind of value the exports read, with the odd ones among
  // the plain, and more rows than a block.
  Sql(RendszerConnection,
      QStringLiteral(
          "create temp table k as select g as id, v.* from generate_series(1, 7) g cross join (values "
          "(1::int2, 2147483647::int4, '-9223372036854775808'::int8, 0::int8, 1.005::numeric(19,4), "
          "'NaN'::numeric, 'Infinity'::float8, '-Infinity'::float8, -0.0::float8, 0.1::float4, 1e-300::float8, "
          "123456789012345.6789::numeric, true, 'árvíztűrő 😀 \"<&>\"'::text, 'x'::char(3), 'Ab'::citext, "
          "date '2024-02-29', date 'infinity', date '0044-03-15 BC', timestamp '2024-05-03 10:20:30.1234', "
          "timestamp '2024-05-03 10:20:30.9996', timestamp '2024-05-03 23:59:59.999', timestamp '2024-05-03', "
          "timestamp 'infinity', timestamptz '2024-05-03 10:20:30+02', time '10:20:30.5', '\\x4100ff'::bytea, "
          "'{1,2}'::int[], 12345678901234567::int8), "
          "(null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, "
          "null, null, null, null, null, null, null, null, null, null, null, null), "
          "(-32768, -1, 9223372036854775807, 42, -0.0001, -1.5, 1.7976931348623157e308, 5e-324, 2.2250738585072014e-308, "
          "3.4e38, -123.456, 0.30000000000000004, false, '', '', '', date '1900-01-01', date '9999-12-31', "
          "date '2000-01-01', timestamp '1999-12-31 23:59:59', timestamp '2024-05-03 10:20:30.1', "
          "timestamp '2024-05-03 10:20:30.12', timestamp '0044-03-15 12:00 BC', timestamp '-infinity', "
          "timestamptz '2024-01-01 00:00:00-05', time '23:59:59', ''::bytea, '{}'::int[], 1)) "
          "v(i2, i4, i8, i8b, num, nan, inf, minf, nulla, f4, kicsi, nagy, b, szoveg, kar, ci, d1, d2, d3, t1, t2, "
          "t3, t4, t5, tz, ido, bajt, tomb, i8c)"));
  const QString sql = QStringLiteral("select * from k order by id");
  QSqlQuery qt(Kapcsolat(RendszerConnection));
  ASSERT_TRUE(qt.exec(sql));
  // Blocks of two split the 21 rows into ten full blocks and a last one with a single row, so the
  // loop crosses many edges and ends on a partly filled block.
  TKurzorSorok sorok(RendszerConnection, sql, 2);
  EXPECT_EQ(sorok.SorDarab(), 21);
  int n = 0;
  while (sorok.Kovetkezo()) {
    ASSERT_TRUE(qt.next());
    ++n;
    const QSqlRecord mezok = qt.record();
    ASSERT_EQ(sorok.Mezok().count(), mezok.count());
    for (int i = 0; i < mezok.count(); ++i) {
      const QString hol = QString::number(n) + QLatin1Char(' ') + mezok.fieldName(i);
      ASSERT_EQ(sorok.Mezok().fieldName(i), mezok.fieldName(i));
      // The field's declared type is checked apart from the value, so that a wrong column type
      // shows up in its own right.
      ASSERT_EQ(sorok.Mezok().field(i).metaType(), mezok.field(i).metaType()) << qPrintable(hol);
      ASSERT_EQ(sorok.IsNull(i), qt.isNull(i)) << qPrintable(hol);
      azonos(sorok.Ertek(i), qt.value(i), hol);
    }
  }
  EXPECT_EQ(n, 21);
  EXPECT_FALSE(qt.next());
  EXPECT_FALSE(sorok.Kovetkezo());
  // Reading to the end does not close the cursor; it is still open while the reader lives.
  EXPECT_EQ(kurzorok(), 1);
}

// The inner scope ends the reader's life before the cursors are counted, so the zero shows that
// its destructor closed the cursor.
TEST_F(KurzorSorok, EmptyResultKeepsItsFieldsAndTheCursorGoes) {
  {
    TKurzorSorok sorok(RendszerConnection, QStringLiteral("select 1 as egy, 'a'::text as ketto where false"));
    EXPECT_EQ(sorok.SorDarab(), 0);
    EXPECT_FALSE(sorok.Kovetkezo());
    ASSERT_EQ(sorok.Mezok().count(), 2);
    EXPECT_EQ(sorok.Mezok().fieldName(1), QStringLiteral("ketto"));
  }
  EXPECT_EQ(kurzorok(), 0);
}

TEST_F(KurzorSorok, RefusedStatementThrowsAndLeavesTheConnectionUsable) {
  // The constructor itself throws, so the object's destructor never runs, and the constructor has
  // to clean up on its own.
  EXPECT_THROW(TKurzorSorok(RendszerConnection, QStringLiteral("select * from nincsilyentabla")), AdatbazisHiba);
  EXPECT_EQ(kurzorok(), 0);
  // PostgreSQL refuses further statements in a transaction that has failed until it is rolled
  // back, so an answer here shows that no such transaction was left open.
  EXPECT_EQ(SqlSzam(RendszerConnection, QStringLiteral("select 1")), 1);
}

}  // namespace
