/*
 * Attaches the product register's commands to a register window that is already built. The entry
 * function hands the window to a row of helpers, which add actions to its menus; calling it twice
 * would add those entries twice. The actions keep the window pointer and read the current row and
 * the chosen warehouse when they are triggered, not when they are wired. The register therefore
 * needs its menus, warehouse combo and filter dialog before the entry function is called.
 */
#include "masterdata/termeknyilvmuveletek.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

#include "common/bevettermekvonalkod.h"
#include "documents/gyariszamattekintes.h"
#include "imports/termekimport.h"
#include "masterdata/nyilvmegnyitok.h"
#include "masterdata/nyilvtorles.h"
#include "masterdata/termekexport.h"
#include "masterdata/termekkepgyorsnezet.h"
#include "masterdata/termeknyilv.h"
#include "masterdata/termekszures.h"
#include "orders/webaruhazfeladas.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

// The warehouse of the labels: the chosen one (0 for all), or the only one
// when the choice is hidden.
int cimkeRaktar(const TTermeknyilvForm* nyilv) {
  // isHidden looks at the combo's own hidden flag, so the answer does not depend on whether the
  // register window itself is on screen.
  if (!nyilv->DBComboRaktar->isHidden())
    return nyilv->DBComboRaktar->currentData().toInt();
  // Item 0 is skipped: with two items the data of item 1 is returned, with one or none the result
  // is 0.
  return nyilv->DBComboRaktar->count() > 1 ? nyilv->DBComboRaktar->itemData(1).toInt() : 0;
}

// Labels in the quantity of stock: each listed product's positive stock
// rounded up, and the question names their sum.
void keszletCimkek(TTermeknyilvForm* nyilv) {
  if (nyilv->SorDarab() == 0 || !JogosultsagEllenorzes(QStringLiteral("TERMEK_VONALKODNYOMTATAS")))
    return;
  Lekerdezes q(MainConnection);
  // Rounding is done per product, before the sum: stocks of 2.3, 0.5 and -4 give 3 + 1 = 4 labels,
  // the negative one being filtered out. With no positive stock coalesce turns the null sum into
  // 0, which the check below catches.
  q.Open(QStringLiteral("select coalesce(sum(ceil(mennyiseg)),0)::bigint as db from temptermekek where mennyiseg>0"));
  const qint64 darab = q.AsFloat(QStringLiteral("db"));
  q.Close();
  if (darab <= 0) {
    FigyelmeztetoUzenet(
        QStringLiteral("A funkció csak akkor futtatható, ha Készlet oszlopban legalább 1 terméknek van készlete!"));
    return;
  }
  if (!IgenNemKerdes(QStringLiteral("Ön ") + QString::number(darab) +
                         QStringLiteral(" db vonalkód nyomtatását kezdeményezte.\rBiztos benne, hogy folytatja?"),
                     QStringLiteral("Kérdés")))
    return;
  const int aktualis = nyilv->AktualisID();
  BevetelezettTermekekVonalkodNyomtatasa(QStringLiteral("TERMEKEK"), cimkeRaktar(nyilv), q, false);
  nyilv->SorraAllas(aktualis);
}

void keszletCimkeMenupont(TTermeknyilvForm* nyilv) {
  // The menu is looked up by object name at wiring time; if it does not exist yet, the command is
  // not added.
  if (auto* menu = nyilv->findChild<QMenu*>(QStringLiteral("VonalkodMenu")))
    menu->addAction(QStringLiteral("Aktuális táblázat alapján (aktuális készlet szerint)"), nyilv,
                    [nyilv] { keszletCimkek(nyilv); });
}

// "Gyári számok áttekintése" (Ctrl+G) and "LOT azonosítók áttekintése",
// shown for products that carry them.
void gyariszamMenupontok(TTermeknyilvForm* nyilv) {
  const struct {
    const char* felirat;
    const char* nev;
    const char* jelzo;
    bool lot;
  } pontok[] = {{"Gyári számok áttekintése", "GyariszamokAct", "gyariszamos", false},
                {"LOT azonosítók áttekintése", "LotazonositokAct", "lotkezeles", true}};
  for (const auto& p : pontok) {
    auto* a = new QAction(QString::fromUtf8(p.felirat), nyilv);
    a->setObjectName(QString::fromLatin1(p.nev));
    // The lambdas get their own copies of the mark's name and the LOT flag, because the table and
    // the loop variable are gone by the time an action is triggered.
    const QString jelzo = QString::fromLatin1(p.jelzo);
    const bool lot = p.lot;
    QObject::connect(a, &QAction::triggered, nyilv, [nyilv, jelzo, lot] {
      // A shortcut reaches the action without a menu being opened, so the mark of the current row
      // is tested here too and not just through visibility.
      if (nyilv->SorDarab() > 0 && nyilv->AktualisErtek(jelzo).toString() == QLatin1String("T"))
        GyariszamInfoMegnyitasa(nyilv->AktualisID(), nyilv->ValasztottRaktarID(), nyilv->SzuresForm->Fordulonap(), lot);
    });
    if (!lot) {
      a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
      a->setShortcutContext(Qt::WindowShortcut);
      nyilv->addAction(a);
    }
    for (QMenu* menu : {nyilv->Jobbgombosmenu, nyilv->EgyebMenu}) {
      menu->addAction(a);
      QObject::connect(menu, &QMenu::aboutToShow, a, [nyilv, a, jelzo] {
        a->setVisible(nyilv->AktualisErtek(jelzo).toString() == QLatin1String("T"));
      });
    }
  }
}

// The imports; the web-shop upload runs with the register disabled and
// refreshes it afterwards.
void kesobbiEszkozok(TTermeknyilvForm* nyilv) {
  auto* import = new QMenu(QStringLiteral("Adatok beemelése Excel-ből"), nyilv);
  import->setObjectName(QStringLiteral("ImportMenu"));
  import->setToolTipsVisible(true);
  for (const auto& [felirat, mod] : {std::pair{"Új tételek beemelése", "U"},
                                     std::pair{"Meglévő tételek adatainak (pl. árak) frissítése", "M"}})
    QObject::connect(import->addAction(QString::fromUtf8(felirat)), &QAction::triggered, nyilv,
                     [nyilv, mod = QString::fromLatin1(mod)] {
                       if (!TermekImportMeghivas(mod, nyilv))
                         return;
                       nyilv->PozicioID = 0;
                       nyilv->Frissites();
                       nyilv->wwDBGrid1->setFocus();
                     });
  nyilv->EgyebMenu->addMenu(import);
  QAction* webaruhaz = nyilv->EgyebMenu->addAction(QStringLiteral("Webáruháznak készlet-információ feladása"));
  webaruhaz->setObjectName(QStringLiteral("WebaruhazFeladasAct"));
  QObject::connect(webaruhaz, &QAction::triggered, nyilv, [nyilv] {
    nyilv->setEnabled(false);
    WebaruhazFeladasKezzel();
    nyilv->setEnabled(true);
    nyilv->Frissites();
  });
  // The setting is read on each opening of the menu, so a change shows without reopening the
  // register. The value name ends in CegID, such as CEG3 for 3, and a missing value counts as
  // switched off.
  QObject::connect(nyilv->EgyebMenu, &QMenu::aboutToShow, webaruhaz, [webaruhaz] {
    webaruhaz->setVisible(RegistryOlvas(true, QStringLiteral("Beállítások"),
                                        QStringLiteral("Webáruház feltöltés CEG") + QString::number(Foablak().CegID),
                                        QStringLiteral("Kikapcsolva")) != QLatin1String("Kikapcsolva"));
  });
}

}  // namespace

void TermekNyilvMuveletekBekotes(TTermeknyilvForm* nyilv) {
  NyilvTorlesBekotes(nyilv, TermekTorlesLeiras(), nyilv->SzuresForm->StatuszCombo);
  // Passing functions instead of values lets the openers ask for the row, warehouse and date that
  // are current at the time of the call.
  TermekMegnyitokBekotes(
      nyilv,
      [nyilv] {
        TNyilvMegnyitas m;
        m.TermekID = nyilv->AktualisID();
        m.TermekNev = nyilv->AktualisErtek(QStringLiteral("megnevezes")).toString();
        m.RaktarID = nyilv->ValasztottRaktarID();
        m.KeszletDatum = nyilv->SzuresForm->Fordulonap();
        return m;
      },
      [nyilv] { return !nyilv->DBComboRaktar->isHidden(); });
  gyariszamMenupontok(nyilv);
  TermekExportBekotes(nyilv);
  keszletCimkeMenupont(nyilv);
  kesobbiEszkozok(nyilv);
  TermekKepGyorsnezetBekotes(nyilv);
}
