// The counter-sale window's header commands: clearing the buyer, the top
// comment, the two date dialogs, the offset of earlier simplified invoices
// and the "Egyéb" menu's visibility.
#include <QAction>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include "common/ablakelemek.h"
#include "common/beallitasok.h"
#include "documents/szamlabeszamitas.h"
#include "retail/blokkmemoszerkeszt.h"
#include "retail/boltieladasrogzit.h"

// One function-local instance is created on the first call and shared from then on: the shell
// fills Datumok, the window calls it. Until it is filled the std::function is empty, which
// datumok() tests before calling it.
TBoltieladasHivasok& BoltieladasHivasok() {
  static TBoltieladasHivasok hivasok;
  return hivasok;
}

// Runs after the frame has built PartnerPanel, DBUgyfelnev, EgyebMenu and ExcelImportAct, since it
// uses all of them without a check.
void TBoltieladasRogzitForm::egyebMenu() {
  VevoClearBtn = KepesEszkozGomb(PartnerPanel, QStringLiteral("VevoClearBtn"), QStringLiteral("ComboClear"),
                                 QStringLiteral("Kiválasztás törlése"));
  // The clear button shares the name field's cell: the field is taken out of its form row and put
  // back in a nested row beside the button, at the same row number, so the row's label stays. When
  // the field is not in the form layout, sor is -1 and the layout is left alone.
  if (auto* partner = qobject_cast<QFormLayout*>(PartnerPanel->layout())) {
    const int sor = [&] {
      int s = -1;
      QFormLayout::ItemRole szerep;
      partner->getWidgetPosition(DBUgyfelnev, &s, &szerep);
      return s;
    }();
    if (sor >= 0) {
      partner->removeWidget(DBUgyfelnev);
      auto* nev = new QHBoxLayout;
      nev->setSpacing(2);
      nev->addWidget(DBUgyfelnev, 1);
      nev->addWidget(VevoClearBtn);
      partner->setLayout(sor, QFormLayout::FieldRole, nev);
    }
  }
  connect(VevoClearBtn, &QToolButton::clicked, this, [this] { VevoClearBtnClick(); });

  MegjegyzesAct = new QAction(QStringLiteral("Megjegyzés a bizonylat felső részén"), this);
  MegjegyzesAct->setObjectName(QStringLiteral("MegjegyzesAct"));
  MegjegyzesAct->setShortcut(Qt::CTRL | Qt::Key_M);
  MegjegyzesAct->setShortcutContext(Qt::WindowShortcut);
  // Adding the action to the window as well as to the menu lets the shortcut work while the menu
  // is closed.
  addAction(MegjegyzesAct);
  TeljesitesMenu = new QAction(QStringLiteral("Számla dátumok megadása"), this);
  TeljesitesMenu->setObjectName(QStringLiteral("TeljesitesMenu"));
  KelteMenu = new QAction(QStringLiteral("Kelte dátum megváltoztatása"), this);
  KelteMenu->setObjectName(QStringLiteral("KelteMenu"));
  BeszamitasAct = new QAction(QStringLiteral("Számla beszámítása (pl. előleg)"), this);
  BeszamitasAct->setObjectName(QStringLiteral("BeszamitasAct"));
  BeszamitasAct->setShortcut(Qt::CTRL | Qt::Key_E);
  BeszamitasAct->setShortcutContext(Qt::WindowShortcut);
  addAction(BeszamitasAct);
  // Every insert goes directly before ExcelImportAct, so the calls read in menu order: comment,
  // separator, offset, the two date commands, separator, Excel import.
  EgyebMenu->insertAction(ExcelImportAct, MegjegyzesAct);
  EgyebMenu->insertSeparator(ExcelImportAct);
  EgyebMenu->insertAction(ExcelImportAct, BeszamitasAct);
  EgyebMenu->insertAction(ExcelImportAct, TeljesitesMenu);
  EgyebMenu->insertAction(ExcelImportAct, KelteMenu);
  EgyebMenu->insertSeparator(ExcelImportAct);
  connect(MegjegyzesAct, &QAction::triggered, this, [this] { MegjegyzesActExecute(); });
  connect(TeljesitesMenu, &QAction::triggered, this, [this] { TeljesitesMenuClick(); });
  connect(KelteMenu, &QAction::triggered, this, [this] { KelteMenuClick(); });
  BeszamitasParancsBekotes(BeszamitasAct, [this] { BeszamitasActExecute(); });
  connect(EgyebMenu, &QMenu::aboutToShow, this, [this] { EgyebMenuPopup(); });
}

// Shared by the menu and the command. Visibility is refreshed only when the menu opens, so the
// command has to test this again when Ctrl+E starts it.
bool TBoltieladasRogzitForm::beszamithato() {
  return FejErtek(QStringLiteral("TIPUSINFO")).toString() == QLatin1String("E") && !Boltieladas.Storno();
}

// The two date commands exclude each other: type "E" shows the one for both dates, another type
// the issue date alone, and that only for a sale not being modified while the setting reads "1".
void TBoltieladasRogzitForm::EgyebMenuPopup() {
  const bool szamla = FejErtek(QStringLiteral("TIPUSINFO")).toString() == QLatin1String("E");
  BeszamitasAct->setVisible(beszamithato());
  TeljesitesMenu->setVisible(szamla);
  KelteMenu->setVisible(!szamla && !Boltieladas.Modositas() &&
                        BeallitasOlvas(QStringLiteral("Számla kelte állítható"), QStringLiteral("1")) ==
                            QLatin1String("1"));
}

// Does nothing while the name field is disabled or when BoltieladasUgyfelTorles returns false. The
// discount box goes back to 0 because TermekAdatokBeallitasa passes its value on with the next
// quick-entry line.
void TBoltieladasRogzitForm::VevoClearBtnClick() {
  if (!DBUgyfelnev->isEnabled() || !BoltieladasUgyfelTorles(Boltieladas))
    return;
  EditKedvezmeny->setValue(0);
  FejMegjelenites();
}

void TBoltieladasRogzitForm::MegjegyzesActExecute() {
  if (!isEnabled() || !MegjegyzesAct->isEnabled())
    return;
  const QString mezo = Beallitas().FelsoMegjegyzesMezo;
  // The header field holds CRLF line ends and the editor works with LF, so the text is converted
  // on the way in and again on the way out. mezo is captured by reference, so the callback may run
  // only while this method is on the stack.
  TBlokkMemoSzerkesztForm::Szerkesztes(
      FejErtek(mezo).toString().replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
      [this, &mezo](const QString& szoveg) { FejIras(mezo, QString(szoveg).replace(QLatin1Char('\n'), QStringLiteral("\r\n"))); },
      this);
  FejMegjelenites();
}

// Common body of both date commands; mezo tells the dialog which one is asked for. Nothing is
// written to the header until the dialog returns true.
void TBoltieladasRogzitForm::datumok(const QString& mezo) {
  if (!isEnabled() || !BoltieladasHivasok().Datumok)
    return;
  QDate kelt = FejErtek(QStringLiteral("KELT")).toDate();
  QDate teljesites = FejErtek(QStringLiteral("TELJESITES")).toDate();
  if (!BoltieladasHivasok().Datumok(mezo, kelt, teljesites))
    return;
  // With "KELT" the fulfilment date follows the issue date: choosing 10 March stores 10 March in
  // both fields. With "TELJESITES" both dates are kept as the dialog gave them.
  if (mezo == QLatin1String("KELT"))
    teljesites = kelt;
  FejIras(QStringLiteral("KELT"), kelt.startOfDay());
  FejIras(QStringLiteral("TELJESITES"), teljesites.startOfDay());
  // The number is set again only after the new dates are in the header, and not for a sale being
  // modified.
  if (!Boltieladas.Modositas())
    BoltieladasSzamlaszamBeallitas(Boltieladas);
  FejMegjelenites();
}

void TBoltieladasRogzitForm::TeljesitesMenuClick() { datumok(QStringLiteral("TELJESITES")); }

void TBoltieladasRogzitForm::KelteMenuClick() { datumok(QStringLiteral("KELT")); }

void TBoltieladasRogzitForm::BeszamitasActExecute() {
  if (!isEnabled() || !beszamithato())
    return;
  const TBeszamitasMunkaPeldany munka{BoltieladasFejMunkaTabla, BoltieladasTetelMunkaTabla,
                                      Boltieladas.TermekdijTablaNev, QString()};
  // The offset is made on the working tables named in munka, and the chosen invoices are noted in
  // Boltieladas. On false the window is left as it was; otherwise header, lines and totals are
  // redrawn, since the widgets do not follow the tables by themselves.
  if (!BeszamitasValasztas(this, DBUgyfelnev, munka, QStringLiteral("E"), Boltieladas.BeszamitottSzamlak, nullptr,
                           &Boltieladas.BeszamitottBuildNo))
    return;
  FejMegjelenites();
  TeteladatokFrissitese();
  CalcOsszesen();
}
