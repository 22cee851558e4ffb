#pragma once
// The exchange rates' panel of the code-list editor (date, foreign currency,
// rate), and the new-rate button of the issuing windows.
#include <QDate>

#include "masterdata/torzsmod.h"

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;

class TArfolyamPanel : public TTorzsPanel {
 public:
  explicit TArfolyamPanel(QWidget* szulo);

  QDateEdit* DBArfolyamDatum;
  QComboBox* DBArfolyamDevizanem;
  QDoubleSpinBox* EditArfolyam;

  bool Elokeszites(const TTorzsModForm& ablak) override;
  void Betoltes(const Lekerdezes& sor) override;
  bool Ellenorzes(int torzsId) override;
  QVariantMap Oszlopok() const override;
  QString SugoTema() const override { return QStringLiteral("torzsadat_arfolyam.htm"); }

 private:
  void ujTetel(const TTorzsModForm& ablak);
};

// The new-rate button of an issuing window: the right "ARFOLYAM_UJ", no
// rate for a future day, then the editor with the document's date, currency
// and rate proposed. On OK the saved rate is put into ertek and true is
// returned; otherwise ertek stays.
bool UjArfolyamRogzitese(const QDate& datum, const QString& devizanem, double& ertek,
                         const QDate& ma = QDate::currentDate());
