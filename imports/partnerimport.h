#pragma once
// "Új partnerek beemelése Excel-ből": new partners from the rows of a
// workbook, or chosen fields of existing partners found by their code (id).
// A name already stored is only reported; a loyalty identifier is unique.
// The price category and discount columns need their rights.
#include "common/importvarazslokeret.h"

class TPartnerImportForm : public TImportVarazsloKeret {
  Q_OBJECT
 public:
  explicit TPartnerImportForm(QWidget* parent = nullptr);
  ~TPartnerImportForm() override;

  // Names of price categories 1 to 4, read by each check run.
  QStringList ArkategoriaNevek;

 protected:
  // The import's right; price category and discount when mapped.
  TIrasJog IrasJog() const override;
  void Elokeszites() override;
  QString MunkaTablaSQL() const override;
  void EllenorzesKezdete() override;
  bool SorBeolvasas(int sor, QVariantMap& rekord) override;
  QList<TImportElonezetOszlop> ElonezetOszlopok() const override;
  void Iras(Lekerdezes& q) override;

 private:
  struct Allapot;
  Allapot* a;
  void mezok();
  void szamlazasiMod(int sor, QVariantMap& r);
};

// The partner register's two import items: the right, the wizard in the
// mode, true after a write.
bool PartnerImportMeghivas(const QString& mod, QWidget* szulo);
