#pragma once
// Connections to the PostgreSQL server and the errors they raise.
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <stdexcept>

inline const QString MainConnection = QStringLiteral("MainConnection");
inline const QString RendszerConnection = QStringLiteral("RendszerConnection");
inline const QString SzerverConnection = QStringLiteral("SzerverConnection");

// The maintenance database that plays the server-level connection.
inline const QString SzerverAdatbazis = QStringLiteral("postgres");

// A failed statement. sqlState is the server's SQLSTATE where one came back;
// kapcsolat names the connection it failed on, where known.
class AdatbazisHiba : public std::runtime_error {
 public:
  AdatbazisHiba(const QString& uzenet, const QString& sqlState, bool kapcsolatMegszakadt,
                const QString& kapcsolat = QString());
  QString uzenet() const { return m_uzenet; }
  QString sqlState() const { return m_sqlState; }
  // The connection to the server is gone (SQLSTATE class 08 or a dead socket).
  bool kapcsolatMegszakadt() const { return m_kapcsolatMegszakadt; }
  QString kapcsolat() const { return m_kapcsolat; }
  // Its connection has been opened again since the error: a loss already
  // mended.
  bool kapcsolatUjranyitva() const;

 private:
  QString m_uzenet;
  QString m_sqlState;
  bool m_kapcsolatMegszakadt;
  QString m_kapcsolat;
  quint64 m_nyitas;  // the connection's opens when the error came
};

// Called in an exception handler: the error being handled goes on up when
// it is a lost connection (to the program's answer); another one returns.
void MegszakadtKapcsolatTovabb();

struct KapcsolatAdatok {
  QString kiszolgalo;  // host name or address
  int port = 5432;
  QString felhasznalo;
  QString jelszo;
  QString adatbazis;
  QString munkaallomas;  // shown to the server as the application name
  QString sslmode;       // libpq's sslmode; empty: libpq's default
  QString sslrootcert;   // CA file for verify-ca and verify-full
};

struct pg_conn;
// The libpq connection under the named connection; nullptr when it is not
// open.
pg_conn* PgKapcsolat(const QString& kapcsolat);
struct pg_result;
// The error of a libpq call on the named connection: the result's message
// and state, or the connection's message without a result.
AdatbazisHiba PgHiba(pg_conn* c, const pg_result* r, const QString& kapcsolat);
// Runs the COPY statement on the named connection and returns its libpq
// connection, in the copy state; throws AdatbazisHiba.
pg_conn* PgMasolasKezdes(const QString& kapcsolat, const QString& sql);

// Builds the error of a failed statement or connect of the named connection.
AdatbazisHiba AdatbazisHibaKeszites(const QSqlError& hiba, const QString& kapcsolat);

// (Re)connects the named connection. On failure returns false and the error.
bool KapcsolatMegnyitas(const QString& kapcsolat, const KapcsolatAdatok& adatok, QString* hibaszoveg = nullptr);
void KapcsolatBontas(const QString& kapcsolat);
bool KapcsolatNyitva(const QString& kapcsolat);
QSqlDatabase Kapcsolat(const QString& kapcsolat);
// A transaction is open on the connection (also one a failed statement has
// aborted).
bool TranzakcioNyitva(const QString& kapcsolat);
// Rolls back the transactions left open on the three connections; for the
// top-level error handler, so that no later commit takes a failed unit's
// writes with it.
void NyitottTranzakciokVisszagorgetese();

// True when a server answers at the address, whether or not it would accept
// the login; tells an unreachable server from a refused login.
bool SzerverValaszol(const QString& kiszolgalo, int port);
