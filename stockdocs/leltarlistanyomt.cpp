/*
 * Builds the printable list of stock corrections on the shared list-printing frame. The
 * constructor hands the frame its titles, template and register form; the report is then put
 * together from the frame's rows, one column per entry of the column table, in that order.
 */
#include "stockdocs/leltarlistanyomt.h"

#include "common/szamok.h"
#include "stockdocs/leltarnyilv.h"

namespace {

const QString kCim = QStringLiteral("Leltárkorrekciók listája");

// The columns: head, relative width, field, kind.
const TListaOszlopTerv kOszlopok[] = {{"Sorszám", 14, "ID", 'c'},
                                      {"Kelt", 20, "KELT", 'd'},
                                      {"Raktár", 40, "RAKTARNEVE", 's'},
                                      {"Cím, megnevezés", 70, "CIM", 's'},
                                      {"Korrigált tételek", 25, "TETELSZAM", 'n'}};

}  // namespace

TLeltarlistanyomtForm::TLeltarlistanyomtForm(TLeltarnyilvForm* nyilvantartas, QWidget* parent)
    : TListanyomtKeret(QStringLiteral("LeltarlistanyomtForm"), QStringLiteral("Leltárkorrekciók lista nyomtatása"),
                       QStringLiteral("leltarnyilvlista_nyomtatas.htm"), QStringLiteral("Leltárkorrekcióslista_"),
                       nyilvantartas, parent),
      m_nyilvantartas(nyilvantartas) {}

std::unique_ptr<Riport> TLeltarlistanyomtForm::RiportFelepites() {
  auto riport = UjRiport(kCim, false);
  riport->Adatok = Sorok();
  QList<TListaOszlop> oszlopok = ListaOszlopok(kOszlopok, SzamMaszk(0));
  // The cell value is finished text, 12 giving "12 db", so the column's number mask is dropped.
  // The indexes 3 and 4 follow the order of kOszlopok.
  oszlopok[4].Formatum.clear();
  oszlopok[4].Ertek = [](const RiportKornyezet& k) {
    return SzamFormazas(k.Mezo(QStringLiteral("TETELSZAM")).toDouble(), 0) + QStringLiteral(" db");
  };
  oszlopok[3].Osszesen = QStringLiteral("Összesen:");
  // The total is read from the register form, not summed here.
  oszlopok[4].Osszesen = SzamFormazas(m_nyilvantartas->OsszTetelszam, 0) + QStringLiteral(" db");
  ListaRiportFelepites(*riport, Fej(kCim, QStringLiteral("db")), oszlopok, Stilus());
  return riport;
}
