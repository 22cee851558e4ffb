/*
 * Runs a query through a server cursor and walks its rows block by block over libpq, converting
 * the text values to the types Qt's driver gives. The constructor declares the cursor, Kovetkezo
 * steps to a row and fetches the next block when the current one is used up, and the destructor
 * frees the block and closes the cursor. Values can be read only after Kovetkezo has returned
 * true, since the field types come from the first fetch and m_sor starts before the first row of
 * each block.
 */
#include "platform/db/kurzorsorok.h"

#include <libpq-fe.h>

#include <QDateTime>
#include <QSqlField>
#include <atomic>
#include <charconv>
#include <cstdlib>

#include "platform/db/adatbazis.h"

namespace {

// The type Qt's driver gives a field of the type oid.
QMetaType::Type tipus(Oid oid) {
  switch (oid) {
    case 16:  // bool
      return QMetaType::Bool;
    case 20:  // int8
      return QMetaType::LongLong;
    case 21:  // int2
    case 23:  // int4
    case 24:  // regproc
    case 26:  // oid
    case 28:  // xid
    case 29:  // cid
      return QMetaType::Int;
    case 700:   // float4
    case 701:   // float8
    // This is the declared type of the field; the value itself may be a string or an integer,
    // depending on the precision policy.
    case 1700:  // numeric
      return QMetaType::Double;
    case 702:   // abstime
    case 703:   // reltime
    case 1082:  // date
      return QMetaType::QDate;
    case 1083:  // time
    case 1266:  // timetz
      return QMetaType::QTime;
    case 1114:  // timestamp
    case 1184:  // timestamptz
      return QMetaType::QDateTime;
    case 17:  // bytea
      return QMetaType::QByteArray;
    default:
      return QMetaType::QString;
  }
}

bool szamjegyek(const char* p, int n) {
  for (int i = 0; i < n; ++i)
    if (p[i] < '0' || p[i] > '9')
      return false;
  return true;
}

int szam(const char* p, int n) {
  int v = 0;
  std::from_chars(p, p + n, v);
  return v;
}

// "YYYY-MM-DD" as it stands; false for any other form (era, infinity).
bool egyszeruDatum(const char* s, int hossz, QDate& d) {
  // The length is tested first because the fixed positions are read next. Only the form is
  // checked: an impossible day still returns true, with an invalid QDate.
  if (hossz < 10 || s[4] != '-' || s[7] != '-' || !szamjegyek(s, 4) || !szamjegyek(s + 5, 2) ||
      !szamjegyek(s + 8, 2))
    return false;
  d = QDate(szam(s, 4), szam(s + 5, 2), szam(s + 8, 2));
  return true;
}

// "YYYY-MM-DD HH:MM:SS[.f]" with at most three digits of the fraction and no
// zone, as the local time it names.
bool egyszeruIdopont(const char* s, int hossz, QDateTime& d) {
  QDate datum;
  // Length 19 has no fraction and 21 to 23 have one to three digits; 20 would be a lone point.
  // Finer fractions are left to the caller's general parser.
  if (hossz < 19 || hossz == 20 || hossz > 23 || !egyszeruDatum(s, 10, datum) || s[10] != ' ' || s[13] != ':' ||
      s[16] != ':' || !szamjegyek(s + 11, 2) || !szamjegyek(s + 14, 2) || !szamjegyek(s + 17, 2))
    return false;
  int ezred = 0;
  if (hossz > 19) {
    if (s[19] != '.' || !szamjegyek(s + 20, hossz - 20))
      return false;
    ezred = szam(s + 20, hossz - 20);
    // Scales the fraction to milliseconds: ".5" is read as 5 and becomes 500, ".25" becomes 250.
    for (int i = hossz - 20; i < 3; ++i)
      ezred *= 10;
  }
  d = QDateTime(datum, QTime(szam(s + 11, 2), szam(s + 14, 2), szam(s + 17, 2), ezred));
  return true;
}

QVariant ertek(const char* s, int hossz, Oid oid, QMetaType::Type t, QSql::NumericalPrecisionPolicy pontossag) {
  switch (t) {
    case QMetaType::Bool:
      return QVariant(s[0] == 't');
    case QMetaType::LongLong:
      // The variant's type depends on the sign: negative values are qlonglong, the others
      // qulonglong.
      if (s[0] == '-')
        return QVariant(qlonglong(std::strtoll(s, nullptr, 10)));
      return QVariant(qulonglong(std::strtoull(s, nullptr, 10)));
    case QMetaType::Int:
      return QVariant(std::atoi(s));
    case QMetaType::Double: {
      const bool numeric = oid == 1700;
      if (numeric && pontossag == QSql::HighPrecision)
        return QVariant(QString::fromLatin1(s, hossz));
      double v = 0;
      const auto [vege, hiba] = std::from_chars(s, s + hossz, v);
      // A number must use up the whole text; otherwise the value is an invalid variant rather than
      // a partly read number.
      if (hiba != std::errc() || vege != s + hossz)
        return QVariant();
      if (numeric && pontossag == QSql::LowPrecisionInt64)
        return QVariant(qlonglong(v));
      if (numeric && pontossag == QSql::LowPrecisionInt32)
        return QVariant(int(v));
      return QVariant(v);
    }
    case QMetaType::QDate: {
      QDate d;
      // The length test matters because egyszeruDatum looks at the first ten characters only and
      // would miss an era after them.
      if (hossz == 10 && egyszeruDatum(s, hossz, d))
        return QVariant(d);
      return QVariant(QDate::fromString(QString::fromLatin1(s, hossz), Qt::ISODate));
    }
    case QMetaType::QTime:
      return QVariant(QTime::fromString(QString::fromLatin1(s, hossz), Qt::ISODate));
    case QMetaType::QDateTime: {
      QDateTime d;
      // Only timestamp takes the short way; a timestamptz carries a zone offset, which is parsed
      // below and turned into local time.
      if (oid == 1114 && egyszeruIdopont(s, hossz, d))
        return QVariant(d);
      d = QDateTime::fromString(QString::fromLatin1(s, hossz), Qt::ISODate);
      return QVariant(d.timeSpec() == Qt::LocalTime ? d : d.toLocalTime());
    }
    case QMetaType::QByteArray: {
      size_t n = 0;
      unsigned char* b = PQunescapeBytea(reinterpret_cast<const unsigned char*>(s), &n);
      // The byte array makes its own copy, so libpq's buffer can be freed right after.
      const QByteArray tomb(reinterpret_cast<const char*>(b), qsizetype(n));
      PQfreemem(b);
      return QVariant(tomb);
    }
    default:
      return QVariant(QString::fromUtf8(s, hossz));
  }
}

}  // namespace

TKurzorSorok::TKurzorSorok(const QString& kapcsolat, const QString& sql, int blokk, const QString& nev)
    : m_kapcsolat(kapcsolat), m_blokk(std::max(1, blokk)), m_pontossag(Kapcsolat(kapcsolat).numericalPrecisionPolicy()) {
  static std::atomic<int> sorszam{0};
  // Cursor names must differ within a session; the process-wide counter keeps two readers with the
  // same nev apart, as in x_1 and x_2. The name goes into the SQL unquoted, so nev has to be a
  // plain SQL name.
  const QString kurzor = nev + QLatin1Char('_') + QString::number(++sorszam);
  // "With hold" keeps the cursor usable after its transaction ends, and "scroll" allows the move
  // back in SorDarab.
  PQclear(utasitas(QStringLiteral("declare ") + kurzor + QStringLiteral(" scroll cursor with hold for ") + sql,
                   PGRES_COMMAND_OK));
  m_nev = kurzor;
}

TKurzorSorok::~TKurzorSorok() {
  PQclear(m_eredmeny);
  bezaras();
}

// The result returned belongs to the caller, who must clear it; on an unexpected status it is
// cleared here before the throw.
PGresult* TKurzorSorok::utasitas(const QString& sql, int vartAllapot) {
  PGconn* c = PgKapcsolat(m_kapcsolat);
  if (c == nullptr)
    throw AdatbazisHiba(QStringLiteral("Nincs kapcsolat az adatbázissal."), QString(), true);
  PGresult* r = PQexec(c, sql.toUtf8().constData());
  if (PQresultStatus(r) != vartAllapot) {
    const AdatbazisHiba h = PgHiba(c, r, m_kapcsolat);
    PQclear(r);
    throw h;
  }
  return r;
}

void TKurzorSorok::bezaras() {
  // When the connection is closed, the cursor has ended with its session and there is nothing to
  // send.
  if (m_nev.isEmpty() || !KapcsolatNyitva(m_kapcsolat))
    return;
  // The destructor calls this, so an error must not get out, for instance when the transaction is
  // already aborted.
  try {
    PQclear(utasitas(QStringLiteral("close ") + m_nev, PGRES_COMMAND_OK));
  } catch (const AdatbazisHiba&) {
  }
  m_nev.clear();
}

// Counts from the cursor's current position to the end, then goes back before the first row. It
// therefore has to run before the first Kovetkezo: after 1000 of 2500 rows it would return 1500,
// and the next fetch would start over.
int TKurzorSorok::SorDarab() {
  PGresult* r = utasitas(QStringLiteral("move all in ") + m_nev, PGRES_COMMAND_OK);
  const int sorok = std::atoi(PQcmdTuples(r));
  PQclear(r);
  PQclear(utasitas(QStringLiteral("move absolute 0 in ") + m_nev, PGRES_COMMAND_OK));
  return sorok;
}

void TKurzorSorok::blokkOlvasas() {
  PQclear(m_eredmeny);
  // If the fetch throws, the member must not keep the freed result, or the destructor would clear
  // it a second time.
  m_eredmeny = nullptr;
  m_eredmeny = utasitas(QStringLiteral("fetch forward ") + QString::number(m_blokk) + QStringLiteral(" from ") + m_nev,
                        PGRES_TUPLES_OK);
  m_sorok = PQntuples(m_eredmeny);
  m_sor = -1;
  // Even a fetch without rows describes its fields, so the types are known for an empty query as
  // well.
  if (m_tipusok.empty()) {
    const int mezok = PQnfields(m_eredmeny);
    for (int i = 0; i < mezok; ++i) {
      const Oid oid = PQftype(m_eredmeny, i);
      m_tipusok.push_back(oid);
      m_mezok.append(QSqlField(QString::fromUtf8(PQfname(m_eredmeny, i)), QMetaType(tipus(oid))));
    }
  }
}

bool TKurzorSorok::Kovetkezo() {
  if (m_vege)
    return false;
  // A block shorter than m_blokk was the last, which saves a round trip. When the rows exactly
  // fill the blocks, one more fetch returns none and ends the reading.
  if (m_eredmeny == nullptr || (m_sor + 1 >= m_sorok && m_sorok == m_blokk))
    blokkOlvasas();
  if (++m_sor < m_sorok)
    return true;
  m_vege = true;
  return false;
}

QMetaType TKurzorSorok::MezoTipus(int mezo) const { return QMetaType(tipus(m_tipusok.at(size_t(mezo)))); }

bool TKurzorSorok::IsNull(int mezo) const {
  return m_eredmeny == nullptr || m_sor < 0 || m_sor >= m_sorok || PQgetisnull(m_eredmeny, m_sor, mezo);
}

QVariant TKurzorSorok::Ertek(int mezo) const {
  // Before the first fetch the type list is empty, and at() throws std::out_of_range.
  const Oid oid = m_tipusok.at(size_t(mezo));
  const QMetaType::Type t = tipus(oid);
  // A null keeps its field's type, so a caller can still tell a null date from a null number.
  if (IsNull(mezo))
    return QVariant(QMetaType(t), nullptr);
  return ertek(PQgetvalue(m_eredmeny, m_sor, mezo), PQgetlength(m_eredmeny, m_sor, mezo), oid, t, m_pontossag);
}
