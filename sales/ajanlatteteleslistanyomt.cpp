#include "sales/ajanlatteteleslistanyomt.h"

#include <QCheckBox>

#include "common/szamok.h"
#include "sales/ajanlatteteleslista.h"
#include "session/foablakadatok.h"

namespace {

const QString kElotag = QStringLiteral("Arajanlatteteleslista_");
const QString kCim = QStringLiteral("Árajánlat-tételek listája");
constexpr double kSor = 4.5;

QString ertekNev(const char* nev) { return kElotag + QString::fromUtf8(nev); }

}  // namespace

TAjanlatteteleslistanyomtForm::TAjanlatteteleslistanyomtForm(TAjanlatteteleslistaForm* lista, QWidget* parent)
    : TListanyomtKeret(QStringLiteral("AjanlatteteleslistanyomtForm"),
                       QStringLiteral("Árajánlat-tételek lista nyomtatása"),
                       QStringLiteral("kimutatas_teteleslista_ajanlat_nyomtatas.htm"), kElotag, lista, parent),
      m_lista(lista) {
  TDevizaBlokk blokk;
  blokk.TempTabla = QStringLiteral("tempajanlattetelek");
  blokk.OsszegMezok = {QStringLiteral("NETTO"), QStringLiteral("AFA"), QStringLiteral("BRUTTO")};
  blokk.SorMezok = {lista->NettoEgysegar() ? QStringLiteral("EGYSEGARNETTO") : QStringLiteral("EGYSEGARBRUTTO")};
  blokk.Tizedes = lista->OsszegTizedesek;
  blokk.VegosszegTizedes = Foablak().FoDevizaReszTizedes;
  blokk.AlapOsszegek = [lista] {
    const TTetelOsszesenek& o = lista->Osszesen();
    return QList<double>{o.NettoBase, o.AfaBase, o.BruttoBase};
  };
  blokk.Devizanem = lista->Osszesen().Devizanem;
  blokk.OpcioErtek = ertekNev("alapvaluta");
  blokk.ArfolyamTol = QStringLiteral("MENNYISEG");
  blokk.ArfolyamIg = QStringLiteral("AFAKULCS");
  DevizaBlokkBeallitas(blokk);
  CBPartner = Opcio(QStringLiteral("CBPartner"), QStringLiteral("Partner nevének megjelenítése"), ertekNev("partner"),
                    QStringLiteral("0"));
  CBMegjegyzes = Opcio(QStringLiteral("CBMegjegyzes"), QStringLiteral("Megjegyzés megjelenítése"),
                       ertekNev("megjegyzés"), QStringLiteral("0"),
                       QStringLiteral("Csak akkor jelenik meg a listán, ha van megjegyzés a tételhez!"));
}

QList<TListaOszlop> TAjanlatteteleslistanyomtForm::oszlopok() const {
  const TMainFormAdatok& f = Foablak();
  const bool netto = m_lista->NettoEgysegar();
  const int osszeg = m_lista->OsszegTizedesek;
  TListaOszlop kelt = ListaOszlop(QStringLiteral("Kelt"), 18, QStringLiteral("KELT"));
  kelt.Ertek = [](const RiportKornyezet& k) {
    return k.Mezo(QStringLiteral("KELT")).toDate().toString(QStringLiteral("yyyy.MM.dd."));
  };
  // The comment under the name, when asked for and not empty.
  TListaOszlop nev = ListaOszlop(QStringLiteral("Termék neve"), 60, QStringLiteral("TERMEKNEV"));
  nev.Sortores = true;
  const bool megjegyzes = CBMegjegyzes->isChecked();
  nev.Ertek = [megjegyzes](const RiportKornyezet& k) {
    QString szoveg = k.Mezo(QStringLiteral("TERMEKNEV")).toString();
    const QString m = k.Mezo(QStringLiteral("MEGJEGYZES")).toString().trimmed();
    if (megjegyzes && !m.isEmpty())
      szoveg += QLatin1Char('\n') + m;
    return szoveg;
  };
  TListaOszlop kedvezmeny = ListaOszlop(QStringLiteral("Kedv."), 14, QStringLiteral("KEDVEZMENY"), 2);
  kedvezmeny.Ertek = [](const RiportKornyezet& k) {
    return SzamFormazas(k.Mezo(QStringLiteral("KEDVEZMENY")).toDouble(), 2) + QLatin1Char('%');
  };
  return {ListaOszlop(QStringLiteral("Sorsz."), 12, QStringLiteral("FEJID")),
          kelt,
          nev,
          ListaOszlop(QStringLiteral("Termékkód"), 20, QStringLiteral("TERMEKKOD")),
          ListaOszlop(QStringLiteral("Cikkszám"), 20, QStringLiteral("CIKKSZAM")),
          ListaOszlop(QStringLiteral("Menny."), 14, QStringLiteral("MENNYISEG"), f.MennyisegTizedes),
          ListaOszlop(QStringLiteral("Mee."), 9, QStringLiteral("MEE")),
          kedvezmeny,
          ListaOszlop(QStringLiteral("ÁFA"), 9, QStringLiteral("AFAKULCS")),
          ListaOszlop(QStringLiteral("Pénzn."), 9, QStringLiteral("DEVIZANEM")),
          ListaOszlop(netto ? QStringLiteral("Egységár") : QStringLiteral("Br. egységár"), 20,
                      netto ? QStringLiteral("EGYSEGARNETTO") : QStringLiteral("EGYSEGARBRUTTO"),
                      m_lista->EgysegarTizedesek),
          ListaOszlop(QStringLiteral("Nettó"), 22, QStringLiteral("NETTO"), osszeg),
          ListaOszlop(QStringLiteral("ÁFA"), 20, QStringLiteral("AFA"), osszeg),
          ListaOszlop(QStringLiteral("Bruttó"), 22, QStringLiteral("BRUTTO"), osszeg)};
}

std::unique_ptr<Riport> TAjanlatteteleslistanyomtForm::RiportFelepites() {
  auto riport = UjRiport(kCim, true);
  riport->Adatok = Sorok();
  const QList<TListaOszlop> o = oszlopok();
  ListaRiportFelepites(*riport, Fej(kCim, QStringLiteral("tétel")), o, Stilus());
  // The extra lines of a row carry its shading on.
  auto szamlalo = std::make_shared<TOldalSorSzamlalo>();
  DevizaBlokkRiport(*riport, o, szamlalo);
  const int menny = 5;
  RiportSav& partnerSor = riport->Reszlet.Regio(kSor);
  partnerSor.lathato = CBPartner->isChecked();
  if (CBSatirozas->isChecked())
    ListaSorSatirozas(partnerSor, ListaOldalSzelesseg(*riport), szamlalo);
  partnerSor.Mezo(ListaOszlopCella(*riport, o, menny, int(o.size()) - 1), QStringLiteral("UGYFELNEV"))
      .Nev(QStringLiteral("Partner"))
      .Meret(8);
  // The quantity of a list of one unit.
  const TTetelOsszesenek& osszesen = m_lista->Osszesen();
  if (!osszesen.Mee.trimmed().isEmpty()) {
    RiportSav& mennyiseg = riport->Osszesito.Regio(kSor + 2);
    QRectF cim = ListaOszlopCella(*riport, o, menny - 2, menny - 1);
    cim.moveTop(1);
    mennyiseg.Szoveg(cim, QStringLiteral("Összesen:")).Nev(QStringLiteral("MennyisegCim")).Meret(8).Felkover().Jobbra();
    QRectF hely = ListaOszlopCella(*riport, o, menny, menny + 1);
    hely.moveTop(1);
    mennyiseg
        .Szoveg(hely, SzamFormazas(osszesen.Mennyiseg, quint8(Foablak().MennyisegTizedes)) + QLatin1Char(' ') +
                          osszesen.Mee)
        .Nev(QStringLiteral("Mennyiseg"))
        .Meret(8)
        .Felkover();
  }
  return riport;
}
