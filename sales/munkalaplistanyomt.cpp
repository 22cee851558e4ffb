/*
 * Builds the report in RiportFelepites from three sources: the rows and styling of the base form,
 * the fixed column tables below, and the decimals and totals of the register it was opened from.
 * The constructor adds two options to the base form's own, both with "0" as their default. A run
 * first lays out the one-line list; with neither option ticked that is the result. Otherwise a
 * second region is added to both the column head and the detail band, and its cells are placed by
 * a second column list spanning the same page width.
 */
#include "sales/munkalaplistanyomt.h"

#include <QCheckBox>

#include "common/megjelenites.h"
#include "sales/munkalapnyilv.h"

namespace {

const QString kCim = QStringLiteral("Munkalapok listája");
const QString kElotag = QStringLiteral("Munkalap_lista_");
constexpr double kSor = 4.5;

// The first line: head, relative width, field, kind.
const TListaOszlopTerv kOszlopok[] = {
    {"Sorsz.", 12, "ID", 's'},           {"Kelt", 17, "KELT", 'd'},
    {"Partner neve", 44, "UGYFELNEV", 's'}, {"Eszköz azonosító", 26, "ESZKOZAZONOSITO", 's'},
    {"Eszköz neve", 40, "ESZKOZNEVE", 's'}, {"Munka rövid megnevezése", 80, "MUNKALEIRASA", 's'},
    {"Állapot", 24, "CALCSTATUSZ", 's'},   {"Prioritás", 28, "CALCPRIORITAS", 's'}};
// Zero-based position of the job in kOszlopok. The positions 6 and 7 used further down also depend
// on that order, so a column inserted before them means renumbering.
constexpr int kMunka = 5;
// The second line under the job: the part before it, then its fields.
constexpr double kElotte = 12 + 17 + 44 + 26 + 40;
const TListaOszlopTerv kArak[] = {
    {"Pénzn.", 10, "DEVIZANEM", 'c'}, {"Nettó", 25, "NETTO", 'n'}, {"ÁFA", 22, "AFA", 'n'}, {"Bruttó", 25, "BRUTTO", 'n'}};
// Width from the job's column to the right edge, 80 + 24 + 28 = 132. With the 139 of kElotte it
// makes 271, the sum of the first line's widths, so both lines end together.
constexpr double kMasodikSzelesseg = 80 + 24 + 28;

}  // namespace

TMunkalaplistanyomtForm::TMunkalaplistanyomtForm(TMunkalapnyilvForm* nyilvantartas, QWidget* parent)
    : TListanyomtKeret(QStringLiteral("MunkalaplistanyomtForm"), QStringLiteral("Munkalap lista nyomtatása"),
                       QStringLiteral("munkalapoklista_nyomtatas.htm"), kElotag, nyilvantartas, parent),
      m_munkalapok(nyilvantartas) {
  CBArak = Opcio(QStringLiteral("CBArak"), QStringLiteral("Árak megjelenítése"), kElotag + QStringLiteral("árak"),
                 QStringLiteral("0"));
  CBCsoport = Opcio(QStringLiteral("CBCsoport"), QStringLiteral("Csoport besorolás megjelenítése"),
                    kElotag + QStringLiteral("csoport"), QStringLiteral("0"));
}

std::unique_ptr<Riport> TMunkalaplistanyomtForm::RiportFelepites() {
  auto riport = UjRiport(kCim, true);
  riport->Adatok = Sorok();
  const TMunkalapnyilvForm& n = *m_munkalapok;
  const QString maszk = SzamMaszk(n.OsszegTizedes);
  const bool arak = CBArak->isChecked();
  const bool csoport = CBCsoport->isChecked();
  QList<TListaOszlop> oszlopok = ListaOszlopok(kOszlopok, maszk);
  // The calculated columns are the register's, not the list table's.
  oszlopok[6].Ertek = [](const RiportKornyezet& k) -> QVariant {
    return MunkalapStatuszNeve(k.Mezo(QStringLiteral("STATUSZ")).toInt());
  };
  oszlopok[7].Ertek = [](const RiportKornyezet& k) -> QVariant {
    return PrioritasNeve(k.Mezo(QStringLiteral("PRIORITAS")).toInt());
  };
  // With the amounts under it the job stays on one line.
  oszlopok[kMunka].Sortores = !arak;
  ListaRiportFelepites(*riport, Fej(kCim, QStringLiteral("bizonylat")), oszlopok, Stilus());
  if (!arak && !csoport)
    return riport;

  // The second line as columns of its own over the page width: a blank
  // part before the job's column, then the chosen fields.
  QList<TListaOszlop> masodik{ListaOszlop(QString(), kElotte, QString())};
  // What the amounts leave goes to the last column: 132 - (10 + 25 + 22 + 25) = 50 with them, the
  // full 132 without.
  double maradek = kMasodikSzelesseg;
  if (arak)
    for (const TListaOszlop& o : ListaOszlopok(kArak, maszk)) {
      masodik << o;
      maradek -= o.Szelesseg;
    }
  if (csoport)
    masodik << ListaOszlop(QStringLiteral("Csoport"), maradek, QStringLiteral("CSOPORT1NEV"));
  else
    masodik << ListaOszlop(QString(), maradek, QString());
  RiportSav& fejlec = riport->OszlopFejlec.Regio(kSor + 1);
  RiportSav& sor = riport->Reszlet.Regio(kSor);
  if (CBSatirozas->isChecked())
    ListaSorSatirozas(sor, ListaOldalSzelesseg(*riport), std::make_shared<TOldalSorSzamlalo>());
  // Starts at 1 because column 0 is the blank part before the job; the filler that stands in for
  // an unticked group has no field and is skipped too.
  for (int i = 1; i < masodik.size(); ++i) {
    const TListaOszlop& o = masodik[i];
    if (o.Mezo.isEmpty())
      continue;
    const QRectF cella = ListaOszlopCella(*riport, masodik, i, i);
    fejlec.Szoveg(cella, o.Felirat).Meret(8).Felkover().Igazitas(o.Igazitas);
    sor.Mezo(cella, o.Mezo, o.Formatum).Meret(8).Igazitas(o.Igazitas).Nev(o.Mezo);
  }
  if (!CBRacsozas->isChecked())
    fejlec.Vonal({0, 0, ListaOldalSzelesseg(*riport), kSor + 1}, VonalPozicio::Also).Vastagsag(0.3);
  if (arak)
    DevizankentiOsszesen(*riport, masodik, n.Osszesen());
  return riport;
}
