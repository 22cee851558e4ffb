#pragma once
// Display masks of numbers, as the printouts and field formats write them:
// "0" a digit always shown, "#" a digit shown when significant, "," in the
// integer part groups thousands, "." starts the decimals; text in quotes and
// any other character stands as written. A ";" starts the mask of negative
// values (shown without a sign of their own). Separators are the locale's.
#include <QLocale>
#include <QString>

// The value rounded half away from zero on its decimal digits (1.005 gives
// 1.01 at two decimals), as text with "." and no grouping.
QString TizedesKerekitettSzoveg(double ertek, int tizedesek);

QString SzamMaszkkal(double ertek, const QString& maszk, const QLocale& nyelv = QLocale());

// The number of decimal places the mask shows at most.
int MaszkTizedesek(const QString& maszk);
