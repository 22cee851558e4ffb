#pragma once
// Writes .xlsx workbooks through libxlsxwriter, row by row: only the current
// row of the current sheet is held, so a cell can be made bold or filled
// until a later row is started. Rows go in increasing order; a column's format
// reaches the current row and the rows after it, its width may be set at any
// time before the save.
#include <QColor>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

class QTemporaryFile;
struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// The spreadsheet program's alignment constants, as the exports pass them.
constexpr int kXlsIgazitasBal = -4131;
constexpr int kXlsIgazitasKozep = -4108;
constexpr int kXlsIgazitasJobb = -4152;

enum class XlsxMentes { Rendben, Elutasitva, Hiba };

// The width in characters that the sheets' column fit gives a number: its
// text with two decimals, and two more.
int XlsxSzamSzelesseg(double ertek);

// The check every cell of a sheet passes, whichever writer hands it to the
// library: empty when the file can hold the value, else the message naming
// the cell (rows and columns from 0). A number must be finite; a text or
// formula must not hold U+FFFE, U+FFFF or a lone surrogate, nor a formula a
// control character. A text holding its own "_xHHHH_" comes back escaped,
// so that it reads back as it was.
QString XlsxCellaHiba(int sor, int oszlop, double ertek);
QString XlsxCellaHiba(int sor, int oszlop, QString& szoveg, bool keplet = false);

class XlsxIro {
 public:
  XlsxIro();
  ~XlsxIro();
  XlsxIro(const XlsxIro&) = delete;
  XlsxIro& operator=(const XlsxIro&) = delete;

  // Starts a new sheet; cells go to the last one started.
  void Munkalap(const QString& nev);

  // Rows and columns count from 0. A row before the current one is refused:
  // the save then fails; so does a number that is not finite or a text or
  // formula with a character the file cannot hold (U+FFFE, U+FFFF, a lone
  // surrogate; in a formula a control character), naming the cell. Every
  // text reads back as it was written: control characters and the text's
  // own "_xHHHH_" go in escaped.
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
  // Column widths from the longest text of each used column so far.
  void OszlopokIgazitasa();

  // Writes the file. Elutasitva: the file could not be created (in use, no
  // right); Hiba: anything else. Ends the writing; the workbook may be saved
  // again under another name.
  XlsxMentes Mentes(const QString& fajl, QString* hiba = nullptr);

 private:
  enum class Kind { Empty, Text, Number, Date, Formula };
  struct Cell {
    bool used = false;  // asked for in the current row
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
    // The format of a plain cell (not bold, no fill, the default size), of
    // a date and of any other kind, once asked for.
    lxw_format* plain[2] = {nullptr, nullptr};
    bool plainKnown[2] = {false, false};
  };
  struct Sheet {
    lxw_worksheet* ws = nullptr;
    std::map<int, Column> columns;  // the columns given a format or width
    std::vector<Column*> columnAt;  // the same by column, null for none
    int row = -1;  // the current row, still held
    std::vector<Cell> cells;  // its cells by column
    std::vector<int> longest;  // per column: the longest value written, 0 for none
  };
  using FormatKey = std::tuple<QString, int, bool, QRgb, double>;

  Sheet& sheet();
  Cell* cell(int sor, int oszlop);
  Column& column(int oszlop);
  void sorIras(Sheet& s);
  lxw_format* formatum(const Column* col, const Cell* c);
  lxw_format* cellaFormatum(Column* col, const Cell& c);
  XlsxMentes munkafuzetZaras(QString* hiba);
  void hibaJegyzes(const QString& szoveg);

  std::unique_ptr<QTemporaryFile> m_munkafajl;
  lxw_workbook* m_wb = nullptr;
  bool m_lezarva = false;
  XlsxMentes m_zarasEredmeny = XlsxMentes::Rendben;
  QString m_hiba;
  std::vector<Sheet> m_sheets;
  std::map<FormatKey, lxw_format*> m_formats;
  QByteArray m_utf8;  // a cell's text, converted
};
