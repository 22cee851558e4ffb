#pragma once
// "Összetevők beemelése Excel fájlból": the components of the product being
// edited from a workbook, one row per component product with its quantity
// per unit and optionally its warehouse ("automatikus" or a name). The rows
// are appended to the product editor's unsaved component list.
#include "imports/termekazonositoimport.h"

class TOsszetevokImportForm : public TTermekAzonositoImport {
  Q_OBJECT
 public:
  explicit TOsszetevokImportForm(QWidget* parent = nullptr);

  // The editor's component working table.
  QString OsszetevoTabla = QStringLiteral("temposszetevok");

 protected:
  // Into the product editor's working copy, which its save stores.
  TIrasJog IrasJog() const override { return {{}, true}; }
  void Elokeszites() override;
  QString MunkaTablaSQL() const override;
  bool SorBeolvasas(int sor, QVariantMap& rekord) override;
  void Iras(Lekerdezes& q) override;
};
