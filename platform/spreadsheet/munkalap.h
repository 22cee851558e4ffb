#pragma once
// The cells of a workbook and the stream in which the reader program
// ("tablaolvaso") hands them back: a length-prefixed binary form that the
// program checks byte by byte, since the reader works on files from outside.
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <map>
#include <vector>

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
// and far fewer sheets and cells than would strain the machine.
namespace TablaKorlat {
inline constexpr int Munkalapok = 256;
inline constexpr int Sorok = 1048576;
inline constexpr int Oszlopok = 16384;
inline constexpr qint64 Cellak = 2000000;
inline constexpr qint64 Szoveg = 32767;  // characters of one cell
inline constexpr qint64 Folyam = 256LL << 20;
}  // namespace TablaKorlat

// How the reader program ends.
enum TablaOlvasoKilepes { TablaRendben = 0, TablaOlvashatatlan = 2, TablaTulNagy = 3 };

QByteArray TablaFolyamIras(const std::vector<Munkalap>& lapok);
// False when the stream is damaged, cut short or past the limits; the
// sheets are then left empty.
bool TablaFolyamOlvasas(const QByteArray& folyam, std::vector<Munkalap>& lapok);
