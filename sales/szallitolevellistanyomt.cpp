/*
 * Builds the printed list of delivery notes from the rows and totals of the register window it was
 * opened from. One column table drives the layout, one column's text is calculated during
 * printing, and the totals per currency close the report.
 */
#include "sales/szallitolevellistanyomt.h"

#include "sales/szallitolevelnyilv.h"

namespace {

const QString kCim = QStringLiteral("Szállítólevelek listája");
constexpr double kMargo = 8;

// The columns: head, relative width, field, kind.
const TListaOszlopTerv kOszlopok[] = {
    {"Bizonylatszám", 24, "BIZONYLATSZAM", 's'}, {"Partner neve", 60, "UGYFELNEV", 's'},
    {"Kelt", 17, "KELT", 'd'},                   {"Megrend. száma", 22, "MEGRENDELESSZAMA", 's'},
    {"Pénzn.", 10, "DEVIZANEM", 'c'},            {"Nettó", 25, "NETTO", 'n'},
    {"ÁFA", 22, "AFA", 'n'},                     {"Bruttó", 25, "BRUTTO", 'n'},
    {"Csoport", 30, "CSOPORT1NEV", 's'},         {"Készletről", 15, "CALCKESZLETKEZELES", 'c'},
    {"Számla kiállítva", 24, "SZAMLAKESZULT", 's'}};

}  // namespace

// The register is passed to the frame and also kept here under its own type, because
// RiportFelepites reads its totals. It is not owned, so it has to outlive this window.
TSzallitolevellistanyomtForm::TSzallitolevellistanyomtForm(TSzallitolevelnyilvForm* nyilvantartas, QWidget* parent)
    : TListanyomtKeret(QStringLiteral("SzallitolevellistanyomtForm"), QStringLiteral("Szállítólevél lista nyomtatása"),
                       QStringLiteral("szallitoleveleklista_nyomtatas.htm"), QStringLiteral("Szállítólevél_lista_"),
                       nyilvantartas, parent),
      m_szallitolevelek(nyilvantartas) {}

std::unique_ptr<Riport> TSzallitolevellistanyomtForm::RiportFelepites() {
  auto riport = UjRiport(kCim, true);
  riport->MargoBal = riport->MargoJobb = riport->MargoFelso = riport->MargoAlso = kMargo;
  riport->Adatok = Sorok();
  const TSzallitolevelnyilvForm& n = *m_szallitolevelek;
  QList<TListaOszlop> oszlopok = ListaOszlopok(kOszlopok, SzamMaszk(n.OsszesenTizedes));
  // The calculated column is the register's, not the list table's.
  oszlopok[9].Ertek = [](const RiportKornyezet& k) -> QVariant {
    return KeszletrolSzoveg(k.Mezo(QStringLiteral("KESZLETKEZELES")));
  };
  ListaRiportFelepites(*riport, Fej(kCim, QStringLiteral("bizonylat")), oszlopok, Stilus());
  // The field names and the register's sums are matched by position, net, VAT, gross, so both
  // lists have to keep the same order.
  DevizankentiOsszesen(*riport, oszlopok,
                       {QStringLiteral("tempszallitolevelek"),
                        {QStringLiteral("NETTO"), QStringLiteral("AFA"), QStringLiteral("BRUTTO")},
                        n.OsszesenTizedes,
                        {n.OsszesenNetto, n.OsszesenAfa, n.OsszesenBrutto}});
  return riport;
}
