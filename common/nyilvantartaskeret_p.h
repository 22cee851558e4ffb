#pragma once
// Private state of TNyilvantartasKeret: the list model with its calculated
// columns, number formats and row colours.
#include <QColor>
#include <QHash>
#include <QSet>
#include <QSqlQueryModel>
#include <QWidget>
#include <QList>
#include <functional>

#include "common/nyilvantartaskeret.h"

class TGridKereses;
class QHBoxLayout;
class QTableView;

class TNyilvantartasModell : public QSqlQueryModel {
 public:
  using QSqlQueryModel::QSqlQueryModel;

  // Sets the columns; calculated ones follow the list's fields.
  void Oszlopok(const QList<TNyilvOszlop>& oszlopok);
  const TNyilvOszlop* Oszlop(int oszlop) const;
  QString MezoNev(int oszlop) const;
  int OszlopIndex(const QString& mezo) const;
  int IDOszlop() const { return m_idOszlop; }
  int SorID(int sor) const;

  std::function<QVariant(const QString&, const QSqlRecord&)> Szamitas;
  std::function<QColor(const QSqlRecord&)> SorSzin;
  std::function<QColor(const QString&, const QSqlRecord&)> CellaSzin;
  int AktualisSorID = 0;
  // The rows picked in the selection mode, by id.
  QSet<int> Kijeloltek;
  QColor AktualisSorSzin;  // invalid: the current row is not marked

  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  QColor cellaSzin(const QModelIndex& index) const;
  QList<TNyilvOszlop> m_oszlopok;
  QHash<QString, int> m_definiciok;  // field -> index in m_oszlopok
  QStringList m_szamitottak;
  int m_idOszlop = -1;
};

// The footer row: each text under its column, following the grid's
// column positions.
class TOszlopLablec : public QWidget {
 public:
  TOszlopLablec(QTableView* grid, TNyilvantartasModell* modell, QWidget* parent);
  QHash<QString, QString> Szovegek;
  // The width the column's footer text needs; 0 without a text.
  int Szelesseg(int oszlop) const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  static constexpr int kMargo = 3;
  QFont betu() const;
  QTableView* m_grid;
  TNyilvantartasModell* m_modell;
};

class TNyilvantartasKeretPrivat {
 public:
  TNyilvantartasBeallitas beallitas;
  TNyilvantartasModell* modell = nullptr;
  TGridKereses* kereses = nullptr;
  QHBoxLayout* gombok = nullptr;
  QMenu* rendezesMenu = nullptr;
  TOszlopLablec* lablec = nullptr;
  QString rendezes;  // ORDER BY terms of the open list
  QString kattintottMezo;  // the title clicked last
  bool villamszures = false;
  // Selection mode: its work, and the commands it disabled.
  std::function<void(const QList<int>&)> kijelolesMunka;
  QList<QAction*> kijeloloTiltott;
  QList<QWidget*> kijeloloRejtett;
  bool elsoMegnyitas = true;
  // How the register issues its documents (BizonylatParancsok).
  TBizonylatKiallitas kiallitas;
  // A list read in blocks: opened as its table lies (no sort in the cursor),
  // and one text column's values in list order, read at its first search.
  bool ahogyFekszik = false;
  // The list is being built again after a reconnection.
  bool ujraepites = false;
  // The list was built anew: its short text columns' longest values are read
  // again, by field.
  bool ujLista = false;
  QHash<QString, QString> leghosszabb;
  QString keresettMezo;
  QStringList keresettErtekek;
};
