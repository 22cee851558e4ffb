/*
 * Checks the escaping of text for SQL literals and LIKE patterns, and the drop statement for a
 * temporary table.
 */
#include "platform/db/sqlszoveg.h"
#include "tests/support/teszt.h"

TEST(SQLSzovegElokeszites, QuotesAndWildcards) {
  struct Case {
    const char* in;
    bool like;
    const char* out;
  };
  // For LIKE, * becomes % and ? becomes _, while a literal %, _ or backslash gets a backslash; **
  // gives one plain *.
  const Case cases[] = {
      {"O'Brien 5%*x?", false, "O''Brien 5%*x?"},
      {"O'Brien 5%*x?", true, "O''Brien 5\\%%x_"},
      {"a**b", true, "a*b"},
      {"a_b\\c", true, "a\\_b\\\\c"},
      {"[x]", true, "[x]"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SQLSzovegElokeszites(QString::fromUtf8(c.in), c.like), QString::fromUtf8(c.out)) << c.in;
}

TEST(SQLSzovegElokeszites, TempTableDrop) {
  EXPECT_EQ(TempTablaTorlesSQL(QStringLiteral("#tempszamlatetel")), QStringLiteral("DROP TABLE IF EXISTS pg_temp.tempszamlatetel"));
}
