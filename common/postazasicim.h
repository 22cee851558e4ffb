#pragma once
// The mailing address block of a partner for envelopes, address labels and
// letters.
#include <QString>

class QPlainTextEdit;

// Fills the text with the mailing address in capitals: the partner's
// mailing columns when the id is not 0 and the partner exists, else the given
// values; a blank country is the setting "Alapértelmezett ország". In Hungary
// the lines are name, city, street, postal code; abroad name, street, postal
// code and city, country.
void PostazasiCimKitoltese(QPlainTextEdit& memo, QString nev, QString varos, QString utca, QString irsz,
                           QString orszag, int ugyfelId);
// The partner's mailing address as text; empty for a missing partner.
QString UgyfelPostazasiCim(int ugyfelId);
// The given mailing values as text, laid out as PostazasiCimKitoltese does.
QString PostazasiCimSzoveg(const QString& nev, const QString& varos, const QString& utca, const QString& irsz,
                           const QString& orszag);
