#pragma once
// "Árajánlat-tételek listája": the lines of the quotes the quote filter
// selects, one row a line that matches, in the quote's currency and in the
// home currency, with the totals; opens the quote of a line, the partner's
// and the product's data sheet, prints the list and saves it as a
// spreadsheet.
#include "common/teteleslistakeret.h"

class TAjanlatSzuresForm;

class TAjanlatteteleslistaForm : public TTeteleslistaKeret {
  Q_OBJECT
 public:
  explicit TAjanlatteteleslistaForm(TAjanlatSzuresForm* szuro, QWidget* parent = nullptr);

  TAjanlatSzuresForm* SzuresForm;

  // The period of "Számla szűrés dátum intervallum" on the issue dates.
  void InduloElsoalaphelyzet();

 protected:
  QStringList ListaSQL(QStringList& leiras) override;
  QList<TNyilvOszlop> Oszlopok() const override;
};

// Installs the main window's "Árajánlatok tételei".
void AjanlatteteleslistaTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
