#pragma once
// The limits of everything read from outside, in one place: the answers of
// web shops and services, the files a user loads (spreadsheets, bank
// statements, the data collector's text) and the fields in them. A reader
// checks them before any arithmetic and before the database, refuses what
// exceeds them with a message naming the answer or file and the limit
// (common/kulsoadat.h words it) and writes nothing of it. A reader of its own
// format takes these and adds only what its format fixes.
#include <QStringView>

namespace KulsoKorlat {
// Bytes of one answer of a web shop or service, or of one fetched file.
inline constexpr qint64 ValaszBajtok = 32LL << 20;
// Bytes of one text file a user loads (the data collector's, a statement).
inline constexpr qint64 SzovegesFajlBajtok = 16LL << 20;
// Nesting of one document.
inline constexpr int Melyseg = 64;
// Elements of one XML document.
inline constexpr qint64 Elemek = 1000000;
// Attributes of one start tag, namespace declarations among them: the
// parser checks a tag's attributes against each other, in time that grows
// with the square of their count.
inline constexpr int Attributumok = 256;
// Attributes of one XML document.
inline constexpr qint64 OsszesAttributum = 1000000;
// Namespace declarations in force at once (of the open elements): every
// prefixed name is looked up among them.
inline constexpr int Nevterek = 256;
// Characters of one element or attribute name, its prefix included: no
// real answer has longer names.
inline constexpr int Nev = 256;
// Characters of one namespace URI. The parser compares the URIs of a tag's
// attributes of one local name pairwise, so their length multiplies the
// square of the attribute count.
inline constexpr int NevterUri = 256;
// Records of one answer or file: orders, products, warehouses, lines.
inline constexpr int Rekordok = 100000;
// Lines of one order.
inline constexpr int RendelesTetelek = 10000;
// Pages one download reads.
inline constexpr int Oldalak = 200;
// Characters of one text field: a cell, an element's text.
inline constexpr int Szoveg = 32767;
// Every number stays below this either way: what the money columns
// (numeric(19,4)) hold; a floating column takes no more from outside.
inline constexpr double Szam = 1e15;
}  // namespace KulsoKorlat

// A finite number below KulsoKorlat::Szam either way.
bool KulsoSzamRendben(double ertek);
// No NUL character and at most `hossz` characters.
bool KulsoSzovegRendben(QStringView szoveg, qsizetype hossz = KulsoKorlat::Szoveg);
