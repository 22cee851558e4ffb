#pragma once
// "Partnerforgalom kimutatás nyomtatása" and "Tételforgalom kimutatás
// nyomtatása": the open turnover list as it shows, A4 portrait, with its
// currency, its filter and its totals, through the shared preview.
#include "common/listanyomtkeret.h"

class QCheckBox;
class TToplistaKeret;

class TPartnertoplistanyomtForm : public TListanyomtKeret {
  Q_OBJECT
 public:
  explicit TPartnertoplistanyomtForm(TToplistaKeret* lista, QWidget* parent = nullptr);

 protected:
  std::unique_ptr<Riport> RiportFelepites() override;

 private:
  TToplistaKeret* m_lista;
};

class TTermektoplistanyomtForm : public TListanyomtKeret {
  Q_OBJECT
 public:
  explicit TTermektoplistanyomtForm(TToplistaKeret* lista, QWidget* parent = nullptr);

  QCheckBox* CBKodCikkszam;

 protected:
  std::unique_ptr<Riport> RiportFelepites() override;

 private:
  TToplistaKeret* m_lista;
};
