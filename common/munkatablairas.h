#pragma once
// Writing computed values back to the lines of a working table in a few
// statements instead of one per line.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class Lekerdezes;

// Each row is the line's ID followed by the numeric values of the columns;
// at most 500 lines go into one "update ... from (values ...)" statement.
void MunkaTablaSorokIrasa(Lekerdezes& q, const QString& tabla, const QStringList& oszlopok,
                          const QList<QVariantList>& sorok);
