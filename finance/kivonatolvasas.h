#pragma once
// The lines of a fixed-position bank statement, read within the limits of
// every outside text file (KulsoKorlat): its bytes and lines, and per line
// its length (the positions of a field go to 9,999) and no NUL. The code
// page is told from the bytes: a UTF-8 or UTF-16 byte-order mark, valid
// UTF-8, else the single-byte page whose Hungarian letters occur more often
// (852 against the default 1250). The fields of a statement row are read
// here too, before anything reaches the database.
#include <QByteArray>
#include <QStringList>

#include "platform/kulsoadat/kulsokorlat.h"

namespace KivonatKorlat {
inline constexpr qint64 Bajtok = KulsoKorlat::SzovegesFajlBajtok;
inline constexpr qsizetype Sorok = KulsoKorlat::Rekordok;
inline constexpr qsizetype SorHossz = 10000;
// The largest transfer a statement may book.
inline constexpr double Osszeg = 100000000000.0;
}  // namespace KivonatKorlat

// The limit a statement exceeds: its bytes, its lines, or a line's length
// or a NUL in it (the first such line, counted from 1).
struct TKivonatHiba {
  enum Fajta { Nincs, Meret, Sorok, SorHossz, Nul } fajta = Nincs;
  qint64 sor = 0;
};

// The iconv name of the single-byte page ("CP1250", "CP852"), or "UTF-8",
// "UTF-16LE", "UTF-16BE".
const char* KivonatKodlap(const QByteArray& adat);
// Past a limit there are no lines and the limit comes back.
TKivonatHiba KivonatSorok(const QByteArray& adat, QStringList& sorok);

// The word of a remittance text with the most digits, the first of equal
// ones; empty without any digit. Words are split at blanks.
QString KivonatSzamlaszamSzo(const QString& kozlemeny);

// A text field's amount: digits with at most one decimal sign ("," or
// "."), blanks anywhere ignored, a sign first. Any other form (a second
// sign, an exponent, "1,234.50", "1.234.567") is no number: szam false.
double KivonatOsszegSzovegbol(const QString& szoveg, bool& szam);
// A transfer's amount as read (szam: whether it was a number) into osszeg,
// as it stands: it is rounded only to its invoice's decimals, which it may
// not exceed (KivonatOsszegTizedesekben). Anything but Rendben leaves
// osszeg 0.
enum class KivonatOsszegHiba { Rendben, Ervenytelen, Minusz, TulNagy };
KivonatOsszegHiba KivonatOsszeg(double ertek, bool szam, double& osszeg);
// The amount has no more decimals than the currency's (a binary fraction's
// noise aside), so rounding it to them changes nothing.
bool KivonatOsszegTizedesekben(double osszeg, int tizedes);
