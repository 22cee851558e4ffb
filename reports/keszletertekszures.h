#pragma once
// "Termékek szűrése" of the stock value list: the product conditions, the
// status, the stock range, the cut-off day (in the slow-moving list the day
// since which nothing sold) with the inventory-correction box, and the
// warehouses; the list reads them whenever it rebuilds.
#include "reports/keszlettermekszures.h"

class QCheckBox;
class QLabel;

class TKeszletertekSzuresForm : public TKeszletTermekSzures {
  Q_OBJECT
 public:
  explicit TKeszletertekSzuresForm(QWidget* parent = nullptr);

  // Slow-moving mode; set by the opener before the reset.
  bool ElfekvoKeszlet = false;
  // The list values by FIFO: the correction box leaves the day's
  // corrections out instead of listing only them.
  bool FIFOAlap = false;

  // No day, no stock range, every product, the box unticked.
  void SzuresTorlese() override;
  QDate Fordulonap() const { return Datum(fordulonap); }
  bool Leltarkorrekcio() const;
  // The correction box's note and the stock range's state.
  void LeltarkorrekcioKattintas();

  QComboBox* StatuszCombo;
  TTartomanyMezo* keszlet;
  QDateEdit* fordulonap;
  QLabel* FordulonapMegjegyzes;
  QCheckBox* CBleltarkorrekcio;

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;
  bool RendbenEllenorzes() override;

 private:
  bool lezarasEllenorzes();
};
