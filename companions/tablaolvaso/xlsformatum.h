#pragma once
// Number formats of workbooks: what a format code shows, and which cells of
// an .xls (BIFF8) workbook are shown as percentages. freexl reads the values
// but reports no formats, so the XF and FORMAT records and the cells' XF
// indexes are read here from the compound file's "Workbook" stream; so are
// the shared strings that hold a NUL, which freexl cuts.
#include <QByteArray>
#include <QString>
#include <map>
#include <set>

struct FormatumFajta {
  bool datum = false;
  bool szazalek = false;
};

// A format code shows a date when it has date or time letters outside
// quotes and brackets; a percentage when it has "%" there.
FormatumFajta FormatumKodFajta(const QString& kod);
// The built-in formats by their number.
FormatumFajta BeepitettFormatumFajta(int azonosito);

// Row and column (0-based) of cells, by sheet name.
using XlsSzazalekok = std::map<QString, std::set<std::pair<int, int>>>;

// What freexl does not report of an .xls workbook's cells: the number cells
// shown as percentages, and the text cells whose text holds a NUL character
// (freexl hands such a text on cut at the NUL).
struct XlsCellaJelek {
  XlsSzazalekok szazalekok;
  XlsSzazalekok nulSzovegek;
};
// The marks of the workbook's bytes. Left empty when the bytes are no BIFF8
// compound file or its parts do not hold together (freexl judges the file
// itself); false when more cells are marked than a workbook may hold.
bool XlsCellaJelolesek(const QByteArray& fajl, XlsCellaJelek& jelek);
