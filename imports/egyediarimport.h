#pragma once
// "Egyedi árak beemelése Excel fájlból": one partner's special sale prices
// from a workbook, one row per product with its price. The partner's
// special prices share one currency and price kind: a partner with prices
// keeps his; the imported products' prices are replaced, the others kept,
// all in one transaction.
#include "imports/termekazonositoimport.h"

class TEgyediArImportForm : public TTermekAzonositoImport {
  Q_OBJECT
 public:
  explicit TEgyediArImportForm(QWidget* parent = nullptr);
  ~TEgyediArImportForm() override;

  int PartnerID = 0;
  // The partner's prices go first, inside the write's transaction.
  bool ElozoArakTorlese = false;

  QComboBox* ArtipusCombo;
  QComboBox* PenznemCombo;

 protected:
  TIrasJog IrasJog() const override {
    return {{QStringLiteral("PARTNER_EGYEDIAR_SZERK"), QStringLiteral("ARMODOSITAS")}};
  }
  void showEvent(QShowEvent* e) override;
  void Elokeszites() override;
  bool MasodikLepesEllenorzes() override;
  QString MunkaTablaSQL() const override;
  void EllenorzesKezdete() override;
  bool SorBeolvasas(int sor, QVariantMap& rekord) override;
  void Iras(Lekerdezes& q) override;

 private:
  QSet<int> m_termekek;
  bool m_rogzitett = false;  // the partner's currency and kind
};

// The special-price window's import: the rights, the question about the
// prices shown, the wizard; true when prices were written.
bool EgyediArImportMeghivas(int partnerId, QWidget* szulo);
