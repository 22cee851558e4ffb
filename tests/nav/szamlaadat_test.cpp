// The invoice data document: every kind of invoice validates against the
// interface's schema and is accepted by the stand-in; references, VAT
// groups, parties and the failures.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "common/beallitasok.h"
#include "common/nyomtatas.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "session/foablakablakok.h"
#include "taxauthority/navcomm.h"
#include "taxauthority/szamlaadat.h"
#include "tests/nav/szamlaadatminta.h"

namespace {

// Sets only the number and the lines; whatever a case does not override keeps the default of
// MintaSzamla. A line without quantity and price counts as one piece at 1000 net, which is where
// sums such as -1000.00 for B/2 come from.
MintaSzamla minta(const QString& szam, std::vector<MintaTetel> tetelek) {
  MintaSzamla m;
  m.szam = szam;
  m.tetelek = std::move(tetelek);
  return m;
}

// An invoice that refers to alap by its number. The mark S is a storno and H a modification, but
// the mark alone does not decide the operation: A/3 has S and is still expected as MODIFY, because
// its base is itself a modification.
MintaSzamla hivatkozo(const QString& szam, const QString& jelzo, const QString& alap, const QString& kelt,
                      std::vector<MintaTetel> tetelek) {
  MintaSzamla m = minta(szam, std::move(tetelek));
  m.hivatkozasJelzo = jelzo;
  m.hivatkozasiSzam = alap;
  m.kelt = kelt;
  return m;
}

// One row of the table: nev labels failures through SCOPED_TRACE, muvelet is the operation the
// generator has to return, and ellenorzes checks the values in the finished document, which the
// schema cannot do.
struct Eset {
  const char* nev;
  MintaSzamla szamla;
  QString muvelet;
  std::function<void(const QByteArray&)> ellenorzes;
};

// For checks on the raw text, where layout counts; CRLF becomes LF so that an expected line break
// can be written as \n.
QString szoveg(const QByteArray& xml) { return QString::fromUtf8(xml).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

}  // namespace

// The cases share one database and run in table order: A/2 has to exist before A/3, whose expected
// line numbers and modification index count A/2 in.
TEST_F(SzamlaAdatTeszt, EveryKindValidatesAgainstTheSchemaAndIsAccepted) {
  // Bases of the references: one reported with three lines, one never reported.
  MintaSzamla alap = minta(QStringLiteral("A/1"), {{QStringLiteral("Alma")}, {QStringLiteral("Körte")}, {QStringLiteral("Szilva")}});
  // Status 100 marks A/1 as reported, while B/1 keeps the default; hence modifyWithoutMaster is
  // false for A/2 and true for B/2.
  alap.navstatus = 100;
  MintaFelvetel(alap);
  MintaFelvetel(minta(QStringLiteral("B/1"), {{QStringLiteral("Alma")}}));
  Sql(MainConnection, QStringLiteral("update szamla set kelt='2026-03-01' where szamlaszam in ('A/1','B/1')"));

  MintaSzamla egyszerusitett = minta(QStringLiteral("E/1"), {{QStringLiteral("Kávé"), QStringLiteral("27%"), 2, 500}});
  egyszerusitett.tipusinfo = QStringLiteral("E");
  egyszerusitett.fizmod = QStringLiteral("készpénz");
  MintaSzamla deviza = minta(QStringLiteral("D/1"), {{QStringLiteral("Export gép"), QStringLiteral("EUA"), 3, 12.34,
                                                      QStringLiteral("db"), 3}});
  deviza.deviza = QStringLiteral("EUR");
  deviza.arfolyam = 390.5;
  deviza.ugyfelnev = QStringLiteral("Kunde GmbH");
  // The customer's country and tax number are given only in this free text: (DE) has to become the
  // country code and the last line the community VAT number.
  deviza.ugyfeladatok = QStringLiteral("10115 Berlin, Németország (DE)\r\nHauptstraße 1.\r\nEU tax number: DE123456789");
  MintaSzamla harmadik = minta(QStringLiteral("O/1"), {{QStringLiteral("Szolgáltatás"), QStringLiteral("HO"), 1, 1000,
                                                       QStringLiteral("db"), 12}});
  harmadik.deviza = QStringLiteral("Ft");
  harmadik.kiallitonev = QStringLiteral("Lomvara Bt (kisadózó)");
  harmadik.ugyfeladatok = QStringLiteral("8000 Zürich, Svájc (CH)\r\nBahnhofstrasse 1.\r\nTax number: CHE-123.456.789");
  MintaSzamla ervenytelen = minta(QStringLiteral("T/1"), {{QStringLiteral("Hibás")}});
  ervenytelen.navstatus = 90;

  const std::vector<Eset> esetek = {
      {"normal, 5 % before 27 %, advance, product codes",
       minta(QStringLiteral("N/1"),
             {{QStringLiteral("Kenyér"), QStringLiteral("5%"), 2.5, 400, QStringLiteral("kg"), 0, QString(),
               QStringLiteral("K1"), QStringLiteral("C-1"), QStringLiteral("1905")},
              {QStringLiteral("Kiadott előleg"), QStringLiteral("27%"), 1, 10000, QStringLiteral("óra")},
              {QStringLiteral("Tej"), QStringLiteral("5%"), 3, 300, QStringLiteral("m2")}}),
       QStringLiteral("CREATE"),
       [](const QByteArray& x) {
         EXPECT_EQ(Ertekek(x, QStringLiteral("vatPercentage")),
                   (QStringList{"0.0500", "0.2700", "0.0500", "0.0500", "0.2700"}));
         EXPECT_EQ(Ertekek(x, QStringLiteral("summaryByVatRate")).size(), 2);
         // The 5 % lines are added up although another rate stands between them: 2.5 × 400 + 3 ×
         // 300 = 1900.
         EXPECT_EQ(Ertekek(x, QStringLiteral("vatRateNetAmount")), (QStringList{"1900.00", "10000.00"}));
         EXPECT_EQ(Ertekek(x, QStringLiteral("advanceIndicator")), QStringList{"true"});
         EXPECT_EQ(Ertekek(x, QStringLiteral("productCodeOwnValue")), (QStringList{"K1", "C-1", "1905"}));
         // kg and óra are mapped to codes of the interface; m2 falls back to OWN.
         EXPECT_EQ(Ertekek(x, QStringLiteral("unitOfMeasure")), (QStringList{"KILOGRAM", "HOUR", "OWN"}));
         EXPECT_EQ(Ertekek(x, QStringLiteral("customerName")), QStringList{"Vevő & Társa Kft"});
         EXPECT_EQ(Ertekek(x, QStringLiteral("base:taxpayerId")), (QStringList{"12345678", "11223344"}));
         EXPECT_EQ(Ertekek(x, QStringLiteral("paymentMethod")), QStringList{"TRANSFER"});
         EXPECT_TRUE(Ertekek(x, QStringLiteral("invoiceReference")).isEmpty());
       }},
      {"simplified 27 %", egyszerusitett, QStringLiteral("CREATE"),
       [](const QByteArray& x) {
         // A simplified invoice states the VAT as a share of the gross: 27 / 127 = 0.2126, once on
         // the line and once in the summary.
         EXPECT_EQ(Ertekek(x, QStringLiteral("vatContent")), (QStringList{"0.2126", "0.2126"}));
         EXPECT_EQ(Ertekek(x, QStringLiteral("vatContentGrossAmount")), QStringList{"1270.00"});
         EXPECT_EQ(Ertekek(x, QStringLiteral("invoiceCategory")), QStringList{"SIMPLIFIED"});
         // The price is gross too: 500 × 1.27 = 635, and two pieces give the 1270.00 above.
         EXPECT_EQ(Ertekek(x, QStringLiteral("unitPrice")), QStringList{"635.0000"});
       }},
      {"foreign currency, EU customer, exempt export", deviza, QStringLiteral("CREATE"),
       [](const QByteArray& x) {
         EXPECT_EQ(Ertekek(x, QStringLiteral("exchangeRate")), QStringList{"390.5000"});
         EXPECT_EQ(Ertekek(x, QStringLiteral("lineNetAmount")), QStringList{"37.02"});
         // 3 × 12.34 = 37.02 euros, and 37.02 × 390.5 = 14456.31; the unit price is 12.34 × 390.5
         // = 4818.77.
         EXPECT_EQ(Ertekek(x, QStringLiteral("lineNetAmountHUF")), QStringList{"14456.31"});
         EXPECT_EQ(Ertekek(x, QStringLiteral("unitPriceHUF")), QStringList{"4818.7700"});
         EXPECT_EQ(Ertekek(x, QStringLiteral("customerVatStatus")), QStringList{"OTHER"});
         EXPECT_EQ(Ertekek(x, QStringLiteral("communityVatNumber")), QStringList{"DE123456789"});
         EXPECT_TRUE(Ertekek(x, QStringLiteral("thirdStateTaxId")).isEmpty());
         EXPECT_EQ(Ertekek(x, QStringLiteral("base:countryCode")), (QStringList{"HU", "DE"}));
         EXPECT_EQ(Ertekek(x, QStringLiteral("case")), (QStringList{"KBAET", "KBAET"}));
       }},
      {"third-country customer, small business, forints stored as Ft", harmadik, QStringLiteral("CREATE"),
       [](const QByteArray& x) {
         EXPECT_EQ(Ertekek(x, QStringLiteral("customerVatStatus")), QStringList{"OTHER"});
         // The hyphen after CHE is dropped, the dots stay.
         EXPECT_EQ(Ertekek(x, QStringLiteral("thirdStateTaxId")), QStringList{"CHE123.456.789"});
         EXPECT_TRUE(Ertekek(x, QStringLiteral("communityVatNumber")).isEmpty());
         EXPECT_EQ(Ertekek(x, QStringLiteral("smallBusinessIndicator")), QStringList{"true"});
         // Ft is only the stored spelling; the document needs the ISO code, and forints take the
         // rate 1.
         EXPECT_EQ(Ertekek(x, QStringLiteral("currencyCode")), QStringList{"HUF"});
         EXPECT_EQ(Ertekek(x, QStringLiteral("exchangeRate")), QStringList{"1"});
         EXPECT_EQ(Ertekek(x, QStringLiteral("base:countryCode")), (QStringList{"HU", "CH"}));
       }},
      {"storno of a never reported invoice",
       hivatkozo(QStringLiteral("B/2"), QStringLiteral("S"), QStringLiteral("B/1"), QStringLiteral("2026-03-02"),
                 {{QStringLiteral("Alma"), QStringLiteral("27%"), -1}}),
       QStringLiteral("STORNO"),
       [](const QByteArray& x) {
         EXPECT_EQ(Ertekek(x, QStringLiteral("modifyWithoutMaster")), QStringList{"true"});
         EXPECT_EQ(Ertekek(x, QStringLiteral("modificationIndex")), QStringList{"1"});
         // Numbering goes on after the lines of the base: B/1 has one, so the storno line is
         // number 2.
         EXPECT_EQ(Ertekek(x, QStringLiteral("lineNumberReference")), QStringList{"2"});
         EXPECT_EQ(Ertekek(x, QStringLiteral("invoiceNetAmount")), QStringList{"-1000.00"});
       }},
      {"modification of a reported base of three lines",
       hivatkozo(QStringLiteral("A/2"), QStringLiteral("H"), QStringLiteral("A/1"), QStringLiteral("2026-03-02"),
                 {{QStringLiteral("Alma"), QStringLiteral("27%"), -1}, {QStringLiteral("Alma"), QStringLiteral("27%"), 2}}),
       QStringLiteral("MODIFY"),
       [](const QByteArray& x) {
         EXPECT_EQ(Ertekek(x, QStringLiteral("originalInvoiceNumber")), QStringList{"A/1"});
         EXPECT_EQ(Ertekek(x, QStringLiteral("modifyWithoutMaster")), QStringList{"false"});
         EXPECT_EQ(Ertekek(x, QStringLiteral("modificationIndex")), QStringList{"1"});
         // A/1 takes numbers 1 to 3, so the two new lines are 4 and 5. Both count as CREATE, even
         // the one with the negative quantity, because they are added to the base instead of
         // changing its lines.
         EXPECT_EQ(Ertekek(x, QStringLiteral("lineNumberReference")), (QStringList{"4", "5"}));
         EXPECT_EQ(Ertekek(x, QStringLiteral("lineOperation")), (QStringList{"CREATE", "CREATE"}));
       }},
      {"storno of the modification",
       hivatkozo(QStringLiteral("A/3"), QStringLiteral("S"), QStringLiteral("A/2"), QStringLiteral("2026-03-03"),
                 {{QStringLiteral("Alma"), QStringLiteral("27%"), 1}, {QStringLiteral("Alma"), QStringLiteral("27%"), -2}}),
       QStringLiteral("MODIFY"),
       [](const QByteArray& x) {
         // The reference skips A/2 and names the first invoice of the chain.
         EXPECT_EQ(Ertekek(x, QStringLiteral("originalInvoiceNumber")), QStringList{"A/1"});
         EXPECT_EQ(Ertekek(x, QStringLiteral("modificationIndex")), QStringList{"2"});
         // Three lines of A/1 and two of A/2 come before, so the first number is 3 + 2 + 1 = 6.
         EXPECT_EQ(Ertekek(x, QStringLiteral("lineNumberReference")), (QStringList{"6", "7"}));
       }},
      {"technical annulment", ervenytelen, QStringLiteral("ANNUL"),
       [](const QByteArray& x) {
         // Built from INVOICE_NUMBER in the transactionid column of the log row.
         EXPECT_EQ(Ertekek(x, QStringLiteral("annulmentCode")), QStringList{"ERRATIC_INVOICE_NUMBER"});
         EXPECT_EQ(Ertekek(x, QStringLiteral("annulmentReference")), QStringList{"T/1"});
         // The fraction .25 of the log row is written with three digits, and the time comes from
         // the UTC column, as Z says.
         EXPECT_EQ(Ertekek(x, QStringLiteral("annulmentTimestamp")), QStringList{"2026-03-05T09:15:30.250Z"});
         EXPECT_EQ(Ertekek(x, QStringLiteral("annulmentReason")), QStringList{"Rossz sorszám <1>"});
       }},
      {"private customer",
       minta(QStringLiteral("M/1"), {{QStringLiteral("Ajándék"), QStringLiteral("18%")}}), QStringLiteral("CREATE"),
       [](const QByteArray& x) {
         EXPECT_EQ(Ertekek(x, QStringLiteral("customerVatStatus")), QStringList{"PRIVATE_PERSON"});
         EXPECT_TRUE(Ertekek(x, QStringLiteral("customerVatData")).isEmpty());
         EXPECT_TRUE(Ertekek(x, QStringLiteral("customerName")).isEmpty());
         EXPECT_TRUE(Ertekek(x, QStringLiteral("customerAddress")).isEmpty());
         // Besides the customer's own elements, the free-text copy of the customer's data has to
         // be missing too, while the supplier's copy stays.
         EXPECT_FALSE(szoveg(x).contains(QStringLiteral("X00002_VEVOADATOK")));
         EXPECT_TRUE(szoveg(x).contains(QStringLiteral("X00001_KIALLITOADATOK")));
       }},
      {"domestic reverse charge",
       minta(QStringLiteral("F/1"), {{QStringLiteral("Építés"), QStringLiteral("FAD"), 1, 5000, QStringLiteral("db"), 13}}),
       QStringLiteral("CREATE"),
       [](const QByteArray& x) {
         // Checks the indentation and that the element has a line of its own, neither of which a
         // check of its value would notice.
         EXPECT_TRUE(szoveg(x).contains(
             QStringLiteral("\n          <vatDomesticReverseCharge>true</vatDomesticReverseCharge>\n")));
         EXPECT_EQ(Ertekek(x, QStringLiteral("vatDomesticReverseCharge")).size(), 2);
       }},
      {"exempt and out-of-scope lines; cases 8 and 12 share a group",
       minta(QStringLiteral("X/1"),
             {{QStringLiteral("Tanfolyam"), QStringLiteral("AAM")},
              {QStringLiteral("Szolgáltatás külföldön"), QStringLiteral("THK"), 1, 1000, QStringLiteral("db"), 8},
              {QStringLiteral("Szállítás"), QStringLiteral("HO"), 1, 2000, QStringLiteral("db"), 12},
              {QStringLiteral("Kártérítés"), QStringLiteral("ÁKK"), 1, 500, QStringLiteral("db"), 7}}),
       QStringLiteral("CREATE"),
       [](const QByteArray& x) {
         EXPECT_TRUE(szoveg(x).contains(
             QStringLiteral("<vatExemption><case>AAM</case><reason>Alanyi adómentes (AAM)</reason></vatExemption>")));
         // Four lines make three groups: cases 8 and 12 both end as HO, and 1000 + 2000 = 3000.
         // The list of cases below therefore has seven values, four from lines and three from
         // groups.
         EXPECT_EQ(Ertekek(x, QStringLiteral("summaryByVatRate")).size(), 3);
         EXPECT_EQ(Ertekek(x, QStringLiteral("vatRateNetAmount")), (QStringList{"1000.00", "3000.00", "500.00"}));
         EXPECT_EQ(Ertekek(x, QStringLiteral("case")), (QStringList{"AAM", "HO", "HO", "ATK", "AAM", "HO", "ATK"}));
       }},
      {"margin scheme",
       minta(QStringLiteral("K/1"), {{QStringLiteral("Használt autó"), QStringLiteral("KÜL"), 1, 900000, QStringLiteral("db"), 15}}),
       QStringLiteral("CREATE"),
       [](const QByteArray& x) {
         EXPECT_EQ(Ertekek(x, QStringLiteral("marginSchemeIndicator")), (QStringList{"SECOND_HAND", "SECOND_HAND"}));
       }},
      {"3/B annex case 19",
       minta(QStringLiteral("Z/1"), {{QStringLiteral("Napilap"), QStringLiteral("0%"), 10, 250, QStringLiteral("db"), 19}}),
       QStringLiteral("CREATE"),
       [](const QByteArray& x) {
         EXPECT_EQ(Ertekek(x, QStringLiteral("vatPercentage")), (QStringList{"0.0000", "0.0000"}));
       }},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    const int id = MintaFelvetel(e.szamla);
    // The row is tied to the invoice by its id, so it has to be added between the insert and the
    // generation. It is what makes the customer of M/1 a private person.
    if (e.szamla.szam == QLatin1String("M/1"))
      Sql(MainConnection, QStringLiteral("insert into cimbontas (fejid, fejtipus, vevoadatok, vevo_orszag, vevo_irsz, "
                                         "vevo_varos, vevo_utca, vevo_adoszam) values (%1, 'S', 'T', 'Magyarország', "
                                         "'1111', 'Budapest', 'Magán utca 3.', '-')")
                                  .arg(id));
    // The annulment takes its code, time and reason from this row; without it the generation
    // fails, as T/2 in the next test shows.
    if (e.muvelet == QLatin1String("ANNUL"))
      Sql(MainConnection, QStringLiteral("insert into navlog (szamlaid, logdatum, logdatumutc, status, transactionid, "
                                         "megjegyzes) values (%1, now(), '2026-03-05 09:15:30.25', 'ANNULSELECTED', "
                                         "'INVOICE_NUMBER', 'Rossz sorszám <1>')")
                                  .arg(id));
    // An assertion, because a failed call leaves the previous document in SzamlaXML and the checks
    // below would run on that one.
    ASSERT_EQ(NavOnlineSzamlaXMLGenerate(id, e.szamla.szam, false), e.muvelet);
    const QByteArray xml = NavKomm().SzamlaXML;
    const QString sema = e.muvelet == QLatin1String("ANNUL") ? QStringLiteral("invoiceAnnulment.xsd")
                                                              : QStringLiteral("invoiceData.xsd");
    EXPECT_EQ(SemaHiba(xml, sema), QString());
    EXPECT_EQ(NavKomm().SzamlaFajta, QStringLiteral("P"));
    e.ellenorzes(xml);
    EXPECT_TRUE(Bekuldes(e.muvelet, id, e.szamla.szam));
  }
}

// A bare HIBA| means that the invoice is refused without a message; the other cases expect a text
// after the bar.
TEST_F(SzamlaAdatTeszt, NotReportableOrBrokenInvoicesFailWithTheirMessage) {
  MintaSzamla tomb = minta(QStringLiteral("P/1"), {{QStringLiteral("Alma")}});
  tomb.tipusinfo = QStringLiteral("K");
  MintaSzamla parkolt = minta(QStringLiteral("F/9"), {{QStringLiteral("Alma")}});
  parkolt.tipusinfo = QStringLiteral("F");
  // One unknown VAT key among good lines is enough to fail the whole invoice, and the message
  // names the invoice, not the line.
  MintaSzamla kulcsNelkul = minta(QStringLiteral("H/1"), {{QStringLiteral("Alma")}, {QStringLiteral("Körte"), QStringLiteral("ZZ")}});
  MintaSzamla naploNelkul = minta(QStringLiteral("T/2"), {{QStringLiteral("Alma")}});
  naploNelkul.navstatus = 90;
  MintaSzamla tetelNelkul = minta(QStringLiteral("U/1"), {});
  // A character that XML does not allow would break the document.
  MintaSzamla nemXmlKarakter = minta(QStringLiteral("X/1"), {{QStringLiteral("Alma") + QChar(0xFFFF)}});
  const std::pair<MintaSzamla, QString> esetek[] = {
      {tomb, QStringLiteral("HIBA|")},
      {parkolt, QStringLiteral("HIBA|")},
      {tetelNelkul, QStringLiteral("HIBA|")},
      {kulcsNelkul, QStringLiteral("HIBA|A számla egyik tételének ÁFA kulcsa nem található! Bizonylatszám: H/1")},
      {naploNelkul, QStringLiteral("HIBA|Technikai érvénytelenítés XML összeállítás, hiányzó LOG bejegyzés!")},
      {nemXmlKarakter, QStringLiteral("HIBA|Az XML fájl összeállítása során hiba lépett fel! Bizonylatszám: X/1")},
  };
  for (const auto& [szamla, vart] : esetek) {
    // A recognisable old document shows that a failed call leaves SzamlaXML alone instead of
    // emptying it or storing a partial result.
    NavKomm().SzamlaXML = QByteArrayLiteral("előző");
    EXPECT_EQ(NavOnlineSzamlaXMLGenerate(MintaFelvetel(szamla), szamla.szam, false), vart) << szamla.szam.toStdString();
    EXPECT_EQ(NavKomm().SzamlaXML, QByteArrayLiteral("előző"));
  }
}

TEST_F(SzamlaAdatTeszt, LineNotesCarryDeletionCodesUpToTheWholeUnits) {
  // Three candidates: two well-formed codes and, between them, a run of 19 characters without
  // hyphens. That run has to be skipped without using up a unit, since quantity 2 yields the first
  // and the third.
  const QString megjegyzes = QStringLiteral("Átvéve\r\nTÖRLŐKÓD: ABCD-EFGH-IJKL-MNOP, QRSTUVWXYZ123456789,\nQRST-UVWX-YZ12-3456");
  // The limit is the whole part of the quantity without its sign: -3 would allow three codes and
  // gets the two that exist, 0.4 allows none.
  const std::pair<double, QStringList> esetek[] = {
      {1, {"ABCD-EFGH-IJKL-MNOP"}},
      {2, {"ABCD-EFGH-IJKL-MNOP", "QRST-UVWX-YZ12-3456"}},
      {-3, {"ABCD-EFGH-IJKL-MNOP", "QRST-UVWX-YZ12-3456"}},
      {0.4, {}},
  };
  int n = 0;
  for (const auto& [mennyiseg, kodok] : esetek) {
    MintaTetel t{QStringLiteral("Adathordozó"), QStringLiteral("27%"), mennyiseg};
    t.megjegyzes = megjegyzes;
    const QString szam = QStringLiteral("C/%1").arg(++n);
    ASSERT_EQ(NavOnlineSzamlaXMLGenerate(MintaFelvetel(minta(szam, {t})), szam, false), QStringLiteral("CREATE"));
    const QByteArray xml = NavKomm().SzamlaXML;
    QStringList ertekek = Ertekek(xml, QStringLiteral("dataValue"));
    // Other additional data uses dataValue as well, so only values as long as a code are kept. The
    // run without hyphens also has 19 characters and would show up here if it were taken.
    ertekek.removeIf([](const QString& s) { return s.size() != 19; });
    EXPECT_EQ(ertekek, kodok) << mennyiseg;
    EXPECT_EQ(SemaHiba(xml, QStringLiteral("invoiceData.xsd")), QString());
  }
}

// With true as the last argument the generator writes a file and returns its path instead of the
// operation. The folder, the print hook, the notes and the payments have to be in place before
// that call.
TEST_F(SzamlaAdatTeszt, BookkeepingModeAddsPdfCommentsAndPaymentsAndSavesTheFile) {
  QTemporaryDir mappa;
  RegistryIr(true, QStringLiteral("NAVONLINESZAMLA"), QStringLiteral("XML helye"), mappa.path());
  ASSERT_TRUE(BeallitasIr(QStringLiteral("Házipénztár elotag"), QStringLiteral("HP")));
  // Takes the place of printing the invoice: the PDF is found through EmailPDFFajlNev(), so the
  // hook has to set the name as well as write the file.
  FoablakAblakok().SzamlaNyomtatas = [&mappa](const TNyomtatasAdatok&) {
    QFile f(mappa.filePath(QStringLiteral("konyv.pdf")));
    f.open(QIODevice::WriteOnly);
    f.write("%PDF-1.4 konyveles");
    EmailPDFFajlNev() = f.fileName();
    return true;
  };
  MintaSzamla m = minta(QStringLiteral("V/1"), {{QStringLiteral("Alma")}});
  m.fizmod = QStringLiteral("utánvét");
  const int id = MintaFelvetel(m);
  Sql(MainConnection, QStringLiteral("insert into cimbontas (fejid, fejtipus, vevoadatok, vevo_irsz, vevo_varos, vevo_utca, "
                                     "vevo_adoszam) values (%1, 'S', 'T', '1111', 'Budapest', 'Magán utca 3.', '-')")
                          .arg(id));
  Sql(MainConnection, QStringLiteral("update szamla set felsomegjegyzes='Köszönjük!' where id=%1").arg(id));
  // The P rows are expected as CASH with a warrant number, the B row as OTHER with "-" in its
  // place.
  for (const auto& [hely, sorszam, datum] : {std::tuple{"P", 7, "2025-01-10"}, std::tuple{"P", 12, "2025-01-11"},
                                              std::tuple{"B", 3, "2025-01-12"}})
    Sql(MainConnection, QStringLiteral("insert into penzmozgasok (pvagyb, sorszam, bevetel, osszeg1, datum, szoveg, "
                                       "szamlatipus, szamlaid, devizanem, bizonylatszam, jogcim, ugyfelnev) values "
                                       "('%1', %2, 400, 400, '%3', 'Részlet', 'K', %4, 'HUF', 'V/1', 'Befizetés', 'Vevő')")
                            .arg(QLatin1String(hely)).arg(sorszam).arg(QLatin1String(datum)).arg(id));
  const QString fajl = NavOnlineSzamlaXMLGenerate(id, QStringLiteral("V/1"), true);
  // The hook holds a reference to mappa, so it is cleared before the next assertion, which could
  // leave the test early.
  FoablakAblakok().SzamlaNyomtatas = nullptr;
  // The slash of V/1 cannot stand in a file name and becomes an underscore.
  ASSERT_EQ(fajl, QDir(mappa.path()).filePath(QStringLiteral("SZLA-V_1.xml")));
  QFile f(fajl);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray xml = f.readAll();
  QProcess xmllint;
  xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), fajl});
  ASSERT_TRUE(xmllint.waitForFinished(60000));
  EXPECT_EQ(xmllint.exitCode(), 0);
  // Prefix, year of the payment and serial number padded to six digits: HP, 2025 and 7 give
  // HP2025-000007.
  EXPECT_EQ(Ertekek(xml, QStringLiteral("warrantNumber")), (QStringList{"HP2025-000007", "HP2025-000012", "-"}));
  // The invoice's own method comes first, with utánvét turned into OTHER; the three payments
  // follow.
  EXPECT_EQ(Ertekek(xml, QStringLiteral("paymentMethod")), (QStringList{"OTHER", "CASH", "CASH", "OTHER"}));
  EXPECT_EQ(Ertekek(xml, QStringLiteral("customerName")), QStringList{"Vevő & Társa Kft"});
  EXPECT_EQ(Ertekek(xml, QStringLiteral("base:city")), (QStringList{"Budapest", "Budapest"}));
  // X00002_VEVOADATOK is missing as for M/1, although in this mode the private customer's name and
  // address are in the document.
  EXPECT_EQ(Ertekek(xml, QStringLiteral("dataName")),
            (QStringList{"X00001_KIALLITOADATOK", "X00003_FELSOMEGJEGYZES", "BASE64_PDF", "INVOICE_COMMENT",
                         "ADDITIONAL_PAYMENT_METHOD"}));
  EXPECT_TRUE(Ertekek(xml, QStringLiteral("dataValue")).contains(QString::fromLatin1(QByteArray("%PDF-1.4 konyveles").toBase64())));
  // Keeps what OTHER loses: the additional data still tells that the invoice is paid on delivery.
  EXPECT_TRUE(Ertekek(xml, QStringLiteral("dataValue")).contains(QStringLiteral("CASHONDELIVERY")));
}
