#pragma once
// The currencies' panel of the code-list editor: name, decimals, bank
// details, denominations and petty-cash balances; the price updates after a
// change of the unit-price decimals; and the currencies' reference test.
#include "masterdata/torzsmod.h"

class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// The tables whose DEVIZANEM holds a currency's name.
inline const QString DevizanemHivatkozoTablak = QStringLiteral(
    "arajanlat,arfolyam,bejovoszamla,dijbekero,munkalap,megrendeles,szmegrendeles,penzmozgasok,szallitolevel,szamla,"
    "teljigazolas,ugyfel_egyediarak");

class TDevizanemPanel : public TTorzsPanel {
 public:
  explicit TDevizanemPanel(QWidget* szulo);

  QLabel* LabelDevizanem;
  QLineEdit* DBDevizanemMEGNEVEZES;
  QLineEdit* DBDevizanemTIZEDESEAR;
  QLineEdit* DBDevizanemTIZEDESRESZ;
  QLineEdit* DBDevizanemTIZEDESVEG;
  QLineEdit* DBDevizanemBANKSZAMLASZAM;
  QLineEdit* DBDevizanemSWIFT;
  QLineEdit* DBDevizanemBANKNEVE;
  QLineEdit* EditCimletek;
  QDoubleSpinBox* EditHPNYITO;
  QDoubleSpinBox* EditHPMAXNAPIZARO;
  QGroupBox* FormatumCsoport;
  QCheckBox* CBDevizanemHUFformatum;

  bool Elokeszites(const TTorzsModForm& ablak) override;
  void Betoltes(const Lekerdezes& sor) override;
  bool Ellenorzes(int torzsId) override;
  QVariantMap Oszlopok() const override;
  void MentesUtan(int mentettId) override;
  QString SugoTema() const override { return QStringLiteral("torzsadat_devizanem.htm"); }

 private:
  void nevValtozas();
  void osszegFormatum();
  int tizedes(const QLineEdit* mezo) const;
  bool tizedesEllenorzes();
  bool cimletEllenorzes(bool forint);
  bool egyenlegEllenorzes(int torzsId, bool forint);
  void tizedesValtozasJelzese(int torzsId);

  int m_id = 0;
  QString m_megnevezes;
  double m_nyitoEgyenleg = 0;
  int m_regiEgysegarTizedes = 0;
  bool m_tizedesValtozott = false;
  bool m_ujraszamitas = false;
};

// A currency is referenced when it is the home currency or a price level's
// currency, when a table holds its name, or when a number pad offers it.
bool DevizanemHivatkozott(int id);
