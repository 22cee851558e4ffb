/*
 * Builds the four groups of the invoicing page and ties their controls to stored settings through
 * the key list and hooks of TBeallitasLap. Three groups use the Ceg store and the right
 * BEALLIT_SZAMLAZAS; GepCsoport uses the Felhasznalo store and BEALLIT_KEZELES. betoltesUtan sets
 * what depends on rights, on other settings and on the LOGO table, while ellenorzes, logoMentes
 * and Utomunka serve saving. The picture itself is kept outside the key list: m_logo holds it and
 * LogoModositva tells whether one was chosen since the last load or save.
 */
#include "settings/szamlazaslap.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/beallitasok.h"
#include "platform/ui/felulet.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "session/foablakfrissitok.h"
#include "session/keptar.h"
#include "settings/beallitaskapcsolatok.h"
#include "settings/bizonylatlap.h"
#include "settings/stilusbeall.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kPapir = QStringLiteral("PAPER");
// Largest logo in pixels, limits included: 640x480 is accepted, 641x100 is not. The warning in
// LogokepMegadasaBtnClick spells out the same numbers and has to change with them.
constexpr int kLogoSzelesseg = 640;
constexpr int kLogoMagassag = 480;

// The company and user ids are read from Foablak() at each call, so the answer holds for whoever
// is current at that moment and is not cached.
bool csendesJog(const char* kod) {
  return JogosultsagEllenorzesCegFelhasznalo(QString::fromLatin1(kod), Foablak().CegID, Foablak().FelhasznaloID, true);
}

// Upper-cased so that callers can look for "SÚLY" and "TÉRFOGAT" whatever the case of the stored
// text. The default turns into "KIKAPCSOLVA", which contains neither word, so both features count
// as off.
QString sulyTerfogat() {
  return BeallitasOlvas(QStringLiteral("Súly és térfogat kezelése"), QStringLiteral("Kikapcsolva")).toUpper();
}

struct TGepSor {
  // Serves as the object name twice: gepCsoportLetrehozas gives it to the box and kulcsokFelvetele
  // finds the box by it. It must be unique within the group and plain Latin-1.
  const char* nev;
  const char* felirat;
  // Name of the stored value. It is independent of the caption, so a label can be reworded without
  // losing what users have saved.
  const char* kulcs;
  const char* alap;
};

const TGepSor kGepSorok[] = {
    {"CBFolyamatosSzamlaTetel", "Számla készítésekor folyamatosan kínálja fel az új számlasort rögzítő képernyőt",
     "Számlázás folyamatos rögzítéssel", "0"},
    {"CBVisszajaro", "Készpénzes számla kiállításakor segítsen a visszajáró kiszámításában", "Visszajáró számítása", "1"},
    {"CBTeljesites15", "Figyelmeztessen, ha a teljesítés dátuma 8 napnál korábbi, mint a számla kelte",
     "Számla 15 napos teljesítés ellenőrzése", "1"},
    {"CBEsedekessegEllenor", "Figyelmeztessen, ha a fizetési határidő nincs összhangban a fizetési móddal",
     "Számla esedékesség ellenőrzése kiállításkor", "1"},
    {"CBKpforgalom", "Készpénzes számla kiállításakor figyelje a havi készpénzfizetési limitet",
     "Készpénzfizetés limit figyelése", "1"},
    {"CBVevoKintlevoseg", "Figyelmeztessen, ha a vevőnek kintlévősége van", "Vevo kintlevoseg ellenorzese", "0"},
};

void nyelvekToltese(QComboBox* lista) {
  // Clearing first matters because the list is refilled at every load and would otherwise gain
  // duplicates. The language ID goes in as item data, so selection and saving do not depend on the
  // sort order.
  lista->clear();
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ID,MEGNEVEZES from NYELVEK order by sorrend,megnevezes"));
  for (; !q.Eof(); q.Next())
    lista->addItem(q.AsString(QStringLiteral("MEGNEVEZES")), q.AsInteger(QStringLiteral("ID")));
}

QPushButton* gomb(QWidget* szulo, const QString& nev, const QString& felirat) {
  auto* b = new QPushButton(felirat, szulo);
  b->setObjectName(nev);
  // Keeps Enter in a field of the surrounding dialog from pressing one of these buttons.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TSzamlazasLap::TSzamlazasLap(QWidget* szulo)
    : TBeallitasLap(QStringLiteral("SzamlazasPanel"), QStringLiteral("BEALLIT_SZAMLAZAS"),
                    QStringLiteral("beallitasok_szamlazas.htm"), szulo) {
  auto* racs = new QGridLayout(this);
  SzamlazasCsoport = szamlazasCsoportLetrehozas();
  NyomtatasCsoport = nyomtatasCsoportLetrehozas();
  LogoCsoport = logoCsoportLetrehozas();
  GepCsoport = gepCsoportLetrehozas();
  racs->addWidget(SzamlazasCsoport, 0, 0);
  racs->addWidget(GepCsoport, 1, 0);
  racs->addWidget(NyomtatasCsoport, 0, 1);
  racs->addWidget(LogoCsoport, 1, 1);
  Tomorites();
  // Needs the groups built above: it passes on their widgets and looks up the boxes of GepCsoport
  // by name.
  kulcsokFelvetele();
  ElsoMezo = ComboSzamlazasiMod;
  // Either right opens the page; the second check runs only when the first one fails. Which groups
  // can then be edited is decided separately in betoltesUtan.
  JogEllenorzes = [] { return csendesJog("BEALLIT_SZAMLAZAS") || JogosultsagEllenorzes(QStringLiteral("BEALLIT_KEZELES")); };
  BetoltesUtan = [this] { betoltesUtan(); };
  // m_jogok is read when the hook is called, not now, since it is still empty here and
  // betoltesUtan fills it.
  MentesJog = [this] { return TIrasJog{m_jogok}; };
  Ellenorzes = [this] { return ellenorzes(); };
  Adatmunka = [this](Lekerdezes& q) { logoMentes(q); };
  Utomunka = [this] {
    // Without this reset, a second save from the same open page would insert the same picture into
    // LOGO again.
    LogoModositva = false;
    // Passes the new state of the box to the menu of hand-written invoices, if that hook is set.
    if (const auto& menu = FoablakFrissitok().KeziSzamlaMenu)
      menu(CBKeziSzamla->isChecked());
  };
  // The two translation buttons have no member, so they are found by the object names given in
  // nyomtatasCsoportLetrehozas; renaming one there would pass a null pointer here.
  new TAlairasForditasok(this, {EditAlairas1, findChild<QPushButton*>(QStringLiteral("IdegenAlairas1Btn")), 11},
                         {EditAlairas2, findChild<QPushButton*>(QStringLiteral("IdegenAlairas2Btn")), 12});
}

QGroupBox* TSzamlazasLap::szamlazasCsoportLetrehozas() {
  auto* g = new QGroupBox(QStringLiteral("Számlázási beállítások"), this);
  g->setObjectName(QStringLiteral("SzamlazasCsoport"));
  auto* r = new QGridLayout(g);
  // Created without a caption: betoltesUtan picks one of two texts according to the stored
  // NAVONLINE-USER.
  CBSzamlaKelteModosithato = UjJelolo(g, QStringLiteral("CBSzamlaKelteModosithato"), QString());
  CBSzamlaMentes = UjJelolo(g, QStringLiteral("CBSzamlaMentes"),
                            QStringLiteral("Számla félretételének, mentésének lehetősége azonnali nyomtatás nélkül"));
  ComboTeljesitesAlap = UjLista(g, QStringLiteral("ComboTeljesitesAlap"));
  ComboSzamlazasiMod = UjLista(g, QStringLiteral("ComboSzamlazasiMod"));
  EszamlaBeallBtn = gomb(g, QStringLiteral("EszamlaBeallBtn"), QString());
  EszamlaBeallBtn->setIcon(TKepTarForm::Ikon(QStringLiteral("beallitasok")));
  ESzamlaGombBekotese(EszamlaBeallBtn);
  ComboEmailKuldesFormatum = UjLista(g, QStringLiteral("ComboEmailKuldesFormatum"));
  ComboArfolyamAlap = UjLista(g, QStringLiteral("ComboArfolyamAlap"));
  NyelvCombo1 = UjLista(g, QStringLiteral("NyelvCombo1"));
  NyelvCombo1->setToolTip(QStringLiteral("Elsődleges nyelv"));
  NyelvCombo2 = UjLista(g, QStringLiteral("NyelvCombo2"));
  NyelvCombo2->setToolTip(QStringLiteral("Másodlagos nyelv"));
  CBKeziSzamla = UjJelolo(g, QStringLiteral("CBKeziSzamla"),
                          QStringLiteral("Kézi (számlatömbös) számlák felrögzítésének lehetősége"));
  SzamlatombBtn = gomb(g, QStringLiteral("SzamlatombBtn"), QStringLiteral("S&zámlatömbök kezelése"));
  // The hook is called without a test here; betoltesUtan keeps the button disabled while it is
  // unset.
  connect(SzamlatombBtn, &QPushButton::clicked, this, [] { FoablakAblakok().BizonylattombKezeles(QStringLiteral("S")); });
  CBEUA = UjJelolo(g, QStringLiteral("CBEUA"), QStringLiteral("Automatikus felajánlás előzmények alapján (pl. pénznem, nyelv)"));
  CBUtbeszarWarn = UjJelolo(g, QStringLiteral("CBUtbeszarWarn"),
                            QStringLiteral("Utolsó beszerzési ár alatti értékesítésre történő figyelmeztetés"));

  r->addWidget(CBSzamlaKelteModosithato, 0, 0, 1, 3);
  r->addWidget(CBSzamlaMentes, 1, 0, 1, 3);
  RacsSor(r, 2, QStringLiteral("Dátum felajánlás:"), ComboTeljesitesAlap, 2);
  RacsSor(r, 3, QStringLiteral("Számlázási mód:"), ComboSzamlazasiMod);
  r->addWidget(EszamlaBeallBtn, 3, 2);
  RacsSor(r, 4, QStringLiteral("E-mail küldés formátuma:"), ComboEmailKuldesFormatum, 2);
  RacsSor(r, 5, QStringLiteral("Árfolyam felajánlás alapja:"), ComboArfolyamAlap, 2);
  auto* nyelvek = new QHBoxLayout;
  nyelvek->addWidget(NyelvCombo1, 1);
  nyelvek->addWidget(new QLabel(QStringLiteral("/"), g));
  nyelvek->addWidget(NyelvCombo2, 1);
  auto* nyelvCimke = new QLabel(QStringLiteral("Számla alapértelmezett nyelve(i):"), g);
  nyelvCimke->setBuddy(NyelvCombo1);
  r->addWidget(nyelvCimke, 6, 0);
  r->addLayout(nyelvek, 6, 1, 1, 2);
  auto* kezi = new QHBoxLayout;
  kezi->addWidget(CBKeziSzamla);
  kezi->addWidget(SzamlatombBtn);
  kezi->addStretch(1);
  r->addLayout(kezi, 7, 0, 1, 3);
  r->addWidget(CBEUA, 8, 0, 1, 3);
  r->addWidget(CBUtbeszarWarn, 9, 0, 1, 3);
  r->setColumnStretch(1, 1);
  // Follows the user's choice while the page is open. betoltesUtan applies the same rule once more
  // after loading, because Qt sends no signal when the index stays the same.
  connect(ComboSzamlazasiMod, &QComboBox::currentIndexChanged, this,
          [this] { EszamlaBeallBtn->setVisible(ComboSzamlazasiMod->currentData().toString() != kPapir); });
  return g;
}

QGroupBox* TSzamlazasLap::nyomtatasCsoportLetrehozas() {
  auto* g = new QGroupBox(QStringLiteral("Számla nyomtatása"), this);
  g->setObjectName(QStringLiteral("NyomtatasCsoport"));
  auto* r = new QGridLayout(g);
  EditSzamlaPeldany = UjMezo(g, QStringLiteral("EditSzamlaPeldany"), 1);
  EditSzamlaPeldany->setFixedWidth(30);
  SzamMezo(EditSzamlaPeldany, 1);
  auto* peldany = new QHBoxLayout;
  auto* peldanyCimke = new QLabel(QStringLiteral("Számla példányszáma kiállításkor:"), g);
  peldanyCimke->setBuddy(EditSzamlaPeldany);
  peldany->addWidget(peldanyCimke);
  peldany->addWidget(EditSzamlaPeldany);
  peldany->addWidget(new QLabel(QStringLiteral("(állítható 1-9-ig)"), g), 1);
  r->addLayout(peldany, 0, 0, 1, 4);
  const auto jelolo = [g](const char* nev, const char* felirat) {
    return UjJelolo(g, QString::fromLatin1(nev), QString::fromUtf8(felirat));
  };
  CBVevoPostacim = jelolo("CBVevoPostacim", "Vevő postázási (szállítási) címének feltüntetése");
  CBTermekkodNyomt = jelolo("CBTermekkodNyomt", "Termékkód nyomtatása");
  CBCikkszamNyomt = jelolo("CBCikkszamNyomt", "Cikkszám nyomtatása");
  CBVTSZNyomt = jelolo("CBVTSZNyomt", "Vtsz/Szj/Teszor szám nyomtatása");
  CBGyariszamNyomt = jelolo("CBGyariszamNyomt", "Gyári szám feltüntetése");
  CBLotAzonositoNyomt = jelolo("CBLotAzonositoNyomt", "LOT azonosító feltüntetése");
  CBSzavatossagNyomt = jelolo("CBSzavatossagNyomt", "Szavatossági idő feltüntetése");
  CBSulySzamla = jelolo("CBSulySzamla", "Súly feltüntetése");
  CBTerfogatSzamla = jelolo("CBTerfogatSzamla", "Térfogat feltüntetése");
  r->addWidget(CBVevoPostacim, 1, 0, 1, 4);
  QCheckBox* const parok[] = {CBTermekkodNyomt, CBGyariszamNyomt, CBCikkszamNyomt,  CBLotAzonositoNyomt,
                              CBVTSZNyomt,      CBSzavatossagNyomt, CBSulySzamla,   CBTerfogatSzamla};
  // Fills rows 2 to 5 with two boxes each, every box two columns wide. Index 5,
  // CBSzavatossagNyomt, lands in row 2 + 5 / 2 = 4 and column (5 % 2) * 2 = 2, beside CBVTSZNyomt.
  // A ninth box would run into row 6, where the unit price list sits.
  for (int i = 0; i < 8; ++i)
    r->addWidget(parok[i], 2 + i / 2, (i % 2) * 2, 1, 2);
  CBSzamlaEarCombo = UjLista(g, QStringLiteral("CBSzamlaEarCombo"));
  ComboSzamlaArfolyam = UjLista(g, QStringLiteral("ComboSzamlaArfolyam"));
  ComboSzamlaArfolyam->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  RacsSor(r, 6, QStringLiteral("Egységár feltüntetése:"), CBSzamlaEarCombo, 3);
  r->addWidget(ComboSzamlaArfolyam, 7, 0, 1, 4);
  EditAlairas1 = UjMezo(g, QStringLiteral("EditAlairas1"), 40);
  EditAlairas2 = UjMezo(g, QStringLiteral("EditAlairas2"), 40);
  // Uses two grid rows, the label in sor and the field with its button in sor + 1, so the calls
  // must be two rows apart: 8 and 10.
  const auto alairas = [&](int sor, const QString& felirat, QLineEdit* mezo, const QString& nev) {
    auto* cimke = new QLabel(felirat, g);
    cimke->setBuddy(mezo);
    r->addWidget(cimke, sor, 0, 1, 4);
    r->addWidget(mezo, sor + 1, 0, 1, 3);
    r->addWidget(gomb(g, nev, QStringLiteral("Idegen nyelven")), sor + 1, 3);
  };
  alairas(8, QStringLiteral("Aláírás a számla alján bal oldalon:"), EditAlairas1, QStringLiteral("IdegenAlairas1Btn"));
  alairas(10, QStringLiteral("Aláírás a számla alján jobb oldalon:"), EditAlairas2, QStringLiteral("IdegenAlairas2Btn"));
  return g;
}

QGroupBox* TSzamlazasLap::logoCsoportLetrehozas() {
  auto* g = new QGroupBox(QStringLiteral("Céges LOGO és számla stílus (pl. betűtípus) megadása"), this);
  g->setObjectName(QStringLiteral("LogoCsoport"));
  auto* sor = new QHBoxLayout(g);
  LogoImg = new QLabel(g);
  LogoImg->setObjectName(QStringLiteral("LogoImg"));
  // This fixed size is also the target of the fitted preview and the measure for the "only part is
  // visible" message.
  LogoImg->setFixedSize(200, 90);
  LogoImg->setFrameShape(QFrame::Box);
  LogoImg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // QLabel has no clicked signal, so the page watches the label's events and eventFilter turns a
  // mouse release into LogoImgClick.
  LogoImg->installEventFilter(this);
  sor->addWidget(LogoImg);
  auto* gombok = new QVBoxLayout;
  KepMegadasBtn = gomb(g, QStringLiteral("KepMegadasBtn"), QStringLiteral("&Kép megadása"));
  KepTorlesBtn = gomb(g, QStringLiteral("KepTorlesBtn"), QStringLiteral("Kép &törlése"));
  SzamlaStilusBtn = gomb(g, QStringLiteral("SzamlaStilusBtn"), QStringLiteral("&Számla stílus"));
  connect(SzamlaStilusBtn, &QPushButton::clicked, this, [this] { StilusBeallitas(this); });
  connect(KepMegadasBtn, &QPushButton::clicked, this, &TSzamlazasLap::LogokepMegadasaBtnClick);
  connect(KepTorlesBtn, &QPushButton::clicked, this, &TSzamlazasLap::LogoKepTorleseBtnClick);
  for (QPushButton* b : {KepMegadasBtn, KepTorlesBtn, SzamlaStilusBtn})
    gombok->addWidget(b);
  sor->addLayout(gombok);
  sor->addStretch(1);
  return g;
}

QGroupBox* TSzamlazasLap::gepCsoportLetrehozas() {
  auto* g = new QGroupBox(QStringLiteral("Gépre vonatkozó (egyéni) beállítások"), this);
  g->setObjectName(QStringLiteral("GepCsoport"));
  auto* oszlop = new QVBoxLayout(g);
  // The boxes get no members of their own; a new row in kGepSorok is enough to create a box and
  // register its key.
  for (const TGepSor& s : kGepSorok)
    oszlop->addWidget(UjJelolo(g, QString::fromLatin1(s.nev), QString::fromUtf8(s.felirat)));
  return g;
}

void TSzamlazasLap::kulcsokFelvetele() {
  const TBeallitasTarolo ceg = TBeallitasTarolo::Ceg;
  const auto jelolo = [this, ceg](const char* kulcs, const char* alap, QCheckBox* doboz) {
    Jelolo(ceg, QString(), QString::fromUtf8(kulcs), QString::fromLatin1(alap), doboz);
  };
  // Each element pairs the caption shown with the value stored, so captions may change freely
  // while the second strings must stay as they are.
  const auto valaszto = [this, ceg](const char* kulcs, const char* alap, QComboBox* lista,
                                    const std::vector<TValasztas>& elemek, int ismeretlen) {
    Valaszto(ceg, QString(), QString::fromUtf8(kulcs), QString::fromLatin1(alap), lista, elemek, ismeretlen);
  };
  // The setter is empty on purpose: betoltesUtan reads this key itself and fetches the picture
  // from the database. On saving, the value comes from VanLogo and not from a control.
  Kulcsok.push_back({ceg, QString(), QStringLiteral("LOGO megadva"), QStringLiteral("0"), [](const QString&) {},
                     [this] { return VanLogo() ? QStringLiteral("1") : QStringLiteral("0"); }, {}, {}});
  jelolo("Számla kelte állítható", "1", CBSzamlaKelteModosithato);
  jelolo("Számla mentése nyomtatás nélkül", "1", CBSzamlaMentes);
  valaszto("Teljesítés felajánlás dátuma", "ESEDEKESSEG", ComboTeljesitesAlap,
           {{QStringLiteral("Nincs meghatározva"), QString()},
            {QStringLiteral("Teljesítés a fizetési határidő szerint"), QStringLiteral("ESEDEKESSEG")},
            {QStringLiteral("Teljesítés a számla kelte szerint"), QStringLiteral("KELT")},
            {QStringLiteral("Fizetési határidő a teljesítés szerint"), QStringLiteral("TELJBOLFIZHAT")}},
           0);
  // The paper entry must carry kPapir as its value, since the visibility of EszamlaBeallBtn and
  // the check in ellenorzes both compare with that constant. Both mixed modes therefore count as
  // electronic there.
  valaszto("Szamlazasi mod", "PAPER", ComboSzamlazasiMod,
           {{QStringLiteral("Papír alapú számlázás"), kPapir},
            {QStringLiteral("Elektronikus számlázás"), QStringLiteral("ELECTRONIC")},
            {QStringLiteral("Vegyes, elsődlegesen papír"), QStringLiteral("MIXED-PAPER")},
            {QStringLiteral("Vegyes, elsődlegesen e-számla"), QStringLiteral("MIXED-ELECTRONIC")}},
           0);
  valaszto("Szamla email kuldes formatum", "PDF", ComboEmailKuldesFormatum,
           {{QStringLiteral("PDF"), QStringLiteral("PDF")}, {QStringLiteral("PDF, XML melléklettel"), QStringLiteral("PDF-XML")}},
           0);
  valaszto("Árfolyam felajánlás dátuma", "KELT", ComboArfolyamAlap,
           {{QStringLiteral("Számla kelte"), QStringLiteral("KELT")},
            {QStringLiteral("Számla teljesítés dátuma"), QStringLiteral("TELJESITES")},
            {QStringLiteral("Kelt dátum vagy utolsó árfolyam"), QStringLiteral("KELT-ELOTTI")},
            {QStringLiteral("Teljesítés dátuma vagy utolsó árfolyam"), QStringLiteral("TELJESITES-ELOTTI")}},
           0);
  nyelvKulcs(QStringLiteral("Elsődleges nyelv"), NyelvCombo1);
  nyelvKulcs(QStringLiteral("Másodlagos nyelv"), NyelvCombo2);
  jelolo("Kézi számlák rögzítése", "0", CBKeziSzamla);
  jelolo("EU adomentes eszleles", "0", CBEUA);
  jelolo("Utbeszar alatti kiadas figyelmeztetes", "0", CBUtbeszarWarn);
  Szam(ceg, QString(), QStringLiteral("Számla példányszáma"), QStringLiteral("2"), EditSzamlaPeldany);
  jelolo("Szállítási cím nyomtatása a számlán", "0", CBVevoPostacim);
  jelolo("Termékkód nyomtatása a számlán", "0", CBTermekkodNyomt);
  jelolo("Cikkszám nyomtatása a számlán", "0", CBCikkszamNyomt);
  jelolo("VTSZ nyomtatása a számlán", "0", CBVTSZNyomt);
  jelolo("Gyári szám nyomtatása a számlán", "0", CBGyariszamNyomt);
  jelolo("LOT nyomtatása a számlán", "0", CBLotAzonositoNyomt);
  jelolo("Szavatosság nyomtatása a számlán", "0", CBSzavatossagNyomt);
  jelolo("Súly nyomtatása a számlán", "0", CBSulySzamla);
  // back() is the key registered by the call just above, so no other key may be added between the
  // two lines. The condition is a lambda and is worked out when called, not at registration.
  Kulcsok.back().Aktiv = [] { return sulyTerfogat().contains(QStringLiteral("SÚLY")); };
  jelolo("Térfogat nyomtatása a számlán", "0", CBTerfogatSzamla);
  Kulcsok.back().Aktiv = [] { return sulyTerfogat().contains(QStringLiteral("TÉRFOGAT")); };
  // Position and stored value differ in this list: the first entry stores "1", the second "0" and
  // the third "2". Code must go by the item data, not by the index.
  valaszto("Számlán eredeti egységár feltüntetése", "1", CBSzamlaEarCombo,
           {{QStringLiteral("Kedvezményes és eredeti nettó ár"), QStringLiteral("1")},
            {QStringLiteral("Kedvezményes nettó ár"), QStringLiteral("0")},
            {QStringLiteral("Kedvezményes nettó és bruttó ár"), QStringLiteral("2")}},
           2);
  // Two values are digits, but the middle one is a whole phrase with accents. It is stored exactly
  // so and cannot be read as a number.
  valaszto("Devizás számlán végösszeg forintban is", "0", ComboSzamlaArfolyam,
           {{QStringLiteral("Árfolyam és Ft-os ÁFA összeg feltüntetése minden devizás számlán"), QStringLiteral("0")},
            {QStringLiteral("Árfolyam és Ft-os ÁFA összeg feltüntetése csak ÁFA-s devizás számlán"),
             QStringLiteral("Árfolyam csak ÁFA-son")},
            {QStringLiteral("Árfolyam, Ft-os ÁFA és végösszeg feltüntetése minden devizás számlán"), QStringLiteral("1")}},
           1);
  Szoveg(ceg, QString(), QStringLiteral("Számla aláírás1"), QString(), EditAlairas1, false);
  Szoveg(ceg, QString(), QStringLiteral("Számla aláírás2"), QString(), EditAlairas2, false);
  // These keys go to the user's store under the section kBeallitasok, unlike those above, which
  // use the company store with no section.
  for (const TGepSor& s : kGepSorok)
    Jelolo(TBeallitasTarolo::Felhasznalo, kBeallitasok, QString::fromUtf8(s.kulcs), QString::fromLatin1(s.alap),
           GepCsoport->findChild<QCheckBox*>(QString::fromLatin1(s.nev)));
}

void TSzamlazasLap::nyelvKulcs(const QString& kulcs, QComboBox* lista) {
  Kulcsok.push_back({TBeallitasTarolo::Ceg, QString(), kulcs, QStringLiteral("1"),
                     [lista](const QString& v) {
                       nyelvekToltese(lista);
                       // An ID that is no longer in NYELVEK gives -1 from findData and leaves the
                       // list with nothing selected. The getter then returns "1", the same as the
                       // default, so the next save replaces the unknown ID.
                       lista->setCurrentIndex(lista->findData(v.toInt()));
                     },
                     [lista] { return lista->currentIndex() < 0 ? QStringLiteral("1") : lista->currentData().toString(); },
                     {}, {}});
}

void TSzamlazasLap::betoltesUtan() {
  const bool szamlazas = csendesJog("BEALLIT_SZAMLAZAS");
  // The whole group is switched, so a user with only BEALLIT_KEZELES can see these settings but
  // change just those of GepCsoport.
  for (QGroupBox* g : {SzamlazasCsoport, NyomtatasCsoport, LogoCsoport})
    g->setEnabled(szamlazas);
  GepCsoport->setEnabled(csendesJog("BEALLIT_KEZELES"));
  // Rebuilt from nothing at each load, so that rights do not pile up or survive a change of user.
  // MentesJog hands this list on for saving.
  m_jogok.clear();
  if (szamlazas)
    m_jogok << QStringLiteral("BEALLIT_SZAMLAZAS");
  if (GepCsoport->isEnabled())
    m_jogok << QStringLiteral("BEALLIT_KEZELES");
  // With Enter navigation the buttons are taken out of the focus order and can be reached by mouse
  // or by their shortcut letters; otherwise they accept focus normally.
  const Qt::FocusPolicy gombFokusz = Foablak().EnterNavigacio ? Qt::NoFocus : Qt::StrongFocus;
  for (QPushButton* b : {SzamlatombBtn, KepMegadasBtn, KepTorlesBtn, SzamlaStilusBtn})
    b->setFocusPolicy(gombFokusz);
  const bool tombok = bool(FoablakAblakok().BizonylattombKezeles);
  // Enabling the button cannot override the group: in Qt a child of a disabled parent stays
  // disabled, so a user without the invoicing right still cannot press it.
  SzamlatombBtn->setEnabled(tombok);
  SzamlatombBtn->setToolTip(tombok ? QString() : QStringLiteral("Hamarosan"));
  CBSzamlaKelteModosithato->setText(BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).isEmpty()
                                        ? QStringLiteral("Számla kelte (eladás dátuma) módosítható")
                                        : QStringLiteral("Nyugtás eladás dátuma módosítható"));
  // Uses the same two words as the Aktiv conditions in kulcsokFelvetele. The two places must
  // agree, or a hidden box would still count as an active key.
  const QString st = sulyTerfogat();
  CBSulySzamla->setVisible(st.contains(QStringLiteral("SÚLY")));
  CBTerfogatSzamla->setVisible(st.contains(QStringLiteral("TÉRFOGAT")));
  EszamlaBeallBtn->setVisible(ComboSzamlazasiMod->currentData().toString() != kPapir);

  // Drops the picture, the fitted view and the change mark of an earlier load, so a picture chosen
  // but not saved does not return when the page is loaded again.
  m_logo = QImage();
  m_illesztes = false;
  LogoModositva = false;
  // The setting decides, not the table: with "0" the preview stays empty even if LOGO still holds
  // rows.
  if (BeallitasOlvas(QStringLiteral("LOGO megadva"), QStringLiteral("0")) == QLatin1String("1")) {
    Lekerdezes q(MainConnection);
    // logoMentes only adds rows, so the highest ID is the current logo. Data that cannot be
    // decoded leaves m_logo null and the preview empty.
    q.Open(QStringLiteral("select LOGOKEP from LOGO order by ID desc limit 1"));
    if (!q.Eof())
      m_logo.loadFromData(q.Ertek(QStringLiteral("LOGOKEP")).toByteArray());
  }
  logoMutatas();
}

void TSzamlazasLap::logoMutatas() {
  if (m_logo.isNull()) {
    LogoImg->clear();
    return;
  }
  const QPixmap kep = QPixmap::fromImage(m_logo);
  // Normally the picture is shown at its own size and the label cuts off what does not fit,
  // starting from the top left. The fitted view stretches it to 200x90 without keeping
  // proportions, so a 640x480 logo looks flattened; m_logo itself is not altered.
  LogoImg->setPixmap(m_illesztes ? kep.scaled(LogoImg->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : kep);
}

void TSzamlazasLap::LogokepMegadasaBtnClick() {
  const QString fajl = Felulet().fajlMegnyitas(this, QStringLiteral("LOGO megadása"), QString(),
                                               QStringLiteral("All (*.jpg *.bmp);;JPG (*.jpg);;Bitmaps (*.bmp)"));
  // An empty name means that no file was chosen; the present logo stays.
  if (fajl.isEmpty())
    return;
  // The size is read from the header, so an oversized picture is never decoded.
  QImageReader olvaso(fajl);
  const QSize meret = olvaso.size();
  // One side over the limit is enough: 800x400 is refused for its width. An invalid size means the
  // reader could not tell it from the header, so that case goes on to the check after decoding.
  if (meret.isValid() && (meret.width() > kLogoSzelesseg || meret.height() > kLogoMagassag)) {
    m_logo = QImage();
    logoMutatas();
    FigyelmeztetoUzenet(QStringLiteral("A LOGO mérete nem haladhatja meg a 640x480 pixel méretet!\rKérem, adjon meg "
                                       "egy másik képet!"));
    return;
  }
  const QImage kep = olvaso.read();
  // Covers unreadable files and those whose size was not known beforehand. Here the logo held so
  // far is kept, because m_logo is assigned only after this test.
  if (kep.isNull() || kep.width() > kLogoSzelesseg || kep.height() > kLogoMagassag) {
    FigyelmeztetoUzenet(QStringLiteral("A kép betöltése nem sikerült!"));
    return;
  }
  m_logo = kep;
  // Marks the picture for logoMentes; nothing reaches the database before the page is saved.
  LogoModositva = true;
  logoMutatas();
  // Given only in the unscaled view, where a picture of 300x80, say, loses 100 pixels of its width
  // in the 200 pixel label. The saved logo is always the full picture.
  if (!m_illesztes && (kep.width() > LogoImg->width() || kep.height() > LogoImg->height()))
    FigyelmeztetoUzenet(QStringLiteral("Az előkép ablakban csak a LOGO egy részlete látható, de természetesen a "
                                       "számlán majd a teljes kép látható lesz!"));
}

// Changes just the page: no row of LOGO is deleted, and logoMentes inserts nothing while m_logo is
// null.
void TSzamlazasLap::LogoKepTorleseBtnClick() {
  m_logo = QImage();
  logoMutatas();
}

// Switches between the cut and the fitted preview; the choice lasts until the next load.
void TSzamlazasLap::LogoImgClick() {
  m_illesztes = !m_illesztes;
  logoMutatas();
}

bool TSzamlazasLap::eventFilter(QObject* obj, QEvent* e) {
  if (obj == LogoImg && e->type() == QEvent::MouseButtonRelease)
    LogoImgClick();
  // The event is passed on, so the label still handles the release itself.
  return TBeallitasLap::eventFilter(obj, e);
}

bool TSzamlazasLap::ellenorzes() {
  // Text that does not convert to a number counts as 0 in toInt and is refused as well.
  if (SzamMezoErtek(EditSzamlaPeldany).toInt() < 1)
    return Elutasitas(QStringLiteral("A számlát legalább 1 példányban szükséges kiállítani!"), EditSzamlaPeldany);
  // A mode other than paper needs one of two things already stored: a NAVONLINE-USER or an
  // EDI_SZAMLAZAS other than "0". So "MIXED-PAPER" without a user passes if EDI_SZAMLAZAS is "1".
  // Both are read from the settings, as neither has a field on this page.
  if (ComboSzamlazasiMod->currentData().toString() != kPapir &&
      BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).isEmpty() &&
      BeallitasOlvas(QStringLiteral("EDI_SZAMLAZAS"), QStringLiteral("0")) == QLatin1String("0"))
    return Elutasitas(
        QStringLiteral("Az elektronikus számlázáshoz kösse össze a programot a NAV-val a Beállítások \\ Céges "
                       "címadatok \\ NAV bekötés menüpontban vagy a Számlázási mód mellett található fogaskerékre "
                       "kattintva kapcsolja be az EDI e-számla funkciót!"),
        ComboSzamlazasiMod);
  return true;
}

// A new picture is appended as the newest LOGO row, as a bitmap of its size.
void TSzamlazasLap::logoMentes(Lekerdezes& q) {
  // Both tests are needed: a logo merely loaded from the database is not null but unchanged, and
  // inserting it would add a copy at every save.
  if (m_logo.isNull() || !LogoModositva)
    return;
  // A new QImage has undefined contents, and this format has no transparency. The white fill gives
  // see-through parts of a logo a paper-coloured background.
  QImage bitkep(m_logo.size(), QImage::Format_RGB32);
  bitkep.fill(Qt::white);
  bitkep.setDevicePixelRatio(1);
  {
    // The inner block ends the painter before the image is saved; a QImage should not be used
    // elsewhere while a painter is still active on it.
    QPainter festo(&bitkep);
    festo.drawImage(0, 0, m_logo);
  }
  QByteArray adat;
  QBuffer puffer(&adat);
  // Opening the buffer and encoding are checked together, so a half-written picture never gets to
  // the insert.
  if (!puffer.open(QIODevice::WriteOnly) || !bitkep.save(&puffer, "BMP"))
    throw TLapHiba{QStringLiteral("A LOGO elmentése nem sikerült!")};
  try {
    q.ExecSQL(QStringLiteral("insert into LOGO (LOGOKEP) values (?)"), {adat});
  } catch (const AdatbazisHiba& e) {
    // A lost connection is passed on unchanged, so callers can still tell it from other errors.
    // Any other database error becomes a TLapHiba with a message that the user can understand.
    if (e.kapcsolatMegszakadt())
      throw;
    throw TLapHiba{QStringLiteral("A LOGO elmentése nem sikerült!")};
  }
}
