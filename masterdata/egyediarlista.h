#pragma once
// The read-only lists of the special-price windows: cells that carry the
// row id, the grid over such a model and finding a row again by its id.
#include <QString>
#include <QVariant>
#include <array>
#include <functional>

class Lekerdezes;
class QBoxLayout;
class QDialog;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class QWidget;

// A read-only cell; the first cell of a row carries the row id.
QStandardItem* EgyediArCella(const QString& szoveg, const QVariant& id = {}, Qt::Alignment igazitas = Qt::AlignLeft);
// The first cell of a listed stored row: it carries the row's ID and the
// BUILDNO the list read, both columns of the query's current row.
QStandardItem* EgyediArListazottCella(const QString& szoveg, const Lekerdezes& q,
                                      Qt::Alignment igazitas = Qt::AlignLeft);
// A right-aligned number cell with the decimals; the export takes the number.
QStandardItem* EgyediArSzamCella(double ertek, int tizedes);
// A whole-row, single-selection grid over the model in the shared look.
QTableView* EgyediArRacs(QWidget* szulo, const QString& nev, QStandardItemModel* modell);
// Makes the row of the id current, else the first row.
void EgyediArSorraAllas(QTableView* grid, int id);
// The id of the grid's current row, 0 without one.
int EgyediArAktualisID(const QTableView* grid);
// Deletes the grid's current row (an EgyediArListazottCella's) from the
// table only as it was listed; a row changed or gone meanwhile is refused.
// The warning (hiba when the unit failed) is shown after the unit.
void EgyediArListazottTorles(const QTableView* grid, const QString& tabla, const QString& hiba);

// The commands of the special-price windows' buttons; without an export the
// "Excelbe ment" button waits disabled.
struct TEgyediArParancsok {
  std::function<void(char)> Szerkesztes;  // 'U' new, 'M' modify, 'C' copy
  std::function<void()> Torles;
  std::function<void()> Frissites;
  std::function<void()> Excel;
  std::function<void()> Egyeb;
};
// The row of buttons under the list with their shortcuts, stored in the
// given places: new, modify, copy, delete, refresh, Excel, other, close.
void EgyediArGombsor(QDialog* ablak, QBoxLayout* fo, const std::array<QPushButton**, 8>& gombok,
                     const TEgyediArParancsok& p);
