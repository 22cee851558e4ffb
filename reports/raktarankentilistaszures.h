#pragma once
// "Termékek szűrése": the filter dialog of the stock-by-warehouse list. It
// chooses the warehouses that become columns (2 to 150, or all of them),
// the kind of quantity, the cut-off day, the in-stock and minimum-stock
// conditions and the product conditions; the list reads its controls and
// arrays whenever it rebuilds.
#include "reports/keszlettermekszures.h"

class TRaktarankentilistaSzuresForm : public TKeszletTermekSzures {
  Q_OBJECT
 public:
  explicit TRaktarankentilistaSzuresForm(QWidget* parent = nullptr);

  // At most this many warehouses are columns of one list.
  static constexpr int kMaxRaktar = 150;

  // No cut-off day, every product, no minimum test, the stock kind, the
  // group captions from the company's settings.
  void SzuresTorlese() override;
  // The product conditions on "termek t" and their lines.
  void Feltetelek(QStringList& where, QStringList& leiras) const;
  QDate Fordulonap() const { return Datum(fordulonap); }

  QDateEdit* fordulonap;
  QComboBox *BontasCombo, *KeszletenCombo, *MinKeszletCombo;

 protected:
  void done(int r) override;

 private:
  // Reservations and arrivals have no day and no stock conditions.
  void bontasValtozas();
  bool raktarEllenorzes();
};
