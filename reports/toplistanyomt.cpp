/*
 * Builds the two printed forms of the turnover list, one row per partner or one per product. Both
 * RiportFelepites methods go the same way: a new report titled with the list's caption, the rows
 * from Sorok(), a column list put together by the helpers below, then ListaRiportFelepites with
 * header and style. The totals are not added up here but read from the open TToplistaKeret, so
 * they are right only as long as that window's last result belongs to the printed rows.
 */
#include "reports/toplistanyomt.h"

#include <QCheckBox>

#include "common/szamok.h"
#include "reports/toplista.h"
#include "session/foablakadatok.h"

namespace {

// The cast to quint8 expects a small, non-negative number of decimals.
QString osszeg(double ertek, int tizedes) { return SzamFormazas(ertek, quint8(tizedes)); }

// Net, VAT and gross in the list's currency, their totals under them.
QList<TListaOszlop> osszegOszlopok(const TToplistaKeret& l) {
  // The currency goes into each of the three headings, so "Ft" gives "Nettó (Ft)", "ÁFA (Ft)" and
  // "Bruttó (Ft)".
  const QString deviza = QStringLiteral(" (") + l.OsszegDevizanem + QLatin1Char(')');
  const int t = l.OsszegTizedes;
  QList<TListaOszlop> o{ListaOszlop(QStringLiteral("Nettó") + deviza, 26, QStringLiteral("NETTO"), t),
                        ListaOszlop(QStringLiteral("ÁFA") + deviza, 26, QStringLiteral("AFA"), t),
                        ListaOszlop(QStringLiteral("Bruttó") + deviza, 26, QStringLiteral("BRUTTO"), t)};
  // The totals are assigned by position, so the order of the columns above must stay net, VAT,
  // gross.
  o[0].Osszesen = osszeg(l.OsszegNetto, t);
  o[1].Osszesen = osszeg(l.OsszegAfa, t);
  o[2].Osszesen = osszeg(l.OsszegBrutto, t);
  return o;
}

// The name column, wrapping, with "Összesen:" at its right in the summary.
TListaOszlop nevOszlop(const QString& felirat, double szelesseg, const QString& mezo) {
  TListaOszlop o = ListaOszlop(felirat, szelesseg, mezo);
  o.Sortores = true;
  o.Osszesen = QStringLiteral("Összesen:");
  return o;
}

// Aligns the identifier to the right; used for the first column of both lists.
TListaOszlop azonositoOszlop(const QString& felirat, double szelesseg, const QString& mezo) {
  TListaOszlop o = ListaOszlop(felirat, szelesseg, mezo);
  o.Igazitas = Qt::AlignRight;
  return o;
}

}  // namespace

// The base class gets the list as well, but m_lista keeps its full type, through which the totals
// and the currency are read. The pointer is not released here.
TPartnertoplistanyomtForm::TPartnertoplistanyomtForm(TToplistaKeret* lista, QWidget* parent)
    : TListanyomtKeret(QStringLiteral("PartnertoplistanyomtForm"), QStringLiteral("Partnerforgalom kimutatás nyomtatása"),
                       QStringLiteral("kimutatas_partnerforgalom_nyomtatas.htm"), QStringLiteral("Partnerforgalom lista_"),
                       lista, parent),
      m_lista(lista) {}

// Without the balance the amounts move right and the name widens.
std::unique_ptr<Riport> TPartnertoplistanyomtForm::RiportFelepites() {
  // The columns follow Fejosszeg: only sums of document headers carry a balance. The full width is
  // the same either way, because the name takes over the 25.929 of the missing column: 77.788 +
  // 25.929 = 103.717.
  const TToplistaKeret& l = *m_lista;
  constexpr double kEgyenleg = 25.929;
  auto riport = UjRiport(l.ListaCim(), false);
  riport->Adatok = Sorok();
  QList<TListaOszlop> o{azonositoOszlop(QStringLiteral("Kód"), 9.652, QStringLiteral("UGYFELID")),
                        nevOszlop(QStringLiteral("Partner neve"), 77.788 + (l.Fejosszeg ? 0 : kEgyenleg),
                                  QStringLiteral("UGYFELNEV"))};
  o << osszegOszlopok(l);
  if (l.Fejosszeg) {
    const QString& d = l.OsszegDevizanem;
    // The source is tested before the currency: anything but sales reads "Tartozás", sales in Ft
    // the full word, sales in another currency the short one, for example "Kintlév. (EUR)".
    const QString felirat = l.Forras != kForrasSzamla ? QStringLiteral("Tartozás (")
                            : d == QLatin1String("Ft") ? QStringLiteral("Kintlévőség (")
                                                       : QStringLiteral("Kintlév. (");
    TListaOszlop egyenleg =
        ListaOszlop(felirat + d + QLatin1Char(')'), kEgyenleg, QStringLiteral("KINTLEVOSEG"), l.OsszegTizedes);
    egyenleg.Osszesen = osszeg(l.OsszegKintlevoseg, l.OsszegTizedes);
    o << egyenleg;
  }
  ListaRiportFelepites(*riport, Fej(l.ListaCim(), QStringLiteral("partner")), o, Stilus());
  return riport;
}

TTermektoplistanyomtForm::TTermektoplistanyomtForm(TToplistaKeret* lista, QWidget* parent)
    : TListanyomtKeret(QStringLiteral("TermektoplistanyomtForm"), QStringLiteral("Tételforgalom kimutatás nyomtatása"),
                       QStringLiteral("kimutatas_tetelforgalom_nyomtatas.htm"), QStringLiteral("Termékforgalom lista_"),
                       lista, parent),
      m_lista(lista) {
  // Created in the constructor, because RiportFelepites reads its state at each build.
  CBKodCikkszam = Opcio(QStringLiteral("CBKodCikkszam"), QStringLiteral("Termékkód és cikkszám megjelenítése (két soros lista)"),
                        QStringLiteral("Termékforgalom lista_termékkódcikkszám"), QStringLiteral("0"));
}

// With the code option a product with a code or an article number gets
// them on a second line.
std::unique_ptr<Riport> TTermektoplistanyomtForm::RiportFelepites() {
  const TToplistaKeret& l = *m_lista;
  const bool kodok = CBKodCikkszam->isChecked();
  auto riport = UjRiport(l.ListaCim(), false);
  riport->Adatok = Sorok();
  TListaOszlop nev = nevOszlop(kodok ? QStringLiteral("Termék neve / Termékkód / Cikkszám") : QStringLiteral("Termék neve"),
                               69.586, QStringLiteral("MEGNEVEZES"));
  if (kodok)
    nev.Ertek = [](const RiportKornyezet& k) {
      const QString kod = k.Mezo(QStringLiteral("TERMEKKOD")).toString().trimmed();
      const QString cikkszam = k.Mezo(QStringLiteral("CIKKSZAM")).toString().trimmed();
      const QString megnevezes = k.Mezo(QStringLiteral("MEGNEVEZES")).toString();
      if (kod.isEmpty() && cikkszam.isEmpty())
        return megnevezes;
      // Code and article number share the second line; if just one of them is filled in, the
      // other's place stays blank.
      return megnevezes + QStringLiteral("\n    ") + kod + QStringLiteral("    ") + cikkszam;
    };
  // Quantities use the main window's decimals, while the amounts use those of the list.
  const int q = Foablak().MennyisegTizedes;
  TListaOszlop mennyiseg = ListaOszlop(QStringLiteral("Mennyiség"), 18.521, QStringLiteral("MENNYISEG"), q);
  TListaOszlop mee = ListaOszlop(QStringLiteral("Mee."), 13.335, QStringLiteral("MEE"));
  // A quantity total makes sense only in one unit: 3 kg and 2 kg add up to 5 kg, but kilograms and
  // pieces do not add up. With mixed units both summary cells stay empty.
  if (!l.KozosMee.isEmpty()) {
    mennyiseg.Osszesen = osszeg(l.OsszegMennyiseg, q);
    mee.Osszesen = l.KozosMee;
  }
  QList<TListaOszlop> o{azonositoOszlop(QStringLiteral("Sorsz."), 12.404, QStringLiteral("TERMEKID")), nev, mennyiseg, mee};
  o << osszegOszlopok(l);
  ListaRiportFelepites(*riport, Fej(l.ListaCim(), QStringLiteral("tétel")), o, Stilus());
  return riport;
}
