// The upload settings window: its refusals, what a save stores, the mode's
// time-out and the FTP account taken from the order link.
#include <QCheckBox>
#include <QJsonArray>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "common/beallitasok.h"
#include "orders/webaruhazfeltoltesbeall.h"
#include "tests/webshop/webshopteszt.h"

namespace {

class FeltoltesBeallTeszt : public WebshopTeszt {
 protected:
  void SetUp() override {
    WebshopTeszt::SetUp();
    Sql(MainConnection, QStringLiteral("delete from beallitasok where cim like 'Web%'"));
    for (int i = 2; i <= 11; ++i)
      Sor(QStringLiteral("raktar"), {{"megnevezes", QStringLiteral("Raktár %1").arg(i, 2, 10, QLatin1Char('0'))}});
    Beallitasok(QString(), {{"RendXML webshopname", "Bolt"}, {"RendXML webshoptype", "Egyéb"}});
    Beallitasok(QStringLiteral("_2"), {{"RendXML webshopname", "Másik"},
                                       {"Webáruház upload FTP disabled", "1"},
                                       {"Webáruház upload filename", "kozos.csv"}});
    Beallitasok(QStringLiteral("_3"), {{"RendXML webshopname", "Harmadik"},
                                       {"Webáruház upload FTP disabled", "0"},
                                       {"Webáruház upload FTP host", "ftp.pelda.hu"},
                                       {"Webáruház upload FTP directory", "/public_html/temp"},
                                       {"Webáruház upload filename", "ftp.csv"}});
  }

  // The window of the first connection, shown; the settings given are typed
  // into an FTP upload to a valid server.
  std::unique_ptr<TWebaruhazFeltoltesBeallForm> Ablak(int mod = 2) {
    auto a = std::make_unique<TWebaruhazFeltoltesBeallForm>();
    a->WebaruhazKulcs = QStringLiteral("RendXML webshopname");
    a->show();
    a->ComboUzemmod->setCurrentIndex(mod);
    a->EditHost->setText(QStringLiteral("ftp.pelda.hu"));
    a->EditFTPUser->setText(QStringLiteral("bolt"));
    a->EditFTPPass->setText(QStringLiteral("titok"));
    a->EditFTPfajlnev->setText(QStringLiteral("sajat.csv"));
    a->ComboArakkal->setCurrentIndex(1);
    return a;
  }
  static void Kijeloles(QListWidget* lista, int db) {
    for (int i = 0; i < lista->count(); ++i)
      lista->item(i)->setCheckState(i < db ? Qt::Checked : Qt::Unchecked);
  }
};

TEST_F(FeltoltesBeallTeszt, ChecksRefuseAndKeepTheWindowOpen) {
  struct Eset {
    const char* nev;
    std::function<void(TWebaruhazFeltoltesBeallForm&)> beallitas;
    QString uzenet;
  };
  const Eset esetek[] = {
      {"API mode on a connection that is not UNAS", [](auto& a) { a.ComboUzemmod->setCurrentIndex(1); },
       QStringLiteral("Ez az üzemmód jelenleg csak UNAS webáruház esetén támogatott!\rAmennyiben UNAS webáruházat "
                      "használ, úgy a Webáruház kapcsolat\\Részletes beállítás alatt adja meg a webáruház típusát és a "
                      "kommunikációhoz szükséges API kulcsot!")},
      {"no dot", [](auto& a) { a.EditFTPfajlnev->setText(QStringLiteral("feladas")); },
       QStringLiteral("A fájl kiterjesztése hiányzik vagy nem megfelelő!")},
      {"two dots", [](auto& a) { a.EditFTPfajlnev->setText(QStringLiteral("a.b.csv")); },
       QStringLiteral("A fájl kiterjesztése hiányzik vagy nem megfelelő!")},
      {"port 0", [](auto& a) { a.EditFTPPort->setText(QStringLiteral("0")); },
       QStringLiteral("A megadott FTP port száma érvénytelen!")},
      {"another export of that file",
       [](auto& a) {
         a.ComboUzemmod->setCurrentIndex(3);
         a.EditFTPfajlnev->setText(QStringLiteral("KOZOS.csv"));
       },
       QStringLiteral("Ilyen fájlnéven már történik exportálás másik webáruháznál!")},
      {"another upload to that server, folder and file",
       [](auto& a) {
         a.EditFtpDir->setText(QStringLiteral("public_html\\temp\\"));
         a.EditFTPfajlnev->setText(QStringLiteral("ftp.csv"));
       },
       QStringLiteral("Ilyen könyvtárban és fájlnéven erre a kiszolgálóra már történik feltöltés másik webáruháznál!")},
      {"per-warehouse columns with the optimised content",
       [](auto& a) {
         a.CBRaktarankentKulon->setChecked(true);
         a.ComboArakkal->setCurrentIndex(0);
       },
       QStringLiteral("A raktáranként külön oszlopban történő opció esetén nem használható az Optimalizált lista "
                      "formátum!")},
      {"eleven warehouses in columns",
       [](auto& a) {
         a.CBRaktarankentKulon->setChecked(true);
         Kijeloles(a.RaktarCLB, 11);
       },
       QStringLiteral("A készletadatok feladása raktáranként külön oszlopban funkció használata esetén maximum 10 "
                      "raktárt jelölhet ki!")},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    auto a = Ablak();
    e.beallitas(*a);
    Ui().torles();
    a->MentesClick();
    EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet});
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from beallitasok where cim like 'Web%upload%' and "
                                                     "cim not like '%\\_%'")),
              0);
  }
}

TEST_F(FeltoltesBeallTeszt, SaveStoresTheKeysAndTheWarehouseList) {
  struct Eset {
    const char* nev;
    int mod;
    bool kulon;
    int kijelolt;
    QString lista;
  };
  const Eset esetek[] = {
      {"FTP, every warehouse summed", 2, false, 11, QString()},
      {"FTP, per-warehouse columns", 2, true, 2, QStringLiteral("[1][2]")},
      {"export under a name an FTP upload uses", 3, false, 3, QStringLiteral("[1][2][3]")},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    auto a = Ablak(e.mod);
    a->EditFtpDir->setText(QStringLiteral("public_html\\temp\\"));
    a->EditFTPfajlnev->setText(e.mod == 3 ? QStringLiteral(" ftp.csv ") : QStringLiteral("sajat.csv"));
    a->CBRaktarankentKulon->setChecked(e.kulon);
    Kijeloles(a->RaktarCLB, e.kijelolt);
    Ui().torles();
    a->MentesClick();
    EXPECT_TRUE(Ui().szovegek().isEmpty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(a->result(), QDialog::Accepted);
    EXPECT_EQ(BeallitasOlvas(QStringLiteral("Webáruház upload raktárak"), QStringLiteral("-")), e.lista);
    EXPECT_EQ(BeallitasOlvas(QStringLiteral("Webáruház upload FTP directory"), QString()),
              QStringLiteral("/public_html/temp"));
    EXPECT_EQ(BeallitasOlvas(QStringLiteral("Webáruház upload FTP disabled"), QString()),
              e.mod == 2 ? QStringLiteral("0") : QStringLiteral("1"));
  }
  // The password is kept encrypted, and read back into the masked field.
  EXPECT_NE(BeallitasOlvas(QStringLiteral("Webáruház upload FTP password"), QString()), QStringLiteral("titok"));
  TWebaruhazFeltoltesBeallForm ujra;
  ujra.show();
  EXPECT_EQ(ujra.EditFTPPass->text(), QStringLiteral("titok"));
  EXPECT_EQ(ujra.EditFTPPass->echoMode(), QLineEdit::Password);
  EXPECT_EQ(ujra.EditFTPfajlnev->text(), QStringLiteral("ftp.csv"));
}

TEST_F(FeltoltesBeallTeszt, ModeSetsItsTimeOutAndFtpAccountComesFromTheOrderLink) {
  Beallitasok(QString(), {{"Webáruház upload timeout", "25"},
                          {"Webáruház upload FTP disabled", "0"},
                          {"RendXML útvonal", "ftp://rendel:jel:szo@ftp.bolt.hu:2121/export/orders.xml"}});
  TWebaruhazFeltoltesBeallForm a;
  a.show();
  EXPECT_EQ(a.EditTimeOut->text(), QStringLiteral("25"));
  EXPECT_EQ(a.EditHost->text(), QStringLiteral("ftp.bolt.hu"));
  EXPECT_EQ(a.EditFTPUser->text(), QStringLiteral("rendel"));
  EXPECT_EQ(a.EditFTPPass->text(), QStringLiteral("jel:szo"));
  a.ComboUzemmod->setCurrentIndex(3);
  EXPECT_EQ(a.EditTimeOut->text(), QStringLiteral("10"));
  EXPECT_FALSE(a.EditHost->isEnabled());
  EXPECT_TRUE(a.EditFTPfajlnev->isEnabled());
  a.ComboUzemmod->setCurrentIndex(1);
  EXPECT_EQ(a.EditTimeOut->text(), QStringLiteral("60"));
  EXPECT_FALSE(a.EditFTPfajlnev->isEnabled());
  EXPECT_TRUE(a.BtnTeszt->isEnabled());
  // The test refuses API mode on this "Egyéb" connection as the save does.
  Ui().torles();
  a.BtnTesztClick();
  ASSERT_EQ(Ui().szovegek().size(), 1);
  EXPECT_TRUE(Ui().szovegek()[0].startsWith(QStringLiteral("Ez az üzemmód jelenleg csak UNAS")));
}

TEST_F(FeltoltesBeallTeszt, UnasTestNamesTheWarehousesTheShopLacks) {
  Beallitasok(QString(), {{"RendXML webshoptype", "UNAS"}, {"RendXML útvonal", TesztApiKulcs}});
  bolt.Mod({{QStringLiteral("getWarehouse"),
             QJsonObject{{QStringLiteral("raktarak"), QJsonArray{QJsonArray{3, QStringLiteral("Raktár 02")}}}}}});
  TWebaruhazFeltoltesBeallForm a;
  a.WebaruhazKulcs = QStringLiteral("RendXML webshopname");
  a.show();
  a.ComboUzemmod->setCurrentIndex(1);
  EXPECT_TRUE(a.CBAPIsArfeltoltes->isVisibleTo(&a));
  Ui().torles();
  a.BtnTesztClick();
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("A kapcsolat beállítása megfelelő, a kommunikáció lehetséges!")});
  a.CBRaktarankentKulon->setChecked(true);
  a.FoRaktarLathatosag();
  ASSERT_TRUE(a.RaktarCombo->isVisibleTo(&a));
  EXPECT_EQ(a.RaktarCombo->currentText(), QStringLiteral("Főraktár"));
  Kijeloles(a.RaktarCLB, 3);
  Ui().torles();
  a.BtnTesztClick();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A kijelölt raktárak közül a következők nem találhatók meg az "
                                                        "UNAS webáruházban: \r\n\r\nRaktár 03")});
}

}  // namespace

namespace {

// A typed host, port or protocol takes the stored FTP password out of its
// field: the save asks for it again and keeps the stored one.
TEST_F(FeltoltesBeallTeszt, AnotherServerGetsNoStoredPassword) {
  Beallitasok(QString(), {{"Webáruház upload FTP disabled", "0"},
                          {"Webáruház upload FTP host", "ftp.pelda.hu"},
                          {"Webáruház upload FTP userid", "bolt"},
                          {"Webáruház upload FTP password", "Titok-1"},
                          {"Webáruház upload filename", "sajat.csv"}});
  const QString tarolt = BeallitasOlvas(QStringLiteral("Webáruház upload FTP password"), QString());
  TWebaruhazFeltoltesBeallForm a;
  a.WebaruhazKulcs = QStringLiteral("RendXML webshopname");
  a.show();
  ASSERT_EQ(a.EditFTPPass->text(), QStringLiteral("Titok-1"));
  a.EditHost->selectAll();
  QTest::keyClicks(a.EditHost, QStringLiteral("ftp.masik.hu"));
  EXPECT_EQ(a.EditFTPPass->text(), QString());
  Ui().torles();
  a.MentesClick();
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("A kiszolgáló adatai megváltoztak, ezért kérem, adja meg újra a jelszót!")});
  EXPECT_NE(a.result(), QDialog::Accepted);
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("Webáruház upload FTP host"), QString()), QStringLiteral("ftp.pelda.hu"));
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("Webáruház upload FTP password"), QString()), tarolt);
}

}  // namespace
