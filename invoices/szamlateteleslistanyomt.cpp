/*
 * Builds the printable report of the open sold-items list in one of two shapes: the item list with
 * its amounts (RB1) or the cost and margin statement (RB2). The choice steers the check in
 * EllenorzesOk and, in RiportFelepites, the title, the columns and the closing lines. Rows come
 * from Sorok(), while totals, decimals and the cost method are read from the list form, which is
 * held by plain pointer and so has to outlive this window. The per-currency totals are the
 * exception, being summed by a query on tempeladotttetelek.
 */
#include "invoices/szamlateteleslistanyomt.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/szamok.h"
#include "invoices/elabeszamitas.h"
#include "invoices/szamlateteleslista.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

// Shared start of the stored option names; changing it cuts the link to the choices users have
// already saved.
const QString kElotag = QStringLiteral("Eladotttételeklista_");

// "partner" becomes "Eladotttételeklista_partner". The conversion is from UTF-8 because some
// names, such as "megjegyzés", hold accented letters.
QString ertekNev(const char* nev) { return kElotag + QString::fromUtf8(nev); }

QString szamSzoveg(double ertek, int tizedes) { return SzamFormazas(ertek, quint8(tizedes)); }

}  // namespace

TSzamlateteleslistanyomtForm::TSzamlateteleslistanyomtForm(TSzamlateteleslistaForm* lista, QWidget* parent)
    : TListanyomtKeret(QStringLiteral("SzamlateteleslistanyomtForm"), QStringLiteral("Eladott tételek lista nyomtatása"),
                       QStringLiteral("kimutatas_teteleslista_nyomtatas.htm"), kElotag, lista, parent),
      m_lista(lista) {
  auto* tipusok = new QVBoxLayout(TipusDoboz);
  RB1 = new QRadioButton(QStringLiteral("Eladott tételek listája"), TipusDoboz);
  RB1->setObjectName(QStringLiteral("RB1"));
  RB2 = new QRadioButton(QStringLiteral("ELÁBÉ és árrés kimutatás"), TipusDoboz);
  RB2->setObjectName(QStringLiteral("RB2"));
  tipusok->addWidget(RB1);
  tipusok->addWidget(RB2);
  TipusDoboz->show();
  // Watching RB1 alone is enough: the two buttons share a parent and exclude each other, so
  // choosing RB2 also toggles RB1 off. RB1Click uses CBAlapvalutaKell, which is created further
  // down, so neither button may be checked inside this constructor before that.
  connect(RB1, &QRadioButton::toggled, this, [this] { RB1Click(); });
  CBPartner = Opcio(QStringLiteral("CBPartner"), QStringLiteral("Partner nevének megjelenítése"), ertekNev("partner"),
                    QStringLiteral("0"));
  CBMegjegyzes = Opcio(QStringLiteral("CBMegjegyzes"), QStringLiteral("Megjegyzés megjelenítése"),
                       ertekNev("megjegyzés"), QStringLiteral("0"),
                       QStringLiteral("Csak akkor jelenik meg a listán, ha van megjegyzés a számlatételhez!"));
  CBAlapvalutaKell = Opcio(QStringLiteral("CBAlapvalutaKell"), QStringLiteral("Devizás összegek megjelenítése forintban is"),
                           ertekNev("alapvaluta"), QStringLiteral("1"));
}

void TSzamlateteleslistanyomtForm::BeallitasokBetoltese() {
  (Ertek(ertekNev("fajta"), QStringLiteral("1")) == QLatin1String("2") ? RB2 : RB1)->setChecked(true);
  // Needed besides the signal: when the stored choice is "2" and RB1 was not checked before, RB1
  // does not toggle, and the home-currency tick would keep its earlier visibility.
  RB1Click();
}

void TSzamlateteleslistanyomtForm::BeallitasokMentese() {
  // Only "2" is told apart at loading; an absent or different value selects the item list.
  ErtekIras(ertekNev("fajta"), RB2->isChecked() ? QStringLiteral("2") : QStringLiteral("1"));
}

// The home-currency tick is offered for the list of foreign or mixed
// currencies only.
void TSzamlateteleslistanyomtForm::RB1Click() {
  // Hiding leaves the tick's checked state as it was, so listaOszlopok has to test the visibility
  // as well as the tick.
  CBAlapvalutaKell->setVisible(RB1->isChecked() && m_lista->Osszesen().Devizanem != Foablak().FoDevizanem);
}

bool TSzamlateteleslistanyomtForm::EllenorzesOk() {
  // The cost report prints cost and margin columns and names the cost method, so it needs a method
  // other than 0. The item list needs none and passes.
  if (RB2->isChecked() && m_lista->BeszarMod() == 0) {
    RB2->setFocus();
    FigyelmeztetoUzenet(QStringLiteral("ELÁBÉ és árrés kimutatás nyomtatásához kapcsolja be az Eladott tételek lista "
                                       "ablak jobb felső sarkában a beszerzési ár számítását!"));
    return false;
  }
  return true;
}

// The product name with the lines under the row: the extra line the report
// gives, the partner and the comment, each when asked for.
TListaOszlop TSzamlateteleslistanyomtForm::nevOszlop(const std::function<QString(const RiportKornyezet&)>& extra) const {
  // The tick is read once, while the report is being built, and copied into the callback together
  // with extra; the callback runs later, for the rows, when this method has already returned.
  const bool partner = CBPartner->isChecked();
  return TeteleslistaNevOszlop(
      [extra, partner](const RiportKornyezet& k) {
        QStringList sorok;
        // An empty extra is allowed, as the cost report passes {}; calling it untested would throw
        // std::bad_function_call. An empty text adds no line, so rows without extra text stay
        // compact.
        if (const QString e = extra ? extra(k) : QString(); !e.isEmpty())
          sorok << e;
        if (partner)
          sorok << k.Mezo(QStringLiteral("UGYFELNEV")).toString();
        return sorok;
      },
      CBMegjegyzes->isChecked());
}

QList<TListaOszlop> TSzamlateteleslistanyomtForm::listaOszlopok() const {
  const TMainFormAdatok& f = Foablak();
  const bool netto = m_lista->NettoEgysegar();
  // isHidden() tells whether RB1Click hid the tick itself; isVisible() would also be false
  // whenever the window around it is not on screen.
  const bool alapvaluta = !CBAlapvalutaKell->isHidden() && CBAlapvalutaKell->isChecked();
  const QString hazai = f.FoDevizanem;
  const int ear = m_lista->EgysegarTizedes;
  const int osszeg = m_lista->OsszegTizedes;
  // A foreign-currency row's amounts in the home currency.
  const auto hazaiSor = [=](const RiportKornyezet& k) {
    // Rows already in the home currency return an empty text, which nevOszlop drops, so in a mixed
    // list only the foreign rows get the extra line.
    if (!alapvaluta || k.Mezo(QStringLiteral("DEVIZANEM")).toString() == hazai)
      return QString();
    const auto ertek = [&k](const char* mezo, int tizedes) {
      return szamSzoveg(k.Mezo(QString::fromLatin1(mezo)).toDouble(), tizedes);
    };
    // The order is unit price, net, VAT, gross, then the rate. Two pieces at 10 EUR net with 27%
    // VAT and a rate of 400 give 4000 / 8000 / 2160 / 10160 in HUF. The unit price is net or gross
    // to match the list's own unit price.
    return hazai + QStringLiteral(": ") + ertek(netto ? "EGYSEGARNETTOBASE" : "EGYSEGARBRUTTOBASE", ear) +
           QStringLiteral(" / ") + ertek("NETTOBASE", osszeg) + QStringLiteral(" / ") + ertek("AFABASE", osszeg) +
           QStringLiteral(" / ") + ertek("BRUTTOBASE", osszeg) + QStringLiteral(" árfolyam=") +
           k.Mezo(QStringLiteral("ARFOLYAM")).toString();
  };
  // The two "ÁFA" columns differ: the first shows the rate from AFAKULCS, the second the amount
  // from AFA. Amounts are in the row's own currency, hence the currency column before them.
  return {ListaOszlop(QStringLiteral("Bizonylatszám"), 24, QStringLiteral("SZAMLASZAM")),
          TeteleslistaKeltOszlop(),
          ListaOszlop(QStringLiteral("Termékkód"), 20, QStringLiteral("TERMEKKOD")),
          ListaOszlop(QStringLiteral("Vtsz/Szj/T."), 16, QStringLiteral("VTSZ")),
          nevOszlop(hazaiSor),
          ListaOszlop(QStringLiteral("Mee."), 9, QStringLiteral("MEE")),
          ListaOszlop(QStringLiteral("Menny."), 14, QStringLiteral("MENNYISEG"), f.MennyisegTizedes),
          ListaOszlop(QStringLiteral("ÁFA"), 9, QStringLiteral("AFAKULCS")),
          TeteleslistaKedvezmenyOszlop(),
          TeteleslistaEgysegarOszlop(*m_lista),
          ListaOszlop(QStringLiteral("Pénzn."), 9, QStringLiteral("DEVIZANEM")),
          ListaOszlop(QStringLiteral("Nettó"), 22, QStringLiteral("NETTO"), osszeg),
          ListaOszlop(QStringLiteral("ÁFA"), 20, QStringLiteral("AFA"), osszeg),
          ListaOszlop(QStringLiteral("Bruttó"), 22, QStringLiteral("BRUTTO"), osszeg)};
}

// There is no currency column here, so the headings of the money columns carry the home currency.
// Per-unit figures use the unit price decimals, row totals the amount decimals.
QList<TListaOszlop> TSzamlateteleslistanyomtForm::koltsegOszlopok() const {
  const TMainFormAdatok& f = Foablak();
  const QString hazai = QStringLiteral(" (") + f.FoDevizanem + QLatin1Char(')');
  return {ListaOszlop(QStringLiteral("Bizonylatszám"), 24, QStringLiteral("SZAMLASZAM")),
          TeteleslistaKeltOszlop(),
          ListaOszlop(QStringLiteral("Termékkód"), 20, QStringLiteral("TERMEKKOD")),
          ListaOszlop(QStringLiteral("Cikkszám"), 20, QStringLiteral("CIKKSZAM")),
          nevOszlop({}),
          ListaOszlop(QStringLiteral("Mee."), 9, QStringLiteral("MEE")),
          ListaOszlop(QStringLiteral("Menny."), 14, QStringLiteral("MENNYISEG"), f.MennyisegTizedes),
          ListaOszlop(QStringLiteral("Besz. ár") + hazai, 22, QStringLiteral("BESZAR"), f.FoDevizaEgysegarTizedes),
          ListaOszlop(QStringLiteral("Árrés") + hazai, 22, QStringLiteral("ARRES"), f.FoDevizaEgysegarTizedes),
          ListaOszlop(QStringLiteral("Besz. érték") + hazai, 24, QStringLiteral("BESZERTEK"), f.FoDevizaReszTizedes),
          ListaOszlop(QStringLiteral("Árrés össz.") + hazai, 24, QStringLiteral("ARRESERTEK"), f.FoDevizaReszTizedes)};
}

// "Összesen:" with the quantity when the rows share one unit.
static QString mennyisegOsszesen(const TSzamlateteleslistaForm& lista) {
  // An empty quantity stays empty without the label, which lets each caller decide what to print
  // instead.
  const QString m = TeteleslistaMennyisegOsszesen(lista);
  return m.isEmpty() ? QString() : QStringLiteral("Összesen: ") + m;
}

// Gives the closing lines from top to bottom: the quantity when there is one, the grand total in
// the home currency, then the totals by currency. RiportFelepites prints the first of them in
// bold, whichever it is.
QStringList TSzamlateteleslistanyomtForm::listaOsszesitok() const {
  const TMainFormAdatok& f = Foablak();
  const TEladottOsszesenek& o = m_lista->Osszesen();
  QStringList sorok;
  if (const QString m = mennyisegOsszesen(*m_lista); !m.isEmpty())
    sorok << m;
  const int d = f.FoDevizaReszTizedes;
  sorok << QStringLiteral("Végösszesen (") + f.FoDevizanem + QStringLiteral("): ") + szamSzoveg(o.NettoBase, d) +
               QStringLiteral(" / ") + szamSzoveg(o.AfaBase, d) + QStringLiteral(" / ") + szamSzoveg(o.BruttoBase, d);
  // Per currency, unless the home currency is the only one.
  Lekerdezes q(MainConnection);
  // Currencies cannot be added together, so each gets its own sum. The figures match the printed
  // rows only while the table still holds the rows of the open list.
  q.Open(QStringLiteral("select devizanem, sum(netto) as netto, sum(afa) as afa, sum(brutto) as brutto "
                        "from tempeladotttetelek group by devizanem order by devizanem"));
  QStringList devizak;
  for (; !q.Eof(); q.Next()) {
    const int t = m_lista->OsszegTizedes;
    devizak << q.AsString(QStringLiteral("devizanem")) + QStringLiteral(": ") +
                   szamSzoveg(q.AsFloat(QStringLiteral("netto")), t) + QStringLiteral(" / ") +
                   szamSzoveg(q.AsFloat(QStringLiteral("afa")), t) + QStringLiteral(" / ") +
                   szamSzoveg(q.AsFloat(QStringLiteral("brutto")), t);
  }
  // A list purely in HUF, with HUF as home currency, skips this block because the grand total
  // already says the same. A list purely in EUR prints it, and a mixed one prints EUR and HUF
  // below each other. The colon in the comparison makes the whole currency code match, not just
  // its beginning.
  if (!(devizak.size() == 1 && devizak.constFirst().startsWith(f.FoDevizanem + QLatin1Char(':'))))
    sorok << QStringLiteral("Összesen:") << devizak;
  return sorok;
}

// Everything goes into one line, as both sums are in the home currency. Without a common unit the
// line still starts with "Összesen:", only with no quantity after it.
QStringList TSzamlateteleslistanyomtForm::koltsegOsszesitok() const {
  const TMainFormAdatok& f = Foablak();
  const TEladottOsszesenek& o = m_lista->Osszesen();
  const int d = f.FoDevizaReszTizedes;
  QString sor = mennyisegOsszesen(*m_lista);
  if (sor.isEmpty())
    sor = QStringLiteral("Összesen:");
  return {sor + QStringLiteral("   Besz. érték: ") + szamSzoveg(o.BeszerzesiErtek, d) + QLatin1Char(' ') + f.FoDevizanem +
          QStringLiteral("   Árrés össz.: ") + szamSzoveg(o.ArresErtek, d) + QLatin1Char(' ') + f.FoDevizanem};
}

std::unique_ptr<Riport> TSzamlateteleslistanyomtForm::RiportFelepites() {
  const bool lista = RB1->isChecked();
  const QString cim = lista ? QStringLiteral("Eladott tételek listája") : QStringLiteral("ELÁBÉ és árrés kimutatás");
  auto riport = UjRiport(cim, true);
  riport->Adatok = Sorok();
  TListaFej fej = Fej(cim, QStringLiteral("tétel"));
  // The margin depends on the cost method, so the statement names the one used. EllenorzesOk has
  // refused method 0 for this report.
  if (!lista)
    fej.TovabbiSorok << QStringLiteral("Beszerzési ár számítás alapja: ") + ElabeModok().value(m_lista->BeszarMod());
  // Has to come before the closing lines: it fills the summary band, whose first element supplies
  // the width used below.
  ListaRiportFelepites(*riport, fej, lista ? listaOszlopok() : koltsegOszlopok(), Stilus());
  const QStringList osszesitok = lista ? listaOsszesitok() : koltsegOsszesitok();
  // As wide as the closing rule of the list.
  const double szelesseg = riport->Osszesito.elemek.front().hely.width();
  // Lines are 5 apart and 4.5 high, starting at 2. Three lines stand at 2, 7 and 12, and the band
  // height set afterwards is 2 + 5 * 3 = 17, so the last one fits.
  for (int i = 0; i < osszesitok.size(); ++i)
    riport->Osszesito.Szoveg({0, 2.0 + 5 * i, szelesseg, 4.5}, osszesitok[i])
        .Meret(8)
        .Felkover(i == 0)
        .Jobbra()
        .Nev(QStringLiteral("Osszesen%1").arg(i));
  riport->Osszesito.magassag = 2.0 + 5 * osszesitok.size();
  return riport;
}
