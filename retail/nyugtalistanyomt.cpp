/*
 * Builds the printed list of receipt sales from what the register window already holds, without a
 * query of its own. The frame supplies the rows, and the column table gives headings, widths and
 * fields. The totals are read through the register pointer while the report is built, so the
 * register must outlive this form and have its footers computed first.
 */
#include "retail/nyugtalistanyomt.h"

#include "common/szamok.h"
#include "retail/nyugtanyilv.h"
#include "session/foablakadatok.h"

namespace {

const QString kCim = QStringLiteral("Nyugtás eladások listája");
constexpr double kMargo = 8;

// The columns: head, relative width, field, kind.
const TListaOszlopTerv kOszlopok[] = {{"Melléklet száma", 24, "SZAMLASZAM", 's'}, {"Kelt", 17, "KELT", 'd'},
                                      {"Partner neve", 55, "UGYFELNEV", 's'},      {"Fizetési mód", 26, "FIZETESIMOD", 's'},
                                      {"Nettó", 25, "NETTO", 'n'},                 {"ÁFA", 22, "AFA", 'n'},
                                      {"Bruttó", 25, "BRUTTO", 'n'}};

}  // namespace

TNyugtalistanyomtForm::TNyugtalistanyomtForm(TNyugtanyilvForm* nyilvantartas, QWidget* parent)
    : TListanyomtKeret(QStringLiteral("NyugtalistanyomtForm"), kCim, QStringLiteral("nyugtaseladasoklista_nyomtatas.htm"),
                       QStringLiteral("Nyugtás eladás lista_"), nyilvantartas, parent),
      m_nyugtak(nyilvantartas) {}

std::unique_ptr<Riport> TNyugtalistanyomtForm::RiportFelepites() {
  auto riport = UjRiport(kCim, false);
  riport->MargoBal = riport->MargoJobb = riport->MargoFelso = riport->MargoAlso = kMargo;
  riport->Adatok = Sorok();
  const int tizedes = Foablak().FoDevizaVegTizedes;
  QList<TListaOszlop> oszlopok = ListaOszlopok(kOszlopok, SzamMaszk(tizedes));
  const double osszegek[] = {m_nyugtak->OsszesenNetto, m_nyugtak->OsszesenAfa, m_nyugtak->OsszesenBrutto};
  // The amounts are columns 4 to 6 of kOszlopok, in the order of osszegek: i = 1 gives column 5,
  // whose heading "ÁFA" gets the home currency in brackets.
  for (int i = 0; i < 3; ++i) {
    TListaOszlop& o = oszlopok[4 + i];
    o.Felirat += QStringLiteral(" (") + Foablak().FoDevizanem + QLatin1Char(')');
    o.Osszesen = SzamFormazas(osszegek[i], quint8(tizedes));
  }
  // Column 3 stands just before the amounts, so its footer cell carries the label.
  oszlopok[3].Osszesen = QStringLiteral("Összesen:");
  ListaRiportFelepites(*riport, Fej(kCim, QStringLiteral("eladás")), oszlopok, Stilus());
  return riport;
}
