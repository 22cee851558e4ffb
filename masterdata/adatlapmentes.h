#pragma once
// The record write of a data sheet (product, partner) inside its save
// transaction: a new row by INSERT ... RETURNING ID, a modified one by a
// single UPDATE guarded by the BUILDNO read at loading.
#include <QString>
#include <QVariantMap>

#include "common/soriras.h"

// The row changed or vanished since the data sheet read it; thrown out of
// the save transaction, which it rolls back.
struct TAdatlapElavult {
  BuildnoIrasEredmeny eredmeny;
};

// Writes the columns of the row: id 0 inserts and gives the new id; an id
// above 0 updates the row when its BUILDNO is still the one loaded, raising
// it by one, and throws TAdatlapElavult when no row was updated.
int AdatlapSorIras(Lekerdezes& q, const QString& tabla, int id, int buildno, const QVariantMap& oszlopok);
