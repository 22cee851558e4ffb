#pragma once
// Numbers: reading and writing them as texts.
#include <QString>

// Reads a number typed with either decimal sign ("," or "."); 0 when the
// text is not a number.
double TizedesjelFuggetlenSzam(const QString& szoveg);
