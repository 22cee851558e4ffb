// The central bank's rate table: the page's readers, and the download from a
// saved page served on loopback.
#include <QTemporaryDir>

#include "app/mnbarfolyam.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "tests/support/teszt.h"
#include "tests/szolgaltatasok/httpszerver.h"
#include "tests/szolgaltatasok/mnboldal.h"

namespace {

// Each test gets its own loopback server and temporary folder, and SetUp points the registry at
// both. The usual path is to put a page in szerver.Oldalak, call MNBArfolyamokLetoltese, then
// check three results: the rows of ARFOLYAM, the requests in szerver.Keresek and the messages in
// Ui().
class Arfolyam : public AdatbazisTeszt {
 protected:
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    RendszerAdatbazis();
    Ceg(QStringLiteral("Deviza Kft"));
    // The lower-case jpy must still come out as JPY in the request and in the stored rows. XAU is
    // absent, so the rate the test page has for it is not stored.
    Sql(MainConnection, QStringLiteral("insert into DEVIZANEM (MEGNEVEZES) values ('EUR'), ('jpy'), ('USD')"));
    KisegitoProgramMappaBeallitas();
    RegistryIr(false, QStringLiteral("Szolgaltatasok"), QStringLiteral("MNB"), szerver.Cim());
    RegistryIr(true, QStringLiteral("ArfolyamImport"), QStringLiteral("Mentés helye"), mappa.path());
    // Message checks in the tests count from here, so this stays last.
    Ui().torles();
  }

  // One line per stored rate, such as "EUR 2024-01-02 379.36". The ordering makes whole-list
  // comparison possible. QString::number prints six significant digits, so expected values longer
  // than that would appear rounded.
  QStringList Arfolyamok() {
    QStringList sorok;
    Lekerdezes q(MainConnection);
    q.Open(
        QStringLiteral("select DEVIZANEM, DATUM, round(ERTEK::numeric, 6) as ERTEK from ARFOLYAM "
                       "order by DATUM, DEVIZANEM"));
    for (; !q.Eof(); q.Next())
      sorok << q.AsString(QStringLiteral("DEVIZANEM")) + QLatin1Char(' ') +
                   q.AsDateTime(QStringLiteral("DATUM")).date().toString(Qt::ISODate) + QLatin1Char(' ') +
                   QString::number(q.AsFloat(QStringLiteral("ERTEK")));
    return sorok;
  }

  TesztHTTPSzerver szerver;
  QTemporaryDir mappa;
};

}  // namespace

TEST(ArfolyamOldal, DatesAndNumbersAsTheBankWritesThem) {
  // The weekday after the day is optional. An empty QDate is the expected answer for a day that
  // does not exist, an unknown month name, or a year or day that is no number.
  const std::pair<const char*, QDate> datumok[] = {
      {"2024. JANUÁR 2., KEDD", {2024, 1, 2}},
      {"2024. MÁJUS 31.", {2024, 5, 31}},
      {"2023. MÁRCIUS 15., SZERDA", {2023, 3, 15}},
      {"2023. JÚNIUS 1.", {2023, 6, 1}},
      {"2023. JÚLIUS 3.", {2023, 7, 3}},
      {"2023. OKTÓBER 2.", {2023, 10, 2}},
      {"2024. FEBRUÁR 30.", {}},
      {"ÉV. JANUÁR 2.", {}},
      {"2024. HOLDÚJULÁS 2.", {}},
      {"2024. JANUÁR X.", {}},
  };
  for (const auto& [szoveg, datum] : datumok)
    EXPECT_EQ(MagyarDatumSzovegbol(QString::fromUtf8(szoveg)), datum) << szoveg;

  // A space may group thousands, and either a comma or a point marks the decimals. Text that is no
  // number gives 0, not an error.
  EXPECT_DOUBLE_EQ(SzamSzovegbol(QStringLiteral("1 234,56")), 1234.56);
  EXPECT_DOUBLE_EQ(SzamSzovegbol(QStringLiteral("389.44")), 389.44);
  EXPECT_DOUBLE_EQ(SzamSzovegbol(QStringLiteral("n.a.")), 0);
  EXPECT_EQ(SorNormalizalas(QStringLiteral("\t <td>kedd</td>\t ")), QStringLiteral("<TD>KEDD</TD>"));
}

TEST(ArfolyamOldal, UnitsDivideAndEmptyCellsAreSkipped) {
  const QList<TMNBArfolyam> a = MNBArfolyamTablazat(QString::fromUtf8(MNBTesztOldal).split(QLatin1Char('\n')));
  // ASSERT, because the indexing below would run past the end of a shorter list.
  ASSERT_EQ(a.size(), 7);
  EXPECT_EQ(a[1].devizanem, QStringLiteral("JPY"));
  EXPECT_EQ(a[1].datum, QDate(2024, 1, 2));
  // The JPY column is quoted per 100 units, so 1234.56 becomes 12.3456 for one yen.
  EXPECT_NEAR(a[1].ertek, 12.3456, 1e-12);
  EXPECT_EQ(a[4].devizanem, QStringLiteral("EUR"));
  EXPECT_EQ(a[4].datum, QDate(2024, 5, 31));
  // The reader keeps currencies the database does not know; they are dropped only when rates are
  // stored.
  EXPECT_EQ(a[5].devizanem, QStringLiteral("XAU"));

  // A unit that is not a whole number above 0 gives nothing for its column.
  QString nullaEgyseg = QString::fromUtf8(MNBTesztOldal);
  nullaEgyseg.replace(QStringLiteral("<th class=\"unit\">100</th>"), QStringLiteral("<th class=\"unit\">0</th>"));
  for (const TMNBArfolyam& r : MNBArfolyamTablazat(nullaEgyseg.split(QLatin1Char('\n'))))
    EXPECT_NE(r.devizanem, QStringLiteral("JPY"));
}

TEST_F(Arfolyam, DownloadInsertsKnownCurrenciesOnce) {
  // Pages are keyed by path alone, while the recorded request also carries the query string.
  szerver.Oldalak.insert(QStringLiteral("/arfolyam-tablazat"), QByteArray(MNBTesztOldal));
  EXPECT_TRUE(MNBArfolyamokLetoltese(2024, false));
  EXPECT_EQ(Arfolyamok(),
            (QStringList{QStringLiteral("EUR 2024-01-02 379.36"), QStringLiteral("JPY 2024-01-02 12.3456"),
                         QStringLiteral("EUR 2024-05-31 389.44")}));
  ASSERT_EQ(szerver.Keresek.size(), 1);
  // The year argument becomes the first and last day of the range, and each currency adds one
  // customdeviza[] parameter, with the brackets percent-encoded.
  EXPECT_EQ(szerver.Keresek[0],
            QStringLiteral("/arfolyam-tablazat?deviza=rbCustom&datefrom=2024.01.01.&datetill=2024.12.31.&order=1"
                           "&customdeviza%5B%5D=EUR&customdeviza%5B%5D=JPY&customdeviza%5B%5D=USD"));
  // The saved page does not stay in the folder after a successful import.
  EXPECT_FALSE(QFile::exists(mappa.filePath(QStringLiteral("arfolyam2024.htm"))));

  // A stored rate is never changed; a second download inserts nothing.
  Sql(MainConnection,
      QStringLiteral("update ARFOLYAM set ERTEK = 400 where DEVIZANEM = 'EUR' and DATUM = '2024-05-31'"));
  // False here means that no row was added; it is not an error, so no message appears even though
  // the call is not silent.
  EXPECT_FALSE(MNBArfolyamokLetoltese(2024, false));
  EXPECT_EQ(Arfolyamok().last(), QStringLiteral("EUR 2024-05-31 400"));
  EXPECT_EQ(Arfolyamok().size(), 3);
  EXPECT_TRUE(Ui().szovegek().isEmpty());
}

TEST_F(Arfolyam, AFailedDownloadIsReportedUnlessSilent) {
  // No page is registered, so the download fails. The silent call goes first, which leaves the
  // single message below to the second call.
  EXPECT_FALSE(MNBArfolyamokLetoltese(2024, true));
  EXPECT_TRUE(Ui().szovegek().isEmpty());
  EXPECT_FALSE(MNBArfolyamokLetoltese(2024, false));
  ASSERT_EQ(Ui().szovegek().size(), 1);
  EXPECT_TRUE(Ui().szovegek()[0].startsWith(
      QStringLiteral("Az árfolyam frissítéshez szükséges fájl letöltése nem sikerült!\r\rLehetséges okok:")));
  EXPECT_TRUE(Arfolyamok().isEmpty());
}

TEST_F(Arfolyam, OnlyForintMeansNoDownload) {
  Sql(MainConnection, QStringLiteral("delete from DEVIZANEM where MEGNEVEZES <> 'Ft'"));
  EXPECT_FALSE(MNBArfolyamokLetoltese(2024, false));
  EXPECT_TRUE(szerver.Keresek.isEmpty());
  EXPECT_TRUE(Ui().szovegek().isEmpty());
}

// Hostile pages (tests/fuzz/korpusz/mnb): cells that are no plausible rate
// on a date of 1900-9999 are skipped; a page left without any is refused.
TEST_F(Arfolyam, OnlyPlausibleRatesAreStored) {
  // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a lambda
  // that returns the page's bytes.
  const auto oldal = [](const char* nev) {
    QFile f(QStringLiteral(LOMVARA_FUZZ_KORPUSZ "/mnb/") + QLatin1String(nev));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nev;
    return f.readAll();
  };
  szerver.Oldalak.insert(QStringLiteral("/arfolyam-tablazat"), oldal("rossz_cellak.htm"));
  EXPECT_FALSE(MNBArfolyamokLetoltese(2024, false));
  // Comparing the whole list also proves that the refusal gives exactly one message, naming the
  // saved file by its full path.
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Az árfolyam frissítés a letöltött táblázat alapján nem "
                                                        "lehetséges!\rA ") +
                                         mappa.filePath(QStringLiteral("arfolyam2024.htm")) +
                                         QStringLiteral(" fájl sérült, vagy formátuma nem megfelelő!")});
  EXPECT_TRUE(Arfolyamok().isEmpty());

  // Without this the refusal message above would fail the last check.
  Ui().torles();
  szerver.Oldalak.insert(QStringLiteral("/arfolyam-tablazat"), oldal("vegyes.htm"));
  EXPECT_TRUE(MNBArfolyamokLetoltese(2024, false));
  EXPECT_EQ(Arfolyamok(), (QStringList{QStringLiteral("EUR 2024-01-09 381.25"), QStringLiteral("JPY 2024-01-09 2.451")}));
  EXPECT_TRUE(Ui().szovegek().isEmpty());
}
