#pragma once
// "Leltárkorrekciók szűrése": the filter dialog of the stock correction
// register, which reads its fields whenever it rebuilds its list. Its
// header conditions select corrections (alias b), its line conditions
// their rows (alias bt, with t = TERMEK); the number of corrected lines
// applies to the finished list.
#include <array>

#include "common/szuresablakkeret.h"

class TLeltarSzuresForm : public TSzuresAblakKeret, public TTetelLapMezok {
  Q_OBJECT
 public:
  explicit TLeltarSzuresForm(QWidget* parent = nullptr);
  ~TLeltarSzuresForm() override;

  void SzuresTorlese() override;

  // Each appends its conditions and readable lines; true when it added any.
  bool Feltetelek(QStringList& where, QStringList& leiras) const;
  bool TetelFeltetelek(QStringList& where, QStringList& leiras) const;
  bool TetelszamFeltetelek(QStringList& where, QStringList& leiras) const;
  // A product-group list has a tick: the line conditions need TERMEK.
  bool TermekcsoportKijelolve() const;

  TTartomanyMezo *sorszam, *tetelekdb;
  TDatumTartomany kelt;
  TSzovegMezo *cim, *megjegyzes;

  TSzuresCsopLista Raktarak, Termekcsoportok[3], Felhasznalok;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void fejLap();
  void tetelLap();
  void csoportLap();
  std::array<TCheckLista*, 3> m_termekListak{};
};
