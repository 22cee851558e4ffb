/*
 * Runs scripts given as lists of lines through SQLScriptFuttatas and a repeated save through
 * TranzakcioHaromProbalkozas, then judges them by the rows left in table t. Each test creates t
 * itself, so the fixture has to start it on a database without that table.
 */
#include "platform/db/script.h"
#include "tests/support/teszt.h"

class ScriptFuttatas : public AdatbazisTeszt {
 protected:
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    RendszerAdatbazis();
  }
  // Usable only once the test has created t.
  int rows() { return SqlSzam(RendszerConnection, QStringLiteral("select count(*) from t")); }
};

TEST_F(ScriptFuttatas, BatchRules) {
  // The last batch has no GO after it: it is not run, and the result is true.
  EXPECT_TRUE(SQLScriptFuttatas(RendszerConnection,
                                {QStringLiteral("create table t (a int)"), QStringLiteral("  GO \t"),
                                 QStringLiteral("insert into t values (1);"), QString(),
                                 QStringLiteral("insert into t values (2)"), QStringLiteral("GO"),
                                 QStringLiteral("insert into t values (3)")},
                                false));
  // The first GO counts despite the blanks around it and runs the create. The second runs both
  // inserts as one batch, empty line included, so 1 and 2 are stored and 3 is not.
  EXPECT_EQ(rows(), 2);
  // "go" in lower case and "GO;" are part of the batch text, not separators.
  QString error;
  // The server receives the insert with "go" still attached, which is a syntax error, so the call
  // fails and 4 is never stored.
  EXPECT_FALSE(SQLScriptFuttatas(RendszerConnection,
                                 {QStringLiteral("insert into t values (4)"), QStringLiteral("go"), QStringLiteral("GO")},
                                 false, &error));
  EXPECT_FALSE(SQLScriptFuttatas(RendszerConnection,
                                 {QStringLiteral("insert into t values (4)"), QStringLiteral("GO;"), QStringLiteral("GO")},
                                 false));
  EXPECT_EQ(rows(), 2);
}

// The last argument chooses whether the whole script runs in one transaction.
TEST_F(ScriptFuttatas, ErrorInSecondBatchRollsBackTheFirst) {
  Sql(RendszerConnection, QStringLiteral("create table t (a int)"));
  EXPECT_FALSE(SQLScriptFuttatas(RendszerConnection,
                                 {QStringLiteral("insert into t values (1)"), QStringLiteral("GO"),
                                  QStringLiteral("insert into nosuchtable values (1)"), QStringLiteral("GO"),
                                  QStringLiteral("insert into t values (3)"), QStringLiteral("GO")},
                                 true));
  // The insert of 1 had succeeded before the second batch failed; the rollback removed it.
  EXPECT_EQ(rows(), 0);
  // Without a transaction the first batch stays and the rest is skipped.
  EXPECT_FALSE(SQLScriptFuttatas(RendszerConnection,
                                 {QStringLiteral("insert into t values (1)"), QStringLiteral("GO"),
                                  QStringLiteral("insert into nosuchtable values (1)"), QStringLiteral("GO"),
                                  QStringLiteral("insert into t values (3)"), QStringLiteral("GO")},
                                 false));
  // Only 1 is stored. Had the script gone on after the error, 3 would make it two rows.
  EXPECT_EQ(rows(), 1);
}

TEST_F(ScriptFuttatas, ThreeAttemptSave) {
  // The primary key is what makes a repeated insert of 1 fail.
  Sql(RendszerConnection, QStringLiteral("create table t (a int primary key)"));
  int attempts = 0;
  // The first attempt inserts 1 twice and fails on the duplicate; the second inserts it once and
  // succeeds. This works only if the failed attempt is rolled back, as a leftover 1 would make the
  // second fail too. The counter is raised first because a failing insert leaves the lambda by
  // exception.
  EXPECT_TRUE(TranzakcioHaromProbalkozas(RendszerConnection, [&] {
    ++attempts;
    Lekerdezes(RendszerConnection).ExecSQL(QStringLiteral("insert into t values (1)"));
    if (attempts < 2)
      Lekerdezes(RendszerConnection).ExecSQL(QStringLiteral("insert into t values (1)"));
  }));
  EXPECT_EQ(attempts, 2);
  EXPECT_EQ(rows(), 1);
  QString error;
  // The 1 saved above is committed, so no attempt can succeed; the failure comes back as false
  // with a text, not as an exception.
  EXPECT_FALSE(TranzakcioHaromProbalkozas(
      RendszerConnection, [&] { Lekerdezes(RendszerConnection).ExecSQL(QStringLiteral("insert into t values (1)")); },
      &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(rows(), 1);
}
