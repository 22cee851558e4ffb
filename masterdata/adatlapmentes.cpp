#include "masterdata/adatlapmentes.h"

#include <QStringList>

#include "common/beallitasok.h"
#include "platform/db/lekerdezes.h"

int AdatlapSorIras(Lekerdezes& q, const QString& tabla, int id, int buildno, const QVariantMap& oszlopok) {
  const QStringList mezok = oszlopok.keys();
  QVariantList ertekek = oszlopok.values();
  if (id > 0) {
    ertekek << id << buildno;
    if (q.ExecSQL(QStringLiteral("update ") + tabla + QStringLiteral(" set buildno=buildno+1, ") +
                      mezok.join(QStringLiteral("=?, ")) + QStringLiteral("=? where id=? and buildno=?"),
                  ertekek) == 0)
      throw TAdatlapElavult{};
    return id;
  }
  q.Open(QStringLiteral("insert into ") + tabla + QStringLiteral(" (") + mezok.join(QLatin1Char(',')) +
             QStringLiteral(") values (?") + QStringLiteral(",?").repeated(mezok.size() - 1) +
             QStringLiteral(") returning ID"),
         ertekek);
  const int uj = q.AsInteger(QStringLiteral("ID"));
  q.Close();
  return uj;
}

QString AdatlapElavultUzenet(const QString& tabla, int id, const QString& alany) {
  const bool torolt = BuildnoLekerdezes(MainConnection, id, tabla) == -1;
  return alany + QStringLiteral(" adatait egy másik felhasználó ") +
         (torolt ? QStringLiteral("kitörölte") : QStringLiteral("módosította")) +
         QStringLiteral(", így a mentés nem lehetséges!");
}
