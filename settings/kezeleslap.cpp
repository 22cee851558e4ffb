#include "settings/kezeleslap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/helyimappak.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"
#include "settings/beallitaskapcsolatok.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kMouseWheel = QStringLiteral("MOUSEWHEELROUTINGCHECK");

std::vector<TValasztas> emlekeztetoElemek() {
  std::vector<TValasztas> v{{QStringLiteral("Kikapcsolva"), QStringLiteral("0")}};
  for (int n = 1; n <= 31; ++n)
    v.push_back({QString::number(n) + QStringLiteral(" naponta"), QString::number(n)});
  return v;
}

std::vector<TValasztas> megtartottMentesek() {
  std::vector<TValasztas> v;
  for (const int n : {3, 5, 7, 10, 14, 30})
    v.push_back({QStringLiteral("Utolsó %1 mentés").arg(n), QString::number(n)});
  v.push_back({QStringLiteral("Minden megtartása"), QStringLiteral("0")});
  return v;
}

}  // namespace

TKezelesLap::TKezelesLap(QWidget* szulo)
    : TBeallitasLap(QStringLiteral("KezelesPanel"), QStringLiteral("BEALLIT_KEZELES"),
                    QStringLiteral("beallitasok_kezeles.htm"), szulo) {
  auto* sor = new QHBoxLayout(this);
  sor->addWidget(bal(), 1);
  sor->addWidget(jobb(), 1);
  Tomorites();
  kulcsokFelvetele();
  AutMentesBekotese(ComboAutMentes, ComboAutMentesFajlok, EditAutMentesHelye);
  ElsoMezo = CBENTERKELL;
  BetoltesUtan = [this] {
    CBMouseWheelRouting->setEnabled(!CBMouseWheelRouting->isChecked());
    ElsoMezo = CBENTERKELL->isChecked() ? CBENTERKELL : CBENTERNEMKELL;
  };
  Ellenorzes = [this] { return ellenorzes(); };
  Utomunka = [this] {
    Foablak().EnterNavigacio = CBENTERKELL->isChecked();
    Foablak().TermekSzuresMegtartas = CBTermekSzurMemo->isChecked();
  };
}

QWidget* TKezelesLap::bal() {
  auto* w = new QWidget(this);
  auto* oszlop = new QVBoxLayout(w);
  oszlop->setContentsMargins(0, 0, 0, 0);
  auto* enter = new QGroupBox(QStringLiteral("ENTER billentyű használata"), w);
  auto* enterOszlop = new QVBoxLayout(enter);
  CBENTERKELL = new QRadioButton(QStringLiteral("Az ENTER billentyűt a mezők közötti navigáláshoz használom"), enter);
  CBENTERKELL->setObjectName(QStringLiteral("CBENTERKELL"));
  CBENTERNEMKELL =
      new QRadioButton(QStringLiteral("Az ENTER billentyűt az ablak elfogadásához használom (pl. Mentés gomb)"), enter);
  CBENTERNEMKELL->setObjectName(QStringLiteral("CBENTERNEMKELL"));
  enterOszlop->addWidget(CBENTERKELL);
  enterOszlop->addWidget(CBENTERNEMKELL);
  oszlop->addWidget(enter);

  auto* listak = new QGroupBox(w);
  auto* r = new QGridLayout(listak);
  ComboPartnerTallozas = UjLista(listak, QStringLiteral("ComboPartnerTallozas"));
  ComboTermekTallozas = UjLista(listak, QStringLiteral("ComboTermekTallozas"));
  ComboSzamlaSzures = UjLista(listak, QStringLiteral("ComboSzamlaSzures"));
  ComboKimutIdoszak = UjLista(listak, QStringLiteral("ComboKimutIdoszak"));
  RacsSor(r, 0, QStringLiteral("Partner keresésnél elsődleges adat:"), ComboPartnerTallozas);
  RacsSor(r, 1, QStringLiteral("Termék keresésnél elsődleges adat:"), ComboTermekTallozas);
  RacsSor(r, 2, QStringLiteral("Szűréseknél elsődleges adat:"), ComboSzamlaSzures);
  RacsSor(r, 3, QStringLiteral("Szűréseknél felajánlott időszak:"), ComboKimutIdoszak);
  oszlop->addWidget(listak);

  auto* dobozok = new QGroupBox(w);
  auto* d = new QVBoxLayout(dobozok);
  const auto jelolo = [dobozok, d](const char* nev, const char* felirat) {
    QCheckBox* c = UjJelolo(dobozok, QString::fromLatin1(nev), QString::fromUtf8(felirat));
    d->addWidget(c);
    return c;
  };
  CBVillamszures = jelolo("CBVillamszures", "Megnevezésre (névre) történő villámszűrés a partner- és cikktörzsben");
  CBKepGyorsnezet = jelolo("CBKepGyorsnezet", "Kép gyorsnézet megjelenítése a terméknyilvántartás ablakban");
  CBInfoPult = jelolo("CBInfoPult", "Információs pult megjelenítése a program indulásakor");
  CBSzuroAblakKell =
      jelolo("CBSzuroAblakKell", "A bizonylatok áttekintése és a kimutatások előtt mindig legyen szűrő ablak");
  CBUgrasElsoSzamlara = jelolo("CBUgrasElsoSzamlara", "Bizonylatok áttekintésénél ugrás a táblázat első sorára");
  CBTermekSzurMemo = jelolo("CBTermekSzurMemo", "Terméknyilvántartás szűrés megjegyzése bizonylat kiállításakor");
  CBFolyamatosRogzitesUzenet =
      jelolo("CBFolyamatosRogzitesUzenet", "Folyamatos rögzítés üzemmódban a mentés után legyen üzenet");
  CBKilepKerdes = jelolo("CBKilepKerdes", "Programból történő kilépéskor mindig legyen figyelmeztető üzenet");
  CBMouseWheelRouting =
      jelolo("CBMouseWheelRouting", "Inaktív ablak görgetés Windows funkció használatának engedélyezése");
  oszlop->addWidget(dobozok);
  oszlop->addStretch(1);
  return w;
}

QWidget* TKezelesLap::jobb() {
  auto* w = new QWidget(this);
  auto* oszlop = new QVBoxLayout(w);
  oszlop->setContentsMargins(0, 0, 0, 0);
  auto* raktar = new QGroupBox(QStringLiteral("Több raktár esetén érvényes beállítások"), w);
  auto* ro = new QVBoxLayout(raktar);
  CBRaktarTermekei = UjJelolo(raktar, QStringLiteral("CBRaktarTermekei"),
                              QStringLiteral("Terméknyilvántartásban csak a raktárt érintő termékek megjelenítése"));
  CBAlapraktarkeszlete = UjJelolo(raktar, QStringLiteral("CBAlapraktarkeszlete"),
                                  QStringLiteral("Alapértelmezett raktár készletének mutatása az összes készlet helyett"));
  CBRaktarNeKerdezz = UjJelolo(raktar, QStringLiteral("CBRaktarNeKerdezz"),
                               QStringLiteral("Felugró raktárválasztó ablak elrejtése egyes bizonylatok kiállításakor"));
  for (QCheckBox* c : {CBRaktarTermekei, CBAlapraktarkeszlete, CBRaktarNeKerdezz})
    ro->addWidget(c);
  oszlop->addWidget(raktar);

  auto* mentes = new QGroupBox(w);
  auto* r = new QGridLayout(mentes);
  MentesFigyelemCombo = UjLista(mentes, QStringLiteral("MentesFigyelemCombo"));
  ComboAutMentes = UjLista(mentes, QStringLiteral("ComboAutMentes"));
  ComboAutMentesFajlok = UjLista(mentes, QStringLiteral("ComboAutMentesFajlok"));
  EditAutMentesHelye = UjMezo(mentes, QStringLiteral("EditAutMentesHelye"), 255);
  EditAutMentesHelye->setReadOnly(true);
  const std::pair<const char*, QWidget*> sorok[] = {
      {"Biztonsági mentésre történő figyelmeztetés:", MentesFigyelemCombo},
      {"Automatikus biztonsági mentés funkció:", ComboAutMentes},
      {"Automatikus biztonsági mentések megtartása:", ComboAutMentesFajlok},
      {"Automatikus biztonsági mentések helye:", EditAutMentesHelye}};
  int i = 0;
  for (const auto& [felirat, elem] : sorok) {
    auto* cimke = new QLabel(QString::fromUtf8(felirat), mentes);
    cimke->setBuddy(elem);
    r->addWidget(cimke, i++, 0);
    r->addWidget(elem, i++, 0);
  }
  oszlop->addWidget(mentes);
  oszlop->addStretch(1);
  return w;
}

void TKezelesLap::kulcsokFelvetele() {
  const TBeallitasTarolo f = TBeallitasTarolo::Felhasznalo;
  const auto valaszto = [this, f](const char* kulcs, const char* alap, QComboBox* lista,
                                  const std::vector<TValasztas>& e, int ismeretlen) {
    Valaszto(f, kBeallitasok, QString::fromUtf8(kulcs), QString::fromLatin1(alap), lista, e, ismeretlen);
  };
  const auto jelolo = [this, f](const char* kulcs, const char* alap, QCheckBox* doboz, bool negalt = false) {
    Jelolo(f, kBeallitasok, QString::fromUtf8(kulcs), QString::fromLatin1(alap), doboz, negalt);
  };
  Kulcsok.push_back({f, kBeallitasok, QStringLiteral("Navigálás"), QStringLiteral("Enter"),
                     [this](const QString& v) {
                       (v == QLatin1String("Enter") ? CBENTERKELL : CBENTERNEMKELL)->setChecked(true);
                     },
                     [this] { return CBENTERKELL->isChecked() ? QStringLiteral("Enter") : QStringLiteral("Tab"); },
                     [] { return Foablak().EnterNavigacio ? QStringLiteral("Enter") : QStringLiteral("Tab"); },
                     {}});
  valaszto("Partner felajánlás mező", "SZLANEV", ComboPartnerTallozas,
           Valasztasok({{"Név", "SZLANEV"}, {"Kód", "ID"}, {"Egyedi azonosító", "AZONOSITO"}}), 2);
  valaszto("Termék felajánlás mező", "MEGNEVEZES", ComboTermekTallozas,
           Valasztasok({{"Megnevezés", "MEGNEVEZES"}, {"Termékkód", "TERMEKKOD"}, {"Cikkszám", "CIKKSZAM"}}), 2);
  valaszto("Számla szűrés felajánlás mező", "UGYFELNEV", ComboSzamlaSzures,
           Valasztasok({{"Számlaszám", "SZAMLASZAM"},
                   {"Partner neve", "UGYFELNEV"},
                   {"Számla kelte", "KELT"},
                   {"Teljesítés dátuma", "TELJESITES"}}),
           3);
  valaszto("Számla szűrés dátum intervallum", "EV", ComboKimutIdoszak,
           Valasztasok({{"Nincs dátum szűrés", "-"},
                   {"Aktuális év", "EV"},
                   {"Aktuális hónap", "HO"},
                   {"Aktuális hét", "HET"},
                   {"Aktuális nap", "NAP"}}),
           0);
  jelolo("Villámszűrés", "0", CBVillamszures);
  Jelolo(f, kBeallitasok, QStringLiteral("Kép gyorsnézet terméktörzs"),
         KiszolgaloGepE() ? QStringLiteral("1") : QStringLiteral("0"), CBKepGyorsnezet);
  jelolo("Információs pult megjelenítése", "1", CBInfoPult);
  jelolo("Kimutatások előtt mindig legyen szűrés", "0", CBSzuroAblakKell);
  jelolo("Számlák áttekintésénél ugrás az elejére", "0", CBUgrasElsoSzamlara);
  jelolo("Adott raktár termékei", "0", CBRaktarTermekei);
  jelolo("Alapértelmezett raktár készlete", "0", CBAlapraktarkeszlete);
  jelolo("Raktárválasztó ablak kérdés kell", "1", CBRaktarNeKerdezz, true);
  jelolo("Termék szűrés megtartása", "0", CBTermekSzurMemo);
  jelolo("Folyamatos rögzítés közben üzenet", "0", CBFolyamatosRogzitesUzenet);
  jelolo("Program kilépéskor üzenet", "1", CBKilepKerdes);
  valaszto("Mentés figyelmeztetés nap", "7", MentesFigyelemCombo, emlekeztetoElemek(), 0);
  valaszto("Automatamentés programból", "1", ComboAutMentes,
           Valasztasok({{"Kikapcsolva", "0"}, {"Napi egyszer", "1"}, {"Minden kilépéskor", "2"}}), 1);
  valaszto("Automatamentés max fájlok", "5", ComboAutMentesFajlok, megtartottMentesek(), 1);
  Szoveg(f, kBeallitasok, QStringLiteral("Automatamentés útvonal"), AutomataMentesAlapMappa(), EditAutMentesHelye, false);
  Jelolo(TBeallitasTarolo::Ceg, QString(), kMouseWheel, QStringLiteral("1"), CBMouseWheelRouting, true);
}

bool TKezelesLap::ellenorzes() {
  if (!CBMouseWheelRouting->isEnabled() || !CBMouseWheelRouting->isChecked())
    return true;
  if (IgenNemKerdes(
          QStringLiteral(
              "FIGYELEM!\r\n\r\nAz \"Inaktív ablakok görgetése rámutatásakor\" Windows funkció engedélyezését nem "
              "javasoljuk, mivel ez lehetővé teszi olyan letiltott ablakokhoz történő hozzáférést bármely "
              "alkalmazásban, ami szándékosan van letiltva! Abban az esetben, ha engedélyezi ezt a funkciót, úgy "
              "részlegesen elveszíti a garanciát a programra vonatkozóan! A beállítás elmentését követően Ön "
              "elveszíti a jogát, hogy az ehhez köthető programrészek működése kapcsán bármikor is reklamációval "
              "éljen, mivel ez a beállítás a program abnormális működéséhez vezethet és akár veszélyezteti az Ön "
              "adatainak biztonságát, konzisztenciáját!\r\n\r\nBiztos benne, hogy engedélyezi ezt a funkciót? (Ez a "
              "beállítás nem visszavonható és nem ajánlott!)"),
          QStringLiteral("Figyelmeztetés")))
    return true;
  CBMouseWheelRouting->setChecked(false);
  return false;
}
