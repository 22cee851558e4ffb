#include "settings/nyomtatolap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "common/megjelenites.h"
#include "common/nyomtatas.h"
#include "platform/report/riportkimenet.h"
#include "platform/ui/uzenetek.h"
#include "retail/blokknyomt.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "session/keptar.h"
#include "settings/szinminta.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kBlokk = QStringLiteral("Blokknyomtató");
const QString kGrafikus = QStringLiteral("Grafikus");
const QString kDirekt = QStringLiteral("Direkt");
const QString kPalatino = QStringLiteral("Palatino Linotype");
const QString kVezerloSugo = QStringLiteral("Kérjük, hogy a vezérlőjelek módosítása előtt olvassa el a Súgó-t!");
constexpr int kMinKarakter = 28;
constexpr int kMinSzelesseg = 57;

QLineEdit* szamMezo(QWidget* szulo, const char* nev) {
  QLineEdit* m = UjMezo(szulo, QString::fromLatin1(nev), 2);
  m->setFixedWidth(30);
  SzamMezo(m, 2);
  return m;
}

// A field with its note after it, in a grid row.
void megjegyzesesSor(QGridLayout* racs, int sor, const QString& felirat, QWidget* elem, const QString& megjegyzes) {
  RacsSor(racs, sor, felirat, elem);
  racs->addWidget(new QLabel(megjegyzes, elem->parentWidget()), sor, 2);
}

// A group of one receipt-printer mode on its grid.
QGridLayout* modPanel(QWidget* szulo, const char* nev, QWidget*& panel) {
  panel = new QWidget(szulo);
  panel->setObjectName(QString::fromLatin1(nev));
  auto* r = new QGridLayout(panel);
  r->setContentsMargins(0, 0, 0, 0);
  r->setColumnStretch(2, 1);
  return r;
}

QCheckBox* indigo(QWidget* szulo, const char* nev) {
  return UjJelolo(szulo, QString::fromLatin1(nev), QStringLiteral("Több példányos (pl. indigós) papír használata"));
}

// A port the receipt print can open: an absolute device or file path, or a
// printer queue of the system.
bool ismertPort(const QString& port) {
  return port.startsWith(QLatin1Char('/')) || BlokkNyomtatoSorok()().contains(port);
}

}  // namespace

TNyomtatoLap::TNyomtatoLap(QWidget* szulo)
    : TBeallitasLap(QStringLiteral("NyomtPanel"), QStringLiteral("BEALLIT_NYOMTATO"),
                    QStringLiteral("beallitasok_nyomtato.htm"), szulo) {
  auto* sor = new QHBoxLayout(this);
  sor->addWidget(nyomtatoCsoport(), 0, Qt::AlignTop);
  sor->addWidget(margoCsoport(), 0, Qt::AlignTop);
  sor->addWidget(blokkCsoport(), 0, Qt::AlignTop);
  Tomorites();
  kulcsokFelvetele();
  ElsoMezo = NyomtatoCombo;
  connect(BlokkModeCombo, &QComboBox::currentIndexChanged, this, &TNyomtatoLap::BlokkModeComboChange);
  connect(BtnTesztOldal1, &QPushButton::clicked, this, &TNyomtatoLap::BtnTesztOldal1Click);
  BetoltesUtan = [this] {
    m_betoltes = false;
    BtnTesztOldal1->setFocusPolicy(Foablak().EnterNavigacio ? Qt::NoFocus : Qt::StrongFocus);
    BlokkModeComboChange();
  };
  Ellenorzes = [this] { return ellenorzes(); };
  Utomunka = [this] {
    PDFBeallitasokAlkalmazasa();
    Szinek().SzinListaNyomtatas = CO_listasatir->Szin();
  };
}

QWidget* TNyomtatoLap::nyomtatoCsoport() {
  auto* g = new QGroupBox(QStringLiteral("Nyomtató- és tálca beállítások"), this);
  auto* r = new QGridLayout(g);
  NyomtatoCombo = UjLista(g, QStringLiteral("NyomtatoCombo"));
  TalcaCombo = UjLista(g, QStringLiteral("TalcaCombo"));
  ComboDuplex = UjLista(g, QStringLiteral("ComboDuplex"));
  BoritekNyomtatoCombo = UjLista(g, QStringLiteral("BoritekNyomtatoCombo"));
  BoritekTalcaCombo = UjLista(g, QStringLiteral("BoritekTalcaCombo"));
  PDFCombo = UjLista(g, QStringLiteral("PDFCombo"));
  PDFComboQual = UjLista(g, QStringLiteral("PDFComboQual"));
  PDFCombo->setMinimumContentsLength(34);
  const std::pair<const char*, QComboBox*> sorok[] = {
      {"Alapértelmezett nyomtató:", NyomtatoCombo},
      {"Alapértelmezett tálca:", TalcaCombo},
      {"Duplex (kétoldalas) nyomtatás:", ComboDuplex},
      {"Boríték, etikett, vonalkód nyomtató:", BoritekNyomtatoCombo},
      {"Alapértelmezett tálca:", BoritekTalcaCombo},
      {"PDF exportálás módja:", PDFCombo},
      {"PDF exportálás minősége:", PDFComboQual},
  };
  int i = 0;
  for (const auto& [felirat, lista] : sorok) {
    auto* cimke = new QLabel(QString::fromUtf8(felirat), g);
    cimke->setBuddy(lista);
    r->addWidget(cimke, i++, 0);
    r->addWidget(lista, i++, 0);
  }
  return g;
}

QWidget* TNyomtatoLap::margoCsoport() {
  auto* w = new QWidget(this);
  auto* oszlop = new QVBoxLayout(w);
  oszlop->setContentsMargins(0, 0, 0, 0);
  auto* margok = new QGroupBox(QStringLiteral("Margó beállítások"), w);
  auto* r = new QGridLayout(margok);
  EditListaFelsoMargo = szamMezo(margok, "EditListaFelsoMargo");
  EditListaAlsoMargo = szamMezo(margok, "EditListaAlsoMargo");
  EditSzamlaFelsoMargo = szamMezo(margok, "EditSzamlaFelsoMargo");
  EditSzamlaAlsoMargo = szamMezo(margok, "EditSzamlaAlsoMargo");
  const QString mm = QStringLiteral("mm");
  megjegyzesesSor(r, 0, QStringLiteral("Listák felső margó:"), EditListaFelsoMargo, mm);
  megjegyzesesSor(r, 1, QStringLiteral("Listák alsó margó:"), EditListaAlsoMargo, mm);
  megjegyzesesSor(r, 2, QStringLiteral("Bizonylat felső margó:"), EditSzamlaFelsoMargo, mm);
  megjegyzesesSor(r, 3, QStringLiteral("Bizonylat alsó margó:"), EditSzamlaAlsoMargo, mm);
  oszlop->addWidget(margok);

  auto* stilus = new QGroupBox(QStringLiteral("Kimutatások stílus beállítása"), w);
  auto* s = new QGridLayout(stilus);
  CO_listasatir = new TSzinMinta(stilus);
  CO_listasatir->setObjectName(QStringLiteral("CO_listasatir"));
  BetutipusLista = UjLista(stilus, QStringLiteral("BetutipusLista"));
  RacsSor(s, 0, QStringLiteral("Sorvezető satírozás színe:"), CO_listasatir);
  RacsSor(s, 1, QStringLiteral("Betűtípus:"), BetutipusLista);
  oszlop->addWidget(stilus);
  return w;
}

QWidget* TNyomtatoLap::blokkCsoport() {
  auto* g = new QGroupBox(QStringLiteral("Blokknyomtató beállítása"), this);
  auto* oszlop = new QVBoxLayout(g);
  BlokkModeCombo = UjLista(g, QStringLiteral("BlokkModeCombo"));
  auto* mod = new QHBoxLayout;
  auto* modCimke = new QLabel(QStringLiteral("Üzemmód:"), g);
  modCimke->setBuddy(BlokkModeCombo);
  mod->addWidget(modCimke);
  mod->addWidget(BlokkModeCombo, 1);
  oszlop->addLayout(mod);
  BlokkMagyarazat = new QLabel(
      QStringLiteral("Állítson be blokknyomtatót, amennyiben blokk méretű egyszerűsített számlát vagy a nem számlás "
                     "vevők részére a pénztárgépes nyugtához csatolható nyugtamellékletet kíván nyomtatni a program "
                     "Nyugtás eladás funkcióján keresztül!"),
      g);
  BlokkMagyarazat->setObjectName(QStringLiteral("BlokkMagyarazat"));
  BlokkMagyarazat->setWordWrap(true);
  BlokkMagyarazat->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  // A wrapped label gets no room for its lines from the layout.
  constexpr int kMagyarazatSzelesseg = 330;
  BlokkMagyarazat->setFixedWidth(kMagyarazatSzelesseg);
  BlokkMagyarazat->setMinimumHeight(BlokkMagyarazat->heightForWidth(kMagyarazatSzelesseg));
  // The three states share one place, so the page keeps its size when the
  // mode changes.
  m_blokkLapok = new QStackedLayout;
  m_blokkLapok->addWidget(BlokkMagyarazat);
  m_blokkLapok->addWidget(grafikusPanel());
  m_blokkLapok->addWidget(direktPanel());
  oszlop->addLayout(m_blokkLapok);
  BtnTesztOldal1 = new QPushButton(TKepTarForm::Ikon(QStringLiteral("Nyomtatas")),
                                   QStringLiteral("Tesztoldal nyomtatása"), g);
  BtnTesztOldal1->setObjectName(QStringLiteral("BtnTesztOldal1"));
  BtnTesztOldal1->setAutoDefault(false);
  oszlop->addWidget(BtnTesztOldal1, 0, Qt::AlignRight);
  oszlop->addStretch(1);
  return g;
}

QWidget* TNyomtatoLap::grafikusPanel() {
  QGridLayout* r = modPanel(this, "GrafikusPanel", GrafikusPanel);
  BlokknyomtatoCombo = UjLista(GrafikusPanel, QStringLiteral("BlokknyomtatoCombo"));
  ComboBlokkBetumeret = UjLista(GrafikusPanel, QStringLiteral("ComboBlokkBetumeret"));
  EditBlokkGrafKPS = szamMezo(GrafikusPanel, "EditBlokkGrafKPS");
  EditBlokkSzelesseg = szamMezo(GrafikusPanel, "EditBlokkSzelesseg");
  EditBlokkFelsoMargo = szamMezo(GrafikusPanel, "EditBlokkFelsoMargo");
  EditBlokkBalMargo = szamMezo(GrafikusPanel, "EditBlokkBalMargo");
  CBGrafIndigo = indigo(GrafikusPanel, "CBGrafIndigo");
  RacsSor(r, 0, QStringLiteral("Blokknyomtató:"), BlokknyomtatoCombo, 2);
  RacsSor(r, 1, QStringLiteral("Betűméret:"), ComboBlokkBetumeret, 2);
  RacsSor(r, 2, QStringLiteral("Karakter/sor:"), EditBlokkGrafKPS);
  megjegyzesesSor(r, 3, QStringLiteral("Papírszélesség:"), EditBlokkSzelesseg, QStringLiteral("mm"));
  megjegyzesesSor(r, 4, QStringLiteral("Felső margó:"), EditBlokkFelsoMargo, QStringLiteral("mm"));
  megjegyzesesSor(r, 5, QStringLiteral("Bal margó:"), EditBlokkBalMargo, QStringLiteral("mm"));
  r->addWidget(CBGrafIndigo, 6, 0, 1, 3);
  r->setRowStretch(7, 1);
  return GrafikusPanel;
}

QWidget* TNyomtatoLap::direktPanel() {
  QGridLayout* r = modPanel(this, "DirektPanel", DirektPanel);
  BlokknyomtatoPort = UjMezo(DirektPanel, QStringLiteral("BlokknyomtatoPort"), 255);
  BlokknyomtatoPort->setToolTip(QStringLiteral("(pl. /dev/usb/lp0, /dev/lp0 vagy a nyomtató CUPS sorának neve)"));
  ComboKodolas = UjLista(DirektPanel, QStringLiteral("ComboKodolas"));
  EditBlokkDirektKPS = szamMezo(DirektPanel, "EditBlokkDirektKPS");
  CBDirektIndigo = indigo(DirektPanel, "CBDirektIndigo");
  RacsSor(r, 0, QStringLiteral("Nyomtató port:"), BlokknyomtatoPort, 2);
  RacsSor(r, 1, QStringLiteral("Kódkészlet:"), ComboKodolas, 2);
  RacsSor(r, 2, QStringLiteral("Karakter/sor:"), EditBlokkDirektKPS);
  r->addWidget(CBDirektIndigo, 3, 0, 1, 3);
  r->addWidget(new QLabel(QStringLiteral("Vezérlőjelek:"), DirektPanel), 4, 0, 1, 3);
  const std::pair<const char*, QLineEdit**> jelek[] = {{"Kezdő jel:", &BlokkvezerloBegin},
                                                       {"Vége / vágójel:", &BlokkvezerloEnd},
                                                       {"Normál betű:", &BlokkvezerloFontNormal},
                                                       {"Kiemelt betű:", &BlokkvezerloFontKiemelt}};
  const char* const nevek[] = {"BlokkvezerloBegin", "BlokkvezerloEnd", "BlokkvezerloFontNormal",
                               "BlokkvezerloFontKiemelt"};
  int sor = 5;
  for (const auto& [felirat, mezo] : jelek) {
    *mezo = UjMezo(DirektPanel, QString::fromLatin1(nevek[sor - 5]), 255);
    (*mezo)->setToolTip(kVezerloSugo);
    RacsSor(r, sor++, QString::fromUtf8(felirat), *mezo, 2);
  }
  return DirektPanel;
}

void TNyomtatoLap::nevLista(const QString& szekcio, const QString& kulcs, QComboBox* lista, QStringList (*nevek)()) {
  Kulcsok.push_back({TBeallitasTarolo::Felhasznalo, szekcio, kulcs, QStringLiteral("Default"),
                     [lista, nevek](const QString& v) {
                       lista->clear();
                       for (const QString& nev : nevek())
                         lista->addItem(NyomtatoNevForditas(nev));
                       // A name no longer installed selects nothing.
                       lista->setCurrentIndex(lista->findText(NyomtatoNevForditas(v)));
                     },
                     [lista] { return NyomtatoNevForditas(lista->currentText()); }, {}, {}});
}

void TNyomtatoLap::kulcsokFelvetele() {
  const TBeallitasTarolo f = TBeallitasTarolo::Felhasznalo;
  nevLista(kBeallitasok, QStringLiteral("Nyomtató"), NyomtatoCombo, NyomtatoNevek);
  nevLista(kBeallitasok, QStringLiteral("Tálca"), TalcaCombo, TalcaNevek);
  Valaszto(f, kBeallitasok, QStringLiteral("Duplex"), QStringLiteral("0"), ComboDuplex,
           Valasztasok({{"Kikapcsolva", "0"}, {"Nyomtatóvezérelt leválogatás", "1"}, {"Szimulált leválogatás", "2"}}));
  nevLista(kBeallitasok, QStringLiteral("Boríték nyomtató"), BoritekNyomtatoCombo, NyomtatoNevek);
  nevLista(kBeallitasok, QStringLiteral("Boríték Tálca"), BoritekTalcaCombo, TalcaNevek);
  Valaszto(f, kBeallitasok, QStringLiteral("PDF AutoEmbedFonts"), QStringLiteral("1"), PDFCombo,
           Valasztasok({{"Beágyazott betűk nélkül (kis fájlméret)", "0"}, {"Beágyazott betűkkel (nagy fájlméret)", "1"}}));
  Valaszto(f, kBeallitasok, QStringLiteral("PDF quality"), QStringLiteral("108"), PDFComboQual,
           Valasztasok({{"Vázlat (formázás nélkül)", "DRAFT"},
                        {"Gyors", "108"},
                        {"Átlagos", "125"},
                        {"Jó", "150"},
                        {"Magas (lassú)", "175"},
                        {"Maximális (lassú)", "200"}}),
           1);
  const std::pair<const char*, QLineEdit*> margok[] = {{"Margó felső", EditListaFelsoMargo},
                                                       {"Margó alsó", EditListaAlsoMargo},
                                                       {"BIZONYLAT Margó felső", EditSzamlaFelsoMargo},
                                                       {"BIZONYLAT Margó alsó", EditSzamlaAlsoMargo}};
  for (const auto& [kulcs, mezo] : margok)
    Szam(f, kBeallitasok, QString::fromUtf8(kulcs), QStringLiteral("8"), mezo);
  Kulcsok.push_back({f, QStringLiteral("Színek"), QStringLiteral("Lista nyomtatás brush"),
                     QString::number(TSzinek{}.SzinListaNyomtatas),
                     [this](const QString& v) { CO_listasatir->SzinBeallitas(v.toInt()); },
                     [this] { return QString::number(CO_listasatir->Szin()); },
                     [] { return QString::number(Szinek().SzinListaNyomtatas); }, {}});
  Kulcsok.push_back({f, QStringLiteral("Nyomtatás"), QStringLiteral("Lista font name"), kPalatino,
                     [this](const QString& v) {
                       BetutipusListaFeltoltes(BetutipusLista);
                       int i = BetutipusLista->findText(v);
                       if (i < 0)
                         i = BetutipusLista->findText(kPalatino);
                       BetutipusLista->setCurrentIndex(std::max(i, 0));
                     },
                     [this] { return BetutipusLista->currentText(); }, {}, {}});
  blokkKulcsokFelvetele();
}

void TNyomtatoLap::blokkKulcsokFelvetele() {
  const TBeallitasTarolo f = TBeallitasTarolo::Felhasznalo;
  Valaszto(f, kBlokk, QStringLiteral("Üzemmód"), QString(), BlokkModeCombo,
           Valasztasok({{"Nincs blokknyomtató beállítva", ""},
                        {"Grafikus (lassú) nyomtatás", "Grafikus"},
                        {"Közvetlen (gyors) nyomtatás", "Direkt"}}));
  const auto betoltes = Kulcsok.back().Betolt;
  Kulcsok.back().Betolt = [this, betoltes](const QString& v) {
    m_betoltes = true;
    betoltes(v);
  };
  const size_t grafikusElso = Kulcsok.size();
  nevLista(kBlokk, QStringLiteral("Grafikus nyomtató"), BlokknyomtatoCombo, NyomtatoNevek);
  Valaszto(f, kBlokk, QStringLiteral("Font size"), QStringLiteral("9"), ComboBlokkBetumeret,
           Valasztasok({{"Kicsi", "8"}, {"Normál", "9"}}), 1);
  const auto szam = [this, f](const char* kulcs, const char* alap, QLineEdit* mezo) {
    Szam(f, kBlokk, QString::fromUtf8(kulcs), QString::fromLatin1(alap), mezo);
  };
  szam("Karakter per sor (Grafikus)", "32", EditBlokkGrafKPS);
  szam("Papírszélesség", "76", EditBlokkSzelesseg);
  szam("Blokk Margó felső", "1", EditBlokkFelsoMargo);
  szam("Blokk Margó bal", "1", EditBlokkBalMargo);
  Jelolo(f, kBlokk, QStringLiteral("Indigós papír (Grafikus)"), QStringLiteral("0"), CBGrafIndigo);
  const size_t direktElso = Kulcsok.size();
  Szoveg(f, kBlokk, QStringLiteral("Nyomtató port"), QStringLiteral("/dev/usb/lp0"), BlokknyomtatoPort);
  Valaszto(f, kBlokk, QStringLiteral("Karakterkódolás"), QStringLiteral("852 HUN"), ComboKodolas,
           Valasztasok({{"437 US", "437 US"}, {"852 HUN", "852 HUN"}, {"Windows", "Windows"}}), 1);
  szam("Karakter per sor (Direkt)", "40", EditBlokkDirektKPS);
  Jelolo(f, kBlokk, QStringLiteral("Indigós papír (Direkt)"), QStringLiteral("0"), CBDirektIndigo);
  const std::pair<const char*, const char*> jelek[] = {{"Vezerlő begin doc", "#27#64"},
                                                       {"Vezerlő end doc", "#13#10#12"},
                                                       {"Vezerlő normál betű", "#27#33#1"},
                                                       {"Vezerlő magas betű", "#27#33#17"}};
  QLineEdit* const mezok[] = {BlokkvezerloBegin, BlokkvezerloEnd, BlokkvezerloFontNormal, BlokkvezerloFontKiemelt};
  for (int i = 0; i < 4; ++i)
    Szoveg(f, kBlokk, QString::fromUtf8(jelek[i].first), QString::fromLatin1(jelek[i].second), mezok[i]);
  for (size_t i = grafikusElso; i < Kulcsok.size(); ++i)
    Kulcsok[i].Aktiv = [this, grafikusKulcs = i < direktElso] {
      return m_betoltes || (grafikusKulcs ? grafikus() : direkt());
    };
}

bool TNyomtatoLap::grafikus() const { return BlokkModeCombo->currentData().toString() == kGrafikus; }

bool TNyomtatoLap::direkt() const { return BlokkModeCombo->currentData().toString() == kDirekt; }

void TNyomtatoLap::BlokkModeComboChange() {
  const bool graf = grafikus();
  const bool dir = direkt();
  BtnTesztOldal1->setVisible(graf || dir);
  BtnTesztOldal1->raise();
  m_blokkLapok->setCurrentIndex(graf ? 1 : dir ? 2 : 0);
  BlokkMagyarazat->setVisible(!graf && !dir);
  GrafikusPanel->setVisible(graf);
  GrafikusPanel->setEnabled(graf);
  DirektPanel->setVisible(dir);
  DirektPanel->setEnabled(dir);
}

bool TNyomtatoLap::ellenorzes() {
  const auto osszeg = [](QLineEdit* a, QLineEdit* b) { return SzamMezoErtek(a).toInt() + SzamMezoErtek(b).toInt(); };
  if ((osszeg(EditListaFelsoMargo, EditListaAlsoMargo) > 100 || osszeg(EditSzamlaFelsoMargo, EditSzamlaAlsoMargo) > 100 ||
       (grafikus() && SzamMezoErtek(EditBlokkBalMargo).toInt() >= 10)) &&
      !IgenNemKerdes(QStringLiteral("A szélsőséges margó beállítás hibás nyomtatáshoz vezethet! Biztos benne, hogy "
                                    "elmenti a megadott margó beállításokat?"),
                     QStringLiteral("Figyelmeztetés")))
    return false;
  const QString kevesKarakter = QStringLiteral("28-nál kevesebb karakter/sor beállítás nem támogatott!");
  if (grafikus()) {
    if (SzamMezoErtek(EditBlokkGrafKPS).toInt() < kMinKarakter)
      return Elutasitas(kevesKarakter, EditBlokkGrafKPS);
    if (SzamMezoErtek(EditBlokkSzelesseg).toInt() < kMinSzelesseg)
      return Elutasitas(QStringLiteral("57 mm-nél kisebb papírszélesség nem támogatott!"), EditBlokkSzelesseg);
  }
  if (direkt()) {
    if (SzamMezoErtek(EditBlokkDirektKPS).toInt() < kMinKarakter)
      return Elutasitas(kevesKarakter, EditBlokkDirektKPS);
    const QString port = BlokknyomtatoPort->text();
    if (port.trimmed().isEmpty())
      return Elutasitas(QStringLiteral("Kérem, adja meg a nyomtató port beállítást (pl. /dev/usb/lp0)!"),
                        BlokknyomtatoPort);
    if (!ismertPort(port))
      return Elutasitas(
          QStringLiteral("Nem szabványos nyomtató portot adott meg: ") + port + QStringLiteral("\r\r") +
              QStringLiteral("USB-s blokknyomtató esetén írja be a nyomtató eszközének elérési útját (pl. "
                             "/dev/usb/lp0), vagy a nyomtató CUPS sorának nevét a nyomtató port helyére!"),
          BlokknyomtatoPort);
  }
  return true;
}

void TNyomtatoLap::BtnTesztOldal1Click() {
  const auto& nyomtatas = FoablakAblakok().BlokkNyomtatas;
  if (!nyomtatas)
    return;
  if (!IgenNemKerdes(QStringLiteral("A tesztoldal nyomtatása előtt a jelenlegi beállítások mentésre kerülnek!\r"
                                    "Elmenthetők a jelenlegi beállítások?"),
                     QStringLiteral("Figyelmeztetés")))
    return;
  BtnTesztOldal1->setFocus();
  if (!Mentes())
    return;
  TNyomtatasAdatok adatok;
  adatok.BizonylatID = 0;
  // Graphic mode previews the page; direct mode prints it.
  adatok.Nyomtatas = !grafikus();
  nyomtatas(adatok);
}
