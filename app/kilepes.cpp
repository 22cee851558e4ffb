/*
 * Decides whether the program may close or change company, and does the work that belongs to
 * leaving. KilepesFigyeles puts a filter on the main window; its Close event runs
 * KilepesEngedelyezes and, if that agrees, KilepesLezaras. CegValtas shares the invoice check and
 * the automatic backup with the exit. The services in KilepesSzolgaltatasok are optional and are
 * tested before each call. ProgramLeallitas sets a flag that lets the close through without
 * questions.
 */
#include "app/kilepes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QTimer>

#include "app/bejelentkezes.h"
#include "app/cegek.h"
#include "app/foparancsok.h"
#include "app/infopanel.h"
#include "app/mainform.h"
#include "app/mentes.h"
#include "common/ablakhelyzet.h"
#include "common/beallitasok.h"
#include "platform/registry/registry.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/folyamatban.h"
#include "session/jogkorlat.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");

// Once set it is not cleared, so every later close request passes.
bool leallitasKerve = false;

QString felhasznaloErtek(const QString& nev, const QString& alap) { return RegistryOlvas(true, kBeallitasok, nev, alap); }

// Text that is not a number gives 0, which the callers here treat as switched off; " 5 " still
// gives 5.
int felhasznaloSzam(const QString& nev, const QString& alap) {
  bool ok = false;
  const int n = felhasznaloErtek(nev, alap).trimmed().toInt(&ok);
  return ok ? n : 0;
}


// Polls the reporting status of the pending invoices, asking first when the
// log shows an outage; the main window stays disabled meanwhile.
void navStatuszLekerdezes() {
  const TKilepesSzolgaltatasok& sz = KilepesSzolgaltatasok();
  HomokoraKurzor kurzor;
  QWidget* foablak = MainForm;
  if (foablak)
    foablak->setEnabled(false);
  if (FolyamatbanForm)
    FolyamatbanForm->Mutat(QStringLiteral("NAV számla lekérdezés..."));
  // Enables the main window and closes the progress window on every way out, the early returns and
  // exceptions included.
  const auto vege = qScopeGuard([foablak] {
    if (foablak)
      foablak->setEnabled(true);
    if (FolyamatbanForm)
      FolyamatbanForm->Bezar();
  });
  const bool uzemszunet = sz.NavlogSzerintUzemszunet && sz.NavlogSzerintUzemszunet(QString());
  // Without a known outage the status is refreshed at once, with no question and no call to
  // SzamlaFeladas.
  if (!uzemszunet) {
    if (sz.NAVSTATUSLekerdezesFrissites)
      sz.NAVSTATUSLekerdezesFrissites(0, false, false);
    return;
  }
  if (!IgenNemKerdes(QStringLiteral("A program az elmúlt 1 órában kapcsolódási problémákat észlelt, melynek oka lehet a "
                                    "NAV Online Számla rendszer lassulása vagy NAV üzemszünet.\rAmennyiben a lassulás / "
                                    "üzemszünet továbbra is fennáll, úgy az újrakapcsolódási próbálkozások több percet "
                                    "is igénybe vehetnek!\r\rBiztosan szeretné most megkísérelni a NAV kapcsolat "
                                    "helyreállítását?"),
                     QStringLiteral("Figyelem")))
    return;
  if (sz.NAVSTATUSLekerdezesFrissites)
    sz.NAVSTATUSLekerdezesFrissites(0, false, true);
  if (sz.SzamlaFeladas)
    sz.SzamlaFeladas(0, true);
}

// Invoices whose report is under way; the main window's counter shows them.
int folyamatbanLevoSzamlak() { return MainForm ? MainForm->InfopanelNavStatusFrissites(true) : NavStatuszDb(); }

// False when the user chose to stay because of invoices not yet reported.
bool navBekotesEllenorzes() {
  // Polled first, so that the count below reflects the fresh statuses.
  navStatuszLekerdezes();
  const int n = folyamatbanLevoSzamlak();
  if (n == 0)
    return true;
  const TMainFormAdatok& f = Foablak();
  // The right decides what "yes" means: with it the pending invoices are opened, without it the
  // exit is merely broken off. Both return false, and "no" lets the user leave.
  const bool megtekintes = JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("NAVBEKOTES"), f.CegID, f.FelhasznaloID, true);
  const QString kerdes = !megtekintes ? QStringLiteral("Kívánja megszakítani az állományból történő kilépést?")
                         : n == 1     ? QStringLiteral("Szeretné megtekinteni a folyamatban lévő számlát?")
                                      : QStringLiteral("Szeretné megtekinteni a folyamatban lévő számlákat?");
  if (!IgenNemKerdes(QStringLiteral("FIGYELEM!\r\r") + QString::number(n) +
                         QStringLiteral(" db NAV bekötést érintő számla adatszolgáltatása még nem teljesült!\rAz "
                                        "adatszolgáltatást legkésőbb a kiállítástól számított 24 órán belül kell "
                                        "megtenni, az ezt meghaladó késedelmes adatszolgáltatás számlánként 500 ezer "
                                        "forint bírsággal járhat!\rA programból most is kiléphet, de ebben az esetben "
                                        "gondoskodjon róla, hogy legkésőbb 24 órán belül ismét indítsa el azt, hogy a "
                                        "feladási folyamat sikeresen lezáruljon!\r\r") +
                         kerdes,
                     QStringLiteral("Kérdés")))
    return true;
  if (megtekintes)
    FoParancsFuttatas(QStringLiteral("LabelDB10InfoPanel"));
  return false;
}

bool ediEllenorzes() {
  // An unset service counts as 0 invoices and does not hold up the exit.
  const auto& ujrakuldes = KilepesSzolgaltatasok().EDISzamlakUjrakuldese;
  const int n = ujrakuldes ? ujrakuldes(true) : 0;
  return n <= 0 || !IgenNemKerdes(QStringLiteral("FIGYELEM!\r\r") + QString::number(n) +
                                      QStringLiteral(" db EDI e-számla elküldése még nem sikerült!\rKívánja megszakítani "
                                                     "az állományból történő kilépést?"),
                                  QStringLiteral("Kérdés"));
}

void webaruhazFeltoltes() {
  // The setting is kept per company: company 3 reads the name ending in CEG3. A missing value
  // counts as switched off.
  const QString mod = felhasznaloErtek(QStringLiteral("Webáruház feltöltés CEG") + QString::number(Foablak().CegID),
                                       QStringLiteral("Kikapcsolva"));
  if (mod == QLatin1String("Kikapcsolva") || mod == QStringLiteral("Kézi indítással"))
    return;
  // Stopped first, so the timed upload does not start beside this last one.
  if (MainForm)
    MainForm->WebaruhazFeltoltesTimer->stop();
  if (KilepesSzolgaltatasok().WebaruhazFeladas)
    KilepesSzolgaltatasok().WebaruhazFeladas(true);
}

}  // namespace

TKilepesSzolgaltatasok& KilepesSzolgaltatasok() {
  // Created on the first call; everyone gets the same object by reference, so services set through
  // it are seen here.
  static TKilepesSzolgaltatasok szolgaltatasok;
  return szolgaltatasok;
}

bool NAVStatusCegkilepesvaltasOk() {
  const TMainFormAdatok& f = Foablak();
  // The invoice check runs only with a NAVONLINE-USER setting and outside the HelpdeskGep and
  // OktatasiCeg cases; the EDI check below depends on its own setting alone.
  if (!f.HelpdeskGep && !f.OktatasiCeg && !BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).isEmpty() &&
      !navBekotesEllenorzes())
    return false;
  return BeallitasOlvas(QStringLiteral("EDI_SZAMLAZAS"), QStringLiteral("0")) != QLatin1String("1") || ediEllenorzes();
}

void Automatamentes(int cegId) {
  // 0 switches the backup off, 2 writes today's file again even if it exists, and other values
  // keep an existing file.
  const int mod = felhasznaloSzam(QStringLiteral("Automatamentés programból"), QStringLiteral("1"));
  if (mod == 0 || !KiszolgaloGepE())
    return;
  const QString alapMappa = AutomataMentesAlapMappa();
  const QString mappa = felhasznaloErtek(QStringLiteral("Automatamentés útvonal"), alapMappa);
  // A folder the user set is made one level deep only, as a missing drive
  // must not send the backups elsewhere.
  if (mappa == alapMappa)
    QDir().mkpath(FelhasznaloiAdatMappa());
  if (!QFileInfo(mappa).isDir() && !QDir().mkdir(mappa))
    return;
  // A database error ends the backup without a message, so it cannot hold up the exit or the
  // company change.
  try {
    const TCegAdat ceg = CegAdatLekerdezes(cegId);
    if (ceg.ID == 0)
      return;
    const QDate ma = QDate::currentDate();
    const QString fajl = mappa + QLatin1Char('/') + AutomataMentesFajlNev(ceg, ma);
    if ((QFileInfo::exists(fajl) && mod != 2) || !CegMentes(fajl, ceg, true))
      return;
    // Reached only after a new backup was made, so old files are not removed when nothing replaces
    // them.
    AutomataMentesRotacio(mappa, ceg,
                          felhasznaloSzam(QStringLiteral("Automatamentés max fájlok"), QStringLiteral("5")), ma);
  } catch (const AdatbazisHiba&) {
  }
}

void AutomataMentesRotacio(const QString& mappa, const TCegAdat& ceg, int megtartott, const QDate& ma) {
  if (megtartott <= 0)
    return;
  // Starts at 1 for today's file. With megtartott 5, the four nearest earlier files stay, the next
  // one raises the count to 6 and is deleted, as are those before it. Days without a file are not
  // counted, and files more than 365 days old are not looked at.
  int talalt = 1;
  for (int i = 1; i <= 365; ++i) {
    const QString fajl = mappa + QLatin1Char('/') + AutomataMentesFajlNev(ceg, ma.addDays(-i));
    if (!QFileInfo::exists(fajl) || ++talalt <= megtartott)
      continue;
    QFile::remove(fajl);
    QFile::remove(MentesInfoFajlNev(fajl));
  }
}

// Returns false only when the companies window was opened for a backup; a disabled reminder, a
// closed connection or a database error lets the exit go on.
bool MentesFigyelmeztetes() {
  const int napok = felhasznaloSzam(QStringLiteral("Mentés figyelmeztetés nap"), QStringLiteral("7"));
  if (napok <= 0 || !KapcsolatNyitva(RendszerConnection))
    return true;
  QDateTime utolso;
  try {
    Lekerdezes q(RendszerConnection);
    q.Open(QStringLiteral("select UTOLSOMENTES from cegek where id=?"), {Foablak().CegID});
    if (q.Eof())
      return true;
    if (!q.IsNull(QStringLiteral("UTOLSOMENTES")))
      utolso = q.AsDateTime(QStringLiteral("UTOLSOMENTES"));
  } catch (const AdatbazisHiba&) {
    return true;
  }
  // Whole days are compared: with a limit of 7, a backup 6 days and 23 hours old gives 6 and no
  // reminder, while a full 7 days brings it up. An empty date is treated as overdue.
  if (utolso.isValid() && utolso.secsTo(QDateTime::currentDateTime()) / 86400 < napok)
    return true;
  const QString datum = utolso.isValid() ? QStringLiteral("\r\rAz utolsó mentés dátuma: ") +
                                               DatumSzoveg(utolso.date()) + utolso.toString(QStringLiteral(" H:mm"))
                                         : QString();
  const QString visszaallithato =
      QStringLiteral("\rA mentésállomány alapján a jelenlegi állapot a későbbiekben bármikor visszaállítható!");
  if (!Foablak().Rendszergazda()) {
    FigyelmeztetoUzenet(QStringLiteral("Értesítse a Rendszergazdát, hogy készítsen biztonsági mentést a program "
                                       "adatairól!") +
                        visszaallithato + datum);
    // Other users are only told to notify the administrator, and their exit continues.
    return true;
  }
  // The backup runs on any workstation, so the administrator is offered the
  // companies window wherever the program runs.
  if (!IgenNemKerdes(QStringLiteral("A programból történő kilépés előtt készítsen adatairól biztonsági mentést!") +
                         visszaallithato + datum +
                         QStringLiteral("\r\rKívánja megnyitni a mentés elkészítésére szolgáló ablakot?"),
                     QStringLiteral("Kérdés")))
    return true;
  CegekKarbantartasa();
  return false;
}

// The steps that can stop the exit come before the web shop upload, so that runs only once leaving
// is certain.
bool KilepesEngedelyezes() {
  if (leallitasKerve)
    return true;
  if (!NAVStatusCegkilepesvaltasOk())
    return false;
  if (felhasznaloErtek(QStringLiteral("Program kilépéskor üzenet"), QStringLiteral("1")) == QLatin1String("1") &&
      !IgenNemKerdes(QStringLiteral("Biztos benne, hogy ki szeretne lépni a programból?"), QStringLiteral("Kilépés")))
    return false;
  Automatamentes(Foablak().CegID);
  if (!MentesFigyelmeztetes())
    return false;
  webaruhazFeltoltes();
  return true;
}

void KilepesLezaras(TMainForm* foablak) {
  // The exit checks read the database, so the connections may be closed only after they have
  // agreed.
  KapcsolatBontas(RendszerConnection);
  KapcsolatBontas(MainConnection);
  AblakMeretMentes(foablak);
}

void CegValtas(TMainForm* foablak) {
  if (!NAVStatusCegkilepesvaltasOk())
    return;
  // Backs up the company being left, so it must run before the login window can change CegID.
  Automatamentes(foablak->CegID);
  const int regiCeg = foablak->CegID;
  QTimer* letoltes = foablak->MegrendelesLetoltTimer;
  const bool letoltesFutott = letoltes->isActive();
  letoltes->stop();
  TBejelentkezesForm ablak(foablak);
  ablak.Mod = QStringLiteral("CEGEK");
  // Choosing the same company again counts as a cancel: the download timer is restarted if it was
  // running, and nothing else changes.
  if (ModalMutat(&ablak) != QDialog::Accepted || foablak->CegID == regiCeg) {
    if (letoltesFutott)
      letoltes->start();
    return;
  }
  foablak->setEnabled(false);
  const bool belepett = foablak->Cegbelepes();
  foablak->setEnabled(true);
  // The old company has already been left by now, so a failed entry ends the program instead of
  // going back.
  if (!belepett) {
    ProgramLeallitas();
    return;
  }
  foablak->raise();
  foablak->activateWindow();
}

namespace {

// Owned by the main window and deleted with it.
class KilepesSzuro : public QObject {
 public:
  explicit KilepesSzuro(TMainForm* foablak) : QObject(foablak), m_foablak(foablak) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o != m_foablak || e->type() != QEvent::Close)
      return false;
    if (!KilepesEngedelyezes()) {
      // Ignoring the event keeps the window open, and returning true keeps the event from reaching
      // the window's own handler. An allowed close returns false and takes its normal course.
      e->ignore();
      return true;
    }
    KilepesLezaras(m_foablak);
    return false;
  }

 private:
  TMainForm* m_foablak;
};

}  // namespace

void KilepesFigyeles(TMainForm* foablak) {
  foablak->installEventFilter(new KilepesSzuro(foablak));
  // A session whose account is gone ends without the exit checks: they
  // would run on rights it no longer has.
  MunkamenetBezarasBeallitas(ProgramLeallitas);
}

void ProgramLeallitas() {
  // Set before the exit call, so a Close event that arrives during shutdown is let through. The
  // call only asks the event loop to end and then returns, which is why CegValtas returns right
  // after it.
  leallitasKerve = true;
  QCoreApplication::exit(0);
}

bool ProgramLeallitasKerve() { return leallitasKerve; }
