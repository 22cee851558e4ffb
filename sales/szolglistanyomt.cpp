/*
 * Turns a register's current list into a landscape report, taking the decimals and totals from the
 * register itself so that the print agrees with the grid.
 */
#include "sales/szolglistanyomt.h"

#include "sales/szolgnyilv.h"

TSzolgListanyomtKeret::TSzolgListanyomtKeret(const TSzolgListaLeiras& leiras, TSzolgNyilvKeret* nyilvantartas,
                                             QWidget* parent)
    : TListanyomtKeret(leiras.Nev, leiras.Felirat, leiras.SugoOldal, leiras.ErtekElotag, nyilvantartas, parent),
      m_leiras(leiras),
      m_nyilvantartas(nyilvantartas) {}

std::unique_ptr<Riport> TSzolgListanyomtKeret::RiportFelepites() {
  auto riport = UjRiport(m_leiras.Cim, true);
  riport->Adatok = Sorok();
  const TSzolgNyilvKeret& n = *m_nyilvantartas;
  // ListaSQL set these decimals when the list was built, so the mask follows the listed
  // currencies.
  QList<TListaOszlop> oszlopok = ListaOszlopok(m_leiras.Oszlopok, SzamMaszk(n.OsszegTizedes));
  // The calculated column is the register's, not the list table's.
  for (TListaOszlop& o : oszlopok)
    if (o.Mezo == QLatin1String("CALCSTATUSZNEV"))
      o.Ertek = [](const RiportKornyezet& k) -> QVariant { return SzolgStatuszNev(k.Mezo(QStringLiteral("STATUSZ"))); };
  ListaRiportFelepites(*riport, Fej(m_leiras.Cim, m_leiras.DarabSzo), oszlopok, Stilus());
  DevizankentiOsszesen(*riport, oszlopok, n.Osszesen());
  return riport;
}
