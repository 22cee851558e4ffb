/*
 * Supplies the titles and the columns for printing the quote item list, while
 * TTeteleslistanyomtKeret does the rest. The columns are put together from the list window's
 * settings and this window's own check box, so they follow the state at the time of the call.
 */
#include "sales/ajanlatteteleslistanyomt.h"

#include <QCheckBox>

#include "sales/ajanlatteteleslista.h"
#include "session/foablakadatok.h"

// The settings are matched by position and are all text, so swapping two of them still compiles
// but gives the base the wrong value.
TAjanlatteteleslistanyomtForm::TAjanlatteteleslistanyomtForm(TAjanlatteteleslistaForm* lista, QWidget* parent)
    : TTeteleslistanyomtKeret({QStringLiteral("AjanlatteteleslistanyomtForm"),
                               QStringLiteral("Árajánlat-tételek lista nyomtatása"),
                               QStringLiteral("kimutatas_teteleslista_ajanlat_nyomtatas.htm"),
                               QStringLiteral("Arajanlatteteleslista_"), QStringLiteral("Árajánlat-tételek listája"),
                               QStringLiteral("MENNYISEG"), QStringLiteral("AFAKULCS")},
                              lista, parent) {}

// The state of CBMegjegyzes is read at each call, so a change of the box takes effect only when
// the columns are asked for again.
QList<TListaOszlop> TAjanlatteteleslistanyomtForm::Oszlopok() const {
  // The net, VAT and gross columns share the list window's decimals, whereas the quantity takes
  // its own from the main window's data.
  const int osszeg = Lista->OsszegTizedes;
  return {ListaOszlop(QStringLiteral("Sorsz."), 12, QStringLiteral("FEJID")),
          TeteleslistaKeltOszlop(),
          TeteleslistaNevOszlop({}, CBMegjegyzes->isChecked()),
          ListaOszlop(QStringLiteral("Termékkód"), 20, QStringLiteral("TERMEKKOD")),
          ListaOszlop(QStringLiteral("Cikkszám"), 20, QStringLiteral("CIKKSZAM")),
          ListaOszlop(QStringLiteral("Menny."), 14, QStringLiteral("MENNYISEG"), Foablak().MennyisegTizedes),
          ListaOszlop(QStringLiteral("Mee."), 9, QStringLiteral("MEE")),
          TeteleslistaKedvezmenyOszlop(),
          ListaOszlop(QStringLiteral("ÁFA"), 9, QStringLiteral("AFAKULCS")),
          ListaOszlop(QStringLiteral("Pénzn."), 9, QStringLiteral("DEVIZANEM")),
          TeteleslistaEgysegarOszlop(*Lista),
          ListaOszlop(QStringLiteral("Nettó"), 22, QStringLiteral("NETTO"), osszeg),
          ListaOszlop(QStringLiteral("ÁFA"), 20, QStringLiteral("AFA"), osszeg),
          ListaOszlop(QStringLiteral("Bruttó"), 22, QStringLiteral("BRUTTO"), osszeg)};
}
