// Company secrets: bound to their setting and company; values kept
// unencrypted before are encrypted once at company entry and refused after.
#include "common/cegtitok.h"

#include <QFile>

#include "common/beallitasok.h"
#include "common/qvik.h"
#include "platform/registry/registry.h"
#include "session/foablakadatok.h"
#include "tests/common/cegteszt.h"

namespace {

// Starts each test with an empty settings table and the conversion marked as not yet done for the
// current company.
class CegTitok : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    Urites({QStringLiteral("BEALLITASOK")});
    // The mark is kept in the registry, so emptying the table does not reset it. Left set, it
    // would make CegTitkokAtalakitasa skip the values the tests store.
    RegistryIr(true, QStringLiteral("Beállítások"), atalakitasJel(), QStringLiteral("0"));
  }
  // The company's number ends the name, so each company has its own mark; company 3 gives "Titkok
  // kötése 2 CEG3".
  static QString atalakitasJel() { return QStringLiteral("Titkok kötése 2 CEG") + QString::number(Foablak().CegID); }
  // Folds both outcomes into one text: the opened value, or "<hiba>" when opening failed. The
  // message goes to `hiba` when the caller passes a pointer.
  static QString olvas(const char* kulcs, QString* hiba = nullptr) {
    QString ertek, h;
    if (!CegTitokOlvasas(QLatin1String(kulcs), ertek, h))
      ertek = QStringLiteral("<hiba>");
    if (hiba)
      *hiba = h;
    return ertek;
  }
  // Returns the text as it is stored, without opening it, so a test can check the form of the
  // value or copy it to another key.
  static QString tarolt(const char* kulcs) { return BeallitasOlvas(QLatin1String(kulcs), QString()); }
};

}  // namespace

TEST_F(CegTitok, AValueCopiedToAnotherSettingOrCompanyDoesNotOpen) {
  ASSERT_TRUE(BeallitasIr(QStringLiteral("NAVONLINE-PASSWORD"),
                          CegTitokElrejtes(QStringLiteral("NAVONLINE-PASSWORD"), QStringLiteral("Jelszo-1")).ertek));
  EXPECT_EQ(olvas("NAVONLINE-PASSWORD"), QStringLiteral("Jelszo-1"));
  // Copies the encrypted text as it stands. It was made for NAVONLINE-PASSWORD, so under this key
  // it must not open although the key file is the same.
  ASSERT_TRUE(BeallitasIr(QStringLiteral("NAVONLINE-XMLALAIRO"), tarolt("NAVONLINE-PASSWORD")));
  QString hiba;
  EXPECT_EQ(olvas("NAVONLINE-XMLALAIRO", &hiba), QStringLiteral("<hiba>"));
  EXPECT_TRUE(hiba.contains(QStringLiteral("nem nyitja a tárolt titkos adatot"))) << hiba.toStdString();
  const int ceg = Foablak().CegID;
  // The company's number is part of the binding, so the same row stops opening when the number
  // changes. Putting it back shows that the row was unharmed and restores state that other code
  // reads too.
  Foablak().CegID = ceg + 1;
  EXPECT_EQ(olvas("NAVONLINE-PASSWORD"), QStringLiteral("<hiba>"));
  Foablak().CegID = ceg;
  EXPECT_EQ(olvas("NAVONLINE-PASSWORD"), QStringLiteral("Jelszo-1"));
}

TEST_F(CegTitok, UnencryptedValuesAreEncryptedOnceThenRefused) {
  // Three of the settings held their value in base64, while the QVIK secret was plain text; the
  // conversion has to treat each accordingly.
  const auto b64 = [](const char* s) { return QString::fromLatin1(QByteArray(s).toBase64()); };
  for (const auto& [kulcs, ertek] : {std::pair{"NAVONLINE-USER", b64("techuser1")}, std::pair{"NAVONLINE-PASSWORD", b64("Jelszó")},
                                     std::pair{"EDI_SZAMLAZAS-PASSWORD", b64("edi")}, std::pair{"QVIK Payment SECRET", QStringLiteral("qv")}})
    ASSERT_TRUE(BeallitasIr(QLatin1String(kulcs), ertek));
  // Before the migration an unencrypted value is not used.
  QString hiba;
  EXPECT_EQ(olvas("NAVONLINE-USER", &hiba), QStringLiteral("<hiba>"));
  EXPECT_EQ(hiba, QStringLiteral("A tárolt titkos adat nincs titkosítva, ezért nem használható! Adja meg újra a beállításoknál!"));

  QString kulso = QStringLiteral("régi");
  // A secret kept outside the settings table brings its own binding, decoder and writer. The
  // decoder here turns letters to upper case, so "RÉGI" at the end proves that it ran before the
  // value was encrypted.
  const TitkositatlanTitok masik{kulso, QStringLiteral("kulso"), [](const QString& s) { return s.toUpper(); },
                                 [&kulso](const QString& s) { kulso = s; }};
  // A key file that cannot encrypt leaves the migration for the next entry.
  QFile csonka(titok::kulcsFajl());
  ASSERT_TRUE(csonka.open(QIODevice::WriteOnly | QIODevice::Truncate));
  csonka.write("rövid");
  csonka.close();
  CegTitkokAtalakitasa({masik});
  // The failed run left the stored text alone. It also set no mark, which is why the second call
  // below still converts.
  EXPECT_EQ(tarolt("NAVONLINE-USER"), b64("techuser1"));
  // With the short key file gone, encryption can work again.
  QFile::remove(titok::kulcsFajl());

  CegTitkokAtalakitasa({masik});
  // The conversion removes the base64 before encrypting, so reading gives the original text and
  // not its encoded form.
  EXPECT_EQ(olvas("NAVONLINE-USER"), QStringLiteral("techuser1"));
  EXPECT_EQ(olvas("NAVONLINE-PASSWORD"), QStringLiteral("Jelszó"));
  EXPECT_EQ(olvas("EDI_SZAMLAZAS-PASSWORD"), QStringLiteral("edi"));
  EXPECT_EQ(QvikTitkosKulcs().ertek, QStringLiteral("qv"));
  EXPECT_EQ(TitokFeltaras(kulso, QStringLiteral("kulso")).ertek, QStringLiteral("RÉGI"));
  EXPECT_EQ(tarolt("EDI_SZAMLAZAS-USER"), QString()) << "an empty value stays empty";

  // Once done, a value written unencrypted later stays refused.
  ASSERT_TRUE(BeallitasIr(QStringLiteral("NAVONLINE-PASSWORD"), b64("Becsempeszett")));
  // The mark is set by now, so this call changes nothing: the stored text stays as written, and
  // reading it is refused.
  CegTitkokAtalakitasa({});
  EXPECT_EQ(tarolt("NAVONLINE-PASSWORD"), b64("Becsempeszett"));
  EXPECT_EQ(olvas("NAVONLINE-PASSWORD"), QStringLiteral("<hiba>"));
}

// A value of the older unbound form opens before the migration, is bound by
// it, and once it ran an unbound value written later is refused.
TEST_F(CegTitok, UnboundValuesAreBoundOnceThenRefused) {
  // Builds a value of the older form: encrypts, cuts the first 11 characters and puts the 10
  // characters of "aes256gcm:" in their place.
  const auto kotetlen = [](const QString& ertek) {
    return QStringLiteral("aes256gcm:") + TitokElrejtes(ertek, QString()).ertek.mid(11);
  };
  ASSERT_TRUE(BeallitasIr(QStringLiteral("NAVONLINE-PASSWORD"), kotetlen(QStringLiteral("Régi-1"))));
  EXPECT_EQ(olvas("NAVONLINE-PASSWORD"), QStringLiteral("Régi-1"));
  CegTitkokAtalakitasa({});
  // A changed form alone would not prove the binding, so the next check opens the stored text
  // directly with the binding of this setting.
  EXPECT_FALSE(TitokRegiForma(tarolt("NAVONLINE-PASSWORD")));
  EXPECT_EQ(TitokFeltaras(tarolt("NAVONLINE-PASSWORD"), CegTitokKotes(QStringLiteral("NAVONLINE-PASSWORD"))).ertek,
            QStringLiteral("Régi-1"));
  EXPECT_EQ(olvas("NAVONLINE-PASSWORD"), QStringLiteral("Régi-1"));

  // Of the same form as the value that opened at the start of the test; the difference is that the
  // conversion has run since.
  ASSERT_TRUE(BeallitasIr(QStringLiteral("NAVONLINE-PASSWORD"), kotetlen(QStringLiteral("Becsempeszett"))));
  QString hiba;
  EXPECT_EQ(olvas("NAVONLINE-PASSWORD", &hiba), QStringLiteral("<hiba>"));
  // The message differs from the one for unencrypted values, so the two refusals can be told
  // apart.
  EXPECT_EQ(hiba, QStringLiteral("A tárolt titkos adat régi, kötés nélküli formában van, ezért nem használható! Adja meg "
                                 "újra a beállításoknál!"));
}
