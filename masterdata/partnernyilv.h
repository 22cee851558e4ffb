#pragma once
// "Partnernyilvántartás": the partner register and partner picker.
#include "common/nyilvantartaskeret.h"

class QMenu;
class TPartnerSzuresForm;

class TPartnernyilvForm : public TNyilvantartasKeret {
  Q_OBJECT
 public:
  // The filter dialog lives beside the register, created and reset by the
  // opener.
  explicit TPartnernyilvForm(TPartnerSzuresForm* szuro, QWidget* parent = nullptr);

  // The next list carries the two comment columns.
  bool MegjegyzesekIs = false;
  QString ArkategoriaNevek[4];
  TPartnerSzuresForm* SzuresForm;

 protected:
  QStringList ListaSQL(QStringList& leiras) override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QVariant SzamitottErtek(const QString& mezo, const QSqlRecord& sor) const override;
  TSzovegMezo* VillamSzuresMezo() const override;

 private:
  void parancsok();
  void szerkesztes(int partnerId, int masolandoId);
  void egyediArakMenupont(QMenu* menu);
};
