#pragma once
// "Árfolyam megadása" on receiving: the one rate by which the lines of a
// supplier order in a foreign currency are converted into a goods receipt.
#include <QDate>
#include <QString>

#include "documents/kisablak.h"

class QAction;
class QLabel;
class QMenu;

class TArfolyamBekerForm : public TKisAblak {
  Q_OBJECT
 public:
  explicit TArfolyamBekerForm(QWidget* parent = nullptr);

  QString Devizanem;
  // The order's arrival date; null when the order has none.
  QDate ArfolyamDatum;

  QLabel* LabelPenznem;
  QDoubleSpinBox* EditArfolyam;
  QMenu* PopupArfolyam;
  QAction* BeerkezesNapjaAct;
  QAction* MaiNapAct;

  void RendbenActExecute() override;

 protected:
  void FormShow() override;
};
