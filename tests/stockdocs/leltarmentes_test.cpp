// Stock corrections on the real server: the line window's book stock and
// difference, its refusals, the save of the difference rows, a modified
// correction's own rows, the refusals of the save, two workstations saving
// at once, and the delete.
#include <QComboBox>
#include <QLineEdit>

#include "common/keszlet.h"
#include "masterdata/szammezo.h"
#include "platform/db/lekerdezes.h"
#include "stockdocs/leltarkiallittetel.h"
#include "tests/stockdocs/leltarteszt.h"

namespace {

// The product of the code taken into the shown line window.
void termekKoddal(TLeltarKiallitTetelForm& f, const QString& kod) {
  f.DBTermekkod->setText(kod);
  f.TermekAdatokBeallitasa(0, QStringLiteral("TERMEKKOD"));
}

}  // namespace

class LeltarMentesTeszt : public LeltarTeszt {};

// Book 12 and counted 15 give +3; a further line of the product starts
// from book 15; a typed difference fills the counted stock; the saved "L"
// rows carry the differences as their stock change and bring the stock to
// the counted one.
TEST_F(LeltarMentesTeszt, CountedStockBecomesDifferenceRowsThatChain) {
  Keszlet(fo, alma, 12);
  TLeltar l;
  Betoltes(l);
  EXPECT_EQ(l.Felirat, QStringLiteral("Új leltárkorrekció rögzítése"));
  EXPECT_EQ(LeltarFejErtek(QStringLiteral("RAKTARID")).toInt(), fo) << "the default warehouse";
  EXPECT_EQ(LeltarFejErtek(QStringLiteral("ID")).toInt(), 1);
  EXPECT_EQ(LeltarFejErtek(QStringLiteral("TIZEDESBEALLITASOK")).toString(), QStringLiteral("2000"));
  TLeltarKiallitTetelForm f;
  f.show();
  termekKoddal(f, QStringLiteral("ALMA"));
  EXPECT_DOUBLE_EQ(f.EditGepiKeszlet->Ertek(), 12);
  f.EditValosKeszlet->setErtek(15);
  f.ValosKeszletKilepes();
  EXPECT_DOUBLE_EQ(f.EditKulonbozet->Ertek(), 3);
  ASSERT_TRUE(f.ActRendbenExecute()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  f.UjTetel = true;
  f.show();
  termekKoddal(f, QStringLiteral("ALMA"));
  EXPECT_DOUBLE_EQ(f.EditGepiKeszlet->Ertek(), 15) << "the first line counts";
  f.EditKulonbozet->setErtek(-2);
  f.KulonbozetKilepes();
  EXPECT_DOUBLE_EQ(f.EditValosKeszlet->Ertek(), 13);
  ASSERT_TRUE(f.ActRendbenExecute());
  LeltarFejIras(QStringLiteral("CIM"), QStringLiteral("  Havi\r\nleltár "));
  ASSERT_TRUE(Mentes(l)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(l.MentettID, 1);
  EXPECT_EQ(Ertek(QStringLiteral("select cim from leltar where id = 1")).toString(), QStringLiteral("Havi leltár"));
  // The fixture's user is the administrator (user 1): no owner.
  EXPECT_TRUE(Ertek(QStringLiteral("select felhasznalonev from leltar where id = 1")).toString().isEmpty());
  Lekerdezes q(MainConnection);
  QStringList sorok;
  for (q.Open(QStringLiteral("select raktarid, mennyiseg, keszletvaltozas, netto, afakod, datum::date = current_date as ma "
                             "from biztetel where fejtipus = 'L' and fejid = 1 order by id"));
       !q.Eof(); q.Next())
    sorok << QStringLiteral("%1 %2 %3 %4 %5 %6")
                 .arg(q.AsInteger(QStringLiteral("raktarid")))
                 .arg(q.AsFloat(QStringLiteral("mennyiseg")))
                 .arg(q.AsFloat(QStringLiteral("keszletvaltozas")))
                 .arg(q.AsFloat(QStringLiteral("netto")))
                 .arg(q.AsInteger(QStringLiteral("afakod")))
                 .arg(q.AsString(QStringLiteral("ma")));
  EXPECT_EQ(sorok, (QStringList{QStringLiteral("1 3 3 0 0 true"), QStringLiteral("1 -2 -2 0 0 true")}));
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), 13);
}

// The line window refuses a zero difference and a product without stock
// keeping, whether typed by code or picked.
TEST_F(LeltarMentesTeszt, LineWindowRefusesZeroDifferenceAndProductsWithoutStock) {
  Keszlet(fo, alma, 12);
  Sql(MainConnection, QStringLiteral("insert into termek (megnevezes, termekkod, mee, nettoar, nettoar2, nettoar3, "
                                     "nettoar4, bruttoar, bruttoar2, bruttoar3, bruttoar4, afakod, csoport1) values "
                                     "('Szerviz', 'SZERVIZ', 'óra', 100, 0, 0, 0, 127, 0, 0, 0, 1, 0)"));
  TLeltar l;
  Betoltes(l);
  TLeltarKiallitTetelForm f;
  f.show();
  termekKoddal(f, QStringLiteral("SZERVIZ"));
  EXPECT_TRUE(f.DBTermeknev->text().isEmpty());
  termekKoddal(f, QStringLiteral("ALMA"));
  f.EditValosKeszlet->setErtek(12);
  f.ValosKeszletKilepes();
  EXPECT_FALSE(f.ActRendbenExecute());
  EXPECT_EQ(Ui().szovegek(),
            (QStringList{QStringLiteral("A kiválasztott terméknél nincs bekapcsolva a készletkezelés! Válasszon másik "
                                        "terméket!"),
                         QStringLiteral("A készlet korrigálásához kérem, adja meg a gépi- és a valós készlet közötti "
                                        "különbséget!")}));
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from templeltartetel")), 0);
}

// A modified correction: its own saved rows leave the book stock, its
// other lines of the product stay in it; the save replaces its rows; a copy
// another user changed or deleted meanwhile is refused.
TEST_F(LeltarMentesTeszt, ModifiedCorrectionReplacesItsRowsUnlessChangedMeanwhile) {
  Keszlet(fo, alma, 12);
  const int id = UjLeltar(fo, {{alma, 3}, {alma, 1}});
  ASSERT_EQ(id, 1);
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), 16);
  TLeltar l;
  l.BizonylatID = id;
  Betoltes(l);
  EXPECT_EQ(l.Felirat, QStringLiteral("Leltárkorrekció módosítása"));
  const int elso = Darab(QStringLiteral("select min(id) from templeltartetel"));
  const QDate ma = QDate::currentDate();
  EXPECT_DOUBLE_EQ(LeltarGepiKeszlet(alma, fo, ma, id, elso, 2), 13) << "saved rows out, the other line in";
  EXPECT_DOUBLE_EQ(LeltarGepiKeszlet(alma, fo, ma, 0, 0, 2), 20) << "a new correction counts the saved rows";
  Sql(MainConnection, QStringLiteral("update templeltartetel set mennyiseg = 5 where id = ") + QString::number(elso));
  const int uj = LeltarTetel(korte, 2);
  EXPECT_GT(uj, elso) << "new lines follow the loaded ones";
  ASSERT_TRUE(Mentes(l)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from biztetel where fejtipus = 'L' and fejid = 1")), 3);
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), 18);
  EXPECT_EQ(Darab(QStringLiteral("select buildno from leltar where id = 1")), 1);

  const std::pair<const char*, const char*> esetek[] = {
      {"update leltar set buildno = buildno + 1",
       "Ezt a leltárkorrekciót egy másik felhasználó módosította, így a mentés nem lehetséges!"},
      {"delete from leltar", "Ezt a leltárkorrekciót egy másik felhasználó kitörölte, így a mentés nem lehetséges!"}};
  for (const auto& [valtozas, uzenet] : esetek) {
    Ui().torles();
    TLeltar m;
    m.BizonylatID = id;
    Betoltes(m);
    Sql(MainConnection, QString::fromLatin1(valtozas));
    EXPECT_FALSE(Mentes(m));
    EXPECT_EQ(m.MentettID, 0);
    EXPECT_TRUE(Ui().szovegek().contains(QString::fromUtf8(uzenet))) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  }
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from biztetel where fejtipus = 'L' and fejid = 1")), 3)
      << "a refused save writes nothing";
}

// The refusals before anything is written, each with its message; the
// stock that may not go negative is checked in the save.
TEST_F(LeltarMentesTeszt, RefusalsKeepEverythingAsItWas) {
  Keszlet(fo, alma, 12);
  Beallitas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("1"));
  const std::tuple<const char*, QList<std::pair<int, double>>, TLeltarMezo, const char*> esetek[] = {
      {"", {{alma, 1}}, TLeltarMezo::Cim, "Kérem, adjon egy megnevezést a leltárkorrekciónak (pl. havi leltár)!"},
      {"Havi", {}, TLeltarMezo::Tetelek, "Kérem, rögzítsen legalább egy tételt a leltárkorrekcióhoz!"},
      {"Havi", {{alma, -13}}, TLeltarMezo::Tetelek,
       "Alma raktárkészlete a(z) Főraktár nevű raktárban nem mehet mínuszba!"}};
  for (const auto& [cim, tetelek, mezo, uzenet] : esetek) {
    Ui().torles();
    TLeltar l;
    Betoltes(l);
    LeltarFejIras(QStringLiteral("CIM"), QString::fromUtf8(cim));
    for (const auto& [termek, kulonbozet] : tetelek)
      LeltarTetel(termek, kulonbozet);
    EXPECT_FALSE(Mentes(l)) << uzenet;
    EXPECT_EQ(fokusz.Mezo, mezo) << uzenet;
    EXPECT_TRUE(Ui().szovegek().contains(QString::fromUtf8(uzenet))) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  }
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from leltar")), 0);
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), 12);
}

// Two workstations saving new corrections at once: the second waits for
// the first's number, then takes the next.
TEST_F(LeltarMentesTeszt, TwoWorkstationsSavingAtOnceGetDifferentIds) {
  const auto munkaPeldany = [](const QString& kapcsolat) {
    Lekerdezes q(kapcsolat);
    for (const char* tabla : {"templeltarfej", "templeltartetel"})
      q.ExecSQL(QStringLiteral("drop table if exists pg_temp.") + QString::fromLatin1(tabla));
    q.ExecSQL(QStringLiteral("create temp table templeltarfej (like leltar including defaults)"));
    q.ExecSQL(QStringLiteral("create temp table templeltartetel (like biztetel including defaults including identity)"));
    q.ExecSQL(QStringLiteral("alter table templeltartetel alter column datum drop not null, alter column afakod set default 0"));
    q.ExecSQL(QStringLiteral("insert into templeltarfej (id, kelt, cim, raktarid, tizedesbeallitasok) values "
                             "(1, ?, 'Havi', ?, '2000')"),
              {QDate::currentDate().startOfDay(), fo});
  };
  munkaPeldany(MainConnection);
  LeltarTetel(alma, 2);
  TMentesProba elso, masodik;
  EXPECT_TRUE(MasikTartjaAmigVar(
      [&](const QString& k) {
        munkaPeldany(k);
        LeltarTetel(korte, 1, k);
        TLeltar l;
        TLeltarFokusz f;
        elso = KiallitasMentesProba(*LeltarMentesFajta(l, f), k);
      },
      [&] {
        TLeltar l;
        TLeltarFokusz f;
        masodik = KiallitasMentesProba(*LeltarMentesFajta(l, f), MainConnection);
      }));
  EXPECT_EQ(elso.ID, 1);
  EXPECT_EQ(masodik.ID, 2);
  EXPECT_EQ(Darab(QStringLiteral("select termekid from biztetel where fejtipus = 'L' and fejid = 2")), alma);
}

// A delete takes the header and its rows, and the stock returns.
TEST_F(LeltarMentesTeszt, DeleteRemovesTheCorrectionAndItsStock) {
  Keszlet(fo, alma, 12);
  const int id = UjLeltar(fo, {{alma, -4}});
  ASSERT_GT(id, 0);
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), 8);
  bool megkiserelve = false;
  EXPECT_TRUE(LeltarTorles(id, &megkiserelve));
  EXPECT_TRUE(megkiserelve);
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from leltar")), 0);
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from biztetel where fejtipus = 'L'")), 0);
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), 12);
}
