#include "masterdata/egyediarlista.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

#include "common/megjelenites.h"

QStandardItem* EgyediArCella(const QString& szoveg, const QVariant& id, Qt::Alignment igazitas) {
  auto* c = new QStandardItem(szoveg);
  c->setEditable(false);
  c->setData(id, Qt::UserRole);
  c->setTextAlignment(igazitas | Qt::AlignVCenter);
  return c;
}

QTableView* EgyediArRacs(QWidget* szulo, const QString& nev, QStandardItemModel* modell) {
  auto* g = new QTableView(szulo);
  g->setObjectName(nev);
  g->setModel(modell);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->verticalHeader()->hide();
  g->horizontalHeader()->setStretchLastSection(true);
  TablazatBetuBeallitas(g);
  return g;
}

void EgyediArSorraAllas(QTableView* grid, int id) {
  const QAbstractItemModel* m = grid->model();
  for (int sor = 0; sor < m->rowCount(); ++sor)
    if (m->index(sor, 0).data(Qt::UserRole).toInt() == id) {
      grid->setCurrentIndex(m->index(sor, 0));
      return;
    }
  if (m->rowCount() > 0)
    grid->setCurrentIndex(m->index(0, 0));
}

int EgyediArAktualisID(const QTableView* grid) {
  const QModelIndex i = grid->currentIndex();
  return i.isValid() ? grid->model()->index(i.row(), 0).data(Qt::UserRole).toInt() : 0;
}
