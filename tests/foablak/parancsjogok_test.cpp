// Every command that shows, sends, exports or changes documents, money,
// users, companies or tax reports refuses where it runs when its right is
// denied. Each command is run as its action, as a button, a menu item, a
// keyboard shortcut or a script runs it; a refusal shows the rights message
// and opens nothing, asks nothing and changes nothing.
#include <QAction>
#include <QApplication>
#include <QSet>

#include "app/foparancsok.h"
#include "app/jogkodok.h"
#include "app/mainform.h"
#include "common/beallitasok.h"
#include "invoices/szamlanyilv.h"
#include "tests/common/cegteszt.h"

namespace {

// The rights message, and those of the own-document rights.
const QStringList kElutasitasok{QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!"),
                                QStringLiteral("Nincs jogosultsága más felhasználó bizonylatának megtekintéséhez!"),
                                QStringLiteral("Nincs jogosultsága más felhasználó bizonylatának szerkesztéséhez!"),
                                QStringLiteral("Nincs jogosultsága más felhasználó bizonylatának törléséhez!")};

// One command run with rights denied.
struct TJogosEset {
  QString parancs;
  QStringList tiltott;  // empty: every code of the rights editor
  std::function<void()> futtatas;
};

QStringList mindenJogkod() {
  QStringList l{JelszoModositasJog};
  for (const TJogKod& k : JogKodok())
    l << k.Kod;
  return l;
}

}  // namespace

class ParancsJogok : public CegTeszt {
 protected:
  void tiltas(const QStringList& kodok) {
    Sql(RendszerConnection, QStringLiteral("delete from jogosultsagok"));
    Lekerdezes q(RendszerConnection);
    for (const QString& kod : kodok)
      for (const int ceg : {Foablak().CegID, 0})
        q.ExecSQL(QStringLiteral("insert into jogosultsagok (cegid, felhasznaloid, letiltottfunkcio) values (?, 2, ?)"),
                  {ceg, kod});
  }
  // The documents, money and accounts a refusal leaves as they were.
  QString allapot() {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral(
        "select concat_ws('|', (select count(*) || ':' || coalesce(sum(buildno), 0) from szamla), "
        "(select count(*) || ':' || coalesce(sum(buildno), 0) from bejovoszamla), "
        "(select count(*) from penzmozgasok), (select count(*) from biztetel)) as a"));
    const QString ceg = q.AsString(QStringLiteral("a"));
    Lekerdezes r(RendszerConnection);
    r.Open(QStringLiteral("select concat_ws('|', (select string_agg(id || password || buildno, ',' order by id) "
                          "from felhasznalok), (select count(*) || ':' || coalesce(sum(buildno), 0) from cegek)) as a"));
    return ceg + QLatin1Char('|') + r.AsString(QStringLiteral("a"));
  }
  // Each command of the register but the right-free ones, as it stands on
  // its first row.
  void nyilvParancsok(std::vector<TJogosEset>& esetek, const QString& nev, QWidget* ablak,
                      const QSet<QString>& jogNelkul) {
    for (QAction* a : ablak->findChildren<QAction*>()) {
      if (a->objectName().isEmpty() || jogNelkul.contains(a->objectName()))
        continue;
      esetek.push_back({nev + QLatin1Char(':') + a->objectName(), {}, [a] {
                          a->setEnabled(true);
                          a->trigger();
                        }});
    }
  }
};

TEST_F(ParancsJogok, EveryCommandRefusesWithItsRightDenied) {
  TMainForm main;
  main.CegID = Foablak().CegID;
  main.FelhasznaloID = 2;
  main.FelhasznaloLoginNev = QStringLiteral("JOZSI");
  main.FoDevizanem = QStringLiteral("HUF");
  std::vector<TJogosEset> esetek;

  // The main window's commands through the dispatcher, each right of each
  // on its own; commands without a right of their own name the rights
  // their work checks.
  const std::map<QString, QStringList> munkaJogai{
      {QStringLiteral("LabelDB6InfoPanel"), {QStringLiteral("TERMEKNYILV_BELEP")}}};
  QStringList jogNelkul;
  for (const TFoParancs& c : FoParancsok()) {
    const auto fut = [nev = c.Nev] { FoParancsFuttatas(nev); };
    QStringList jogok = c.Jogok;
    if (const auto it = munkaJogai.find(c.Nev); it != munkaJogai.end())
      jogok = it->second;
    if (c.SzamlaKiallitas)
      esetek.push_back({c.Nev, {QStringLiteral("SZAMLA_UJ"), QStringLiteral("SZAMLA_FELRETESZ")}, fut});
    for (const QString& kod : jogok)
      esetek.push_back({c.Nev, {kod}, fut});
    if (jogok.isEmpty() && !c.SzamlaKiallitas)
      jogNelkul << c.Nev;
  }
  // Menus, exit, the panel's hiding, its petty-cash note; the stock sheet
  // runs the products button, the code lists and settings check each list
  // and page where it is changed.
  EXPECT_EQ(jogNelkul, (QStringList{QStringLiteral("ErtekesitesBtn"), QStringLiteral("BevetelezesBtn"),
                                    QStringLiteral("UjBizonylatBtn"), QStringLiteral("LeltarBtn"),
                                    QStringLiteral("KimutatBtn"), QStringLiteral("TorzsBtn"), QStringLiteral("BeallBtn"),
                                    QStringLiteral("KilepBtn"), QStringLiteral("Leltrvnyomtatsa1"),
                                    QStringLiteral("MenuInfoPultKI"), QStringLiteral("LabelDB5InfoPanel")}));

  // The invoice register on one invoice of another user, reported to the
  // tax authority, pad invoices in use.
  BeallitasIr(QStringLiteral("Kézi számlák rögzítése"), QStringLiteral("1"));
  Sor(QStringLiteral("szamla"), {{"szamlaszam", "SZ-1"},       {"ugyfelnev", "Vevő"},     {"fizmodkod", 1},
                                 {"kelt", QDate(2026, 3, 2)},  {"esedekesseg", QDate(2026, 3, 10)},
                                 {"netto", 1000},              {"afa", 270},              {"brutto", 1270},
                                 {"fizetendo", 1270},          {"devizanem", "HUF"},      {"arfolyam", 1},
                                 {"tipusinfo", "G"},           {"tizedesbeallitasok", "2202"},
                                 {"felhasznalonev", "MAS"},   {"navstatus", 1}});
  const QSet<QString> keretJogNelkul{QStringLiteral("SzuresAct"), QStringLiteral("SzuresKiAct"),
                                     QStringLiteral("FrissitAct"), QStringLiteral("EgyebAct")};
  TSzamlanyilvForm szamlak;
  szamlak.show();
  nyilvParancsok(esetek, QStringLiteral("SzamlanyilvForm"), &szamlak, keretJogNelkul);
  QCoreApplication::processEvents();
  ASSERT_EQ(szamlak.SorDarab(), 1);

  const QStringList minden = mindenJogkod();
  const QString elotte = allapot();
  for (const TJogosEset& e : esetek) {
    SCOPED_TRACE(e.parancs.toStdString() + " " + e.tiltott.join(QLatin1Char(',')).toStdString());
    tiltas(e.tiltott.isEmpty() ? minden : e.tiltott);
    const QWidgetList ablakok = QApplication::topLevelWidgets();
    Ui().torles();
    e.futtatas();
    EXPECT_TRUE(Ui().szovegek().size() == 1 && kElutasitasok.contains(Ui().szovegek().value(0)))
        << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(Ui().kerdesek.empty());
    EXPECT_TRUE(Ui().megnyitottAblakok.empty());
    for (QWidget* w : QApplication::topLevelWidgets())
      EXPECT_TRUE(ablakok.contains(w) || !w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(allapot(), elotte);
  }
}
