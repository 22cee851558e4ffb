/*
 * Builds the e-invoice settings window, fills it from the stored settings and writes it back. The
 * constructor only creates the widgets and signal links; a showing that the program asks for goes
 * through FormShow, which loads the values. The base class's RendbenActExecute then calls
 * EllenorzesOK, which tries the account live, and mentes, which stores it. CBEdi governs which
 * controls are usable, and whether the host and port fields are hidden decides if they are checked
 * and saved.
 */
#include "taxauthority/eszamlabeall.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/beallitasok.h"
#include "common/nyomtatas.h"
#include "common/titokmezo.h"
#include "platform/registry/registry.h"
#include "platform/report/riportkimenet.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/keptar.h"
#include "taxauthority/adoszamellenorzes.h"
#include "taxauthority/edikuldes.h"

namespace {

const QString kSugoOldal = QStringLiteral("eszamlabeall.htm");
const QString kSorvege = QStringLiteral("\r\n");
const QString kNyomtatoSzekcio = QStringLiteral("Beállítások");
const QString kNyomtatoErtek = QStringLiteral("EDI Printer");
// Stored delivery modes in the order of KuldesiModCombo's entries: the combo index is the index
// here, so PDF is 1 and BASWARE is 2. Adding or moving one needs the same change in the combo and
// in the printer rule that tests for index 2.
const QStringList kKuldesiModok{QStringLiteral("ZIP"), QStringLiteral("PDF"), QStringLiteral("BASWARE")};

QLabel* szovegCimke(QWidget* szulo, const char* nev) {
  auto* l = new QLabel(szulo);
  l->setObjectName(QLatin1String(nev));
  l->setWordWrap(true);
  return l;
}

// The window colour while the control is usable, silver otherwise.
void engedelyezes(QWidget* w, bool be) {
  w->setEnabled(be);
  QPalette p = w->palette();
  // The usable colour comes from the style, because the widget's own palette may still hold the
  // silver of an earlier call.
  p.setColor(QPalette::Base, be ? w->style()->standardPalette().color(QPalette::Base) : QColor(0xC0, 0xC0, 0xC0));
  w->setPalette(p);
}

// Puts the field's text on one line and trims it, in the field itself, so later readers get the
// cleaned value. The CR LF pair is replaced first and gives one space; done last, it would give
// two.
QString egySor(QLineEdit* m) {
  QString s = m->text();
  s.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
  m->setText(s.trimmed());
  return m->text();
}

// The field admits five digits, so 0 and 99999 can be typed and are refused here; empty text fails
// the conversion.
bool ervenyesPort(const QString& port) {
  bool szam = false;
  const int p = port.toInt(&szam);
  return szam && p >= 1 && p <= 65535;
}

}  // namespace

TESzamlaBeallForm::TESzamlaBeallForm(QWidget* parent) : TFiokBeallAblak(parent) {
  setObjectName(QStringLiteral("ESzamlaBeallForm"));
  setWindowTitle(QStringLiteral("E-számla beállítások"));
  auto* layout = new QVBoxLayout(this);
  auto* fej = new QHBoxLayout;
  auto* kep = new QLabel(this);
  kep->setPixmap(TKepTarForm::Kep(QStringLiteral("BigSzamlaSet")));
  fej->addWidget(kep);
  auto* cim = FejFeliratKeszites(this, fej, QStringLiteral("E-számla beállítások"));
  cim->setObjectName(QStringLiteral("FejlecLabel"));
  fej->addStretch(1);
  sugoGombKeszites(fej, kSugoOldal);
  layout->addLayout(fej);

  auto* nav = new QGroupBox(QStringLiteral("Elektronikus számlázás NAV hitelesítéssel"), this);
  auto* navSorok = new QVBoxLayout(nav);
  auto* statuszSor = new QHBoxLayout;
  statuszSor->addWidget(new QLabel(QStringLiteral("Státusz:"), nav));
  StatuszLabel = new QLabel(nav);
  StatuszLabel->setObjectName(QStringLiteral("StatuszLabel"));
  QFont vastag = StatuszLabel->font();
  vastag.setBold(true);
  StatuszLabel->setFont(vastag);
  statuszSor->addWidget(StatuszLabel, 1);
  navSorok->addLayout(statuszSor);
  FelsoSzoveg = szovegCimke(nav, "FelsoSzoveg");
  navSorok->addWidget(FelsoSzoveg);
  layout->addWidget(nav);

  auto* edi = new QGroupBox(QStringLiteral("EDI nemzetközi elektronikus számlázás"), this);
  auto* ediSorok = new QVBoxLayout(edi);
  AlsoSzoveg = szovegCimke(edi, "AlsoSzoveg");
  ediSorok->addWidget(AlsoSzoveg);
  CBEdi = new QCheckBox(QStringLiteral("EDI nemzetközi elektronikus számlázás funkció"), edi);
  CBEdi->setObjectName(QStringLiteral("CBEdi"));
  ediSorok->addWidget(CBEdi);
  auto* urlap = new QFormLayout;
  KuldesiModCombo = new QComboBox(edi);
  KuldesiModCombo->setObjectName(QStringLiteral("KuldesiModCombo"));
  KuldesiModCombo->addItems({QStringLiteral("sFTP kapcsolat (ZIP fájl: PDF + XML)"), QStringLiteral("sFTP kapcsolat (PDF fájl)"),
                             QStringLiteral("Basware Message")});
  EDIUser = szovegMezo(edi, "EDIUser", 50);
  EDIPassword = szovegMezo(edi, "EDIPassword", 50);
  EDIPassword->setEchoMode(QLineEdit::Password);
  // Both the user name and the password count as secrets: titkokBetoltese and titkokTitkositasa
  // walk this list, so a field missing from it is neither loaded nor stored by them.
  m_titkok = {{"EDI_SZAMLAZAS-USER", EDIUser}, {"EDI_SZAMLAZAS-PASSWORD", EDIPassword}};
  EdiHost = szovegMezo(edi, "EdiHost", 100);
  EdiPort = szovegMezo(edi, "EdiPort", 5);
  EdiPort->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EdiPort));
  TitokKiszolgalohozKotes(EDIPassword, {EdiHost, EdiPort});
  NyomtatoCombo = new QComboBox(edi);
  NyomtatoCombo->setObjectName(QStringLiteral("NyomtatoCombo"));
  urlap->addRow(QStringLiteral("Küldési mód:"), KuldesiModCombo);
  urlap->addRow(QStringLiteral("UNIFIEDPOST felhasználónév:"), EDIUser);
  urlap->addRow(QStringLiteral("UNIFIEDPOST jelszó:"), EDIPassword);
  EdiHostLabel = new QLabel(QStringLiteral("UNIFIEDPOST kiszolgáló:"), edi);
  urlap->addRow(EdiHostLabel, EdiHost);
  EdiPortLabel = new QLabel(QStringLiteral("Port:"), edi);
  urlap->addRow(EdiPortLabel, EdiPort);
  urlap->addRow(QStringLiteral("Virtuális nyomtató:"), NyomtatoCombo);
  ediSorok->addLayout(urlap);
  layout->addWidget(edi);
  layout->addStretch(1);

  gombsorKeszites(layout);
  MinimalisMeretBeallitas(this, 560);

  connect(CBEdi, &QCheckBox::clicked, this, &TESzamlaBeallForm::ElemekLathatosaganakFrissitese);
  connect(KuldesiModCombo, &QComboBox::currentIndexChanged, this, [this] {
    ElemekLathatosaganakFrissitese();
    if (!CBEdi->isChecked()) {
      EDIUser->clear();
      EDIPassword->clear();
    }
  });
  connect(EdiPort, &QLineEdit::editingFinished, this, [this] {
    if (EdiPort->text().trimmed().isEmpty())
      EdiPort->setText(QStringLiteral("22"));
  });
  new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_H), this, [this] { KiszolgaloMutatas(); });
}

// A spontaneous show comes from the window system, such as a restore from minimised; reloading
// then would overwrite what the user has typed.
void TESzamlaBeallForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous())
    FormShow();
}

void TESzamlaBeallForm::felsoResz() {
  const bool magyar = IsMagyarAdoszam(BeallitasOlvas(QStringLiteral("CEG_ADOSZAM"), QString()),
                                      BeallitasOlvas(QStringLiteral("CEG_ORSZAG"), QStringLiteral("Magyarország")));
  StatuszLabel->setText(magyar ? QStringLiteral("BEKAPCSOLVA") : QStringLiteral("KIKAPCSOLVA (NEM ELÉRHETŐ)"));
  FelsoSzoveg->setText(
      magyar ? QStringLiteral("Ingyenes és egyszerű! A számlák hitelesítését a NAV végzi, így nem igényel digitális aláírást sem!") +
                   kSorvege +
                   QStringLiteral("Nem jár számlánkénti költséggel! Az ilyen típusú e-számlák kiállítása a programból teljesen ingyenes!")
             : QStringLiteral("Ez a fajta elektronikus számlázás csak MAGYAR számlakiállítók esetén vehető igénybe!") + kSorvege +
                   QStringLiteral("Nem jár számlánkénti költséggel jár! Az ilyen típusú e-számlák kiállítása a programból teljesen ingyenes!"));
  AlsoSzoveg->setText(
      QStringLiteral("Ez a fajta elektronikus számlázás külső szolgáltatón keresztül történik és költségekkel jár!") + kSorvege +
      (magyar ? QStringLiteral("Egyes külföldi vevők (pl. multik) megkövetelhetik a nemzetközi szabványok szerinti e-számlát.")
              : QStringLiteral("Válassza ezt az e-számlázást, amennyiben nem rendelkezik magyar adószámmal!")));
}

void TESzamlaBeallForm::FormShow() {
  megjelenesBeallitas();
  felsoResz();
  EdiHost->setText(BeallitasOlvas(QStringLiteral("EDI_SZAMLAZAS-HOST"), EDIAlapHost()));
  EdiPort->setText(BeallitasOlvas(QStringLiteral("EDI_SZAMLAZAS-PORT"), QStringLiteral("22")));
  // FormShow can run again for the same window, so the old entries must go first.
  NyomtatoCombo->clear();
  for (const QString& nev : NyomtatoNevek())
    if (nev != QLatin1String("Screen"))
      NyomtatoCombo->addItem(NyomtatoNevForditas(nev));
  // A stored printer that is not in the list gives index -1, no selection, and mentes then leaves
  // the registry value alone.
  NyomtatoCombo->setCurrentIndex(NyomtatoCombo->findText(
      NyomtatoNevForditas(RegistryOlvas(true, kNyomtatoSzekcio, kNyomtatoErtek, QStringLiteral("Default")))));
  {
    // currentIndexChanged also fires for changes made in code. Unblocked, its handler would run
    // before CBEdi is loaded and act on the old tick.
    const QSignalBlocker blokk(KuldesiModCombo);
    // An unknown stored mode gives -1, which is raised to 0, the ZIP entry.
    const qsizetype mod = kKuldesiModok.indexOf(BeallitasOlvas(QStringLiteral("EDI_SZAMLAZAS_KULDESIMOD"), QStringLiteral("ZIP")));
    KuldesiModCombo->setCurrentIndex(int(std::max<qsizetype>(mod, 0)));
  }
  CBEdi->setChecked(BeallitasOlvas(QStringLiteral("EDI_SZAMLAZAS"), QStringLiteral("0")) == QLatin1String("1"));
  ElemekLathatosaganakFrissitese();
  // Needs CBEdi already set: with EDI off the secrets are not read and their fields are emptied.
  titkokBetoltese(!CBEdi->isChecked());
  RendbenBtn->setFocus();
}

// Host and port are hidden at each refresh, so a click on CBEdi or a change of mode also undoes
// KiszolgaloMutatas; their texts stay. The printer is usable only with EDI on and mode index 2,
// Basware: with PDF, index 1, it is silver.
void TESzamlaBeallForm::ElemekLathatosaganakFrissitese() {
  for (QWidget* w : std::initializer_list<QWidget*>{EdiHostLabel, EdiHost, EdiPortLabel, EdiPort})
    w->hide();
  const bool edi = CBEdi->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{KuldesiModCombo, EDIUser, EDIPassword})
    engedelyezes(w, edi);
  engedelyezes(NyomtatoCombo, edi && KuldesiModCombo->currentIndex() == 2);
}

void TESzamlaBeallForm::KiszolgaloMutatas() {
  if (!CBEdi->isChecked())
    return;
  for (QWidget* w : std::initializer_list<QWidget*>{EdiHostLabel, EdiHost, EdiPortLabel, EdiPort})
    w->show();
  EdiHost->setFocus();
}

// With EDI off there is nothing to prove and the save may go on. Otherwise the fields are cleaned,
// checked in order and tried against the service; a missing entry takes the focus and ends the run
// before any connection is made.
bool TESzamlaBeallForm::EllenorzesOK() {
  if (!CBEdi->isChecked())
    return true;
  for (QLineEdit* m : {EDIUser, EDIPassword, EdiHost, EdiPort})
    egySor(m);
  const std::pair<QLineEdit*, const char*> kotelezok[] = {{EDIUser, "Kérem, adja meg a felhasználónevet!"},
                                                          {EDIPassword, "Kérem, adja meg a jelszót!"}};
  for (const auto& [m, uzenet] : kotelezok)
    if (m->text().isEmpty()) {
      m->setFocus();
      FigyelmeztetoUzenet(TitokUjraKell(m) ? TitokUjraKellUzenet : QString::fromUtf8(uzenet));
      return false;
    }
  // isHidden reports the explicit hide, so only a host revealed with Ctrl+Alt+H is checked; a
  // hidden one is used as loaded.
  if (!EdiHost->isHidden() && EdiHost->text().size() < 5) {
    EdiHost->setFocus();
    FigyelmeztetoUzenet(QStringLiteral("Kérem, adja meg a kiszolgálót!"));
    return false;
  }
  // A bad port is replaced, not refused: 70000 becomes 22 and the test goes on with that.
  if (!EdiPort->isHidden() && !ervenyesPort(EdiPort->text()))
    EdiPort->setText(QStringLiteral("22"));
  HomokoraKurzor kurzor;
  // While this is set the base class refuses to close the window or start a second run. The guard
  // clears it on every way out, also on an exception.
  m_foglalt = true;
  const auto vege = qScopeGuard([this] { m_foglalt = false; });
  return EDIFajlFeltoltes(EdiHost->text(), EDIUser->text(), EDIPassword->text(), EdiPort->text(), QString(), QString(), false);
}

// Both secrets are encrypted before anything is written: a key file that
// cannot be made stores nothing.
bool TESzamlaBeallForm::mentes() {
  std::vector<std::pair<QString, QString>> titkok;
  if (!titkokTitkositasa(titkok))
    return false;
  HomokoraKurzor kurzor;
  m_foglalt = true;
  const auto vege = qScopeGuard([this] { m_foglalt = false; });
  BeallitasIr(QStringLiteral("EDI_SZAMLAZAS_KULDESIMOD"), kKuldesiModok.value(KuldesiModCombo->currentIndex(), kKuldesiModok.first()));
  BeallitasIr(QStringLiteral("EDI_SZAMLAZAS"), CBEdi->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  // The combo is enabled only for Basware with EDI on; in other cases the printer stored earlier
  // is kept. The shown name goes back through the function that produced it.
  if (NyomtatoCombo->isEnabled() && NyomtatoCombo->currentIndex() >= 0)
    RegistryIr(true, kNyomtatoSzekcio, kNyomtatoErtek, NyomtatoNevForditas(NyomtatoCombo->currentText()));
  for (const auto& [kulcs, ertek] : titkok)
    BeallitasIr(kulcs, ertek);
  // Fields that are not revealed are not written, so a host that came from EDIAlapHost does not
  // become a stored setting.
  if (!EdiHost->isHidden()) {
    BeallitasIr(QStringLiteral("EDI_SZAMLAZAS-HOST"), EdiHost->text());
    BeallitasIr(QStringLiteral("EDI_SZAMLAZAS-PORT"), EdiPort->text());
  }
  return true;
}

std::unique_ptr<QDialog> ESzamlaBeallFormKeszites() {
  if (!JogosultsagEllenorzes(QStringLiteral("BEALLIT_SZAMLAZAS")))
    return nullptr;
  return std::make_unique<TESzamlaBeallForm>();
}
