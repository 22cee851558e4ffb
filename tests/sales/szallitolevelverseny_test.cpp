// Two workstations on the real server, the second save started while the
// first holds its transaction: numbers from one pad and the last stock.
#include "common/keszlet.h"
#include "platform/db/lekerdezes.h"
#include "tests/sales/szallitolevelteszt.h"

class SzallitolevelVerseny : public SzallitolevelTeszt {
 protected:
  // A workstation's working copy of a new stock-moving note on its
  // connection, with one line of the product, prepared as the save button
  // leaves it.
  static void munkaPeldany(const QString& kapcsolat, int termek, double mennyiseg) {
    Lekerdezes q(kapcsolat);
    for (const char* tabla : {"tempszallitolevel", "tempszallitobiztetel", "tempszallitolevelcimbontas"})
      q.ExecSQL(QStringLiteral("drop table if exists pg_temp.") + QString::fromLatin1(tabla));
    q.ExecSQL(QStringLiteral("create temp table tempszallitolevel (like szallitolevel including defaults including identity)"));
    q.ExecSQL(QStringLiteral("create temp table tempszallitobiztetel (like biztetel including defaults including identity)"));
    q.ExecSQL(QStringLiteral("alter table tempszallitobiztetel alter column datum drop not null"));
    q.ExecSQL(QStringLiteral("create temp table tempszallitolevelcimbontas (like cimbontas including defaults)"));
    q.ExecSQL(QStringLiteral("insert into tempszallitolevel (id, bizonylatszam, ev, sorszam, kiallitonev, kiallitoadatok, "
                             "ugyfelid, ugyfelnev, ugyfeladatok, kelt, tizedesbeallitasok, nyelvelso, nyelvmasod, "
                             "devizanem, arfolyam, keszletkezeles) values (0, '', 0, 0, 'Teszt Kft', '', 0, ' ', ' ', ?, "
                             "'2000', 1, 1, 'HUF', 1, 'T')"),
              {QDate::currentDate().startOfDay()});
    q.ExecSQL(QStringLiteral("insert into tempszallitolevelcimbontas (fejid, fejtipus) values (0, 'Z')"));
    MunkaTetel(termek, mennyiseg, 100, fo, kapcsolat);
    q.ExecSQL(QStringLiteral("update tempszallitobiztetel set keszletvaltozas = -mennyiseg"));
  }
  static TMentesProba mentes(const QString& kapcsolat) {
    TSzallitolevel b;
    TSzallitolevelFokusz fokusz;
    return KiallitasMentesProba(*SzallitolevelMentesFajta(b, fokusz), kapcsolat);
  }
};

// The second workstation waits for the first's number series and then takes
// the next number.
TEST_F(SzallitolevelVerseny, TwoWorkstationsGetTheNextNumbersOfOnePad) {
  munkaPeldany(MainConnection, alma, 2);
  TMentesProba elso, masodik;
  EXPECT_TRUE(MasikTartjaAmigVar(
      [&](const QString& k) {
        munkaPeldany(k, korte, 3);
        elso = mentes(k);
      },
      [&] { masodik = mentes(MainConnection); }));
  ASSERT_GT(elso.ID, 0) << elso.Uzenet.toStdString();
  ASSERT_GT(masodik.ID, 0) << masodik.Uzenet.toStdString();
  EXPECT_EQ(Szoveg(QStringLiteral("select bizonylatszam from szallitolevel where id = ?"), {elso.ID}),
            QStringLiteral("SZ%1/00001").arg(ev));
  EXPECT_EQ(Szoveg(QStringLiteral("select bizonylatszam from szallitolevel where id = ?"), {masodik.ID}),
            QStringLiteral("SZ%1/00002").arg(ev));
}

// With "Készlet nem mehet mínuszba" two notes cannot both take the last
// stock: the second waits for the first's stock lock and is refused.
TEST_F(SzallitolevelVerseny, TwoNotesCannotBothTakeTheLastStock) {
  Beallitas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("1"));
  munkaPeldany(MainConnection, alma, 60);
  TMentesProba elso, masodik;
  EXPECT_TRUE(MasikTartjaAmigVar(
      [&](const QString& k) {
        munkaPeldany(k, alma, 60);
        elso = mentes(k);
      },
      [&] { masodik = mentes(MainConnection); }));
  EXPECT_GT(elso.ID, 0) << elso.Uzenet.toStdString();
  EXPECT_EQ(masodik.ID, 0);
  EXPECT_TRUE(masodik.Elutasitva);
  EXPECT_EQ(masodik.Uzenet, QStringLiteral("Alma raktárkészlete a(z) Főraktár nevű raktárban nem mehet mínuszba!"));
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), 40);
}
