#pragma once
// Time stamps kept as day counts since 30 December 1899, the time of day as
// the fraction (the form the settings texts store them in).
#include <QDateTime>
#include <QString>

double NapszamDatumbol(const QDateTime& ido);
QDateTime DatumNapszambol(double napszam);
// The day count as text with the workstation's decimal sign.
QString NapszamSzoveg(const QDateTime& ido);
