/*
 * Builds insert and update statements from a map of column names to values and runs them on the
 * caller's query. SorIras chooses by the id: above 0 it takes the guarded update, otherwise the
 * insert, and then writes the new id back into the caller's variable. BuildnoIrasUzenet words a
 * refused update for the user.
 */
#include "common/soriras.h"

#include <QStringList>

#include "platform/db/lekerdezes.h"

int SorBeszuras(Lekerdezes& q, const QString& tabla, const QVariantMap& oszlopok) {
  // keys() and values() of the map run in the same order, so names and bound values line up; three
  // columns give "(?,?,?)".
  const QStringList mezok = oszlopok.keys();
  q.Open(QStringLiteral("insert into ") + tabla + QStringLiteral(" (") + mezok.join(QLatin1Char(',')) +
             QStringLiteral(") values (?") + QStringLiteral(",?").repeated(mezok.size() - 1) +
             QStringLiteral(") returning ID"),
         oszlopok.values());
  const int id = q.AsInteger(QStringLiteral("ID"));
  q.Close();
  return id;
}

BuildnoIrasEredmeny BuildnoFeltetelesModositas(Lekerdezes& q, const QString& tabla, const QVariantMap& oszlopok,
                                              int id, int olvasottBuildno) {
  QVariantList ertekek = oszlopok.values();
  // Bound last, because the where clause's question marks follow those of the set list.
  ertekek << id << olvasottBuildno;
  QString beallitas = QStringLiteral("buildno=buildno+1");
  for (const QString& mezo : oszlopok.keys())
    beallitas += QLatin1Char(',') + mezo + QStringLiteral("=?");
  // No updated row means a different buildno or no such id; the select below tells which.
  if (q.ExecSQL(QStringLiteral("update ") + tabla + QStringLiteral(" set ") + beallitas +
                    QStringLiteral(" where id=? and buildno=?"),
                ertekek) > 0)
    return BuildnoIrasEredmeny::Mentve;
  q.Open(QStringLiteral("select 1 from ") + tabla + QStringLiteral(" where id=?"), {id});
  const bool megvan = !q.Eof();
  q.Close();
  return megvan ? BuildnoIrasEredmeny::Modositotta : BuildnoIrasEredmeny::Torolte;
}

BuildnoIrasEredmeny SorIras(Lekerdezes& q, const QString& tabla, const QVariantMap& oszlopok, int& id,
                            int olvasottBuildno) {
  if (id > 0)
    return BuildnoFeltetelesModositas(q, tabla, oszlopok, id, olvasottBuildno);
  id = SorBeszuras(q, tabla, oszlopok);
  return BuildnoIrasEredmeny::Mentve;
}

QString BuildnoIrasUzenet(BuildnoIrasEredmeny eredmeny, const QString& alany) {
  return alany + QStringLiteral(" egy másik felhasználó ") +
         (eredmeny == BuildnoIrasEredmeny::Torolte ? QStringLiteral("kitörölte") : QStringLiteral("módosította")) +
         QStringLiteral(", így a mentés nem lehetséges!");
}
