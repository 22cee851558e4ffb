/*
 * Turns the visible columns of a grid into one registry text and back, and fills a menu with sort
 * choices. Columns are known by field name, not by index, so a stored layout still fits when the
 * model's columns change places. Widths are kept in average characters of the grid's font, so they
 * follow a change of font.
 */
#include "common/gridbeallitas.h"

#include <QHeaderView>
#include <QMenu>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>

#include "platform/registry/registry.h"

namespace {

const QString kGridParameter = QStringLiteral("GridParameter");

// At least 1, because the saving divides by it.
int charWidth(const QTableView& grid) { return std::max(1, grid.fontMetrics().averageCharWidth()); }

int logicalOfField(const QTableView& grid, const QString& mezo) {
  const int count = grid.model() ? grid.model()->columnCount() : 0;
  for (int i = 0; i < count; ++i)
    if (GridMezoNev(grid, i).compare(mezo, Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

}  // namespace

// The grid must have a model here; callers that may lack one check the column count first.
QString GridMezoNev(const QTableView& grid, int oszlop) {
  const QAbstractItemModel* model = grid.model();
  const QVariant role = model->headerData(oszlop, Qt::Horizontal, Qt::UserRole);
  if (role.isValid())
    return role.toString();
  if (const auto* sql = qobject_cast<const QSqlQueryModel*>(model))
    return sql->record().fieldName(oszlop);
  return model->headerData(oszlop, Qt::Horizontal).toString();
}

void GridOszlopokMentese(const QTableView& grid, const QString& kulcs) {
  const QHeaderView* header = grid.horizontalHeader();
  QString layout;
  for (int visual = 0; visual < header->count(); ++visual) {
    // The header counts shown places, while names, hidden state and widths go by the model's
    // column, hence the conversion. A column 140 pixels wide with 7-pixel characters is stored as
    // 20.
    const int logical = header->logicalIndex(visual);
    if (header->isSectionHidden(logical))
      continue;
    layout += GridMezoNev(grid, logical) + QLatin1Char('&') +
              QString::number(qRound(header->sectionSize(logical) / double(charWidth(grid)))) + QLatin1Char('|');
  }
  RegistryIr(true, kGridParameter, kulcs, layout);
}

QString GridOszlopokBetoltese(QTableView& grid, const QString& kulcs) {
  const QString stored = RegistryOlvas(true, kGridParameter, kulcs, QString());
  QHeaderView* header = grid.horizontalHeader();
  int position = 0;
  for (const QString& entry : stored.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
    const int logical = logicalOfField(grid, entry.section(QLatin1Char('&'), 0, 0));
    if (logical >= 0) {
      // Filling places from the left leaves the columns already placed where they are: "B&10|A&5|"
      // over A, B moves B to place 0, and A is then at 1. The limit is needed because removed
      // fields also raise the position.
      header->moveSection(header->visualIndex(logical), std::min(position, header->count() - 1));
      bool ok = false;
      const int chars = entry.section(QLatin1Char('&'), 1).toInt(&ok);
      // An entry without a readable number still gets its place but keeps its present width.
      if (ok)
        header->resizeSection(logical, chars * charWidth(grid));
    }
    ++position;  // a removed field keeps its place in the count
  }
  return stored;
}

void RendezesMenuFeltoltes(QMenu& menu, const QTableView& grid, const QString& rendezoMezo, const QString& irany,
                           const std::function<void(const QString&, const QString&)>& kattintas) {
  menu.clear();
  const QHeaderView* header = grid.horizontalHeader();
  const int count = grid.model() ? grid.model()->columnCount() : 0;
  int items = 0;
  for (int i = 0; i < count && items < 255; ++i) {
    if (header->isSectionHidden(i))
      continue;
    const QString mezo = GridMezoNev(grid, i);
    const QString cim = grid.model()->headerData(i, Qt::Horizontal).toString();
    for (const auto& [suffix, dir] : {std::pair{QStringLiteral(" (növekvő)"), QStringLiteral("ASC")},
                                      std::pair{QStringLiteral(" (csökkenő)"), QStringLiteral("DESC")}}) {
      // Checked again inside the pair, since 255 is odd: the 128th visible column gets only its
      // ascending item.
      if (items >= 255)
        break;
      QAction* a = menu.addAction(cim + suffix);
      a->setData(mezo);
      a->setCheckable(true);
      a->setChecked(mezo == rendezoMezo && irany == dir);
      // The values are captured by copy because the click comes after this function has returned.
      QObject::connect(a, &QAction::triggered, &menu, [kattintas, mezo, dir] { kattintas(mezo, dir); });
      ++items;
    }
  }
}
