#pragma once
// Reads .xls (through freexl) and .xlsx workbooks for the imports: every
// cell with its type; numbers shown as percentages are marked so by their
// number formats (.xlsx, and .xls of BIFF8, Excel 97 and later).
// The file is read by a program of our own ("tablaolvaso" in the "SSL"
// folder) under memory and time limits, so that a hostile file can neither
// take the program down nor pass as read.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/spreadsheet/munkalap.h"

class Munkafuzet {
 public:
  // By the file's content, not its extension. False and a Hungarian message
  // when the file cannot be read.
  bool Megnyitas(const QString& fajl, QString* hiba = nullptr);

  QStringList Munkalapok() const;
  bool MunkalapValasztas(int index);
  int AktivMunkalap() const { return m_active; }
  // Rows and columns of the active sheet up to its last used cell.
  int SorSzam() const;
  int OszlopSzam() const;
  // 0-based; empty outside the used range.
  Cella Ertek(int sor, int oszlop) const;

 private:
  std::vector<Munkalap> m_sheets;
  int m_active = 0;
};
