#pragma once
// "Nyugtás eladások szűrése": the filter of the receipt-sale register. The
// register reads its fields through the conditions below whenever it
// rebuilds its list; the statistics windows hand an invoice filter over to
// it. The amounts are in the home currency.
#include "sales/szolgszures.h"

struct TSzamlaSzuroAdatok;

class TNyugtaSzuresForm : public TSzolgSzuresKeret {
  Q_OBJECT
 public:
  explicit TNyugtaSzuresForm(QWidget* parent = nullptr);

  void SzuresTorlese() override;

  // The fields of an invoice filter that a receipt sale has: the issue
  // dates, the partner, the totals and the line page with its unit-price
  // caption, the amounts as typed. Nothing else of the record is used.
  void SzuresBeallitasaSzamlaSzuresbol(const TSzamlaSzuroAdatok& adatok);

  // The conditions on sz (SZAMLA, with u = UGYFEL), then the sub-select of
  // the lines (szt); true when any was added.
  bool Feltetelek(QStringList& where, QStringList& leiras) const;

  TSzovegMezo *bizonylatszam, *felsomegjegyzes;
  TDatumTartomany kelt;
  TSzuresCsopLista FizmodLista;

 protected:
  QWidget* ElsoDatumMezo() const override;
  QWidget* SzamMezo() const override;
};
