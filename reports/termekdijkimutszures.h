#pragma once
// "Környezetvédelmi termékdíj szűrése": the filter dialog of the product-fee
// statement. The dialog is the statement's filter record: the statement
// reads its controls whenever it builds a view.
#include "common/szuresablakkeret.h"

class QCheckBox;
class QPushButton;

class TTermekdijKimutSzuresForm : public TSzuresAblakKeret {
  Q_OBJECT
 public:
  explicit TTermekdijKimutSzuresForm(QWidget* parent = nullptr);
  ~TTermekdijKimutSzuresForm() override;

  // The full reset: every document kind ticked, the incoming one too.
  void SzuresTorlese() override;
  // The reset; the document kinds stay as they are when asked.
  void SzuresTorlese(bool tipusokMaradnak);

  TDatumTartomany kelt, teljesites;
  TSzovegMezo *ugyfelnev, *termeknev, *termekkod, *cikkszam, *vtsz, *ktkod, *megnevezes, *zaradek;
  TTartomanyMezo *mennyiseg, *termekdij;
  // The document kinds: the six outgoing ones, then "Bejövő számla".
  QCheckBox *CBPapir, *CBEgyszerusitett, *CBNavEszamla, *CBEdiEszamla, *CBKezi, *CBNyugta, *CBBejovo;
  // The fee kinds "C", "T", "H", "E".
  QCheckBox *CBCsomagoloszer, *CBTermek, *CBHulladek, *CBEpr;
  QPushButton *PartnerKeresesBtn, *TermekKeresesBtn;
  TSzuresCsopLista Termekcsop[3];

  // Any of the three product-group lists has a selection.
  bool TermekcsoportKijelolve() const;
  QList<QCheckBox*> KimenoTipusok() const;
  QList<QCheckBox*> DijTipusok() const;
  // The three checks of the ticks; the first failing one is shown.
  bool EllenorzesOk();
  // The caption of a product-group list ("Termékcsoport (...)").
  static QString TermekcsoportFelirat(int i);

 protected:
  bool RendbenEllenorzes() override;
  void done(int r) override;

 private:
  void termekLap();
  void csoportLap();
};
