#pragma once
// "Garancia idő szerkesztése": the warranty period of one line of a
// warranty letter, as a number of days, months or years. Only the letter's
// working line changes, never the product.
#include <QDialog>

class QMenu;
class QPushButton;
class QSpinBox;

class TGaranciaidoszerkForm : public QDialog {
  Q_OBJECT
 public:
  // The line's texts and its stored period ("H12").
  TGaranciaidoszerkForm(const QString& termek, const QString& gyariszamok, const QString& garancia,
                        QWidget* parent = nullptr);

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
