#pragma once
// "Raktárankénti készlet nyomtatása": the open stock-by-warehouse list on
// A4 landscape, its warehouse columns (at most 5) at the right edge, each
// headed by its warehouse's name, with the totals when every row has the
// same unit.
#include "common/listanyomtkeret.h"

class TRaktarankentilistaForm;

class TRaktarankentilistanyomtForm : public TListanyomtKeret {
  Q_OBJECT
 public:
  explicit TRaktarankentilistanyomtForm(TRaktarankentilistaForm* lista, QWidget* parent = nullptr);

  // A warehouse name as a column head: longer than 12 characters (trimmed)
  // it is cut to its first 12 and ".".
  static QString OszlopFelirat(const QString& nev);

 protected:
  std::unique_ptr<Riport> RiportFelepites() override;

 private:
  QList<TListaOszlop> oszlopok(double oldalSzelesseg) const;
  TRaktarankentilistaForm* m_lista;
};
