#pragma once
// "Átadások szűrése": the filter dialog of the transfer register. The
// dialog is the register's filter record: the register reads its fields
// whenever it rebuilds its list. Its header conditions select transfers
// (alias b), its line conditions their rows of either half (alias bt, with
// t = TERMEK).
#include <array>

#include "common/szuresablakkeret.h"

class TAtadasSzuresForm : public TSzuresAblakKeret, public TTetelLapMezok {
  Q_OBJECT
 public:
  explicit TAtadasSzuresForm(QWidget* parent = nullptr);
  ~TAtadasSzuresForm() override;

  void SzuresTorlese() override;

  // Each appends its conditions and readable lines; true when it added any.
  bool Feltetelek(QStringList& where, QStringList& leiras) const;
  bool TetelFeltetelek(QStringList& where, QStringList& leiras) const;
  // A product-group list has a tick: the line conditions need TERMEK.
  bool TermekcsoportKijelolve() const;

  TTartomanyMezo *sorszam, *netto, *afa, *brutto;
  TDatumTartomany kelt;
  TSzovegMezo *hivatkozasiszam, *felsomegjegyzes, *alsomegjegyzes;

  TSzuresCsopLista Raktarak, Raktarak2, Atadascsoportok, Termekcsoportok[3], Felhasznalok;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void bizonylatLap();
  void tetelLap();
  void csoportLap();
  std::array<TCheckLista*, 3> m_termekListak{};
};
