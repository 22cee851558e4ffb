/*
 * Downloads incoming invoices for a period and has them recorded one after another. OK runs
 * Ellenorzesok, then Importalas, which stores the periods, runs the query and, if the user agrees,
 * starts bejaras over the header rows in tempnavbejszamlafejimport. For each row letoltes fetches
 * the invoice, and the recording step then finds its header through the shared
 * BejovoszamlaImportFej() value and the LetoltottBejovoSzamlaAdoszama() hook, both set just before
 * it and cleared after it. The temporary tables must last until the walk ends, so they are dropped
 * as the last step of Importalas.
 */
#include "purchasing/bejovoszamlaimport.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/ablakreszek.h"
#include "common/beallitasok.h"
#include "common/datumido.h"
#include "common/megjelenites.h"
#include "masterdata/partnerszerkkapcsolatok.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/gombmenu.h"
#include "platform/ui/uzenetek.h"
#include "purchasing/bejovoszamla.h"
#include "purchasing/bejovoszamlanyilv.h"
#include "purchasing/bejovoszamlarogzit.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/folyamatban.h"
#include "session/keptar.h"
#include "taxauthority/bejovoszamla.h"

namespace {

const QString kSugoOldal = QStringLiteral("bejovoszamlaimp.htm");
// The status that letoltes offers to retry and that makes bejaras stop the walk.
const QString kKommunikaciosHiba = QStringLiteral("COMMUNICATION_ERROR");
// The service keeps invoice data from this day on.
const QDate kElsoNap(2020, 7, 1);
// Longest issue-date period in days, both ends included.
constexpr int kLeghosszabbIdoszak = 35;
// One step is one tick of the one-second timer, so the progress bar covers a minute.
constexpr int kLepesek = 60;

// The order is shared with the field arrays in showEvent and Importalas, which pair key and field
// by index; a change here has to be made in both.
const char* const kBeallitasok[] = {"BEJOVOSZAMLAIMP kelttol", "BEJOVOSZAMLAIMP keltig", "BEJOVOSZAMLAIMP teljesitestol",
                                    "BEJOVOSZAMLAIMP teljesitesig"};

// An empty field shows the date DatumMezo::UresDatum. That date and earlier ones become an invalid
// QDate, which is how the rest of the file recognises a missing date.
QDate datum(const QDateEdit* mezo) { return mezo->date() <= DatumMezo::UresDatum ? QDate() : mezo->date(); }

void datumBeallitas(QDateEdit* mezo, const QDate& d) { mezo->setDate(d.isValid() ? d : DatumMezo::UresDatum); }

// Reads back what napszam wrote: a day number, where 0 or a text that is not a number means no
// date.
QDate taroltDatum(const char* kulcs) {
  const double nap = BeallitasOlvas(QLatin1String(kulcs), QStringLiteral("0")).toDouble();
  return nap > 0 ? DatumNapszambol(nap).date() : QDate();
}

QString napszam(const QDate& d) { return d.isValid() ? QString::number(qint64(NapszamDatumbol(d.startOfDay()))) : QStringLiteral("0"); }

void ideiglenesTablakTorlese() {
  for (const char* t : {"#tempnavbejszamlafejimport", "#tempnavbejszamlatetelimport"})
    TempTablaTorles(MainConnection, QLatin1String(t));
}

// The ids are gathered into a list before the walk, so this query is finished by the time
// downloads and entry windows run. Its size also serves as the count shown to the user.
QList<int> fejSorok() {
  QList<int> idk;
  Lekerdezes q(MainConnection);
  for (q.Open(QStringLiteral("select id from tempnavbejszamlafejimport order by id")); !q.Eof(); q.Next())
    idk << q.AsInteger(QStringLiteral("id"));
  return idk;
}

QString fejAdoszam(int fejId) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select adoszam from tempnavbejszamlafejimport where id = ?"), {fejId});
  return q.Eof() ? QString() : q.AsString(QStringLiteral("adoszam")).trimmed();
}

// The default recording step, used when Rogzites is unset; a result above 0 counts as saved.
bool importModRogzites() {
  TBejovoszamla adatok;
  adatok.KiallitasMod = 1;
  return BejovoszamlaRogzites(adatok) > 0;
}

}  // namespace

QMenu* TBejovoszamlaImportForm::idoszakSor(QGridLayout* racs, int sor, const QString& felirat, QDateEdit* tol, QDateEdit* ig,
                                           QToolButton*& gomb, const QString& gombNev) {
  gomb = KepesEszkozGomb(this, gombNev, QStringLiteral("smnaptar"), QStringLiteral("Gyakran használt időszakok"));
  QMenu* menu = IdoszakMenu(this, tol, ig);
  // A plain pointer for the click handler, which runs long after the reference parameter is gone.
  QToolButton* g = gomb;
  connect(g, &QToolButton::clicked, this, [menu, g] { MenuGombnal(menu, g); });
  auto* sorLayout = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{tol, new QLabel(QStringLiteral("-"), this), ig, gomb})
    sorLayout->addWidget(w);
  sorLayout->addStretch(1);
  auto* cimke = new QLabel(felirat, this);
  cimke->setBuddy(tol);
  racs->addWidget(cimke, sor, 0);
  racs->addLayout(sorLayout, sor, 1);
  return menu;
}

// A single function-local value shared by the walk and the entry window. It is returned by
// reference so that bejaras can set it and put it back to 0.
int& BejovoszamlaImportFej() {
  static int fej = 0;
  return fej;
}

TBejovoszamlaImportForm::TBejovoszamlaImportForm(QWidget* parent) : QDialog(parent), m_progress(new QTimer(this)) {
  setObjectName(QStringLiteral("BejovoszamlaImportForm"));
  setWindowTitle(QStringLiteral("Bejövő számlák online importálása"));
  auto* layout = new QVBoxLayout(this);
  FejFeliratKeszites(this, layout, windowTitle());
  layout->addWidget(new QLabel(QStringLiteral("Kérem, adja meg a letölteni kívánt időszakot:"), this));

  auto* racs = new QGridLayout;
  kelttol = UjDatumMezo(this, QStringLiteral("kelttol"), true);
  keltig = UjDatumMezo(this, QStringLiteral("keltig"), true);
  teljesitestol = UjDatumMezo(this, QStringLiteral("teljesitestol"), true);
  teljesitesig = UjDatumMezo(this, QStringLiteral("teljesitesig"), true);
  // The four date fields have to exist by now, since the row and its period menu are tied to them.
  // The filter below touches DatumMenu1 only, so the completion dates keep the full choice.
  DatumMenu1 = idoszakSor(racs, 0, QStringLiteral("Számla kelte:"), kelttol, keltig, IdoszakBtn1, QStringLiteral("IdoszakBtn1"));
  DatumMenu2 = idoszakSor(racs, 1, QStringLiteral("Teljesítés dátuma:"), teljesitestol, teljesitesig, IdoszakBtn2,
                          QStringLiteral("IdoszakBtn2"));
  // The issue dates take months only: the service lists 35 days at most.
  for (QAction* a : DatumMenu1->actions())
    a->setVisible(a->objectName().startsWith(QLatin1String("DatumPopup_HO")));
  layout->addLayout(racs);
  layout->addStretch(1);

  HelpBtn = MentesMegseSugoSor(this, layout, RendbenBtn, MegseBtn, kSugoOldal, [this] { RendbenActExecute(); });
  RendbenBtn->setText(QStringLiteral("&Rendben"));
  RendbenBtn->setIcon(TKepTarForm::Ikon(QStringLiteral("Rendben")));
  // Only the interval is set here; letoltes starts and stops the timer around each attempt.
  m_progress->setInterval(1000);
  connect(m_progress, &QTimer::timeout, this, &TBejovoszamlaImportForm::ProgressTimerTimer);
}

TBejovoszamlaImportForm::~TBejovoszamlaImportForm() = default;

void TBejovoszamlaImportForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Reloading the stored periods on a mere restore of the window would overwrite dates the user
  // has just entered.
  if (e->spontaneous())
    return;
  AblakSzinezes(this);
  GombokFormazasa(this);
  EnterNavigacioBeallitas(this, Foablak().EnterNavigacio);
  RendbenBtn->setDefault(!Foablak().EnterNavigacio);
  QDateEdit* mezok[] = {kelttol, keltig, teljesitestol, teljesitesig};
  for (int i = 0; i < 4; ++i)
    datumBeallitas(mezok[i], taroltDatum(kBeallitasok[i]));
  kelttol->setFocus();
}

// The checks run from the first field to the last and stop at the first refusal. The issue period
// is required at both ends, which lets the later comparisons assume valid dates. The completion
// period may stay empty, but once it has a start it needs an end that is not earlier.
bool TBejovoszamlaImportForm::Ellenorzesok() {
  // Returns false so that a check can show its message, move the focus and end the method in one
  // statement.
  const auto hiba = [](QWidget* mezo, const QString& uzenet) {
    mezo->setFocus();
    FigyelmeztetoUzenet(uzenet);
    return false;
  };
  const QString zaroKorabbi = QStringLiteral("Az időszak záró dátuma nem lehett korábbi, mint a kezdő dátum!");
  const QDate tol = datum(kelttol), ig = datum(keltig);
  if (!tol.isValid())
    return hiba(kelttol, QStringLiteral("Kérem, adja az időszak kezdő dátumát!"));
  if (!ig.isValid())
    return hiba(keltig, QStringLiteral("Kérem, adja az időszak záró dátumát!"));
  if (tol < kElsoNap)
    return hiba(kelttol, QStringLiteral("Az időszak kezdő dátuma nem lehet korábbi, mint ") + DatumSzoveg(kElsoNap) +
                             QLatin1Char('!'));
  if (ig < tol)
    return hiba(keltig, zaroKorabbi);
  // daysTo leaves out the starting day. A period of exactly 35 days gives 34 and passes, while 36
  // days give 35 and are refused.
  if (tol.daysTo(ig) > kLeghosszabbIdoszak - 1)
    return hiba(keltig, QStringLiteral("A NAV szerver korlátozatása miatt nem kérdezhet le egyszerre 35 napnál hosszabb "
                                       "időszakot!"));
  const QDate ttol = datum(teljesitestol), tig = datum(teljesitesig);
  if (ttol.isValid() && (!tig.isValid() || tig < ttol))
    return hiba(teljesitesig, zaroKorabbi);
  return true;
}

// Fetches one invoice and returns the last status received. A communication error is retried for
// as long as the user agrees, so that status reaches the caller only after a refusal. The window
// is disabled meanwhile, which also makes RendbenActExecute return at once.
QString TBejovoszamlaImportForm::letoltes(int fejId) {
  setEnabled(false);
  TFolyamatbanForm* f = FolyamatbanForm;
  if (f) {
    f->ProgressBar1->setRange(0, kLepesek);
    f->ProgressBar1->setVisible(true);
    f->Mutat(QStringLiteral("NAV bejövő számla lekérdezése..."), this);
  }
  QString allapot;
  do {
    if (f)
      f->ProgressBar1->setValue(0);
    // Every attempt starts counting from zero, otherwise a retry would open with the slowdown
    // messages of the previous one.
    m_lepes = 0;
    m_progress->start();
    allapot = BejovoSzamlaLetoltesAllapot(fejId);
    // Stopped before the bar is filled, so that a late tick cannot set it back. Ticks arrive only
    // if the download call lets the event loop run.
    m_progress->stop();
    if (f)
      f->ProgressBar1->setValue(kLepesek);
  } while (allapot == kKommunikaciosHiba &&
           IgenNemKerdes(QStringLiteral("Nem sikerült a NAV Online Számla rendszerből lekérdezni a bejövő számla adatait, "
                                        "a NAV szervere jelenleg túlterhelt! Kívánja ismét megpróbálni?"),
                         QStringLiteral("Kérdés")));
  setEnabled(true);
  if (f)
    f->Bezar();
  return allapot;
}

// True means that the list was gone through, even if some invoices were skipped or left unsaved.
// False means that a communication error was not retried or the user broke off. Importalva is
// separate from this: it stays true when an earlier invoice was saved before the break.
bool TBejovoszamlaImportForm::bejaras() {
  for (const int fejId : fejSorok()) {
    const QString allapot = letoltes(fejId);
    if (allapot == kKommunikaciosHiba)
      return false;
    if (allapot != QLatin1String("1"))
      continue;  // the download said why it was skipped
    BejovoszamlaImportFej() = fejId;
    const QString adoszam = fejAdoszam(fejId);
    // The tax number is read beforehand and captured by value, so the hook answers without a query
    // of its own.
    LetoltottBejovoSzamlaAdoszama() = [adoszam] { return adoszam; };
    const bool mentve = Rogzites ? Rogzites() : importModRogzites();
    // Both shared values are cleared whether or not the invoice was saved, so that an invoice
    // entered later in the usual way does not pick up this download.
    LetoltottBejovoSzamlaAdoszama() = nullptr;
    BejovoszamlaImportFej() = 0;
    if (mentve)
      Importalva = true;
    else if (IgenNemKerdes(QStringLiteral("Kívánja megszakítani a bejövő számlák beemelését?"), QStringLiteral("Kérdés")))
      return false;
  }
  return true;
}

bool TBejovoszamlaImportForm::Importalas() {
  const QDate datumok[] = {datum(kelttol), datum(keltig), datum(teljesitestol), datum(teljesitesig)};
  // The periods are stored before the query, so they come back at the next opening even if the
  // import fails or is declined.
  for (int i = 0; i < 4; ++i)
    BeallitasIr(QLatin1String(kBeallitasok[i]), napszam(datumok[i]));
  bool eredmeny = false;
  setEnabled(false);
  if (FolyamatbanForm) {
    FolyamatbanForm->ProgressBar1->setVisible(false);
    FolyamatbanForm->Mutat(QStringLiteral("NAV bejövő számlák lekérdezése..."), this);
  }
  const bool van = BejovoSzamlaImport(datumok[0], datumok[1], datumok[2], datumok[3]);
  if (FolyamatbanForm)
    FolyamatbanForm->Bezar();
  setEnabled(true);
  if (van) {
    const qsizetype db = fejSorok().size();
    // The walk is on the right of &&, so answering No skips it and gives false, just as a
    // broken-off walk does.
    eredmeny = IgenNemKerdes(QString::number(db) + QStringLiteral(" db még nem rögzített bejövő számla található!\r"
                                                                  "Kívánja most elindítani az adatrögzítést?"),
                             QStringLiteral("Kérdés")) &&
               bejaras();
  }
  // No path returns earlier, so this also runs when nothing was found, the user declined or the
  // walk was broken off.
  ideiglenesTablakTorlese();
  return eredmeny;
}

void TBejovoszamlaImportForm::RendbenActExecute() {
  // The window is disabled during the query and the downloads; a second OK arriving then must not
  // start another import over the same temporary tables.
  if (!isEnabled())
    return;
  // Takes the focus off the date field being edited before the dates are read.
  RendbenBtn->setFocus();
  // On a refusal or an unfinished import the window stays open, so the period can be corrected or
  // the import started again.
  if (!Ellenorzesok() || !Importalas())
    return;
  TajekoztatoUzenet(QStringLiteral("Az importálási folyamat sikeresen befejeződött!"));
  accept();
}

// The bar runs backwards: the first tick shows 59 and the sixtieth 0, where std::min holds it
// however long the wait lasts. The text changes with the waiting time, at the 31st and the 46th
// second.
void TBejovoszamlaImportForm::ProgressTimerTimer() {
  m_lepes = std::min(m_lepes + 1, kLepesek);
  if (!FolyamatbanForm)
    return;
  FolyamatbanForm->ProgressBar1->setValue(kLepesek - m_lepes);
  FolyamatbanForm->UzenetLabel->setText(m_lepes <= 30   ? QStringLiteral("NAV bejövő számla lekérdezése...")
                                        : m_lepes <= 45 ? QStringLiteral("Lassulás tapasztalható a NAV szerverén...")
                                                        : QStringLiteral("A NAV szervere jelenleg túlterhelt..."));
}

bool BejovoszamlaOnlineImport() {
  if (!JogosultsagEllenorzes(QStringLiteral("BEJOVOSZAMLA_UJ")) ||
      !JogosultsagEllenorzes(QStringLiteral("BEJOVOSZAMLA_ONLINEIMPORT")))
    return false;
  if (BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).isEmpty()) {
    FigyelmeztetoUzenet(QStringLiteral("Ez a funkció csak NAV bekötés esetén használható!"));
    return false;
  }
  TBejovoszamlaImportForm ablak;
  ModalMutat(&ablak);
  // The dialog's own result would not do here: a walk broken off after two saved invoices is not
  // accepted, yet the caller has to learn that there are new records.
  return ablak.Importalva;
}

// Until this has run, the register's OnlineImport hook does not lead to this window.
void BejovoszamlaImportTelepitese() { BejovoSzamlanyilvHivasok().OnlineImport = BejovoszamlaOnlineImport; }
