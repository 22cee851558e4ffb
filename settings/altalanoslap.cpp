/*
 * Builds the general settings page and ties its controls to the company's stored settings. The
 * constructor creates the controls, then registers a key for them, then sets the hooks for loading
 * and saving. ellenorzes asks the user's decisions and keeps them in member flags; adatmunka
 * carries them out in the database, and utomunka brings the main window's values in memory into
 * line. The flags therefore have to stay untouched between the check and the last hook.
 */
#include "settings/altalanoslap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <cmath>

#include "common/beallitasok.h"
#include "common/betetdij.h"
#include "common/eladasiar.h"
#include "common/keszlet.h"
#include "common/keszletellenorzes.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "session/foablakfrissitok.h"
#include "settings/altalanosadatok.h"

namespace {

// Both the label shown and the value stored for a switched-off markup, so it can be compared with
// the list's text as well as with the setting.
const QString kKikapcsolva = QStringLiteral("Kikapcsolva");
// The main currency is the row with id 1 in devizanem. It is kept as text because list data and
// settings are text; the queries of this page write the 1 out themselves.
const QString kFoDevizaId = QStringLiteral("1");

// For settings that store the label itself. Rewording such a label also changes the stored value,
// and a value saved with the old wording no longer matches an entry.
std::vector<TValasztas> szovegesElemek(std::initializer_list<const char*> feliratok) {
  std::vector<TValasztas> elemek;
  for (const char* f : feliratok)
    elemek.push_back({QString::fromUtf8(f), QString::fromUtf8(f)});
  return elemek;
}

// Invoices and delivery notes store the same four values; only the first label differs, as each
// names the other document as its exception.
std::vector<TValasztas> keszletkezelesElemek(const char* elso) {
  return Valasztasok({{elso, "Intelligens"},
                       {"Mindig kérdezzen rá", "Kérdéses"},
                       {"Mindig legyen készletkezelés", "Állandó"},
                       {"Ne legyen készletkezelés", "Nincs"}});
}

// Serial numbers and LOT identifiers share these four stored values and differ in two labels.
std::vector<TValasztas> azonositoElemek(const char* opcionalis, const char* kotelezo) {
  return Valasztasok({{opcionalis, "OPC"},
                       {"Opcionális, rákérdezéssel", "OPC_KERDEZ"},
                       {kotelezo, "KOTELEZO"},
                       {"Kötelező, ellenőrzéssel", "KOTELEZO_ELL"}});
}

// "120,50" or "120.50" percent; NaN when not a number.
double szazalek(const QLineEdit* mezo) {
  bool jo = false;
  // "12,5" and "12.5" both give 12.5, and an empty field counts as 0. A lone "-", which the
  // validator lets through, gives NaN.
  const double v = QString(mezo->text().trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&jo);
  return jo ? v : (mezo->text().trimmed().isEmpty() ? 0.0 : NAN);
}

QString arszintNevAlap(int szint) { return QStringLiteral("%1. egységár").arg(szint); }

// Clearing first keeps a repeated load from listing the currencies twice. Filling an empty list
// also moves its current index to the first entry and signals that, so the caller has to set the
// real choice afterwards.
void devizakToltese(QComboBox* lista) {
  lista->clear();
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id,megnevezes from devizanem order by megnevezes"));
  for (; !q.Eof(); q.Next())
    lista->addItem(q.AsString(QStringLiteral("megnevezes")), QString::number(q.AsInteger(QStringLiteral("id"))));
}

}  // namespace

TAltalanosLap::TAltalanosLap(QWidget* szulo)
    : TBeallitasLap(QStringLiteral("AltBeallPanel"), QStringLiteral("BEALLIT_ALTALANOS"),
                    QStringLiteral("beallitasok_altalanos.htm"), szulo) {
  auto* racs = new QGridLayout(this);
  racs->addWidget(keszletCsoport(), 0, 0);
  racs->addWidget(alapertelmezesCsoport(), 1, 0);
  racs->addWidget(arCsoport(), 0, 1);
  racs->addWidget(termekCsoport(), 1, 1);
  auto* megjegyzes = new QLabel(QStringLiteral("(Az összegekhez tartozó tizedes beállításokat a főképernyőn a "
                                               "Törzsadatok gombra kattintva pénznemenként lehet meghatározni!)"),
                                this);
  megjegyzes->setWordWrap(true);
  racs->addWidget(megjegyzes, 2, 0, 1, 2);
  Tomorites();
  // Comes after the four groups, because the keys keep pointers to the controls created there.
  kulcsokFelvetele();
  ElsoMezo = alapmee;
  // After a load the main currency's name is read again, as it may have been renamed; without the
  // row the label is empty.
  BetoltesUtan = [this] {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select megnevezes from devizanem where id=1"));
    FoDevizaCimke->setText(q.Eof() ? QString() : q.AsString(QStringLiteral("megnevezes")));
    // A list whose index did not change during the load sent no signal, so the visibility is set
    // here in any case.
    lathatosagok();
  };
  Ellenorzes = [this] { return ellenorzes(); };
  Elomunka = [this](Lekerdezes& q) { minuszTiltasDontes(q); };
  Adatmunka = [this](Lekerdezes& q) { adatmunka(q); };
  Utomunka = [this] { utomunka(); };
}

// The lists stay empty here; kulcsokFelvetele gives them their choices.
QWidget* TAltalanosLap::keszletCsoport() {
  auto* g = new QGroupBox(this);
  auto* r = new QGridLayout(g);
  EditMennyiTizedes = UjMezo(g, QStringLiteral("EditMennyiTizedes"), 1);
  EditMennyiTizedes->setFixedWidth(30);
  SzamMezo(EditMennyiTizedes, 1);
  auto* tizedes = new QHBoxLayout;
  tizedes->addWidget(EditMennyiTizedes);
  // The range told here is checked in ellenorzes, so the two have to change together.
  tizedes->addWidget(new QLabel(QStringLiteral("(állítható 0-6-ig)"), g), 1);
  auto* tizedesCimke = new QLabel(QStringLiteral("Mennyiség tizedesek száma:"), g);
  tizedesCimke->setBuddy(EditMennyiTizedes);
  r->addWidget(tizedesCimke, 0, 0);
  r->addLayout(tizedes, 0, 1);
  CBKeszletNemMinusz = UjJelolo(g, QStringLiteral("CBKeszletNemMinusz"), QStringLiteral("Raktárkészlet mennyisége nem mehet mínuszba"));
  CBMinKeszletFigyelem = UjJelolo(g, QStringLiteral("CBMinKeszletFigyelem"),
                                  QStringLiteral("Figyelmeztessen, ha a készlet a megadott minimum alá csökken"));
  r->addWidget(CBKeszletNemMinusz, 1, 0, 1, 2);
  r->addWidget(CBMinKeszletFigyelem, 2, 0, 1, 2);
  CBKeszletkezelesSzamla = UjLista(g, QStringLiteral("CBKeszletkezelesSzamla"));
  CBKeszletkezelesSzallitolevel = UjLista(g, QStringLiteral("CBKeszletkezelesSzallitolevel"));
  // The choices arrive after the lists are created, so the width has to follow the contents.
  for (QComboBox* l : {CBKeszletkezelesSzamla, CBKeszletkezelesSzallitolevel})
    l->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  RacsSor(r, 3, QStringLiteral("Számla esetén:"), CBKeszletkezelesSzamla);
  RacsSor(r, 4, QStringLiteral("Szállítólevél esetén:"), CBKeszletkezelesSzallitolevel);
  // The empty last row takes the spare height and keeps the rows above together.
  r->setRowStretch(5, 1);
  return g;
}

QWidget* TAltalanosLap::alapertelmezesCsoport() {
  auto* g = new QGroupBox(this);
  auto* r = new QGridLayout(g);
  alaporszag = UjMezo(g, QStringLiteral("alaporszag"), 40);
  alapmee = UjMezo(g, QStringLiteral("alapmee"), 5);
  CBMaganszemely = UjJelolo(g, QStringLiteral("CBMaganszemely"),
                            QStringLiteral("Az alapértelmezett partnertípus legyen: \"Magánszemély\""));
  // Like the other lists of the page, these two get their entries in kulcsokFelvetele; the order
  // of the rows here has no effect on what is stored.
  VonalkodGenCombo = UjLista(g, QStringLiteral("VonalkodGenCombo"));
  SulyTerfogatCombo = UjLista(g, QStringLiteral("SulyTerfogatCombo"));
  CBPolchely = UjJelolo(g, QStringLiteral("CBPolchely"), QStringLiteral("Polchely kezelése"));
  RacsSor(r, 0, QStringLiteral("Alapértelmezett ország:"), alaporszag);
  r->addWidget(CBMaganszemely, 1, 0, 1, 2);
  RacsSor(r, 2, QStringLiteral("Alapértelmezett mennyiségi egység:"), alapmee);
  RacsSor(r, 3, QStringLiteral("Vonalkód generálás formátuma:"), VonalkodGenCombo);
  RacsSor(r, 4, QStringLiteral("Súly és térfogat kezelése:"), SulyTerfogatCombo);
  r->addWidget(CBPolchely, 5, 0, 1, 2);
  r->setRowStretch(6, 1);
  return g;
}

QWidget* TAltalanosLap::termekCsoport() {
  auto* g = new QGroupBox(this);
  auto* r = new QGridLayout(g);
  BetetdijCombo = UjLista(g, QStringLiteral("BetetdijCombo"));
  GyariszamCombo = UjLista(g, QStringLiteral("GyariszamCombo"));
  LotAzonositoCombo = UjLista(g, QStringLiteral("LotAzonositoCombo"));
  SzavIdoCombo = UjLista(g, QStringLiteral("SzavIdoCombo"));
  const std::pair<const char*, QComboBox*> listak[] = {{"Betétdíj kezelése:", BetetdijCombo},
                                                       {"Gyári számos termék kezelése:", GyariszamCombo},
                                                       {"LOT azonosító kezelése:", LotAzonositoCombo},
                                                       {"Szavatossági idő számítása:", SzavIdoCombo}};
  // The row counter goes on after the loop: the four lists take rows 0 to 3, the boxes row 4, and
  // the stretch row 5. A list added to the table moves the rest down by itself.
  int sor = 0;
  for (const auto& [felirat, lista] : listak)
    RacsSor(r, sor++, QString::fromUtf8(felirat), lista);
  // The three captions finish the sentence that stands to their left in the row, hence their
  // accusative form.
  CBAzonosTermekkodTilt = UjJelolo(g, QStringLiteral("CBAzonosTermekkodTilt"), QStringLiteral("termékkódot"));
  CBAzonosCikkszamTilt = UjJelolo(g, QStringLiteral("CBAzonosCikkszamTilt"), QStringLiteral("cikkszámot"));
  CBAzonosTermeknevTilt = UjJelolo(g, QStringLiteral("CBAzonosTermeknevTilt"), QStringLiteral("megnevezést"));
  auto* tiltasok = new QHBoxLayout;
  for (QCheckBox* c : {CBAzonosTermekkodTilt, CBAzonosCikkszamTilt, CBAzonosTermeknevTilt})
    tiltasok->addWidget(c);
  tiltasok->addStretch(1);
  r->addWidget(new QLabel(QStringLiteral("Ne engedjen felvinni azonos...:"), g), sor, 0);
  r->addLayout(tiltasok, sor++, 1);
  r->setRowStretch(sor, 1);
  return g;
}

QWidget* TAltalanosLap::arCsoport() {
  auto* g = new QGroupBox(this);
  auto* r = new QGridLayout(g);
  r->addWidget(new QLabel(QStringLiteral("Pénznem"), g), 0, 2);
  r->addWidget(new QLabel(QStringLiteral("Árszorzók:"), g), 0, 3, 1, 2);
  // Allows up to five digits and two decimals with a comma or a dot. The minus sign can be typed
  // on purpose of the pattern, so a negative value reaches arszintEllenorzes and is refused there
  // with a message.
  const auto szazalekValidator = new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("-?[0-9]{0,5}([.,][0-9]{0,2})?")), g);
  // The first level is the base price and has neither currency list nor multiplier, so those
  // arrays start at level 2. For i=2 the name goes to EditEARNEV[2], while the list "Ear3DevCombo"
  // and the field "EditArszorzo3" go to index 1.
  for (int i = 0; i < 4; ++i) {
    EditEARNEV[i] = UjMezo(g, QStringLiteral("EditEARNEV%1").arg(i + 1), 15);
    RacsSor(r, i + 1, QStringLiteral("%1. egységár elnevezése:").arg(i + 1), EditEARNEV[i]);
    if (i == 0) {
      // Left empty until BetoltesUtan fills in the currency's name.
      FoDevizaCimke = new QLabel(g);
      FoDevizaCimke->setObjectName(QStringLiteral("FoDevizaCimke"));
      r->addWidget(FoDevizaCimke, 1, 2);
      r->addWidget(new QLabel(QStringLiteral("Alapár = 100%"), g), 1, 3, 1, 2);
      continue;
    }
    QComboBox* lista = EarDevCombo[i - 1] = UjLista(g, QStringLiteral("Ear%1DevCombo").arg(i + 1));
    QLineEdit* szorzo = EditArszorzo[i - 1] = UjMezo(g, QStringLiteral("EditArszorzo%1").arg(i + 1), 9);
    szorzo->setValidator(szazalekValidator);
    szorzo->setFixedWidth(60);
    r->addWidget(lista, i + 1, 2);
    r->addWidget(szorzo, i + 1, 3);
    r->addWidget(new QLabel(QStringLiteral("%"), g), i + 1, 4);
    // The multiplier applies to levels in the main currency, so a new choice has to show or hide
    // it at once.
    connect(lista, &QComboBox::currentIndexChanged, this, [this] { lathatosagok(); });
  }
  HaszonkulcsCombo = UjLista(g, QStringLiteral("HaszonkulcsCombo"));
  HaszonkulcsUzemmod = UjLista(g, QStringLiteral("HaszonkulcsUzemmod"));
  RacsSor(r, 5, QStringLiteral("Haszonkulcs kezelése:"), HaszonkulcsCombo, 4);
  RacsSor(r, 6, QStringLiteral("Haszonkulcsos átárazás:"), HaszonkulcsUzemmod, 4);
  // Takes the caption back from the grid so that it can be hidden with its list. The 6 has to
  // follow the row given just above.
  HaszonkulcsUzemmodCimke = qobject_cast<QLabel*>(r->itemAtPosition(6, 0)->widget());
  connect(HaszonkulcsCombo, &QComboBox::currentIndexChanged, this, [this] { lathatosagok(); });
  CBBruttosAr = UjJelolo(g, QStringLiteral("CBBruttosAr"), QStringLiteral("Bruttó szerinti árképzés"));
  r->addWidget(CBBruttosAr, 7, 0, 1, 5);
  r->setRowStretch(8, 1);
  return g;
}

// The key texts are the names the settings are stored under, so they must keep their exact
// spelling, such as "Betetdij szamolasa" without accents. Under a changed key the stored value
// would not be found and the default would show. ellenorzes reads some of these keys again with
// the same defaults, and these have to match too.
void TAltalanosLap::kulcsokFelvetele() {
  const TBeallitasTarolo ceg = TBeallitasTarolo::Ceg;
  // Boxes are off by default and store "0" or "1", the form ellenorzes compares with.
  const auto jelolo = [this, ceg](const char* kulcs, QCheckBox* doboz) {
    Jelolo(ceg, QString(), QString::fromUtf8(kulcs), QStringLiteral("0"), doboz);
  };
  const auto valaszto = [this, ceg](const char* kulcs, const char* alap, QComboBox* lista,
                                    const std::vector<TValasztas>& elemek) {
    Valaszto(ceg, QString(), QString::fromUtf8(kulcs), QString::fromUtf8(alap), lista, elemek);
  };
  Szam(ceg, QString(), QStringLiteral("Mennyiség tizedes"), QStringLiteral("2"), EditMennyiTizedes);
  jelolo("Készlet nem mehet mínuszba", CBKeszletNemMinusz);
  jelolo("Minimális készlet figyelmeztetés", CBMinKeszletFigyelem);
  valaszto("Számla készletkezelés módja", "Intelligens", CBKeszletkezelesSzamla,
           keszletkezelesElemek("Mindig, kivéve, ha szállítólevélből készül"));
  valaszto("Szállítólevél készletkezelés módja", "Intelligens", CBKeszletkezelesSzallitolevel,
           keszletkezelesElemek("Mindig, kivéve, ha számlából készül"));
  Szoveg(ceg, QString(), QStringLiteral("Alapértelmezett ország"), QStringLiteral("Magyarország"), alaporszag, false);
  jelolo("Alapértelmezett magánszemély", CBMaganszemely);
  Szoveg(ceg, QString(), QStringLiteral("Alapértelmezett mee"), QStringLiteral("db"), alapmee, false);
  valaszto("Vonalkód generálás típusa", "EAN-8", VonalkodGenCombo, szovegesElemek({"EAN-8", "EAN-13", "UPC-A"}));
  valaszto("Súly és térfogat kezelése", "Kikapcsolva", SulyTerfogatCombo,
           szovegesElemek({"Kikapcsolva", "Csak súly", "Súly és térfogat"}));
  jelolo("Polchely kezelése", CBPolchely);
  // Here the label and the value differ: switched off is stored as "0", which adatmunka looks for
  // before it asks for the deposit product.
  valaszto("Betetdij szamolasa", "0", BetetdijCombo,
           Valasztasok({{"Kikapcsolva", "0"}, {"Összesítve a végén", "GONGYOLT"}, {"Adott termék alatt", "TETELES"}}));
  valaszto("Gyári szám kezelése", "OPC", GyariszamCombo,
           azonositoElemek("Opcionális gyári szám", "Kötelező gyári szám"));
  valaszto("LOT kezelése", "OPC", LotAzonositoCombo, azonositoElemek("Opcionális LOT azonosító", "Kötelező LOT azonosító"));
  valaszto("SZAVIDO kezelése", "ALTALANOS", SzavIdoCombo,
           Valasztasok({{"Általános (gyorsabb)", "ALTALANOS"}, {"Időrend szerint (lassabb)", "IDORENDI"}}));
  jelolo("Azonos termékkód tiltás", CBAzonosTermekkodTilt);
  jelolo("Azonos cikkszám tiltás", CBAzonosCikkszamTilt);
  jelolo("Azonos terméknév tiltás", CBAzonosTermeknevTilt);
  // The keys run from "1.egységár név" to "4.egységár név". The default, "1. egységár" for the
  // first, is also what ellenorzes puts into a name left empty.
  for (int i = 0; i < 4; ++i)
    Szoveg(ceg, QString(), QStringLiteral("%1.egységár név").arg(i + 1), arszintNevAlap(i + 1), EditEARNEV[i]);
  // These labels are stored as they stand, so their wording is part of the data.
  valaszto("Haszonkulcs használata", "Kikapcsolva", HaszonkulcsCombo,
           szovegesElemek({"Kikapcsolva", "Csúsztatott átlagár alapján", "FIFO ár alapján", "Súlyozott átlagár alapján",
                           "Utolsó beszerzési ár alapján"}));
  valaszto("Haszonkulcs üzemmód", "Automatikusan", HaszonkulcsUzemmod,
           szovegesElemek({"Automatikusan", "Automatikusan (kivéve árcsökkenés)", "Mindig kérdezzen rá",
                           "Csak árcsökkenés esetén kérdezzen", "Csak árnövekedés esetén kérdezzen"}));
  arszintKulcsok();
  jelolo("Bruttóár használat", CBBruttosAr);
}

// The level currencies (by id; a stored id no longer listed leaves no
// choice) and the multipliers (hundredths of a percent; 0 while hidden).
void TAltalanosLap::arszintKulcsok() {
  const TBeallitasTarolo ceg = TBeallitasTarolo::Ceg;
  for (int i = 0; i < 3; ++i) {
    QComboBox* lista = EarDevCombo[i];
    Kulcsok.push_back({ceg, QString(), QStringLiteral("%1.egységár devizaid").arg(i + 2), kFoDevizaId,
                       [lista](const QString& v) {
                         // The list is read from the database at each load, so currencies added or
                         // deleted since then are followed. An id no longer there gives index -1,
                         // which arszintEllenorzes refuses until the user chooses.
                         devizakToltese(lista);
                         lista->setCurrentIndex(lista->findData(v.trimmed()));
                       },
                       [lista] { return lista->currentData().toString(); }, {}, {}});
  }
  for (int i = 0; i < 3; ++i) {
    QLineEdit* mezo = EditArszorzo[i];
    Kulcsok.push_back({ceg, QString(), QStringLiteral("Árszorzó%1").arg(i + 2), QStringLiteral("0"),
                       [mezo](const QString& v) {
                         // A stored 12050 shows as "120,50", and the default 0 as "0,00".
                         mezo->setText(QString::number(v.toDouble() / 100.0, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
                       },
                       [mezo] {
                         // isHidden tells whether lathatosagok hid the field itself; isVisible
                         // would also be false whenever the page is not on screen, and the
                         // multiplier would be saved as 0. Rounding absorbs binary error: 1,15
                         // times 100 is slightly under 115 and is still stored as 115.
                         return mezo->isHidden() ? QStringLiteral("0")
                                                 : QString::number(std::llround(szazalek(mezo) * 100.0));
                       },
                       {}, {}});
  }
}

// Runs after a load and on changes of the currency and markup lists, also while those are being
// filled. It relies on the controls of the price group being there, which holds because the lists
// get their entries after the groups are built.
void TAltalanosLap::lathatosagok() {
  for (int i = 0; i < 3; ++i) {
    // A list without a choice has empty data and so counts as a foreign currency.
    const bool fo = EarDevCombo[i]->currentData().toString() == kFoDevizaId;
    EditArszorzo[i]->setVisible(fo);
    // Without this, a return to the main currency would bring back the multiplier typed before.
    if (!fo)
      EditArszorzo[i]->setText(QStringLiteral("0"));
  }
  const bool haszonkulcs = HaszonkulcsCombo->currentText() != kKikapcsolva;
  HaszonkulcsUzemmod->setVisible(haszonkulcs);
  HaszonkulcsUzemmodCimke->setVisible(haszonkulcs);
}

namespace {

QString minuszTiltasUzenet() {
  return QStringLiteral("A mínuszos raktárkészlet tiltását jelenleg nem lehet bekapcsolni, mert a raktárkészlet "
                        "mínuszban van!");
}

}  // namespace

// Checks that need no question come as early as the order allows, and a false return stops the
// save. Answering no to the decimals or the markup question does not refuse anything; it only
// leaves the flag off.
bool TAltalanosLap::ellenorzes() {
  // An earlier attempt may have been refused after some flags were set, and its answers must not
  // carry over into this save.
  m_torlendoSzintek.clear();
  m_tizedesKetto = m_ujraszamitas = m_haszonkulcsArazas = false;
  for (int i = 0; i < 4; ++i)
    if (EditEARNEV[i]->text().trimmed().isEmpty())
      EditEARNEV[i]->setText(arszintNevAlap(i + 1));
  if (!arszintEllenorzes())
    return false;
  if (SzamMezoErtek(EditMennyiTizedes).toInt() > 6)
    return Elutasitas(QStringLiteral("A mennyiség tizedesek száma nem haladhatja meg a 6-ot!"), EditMennyiTizedes);
  const TMainFormAdatok& f = Foablak();
  // The question comes up when at least one of the three decimals is under 2: 2, 0 and 0 ask, 2, 2
  // and 3 do not.
  if (CBBruttosAr->isChecked() &&
      std::min({f.FoDevizaEgysegarTizedes, f.FoDevizaReszTizedes, f.FoDevizaVegTizedes}) < 2 &&
      IgenNemKerdes(QStringLiteral("Bruttó szerinti árképzés esetén a beírt bruttó árak pontos megtartása végett "
                                   "javasolt az egységár, a részösszeg és a végösszeg tizedesek számát legalább 2-re "
                                   "állítani a Törzsadatok\\Pénznem ablakban ") +
                        FoDevizaCimke->text() +
                        QStringLiteral(" pénznemnél!\r\rSzeretné a javasolt beállítást használni?"),
                    QStringLiteral("Figyelmeztetés"))) {
    m_tizedesKetto = true;
    // Raising the decimals of the unit price changes how prices are rounded, so they are worked
    // out again. With 2, 0 and 0 only the other two rise and no recalculation is needed for them.
    m_ujraszamitas = f.FoDevizaEgysegarTizedes < 2;
  }
  // Reads the value stored before this save, so comparing it with the control shows what the user
  // is changing.
  const auto tarolt = [](const char* kulcs, const char* alap) {
    return BeallitasOlvas(QString::fromUtf8(kulcs), QString::fromUtf8(alap));
  };
  // A switch between net and gross pricing needs the recalculation whatever the answer above was.
  if ((CBBruttosAr->isChecked() ? "1" : "0") != tarolt("Bruttóár használat", "0"))
    m_ujraszamitas = true;
  const QString haszonkulcs = HaszonkulcsCombo->currentText();
  // The question makes sense only for a new, switched-on basis and when some product has a markup.
  // The conditions stand in this order so that the count and the question are reached only when
  // needed.
  if (haszonkulcs != kKikapcsolva && haszonkulcs != tarolt("Haszonkulcs használata", "Kikapcsolva") &&
      RekordSzam(MainConnection, QStringLiteral("id"), QStringLiteral("termek"), QStringLiteral("haszonkulcs<>0")) > 0 &&
      IgenNemKerdes(QStringLiteral("Ön megváltoztatta a haszonkulcs kezeléshez kapcsolódó beállítást!\r\rSzeretné, "
                                   "hogy a program az új haszonkulcs beállítás alapján újraszámolja az eladási árakat?"),
                    QStringLiteral("Kérdés")))
    m_haszonkulcsArazas = true;
  // Only switching the rule on is checked, so a rule already on does not block saving the page.
  // This is the early answer for the user; minuszTiltasDontes decides again during the save.
  if (CBKeszletNemMinusz->isChecked() && tarolt("Készlet nem mehet mínuszba", "0") == QLatin1String("0") &&
      NegativKeszletVan(0))
    return Elutasitas(minuszTiltasUzenet(), CBKeszletNemMinusz);
  // The chain stops at the first refusal, so the user gets one message at a time. The last
  // argument is the accusative ending that fits the noun: "megnevezések" takes "et", the other two
  // "at".
  return azonosAdatEllenorzes(QStringLiteral("MEGNEVEZES"), CBAzonosTermeknevTilt, QStringLiteral("megnevezések"),
                              QStringLiteral("et")) &&
         azonosAdatEllenorzes(QStringLiteral("TERMEKKOD"), CBAzonosTermekkodTilt, QStringLiteral("termékkódok"),
                              QStringLiteral("at")) &&
         azonosAdatEllenorzes(QStringLiteral("CIKKSZAM"), CBAzonosCikkszamTilt, QStringLiteral("cikkszámok"),
                              QStringLiteral("at"));
}

// Multipliers, the level currencies, and the one question when a level's
// currency changed.
bool TAltalanosLap::arszintEllenorzes() {
  // Written as a negation because NaN fails each comparison: a plain "< 0" would let text that is
  // no number through. Hidden fields are skipped, as they are saved as 0.
  for (QLineEdit* szorzo : EditArszorzo)
    if (!szorzo->isHidden() && !(szazalek(szorzo) >= 0))
      return Elutasitas(QStringLiteral("Az árszorzó százaléka nem lehet negatív szám!"), szorzo);
  for (int i = 0; i < 3; ++i) {
    QComboBox* lista = EarDevCombo[i];
    const QString id = lista->currentData().toString();
    if (lista->currentIndex() < 0)
      return Elutasitas(QStringLiteral("Kérem, határozza meg az árkategória pénznemét!"), lista);
    // Another user may have deleted the currency since the list was filled. The main currency is
    // taken as present.
    if (id != kFoDevizaId && !RekordLetezik(MainConnection, id.toInt(), QStringLiteral("devizanem"), QStringLiteral("id")))
      return Elutasitas(QStringLiteral("A megadott pénznemet egy másik felhasználó törölte a rendszerből!"), lista);
    // Index 0 is level 2. A level whose currency differs from the stored one is noted, because its
    // old prices are amounts in another currency; adatmunka sets them to 0.
    if (id != BeallitasOlvas(QStringLiteral("%1.egységár devizaid").arg(i + 2), kFoDevizaId).trimmed())
      m_torlendoSzintek.push_back(i + 2);
  }
  // One question covers the changed levels together, and none is asked when the list is empty.
  if (m_torlendoSzintek.empty() ||
      IgenNemKerdes(QStringLiteral("Ön megváltoztatta az árkategóriához tartozó pénznemet, ezért az adott árkategória "
                                   "oszlopban minden ár törlésre kerül!\r\rBiztosan folytatja?"),
                    QStringLiteral("Figyelmeztetés")))
    return true;
  // Turns the first changed level back into an index: level 3 is EarDevCombo[1]. No message
  // follows, since the user has just answered no.
  EarDevCombo[m_torlendoSzintek.front() - 2]->setFocus();
  return false;
}

bool TAltalanosLap::azonosAdatEllenorzes(const QString& oszlop, QCheckBox* tiltas, const QString& szavak,
                                         const QString& vege) {
  // The search runs at each save with the box ticked, not just when it is switched on, so
  // duplicates that got in meanwhile also stop the save.
  if (!tiltas->isChecked() || !AzonosTermekAdatVan(oszlop))
    return true;
  Elutasitas(QStringLiteral("Az azonos ") + szavak + QStringLiteral(" tiltásának bekapcsolása előtt, távolítsa el az azonos ") +
                   szavak + vege + QStringLiteral(" a nyilvántartásból!"),
               tiltas);
  // Takes the user to the duplicates, for article numbers with "DUPLA_CIKKSZAM". If the main
  // window installed no opener the refusal still stands.
  if (const auto& megnyitas = FoablakAblakok().TermeknyilvantartasMegnyitasa)
    megnyitas(QStringLiteral("DUPLA_") + oszlop, QString());
  return false;
}

// With the box ticked, decided again before the rule is written, while no
// save holds stock and none starts: the rule stored now, off, makes this save
// a switch on, refused while stock is below zero.
void TAltalanosLap::minuszTiltasDontes(Lekerdezes& q) {
  if (CBKeszletNemMinusz->isChecked() && MinuszKeszletTiltasZarolva(q, 0) && !MinuszKeszletTilos(q)) {
    // The focus is set first because the throw leaves the function.
    CBKeszletNemMinusz->setFocus();
    throw TLapHiba{minuszTiltasUzenet()};
  }
}

// Does the data changes of the save on the query object handed in. A TLapHiba thrown from here
// reports the failure to the caller, and the order of the steps matters: prices are cleared before
// they are recalculated.
void TAltalanosLap::adatmunka(Lekerdezes& q) {
  // Asked before the first update of this method, so that a missing deposit product, shown by 0,
  // stops it with nothing changed here.
  if (BetetdijCombo->currentData().toString() != QLatin1String("0") && BetetdijTermekAzonosito(true, true, false) == 0)
    throw TLapHiba{};
  const int tizedes = EditMennyiTizedes->text().toInt();
  // Going from 3 decimals to 2 has to round the stored quantities; going from 2 to 3 loses
  // nothing. The main window still holds the old number here, since utomunka replaces it later.
  if (tizedes < Foablak().MennyisegTizedes)
    MennyisegekKerekitese(q, tizedes);
  ArszintekTorlese(q, m_torlendoSzintek);
  // Sets the part and total decimals. Those of the unit price are not in this statement; they go
  // to the recalculation below as 2, or as -1 when the user did not ask for the change.
  if (m_tizedesKetto)
    q.ExecSQL(QStringLiteral("update DEVIZANEM set tizedesresz=2, tizedesveg=2, buildno=buildno+1 where id=1"));
  if (m_ujraszamitas && !EgysegarakUjraszamitasa(CBBruttosAr->isChecked(), m_tizedesKetto ? 2 : -1, 0))
    throw TLapHiba{};
}

// Brings the values the main window keeps in memory into line with what adatmunka wrote. Setting
// them earlier would spoil the comparison there with the old number of decimals.
void TAltalanosLap::utomunka() {
  TMainFormAdatok& f = Foablak();
  f.MennyisegTizedes = EditMennyiTizedes->text().toInt();
  if (m_tizedesKetto) {
    f.FoDevizaReszTizedes = f.FoDevizaVegTizedes = 2;
    // Mirrors adatmunka, where 2 is handed over for the unit price only with a recalculation.
    // Without one it had at least 2 decimals already and keeps them.
    if (m_ujraszamitas)
      f.FoDevizaEgysegarTizedes = 2;
  }
  // Comes after the new decimals are set above, and only if the user agreed to it in ellenorzes.
  if (m_haszonkulcsArazas)
    HaszonkulcsArazas(QString(), true, true);
  // Last, so that the panel is refreshed after the repricing; without an installed callback
  // nothing happens.
  if (const auto& info = FoablakFrissitok().InfoPanelFrissites)
    info();
}
