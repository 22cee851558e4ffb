/*
 * Turns an amount into Hungarian words by working in whole hundredths. SzamSzovegesen makes the
 * integer, egeszSzovegesen cuts its whole part into groups of three digits worded by
 * SzamjegyCsoportSzovegesen, and szazadokSzovegesen adds the fraction after it. The text grows
 * from the highest group down, so a separator depends on which higher groups were written.
 */
#include "common/szamszoveg.h"

#include <cmath>

#include "common/szamok.h"

namespace {

const char* const kEgyesek[] = {"nulla", "egy", "kettő", "három", "négy", "öt", "hat", "hét", "nyolc", "kilenc"};
const char* const kTizesElotagok[] = {"",       "tizen",  "huszon", "harminc",  "negyven",
                                      "ötven",  "hatvan", "hetven", "nyolcvan", "kilencven"};

QString szavak(const char* szo) { return QString::fromUtf8(szo); }

QString csoport(qint64 ertek) { return SzamjegyCsoportSzovegesen(QString::number(ertek)); }

// Groups equal to zero are left out, so 1000005 gives "egymillió-öt"; the milliárd count is itself
// worded by recursion.
QString egeszSzovegesen(qint64 n) {
  const qint64 milliard = n / 1000000000;
  const qint64 millio = n / 1000000 % 1000;
  const qint64 ezer = n / 1000 % 1000;
  const qint64 egyes = n % 1000;
  QString s;
  if (milliard)
    s += egeszSzovegesen(milliard) + QStringLiteral(" milliárd ");
  if (millio)
    s += csoport(millio) + QStringLiteral("millió");
  if (ezer) {
    if (millio)
      s += QLatin1Char('-');
    s += csoport(ezer) + QStringLiteral("ezer");
  }
  if (egyes) {
    // The milliárd part ends in a blank, so it alone calls for no hyphen: 1000000005 gives "egy
    // milliárd öt".
    if (millio || ezer)
      s += QLatin1Char('-');
    s += csoport(egyes);
  }
  return s;
}

QString szazadokSzovegesen(int szazad) {
  if (szazad < 10)
    return QLatin1Char(' ') + csoport(szazad) + QStringLiteral(" század");
  if (szazad % 10 == 0)
    return QLatin1Char(' ') + csoport(szazad / 10) + QStringLiteral(" tized");
  return QLatin1Char(' ') + csoport(szazad);
}

}  // namespace

QString SzamjegyCsoportSzovegesen(const QString& jegyek) {
  const qsizetype n = jegyek.size();
  if (n == 0)
    return QString();
  auto jegy = [&](qsizetype i) { return jegyek[i].digitValue(); };
  if (n == 1)
    return szavak(kEgyesek[jegy(0)]);
  const int tizes = jegy(n - 2);
  const int egyes = jegy(n - 1);
  QString s;
  // The joined forms differ from the standalone 10 and 20: "tizenöt" but "tíz". A zero tens digit
  // adds an empty prefix, so "205" ends in plain "öt".
  if (egyes != 0)
    s = szavak(kTizesElotagok[tizes]) + szavak(kEgyesek[egyes]);
  else if (tizes == 1)
    s = QStringLiteral("tíz");
  else if (tizes == 2)
    s = QStringLiteral("húsz");
  else
    s = szavak(kTizesElotagok[tizes]);
  if (n == 3 && jegy(0) != 0)
    s.prepend(szavak(kEgyesek[jegy(0)]) + QStringLiteral("száz"));
  return s;
}

// llround is needed after the multiplication, since 0.29 * 100 falls just below 29 in binary and
// truncation would give 28.
QString SzamSzovegesen(double osszeg) {
  // Hundredths of the amount rounded to two decimals, so 12.996 is 13 and
  // never "12 egész 100".
  const qint64 szazadok = std::llround(KerekitesTizedesre(std::fabs(osszeg), 2) * 100.0);
  if (szazadok == 0)
    return QStringLiteral("nulla");
  QString s = egeszSzovegesen(szazadok / 100);
  if (szazadok % 100)
    s += QStringLiteral(" egész") + szazadokSzovegesen(int(szazadok % 100));
  return s;
}
