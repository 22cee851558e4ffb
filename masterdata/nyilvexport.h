#pragma once
// Spreadsheet exports of the registers: a table of columns and values,
// written as one sheet "Munka1" with bold titles, the columns' number
// formats and alignments, hidden rows coloured, the columns fitted.
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>

class TNyilvantartasKeret;
class QMenu;
class QSqlField;
class QTableView;
class TPartnernyilvForm;
class TTeteleslistaKeret;
struct TTetelOsszesenek;

struct TExportOszlop {
  QString Mezo;  // upper case
  QString Felirat;
  QString Formatum;  // the spreadsheet's number format
  int Igazitas = 0;  // kXlsIgazitas... or 0
  bool Szazalek = false;  // the value divided by 100 ("0.00%")
};

struct TExportTabla {
  QList<TExportOszlop> Oszlopok;
  int SorDarab = 0;
  std::function<QVariant(int sor, const QString& mezo)> Ertek;
  // Background of a whole row; invalid = none. Hidden rows by default.
  std::function<QColor(int sor)> SorSzin;
  // A bold total row under the rows when set: the cell of each column, given
  // the column's range of rows ("C2:C9"); a text starting with "=" is
  // written as a formula, null leaves the cell empty.
  std::function<QVariant(const TExportOszlop& oszlop, const QString& tartomany)> Osszesito;
};

// The register's list in the grid's column order: the visible columns and
// the extra fields (hidden ones), never the excluded ones. Captions of the
// fields without a column come from the map. The percent fields get
// "0.00%". The rows are read from the list's table in the list's order
// (ListaForras) as ExportIras asks for them, a row after the other.
TExportTabla NyilvExportTabla(const TNyilvantartasKeret& nyilv, const QStringList& extraMezok,
                              const QStringList& kihagyottak, const std::map<QString, QString>& feliratok,
                              const QStringList& szazalekMezok);
// A query's rows for ExportIras, read forward through a held cursor of the
// server, each row's fields by name (any case); the columns given, the
// query's row count. Errors of the server throw AdatbazisHiba.
TExportTabla LekerdezesExportTabla(const QString& sql, const QList<TExportOszlop>& oszlopok);
// A grid's rows as the user sees them: the visible columns in their shown
// order, with the header's titles and the cells' alignments; a cell's value
// is its kExportErtek data when set (numbers), else its text. A column of
// the map gets that number format; the leading columns come first, their
// values from their own function.
constexpr int kExportErtek = Qt::UserRole + 1;
struct TExportElsoOszlop {
  TExportOszlop Oszlop;
  std::function<QVariant(int sor)> Ertek;
};
TExportTabla RacsExportTabla(const QTableView& grid, const std::map<int, QString>& szamFormatumok,
                             const QList<TExportElsoOszlop>& elsoOszlopok = {});
// A grid export: the save dialog with the proposed name, then the file
// written with its messages; nothing without rows.
void RacsExport(const QTableView& grid, const QString& alapNev, const std::map<int, QString>& szamFormatumok,
                const QList<TExportElsoOszlop>& elsoOszlopok = {});
// The total row of the fields: "=SUM(" over each one's rows, the other
// cells empty.
std::function<QVariant(const TExportOszlop&, const QString&)> SzummaOsszesito(const QStringList& mezok);
// The sum row of a quantity list: with one unit (a non-empty `mee`) the
// unit under MEE and the quantity fields summed; with several, no sums.
std::function<QVariant(const TExportOszlop&, const QString&)> MennyisegOsszesito(
    const QString& mee, const std::function<bool(const QString& mezo)>& mennyisegMezo);
// The sum row of an item list over its totals: the home-currency amounts
// (NETTOBASE, AFABASE, BRUTTOBASE) summed, NETTO, AFA and BRUTTO with one
// currency, MENNYISEG and MEE with one unit, ARFOLYAM the average rate (4
// decimals); other columns empty.
std::function<QVariant(const TExportOszlop&, const QString&)> TetelListaOsszesito(const TTetelOsszesenek& o);
// "Excelbe ment" of an item list, under its print right: its title proposed,
// its percent fields as such, the sum row of its totals with its further
// fields summed and its own sums; nothing without rows.
void TeteleslistaExport(TTeteleslistaKeret& lista);
// A field's value for a cell: numbers as numbers, whatever form the driver
// hands them in.
QVariant ExportMezoErtek(const QSqlField& mezo);
// "#,##0" with the decimals and, after a blank, the currency name as
// "[$name]"; empty for a negative decimal count.
QString ExportSzamFormatum(int tizedes, const QString& utotag);

// The save dialog "Fájlnév megadása" in the folder of "XLS path", which then
// keeps the chosen folder; empty when cancelled.
QString ExportFajlValasztas(const QString& alapNev);
// Writes the table into the file; the messages of a failed save or build,
// then "Szeretné most megnyitni az XLS táblázatot?". True when written.
bool ExportIras(const TExportTabla& tabla, const QString& fajl);

// "Excelbe ment" of the partner register: the menu of the two exports.
void PartnerExportBekotes(TPartnernyilvForm* nyilv);
