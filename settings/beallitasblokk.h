#pragma once
// The receipt-sale page (receipt annex and receipt-size simplified invoice,
// the counter-sale switches) and the petty-cash page of the settings
// window: company settings.

#include "settings/beallitaslap.h"

class QCheckBox;
class QDialog;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

class TBlokkLap : public TBeallitasLap {
  Q_OBJECT
 public:
  explicit TBlokkLap(QWidget* szulo);

  QLineEdit *NyugtaAlcime, *NyugtaPeldany, *EditNyugtaElotag, *EditNyugtaIndulo, *EgySzlaPeldany;
  QComboBox *NyugtaSzallitoiProfil, *NyugtaTermekCombo, *EgySzlaSzallitoiProfil, *EgySzlaTermekCombo;
  QPlainTextEdit *NyugtaLablec, *EgySzlaLablec;
  QCheckBox *CBBlokkosErtekesites, *CBBlokkosTeteles, *CBBlokkosGyariszam, *CBBlokkosUAdatRejtNyugta,
      *CBBlokkosArkategValasztas;

  // "&Pénztárgép": the cash-register settings, with the receipt-sale switch on.
  void PenztargepBtnClick();

 private:
  QWidget* nyugtaCsoport();
  QWidget* egyszerusitettCsoport();
  QWidget* kapcsolok();
  void kulcsokFelvetele();
  void profilKulcs(const QString& kulcs, QComboBox* lista, bool tolt);
  void profilokToltese();
  bool ellenorzes();
};

class THazipenztarLap : public TBeallitasLap {
  Q_OBJECT
 public:
  explicit THazipenztarLap(QWidget* szulo);

  QCheckBox *CBHazipenztarKell, *CBHaziBizonylatraCegnev, *CBHaziKihagy1, *CBHaziKihagy2;
  QRadioButton *HaziLapA4, *HaziLapA5;
  QLineEdit *EditHPBevPLD, *EditHPKiaPLD, *HPTelephelyElotag;

 private:
  void kulcsokFelvetele();
  bool ellenorzes();
};
