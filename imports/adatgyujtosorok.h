#pragma once
// The text of a portable barcode data collector: one reading per line, in
// columns split by a separator (tab, blank, comma, semicolon or none): a
// barcode or serial number and optionally a quantity and a serial number.
// Bad lines get a mark at their end; a marked line stays bad until edited.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include "platform/kulsoadat/kulsokorlat.h"

// A loaded file within the limits of every outside text file; a line holds
// one reading.
namespace AdatgyujtoKorlat {
inline constexpr qint64 FajlBajtok = KulsoKorlat::SzovegesFajlBajtok;
inline constexpr int Sorok = KulsoKorlat::Rekordok;
inline constexpr int SorHossz = 1000;
}  // namespace AdatgyujtoKorlat

// Where a line's fields are; columns count from 1, 0 = none.
struct TAdatgyujtoOszlopok {
  QChar Szeparator;  // null: none (the whole line is the barcode)
  int Vonalkod = 1;
  int Mennyiseg = 0;
  int Gyariszam = 0;
};

// The separators by their item text ("nincs", "tabulátor", "szóköz",
// "vessző", "pontosvessző"); an unknown text is none.
QChar AdatgyujtoSzeparator(const QString& nev);
// Automatic recognition from the first line: its tab, else ";", else a
// blank, else ","; with a separator the quantity is column 2 and the serial
// number column 3.
TAdatgyujtoOszlopok AdatgyujtoFelismeres(const QString& elsoSor);
// The n-th column between separators, trimmed, the last running to the end;
// a line without the separator has none (null).
QString OszlopKiolvas(const QString& sor, QChar szeparator, int n);

// One reading of a line; Hiba is the mark's reason, empty for a good line.
struct TAdatgyujtoSor {
  QString Vonalkod;
  QString Gyariszam;
  double Mennyiseg = 1;
  QString Hiba;
};
// The fields of a line for the document kind ("L" stock count, "W"
// transfer ...); the product is looked up later.
TAdatgyujtoSor AdatgyujtoSorBontas(const QString& sor, const TAdatgyujtoOszlopok& o, const QString& fejTipus,
                                   quint8 mennyisegTizedes);

// The mark at the end of a bad line, and whether a line carries one.
QString HibasSorJel(const QString& ok);
bool HibasSorJelolt(const QString& sor);

// The text's lines (CR LF, LF or CR); a final line break adds no line.
QStringList AdatgyujtoSorok(const QString& szoveg);
// The limit a loaded file exceeds: its bytes, its lines, or a line's length
// (the first such line, counted from 1).
struct TAdatgyujtoFajlHiba {
  enum Fajta { Nincs, Meret, Sorok, SorHossz } fajta = Nincs;
  qint64 sor = 0;
};
// A loaded file as text: UTF-8 (with or without its mark) when valid, else
// Windows-1250, a NUL read as a blank. Past a limit the text is empty and
// the limit comes back; the bytes are checked first, so a file of one huge
// line is refused without being split.
TAdatgyujtoFajlHiba AdatgyujtoFajlSzoveg(const QByteArray& bajtok, QString& szoveg);
