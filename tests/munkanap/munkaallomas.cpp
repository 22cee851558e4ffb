/*
 * Plays one workstation's day against the real application in a process of its own and reports it
 * through a log, an end file and an exit code. MunkaallomasFuttatas reads the command line,
 * Indulas logs in through the real main window, then Futtatas draws and runs the operations or
 * Zaras runs the closing. While they run, TAllomasFelulet stands in for the user: it answers
 * messages, questions, dialogs and file pickers from scripts and queues, with seeded draws for the
 * rest. Each operation ends in ellenorzes, which gathers what the interface noted and what the
 * database rules find. Workstations meet through files in a shared folder, so that paired
 * operations collide at chosen moments.
 */
#include "tests/munkanap/munkaallomas.h"

#include <algorithm>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QThread>
#include <QTime>

#include "app/bejelentkezes.h"
#include "app/kilepes.h"
#include "app/mainform.h"
#include "common/kiallitasmentes.h"
#include "common/mentesutaninyomtatas.h"
#include "invoices/elabeszamitas.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "tests/munkanap/invariansok.h"

namespace {

// The longest an operation may take, lock waits and retries included: a
// save waits for a lock at most KiallitasZarVarakozasMs() per attempt and
// tries three times; far beyond that an operation hangs.
constexpr qint64 kMuveletKorlatMs = 120000;

// How long the workstations of a paired moment wait for each other at its
// start (the one ahead in its day waits for the others to catch up).
constexpr int kKezdoTalalkozoMs = 20000;

// How long the partners of a paired moment wait for each other right
// before a save is pressed, and at the gate before its commit (well below a
// save's lock wait, so that a partner waiting for this one's lock still
// gets it).
constexpr int kTalalkozoMs = 3000;
constexpr int kKapuMs = 1500;

// A database error shown to the user as the server wrote it: the server's
// own (English) words, or its severity prefix.
const QRegularExpression kNyersHiba(QStringLiteral(
    "\\b(ERROR|FATAL|PANIC|deadlock|violates|duplicate key|could not|canceling statement|current transaction is "
    "aborted|syntax error|does not exist|null value in column|lock timeout|invalid input|out of range|QPSQL|"
    "Unable to|SQLSTATE|server closed)\\b"));

// The button's word in the event log, as UTF-8 text, so the caller converts it with fromUtf8. A
// button outside the seven named gives "?".
const char* gombNev(QMessageBox::StandardButton g) {
  switch (g) {
    case QMessageBox::Yes:
      return "Igen";
    case QMessageBox::No:
      return "Nem";
    case QMessageBox::Ok:
      return "OK";
    case QMessageBox::Cancel:
      return "Mégse";
    case QMessageBox::Retry:
      return "Újra";
    case QMessageBox::Abort:
      return "Megszakít";
    case QMessageBox::Ignore:
      return "Kihagy";
    default:
      return "?";
  }
}

// Keeps a logged event on one line: each CR and each LF becomes a space, so a CR LF pair leaves
// two.
QString egySor(QString s) { return s.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')); }

}  // namespace

// Drops scripts and queued answers along with the events, or an answer left unused by one
// operation would be given to the next one's first question.
void TAllomasFelulet::Kezdes() {
  Esemenyek.clear();
  Hibak.clear();
  Ablakok.clear();
  Fajlok.clear();
  Valaszok.clear();
  Tobbi = nullptr;
  m_uzenetek.clear();
}

QStringList TAllomasFelulet::Uzenetek() const { return m_uzenetek; }

// Anything shown while a transaction is open would hold its locks for as long as the user thinks.
// It is noted in Hibak, which fails the operation in ellenorzes, but the window or message still
// goes on.
void TAllomasFelulet::tranzakcioFigyeles(const QString& mi) {
  if (TranzakcioNyitva(MainConnection))
    Hibak << QStringLiteral("nyitott tranzakció alatt mutatva: ") + egySor(mi);
}

void TAllomasFelulet::uzenet(UzenetFajta, const QString& szoveg, const QString&) {
  m_uzenetek << szoveg;
  Esemenyek << QStringLiteral("üzenet: ") + egySor(szoveg);
  tranzakcioFigyeles(szoveg);
  // The match is case-sensitive and on whole words, so the list has to carry the server's words in
  // the case it writes them.
  if (kNyersHiba.match(szoveg).hasMatch())
    Hibak << QStringLiteral("nyers adatbázis-hiba a felhasználónak: ") + egySor(szoveg);
}

// Picks the answer in this order: the next one queued in Valaszok, the weighted answer for a few
// known questions, a draw among the buttons offered, and the default button if none of the seven
// is offered.
QMessageBox::StandardButton TAllomasFelulet::kerdes(const QString& szoveg, const QString&,
                                                    QMessageBox::StandardButtons gombok,
                                                    QMessageBox::StandardButton alapGomb) {
  tranzakcioFigyeles(szoveg);
  QMessageBox::StandardButton valasz = alapGomb;
  if (!Valaszok.empty()) {
    // Taken as queued, without a look at gombok: a script must queue its answers in the order the
    // questions come, and with buttons they offer.
    valasz = Valaszok.front();
    Valaszok.pop_front();
  } else {
    // Filled in a fixed order, so that the same seed picks the same button again.
    QList<QMessageBox::StandardButton> lehetoseg;
    for (const QMessageBox::StandardButton g :
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Retry,
          QMessageBox::Abort, QMessageBox::Ignore})
      if (gombok.testFlag(g))
        lehetoseg << g;
    // The counter sale's own "save?" is the press that saves, a register's
    // "delete?" the press that deletes: mostly Yes, so that they reach
    // their units as often as the others do; the preview offered before a
    // save mostly declined, so that the save goes on.
    if ((szoveg.startsWith(QStringLiteral("Biztos elmenti")) ||
         szoveg.startsWith(QStringLiteral("Biztos benne, hogy törölni szeretné"))) &&
        gombok.testFlag(QMessageBox::Yes) && m_veletlen.Esely(0.9))
      valasz = QMessageBox::Yes;
    else if (szoveg == MentesUtaniElonezetKerdes && m_veletlen.Esely(0.9))
      valasz = QMessageBox::No;
    else if (!lehetoseg.isEmpty())
      valasz = m_veletlen.Valaszt(lehetoseg);
  }
  // The answer is logged beside its question, so that the log shows which way the operation went.
  Esemenyek << QStringLiteral("kérdés: ") + egySor(szoveg) + QStringLiteral(" -> ") + QString::fromUtf8(gombNev(valasz));
  return valasz;
}

// Plays a dialog without a modal loop of its own: it is shown, the script acts on it in the same
// call, and it is hidden. A script returns the dialog's result, or a negative number for a window
// it doesn't handle, which then counts as cancelled.
int TAllomasFelulet::modal(QDialog* ablak) {
  const QString nev = QString::fromLatin1(ablak->metaObject()->className());
  tranzakcioFigyeles(QStringLiteral("ablak ") + nev);
  const auto it = Ablakok.find(nev);
  // Copies: a script may set the scripts anew while it runs.
  const std::function<int(QDialog*)> script = it != Ablakok.end() ? it->second : Tobbi;
  // A dialog object shown a second time would otherwise still carry the result of its last
  // showing.
  ablak->setResult(0);
  ablak->show();
  // What the window does at its first showing, and the close it may post
  // for itself then, happens before the user can act.
  for (int i = 0; i < 3; ++i)
    QCoreApplication::processEvents();
  Esemenyek << QStringLiteral("ablak: ") + nev;
  // The window closed itself while loading, so its own result stands and no script touches it.
  if (!ablak->isVisible()) {
    Esemenyek.last() += QStringLiteral(" (bezárult)");
    return ablak->result();
  }
  // Without a script for the class and without Tobbi the result is -1, so an unexpected window is
  // cancelled and the operation goes on.
  const int eredmeny = script ? script(ablak) : -1;
  ablak->hide();
  if (eredmeny >= 0)
    return eredmeny;
  Esemenyek.last() += QStringLiteral(" (Mégse)");
  return QDialog::Rejected;
}

// All three file and folder pickers take the next path from the one queue Fajlok, so a script must
// queue paths in the order the pickers open. An empty queue gives an empty string, as a cancelled
// picker does.
QString TAllomasFelulet::fajlMegnyitas(QWidget*, const QString& cim, const QString&, const QString&) {
  Esemenyek << QStringLiteral("fájl: ") + cim;
  if (Fajlok.empty())
    return QString();
  const QString f = Fajlok.front();
  Fajlok.pop_front();
  return f;
}

QString TAllomasFelulet::fajlMentes(QWidget* w, const QString& cim, const QString& f, const QString& s) {
  return fajlMegnyitas(w, cim, f, s);
}

QString TAllomasFelulet::mappaValasztas(QWidget* w, const QString& cim, const QString& m) {
  return fajlMegnyitas(w, cim, m, {});
}

// The three generators are seeded from Mag, so Mag has to be declared before them in the class:
// members are initialised in the order of declaration. Futtatas seeds them anew for each
// operation. The log is truncated, so it holds this run alone.
TMunkaallomas::TMunkaallomas(int szam, quint64 mag, int allomasok, const QString& mappa)
    : Szam(szam), Mag(AllomasMag(mag, szam)), NapMag(mag), Allomasok(allomasok), Veletlen(Mag), Sajat(Mag), Kozos(Mag), Felulet(Veletlen), m_mappa(mappa) {
  m_naplo.setFileName(AllomasNaplo(mappa, szam));
  m_naplo.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
  FeluletKezeloBeallitas(&Felulet);
}

// The order matters. The commit hook calls into this object, so it goes first; the main window is
// destroyed while Felulet can still answer what it shows; the handler is unset last, before
// Felulet itself is destroyed.
TMunkaallomas::~TMunkaallomas() {
  VeglegesitesElottBeallitas({});
  m_foablak.reset();
  FeluletKezeloBeallitas(nullptr);
}

// Called by an operation right before its save; does nothing outside a paired moment. The gate
// takes the stage number before szakaszTalalkozo raises it, so both bear the same one: the start
// used stage 0, so the first save meets at stage 1 and its gate is 1 too.
void TMunkaallomas::Talalkozas() {
  if (m_tarsak.isEmpty())
    return;
  m_kapu = m_szakasz;
  szakaszTalalkozo(kTalalkozoMs);
}

// The stage is counted by each workstation for itself, so partners find each other only if they
// have been through the same number of meetings in the operation.
void TMunkaallomas::szakaszTalalkozo(int varakozasMs) {
  const int szakasz = m_szakasz++;
  talalkozas(QStringLiteral("talalkozo-%1-%2-").arg(m_talalkozoMuvelet).arg(szakasz), varakozasMs,
             QStringLiteral("találkozó %1").arg(szakasz));
}

// A meeting through empty files: this workstation creates its own, then looks for the partners'.
// Workstation 2 at operation 7, stage 0 creates "talalkozo-7-0-2". When the time is up it goes on
// alone, and the log tells how many came.
void TMunkaallomas::talalkozas(const QString& elotag, int varakozasMs, const QString& mi) {
  const QDir mappa(m_mappa);
  QFile(mappa.filePath(elotag + QString::number(Szam))).open(QIODevice::WriteOnly);
  QElapsedTimer ido;
  ido.start();
  int megjott = 0;
  // The count starts anew on every pass. m_tarsak holds this workstation too, so a full meeting of
  // two counts 2. A partner that has written its end file is no longer waited for, though it isn't
  // counted as arrived.
  for (bool varni = true; varni && ido.elapsed() < varakozasMs;) {
    megjott = 0;
    varni = false;
    for (const int t : std::as_const(m_tarsak)) {
      if (QFile::exists(mappa.filePath(elotag + QString::number(t))))
        ++megjott;
      else if (!QFile::exists(AllomasVege(m_mappa, t)))
        varni = true;
    }
    if (varni)
      QThread::usleep(200);
  }
  QStringList tarsak;
  for (const int t : std::as_const(m_tarsak))
    tarsak << QString::number(t);
  Reszletek << QStringLiteral("%1 (%2): %3 megjött, %4 ms")
                   .arg(mi, tarsak.join(QLatin1Char(',')))
                   .arg(megjott)
                   .arg(ido.elapsed());
}

// Holds a save just before its commit, its locks still held, until the partners are there too or
// kKapuMs is over. Indulas installs it as the hook, so it is also called for transactions that
// have nothing to do with a meeting and must let them pass.
void TMunkaallomas::kapu(const QString& kapcsolat) {
  if (m_kapu < 0 || m_tarsak.isEmpty() || kapcsolat != MainConnection)
    return;
  // A unit that only filled the window's working tables is not the save.
  Lekerdezes q(MainConnection);
  // PostgreSQL keeps table locks until the transaction ends, so this session's own locks tell what
  // it has touched: RowExclusiveLock comes from insert, update or delete, RowShareLock from select
  // for update. Persistence 'p' leaves out temporary tables.
  q.Open(QStringLiteral("select exists (select 1 from pg_locks l join pg_class c on c.oid = l.relation where l.pid = "
                        "pg_backend_pid() and l.mode in ('RowShareLock', 'RowExclusiveLock') and c.relpersistence = "
                        "'p' and c.relkind = 'r') as irt"));
  const bool irt = q.Ertek(QStringLiteral("irt")).toBool();
  q.Close();
  if (!irt)
    return;
  // The gate works once per meeting. It is closed only here, after the check above, so a
  // transaction that wrote no permanent table leaves it open for the real save.
  const int szakasz = m_kapu;
  m_kapu = -1;
  talalkozas(QStringLiteral("kapu-%1-%2-").arg(m_talalkozoMuvelet).arg(szakasz), kKapuMs,
             QStringLiteral("kapu %1").arg(szakasz));
}

// Flushed line by line, so that the log is complete up to the last entry even if the process dies
// or hangs.
void TMunkaallomas::Naplo(const QString& sor) {
  m_naplo.write(sor.toUtf8() + '\n');
  m_naplo.flush();
}

// Brings the application up to a logged-in main window. The configuration is copied into the
// process's own folder before the data module is created; false means that the login or the start
// failed, with the reason in the log.
bool TMunkaallomas::Indulas(const QString& konfigMappa) {
  const QDir sajat(qEnvironmentVariable("LOMVARA_CONFIG_DIR"));
  for (const QString& f : QDir(konfigMappa).entryList(QDir::Files)) {
    // QFile::copy doesn't overwrite, so an older copy has to go first. The copy also takes over
    // the source's permissions, hence the owner's read and write rights set after it.
    QFile::remove(sajat.filePath(f));
    QFile::copy(QDir(konfigMappa).filePath(f), sajat.filePath(f));
    QFile::setPermissions(sajat.filePath(f), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
  // Every sold-items list counts as a long one, so that its FIFO layers are
  // stored and the rules compare them.
  ElabeHosszuLista = 0;
  new TDataModule1;
  m_foablak = std::make_unique<TMainForm>();
  VeglegesitesElottBeallitas([this](const QString& kapcsolat) { kapu(kapcsolat); });
  // Has to be in place before FormCreate, during which the login window is shown; without it modal
  // would cancel the login.
  Felulet.Ablakok[QStringLiteral("TBejelentkezesForm")] = [this](QDialog* d) {
    auto* f = static_cast<TBejelentkezesForm*>(d);
    f->EditLogin->setText(AllomasLogin(Szam));
    f->EditPassword->setText(AllomasJelszo(Szam));
    f->RendbenBtn->click();
    return f->result();
  };
  bool indult = false;
  try {
    indult = m_foablak->FormCreate({});
  } catch (const AdatbazisHiba& e) {
    Naplo(QStringLiteral("indulás: ") + e.uzenet());
  }
  Naplo(QStringLiteral("indulás: ") + Felulet.Esemenyek.join(QStringLiteral(" | ")));
  if (!indult)
    return false;
  m_foablak->show();
  QCoreApplication::processEvents();
  // Clears the login script and the start's events, so that the first operation begins empty.
  Felulet.Kezdes();
  return true;
}

// Runs the given number of operations, each drawn by weight, and stops at the first that fails its
// checks, so the log ends with the failing one. Kihagyva must leave at least one operation to
// choose. Partners must leave out the same ones, or a shared draw would land on different
// operations.
bool TMunkaallomas::Futtatas(int muveletek) {
  QList<const TAllomasMuvelet*> valaszthato;
  int osszSuly = 0;
  for (const TAllomasMuvelet& m : AllomasMuveletek())
    if (!Kihagyva(m.Nev)) {
      valaszthato << &m;
      osszSuly += m.Suly;
    }
  for (int i = 1; i <= muveletek; ++i) {
    // A paired moment's workstations draw the same operation and choices.
    const TTalalkozo talalkozo = Talalkozo(NapMag, Allomasok, i);
    // The list includes this workstation itself; empty means the operation is played alone.
    m_tarsak = talalkozo.Allomasok.contains(Szam) ? talalkozo.Allomasok : QList<int>{};
    m_talalkozoMuvelet = i;
    m_szakasz = 0;
    // A third of them play one operation with the same choices, a third one
    // operation with choices of their own (on a register the same row, the
    // commands apart), a third each its own operation on the same rows.
    const int mod = m_tarsak.isEmpty() ? 2 : TVeletlen(talalkozo.Mag ^ 0xF47AULL).Szam(3);
    // Veletlen is shared by the partners in mode 0 alone, Sajat is this workstation's own in every
    // mode, and Kozos is common to the partners in every mode, for choices such as the row they
    // all work on.
    Veletlen = TVeletlen(mod == 0 ? talalkozo.Mag : MuveletMag(Mag, i));
    Sajat = TVeletlen(MuveletMag(Mag, i) ^ 0x5A1A7ULL);
    Kozos = TVeletlen((m_tarsak.isEmpty() ? MuveletMag(Mag, i) : talalkozo.Mag) ^ 0xC0505ULL);
    // In mode 1 the operation comes from a generator of its own on the shared seed, which leaves
    // Veletlen free to differ between partners.
    int h = mod == 1 ? TVeletlen(talalkozo.Mag ^ 0x0BE7ULL).Szam(osszSuly) : Veletlen.Szam(osszSuly);
    // Just one partner, the first in the list, gets this role, and only in mode 1.
    Torlo = mod == 1 && m_tarsak.first() == Szam;
    const TAllomasMuvelet* m = valaszthato.first();
    // Walks the weights until h falls inside one. With weights 5, 3 and 2 and h = 6: 6 is not
    // below 5, so h becomes 1, which is below 3, and the second operation is chosen.
    for (const TAllomasMuvelet* j : valaszthato) {
      if (h < j->Suly) {
        m = j;
        break;
      }
      h -= j->Suly;
    }
    Felulet.Kezdes();
    Reszletek.clear();
    UjMentesek.clear();
    m_jogokElotte = jogAllapot();
    m_kapu = -1;
    // Before the timer starts, so that waiting for a partner behind in its day doesn't count
    // towards the operation's time limit.
    if (!m_tarsak.isEmpty())
      szakaszTalalkozo(kKezdoTalalkozoMs);
    QElapsedTimer ido;
    ido.start();
    // An exception that gets this far would have reached the user, so it counts as an error; the
    // clean-up and the checks below still run.
    try {
      m->Futtatas(*this);
    } catch (const std::exception& e) {
      Felulet.Hibak << QStringLiteral("kivétel a felhasználónál: ") + QString::fromUtf8(e.what());
    }
    // Dialogs left open are closed, so that the next operation starts from the main window. This
    // is logged as an event and is not an error in itself.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != m_foablak.get() && w->isVisible() && qobject_cast<QDialog*>(w)) {
        Felulet.Esemenyek << QStringLiteral("nyitva maradt: ") + w->objectName();
        w->close();
      }
    if (!ellenorzes(i, m->Nev, ido.elapsed()))
      return false;
  }
  return true;
}

// Ends the day by sending and polling until no invoice is left in the counted status range, at
// most five rounds, which age the log by 25 minutes in all. If either service is unset the loop is
// skipped and just the checks run.
bool TMunkaallomas::Zaras() {
  Felulet.Kezdes();
  Reszletek.clear();
  QElapsedTimer ido;
  ido.start();
  const TKilepesSzolgaltatasok& k = KilepesSzolgaltatasok();
  Lekerdezes q(MainConnection);
  for (int kor = 0; kor < 5 && k.SzamlaFeladas && k.NAVSTATUSLekerdezesFrissites; ++kor) {
    // Hours pass before the office closes: the reporting log ages, so
    // that the waits between attempts and polls are over.
    q.ExecSQL(QStringLiteral("update NAVLOG set LOGDATUM = LOGDATUM - interval '5 minutes', LOGDATUMUTC = "
                             "LOGDATUMUTC - interval '5 minutes'"));
    // Statuses are polled before the sending, so that a round sends on the basis of fresh answers.
    k.NAVSTATUSLekerdezesFrissites(0, false, true);
    k.SzamlaFeladas(0, true);
    q.Open(QStringLiteral("select count(*) as db from SZAMLA where NAVSTATUS >= 1 and NAVSTATUS < 200"));
    const int feladando = q.AsInteger(QStringLiteral("db"));
    q.Close();
    Reszletek << QStringLiteral("%1 feladandó").arg(feladando);
    if (feladando == 0)
      break;
  }
  return ellenorzes(0, QStringLiteral("zárás"), ido.elapsed());
}

// Gathers every error instead of stopping at the first, so that one run's log shows all that went
// wrong. True means none was found. The closing passes 0 as its number.
bool TMunkaallomas::ellenorzes(int sorszam, const QString& muvelet, qint64 ido) {
  QStringList hibak = Felulet.Hibak;
  if (ido > kMuveletKorlatMs)
    hibak << QStringLiteral("a művelet %1 ms-ig tartott (korlát: %2 ms)").arg(ido).arg(kMuveletKorlatMs);
  if (TranzakcioNyitva(MainConnection))
    hibak << QStringLiteral("a művelet nyitva hagyta a tranzakciót");
  // A right denied before and after the operation, and not given in
  // between, was denied when its document was saved.
  if (!UjMentesek.isEmpty() && jogAllapot() == m_jogokElotte) {
    // The state reads as the denied functions, a bar, then the highest ID:
    // "ATADAS_UJ,SZALLITOLEVEL_UJ|17" gives two denied names here.
    const QStringList tiltott =
        m_jogokElotte.section(QLatin1Char('|'), 0, 0).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Kinds without an entry, such as "S", are not checked. The keys must match the letters that
    // operations put into UjMentesek.
    static const QHash<QString, QString> kJogok{
        {QStringLiteral("+"), QStringLiteral("BEVETBIZONYLAT_UJ")}, {QStringLiteral("Z"), QStringLiteral("SZALLITOLEVEL_UJ")},
        {QStringLiteral("M"), QStringLiteral("V_MEGRENDELES_UJ")},  {QStringLiteral("W"), QStringLiteral("ATADAS_UJ")},
        {QStringLiteral("G"), QStringLiteral("GYARTASBIZONYLAT_UJ")}, {QStringLiteral("P"), QStringLiteral("HAZIPENZTAR_UJ")}};
    for (const QString& fajta : std::as_const(UjMentesek))
      if (kJogok.contains(fajta) && tiltott.contains(kJogok.value(fajta)))
        hibak << QStringLiteral("új bizonylat (%1) mentve a %2 jog nélkül").arg(fajta, kJogok.value(fajta));
  }
  // Rules that couldn't be run prove nothing, so a database error here fails the operation too.
  try {
    hibak << MunkanapInvariansok(MainConnection);
  } catch (const AdatbazisHiba& e) {
    hibak << QStringLiteral("az ellenőrzés nem futott le: ") + e.uzenet();
  }
  Naplo(QStringLiteral("%1 #%2 %3 [%4] %5 ms: %6")
            .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")))
            .arg(sorszam)
            .arg(muvelet, Reszletek.join(QStringLiteral(", ")))
            .arg(ido)
            .arg(Felulet.Esemenyek.join(QStringLiteral(" | "))));
  for (const QString& h : hibak)
    Naplo(QStringLiteral("HIBA: ") + h);
  return hibak.isEmpty();
}

// The user's denied functions in the current company as one comparable string, "|0" when there are
// none. The highest ID shows a denial removed and stored again under a new ID in between, even if
// the names are the same as before.
QString TMunkaallomas::jogAllapot() {
  Lekerdezes q(RendszerConnection);
  q.Open(QStringLiteral("select coalesce(string_agg(LETILTOTTFUNKCIO::text, ',' order by ID), '') || '|' || "
                        "coalesce(max(ID), 0) as j from JOGOSULTSAGOK where FELHASZNALOID = ? and CEGID = ?"),
         {Foablak().FelhasznaloID, Foablak().CegID});
  return q.AsString(QStringLiteral("j"));
}

// Rows as a number and a text: the first column and the second, or the first one twice if the
// query has just one. Columns are read by name, so the two need different names. A query whose
// rows are drawn from needs an "order by", or the same seed may pick another row.
QList<QPair<int, QString>> TMunkaallomas::Sorok(const QString& sql, const QVariantList& ertekek) {
  QList<QPair<int, QString>> sorok;
  Lekerdezes q(MainConnection);
  q.Open(sql, ertekek);
  const QString elso = q.Rekord().fieldName(0);
  const QString masodik = q.Rekord().count() > 1 ? q.Rekord().fieldName(1) : elso;
  for (; !q.Eof(); q.Next())
    sorok.append({q.AsInteger(elso), q.AsString(masodik)});
  return sorok;
}

// One row at random. No row gives 0 and an empty text, and takes no draw from Veletlen.
QPair<int, QString> TMunkaallomas::EgySor(const QString& sql, const QVariantList& ertekek) {
  const QList<QPair<int, QString>> sorok = Sorok(sql, ertekek);
  return sorok.isEmpty() ? QPair<int, QString>{0, QString()} : Veletlen.Valaszt(sorok);
}

// Notes which source a saved document was made from, for the rules to compare. The id is bound
// twice, once as the stored value and once for the existence test; the table name can't be a bound
// value, so it is joined into the statement.
void TMunkaallomas::ForrasRogzites(const QString& fejTipus, int fejId, const QString& forrasTabla, int forrasId,
                                   bool tudott) {
  // A source deleted since the save released its sales already.
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("insert into ") + MunkanapForrasTabla +
                   QStringLiteral(" (FEJTIPUS, FEJID, FORRASTABLA, FORRASID, TUDOTT, ALLOMAS) select ?, ?, ?, ?, ?, ? "
                                  "where exists (select 1 from ") +
                   forrasTabla + QStringLiteral(" where ID = ?)"),
               {fejTipus, fejId, forrasTabla, forrasId, tudott, Szam, forrasId});
}

// Copies the records of the source into the release table and leaves the originals in place.
// ALLOMAS becomes the workstation that releases, not the one that recorded. With no record of the
// source nothing is inserted.
void TMunkaallomas::ForrasElengedes(const QString& fejTipus, const QString& forrasTabla, int forrasId) {
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("insert into ") + MunkanapElengedesTabla +
                   QStringLiteral(" (FEJTIPUS, FEJID, FORRASTABLA, FORRASID, ALLOMAS) select FEJTIPUS, FEJID, "
                                  "FORRASTABLA, FORRASID, ? from ") +
                   MunkanapForrasTabla + QStringLiteral(" where FEJTIPUS = ? and FORRASTABLA = ? and FORRASID = ?"),
               {Szam, fejTipus, forrasTabla, forrasId});
}

// Stores the count and balance of the currency's movements as they stand at the closing, so that a
// later change can be noticed. The closing day counts in full: a closing on the 30th takes all
// that is dated before 00:00 on the 31st. Without movements a row of zeros is still stored.
void TMunkaallomas::ZarasRogzites(const QString& devizanem, const QDate& zaras) {
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("insert into ") + MunkanapZarasTabla +
                   QStringLiteral(" (DEVIZANEM, ZARAS, DB, EGYENLEG, ALLOMAS) select ?, ?, count(*), "
                                  "coalesce(sum(BEVETEL - KIADAS), 0), ? from PENZMOZGASOK where PVAGYB::text in "
                                  "('P','p') and lower(DEVIZANEM::text) = lower(?) and DATUM < ?"),
               {devizanem, zaras.startOfDay(), Szam, devizanem, zaras.addDays(1).startOfDay()});
}

// Exit codes: 0 for a day without errors, 1 for a failed operation or closing, 2 if the
// application didn't start.
int MunkaallomasFuttatas(int argc, char** argv) {
  const QStringList args = QCoreApplication::arguments();
  // The argument after the switch. A missing one gives an empty string, which the number
  // conversions turn into 0.
  const auto ertek = [&args](const char* kapcsolo) {
    const qsizetype i = args.indexOf(QString::fromLatin1(kapcsolo));
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
  };
  Q_UNUSED(argc)
  Q_UNUSED(argv)
  const int szam = ertek("--munkaallomas").toInt();
  const QString mappa = ertek("--mappa");
  TMunkaallomas allomas(szam, ertek("--mag").toULongLong(), ertek("--allomasok").toInt(), mappa);
  allomas.Kihagyott = ertek("--kihagyott").split(QLatin1Char(','), Qt::SkipEmptyParts);
  if (!allomas.Indulas(ertek("--konfig")))
    return 2;
  const bool rendben =
      args.contains(QStringLiteral("--zaras"))
          ? allomas.Zaras()
          : allomas.Futtatas(ertek("--muveletek").toInt());
  // Written after a failed day too: partners still running look for this file in talalkozas and
  // stop waiting for this workstation.
  QFile vege(AllomasVege(mappa, szam));
  vege.open(QIODevice::WriteOnly);
  vege.write(rendben ? "rendben\n" : "hiba\n");
  return rendben ? 0 : 1;
}
