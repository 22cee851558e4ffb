#pragma once
// "Készletérték kimutatás nyomtatása": the open stock value list on A4
// portrait with its basis, unit values, quantities and stock values in the
// list's currency, totalled; optionally the product's codes (and shelf) on
// a second line under its name.
#include "common/listanyomtkeret.h"

class QCheckBox;
class TKeszleterteklistaForm;

// The name column of a stock report print; with the fields, a second line
// under the name with their values (blank ones left out), printed when any
// has one.
TListaOszlop KeszletNevOszlop(double szelesseg, const QStringList& masodikSor);

class TKeszleterteklistanyomtForm : public TListanyomtKeret {
  Q_OBJECT
 public:
  explicit TKeszleterteklistanyomtForm(TKeszleterteklistaForm* lista, QWidget* parent = nullptr);

  QCheckBox* CBKodCikkszam;

 protected:
  std::unique_ptr<Riport> RiportFelepites() override;

 private:
  TKeszleterteklistaForm* m_lista;
};
