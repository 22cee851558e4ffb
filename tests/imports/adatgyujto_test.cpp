// The data collector: its line reader on a table of lines, marked lines in
// the text that stop the write, readings written as priced invoice lines
// with their alternative code, a loaded file, and a stock count that writes
// the differences from the book stock, and the lead prices of the kinds.
#include <QPlainTextEdit>

#include "common/beallitasok.h"
#include "common/keszlet.h"
#include "common/kiallitas.h"
#include "common/szamok.h"
#include "documents/szamlatetelfajtak.h"
#include "imports/adatgyujto.h"
#include "tests/imports/sorimportteszt.h"

// A table of cases for the splitting of one line. The error text is compared for each row, the
// barcode and the quantity just for the rows that the condition in the loop lets through.
TEST(AdatgyujtoSorok, LinesByLayoutAndKind) {
  // The layout is recognised from a single sample line, and the same two layouts, with a tab and
  // with no separator, are then used for the whole table below.
  const TAdatgyujtoOszlopok tab = AdatgyujtoFelismeres(QStringLiteral("5996\t3"));
  const TAdatgyujtoOszlopok nincs = AdatgyujtoFelismeres(QStringLiteral("5996"));
  EXPECT_EQ(tab.Szeparator, QLatin1Char('\t'));
  EXPECT_EQ(AdatgyujtoFelismeres(QStringLiteral("5996;2")).Szeparator, QLatin1Char(';'));
  // A null separator is a valid layout, not a failure: the whole trimmed line is then the barcode
  // and the quantity is 1, as the row "  5996 " shows.
  EXPECT_TRUE(nincs.Szeparator.isNull());
  struct Eset {
    const char* sor;
    bool szeparator;
    const char* tipus;
    const char* vonalkod;
    double mennyiseg;
    const char* hiba;
  } const esetek[] = {
      {"5996\t3", true, "S", "5996", 3, ""},
      {"5996\t2,5\t", true, "S", "5996", 2.5, ""},
      {"5996", true, "S", "", 1, "hiányzó oszlopelválasztó karakter!"},
      {"", true, "S", "", 1, "hiányzó oszlopelválasztó karakter!"},
      {"", false, "S", "", 1, "hiányzó vonalkód!"},
      {"  5996 ", false, "S", "5996", 1, ""},
      {"5996\t0", true, "S", "5996", 0, "hiányzó/nem értelmezhető mennyiség!"},
      {"5996\t0", true, "L", "5996", 0, ""},
      {"5996\t-2", true, "S", "5996", -2, ""},
      {"5996\t-2", true, "W", "5996", -2, "a mennyiség nem lehet negatív szám!"},
      {"5996\t-2", true, "L", "5996", -2, "a mennyiség nem lehet negatív szám!"},
      {"5996\t2\tSN-1", true, "S", "5996", 2, "gyári szám esetén a mennyiség nem lehet 1-nél több!"},
      {"\t2", true, "S", "", 2, "hiányzó vonalkód!"},
      // A count past the limits of every outside number is no count.
      {"5996\t1e300", true, "L", "5996", 0, "hiányzó/nem értelmezhető mennyiség!"},
      {"5996\t1e15", true, "S", "5996", 0, "hiányzó/nem értelmezhető mennyiség!"},
      {"5996\tsok", true, "L", "5996", 0, "hiányzó/nem értelmezhető mennyiség!"},
      {"5996\t", true, "L", "5996", 0, ""},
  };
  // The kind letter changes the outcome for the same text: a quantity of 0 is an error for S but a
  // valid count for L, and -2 passes for S but not for W or L.
  for (const Eset& e : esetek) {
    const QString sor = QString::fromUtf8(e.sor);
    const TAdatgyujtoSor s = AdatgyujtoSorBontas(sor, e.szeparator ? tab : nincs, QString::fromLatin1(e.tipus), 2);
    EXPECT_EQ(s.Hiba, QString::fromUtf8(e.hiba)) << e.sor;
    // Barcode and quantity are compared when no error is expected, or when the error is the
    // missing barcode, the one text that begins with "hiányzó v". In the other error rows these
    // two columns are not compared, so changing them there changes no result.
    if (s.Hiba.isEmpty() || QByteArray(e.hiba).startsWith("hiányzó v")) {
      EXPECT_EQ(s.Vonalkod, QString::fromLatin1(e.vonalkod)) << e.sor;
      EXPECT_EQ(s.Mennyiseg, e.mennyiseg) << e.sor;
    }
  }
  // CR LF, a lone CR and a lone LF each end one line, and the LF at the very end opens no fourth,
  // empty line.
  EXPECT_EQ(AdatgyujtoSorok(QStringLiteral("a\r\nb\rc\n")), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

// Covers the step from raw file bytes to text: first the choice of encoding, then the limits on
// bytes, line length and number of lines.
TEST(AdatgyujtoSorok, FileTextByCodePageAndLimits) {
  QString s;
  // The three leading bytes are the UTF-8 byte order mark and must not reach the text; C3 B3 is
  // "ó". The literal is split before the d because d is a hex digit and would otherwise be read as
  // part of the escape. Line ends are kept as they are.
  ASSERT_EQ(AdatgyujtoFajlSzoveg(QByteArray("\xEF\xBB\xBFk\xC3\xB3" "d\t1\r\n"), s).fajta, TAdatgyujtoFajlHiba::Nincs);
  EXPECT_EQ(s, QStringLiteral("kód\t1\r\n"));
  // F3 followed by a plain d is not valid UTF-8, so the bytes must be read in a single-byte code
  // page, where F3 is "ó".
  ASSERT_EQ(AdatgyujtoFajlSzoveg(QByteArray("k\xF3" "d\t1"), s).fajta, TAdatgyujtoFajlHiba::Nincs);
  EXPECT_EQ(s, QStringLiteral("kód\t1"));
  // A line of exactly the permitted length. One more x makes it too long, so the two cases built
  // from it stand on either side of the limit.
  const QByteArray sor(AdatgyujtoKorlat::SorHossz, 'x');
  // The expected line number counts from 1 and is 0 when the error belongs to no single line. In
  // the third case CR LF and the lone CR each count as one line end, so the long line is number 3.
  // The first case breaks both the size and the line length limit, and the size is what must be
  // reported.
  struct Eset {
    const char* nev;
    QByteArray bajtok;
    TAdatgyujtoFajlHiba::Fajta fajta;
    qint64 sor;
  } const esetek[] = {
      {"too many bytes", QByteArray(AdatgyujtoKorlat::FajlBajtok + 1, 'x'), TAdatgyujtoFajlHiba::Meret, 0},
      {"one line of 15 MB", QByteArray(15 << 20, '1'), TAdatgyujtoFajlHiba::SorHossz, 1},
      {"the third line one character long", "a\r\nb\r" + sor + "x\n", TAdatgyujtoFajlHiba::SorHossz, 3},
      {"the longest line", "a\n" + sor + "\n", TAdatgyujtoFajlHiba::Nincs, 0},
      {"too many lines", QByteArray(AdatgyujtoKorlat::Sorok + 1, '\n').prepend('x'), TAdatgyujtoFajlHiba::Sorok, 0},
      // Counted on the bytes: never split into millions of lines first.
      {"16 MB of line ends", QByteArray(AdatgyujtoKorlat::FajlBajtok, '\n'), TAdatgyujtoFajlHiba::Sorok, 0},
      {"as many lines as allowed, the last one ended", QByteArray("x\r\n").repeated(AdatgyujtoKorlat::Sorok),
       TAdatgyujtoFajlHiba::Nincs, 0},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // The same string is passed in each round, so it still holds the text of the last accepted
    // case when a refused one follows. The emptiness check below therefore also requires a refusal
    // to clear the old text.
    const TAdatgyujtoFajlHiba h = AdatgyujtoFajlSzoveg(e.bajtok, s);
    EXPECT_EQ(h.fajta, e.fajta);
    EXPECT_EQ(h.sor, e.sor);
    EXPECT_EQ(s.isEmpty(), e.fajta != TAdatgyujtoFajlHiba::Nincs);
  }
}

// Adds a warehouse to the common import fixture, which supplies the product, the currency and the
// call data used by the tests.
class AdatgyujtoTeszt : public SorImportTeszt {
 protected:
  void SetUp() override {
    SorImportTeszt::SetUp();
    raktar = Beszuras(QStringLiteral("raktar"), {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Központi")}});
  }
  // Row id of the warehouse inserted for the running test; the tests use it as RAKTARID in stock
  // movements and in the call data.
  int raktar = 0;
};

// A first line of a barcode, a tab and 3; a later line without the tab is
// marked, counted, and nothing is written while it stays.
TEST_F(AdatgyujtoTeszt, MarkedLinesStopTheWrite) {
  TAdatgyujtoForm w;
  // The form derives from the call data, so the cast assigns that base part alone and leaves the
  // widgets untouched. The tests do this before the form is shown.
  static_cast<TSorImportHivas&>(w) = Szamla();
  w.show();
  w.RBAuto->setChecked(true);
  // The two bad lines fail at different stages: the second lacks the tab that the first line set
  // as the layout, the third splits well but its barcode belongs to no product. Both are marked in
  // one run, hence the 2 in the message.
  w.Memo1->setPlainText(QStringLiteral("92804357\t3\n92804357\nismeretlen\t1"));
  EXPECT_FALSE(w.FeldolgozasPro());
  EXPECT_EQ(w.Memo1->toPlainText(),
            QStringLiteral("92804357\t3\n92804357<--HIBÁS SOR! (hiányzó oszlopelválasztó karakter!)\n"
                           "ismeretlen\t1<--HIBÁS SOR! (ismeretlen vonalkód!)"));
  EXPECT_TRUE(Ui().szovegek().contains(
      QStringLiteral("A program a beolvasás során 2 hibás sort talált! A folytatás előtt javítsa a hibásnak jelölt "
                     "sorokat!")));
  // A second run on the marked, unedited text must be refused as well; the lines have to be
  // corrected first.
  EXPECT_FALSE(w.FeldolgozasPro());
  EXPECT_FALSE(w.Importalva);
  EXPECT_EQ(Sorok(QStringLiteral("select count(*) from tempszamlatetel")), QStringList{QStringLiteral("0")});
}

// Good readings become priced lines; a barcode of an alternative identifier
// is the line's product code; fee rows follow.
TEST_F(AdatgyujtoTeszt, ReadingsBecomePricedLines) {
  // Stored in capitals but read below in small letters: the look-up ignores case, and the written
  // line keeps the code as it was read, "alt-12345".
  Beszuras(QStringLiteral("termek_azonositok"), {{QStringLiteral("TERMEKID"), csavar},
                                                 {QStringLiteral("TIPUS"), QStringLiteral("T")},
                                                 {QStringLiteral("ADAT"), QStringLiteral("ALT-12345")}});
  TAdatgyujtoForm w;
  static_cast<TSorImportHivas&>(w) = Szamla();
  w.show();
  w.RBAuto->setChecked(true);
  w.Memo1->setPlainText(QStringLiteral("92804357\t3\nalt-12345\t1"));
  ASSERT_TRUE(w.FeldolgozasPro());
  EXPECT_TRUE(w.Importalva);
  // At a unit price of 3000 and 27 % VAT, a quantity of 3 gives 9000 net, 2430 VAT and 11430
  // gross; a quantity of 1 gives 3000, 810 and 3810. The float8 casts print the amounts without
  // trailing zeros, so they can be compared as text.
  EXPECT_EQ(Sorok(QStringLiteral("select termekkod, mennyiseg, arkategid, origegysegarnetto::float8, netto::float8, "
                                 "afa::float8, brutto::float8, fejtipus from tempszamlatetel order by id")),
            (QStringList{QStringLiteral("92804357|3|1|3000|9000|2430|11430|S"),
                         QStringLiteral("alt-12345|1|1|3000|3000|810|3810|S")}));
  // One fee row for each of the two lines, whatever their quantity.
  EXPECT_EQ(Sorok(QStringLiteral("select count(*) from tempszamlatetel_termekdij")), QStringList{QStringLiteral("2")});
}

// Loading replaces the text only when it succeeds, so the text of the first file is checked again
// after three failed loads.
TEST_F(AdatgyujtoTeszt, TextLoadedFromFile) {
  TAdatgyujtoForm w;
  static_cast<TSorImportHivas&>(w) = Szamla();
  w.show();
  // The closing line end of the file does not appear as an empty last line in the memo.
  ASSERT_TRUE(w.FajlBetoltes(Fajl(QStringLiteral("adat.txt"), QByteArray("92804357;2\r\n"))));
  EXPECT_EQ(w.Memo1->toPlainText(), QStringLiteral("92804357;2"));
  EXPECT_FALSE(w.FajlBetoltes(m_mappa.filePath(QStringLiteral("nincs.txt"))));
  EXPECT_TRUE(Ui().szovegek().contains(QStringLiteral("A fájl beolvasása nem sikerült!")));
  // A file past a limit is refused naming itself and the limit; the text
  // read before stays.
  Ui().torles();
  // 15 MB is below the size limit, so this file gets as far as the line check and is refused for
  // its first line. The next one is a single byte over the size limit and is refused for its size,
  // although it also holds too many lines.
  EXPECT_FALSE(w.FajlBetoltes(Fajl(QStringLiteral("egysoros.txt"), QByteArray(15 << 20, '5'))));
  EXPECT_FALSE(w.FajlBetoltes(Fajl(QStringLiteral("nagy.txt"), QByteArray(AdatgyujtoKorlat::FajlBajtok + 1, '\n'))));
  // The whole message list is compared, which works because it was cleared just before. The line
  // length in the text follows the constant, while "16 MB" is written out and has to be kept in
  // step with FajlBajtok by hand.
  EXPECT_EQ(Ui().szovegek(),
            (QStringList{QStringLiteral("A(z) „egysoros.txt” fájl 1. sora túl hosszú (legfeljebb ") +
                             SzamFormazas(AdatgyujtoKorlat::SorHossz, 0) + QStringLiteral(" karakter)!"),
                         QStringLiteral("A(z) „nagy.txt” fájl túl nagy (legfeljebb 16 MB)!")}));
  EXPECT_EQ(w.Memo1->toPlainText(), QStringLiteral("92804357;2"));
}

// Serial numbers are found all at once among the lines' lists of serial
// numbers, the latest line's product winning; one not found is marked.
TEST_F(AdatgyujtoTeszt, SerialNumbersFoundAtOnce) {
  const int masik = Beszuras(QStringLiteral("termek"), {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Fúró")},
                                                       {QStringLiteral("TERMEKKOD"), QStringLiteral("FURO-1")},
                                                       {QStringLiteral("MEE"), QStringLiteral("db")},
                                                       {QStringLiteral("AFAKOD"), 1},
                                                       {QStringLiteral("GYARISZAMOS"), QStringLiteral("T")}});
  // SN-2 is on both receipts, in different case and with different line ends between the entries.
  // The second receipt is the later row, so its product must win.
  for (const auto& [termek, gyariszam] : {std::pair{csavar, "SN-1\r\nSN-2"}, std::pair{masik, "sn-2\nSN-3"}})
    Sor(QStringLiteral("biztetel"), {{QStringLiteral("FEJTIPUS"), QStringLiteral("+")},
                                     {QStringLiteral("RAKTARID"), raktar},
                                     {QStringLiteral("TERMEKID"), termek},
                                     {QStringLiteral("MENNYISEG"), 2},
                                     {QStringLiteral("KESZLETVALTOZAS"), 2},
                                     {QStringLiteral("GYARISZAM"), QString::fromLatin1(gyariszam)}});
  TAdatgyujtoForm w;
  static_cast<TSorImportHivas&>(w) = Szamla();
  w.show();
  w.RBManual->setChecked(true);
  // With no separator the whole line is one column, and the last combo gives that column to the
  // serial number. Barcode and quantity stay without a column, so their absence is no error here.
  w.ComboSzeparator->setCurrentText(QStringLiteral("nincs"));
  w.ComboVonalkod->setCurrentIndex(0);
  w.ComboMennyiseg->setCurrentIndex(0);
  w.ComboGyariszam->setCurrentIndex(1);
  // "SN" is the beginning of each stored number but equals none of them, so a look-up that matched
  // parts of the lists would wrongly accept it.
  w.Memo1->setPlainText(QStringLiteral("SN-1\nSN-2\nSN\nSN-3"));
  EXPECT_FALSE(w.FeldolgozasPro());
  EXPECT_EQ(w.Memo1->toPlainText(),
            QStringLiteral("SN-1\nSN-2\nSN<--HIBÁS SOR! (ismeretlen gyári szám!)\nSN-3"));
  w.Memo1->setPlainText(QStringLiteral("SN-1\nSN-2\nSN-3"));
  ASSERT_TRUE(w.FeldolgozasPro());
  // SN-1 belongs to the first product, SN-2 to the second because of the later receipt, and SN-3
  // is only on the second.
  EXPECT_EQ(Sorok(QStringLiteral("select termekid from tempszamlatetel order by id")),
            (QStringList{QString::number(csavar), QString::number(masik), QString::number(masik)}));
}

// Readings of 7 against a book stock of 4 write a +3 line; readings equal
// to the book stock write nothing and say so.
TEST_F(AdatgyujtoTeszt, StockCountWritesTheDifferences) {
  Lekerdezes q(MainConnection);
  // A temporary table is visible only on the connection that created it, so it has to be made on
  // MainConnection, where the import and the queries of this test look for it.
  q.ExecSQL(QStringLiteral("create temp table templeltartetel (like BIZTETEL including defaults including identity)"));
  // LIKE copies the not-null rules too; without this step a line written with no DATUM would be
  // refused.
  q.ExecSQL(QStringLiteral("alter table templeltartetel alter column DATUM drop not null"));
  Sor(QStringLiteral("biztetel"), {{QStringLiteral("FEJTIPUS"), QStringLiteral("+")},
                                   {QStringLiteral("RAKTARID"), raktar},
                                   {QStringLiteral("TERMEKID"), csavar},
                                   {QStringLiteral("MENNYISEG"), 4},
                                   {QStringLiteral("KESZLETVALTOZAS"), 4}});
  // Readings of one product are added up before the comparison: 5 + 2 - 4 = 3. Compared one by one
  // they would give 1 and -2.
  const std::pair<const char*, QStringList> esetek[] = {
      {"92804357\t5\n92804357\t2", {QString::number(csavar) + QStringLiteral("|3|L|") + QString::number(raktar)}},
      {"92804357\t4", {}}};
  for (const auto& [szoveg, vart] : esetek) {
    // The table outlives the form, so the line of the first round would otherwise still be there
    // when the second expects none.
    q.ExecSQL(QStringLiteral("delete from templeltartetel"));
    TSorImportHivas h;
    h.AdatgyujtoTipus = QStringLiteral("L");
    h.TempTablaNev = QStringLiteral("#templeltartetel");
    h.RaktarID = raktar;
    h.RaktarValaszthato = false;
    h.TizedesEar = h.TizedesResz = 0;
    TAdatgyujtoForm w;
    static_cast<TSorImportHivas&>(w) = h;
    w.show();
    w.RBAuto->setChecked(true);
    w.Memo1->setPlainText(QString::fromLatin1(szoveg));
    // Finding no difference also counts as success, so both rounds must return true.
    ASSERT_TRUE(w.FeldolgozasPro());
    EXPECT_EQ(Sorok(QStringLiteral("select termekid, mennyiseg, fejtipus, raktarid from templeltartetel")), vart);
  }
  // Messages of both rounds are collected together, so a count of 1 means that just one of the two
  // rounds showed this text.
  EXPECT_EQ(Ui().szovegek().count(QStringLiteral(
                "A leltározott mennyiségek megegyeznek a gépi készlettel, így nincs szükség leltárkorrekcióra!")),
            1);
}

// The lead price by document kind: the cost methods of receipts, transfers
// and production, the supplier's last order with its VAT key, the price
// levels in their currencies, and the EU-exempt key of a customer abroad.
TEST_F(AdatgyujtoTeszt, PricesByKindAndLevel) {
  Lekerdezes q(MainConnection);
  // Receipts of 4 at 1,000 and 2 at 1,300, then 3 sold: last purchase
  // 1,300, weighted and moving average 1,100, FIFO 1,200.
  const std::tuple<const char*, QDate, double, double> mozgasok[] = {{"+", QDate(2026, 11, 1), 4, 1000},
                                                                      {"+", QDate(2026, 11, 20), 2, 1300},
                                                                      {"S", QDate(2026, 11, 25), -3, 3000}};
  // Weighted average: (4 x 1000 + 2 x 1300) / 6 = 1100, and the sale leaves the moving average
  // there. FIFO takes the 3 sold from the first receipt, leaving 1 at 1000 and 2 at 1300, so 3600
  // / 3 = 1200. The sale's own price of 3000 must not enter any cost.
  for (const auto& [tipus, datum, valtozas, ar] : mozgasok)
    Sor(QStringLiteral("biztetel"), {{QStringLiteral("FEJTIPUS"), QString::fromLatin1(tipus)},
                                     {QStringLiteral("RAKTARID"), raktar},
                                     {QStringLiteral("TERMEKID"), csavar},
                                     {QStringLiteral("DATUM"), datum.startOfDay()},
                                     {QStringLiteral("MENNYISEG"), qAbs(valtozas)},
                                     {QStringLiteral("KESZLETVALTOZAS"), valtozas},
                                     {QStringLiteral("EGYSEGARNETTO"), ar},
                                     {QStringLiteral("EGYSEGARBRUTTO"), ar * 1.27},
                                     {QStringLiteral("NETTO"), ar * qAbs(valtozas)},
                                     {QStringLiteral("BRUTTO"), ar * qAbs(valtozas) * 1.27}});
  // The company's 5 % key and its EU-exempt key.
  const int ot = SqlSzam(MainConnection, QStringLiteral("select id from afakulcs where rovidnev='5%'"));
  const int eua = EUAAfakulcsAzonosito();
  // Without a real key the EU-exempt case would have nothing meaningful to compare with, so the
  // test stops here.
  ASSERT_GT(eua, 0);
  const int euro = Beszuras(QStringLiteral("devizanem"), {{QStringLiteral("MEGNEVEZES"), QStringLiteral("EUR")},
                                                          {QStringLiteral("TIZEDESEAR"), 2}});
  const int szallito = Beszuras(QStringLiteral("ugyfel"), {{QStringLiteral("SZLANEV"), QStringLiteral("Szállító Kft.")}});
  // The partner's ARKATEGID of 2 is what selects the second price level in the "level 2" cases;
  // the other partners leave it at level 1.
  const int viszontelado = Beszuras(QStringLiteral("ugyfel"), {{QStringLiteral("SZLANEV"), QStringLiteral("Viszonteladó Bt.")},
                                                               {QStringLiteral("ARKATEGID"), 2}});
  const int rendeles = Beszuras(QStringLiteral("szmegrendeles"), {{QStringLiteral("UGYFELID"), szallito},
                                                                  {QStringLiteral("DEVIZANEM"), forint},
                                                                  {QStringLiteral("KELT"), QDate(2026, 11, 5).startOfDay()}});
  // Price, gross price and VAT key all differ from the product's own data (3000, 3810 and key 1),
  // so the result shows that all three come from the order line: 2500 x 1.05 = 2625.
  Beszuras(QStringLiteral("szmegrendelestetel"), {{QStringLiteral("FEJID"), rendeles},
                                                  {QStringLiteral("TERMEKID"), csavar},
                                                  {QStringLiteral("MENNYISEG"), 10},
                                                  {QStringLiteral("ORIGEGYSEGARNETTO"), 2500},
                                                  {QStringLiteral("ORIGEGYSEGARBRUTTO"), 2625},
                                                  {QStringLiteral("AFAKOD"), ot}});
  q.ExecSQL(QStringLiteral("update termek set nettoar2=10 where id=?"), {csavar});
  // Ties the second price level to the euro, so the 10 stored above is 10 euro: offered as it is
  // on a euro document, and as 0 on one in forint.
  BeallitasIr(QStringLiteral("2.egységár devizaid"), QString::number(euro));
  // The company's number begins with HU and the customer's below with DE, which makes the customer
  // one from another member state.
  BeallitasIr(QStringLiteral("CEG_EUADOSZAM"), QStringLiteral("HU12345678"));
  // Orders keep their lines in their own tables; the customer order's
  // window gives the customer's EU number.
  SzamlaTetelMunkaTablaLetrehozas(QStringLiteral("#tempmegrendelestetel"), QStringLiteral("MEGRENDELESTETEL"));
  SzamlaTetelMunkaTablaLetrehozas(QStringLiteral("#tempszmegrendelestetel"), QStringLiteral("SZMEGRENDELESTETEL"));
  // The source is registered under the table's name, so each M case sees this number. The two in
  // euro still keep VAT key 1, as they have neither the setting for exemption nor a partner.
  BizonylatFejForrasBeallitas(QStringLiteral("#tempmegrendelestetel"), [] {
    TBizonylatFejAdatok f;
    f.EUAdoszam = QStringLiteral("DE123456789");
    return f;
  });
  // Gross prices follow at 27 %: 1300 gives 1651, 1200 gives 1524, 1100 gives 1397. The list price
  // in euro is 3000 / 400 = 7.5, and its gross 9.525 is rounded to 9.53. A rate of 0 must yield a
  // price of 0, not a division by zero. Under the exempt key net and gross are equal.
  struct Eset {
    const char* nev;
    const char* tipus;
    std::vector<std::pair<const char*, const char*>> beallitasok;
    int partner;
    const char* deviza;  // null: forint
    double arfolyam;
    bool eu;
    QString vart;  // net price|gross price|VAT key|price level
  } const esetek[] = {
      {"receipt, last purchase", "+", {}, 0, nullptr, 1, false, QStringLiteral("1300|1651|1|1")},
      {"receipt, no offer", "+", {{"Bevétnél utolsó beszár felajánlása", "0"}}, 0, nullptr, 1, false,
       QStringLiteral("0|0|1|1")},
      {"transfer, last purchase", "W", {}, 0, nullptr, 1, false, QStringLiteral("1300|1651|1|1")},
      {"transfer, FIFO", "W", {{"Ár felajánlása átadásnál", "FIFO"}}, 0, nullptr, 1, false,
       QStringLiteral("1200|1524|1|1")},
      {"assembly, weighted", "G", {{"Ár felajánlása gyártásnál", "MERLEGELT"}}, 0, nullptr, 1, false,
       QStringLiteral("1100|1397|1|1")},
      {"disassembly, moving", "Y", {{"Ár felajánlása gyártásnál", "CSUSZTATOTT"}}, 0, nullptr, 1, false,
       QStringLiteral("1100|1397|1|1")},
      {"assembly, list price", "G", {{"Ár felajánlása gyártásnál", "CIKKAR"}}, 0, nullptr, 1, false,
       QStringLiteral("3000|3810|1|1")},
      {"supplier order", "O", {}, 0, nullptr, 1, false, QStringLiteral("2500|2625|") + QString::number(ot) + QStringLiteral("|1")},
      {"level 2 in euro", "S", {}, 0, "EUR", 400, false, QStringLiteral("10|12.7|1|2")},
      {"level 2 in forint", "S", {}, 0, nullptr, 1, false, QStringLiteral("0|0|1|2")},
      {"level 1 in euro", "M", {}, 0, "EUR", 400, false, QStringLiteral("7.5|9.53|1|1")},
      {"level 1 in euro without rate", "M", {}, 0, "EUR", 0, false, QStringLiteral("0|0|1|1")},
      {"EU-exempt", "M", {{"EU adomentes eszleles", "1"}}, 0, nullptr, 1, true,
       QStringLiteral("3000|3000|") + QString::number(eua) + QStringLiteral("|1")},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // Settings are stored in the database, so they are written before the form runs and deleted at
    // the end of the round, which lets the next case start from the defaults.
    for (const auto& [kulcs, ertek] : e.beallitasok)
      BeallitasIr(QString::fromUtf8(kulcs), QString::fromLatin1(ertek));
    TSorImportHivas h = Szamla();
    h.AdatgyujtoTipus = QString::fromLatin1(e.tipus);
    // No fee table is given, so these cases concern the lines alone.
    h.TermekdijTablaNev.clear();
    h.TizedesResz = 2;
    h.RaktarID = raktar;
    // Later than all the movements and the supplier order above, so that each of them can count
    // for the price.
    h.BizonylatDatum = QDate(2026, 12, 1);
    h.Arfolyam = e.arfolyam;
    // The partner depends on the case's name: one renamed so that it no longer begins with "level
    // 2" loses the reseller and its price level. The || binds tighter than the ?:, so order and EU
    // cases get the supplier and the rest 0. QByteArray on one side makes == compare the text, not
    // the pointers.
    h.PartnerID = QByteArray(e.nev).startsWith("level 2") ? viszontelado : e.tipus == QByteArray("O") || e.eu ? szallito : 0;
    if (e.deviza)
      h.DevizaNev = QString::fromLatin1(e.deviza);
    // Customer and supplier orders write into their own working tables; the other kinds keep the
    // one set by Szamla().
    if (e.tipus == QByteArray("M"))
      h.TempTablaNev = QStringLiteral("#tempmegrendelestetel");
    else if (e.tipus == QByteArray("O"))
      h.TempTablaNev = QStringLiteral("#tempszmegrendelestetel");
    // The call data names the table with a leading #, while SQL needs the name that this
    // conversion returns.
    const QString tabla = MunkaTablaNev(h.TempTablaNev);
    q.ExecSQL(QStringLiteral("delete from ") + tabla);
    TAdatgyujtoForm w;
    static_cast<TSorImportHivas&>(w) = h;
    w.show();
    w.RBAuto->setChecked(true);
    w.Memo1->setPlainText(QStringLiteral("92804357\t2"));
    ASSERT_TRUE(w.FeldolgozasPro()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    // Only unit prices, key and level are read, so the quantity of 2 has no part in the expected
    // values. Comparing with a one-element list also requires that exactly one line was written.
    EXPECT_EQ(Sorok(QStringLiteral("select origegysegarnetto::float8, origegysegarbrutto::float8, afakod, arkategid "
                                   "from ") + tabla),
              QStringList{e.vart});
    for (const auto& [kulcs, ertek] : e.beallitasok)
      q.ExecSQL(QStringLiteral("delete from BEALLITASOK where CIM=?"), {QString::fromUtf8(kulcs)});
  }
  // The registered source outlasts the form, so it is removed here to keep later tests from
  // getting this customer's number.
  BizonylatFejForrasBeallitas(QStringLiteral("#tempmegrendelestetel"), nullptr);
}
