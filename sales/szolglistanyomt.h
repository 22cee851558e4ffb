#pragma once
// The list prints of the service-document registers (payment requests,
// completion certificates, quotes): the register's list, landscape, with
// its totals: one line in the list's one currency, or one line per
// currency. A member gives its captions and columns; a status column
// ("CALCSTATUSZNEV") shows the status name.
#include <span>

#include "common/listanyomtkeret.h"

class TSzolgNyilvKeret;

// What tells the list prints apart.
struct TSzolgListaLeiras {
  QString Nev;         // "DijbekerolistanyomtForm"
  QString Felirat;     // "Díjbekérő lista nyomtatása"
  QString SugoOldal;
  QString ErtekElotag;  // "Dijbekero_lista_"
  QString Cim;          // "Díjbekérők listája"
  QString DarabSzo;     // "db": "( 12 db )"
  std::span<const TListaOszlopTerv> Oszlopok;
};

class TSzolgListanyomtKeret : public TListanyomtKeret {
  Q_OBJECT
 public:
  TSzolgListanyomtKeret(const TSzolgListaLeiras& leiras, TSzolgNyilvKeret* nyilvantartas, QWidget* parent);

 protected:
  std::unique_ptr<Riport> RiportFelepites() override;

 private:
  TSzolgListaLeiras m_leiras;
  TSzolgNyilvKeret* m_nyilvantartas;
};
