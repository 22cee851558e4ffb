#pragma once
// The components page of the product editor: the working table
// temposszetevok with its list and totals, the line dialog, the checks
// before the save and the rewrite of osszetevok inside the editor's save
// transaction.
#include "masterdata/termektetellap.h"

class Lekerdezes;

class TTermekOsszetevokLap : public TTermekTetelLap {
  Q_OBJECT
 public:
  explicit TTermekOsszetevokLap(QWidget* parent = nullptr);

  enum Oszlop { Megnevezes, Termekkod, Cikkszam, Mennyiseg, Mee, Raktar };

  QAction* ImportAct;
  QPushButton* ExcelBtn;
  // The edited product's name, for the export's file name.
  std::function<QString()> TermekNev;

  // "Összetevők beolvasása Excel fájlból": the list kept or emptied, then
  // the import appends to it.
  void Importalas();
  // "Excelbe ment": the list with the components' ids first.
  void ExcelExport();

  // The checks of a product made of components (empty list, automatic and
  // concrete warehouse together, a vanished product or warehouse, a
  // component containing the product); false after the message.
  bool Ellenorzes();
  // Inside the save transaction: the product's rows are replaced with the
  // list when it consists of components, else deleted.
  void Mentes(Lekerdezes& q, int termekId, bool uj, bool osszetevokbol);

 protected:
  void listaToltes(QStandardItemModel* modell) override;
  bool sorSzerkesztes(int tetelId) override;
  bool sorJog(int sor) const override;
};
