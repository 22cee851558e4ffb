#pragma once
// "Bejövő számlák szűrése": the filter dialog of the incoming-invoice
// register. The dialog is the register's filter record: the register reads
// its fields whenever it rebuilds its list. Like the check lists, the five
// settlement ticks reach the filter only through "&Rendben".
#include <array>

#include "common/szuresablakkeret.h"
#include "common/szurescommon.h"
#include "common/szurtnyilvantartasok.h"

class QCheckBox;
class QGroupBox;

class TBejovoszamlaSzuresForm : public TSzuresAblakKeret {
  Q_OBJECT
 public:
  explicit TBejovoszamlaSzuresForm(QWidget* parent = nullptr);
  ~TBejovoszamlaSzuresForm() override;

  void SzuresTorlese() override;
  // The starting period of a menu opening ("Számla szűrés dátum
  // intervallum") on the issue or the fulfilment dates.
  void InduloIdoszak();

  // The header conditions on b (BEJOVOSZAMLA, with u = UGYFEL) and the line
  // conditions on bt (BEJOVOSZAMLATETEL, with t = TERMEK); true when any was
  // added.
  bool Feltetelek(QStringList& where, QStringList& leiras) const;
  bool TetelFeltetelek(QStringList& where, QStringList& leiras) const;
  // A product-group list has a tick: the line conditions need TERMEK.
  bool TermekcsoportKijelolve() const;

  // The filter as the builders read it.
  TBejovoszamlaSzuroAdatok Adatok() const;
  TTetelSzuroAdatok TetelAdatok() const;
  // The settlement cases in force ("Kiegyenlített", "Késedelmesen
  // kiegyenlített", "Tartozás", "Lejárt tartozás", "Túlfizetés"): the boxes
  // and the filter alike.
  void KiegyenlitesBeallitas(const std::array<bool, 5>& esetek);
  // Another window's filter into the dialog (the check lists refilled
  // keeping its ticks) and, after "&Rendben", back.
  void SzuresAdatokBetoltese(const TBejovoszamlaSzuro& szuro);
  void SzuresAdatokElmentese(TBejovoszamlaSzuro& szuro) const;

  TTartomanyMezo *sorszam, *netto, *afa, *brutto, *tartozas;
  TSzovegMezo *szamlaszam, *ugyfelnev, *megjegyzes, *filepath;
  TDatumTartomany kelt, teljesites, esedekesseg, kiegyenlites;
  std::array<QCheckBox*, 5> CBKiegyenlites{};
  QComboBox* BevetelezesCombo;
  TSzovegMezo *termeknev, *termekkod, *cikkszam, *vtsz, *Mee, *tetelmegjegyzes;
  TTartomanyMezo *mennyiseg, *egysegar, *tetelnetto, *tetelafa, *tetelbrutto;
  QComboBox* TermekdijCombo;
  TSzovegMezo *termekdijktkod, *termekdijnev, *termekdijmegjegy;
  QPushButton *PartnerKeresesBtn, *TermekKeresesBtn;
  // A goods receipt whose invoice is wanted (0 = none); the product fixed by
  // the product top list.
  int SzuroBevetelezesID = 0;
  bool TermekRogzitett = false;

  TSzuresCsopLista Devizanemek, Fizmodok, Szamlacsoportok, Partnercsoportok[3], Afakulcsok, Termekcsoportok[3];

 protected:
  bool RendbenEllenorzes() override;
  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  void szamlaLap();
  void tetelLap();
  void csoportLap();
  void egyebLap();
  void termekdijValtozas();
  QStringList feliratok(const std::array<TCheckLista*, 3>& listak) const;
  QList<TCheckLista*> checkListak() const;
  std::array<TCheckLista*, 3> m_partnerListak{}, m_termekListak{};
  TCheckLista *m_devizanemLista = nullptr, *m_fizmodLista = nullptr, *m_szamlacsoportLista = nullptr,
              *m_afakulcsLista = nullptr;
  std::array<bool, 5> m_kiegyenlites{true, true, true, true, true};
  int m_egyebLap = 0;
};

// The filter dialog over another window's incoming-invoice filter: refused
// while the dialog is open (the warning names it); true when it closed with
// "&Rendben" and the filter was written back.
bool BejovoszamlaSzuresDialogus(TBejovoszamlaSzuro& szuro, QWidget* szulo = nullptr);
