/*
 * Builds the body of the main window, fills the program-wide service and command tables, and runs
 * the checks due when the window first appears. keretLetrehozas creates the panels, menus and
 * stopped timers and ends with parancsokBekotese, which ties command names to their actions.
 * AlabeallitasokEGYSZERIBetoltese then applies a company's settings, mostly as module switches,
 * and the two timer methods arm the web-shop timers from registry values keyed by CegID; all three
 * need the frame to exist. The exchange-rate download has no timer here: button presses try it,
 * and its progress is kept in Foablak().ArfolyamLetoltesAllapot.
 */
#include "app/foablakkeret.h"

#include <QAction>
#include <utility>
#include <QCoreApplication>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "app/beallitasbekotes.h"
#include "app/cegek.h"
#include "app/foparancsok.h"
#include "app/gombpanel.h"
#include "app/infopanel.h"
#include "app/kepgalleria.h"
#include "app/kilepes.h"
#include "app/listanyomtbekotes.h"
#include "app/szamlanyilvbekotes.h"
#include "app/boltieladasbekotes.h"
#include "app/szamlanyomtbekotes.h"
#include "app/szamlazarobekotes.h"
#include "app/mainform.h"
#include "app/memoszerkeszt.h"
#include "app/mnbarfolyam.h"
#include "app/nevjegy.h"
#include "app/scrollmessage.h"
#include "app/sugo.h"
#include "app/szotar.h"
#include "app/termekdijbekotes.h"
#include "app/uzemszunetpanel.h"
#include "common/ablakhelyzet.h"
#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/megjelenites.h"
#include "common/nyomtatas.h"
#include "documents/dokumentumablakok.h"
#include "documents/keziszamlarogzit.h"
#include "orders/megrendelesnyilv.h"
#include "orders/megrendelesrogzit.h"
#include "orders/megrendelesteteleslista.h"
#include "orders/utanrendeleslista.h"
#include "orders/webaruhazfeladas.h"
#include "orders/webshopletoltes.h"
#include "invoices/szamlanyilv.h"
#include "invoices/szamlateteleslista.h"
#include "documents/szamlakiallit.h"
#include "finance/afaanal.h"
#include "finance/boritek.h"
#include "finance/feladaskonyvelesnek.h"
#include "finance/felszolitas.h"
#include "finance/hazipenztarnyilv.h"
#include "imports/adatgyujto.h"
#include "imports/bizonylatxlsimport.h"
#include "masterdata/nyilvantartasok.h"
#include "masterdata/termekfoto.h"
#include "masterdata/torzsfo.h"
#include "masterdata/torzsszolgaltatasok.h"
#include "purchasing/bejovoszamlanyilv.h"
#include "purchasing/bejovoszamlaimport.h"
#include "purchasing/bevetelezesnyilv.h"
#include "purchasing/szallmegrendelesnyilv.h"
#include "purchasing/bejovoszamlarogzit.h"
#include "purchasing/bevetelezeskiallit.h"
#include "sales/ajanlatkiallit.h"
#include "sales/ajanlatnyilv.h"
#include "sales/ajanlatteteleslista.h"
#include "sales/dijbekeroteteleslista.h"
#include "sales/garancialevelnyomt.h"
#include "sales/tigteteleslista.h"
#include "sales/dijbekerokiallit.h"
#include "sales/dijbekeronyilv.h"
#include "sales/munkalapkiallit.h"
#include "sales/tigkiallit.h"
#include "retail/blokknyomt.h"
#include "sales/munkalapnyilv.h"
#include "sales/tignyilv.h"
#include "retail/boltieladasrogzit.h"
#include "retail/nyugtanyilv.h"
#include "sales/szallitolevelkiallit.h"
#include "stockdocs/atadasnyilv.h"
#include "stockdocs/leltarnyilv.h"
#include "stockdocs/gyartasnyilv.h"
#include "sales/szallitolevelnyilv.h"
#include "reports/grafikonkimut.h"
#include "reports/mozgaslista.h"
#include "reports/keszleterteklista.h"
#include "reports/raktarankentilista.h"
#include "reports/termekdijkimut.h"
#include "reports/szavatossaglista.h"
#include "reports/toplista.h"
#include "reports/termekdijablakok.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/felulet.h"
#include "platform/ui/gombmenu.h"
#include "platform/ui/linkcimke.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "session/foablakfrissitok.h"
#include "session/jogkorlat.h"
#include "session/keptar.h"
#include "settings/beallitasfo.h"
#include "settings/emailkuldes.h"
#include "taxauthority/adoellenorzesexportform.h"
#include "taxauthority/editelepites.h"
#include "taxauthority/navfeladas.h"
#include "taxauthority/navtelepites.h"

// One shared object, created at the first call and handed out by reference so that
// parancsokBekotese can assign its fields. Until then both functions are empty, so callers test
// them before calling.
TFoablakSzolgaltatasok& FoablakSzolgaltatasok() {
  static TFoablakSzolgaltatasok sz;
  return sz;
}

// One short side is enough: 1280 x 580 is reported, while exactly 1024 x 600 passes.
bool FelbontasKevesAdat(QSize kepernyo) { return kepernyo.width() < 1024 || kepernyo.height() < 600; }

bool DPIFigyelmeztetesKell(QSize kepernyo, int dpi) {
  // At 96 DPI or below nothing is enlarged, so this check stays silent even on a tiny screen;
  // FelbontasKevesAdat covers that case.
  if (dpi <= 96)
    return false;
  // The required size grows with the DPI and both sides must exceed it. At 120 DPI the limits are
  // 1280 and 750: a 1366 x 768 screen fits, but 1280 x 800 brings the warning because 1280 is not
  // greater than 1280.
  const bool elfer = kepernyo.width() > qRound(1024.0 * dpi / 96) && kepernyo.height() > qRound(600.0 * dpi / 96);
  return !elfer;
}

// Removing the blanks turns a format such as "yyyy. MM. dd." into "yyyy.MM.dd.", the form quoted
// in the question of FormShowEllenorzesek.
QString RovidDatumFormatum() { return QLocale().dateFormat(QLocale::ShortFormat).remove(QLatin1Char(' ')); }

// The stored value is the Hungarian text itself, so a key must match it letter for letter;
// rewording one here would switch off the upload for users who saved the old wording.
int WebaruhazFeltoltesIntervallum(const QString& ertek) {
  static const QHash<QString, int> percek = {
      {QStringLiteral("5 percenként"), 5},   {QStringLiteral("10 percenként"), 10}, {QStringLiteral("15 percenként"), 15},
      {QStringLiteral("30 percenként"), 30}, {QStringLiteral("45 percenként"), 45}, {QStringLiteral("Óránként"), 60},
      {QStringLiteral("2 óránként"), 120},   {QStringLiteral("3 óránként"), 180},   {QStringLiteral("4 óránként"), 240},
  };
  // A text missing from the table yields 0 minutes and so 0 ms, which
  // WebaruhazFeltoltesTimerAllitas takes as off. "2 óránként" gives 120 * 60000 = 7200000 ms.
  return percek.value(ertek) * 60000;
}

// Decides from the state and the time of day alone. At 11:50 state 1 is due but state 2 is not;
// from 12:00 both are. State 0 is due only when forced.
bool ArfolyamLetoltesEsedekes(int allapot, const QTime& ido, bool kenyszer) {
  if (kenyszer)
    return true;
  if (allapot == 0)
    return false;
  return ido >= QTime(12, 0) || (allapot == 1 && ido >= QTime(11, 45));
}

// Gives the state after a download that did not throw. With no rate for today, state 1 at 11:50
// becomes 2, and the next attempt after 12:00 ends in 0 whether or not the rate arrived.
int ArfolyamLetoltesUjAllapot(int allapot, const QDateTime& most, bool maiArfolyamVan) {
  // The noon attempt is the last one of the day. A forced run from state 0 does not match here, so
  // without today's rate it moves on to 1 and opens the schedule again.
  if (allapot > 0 && most.time() >= QTime(12, 0))
    return 0;
  // On a Sunday, or once today's rate is stored, there is nothing to wait for.
  if (most.date().dayOfWeek() == Qt::Sunday || maiArfolyamVan)
    return 0;
  // Forced runs before noon can take the state past 2; ArfolyamLetoltesEsedekes treats such values
  // like 2, because only state 1 gets the 11:45 start.
  return allapot + 1;
}

// The same moment, most, serves the schedule, the query for today's rate and the new state, so the
// three agree even if the download takes long.
void AutomatikusArfolyamLetoltes(bool kenyszer, const QDateTime& most) {
  TMainFormAdatok& f = Foablak();
  // The schedule comes first because it needs neither the registry nor the user's rights, and this
  // function runs at each press of several buttons.
  if (!ArfolyamLetoltesEsedekes(f.ArfolyamLetoltesAllapot, most.time(), kenyszer))
    return;
  const QString kulcs = QStringLiteral("Automatikus arfolyam frissites CEG") + QString::number(f.CegID);
  // Forcing skips only the schedule. The value stored for this company must still be exactly "1"
  // and the user must hold ARFOLYAM_UJ; otherwise the state stays as it was.
  if (RegistryOlvas(true, QStringLiteral("ArfolyamImport"), kulcs, QStringLiteral("0")) != QLatin1String("1") ||
      !JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("ARFOLYAM_UJ"), f.CegID, f.FelhasznaloID, true))
    return;
  const auto& letoltes = FoablakSzolgaltatasok().MNBArfolyamokLetoltese;
  if (!letoltes)
    return;
  try {
    letoltes();
    // Success is judged by the stored data, not by the download's return: a row in ARFOLYAM dated
    // today means the rate has arrived.
    const bool maiVan = RekordSzam(MainConnection, QStringLiteral("ID"), QStringLiteral("ARFOLYAM"),
                                   QStringLiteral("DATUM='") + most.date().toString(Qt::ISODate) +
                                       QLatin1Char('\'')) > 0;
    // Reached only if neither the download nor the query threw, so a failed attempt keeps its
    // place in the schedule.
    f.ArfolyamLetoltesAllapot = ArfolyamLetoltesUjAllapot(f.ArfolyamLetoltesAllapot, most, maiVan);
  } catch (...) {
    // The download is silent: the next button press tries again.
  }
}

// ---- The main window's frame ----

namespace {

// Shared by the registry reads and writes below, so that a value saved by one method, such as the
// background path, is found again by another.
const QString kBeallitasok = QStringLiteral("Beállítások");

// Only the exact text "1" counts as on; an empty or any other value is off.
bool cegBeallitasIgen(const QString& kulcs, const QString& alap) {
  return BeallitasOlvas(kulcs, alap) == QLatin1String("1");
}

// Gives the colour as text that a Qt style sheet accepts; the sheets set in SzinekBeallitasa get
// their colours through it.
QString szinCss(int bgr) { return WinSzin(bgr).name(); }

// The settings button: hides the first-run reminder, opens the window.
void beallBtnClick(TMainForm* foablak) {
  // Tag 1 marks the reminder. With another value, or with no such property, toInt does not give 1
  // and the strip stays as it is.
  if (foablak->FigyelemShape->property("Tag").toInt() == 1)
    foablak->FigyelemShape->hide();
  // The window is a local object with the main window as parent; it is destroyed on return and so
  // leaves the parent's child list by itself.
  TBeallitasFoForm ablak(foablak);
  ModalMutat(&ablak);
}

}  // namespace

// The layout must already belong to a widget, since parentWidget supplies the parent of nearly
// everything created here. Object names matter too: style sheets and findChild look widgets up by
// them.
void TMainForm::keretLetrehozas(QVBoxLayout* layout) {
  QWidget* central = layout->parentWidget();
  FejlecCsik = new QFrame(central);
  FejlecCsik->setObjectName(QStringLiteral("FejlecCsik"));
  FejlecCsik->setFixedHeight(4);
  // Index 1 places the coloured strip right below the layout's first item; the body is appended at
  // the end later.
  layout->insertWidget(1, FejlecCsik);

  auto* torzs = new QHBoxLayout;
  auto* bal = new QVBoxLayout;
  GombPanel = new TGombPanel(central);
  bal->addWidget(GombPanel, 1);
  HelpBtn = new QPushButton(QStringLiteral("Segítség [F1]"), central);
  HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
  HelpBtn->setFlat(true);
  HelpBtn->setIcon(TKepTarForm::Ikon(QStringLiteral("smhelp16")));
  bal->addWidget(HelpBtn);
  torzs->addLayout(bal);

  auto* jobb = new QGridLayout;
  ImgHatterkep = new QLabel(central);
  ImgHatterkep->setObjectName(QStringLiteral("ImgHatterkep"));
  ImgHatterkep->setScaledContents(true);
  // With the Ignored policy the picture's own size has no say in the layout. Otherwise a large
  // photo would push the window wider, although setScaledContents scales it to the label anyway.
  ImgHatterkep->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  // The picture answers a right click with its own action, so the window's PopupMenu1 does not
  // open over it.
  ImgHatterkep->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* hatterMenu = new QAction(QStringLiteral("Háttérkép megváltoztatása"), ImgHatterkep);
  hatterMenu->setObjectName(QStringLiteral("Httrkpmegvltoztatsa1"));
  ImgHatterkep->addAction(hatterMenu);
  connect(hatterMenu, &QAction::triggered, this, &TMainForm::Httrkpmegvltoztatsa1Click);
  InfoPanel = new TInfoPanel(central);
  // The picture spans all four cells and InfoPanel shares the top right one. InfoPanel is drawn
  // above it because it was created later under the same parent, so keep that order.
  jobb->addWidget(ImgHatterkep, 0, 0, 2, 2);
  jobb->addWidget(InfoPanel, 0, 1, Qt::AlignTop | Qt::AlignRight);
  jobb->setRowStretch(1, 1);
  jobb->setColumnStretch(0, 1);
  torzs->addLayout(jobb, 1);
  layout->addLayout(torzs, 1);

  UzemszunetPanel = new TUzemszunetPanel(central);
  Menuk = new TFoMenuk(this);
  MegrendelesLetoltTimer = new QTimer(this);
  MegrendelesLetoltTimer->setObjectName(QStringLiteral("MegrendelesLetoltTimer"));
  WebaruhazFeltoltesTimer = new QTimer(this);
  WebaruhazFeltoltesTimer->setObjectName(QStringLiteral("WebaruhazFeltoltesTimer"));
  // Neither timer is started here. The ten seconds are only an initial value;
  // MegrendelesLetoltTimerAllitas and WebaruhazFeltoltesTimerAllitas set the real interval before
  // they start them.
  for (QTimer* t : {MegrendelesLetoltTimer, WebaruhazFeltoltesTimer})
    t->setInterval(10000);
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this, [this] {
    // Set just before the menu opens, so that exactly one of hide and show is offered. Akcio
    // returns null for an unknown name, so both names must stay in the command table.
    Menuk->Akcio(QStringLiteral("MenuInfoPultKI"))->setVisible(InfoPanel->isVisible());
    Menuk->Akcio(QStringLiteral("MenuInfoPultBE"))->setVisible(!InfoPanel->isVisible());
    Menuk->Menu(QStringLiteral("PopupMenu1"))->popup(QCursor::pos());
  });
  // Has to come last: it uses the menus, both panels, the help button and the timers created
  // above.
  parancsokBekotese();
}

// The button is looked up by object name at each call, so the gomb text must equal the name the
// button carries.
void TMainForm::menuMutatas(const QString& menu, const QString& gomb) {
  MenuGombnal(Menuk->Menu(menu), findChild<QWidget*>(gomb));
}

// Installs services first, then command actions, then refreshes what is enabled, and finally
// connects the signals. Actions stored in program-wide tables test MainForm when they run instead
// of capturing this, so they do nothing while there is no main window.
void TMainForm::parancsokBekotese() {
  KilepesSzolgaltatasok().NavlogSzerintUzemszunet = NavBekotesTelepitese([](bool lathato) {
    if (MainForm) {
      // Showing or hiding this panel changes the room for the message panels, hence the
      // realignment straight after.
      MainForm->UzemszunetPanel->setVisible(lathato);
      MainForm->UzenetPanelekIgazitasa();
    }
  });
  KilepesSzolgaltatasok().EDISzamlakUjrakuldese = EDITelepites();
  KilepesSzolgaltatasok().WebaruhazFeladas = WebaruhazFeladas;
  NavFeladasTelepitese(KilepesSzolgaltatasok().SzamlaFeladas, KilepesSzolgaltatasok().NAVSTATUSLekerdezesFrissites);
  // The service takes no arguments, so the year is worked out at the time of the call; a program
  // left running over New Year asks for the new year's rates.
  FoablakSzolgaltatasok().MNBArfolyamokLetoltese = [] { MNBArfolyamokLetoltese(QDate::currentDate().year(), true); };
  FoablakSzolgaltatasok().WebshopRendelesekLetoltese = WebshopRendelesekLetoltese;
  TorzsSzolgaltatasokTelepitese(MNBArfolyamokLetoltese, SzotarSzerkesztes);
  TermekKepMegtekintes() = KepMegtekintes;
  TermekdijMennyisegBekeresTelepitese();
  TermekdijAblakokTelepitese();
  BeallitasHivasokTelepitese();
  ListaNyomtatasokTelepitese();
  GarancialevelTelepitese();
  SzamlaNyomtatasBekotese();
  SzamlaZaroPanelTelepitese();
  // Registers a button that opens a menu. The names are captured by value because the action runs
  // long after this method has returned.
  const auto menuGomb = [](const QString& gomb, const QString& menu, bool arfolyam) {
    FoParancsMuveletBeallitas(gomb, [gomb, menu, arfolyam] {
      // Tried before the menu opens, so a document started from it can already use a fresh rate.
      // Errors raised by the download are swallowed there and do not keep the menu from opening.
      if (arfolyam)
        AutomatikusArfolyamLetoltes(false);
      if (MainForm)
        MainForm->menuMutatas(menu, gomb);
    });
  };
  menuGomb(QStringLiteral("ErtekesitesBtn"), QStringLiteral("ErtekesitesMenu"), true);
  menuGomb(QStringLiteral("UjBizonylatBtn"), QStringLiteral("UjBizonylatMenu"), true);
  menuGomb(QStringLiteral("KimutatBtn"), QStringLiteral("KimutMenu"), false);
  menuGomb(QStringLiteral("LeltarBtn"), QStringLiteral("LeltarMenu"), false);
  menuGomb(QStringLiteral("BevetelezesBtn"), QStringLiteral("BevetelezesMenu"), false);
  FoParancsMuveletBeallitas(QStringLiteral("TorzsBtn"), [] {
    AutomatikusArfolyamLetoltes(false);
    TorzsadatokKarbantartasa();
  });
  // After a yes this hands over to the TermekekBtn command, whose own rights are checked again in
  // FoParancsFuttatas. The table entry names the same command as its continuation.
  FoParancsMuveletBeallitas(QStringLiteral("Leltrvnyomtatsa1"), [] {
    if (IgenNemKerdes(QStringLiteral("A leltárív a Terméknyilvántartás ablak Nyomtatás funkcióját használva nyomtatható "
                                     "ki!\r\rSzeretné megnyitni a Terméknyilvántartás ablakot?"),
                      QStringLiteral("Kérdés")))
      FoParancsFuttatas(QStringLiteral("TermekekBtn"));
  });
  FoParancsMuveletBeallitas(QStringLiteral("BeallBtn"), [] {
    if (MainForm)
      beallBtnClick(MainForm);
  });
  FoablakFrissitok().SzinekBeallitasa = [] {
    if (MainForm)
      MainForm->SzinekBeallitasa();
  };
  FoablakFrissitok().SugoTema = [](const QString& temakor) { ShowHelpTopic(temakor); };
  FoablakFrissitok().KeziSzamlaMenu = [](bool lathato) {
    if (MainForm)
      MainForm->modulKapcsolas(TModul::KeziSzamla, lathato);
  };
  // A hidden panel is not refreshed; MenuInfoPultBE makes up for that by refreshing as soon as it
  // shows the panel.
  FoablakFrissitok().InfoPanelFrissites = [] {
    if (MainForm && MainForm->InfoPanel->isVisible())
      MainForm->InfoPanelFrissites();
  };
  FoablakFrissitok().TobbRaktarMenuOnOff = [] {
    if (MainForm)
      MainForm->TobbRaktarMenuOnOff();
  };
  FoablakFrissitok().TermekdijMenuOnOff = [] {
    if (MainForm)
      MainForm->TermekdijMenuOnOff();
  };
  FoablakAblakok().MegjegyzesSzerkesztes = [](QTextEdit* megjegyzes) { return TMemoSzerkesztForm::Szerkesztes(megjegyzes); };
  FoablakAblakok().GorgetettUzenet = ::GorgetettUzenet;
  DokumentumAblakokTelepitese();
  BizonylatXLSImportTelepitese();
  AdatgyujtoTelepitese();
  // These installers receive the registration function itself and enter their actions under
  // command names of their own. A later registration for the same name replaces the earlier one,
  // so the order of calls matters if two share a name.
  SzamlaKiallitasTelepitese(FoParancsMuveletBeallitas);
  KeziszamlaRogzitesTelepitese(FoParancsMuveletBeallitas);
  MegrendelesRogzitesTelepitese(FoParancsMuveletBeallitas);
  BevetelezesKiallitasTelepitese(FoParancsMuveletBeallitas);
  BejovoszamlaRogzitesTelepitese(FoParancsMuveletBeallitas);
  DijbekeroKiallitasTelepitese(FoParancsMuveletBeallitas);
  TigKiallitasTelepitese(FoParancsMuveletBeallitas);
  MunkalapKiallitasTelepitese(FoParancsMuveletBeallitas);
  SzallitolevelKiallitasTelepitese(FoParancsMuveletBeallitas);
  AjanlatKiallitasTelepitese(FoParancsMuveletBeallitas);
  BoltieladasRogzitesTelepitese(FoParancsMuveletBeallitas);
  BoltieladasHivasokTelepitese();
  BlokkNyomtatasTelepitese();
  EmailAblakokTelepitese();
  // Closing goes through QWidget::close, so the window's close event still decides whether it
  // really closes.
  FoParancsMuveletBeallitas(QStringLiteral("KilepBtn"), [] {
    if (MainForm)
      MainForm->close();
  });
  FoParancsMuveletBeallitas(QStringLiteral("MenuInfoPultKI"), [] {
    if (MainForm)
      MainForm->InfoPanel->hide();
  });
  FoParancsMuveletBeallitas(QStringLiteral("MenuInfoPultBE"), [] {
    if (!MainForm)
      return;
    MainForm->InfoPanel->show();
    MainForm->InfoPanelFrissites();
  });
  NyilvantartasokTelepitese(FoParancsMuveletBeallitas);
  SzamlanyilvTelepitese(FoParancsMuveletBeallitas, [] {
    if (MainForm)
      MainForm->InfopanelNavStatusFrissites(false);
  });
  SzamlanyilvHivasokTelepitese();
  BejovoSzamlanyilvTelepitese(FoParancsMuveletBeallitas);
  BejovoszamlaImportTelepitese();
  SzallitolevelnyilvTelepitese(FoParancsMuveletBeallitas);
  DijbekeronyilvTelepitese(FoParancsMuveletBeallitas);
  NyugtanyilvTelepitese(FoParancsMuveletBeallitas);
  TignyilvTelepitese(FoParancsMuveletBeallitas);
  MunkalapnyilvTelepitese(FoParancsMuveletBeallitas);
  AjanlatnyilvTelepitese(FoParancsMuveletBeallitas);
  AjanlatteteleslistaTelepitese(FoParancsMuveletBeallitas);
  DijbekeroteteleslistaTelepitese(FoParancsMuveletBeallitas);
  TigteteleslistaTelepitese(FoParancsMuveletBeallitas);
  BevetelezesnyilvTelepitese(FoParancsMuveletBeallitas);
  SzallMegrendelesnyilvTelepitese(FoParancsMuveletBeallitas);
  MegrendelesnyilvTelepitese(FoParancsMuveletBeallitas);
  MegrendelesteteleslistaTelepitese(FoParancsMuveletBeallitas);
  UtanrendeleslistaTelepitese(FoParancsMuveletBeallitas);
  AtadasokTelepitese(FoParancsMuveletBeallitas);
  LeltarokTelepitese(FoParancsMuveletBeallitas);
  GyartasokTelepitese(FoParancsMuveletBeallitas);
  EladottTetelekTelepitese(FoParancsMuveletBeallitas);
  MozgaslistaTelepitese(FoParancsMuveletBeallitas);
  RaktarankentilistaTelepitese(FoParancsMuveletBeallitas);
  KeszleterteklistaTelepitese(FoParancsMuveletBeallitas);
  SzavatossaglistaTelepitese(FoParancsMuveletBeallitas);
  TermekdijKimutatasTelepitese(FoParancsMuveletBeallitas);
  HazipenztarTelepitese(FoParancsMuveletBeallitas);
  BoritekTelepitese();
  FelszolitasTelepitese();
  AfaanalTelepitese(FoParancsMuveletBeallitas);
  FeladasKonyvelesnekTelepitese(FoParancsMuveletBeallitas);
  AdoellenorzesExportTelepitese(FoParancsMuveletBeallitas);
  // After every subsystem installed its filter dialogs.
  ToplistakTelepitese(FoParancsMuveletBeallitas);
  GrafikonTelepitese(FoParancsMuveletBeallitas);
  FoParancsMuveletBeallitas(QStringLiteral("LabelDB5InfoPanel"), [] {
    if (MainForm)
      MainForm->InfoPanel->LabelDB5InfoPanelClick();
  });
  // TFoMenuk already did this in its constructor, before the actions above were registered.
  // Without a second round the menu items would keep the state worked out from an empty action
  // table.
  Menuk->EngedelyezesFrissites();
  GombPanel->EngedelyezesFrissites();
  InfoPanel->EngedelyezesFrissites();

  connect(InfoPanel, &TInfoPanel::Bezaras, InfoPanel, &QWidget::hide);
  connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(QString()); });
  new QShortcut(QKeySequence(Qt::Key_F1), this, [] { ShowHelpTopic(QStringLiteral("fokepernyo.htm")); });
  // Escape runs the same command as the exit button, so both take one path through the command
  // table.
  new QShortcut(QKeySequence(Qt::Key_Escape), this, [] { FoParancsFuttatas(QStringLiteral("KilepBtn")); });
  connect(LabelCegKarb, &LinkCimke::Click, this, [this] {
    // The order timer rests while companies are being edited, so no download starts in the middle
    // of it. It is started again only if it was running before, and then waits a full interval.
    const bool fut = MegrendelesLetoltTimer->isActive();
    MegrendelesLetoltTimer->stop();
    CegekKarbantartasa();
    if (fut)
      MegrendelesLetoltTimer->start();
  });
  connect(LabelNevjegy, &LinkCimke::Click, this, [] {
    TNevjegyForm ablak;
    // The first argument is the program itself, so it is left out.
    ablak.Parancssor = QCoreApplication::arguments().mid(1);
    ModalMutat(&ablak);
  });
  connect(MegrendelesLetoltTimer, &QTimer::timeout, this, [this] {
    // The service is fetched at each timeout, so a replacement takes effect without reconnecting
    // the timer.
    if (const auto& letoltes = FoablakSzolgaltatasok().WebshopRendelesekLetoltese)
      letoltes(true);
    // Runs after the download so that newly arrived orders are counted. The connection is tested
    // at this point because the query behind the counter needs it open.
    if (InfoPanel->isVisible() && Kapcsolat(MainConnection).isOpen())
      InfoPanel->NyitottMegrendelesekFrissites();
  });
  // Uses the very service that parancsokBekotese stored for the exit sequence, so both upload
  // through one function.
  connect(WebaruhazFeltoltesTimer, &QTimer::timeout, this, [] {
    if (const auto& feltoltes = KilepesSzolgaltatasok().WebaruhazFeladas)
      feltoltes(true);
  });
}

// Needs the finished frame, since it styles the panels made in keretLetrehozas. Colours are loaded
// first, then the general colouring is applied, then the separate sheets for header, links and
// panels.
void TMainForm::SzinekBeallitasa() {
  SzinekBetoltese();
  const TSzinek& sz = Szinek();
  AlkalmazasSzinezes();
  AblakSzinezes(this);
  const QString fejSzoveg = QStringLiteral("color: %1;").arg(szinCss(sz.SzinFejlecSzoveg));
  for (QLabel* l : {AblakFejFelirat, LabelVerzioszam, FeliratCegnev})
    l->setStyleSheet(fejSzoveg);
  const QString link = QStringLiteral("color: %1;").arg(szinCss(sz.SzinLink));
  // The element type is spelled out so that pointers to QLabel and to classes derived from it can
  // share the list; a bare braced list would need identical types.
  for (QLabel* l : std::initializer_list<QLabel*>{LabelVerzio, LabelNevjegy, LabelJelszoMod, LabelUserKarb,
                                                  LabelCegKarb, LabelCegValasztas})
    l->setStyleSheet(link);
  HelpBtn->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; }").arg(szinCss(sz.SzinLink)));
  // The result of findChild is used at once, so a QFrame named FejlecPanel must exist under the
  // window.
  findChild<QFrame*>(QStringLiteral("FejlecPanel"))
      ->setStyleSheet(QStringLiteral("QFrame#FejlecPanel { background: %1; }").arg(szinCss(sz.SzinFejlec)));
  FejlecCsik->setStyleSheet(QStringLiteral("background: %1;").arg(szinCss(sz.SzinFejlecCsik)));
  // Selecting by object name keeps the background on the frame itself; without a selector the
  // buttons inside would take it over too.
  GombPanel->setStyleSheet(QStringLiteral("QFrame#GombPanel { background: %1; }").arg(szinCss(sz.SzinGombPanel)));
  FigyelemShape->setStyleSheet(QStringLiteral("QFrame#FigyelemShape { background: %1; } QLabel { color: white; }")
                                   .arg(szinCss(sz.SzinUzenetPanel)));
  // A LinkCimke is also a QLabel, and both rules weigh the same, so the later one wins. The link
  // colour must therefore stay behind the white of QLabel.
  InfoPanel->setStyleSheet(QStringLiteral("QFrame#InfoPanel { background: %1; } QLabel { color: white; } "
                                          "LinkCimke { color: %2; }")
                               .arg(szinCss(sz.SzinUzenetPanel), szinCss(sz.SzinPanelLink)));
  UzemszunetPanel->Szinezes();
  GombokFormazasa(this);
}

void TMainForm::UzenetPanelekIgazitasa() { UzemszunetPanel->UzenetPanelekIgazitasa(); }

// Shows or hides every command of a module switch: menu items, buttons
// and information-panel lines.
void TMainForm::modulKapcsolas(TModul modul, bool lathato) {
  // Changes visibility only; whether a command may run is decided elsewhere. For
  // TModul::Hazipenztar no menu item is touched, but the loop below switches HazipenztarBtn on the
  // button panel and LabelDB5InfoPanel on the information panel.
  Menuk->ModulLathatosag(modul, lathato);
  for (const TFoParancs& c : FoParancsok()) {
    if (c.Modul != modul)
      continue;
    if (c.Hely == QLatin1String("GombPanel"))
      GombPanel->GombLathatosag(c.Nev, lathato);
    else if (c.Hely == QLatin1String("InfoPanel"))
      InfoPanel->SorLathatosag(c.Nev, lathato);
  }
}

void TMainForm::BlokkosErtekesitesMenukOnOff(bool lathato) { modulKapcsolas(TModul::Blokkos, lathato); }

// Like the other switch methods, this can be called again after a setting changes, since it reads
// the current value and applies it in both directions.
void TMainForm::HazipenztarOnOff() {
  modulKapcsolas(TModul::Hazipenztar, cegBeallitasIgen(QStringLiteral("Házipénztár kell"), QStringLiteral("1")));
}

void TMainForm::TobbRaktarMenuOnOff() {
  // Counts all rows of RAKTAR, not those open to the user: the menus follow the company's
  // warehouses, and the user's limits are applied when a command runs.
  const bool tobb = RekordSzam(MainConnection, QStringLiteral("ID"), QStringLiteral("RAKTAR"), QString()) > 1;
  modulKapcsolas(TModul::TobbRaktar, tobb);
  InfoPanel->TobbRaktarMenu = tobb;
  const QString lista = RaktarIdLista(EngedelyezettRaktarakLekerdezes());
  // Passes true when a single warehouse is concerned: there is at most one, or the user's list
  // holds one id. With three warehouses, "2" gives true, "2,5" false and an empty list false.
  InfoPanel->KeszletFelirat(!tobb || (!lista.isEmpty() && !lista.contains(QLatin1Char(','))));
}

void TMainForm::GyartasMenuOnOff() {
  modulKapcsolas(TModul::Gyartas, cegBeallitasIgen(QStringLiteral("Gyártás funkció"), QStringLiteral("0")));
}

void TMainForm::MunkalapMenuOnOff() {
  modulKapcsolas(TModul::Munkalap, cegBeallitasIgen(QStringLiteral("Munkalap funkció"), QStringLiteral("0")));
}

void TMainForm::TermekdijMenuOnOff() { modulKapcsolas(TModul::Termekdij, TermekdijHasznalatban()); }

// Loads what depends on the entered company: decimals and main currency, module switches, the
// information panel, PDF and print settings. The panel and menus must exist by then.
void TMainForm::AlabeallitasokEGYSZERIBetoltese() {
  MennyisegTizedes = BeallitasOlvas(QStringLiteral("Mennyiség tizedes"), QStringLiteral("2")).toInt();
  SulyTizedes = BeallitasOlvas(QStringLiteral("Súly tizedes"), QStringLiteral("4")).toInt();
  // Set before the query, so that a read that fails at once still leaves a currency name and zero
  // decimals to work with.
  FoDevizanem = QStringLiteral("HUF");
  FoDevizaEgysegarTizedes = FoDevizaReszTizedes = FoDevizaVegTizedes = 0;
  try {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select megnevezes,tizedesear,tizedesresz,tizedesveg from DEVIZANEM where id=1"));
    // Without the currency with id 1 the program is told to stop, and the return keeps the module
    // switches and panel settings below from being applied.
    if (q.Eof()) {
      FigyelmeztetoUzenet(QStringLiteral("A fő devizanem nem található!"));
      ProgramLeallitas();
      return;
    }
    FoDevizanem = q.AsString(QStringLiteral("megnevezes"));
    FoDevizaEgysegarTizedes = q.AsInteger(QStringLiteral("tizedesear"));
    FoDevizaReszTizedes = q.AsInteger(QStringLiteral("tizedesresz"));
    FoDevizaVegTizedes = q.AsInteger(QStringLiteral("tizedesveg"));
  } catch (const AdatbazisHiba& e) {
    // The reconnection that loads them again fails with the connection.
    if (e.kapcsolatMegszakadt())
      throw;
    // Reached for database errors that left the connection alive; the user is warned and loading
    // goes on with the values set so far.
    FigyelmeztetoUzenet(QStringLiteral("A tizedesbeállítások beolvasása közben hiba történt!"));
  }
  // The message is queued rather than shown here; VaroUzenetekKiirasa shows the queue once the
  // main window is on screen.
  if (EngedelyezettRaktarakLekerdezes() == kNincsRaktar)
    FoablakraVaroUzenetek << QStringLiteral("A kezelésére engedélyezett raktárak egyike sem létezik már, így ebben a cégben "
                                            "egyetlen raktárral sem dolgozhat!\rKérje meg a Rendszergazdát, hogy állítsa be "
                                            "újra a raktárjogosultságait!");
  modulKapcsolas(TModul::KeziSzamla, cegBeallitasIgen(QStringLiteral("Kézi számlák rögzítése"), QStringLiteral("0")));
  BlokkosErtekesitesMenukOnOff(cegBeallitasIgen(QStringLiteral("Blokknyomtatós értékesítés"), QStringLiteral("1")));
  HazipenztarOnOff();
  TobbRaktarMenuOnOff();
  GyartasMenuOnOff();
  MunkalapMenuOnOff();
  TermekdijMenuOnOff();
  // This line and LabelDB10InfoPanel belong to no module in the command table, so modulKapcsolas
  // cannot reach them and their settings are applied directly.
  InfoPanel->SorLathatosag(QStringLiteral("LabelDB6InfoPanel"),
                           cegBeallitasIgen(QStringLiteral("Minimális készlet figyelmeztetés"), QStringLiteral("0")));
  InfoPanel->SorLathatosag(QStringLiteral("LabelDB10InfoPanel"),
                           !BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).isEmpty());
  // The user's registry choice and the right are both needed; the right is checked only if the
  // panel is wanted at all.
  const bool infoPult =
      RegistryOlvas(true, kBeallitasok, QStringLiteral("Információs pult megjelenítése"), QStringLiteral("1")) ==
          QLatin1String("1") &&
      JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("INFOPULT_MEGTEKINTES"), CegID, FelhasznaloID, true);
  InfoPanel->setVisible(infoPult);
  // The counters are worked out only for a visible panel, which spares their work when it is
  // switched off.
  if (infoPult)
    InfoPanelFrissites();
  // A malformed PDF setting is told, not fatal to entering the company.
  try {
    PDFBeallitasokAlkalmazasa();
  } catch (const std::invalid_argument& e) {
    FigyelmeztetoUzenet(QString::fromUtf8(e.what()));
  }
  NyomtatasFontKorrekcio =
      RegistryOlvas(true, QStringLiteral("Nyomtatás"), QStringLiteral("PrintFontCutCorrectIsOn"), QStringLiteral("1")) ==
      QLatin1String("1");
}

void TMainForm::InfoPanelFrissites() { InfoPanel->InfoPanelFrissites(); }

int TMainForm::InfopanelNavStatusFrissites(bool kenyszer) { return InfoPanel->InfopanelNavStatusFrissites(kenyszer); }

// Reads the interval under a key that ends in CegID, so it has to run again after a change of
// company.
void TMainForm::MegrendelesLetoltTimerAllitas() {
  const int percek = RegistryOlvas(true, kBeallitasok, QStringLiteral("Webrendelés letöltés CEG") + QString::number(CegID),
                                   QStringLiteral("0"))
                         .toInt();
  // Stopped first in either case, so that moving to a company without an interval leaves no timer
  // running from the previous one.
  MegrendelesLetoltTimer->stop();
  if (percek > 0) {
    // The registry holds minutes: "15" becomes 900000 ms. Text that is not a number converts to 0
    // and leaves the timer off.
    MegrendelesLetoltTimer->setInterval(percek * 60000);
    MegrendelesLetoltTimer->start();
  }
}

void TMainForm::WebaruhazFeltoltesTimerAllitas() {
  // Here the registry holds a phrase, not a number. The default "Kikapcsolva" is not in the
  // interval table, so it gives 0 ms and the timer stays stopped.
  const int ms = WebaruhazFeltoltesIntervallum(RegistryOlvas(
      true, kBeallitasok, QStringLiteral("Webáruház feltöltés CEG") + QString::number(CegID), QStringLiteral("Kikapcsolva")));
  WebaruhazFeltoltesTimer->stop();
  if (ms > 0) {
    WebaruhazFeltoltesTimer->setInterval(ms);
    WebaruhazFeltoltesTimer->start();
  }
}

bool TMainForm::HatterkepBetoltese(const QString& fajl) {
  const QString alap = ProgramUtvonal + QStringLiteral("/hatter-qx-uj.jpg");
  // Tries the chosen picture, then the built-in one, so a moved or damaged file falls back to the
  // default. An empty name goes straight to the default. If nothing loads, the label keeps its
  // content and the result is false.
  for (const QString& f : {fajl.isEmpty() ? alap : fajl, alap}) {
    QPixmap kep;
    if (kep.load(f)) {
      ImgHatterkep->setPixmap(kep);
      return true;
    }
  }
  return false;
}

void TMainForm::Httrkpmegvltoztatsa1Click() {
  const QString fajl = Felulet().fajlMegnyitas(
      this, QStringLiteral("Háttérkép választása"), QString(),
      QStringLiteral("Összes kép (*.gif *.jpg *.bmp);;CompuServe GIF Image (*.gif);;JPEG Image File (*.jpg);;"
                     "Bitmaps (*.bmp)"));
  QPixmap kep;
  // Cancelling or choosing an unreadable file changes neither the picture nor the registry, so a
  // path is saved only after it has loaded once.
  if (fajl.isEmpty() || !kep.load(fajl))
    return;
  ImgHatterkep->setPixmap(kep);
  // Only the path is kept, not a copy of the picture; the next start loads it from there through
  // HatterkepBetoltese.
  RegistryIr(true, kBeallitasok, QStringLiteral("Háttérkép"), fajl);
}

void TMainForm::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // Qt sends a show event each time the window reappears, yet the checks and the loading of the
  // background belong to the first one only.
  if (!m_elsoMegjelenes)
    return;
  // Cleared before the checks because they open message boxes, and a further show event arriving
  // meanwhile must not start them again.
  m_elsoMegjelenes = false;
  FormShowEllenorzesek();
  MinimalisMeretBeallitas(this, 905, 600);
  HatterkepBetoltese(RegistryOlvas(true, kBeallitasok, QStringLiteral("Háttérkép"), QString()));
  // Over the main window once it is drawn.
  QTimer::singleShot(0, this, &TMainForm::VaroUzenetekKiirasa);
}

void TMainForm::VaroUzenetekKiirasa() {
  // The queue is emptied before the first box opens. A message added while a box is up goes into
  // the fresh list, so the loop's own list does not change and nothing is shown twice.
  const QStringList uzenetek = std::exchange(Foablak().FoablakraVaroUzenetek, {});
  for (const QString& uzenet : uzenetek)
    FigyelmeztetoUzenet(uzenet);
}

void TMainForm::FormShowEllenorzesek() {
  const QScreen* kepernyo = screen();
  // With no screen known, 1024 x 600 at 96 DPI is assumed, values for which neither size check
  // warns.
  const QSize meret = kepernyo ? kepernyo->size() : QSize(1024, 600);
  const int dpi = kepernyo ? qRound(kepernyo->logicalDotsPerInch()) : 96;
  // Each check has its own registry switch, on by default and off for any value other than "1".
  const auto ellenorzes = [](const QString& nev) {
    return RegistryOlvas(true, kBeallitasok, nev, QStringLiteral("1")) == QLatin1String("1");
  };
  // The measurement comes first, so the registry is read only when there is something to warn
  // about.
  if (FelbontasKevesAdat(meret) && ellenorzes(QStringLiteral("Felbontás ellenőrzés")))
    FigyelmeztetoUzenet(QStringLiteral("FIGYELEM!\rÖn olyan alacsony képernyőfelbontást használ, mellyel a program "
                                       "nem használható!\rA program futtatásához legalább 1024x600 képernyőfelbontás "
                                       "szükséges!"));
  if (DPIFigyelmeztetesKell(meret, dpi) && ellenorzes(QStringLiteral("DPI ellenőrzés")))
    FigyelmeztetoUzenet(QStringLiteral(
        "FIGYELEM!\r\rÖn a Windows-t jelenleg nem az alapbeállítás szerinti betűmérettel használja, ezért egyes "
        "ablakok nem fognak kiférni a képernyőre, illetve egyéb megjelenítési hibákat tapasztalhat!\r\rA "
        "megjelenítési hibák elhárításához állítsa vissza a Windows-t a normál (100%-os vagy 96 DPI-s) betűméretre, "
        "majd indítsa újra számítógépét!"));
  const QString formatum = RovidDatumFormatum();
  // Only the first two letters are compared, ignoring case: "yyyy.MM.dd." passes in silence,
  // "dd.MM.yyyy" leads to the question.
  if (!formatum.startsWith(QLatin1String("YY"), Qt::CaseInsensitive) &&
      ellenorzes(QStringLiteral("Dátumformátum vizsgálat induláskor")) &&
      !IgenNemKerdes(QStringLiteral("A Windows jelenlegi dátumformátuma (") + formatum +
                         QStringLiteral(") eltér a magyar dátumformátumtól (yyyy.MM.dd.)!\rMódosítsa a Windows területi "
                                        "beállítását, amennyiben szeretné, hogy a dátumok megjelenítése év-hó-nap "
                                        "szerint történjen!\r\rSzeretné, hogy ez az üzenet a program következő "
                                        "indulásakor is megjelenjen?"),
                     QStringLiteral("Figyelem"), QMessageBox::Yes))
    RegistryIr(true, kBeallitasok, QStringLiteral("Dátumformátum vizsgálat induláskor"), QStringLiteral("0"));
}
