#include <QFile>
#include <QScopeGuard>
#include <sys/stat.h>

#include "platform/titok/titok.h"
#include "tests/support/teszt.h"

namespace {

class Titok : public ::testing::Test {
 protected:
  void SetUp() override { QFile::remove(titok::kulcsFajl()); }
  void TearDown() override { QFile::remove(titok::kulcsFajl()); }

  static QString elrejt(const QString& ertek) {
    const TitokEredmeny e = TitokElrejtes(ertek);
    EXPECT_TRUE(e.sikeres) << e.hiba.toStdString();
    return e.ertek;
  }
};

TEST_F(Titok, KeyFileIsMadeOwnerOnlyAndValuesComeBack) {
  const mode_t maszk = umask(0);
  const auto visszaallitas = qScopeGuard([maszk] { umask(maszk); });
  const QString jelszo = QStringLiteral("Árvíztűrő&<tükör>'\"fúrógép");
  const QString tarolt = elrejt(jelszo);
  EXPECT_EQ(FajlJogok(titok::kulcsFajl()), 0600);
  EXPECT_EQ(QFile(titok::kulcsFajl()).size(), 32);
  EXPECT_TRUE(tarolt.startsWith(QLatin1String("aes256gcm:")));
  EXPECT_FALSE(tarolt.contains(jelszo));
  // A fresh nonce each time: the same value is never stored the same way.
  EXPECT_NE(elrejt(jelszo), tarolt);

  const TitokEredmeny vissza = TitokFeltaras(tarolt);
  EXPECT_TRUE(vissza.sikeres);
  EXPECT_FALSE(vissza.regiForma);
  EXPECT_EQ(vissza.ertek, jelszo);
  EXPECT_EQ(elrejt(QString()), QString());

  // A key file copied in readable by all is tightened and still used.
  QFile::setPermissions(titok::kulcsFajl(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
  EXPECT_EQ(TitokFeltaras(tarolt).ertek, jelszo);
  EXPECT_EQ(FajlJogok(titok::kulcsFajl()), 0600);
}

TEST_F(Titok, AlteredTextAndAnotherKeyGiveAReasonAndNoValue) {
  const QString tarolt = elrejt(QStringLiteral("Titok123"));
  QString utolsoBetuCserelve = tarolt;
  utolsoBetuCserelve[tarolt.size() - 3] = tarolt[tarolt.size() - 3] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
  QString kozepeCserelve = tarolt;
  kozepeCserelve[20] = tarolt[20] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
  const QString rovid = QStringLiteral("aes256gcm:") + QString::fromLatin1(QByteArray(20, 'x').toBase64());
  const QString nemBase64 = QStringLiteral("aes256gcm:@@@@");
  for (const QString& rossz : {utolsoBetuCserelve, kozepeCserelve, tarolt.left(tarolt.size() - 4), rovid, nemBase64}) {
    const TitokEredmeny e = TitokFeltaras(rossz);
    EXPECT_FALSE(e.sikeres) << rossz.toStdString();
    EXPECT_TRUE(e.ertek.isEmpty());
    EXPECT_TRUE(e.hiba.contains(QStringLiteral("nem nyitja a tárolt titkos adatot"))) << e.hiba.toStdString();
  }

  // Another workstation's key, and no key at all.
  QFile::remove(titok::kulcsFajl());
  elrejt(QStringLiteral("más kulcs"));
  TitokEredmeny e = TitokFeltaras(tarolt);
  EXPECT_FALSE(e.sikeres);
  EXPECT_TRUE(e.ertek.isEmpty());
  EXPECT_TRUE(e.hiba.contains(QStringLiteral("nem nyitja"))) << e.hiba.toStdString();
  QFile::remove(titok::kulcsFajl());
  e = TitokFeltaras(tarolt);
  EXPECT_FALSE(e.sikeres);
  EXPECT_TRUE(e.hiba.contains(QStringLiteral("hiányzik"))) << e.hiba.toStdString();
  EXPECT_FALSE(QFile::exists(titok::kulcsFajl()));

  // A damaged key file opens nothing.
  QFile csonka(titok::kulcsFajl());
  ASSERT_TRUE(csonka.open(QIODevice::WriteOnly));
  csonka.write("rövid");
  csonka.close();
  e = TitokElrejtes(QStringLiteral("x"));
  EXPECT_FALSE(e.sikeres);
  EXPECT_TRUE(e.hiba.contains(QStringLiteral("sérült"))) << e.hiba.toStdString();
}

TEST_F(Titok, OlderValuesAreReadAsTheyAreAndMarkedForEncryption) {
  for (const QString& regi : {QStringLiteral("VGl0b2sxMjM="), QStringLiteral("nyílt jelszó")}) {
    const TitokEredmeny e = TitokFeltaras(regi);
    EXPECT_TRUE(e.sikeres);
    EXPECT_TRUE(e.regiForma);
    EXPECT_EQ(e.ertek, regi);
  }
  // Reading an older value needs no key file.
  EXPECT_FALSE(QFile::exists(titok::kulcsFajl()));
  const TitokEredmeny ures = TitokFeltaras(QString());
  EXPECT_TRUE(ures.sikeres);
  EXPECT_FALSE(ures.regiForma);
}

}  // namespace
