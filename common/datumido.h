#pragma once
// Dates: texts in user-chosen and XML formats, period shortcuts, warranty
// ends, and the day counts that settings texts keep. No date is a null QDate.
#include <QDate>
#include <QDateTime>
#include <QString>

class QDateEdit;

// Time stamps kept as day counts since 30 December 1899, the time of day as
// the fraction (the form the settings texts store them in).
double NapszamDatumbol(const QDateTime& ido);
QDateTime DatumNapszambol(double napszam);
// The day count as text with the workstation's decimal sign.
QString NapszamSzoveg(const QDateTime& ido);

// Format texts use Y/É for the year, M/H for the month and D/N for the day
// ("ÉÉÉÉ-HH-NN", "DD/MM/YYYY").
// The date of the text's first eight digits read by the format; null with
// fewer digits or an invalid date.
QDate DatumSzovegbolFormatumSzerint(const QString& szoveg, const QString& formatum);
// The upper-cased format with the first year, month and day marks filled in.
QString DatumSzovegFormatumSzerint(const QString& formatum, const QDate& datum);

// Period shortcuts of the filter dialogs: "EV", "F1", "F2", "N1" to "N4",
// "HO" (the reference month) or "HO" + two-digit month, "HET", "NAP",
// optionally after a prefix ending in "_". The year and the reference date
// come from the start date, today when it is null. Other codes change
// nothing; a "HO" month outside 1 to 12 throws std::invalid_argument.
void IdoszakDatumok(QDate& kezdo, QDate& veg, const QString& idoszakKod);
void IdoszakDatumokBeallitasa(QDateEdit& tol, QDateEdit& ig, const QString& idoszakKod);
// The user's starting period of the lists and reports (registry value
// "Számla szűrés dátum intervallum", default "EV"); false when its code is
// broken.
bool KimutatasIdoszak(QDate& kezdo, QDate& veg);
// Last day of a period of count units ("N" days, "H" months, "E" years)
// from the start date (twelve months from 1 March 2024 end on 28 February
// 2025); any other unit gives the start date.
QDate IdotartamVegDatum(int darab, const QString& egyseg, const QDate& kezdo);

// The digits of the date in the workstation's short date format.
QString DatumSzamjegyei(const QDate& datum);
int DatumEve(const QDate& datum);
int DatumHonapja(const QDate& datum);
// The number with leading zeros to width 2 or 3.
QString VezetoNullak(int szam, int szelesseg);

// yyyy-mm-dd; null when unreadable.
QDate XMLDatumErtek(const QString& szoveg);
// yyyy-mm-dd; empty for no date.
QString XMLDatumSzoveg(const QDate& datum);
// yyyy-mm-ddThh:nn:ss.zzz, without a time zone; empty for no date.
QString XMLIdopontSzoveg(const QDateTime& ido);
