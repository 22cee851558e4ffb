/*
 * Builds the printed form of the supplier-order item list from the rows and totals of the list
 * window that opened it. The constructor adds three options to the shared print frame, and
 * RiportFelepites reads them to choose the columns, lays out the table and adds the amount totals.
 * The list window has to stay alive while this form is used, as just a pointer to it is kept.
 */
#include "purchasing/szallmegrendelesteteleslistanyomt.h"

#include <QCheckBox>

#include "common/szamok.h"
#include "purchasing/szallmegrendelesteteleslista.h"
#include "session/foablakadatok.h"

namespace {

const QString kCim = QStringLiteral("Szállítói megrendelés-tételek listája");
// The common beginning of the option keys, also handed to the frame; changing it would cut the
// options off from their stored values.
const QString kElotag = QStringLiteral("SzallMegrendelesteteleslista_");

}  // namespace

TSzallMegrendelesteteleslistanyomtForm::TSzallMegrendelesteteleslistanyomtForm(TSzallMegrendelesteteleslistaForm* lista,
                                                                               QWidget* parent)
    : TListanyomtKeret(QStringLiteral("SzallMegrendelesteteleslistanyomtForm"),
                       QStringLiteral("Szállítói megrendelés-tételek lista nyomtatása"),
                       QStringLiteral("kimutatas_teteleslista_szmegrendeles_nyomtatas.htm"), kElotag, lista, parent),
      m_lista(lista) {
  // Each option gets a key made of the prefix and its own word, and the last argument "0" leaves
  // it off by default.
  CBPartner = Opcio(QStringLiteral("CBPartner"), QStringLiteral("Partner nevének megjelenítése"),
                    kElotag + QStringLiteral("partner"), QStringLiteral("0"));
  CBMegjegyzes = Opcio(QStringLiteral("CBMegjegyzes"), QStringLiteral("Megjegyzés megjelenítése"),
                       kElotag + QStringLiteral("megjegyzés"), QStringLiteral("0"));
  CBIktatoszam = Opcio(QStringLiteral("CBIktatoszam"), QStringLiteral("Iktatószám megjelenítése"),
                       kElotag + QStringLiteral("iktatoszam"), QStringLiteral("0"));
}

std::unique_ptr<Riport> TSzallMegrendelesteteleslistanyomtForm::RiportFelepites() {
  auto riport = UjRiport(kCim, true);
  riport->Adatok = Sorok();
  const TSzallMegrendelesteteleslistaForm& l = *m_lista;
  // Columns print in the order they are appended, so each optional column is added at its place in
  // the row and not at the end.
  QList<TListaOszlop> oszlopok{ListaOszlop(QStringLiteral("Sorsz."), 12, QStringLiteral("FEJID")),
                              TeteleslistaKeltOszlop()};
  if (CBIktatoszam->isChecked())
    oszlopok << ListaOszlop(QStringLiteral("Iktatószám"), 22, QStringLiteral("IKTATOSZAM"));
  if (CBPartner->isChecked())
    oszlopok << ListaOszlop(QStringLiteral("Partner neve"), 40, QStringLiteral("UGYFELNEV"));
  oszlopok << ListaOszlop(QStringLiteral("Termék neve"), 50, QStringLiteral("TERMEKNEV"))
           << ListaOszlop(QStringLiteral("Termékkód"), 20, QStringLiteral("TERMEKKOD"))
           << ListaOszlop(QStringLiteral("Cikkszám"), 20, QStringLiteral("CIKKSZAM"))
           << ListaOszlop(QStringLiteral("Menny."), 16, QStringLiteral("MENNYISEG"), Foablak().MennyisegTizedes)
           << ListaOszlop(QStringLiteral("Mee."), 10, QStringLiteral("MEE"))
           << ListaOszlop(QStringLiteral("Kedv."), 12, QStringLiteral("KEDVEZMENY"), 2)
           << TeteleslistaEgysegarOszlop(l)
           << ListaOszlop(QStringLiteral("Pénzn."), 10, QStringLiteral("DEVIZANEM"))
           << ListaOszlop(QStringLiteral("ÁFA"), 10, QStringLiteral("AFAKULCS"))
           << ListaOszlop(QStringLiteral("Nettó"), 22, QStringLiteral("NETTO"), l.OsszegTizedes)
           << ListaOszlop(QStringLiteral("ÁFA"), 20, QStringLiteral("AFA"), l.OsszegTizedes)
           << ListaOszlop(QStringLiteral("Bruttó"), 22, QStringLiteral("BRUTTO"), l.OsszegTizedes);
  // The comment can be long, so this column may wrap. The flag is set through last(), which is
  // right just directly after the append.
  if (CBMegjegyzes->isChecked()) {
    oszlopok << ListaOszlop(QStringLiteral("Megjegyzés"), 40, QStringLiteral("MEGJEGYZES"));
    oszlopok.last().Sortores = true;
  }
  const TTetelOsszesenek& o = l.Osszesen();
  // The total of the quantity is put in afterwards, by looking the column up by its field name,
  // because its position shifts with the options: it is the sixth column with neither option, and
  // the eighth with both filing number and partner.
  for (TListaOszlop& oszlop : oszlopok)
    if (oszlop.Mezo == QLatin1String("MENNYISEG"))
      oszlop.Osszesen = TeteleslistaMennyisegOsszesen(l);
  // The column list has to be complete here, quantity total included, since both the table and the
  // totals below are laid out from it.
  ListaRiportFelepites(*riport, Fej(kCim, QStringLiteral("tétel")), oszlopok, Stilus());
  // The field names and the totals are paired by position: net, VAT, gross. The decimals are those
  // of the list window, so that print and screen agree.
  DevizankentiOsszesen(*riport, oszlopok,
                       {l.TetelBeallitas().TempTabla,
                        {QStringLiteral("NETTO"), QStringLiteral("AFA"), QStringLiteral("BRUTTO")},
                        l.OsszegTizedes,
                        {o.Netto, o.Afa, o.Brutto}});
  return riport;
}
