#include "common/szamok.h"

double TizedesjelFuggetlenSzam(const QString& szoveg) {
  QString s = szoveg.trimmed();
  s.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double v = s.toDouble(&ok);
  return ok ? v : 0.0;
}
