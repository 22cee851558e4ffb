#pragma once
// "Vevői megrendelések szűrése": the customer-order filter dialog. It keeps
// no filter of its own: an opener loads its record and its thirteen
// check-list arrays into it, shows it and, on OK, saves the controls back.
#include <array>

#include "common/szuresablakkeret.h"
#include "common/szurescommon.h"
#include "common/szurtnyilvantartasok.h"

class QCheckBox;
class QGroupBox;
struct TTetelSzuroMezok;

bool MegrendelesPartnercsoportKijelolve(const TMegrendelesSzuroListak& listak);
bool MegrendelesTermekcsoportKijelolve(const TMegrendelesSzuroListak& listak);

class TMegrendelesSzuresForm : public TSzuresAblakKeret {
  Q_OBJECT
 public:
  explicit TMegrendelesSzuresForm(QWidget* parent = nullptr);
  ~TMegrendelesSzuresForm() override;

  // Set by the opener before loading: OK needs exactly one ticked currency
  // (when there are several); the fulfilment groups; the shelf location.
  bool EgyPenznemKotelezo = false;
  bool TeljesithetosegSzures = false;
  bool PolchelySzures = false;

  void SzuresAdatokBetoltese(const TMegrendelesSzuroAdatok& adatok, const TMegrendelesSzuroListak& listak);
  void SzuresAdatokElmentese(TMegrendelesSzuroAdatok& adatok, TMegrendelesSzuroListak& listak);
  // "Szűrés KI": the dialog shows the reset filter; the opener's record
  // changes only with a following OK.
  void SzuresTorlese() override;

  TTartomanyMezo *sorszam, *netto, *afa, *brutto;
  TSzovegMezo *iktatoszam, *ugyfelnev, *kuponkod, *megjegyzes;
  TDatumTartomany kelt, hatarido, elintezve;
  QCheckBox *CBUjrendeles, *CBFolyamatban, *CBKiadva, *CBElintezett;
  QCheckBox *CBTeljstatuszI, *CBTeljstatuszR, *CBTeljstatuszN;
  QCheckBox *CBKeszletenI, *CBKeszletenR, *CBKeszletenN;
  QComboBox* FoglalasCombo;
  QGroupBox *GBTeljesithetoseg, *GBKeszletallapot;
  TSzovegMezo *termeknev, *termekkod, *cikkszam, *vtsz, *mee, *tetelmegjegyzes, *polchely;
  TTartomanyMezo *mennyiseg, *egysegar, *tetelnetto, *tetelafa, *tetelbrutto, *kedvezmeny;
  TSzovegMezo *kapcsolattarto, *telefon, *fax, *email, *adoszam, *euadoszam;
  TSzovegMezo *szlaorszag, *szlairsz, *szlavaros, *szlacim;
  TSzovegMezo *posnev, *posorszag, *posirsz, *posvaros, *poscim;
  QPushButton *PartnerKeresesBtn, *TermekKeresesBtn;
  QGroupBox* GBRaktar;

  // The dialog's own arrays, filled by SzuresAdatokBetoltese.
  TMegrendelesSzuroListak Listak;

 protected:
  bool RendbenEllenorzes() override;
  void showEvent(QShowEvent* e) override;

 private:
  void megrendelesLap();
  void tetelLap();
  void megrendeloLap();
  void csoportLap();
  void mezokBetoltese(const TMegrendelesSzuroAdatok& adatok);
  QList<TCheckLista*> checkListak() const;
  TTetelSzuroMezok tetelMezok() const;
  std::array<TCheckLista*, 13> m_checkListak{};
  QString m_egysegarFelirat;
  TMegrendelesSzuroAdatok m_rejtett;  // the fields the dialog does not show
};

// The opener's side: refuses while the dialog is open (the warning names
// it), otherwise shows it over the record and the arrays; true when it
// closed with OK and they were written.
bool MegrendelesSzuresDialogus(TMegrendelesSzuroAdatok& adatok, TMegrendelesSzuroListak& listak,
                               bool egyPenznemKotelezo, bool teljesithetosegSzures, bool polchelySzures,
                               QWidget* szulo = nullptr);
