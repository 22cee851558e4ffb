/*
 * Writes rows of computed numbers into a table by ID, cutting them into blocks and sending each as
 * a single update joined to a values list.
 */
#include "common/munkatablairas.h"

#include "platform/db/lekerdezes.h"

namespace {

constexpr int kSorokEgyUtasitasban = 500;

// "update t set C = v.C, ... from (values (?, ?::numeric, ...), ...) v (ID, C, ...) where t.ID = v.ID"
void egyUtasitas(Lekerdezes& q, const QString& tabla, const QStringList& oszlopok, const QList<QVariantList>& sorok) {
  QStringList beallitasok;
  // Bare parameters in a values list carry no number type, so each is cast. Every column written
  // must accept a numeric.
  QStringList helyek{QStringLiteral("?::integer")};
  for (const QString& o : oszlopok) {
    beallitasok << o + QStringLiteral(" = v.") + o;
    helyek << QStringLiteral("?::numeric");
  }
  const QString sorHely = QLatin1Char('(') + helyek.join(QStringLiteral(", ")) + QLatin1Char(')');
  QStringList ertekSorok;
  QVariantList ertekek;
  // The values are bound by place: each row needs the ID and one value per column, in the order of
  // oszlopok.
  for (const QVariantList& sor : sorok) {
    ertekSorok << sorHely;
    ertekek << sor;
  }
  q.ExecSQL(QStringLiteral("update ") + tabla + QStringLiteral(" t set ") + beallitasok.join(QStringLiteral(", ")) +
                QStringLiteral(" from (values ") + ertekSorok.join(QStringLiteral(", ")) + QStringLiteral(") v (ID, ") +
                oszlopok.join(QStringLiteral(", ")) + QStringLiteral(") where t.ID = v.ID"),
            ertekek);
}

}  // namespace

void MunkaTablaSorokIrasa(Lekerdezes& q, const QString& tabla, const QStringList& oszlopok,
                          const QList<QVariantList>& sorok) {
  // 1200 rows go as 500, 500 and 200; none sends nothing.
  for (qsizetype i = 0; i < sorok.size(); i += kSorokEgyUtasitasban)
    egyUtasitas(q, tabla, oszlopok, sorok.mid(i, kSorokEgyUtasitasban));
}
