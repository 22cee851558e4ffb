/*
 * Builds the printed stock movement list from the open list window: columns, rows and a summary
 * band under them. The ticks read from the stored settings and the list's own state (decimals,
 * several warehouses, net or gross price) decide which columns and extra lines appear.
 * RiportFelepites drives it: it takes the rows, lets the shared keret lay out the columns from
 * oszlopok, then places the lines of osszesitok, which in turn asks DevizaOsszesitok for the sums
 * by currency. The list must be built before printing, since its totals and the table
 * tempmozgaslista are read as they stand.
 */
#include "reports/mozgaslistanyomt.h"

#include <QCheckBox>

#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "reports/mozgaslista.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

// Begins the key of each stored tick and also goes to the base class, so a change here makes the
// saved choices of users unreachable.
const QString kElotag = QStringLiteral("Készletmozgáslista_");

QString ertekNev(const char* nev) { return kElotag + QString::fromUtf8(nev); }

// The decimals are narrowed to quint8, so a negative count would wrap to a large one.
QString szamSzoveg(double ertek, int tizedes) { return SzamFormazas(ertek, quint8(tizedes)); }

// Net, tax and gross in this order: 100, 27 and 127 become one text with " / " between the parts,
// each with the same decimals.
QString harmas(double netto, double afa, double brutto, int tizedes) {
  return szamSzoveg(netto, tizedes) + QStringLiteral(" / ") + szamSzoveg(afa, tizedes) + QStringLiteral(" / ") +
         szamSzoveg(brutto, tizedes);
}

}  // namespace

TMozgaslistanyomtForm::TMozgaslistanyomtForm(TMozgaslistaForm* lista, QWidget* parent)
    : TListanyomtKeret(QStringLiteral("MozgaslistanyomtForm"), QStringLiteral("Készletmozgás lista nyomtatása"),
                       QStringLiteral("kimutatas_mozgaslista_nyomtatas.htm"), kElotag, lista, parent),
      m_lista(lista) {
  // The last argument is the default: "0" starts unticked, and of the three only the home-currency
  // tick starts with "1".
  CBPartner = Opcio(QStringLiteral("CBPartner"), QStringLiteral("Partner nevének megjelenítése"), ertekNev("partner"),
                    QStringLiteral("0"));
  CBMegjegyzes = Opcio(QStringLiteral("CBMegjegyzes"), QStringLiteral("Megjegyzés megjelenítése"), ertekNev("megjegyzés"),
                       QStringLiteral("0"));
  CBAlapvalutaKell = Opcio(QStringLiteral("CBAlapvalutaKell"), QStringLiteral("Devizás összegek megjelenítése forintban is"),
                           ertekNev("alapvaluta"), QStringLiteral("1"));
}

// The home-currency tick only for a list with foreign-currency rows.
void TMozgaslistanyomtForm::BeallitasokBetoltese() {
  // oszlopok reads this hidden state back, so the tick has no effect on a list whose totals are in
  // the home currency, even when it is stored as on.
  CBAlapvalutaKell->setVisible(m_lista->Osszesen().Devizanem != Foablak().FoDevizanem);
}

// Reads the ticks once and hands them to the column functions as copies, so a later click does not
// alter a report already built.
QList<TListaOszlop> TMozgaslistanyomtForm::oszlopok() const {
  const TMainFormAdatok& f = Foablak();
  const bool netto = TMozgaslistaForm::NettoEgysegar();
  const QString egysegar = netto ? QStringLiteral("EGYSEGARNETTO") : QStringLiteral("EGYSEGARBRUTTO");
  // The tick may be hidden and still checked, because its default is on; both have to be tested.
  const bool alapvaluta = !CBAlapvalutaKell->isHidden() && CBAlapvalutaKell->isChecked();
  const bool partner = CBPartner->isChecked();
  const bool megjegyzes = CBMegjegyzes->isChecked();
  const QString hazai = f.FoDevizanem;
  const int ear = m_lista->TizedesEar;
  TListaOszlop datum = ListaOszlop(QStringLiteral("Dátum"), 18, QStringLiteral("DATUM"));
  datum.Ertek = [](const RiportKornyezet& k) {
    return k.Mezo(QStringLiteral("DATUM")).toDate().toString(QStringLiteral("yyyy.MM.dd."));
  };
  // The product with the lines under it: the home-currency amounts of a
  // foreign row, the partner and the comment, each when asked for.
  TListaOszlop nev = ListaOszlop(QStringLiteral("Termék neve"), 70, QStringLiteral("TERMEKNEV"));
  // Needed because the cell text below holds line feeds, one line for each extra piece of data.
  nev.Sortores = true;
  // Captures by value because the function outlives this method inside the returned column. Only
  // the inner helper holds a reference, to the k of the running call.
  nev.Ertek = [=](const RiportKornyezet& k) {
    const auto ertek = [&k](const QString& mezo, int tizedes) { return szamSzoveg(k.Mezo(mezo).toDouble(), tizedes); };
    QStringList sorok{k.Mezo(QStringLiteral("TERMEKNEV")).toString()};
    // Tested row by row: in a mixed list an EUR row gets the exchange rate and the base amounts,
    // while a row in the home currency keeps just its name.
    if (alapvaluta && k.Mezo(QStringLiteral("DEVIZANEM")).toString() != hazai)
      sorok << QStringLiteral("árfolyam=") + k.Mezo(QStringLiteral("ARFOLYAM")).toString() + QLatin1Char(' ') + hazai +
                   QLatin1Char(' ') + ertek(egysegar + QStringLiteral("BASE"), f.FoDevizaEgysegarTizedes) +
                   QStringLiteral(" / ") +
                   harmas(k.Mezo(QStringLiteral("NETTOBASE")).toDouble(), k.Mezo(QStringLiteral("AFABASE")).toDouble(),
                          k.Mezo(QStringLiteral("BRUTTOBASE")).toDouble(), f.FoDevizaReszTizedes);
    if (partner)
      sorok << k.Mezo(QStringLiteral("UGYFELNEV")).toString();
    // Trimmed first, so a comment of spaces adds no empty line to the cell.
    const QString m = k.Mezo(QStringLiteral("MEGJEGYZES")).toString().trimmed();
    if (megjegyzes && !m.isEmpty())
      sorok << m;
    return sorok.join(QLatin1Char('\n'));
  };
  TListaOszlop valtozas = ListaOszlop(QStringLiteral("Készletváltozás"), 26, QStringLiteral("KESZLETVALTOZAS"));
  valtozas.Igazitas = Qt::AlignRight;
  // The quantity has its own number of decimals and carries the row's unit, as the rows may be in
  // different units.
  valtozas.Ertek = [q = f.MennyisegTizedes](const RiportKornyezet& k) {
    return szamSzoveg(k.Mezo(QStringLiteral("KESZLETVALTOZAS")).toDouble(), q) + QLatin1Char(' ') +
           k.Mezo(QStringLiteral("MEE")).toString();
  };
  QList<TListaOszlop> o{datum, ListaOszlop(QStringLiteral("Bizonylat típusa"), 24, QStringLiteral("BIZONYLATTIPUS")),
                        ListaOszlop(QStringLiteral("Bizonylatszám"), 22, QStringLiteral("BIZONYLATSZAM")), nev};
  if (m_lista->TobbRaktar)
    o << ListaOszlop(QStringLiteral("Érintett raktár"), 26, QStringLiteral("RAKTARNEVE"));
  const int resz = m_lista->TizedesResz;
  // The widths add up to 254, or 280 with the warehouse column; a further column has to fit the
  // landscape page beside these.
  o << valtozas << ListaOszlop(QStringLiteral("Pénzn."), 10, QStringLiteral("DEVIZANEM"))
    << ListaOszlop(netto ? QStringLiteral("Egységár") : QStringLiteral("Br. egységár"), 20, egysegar, ear)
    << ListaOszlop(QStringLiteral("Nettó"), 22, QStringLiteral("NETTO"), resz)
    << ListaOszlop(QStringLiteral("ÁFA"), 20, QStringLiteral("AFA"), resz)
    << ListaOszlop(QStringLiteral("Bruttó"), 22, QStringLiteral("BRUTTO"), resz);
  return o;
}

QStringList TMozgaslistanyomtForm::DevizaOsszesitok() const {
  const QString e = TMozgaslistaForm::ElojelSQL();
  // Sums the rows of tempmozgaslista on the main connection. The sign expression is put straight
  // before each "*", so it has to bind as one factor. Stock corrections are left out because their
  // sign is 0: a currency found only on them would print a line of zeros.
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select devizanem, sum(%1*netto)::float8 as netto, sum(%1*afa)::float8 as afa, "
                        "sum(%1*brutto)::float8 as brutto from tempmozgaslista where fejtipus<>'L' "
                        "group by devizanem order by devizanem")
             .arg(e));
  QStringList sorok;
  // Stays true for an empty result too, so a list without rows gets no currency lines.
  bool csakHazai = true;
  for (; !q.Eof(); q.Next()) {
    const QString deviza = q.AsString(QStringLiteral("devizanem"));
    csakHazai = csakHazai && deviza.compare(Foablak().FoDevizanem, Qt::CaseInsensitive) == 0;
    sorok << deviza + QStringLiteral(": ") +
                 harmas(q.AsFloat(QStringLiteral("netto")), q.AsFloat(QStringLiteral("afa")),
                        q.AsFloat(QStringLiteral("brutto")), m_lista->TizedesResz);
  }
  // One foreign currency is enough to print all lines, the home one included: HUF and EUR give two
  // lines, HUF alone gives none, as the grand total already says the same.
  return csakHazai ? QStringList() : sorok;
}

// Puts the lines in print order: currencies, stock change, grand total. The last one is present
// even when the other two are missing.
QStringList TMozgaslistanyomtForm::osszesitok() const {
  const TMainFormAdatok& f = Foablak();
  const TMozgasOsszesenek& o = m_lista->Osszesen();
  QStringList sorok;
  if (const QStringList devizak = DevizaOsszesitok(); !devizak.isEmpty())
    sorok << QStringLiteral("Összesen:") << devizak;
  // A stock change is printed only when the totals carry a unit to print with it.
  if (!o.Mee.isEmpty())
    sorok << QStringLiteral("Összesen: ") + szamSzoveg(o.Keszletvaltozas, f.MennyisegTizedes) + QLatin1Char(' ') + o.Mee;
  // RiportFelepites finds this line by its first word to set it bold, so the two texts must change
  // together.
  sorok << QStringLiteral("Végösszesen (") + f.FoDevizanem + QStringLiteral("): ") +
               harmas(o.NettoBase, o.AfaBase, o.BruttoBase, f.FoDevizaReszTizedes);
  return sorok;
}

std::unique_ptr<Riport> TMozgaslistanyomtForm::RiportFelepites() {
  const QString cim = QStringLiteral("Készletmozgások listája");
  auto riport = UjRiport(cim, true);
  riport->Adatok = Sorok();
  // Must come before the summary lines: it puts the first element into the summary band, and the
  // width below is taken from that element.
  ListaRiportFelepites(*riport, Fej(cim, QStringLiteral("tétel")), oszlopok(), Stilus());
  const QStringList sorok = osszesitok();
  // As wide as the closing rule of the list.
  const double szelesseg = riport->Osszesito.elemek.front().hely.width();
  // Lines are 5 apart and 4.5 high, starting at 2: the third one (i = 2) begins at 12.
  for (int i = 0; i < sorok.size(); ++i)
    riport->Osszesito.Szoveg({0, 2.0 + 5 * i, szelesseg, 4.5}, sorok[i])
        .Meret(8)
        .Felkover(sorok[i].startsWith(QStringLiteral("Végösszesen")))
        .Jobbra()
        .Nev(QStringLiteral("Osszesen%1").arg(i));
  // Grows with the number of lines, for example 17 for three, so the last line stays inside the
  // band.
  riport->Osszesito.magassag = 2.0 + 5 * sorok.size();
  return riport;
}
