#include "masterdata/adatlapmentes.h"

#include "common/beallitasok.h"
#include "common/soriras.h"

int AdatlapSorIras(Lekerdezes& q, const QString& tabla, int id, int buildno, const QVariantMap& oszlopok) {
  if (id <= 0)
    return SorBeszuras(q, tabla, oszlopok);
  if (BuildnoFeltetelesModositas(q, tabla, oszlopok, id, buildno) != BuildnoIrasEredmeny::Mentve)
    throw TAdatlapElavult{};
  return id;
}

QString AdatlapElavultUzenet(const QString& tabla, int id, const QString& alany) {
  const bool torolt = BuildnoLekerdezes(MainConnection, id, tabla) == -1;
  return alany + QStringLiteral(" adatait egy másik felhasználó ") +
         (torolt ? QStringLiteral("kitörölte") : QStringLiteral("módosította")) +
         QStringLiteral(", így a mentés nem lehetséges!");
}
