#pragma once
// "Gyártási bizonylatok szűrése": the filter dialog of the production
// register, which reads its fields whenever it rebuilds its list. The
// product conditions select documents by their header (alias b), their
// product row (gy) and the product (t); the component conditions look at
// the document's other rows (bt) of the chosen kinds.
#include <array>

#include "common/szuresablakkeret.h"

class QComboBox;
class QPushButton;

class TGyartasSzuresForm : public TSzuresAblakKeret {
  Q_OBJECT
 public:
  explicit TGyartasSzuresForm(QWidget* parent = nullptr);
  ~TGyartasSzuresForm() override;

  // Also the group captions, the unit-price labels by "Bruttóár használat"
  // and the expiry row only while an active product tracks expiry.
  void SzuresTorlese() override;

  // Each appends its conditions and readable lines; true when it added any.
  bool Feltetelek(QStringList& where, QStringList& leiras) const;
  // The component conditions wrapped into one sub-select of the kinds
  // chosen; for a user limited to some warehouses always present.
  bool OsszetevoFeltetelek(QStringList& where, QStringList& leiras) const;
  // "Összeszerelések" or "Szétszerelések": the list holds one kind only.
  bool EgyTipus() const;
  bool NettoEgysegar() const;
  bool SzavatossagLathato() const;

  TTartomanyMezo *sorszam, *mennyiseg, *egysegar, *netto, *afa, *brutto;
  TDatumTartomany kelt, szavatossag;
  QComboBox* tipus;
  TSzovegMezo *hivatkozasiszam, *termeknev, *termekkod, *cikkszam, *gyariszam, *lotazonosito, *felsomegjegyzes,
      *alsomegjegyzes;
  TSzovegMezo *osszetevonev, *otermekkod, *ocikkszam, *ovtsz, *ogyariszam, *olotazonosito, *oMee, *omegjegyzes;
  TTartomanyMezo *omennyiseg, *oegysegar, *onetto, *oafa, *obrutto;
  QPushButton *TermekKeresesBtn, *OsszetevoKeresesBtn;

  TSzuresCsopLista Raktarak, Raktarak2, Gyartascsoportok, Termekcsoportok[3], Felhasznalok;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void termekLap();
  void osszetevoLap();
  void csoportLap();
  std::array<TCheckLista*, 3> m_termekListak{};
  TCheckLista* m_raktarLista = nullptr;
  TCheckLista* m_raktarLista2 = nullptr;
};
