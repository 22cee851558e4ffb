#pragma once
// "Visszajáró számítása": the change to give back after a cash payment of a
// saved invoice or receipt sale. Nothing is stored.
#include <QString>
#include <QtGlobal>

#include "documents/kisablak.h"

class TVisszajaroForm : public TKisAblak {
  Q_OBJECT
 public:
  explicit TVisszajaroForm(QWidget* parent = nullptr);

  QString Devizanem;
  // The currency's document-total decimals; the forint uses the company's
  // forint total decimals.
  quint8 VegosszegTizedes = 0;

  // Set by the caller: the payable total.
  QDoubleSpinBox* Fizetendo;
  QDoubleSpinBox* Atvett;
  QDoubleSpinBox* Visszajaro;

  void RendbenActExecute() override;

 protected:
  void FormShow() override;
  // Enter in the amount received: "Rendben" once the amount covers the
  // payable total; below it the change is shown and the amount stays to
  // be typed again.
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void AtvettChange();
};
