#include "purchasing/bejovoszamlateteleslistanyomt.h"

#include <QCheckBox>

#include "common/szamok.h"
#include "purchasing/bejovoszamlateteleslista.h"
#include "session/foablakadatok.h"

namespace {

const QString kCim = QStringLiteral("Bejövő számlatételek listája");
const QString kElotag = QStringLiteral("Bejovo szamla teteles lista_");

}  // namespace

TBejovoSzamlateteleslistanyomtForm::TBejovoSzamlateteleslistanyomtForm(TBejovoSzamlateteleslistaForm* lista,
                                                                       QWidget* parent)
    : TListanyomtKeret(QStringLiteral("BejovoSzamlateteleslistanyomtForm"),
                       QStringLiteral("Bejövő számlatételek lista nyomtatása"),
                       QStringLiteral("kimutatas_teteleslista_bejovoszamla_nyomtatas.htm"), kElotag, lista, parent),
      m_lista(lista) {
  CBPartner = Opcio(QStringLiteral("CBPartner"), QStringLiteral("Bizonylatszám és partner nevének megjelenítése"),
                    kElotag + QStringLiteral("partner"), QStringLiteral("0"));
  CBMegjegyzes = Opcio(QStringLiteral("CBMegjegyzes"), QStringLiteral("Megjegyzés megjelenítése"),
                       kElotag + QStringLiteral("megjegyzés"), QStringLiteral("0"));
  const TMainFormAdatok& f = Foablak();
  TDevizaBlokk blokk;
  blokk.TempTabla = QStringLiteral("tempbejovoszamlatetelek");
  blokk.OsszegMezok = {QStringLiteral("NETTO"), QStringLiteral("AFA"), QStringLiteral("BRUTTO")};
  blokk.Tizedes = lista->OsszegTizedes;
  blokk.VegosszegTizedes = f.FoDevizaReszTizedes;
  blokk.AlapTizedes = f.FoDevizaReszTizedes;
  blokk.SorMezok = {lista->NettoEgysegar() ? QStringLiteral("EGYSEGARNETTO") : QStringLiteral("EGYSEGARBRUTTO")};
  blokk.AlapOsszegek = [lista] {
    const TTetelOsszesenek& o = lista->Osszesen();
    return QList<double>{o.NettoBase, o.AfaBase, o.BruttoBase};
  };
  blokk.Devizanem = lista->Osszesen().Devizanem;
  blokk.OpcioErtek = kElotag + QStringLiteral("alapvaluta");
  blokk.ArfolyamTol = QStringLiteral("KELT");
  blokk.ArfolyamIg = QStringLiteral("VTSZ");
  DevizaBlokkBeallitas(blokk);
}

// The product name with the lines under it, each when asked for: the
// invoice number and partner, the comment when there is one.
TListaOszlop TBejovoSzamlateteleslistanyomtForm::nevOszlop() const {
  TListaOszlop nev = ListaOszlop(QStringLiteral("Termék neve"), 60, QStringLiteral("TERMEKNEV"));
  nev.Sortores = true;
  const bool partner = CBPartner->isChecked();
  const bool megjegyzes = CBMegjegyzes->isChecked();
  nev.Ertek = [=](const RiportKornyezet& k) {
    QStringList sorok{k.Mezo(QStringLiteral("TERMEKNEV")).toString()};
    if (partner)
      sorok << k.Mezo(QStringLiteral("SZAMLASZAM")).toString() + QStringLiteral(", ") +
                   k.Mezo(QStringLiteral("UGYFELNEV")).toString();
    const QString m = k.Mezo(QStringLiteral("MEGJEGYZES")).toString().trimmed();
    if (megjegyzes && !m.isEmpty())
      sorok << m;
    return sorok.join(QLatin1Char('\n'));
  };
  return nev;
}

std::unique_ptr<Riport> TBejovoSzamlateteleslistanyomtForm::RiportFelepites() {
  auto riport = UjRiport(kCim, true);
  riport->Adatok = Sorok();
  const TBejovoSzamlateteleslistaForm& l = *m_lista;
  const int menny = Foablak().MennyisegTizedes;
  const bool netto = l.NettoEgysegar();
  TListaOszlop kelt = ListaOszlop(QStringLiteral("Kelt"), 18, QStringLiteral("KELT"));
  kelt.Formatum = QStringLiteral("yyyy.MM.dd.");
  TListaOszlop mennyiseg = ListaOszlop(QStringLiteral("Menny."), 16, QStringLiteral("MENNYISEG"), menny);
  const TTetelOsszesenek& o = l.Osszesen();
  if (!o.Mee.isEmpty())
    mennyiseg.Osszesen = SzamFormazas(o.Mennyiseg, quint8(menny)) + QLatin1Char(' ') + o.Mee;
  const QList<TListaOszlop> oszlopok{
      ListaOszlop(QStringLiteral("Sorsz."), 12, QStringLiteral("FEJID")),
      kelt,
      nevOszlop(),
      ListaOszlop(QStringLiteral("Termékkód"), 20, QStringLiteral("TERMEKKOD")),
      ListaOszlop(QStringLiteral("Vtsz/Szj/Teszor"), 18, QStringLiteral("VTSZ")),
      mennyiseg,
      ListaOszlop(QStringLiteral("Mee."), 10, QStringLiteral("MEE")),
      ListaOszlop(netto ? QStringLiteral("Egységár") : QStringLiteral("Br. egységár"), 20,
                  netto ? QStringLiteral("EGYSEGARNETTO") : QStringLiteral("EGYSEGARBRUTTO"), l.EgysegarTizedes),
      ListaOszlop(QStringLiteral("ÁFA"), 10, QStringLiteral("AFAKULCS")),
      ListaOszlop(QStringLiteral("Pénzn."), 10, QStringLiteral("DEVIZANEM")),
      ListaOszlop(QStringLiteral("Nettó"), 22, QStringLiteral("NETTO"), l.OsszegTizedes),
      ListaOszlop(QStringLiteral("ÁFA"), 20, QStringLiteral("AFA"), l.OsszegTizedes),
      ListaOszlop(QStringLiteral("Bruttó"), 22, QStringLiteral("BRUTTO"), l.OsszegTizedes)};
  ListaRiportFelepites(*riport, Fej(kCim, QStringLiteral("tétel")), oszlopok, Stilus());
  if (!o.Mee.isEmpty()) {
    QRectF cim = ListaOszlopCella(*riport, oszlopok, 3, 4);
    cim.moveTop(1);
    riport->Osszesito.Szoveg(cim, QStringLiteral("Összesen:")).Nev(QStringLiteral("MennyisegCim")).Meret(8).Felkover().Jobbra();
  }
  DevizaBlokkRiport(*riport, oszlopok, std::make_shared<TOldalSorSzamlalo>());
  return riport;
}
