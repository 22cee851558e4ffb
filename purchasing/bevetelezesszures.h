#pragma once
// "Bevételezések szűrése": the filter dialog of the goods-receipt register.
// The dialog is the register's filter record: the register reads its
// conditions whenever it rebuilds its list.
#include <array>

#include "common/szuresablakkeret.h"

class TBevetelezesSzuresForm : public TSzuresAblakKeret, public TTetelLapMezok {
  Q_OBJECT
 public:
  explicit TBevetelezesSzuresForm(QWidget* parent = nullptr);
  ~TBevetelezesSzuresForm() override;

  void SzuresTorlese() override;

  // The header conditions on b (BEVETBIZONYLAT, with u = UGYFEL when a
  // partner group is ticked) and the line conditions on bt (BIZTETEL "+",
  // with t = TERMEK when a product group is ticked); true when any was added.
  bool Feltetelek(QStringList& where, QStringList& leiras) const;
  bool TetelFeltetelek(QStringList& where, QStringList& leiras) const;
  bool PartnercsoportKijelolve() const;
  bool TermekcsoportKijelolve() const;

  TTartomanyMezo *sorszam, *netto, *afa, *brutto;
  TSzovegMezo *ugyfelnev, *hivatkozasiszam, *felsomegjegyzes, *alsomegjegyzes;
  TDatumTartomany kelt;
  QComboBox *ComboPartnerNelkul, *SzamlaKapcsolatCombo;
  QPushButton* PartnerKeresesBtn;
  // An incoming invoice whose receipts are wanted (0 = none). The partner
  // and the product picked from master data are their fields' TorzsID.
  int SzuroBejovoszamlaID = 0;

  TSzuresCsopLista Bevetelcsoportok, Partnercsoportok[3], Raktarak, Afakulcsok, Termekcsoportok[3], Felhasznalok;

 protected:
  // A range that is not a number keeps the dialog open.
  bool RendbenEllenorzes() override;
  void showEvent(QShowEvent* e) override;

 private:
  void bizonylatLap();
  void tetelLap();
  void csoportLap();
  std::array<TCheckLista*, 3> m_partnerListak{}, m_termekListak{};
  TCheckLista* m_raktarLista = nullptr;
};
