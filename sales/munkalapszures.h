#pragma once
// "Munkalapok szűrése": the filter of the work-sheet register: the sheet's
// device, job and dates, its statuses and priorities, the lines with their
// serial numbers, LOTs and warehouses, the groups and the colleagues.
#include "sales/szolgszures.h"

class QListWidget;

class TMunkalapSzuresForm : public TSzolgSzuresKeret {
  Q_OBJECT
 public:
  explicit TMunkalapSzuresForm(QWidget* parent = nullptr);

  // The five priorities ("1" to "5", captions by PrioritasNeve), none
  // ticked, listed in the box.
  static void PrioritasCheckBoxFeltoltes(TSzuresCsopLista& lista, QListWidget& box);

  // The header conditions on d (MUNKALAP, with u = UGYFEL): the fields, the
  // statuses, and for a user limited to some warehouses the sheets with a
  // line in one of them or new ones; true when any was added.
  bool Feltetelek(QStringList& where, QStringList& leiras) const;

  TSzovegMezo *eszkozazonosito, *eszkozneve, *tartozekok, *munkaleirasa;
  TSzovegMezo *felsomegjegyzes, *alsomegjegyzes, *belsomegjegyzes;
  TSzovegMezo *atvette, *atadta, *szerelo;
  TDatumTartomany kelt, hatarido, elkeszult, atadva;
  QCheckBox *CBUj, *CBFolyamatban, *CBElkeszult, *CBLezart;
  QPushButton* EszkozTallozBtn;
  TSzuresCsopLista PrioritasLista;

 protected:
  QWidget* ElsoDatumMezo() const override;
  bool RaktarTetelFeltetel() const override;
};
