// The online taxpayer query and the incoming-invoice download against the
// interface's stand-in.
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryFile>

#include "common/beallitasok.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "taxauthority/adoszamellenorzes.h"
#include "taxauthority/adoszambolcim.h"
#include "taxauthority/bejovoszamla.h"
#include "tests/nav/navtesztkornyezet.h"
#include "tests/support/rekordsorrend.h"

namespace {

// Source literals are UTF-8, so accented text must be decoded as such: read as Latin-1, "á" would
// become two characters and no comparison with the program's messages would hold.
QString u(const char* s) { return QString::fromUtf8(s); }

// The two addresses used below differ only in tipus, so that value alone decides whether the
// postal code, city and street are filled: "HQ" yields "6720", "Szeged" and "Kárász utca 5.",
// while "SITE" yields none of them.
QJsonObject hqCim(const char* tipus) {
  return QJsonObject{{QStringLiteral("tipus"), QLatin1String(tipus)}, {QStringLiteral("countryCode"), QStringLiteral("HU")},
                     {QStringLiteral("postalCode"), QStringLiteral("6720")}, {QStringLiteral("city"), u("Szeged")},
                     {QStringLiteral("streetName"), u("Kárász")}, {QStringLiteral("publicPlaceCategory"), QStringLiteral("utca")},
                     {QStringLiteral("number"), QStringLiteral("5")}};
}

}  // namespace

TEST_F(NavTeszt, TaxpayerQueryFillsTheNameAndAddressOrWarns) {
  Bekotes(NavTesztFelhasznalo());
  // An object is a taxpayer the peer knows, "nincs" leads to the result NemLetezik and "leallt" to
  // NemElerheto; 55555555 is not in the map at all and ends as Ervenytelen. These numbers carry a
  // correct Hungarian check digit (weights 9,7,3,1,9,7,3): 11111111 sums to 39, and 10 - 9 is its
  // last digit 1. 12345678 sums to 144, which would need a final 6, not 8.
  peer.Adozok({{QStringLiteral("11111111"),
                QJsonObject{{QStringLiteral("taxpayerName"), QStringLiteral("MINTA KFT")}, {QStringLiteral("vatCode"), QStringLiteral("2")},
                            {QStringLiteral("countyCode"), QStringLiteral("06")}, {QStringLiteral("cimek"), QJsonArray{hqCim("HQ")}}}},
               {QStringLiteral("22222222"),
                QJsonObject{{QStringLiteral("taxpayerName"), u("Telephelyes Bt")}, {QStringLiteral("cimek"), QJsonArray{hqCim("SITE")}}}},
               {QStringLiteral("33333333"), QStringLiteral("nincs")},
               {QStringLiteral("44444444"), QStringLiteral("leallt")}});
  const QString nemElerheto = u("A NAV online adószám ellenőrző szolgáltatás jelenleg nem elérhető!");
  // The first three columns are the input. Then come what AdoszambolCimkitoltes returns, the whole
  // record expected after it, its single message (empty for none) and what the bare query returns
  // for the same number.
  const struct {
    const char* adoszam;
    const char* nev;
    const char* irsz;
    QString eredmeny;
    TAdoszambolCimAdatok utana;
    QString uzenet;
    TNavAdozoEredmeny lekerdezes;
  } esetek[] = {
      {"11111111", "", "", QStringLiteral("1"),
       {QStringLiteral("11111111-2-06"), QStringLiteral("MINTA Kft."), u("Magyarország"), QStringLiteral("6720"), u("Szeged"),
        u("Kárász utca 5.")},
       {}, TNavAdozoEredmeny::Talalt},
      // A name given keeps it; a non-HQ address gives none; 11 digits stay.
      {"22222222-2-42", "Saját név", "", QStringLiteral("1"),
       {QStringLiteral("22222222-2-42"), u("Saját név"), u("Magyarország"), {}, {}, {}}, {}, TNavAdozoEredmeny::Talalt},
      {"22222222", "", "6720", QStringLiteral("1"),
       {QStringLiteral("22222222"), u("Telephelyes Bt"), u("Magyarország"), QStringLiteral("6720"), {}, {}}, {},
       TNavAdozoEredmeny::Talalt},
      {"33333333", "", "", QStringLiteral("0"), {QStringLiteral("33333333"), {}, u("Magyarország"), {}, {}, {}},
       u("NAV online ellenőrzés alapján a megadott adószám (33333333) nem létezik!"), TNavAdozoEredmeny::NemLetezik},
      {"55555555", "", "", QStringLiteral("0"), {QStringLiteral("55555555"), {}, u("Magyarország"), {}, {}, {}},
       u("NAV online ellenőrzés alapján a megadott adószám (55555555) nem érvényes!"), TNavAdozoEredmeny::Ervenytelen},
      // The service is down: the number is accepted, nothing is filled.
      {"44444444", "", "", QStringLiteral("1"), {QStringLiteral("44444444"), {}, u("Magyarország"), {}, {}, {}}, nemElerheto,
       TNavAdozoEredmeny::NemElerheto},
      {"12345678", "", "", QStringLiteral("0"), {QStringLiteral("12345678"), {}, u("Magyarország"), {}, {}, {}},
       u("A megadott adószám (12345678) nem valódi!"), TNavAdozoEredmeny::Ervenytelen},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.adoszam);
    // City and street start empty, so whatever stands there afterwards was filled by the call. The
    // country is Hungary in every row; the cases for another or an empty country follow after the
    // loop.
    TAdoszambolCimAdatok a{u(e.adoszam), u(e.nev), u("Magyarország"), u(e.irsz), {}, {}};
    Ui().torles();
    EXPECT_EQ(AdoszambolCimkitoltes(a, false), e.eredmeny);
    // The whole message list is compared, so a second warning, or one in a row that expects none,
    // fails as well.
    EXPECT_EQ(Ui().szovegek(), e.uzenet.isEmpty() ? QStringList() : QStringList{e.uzenet});
    // All six fields are checked, also those expected to stay as given, so an unwanted overwrite
    // is caught. In the second row, for example, "Saját név" must survive although the taxpayer is
    // found as "Telephelyes Bt".
    for (const auto& [most, vart] : {std::pair{a.Adoszam, e.utana.Adoszam}, std::pair{a.Nev, e.utana.Nev},
                                      std::pair{a.Orszag, e.utana.Orszag}, std::pair{a.Irsz, e.utana.Irsz},
                                      std::pair{a.Varos, e.utana.Varos}, std::pair{a.Cim, e.utana.Cim}})
      EXPECT_EQ(most, vart);
    TNAVAdoszambolCim cim;
    Ui().torles();
    // The bare query reports by its result alone and shows nothing, even where the filling
    // function warns. It gives Ervenytelen for both 55555555 and 12345678, while the filling
    // function words the two cases differently.
    EXPECT_EQ(NavAdozoLekerdezes(u(e.adoszam), cim), e.lekerdezes);
    EXPECT_TRUE(Ui().szovegek().isEmpty());
  }
  TNAVAdoszambolCim cim;
  // A number with the country prefix must find the same taxpayer as the bare eight digits. This is
  // an ASSERT because the fields below mean something only after Talalt.
  ASSERT_EQ(NavAdozoLekerdezes(QStringLiteral("HU11111111"), cim), TNavAdozoEredmeny::Talalt);
  EXPECT_EQ(cim.Nev, QStringLiteral("MINTA Kft."));
  EXPECT_EQ(cim.Irsz, QStringLiteral("6720"));
  // Joining the two codes checks both at once: "2" and "06" give "206".
  EXPECT_EQ(cim.VatCode + cim.CountyCode, QStringLiteral("206"));

  // No query abroad, for a named partner with an address, or with the
  // company's check off unless forced.
  const size_t keresekEddig = Keresek().size();
  // The second argument forces the query past the company's setting, but not past a foreign
  // country; the same holds for the named partner with a postal code below.
  TAdoszambolCimAdatok kulfoldi{QStringLiteral("11111111"), {}, u("Ausztria"), {}, {}, {}};
  EXPECT_EQ(AdoszambolCimkitoltes(kulfoldi, true), QString());
  TAdoszambolCimAdatok kitoltott{QStringLiteral("11111111"), QStringLiteral("Név"), {}, QStringLiteral("1011"), {}, {}};
  EXPECT_EQ(AdoszambolCimkitoltes(kitoltott, true), QString());
  ASSERT_TRUE(BeallitasIr(QStringLiteral("NAVONLINE-VEVOTAXCHECKINV"), QStringLiteral("0")));
  // The country is empty here, yet the forced call further down does query and fills the name, so
  // an empty country does not count as abroad.
  TAdoszambolCimAdatok kikapcsolt{QStringLiteral("11111111"), {}, {}, {}, {}, {}};
  EXPECT_EQ(AdoszambolCimkitoltes(kikapcsolt, false), QString());
  // This has to stand before the forced call, which sends a request of its own.
  EXPECT_EQ(Keresek().size(), keresekEddig);
  EXPECT_EQ(AdoszambolCimkitoltes(kikapcsolt, true), QStringLiteral("1"));
  EXPECT_EQ(kikapcsolt.Nev, QStringLiteral("MINTA Kft."));

  // The peer records with each request whether it met the schema; the error text is printed so
  // that a failure can be understood without rerunning.
  for (const QJsonObject& k : Keresek())
    EXPECT_TRUE(k[QStringLiteral("sema")].toBool()) << k[QStringLiteral("semaHiba")].toString().toStdString();
  // Neither the successful queries nor the failed ones may leave an entry in the log.
  EXPECT_TRUE(Navlog().empty());
}

// Gives the incoming-invoice tests a known set of VAT rates, one known supplier and one invoice of
// that supplier already recorded, so that matching and leaving out can be told apart from plain
// listing.
class BejovoTeszt : public NavTeszt {
 protected:
  void SetUp() override {
    NavTeszt::SetUp();
    // A skip in the base SetUp returns only from that function. Without this check the code below
    // would go on against an environment that was not set up.
    if (IsSkipped())
      return;
    Bekotes(NavTesztFelhasznalo());
    // Rates already present could match an invoice line before the ones below, so the table is
    // emptied first.
    Sql(MainConnection, QStringLiteral("delete from afakulcs"));
    // The ids are fixed because the tests compare afakod with them directly. Six of the rows have
    // a rate of 0 and are told apart by navcaseid, so a zero percentage alone is not enough to
    // pick the right one.
    Sql(MainConnection,
        QStringLiteral("insert into afakulcs (id, rovidnev, hosszunev, kulcs, navcaseid) values (201, '27', '27%', 27, 0), "
                       "(202, '18', '18%', 18, 0), (203, '5', '5%', 5, 0), (204, 'FAD', 'Fordított', 0, 13), "
                       "(205, 'HC', 'Használt cikk', 0, 15), (206, 'TAM', 'Tárgyi mentes', 0, 2), "
                       "(207, 'ATK', 'Hatályon kívül', 0, 7), (208, 'AAM', 'Alanyi mentes', 0, 1), "
                       "(209, '3B', 'Napilap', 0, 19)"));
    Lekerdezes q(MainConnection);
    // The stored number has a leading blank and the full eleven digits, while the digest carries
    // only 11111111. Finding this partner therefore proves that the match works on the first eight
    // digits and tolerates blanks.
    q.Open(QStringLiteral("insert into ugyfel (szlanev, adoszam) values ('Minta Kft', ' 11111111-2-41') returning id"));
    partner = q.AsInteger(QStringLiteral("id"));
    q.Open(QStringLiteral("select min(id) as id from fizmod"));
    const int fizmod = q.AsInteger(QStringLiteral("id"));
    // B-3 is the invoice that counts as recorded. A digest row with the same number and supplier
    // must not be offered again.
    q.ExecSQL(QStringLiteral("insert into bejovoszamla (szamlaszam, ugyfelid, fizmodkod, kelt, teljesites, esedekesseg, "
                             "tizedesbeallitasok, devizanem) values ('B-3', ?, ?, '2026-02-01', '2026-02-01', "
                             "'2026-02-01', '', 'HUF')"),
              {partner, fizmod});
  }

  // One row of the digest. The exchange rate is not given but follows from the two amounts: 200 in
  // the invoice's currency against 80000 in forint makes 400.
  static QJsonObject kivonat(const char* szam, const char* adoszam, const char* deviza, const char* netto,
                             const char* nettoHuf) {
    return QJsonObject{{QStringLiteral("invoiceNumber"), QLatin1String(szam)}, {QStringLiteral("invoiceOperation"), QStringLiteral("CREATE")},
                       {QStringLiteral("supplierTaxNumber"), QLatin1String(adoszam)},
                       {QStringLiteral("supplierName"), QStringLiteral("Szállító")},
                       {QStringLiteral("invoiceIssueDate"), QStringLiteral("2026-02-01")},
                       {QStringLiteral("currency"), QLatin1String(deviza)}, {QStringLiteral("invoiceNetAmount"), QLatin1String(netto)},
                       {QStringLiteral("invoiceNetAmountHUF"), QLatin1String(nettoHuf)}};
  }

  struct TetelSor {
    QString termeknev, altertermeknev, mee;
    double mennyiseg, netto, afa, brutto;
    int afakod, termekid;
  };
  // Reads the items of all headers, not of one. The sizes expected after each download thus also
  // prove that a new invoice's items replace the previous ones instead of being added to them.
  std::vector<TetelSor> Tetelek() {
    std::vector<TetelSor> sorok;
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select * from tempnavbejszamlatetelimport order by fejid, id"));
    for (; !q.Eof(); q.Next())
      sorok.push_back({q.AsString(QStringLiteral("termeknev")), q.AsString(QStringLiteral("altertermeknev")),
                       q.AsString(QStringLiteral("mee")), q.AsFloat(QStringLiteral("mennyiseg")),
                       q.AsFloat(QStringLiteral("netto")), q.AsFloat(QStringLiteral("afa")),
                       q.AsFloat(QStringLiteral("brutto")), q.AsInteger(QStringLiteral("afakod")),
                       q.AsInteger(QStringLiteral("termekid"))});
    return sorok;
  }

  // Set in SetUp from the inserted row, since the database assigns the id; the tests use it to
  // recognise the known supplier.
  int partner = 0;
};

TEST_F(BejovoTeszt, DigestPagesAreListedMatchedAndRecordedOnesLeftOut) {
  // The position in this list matters: it becomes the id of the header row. B-3 is third, so id 3
  // will be missing from the result instead of being given to the next invoice.
  peer.Kivonat({kivonat("2021/000123A", "11111111", "HUF", "1000", "1000"), kivonat("E-1", "22222222", "EUR", "200", "80000"),
                kivonat("B-3", "11111111", "HUF", "10", "10"), kivonat("F-1", "22222222", "Ft", "5", "5"),
                kivonat("S-1", "22222222", "HUF", "0", "0")});
  Ui().torles();
  ASSERT_TRUE(BejovoSzamlaImport(QDate(2026, 2, 1), QDate(2026, 2, 28), QDate(), QDate()));
  EXPECT_TRUE(Ui().szovegek().isEmpty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  int digestek = 0;
  for (const QJsonObject& k : Keresek()) {
    digestek += k[QStringLiteral("muvelet")].toString() == QLatin1String("queryInvoiceDigest");
    EXPECT_TRUE(k[QStringLiteral("sema")].toBool()) << k[QStringLiteral("semaHiba")].toString().toStdString();
  }
  // Five rows take three digest requests here, so a listing that stopped after the first page
  // would fail.
  EXPECT_EQ(digestek, 3);
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id, szamlaszam, ugyfelid, arfolyam from tempnavbejszamlafejimport order by id"));
  QStringList sorok;
  for (; !q.Eof(); q.Next())
    sorok << QStringLiteral("%1 %2 %3 %4")
                 .arg(q.AsInteger(QStringLiteral("id")))
                 .arg(q.AsString(QStringLiteral("szamlaszam")))
                 .arg(q.AsInteger(QStringLiteral("ugyfelid")) == partner ? QStringLiteral("partner") : QStringLiteral("-"))
                 .arg(q.AsFloat(QStringLiteral("arfolyam")));
  // The rates come from the amounts: 80000 / 200 is 400 for E-1 and 5 / 5 is 1 for F-1, whose
  // currency is written "Ft". S-1 has 0 for both and still gets 1, so the division must not be
  // done blindly. The supplier 22222222 is unknown and shows as "-".
  EXPECT_EQ(sorok, (QStringList{QStringLiteral("1 2021/000123A partner 1"), QStringLiteral("2 E-1 - 400"),
                                QStringLiteral("4 F-1 - 1"), QStringLiteral("5 S-1 - 1")}));

  // Everything recorded: nothing to list.
  peer.Kivonat({kivonat("B-3", "11111111", "HUF", "10", "10")});
  Ui().torles();
  // An empty list returns false just like a failure; only the message tells the user which of the
  // two it was.
  EXPECT_FALSE(BejovoSzamlaImport(QDate(2026, 2, 1), QDate(2026, 2, 28), QDate(2026, 1, 1), QDate()));
  EXPECT_EQ(Ui().szovegek(),
            QStringList{u("A megadott időszakban nincs olyan letölthető bejövő számla, ami ne lenne rögzítve!")});
  // From here the peer answers the digest query with HTTP status 503.
  peer.Mod({{QStringLiteral("queryInvoiceDigest"), QJsonObject{{QStringLiteral("http"), 503}}}});
  Ui().torles();
  EXPECT_FALSE(BejovoSzamlaImport(QDate(2026, 2, 1), QDate(2026, 2, 28), QDate(2026, 1, 1), QDate()));
  // Only the beginning of the last message is compared, because the text after it carries the
  // details of the failure.
  EXPECT_TRUE(Ui().szovegek().back().startsWith(u("A bejövő számlák letöltése nem sikerült!\r\nKözponti NAV adatbázis")));
}

TEST_F(BejovoTeszt, InvoiceDataBecomeItemRows) {
  // The first product's name holds an apostrophe (doubled for SQL) and double quotes, so looking
  // it up by the invoice's text fails if that text is pasted into a statement or a filter
  // unescaped.
  Sql(MainConnection, QStringLiteral("insert into termek (megnevezes, mee, nettoar, nettoar2, nettoar3, nettoar4, bruttoar, "
                                     "bruttoar2, bruttoar3, bruttoar4) values ('O''Reilly \"könyv\"', 'db', 0,0,0,0,0,0,0,0), "
                                     "('Saját csavar', 'db', 0,0,0,0,0,0,0,0)"));
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id from termek where megnevezes='Saját csavar'"));
  const int csavar = q.AsInteger(QStringLiteral("id"));
  // The supplier's earlier text for the screw, recorded on an earlier invoice.
  q.Open(QStringLiteral("select id from bejovoszamla"));
  // This row links the supplier's wording "Csavar M6" to the company's own product. It hangs on
  // B-3, which belongs to the partner with 11111111, and that is why E-1 comes from the same
  // supplier in this test.
  Sql(MainConnection, QStringLiteral("insert into bejovoszamlatetel (fejid, termekid, termeknev, altertermeknev, mee, mennyiseg, "
                                     "afakod) values (%1, %2, 'Saját csavar', 'Csavar M6', 'db', 1, 201)")
                          .arg(q.AsInteger(QStringLiteral("id")))
                          .arg(csavar));
  // The order fixes the ids used for the downloads below: 1 is the official sample, 2 is E-1, 3 is
  // S-1 and 4 is F-1.
  peer.Kivonat({kivonat("2021/000123A", "11111111", "HUF", "1000", "1000"), kivonat("E-1", "11111111", "EUR", "200", "80000"),
                kivonat("S-1", "22222222", "HUF", "0", "0"), kivonat("F-1", "22222222", "HUF", "1", "1")});
  // Four lines, of which three are to be stored. "Napilap" has a quantity of 0.004, which rounds
  // to 0, and no amount, so it is dropped. The last line has a blank description, an empty unit
  // and no quantity, but an amount of 3, so it must be kept.
  const QString normal = QStringLiteral(
      "<InvoiceData xmlns=\"http://schemas.nav.gov.hu/OSA/3.0/data\"><invoiceNumber>E-1</invoiceNumber><invoiceMain><invoice>"
      "<invoiceHead><invoiceDetail><invoiceCategory>NORMAL</invoiceCategory><exchangeRate>390</exchangeRate></invoiceDetail>"
      "</invoiceHead><invoiceLines>"
      "<line><lineDescription>O'Reilly \"könyv\"</lineDescription><quantity>2</quantity><unitOfMeasure>PIECE</unitOfMeasure>"
      "<lineAmountsNormal><lineNetAmountData><lineNetAmount>1000</lineNetAmount><lineNetAmountHUF>400000</lineNetAmountHUF>"
      "</lineNetAmountData><lineVatRate><vatPercentage>0.27</vatPercentage></lineVatRate></lineAmountsNormal></line>"
      "<line><lineDescription>Csavar M6</lineDescription><quantity>10</quantity><unitOfMeasure>OWN</unitOfMeasure>"
      "<unitOfMeasureOwn>doboz/10 db</unitOfMeasureOwn><lineAmountsNormal><lineNetAmountData><lineNetAmount>50"
      "</lineNetAmount></lineNetAmountData><lineVatRate><vatExemption><case>UNKNOWN</case><reason>x</reason></vatExemption>"
      "</lineVatRate></lineAmountsNormal></line>"
      "<line><lineDescription>Napilap</lineDescription><quantity>0.004</quantity><lineAmountsNormal><lineNetAmountData>"
      "<lineNetAmount>0</lineNetAmount></lineNetAmountData><lineVatRate><vatPercentage>0</vatPercentage></lineVatRate>"
      "</lineAmountsNormal></line>"
      "<line><lineDescription> </lineDescription><unitOfMeasure>OWN</unitOfMeasure><unitOfMeasureOwn></unitOfMeasureOwn>"
      "<lineAmountsNormal><lineNetAmountData><lineNetAmount>3</lineNetAmount></lineNetAmountData><lineVatRate>"
      "<vatPercentage>0</vatPercentage></lineVatRate></lineAmountsNormal></line>"
      "</invoiceLines></invoice></invoiceMain></InvoiceData>");
  const QString egyszerusitett = QStringLiteral(
      "<InvoiceData xmlns=\"http://schemas.nav.gov.hu/OSA/2.0/data\"><invoiceExchange><invoiceHead><invoiceData>"
      "<invoiceCategory>SIMPLIFIED</invoiceCategory></invoiceData></invoiceHead><invoiceLines>"
      "<line><lineDescription>Kenyér</lineDescription><quantity>1</quantity><unitOfMeasure>KILOGRAM</unitOfMeasure>"
      "<lineAmountsSimplified><lineVatContent>0.2126</lineVatContent><lineGrossAmountSimplified>1270"
      "</lineGrossAmountSimplified><lineGrossAmountSimplifiedHUF>1270</lineGrossAmountSimplifiedHUF></lineAmountsSimplified>"
      "</line><line><lineDescription>Tej</lineDescription><quantity>3</quantity><lineAmountsSimplified><lineVatContent>0"
      "</lineVatContent><lineGrossAmountSimplifiedHUF>300</lineGrossAmountSimplifiedHUF></lineAmountsSimplified></line>"
      "</invoiceLines></invoiceExchange></InvoiceData>");
  // Each invoice number gets its own answer: a sample file flagged as compressed, two documents
  // given inline, one of them with version 2.0, and a document cut off within a line.
  peer.Bejovok({{QStringLiteral("2021/000123A"),
                 QJsonObject{{QStringLiteral("fajl"), QStringLiteral(LOMVARA_NAV_MINTAK "/data/Belfoldi_ertekesites_tobb_AFA_tipus.xml")},
                             {QStringLiteral("tomoritett"), true}}},
                {QStringLiteral("E-1"), QJsonObject{{QStringLiteral("xml"), normal}}},
                {QStringLiteral("S-1"), QJsonObject{{QStringLiteral("xml"), egyszerusitett}, {QStringLiteral("verzio"), QStringLiteral("2.0")}}},
                {QStringLiteral("F-1"), QJsonObject{{QStringLiteral("xml"), QStringLiteral("<InvoiceData><invoiceLines><line>")}}}});
  Ui().torles();
  // The download functions work from the header rows by id, so the digest has to be imported
  // first.
  ASSERT_TRUE(BejovoSzamlaImport(QDate(2026, 2, 1), QDate(2026, 2, 28), QDate(), QDate()));

  // An official sample, compressed by its issuer.
  ASSERT_TRUE(BejovoSzamlaLetoltes(1));
  std::vector<TetelSor> t = Tetelek();
  ASSERT_EQ(t.size(), 9u);
  EXPECT_EQ(t[0].mee, QStringLiteral("tonna"));
  EXPECT_EQ(t[0].afakod, 204);
  std::vector<int> afakodok;
  for (const TetelSor& s : t)
    afakodok.push_back(s.afakod);
  // The codes are compared by position, so this also checks that the items keep their order. The
  // sample covers taxed lines at 27, 18 and 5 percent as well as lines that only navcaseid can
  // tell apart.
  EXPECT_EQ(afakodok, (std::vector<int>{204, 204, 202, 202, 203, 205, 206, 201, 207}));
  EXPECT_EQ(t[4].mee, u("Kötet"));
  EXPECT_DOUBLE_EQ(t[2].afa, 28800);
  EXPECT_DOUBLE_EQ(t[8].mennyiseg, 1);

  // A 3.0 document in EUR; the product found by its name with quotes.
  ASSERT_TRUE(BejovoSzamlaLetoltes(2));
  t = Tetelek();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_NE(t[0].termekid, 0);
  EXPECT_EQ(t[0].mee, QStringLiteral("db"));
  // The amounts stay in the invoice's currency: 1000 and not the 400000 given in forint. The line
  // carries no VAT amount, so 270 is worked out from the rate of 0.27.
  EXPECT_DOUBLE_EQ(t[0].netto, 1000);
  EXPECT_DOUBLE_EQ(t[0].afa, 270);
  EXPECT_DOUBLE_EQ(t[0].brutto, 1270);
  EXPECT_EQ(t[0].afakod, 201);
  EXPECT_EQ(t[1].termekid, csavar);
  // The product's own name is stored as termeknev, while the supplier's wording is kept in
  // altertermeknev, where a later invoice can find it again.
  EXPECT_EQ(t[1].termeknev, u("Saját csavar"));
  EXPECT_EQ(t[1].altertermeknev, QStringLiteral("Csavar M6"));
  // Of the supplier's own unit "doboz/10 db" only the part before the slash is kept.
  EXPECT_EQ(t[1].mee, QStringLiteral("doboz"));
  // The exemption case UNKNOWN has no rate of its own among those set up and ends at 208.
  EXPECT_EQ(t[1].afakod, 208);
  // The line without a description gets a general name and "-" as its unit; it shows up at index 2
  // because "Napilap" before it was dropped.
  EXPECT_EQ(t[2].termeknev, u("Általános termék/szolgáltatás"));
  EXPECT_EQ(t[2].mee, QStringLiteral("-"));
  EXPECT_EQ(t[2].afakod, 209);
  // Reading an invoice must not create products: the two inserted above are still the only ones.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from termek")), 2);

  // A simplified 2.0 document: amounts from the VAT content, header totals
  // from the lines.
  ASSERT_TRUE(BejovoSzamlaLetoltes(3));
  t = Tetelek();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_DOUBLE_EQ(t[0].netto, 1000);
  EXPECT_DOUBLE_EQ(t[0].afa, 270);
  EXPECT_EQ(t[0].afakod, 201);
  EXPECT_EQ(t[0].mee, QStringLiteral("kg"));
  EXPECT_DOUBLE_EQ(t[1].brutto, 300);
  EXPECT_EQ(t[1].afakod, 209);
  // The digest gave 0 for this invoice, so the 1300 can only come from its lines, 1000 + 300.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select netto::integer from tempnavbejszamlafejimport where id=3")), 1300);
  EXPECT_TRUE(Ui().szovegek().isEmpty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();

  // A broken document fails that invoice and leaves the items as they were.
  EXPECT_FALSE(BejovoSzamlaLetoltes(4));
  EXPECT_EQ(Ui().szovegek(), QStringList{u("A bejövő számla feldolgozása nem sikerült, így kihagyásra került:\r"
                                           "Partner neve: Szállító\rBizonylatszám: F-1")});
  // The two rows left are those of S-1, the last invoice read successfully. A failed one must not
  // empty the table first.
  EXPECT_EQ(Tetelek().size(), 2u);
}

TEST_F(BejovoTeszt, CompressedDataAreInflatedWithinALimit) {
  peer.Kivonat({kivonat("G-1", "22222222", "HUF", "1", "1")});
  ASSERT_TRUE(BejovoSzamlaImport(QDate(2026, 2, 1), QDate(2026, 2, 28), QDate(), QDate()));
  // Compresses with the external gzip program. The write channel has to be closed, since gzip
  // reads until the end of its input and would otherwise keep waiting until the timeout.
  const auto gzip = [](const QByteArray& adat) {
    QProcess p;
    p.start(QStringLiteral("gzip"), {QStringLiteral("-c")});
    p.write(adat);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
  };
  // The root element is left open on purpose, so that each case below can put its own content
  // before the closing tag.
  const QByteArray sor = "<InvoiceData><invoiceLines><line><lineDescription>X</lineDescription>"
                         "<lineAmountsNormal><lineNetAmountData><lineNetAmount>5</lineNetAmount></lineNetAmountData>"
                         "</lineAmountsNormal></line></invoiceLines>";
  const QString hiba = u("A számla adatszolgáltást annak kiállítója betömörítette, de a kitömörítés nem sikerült!");
  const QString kihagyva = u("A bejövő számla feldolgozása nem sikerült, így kihagyásra került:\rPartner neve: Szállító\r"
                             "Bizonylatszám: G-1");
  Ui().torles();
  // The last argument says that the data are compressed. This valid document runs first and leaves
  // one item, by which the refused ones can be seen to change nothing.
  ASSERT_TRUE(BejovoszamlaFeldolgozas(1, gzip(sor + "</InvoiceData>"), QStringLiteral("3.0"), true));
  EXPECT_EQ(Tetelek().size(), 1u);
  // One input is not gzip at all. The other is well-formed XML with 51 MiB of blanks before its
  // closing tag, which compress to very little; only its inflated size can be the reason for
  // refusing it.
  const struct {
    QByteArray adat;
  } rosszak[] = {{QByteArray("nem gzip")}, {gzip(sor + QByteArray(51 * 1024 * 1024, ' ') + "</InvoiceData>")}};
  for (const auto& r : rosszak) {
    Ui().torles();
    EXPECT_FALSE(BejovoszamlaFeldolgozas(1, r.adat, QStringLiteral("3.0"), true));
    // Two messages in this order: first the reason, then the notice that names the skipped
    // invoice.
    EXPECT_EQ(Ui().szovegek(), (QStringList{hiba, kihagyva}));
    EXPECT_EQ(Tetelek().size(), 1u);
  }
}

namespace {

// EXPECT is used because the ASSERT macros return without a value and do not compile in a function
// that returns one. If the file cannot be opened, the test is marked as failed and an empty array
// goes back.
QByteArray korpuszFajl(const char* nev) {
  QFile f(QStringLiteral(LOMVARA_FUZZ_KORPUSZ "/navxml/") + QLatin1String(nev));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nev;
  return f.readAll();
}

}  // namespace

// A digest page whose amounts are no amounts is not kept.
TEST_F(BejovoTeszt, DigestRowsWithoutValidAmountsAreNotKept) {
  for (const char* fajl : {"kivonat_inf.xml", "kivonat_nagy.xml", "kivonat_nan.xml"}) {
    SCOPED_TRACE(fajl);
    peer.Mod({{QStringLiteral("queryInvoiceDigest"),
               QJsonObject{{QStringLiteral("fajl"), QStringLiteral(LOMVARA_FUZZ_KORPUSZ "/navxml/") + QLatin1String(fajl)}}}});
    Ui().torles();
    EXPECT_FALSE(BejovoSzamlaImport(QDate(2026, 2, 1), QDate(2026, 2, 28), QDate(), QDate()));
    // The message speaks of saving, not of downloading as in the case of status 503: the answer
    // did arrive, but its rows could not be stored.
    EXPECT_EQ(Ui().szovegek(), QStringList{u("A bejövő számlák lementése nem sikerült!")});
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from tempnavbejszamlafejimport")), 0);
  }
}

// Every batch of a batch modification gives its lines; hostile invoice data
// (tests/fuzz/korpusz/navxml) is refused whole and leaves the items as they
// were.
TEST_F(BejovoTeszt, BatchesAreReadWholeAndHostileDataRefused) {
  // No rate in the digest: the invoice data's own is read.
  peer.Kivonat({kivonat("H-1", "22222222", "EUR", "0", "0")});
  ASSERT_TRUE(BejovoSzamlaImport(QDate(2026, 2, 1), QDate(2026, 2, 28), QDate(), QDate()));
  // The last argument is false because the corpus files are plain XML. The six items stored here
  // are what the refused documents below must leave untouched.
  ASSERT_TRUE(BejovoszamlaFeldolgozas(1, korpuszFajl("szamla_koteg.xml"), QStringLiteral("3.0"), false));
  QStringList nevek;
  for (const TetelSor& t : Tetelek())
    nevek << t.termeknev;
  EXPECT_EQ(nevek, (QStringList{u("Köteg 1/1"), u("Köteg 1/2"), u("Köteg 2/1"), u("Köteg 2/2"), u("Köteg 3/1"),
                                u("Köteg 3/2")}));

  // 300000 elements nested in one description, about 2 MB of well-formed XML, so its depth is what
  // has to be refused. Code that descends by recursion would use stack for every level.
  const QByteArray mely = "<InvoiceData><invoiceLines><line><lineDescription>" + QByteArray("<a>").repeated(300000) +
                          QByteArray("</a>").repeated(300000) + "</lineDescription></line></invoiceLines></InvoiceData>";
  const QString kihagyva = u("A bejövő számla feldolgozása nem sikerült, így kihagyásra került:\rPartner neve: Szállító\r"
                             "Bizonylatszám: H-1");
  // The empty name at the end selects the deeply nested document built above instead of a corpus
  // file.
  for (const char* fajl : {"szamla_entitas.xml", "szamla_melyseg.xml", "szamla_mennyiseg.xml", "szamla_afakulcs.xml",
                           "szamla_osszeg.xml", "szamla_egysegar.xml", "szamla_arfolyam.xml", "szamla_afatartalom.xml",
                           "szamla_hosszu_nev.xml", ""}) {
    SCOPED_TRACE(fajl);
    Ui().torles();
    EXPECT_FALSE(BejovoszamlaFeldolgozas(1, *fajl ? korpuszFajl(fajl) : mely, QStringLiteral("3.0"), false));
    EXPECT_EQ(Ui().szovegek(), QStringList{kihagyva});
    EXPECT_EQ(Tetelek().size(), 6u);
  }
}

namespace {

// An incoming invoice's data: a line of a net amount, a VAT rate or an
// exemption and a quantity (empty: none).
TRekordElem bejovoSor(const char* szam, const char* nev, const char* mennyiseg, const char* netto, const char* afa,
                      const char* kulcs, const char* mentesseg = "") {
  TRekordElem afaKulcs{QStringLiteral("lineVatRate"), {}, {}};
  // A given exemption takes precedence and the rate is then not written, so a line never carries
  // both.
  if (*mentesseg)
    afaKulcs.gyerekek.push_back({QStringLiteral("vatExemption"), {},
                                 {{QStringLiteral("case"), QLatin1String(mentesseg), {}},
                                  {QStringLiteral("reason"), QStringLiteral("mentes"), {}}}});
  else
    afaKulcs.gyerekek.push_back({QStringLiteral("vatPercentage"), QLatin1String(kulcs), {}});
  // The forint amount is a constant 1 that fits none of the lines, so taking it for the net amount
  // would show at once.
  TRekordElem osszegek{QStringLiteral("lineAmountsNormal"),
                       {},
                       {{QStringLiteral("lineNetAmountData"),
                         {},
                         {{QStringLiteral("lineNetAmount"), QLatin1String(netto), {}},
                          {QStringLiteral("lineNetAmountHUF"), QStringLiteral("1"), {}}}},
                        afaKulcs}};
  // Leaving the VAT amount out makes the reader compute it from the rate: 8 at 18% gives 1.44.
  if (*afa)
    osszegek.gyerekek.push_back(
        {QStringLiteral("lineVatData"), {}, {{QStringLiteral("lineVatAmount"), QLatin1String(afa), {}}}});
  TRekordElem sor{QStringLiteral("line"),
                  {},
                  {{QStringLiteral("lineNumber"), QLatin1String(szam), {}},
                   {QStringLiteral("lineExpressionIndicator"), QStringLiteral("true"), {}},
                   {QStringLiteral("lineDescription"), QString::fromUtf8(nev), {}},
                   {QStringLiteral("unitOfMeasure"), QStringLiteral("OWN"), {}},
                   {QStringLiteral("unitOfMeasureOwn"), QStringLiteral("doboz/10 db"), {}},
                   {QStringLiteral("unitPrice"), QStringLiteral("5"), {}},
                   osszegek}};
  // Without this element the quantity has to be taken as 1, as the "Szerviz" line of the next test
  // expects.
  if (*mennyiseg)
    sor.gyerekek.push_back({QStringLiteral("quantity"), QLatin1String(mennyiseg), {}});
  return sor;
}

// A non-zero second argument makes RekordXml write the children in another order; 0 gives the
// plain form used as the reference. The rate of 390.5 stands in the head, next to the lines, so it
// too can come before or after them.
QByteArray bejovoSzamlaAdat(const std::vector<TRekordElem>& sorok, unsigned kevert = 0) {
  TRekordElem sorElemek{QStringLiteral("invoiceLines"), {}, {{QStringLiteral("mergedItemIndicator"), QStringLiteral("false"), {}}}};
  sorElemek.gyerekek.insert(sorElemek.gyerekek.end(), sorok.begin(), sorok.end());
  const TRekordElem adat{
      QStringLiteral("InvoiceData"),
      {},
      {{QStringLiteral("invoiceNumber"), QStringLiteral("H-1"), {}},
       {QStringLiteral("invoiceIssueDate"), QStringLiteral("2026-02-01"), {}},
       {QStringLiteral("invoiceMain"),
        {},
        {{QStringLiteral("invoice"),
          {},
          {{QStringLiteral("invoiceHead"),
            {},
            {{QStringLiteral("invoiceDetail"),
              {},
              {{QStringLiteral("invoiceCategory"), QStringLiteral("NORMAL"), {}},
               {QStringLiteral("currencyCode"), QStringLiteral("EUR"), {}},
               {QStringLiteral("exchangeRate"), QStringLiteral("390.5"), {}},
               {QStringLiteral("invoiceDeliveryDate"), QStringLiteral("2026-02-01"), {}}}}}},
           sorElemek}}}}}};
  return RekordXml(adat, kevert).toUtf8();
}

}  // namespace

// The invoice data are read whole: whatever the order of an invoice's, a
// line's and its amounts' children, the same items and rate are stored.
TEST_F(BejovoTeszt, InvoiceDataAreReadWholeWhateverTheOrderOfTheirChildren) {
  peer.Kivonat({kivonat("H-1", "22222222", "EUR", "0", "0")});
  ASSERT_TRUE(BejovoSzamlaImport(QDate(2026, 2, 1), QDate(2026, 2, 28), QDate(), QDate()));
  const std::vector<TRekordElem> sorok{bejovoSor("1", "Csavar M6", "10", "50", "13.5", "0.27"),
                                       bejovoSor("2", "Szerviz", "", "20", "", "", "TAM"),
                                       bejovoSor("3", "Anyag", "2.5", "8", "", "0.18")};
  // Turns the stored state into a list of strings, so that one comparison covers all items and the
  // rate. The rate is multiplied by ten to be read as an integer without losing its decimal: 390.5
  // becomes 3905.
  const auto tarolt = [this] {
    QStringList t;
    for (const TetelSor& s : Tetelek())
      t << QStringLiteral("%1/%2/%3/%4/%5/%6").arg(s.termeknev, s.mee).arg(s.mennyiseg).arg(s.netto).arg(s.afa).arg(s.afakod);
    return t << QString::number(SqlSzam(MainConnection, QStringLiteral("select (arfolyam*10)::integer from "
                                                                        "tempnavbejszamlafejimport where id=1")));
  };
  Ui().torles();
  ASSERT_TRUE(BejovoszamlaFeldolgozas(1, bejovoSzamlaAdat(sorok), QStringLiteral("3.0"), false));
  const QStringList szokasos = tarolt();
  // The first line keeps its given VAT of 13.5. The second has no quantity and is exempt, so it is
  // stored with 1, 0 and the code 206. The third has its VAT computed as 1.44.
  EXPECT_EQ(szokasos, (QStringList{QStringLiteral("Csavar M6/doboz/10/50/13.5/201"), QStringLiteral("Szerviz/doboz/1/20/0/206"),
                                   QStringLiteral("Anyag/doboz/2.5/8/1.44/202"), QStringLiteral("3905")}));
  for (unsigned kevert = 1; kevert <= 8; ++kevert) {
    SCOPED_TRACE(kevert);
    // Puts the header back to having no rate. Otherwise the 390.5 of the previous round would
    // still be there and hide an order in which the rate is not read.
    Sql(MainConnection, QStringLiteral("update tempnavbejszamlafejimport set arfolyam=0 where id=1"));
    ASSERT_TRUE(BejovoszamlaFeldolgozas(1, bejovoSzamlaAdat(sorok, kevert), QStringLiteral("3.0"), false));
    EXPECT_EQ(tarolt(), szokasos);
  }
  EXPECT_TRUE(Ui().szovegek().isEmpty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
}

// A line whose quantity the company's quantity decimals make 0 is left out
// only when it carries no amount: one with an amount refuses the whole
// invoice, naming the line, and the item table stays as it was.
TEST_F(BejovoTeszt, ALineWithAnAmountIsNeverDropped) {
  peer.Kivonat({kivonat("H-1", "22222222", "EUR", "0", "0")});
  ASSERT_TRUE(BejovoSzamlaImport(QDate(2026, 2, 1), QDate(2026, 2, 28), QDate(), QDate()));
  const TRekordElem csavar = bejovoSor("1", "Csavar M6", "10", "50", "13.5", "0.27");
  // The good line is stored alone first, leaving exactly one item to compare with after each
  // refusal.
  ASSERT_TRUE(BejovoszamlaFeldolgozas(1, bejovoSzamlaAdat({csavar}), QStringLiteral("3.0"), false));
  const QString kihagyva = u("A bejövő számla feldolgozása nem sikerült, így kihagyásra került:\rPartner neve: Szállító\r"
                             "Bizonylatszám: H-1");
  // One quantity becomes 0 only by rounding, the other is 0 from the start; with a net amount of
  // 4000 both must be refused.
  for (const char* mennyiseg : {"0.004", "0"}) {
    SCOPED_TRACE(mennyiseg);
    Ui().torles();
    EXPECT_FALSE(BejovoszamlaFeldolgozas(
        1, bejovoSzamlaAdat({csavar, bejovoSor("2", "Sáfrány", mennyiseg, "4000", "1080", "0.27")}),
        QStringLiteral("3.0"), false));
    const double m = QByteArray(mennyiseg).toDouble();
    // The quantity is shown as it was sent, not as rounded: three decimals for 0.004, none for 0.
    // The line's own message comes first, then the general notice about the invoice.
    EXPECT_EQ(Ui().szovegek(),
              (QStringList{u("A bejövő számla 2. tétele (Sáfrány) nem emelhető be: mennyisége (") +
                               SzamFormazas(m, m == 0 ? 0 : 3) +
                               u(") a mennyiségek tizedesjegyeire kerekítve 0, de összege van (nettó ") +
                               SzamFormazas(4000, 2) + QStringLiteral(")!"),
                           kihagyva}));
    // Although the first line of the refused document is sound, it must not be stored without the
    // second, nor may the earlier item disappear.
    ASSERT_EQ(Tetelek().size(), 1u);
  }
  // Without an amount the line is left out and the invoice read.
  Ui().torles();
  // The same quantity of 0.004 as above, but with net and VAT amounts of 0: now the line is
  // dropped silently, and the one item stored is the screw.
  ASSERT_TRUE(BejovoszamlaFeldolgozas(1, bejovoSzamlaAdat({csavar, bejovoSor("2", "Sáfrány", "0.004", "0", "0", "0.27")}),
                                      QStringLiteral("3.0"), false));
  EXPECT_TRUE(Ui().szovegek().isEmpty());
  EXPECT_EQ(Tetelek().size(), 1u);
}
