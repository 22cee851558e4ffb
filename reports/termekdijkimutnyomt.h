#pragma once
// "Termékdíj kimutatás nyomtatása": the open view of the product-fee
// statement through the shared preview: the summary on A4 portrait, the
// itemised view on A4 landscape with two lines a row.
#include "common/listanyomtkeret.h"

class TTermekdijKimutForm;

class TTermekdijKimutNyomtForm : public TListanyomtKeret {
  Q_OBJECT
 public:
  explicit TTermekdijKimutNyomtForm(TTermekdijKimutForm* lista, QWidget* parent = nullptr);

 protected:
  std::unique_ptr<Riport> RiportFelepites() override;

 private:
  std::unique_ptr<Riport> osszesitett();
  std::unique_ptr<Riport> teteles();
  TTermekdijKimutForm* m_lista;
};
