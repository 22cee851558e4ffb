/*
 * Encrypts values with TitokElrejtes, opens them with TitokFeltaras, and checks which inputs are
 * turned down and with what message. Both work with the key file at titok::kulcsFajl(): encrypting
 * creates it when it is absent, opening does not. A value opens only with the key and the binding
 * text it was encrypted with, except in the older form, which has no binding. The fixture removes
 * the key file before and after each test, so no test inherits a key.
 */
#include <QFile>
#include <QScopeGuard>
#include <sys/stat.h>

#include "platform/titok/titok.h"
#include "tests/support/teszt.h"

namespace {

const QString kKotes = QStringLiteral("CEG1/NAVONLINE-PASSWORD");

class Titok : public ::testing::Test {
 protected:
  void SetUp() override { QFile::remove(titok::kulcsFajl()); }
  void TearDown() override { QFile::remove(titok::kulcsFajl()); }

  // EXPECT is used because ASSERT cannot stand in a function that returns a value; after a failure
  // the test goes on with whatever text came back.
  static QString elrejt(const QString& ertek, const QString& kotes = kKotes) {
    const TitokEredmeny e = TitokElrejtes(ertek, kotes);
    EXPECT_TRUE(e.sikeres) << e.hiba.toStdString();
    return e.ertek;
  }
};

TEST_F(Titok, KeyFileIsMadeOwnerOnlyAndValuesComeBack) {
  // With umask 0 the owner-only mode checked below cannot come from the process mask.
  const mode_t maszk = umask(0);
  const auto visszaallitas = qScopeGuard([maszk] { umask(maszk); });
  const QString jelszo = QStringLiteral("Árvíztűrő&<tükör>'\"fúrógép");
  const QString tarolt = elrejt(jelszo);
  EXPECT_EQ(FajlJogok(titok::kulcsFajl()), 0600);
  // 32 bytes are the 256 bits of an AES-256 key, stored raw.
  EXPECT_EQ(QFile(titok::kulcsFajl()).size(), 32);
  EXPECT_TRUE(tarolt.startsWith(QLatin1String("aes256gcm2:")));
  EXPECT_FALSE(tarolt.contains(jelszo));
  // A fresh nonce each time: the same value is never stored the same way.
  EXPECT_NE(elrejt(jelszo), tarolt);

  const TitokEredmeny vissza = TitokFeltaras(tarolt, kKotes);
  EXPECT_TRUE(vissza.sikeres);
  EXPECT_FALSE(vissza.regiForma);
  EXPECT_EQ(vissza.ertek, jelszo);
  // Empty text is stored as empty text, without a prefix.
  EXPECT_EQ(elrejt(QString()), QString());

  // A key file copied in readable by all is tightened and still used.
  QFile::setPermissions(titok::kulcsFajl(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
  EXPECT_EQ(TitokFeltaras(tarolt, kKotes).ertek, jelszo);
  EXPECT_EQ(FajlJogok(titok::kulcsFajl()), 0600);
}

TEST_F(Titok, AlteredTextAndAnotherKeyGiveAReasonAndNoValue) {
  const QString tarolt = elrejt(QStringLiteral("Titok123"));
  QString utolsoBetuCserelve = tarolt;
  // Base64 ends in at most two = signs, so the third character from the end is always data. The
  // condition makes sure that the new letter differs from the old one.
  utolsoBetuCserelve[tarolt.size() - 3] = tarolt[tarolt.size() - 3] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
  QString kozepeCserelve = tarolt;
  // Index 20 lies behind the 11-character prefix, so the encoded data changes and the prefix stays
  // whole.
  kozepeCserelve[20] = tarolt[20] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
  // Valid base64, but its 20 bytes are fewer than the 28 that GCM's usual 12-byte nonce and
  // 16-byte tag take.
  const QString rovid = QStringLiteral("aes256gcm2:") + QString::fromLatin1(QByteArray(20, 'x').toBase64());
  const QString nemBase64 = QStringLiteral("aes256gcm2:@@@@");
  for (const QString& rossz : {utolsoBetuCserelve, kozepeCserelve, tarolt.left(tarolt.size() - 4), rovid, nemBase64}) {
    const TitokEredmeny e = TitokFeltaras(rossz, kKotes);
    EXPECT_FALSE(e.sikeres) << rossz.toStdString();
    EXPECT_TRUE(e.ertek.isEmpty());
    EXPECT_TRUE(e.hiba.contains(QStringLiteral("nem nyitja a tárolt titkos adatot"))) << e.hiba.toStdString();
  }

  // Another workstation's key, and no key at all.
  QFile::remove(titok::kulcsFajl());
  // Called only for its side effect: it creates a new key, under which the earlier value must not
  // open.
  elrejt(QStringLiteral("más kulcs"));
  TitokEredmeny e = TitokFeltaras(tarolt, kKotes);
  EXPECT_FALSE(e.sikeres);
  EXPECT_TRUE(e.ertek.isEmpty());
  EXPECT_TRUE(e.hiba.contains(QStringLiteral("nem nyitja"))) << e.hiba.toStdString();
  QFile::remove(titok::kulcsFajl());
  e = TitokFeltaras(tarolt, kKotes);
  EXPECT_FALSE(e.sikeres);
  EXPECT_TRUE(e.hiba.contains(QStringLiteral("hiányzik"))) << e.hiba.toStdString();
  // Opening must not create a key: a new one could not open the stored value and would hide that
  // the right one is absent.
  EXPECT_FALSE(QFile::exists(titok::kulcsFajl()));

  // A damaged key file opens nothing.
  QFile csonka(titok::kulcsFajl());
  ASSERT_TRUE(csonka.open(QIODevice::WriteOnly));
  // Six bytes in UTF-8 instead of 32. Encrypting has to report this rather than use the file as a
  // key.
  csonka.write("rövid");
  csonka.close();
  e = TitokElrejtes(QStringLiteral("x"), kKotes);
  EXPECT_FALSE(e.sikeres);
  EXPECT_TRUE(e.hiba.contains(QStringLiteral("sérült"))) << e.hiba.toStdString();
}

TEST_F(Titok, AValueOpensOnlyUnderItsBinding) {
  const QString tarolt = elrejt(QStringLiteral("Titok123"));
  // Copied to another setting, or to the same setting of another company.
  for (const QString& masik : {QStringLiteral("CEG1/NAVONLINE-XMLALAIRO"), QStringLiteral("CEG2/NAVONLINE-PASSWORD"),
                               QString()}) {
    // The key is the right one here, so the binding alone causes the failure; an empty binding
    // does not open a bound value either.
    const TitokEredmeny e = TitokFeltaras(tarolt, masik);
    EXPECT_FALSE(e.sikeres) << masik.toStdString();
    EXPECT_TRUE(e.ertek.isEmpty());
    EXPECT_TRUE(e.hiba.contains(QStringLiteral("nem nyitja a tárolt titkos adatot"))) << e.hiba.toStdString();
  }
}

// The older form is built from a new value: encrypted with an empty binding, its 11-character
// prefix cut off by mid(11) and the older prefix put in front. It opens under either binding, and
// regiForma tells the caller that the value is still in that form.
TEST_F(Titok, OlderUnboundValuesOpenForReEncryptionUnencryptedOnesAreRefused) {
  // The older form: encrypted with no associated data under its own prefix.
  const QString kotetlen = QStringLiteral("aes256gcm:") + elrejt(QStringLiteral("régi titok"), QString()).mid(11);
  for (const QString& kotes : {kKotes, QStringLiteral("CEG7/QVIK Payment SECRET")}) {
    const TitokEredmeny e = TitokFeltaras(kotetlen, kotes);
    EXPECT_TRUE(e.sikeres) << e.hiba.toStdString();
    EXPECT_TRUE(e.regiForma);
    EXPECT_EQ(e.ertek, QStringLiteral("régi titok"));
  }
  // Both prefixes count as encrypted, the older one too.
  EXPECT_FALSE(TitokTitkositatlan(kotetlen));
  EXPECT_FALSE(TitokTitkositatlan(elrejt(QStringLiteral("x"))));

  // With no key file, the message expected below shows that the form of the value is checked
  // before the key is looked for.
  QFile::remove(titok::kulcsFajl());
  // Neither text has a prefix, and looking like base64 does not make the first one count as
  // encrypted.
  for (const QString& regi : {QStringLiteral("VGl0b2sxMjM="), QStringLiteral("nyílt jelszó")}) {
    EXPECT_TRUE(TitokTitkositatlan(regi));
    const TitokEredmeny e = TitokFeltaras(regi, kKotes);
    EXPECT_FALSE(e.sikeres);
    EXPECT_TRUE(e.ertek.isEmpty());
    EXPECT_EQ(e.hiba, QStringLiteral("A tárolt titkos adat nincs titkosítva, ezért nem használható! Adja meg újra a "
                                     "beállításoknál!"));
  }
  EXPECT_FALSE(QFile::exists(titok::kulcsFajl()));
  // Empty text is no unencrypted secret: it opens as a success, even with no key file.
  EXPECT_FALSE(TitokTitkositatlan(QString()));
  const TitokEredmeny ures = TitokFeltaras(QString(), kKotes);
  EXPECT_TRUE(ures.sikeres);
  EXPECT_FALSE(ures.regiForma);
}

}  // namespace
