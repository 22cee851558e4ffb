/*
 * Exercises the deposit fee functions on a real database: finding, creating and checking the one
 * product that stands for the deposit, and adding deposit lines to the working table of a
 * document. A test first makes products, then lines that refer to them by id, then runs
 * BetetdijTetelekHozzaadasa with a parameter block and reads the table back as text. The deposit
 * product has to exist and be valid before such a run. Line ids follow the order of insertion, so
 * the expected ids can be counted by hand, and the order of the rows is part of what is checked.
 */
#include "common/betetdij.h"

#include "tests/bizonylat/bizonylatteszt.h"

namespace {

// VAT keys of the seed data.
constexpr int kAfa27 = 1;
// These constants are ids of VAT key rows, not percentages: a line at 5 % shows 3 in the dumps
// below.
constexpr int kAfa5 = 3;
constexpr int kAfaKivul = 7;  // outside the scope of VAT

const QString kRogzitsen =
    QStringLiteral("Rögzítsen egy Betétdíj nevű terméket a terméknyilvántartásba (ÁFA mértéke 0%, adómentességi ok: "
                   "ÁFA tárgyi hatályán kívül)!");
// Shown when a run breaks off. The return value does not tell the same story: it is true after a
// zero quantity but false when the deposit product is invalid.
const QString kKiszamitas = QStringLiteral("Nem sikerült a betétdíj kiszámítása, próbálja újra!");

}  // namespace

class Betetdij : public BizonylatTeszt {
 protected:
  void SetUp() override {
    BizonylatTeszt::SetUp();
    // Emptying also has to restart the ids, since the tests name rows by fixed numbers such as ID
    // = 2. The VAT keys are not emptied, because the constants above refer to their seed rows.
    Urites({QStringLiteral("TERMEK"), QStringLiteral("POLCHELY"), QStringLiteral("TERMEKDIJ_PAROSITAS"),
            QStringLiteral("FORDITASTORZS")});
    // The working table takes its columns from BIZTETEL. SQL in the tests names it plainly, while
    // the functions receive the name with a leading #.
    MunkaTabla(QStringLiteral("tempszamlatetel"), QStringLiteral("BIZTETEL"));
  }
  int Termek(const QString& nev, double betetdij = 0, const QVariant& tipus = QVariant(), int afakod = kAfa27) {
    Sor(QStringLiteral("TERMEK"), {{QStringLiteral("MEGNEVEZES"), nev},
                                   {QStringLiteral("MEE"), QStringLiteral("db")},
                                   {QStringLiteral("BETETDIJ"), betetdij},
                                   {QStringLiteral("BETETDIJTYPE"), tipus},
                                   {QStringLiteral("AFAKOD"), afakod}});
    // The highest id is the row just inserted, as ids rise and nothing else writes here.
    return Ertek(QStringLiteral("select max(ID) from TERMEK")).toInt();
  }
  // A product that passes every check: unit db, no deposit of its own and the VAT key outside the
  // scope of VAT.
  int BetetdijTermek() { return Termek(QStringLiteral("Betétdíj"), 0, QVariant(), kAfaKivul); }
  // A line of the working table; product 0 is a free-text line.
  void Tetel(int termek, double mennyiseg, int afakod = kAfa27, int raktar = 1) {
    // No ID is given, so lines are numbered in the order of the calls. No price is given either,
    // which is why product lines show 0.00 in the dumps. FEJTIPUS has to agree with the type set
    // in Parameterek.
    Sor(QStringLiteral("tempszamlatetel"),
        {{QStringLiteral("FEJTIPUS"), QStringLiteral("S")},
         {QStringLiteral("FEJID"), 0},
         {QStringLiteral("RAKTARID"), raktar},
         {QStringLiteral("TERMEKID"), termek},
         {QStringLiteral("TERMEKNEV"), termek ? QStringLiteral("T") + QString::number(termek) : QStringLiteral("Szöveg")},
         {QStringLiteral("MEE"), QStringLiteral("db")},
         {QStringLiteral("MENNYISEG"), mennyiseg},
         {QStringLiteral("AFAKOD"), afakod},
         {QStringLiteral("DATUM"), QDate(2024, 5, 1)}});
  }
  // "id:product:quantity:VAT key:gross unit price" of every line in id order.
  QStringList Tetelek() {
    return Oszlop(QStringLiteral("select ID || ':' || TERMEKID || ':' || MENNYISEG || ':' || AFAKOD || ':' || "
                                 "round(EGYSEGARBRUTTO, 2) from tempszamlatetel order by ID"));
  }
  // Sets only what a run cannot do without; the exchange rate, decimals, second language and the
  // rest keep the defaults of the struct unless a test changes them.
  TBetetdijTetelek Parameterek(const char* mod) {
    TBetetdijTetelek p;
    p.mod = QString::fromLatin1(mod);
    p.tabla = QStringLiteral("#tempszamlatetel");
    p.fejTipus = QStringLiteral("S");
    return p;
  }
};

TEST_F(Betetdij, ProductIsFoundOrCreatedOnlyWhenUnambiguous) {
  // With the first argument false a missing product is reported and 0 comes back; with true, as
  // below, it is created.
  EXPECT_EQ(BetetdijTermekAzonosito(false, true, false), 0);
  EXPECT_EQ(Ui().szovegek(), QStringList({kRogzitsen}));

  // Created on the single active 0 % key outside the scope of VAT.
  Ui().torles();
  const int id = BetetdijTermekAzonosito(true, true, false);
  EXPECT_GT(id, 0);
  EXPECT_EQ(Ertek(QStringLiteral("select MEGNEVEZES || '/' || MEE || '/' || AFAKOD || '/' || BRUTTOAR4 from TERMEK"))
                .toString(),
            QStringLiteral("Betétdíj/db/7/0.0000"));
  // The second call has to find the product made by the first and return the same id, or every
  // document would add another one.
  EXPECT_EQ(BetetdijTermekAzonosito(true, true, false), id);
  EXPECT_TRUE(Ui().uzenetek.empty());

  // A hidden duplicate does not count; an active one does.
  Termek(QStringLiteral("Betétdíj"));
  // The product inserted here has id 2, because the created one took 1 after the table was
  // emptied.
  Sql(MainConnection, QStringLiteral("update TERMEK set TOROLT = 'T' where ID = 2"));
  EXPECT_EQ(BetetdijTermekAzonosito(true, true, false), id);
  // The lower-case name counts as the same name, so there are now two active candidates and
  // neither is chosen.
  Termek(QStringLiteral("betétdíj"));
  EXPECT_EQ(BetetdijTermekAzonosito(true, true, false), 0);
  EXPECT_EQ(Ui().szovegek(), QStringList({QStringLiteral(
                                 "A terméknyilvántartásban több betétdíj nevű tétel is található! Gondoskodjon róla, "
                                 "hogy csak egy ilyen nevű termék legyen a nyilvántartásban!")}));

  // Two suitable VAT keys: nothing is created.
  Ui().torles();
  Urites({QStringLiteral("TERMEK")});
  Sql(MainConnection, QStringLiteral("insert into AFAKULCS (ROVIDNEV, HOSSZUNEV, KULCS, NAVCASEID) values "
                                     "('ATK', 'Hatályon kívül', 0, 7)"));
  // The second argument false suppresses the message; the caller learns of the failure from the 0
  // alone.
  EXPECT_EQ(BetetdijTermekAzonosito(true, false, true), 0);
  EXPECT_TRUE(Ui().uzenetek.empty());
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from TERMEK")).toInt(), 0);
}

TEST_F(Betetdij, ProductWithAWrongVatKeyIsRefused) {
  Termek(QStringLiteral("Betétdíj"), 0, QVariant(), kAfa27);
  // A product of the right name with the 27 % key is neither corrected nor replaced by a new one,
  // although creation is permitted.
  EXPECT_EQ(BetetdijTermekAzonosito(true, true, false), 0);
  EXPECT_EQ(Ui().szovegek(),
            QStringList({QStringLiteral("A terméknyilvántartásban a Betétdíj nevű termék ÁFA kulcsa nem megfelelően van "
                                        "megadva!\r\nMódosítsa az ÁFA kulcsot az alábbiak szerint:\r\n0%-os ÁFA kulcs "
                                        "(adómentességi ok: ÁFA tárgyi hatályán kívül)")}));
}

TEST_F(Betetdij, EveryUnsuitableAttributeIsNamed) {
  const int id = BetetdijTermek();
  // Each pair holds an assignment for the update statement and the one message it must produce.
  const std::pair<const char*, const char*> esetek[] = {
      {"MEE = 'kg'", "A Betétdíj nevű tétel mennyiségi egysége csak db vagy darab lehet!"},
      {"BETETDIJ = 0.01", "A Betétdíj nevű tételnek ne adjon meg betétdíjat! A termékekhez kapcsolódó betétdíjat az "
                          "adott termék adatlapján külön-külön tudja meghatározni!"},
      {"SULY = 0.5", "A Betétdíj nevű tétel esetén ne töltse ki a súly mezőt!"},
      {"TERFOGAT = 1", "A Betétdíj nevű tétel esetén ne töltse ki a térfogat mezőt!"},
      {"GARANCIA = 'H6'", "A Betétdíj nevű tétel esetén ne töltse ki a garancia mezőt!"},
      {"KESZLETKEZELES = 'T'", "A Betétdíj nevű tétel esetén kapcsolja ki a készletkezelést!"},
      {"KISZERELESMENNY = 0.000002", "A Betétdíj nevű tétel esetén ne adjon meg kiszerelést!"}};
  for (const auto& [beallitas, uzenet] : esetek) {
    // The update needs no condition, since the deposit product is the only row in the table.
    Sql(MainConnection, QStringLiteral("update TERMEK set ") + QLatin1String(beallitas));
    Ui().torles();
    EXPECT_FALSE(BetetdijTermekEllenorzes(id, false)) << beallitas;
    EXPECT_EQ(Ui().szovegek(), QStringList({QString::fromUtf8(uzenet)})) << beallitas;
    // Puts the product back in order with values just inside the limits: a deposit of 0.009 passes
    // where 0.01 is refused, and a pack size of 0.0000001 passes where 0.000002 is refused. A
    // blank guarantee counts as empty and DARAB is accepted in capitals. Without this reset the
    // next round would find two faults.
    Sql(MainConnection, QStringLiteral("update TERMEK set MEE = 'DARAB', BETETDIJ = 0.009, SULY = 0.001, TERFOGAT = 0, "
                                       "GARANCIA = ' ', KESZLETKEZELES = NULL, KISZERELESMENNY = 0.0000001"));
    EXPECT_TRUE(BetetdijTermekEllenorzes(id, false)) << beallitas;
  }
  // Shelf places are kept in their own table, so this attribute cannot be part of the loop above.
  Sql(MainConnection, QStringLiteral("insert into POLCHELY (TERMEKID, RAKTARID, AZONOSITO) values (") +
                          QString::number(id) + QStringLiteral(", 1, 'A1')"));
  Ui().torles();
  EXPECT_FALSE(BetetdijTermekEllenorzes(id, false));
  EXPECT_EQ(Ui().szovegek(), QStringList({QStringLiteral("A Betétdíj nevű tétel esetén ne adjon meg polchelyet!")}));
  // An id without a product is refused, not taken as a product without faults.
  EXPECT_FALSE(BetetdijTermekEllenorzes(99, true));
}

TEST_F(Betetdij, ValuesOfTheProductEditorAreChecked) {
  // This form checks values handed over by the caller. TERMEK is empty and the id is 0, so nothing
  // can come from a saved row.
  TBetetdijTermekAdatok a;
  a.mee = QStringLiteral("db");
  a.afakod = kAfaKivul;
  EXPECT_TRUE(BetetdijTermekEllenorzes(0, false, a));
  a.termekdij = true;
  EXPECT_FALSE(BetetdijTermekEllenorzes(0, false, a));
  // The unknown key brings two messages, "not found" and "could not be checked". termekdij is
  // still true but its message does not come again: a bad VAT key ends the check before that
  // point.
  a.afakod = 99;
  EXPECT_FALSE(BetetdijTermekEllenorzes(0, false, a));
  a.afakod = kAfa5;
  EXPECT_FALSE(BetetdijTermekEllenorzes(0, false, a));
  EXPECT_EQ(Ui().szovegek(),
            QStringList({QStringLiteral("A Betétdíj nevű tétel esetén ne adjon meg környezetvédelmi termékdíjat, mivel a "
                                        "betétdíj nem termék!\r\nA környezetvédelmi termékdíjat magához a termékhez "
                                        "rendelje hozzá, amihez a betétdíj kapcsolódik!"),
                         QStringLiteral("A megadott ÁFA kulcs nem található!"),
                         QStringLiteral("A Betétdíj nevű termék ÁFA kulcsát nem sikerült ellenőrizni, próbálja újra!"),
                         QStringLiteral("A Betétdíj nevű termék ÁFA kulcsa nem megfelelően van megadva!\r\nMódosítsa "
                                        "az ÁFA kulcsot az alábbiak szerint:\r\n0%-os ÁFA kulcs (adómentességi ok: ÁFA "
                                        "tárgyi hatályán kívül)")}));
}

// GONGYOLT adds up quantities per fee and VAT key. The three lines of the products without a type
// give 2 + 3 + 1 = 6 on the key outside the scope of VAT. The type T product keeps the VAT key of
// its own lines, so its 4 and 1 pieces stay on separate deposit lines although the fee is 50 too.
TEST_F(Betetdij, SummedLinesPerFeeAndReusableVatKey) {
  const int egyutas = Termek(QStringLiteral("Ásványvíz"), 50);
  const int egyutas2 = Termek(QStringLiteral("Üdítő"), 50);
  const int tobbutas = Termek(QStringLiteral("Sör"), 50, QStringLiteral("T"));
  const int betetdij = BetetdijTermek();
  Tetel(egyutas, 2);
  Tetel(0, 1);
  Tetel(egyutas2, 3);
  Tetel(egyutas, 1);
  Tetel(tobbutas, 4, kAfa27);
  Tetel(tobbutas, 1, kAfa5);
  Sql(MainConnection, QStringLiteral("insert into FORDITASTORZS (NYELVID, MEGNEVEZES, TIPUS, FORRASID) values (2, "
                                     "'Deposit', 'T', ") + QString::number(betetdij) + QLatin1Char(')'));
  TBetetdijTetelek p = Parameterek("GONGYOLT");
  // Matches the NYELVID of the translation row above, so the printed name joins both languages
  // with a slash.
  p.masodikNyelv = 2;
  EXPECT_TRUE(BetetdijTetelekHozzaadasa(p));
  const QString d = QString::number(betetdij);
  const QStringList vart{QStringLiteral("7:") + d + QStringLiteral(":6:7:50.00"),
                         QStringLiteral("8:") + d + QStringLiteral(":4:1:50.00"),
                         QStringLiteral("9:") + d + QStringLiteral(":1:3:50.00")};
  // Skips the six original lines; the sums are appended behind them as 7 to 9.
  EXPECT_EQ(Tetelek().mid(6), vart);
  EXPECT_EQ(Ertek(QStringLiteral("select TERMEKNEVNYOMT from tempszamlatetel where ID = 7")).toString(),
            QStringLiteral("Betétdíj / Deposit"));
  // Read in order: head 0, type S, warehouse 1, price category 1, stock change 0, date 1899-12-30,
  // then net and VAT. Four pieces at 50 are 200 gross; 200 / 1.27 gives 157.48 net and leaves
  // 42.52 VAT.
  EXPECT_EQ(Ertek(QStringLiteral("select FEJID || FEJTIPUS || RAKTARID || ARKATEGID || KESZLETVALTOZAS || "
                                 "to_char(DATUM, 'YYYY-MM-DD') || NETTO || '/' || AFA from tempszamlatetel where ID = 8"))
                .toString(),
            QStringLiteral("0S1101899-12-30157.4800/42.5200"));

  // Running again replaces the deposit lines instead of adding more.
  EXPECT_TRUE(BetetdijTetelekHozzaadasa(p));
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from tempszamlatetel where TERMEKID = ") + d).toInt(), 3);
  // 6 + 4 + 1 = 11; a run that counted its own earlier lines or left them standing would give
  // more.
  EXPECT_EQ(Ertek(QStringLiteral("select sum(MENNYISEG) from tempszamlatetel where TERMEKID = ") + d).toInt(), 11);
  EXPECT_TRUE(Ui().uzenetek.empty());
}

// TETELES puts a deposit line directly behind each product line that carries a fee. As the order
// is the order of the ids, the lines from the first such product on have to be written again with
// new ids.
TEST_F(Betetdij, ItemisedLinesFollowTheirProductsAndKeepTheOrder) {
  const int dijas = Termek(QStringLiteral("Ásványvíz"), 50);
  const int dijNelkul = Termek(QStringLiteral("Kenyér"));
  const int tobbutas = Termek(QStringLiteral("Sör"), 100, QStringLiteral("T"));
  const int betetdij = BetetdijTermek();
  Tetel(dijNelkul, 1);
  Tetel(dijas, 2);
  Tetel(0, 1);
  Tetel(tobbutas, 3, kAfa5);
  Tetel(dijNelkul, 5);
  TBetetdijTetelek p = Parameterek("TETELES");
  p.kuszobId = 1;
  EXPECT_TRUE(BetetdijTetelekHozzaadasa(p));
  const QString d = QString::number(betetdij);
  // Builds an entry in the format of Tetelek().
  const auto t = [](int id, int termek, int db, int afa, const char* ar) {
    return QStringLiteral("%1:%2:%3:%4:%5").arg(id).arg(termek).arg(db).arg(afa).arg(QLatin1String(ar));
  };
  EXPECT_EQ(Tetelek(), QStringList({t(1, dijNelkul, 1, 1, "0.00"), t(6, dijas, 2, 1, "0.00"),
                                    t(7, betetdij, 2, kAfaKivul, "50.00"), t(8, 0, 1, 1, "0.00"),
                                    t(9, tobbutas, 3, kAfa5, "0.00"), t(10, betetdij, 3, kAfa5, "100.00"),
                                    t(11, dijNelkul, 5, 1, "0.00")}));

  // A changed line: the earlier deposit lines go before the new ones come.
  Sql(MainConnection, QStringLiteral("update tempszamlatetel set MENNYISEG = 4 where ID = 6"));
  EXPECT_TRUE(BetetdijTetelekHozzaadasa(p));
  // Compares the sequence without ids: the deposit follows the new quantity 4, and there are still
  // seven lines.
  EXPECT_EQ(Oszlop(QStringLiteral("select TERMEKID || ':' || MENNYISEG from tempszamlatetel order by ID")),
            QStringList({QStringLiteral("%1:1").arg(dijNelkul), QStringLiteral("%1:4").arg(dijas),
                         d + QStringLiteral(":4"), QStringLiteral("0:1"), QStringLiteral("%1:3").arg(tobbutas),
                         d + QStringLiteral(":3"), QStringLiteral("%1:5").arg(dijNelkul)}));
  // No second language is set here, so the printed name stays null.
  EXPECT_TRUE(Ertek(QStringLiteral("select TERMEKNEVNYOMT is null from tempszamlatetel where TERMEKID = ") + d +
                  QStringLiteral(" limit 1"))
                  .toBool());
  EXPECT_TRUE(Ui().uzenetek.empty());
}

TEST_F(Betetdij, PricesInTheDocumentCurrency) {
  const int dijas = Termek(QStringLiteral("Rekesz"), 100, QStringLiteral("T"));
  BetetdijTermek();
  const struct {
    double arfolyam;
    // Decimals of the unit price and of the line amounts. A quint8 is streamed as a character,
    // hence the int() in the failure text.
    quint8 egysegar, sor;
    bool brutto;
    // At rate 25 a fee of 100 is 4 gross per piece. A gross document starts from 3 x 4 = 12, takes
    // 9 net and leaves 3 VAT. A net document starts from 9 net, adds 2 VAT (2.43 rounded) and
    // arrives at 11. The net amount comes from the unrounded unit price: at rate 1 it is 236, not
    // 3 x 79 = 237.
    const char* vart;  // unit gross, unit net, gross, net, VAT of 3 units at 27 %
  } esetek[] = {{400, 2, 2, false, "0.2500/0.2000/0.7500/0.5900/0.1600"},
                {1, 0, 0, false, "100.0000/79.0000/300.0000/236.0000/64.0000"},
                {1, 0, 0, true, "100.0000/79.0000/300.0000/236.0000/64.0000"},
                {25, 0, 0, false, "4.0000/3.0000/11.0000/9.0000/2.0000"},
                {25, 0, 0, true, "4.0000/3.0000/12.0000/9.0000/3.0000"}};
  // One product line serves all rounds, because each run removes the deposit line of the previous
  // one.
  Tetel(dijas, 3);
  for (const auto& e : esetek) {
    TBetetdijTetelek p = Parameterek("TETELES");
    p.arfolyam = e.arfolyam;
    p.egysegarTizedes = e.egysegar;
    p.sorTizedes = e.sor;
    p.bruttoBizonylat = e.brutto;
    EXPECT_TRUE(BetetdijTetelekHozzaadasa(p));
    // The highest id is the deposit line, as it follows the only product line.
    EXPECT_EQ(Ertek(QStringLiteral("select EGYSEGARBRUTTO || '/' || ORIGEGYSEGARNETTO || '/' || BRUTTO || '/' || NETTO "
                                   "|| '/' || AFA from tempszamlatetel order by ID desc limit 1"))
                  .toString(),
              QLatin1String(e.vart))
        << e.arfolyam << " " << int(e.sor) << e.brutto;
  }
}

TEST_F(Betetdij, ZeroQuantityStopsTheRun) {
  const int dijas = Termek(QStringLiteral("Ásványvíz"), 50);
  const int olcso = Termek(QStringLiteral("Üveg"), 30);
  const int betetdij = BetetdijTermek();
  Tetel(olcso, 1);
  Tetel(dijas, 2);
  Tetel(dijas, -2);
  // The quantities 2 and -2 of the fee 50 cancel out, which stops the run. It still returns true,
  // and the message is the only sign of failure.
  EXPECT_TRUE(BetetdijTetelekHozzaadasa(Parameterek("GONGYOLT")));
  EXPECT_EQ(Ui().szovegek(), QStringList({kKiszamitas}));
  // The line of the smaller fee was made before the failing one.
  EXPECT_EQ(Oszlop(QStringLiteral("select TERMEKID || ':' || MENNYISEG from tempszamlatetel where ID > 3")),
            QStringList({QStringLiteral("%1:1").arg(betetdij)}));

  // Itemised: the table is not rebuilt, the earlier deposit lines are gone.
  Ui().torles();
  Sql(MainConnection, QStringLiteral("update tempszamlatetel set MENNYISEG = 0 where ID = 3"));
  EXPECT_TRUE(BetetdijTetelekHozzaadasa(Parameterek("TETELES")));
  EXPECT_EQ(Ui().szovegek(), QStringList({kKiszamitas}));
  // The original ids 1 to 3 show that the lines were not rewritten.
  EXPECT_EQ(Oszlop(QStringLiteral("select ID || ':' || MENNYISEG from tempszamlatetel order by ID")),
            QStringList({QStringLiteral("1:1"), QStringLiteral("2:2"), QStringLiteral("3:0")}));
}

TEST_F(Betetdij, NothingIsAddedForTheDepositLineItselfOrWhenOff) {
  const int dijas = Termek(QStringLiteral("Ásványvíz"), 50);
  const int betetdij = BetetdijTermek();
  Tetel(dijas, 2);
  Tetel(betetdij, 2, kAfaKivul);
  TBetetdijTetelek p = Parameterek("GONGYOLT");
  // From here on one condition at a time is broken and then restored, so each refusal has a single
  // cause.
  p.hozzaadottTermekId = betetdij;
  EXPECT_FALSE(BetetdijTetelekHozzaadasa(p));
  p.hozzaadottTermekId = 0;
  p.mod = QStringLiteral("0");
  EXPECT_FALSE(BetetdijTetelekHozzaadasa(p));
  p.mod = QStringLiteral("GONGYOLT");
  // Fees are divided by the exchange rate, so zero has to be refused before any calculation.
  p.arfolyam = 0;
  EXPECT_FALSE(BetetdijTetelekHozzaadasa(p));
  p.arfolyam = 1;
  // A permanent table, named without the leading #, is not accepted as working table.
  p.tabla = QStringLiteral("BIZTETEL");
  EXPECT_FALSE(BetetdijTetelekHozzaadasa(p));
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from tempszamlatetel")).toInt(), 2);

  // Without a valid deposit product nothing happens beyond the messages.
  Sql(MainConnection, QStringLiteral("update TERMEK set AFAKOD = 1 where ID = ") + QString::number(betetdij));
  p.tabla = QStringLiteral("#tempszamlatetel");
  EXPECT_FALSE(BetetdijTetelekHozzaadasa(p));
  // Two messages in total also prove that the refusals above were silent, since the list was never
  // cleared. The assertion must stop the test here, as the next line reads the second element.
  ASSERT_EQ(Ui().uzenetek.size(), 2u);
  EXPECT_EQ(Ui().uzenetek[1].szoveg, kKiszamitas);
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from tempszamlatetel")).toInt(), 2);
}
