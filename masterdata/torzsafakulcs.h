#pragma once
// The VAT keys' panel of the code-list editor: names, rate, cash-register
// group and exemption reason, and the changes refused once a key is in use.
#include "masterdata/torzsmod.h"

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;

// The tables whose AFAKOD refers to a VAT key.
inline const QString AfakulcsHivatkozoTablak = QStringLiteral(
    "termek,arajanlattetel,bejovoszamlatetel,biztetel,dijbekerotetel,megrendelestetel,szmegrendelestetel,"
    "teljigazolastetel");

class TAfakulcsPanel : public TTorzsPanel {
 public:
  explicit TAfakulcsPanel(QWidget* szulo);

  QLineEdit* DBAfakulcsHOSSZUNEV;
  QLineEdit* DBAfakulcsROVIDNEV;
  QDoubleSpinBox* EditAfakulcs;
  QLineEdit* DBAfakulcsPGEPGYUJTO;
  QComboBox* NAVCaseCombo;

  void Betoltes(const Lekerdezes& sor) override;
  bool Ellenorzes(int torzsId) override;
  QVariantMap Oszlopok() const override;

 private:
  bool hasznalatbanEllenorzes(int torzsId);
  void kulcsValtozas();

  QWidget* m_navCaseCimke;
  QString m_rovidnev;
  QString m_hosszunev;
  QString m_pgepgyujto;
  double m_kulcs = 0;
};
