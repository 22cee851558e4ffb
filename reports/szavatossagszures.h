#pragma once
// "Termékek szűrése" of the expiry list: the expiry dates, the product
// conditions, the LOT id and shelf, the batch quantity and the warehouses;
// the list reads them whenever it rebuilds.
#include "reports/keszlettermekszures.h"

class TSzavatossagSzuresForm : public TKeszletTermekSzures {
  Q_OBJECT
 public:
  explicit TSzavatossagSzuresForm(QWidget* parent = nullptr);

  // The list is broken down by LOT: the LOT row is shown and read.
  bool LotBontas = false;

  TDatumTartomany szavatossag;
  TSzovegMezo* lotazonosito;
  TTartomanyMezo* keszlet;

 protected:
  void showEvent(QShowEvent* e) override;
  bool RendbenEllenorzes() override;
};
