/*
 * Builds the filter window of the stock movement list and turns its fields into SQL conditions
 * with a readable description of each. The constructor lays out four tabs and then clears the
 * filter, which also sets the defaults; showEvent adapts the kinds and the warehouse tab to the
 * company settings on each opening. After that the caller asks which kinds are selected and calls
 * Feltetelek with the column names of a kind. The check boxes, the array kDobozBetuk and
 * tipusDobozok share one order, on which the lookups by kind letter rest.
 */
#include "reports/mozgaslistaszures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "common/ablakelemek.h"
#include "common/beallitasok.h"
#include "common/keszlet.h"
#include "common/szavatossag.h"
#include "masterdata/nyilvantartasok.h"
#include "platform/db/sqlszoveg.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"

namespace {

// The kind letter of each box, in the order of tipusDobozok; receipt sales
// are "N" here, listed by the invoice SELECT.
const char kDobozBetuk[] = "SNZU+WLGY";

// Takes the user's own name for a group from the settings; without one, number 2 is shown as "2.
// csoport".
QString csoportNev(const char* fajta, int i) {
  const QString szam = QString::number(i);
  return BeallitasOlvas(szam + QStringLiteral(". ") + QString::fromUtf8(fajta) + QStringLiteral(" név"),
                        szam + QStringLiteral(". csoport"));
}

// Only the exact value "1" means yes; a missing setting reads as "0" and turns the function off.
bool cegBeallitasIgen(const QString& kulcs) { return BeallitasOlvas(kulcs, QStringLiteral("0")) == QLatin1String("1"); }

// Shared by the three warehouse lists. Deleted warehouses are left out, and the ID is the stored
// value, which RaktarKijeloles compares as text.
void raktarBetoltes(TSzuresCsopLista& t, QListWidget& l) {
  CsoportListaBetoltes(QStringLiteral("RAKTAR"), QStringLiteral("torolt is null"), QStringLiteral("MEGNEVEZES"),
                       QStringLiteral("ID"), QStringLiteral("MEGNEVEZES"), t, l, false);
}

// The id of a name field picked from master data, 0 when it was typed.
int torzsID(const TSzovegMezo& mezo) { return mezo.Mod->currentIndex() == 3 && mezo.TorzsID > 0 ? mezo.TorzsID : 0; }

// A name field picked from master data: its id condition and line.
bool torzsFeltetel(QStringList& where, QStringList& leiras, const TSzovegMezo& mezo, const QString& idOszlop,
                   const QString& sor) {
  // False tells the caller to filter by the typed text instead, so a field yields either an id
  // condition or a text condition, not both.
  if (torzsID(mezo) == 0)
    return false;
  // With id 12 and the column szt.termekid the condition is " AND (szt.termekid=12) ", and the
  // description line ends in "12,".
  const QString id = QString::number(mezo.TorzsID);
  where << QStringLiteral(" AND (") + idOszlop + QLatin1Char('=') + id + QStringLiteral(") ");
  leiras << sor + id + QLatin1Char(',');
  return true;
}

}  // namespace

// The home currency as a quoted SQL literal, usable where a kind of document has no currency
// column.
QString HazaiDevizanemSQL() { return SQLIdezet(Foablak().FoDevizanem); }

// The tabs must be built before the connections and the clearing, which use their fields. The
// lambdas capture this and are tied to the window.
TMozgaslistaSzuresForm::TMozgaslistaSzuresForm(QWidget* parent)
    : TSzuresAblakKeret(QStringLiteral("MozgaslistaSzuresForm"), QStringLiteral("Készletmozgások szűrése"),
                        QStringLiteral("altalanos_kezeles.htm#szűrés"), parent) {
  bizonylatLap();
  tetelLap();
  csoportLap();
  raktarLap();
  // A changed mode drops the picked id, so an old choice cannot come back when the user returns to
  // the picking mode. Code that fills the field has to set the mode first and the id after it.
  connect(ugyfelnev->Mod, &QComboBox::currentIndexChanged, this, [this] { ugyfelnev->TorzsID = 0; });
  connect(termeknev->Mod, &QComboBox::currentIndexChanged, this, [this] { termeknev->TorzsID = 0; });
  // Decides which field gets the first focus, from a registry value read at each call. Any value
  // other than the two names tested leads to the start of the date range.
  KezdoMezo = [this]() -> QWidget* {
    const QString mezo = RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Számla szűrés felajánlás mező"),
                                       QStringLiteral("UGYFELNEV"));
    if (mezo == QLatin1String("UGYFELNEV"))
      return ugyfelnev->Szoveg;
    if (mezo == QLatin1String("SZAMLASZAM"))
      return bizonylatszam->Szoveg;
    return kelt.Tol;
  };
  resize(1000 * logicalDpiX() / 96, 560 * logicalDpiY() / 96);
  // Last, because it ticks the boxes and relabels the price field made above.
  SzuresTorlese();
}

TMozgaslistaSzuresForm::~TMozgaslistaSzuresForm() = default;

void TMozgaslistaSzuresForm::bizonylatLap() {
  TLapSorok lap = Lap(QStringLiteral("&Bizonylat szerint [ Alt+B ]"));
  kelt = DatumTartomanySor(lap, QStringLiteral("Dátum:"), QStringLiteral("kelt"));
  bizonylatszam = SzovegSor(lap, QStringLiteral("Bizonylatszám:"), QStringLiteral("bizonylatszam"), 13, SzurModok, 1);
  ugyfelnev = KeresoSor(lap, 0, QStringLiteral("Partner neve:"), QStringLiteral("ugyfelnev"), 100,
                        QStringLiteral("PartnerKeresesBtn"), PartnerKeresesBtn, [this] { partnerKereses(); });
  // Feltetelek goes by the index, so the order of these items is fixed: 0 and 1 add a condition, 2
  // adds none.
  combokeszletkezeles = ValasztoSor(lap, QStringLiteral("Készletmozgás szerint:"), QStringLiteral("combokeszletkezeles"),
                                    {QStringLiteral("csak a készletmozgással járó tételek"),
                                     QStringLiteral("csak a készletmozgással nem járó tételek"),
                                     QStringLiteral("minden tétel")});
  auto* tipusok = new QGroupBox(QStringLiteral("Bizonylat típusa:"), lap.Racs->parentWidget());
  tipusok->setObjectName(QStringLiteral("GBTipus"));
  auto* racs = new QGridLayout(tipusok);
  // Pairs the address of each member with its caption, so one loop can create and store all boxes.
  // The object names below follow the same order and must be extended together with it.
  const std::pair<QCheckBox**, const char*> dobozok[] = {
      {&CBTipusSzamla, "Számla"},           {&CBTipusNyugta, "Nyugtás eladás"},
      {&CBTipusSzallitolevel, "Szállítólevél"}, {&CBTipusMunkalap, "Munkalap"},
      {&CBTipusBevetelezes, "Bevételezés"}, {&CBTipusAtadas, "Átadás"},
      {&CBTipusLeltarkorrekcio, "Leltárkorrekció"}, {&CBTipusGyartas, "Gyártás (összeszerelés)"},
      {&CBTipusSzetszereles, "Szétszerelés"}};
  const char* nevek[] = {"CBTipusSzamla", "CBTipusNyugta", "CBTipusSzallitolevel", "CBTipusMunkalap",
                         "CBTipusBevetelezes", "CBTipusAtadas", "CBTipusLeltarkorrekcio", "CBTipusGyartas",
                         "CBTipusSzetszereles"};
  int i = 0;
  for (const auto& [cel, felirat] : dobozok) {
    *cel = new QCheckBox(QString::fromUtf8(felirat), tipusok);
    (*cel)->setObjectName(QString::fromLatin1(nevek[i]));
    ++i;
  }
  lap.Racs->addWidget(tipusok, lap.Sor++, 0, 1, 2);
  auto* jobb = new QGridLayout;
  lap.Racs->addLayout(jobb, 0, 2, lap.Sor + 1, 1, Qt::AlignTop);
  CheckLista(jobb, 0, 0, QStringLiteral("Pénznem"), QStringLiteral("DevizanemCLB"), Devizanemek,
             [](TSzuresCsopLista& t, QListWidget& l) {
               // The name serves as the value too, not an ID, since the documents are filtered by
               // the currency name in sz.devizanem.
               CsoportListaBetoltes(QStringLiteral("DEVIZANEM"), QString(), QStringLiteral("MEGNEVEZES"),
                                    QStringLiteral("MEGNEVEZES"), QStringLiteral("MEGNEVEZES"), t, l, false);
             });
}

// Places the item fields in two columns of captions and editors; the tax rates stand to their
// right, in grid column 4.
void TMozgaslistaSzuresForm::tetelLap() {
  TLapSorok lap = Lap(QStringLiteral("&Tétel szerint [ Alt+T ]"));
  termeknev = KeresoSor(lap, 1, QStringLiteral("Termék neve:"), QStringLiteral("termeknev"), 100,
                        QStringLiteral("TermekKeresesBtn"), TermekKeresesBtn, [this] { termekKereses(); });
  termekkod = SzovegSor(lap, QStringLiteral("Termékkód:"), QStringLiteral("termekkod"), 20, SzurModok, 1);
  cikkszam = SzovegSor(lap, QStringLiteral("Cikkszám:"), QStringLiteral("cikkszam"), 20, SzurModok);
  vtsz = SzovegSor(lap, QStringLiteral("Vtsz/Szj/Teszor:"), QStringLiteral("vtsz"), 15, SzurModok);
  gyariszam = SzovegSor(lap, QStringLiteral("Gyári szám:"), QStringLiteral("gyariszam"), 99, SzurModok);
  lotazonosito = SzovegSor(lap, QStringLiteral("LOT azonosító:"), QStringLiteral("lotazonosito"), 20, SzurModok);
  polchely = SzovegSor(lap, QStringLiteral("Polchely:"), QStringLiteral("polchely"), 20, SzurModok);
  Mee = SzovegSor(lap, QStringLiteral("Mennyiségi egység:"), QStringLiteral("Mee"), 15, SzurModok, 1);
  tetelmegjegyzes = SzovegSor(lap, QStringLiteral("Megjegyzés:"), QStringLiteral("tetelmegjegyzes"), 255, ReszletModok, 1);
  lap.UjOszlop();
  mennyiseg = TartomanySor(lap, QStringLiteral("Mennyiség:"), QStringLiteral("mennyiseg"), 14, false);
  // This caption is a starting value only. SzuresTorlese replaces it by the net or gross text, and
  // Feltetelek picks the price column by it.
  egysegar = TartomanySor(lap, QStringLiteral("Nettó egységár:"), QStringLiteral("egysegar"), 14, false);
  tetelnetto = TartomanySor(lap, QStringLiteral("Nettó összeg:"), QStringLiteral("tetelnetto"), 14, false);
  tetelafa = TartomanySor(lap, QStringLiteral("ÁFA értéke:"), QStringLiteral("tetelafa"), 14, false);
  tetelbrutto = TartomanySor(lap, QStringLiteral("Bruttó összeg:"), QStringLiteral("tetelbrutto"), 14, false);
  kedvezmeny = TartomanySor(lap, QStringLiteral("Kedvezmény:"), QStringLiteral("kedvezmeny"), 7, false);
  szavatossagido = DatumTartomanySor(lap, QStringLiteral("Szavatossági idő:"), QStringLiteral("szavatossagido"));
  auto* megjegyzes =
      new QLabel(QStringLiteral("Az összegek a bizonylat eredeti devizanemében értendők!"), lap.Racs->parentWidget());
  lap.Racs->addWidget(megjegyzes, lap.Sor++, lap.Oszlop, 1, 2);
  auto* jobb = new QGridLayout;
  lap.Racs->addLayout(jobb, 0, 4, lap.Sor + 1, 1, Qt::AlignTop);
  CheckLista(jobb, 0, 0, QStringLiteral("ÁFA kulcsok"), QStringLiteral("AfakulcsCLB"), Afakulcsok,
             [](TSzuresCsopLista& t, QListWidget& l) {
               // Here the ID is the value, because the items store the tax rate as szt.afakod.
               CsoportListaBetoltes(QStringLiteral("AFAKULCS"), QStringLiteral("torolt is null"),
                                    QStringLiteral("kulcs desc, hosszunev"), QStringLiteral("ID"),
                                    QStringLiteral("HOSSZUNEV"), t, l, true);
             });
}

// Pairs a partner group list in the upper row with a product group list below it, for groups 1 to
// 3. The index i counts from 0, while the names and the SQL columns csoport1 to csoport3 count
// from 1.
void TMozgaslistaSzuresForm::csoportLap() {
  TLapSorok lap = Lap(QStringLiteral("&Csoportosítás szerint [ Alt+C ]"));
  for (int i = 0; i < 3; ++i) {
    const QString n = QString::number(i + 1);
    CsoportCheckLista(lap.Racs, 0, i, QStringLiteral("Partnercsoport (") + csoportNev("partnercsoport", i + 1) + QLatin1Char(')'),
                      QStringLiteral("Partnercsop") + n + QStringLiteral("CLB"), Partnercsop[i], QStringLiteral("P") + n);
    CsoportCheckLista(lap.Racs, 1, i, QStringLiteral("Termékcsoport (") + csoportNev("termékcsoport", i + 1) + QLatin1Char(')'),
                      QStringLiteral("Termekcsop") + n + QStringLiteral("CLB"), Termekcsop[i], QStringLiteral("T") + n);
  }
  CheckLista(lap.Racs, 0, 3, QStringLiteral("Felhasználó"), QStringLiteral("FelhasznalokCLB"), Felhasznalok,
             [](TSzuresCsopLista& t, QListWidget& l) { FelhasznaloListaBetoltes(t, l); });
}

void TMozgaslistaSzuresForm::raktarLap() {
  TLapSorok lap = Lap(QStringLiteral("Ra&ktárak szerint [ Alt+K ]"));
  // Remembers the tab's index for showEvent, so it must be read right after the tab is added and
  // no tab may be inserted before it later.
  m_raktarLap = Lapok->count() - 1;
  CheckLista(lap.Racs, 0, 0, QStringLiteral("Érintett raktár"), QStringLiteral("RaktarCLB"), Raktarak, raktarBetoltes);
  CheckLista(lap.Racs, 0, 1, QStringLiteral("Átadás esetén árukiadó raktár"), QStringLiteral("RaktarKICLB"), RaktarakKI,
             raktarBetoltes);
  CheckLista(lap.Racs, 0, 2, QStringLiteral("Átadás esetén bevételező raktár"), QStringLiteral("RaktarBECLB"), RaktarakBE,
             raktarBetoltes);
}

// The order must match the letters in kDobozBetuk one for one: the third box is the delivery note
// and the third letter is "Z". A new kind has to be put at the same place in both.
QList<QCheckBox*> TMozgaslistaSzuresForm::tipusDobozok() const {
  return {CBTipusSzamla,      CBTipusNyugta,  CBTipusSzallitolevel,   CBTipusMunkalap,    CBTipusBevetelezes,
          CBTipusAtadas,      CBTipusLeltarkorrekcio, CBTipusGyartas, CBTipusSzetszereles};
}

// Tells whether the company uses a kind at all: work sheets and production depend on settings,
// transfers on having more than one warehouse. Both directions of production, "G" and "Y", share
// one setting, and letters not named here are available.
bool TMozgaslistaSzuresForm::TipusElerheto(QChar betu) {
  switch (betu.unicode()) {
    case 'U':
      return cegBeallitasIgen(QStringLiteral("Munkalap funkció"));
    case 'W':
      return TobbRaktarVan(true);
    case 'G':
    case 'Y':
      return cegBeallitasIgen(QStringLiteral("Gyártás funkció"));
    default:
      return true;
  }
}

bool TMozgaslistaSzuresForm::TipusKijelolve(QChar betu) const {
  // Invoices and receipt sales are listed by one SELECT, so "S" counts as selected when either box
  // is ticked. "N" asks about the receipt box alone, through the loop below.
  if (betu == QLatin1Char('S'))
    return CBTipusSzamla->isChecked() || CBTipusNyugta->isChecked();
  const QList<QCheckBox*> d = tipusDobozok();
  for (int i = 0; i < d.size(); ++i)
    if (QLatin1Char(kDobozBetuk[i]) == betu)
      return d[i]->isChecked();
  // An unknown letter counts as not selected.
  return false;
}

QStringList TMozgaslistaSzuresForm::KijeloltTipusFeliratok() const {
  QStringList feliratok;
  const QList<QCheckBox*> d = tipusDobozok();
  for (int i = 0; i < d.size(); ++i) {
    const QChar betu = QLatin1Char(kDobozBetuk[i]);
    // Clearing the filter ticks every box, also those of kinds the company does not use; without
    // this test their captions would be listed too.
    if (d[i]->isChecked() && TipusElerheto(betu == QLatin1Char('N') ? QLatin1Char('S') : betu))
      feliratok << d[i]->text();
  }
  return feliratok;
}

// Kinds that are not available cannot spoil the answer: an unticked transfer box does not matter
// in a company with one warehouse.
bool TMozgaslistaSzuresForm::MindenTipusKijelolve() const {
  const QList<QCheckBox*> d = tipusDobozok();
  for (int i = 0; i < d.size(); ++i) {
    const QChar betu = QLatin1Char(kDobozBetuk[i]);
    if (!d[i]->isChecked() && TipusElerheto(betu == QLatin1Char('N') ? QLatin1Char('S') : betu))
      return false;
  }
  return true;
}

void TMozgaslistaSzuresForm::RaktarKijeloles(int raktarId) {
  auto* lista = findChild<QListWidget*>(QStringLiteral("RaktarCLB"));
  // The list may not have been filled yet when the filter is set from code, and there would be
  // nothing to tick.
  if (Raktarak.isEmpty())
    raktarBetoltes(Raktarak, *lista);
  // Ticks the given warehouse and unticks the others. An id that is not in the list leaves all of
  // them unticked.
  for (TSzuresCsopRecord& r : Raktarak)
    r.Kijelolve = r.Ertek == QString::number(raktarId);
  // Copies the flags just set in the records to the visible list; without it the window would show
  // the old ticks.
  CsoportKijelolesBeallitas(Raktarak, *lista);
}

// Restores the defaults and reads again the settings that shape the item tab, so a changed company
// setting reaches these fields at the next clearing.
void TMozgaslistaSzuresForm::SzuresTorlese() {
  // Runs first, so the ticks set below come after the clearing done by the base class.
  TSzuresAblakKeret::SzuresTorlese();
  for (QCheckBox* c : tipusDobozok())
    c->setChecked(true);
  // Any value other than "0" means gross prices here, unlike the settings that need an exact "1".
  egysegar->Felirat->setText(BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) != QLatin1String("0")
                                 ? QStringLiteral("Bruttó egységár:")
                                 : QStringLiteral("Nettó egységár:"));
  // Both flags are kept because hiding a row is not enough: the conditions must also know that the
  // field is out of use.
  SzavatossagLathato = SzavatossagosTermekVan();
  PolchelyLathato = cegBeallitasIgen(QStringLiteral("Polchely kezelése"));
  SorLathatosag(szavatossagido.Tol, SzavatossagLathato);
  SorLathatosag(polchely->Szoveg, PolchelyLathato);
}

// Reads the availability of the kinds at each showing and rearranges the boxes, so a hidden kind
// leaves no gap in the grid.
void TMozgaslistaSzuresForm::showEvent(QShowEvent* e) {
  const bool tobbRaktar = TipusElerheto(QLatin1Char('W'));
  Lapok->setTabVisible(m_raktarLap, tobbRaktar);
  CBTipusAtadas->setVisible(tobbRaktar);
  CBTipusMunkalap->setVisible(TipusElerheto(QLatin1Char('U')));
  CBTipusGyartas->setVisible(TipusElerheto(QLatin1Char('G')));
  CBTipusSzetszereles->setVisible(TipusElerheto(QLatin1Char('Y')));
  // The visible boxes close up in two columns.
  auto* racs = static_cast<QGridLayout*>(CBTipusSzamla->parentWidget()->layout());
  int hely = 0;
  for (QCheckBox* c : tipusDobozok()) {
    racs->removeWidget(c);
    // isHidden is used, not isVisible: while the window is still being opened a box may not be
    // visible yet although nothing has hidden it.
    if (!c->isHidden()) {
      // Even places go to the left, odd ones to the right. If work sheets are hidden, receipts
      // move up to place 3, which is row 1, column 1.
      racs->addWidget(c, hely / 2, hely % 2);
      ++hely;
    }
  }
  TSzuresAblakKeret::showEvent(e);
}

// A ticked box counts only when it is shown, so the hidden ticks of unavailable kinds cannot pass
// the test. The warning is given here, which spares the callers a message of their own.
bool TMozgaslistaSzuresForm::tipusEllenorzes() {
  for (QCheckBox* c : tipusDobozok())
    if (!c->isHidden() && c->isChecked())
      return true;
  FigyelmeztetoUzenet(QStringLiteral("Legalább egyféle bizonylattípus meghatározása szükséges!"));
  return false;
}

bool TMozgaslistaSzuresForm::RendbenEllenorzes() { return tipusEllenorzes(); }

// No way out while no kind is ticked, "Mégse" included.
void TMozgaslistaSzuresForm::done(int r) {
  // Accepting and rejecting a dialog both end in done, so returning here keeps the window open in
  // either case.
  if (!tipusEllenorzes())
    return;
  TSzuresAblakKeret::done(r);
}

void TMozgaslistaSzuresForm::partnerKereses() { PartnerMezoValasztas(*ugyfelnev); }

void TMozgaslistaSzuresForm::termekKereses() { TermekMezoValasztas(*termeknev); }

// The conditions mention the alias p only when this is true, so the query needs the shelf table in
// that case alone.
bool TMozgaslistaSzuresForm::PolchelyKell() const {
  return PolchelyLathato && !polchely->Szoveg->text().isEmpty();
}

// Gives an id only for a product picked from master data; a typed name may fit several products
// and gives 0.
int TMozgaslistaSzuresForm::TermekID() const { return torzsID(*termeknev); }

// One group list with a selection is enough. The conditions then refer to the alias u, so the
// query has to join the partner.
bool TMozgaslistaSzuresForm::PartnercsoportKell() const {
  for (const TSzuresCsopLista& l : Partnercsop)
    if (!NincsKijelolve(l))
      return true;
  return false;
}

// Appends to the lists and does not clear them. The conditions rely on the aliases of the query:
// szt for the item, sz for the document, t for the product, u for the partner and p for the shelf.
// What differs between kinds, such as the document number and partner columns, comes from f.
void TMozgaslistaSzuresForm::Feltetelek(QStringList& where, QStringList& leiras, QStringList& atadasLeiras,
                                        const TMozgasFajta& f) const {
  if (PolchelyKell())
    SzovegFeltetel(where, leiras, *polchely, QStringLiteral("p.azonosito"), QStringLiteral("az aktuális polchely"));
  DatumFeltetel(where, leiras, kelt, QStringLiteral("szt.datum"), QStringLiteral("a dátum"));
  SzovegFeltetel(where, leiras, *bizonylatszam, f.Bizonylatszam, QStringLiteral("a bizonylatszám"));
  // A picked partner is matched by id, so others with the same name stay out; the name is compared
  // only when no id was picked.
  if (!torzsFeltetel(where, leiras, *ugyfelnev, f.PartnerID, QStringLiteral("partner kódja: ")))
    SzovegFeltetel(where, leiras, *ugyfelnev, f.PartnerNev, QStringLiteral("a partner neve"));
  // A kind without its own currency is compared through the constant home currency, so its rows
  // pass or fail together: with only EUR ticked and HUF at home, none of them matches.
  CsoportSzures(where, leiras, Devizanemek, f.Deviza ? QStringLiteral("sz.devizanem") : HazaiDevizanemSQL(),
                QStringLiteral("a pénznem"));
  for (int i = 0; i < 3; ++i)
    CsoportSzures(where, leiras, Partnercsop[i], QStringLiteral("u.csoport") + QString::number(i + 1),
                  QStringLiteral("Partnercsoport (") + csoportNev("partnercsoport", i + 1) + QLatin1Char(')'));
  CsoportSzures(where, leiras, Felhasznalok, QStringLiteral("sz.felhasznalonev"), QStringLiteral("a felhasználó neve"));
  // The first text asks for a real change and a stock-managed product, the second for no change or
  // a product without the stock flag. Being static, they are built once, at the first call, and
  // shared by later ones.
  static const QString keszletmozgas[] = {
      QStringLiteral(" AND (szt.keszletvaltozas<>0) AND (") +
          BetuJelzoSQL(QStringLiteral("t.keszletkezeles"), QLatin1Char('T')) + QStringLiteral(") "),
      QStringLiteral(" AND ((szt.keszletvaltozas=0) OR (t.keszletkezeles is null)) ")};
  const int k = combokeszletkezeles->currentIndex();
  // "minden tétel" is index 2 and falls through, as does -1 when nothing is chosen.
  if (k == 0 || k == 1) {
    where << keszletmozgas[k];
    leiras << combokeszletkezeles->currentText() + QLatin1Char(',');
  }
  // Only transfers have a source and a target warehouse. Their descriptions go to a list of their
  // own, because these conditions do not limit the other kinds.
  if (f.Betu == QLatin1Char('W')) {
    CsoportSzures(where, atadasLeiras, RaktarakKI, QStringLiteral("sz.forrasraktar"),
                  QStringLiteral("átadásnál árukiadó raktár"));
    CsoportSzures(where, atadasLeiras, RaktarakBE, QStringLiteral("sz.celraktar"),
                  QStringLiteral("átadásnál bevételező raktár"));
  }
  if (!torzsFeltetel(where, leiras, *termeknev, QStringLiteral("szt.termekid"),
                     QStringLiteral("a termék belső sorszáma: ")))
    SzovegFeltetel(where, leiras, *termeknev, QStringLiteral("szt.termeknev"), QStringLiteral("a tétel neve"));
  SzovegFeltetel(where, leiras, *termekkod, QStringLiteral("szt.termekkod"), QStringLiteral("a tétel termékkódja"));
  SzovegFeltetel(where, leiras, *cikkszam, QStringLiteral("szt.cikkszam"), QStringLiteral("a tétel cikkszáma"));
  SzovegFeltetel(where, leiras, *vtsz, QStringLiteral("szt.vtsz"), QStringLiteral("a Vtsz/Szj/Teszor"));
  // An empty selection has index -1, which would become 255 as quint8; the lower limit turns it
  // into mode 0. The kind letter is passed on as well.
  GyariszamSzuroFeltetel(where, leiras, gyariszam->Szoveg->text(), quint8(std::max(0, gyariszam->Mod->currentIndex())),
                         QStringLiteral("szt"), QString(f.Betu), QString());
  SzovegFeltetel(where, leiras, *lotazonosito, QStringLiteral("szt.lotazonosito"),
                 QStringLiteral("a tétel LOT azonosítója"));
  SzovegFeltetel(where, leiras, *Mee, QStringLiteral("szt.mee"), QStringLiteral("a tétel mennyiségi egysége"));
  TartomanyFeltetel(where, leiras, *mennyiseg, QStringLiteral("szt.mennyiseg"),
                    QStringLiteral("a tételnél megadott mennyiség"));
  // The caption serves as the state: it must match the text set in SzuresTorlese to the letter,
  // otherwise the gross price is filtered.
  const bool netto = egysegar->Felirat->text() == QStringLiteral("Nettó egységár:");
  TartomanyFeltetel(where, leiras, *egysegar, netto ? QStringLiteral("szt.egysegarnetto") : QStringLiteral("szt.egysegarbrutto"),
                    netto ? QStringLiteral("a tétel nettó egységára") : QStringLiteral("a tétel bruttó egységára"));
  TartomanyFeltetel(where, leiras, *tetelnetto, QStringLiteral("szt.netto"), QStringLiteral("a tétel nettó összege"));
  TartomanyFeltetel(where, leiras, *tetelafa, QStringLiteral("szt.afa"), QStringLiteral("a tétel ÁFA értéke"));
  TartomanyFeltetel(where, leiras, *tetelbrutto, QStringLiteral("szt.brutto"), QStringLiteral("a tétel bruttó összege"));
  TartomanyFeltetel(where, leiras, *kedvezmeny, QStringLiteral("szt.kedvezmeny"),
                    QStringLiteral("a tételre adott kedvezmény %-ban"));
  ReszletFeltetel(where, leiras, *tetelmegjegyzes, QStringLiteral("szt.megjegyzes"),
                  QStringLiteral("a tételhez fűzött megjegyzés"));
  // Skipped while the row is hidden, so a date the user cannot see does not narrow the list.
  if (SzavatossagLathato)
    DatumFeltetel(where, leiras, szavatossagido, QStringLiteral("szt.szavatossagido"), QStringLiteral("a szavatossági idő"));
  // The warehouse of the item itself, tested for every kind; for transfers it applies together
  // with the source and target conditions above.
  CsoportSzures(where, leiras, Raktarak, QStringLiteral("szt.raktarid"), QStringLiteral("érintett raktár"));
  CsoportSzures(where, leiras, Afakulcsok, QStringLiteral("szt.afakod"), QStringLiteral("a tétel ÁFA kulcsa"));
  // The group names are read from the settings again here, so the description shows the names in
  // force when the list is built.
  for (int i = 0; i < 3; ++i)
    CsoportSzures(where, leiras, Termekcsop[i], QStringLiteral("t.csoport") + QString::number(i + 1),
                  QStringLiteral("Termékcsoport (") + csoportNev("termékcsoport", i + 1) + QLatin1Char(')'));
}
