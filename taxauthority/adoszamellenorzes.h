#pragma once
// Checks of a Hungarian tax number by its form and its check digit.
#include <QString>

// 8 or 11 digits (separators aside), no "/" or "\"; with a country given
// that is not Hungary the check digit must hold too.
bool IsMagyarAdoszam(const QString& adoszam, const QString& orszag);
// The check digit (8th) of the base number, of 8 or 11 digits.
bool AdoszamCDVEllenorzes(const QString& adoszam);
// A real Hungarian tax number by form and check digit; a 10-character
// "HU" number is taken by its digits with the flag. Unless silent, a fault
// is shown with the number as typed.
bool ValosAdoszamEllenorzes(const QString& adoszam, bool huLevagas, bool csendes);
