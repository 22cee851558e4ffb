/*
 * Checks the tax audit XML export from stored invoice to finished file. The fixture fills a fresh
 * company with invoices whose amounts and texts are known, then the tests start the export by
 * period, by invoice number, through the main window's hook or through the export window. A file
 * that comes out goes through a shared check of byte rules and schema, after which the tests pick
 * out one invoice's element or the list of numbers and compare them with the stored data. Runs
 * that must fail are judged by the message shown and by what is left in the temporary folder.
 */
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <utility>

#include "common/beallitasok.h"
#include "session/foablakablakok.h"
#include "session/folyamatban.h"
#include "taxauthority/adoellenorzesexport.h"
#include "taxauthority/adoellenorzesexportform.h"
#include "tests/support/teszt.h"

namespace {

// This issuer text carries its own tax number, different from the one set for the company, so the
// file shows which of the two sources was used.
const char* const kSajat = "6720 Szeged\nKárász utca 5.\nAdószám: 11111111-2-06";
const char* const kVevo = "6720 Szeged\nFő tér 1.";

// An aggregate filled both by position and by designated initialisers, so the order of the fields
// is part of its use: a field moved or inserted in the middle shifts the positional invoices or
// stops the designated ones from compiling. The char pointers are not owned and must stay valid
// until Szamla() returns. A null pointer is stored as a null value, an empty string as an empty
// text.
struct SzamlaFej {
  const char* szam;
  const char* tipus = "G";  // TIPUSINFO
  const char* kelt = "2026-05-04";
  const char* deviza = "HUF";
  const char* kiallito = kSajat;
  const char* ugyfel = kVevo;
  // "S" marks a storno and "H" a correction of the invoice named in hivatkozas; the file then
  // gives type 4 or 3, whatever TIPUSINFO holds.
  const char* jelzo = nullptr;  // HIVATKOZASJELZO
  const char* hivatkozas = nullptr;
  const char* felso = nullptr;
  const char* also = nullptr;
  QString ugyfelnev = QStringLiteral("Vevő & Társa");
  QString kiallitonev = QStringLiteral("Adóteszt Kft.");
  // Forints for one unit of deviza. It stays 1 unless a test sets it, also on the foreign-currency
  // invoice of the fixture, whose VAT is zero.
  double arfolyam = 1;
};

// One invoice line as a test states it. Net, VAT and gross are not given here but worked out in
// Szamla() from quantity, unit price and the rate stored for the VAT key, so the expected amounts
// follow from these few numbers.
struct Tetel {
  QString nev;
  const char* afa;  // ROVIDNEV of the VAT key
  double mennyiseg;
  double egysegar;
  const char* megjegyzes = nullptr;
  const char* mee = "db";
};

// Keeps "no value" apart from "empty text": a null pointer gives a null variant that still has the
// string type, while "" gives an empty string. The invoice without a buyer relies on the second,
// the notes left out on the first.
QVariant szoveg(const char* s) { return s ? QVariant(QString::fromUtf8(s)) : QVariant(QMetaType(QMetaType::QString)); }

// The macro must expand to a string literal, because QStringLiteral takes nothing else. It is the
// same path that Ellenorzott() hands to xmllint.
bool SemaMegvan() { return QFileInfo::exists(QStringLiteral(LOMVARA_ADOELLENORZES_XSD)); }

class AdoellenorzesExportTeszt : public AdatbazisTeszt {
 protected:
  // GTEST_SKIP and a failed ASSERT both return from SetUp, and the test body is then not run, so
  // no test meets a half-filled database. The schema is looked for before the company and the
  // invoices are written.
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    // The files are checked against the official schema; without it the
    // tests are skipped (the test script says so once).
    if (!SemaMegvan())
      GTEST_SKIP();
    RendszerAdatbazis();
    Ceg(QStringLiteral("Adóteszt Kft."));
    ASSERT_TRUE(mappa.isValid());
    // Differs on purpose from the number in the issuer texts: an invoice whose text has no tax
    // number must show 10101010-2-41, the others 11111111-2-06.
    BeallitasIr(QStringLiteral("CEG_ADOSZAM"), QStringLiteral("10101010-2-41"));
    Szamlak();
  }

  // Stores an invoice in three steps: the header, whose new ID the lines need, then the lines,
  // then the totals summed from them. KELT and TELJESITES get the same day and ESEDEKESSEG eight
  // days more, so an invoice of 2026-03-02 falls due on 2026-03-10. An empty list of lines is
  // allowed and leaves an invoice with zero totals. The ID is returned so that a test can attach
  // fee notes, address parts or links to it.
  int Szamla(const SzamlaFej& f, const std::vector<Tetel>& tetelek) {
    Lekerdezes q(MainConnection);
    const QString szam = QString::fromUtf8(f.szam);
    // SZAMLASORSZAM comes from the last five characters of the number, "SZ2026/00002" giving 2, so
    // a test number must end in five digits. The year is fixed at 2026, whatever kelt says.
    q.Open(QStringLiteral(
               "insert into SZAMLA (SZAMLASZAM, SZAMLAEV, SZAMLASORSZAM, KIALLITONEV, KIALLITOADATOK, UGYFELNEV, "
               "UGYFELADATOK, FIZMODKOD, FIZMODNYOMT, KELT, TELJESITES, ESEDEKESSEG, TIZEDESBEALLITASOK, NYELVELSO, "
               "NYELVMASOD, DEVIZANEM, TIPUSINFO, HIVATKOZASJELZO, HIVATKOZASISZAM, FELSOMEGJEGYZES, ALSOMEGJEGYZES, "
               "ARFOLYAM) values (?, 2026, ?, ?, ?, ?, ?, "
               "(select ID from FIZMOD where MEGNEVEZES='átutalás'), 'átutalás', ?::timestamp, ?::timestamp, "
               "?::timestamp + interval '8 days', '2222', 1, 1, ?, ?, ?, ?, ?, ?, ?) returning ID"),
           {szam, szam.right(5).toInt(), f.kiallitonev, szoveg(f.kiallito), f.ugyfelnev, szoveg(f.ugyfel),
            szoveg(f.kelt), szoveg(f.kelt), szoveg(f.kelt), szoveg(f.deviza), szoveg(f.tipus), szoveg(f.jelzo),
            szoveg(f.hivatkozas), szoveg(f.felso), szoveg(f.also), f.arfolyam});
    const int id = q.AsInteger(QStringLiteral("ID"));
    double netto = 0, afa = 0;
    for (const Tetel& t : tetelek) {
      Lekerdezes k(MainConnection);
      // The rate is read from the table by the key's short name, so a test can write "27%" or
      // "EUA" and the percentage stays with the database.
      k.Open(QStringLiteral("select KULCS from AFAKULCS where ROVIDNEV=?"), {szoveg(t.afa)});
      // Nothing is rounded here. Two pieces at 1000 with 27% give 2000 net and 540 VAT, while a
      // single car at 12345.675 goes on unrounded, which lets a test see the export write
      // 12345.68.
      const double tn = t.mennyiseg * t.egysegar;
      const double ta = tn * k.AsFloat(QStringLiteral("KULCS")) / 100;
      netto += tn;
      afa += ta;
      // A line belongs to its invoice by FEJTIPUS 'S' together with FEJID. AFAKOD stores the key's
      // ID, found again by the same short name as the rate above.
      Lekerdezes(MainConnection)
          .ExecSQL(QStringLiteral("insert into BIZTETEL (FEJTIPUS, FEJID, RAKTARID, TERMEKNEV, MEE, MENNYISEG, "
                                  "EGYSEGARNETTO, NETTO, AFA, BRUTTO, AFAKOD, MEGJEGYZES, DATUM) values ('S', ?, 1, ?, "
                                  "?, ?, ?, ?, ?, ?, (select ID from AFAKULCS where ROVIDNEV=?), ?, localtimestamp)"),
                   {id, t.nev, szoveg(t.mee), t.mennyiseg, t.egysegar, tn, ta, tn + ta, szoveg(t.afa),
                    szoveg(t.megjegyzes)});
    }
    // Runs after the loop because the sums are complete only then. FIZETENDO is set to the gross
    // total, with no cash rounding and no advance taken off.
    Lekerdezes(MainConnection)
        .ExecSQL(QStringLiteral("update SZAMLA set NETTO=?, AFA=?, BRUTTO=?, FIZETENDO=? where ID=?"),
                 {netto, afa, netto + afa, netto + afa, id});
    return id;
  }

  // Domestic, foreign-currency, simplified with its storno, a pad with a
  // longer prefix, one without prefix, a receipt, a parked one and one of
  // April.
  void Szamlak() {
    // Has no tax number, so the company's own must be used; it also has a county, a floor and a
    // door to be told apart from the town and the street.
    const char* sajat = "6720 Szeged, Csongrád megye\nKárász utca 5. II. em. 3.";
    // Holds both a domestic and an EU tax number, which the file must put into two separate
    // elements.
    const char* sajatAdoszammal = "6720 Szeged\nKárász utca 5.\nAdószám: 11111111-2-06\nEU adószám: HU11111111";
    // Worked through: 2 x 1000 and 1 x 500 at 27% make 2500 net and 675 VAT, 3 x 200 at 5% makes
    // 600 and 30, so the invoice totals are 3100, 705 and 3805. The schema test looks for these
    // very amounts.
    Szamla({"SZ2026/00001", "G", "2026-03-02", "HUF", sajat, "1052 Budapest\nVáci utca 1.\nAdószám: 12345678-2-42"},
           {{"Alma", "27%", 2, 1000}, {"Körte", "27%", 1, 500}, {"Könyv", "5%", 3, 200}});
    // The vehicle data are plain lines of the item's note, each a label, a value and a unit. The
    // date is written with dots here and with hyphens on the motor below, so both spellings are
    // read.
    Szamla({"SZ2026/00002", "G", "2026-03-05", "EUR", sajatAdoszammal,
            "1010 Wien\nRingstrasse 1\nTax number: ATU12345678"},
           {{"Személyautó", "EUA", 1, 12345.675,
             "Első forgalomba helyezés: 2024.05.17.\nHengerűrtartalom: 1598 ccm\nTeljesítmény: 85 kW\n"
             "Megtett távolság: 12000 km."}});
    Szamla({"NY2026/00001", "E", "2026-03-10", "HUF", sajat, "6720 Szeged\nTisza Lajos krt. 2."},
           {{"Kávé", "27%", 1, 1000}});
    // The storno repeats the line of the invoice it names with quantity -1, which makes its gross
    // -1270.
    Szamla({"NY2026/00002", "E", "2026-03-11", "HUF", sajat, "6720 Szeged\nTisza Lajos krt. 2.", "S",
            "NY2026/00001"},
           {{"Kávé", "27%", -1, 1000}});
    // The prefix SZL begins with SZ, which tells a search by whole prefix from one by its
    // beginning. The buyer's number has seven digits, one short of a valid one.
    Szamla({"SZL2026/00001", "G", "2026-03-20", "HUF", sajat, "1234 Falu\nFő utca 2.\nAdószám: 1234567", nullptr, nullptr,
            "Pénzforgalmi elszámolás", "Különbözet szerinti szabályozás - használt cikkek"},
           {{"Motor", "27%", 1, 100000,
             "Első forgalomba helyezés: 2024-01-02\nHengerűrtartalom: 125 ccm\nMegtett távolság: 5000 km."}});
    // Ten forints at 27%; this invoice is there for its number, which begins with the year and so
    // has no prefix.
    Szamla({"2026/00001", "G", "2026-03-25", "HUF", sajat, "6720 Szeged\nFő tér 1."}, {{"Szolgáltatás", "27%", 1, 10}});
    // Types N and F must not reach the file. Both are dated inside March, so the type and not the
    // date has to keep them out.
    Szamla({"BLK2026/00001", "N", "2026-03-26", "HUF", sajat, "6720 Szeged\nFő tér 1."}, {{"Blokk", "27%", 1, 10}});
    Szamla({"PK2026/00001", "F", "2026-03-27", "HUF", sajat, "6720 Szeged\nFő tér 1."}, {{"Parkolt", "27%", 1, 10}});
    // The first day after March, so it shows whether the end of a March period is kept exactly.
    Szamla({"SZ2026/00003", "G", "2026-04-01", "HUF", sajat, "6720 Szeged\nFő tér 1."}, {{"Április", "27%", 1, 10}});
  }

  // The default name is the same throughout a test, so a second export there writes over the first
  // one's file.
  QString Fajl(const QString& nev = QStringLiteral("szamlak.xml")) const { return mappa.filePath(nev); }

  // The file read back; it must pass the official schema and the byte rules.
  QString Ellenorzott(const QString& fajl) {
    // Opened without the Text flag, so the line ends arrive as they were written and can be
    // counted. A file that cannot be opened is reported as a failure and gives an empty string,
    // letting the caller go on to its own checks.
    QFile f(fajl);
    if (!f.open(QIODevice::ReadOnly)) {
      ADD_FAILURE() << "nincs fájl: " << fajl.toStdString();
      return QString();
    }
    const QByteArray b = f.readAll();
    EXPECT_TRUE(b.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<szamlak xmlns=\"http://schemas.nav.gov.hu/"
                             "2013/szamla\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\r\n"));
    // Each CR LF pair contains one LF, so equal counts mean that no line ends in a bare LF.
    EXPECT_EQ(b.count("\n"), b.count("\r\n"));
    EXPECT_TRUE(b.endsWith("</szamlak>\r\n"));
    // The schema check is left to the xmllint program, which must be installed. It gets up to 60
    // seconds and must exit with 0; its error output names the offending element when the test
    // fails.
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"),
                  {QStringLiteral("--noout"), QStringLiteral("--schema"), QStringLiteral(LOMVARA_ADOELLENORZES_XSD), fajl});
    EXPECT_TRUE(xmllint.waitForFinished(60000));
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
    return QString::fromUtf8(b);
  }

  // The invoice's element, one trimmed line each.
  static QString SzamlaResz(const QString& xml, const QString& szam) {
    // Splitting at "<szamla>" with its closing bracket leaves the root element "<szamlak ..."
    // whole, so the first piece is the file's header and each later one begins inside an invoice.
    // The match is on szlasorszam, so a storno that names another invoice in eredeti_sorszam is
    // not taken for that invoice.
    for (const QString& resz : xml.split(QStringLiteral("<szamla>")))
      if (resz.contains(QStringLiteral("<szlasorszam>") + szam + QStringLiteral("</szlasorszam>"))) {
        // Indentation and CR are stripped so that the expected texts can list neighbouring
        // elements with a plain line break between them. A match across several lines thus proves
        // their order too, and that nothing stands between them.
        QStringList sorok;
        for (const QString& sor : resz.left(resz.indexOf(QStringLiteral("</szamla>"))).split(QStringLiteral("\r\n")))
          sorok << sor.trimmed();
        return sorok.join(QLatin1Char('\n'));
      }
    // An unknown number gives an empty text, in which no expected element is found.
    return QString();
  }

  // The numbers in the order in which the file lists them, so comparing with a list checks the
  // sort order, duplicates and missing invoices at once.
  static QStringList Szamok(const QString& xml) {
    QStringList szamok;
    // The dot does not match a line break, so the greedy group stays on its own line and each
    // number is captured separately.
    static const QRegularExpression re(QStringLiteral("<szlasorszam>(.*)</szlasorszam>"));
    for (auto it = re.globalMatch(xml); it.hasNext();)
      szamok << it.next().captured(1);
    return szamok;
  }

  // Deleted with its contents when the fixture object goes. GoogleTest makes a new fixture for
  // each test, so no test sees the files of another.
  QTemporaryDir mappa;
};

// One export of March, then a look at one invoice after the other. Each of them stands for a group
// of rules, so a failure points to the rule by the invoice's number.
TEST_F(AdoellenorzesExportTeszt, PeriodFileFollowsTheSchemaAndTheInvoices) {
  // The first pair of dates bounds the issue date and the second the fulfilment date; an empty
  // date sets no bound.
  ASSERT_TRUE(AdoellenorzesIdoszakExport(Fajl(), QDate(2026, 3, 1), QDate(2026, 3, 31), {}, {}));
  EXPECT_TRUE(Ui().uzenetek.empty());
  const QString xml = Ellenorzott(Fajl());
  // Of the nine stored invoices six remain: the receipt, the parked one and that of 1 April are
  // missing. They come by issue date, from 2 March to 25 March, not by prefix, where NY would
  // stand before SZ.
  EXPECT_EQ(Szamok(xml), QStringList({"SZ2026/00001", "SZ2026/00002", "NY2026/00001", "NY2026/00002",
                                      "SZL2026/00001", "2026/00001"}));
  EXPECT_TRUE(xml.contains(QStringLiteral("<export_szla_db>6</export_szla_db>\r\n  <kezdo_ido>2026-03-01</kezdo_ido>\r\n"
                                          "  <zaro_ido>2026-03-31</zaro_ido>\r\n  <kezdo_szla_szam>SZ2026/00001<")));

  // Domestic: an issuer text without a tax number takes the company's; two
  // items of one VAT key make one summary row; the customer's Budapest
  // district.
  const QString hazai = SzamlaResz(xml, QStringLiteral("SZ2026/00001"));
  // The postal code 1052 gives district 5. The summary rows are 2500 and 675 for the two lines at
  // 27%, then 600 and 30 for the one at 5%, and the totals below are their sums.
  for (const char* sor :
       {"<szlatipus>1</szlatipus>", "<szamlakibocsato>\n<adoszam>10101010-2-41</adoszam>\n<nev>Adóteszt Kft.</nev>",
        "<iranyitoszam>6720</iranyitoszam>\n<telepules>Szeged</telepules>\n<kozterulet_neve>Kárász</kozterulet_neve>\n"
        "<kozterulet_jellege>utca</kozterulet_jellege>\n<hazszam>5</hazszam>\n<szint>II</szint>\n<ajto>3</ajto>",
        "<vevo>\n<adoszam>12345678-2-42</adoszam>\n<nev>Vevő &amp; Társa</nev>",
        "<telepules>Budapest</telepules>\n<kerulet>5</kerulet>",
        "<afarovat>\n<nettoar>2500.00</nettoar>\n<adokulcs>27.00</adokulcs>\n<adoertek>675.00</adoertek>\n"
        "<bruttoar>3175.00</bruttoar>\n</afarovat>\n<afarovat>\n<nettoar>600.00</nettoar>\n<adokulcs>5.00</adokulcs>\n"
        "<adoertek>30.00</adoertek>\n<bruttoar>630.00</bruttoar>\n</afarovat>\n<vegosszeg>\n"
        "<nettoarossz>3100.00</nettoarossz>\n<afaertekossz>705.00</afaertekossz>\n<bruttoarossz>3805.00</bruttoarossz>",
        "<fiz_hatarido>2026-03-10</fiz_hatarido>\n<fiz_mod>átutalás</fiz_mod>\n<penznem>HUF</penznem>"})
    EXPECT_TRUE(hazai.contains(QString::fromUtf8(sor))) << sor << "\n" << hazai.toStdString();
  // Three lines but two rates; a third block would mean that lines of one rate were not added up.
  EXPECT_EQ(hazai.count(QStringLiteral("<afarovat>")), 2);
  EXPECT_FALSE(hazai.contains(QStringLiteral("<zaradekok>")));

  // Foreign currency: amounts to 2 decimals, the customer's foreign number
  // as community number, the issuer's labels, the car block, exemption.
  const QString deviza = SzamlaResz(xml, QStringLiteral("SZ2026/00002"));
  // The dotted date 2024.05.17 must come out as 2024-05-17, and 1598 ccm as a bare number with two
  // decimals. "Ringstrasse 1" has no public-place type known to the splitter, so the house number
  // directly follows the name.
  for (const char* sor :
       {"<adoszam>11111111-2-06</adoszam>\n<kozadoszam>HU11111111</kozadoszam>",
        "<vevo>\n<kozadoszam>ATU12345678</kozadoszam>\n<nev>", "<nettoar>12345.68</nettoar>",
        "<foldikozl>\n<hengerur>1598.00</hengerur>\n<teljesitmeny>85.00</teljesitmeny>\n"
        "<forgba_datum>2024-05-17</forgba_datum>\n<futottkm>12000.00</futottkm>\n</foldikozl>",
        "<zaradekok>\n<adoment_hiv>true</adoment_hiv>\n</zaradekok>", "<penznem>EUR</penznem>",
        "<kozterulet_neve>Ringstrasse</kozterulet_neve>\n<hazszam>1</hazszam>"})
    EXPECT_TRUE(deviza.contains(QString::fromUtf8(sor))) << sor << "\n" << deviza.toStdString();

  // Simplified 27 %: the VAT share instead of the key, no summary rows.
  const QString egyszerusitett = SzamlaResz(xml, QStringLiteral("NY2026/00001"));
  EXPECT_TRUE(egyszerusitett.contains(QStringLiteral("<szlatipus>2</szlatipus>")));
  // The share is the VAT within the gross price: 27 / 127 = 21.26%, here 270 of 1270.
  EXPECT_TRUE(egyszerusitett.contains(QStringLiteral("<adoertek>270.00</adoertek>\n<szazalekertek>21.26</szazalekertek>")));
  for (const char* nincs : {"<adokulcs>", "<afarovat>", "<nettoarossz>", "<afaertekossz>", "<modosito_szla>"})
    EXPECT_FALSE(egyszerusitett.contains(QLatin1String(nincs))) << nincs;
  // On a simplified invoice the total holds the gross amount alone, so bruttoarossz must directly
  // follow the opening tag.
  EXPECT_TRUE(egyszerusitett.contains(QStringLiteral("<vegosszeg>\n<bruttoarossz>1270.00</bruttoarossz>")));

  const QString storno = SzamlaResz(xml, QStringLiteral("NY2026/00002"));
  // Stored as type E like the invoice it cancels, yet written as 4 and not 2: the storno mark
  // outranks the simplified type.
  EXPECT_TRUE(storno.contains(QStringLiteral("<szlatipus>4</szlatipus>")));
  EXPECT_TRUE(storno.contains(QStringLiteral("<modosito_szla>\n<eredeti_sorszam>NY2026/00001</eredeti_sorszam>")));
  EXPECT_TRUE(storno.contains(QStringLiteral("<bruttoarossz>-1270.00</bruttoarossz>")));

  // A 7-character customer number is dropped; a car note without the power
  // line gives no vehicle block; clauses from the notes.
  const QString hosszu = SzamlaResz(xml, QStringLiteral("SZL2026/00001"));
  // The name directly after the opening tag proves that neither a domestic nor a community number
  // was written for the buyer.
  EXPECT_TRUE(hosszu.contains(QStringLiteral("<vevo>\n<nev>")));
  EXPECT_TRUE(hosszu.contains(QStringLiteral("<iranyitoszam>1234</iranyitoszam>\n<telepules>Falu</telepules>\n"
                                             "<kozterulet_neve>Fő</kozterulet_neve>")));
  EXPECT_FALSE(hosszu.contains(QStringLiteral("<kozl_eszk_inf>")));
  // The first clause comes from the upper note and the second from the lower one; used goods have
  // code 2, while the travel agency and the works of art elsewhere in these tests have 1 and 3.
  EXPECT_TRUE(hosszu.contains(QStringLiteral(
      "<zaradekok>\n<penzforgelsz>true</penzforgelsz>\n<kulonb_szer_szab>2</kulonb_szer_szab>\n</zaradekok>")));
}

TEST_F(AdoellenorzesExportTeszt, HiddenPeriodWithoutDatesWritesTheFirstAndLastIssueDates) {
  // With all four dates empty the period is not left blank in the file: it is filled from the
  // invoices found, 2 March to 1 April.
  ASSERT_TRUE(AdoellenorzesIdoszakExport(Fajl(), {}, {}, {}, {}));
  const QString xml = Ellenorzott(Fajl());
  EXPECT_TRUE(xml.contains(QStringLiteral("<kezdo_ido>2026-03-02</kezdo_ido>\r\n  <zaro_ido>2026-04-01</zaro_ido>")));
  EXPECT_TRUE(xml.contains(QStringLiteral("<zaro_szla_szam>SZ2026/00003</zaro_szla_szam>")));
  EXPECT_FALSE(xml.contains(QStringLiteral("BLK2026/00001")));

  // Fulfilment range only, from the accountant export.
  ASSERT_TRUE(AdoellenorzesIdoszakExport(Fajl(), {}, {}, QDate(2026, 3, 20), QDate(2026, 3, 25)));
  // Both ends of the range count, since the two invoices stand exactly on 20 and 25 March. The
  // fixture gives the fulfilment the same day as the issue.
  EXPECT_EQ(Szamok(Ellenorzott(Fajl())), QStringList({"SZL2026/00001", "2026/00001"}));
}

TEST_F(AdoellenorzesExportTeszt, SingleInvoiceModeServesTheEmail) {
  // Installing the export fills the hook that the next lines take from the main window's table.
  // The function handed over does nothing, as this test needs the hook alone.
  AdoellenorzesExportTelepitese([](const QString&, std::function<void()>) {});
  const auto& export_ = FoablakAblakok().SzamlaAdatExport;
  ASSERT_TRUE(export_);
  ASSERT_TRUE(export_(QStringLiteral("SZ2026/00002"), Fajl(QStringLiteral("SZ202600002._xml"))));
  const QString xml = Ellenorzott(Fajl(QStringLiteral("SZ202600002._xml")));
  EXPECT_EQ(Szamok(xml), QStringList({"SZ2026/00002"}));
  // With a single invoice both ends of the period are its own issue date.
  EXPECT_TRUE(xml.contains(QStringLiteral("<kezdo_ido>2026-03-05</kezdo_ido>\r\n  <zaro_ido>2026-03-05</zaro_ido>")));

  // A receipt sale, a parked invoice or an unknown number: false without a
  // word, no file.
  for (const char* szam : {"BLK2026/00001", "PK2026/00001", "XX2026/00009", "SZ2026/00001' or ''='"}) {
    // The last number contains quotes and must be compared as plain text; it then equals no stored
    // number and is refused like the unknown one.
    EXPECT_FALSE(export_(QString::fromUtf8(szam), Fajl(QStringLiteral("nincs._xml")))) << szam;
    EXPECT_FALSE(QFile::exists(Fajl(QStringLiteral("nincs._xml"))));
  }
  // Covers the successful call as well as the four refused ones, as the messages are not cleared
  // in between.
  EXPECT_TRUE(Ui().uzenetek.empty());
}

TEST_F(AdoellenorzesExportTeszt, WindowChecksTheInputFirst) {
  // One wrong input and the message it must bring. Apart from that one fault the row is valid, so
  // the message can come from no other check.
  struct Eset {
    QDate tol, ig;
    QString utvonal;
    const char* uzenet;
  };
  const QDate marc1(2026, 3, 1), marc31(2026, 3, 31);
  const Eset esetek[] = {
      {{}, marc31, Fajl(), "Kérem, adja meg az adatszolgáltatás intervallumának kezdő dátumát!"},
      {marc1, {}, Fajl(), "Kérem, adja meg az adatszolgáltatás intervallumának záró dátumát!"},
      {marc31, marc1, Fajl(), "Az adatszolgáltatás intervallumának záró dátuma nem lehett korábbi, mint a kezdő dátum!"},
      {marc1, marc31, QStringLiteral("  "), "Kérem, adja meg a feladás fájl helyét és a fájl nevét!"},
      {marc1, marc31, Fajl(QStringLiteral("szamlak.txt")), "A megadott fájl csak XML kiterjesztésű lehet!"},
      {QDate(2027, 1, 1), QDate(2027, 1, 31), Fajl(), "Nincs feladható számla a megadott szűrőfeltételek szerint!"},
  };
  // A new window for each row, so that no date or path is carried over from the row before.
  for (const Eset& e : esetek) {
    Ui().torles();
    TNavEllenorzesForm ablak;
    ablak.ShowEljaras(false, QString());
    // A default QDate stands for a date the user left empty.
    TNavEllenorzesForm::DatumBeallitas(ablak.kelttol, e.tol);
    TNavEllenorzesForm::DatumBeallitas(ablak.keltig, e.ig);
    ablak.EditUtvonal->setText(e.utvonal);
    ablak.RendbenActExecute();
    // The whole list is compared: the first fault found ends the run, and no second message may
    // follow.
    EXPECT_EQ(Ui().szovegek(), QStringList(QString::fromUtf8(e.uzenet)));
    // The result is still 0, so the window was not accepted and the user can mend the input.
    EXPECT_EQ(ablak.result(), 0);
  }
  // Looked at once after the loop, because a file written by one of the rows would still be there.
  EXPECT_FALSE(QFile::exists(Fajl()));
}

TEST_F(AdoellenorzesExportTeszt, WindowExportsOnePadByItsWholePrefix) {
  TNavEllenorzesForm ablak;
  ablak.ShowEljaras(false, QString());
  QStringList elemek;
  for (int i = 0; i < ablak.ComboElotag->count(); ++i)
    elemek << ablak.ComboElotag->itemText(i);
  // Two fixed entries come first, then the prefixes in alphabetical order. BLK and PK are not
  // offered, as their invoices cannot be exported.
  EXPECT_EQ(elemek, QStringList({"minden", "előtag nélkül", "NY", "SZ", "SZL"}));
  TNavEllenorzesForm::DatumBeallitas(ablak.kelttol, QDate(2026, 1, 1));
  TNavEllenorzesForm::DatumBeallitas(ablak.keltig, QDate(2026, 12, 31));
  ablak.EditUtvonal->setText(Fajl());

  // elotag is the text chosen in the list, tol the first serial number wanted, empty for no lower
  // bound. With "SZ" and "2" the invoice 00001 drops out and 00002 and 00003 stay.
  struct Eset {
    const char* elotag;
    const char* tol;
    QStringList szamok;
  };
  const Eset esetek[] = {
      {"SZ", "", {"SZ2026/00001", "SZ2026/00002", "SZ2026/00003"}},
      {"SZ", "2", {"SZ2026/00002", "SZ2026/00003"}},
      {"SZL", "", {"SZL2026/00001"}},
      {"előtag nélkül", "", {"2026/00001"}},
  };
  // The same window serves all four rows, as it does for a user who exports one pad after another;
  // each run writes over the file of the one before.
  for (const Eset& e : esetek) {
    Ui().torles();
    // The answer must be waiting before the button's action runs, because the question is asked
    // inside that call.
    Ui().valaszok.push_back(QMessageBox::Yes);
    ablak.ComboElotag->setCurrentText(QString::fromUtf8(e.elotag));
    ablak.szamlasorszamtol->setText(QString::fromUtf8(e.tol));
    ablak.RendbenActExecute();
    // A fatal check, since the next line reads the first question and the list must not be empty
    // there.
    ASSERT_EQ(Ui().kerdesek.size(), 1u) << e.elotag;
    EXPECT_TRUE(Ui().kerdesek.front().contains(QStringLiteral("Kívánja más számlatömbre vonatkozóan is elkészíteni")));
    EXPECT_EQ(Szamok(Ellenorzott(Fajl())), e.szamok) << e.elotag << " " << e.tol;
    // After a Yes the window stays open for the next pad, unlike the run over all pads at the end.
    EXPECT_EQ(ablak.result(), 0);
  }

  // "minden" tells the count and closes the window.
  Ui().torles();
  // Index 0 is "minden". The lower bound left by the last row is cleared as well, so that nothing
  // narrows the count.
  ablak.ComboElotag->setCurrentIndex(0);
  ablak.szamlasorszamtol->clear();
  ablak.RendbenActExecute();
  ASSERT_EQ(Ui().szovegek().size(), 1);
  // Seven are three SZ, two NY, one SZL and one without prefix.
  EXPECT_TRUE(Ui().szovegek().front().endsWith(QStringLiteral("A számlák száma: 7 db")));
  EXPECT_EQ(ablak.result(), int(QDialog::Accepted));
}

TEST_F(AdoellenorzesExportTeszt, ClausesRepresentativeAndSoleTraderFromTheTexts) {
  // The two notes name different margin schemes and the file has room for one code. The expected 1
  // belongs to the travel agencies of the lower note, not to the used goods of the upper one. The
  // issuer text holds two tax numbers, and the one after the representative's line must go to the
  // representative.
  const int id = Szamla({"KP2026/00001", "G", "2026-05-04", "HUF",
                         "6720 Szeged\nKárász utca 5.\nAdószám: 11111111-2-06\nNyilvántartási szám: 54321\n"
                         "Pénzügyi képviselő: Képviselő Kft.\nAdószám: 22222222-2-42\n"
                         "Cím: 1111 Budapest, Bartók Béla út 10.",
                         "6720 Szeged\nFő tér 1.", nullptr, nullptr,
                         "Különbözet szerinti szabályozás - használt cikkek",
                         "Különbözet szerinti szabályozás - utazási irodák"},
                        {{"Előleg a szerződés alapján", "27%", 1, 10000},
                         {"Közvetítés", "5%", 1, 1000, "Közvetített szolgáltatás"}});
  // The name ending in E.V. makes the issuer a sole trader in the file. With it the registration
  // number from the issuer text is written too.
  Sql(MainConnection, QStringLiteral("update SZAMLA set KIALLITONEV='Kis Péter E.V.' where ID=%1").arg(id));
  // Both fee rows hang on the first line of the invoice, the one with the smallest ID. The fee is
  // rate times quantity, 57.6 x 2 kg = 115.20, and it appears once, from the first note.
  for (const char* megjegyzes : {"A csomagolószer termékdíj összege bruttó árból került felszámításra.",
                                 "A csomagolószer termékdíja a vevő eseti nyilatkozata alapján nem kerül "
                                 "megfizetésre."})
    Lekerdezes(MainConnection)
        .ExecSQL(QStringLiteral("insert into TERMEKDIJ_SZAMLA (TABLATIPUS, TETELSORID, TERMEKDIJID, TIPUS, KTKOD, "
                                "MEGNEVEZES, DIJTETEL, MEGJEGYZES, MENNYISEG, MEE) select 'K', min(ID), 1, 'C', "
                                "'1234', 'Csomagolás', 57.6, ?, 2, 'kg' from BIZTETEL where FEJID=?"),
                 {QString::fromUtf8(megjegyzes), id});
  // Exports by number, so the period and its dates play no part.
  ASSERT_TRUE(AdoellenorzesSzamlaExport(QStringLiteral("KP2026/00001"), Fajl()));
  const QString szamla = SzamlaResz(Ellenorzott(Fajl()), QStringLiteral("KP2026/00001"));
  for (const char* sor :
       {"<adoszam>11111111-2-06</adoszam>\n<nev>Kis Péter E.V.</nev>",
        "</cim>\n<egyeni_vallalkozo>true</egyeni_vallalkozo>\n<ev_nyilv_tart_szam>54321</ev_nyilv_tart_szam>\n"
        "<ev_neve>Kis Péter E.V.</ev_neve>\n</szamlakibocsato>",
        "<kepviselo>\n<adoszam>22222222-2-42</adoszam>\n<nev>Képviselő Kft.</nev>\n<cim>\n"
        "<iranyitoszam>1111</iranyitoszam>\n<telepules>Budapest</telepules>\n<kerulet>11</kerulet>\n"
        "<kozterulet_neve>Bartók Béla</kozterulet_neve>\n<kozterulet_jellege>út</kozterulet_jellege>\n"
        "<hazszam>10</hazszam>\n</cim>\n</kepviselo>",
        "<termeknev>Előleg a szerződés alapján</termeknev>\n<eloleg>1</eloleg>",
        "<mertekegys>db</mertekegys>\n<kozv_szolgaltatas>true</kozv_szolgaltatas>",
        // The buyer's one-off statement has no registered period, which the
        // statement element needs: it is left out.
        "<zaradekok>\n<kulonb_szer_szab>1</kulonb_szer_szab>\n<csomszer_forg_hoz>\n<termek_dij>115.20</termek_dij>\n"
        "<reszenkent_forg_hoz>false</reszenkent_forg_hoz>\n</csomszer_forg_hoz>\n</zaradekok>"})
    EXPECT_TRUE(szamla.contains(QString::fromUtf8(sor))) << sor << "\n" << szamla.toStdString();
}

// The whole file of a small company, byte for byte as the stored sample,
// but the export's date: the issuer and buyer in address parts, the fee
// clauses beside the public-health tax and a deposit, vehicles of every
// kind, reverse charge, notes kept as RTF, texts to escape.
TEST_F(AdoellenorzesExportTeszt, FileMatchesTheStoredSampleByteForByte) {
  const char* sajat = "6720 Szeged\nKárász utca 5.\nAdószám: 11111111-2-06";
  // The customer text given here holds no address; the buyer's address is in the CIMBONTAS row
  // stored next. The upper note is RTF, where \'e9 stands for é, so it has to be turned into plain
  // text before a clause can be recognised. The first item's name has the characters that XML must
  // escape.
  const int reszek = Szamla(
      {"CB2026/00001", "G", "2026-03-12", "HUF", sajat, "Pénzforgalmi elszámolás", nullptr, nullptr,
       "{\\rtf1\\ansi\\deff0 {\\fonttbl{\\f0 Arial;}}\\f0 A n\\'e9peg\\'e9szs\\'e9g\\'fcgyi term\\'e9kad\\'f3 "
       "k\\'f6telezetts\\'e9g az elad\\'f3t terheli\\par}",
       "Önszámlázás"},
      {{"<Csavar> & \"anya\" 'M6'", "FAD", 10, 12.345},
       {"Betétdíj üveg", "ÁKK", 4, 50},
       {"Kisrepülő", "27%", 1, 2500000,
        "Első forgalomba helyezés: 2023.11.30\nTeljes felszállási tömeg: 1200 kg\nLégi kereskedelmi célú\n"
        "Repült órák: 150"},
       {"Vitorlás", "5%", 1, 800000,
        "Első forgalomba helyezés: 2022-06-01\nHossz: 8,5 m\nTevékenység: sport\nHajózott órák: 90"},
       {"Üdítő", "27%", 2, 300, "A népegészségügyi termékadó kötelezettség az eladót terheli."}});
  // The address parts belong to the invoice by FEJID and FEJTIPUS 'S'. Their tax numbers differ
  // from those in the issuer text, so the sample shows which source was taken.
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("insert into CIMBONTAS (FEJID, FEJTIPUS, KIALLADATOK, KIALL_ORSZAG, KIALL_IRSZ, "
                              "KIALL_VAROS, KIALL_UTCA, KIALL_ADOSZAM, KIALL_EUADOSZAM, VEVOADATOK, VEVO_ORSZAG, "
                              "VEVO_IRSZ, VEVO_VAROS, VEVO_UTCA, VEVO_ADOSZAM, VEVO_EUADOSZAM) values (?, 'S', 'T', "
                              "'Magyarország', '1138', 'Budapest', 'Váci út 12/B. 3. lph. 4. em. 2.', '12121212-2-41', "
                              "'HU12121212', 'T', 'Ausztria', 'A-1010', 'Wien', 'Ringstrasse 1', '', 'ATU99999999')"),
               {reszek});
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("insert into TERMEKDIJ_SZAMLA (TABLATIPUS, TETELSORID, TERMEKDIJID, TIPUS, KTKOD, "
                              "MEGNEVEZES, DIJTETEL, MEGJEGYZES, MENNYISEG, MEE) select 'K', min(ID), 1, 'C', '1234', "
                              "'Csomagolás', 57.6, 'A csomagolószer termékdíj összege bruttó árból került "
                              "felszámításra.', 0.5, 'kg' from BIZTETEL where FEJID=? and FEJTIPUS='S'"),
               {reszek});
  const int dijas = Szamla({"TD2026/00001", "G", "2026-03-14", "HUF", sajat, "6720 Szeged\nFő tér 1."},
                           {{"Olaj", "27%", 10, 1000}, {"Szórólap", "27%", 100, 20}});
  // All five notes are put on the last line of the invoice, the one with the largest ID, so one
  // item carries several fee clauses at once.
  for (const char* megjegyzes :
       {"Az egyéb kőolajtermék vevője nem termékdíj-kötelezett.",
        "A reklámhordozó papír termékdíj összege a bruttó árból került felszámításra.",
        "A termékdíj-kötelezettség a Ktdt. 14. § (5) bekezdés a) pont ab) alpontja alapján a vevőt terheli.",
        "A csomagolás termékdíj-kötelezettség az eladót terheli.",
        "A csomagolószer termékdíja a vevő 123/2026 számon iktatott időszakra vonatkozó nyilatkozata alapján nem "
        "kerül megfizetésre."})
    Lekerdezes(MainConnection)
        .ExecSQL(QStringLiteral("insert into TERMEKDIJ_SZAMLA (TABLATIPUS, TETELSORID, TERMEKDIJID, TIPUS, KTKOD, "
                                "MEGNEVEZES, DIJTETEL, MEGJEGYZES, MENNYISEG, MEE) select 'K', max(ID), 1, 'C', "
                                "'1234', 'Díj', 19.1, ?, 3.5, 'kg' from BIZTETEL where FEJID=? and FEJTIPUS='S'"),
                 {QString::fromUtf8(megjegyzes), dijas});

  // March and April take in the seven exportable invoices of the fixture besides the two stored
  // here, so the sample has to change when one of those does.
  ASSERT_TRUE(AdoellenorzesIdoszakExport(Fajl(), QDate(2026, 3, 1), QDate(2026, 4, 30), {}, {}));
  // Called for its checks; the returned text is not needed, as the bytes are compared below.
  Ellenorzott(Fajl());
  // The export writes the current day into the file. Emptying that element on both sides lets the
  // comparison hold on whatever day the test runs, while the element itself must still be there.
  const auto exportDatumNelkul = [](QByteArray b) {
    static const QRegularExpression datum(QStringLiteral("<export_datuma>[0-9-]*</export_datuma>"));
    return QString::fromUtf8(b).replace(datum, QStringLiteral("<export_datuma/>")).toUtf8();
  };
  QFile irt(Fajl()), minta(QStringLiteral(LOMVARA_NAV_MINTAK "/adoellenorzes.xml"));
  ASSERT_TRUE(irt.open(QIODevice::ReadOnly));
  ASSERT_TRUE(minta.open(QIODevice::ReadOnly)) << minta.fileName().toStdString();
  const QByteArray vart = exportDatumNelkul(minta.readAll());
  const QByteArray kapott = exportDatumNelkul(irt.readAll());
  // Compared inside EXPECT_TRUE so that a failure prints the whole new file as text.
  EXPECT_TRUE(kapott == vart) << kapott.toStdString();
}

// The bar counts the invoices as they are written. A write that fails
// midway (the file size limit reached after the first invoices) ends the
// export there: no file, no temporary file, and the message says so.
TEST_F(AdoellenorzesExportTeszt, BarCountsTheInvoicesAndAWriteFailingMidwayLeavesNoFile) {
  TFolyamatbanForm folyamat;
  // The export reaches the progress window through this global pointer, so the test's own window
  // is put in its place and the former pointer kept for putting back.
  TFolyamatbanForm* const elozo = std::exchange(FolyamatbanForm, &folyamat);
  std::vector<int> ertekek;
  // Zero and below are left out, since setting up or resetting the bar also changes its value;
  // what is recorded is the count of invoices.
  QObject::connect(folyamat.ProgressBar1, &QProgressBar::valueChanged, [&ertekek](int ertek) {
    if (ertek > 0)
      ertekek.push_back(ertek);
  });
  const auto marcius = [this] { return AdoellenorzesIdoszakExport(Fajl(), QDate(2026, 3, 1), QDate(2026, 3, 31), {}, {}); };
  EXPECT_TRUE(marcius());
  EXPECT_EQ(folyamat.ProgressBar1->maximum(), 6);
  // Each step from 1 to 6 must be seen once and in order, so a bar that jumps to the end fails
  // here.
  EXPECT_EQ(ertekek, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Szamok(Ellenorzott(Fajl())).size(), 6);
  // Removed so that a file found after the second run could come from that run alone.
  ASSERT_TRUE(QFile::remove(Fajl()));

  ertekek.clear();
  rlimit eredeti{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &eredeti), 0);
  // Starts from the present limits and changes the soft one alone. With the hard limit untouched
  // the process may raise the soft one again afterwards.
  rlimit kicsi = eredeti;
  // In bytes: enough for the header and the first invoices, too little for all six.
  kicsi.rlim_cur = 3000;
  // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write return an error that the export can handle, so this has to stand before the limit is
  // set.
  const auto jelzes = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &kicsi), 0);
  const bool kesz = marcius();
  // The limit holds for the whole process, including a log the test output may go to, so it is
  // lifted before anything is checked or reported.
  setrlimit(RLIMIT_FSIZE, &eredeti);
  std::signal(SIGXFSZ, jelzes);
  FolyamatbanForm = elozo;
  EXPECT_FALSE(kesz);
  // Must hold before back() is read. Together with the next line it proves that the write broke
  // off after at least one invoice and before the sixth.
  ASSERT_FALSE(ertekek.empty());
  EXPECT_LT(ertekek.back(), 6);
  ASSERT_EQ(Ui().szovegek().size(), 1);
  EXPECT_TRUE(Ui().szovegek().front().startsWith(QStringLiteral("Az XML fájl létrehozása során hiba lépett fel!\rA fájl (") +
                                                  Fajl() + QStringLiteral(") nem írható: ")))
      << Ui().szovegek().front().toStdString();
  // The pattern has a star after the extension too, so it also finds a temporary file named by
  // adding a suffix to the target's name.
  EXPECT_EQ(QDir(mappa.path()).entryList({QStringLiteral("*.xml*")}, QDir::Files), QStringList());
}

TEST_F(AdoellenorzesExportTeszt, FailedWriteLeavesNoFile) {
  // The folder of the target is never created, so here the writing cannot even begin, unlike the
  // failure midway above.
  const QString fajl = mappa.filePath(QStringLiteral("nincsilyen/szamlak.xml"));
  // The period has valid invoices, so the refusal can come from the missing folder alone.
  EXPECT_FALSE(AdoellenorzesIdoszakExport(fajl, QDate(2026, 3, 1), QDate(2026, 3, 31), {}, {}));
  // The message names the file and the reason.
  EXPECT_EQ(Ui().szovegek(), QStringList(QStringLiteral("Az XML fájl létrehozása során hiba lépett fel!\rA fájl (") + fajl +
                                         QStringLiteral(") nem írható: a mappa nem létezik: ") +
                                         mappa.filePath(QStringLiteral("nincsilyen")) + QLatin1Char('.')));
  EXPECT_FALSE(QFile::exists(fajl));
  // Nothing may be left in the parent folder either.
  EXPECT_EQ(QDir(mappa.path()).entryList(QDir::Files), QStringList());
}

// Each kind, VAT case, clause and extreme a firm issues, one invoice each:
// its file passes the official schema with the content the field meanings
// ask, or the export refuses it before the file, naming it and the field.
TEST_F(AdoellenorzesExportTeszt, EveryInvoiceIsWrittenAsTheSchemaAllowsOrRefusedByNumber) {
  // Makes a preparation step that links the new invoice to an earlier one named by its number. The
  // SELECT looks up that invoice's ID, so it must already be stored: with an unknown number no row
  // would be inserted, and no error raised.
  const auto link = [this](const char* kit) {
    return [this, kit](int id) {
      Sql(MainConnection, QStringLiteral("insert into BIZONYLATKAPCSOLAT (TIPUS, FEJTIPUS, FEJID, CELTIPUS, CELID) "
                                         "select 'B', 'S', %1, 'S', ID from SZAMLA where SZAMLASZAM = '%2'")
                              .arg(id)
                              .arg(QLatin1String(kit)));
    };
  };
  const auto dijak = [](std::initializer_list<const char*> megjegyzesek) {
    return [megjegyzesek](int id) {
      for (const char* megjegyzes : megjegyzesek)
        Lekerdezes(MainConnection)
            .ExecSQL(QStringLiteral("insert into TERMEKDIJ_SZAMLA (TABLATIPUS, TETELSORID, TERMEKDIJID, TIPUS, KTKOD, "
                                    "MEGNEVEZES, DIJTETEL, MEGJEGYZES, MENNYISEG, MEE) select 'K', min(ID), 1, 'C', "
                                    "'1234', 'Díj', 20, ?, 2, 'kg' from BIZTETEL where FEJID=? and FEJTIPUS='S'"),
                     {QString::fromUtf8(megjegyzes), id});
    };
  };
  // Exactly 100 characters, the longest name the file takes; used for the issuer, the buyer and
  // the item at once.
  const QString szaz = QString(100, QLatin1Char('N'));
  // A town of 101 characters, one more than allowed, with a valid postal code and street so that
  // the length is the single fault.
  const QString hosszuVaros = QStringLiteral("1234 ") + QString(101, QLatin1Char('V')) + QStringLiteral("\nFő utca 1.");
  // The table stores a bare pointer into these bytes, so they need a name and must live as long as
  // the table.
  const QByteArray hosszuVarosUtf8 = hosszuVaros.toUtf8();
  // A row either succeeds, with vart found in the invoice's element and nincs absent from it, or
  // is refused, with hiba as the complete list of its faults. The two lists are not looked at when
  // hiba is set.
  struct Eset {
    SzamlaFej fej;
    std::vector<Tetel> tetelek;
    // Called with the ID of the stored invoice, before the export; empty when the header and lines
    // are enough.
    std::function<void(int)> elokeszites = {};
    std::vector<const char*> vart = {};
    std::vector<const char*> nincs = {};
    const char* hiba = nullptr;  // refused: what the warning says of the invoice
  };
  // The rows share one database and run from top to bottom: 00008 is linked to the advance 00007,
  // 00009 cancels 00008 and 00010 corrects 00001. The last row clears the company's tax number, so
  // a row placed after it would run without one. Some numbers traced: 5 / 105 = 4.76%, 18 / 118 =
  // 15.25%, 270 euros at 400 are 108000 forints, and 0.0004 kg at 900000 is worth 360 but its
  // quantity rounds to 0.
  const Eset esetek[] = {
      {.fej = {"TB2026/00001"},
       .tetelek = {{"Alma", "27%", 2, 1000}, {"Szilva", "18%", 1, 100}, {"Könyv", "5%", 1, 100}, {"Körte", "27%", 1, 1}},
       .vart = {"<adokulcs>18.00</adokulcs>\n<adoertek>18.00</adoertek>",
                "<afarovat>\n<nettoar>2001.00</nettoar>\n<adokulcs>27.00</adokulcs>"}},
      {.fej = {"TB2026/00002"},
       .tetelek = {{"Bérleti díj", "TAM", 1, 1000}, {"Kártérítés", "ÁKK", 1, 500}, {"Építés", "FAD", 1, 2000}},
       .vart = {"<zaradekok>\n<ford_ado>true</ford_ado>\n<adoment_hiv>true</adoment_hiv>\n</zaradekok>"}},
      // Simplified: the VAT share at 5 and 18 %; none exists for 0 %.
      {.fej = {"TB2026/00003", "E"},
       .tetelek = {{"Újság", "5%", 1, 100}, {"Tej", "18%", 1, 100}, {"Jegy", "AAM", 1, 100}},
       .vart = {"<szazalekertek>4.76</szazalekertek>", "<szazalekertek>15.25</szazalekertek>",
                "<adoertek>0.00</adoertek>\n<bruttoar>100.00</bruttoar>"},
       .nincs = {"<szazalekertek>0.00</szazalekertek>"}},
      // Foreign currency: the line's VAT in forints at the invoice's rate,
      // the summary in the invoice's currency.
      {.fej = {.szam = "TB2026/00004", .deviza = "EUR", .arfolyam = 400},
       .tetelek = {{"Gép", "27%", 1, 1000}},
       .vart = {"<adokulcs>27.00</adokulcs>\n<adoertek>108000.00</adoertek>",
                "<afarovat>\n<nettoar>1000.00</nettoar>\n<adokulcs>27.00</adokulcs>\n<adoertek>270.00</adoertek>",
                "<penznem>EUR</penznem>"}},
      // A foreign buyer's number: a community number with its country code,
      // none at all without one; never the domestic field.
      {.fej = {.szam = "TB2026/00005", .ugyfel = "10001 New York\n5th Avenue 1\nTax number: 12-3456789"},
       .tetelek = {{"Szoftver", "27%", 1, 1000}},
       .vart = {"<vevo>\n<nev>Vevő &amp; Társa</nev>"}},
      {.fej = {.szam = "TB2026/00006", .ugyfel = "1010 Wien\nRingstrasse 1\nAdószám: ATU12345678"},
       .tetelek = {{"Szoftver", "27%", 1, 1000}},
       .vart = {"<vevo>\n<kozadoszam>ATU12345678</kozadoszam>\n<nev>"}},
      // An exempt advance is an advance; the final invoice that offsets it,
      // its storno and its correction are final invoices.
      {.fej = {"TB2026/00007"},
       .tetelek = {{"Előleg a szerződés alapján", "AAM", 1, 5000}},
       .vart = {"<termeknev>Előleg a szerződés alapján</termeknev>\n<eloleg>1</eloleg>"}},
      {.fej = {"TB2026/00008"},
       .tetelek = {{"Gép", "AAM", 1, 20000}, {"Előleg a szerződés alapján", "AAM", -1, 5000}},
       .elokeszites = link("TB2026/00007"),
       .vart = {"<termeknev>Gép</termeknev>\n<menny>", "<termeknev>Előleg a szerződés alapján</termeknev>\n<eloleg>2</eloleg>"}},
      {.fej = {.szam = "TB2026/00009", .jelzo = "S", .hivatkozas = "TB2026/00008"},
       .tetelek = {{"Gép", "AAM", -1, 20000}, {"Előleg a szerződés alapján", "AAM", 1, 5000}},
       .vart = {"<szlatipus>4</szlatipus>", "<eloleg>2</eloleg>",
                "<modosito_szla>\n<eredeti_sorszam>TB2026/00008</eredeti_sorszam>\n</modosito_szla>"}},
      {.fej = {.szam = "TB2026/00010", .jelzo = "H", .hivatkozas = "TB2026/00001"},
       .tetelek = {{"Alma", "27%", -1, 1000}},
       .vart = {"<szlatipus>3</szlatipus>", "<eredeti_sorszam>TB2026/00001</eredeti_sorszam>"}},
      // Every clause at once, in the schema's order.
      {.fej = {.szam = "TB2026/00011", .kiallito = "6720 Szeged\nKárász utca 5.\nAdószám: 11111111-2-06\nÖnszámlázás",
               .felso = "Pénzforgalmi elszámolás", .also = "Különbözet szerinti szabályozás - műalkotások"},
       .tetelek = {{"Üdítő", "27%", 2, 300, "A népegészségügyi termékadó kötelezettség az eladót terheli."},
                   {"Betétdíj üveg", "ÁKK", 4, 50}},
       .elokeszites = dijak({"Az egyéb kőolajtermék vevője nem termékdíj-kötelezett.",
                             "A termékdíj-kötelezettség a Ktdt. 14. § (5) bekezdés b) pont bc) alpontja alapján a "
                             "vevőt terheli.",
                             "A csomagolószer termékdíj összege bruttó árból került felszámításra.",
                             "A csomagolószer termékdíja a vevő 77/2026 számon iktatott időszakra vonatkozó "
                             "nyilatkozata alapján nem kerül megfizetésre.",
                             "A reklámhordozó papír termékdíj összege a bruttó árból került felszámításra."}),
       .vart = {"<zaradekok>\n<penzforgelsz>true</penzforgelsz>\n<onszamla>true</onszamla>\n"
                "<adoment_hiv>true</adoment_hiv>\n<kulonb_szer_szab>3</kulonb_szer_szab>\n"
                "<termekdij_szlas_atvallalas>40.00</termekdij_szlas_atvallalas>\n<termekdij_szerzes_atvallalas>\n"
                "<bekezdes_pontja>b</bekezdes_pontja>\n<bekezdes_alpontja>bc</bekezdes_alpontja>\n"
                "</termekdij_szerzes_atvallalas>\n<csomszer_forg_hoz>\n<termek_dij>40.00</termek_dij>\n"
                "<reszenkent_forg_hoz>false</reszenkent_forg_hoz>\n<vevo_nyilatkozat>\n"
                "<vevo_nem_fizet>false</vevo_nem_fizet>\n<iktatott_idoszak>77/2026</iktatott_idoszak>\n"
                "</vevo_nyilatkozat>\n</csomszer_forg_hoz>\n<reklam_papir>40.00</reklam_papir>\n<neta>true</neta>\n"
                "<betet_dij>200.00</betet_dij>\n</zaradekok>"}},
      // The extremes the file takes: names of 100 characters, whole amounts
      // of 12 digits, the smallest quantity that rounds to 0.01; a unit
      // price below half a fillér is left out, not written as 0.
      {.fej = {.szam = "TB2026/00012", .ugyfelnev = szaz, .kiallitonev = szaz},
       .tetelek = {{szaz, "27%", 1, 15000000000.0}},
       .vart = {"<nettoar>15000000000.00</nettoar>", "<bruttoarossz>19050000000.00</bruttoarossz>"}},
      {.fej = {"TB2026/00023"},
       .tetelek = {{"Só", "27%", 0.005, 100, nullptr, "kg"}, {"Csavar", "27%", 100000, 0.004}},
       .vart = {"<menny>0.01</menny>", "<nettoar>400.00</nettoar>\n<adokulcs>27.00</adokulcs>"},
       .nincs = {"<nettoegysar>0.00</nettoegysar>"}},
      // No placeholder for what the texts lack: a representative without a
      // postal code and a sole trader without a registration number are
      // written without them.
      {.fej = {.szam = "TB2026/00013",
               .kiallito = "6720 Szeged\nKárász utca 5.\nAdószám: 11111111-2-06\nPénzügyi képviselő: Képviselő Kft.\n"
                           "Adószám: 22222222-2-42\nCím: Budapest, Fő utca 1.",
               .kiallitonev = QStringLiteral("Kis Péter E.V.")},
       .tetelek = {{"Munka", "27%", 1, 1000}},
       .vart = {"</cim>\n<egyeni_vallalkozo>true</egyeni_vallalkozo>\n<ev_neve>Kis Péter E.V.</ev_neve>"},
       .nincs = {"<kepviselo>", "<ev_nyilv_tart_szam>"}},
      // Refused, each naming the invoice and what to mend.
      {.fej = {"TB2026/00014"}, .tetelek = {}, .hiba = "nincs tétele"},
      {.fej = {"TB2026/00015"}, .tetelek = {{"Tanácsadás", "27%", 1, 1000, nullptr, ""}},
       .hiba = "1. tétel: a mennyiségi egysége üres"},
      {.fej = {"TB2026/00016"}, .tetelek = {{"Alma", "27%", 1, 100}, {"", "27%", 1, 100}},
       .hiba = "2. tétel: a megnevezése üres"},
      {.fej = {"TB2026/00017"}, .tetelek = {{"Sáfrány", "27%", 0.0004, 900000, nullptr, "kg"}},
       .hiba = "1. tétel: a mennyisége két tizedesjegyre kerekítve 0"},
      {.fej = {"TB2026/00018"}, .tetelek = {{"Erőmű", "AAM", 1, 10000000000.55}},
       .hiba = "1. tétel: a nettó egységára 12 számjegynél hosszabb, a nettó értéke 12 számjegynél hosszabb, a bruttó "
               "értéke 12 számjegynél hosszabb; az ÁFA-összesítő (AAM) 12 számjegynél hosszabb; a nettó végösszeg "
               "12 számjegynél hosszabb; a bruttó végösszeg 12 számjegynél hosszabb"},
      // A counter sale without a buyer.
      {.fej = {.szam = "TB2026/00019", .tipus = "E", .ugyfel = "", .ugyfelnev = QStringLiteral("")},
       .tetelek = {{"Kávé", "27%", 1, 500}},
       .hiba = "a vevő neve hiányzik; a vevő irányítószáma hiányzik vagy hibás; a vevő települése hiányzik; a vevő "
               "címében a közterület neve hiányzik"},
      {.fej = {.szam = "TB2026/00020", .ugyfel = "Budapest"}, .tetelek = {{"Alma", "27%", 1, 100}},
       .hiba = "a vevő irányítószáma hiányzik vagy hibás; a vevő címében a közterület neve hiányzik"},
      {.fej = {.szam = "TB2026/00021", .ugyfel = hosszuVarosUtf8.constData()}, .tetelek = {{"Alma", "27%", 1, 100}},
       .hiba = "a vevő települése 100 karakternél hosszabb"},
      // An issuer text without a tax number, and none among the company's data.
      {.fej = {.szam = "TB2026/00022", .kiallito = "6720 Szeged\nKárász utca 5."},
       .tetelek = {{"Alma", "27%", 1, 100}},
       .elokeszites = [](int) { BeallitasIr(QStringLiteral("CEG_ADOSZAM"), QString()); },
       .hiba = "a kiállító adószáma hiányzik vagy hibás, és a cég adatai között sincs érvényes adószám"},
  };
  for (const Eset& e : esetek) {
    const QString szam = QString::fromUtf8(e.fej.szam);
    // Adds the invoice number to each failure below, as the rows share the same checks.
    SCOPED_TRACE(e.fej.szam);
    Ui().torles();
    const int id = Szamla(e.fej, e.tetelek);
    if (e.elokeszites)
      e.elokeszites(id);
    const QString fajl = Fajl(QStringLiteral("tabla.xml"));
    // The rows use one file name, so a file left by the row before would pass for this one's
    // result.
    QFile::remove(fajl);
    const bool kesz = AdoellenorzesSzamlaExport(szam, fajl);
    const QString uzenet = Ui().szovegek().join(QLatin1Char('\n'));
    if (e.hiba) {
      EXPECT_FALSE(kesz);
      EXPECT_FALSE(QFile::exists(fajl));
      EXPECT_EQ(Ui().szovegek().size(), 1);
      EXPECT_TRUE(uzenet.startsWith(QStringLiteral("Az adatszolgáltatás nem készült el")));
      // The line ends on both sides make this the whole entry of the invoice: a fault too many
      // after the expected ones fails as surely as a missing one.
      EXPECT_TRUE(uzenet.contains(QLatin1Char('\r') + szam + QStringLiteral(": ") + QString::fromUtf8(e.hiba) +
                                  QLatin1Char('\r')))
          << uzenet.toStdString();
      continue;
    }
    EXPECT_TRUE(kesz) << uzenet.toStdString();
    // A successful export by number is silent, without even a count.
    EXPECT_TRUE(Ui().uzenetek.empty());
    const QString resz = SzamlaResz(Ellenorzott(fajl), szam);
    for (const char* sor : e.vart)
      EXPECT_TRUE(resz.contains(QString::fromUtf8(sor))) << sor << "\n" << resz.toStdString();
    for (const char* sor : e.nincs)
      EXPECT_FALSE(resz.contains(QString::fromUtf8(sor))) << sor << "\n" << resz.toStdString();
  }
}

// One invoice the file cannot take refuses the whole period before the file
// is opened (an old file stays as it was): the warning names the first five
// refused in the file's order and counts the rest; the valid ones are not
// named.
TEST_F(AdoellenorzesExportTeszt, ARefusedInvoiceStopsThePeriodBeforeTheFile) {
  // The fixture's invoices end on 1 April, so the May period holds this valid one and the seven
  // below.
  Szamla({"SZ2026/00004", "G", "2026-05-02"}, {{"Alma", "27%", 1, 100}});
  // Numbers from NYB2026/00001 to 00007, the counter padded to five digits. The pointer from
  // qPrintable lives until the end of the full statement, which is long enough because Szamla() is
  // called within it.
  for (int i = 1; i <= 7; ++i)
    Szamla({.szam = qPrintable(QStringLiteral("NYB2026/%1").arg(i, 5, 10, QLatin1Char('0'))), .tipus = "E",
            .kelt = "2026-05-03", .ugyfel = "", .ugyfelnev = QStringLiteral("")},
           {{"Kávé", "27%", 1, 500}});
  // Stands for the result of an earlier export. Any opening for writing would empty it, so its
  // content shows whether the export touched the file.
  QFile regi(Fajl());
  ASSERT_TRUE(regi.open(QIODevice::WriteOnly));
  regi.write("régi");
  regi.close();
  EXPECT_FALSE(AdoellenorzesIdoszakExport(Fajl(), QDate(2026, 5, 1), QDate(2026, 5, 31), {}, {}));
  ASSERT_EQ(Ui().szovegek().size(), 1);
  const QStringList sorok = Ui().szovegek().front().split(QLatin1Char('\r'));
  // Eight lines are the heading, five invoices, the count of the rest and the closing request. The
  // check is fatal because the lines are read by index below.
  ASSERT_EQ(sorok.size(), 8) << Ui().szovegek().front().toStdString();
  EXPECT_EQ(sorok.front(), QStringLiteral("Az adatszolgáltatás nem készült el, mert az alábbi számlák adatai nem "
                                          "írhatók a jogszabály által előírt XML formátumba:"));
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(sorok.at(i), QStringLiteral("NYB2026/%1: a vevő neve hiányzik; a vevő irányítószáma hiányzik vagy "
                                          "hibás; a vevő települése hiányzik; a vevő címében a közterület neve "
                                          "hiányzik")
                               .arg(i, 5, 10, QLatin1Char('0')));
  // Seven refused less the five named.
  EXPECT_EQ(sorok.at(6), QStringLiteral("További hibás számlák: 2 db"));
  EXPECT_EQ(sorok.at(7), QStringLiteral("Kérem, javítsa a megnevezett adatokat, majd készítse el újra az "
                                         "adatszolgáltatást!"));
  ASSERT_TRUE(regi.open(QIODevice::ReadOnly));
  EXPECT_EQ(regi.readAll(), QByteArray("régi"));
  // The old file is alone in the folder, so no temporary file was begun either.
  EXPECT_EQ(QDir(mappa.path()).entryList(QDir::Files), QStringList({QStringLiteral("szamlak.xml")}));

  // Decided before the file: a folder that is not there is not reached.
  Ui().torles();
  // This same missing folder brings the "nem írható" message when the invoices are valid; here the
  // refusal of the data must come first.
  const QString nincs = mappa.filePath(QStringLiteral("nincsilyen/szamlak.xml"));
  EXPECT_FALSE(AdoellenorzesIdoszakExport(nincs, QDate(2026, 5, 1), QDate(2026, 5, 31), {}, {}));
  ASSERT_EQ(Ui().szovegek().size(), 1);
  EXPECT_TRUE(Ui().szovegek().front().startsWith(QStringLiteral("Az adatszolgáltatás nem készült el")));
}

}  // namespace
