/*
 * Builds the small company the order tests share and gives them short ways to put orders into it.
 * Orders exist at two levels: stored ones are written straight into the database tables, while the
 * one being edited lives in temporary working tables. The helpers for a working order need those
 * tables first, created either by the program's own loading or by plain SQL on a chosen
 * connection. The tests refer to master data by number, so the order in which the setup inserts
 * its rows is part of the contract.
 */
#include "tests/orders/megrendelesteszt.h"

#include "common/beallitasok.h"
#include "platform/db/lekerdezes.h"
#include "session/foablakadatok.h"

// Rows are inserted without ids into emptied tables, and the tests rely on the numbers: átutalás
// 1, készpénz 2; Alma 1, Körte 2; Vevő Kft 1, Másik Bt 2. Add new rows after the existing ones of
// the same table.
void MegrendelesTeszt::SetUp() {
  CegTeszt::SetUp();
  Urites({QStringLiteral("megrendeles"), QStringLiteral("megrendelestetel"), QStringLiteral("arajanlat"),
          QStringLiteral("arajanlattetel"), QStringLiteral("ugyfel"), QStringLiteral("termek"), QStringLiteral("raktar"),
          QStringLiteral("fizmod"), QStringLiteral("szallmod"), QStringLiteral("csoportok"), QStringLiteral("devizanem"),
          QStringLiteral("szamla"), QStringLiteral("arfolyam"), QStringLiteral("biztetel"),
          QStringLiteral("keszletegyenleg")});
  Sor(QStringLiteral("devizanem"), {{"megnevezes", "HUF"}, {"alapertelmezett", "T"}});
  Sor(QStringLiteral("devizanem"), {{"megnevezes", "EUR"}, {"tizedesear", 2}, {"tizedesresz", 2}, {"tizedesveg", 2}});
  Sor(QStringLiteral("fizmod"), {{"megnevezes", "átutalás"}, {"alapertelmezett", "T"}, {"esedekesseg", 8}});
  Sor(QStringLiteral("fizmod"), {{"megnevezes", "készpénz"}, {"kp", "T"}});
  Sor(QStringLiteral("szallmod"), {{"megnevezes", "posta"}, {"alapertelmezett", "T"}});
  Sor(QStringLiteral("szallmod"), {{"megnevezes", "futár"}});
  Sor(QStringLiteral("csoportok"), {{"megnevezes", "Kiemelt"}, {"tipus", "M"}, {"alapertelmezett", "T"}});
  Sor(QStringLiteral("raktar"), {{"megnevezes", "Főraktár"}, {"alapertelmezett", "T"}});
  for (const char* nev : {"Alma", "Körte"})
    Sor(QStringLiteral("termek"), {{"megnevezes", QString::fromUtf8(nev)}, {"mee", "db"}, {"afakod", 1},
                                   {"keszletkezeles", "T"}});
  // The delivery address differs from the billing one and the payment method is not the default,
  // so a test can tell which values were taken from the partner.
  Sor(QStringLiteral("ugyfel"),
      {{"szlanev", "Vevő Kft"}, {"szlaorszag", "Magyarország"}, {"szlairsz", "1111"}, {"szlavaros", "Budapest"},
       {"szlacim", "Fő utca 1."}, {"posnev", "Vevő Kft Raktár"}, {"posorszag", "Magyarország"}, {"posirsz", "2000"},
       {"posvaros", "Szentendre"}, {"poscim", "Duna korzó 5."}, {"kapcsolattarto", "Kiss Anna"},
       {"telefon", "+36-30/1234567"}, {"email", "anna@vevo.hu"}, {"adoszam", "12345678-2-41"},
       {"euadoszam", "HU12345678"}, {"fizmodkod", 2}});
  Sor(QStringLiteral("ugyfel"), {{"szlanev", "Másik Bt"}, {"szlaorszag", "Ausztria"}, {"szlairsz", "1010"},
                                 {"szlavaros", "Wien"}, {"szlacim", "Ring 1"}});
  Foablak().EnterNavigacio = false;
  Foablak().FoDevizanem = QStringLiteral("HUF");
  // Comes last, so that a test starts with no recorded messages or queued answers.
  Ui().torles();
}

// The working tables go first, while the base has not yet taken down the company they belong to.
void MegrendelesTeszt::TearDown() {
  MegrendelesMunkaTablakTorlese();
  CegTeszt::TearDown();
}

// Loading an empty TMegrendeles starts a new order and must come first, as the customer and the
// line go into its working tables. A quantity of 0 leaves the order without lines.
TMegrendeles MegrendelesTeszt::UjMegrendeles(double mennyiseg, double ar) {
  TMegrendeles m;
  EXPECT_TRUE(MegrendelesBetoltese(m));
  EXPECT_TRUE(MegrendelesUgyfelAdatokBeallitasa(1, false));
  if (mennyiseg != 0)
    MunkaTetel(1, mennyiseg, ar);
  return m;
}

// Inserts by selecting from termek, so an unknown product adds no line. A quantity of 2 at 100
// gives 200 net, 54 VAT and 254 gross. kapcsolat must be the connection that created the working
// tables, because PostgreSQL shows a temporary table only to its own session.
int MegrendelesTeszt::MunkaTetel(int termek, double mennyiseg, double ar, const QString& kapcsolat) {
  const double netto = mennyiseg * ar;
  Lekerdezes q(kapcsolat);
  q.Open(QStringLiteral("insert into tempmegrendelestetel (fejid, raktarid, termekid, termeknev, mee, mennyiseg, "
                        "egysegarnetto, egysegarbrutto, origegysegarnetto, origegysegarbrutto, netto, afa, brutto, afakod) "
                        "select 0, 1, id, megnevezes, 'db', ?, ?, ?, ?, ?, ?, ?, ?, 1 from termek where id = ? returning id"),
         {mennyiseg, ar, ar * 1.27, ar, ar * 1.27, netto, netto * 0.27, netto * 1.27, termek});
  return q.AsInteger(QStringLiteral("id"));
}

int MegrendelesTeszt::TaroltMegrendeles(int id, const QVariantMap& fej, const QList<std::pair<int, double>>& tetelek) {
  QVariantMap sor{{"id", id},           {"ugyfelid", 1},       {"ugyfelnev", "Vevő Kft"},
                  {"fizmodkod", 1},     {"szallmodkod", 1},    {"kelt", QDate::currentDate()},
                  {"devizanem", "HUF"}, {"tizedesbeallitasok", "2000"}};
  // insert() replaces a default with the same key. Keys are case-sensitive, so they must be in
  // lower case, or the column would be listed twice.
  for (auto it = fej.begin(); it != fej.end(); ++it)
    sor.insert(it.key(), it.value());
  Sor(QStringLiteral("megrendeles"), sor);
  // Each unit costs 100 net and 127 gross, so a quantity of 3 gives 300, 81 and 381. These sums
  // are not added to the header. Any product other than 1, even 0, is named Körte.
  for (const auto& [termek, mennyiseg] : tetelek)
    Sor(QStringLiteral("megrendelestetel"), {{"fejid", id}, {"raktarid", 1}, {"termekid", termek},
                                             {"termeknev", termek == 1 ? "Alma" : "Körte"}, {"mee", "db"},
                                             {"mennyiseg", mennyiseg}, {"egysegarnetto", 100},
                                             {"netto", 100 * mennyiseg}, {"afa", 27 * mennyiseg},
                                             {"brutto", 127 * mennyiseg}, {"afakod", 1}});
  return id;
}

// Makes the working tables without the program's loading code. The header gets id 0, the fejid
// that MunkaTetel writes, and the identity copied for the lines supplies the id it returns. Fails
// if the connection already has these tables.
void MegrendelesTeszt::MunkaMegrendeles(const QString& kapcsolat) {
  Lekerdezes q(kapcsolat);
  q.ExecSQL(QStringLiteral("create temp table tempmegrendeles (like megrendeles including defaults)"));
  q.ExecSQL(QStringLiteral("create temp table tempmegrendelestetel (like megrendelestetel including defaults including "
                           "identity)"));
  q.ExecSQL(QStringLiteral("insert into tempmegrendeles (id, ugyfelid, ugyfelnev, fizmodkod, szallmodkod, kelt, "
                           "tizedesbeallitasok, devizanem) values (0, 1, 'Vevő Kft', 1, 1, now(), '2000', 'HUF')"));
  MunkaTetel(1, 1, 100, kapcsolat);
}

// Returns the first column of the first row. No row gives an invalid QVariant, which toInt() turns
// into 0, so a missing row and a stored 0 look alike to such a caller.
QVariant MegrendelesTeszt::Ertek(const QString& sql, const QVariantList& ertekek) {
  Lekerdezes q(MainConnection);
  q.Open(sql, ertekek);
  return q.Eof() ? QVariant() : q.Ertek(q.Rekord().fieldName(0));
}

void MegrendelesTeszt::Fej(const QVariantMap& ertekek) {
  // The fields are written in the alphabetical order of their keys, not in the order the test
  // lists them.
  for (auto it = ertekek.begin(); it != ertekek.end(); ++it)
    MegrendelesFejIras(it.key(), it.value());
}

bool MegrendelesTeszt::Mentes(TMegrendeles& m) { return MegrendelesMentes(m, fokusz); }
