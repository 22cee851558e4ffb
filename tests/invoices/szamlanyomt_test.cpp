// The invoice print over a real company: the bands of the PDF read back by
// poppler, captions by language, currency and document kind, the copies
// recorded by the first print, the printer's claim, and the page logic of a
// long invoice.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

#include "common/beallitasok.h"
#include "common/listanyomtkeret.h"
#include "common/nyomtatas.h"
#include "common/szamszoveg.h"
#include "invoices/szamlanyomt.h"
#include "platform/db/adatbazis.h"
#include "platform/report/riportoldal.h"
#include "session/foablakablakok.h"
#include "tests/common/cegteszt.h"
#include "tests/common/teruletibeallitas.h"

namespace {

// Blanks of any kind as one space, so grouped numbers read "19 800"; the
// ligatures poppler reads back as plain letters.
QString egyszeru(QString s) {
  s.replace(QChar(0xfb01), QStringLiteral("fi")).replace(QChar(0xfb02), QStringLiteral("fl"));
  // Without Unicode properties switched on, \s does not match the no-break space (00A0) or the
  // narrow one (202F), so both are listed by hand. A run of blanks becomes one space, so a line
  // break or wide gap in the PDF does not break a match.
  return s.replace(QRegularExpression(QStringLiteral("[\\s\\x{00a0}\\x{202f}]+")), QStringLiteral(" "));
}

// The "-" sends the text of all pages to standard output, which is read as UTF-8. The tool has to
// be on the path. If it cannot start or finish, the result is empty or cut short, and the caller's
// text checks fail with that text shown.
QString pdfSzoveg(const QString& fajl) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {fajl, QStringLiteral("-")});
  p.waitForFinished(60000);
  return egyszeru(QString::fromUtf8(p.readAllStandardOutput()));
}

// The texts of neighbouring elements are joined by a blank, so an expected text may span several
// of them, such as a price, a discount and the reduced price.
QString oldalSzoveg(const RiportOldal& oldal) { return egyszeru(oldal.Szovegek().join(QLatin1Char(' '))); }

}  // namespace

// Invoices are inserted straight into the tables and printed through the real form, while the
// preview window is replaced by a callback. The callback generates the document, keeps it with the
// mode and the number of copies, and returns valasz as the user's answer. A test therefore sets
// valasz first, prints, and then looks at dokumentum, elonezetMod, peldanyok and the copies
// recorded in the invoice row.
class SzamlaNyomtTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    Foablak().FelhasznaloID = 1;
    // Answers that a printer is there, so the results do not depend on the machine running the
    // tests.
    NyomtatoTelepitve() = [] { return true; };
    // The pages have to be generated inside the callback, because the report belongs to a form
    // that is gone once nyomtatas() returns. The lambda holds this fixture's address, so TearDown
    // must take it out again.
    SzamlaNyomtatasTelepitese([this](Riport& riport, int mod) {
      elonezetMod = mod;
      dokumentum = riport.Generalas();
      peldanyok = riport.Nyomtato.peldanyszam;
      return valasz;
    });
    // Three copies differ from the single copy of a reprint and from the two of the general
    // setting used later, so each count shows where it came from.
    Sql(MainConnection, QStringLiteral("update fizmod set szlapeldany=3 where megnevezes='átutalás'"));
  }
  void TearDown() override {
    // These hooks outlive the test, while their lambdas point to the fixture or to locals of a
    // test body. A later print that called one of them would reach into dead objects. The printer
    // answer goes back to true because one test sets it to false.
    SzamlaElonezet() = {};
    SzamlaNyomtatoElott() = {};
    FoablakAblakok().SzamlaNyomtatas = {};
    NyomtatoTelepitve() = [] { return true; };
    CegTeszt::TearDown();
  }

  int szamla(const QString& szam, QVariantMap mezok) {
    const QVariantMap alap{{"szamlaszam", szam},
                           {"kiallitonev", "Lomvara Teszt Kft"},
                           {"kiallitoadatok", "1111 Budapest, Fő utca 1.\nAdószám: 12345678-2-41"},
                           {"ugyfelnev", "Vevő Bt"},
                           {"ugyfeladatok", "6720 Szeged, Kárász utca 2."},
                           {"fizmodkod", SqlSzam(MainConnection, "select id from fizmod where megnevezes='átutalás'")},
                           {"fizmodnyomt", "átutalás"},
                           {"kelt", QDateTime(QDate(2026, 3, 2), QTime())},
                           {"teljesites", QDateTime(QDate(2026, 3, 1), QTime())},
                           {"esedekesseg", QDateTime(QDate(2026, 3, 10), QTime())},
                           {"tizedesbeallitasok", "2200"},
                           {"nyelvelso", 1},
                           {"nyelvmasod", 1},
                           {"devizanem", "HUF"},
                           {"arfolyam", 1},
                           {"tipusinfo", "N"}};
    // Defaults fill in just the keys the test did not give, so the test's own fields win. Both
    // languages default to 1, which makes a one-language invoice; a test sets nyelvmasod to 2 to
    // get the second language.
    for (auto it = alap.begin(); it != alap.end(); ++it)
      if (!mezok.contains(it.key()))
        mezok.insert(it.key(), it.value());
    Sor(QStringLiteral("szamla"), mezok);
    // The highest id is the row just inserted, as long as nothing else adds invoices at the same
    // time. tetel() relies on the same thing.
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from szamla"));
  }
  int tetel(int fejId, const QString& nev, double mennyiseg, double ar, int afakod, double netto, double afa,
            QVariantMap tovabbi = {}) {
    // Unlike in szamla(), the fixed fields overwrite whatever tovabbi holds under the same key.
    // The gross is always net plus VAT. The invoice's own totals are not worked out from the
    // items, so a test has to give figures that agree.
    tovabbi.insert(QStringLiteral("fejtipus"), QStringLiteral("S"));
    tovabbi.insert(QStringLiteral("fejid"), fejId);
    tovabbi.insert(QStringLiteral("termeknev"), nev);
    tovabbi.insert(QStringLiteral("mee"), QStringLiteral("db"));
    tovabbi.insert(QStringLiteral("mennyiseg"), mennyiseg);
    tovabbi.insert(QStringLiteral("egysegarnetto"), ar);
    // Without an original price of its own the item counts as undiscounted, with the original
    // price equal to the unit price.
    if (!tovabbi.contains(QStringLiteral("origegysegarnetto")))
      tovabbi.insert(QStringLiteral("origegysegarnetto"), ar);
    tovabbi.insert(QStringLiteral("afakod"), afakod);
    tovabbi.insert(QStringLiteral("netto"), netto);
    tovabbi.insert(QStringLiteral("afa"), afa);
    tovabbi.insert(QStringLiteral("brutto"), netto + afa);
    Sor(QStringLiteral("biztetel"), tovabbi);
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from biztetel"));
  }
  // The VAT keys are found by their short names, since their ids depend on the data of the test
  // company.
  int afaKulcs(const QString& rovidnev) {
    return SqlSzam(MainConnection, QStringLiteral("select id from afakulcs where rovidnev='%1'").arg(rovidnev));
  }
  // A forint invoice with three VAT rates (one reverse charge) and fees.
  int forintSzamla(const QString& szam = QStringLiteral("SZ-2026-1")) {
    // The totals match the three items below: 10000 + 2000 + 5000 = 17000 net, 2700 + 100 + 0 =
    // 2800 VAT, 19800 gross.
    const int id = szamla(szam, {{"netto", 17000}, {"afa", 2800}, {"brutto", 19800}, {"fizetendo", 19800},
                                                          {"felsomegjegyzes", "Szállítás a raktárba"},
                                                          {"alsomegjegyzes", "Köszönjük a vásárlást!"}});
    const int csavar = tetel(id, QStringLiteral("Csavar M8"), 10, 1000, afaKulcs("27%"), 10000, 2700,
                             {{"megjegyzes", "Horganyzott"}});
    tetel(id, QStringLiteral("Szakkönyv"), 1, 2000, afaKulcs("5%"), 2000, 100);
    tetel(id, QStringLiteral("Szerelés"), 1, 5000, afaKulcs("FAD"), 5000, 0);
    // The fee rows hang on the item's id, not on the invoice's. This one prints as 0,5 kg x 57 =
    // 28,50 HUF.
    Sor(QStringLiteral("termekdij_szamla"), {{"tablatipus", "K"}, {"tetelsorid", csavar}, {"tipus", "T"}, {"ktkod", "KT 1"},
                                             {"megnevezes", "Csomagolószer"}, {"dijtetel", 57}, {"mennyiseg", 0.5},
                                             {"mee", "kg"}, {"megjegyzes", "A termékdíj az árban szerepel."}});
    // The same item has a second fee row, marked with nyomtrejt. It must stay off the invoice, and
    // the PDF test looks for its name to make sure.
    Sor(QStringLiteral("termekdij_szamla"), {{"tablatipus", "K"}, {"tetelsorid", csavar}, {"tipus", "T"}, {"ktkod", "KT 9"},
                                             {"megnevezes", "Rejtett díj"}, {"dijtetel", 10}, {"mennyiseg", 1},
                                             {"mee", "kg"}, {"nyomtrejt", "T"}});
    return id;
  }

  bool nyomtatas(int id, const QString& eszkoz, int mod, const QString& mappa = {}) {
    TSzamlaNyomtForm form;
    const bool eredmeny = form.Nyomtatas(id, eszkoz, mod, QStringLiteral("szamla"), QStringLiteral("biztetel"),
                                         QStringLiteral("termekdij_szamla"), mappa);
    // A refused print may end before there is a report, hence the null check. In that case
    // dokumentumNev keeps the name from the print before.
    if (form.ppReport1())
      dokumentumNev = form.ppReport1()->DokumentumNev;
    return eredmeny;
  }
  QString elonezetSzoveg(int id, int mod = 1) {
    // False is the expected result here, as if the user had closed the preview without printing.
    // The helper works as long as valasz.rendben is not set; the pages are there all the same,
    // since the callback generates them before it answers.
    EXPECT_FALSE(nyomtatas(id, QStringLiteral("Screen"), mod));
    QStringList s;
    for (const RiportOldal& o : dokumentum.oldalak)
      s << oldalSzoveg(o);
    return s.join(QLatin1Char(' '));
  }
  int peldanyszam(int id) { return SqlSzam(MainConnection, QStringLiteral("select peldanyszam from szamla where id=%1").arg(id)); }

  // Held as a member, so it is in force before SetUp runs and until the test object is gone. The
  // expected texts are in Hungarian form, such as 28,50 and 2026.03.02.
  TeruletiBeallitas magyar{Magyar()};
  TSzamlaElonezetValasz valasz;
  RiportDokumentum dokumentum;
  // Starts at -1 because 0 is a real mode, so a preview that was never opened cannot be taken for
  // mode 0.
  int elonezetMod = -1;
  int peldanyok = 0;
  QString dokumentumNev;
  QTemporaryDir mappa;
};

TEST_F(SzamlaNyomtTeszt, PdfHoldsEveryBandOfTheInvoice) {
  const int id = forintSzamla();
  // The name is shared by the whole program, so it is emptied first. The path read back afterwards
  // can then come from this print alone.
  EmailPDFFajlNev().clear();
  ASSERT_TRUE(nyomtatas(id, QStringLiteral("PDFFile"), 0, mappa.path()));
  EXPECT_EQ(EmailPDFFajlNev(), mappa.path() + QStringLiteral("/Számla (SZ-2026-1) - Vevő Bt.pdf"));
  const QString pdf = pdfSzoveg(EmailPDFFajlNev());
  // Each text stands for one band or rule of the layout, and the whole PDF text is shown when one
  // is missing. The amount in words is built with the program's own function, so this checks that
  // the line is there with the right amount, not how the words are spelled.
  for (const QString& resz :
       {QStringLiteral("SZÁMLA"), QStringLiteral("Számlaszám:"), QStringLiteral("SZ-2026-1"), QStringLiteral("Számla kiállító adatai:"),
        QStringLiteral("Lomvara Teszt Kft"), QStringLiteral("Adószám: 12345678-2-41"), QStringLiteral("Vevő adatai:"),
        QStringLiteral("Vevő Bt"), QStringLiteral("2026.03.02."), QStringLiteral("2026.03.10."), QStringLiteral("Szállítás a raktárba"),
        QStringLiteral("Csavar M8"), QStringLiteral("Horganyzott"),
        QStringLiteral("KT 1 Csomagolószer (0,5 kg) termékdíj: 28,50 HUF. A termékdíj az árban szerepel."),
        QStringLiteral("10 000"), QStringLiteral("(5%-os ÁFA)"), QStringLiteral("(Fordított ÁFA)"), QStringLiteral("Összesen:"),
        QStringLiteral("Fizetendő végösszeg: 19 800 HUF"), QStringLiteral("(") + SzamSzovegesen(19800) + QStringLiteral(" forint)"),
        QStringLiteral("A fordított adózás szabályai szerint az ÁFA-t a vevő fizeti meg!"),
        QStringLiteral("Környezetvédelmi termékdíj:"), QStringLiteral("Csomagolószer (0,5 kg, 57 HUF/kg)"),
        QStringLiteral("Köszönjük a vásárlást!"), QStringLiteral("Oldal: 1/1"),
        QStringLiteral("A program a verzió kiadásakor hatályos magyar jogszabályoknak megfelel.")})
    EXPECT_TRUE(pdf.contains(resz)) << resz.toStdString() << "\n" << pdf.toStdString();
  EXPECT_FALSE(pdf.contains(QStringLiteral("Rejtett díj")));
  EXPECT_EQ(peldanyszam(id), 0) << "a PDF is not a print";
}

// The PDF's name comes from the customer's name, cleaned, in the folder given.
TEST_F(SzamlaNyomtTeszt, PdfNameStaysInTheFolder) {
  const std::pair<const char*, const char*> esetek[] = {
      {"../../tmp/Vevő", "Számla (SZ-2026-40) - __tmp_Vevő.pdf"},
      {"A\\B: *?<>|\"C\"", "Számla (SZ-2026-41) - A_B_ ______C_.pdf"},
  };
  int n = 40;
  for (const auto& [vevo, fajl] : esetek) {
    const int id = szamla(QStringLiteral("SZ-2026-%1").arg(n++), {{"ugyfelnev", QString::fromUtf8(vevo)}});
    ASSERT_TRUE(nyomtatas(id, QStringLiteral("PDFFile"), 0, mappa.path())) << vevo;
    EXPECT_EQ(EmailPDFFajlNev(), mappa.filePath(QString::fromUtf8(fajl)));
    EXPECT_TRUE(QFile::exists(EmailPDFFajlNev()));
  }
  // Two files for two invoices: neither landed outside the folder, and neither overwrote the
  // other.
  EXPECT_EQ(QDir(mappa.path()).entryList(QDir::Files).size(), 2);
}

// Captions, titles and lines by the invoice's languages, currency and kind.
TEST_F(SzamlaNyomtTeszt, CaptionsFollowLanguageCurrencyAndKind) {
  const int forint = forintSzamla();
  // At 400 HUF to the euro the VAT of 100 EUR is 40 000 HUF and the total of 500 EUR is 200 000
  // HUF. These are the forint figures the cases below look for.
  const int euro = szamla(QStringLiteral("SZ-2026-2"), {{"netto", 400}, {"afa", 100}, {"brutto", 500}, {"fizetendo", 500},
                                                        {"devizanem", "EUR"}, {"arfolyam", 400}, {"tizedesbeallitasok", "2222"},
                                                        {"nyelvmasod", 2}});
  tetel(euro, QStringLiteral("Tanácsadás"), 1, 400, afaKulcs("27%"), 400, 100);
  // The same currency and rate with no VAT, so the cases can tell a rule about foreign currency
  // from a rule about VAT.
  const int euroAfaNelkul = szamla(QStringLiteral("SZ-2026-3"), {{"netto", 400}, {"brutto", 400}, {"fizetendo", 400},
                                                                 {"devizanem", "EUR"}, {"arfolyam", 400}, {"tizedesbeallitasok", "2222"}});
  tetel(euroAfaNelkul, QStringLiteral("Export"), 1, 400, afaKulcs("EUA"), 400, 0);
  // The storno also carries the paid mark, and "Fizetve" is among its forbidden texts: the stamp
  // must not appear on a cancelling invoice even when the field is set.
  const int storno = szamla(QStringLiteral("SZ-2026-4"), {{"netto", -2000}, {"afa", -540}, {"brutto", -2540}, {"fizetendo", -2540},
                                                          {"hivatkozasjelzo", "S"}, {"hivatkozasiszam", "SZ-2026-1"},
                                                          {"fizetvepecset", "T"}});
  tetel(storno, QStringLiteral("Csavar M8"), -2, 1000, afaKulcs("27%"), -2000, -540);
  // A file name in eszamlafile is what makes an invoice electronic. These invoices have no items,
  // since just the title is looked at.
  const int eszamla2 = szamla(QStringLiteral("SZ-2026-5"), {{"eszamlafile", "SZ-2026-5.pdf"}, {"nyelvmasod", 2}});
  const int eszamla1 = szamla(QStringLiteral("SZ-2026-6"), {{"eszamlafile", "SZ-2026-6.pdf"}});
  const int fizetett = szamla(QStringLiteral("SZ-2026-7"), {{"fizetvepecset", "T"}});
  const int fadEset = szamla(QStringLiteral("SZ-2026-8"), {{"netto", 1000}, {"brutto", 1000}, {"fizetendo", 1000}});
  // The VAT key here is TAM and not the FAD of the forint invoice. The reverse-charge texts have
  // to come from the case number stored with the item.
  tetel(fadEset, QStringLiteral("Építés"), 1, 1000, afaKulcs("TAM"), 1000, 0, {{"navcaseid", 13}});

  struct Eset {
    const char* nev;
    int id;
    QString navFelhasznalo, devizasForintban;
    QStringList van, nincs;
  };
  const QString nav = QStringLiteral("techuser");
  // The forint VAT line needs a foreign currency and a filled NAVONLINE-USER. The second setting
  // refines it: "1" adds the forint total, and "Árfolyam csak ÁFA-son" drops the line and the rate
  // when the VAT is 0, where "0" still prints "0 HUF". The two-language cases also forbid what a
  // single language shows, the amount in words and the closing line on legal rules. The
  // two-language e-invoice must carry both titles without joining them with a slash.
  const std::vector<Eset> esetek = {
      {"forint", forint, nav, "0", {"SZÁMLA", "Fizetendő végösszeg: 19 800 HUF", "forint)"}, {"ÁFA tartalom", "( 1 "}},
      {"EUR at 400, two languages",
       euro,
       nav,
       "0",
       {"SZÁMLA / INVOICE", "Számlaszám / Invoice number:", "ÁFA tartalom / VAT content 40 000 HUF.", "( 1 EUR=400,0000 HUF )",
        "Fizetendő végösszeg / Total amount payable: 500,00 EUR", "Megnevezés", "Description"},
       {"forint)", "EUR)", "jogszabályoknak"}},
      {"EUR with the total in forint too", euro, nav, "1", {"ÁFA tartalom / VAT content 40 000 HUF, Összesen / Total 200 000 HUF."}, {}},
      {"EUR without an online user", euro, "", "0", {"SZÁMLA / INVOICE"}, {"ÁFA tartalom", "( 1 EUR"}},
      {"EUR without VAT, rate only with VAT", euroAfaNelkul, nav, "Árfolyam csak ÁFA-son", {QStringLiteral("(") + SzamSzovegesen(400) + QStringLiteral(" EUR)")},
       {"ÁFA tartalom", "( 1 EUR"}},
      {"EUR without VAT, rate always", euroAfaNelkul, nav, "0", {"ÁFA tartalom 0 HUF.", "( 1 EUR=400,0000 HUF )"}, {}},
      {"storno", storno, nav, "0", {"ÉRVÉNYTELENÍTŐ", "Érvénytelenített számla: SZ-2026-1", "-2 540"}, {"Fizetve"}},
      {"paid", fizetett, nav, "0", {"Fizetve"}, {}},
      {"reverse charge by the VAT case",
       fadEset,
       nav,
       "0",
       {"(Belföldi fordított adózás)", "A fordított adózás szabályai szerint az ÁFA-t a vevő fizeti meg!"},
       {}},
      {"no reverse charge", fizetett, nav, "0", {}, {"A fordított adózás"}},
      {"two-language e-invoice", eszamla2, nav, "0", {"ELEKTRONIKUS SZÁMLA", "ELECTRONIC INVOICE"}, {"ELEKTRONIKUS SZÁMLA /"}},
      {"one-language e-invoice", eszamla1, nav, "0", {"ELEKTRONIKUS SZÁMLA"}, {"ELECTRONIC"}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // Both settings are written for each case, so no case inherits a value from the one before it.
    BeallitasIr(QStringLiteral("NAVONLINE-USER"), e.navFelhasznalo);
    BeallitasIr(QStringLiteral("Devizás számlán végösszeg forintban is"), e.devizasForintban);
    const QString szoveg = elonezetSzoveg(e.id);
    for (const QString& resz : e.van)
      EXPECT_TRUE(szoveg.contains(resz)) << resz.toStdString() << "\n" << szoveg.toStdString();
    for (const QString& resz : e.nincs)
      EXPECT_FALSE(szoveg.contains(resz)) << resz.toStdString() << "\n" << szoveg.toStdString();
  }
}

// The first print records the copies; later prints, drafts and samples
// write nothing.
TEST_F(SzamlaNyomtTeszt, FirstPrintRecordsTheCopies) {
  const int papir = forintSzamla();
  const int eszamla = szamla(QStringLiteral("SZ-2026-9"), {{"eszamlafile", "SZ-2026-9.pdf"}});
  // From here the preview answers OK, so the copies would be recorded if the mode allowed it.
  valasz.rendben = true;
  // In these two modes the OK counts as success and the mode reaches the preview unchanged, but
  // the invoice row stays untouched.
  for (const int mod : {2, 12}) {
    EXPECT_TRUE(nyomtatas(papir, QStringLiteral("Screen"), mod));
    EXPECT_EQ(elonezetMod, mod);
    EXPECT_EQ(peldanyszam(papir), 0) << mod;
  }
  // Mode 100 makes a sample: the preview is opened with mode 0, one copy is set, and the text
  // MINTA stands in for the invoice number, in the document's name as well. The form has to keep
  // track of the sample itself, because the preview's mode no longer tells it.
  EXPECT_TRUE(nyomtatas(papir, QStringLiteral("Screen"), 100));
  EXPECT_EQ(elonezetMod, 0);
  EXPECT_EQ(peldanyok, 1);
  EXPECT_EQ(dokumentumNev, QStringLiteral("Minta - Vevő Bt"));
  const QString minta = oldalSzoveg(dokumentum.oldalak.first());
  EXPECT_TRUE(minta.contains(QStringLiteral("MINTA")));
  EXPECT_FALSE(minta.contains(QStringLiteral("SZ-2026-1")));
  EXPECT_EQ(peldanyszam(papir), 0);

  // The stored count decides what comes next. While it is 0, the print counts as the first and
  // takes the three copies of the payment method; once it is 3, a further print gets one copy and
  // leaves the 3 as it is.
  EXPECT_TRUE(nyomtatas(papir, QStringLiteral("Screen"), 0));
  EXPECT_EQ(peldanyok, 3) << "the payment method's copies";
  EXPECT_EQ(peldanyszam(papir), 3);
  EXPECT_TRUE(nyomtatas(papir, QStringLiteral("Screen"), 0));
  EXPECT_EQ(peldanyok, 1) << "a reprint";
  EXPECT_EQ(peldanyszam(papir), 3);

  BeallitasIr(QStringLiteral("Számla példányszáma"), QStringLiteral("2"));
  // With 0 at the payment method the number of copies falls back to the general setting, 2 here.
  // An e-invoice ignores both and gets 1.
  Sql(MainConnection, QStringLiteral("update fizmod set szlapeldany=0"));
  // The number of copies is already set when the preview opens, so peldanyok can be checked even
  // though the preview is closed without printing and nothing is recorded.
  valasz.rendben = false;
  EXPECT_FALSE(nyomtatas(eszamla, QStringLiteral("Screen"), 10));
  EXPECT_EQ(peldanyok, 1) << "an e-invoice";
  EXPECT_EQ(peldanyszam(eszamla), 0) << "closed without printing";
  const int masik = szamla(QStringLiteral("SZ-2026-10"), {});
  EXPECT_FALSE(nyomtatas(masik, QStringLiteral("Screen"), 0));
  EXPECT_EQ(peldanyok, 2) << "the setting's copies";
}

// Mode 10: the preview's PDF button downloads the e-invoice's own PDF and
// records nothing; an OK without it records the copies (1 for an e-invoice).
TEST_F(SzamlaNyomtTeszt, EInvoicePdfButtonDownloadsItsOwnPdf) {
  const int eszamla = szamla(QStringLiteral("SZ-2026-11"), {{"eszamlafile", "SZ-2026-11_HASHAB.pdf"}});
  QList<int> letoltesek;
  // Replaces the real download with one that notes the invoice's id and reports success. The
  // second argument must be false, as this PDF is not fetched for an e-mail.
  FoablakAblakok().EszamlaPDFLetoltes = [&](int id, bool emailhez, const QString&) {
    EXPECT_FALSE(emailhez);
    letoltesek << id;
    return true;
  };
  // The first flag is the OK, the second says that the PDF button was used. With both set the
  // print counts as successful, yet the invoice still has no copies recorded, so the next call can
  // show the plain OK recording its one copy.
  valasz = {true, true};
  EXPECT_TRUE(nyomtatas(eszamla, QStringLiteral("Screen"), 10));
  EXPECT_EQ(elonezetMod, 10);
  EXPECT_EQ(letoltesek, QList<int>{eszamla});
  EXPECT_EQ(peldanyszam(eszamla), 0);
  valasz = {true, false};
  EXPECT_TRUE(nyomtatas(eszamla, QStringLiteral("Screen"), 10));
  EXPECT_EQ(letoltesek.size(), 1);
  EXPECT_EQ(peldanyszam(eszamla), 1);
  // The lambda refers to a local list, and TearDown does not clear this hook, so it has to be
  // taken out here.
  FoablakAblakok().EszamlaPDFLetoltes = {};
}

// The payment link's QR code shows only when the link is there and its code
// could be drawn (4,096 bytes do not fit in a QR code).
TEST_F(SzamlaNyomtTeszt, QrCodeOnlyForADrawnPaymentLink) {
  // The last link is 2048 times a letter that takes two bytes in UTF-8, while the largest QR code
  // holds 2953 bytes. Such a link must leave the code out and still let the invoice print.
  const std::pair<QString, bool> esetek[] = {
      {QString(), false},
      {QStringLiteral("https://qvik.example/p/AB"), true},
      {QString(2048, QChar(0x0151)), false},
  };
  int n = 50;
  for (const auto& [link, lathato] : esetek) {
    const int id = szamla(QStringLiteral("SZ-2026-%1").arg(n++), {{"paymenturl", link}});
    elonezetSzoveg(id);
    const auto van = [&](const char* nev) {
      // The drawn elements of the first page are searched by element name. An element that the
      // layout hides is not expected in this list, so being in it is taken as being shown.
      const auto& elemek = dokumentum.oldalak.first().elemek;
      return std::any_of(elemek.begin(), elemek.end(), [nev](const RajzoltElem& e) { return e.elemNev == QLatin1String(nev); });
    };
    EXPECT_EQ(van("ppQRKod"), lathato) << link.left(30).toStdString();
  }
}

// A print to a printer claims the copies in the transaction around it.
TEST_F(SzamlaNyomtTeszt, PrinterClaimsTheCopiesAroundThePrint) {
  const int id = forintSzamla();
  int feladatok = 0;
  QList<int> peldanyLista;
  // Sends the print into a PDF file instead of a printer and notes the copies of each job. The
  // copies have to be read from the job, because that is what a real printer would be given.
  const auto fajlba = [&](Riport& r) {
    r.Nyomtato.fajlba = mappa.filePath(QStringLiteral("nyomtato.pdf"));
    r.NyomtatasiFeladat = [&](const NyomtatoBeallitas& b) {
      ++feladatok;
      peldanyLista << b.peldanyszam;
    };
  };
  // A printer that cannot be opened: nothing claimed.
  SzamlaNyomtatoElott() = [&](Riport& r) { r.Nyomtato.fajlba = QStringLiteral("/nincs/ilyen/mappa/x.pdf"); };
  // The target folder does not exist, so the print fails after it was asked for. Both the copies
  // and the transaction have to be gone: one left open would hold the invoice's row and break the
  // prints that follow.
  EXPECT_FALSE(nyomtatas(id, QStringLiteral("Printer"), 0));
  EXPECT_EQ(peldanyszam(id), 0);
  EXPECT_FALSE(TranzakcioNyitva(MainConnection));

  SzamlaNyomtatoElott() = fajlba;
  EXPECT_TRUE(nyomtatas(id, QStringLiteral("Printer"), 0));
  EXPECT_TRUE(nyomtatas(id, QStringLiteral("EDIPRINTER"), 0));
  // The first print takes the three copies of the payment method. The second goes to the other
  // printer device, finds the invoice already printed and takes one.
  EXPECT_EQ(peldanyLista, QList<int>({3, 1}));
  EXPECT_EQ(peldanyszam(id), 3);
  EXPECT_TRUE(pdfSzoveg(mappa.filePath(QStringLiteral("nyomtato.pdf"))).contains(QStringLiteral("Csavar M8")));

  // Another workstation printed it between reading and claiming: one copy.
  const int masik = forintSzamla(QStringLiteral("SZ-2026-8"));
  const KapcsolatAdatok adatok = CegKapcsolatAdatok();
  // The hook runs after the form has read the invoice as unprinted. The other session's update
  // commits inside it, so the form must not have locked the row yet; if it had, this single thread
  // would wait on itself. The claim then has to notice the stored 2, print one copy instead of
  // three and leave the 2 alone.
  SzamlaNyomtatoElott() = [&](Riport& r) {
    fajlba(r);
    KapcsolatMegnyitas(QStringLiteral("MasikGep"), adatok);
    Lekerdezes(QStringLiteral("MasikGep")).ExecSQL(QStringLiteral("update szamla set peldanyszam=2 where id=?"), {masik});
    KapcsolatBontas(QStringLiteral("MasikGep"));
  };
  EXPECT_TRUE(nyomtatas(masik, QStringLiteral("Printer"), 0));
  QSqlDatabase::removeDatabase(QStringLiteral("MasikGep"));
  EXPECT_EQ(peldanyLista.last(), 1);
  EXPECT_EQ(peldanyszam(masik), 2);
}

// The item rows by the unit-price mode, the item's extra lines and the
// totals of quantity and weight.
TEST_F(SzamlaNyomtTeszt, ItemRowsFollowTheUnitPriceModeAndSettings) {
  const int id = szamla(QStringLiteral("SZ-2026-30"), {{"netto", 19500}, {"afa", 5265}, {"brutto", 24765}, {"fizetendo", 24765}});
  // The first item goes from 1000 to 900 with 10% off, and its gross unit price is 900 x 1.27 =
  // 1143. The second has a discount of -5, a surcharge that takes 1000 to 1050. The totals above
  // agree: 9000 + 10500 = 19500 net and 2430 + 2835 = 5265 VAT.
  tetel(id, QStringLiteral("Fúró"), 10, 900, afaKulcs("27%"), 9000, 2430,
        {{"origegysegarnetto", 1000}, {"egysegarbrutto", 1143}, {"kedvezmeny", 10}, {"gyariszam", "A1\nA2"},
         {"lotazonosito", "L7"}, {"suly", 0.25}});
  tetel(id, QStringLiteral("Véső"), 10, 1050, afaKulcs("27%"), 10500, 2835, {{"origegysegarnetto", 1000}, {"kedvezmeny", -5}});
  BeallitasIr(QStringLiteral("Gyári szám nyomtatása a számlán"), QStringLiteral("1"));
  BeallitasIr(QStringLiteral("LOT nyomtatása a számlán"), QStringLiteral("1"));
  BeallitasIr(QStringLiteral("Súly és térfogat kezelése"), QStringLiteral("Súly"));
  BeallitasIr(QStringLiteral("Súly nyomtatása a számlán"), QStringLiteral("1"));
  BeallitasIr(QStringLiteral("Mennyisegek osszegzese"), QStringLiteral("1"));
  struct Eset {
    const char* mod;
    QStringList van, nincs;
  };
  // Capitals matter in these texts: "Kedv." is the heading of the discount column, "kedv." the
  // remark inside the price cell. Mode 1 prints the original price, the percentage and the final
  // price together, mode 0 moves the percentage into its own column and drops the original price,
  // and mode 2 shows net and gross unit prices without any discount.
  const std::vector<Eset> esetek = {
      {"1", {"1 000,00 10,00% kedv. 900,00", "5,00% felár 1 050,00", "Nettó egységár"}, {"Kedv."}},
      {"0", {"Kedv.", "10,00%", "900,00"}, {"kedv.", "felár", "1 000,00"}},
      {"2", {"Egységár", "900,00", "1 143,00"}, {"kedv.", "Nettó egységár"}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.mod);
    BeallitasIr(QStringLiteral("Számlán eredeti egységár feltüntetése"), QString::fromLatin1(e.mod));
    const QString szoveg = elonezetSzoveg(id);
    // These lines must appear in all three modes. The two serial numbers are stored on separate
    // lines and printed with a comma, the weight is 10 x 0,25 = 2,5 kg, and the quantities add up
    // to 10 + 10 = 20.
    for (const QString& resz : e.van + QStringList{"Gyári szám: A1, A2", "LOT azonosító: L7", "Súly: 2,5000 kg", "20,00 db"})
      EXPECT_TRUE(szoveg.contains(resz)) << resz.toStdString() << "\n" << szoveg.toStdString();
    for (const QString& resz : e.nincs)
      EXPECT_FALSE(szoveg.contains(resz)) << resz.toStdString() << "\n" << szoveg.toStdString();
  }
}

// Without a printer the preview and the PDF files work; only a printer
// device is refused, and nothing is claimed for it.
TEST_F(SzamlaNyomtTeszt, WithoutPrinterOnlyPrintingIsRefused) {
  const int id = forintSzamla();
  NyomtatoTelepitve() = [] { return false; };
  for (const char* eszkoz : {"Printer", "EDIPRINTER"}) {
    // Cleared for each device, so the single expected message belongs to this print and not to the
    // one before.
    Ui().torles();
    EXPECT_FALSE(nyomtatas(id, QString::fromLatin1(eszkoz), 0, mappa.path())) << eszkoz;
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ez a funkció jelenleg nem használható, mert nincs nyomtató telepítve!")});
  }
  EXPECT_EQ(peldanyszam(id), 0);
  Ui().torles();
  valasz.rendben = true;
  EXPECT_TRUE(nyomtatas(id, QStringLiteral("Screen"), 1, mappa.path()));
  EXPECT_EQ(elonezetMod, 1);
  for (const char* eszkoz : {"PDFFile", "PDFFile-CashBook"}) {
    EmailPDFFajlNev().clear();
    EXPECT_TRUE(nyomtatas(id, QString::fromLatin1(eszkoz), 0, mappa.path())) << eszkoz;
    EXPECT_TRUE(QFile::exists(EmailPDFFajlNev())) << eszkoz;
  }
  // The messages were cleared before the preview, so this covers the preview and both PDF devices:
  // none of them may mention the missing printer.
  EXPECT_TRUE(Ui().szovegek().isEmpty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
}

TEST_F(SzamlaNyomtTeszt, OnlyKnownTablesArePrinted) {
  const int id = forintSzamla();
  TSzamlaNyomtForm form;
  EXPECT_FALSE(form.Nyomtatas(id, QStringLiteral("Screen"), 0, QStringLiteral("szamla; drop table szamla"),
                              QStringLiteral("biztetel"), QString(), QString()));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A számla nem nyomtatható: ismeretlen adattábla!")});
  // The count still works and finds the one invoice, so the text after the semicolon was not
  // carried out.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from szamla")), 1);
}

// The issue window's preview prints from its working tables every line of
// the invoice, also one that keeps its delivery note's kind letter because
// the note moved its goods.
TEST_F(SzamlaNyomtTeszt, ThePreviewOfTheWorkingTablesPrintsEveryLine) {
  const int id = forintSzamla();
  // The working tables are copies made on the main connection, where the form can see them. They
  // are created as tempszamla and tempszamlatetel and passed to the form with a leading "#". The
  // book's line gets the kind letter Z, while the lines of stored invoices carry S; a filter on S
  // would lose it, and its 5% VAT remark with it.
  for (const char* sql : {"create temp table tempszamla as select * from szamla", "create temp table tempszamlatetel as "
                          "select * from biztetel", "update tempszamlatetel set fejtipus = 'Z' where termeknev = 'Szakkönyv'"})
    Sql(MainConnection, QString::fromUtf8(sql));
  TSzamlaNyomtForm form;
  EXPECT_FALSE(form.Nyomtatas(id, QStringLiteral("Screen"), 1, QStringLiteral("#tempszamla"),
                              QStringLiteral("#tempszamlatetel"), QString(), QString()));
  QStringList oldalak;
  for (const RiportOldal& o : dokumentum.oldalak)
    oldalak << oldalSzoveg(o);
  const QString szoveg = oldalak.join(QLatin1Char(' '));
  for (const QString& resz : {QStringLiteral("Csavar M8"), QStringLiteral("Szakkönyv"), QStringLiteral("(5%-os ÁFA)"),
                              QStringLiteral("Szerelés")})
    EXPECT_TRUE(szoveg.contains(resz)) << resz.toStdString() << "\n" << szoveg.toStdString();
}

// A long invoice: column headings up to the page the summary began on,
// parties and dates on page 1 unless asked for on every page.
TEST_F(SzamlaNyomtTeszt, HeadingsEndOnThePageTheSummaryBegan) {
  // The 120 note lines come after the totals and push the document at least one page past the
  // summary. The 60 items before them fill more than the first page. Their totals are 60 x 1000 =
  // 60000 net and 60 x 270 = 16200 VAT.
  QString also;
  for (int i = 1; i <= 120; ++i)
    also += QStringLiteral("Megjegyzés sora %1\n").arg(i);
  const int id = szamla(QStringLiteral("SZ-2026-20"), {{"alsomegjegyzes", also}, {"netto", 60000}, {"afa", 16200},
                                                       {"brutto", 76200}, {"fizetendo", 76200}});
  for (int i = 1; i <= 60; ++i)
    tetel(id, QStringLiteral("Termék %1").arg(i), 1, 1000, afaKulcs("27%"), 1000, 270);
  for (const bool mindenOldalon : {false, true}) {
    SCOPED_TRACE(mindenOldalon);
    BeallitasIr(QStringLiteral("Fejléc minden oldalon"), mindenOldalon ? QStringLiteral("1") : QStringLiteral("0"));
    elonezetSzoveg(id);
    ASSERT_GE(dokumentum.oldalak.size(), 3);
    // Page numbers start at 1, so 0 means that the total has not been found yet. Once a page is
    // found, later ones are ignored.
    int osszesitoOldal = 0;
    for (const RiportOldal& o : dokumentum.oldalak)
      if (osszesitoOldal == 0 && oldalSzoveg(o).contains(QStringLiteral("Fizetendő végösszeg: 76 200 HUF")))
        osszesitoOldal = o.sorszam;
    // Both conditions keep the loop below from passing without testing anything: there must be a
    // page before the summary and one after it, or one side of the comparison with osszesitoOldal
    // would never be tried.
    ASSERT_GT(osszesitoOldal, 1);
    ASSERT_LT(osszesitoOldal, dokumentum.oldalak.size()) << "the notes run onto a further page";
    for (const RiportOldal& o : dokumentum.oldalak) {
      // Written as an equality, so a heading missing up to the summary page and one left over
      // after it both fail. The line below does the same for the parties, which the setting alone
      // brings onto the later pages.
      EXPECT_EQ(o.Szoveg(QStringLiteral("Megnevezés")) != nullptr, o.sorszam <= osszesitoOldal) << o.sorszam;
      EXPECT_EQ(o.Szoveg(QStringLiteral("Vevő adatai:")) != nullptr, mindenOldalon || o.sorszam == 1) << o.sorszam;
      // The total is printed from page 1 on, so the number of pages has to be known before the
      // first footer is filled in.
      EXPECT_TRUE(oldalSzoveg(o).contains(QStringLiteral("Oldal: %1/%2").arg(o.sorszam).arg(dokumentum.oldalak.size())));
    }
  }
}
