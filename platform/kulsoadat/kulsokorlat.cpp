/*
 * Checks outside values against their limits: Szam itself fails, a text of exactly `hossz`
 * characters passes.
 */
#include "platform/kulsoadat/kulsokorlat.h"

#include <cmath>

bool KulsoSzamRendben(double ertek) { return std::isfinite(ertek) && std::abs(ertek) < KulsoKorlat::Szam; }

bool KulsoSzovegRendben(QStringView szoveg, qsizetype hossz) {
  return szoveg.size() <= hossz && !szoveg.contains(QChar(0));
}
