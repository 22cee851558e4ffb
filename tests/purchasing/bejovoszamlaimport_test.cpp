// The online import of incoming invoices against the tax authority's
// stand-in on loopback: the period checks, the walk through the downloaded
// invoices with its failures, and the entry window's import mode.
#include <QDateEdit>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "common/datumido.h"
#include "masterdata/partnerszerkkapcsolatok.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/datummezo.h"
#include "purchasing/bejovoszamlaimport.h"
#include "purchasing/bejovoszamlarogzit.h"
#include "taxauthority/bejovoszamla.h"
#include "taxauthority/navcomm.h"
#include "taxauthority/navlog.h"
#include "tests/nav/navtesztkornyezet.h"
#include "tests/purchasing/bejovoszamlateszt.h"

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// One row of the invoice list the peer serves. The dates are fixed (issued on the 2nd, delivered
// on the 1st, due on the 10th of February 2026), and the window test below compares against them.
// Amounts travel as text, so "100.00" arrives as spelled, and the HUF amounts equal the plain ones
// because the currency is HUF.
QJsonObject kivonat(const char* szam, const char* adoszam, const char* fizmod, const char* netto, const char* afa) {
  return {{QStringLiteral("invoiceNumber"), QLatin1String(szam)},
          {QStringLiteral("invoiceOperation"), QStringLiteral("CREATE")},
          {QStringLiteral("supplierTaxNumber"), QLatin1String(adoszam)},
          {QStringLiteral("supplierName"), QStringLiteral("Letöltött Szállító")},
          {QStringLiteral("invoiceIssueDate"), QStringLiteral("2026-02-02")},
          {QStringLiteral("invoiceDeliveryDate"), QStringLiteral("2026-02-01")},
          {QStringLiteral("paymentMethod"), QLatin1String(fizmod)},
          {QStringLiteral("paymentDate"), QStringLiteral("2026-02-10")},
          {QStringLiteral("currency"), QStringLiteral("HUF")},
          {QStringLiteral("invoiceNetAmount"), QLatin1String(netto)},
          {QStringLiteral("invoiceNetAmountHUF"), QLatin1String(netto)},
          {QStringLiteral("invoiceVatAmount"), QLatin1String(afa)},
          {QStringLiteral("invoiceVatAmountHUF"), QLatin1String(afa)}};
}

// An invoice of one line at 27 %.
QJsonObject szamlaAdat(const char* szam, const char* netto) {
  // The line carries its net amount and the rate 0.27 but no VAT or gross, so those have to be
  // worked out by the import. The number should equal the key under which the peer serves the
  // document.
  return {{QStringLiteral("xml"),
           QStringLiteral("<InvoiceData xmlns=\"http://schemas.nav.gov.hu/OSA/3.0/data\"><invoiceNumber>") +
               QLatin1String(szam) +
               QStringLiteral("</invoiceNumber><invoiceMain><invoice><invoiceHead><invoiceDetail><invoiceCategory>NORMAL"
                              "</invoiceCategory></invoiceDetail></invoiceHead><invoiceLines><line><lineDescription>Csavar"
                              "</lineDescription><quantity>1</quantity><unitOfMeasure>PIECE</unitOfMeasure>"
                              "<lineAmountsNormal><lineNetAmountData><lineNetAmount>") +
               QLatin1String(netto) +
               QStringLiteral("</lineNetAmount></lineNetAmountData><lineVatRate><vatPercentage>0.27</vatPercentage>"
                              "</lineVatRate></lineAmountsNormal></line></invoiceLines></invoice></invoiceMain>"
                              "</InvoiceData>")}};
}

}  // namespace

// Connects the company to the running peer before each test and afterwards clears what is shared
// by the whole process: the two callbacks and TMPDIR would otherwise outlive the test that set
// them.
class BejovoszamlaImportTeszt : public BejovoszamlaTeszt {
 protected:
  void SetUp() override {
    // The fixture's own set-up first: its tear-down runs after a skip too.
    BejovoszamlaTeszt::SetUp();
    // A skip in the set-up also keeps the test body from running.
    if (!NavCsomagMegvan())
      GTEST_SKIP();
    // On Unix, Qt's temporary files and those of child processes started later go under this
    // folder, which QTemporaryDir removes together with the fixture.
    qputenv("TMPDIR", QFile::encodeName(ideiglenes.path()));
    // A fatal failure here keeps the test body from running against a peer that never started.
    ASSERT_TRUE(peer.Fut());
    peer.Beallitas();
    peer.Felhasznalok({NavTesztFelhasznalo()});
    // A fresh object drops what an earlier test left in the shared one. It comes before the
    // company is connected, so the connection is made with a clean state.
    NavKomm() = TNavKommunikacio{};
    ASSERT_TRUE(NavPeer::CegBekotes(NavTesztFelhasznalo()));
    Foablak().FelhasznaloID = 1;
  }
  void TearDown() override {
    // Emptied even when a test stops half-way, so no callback is left pointing at objects of a
    // finished test.
    LetoltottBejovoSzamlaAdoszama() = nullptr;
    NavUzemszunetJelzes() = nullptr;
    qunsetenv("TMPDIR");
    BejovoszamlaTeszt::TearDown();
  }

  // Fills the issue period and, if given, the fulfilment period. QDateEdit ignores an invalid
  // date, so a missing one is written as DatumMezo::UresDatum, the value that marks an empty
  // field; passing the invalid date on would leave the field's former value in place.
  static void idoszak(TBejovoszamlaImportForm& f, const QDate& tol, const QDate& ig, const QDate& ttol = {},
                      const QDate& tig = {}) {
    const std::pair<QDateEdit*, QDate> mezok[] = {
        {f.kelttol, tol}, {f.keltig, ig}, {f.teljesitestol, ttol}, {f.teljesitesig, tig}};
    for (const auto& [mezo, d] : mezok)
      mezo->setDate(d.isValid() ? d : DatumMezo::UresDatum);
  }

  NavPeer peer;
  QTemporaryDir ideiglenes;
};

TEST_F(BejovoszamlaImportTeszt, PeriodChecksRefuseWithTheirMessages) {
  // Both periods share this message, so the text alone does not tell which pair was refused.
  const QString zaro = u("Az időszak záró dátuma nem lehett korábbi, mint a kezdő dátum!");
  // Issue dates first, then fulfilment dates; an empty uzenet means the period is accepted. The
  // limits are tested on both sides: 30 June 2020 is refused and 1 July accepted, and 1 January to
  // 4 February is 35 days with both ends counted, while 5 February makes 36. A fulfilment start
  // without an end is refused as if the end came earlier, but an end without a start passes.
  const struct {
    QDate tol, ig, ttol, tig;
    QString uzenet;
  } esetek[] = {
      {{}, QDate(2026, 2, 1), {}, {}, u("Kérem, adja az időszak kezdő dátumát!")},
      {QDate(2026, 2, 1), {}, {}, {}, u("Kérem, adja az időszak záró dátumát!")},
      {QDate(2020, 6, 30), QDate(2020, 7, 5), {}, {}, u("Az időszak kezdő dátuma nem lehet korábbi, mint 2020.07.01.!")},
      {QDate(2020, 7, 1), QDate(2020, 7, 5), {}, {}, {}},
      {QDate(2026, 2, 5), QDate(2026, 2, 4), {}, {}, zaro},
      {QDate(2026, 1, 1), QDate(2026, 2, 4), {}, {}, {}},
      {QDate(2026, 1, 1), QDate(2026, 2, 5), {}, {}, u("A NAV szerver korlátozatása miatt nem kérdezhet le egyszerre 35 napnál hosszabb időszakot!")},
      {QDate(2026, 1, 1), QDate(2026, 1, 31), QDate(2026, 1, 1), {}, zaro},
      {QDate(2026, 1, 1), QDate(2026, 1, 31), QDate(2026, 1, 10), QDate(2026, 1, 9), zaro},
      {QDate(2026, 1, 1), QDate(2026, 1, 31), {}, QDate(2026, 1, 9), {}},
  };
  for (const auto& e : esetek) {
    // A new window per case, so no date or result carries over.
    TBejovoszamlaImportForm f;
    idoszak(f, e.tol, e.ig, e.ttol, e.tig);
    Ui().torles();
    EXPECT_EQ(f.Ellenorzesok(), e.uzenet.isEmpty()) << e.tol.toString().toStdString();
    // Compares the whole message list, so an accepted period must also be a silent one.
    EXPECT_EQ(Ui().szovegek(), e.uzenet.isEmpty() ? QStringList() : QStringList{e.uzenet});
  }
}

// Each invoice downloaded once; a broken one skipped with its message; a
// cancelled entry window asks whether to stop; the period kept; the working
// tables dropped at the end.
TEST_F(BejovoszamlaImportTeszt, WalkRecordsEachDownloadedInvoiceAndSkipsFailures) {
  peer.Kivonat({kivonat("I-1", "23456787", "TRANSFER", "100", "27"), kivonat("I-2", "23456787", "CASH", "10", "2.7"),
                kivonat("I-3", "99999999", "CASH", "200", "54")});
  // I-2 is served, but its XML breaks off with open elements: the download succeeds and the
  // processing fails, which is why three downloads are counted below although two invoices reach
  // the entry step.
  peer.Bejovok({{QStringLiteral("I-1"), szamlaAdat("I-1", "100")},
                {QStringLiteral("I-2"), QJsonObject{{QStringLiteral("xml"), QStringLiteral("<InvoiceData><invoiceLines>")}}},
                {QStringLiteral("I-3"), szamlaAdat("I-3", "200")}});
  TBejovoszamlaImportForm f;
  QStringList rogzitett;
  // Takes the place of the entry window and notes what it would find: the invoice number, the
  // count of line rows and the supplier's tax number. The count has no filter on the header, so
  // the 1 noted for I-3 also proves that the line of I-1 is gone from the working table.
  f.Rogzites = [&] {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select f.szamlaszam, (select count(*) from tempnavbejszamlatetelimport) as db from "
                          "tempnavbejszamlafejimport f where f.id = ?"),
           {BejovoszamlaImportFej()});
    rogzitett << q.AsString(QStringLiteral("szamlaszam")) + QLatin1Char('/') + q.AsString(QStringLiteral("db")) +
                     QLatin1Char('/') + LetoltottBejovoSzamlaAdoszama()();
    // True for the first invoice stands for a save, false for the second for a cancelled window,
    // which brings up the question about stopping.
    return rogzitett.size() == 1;
  };
  idoszak(f, QDate(2026, 2, 1), QDate(2026, 2, 28));
  // Yes starts the entry; No declines to stop after the cancelled I-3, so the walk runs to its
  // regular end and reports success.
  Ui().valaszok = {QMessageBox::Yes, QMessageBox::No};
  f.RendbenActExecute();
  EXPECT_EQ(rogzitett, (QStringList{QStringLiteral("I-1/1/23456787"), QStringLiteral("I-3/1/99999999")}));
  EXPECT_EQ(Ui().kerdesek, (std::vector<QString>{u("3 db még nem rögzített bejövő számla található!\rKívánja most "
                                                   "elindítani az adatrögzítést?"),
                                                 u("Kívánja megszakítani a bejövő számlák beemelését?")}));
  const QStringList uzenetek = Ui().szovegek();
  // Fatal, because the checks below index into the list.
  ASSERT_EQ(uzenetek.size(), 2) << uzenetek.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(uzenetek[0].startsWith(u("A bejövő számla feldolgozása nem sikerült, így kihagyásra került:")));
  EXPECT_TRUE(uzenetek[0].endsWith(QStringLiteral("I-2")));
  EXPECT_EQ(uzenetek[1], u("Az importálási folyamat sikeresen befejeződött!"));
  EXPECT_TRUE(f.Importalva);
  EXPECT_EQ(f.result(), QDialog::Accepted);
  int letoltesek = 0;
  // Each comparison adds 1 or 0, which counts the invoice downloads in the peer's log.
  for (const QJsonObject& k : peer.Naplo())
    letoltesek += k[QStringLiteral("muvelet")].toString() == QLatin1String("queryInvoiceData");
  EXPECT_EQ(letoltesek, 3);
  // pg_tables lists temporary tables too, so this finds working tables that were left behind.
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from pg_tables where tablename like 'tempnav%'")), 0);
  // The walk itself must empty this callback; the tear-down would hide it if it did not.
  EXPECT_FALSE(LetoltottBejovoSzamlaAdoszama());
  // The start of a day has no fraction as a day number, so the cast to qint64 loses nothing. A
  // date left empty is stored as 0.
  EXPECT_EQ(Ertek(QStringLiteral("select ertek from beallitasok where cim = 'BEJOVOSZAMLAIMP kelttol'")).toString(),
            QString::number(qint64(NapszamDatumbol(QDate(2026, 2, 1).startOfDay()))));
  EXPECT_EQ(Ertek(QStringLiteral("select ertek from beallitasok where cim = 'BEJOVOSZAMLAIMP teljesitestol'")).toString(),
            QStringLiteral("0"));

  // The stored period comes back.
  TBejovoszamlaImportForm masik;
  // A second window has no dates from the first, so what it shows must come from the settings. The
  // stored 0 has to come back as the empty date, not as a real day.
  masik.show();
  EXPECT_EQ(masik.keltig->date(), QDate(2026, 2, 28));
  EXPECT_EQ(masik.teljesitestol->date(), DatumMezo::UresDatum);
}

// The overloaded service: asked again per invoice; No stops the walk, what
// was saved stays.
TEST_F(BejovoszamlaImportTeszt, OverloadedServiceAsksAgainAndNoStops) {
  peer.Kivonat({kivonat("I-1", "23456787", "TRANSFER", "100", "27"), kivonat("I-2", "23456787", "CASH", "10", "2.7")});
  // Just the invoice download answers with HTTP 503; the list query still works, so the walk
  // starts and then meets the overload.
  peer.Mod({{QStringLiteral("queryInvoiceData"), QJsonObject{{QStringLiteral("http"), 503}}}});
  TBejovoszamlaImportForm f;
  int rogzitesek = 0;
  // Would count a saved invoice; it must never be called, since no download succeeds.
  f.Rogzites = [&] { return ++rogzitesek > 0; };
  idoszak(f, QDate(2026, 2, 1), QDate(2026, 2, 28));
  // Yes starts the walk, the next Yes repeats the failed download, and No gives up after the
  // second failure.
  Ui().valaszok = {QMessageBox::Yes, QMessageBox::Yes, QMessageBox::No};
  f.RendbenActExecute();
  const QString ujra = u("Nem sikerült a NAV Online Számla rendszerből lekérdezni a bejövő számla adatait, a NAV szervere "
                         "jelenleg túlterhelt! Kívánja ismét megpróbálni?");
  ASSERT_EQ(Ui().kerdesek.size(), 3u);
  EXPECT_EQ(Ui().kerdesek[1], ujra);
  // The same question again proves that the Yes led to another attempt, which failed too.
  EXPECT_EQ(Ui().kerdesek[2], ujra);
  EXPECT_EQ(rogzitesek, 0);
  EXPECT_FALSE(Ui().szovegek().contains(u("Az importálási folyamat sikeresen befejeződött!")));
  EXPECT_NE(f.result(), QDialog::Accepted);
  // An abandoned walk has to clear its working tables as well.
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from pg_tables where tablename like 'tempnav%'")), 0);
}

// The entry window fills itself from the download: a voucher without a
// local method takes the default one, the cent the lines miss becomes a
// rounding line, and a tax number two partners share picks none.
TEST_F(BejovoszamlaImportTeszt, ImportModeFillsTheEntryWindow) {
  // A second partner whose tax number starts with the same eight digits as the download's, which
  // makes the supplier ambiguous.
  Sql(MainConnection, QStringLiteral("insert into ugyfel (szlanev, adoszam) values ('Másik telephely', '23456787-2-41')"));
  peer.Kivonat({kivonat("I-9", "23456787", "VOUCHER", "100.00", "27.00")});
  // The line's 99.99 net gives 27.00 VAT and 126.99 gross, against 127.00 in the header; the
  // missing 0.01 is what the second line has to make up.
  peer.Bejovok({{QStringLiteral("I-9"), szamlaAdat("I-9", "99.99")}});
  // Called without the period window. The two invalid dates stand for no fulfilment period.
  ASSERT_TRUE(BejovoSzamlaImport(QDate(2026, 2, 1), QDate(2026, 2, 28), QDate(), QDate()));
  // Fatal, because the window below is filled from this first downloaded invoice.
  ASSERT_EQ(BejovoSzamlaLetoltesAllapot(1), QStringLiteral("1"));
  EXPECT_EQ(Darab(QStringLiteral("select ugyfelid from tempnavbejszamlafejimport")), 0);
  // Tells the entry window which header row to read. It is shared state, so it is set back to 0 at
  // the end of the test.
  BejovoszamlaImportFej() = 1;
  Ui().torles();
  Ui().ablakok[QStringLiteral("TBejovoszamlaRogzitForm")] = [&](QDialog* d) {
    auto& a = *static_cast<TBejovoszamlaRogzitForm*>(d);
    // The lines arrive after the window has opened, so the check lets the event loop run for up to
    // three seconds instead of counting at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return a.TetelSzam() > 0; }, 3000));
    EXPECT_EQ(a.DBSzamlaszam->text(), QStringLiteral("I-9"));
    EXPECT_EQ(a.DBFizmodkod->currentText(), u("Átutalás"));
    EXPECT_EQ(a.DBKelt->date(), QDate(2026, 2, 2));
    EXPECT_EQ(a.DBTeljesites->date(), QDate(2026, 2, 1));
    EXPECT_EQ(a.DBEsedekesseg->date(), QDate(2026, 2, 10));
    EXPECT_EQ(a.DBUgyfelnev->text(), u("Letöltött Szállító"));
    // A red field marks a supplier name that was downloaded but is not tied to a partner.
    EXPECT_EQ(a.DBUgyfelnev->palette().color(QPalette::Base), QColor(255, 0, 0));
    // The downloaded line and the rounding line.
    EXPECT_EQ(a.TetelSzam(), 2);
    // Choosing the partner clears the colour.
    EXPECT_TRUE(BejovoszamlaUgyfelBeallitas(szallito, false));
    // The partner was set in the working data; the window shows it after this redraw.
    a.FejMegjelenites();
    EXPECT_NE(a.DBUgyfelnev->palette().color(QPalette::Base), QColor(255, 0, 0));
    return int(QDialog::Rejected);
  };
  TBejovoszamla adatok;
  // Puts the entry window into import mode, in which it fills itself from the downloaded row.
  adatok.KiallitasMod = 1;
  BejovoszamlaRogzites(adatok);
  // A single message: the ambiguous partner and the rounding line produce none.
  EXPECT_EQ(Ui().szovegek(), QStringList{u("FIGYELEM! A fizetési mód automatikusan nem megállapítható: \"utalvány\"")});
  BejovoszamlaImportFej() = 0;
}

// The payment method by the service's word and the currency by its code;
// a rounding line only for a difference of a cent or more.
TEST_F(BejovoszamlaImportTeszt, PaymentMethodCurrencyAndRoundingFromTheHeaderRow) {
  // Gives the method a name in capitals with a suffix, which a lookup by exact name would miss.
  Sql(MainConnection, QStringLiteral("update fizmod set megnevezes = 'ÁTUTALÁS 8 NAP' where id = 1"));
  // The working tables are built by hand here, so the header's fields can be varied without a
  // download. The partner id is 0 and the tax number belongs to one partner, so the import has to
  // find szallito by that number.
  Sql(MainConnection, QStringLiteral("create temp table tempnavbejszamlafejimport as select 1 as id, 0 as ugyfelid, "
                                     "'23456787'::text as adoszam, 'X'::text as ugyfelnev, 'N-1'::text as szamlaszam, "
                                     "''::text as fizetesimod, timestamp '2026-02-02' as kelt, timestamp '2026-02-02' as "
                                     "teljesites, timestamp '2026-02-10' as esedekesseg, 'HUF'::text as devizanem, "
                                     "1.0::float as arfolyam, 100.0::float as netto, 27.0::float as afa"));
  // Copying the identity lets the inserted line get its id by itself.
  Sql(MainConnection, QStringLiteral("create temp table tempnavbejszamlatetelimport (like bejovoszamlatetel including "
                                     "defaults including identity)"));
  // The line comes to 100 + 27 = 127, equal to the header's starting amounts; the cases then move
  // the header's VAT away from it.
  Sql(MainConnection, QStringLiteral("insert into tempnavbejszamlatetelimport (fejid, termekid, termeknev, mee, mennyiseg, "
                                     "netto, afa, brutto, afakod) values (1, 0, 'Csavar', 'db', 1, 100, 27, 127, 1)"));
  const QString nincsMod = u("FIGYELEM! A fizetési mód automatikusan nem megállapítható (a számla kiállítója nem adta meg "
                             "az adatszolgáltatásban a fizetési módot)!");
  const struct {
    const char* szo;
    const char* deviza;
    double afa;
    int fizmod;
    QString deviza2;
    QStringList uzenetek;
    int sorok;
  } esetek[] = {
      {"TRANSFER", "HUF", 27, atutalas, QStringLiteral("HUF"), {}, 1},
      {"CARD", "EUR", 27.004, kartya, QStringLiteral("EUR"), {}, 1},
      {"CASH", "huf", 27.01, keszpenz, QStringLiteral("HUF"), {}, 2},
      {"OTHER", "CHF", 26.99, atutalas, QStringLiteral("HUF"), {nincsMod, u("Figyelem! \"CHF\" pénznem nem található! ")}, 2},
  };
  for (const auto& e : esetek) {
    Sql(MainConnection, QStringLiteral("update tempnavbejszamlafejimport set fizetesimod = '%1', devizanem = '%2', afa = %3")
                            .arg(QLatin1String(e.szo), QLatin1String(e.deviza))
                            .arg(e.afa));
    TBejovoszamla b;
    // Loading an empty invoice starts the working tables anew, so lines of the previous case are
    // not counted again.
    ASSERT_TRUE(BejovoszamlaBetoltese(b));
    // Cleared after the load, so the list below holds the messages of the import step alone.
    Ui().torles();
    const TBejovoszamlaImportKitoltes k = BejovoszamlaImportAdatok(1);
    EXPECT_EQ(k.UgyfelID, szallito);
    EXPECT_EQ(BejovoszamlaFejErtek(QStringLiteral("FIZMODKOD")).toInt(), e.fizmod) << e.szo;
    EXPECT_EQ(BejovoszamlaFejErtek(QStringLiteral("DEVIZANEM")).toString(), e.deviza2) << e.szo;
    EXPECT_EQ(Ui().szovegek(), e.uzenetek) << e.szo;
    EXPECT_EQ(Darab(QStringLiteral("select count(*) from tempbejovoszamlatetel")), e.sorok) << e.szo;
  }
  // The last rounding line: 0.01 gross at 27 %.
  Lekerdezes q(MainConnection);
  // The header still has the last case's 26.99; this turns the difference into plus 0.01.
  Sql(MainConnection, QStringLiteral("update tempnavbejszamlafejimport set afa = 27.01"));
  TBejovoszamla b;
  ASSERT_TRUE(BejovoszamlaBetoltese(b));
  BejovoszamlaImportAdatok(1);
  // Rounding lines have no product, so they are found by termekid 0 and their name. Net and VAT
  // are checked by their sum: however the cent is split, the two must add up to the gross.
  q.Open(QStringLiteral("select termeknev, afakod, brutto, netto + afa as osszeg, szazalekbanlevonhato from "
                        "tempbejovoszamlatetel where termekid = 0 and termeknev = 'Kerekítés'"));
  ASSERT_FALSE(q.Eof());
  EXPECT_DOUBLE_EQ(q.AsFloat(QStringLiteral("brutto")), 0.01);
  EXPECT_DOUBLE_EQ(q.AsFloat(QStringLiteral("osszeg")), 0.01);
  EXPECT_EQ(q.AsInteger(QStringLiteral("afakod")), 1);
  EXPECT_DOUBLE_EQ(q.AsFloat(QStringLiteral("szazalekbanlevonhato")), 100);
}
