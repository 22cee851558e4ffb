/*
 * Sets up the payment methods and lets a test build and store an incoming invoice without a
 * window. UjSzamla starts the working copy and writes its header, Tetel inserts lines straight
 * into the temporary line table, and Mentes stores the whole, so they are called in this order.
 * TearDown deletes the working tables before the base class cleans up.
 */
#include "tests/purchasing/bejovoszamlateszt.h"

#include "platform/db/lekerdezes.h"

void BejovoszamlaTeszt::SetUp() {
  BevetelezesTeszt::SetUp();
  Urites({QStringLiteral("fizmod"), QStringLiteral("penzmozgasok"), QStringLiteral("csatolmanyok"),
          QStringLiteral("termekdij_szamla"), QStringLiteral("termekdij_torzs")});
  Sor(QStringLiteral("fizmod"), {{"id", atutalas}, {"megnevezes", "Átutalás"}, {"esedekesseg", 8}, {"alapertelmezett", "T"}});
  Sor(QStringLiteral("fizmod"), {{"id", keszpenz}, {"megnevezes", "Készpénz"}, {"kp", "T"}, {"autokiegy", "T"}});
  Sor(QStringLiteral("fizmod"), {{"id", kartya}, {"megnevezes", "Bankkártya"}, {"autokiegy", "T"}});
  // The rows above carry their own ids, which does not move the sequence; after this the next
  // generated id is 4.
  Sql(MainConnection, QStringLiteral("select setval(pg_get_serial_sequence('fizmod', 'id'), 3)"));
  Sql(MainConnection, QStringLiteral("update devizanem set alapertelmezett = 'T' where megnevezes = 'HUF'"));
  Foablak().FoDevizaVegTizedes = 0;
}

void BejovoszamlaTeszt::TearDown() {
  BejovoszamlaMunkaTablakTorlese();
  BevetelezesTeszt::TearDown();
}

TBejovoszamla BejovoszamlaTeszt::UjSzamla(const QString& szamlaszam, int ugyfel, int fizmod, const QString& devizanem) {
  TBejovoszamla b;
  EXPECT_TRUE(BejovoszamlaBetoltese(b));
  EXPECT_TRUE(BejovoszamlaUgyfelBeallitas(ugyfel, false));
  BejovoszamlaFejIras(QStringLiteral("SZAMLASZAM"), szamlaszam);
  BejovoszamlaFejIras(QStringLiteral("FIZMODKOD"), fizmod);
  BejovoszamlaFejIras(QStringLiteral("DEVIZANEM"), devizanem);
  return b;
}

int BejovoszamlaTeszt::Tetel(int termek, double mennyiseg, double netto, const QString& kapcsolat) {
  const double afa = netto * 0.27;
  Lekerdezes q(kapcsolat);
  // When the product is not found, the name falls back to 'Tétel'. The unit prices divide by the
  // quantity, which must not be 0.
  q.Open(QStringLiteral("insert into tempbejovoszamlatetel (fejid, termekid, termeknev, mee, mennyiseg, egysegarnetto, "
                        "egysegarbrutto, netto, afa, brutto, afakod) values (0, ?, coalesce((select megnevezes from "
                        "termek where id = ?), 'Tétel'), 'db', ?, ?, ?, ?, ?, ?, 1) returning id"),
         {termek, termek, mennyiseg, netto / mennyiseg, (netto + afa) / mennyiseg, netto, afa, netto + afa});
  return q.AsInteger(QStringLiteral("id"));
}

int BejovoszamlaTeszt::Mentes(TBejovoszamla& b, double arfolyam) {
  // The callers judge the save by the stored id; the field to focus is not passed on to them.
  TBejovoszamlaMezo fokusz = TBejovoszamlaMezo::Nincs;
  BejovoszamlaMentes(b, arfolyam, fokusz);
  return b.MentettID;
}
