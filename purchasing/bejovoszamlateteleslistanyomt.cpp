/*
 * Turns the rows of an open item list into a printable report. The constructor sets up the options
 * and the home-currency block; the two check boxes are read when RiportFelepites runs, so a new
 * build follows the current choice. RiportFelepites puts the columns together, hands them to the
 * frame's layout and then adds the quantity label and the currency block, which take the same
 * column list. Rows, decimals and the quantity total come from the list form, so that form must
 * still exist when a report is built.
 */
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
  TDevizaBlokk blokk = TeteleslistaDevizaBlokk(*lista, kElotag + QStringLiteral("alapvaluta"));
  blokk.AlapTizedes = Foablak().FoDevizaReszTizedes;
  blokk.ArfolyamTol = QStringLiteral("KELT");
  blokk.ArfolyamIg = QStringLiteral("VTSZ");
  DevizaBlokkBeallitas(blokk);
}

// The product name with the lines under it, each when asked for: the
// invoice number and partner, the comment when there is one.
TListaOszlop TBejovoSzamlateteleslistanyomtForm::nevOszlop() const {
  const bool partner = CBPartner->isChecked();
  // The lambda captures the check state by value because the column keeps it after this method has
  // returned. With the option on, invoice number "A12" and partner "Minta" give the one line "A12,
  // Minta"; with it off, the empty list adds no line.
  return TeteleslistaNevOszlop(
      [partner](const RiportKornyezet& k) {
        return partner ? QStringList{k.Mezo(QStringLiteral("SZAMLASZAM")).toString() + QStringLiteral(", ") +
                                     k.Mezo(QStringLiteral("UGYFELNEV")).toString()}
                       : QStringList();
      },
      CBMegjegyzes->isChecked());
}

std::unique_ptr<Riport> TBejovoSzamlateteleslistanyomtForm::RiportFelepites() {
  auto riport = UjRiport(kCim, true);
  riport->Adatok = Sorok();
  const TBejovoSzamlateteleslistaForm& l = *m_lista;
  TListaOszlop mennyiseg =
      ListaOszlop(QStringLiteral("Menny."), 16, QStringLiteral("MENNYISEG"), Foablak().MennyisegTizedes);
  mennyiseg.Osszesen = TeteleslistaMennyisegOsszesen(l);
  const QList<TListaOszlop> oszlopok{
      ListaOszlop(QStringLiteral("Sorsz."), 12, QStringLiteral("FEJID")),
      TeteleslistaKeltOszlop(),
      nevOszlop(),
      ListaOszlop(QStringLiteral("Termékkód"), 20, QStringLiteral("TERMEKKOD")),
      ListaOszlop(QStringLiteral("Vtsz/Szj/Teszor"), 18, QStringLiteral("VTSZ")),
      mennyiseg,
      ListaOszlop(QStringLiteral("Mee."), 10, QStringLiteral("MEE")),
      TeteleslistaEgysegarOszlop(l),
      ListaOszlop(QStringLiteral("ÁFA"), 10, QStringLiteral("AFAKULCS")),
      ListaOszlop(QStringLiteral("Pénzn."), 10, QStringLiteral("DEVIZANEM")),
      ListaOszlop(QStringLiteral("Nettó"), 22, QStringLiteral("NETTO"), l.OsszegTizedes),
      ListaOszlop(QStringLiteral("ÁFA"), 20, QStringLiteral("AFA"), l.OsszegTizedes),
      ListaOszlop(QStringLiteral("Bruttó"), 22, QStringLiteral("BRUTTO"), l.OsszegTizedes)};
  ListaRiportFelepites(*riport, Fej(kCim, QStringLiteral("tétel")), oszlopok, Stilus());
  if (!mennyiseg.Osszesen.isEmpty()) {
    // Counted from 0, columns 3 and 4 are the product code and the VTSZ, directly left of the
    // quantity. A column inserted before them shifts these indexes. Without a quantity total the
    // label is left out as well.
    QRectF cim = ListaOszlopCella(*riport, oszlopok, 3, 4);
    cim.moveTop(1);
    riport->Osszesito.Szoveg(cim, QStringLiteral("Összesen:")).Nev(QStringLiteral("MennyisegCim")).Meret(8).Felkover().Jobbra();
  }
  // The row counter is created anew for this report, so a second build does not go on counting
  // from the first.
  DevizaBlokkRiport(*riport, oszlopok, std::make_shared<TOldalSorSzamlalo>());
  return riport;
}
