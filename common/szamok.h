#pragma once
// Numbers: rounding, VAT and percentage arithmetic, display, readers that
// accept either decimal sign, document decimal settings, EAN and random codes.
//
// Rounding is half away from zero on the decimal value the user sees: the
// value's shortest text of 15 significant digits, not its binary fraction
// (1.005 to 2 decimals is 1.01, 2.675 is 2.68).
#include <QString>
#include <QtGlobal>

// Rounded to an integer, half away from zero (2.5 gives 3, -2.5 gives -3).
double KerekitesEgeszre(double ertek);
// Rounded to 0 to 9 decimals, half away from zero; the rounding of every
// amount, unit price, VAT and total.
double KerekitesTizedesre(double ertek, quint8 tizedes);
// Whole forints ending in 0 or 5 (1231 -> 1230, 1233 -> 1235, 1238 -> 1240).
double KeszpenzKerekites(double osszeg);
// The percent of the amount, rounded to the decimals.
double SzazalekErtek(double osszeg, double szazalek, quint8 tizedes);
// The net amount contained in the gross amount at the VAT rate (percent).
double NettoBruttobol(double brutto, double afaKulcs, quint8 tizedes);
// The smallest step at that many decimals (0.01 for 2).
double TizedesLepeskoz(quint8 tizedes);
// Decimals the value shows in its shortest text, at most the maximum.
int TizedesjegyekSzama(quint8 maximum, double ertek);
// Splits a document's decimal settings ("2222": quantity, unit price, line
// total, document total). Throws std::invalid_argument when one of the four
// characters is missing or not a digit.
void TizedesBeallitasokBontasa(const QString& beallitasok, quint8& mennyiseg, quint8& egysegar, quint8& reszosszeg,
                               quint8& vegosszeg);

// The rounded value with exactly that many decimals and the regional
// separators, grouped in thousands or not.
QString SzamFormazas(double ertek, quint8 tizedes);
QString SzamFormazasEzresNelkul(double ertek, quint8 tizedes);
// The rounded value with exactly that many decimals after a "." and no
// grouping ("-1234.50"), the number form of XML documents; equal to
// TizedesPontra(SzamFormazasEzresNelkul(...)) in the Hungarian locale, and
// formed without the locale for values of fewer than 15 kept digits.
QString KerekitettPontosSzoveg(double ertek, quint8 tizedes);
// The same text's bytes written at cel, which has room for tizedes +
// kKerekitettPontosTobblet bytes; their number, or -1 for a value of 15 or
// more kept digits or not finite (KerekitettPontosSzoveg gives its text).
inline constexpr int kKerekitettPontosTobblet = 18;
int KerekitettPontosJegyek(double ertek, quint8 tizedes, char* cel);

// Readers; each gives 0 for an unreadable text.
// "." is the decimal sign, blanks are ignored; a "," where reading stops is
// read as "." ("1 234,5" and "1.5" are read, "1.234,5" is not). szam tells
// whether the text was a number.
double TizedesSzamSzovegbol(const QString& szoveg, bool* szam = nullptr);
// Reads a number typed with either decimal sign ("," or ".").
double TizedesjelFuggetlenSzam(const QString& szoveg);
// A number of an XML text ("." decimal sign), read with either sign.
double XMLSzamErtek(const QString& szoveg);
// The leading number of a text ("12,5 kg" gives 12.5); a sign is not read.
double SzamKiolvasasSzovegbol(const QString& szoveg);
// Whole number of a stored text; throws std::invalid_argument with the
// conversion message when the text is not one.
int EgeszSzamSzovegbol(const QString& szoveg);

// Writers.
// The workstation's decimal separator.
QChar RegionalisTizedesjel();
// The number text with the server's decimal sign in place of the regional one.
QString SQLTizedesjelCsere(const QString& szamSzoveg);
// Every "," replaced by ".".
QString TizedesPontra(const QString& szamSzoveg);
// Count of the characters "0" to "9".
int SzamjegyekSzama(const QString& szoveg);

// A complete EAN-8 ("EAN-8"), EAN-13 ("EAN-13") or 12-digit (any other type)
// code: the digits of the given start, random digits, and the check digit.
// A code already of full length is replaced by a new one.
QString EANKodGeneralas(const QString& kod, const QString& kodTipus);
// Random text of "0"-"9" and "A"-"Z" (parked invoice numbers, log names).
QString VeletlenKod(quint8 hossz);
