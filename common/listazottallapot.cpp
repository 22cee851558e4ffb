/*
 * Applies a state change to listed rows only while every one of them still matches its copy in the
 * register's working table. The condition text is evaluated by the same select that locks the
 * rows, and an exception thrown inside the unit of work turns a mismatch into false.
 */
#include "common/listazottallapot.h"

#include <QSet>

#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/db/sqltomb.h"

namespace {

struct TNemListazott {};

}  // namespace

QString ListazottAllapotFeltetel(const TListazottAllapotIras& m) {
  // Nulls compare as equal here; a row absent from the working table yields null and so matches
  // only a null state.
  return QStringLiteral("(") + m.Allapot.arg(m.Tabla + QLatin1Char('.')) +
         QStringLiteral(") is not distinct from (select ") + m.Allapot.arg(QStringLiteral("l.")) +
         QStringLiteral(" from ") + m.MunkaTabla + QStringLiteral(" l where l.id=") + m.Tabla + QStringLiteral(".id)");
}

bool ListazottAllapotIras(const TListazottAllapotIras& m, const QList<int>& azonositok, const QString& kapcsolat) {
  const QString tomb = SQLSzamTomb(azonositok);
  try {
    return EgysegkentFut(kapcsolat, [&](Lekerdezes& q) {
      q.Open(QStringLiteral("select (") + ListazottAllapotFeltetel(m) + QStringLiteral(") as listazott from ") + m.Tabla +
                 QStringLiteral(" where id = any(?::int[]) order by id for update"),
             {tomb});
      int talalt = 0;
      for (; !q.Eof(); q.Next()) {
        ++talalt;
        if (!q.Ertek(QStringLiteral("listazott")).toBool())
          throw TNemListazott{};
      }
      q.Close();
      // Counted against a set because a duplicate id fetches its row once; fewer rows means one is
      // gone.
      if (talalt < QSet<int>(azonositok.begin(), azonositok.end()).size())
        throw TNemListazott{};
      q.ExecSQL(QStringLiteral("update ") + m.Tabla + QStringLiteral(" set buildno=buildno+1,") + m.Beallitas +
                    QStringLiteral(" where id = any(?::int[])") +
                    (m.Iroando.isEmpty() ? QString() : QStringLiteral(" and ") + m.Iroando),
                m.Ertekek + QVariantList{tomb});
    });
  } catch (const TNemListazott&) {
    return false;
  }
}
