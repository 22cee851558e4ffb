#pragma once
// What the product lists of the stock reports share over the register
// frame: no editing, the product's data sheet (Ctrl+A, in "Egyéb" and the
// row menu), the spreadsheet export and the print with their right, the
// search column by "Termék felajánlás mező", and the unit every row shares.
#include <functional>
#include <memory>

#include "common/nyilvantartaskeret.h"

class TListanyomtKeret;
struct TExportTabla;

class TKeszletListaKeret : public TNyilvantartasKeret {
  Q_OBJECT
 public:
  QAction* TermekAdatlapAct;
  // The unit of every row (the first row's); empty when they differ.
  QString KozosMee;

  virtual void ExcelExport() = 0;

 protected:
  // The settings of a product list: its window name, caption, counter word,
  // table, layout key, help page and first sort field.
  static TNyilvantartasBeallitas TermekListaBeallitas(const QString& ablakNev, const QString& cim, const QString& darabSzo,
                                                      const QString& tabla, const QString& gridKulcs,
                                                      const QString& sugoLap, const QString& rendezoMezo);
  TKeszletListaKeret(const TNyilvantartasBeallitas& beallitas, TSzuresAblakKeret* szuro, const QString& nyomtatasJog,
                     const std::function<std::unique_ptr<TListanyomtKeret>()>& nyomtatas, QWidget* parent);
  // KozosMee over the list's table.
  void KozosMeeSzamitas();
  // With rows and the right, the file chosen under the name, the table
  // written; the first row current afterwards.
  void Exportalas(const QString& alapNev, const std::function<TExportTabla()>& tabla);

  QString NyomtatasJog;
  QString Tabla;
};
