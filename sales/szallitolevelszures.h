#pragma once
// "Szállítólevelek szűrése": the filter dialog of the delivery-note
// register. The dialog is the register's filter record: the register reads
// its fields whenever it rebuilds its list, through the conditions below.
#include <array>

#include "common/szuresablakkeret.h"

class QGroupBox;

class TSzallitolevelSzuresForm : public TSzuresAblakKeret {
  Q_OBJECT
 public:
  explicit TSzallitolevelSzuresForm(QWidget* parent = nullptr);
  ~TSzallitolevelSzuresForm() override;

  void SzuresTorlese() override;

  // The header conditions on sz (SZALLITOLEVEL, with u = UGYFEL) and the
  // line conditions on szt (BIZTETEL of kind "Z", with t = TERMEK); true
  // when any was added or a choice narrows the list.
  bool Feltetelek(QStringList& where, QStringList& leiras) const;
  bool TetelFeltetelek(QStringList& where, QStringList& leiras) const;
  // A partner- or product-group list has a tick: the conditions need UGYFEL
  // or TERMEK.
  bool PartnercsoportKijelolve() const;
  bool TermekcsoportKijelolve() const;
  // "Számla alapján készült?" is "Nem": the notes made from an invoice are
  // removed after the list is built.
  bool SzamlabolKeszultekTorlese() const;

  TTartomanyMezo *sorszam, *netto, *afa, *brutto;
  TSzovegMezo *bizonylatszam, *ugyfelnev, *megrendelesszama, *felsomegjegyzes, *alsomegjegyzes;
  TDatumTartomany kelt;
  QComboBox* ComboPartnerNelkul;
  TSzovegMezo *termeknev, *termekkod, *cikkszam, *vtsz, *gyariszam, *lotazonosito, *Mee, *tetelmegjegyzes;
  TTartomanyMezo *mennyiseg, *egysegar, *tetelnetto, *tetelafa, *tetelbrutto, *kedvezmeny;
  QComboBox *combokeszletkezeles, *ComboSzallitobolSzamla, *ComboSzamlabolSzallito;
  QLineEdit *celszamlaszam, *forrasszamlaszam;
  QPushButton *PartnerTallozBtn, *TermekTallozBtn;
  QGroupBox* RaktarGB;

  TSzuresCsopLista SzuroDevizanemek, SzuroRaktarak, SzuroAfakulcsok, SzuroSzallitolevelcsop, SzuroPartnercsop[3],
      SzuroTermekcsop[3], SzuroFelhasznalok;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void szallitolevelLap();
  void tetelLap();
  void csoportLap();
  void egyebLap();
  void szamlaSzamLathatosag();
  QLineEdit* szamlaSzamSor(TLapSorok& lap, const QString& nev);
  std::array<TCheckLista*, 3> m_partnerListak{}, m_termekListak{};
  TCheckLista* m_raktarLista = nullptr;
};
