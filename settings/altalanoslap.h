#pragma once
// The general page: quantity decimals and stock rules, partner and product
// defaults, duplicate bans, the four price levels, margin and gross pricing.
// Saving may re-round quantities, clear a level's prices and recompute
// prices, all in the page's one unit.
#include "settings/beallitaslap.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class TAltalanosLap : public TBeallitasLap {
  Q_OBJECT
 public:
  explicit TAltalanosLap(QWidget* szulo);

  QLineEdit *EditMennyiTizedes, *alaporszag, *alapmee;
  QCheckBox *CBKeszletNemMinusz, *CBMinKeszletFigyelem, *CBMaganszemely, *CBPolchely, *CBAzonosTermekkodTilt,
      *CBAzonosCikkszamTilt, *CBAzonosTermeknevTilt, *CBBruttosAr;
  QComboBox *CBKeszletkezelesSzamla, *CBKeszletkezelesSzallitolevel, *VonalkodGenCombo, *SulyTerfogatCombo,
      *BetetdijCombo, *GyariszamCombo, *LotAzonositoCombo, *SzavIdoCombo, *HaszonkulcsCombo, *HaszonkulcsUzemmod;
  QLineEdit* EditEARNEV[4];
  // Levels 2 to 4 at indexes 0 to 2.
  QComboBox* EarDevCombo[3];
  QLineEdit* EditArszorzo[3];
  QLabel* FoDevizaCimke;
  QLabel* HaszonkulcsUzemmodCimke;

 private:
  QWidget* keszletCsoport();
  QWidget* alapertelmezesCsoport();
  QWidget* termekCsoport();
  QWidget* arCsoport();
  void kulcsokFelvetele();
  void arszintKulcsok();
  void lathatosagok();
  bool ellenorzes();
  bool arszintEllenorzes();
  bool azonosAdatEllenorzes(const QString& oszlop, QCheckBox* tiltas, const QString& szavak, const QString& vege);
  void minuszTiltasDontes(Lekerdezes& q);
  void adatmunka(Lekerdezes& q);
  void utomunka();

  // Marks of the checks, used by the data work and the follow-up.
  std::vector<int> m_torlendoSzintek;
  bool m_tizedesKetto = false;
  bool m_ujraszamitas = false;
  bool m_haszonkulcsArazas = false;
};
