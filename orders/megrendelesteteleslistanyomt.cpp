/*
 * Prints the order line list by describing its columns to a shared print frame, which gets the
 * window name, titles, help page and settings prefix from the constructor. The frame supplies
 * common options such as the comment box, and this class adds one for the filing number. The
 * options are read when the columns are built, so a later tick has no effect on columns already
 * returned.
 */
#include "orders/megrendelesteteleslistanyomt.h"

#include <QCheckBox>

#include "orders/megrendelesteteleslista.h"
#include "session/foablakadatok.h"

namespace {

// Prefix of the stored print options; the filing number box is kept under
// "Megrendelesteteleslista_iktatoszam".
const QString kElotag = QStringLiteral("Megrendelesteteleslista_");

}  // namespace

TMegrendelesteteleslistanyomtForm::TMegrendelesteteleslistanyomtForm(TMegrendelesteteleslistaForm* lista,
                                                                     QWidget* parent)
    : TTeteleslistanyomtKeret({QStringLiteral("MegrendelesteteleslistanyomtForm"),
                               QStringLiteral("Vevői megrendelés-tételek lista nyomtatása"),
                               QStringLiteral("kimutatas_teteleslista_megrendeles_nyomtatas.htm"), kElotag,
                               QStringLiteral("Vevői megrendelés-tételek listája")},
                              lista, parent) {
  // Unticked until the user has chosen otherwise, as the default is "0".
  CBIktatoszam = Opcio(QStringLiteral("CBIktatoszam"), QStringLiteral("Iktatószám megjelenítése"),
                       kElotag + QStringLiteral("iktatoszam"), QStringLiteral("0"));
}

// The filing number, when asked for and not blank, under the product.
QList<TListaOszlop> TMegrendelesteteleslistanyomtForm::Oszlopok() const {
  const int osszeg = Lista->OsszegTizedes;
  const bool iktatoszam = CBIktatoszam->isChecked();
  // Captures the tick by value, because the lambda leaves this method inside the returned column
  // and is called for rows later. A reference to the local would dangle.
  const auto alatta = [iktatoszam](const RiportKornyezet& k) {
    const QString i = k.Mezo(QStringLiteral("IKTATOSZAM")).toString().trimmed();
    return iktatoszam && !i.isEmpty() ? QStringList{i} : QStringList();
  };
  // The first column prints FEJID, so lines of one order repeat the same number. Of the two
  // columns headed "ÁFA" the first is the rate and the second the amount. Quantities take the main
  // window's decimals, while the three sums take the list's own.
  return {ListaOszlop(QStringLiteral("Sorsz."), 12, QStringLiteral("FEJID")),
          TeteleslistaKeltOszlop(),
          TeteleslistaNevOszlop(alatta, CBMegjegyzes->isChecked()),
          ListaOszlop(QStringLiteral("Termékkód"), 20, QStringLiteral("TERMEKKOD")),
          ListaOszlop(QStringLiteral("Cikkszám"), 20, QStringLiteral("CIKKSZAM")),
          ListaOszlop(QStringLiteral("Menny."), 14, QStringLiteral("MENNYISEG"), Foablak().MennyisegTizedes),
          ListaOszlop(QStringLiteral("Mee."), 9, QStringLiteral("MEE")),
          TeteleslistaKedvezmenyOszlop(),
          TeteleslistaEgysegarOszlop(*Lista),
          ListaOszlop(QStringLiteral("ÁFA"), 9, QStringLiteral("AFAKULCS")),
          ListaOszlop(QStringLiteral("Pénzn."), 9, QStringLiteral("DEVIZANEM")),
          ListaOszlop(QStringLiteral("Nettó"), 22, QStringLiteral("NETTO"), osszeg),
          ListaOszlop(QStringLiteral("ÁFA"), 20, QStringLiteral("AFA"), osszeg),
          ListaOszlop(QStringLiteral("Bruttó"), 22, QStringLiteral("BRUTTO"), osszeg)};
}

QString TMegrendelesteteleslistanyomtForm::EgyDevizasOsszesenCim(const QString& devizanem) const {
  return QStringLiteral("Összesen (") + devizanem + QStringLiteral("):");
}
