/*
 * Builds the printed list of goods receipts from the rows the frame supplies and the totals
 * already summed by the register window. A column plan fixes order, width, field and format;
 * captions and totals that depend on the home currency are filled in afterwards by position.
 */
#include "purchasing/bevetelezeslistanyomt.h"

#include "common/szamok.h"
#include "purchasing/bevetelezesnyilv.h"
#include "session/foablakadatok.h"

namespace {

const QString kCim = QStringLiteral("Bevételezések listája");
constexpr double kMargo = 8;

}  // namespace

TBevetelezeslistanyomtForm::TBevetelezeslistanyomtForm(TBevetelezesnyilvForm* nyilvantartas, QWidget* parent)
    : TListanyomtKeret(QStringLiteral("BevetelezeslistanyomtForm"), QStringLiteral("Bevételezések lista nyomtatása"),
                       QStringLiteral("bevetelezeseklista_nyomtatas.htm"), QStringLiteral("Bevételezésnyilvántartás_"),
                       nyilvantartas, parent),
      m_nyilvantartas(nyilvantartas) {}

std::unique_ptr<Riport> TBevetelezeslistanyomtForm::RiportFelepites() {
  auto riport = UjRiport(kCim, true);
  riport->MargoBal = riport->MargoJobb = riport->MargoFelso = riport->MargoAlso = kMargo;
  riport->Adatok = Sorok();
  const int tizedes = Foablak().FoDevizaVegTizedes;
  const QString deviza = QStringLiteral(" (") + Foablak().FoDevizanem + QLatin1Char(')');
  // The three amount captions are empty because the currency is known only at run time. Moving or
  // inserting a row here also requires changing the indexes 2 and 3 + i below.
  const TListaOszlopTerv tervek[] = {{"Sorsz.", 12, "ID", 'c'},
                                     {"Partner neve", 70, "UGYFELNEV", 's'},
                                     {"Kelt", 20, "KELT", 'd'},
                                     {"", 30, "NETTO", 'n'},
                                     {"", 30, "AFA", 'n'},
                                     {"", 30, "BRUTTO", 'n'},
                                     {"Hivatkozási szám", 30, "HIVATKOZASISZAM", 's'},
                                     {"Csoport", 40, "CSOPORT1NEV", 's'}};
  QList<TListaOszlop> oszlopok = ListaOszlopok(tervek, SzamMaszk(tizedes));
  // The totals are read when the report is built, so the register window must still exist then.
  const TBevetelezesnyilvForm& n = *m_nyilvantartas;
  const std::pair<const char*, double> osszegek[] = {{"Nettó", n.OsszNetto}, {"ÁFA", n.OsszAfa}, {"Bruttó", n.OsszBrutto}};
  // Positions 3, 4 and 5 are NETTO, AFA and BRUTTO, in the order of osszegek; with HUF the first
  // caption becomes "Nettó (HUF)".
  for (int i = 0; i < 3; ++i) {
    oszlopok[3 + i].Felirat = QString::fromUtf8(osszegek[i].first) + deviza;
    oszlopok[3 + i].Osszesen = SzamFormazas(osszegek[i].second, quint8(tizedes));
  }
  // The label sits in the date column, directly left of the first total.
  oszlopok[2].Osszesen = QStringLiteral("Összesen:");
  ListaRiportFelepites(*riport, Fej(kCim, QStringLiteral("bizonylat")), oszlopok, Stilus());
  return riport;
}
