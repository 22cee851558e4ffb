#pragma once
// "Kedvezmény az összes tételre": one discount (or, negative, a surcharge)
// on every line of the document being edited, the lines recomputed.
#include <QDate>
#include <QString>
#include <QtGlobal>

#include "documents/kisablak.h"

class QCheckBox;
class QDoubleSpinBox;

// A discount percent field: -10000 to 100, a negative value a surcharge.
QDoubleSpinBox* KedvezmenySzazalekMezo(QWidget* szulo);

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

// "Kedvezmény az összes tételre" of an issuing window on its working line
// table: the right, the dialog, then the warning about lines below the
// purchase price (at the rate; 0 = unknown). True when lines changed.
bool KedvezmenyOsszesTetelre(QWidget* szulo, const QString& tempTabla, quint8 tizedesEar, quint8 tizedesResz,
                             const QDate& kelt, double arfolyam);
