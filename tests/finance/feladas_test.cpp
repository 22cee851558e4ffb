// The accounting exports: the own and the RLB text files compared byte for
// byte (code page 1250, separators, CR LF), the three spreadsheet files read
// back cell by cell, and the window's checks and remembered choices.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

#include "common/szamok.h"
#include "common/beallitasok.h"
#include "common/helyimappak.h"
#include "common/kodlap.h"
#include "finance/cashbook.h"
#include "finance/feladascsv.h"
#include "finance/feladaskonyvelesnek.h"
#include "finance/feladasrlb.h"
#include "finance/feladasxls.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/spreadsheet/munkafuzet.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/uzenetek.h"
#include "tests/penz/penzteszt.h"

namespace {

// The file against the expected bytes, shown as text when they differ.
void bajtonkent(const QByteArray& tenyleges, const QByteArray& vart) {
  // The decoded texts are compared first because gtest prints them readably. The raw bytes are
  // compared as well, since that is the actual requirement on the file.
  EXPECT_EQ(KodlaprolAlakitas(tenyleges, "CP1250").toStdString(), KodlaprolAlakitas(vart, "CP1250").toStdString());
  EXPECT_EQ(tenyleges, vart);
}

QByteArray fajlTartalom(const QString& fajl) {
  QFile f(fajl);
  // A file that cannot be opened gives an empty array, so it shows up as a difference in the
  // comparison and not as a crash.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines as the file must hold them: CP1250, each ended by CR LF.
QByteArray cp1250Sorok(const QStringList& sorok) {
  // join() puts the separator only between lines, so the last CR LF is added by hand. Without it
  // the expected content would lack the end of its last line.
  return KodlapraAlakitas(sorok.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), "CP1250");
}

// Every cell of the workbook's first sheet: "A1=value", with " [format]"
// for a number format, " <align>" and " b" for bold.
QStringList cellak(const QString& fajl) {
  // The script reads the raw XML of the package with Python's standard library, so the check does
  // not depend on the program's own workbook reader. It prints SHEET= first, COLS= second and then
  // the cells, which is why tests look at indexes 0 and 1. Shared strings are resolved from their
  // index. A format is shown only if the file defines it itself; a built-in one prints nothing.
  const QString script = QStringLiteral(R"(
import sys, zipfile, xml.etree.ElementTree as ET
m = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
z = zipfile.ZipFile(sys.argv[1])
st = ET.fromstring(z.read('xl/styles.xml'))
fonts = [f.find(m + 'b') is not None for f in st.find(m + 'fonts')]
fmts = {n.get('numFmtId'): n.get('formatCode') for n in (st.find(m + 'numFmts') or [])}
xfs = []
for x in st.find(m + 'cellXfs'):
    a = x.find(m + 'alignment')
    xfs.append((fonts[int(x.get('fontId', '0'))], fmts.get(x.get('numFmtId', '0'), ''), a.get('horizontal') if a is not None else ''))
ss = [''.join(t.text or '' for t in si.iter(m + 't')) for si in ET.fromstring(z.read('xl/sharedStrings.xml'))] if 'xl/sharedStrings.xml' in z.namelist() else []
ws = ET.fromstring(z.read('xl/worksheets/sheet1.xml'))
print('SHEET=' + ET.fromstring(z.read('xl/workbook.xml')).find(m + 'sheets')[0].get('name'))
print('COLS=%d' % len(ws.find(m + 'cols') or []))
for c in ws.iter(m + 'c'):
    v = c.find(m + 'v')
    val = '' if v is None else v.text
    if c.get('t') == 's':
        val = ss[int(val)]
    elif c.get('t') == 'inlineStr':
        val = ''.join(t.text or '' for t in c.iter(m + 't'))
    b, f, a = xfs[int(c.get('s', '0'))]
    print(c.get('r') + '=' + val + (' [' + f + ']' if f else '') + (' <' + a + '>' if a else '') + (' b' if b else ''))
)");
  QProcess p;
  p.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, fajl});
  // If Python is missing or the script breaks, the output is empty and so is the list. A test that
  // only checked for absent cells would then pass, so the first use asserts that the list has
  // content.
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The separator is a parameter because the own format uses a bar and the RLB format a semicolon.
// Empty strings stay as empty fields, which keeps the positions right.
QString mezok(std::initializer_list<QString> l, QChar elvalaszto) { return QStringList(l).join(elvalaszto); }

// The fixture builds invoices, lines and partners straight in the database, so each test controls
// exactly what an export finds. Helpers fill in defaults and a test names only the fields it is
// about. Files go to a temporary folder that is new for each test, which lets tests demand that
// the folder holds the expected files and nothing more.
class FeladasTeszt : public PenzTeszt {
 protected:
  void SetUp() override {
    PenzTeszt::SetUp();
    Ui().torles();
    // Lines, partners and split addresses are emptied so that the exports contain only what the
    // test adds. The partner sheet, for one, is written without any period to narrow it.
    Urites({QStringLiteral("BIZTETEL"), QStringLiteral("UGYFEL"), QStringLiteral("CIMBONTAS")});
    ASSERT_TRUE(mappa.isValid());
    // Ids of VAT keys are looked up by rate and not written in. The lowest is taken because
    // several rows may hold the same rate; RLBOtodikAFAKodotMegnevezveElutasit, for example,
    // inserts a second 27.
    afa27 = SqlSzam(MainConnection, QStringLiteral("select min(id) from afakulcs where kulcs=27"));
    afa5 = SqlSzam(MainConnection, QStringLiteral("select min(id) from afakulcs where kulcs=5"));
    keszpenz = fizmod(QStringLiteral("Készpénz"));
    atutalas = fizmod(QStringLiteral("Átutalás"));
  }

  QString fajl(const QString& nev) const { return mappa.filePath(nev); }

  // Returns the id of the payment method with this name and inserts it when there is none, so
  // tests work whether or not the database came with it.
  int fizmod(const QString& nev) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select id from fizmod where megnevezes=?"), {nev});
    if (q.Eof())
      return Beszuras(QStringLiteral("FIZMOD"), {{QStringLiteral("MEGNEVEZES"), nev}});
    const int id = q.AsInteger(QStringLiteral("id"));
    // The found row gets the exact spelling asked for. The database's comparison may have matched
    // a name that differs, for instance in case, and the exports print the stored name byte for
    // byte.
    q.ExecSQL(QStringLiteral("update fizmod set megnevezes=? where id=?"), {nev, id});
    return id;
  }

  int partner(const QString& nev, const QString& torolt = QString()) {
    QVariantMap m{{QStringLiteral("SZLANEV"), nev}, {QStringLiteral("SZLAORSZAG"), QStringLiteral("Magyarország")}};
    // TOROLT is set only on request; "T" makes the partner inactive. Otherwise the column is left
    // out of the insert and takes the database's default.
    if (!torolt.isEmpty())
      m.insert(QStringLiteral("TOROLT"), torolt);
    return Beszuras(QStringLiteral("UGYFEL"), m);
  }

  // Adds an invoice that is valid for the March exports as it stands: a posted type, March dates,
  // forint at rate 1, and transfer as payment. The map given by the test then overrides single
  // fields, so a test shows only what matters to it. Returns the id, which tetel() needs.
  int szamla(const QString& szam, const QVariantMap& ertekek) {
    QVariantMap m{{QStringLiteral("SZAMLASZAM"), szam},
                  {QStringLiteral("TIPUSINFO"), QStringLiteral("G")},
                  {QStringLiteral("KELT"), QDateTime(QDate(2026, 3, 5), QTime())},
                  {QStringLiteral("TELJESITES"), QDateTime(QDate(2026, 3, 5), QTime())},
                  {QStringLiteral("ESEDEKESSEG"), QDateTime(QDate(2026, 3, 13), QTime())},
                  {QStringLiteral("DEVIZANEM"), QStringLiteral("Ft")},
                  {QStringLiteral("ARFOLYAM"), 1.0},
                  {QStringLiteral("FIZMODKOD"), atutalas},
                  {QStringLiteral("TIZEDESBEALLITASOK"), QStringLiteral("2222")}};
    // insert() replaces the value of a key that is already in the map, so the test's values win
    // over the defaults. The loop must therefore come after the defaults are set.
    for (auto it = ertekek.begin(); it != ertekek.end(); ++it)
      m.insert(it.key(), it.value());
    return Beszuras(QStringLiteral("SZAMLA"), m);
  }

  // Adds a line to an invoice. FEJTIPUS and FEJID together tie it to its head, so a line with
  // another FEJTIPUS would not belong to an invoice even with the same id. Quantity, unit and
  // warehouse have defaults, and values in the map override them as in szamla().
  void tetel(int szamlaId, const QVariantMap& ertekek) {
    QVariantMap m{{QStringLiteral("FEJTIPUS"), QStringLiteral("S")}, {QStringLiteral("FEJID"), szamlaId},
                  {QStringLiteral("RAKTARID"), 1}, {QStringLiteral("MEE"), QStringLiteral("db")},
                  {QStringLiteral("MENNYISEG"), 1.0}};
    for (auto it = ertekek.begin(); it != ertekek.end(); ++it)
      m.insert(it.key(), it.value());
    Beszuras(QStringLiteral("BIZTETEL"), m);
  }

  // Issued in March: two drafts that never go (parked, receipt sale), and
  // one of April.
  void kihagyottak() {
    // F/1 and N/1 keep the default date of the 5th of March, so their type alone can keep them
    // out. A/9 has a posted type and is dated one day after the end of the period, so only its
    // date can.
    szamla(QStringLiteral("F/1"), {{QStringLiteral("TIPUSINFO"), QStringLiteral("F")}});
    szamla(QStringLiteral("N/1"), {{QStringLiteral("TIPUSINFO"), QStringLiteral("N")}});
    szamla(QStringLiteral("A/9"), {{QStringLiteral("KELT"), QDateTime(QDate(2026, 4, 1), QTime())}});
  }

  // Both ends belong to the first pair of dates, which limits the date of issue. The second pair
  // stays null and sets no limit.
  const TFeladasIdoszak marcius{QDate(2026, 3, 1), QDate(2026, 3, 31), {}, {}};
  QTemporaryDir mappa;
  int afa27 = 0, afa5 = 0, keszpenz = 0, atutalas = 0;
};

TEST_F(FeladasTeszt, SajatSzovegesFajlBajtrolBajtra) {
  // The name carries the field separator and quotes on purpose. In the file the bar must become an
  // underscore and the quotes must vanish, giving "Alfa _ Bt"; a bar left in would shift every
  // later field of the line.
  const int alfa = partner(QStringLiteral("Alfa | \"Bt\""));
  // The texts mix CR LF and a lone CR, and each of them must turn into a single space, since a
  // line break would split the record. Apostrophes are dropped like quotes, so "Kő u. 'B'" ends as
  // "Kő u. B".
  const int a1 = szamla(QStringLiteral("A/1"),
                        {{QStringLiteral("KIALLITONEV"), QStringLiteral("Teszt Kft")},
                         {QStringLiteral("KIALLITOADATOK"), QStringLiteral("1011 Bp\r\nFő u. 1.")},
                         {QStringLiteral("UGYFELID"), alfa},
                         {QStringLiteral("UGYFELNEV"), QStringLiteral("Alfa | \"Bt\"")},
                         {QStringLiteral("UGYFELADATOK"), QStringLiteral("Szeged\rKő u. 'B'")},
                         {QStringLiteral("FIZMODKOD"), keszpenz},
                         {QStringLiteral("NETTO"), 1234.5},
                         {QStringLiteral("AFA"), 333.32},
                         {QStringLiteral("BRUTTO"), 1567.82},
                         {QStringLiteral("FELSOMEGJEGYZES"), QStringLiteral("első sor\r\nmásodik")}});
  // The gross unit price of 111.125 has one decimal more than the file shows and must come out as
  // 111,13, rounded up from the half. The other values fit into two decimals.
  tetel(a1, {{QStringLiteral("TERMEKID"), 7},
             {QStringLiteral("TERMEKNEV"), QStringLiteral("Csavar 'M8'")},
             {QStringLiteral("TERMEKKOD"), QStringLiteral("CS8")},
             {QStringLiteral("VTSZ"), QStringLiteral("7318")},
             {QStringLiteral("MENNYISEG"), 3.0},
             {QStringLiteral("ORIGEGYSEGARNETTO"), 100.0},
             {QStringLiteral("ORIGEGYSEGARBRUTTO"), 127.0},
             {QStringLiteral("KEDVEZMENY"), 12.5},
             {QStringLiteral("EGYSEGARNETTO"), 87.5},
             {QStringLiteral("EGYSEGARBRUTTO"), 111.125},
             {QStringLiteral("AFAKOD"), afa27},
             {QStringLiteral("NETTO"), 262.5},
             {QStringLiteral("AFA"), 70.88},
             {QStringLiteral("BRUTTO"), 333.38}});
  // A partner record that is gone: the invoice stays, without its PARTNER line.
  szamla(QStringLiteral("A/2"), {{QStringLiteral("UGYFELID"), 999},
                                 {QStringLiteral("UGYFELNEV"), QStringLiteral("Eltűnt")},
                                 {QStringLiteral("DEVIZANEM"), QStringLiteral("EUR")},
                                 {QStringLiteral("ARFOLYAM"), 390.5},
                                 {QStringLiteral("TIZEDESBEALLITASOK"), QStringLiteral("2220")},
                                 {QStringLiteral("NETTO"), 99.6}});
  kihagyottak();
  Lekerdezes q(MainConnection);
  // The names of the VAT key and of the warehouse belong to the database and not to the test, so
  // the expected line is built from what is stored. They are trimmed below because the file holds
  // them without outer spaces.
  q.Open(QStringLiteral("select a.rovidnev, a.hosszunev, (select max(r.megnevezes) from raktar r where r.id=1) raktar "
                        "from afakulcs a where a.id=?"),
         {afa27});
  const QString rovid = q.AsString(QStringLiteral("rovidnev"));
  const QString hosszu = q.AsString(QStringLiteral("hosszunev"));
  const QString raktar = q.AsString(QStringLiteral("raktar"));
  const QChar b = QLatin1Char('|');
  // The stored currency "Ft" must appear as HUF. The exchange rate has four decimals and the
  // amounts two, all with a decimal comma. BRUTTO is written as stored.
  const QString fej1 = mezok({"FEJ", "A/1", "G", "Teszt Kft", "1011 Bp Fő u. 1.", QString::number(alfa), "Alfa _ Bt",
                              "Szeged Kő u. B", QString::number(keszpenz), "Készpénz", "2026.03.05.", "2026.03.05.",
                              "2026.03.13.", "", "HUF", "1,0000", "1234,50", "333,32", "1567,82", "0,00",
                              "első sor második", "", "", "", "0", "", ""},
                             b);
  // The partner line has four filled fields, then 17 empty ones, then three pairs of a zero and an
  // empty field, 27 in all. The empty ones must be written too, because a reader finds fields by
  // position.
  QStringList partnerMezok{QStringLiteral("PARTNER"), QString::number(alfa), QStringLiteral("Alfa _ Bt"),
                           QStringLiteral("Magyarország")};
  for (int i = 0; i < 17; ++i)
    partnerMezok << QString();
  partnerMezok << QStringLiteral("0") << QString() << QStringLiteral("0") << QString() << QStringLiteral("0") << QString();
  const QString tetel1 = mezok({"TÉTEL", "7", "Csavar M8", "CS8", "", "7318", "3,00", "db", "100,00", "127,00", "12,50",
                                "87,50", "111,13", QString::number(afa27), rovid.trimmed(), hosszu.trimmed(), "27,00",
                                "262,50", "70,88", "333,38", "", "1", raktar.trimmed()},
                               b);
  // The decimal setting of this invoice ends in 0 where the default has 2, so 99.6 is written as
  // 100 and the missing amounts as a plain 0. The partner id 999 stays in the line although no
  // such partner exists.
  const QString fej2 = mezok({"FEJ", "A/2", "G", "", "", "999", "Eltűnt", "", QString::number(atutalas), "Átutalás",
                              "2026.03.05.", "2026.03.05.", "2026.03.13.", "", "EUR", "390,5000", "100", "0", "0", "0",
                              "", "", "", "", "0", "", ""},
                             b);

  // On failure the collected messages are printed, since the return value alone would not tell the
  // reason.
  ASSERT_TRUE(FeladasCSV(marcius, fajl(QStringLiteral("marcius.csv")))) << Ui().szovegek().join(b).toStdString();
  // The order of lines is part of the format: two comment lines, then for each invoice its head,
  // its partner and its lines. A/2 has neither partner nor lines, so its head ends the file.
  bajtonkent(fajlTartalom(fajl(QStringLiteral("marcius.csv"))),
            cp1250Sorok({QStringLiteral("//CSV SZERKEZET VERZIÓ|1.00"),
                         QStringLiteral("//A SZERKEZET PONTOS LEÍRÁSA A TERVANIX PROGRAM SÚGÓJÁBAN OLVASHATÓ!"), fej1,
                         partnerMezok.join(b), tetel1, fej2}));
  // Only the file: no temporary name is left beside it.
  EXPECT_EQ(QDir(mappa.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("marcius.csv")});
}

TEST_F(FeladasTeszt, UresIdoszakEsIrhatatlanCelNemHagyFajlt) {
  // No invoice has been added yet, so the period is empty for both exports. Each must refuse with
  // the same message, which is why the list is expected to hold it twice.
  EXPECT_FALSE(FeladasCSV(marcius, fajl(QStringLiteral("ures.csv"))));
  EXPECT_FALSE(FeladasRLB(marcius, fajl(QStringLiteral("ures.csv"))));
  EXPECT_EQ(Ui().szovegek(), QStringList(2, QStringLiteral("Nincs feladható számla a megadott időszakra vonatkozóan!")));
  EXPECT_FALSE(QFile::exists(fajl(QStringLiteral("ures.csv"))));

  // An invoice is added so that the next export gets past the check for an empty period and fails
  // on the folder.
  szamla(QStringLiteral("A/1"), {});
  Ui().torles();
  EXPECT_FALSE(FeladasCSV(marcius, fajl(QStringLiteral("nincs/ilyen/mappa.csv"))));
  // The message names the folder and not the file, because the folder is what the user has to
  // correct.
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A CSV fájl létrehozása során hiba lépett fel!\rA(z) \"") +
                                         fajl(QStringLiteral("nincs/ilyen")) +
                                         QStringLiteral("\" mappa nem létezik!\rKérem, válasszon egy létező mappát!")});
}

TEST_F(FeladasTeszt, RLBSorokAFejleccelEsAzAFACsoportokkal) {
  const int vevo = partner(QStringLiteral("Vevő"));
  const int huf = szamla(QStringLiteral("R/1"), {{QStringLiteral("UGYFELID"), vevo},
                                                 {QStringLiteral("UGYFELNEV"), QStringLiteral("Vevő | Kft")},
                                                 {QStringLiteral("FIZMODKOD"), keszpenz},
                                                 {QStringLiteral("KIEGYENLITES"), QDateTime(QDate(2026, 3, 6), QTime())}});
  // The three lines form two VAT groups, and the two lines at 27 % are not next to each other. The
  // groups must still be summed: net 600 + 400 = 1000 and VAT 162 + 108 = 270, with 200 and 10 for
  // the 5 % line.
  tetel(huf, {{QStringLiteral("AFAKOD"), afa27}, {QStringLiteral("NETTO"), 600.0}, {QStringLiteral("AFA"), 162.0}});
  tetel(huf, {{QStringLiteral("AFAKOD"), afa5}, {QStringLiteral("NETTO"), 200.0}, {QStringLiteral("AFA"), 10.0}});
  tetel(huf, {{QStringLiteral("AFAKOD"), afa27}, {QStringLiteral("NETTO"), 400.0}, {QStringLiteral("AFA"), 108.0}});
  // The split address supplies the postcode, town, street and tax numbers. The EU number is stored
  // with spaces and has to come out as the country DE and the number 811569869 in separate fields.
  Sor(QStringLiteral("CIMBONTAS"), {{QStringLiteral("FEJID"), huf},
                                         {QStringLiteral("FEJTIPUS"), QStringLiteral("S")},
                                         {QStringLiteral("VEVOADATOK"), QStringLiteral("T")},
                                         {QStringLiteral("VEVO_IRSZ"), QStringLiteral("6720")},
                                         {QStringLiteral("VEVO_VAROS"), QStringLiteral("Szeged")},
                                         {QStringLiteral("VEVO_UTCA"), QStringLiteral("Kárász u. 1.")},
                                         {QStringLiteral("VEVO_ADOSZAM"), QStringLiteral("12345678-1-23")},
                                         {QStringLiteral("VEVO_EUADOSZAM"), QStringLiteral("DE 811 569 869")}});
  // This invoice tests the other branches: the currency in lower case, no split address, no
  // payment date, and an issuer text that states cash accounting.
  const int eur = szamla(QStringLiteral("R/2"), {{QStringLiteral("UGYFELID"), vevo},
                                                 {QStringLiteral("UGYFELNEV"), QStringLiteral("Euro GmbH")},
                                                 {QStringLiteral("DEVIZANEM"), QStringLiteral("eur")},
                                                 {QStringLiteral("ARFOLYAM"), 390.5},
                                                 {QStringLiteral("KIALLITOADATOK"),
                                                  QStringLiteral("Teszt Kft\r\nPénzforgalmi elszámolás")}});
  tetel(eur, {{QStringLiteral("AFAKOD"), afa27}, {QStringLiteral("NETTO"), 100.0}, {QStringLiteral("AFA"), 27.0}});
  kihagyottak();
  const QChar p = QLatin1Char(';');
  // A missing date is not an empty field in this format but blanks with two dashes, so the
  // expected lines need this exact text.
  const QString ures = QStringLiteral("  -   -");
  // The groups carry the RLB codes 11 for 27 % and 3 for 5 %, in whole forints. Unused groups are
  // zeros and not empty fields. The invoice is paid, so "IGAZ" and the payment date appear. Being
  // in forint, it leaves the currency empty and the foreign amounts at 0.
  const QString sor1 = mezok({"IGAZ", "2026.03.05", "2026.03.05", "2026.03.13", "R/1", QString::number(vevo),
                              "Vevő _ Kft", "6720", "Szeged", "Kárász u. 1.", "értékesítés árbevétele", "1",
                              "11", "1000", "270", "", "", "3", "200", "10", "", "", "0", "0", "0", "", "", "0", "0", "0",
                              "", "", "IGAZ", "P", "", "2026.03.06", "2026.03.05", "12345678-1-23", "811569869", "DE",
                              "0", "0", "0", "0", "0", "0", "0", "0", "", "0", "", ures, ures, "0", "0"},
                             p);
  // The forint amounts come from the rate: 100 * 390.5 = 39050 and 27 * 390.5 = 10543.5, rounded
  // to 10544. The original 100,00 and 27,00 stand in the foreign currency fields. Without a split
  // address the postcode is 0000 and the town and street "Ismeretlen". The unpaid cash accounting
  // invoice has blanks for both the payment date and the VAT date.
  const QString sor2 = mezok({"IGAZ", "2026.03.05", "2026.03.05", "2026.03.13", "R/2", QString::number(vevo),
                              "Euro GmbH", "0000", "Ismeretlen", "Ismeretlen", "értékesítés árbevétele", "2",
                              "11", "39050", "10544", "", "", "0", "0", "0", "", "", "0", "0", "0", "", "", "0", "0", "0",
                              "", "", "HAMIS", "B", "", ures, ures, "", "", "", "100,00", "27,00", "0", "0", "0", "0",
                              "0", "0", "EUR", "390,5000", "", ures, ures, "0", "0"},
                             p);
  ASSERT_TRUE(FeladasRLB(marcius, fajl(QStringLiteral("rlb.csv")))) << Ui().szovegek().join(p).toStdString();
  const QByteArray tartalom = fajlTartalom(fajl(QStringLiteral("rlb.csv")));
  const QList<QByteArray> sorok = tartalom.split('\n');
  // A header and two invoices give three lines. Splitting at LF adds a fourth, empty element after
  // the last LF, and leaves the CR at the end of each line.
  ASSERT_EQ(sorok.size(), 4);
  EXPECT_EQ(sorok[0],
            "konyvel;kelt;datum;fizhat;bizszam;partkod;cegnev;irszam;varos;cim;szoveg;fizmod;afakod1;netto1;afa1;onyilt1;"
            "onyilsz1;afakod2;netto2;afa2;onyilt2;onyilsz2;afakod3;netto3;afa3;onyilt3;onyilsz3;afakod4;netto4;afa4;"
            "onyilt4;onyilsz4;kiegy;penzkod;kiegybiz;kiegydat;afadat;adoszam;kadoszam;okod;dnetto1;dafa1;dnetto2;"
            "dafa2;dnetto3;dafa3;dnetto4;dafa4;devnem;arfolyam;ebizszam;ekelt;etelj;enetto;eafa\r");
  // The header was compared above, so it is taken over from the file. Its CR is cut off because
  // cp1250Sorok() adds the line end again. This comparison then covers the whole file, line ends
  // included.
  bajtonkent(tartalom, cp1250Sorok({QString::fromLatin1(sorok[0].chopped(1)), sor1, sor2}));
}

TEST_F(FeladasTeszt, RLBOtodikAFAKodotMegnevezveElutasit) {
  const int sz = szamla(QStringLiteral("R/5"), {});
  // The five rates map to five different codes: 11, 10, 3, 1 and 2. A line of the file has room
  // for four groups, so the fifth cannot be written.
  for (double kulcs : {27.0, 18.0, 5.0, 25.0, 15.0}) {
    // Each rate gets its own new row, so the test does not depend on which rates the database
    // holds.
    const int afakod = Beszuras(QStringLiteral("AFAKULCS"), {{QStringLiteral("ROVIDNEV"), QStringLiteral("X%1").arg(kulcs)},
                                                             {QStringLiteral("HOSSZUNEV"), QStringLiteral("X%1").arg(kulcs)},
                                                             {QStringLiteral("KULCS"), kulcs}});
    tetel(sz, {{QStringLiteral("AFAKOD"), afakod}, {QStringLiteral("NETTO"), 100.0}});
  }
  // The export must refuse as a whole and name the invoice. Leaving out the fifth group would give
  // a file whose sums do not match the invoice.
  EXPECT_FALSE(FeladasRLB(marcius, fajl(QStringLiteral("rlb.csv"))));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A(z) R/5 sorszámú számla négynél több különböző ÁFA kódot "
                                                        "tartalmaz, ezért nem adható fel az RLB könyvelő program felé!")});
  EXPECT_FALSE(QFile::exists(fajl(QStringLiteral("rlb.csv"))));
}

TEST_F(FeladasTeszt, TablazatFajlokSzamlakTetelekPartnerek) {
  const int alfa = partner(QStringLiteral("Alfa"));
  // A partner marked inactive is still exported; its row is told apart by the column AF, checked
  // below.
  partner(QStringLiteral("Rejtett"), QStringLiteral("T"));
  // The amounts are chosen so that the forint column is easy to follow: 100 * 390.5 = 39050 must
  // stand in R2. The line break in the comment must become one space, as in the text exports.
  const int a1 = szamla(QStringLiteral("A/1"), {{QStringLiteral("UGYFELID"), alfa},
                                                {QStringLiteral("DEVIZANEM"), QStringLiteral("EUR")},
                                                {QStringLiteral("ARFOLYAM"), 390.5},
                                                {QStringLiteral("NETTO"), 100.0},
                                                {QStringLiteral("FELSOMEGJEGYZES"), QStringLiteral("egy\r\nkettő")}});
  tetel(a1, {{QStringLiteral("TERMEKNEV"), QStringLiteral("Áru")}, {QStringLiteral("KEDVEZMENY"), 12.5},
             {QStringLiteral("AFAKOD"), afa27}, {QStringLiteral("NETTO"), 100.0}});
  // A/2 refers to A/1 with the mark S, which the sheet must spell out as "Stornó" in column Z.
  szamla(QStringLiteral("A/2"), {{QStringLiteral("HIVATKOZASJELZO"), QStringLiteral("S")},
                                 {QStringLiteral("HIVATKOZASISZAM"), QStringLiteral("A/1")}});
  kihagyottak();
  // The three names come from the one path the user gives. The suffix goes before the extension,
  // so marcius.xlsx becomes marcius_szamlak.xlsx and so on.
  const TFeladasXLSFajlok f = FeladasXLSFajlnevek(fajl(QStringLiteral("marcius.xlsx")));
  EXPECT_EQ(f.szamlak, fajl(QStringLiteral("marcius_szamlak.xlsx")));
  EXPECT_EQ(f.tetelek, fajl(QStringLiteral("marcius_szamlatetelek.xlsx")));
  EXPECT_EQ(f.partnerek, fajl(QStringLiteral("marcius_partnerek.xlsx")));
  // Invoices and their lines are written by one call for the same period. The partner sheet is a
  // separate call that takes no period.
  ASSERT_TRUE(FeladasXLSSzamlak(marcius, f.szamlak, f.tetelek)) << Ui().szovegek().join(';').toStdString();
  ASSERT_TRUE(FeladasXLSPartnerek(f.partnerek));

  const QStringList szamlak = cellak(f.szamlak);
  // An empty list means that the reading script failed, and the indexes below would then be out of
  // range.
  ASSERT_FALSE(szamlak.isEmpty());
  EXPECT_EQ(szamlak[0], QStringLiteral("SHEET=Munka1"));
  // Every column fitted to its content.
  EXPECT_EQ(szamlak[1], QStringLiteral("COLS=30"));
  // The three headers show the rule of alignment: text is left, dates are centred and numbers are
  // right. The header follows its column and is bold besides.
  EXPECT_TRUE(szamlak.contains(QStringLiteral("A1=Bizonylatszám <left> b")));
  EXPECT_TRUE(szamlak.contains(QStringLiteral("G1=Kelt <center> b")));
  EXPECT_TRUE(szamlak.contains(QStringLiteral("Q1=Árfolyam (Ft) <right> b"))) << szamlak.join(' ').toStdString();
  // Only the two invoices of March, in number order; parked drafts and
  // receipt sales never.
  EXPECT_EQ(szamlak.filter(QRegularExpression(QStringLiteral("^A\\d+="))),
            (QStringList{QStringLiteral("A1=Bizonylatszám <left> b"), QStringLiteral("A2=A/1 <left>"),
                         QStringLiteral("A3=A/2 <left>")}));
  EXPECT_TRUE(szamlak.contains(QStringLiteral("R2=39050 <right>")));
  EXPECT_TRUE(szamlak.contains(QStringLiteral("W2=egy kettő <left>")));
  EXPECT_TRUE(szamlak.contains(QStringLiteral("Z3=Stornó <left>")));
  EXPECT_TRUE(szamlak.contains(QStringLiteral("AA2=Gépi számla <left>")));
  // The payment method's id is an identifier, so it is aligned like text although it consists of
  // digits.
  EXPECT_TRUE(szamlak.contains(QStringLiteral("E2=%1 <left>").arg(atutalas)));
  // A date is stored as a number with a date format, which is what makes it sortable and usable in
  // formulas. The test checks the kind and the format and leaves the serial number open.
  EXPECT_TRUE(szamlak.filter(QRegularExpression(QStringLiteral("^G2=\\d+ \\[yyyy.mm.dd.\\] <center>$"))).size() == 1);
  // A/1 refers to no other invoice, so its cell in column Z must be missing altogether and not be
  // written empty.
  EXPECT_TRUE(szamlak.filter(QStringLiteral("Z2=")).isEmpty());

  const QStringList tetelek = cellak(f.tetelek);
  EXPECT_TRUE(tetelek.contains(QStringLiteral("I1=Kedvezmény <right> b")));
  // The discount is stored as 12.5 and the percent format multiplies by 100 when shown, so the
  // cell has to hold 0.125.
  EXPECT_TRUE(tetelek.contains(QStringLiteral("I2=0.125 [0.00%] <right>"))) << tetelek.join(' ').toStdString();
  EXPECT_TRUE(tetelek.contains(QStringLiteral("A2=A/1 <left>")));

  const QStringList partnerek = cellak(f.partnerek);
  EXPECT_TRUE(partnerek.contains(QStringLiteral("U1=1. csoport kódja <right> b")));
  EXPECT_TRUE(partnerek.contains(QStringLiteral("AF1=Rejtett (inaktív) <left> b")));
  EXPECT_TRUE(partnerek.contains(QStringLiteral("C3=Rejtett <left>")));
  EXPECT_TRUE(partnerek.contains(QStringLiteral("AF3=Igen <left>")));
  // Three files were asked for and three must exist. Hidden files count too, so a leftover
  // temporary file would show.
  EXPECT_EQ(QDir(mappa.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

// The sheets pass the workbook writer's own cell check: a value the file
// cannot hold fails the export with its message and leaves no file (not an
// unreadable one saved as success), and a text that looks like the file's
// escapes reads back as it stands.
TEST_F(FeladasTeszt, TablazatFajlokCellaEllenorzese) {
  // Each case spoils one field of an otherwise valid invoice: a number that XML numbers in a sheet
  // cannot express, and two code points that XML 1.0 does not allow.
  const struct {
    const char* nev;
    QVariantMap szamla;
  } hibasak[] = {
      {"a number that is not finite", {{QStringLiteral("NETTO"), std::numeric_limits<double>::quiet_NaN()}}},
      {"U+FFFE in a text", {{QStringLiteral("UGYFELNEV"), QStringLiteral("Alfa") + QChar(0xFFFE)}}},
      {"U+FFFF in a comment", {{QStringLiteral("FELSOMEGJEGYZES"), QString(QChar(0xFFFF))}}},
  };
  const TFeladasXLSFajlok f = FeladasXLSFajlnevek(fajl(QStringLiteral("c.xlsx")));
  for (const auto& e : hibasak) {
    SCOPED_TRACE(e.nev);
    // Messages are cleared for each case, since the check below expects exactly one.
    Ui().uzenetek.clear();
    const int sz = szamla(QStringLiteral("C/1"), e.szamla);
    // The name of the line file is left empty, so the case is about the invoice sheet alone.
    EXPECT_FALSE(FeladasXLSSzamlak(marcius, f.szamlak, QString()));
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Hiba történt az Excel fájl elkészítése közben!")});
    // The folder must be empty after the failure, which rules out both the finished file and a
    // temporary one.
    EXPECT_EQ(QDir(mappa.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    // The spoiled invoice is removed before the next round. If it stayed, every later export would
    // fail because of it, the successful one at the end included.
    Lekerdezes(MainConnection).ExecSQL(QStringLiteral("delete from szamla where id=?"), {sz});
  }

  // In the spreadsheet format _x0041_ stands for the character with that hexadecimal code. Written
  // as it is, the text would be read back as "A", so the writer has to escape the underscore, and
  // also the one in _x005F_, which is the escape of the underscore itself.
  const QString kodolt = QStringLiteral("_x0041_ és _x005F_");
  const int sz = szamla(QStringLiteral("C/2"), {{QStringLiteral("UGYFELNEV"), kodolt}});
  tetel(sz, {{QStringLiteral("TERMEKNEV"), kodolt}, {QStringLiteral("AFAKOD"), afa27}});
  ASSERT_TRUE(FeladasXLSSzamlak(marcius, f.szamlak, f.tetelek)) << Ui().szovegek().join(';').toStdString();
  // Rows and columns count from 0, so row 1 and column 2 mean cell C2, the first data row. That
  // cell holds the customer's name in one file and the product's name in the other. The reading
  // goes through Munkafuzet and not cellak(), because cellak() would show the escapes undecoded.
  for (const auto& [fajlnev, oszlop] : {std::pair{f.szamlak, 2}, std::pair{f.tetelek, 2}}) {
    Munkafuzet m;
    ASSERT_TRUE(m.Megnyitas(fajlnev));
    EXPECT_EQ(m.Ertek(1, oszlop).ertek.toString(), kodolt) << fajlnev.toStdString();
  }
}

TEST_F(FeladasTeszt, AblakEllenorzesekEsCashbookKulcs) {
  // Opens a new window and runs the given steps on it while it is shown, through the handler
  // registered under the window's class name. The handler refers to the steps by reference, so it
  // is valid only during this call; each later call registers its own. A new window every time
  // means that remembered choices are really loaded again.
  const auto futtatas = [](const std::function<void(TFeladasKonyvelesnekForm*)>& munka) {
    Ui().ablakok[QStringLiteral("TFeladasKonyvelesnekForm")] = [&](QDialog* d) {
      munka(static_cast<TFeladasKonyvelesnekForm*>(d));
      return int(QDialog::Rejected);
    };
    TFeladasKonyvelesnekForm ablak;
    ModalMutat(&ablak);
  };
  // The spreadsheet format takes only ".xlsx".
  futtatas([this](TFeladasKonyvelesnekForm* a) {
    // The format is chosen before the path is typed, since choosing a format fills the same field
    // with that format's own proposal and would overwrite the text.
    a->FormatumCombo->setCurrentIndex(TFeladasKonyvelesnekForm::XLS);
    a->FajlEdit->setText(fajl(QStringLiteral("marcius.xls")));
    a->RendbenBtnClick();
  });
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A megadott fájl csak XLSX kiterjesztésű lehet!")});

  // OK with an empty key stores it, turns the posting after issue off, then
  // asks for the key.
  Ui().torles();
  // An old key and a switched-on posting are stored first, so that the test can see both being
  // cleared.
  ASSERT_TRUE(CashbookKulcsTarolas(QStringLiteral("regi-kulcs")));
  BeallitasIr(CashbookSingleBeallitas, QStringLiteral("1"));
  futtatas([](TFeladasKonyvelesnekForm* a) {
    a->FormatumCombo->setCurrentIndex(TFeladasKonyvelesnekForm::CASHBOOK);
    // For Cashbook the path field serves as the field of the key. It has to show the stored key
    // masked, so its echo mode must change with the format.
    EXPECT_EQ(a->FajlEdit->text(), QStringLiteral("regi-kulcs"));
    EXPECT_EQ(a->FajlEdit->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(a->AutomatikusCB->isChecked());
    a->FajlEdit->clear();
    a->RendbenBtnClick();
  });
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Kérem, adja meg a Cashbook titkos hitelesítő kulcsot!")});
  // The switch must go off together with the key. With an empty key and the switch on, each issue
  // of an invoice would try a posting that cannot succeed.
  EXPECT_EQ(BeallitasOlvas(CashbookSingleBeallitas, QString()), QStringLiteral("0"));
  EXPECT_EQ(CashbookKulcs(), QString());

  // A key is kept encrypted, never in clear.
  ASSERT_TRUE(CashbookKulcsTarolas(QStringLiteral("uj-kulcs")));
  // The raw setting is read past CashbookKulcs(), which would decrypt it. The pair of checks shows
  // that the stored form differs and that it can still be turned back into the key.
  EXPECT_FALSE(BeallitasOlvas(CashbookKulcsBeallitas, QString()).contains(QStringLiteral("uj-kulcs")));
  EXPECT_EQ(CashbookKulcs(), QStringLiteral("uj-kulcs"));

  // The own text format runs from the window and remembers its choices.
  Ui().torles();
  // The window exports from the database, so there must be an invoice in the period typed below.
  szamla(QStringLiteral("A/1"), {});
  futtatas([this](TFeladasKonyvelesnekForm* a) {
    a->FormatumCombo->setCurrentIndex(TFeladasKonyvelesnekForm::CSV);
    a->FajlEdit->setText(fajl(QStringLiteral("sajat.csv")));
    a->kelttol->setDate(QDate(2026, 3, 1));
    a->keltig->setDate(QDate(2026, 3, 31));
    a->RendbenBtnClick();
  });
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A feladás sikeresen befejeződött!")});
  EXPECT_TRUE(QFile::exists(fajl(QStringLiteral("sajat.csv"))));
  // A second window is opened to see what was remembered: the format, the path and the start date.
  // The date of performance was left empty, and it has to come back empty and not as today's date.
  futtatas([this](TFeladasKonyvelesnekForm* a) {
    EXPECT_EQ(a->FormatumCombo->currentIndex(), int(TFeladasKonyvelesnekForm::CSV));
    EXPECT_EQ(a->FajlEdit->text(), fajl(QStringLiteral("sajat.csv")));
    EXPECT_EQ(a->kelttol->date(), QDate(2026, 3, 1));
    EXPECT_TRUE(a->teljesitestol->Ures());
  });
}

// The path is typed whole over the proposal: no key opens the file dialog
// and the file lands where the typed path says.
TEST_F(FeladasTeszt, AzUtvonalBegepelheto) {
  szamla(QStringLiteral("A/1"), {});
  // This handler works like a user, with real key and mouse events, because calling the methods
  // directly would miss shortcuts and focus changes that get in the way of typing.
  Ui().ablakok[QStringLiteral("TFeladasKonyvelesnekForm")] = [this](QDialog* d) {
    auto* a = static_cast<TFeladasKonyvelesnekForm*>(d);
    // Key events and focus depend on the active window, and a window shown by a test is not sure
    // to become active by itself.
    QApplication::setActiveWindow(a);
    a->FormatumCombo->setCurrentIndex(TFeladasKonyvelesnekForm::CSV);
    a->kelttol->setDate(QDate(2026, 3, 1));
    a->keltig->setDate(QDate(2026, 3, 31));
    a->FajlEdit->setFocus(Qt::TabFocusReason);
    // Ctrl+A selects the proposed path, so the first typed character replaces all of it. Without
    // the selection the text would be added to the proposal.
    QTest::keyClick(a->FajlEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(a->FajlEdit, fajl(QStringLiteral("gepelt.csv")));
    // The text is checked before the click, so a key that was swallowed is told apart from an
    // error of the export.
    EXPECT_EQ(a->FajlEdit->text(), fajl(QStringLiteral("gepelt.csv")));
    QTest::mouseClick(a->RendbenBtn, Qt::LeftButton);
    return int(QDialog::Rejected);
  };
  TFeladasKonyvelesnekForm ablak;
  ModalMutat(&ablak);
  // The list records the starting points of file dialogs; an empty list proves that none was
  // opened while typing.
  EXPECT_TRUE(Ui().fajlKezdopontok.empty()) << "no file dialog";
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A feladás sikeresen befejeződött!")});
  EXPECT_TRUE(QFile::exists(fajl(QStringLiteral("gepelt.csv"))));
}

// The window proposes the documents folder (or the last one used while it
// exists), never the program's own; a folder that does not exist is said
// plainly and nothing is written.
TEST_F(FeladasTeszt, DokumentumMappatJavasolEsAHianyzoMappatMegnevezi) {
  QString javaslat;
  // Opens a window, picks the spreadsheet format and stores the path it proposes in javaslat
  // before running the given steps. The steps may overwrite the field, so the proposal has to be
  // read first.
  const auto megnyitas = [&javaslat](const std::function<void(TFeladasKonyvelesnekForm*)>& munka) {
    Ui().ablakok[QStringLiteral("TFeladasKonyvelesnekForm")] = [&](QDialog* d) {
      auto* a = static_cast<TFeladasKonyvelesnekForm*>(d);
      a->FormatumCombo->setCurrentIndex(TFeladasKonyvelesnekForm::XLS);
      javaslat = a->FajlEdit->text();
      munka(a);
      return int(QDialog::Rejected);
    };
    TFeladasKonyvelesnekForm ablak;
    ModalMutat(&ablak);
  };
  // No steps are needed when only the proposal matters.
  megnyitas([](TFeladasKonyvelesnekForm*) {});
  EXPECT_EQ(javaslat, ExportMappa() + QStringLiteral("/feladas.xlsx"));

  // The last path while its folder exists; once the folder is gone, its name
  // in the documents folder.
  const QString regi = fajl(QStringLiteral("regi/konyveles.xlsx"));
  // Only the folder is created and not the file, because the folder's existence is what decides
  // whether the last path is proposed again.
  ASSERT_TRUE(QDir(mappa.path()).mkdir(QStringLiteral("regi")));
  // The path is remembered per company: the name of the entry ends with the company's id, so
  // another company would not see it.
  RegistryIr(true, QStringLiteral("Feladás"), QStringLiteral("MainFile CÉGID%1").arg(Foablak().CegID), regi);
  megnyitas([](TFeladasKonyvelesnekForm*) {});
  EXPECT_EQ(javaslat, regi);
  ASSERT_TRUE(QDir(mappa.path()).rmdir(QStringLiteral("regi")));
  megnyitas([](TFeladasKonyvelesnekForm*) {});
  // The folder is gone but the file name konyveles.xlsx is kept and moved to the documents folder,
  // which differs from the default name feladas.xlsx above.
  EXPECT_EQ(javaslat, ExportMappa() + QStringLiteral("/konyveles.xlsx"));

  szamla(QStringLiteral("A/1"), {});
  Ui().torles();
  megnyitas([this](TFeladasKonyvelesnekForm* a) {
    a->FormatumCombo->setCurrentIndex(TFeladasKonyvelesnekForm::CSV);
    a->FajlEdit->setText(fajl(QStringLiteral("nincs/marcius.csv")));
    a->RendbenBtnClick();
    // The result is still 0 right after the button, so the window was not accepted and the user
    // can correct the path.
    EXPECT_EQ(a->result(), 0);
  });
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A(z) \"") + fajl(QStringLiteral("nincs")) +
                                         QStringLiteral("\" mappa nem létezik!\rKérem, válasszon egy létező mappát!")});
  // Directories are listed as well, so the test also rules out that the export created the missing
  // folder.
  EXPECT_EQ(QDir(mappa.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// What a save that could not write says: only a held file or a missing
// right gets the sentence of the other program.
TEST(FajlMentesHiba, AzOkotMondjaMeg) {
  QTemporaryDir mappa;
  const QString csakOlvashato = mappa.filePath(QStringLiteral("vedett"));
  ASSERT_TRUE(QDir(mappa.path()).mkdir(QStringLiteral("vedett")));
  QFile vedettFajl(mappa.filePath(QStringLiteral("vedett.xlsx")));
  ASSERT_TRUE(vedettFajl.open(QIODevice::WriteOnly));
  vedettFajl.close();
  ASSERT_TRUE(vedettFajl.setPermissions(QFile::ReadOwner));
  // Without the write right no file can be created in the folder. The right to enter it stays, so
  // that its state can still be examined.
  ASSERT_TRUE(QFile::setPermissions(csakOlvashato, QFile::ReadOwner | QFile::ExeOwner));
  const bool root = QFileInfo(csakOlvashato).isWritable();  // root writes anyway
  // The cases run through the possible causes: the folder is missing, the folder cannot be
  // written, the file is read-only, and finally nothing visible is wrong, which leaves another
  // program or a missing right as the likely cause. For root the two middle ones expect an empty
  // text, which marks them as not to be checked.
  const std::pair<QString, QString> esetek[] = {
      {mappa.filePath(QStringLiteral("nincs/a.xlsx")),
       QStringLiteral("A(z) \"") + mappa.filePath(QStringLiteral("nincs")) +
           QStringLiteral("\" mappa nem létezik!\rKérem, válasszon egy létező mappát!")},
      {csakOlvashato + QStringLiteral("/a.xlsx"),
       root ? QString() : QStringLiteral("Nincs írási jogosultsága a(z) \"") + csakOlvashato + QStringLiteral("\" mappához!")},
      {vedettFajl.fileName(),
       root ? QString() : QStringLiteral("A(z) \"") + vedettFajl.fileName() + QStringLiteral("\" fájl írásvédett!")},
      {mappa.filePath(QStringLiteral("a.xlsx")),
       QStringLiteral("Valószínűleg egy másik alkalmazás is kapcsolódik a fájlhoz, vagy nincs jogosultsága a mentéshez!")},
  };
  for (const auto& [fajl, vart] : esetek)
    if (!vart.isEmpty())
      EXPECT_EQ(FajlMentesHibaSzoveg(fajl), vart) << fajl.toStdString();
  // For an existing folder the text is empty, so callers can use it as the test itself.
  EXPECT_EQ(HianyzoMappaSzoveg(mappa.filePath(QStringLiteral("a.xlsx"))), QString());
  // A stored path that is not absolute proposes its name in the documents folder.
  EXPECT_EQ(ExportFajl(QStringLiteral("feladas.xlsx"), QStringLiteral("x.xlsx")), ExportMappa() + QStringLiteral("/feladas.xlsx"));
  // With no stored path the default name is used; with a stored one, as in the line before, its
  // own name wins over the default.
  EXPECT_EQ(ExportFajl(QString(), QStringLiteral("x.xlsx")), ExportMappa() + QStringLiteral("/x.xlsx"));
  // The write right is given back before the temporary folder is removed with everything in it.
  QFile::setPermissions(csakOlvashato, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(RLBMezok, FizetesiModAFAKodEsAdoszamok) {
  // Several spellings lead to cash, code 1: "Készpénz", "kp." and "Cash". A name that is not
  // recognised, such as "Egyéb", falls back to 2, the same code as a transfer.
  const std::pair<const char*, int> fizmodok[] = {{"Átutalás", 2}, {"Bankkártya", 5}, {"Utánvét", 3}, {"Készpénz", 1},
                                                  {"kp.", 1},      {"Csekk", 4},      {"Cash", 1},   {"Egyéb", 2}};
  for (const auto& [nev, kod] : fizmodok)
    EXPECT_EQ(RLBFizetesiMod(QString::fromUtf8(nev)), kod) << nev;
  // Each entry is a rate, a case number and the expected code. Above 0 the rate decides, for
  // example 27 gives 11 and 18 gives 10. At rate 0 the case decides: 2 and 3 give 4, while 15 and
  // 19 give 5. A rate or case without a code, such as 7 % or case 8, gives 0.
  const std::tuple<double, int, int> afak[] = {{27, 0, 11}, {18, 0, 10}, {5, 0, 3},  {25, 0, 1}, {15, 0, 2}, {12, 0, 6},
                                               {20, 0, 9},  {7, 0, 0},   {0, 2, 4},  {0, 3, 4},  {0, 15, 5}, {0, 19, 5},
                                               {0, 8, 0}};
  for (const auto& [kulcs, eset, kod] : afak)
    EXPECT_EQ(RLBAfaKod(kulcs, eset), kod) << kulcs << " " << eset;
  // A domestic tax number passes unchanged, either in full or as its first eight digits alone. Any
  // other form, like an Austrian one, gives an empty text so that the field does not carry a
  // number of the wrong kind.
  EXPECT_EQ(RLBAdoszam(QStringLiteral("12345678-1-23")), QStringLiteral("12345678-1-23"));
  EXPECT_EQ(RLBAdoszam(QStringLiteral("12345678")), QStringLiteral("12345678"));
  EXPECT_EQ(RLBAdoszam(QStringLiteral("ATU12345678")), QString());
  QString orszag, szam;
  RLBKozossegiAdoszam(QStringLiteral("HU12345678"), orszag, szam);
  EXPECT_EQ(orszag + QLatin1Char('/') + szam, QStringLiteral("HU/12345678"));
  // The two variables still hold HU and 12345678 from the call before. Their being empty
  // afterwards shows that a text too short to split clears both outputs and does not leave the old
  // values.
  RLBKozossegiAdoszam(QStringLiteral("12"), orszag, szam);
  EXPECT_EQ(orszag + szam, QString());
}

}  // namespace

// A line whose VAT key row is missing stays in every export with the rate of
// its own prices: the own file's TÉTEL line, its VAT group in the RLB line
// and its row of the spreadsheet; the file is never short of it.
TEST_F(FeladasTeszt, HianyzoAFAKulcsuTetelMindenFeladasbanMarad) {
  const int sz = szamla(QStringLiteral("H/1"), {{QStringLiteral("NETTO"), 300.0}, {QStringLiteral("AFA"), 37.0},
                                                {QStringLiteral("BRUTTO"), 337.0}});
  tetel(sz, {{QStringLiteral("TERMEKNEV"), QStringLiteral("Áru")}, {QStringLiteral("AFAKOD"), afa27},
             {QStringLiteral("NETTO"), 100.0}, {QStringLiteral("AFA"), 27.0}, {QStringLiteral("BRUTTO"), 127.0}});
  // No VAT key has the id 9999. The rate has to come from the line itself: 10 / 200 = 5 %, and the
  // unit prices of 200 and 210 agree with it.
  tetel(sz, {{QStringLiteral("TERMEKNEV"), QStringLiteral("Kulcs nélkül")}, {QStringLiteral("AFAKOD"), 9999},
             {QStringLiteral("EGYSEGARNETTO"), 200.0}, {QStringLiteral("EGYSEGARBRUTTO"), 210.0},
             {QStringLiteral("NETTO"), 200.0}, {QStringLiteral("AFA"), 10.0}, {QStringLiteral("BRUTTO"), 210.0}});

  ASSERT_TRUE(FeladasCSV(marcius, fajl(QStringLiteral("h.csv"))));
  // Only the item lines are kept; the filter looks at the start of the line, so the comment lines,
  // heads and partners drop out.
  const QStringList tetelek =
      KodlaprolAlakitas(fajlTartalom(fajl(QStringLiteral("h.csv"))), "CP1250")
          .split(QStringLiteral("\r\n"))
          .filter(QRegularExpression(QStringLiteral("^TÉTEL\\|")));
  ASSERT_EQ(tetelek.size(), 2);
  EXPECT_EQ(tetelek[1].split(QLatin1Char('|')).mid(2, 1), QStringList{QStringLiteral("Kulcs nélkül")});
  // The seven fields from position 13 are the VAT key's id, its short and long name, the rate, and
  // the net, VAT and gross amounts. The unknown id is written as stored and the two names stay
  // empty, but the rate of 5,00 is filled in.
  EXPECT_EQ(tetelek[1].split(QLatin1Char('|')).mid(13, 7),
            (QStringList{QStringLiteral("9999"), QString(), QString(), QStringLiteral("5,00"), QStringLiteral("200,00"),
                         QStringLiteral("10,00"), QStringLiteral("210,00")}));

  ASSERT_TRUE(FeladasRLB(marcius, fajl(QStringLiteral("rlb.csv"))));
  const QStringList rlb = KodlaprolAlakitas(fajlTartalom(fajl(QStringLiteral("rlb.csv"))), "CP1250")
                              .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  // Empty parts were skipped in the split, so what remains is the header and the one invoice.
  ASSERT_EQ(rlb.size(), 2);
  // The ten fields from position 12 are the first two VAT groups, five fields each: code, net, VAT
  // and two left empty. The line without a key stands under code 3, the code of 5 %, and is not
  // added to the 27 % group.
  EXPECT_EQ(rlb[1].split(QLatin1Char(';')).mid(12, 10),
            (QStringList{QStringLiteral("11"), QStringLiteral("100"), QStringLiteral("27"), QString(), QString(),
                         QStringLiteral("3"), QStringLiteral("200"), QStringLiteral("10"), QString(), QString()}));

  const TFeladasXLSFajlok f = FeladasXLSFajlnevek(fajl(QStringLiteral("h.xlsx")));
  ASSERT_TRUE(FeladasXLSSzamlak(marcius, f.szamlak, f.tetelek));
  // Row 3 is the second line of the invoice, because row 1 holds the headers. The pattern needs
  // letters, a 3 and the equals sign, so cells of row 13 or 23 are not taken.
  const QStringList cellak3 = cellak(f.tetelek).filter(QRegularExpression(QStringLiteral("^[A-Z]+3=")));
  // The cells are the product's name, the net amount, the unknown key's id and the derived rate.
  for (const QString& c : {QStringLiteral("C3=Kulcs nélkül <left>"), QStringLiteral("M3=200 <right>"),
                           QStringLiteral("V3=9999 <right>"), QStringLiteral("Y3=5 <right>")})
    EXPECT_TRUE(cellak3.contains(c)) << c.toStdString() << ": " << cellak3.join(' ').toStdString();
}

// A line without its VAT key row gets the rate of its own net and VAT, not
// of its rounded unit prices (those only when its net is 0): the own file's
// rate and the RLB line's VAT groups.
TEST_F(FeladasTeszt, KulcsNelkuliTetelAFAjaANettobolEsAzAFAbol) {
  // Each case gives the unit prices, the line's net and VAT, and the rate expected in the file. In
  // the first, 2.7 / 10 is 27 %, while the unit prices 10 and 13 would give 30 %. In the last
  // three the line's own amounts give 30, 25 and 10 %; of the rates 5 and 27 the nearer one is
  // taken, so 10 %, which is 5 away from 5 and 17 away from 27, becomes 5.
  const struct {
    double egysegarNetto, egysegarBrutto, netto, afa;
    const char* kulcs;
  } esetek[] = {
      {10, 13, 10, 2.7, "27,00"},  // the unit prices give 30 %
      {1, 1, 1, 0.27, "27,00"},    // 0 %
      {10, 11, 10, 0.5, "5,00"},   // 10 %
      {100, 127, 0, 0, "27,00"},   // no net: the unit prices
      // Whole forints give rates the table does not hold (30, 25 and 10 %):
      // the nearest one it holds.
      {10, 13, 10, 3, "27,00"},
      {8, 10, 8, 2, "27,00"},
      {10, 11, 10, 1, "5,00"},
  };
  const int sz = szamla(QStringLiteral("K/1"), {});
  // All cases go on the same invoice in the order of the table, so the item line at index i
  // belongs to the case at index i.
  for (const auto& e : esetek)
    tetel(sz, {{QStringLiteral("TERMEKNEV"), QStringLiteral("Kulcs nélkül")}, {QStringLiteral("AFAKOD"), 9999},
               {QStringLiteral("EGYSEGARNETTO"), e.egysegarNetto}, {QStringLiteral("EGYSEGARBRUTTO"), e.egysegarBrutto},
               {QStringLiteral("NETTO"), e.netto}, {QStringLiteral("AFA"), e.afa},
               {QStringLiteral("BRUTTO"), e.netto + e.afa}});
  ASSERT_TRUE(FeladasCSV(marcius, fajl(QStringLiteral("k.csv"))));
  const QStringList tetelek =
      KodlaprolAlakitas(fajlTartalom(fajl(QStringLiteral("k.csv"))), "CP1250")
          .split(QStringLiteral("\r\n"))
          .filter(QRegularExpression(QStringLiteral("^TÉTEL\\|")));
  // The count is asserted first, since the loop below indexes the lines by case.
  ASSERT_EQ(tetelek.size(), int(std::size(esetek)));
  // The expected log is one message: this head, then a line for each case, added in the loop.
  QString naplo = QStringLiteral("Az alábbi tételek ÁFA kulcsa nem található, ezért a legközelebbi létező ÁFA kulccsal "
                                 "kerültek feladásra:\r\n");
  for (int i = 0; i < int(std::size(esetek)); ++i) {
    // Position 16 is the rate, after the VAT key's id and its two names.
    EXPECT_EQ(tetelek[i].split(QLatin1Char('|')).value(16), QString::fromLatin1(esetek[i].kulcs)) << i;
    naplo += QStringLiteral("A(z) K/1 számla „Kulcs nélkül” tétele: ") +
             SzamFormazas(QString::fromLatin1(esetek[i].kulcs).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), 2) +
             QStringLiteral(" %\r\n");
  }
  // The log names every such line.
  EXPECT_EQ(Ui().szovegek(), QStringList{naplo});

  ASSERT_TRUE(FeladasRLB(marcius, fajl(QStringLiteral("k-rlb.csv"))));
  const QStringList rlb = KodlaprolAlakitas(fajlTartalom(fajl(QStringLiteral("k-rlb.csv"))), "CP1250")
                              .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(rlb.size(), 2);
  const QStringList mezok = rlb[1].split(QLatin1Char(';'));
  QStringList csoportok;
  // The codes stand at positions 12, 17, 22 and 27, one group every five fields, and the net
  // amount follows its code. Groups with an empty or zero net are unused and are skipped.
  for (int i = 12; i < 32; i += 5)
    if (!mezok.value(i + 1).isEmpty() && mezok.value(i + 1) != QLatin1String("0"))
      csoportok << mezok.value(i);
  // Sorted as text, "11" comes before "3". The sorting makes the check independent of the order of
  // the groups within the line.
  csoportok.sort();
  // The seven lines must fall into two groups only. A rate such as 30 or 25 left as calculated
  // would open a group of its own or lose its code.
  EXPECT_EQ(csoportok, (QStringList{QStringLiteral("11"), QStringLiteral("3")})) << rlb[1].toStdString();
}
