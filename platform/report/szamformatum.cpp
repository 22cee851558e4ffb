/*
 * Turns numbers into display text in two stages. TizedesKerekitettSzoveg rounds on decimal digits
 * and returns neutral text with "."; SzamMaszkkal picks a section of the mask, has parseSection
 * split it into literals and digit counts, and dresses the rounded text with them and the locale's
 * separators. Rounding comes first, so trimming, padding and the sign all work on the digits that
 * will be shown.
 */
#include "platform/report/szamformatum.h"

#include <cmath>

namespace {

// minInteger counts the "0" places before the point. minDecimals and maxDecimals bound the
// decimals: "0.0#" gives 1 and 2.
struct Mask {
  QString prefix;
  QString suffix;
  int minInteger = 0;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouping = false;
};

bool isPlaceholder(QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#'); }

// Splits one section of the mask into its literal text around the digits.
Mask parseSection(const QString& section) {
  Mask m;
  bool inDigits = false, afterDigits = false, inDecimals = false;
  QChar quote;
  for (int i = 0; i < section.size(); ++i) {
    const QChar c = section[i];
    QString* literal = afterDigits ? &m.suffix : &m.prefix;
    if (!quote.isNull()) {
      if (c == quote)
        quote = QChar();
      else
        literal->append(c);
      continue;
    }
    if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      // A quote after the digits opens the suffix; one before them leaves the prefix open.
      if (inDigits)
        afterDigits = true;
      quote = c;
      continue;
    }
    // Commas and points count as mask signs once digits have begun; before that only a point
    // directly followed by a placeholder does, so ".00" works and other punctuation stays literal.
    const bool digitChar = isPlaceholder(c) || ((c == QLatin1Char(',') || c == QLatin1Char('.')) && inDigits) ||
                           (c == QLatin1Char('.') && !afterDigits && i + 1 < section.size() && isPlaceholder(section[i + 1]));
    if (digitChar && !afterDigits) {
      inDigits = true;
      if (c == QLatin1Char('.'))
        inDecimals = true;
      else if (c == QLatin1Char(','))
        m.grouping = true;
      else if (inDecimals) {
        ++m.maxDecimals;
        if (c == QLatin1Char('0'))
          m.minDecimals = m.maxDecimals;
      } else if (c == QLatin1Char('0')) {
        ++m.minInteger;
      }
      continue;
    }
    if (inDigits)
      afterDigits = true;
    (afterDigits ? m.suffix : m.prefix).append(c);
  }
  return m;
}

QString groupDigits(const QString& digits, const QString& separator) {
  QString out;
  const int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    // Counts from the right: with 4 digits the separator falls before index 1, giving 1 234.
    if (i > 0 && (n - i) % 3 == 0)
      out += separator;
    out += digits[i];
  }
  return out;
}

}  // namespace

QString TizedesKerekitettSzoveg(double ertek, int tizedesek) {
  if (!std::isfinite(ertek))
    return QStringLiteral("0");
  // The shortest text that reads back as the value is what the user sees;
  // rounding works on its digits.
  QString s = QString::number(std::abs(ertek), 'g', 15);
  if (s.contains(QLatin1Char('e'), Qt::CaseInsensitive))
    s = QString::number(std::abs(ertek), 'f', 15);
  QString whole = s.section(QLatin1Char('.'), 0, 0);
  QString frac = s.section(QLatin1Char('.'), 1);
  // The first dropped digit decides: 1.005 at two decimals has "005", whose third digit is 5, so
  // "100" becomes "101" and then 1.01.
  const bool roundUp = frac.size() > tizedesek && frac[tizedesek] >= QLatin1Char('5');
  frac = frac.left(tizedesek).leftJustified(tizedesek, QLatin1Char('0'));
  QString digits = whole + frac;
  if (roundUp) {
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0; --i) {
      if (digits[i] == QLatin1Char('9')) {
        digits[i] = QLatin1Char('0');
      } else {
        digits[i] = QChar(digits[i].unicode() + 1);
        break;
      }
    }
    // The carry ran past the first digit: 9.995 at two decimals turns "999" into "000", then
    // "1000", which splits into 10.00.
    if (i < 0)
      digits.prepend(QLatin1Char('1'));
  }
  whole = digits.left(digits.size() - tizedesek);
  frac = digits.right(tizedesek);
  const bool zero = !digits.contains(QRegularExpression(QStringLiteral("[1-9]")));
  QString out = whole.isEmpty() ? QStringLiteral("0") : whole;
  if (tizedesek > 0)
    out += QLatin1Char('.') + frac;
  return (ertek < 0 && !zero ? QStringLiteral("-") : QString()) + out;
}

int MaszkTizedesek(const QString& maszk) { return parseSection(maszk.section(QLatin1Char(';'), 0, 0)).maxDecimals; }

QString SzamMaszkkal(double ertek, const QString& maszk, const QLocale& nyelv) {
  const bool negative = ertek < 0;
  // With a section of its own for negatives, that section's literals mark the sign and no minus is
  // added.
  const bool ownNegative = negative && maszk.contains(QLatin1Char(';'));
  const Mask m = parseSection(maszk.section(QLatin1Char(';'), ownNegative ? 1 : 0, ownNegative ? 1 : 0));
  QString text = TizedesKerekitettSzoveg(std::abs(ertek), m.maxDecimals);
  QString whole = text.section(QLatin1Char('.'), 0, 0);
  QString frac = text.section(QLatin1Char('.'), 1);
  while (frac.size() > m.minDecimals && frac.endsWith(QLatin1Char('0')))
    frac.chop(1);
  // Without a "0" before the point a lone zero is dropped, so "#.00" shows 0.5 as ".50".
  if (whole == QLatin1String("0") && m.minInteger == 0)
    whole.clear();
  whole = whole.rightJustified(m.minInteger, QLatin1Char('0'));
  if (m.grouping)
    whole = groupDigits(whole, nyelv.groupSeparator());
  QString number = whole;
  if (!frac.isEmpty())
    number += nyelv.decimalPoint() + frac;
  if (number.isEmpty())
    number = QStringLiteral("0");
  // A value that rounds to zero gets no minus: -0.001 under "0.00" shows as 0.00.
  const bool shownZero = !number.contains(QRegularExpression(QStringLiteral("[1-9]")));
  const QString sign = negative && !ownNegative && !shownZero ? nyelv.negativeSign() : QString();
  return m.prefix + sign + number + m.suffix;
}
