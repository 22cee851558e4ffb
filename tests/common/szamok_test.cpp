/*
 * Checks the number helpers: rounding, cash rounding, percentages, decimal counts, number texts
 * written and read, and generated codes. Amounts must round by the decimal value a user sees, not
 * by the binary value a double holds, so the tests compare exact results and, for thousands of
 * generated values, set one way of rounding against another. Helpers that depend on the regional
 * settings run under a Hungarian or English TeruletiBeallitas object, which must stay alive during
 * the checks. The SQL decimal sign is shared state that its test sets and puts back to a point.
 */
#include "common/szamok.h"

#include <QRandomGenerator>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "session/foablakadatok.h"
#include "tests/common/teruletibeallitas.h"
#include "tests/support/teszt.h"

TEST(Kerekites, HalfAwayFromZeroOnTheDecimalValue) {
  struct Eset {
    double ertek;
    int tizedes;
    double vart;
  };
  // The double nearest to 1.005 lies slightly below it, so plain binary rounding would give 1.00;
  // the expected 1.01 follows the decimal text. Negative halves move away from zero as well, so
  // -2.5 becomes -3.
  const Eset esetek[] = {
      {1.005, 2, 1.01},  {-1.005, 2, -1.01},  {2.675, 2, 2.68},        {0.285, 2, 0.29},
      {1.15, 1, 1.2},    {2.5, 0, 3},         {-2.5, 0, -3},           {2.49, 0, 2},
      {0.5, 0, 1},       {3 * 0.335, 2, 1.01}, {0.1 + 0.2, 2, 0.3},     {1234.5678, 9, 1234.5678},
      {0.0049, 2, 0},    {1e-12, 2, 0},       {123456789.125, 2, 123456789.13},
      {99.995, 2, 100},  {1270 / 1.27, 0, 1000},
      // 15 and more significant digits are rounded too.
      {1234567890123.455, 2, 1234567890123.46}, {-1234567890123.455, 2, -1234567890123.46},
      {123456789012345.67, 1, 123456789012345.7}, {9007199254740993.0, 0, 9007199254740993.0},
      {1e20, 2, 1e20},  {0.30000000000000004, 17, 0.30000000000000004},
  };
  for (const Eset& e : esetek)
    EXPECT_EQ(KerekitesTizedesre(e.ertek, quint8(e.tizedes)), e.vart) << e.ertek << " / " << e.tizedes;
  EXPECT_EQ(KerekitesEgeszre(-2.5), -3.0);
  EXPECT_EQ(KerekitesEgeszre(2.4999), 2.0);
  // A negative amount that rounds to nothing is a plain zero, never "-0".
  EXPECT_FALSE(std::signbit(KerekitesTizedesre(-0.004, 2)));
}

TEST(Kerekites, CashRoundsToZeroOrFive) {
  // The result is the nearest multiple of five: 1232 goes down to 1230 and 1233 up to 1235. A
  // value halfway between two multiples moves away from zero, so 1232.5 gives 1235 and -2.5 gives
  // -5.
  const std::pair<double, double> esetek[] = {
      {0, 0},       {4, 5},        {9, 10},       {-3, -5},        {1234.4, 1235},    {1231, 1230},
      {1232, 1230}, {1233, 1235},  {1236, 1235},  {1237, 1235},    {1238, 1240},      {-1238, -1240},
      {1232.5, 1235}, {-1232.5, -1235}, {1235, 1235}, {-2.5, -5},  {7.5, 10},         {1239.49, 1240},
  };
  for (const auto& [osszeg, vart] : esetek)
    EXPECT_EQ(KeszpenzKerekites(osszeg), vart) << osszeg;
}

TEST(Kerekites, PercentAndNetFromGross) {
  // The gross amount is divided by 1.27: 1270 gives 1000, and 100 gives 78.7401..., rounded to
  // 78.74.
  EXPECT_EQ(NettoBruttobol(1270, 27, 0), 1000);
  EXPECT_DOUBLE_EQ(NettoBruttobol(100, 27, 2), 78.74);
  EXPECT_DOUBLE_EQ(NettoBruttobol(1000, 0, 2), 1000);
  EXPECT_EQ(SzazalekErtek(1000, 27, 0), 270);
  EXPECT_DOUBLE_EQ(SzazalekErtek(33.33, 27, 2), 9.0);
  EXPECT_DOUBLE_EQ(SzazalekErtek(-200, 5, 2), -10);
  EXPECT_EQ(TizedesLepeskoz(0), 1);
  EXPECT_DOUBLE_EQ(TizedesLepeskoz(2), 0.01);
  EXPECT_DOUBLE_EQ(TizedesLepeskoz(9), 1e-9);
}

TEST(Tizedesjegyek, SignificantDecimalsUnderEitherSeparator) {
  struct Eset {
    int maximum;
    double ertek;
    int vart;
  };
  // Decimals are counted after rounding to the maximum, without closing zeros: 0.10001 at four
  // places is 0.1000, so 1. A value other than zero that would vanish at the maximum returns the
  // maximum itself, so 0.00001 gives 4 and not 0.
  const Eset esetek[] = {{4, 12.5, 1},    {4, 0.125, 3},    {4, 3.14159, 4}, {4, 7, 0},       {4, 0.00001, 4},
                         {2, 0.125, 2},   {4, -12.5, 1},    {4, 0.10001, 1}, {6, 0.000015, 6}, {4, 1e20, 0},
                         {6, 0.0001, 4}};
  for (const QLocale& helyi : {Magyar(), Angol()}) {
    TeruletiBeallitas t(helyi);
    for (const Eset& e : esetek)
      EXPECT_EQ(TizedesjegyekSzama(quint8(e.maximum), e.ertek), e.vart) << e.ertek << " max " << e.maximum;
  }
}

TEST(Tizedesjegyek, DocumentDecimalSettings) {
  quint8 m = 9, e = 9, r = 9, v = 9;
  // The four digits go to the outputs in order. Text with a letter in it or with fewer than four
  // digits throws.
  TizedesBeallitasokBontasa(QStringLiteral("3241"), m, e, r, v);
  EXPECT_EQ(std::vector<int>({m, e, r, v}), std::vector<int>({3, 2, 4, 1}));
  EXPECT_THROW(TizedesBeallitasokBontasa(QStringLiteral("32a1"), m, e, r, v), std::invalid_argument);
  EXPECT_THROW(TizedesBeallitasokBontasa(QStringLiteral("322"), m, e, r, v), std::invalid_argument);
}

TEST(SzamFormazas, RoundedWithRegionalSeparators) {
  {
    TeruletiBeallitas t(Magyar());
    // Taken from the locale that was just set, because the Hungarian thousands separator is not an
    // ordinary space and comes from Qt's locale data.
    const QString ezres(QLocale().groupSeparator());
    EXPECT_EQ(SzamFormazas(1234567.891, 2), QStringLiteral("1") + ezres + QStringLiteral("234") + ezres +
                                                QStringLiteral("567,89"));
    EXPECT_EQ(SzamFormazasEzresNelkul(1234567.891, 2), QStringLiteral("1234567,89"));
    EXPECT_EQ(SzamFormazasEzresNelkul(1.005, 2), QStringLiteral("1,01"));
    EXPECT_EQ(SzamFormazasEzresNelkul(2.5, 0), QStringLiteral("3"));
    EXPECT_EQ(SzamFormazasEzresNelkul(-0.004, 2), QStringLiteral("0,00"));
    EXPECT_EQ(SzamFormazasEzresNelkul(-1234.5, 1), QStringLiteral("-1234,5"));
  }
  TeruletiBeallitas t(Angol());
  EXPECT_EQ(SzamFormazas(1234567.891, 2), QStringLiteral("1,234,567.89"));
  EXPECT_EQ(SzamFormazasEzresNelkul(1234567.891, 3), QStringLiteral("1234567.891"));
  EXPECT_EQ(SzamFormazas(12, 2), QStringLiteral("12.00"));
}

// The XML number form equals the regional form with a "." on every kind of
// value: halves, carries, tiny and negative values, and values of 15 and
// more kept digits that take the locale's path; also in English.
TEST(SzamFormazas, PointFormEqualsTheRegionalForm) {
  std::vector<double> ertekek = {0,       -0.0,     1.005,     -1.005,   2.675,   0.0049,   -0.004,  0.5,
                                 99.995,  1e-12,    -1e-7,     0.05,     12345.5, 1270 / 1.27, 3 * 0.335,
                                 999999999.9999995, 1234567890123.455, -123456789012345.67, 1e20, 9.5e14};
  // A fixed seed gives the same values on every run, so a failure can be repeated.
  QRandomGenerator veletlen(20261216);
  for (int i = 0; i < 3000; ++i) {
    const double nagysag = std::pow(10.0, veletlen.bounded(-6, 12));
    // Shifts the range to between -0.3 and 0.7, so about three values in ten are negative.
    ertekek.push_back((veletlen.generateDouble() - 0.3) * nagysag);
    ertekek.push_back(double(veletlen.bounded(-2000000, 2000000)) / 1000 * 1.27);
  }
  for (const QLocale& helyi : {Magyar(), Angol()}) {
    TeruletiBeallitas t(helyi);
    for (const double ertek : ertekek)
      for (const quint8 tizedes : {0, 2, 4, 6}) {
        // The regional side is built in steps: round, format, then turn the comma into a point.
        // The function under test gets the unrounded value and must reach the same text by itself.
        const QString regionalis = SzamFormazasEzresNelkul(KerekitesTizedesre(ertek, tizedes), tizedes);
        ASSERT_EQ(KerekitettPontosSzoveg(ertek, tizedes), TizedesPontra(regionalis))
            << qPrintable(QString::number(ertek, 'g', 17)) << " / " << int(tizedes);
      }
  }
}

namespace {

// The value's 15-digit decimal text rounded half up at the decimals, done
// on the digits of Qt's own text.
QString tizenotJegyKerekitve(double ertek, int tizedes) {
  // Gives one digit, a point, 14 digits and the exponent, so 1.005 becomes 1.00500000000000e+00.
  // Leaving out the point yields the 15 digits used below.
  const QString e = QString::number(std::fabs(ertek), 'e', 14);
  const int kitevo = e.mid(e.indexOf(QLatin1Char('e')) + 1).toInt();
  const QString jegyek = e.left(1) + e.mid(2, 14);
  // The number of leading digits that survive the rounding. For 1.005 at two decimals it is 0 + 1
  // + 2 = 3: the digits 100 are kept, the next one is 5, so 101 becomes 1.01. It must stay below
  // 15, or the digit that decides would lie past the end of the text.
  const int egeszDb = kitevo + 1 + tizedes;
  qint64 egesz = egeszDb > 0 ? jegyek.left(egeszDb).toLongLong() : 0;
  // At zero kept digits the first digit still decides, so 0.005 at two decimals rounds up to 0.01.
  // A negative count means less than a tenth of the last place, which stays zero, and the test for
  // it must come first to keep the index valid.
  if (egeszDb >= 0 && jegyek.at(egeszDb) >= QLatin1Char('5'))
    ++egesz;
  // Padding leaves at least one digit before the point: 1 becomes 001 and then 0.01.
  QString s = QString::number(egesz).rightJustified(tizedes + 1, QLatin1Char('0'));
  if (tizedes > 0)
    s.insert(s.size() - tizedes, QLatin1Char('.'));
  // The sign is dropped when nothing is left, so -0.004 gives 0.00.
  return ertek < 0 && egesz != 0 ? QLatin1Char('-') + s : s;
}

}  // namespace

// The rounding of amounts, prices and quantities below 10^13 units, halves
// and their neighbouring doubles included, equals the rounding of the
// value's 15-digit text.
TEST(Kerekites, EqualsTheFifteenDigitTextRoundedHalfUp) {
  QRandomGenerator veletlen(20261217);
  for (const int tizedes : {0, 2, 4, 6}) {
    std::vector<double> ertekek = {1.005, 2.675, 0.285, 99.995, 1270 / 1.27, 3 * 0.335, 0.0049, 0.005};
    for (int i = 0; i < 4000; ++i) {
      // The upper limit shrinks as the decimals grow, which keeps the digits needed within the 15
      // that the comparison text has.
      const double nagysag = std::pow(10.0, veletlen.bounded(-6, 12 - tizedes));
      ertekek.push_back((veletlen.generateDouble() - 0.3) * nagysag);
      // An exact half at the last kept place, for example 12345.5 / 100 = 123.455 at two decimals.
      // The doubles next to it share its 15-digit text, so they must round the same way as the
      // half itself.
      const double fel = (double(veletlen.bounded(0, 100000000)) + 0.5) / std::pow(10.0, tizedes);
      for (const double f : {fel, std::nextafter(fel, 0.0), std::nextafter(fel, 1e300), -fel})
        ertekek.push_back(f);
      ertekek.push_back(double(veletlen.bounded(-2000000, 2000000)) / 1000 * 1.27);
    }
    for (const double ertek : ertekek)
      ASSERT_EQ(KerekitettPontosSzoveg(ertek, quint8(tizedes)), tizenotJegyKerekitve(ertek, tizedes))
          << qPrintable(QString::number(ertek, 'g', 17)) << " / " << tizedes;
  }
}

TEST(SzamOlvasas, ReadersAcceptEitherDecimalSign) {
  struct Eset {
    const char* szoveg;
    double tizedesSzam;      // TizedesSzamSzovegbol
    double fuggetlen;        // TizedesjelFuggetlenSzam
    double xml;              // XMLSzamErtek
    double kiolvasas;        // SzamKiolvasasSzovegbol
  };
  // The readers differ in what they forgive. Only the first and last accept the space in 1 234,5,
  // and only the last reads a leading number and drops the rest, so 12,5 kg gives 12.5 but 1e3
  // gives 1. The last one also returns 0 for a minus sign, while a text with both a point and a
  // comma is 0 for all four.
  const Eset esetek[] = {
      {"1 234,5", 1234.5, 0, 0, 1234.5},   {"1.5", 1.5, 1.5, 1.5, 1.5},        {"1,5", 1.5, 1.5, 1.5, 1.5},
      {"1.234,5", 0, 0, 0, 0},             {"12,5 kg", 0, 0, 0, 12.5},         {"-3", -3, -3, -3, 0},
      {" 2,25 ", 2.25, 2.25, 2.25, 2.25},  {"", 0, 0, 0, 0},                   {"abc", 0, 0, 0, 0},
      {"45301,5", 45301.5, 45301.5, 45301.5, 45301.5}, {"1e3", 1000, 1000, 1000, 1},
      {"-2.5", -2.5, -2.5, -2.5, 0},      {"1,2,3", 0, 0, 0, 0},              {"7 db", 0, 0, 0, 7},
      {"inf", 0, 0, 0, 0},
  };
  for (const QLocale& helyi : {Magyar(), Angol()}) {
    TeruletiBeallitas t(helyi);
    for (const Eset& e : esetek) {
      const QString s = QString::fromUtf8(e.szoveg);
      EXPECT_EQ(TizedesSzamSzovegbol(s), e.tizedesSzam) << e.szoveg;
      EXPECT_EQ(TizedesjelFuggetlenSzam(s), e.fuggetlen) << e.szoveg;
      EXPECT_EQ(XMLSzamErtek(s), e.xml) << e.szoveg;
      EXPECT_EQ(SzamKiolvasasSzovegbol(s), e.kiolvasas) << e.szoveg;
    }
  }
  // The result 0 can mean a real zero or an unreadable text, and only the flag tells them apart:
  // it is true for 0 and false for 27%. The whole-number reader throws instead.
  bool szam = true;
  EXPECT_EQ(TizedesSzamSzovegbol(QStringLiteral("0"), &szam), 0);
  EXPECT_TRUE(szam);
  TizedesSzamSzovegbol(QStringLiteral("27%"), &szam);
  EXPECT_FALSE(szam);
  EXPECT_EQ(EgeszSzamSzovegbol(QStringLiteral(" 42 ")), 42);
  EXPECT_THROW(EgeszSzamSzovegbol(QStringLiteral("4x")), std::invalid_argument);
}

TEST(SzamOlvasas, WritersAndDigitCount) {
  Foablak().SQLTizedesjel = QStringLiteral(".");
  {
    TeruletiBeallitas t(Magyar());
    EXPECT_EQ(SQLTizedesjelCsere(QStringLiteral("12,5")), QStringLiteral("12.5"));
  }
  TeruletiBeallitas t(Angol());
  EXPECT_EQ(SQLTizedesjelCsere(QStringLiteral("12.5")), QStringLiteral("12.5"));
  // The sign written follows this setting and not the regional one, so an English 12.5 becomes
  // 12,5.
  Foablak().SQLTizedesjel = QStringLiteral(",");
  EXPECT_EQ(SQLTizedesjelCsere(QStringLiteral("12.5")), QStringLiteral("12,5"));
  Foablak().SQLTizedesjel = QStringLiteral(".");
  EXPECT_EQ(TizedesPontra(QStringLiteral("1,5;2,25")), QStringLiteral("1.5;2.25"));
  EXPECT_EQ(SzamjegyekSzama(QStringLiteral("A1b2-3 ½")), 3);
}

namespace {
// Weights run from the right, 1 for the check digit, then 3 and 1 in turn, so one loop serves
// codes of any length. For 12345670 the sum is 0 + 21 + 6 + 15 + 4 + 9 + 2 + 3 = 60, which is
// valid. An empty text also passes, so callers check the length too.
bool ervenyesEAN(const QString& kod) {
  int osszeg = 0;
  for (qsizetype i = 0; i < kod.size(); ++i)
    osszeg += kod[kod.size() - 1 - i].digitValue() * (i % 2 == 1 ? 3 : 1);
  return osszeg % 10 == 0;
}
}  // namespace

TEST(EANKod, CheckDigitAndRandomFill) {
  EXPECT_EQ(EANKodGeneralas(QStringLiteral("400638133393"), QStringLiteral("EAN-13")), QStringLiteral("4006381333931"));
  EXPECT_EQ(EANKodGeneralas(QStringLiteral("1234567"), QStringLiteral("EAN-8")), QStringLiteral("12345670"));
  EXPECT_EQ(EANKodGeneralas(QStringLiteral("03600029145"), QStringLiteral("UPC")), QStringLiteral("036000291452"));
  const QString ures = EANKodGeneralas(QString(), QStringLiteral("EAN-13"));
  EXPECT_EQ(ures.size(), 13);
  EXPECT_TRUE(ervenyesEAN(ures)) << ures.toStdString();
  // Characters that are no digits are dropped, leaving 599 as the start; the remaining places are
  // filled at random before the check digit.
  const QString kezdet = EANKodGeneralas(QStringLiteral(" 59a9 "), QStringLiteral("EAN-13"));
  EXPECT_TRUE(kezdet.startsWith(QStringLiteral("599")) && kezdet.size() == 13 && ervenyesEAN(kezdet));
  // A complete code is replaced by a new one.
  const QString uj = EANKodGeneralas(QStringLiteral("4006381333931"), QStringLiteral("EAN-13"));
  EXPECT_TRUE(uj.size() == 13 && ervenyesEAN(uj) && uj != QStringLiteral("4006381333931"));
}

TEST(VeletlenKod, LengthAndCharacters) {
  const QString kod = VeletlenKod(40);
  EXPECT_EQ(kod.size(), 40);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-Z]+$")).match(kod).hasMatch()) << kod.toStdString();
  // Two random codes of 40 characters are practically never equal, so a match would mean that the
  // generator repeats itself.
  EXPECT_NE(kod, VeletlenKod(40));
  EXPECT_TRUE(VeletlenKod(0).isEmpty());
}
