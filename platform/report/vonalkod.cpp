/*
 * Builds the module patterns of EAN-13, Code 128 and QR codes. The two 1-D encoders check their
 * text first, turn it into digits or symbol numbers, add the check value and join table patterns
 * into one string of "1" and "0". QR encoding is left to libqrencode, whose result is copied into
 * rows and released. An empty result means that the input could not be encoded, so callers must
 * test for it.
 */
#include "platform/report/vonalkod.h"

#include <qrencode.h>

namespace {

const char* const kEanL[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                               "0110001", "0101111", "0111011", "0110111", "0001011"};
// Parity of the left half by the first digit: L (0) or G (1) per digit.
const char* const kEanParity[10] = {"000000", "001011", "001101", "001110", "010011",
                                    "011001", "011100", "010101", "010110", "011010"};

QString complement(const QString& bits) {
  QString out = bits;
  for (QChar& c : out)
    c = c == QLatin1Char('1') ? QLatin1Char('0') : QLatin1Char('1');
  return out;
}

bool allDigits(const QString& s) {
  for (QChar c : s)
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
      return false;
  return !s.isEmpty();
}

// Bar and space widths of the Code 128 symbols; 106 is the stop.
const char* const kCode128[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213", "221312",
    "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132", "221231", "213212",
    "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211", "212123", "212321", "232121",
    "111323", "131123", "131321", "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331",
    "132131", "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131", "311123",
    "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111", "111224", "111422", "121124",
    "121421", "141122", "141221", "112214", "112412", "122114", "122411", "142112", "142211", "241211", "221114",
    "413111", "241112", "134111", "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112",
    "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};
constexpr int kStartB = 104;
constexpr int kStartC = 105;
constexpr int kStop = 106;

// The digits are widths that alternate between bar and space, starting with a bar: "212222"
// becomes 11011001100.
QString symbolModules(int symbol) {
  QString out;
  bool bar = true;
  for (const char* w = kCode128[symbol]; *w; ++w, bar = !bar)
    out += QString(*w - '0', bar ? QLatin1Char('1') : QLatin1Char('0'));
  return out;
}

}  // namespace

// Needs at least twelve characters, all digits; Ean13Minta makes sure of that before the call. For
// 123456789012 the weighted sum is 92, so the check digit is 8.
int Ean13Ellenorzo(const QString& tizenketJegy) {
  int sum = 0;
  for (int i = 0; i < 12; ++i)
    sum += (tizenketJegy[i].unicode() - '0') * (i % 2 ? 3 : 1);
  // The outer modulo turns 10 into 0 when the sum is already a multiple of ten.
  return (10 - sum % 10) % 10;
}

QString Ean13Minta(const QString& kod) {
  if (!allDigits(kod) || (kod.size() != 12 && kod.size() != 13))
    return {};
  const int check = Ean13Ellenorzo(kod);
  if (kod.size() == 13 && kod[12].unicode() - '0' != check)
    return {};
  const QString digits = kod.left(12) + QString::number(check);
  // The first digit has no bars of its own; it shows only in the L and G choice of the next six
  // digits.
  const char* parity = kEanParity[digits[0].unicode() - '0'];
  QString out = QStringLiteral("101");
  for (int i = 1; i <= 6; ++i) {
    const QString l = QString::fromLatin1(kEanL[digits[i].unicode() - '0']);
    if (parity[i - 1] == '1') {
      // The G pattern is the L pattern inverted and read backwards: 0 goes from 0001101 to
      // 0100111.
      QString g = complement(l);
      std::reverse(g.begin(), g.end());
      out += g;
    } else {
      out += l;
    }
  }
  out += QStringLiteral("01010");
  for (int i = 7; i <= 12; ++i)
    out += complement(QString::fromLatin1(kEanL[digits[i].unicode() - '0']));
  return out + QStringLiteral("101");
}

QString Code128Minta(const QString& szoveg) {
  QList<int> symbols;
  if (allDigits(szoveg) && szoveg.size() % 2 == 0) {
    symbols << kStartC;
    // Set C packs two digits into one symbol, so "1234" becomes the values 12 and 34.
    for (int i = 0; i < szoveg.size(); i += 2)
      symbols << szoveg.mid(i, 2).toInt();
  } else {
    symbols << kStartB;
    for (QChar c : szoveg) {
      if (c.unicode() < 32 || c.unicode() > 126)
        return {};
      symbols << c.unicode() - 32;
    }
  }
  // An empty text leaves just the start symbol, which is no code.
  if (symbols.size() < 2)
    return {};
  // The start value counts once and each later symbol by its position: 1234 gives 105 + 1*12 +
  // 2*34 = 185, and 185 % 103 = 82.
  int sum = symbols[0];
  for (int i = 1; i < symbols.size(); ++i)
    sum += i * symbols[i];
  symbols << sum % 103 << kStop;
  QString out;
  for (int s : symbols)
    out += symbolModules(s);
  return out;
}

QList<QList<bool>> QRMinta(const QString& szoveg) { return QRMintaBajtokbol(szoveg.toUtf8(), QRHibajavitas::M); }

QList<QList<bool>> QRMintaBajtokbol(const QByteArray& bajtok, QRHibajavitas szint) {
  // Indexed by the enum value, so the order must match QRHibajavitas.
  static const QRecLevel szintek[] = {QR_ECLEVEL_L, QR_ECLEVEL_M, QR_ECLEVEL_Q, QR_ECLEVEL_H};
  QRcode* code = QRcode_encodeData(static_cast<int>(bajtok.size()), reinterpret_cast<const unsigned char*>(bajtok.constData()),
                                   0, szintek[static_cast<int>(szint)]);
  QList<QList<bool>> rows;
  if (!code)
    return rows;
  for (int y = 0; y < code->width; ++y) {
    QList<bool> row;
    // The lowest bit of a module byte is its colour, 1 for dark; the other bits are masked off.
    for (int x = 0; x < code->width; ++x)
      row << ((code->data[y * code->width + x] & 1) != 0);
    rows << row;
  }
  QRcode_free(code);
  return rows;
}
