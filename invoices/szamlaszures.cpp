/*
 * Builds and runs the invoice filter dialog, and hands the same filter to the shared helpers that
 * set its defaults and turn it into query conditions. The filter lives in two records, one of
 * plain values and one of tick lists; SzuresAdatokBetoltese copies both into the widgets and
 * SzuresAdatokElmentese copies them back. SzamlaSzuresDialogus drives the round: load, show
 * modally, save after acceptance. Tick lists are matched to their widgets by position alone, so
 * the order in tombok binds the page builders, the load and the save together.
 */
#include "invoices/szamlaszures.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "common/ablakelemek.h"
#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/szuresrekord.h"
#include "masterdata/nyilvantartasok.h"
#include "platform/registry/registry.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "taxauthority/navunit.h"

namespace {

const QString kAblakNev = QStringLiteral("SzamlaSzuresForm");
// The letter at position i belongs to check box Tipusok[i], and the filter stores the ticked
// letters as a string. The order has to match the captions in egyebLap; position 5, "N", is the
// receipt sale that NyugtasEladasRejtve hides.
const QString kTipusBetuk = QStringLiteral("GE12KN");
constexpr int kListaSzam = TSzamlaSzuresForm::ListaSzam;

using TTombok = std::array<TSzuresCsopLista*, kListaSzam>;

// Fixes the slot number of each tick list: 0 currencies, 1 payment methods, 2 NAV states, 3
// invoice groups, 4 to 6 partner groups, 7 warehouses, 8 VAT rates, 9 to 11 product groups, 12
// users. The page builders fill m_checkListak by the same numbers, so a list moved here must move
// there too, or its ticks land in another list.
TTombok tombok(TSzamlaSzuroListak& l) {
  return {&l.Devizanemek,       &l.Fizmodok,          &l.NavStatuszok,      &l.Szamlacsoportok, &l.Partnercsoportok1,
          &l.Partnercsoportok2, &l.Partnercsoportok3, &l.Raktarak,          &l.Afakulcsok,      &l.Termekcsoportok1,
          &l.Termekcsoportok2,  &l.Termekcsoportok3,  &l.Felhasznalok};
}

// Reuses the order above instead of repeating it. The pointers it returns have lost their const,
// so whoever passes a const record may only read through them.
TTombok tombok(const TSzamlaSzuroListak& l) { return tombok(const_cast<TSzamlaSzuroListak&>(l)); }

// "Nyomtatott számlák", "Nem nyomtatott számlák", "Minden számla" and the like.
QButtonGroup* radioCsoport(QGridLayout* racs, int sor, int oszlop, const QString& cim, const QString& nev,
                           const QStringList& elemek) {
  auto* doboz = new QGroupBox(cim, racs->parentWidget());
  doboz->setObjectName(nev);
  auto* l = new QVBoxLayout(doboz);
  auto* csoport = new QButtonGroup(doboz);
  for (int i = 0; i < elemek.size(); ++i) {
    auto* rb = new QRadioButton(elemek[i], doboz);
    rb->setObjectName(nev + QString::number(i));
    // The position in elemek becomes the button's id, and that id is the number kept in the filter
    // record. Reordering the captions therefore changes the meaning of stored filters.
    csoport->addButton(rb, i);
    l->addWidget(rb);
  }
  racs->addWidget(doboz, sor, oszlop);
  return csoport;
}

// button() gives null for an id the group does not have, so an out-of-range value leaves the
// present choice as it is.
void radioBeallitas(QButtonGroup* csoport, int i) {
  if (QAbstractButton* b = csoport->button(i))
    b->setChecked(true);
}

// checkedId() is -1 while no button is chosen. The clamp turns that into 0, the first choice,
// where a bare cast to quint8 would give 255.
quint8 radioErtek(const QButtonGroup* csoport) { return quint8(std::max(0, csoport->checkedId())); }


}  // namespace

// The lists go over as separate arguments of one type, so the compiler cannot notice two that are
// swapped. The order here has to follow the parameter order of the helper.
void SzamlaSzuroAlaphelyzet(TSzamlaSzuroAdatok& adatok, TSzamlaSzuroListak& l) {
  SzamlaSzuroAdatokAlaphelyzet(adatok, l.Devizanemek, l.Fizmodok, l.NavStatuszok, l.Szamlacsoportok,
                               l.Partnercsoportok1, l.Partnercsoportok2, l.Partnercsoportok3, l.Raktarak, l.Afakulcsok,
                               l.Termekcsoportok1, l.Termekcsoportok2, l.Termekcsoportok3, l.Felhasznalok);
}

// Passes on the lists that concern the invoice as a whole. Warehouses, VAT rates and product
// groups are absent here because they belong to the items and go through SzamlaTetelFeltetelek.
bool SzamlaFeltetelek(QStringList& where, QStringList& leiras, const TSzamlaSzuroAdatok& adatok,
                      const TSzamlaSzuroListak& l, bool nyugta) {
  return SzamlaSzuroFeltetelek(where, leiras, adatok, l.Devizanemek, l.Fizmodok, l.NavStatuszok, l.Szamlacsoportok,
                               l.Partnercsoportok1, l.Partnercsoportok2, l.Partnercsoportok3, l.Felhasznalok, nyugta);
}

// The item-level counterpart of SzamlaFeltetelek: it takes just the Tetel part of the record and
// the five lists about items. tetelAlias is handed through for the item table's name in the
// conditions.
bool SzamlaTetelFeltetelek(QStringList& where, QStringList& leiras, const QString& tetelAlias,
                           const TSzamlaSzuroAdatok& adatok, const TSzamlaSzuroListak& l) {
  return TetelSzuroFeltetelek(where, leiras, tetelAlias, adatok.Tetel, l.Raktarak, l.Afakulcsok, l.Termekcsoportok1,
                              l.Termekcsoportok2, l.Termekcsoportok3);
}

// One of the three partner group lists with a selection is enough; the later lists are not looked
// at once one has answered.
bool PartnercsoportKijelolve(const TSzamlaSzuroListak& l) {
  return !NincsKijelolve(l.Partnercsoportok1) || !NincsKijelolve(l.Partnercsoportok2) ||
         !NincsKijelolve(l.Partnercsoportok3);
}

bool TermekcsoportKijelolve(const TSzamlaSzuroListak& l) {
  return !NincsKijelolve(l.Termekcsoportok1) || !NincsKijelolve(l.Termekcsoportok2) ||
         !NincsKijelolve(l.Termekcsoportok3);
}

TSzamlaSzuresForm::TSzamlaSzuresForm(QWidget* parent)
    : TSzuresAblakKeret(kAblakNev, QStringLiteral("Számlák szűrése"), QStringLiteral("altalanos_kezeles.htm#szűrés"),
                        parent) {
  // The page builders create the widgets that the connections below refer to, so they have to run
  // first.
  szamlaLap();
  tetelLap();
  csoportLap();
  egyebLap();
  for (QComboBox* c : {SzallitolevelKeszultCombo, SzallitolevelAlapjanCombo, TermekdijCombo})
    connect(c, &QComboBox::currentIndexChanged, this, [this] { fuggosegek(); });
  // TorzsID ties the typed name to one master record. Another search mode makes the text a pattern
  // again, so the tie is dropped; code that sets both must set the mode first and the ID after it.
  connect(ugyfelnev->Mod, &QComboBox::currentIndexChanged, this, [this] { ugyfelnev->TorzsID = 0; });
  connect(termeknev->Mod, &QComboBox::currentIndexChanged, this, [this] { termeknev->TorzsID = 0; });
  // A callback rather than a stored widget: the registry is read when the callback runs, so it
  // follows the setting as it is at that moment.
  KezdoMezo = [this]() -> QWidget* {
    const QString mezo = RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Számla szűrés felajánlás mező"),
                                       QStringLiteral("UGYFELNEV"));
    if (mezo == QLatin1String("UGYFELNEV"))
      return ugyfelnev->Szoveg;
    if (mezo == QLatin1String("SZAMLASZAM"))
      return szamlaszam->Szoveg;
    // Every value other than the three names tested here, a mistyped one included, ends at the
    // start of the issue date range.
    return mezo == QLatin1String("TELJESITES") ? teljesites.Tol : kelt.Tol;
  };
  // The size is given for 96 dpi and scaled to the screen: at 120 dpi it becomes 1000 * 120 / 96 =
  // 1250 by 560 * 120 / 96 = 700 pixels.
  resize(1000 * logicalDpiX() / 96, 560 * logicalDpiY() / 96);
}

TSzamlaSzuresForm::~TSzamlaSzuresForm() = default;

void TSzamlaSzuresForm::szamlaLap() {
  TLapSorok lap = Lap(QStringLiteral("&Számla szerint [ Alt+S ]"));
  szamlaszam = SzovegSor(lap, QStringLiteral("Számlaszám:"), QStringLiteral("szamlaszam"), 15, SzurModok, 1);
  ugyfelnev = KeresoSor(lap, 0, QStringLiteral("Partner neve:"), QStringLiteral("ugyfelnev"), 100,
                        QStringLiteral("PartnerKeresesBtn"), PartnerKeresesBtn, [this] { partnerKereses(); });
  sorszam = TartomanySor(lap, QStringLiteral("Számla sorszám:"), QStringLiteral("sorszam"), 7, true);
  felsomegjegyzes = SzovegSor(lap, QStringLiteral("Számla felső megjegyzés:"), QStringLiteral("felsomegjegyzes"), 255,
                              ReszletModok, 1);
  alsomegjegyzes = SzovegSor(lap, QStringLiteral("Számla alsó megjegyzés:"), QStringLiteral("alsomegjegyzes"), 255,
                             ReszletModok, 1);
  kelt = DatumTartomanySor(lap, QStringLiteral("Számla kelte:"), QStringLiteral("kelt"));
  teljesites = DatumTartomanySor(lap, QStringLiteral("Teljesítés dátuma:"), QStringLiteral("teljesites"));
  esedekesseg = DatumTartomanySor(lap, QStringLiteral("Fizetési határidő:"), QStringLiteral("esedekesseg"));
  kiegyenlites = DatumTartomanySor(lap, QStringLiteral("Kiegyenlítés dátuma:"), QStringLiteral("kiegyenlites"));
  netto = TartomanySor(lap, QStringLiteral("Nettó végösszeg:"), QStringLiteral("netto"), 14, false);
  afa = TartomanySor(lap, QStringLiteral("ÁFA értéke:"), QStringLiteral("afa"), 14, false);
  brutto = TartomanySor(lap, QStringLiteral("Bruttó végösszeg:"), QStringLiteral("brutto"), 14, false);
  kintlevoseg = TartomanySor(lap, QStringLiteral("Kintlévőség értéke:"), QStringLiteral("kintlevoseg"), 14, false);
  auto* megjegyzes = new QLabel(QStringLiteral("Az összegek a számla eredeti devizanemében értendők!"), lap.Racs->parentWidget());
  lap.Racs->addWidget(megjegyzes, lap.Sor++, 0, 1, 2);
  // Room for the ticks and lists beside the fields on a 1024 pixel screen.
  for (TSzovegMezo* m : {szamlaszam, ugyfelnev, felsomegjegyzes, alsomegjegyzes})
    m->Szoveg->setMinimumWidth(fontMetrics().averageCharWidth() * 18);

  auto* jobb = new QGridLayout;
  // The right-hand grid is attached before it is filled because radioCsoport asks it for
  // parentWidget(), which is null for a layout that no widget owns yet. The row span uses lap.Sor,
  // so the rows on the left have to be complete by now.
  lap.Racs->addLayout(jobb, 0, 2, lap.Sor + 1, 1, Qt::AlignTop);
  TickCsoport(jobb, 0, 0, QStringLiteral("Számla jellege szerint"), QStringLiteral("GBJelleg"),
              {{&CBNormal, "Normál"},
               {&CBErvenytelenito, "Érvénytelenítő"},
               {&CBErvenytelenitett, "Érvénytelenített"},
               {&CBModosito, "Módosító"},
               {&CBModositott, "Módosított"}});
  TickCsoport(jobb, 0, 1, QStringLiteral("Kiegyenlítés szerint"), QStringLiteral("GBKiegyenlites"),
              {{&CBKiegyenlitett, "Kiegyenlített"},
               {&CBKesedelmes, "Késedelmesen kiegyenlített"},
               {&CBKintlevoseg, "Kintlévőség"},
               {&CBLejart, "Lejárt kintlévőség"},
               {&CBTulfizetes, "Túlfizetés"}});
  NyomtatottGroup = radioCsoport(jobb, 1, 0, QStringLiteral("Nyomtatási állapot szerint"), QStringLiteral("GBNyomtatott"),
                                 {QStringLiteral("Nyomtatott számlák"), QStringLiteral("Nem nyomtatott számlák"),
                                  QStringLiteral("Minden számla")});
  EmailGroup = radioCsoport(jobb, 1, 1, QStringLiteral("E-mailben küldés szerint"), QStringLiteral("GBEmail"),
                            {QStringLiteral("E-mailben kiküldve"), QStringLiteral("Nincs e-mailben kiküldve"),
                             QStringLiteral("Minden számla")});
  // The slot numbers follow tombok, not the places on the page: payment methods stand to the left
  // of currencies but are slot 1, currencies slot 0.
  auto& cl = m_checkListak;
  cl[1] = FizmodCheckLista(jobb, 2, 0, Listak.Fizmodok);
  cl[0] = DevizanemCheckLista(jobb, 2, 1, Listak.Devizanemek);
  cl[2] = CheckLista(jobb, 3, 0, QStringLiteral("NAV állapot"), QStringLiteral("NAVSTATUSCLB"), Listak.NavStatuszok,
                     [](TSzuresCsopLista& t, QListWidget& l) { NAVSTATUSCheckboxFeltoltes(t, &l, false); });
  // The group box is needed later to hide the list together with its frame. The cast is unchecked
  // and relies on the list being a direct child of that box.
  GBNavStatus = static_cast<QGroupBox*>(cl[2]->Lista->parentWidget());
  for (int i : {0, 1, 2})
    cl[i]->Lista->setMaximumHeight(fontMetrics().height() * 6);
  // The states fill the width of both columns in columns of their own, so
  // that every state shows at once.
  jobb->addWidget(GBNavStatus, 3, 0, 1, 2);
  // Items run downwards and wrap into a new column at the bottom edge; Adjust repeats this layout
  // when the list is resized.
  cl[2]->Lista->setFlow(QListView::TopToBottom);
  cl[2]->Lista->setWrapping(true);
  cl[2]->Lista->setResizeMode(QListView::Adjust);
  // A fixed height sets both the minimum and the maximum, so for this list it replaces the limit
  // of six text lines set in the loop above with nine.
  cl[2]->Lista->setFixedHeight(fontMetrics().height() * 9);
}

void TSzamlaSzuresForm::tetelLap() {
  TLapSorok lap = Lap(QStringLiteral("Számla&tétel szerint [ Alt+T ]"));
  termeknev = KeresoSor(lap, 1, QStringLiteral("Termék neve:"), QStringLiteral("termeknev"), 100,
                        QStringLiteral("TermekKeresesBtn"), TermekKeresesBtn, [this] { termekKereses(); });
  termekkod = SzovegSor(lap, QStringLiteral("Termékkód:"), QStringLiteral("termekkod"), 20, SzurModok, 1);
  cikkszam = SzovegSor(lap, QStringLiteral("Cikkszám:"), QStringLiteral("cikkszam"), 20, SzurModok);
  vtsz = SzovegSor(lap, QStringLiteral("Vtsz/Szj/Teszor:"), QStringLiteral("vtsz"), 15, SzurModok);
  gyariszam = SzovegSor(lap, QStringLiteral("Gyári szám:"), QStringLiteral("gyariszam"), 99, SzurModok);
  lot = SzovegSor(lap, QStringLiteral("LOT azonosító:"), QStringLiteral("lot"), 20, SzurModok);
  mee = SzovegSor(lap, QStringLiteral("Mennyiségi egység:"), QStringLiteral("mee"), 15, SzurModok, 1);
  tetelmegjegyzes = SzovegSor(lap, QStringLiteral("Megjegyzés:"), QStringLiteral("tetelmegjegyzes"), 255, ReszletModok, 1);
  tetelnetto = TartomanySor(lap, QStringLiteral("Nettó összeg:"), QStringLiteral("tetelnetto"), 14, false);
  tetelafa = TartomanySor(lap, QStringLiteral("ÁFA értéke:"), QStringLiteral("tetelafa"), 14, false);
  tetelbrutto = TartomanySor(lap, QStringLiteral("Bruttó összeg:"), QStringLiteral("tetelbrutto"), 14, false);
  mennyiseg = TartomanySor(lap, QStringLiteral("Mennyiség:"), QStringLiteral("mennyiseg"), 14, false);
  egysegar = TartomanySor(lap, QStringLiteral("Nettó egységár:"), QStringLiteral("egysegar"), 14, false);
  kedvezmeny = TartomanySor(lap, QStringLiteral("Kedvezmény:"), QStringLiteral("kedvezmeny"), 7, false);
  auto* megjegyzes = new QLabel(QStringLiteral("Az összegek a számla eredeti devizanemében értendők!"), lap.Racs->parentWidget());
  lap.Racs->addWidget(megjegyzes, lap.Sor++, 0, 1, 2);
  auto* jobb = new QGridLayout;
  // Comes after the last row on the left, since the span is computed from lap.Sor at this moment;
  // a row added later would not be counted.
  lap.Racs->addLayout(jobb, 0, 2, lap.Sor + 1, 1, Qt::AlignTop);
  auto& cl = m_checkListak;
  // Slots 8 and 7 as in tombok, though the VAT rates are placed above the warehouses.
  cl[8] = AfakulcsCheckLista(jobb, 0, 0, Listak.Afakulcsok);
  cl[7] = RaktarCheckLista(jobb, 1, 0, Listak.Raktarak);
  GBRaktar = static_cast<QGroupBox*>(cl[7]->Lista->parentWidget());
}

void TSzamlaSzuresForm::csoportLap() {
  TLapSorok lap = Lap(QStringLiteral("&Csoportosítás szerint [ Alt+C ]"));
  auto& cl = m_checkListak;
  cl[3] = CsoportCheckLista(lap.Racs, 0, 0, QStringLiteral("Számlacsoport"), QStringLiteral("Szamlacsop1CLB"),
                            Listak.Szamlacsoportok, QStringLiteral("K"));
  // The result comes back in the order of the six lists passed in: partner groups at 0 to 2,
  // product groups at 3 to 5.
  const std::array<TCheckLista*, 6> csoportok = PartnerTermekCsoportListak(
      lap.Racs, {&Listak.Partnercsoportok1, &Listak.Partnercsoportok2, &Listak.Partnercsoportok3,
                 &Listak.Termekcsoportok1, &Listak.Termekcsoportok2, &Listak.Termekcsoportok3});
  // The six lists are not adjacent in tombok: partner groups go to slots 4 to 6 and product groups
  // to 9 to 11. Slots 7 and 8 in between were filled by tetelLap and must not be overwritten.
  std::copy_n(csoportok.begin(), 3, cl.begin() + 4);
  std::copy_n(csoportok.begin() + 3, 3, cl.begin() + 9);
  cl[12] = FelhasznaloCheckLista(lap.Racs, 1, 0, Listak.Felhasznalok);
}

void TSzamlaSzuresForm::egyebLap() {
  TLapSorok lap = Lap(QStringLiteral("&Egyéb feltételek [ Alt+E ]"));
  // The record stores the index of the chosen entry, so the order is part of the stored filter: 0
  // yes, 1 no, 2 no restriction. fuggosegek also counts on "Igen" being 0.
  const QStringList mindegy{QStringLiteral("Igen"), QStringLiteral("Nem"), QStringLiteral("Mindegy")};
  KeszletmozgasCombo = ValasztoSor(lap, QStringLiteral("Készletmozgás szerint:"), QStringLiteral("KeszletmozgasCombo"),
                                   {QStringLiteral("csak a készletmozgással járó számlák"),
                                    QStringLiteral("csak a készletmozgással nem járó számlák"), QStringLiteral("minden számla")});
  SzallitolevelKeszultCombo = ValasztoSor(lap, QStringLiteral("Számlából szállítólevél készült:"),
                                          QStringLiteral("SzallitolevelKeszultCombo"), mindegy);
  KeszultSzallitolevelSzam = new QLineEdit(this);
  KeszultSzallitolevelSzam->setObjectName(QStringLiteral("KeszultSzallitolevelSzam"));
  AlapSzallitolevelSzam = new QLineEdit(this);
  AlapSzallitolevelSzam->setObjectName(QStringLiteral("AlapSzallitolevelSzam"));
  // Takes lap by reference so that the row counter it advances is the one the other row builders
  // go on from. Label and field share a row because the counter moves only with the second
  // addWidget.
  const auto szamSor = [&lap, this](QLineEdit* mezo) {
    mezo->setMaxLength(13);
    // The fields were created as children of the dialog; here they move to the page that shows
    // them.
    mezo->setParent(lap.Racs->parentWidget());
    auto* cimke = new QLabel(QStringLiteral("Szállítólevél bizonylatszáma:"), lap.Racs->parentWidget());
    cimke->setBuddy(mezo);
    lap.Racs->addWidget(cimke, lap.Sor, lap.Oszlop);
    lap.Racs->addWidget(mezo, lap.Sor++, lap.Oszlop + 1, Qt::AlignLeft);
  };
  szamSor(KeszultSzallitolevelSzam);
  SzallitolevelAlapjanCombo = ValasztoSor(lap, QStringLiteral("Szállítólevél alapján készült:"),
                                          QStringLiteral("SzallitolevelAlapjanCombo"), mindegy);
  szamSor(AlapSzallitolevelSzam);
  auto* tipusDoboz = new QGroupBox(QStringLiteral("Bizonylat típusa:"), lap.Racs->parentWidget());
  tipusDoboz->setObjectName(QStringLiteral("GBTipus"));
  auto* tipusSorok = new QVBoxLayout(tipusDoboz);
  // The same order as the letters in kTipusBetuk: the first caption belongs to "G", the last to
  // "N". Adding a type means extending both, the Tipusok array, and the loops that run to 6.
  const char* tipusFeliratok[6] = {"Papír számla (A4)",         "Papír számla (egyszerűsített)", "NAV elektronikus számla",
                                   "EDI elektronikus számla",   "Kézi (számlatömbös) számla",    "Nyugtás eladás"};
  for (int i = 0; i < 6; ++i) {
    Tipusok[i] = new QCheckBox(QString::fromUtf8(tipusFeliratok[i]), tipusDoboz);
    Tipusok[i]->setObjectName(QStringLiteral("CBTipus") + kTipusBetuk[i]);
    tipusSorok->addWidget(Tipusok[i]);
  }
  lap.Racs->addWidget(tipusDoboz, lap.Sor++, 0, 1, 2);
  TermekdijCombo = ValasztoSor(lap, QStringLiteral("Termékdíj szerint:"), QStringLiteral("TermekdijCombo"),
                               {QStringLiteral("csak a termékdíjas számlák (sorok) megjelenítése"),
                                QStringLiteral("csak a nem termékdíjas számlák (sorok) megjelenítése"),
                                QStringLiteral("minden számla (sor) megjelenítése")});
  termekdijkod = SzovegSor(lap, QStringLiteral("Díjkód:"), QStringLiteral("termekdijkod"), 10, SzurModok);
  termekdijnev = SzovegSor(lap, QStringLiteral("Termékdíj neve:"), QStringLiteral("termekdijnev"), 100, SzurModok);
  termekdijzaradek = SzovegSor(lap, QStringLiteral("Záradékszöveg:"), QStringLiteral("termekdijzaradek"), 255, ReszletModok, 1);
}

// Pairs slot i of the dialog's check lists with slot i of the caller's record, which holds only as
// long as both follow tombok.
void TSzamlaSzuresForm::listakBetoltese(const TSzamlaSzuroListak& hivo) {
  const TTombok forras = tombok(hivo);
  CheckListakBetoltese({m_checkListak.begin(), m_checkListak.end()}, {forras.begin(), forras.end()});
}

void TSzamlaSzuresForm::mezokBetoltese(const TSzamlaSzuroAdatok& a) {
  // Keeps the whole record, mainly for PartnerRogzitett and TermekRogzitett: no widget shows them,
  // so saving and clearing take them from this copy.
  m_rogzitett = a;
  SzovegBetoltes(szamlaszam, a.Szamlaszam, a.SzamlaszamSzurMod);
  SzovegBetoltes(ugyfelnev, a.PartnerNev, a.PartnerNevSzurMod);
  // Has to follow the line that loads the text and mode. A mode change there runs the
  // constructor's handler, which sets TorzsID to 0, and an ID set earlier would be lost.
  ugyfelnev->TorzsID = a.PartnerID;
  TartomanyBetoltes(sorszam, a.SorszamTol, a.SorszamIg);
  SzovegBetoltes(felsomegjegyzes, a.FelsoMegjegyzes, a.FelsoMegjegyzesSzurMod);
  SzovegBetoltes(alsomegjegyzes, a.AlsoMegjegyzes, a.AlsoMegjegyzesSzurMod);
  DatumTartomanyBetoltes(kelt, a.KeltTol, a.KeltIg);
  DatumTartomanyBetoltes(teljesites, a.TeljesitesTol, a.TeljesitesIg);
  DatumTartomanyBetoltes(esedekesseg, a.EsedekessegTol, a.EsedekessegIg);
  DatumTartomanyBetoltes(kiegyenlites, a.KiegyenlitesTol, a.KiegyenlitesIg);
  TartomanyBetoltes(netto, a.NettoTol, a.NettoIg);
  TartomanyBetoltes(afa, a.AfaTol, a.AfaIg);
  TartomanyBetoltes(brutto, a.BruttoTol, a.BruttoIg);
  TartomanyBetoltes(kintlevoseg, a.KintlevosegTol, a.KintlevosegIg);
  CBNormal->setChecked(a.Normal);
  CBErvenytelenito->setChecked(a.Ervenytelenito);
  CBErvenytelenitett->setChecked(a.Ervenytelenitett);
  CBModosito->setChecked(a.Modosito);
  CBModositott->setChecked(a.Modositott);
  CBKiegyenlitett->setChecked(a.HataridonBelulKiegyenlitett);
  CBKesedelmes->setChecked(a.KesedelmesenKiegyenlitett);
  CBKintlevoseg->setChecked(a.HataridonBeluliKintlevoseg);
  CBLejart->setChecked(a.LejartKintlevoseg);
  CBTulfizetes->setChecked(a.Tulfizetes);
  radioBeallitas(NyomtatottGroup, a.Nyomtatott);
  radioBeallitas(EmailGroup, a.EmailKuldve);
  const TTetelSzuroAdatok& t = a.Tetel;
  TetelMezokBetoltese({termeknev, termekkod, cikkszam, vtsz, mee, tetelmegjegyzes, tetelnetto, tetelafa, tetelbrutto,
                       mennyiseg, egysegar, kedvezmeny},
                      t);
  SzovegBetoltes(gyariszam, t.GyariSzam, t.GyariSzamSzurMod);
  SzovegBetoltes(lot, t.LOT, t.LOTSzurMod);
  // The caption cannot be edited in the dialog; it is remembered here so that saving can hand it
  // back unchanged.
  m_egysegarFelirat = t.EgysegarFelirat;
  if (!t.EgysegarFelirat.isEmpty())
    egysegar->Felirat->setText(t.EgysegarFelirat);
  // A stored number above the last entry is shown as that entry, the one without restriction: a 7
  // selects index 2. The other index combos are loaded the same way.
  KeszletmozgasCombo->setCurrentIndex(std::min<int>(a.Keszletmozgas, 2));
  SzallitolevelKeszultCombo->setCurrentIndex(std::min<int>(a.SzallitolevelKeszult, 2));
  KeszultSzallitolevelSzam->setText(a.KeszultSzallitolevelSzam);
  SzallitolevelAlapjanCombo->setCurrentIndex(std::min<int>(a.SzallitolevelAlapjan, 2));
  AlapSzallitolevelSzam->setText(a.AlapSzallitolevelSzam);
  // A box is ticked when its letter occurs anywhere in the string, so the order of the letters in
  // the stored filter does not matter.
  for (int i = 0; i < 6; ++i)
    Tipusok[i]->setChecked(a.Tipusok.contains(kTipusBetuk[i]));
  TermekdijCombo->setCurrentIndex(std::min<int>(t.Termekdij, 2));
  SzovegBetoltes(termekdijkod, t.TermekdijKod, t.TermekdijKodSzurMod);
  SzovegBetoltes(termekdijnev, t.TermekdijNev, t.TermekdijNevSzurMod);
  SzovegBetoltes(termekdijzaradek, t.TermekdijZaradek, t.TermekdijZaradekSzurMod);
  // Called explicitly because the combos signal only a change of index; loading the index they
  // already have would leave the dependent rows as they were.
  fuggosegek();
}

// The lists come first and the visibility last, since lathatosagok looks at the number of
// warehouses in Listak and, through fuggosegek, at the combo positions just loaded.
void TSzamlaSzuresForm::SzuresAdatokBetoltese(const TSzamlaSzuroAdatok& adatok, const TSzamlaSzuroListak& listak) {
  listakBetoltese(listak);
  mezokBetoltese(adatok);
  lathatosagok();
}

// The mirror of listakBetoltese and mezokBetoltese: a new field has to be added to both directions
// or its value is lost on the way. Hidden rows are read like visible ones, so a delivery note
// number is saved even when its combo is not on "Igen".
void TSzamlaSzuresForm::SzuresAdatokElmentese(TSzamlaSzuroAdatok& a, TSzamlaSzuroListak& listak) {
  const TTombok cel = tombok(listak);
  CheckListakMentese({m_checkListak.begin(), m_checkListak.end()}, {cel.begin(), cel.end()});
  a.Szamlaszam = szamlaszam->Szoveg->text();
  a.SzamlaszamSzurMod = SzurMod(szamlaszam);
  a.PartnerNev = ugyfelnev->Szoveg->text();
  a.PartnerNevSzurMod = SzurMod(ugyfelnev);
  a.PartnerID = ugyfelnev->TorzsID;
  a.SorszamTol = sorszam->Tol->text();
  a.SorszamIg = sorszam->Ig->text();
  a.FelsoMegjegyzes = felsomegjegyzes->Szoveg->text();
  a.FelsoMegjegyzesSzurMod = SzurMod(felsomegjegyzes);
  a.AlsoMegjegyzes = alsomegjegyzes->Szoveg->text();
  a.AlsoMegjegyzesSzurMod = SzurMod(alsomegjegyzes);
  a.KeltTol = Datum(kelt.Tol);
  a.KeltIg = Datum(kelt.Ig);
  a.TeljesitesTol = Datum(teljesites.Tol);
  a.TeljesitesIg = Datum(teljesites.Ig);
  a.EsedekessegTol = Datum(esedekesseg.Tol);
  a.EsedekessegIg = Datum(esedekesseg.Ig);
  a.KiegyenlitesTol = Datum(kiegyenlites.Tol);
  a.KiegyenlitesIg = Datum(kiegyenlites.Ig);
  a.NettoTol = netto->Tol->text();
  a.NettoIg = netto->Ig->text();
  a.AfaTol = afa->Tol->text();
  a.AfaIg = afa->Ig->text();
  a.BruttoTol = brutto->Tol->text();
  a.BruttoIg = brutto->Ig->text();
  a.KintlevosegTol = kintlevoseg->Tol->text();
  a.KintlevosegIg = kintlevoseg->Ig->text();
  a.Normal = CBNormal->isChecked();
  a.Ervenytelenito = CBErvenytelenito->isChecked();
  a.Ervenytelenitett = CBErvenytelenitett->isChecked();
  a.Modosito = CBModosito->isChecked();
  a.Modositott = CBModositott->isChecked();
  a.HataridonBelulKiegyenlitett = CBKiegyenlitett->isChecked();
  a.KesedelmesenKiegyenlitett = CBKesedelmes->isChecked();
  a.HataridonBeluliKintlevoseg = CBKintlevoseg->isChecked();
  a.LejartKintlevoseg = CBLejart->isChecked();
  a.Tulfizetes = CBTulfizetes->isChecked();
  a.Nyomtatott = radioErtek(NyomtatottGroup);
  a.EmailKuldve = radioErtek(EmailGroup);
  a.Keszletmozgas = quint8(KeszletmozgasCombo->currentIndex());
  a.SzallitolevelKeszult = quint8(SzallitolevelKeszultCombo->currentIndex());
  a.KeszultSzallitolevelSzam = KeszultSzallitolevelSzam->text();
  a.SzallitolevelAlapjan = quint8(SzallitolevelAlapjanCombo->currentIndex());
  a.AlapSzallitolevelSzam = AlapSzallitolevelSzam->text();
  // Emptied first because the letters are appended. Boxes 0 and 3 ticked, for example, give "G2".
  // Visibility is not looked at, so a hidden box that is ticked still adds its letter.
  a.Tipusok.clear();
  for (int i = 0; i < 6; ++i)
    if (Tipusok[i]->isChecked())
      a.Tipusok += kTipusBetuk[i];
  TTetelSzuroAdatok& t = a.Tetel;
  TetelMezokMentese({termeknev, termekkod, cikkszam, vtsz, mee, tetelmegjegyzes, tetelnetto, tetelafa, tetelbrutto,
                     mennyiseg, egysegar, kedvezmeny},
                    t);
  t.GyariSzam = gyariszam->Szoveg->text();
  t.GyariSzamSzurMod = SzurMod(gyariszam);
  t.LOT = lot->Szoveg->text();
  t.LOTSzurMod = SzurMod(lot);
  t.EgysegarFelirat = m_egysegarFelirat;
  t.Termekdij = quint8(TermekdijCombo->currentIndex());
  t.TermekdijKod = termekdijkod->Szoveg->text();
  t.TermekdijKodSzurMod = SzurMod(termekdijkod);
  t.TermekdijNev = termekdijnev->Szoveg->text();
  t.TermekdijNevSzurMod = SzurMod(termekdijnev);
  t.TermekdijZaradek = termekdijzaradek->Szoveg->text();
  t.TermekdijZaradekSzurMod = SzurMod(termekdijzaradek);
  // These two flags have no widget. They are written back from the record loaded last, which is
  // why a save has to follow a load.
  a.PartnerRogzitett = m_rogzitett.PartnerRogzitett;
  t.TermekRogzitett = m_rogzitett.Tetel.TermekRogzitett;
}

// Clearing goes through the same load as opening, with fresh default records, so fields, ticks and
// visibility end up consistent. It changes the dialog only; the caller's records stay as they are
// until a save.
void TSzamlaSzuresForm::SzuresTorlese() {
  TSzuresAblakKeret::SzuresTorlese();
  TSzamlaSzuroAdatok uj;
  TSzamlaSzuroListak ures;
  SzamlaSzuroAlaphelyzet(uj, ures);
  // Must happen before the load, which replaces m_rogzitett with the new record; without these two
  // copies the flags would be reset along with the rest.
  uj.PartnerRogzitett = m_rogzitett.PartnerRogzitett;
  uj.Tetel.TermekRogzitett = m_rogzitett.Tetel.TermekRogzitett;
  SzuresAdatokBetoltese(uj, ures);
}

// Shows the row for a delivery note number only while the combo it belongs to is on index 0,
// "Igen"; with "Nem" or "Mindegy" there is no number to ask for.
void TSzamlaSzuresForm::fuggosegek() {
  SorLathatosag(KeszultSzallitolevelSzam, SzallitolevelKeszultCombo->currentIndex() == 0);
  SorLathatosag(AlapSzallitolevelSzam, SzallitolevelAlapjanCombo->currentIndex() == 0);
  const bool termekdij = TermekdijCombo->isVisibleTo(this) && TermekdijCombo->currentIndex() == 0;
  for (TSzovegMezo* m : {termekdijkod, termekdijnev, termekdijzaradek})
    SorLathatosag(m->Szoveg, termekdij);
}

// What the company, the opener and the lists allow to show.
void TSzamlaSzuresForm::lathatosagok() {
  // The NAV states are offered only when the setting holds a user name; a missing setting reads as
  // empty and hides them.
  GBNavStatus->setVisible(!BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).isEmpty());
  // Only hides the box, its tick stays. RendbenEllenorzes therefore has to leave it out on its
  // own.
  Tipusok[5]->setVisible(!NyugtasEladasRejtve);
  // With one warehouse or none there is nothing to choose between.
  GBRaktar->setVisible(Listak.Raktarak.size() > 1);
  SorLathatosag(TermekdijCombo, TermekdijHasznalatban());
  // Runs after the TermekdijCombo row has been switched, because fuggosegek reads whether that
  // combo is visible.
  fuggosegek();
}

void TSzamlaSzuresForm::showEvent(QShowEvent* e) {
  // Repeated on showing, as the settings and NyugtasEladasRejtve may have changed since the filter
  // was loaded.
  lathatosagok();
  const bool enter = Foablak().EnterNavigacio;
  // A default button takes the Enter key as a click. With Enter navigation on, the key is meant to
  // move between fields, so the button gives up that role.
  RendbenBtn->setDefault(!enter);
  // ClickFocus takes the two search buttons out of keyboard focus order, so that stepping through
  // the fields does not stop on them; they still work with the mouse.
  for (QPushButton* b : {PartnerKeresesBtn, TermekKeresesBtn})
    b->setFocusPolicy(enter ? Qt::ClickFocus : Qt::StrongFocus);
  EnterNavigacioBeallitas(this, enter);
  TSzuresAblakKeret::showEvent(e);
}

// Requires at least one tick in each of three groups: nature of the invoice, settlement and
// document type. The checks stop at the first group that fails, so the user gets one message at a
// time.
bool TSzamlaSzuresForm::RendbenEllenorzes() {
  const auto egyse = [](std::initializer_list<const QCheckBox*> dobozok) {
    for (const QCheckBox* d : dobozok)
      if (d->isChecked())
        return true;
    return false;
  };
  QString hiba;
  if (!egyse({CBNormal, CBErvenytelenito, CBErvenytelenitett, CBModosito, CBModositott}))
    hiba = QStringLiteral("Kérem, határozza meg a számla jellegét legalább 1 szempont szerint!");
  else if (!egyse({CBKiegyenlitett, CBKesedelmes, CBKintlevoseg, CBLejart, CBTulfizetes}))
    hiba = QStringLiteral("Kérem, határozza meg a kiegyenlítés jellegét legalább 1 szempont szerint!");
  else {
    bool tipus = false;
    // A tick on the hidden receipt box does not count: if "N" is the only type ticked while
    // NyugtasEladasRejtve is set, the input is refused, as the user could not see what is
    // selected.
    for (int i = 0; i < 6; ++i)
      tipus |= Tipusok[i]->isChecked() && !(i == 5 && NyugtasEladasRejtve);
    if (!tipus)
      hiba = QStringLiteral("Kérem, határozza meg a bizonylat típusát legalább 1 szempont szerint!");
  }
  if (hiba.isEmpty())
    return true;
  FigyelmeztetoUzenet(hiba);
  return false;
}

void TSzamlaSzuresForm::partnerKereses() { PartnerMezoValasztas(*ugyfelnev); }

void TSzamlaSzuresForm::termekKereses() { TermekMezoValasztas(*termeknev); }

// Returns true only when the user accepted and the new values are in adatok and listak; a caller
// can take false as "keep the present filter".
bool SzamlaSzuresDialogus(TSzamlaSzuroAdatok& adatok, TSzamlaSzuroListak& listak, bool nyugtasEladasRejtve,
                          QWidget* szulo) {
  // The window is recognised by its name, so kAblakNev has to be the name the constructor
  // registers. The caller cannot tell this early return from a cancel.
  if (AblakHatterbenNyitva({kAblakNev}))
    return false;
  TSzamlaSzuresForm ablak(szulo);
  ablak.setWindowTitle(QStringLiteral("Számlák szűrése"));
  // Set before loading, because the load ends in lathatosagok, which decides from this flag
  // whether the receipt box is shown.
  ablak.NyugtasEladasRejtve = nyugtasEladasRejtve;
  ablak.SzuresAdatokBetoltese(adatok, listak);
  if (ModalMutat(&ablak) != QDialog::Accepted)
    return false;
  ablak.SzuresAdatokElmentese(adatok, listak);
  return true;
}
