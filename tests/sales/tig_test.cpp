// Completion certificates without the window: made from an order or a
// payment request, copied, and the invoice number typed by hand.
#include "common/beallitasok.h"
#include "platform/db/lekerdezes.h"
#include "tests/sales/szolgteszt.h"

namespace {

const TSzolgFajta& I() {
  return TigFajta();
}

}  // namespace

using Tig = SzolgTeszt;

// From an order: the order's billing name and address, the partner's
// invoice note and the languages of the settings.
TEST_F(Tig, CertificateFromAnOrderTakesItsBillingDataNoteAndLanguages) {
  ASSERT_TRUE(BeallitasIr(QStringLiteral("Elsődleges nyelv"), QStringLiteral("1")));
  ASSERT_TRUE(BeallitasIr(QStringLiteral("Másodlagos nyelv"), QStringLiteral("2")));
  Sor(QStringLiteral("megrendeles"), {{"id", 30},
                                      {"ugyfelid", 1},
                                      {"ugyfelnev", "Rendelő Zrt"},
                                      {"szlaorszag", "Magyarország"},
                                      {"szlairsz", "6720"},
                                      {"szlavaros", "Szeged"},
                                      {"szlacim", "Tisza 3."},
                                      {"kelt", QDate::currentDate()},
                                      {"devizanem", "HUF"},
                                      {"fizmodkod", 1}});
  Sor(QStringLiteral("megrendelestetel"),
      {{"fejid", 30}, {"termekid", 1}, {"termeknev", "Alma"}, {"mee", "db"}, {"mennyiseg", 1}, {"afakod", 1}});
  Betoltes(I(), 0, 30, QStringLiteral("MEGRENDELES"));
  EXPECT_EQ(SzolgFejErtek(I(), QStringLiteral("UGYFELNEV")).toString(), QStringLiteral("Rendelő Zrt"));
  EXPECT_EQ(SzolgFejErtek(I(), QStringLiteral("UGYFELID")).toInt(), 1);
  EXPECT_EQ(SzolgFejErtek(I(), QStringLiteral("NYELVMASOD")).toInt(), 2) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  const QString adatok = SzolgFejErtek(I(), QStringLiteral("UGYFELADATOK")).toString();
  EXPECT_TRUE(adatok.startsWith(QStringLiteral("6720 Szeged\r\nTisza 3."))) << adatok.toStdString();
  EXPECT_TRUE(adatok.endsWith(QStringLiteral("Számlára: PO-7"))) << adatok.toStdString();
  EXPECT_EQ(Ertek(QStringLiteral("select vevo_egyeblent from tempteljigazolascimbontas")).toString(),
            QStringLiteral("Számlára: PO-7"));
}

// The lines of a payment request are never merged, even when alike.
TEST_F(Tig, LinesOfAPaymentRequestAreNeverMerged) {
  Tarolt(DijbekeroFajta(), 4, {}, {{1, 1}, {1, 1}});
  Betoltes(I(), 0, 4, QStringLiteral("DIJBEKERO"));
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from tempteljigazolastetel")).toInt(), 2);
  EXPECT_EQ(SzolgFejErtek(I(), QStringLiteral("KELT")).toDate(), QDate::currentDate());
}

// A copy of an invoiced certificate is not invoiced and starts afresh.
TEST_F(Tig, CopyOfAnInvoicedCertificateIsNotInvoiced) {
  Tarolt(I(), 6, {{"szamlakeszult", "SZ2026/00001"}, {"buildno", 3}, {"netto", 100}});
  Betoltes(I(), 0, 6);
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from tempteljigazolas"));
  EXPECT_TRUE(q.IsNull(QStringLiteral("SZAMLAKESZULT")));
  EXPECT_EQ(q.AsInteger(QStringLiteral("ID")), 7);
  EXPECT_EQ(q.AsInteger(QStringLiteral("BUILDNO")), 0);
  EXPECT_EQ(q.AsFloat(QStringLiteral("NETTO")), 0);
  EXPECT_EQ(q.AsDateTime(QStringLiteral("KELT")).date(), QDate::currentDate());
}

// "Számla készült:" typed blank is stored NULL, a line break as a blank.
TEST_F(Tig, InvoiceNumberTypedByHandIsStoredCleaned) {
  const std::pair<const char*, QVariant> esetek[] = {
      {"   ", QVariant()}, {"SZ/1\r\n2", QStringLiteral("SZ/1 2")}, {" SZ-9 ", QStringLiteral("SZ-9")}};
  Tarolt(I(), 6);
  for (const auto& [beirt, vart] : esetek) {
    SCOPED_TRACE(beirt);
    TSzolgBizonylat b = Betoltes(I(), 6, 6);
    SzolgFejIras(I(), QStringLiteral("SZAMLAKESZULT"), QString::fromLatin1(beirt));
    ASSERT_TRUE(SzolgMentes(b, QStringLiteral("TigkiallitForm"), 1, fokusz))
        << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    const QVariant tarolt = Ertek(QStringLiteral("select szamlakeszult from teljigazolas where id = 6"));
    EXPECT_EQ(tarolt.isNull(), vart.isNull());
    EXPECT_EQ(tarolt.toString(), vart.toString());
  }
  EXPECT_EQ(Ertek(QStringLiteral("select buildno from teljigazolas where id = 6")).toInt(), 3);
}
