#pragma once
// "Árajánlatok szűrése": the filter of the quote register and of the quote
// item list. Each reads its fields through the conditions below whenever it
// rebuilds its list, on its own aliases.
#include "sales/szolgszures.h"

class TAjanlatSzuresForm : public TSzolgSzuresKeret {
  Q_OBJECT
 public:
  explicit TAjanlatSzuresForm(QWidget* parent = nullptr);

  // The header conditions on the quote alias (with u = UGYFEL), the status
  // last; true when any was added.
  bool Feltetelek(QStringList& where, QStringList& leiras, const QString& alias) const;
  // The line conditions directly on the line alias (with t = TERMEK).
  using TSzolgSzuresKeret::TetelFeltetelek;

  TSzovegMezo *felsomegjegyzes, *alsomegjegyzes;
  TDatumTartomany kelt, esedekesseg;
  QCheckBox *CBElfogadva, *CBElutasitva, *CBFolyamatban;

 protected:
  QWidget* ElsoDatumMezo() const override;
};
