// Look-up and search helpers against a company database.
#include "common/kereses.h"

#include "tests/szures/szurescegteszt.h"

using Kereses = SzuresCegTeszt;

namespace {

// Opens whatever statement the caller has left in q and returns megnevezes in row order. It closes
// q again, so the shared query can take the next statement, while q.SQL can still be read
// afterwards.
QStringList nevek(Lekerdezes& q) {
  QStringList eredmeny;
  q.Open();
  for (; !q.Eof(); q.Next())
    eredmeny << q.AsString(QStringLiteral("megnevezes"));
  q.Close();
  return eredmeny;
}

}  // namespace

// TorzsadatListaSQL only builds the statement in q; nevek runs it. The two numbers are the source
// document's id and the record's own id, followed by the source type and the own type. The cases
// differ in which of these are given.
TEST_F(Kereses, CodeListsKeepTheHiddenRowTheRecordUses) {
  Sql(MainConnection, QStringLiteral("insert into fizmod (id, megnevezes, torolt) values (1, 'Készpénz', null), "
                                     "(2, 'Átutalás', null), (3, 'Csekk', null)"));
  // The invoice takes payment method 3 while that row is still active, as does order 9 below.
  // Order 9 also carries group 7, which the last cases need.
  const int szamla = Szamla(QStringLiteral("A/1"), QStringLiteral("fizmodkod=3"));
  Sql(MainConnection, QStringLiteral("insert into megrendeles (id, ugyfelnev, fizmodkod, szallmodkod, kelt, "
                                     "tizedesbeallitasok, devizanem, csoport1) values (9, 'x', 3, 1, '2024-03-01', "
                                     "'2222', 'Ft', 7)"));
  // The row is hidden, not deleted, so the keeping condition can still find it by its id.
  Sql(MainConnection, QStringLiteral("update fizmod set torolt='T' where id=3"));
  // The bracketed names are placeholders. With source type megrendeles and id 9 they become "from
  // megrendeles where id=9", as the statement compared further down shows.
  const QString megtartas = QStringLiteral("id in (select fizmodkod from [paramforrastipus] where id=[paramid])");
  Lekerdezes& q = DataModule1->CommonQuery;

  // Source id 0 with an own id: the subselect reads the invoice itself, finds fizmodkod=3, and the
  // hidden Csekk stays in the list.
  TorzsadatListaSQL(q, QStringLiteral("select id,megnevezes from fizmod"), megtartas, QStringLiteral("order by id"), 0,
                    szamla, QString(), QStringLiteral("szamla"), QString());
  EXPECT_EQ(nevek(q), (QStringList{QStringLiteral("Készpénz"), QStringLiteral("Átutalás"), QStringLiteral("Csekk")}));
  // A new invoice lists the active rows only.
  TorzsadatListaSQL(q, QStringLiteral("select id,megnevezes from fizmod"), megtartas, QStringLiteral("order by id"), 0,
                    0, QString(), QStringLiteral("szamla"), QString());
  EXPECT_EQ(nevek(q), (QStringList{QStringLiteral("Készpénz"), QStringLiteral("Átutalás")}));
  // An invoice made from an order keeps the order's payment method.
  TorzsadatListaSQL(q, QStringLiteral("select id,megnevezes from fizmod"), megtartas, QStringLiteral("order by id"), 9,
                    0, QStringLiteral("megrendeles"), QStringLiteral("szamla"), QString());
  EXPECT_EQ(nevek(q).size(), 3);
  // The "or" stands in brackets of its own. Without them, a condition joined with "and" would bind
  // to one side only and let hidden or unwanted rows through.
  EXPECT_EQ(q.SQL, (QStringList{QStringLiteral("select id,megnevezes from fizmod "),
                                QStringLiteral("where ( (torolt is null) or (id in (select fizmodkod from megrendeles "
                                               "where id=9)) ) "),
                                QStringLiteral("order by id ")}));
  // The id list limits first; a base select with its own WHERE continues with "and".
  TorzsadatListaSQL(q, QStringLiteral("select id,megnevezes from fizmod where id > 1"), megtartas,
                    QStringLiteral("order by id"), 0, szamla, QString(), QStringLiteral("szamla"), QStringLiteral("1,3"));
  // "id > 1" leaves 2 and 3, the id list 1,3 leaves only 3, and that hidden row survives because
  // the invoice uses it.
  EXPECT_EQ(nevek(q), QStringList{QStringLiteral("Csekk")});
  // An id list that is not made of plain numbers must give an empty result; pasted in as it
  // stands, this one would make the condition true for every row.
  TorzsadatListaSQL(q, QStringLiteral("select id,megnevezes from fizmod"), QString(), QString(), 0, 0, QString(),
                    QString(), QStringLiteral("2) or (1=1"));
  EXPECT_TRUE(nevek(q).isEmpty());

  // An order's group belongs to another list: only the invoice groups' active rows.
  Sql(MainConnection, QStringLiteral("insert into csoportok (id, megnevezes, tipus, torolt) values "
                                     "(7, 'Régi', 'K', 'T'), (8, 'Aktív', 'K', null)"));
  const QString csoportSelect = QStringLiteral("select id,megnevezes from csoportok where tipus='K'");
  const QString csoportMegtartas = QStringLiteral("id in (select csoport1 from [paramforrastipus] where id=[paramid])");
  // Source and target are the same pair as in the payment method case, yet here the hidden group 7
  // must not be kept: the group number of an order means nothing among the invoice groups.
  TorzsadatListaSQL(q, csoportSelect, csoportMegtartas, QString(), 9, 0, QStringLiteral("megrendeles"),
                    QStringLiteral("szamla"), QString());
  EXPECT_EQ(nevek(q), QStringList{QStringLiteral("Aktív")});
  // Source and own type now name the same document, compared without regard to case, so order 9
  // keeps its hidden group 7 next to the active 8.
  TorzsadatListaSQL(q, csoportSelect, csoportMegtartas, QString(), 9, 0, QStringLiteral("megrendeles"),
                    QStringLiteral("MEGRENDELES"), QString());
  EXPECT_EQ(nevek(q).size(), 2);
}

TEST_F(Kereses, ProductsByAlternativeIdentifiersAndExactMatch) {
  // SetUp has emptied the identifier table, so the answer is false here and turns true once rows
  // exist.
  EXPECT_FALSE(TermekAzonositokHasznalatban());
  const int elso = Termek(QStringLiteral("Első"));
  const int masodik = Termek(QStringLiteral("Második"));
  // Both identifiers belong to the second product. A search that finds nothing therefore leaves
  // the list on the first one, which tells a hit from a miss.
  Sql(MainConnection, QStringLiteral("insert into termek_azonositok (termekid, tipus, adat) values "
                                     "(%1, 'T', 'ABCD-777'), (%1, 'C', 'CIKK_12345')")
                          .arg(masodik));
  EXPECT_TRUE(TermekAzonositokHasznalatban());

  Lekerdezes lista(MainConnection);
  // Reopening puts the list back on its first row before each search, so the result elso means
  // "not moved" and masodik means "found". 0 would mean that the search ran off the end.
  const auto pozicio = [&](const QString& szoveg, const QString& mezo) {
    lista.Open(QStringLiteral("select id, megnevezes from termek order by id"));
    TermekAzonositoKereses(szoveg, mezo, QStringLiteral("id"), lista);
    return lista.Eof() ? 0 : lista.AsInteger(QStringLiteral("id"));
  };
  EXPECT_EQ(pozicio(QStringLiteral("abcd"), QStringLiteral("TERMEKKOD")), elso);  // four characters: no search
  // Surrounding spaces are dropped and neither the text nor the field name depends on case:
  // "abcd-" is the beginning of ABCD-777.
  EXPECT_EQ(pozicio(QStringLiteral(" abcd- "), QStringLiteral("termekkod")), masodik);
  // The same text looked up as CIKKSZAM sees only the identifier of type C, CIKK_12345, and does
  // not match.
  EXPECT_EQ(pozicio(QStringLiteral("abcd-"), QStringLiteral("CIKKSZAM")), elso);
  EXPECT_EQ(pozicio(QStringLiteral("cikk_1"), QStringLiteral("CIKKSZAM")), masodik);
  EXPECT_EQ(pozicio(QStringLiteral("cikkx1"), QStringLiteral("CIKKSZAM")), elso);
  // The star stands for any run of characters: CI, then KK_123, then 45.
  EXPECT_EQ(pozicio(QStringLiteral("ci*45"), QStringLiteral("CIKKSZAM")), masodik);

  // The rows to insert, the expected return value and the name on which the query must stand
  // afterwards.
  struct Eset {
    QStringList sorok;
    int vart;
    const char* pozicio;
  };
  // Searching "abc" returns 1 when the choice is settled, by one exact match ignoring case or by a
  // single row, and 2 when it is open. ABCD, ABC moves to the second row; ABC1, ABC2 has no exact
  // match and abc, ABC has two, so both stay on the first row.
  const Eset esetek[] = {
      {{QStringLiteral("ABC"), QStringLiteral("ABCD")}, 1, "ABC"},
      {{QStringLiteral("ABCD"), QStringLiteral("ABC")}, 1, "ABC"},
      {{QStringLiteral("ABC1"), QStringLiteral("ABC2")}, 2, "ABC1"},
      {{QStringLiteral("abc"), QStringLiteral("ABC")}, 2, "abc"},
      {{QStringLiteral("ABCD")}, 1, "ABCD"},
  };
  for (const Eset& e : esetek) {
    // Each case needs only its own products, since a leftover row would change the number of
    // matches.
    Sql(MainConnection, QStringLiteral("delete from termek"));
    for (const QString& nev : e.sorok)
      Termek(nev);
    Lekerdezes adatok(MainConnection);
    adatok.Open(QStringLiteral("select megnevezes from termek where megnevezes like 'ABC%' order by id"));
    EXPECT_EQ(PontosEgyezesKeresese(adatok, QStringLiteral("abc"), QStringLiteral("megnevezes")), e.vart);
    EXPECT_EQ(adatok.AsString(QStringLiteral("megnevezes")), QLatin1String(e.pozicio));
  }
}

TEST_F(Kereses, DuplicateTaxNumbersAndLanguageNames) {
  // Customer 2 has a dash for a tax number, customer 3 a lower-case EU number, and id 0 is the
  // company itself.
  Sql(MainConnection, QStringLiteral("insert into ugyfel (id, szlanev, adoszam, euadoszam) values "
                                     "(1, 'Egy', '12345678-2-42', 'HU12345678'), (2, 'Kettő', '-', null), "
                                     "(3, 'Három', '87654321-1-13', 'hu87654321'), (0, 'Saját cég', '11111111-1-11', null)"));
  Lekerdezes& q = DataModule1->SegedQuery;
  // sajat is the id of the customer being edited, whose own row is no duplicate. vart is 0 for no
  // duplicate, 1 for a tax number found and 2 for an EU number found.
  struct Eset {
    const char* ado;
    const char* eu;
    int sajat;
    int vart;
  };
  // Dashes alone count as no number, so "-" does not meet customer 2. The tax number is tried
  // first: 87654321-1-13 gives 1, while the unknown 99999999-9-99 falls through to HU12345678 and
  // gives 2. With sajat 3, customer 3's own EU number gives 0. A text with quotes is compared as
  // data and finds nothing.
  const Eset esetek[] = {
      {"-", "", 0, 0},
      {" 12345678-2-42 ", "", 0, 1},
      {"12345678-2-42", "", 1, 0},
      {"", "HU87654321", 0, 2},
      {"99999999-9-99", "HU12345678", 0, 2},
      {"87654321-1-13", "HU00000000", 0, 1},
      {"---", "hu87654321", 3, 0},
      {"11111111-1-11", "", 0, 0},
      {"x' or '1'='1", "", 0, 0},
  };
  for (const Eset& e : esetek)
    EXPECT_EQ(AdoszamDuplikacioEllenorzes(q, QString::fromUtf8(e.ado), QString::fromUtf8(e.eu), e.sajat), e.vart)
        << e.ado << " " << e.eu;
  // The check closes the shared query itself, so the next user can set a new statement in it.
  EXPECT_FALSE(q.Active());

  Sql(MainConnection, QStringLiteral("delete from nyelvek"));
  Sql(MainConnection, QStringLiteral("insert into nyelvek (id, megnevezes) values (1, 'magyar'), (2, 'angol')"));
  EXPECT_EQ(NyelvNevLekerdezes(2), QStringLiteral("angol"));
  // An unknown language id gives an empty name, not an error.
  EXPECT_EQ(NyelvNevLekerdezes(5), QString());

  // Unlike the check above, this helper leaves the query open on its first row, so the caller
  // reads it and closes it.
  SQLLekerdezesNyitas(q, QStringLiteral("select megnevezes from nyelvek order by id"));
  EXPECT_EQ(q.AsString(QStringLiteral("megnevezes")), QStringLiteral("magyar"));
  q.Close();
}
