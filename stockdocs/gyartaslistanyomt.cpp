/*
 * Builds the printed list of production documents from the rows, captions and totals of the
 * register window. Each document takes one fixed line and, depending on the options, a second one
 * with type, warehouse and prices. The second line has no columns of its own: its cells span
 * columns of the first, so both depend on the order in kOszlopok. RiportFelepites lays out the
 * first line, collects the chosen second-line fields, then adds their heads, values and price
 * totals.
 */
#include "stockdocs/gyartaslistanyomt.h"

#include <QCheckBox>

#include "common/keszlet.h"
#include "common/szamok.h"
#include "session/foablakadatok.h"
#include "stockdocs/gyartasnyilv.h"

namespace {

const QString kCim = QStringLiteral("Gyártási bizonylatok listája");
const QString kElotag = QStringLiteral("Gyártásnyilvántartás_");
// Height of one printed line; the second head band and the totals band get one unit more, 5.5.
constexpr double kSor = 4.5;

// The first line of a document: head, relative width, field, kind.
const TListaOszlopTerv kOszlopok[] = {{"Sorsz.", 12, "ID", 'c'},
                                      {"Kelt", 18, "KELT", 'd'},
                                      {"Hivatkozási szám", 28, "HIVATKOZASISZAM", 's'},
                                      {"Csoport", 30, "CSOPORT1NEV", 's'},
                                      {"Termék neve", 62, "TERMEKNEV", 's'},
                                      {"Termékkód", 26, "TERMEKKOD", 's'},
                                      {"Cikkszám", 26, "CIKKSZAM", 's'},
                                      {"Menny.", 22, "MENNYISEG", 'n'},
                                      {"Mee.", 12, "MEE", 's'}};

// A field of the second line: its head, the columns of the first line it
// spans, its format (empty: text).
struct TMasodikSor {
  QString Felirat;
  // Zero-based, both ends included: 7 to 8 covers "Menny." and "Mee.", relative widths 22 and 12,
  // so 34 together.
  int Elso, Utolso;
  QString Mezo;
  QString Formatum;
};

}  // namespace

TGyartaslistanyomtForm::TGyartaslistanyomtForm(TGyartasnyilvForm* nyilvantartas, QWidget* parent)
    : TListanyomtKeret(QStringLiteral("GyartaslistanyomtForm"), kCim, QStringLiteral("gyartasoklista_nyomtatas.htm"),
                       kElotag, nyilvantartas, parent),
      m_nyilvantartas(nyilvantartas) {
  CBTipus = Opcio(QStringLiteral("CBTipus"), QStringLiteral("Bizonylat típusának megjelenítése"),
                  kElotag + QStringLiteral("tipus"), QStringLiteral("1"));
  CBArak = Opcio(QStringLiteral("CBArak"), QStringLiteral("Árak megjelenítése"), kElotag + QStringLiteral("árak"),
                 QStringLiteral("1"));
  CBRaktar = Opcio(QStringLiteral("CBRaktar"), QStringLiteral("Raktár megjelenítése"), kElotag + QStringLiteral("raktár"),
                   QStringLiteral("1"));
  // Without a warehouse column in the register the option is switched off and hidden, and
  // RiportFelepites tests both states.
  if (!nyilvantartas->RaktarOszlopLathato()) {
    CBRaktar->setChecked(false);
    CBRaktar->hide();
  }
}

std::unique_ptr<Riport> TGyartaslistanyomtForm::RiportFelepites() {
  auto riport = UjRiport(kCim, true);
  riport->Adatok = Sorok();
  const TGyartasnyilvForm& n = *m_nyilvantartas;
  const int vegTizedes = Foablak().FoDevizaVegTizedes;
  const int mennyisegTizedes = KeszletMennyisegTizedes();
  const QString deviza = QStringLiteral(" (") + Foablak().FoDevizanem + QLatin1Char(')');
  QList<TListaOszlop> oszlopok = ListaOszlopok(kOszlopok, SzamMaszk(mennyisegTizedes));
  // A quantity total is printed only when the register supplies a unit for it.
  const bool mennyisegOsszesen = !n.OsszMee.isEmpty();
  const bool arak = CBArak->isChecked();
  if (mennyisegOsszesen) {
    // Indexes 6, 7 and 8 are "Cikkszám", "Menny." and "Mee." in kOszlopok; reordering that table
    // means changing them here as well.
    oszlopok[7].Osszesen = SzamFormazas(n.OsszMennyiseg, mennyisegTizedes);
    oszlopok[8].Osszesen = n.OsszMee;
  }
  // The caption is needed for either kind of total, as the price totals are printed without one of
  // their own.
  if (arak || mennyisegOsszesen)
    oszlopok[6].Osszesen = QStringLiteral("Összesen:");
  ListaRiportFelepites(*riport, Fej(kCim, QStringLiteral("bizonylat")), oszlopok, Stilus());

  QList<TMasodikSor> masodik;
  if (CBTipus->isChecked())
    masodik.append({QString(), 0, 1, QStringLiteral("CALCTIPUS"), QString()});
  // isHidden reports only an explicit hide, so the answer is right even while the window itself is
  // not on screen; isVisible would be false then.
  const bool raktar = !CBRaktar->isHidden() && CBRaktar->isChecked();
  if (raktar)
    masodik.append({QStringLiteral("Raktár"), 2, 3, QStringLiteral("RAKTARNEVE"), QString()});
  if (arak) {
    const QString vegMaszk = SzamMaszk(vegTizedes);
    // The unit price caption comes from the register, and the price has its own number of
    // decimals, apart from the amounts that follow.
    masodik.append({(n.Felirat(QStringLiteral("EGYSEGAR"))) + deviza, 4, 4, QStringLiteral("EGYSEGAR"),
                    SzamMaszk(Foablak().FoDevizaEgysegarTizedes)});
    masodik.append({QStringLiteral("Nettó") + deviza, 5, 5, QStringLiteral("NETTO"), vegMaszk});
    masodik.append({QStringLiteral("ÁFA") + deviza, 6, 6, QStringLiteral("AFA"), vegMaszk});
    masodik.append({QStringLiteral("Bruttó") + deviza, 7, 8, QStringLiteral("BRUTTO"), vegMaszk});
  }
  // With no option chosen the list stays single-lined. The price totals are not lost by returning
  // here, since prices would have added entries.
  if (masodik.isEmpty())
    return riport;
  // The second line: its heads under the first heads, its fields under
  // the first line, shaded with it.
  RiportSav& fejlec = riport->OszlopFejlec.Regio(kSor + 1);
  RiportSav& sor = riport->Reszlet.Regio(kSor);
  if (CBSatirozas->isChecked())
    ListaSorSatirozas(sor, ListaOldalSzelesseg(*riport), std::make_shared<TOldalSorSzamlalo>());
  for (const TMasodikSor& m : masodik) {
    // Head and value share one cell rectangle, which keeps them aligned under the first line's
    // columns.
    const QRectF cella = ListaOszlopCella(*riport, oszlopok, m.Elso, m.Utolso);
    // A format marks a number, and both its head and its value are set to the right.
    const bool szam = !m.Formatum.isEmpty();
    RiportElem& felirat = fejlec.Szoveg(cella, m.Felirat).Meret(8).Felkover();
    RiportElem& ertek = sor.Mezo(cella, m.Mezo, m.Formatum).Meret(8).Nev(m.Mezo);
    if (szam) {
      felirat.Jobbra();
      ertek.Jobbra();
    }
  }
  if (arak) {
    fejlec.Vonal({0, 0, ListaOldalSzelesseg(*riport), kSor + 1}, VonalPozicio::Also).Vastagsag(0.3);
    RiportSav& osszesen = riport->Osszesito.Regio(kSor + 1);
    // The column spans repeat those of the net, VAT and gross entries above and have to change
    // with them, or the sums no longer stand under their columns. The unit price has no sum.
    const std::tuple<int, int, double, const char*> osszegek[] = {
        {5, 5, n.OsszNetto, "NETTO"}, {6, 6, n.OsszAfa, "AFA"}, {7, 8, n.OsszBrutto, "BRUTTO"}};
    for (const auto& [elso, utolso, ertek, mezo] : osszegek)
      osszesen.Szoveg(ListaOszlopCella(*riport, oszlopok, elso, utolso), SzamFormazas(ertek, quint8(vegTizedes)))
          .Nev(QStringLiteral("Osszesen") + QString::fromLatin1(mezo))
          .Meret(8)
          .Felkover()
          .Jobbra();
  }
  return riport;
}
