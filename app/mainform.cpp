/*
 * Brings the program from launch to an open company and keeps the main window's header up to date.
 * The constructor builds the header, the links and the warning banner; FormCreate then runs the
 * start-up chain of settings, command line, system database, login, company choice and Cegbelepes,
 * where a false from a required step ends it. The steps hand their results on through shared
 * fields: the data source and SQL login first, then FelhasznaloID, then CegID. Cegbelepes needs
 * the user and CegID set; it connects and checks the company database before it reads the
 * company's settings and sets the timers.
 */
#include "app/mainform.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSysInfo>
#include <QVBoxLayout>
#include <cstring>

#include "app/adatbazisletrehozas.h"
#include "app/bejelentkezes.h"
#include "app/cegek.h"
#include "app/cegekmod.h"
#include "app/cegesadatbazis.h"
#include "app/felhasznalok.h"
#include "app/felhasznalokmod.h"
#include "app/foablakkeret.h"
#include "app/frissites.h"
#include "app/kilepes.h"
#include "app/scriptform.h"
#include "app/splash.h"
#include "app/verzioinfo.h"
#include "common/ablakhelyzet.h"
#include "common/beallitasok.h"
#include "common/cegtitok.h"
#include "common/kozos.h"
#include "platform/db/script.h"
#include "platform/registry/registry.h"
#include "platform/ui/linkcimke.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/folyamatban.h"
#include "session/keptar.h"
#include "settings/emailfiok.h"
#include "taxauthority/navunit.h"

// Set by the constructor and cleared by the destructor, so code that can run outside the window's
// lifetime has to test it for null.
TMainForm* MainForm = nullptr;

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kCaption = QStringLiteral("TERVANIX Lomvara");

QString machineValue(const QString& nev, const QString& alap = QString()) {
  return RegistryOlvas(false, QString(), nev, alap);
}

QString userValue(const QString& szekcio, const QString& nev, const QString& alap) {
  return RegistryOlvas(true, szekcio, nev, alap);
}

}  // namespace

// Switches are matched by prefix without regard to case, and the value follows with no space:
// "-ssrv\egy" gives the data source "SRV\EGY". User name and password keep their case and spaces.
// A repeated switch overwrites the earlier value, a bare "-P" sets an empty password, and unknown
// arguments are skipped.
void ParancssorFeldolgozas(const QStringList& argumentumok, TMainFormAdatok& a) {
  for (const QString& arg : argumentumok) {
    if (arg.left(6).compare(QLatin1String("-RESET"), Qt::CaseInsensitive) == 0)
      a.ResetInditas = true;
    else if (arg.left(7).compare(QLatin1String("-KEPPDF"), Qt::CaseInsensitive) == 0)
      a.KepPDFInditas = true;
    else if (arg.left(2).compare(QLatin1String("-U"), Qt::CaseInsensitive) == 0)
      a.SQLFelhasznalo = arg.mid(2);
    else if (arg.left(2).compare(QLatin1String("-P"), Qt::CaseInsensitive) == 0)
      a.SQLJelszo = arg.mid(2);
    else if (arg.left(2).compare(QLatin1String("-S"), Qt::CaseInsensitive) == 0)
      a.Adatforras = arg.mid(2).trimmed().toUpper();
  }
}

// Returns the arguments without the program name and overwrites the password in argv itself with
// zeros. The two-letter prefix test matches the one in ParancssorFeldolgozas; a change to the
// switch must be made in both.
QStringList ParancssorJelszoElrejtessel(int argc, char** argv) {
  QStringList argumentumok;
  for (int i = 1; i < argc; ++i) {
    // The copy has to come before the memset, because the returned list is where the password is
    // read from later.
    argumentumok << QString::fromLocal8Bit(argv[i]);
    if (qstrnicmp(argv[i], "-P", 2) == 0)
      std::memset(argv[i] + 2, 0, std::strlen(argv[i] + 2));
  }
  return argumentumok;
}

// Completes the data source, then splits it into machine and instance. With GepNev "PC1", an empty
// source becomes "PC1\TERVANIX", and "SRV" becomes "SRV\TERVANIX". GepNev must be filled in
// beforehand.
void AdatforrasKiegeszites(TMainFormAdatok& a) {
  if (a.Adatforras.trimmed().isEmpty())
    a.Adatforras = a.GepNev + QStringLiteral("\\TERVANIX");
  else if (!a.Adatforras.contains(QLatin1Char('\\')))
    a.Adatforras += QStringLiteral("\\TERVANIX");
  // Two closing backslashes stand for a server without a named instance: "SRV\\" gives SzerverGep
  // "SRV" and an empty SQLPeldany. The source already contains a backslash, so the step above
  // leaves it alone.
  if (a.Adatforras.endsWith(QStringLiteral("\\\\"))) {
    a.SzerverGep = a.Adatforras.left(a.Adatforras.size() - 2);
    a.SQLPeldany.clear();
  } else {
    a.SzerverGep = a.Adatforras.section(QLatin1Char('\\'), 0, 0);
    a.SQLPeldany = a.Adatforras.section(QLatin1Char('\\'), 1);
  }
}

// Builds the widgets only; no database is touched here. Texts that depend on settings, user or
// company stay empty until FormCreate and Cegbelepes fill them in.
TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("MainForm"));
  MainForm = this;
  FoablakAdatokBeallitas(this);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  auto* header = new QHBoxLayout;
  AblakFejFelirat = new QLabel(central);
  AblakFejFelirat->setObjectName(QStringLiteral("AblakFejFelirat"));
  QFont big = AblakFejFelirat->font();
  big.setPointSize(big.pointSize() + 6);
  big.setBold(true);
  AblakFejFelirat->setFont(big);
  FeliratCegnev = new QLabel(central);
  FeliratCegnev->setObjectName(QStringLiteral("FeliratCegnev"));
  FeliratCegnev->setFont(big);
  // The name takes the room the title leaves and is cut to it, whenever
  // the label itself is resized.
  FeliratCegnev->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // The filter recuts the company name on resize. The Ignored width policy keeps a new text from
  // changing the label's width, so recutting does not set off another resize.
  FeliratCegnev->installEventFilter(this);
  header->addWidget(AblakFejFelirat);
  header->addSpacing(20);
  header->addWidget(FeliratCegnev, 1);
  auto* fejlec = new QFrame(central);
  fejlec->setObjectName(QStringLiteral("FejlecPanel"));
  auto* fejlecLayout = new QVBoxLayout(fejlec);
  fejlecLayout->addLayout(header);
  layout->addWidget(fejlec);

  auto* links = new QHBoxLayout;
  LabelVerzioszam = new QLabel(QStringLiteral("Verziószám:"), central);
  LabelVerzioszam->setObjectName(QStringLiteral("LabelVerzioszam"));
  LabelVerzio = new QLabel(central);
  LabelVerzio->setObjectName(QStringLiteral("LabelVerzio"));
  LabelNevjegy = new LinkCimke(QStringLiteral("Névjegy"), central);
  LabelNevjegy->setObjectName(QStringLiteral("LabelNevjegy"));
  LabelCegKarb = new LinkCimke(QStringLiteral("Cégek karbantartása"), central);
  LabelCegKarb->setObjectName(QStringLiteral("LabelCegKarb"));
  LabelUserKarb = new LinkCimke(QStringLiteral("Felhasználói fiókok"), central);
  LabelUserKarb->setObjectName(QStringLiteral("LabelUserKarb"));
  LabelJelszoMod = new LinkCimke(QStringLiteral("Jelszó megváltoztatása"), central);
  LabelJelszoMod->setObjectName(QStringLiteral("LabelJelszoMod"));
  LabelCegValasztas = new LinkCimke(QStringLiteral("Cég kiválasztása"), central);
  LabelCegValasztas->setObjectName(QStringLiteral("LabelCegValasztas"));
  links->addWidget(LabelVerzioszam);
  links->addWidget(LabelVerzio);
  VerzioMenuBekotes(LabelVerzio);
  links->addWidget(LabelNevjegy);
  links->addStretch();
  // From the right: the company choice, then the company upkeep (or the
  // password change in its place), then the user accounts.
  for (LinkCimke* link : {LabelUserKarb, LabelCegKarb, LabelJelszoMod, LabelCegValasztas})
    links->addWidget(link);
  connect(LabelUserKarb, &LinkCimke::Click, this, [] { FelhasznaloiFiokok(); });
  connect(LabelJelszoMod, &LinkCimke::Click, this, [] { JelszoModositas(); });
  connect(LabelCegValasztas, &LinkCimke::Click, this, [this] { CegValtas(this); });
  // Connected here, before FormCreate runs, so the exit handling is already in place when the
  // window first shows.
  KilepesFigyeles(this);
  fejlecLayout->addLayout(links);

  FigyelemShape = new QFrame(central);
  FigyelemShape->setObjectName(QStringLiteral("FigyelemShape"));
  FigyelemShape->setFrameShape(QFrame::Box);
  // The selector names the object because QLabel is a QFrame too; a plain QFrame rule would draw
  // the border around the inner label as well.
  FigyelemShape->setStyleSheet(QStringLiteral("QFrame#FigyelemShape { background: #FFF2C0; border: 1px solid #C08000; }"));
  auto* warnLayout = new QHBoxLayout(FigyelemShape);
  FigyelemLabel = new QLabel(FigyelemShape);
  FigyelemLabel->setObjectName(QStringLiteral("FigyelemLabel"));
  FigyelemLabel->setWordWrap(true);
  warnLayout->addWidget(FigyelemLabel);
  FigyelemShape->hide();
  layout->addWidget(FigyelemShape);
  keretLetrehozas(layout);
  setCentralWidget(central);
  AblakMeretBetoltes(this);
}

TMainForm::~TMainForm() {
  // A window that is no longer the registered one must not clear the pointers of its successor.
  if (MainForm == this) {
    MainForm = nullptr;
    FoablakAdatokBeallitas(nullptr);
  }
}

// Null once the splash window is gone, so whatever receives this label has to accept null.
QLabel* TMainForm::statuszCimke() const { return SplashForm ? SplashForm->UzenetLabel : nullptr; }

void TMainForm::splashUzenet(const QString& szoveg) { StatuszKiiras(statuszCimke(), szoveg); }

// Reads the machine-wide settings that the command line may override afterwards. GepNev and
// Adatforras are put in upper case so that FormCreate can compare them directly.
void TMainForm::gepBeallitasokOlvasasa() {
  HelpdeskGep = machineValue(QStringLiteral("TERVANIX Helpdesk computer"), QStringLiteral("0")) == QLatin1String("1");
  ProgramUtvonal = machineValue(QStringLiteral("Program útvonala"));
  if (ProgramUtvonal.isEmpty())
    ProgramUtvonal = QCoreApplication::applicationDirPath();
  TGetVersionInfoFromFile verzio;
  verzio.setFileName(QCoreApplication::applicationFilePath());
  ProgramVerzio = verzio.GetVersionValue(QStringLiteral("FileVersion"));

  setWindowTitle(kCaption);
  QApplication::setApplicationDisplayName(kCaption);
  AblakFejFelirat->setText(kCaption);
  LabelVerzio->setText(ProgramVerzio);
  // The left margin is a fifth of the link's own width: a 50 pixel hint gives 10 pixels.
  LabelNevjegy->setContentsMargins(qRound(LabelNevjegy->sizeHint().width() / 5.0), 0, 0, 0);

  GepNev = SzamitogepNev().toUpper();
  SQLFelhasznalo = machineValue(QStringLiteral("SQLUSER"), QStringLiteral("sa"));
  // The installation's default passwords are machine settings, not code.
  const bool regiJelszo = machineValue(QStringLiteral("OLDSQLPASS")) == QLatin1String("1");
  // OLDSQLPASS only chooses which default applies; a stored SQLPASS takes precedence over either.
  const QString alapJelszo = machineValue(regiJelszo ? QStringLiteral("OLDSQLPASS_ALAPERTELMEZETT")
                                                     : QStringLiteral("SQLPASS_ALAPERTELMEZETT"));
  SQLJelszo = machineValue(QStringLiteral("SQLPASS"), alapJelszo);
  Adatforras = machineValue(QStringLiteral("Adatforrás")).toUpper();
}

// Returns false when the user cancels or a required step fails, and main then exits with code 1. A
// database error may also leave as an AdatbazisHiba, which main catches.
bool TMainForm::FormCreate(const QStringList& argumentumok) {
  // Created first because later steps use them: the table check takes its SQL from ScriptForm, and
  // Cegbelepes shows its progress in FolyamatbanForm.
  m_scriptForm = std::make_unique<TScriptForm>();
  m_folyamatbanForm = std::make_unique<TFolyamatbanForm>(this);

  FeliratCegnev->clear();
  FelhasznaloID = 0;
  CegID = 0;
  FelhasznaloLoginNev.clear();
  FelhasznaloTeljesNev.clear();
  WebaruhazLista1.clear();
  WebaruhazLista2.clear();
  WebIdotullepes = 60000;

  // The order matters: command-line values replace the stored ones, and the data source is
  // completed only after both had their say.
  gepBeallitasokOlvasasa();
  ParancssorFeldolgozas(argumentumok, *this);
  AdatforrasKiegeszites(*this);
  WindowsNev = QSysInfo::prettyProductName().toUpper();
  if (WindowsNev.isEmpty())
    WindowsNev = QStringLiteral("N/A");

  splashUzenet(QStringLiteral("Képek és színek betöltése"));
  m_kepTarForm = std::make_unique<TKepTarForm>();
  SzinekBeallitasa();
  EnterNavigacio = userValue(kBeallitasok, QStringLiteral("Navigálás"), QStringLiteral("Enter")) == QLatin1String("Enter");
  TablazatBetumeret = userValue(kBeallitasok, QStringLiteral("Táblázat betűméret"), QStringLiteral("8")).toInt();
  TermekSzuresMegtartas =
      userValue(kBeallitasok, QStringLiteral("Termék szűrés megtartása"), QStringLiteral("0")) == QLatin1String("1");

  // The local instance is started only when the source names this machine, the user setting allows
  // it and the server does not answer. The empty check is needed because contains() is true for an
  // empty string.
  if (!GepNev.isEmpty() && Adatforras.contains(GepNev) &&
      userValue(QStringLiteral("Running"), QStringLiteral("SQLAgent"), QStringLiteral("1")) == QLatin1String("1")) {
    const KapcsolatAdatok cim = KapcsolatAdatokAdatforrasbol(Adatforras, SQLFelhasznalo, QString(), QString());
    if (!SzerverValaszol(cim.kiszolgalo, cim.port))
      SQLPeldanyInditas(statuszCimke());
  }

  if (!AdatbazisKapcsolodasVagyLetrehozas(RendszerConnection, RendszerAdatbazisNev, statuszCimke()))
    return false;
  if (!rendszerTablakEllenorzese() || !bejelentkezes())
    return false;

  // Rendszergazda() depends on the logged-in user, so this cannot move above bejelentkezes().
  LabelCegKarb->setVisible(Rendszergazda());
  LabelCegValasztas->hide();
  CegID = 0;
  if (!cegValasztas())
    return false;

  splashUzenet(QStringLiteral("Céges adatbázis ellenőrzése"));
  if (!Cegbelepes())
    return false;
  NapiFrissitesKereses(statuszCimke());
  return true;
}

// Creates missing system tables and adds the UTOLSOMENTES column to an existing CEGEK table
// without it. It must precede the login and the company choice, which query these tables.
bool TMainForm::rendszerTablakEllenorzese() {
  splashUzenet(QStringLiteral("Rendszeradatbázis tábláinak ellenőrzése"));
  HomokoraKurzor kurzor;
  if (!TablaLetezik(RendszerConnection, QStringLiteral("CEGEK"))) {
    if (!TablaLetrehozas(RendszerConnection, QStringLiteral("CEGEK"),
                         ScriptForm->Script(QStringLiteral("CreateTableRendszerCegek"))))
      return false;
  } else if (!MezoLetezik(RendszerConnection, QStringLiteral("CEGEK"), QStringLiteral("UTOLSOMENTES"))) {
    splashUzenet(QStringLiteral("CEGEK tábla frissítése"));
    try {
      Lekerdezes(RendszerConnection).ExecSQL(QStringLiteral("ALTER TABLE CEGEK ADD UTOLSOMENTES timestamp(3) NULL"));
    } catch (const AdatbazisHiba&) {
      FigyelmeztetoUzenet(QStringLiteral("A CEGEK tábla frissítése (UTOLSOMENTES mező hozzáadása) nem sikerült!"));
      return false;
    }
  }
  const std::pair<const char*, const char*> others[] = {
      {"JOGOSULTSAGOK", "CreateTableRendszerJogosultsagok"},
      {"FELHASZNALOK", "CreateTableRendszerFelhasznalok"},
  };
  for (const auto& [tabla, script] : others) {
    const QString t = QString::fromLatin1(tabla);
    if (!TablaLetezik(RendszerConnection, t) &&
        !TablaLetrehozas(RendszerConnection, t, ScriptForm->Script(QString::fromLatin1(script))))
      return false;
  }
  // An empty user table gets its first account here; otherwise bejelentkezes would find nobody and
  // stop the start-up.
  if (RekordSzam(RendszerConnection, QStringLiteral("ID"), QStringLiteral("FELHASZNALOK"), QString()) == 0) {
    splashUzenet(QStringLiteral("Rendszergazda felhasználó rögzítése"));
    if (!SQLScriptFuttatas(RendszerConnection, ScriptForm->Script(QStringLiteral("FeltoltesFelhasznalok")), true)) {
      FigyelmeztetoUzenet(QStringLiteral("A Rendszergazda felhasználó rögzítése nem sikerült!"));
      return false;
    }
  }
  return true;
}

bool TMainForm::bejelentkezes() {
  Lekerdezes& q = DataModule1->CommonRendszerQuery;
  // Accounts marked as deleted remain in the table under a changed login name. Leaving them out
  // also keeps them from counting against the single-user case.
  q.Open(QStringLiteral("select ID,LOGINNAME,FULLNAME,PASSWORD from FELHASZNALOK where LOGINNAME not like '%-DELETED-%'"));
  const int users = q.RecordCount();
  // The only user logs in silently, unless the account has a password.
  const bool silent = users == 1 && q.AsString(QStringLiteral("PASSWORD")).isEmpty();
  // The fields are copied before Close, as the row is not available afterwards.
  if (silent) {
    FelhasznaloID = q.AsInteger(QStringLiteral("ID"));
    FelhasznaloLoginNev = q.AsString(QStringLiteral("LOGINNAME"));
    FelhasznaloTeljesNev = q.AsString(QStringLiteral("FULLNAME"));
  }
  q.Close();
  if (users == 0) {
    FigyelmeztetoUzenet(QStringLiteral("A program futtatásához legalább 1 felhasználó rögzítése szükséges!"));
    return false;
  }
  if (!silent) {
    TBejelentkezesForm ablak;
    ablak.Mod = QStringLiteral("FELHASZNALOK");
    if (ModalMutat(&ablak) != QDialog::Accepted)
      return false;
  }
  return true;
}

// One accessible company is entered without asking, several open the chooser, and none lets an
// administrator create the first one while other users are turned away.
bool TMainForm::cegValasztas() {
  Lekerdezes& q = DataModule1->CommonRendszerQuery;
  q.Open(BelephetoCegekSQL(FelhasznaloID));
  const int companies = q.RecordCount();
  if (companies == 1)
    CegID = q.AsInteger(QStringLiteral("ID"));
  q.Close();
  if (companies == 1)
    return true;
  if (companies > 1) {
    // Switching makes sense only with several companies, so the link hidden by FormCreate comes
    // back just on this branch.
    LabelCegValasztas->show();
    TBejelentkezesForm ablak;
    ablak.Mod = QStringLiteral("CEGEK");
    return ModalMutat(&ablak) == QDialog::Accepted;
  }
  if (!Rendszergazda()) {
    FigyelmeztetoUzenet(QStringLiteral("Nincs jogosultsága belépni a programba!"));
    return false;
  }
  splashUzenet(QStringLiteral("Első cég létrehozása"));
  TCegekModForm ablak;
  ablak.ModositandoCegID = 0;
  if (ModalMutat(&ablak) != QDialog::Accepted)
    return false;
  CegID = ablak.MentettCegID;
  return true;
}

// Enters the company in CegID. It may run while the window is already visible, so it sets again
// whatever depends on the company or the user.
bool TMainForm::Cegbelepes() {
  Lekerdezes& q = DataModule1->CommonRendszerQuery;
  q.Open(QStringLiteral("select * from cegek order by cegnev"));
  const bool found = q.Locate(QStringLiteral("ID"), CegID);
  const QString cegnev = found ? q.AsString(QStringLiteral("CEGNEV")) : QString();
  const QString adatbazis = found ? q.AsString(QStringLiteral("ADATBAZIS")) : QString();
  q.Close();
  if (!found) {
    FigyelmeztetoUzenet(QStringLiteral("A céges adatbázis nem található!"));
    return false;
  }

  if (!CegAdatbazisBelepesElott(cegnev, adatbazis))
    return false;
  TFolyamatbanForm* folyamat = FolyamatbanForm;
  folyamat->Mutat(QStringLiteral("Kapcsolódás"));
  const bool connected = AdatbazisKapcsolodasVagyLetrehozas(MainConnection, adatbazis, folyamat->UzenetLabel);
  // The result is kept in a variable so the progress window closes on failure too, before the
  // return.
  folyamat->Bezar();
  if (!connected)
    return false;

  folyamat->Mutat(QStringLiteral("Céges adatbázis ellenőrzése"));
  const bool checked = CegesAdatbazisEllenorzes(MainConnection, folyamat->UzenetLabel, true);
  folyamat->Bezar();
  if (!checked)
    return false;

  folyamat->Mutat(QStringLiteral("Adatbázis optimalizálás"));
  const bool indexOk = IndexKarbantartas(MainConnection, folyamat->UzenetLabel);
  folyamat->Bezar();
  if (!indexOk)
    return false;

  QString felirat = cegnev;
  if (!Rendszergazda())
    felirat += QStringLiteral(" (") + FelhasznaloTeljesNev + QLatin1Char(')');
  // The tooltip holds the uncut caption and is the source for every later cut, so it must be set
  // before the refresh.
  FeliratCegnev->setToolTip(felirat);
  FeliratCegnevKiirasFrissites();

  ModulFuggoEljaras();
  FigyelemShape->setProperty("Tag", 1);
  // The missing company address alone decides whether the banner shows; its text is set either
  // way.
  FigyelemShape->setVisible(BeallitasOlvas(QStringLiteral("CEG_CIM"), QString()).trimmed().isEmpty());
  // A new company cannot invoice a Hungarian customer before the link with
  // the tax authority: the banner names where it is made.
  QString figyelem = QStringLiteral("A program használata előtt feltétlen tekintse át a cégre vonatkozó beállításokat "
                                    "a Beállítások gombra kattintva!");
  if (BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).trimmed().isEmpty())
    figyelem += QStringLiteral("\nSzámla kiállítása előtt kösse össze a programot a NAV-val: Beállítások \\ Céges "
                               "címadatok \\ NAV bekötés. A számlatömböket a Beállítások \\ Számlázási beállítások "
                               "alatt adhatja meg.");
  FigyelemLabel->setText(figyelem);

  AlabeallitasokEGYSZERIBetoltese();
  CegTitkokAtalakitasa({EmailJelszoAtalakitando()});
  // At start-up main creates TNavUnit only after FormCreate has returned, hence the null check.
  if (NavUnit)
    NavUnit->StatuszTimerBeallitas();
  ArfolyamLetoltesAllapot = 0;
  AutomatikusArfolyamLetoltes(true);
  MegrendelesLetoltTimerAllitas();
  WebaruhazFeltoltesTimerAllitas();
  // At start-up the main window shows them when it first shows.
  if (isVisible())
    VaroUzenetekKiirasa();
  return true;
}

// Rebuilds the label from the full text in the tooltip, so a widened label gets back characters
// cut earlier. OktatasiCeg is also taken from the full text, since a cut could remove the words it
// looks for.
void TMainForm::FeliratCegnevKiirasFrissites() {
  const QString teljes = FeliratCegnev->toolTip();
  OktatasiCeg = teljes.toUpper().contains(QStringLiteral("OKTATÁSI VERZIÓ"));
  const QFontMetrics fm(FeliratCegnev->font());
  const int hely = FeliratCegnev->width();
  QString shown = teljes;
  if (hely > 0 && fm.horizontalAdvance(shown) > hely) {
    // Characters go one by one until the rest fits with the dots. With 12 characters of 10 pixels,
    // dots of 15 together and room for 100, 8 characters remain (80 + 15). In a very narrow label
    // just the dots are left.
    while (!shown.isEmpty() && fm.horizontalAdvance(shown + QStringLiteral("...")) > hely)
      shown.chop(1);
    shown += QStringLiteral("...");
  }
  FeliratCegnev->setText(shown);
}

// The tooltip is empty until a company is entered, so earlier resizes are ignored. The event is
// passed on, and the label still handles it.
bool TMainForm::eventFilter(QObject* o, QEvent* e) {
  if (o == FeliratCegnev && e->type() == QEvent::Resize && !FeliratCegnev->toolTip().isEmpty())
    FeliratCegnevKiirasFrissites();
  return QMainWindow::eventFilter(o, e);
}

// Shows the links by the current user's rights. Administrators get the company and account links;
// others get the password link if they hold JELSZO_MODOSITAS.
void TMainForm::ModulFuggoEljaras() {
  const bool admin = Rendszergazda();
  LabelCegKarb->setVisible(admin);
  LabelUserKarb->setVisible(admin);
  LabelJelszoMod->setVisible(
      !admin && JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("JELSZO_MODOSITAS"), 0, FelhasznaloID, true));
}
