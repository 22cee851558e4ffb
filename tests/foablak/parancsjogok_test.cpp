// Every command that shows, sends, exports or changes documents, money,
// users, companies or tax reports refuses where it runs when its right is
// denied. Each command is run as its action, as a button, a menu item, a
// keyboard shortcut or a script runs it; a refusal shows the rights message
// and opens nothing, asks nothing and changes nothing.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSet>
#include <tuple>

#include "app/foparancsok.h"
#include "app/jogkodok.h"
#include "app/mainform.h"
#include "common/beallitasok.h"
#include "common/nyilvantartaskeret.h"
#include "invoices/felretettszamlanyilv.h"
#include "invoices/szamlanyilv.h"
#include "platform/registry/registry.h"
#include "tests/common/cegteszt.h"

namespace {

// The rights message, those of the own-document rights and the
// administrator's.
const QStringList kElutasitasok{QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!"),
                                QStringLiteral("Nincs jogosultsága más felhasználó bizonylatának megtekintéséhez!"),
                                QStringLiteral("Nincs jogosultsága más felhasználó bizonylatának szerkesztéséhez!"),
                                QStringLiteral("Nincs jogosultsága más felhasználó bizonylatának törléséhez!"),
                                QStringLiteral(
                                    "Ez a művelet csak Rendszergazda jogosultsággal érhető el!\r\n"
                                    "A funkció eléréséhez jelentkezzen be a programba Rendszergazda fiókkal!")};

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
    Lekerdezes(RendszerConnection)
        .ExecSQL(QStringLiteral("insert into jogosultsagok (cegid, felhasznaloid, letiltottfunkcio) "
                                "select c, 2, k from unnest(array[?, 0]) c, unnest(string_to_array(?, ',')) k"),
                 {Foablak().CegID, kodok.join(QLatin1Char(','))});
  }
  // The documents, money, master data and accounts a refusal leaves as they
  // were.
  QString allapot() {
    QStringList tablak;
    for (const char* t : {"szamla", "bejovoszamla", "penzmozgasok", "biztetel", "szallitolevel", "dijbekero",
                          "arajanlat", "munkalap", "teljigazolas", "megrendeles", "szmegrendeles", "bevetbizonylat",
                          "atadas", "leltar", "gyartasbizonylat", "ugyfel", "termek"})
      tablak << QStringLiteral("(select md5(coalesce(string_agg(x::text, ',' order by x.id), '')) from %1 x)")
                    .arg(QString::fromLatin1(t));
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select concat_ws('|', ") + tablak.join(QStringLiteral(", ")) + QStringLiteral(") as a"));
    const QString ceg = q.AsString(QStringLiteral("a"));
    Lekerdezes r(RendszerConnection);
    r.Open(QStringLiteral("select concat_ws('|', (select string_agg(id || password || buildno, ',' order by id) "
                          "from felhasznalok), (select count(*) || ':' || coalesce(sum(buildno), 0) from cegek)) as a"));
    return ceg + QLatin1Char('|') + r.AsString(QStringLiteral("a"));
  }
  // The command run with its rights denied refuses: the rights message
  // alone, nothing asked, opened or changed.
  void elutasitja(const TJogosEset& e, const QStringList& minden, const QString& elotte) {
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
  // One document of another user in every register, this month, with its
  // line where its list reads lines.
  void bizonylatok() {
    const QDate ma = QDate::currentDate();
    const QDate kelt(ma.year(), ma.month(), 1);
    const int raktar = SqlSzam(MainConnection, QStringLiteral("select min(id) from raktar"));
    Sor(QStringLiteral("ugyfel"), {{"id", 1}, {"szlanev", "Vevő"}});
    Sor(QStringLiteral("termek"), {{"id", 1}, {"megnevezes", "Csavar"}, {"mee", "db"}, {"afakod", 1},
                                   {"keszletkezeles", "T"}, {"minkeszlet", 100}, {"szavatossag", "T"}});
    const QVariantMap fej{{"id", 1}, {"ugyfelid", 1}, {"kelt", kelt}, {"felhasznalonev", "MAS"}, {"devizanem", "HUF"}};
    for (const char* t : {"szallitolevel", "dijbekero", "arajanlat", "munkalap", "megrendeles", "szmegrendeles"})
      Sor(QString::fromLatin1(t), fej);
    QVariantMap tig = fej;
    tig.insert(QStringLiteral("szamlakeszult"), QStringLiteral("SZ-9"));
    Sor(QStringLiteral("teljigazolas"), tig);
    Sor(QStringLiteral("bevetbizonylat"), {{"id", 1}, {"ugyfelid", 1}, {"kelt", kelt}, {"felhasznalonev", "MAS"}});
    Sor(QStringLiteral("bejovoszamla"), {{"ugyfelid", 1}, {"kelt", kelt}, {"szamlaszam", "BE-1"}, {"devizanem", "HUF"},
                                         {"arfolyam", 1}, {"brutto", 100}, {"fizetendo", 100}});
    Sor(QStringLiteral("atadas"), {{"id", 1}, {"forrasraktar", raktar}, {"celraktar", raktar}, {"kelt", kelt},
                                   {"felhasznalonev", "MAS"}});
    Sor(QStringLiteral("leltar"), {{"id", 1}, {"raktarid", raktar}, {"kelt", kelt}, {"felhasznalonev", "MAS"}});
    Sor(QStringLiteral("gyartasbizonylat"), {{"id", 1}, {"termekid", 1}, {"kelt", kelt}, {"felhasznalonev", "MAS"}});
    Sor(QStringLiteral("biztetel"),
        {{"fejtipus", "G"}, {"fejid", 1}, {"termekid", 1}, {"raktarid", raktar}, {"mennyiseg", 1}});
    Sql(MainConnection,
        QStringLiteral("insert into penzmozgasok (pvagyb, sorszam, devizanem, bevetel, kiadas, datum, bizonylatszam, "
                       "jogcim, ugyfelid, ugyfelnev, melleklet, szamlaid, buildno, osszeg1) select 'P', 1, megnevezes, "
                       "100, 0, date_trunc('month', now()), '', '', 1, '', 0, 0, 0, 0 from devizanem "
                       "order by alapertelmezett = 'T' desc, megnevezes limit 1"));
    Sor(QStringLiteral("szamla"), {{"id", 2}, {"szamlaszam", "NY-1"}, {"ugyfelnev", "Vevő"}, {"kelt", kelt},
                                   {"devizanem", "HUF"}, {"arfolyam", 1}, {"tipusinfo", "N"}, {"felhasznalonev", "MAS"},
                                   {"tizedesbeallitasok", "2202"}});
    // Their lines, for the item lists and the reports.
    const QVariantMap tetel{{"fejid", 1},          {"termekid", 1},        {"termeknev", "Csavar"},
                            {"mee", "db"},         {"mennyiseg", 1},       {"egysegarnetto", 100},
                            {"netto", 100}};
    for (const char* t : {"arajanlattetel", "dijbekerotetel", "teljigazolastetel", "megrendelestetel",
                          "szmegrendelestetel", "bejovoszamlatetel"})
      Sor(QString::fromLatin1(t), tetel);
    // The stock documents' lines move stock, the receipt's with a best-before date.
    for (const auto& [fejtipus, fejid] : {std::pair{"S", 1}, std::pair{"S", 2}, std::pair{"Z", 1}, std::pair{"+", 1},
                                         std::pair{"W", 1}, std::pair{"L", 1}, std::pair{"U", 1}}) {
      QVariantMap t = tetel;
      t.insert(QStringLiteral("fejtipus"), QString::fromLatin1(fejtipus));
      t.insert(QStringLiteral("fejid"), fejid);
      t.insert(QStringLiteral("raktarid"), raktar);
      t.insert(QStringLiteral("datum"), kelt);
      t.insert(QStringLiteral("keszletvaltozas"), 1);
      t.insert(QStringLiteral("szavatossagido"), kelt.addDays(10));
      Sor(QStringLiteral("biztetel"), t);
    }
    // The invoice line's product fee, listed by its lines.
    RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Termekdij nezet teteles"), QStringLiteral("1"));
    Sql(MainConnection,
        QStringLiteral("insert into termekdij_szamla (tablatipus, tetelsorid, termekdijid, tipus, ktkod, megnevezes, "
                       "dijtetel, mennyiseg, mee) select 'K', id, 0, 'T', '1', 'Doboz', 10, 1, 'kg' from biztetel "
                       "where fejtipus = 'S' and fejid = 1"));
  }
  // Each command of the register but the right-free ones, as it stands on
  // its first row.
  void nyilvParancsok(std::vector<TJogosEset>& esetek, const QString& nev, QWidget* ablak,
                      const QSet<QString>& jogNelkul) {
    QSet<QString> nevek;
    for (QAction* a : ablak->findChildren<QAction*>()) {
      nevek << a->objectName();
      // A menu's own items are named by the menu and their text; its title
      // and the commands for later ("Hamarosan") are disabled. The sort menu
      // only orders the list.
      auto* menu = qobject_cast<QMenu*>(a->parent());
      if (menu && menu->objectName() == QStringLiteral("RendezPopup"))
        continue;
      const QString parancs = !a->objectName().isEmpty() ? a->objectName()
                              : menu && a->isEnabled() && !a->isSeparator() && !a->menu()
                                  ? menu->objectName() + QLatin1Char('/') + a->text()
                                  : QString();
      if (parancs.isEmpty() || jogNelkul.contains(parancs) || a->toolTip() == QStringLiteral("Hamarosan"))
        continue;
      esetek.push_back({nev + QLatin1Char(':') + parancs, {}, [a] {
                          a->setEnabled(true);
                          a->trigger();
                        }});
    }
    for (const QString& n : jogNelkul)
      EXPECT_TRUE(nevek.contains(n)) << nev.toStdString() << ": " << n.toStdString();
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
  Sor(QStringLiteral("szamla"), {{"id", 1}, {"szamlaszam", "SZ-1"},       {"ugyfelnev", "Vevő"},     {"fizmodkod", 1},
                                 {"kelt", QDate(2026, 3, 2)},  {"esedekesseg", QDate(2026, 3, 10)},
                                 {"netto", 1000},              {"afa", 270},              {"brutto", 1270},
                                 {"fizetendo", 1270},          {"devizanem", "HUF"},      {"arfolyam", 1},
                                 {"tipusinfo", "G"},           {"tizedesbeallitasok", "2202"},
                                 {"felhasznalonev", "MAS"},   {"navstatus", 1}});
  // A register's commands that need no right: the frame's filter, refresh
  // and "Egyéb" menu, and those the register names.
  const auto es = [](const QStringList& tobbi) {
    const QStringList l = QStringList{QStringLiteral("SzuresAct"), QStringLiteral("SzuresKiAct"),
                                      QStringLiteral("FrissitAct"), QStringLiteral("EgyebAct")} +
                          tobbi;
    return QSet<QString>(l.begin(), l.end());
  };
  TSzamlanyilvForm szamlak;
  szamlak.show();
  nyilvParancsok(esetek, QStringLiteral("SzamlanyilvForm"), &szamlak, es({}));
  QCoreApplication::processEvents();
  ASSERT_EQ(szamlak.SorDarab(), 1);
  // The parked drafts, which the invoice register opens.
  Sor(QStringLiteral("szamla"), {{"id", 3}, {"ugyfelnev", "Vevő"}, {"kelt", QDate::currentDate()}, {"devizanem", "HUF"},
                                 {"arfolyam", 1}, {"tipusinfo", "F"}, {"felhasznalonev", "MAS"},
                                 {"tizedesbeallitasok", "2202"}});
  TFelretettSzamlanyilvForm felretettek;
  felretettek.show();
  QCoreApplication::processEvents();
  ASSERT_EQ(felretettek.SorDarab(), 1);
  nyilvParancsok(esetek, QStringLiteral("FelretettSzamlanyilvForm"), &felretettek, es({}));

  // Every other register, item list and top list, opened by its main-window
  // command with every right given, on the whole list. Their commands that
  // need no right open a menu (whose items are commands of their own) or
  // show stock, serial numbers, a picture or what the list already shows.
  bizonylatok();
  const QString nyomtatasMenu = QStringLiteral("NyomtatasAct");
  const std::vector<std::tuple<QString, QString, QSet<QString>>> nyilvantartasok{
      {QStringLiteral("Szlltlevelek1"), QStringLiteral("TSzallitolevelnyilvForm"), es({nyomtatasMenu})},
      {QStringLiteral("Djbekrk1"), QStringLiteral("TDijbekeronyilvForm"), es({nyomtatasMenu})},
      {QStringLiteral("rajnlatok1"), QStringLiteral("TAjanlatnyilvForm"), es({nyomtatasMenu})},
      {QStringLiteral("MunkalapMenu2"), QStringLiteral("TMunkalapnyilvForm"), es({nyomtatasMenu})},
      {QStringLiteral("Teljestsiigazolsok1"), QStringLiteral("TTignyilvForm"), es({nyomtatasMenu})},
      {QStringLiteral("GyartasMenu2"), QStringLiteral("TGyartasnyilvForm"),
       es({nyomtatasMenu, QStringLiteral("KeszletInfoAct")})},
      {QStringLiteral("TobbRaktarMenu2"), QStringLiteral("TAtadasnyilvForm"), es({nyomtatasMenu})},
      {QStringLiteral("Leltrkorrekcikttekintse1"), QStringLiteral("TLeltarnyilvForm"), es({nyomtatasMenu})},
      {QStringLiteral("VmegrendelesM1"), QStringLiteral("TMegrendelesnyilvForm"),
       es({nyomtatasMenu, QStringLiteral("CalcTeljAct")})},
      {QStringLiteral("HazipenztarBtn"), QStringLiteral("THazipenztarnyilvForm"), es({nyomtatasMenu})},
      {QStringLiteral("Nyugtseladsok1"), QStringLiteral("TNyugtanyilvForm"), es({nyomtatasMenu})},
      {QStringLiteral("TermekekBtn"), QStringLiteral("TTermeknyilvForm"),
       es({QStringLiteral("ExcelAct"), QStringLiteral("KeszletInfoAct"), QStringLiteral("GyariszamokAct"),
           QStringLiteral("LotazonositokAct"), QStringLiteral("KepMegnyitAct")})},
      {QStringLiteral("PartnerekBtn"), QStringLiteral("TPartnernyilvForm"), es({QStringLiteral("ExcelAct")})},
      {QStringLiteral("Bevtelezsek1"), QStringLiteral("TBevetelezesnyilvForm"), es({nyomtatasMenu})},
      {QStringLiteral("Bejvszmlk1"), QStringLiteral("TBejovoSzamlanyilvForm"), es({})},
      {QStringLiteral("Szlltimegrendelsek1"), QStringLiteral("TSzallMegrendelesnyilvForm"), es({nyomtatasMenu})},
      {QStringLiteral("Szmlkttelei1"), QStringLiteral("TSzamlateteleslistaForm"), es({})},
      {QStringLiteral("Bejvszmlkttelei1"), QStringLiteral("TBejovoSzamlateteleslistaForm"), es({})},
      {QStringLiteral("rajnlatokttelei1"), QStringLiteral("TAjanlatteteleslistaForm"), es({})},
      {QStringLiteral("Djbekrkttelei1"), QStringLiteral("TDijbekeroteteleslistaForm"), es({})},
      {QStringLiteral("Vevimegrendelsekttelei1"), QStringLiteral("TMegrendelesteteleslistaForm"), es({})},
      {QStringLiteral("Szlltimegrendelsekttelei1"), QStringLiteral("TSzallMegrendelesteteleslistaForm"), es({})},
      {QStringLiteral("Szmlkalapjn2"), QStringLiteral("TPartnertoplistaForm"), es({})},
      {QStringLiteral("Szmlkalapjn1"), QStringLiteral("TTermektoplistaForm"), es({})},
      {QStringLiteral("Utnrendelendtermkeklistja1"), QStringLiteral("TUtanrendeleslistaForm"),
       es({QStringLiteral("UjAction"), QStringLiteral("KeszletInfoAct")})},
      {QStringLiteral("Kszletmozgsoklistja1"), QStringLiteral("TMozgaslistaForm"), es({})},
      {QStringLiteral("RaktarankentiKeszlet"), QStringLiteral("TRaktarankentilistaForm"),
       es({QStringLiteral("KeszletInfoAct")})},
      {QStringLiteral("Mindentermk1"), QStringLiteral("TKeszleterteklistaForm"), es({})},
      {QStringLiteral("SzavatossagMenu"), QStringLiteral("TSzavatossaglistaForm"), es({})},
      {QStringLiteral("TermekdijMenu1"), QStringLiteral("TTermekdijKimutForm"), es({})}};

  const QStringList minden = mindenJogkod();
  const QString elotte = allapot();
  for (const TJogosEset& e : esetek)
    elutasitja(e, minden, elotte);
  for (const auto& [parancs, osztaly, jogNelkul] : nyilvantartasok) {
    SCOPED_TRACE(osztaly.toStdString());
    tiltas({});
    Ui().torles();
    bool megnyitva = false;
    Ui().ablakok[osztaly] = [&, osztaly = osztaly, jogNelkul = jogNelkul](QDialog* d) {
      megnyitva = true;
      auto* nyilv = qobject_cast<TNyilvantartasKeret*>(d);
      nyilv->SzuresKiAct->trigger();
      EXPECT_GE(nyilv->SorDarab(), 1);
      std::vector<TJogosEset> parancsok;
      nyilvParancsok(parancsok, osztaly, d, jogNelkul);
      const QString nyitaskor = allapot();
      for (const TJogosEset& e : parancsok)
        elutasitja(e, minden, nyitaskor);
      return int(QDialog::Rejected);
    };
    FoParancsFuttatas(parancs);
    EXPECT_TRUE(megnyitva);
  }
}
