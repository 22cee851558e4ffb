/*
 * Streams query results out of the server as binary COPY and hands each row to a callback.
 * masolatOlvasas pulls the messages from libpq, and TTomegesOlvaso cuts them into fields that
 * point into the message instead of copying it. A single read runs on the named connection. A
 * parallel read first exports that connection's snapshot, then gives each query a connection of
 * its own, either opened ahead or opened on the spot, and a transaction set to that snapshot. The
 * exporting transaction has to stay open until the queries have joined it.
 */
#include "platform/db/tomegesolvasas.h"

#include <QScopeGuard>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>
#include <libpq-fe.h>

#include "platform/db/adatbazis.h"
#include "platform/db/parhuzamos.h"

namespace {

// "PGCOPY\n\377\r\n\0", the flags and the length of the header extension.
constexpr char kAlairas[] = "PGCOPY\n\377\r\n";
// The literal shows 10 characters; the eleventh is its terminating NUL, which is part of the
// signature.
constexpr qsizetype kAlairasHossz = 11;

template <typename T>
T halozati(const char* p) {
  return qFromBigEndian<T>(p);
}

}  // namespace

// The rows of the stream, message by message: the server sends each row in
// one message, the header with the first.
class TTomegesOlvaso {
 public:
  // Only a reference is kept, so the function must outlive the reader.
  explicit TTomegesOlvaso(const std::function<void(const TTomegesSor&)>& sor) : m_sor(sor) {}

  // False for a malformed message.
  bool Uzenet(const char* p, qsizetype n) {
    const char* vege = p + n;
    if (!m_fejlecMegvan) {
      if (n < kAlairasHossz + 8 || std::memcmp(p, kAlairas, kAlairasHossz) != 0)
        return false;
      // The flags take bytes 11 to 14 and the extension length bytes 15 to 18, so without an
      // extension the first row starts at byte 19.
      const qint32 kiterjesztes = halozati<qint32>(p + kAlairasHossz + 4);
      p += kAlairasHossz + 8 + kiterjesztes;
      m_fejlecMegvan = true;
    }
    while (p < vege) {
      if (vege - p < 2)
        return false;
      const qint16 mezok = halozati<qint16>(p);
      p += 2;
      // A negative count is the end marker, and nothing may follow it in the message.
      if (mezok < 0)
        return p == vege;
      m_aktualis.m_mezok.resize(mezok);
      for (qint16 i = 0; i < mezok; ++i) {
        if (vege - p < 4)
          return false;
        const qint32 hossz = halozati<qint32>(p);
        p += 4;
        // Length -1 means SQL null: the empty view has a null data pointer, which IsNull looks
        // for. A text of length 0 keeps a pointer into the message and so is not null.
        if (hossz < 0) {
          m_aktualis.m_mezok[i] = QByteArrayView();
          continue;
        }
        if (vege - p < hossz)
          return false;
        m_aktualis.m_mezok[i] = QByteArrayView(p, hossz);
        p += hossz;
      }
      // The views point into libpq's buffer, freed after this message; the function must copy what
      // it wants to keep.
      m_sor(m_aktualis);
    }
    return true;
  }

 private:
  const std::function<void(const TTomegesSor&)>& m_sor;
  TTomegesSor m_aktualis;
  bool m_fejlecMegvan = false;
};

// The field must not be null, as there are no bytes to decode then; callers ask IsNull first. The
// same holds for the other numeric getters.
qint32 TTomegesSor::Egesz(int mezo) const { return halozati<qint32>(m_mezok[mezo].data()); }

double TTomegesSor::Valos(int mezo) const {
  const quint64 bitek = halozati<quint64>(m_mezok[mezo].data());
  double ertek;
  std::memcpy(&ertek, &bitek, sizeof ertek);
  return ertek;
}

qint64 TTomegesSor::Idopont(int mezo) const { return halozati<qint64>(m_mezok[mezo].data()); }

bool TTomegesSor::Logikai(int mezo) const { return m_mezok[mezo].data()[0] != 0; }

namespace {

// The query ends up inside parentheses, so it must come without a closing semicolon.
QString masolasSQL(const QString& sql) { return QStringLiteral("copy (") + sql + QStringLiteral(") to stdout (format binary)"); }

// The stream of a COPY begun on c, to its end.
void masolatOlvasas(PGconn* c, const QString& kapcsolat, const std::function<void(const TTomegesSor&)>& sor) {
  PGresult* r = nullptr;
  TTomegesOlvaso olvaso(sor);
  bool rendben = true;
  std::exception_ptr kivetel;
  char* uzenet = nullptr;
  int n;
  // The stream is read to its end whatever happens, so that the connection
  // stays usable.
  while ((n = PQgetCopyData(c, &uzenet, 0)) > 0) {
    // After the first failure the remaining messages are only freed, no longer parsed.
    if (rendben && !kivetel) {
      try {
        rendben = olvaso.Uzenet(uzenet, n);
      } catch (...) {
        kivetel = std::current_exception();
      }
    }
    PQfreemem(uzenet);
  }
  std::optional<AdatbazisHiba> szerverHiba;
  // -1 is the normal end of the copy; -2 is a failure described on the connection, with no result
  // object yet.
  if (n == -2)
    szerverHiba = PgHiba(c, nullptr, kapcsolat);
  while ((r = PQgetResult(c)) != nullptr) {
    if (!szerverHiba && PQresultStatus(r) != PGRES_COMMAND_OK)
      szerverHiba = PgHiba(c, r, kapcsolat);
    PQclear(r);
  }
  // The function's own exception goes first, then the server's error, then the malformed stream.
  if (kivetel)
    std::rethrow_exception(kivetel);
  if (szerverHiba)
    throw *szerverHiba;
  if (!rendben)
    throw AdatbazisHiba(QStringLiteral("Hibás adatfolyam a kiszolgálótól."), QString(), false);
}

// A statement on a libpq connection that must end in the state given; the
// first value of its result.
QByteArray pgErtek(PGconn* c, const QByteArray& sql, const QString& kapcsolat,
                   ExecStatusType vart = PGRES_COMMAND_OK) {
  PGresult* r = PQexec(c, sql.constData());
  const ExecStatusType allapot = PQresultStatus(r);
  if (allapot != vart) {
    // The error is built while r still exists, since PgHiba is given it.
    const AdatbazisHiba h = PgHiba(c, r, kapcsolat);
    PQclear(r);
    throw h;
  }
  const QByteArray ertek = PQntuples(r) > 0 ? QByteArray(PQgetvalue(r, 0, 0)) : QByteArray();
  PQclear(r);
  return ertek;
}

QByteArray pgSzoveg(PGconn* c, const QByteArray& ertek) {
  // SET takes no bound parameters, so values are quoted into the statement; the result already
  // includes its quotes.
  char* s = PQescapeLiteral(c, ertek.constData(), std::size_t(ertek.size()));
  const QByteArray szoveg(s != nullptr ? s : "''");
  PQfreemem(s);
  return szoveg;
}

// The settings of a connection like the named one's.
struct TKapcsolatBeallitasok {
  // Parallel to `ertekek`: the same index gives a setting and its value.
  std::vector<QByteArray> kulcsok;
  std::vector<QByteArray> ertekek;
};

PGconn* pgKapcsolat(const QString& kapcsolat) {
  PGconn* c = PgKapcsolat(kapcsolat);
  if (c == nullptr)
    throw AdatbazisHiba(QStringLiteral("Nincs kapcsolat az adatbázissal."), QString(), true, kapcsolat);
  return c;
}

TKapcsolatBeallitasok kapcsolatBeallitasok(PGconn* c) {
  TKapcsolatBeallitasok b;
  PQconninfoOption* beallitasok = PQconninfo(c);
  for (const PQconninfoOption* o = beallitasok; o != nullptr && o->keyword != nullptr; ++o)
    if (o->val != nullptr && *o->val != '\0') {
      b.kulcsok.emplace_back(o->keyword);
      b.ertekek.emplace_back(o->val);
    }
  PQconninfoFree(beallitasok);
  // Text fields come as UTF-8, as on the program's own connections.
  if (std::find(b.kulcsok.begin(), b.kulcsok.end(), QByteArray("client_encoding")) == b.kulcsok.end()) {
    b.kulcsok.emplace_back("client_encoding");
    b.ertekek.emplace_back("UTF8");
  }
  return b;
}

// A new connection with the settings; its state tells whether it opened.
PGconn* kapcsolatNyitas(const TKapcsolatBeallitasok& b) {
  // These arrays only borrow pointers from `b`, and the null pair added last marks their end for
  // libpq.
  std::vector<const char*> kulcsok;
  std::vector<const char*> ertekek;
  for (std::size_t i = 0; i < b.kulcsok.size(); ++i) {
    kulcsok.push_back(b.kulcsok[i].constData());
    ertekek.push_back(b.ertekek[i].constData());
  }
  kulcsok.push_back(nullptr);
  ertekek.push_back(nullptr);
  return PQconnectdbParams(kulcsok.data(), ertekek.data(), 0);
}

// What the parallel connections take over from the named one's transaction.
struct TParhuzamosAllapot {
  QByteArray pillanatkep;
  QByteArray idokorlat;
  QByteArray jit;
};

TParhuzamosAllapot parhuzamosAllapot(PGconn* c, const QString& kapcsolat) {
  TParhuzamosAllapot a;
  // An exported snapshot can be joined only while the transaction that exported it is open.
  a.pillanatkep = pgErtek(c, "select pg_export_snapshot()", kapcsolat, PGRES_TUPLES_OK);
  a.idokorlat = pgErtek(c, "select current_setting('statement_timeout')", kapcsolat, PGRES_TUPLES_OK);
  a.jit = pgErtek(c, "select current_setting('jit')", kapcsolat, PGRES_TUPLES_OK);
  return a;
}

// One query of the parallel read on a connection of its own (closed here),
// in the snapshot it is given.
void parhuzamosResz(PGconn* c, const TParhuzamosAllapot& a, const QString& sql, const QString& kapcsolat,
                    const std::function<void(const TTomegesSor&)>& sor) {
  // Set up before anything can throw, so the connection is closed on every way out.
  const auto bontas = qScopeGuard([c] { PQfinish(c); });
  if (PQstatus(c) != CONNECTION_OK)
    throw PgHiba(c, nullptr, kapcsolat);
  // A snapshot can be taken over only at repeatable read or stricter, and before the transaction's
  // first query.
  pgErtek(c, "begin isolation level repeatable read, read only", kapcsolat);
  pgErtek(c, "set transaction snapshot " + pgSzoveg(c, a.pillanatkep), kapcsolat);
  pgErtek(c, "set local statement_timeout = " + pgSzoveg(c, a.idokorlat), kapcsolat);
  pgErtek(c, "set local jit = " + pgSzoveg(c, a.jit), kapcsolat);
  pgErtek(c, masolasSQL(sql).toUtf8(), kapcsolat, PGRES_COPY_OUT);
  masolatOlvasas(c, kapcsolat, sor);
  pgErtek(c, "commit", kapcsolat);
}

void parhuzamosOlvasas(PGconn* c, const QString& kapcsolat, const QStringList& sqlek,
                       const std::function<void(int, const TTomegesSor&)>& sor, const std::function<void()>& kozben,
                       TElonyitottKapcsolatok* elonyitott) {
  // Settings and snapshot are read before the threads start, because `kozben` may use this
  // connection while they run.
  const TKapcsolatBeallitasok beallitasok = kapcsolatBeallitasok(c);
  const TParhuzamosAllapot allapot = parhuzamosAllapot(c, kapcsolat);
  Parhuzamosan(
      int(sqlek.size()),
      [&](int i) {
        // Waits if connection i is still being opened; null makes the query open its own.
        PGconn* sajat = elonyitott != nullptr ? elonyitott->Atvetel(i) : nullptr;
        parhuzamosResz(sajat != nullptr ? sajat : kapcsolatNyitas(beallitasok), allapot, sqlek[i], kapcsolat,
                       [&sor, i](const TTomegesSor& s) { sor(i, s); });
      },
      kozben);
}

}  // namespace

void TomegesOlvasas(const QString& kapcsolat, const QString& sql, const std::function<void(const TTomegesSor&)>& sor) {
  masolatOlvasas(PgMasolasKezdes(kapcsolat, masolasSQL(sql)), kapcsolat, sor);
}

void ParhuzamosTomegesOlvasas(const QString& kapcsolat, const QStringList& sqlek,
                              const std::function<void(int lekerdezes, const TTomegesSor&)>& sor,
                              const std::function<void()>& kozben, TElonyitottKapcsolatok* elonyitott) {
  PGconn* c = pgKapcsolat(kapcsolat);
  // A transaction the caller opened is used as it stands, and ending it is left to the caller.
  if (TranzakcioNyitva(kapcsolat)) {
    parhuzamosOlvasas(c, kapcsolat, sqlek, sor, kozben, elonyitott);
    return;
  }
  QSqlDatabase db = Kapcsolat(kapcsolat);
  if (!db.transaction())
    throw AdatbazisHibaKeszites(db.lastError(), kapcsolat);
  try {
    parhuzamosOlvasas(c, kapcsolat, sqlek, sor, kozben, elonyitott);
  } catch (...) {
    db.rollback();
    throw;
  }
  if (!db.commit())
    throw AdatbazisHibaKeszites(db.lastError(), kapcsolat);
}

TElonyitottKapcsolatok::TElonyitottKapcsolatok(const QString& kapcsolat, int darab) {
  const TKapcsolatBeallitasok beallitasok = kapcsolatBeallitasok(pgKapcsolat(kapcsolat));
  // Each thread gets its own copy of the settings, since it can outlast the constructor.
  for (int i = 0; i < darab; ++i)
    m_nyitasok.push_back(std::async(std::launch::async, [beallitasok] { return kapcsolatNyitas(beallitasok); }));
}

TElonyitottKapcsolatok::~TElonyitottKapcsolatok() {
  // Waits for openings still in progress; a connection already taken has an invalid future and is
  // skipped, so it is not closed twice.
  for (std::future<PGconn*>& nyitas : m_nyitasok)
    if (nyitas.valid())
      PQfinish(nyitas.get());
}

PGconn* TElonyitottKapcsolatok::Atvetel(int i) {
  if (i < 0 || i >= int(m_nyitasok.size()) || !m_nyitasok[std::size_t(i)].valid())
    return nullptr;
  // get() also invalidates the future, so a second call for i returns null. The caller now has to
  // close the connection, and to check its state, as the opening may have failed.
  return m_nyitasok[std::size_t(i)].get();
}
