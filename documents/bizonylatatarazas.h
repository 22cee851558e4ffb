#pragma once
// "Kedvezmény az összes tételre": one discount (or, negative, a surcharge)
// on every line of the document being edited, the lines recomputed.
#include <QString>
#include <QtGlobal>

#include "documents/kisablak.h"

class QCheckBox;

class TBizonylatAtarazasForm : public TKisAblak {
  Q_OBJECT
 public:
  explicit TBizonylatAtarazasForm(QWidget* parent = nullptr);

  // The working line table ("#tempszamlatetel") and the currency's decimals.
  QString TempTablaNev;
  quint8 TizedesEar = 2;
  quint8 TizedesResz = 2;
  // Set once the lines were being rewritten (after a failure too): the
  // caller refreshes its lines and totals.
  bool Modositva = false;

  QCheckBox* CBBetetdij;
  QDoubleSpinBox* EditKedvezmeny;

  void RendbenActExecute() override;

 protected:
  void FormShow() override;

 private:
  // Rewrites the lines in one unit; the count of lines whose product
  // refuses discounts, -1 on a failure.
  int AtarazasFunc(double kedvezmeny);
};
