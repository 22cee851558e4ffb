#include "platform/db/lapozottlekerdezes.h"

#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlResult>
#include <QStringList>
#include <QVariantList>
#include <atomic>

#include "platform/db/adatbazis.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/tervezobeallitas.h"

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

  // The table's rows at the fetched places, in their order: each place looked
  // up by itself, never a scan of the table (the planner has no statistics of
  // a working table and may take a scan for cheaper). The places go as one
  // typed parameter.
  QSqlQuery helyekSorai(QSqlQuery& helyek) const {
    QStringList tombElemek;
    while (helyek.next())
      tombElemek << QLatin1Char('"') + helyek.value(0).toString() + QLatin1Char('"');
    QSqlQuery q(Kapcsolat(m_kapcsolat));
    q.prepare(QStringLiteral("select t.* from unnest(?::tid[]) with ordinality h(hely, n) join ") + m_tabla +
              QStringLiteral(" t on t.ctid = h.hely order by h.n"));
    q.addBindValue(QLatin1Char('{') + tombElemek.join(QLatin1Char(',')) + QLatin1Char('}'));
    const TervezoBeallitas helyenkent(m_kapcsolat, QStringLiteral("enable_seqscan"), QStringLiteral("off"));
    if (!q.exec())
      throw AdatbazisHibaKeszites(q.lastError(), m_kapcsolat);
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
