/*
 * Checks the values a document takes over from earlier data: the last used currency with language
 * or payment method, the kind letter, the tax numbers and the EU-exempt VAT key. Offers come from
 * rows that Bizonylat inserts and Ajanlat reads back as one string. Tax numbers come from a header
 * source registered under the name of the line table, so a test registers the source before it
 * asks, and TearDown clears those registrations.
 */
#include "common/kiallitas.h"

#include "common/adoszamszoveg.h"
#include "common/beallitasok.h"
#include "platform/db/lekerdezes.h"
#include "tests/penz/penzteszt.h"

namespace {

class Kiallitas : public PenzTeszt {
 protected:
  void SetUp() override {
    PenzTeszt::SetUp();
    // The tests insert fixed IDs and first expect no offer at all, so rows left by another test
    // would clash or be offered.
    Urites({QStringLiteral("ARAJANLAT"), QStringLiteral("MEGRENDELES"), QStringLiteral("SZMEGRENDELES"),
            QStringLiteral("UGYFEL")});
  }
  void TearDown() override {
    // The sources are registered outside the fixture object and would outlive it; a later test
    // that expects empty tax numbers before registering would then see old ones.
    for (const char* t : {"#tempszamlatetel", "#tempmegrendelestetel", "#tempbejovoszamlatetel"})
      BizonylatFejForrasBeallitas(QString::fromLatin1(t), nullptr);
    PenzTeszt::TearDown();
  }
  void Bizonylat(const QString& tabla, int id, const QDate& kelt, const char* deviza, int nyelv = 1) {
    QVariantMap sor{{QStringLiteral("ID"), id},
                    {QStringLiteral("UGYFELID"), 5},
                    {QStringLiteral("KELT"), kelt},
                    {QStringLiteral("DEVIZANEM"), QString::fromLatin1(deviza)}};
    // nyelv reaches neither kind of order. A SZMEGRENDELES row takes its own ID as payment method,
    // so the offer "EUR/3" also tells which row was chosen.
    if (tabla == QLatin1String("SZMEGRENDELES"))
      sor.insert(QStringLiteral("FIZMODKOD"), id);
    else if (tabla != QLatin1String("MEGRENDELES"))
      sor.insert(QStringLiteral("NYELVELSO"), nyelv);
    if (tabla == QLatin1String("SZAMLA"))
      sor.insert(QStringLiteral("SZAMLASZAM"), QStringLiteral("SZ%1").arg(id));
    Beszuras(tabla, sor);
  }
  // DEVIZANEM and the first language of the first offered row; empty when
  // nothing is offered.
  QString Ajanlat(const QString& tablak, int ugyfel = 5) {
    Lekerdezes q(MainConnection);
    IntelligensFelajanlasLekerdezes(q, tablak, ugyfel);
    if (q.Eof())
      return QString();
    // The offer carries either a language or a payment method, depending on the tables asked for,
    // so the field is looked up before it is read.
    return q.AsString(QStringLiteral("DEVIZANEM")) + QLatin1Char('/') +
           (q.VanMezo(QStringLiteral("NYELVELSO")) ? q.AsString(QStringLiteral("NYELVELSO"))
                                                   : q.AsString(QStringLiteral("FIZMODKOD")));
  }
  std::pair<QString, QString> EUAdoszamok(const char* tabla) {
    std::pair<QString, QString> p;
    BizonylatEUAdoszamok(QString::fromLatin1(tabla), p.first, p.second);
    return p;
  }
  // The order of the names matters: the first table is the window's own kind and wins when the
  // dates are equal.
  const QString szamlaLista = QStringLiteral("szamla,teljigazolas,szallitolevel,munkalap,dijbekero,arajanlat");
  const QString ajanlatLista = QStringLiteral("arajanlat,szamla,teljigazolas,szallitolevel,munkalap,dijbekero");
};

}  // namespace

TEST_F(Kiallitas, LastUsedOfferPrefersTheNewestThenTheOwnKind) {
  EXPECT_EQ(Ajanlat(szamlaLista), QString());
  Bizonylat(QStringLiteral("SZAMLA"), 1, QDate(2024, 5, 2), "EUR", 2);
  // Same date as the invoice but a higher ID: the list order decides between tables, so the
  // invoice list offers EUR and the other list USD.
  Bizonylat(QStringLiteral("ARAJANLAT"), 9, QDate(2024, 5, 2), "USD", 3);
  EXPECT_EQ(Ajanlat(szamlaLista), QStringLiteral("EUR/2"));
  EXPECT_EQ(Ajanlat(ajanlatLista), QStringLiteral("USD/3"));
  EXPECT_EQ(Ajanlat(szamlaLista, 6), QString());
  Bizonylat(QStringLiteral("MEGRENDELES"), 4, QDate(2024, 5, 3), "Ft");
  EXPECT_EQ(Ajanlat(QStringLiteral("megrendeles,") + szamlaLista), QStringLiteral("Ft/1"));
  // Newest by date, so it wins although its table stands last in the list.
  Bizonylat(QStringLiteral("ARAJANLAT"), 10, QDate(2024, 5, 4), "CHF");
  EXPECT_EQ(Ajanlat(szamlaLista), QStringLiteral("CHF/1"));
  // Purchasing windows read the currency and payment method of their own
  // table; a failing query offers nothing.
  Bizonylat(QStringLiteral("SZMEGRENDELES"), 3, QDate(2024, 1, 1), "EUR");
  // Within one table and date the higher ID wins: 3 is offered although 2 was inserted after it.
  Bizonylat(QStringLiteral("SZMEGRENDELES"), 2, QDate(2024, 1, 1), "Ft");
  EXPECT_EQ(Ajanlat(QStringLiteral("szmegrendeles")), QStringLiteral("EUR/3"));
  EXPECT_EQ(Ajanlat(QStringLiteral("nincsilyen,szamla")), QString());
}

// The names must match in upper case, so "szamla" gives no letter, and neither does MEGRENDELES,
// which has none.
TEST_F(Kiallitas, KindLetterOfHeaderTables) {
  const std::pair<const char*, const char*> esetek[] = {
      {"ARAJANLAT", "A"}, {"ATADAS", "W"},   {"BEVETBIZONYLAT", "+"}, {"DIJBEKERO", "D"}, {"TELJIGAZOLAS", "I"},
      {"MUNKALAP", "U"},  {"SZALLITOLEVEL", "Z"}, {"SZAMLA", "S"},  {"szamla", ""},      {"MEGRENDELES", ""}};
  for (const auto& [tabla, betu] : esetek)
    EXPECT_EQ(BizonylatTipusBetu(QString::fromLatin1(tabla)), QString::fromLatin1(betu)) << tabla;
  EXPECT_TRUE(SzamlaKeltEllenorzes(QDate(2012, 1, 1)));
}

TEST_F(Kiallitas, TaxNumbersFromTheLabelsOfAnAddressText) {
  const struct {
    const char* szoveg;
    const char* eu;
    // Labels are found in any letter case, and the domestic number must not be taken from the EU
    // label that contains the same word. Hyphens are dropped, so 12345678-2-43 becomes
    // 12345678243. The EU number also loses the space after its country code and is upper-cased,
    // but a domestic number ends at a space: "123 456" gives 123.
    const char* belfoldi;
  } esetek[] = {
      {"Kft\r\nAdószám: 12345678-2-43\r\nEu adószám: HU 12345678", "HU12345678", "12345678243"},
      {"GmbH\nEU-Steuernummer: DE-123456789, Wien\nSteuernummer: 123 456", "DE123456789", "123"},
      {"Kft\nTel: 1", "", ""},
      {"eu ADÓSZÁM:hu12345678", "HU12345678", ""},
  };
  for (const auto& e : esetek) {
    QString eu, belfoldi;
    AdoszamDetektFromBox(QStringLiteral("V"), QString::fromUtf8(e.szoveg), eu, belfoldi);
    EXPECT_EQ(eu, QString::fromLatin1(e.eu)) << e.szoveg;
    EXPECT_EQ(belfoldi, QString::fromLatin1(e.belfoldi)) << e.szoveg;
  }
}

TEST_F(Kiallitas, EUTaxNumbersOfTheOpenDocument) {
  EXPECT_EQ(EUAdoszamok("#tempszamlatetel"), std::make_pair(QString(), QString()));
  BizonylatFejForrasBeallitas(QStringLiteral("#tempszamlatetel"), [] {
    TBizonylatFejAdatok f;
    f.KiallitoAdatok = QStringLiteral("Kiállító Kft\nAdószám: 11111111-2-41");
    f.UgyfelAdatok = QStringLiteral("Vevő GmbH\nEU tax number: ATU1234567");
    return f;
  });
  // The issuer's text has a domestic label alone, so the own EU number stays empty; the customer's
  // is read from the address text.
  EXPECT_EQ(EUAdoszamok("#tempszamlatetel"), std::make_pair(QString(), QStringLiteral("ATU1234567")));

  // For the next two tables the own number comes from this setting, trimmed and upper-cased to
  // HU11111111.
  BeallitasIr(QStringLiteral("CEG_EUADOSZAM"), QStringLiteral(" hu11111111 "));
  Beszuras(QStringLiteral("UGYFEL"), {{QStringLiteral("ID"), 8}, {QStringLiteral("EUADOSZAM"), QStringLiteral(" de999 ")}});
  BizonylatFejForrasBeallitas(QStringLiteral("#tempmegrendelestetel"), [] {
    TBizonylatFejAdatok f;
    f.EUAdoszam = QStringLiteral("SK2020");
    return f;
  });
  // This header has a customer ID and no number, so the number is looked up in UGYFEL; the order
  // above carries it in the header itself.
  BizonylatFejForrasBeallitas(QStringLiteral("#tempbejovoszamlatetel"), [] {
    TBizonylatFejAdatok f;
    f.UgyfelID = 8;
    return f;
  });
  EXPECT_EQ(EUAdoszamok("#tempmegrendelestetel"), std::make_pair(QStringLiteral("HU11111111"), QStringLiteral("SK2020")));
  EXPECT_EQ(EUAdoszamok("#tempbejovoszamlatetel"), std::make_pair(QStringLiteral("HU11111111"), QStringLiteral("DE999")));
  // Without a registered source both numbers are empty, even though the company setting is filled
  // by now.
  EXPECT_EQ(EUAdoszamok("#tempszmegrendelestetel"), std::make_pair(QString(), QString()));
  EXPECT_EQ(EUAdoszamok("#tempvalami"), std::make_pair(QString(), QString()));
  // The lookup trims but keeps the letter case; the upper-case DE999 above is made by
  // BizonylatEUAdoszamok. An ID of 0 or of no customer gives an empty string.
  EXPECT_EQ(EUAdoszamLekerdezes(8), QStringLiteral("de999"));
  EXPECT_EQ(EUAdoszamLekerdezes(0), QString());
  EXPECT_EQ(EUAdoszamLekerdezes(99), QString());
}

TEST_F(Kiallitas, EUExemptVatKey) {
  const int eua = SqlSzam(MainConnection, QStringLiteral("select ID from AFAKULCS where ROVIDNEV = 'EUA'"));
  EXPECT_GT(eua, 0);
  EXPECT_EQ(EUAAfakulcsAzonosito(), eua);
  // The short name alone is not enough: with a rate of 5 the same key is no longer accepted and
  // the result is 0.
  Sql(MainConnection, QStringLiteral("update AFAKULCS set KULCS = 5 where ID = %1").arg(eua));
  EXPECT_EQ(EUAAfakulcsAzonosito(), 0);
}
