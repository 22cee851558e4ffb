#pragma once
// The read-only lists of the special-price windows: cells that carry the
// row id, the grid over such a model and finding a row again by its id.
#include <QString>
#include <QVariant>

class QStandardItem;
class QStandardItemModel;
class QTableView;
class QWidget;

// A read-only cell; the first cell of a row carries the row id.
QStandardItem* EgyediArCella(const QString& szoveg, const QVariant& id = {}, Qt::Alignment igazitas = Qt::AlignLeft);
// A whole-row, single-selection grid over the model in the shared look.
QTableView* EgyediArRacs(QWidget* szulo, const QString& nev, QStandardItemModel* modell);
// Makes the row of the id current, else the first row.
void EgyediArSorraAllas(QTableView* grid, int id);
// The id of the grid's current row, 0 without one.
int EgyediArAktualisID(const QTableView* grid);
