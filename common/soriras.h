#pragma once
// Writing one row of a data sheet: the insert that returns the new id, and
// the update guarded by the BUILDNO read with the row (one statement, so a
// change saved by another workstation in between is never overwritten).
#include <QString>
#include <QVariantMap>

class Lekerdezes;

// Inserts the columns into the table; returns the server's id.
int SorBeszuras(Lekerdezes& q, const QString& tabla, const QVariantMap& oszlopok);

enum class BuildnoIrasEredmeny { Mentve, Modositotta, Torolte };
// Updates the row when its BUILDNO is still the one read, and raises it by
// one; otherwise tells whether another user changed or deleted the row.
// Table and column names are the program's own; values are bound.
BuildnoIrasEredmeny BuildnoFeltetelesModositas(Lekerdezes& q, const QString& tabla, const QVariantMap& oszlopok,
                                              int id, int olvasottBuildno);
// A new row (id 0: the server's id comes back in id) or the guarded update.
BuildnoIrasEredmeny SorIras(Lekerdezes& q, const QString& tabla, const QVariantMap& oszlopok, int& id,
                            int olvasottBuildno);
// The refusal of a save that found the row changed or deleted: alany +
// " egy másik felhasználó kitörölte" (or "módosította") + ", így a mentés nem
// lehetséges!"; alany e.g. "Az ügyfél adatait".
QString BuildnoIrasUzenet(BuildnoIrasEredmeny eredmeny, const QString& alany);
