/*
 * Checks the warning that VevoKintlevosegFigyelmeztetes shows about a customer's unpaid invoices
 * and open payment requests. The fixture switches the check on in the registry and offers helpers
 * that fill SZAMLA and DIJBEKERO. A test then calls the function with a customer id and a payment
 * request id, and reads the outcome from Ui().uzenetek. One test compares the whole text of the
 * message, the other expects that no message came at all.
 */
#include "common/kintlevoseg.h"

#include "platform/registry/registry.h"
#include "tests/common/teruletibeallitas.h"
#include "tests/penz/penzteszt.h"

namespace {

class Kintlevoseg : public PenzTeszt {
 protected:
  void SetUp() override {
    PenzTeszt::SetUp();
    Urites({QStringLiteral("DIJBEKERO")});
    // The expected text prints euros with two decimals (100,25 EUR) but forints with none, so the
    // currency needs its own row here.
    Sql(MainConnection, QStringLiteral("insert into DEVIZANEM (MEGNEVEZES, TIZEDESVEG) values ('EUR', 2)"));
    Bekapcsolas(QStringLiteral("1"));
  }
  void Bekapcsolas(const QString& ertek) {
    RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Vevo kintlevoseg ellenorzese"), ertek);
  }
  // KIEGYENLITES stays out of the inserted columns, so a test that wants a settled invoice has to
  // set it with a separate update.
  void Szamla(const char* szam, int ugyfel, const char* deviza, double arfolyam, double fizetendo, double fizetve,
              const char* tipus = "G") {
    Beszuras(QStringLiteral("SZAMLA"), {{QStringLiteral("SZAMLASZAM"), QString::fromLatin1(szam)},
                                        {QStringLiteral("UGYFELID"), ugyfel},
                                        {QStringLiteral("DEVIZANEM"), QString::fromLatin1(deviza)},
                                        {QStringLiteral("ARFOLYAM"), arfolyam},
                                        {QStringLiteral("FIZETENDO"), fizetendo},
                                        {QStringLiteral("KIEGYENLITVE"), fizetve},
                                        {QStringLiteral("ESEDEKESSEG"), QDate(2024, 9, 15)},
                                        {QStringLiteral("TIPUSINFO"), QString::fromLatin1(tipus)}});
  }
  void Dijbekero(int id, int ugyfel, double fizetendo, const QVariant& statusz = QVariant()) {
    Beszuras(QStringLiteral("DIJBEKERO"), {{QStringLiteral("ID"), id},
                                           {QStringLiteral("UGYFELID"), ugyfel},
                                           {QStringLiteral("DEVIZANEM"), QStringLiteral("Ft")},
                                           {QStringLiteral("FIZETENDO"), fizetendo},
                                           {QStringLiteral("ESEDEKESSEG"), QDate(2024, 10, 1)},
                                           {QStringLiteral("STATUSZ"), statusz}});
  }
};

}  // namespace

// The total is in forints: 20 000 - 5 000 = 15 000 for 00001, 100.25 * 400.5 = 40 150.125 for
// 00002 and 3 000 for request 11, together 58 150 after rounding. Invoice 00002 goes in before
// 00001 to show that the list is sorted by number.
TEST_F(Kintlevoseg, ListsUnpaidInvoicesAndOpenPaymentRequests) {
  TeruletiBeallitas magyar(Magyar());
  Szamla("SZ2024/00002", 5, "EUR", 400.5, 100.25, 0);
  Szamla("SZ2024/00001", 5, "Ft", 1, 20000, 5000);
  Szamla("SZ2024/00003", 5, "Ft", 1, 9000, 9000);   // paid (KIEGYENLITES set below)
  Szamla("SZ2024/00004", 5, "Ft", 1, 7000, 0, "F");  // parked draft
  Szamla("SZ2024/00005", 6, "Ft", 1, 7000, 0);       // another customer
  Sql(MainConnection, QStringLiteral("update SZAMLA set KIEGYENLITES = KELT where SZAMLASZAM = 'SZ2024/00003'"));
  Dijbekero(11, 5, 3000);
  // This request's id is the second argument of the call below, which keeps it out of both the
  // list and the total.
  Dijbekero(12, 5, 4000);
  Dijbekero(13, 5, 5000, QStringLiteral("K"));
  VevoKintlevosegFigyelmeztetes(5, 12);
  ASSERT_EQ(Ui().uzenetek.size(), 1u);
  EXPECT_EQ(Ui().uzenetek.at(0).cim, QStringLiteral("Figyelmeztetés"));
  // Digit groups are separated by the locale's (non-breaking) blank.
  EXPECT_EQ(QString(Ui().uzenetek.at(0).szoveg).replace(QChar(0xA0), QLatin1Char(' ')),
            QStringLiteral("Figyelem! Az ügyfélnek 58 150 Ft kintlévősége van!\r"
                           "\rSzámlák kintlévősége:"
                           "\rSZ2024/00001: 15 000 Ft\t(fizetési határidő: 2024.09.15.)"
                           "\rSZ2024/00002: 100,25 EUR\t(fizetési határidő: 2024.09.15.)\r"
                           "\rRendezetlen díjbekérők sorszáma:"
                           "\r11: 3 000 Ft\t(fizetési határidő: 2024.10.01.)"));
}

TEST_F(Kintlevoseg, NothingToSayOrNotAsked) {
  Szamla("SZ2024/00004", 5, "Ft", 1, 7000, 0, "F");
  Szamla("SZ2024/00006", 5, "Ft", 1, 7000, 0, "N");
  VevoKintlevosegFigyelmeztetes(5, 0);
  Dijbekero(11, 5, 3000);
  // The only open request is the one named in the call, so nothing is left to warn about.
  VevoKintlevosegFigyelmeztetes(5, 11);
  VevoKintlevosegFigyelmeztetes(0, 0);
  Bekapcsolas(QStringLiteral("0"));
  // Request 11 is open and not excluded in this call, so only the switch keeps the message away.
  VevoKintlevosegFigyelmeztetes(5, 0);
  EXPECT_TRUE(Ui().uzenetek.empty());
}
