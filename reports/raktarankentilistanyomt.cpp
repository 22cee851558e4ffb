/*
 * Lays out the open stock list as a printed report. RiportFelepites creates the report first,
 * because the usable page width comes from it, then passes that width to oszlopok to size the
 * columns. Captions, field names, totals and the common unit are read from the list form, so the
 * print shows the warehouses and sums of its latest build.
 */
#include "reports/raktarankentilistanyomt.h"

#include "common/szamok.h"
#include "reports/raktarankentilista.h"
#include "session/foablakadatok.h"

namespace {

const QString kCim = QStringLiteral("Raktárankénti készlet kimutatás");
// Widths in millimetres; the product's name takes the rest of the line.
constexpr double kSorszam = 12, kKod = 25, kMee = 10, kMennyiseg = 22;
constexpr int kNevHossz = 12;

}  // namespace

// The list is kept as a plain pointer and read again at each report build, so it must outlive this
// dialog.
TRaktarankentilistanyomtForm::TRaktarankentilistanyomtForm(TRaktarankentilistaForm* lista, QWidget* parent)
    : TListanyomtKeret(QStringLiteral("RaktarankentilistanyomtForm"), QStringLiteral("Raktárankénti készlet nyomtatása"),
                       QStringLiteral("kimutatas_raktarankentikeszlet_nyomtatas.htm"), QStringLiteral("Raktárankéntilista_"),
                       lista, parent),
      m_lista(lista) {}

// "Központi raktár" becomes "Központi rak.", while a name of exactly 12 characters stays whole.
QString TRaktarankentilistanyomtForm::OszlopFelirat(const QString& nev) {
  const QString n = nev.trimmed();
  return n.size() > kNevHossz ? n.left(kNevHossz) + QLatin1Char('.') : n;
}

QList<TListaOszlop> TRaktarankentilistanyomtForm::oszlopok(double oldalSzelesseg) const {
  const int q = Foablak().MennyisegTizedes;
  // An empty common unit means the list has no totals, so the footers stay blank instead of
  // showing its zeros.
  const bool osszesen = !m_lista->KozosMee.isEmpty();
  const auto osszeg = [&](double ertek) { return osszesen ? SzamFormazas(ertek, quint8(q)) : QString(); };
  const int raktarak = int(m_lista->RaktarMezoNevek.size());
  TListaOszlop nev = ListaOszlop(QStringLiteral("Termék neve"), 0, QStringLiteral("TERMEKNEV"));
  nev.Sortores = true;
  TListaOszlop cikkszam = ListaOszlop(QStringLiteral("Cikkszám"), kKod, QStringLiteral("CIKKSZAM"));
  if (osszesen) {
    cikkszam.Osszesen = QStringLiteral("Összesen:");
    cikkszam.Igazitas = Qt::AlignLeft;
  }
  TListaOszlop ossz = ListaOszlop(QStringLiteral("Összesen"), kMennyiseg, QStringLiteral("OSSZKESZLET"), q);
  ossz.Osszesen = osszeg(m_lista->OsszKeszlet);
  TListaOszlop mee = ListaOszlop(QStringLiteral("Mee."), kMee, QStringLiteral("MEE"));
  mee.Osszesen = m_lista->KozosMee;
  // The name column must stay second, since its width is set by index below.
  QList<TListaOszlop> o{ListaOszlop(QStringLiteral("Sorsz."), kSorszam, QStringLiteral("ID")), nev,
                        ListaOszlop(QStringLiteral("Termékkód"), kKod, QStringLiteral("TERMEKKOD")), cikkszam, ossz, mee};
  // The used slots fill the right edge: the last warehouse in slot 5.
  for (int i = 0; i < raktarak; ++i) {
    TListaOszlop r = ListaOszlop(OszlopFelirat(m_lista->RaktarNevek[i]), kMennyiseg, m_lista->RaktarMezoNevek[i], q);
    r.Osszesen = osszeg(m_lista->RaktarOsszegek.value(i));
    o << r;
  }
  double tobbi = 0;
  for (const TListaOszlop& oszlop : o)
    tobbi += oszlop.Szelesseg;
  // The name's own width is still 0 in the sum. The fixed columns take 12+25+25+22+10 = 94 mm and
  // five warehouses 110 mm, so a usable width of 277 mm would leave 73 mm for the name.
  o[1].Szelesseg = oldalSzelesseg - tobbi;
  return o;
}

std::unique_ptr<Riport> TRaktarankentilistanyomtForm::RiportFelepites() {
  auto riport = UjRiport(kCim, true);
  riport->Adatok = Sorok();
  ListaRiportFelepites(*riport, Fej(kCim, QStringLiteral("termék")), oszlopok(ListaOldalSzelesseg(*riport)), Stilus());
  return riport;
}
