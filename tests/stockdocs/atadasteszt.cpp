/*
 * Prepares a database in a known state for each transfer test and saves transfers through the same
 * loading and saving calls the program uses. SetUp empties the tables before it fills them, then
 * sets the session data shared through Foablak(). UjAtadas joins the helpers in a fixed order:
 * load the working copy, set both warehouses, add the lines, queue an answer, save. Stock is no
 * part of that, so a test that needs goods on hand calls Keszlet first.
 */
#include "tests/stockdocs/atadasteszt.h"

#include "common/beallitasok.h"
#include "platform/db/lekerdezes.h"
#include "session/foablakadatok.h"

void AtadasTeszt::SetUp() {
  CegTeszt::SetUp();
  Ui().torles();
  // The rows below carry fixed ids, such as 1 to 3 for the warehouses, so what an earlier test
  // stored must go first.
  Urites({QStringLiteral("devizanem"), QStringLiteral("raktar"), QStringLiteral("termek"), QStringLiteral("afakulcs"),
          QStringLiteral("biztetel"), QStringLiteral("atadas"), QStringLiteral("cimbontas"),
          QStringLiteral("szallitoiprofil"), QStringLiteral("megjegysablon"), QStringLiteral("csoportok"),
          QStringLiteral("keszletegyenleg")});
  for (const auto& [kulcs, ertek] : {std::pair{"CEG_CIM", "Fő utca 1."}, std::pair{"CEG_IRSZ", "1011"},
                                     std::pair{"CEG_VAROS", "Budapest"}, std::pair{"CEG_ADOSZAM", "12345676-2-42"}})
    Beallitas(QString::fromUtf8(kulcs), QString::fromUtf8(ertek));
  Sor(QStringLiteral("devizanem"), {{"id", 1}, {"megnevezes", "HUF"}, {"tizedesear", 0}, {"tizedesresz", 0},
                                    {"tizedesveg", 0}});
  Sor(QStringLiteral("afakulcs"), {{"id", 1}, {"rovidnev", "27%"}, {"hosszunev", "27%-os ÁFA"}, {"kulcs", 27}});
  Sor(QStringLiteral("raktar"), {{"id", fo}, {"megnevezes", "Főraktár"}, {"alapertelmezett", "T"}});
  Sor(QStringLiteral("raktar"), {{"id", bolt}, {"megnevezes", "Bolt"}});
  Sor(QStringLiteral("raktar"), {{"id", harmadik}, {"megnevezes", "Telephely"}});
  // Explicit ids do not advance the sequence; with it set to 3 the next warehouse inserted without
  // an id gets 4 instead of one already taken.
  Sql(MainConnection, QStringLiteral("select setval(pg_get_serial_sequence('raktar', 'id'), 3)"));
  Lekerdezes q(MainConnection);
  const auto termek = [&q](const char* nev, const char* kod) {
    q.Open(QStringLiteral("insert into termek (megnevezes, termekkod, mee, nettoar, nettoar2, nettoar3, nettoar4, "
                          "bruttoar, bruttoar2, bruttoar3, bruttoar4, afakod, csoport1, keszletkezeles) values "
                          "(?, ?, 'db', 100, 0, 0, 0, 127, 0, 0, 0, 1, 0, 'T') returning id"),
           {QString::fromUtf8(nev), QString::fromLatin1(kod)});
    return q.AsInteger(QStringLiteral("id"));
  };
  alma = termek("Alma", "ALMA");
  korte = termek("Körte", "KORTE");
  Foablak().EnterNavigacio = false;
  // Set afresh for each test because tests change it: the register's filter test goes on as user
  // 2.
  Foablak().FelhasznaloID = 1;
  Foablak().FelhasznaloLoginNev = QStringLiteral("raktaros");
  Foablak().FelhasznaloTeljesNev = QStringLiteral("Raktáros Rita");
  Foablak().MennyisegTizedes = 2;
  Foablak().FoDevizanem = QStringLiteral("HUF");
  Foablak().FoDevizaVegTizedes = 0;
}

void AtadasTeszt::TearDown() {
  AtadasMunkaTablakTorlese();
  KiallitasZarVarakozasMs() = 5000;
  CegTeszt::TearDown();
}

// ASSERT_TRUE leaves this helper only; after a failed load the caller still runs its next step.
void AtadasTeszt::Betoltes(TAtadas& a) { ASSERT_TRUE(AtadasBetoltese(a)); }

void AtadasTeszt::Raktarak(int forras, int cel) {
  AtadasFejIras(QStringLiteral("FORRASRAKTAR"), forras);
  AtadasFejIras(QStringLiteral("CELRAKTAR"), cel);
}

// Amounts come from the net price: 2 pieces at 100 give 200 net, 54 tax and 254 gross. Name and
// code are selected from termek, so an unknown product inserts no line.
int AtadasTeszt::MunkaTetel(int termek, double mennyiseg, double ar, int raktar, const QString& kapcsolat) {
  Lekerdezes q(kapcsolat);
  q.Open(QStringLiteral("insert into tempatadasbiztetel (fejtipus, fejid, raktarid, termekid, termeknev, termekkod, "
                        "mee, mennyiseg, egysegarnetto, egysegarbrutto, netto, afa, brutto, origegysegarnetto, afakod) "
                        "select 'W', 0, ?, id, megnevezes, termekkod, 'db', ?, ?, ?, ?, ?, ?, ?, 1 from termek "
                        "where id = ? returning id"),
         {raktar, mennyiseg, ar, ar * 1.27, mennyiseg * ar, mennyiseg * ar * 0.27, mennyiseg * ar * 1.27, ar, termek});
  return q.AsInteger(QStringLiteral("id"));
}

int AtadasTeszt::UjAtadas(int forras, int cel, const QList<std::tuple<int, double, double>>& tetelek) {
  TAtadas a;
  Betoltes(a);
  Raktarak(forras, cel);
  for (const auto& [termek, mennyiseg, ar] : tetelek)
    MunkaTetel(termek, mennyiseg, ar, forras);
  // The answer has to wait in the queue before the save starts, as the save asks its question
  // while it runs.
  Ui().valaszok.push_back(QMessageBox::No);
  TAtadasFokusz fokusz;
  AtadasMentes(a, fokusz);
  return a.MentettID;
}

// A negative quantity takes goods out, since the same number goes into the stock change. The row
// is dated yesterday, before a document made today.
void AtadasTeszt::Keszlet(int raktar, int termek, double mennyiseg) {
  Sor(QStringLiteral("biztetel"), {{"fejtipus", "+"}, {"fejid", 900}, {"raktarid", raktar}, {"termekid", termek},
                                   {"termeknev", "Bevét"}, {"mee", "db"}, {"mennyiseg", mennyiseg},
                                   {"keszletvaltozas", mennyiseg}, {"afakod", 1},
                                   {"datum", QDate::currentDate().addDays(-1)}});
}

QVariant AtadasTeszt::Ertek(const QString& sql, const QVariantList& ertekek) {
  Lekerdezes q(MainConnection);
  q.Open(sql, ertekek);
  return q.Eof() ? QVariant() : q.Ertek(q.Rekord().fieldName(0));
}

void AtadasTeszt::Beallitas(const QString& kulcs, const QString& ertek) { ASSERT_TRUE(BeallitasIr(kulcs, ertek)); }
