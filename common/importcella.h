#pragma once
// A workbook cell as the imports read it: as text, as a number, as a
// percentage, as a whole number; and a column's letters as its index.
#include <QString>

#include "platform/spreadsheet/munkalap.h"

// Numbers without a needless fraction, dates as "yyyy.MM.dd.", the rest as
// it stands; empty for an empty cell.
QString ImportCellaSzoveg(const Cella& c);
// A number, or a text of one (either decimal sign, blanks ignored), within
// the limit of every outside number (KulsoSzamRendben); false for anything
// else.
bool ImportCellaSzam(const Cella& c, double& ertek);
// The same reading whatever the number's size (finite still).
bool ImportCellaSzamErtek(const Cella& c, double& ertek);
// A number whatever its size (finite still); a cell shown as a percentage
// holds the fraction (times 100), a text ending in "%" the percent itself.
bool ImportCellaSzazalek(const Cella& c, double& ertek);
// A whole number (a number without fraction, or a text of digits).
bool ImportCellaEgesz(const Cella& c, qint64& ertek);
// "A" 0, "Z" 25, "AA" 26 ... "IV" 255; -1 for anything else.
int ImportOszlopIndex(const QString& betu);
