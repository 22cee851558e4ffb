/*
 * Keeps one table of commands that feeds the button panel, the menus and the information panel,
 * and runs a command by name once its conditions hold. The table gives place, caption, rights and
 * module, while the action is stored apart from it by FoParancsMuveletBeallitas. TFoMenuk turns
 * the menu entries into QActions that end in FoParancsFuttatas. The name links table, action map
 * and QAction, so it must be the same in all three. Actions may be registered after the menus are
 * built, but EngedelyezesFrissites must then run again.
 */
#include "app/foparancsok.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

using M = TModul;

// These texts are the Hely values of the table, and those of the menus are also their object names
// and keys in m_menuk. The main window repeats them as literals, for example in modulKapcsolas and
// menuMutatas, so a rename has to reach those places as well.
const QString kGomb = QStringLiteral("GombPanel");
const QString kErtekesites = QStringLiteral("ErtekesitesMenu");
const QString kUj = QStringLiteral("UjBizonylatMenu");
const QString kLeltar = QStringLiteral("LeltarMenu");
const QString kBevet = QStringLiteral("BevetelezesMenu");
const QString kKimut = QStringLiteral("KimutMenu");
const QString kInfo = QStringLiteral("InfoPanel");
const QString kPopup = QStringLiteral("PopupMenu1");

const QString kBeszar = QStringLiteral("BESZERZESIAR_MEGTEKINT");

// Right codes are read as Latin-1, unlike captions, which are UTF-8 because of their accents; keep
// the codes to plain letters.
QStringList jogok(std::initializer_list<const char*> kodok) {
  QStringList l;
  for (const char* k : kodok)
    l << QString::fromLatin1(k);
  return l;
}

// Lists used by several entries. The codes add up: someone with KESZLETERTEKLISTA_BELEP but
// without BESZERZESIAR_MEGTEKINT cannot run the stock value lists.
const QStringList kKeszletertekJogok = jogok({"KESZLETERTEKLISTA_BELEP", "BESZERZESIAR_MEGTEKINT"});
const QStringList kMozgasJogok = jogok({"MOZGASLISTA_BELEP", "BESZERZESIAR_MEGTEKINT"});
const QStringList kEladottJogok = jogok({"SZAMLATETELLISTA_BELEP", "BESZERZESIAR_MEGTEKINT"});

// Makes a plain entry. Without rights it is open to everyone, without a module it follows no
// switch, and without a submenu caption it sits directly in its menu. In captions, "&" marks the
// access key.
TFoParancs p(const QString& hely, const char* nev, const char* felirat, QStringList j = {}, M modul = M::Mindig,
             const char* almenu = nullptr) {
  TFoParancs c;
  c.Nev = QString::fromLatin1(nev);
  c.Hely = hely;
  c.Felirat = QString::fromUtf8(felirat);
  c.Jogok = std::move(j);
  c.Modul = modul;
  if (almenu)
    c.Almenu = QString::fromUtf8(almenu);
  return c;
}

// Works on a copy and returns it, so that it can wrap p inside the table. The mark makes
// FoParancsFuttatas turn away users who are limited to one warehouse, since a transfer between
// warehouses needs two.
TFoParancs ketRaktar(TFoParancs c) {
  c.KetRaktar = true;
  return c;
}

// With this mark the Jogok list is not consulted at all; jogosult asks the invoice check instead.
TFoParancs szamlaKiallitas(TFoParancs c) {
  c.SzamlaKiallitas = true;
  return c;
}

// Names the command in which this one ends. FoParancsMukodik then treats this one as working only
// while the other works too.
TFoParancs folytatas(TFoParancs c, const char* parancs) {
  c.Folytatas = QString::fromLatin1(parancs);
  return c;
}

// The order of entries is the order of items in each menu, and a submenu appears where its first
// entry stands. Names must be unique: FoParancsKereses stops at the first match, and a second
// QAction would replace the first in the map.
std::vector<TFoParancs> tabla() {
  // Submenu captions are held once because TFoMenuk groups by this text; two spellings would open
  // two submenus.
  const char* graf = "Grafikonos kimutatások";
  const char* tetelf = "Tételforgalom kimutatás";
  const char* partnerf = "Partnerforgalom kimutatás";
  const char* keszletert = "Készletérték kimutatás";
  const char* tetelsor = "Tételsoros listák";
  return {
      // Button panel, top to bottom.
      p(kGomb, "PartnerekBtn", "&Partnerek", jogok({"PARTNERNYILV_BELEP"})),
      p(kGomb, "TermekekBtn", "&Termékek", jogok({"TERMEKNYILV_BELEP"})),
      p(kGomb, "ErtekesitesBtn", "Érték&esítés"),
      p(kGomb, "BevetelezesBtn", "&Bevételezés"),
      p(kGomb, "UjBizonylatBtn", "Új bizo&nylat"),
      p(kGomb, "LeltarBtn", "&Leltár"),
      p(kGomb, "KimutatBtn", "&Kimutatások"),
      p(kGomb, "HazipenztarBtn", "&Házipénztár", jogok({"HAZIPENZTAR_BELEP"}), M::Hazipenztar),
      p(kGomb, "TorzsBtn", "Tör&zsadatok"),
      p(kGomb, "BeallBtn", "Beállítá&sok"),
      p(kGomb, "KilepBtn", "Kilépés"),

      p(kErtekesites, "Szmlk1", "Számlák", jogok({"SZAMLANYILV_BELEP"})),
      p(kErtekesites, "Nyugtseladsok1", "Nyugtás eladások", jogok({"NYUGTA_BELEP"}), M::Blokkos),
      p(kErtekesites, "rajnlatok1", "Árajánlatok", jogok({"ARAJANLATNYILV_BELEP"})),
      p(kErtekesites, "Djbekrk1", "Díjbekérők", jogok({"DIJBEKERONYILV_BELEP"})),
      p(kErtekesites, "Szlltlevelek1", "Szállítólevelek", jogok({"SZALLITOLEVEL_BELEP"})),
      p(kErtekesites, "Teljestsiigazolsok1", "Teljesítési igazolások", jogok({"TIG_BELEP"})),
      p(kErtekesites, "VmegrendelesM1", "Vevői megrendelések", jogok({"V_MEGRENDELES_BELEP"})),
      p(kErtekesites, "MunkalapMenu2", "Munkalapok", jogok({"MUNKALAP_BELEP"}), M::Munkalap),

      szamlaKiallitas(p(kUj, "jszmlakilltsa1", "Új számla kiállítása")),
      p(kUj, "KeziSzamlaMenu", "Új kézi (számlatömbös) számla rögzítése", jogok({"KEZISZAMLA_KEZELESE"}),
        M::KeziSzamla),
      p(kUj, "Ujnyugtaseladasmenu", "Új nyugtás eladás rögzítése", jogok({"NYUGTA_UJ"}), M::Blokkos),
      p(kUj, "jrajnlatksztse1", "Új árajánlat kiállítása", jogok({"ARAJANLAT_UJ"})),
      p(kUj, "jdbekrksztse1", "Új díjbekérő kiállítása", jogok({"DIJBEKERO_UJ"})),
      p(kUj, "jszlltlevlkilltsa1", "Új szállítólevél kiállítása", jogok({"SZALLITOLEVEL_UJ"})),
      p(kUj, "jteljestsiigazols1", "Új teljesítési igazolás rögzítése", jogok({"TIG_UJ"})),
      p(kUj, "jvevimegrendelsrgztse1", "Új vevői megrendelés rögzítése", jogok({"V_MEGRENDELES_UJ"})),
      p(kUj, "MunkalapMenu1", "Új munkalap kiállítása", jogok({"MUNKALAP_UJ"}), M::Munkalap),
      p(kUj, "jbevtelezsrgztse1", "Új bevételezés rögzítése", jogok({"BEVETBIZONYLAT_UJ", "BESZERZESIAR_MEGTEKINT"})),
      p(kUj, "jbejvszmlargztse1", "Új bejövő számla rögzítése", jogok({"BEJOVOSZAMLA_UJ", "BESZERZESIAR_MEGTEKINT"})),
      p(kUj, "jszlltimegrendelsrgztse1", "Új szállítói megrendelés rögzítése",
        jogok({"SZ_MEGRENDELES_UJ", "BESZERZESIAR_MEGTEKINT"})),
      ketRaktar(p(kUj, "TobbRaktarMenu1", "Új raktárközi átadás rögzítése", jogok({"ATADAS_UJ"}), M::TobbRaktar)),
      p(kUj, "GyartasMenu1", "Termék gyártása (összeszerelése)", jogok({"GYARTASBIZONYLAT_UJ"}), M::Gyartas),
      p(kUj, "SzetszerelesMenu1", "Termék szétszerelése", jogok({"GYARTASBIZONYLAT_UJ"}), M::Gyartas),

      folytatas(p(kLeltar, "Leltrvnyomtatsa1", "Leltárív nyomtatása"), "TermekekBtn"),
      p(kLeltar, "jleltrkorrekcirgztse1", "Új leltárkorrekció rögzítése", jogok({"LELTAR_UJ"})),
      p(kLeltar, "Leltrkorrekcikttekintse1", "Leltárkorrekciók áttekintése", jogok({"LELTAR_BELEP"})),

      p(kBevet, "Bevtelezsek1", "Bevételezések", jogok({"BEVETBIZONYLAT_BELEP", "BESZERZESIAR_MEGTEKINT"})),
      p(kBevet, "Bejvszmlk1", "Bejövő számlák", jogok({"BEJOVOSZAMLA_BELEP", "BESZERZESIAR_MEGTEKINT"})),
      p(kBevet, "Szlltimegrendelsek1", "Szállítói megrendelések", jogok({"SZ_MEGRENDELES_BELEP", "BESZERZESIAR_MEGTEKINT"})),
      ketRaktar(p(kBevet, "TobbRaktarMenu2", "Raktárközi átadások", jogok({"ATADAS_BELEP"}), M::TobbRaktar)),
      p(kBevet, "GyartasMenu2", "Gyártási bizonylatok", jogok({"GYARTASBIZONYLAT_BELEP"}), M::Gyartas),

      p(kKimut, "Eladsokalapjn1", "Eladások alapján", jogok({"SZAMLANYILV_BELEP", "GRAFIKON_BELEP"}), M::Mindig, graf),
      p(kKimut, "M1", "Vevői megrendelések alapján", jogok({"V_MEGRENDELES_BELEP", "GRAFIKON_BELEP"}), M::Mindig, graf),
      p(kKimut, "Bejvszmlkalapjn3", "Bejövő számlák alapján", jogok({"BEJOVOSZAMLA_BELEP", "GRAFIKON_BELEP"}), M::Mindig,
        graf),
      p(kKimut, "Szmlkalapjn1", "Eladások alapján", jogok({"SZAMLANYILV_BELEP", "TERMEKTOPLISTA_BELEP"}), M::Mindig,
        tetelf),
      p(kKimut, "Vevimegrendelsekalapjn1", "Vevői megrendelések alapján",
        jogok({"V_MEGRENDELES_BELEP", "TERMEKTOPLISTA_BELEP"}), M::Mindig, tetelf),
      p(kKimut, "Bejvszmlkalapjn1", "Bejövő számlák alapján", jogok({"BEJOVOSZAMLA_BELEP", "TERMEKTOPLISTA_BELEP"}),
        M::Mindig, tetelf),
      p(kKimut, "Szmlkalapjn2", "Eladások alapján", jogok({"SZAMLANYILV_BELEP", "PARTNERTOPLISTA_BELEP"}), M::Mindig,
        partnerf),
      p(kKimut, "Vevimegrendelsekalapjn2", "Vevői megrendelések alapján",
        jogok({"V_MEGRENDELES_BELEP", "PARTNERTOPLISTA_BELEP"}), M::Mindig, partnerf),
      p(kKimut, "Bejvszmlkalapjn2", "Bejövő számlák alapján", jogok({"BEJOVOSZAMLA_BELEP", "PARTNERTOPLISTA_BELEP"}),
        M::Mindig, partnerf),
      p(kKimut, "Mindentermk1", "Teljes lista", kKeszletertekJogok, M::Mindig, keszletert),
      p(kKimut, "Elfekvkszleteklistja1", "Elfekvő készletek listája", kKeszletertekJogok, M::Mindig, keszletert),
      p(kKimut, "Kszletmozgsoklistja1", "Készletmozgások listája", kMozgasJogok),
      p(kKimut, "SzavatossagMenu", "Lejáró szavatosságú termékek listája", jogok({"SZAVATOSSAGLISTA_BELEP"})),
      p(kKimut, "RaktarankentiKeszlet", "Raktárankénti készlet kimutatás", jogok({"RAKTARANKENTILISTA_BELEP"}),
        M::TobbRaktar),
      p(kKimut, "Utnrendelendtermkeklistja1", "Utánrendelendő termékek listája",
        jogok({"UTANRENDELESLISTA_BELEP", "BESZERZESIAR_MEGTEKINT"})),
      p(kKimut, "Szmlkttelei1", "Számlák tételei", kEladottJogok, M::Mindig, tetelsor),
      p(kKimut, "Nyugtseladsokttelei1", "Nyugtás eladások tételei", kEladottJogok, M::Blokkos, tetelsor),
      p(kKimut, "rajnlatokttelei1", "Árajánlatok tételei", jogok({"ARAJANLATNYILV_BELEP"}), M::Mindig, tetelsor),
      p(kKimut, "Djbekrkttelei1", "Díjbekérők tételei", jogok({"DIJBEKERONYILV_BELEP"}), M::Mindig, tetelsor),
      p(kKimut, "Szlltlevelekttelei1", "Szállítólevelek tételei", kMozgasJogok, M::Mindig, tetelsor),
      p(kKimut, "Teljestsiigazolsokttelei1", "Teljesítési igazolások tételei", jogok({"TIG_BELEP"}), M::Mindig,
        tetelsor),
      p(kKimut, "Vevimegrendelsekttelei1", "Vevői megrendelések tételei", jogok({"V_MEGRENDELES_BELEP"}), M::Mindig,
        tetelsor),
      p(kKimut, "MunkalapMenu3", "Munkalapok tételei", kMozgasJogok, M::Munkalap, tetelsor),
      p(kKimut, "Bevtelezsekttelei1", "Bevételezések tételei", kMozgasJogok, M::Mindig, tetelsor),
      p(kKimut, "Bejvszmlkttelei1", "Bejövő számlák tételei", jogok({"BEJOVOSZAMLA_BELEP", "BESZERZESIAR_MEGTEKINT"}),
        M::Mindig, tetelsor),
      p(kKimut, "AdatasokTeteleiMenu", "Raktárközi átadások tételei", kMozgasJogok, M::TobbRaktar, tetelsor),
      p(kKimut, "Szlltimegrendelsekttelei1", "Szállítói megrendelések tételei", jogok({"SZ_MEGRENDELES_BELEP"}),
        M::Mindig, tetelsor),
      p(kKimut, "gyartasteteleiMenu", "Gyártás (összeszerelés) tételei", kMozgasJogok, M::Gyartas, tetelsor),
      p(kKimut, "szetszerelesteteleiMenu", "Szétszerelés tételei", kMozgasJogok, M::Gyartas, tetelsor),
      p(kKimut, "Leltrkorrekcikttelei1", "Leltárkorrekciók tételei", kMozgasJogok, M::Mindig, tetelsor),
      p(kKimut, "Szmlatteleklistja2", "Eladott tételek (ELÁBÉ) kimutatás", kEladottJogok),
      p(kKimut, "EgyszerstettFAanalitika1", "Egyszerűsített ÁFA-analitika", jogok({"AFAANAL_BELEP"})),
      p(kKimut, "TermekdijMenu1", "Környezetvédelmi termékdíj kimutatás", jogok({"TERMEKDIJLISTA_BELEP"}),
        M::Termekdij),
      p(kKimut, "Adhatsgiellenrzsiadatszolgltats1", "Adóhatósági ellenőrzési adatszolgáltatás",
        jogok({"PTGSZLA_BELEP"})),
      p(kKimut, "AltalanosFeladasMenu", "Általános feladás bármilyen könyvelő program felé",
        jogok({"FELADASKONYVELESNEK_BELEP"})),

      p(kPopup, "MenuInfoPultKI", "Információs pult elrejtése"),
      p(kPopup, "MenuInfoPultBE", "Információs pult megjelenítése", jogok({"INFOPULT_MEGTEKINTES"})),

      // Counters of the information panel.
      p(kInfo, "LabelDB1InfoPanel", "Lejárt kintlévőségek:", jogok({"SZAMLANYILV_BELEP"})),
      p(kInfo, "LabelDB2InfoPanel", "Lejárt díjbekérők:", jogok({"DIJBEKERONYILV_BELEP"})),
      p(kInfo, "LabelDB3InfoPanel", "Lejárt árajánlatok:", jogok({"ARAJANLATNYILV_BELEP"})),
      p(kInfo, "LabelDB4InfoPanel", "Esedékes bejövő számlák:", jogok({"BEJOVOSZAMLA_BELEP", "BESZERZESIAR_MEGTEKINT"})),
      p(kInfo, "LabelDB5InfoPanel", "Házipénztár figyelmeztetés:", {}, M::Hazipenztar),
      p(kInfo, "LabelDB6InfoPanel", "Minimum alatti készlet:"),
      p(kInfo, "LabelDB7InfoPanel", "Aktív szállítói rendelések:", jogok({"SZ_MEGRENDELES_BELEP", "BESZERZESIAR_MEGTEKINT"})),
      p(kInfo, "LabelDB8InfoPanel", "Új vevői rendelések:", jogok({"V_MEGRENDELES_BELEP"})),
      p(kInfo, "LabelDB9InfoPanel", "Aktív munkalapok:", jogok({"MUNKALAP_BELEP"}), M::Munkalap),
      p(kInfo, "LabelDB10InfoPanel", "NAV figyelmeztetés:", jogok({"SZAMLANYILV_BELEP"})),
  };
}

// Created at first use, so registration works at any moment of the start, and kept until the
// program ends.
QHash<QString, std::function<void()>>& muveletek() {
  static QHash<QString, std::function<void()>> m;
  return m;
}

// Counts by the comma: "3" is one warehouse, "3,5" is not. An empty list does not count as one
// either.
bool egyetlenRaktar() {
  const QString r = EngedelyezettRaktarakLekerdezes();
  return !r.isEmpty() && !r.contains(QLatin1Char(','));
}

// All listed rights are needed, and the loop stops at the first one missing. An empty list lets
// everyone through.
bool jogosult(const TFoParancs& c) {
  if (c.SzamlaKiallitas)
    return SzamlaKiallitasJogosultsag(false);
  for (const QString& kod : c.Jogok)
    if (!JogosultsagEllenorzes(kod))
      return false;
  return true;
}

}  // namespace

const std::vector<TFoParancs>& FoParancsok() {
  // Built at the first call, not at program start, because it uses the constants above. A call
  // from the initialisation of a global object in another source could come before they are ready.
  static const std::vector<TFoParancs> t = tabla();
  return t;
}

// The pointer leads into the constant table and stays valid while the program runs. An unknown
// name gives null, which callers must test.
const TFoParancs* FoParancsKereses(const QString& nev) {
  for (const TFoParancs& c : FoParancsok())
    if (c.Nev == nev)
      return &c;
  return nullptr;
}

void FoParancsMuveletBeallitas(const QString& nev, std::function<void()> muvelet) {
  // Replaces an earlier action of the same name. The name is not compared with the table: an
  // action under an unknown name is stored, but FoParancsFuttatas will refuse to run it.
  muveletek().insert(nev, std::move(muvelet));
}

bool FoParancsMukodik(const QString& nev) {
  const TFoParancs* c = FoParancsKereses(nev);
  // "Leltrvnyomtatsa1" continues in "TermekekBtn", so it works only if both have an action. The
  // call is recursive, so entries must not name each other in a circle.
  if (c && !c->Folytatas.isEmpty() && !FoParancsMukodik(c->Folytatas))
    return false;
  // An absent name yields an empty function, which converts to false, just like an empty function
  // registered on purpose.
  return static_cast<bool>(muveletek().value(nev));
}

// The single gate to an action: table entry and action, then the warehouse rule, then rights.
// Everything is tested here again because commands also start by name, from shortcuts or other
// commands, without a menu item being enabled first. True means the action ran, not that it
// achieved anything.
bool FoParancsFuttatas(const QString& nev) {
  const TFoParancs* c = FoParancsKereses(nev);
  // A copy is taken from the map, so an action that registers a new one under its own name does
  // not destroy the function being run.
  const std::function<void()> muvelet = muveletek().value(nev);
  if (!c || !FoParancsMukodik(nev))
    return false;
  // Only this refusal puts up a message here; a missing entry or action just returns false.
  if (c->KetRaktar && egyetlenRaktar()) {
    FigyelmeztetoUzenet(QStringLiteral("Nincs jogosultsága az érintett raktár kezeléséhez!"));
    return false;
  }
  if (!jogosult(*c))
    return false;
  muvelet();
  return true;
}

// Creates the top menus first, then hangs the entries of the table on them. The menus belong to
// szulo and are deleted with it.
TFoMenuk::TFoMenuk(QWidget* szulo) : QObject(szulo) {
  for (const QString& nev : {kErtekesites, kUj, kKimut, kLeltar, kBevet, kPopup}) {
    auto* menu = new QMenu(szulo);
    menu->setObjectName(nev);
    // Qt leaves tooltips of menu items off unless asked, so a hint set on an action would
    // otherwise stay unseen.
    menu->setToolTipsVisible(true);
    m_menuk.insert(nev, menu);
  }
  // Added before the table entries so that the heading stands at the top. It is disabled and not
  // put into m_akciok, so EngedelyezesFrissites does not enable it later.
  QAction* cim = m_menuk[kKimut]->addAction(QStringLiteral("További listák, kimutatások:"));
  cim->setEnabled(false);
  m_menuk[kKimut]->addSeparator();
  for (const TFoParancs& c : FoParancsok()) {
    // Entries placed on the button or information panel have no menu under their Hely, so the
    // lookup gives null and they are passed over.
    QMenu* menu = m_menuk.value(c.Hely);
    if (!menu)
      continue;
    if (!c.Almenu.isEmpty())
      menu = almenu(menu, c.Almenu);
    QAction* a = menu->addAction(c.Felirat);
    a->setObjectName(c.Nev);
    // The action captures its own copy of the name and looks the command up when triggered, so an
    // action registered or replaced later is the one that runs.
    const QString nev = c.Nev;
    connect(a, &QAction::triggered, this, [nev] { FoParancsFuttatas(nev); });
    m_akciok.insert(c.Nev, a);
  }
  // Gives the items a first state; parancsokBekotese repeats this once the actions are registered.
  EngedelyezesFrissites();
}

QMenu* TFoMenuk::almenu(QMenu* menu, const QString& felirat) {
  // The parent's name is part of the key, as in "KimutMenu/Grafikonos kimutatások", so equal
  // captions under two menus stay apart and the key cannot clash with a top menu.
  const QString kulcs = menu->objectName() + QLatin1Char('/') + felirat;
  QMenu* al = m_menuk.value(kulcs);
  // Created on first demand; later entries with the same caption land in the same submenu, which
  // its parent menu owns.
  if (!al) {
    al = menu->addMenu(felirat);
    al->setToolTipsVisible(true);
    m_menuk.insert(kulcs, al);
  }
  return al;
}

// Returns null for an unknown name.
QMenu* TFoMenuk::Menu(const QString& nev) const { return m_menuk.value(nev); }

// Only commands placed in a menu are known here; a button such as "KilepBtn" gives null.
QAction* TFoMenuk::Akcio(const QString& nev) const { return m_akciok.value(nev); }

// Does the menu part of modulKapcsolas. Commands of the module that live on a panel have no
// QAction and are skipped. It sets visibility alone, so a shown item may still be disabled.
void TFoMenuk::ModulLathatosag(TModul modul, bool lathato) {
  for (const TFoParancs& c : FoParancsok())
    if (c.Modul == modul)
      if (QAction* a = m_akciok.value(c.Nev))
        a->setVisible(lathato);
}

void TFoMenuk::EngedelyezesFrissites() {
  // The map key is the command name, from which the enabled state is worked out anew. Call this
  // after actions have been registered or the user's rights have changed.
  for (auto it = m_akciok.cbegin(); it != m_akciok.cend(); ++it)
    ParancsEngedelyezes(it.value(), it.key());
}
