#include "purchasing/szallmegrendelesteteleslistanyomt.h"

#include <QCheckBox>

#include "common/beallitasok.h"
#include "common/szamok.h"
#include "purchasing/szallmegrendelesteteleslista.h"
#include "session/foablakadatok.h"

namespace {

const QString kCim = QStringLiteral("Szállítói megrendelés-tételek listája");
const QString kElotag = QStringLiteral("SzallMegrendelesteteleslista_");

}  // namespace

TSzallMegrendelesteteleslistanyomtForm::TSzallMegrendelesteteleslistanyomtForm(TSzallMegrendelesteteleslistaForm* lista,
                                                                               QWidget* parent)
    : TListanyomtKeret(QStringLiteral("SzallMegrendelesteteleslistanyomtForm"),
                       QStringLiteral("Szállítói megrendelés-tételek lista nyomtatása"),
                       QStringLiteral("kimutatas_teteleslista_szmegrendeles_nyomtatas.htm"), kElotag, lista, parent),
      m_lista(lista) {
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
  const bool netto = BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) == QLatin1String("0");
  QList<TListaOszlop> oszlopok{ListaOszlop(QStringLiteral("Sorsz."), 12, QStringLiteral("FEJID")),
                              ListaOszlop(QStringLiteral("Kelt"), 18, QStringLiteral("KELT"))};
  oszlopok.last().Formatum = QStringLiteral("yyyy.MM.dd.");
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
           << ListaOszlop(netto ? QStringLiteral("Egységár") : QStringLiteral("Br. egységár"), 20,
                          netto ? QStringLiteral("EGYSEGARNETTO") : QStringLiteral("EGYSEGARBRUTTO"), l.EgysegarTizedes)
           << ListaOszlop(QStringLiteral("Pénzn."), 10, QStringLiteral("DEVIZANEM"))
           << ListaOszlop(QStringLiteral("ÁFA"), 10, QStringLiteral("AFAKULCS"))
           << ListaOszlop(QStringLiteral("Nettó"), 22, QStringLiteral("NETTO"), l.OsszegTizedes)
           << ListaOszlop(QStringLiteral("ÁFA"), 20, QStringLiteral("AFA"), l.OsszegTizedes)
           << ListaOszlop(QStringLiteral("Bruttó"), 22, QStringLiteral("BRUTTO"), l.OsszegTizedes);
  if (CBMegjegyzes->isChecked()) {
    oszlopok << ListaOszlop(QStringLiteral("Megjegyzés"), 40, QStringLiteral("MEGJEGYZES"));
    oszlopok.last().Sortores = true;
  }
  const TTetelOsszesenek& o = l.Osszesen();
  if (!o.Mee.isEmpty()) {
    for (TListaOszlop& oszlop : oszlopok)
      if (oszlop.Mezo == QLatin1String("MENNYISEG"))
        oszlop.Osszesen = SzamFormazas(o.Mennyiseg, quint8(Foablak().MennyisegTizedes)) + QLatin1Char(' ') + o.Mee;
  }
  ListaRiportFelepites(*riport, Fej(kCim, QStringLiteral("tétel")), oszlopok, Stilus());
  DevizankentiOsszesen(*riport, oszlopok,
                       {QStringLiteral("tempszmegrendlistatetelek"),
                        {QStringLiteral("NETTO"), QStringLiteral("AFA"), QStringLiteral("BRUTTO")},
                        l.OsszegTizedes,
                        {o.Netto, o.Afa, o.Brutto}});
  return riport;
}
