/*
 * Turns the incoming-invoice register's current list into a printable report, working from the
 * register window passed to the constructor. The constructor adds one checkbox option and
 * describes the currency totals for the shared frame; RiportFelepites later combines the column
 * table, the rows and that option into the report.
 */
#include "purchasing/bejovoszamlalistanyomt.h"

#include <QCheckBox>

#include "purchasing/bejovoszamlanyilv.h"

namespace {

const QString kElotag = QStringLiteral("BejövőSzámlanyilvántartás_");
const QString kCim = QStringLiteral("Bejövő számlák listája");
constexpr double kMargo = 8;

// The columns: head, relative width, field, kind.
const TListaOszlopTerv kOszlopok[] = {
    {"Sorsz.", 10, "ID", 'c'},           {"Bizonylatszám", 24, "SZAMLASZAM", 's'}, {"Partner neve", 52, "UGYFELNEV", 's'},
    {"Fizetési mód", 22, "FIZETESIMOD", 's'}, {"Kelt", 17, "KELT", 'd'},           {"Teljesítés", 17, "TELJESITES", 'd'},
    {"Fiz. hat.", 17, "ESEDEKESSEG", 'd'}, {"Kiegy.", 17, "KIEGYENLITES", 'd'},    {"Pénzn.", 10, "DEVIZANEM", 'c'},
    {"Nettó", 25, "NETTO", 'n'},         {"ÁFA", 22, "AFA", 'n'},                  {"Bruttó", 25, "BRUTTO", 'n'},
    {"Tartozás", 25, "TARTOZAS", 'n'}};

}  // namespace

TBejovoSzamlalistanyomtForm::TBejovoSzamlalistanyomtForm(TBejovoSzamlanyilvForm* nyilvantartas, QWidget* parent)
    : TListanyomtKeret(QStringLiteral("BejovoSzamlalistanyomtForm"), QStringLiteral("Bejövő számlák lista nyomtatása"),
                       QStringLiteral("bejovoszamlaklista_nyomtatas.htm"), kElotag, nyilvantartas, parent) {
  CBBankszamlaszam = Opcio(QStringLiteral("CBBankszamlaszam"), QStringLiteral("Partner bankszámlaszámának megjelenítése a név után"),
                           kElotag + QStringLiteral("bankszamlaszam"), QStringLiteral("0"));
  TDevizaBlokk blokk;
  blokk.TempTabla = QStringLiteral("tempbejovoszamlak");
  blokk.OsszegMezok = {QStringLiteral("NETTO"), QStringLiteral("AFA"), QStringLiteral("BRUTTO"), QStringLiteral("TARTOZAS")};
  blokk.Tizedes = nyilvantartas->OsszegTizedes;
  blokk.VegosszegTizedes = 0;
  // The four base totals are read through the register pointer when the lambda is called, while
  // the currency and the decimals are copied here at construction. The register must therefore
  // outlive this form, and the list must keep the order of OsszegMezok.
  blokk.AlapOsszegek = [nyilvantartas] {
    return QList<double>{nyilvantartas->OsszNettoBase, nyilvantartas->OsszAfaBase, nyilvantartas->OsszBruttoBase,
                         nyilvantartas->OsszTartozasBase};
  };
  blokk.Devizanem = nyilvantartas->OsszesitoDevizanem;
  blokk.OpcioErtek = kElotag + QStringLiteral("számla_alapvaluta");
  DevizaBlokkBeallitas(blokk);
}

std::unique_ptr<Riport> TBejovoSzamlalistanyomtForm::RiportFelepites() {
  auto riport = UjRiport(kCim, true);
  riport->MargoBal = riport->MargoJobb = riport->MargoFelso = riport->MargoAlso = kMargo;
  riport->Adatok = Sorok();
  const bool bankszamla = CBBankszamlaszam->isChecked();
  QList<TListaOszlop> oszlopok = ListaOszlopok(kOszlopok, SzamMaszk(2));
  // Index 2 is the partner name in kOszlopok, so reordering that table means changing this index
  // too. With the box ticked, name "Alfa" and account "123" print as "Alfa (123)"; a blank account
  // prints "Alfa" without empty brackets.
  oszlopok[2].Ertek = [bankszamla](const RiportKornyezet& k) -> QVariant {
    const QString nev = k.Mezo(QStringLiteral("UGYFELNEV")).toString().trimmed();
    const QString szamla = k.Mezo(QStringLiteral("BANKSZAMLASZAM")).toString().trimmed();
    return bankszamla && !szamla.isEmpty() ? nev + QStringLiteral(" (") + szamla + QLatin1Char(')') : nev;
  };
  ListaRiportFelepites(*riport, Fej(kCim, QStringLiteral("számla")), oszlopok, Stilus());
  // The currency block gets the same column list, already carrying the replaced name column.
  DevizaBlokkRiport(*riport, oszlopok, std::make_shared<TOldalSorSzamlalo>());
  return riport;
}
