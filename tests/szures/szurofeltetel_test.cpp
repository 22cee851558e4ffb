// The condition builders against real rows of a company database.
#include "common/szurofeltetel.h"

#include <QListWidget>

#include "common/beallitasok.h"
#include "platform/ui/datummezo.h"
#include "session/foablakadatok.h"
#include "tests/common/teruletibeallitas.h"
#include "tests/szures/szurescegteszt.h"

using SzuroFeltetel = SzuresCegTeszt;

namespace {

// Runs filter builders against inserted rows: a builder appends SQL fragments to one string list
// and a readable sentence to another, and Azonositok pairs the fragments with a select to get the
// ids that match. The returned bool tells whether a condition was added. Most tests walk a table
// of inputs, then check wording and the inputs that add nothing. Fragments open with " AND", so a
// select such as this one is written without a where clause of its own.
const QString TermekSelect = QStringLiteral("select t.id from termek t");

}  // namespace

// Mode 0 matches the start of the name, 1 the whole name and 2 a part of it, all without regard to
// case.
TEST_F(SzuroFeltetel, TextModesMatchQuotesWildcardsAndLiteralPercent) {
  const QStringList nevek = {QStringLiteral("O'Reilly kábel"), QStringLiteral("100% pamut"), QStringLiteral("100 pamut"),
                             QStringLiteral("a_b csavar"),     QStringLiteral("axb csavar"), QStringLiteral("Kék*Zöld"),
                             QStringLiteral("KékXZöld"),       QStringLiteral("C:\\temp"),   QStringLiteral("Árvíztűrő")};
  // Ids are collected in the order of nevek, so id[n] is the row named nevek[n]; inserting a name
  // in the middle shifts the expectations below.
  QList<int> id;
  for (const QString& nev : nevek)
    id << Termek(nev);
  struct Eset {
    const char* ertek;
    quint8 mod;
    QList<int> vart;
  };
  // Star and question mark are wildcards in mode 0: "a?b" finds both "a_b csavar" and "axb
  // csavar". A doubled star stands for a real one, so "Kék**" finds just the name with the star,
  // while in mode 1 a single star is already literal. Percent, underscore and backslash are
  // ordinary characters: "%" finds nothing, because no name starts with it. The input with quotes
  // stays inside the SQL string and matches no name.
  const Eset esetek[] = {
      {"O'Re", 0, {id[0]}},         {"o'reilly kábel", 1, {id[0]}}, {"o'reilly", 1, {}},
      {"100%", 2, {id[1]}},         {"100", 0, {id[1], id[2]}},     {"a_b", 2, {id[3]}},
      {"a?b", 0, {id[3], id[4]}},   {"Kék**", 0, {id[5]}},          {"Kék*Zöld", 0, {id[5], id[6]}},
      {"Kék*Zöld", 1, {id[5]}},     {"\\", 2, {id[7]}},             {"árvíztűrő", 3, {id[8]}},
      {"x' or '1'='1", 2, {}},      {"%", 0, {}},
  };
  for (const Eset& e : esetek) {
    QStringList where, leiras;
    EXPECT_TRUE(SzovegSzures(where, leiras, QString::fromUtf8(e.ertek), e.mod, QStringLiteral("t.megnevezes"),
                             QStringLiteral("a termék neve")));
    // QList equality looks at order too, so vart lists the ids in the order of insertion.
    EXPECT_EQ(Azonositok(TermekSelect, where), e.vart) << e.ertek << " mode " << int(e.mod);
    EXPECT_EQ(where.size(), 1);
  }

  QStringList where, leiras;
  // Empty text adds no condition. The exact three-entry description list checked below also shows
  // that this call left no text behind.
  EXPECT_FALSE(SzovegSzures(where, leiras, QString(), 0, QStringLiteral("t.megnevezes"), QStringLiteral("x")));
  // Three conditions gather in the same lists and narrow each other: "10" at the start and "pamut"
  // inside both leave id[1] and id[2], then the exact name leaves id[2].
  SzovegSzures(where, leiras, QStringLiteral("10"), 0, QStringLiteral("t.megnevezes"), QStringLiteral("a név"));
  SzovegSzures(where, leiras, QStringLiteral("pamut"), 2, QStringLiteral("t.megnevezes"), QStringLiteral("a név"));
  SzovegSzures(where, leiras, QStringLiteral("100 pamut"), 1, QStringLiteral("t.megnevezes"), QStringLiteral("a név"));
  // Sentences end in a comma so that they can follow one another; the exact mode has its own form,
  // with a colon and a space before the comma.
  EXPECT_EQ(leiras, (QStringList{QStringLiteral("a név \"10\" részlettel kezdődik,"),
                                 QStringLiteral("a név \"pamut\" részletet tartalmazza,"),
                                 QStringLiteral("a név: \"100 pamut\" ,")}));
  EXPECT_EQ(Azonositok(TermekSelect, where), QList<int>{id[2]});
  // Turns the comma of the last sentence into a full stop, so it is called after the last
  // condition has been added.
  SzuresLeirasLezaras(leiras);
  EXPECT_EQ(leiras.last(), QStringLiteral("a név: \"100 pamut\" ."));

  // The two-item combo: 0 starts with, 1 contains.
  for (const auto& [mod, vart] : {std::pair<quint8, QList<int>>{0, {}}, {1, {id[1], id[2]}}}) {
    QStringList w, l;
    // Mode 1 means "contains" here but "whole value" in SzovegSzures, so the index of one combo
    // cannot be passed to the other function.
    EXPECT_TRUE(SzovegReszletSzures(w, l, QStringLiteral("pamut"), mod, QStringLiteral("t.megnevezes"),
                                    QStringLiteral("a név")));
    EXPECT_EQ(Azonositok(TermekSelect, w), vart);
  }
}

TEST_F(SzuroFeltetel, NumberRangesReadEitherDecimalSignAndRefuseText) {
  const TeruletiBeallitas magyar(Magyar());
  const int a = Termek(QStringLiteral("a"), QStringLiteral("nettoar=99.5"));
  const int b = Termek(QStringLiteral("b"), QStringLiteral("nettoar=100"));
  const int c = Termek(QStringLiteral("c"), QStringLiteral("nettoar=100.25"));
  const int d = Termek(QStringLiteral("d"), QStringLiteral("nettoar=1500"));
  struct Eset {
    const char* tol;
    const char* ig;
    QList<int> vart;
    const char* leiras;
  };
  // Both bounds are inclusive: "100" keeps the row priced 100, and "100,25" keeps the one at
  // 100.25. An empty side leaves the range open. Spaces are dropped for the number, so " 1 000 "
  // means 1000 and finds the row at 1500, but the description repeats the text as typed, hence the
  // double space in its expected sentence.
  const Eset esetek[] = {
      {"100", "", {b, c, d}, "az ár nagyobb egyenlő, mint 100,"},
      {"", "100,25", {a, b, c}, "az ár kisebb egyenlő, mint 100,25,"},
      {"99.5", "100", {a, b}, "az ár 99.5 - 100,"},
      {" 1 000 ", "", {d}, "az ár nagyobb egyenlő, mint  1 000 ,"},
      {"-5", "99,5", {a}, "az ár -5 - 99,5,"},
  };
  for (const Eset& e : esetek) {
    QStringList where, leiras;
    EXPECT_TRUE(SzamTartomanySzures(where, leiras, QString::fromUtf8(e.tol), QString::fromUtf8(e.ig),
                                    QStringLiteral("t.nettoar"), QStringLiteral("az ár")));
    EXPECT_EQ(Azonositok(TermekSelect, where), e.vart) << e.tol << " " << e.ig;
    EXPECT_EQ(leiras, QStringList{QString::fromUtf8(e.leiras)});
  }

  QStringList where, leiras;
  EXPECT_TRUE(SzamTartomanySzures(where, leiras, QStringLiteral("1,5"), QString(), QStringLiteral("sz.netto"),
                                  QStringLiteral("x")));
  // The typed decimal comma becomes a point in the SQL, where a comma would separate two values.
  EXPECT_EQ(where, QStringList{QStringLiteral(" AND sz.netto>=1.5")});
  where.clear();
  // A bound made of blanks counts as not given, so with the other side empty there is no range.
  EXPECT_FALSE(SzamTartomanySzures(where, leiras, QStringLiteral(" "), QString(), QStringLiteral("t.nettoar"),
                                   QStringLiteral("x")));

  // Text that is not a number is refused with a message and adds nothing.
  for (const auto& [tol, ig] : {std::pair{"12a", ""}, {"", "1) or (1=1"}, {"100", "1e999"}, {"1.234,5", ""}}) {
    // Empties the recorded messages before the call, so that the count of one below belongs to
    // this input alone.
    Ui().torles();
    QStringList w, l;
    // A bad bound refuses the whole range: "100" is a good lower bound, yet "1e999" is too large
    // for a double and nothing is added for either side. "1.234,5" fails because it mixes both
    // separators, and "1) or (1=1" because it does not read as a number.
    EXPECT_FALSE(SzamTartomanySzures(w, l, QString::fromUtf8(tol), QString::fromUtf8(ig), QStringLiteral("t.nettoar"),
                                     QStringLiteral("az ár")))
        << tol << ig;
    EXPECT_TRUE(w.isEmpty());
    EXPECT_TRUE(l.isEmpty());
    // ASSERT rather than EXPECT, since the next line indexes the first message and must not run on
    // an empty list.
    ASSERT_EQ(Ui().uzenetek.size(), 1u);
    EXPECT_TRUE(Ui().uzenetek[0].szoveg.contains(QStringLiteral("az ár")));
  }
}

// Rows lie on both sides of 5 March and at two times within it, so a comparison that ignored the
// time of day would give a different list.
TEST_F(SzuroFeltetel, DateRangesKeepTheWholeEndDay) {
  const TeruletiBeallitas magyar(Magyar());
  const int a = Szamla(QStringLiteral("A/1"), QStringLiteral("kelt='2024-03-04'"));
  const int b = Szamla(QStringLiteral("A/2"), QStringLiteral("kelt='2024-03-05 00:00'"));
  const int c = Szamla(QStringLiteral("A/3"), QStringLiteral("kelt='2024-03-05 14:00'"));
  const int d = Szamla(QStringLiteral("A/4"), QStringLiteral("kelt='2024-03-06'"));
  const QString select = QStringLiteral("select sz.id from szamla sz");
  const QDate marc5(2024, 3, 5);
  // Expected sentences are built with DatumSzoveg, so they do not depend on how a date is written
  // out.
  const QString nap = DatumSzoveg(marc5);

  QStringList where, leiras;
  // Two null dates mean no range and no condition.
  EXPECT_FALSE(DatumTartomanySzures(where, leiras, QStringLiteral("sz.kelt"), QDate(), QDate(), QStringLiteral("x")));
  EXPECT_TRUE(DatumTartomanySzures(where, leiras, QStringLiteral("sz.kelt"), QDate(), marc5, QStringLiteral("a kelte")));
  // The end day is turned into "before the next day": with 5 March as the end, the bound is <
  // '2024-03-06'. The invoice of 14:00 on the 5th stays in, which <= '2024-03-05' would lose, and
  // the one at midnight on the 6th stays out.
  EXPECT_EQ(where, QStringList{QStringLiteral(" AND sz.kelt<'2024-03-06'")});
  EXPECT_EQ(leiras, QStringList{QStringLiteral("a kelte ") + nap + QStringLiteral(" dátumig,")});
  EXPECT_EQ(Azonositok(select, where), (QList<int>{a, b, c}));

  where.clear();
  leiras.clear();
  // With both ends given, the start is inclusive from midnight, so the row at 2024-03-05 00:00 is
  // kept and the one of the 4th drops out.
  DatumTartomanySzures(where, leiras, QStringLiteral("sz.kelt"), marc5, QDate(2024, 3, 6), QStringLiteral("a kelte"));
  EXPECT_EQ(leiras, QStringList{QStringLiteral("a kelte ") + nap + QStringLiteral(" - ") +
                                DatumSzoveg(QDate(2024, 3, 6)) + QLatin1Char(',')});
  EXPECT_EQ(Azonositok(select, where), (QList<int>{b, c, d}));
  // The quotes are part of the returned text, so callers paste it into SQL without adding their
  // own.
  EXPECT_EQ(SQLDatum(QDate(2024, 3, 5)), QStringLiteral("'2024-03-05'"));
}

// From five characters on, a search also looks into termek_azonositok; shorter text is compared
// with the product's own column alone.
TEST_F(SzuroFeltetel, ProductCodesMatchAlternativeIdentifiersFromFiveCharacters) {
  const int p1 = Termek(QStringLiteral("p1"), QStringLiteral("termekkod='ABC123', cikkszam='CX-1'"));
  const int p2 = Termek(QStringLiteral("p2"), QStringLiteral("termekkod='ZZZ'"));
  const int p3 = Termek(QStringLiteral("p3"), QStringLiteral("termekkod='ABC1'"));
  Termek(QStringLiteral("p4"));
  Termek(QStringLiteral("p5"), QStringLiteral("termekkod='  '"));
  // Each arg call fills all places of the lowest marker left, so %1 becomes p2 and both %2 become
  // p3. The code of p2 itself is 'ZZZ', so a search for "ABC12" can reach it just through its
  // alternative identifier.
  Sql(MainConnection, QStringLiteral("insert into termek_azonositok (termekid, tipus, adat) values "
                                     "(%1, 'T', 'ABC12-B'), (%2, 'C', 'CIKK5'), (%2, 'T', 'CIKK5')")
                          .arg(p2)
                          .arg(p3));
  struct Eset {
    const char* ertek;
    quint8 mod;
    const char* oszlop;
    QList<int> vart;
    // Number of fragments the builder adds: 6 with the alternative identifiers, 1 without. It
    // tells the two forms apart even where no row matches, as with "AB'C12".
    int sorok;
  };
  // "ABC12" has five characters and finds p1 by its code and p2 by its alternative. "ABC1" has
  // four, so p2 is missed although its alternative begins that way; "C12-" and "BC12-" show the
  // same limit for mode 2. CIKK5 is stored twice for p3, yet p3 is listed once. Empty text in mode
  // 3 asks for a filled-in code: p5, whose code is blanks, is left out, and so is p4, which was
  // given none.
  const Eset esetek[] = {
      {"ABC12", 0, "t.termekkod", {p1, p2}, 6},  {"ABC1", 0, "t.termekkod", {p1, p3}, 1},
      {"abc12-b", 1, "t.termekkod", {p2}, 6},    {"abc12-b", 3, "t.termekkod", {p2}, 6},
      {"C12-", 2, "t.termekkod", {}, 1},         {"BC12-", 2, "t.termekkod", {p2}, 6},
      {"CIKK5", 1, "t.cikkszam", {p3}, 6},       {"AB'C12", 0, "t.termekkod", {}, 6},
      {"", 3, "t.termekkod", {p1, p2, p3}, 1},
  };
  for (const Eset& e : esetek) {
    QStringList where, leiras;
    EXPECT_TRUE(TermekKodSzures(where, leiras, QString::fromUtf8(e.ertek), e.mod, QLatin1String(e.oszlop),
                                QStringLiteral("t.id"), QStringLiteral("a termékkód")));
    EXPECT_EQ(Azonositok(TermekSelect, where), e.vart) << e.ertek;
    EXPECT_EQ(where.size(), e.sorok) << e.ertek;
    // The fragments are joined first, because a bracket opened in one may be closed in another.
    const QString sql = where.join(QString());
    EXPECT_EQ(sql.count(QLatin1Char('(')), sql.count(QLatin1Char(')'))) << e.ertek;
  }
  QStringList where, leiras;
  TermekKodSzures(where, leiras, QStringLiteral("ABC12"), 0, QStringLiteral("t.termekkod"), QStringLiteral("t.id"),
                  QStringLiteral("a termékkód"));
  EXPECT_EQ(leiras, QStringList{QStringLiteral("a termékkód (alternatív változatok is) \"ABC12\" részlettel kezdődik,")});
  where.clear();
  leiras.clear();
  TermekKodSzures(where, leiras, QString(), 3, QStringLiteral("t.termekkod"), QStringLiteral("t.id"),
                  QStringLiteral("a termékkód"));
  EXPECT_EQ(leiras, QStringList{QStringLiteral("a termékkód mező ki van töltve,")});
  // Empty text in mode 3 is a condition for the product code, but for t.cikkszam it adds nothing.
  EXPECT_FALSE(TermekKodSzures(where, leiras, QString(), 3, QStringLiteral("t.cikkszam"), QStringLiteral("t.id"),
                               QStringLiteral("a cikkszám")));
  // In mode 1 empty text adds nothing for the product code either; just the "filled in" mode works
  // without text.
  EXPECT_FALSE(TermekKodSzures(where, leiras, QString(), 1, QStringLiteral("t.termekkod"), QStringLiteral("t.id"),
                               QStringLiteral("a termékkód")));
}

TEST_F(SzuroFeltetel, GroupListsWithNullEntriesAndAllowedWarehouses) {
  const int n = Szamla(QStringLiteral("A/1"));
  const int anna = Szamla(QStringLiteral("A/2"), QStringLiteral("felhasznalonev='anna'"));
  Szamla(QStringLiteral("A/3"), QStringLiteral("felhasznalonev='béla'"));
  const int oneil = Szamla(QStringLiteral("A/4"), QStringLiteral("felhasznalonev='o''neil'"));
  // Fields are the value for SQL, the caption for the description and the tick. The value "NULL"
  // is special: it becomes "is NULL" instead of a comparison with that word, and so finds the
  // invoice that has no user name.
  TSzuresCsopLista felhasznalok = {{QStringLiteral("NULL"), QStringLiteral("Rendszergazda"), true},
                                   {QStringLiteral("anna"), QStringLiteral("Anna"), true},
                                   {QStringLiteral("béla"), QStringLiteral("Béla"), false},
                                   {QStringLiteral("o'neil"), QStringLiteral("O'Neil"), true}};
  QStringList where, leiras;
  EXPECT_TRUE(CsoportSzures(where, leiras, felhasznalok, QStringLiteral("sz.felhasznalonev"),
                            QStringLiteral("a felhasználó neve")));
  // Ticked entries are joined by OR inside one bracket, so the group as a whole is ANDed with
  // other conditions. The last OR is cut before the bracket closes. The quote in o'neil is doubled
  // in the SQL, while the description shows the caption unchanged.
  EXPECT_EQ(where, (QStringList{QStringLiteral(" AND ("), QStringLiteral("sz.felhasznalonev is NULL OR"),
                                QStringLiteral("sz.felhasznalonev = 'anna' OR"),
                                QStringLiteral("sz.felhasznalonev = 'o''neil' "), QStringLiteral(")")}));
  EXPECT_EQ(leiras, QStringList{QStringLiteral("a felhasználó neve \"Rendszergazda\", \"Anna\", \"O'Neil\",")});
  EXPECT_EQ(Azonositok(QStringLiteral("select sz.id from szamla sz"), where), (QList<int>{n, anna, oneil}));

  for (TSzuresCsopRecord& f : felhasznalok)
    f.Kijelolve = false;
  where.clear();
  leiras.clear();
  // With nothing ticked the group sets no limit, so no empty bracket reaches the SQL.
  EXPECT_FALSE(CsoportSzures(where, leiras, felhasznalok, QStringLiteral("sz.felhasznalonev"), QStringLiteral("x")));
  EXPECT_TRUE(where.isEmpty());

  // No warehouse ticked: a user restricted to some warehouses still sees only those.
  Sql(MainConnection, QStringLiteral("insert into raktar (id, megnevezes) values (1, 'Központ'), (2, 'Bolt'), "
                                     "(3, 'Külső raktár')"));
  const int szamla = Szamla(QStringLiteral("B/1"));
  // One invoice line per warehouse: tetelek[0] belongs to warehouse 1 and tetelek[2] to warehouse
  // 3.
  QList<int> tetelek;
  for (int raktar = 1; raktar <= 3; ++raktar)
    tetelek << Tetel(szamla, QStringLiteral("raktarid=") + QString::number(raktar));
  const QString tetelSelect = QStringLiteral("select szt.id from biztetel szt");
  TSzuresCsopLista raktarak = {{QStringLiteral("1"), QStringLiteral("Központ"), false}};
  // Without a restriction an unticked warehouse list behaves like other groups and adds nothing.
  EXPECT_FALSE(CsoportSzures(where, leiras, raktarak, QStringLiteral("szt.raktarid"), QStringLiteral("érintett raktár")));
  RaktarKorlat(QStringLiteral("3"));
  // The same call now returns true because of the restriction. The list passed in holds just
  // "Központ", so the name "Külső raktár" in the description has to come from the raktar table.
  EXPECT_TRUE(CsoportSzures(where, leiras, raktarak, QStringLiteral("szt.raktarid"), QStringLiteral("érintett raktár")));
  EXPECT_EQ(leiras, QStringList{QStringLiteral("érintett raktár: kezelésre jogosult raktár \"Külső raktár\",")});
  EXPECT_EQ(Azonositok(tetelSelect, where), QList<int>{tetelek[2]});
  RaktarKorlat(QStringLiteral("3,1"));
  where.clear();
  leiras.clear();
  EXPECT_TRUE(CsoportSzures(where, leiras, raktarak, QStringLiteral("szt.forrasraktar"), QStringLiteral("a raktár")));
  // The ids set as "3,1" come out in ascending order. With two warehouses allowed, the sentence
  // speaks of them in general instead of naming them.
  EXPECT_EQ(where, QStringList{QStringLiteral(" AND (szt.forrasraktar in (1,3)) ")});
  EXPECT_EQ(leiras, QStringList{QStringLiteral("a raktár: csak a kezelésre jogosult raktárak,")});
  // Other columns are not limited.
  where.clear();
  // The restriction to warehouses 3 and 1 is still in force here, which is what makes this a check
  // that it depends on the column.
  EXPECT_FALSE(CsoportSzures(where, leiras, raktarak, QStringLiteral("sz.fizmodkod"), QStringLiteral("a fizetési mód")));
  RaktarKorlat(QString());
}

TEST_F(SzuroFeltetel, RichTextCommentsAreSearchedAsPlainText) {
  const QString rtf = QStringLiteral(
      "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fnil\\fcharset238 Trebuchet MS;}}\r\n"
      "\\viewkind4\\uc1\\pard\\lang1038\\f0\\fs20 Tisztelt Partner\\'fcnk!\\par\r\n"
      "Nyilv\\'e1ntart\\'e1sunk szerint \\u337?r\\'e9s van.\\par\r\n}");
  Lekerdezes q(MainConnection);
  const int rtfSzamla = Szamla(QStringLiteral("A/1"));
  // Bound as a parameter, so the backslashes and quotes of the text need no SQL escaping.
  q.ExecSQL(QStringLiteral("update szamla set felsomegjegyzes=? where id=?"), {rtf, rtfSzamla});
  const int sima = Szamla(QStringLiteral("A/2"), QStringLiteral("felsomegjegyzes='  Köszönjük a vásárlást'"));
  Szamla(QStringLiteral("A/3"));
  struct Eset {
    const char* ertek;
    quint8 mod;
    QList<int> vart;
  };
  // Mode 0 is "starts with" and 1 is "contains". "nyilvántartás" is found nowhere in mode 0
  // because it opens the second paragraph, not the text. "fonttbl" is a control word of the format
  // and not text to be found. "köszönjük" matches at the start although the plain comment begins
  // with two spaces.
  const Eset esetek[] = {
      {"tisztelt partnerünk", 0, {rtfSzamla}}, {"NYILVÁNTARTÁSUNK", 1, {rtfSzamla}}, {"nyilvántartás", 0, {}},
      {"őrés", 1, {rtfSzamla}},               {"fonttbl", 1, {}},                    {"köszönjük", 0, {sima}},
      {"vásárlást", 1, {sima}},
  };
  const QString select = QStringLiteral("select sz.id from szamla sz");
  for (const Eset& e : esetek) {
    QStringList where, leiras;
    EXPECT_TRUE(RichSzovegSzures(where, leiras, QString::fromUtf8(e.ertek), e.mod, QStringLiteral("szamla"),
                                 QStringLiteral("sz.felsomegjegyzes"), QStringLiteral("a felső megjegyzés")));
    EXPECT_EQ(Azonositok(select, where), e.vart) << e.ertek;
  }
  QStringList where, leiras;
  RichSzovegSzures(where, leiras, QStringLiteral("x"), 1, QStringLiteral("szamla"), QStringLiteral("sz.felsomegjegyzes"),
                   QStringLiteral("a felső megjegyzés"));
  EXPECT_EQ(leiras, QStringList{QStringLiteral("a felső megjegyzés \"x\" részletet tartalmazza,")});
  // An unknown table name gives false, just like empty search text below, instead of a condition
  // that would fail when run.
  EXPECT_FALSE(RichSzovegSzures(where, leiras, QStringLiteral("x"), 1, QStringLiteral("nincsilyen"),
                                QStringLiteral("sz.felsomegjegyzes"), QStringLiteral("x")));
  EXPECT_FALSE(RichSzovegSzures(where, leiras, QString(), 1, QStringLiteral("szamla"),
                                QStringLiteral("sz.felsomegjegyzes"), QStringLiteral("x")));
}

TEST_F(SzuroFeltetel, SerialNumbersMatchByLineAndKind) {
  const int szamla = Szamla(QStringLiteral("A/1"));
  // The E'' string makes the database turn \r\n into a real line break, so this row holds two
  // serial numbers, AB1 and AB12, on separate lines.
  const int ket = Tetel(szamla, QStringLiteral("gyariszam=E'AB1\\r\\nAB12'"));
  const int elotag = Tetel(szamla, QStringLiteral("gyariszam='XAB1'"));
  const int hosszabb = Tetel(szamla, QStringLiteral("gyariszam=' ab12 '"));
  const int masFej = Tetel(szamla, QStringLiteral("gyariszam='AB1', fejtipus='B'"));
  struct Eset {
    const char* ertek;
    quint8 mod;
    const char* tipus;
    QList<int> vart;
  };
  // Modes 0 and 1 compare line by line and ignore case and outer spaces: "ab1" as a whole line
  // finds just ket, and as a start also ' ab12 '. 'XAB1' is not found, since its line starts with
  // X. The type "S" leaves out masFej, whose fejtipus is 'B', and an empty type lets it in. Mode 2
  // finds the text anywhere and lists masFej even with "S", so the type does not narrow that mode.
  const Eset esetek[] = {
      {"ab1", 1, "S", {ket}},           {"ab1", 0, "S", {ket, hosszabb}},
      {" AB1 ", 1, "", {ket, masFej}},  {"AB1", 2, "S", {ket, elotag, hosszabb, masFej}},
      {"b1", 0, "S", {}},               {"A'B", 1, "S", {}},
  };
  for (const Eset& e : esetek) {
    QStringList where, leiras;
    EXPECT_TRUE(GyariszamSzuroFeltetel(where, leiras, QString::fromUtf8(e.ertek), e.mod, QStringLiteral("szt"),
                                       QLatin1String(e.tipus), QString()));
    EXPECT_EQ(Azonositok(QStringLiteral("select szt.id from biztetel szt"), where), e.vart) << e.ertek;
  }
  QStringList where, leiras;
  // Blanks alone count as no serial number.
  EXPECT_FALSE(GyariszamSzuroFeltetel(where, leiras, QStringLiteral("  "), 0, QStringLiteral("szt"), QString(),
                                      QString()));
  // An empty label falls back to "a gyári szám"; the next call passes its own.
  GyariszamSzuroFeltetel(where, leiras, QStringLiteral("ab1"), 1, QStringLiteral("szt"), QString(), QString());
  GyariszamSzuroFeltetel(where, leiras, QStringLiteral("ab1"), 0, QStringLiteral("szt"), QString(),
                         QStringLiteral("a sorozatszám"));
  EXPECT_EQ(leiras, (QStringList{QStringLiteral("a gyári szám: \"ab1\" ,"),
                                 QStringLiteral("a sorozatszám \"ab1\" részlettel kezdődik,")}));
}

TEST_F(SzuroFeltetel, CheckListsLoadTickAndDescribe) {
  Sql(MainConnection, QStringLiteral("insert into fizmod (id, megnevezes, torolt) values (1, 'Készpénz', null), "
                                     "(2, 'Átutalás', null), (3, 'Csekk', 'T')"));
  TSzuresCsopLista fizmodok;
  QListWidget lista;
  // The final true adds the "(Üres)" entry with the value "0" after the rows. Three entries
  // result: two methods that are not deleted, and this one.
  CsoportListaBetoltes(QStringLiteral("FIZMOD"), QStringLiteral("torolt is null"), QString(), QStringLiteral("id"),
                       QStringLiteral("megnevezes"), fizmodok, lista, true);
  ASSERT_EQ(fizmodok.size(), 3);
  // Á sorts with A in Hungarian order, so "Átutalás" comes before "Készpénz"; a plain comparison
  // of character codes would put it last.
  EXPECT_EQ(fizmodok[0].Ertek, QStringLiteral("2"));  // ordered by name, Hungarian order
  EXPECT_EQ(fizmodok[0].Felirat, QStringLiteral("Átutalás"));
  EXPECT_EQ(fizmodok[2].Ertek, QStringLiteral("0"));
  EXPECT_EQ(fizmodok[2].Felirat, QStringLiteral("(Üres)"));
  ASSERT_EQ(lista.count(), 3);
  EXPECT_EQ(lista.item(1)->text(), QStringLiteral("Készpénz"));
  EXPECT_TRUE(NincsKijelolve(fizmodok));

  // Box -> array -> description and rows (the "(Üres)" entry matches no payment method).
  lista.item(1)->setCheckState(Qt::Checked);
  lista.item(2)->setCheckState(Qt::Checked);
  // Copies the ticks from the box into the array, where row n of the box stands for entry n; the
  // builder reads the array and knows nothing of the box.
  CsoportKijelolesOlvasas(fizmodok, lista);
  const int kp = Szamla(QStringLiteral("A/1"), QStringLiteral("fizmodkod=1"));
  Szamla(QStringLiteral("A/2"), QStringLiteral("fizmodkod=2"));
  const int ures = Szamla(QStringLiteral("A/3"), QStringLiteral("fizmodkod=0"));
  QStringList where, leiras;
  CsoportSzures(where, leiras, fizmodok, QStringLiteral("sz.fizmodkod"), QStringLiteral("a fizetési mód"));
  EXPECT_EQ(leiras, QStringList{QStringLiteral("a fizetési mód \"Készpénz\", \"(Üres)\",")});
  EXPECT_EQ(Azonositok(QStringLiteral("select sz.id from szamla sz"), where), (QList<int>{kp, ures}));

  // Ticks carried over by value, then array -> box.
  TSzuresCsopLista masik = {{QStringLiteral("0"), QStringLiteral("(Üres)"), false},
                            {QStringLiteral("5"), QStringLiteral("Más"), true},
                            {QStringLiteral("1"), QStringLiteral("Kp"), false}};
  // Entries are paired by value, not by position: "0" and "1" are ticked in fizmodok and become
  // ticked in masik, in another order. "5" has no pair there and keeps the tick it had.
  CsoportKijelolesAtvetel(fizmodok, masik);
  EXPECT_TRUE(masik[0].Kijelolve && masik[1].Kijelolve && masik[2].Kijelolve);
  fizmodok[1].Kijelolve = false;
  CsoportKijelolesBeallitas(fizmodok, lista);
  EXPECT_EQ(lista.item(1)->checkState(), Qt::Unchecked);
  EXPECT_EQ(lista.item(2)->checkState(), Qt::Checked);

  // Inverting treats a half-ticked row as not ticked, so it becomes ticked like the unticked row
  // 1, while the ticked row 2 is cleared.
  lista.item(0)->setCheckState(Qt::PartiallyChecked);
  KijelolesMegfordit(lista);
  EXPECT_EQ(lista.item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(lista.item(1)->checkState(), Qt::Checked);
  EXPECT_EQ(lista.item(2)->checkState(), Qt::Unchecked);
  MindetKijelol(lista);
  EXPECT_EQ(lista.item(2)->checkState(), Qt::Checked);

  // A restricted user's warehouse list shows the allowed warehouses only.
  Sql(MainConnection, QStringLiteral("insert into raktar (id, megnevezes, torolt) values (1, 'Központ', null), "
                                     "(2, 'Bolt', null), (3, 'Régi', 'T')"));
  // "Régi" is marked as deleted and the condition passed below asks for rows that are not, yet it
  // is expected in the list because it is among the allowed warehouses. "Központ" is not deleted
  // but is left out, since 1 is not allowed.
  RaktarKorlat(QStringLiteral("2,3"));
  TSzuresCsopLista raktarak;
  CsoportListaBetoltes(QStringLiteral("RAKTAR"), QStringLiteral(" torolt IS NULL "), QString(), QStringLiteral("id"),
                       QStringLiteral("megnevezes"), raktarak, lista, false);
  // Lifted before the size check: a failed ASSERT returns from the test at once and would leave
  // the restriction in force.
  RaktarKorlat(QString());
  ASSERT_EQ(raktarak.size(), 2);
  EXPECT_EQ(raktarak[0].Felirat, QStringLiteral("Bolt"));
  EXPECT_EQ(raktarak[1].Felirat, QStringLiteral("Régi"));
  EXPECT_EQ(lista.count(), 2);

  // One column for id and name; a failing query leaves an empty array and box.
  TSzuresCsopLista devizak;
  // No condition is given, so the deleted "Csekk" is loaded too and the count is 3. The same
  // column serves as value and caption, in different letter case.
  CsoportListaBetoltes(QStringLiteral("FIZMOD"), QString(), QStringLiteral("id"), QStringLiteral("MEGNEVEZES"),
                       QStringLiteral("megnevezes"), devizak, lista, false);
  EXPECT_EQ(devizak.size(), 3);
  EXPECT_EQ(devizak[0].Ertek, devizak[0].Felirat);
  // The array still holds three entries from the previous load; the failing query clears them, and
  // the "(Üres)" entry is not added either, although it is asked for.
  CsoportListaBetoltes(QStringLiteral("NINCSILYEN"), QString(), QString(), QStringLiteral("id"),
                       QStringLiteral("megnevezes"), devizak, lista, true);
  EXPECT_TRUE(devizak.isEmpty());
  EXPECT_EQ(lista.count(), 0);

  // A name stored in the settings replaces the caption of the second price category; the first
  // keeps its numbered default. Values are the category numbers as text.
  ASSERT_TRUE(BeallitasIr(QStringLiteral("2.egységár név"), QStringLiteral("Viszonteladói")));
  TSzuresCsopLista arak;
  ArkategoriaListaBetoltes(arak, lista);
  ASSERT_EQ(arak.size(), 4);
  EXPECT_EQ(arak[0].Felirat, QStringLiteral("1. egységár"));
  EXPECT_EQ(arak[1].Felirat, QStringLiteral("Viszonteladói"));
  EXPECT_EQ(arak[3].Ertek, QStringLiteral("4"));
  EXPECT_EQ(lista.count(), 4);
}

TEST_F(SzuroFeltetel, UsersListKeepsTheAdministratorAsEmptyColumn) {
  Sql(RendszerConnection, QStringLiteral("delete from felhasznalok where id <> 1"));
  // The login name with the DELETED mark must not show up, which leaves anna and the
  // administrator, two entries in all.
  Sql(RendszerConnection, QStringLiteral("insert into felhasznalok (loginname, fullname) values ('anna', 'Kiss Anna'), "
                                         "('bela-DELETED-1', 'Nagy Béla')"));
  TSzuresCsopLista felhasznalok;
  QListWidget lista;
  Foablak().FelhasznaloID = 7;
  Foablak().FelhasznaloLoginNev = QStringLiteral("Rendszergazda");  // a name decides nothing
  FelhasznaloListaBetoltes(felhasznalok, lista);
  ASSERT_EQ(felhasznalok.size(), 2);
  EXPECT_EQ(felhasznalok[0].Ertek, QStringLiteral("anna"));
  EXPECT_EQ(felhasznalok[0].Felirat, QStringLiteral("Kiss Anna"));
  // The administrator's value is "NULL", the same special value that CsoportSzures turns into "is
  // NULL", so ticking this entry finds rows with an empty user column.
  EXPECT_EQ(felhasznalok[1].Ertek, QStringLiteral("NULL"));
  EXPECT_EQ(felhasznalok[1].Felirat.toUpper(), QStringLiteral("RENDSZERGAZDA"));
  // For the user with id 1 the caption also shows the login name in front; for id 7 it was the
  // full name alone.
  Foablak().FelhasznaloID = 1;
  FelhasznaloListaBetoltes(felhasznalok, lista);
  EXPECT_EQ(felhasznalok[0].Felirat, QStringLiteral("anna (Kiss Anna)"));
  EXPECT_EQ(lista.item(0)->text(), QStringLiteral("anna (Kiss Anna)"));
  // Foablak() is shared state that outlives the test, so the user set here is put back to
  // defaults.
  Foablak() = TMainFormAdatok{};
}

// A plain TEST without the fixture: these functions work on strings alone and need no database.
TEST(SzuroFeltetelSzoveg, DescriptionClosingAndIdLists) {
  struct Eset {
    QStringList be;
    QStringList vart;
  };
  // Just the last entry changes: a closing comma or colon becomes a full stop, a full stop stays,
  // and an empty list is left empty.
  const Eset esetek[] = {
      {{}, {}},
      {{QStringLiteral("a,"), QStringLiteral("b,")}, {QStringLiteral("a,"), QStringLiteral("b.")}},
      {{QStringLiteral("állapot szerint:")}, {QStringLiteral("állapot szerint.")}},
      {{QStringLiteral("kész.")}, {QStringLiteral("kész.")}},
  };
  // Taken by value because the call edits the list in place and esetek is const.
  for (Eset e : esetek) {
    SzuresLeirasLezaras(e.be);
    EXPECT_EQ(e.be, e.vart);
  }
  QStringList sorok = {QStringLiteral(" AND ("), QStringLiteral("a = '1' OR")};
  // Completes a group left open by a loop: the trailing OR is cut from the last entry and the
  // closing bracket is added as an entry of its own.
  UtolsoOrLezaras(sorok);
  EXPECT_EQ(sorok, (QStringList{QStringLiteral(" AND ("), QStringLiteral("a = '1' "), QStringLiteral(")")}));
  // Items are split at commas and trimmed, and those that are not numbers are dropped, so "x"
  // disappears.
  EXPECT_EQ(SQLAzonositoLista(QStringLiteral(" 3, x,12 ")), QStringLiteral("3,12"));
  // The text has no comma and is not a number as a whole, so no id is left. The result is then the
  // word null: "in (null)" is still valid SQL and matches no row, whereas empty brackets would be
  // a syntax error.
  EXPECT_EQ(SQLAzonositoLista(QStringLiteral("1) or (1=1")), QStringLiteral("null"));
}
