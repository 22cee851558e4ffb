#include "common/datumido.h"

#include <QLocale>
#include <cmath>

namespace {
const QDate kNapszamKezdet(1899, 12, 30);
}

double NapszamDatumbol(const QDateTime& ido) {
  const double days = kNapszamKezdet.daysTo(ido.date());
  return days + ido.time().msecsSinceStartOfDay() / 86400000.0;
}

QDateTime DatumNapszambol(double napszam) {
  const double whole = std::floor(napszam);
  const qint64 ms = std::llround((napszam - whole) * 86400000.0);
  return QDateTime(kNapszamKezdet.addDays(static_cast<qint64>(whole)), QTime(0, 0)).addMSecs(ms);
}

QString NapszamSzoveg(const QDateTime& ido) {
  QString s = QString::number(NapszamDatumbol(ido), 'f', 8);
  s.replace(QLatin1Char('.'), QLocale().decimalPoint());
  return s;
}
