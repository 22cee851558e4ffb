/*
 * Checks how the issuer's address block is composed and how its parts are stored. KiallitoCimblokk
 * takes the data from the company settings or from the current row of a profile query, returns the
 * text in its last parameter, and fills the CIMBONTAS row it is pointed to. The fixture creates
 * that row and sets the country options, and Cegadatok adds the company's own data where a test
 * needs it. Failures show as messages in Ui() and an empty block.
 */
#include "common/cimblokk.h"

#include "common/beallitasok.h"
#include "tests/common/cegteszt.h"

class Cimblokk : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    Urites({QStringLiteral("SZALLITOIPROFIL")});
    // The row has to exist beforehand, since KiallitoCimblokk fills it and does not create it; the
    // last test shows this with id 8.
    Sor(QStringLiteral("CIMBONTAS"), {{QStringLiteral("FEJID"), 7}, {QStringLiteral("FEJTIPUS"), QStringLiteral("S")}});
    // With this option at 0 the home country is left out of the block, yet a country other than
    // the default one still shows.
    BeallitasIr(QStringLiteral("Bizonylaton ország megjelenítése"), QStringLiteral("0"));
    BeallitasIr(QStringLiteral("Alapértelmezett ország"), QStringLiteral("Magyarország"));
  }
  void Cegadatok() {
    const std::pair<const char*, const char*> beallitasok[] = {
        {"CEG_IRSZ", "1117"},          {"CEG_VAROS", "Budapest"},           {"CEG_CIM", "Fő utca 1."},
        {"CEG_ADOSZAM", "12345678-2-43"}, {"CEG_EUADOSZAM", "HU12345678"}, {"CEGNEV_MASODIK_SOR", "Fióktelep"},
        {"Számlakiállító egyéb adatok", "Tel: 1"}};
    // Names and values contain accented letters, so they are read as UTF-8; Latin-1 would write
    // different keys.
    for (const auto& [kulcs, ertek] : beallitasok)
      BeallitasIr(QString::fromUtf8(kulcs), QString::fromUtf8(ertek));
  }
  // Runs a new query at each call, so it sees what the last KiallitoCimblokk stored. A column
  // never filled reads as empty text.
  QString Tarolt(const char* oszlop) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select * from CIMBONTAS where FEJID = 7"));
    return q.AsString(QString::fromLatin1(oszlop));
  }
  const TCimbontasSor sor{QStringLiteral("CIMBONTAS"), 7, QStringLiteral("S")};
};

TEST_F(Cimblokk, CompanyAddressCheck) {
  BeallitasIr(QStringLiteral("CEG_CIM"), QStringLiteral("Fő utca 1."));
  BeallitasIr(QStringLiteral("CEG_IRSZ"), QStringLiteral("1117"));
  // A city of blanks counts as missing. The test has set no tax number either, and a single
  // message asks for both.
  BeallitasIr(QStringLiteral("CEG_VAROS"), QStringLiteral("  "));
  EXPECT_FALSE(CegCimEllenorzes());
  EXPECT_EQ(Ui().szovegek(),
            QStringList({QStringLiteral("Kérem, adja meg a beállításoknál a cég számlázási címét és adószámát!")}));
  Cegadatok();
  EXPECT_TRUE(CegCimEllenorzes());
}

TEST_F(Cimblokk, IssuerBlockFromCompanySettings) {
  Cegadatok();
  QString blokk;
  // With 2 as the second argument the captions come in two languages; the calls below with 1 or 0
  // give Hungarian alone.
  KiallitoCimblokk(1, 2, QStringLiteral("11111111-22222222"), QStringLiteral("OTP"), QStringLiteral("OTPVHUHB"), nullptr,
                   false, &sor, false, blokk);
  // The lower part is kept apart because it is also stored by itself in KIALL_EGYEBLENT.
  const QString lent =
      QStringLiteral("Tel: 1\r\nBankszámlaszám / Bank account number:\r\nOTP\r\n11111111-22222222\r\nSWIFT: OTPVHUHB");
  EXPECT_EQ(blokk, QStringLiteral("Fióktelep\r\n1117 Budapest\r\nFő utca 1.\r\nAdószám / Tax number: 12345678-2-43\r\n"
                                  "EU adószám / EU tax number: HU12345678\r\n") +
                       lent);
  EXPECT_EQ(Tarolt("KIALLADATOK"), QStringLiteral("T"));
  // Profile 0 means that the data came from the company settings.
  EXPECT_EQ(Tarolt("KPROFILID"), QStringLiteral("0"));
  // The country is stored although the option keeps it out of the printed block.
  EXPECT_EQ(Tarolt("KIALL_ORSZAG"), QStringLiteral("Magyarország"));
  EXPECT_EQ(Tarolt("KIALL_UTCA"), QStringLiteral("Fő utca 1."));
  EXPECT_EQ(Tarolt("KIALL_EGYEBFENT"), QStringLiteral("Fióktelep"));
  EXPECT_EQ(Tarolt("KIALL_EGYEBLENT"), lent);

  // The country shows with its setting; a bank name alone has no caption.
  BeallitasIr(QStringLiteral("Bizonylaton ország megjelenítése"), QStringLiteral("1"));
  // A line of blanks is dropped entirely, and so is the EU tax number together with its caption
  // when it is empty.
  BeallitasIr(QStringLiteral("CEGNEV_MASODIK_SOR"), QStringLiteral(" "));
  BeallitasIr(QStringLiteral("CEG_EUADOSZAM"), QString());
  // No row is given, and true as the last argument makes that acceptable. The last test passes the
  // same null with false and gets an error.
  KiallitoCimblokk(1, 1, QString(), QStringLiteral("OTP"), QString(), nullptr, false, nullptr, true, blokk);
  EXPECT_EQ(blokk, QStringLiteral("1117 Budapest, Magyarország\r\nFő utca 1.\r\nAdószám: 12345678-2-43\r\nTel: 1\r\nOTP"));
  EXPECT_TRUE(Ui().uzenetek.empty());
}

TEST_F(Cimblokk, IssuerBlockFromProfile) {
  Cegadatok();
  Sql(MainConnection, QStringLiteral("insert into SZALLITOIPROFIL (MEGNEVEZES, KIALL_ORSZAG, KIALL_IRSZ, KIALL_VAROS, "
                                     "KIALL_UTCA, KIALL_ADOSZAM, KIALL_EGYEBLENT) values "
                                     "('Bécs', 'Ausztria', '1010', 'Wien', 'Ring 1', 'ATU1', 'Lent'), "
                                     "('Itthon', 'Magyarország', '2100', 'Gödöllő', 'Fő tér 2', '', NULL)"));
  Lekerdezes profil(MainConnection);
  profil.Open(QStringLiteral("select * from SZALLITOIPROFIL order by ID"));
  QString blokk;
  // The bank data passed here does not appear: with a profile, the lower part is the profile's own
  // text. Austria shows despite the option, as it is not the default country.
  KiallitoCimblokk(1, 0, QStringLiteral("1111"), QStringLiteral("OTP"), QString(), &profil, true, &sor, false, blokk);
  EXPECT_EQ(blokk, QStringLiteral("1010 Wien, Ausztria\r\nRing 1\r\nAdószám: ATU1\r\nLent"));
  EXPECT_EQ(Tarolt("KPROFILID"), QStringLiteral("1"));
  EXPECT_EQ(Tarolt("KIALL_EGYEBLENT"), QStringLiteral("Lent"));
  // The caller moves the cursor; KiallitoCimblokk uses the row it stands on.
  profil.Next();
  KiallitoCimblokk(1, 0, QString(), QString(), QString(), &profil, true, &sor, false, blokk);
  // The default country is hidden and the empty tax number has no caption. The NULL lower text
  // adds nothing, so the block ends in a line break.
  EXPECT_EQ(blokk, QStringLiteral("2100 Gödöllő\r\nFő tér 2\r\n"));
  EXPECT_EQ(Tarolt("KPROFILID"), QStringLiteral("2"));
  EXPECT_TRUE(Ui().uzenetek.empty());
}

TEST_F(Cimblokk, MissingRowsEmptyTheBlock) {
  Cegadatok();
  const QString hiba = QStringLiteral("A cím adatok betöltése nem sikerült!");
  // The old text makes it visible that a failed call empties the block and does not just leave it
  // untouched.
  QString blokk = QStringLiteral("régi");
  const TCimbontasSor nincs{QStringLiteral("CIMBONTAS"), 8, QStringLiteral("S")};
  KiallitoCimblokk(1, 0, QString(), QString(), QString(), nullptr, false, &nincs, false, blokk);
  EXPECT_EQ(blokk, QString());
  KiallitoCimblokk(1, 0, QString(), QString(), QString(), nullptr, false, nullptr, false, blokk);
  Lekerdezes ures(MainConnection);
  ures.Open(QStringLiteral("select * from SZALLITOIPROFIL"));
  // The query is open but has no row, which counts as a failure like a missing target row.
  KiallitoCimblokk(1, 0, QString(), QString(), QString(), &ures, true, &sor, false, blokk);
  EXPECT_EQ(blokk, QString());
  EXPECT_EQ(Ui().szovegek(), QStringList({hiba, hiba, hiba}));
  // The last call did name an existing row, so this shows that a failure on the profile side
  // leaves that row unfilled.
  EXPECT_EQ(Tarolt("KIALLADATOK"), QString());
}
