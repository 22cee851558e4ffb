#pragma once
// "Díjbekérők szűrése": the filter of the payment-request register and of
// the payment-request item list. The register reads its fields through the
// conditions below whenever it rebuilds its list.
#include "sales/szolgszures.h"

class TDijbekeroSzuresForm : public TSzolgSzuresKeret {
  Q_OBJECT
 public:
  explicit TDijbekeroSzuresForm(QWidget* parent = nullptr);

  // The header conditions on d (DIJBEKERO, with u = UGYFEL), the status
  // last; true when any was added.
  bool Feltetelek(QStringList& where, QStringList& leiras) const;
  // The line conditions directly on the line alias (with t = TERMEK).
  using TSzolgSzuresKeret::TetelFeltetelek;

  TSzovegMezo *felsomegjegyzes, *alsomegjegyzes;
  TDatumTartomany kelt, esedekesseg;
  QCheckBox *CBElfogadva, *CBElutasitva, *CBFolyamatban;
  TSzuresCsopLista FizmodLista;

 protected:
  QWidget* ElsoDatumMezo() const override;
};
