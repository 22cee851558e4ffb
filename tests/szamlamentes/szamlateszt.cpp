/*
 * Prepares a company and a half-issued invoice, the state the invoice-saving tests start from.
 * SetUp stores settings, log rows and master rows first and then has MunkaSzamla lay out the
 * working tables; Fej and Tetel change that invoice by plain SQL, and Szoveg reads results back
 * over the main connection. The working tables are temporary and so belong to one connection: a
 * test using a second connection has to call MunkaSzamla with it before Fej or Tetel can find
 * anything there.
 */
#include "tests/szamlamentes/szamlateszt.h"

#include "common/beallitasok.h"
#include "common/cegtitok.h"
#include "documents/szamlamentes.h"
#include "platform/registry/registry.h"
#include "taxauthority/navlog.h"

void SzamlaTeszt::SetUp() {
  CegTeszt::SetUp();
  Ui().torles();
  // A failed write ends SetUp here and googletest then skips the test body, so a test never runs
  // on half of the settings.
  ASSERT_TRUE(BeallitasIr(QStringLiteral("NAVONLINE-USER"),
                          CegTitokElrejtes(QStringLiteral("NAVONLINE-USER"), QStringLiteral("tesztfelhasznalo")).ertek));
  for (const auto& [kulcs, ertek] : {std::pair{"NAVONLINE-VEVOTAXCHECKINV", "0"},
                                     std::pair{"NAVONLINE-VEVOCIMCHECKINV", "0"},
                                     std::pair{"CEG_ADOSZAM", "12345676-2-42"}})
    ASSERT_TRUE(BeallitasIr(QString::fromUtf8(kulcs), QString::fromUtf8(ertek)));
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Visszajáró számítása"), QStringLiteral("0"));
  // The service is down: the reporting run after a save leaves the invoice
  // in the state its saving transaction gave it.
  for (int i = 0; i < 3; ++i)
    NAVLOGBejegyzes(MainConnection, 0, QStringLiteral("MANAGEINVOICE"), 0, QStringLiteral("ERROR"), QString());
  Foablak().HelpdeskGep = false;
  Sor(QStringLiteral("ugyfel"), {{"id", 1}, {"szlanev", "Vevő Bt"}});
  Sor(QStringLiteral("termek"), {{"id", 1}, {"megnevezes", "Csavar"}, {"mee", "kg"}, {"afakod", 1}, {"keszletkezeles", "T"}});
  allapot.Arfolyam = 1;
  MunkaSzamla();
}

void SzamlaTeszt::TearDown() {
  // Both values live outside the fixture object, so one changed by a test would still be there for
  // the next test.
  SzamlaZaroPanel() = nullptr;
  Foablak().HelpdeskGep = false;
  CegTeszt::TearDown();
}

void SzamlaTeszt::MunkaSzamla(const QString& kapcsolat, const QString& vevoAdoszam) {
  Lekerdezes q(kapcsolat);
  // Only the pg_temp schema is named, which keeps a permanent table of the same name out of reach,
  // and "if exists" lets the first call on a connection pass.
  for (const char* tabla : {"tempszamla", "tempszamlatetel", "tempszamlacimbontas", "tempszamlatetel_termekdij"})
    q.ExecSQL(QStringLiteral("drop table if exists pg_temp.") + QString::fromLatin1(tabla));
  q.ExecSQL(QStringLiteral("create temp table tempszamla (like SZAMLA including defaults including identity)"));
  q.ExecSQL(QStringLiteral("create temp table tempszamlacimbontas (like CIMBONTAS including defaults including identity)"));
  q.ExecSQL(QStringLiteral("create temp table tempszamlatetel (like BIZTETEL including defaults including identity)"));
  // LIKE copies not-null rules even when constraints are not asked for, and Tetel gives no DATUM,
  // so without this its insert would fail.
  q.ExecSQL(QStringLiteral("alter table tempszamlatetel alter column DATUM drop not null"));
  q.ExecSQL(QStringLiteral("create temp table tempszamlatetel_termekdij "
                           "(like TERMEKDIJ_SZAMLA including defaults including identity)"));
  const QDate ma = QDate::currentDate();
  q.ExecSQL(QStringLiteral("insert into tempszamla (szamlaszam, szamlaev, szamlasorszam, kiallitonev, kiallitoadatok, "
                           "ugyfelid, ugyfelnev, ugyfeladatok, fizmodkod, fizmodnyomt, kelt, teljesites, esedekesseg, "
                           "tizedesbeallitasok, nyelvelso, nyelvmasod, devizanem, keszletkezeles, tipusinfo) values "
                           "('', 0, 0, 'Teszt Kft', ?, 1, 'Vevő Bt', ?, 2, 'átutalás', ?, ?, ?, '2200', 1, 0, 'Ft', "
                           "'T', 'G')"),
            {QStringLiteral("1111 Budapest, Fő utca 1.\rAdószám: ") + KiallitoAdoszam,
             QStringLiteral("2000 Szentendre, Fő tér 2.\rAdószám: ") + vevoAdoszam, ma, ma, ma.addDays(8)});
  q.ExecSQL(QStringLiteral("insert into tempszamlacimbontas (fejid, fejtipus, kialladatok, kiall_orszag, kiall_irsz, "
                           "kiall_varos, kiall_utca, kiall_adoszam, vevoadatok, vevo_orszag, vevo_irsz, vevo_varos, "
                           "vevo_utca, vevo_adoszam) values (0, 'S', 'T', 'Magyarország', '1111', 'Budapest', "
                           "'Fő utca 1.', ?, 'T', 'Magyarország', '2000', 'Szentendre', 'Fő tér 2.', ?)"),
            {KiallitoAdoszam, vevoAdoszam});
}

void SzamlaTeszt::Fej(const QVariantMap& ertekek, const QString& kapcsolat) {
  // The column name becomes part of the SQL text and only the value is bound. No where clause is
  // needed, as the table holds the one header row.
  for (auto it = ertekek.begin(); it != ertekek.end(); ++it)
    Lekerdezes(kapcsolat).ExecSQL(QStringLiteral("update tempszamla set ") + it.key() + QStringLiteral(" = ?"),
                                  {it.value()});
}

int SzamlaTeszt::Tetel(double mennyiseg, double netto, const QString& kapcsolat) {
  Lekerdezes q(kapcsolat);
  // Open is used because "returning" yields a row. mennyiseg must not be zero: Tetel(2, 1000)
  // stores unit price 500, tax 270 and gross 1270.
  q.Open(QStringLiteral("insert into tempszamlatetel (fejtipus, fejid, raktarid, termekid, termeknev, mee, mennyiseg, "
                        "egysegarnetto, netto, afa, brutto, afakod) values ('S', 0, 1, 1, 'Csavar', 'kg', ?, ?, ?, ?, ?, "
                        "1) returning id"),
         {mennyiseg, netto / mennyiseg, netto, netto * 0.27, netto * 1.27});
  return q.AsInteger(QStringLiteral("id"));
}

QString SzamlaTeszt::Szoveg(const QString& sql, const QVariantList& ertekek) {
  Lekerdezes q(MainConnection);
  q.Open(sql, ertekek);
  // A null in the first column also reads as empty text, just like a missing row.
  return q.Eof() ? QString() : q.Ertek(q.Rekord().fieldName(0)).toString();
}
