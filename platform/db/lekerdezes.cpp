/*
 * Runs one statement at a time on a named connection and serves its rows by field name. Open and
 * ExecSQL both go through run, which first closes the earlier result; Open then stands on the
 * first row for an Eof, read, Next loop, while ExecSQL keeps only the affected row count. Reads by
 * name look up a column index cached per statement, which Close empties, as the next statement may
 * order its columns differently.
 */
#include "platform/db/lekerdezes.h"

#include <QDateTime>

Lekerdezes::Lekerdezes(QString kapcsolat) : m_kapcsolat(std::move(kapcsolat)) {}

void Lekerdezes::setKapcsolat(const QString& kapcsolat) {
  Close();
  m_kapcsolat = kapcsolat;
}

void Lekerdezes::run(const QString& sql, const QVariantList& ertekek) {
  Close();
  m_query = QSqlQuery(Kapcsolat(m_kapcsolat));
  bool ok;
  // Without values the text is executed unprepared, so a question mark in it is no placeholder;
  // values are bound by position, in list order.
  if (ertekek.isEmpty()) {
    ok = m_query.exec(sql);
  } else {
    ok = m_query.prepare(sql);
    if (ok) {
      for (const QVariant& v : ertekek)
        m_query.addBindValue(v);
      ok = m_query.exec();
    }
  }
  if (!ok)
    throw AdatbazisHibaKeszites(m_query.lastError(), m_kapcsolat);
  m_active = true;
}

void Lekerdezes::Open() { Open(SQL.join(QLatin1Char('\n'))); }

void Lekerdezes::Open(const QString& sql, const QVariantList& ertekek) {
  run(sql, ertekek);
  m_query.first();
}

int Lekerdezes::ExecSQL() { return ExecSQL(SQL.join(QLatin1Char('\n'))); }

int Lekerdezes::ExecSQL(const QString& sql, const QVariantList& ertekek) {
  run(sql, ertekek);
  // Read before Close, which replaces the query object.
  const int rows = m_query.numRowsAffected();
  Close();
  return rows;
}

void Lekerdezes::Close() {
  if (m_active || m_query.isActive())
    m_query.finish();
  m_query = QSqlQuery();
  m_active = false;
  m_mezoIndexek.clear();
  m_mezoRekord.clear();
}

bool Lekerdezes::Eof() const { return !m_active || !m_query.isValid(); }

void Lekerdezes::Next() {
  if (m_active)
    m_query.next();
}

void Lekerdezes::First() {
  if (m_active)
    m_query.first();
}

// The driver's size is -1 for a statement that is no select, hence the floor of 0.
int Lekerdezes::RecordCount() const { return m_active ? std::max(0, m_query.size()) : 0; }

bool Lekerdezes::Locate(const QString& mezo, const QVariant& ertek) {
  if (!m_active || !m_query.first())
    return false;
  const int i = fieldIndex(mezo);
  do {
    // Equal text is enough: the number 5 finds "5", and an empty string finds a null field. After
    // a failed search no row is current, so Eof is true.
    if (m_query.value(i) == ertek || m_query.value(i).toString() == ertek.toString())
      return true;
  } while (m_query.next());
  return false;
}

int Lekerdezes::mezoIndex(const QString& mezo) const {
  const auto talalat = m_mezoIndexek.constFind(mezo);
  if (talalat != m_mezoIndexek.constEnd())
    return *talalat;
  // The result's record once per statement run: a wide one costs a field
  // object per column each time it is built.
  if (m_mezoIndexek.isEmpty())
    m_mezoRekord = m_query.record();
  // A missing name is cached too, as -1.
  const int i = m_mezoRekord.indexOf(mezo);
  m_mezoIndexek.insert(mezo, i);
  return i;
}

int Lekerdezes::fieldIndex(const QString& mezo) const {
  const int i = mezoIndex(mezo);
  if (i < 0)
    throw AdatbazisHiba(QStringLiteral("Nincs ilyen mező: ") + mezo, QString(), false);
  return i;
}

bool Lekerdezes::VanMezo(const QString& mezo) const { return mezoIndex(mezo) >= 0; }

QVariant Lekerdezes::Ertek(const QString& mezo) const {
  const int i = fieldIndex(mezo);
  // Off a row the value is an invalid QVariant, so AsInteger gives 0, AsString an empty text and
  // IsNull true.
  return m_query.isValid() ? m_query.value(i) : QVariant();
}

QString Lekerdezes::AsString(const QString& mezo) const { return Ertek(mezo).toString(); }
int Lekerdezes::AsInteger(const QString& mezo) const { return Ertek(mezo).toInt(); }
qint64 Lekerdezes::AsInt64(const QString& mezo) const { return Ertek(mezo).toLongLong(); }
double Lekerdezes::AsFloat(const QString& mezo) const { return Ertek(mezo).toDouble(); }
QDateTime Lekerdezes::AsDateTime(const QString& mezo) const { return Ertek(mezo).toDateTime(); }
bool Lekerdezes::IsNull(const QString& mezo) const { return Ertek(mezo).isNull(); }

int RekordSzam(const QString& kapcsolat, const QString& oszlop, const QString& tabla, const QString& feltetel) {
  // Rows where oszlop is null are not counted, unless it is "*".
  QString sql = QStringLiteral("select count(") + oszlop + QStringLiteral(") as temprecordszam from ") + tabla +
                QLatin1Char(' ');
  if (!feltetel.trimmed().isEmpty())
    sql += QStringLiteral("\nwhere ") + feltetel;
  Lekerdezes q(kapcsolat);
  q.Open(sql);
  return q.AsInteger(QStringLiteral("temprecordszam"));
}
