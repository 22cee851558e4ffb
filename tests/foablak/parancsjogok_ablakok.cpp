/*
 * Builds a list of named window commands to be run one by one. A command is either a direct call,
 * or a preparation that makes and shows a window and hands back the call that saves, prints or
 * writes. AblakokAdatai puts in the rows the commands work on, and AblakParancsok joins the groups
 * in a fixed order. Building the list already has effects: some groups open a window, add a row or
 * write workbooks at that point, so the database and the folder must be ready before it. Windows
 * are held by shared pointers inside the commands and live as long as those do.
 */
#include "tests/foablak/parancsjogok_ablakok.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <memory>

#include "app/bejelentkezes.h"
#include "app/cegekmod.h"
#include "app/felhasznalokmod.h"
#include "app/jogosultsagok.h"
#include "finance/afaanal.h"
#include "finance/boritek.h"
#include "finance/feladaskonyvelesnek.h"
#include "finance/felszolitas.h"
#include "finance/hazipenztarjelentes.h"
#include "finance/hazipenztarnyilv.h"
#include "finance/hazipenztarnyomt.h"
#include "finance/hazipenztarzaras.h"
#include "finance/kiegyenlit.h"
#include "finance/kiegyenlitexport.h"
#include "finance/kiegyenlitimport.h"
#include "finance/kiegyenlitszerk.h"
#include "imports/egyediarimport.h"
#include "imports/partnerimport.h"
#include "imports/termekimport.h"
#include "masterdata/afacsopmod.h"
#include "masterdata/atarazas.h"
#include "masterdata/partneregyediarakszerk.h"
#include "masterdata/partneretikett.h"
#include "masterdata/partnernyilv.h"
#include "masterdata/partnerszerk.h"
#include "masterdata/partnerszures.h"
#include "masterdata/szammezo.h"
#include "masterdata/termeknyilv.h"
#include "masterdata/termekszerk.h"
#include "masterdata/termekszures.h"
#include "masterdata/torzsfo.h"
#include "masterdata/torzsmod.h"
#include "masterdata/vonalkodnyomt.h"
#include "orders/megrendelesnyomt.h"
#include "platform/db/lekerdezes.h"
#include "platform/spreadsheet/xlsxiro.h"
#include "platform/ui/felulet.h"
#include "purchasing/bejovoszamla.h"
#include "purchasing/bejovoszamlarogzit.h"
#include "purchasing/szallmegrendelesnyomt.h"
#include "reports/torzstermekdij.h"
#include "sales/ekaerfeladas.h"
#include "sales/garancialevelnyomt.h"
#include "session/foablakadatok.h"
#include "settings/beallitasfo.h"
#include "settings/emailsablon.h"
#include "settings/stilusbeall.h"
#include "taxauthority/eszamlabeall.h"
#include "taxauthority/adoellenorzesexportform.h"
#include "taxauthority/navonlineszamlabeall.h"
#include "tests/support/teszt.h"

namespace {

void sql(const QString& s) { Lekerdezes(MainConnection).ExecSQL(s); }

// Gives the first column of the first row, or 0 when there is no row. A NULL, which min(id) yields
// on an empty table, becomes 0 too. The editors take 0 as a new record, so a "Módosítás" command
// over an empty table would silently turn into a second "Új".
int szam(const QString& s) {
  Lekerdezes q(MainConnection);
  q.Open(s);
  return q.Eof() ? 0 : q.Ertek(q.Rekord().fieldName(0)).toInt();
}

// A save: the window made and shown by the maker (with every right given),
// then its save.
template <class W>
TParancs mentes(const QString& nev, std::function<void(W&)> elokeszites, std::function<void(W&)> mentesParancs) {
  // The empty second member marks a command with a preparation. Nothing is made while the list is
  // built: each preparation creates its own window, lets elokeszites set the fields, and only then
  // shows it, so that the ids are in place when the window appears. The returned function shares
  // ownership of the window, which keeps it alive until the save has run.
  return {nev, {}, [elokeszites, mentesParancs] {
            auto ablak = std::make_shared<W>();
            elokeszites(*ablak);
            ablak->show();
            return std::function<void()>([ablak, mentesParancs] { mentesParancs(*ablak); });
          }};
}

// The code lists walked: the tree node, the editor's list and a new item's
// type.
struct TTorzs {
  const char* node;
  const char* tabla;
  const char* tipus;
};
// The node is the text shown in the tree, the table is the name the editor works with, and they
// need not match: "Partnercsoport1" edits Csoportok with type P1. The type stays empty for lists
// that are not divided by type.
const TTorzs kTorzsek[] = {{"Raktár", "Raktar", ""},
                           {"Pénznem", "Devizanem", ""},
                           {"Árfolyam", "Arfolyam", ""},
                           {"ÁFA kulcs", "Afakulcs", ""},
                           {"Fizetési mód", "Fizmod", ""},
                           {"Szállítási mód", "Szallmod", ""},
                           {"Partnercsoport1", "Csoportok", "P1"},
                           {"Számla sablon", "Megjegysablon", "S"},
                           {"Szállítói profil", "Szallitoiprofil", ""},
                           {"Környezetvédelmi termékdíj", "Termekdij_torzs", ""},
                           {"Irányítószám", "Irsz", ""}};

std::vector<TParancs> torzsParancsok() {
  std::vector<TParancs> l;
  // One window serves all the tree commands below and is opened while the list is built; the
  // editors' saves get windows of their own.
  auto ablak = std::make_shared<TTorzsfoForm>();
  ablak->show();
  for (const TTorzs& t : kTorzsek) {
    const QString node = QString::fromUtf8(t.node);
    const auto parancs = [&](const char* nev, void (TTorzsfoForm::*munka)()) {
      l.push_back(
          {QStringLiteral("TTorzsfoForm/") + node + QLatin1Char(':') + QString::fromLatin1(nev), [ablak, node, munka] {
             // The window is shared, so the selection may have been left on another node; without
             // this the command would act on that list.
             ablak->NodeValasztas(node);
             (ablak.get()->*munka)();
           }});
    };
    parancs("UjAct", &TTorzsfoForm::UjActExecute);
    parancs("ModositAct", &TTorzsfoForm::ModositActExecute);
    parancs("TorlesAct", &TTorzsfoForm::TorlesActExecute);
    const QString tabla = QString::fromLatin1(t.tabla);
    // The product fee list has an editor class of its own, so the general editor further down is
    // skipped for it.
    if (tabla == QLatin1String("Termekdij_torzs")) {
      // The "uj = uj" copy is needed because a structured binding cannot be captured by name
      // before C++20.
      for (const auto& [nev, uj] : {std::pair{"Új", true}, std::pair{"Módosítás", false}})
        l.push_back(mentes<TTorzsTermekdijForm>(
            QStringLiteral("TTorzsTermekdijForm:") + QString::fromUtf8(nev),
            [uj = uj](TTorzsTermekdijForm& w) {
              w.RekordID = uj ? 0 : szam(QStringLiteral("select min(id) from termekdij_torzs"));
            },
            [](TTorzsTermekdijForm& w) { w.MentesActExecute(); }));
      continue;
    }
    const QString tipus = QString::fromLatin1(t.tipus);
    for (const auto& [nev, uj] : {std::pair{"Új", true}, std::pair{"Módosítás", false}})
      l.push_back(mentes<TTorzsModForm>(
          QStringLiteral("TTorzsModForm/") + tabla + QLatin1Char(':') + QString::fromUtf8(nev),
          [tabla, tipus, uj = uj](TTorzsModForm& w) {
            w.TorzsTabla = tabla;
            w.TorzsFelirat = tabla;
            w.TorzsTipus = tipus;
            // Looked up when the command is prepared, not when the list is built, so rows added or
            // deleted by earlier commands are taken into account.
            w.TorzsID = uj ? 0 : szam(QStringLiteral("select min(id) from ") + tabla);
          },
          [](TTorzsModForm& w) { w.MentesActExecute(); }));
  }
  return l;
}

// The settings window's openers: the category buttons and the other
// settings' menu items; each page's save opened through its opener.
std::vector<TParancs> beallitasParancsok() {
  std::vector<TParancs> l;
  // A second warehouse: the transfers' settings are offered with it (after
  // the registers, whose lists the walk reads with one warehouse).
  sql(QStringLiteral("insert into raktar (megnevezes) select 'Bolt' where (select count(*) from raktar) < 2"));
  auto ablak = std::make_shared<TBeallitasFoForm>();
  ablak->show();
  QStringList nyitok;
  // The buttons are taken from the window itself, so a new category joins the walk without a
  // change here. Disabled ones are left out, since click() does nothing on them.
  for (QToolButton* b : ablak->FoPanel->findChildren<QToolButton*>())
    if (b->isEnabled() && b->objectName() != QLatin1String("EgyebBeallBtn")) nyitok << b->objectName();
  // Menu items are remembered by their text with a prefix, which tells them from the buttons'
  // object names in the same list. Separators, disabled items and those in bold are passed over.
  for (QAction* a : ablak->EgyebMenu->actions())
    if (a->isEnabled() && !a->isSeparator() && !a->font().bold()) nyitok << QStringLiteral("EgyebMenu/") + a->text();
  const auto nyitas = [](TBeallitasFoForm& w, const QString& nyito) {
    // Back to the main panel first, because a shared window may still show the page of the command
    // before.
    w.PanelMegjelenit(w.FoPanel);
    // section from field 1 returns everything after the first slash, so a menu text that contains
    // a slash itself is still found whole.
    if (nyito.startsWith(QLatin1String("EgyebMenu/"))) {
      for (QAction* a : w.EgyebMenu->actions())
        if (a->text() == nyito.section(QLatin1Char('/'), 1)) a->trigger();
    } else {
      w.FoPanel->findChild<QToolButton*>(nyito)->click();
    }
  };
  for (const QString& nyito : nyitok) {
    // Each opener gives two commands: opening the page in the shared window, and saving that page
    // in a fresh one, so that nothing left behind by other commands gets into the save.
    l.push_back({QStringLiteral("TBeallitasFoForm:") + nyito, [ablak, nyito, nyitas] { nyitas(*ablak, nyito); }});
    l.push_back({QStringLiteral("TBeallitasFoForm/") + nyito + QStringLiteral(":RendbenAct"), {}, [nyito, nyitas] {
                   auto w = std::make_shared<TBeallitasFoForm>();
                   w->show();
                   nyitas(*w, nyito);
                   return std::function<void()>([w] { w->RendbenActExecute(); });
                 }});
  }
  l.push_back(mentes<TStilusBeallForm>(
      QStringLiteral("TStilusBeallForm:RendbenAct"), [](TStilusBeallForm&) {},
      [](TStilusBeallForm& w) { w.RendbenActExecute(); }));
  // Built by hand because the constructor takes arguments, while mentes can only make windows
  // without any.
  l.push_back({QStringLiteral("TEmailSablonSzerkForm:Új"), {}, [] {
                 auto w = std::make_shared<TEmailSablonSzerkForm>(false, 0, 0);
                 w->show();
                 return std::function<void()>([w] { w->RendbenBtnClick(); });
               }});
  return l;
}

// The settlements of the invoice: the window's commands, the editor's save
// and the export.
std::vector<TParancs> kiegyenlitesParancsok() {
  std::vector<TParancs> l;
  auto ablak = std::make_shared<TKiegyenlitForm>();
  // Invoice 1 and direction K match the settlement that AblakokAdatai stores, so the window has a
  // row to change and delete. Both are set before show.
  ablak->SzamlaID = 1;
  ablak->KiegyenlitesIrany = QStringLiteral("K");
  ablak->show();
  // Its export opens a window that asks the viewing right at its OK.
  for (QPushButton* b : {ablak->UjBtn, ablak->ModositBtn, ablak->TorlesBtn})
    l.push_back({QStringLiteral("TKiegyenlitForm:") + b->objectName(), [ablak, b] { b->click(); }});
  for (const auto& [nev, uj] : {std::pair{"Új", true}, std::pair{"Módosítás", false}})
    l.push_back(mentes<TKiegyenlitszerkForm>(
        QStringLiteral("TKiegyenlitszerkForm:") + QString::fromUtf8(nev),
        [uj = uj](TKiegyenlitszerkForm& w) {
          w.SzamlaID = 1;
          w.KiegyenlitesIrany = QStringLiteral("K");
          w.Devizanem = QStringLiteral("HUF");
          // Restricted to the invoice's own settlements; the lowest id of the whole table could
          // belong to another document.
          w.KiegyenlitesID = uj ? 0 : szam(QStringLiteral("select min(id) from penzmozgasok where szamlaid = 1"));
        },
        [](TKiegyenlitszerkForm& w) { w.ActMentesExecute(); }));
  l.push_back(mentes<TKiegyenlitExportForm>(
      QStringLiteral("TKiegyenlitExportForm:RendbenAct"),
      [](TKiegyenlitExportForm& w) {
        w.SzamlaID = 1;
        w.KiegyenlitesIrany = QStringLiteral("K");
        w.VanKiegyenlites = true;
      },
      [](TKiegyenlitExportForm& w) { w.ActRendbenExecute(); }));
  return l;
}

// The editors: new and changed partners and products, their prices and
// discounts, the special prices and the bulk price tools.
std::vector<TParancs> szerkesztoParancsok() {
  std::vector<TParancs> l;
  // The change is applied at the save step, over the values the shown window already holds. An
  // empty function means saving as it is, and it has to be tested first, since calling an empty
  // std::function throws.
  const auto partner = [&](const char* nev, int id, std::function<void(TPartnerszerkForm&)> valtozas) {
    l.push_back(mentes<TPartnerszerkForm>(
        QStringLiteral("TPartnerszerkForm:") + QString::fromUtf8(nev), [id](TPartnerszerkForm& w) { w.UgyfelID = id; },
        [valtozas](TPartnerszerkForm& w) {
          if (valtozas) valtozas(w);
          w.RendbenActionExecute();
        }));
  };
  partner("Új partner", 0, {});
  partner("Módosítás", 1, {});
  partner("Árkategória", 1, [](TPartnerszerkForm& w) { w.ArkategCombo->setCurrentIndex(1); });
  partner("Kedvezmény", 1, [](TPartnerszerkForm& w) { w.EditKedvezmeny->setValue(5); });
  // With ar set, the first net and gross prices go up by one from whatever is stored, 100 becoming
  // 101 for example, so the save meets a real price change at any starting value.
  const auto termek = [&](const char* nev, int id, bool ar) {
    l.push_back(mentes<TTermekszerkForm>(
        QStringLiteral("TTermekszerkForm:") + QString::fromUtf8(nev), [id](TTermekszerkForm& w) { w.TermekID = id; },
        [ar](TTermekszerkForm& w) {
          if (ar)
            for (TSzamMezo* m : {w.NettoAr[0], w.BruttoAr[0]}) m->setErtek(m->Ertek() + 1);
          w.RendbenActionExecute();
        }));
  };
  termek("Új termék", 0, false);
  termek("Módosítás", 1, false);
  termek("Eladási ár", 1, true);
  // Functions Á, K and P start from partner 1. T starts from product 1 with no partner, and gets a
  // TermekAtvetel that accepts whatever product it is offered.
  for (const char16_t funkcio : {u'Á', u'K', u'P', u'T'})
    l.push_back(mentes<TPartneregyediarakSzerkForm>(
        QStringLiteral("TPartneregyediarakSzerkForm/") + QChar(funkcio) + QStringLiteral(":OKBtn"),
        [funkcio](TPartneregyediarakSzerkForm& w) {
          w.UgyfelID = 1;
          w.Funkcio = QChar(funkcio);
          if (w.Funkcio == QLatin1Char('T')) {
            w.UgyfelID = 0;
            w.TermekID = 1;
            w.TermekAtvetel = [](int) { return true; };
          }
        },
        [](TPartneregyediarakSzerkForm& w) { w.OKBtnClick(); }));
  l.push_back(mentes<TAtarazasForm>(
      QStringLiteral("TAtarazasForm:RendbenAct"), [](TAtarazasForm&) {},
      [](TAtarazasForm& w) { w.RendbenActExecute(); }));
  l.push_back(mentes<TAfacsopmodForm>(
      QStringLiteral("TAfacsopmodForm:RendbenAct"), [](TAfacsopmodForm&) {},
      [](TAfacsopmodForm& w) { w.RendbenActExecute(); }));
  return l;
}

// The account windows, the accounting exports' and the petty-cash report's
// OK, and the administrator's editors.
std::vector<TParancs> tovabbiMentesek() {
  std::vector<TParancs> l;
  l.push_back(mentes<TNAVOnlineszamlaBeallForm>(
      QStringLiteral("TNAVOnlineszamlaBeallForm:RendbenAct"), [](TNAVOnlineszamlaBeallForm&) {},
      [](TNAVOnlineszamlaBeallForm& w) { w.RendbenActExecute(); }));
  l.push_back(mentes<TESzamlaBeallForm>(
      QStringLiteral("TESzamlaBeallForm:RendbenAct"), [](TESzamlaBeallForm&) {},
      [](TESzamlaBeallForm& w) { w.RendbenActExecute(); }));
  l.push_back(mentes<TAfaanalForm>(
      QStringLiteral("TAfaanalForm:RendbenAct"), [](TAfaanalForm&) {}, [](TAfaanalForm& w) { w.RendbenBtnClick(); }));
  l.push_back(mentes<TFeladasKonyvelesnekForm>(
      QStringLiteral("TFeladasKonyvelesnekForm:RendbenAct"), [](TFeladasKonyvelesnekForm&) {},
      [](TFeladasKonyvelesnekForm& w) { w.RendbenBtnClick(); }));
  l.push_back(mentes<THazipenztarjelentesForm>(
      QStringLiteral("THazipenztarjelentesForm:RendbenAct"),
      [](THazipenztarjelentesForm& w) {
        // The report takes its rows from a table given by name, so an empty one with these two
        // columns is made first. As it is temporary and made only if missing, a repeated
        // preparation on the same connection does no harm.
        sql(
            QStringLiteral("create temp table if not exists tempjelentes "
                           "(egyenleg numeric, sorszamszoveg text)"));
        w.TempTablaNev = QStringLiteral("tempjelentes");
        w.DevizaNev = QStringLiteral("HUF");
      },
      [](THazipenztarjelentesForm& w) { w.RendbenActExecute(); }));
  l.push_back(mentes<TFelhasznalokModForm>(
      QStringLiteral("TFelhasznalokModForm:Új fiók"), [](TFelhasznalokModForm&) {},
      [](TFelhasznalokModForm& w) {
        w.EditLoginName->setText(QStringLiteral("uj"));
        w.EditFullName->setText(QStringLiteral("Új Fiók"));
        w.MentesActExecute();
      }));
  // The user's own password, from the main window's link and in the
  // account editor; the company chosen to enter.
  l.push_back({QStringLiteral("TMainForm:LabelJelszoMod"), [] { JelszoModositas(); }});
  // Opens the account of whoever is logged in when the command is prepared. The new password goes
  // into both fields, so the repetition agrees.
  l.push_back(mentes<TFelhasznalokModForm>(
      QStringLiteral("TFelhasznalokModForm:Saját jelszó"),
      [](TFelhasznalokModForm& w) { w.FelhasznaloID = Foablak().FelhasznaloID; },
      [](TFelhasznalokModForm& w) {
        for (QLineEdit* m : {w.EditPassword, w.IsmetPassword}) m->setText(QStringLiteral("uj jelszo"));
        w.MentesActExecute();
      }));
  l.push_back(mentes<TBejelentkezesForm>(
      QStringLiteral("TBejelentkezesForm/CEGEK:RendbenAct"),
      [](TBejelentkezesForm& w) { w.Mod = QStringLiteral("CEGEK"); },
      [](TBejelentkezesForm& w) {
        w.CegekLista->setCurrentRow(0);
        w.RendbenActExecute();
      }));
  l.push_back(mentes<TJogosultsagokForm>(
      QStringLiteral("TJogosultsagokForm:MentesAct"), [](TJogosultsagokForm& w) { w.FelhasznaloID = 7; },
      [](TJogosultsagokForm& w) { w.MentesActExecute(); }));
  l.push_back(mentes<TCegekModForm>(
      QStringLiteral("TCegekModForm:MentesAct"), [](TCegekModForm&) {},
      [](TCegekModForm& w) { w.MentesActExecute(); }));
  return l;
}

// The prints and exports that a register's or the main window's command
// opens a window for: each window's OK, which prints, sends or writes a
// file.
std::vector<TParancs> nyomtatoAblakParancsok(const QString& mappa) {
  std::vector<TParancs> l;
  // The path is put together while the list is built and kept by value in the save, so the command
  // does not depend on the mappa reference afterwards.
  l.push_back(mentes<TNavEllenorzesForm>(
      QStringLiteral("TNavEllenorzesForm:RendbenAct"), [](TNavEllenorzesForm&) {},
      [fajl = mappa + QStringLiteral("/szamlak.xml")](TNavEllenorzesForm& w) {
        TNavEllenorzesForm::DatumBeallitas(w.kelttol, QDate(2026, 1, 1));
        TNavEllenorzesForm::DatumBeallitas(w.keltig, QDate(2026, 12, 31));
        w.EditUtvonal->setText(fajl);
        w.RendbenActExecute();
      }));
  l.push_back(mentes<TEkaerFeladasForm>(
      QStringLiteral("TEkaerFeladasForm:RendbenAct"), [](TEkaerFeladasForm& w) { w.ForrasID = 1; },
      [fajl = mappa + QStringLiteral("/ekaer.xlsx")](TEkaerFeladasForm& w) {
        w.EditUtvonal->setText(fajl);
        w.RendbenActExecute();
      }));
  l.push_back(mentes<TBoritekForm>(
      QStringLiteral("TBoritekForm:RendbenAct"),
      [](TBoritekForm& w) { w.Memo1->setPlainText(QStringLiteral("Vevő\n6720 Szeged")); },
      [](TBoritekForm& w) { w.RendbenBtnClick(); }));
  // Capturing the bare pointer is enough, because it points to a string literal, which exists for
  // the whole run.
  for (const char* fajta : {"F", "1", "E"})
    l.push_back(mentes<TFelszolitasForm>(
        QStringLiteral("TFelszolitasForm/") + QLatin1String(fajta) + QStringLiteral(":RendbenAct"),
        [fajta](TFelszolitasForm& w) {
          w.BizonylatID = 1;
          w.PartnerID = 1;
          w.LevelTipus = QLatin1String(fajta);
        },
        [](TFelszolitasForm& w) { w.RendbenActExecute(); }));
  l.push_back(mentes<THazipenztarZarasForm>(
      QStringLiteral("THazipenztarZarasForm:RendbenAct"), [](THazipenztarZarasForm& w) { w.Devizanem = QStringLiteral("HUF"); },
      [](THazipenztarZarasForm& w) { w.RendbenActExecute(); }));
  l.push_back(mentes<THazipenztarnyomtForm>(
      QStringLiteral("THazipenztarnyomtForm:RendbenAct"),
      [](THazipenztarnyomtForm&) {
        // The table name comes from the register's class, so the two cannot drift apart. It is
        // filled from the cash movements of the moment; if it is already there, the earlier copy
        // stays.
        sql(QStringLiteral("create temp table if not exists ") + THazipenztarnyilvForm::ListaTabla() +
            QStringLiteral(" as select * from penzmozgasok"));
      },
      [](THazipenztarnyomtForm& w) { w.RendbenActExecute(); }));
  l.push_back(mentes<TMegrendelesnyomtForm>(
      QStringLiteral("TMegrendelesnyomtForm:RendbenAct"), [](TMegrendelesnyomtForm& w) { w.MegrendelesID = 1; },
      [](TMegrendelesnyomtForm& w) { w.RendbenActExecute(); }));
  l.push_back({QStringLiteral("TSzallMegrendelesnyomtForm:RendbenAct"), {}, [] {
                 auto w = std::make_shared<TSzallMegrendelesnyomtForm>(1);
                 w->show();
                 return std::function<void()>([w] { w->RendbenClick(); });
               }});
  l.push_back({QStringLiteral("TGarancialevelnyomtForm:RendbenAct"), {}, [] {
                 // Runs at preparation and not while the list is built, so commands before this
                 // one still see product 1 with its old warranty.
                 sql(QStringLiteral("update termek set garancia = 'H12' where id = 1"));
                 auto w = std::make_shared<TGarancialevelnyomtForm>(
                     TGarancialevelAdatok{QStringLiteral("S"), 1, QDate(2026, 3, 2), QDate(2026, 3, 2)});
                 w->show();
                 return std::function<void()>([w] { w->RendbenActExecute(); });
               }});
  // The label windows over their register's list.
  l.push_back({QStringLiteral("TPartnerEtikettForm:RendbenAct"), {}, [] {
                 // The order of the members matters: the register needs the filter and the label
                 // window needs the register, so they are built in this order. Destruction runs
                 // backwards, and no window is left pointing at one already gone.
                 struct TAblakok {
                   TPartnerSzuresForm szuro;
                   TPartnernyilvForm nyilv{&szuro};
                   TPartnerEtikettForm etikett{&nyilv};
                 };
                 auto w = std::make_shared<TAblakok>();
                 w->nyilv.show();
                 w->etikett.show();
                 return std::function<void()>([w] { w->etikett.RendbenActExecute(); });
               }});
  l.push_back({QStringLiteral("TVonalkodNyomtForm:RendbenAct"), {}, [] {
                 struct TAblakok {
                   TTermekSzuresForm szuro;
                   TTermeknyilvForm nyilv{&szuro};
                   // Takes no pointer to the register, unlike the label window above, yet the
                   // register is shown before it and lives beside it.
                   TVonalkodNyomtForm vonalkod;
                 };
                 auto w = std::make_shared<TAblakok>();
                 w->nyilv.show();
                 w->vonalkod.show();
                 return std::function<void()>([w] { w->vonalkod.RendbenActExecute(); });
               }});
  return l;
}

// Writes the workbook at once and returns its path. Rows and columns count from 0, so the first
// value lands in A1. The values stay variants, which lets a caller mix texts and numbers in a row.
QString munkafuzet(const QString& mappa, const QString& nev, const QList<QVariantList>& sorok) {
  XlsxIro x;
  x.Munkalap(QStringLiteral("Munka1"));
  for (int s = 0; s < sorok.size(); ++s)
    for (int o = 0; o < sorok[s].size(); ++o) x.Ertek(s, o, sorok[s][o]);
  const QString fajl = mappa + QLatin1Char('/') + nev;
  x.Mentes(fajl);
  return fajl;
}

// A wizard through its steps to the write: the file, its rows, the
// columns, the check run (its findings passed over).
void varazsloLepesek(TImportVarazsloKeret& w, const QString& fajl, int utolso,
                     const QList<std::pair<QString, QString>>& oszlopok) {
  // The steps depend on each other: the file and row range come before the first "next", the
  // column letters before the second, which runs the check. The caller's save is then the third
  // click, the one that writes. mentes calls show again afterwards, which does nothing on a
  // visible window.
  w.show();
  w.FajlNev->setText(fajl);
  // Rows are counted from 1 here and the workbooks have no heading, so a single row of data is the
  // range 1 to 1.
  w.EditInduloSor->setText(QStringLiteral("1"));
  w.EditZaroSor->setText(QString::number(utolso));
  w.TovabbBtnClick();
  for (const auto& [mezo, betu] : oszlopok) w.Oszlop(mezo)->setCurrentText(betu);
  w.TovabbBtnClick();
}

// An issuing window over a stored document, opened as its register opens
// it (nyitas), the command run inside.
template <class W>
TParancs kiallitoParancs(const QString& osztaly, const QString& nev, std::function<void()> nyitas,
                         std::function<void(W&)> munka) {
  return {osztaly + QLatin1Char(':') + nev, [osztaly, nyitas, munka] {
            auto& felulet = dynamic_cast<TesztFelulet&>(Felulet());
            // The window runs inside nyitas, so the command cannot be called on it from outside.
            // Instead a handler is left under the class name, works on the window when it comes
            // up, and answers Rejected to let nyitas return.
            felulet.ablakok[osztaly] = [munka](QDialog* d) {
              // The cast is unchecked: osztaly has to name exactly the class given as W, or munka
              // would work on the wrong type.
              munka(*static_cast<W*>(d));
              return int(QDialog::Rejected);
            };
            nyitas();
            // Taken out again, so that a later command opening the same class does not run this
            // one's work.
            felulet.ablakok.erase(osztaly);
          }};
}

std::vector<TParancs> kiallitoParancsok() {
  const auto bejovo = [] {
    TBejovoszamla adatok;
    // The lowest stored invoice is looked up on each run and given as both the document and its
    // source.
    adatok.BizonylatID = adatok.ForrasID = szam(QStringLiteral("select min(id) from bejovoszamla"));
    BejovoszamlaRogzites(adatok);
  };
  const QString bejovoAblak = QStringLiteral("TBejovoszamlaRogzitForm");
  // Both commands open the same stored invoice. The save also types a new number first, so there
  // is something changed to write.
  return {
      kiallitoParancs<TBejovoszamlaRogzitForm>(bejovoAblak, QStringLiteral("Elrsitvonalakmdostsa1"), bejovo,
                                               [](TBejovoszamlaRogzitForm& w) { w.Elrsitvonalakmdostsa1->trigger(); }),
      kiallitoParancs<TBejovoszamlaRogzitForm>(bejovoAblak, QStringLiteral("ActMentes"), bejovo,
                                               [](TBejovoszamlaRogzitForm& w) {
                                                 w.DBSzamlaszam->setText(QStringLiteral("BE-2"));
                                                 w.ActMentes->trigger();
                                               })};
}

// The write step of every import: the partners', products' and special
// prices' workbooks at their preview, the bank statement with a bad row at
// its "continue anyway?" step.
std::vector<TParancs> importParancsok(const QString& mappa) {
  std::vector<TParancs> l;
  // The workbook is written while the list is built but read only at preparation, so the folder
  // has to outlive the whole walk. The values stand in columns A, B and C in the order of the
  // field list below.
  const QString partnerek = munkafuzet(mappa, QStringLiteral("partnerek.xlsx"),
                                       {{QStringLiteral("Új Partner Kft."), 0.1, QStringLiteral("2. EGYSÉGÁR")}});
  l.push_back(mentes<TPartnerImportForm>(
      QStringLiteral("TPartnerImportForm:Beemelés"),
      [partnerek](TPartnerImportForm& w) {
        varazsloLepesek(w, partnerek, 1,
                        {{QStringLiteral("SzlaNev"), QStringLiteral("A")},
                         {QStringLiteral("Kedvezmeny"), QStringLiteral("B")},
                         {QStringLiteral("Arkategid"), QStringLiteral("C")}});
      },
      [](TPartnerImportForm& w) { w.TovabbBtnClick(); }));
  const QString termekek =
      munkafuzet(mappa, QStringLiteral("termekek.xlsx"), {{QStringLiteral("Új termék"), QStringLiteral("db"), 100}});
  l.push_back(mentes<TTermekImportForm>(
      QStringLiteral("TTermekImportForm:Beemelés"),
      [termekek](TTermekImportForm& w) {
        varazsloLepesek(w, termekek, 1,
                        {{QStringLiteral("Megnevezes"), QStringLiteral("A")},
                         {QStringLiteral("Mee"), QStringLiteral("B")},
                         {QStringLiteral("Ear1"), QStringLiteral("C")}});
      },
      [](TTermekImportForm& w) { w.TovabbBtnClick(); }));
  const QString arak = munkafuzet(mappa, QStringLiteral("arak.xlsx"), {{QStringLiteral("Csavar"), 90}});
  l.push_back(mentes<TEgyediArImportForm>(
      QStringLiteral("TEgyediArImportForm:Beemelés"),
      [arak](TEgyediArImportForm& w) {
        // The partner and the way products are identified are set before the wizard starts, as the
        // steps after it only deal with the file and its columns.
        w.PartnerID = 1;
        w.TermekAzonCombo->setCurrentIndex(1);
        varazsloLepesek(
            w, arak, 1,
            {{QStringLiteral("TermekAzon"), QStringLiteral("A")}, {QStringLiteral("EgyediAr"), QStringLiteral("B")}});
      },
      [](TEgyediArImportForm& w) { w.TovabbBtnClick(); }));
  // The first row is good; the second has a text for its date and another for its amount, which
  // brings up the question about going on.
  const QString kivonat =
      munkafuzet(mappa, QStringLiteral("kivonat.xlsx"),
                 {{QStringLiteral("2026.03.05"), QStringLiteral("SZ-1"), 100, QStringLiteral("HUF")},
                  {QStringLiteral("nem dátum"), QStringLiteral("SZ-1"), QStringLiteral("sok"), QStringLiteral("HUF")}});
  // Goes through the steps itself instead of using varazsloLepesek, because the fixed date has to
  // be switched off between the first "next" and the choice of columns, where the date gets column
  // A.
  l.push_back(mentes<TKiegyenlitImportForm>(
      QStringLiteral("TKiegyenlitImportForm:Beemelés"),
      [kivonat](TKiegyenlitImportForm& w) {
        w.show();
        w.FajlNev->setText(kivonat);
        w.EditInduloSor->setText(QStringLiteral("1"));
        w.EditZaroSor->setText(QStringLiteral("2"));
        w.TovabbBtnClick();
        w.CBFixDatum->setChecked(false);
        for (const auto& [mezo, betu] : {std::pair{"Datum", "A"}, std::pair{"Kozlemeny", "B"}, std::pair{"Osszeg", "C"},
                                         std::pair{"Penznem", "D"}})
          w.Oszlop(QString::fromLatin1(mezo))->setCurrentText(QString::fromLatin1(betu));
        w.TovabbBtnClick();
      },
      [](TKiegyenlitImportForm& w) { w.TovabbBtnClick(); }));
  return l;
}

}  // namespace

// Has to run before the commands are prepared: the "Módosítás" ones take the lowest id of their
// table, and invoice 1 needs a settlement to change, delete and export.
void AblakokAdatai(const QString&) {
  // An item in every code list, a settlement of the invoice, a company to
  // edit.
  sql(QStringLiteral("insert into arfolyam (devizanem, datum, ertek) values ('EUR', current_date, 400)"));
  sql(QStringLiteral("insert into csoportok (megnevezes, tipus) values ('Nagyker', 'P1')"));
  sql(QStringLiteral("insert into megjegysablon (megnevezes, tipus) values ('Köszönet', 'S')"));
  sql(QStringLiteral("insert into szallitoiprofil (megnevezes) values ('Saját')"));
  sql(QStringLiteral("insert into termekdij_torzs (tipus, ktkod, megnevezes, mee) values ('T', '1', 'Doboz', 'kg')"));
  sql(QStringLiteral("insert into irsz (irsz, varos) values ('6720', 'Szeged')"));
  // Added only if the table is empty, so shipping modes that already exist are left alone.
  sql(QStringLiteral("insert into szallmod (megnevezes) select 'Futár' where not exists (select 1 from szallmod)"));

  // The invoice id 1, type K and currency HUF are the same values that kiegyenlitesParancsok sets
  // in its windows; change them together.
  sql(
      QStringLiteral("insert into penzmozgasok (pvagyb, sorszam, devizanem, bevetel, kiadas, datum, bizonylatszam, "
                     "jogcim, ugyfelid, ugyfelnev, melleklet, szamlaid, szamlatipus, buildno, osszeg1) values ('B', 0, "
                     "'HUF', 100, 0, current_date, 'SZ-1', '', 1, 'Vevő', 0, 1, 'K', 0, 100)"));
}

// The order of the result is the order of the groups, and it matters because commands change
// shared data. The folder must exist already, since the workbooks are written into it here, and
// stay until the last command has run.
std::vector<TParancs> AblakParancsok(const QString& fajlMappa) {
  std::vector<TParancs> l;
  // Plain function pointers are enough for the groups that need no folder. The code lists come
  // before the settings, whose builder adds a second warehouse as a side effect.
  for (std::vector<TParancs> (*csoport)() :
       {&torzsParancsok, &beallitasParancsok, &kiegyenlitesParancsok, &szerkesztoParancsok, &tovabbiMentesek})
    for (TParancs& p : csoport()) l.push_back(std::move(p));
  for (TParancs& p : importParancsok(fajlMappa)) l.push_back(std::move(p));
  for (TParancs& p : nyomtatoAblakParancsok(fajlMappa)) l.push_back(std::move(p));
  for (TParancs& p : kiallitoParancsok()) l.push_back(std::move(p));
  return l;
}
