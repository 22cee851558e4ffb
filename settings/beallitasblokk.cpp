#include "settings/beallitasblokk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "common/beallitasok.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/foablakfrissitok.h"
#include "settings/beallitashivasok.h"

namespace {

const QString kNyugtaElotag = QStringLiteral("Nyugta elotag");
const QString kAlapElotag = QStringLiteral("NYM");
const QString kHaziElotag = QStringLiteral("Házipénztár elotag");
const QString kPeldanyHiba = QStringLiteral("A példányszám nem lehet 0!");
constexpr int kLablecHossz = 255;

QLineEdit* szamMezo(QWidget* szulo, const char* nev, int hossz) {
  QLineEdit* m = UjMezo(szulo, QString::fromLatin1(nev), hossz);
  m->setFixedWidth(12 + 10 * hossz);
  SzamMezo(m, hossz);
  return m;
}

// Leaving the field empty or with "0" sets "1".
void legalabbEgy(QLineEdit* mezo) {
  QObject::connect(mezo, &QLineEdit::editingFinished, mezo, [mezo] {
    const QString s = mezo->text().trimmed();
    if (s.isEmpty() || s == QLatin1String("0"))
      mezo->setText(QStringLiteral("1"));
  });
}

QLineEdit* betuMezo(QWidget* szulo, const char* nev, const QString& minta, int hossz) {
  QLineEdit* m = UjMezo(szulo, QString::fromLatin1(nev), hossz);
  m->setFixedWidth(12 + 12 * hossz);
  m->setValidator(new QRegularExpressionValidator(QRegularExpression(minta), m));
  return m;
}

// A footer: multi-line, at most 255 characters, Tab leaves it.
QPlainTextEdit* lablecMezo(QWidget* szulo, const char* nev) {
  auto* m = new QPlainTextEdit(szulo);
  m->setObjectName(QString::fromLatin1(nev));
  m->setTabChangesFocus(true);
  m->setFixedHeight(68);
  QObject::connect(m, &QPlainTextEdit::textChanged, m, [m] {
    const QString s = m->toPlainText();
    if (s.size() > kLablecHossz)
      m->setPlainText(s.left(kLablecHossz));
  });
  return m;
}

// Wide enough for the company's own address item.
QComboBox* profilLista(QWidget* szulo, const char* nev) {
  QComboBox* l = UjLista(szulo, QString::fromLatin1(nev));
  l->setMinimumContentsLength(36);
  return l;
}

// A field with a note after it.
QLayout* megjegyzessel(QWidget* mezo, const QString& megjegyzes) {
  auto* s = new QHBoxLayout;
  s->addWidget(mezo);
  s->addWidget(new QLabel(megjegyzes, mezo->parentWidget()), 1);
  return s;
}

void racsSorMegjegyzessel(QGridLayout* racs, int sor, const QString& felirat, QWidget* mezo,
                          const QString& megjegyzes) {
  auto* cimke = new QLabel(felirat, mezo->parentWidget());
  cimke->setBuddy(mezo);
  racs->addWidget(cimke, sor, 0);
  racs->addLayout(megjegyzessel(mezo, megjegyzes), sor, 1);
}

std::vector<TValasztas> sajatFelirattal(std::initializer_list<const char*> feliratok) {
  std::vector<TValasztas> v;
  for (const char* f : feliratok)
    v.push_back({QString::fromUtf8(f), QString::fromUtf8(f)});
  return v;
}

// A profile chosen on the page (not the company's own address) that has
// been deleted since: the warning, false.
bool profilMegvan(QComboBox* lista) {
  if (lista->currentIndex() <= 0 ||
      RekordLetezik(MainConnection, lista->currentData().toInt(), QStringLiteral("SZALLITOIPROFIL"), QStringLiteral("ID")))
    return true;
  return Elutasitas(QStringLiteral("Ezt a szállító profilt egy másik felhasználó törölte a rendszerből!"), lista);
}

}  // namespace

TBlokkLap::TBlokkLap(QWidget* szulo)
    : TBeallitasLap(QStringLiteral("BlokkBeallPanel"), QStringLiteral("BEALLIT_BLOKK"),
                    QStringLiteral("beallitasok_nyugta.htm"), szulo) {
  auto* racs = new QGridLayout(this);
  racs->addWidget(nyugtaCsoport(), 0, 0);
  racs->addWidget(egyszerusitettCsoport(), 0, 1);
  racs->addWidget(kapcsolok(), 1, 0, 1, 2);
  Tomorites();
  kulcsokFelvetele();
  ElsoMezo = NyugtaAlcime;
  BetoltesUtan = [this] {
    const Qt::FocusPolicy fokusz = Foablak().EnterNavigacio ? Qt::ClickFocus : Qt::StrongFocus;
    NyugtaLablec->setFocusPolicy(fokusz);
    EgySzlaLablec->setFocusPolicy(fokusz);
  };
  Ellenorzes = [this] { return ellenorzes(); };
  Utomunka = [this] {
    if (const auto& menuk = BeallitasHivasok().BlokkosErtekesitesMenukOnOff)
      menuk(CBBlokkosErtekesites->isChecked());
  };
}

QWidget* TBlokkLap::nyugtaCsoport() {
  auto* g = new QGroupBox(QStringLiteral("Nyugtamelléklet"), this);
  auto* r = new QGridLayout(g);
  NyugtaAlcime = UjMezo(g, QStringLiteral("NyugtaAlcime"), 50);
  NyugtaSzallitoiProfil = profilLista(g, "NyugtaSzallitoiProfil");
  NyugtaLablec = lablecMezo(g, "NyugtaLablec");
  NyugtaTermekCombo = UjLista(g, QStringLiteral("NyugtaTermekCombo"));
  NyugtaPeldany = szamMezo(g, "NyugtaPeldany", 1);
  EditNyugtaElotag = betuMezo(g, "EditNyugtaElotag", QStringLiteral("[0-9A-Za-z]{0,3}"), 3);
  EditNyugtaIndulo = szamMezo(g, "EditNyugtaIndulo", 4);
  legalabbEgy(EditNyugtaIndulo);
  RacsSor(r, 0, QStringLiteral("Bizonylat alcíme:"), NyugtaAlcime);
  RacsSor(r, 1, QStringLiteral("Szállítói profil:"), NyugtaSzallitoiProfil);
  RacsSor(r, 2, QStringLiteral("Lábléc:"), NyugtaLablec);
  RacsSor(r, 3, QStringLiteral("Termék adatok:"), NyugtaTermekCombo);
  racsSorMegjegyzessel(r, 4, QStringLiteral("Példányszám:"), NyugtaPeldany, QStringLiteral("(állítható 1-9-ig)"));
  racsSorMegjegyzessel(r, 5, QStringLiteral("Előtag:"), EditNyugtaElotag, QStringLiteral("(pontosan 3 karakter)"));
  racsSorMegjegyzessel(r, 6, QStringLiteral("Induló sorszám:"), EditNyugtaIndulo,
                       QStringLiteral("(állítható 1-9999-ig)"));
  r->setColumnStretch(1, 1);
  r->setRowStretch(7, 1);
  return g;
}

QWidget* TBlokkLap::egyszerusitettCsoport() {
  auto* g = new QGroupBox(QStringLiteral("Egyszerűsített számla"), this);
  auto* r = new QGridLayout(g);
  EgySzlaSzallitoiProfil = profilLista(g, "EgySzlaSzallitoiProfil");
  EgySzlaLablec = lablecMezo(g, "EgySzlaLablec");
  EgySzlaTermekCombo = UjLista(g, QStringLiteral("EgySzlaTermekCombo"));
  EgySzlaPeldany = szamMezo(g, "EgySzlaPeldany", 1);
  RacsSor(r, 0, QStringLiteral("Szállítói profil:"), EgySzlaSzallitoiProfil);
  RacsSor(r, 1, QStringLiteral("Lábléc:"), EgySzlaLablec);
  RacsSor(r, 2, QStringLiteral("Termék adatok:"), EgySzlaTermekCombo);
  racsSorMegjegyzessel(r, 3, QStringLiteral("Példányszám:"), EgySzlaPeldany, QStringLiteral("(állítható 1-9-ig)"));
  auto* megjegyzes = new QLabel(QStringLiteral("A számlaszám előtagra és induló sorszámra vonatkozó beállítások a "
                                               "Számlázási beállítások résznél állíthatók be!"),
                                g);
  megjegyzes->setWordWrap(true);
  r->addWidget(megjegyzes, 4, 0, 1, 2);
  r->setColumnStretch(1, 1);
  r->setRowStretch(5, 1);
  return g;
}

QWidget* TBlokkLap::kapcsolok() {
  auto* g = new QGroupBox(this);
  auto* oszlop = new QVBoxLayout(g);
  const auto jelolo = [g, oszlop](const char* nev, const char* felirat) {
    QCheckBox* c = UjJelolo(g, QString::fromLatin1(nev), QString::fromUtf8(felirat));
    oszlop->addWidget(c);
    return c;
  };
  CBBlokkosErtekesites = jelolo("CBBlokkosErtekesites",
                                "Nyugtás eladás (lakossági értékesítések rögzítése) funkció használata");
  CBBlokkosTeteles = jelolo("CBBlokkosTeteles", "Tételes megjegyzés nyomtatása ");
  CBBlokkosGyariszam = jelolo("CBBlokkosGyariszam", "Gyári szám nyomtatása");
  CBBlokkosUAdatRejtNyugta =
      jelolo("CBBlokkosUAdatRejtNyugta", "Ügyféladatok elrejtése a nyugtamelléklet nyomtatásakor");
  CBBlokkosArkategValasztas = jelolo("CBBlokkosArkategValasztas",
                                     "Árkategória kézi kiválasztása olyan termékek esetén, amikhez több árkategória "
                                     "tartozik");
  return g;
}

void TBlokkLap::kulcsokFelvetele() {
  const TBeallitasTarolo ceg = TBeallitasTarolo::Ceg;
  const auto kulcs = [](const char* k) { return QString::fromUtf8(k); };
  const auto lablec = [this, ceg](const char* k, const char* alap, QPlainTextEdit* memo) {
    Kulcsok.push_back({ceg, QString(), QString::fromUtf8(k), QString::fromUtf8(alap),
                       [memo](const QString& v) { memo->setPlainText(v); }, [memo] { return memo->toPlainText(); },
                       {}, {}});
  };
  const auto jelolo = [this, ceg](const char* k, const char* alap, QCheckBox* doboz) {
    Jelolo(ceg, QString(), QString::fromUtf8(k), QString::fromLatin1(alap), doboz);
  };
  Szoveg(ceg, QString(), kulcs("Nyugtamelléklet másodlagos cím"), QStringLiteral("(Nem adóügyi bizonylat!)"),
         NyugtaAlcime, false);
  profilKulcs(kulcs("Nyugta profil kód"), NyugtaSzallitoiProfil, true);
  lablec("Nyugta lábléc", "Köszönjük a vásárlást!", NyugtaLablec);
  Valaszto(ceg, QString(), kulcs("Nyugta megnevezés sor"), QStringLiteral("Megnevezés"), NyugtaTermekCombo,
           sajatFelirattal({"Megnevezés", "Cikkszám, megnevezés", "Termékkód, megnevezés"}));
  Szam(ceg, QString(), kulcs("Nyugta példányszáma"), QStringLiteral("1"), NyugtaPeldany);
  Szoveg(ceg, QString(), kNyugtaElotag, kAlapElotag, EditNyugtaElotag, false);
  Szam(ceg, QString(), kulcs("Kezdő sorszám (NYUGTA)"), QStringLiteral("1"), EditNyugtaIndulo);
  profilKulcs(kulcs("Egyszerűszla profil kód"), EgySzlaSzallitoiProfil, false);
  lablec("Egyszerűszla lábléc",
         "Továbbértékesítés esetén a jövedéki termék származásának igazolására nem alkalmas!", EgySzlaLablec);
  Valaszto(ceg, QString(), kulcs("Egyszerűszla megnevezés sor"), QStringLiteral("Megnevezés"), EgySzlaTermekCombo,
           sajatFelirattal({"Megnevezés", "Megnevezés, Vtsz/Szj/Teszor", "Cikkszám, megnevezés",
                            "Cikkszám, megnevezés, Vtsz/Szj/Teszor", "Termékkód, megnevezés",
                            "Termékkód, megnevezés, Vtsz/Szj/Teszor"}));
  Szam(ceg, QString(), kulcs("Egyszerűszla példányszáma"), QStringLiteral("2"), EgySzlaPeldany);
  jelolo("Blokknyomtatós értékesítés", "1", CBBlokkosErtekesites);
  jelolo("Blokk tételes megjegyzés nyomtatás", "0", CBBlokkosTeteles);
  jelolo("Blokk gyári szám nyomtatás", "0", CBBlokkosGyariszam);
  jelolo("Ügyféladatok elrejtése a nyugtán", "0", CBBlokkosUAdatRejtNyugta);
  jelolo("Blokknyomtatós értékesítés kézi árválasztás", "0", CBBlokkosArkategValasztas);
}

// A profile key selects the position of its id; the first key's loading
// fills both lists.
void TBlokkLap::profilKulcs(const QString& kulcs, QComboBox* lista, bool tolt) {
  Kulcsok.push_back({TBeallitasTarolo::Ceg, QString(), kulcs, QStringLiteral("0"),
                     [this, lista, tolt](const QString& v) {
                       if (tolt)
                         profilokToltese();
                       bool szam = false;
                       const int id = v.trimmed().toInt(&szam);
                       lista->setCurrentIndex(szam ? std::max(lista->findData(id), 0) : 0);
                     },
                     [lista] { return QString::number(lista->currentData().toInt()); }, {}, {}});
}

void TBlokkLap::profilokToltese() {
  for (QComboBox* lista : {NyugtaSzallitoiProfil, EgySzlaSzallitoiProfil}) {
    lista->clear();
    lista->addItem(QStringLiteral("Alapbeállítás (Céges címadatok) szerint"), 0);
  }
  try {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select id,megnevezes from szallitoiprofil order by megnevezes"));
    for (; !q.Eof(); q.Next())
      for (QComboBox* lista : {NyugtaSzallitoiProfil, EgySzlaSzallitoiProfil})
        lista->addItem(q.AsString(QStringLiteral("megnevezes")), q.AsInteger(QStringLiteral("id")));
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(QStringLiteral("A szállítói profilok betöltése nem sikerült!"));
  }
}

bool TBlokkLap::ellenorzes() {
  if (SzamMezoErtek(NyugtaPeldany).toInt() <= 0)
    return Elutasitas(kPeldanyHiba, NyugtaPeldany);
  const QString elotag = EditNyugtaElotag->text().trimmed();
  if (elotag.size() != 3)
    return Elutasitas(QStringLiteral("Az egyértelmű megkülönböztetés végett a nyugtamelléklet előtagjának 3 "
                                     "karakterből kell állnia!"),
                      EditNyugtaElotag);
  if (elotag != BeallitasOlvas(kNyugtaElotag, kAlapElotag)) {
    EditNyugtaElotag->setFocus();
    if (!IgenNemKerdes(QStringLiteral("Ön megváltoztatta a nyugtamelléklet előtagját!\rÚj bizonylattömb esetén a "
                                      "megadott kezdősorszámtól indul majd a sorszámozás, már meglévő bizonylattömb "
                                      "esetén pedig folytatódik.\r\rBiztosan szeretné elmenteni ezt a beállítást?"),
                       QStringLiteral("Figyelmeztetés")))
      return false;
  }
  const int indulo = SzamMezoErtek(EditNyugtaIndulo).toInt();
  EditNyugtaIndulo->setText(QString::number(indulo));
  if (indulo < 1)
    return Elutasitas(QStringLiteral("A nyugtamelléklet kezdő sorszámának legalább 1-től kell indulnia!"),
                      EditNyugtaIndulo);
  if (SzamMezoErtek(EgySzlaPeldany).toInt() < 1)
    return Elutasitas(kPeldanyHiba, EgySzlaPeldany);
  return profilMegvan(NyugtaSzallitoiProfil) && profilMegvan(EgySzlaSzallitoiProfil);
}

void TBlokkLap::PenztargepBtnClick() {
  const auto& keszito = BeallitasHivasok().PenztargepBeallForm;
  if (!keszito)
    return;
  if (!CBBlokkosErtekesites->isChecked()) {
    Elutasitas(QStringLiteral("A pénztárgép beállítása előtt kapcsolja be a Nyugtás eladás funkciót!"),
               CBBlokkosErtekesites);
    return;
  }
  if (std::unique_ptr<QDialog> ablak = keszito())
    ModalMutat(ablak.get());
}

THazipenztarLap::THazipenztarLap(QWidget* szulo)
    : TBeallitasLap(QStringLiteral("HazipenztarPanel"), QStringLiteral("BEALLIT_HAZIPENZTAR"),
                    QStringLiteral("beallitasok_hazipenztar.htm"), szulo) {
  auto* oszlop = new QVBoxLayout(this);
  auto* g = new QGroupBox(this);
  auto* r = new QGridLayout(g);
  CBHazipenztarKell = UjJelolo(g, QStringLiteral("CBHazipenztarKell"), QStringLiteral("Házipénztár használata"));
  r->addWidget(CBHazipenztarKell, 0, 0, 1, 2);
  HaziLapA4 = new QRadioButton(QStringLiteral("A4"), g);
  HaziLapA4->setObjectName(QStringLiteral("HaziLapA4"));
  HaziLapA5 = new QRadioButton(QStringLiteral("A5"), g);
  HaziLapA5->setObjectName(QStringLiteral("HaziLapA5"));
  auto* lap = new QHBoxLayout;
  lap->addWidget(HaziLapA4);
  lap->addWidget(HaziLapA5);
  lap->addStretch(1);
  r->addWidget(new QLabel(QStringLiteral("Lap típusa:"), g), 1, 0);
  r->addLayout(lap, 1, 1);
  EditHPBevPLD = szamMezo(g, "EditHPBevPLD", 1);
  EditHPKiaPLD = szamMezo(g, "EditHPKiaPLD", 1);
  legalabbEgy(EditHPBevPLD);
  legalabbEgy(EditHPKiaPLD);
  racsSorMegjegyzessel(r, 2, QStringLiteral("Bevételi pénztárbizonylat:"), EditHPBevPLD, QStringLiteral("példány"));
  racsSorMegjegyzessel(r, 3, QStringLiteral("Kiadási pénztárbizonylat:"), EditHPKiaPLD, QStringLiteral("példány"));
  HPTelephelyElotag = betuMezo(g, "HPTelephelyElotag", QStringLiteral("[A-Za-z]?"), 1);
  connect(HPTelephelyElotag, &QLineEdit::textEdited, HPTelephelyElotag,
          [this](const QString& s) { HPTelephelyElotag->setText(s.toUpper()); });
  racsSorMegjegyzessel(r, 4, QStringLiteral("Telephely előtag:"), HPTelephelyElotag,
                       QStringLiteral("(max. 1 karakter!)"));
  CBHaziBizonylatraCegnev = UjJelolo(g, QStringLiteral("CBHaziBizonylatraCegnev"),
                                     QStringLiteral("Cégnév feltüntetése a pénztárbizonylaton"));
  r->addWidget(CBHaziBizonylatraCegnev, 5, 0, 1, 2);
  oszlop->addWidget(g);

  auto* kivetelek = new QGroupBox(QStringLiteral("Kivételek pénztárgép használata esetén"), this);
  auto* k = new QVBoxLayout(kivetelek);
  k->addWidget(new QLabel(QStringLiteral("NE kerüljenek be automatikusan a házipénztárba..."), kivetelek));
  CBHaziKihagy1 = UjJelolo(kivetelek, QStringLiteral("CBHaziKihagy1"),
                           QStringLiteral("...a nyugtás eladások, egysz. számlák kiegyenlítései"));
  CBHaziKihagy2 = UjJelolo(kivetelek, QStringLiteral("CBHaziKihagy2"),
                           QStringLiteral("...a készpénzes A4-es kimenő számlák kiegyenlítései"));
  k->addWidget(CBHaziKihagy1);
  k->addWidget(CBHaziKihagy2);
  oszlop->addWidget(kivetelek);
  auto* egyenleg = new QLabel(QStringLiteral("(Az egyenlegre vonatkozó beállításokat a főképernyőn a Törzsadatok "
                                             "gombra kattintva pénznemenként lehet meghatározni!)"),
                              this);
  egyenleg->setWordWrap(true);
  oszlop->addWidget(egyenleg);
  Tomorites();
  kulcsokFelvetele();
  ElsoMezo = CBHazipenztarKell;
  Ellenorzes = [this] { return ellenorzes(); };
  Utomunka = [] {
    if (const auto& penztar = BeallitasHivasok().HazipenztarOnOff)
      penztar();
    if (const auto& info = FoablakFrissitok().InfoPanelFrissites)
      info();
  };
}

void THazipenztarLap::kulcsokFelvetele() {
  const TBeallitasTarolo ceg = TBeallitasTarolo::Ceg;
  Jelolo(ceg, QString(), QStringLiteral("Házipénztár kell"), QStringLiteral("1"), CBHazipenztarKell);
  Kulcsok.push_back({ceg, QString(), QStringLiteral("Házipénztár papírtípus"), QStringLiteral("A4"),
                     [this](const QString& v) { (v == QLatin1String("A4") ? HaziLapA4 : HaziLapA5)->setChecked(true); },
                     [this] { return HaziLapA4->isChecked() ? QStringLiteral("A4") : QStringLiteral("A5"); }, {}, {}});
  Szam(ceg, QString(), QStringLiteral("Házipénztár bevételi példány"), QStringLiteral("3"), EditHPBevPLD);
  Szam(ceg, QString(), QStringLiteral("Házipénztár kiadási példány"), QStringLiteral("2"), EditHPKiaPLD);
  Kulcsok.push_back({ceg, QString(), kHaziElotag, QString(),
                     [this](const QString& v) { HPTelephelyElotag->setText(v.trimmed().toUpper()); },
                     [this] { return HPTelephelyElotag->text().trimmed().toUpper(); }, {}, {}});
  Jelolo(ceg, QString(), QStringLiteral("Pénztárbizonylaton cégnév feltüntetése"), QStringLiteral("1"),
         CBHaziBizonylatraCegnev);
  Jelolo(ceg, QString(), QStringLiteral("Házipénztár blokkos eladás kihagy"), QStringLiteral("0"), CBHaziKihagy1);
  Jelolo(ceg, QString(), QStringLiteral("Házipénztár számlás eladás kihagy"), QStringLiteral("0"), CBHaziKihagy2);
}

bool THazipenztarLap::ellenorzes() {
  const QString elotag = HPTelephelyElotag->text().trimmed().toUpper();
  if (elotag == QLatin1String("B") || elotag == QLatin1String("K"))
    return Elutasitas(QStringLiteral("A telephely előtag betűjele nem lehet \"B\" vagy \"K\" betű!"), HPTelephelyElotag);
  if (elotag != BeallitasOlvas(kHaziElotag, QString()).trimmed().toUpper() &&
      RekordSzam(MainConnection, QStringLiteral("ID"), QStringLiteral("PENZMOZGASOK"), QStringLiteral("PVAGYB='P'")) > 0)
    return Elutasitas(
        QStringLiteral("A telephely előtag csak a házipénztárban történő első rögzítés előtt változtatható meg!"),
        HPTelephelyElotag);
  return true;
}
