/*
 * Ranks partners or products by the sums of their invoices, incoming invoices or orders; Forras
 * picks the documents and Beallitas.Termek the kind of row. ToplistaMegnyitas() sets the starting
 * period, may ask for a filter and shows the window. ListaSQL() settles the currency, then has one
 * of three builders turn the filter into a grouped select stored in a temp table. Row position,
 * columns and footers rely on that table and on OsszegDevizanem, OsszegTizedes and Fejosszeg,
 * which the build leaves behind. The row commands narrow a copy of the same filter and pass it to
 * the document registers.
 */
#include "reports/toplista.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include "common/beallitasok.h"
#include "common/datumido.h"
#include "common/devizatizedes.h"
#include "common/foablakhivasok.h"
#include "common/kozos.h"
#include "common/listanyomtkeret.h"
#include "common/megjelenites.h"
#include "common/postazasicim.h"
#include "common/szamok.h"
#include "invoices/szamlanyilv.h"
#include "masterdata/nyilvexport.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "reports/partnertoplista.h"
#include "reports/termektoplista.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kHamarosan = QStringLiteral("Hamarosan");
// The order matches the array of sums in OszlopLablecek(). KINTLEVOSEG stays last, so that leaving
// it out only shortens the loop.
const char* const kOsszegMezok[] = {"NETTO", "AFA", "BRUTTO", "KINTLEVOSEG"};

QString szam(int n) { return QString::number(n); }

// True as soon as one of the lists has a ticked entry. The statement builders use it to join a
// table only when a group filter needs it.
bool vanKijelolt(std::initializer_list<const TSzuresCsopLista*> listak) {
  for (const TSzuresCsopLista* l : listak)
    if (!NincsKijelolve(*l))
      return true;
  return false;
}

QString forrasFelirat(const QString& forras) {
  if (forras == kForrasBejovoszamla)
    return QStringLiteral("bejövő számlák alapján");
  if (forras == kForrasMegrendeles)
    return QStringLiteral("megrendelések alapján");
  return QStringLiteral("eladások alapján");
}

// Depends on its two parameters alone, so the other methods can call it again and get the same
// temp table name and title.
TNyilvantartasBeallitas keretBeallitas(const TToplistaBeallitas& b, const QString& forras) {
  TNyilvantartasBeallitas k;
  k.AblakNev = b.AblakNev;
  k.Cim = b.Cim + QLatin1Char(' ') + forrasFelirat(forras);
  k.DarabSzo = b.DarabSzo;
  // "TermektoplistaForm" becomes "temptermektoplista". The name goes into the SQL unquoted.
  k.TempTabla = QStringLiteral("temp") + b.AblakNev.toLower().remove(QStringLiteral("form"));
  // The item list keeps one layout for every source.
  k.GridKulcs = b.Termek ? b.Cim : b.Cim + QLatin1Char(' ') + forras;
  k.SugoLap = b.SugoLap;
  k.KezdoRendezoMezo = QStringLiteral("NETTO");
  k.NevMezo = b.NevMezo;
  k.OszlopLablec = true;
  return k;
}

bool kimutatasElottSzures() {
  // A missing setting reads as "0", so the filter is not asked for by default.
  return RegistryOlvas(true, kBeallitasok, QStringLiteral("Kimutatások előtt mindig legyen szűrés"), QStringLiteral("0")) !=
         QLatin1String("0");
}

// The statement of one source: grouped columns, tables, conditions.
struct TForrasSQL {
  QString Csoport;
  QString CsoportBy;
  QString Tablak;
  QStringList Feltetelek;
};

}  // namespace

TToplistaKeret::TToplistaKeret(const TToplistaBeallitas& beallitas, const QString& forras,
                               std::function<std::unique_ptr<TListanyomtKeret>(TToplistaKeret*)> nyomtatas,
                               QWidget* parent)
    : TNyilvantartasKeret(keretBeallitas(beallitas, forras), nullptr, parent), Beallitas(beallitas), Forras(forras) {
  // All three filters get their defaults, though only the one belonging to Forras is used later.
  SzamlaSzuroAlaphelyzet(SzamlaSzuro, SzamlaListak);
  MegrendelesSzuroAlaphelyzet(MegrendelesSzuro, MegrendelesListak);
  BejovoszamlaSzuroAlaphelyzet(BejovoSzuro);
  // Where gross prices are in use the ranking starts by gross value, otherwise by net. This
  // replaces the frame's starting column, and DESC puts the largest first.
  RendezoMezo = BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) != QLatin1String("0")
                    ? QStringLiteral("BRUTTO")
                    : QStringLiteral("NETTO");
  RendezesIrany = QStringLiteral("DESC");
  // The long captions get a row of their own above the filter marker and
  // the sort caption, so a screen 1024 pixels wide shows them whole.
  if (auto* fo = qobject_cast<QBoxLayout*>(layout())) {
    // Item 0 is the header row only until the caption is inserted above it, so the caption must
    // leave that row first.
    if (QLayout* fej = fo->itemAt(0)->layout())
      fej->removeWidget(AblakFejFelirat);
    fo->insertWidget(0, AblakFejFelirat);
  }
  CBAtszamolasTilt = new QCheckBox(QStringLiteral("A külföldi pénznem ne legyen forintra átszámolva"), this);
  CBAtszamolasTilt->setObjectName(QStringLiteral("CBAtszamolasTilt"));
  // The stored choice is set before the first list is built, because devizaBeallitas() reads the
  // box to decide on conversion.
  CBAtszamolasTilt->setChecked(RegistryOlvas(true, kBeallitasok, Beallitas.AtszamolasKulcs, QStringLiteral("0")) ==
                               QLatin1String("1"));
  // Hidden until devizaBeallitas() finds exactly the case it is for, a single foreign currency in
  // the filter.
  CBAtszamolasTilt->hide();
  KeresoPanel->addWidget(CBAtszamolasTilt);
  // clicked comes from the user only, not from setChecked(), so restoring the stored state starts
  // no refresh.
  connect(CBAtszamolasTilt, &QCheckBox::clicked, this, [this] { FrissitesSorral(); });
  // The setting for products is used as a column name directly. The one for partners is
  // translated: "ID" becomes UGYFELID, and anything else searches by UGYFELNEV.
  if (Beallitas.Termek) {
    KeresoOszlop = RegistryOlvas(true, kBeallitasok, QStringLiteral("Termék felajánlás mező"), QStringLiteral("MEGNEVEZES"));
  } else {
    KeresoOszlop = RegistryOlvas(true, kBeallitasok, QStringLiteral("Partner felajánlás mező"), QStringLiteral("SZLANEV")) ==
                           QLatin1String("ID")
                       ? QStringLiteral("UGYFELID")
                       : QStringLiteral("UGYFELNEV");
  }
  // The menus take the actions that parancsok() creates, so this order must stay.
  parancsok();
  menuk();
  // The factory is captured by value because the constructor's parameter is gone by the time the
  // command runs.
  ListaNyomtatasParancs(this, Beallitas.NyomtatasJog, [this, nyomtatas] { return nyomtatas(this); });
}

TToplistaKeret::~TToplistaKeret() = default;

QString TToplistaKeret::ListaCim() const { return keretBeallitas(Beallitas, Forras).Cim; }

// Receipts belong to the sales source only, and only while the setting is "1", which is also its
// default.
bool TToplistaKeret::nyugtakElerheto() const {
  return Forras == kForrasSzamla &&
         BeallitasOlvas(QStringLiteral("Blokknyomtatós értékesítés"), QStringLiteral("1")) == QLatin1String("1");
}

void TToplistaKeret::parancsok() {
  SzerkesztoGombokElrejtese();
  // The frame's modify action is taken over, so whatever triggers it there opens the documents of
  // the row here.
  SzamlakAttekintesAct = ModositAct;
  SzamlakAttekintesAct->setObjectName(QStringLiteral("SzamlakAttekintesAct"));
  SzamlakAttekintesAct->setText(Beallitas.Termek ? QStringLiteral("Számlák áttekintése")
                                                 : QStringLiteral("Bizonylatok áttekintése"));
  if (auto* gomb = findChild<QPushButton*>(QStringLiteral("ModositBtn")))
    gomb->setText(Forras == kForrasMegrendeles ? QStringLiteral("Rendelések") : QStringLiteral("Számlák"));
  ParancsBekotes(SzamlakAttekintesAct, [this] { SzamlakAttekintes(); });
  NyugtakAttekintesAct = Parancs(QStringLiteral("NyugtakAttekintesAct"), QStringLiteral("Nyugtás eladások áttekintése"),
                                 Qt::ALT | Qt::Key_N);
  ParancsBekotes(NyugtakAttekintesAct, [this] { NyugtakAttekintes(); });
  NyugtakAttekintesAct->setVisible(nyugtakElerheto());
  // Hiding alone is not enough: SzamlakAttekintes() triggers this action from code, and
  // NyugtakAttekintes() goes by its enabled state.
  NyugtakAttekintesAct->setEnabled(nyugtakElerheto());
  AdatlapAct = Beallitas.Termek ? Parancs(QStringLiteral("TermekAdatlapAct"), QStringLiteral("Termék adatlapjának megtekintése"),
                                          Qt::CTRL | Qt::Key_A)
                                : Parancs(QStringLiteral("UAdatlapAct"), QStringLiteral("Partner adatlapjának megtekintése"),
                                          Qt::CTRL | Qt::Key_P);
  ParancsBekotes(AdatlapAct, [this] { Adatlap(); });
  // Only the partner list has envelopes; menuk() tests the pointer to leave the item out for
  // products.
  if (!Beallitas.Termek) {
    BoritekAct = Parancs(QStringLiteral("BoritekAct"), QStringLiteral("Boríték címzése"), Qt::CTRL | Qt::Key_B);
    ParancsBekotes(BoritekAct, [this] { Boritek(); });
  }
  ParancsBekotes(SzuresAct, [this] { SzuresMeghivasa(false); });
  ParancsBekotes(SzuresKiAct, [this] { SzuresKikapcsolas(); });
  ParancsBekotes(FrissitAct, [this] { FrissitesSorral(); });
  ParancsBekotes(ExcelAct, [this] { ExcelExport(); });
}

void TToplistaKeret::menuk() {
  // The separator added next shows only together with the receipts item above it.
  EgyebMenu->addAction(NyugtakAttekintesAct);
  if (BoritekAct)
    EgyebMenu->addSeparator()->setVisible(nyugtakElerheto());
  EgyebMenu->addAction(AdatlapAct);
  if (BoritekAct)
    EgyebMenu->addAction(BoritekAct);
  MenuCim(Jobbgombosmenu, Beallitas.MenuCim);
  // A separate menu item that triggers the action, so its caption can follow the source while the
  // action keeps its own text.
  Jobbgombosmenu->addAction(Forras == kForrasMegrendeles ? QStringLiteral("Megrendelések áttekintése")
                                                         : QStringLiteral("Számlák áttekintése"),
                            SzamlakAttekintesAct, &QAction::trigger);
  Jobbgombosmenu->addAction(NyugtakAttekintesAct);
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addAction(AdatlapAct);
  if (BoritekAct)
    Jobbgombosmenu->addAction(BoritekAct);
}

// Puts the default period into the filter of the current source. Without a default period the
// filter keeps its initial state.
void TToplistaKeret::InduloElsoalaphelyzet() {
  QDate tol;
  QDate ig;
  if (!KimutatasIdoszak(tol, ig))
    return;
  // The setting chooses between the date of performance and the date of issue for both kinds of
  // invoice. Orders use the date of issue regardless of it.
  const bool teljesites =
      RegistryOlvas(true, kBeallitasok, QStringLiteral("Számla szűrés felajánlás mező"), QStringLiteral("UGYFELNEV")) ==
      QLatin1String("TELJESITES");
  // Takes the two dates by reference, so the branches below only choose which pair of filter
  // fields receives the period.
  const auto idoszak = [&](QDate& kezdo, QDate& veg) {
    kezdo = tol;
    veg = ig;
  };
  if (Forras == kForrasMegrendeles)
    idoszak(MegrendelesSzuro.KeltTol, MegrendelesSzuro.KeltIg);
  else if (Forras == kForrasBejovoszamla)
    teljesites ? idoszak(BejovoSzuro.Adatok.TeljesitesTol, BejovoSzuro.Adatok.TeljesitesIg)
               : idoszak(BejovoSzuro.Adatok.KeltTol, BejovoSzuro.Adatok.KeltIg);
  else
    teljesites ? idoszak(SzamlaSzuro.TeljesitesTol, SzamlaSzuro.TeljesitesIg)
               : idoszak(SzamlaSzuro.KeltTol, SzamlaSzuro.KeltIg);
}

// Returns false when the user cancels and also when the source's dialog is not installed. With
// nincsFrissites the filter is changed but no list is built, as ToplistaMegnyitas() needs before
// the window is shown.
bool TToplistaKeret::SzuresMeghivasa(bool nincsFrissites) {
  bool ok = false;
  const TSzurtNyilvantartasok& n = SzurtNyilvantartasok();
  if (Forras == kForrasSzamla)
    ok = SzamlaSzuresDialogus(SzamlaSzuro, SzamlaListak, false, this);
  else if (Forras == kForrasMegrendeles)
    ok = n.MegrendelesSzures && n.MegrendelesSzures(MegrendelesSzuro, MegrendelesListak, this);
  else
    ok = n.BejovoszamlaSzures && n.BejovoszamlaSzures(BejovoSzuro, this);
  if (ok && !nincsFrissites) {
    // After a new filter the old row is not looked for; FrissitesSorral() is the way to keep it.
    m_kulcsPozicio = 0;
    Frissites();
    wwDBGrid1->setFocus();
  }
  return ok;
}

// Every condition goes, the period too.
void TToplistaKeret::SzuresKikapcsolas() {
  if (Forras == kForrasMegrendeles) {
    MegrendelesSzuroAlaphelyzet(MegrendelesSzuro, MegrendelesListak);
    // With several currencies on record devizaBeallitas() ticks the main one again at the next
    // build, so the user is told that this filter remains.
    if (RekordSzam(MainConnection, QStringLiteral("id"), QStringLiteral("devizanem"), QString()) > 1)
      TajekoztatoUzenet(QStringLiteral("A pénznem szűrésén kívül minden szűrés kikapcsolva!"));
  } else if (Forras == kForrasBejovoszamla) {
    BejovoszamlaSzuroAlaphelyzet(BejovoSzuro);
  } else {
    SzamlaSzuroAlaphelyzet(SzamlaSzuro, SzamlaListak);
  }
  m_kulcsPozicio = 0;
  Frissites();
}

void TToplistaKeret::FrissitesSorral() {
  // The partner or product id is remembered, not the row's id, because row ids are numbered anew
  // at each build. 0 means no row to return to.
  m_kulcsPozicio = SorDarab() > 0 ? AktualisErtek(Beallitas.KulcsMezo).toInt() : 0;
  Frissites();
}

// Returns the SQL factor that converts an amount, empty when amounts are summed as they stand. It
// also sets the currency and decimals that the statement, the columns and the footers use, so it
// must run before them.
QString TToplistaKeret::devizaBeallitas() {
  const TMainFormAdatok& f = Foablak();
  OsszegDevizanem = f.FoDevizanem;
  OsszegTizedes = f.FoDevizaVegTizedes;
  if (Forras == kForrasMegrendeles) {
    // Orders of different currencies are never added up.
    CBAtszamolasTilt->hide();
    TSzuresCsopLista& l = MegrendelesListak.Devizanemek;
    // With nothing ticked and several currencies on record, the main currency is ticked for the
    // user. With a single currency no condition is needed. In both cases the main currency's name
    // and decimals set above stay valid.
    if (NincsKijelolve(l)) {
      if (RekordSzam(MainConnection, QStringLiteral("id"), QStringLiteral("devizanem"), QString()) > 1)
        l = {{f.FoDevizanem, f.FoDevizanem, true}};
      return QString();
    }
    for (const TSzuresCsopRecord& e : l)
      if (e.Kijelolve)
        OsszegDevizanem = e.Felirat;
    OsszegTizedes = DevizaTizedesBeallitas(0, OsszegDevizanem, QStringLiteral("tizedesveg"));
    return QString();
  }
  const bool szamla = Forras == kForrasSzamla;
  // The result is used as a currency only when it is not empty; with an empty one the amounts are
  // converted and the box stays hidden.
  const QString egy = EgyetlenKijeloltFelirat(szamla ? SzamlaListak.Devizanemek : BejovoSzuro.Devizanemek);
  CBAtszamolasTilt->setVisible(!egy.isEmpty() && !DevizanemForint(egy));
  // isHidden() tells whether the box itself was hidden. isVisible() would also be false while the
  // window has not been shown, and the first build would then ignore the stored choice.
  if (!CBAtszamolasTilt->isHidden() && CBAtszamolasTilt->isChecked()) {
    OsszegDevizanem = egy;
    OsszegTizedes = DevizaTizedesBeallitas(0, egy, QStringLiteral("tizedesveg"));
    return QString();
  }
  // Each document at the rate stored on it.
  return szamla ? QStringLiteral("*sz.arfolyam::numeric") : QStringLiteral("*b.arfolyam::numeric");
}

QString TToplistaKeret::csoportMezok(const QString& fej) const {
  if (Beallitas.Termek)
    return QStringLiteral("t.id as termekid,t.megnevezes,t.mee,t.termekkod,t.cikkszam");
  // Partners are grouped by id and by the name on the document, so one partner with two names on
  // its documents gets two rows.
  return fej + QStringLiteral(".ugyfelid,") + fej + QStringLiteral(".ugyfelnev");
}

// A product's columns follow from its key: grouped by the key alone, the
// server compares one integer a line instead of five columns, three of them
// case-insensitive texts.
QString TToplistaKeret::csoportKulcs(const QString& fej) const {
  // PostgreSQL accepts the other t columns in the select only because they depend on the grouping
  // key, which requires t.id to be the primary key of termek.
  return Beallitas.Termek ? QStringLiteral("t.id") : csoportMezok(fej);
}

// Builds the summed columns from the table called alias. The factor stands inside the sum, so each
// document is converted at its own rate; rounding comes once, after adding.
QString TToplistaKeret::merekek(const QString& alias, const QString& arfolyam, const QString& kintlevoseg) const {
  const QString d = szam(OsszegTizedes);
  const auto osszeg = [&](const QString& kifejezes, const char* nev) {
    // The parentheses matter for the balance: 1000-400 at a rate of 2 must give 1200, while
    // without them only the 400 would be doubled and the result would be 200.
    return QStringLiteral("round(sum((") + kifejezes + QLatin1Char(')') + arfolyam + QStringLiteral("),") + d +
           QStringLiteral(") as ") + QLatin1String(nev);
  };
  QStringList l;
  // Quantities are never converted and have their own number of decimals. The partner list has no
  // quantity, as its rows may mix products.
  if (Beallitas.Termek)
    l << QStringLiteral("round(sum(") + alias + QStringLiteral(".mennyiseg)::numeric,") + szam(Foablak().MennyisegTizedes) +
             QStringLiteral(") as mennyiseg");
  l << osszeg(alias + QStringLiteral(".netto"), "netto") << osszeg(alias + QStringLiteral(".afa"), "afa")
    << osszeg(alias + QStringLiteral(".brutto"), "brutto");
  if (!Beallitas.Termek)
    l << osszeg(kintlevoseg, "kintlevoseg");
  return l.join(QLatin1Char(','));
}

// Header sums while no line condition is active; lines otherwise, and
// always for the item list.
QStringList TToplistaKeret::szamlaSQL(QStringList& leiras, const QString& arfolyam) {
  // The header and line conditions are collected into one list, and leiras receives their
  // descriptions along the way.
  QStringList feltetelek;
  SzamlaFeltetelek(feltetelek, leiras, SzamlaSzuro, SzamlaListak, false);
  const bool tetelFeltetel = SzamlaTetelFeltetelek(feltetelek, leiras, QStringLiteral("szt"), SzamlaSzuro, SzamlaListak);
  // Decides where the amounts come from. A line condition selects parts of an invoice, so its
  // header total would be too much.
  Fejosszeg = !Beallitas.Termek && !tetelFeltetel;
  // These tables are prepared here, before the statement returned below is run.
  if (!SzamlaSzuro.Ervenytelenitett)
    StornozottSzamlakTempTabla();
  if (!SzamlaSzuro.Modositott)
    HelyesbitettSzamlakTempTabla();
  QString tablak = QStringLiteral("szamla sz");
  // Lines are joined only when their own amounts are summed. Summing the header with lines joined
  // would count it once per line: an invoice of 1000 with three lines would give 3000.
  if (!Fejosszeg)
    tablak += QStringLiteral(" join biztetel szt on szt.fejid=sz.id and szt.fejtipus='S'");
  // The join uses szt, so a ticked product group has to count as a line condition above. Being an
  // inner join, it drops lines without a product.
  if (Beallitas.Termek || TermekcsoportKijelolve(SzamlaListak))
    tablak += QStringLiteral(" join termek t on t.id=szt.termekid");
  if (PartnercsoportKijelolve(SzamlaListak))
    tablak += QStringLiteral(" join ugyfel u on u.id=sz.ugyfelid");
  const QString alias = Fejosszeg ? QStringLiteral("sz") : QStringLiteral("szt");
  // What is still unpaid is known per invoice only. With line sums the line's gross stands in to
  // keep the column, and Oszlopok() hides it.
  const QString kintlevoseg = Fejosszeg ? QStringLiteral("sz.fizetendo-sz.kiegyenlitve") : QStringLiteral("szt.brutto");
  // "where true" lets each condition be appended in the same way, including when there are none.
  return QStringList{QStringLiteral("select ") + csoportMezok(QStringLiteral("sz")) + QLatin1Char(',') +
                         merekek(alias, arfolyam, kintlevoseg),
                     QStringLiteral("from ") + tablak, QStringLiteral("where true")}
         << feltetelek << QStringLiteral("group by ") + csoportKulcs(QStringLiteral("sz"));
}

// The partner is the partner's current master name; lines without a
// product are listed by their own name and unit.
QStringList TToplistaKeret::bejovoSQL(QStringList& leiras, const QString& arfolyam) {
  const TBejovoszamlaSzuro& sz = BejovoSzuro;
  QStringList feltetelek;
  BejovoszamlaFeltetelek(feltetelek, leiras, sz);
  const bool tetelFeltetel = BejovoszamlaTetelFeltetelek(feltetelek, leiras, sz);
  // The same choice as for sales: header amounts only for a partner list without line conditions.
  Fejosszeg = !Beallitas.Termek && !tetelFeltetel;
  QString tablak = QStringLiteral("bejovoszamla b join ugyfel u on u.id=b.ugyfelid");
  if (!Fejosszeg)
    tablak += QStringLiteral(" join bejovoszamlatetel bt on bt.fejid=b.id");
  // The product list keeps lines without a product, so its join is a left one. For the partner
  // list a product group is a condition on the product, and an inner join is enough.
  if (Beallitas.Termek)
    tablak += QStringLiteral(" left join termek t on t.id=bt.termekid");
  else if (vanKijelolt({&sz.Termekcsoportok1, &sz.Termekcsoportok2, &sz.Termekcsoportok3}))
    tablak += QStringLiteral(" join termek t on t.id=bt.termekid");
  const QString alias = Fejosszeg ? QStringLiteral("b") : QStringLiteral("bt");
  const QString kintlevoseg = Fejosszeg ? QStringLiteral("b.fizetendo-b.kiegyenlitve") : QStringLiteral("bt.brutto");
  // Name and unit belong to the group because lines without a product share an empty id. A
  // "Szállítás" line in "db" and another in "óra" become two rows.
  const QString csoport = Beallitas.Termek ? QStringLiteral("bt.termekid,bt.termeknev,bt.mee,t.termekkod,t.cikkszam")
                                           : QStringLiteral("b.ugyfelid,u.szlanev");
  // Must name the same columns as the grouping above. The aliases give them the names that the
  // grid and Beallitas.NevMezo expect.
  const QString mezok = Beallitas.Termek
                            ? QStringLiteral("bt.termekid,bt.termeknev as megnevezes,bt.mee,t.termekkod,t.cikkszam")
                            : QStringLiteral("b.ugyfelid,u.szlanev as ugyfelnev");
  return QStringList{QStringLiteral("select ") + mezok + QLatin1Char(',') + merekek(alias, arfolyam, kintlevoseg),
                     QStringLiteral("from ") + tablak, QStringLiteral("where true")}
         << feltetelek << QStringLiteral("group by ") + csoport;
}

// Always summed from the order lines.
QStringList TToplistaKeret::megrendelesSQL(QStringList& leiras) {
  const TMegrendelesSzuroListak& l = MegrendelesListak;
  QStringList feltetelek;
  MegrendelesFeltetelek(feltetelek, leiras, MegrendelesSzuro, l);
  MegrendelesTetelFeltetelek(feltetelek, leiras, QStringLiteral("mt"), MegrendelesSzuro, l);
  // Orders have no header sums here, so Oszlopok() hides the balance column and the footer leaves
  // it out.
  Fejosszeg = false;
  QString tablak = QStringLiteral("megrendeles m join megrendelestetel mt on mt.fejid=m.id");
  // The product table is needed for the product columns or for a group condition; the partner
  // table below only for partner groups.
  if (Beallitas.Termek || vanKijelolt({&l.Termekcsoportok1, &l.Termekcsoportok2, &l.Termekcsoportok3}))
    tablak += QStringLiteral(" join termek t on t.id=mt.termekid");
  if (vanKijelolt({&l.Partnercsoportok1, &l.Partnercsoportok2, &l.Partnercsoportok3}))
    tablak += QStringLiteral(" join ugyfel u on u.id=m.ugyfelid");
  // The empty factor means no conversion: devizaBeallitas() has set the currency filter instead.
  return QStringList{QStringLiteral("select ") + csoportMezok(QStringLiteral("m")) + QLatin1Char(',') +
                         merekek(QStringLiteral("mt"), QString(), QStringLiteral("mt.brutto")),
                     QStringLiteral("from ") + tablak, QStringLiteral("where true")}
         << feltetelek << QStringLiteral("group by ") + csoportKulcs(QStringLiteral("m"));
}

QStringList TToplistaKeret::ListaSQL(QStringList& leiras) {
  // Comes first because it may tick a currency in the order filter and sets the decimals that
  // merekek() writes into the statement.
  const QString arfolyam = devizaBeallitas();
  const QStringList select = Forras == kForrasMegrendeles    ? megrendelesSQL(leiras)
                             : Forras == kForrasBejovoszamla ? bejovoSQL(leiras, arfolyam)
                                                             : szamlaSQL(leiras, arfolyam);
  // A grouped result has no key of its own, so row_number() gives each row an integer id for the
  // grid. These ids hold only until the next build.
  return {QStringLiteral("create temp table ") + keretBeallitas(Beallitas, Forras).TempTabla +
          QStringLiteral(" as select row_number() over ()::integer as id, x.* from (\n") + select.join(QLatin1Char('\n')) +
          QStringLiteral("\n) x")};
}

// The row of the remembered partner or product: the first in the list's
// order.
void TToplistaKeret::ListaEpitesUtan() {
  // The remembered key is used once and then cleared, so a later build does not jump back to it. A
  // row whose key is empty or 0 cannot be found again this way.
  PozicioID = 0;
  const int kulcs = m_kulcsPozicio;
  m_kulcsPozicio = 0;
  if (kulcs == 0)
    return;
  // The same order as the grid's is used, since one key can stand on several rows; without a sort
  // the ids decide.
  const QString rendezes = ListaRendezes();
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id from ") + keretBeallitas(Beallitas, Forras).TempTabla + QStringLiteral(" where ") +
             Beallitas.KulcsMezo + QStringLiteral("=? order by ") + (rendezes.isEmpty() ? QStringLiteral("id") : rendezes) +
             QStringLiteral(" limit 1"),
         {kulcs});
  if (!q.Eof())
    PozicioID = q.AsInteger(QStringLiteral("id"));
}

QList<TNyilvOszlop> TToplistaKeret::Oszlopok() const {
  // The suffix and decimals come from the last devizaBeallitas() call, so the columns are right
  // only after ListaSQL() has run.
  const QString utotag = QLatin1Char(' ') + OsszegDevizanem;
  const auto osszeg = [&](const char* mezo, const QString& felirat, int szelesseg, bool lathato = true) {
    return TNyilvOszlop{QString::fromLatin1(mezo), felirat, szelesseg, lathato, {}, OsszegTizedes, utotag};
  };
  const int w = Beallitas.Termek ? 17 : 20;
  QList<TNyilvOszlop> l;
  if (Beallitas.Termek)
    l << TNyilvOszlop{QStringLiteral("TERMEKID"), QStringLiteral("Sorszám"), 8}
      << TNyilvOszlop{QStringLiteral("MEGNEVEZES"), QStringLiteral("Termék neve"), 53}
      << TNyilvOszlop{QStringLiteral("TERMEKKOD"), QStringLiteral("Termékkód"), 13}
      << TNyilvOszlop{QStringLiteral("CIKKSZAM"), QStringLiteral("Cikkszám"), 15}
      << TNyilvOszlop{QStringLiteral("MENNYISEG"), QStringLiteral("Mennyiség"), 11, true, {}, Foablak().MennyisegTizedes}
      << TNyilvOszlop{QStringLiteral("MEE"), QStringLiteral("Mee."), 5};
  else
    l << TNyilvOszlop{QStringLiteral("UGYFELID"), QStringLiteral("Kód"), 6}
      << TNyilvOszlop{QStringLiteral("UGYFELNEV"), QStringLiteral("Partner neve"), 73};
  l << osszeg("NETTO", QStringLiteral("Nettó"), w) << osszeg("AFA", QStringLiteral("ÁFA"), w)
    << osszeg("BRUTTO", QStringLiteral("Bruttó"), w);
  // The balance column is declared for partners in each case but visible only with header sums.
  // Its caption speaks of receivables for sales and of debt otherwise.
  if (!Beallitas.Termek)
    l << osszeg("KINTLEVOSEG", Forras == kForrasSzamla ? QStringLiteral("Kintlévőség") : QStringLiteral("Tartozás"), w,
                Fejosszeg);
  return l;
}

void TToplistaKeret::calcOsszesen() {
  // Cleared first, so a failing query leaves zeros and no unit instead of the totals of the former
  // list.
  OsszegNetto = OsszegAfa = OsszegBrutto = OsszegKintlevoseg = OsszegMennyiseg = 0;
  KozosMee.clear();
  const QString tabla = keretBeallitas(Beallitas, Forras).TempTabla;
  Lekerdezes q(MainConnection);
  // The rows are summed by their unit's text first: only the few units are
  // then compared case-insensitively, not every row's.
  q.Open(QStringLiteral("select coalesce(sum(netto),0)::float8 as netto, coalesce(sum(afa),0)::float8 as afa, "
                        "coalesce(sum(brutto),0)::float8 as brutto, ") +
         (Beallitas.Termek ? QStringLiteral("coalesce(sum(mennyiseg),0)::float8 as mennyiseg, "
                                            "count(distinct upper(trim(coalesce(mee,''))))::integer as meek, "
                                            "trim(min(mee)) as mee from (select min(mee) as mee, sum(netto) as netto, "
                                            "sum(afa) as afa, sum(brutto) as brutto, sum(mennyiseg) as mennyiseg from ") +
                                 tabla + QStringLiteral(" group by mee::text) e")
                           : QStringLiteral("coalesce(sum(kintlevoseg),0)::float8 as kintlevoseg from ") + tabla));
  // An aggregate without grouping returns one row even from an empty table, and coalesce turns its
  // empty sums into 0, so no end-of-data check is needed.
  OsszegNetto = q.AsFloat(QStringLiteral("netto"));
  OsszegAfa = q.AsFloat(QStringLiteral("afa"));
  OsszegBrutto = q.AsFloat(QStringLiteral("brutto"));
  if (!Beallitas.Termek) {
    OsszegKintlevoseg = q.AsFloat(QStringLiteral("kintlevoseg"));
    return;
  }
  // Units are compared trimmed and in capitals: "db" and "DB " count as one and the quantity is
  // totalled, while "db" and "kg" count as two and it is not.
  if (q.AsInteger(QStringLiteral("meek")) == 1)
    KozosMee = q.AsString(QStringLiteral("mee"));
  // A common unit that is blank counts as none, so the quantity stays 0 and is not shown.
  if (!KozosMee.isEmpty())
    OsszegMennyiseg = q.AsFloat(QStringLiteral("mennyiseg"));
}

QHash<QString, QString> TToplistaKeret::OszlopLablecek() {
  QHash<QString, QString> l;
  // A database error here only leaves the footers empty; the list itself stays usable.
  try {
    calcOsszesen();
  } catch (const AdatbazisHiba&) {
    return l;
  }
  const double osszegek[] = {OsszegNetto, OsszegAfa, OsszegBrutto, OsszegKintlevoseg};
  // The fourth sum, the balance, is shown only when it comes from the headers.
  for (int i = 0; i < (Fejosszeg ? 4 : 3); ++i)
    l.insert(QString::fromLatin1(kOsszegMezok[i]),
             SzamFormazas(osszegek[i], quint8(OsszegTizedes)) + QLatin1Char(' ') + OsszegDevizanem);
  // The quantity total and its unit appear together or not at all.
  if (!KozosMee.isEmpty()) {
    l.insert(QStringLiteral("MENNYISEG"), SzamFormazas(OsszegMennyiseg, quint8(Foablak().MennyisegTizedes)));
    l.insert(QStringLiteral("MEE"), KozosMee);
  }
  return l;
}

// ---- the documents behind a row ----

namespace {

void hamarosan() { TajekoztatoUzenet(kHamarosan); }

void termekre(TTetelSzuroAdatok& t, int id, const QString& nev) {
  t.TermekID = id;
  t.TermekNev = nev;
  t.TermekNevSzurMod = 3;
}

// A copy of a sales or order filter narrowed to the row: its product, or
// its partner picked from master data.
template <typename Adatok>
Adatok sorraSzukitve(Adatok szuro, bool termek, int id, const QString& nev) {
  // szuro is a copy, so the list's own filter stays as it was. The other conditions, such as the
  // period, are kept, and the register shows what the row was summed from.
  if (termek) {
    termekre(szuro.Tetel, id, nev);
  } else {
    szuro.PartnerID = id;
    szuro.PartnerNev = nev;
    szuro.PartnerNevSzurMod = 3;
  }
  return szuro;
}

}  // namespace

// Opens the documents summed in the current row, in the register that belongs to the source. The
// permission is checked before a register is opened, and a register that is not installed gives
// only a notice.
void TToplistaKeret::SzamlakAttekintes() {
  if (SorDarab() == 0)
    return;
  // An empty key, as on incoming lines without a product, is read as 0.
  const int id = AktualisErtek(Beallitas.KulcsMezo).toInt();
  const QString nev = AktualisErtek(Beallitas.NevMezo).toString();
  const bool termek = Beallitas.Termek;
  if (Forras == kForrasSzamla) {
    // Sales without a partner id are looked up among the receipts. This comes before the invoice
    // permission, as NyugtakAttekintes() checks its own; where receipts are not available nothing
    // happens.
    if (!termek && id == 0) {
      NyugtakAttekintesAct->trigger();
      return;
    }
    if (!JogosultsagEllenorzes(QStringLiteral("SZAMLANYILV_BELEP")))
      return;
    TSzamlaSzuroAdatok szuro = sorraSzukitve(SzamlaSzuro, termek, id, nev);
    // The row is grouped by id and name: the register by both.
    if (!termek)
      szuro.PartnerRogzitett = true;
    SzamlakSzurtNyilvantartasa(szuro, SzamlaListak);
  } else if (Forras == kForrasMegrendeles) {
    if (!JogosultsagEllenorzes(QStringLiteral("V_MEGRENDELES_BELEP")))
      return;
    if (!SzurtNyilvantartasok().Megrendelesek)
      return hamarosan();
    SzurtNyilvantartasok().Megrendelesek(sorraSzukitve(MegrendelesSzuro, termek, id, nev), MegrendelesListak);
  } else {
    if (!JogosultsagEllenorzes(QStringLiteral("BEJOVOSZAMLA_BELEP")))
      return;
    if (!SzurtNyilvantartasok().Bejovoszamlak)
      return hamarosan();
    // This filter keeps its partner fields in Adatok, so sorraSzukitve() does not fit it and the
    // copy is narrowed by hand.
    TBejovoszamlaSzuro szuro = BejovoSzuro;
    if (termek) {
      // A line without product is found by its exact name and unit.
      termekre(szuro.Tetel, id, nev);
      szuro.Tetel.MeeSzurMod = 1;
      szuro.Tetel.Mee = AktualisErtek(QStringLiteral("mee")).toString();
      szuro.Tetel.TermekRogzitett = id > 0;
    } else {
      szuro.Adatok.PartnerID = id;
      szuro.Adatok.PartnerNev = nev;
      szuro.Adatok.PartnerNevSzurMod = 3;
    }
    SzurtNyilvantartasok().Bejovoszamlak(szuro, windowTitle());
  }
  wwDBGrid1->setFocus();
}

void TToplistaKeret::NyugtakAttekintes() {
  // The permission is checked last, so a disabled command or an empty list returns without
  // reaching it.
  if (!NyugtakAttekintesAct->isEnabled() || SorDarab() == 0 || !JogosultsagEllenorzes(QStringLiteral("NYUGTA_BELEP")))
    return;
  if (!SzurtNyilvantartasok().Nyugtak)
    return hamarosan();
  const TSzamlaSzuroListak& l = SzamlaListak;
  const int id = AktualisErtek(Beallitas.KulcsMezo).toInt();
  const QString nev = AktualisErtek(Beallitas.NevMezo).toString();
  // The lists are passed by position, so their order must follow the fields of TNyugtaSzuroAtadas.
  const TNyugtaSzuroAtadas a{sorraSzukitve(SzamlaSzuro, Beallitas.Termek, id, nev),
                             l.Fizmodok,
                             l.Raktarak,
                             l.Afakulcsok,
                             l.Partnercsoportok1,
                             l.Partnercsoportok2,
                             l.Partnercsoportok3,
                             l.Termekcsoportok1,
                             l.Termekcsoportok2,
                             l.Termekcsoportok3,
                             l.Felhasznalok};
  SzurtNyilvantartasok().Nyugtak(a);
  wwDBGrid1->setFocus();
}

void TToplistaKeret::Adatlap() {
  if (SorDarab() == 0 || !JogosultsagEllenorzes(Beallitas.AdatlapJog))
    return;
  const int id = AktualisErtek(Beallitas.KulcsMezo).toInt();
  // Without an id there is no master record to open, and the user gets the message set for this
  // kind of list.
  if (id == 0) {
    FigyelmeztetoUzenet(Beallitas.NincsAdatlap);
    return;
  }
  if (Beallitas.Termek)
    TermekAdatlapMeghivas(objectName(), id, 0);
  else
    PartnerAdatlapMeghivas(objectName(), id, 0);
}

// The partner's mailing address; a row without partner its name in
// capitals; an empty list an empty envelope.
void TToplistaKeret::Boritek() {
  if (!JogosultsagEllenorzes(QStringLiteral("BORITEK_CIMZESE")))
    return;
  if (!SzurtNyilvantartasok().Boritek)
    return hamarosan();
  QString cim;
  if (SorDarab() > 0) {
    const int id = AktualisErtek(QStringLiteral("ugyfelid")).toInt();
    const QString nev = AktualisErtek(QStringLiteral("ugyfelnev")).toString();
    if (id != 0) {
      // The text box is never shown; it only receives the address lines, which are then taken as
      // plain text.
      QPlainTextEdit memo;
      PostazasiCimKitoltese(memo, nev, QString(), QString(), QString(), QString(), id);
      cim = memo.toPlainText();
    } else {
      cim = nev.toUpper();
    }
  }
  SzurtNyilvantartasok().Boritek(cim);
}

void TToplistaKeret::ExcelExport() {
  if (SorDarab() == 0 || !JogosultsagEllenorzes(Beallitas.NyomtatasJog))
    return;
  // An empty file name means that the choice was cancelled.
  const QString fajl = ExportFajlValasztas(ListaCim());
  if (fajl.isEmpty())
    return;
  TExportTabla t = NyilvExportTabla(*this, {}, {}, {}, {});
  // An invalid colour for each row leaves the exported rows without a colour of their own.
  t.SorSzin = [](int) { return QColor(); };
  // The unit is copied so that the function stored in the table does not depend on this window.
  const QString mee = KozosMee;
  // Gives the total cell of a column as a formula over its range: "E2:E10" becomes "=SUM(E2:E10)".
  // Quantity and unit are filled only with a common unit, as in the footer, and columns that are
  // not amounts stay empty.
  t.Osszesito = [mee](const TExportOszlop& oszlop, const QString& tartomany) -> QVariant {
    const QString& m = oszlop.Mezo;
    const QString osszeg = QStringLiteral("=SUM(") + tartomany + QLatin1Char(')');
    if (m == QLatin1String("MENNYISEG"))
      return mee.isEmpty() ? QVariant() : QVariant(osszeg);
    if (m == QLatin1String("MEE"))
      return mee.isEmpty() ? QVariant() : QVariant(mee);
    for (const char* mezo : kOsszegMezok)
      if (m == QLatin1String(mezo))
        return osszeg;
    return {};
  };
  ExportIras(t, fajl);
  // Goes to the first row in the same column; max() covers the case without a current cell, whose
  // column is -1.
  wwDBGrid1->setCurrentIndex(wwDBGrid1->model()->index(0, std::max(0, wwDBGrid1->currentIndex().column())));
}

void TToplistaKeret::done(int r) {
  // The choice is stored only while the box is offered, so closing a list where it had no role
  // leaves the stored value alone.
  if (!CBAtszamolasTilt->isHidden())
    RegistryIr(true, kBeallitasok, Beallitas.AtszamolasKulcs, LogikaiSzoveg(CBAtszamolasTilt->isChecked()));
  TNyilvantartasKeret::done(r);
}

void ToplistaMegnyitas(TToplistaKeret& lista) {
  // The period is set first, so the filter dialog already shows it. If the user cancels that
  // dialog, the list does not open at all.
  lista.InduloElsoalaphelyzet();
  if (kimutatasElottSzures() && !lista.SzuresMeghivasa(true))
    return;
  ModalMutat(&lista);
}

void ToplistakTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  // Binds one source to a pair of commands, the partner list and the product list. The source is
  // captured by value because the commands run long after this function has returned.
  const auto forras = [&](const QString& f, const char* partner, const char* termek) {
    parancsBeallitas(QString::fromLatin1(partner), [f] { PartnerTopListaMeghivasa(f); });
    parancsBeallitas(QString::fromLatin1(termek), [f] { TermekTopListaMeghivasa(f); });
  };
  forras(kForrasSzamla, "Szmlkalapjn2", "Szmlkalapjn1");
  // Orders and incoming invoices get their commands only if their filter dialogs are already
  // installed, so that has to happen before this function is called.
  if (SzurtNyilvantartasok().MegrendelesSzures)
    forras(kForrasMegrendeles, "Vevimegrendelsekalapjn2", "Vevimegrendelsekalapjn1");
  if (SzurtNyilvantartasok().BejovoszamlaSzures)
    forras(kForrasBejovoszamla, "Bejvszmlkalapjn2", "Bejvszmlkalapjn1");
}
