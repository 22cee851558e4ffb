#pragma once
// The cells of a workbook and the stream in which the reader program
// ("tablaolvaso") hands them back: a length-prefixed binary form that the
// program checks byte by byte, since the reader works on files from outside.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariant>
#include <map>
#include <vector>

#include "platform/kulsoadat/kulsokorlat.h"

enum class CellaTipus { Ures, Szam, Szoveg, Datum, Logikai };

struct Cella {
  CellaTipus tipus = CellaTipus::Ures;
  QVariant ertek;  // double, QString, QDateTime or bool
  bool szazalek = false;
};

struct Munkalap {
  QString nev;
  std::map<std::pair<int, int>, Cella> cellak;
  int sorok = 0;
  int oszlopok = 0;
};

// Limits of what an import may hold: the largest sheet of the .xlsx format,
// far fewer sheets and cells than would strain the machine, and the text
// of a cell of every outside reader (KulsoKorlat). A sheet's
// used area (rows by columns up to its last cell) holds no more cells than
// the workbook may, so that a caller may walk it cell by cell.
namespace TablaKorlat {
inline constexpr int Munkalapok = 256;
inline constexpr int Sorok = 1048576;
inline constexpr int Oszlopok = 16384;
inline constexpr qint64 Cellak = 2000000;
inline constexpr qint64 Szoveg = KulsoKorlat::Szoveg;  // characters of one cell
inline constexpr qint64 SzovegBajtok = 32LL << 20;  // UTF-8 bytes of all texts and sheet names
inline constexpr qint64 Folyam = 256LL << 20;
// Attributes of one tag of an .xlsx part, namespace declarations among
// them: the parser compares a tag's attributes with each other, in time
// that grows with the square of their count; writers put no more than about
// twenty on any tag.
inline constexpr int Attributumok = 64;
// Entries of the shared string table: a workbook of Cellak cells uses no
// more.
inline constexpr qint64 MegosztottSzovegek = Cellak;
// The years of the dates a workbook may carry.
inline constexpr int ElsoEv = 1899;
inline constexpr int UtolsoEv = 9999;
}  // namespace TablaKorlat

// The sheet's used area is within TablaKorlat::Cellak.
inline bool TablaTeruletRendben(const Munkalap& lap) { return qint64(lap.sorok) * lap.oszlopok <= TablaKorlat::Cellak; }
// A date of the years a workbook may carry.
inline bool TablaDatumRendben(const QDate& datum) {
  return datum.isValid() && datum.year() >= TablaKorlat::ElsoEv && datum.year() <= TablaKorlat::UtolsoEv;
}

// How the reader program ends; past a limit of its own it names it.
enum TablaOlvasoKilepes {
  TablaRendben = 0,
  TablaOlvashatatlan = 2,
  TablaTulNagy = 3,
  TablaTulSokAttributum = 4,
  TablaTulSokMegosztottSzoveg = 5
};

QByteArray TablaFolyamIras(const std::vector<Munkalap>& lapok);
// False when the stream is damaged, cut short, past the limits or without
// a sheet; the sheets are then left empty.
bool TablaFolyamOlvasas(const QByteArray& folyam, std::vector<Munkalap>& lapok);
