/*
 * Lays out the open stock value list as a printed report. The form takes the rows from its base
 * and reads the currency, sums, common unit and shelf warehouse from the list window, so those
 * have to be calculated before the report is built. The name column is made by a separate function
 * that can put a second line of codes under the name.
 */
#include "reports/keszleterteklistanyomt.h"

#include <QCheckBox>
#include <QComboBox>

#include "common/szamok.h"
#include "reports/keszleterteklista.h"
#include "session/foablakadatok.h"

TListaOszlop KeszletNevOszlop(double szelesseg, const QStringList& masodikSor) {
  TListaOszlop nev = ListaOszlop(QStringLiteral("Termék neve"), szelesseg, QStringLiteral("TERMEKNEV"));
  nev.Sortores = true;
  if (masodikSor.isEmpty())
    return nev;
  // The field names are captured by value, since the function runs for the rows after this one has
  // returned.
  nev.Ertek = [masodikSor](const RiportKornyezet& k) {
    QStringList ertekek;
    for (const QString& mezo : masodikSor)
      if (const QString e = k.Mezo(mezo).toString().trimmed(); !e.isEmpty())
        ertekek << e;
    const QString megnevezes = k.Mezo(QStringLiteral("TERMEKNEV")).toString();
    // With the name "Csavar", code "A12" and a blank article number the cell is "Csavar", then a
    // new line with "A12" indented by four spaces. If the fields are all blank, no empty second
    // line is left.
    return ertekek.isEmpty() ? megnevezes : megnevezes + QStringLiteral("\n    ") + ertekek.join(QStringLiteral("    "));
  };
  return nev;
}

TKeszleterteklistanyomtForm::TKeszleterteklistanyomtForm(TKeszleterteklistaForm* lista, QWidget* parent)
    : TListanyomtKeret(QStringLiteral("KeszleterteklistanyomtForm"), QStringLiteral("Készletérték kimutatás nyomtatása"),
                       QStringLiteral("kimutatas_keszletertek_nyomtatas.htm"), QStringLiteral("Készletértéklista_"),
                       lista, parent),
      m_lista(lista) {
  // Off by default. The label mentions the shelf under the same condition that adds the shelf
  // field in RiportFelepites, so the two have to change together.
  CBKodCikkszam = Opcio(QStringLiteral("CBKodCikkszam"),
                        lista->PolchelyRaktar > 0
                            ? QStringLiteral("Termékenként két soros megjelenítés (termékkód, cikkszám, polchely)")
                            : QStringLiteral("Termékenként két soros megjelenítés (termékkód, cikkszám)"),
                        QStringLiteral("Készletértéklista_termékkódcikkszám"), QStringLiteral("0"));
}

std::unique_ptr<Riport> TKeszleterteklistanyomtForm::RiportFelepites() {
  const TKeszleterteklistaForm& l = *m_lista;
  const TKeszletErtekPenznem& p = l.Penznem;
  const QString deviza = QStringLiteral(" (") + p.DevizaNev + QLatin1Char(')');
  auto riport = UjRiport(l.Cim(), false);
  riport->Adatok = Sorok();
  // Left empty when the box is not ticked, which makes KeszletNevOszlop return the plain one-line
  // column.
  QStringList masodikSor;
  if (CBKodCikkszam->isChecked()) {
    masodikSor = {QStringLiteral("TERMEKKOD"), QStringLiteral("CIKKSZAM")};
    if (l.PolchelyRaktar > 0)
      masodikSor << QStringLiteral("POLCHELYAZONOSITO");
  }
  const int q = Foablak().MennyisegTizedes;
  TListaOszlop nev = KeszletNevOszlop(70, masodikSor);
  nev.Osszesen = QStringLiteral("Összesen:");
  TListaOszlop mennyiseg = ListaOszlop(QStringLiteral("Mennyiség"), 22, QStringLiteral("MENNYISEG"), q);
  TListaOszlop mee = ListaOszlop(QStringLiteral("Mee."), 10, QStringLiteral("MEE"));
  // Without a common unit both totals stay blank, as the list's sum is then 0 and would print as a
  // real total.
  if (!l.KozosMee.isEmpty()) {
    mennyiseg.Osszesen = SzamFormazas(l.OsszMennyiseg, quint8(q));
    mee.Osszesen = l.KozosMee;
  }
  // A currency name of three or more characters takes the shortened title, so the heading still
  // fits the column: "Készletérték (Ft)" but "Készletért. (EUR)".
  TListaOszlop ertek = ListaOszlop((p.DevizaNev.size() < 3 ? QStringLiteral("Készletérték") : QStringLiteral("Készletért.")) +
                                       deviza,
                                   28, QStringLiteral("OSSZEG"), p.TizedesVeg);
  ertek.Osszesen = SzamFormazas(l.OsszErtek, quint8(p.TizedesVeg));
  TListaOszlop sorszam = ListaOszlop(QStringLiteral("Sorsz."), 12, QStringLiteral("ID"));
  sorszam.Igazitas = Qt::AlignRight;
  // The widths add up to 12+70+26+22+10+28=168, so widening one column means taking the space from
  // another, such as the name.
  const QList<TListaOszlop> o{sorszam, nev,
                              ListaOszlop(QStringLiteral("Egységár") + deviza, 26, QStringLiteral("EGYSEGAR"), p.TizedesEar),
                              mennyiseg, mee, ertek};
  TListaFej fej = Fej(l.Cim(), QStringLiteral("termék"));
  // Names the basis by the text now chosen in the list's combo.
  fej.TovabbiSorok << QStringLiteral("Készletérték számítás alapja: ") + l.ComboKeszletErtekAlapja->currentText();
  ListaRiportFelepites(*riport, fej, o, Stilus());
  return riport;
}
