#pragma once
// General helpers of every window: small text, file, machine and currency
// helpers.
#include <QByteArray>
#include <QDate>
#include <QString>

class QIODevice;
class QObject;
class QPlainTextEdit;

// The text after the first occurrence of the character; the whole text when
// it does not occur.
QString KarakterUtaniResz(const QString& szoveg, QChar karakter);
// The text before the first occurrence; empty when it does not occur.
QString KarakterElottiResz(const QString& szoveg, QChar karakter);
// 1-based position of the last occurrence, 0 when absent.
int KarakterUtolsoPozicio(QChar karakter, const QString& szoveg);
// Occurrences, counted by deleting each found one (so "aabb" holds "ab"
// twice); without case sensitivity both texts are upper-cased first.
int ElofordulasSzam(const QString& resz, const QString& szoveg, bool kisNagyBetuErzekeny);
// The n-th (1-based) field of a separated text; empty past the last field.
QString ElvalasztottElem(const QString& szoveg, QChar elvalaszto, int n);
// "." followed by count copies of the character; empty for 0.
QString TizedesMaszk(QChar karakter, int darab);
QString LogikaiSzoveg(bool ertek);
// Removes the first "<![CDATA[" and the first "]]>" when the text has them.
QString CDATAJelolesTorles(const QString& szoveg);
// The whole content of the stream as bytes.
QByteArray MemoryStreamSzoveg(QIODevice& folyam);
void MemoMasolas(const QPlainTextEdit& forras, QPlainTextEdit& cel);

// The path up to and including its last "/" or "\"; empty when it has none.
QString FajlKonyvtar(const QString& utvonal);
// The text after the last "." of the trimmed name (the whole name when it
// has none).
QString FajlKiterjesztes(const QString& fajlnev);
// Characters a file name cannot hold become "_"; TAB and code 31 go.
QString FajlnevTisztitas(const QString& szoveg);
// This computer's name; empty when it cannot be read.
QString SzamitogepNev();
// The digits after the last "." of a dotted version as a number; 0 when that
// part is empty or not a number.
int BuildSzamVerziobol(const QString& verzio);
// Index of the first child of the window with the name (ASCII case
// ignored); -1 when none.
int KomponensIndexNevAlapjan(const QObject& ablak, const QString& nev);
int DatumEv(const QDate& datum);

// "FT" or "HUF" in any letter case.
bool DevizanemForint(const QString& devizanem);
// Decimals of a currency: the forint rounding decimals for forint, else the
// default.
int DevizaTizedesSzam(int alapTizedes, const QString& devizanem);
