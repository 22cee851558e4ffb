/*
 * Runs SQL in units that either finish or are undone. Scripts go batch by batch straight through
 * QSqlQuery; the two unit runners begin a transaction or set a savepoint, create an
 * EgysegVisszavonas, do the work, commit or release, and call Kesz last. Leaving before Kesz, by
 * any exception, makes its destructor undo the unit. AdatbazisHiba then becomes false or another
 * attempt, except for a lost connection, which is rethrown; other exceptions pass through.
 */
#include "platform/db/script.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QThread>

#include "platform/db/adatbazis.h"
#include "platform/db/lekerdezes.h"

namespace {

bool isGoLine(const QString& line) {
  // Case counts and nothing else may stand on the line: " GO\r" ends a batch, "go" and "GO 5" do
  // not.
  qsizetype b = 0, e = line.size();
  while (b < e && line.at(b).unicode() <= 32)
    ++b;
  while (e > b && line.at(e - 1).unicode() <= 32)
    --e;
  return QStringView(line).mid(b, e - b) == QLatin1String("GO");
}

// Undoes a unit of work that did not finish, whatever ended it: rolls back
// the transaction it began, or back to its savepoint. Any exception then
// goes on to the caller with the connection clean.
class EgysegVisszavonas {
 public:
  EgysegVisszavonas(QString kapcsolat, bool mentesipont) : m_kapcsolat(std::move(kapcsolat)), m_mentesipont(mentesipont) {}
  EgysegVisszavonas(const EgysegVisszavonas&) = delete;
  EgysegVisszavonas& operator=(const EgysegVisszavonas&) = delete;
  ~EgysegVisszavonas() {
    if (m_kesz)
      return;
    if (!m_mentesipont) {
      Kapcsolat(m_kapcsolat).rollback();
      return;
    }
    QSqlQuery q(Kapcsolat(m_kapcsolat));
    // Rolling back to a savepoint leaves it in place, so it is released as well.
    q.exec(QStringLiteral("rollback to savepoint egyseg"));
    q.exec(QStringLiteral("release savepoint egyseg"));
  }
  void Kesz() { m_kesz = true; }

 private:
  QString m_kapcsolat;
  bool m_mentesipont;
  bool m_kesz = false;
};

std::function<void(const QString&)>& veglegesitesElott() {
  static std::function<void(const QString&)> hivas;
  return hivas;
}

bool veglegesites(QSqlDatabase& db, const QString& kapcsolat) {
  // The hook runs while the unit is still open, so an exception from it undoes the unit.
  if (veglegesitesElott())
    veglegesitesElott()(kapcsolat);
  return db.commit();
}

}  // namespace

void VeglegesitesElottBeallitas(std::function<void(const QString& kapcsolat)> hivas) {
  veglegesitesElott() = std::move(hivas);
}

void VarakozasEsemenyekkel(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    // Event handlers run inside the wait, so the caller's state may change before it returns.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(20);
  }
}

bool SQLScriptFuttatas(const QString& kapcsolat, const QStringList& sorok, bool tranzakcioban, QString* hiba) {
  QSqlDatabase db = Kapcsolat(kapcsolat);
  if (tranzakcioban && !db.transaction()) {
    if (hiba)
      *hiba = db.lastError().text();
    return false;
  }
  QString batch;
  for (const QString& line : sorok) {
    if (!isGoLine(line)) {
      batch += line + QStringLiteral("\r\n");
      continue;
    }
    QSqlQuery q(db);
    // Without a transaction the batches already run stay in effect.
    if (!q.exec(batch)) {
      if (hiba)
        *hiba = q.lastError().text();
      if (tranzakcioban)
        db.rollback();
      return false;
    }
    batch.clear();
  }
  if (tranzakcioban && !db.commit()) {
    if (hiba)
      *hiba = db.lastError().text();
    db.rollback();
    return false;
  }
  return true;
}

bool TranzakcioHaromProbalkozas(const QString& kapcsolat, const std::function<void()>& munka, QString* hiba) {
  QSqlDatabase db = Kapcsolat(kapcsolat);
  for (int attempt = 1; attempt <= 3; ++attempt) {
    try {
      if (!db.transaction())
        throw AdatbazisHibaKeszites(db.lastError(), kapcsolat);
      // Created only after the transaction has begun, so a failed begin rolls nothing back; it is
      // destroyed, and the rollback done, before the catch below runs.
      EgysegVisszavonas visszavonas(kapcsolat, false);
      munka();
      if (!veglegesites(db, kapcsolat))
        throw AdatbazisHibaKeszites(db.lastError(), kapcsolat);
      visszavonas.Kesz();
      return true;
    } catch (const AdatbazisHiba& e) {
      if (e.kapcsolatMegszakadt())
        throw;
      // Stays set when a later attempt succeeds, so the return value tells success, not this text.
      if (hiba)
        *hiba = e.uzenet();
    }
    if (attempt < 3)
      VarakozasEsemenyekkel(1000);
  }
  return false;
}

bool HibaNelkulFut(const QString& kapcsolat, const std::function<void(Lekerdezes&)>& munka) {
  try {
    Lekerdezes q(kapcsolat);
    munka(q);
    return true;
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    return false;
  }
}

namespace {

// Sets a savepoint when a transaction is open on the connection; false
// when none is (the server refuses savepoints outside a transaction).
bool mentesiPont(Lekerdezes& q) {
  if (!TranzakcioNyitva(q.kapcsolat()))
    return false;
  // Units may nest under the same name: the server takes the newest savepoint and uncovers the
  // older one at its release.
  q.ExecSQL(QStringLiteral("savepoint egyseg"));
  return true;
}

}  // namespace

bool EgysegkentFut(const QString& kapcsolat, const std::function<void(Lekerdezes&)>& munka) {
  Lekerdezes q(kapcsolat);
  QSqlDatabase db = Kapcsolat(kapcsolat);
  bool beagyazott = false;
  try {
    beagyazott = mentesiPont(q);
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    return false;
  }
  try {
    if (!beagyazott && !db.transaction())
      throw AdatbazisHibaKeszites(db.lastError(), kapcsolat);
    EgysegVisszavonas visszavonas(kapcsolat, beagyazott);
    munka(q);
    // A nested unit only joins the outer transaction here; that one's commit or rollback still
    // decides its fate.
    if (beagyazott)
      q.ExecSQL(QStringLiteral("release savepoint egyseg"));
    else if (!veglegesites(db, kapcsolat))
      throw AdatbazisHibaKeszites(db.lastError(), kapcsolat);
    visszavonas.Kesz();
    return true;
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    return false;
  }
}
