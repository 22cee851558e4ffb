/*
 * Checks the date helpers against fixed calendar days: dates read and written by a format text,
 * period codes turned into a first and last day, the last day of a term, and the XML date texts.
 * Table rows go through the helper in a loop, and an invalid QDate as the expected value means
 * that the text gives no date. One check depends on the day of the run, as it takes its year from
 * today.
 */
#include "common/datumido.h"

#include <QDateEdit>
#include <stdexcept>

#include "tests/common/teruletibeallitas.h"
#include "tests/support/teszt.h"

TEST(Datum, FromTextByFormat) {
  struct Eset {
    const char* szoveg;
    const char* formatum;
    QDate vart;
  };
  // The format fixes the order of the parts: 05/03/2024 is 5 March under DD/MM/YYYY but 3 May
  // under MM/DD/YYYY. Text after the date is ignored, as in the 12:30 row, while parts in the
  // wrong order or a day such as 30 February give an invalid date.
  const Eset esetek[] = {
      {"2024.03.05.", "ÉÉÉÉ.HH.NN.", QDate(2024, 3, 5)},
      {"5.3.2024", "ÉÉÉÉ.HH.NN.", QDate()},
      {"05/03/2024", "DD/MM/YYYY", QDate(2024, 3, 5)},
      {"05/03/2024", "MM/DD/YYYY", QDate(2024, 5, 3)},
      {"05.03.2024", "nn.hh.éééé", QDate(2024, 3, 5)},
      {"20240305 12:30", "YYYYMMDD", QDate(2024, 3, 5)},
      {"2024-02-30", "YYYY-MM-DD", QDate()},
      {" 2024-02-29 ", "", QDate(2024, 2, 29)},
  };
  for (const Eset& e : esetek)
    EXPECT_EQ(DatumSzovegbolFormatumSzerint(QString::fromUtf8(e.szoveg), QString::fromUtf8(e.formatum)), e.vart)
        << e.szoveg << " " << e.formatum;

  const QDate d(2024, 3, 5);
  EXPECT_EQ(DatumSzovegFormatumSzerint(QStringLiteral("éééé-hh-nn"), d), QStringLiteral("2024-03-05"));
  EXPECT_EQ(DatumSzovegFormatumSzerint(QStringLiteral(" DD/MM/YYYY "), d), QStringLiteral("05/03/2024"));
  // A letter that is no placeholder comes out in upper case, so x ends as X.
  EXPECT_EQ(DatumSzovegFormatumSzerint(QStringLiteral("yyyy. mm. dd. x"), d), QStringLiteral("2024. 03. 05. X"));
  EXPECT_EQ(DatumSzovegFormatumSzerint(QStringLiteral("YYYY-MM-DD"), QDate()), QString());
}

TEST(Datum, PeriodShortcuts) {
  struct Eset {
    const char* kod;
    QDate hivatkozas;
    QDate kezdo;
    QDate veg;
  };
  const QDate majus(2024, 5, 15);
  const QDate vasarnap(2024, 3, 10);
  // HET runs from Monday to Sunday, so Sunday 10 March and Monday 4 March 2024 give the same week.
  // HO02 takes its year from the reference date, and 2024 is a leap year, hence the 29th.
  const Eset esetek[] = {
      {"EV", majus, QDate(2024, 1, 1), QDate(2024, 12, 31)},
      {"F1", majus, QDate(2024, 1, 1), QDate(2024, 6, 30)},
      {"F2", majus, QDate(2024, 7, 1), QDate(2024, 12, 31)},
      {"N1", majus, QDate(2024, 1, 1), QDate(2024, 3, 31)},
      {"N2", majus, QDate(2024, 4, 1), QDate(2024, 6, 30)},
      {"MENU_N3", majus, QDate(2024, 7, 1), QDate(2024, 9, 30)},
      {"N4", majus, QDate(2024, 10, 1), QDate(2024, 12, 31)},
      {"HO", majus, QDate(2024, 5, 1), QDate(2024, 5, 31)},
      {"HO02", majus, QDate(2024, 2, 1), QDate(2024, 2, 29)},
      {"HO04", majus, QDate(2024, 4, 1), QDate(2024, 4, 30)},
      {"HET", vasarnap, QDate(2024, 3, 4), vasarnap},
      {"HET", QDate(2024, 3, 4), QDate(2024, 3, 4), vasarnap},
      {"NAP", majus, majus, majus},
      {"XYZ", majus, majus, QDate(2000, 1, 1)},
  };
  for (const Eset& e : esetek) {
    // The first parameter carries the reference date in and the first day out. The end starts at a
    // day that the valid codes here do not yield, so the XYZ row proves that an unknown code
    // leaves both values untouched.
    QDate kezdo = e.hivatkozas;
    QDate veg(2000, 1, 1);
    IdoszakDatumok(kezdo, veg, QString::fromLatin1(e.kod));
    EXPECT_EQ(kezdo, e.kezdo) << e.kod;
    EXPECT_EQ(veg, e.veg) << e.kod;
  }
  // An invalid reference date falls back on the current year.
  QDate kezdo;
  QDate veg;
  IdoszakDatumok(kezdo, veg, QStringLiteral("EV"));
  EXPECT_EQ(kezdo, QDate(QDate::currentDate().year(), 1, 1));
  // Month 13 throws, whereas the unknown code XYZ above is passed over silently.
  EXPECT_THROW(IdoszakDatumok(kezdo, veg, QStringLiteral("HO13")), std::invalid_argument);

  // The widget form reads its reference date from the first editor and then writes both.
  QDateEdit tol(QDate(2024, 2, 10));
  QDateEdit ig(QDate(2000, 1, 1));
  IdoszakDatumokBeallitasa(tol, ig, QStringLiteral("HO"));
  EXPECT_EQ(tol.date(), QDate(2024, 2, 1));
  EXPECT_EQ(ig.date(), QDate(2024, 2, 29));
}

TEST(Datum, EndOfPeriod) {
  struct Eset {
    int darab;
    const char* egyseg;
    QDate kezdo;
    QDate vart;
  };
  // The end is the last day inside the term: 12 months from 1 March 2024 reach 1 March 2025, less
  // one day is 28 February. Where the target month lacks the start day, its last day is already
  // the end and no day is taken off: 31 January plus one month gives 29 February 2024, not the
  // 28th. An unknown unit returns the start date.
  const Eset esetek[] = {
      {12, "H", QDate(2024, 3, 1), QDate(2025, 2, 28)},  {1, "E", QDate(2024, 2, 29), QDate(2025, 2, 28)},
      {30, "N", QDate(2024, 3, 1), QDate(2024, 3, 30)},  {1, "H", QDate(2024, 1, 15), QDate(2024, 2, 14)},
      {1, "H", QDate(2023, 1, 31), QDate(2023, 2, 28)},  {1, "H", QDate(2024, 1, 31), QDate(2024, 2, 29)},
      {1, "H", QDate(2024, 1, 29), QDate(2024, 2, 28)},  {1, "H", QDate(2024, 12, 10), QDate(2025, 1, 9)},
      {25, "H", QDate(2024, 1, 1), QDate(2026, 1, 31)},  {2, "X", QDate(2024, 1, 1), QDate(2024, 1, 1)},
  };
  for (const Eset& e : esetek)
    EXPECT_EQ(IdotartamVegDatum(e.darab, QString::fromLatin1(e.egyseg), e.kezdo), e.vart)
        << e.darab << e.egyseg << " " << e.kezdo.toString(Qt::ISODate).toStdString();
}

TEST(Datum, XmlTextsAndDigits) {
  EXPECT_EQ(XMLDatumErtek(QStringLiteral("2024-03-05")), QDate(2024, 3, 5));
  EXPECT_EQ(XMLDatumErtek(QStringLiteral("2024-03-05T10:00:00")), QDate(2024, 3, 5));
  EXPECT_EQ(XMLDatumErtek(QStringLiteral("2024-13-05")), QDate());
  EXPECT_EQ(XMLDatumErtek(QStringLiteral("abc")), QDate());
  EXPECT_EQ(XMLDatumSzoveg(QDate(2024, 3, 5)), QStringLiteral("2024-03-05"));
  EXPECT_EQ(XMLIdopontSzoveg(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9, 12))), QStringLiteral("2024-03-05T07:08:09.012"));
  EXPECT_EQ(XMLDatumSzoveg(QDate()), QString());
  const std::tuple<int, int, const char*> nullak[] = {{5, 3, "005"}, {42, 3, "042"}, {123, 3, "123"},
                                                     {5, 2, "05"},  {42, 2, "42"}};
  for (const auto& [szam, szelesseg, vart] : nullak)
    EXPECT_EQ(VezetoNullak(szam, szelesseg), QString::fromLatin1(vart));
  // Set only here, so the checks above run under the locale that was already in force.
  TeruletiBeallitas t(Magyar());
  EXPECT_EQ(DatumSzamjegyei(QDate(2024, 3, 5)), QStringLiteral("20240305"));
}
