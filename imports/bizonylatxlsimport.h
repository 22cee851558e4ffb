#pragma once
// "Sorok beemelése Excel fájl alapján": the lines of the document being
// issued or recorded from the rows of a workbook. Each row names a product
// (by id, name, product code or article number) and may give quantity,
// unit price, VAT key, discount, note, warehouse, serial number, LOT id and
// expiry; the rest comes from the product. The checked lines and their
// product-fee rows are appended to the caller's working tables in one
// transaction; nothing stored is written.
#include "common/importvarazslokeret.h"
#include "common/sorimport.h"

class QCheckBox;

class TBizonylatXLSImportForm : public TImportVarazsloKeret, public TSorImportHivas {
  Q_OBJECT
 public:
  explicit TBizonylatXLSImportForm(QWidget* parent = nullptr);
  ~TBizonylatXLSImportForm() override;

  QComboBox* TermekAzonCombo;
  QComboBox* ComboEarTipus;
  QComboBox* RaktarCombo;
  QCheckBox* NegativMennyisegBox;

  void TermekAzonComboChange();
  void OszlopRaktarChange();

 protected:
  // Into the issuing window's lines, which its save stores.
  TIrasJog IrasJog() const override { return {{}, true}; }
  void showEvent(QShowEvent* e) override;
  void Elokeszites() override;
  bool MasodikLepesEllenorzes() override;
  void MasodikLepesMentes() override;
  QString MunkaTablaSQL() const override;
  void EllenorzesKezdete() override;
  bool SorBeolvasas(int sor, QVariantMap& rekord) override;
  void Iras(Lekerdezes& q) override;
  void Utomunka() override;

 private:
  struct Allapot;
  std::unique_ptr<Allapot> a;
  void termekekBeolvasasa();
  bool termekAdatok(int sor, QVariantMap& r);
  bool mennyiseg(int sor, QVariantMap& r);
  void egysegar(int sor, QVariantMap& r);
  bool afakulcs(int sor, QVariantMap& r);
  void kedvezmeny(int sor, QVariantMap& r);
  bool raktar(int sor, QVariantMap& r);
  bool nyomonkovetes(int sor, QVariantMap& r);
  bool arak(int sor, QVariantMap& r);
  bool szamCella(const QString& mezo, int sor, double& ertek) const;
};

// Installs the spreadsheet import for the issuing frame.
void BizonylatXLSImportTelepitese();
