/*
 * Opens, closes and looks up the named QPSQL connections, hands out their libpq handle and turns
 * the failures of Qt and libpq alike into AdatbazisHiba. A successful open raises a counter kept
 * per name and shared by all threads under a mutex; an error stores the count at its creation, and
 * comparing the two later shows whether the connection was reopened. The look-ups by name pass
 * false to QSqlDatabase::database, so asking about a closed connection does not open it.
 */
#include "platform/db/adatbazis.h"

#include <QHash>
#include <QMutex>
#include <QSqlDriver>
#include <libpq-fe.h>

namespace {

// How many times each connection was opened (connections of every thread).
QMutex nyitasokZar;
QHash<QString, quint64> nyitasok;

quint64 nyitasSzam(const QString& kapcsolat) {
  const QMutexLocker zar(&nyitasokZar);
  return nyitasok.value(kapcsolat);
}

void nyitasSzamlalas(const QString& kapcsolat) {
  const QMutexLocker zar(&nyitasokZar);
  ++nyitasok[kapcsolat];
}

}  // namespace

// The count of opens is taken here, so the error has to be built before anyone reconnects. An
// error made at count 1 reports a reopened connection once KapcsolatMegnyitas has raised the count
// to 2.
AdatbazisHiba::AdatbazisHiba(const QString& uzenet, const QString& sqlState, bool kapcsolatMegszakadt,
                             const QString& kapcsolat)
    : std::runtime_error(uzenet.toStdString()),
      m_uzenet(uzenet),
      m_sqlState(sqlState),
      m_kapcsolatMegszakadt(kapcsolatMegszakadt),
      m_kapcsolat(kapcsolat),
      m_nyitas(nyitasSzam(kapcsolat)) {}

bool AdatbazisHiba::kapcsolatUjranyitva() const { return !m_kapcsolat.isEmpty() && nyitasSzam(m_kapcsolat) != m_nyitas; }

// The bare throw needs an exception being handled; without one it ends the program. The second
// throw leaves the function, as the catch-all beside it does not cover a handler of the same try.
void MegszakadtKapcsolatTovabb() {
  try {
    throw;
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
  } catch (...) {
  }
}

PGconn* PgKapcsolat(const QString& kapcsolat) {
  if (!QSqlDatabase::contains(kapcsolat))
    return nullptr;
  QSqlDatabase db = QSqlDatabase::database(kapcsolat, false);
  if (!db.isOpen())
    return nullptr;
  // Qt names the handle's type by the struct behind the PGconn typedef.
  const QVariant h = db.driver()->handle();
  const char* tipus = h.typeName();
  if (tipus == nullptr || (qstrcmp(tipus, "PGconn*") != 0 && qstrcmp(tipus, "pg_conn*") != 0))
    return nullptr;
  // The variant holds the pointer itself, hence the extra dereference. The connection still
  // belongs to Qt's driver, so callers must not finish it.
  return *static_cast<PGconn* const*>(h.constData());
}

AdatbazisHiba PgHiba(PGconn* c, const PGresult* r, const QString& kapcsolat) {
  const char* allapot = r != nullptr ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
  const QString szoveg = QString::fromUtf8(r != nullptr ? PQresultErrorMessage(r) : PQerrorMessage(c)).trimmed();
  const QString sqlState = allapot != nullptr ? QString::fromLatin1(allapot) : QString();
  // A dropped socket may leave no SQLSTATE, so the connection's status is tested besides class 08,
  // such as "08006".
  return AdatbazisHiba(szoveg.isEmpty() ? QStringLiteral("Adatbázis hiba (") + kapcsolat + QLatin1Char(')') : szoveg,
                       sqlState, PQstatus(c) == CONNECTION_BAD || sqlState.startsWith(QLatin1String("08")), kapcsolat);
}

PGconn* PgMasolasKezdes(const QString& kapcsolat, const QString& sql) {
  PGconn* c = PgKapcsolat(kapcsolat);
  if (c == nullptr)
    throw AdatbazisHiba(QStringLiteral("Nincs kapcsolat az adatbázissal."), QString(), true, kapcsolat);
  PGresult* r = PQexec(c, sql.toUtf8().constData());
  const ExecStatusType allapot = PQresultStatus(r);
  if (allapot != PGRES_COPY_OUT && allapot != PGRES_COPY_IN) {
    // The error copies message and state out of the result, so it has to be built before the
    // result is cleared.
    const AdatbazisHiba h = PgHiba(c, r, kapcsolat);
    PQclear(r);
    throw h;
  }
  // Clearing the result does not end the copy: the caller must finish it on the returned
  // connection before running another statement there.
  PQclear(r);
  return c;
}

namespace {

// A connection that is unknown or closed counts as dead; an open one without a libpq handle counts
// as alive.
bool connectionDead(const QString& kapcsolat) {
  if (!QSqlDatabase::contains(kapcsolat) || !QSqlDatabase::database(kapcsolat, false).isOpen())
    return true;
  PGconn* conn = PgKapcsolat(kapcsolat);
  return conn != nullptr && PQstatus(conn) == CONNECTION_BAD;
}

QString conninfoValue(QString v) {
  // Backslashes are doubled first; in the other order the ones added before quotes would be
  // doubled too. The value a'b becomes 'a\'b'.
  v.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
  return QLatin1Char('\'') + v + QLatin1Char('\'');
}

}  // namespace

AdatbazisHiba AdatbazisHibaKeszites(const QSqlError& hiba, const QString& kapcsolat) {
  const QString state = hiba.nativeErrorCode();
  // A failed connect is reported as lost too, because the connection is not open at that point.
  const bool lost = state.startsWith(QStringLiteral("08")) || hiba.type() == QSqlError::ConnectionError ||
                    connectionDead(kapcsolat);
  QString text = hiba.databaseText().trimmed();
  if (text.isEmpty())
    text = hiba.text();
  return AdatbazisHiba(text, state, lost, kapcsolat);
}

bool KapcsolatMegnyitas(const QString& kapcsolat, const KapcsolatAdatok& adatok, QString* hibaszoveg) {
  // The old session is closed first so that the new settings apply, and a name already registered
  // is reused rather than added again, which would replace the connection under its existing
  // copies.
  KapcsolatBontas(kapcsolat);
  QSqlDatabase db = QSqlDatabase::contains(kapcsolat) ? QSqlDatabase::database(kapcsolat, false)
                                                      : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), kapcsolat);
  db.setHostName(adatok.kiszolgalo);
  db.setPort(adatok.port);
  db.setUserName(adatok.felhasznalo);
  db.setPassword(adatok.jelszo);
  db.setDatabaseName(adatok.adatbazis);
  // The lists' working tables of many thousand rows stay in the session's
  // memory (the default 8MB writes them out while they are built and read).
  QString options = QStringLiteral("connect_timeout=10;options=") + conninfoValue(QStringLiteral("-c temp_buffers=64MB"));
  if (!adatok.munkaallomas.isEmpty())
    options += QStringLiteral(";application_name=") + conninfoValue(adatok.munkaallomas.left(60));
  if (!adatok.sslmode.isEmpty())
    options += QStringLiteral(";sslmode=") + conninfoValue(adatok.sslmode);
  if (!adatok.sslrootcert.isEmpty())
    options += QStringLiteral(";sslrootcert=") + conninfoValue(adatok.sslrootcert);
  db.setConnectOptions(options);
  if (db.open()) {
    // Numeric values then arrive as strings with all their digits; TKurzorSorok takes over the
    // same policy.
    db.setNumericalPrecisionPolicy(QSql::HighPrecision);
    nyitasSzamlalas(kapcsolat);
    return true;
  }
  if (hibaszoveg)
    *hibaszoveg = db.lastError().text();
  return false;
}

// Only the session ends; the name stays registered, so KapcsolatMegnyitas can open it again.
void KapcsolatBontas(const QString& kapcsolat) {
  if (QSqlDatabase::contains(kapcsolat)) {
    QSqlDatabase db = QSqlDatabase::database(kapcsolat, false);
    if (db.isOpen())
      db.close();
  }
}

bool KapcsolatNyitva(const QString& kapcsolat) {
  return QSqlDatabase::contains(kapcsolat) && QSqlDatabase::database(kapcsolat, false).isOpen();
}

QSqlDatabase Kapcsolat(const QString& kapcsolat) { return QSqlDatabase::database(kapcsolat, false); }

bool SzerverValaszol(const QString& kiszolgalo, int port) {
  const QByteArray host = kiszolgalo.toUtf8();
  const QByteArray portText = QByteArray::number(port);
  const char* keys[] = {"host", "port", "connect_timeout", "dbname", nullptr};
  // The array holds bare pointers, so the byte arrays above must outlive the ping. Keys and values
  // run in parallel and both end with nullptr.
  const char* values[] = {host.constData(), portText.constData(), "10", "postgres", nullptr};
  const PGPing ping = PQpingParams(keys, values, 0);
  // A rejecting server, for example one starting up, is still reachable.
  return ping == PQPING_OK || ping == PQPING_REJECT;
}

bool TranzakcioNyitva(const QString& kapcsolat) {
  PGconn* conn = PgKapcsolat(kapcsolat);
  if (conn == nullptr)
    return false;
  const PGTransactionStatusType allapot = PQtransactionStatus(conn);
  // A statement still in progress counts as open as well; an idle or broken connection does not.
  return allapot == PQTRANS_INTRANS || allapot == PQTRANS_INERROR || allapot == PQTRANS_ACTIVE;
}

void NyitottTranzakciokVisszagorgetese() {
  for (const QString& kapcsolat : {MainConnection, RendszerConnection, SzerverConnection})
    if (TranzakcioNyitva(kapcsolat))
      Kapcsolat(kapcsolat).rollback();
}
