/*
 * Gives the base print frame its settings and columns for the printed item list. The date caption
 * is taken from the list form and replaces the one of the shared date column, so one print form
 * serves more than one kind of document.
 */
#include "sales/dijbekeroteteleslistanyomt.h"

#include <QCheckBox>

#include "sales/dijbekeroteteleslista.h"
#include "session/foablakadatok.h"

namespace {

// The rate of the home-currency line under the quantity, unit, VAT key and
// discount.
TTeteleslistanyomtBeallitas arfolyamHellyel(TTeteleslistanyomtBeallitas b) {
  b.ArfolyamTol = QStringLiteral("MENNYISEG");
  b.ArfolyamIg = QStringLiteral("KEDVEZMENY");
  return b;
}

}  // namespace

// arfolyamHellyel works on its own copy, so the print settings stored in the list keep their
// values for the next print window.
TSzolgTeteleslistanyomtForm::TSzolgTeteleslistanyomtForm(const TTeteleslistanyomtBeallitas& beallitas,
                                                         TSzolgTeteleslistaForm* lista, QWidget* parent)
    : TTeteleslistanyomtKeret(arfolyamHellyel(beallitas), lista, parent), m_keltFelirat(lista->KeltFelirat()) {}

QList<TListaOszlop> TSzolgTeteleslistanyomtForm::Oszlopok() const {
  // Amounts take their decimals from the list, the quantity from the main window's setting. The
  // columns are built anew on each call, so the comment check box counts as it stands at that
  // moment.
  const int osszeg = Lista->OsszegTizedes;
  TListaOszlop kelt = TeteleslistaKeltOszlop();
  kelt.Felirat = m_keltFelirat;
  return {ListaOszlop(QStringLiteral("Sorsz."), 12, QStringLiteral("FEJID")),
          kelt,
          TeteleslistaNevOszlop({}, CBMegjegyzes->isChecked()),
          ListaOszlop(QStringLiteral("Termékkód"), 20, QStringLiteral("TERMEKKOD")),
          ListaOszlop(QStringLiteral("Cikkszám"), 20, QStringLiteral("CIKKSZAM")),
          ListaOszlop(QStringLiteral("Menny."), 14, QStringLiteral("MENNYISEG"), Foablak().MennyisegTizedes),
          ListaOszlop(QStringLiteral("Mee."), 9, QStringLiteral("MEE")),
          ListaOszlop(QStringLiteral("ÁFA"), 9, QStringLiteral("AFAKULCS")),
          TeteleslistaKedvezmenyOszlop(),
          TeteleslistaEgysegarOszlop(*Lista),
          ListaOszlop(QStringLiteral("Pénzn."), 9, QStringLiteral("DEVIZANEM")),
          ListaOszlop(QStringLiteral("Nettó"), 22, QStringLiteral("NETTO"), osszeg),
          ListaOszlop(QStringLiteral("ÁFA"), 20, QStringLiteral("AFA"), osszeg),
          ListaOszlop(QStringLiteral("Bruttó"), 22, QStringLiteral("BRUTTO"), osszeg)};
}
