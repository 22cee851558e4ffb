#pragma once
// Writes .xlsx workbooks through libxlsxwriter. Cells are kept until the
// save, so a cell can be made bold and columns fitted after writing.
#include <QColor>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <map>
#include <vector>

// The spreadsheet program's alignment constants, as the exports pass them.
constexpr int kXlsIgazitasBal = -4131;
constexpr int kXlsIgazitasKozep = -4108;
constexpr int kXlsIgazitasJobb = -4152;

enum class XlsxMentes { Rendben, Elutasitva, Hiba };

class XlsxIro {
 public:
  // Starts a new sheet; cells go to the last one started.
  void Munkalap(const QString& nev);

  // Rows and columns count from 0.
  void Szoveg(int sor, int oszlop, const QString& szoveg);
  void Szam(int sor, int oszlop, double ertek);
  void Datum(int sor, int oszlop, const QDateTime& ertek);
  // A formula such as "=SUM(A2:A5)".
  void Keplet(int sor, int oszlop, const QString& keplet);
  // By kind of value: numbers, dates, texts; null leaves the cell empty.
  void Ertek(int sor, int oszlop, const QVariant& ertek);

  void OszlopFormatum(int oszlop, const QString& szamFormatum);
  void OszlopIgazitas(int oszlop, int xlsIgazitas);
  void Felkover(int sor, int elsoOszlop, int utolsoOszlop);
  // Fills the cells of the row between the columns (empty ones too).
  void Hatterszin(int sor, int elsoOszlop, int utolsoOszlop, QRgb szin);
  // The font size (points) of the cells of the row between the columns.
  void BetuMeret(int sor, int elsoOszlop, int utolsoOszlop, double meret);
  // Column widths from the longest text of each used column.
  void OszlopokIgazitasa();

  // Writes the file. Elutasitva: the file could not be created (in use, no
  // right); Hiba: anything else.
  XlsxMentes Mentes(const QString& fajl, QString* hiba = nullptr) const;

 private:
  enum class Kind { Empty, Text, Number, Date, Formula };
  struct Cell {
    Kind kind = Kind::Empty;
    QString text;
    double number = 0;
    QDateTime date;
    bool bold = false;
    QRgb fill = 0;  // 0: none
    double fontSize = 0;  // 0: the default
  };
  struct Column {
    QString numFormat;
    int align = 0;
    double width = -1;
  };
  struct Sheet {
    QString name;
    std::map<std::pair<int, int>, Cell> cells;
    std::map<int, Column> columns;
  };
  Sheet& sheet();
  XlsxMentes munkafuzetIras(const QString& fajl, QString* hiba) const;
  Cell& cell(int sor, int oszlop);

  std::vector<Sheet> m_sheets;
};
