#pragma once
// "Új tételek beemelése Excel-ből": new products from the rows of a
// workbook, or chosen fields of existing products found by id, name,
// product code or article number. Every field is optional but the name of a
// new product; names in up to nine foreign languages come from the columns
// the flag button's dialog names.
#include <QStringList>

#include "common/importvarazslokeret.h"

class QComboBox;
class QToolButton;

class TTermekImportForm : public TImportVarazsloKeret {
  Q_OBJECT
 public:
  explicit TTermekImportForm(QWidget* parent = nullptr);
  ~TTermekImportForm() override;

  QComboBox* TermekAzonCombo;
  QComboBox* EarCombo;  // 0 net, 1 gross prices
  QComboBox* GaranciaTipusCombo;
  QComboBox* RaktarCombo;
  QToolButton* NyelvBtn;
  // Column letter of the name per language id 1 to 10 (index 0 unused).
  QStringList IdegenOszlopok;

  void NyelvBtnClick();

 protected:
  TIrasJog IrasJog() const override {
    return {{QStringLiteral("TERMEK_XLS_IMPORT"), QStringLiteral("ARMODOSITAS")}};
  }
  void Elokeszites() override;
  bool MasodikLepesEllenorzes() override;
  void ElsoLepesMentes() override;
  void MasodikLepesMentes() override;
  QString MunkaTablaSQL() const override;
  void EllenorzesKezdete() override;
  bool SorBeolvasas(int sor, QVariantMap& rekord) override;
  QList<TImportElonezetOszlop> ElonezetOszlopok() const override;
  void Iras(Lekerdezes& q) override;
  void Utomunka() override;

 private:
  struct Allapot;
  Allapot* a;
  void mezok();
  bool azonositas(int sor, QVariantMap& r);
  bool egyedi(const QString& oszlop, const QString& ertek, int sajatId) const;
  bool garancia(int sor, QVariantMap& r);
  void kiszereles(int sor, QVariantMap& r);
  void arak(int sor, QVariantMap& r);
  bool arMegfeleltetve() const;
  int polcRaktar() const;
};

// The product register's two import items: rights, the wizard in the mode,
// true after a write.
bool TermekImportMeghivas(const QString& mod, QWidget* szulo);
