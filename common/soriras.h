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
