/*
 * Converts dates between QDate values, day counts, user-formatted texts and XML texts, and works
 * out the first and last day of named periods. Texts are first reduced to their digits, so the
 * separators a user typed play no part. The period functions take the incoming start date as their
 * reference and then overwrite it together with the end date. Month and day padding goes through
 * one helper, and month ends come from one function that both the periods and the durations use.
 * Nothing is kept between calls.
 */
#include "common/datumido.h"

#include <QDateEdit>
#include <QLocale>
#include <cmath>
#include <stdexcept>

#include "common/szamok.h"
#include "platform/registry/registry.h"

namespace {

const QDate kNapszamKezdet(1899, 12, 30);

// Accepts only the ASCII digits 0 to 9; QChar::isDigit would also let through digits of other
// scripts.
QString csakSzamjegyek(const QString& szoveg) {
  QString jegyek;
  for (QChar c : szoveg)
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
      jegyek += c;
  return jegyek;
}

// Goes through the first of the month, which exists in every month, to learn its length: February
// 2024 gives the 29th.
QDate honapUtolsoNapja(int ev, int honap) {
  const QDate elso(ev, honap, 1);
  return QDate(ev, honap, elso.daysInMonth());
}

void idoszak(QDate& kezdo, QDate& veg, int ev, int kezdoHonap, int vegHonap) {
  kezdo = QDate(ev, kezdoHonap, 1);
  veg = honapUtolsoNapja(ev, vegHonap);
}

}  // namespace

// Half past midday becomes a fraction of 45000000 / 86400000 = 0.52083333.
double NapszamDatumbol(const QDateTime& ido) {
  const double days = kNapszamKezdet.daysTo(ido.date());
  return days + ido.time().msecsSinceStartOfDay() / 86400000.0;
}

QDateTime DatumNapszambol(double napszam) {
  // floor instead of truncation keeps the time part between 0 and 1 for counts below zero as well:
  // -0.25 splits into day -1 and 0.75, which is 18:00 on 29 December 1899.
  const double whole = std::floor(napszam);
  const qint64 ms = std::llround((napszam - whole) * 86400000.0);
  return QDateTime(kNapszamKezdet.addDays(static_cast<qint64>(whole)), QTime(0, 0)).addMSecs(ms);
}

QString NapszamSzoveg(const QDateTime& ido) {
  // One unit of the eighth decimal is 0.864 ms, so the text still tells milliseconds apart.
  // QString::number writes a dot in every locale, hence the replacement after it.
  QString s = QString::number(NapszamDatumbol(ido), 'f', 8);
  s.replace(QLatin1Char('.'), QLocale().decimalPoint());
  return s;
}

QDate DatumSzovegbolFormatumSzerint(const QString& szoveg, const QString& formatum) {
  const QString jegyek = csakSzamjegyek(szoveg.trimmed());
  if (jegyek.size() < 8)
    return QDate();
  // Separators are removed from the format too, so "DD.MM.YYYY" and "dd/mm/yyyy" take the same
  // branch. "31.12.2024" is then cut from 31122024 as year 2024, month 12, day 31.
  QString f = formatum.toUpper();
  for (QChar c : {QLatin1Char('-'), QLatin1Char('.'), QLatin1Char('/'), QLatin1Char(' ')})
    f.remove(c);
  auto resz = [&](int tol, int hossz) { return jegyek.mid(tol, hossz).toInt(); };
  if (f == QLatin1String("DDMMYYYY") || f == QStringLiteral("NNHHÉÉÉÉ"))
    return QDate(resz(4, 4), resz(2, 2), resz(0, 2));
  if (f == QLatin1String("MMDDYYYY") || f == QStringLiteral("HHNNÉÉÉÉ"))
    return QDate(resz(4, 4), resz(0, 2), resz(2, 2));
  // Every other format, an empty one included, is read with the year first.
  return QDate(resz(0, 4), resz(4, 2), resz(6, 2));
}

QString DatumSzovegFormatumSzerint(const QString& formatum, const QDate& datum) {
  if (!datum.isValid())
    return QString();
  QString s = formatum.toUpper().trimmed();
  // Replaces only the first occurrence of a mark and does nothing when it is absent, so the
  // Hungarian and the English marks can be tried one after the other. Inserted values are digits
  // and cannot be taken for a later mark.
  auto elsoCsere = [&](const QString& jel, const QString& ertek) {
    const qsizetype hely = s.indexOf(jel);
    if (hely >= 0)
      s.replace(hely, jel.size(), ertek);
  };
  const QString ev = QString::number(datum.year());
  const QString honap = VezetoNullak(datum.month(), 2);
  const QString nap = VezetoNullak(datum.day(), 2);
  elsoCsere(QStringLiteral("YYYY"), ev);
  elsoCsere(QStringLiteral("ÉÉÉÉ"), ev);
  elsoCsere(QStringLiteral("MM"), honap);
  elsoCsere(QStringLiteral("HH"), honap);
  elsoCsere(QStringLiteral("DD"), nap);
  elsoCsere(QStringLiteral("NN"), nap);
  return s;
}

void IdoszakDatumok(QDate& kezdo, QDate& veg, const QString& idoszakKod) {
  const qsizetype jel = idoszakKod.indexOf(QLatin1Char('_'));
  // Only the part after the first underscore counts.
  const QString kod = jel >= 0 ? idoszakKod.mid(jel + 1) : idoszakKod;
  // Copied before anything is written, because kezdo is both the reference and an output.
  const QDate referencia = kezdo.isValid() ? kezdo : QDate::currentDate();
  const int ev = referencia.year();
  struct Idoszak {
    const char* kod;
    int kezdoHonap;
    int vegHonap;
  };
  static const Idoszak idoszakok[] = {{"EV", 1, 12}, {"F1", 1, 6}, {"F2", 7, 12}, {"N1", 1, 3},
                                      {"N2", 4, 6},  {"N3", 7, 9}, {"N4", 10, 12}};
  for (const Idoszak& i : idoszakok) {
    if (kod == QLatin1String(i.kod)) {
      idoszak(kezdo, veg, ev, i.kezdoHonap, i.vegHonap);
      return;
    }
  }
  if (kod.startsWith(QLatin1String("HO"))) {
    // Only a four-character code carries its own month: "HO02" means February of the reference
    // year.
    const int honap = kod.size() == 4 ? EgeszSzamSzovegbol(kod.mid(2, 2)) : referencia.month();
    // Thrown before either date is assigned, so the caller's dates stay as they were.
    if (honap < 1 || honap > 12)
      throw std::invalid_argument(QStringLiteral("Érvénytelen dátum: %1. hónap").arg(honap).toStdString());
    idoszak(kezdo, veg, ev, honap, honap);
  } else if (kod == QLatin1String("HET")) {
    // dayOfWeek runs from 1 for Monday to 7 for Sunday: a Wednesday moves back 1 - 3 = -2 days,
    // and the week ends on Sunday.
    kezdo = referencia.addDays(1 - referencia.dayOfWeek());
    veg = kezdo.addDays(6);
  } else if (kod == QLatin1String("NAP")) {
    kezdo = referencia;
    veg = referencia;
  }
}

void IdoszakDatumokBeallitasa(QDateEdit& tol, QDateEdit& ig, const QString& idoszakKod) {
  QDate kezdo = tol.date();
  QDate veg = ig.date();
  IdoszakDatumok(kezdo, veg, idoszakKod);
  tol.setDate(kezdo);
  ig.setDate(veg);
}

QDate IdotartamVegDatum(int darab, const QString& egyseg, const QDate& kezdo) {
  if (!kezdo.isValid())
    return kezdo;
  // The start date counts as the first day, so a period of 1 day ends on the start date itself.
  if (egyseg == QLatin1String("N"))
    return kezdo.addDays(darab - 1);
  int ev = kezdo.year();
  int honap = kezdo.month();
  if (egyseg == QLatin1String("E")) {
    ev += darab;
  } else if (egyseg == QLatin1String("H")) {
    // Months are counted from 0 here so that division and remainder carry the year: November plus
    // 3 gives 13, which is one year on and month 2.
    const int honapok = honap - 1 + darab;
    ev += honapok / 12;
    honap = honapok % 12 + 1;
  } else {
    return kezdo;
  }
  const QDate ugyanaznap(ev, honap, kezdo.day());
  // The period ends the day before the same day of the target month. When that day does not exist,
  // the month's last day is the end: 31 January plus one month ends on the last day of February.
  return ugyanaznap.isValid() ? ugyanaznap.addDays(-1) : honapUtolsoNapja(ev, honap);
}

QString DatumSzamjegyei(const QDate& datum) {
  return csakSzamjegyek(QLocale().toString(datum, QLocale::ShortFormat));
}

int DatumEve(const QDate& datum) { return datum.year(); }

int DatumHonapja(const QDate& datum) { return datum.month(); }

QString VezetoNullak(int szam, int szelesseg) {
  const QString s = QString::number(szam);
  // Width 3 turns 7 into "007" and 42 into "042"; other widths than 2 and 3 add no zeros.
  if (szelesseg == 3 && szam < 10)
    return QStringLiteral("00") + s;
  if ((szelesseg == 3 && szam < 100) || (szelesseg == 2 && szam < 10))
    return QLatin1Char('0') + s;
  return s;
}

QDate XMLDatumErtek(const QString& szoveg) {
  bool evOk = false, honapOk = false, napOk = false;
  // Reads fixed positions and does not look at the separators or at anything after the tenth
  // character, so a text with a time part also gives its date.
  const int ev = szoveg.mid(0, 4).toInt(&evOk);
  const int honap = szoveg.mid(5, 2).toInt(&honapOk);
  const int nap = szoveg.mid(8, 2).toInt(&napOk);
  return evOk && honapOk && napOk ? QDate(ev, honap, nap) : QDate();
}

QString XMLDatumSzoveg(const QDate& datum) {
  if (!datum.isValid())
    return QString();
  return QString::number(datum.year()) + QLatin1Char('-') + VezetoNullak(datum.month(), 2) + QLatin1Char('-') +
         VezetoNullak(datum.day(), 2);
}

QString XMLIdopontSzoveg(const QDateTime& ido) {
  if (!ido.isValid())
    return QString();
  return XMLDatumSzoveg(ido.date()) + ido.time().toString(QStringLiteral("'T'HH:mm:ss.zzz"));
}

bool KimutatasIdoszak(QDate& kezdo, QDate& veg) {
  try {
    IdoszakDatumok(kezdo, veg,
                   RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Számla szűrés dátum intervallum"),
                                 QStringLiteral("EV")));
  } catch (const std::invalid_argument&) {
    return false;
  }
  return true;
}
