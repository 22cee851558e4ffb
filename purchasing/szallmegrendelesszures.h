#pragma once
// "Szállítói megrendelések szűrése": the supplier-order filter dialog. It
// keeps no filter of its own: the opener (the register or the item list)
// loads its record and its 13 lists into it, shows it and, on OK, reads
// them back.
#include <array>

#include "common/szuresablakkeret.h"
#include "common/szurescommon.h"

class QCheckBox;

class TSzallMegrendelesSzuresForm : public TSzuresAblakKeret {
  Q_OBJECT
 public:
  static constexpr int ListaSzam = 13;

  explicit TSzallMegrendelesSzuresForm(QWidget* parent = nullptr);
  ~TSzallMegrendelesSzuresForm() override;

  // Set before loading: the item list opens the dialog, so the shelf
  // location may show (when the company manages shelves).
  bool TetelListaMod = false;

  // The opener's record and lists (currencies, payment methods, shipping
  // methods, order groups, partner groups 1-3, warehouses, VAT keys,
  // product groups 1-3, users) into the dialog: every list refilled, the
  // opener's ticks carried over by value.
  void SzuresAdatokBetoltese(const TSzallMegrendelesSzuroAdatok& adatok, const TSzuresCsopLista* listak);
  void SzuresAdatokElmentese(TSzallMegrendelesSzuroAdatok& adatok, TSzuresCsopLista* listak);
  // "Szűrés KI": the reset filter in the dialog; the opener's record
  // changes only with a following OK.
  void SzuresTorlese() override;

  TTartomanyMezo *sorszam, *netto, *afa, *brutto;
  TSzovegMezo *iktatoszam, *ugyfelnev, *megjegyzes;
  TDatumTartomany kelt, vallhatarido, feladva, beerkezett;
  QCheckBox *CBUjRendeles, *CBSzallitasAlatt, *CBBeerkezett;
  TSzovegMezo *termeknev, *termekkod, *cikkszam, *vtsz, *mee, *tetelmegjegyzes, *polchely;
  TTartomanyMezo *mennyiseg, *egysegar, *tetelnetto, *tetelafa, *tetelbrutto, *kedvezmeny;
  QPushButton *PartnerKeresesBtn, *TermekKeresesBtn;
  TSzuresCsopLista Listak[ListaSzam];

 protected:
  bool RendbenEllenorzes() override;
  void showEvent(QShowEvent* e) override;

 private:
  void rendelesLap();
  void tetelLap();
  void csoportLap();
  // The record into the controls, or (mentes) the controls into the record.
  void mezok(TSzallMegrendelesSzuroAdatok& a, bool mentes);
  std::array<TCheckLista*, ListaSzam> m_checkListak{};
};

// The opener's side: refused while the dialog is open (the warning names
// it); true when it closed with OK and the record and lists were written.
bool SzallMegrendelesSzuresDialogus(TSzallMegrendelesSzuroAdatok& adatok, TSzuresCsopLista* listak, bool tetelListaMod,
                                    QWidget* szulo = nullptr);
