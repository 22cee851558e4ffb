// The connection wizard: the first step's refusals, a new connection taken
// through its four steps, the type's defaults, the path builder, the
// interval question and the removal.
#include <QComboBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "common/beallitasok.h"
#include "common/szamok.h"
#include "orders/beallitaswebaruhaz.h"
#include "orders/webshopkapcsolat.h"
#include "tests/webshop/webshopteszt.h"

namespace {

class BeallitasWebaruhazTeszt : public WebshopTeszt {
 protected:
  void SetUp() override {
    WebshopTeszt::SetUp();
    fajl = HelyiFajl(QStringLiteral("rendelesek.xml"),
                     Rendelesek({Rendeles(QStringLiteral("R-1"), QStringLiteral("Vevő"), QString(),
                                          Tetel(QStringLiteral("ALMA-1"), QStringLiteral("Alma")))}));
  }
  // A new connection's wizard, shown, with the type, name and link typed.
  std::unique_ptr<TBeallitasWebaruhazForm> Uj(const QString& tipus, const QString& nev, const QString& link) {
    auto a = std::make_unique<TBeallitasWebaruhazForm>();
    a->show();
    a->ComboWebaruhazTipus->setCurrentText(tipus);
    a->EditWebaruhazNeve->setText(nev);
    a->FilenevKiir->setText(link);
    return a;
  }
  static int Kulcsok() {
    return Szam(QStringLiteral("select count(*) from beallitasok where cim like 'RendXML%'"));
  }

  QString fajl;
};

TEST_F(BeallitasWebaruhazTeszt, FirstStepRefusalsKeepThePageAndWriteNothing) {
  EgyebKapcsolat(QString(), QStringLiteral("/adat/Rendelesek.XML"));
  const int elotte = Kulcsok();
  const QString kulcs31 = QString(31, QLatin1Char('k'));
  QString elemek;
  for (int i = 0; i < 1000; ++i)
    elemek += QStringLiteral("<e%1/>").arg(i);
  const QString utvonalak =
      HelyiFajl(QStringLiteral("utvonalak.xml"), QStringLiteral("<r>") + elemek + QStringLiteral("</r>"));
  struct Eset {
    const char* nev;
    QString tipus, neve, link, uzenet;
  };
  const Eset esetek[] = {
      {"a name taken, in other case", "Egyéb", "BOLT", "/adat/uj.xml",
       QStringLiteral("Ilyen nevű webáruház kapcsolat már létezik!")},
      {"a link taken, in other case", "Egyéb", "Új", "/ADAT/rendelesek.xml",
       QStringLiteral("Ezt a linket már megadta egy másik webáruház kapcsolatnál!")},
      {"not an XML file", "Egyéb", "Új", "/adat/orders.txt", QStringLiteral("A fájl kiterjesztésének XML-nek kell lennie!")},
      {"a UNAS key of 31 characters", "UNAS", "Új", kulcs31,
       QStringLiteral("Kérem, adja meg az UNAS webáruház kapcsolathoz szükséges API kódot!")},
      {"a UNAS key that is a link", "UNAS", "Új", kulcs31 + QStringLiteral(".xml"),
       QStringLiteral("UNAS webáruház esetén ne linket adjon meg, hanem API kulcsot!")},
      {"a Shoprenter connection without its user", "Shoprenter", "Új", "https://bolt.example/api",
       QStringLiteral("Kérem, adja meg az API felhasználónevet!")},
      {"a file that cannot be opened", "Egyéb", "Új", "/nincs/ilyen.xml",
       QStringLiteral("A fájl megnyitása nem sikerült, ellenőrizze a megadott linket!")},
      {"a file of more distinct element paths than the path builder lists", "Egyéb", "Új", utvonalak,
       QStringLiteral("A webáruház fájlja túl sok különböző elemútvonalat tartalmaz (legfeljebb ") +
           SzamFormazas(1000, 0) + QStringLiteral(")!")},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    auto a = Uj(e.tipus, e.neve, e.link);
    Ui().torles();
    a->TovabbClick();
    EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet});
    EXPECT_EQ(a->Lapok->currentIndex(), 0);
    EXPECT_EQ(a->FilenevKiir->text(), e.link);
    EXPECT_EQ(a->KulcsUtotag(), QStringLiteral("_UJ"));
    EXPECT_EQ(Kulcsok(), elotte);
  }
}

TEST_F(BeallitasWebaruhazTeszt, NewConnectionGoesThroughItsFourSteps) {
  auto a = Uj(QStringLiteral("Egyéb"), QStringLiteral(" Saját bolt "), fajl);
  EXPECT_TRUE(a->VisszaBtn->isHidden());
  a->TovabbClick();
  ASSERT_EQ(a->Lapok->currentIndex(), 1);
  EXPECT_EQ(a->KulcsUtotag(), QString());
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("RendXML webshopname"), QString()), QStringLiteral("Saját bolt"));
  // "Name" ends two paths of the file, so the paths are offered; an "Egyéb"
  // connection has no defaults.
  EXPECT_GE(a->Elem(QStringLiteral("TagOrder"))->findText(QStringLiteral("/Orders/Order/Customer/Name")), 0);
  EXPECT_EQ(a->Elem(QStringLiteral("TagOrder"))->currentText(), QString());
  Ui().torles();
  a->TovabbClick();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Kérem, töltse ki a mezőt!")});
  a->Elem(QStringLiteral("TagOrder"))->setEditText(QStringLiteral("/Orders/Order"));
  a->Elem(QStringLiteral("TagIktatoszam"))->setEditText(QStringLiteral(" Id "));
  a->TovabbClick();
  a->Elem(QStringLiteral("TagUgyfelnev"))->setEditText(QStringLiteral("/Orders/Order/Customer/Name"));
  a->TovabbClick();
  // Back shows the page before without saving this one.
  a->VisszaClick();
  EXPECT_EQ(a->Lapok->currentIndex(), 2);
  a->TovabbClick();
  a->Elem(QStringLiteral("TagItem"))->setEditText(QStringLiteral("/Orders/Order/Items/Item"));
  a->Elem(QStringLiteral("TagTermeknev"))->setEditText(QStringLiteral("/Orders/Order/Items/Item/Name"));
  a->Elem(QStringLiteral("TagTermekkod"))->setEditText(QStringLiteral("Code"));
  Ui().torles();
  a->TovabbClick();
  EXPECT_EQ(a->result(), QDialog::Accepted);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A beállítások sikeresen elmentve!\rA Vevői megrendelések "
                                                        "áttekintése ablak Egyéb menüpontjában töltheti le a rendeléseket.")});
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("RendXML TagIktatoszam"), QString()), QStringLiteral("Id"));
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("RendXML termekazonosito"), QString()), QStringLiteral("TERMEKKOD"));
  QString link, hiba;
  ASSERT_TRUE(WebshopTitokOlvasas(QStringLiteral("RendXML útvonal"), QString(), link, hiba));
  EXPECT_EQ(link, fajl);
  EXPECT_NE(BeallitasOlvas(QStringLiteral("RendXML útvonal"), QString()), fajl);
  // The download reads the connection the wizard wrote.
  WebshopRendelesekLetoltese(true);
  EXPECT_EQ(Szam(QStringLiteral("select count(*) from megrendeles where iktatoszam='R-1'")), 1);
}

TEST_F(BeallitasWebaruhazTeszt, UnasConnectionAsksAboutLongIntervalsAndProposesItsPaths) {
  auto a = Uj(QStringLiteral("UNAS"), QStringLiteral("Unas bolt"), TesztApiKulcs);
  a->CBNapok->setCurrentText(QStringLiteral("14 nap"));
  Ui().valaszok = {QMessageBox::No};
  a->TovabbClick();
  ASSERT_EQ(Ui().kerdesek.size(), 1u);
  EXPECT_TRUE(Ui().kerdesek[0].startsWith(QStringLiteral("Figyelem!\r\rMinél nagyobb intervallumot")));
  EXPECT_EQ(a->Lapok->currentIndex(), 0);
  a->CBNapok->setCurrentText(QStringLiteral("7 nap"));
  Ui().torles();
  a->TovabbClick();
  EXPECT_TRUE(Ui().kerdesek.empty());
  ASSERT_EQ(a->Lapok->currentIndex(), 1);
  EXPECT_EQ(a->Elem(QStringLiteral("TagIktatoszam"))->currentText(), QStringLiteral("/Orders/Order/Key"));
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("RendXML UNAS napok"), QString()), QStringLiteral("7"));
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("RendXML UNAS szamlazva mode"), QString()), QStringLiteral("RENDELES_KESZ"));
}

TEST_F(BeallitasWebaruhazTeszt, PathBuilderAndRemoval) {
  auto a = Uj(QStringLiteral("Egyéb"), QStringLiteral("Építő"), QString());
  a->CBUtvonalVarazslo->setChecked(true);
  EXPECT_EQ(a->ComboFajlHelye->currentText(), QStringLiteral("Weboldal"));
  a->EditHonlap->setText(QStringLiteral(" h "));
  a->EditAlkonyvtar->setText(QStringLiteral("/a/"));
  a->EditFajlNev->setText(QStringLiteral("f.xml"));
  a->UtvonalEpites();
  EXPECT_EQ(a->FilenevKiir->text(), QStringLiteral("http://h/a/f.xml"));
  a->ComboFajlHelye->setCurrentIndex(1);
  a->EditFtpUser->setText(QStringLiteral("u"));
  a->EditFtpPass->setText(QStringLiteral("p@ss"));
  a->EditFtpPort->setText(QStringLiteral("2121"));
  a->UtvonalEpites();
  // The password never shows in the link.
  EXPECT_EQ(a->FilenevKiir->text(), QStringLiteral("ftp://u:*****@h:2121/a/f.xml"));

  EgyebKapcsolat(QStringLiteral("_2"), fajl);
  TBeallitasWebaruhazForm torlo;
  torlo.WebaruhazKulcs = QStringLiteral("RendXML webshopname_2");
  torlo.show();
  EXPECT_EQ(torlo.EditWebaruhazNeve->text(), QStringLiteral("Bolt_2"));
  EXPECT_EQ(torlo.VisszaBtn->text(), QStringLiteral("Tö&rlés"));
  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  torlo.VisszaClick();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A webáruház eltávolítása sikeresen befejeződött!")});
  EXPECT_EQ(Kulcsok(), 0);
}

// An edited link takes neither stored password along: the API password is
// asked for again, and the FTP password masked in the link has to be typed.
TEST_F(BeallitasWebaruhazTeszt, AnEditedLinkTakesNoStoredPasswordAlong) {
  const auto megnyitas = [] {
    auto a = std::make_unique<TBeallitasWebaruhazForm>();
    a->WebaruhazKulcs = QStringLiteral("RendXML webshopname");
    a->show();
    a->FilenevKiir->setFocus();
    a->FilenevKiir->selectAll();
    return a;
  };
  EgyebKapcsolat(QString(), QStringLiteral("https://bolt.example/api"),
                 {{"RendXML webshoptype", "Shoprenter"}, {"RendXML Shoprenter user", "api"},
                  {"RendXML Shoprenter pass", "Titok-1"}});
  auto a = megnyitas();
  QTest::keyClicks(a->FilenevKiir, QStringLiteral("https://127.0.0.1:1/api"));
  EXPECT_EQ(a->EditPass->text(), QString());
  Ui().torles();
  a->TovabbClick();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Kérem, adja meg az API jelszót!")});

  EgyebKapcsolat(QString(), QStringLiteral("ftp://u:Titok-2@127.0.0.1:1/a/f.xml"));
  a = megnyitas();
  EXPECT_EQ(a->FilenevKiir->text(), QStringLiteral("ftp://u:*****@127.0.0.1:1/a/f.xml"));
  QTest::keyClicks(a->FilenevKiir, QStringLiteral("ftp://u:*****@127.0.0.1:2/a/f.xml"));
  Ui().torles();
  a->TovabbClick();
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("A kiszolgáló adatai megváltoztak, ezért kérem, adja meg újra a jelszót!")});
  EXPECT_EQ(a->Lapok->currentIndex(), 0);
}

// A stored API key is not loaded and a link's password is masked: no field
// shows them, the untouched field keeps them, and a key is replaced only by
// one typed whole.
TEST_F(BeallitasWebaruhazTeszt, StoredKeyAndLinkPasswordAreNeverShownAndKeptUntilRetyped) {
  const auto megnyitas = [] {
    auto a = std::make_unique<TBeallitasWebaruhazForm>();
    a->WebaruhazKulcs = QStringLiteral("RendXML webshopname");
    a->show();
    return a;
  };
  const auto latszik = [](const QWidget& ablak, const QString& titok) {
    const QList<QLineEdit*> mezok = ablak.findChildren<QLineEdit*>();
    return std::any_of(mezok.begin(), mezok.end(), [&titok](const QLineEdit* m) { return m->text().contains(titok); });
  };
  const auto taroltLink = [] {
    QString link, hiba;
    EXPECT_TRUE(WebshopTitokOlvasas(QStringLiteral("RendXML útvonal"), QString(), link, hiba));
    return link;
  };
  EgyebKapcsolat(QString(), TesztApiKulcs, {{"RendXML webshoptype", "UNAS"}});
  auto a = megnyitas();
  EXPECT_FALSE(latszik(*a, TesztApiKulcs));
  EXPECT_EQ(a->FilenevKiir->text(), QString());
  EXPECT_EQ(a->FilenevKiir->placeholderText(), QStringLiteral("(változatlan)"));
  a->TovabbClick();
  EXPECT_EQ(a->Lapok->currentIndex(), 1);
  EXPECT_EQ(taroltLink(), TesztApiKulcs);
  a = megnyitas();
  a->FilenevKiir->setText(TesztApiKulcs.right(8));
  Ui().torles();
  a->TovabbClick();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Kérem, adja meg az UNAS webáruház kapcsolathoz szükséges API kódot!")});
  EXPECT_EQ(taroltLink(), TesztApiKulcs);
  a->ComboWebaruhazTipus->setCurrentText(QStringLiteral("Egyéb"));
  EXPECT_EQ(a->FilenevKiir->placeholderText(), QString());

  const QString titok = QStringLiteral("Link-Titok-6");
  const QString link = QStringLiteral("https://bolt:%1@127.0.0.1:%2/bolt/rendelesek.xml").arg(titok).arg(bolt.Port());
  bolt.Mod({{"/bolt/rendelesek.xml",
             QJsonObject{{"basic", QString::fromLatin1(QStringLiteral("bolt:%1").arg(titok).toUtf8().toBase64())},
                         {"valasz", Rendelesek({Rendeles(QStringLiteral("R-1"), QStringLiteral("Vevő"), QString(),
                                                         Tetel(QStringLiteral("ALMA-1"), QStringLiteral("Alma")))})}}}});
  EgyebKapcsolat(QString(), link, {{"RendXML webshoptype", "Egyéb"}});
  a = megnyitas();
  EXPECT_FALSE(latszik(*a, titok));
  EXPECT_EQ(a->FilenevKiir->text(), QString(link).replace(titok, QStringLiteral("*****")));
  Ui().torles();
  a->TovabbClick();
  EXPECT_EQ(Ui().szovegek(), QStringList{});
  EXPECT_EQ(a->Lapok->currentIndex(), 1);
  EXPECT_EQ(taroltLink(), link);
}

}  // namespace
