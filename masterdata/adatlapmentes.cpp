/*
 * Leaves the write to SorIras and throws on any result but Mentve, so a returned id means a stored
 * row.
 */
#include "masterdata/adatlapmentes.h"

int AdatlapSorIras(Lekerdezes& q, const QString& tabla, int id, int buildno, const QVariantMap& oszlopok) {
  const BuildnoIrasEredmeny eredmeny = SorIras(q, tabla, oszlopok, id, buildno);
  if (eredmeny != BuildnoIrasEredmeny::Mentve)
    throw TAdatlapElavult{eredmeny};
  return id;
}
