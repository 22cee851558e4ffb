/*
 * Fills an emptied company with fixed master data before each test and stores receipts through the
 * program's own save. A receipt is loaded, its lines are written into the session's working table,
 * and the save turns them into stored rows. Incoming invoices skip that path and are inserted
 * straight into their tables. The ids of the supplier and the products are read back from the
 * database into members that the helpers and tests share, so SetUp must have run before any of
 * them is used.
 */
#include "tests/purchasing/bevetelezesteszt.h"

#include "common/beallitasok.h"
#include "platform/db/lekerdezes.h"
#include "session/foablakadatok.h"

void BevetelezesTeszt::SetUp() {
  CegTeszt::SetUp();
  Ui().torles();
  // Fixed ids are inserted below and tests count rows, so nothing may be left over from an earlier
  // test.
  Urites({QStringLiteral("devizanem"), QStringLiteral("raktar"), QStringLiteral("termek"), QStringLiteral("ugyfel"),
          QStringLiteral("afakulcs"), QStringLiteral("biztetel"), QStringLiteral("bevetbizonylat"),
          QStringLiteral("cimbontas"), QStringLiteral("bejovoszamla"), QStringLiteral("bejovoszamlatetel"),
          QStringLiteral("szallitoiprofil"), QStringLiteral("megjegysablon"), QStringLiteral("csoportok")});
  for (const auto& [kulcs, ertek] : {std::pair{"CEG_CIM", "Fő utca 1."}, std::pair{"CEG_IRSZ", "1011"},
                                     std::pair{"CEG_VAROS", "Budapest"}, std::pair{"CEG_ADOSZAM", "12345676-2-42"}})
    Beallitas(QString::fromUtf8(kulcs), QString::fromUtf8(ertek));
  Sor(QStringLiteral("devizanem"), {{"id", 1}, {"megnevezes", "HUF"}, {"tizedesear", 0}, {"tizedesresz", 0},
                                    {"tizedesveg", 0}, {"bankszamlaszam", "11111111-22222222"}});
  Sor(QStringLiteral("devizanem"), {{"id", 2}, {"megnevezes", "EUR"}, {"tizedesear", 2}, {"tizedesresz", 2},
                                    {"tizedesveg", 2}});
  // Products and lines refer to this row by the literal afakod 1, and MunkaTetel calculates with
  // 0.27 and 1.27, so the id and the rate must change together with them.
  Sor(QStringLiteral("afakulcs"), {{"id", 1}, {"rovidnev", "27%"}, {"hosszunev", "27%-os ÁFA"}, {"kulcs", 27}});
  Sor(QStringLiteral("raktar"), {{"id", fo}, {"megnevezes", "Főraktár"}, {"alapertelmezett", "T"}});
  Sor(QStringLiteral("raktar"), {{"id", masik}, {"megnevezes", "Bolt"}});
  // Rows inserted with explicit ids do not move the sequence. After this the next generated
  // warehouse id is 3; without it, it could collide with 1 or 2.
  Sql(MainConnection, QStringLiteral("select setval(pg_get_serial_sequence('raktar', 'id'), 2)"));
  Lekerdezes q(MainConnection);
  // Run with Open and not ExecSQL because the returning clause gives back a row, from which the
  // new id is read.
  q.Open(QStringLiteral("insert into ugyfel (szlanev, szlaorszag, szlairsz, szlavaros, szlacim, adoszam, fizmodkod, "
                        "csoport1, kedvezmeny, buildno) values ('Szállító Kft', 'Magyarország', '6720', 'Szeged', "
                        "'Kárász utca 2.', '23456787-2-13', 1, 0, 0, 0) returning id"));
  szallito = q.AsInteger(QStringLiteral("id"));
  // Shares the query q, so the id is taken out before the next call replaces the result. A service
  // gets null in keszletkezeles, bound as a null of string type, where a stock-managed product
  // gets 'T'.
  const auto termek = [&q](const char* nev, const char* kod, bool keszlet) {
    q.Open(QStringLiteral("insert into termek (megnevezes, termekkod, mee, nettoar, nettoar2, nettoar3, nettoar4, "
                          "bruttoar, bruttoar2, bruttoar3, bruttoar4, afakod, csoport1, keszletkezeles) values "
                          "(?, ?, 'db', 100, 0, 0, 0, 127, 0, 0, 0, 1, 0, ?) returning id"),
           {QString::fromUtf8(nev), QString::fromLatin1(kod),
            keszlet ? QVariant(QStringLiteral("T")) : QVariant(QMetaType::fromType<QString>())});
    return q.AsInteger(QStringLiteral("id"));
  };
  alma = termek("Alma", "ALMA", true);
  korte = termek("Körte", "KORTE", true);
  szolgaltatas = termek("Szállítás", "SZALL", false);
  // These fields belong to the program's shared main window data and not to the fixture, so they
  // are set anew for each test.
  Foablak().EnterNavigacio = false;
  Foablak().FelhasznaloLoginNev = QStringLiteral("raktaros");
  Foablak().FelhasznaloTeljesNev = QStringLiteral("Raktáros Rita");
  Foablak().MennyisegTizedes = 2;
}

// The working tables go first, while the company connection that the base class looks after is
// still there.
void BevetelezesTeszt::TearDown() {
  BevetelezesMunkaTablakTorlese();
  // The function returns a reference to a value that outlives the test, so a wait shortened by one
  // test would otherwise carry over to the next.
  KiallitasZarVarakozasMs() = 5000;
  CegTeszt::TearDown();
}

// ASSERT_TRUE needs a function returning void, so the receipt is filled through the parameter. A
// failure leaves only this helper, not the test that called it.
void BevetelezesTeszt::Betoltes(TBevetelezes& b) { ASSERT_TRUE(BevetelezesBetoltese(b)); }

// Derives the amounts without rounding: 10 pieces at 80 give net 800, VAT 216 and gross 1016, with
// a gross unit price of 101.6. The working table belongs to a session, so kapcsolat must be the
// connection on which it was created.
int BevetelezesTeszt::MunkaTetel(int termek, double mennyiseg, double ar, int raktar, const QString& kapcsolat) {
  Lekerdezes q(kapcsolat);
  // The name and code come from the product row, so an unknown product id inserts nothing. The
  // header id 0 marks a line of a receipt not stored yet.
  q.Open(QStringLiteral("insert into tempbevetbiztetel (fejtipus, fejid, raktarid, termekid, termeknev, termekkod, mee, "
                        "mennyiseg, egysegarnetto, egysegarbrutto, netto, afa, brutto, origegysegarnetto, afakod) "
                        "select '+', 0, ?, id, megnevezes, termekkod, 'db', ?, ?, ?, ?, ?, ?, ?, 1 from termek "
                        "where id = ? returning id"),
         {raktar, mennyiseg, ar, ar * 1.27, mennyiseg * ar, mennyiseg * ar * 0.27, mennyiseg * ar * 1.27, ar, termek});
  return q.AsInteger(QStringLiteral("id"));
}

int BevetelezesTeszt::UjBevetelezes(const QList<std::tuple<int, double, double>>& tetelek, int ugyfel) {
  TBevetelezes b;
  Betoltes(b);
  // With the default 0 the receipt is saved without a partner.
  if (ugyfel > 0)
    EXPECT_TRUE(BevetelezesUgyfelAdatokBeallitasa(ugyfel));
  for (const auto& [termek, mennyiseg, ar] : tetelek)
    MunkaTetel(termek, mennyiseg, ar);
  // The answer has to be queued before the save, because the question comes up while
  // BevetelezesMentes runs.
  Ui().valaszok.push_back(QMessageBox::No);
  TBevetelezesFokusz fokusz;
  // On failure the messages the program showed are printed, since they tell why it refused.
  EXPECT_TRUE(BevetelezesMentes(b, fokusz)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  return b.MentettID;
}

// The one date given serves as issue, performance and due date, and the partner is the supplier
// created by SetUp.
int BevetelezesTeszt::BejovoSzamla(const QString& devizanem, double arfolyam, const QDate& teljesites) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("insert into bejovoszamla (szamlaszam, ugyfelid, fizmodkod, kelt, teljesites, esedekesseg, "
                        "tizedesbeallitasok, devizanem, arfolyam) values ('B-2026/17', ?, 1, ?, ?, ?, '2222', ?, ?) "
                        "returning id"),
         {szallito, teljesites.startOfDay(), teljesites.startOfDay(), teljesites.startOfDay(), devizanem, arfolyam});
  return q.AsInteger(QStringLiteral("id"));
}

// Takes the gross price as given and gets the VAT from the difference: 5 pieces at 100 net and 127
// gross give net 500, VAT 135 and gross 635.
void BevetelezesTeszt::BejovoTetel(int szamla, int termek, double mennyiseg, double netto, double brutto) {
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("insert into bejovoszamlatetel (fejid, termekid, termeknev, termekkod, mee, mennyiseg, "
                              "egysegarnetto, egysegarbrutto, netto, afa, brutto, afakod) select ?, id, megnevezes, "
                              "termekkod, mee, ?, ?, ?, ?, ?, ?, 1 from termek where id = ?"),
               {szamla, mennyiseg, netto, brutto, netto * mennyiseg, (brutto - netto) * mennyiseg, brutto * mennyiseg,
                termek});
}

QVariant BevetelezesTeszt::Ertek(const QString& sql, const QVariantList& ertekek) {
  Lekerdezes q(MainConnection);
  q.Open(sql, ertekek);
  // Looks the first column up by its name in the record, so the SQL needs no agreed alias. Without
  // a row the QVariant is invalid, which Darab turns into 0.
  return q.Eof() ? QVariant() : q.Ertek(q.Rekord().fieldName(0));
}

// Stops at a setting that could not be written, so that a test does not go on to check the default
// behaviour by mistake.
void BevetelezesTeszt::Beallitas(const QString& kulcs, const QString& ertek) { ASSERT_TRUE(BeallitasIr(kulcs, ertek)); }
