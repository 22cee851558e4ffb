/*
 * Gives the supplier-order tests their master data and two ways to make an order. Rendeles writes
 * a finished order straight into the stored tables, while UjRendeles goes through the real load,
 * supplier choice and save. Lines for the second way are put by MunkaTetel into the work table,
 * which has to be loaded first. SetUp empties the tables before filling them, and TearDown removes
 * the work tables.
 */
#include "tests/purchasing/szallmegrendelesteszt.h"

#include "platform/db/lekerdezes.h"
#include "session/foablakadatok.h"

void SzallMegrendelesTeszt::SetUp() {
  BevetelezesTeszt::SetUp();
  Urites({QStringLiteral("szmegrendeles"), QStringLiteral("szmegrendelestetel"), QStringLiteral("megrendeles"),
          QStringLiteral("megrendelestetel"), QStringLiteral("fizmod"), QStringLiteral("szallmod")});
  Sor(QStringLiteral("fizmod"), {{"id", atutalas}, {"megnevezes", "Átutalás"}, {"alapertelmezett", "T"}});
  Sor(QStringLiteral("fizmod"), {{"id", keszpenz}, {"megnevezes", "Készpénz"}, {"kp", "T"}});
  Sor(QStringLiteral("szallmod"), {{"id", 1}, {"megnevezes", "Futár"}, {"alapertelmezett", "T"}});
  Sql(MainConnection, QStringLiteral("update devizanem set alapertelmezett = 'T' where id = 1"));
  Foablak().FelhasznaloID = 1;
}

void SzallMegrendelesTeszt::TearDown() {
  SzallMegrendelesMunkaTablakTorlese();
  BevetelezesTeszt::TearDown();
}

// ASSERT_TRUE needs a void function and leaves only this one; a caller goes on after a failed
// load.
void SzallMegrendelesTeszt::Betoltes(TSzallMegrendeles& m) { ASSERT_TRUE(SzallMegrendelesBetoltese(m)); }

// Computes the line with 27% VAT: 2 pieces at 100 give 200 net, 54 VAT and 254 gross. The product
// has to exist, otherwise the select inserts nothing.
int SzallMegrendelesTeszt::MunkaTetel(int termek, double mennyiseg, double ar, const QString& kapcsolat) {
  Lekerdezes q(kapcsolat);
  q.Open(QStringLiteral("insert into tempszmegrendelestetel (fejid, raktarid, termekid, termeknev, termekkod, mee, "
                        "mennyiseg, egysegarnetto, egysegarbrutto, netto, afa, brutto, origegysegarnetto, afakod) "
                        "select 0, 1, id, megnevezes, termekkod, 'db', ?, ?, ?, ?, ?, ?, ?, 1 from termek where id = ? "
                        "returning id"),
         {mennyiseg, ar, ar * 1.27, mennyiseg * ar, mennyiseg * ar * 0.27, mennyiseg * ar * 1.27, ar, termek});
  return q.AsInteger(QStringLiteral("id"));
}

int SzallMegrendelesTeszt::Rendeles(const QDate& kelt, const QString& devizanem,
                                    const QList<std::tuple<int, double, double, double>>& tetelek, int ugyfel) {
  Lekerdezes q(MainConnection);
  // max(id) yields a row even on an empty table, so the first order gets id 1.
  q.Open(QStringLiteral("insert into szmegrendeles (id, ugyfelid, fizmodkod, szallmodkod, kelt, tizedesbeallitasok, "
                        "devizanem) select coalesce(max(id), 0) + 1, ?, 1, 1, ?, '2002', ? from szmegrendeles "
                        "returning id"),
         {ugyfel < 0 ? szallito : ugyfel, kelt.startOfDay(), devizanem});
  // Read before the loop reuses the same query object.
  const int id = q.AsInteger(QStringLiteral("id"));
  // A negative discount raises the price: 100 with -5 is stored as 105, with 100 kept as the
  // original.
  for (const auto& [termek, mennyiseg, ar, kedvezmeny] : tetelek)
    q.ExecSQL(QStringLiteral("insert into szmegrendelestetel (fejid, raktarid, termekid, termeknev, mee, mennyiseg, "
                             "origegysegarnetto, egysegarnetto, kedvezmeny, afakod, arkategid) select ?, 1, id, "
                             "megnevezes, 'db', ?, ?, ?, ?, 1, 2 from termek where id = ?"),
              {id, mennyiseg, ar, ar * (1 - kedvezmeny / 100), kedvezmeny, termek});
  return id;
}

int SzallMegrendelesTeszt::UjRendeles(const QList<std::tuple<int, double, double>>& tetelek) {
  TSzallMegrendeles m;
  Betoltes(m);
  EXPECT_TRUE(SzallMegrendelesSzallitoBeallitasa(szallito));
  for (const auto& [termek, mennyiseg, ar] : tetelek)
    MunkaTetel(termek, mennyiseg, ar);
  TSzallMegrendelesFokusz f;
  SzallMegrendelesMentes(m, f);
  return m.MentettID;
}
