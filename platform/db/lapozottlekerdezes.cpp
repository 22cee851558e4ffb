#include "platform/db/lapozottlekerdezes.h"

#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlResult>
#include <QStringList>
#include <QVariantList>
#include <atomic>
#include <optional>
#include <utility>

#include "platform/db/adatbazis.h"
#include "platform/db/lekerdezes.h"

namespace {

class LapozottEredmeny : public QSqlResult {
 public:
  // With tabla, sql selects the ctid of its rows, read by them in blocks.
  LapozottEredmeny(const QString& kapcsolat, const QString& sql, int blokk, const QString& tabla = QString())
      : QSqlResult(Kapcsolat(kapcsolat).driver()), m_kapcsolat(kapcsolat), m_tabla(tabla), m_blokk(std::max(1, blokk)) {
    static std::atomic<int> sorszam{0};
    m_kurzor = QStringLiteral("lapozott_") + QString::number(++sorszam);
    Lekerdezes q(m_kapcsolat);
    q.ExecSQL(QStringLiteral("declare ") + m_kurzor + QStringLiteral(" scroll cursor with hold for ") + sql);
    m_nyitott = true;
    try {
      m_sorok = q.ExecSQL(QStringLiteral("move all in ") + m_kurzor);
      blokkOlvasas(0);
    } catch (const AdatbazisHiba&) {
      bezaras();
      throw;
    }
    setSelect(true);
    setActive(true);
    setAt(QSql::BeforeFirstRow);
  }

  ~LapozottEredmeny() override { bezaras(); }

 protected:
  QVariant data(int mezo) override { return m_sor ? m_sor->value(mezo) : QVariant(); }
  bool isNull(int mezo) override { return data(mezo).isNull(); }
  bool reset(const QString&) override { return false; }
  bool fetch(int sor) override {
    if (sor < 0 || sor >= m_sorok)
      return false;
    const int elso = sor - sor % m_blokk;
    if (!m_blokkok.contains(elso)) {
      try {
        blokkOlvasas(elso);
      } catch (const AdatbazisHiba& e) {
        setLastError(QSqlError(QString::fromUtf8(e.what()), QString(), QSqlError::StatementError));
        return false;
      }
    }
    const QList<QVariantList>& blokk = m_blokkok[elso];
    if (sor - elso >= blokk.size())
      return false;
    m_sor = &blokk[sor - elso];
    setAt(sor);
    return true;
  }
  bool fetchFirst() override { return fetch(0); }
  bool fetchLast() override { return fetch(m_sorok - 1); }
  int size() override { return m_sorok; }
  int numRowsAffected() override { return -1; }
  QSqlRecord record() const override { return m_mezok; }

 private:
  // The block of rows from the given row on (0-based), after the cursor is
  // placed before it; values read by position. A few blocks are kept (a
  // view's rows may span two), the one read first going first.
  void blokkOlvasas(int elso) {
    Lekerdezes(m_kapcsolat)
        .ExecSQL(QStringLiteral("move absolute ") + QString::number(elso) + QStringLiteral(" in ") + m_kurzor);
    QSqlQuery q(Kapcsolat(m_kapcsolat));
    if (!q.exec(QStringLiteral("fetch forward ") + QString::number(m_blokk) + QStringLiteral(" from ") + m_kurzor))
      throw AdatbazisHibaKeszites(q.lastError(), m_kapcsolat);
    if (!m_tabla.isEmpty())
      q = helyekSorai(q);
    m_mezok = q.record();
    if (m_blokkok.size() >= kTartottBlokkok) {
      m_blokkok.remove(m_sorrend.takeFirst());
      m_sor = nullptr;
    }
    QList<QVariantList>& blokk = m_blokkok[elso];
    m_sorrend << elso;
    const int mezok = m_mezok.count();
    while (q.next()) {
      QVariantList ertekek;
      ertekek.reserve(mezok);
      for (int i = 0; i < mezok; ++i)
        ertekek << q.value(i);
      blokk << ertekek;
    }
  }

  // The table's rows at the fetched places, in their order. The places go
  // as typed parameters: one cast from text would be made again for every
  // row the scan checks against them.
  QSqlQuery helyekSorai(QSqlQuery& helyek) const {
    QStringList helyLista;
    while (helyek.next())
      helyLista << helyek.value(0).toString();
    if (std::optional<QSqlQuery> q = sorrendbenLevoHelyekSorai(helyLista))
      return std::move(*q);
    QStringList tombElemek;
    for (const QString& hely : std::as_const(helyLista))
      tombElemek << QLatin1Char('"') + hely + QLatin1Char('"');
    const QString tomb = QLatin1Char('{') + tombElemek.join(QLatin1Char(',')) + QLatin1Char('}');
    QSqlQuery q(Kapcsolat(m_kapcsolat));
    q.prepare(QStringLiteral("select * from ") + m_tabla +
              QStringLiteral(" where ctid = any(?::tid[]) order by array_position(?::tid[], ctid)"));
    q.addBindValue(tomb);
    q.addBindValue(tomb);
    if (!q.exec())
      throw AdatbazisHibaKeszites(q.lastError(), m_kapcsolat);
    return q;
  }

  // Places in the table's own order (a table read as it lies): the rows
  // from the first place to the last by one range scan, when they are just
  // the places; otherwise none.
  std::optional<QSqlQuery> sorrendbenLevoHelyekSorai(const QStringList& helyLista) const {
    if (helyLista.isEmpty())
      return std::nullopt;
    std::pair<long long, long long> elozo{-1, -1};
    for (const QString& hely : helyLista) {
      const QStringList reszek = hely.mid(1, hely.size() - 2).split(QLatin1Char(','));
      const std::pair<long long, long long> h{reszek.value(0).toLongLong(), reszek.value(1).toLongLong()};
      if (reszek.size() != 2 || !(elozo < h))
        return std::nullopt;
      elozo = h;
    }
    QSqlQuery q(Kapcsolat(m_kapcsolat));
    q.prepare(QStringLiteral("select * from ") + m_tabla +
              QStringLiteral(" where ctid >= ?::tid and ctid <= ?::tid order by ctid"));
    q.addBindValue(helyLista.constFirst());
    q.addBindValue(helyLista.constLast());
    if (!q.exec())
      throw AdatbazisHibaKeszites(q.lastError(), m_kapcsolat);
    if (q.size() != helyLista.size())
      return std::nullopt;
    return q;
  }

  void bezaras() {
    if (!m_nyitott || !KapcsolatNyitva(m_kapcsolat))
      return;
    m_nyitott = false;
    try {
      Lekerdezes(m_kapcsolat).ExecSQL(QStringLiteral("close ") + m_kurzor);
    } catch (const AdatbazisHiba&) {
      // The session's cursors end with it.
    }
  }

  QString m_kapcsolat;
  QString m_tabla;
  QString m_kurzor;
  int m_blokk;
  bool m_nyitott = false;
  int m_sorok = 0;
  QSqlRecord m_mezok;
  static constexpr int kTartottBlokkok = 4;
  QHash<int, QList<QVariantList>> m_blokkok;  // by their first row
  QList<int> m_sorrend;                       // of reading
  const QVariantList* m_sor = nullptr;        // the current row
};

}  // namespace

QSqlQuery LapozottLekerdezes(const QString& kapcsolat, const QString& sql, int blokk) {
  return QSqlQuery(new LapozottEredmeny(kapcsolat, sql, blokk));
}

QSqlQuery LapozottTablaLekerdezes(const QString& kapcsolat, const QString& tabla, const QString& feltetel, int blokk) {
  return QSqlQuery(
      new LapozottEredmeny(kapcsolat, QStringLiteral("select ctid from ") + tabla + QLatin1Char(' ') + feltetel, blokk, tabla));
}
