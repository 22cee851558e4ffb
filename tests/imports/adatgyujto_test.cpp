// The data collector: its line reader on a table of lines, marked lines in
// the text that stop the write, readings written as priced invoice lines
// with their alternative code, a loaded file, and a stock count that writes
// the differences from the book stock.
#include <QPlainTextEdit>

#include "imports/adatgyujto.h"
#include "tests/imports/sorimportteszt.h"

TEST(AdatgyujtoSorok, LinesByLayoutAndKind) {
  const TAdatgyujtoOszlopok tab = AdatgyujtoFelismeres(QStringLiteral("5996\t3"));
  const TAdatgyujtoOszlopok nincs = AdatgyujtoFelismeres(QStringLiteral("5996"));
  EXPECT_EQ(tab.Szeparator, QLatin1Char('\t'));
  EXPECT_EQ(AdatgyujtoFelismeres(QStringLiteral("5996;2")).Szeparator, QLatin1Char(';'));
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
  };
  for (const Eset& e : esetek) {
    const QString sor = QString::fromUtf8(e.sor);
    const TAdatgyujtoSor s = AdatgyujtoSorBontas(sor, e.szeparator ? tab : nincs, QString::fromLatin1(e.tipus), 2);
    EXPECT_EQ(s.Hiba, QString::fromUtf8(e.hiba)) << e.sor;
    if (s.Hiba.isEmpty() || QByteArray(e.hiba).startsWith("hiányzó v")) {
      EXPECT_EQ(s.Vonalkod, QString::fromLatin1(e.vonalkod)) << e.sor;
      EXPECT_EQ(s.Mennyiseg, e.mennyiseg) << e.sor;
    }
  }
  EXPECT_EQ(AdatgyujtoSorok(QStringLiteral("a\r\nb\rc\n")), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

TEST(AdatgyujtoSorok, FileTextByCodePageAndLimits) {
  QString s;
  ASSERT_TRUE(AdatgyujtoFajlSzoveg(QByteArray("\xEF\xBB\xBFk\xC3\xB3" "d\t1\r\n"), s));
  EXPECT_EQ(s, QStringLiteral("kód\t1\r\n"));
  ASSERT_TRUE(AdatgyujtoFajlSzoveg(QByteArray("k\xF3" "d\t1"), s));
  EXPECT_EQ(s, QStringLiteral("kód\t1"));
  EXPECT_FALSE(AdatgyujtoFajlSzoveg(QByteArray(AdatgyujtoKorlat::FajlBajtok + 1, 'x'), s));
}

class AdatgyujtoTeszt : public SorImportTeszt {
 protected:
  void SetUp() override {
    SorImportTeszt::SetUp();
    raktar = Beszuras(QStringLiteral("raktar"), {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Központi")}});
  }
  int raktar = 0;
};

// A first line of a barcode, a tab and 3; a later line without the tab is
// marked, counted, and nothing is written while it stays.
TEST_F(AdatgyujtoTeszt, MarkedLinesStopTheWrite) {
  TAdatgyujtoForm w;
  static_cast<TSorImportHivas&>(w) = Szamla();
  w.show();
  w.RBAuto->setChecked(true);
  w.Memo1->setPlainText(QStringLiteral("92804357\t3\n92804357\nismeretlen\t1"));
  EXPECT_FALSE(w.FeldolgozasPro());
  EXPECT_EQ(w.Memo1->toPlainText(),
            QStringLiteral("92804357\t3\n92804357<--HIBÁS SOR! (hiányzó oszlopelválasztó karakter!)\n"
                           "ismeretlen\t1<--HIBÁS SOR! (ismeretlen vonalkód!)"));
  EXPECT_TRUE(Ui().szovegek().contains(
      QStringLiteral("A program a beolvasás során 2 hibás sort talált! A folytatás előtt javítsa a hibásnak jelölt "
                     "sorokat!")));
  EXPECT_FALSE(w.FeldolgozasPro());
  EXPECT_FALSE(w.Importalva);
  EXPECT_EQ(Sorok(QStringLiteral("select count(*) from tempszamlatetel")), QStringList{QStringLiteral("0")});
}

// Good readings become priced lines; a barcode of an alternative identifier
// is the line's product code; fee rows follow.
TEST_F(AdatgyujtoTeszt, ReadingsBecomePricedLines) {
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
  EXPECT_EQ(Sorok(QStringLiteral("select termekkod, mennyiseg, arkategid, origegysegarnetto::float8, netto::float8, "
                                 "afa::float8, brutto::float8, fejtipus from tempszamlatetel order by id")),
            (QStringList{QStringLiteral("92804357|3|1|3000|9000|2430|11430|S"),
                         QStringLiteral("alt-12345|1|1|3000|3000|810|3810|S")}));
  EXPECT_EQ(Sorok(QStringLiteral("select count(*) from tempszamlatetel_termekdij")), QStringList{QStringLiteral("2")});
}

TEST_F(AdatgyujtoTeszt, TextLoadedFromFile) {
  TAdatgyujtoForm w;
  static_cast<TSorImportHivas&>(w) = Szamla();
  w.show();
  ASSERT_TRUE(w.FajlBetoltes(Fajl(QStringLiteral("adat.txt"), QByteArray("92804357;2\r\n"))));
  EXPECT_EQ(w.Memo1->toPlainText(), QStringLiteral("92804357;2"));
  EXPECT_FALSE(w.FajlBetoltes(m_mappa.filePath(QStringLiteral("nincs.txt"))));
  EXPECT_TRUE(Ui().szovegek().contains(QStringLiteral("A fájl beolvasása nem sikerült!")));
}

// Readings of 7 against a book stock of 4 write a +3 line; readings equal
// to the book stock write nothing and say so.
TEST_F(AdatgyujtoTeszt, StockCountWritesTheDifferences) {
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral("create temp table templeltartetel (like BIZTETEL including defaults including identity)"));
  q.ExecSQL(QStringLiteral("alter table templeltartetel alter column DATUM drop not null"));
  Sor(QStringLiteral("biztetel"), {{QStringLiteral("FEJTIPUS"), QStringLiteral("+")},
                                   {QStringLiteral("RAKTARID"), raktar},
                                   {QStringLiteral("TERMEKID"), csavar},
                                   {QStringLiteral("MENNYISEG"), 4},
                                   {QStringLiteral("KESZLETVALTOZAS"), 4}});
  const std::pair<const char*, QStringList> esetek[] = {
      {"92804357\t5\n92804357\t2", {QString::number(csavar) + QStringLiteral("|3|L|") + QString::number(raktar)}},
      {"92804357\t4", {}}};
  for (const auto& [szoveg, vart] : esetek) {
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
    ASSERT_TRUE(w.FeldolgozasPro());
    EXPECT_EQ(Sorok(QStringLiteral("select termekid, mennyiseg, fejtipus, raktarid from templeltartetel")), vart);
  }
  EXPECT_EQ(Ui().szovegek().count(QStringLiteral(
                "A leltározott mennyiségek megegyeznek a gépi készlettel, így nincs szükség leltárkorrekcióra!")),
            1);
}
