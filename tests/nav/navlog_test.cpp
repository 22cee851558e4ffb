/*
 * Runs the outage check and the base invoice lookup against database rows. The first test fills
 * navlog through NAVLOGBejegyzes and raw inserts, then compares what NavlogSzerintUzemszunet
 * returns with what it reports to the banner hook. Its steps build on each other: the row counts
 * and the list of banner signals carry over from one block to the next.
 */
#include "taxauthority/navlog.h"
#include "tests/nav/navtesztkornyezet.h"


TEST_F(NavTeszt, ThreeErrorsOfTheCountedOperationsWithinTheWindowAreAnOutage) {
  std::vector<bool> banner;
  NavUzemszunetJelzes() = [&banner](bool lathato) { banner.push_back(lathato); };
  // Only logdatum is set back, while logdatumutc stays current. The 44 minute row can therefore be
  // left out only if age is measured on logdatum.
  const auto hiba = [this](const char* muvelet, const char* kor) {
    Sql(MainConnection, QStringLiteral("insert into navlog (szamlaid, logdatum, logdatumutc, status, transactionid) values "
                                       "(0, localtimestamp - interval '%1', now() at time zone 'UTC', 'ERROR', '%2')")
                            .arg(QLatin1String(kor), QLatin1String(muvelet)));
  };
  NAVLOGBejegyzes(MainConnection, 0, QStringLiteral("TOKENEXCHANGE"), 0, QStringLiteral("ERROR"), QStringLiteral("x"));
  hiba("TOKENEXCHANGE", "42 minutes");
  // Rows that never count: too old, another operation, another status.
  hiba("TOKENEXCHANGE", "44 minutes");
  hiba("QUERYTAXPAYER", "1 minute");
  NAVLOGBejegyzes(MainConnection, 1, QStringLiteral("TOKENEXCHANGE"), 5, QStringLiteral("SENT"), QString());
  // Two rows count so far, the one logged just now and the one 42 minutes old; three are needed.
  EXPECT_FALSE(NavlogSzerintUzemszunet(QString()));
  EXPECT_FALSE(NavlogSzerintUzemszunet(QStringLiteral("MANAGEINVOICE")));
  // Two calls, one signal: a named operation that finds no outage leaves the banner alone.
  EXPECT_EQ(banner, std::vector<bool>{false});

  hiba("MANAGEINVOICE", "1 minute");
  EXPECT_TRUE(NavlogSzerintUzemszunet(QString()));
  // The operation name is matched without regard to case. QUERYTRANSACTIONSTATUS is not held back
  // by the same three errors.
  EXPECT_TRUE(NavlogSzerintUzemszunet(QStringLiteral("manageInvoice")));
  EXPECT_FALSE(NavlogSzerintUzemszunet(QStringLiteral("QUERYTRANSACTIONSTATUS")));
  EXPECT_EQ(banner, (std::vector<bool>{false, true, true}));

  // Server times, NULL for the empty values.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from navlog where status='SENT' and trindex=1 and "
                                                   "megjegyzes is null and abs(extract(epoch from logdatumutc - (now() at "
                                                   "time zone 'UTC'))) < 60 and abs(extract(epoch from logdatum - "
                                                   "localtimestamp)) < 60")),
            1);
  // The zero passed as second argument is stored as NULL in trindex, while szamlaid keeps its 0.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from navlog where szamlaid=0 and trindex is null and "
                                                   "megjegyzes='x'")),
            1);
  // A failing count is no outage.
  Sql(MainConnection, QStringLiteral("alter table navlog rename to navlog_regi"));
  EXPECT_FALSE(NavlogSzerintUzemszunet(QString()));
  EXPECT_EQ(banner.back(), false);
}

// SZ-2 corrects SZ-1. Cancelling SZ-2 leads back to SZ-1, cancelling SZ-1 gives SZ-1 itself, and
// with type H the number comes back as given.
TEST_F(NavTeszt, StornoOfACorrectionRefersToTheCorrectionsBase) {
  Szamla(QStringLiteral("SZ-1"), QString(), QString());
  Szamla(QStringLiteral("SZ-2"), QStringLiteral("H"), QStringLiteral("SZ-1"));
  EXPECT_EQ(GetOrigBizonylatHivszam(QStringLiteral("SZ-2"), QStringLiteral("S")), QStringLiteral("SZ-1"));
  EXPECT_EQ(GetOrigBizonylatHivszam(QStringLiteral("SZ-1"), QStringLiteral("S")), QStringLiteral("SZ-1"));
  EXPECT_EQ(GetOrigBizonylatHivszam(QStringLiteral("SZ-2"), QStringLiteral("H")), QStringLiteral("SZ-2"));
}
