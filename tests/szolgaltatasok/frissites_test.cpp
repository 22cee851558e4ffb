// The update check and the system messages against an information file
// served on loopback.
#include "app/frissites.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QUrl>

#include "common/beallitasok.h"
#include "platform/registry/registry.h"
#include "platform/ui/bongeszo.h"
#include "tests/support/teszt.h"
#include "tests/szolgaltatasok/httpszerver.h"

namespace {

const QString kLetoltoOldal = QStringLiteral("https://www.tervanix.hu/frissites.php?programid=10");
const QString kLegfrissebb = QStringLiteral("Jelenleg Ön a program legfrissebb verzióját használja!");
const QString kKilepes = QStringLiteral("A frissítés telepítése előtt feltétlen lépjen ki a programból!");
const QString kNemSikerult = QStringLiteral(
    "Nem sikerült az Interneten keresztül történő kapcsolódás!\r\rKívánja megnyitni a frissítés letöltésére "
    "szolgáló weboldalt?");

class Frissites : public AdatbazisTeszt {
 protected:
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    RendszerAdatbazis();
    Ceg(QStringLiteral("Frissites Kft"));
    KisegitoProgramMappaBeallitas();
    Foablak().ProgramVerzio = QStringLiteral("3.1.0.250");
    RegistryIr(false, QStringLiteral("Szolgaltatasok"), QStringLiteral("Frissites"),
               szerver.Cim() + QStringLiteral("/frissites"));
    WebOldalMegnyitoBeallitas([this](const QUrl& cim) {
      megnyitott << cim.toString();
      return true;
    });
    Ui().torles();
  }
  void TearDown() override {
    WebOldalMegnyitoBeallitas({});
    AdatbazisTeszt::TearDown();
  }

  void Fajl(const QString& szoveg) {
    szerver.Oldalak.insert(QStringLiteral("/frissites/!fajlinfo.txt"), szoveg.toUtf8());
  }

  TesztHTTPSzerver szerver;
  QStringList megnyitott;
};

}  // namespace

TEST_F(Frissites, SameBuildIsReportedOnlyWhenAsked) {
  Fajl(QStringLiteral("11|9.9.9.999\r\n10|3.1.0.250\r\n"));
  FrissitesKeresese(true, true, true);
  EXPECT_TRUE(Ui().szovegek().isEmpty());
  FrissitesKeresese(false, true, false);
  EXPECT_EQ(Ui().szovegek(), QStringList{kLegfrissebb});
  EXPECT_TRUE(Ui().kerdesek.empty());
  EXPECT_EQ(szerver.Keresek,
            (QStringList{QStringLiteral("/frissites/!fajlinfo.txt"), QStringLiteral("/frissites/!fajlinfo.txt")}));
}

TEST_F(Frissites, ANewerVersionOffersItsDownloadPage) {
  Fajl(QStringLiteral("DETAIL:10|2024.05.01|Új számlakép<br>Gyorsabb | keresés\n10|3.1.0.251\n"));
  Ui().valaszok = {QMessageBox::Yes};
  FrissitesKeresese(false, true, false);
  ASSERT_EQ(Ui().kerdesek.size(), 1u);
  EXPECT_EQ(Ui().kerdesek[0], QStringLiteral("Már elérhető a program új verziója (3.1.0.251), mely az alábbi "
                                             "fejlesztéseket tartalmazza:\r\rÚj számlakép\rGyorsabb  keresés\r\r"
                                             "Kívánja most megnyitni az új verzió letöltési oldalát?"));
  EXPECT_EQ(Ui().szovegek(), QStringList{kKilepes});
  EXPECT_EQ(megnyitott, QStringList{kLetoltoOldal});

  // Notes after the version line are not shown; No twice switches the
  // automatic check off.
  Ui().torles();
  megnyitott.clear();
  Fajl(QStringLiteral("10|3.1.0.251\nDETAIL:10|2024.05.01|Új számlakép\n"));
  Ui().valaszok = {QMessageBox::No, QMessageBox::No};
  FrissitesKeresese(false, true, false);
  ASSERT_EQ(Ui().kerdesek.size(), 2u);
  EXPECT_EQ(Ui().kerdesek[0], QStringLiteral("Már elérhető a program új verziója (3.1.0.251)!\r\rKívánja most "
                                             "megnyitni az új verzió letöltési oldalát?"));
  EXPECT_TRUE(megnyitott.isEmpty());
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Frissítések keresése"), QString()),
            QStringLiteral("0"));
}

TEST_F(Frissites, SystemMessagesByBuildConditionAndReadMark) {
  Fajl(
      QStringLiteral("10|3.1.0.250\n"
                     "SYSMSG:10|100-200||1||Régi üzenet|\n"
                     "SYSMSG:10|300-400||2||Jövőbeli üzenet|\n"
                     "SYSMSG:10|240-260|ESZAMLA_1 NAVBEKOT_1|3||E-számlázóknak|\n"
                     "SYSMSG:11|0-999||4||Más termék|\n"
                     "SYSMSG:10|250-250|ESZAMLA_0|7|https://www.tervanix.hu/hirek/7|Jogszabályváltozás|\n"
                     "SYSMSG:10|0-999||8|http://pelda.hu/x|Csak biztonságos link nyílik|\n"));
  Ui().valaszok = {QMessageBox::No, QMessageBox::Yes};
  FrissitesKeresese(true, false, true);
  ASSERT_EQ(Ui().kerdesek.size(), 2u);
  EXPECT_EQ(Ui().kerdesek[0], QStringLiteral("Jogszabályváltozás\r\rAz üzenet elolvasása után a program fel fogja "
                                             "navigálni erre az oldalra:\rhttps://www.tervanix.hu/hirek/7\r\r"
                                             "Szeretné, hogy ez az üzenet legközelebb is megjelenjen?"));
  EXPECT_EQ(Ui().kerdesek[1], QStringLiteral("Csak biztonságos link nyílik\r\rSzeretné, hogy ez az üzenet "
                                             "legközelebb is megjelenjen?"));
  EXPECT_EQ(megnyitott, QStringList{QStringLiteral("https://www.tervanix.hu/hirek/7")});
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Rendszeruzenet"), QStringLiteral("Olvasott uzenet_7"), QString()),
            QStringLiteral("1"));

  // The message marked as read stays hidden; an e-invoicing company with
  // online reporting sees the conditional one.
  Ui().torles();
  BeallitasIr(QStringLiteral("Szamlazasi mod"), QStringLiteral("ESZAMLA"));
  BeallitasIr(QStringLiteral("NAVONLINE-USER"), QStringLiteral("teszt"));
  Ui().valaszok = {QMessageBox::Yes, QMessageBox::Yes};
  FrissitesKeresese(true, false, true);
  ASSERT_EQ(Ui().kerdesek.size(), 2u);
  EXPECT_TRUE(Ui().kerdesek[0].startsWith(QStringLiteral("E-számlázóknak\r\r")));
  EXPECT_TRUE(Ui().kerdesek[1].startsWith(QStringLiteral("Csak biztonságos link nyílik")));
}

TEST_F(Frissites, AFailedCheckOffersTheDownloadPageOnlyWhenAsked) {
  // No file on the server, then a malformed build range.
  FrissitesKeresese(true, true, true);
  EXPECT_TRUE(Ui().kerdesek.empty());
  Ui().valaszok = {QMessageBox::Yes};
  FrissitesKeresese(false, true, false);
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{kNemSikerult});
  EXPECT_EQ(megnyitott, QStringList{kLetoltoOldal});

  Ui().torles();
  Fajl(QStringLiteral("SYSMSG:10|1xx-2||1||Hibás|\n10|3.1.0.251\n"));
  Ui().valaszok = {QMessageBox::No};
  FrissitesKeresese(false, true, true);
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{kNemSikerult});
}

TEST_F(Frissites, TheDailyCheckRunsOncePerDay) {
  Fajl(QStringLiteral("10|3.1.0.250\nSYSMSG:10|0-999||9||Napi üzenet|\n"));
  Ui().valaszok = {QMessageBox::Yes};
  NapiFrissitesKereses(nullptr);
  EXPECT_EQ(Ui().kerdesek.size(), 1u);
  NapiFrissitesKereses(nullptr);
  EXPECT_EQ(Ui().kerdesek.size(), 1u);
  EXPECT_EQ(szerver.Keresek.size(), 1);
}

TEST_F(Frissites, TheVersionMenuShowsOneItemOfEachPair) {
  QLabel LabelVerzio;
  QMenu* menu = VerzioMenuBekotes(&LabelVerzio);
  const auto lathato = [menu](const char* nev) {
    return menu->findChild<QAction*>(QString::fromLatin1(nev))->isVisible();
  };
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Frissítések keresése"), QStringLiteral("0"));
  emit menu->aboutToShow();
  EXPECT_TRUE(lathato("Ujverziokeresese1"));
  EXPECT_TRUE(lathato("FrissitesBe1"));
  EXPECT_FALSE(lathato("FrissitesKi1"));
  EXPECT_FALSE(lathato("RendszeruzenetBe1"));
  EXPECT_TRUE(lathato("RendszeruzenetKi1"));

  menu->findChild<QAction*>(QStringLiteral("RendszeruzenetKi1"))->trigger();
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Rendszeruzenet"), QStringLiteral("Rendszeruzenetek engedelyezese"),
                          QString()),
            QStringLiteral("0"));
  ASSERT_EQ(Ui().szovegek().size(), 1);
  EXPECT_TRUE(Ui().szovegek()[0].startsWith(QStringLiteral("Távoli rendszerüzenetek letiltva!")));
  emit menu->aboutToShow();
  EXPECT_TRUE(lathato("RendszeruzenetBe1"));
  EXPECT_FALSE(lathato("RendszeruzenetKi1"));
}
