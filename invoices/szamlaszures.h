#pragma once
// "Számlák szűrése": the outgoing-invoice filter dialog. It keeps no filter
// of its own: an opener loads its record and its thirteen check-list arrays
// into it, shows it and, on OK, saves the controls back into them.
#include <array>

#include "common/szuresablakkeret.h"
#include "common/szurescommon.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;

// The thirteen arrays of the invoice filter, in the order the builders take
// them.
struct TSzamlaSzuroListak {
  TSzuresCsopLista Devizanemek, Fizmodok, NavStatuszok, Szamlacsoportok, Partnercsoportok1, Partnercsoportok2,
      Partnercsoportok3, Raktarak, Afakulcsok, Termekcsoportok1, Termekcsoportok2, Termekcsoportok3, Felhasznalok;
};

// The record and the arrays back to the unfiltered state.
void SzamlaSzuroAlaphelyzet(TSzamlaSzuroAdatok& adatok, TSzamlaSzuroListak& listak);
// The invoice-level conditions on "szamla sz" (lists 1-7 and 13) and the
// line-level ones on the given line alias (lists 8-12); each true when it
// added a condition.
bool SzamlaFeltetelek(QStringList& where, QStringList& leiras, const TSzamlaSzuroAdatok& adatok,
                      const TSzamlaSzuroListak& listak, bool nyugta);
bool SzamlaTetelFeltetelek(QStringList& where, QStringList& leiras, const QString& tetelAlias,
                           const TSzamlaSzuroAdatok& adatok, const TSzamlaSzuroListak& listak);
// Whether any partner-group or product-group array has a tick (the list
// queries join the partner or product table then).
bool PartnercsoportKijelolve(const TSzamlaSzuroListak& listak);
bool TermekcsoportKijelolve(const TSzamlaSzuroListak& listak);

class TSzamlaSzuresForm : public TSzuresAblakKeret {
  Q_OBJECT
 public:
  static constexpr int ListaSzam = 13;

  explicit TSzamlaSzuresForm(QWidget* parent = nullptr);
  ~TSzamlaSzuresForm() override;

  // Lists of invoices only: the type "Nyugtás eladás" is not offered.
  bool NyugtasEladasRejtve = false;

  // The opener's record and arrays into the dialog: every array is refilled
  // from the database and keeps the opener's ticks by value.
  void SzuresAdatokBetoltese(const TSzamlaSzuroAdatok& adatok, const TSzamlaSzuroListak& listak);
  // The dialog into the opener's record and arrays (after OK).
  void SzuresAdatokElmentese(TSzamlaSzuroAdatok& adatok, TSzamlaSzuroListak& listak);
  // "Szűrés KI": the dialog shows the reset filter; the opener's own record
  // changes only with a following OK.
  void SzuresTorlese() override;

  TSzovegMezo *szamlaszam, *ugyfelnev, *felsomegjegyzes, *alsomegjegyzes;
  TTartomanyMezo *sorszam, *netto, *afa, *brutto, *kintlevoseg;
  TDatumTartomany kelt, teljesites, esedekesseg, kiegyenlites;
  QCheckBox *CBNormal, *CBErvenytelenito, *CBErvenytelenitett, *CBModosito, *CBModositott;
  QCheckBox *CBKiegyenlitett, *CBKesedelmes, *CBKintlevoseg, *CBLejart, *CBTulfizetes;
  QButtonGroup *NyomtatottGroup, *EmailGroup;
  TSzovegMezo *termeknev, *termekkod, *cikkszam, *vtsz, *gyariszam, *lot, *mee, *tetelmegjegyzes;
  TTartomanyMezo *tetelnetto, *tetelafa, *tetelbrutto, *mennyiseg, *egysegar, *kedvezmeny;
  QComboBox *KeszletmozgasCombo, *SzallitolevelKeszultCombo, *SzallitolevelAlapjanCombo, *TermekdijCombo;
  QLineEdit *KeszultSzallitolevelSzam, *AlapSzallitolevelSzam;
  // "G", "E", "1", "2", "K", "N" in this order.
  QCheckBox* Tipusok[6];
  TSzovegMezo *termekdijkod, *termekdijnev, *termekdijzaradek;
  QPushButton *PartnerKeresesBtn, *TermekKeresesBtn;
  QGroupBox *GBNavStatus, *GBRaktar;

  // The dialog's own arrays, filled by SzuresAdatokBetoltese.
  TSzamlaSzuroListak Listak;

 protected:
  bool RendbenEllenorzes() override;
  void showEvent(QShowEvent* e) override;

 private:
  void szamlaLap();
  void tetelLap();
  void csoportLap();
  void egyebLap();
  void listakBetoltese(const TSzamlaSzuroListak& hivo);
  void mezokBetoltese(const TSzamlaSzuroAdatok& adatok);
  void fuggosegek();
  void lathatosagok();
  void partnerKereses();
  void termekKereses();
  // The check lists in the order of the arrays.
  std::array<TCheckLista*, ListaSzam> m_checkListak{};
  QString m_egysegarFelirat;
  TSzamlaSzuroAdatok m_rogzitett;  // the fields the dialog does not show
};

// The opener's side: refuses while a filter dialog is open (the warning
// names it), otherwise shows the dialog over the record and the arrays with
// the caption "Számlák szűrése"; true when it closed with OK and the record
// and the arrays were written.
bool SzamlaSzuresDialogus(TSzamlaSzuroAdatok& adatok, TSzamlaSzuroListak& listak, bool nyugtasEladasRejtve,
                          QWidget* szulo = nullptr);
