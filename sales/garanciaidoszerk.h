#pragma once
// "Garancia idő szerkesztése": the warranty period of one line of a
// warranty letter, as a number of days, months or years. Only the letter's
// working line changes, never the product.
#include <QDialog>

class QMenu;
class QPushButton;
class QSpinBox;

// The letter's line the editor shows.
struct TGaranciaidoSor {
  QString Termek, Termekkod, Cikkszam, Lot;
  QString Gyariszamok;  // joined with ", "
  QString Garancia;     // stored period ("H12")
};

class TGaranciaidoszerkForm : public QDialog {
  Q_OBJECT
 public:
  explicit TGaranciaidoszerkForm(const TGaranciaidoSor& sor, QWidget* parent = nullptr);

  QSpinBox* EditGarancia;  // the number with the unit after it
  // "Garancia ideje": the radio menu "nap", "hónap", "év".
  QPushButton* EgysegGomb;
  QMenu* EgysegMenu;

  // The unit marked in the menu.
  QString Egyseg() const;
  // The period to store ("N30", "H12", "E2").
  QString Garancia() const;
  // OK: a value of 0 or less is refused.
  void RendbenActExecute();
};
