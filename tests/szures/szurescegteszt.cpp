/*
 * Prepares an empty company database for the filter tests, fills it with rows and runs filtered
 * selects on it. SetUp has to come first: it sets up the company, then creates the missing tables
 * and empties each listed one through MainConnection. The row helpers share one insert routine
 * that returns the new id, and tests compare those ids with the list Azonositok reads back.
 */
#include "tests/szures/szurescegteszt.h"

#include "app/scriptform.h"
#include "platform/db/script.h"

namespace {

// Table name and the name of the script that creates it. A table missing from this list is neither
// created nor emptied here, so a filter condition that reads a new table needs a line added.
const char* const Tablak[][2] = {
    {"TERMEK", "CreateTableTermek"},          {"TERMEK_AZONOSITOK", "CreateTableTermekAzonositok"},
    {"UGYFEL", "CreateTableUgyfel"},          {"RAKTAR", "CreateTableRaktar"},
    {"FIZMOD", "CreateTableFizmod"},          {"CSOPORTOK", "CreateTableCsoportok"},
    {"NYELVEK", "CreateTableNyelvek"},        {"SZAMLA", "CreateTableSzamla"},
    {"BIZTETEL", "CreateTableBiztetel"},      {"SZALLITOLEVEL", "CreateTableSzallitolevel"},
    {"TERMEKDIJ_SZAMLA", "CreateTableTermekdij_Szamla"},
    {"MEGRENDELES", "CreateTableMegrendeles"}, {"SZMEGRENDELES", "CreateTableSzMegrendeles"},
    {"BEJOVOSZAMLA", "CreateTableBejovoszamla"}, {"BEJOVOSZAMLATETEL", "CreateTableBejovoszamlaTetel"},
    {"BEVETBIZONYLAT", "CreateTableBevetbizonylat"}, {"CSATOLMANYOK", "CreateTableCsatolmanyok"},
};

}  // namespace

void SzuresCegTeszt::SetUp() {
  AdatbazisTeszt::SetUp();
  RendszerAdatbazis();
  Ceg(QStringLiteral("Szűrés Kft"));
  // Scripts are looked up by name in this form, which only has to live as long as SetUp.
  TScriptForm scriptek;
  for (const auto& t : Tablak) {
    const QString tabla = QLatin1String(t[0]);
    // An existing table is kept and only emptied. If a script fails, the assertion leaves SetUp at
    // once and prints the script's name.
    if (!TablaLetezik(MainConnection, tabla))
      ASSERT_TRUE(SQLScriptFuttatas(MainConnection, scriptek.Script(QLatin1String(t[1])), true)) << t[1];
    // Runs for freshly created tables too, because a creation script may add sample rows.
    Sql(MainConnection, QStringLiteral("delete from ") + tabla);
  }
}

// "where 1=1" lets every condition line begin with AND, and lets an empty list work as well. The
// select must therefore have no WHERE of its own. Sorting by the first column makes results
// comparable with ids listed in ascending order.
QList<int> SzuresCegTeszt::Azonositok(const QString& select, const QStringList& where) {
  QList<int> idk;
  try {
    Lekerdezes q(MainConnection);
    q.Open(select + QStringLiteral(" where 1=1 ") + where.join(QLatin1Char('\n')) + QStringLiteral(" order by 1"));
    for (; !q.Eof(); q.Next())
      idk << q.Ertek(q.Rekord().fieldName(0)).toInt();
  } catch (const AdatbazisHiba& e) {
    // The failure does not stop the test; the caller gets the ids read so far, usually none, and
    // the message shows the conditions that were sent.
    ADD_FAILURE() << where.join(QLatin1Char('\n')).toStdString() << ": " << e.what();
  }
  return idk;
}

namespace {

// ertek is bound to the insert's single question mark, while beallitas is pasted in as SQL, so the
// caller quotes its values. The insert has to end with "returning id".
int beszuras(const QString& insert, const QString& tabla, const QString& beallitas, const QVariant& ertek) {
  Lekerdezes q(MainConnection);
  q.Open(insert, {ertek});
  const int id = q.AsInteger(QStringLiteral("id"));
  q.Close();
  // Applied after the insert, so the caller can also override a column that the insert has filled,
  // for example raktarid=2 in place of 1.
  if (!beallitas.isEmpty())
    q.ExecSQL(QStringLiteral("update ") + tabla + QStringLiteral(" set ") + beallitas +
              QStringLiteral(" where id=") + QString::number(id));
  return id;
}

}  // namespace

int SzuresCegTeszt::Termek(const QString& nev, const QString& beallitas) {
  return beszuras(QStringLiteral("insert into termek (megnevezes, mee, nettoar, nettoar2, nettoar3, nettoar4, bruttoar, "
                                 "bruttoar2, bruttoar3, bruttoar4, afakod) values (?, 'db', 0, 0, 0, 0, 0, 0, 0, 0, 1) "
                                 "returning id"),
                  QStringLiteral("termek"), beallitas, nev);
}

// The serial number is the highest so far plus one; max over an empty table is null, so coalesce
// makes the first invoice 1. The due date, 2024-03-09, is long past, so an invoice with an unpaid
// amount counts as overdue unless beallitas moves it.
int SzuresCegTeszt::Szamla(const QString& szamlaszam, const QString& beallitas) {
  return beszuras(
      QStringLiteral("insert into szamla (szamlaszam, szamlaev, szamlasorszam, kiallitonev, kiallitoadatok, ugyfelnev, "
                     "ugyfeladatok, fizmodkod, fizmodnyomt, kelt, teljesites, esedekesseg, tizedesbeallitasok, "
                     "nyelvelso, nyelvmasod, devizanem) select ?, 2024, coalesce(max(szamlasorszam), 0) + 1, 'Kiállító', "
                     "'', 'Vevő', '', 1, 'Készpénz', '2024-03-01', '2024-03-01', '2024-03-09', '2222', 1, 0, 'Ft' "
                     "from szamla returning id"),
      QStringLiteral("szamla"), beallitas, szamlaszam);
}

// fejtipus 'S' ties the line to an invoice, so fejId has to be an id returned by Szamla.
int SzuresCegTeszt::Tetel(int fejId, const QString& beallitas) {
  return beszuras(QStringLiteral("insert into biztetel (fejtipus, fejid, raktarid, termeknev, mee, mennyiseg, afakod, "
                                 "datum) values ('S', ?, 1, 'Tétel', 'db', 1, 1, '2024-03-01') returning id"),
                  QStringLiteral("biztetel"), beallitas, fejId);
}
