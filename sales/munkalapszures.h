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

  TSzovegMezo *eszkozazonosito, *eszkozneve, *tartozekok, *munkaleirasa;
  TSzovegMezo *felsomegjegyzes, *alsomegjegyzes, *belsomegjegyzes;
  TSzovegMezo *atvette, *atadta, *szerelo;
  TDatumTartomany kelt, hatarido, elkeszult, atadva;
  QCheckBox *CBUj, *CBFolyamatban, *CBElkeszult, *CBLezart;
  QPushButton* EszkozTallozBtn;
  TSzuresCsopLista PrioritasLista;

 protected:
  QWidget* ElsoDatumMezo() const override;
};
