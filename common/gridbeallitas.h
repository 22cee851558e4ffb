#pragma once
// Column layouts of the grids, kept per user, and the sort menus of the
// registers.
#include <QString>
#include <functional>

class QMenu;
class QTableView;

// Field name of a grid column: the model's Qt::UserRole header data, else
// the query's field name, else the column title.
QString GridMezoNev(const QTableView& grid, int oszlop);

// "NAME&width|" for each visible column in shown order (width in characters).
void GridOszlopokMentese(const QTableView& grid, const QString& kulcs);
// Applies the stored layout; returns the stored text.
QString GridOszlopokBetoltese(QTableView& grid, const QString& kulcs);

// Two items per visible column: ascending and descending; the item's data is
// the field name; at most 255 items.
void RendezesMenuFeltoltes(QMenu& menu, const QTableView& grid, const QString& rendezoMezo, const QString& irany,
                           const std::function<void(const QString& mezo, const QString& irany)>& kattintas);
