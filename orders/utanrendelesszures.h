#pragma once
// "Termékek szűrése" of the reorder list: the product's data, the ranges of
// the shortfall and of its expected cost, the last supplier (typed or
// picked from the partner register), the warehouses, the last order's
// currency, the product groups and VAT keys. The list reads its controls
// and arrays whenever it rebuilds.
#include <functional>

#include "reports/keszlettermekszures.h"

class TUtanrendelesSzuresForm : public TKeszletTermekSzures {
  Q_OBJECT
 public:
  explicit TUtanrendelesSzuresForm(QWidget* parent = nullptr);

  // The list is per warehouse: only then may warehouses be chosen. Set by
  // the list.
  std::function<bool()> Raktarankent;

  // The conditions on the working rows' products ("termek t") and
  // warehouses ("raktar r", per warehouse only).
  void TermekRaktarFeltetelek(QStringList& where, QStringList& leiras, bool raktarankent) const;
  // The conditions on the result: the last supplier and its order's
  // currency (alias szm), the shortfall and its costs (alias tmp) at the
  // amount decimals.
  void EredmenyFeltetelek(QStringList& where, QStringList& leiras, int osszegTizedes) const;

  TTartomanyMezo *potlas, *potlasar, *potlasarbr;
  TSzovegMezo* ugyfelnev;
  QPushButton* PartnerKeresesBtn;
  TCheckLista* DevizanemCLB;
  TSzuresCsopLista Devizanemek;

 protected:
  void showEvent(QShowEvent* e) override;
  bool RendbenEllenorzes() override { return SzamokEllenorzese(); }
};
