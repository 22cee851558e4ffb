/*
 * Reads a worksheet cell as text, number, percentage or whole number, returning false for cell
 * types a reader cannot interpret. ImportCellaSzam and ImportCellaSzazalek build on
 * ImportCellaSzamErtek, which parses number texts. The output may be overwritten even when the
 * result is false, so the result has to be tested first.
 */
#include "common/importcella.h"

#include <QDateTime>
#include <cmath>

#include "platform/kulsoadat/kulsokorlat.h"

QString ImportCellaSzoveg(const Cella& c) {
  switch (c.tipus) {
    case CellaTipus::Szam: {
      const double v = c.ertek.toDouble();
      // The size test comes first because casting a double outside qint64's range is undefined;
      // 12.0 gives "12", 12.5 stays "12.5".
      return std::abs(v) < 1e15 && v == double(qint64(v)) ? QString::number(qint64(v)) : QString::number(v, 'g', 15);
    }
    case CellaTipus::Datum:
      return c.ertek.toDateTime().date().toString(QStringLiteral("yyyy.MM.dd."));
    case CellaTipus::Ures:
      return QString();
    default:
      return c.ertek.toString();
  }
}

bool ImportCellaSzam(const Cella& c, double& ertek) { return ImportCellaSzamErtek(c, ertek) && KulsoSzamRendben(ertek); }

bool ImportCellaSzamErtek(const Cella& c, double& ertek) {
  if (c.tipus == CellaTipus::Szam) {
    ertek = c.ertek.toDouble();
    return std::isfinite(ertek);
  }
  if (c.tipus != CellaTipus::Szoveg)
    return false;
  QString s = c.ertek.toString().trimmed();
  s.remove(QLatin1Char(' ')).remove(QChar(0xA0)).replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  ertek = s.toDouble(&ok);
  return ok && std::isfinite(ertek);
}

bool ImportCellaSzazalek(const Cella& c, double& ertek) {
  if (c.tipus == CellaTipus::Szoveg && c.ertek.toString().trimmed().endsWith(QLatin1Char('%'))) {
    Cella szam = c;
    // The cell stays a text without its sign, so "27%" gives 27 and is not multiplied by 100.
    szam.ertek = c.ertek.toString().trimmed().chopped(1);
    return ImportCellaSzamErtek(szam, ertek);
  }
  if (!ImportCellaSzamErtek(c, ertek))
    return false;
  // The fraction times 100 without the binary noise (0.15 gives 15).
  if (c.szazalek)
    ertek = std::round(ertek * 100 * 1e9) / 1e9;
  return true;
}

bool ImportCellaEgesz(const Cella& c, qint64& ertek) {
  if (c.tipus == CellaTipus::Szam) {
    const double v = c.ertek.toDouble();
    // Below 9e15 a double holds whole numbers exactly, so the cast loses nothing.
    if (!std::isfinite(v) || std::abs(v) >= 9e15 || v != std::trunc(v))
      return false;
    ertek = qint64(v);
    return true;
  }
  if (c.tipus != CellaTipus::Szoveg)
    return false;
  bool ok = false;
  ertek = c.ertek.toString().trimmed().toLongLong(&ok);
  return ok;
}

int ImportOszlopIndex(const QString& betu) {
  const QString b = betu.trimmed().toUpper();
  if (b.isEmpty() || b.size() > 2)
    return -1;
  int index = 0;
  for (QChar ch : b) {
    if (ch < QLatin1Char('A') || ch > QLatin1Char('Z'))
      return -1;
    // Letters count from 1: "AA" is 1*26+1 = 27, index 26; "IV" is 9*26+22 = 256, index 255.
    index = index * 26 + (ch.unicode() - u'A' + 1);
  }
  return index - 1 < 256 ? index - 1 : -1;
}
