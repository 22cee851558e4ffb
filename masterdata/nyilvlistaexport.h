#pragma once
// "Excelbe ment" of a document register.
#include <QString>
#include <QStringList>

class TNyilvantartasKeret;

// With the right, the register's list in the file chosen, a total row
// summing the fields given (none: no total row); then the first row
// current.
void NyilvListaExport(TNyilvantartasKeret& nyilv, const QString& jog, const QString& alapNev,
                      const QStringList& osszegMezok);
