/*
 * Builds the printed transfer list from the register's rows: kOszlopok fixes the columns, and
 * RiportFelepites adds the currency and totals before passing them to the shared list builder. The
 * totals are read from the register window, not summed here, so that window must outlive this
 * form.
 */
#include "stockdocs/atadaslistanyomt.h"

#include "common/szamok.h"
#include "session/foablakadatok.h"
#include "stockdocs/atadasnyilv.h"

namespace {

const QString kCim = QStringLiteral("Átadások listája");

// The columns: head, relative width, field, kind.
const TListaOszlopTerv kOszlopok[] = {{"Sorsz.", 10, "ID", 'c'},
                                      {"Kelt", 17, "KELT", 'd'},
                                      {"Árukiadó raktár", 40, "FORRASRAKTARNEVE", 's'},
                                      {"Bevételező raktár", 40, "CELRAKTARNEVE", 's'},
                                      {"Hivatkozási szám", 27, "HIVATKOZASISZAM", 's'},
                                      {"Nettó", 27, "NETTO", 'n'},
                                      {"ÁFA", 25, "AFA", 'n'},
                                      {"Bruttó", 27, "BRUTTO", 'n'},
                                      {"Csoport", 30, "CSOPORT1NEV", 's'}};

}  // namespace

TAtadaslistanyomtForm::TAtadaslistanyomtForm(TAtadasnyilvForm* nyilvantartas, QWidget* parent)
    : TListanyomtKeret(QStringLiteral("AtadaslistanyomtForm"), QStringLiteral("Átadások lista nyomtatása"),
                       QStringLiteral("atadaslista_nyomtatas.htm"), QStringLiteral("Átadásnyilvántartás_"),
                       nyilvantartas, parent),
      m_nyilvantartas(nyilvantartas) {}

std::unique_ptr<Riport> TAtadaslistanyomtForm::RiportFelepites() {
  auto riport = UjRiport(kCim, true);
  riport->Adatok = Sorok();
  // One decimal count serves both the column mask and the totals, so the sums match the amounts
  // above them.
  const int tizedes = Foablak().FoDevizaVegTizedes;
  const QString deviza = Foablak().FoDevizanem;
  QList<TListaOszlop> oszlopok = ListaOszlopok(kOszlopok, SzamMaszk(tizedes));
  const double osszegek[] = {m_nyilvantartas->OsszNetto, m_nyilvantartas->OsszAfa, m_nyilvantartas->OsszBrutto};
  // Works by position: 5, 6 and 7 are net, VAT and gross in kOszlopok, in the order of osszegek,
  // and 4 holds the caption of the totals. With i = 1 the VAT column gets OsszAfa. A column
  // inserted before these shifts them all.
  for (int i = 0; i < 3; ++i) {
    TListaOszlop& o = oszlopok[5 + i];
    o.Felirat += QStringLiteral(" (") + deviza + QLatin1Char(')');
    o.Osszesen = SzamFormazas(osszegek[i], tizedes);
  }
  oszlopok[4].Osszesen = QStringLiteral("Összesen:");
  ListaRiportFelepites(*riport, Fej(kCim, QStringLiteral("bizonylat")), oszlopok, Stilus());
  return riport;
}
