#pragma once
// "Készletmozgás lista nyomtatása": the open stock movement list, A4
// landscape, with its filter, its totals and a summary per currency,
// through the shared preview.
#include "common/listanyomtkeret.h"

class QCheckBox;
class TMozgaslistaForm;

class TMozgaslistanyomtForm : public TListanyomtKeret {
  Q_OBJECT
 public:
  explicit TMozgaslistanyomtForm(TMozgaslistaForm* lista, QWidget* parent = nullptr);

  QCheckBox* CBPartner;
  QCheckBox* CBMegjegyzes;
  QCheckBox* CBAlapvalutaKell;

  // The value totals per currency, signed as the list's totals; empty when
  // the list holds the home currency only.
  QStringList DevizaOsszesitok() const;

 protected:
  void BeallitasokBetoltese() override;
  std::unique_ptr<Riport> RiportFelepites() override;

 private:
  QList<TListaOszlop> oszlopok() const;
  QStringList osszesitok() const;
  TMozgaslistaForm* m_lista;
};
