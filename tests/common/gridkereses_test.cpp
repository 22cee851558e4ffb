// The grid helper of the registers and pickers: the free width of the grid
// goes to the columns whose text is cut; the incremental search.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include "common/gridkereses.h"
#include "tests/support/teszt.h"

// The search field above the grid, and the hint below it.
class GridKeresesTeszt : public AdatbazisTeszt {
 protected:
  GridKeresesTeszt() {
    auto* l = new QVBoxLayout(&ablak);
    l->addWidget(kereso);
    l->addWidget(grid);
    l->addWidget(sugo);
  }
  QWidget ablak;
  QLineEdit* kereso = new QLineEdit(&ablak);
  QTableView* grid = new QTableView(&ablak);
  QLabel* sugo = new QLabel(&ablak);
};

TEST_F(GridKeresesTeszt, FreeWidthGoesToTheCutColumns) {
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
  kereses.OszlopokBetoltese([this] {
    for (int o = 0; o < 3; ++o)
      grid->horizontalHeader()->resizeSection(o, 40);
  });
  EXPECT_TRUE(elfer(1, hosszu));
  EXPECT_TRUE(elfer(2, QStringLiteral("23456787-2-13")));
  EXPECT_EQ(grid->horizontalHeader()->sectionSize(0), 40);

  // Short of room: the cut columns share it and the grid needs no scroll.
  ablak.resize(260, 300);
  kereses.OszlopokBetoltese([this] {
    for (int o = 0; o < 3; ++o)
      grid->horizontalHeader()->resizeSection(o, 40);
  });
  EXPECT_GT(grid->horizontalHeader()->sectionSize(1), grid->horizontalHeader()->sectionSize(2));
  EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width());
}

// Typed into the search field: a text that begins a row chooses it, one that
// begins none leaves no current row, so Enter finds none to take; an Alt or
// Ctrl combination is no search text.
TEST_F(GridKeresesTeszt, ASearchThatMatchesNothingLeavesNoCurrentRow) {
  QStandardItemModel modell(2, 1);
  modell.setItem(0, 0, new QStandardItem(QStringLiteral("Alma")));
  modell.setItem(1, 0, new QStandardItem(QStringLiteral("Banán")));
  modell.setHeaderData(0, Qt::Horizontal, QStringLiteral("MEGNEVEZES"), Qt::UserRole);
  grid->setModel(&modell);
  TGridKereses kereses(grid, kereso, sugo, QStringLiteral("GridKeresesTeszt"));
  kereses.RendezoMezo = [] { return QStringLiteral("MEGNEVEZES"); };
  kereses.RendezesMezore = [](const QString&) {};
  int enterSor = -2;
  kereses.EnterMuvelet = [&] { enterSor = grid->currentIndex().row(); };
  ablak.show();
  QApplication::setActiveWindow(&ablak);

  struct Eset {
    QString gepelt;
    int sor;  // the current row after typing, and the one Enter takes; -1: none
  };
  const Eset esetek[] = {{QStringLiteral("ban"), 1},
                         {QStringLiteral("Kalapács"), -1},
                         {QStringLiteral("5990000000099"), -1},
                         {QStringLiteral("3"), -1},
                         {QStringLiteral("Al"), 0}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.gepelt.toStdString());
    grid->setCurrentIndex(modell.index(0, 0));
    grid->setFocus();
    Gepeles(nullptr, e.gepelt);
    ASSERT_EQ(QApplication::focusWidget(), kereso);
    EXPECT_EQ(kereso->text(), e.gepelt);
    EXPECT_EQ(grid->currentIndex().row(), e.sor);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(enterSor, e.sor);
  }
  for (const Qt::KeyboardModifier mod : {Qt::AltModifier, Qt::ControlModifier}) {
    grid->setFocus();
    Gepeles(nullptr, QStringLiteral("B"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, mod);
    EXPECT_EQ(kereso->text(), QStringLiteral("B"));
    EXPECT_EQ(grid->currentIndex().row(), 1);
  }
}
