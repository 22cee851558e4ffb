/*
 * Builds the data the production tests start from and wraps the loading, filling and saving of a
 * production document, plus reading its rows back. A TGyartas goes through Betoltes before a
 * product is set on it, then to Mentes. The set-up extends the transfer company, and the tear-down
 * drops the production work tables before handing over to it.
 */
#include "tests/stockdocs/gyartasteszt.h"

#include "platform/db/lekerdezes.h"

void GyartasTeszt::SetUp() {
  AtadasTeszt::SetUp();
  Urites({QStringLiteral("gyartasbizonylat"), QStringLiteral("osszetevok")});
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("insert into termek (megnevezes, termekkod, mee, nettoar, nettoar2, nettoar3, nettoar4, "
                        "bruttoar, bruttoar2, bruttoar3, bruttoar4, afakod, csoport1, keszletkezeles, osszetevokbol) "
                        "values ('Gyümölcskosár', 'KOSAR', 'db', 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 'T', 'T') returning id"));
  kosar = q.AsInteger(QStringLiteral("id"));
  q.Close();
  Sql(MainConnection, QStringLiteral("update termek set nettoar = 0, bruttoar = 0 where id = ") + QString::number(korte));
  // Seven baskets thus take 21 alma from the document's warehouse, which raktarid 0 stands for,
  // and 1.75 körte from bolt.
  Sor(QStringLiteral("osszetevok"), {{"fotermekid", kosar}, {"altermekid", alma}, {"mennyiseg", 3}, {"raktarid", 0}});
  Sor(QStringLiteral("osszetevok"), {{"fotermekid", kosar}, {"altermekid", korte}, {"mennyiseg", 0.25}, {"raktarid", bolt}});
  Beallitas(QStringLiteral("Ár felajánlása gyártásnál"), QStringLiteral("CIKKAR"));
}

void GyartasTeszt::TearDown() {
  GyartasMunkaTablakTorlese();
  AtadasTeszt::TearDown();
}

// ASSERT_TRUE needs a void function and leaves only this helper, so the caller runs on after a
// failed load.
void GyartasTeszt::Betoltes(TGyartas& g) { ASSERT_TRUE(GyartasBetoltese(g)); }

TGyartas GyartasTeszt::Uj(const QString& fejTipus, int termek, double mennyiseg) {
  TGyartas g;
  g.FejTipus = fejTipus;
  Betoltes(g);
  EXPECT_TRUE(GyartasTermekBeallitasa(g, termek, mennyiseg));
  return g;
}

bool GyartasTeszt::Mentes(TGyartas& g, QMessageBox::StandardButton nyomtatas, TGyartasFokusz* fokusz) {
  // The answer is queued first because the print question comes up inside the save.
  Ui().valaszok.push_back(nyomtatas);
  TGyartasFokusz f;
  const bool ok = GyartasMentes(g, f);
  if (fokusz)
    *fokusz = f;
  return ok;
}

QStringList GyartasTeszt::Sorok(const QString& tabla, const QString& feltetel) {
  QStringList sorok;
  Lekerdezes q(MainConnection);
  // Table and condition are pasted into the SQL as they are; an empty condition reads the whole
  // table.
  for (q.Open(QStringLiteral("select termekid, raktarid, mennyiseg, keszletvaltozas from ") + tabla +
              (feltetel.isEmpty() ? QString() : QStringLiteral(" where ") + feltetel) + QStringLiteral(" order by id"));
       !q.Eof(); q.Next())
    sorok << QStringLiteral("%1:%2:%3:%4")
                 .arg(q.AsInteger(QStringLiteral("termekid")))
                 .arg(q.AsInteger(QStringLiteral("raktarid")))
                 .arg(q.AsFloat(QStringLiteral("mennyiseg")))
                 .arg(q.AsFloat(QStringLiteral("keszletvaltozas")));
  return sorok;
}
