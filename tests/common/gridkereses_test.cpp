// The grid helper of the registers and pickers: the free width of the grid
// goes to the columns whose text is cut.
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "common/gridkereses.h"
#include "tests/support/teszt.h"

class GridKeresesTeszt : public AdatbazisTeszt {};

TEST_F(GridKeresesTeszt, FreeWidthGoesToTheCutColumns) {
  QWidget ablak;
  auto* l = new QVBoxLayout(&ablak);
  auto* grid = new QTableView(&ablak);
  auto* kereso = new QLineEdit(&ablak);
  auto* sugo = new QLabel(&ablak);
  l->addWidget(kereso);
  l->addWidget(grid);
  l->addWidget(sugo);
  QStandardItemModel modell(2, 3);
  const QString hosszu = QStringLiteral("Tárgyi Eszköz Kereskedelmi és Szolgáltató Kft");
  modell.setItem(0, 0, new QStandardItem(QStringLiteral("1")));
  modell.setItem(0, 1, new QStandardItem(hosszu));
  modell.setItem(0, 2, new QStandardItem(QStringLiteral("23456787-2-13")));
  grid->setModel(&modell);
  TGridKereses kereses(grid, kereso, sugo, QStringLiteral("GridKeresesTeszt"));
  const QFontMetrics betu(grid->font());
  const auto elfer = [&](int oszlop, const QString& szoveg) {
    return grid->horizontalHeader()->sectionSize(oszlop) >= betu.horizontalAdvance(szoveg);
  };

  // Room for all: every text shows whole.
  ablak.resize(900, 300);
  ablak.show();
  kereses.OszlopokBetoltese([grid] {
    for (int o = 0; o < 3; ++o)
      grid->horizontalHeader()->resizeSection(o, 40);
  });
  EXPECT_TRUE(elfer(1, hosszu));
  EXPECT_TRUE(elfer(2, QStringLiteral("23456787-2-13")));
  EXPECT_EQ(grid->horizontalHeader()->sectionSize(0), 40);

  // Short of room: the cut columns share it and the grid needs no scroll.
  ablak.resize(260, 300);
  kereses.OszlopokBetoltese([grid] {
    for (int o = 0; o < 3; ++o)
      grid->horizontalHeader()->resizeSection(o, 40);
  });
  EXPECT_GT(grid->horizontalHeader()->sectionSize(1), grid->horizontalHeader()->sectionSize(2));
  EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width());
}
