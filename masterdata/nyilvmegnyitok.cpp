/*
 * Builds the menu items that open other windows for the current row of a product or partner
 * register. Static tables describe the items, menupont makes an action of an entry, lathatosag
 * shows or hides it as its menu opens, and futtatas tests rights and blocking windows before
 * calling the opener. The openers sit in the map of NyilvMegnyitok under the entry's Cel. They
 * must be registered before the menus are wired, because menupont decides at that moment whether
 * an item gets its working command.
 */
#include "masterdata/nyilvmegnyitok.h"

#include <QAction>
#include <QMenu>

#include "common/nyilvantartaskeret.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"

namespace {

// One menu item: its caption, action name and shortcut, the target's
// opener key, the rights tested in order, the windows that block it.
struct TMegnyitoBejegyzes {
  // Read as UTF-8 because of the accented letters; the other names are read as Latin-1.
  const char* Felirat;
  const char* Akcio;
  // Must equal the key under which the opener is registered in NyilvMegnyitok.
  const char* Cel;
  // Every one of them must be held; an empty list asks for no right.
  QStringList Jogok;
  // A single open window from this list is enough to stop the command.
  QStringList Blokkolok;
  QKeySequence Billentyu = {};
  const char* SorFeltetel = nullptr;  // a flag of the row that must be "T"
  bool TobbRaktar = false;            // shown only with several warehouses
  bool AtadasRaktarJog = false;       // refused to a user of one warehouse
};

const QString kBeszerzesiAr = QStringLiteral("BESZERZESIAR_MEGTEKINT");

QStringList l(std::initializer_list<const char*> nevek) {
  QStringList s;
  for (const char* n : nevek)
    s << QString::fromLatin1(n);
  return s;
}

// The document registers, for a product and for a partner.
const std::vector<TMegnyitoBejegyzes>& bizonylatok() {
  // Static because the actions keep references to these entries for as long as they live. The
  // order here is the order in the menu.
  static const std::vector<TMegnyitoBejegyzes> b{
      {"Számlák", "SzamlaiAct", "SzamlanyilvForm", l({"SZAMLANYILV_BELEP"}), l({"SzamlanyilvForm"}),
       QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"Nyugtás eladások", "NyugtaiAct", "NyugtanyilvForm", l({"NYUGTA_BELEP"}), l({"NyugtanyilvForm"})},
      {"Árajánlatok", "ArajanlataiAct", "AjanlatnyilvForm", l({"ARAJANLATNYILV_BELEP"}),
       l({"AjanlatSzuresForm", "AjanlatnyilvForm"})},
      {"Díjbekérők", "DijbekeroiAct", "DijbekeronyilvForm", l({"DIJBEKERONYILV_BELEP"}),
       l({"DijbekeroSzuresForm", "DijbekeronyilvForm"})},
      {"Szállítólevelek", "SzallitoleveleiAct", "SzallitolevelnyilvForm", l({"SZALLITOLEVEL_BELEP"}),
       l({"SzallitolevelnyilvForm"})},
      {"Teljesítési igazolások", "TeljIgazolasaiAct", "TignyilvForm", l({"TIG_BELEP"}),
       l({"TigszuresForm", "TignyilvForm"})},
      {"Vevői megrendelések", "MegrendelesekAct", "MegrendelesnyilvForm", l({"V_MEGRENDELES_BELEP"}),
       l({"MegrendelesnyilvForm"})},
      {"Munkalapok", "MunkalapjaiAct", "MunkalapnyilvForm", l({"MUNKALAP_BELEP"}), l({"MunkalapnyilvForm"})},
      {"Átadások", "AtadasaiAct", "AtadasnyilvForm", l({"ATADAS_BELEP"}), l({"AtadasnyilvForm"}), {}, "keszletkezeles",
       true, true},
      {"Bevételezések", "BevetelezeseiAct", "BevetelezesnyilvForm", l({"BEVETBIZONYLAT_BELEP", "BESZERZESIAR_MEGTEKINT"}),
       l({"BevetelezesnyilvForm"}), {}, "keszletkezeles"},
      {"Bejövő számlák", "BejSzamlaiAct", "BejovoSzamlanyilvForm", l({"BEJOVOSZAMLA_BELEP", "BESZERZESIAR_MEGTEKINT"}),
       l({"BejovoszamlaSzuresForm", "BejovoSzamlanyilvForm"}), QKeySequence(Qt::CTRL | Qt::Key_B)},
      {"Gyártási bizonylatok", "GyartasaiAct", "GyartasnyilvForm", l({"GYARTASBIZONYLAT_BELEP"}),
       l({"GyartasnyilvForm"}), {}, "osszetevokbol"},
      {"Szállítói megrendelések", "SzallMegrendelesekAct", "SzallMegrendelesnyilvForm",
       l({"SZ_MEGRENDELES_BELEP", "BESZERZESIAR_MEGTEKINT"}), l({"SzallMegrendelesnyilvForm"})},
  };
  return b;
}

// The partner's list: no transfers and no production documents.
bool partnernel(const TMegnyitoBejegyzes& b) {
  // Recognised by the target key, so a changed Cel in the table has to be changed here too.
  const QString cel = QString::fromLatin1(b.Cel);
  return cel != QLatin1String("AtadasnyilvForm") && cel != QLatin1String("GyartasnyilvForm");
}

const std::vector<TMegnyitoBejegyzes>& keszletJelentesek() {
  // The stock information entry has neither rights nor blocking windows, so futtatas goes straight
  // on to its opener when the list has rows.
  static const std::vector<TMegnyitoBejegyzes> b{
      {"Termék készletmozgásainak áttekintése", "KeszletMozgasokAct", "MozgaslistaForm",
       l({"MOZGASLISTA_BELEP", "BESZERZESIAR_MEGTEKINT"}), l({"MozgaslistaSzuresForm", "MozgaslistaForm"}), {},
       "keszletkezeles"},
      {"Szavatossági idők áttekintése", "SzavatossagAttekinteseAct", "SzavatossaglistaForm",
       l({"SZAVATOSSAGLISTA_BELEP"}), l({"SzavatossagSzuresForm", "SzavatossaglistaForm"}), {}, "szavatossag"},
      {"Készlet-információ", "KeszletInfoAct", "KeszletInfoForm", {}, {}, QKeySequence(Qt::Key_F7), "keszletkezeles",
       true},
      {"Gyártás-szimuláció", "GyartasSzimAct", "GyartasSzimForm", l({"GYARTAS_SZIMULACIO"}), l({"GyartasSzimForm"}),
       {}, "osszetevokbol"},
  };
  return b;
}

const std::vector<TMegnyitoBejegyzes>& kiallitasok() {
  // The item window blocks all the entries below, each together with an issuing window.
  // Disassembly shares the right and the blocking window of production but has an opener key of
  // its own.
  static const QStringList blokk = l({"BizonylatKiallitTetelForm"});
  static const std::vector<TMegnyitoBejegyzes> b{
      {"Bevételezés rögzítése", "BevetelezesAct", "BevetelezesKiallitForm",
       l({"BEVETBIZONYLAT_UJ", "BESZERZESIAR_MEGTEKINT"}), blokk + l({"BevetelezesKiallitForm"})},
      {"Kiadás rögzítése", "KiadasAct", "SzallitolevelKiallitForm", l({"SZALLITOLEVEL_UJ"}),
       blokk + l({"SzallitolevelKiallitForm"})},
      {"Átadás rögzítése", "AtadasAct", "AtadasKiallitForm", l({"ATADAS_UJ"}), blokk + l({"AtadasKiallitForm"}), {},
       nullptr, true, true},
      {"Gyártás (összeszerelés) rögzítése", "GyartasAct", "GyartasKiallitForm", l({"GYARTASBIZONYLAT_UJ"}),
       blokk + l({"GyartasKiallitForm"}), {}, "osszetevokbol"},
      {"Szétszerelés rögzítése", "SzetszerelesAct", "SzetszerelesKiallitForm", l({"GYARTASBIZONYLAT_UJ"}),
       blokk + l({"GyartasKiallitForm"}), {}, "osszetevokbol"},
  };
  return b;
}

// Uses count because operator[] would insert an empty opener under the missing key.
bool telepitve(const TMegnyitoBejegyzes& b) { return NyilvMegnyitok().count(QString::fromLatin1(b.Cel)) > 0; }

// Runs an entry for the current row. The tests go from the list's state to the warehouse, the
// rights and the open windows; the first that fails ends the command, and the row's data is not
// read until all have passed.
void futtatas(TNyilvantartasKeret* nyilv, const TMegnyitoBejegyzes& b, const std::function<TNyilvMegnyitas()>& sor) {
  if (nyilv->SorDarab() == 0 || !telepitve(b))
    return;
  if (b.AtadasRaktarJog) {
    const QString raktarak = EngedelyezettRaktarakLekerdezes().trimmed();
    // A non-empty text without a comma is taken as a single warehouse: "3" is refused, while "3,5"
    // and an empty text go on.
    if (!raktarak.isEmpty() && !raktarak.contains(QLatin1Char(','))) {
      FigyelmeztetoUzenet(QStringLiteral("Nincs jogosultsága az érintett raktár kezeléséhez!"));
      return;
    }
  }
  for (const QString& jog : b.Jogok)
    if (!JogosultsagEllenorzes(jog))
      return;
  for (const QString& ablak : b.Blokkolok)
    if (AblakHatterbenNyitva({ablak}))
      return;
  const TNyilvMegnyitas adatok = sor();
  // The register is refreshed only when the opener returns true.
  if (NyilvMegnyitok()[QString::fromLatin1(b.Cel)](adatok)) {
    // The product's ID is the position to return to; without one the partner's is used, so
    // TermekID 0 with PartnerID 42 gives 42.
    nyilv->PozicioID = adatok.TermekID > 0 ? adatok.TermekID : adatok.PartnerID;
    nyilv->Frissites();
  }
}

// A menu item of the entry; the shortcut works in the whole register.
QAction* menupont(TNyilvantartasKeret* nyilv, QMenu* menu, const TMegnyitoBejegyzes& b, const QString& elotag,
                  const std::function<TNyilvMegnyitas()>& sor) {
  QAction* a = menu->addAction(QString::fromUtf8(b.Felirat));
  // The prefix keeps the names of the two registers apart: "Termek" and "SzamlaiAct" make
  // "TermekSzamlaiAct".
  a->setObjectName(elotag + QString::fromLatin1(b.Akcio));
  if (!b.Billentyu.isEmpty()) {
    a->setShortcut(b.Billentyu);
    a->setShortcutContext(Qt::WindowShortcut);
    nyilv->addAction(a);
  }
  // The entry is captured by reference, so b must come from one of the static tables and never
  // from a temporary. The row function is copied.
  if (telepitve(b))
    TNyilvantartasKeret::ParancsBekotes(a, [nyilv, &b, sor] { futtatas(nyilv, b, sor); });
  else
    TNyilvantartasKeret::KesobbiParancs(a);
  return a;
}

// Shows the items whose row flag is set (and, where needed, with several
// warehouses) each time the menu opens.
void lathatosag(TNyilvantartasKeret* nyilv, QMenu* menu, QAction* a, const TMegnyitoBejegyzes& b,
                const std::function<bool()>& tobbRaktar) {
  // An entry without conditions gets no connection and stays visible.
  if (!b.SorFeltetel && !b.TobbRaktar)
    return;
  // The action is the connection's context, so the handler goes away with it.
  QObject::connect(menu, &QMenu::aboutToShow, a, [nyilv, a, &b, tobbRaktar] {
    const bool sorSzerint =
        !b.SorFeltetel ||
        nyilv->AktualisErtek(QString::fromLatin1(b.SorFeltetel)).toString() == QLatin1String("T");
    // Both conditions must hold. When the caller gave no tobbRaktar function, the warehouse
    // condition counts as met.
    a->setVisible(sorSzerint && (!b.TobbRaktar || !tobbRaktar || tobbRaktar()));
  });
}

QMenu* almenu(TNyilvantartasKeret* nyilv, const QString& felirat, const QString& nev) {
  auto* m = new QMenu(felirat, nyilv);
  m->setObjectName(nev);
  // A QMenu does not show its actions' tooltips by default.
  m->setToolTipsVisible(true);
  return m;
}

// Both menus hold the same action, so hiding it once hides it in both.
void mindkettobe(TNyilvantartasKeret* nyilv, QAction* a) {
  nyilv->Jobbgombosmenu->addAction(a);
  nyilv->EgyebMenu->addAction(a);
}

}  // namespace

std::map<QString, TNyilvMegnyito>& NyilvMegnyitok() {
  // Created at the first call, so openers can be registered whatever the order in which the
  // program's static objects are initialised.
  static std::map<QString, TNyilvMegnyito> m;
  return m;
}

void TermekMegnyitokBekotes(TNyilvantartasKeret* nyilv, const std::function<TNyilvMegnyitas()>& sor,
                            const std::function<bool()>& tobbRaktar) {
  const QString elotag = QStringLiteral("Termek");
  QMenu* bizonylatMenu = almenu(nyilv, QStringLiteral("Érintett bizonylatok áttekintése"), QStringLiteral("BizonylatokMenu"));
  for (const TMegnyitoBejegyzes& b : bizonylatok())
    lathatosag(nyilv, bizonylatMenu, menupont(nyilv, bizonylatMenu, b, elotag, sor), b, tobbRaktar);
  mindkettobe(nyilv, bizonylatMenu->menuAction());
  for (const TMegnyitoBejegyzes& b : keszletJelentesek()) {
    QAction* a = menupont(nyilv, nyilv->EgyebMenu, b, elotag, sor);
    // Replaces the prefixed name from menupont: these items are found as "KeszletMozgasokAct",
    // without "Termek".
    a->setObjectName(QString::fromLatin1(b.Akcio));
    nyilv->Jobbgombosmenu->addAction(a);
    // The action sits in two menus, and each has to update its visibility when it opens.
    lathatosag(nyilv, nyilv->EgyebMenu, a, b, tobbRaktar);
    lathatosag(nyilv, nyilv->Jobbgombosmenu, a, b, tobbRaktar);
  }
  QMenu* mozgatasMenu =
      almenu(nyilv, QStringLiteral("Kiválasztott termék készletmozgatása"), QStringLiteral("KeszletmozgatasMenu"));
  for (const TMegnyitoBejegyzes& b : kiallitasok()) {
    QAction* a = menupont(nyilv, mozgatasMenu, b, QString(), sor);
    lathatosag(nyilv, mozgatasMenu, a, b, tobbRaktar);
  }
  mindkettobe(nyilv, mozgatasMenu->menuAction());
  // The whole stock movement submenu is hidden unless the current product is stock-managed. This
  // has to run when the parent menus open, since the handlers on the submenu itself run only once
  // it is opened.
  const auto keszletkezelt = [nyilv, mozgatas = mozgatasMenu->menuAction()] {
    mozgatas->setVisible(nyilv->AktualisErtek(QStringLiteral("keszletkezeles")).toString() == QLatin1String("T"));
  };
  for (QMenu* menu : {nyilv->Jobbgombosmenu, nyilv->EgyebMenu})
    QObject::connect(menu, &QMenu::aboutToShow, nyilv, keszletkezelt);
}

void PartnerMegnyitokBekotes(TNyilvantartasKeret* nyilv) {
  // Reads the current row at each call, so an item works on the partner selected when it is
  // triggered.
  const auto sor = [nyilv] {
    TNyilvMegnyitas m;
    m.PartnerID = nyilv->AktualisID();
    m.PartnerNev = nyilv->AktualisErtek(QStringLiteral("szlanev")).toString();
    return m;
  };
  const QString felirat = QStringLiteral("Partner bizonylatainak áttekintése");
  QMenu* menu = almenu(nyilv, felirat, QStringLiteral("BizonylatokMenu"));
  // No lathatosag here: the row flags in the table are tested for products only, and the partner
  // items stay visible.
  for (const TMegnyitoBejegyzes& b : bizonylatok())
    if (partnernel(b))
      menupont(nyilv, menu, b, QStringLiteral("Partner"), sor);
  // The register's placeholders give way to the submenu; its own Ctrl+S
  // placeholder to the item's shortcut.
  for (QMenu* m : {nyilv->Jobbgombosmenu, nyilv->EgyebMenu})
    for (QAction* a : m->actions())
      if (a->text() == felirat && !a->menu()) {
        // Inserted before the placeholder and only then removed, so the submenu takes over its
        // place. The new action has the same caption, but the test for a submenu keeps it from
        // being matched itself.
        m->insertAction(a, menu->menuAction());
        m->removeAction(a);
      }
  // Direct children only: the new menu item is also called "PartnerSzamlaiAct", but it belongs to
  // the submenu and must survive.
  delete nyilv->findChild<QAction*>(QStringLiteral("PartnerSzamlaiAct"), Qt::FindDirectChildrenOnly);
  // Ctrl+B addresses an envelope here: the incoming invoices go without a key.
  if (QAction* bejovo = menu->findChild<QAction*>(QStringLiteral("PartnerBejSzamlaiAct"))) {
    // Only the key goes, both from the item and from the register's own actions; the item can
    // still be chosen in the menu.
    bejovo->setShortcut(QKeySequence());
    nyilv->removeAction(bejovo);
  }
}
