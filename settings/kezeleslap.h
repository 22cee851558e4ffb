#pragma once
// The handling page: this workstation's and user's preferences (Enter key,
// search and filter proposals, registers, exit question, backup reminder
// and automatic backup) in the user hive, and the company's mouse-wheel
// option.
#include "settings/beallitaslap.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

class TKezelesLap : public TBeallitasLap {
  Q_OBJECT
 public:
  explicit TKezelesLap(QWidget* szulo);

  QRadioButton *CBENTERKELL, *CBENTERNEMKELL;
  QComboBox *ComboPartnerTallozas, *ComboTermekTallozas, *ComboSzamlaSzures, *ComboKimutIdoszak, *MentesFigyelemCombo,
      *ComboAutMentes, *ComboAutMentesFajlok;
  QCheckBox *CBVillamszures, *CBKepGyorsnezet, *CBInfoPult, *CBSzuroAblakKell, *CBUgrasElsoSzamlara, *CBTermekSzurMemo,
      *CBFolyamatosRogzitesUzenet, *CBKilepKerdes, *CBMouseWheelRouting, *CBRaktarTermekei, *CBAlapraktarkeszlete,
      *CBRaktarNeKerdezz;
  QLineEdit* EditAutMentesHelye;

 private:
  QWidget* bal();
  QWidget* jobb();
  void kulcsokFelvetele();
  bool ellenorzes();
};
