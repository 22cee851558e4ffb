#pragma once
// Converting the lines of the edited document when the user changes its
// currency.
#include <QString>
#include <QtGlobal>

// Converts every line of the working table (columns of the item table) by
// the factor, rounding as the line editor does: unit-price lines from their
// list net unit price and discount, incoming-invoice lines
// ("BEJOVOSZAMLATETEL") from their net totals; gross unit prices are the
// gross totals divided by the quantity. All lines change or none: a line that
// cannot be converted (a quantity of 0) or a failure leaves every line as it
// was, with the warning that they need converting by hand. False then.
bool TetelekDevizaAtvaltasa(const QString& tetelTabla, const QString& munkaTabla, quint8 egysegarTizedes,
                            double szorzo, quint8 osszegTizedes);
