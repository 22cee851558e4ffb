// Tax numbers, VAT cases, schema values and VAT keys, countries.
#include <QCollator>
#include <QLocale>
#include <QSet>

#include "common/adoszamszoveg.h"
#include "common/afacase.h"
#include "common/beallitasok.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "taxauthority/adoszamellenorzes.h"
#include "taxauthority/bejovoszamla.h"
#include "taxauthority/navsemaertek.h"
#include "taxauthority/orszagkodok.h"
#include "tests/support/teszt.h"

namespace {

// The tables hold accented UTF-8 literals, so both inputs and expected texts go through this. A
// null and an empty QString compare equal, so a row expecting "" accepts either.
QString u(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TEST(AfaCase, CaptionsCodesAndElements) {
  // The element-name flag wins over the other two: case 13 with all three set gives
  // vatDomesticReverseCharge. With no flag the caption carries its short form in brackets, and
  // kodNelkul drops the bracket. Ids without a case, 0 and 25, give an empty code but still
  // noVatCharge as element name.
  const struct {
    int id;
    bool xml, kod, kodNelkul;
    const char* vart;
  } esetek[] = {
      {8, false, true, false, "HO"},
      {8, false, false, false, "Területi hatályon kívül (THK)"},
      {8, false, false, true, "Területi hatályon kívül"},
      {19, false, false, true, "ÁFA tv. 3/B melléklete szerint"},
      {19, true, false, false, ""},
      {19, false, true, false, "pl. napilap értékesítése"},
      {13, true, true, true, "vatDomesticReverseCharge"},
      {1, false, true, false, "AAM"},
      {0, false, false, false, ""},
      {25, false, true, false, ""},
      {0, true, false, false, "noVatCharge"},
      {25, true, false, false, "noVatCharge"},
      {16, true, false, false, "marginSchemeIndicator"},
  };
  for (const auto& e : esetek)
    EXPECT_EQ(GetAfaCaseReason(e.id, e.xml, e.kod, e.kodNelkul), u(e.vart)) << e.id << e.xml << e.kod << e.kodNelkul;

  // A non-empty code decides alone: "Alanyi adómentes" with code XYZ gives 0, although the same
  // caption without a code gives 1. Codes are matched trimmed and without regard to case, captions
  // with exact case. The bracketed part of a caption may be absent, as both forms of case 13 show.
  const struct {
    const char* felirat;
    const char* kod;
    int id;
  } visszaolvasas[] = {
      {"", " aam ", 1},
      {"", "MAA", 2},
      {"", "0%", 19},
      {"", "ÁTK", 7},
      {"Alanyi adómentes", "XYZ", 0},
      {"Belföldi fordított adózás (FAD)", "", 13},
      {"Belföldi fordított adózás", "", 13},
      {"Alanyi adómentes", "", 1},
      {"alanyi adómentes", "", 0},
      {"ÁFA tv. 3/B melléklete szerint (pl. napilap értékesítése)", "", 19},
      {"<Nincs megadva>", "", 0},
  };
  for (const auto& e : visszaolvasas)
    EXPECT_EQ(GetAfaCaseReasonID(u(e.felirat), u(e.kod)), e.id) << e.felirat << "/" << e.kod;

  // Every offered caption reads back as its case; case 8 is not offered.
  const auto& valasztek = AfaCaseValasztek();
  // Checked first because the loop below would pass on an empty list without testing anything.
  ASSERT_EQ(valasztek.size(), 19u);
  for (const TAfaCaseValasztas& v : valasztek) {
    EXPECT_EQ(GetAfaCaseReasonID(v.Felirat, QString()), v.ID) << v.Felirat.toStdString();
    EXPECT_NE(v.ID, 8);
  }
}

TEST(Adoszam, FormCheckDigitAndGroupMarker) {
  // Form and check digit are separate questions. The first seven digits are weighted 9, 7, 3, 1,
  // 9, 7, 3: for 1234567 the sum is 144, so the eighth digit must be 6. The check digit test looks
  // past separators and an HU prefix, which the form test refuses. With a foreign country given,
  // 12345676 still counts as Hungarian but 12345678 does not. The group result is the ninth digit
  // when that is 4 or 5, otherwise 0.
  const struct {
    const char* szam;
    const char* orszag;
    bool magyar, cdv;
    int csoport;
  } esetek[] = {
      {"12345676", "", true, true, 0},
      {"12345678", "", true, false, 0},
      {"12345676-4-42", "", true, true, 4},
      {"12345676-5-42", "Magyarország", true, true, 5},
      {"12345676-2-42", "", true, true, 0},
      {"12345678", "Németország", false, false, 0},
      {"12345676", "Németország", true, true, 0},
      {"1234567/6", "", false, true, 0},
      {"HU12345676", "", false, true, 0},
      {"1234567", "", false, false, 0},
  };
  for (const auto& e : esetek) {
    EXPECT_EQ(IsMagyarAdoszam(u(e.szam), u(e.orszag)), e.magyar) << e.szam << " " << e.orszag;
    EXPECT_EQ(AdoszamCDVEllenorzes(u(e.szam)), e.cdv) << e.szam;
    EXPECT_EQ(CsoportosAdoszam(u(e.szam)), e.csoport) << e.szam;
  }
  // A foreign EU number outweighs a Hungarian tax number: 12345676-2-42 is DOMESTIC alone or with
  // an HU number, but OTHER beside ATU1234567. A single dash stands for a private person.
  const struct {
    const char* adoszam;
    const char* orszag;
    const char* eu;
    const char* vart;
  } statuszok[] = {
      {"-", "", "", "PRIVATE_PERSON"},
      {"12345676-2-42", "", "", "DOMESTIC"},
      {"12345676-2-42", "", "HU12345676", "DOMESTIC"},
      {"12345676-2-42", "", "ATU1234567", "OTHER"},
      {"DE123456", "Németország", "", "OTHER"},
  };
  for (const auto& e : statuszok)
    EXPECT_EQ(GetCustomerVatStatus(u(e.adoszam), u(e.orszag), u(e.eu)), u(e.vart)) << e.adoszam << " " << e.eu;
}

// Tests that touch settings, SQL or the recorded user interface belong on this fixture; the plain
// TEST cases in between do without it.
class AdoszamTeszt : public AdatbazisTeszt {
 protected:
  // GoogleTest runs just the most derived SetUp, so the base one has to be called here, and before
  // the calls that follow it.
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    RendszerAdatbazis();
    Ceg(QStringLiteral("Adószám teszt"));
  }
};

TEST_F(AdoszamTeszt, OfflineCheckShowsWhyANumberIsNotReal) {
  // Two different refusals are told apart: 123456 fails on its form and is reported as not
  // Hungarian, while 12345678 has eight digits but a wrong check digit and is reported as not
  // real. An HU prefix passes when huLevagas is set and counts as a form error otherwise.
  const struct {
    const char* szam;
    bool huLevagas;
    bool ervenyes;
    const char* uzenet;
  } esetek[] = {
      {"12345676-2-42", false, true, ""},
      {"HU12345676", true, true, ""},
      {"HU12345676", false, false, "A megadott adószám (HU12345676) formátuma alapján nem magyar adóalanyhoz tartozik!"},
      {"12345678", false, false, "A megadott adószám (12345678) nem valódi!"},
      {"1234-5678-901", false, false, "A megadott adószám (1234-5678-901) nem valódi!"},
      {"123456", false, false, "A megadott adószám (123456) formátuma alapján nem magyar adóalanyhoz tartozik!"},
  };
  for (const auto& e : esetek) {
    // Recorded messages pile up, so they are cleared before each call; otherwise the list would
    // include texts from the previous row.
    Ui().torles();
    EXPECT_EQ(ValosAdoszamEllenorzes(u(e.szam), e.huLevagas, false), e.ervenyes) << e.szam;
    // An empty expected text means no message at all, which is an empty list and not a list
    // holding one empty string.
    EXPECT_EQ(Ui().szovegek(), *e.uzenet ? QStringList{u(e.uzenet)} : QStringList()) << e.szam;
    Ui().torles();
    // The silent run must reach the same verdict as the loud one and leave no message behind.
    EXPECT_EQ(ValosAdoszamEllenorzes(u(e.szam), e.huLevagas, true), e.ervenyes);
    EXPECT_TRUE(Ui().szovegek().isEmpty());
  }
}

TEST_F(AdoszamTeszt, NumbersOfAnAddressBlockAreCompletedForTheInvoiceData) {
  // Numbers found in the text come out without dashes or spaces. An HU number also fills in the
  // domestic one: "HU 12345676" yields HU12345676 and 12345676. The short number 123456 is kept
  // for a German partner but dropped for a Hungarian one. The last row has no number in its block
  // and falls back to the company's own.
  const struct {
    const char* fajta;
    const char* szoveg;
    const char* orszag;
    const char* eu;
    const char* adoszam;
  } esetek[] = {
      {"V", "Kft\nAdószám: 12345676-2-42", "", "", "12345676242"},
      {"V", "Kft\nEu adószám: HU 12345676", "", "HU12345676", "12345676"},
      {"V", "Magánszemély\nAdószám: -", "", "", "-"},
      {"V", "GmbH\nTax number: 123456", "Németország", "", "123456"},
      {"V", "Kft\nAdószám: 123456", "Magyarország", "", ""},
      {"V", "GmbH\nEU tax number: DE123456789", "Németország", "DE123456789", "DE123456789"},
      {"V", "Kft\nAdószám: HU12345676", "", "HU12345676", "12345676"},
      {"K", "Kiállító Kft", "", "", "11111111241"},
  };
  // Has to be stored before the loop, since the "K" row expects this value with its dashes
  // removed.
  ASSERT_TRUE(BeallitasIr(QStringLiteral("CEG_ADOSZAM"), QStringLiteral("11111111-2-41")));
  for (const auto& e : esetek) {
    // Declared inside the loop so that each row starts empty: the call also reads these two as
    // input, as the given values further down show.
    QString eu, adoszam;
    AdoszamDetektFromBox(u(e.fajta), u(e.szoveg), u(e.orszag), false, eu, adoszam);
    EXPECT_EQ(eu, u(e.eu)) << e.szoveg;
    EXPECT_EQ(adoszam, u(e.adoszam)) << e.szoveg;
  }
  // A company with supplier profiles takes the issuer's number from the block only.
  Sql(MainConnection, QStringLiteral("insert into szallitoiprofil (megnevezes) values ('Profil')"));
  QString eu, adoszam;
  AdoszamDetektFromBox(QStringLiteral("K"), QStringLiteral("Kiállító Kft"), QString(), false, eu, adoszam);
  EXPECT_EQ(adoszam, QString());
  // Given values keep their form: the issuer's dashes stay.
  eu = QStringLiteral("HU 1234-5676");
  // The spaces around the dashes go, the dashes themselves stay. The EU number above loses both.
  adoszam = QStringLiteral("12345676 - 2 - 42");
  AdoszamDetektFromBox(QStringLiteral("K"), QString(), QString(), true, eu, adoszam);
  EXPECT_EQ(eu, QStringLiteral("HU12345676"));
  EXPECT_EQ(adoszam, QStringLiteral("12345676-2-42"));

  // The number must stand free of letters on both sides. In the fourth row the trailing x rules
  // out the first candidate, and the search goes on to the next line. A ninth digit of 2 is no
  // group number, so the result is empty.
  const std::pair<const char*, const char*> csoportok[] = {
      {"Csoport\nCsoportazonosító: 17781296-4-44", "17781296444"},
      {"12345676-4-42 ", "12345676442"},
      {"x12345676-4-42", ""},
      {"12345676-4-42x\nAdószám: 11111111-4-41", "11111111441"},
      {"12345676-2-42", ""},
  };
  for (const auto& [memo, vart] : csoportok)
    EXPECT_EQ(CsopAdoszamDetektFromBox(u(memo)), u(vart)) << memo;
}

TEST(NavSemaErtek, ValuesAreForcedIntoTheirTypes) {
  using Normalizalo = QString (*)(const QString&);
  // Each type has its own answer to unusable input: 0000 for a postal code, XXX for a currency,
  // eight zeros for a taxpayer id, Ismeretlen for the 255 character text, and empty for the
  // others. The taxpayer id must have exactly eight digits once dashes are gone, so 1234-5676
  // passes and a full 12345676-2-42 does not. Product codes fold Hungarian accents, but ä is
  // dropped.
  const struct {
    Normalizalo f;
    const char* be;
    const char* ki;
  } esetek[] = {
      {PostalCodeType, "A-1234", "A-1234"},
      {PostalCodeType, "12", "0000"},
      {PostalCodeType, "1234-", "1234"},
      {PostalCodeType, "h-1011 ", "H-1011"},
      {CurrencyType, "eur", "EUR"},
      {CurrencyType, "Ft", "XXX"},
      {CommunityVatNumberType, "hu 12345676", "HU12345676"},
      {CommunityVatNumberType, "1234", ""},
      {SimpleText255NotBlankType, "", "Ismeretlen"},
      {SimpleText255NotBlankType, " Első\r\nsor ", "Első sor"},
      {SimpleText50NotBlankType, "", ""},
      {TaxpayerIdType, "12345676-2-42", "00000000"},
      {TaxpayerIdType, "1234-5676", "12345676"},
      {VatCodeType, "2", "2"},
      {VatCodeType, "6", ""},
      {CountyCodeType, "4-2", "42"},
      {CountyCodeType, "421", ""},
      {ProductCodeValueType, " árvíztűrő-123 ", "ARVIZTURO123"},
      {ProductCodeValueType, "ä", ""},
  };
  for (const auto& e : esetek)
    EXPECT_EQ(e.f(u(e.be)), u(e.ki)) << e.be;
  EXPECT_EQ(SimpleText50NotBlankType(QString(60, QLatin1Char('x'))).size(), 50);
  // The input is 256 characters long. Cutting it to 255 leaves a space at the end, which must go
  // too, hence 254. Trimming before the cut alone would not be enough.
  EXPECT_EQ(SimpleText255NotBlankType(QString(254, QLatin1Char('y')) + QStringLiteral(" z")), QString(254, QLatin1Char('y')));
  EXPECT_EQ(PatternSzamEsVagyBetu(u(" Öt-ösäč "), false, true, true, false, true, true), u("t-s"));
  EXPECT_EQ(PatternSzamEsVagyBetu(u("-a b-"), false, true, false, false, true, true), u("a b"));
  // The rate is passed as a fraction here, while the afakulcs table below stores percentages.
  EXPECT_EQ(AfaKulcsAzonosito(0, QString(), 0.27), QStringLiteral("27_"));
  EXPECT_EQ(AfaKulcsAzonosito(1, QString(), 0), QStringLiteral("0_AAM"));
  // With case 0 the caption supplies the code.
  EXPECT_EQ(AfaKulcsAzonosito(0, u("Területi hatályon kívül"), 0), QStringLiteral("0_HO"));
  // A rate above zero leaves the code part empty even though a case is given.
  EXPECT_EQ(AfaKulcsAzonosito(5, QString(), 0.05), QStringLiteral("5_"));
}

TEST_F(AdoszamTeszt, VatKeysAllowedForAReportedInvoice) {
  // Existing keys would disturb the fixed ids below and the lookups by case at the end.
  Sql(MainConnection, QStringLiteral("delete from afakulcs"));
  // 105 and 106 share case 1 and differ in the default mark, which the lookup at the end depends
  // on.
  Sql(MainConnection, QStringLiteral("insert into afakulcs (id, rovidnev, hosszunev, kulcs, navcaseid, alapertelmezett) values "
                                     "(101, 'K27', 'Kulcs 27', 27, 0, null), (102, 'K7', 'Kulcs 7', 7, 0, null), "
                                     "(103, 'K20', 'Kulcs 20', 20, 0, null), (104, 'N19', 'Nulla 19', 0, 19, null), "
                                     "(105, 'AAM', 'Alanyi', 0, 1, null), (106, 'AA2', 'Alanyi 2', 0, 1, 'T')"));
  // A temp table is visible just on the connection that created it, so the check has to read it
  // through the main connection.
  Sql(MainConnection, QStringLiteral("create temp table tempszamlatetel (afakod integer)"));
  // The rate is shown with the workstation's decimal sign.
  const auto tiltott = [](int kulcs) {
    // The whole-number rate gets its decimals from the literal: 7 becomes "7,00%-os" where the
    // sign is a comma.
    return QString::number(kulcs) + RegionalisTizedesjel() + u("00%-os ÁFA kulcs NAV bekötést érintő számlánál nem megengedett!");
  };
  const QString kerdes = QStringLiteral("Az alkalmazott ÁFA kulcs alapján a számla nem NAV bekötés érintett, így nem "
                                        "kerül beküldésre a NAV-hoz!\rBiztos benne, hogy jó ÁFA kulcsot választott?");
  const QString ev2024 = QStringLiteral("A megadott 0%-os ÁFA kulcs csak 2024-től alkalmazható!");
  // The result is "1" for accepted keys, "0" for a refusal with a message, and "N" when the
  // invoice will not be reported. A 7% key passes on a net invoice but not on a gross one. The old
  // 20% rate passes with the storno flag, is refused for a domestic buyer and leads to a question
  // for a foreign one. Case 19 is accepted from 1 January 2024, one day after the refused date.
  const struct {
    int afakod;
    bool brutto, storno;
    QDate datum;
    const char* orszag;
    const char* adoszam;
    QString vart;
    QString uzenet;
  } esetek[] = {
      {101, false, false, {}, "", "12345676", "1", {}},
      {101, true, false, {}, "", "12345676", "1", {}},
      {102, false, false, {}, "", "12345676", "1", {}},
      {102, true, false, {}, "", "12345676", "0", tiltott(7)},
      {103, false, true, {}, "", "12345676", "1", {}},
      {103, false, false, {}, "", "12345676", "0", tiltott(20)},
      {103, false, false, {}, "Németország", "DE123456789", "N", kerdes},
      {104, false, false, QDate(2023, 12, 31), "", "12345676", "0", ev2024},
      {104, false, false, QDate(2024, 1, 1), "", "12345676", "1", {}},
      {105, false, false, QDate(2023, 1, 1), "", "12345676", "1", {}},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.afakod);
    Sql(MainConnection, QStringLiteral("delete from tempszamlatetel"));
    // Both %1 markers are filled by the one argument, giving two lines with the same key. The
    // message is still expected once.
    Sql(MainConnection, QStringLiteral("insert into tempszamlatetel values (%1), (%1)").arg(e.afakod));
    TAfakulcsEllenorzes ell;
    ell.tetelTabla = QStringLiteral("tempszamlatetel");
    ell.brutto = e.brutto;
    ell.datum = e.datum;
    ell.regiKulcsok = e.storno;
    ell.vevoOrszag = u(e.orszag);
    ell.vevoAdoszam = u(e.adoszam);
    Ui().torles();
    // The question comes up inside the call, so its answer must be waiting beforehand. The "N" row
    // is the one that needs it.
    Ui().valaszok = {QMessageBox::Yes};
    EXPECT_EQ(NavOnlineSzamlaErvenyesAfakulcsok(ell), e.vart);
    QStringList vartUzenetek;
    if (!e.uzenet.isEmpty())
      vartUzenetek << e.uzenet;
    // Messages and questions are recorded separately and joined here, so that an unexpected one of
    // either kind fails the comparison.
    QStringList lattak = Ui().szovegek();
    for (const QString& k : Ui().kerdesek)
      lattak << k;
    EXPECT_EQ(lattak, vartUzenetek);
    // Silent mode keeps the result, including "N", which is then reached without asking.
    ell.csendes = true;
    Ui().torles();
    EXPECT_EQ(NavOnlineSzamlaErvenyesAfakulcsok(ell), e.vart);
    EXPECT_TRUE(Ui().szovegek().isEmpty() && Ui().kerdesek.empty());
  }
  // Two keys match case 1, and the one marked 'T' is preferred over the lower id 105.
  EXPECT_EQ(NullasAfakulcsKeresese(1), 106);
  EXPECT_EQ(NullasAfakulcsKeresese(19), 104);
  // No key has this case, and 0 says so.
  EXPECT_EQ(NullasAfakulcsKeresese(13), 0);
}

TEST_F(AdoszamTeszt, CountryTableAndLookups) {
  const QStringList tabla = OrszagKodTabla();
  ASSERT_EQ(tabla.size(), 252);
  EXPECT_EQ(tabla.front(), u("Magyarország|HU"));
  EXPECT_EQ(tabla.back(), QStringLiteral("USA|US"));
  QSet<QString> kodok;
  for (const QString& sor : tabla)
    kodok.insert(sor.section(QLatin1Char('|'), 1));
  // One fewer than the rows: exactly one code occurs twice.
  EXPECT_EQ(kodok.size(), 251);
  // Plain QString comparison goes by code unit and would put "Örményország" after "Zambia".
  QCollator magyar{QLocale(QLocale::Hungarian, QLocale::Hungary)};
  // The first and last rows are pinned outside the alphabet, so comparison starts with rows 1 and
  // 2 and ends with 249 and 250. Strict order also rules out equal neighbouring names.
  for (qsizetype i = 2; i < tabla.size() - 1; ++i)
    EXPECT_LT(magyar.compare(tabla[i - 1].section(QLatin1Char('|'), 0, 0), tabla[i].section(QLatin1Char('|'), 0, 0)), 0)
        << tabla[i - 1].toStdString() << " / " << tabla[i].toStdString();

  EXPECT_EQ(GetCountryFromISO(QStringLiteral(" de ")), u("Németország"));
  EXPECT_EQ(GetCountryFromISO(QStringLiteral("hu")), u("Magyarország"));
  EXPECT_EQ(GetCountryFromISO(QStringLiteral("QQ")), QString());
  // The name is tried first, ignoring case, then the ISO code, and finally the company's own
  // country. "Germany" is not in the table as a name, so "de" decides.
  EXPECT_EQ(CountryCodeType(u("NÉMETORSZÁG"), QString()), QStringLiteral("DE"));
  EXPECT_EQ(CountryCodeType(u("Germany"), QStringLiteral("de")), QStringLiteral("DE"));
  EXPECT_EQ(CountryCodeType(u("usa"), QString()), QStringLiteral("US"));
  EXPECT_EQ(CountryCodeType(u("Sehol"), QStringLiteral("QQ")), QStringLiteral("HU"));
  // Must come after the HU expectation above, because it changes the fallback from HU to AT.
  ASSERT_TRUE(BeallitasIr(QStringLiteral("CEG_ORSZAG"), u("Ausztria")));
  EXPECT_EQ(CountryCodeType(u("Sehol"), QString()), QStringLiteral("AT"));
  // A two-letter code in brackets is recognised in either case; three letters are not cut down to
  // two.
  EXPECT_EQ(OrszagISODetekt(u("Németország (de)")), QStringLiteral("DE"));
  EXPECT_EQ(OrszagISODetekt(u("Németország (DEU)")), QString());
  // Each dash, bracket, slash and comma becomes one space and runs are not merged, so " (" and
  // ")/" leave two spaces. The full stop stays, and the ends are trimmed.
  EXPECT_EQ(CorrectVarosresz(u(" Budapest-Újpest (IV.)/x, ")), u("Budapest Újpest  IV.  x"));
}

TEST(BejovoSzamla, ExchangeRatesAndAddresses) {
  // The limits themselves are allowed: for EUR 250 and 500 pass, 249.99 and 500.01 do not. The
  // currency is matched trimmed and without regard to case. JPY passes at both 0.01 and 100000.
  const std::tuple<const char*, double, bool> arfolyamok[] = {
      {"EUR", 249.99, true}, {"EUR", 500.01, true}, {"EUR", 250, false}, {"eur ", 500, false},
      {"JPY", 0.01, false},  {"JPY", 100000, false}, {"RSD", 0.5, true}, {"HRK", 90, false}};
  for (const auto& [deviza, arfolyam, extrem] : arfolyamok)
    EXPECT_EQ(ExtremArfolyamDetected(QLatin1String(deviza), arfolyam), extrem) << deviza << " " << arfolyam;
  // Case, punctuation and the short form "u." for "utca" make no difference, but another kind of
  // street does, as the "tér" line shows.
  EXPECT_TRUE(CompareAddressIsSame(u("Fő utca 1."), u("FŐ U. 1")));
  EXPECT_TRUE(CompareAddressIsSame(u("Kossuth L. u. 2/a"), u("kossuth l utca 2-A")));
  EXPECT_FALSE(CompareAddressIsSame(u("Fő utca 1"), u("Fő tér 1")));
}
