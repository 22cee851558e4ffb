#pragma once
// Currency decimals and the guard that stops a function on a document whose
// decimal settings have been lowered since it was made.
#include <QString>
#include <QtGlobal>

// The largest unit-price decimals of all currencies, 0 when none.
int MaxDevizaTizedesjegy();
// A decimals column ("tizedesear", "tizedesresz", "tizedesveg") of the
// currency, by id above 0, else by name; 0 on an error or no row.
quint8 DevizaTizedesBeallitas(int devizaId, const QString& devizanem, const QString& oszlop);
// Unit-price decimals and name of the currency; 0 and empty on an error or
// no row.
void DevizaEgysegarTizedesEsNev(int devizaId, quint8& tizedes, QString& nev, bool gyorsitotar);
// The decimal settings of a document header, empty when missing.
QString TizedesbeallitasokLekerdezes(int bizonylatId, const QString& fejTabla);
// True when the document's decimal settings are still available: no current
// setting (quantity; with the currency also unit price, line total and total)
// has fewer decimals than the document. Otherwise a warning lists them.
bool TizedesbeallitasokEllenorzes(const QString& beallitasok, const QString& devizanem, bool devizaKihagyas);
