/*
 * Builds the four-page filter dialog for delivery notes and turns its controls into SQL fragments
 * with a matching Hungarian description. The page builders run once from the constructor and fill
 * the pointers that all later code dereferences, so they come before the signal connections and
 * the first reset. Feltetelek covers the note header and TetelFeltetelek the note lines; both
 * append to the caller's lists and report whether something narrows the result. The ticked groups
 * live in the public Szuro lists, while the kept check-list pointers serve for box titles and
 * visibility. Some labels also carry state: the group box titles and the unit price label are set
 * in SzuresTorlese and read back when the conditions are built.
 */
#include "sales/szallitolevelszures.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "common/beallitasok.h"
#include "common/szurescommon.h"
#include "masterdata/nyilvantartasok.h"
#include "platform/db/sqlszoveg.h"
#include "platform/registry/registry.h"
#include "platform/ui/enternavigacio.h"
#include "session/foablakadatok.h"

namespace {

const QString kOsszegMegjegyzes = QStringLiteral("Az összegek a bizonylat eredeti devizanemében értendők!");
// The order has to match the enum below, because the current index is compared with Igen and Nem.
// "Mindegy" at index 2 has no enumerator: it matches no case in the switches of Feltetelek and so
// adds nothing.
const QStringList kIgenNem{QStringLiteral("Igen"), QStringLiteral("Nem"), QStringLiteral("Mindegy")};
enum { Igen = 0, Nem = 1 };

// A combo without a selection reports -1, which would wrap to 255 in a quint8; the max turns it
// into mode 0.
quint8 mod(const TSzovegMezo* mezo) { return quint8(std::max(0, mezo->Mod->currentIndex())); }

// The cast is unchecked, so it relies on the list widget being a direct child of its group box.
// Putting another widget between the two would make every title and object name set through here
// go to the wrong object.
QGroupBox* doboz(const TCheckLista* lista) { return static_cast<QGroupBox*>(lista->Lista->parentWidget()); }

// Takes a row of its own across the label and field columns and advances lap.Sor, so it is called
// after the last input row of a page.
void megjegyzesSor(TLapSorok& lap) {
  lap.Racs->addWidget(new QLabel(kOsszegMegjegyzes, lap.Racs->parentWidget()), lap.Sor++, lap.Oszlop, 1, 2);
}

// A choice whose last item means any: the condition of the chosen item and
// its text as the description.
bool valasztoFeltetel(QStringList& where, QStringList& leiras, const QComboBox* combo, const QStringList& feltetelek) {
  // With three items the count is 3: index 0 or 1 picks the condition of the same position, while
  // index 2 (the last, meaning any) and -1 (nothing selected) return false and leave both lists
  // untouched. The conditions must therefore stand in the order of the combo's items.
  const int i = combo->currentIndex();
  if (i < 0 || i >= combo->count() - 1)
    return false;
  where << feltetelek.value(i);
  // Each description piece closes with its own comma, so pieces can simply be put one after the
  // other.
  leiras << combo->currentText() + QLatin1Char(',');
  return true;
}

// Expects an array of three lists, as the partner and product groups have, and stops at the first
// one with a tick.
bool vanKijelolt(const TSzuresCsopLista* listak) {
  for (int i = 0; i < 3; ++i)
    if (!NincsKijelolve(listak[i]))
      return true;
  return false;
}

}  // namespace

// The order matters: the pages create the controls, the connections need them, and the reset at
// the end writes to nearly all of them. The virtual SzuresTorlese called from here is the one of
// this class, since a constructor never dispatches to a further derived override.
TSzallitolevelSzuresForm::TSzallitolevelSzuresForm(QWidget* parent)
    : TSzuresAblakKeret(QStringLiteral("SzallitolevelSzuresForm"), QStringLiteral("Szállítólevelek szűrése"),
                        QStringLiteral("altalanos_kezeles.htm#szűrés"), parent) {
  szallitolevelLap();
  tetelLap();
  csoportLap();
  egyebLap();
  // Changing the comparison mode drops the stored record id. Feltetelek and TetelFeltetelek try
  // the id condition before the text, so a stale id could otherwise win over the text the user now
  // wants compared.
  connect(ugyfelnev->Mod, &QComboBox::currentIndexChanged, this, [this] { ugyfelnev->TorzsID = 0; });
  connect(termeknev->Mod, &QComboBox::currentIndexChanged, this, [this] { termeknev->TorzsID = 0; });
  // Both combos share one handler that sets both rows; it is cheap and keeps the two number fields
  // from getting out of step with their choices.
  for (QComboBox* c : {ComboSzallitobolSzamla, ComboSzamlabolSzallito})
    connect(c, &QComboBox::currentIndexChanged, this, [this] { szamlaSzamLathatosag(); });
  // Stored as a callback, so the setting is read each time the starting field is asked for and a
  // changed setting needs no new dialog. Without a setting the partner name is the default; a
  // value other than the two tested ones leads to the start of the date range.
  KezdoMezo = [this]() -> QWidget* {
    const QString mezo = RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Számla szűrés felajánlás mező"),
                                       QStringLiteral("UGYFELNEV"));
    if (mezo == QLatin1String("UGYFELNEV"))
      return ugyfelnev->Szoveg;
    if (mezo == QLatin1String("SZAMLASZAM"))
      return bizonylatszam->Szoveg;
    return kelt.Tol;
  };
  // Comes after the connections and pages because it also sets the group titles, the unit price
  // label and the visibility of the invoice number rows, which are not final until then.
  SzuresTorlese();
  // The size is given for 96 dpi and scaled: at 144 dpi it becomes 1500 by 840. Multiplying before
  // dividing keeps the integer arithmetic from losing the fraction of the scale.
  resize(1000 * logicalDpiX() / 96, 560 * logicalDpiY() / 96);
}

TSzallitolevelSzuresForm::~TSzallitolevelSzuresForm() = default;

// The lap object is the running position on the page: the row helpers receive it one after the
// other, so the order of the calls is the order of the rows.
void TSzallitolevelSzuresForm::szallitolevelLap() {
  TLapSorok lap = Lap(QStringLiteral("&Szállítólevél szerint [ Alt+S ]"));
  sorszam = TartomanySor(lap, QStringLiteral("Sorszám:"), QStringLiteral("sorszam"), 6, true);
  bizonylatszam = SzovegSor(lap, QStringLiteral("Bizonylatszám:"), QStringLiteral("bizonylatszam"), 13, SzurModok, 1);
  // The lambda captures this, so ugyfelnev is read when the callback runs. Capturing the pointer
  // itself would copy its value from before this assignment.
  ugyfelnev = KeresoSor(lap, 0, QStringLiteral("Partner neve:"), QStringLiteral("ugyfelnev"), 100,
                        QStringLiteral("PartnerTallozBtn"), PartnerTallozBtn, [this] { PartnerMezoValasztas(*ugyfelnev); });
  // The first two items belong to the two conditions passed to valasztoFeltetel in Feltetelek, and
  // the last one must remain the choice that filters nothing.
  ComboPartnerNelkul = ValasztoSor(lap, QString(), QStringLiteral("ComboPartnerNelkul"),
                                   {QStringLiteral("csak a partner nélküli kiadások (saját kivétek)"),
                                    QStringLiteral("csak a partnert érintő kiadások (szállítólevelek)"),
                                    QStringLiteral("minden kiadás")});
  megrendelesszama =
      SzovegSor(lap, QStringLiteral("Megrendelés száma:"), QStringLiteral("megrendelesszama"), 15, SzurModok, 1);
  kelt = DatumTartomanySor(lap, QStringLiteral("Szállítólevél kelte:"), QStringLiteral("kelt"));
  netto = TartomanySor(lap, QStringLiteral("Nettó végösszeg:"), QStringLiteral("nettoar"), 14, false);
  afa = TartomanySor(lap, QStringLiteral("ÁFA értéke:"), QStringLiteral("afa"), 14, false);
  brutto = TartomanySor(lap, QStringLiteral("Bruttó végösszeg:"), QStringLiteral("bruttoar"), 14, false);
  felsomegjegyzes =
      SzovegSor(lap, QStringLiteral("Felső megjegyzés:"), QStringLiteral("felsomegjegyzes"), 255, ReszletModok, 1);
  alsomegjegyzes =
      SzovegSor(lap, QStringLiteral("Alsó megjegyzés:"), QStringLiteral("alsomegjegyzes"), 255, ReszletModok, 1);
  megjegyzesSor(lap);
  auto* jobb = new QGridLayout;
  // The row span is taken from lap.Sor, so this has to follow the last row. The right-hand column
  // then runs beside all of them, and its lists do not stretch the height of single input rows.
  lap.Racs->addLayout(jobb, 0, 2, lap.Sor + 1, 1, Qt::AlignTop);
  // Passes MEGNEVEZES where the VAT and warehouse lists pass ID, in step with the filtered
  // columns: sz.devizanem is matched here, but szt.afakod and szt.raktarid there.
  CheckLista(jobb, 0, 0, QStringLiteral("Pénznem"), QStringLiteral("DevizanemCLB"), SzuroDevizanemek,
             [](TSzuresCsopLista& t, QListWidget& l) {
               CsoportListaBetoltes(QStringLiteral("DEVIZANEM"), QString(), QStringLiteral("MEGNEVEZES"),
                                    QStringLiteral("MEGNEVEZES"), QStringLiteral("MEGNEVEZES"), t, l, false);
             });
}

void TSzallitolevelSzuresForm::tetelLap() {
  TLapSorok lap = Lap(QStringLiteral("Szállítólevélen lévő &tételek szerint [ Alt+T ]"));
  termeknev = KeresoSor(lap, 1, QStringLiteral("Termék neve:"), QStringLiteral("termeknev"), 100,
                        QStringLiteral("TermekTallozBtn"), TermekTallozBtn, [this] { TermekMezoValasztas(*termeknev); });
  termekkod = SzovegSor(lap, QStringLiteral("Termékkód:"), QStringLiteral("termekkod"), 20, SzurModok, 1);
  cikkszam = SzovegSor(lap, QStringLiteral("Cikkszám:"), QStringLiteral("cikkszam"), 20, SzurModok);
  vtsz = SzovegSor(lap, QStringLiteral("Vtsz/Szj/Teszor:"), QStringLiteral("vtsz"), 15, SzurModok);
  gyariszam = SzovegSor(lap, QStringLiteral("Gyári szám:"), QStringLiteral("gyariszam"), 99, SzurModok);
  lotazonosito = SzovegSor(lap, QStringLiteral("LOT azonosító:"), QStringLiteral("lotazonosito"), 20, SzurModok);
  lotazonosito->Mod->setObjectName(QStringLiteral("lotszurmod"));
  Mee = SzovegSor(lap, QStringLiteral("Mennyiségi egység:"), QStringLiteral("Mee"), 15, SzurModok, 1);
  mennyiseg = TartomanySor(lap, QStringLiteral("Mennyiség:"), QStringLiteral("mennyiseg"), 14, false);
  egysegar = TartomanySor(lap, QStringLiteral("Nettó egységár:"), QStringLiteral("egysegar"), 14, false);
  // The label is more than decoration: SzuresTorlese rewrites its text and TetelFeltetelek reads
  // it to choose between the net and gross price column.
  egysegar->Felirat->setObjectName(QStringLiteral("egysegarfelirat"));
  tetelnetto = TartomanySor(lap, QStringLiteral("Nettó összeg:"), QStringLiteral("tetelnetto"), 14, false);
  tetelafa = TartomanySor(lap, QStringLiteral("ÁFA értéke:"), QStringLiteral("tetelafa"), 14, false);
  tetelbrutto = TartomanySor(lap, QStringLiteral("Bruttó összeg:"), QStringLiteral("tetelbrutto"), 14, false);
  kedvezmeny = TartomanySor(lap, QStringLiteral("Kedvezmény:"), QStringLiteral("kedvezmeny"), 7, false);
  tetelmegjegyzes =
      SzovegSor(lap, QStringLiteral("Megjegyzés:"), QStringLiteral("tetelmegjegyzes"), 255, ReszletModok, 1);
  megjegyzesSor(lap);
  auto* jobb = new QGridLayout;
  lap.Racs->addLayout(jobb, 0, 2, lap.Sor + 1, 1, Qt::AlignTop);
  // The condition "torolt is null" keeps rows marked as deleted out of the choices; the warehouse
  // list below uses the same one.
  CheckLista(jobb, 0, 0, QStringLiteral("ÁFA kulcsok"), QStringLiteral("AfakulcsCLB"), SzuroAfakulcsok,
             [](TSzuresCsopLista& t, QListWidget& l) {
               CsoportListaBetoltes(QStringLiteral("AFAKULCS"), QStringLiteral("torolt is null"),
                                    QStringLiteral("kulcs desc, hosszunev"), QStringLiteral("ID"),
                                    QStringLiteral("HOSSZUNEV"), t, l, false);
             });
  // This list is kept in a member because showEvent needs its item count to decide whether the
  // warehouse box is worth showing.
  m_raktarLista = CheckLista(jobb, 1, 0, QStringLiteral("Raktár"), QStringLiteral("RaktarCLB"), SzuroRaktarak,
                             [](TSzuresCsopLista& t, QListWidget& l) {
                               CsoportListaBetoltes(QStringLiteral("RAKTAR"), QStringLiteral("torolt is null"),
                                                    QStringLiteral("MEGNEVEZES"), QStringLiteral("ID"),
                                                    QStringLiteral("MEGNEVEZES"), t, l, false);
                             });
  RaktarGB = doboz(m_raktarLista);
  RaktarGB->setObjectName(QStringLiteral("RaktarGB"));
}

// Lays the boxes out as two rows of four: the note group and the users in column 0, the three
// partner groups in row 0 and the three product groups in row 1, columns 1 to 3.
void TSzallitolevelSzuresForm::csoportLap() {
  TLapSorok lap = Lap(QStringLiteral("&Csoportosítás szerint [ Alt+C ]"));
  CsoportCheckLista(lap.Racs, 0, 0, QStringLiteral("Szállítólevél csoport"), QStringLiteral("Szallitolevelcsop1CLB"),
                    SzuroSzallitolevelcsop, QStringLiteral("Z"));
  for (int i = 0; i < 3; ++i) {
    const QString n = QString::number(i + 1);
    // The index ties everything together: for i = 0 the list is Partnercsop1CLB with the kind
    // "P1", stored in SzuroPartnercsop[0] and later compared with u.csoport1. The title is left
    // empty here because SzuresTorlese fills it in.
    m_partnerListak[i] = CsoportCheckLista(lap.Racs, 0, i + 1, QString(), QStringLiteral("Partnercsop") + n + QStringLiteral("CLB"),
                                           SzuroPartnercsop[i], QStringLiteral("P") + n);
    doboz(m_partnerListak[i])->setObjectName(QStringLiteral("GBUcsop") + n);
    m_termekListak[i] = CsoportCheckLista(lap.Racs, 1, i + 1, QString(), QStringLiteral("Termekcsop") + n + QStringLiteral("CLB"),
                                          SzuroTermekcsop[i], QStringLiteral("T") + n);
    doboz(m_termekListak[i])->setObjectName(QStringLiteral("GBTcsop") + n);
  }
  // The box is named at once through the returned list, as nothing else needs this pointer
  // afterwards.
  doboz(CheckLista(lap.Racs, 1, 0, QStringLiteral("Felhasználó"), QStringLiteral("FelhasznalokCLB"), SzuroFelhasznalok,
                   [](TSzuresCsopLista& t, QListWidget& l) { FelhasznaloListaBetoltes(t, l); }))
      ->setObjectName(QStringLiteral("GBFelhasznalok"));
}

// Builds a plain label and field without a comparison mode, which is why these two fields are
// cleared by name in SzuresTorlese and get a fixed kind of comparison in Feltetelek.
QLineEdit* TSzallitolevelSzuresForm::szamlaSzamSor(TLapSorok& lap, const QString& nev) {
  auto* mezo = new QLineEdit(lap.Racs->parentWidget());
  mezo->setObjectName(nev);
  mezo->setMaxLength(13);
  auto* cimke = new QLabel(QStringLiteral("Számlaszám:"), lap.Racs->parentWidget());
  cimke->setBuddy(mezo);
  lap.Racs->addWidget(cimke, lap.Sor, lap.Oszlop);
  // Only this second call advances lap.Sor, so the label and the field land in the same row.
  lap.Racs->addWidget(mezo, lap.Sor++, lap.Oszlop + 1, Qt::AlignLeft);
  return mezo;
}

void TSzallitolevelSzuresForm::egyebLap() {
  TLapSorok lap = Lap(QStringLiteral("&Egyéb feltételek [ Alt+E ]"));
  // The item order is bound to the two keszletkezeles conditions in Feltetelek, with the
  // unrestricted choice last.
  combokeszletkezeles = ValasztoSor(lap, QStringLiteral("Készletmozgás szerint:"), QStringLiteral("combokeszletkezeles"),
                                    {QStringLiteral("csak a készletmozgással járó szállítólevelek"),
                                     QStringLiteral("csak a készletmozgással nem járó szállítólevelek"),
                                     QStringLiteral("minden szállítólevél")});
  ComboSzallitobolSzamla = ValasztoSor(lap, QStringLiteral("Szállítóból számla készült?"),
                                       QStringLiteral("ComboSzallitobolSzamla"), kIgenNem);
  // Placed directly below the combo that governs it, so the row appears right under the question
  // when the answer is "Igen".
  celszamlaszam = szamlaSzamSor(lap, QStringLiteral("celszamlaszam"));
  ComboSzamlabolSzallito =
      ValasztoSor(lap, QStringLiteral("Számla alapján készült?"), QStringLiteral("ComboSzamlabolSzallito"), kIgenNem);
  forrasszamlaszam = szamlaSzamSor(lap, QStringLiteral("forrasszamlaszam"));
}

// Runs on a change of either combo, after a reset and at each showing. Text left in a hidden field
// does no harm, since Feltetelek reads the number only in the Igen branch.
void TSzallitolevelSzuresForm::szamlaSzamLathatosag() {
  SorLathatosag(celszamlaszam, ComboSzallitobolSzamla->currentIndex() == Igen);
  SorLathatosag(forrasszamlaszam, ComboSzamlabolSzallito->currentIndex() == Igen);
}

// The base reset goes first; the steps after it handle what is particular to this dialog. Besides
// emptying fields it fetches the configurable captions again, so a reset also picks up changed
// settings.
void TSzallitolevelSzuresForm::SzuresTorlese() {
  TSzuresAblakKeret::SzuresTorlese();
  celszamlaszam->clear();
  forrasszamlaszam->clear();
  for (int i = 0; i < 3; ++i) {
    // The title doubles as the description of the group condition in Feltetelek and
    // TetelFeltetelek, so a caption changed here also changes the text shown for the filter.
    // Groups are numbered from 1, hence i + 1.
    doboz(m_partnerListak[i])->setTitle(CsoportFelirat(QStringLiteral("Partnercsoport"), QStringLiteral("partnercsoport"), i + 1));
    doboz(m_termekListak[i])->setTitle(CsoportFelirat(QStringLiteral("Termékcsoport"), QStringLiteral("termékcsoport"), i + 1));
  }
  // A missing setting counts as "0" and gives the net label; every other value gives the gross
  // one. TetelFeltetelek compares against the exact net text, so the wording has to be changed in
  // both places together.
  egysegar->Felirat->setText(BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) != QLatin1String("0")
                                 ? QStringLiteral("Bruttó egységár:")
                                 : QStringLiteral("Nettó egységár:"));
  // Called explicitly because currentIndexChanged is not emitted when a combo already stands at
  // the index it is set to.
  szamlaSzamLathatosag();
}

// The Enter navigation setting is applied at each showing, so a dialog that is kept and reopened
// follows a change made in the meantime.
void TSzallitolevelSzuresForm::showEvent(QShowEvent* e) {
  szamlaSzamLathatosag();
  const bool enter = Foablak().EnterNavigacio;
  // While Enter steps between the fields the OK button must not be the default, or the same key
  // would also accept the dialog.
  RendbenBtn->setDefault(!enter);
  // With Enter navigation the browse buttons take focus by mouse click only, which removes them
  // from the keyboard path between the input fields.
  for (QPushButton* b : {PartnerTallozBtn, TermekTallozBtn})
    b->setFocusPolicy(enter ? Qt::ClickFocus : Qt::StrongFocus);
  EnterNavigacioBeallitas(this, enter);
  TSzuresAblakKeret::showEvent(e);
  // With one warehouse or none there is nothing to choose between, so the box is hidden. It is
  // decided after the base class has handled the event.
  RaktarGB->setVisible(m_raktarLista->Lista->count() > 1);
}

// The results are joined with |=, which evaluates the right side even when volt is already true.
// Writing volt = volt || ... instead would skip the remaining calls, and their conditions would be
// lost.
bool TSzallitolevelSzuresForm::Feltetelek(QStringList& w, QStringList& l) const {
  bool volt = TartomanyFeltetel(w, l, *sorszam, QStringLiteral("sz.sorszam"), QStringLiteral("a szállítólevél sorszáma"));
  volt |= SzovegFeltetel(w, l, *bizonylatszam, QStringLiteral("sz.bizonylatszam"), QStringLiteral("a bizonylatszám"));
  // Here the short circuit is wanted: once the partner is filtered by its id, the name condition
  // is not added as well. The product at the top of TetelFeltetelek works the same way.
  volt |= TorzsAzonositoFeltetel(w, l, *ugyfelnev, QStringLiteral("sz.ugyfelid"), QStringLiteral("partner kódja: ")) ||
          SzovegFeltetel(w, l, *ugyfelnev, QStringLiteral("sz.ugyfelnev"), QStringLiteral("a partner neve"));
  // Index 0 selects the issues with ugyfelid 0, index 1 those with a partner, and index 2 adds
  // nothing.
  volt |= valasztoFeltetel(w, l, ComboPartnerNelkul,
                           {QStringLiteral(" AND (sz.ugyfelid=0) "), QStringLiteral(" AND (sz.ugyfelid<>0) ")});
  volt |= DatumFeltetel(w, l, kelt, QStringLiteral("sz.kelt"), QStringLiteral("a szállítólevél kelte"));
  volt |= SzovegFeltetel(w, l, *megrendelesszama, QStringLiteral("sz.megrendelesszama"), QStringLiteral("a megrendelés száma"));
  volt |= TartomanyFeltetel(w, l, *netto, QStringLiteral("sz.netto"), QStringLiteral("a szállítólevél nettó végösszeg"));
  volt |= TartomanyFeltetel(w, l, *afa, QStringLiteral("sz.afa"), QStringLiteral("a szállítólevél ÁFA értéke"));
  volt |= TartomanyFeltetel(w, l, *brutto, QStringLiteral("sz.brutto"), QStringLiteral("a szállítólevél bruttó végösszeg"));
  volt |= RichSzovegSzures(w, l, felsomegjegyzes->Szoveg->text(), mod(felsomegjegyzes), QStringLiteral("szallitolevel"),
                           QStringLiteral("sz.felsomegjegyzes"), QStringLiteral("a szállítólevél felső megjegyzése"));
  volt |= RichSzovegSzures(w, l, alsomegjegyzes->Szoveg->text(), mod(alsomegjegyzes), QStringLiteral("szallitolevel"),
                           QStringLiteral("sz.alsomegjegyzes"), QStringLiteral("a szállítólevél alsó megjegyzése"));
  volt |= CsoportSzures(w, l, SzuroDevizanemek, QStringLiteral("sz.devizanem"), QStringLiteral("a szállítólevél pénzneme"));
  volt |= CsoportSzures(w, l, SzuroSzallitolevelcsop, QStringLiteral("sz.csoport1"), QStringLiteral("a szállítólevél csoport"));
  // These conditions use the alias u, so the query must join the partner table whenever one of
  // them is present; PartnercsoportKijelolve tells the caller when that is the case.
  for (int i = 0; i < 3; ++i)
    volt |= CsoportSzures(w, l, SzuroPartnercsop[i], QStringLiteral("u.csoport") + QString::number(i + 1),
                          doboz(m_partnerListak[i])->title());
  volt |= CsoportSzures(w, l, SzuroFelhasznalok, QStringLiteral("sz.felhasznalonev"), QStringLiteral("a felhasználó neve"));
  // The null test in the second condition is needed because in SQL null <> 'T' is not true: notes
  // with an empty keszletkezeles would otherwise be missing from both choices.
  volt |= valasztoFeltetel(w, l, combokeszletkezeles,
                           {QStringLiteral(" AND (sz.keszletkezeles='T') "),
                            QStringLiteral(" AND (sz.keszletkezeles<>'T' or sz.keszletkezeles is null) ")});

  switch (ComboSzallitobolSzamla->currentIndex()) {
    // The choice alone already narrows the list to notes with an invoice, so volt is set whatever
    // the number field holds. The fixed 0 stands in the place of the comparison mode, as this
    // field has no mode combo.
    case Igen:
      w << QStringLiteral(" AND (sz.szamlakeszult is not null) ");
      l << QStringLiteral("a szállítólevélből számla készült,");
      SzovegSzures(w, l, celszamlaszam->text(), 0, QStringLiteral("sz.szamlakeszult"),
                   QStringLiteral("a szállítólevélből készült számlaszám"));
      volt = true;
      break;
    case Nem:
      w << QStringLiteral(" AND (sz.szamlakeszult is null) ");
      l << QStringLiteral("a szállítólevélből nem készült számla,");
      volt = true;
      break;
  }
  switch (ComboSzamlabolSzallito->currentIndex()) {
    // The notes are found through the invoices that name them in szallitokeszult. An empty number
    // accepts any such invoice; a number such as 12 becomes like '12%' and matches every invoice
    // number beginning with it. The text becomes part of the SQL literal, so it goes through
    // SQLSzovegElokeszites first.
    case Igen: {
      const QString szam = forrasszamlaszam->text();
      w << QStringLiteral(" AND (sz.bizonylatszam in (select szallitokeszult from szamla where szallitokeszult is not null ") +
               (szam.isEmpty() ? QString()
                               : QStringLiteral(" AND szamlaszam like '") + SQLSzovegElokeszites(szam, true) +
                                     QStringLiteral("%'")) +
               QStringLiteral(" )) ");
      l << (szam.isEmpty() ? QStringLiteral("a szállítólevél számla alapján készült,")
                           : QStringLiteral("a szállítólevél számla alapján készült: ") + szam + QLatin1Char(','));
      volt = true;
      break;
    }
    // Adds a description but no SQL, so the result can be true while where has gained nothing. The
    // caller has to ask SzamlabolKeszultekTorlese and remove the notes made from an invoice
    // itself.
    case Nem:
      l << QStringLiteral("a szállítólevél nem számla alapján készült,");
      volt = true;
      break;
  }
  return volt;
}

bool TSzallitolevelSzuresForm::SzamlabolKeszultekTorlese() const { return ComboSzamlabolSzallito->currentIndex() == Nem; }

// Works like Feltetelek, but on the aliases szt and t. The conditions are kept apart so that the
// caller can tell whether the note lines have to be consulted at all.
bool TSzallitolevelSzuresForm::TetelFeltetelek(QStringList& w, QStringList& l) const {
  bool volt = TorzsAzonositoFeltetel(w, l, *termeknev, QStringLiteral("szt.termekid"), QStringLiteral("a termék belső sorszáma: ")) ||
              SzovegFeltetel(w, l, *termeknev, QStringLiteral("szt.termeknev"), QStringLiteral("a tétel neve"));
  volt |= SzovegFeltetel(w, l, *termekkod, QStringLiteral("szt.termekkod"), QStringLiteral("a tétel termékkódja"));
  volt |= SzovegFeltetel(w, l, *cikkszam, QStringLiteral("szt.cikkszam"), QStringLiteral("a tétel cikkszáma"));
  volt |= SzovegFeltetel(w, l, *vtsz, QStringLiteral("szt.vtsz"), QStringLiteral("a Vtsz/Szj/Teszor"));
  // The serial number has a filter function of its own, which receives the line alias and the kind
  // letter "Z" instead of a column name; the text is trimmed before it is passed on.
  volt |= GyariszamSzuroFeltetel(w, l, gyariszam->Szoveg->text().trimmed(), mod(gyariszam), QStringLiteral("szt"),
                                 QStringLiteral("Z"), QString());
  volt |= SzovegFeltetel(w, l, *lotazonosito, QStringLiteral("szt.lotazonosito"), QStringLiteral("a tétel LOT azonosítója"));
  volt |= SzovegFeltetel(w, l, *Mee, QStringLiteral("szt.mee"), QStringLiteral("a tétel mennyiségi egysége"));
  volt |= TartomanyFeltetel(w, l, *mennyiseg, QStringLiteral("szt.mennyiseg"), QStringLiteral("a tételnél megadott mennyiség"));
  // The caption decides the column: with the net text the range applies to szt.egysegarnetto,
  // otherwise to szt.egysegarbrutto. The filter thus follows what the user sees, even if the
  // setting has changed since the last reset.
  const bool nettoAr = egysegar->Felirat->text() == QStringLiteral("Nettó egységár:");
  volt |= TartomanyFeltetel(w, l, *egysegar, nettoAr ? QStringLiteral("szt.egysegarnetto") : QStringLiteral("szt.egysegarbrutto"),
                            nettoAr ? QStringLiteral("a tétel nettó egységára") : QStringLiteral("a tétel bruttó egységára"));
  volt |= TartomanyFeltetel(w, l, *tetelnetto, QStringLiteral("szt.netto"), QStringLiteral("a tétel nettó összege"));
  volt |= TartomanyFeltetel(w, l, *tetelafa, QStringLiteral("szt.afa"), QStringLiteral("a tétel ÁFA értéke"));
  volt |= TartomanyFeltetel(w, l, *tetelbrutto, QStringLiteral("szt.brutto"), QStringLiteral("a tétel bruttó összege"));
  volt |= TartomanyFeltetel(w, l, *kedvezmeny, QStringLiteral("szt.kedvezmeny"), QStringLiteral("a tételre adott kedvezmény %-ban"));
  volt |= ReszletFeltetel(w, l, *tetelmegjegyzes, QStringLiteral("szt.megjegyzes"), QStringLiteral("a tételhez fűzött megjegyzés"));
  volt |= CsoportSzures(w, l, SzuroRaktarak, QStringLiteral("szt.raktarid"), QStringLiteral("érintett raktár"));
  volt |= CsoportSzures(w, l, SzuroAfakulcsok, QStringLiteral("szt.afakod"), QStringLiteral("a tétel ÁFA kulcsa"));
  // For i = 2 the column is t.csoport3 and the description is the title of the third product group
  // box. The alias t calls for the product table in the query, which TermekcsoportKijelolve
  // signals.
  for (int i = 0; i < 3; ++i)
    volt |= CsoportSzures(w, l, SzuroTermekcsop[i], QStringLiteral("t.csoport") + QString::number(i + 1),
                          doboz(m_termekListak[i])->title());
  return volt;
}

// Looks at the stored ticks and not at the built conditions, so it can be asked before or after
// Feltetelek with the same answer.
bool TSzallitolevelSzuresForm::PartnercsoportKijelolve() const { return vanKijelolt(SzuroPartnercsop); }

bool TSzallitolevelSzuresForm::TermekcsoportKijelolve() const { return vanKijelolt(SzuroTermekcsop); }
