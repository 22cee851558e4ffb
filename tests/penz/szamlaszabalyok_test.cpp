/*
 * Tests the rules that decide what may be done with an invoice: whether it can be cancelled or
 * corrected, and whether a cash payment stays within the monthly limit. It also covers the mailing
 * address block and the check for product fees in use. The tests insert rows through the fixture's
 * helpers, call the function under test and compare its answer, mostly from tables of cases. Rows
 * build up within a test, so later cases depend on the invoices inserted before them.
 */
#include <QPlainTextEdit>
#include <tuple>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/keszpenzlimit.h"
#include "common/postazasicim.h"
#include "common/sztornozas.h"
#include "platform/registry/registry.h"
#include "tests/penz/penzteszt.h"

namespace {

class Szamlaszabalyok : public PenzTeszt {
 protected:
  // The mark "S" makes the row a cancelling invoice and "H" a correcting one; the reference then
  // holds the number of the invoice it acts on.
  int Szamla(const QString& szam, const char* jelzo = "", const QString& hivatkozas = QString()) {
    return Beszuras(QStringLiteral("SZAMLA"), {{QStringLiteral("SZAMLASZAM"), szam},
                                               {QStringLiteral("HIVATKOZASJELZO"), QString::fromLatin1(jelzo)},
                                               {QStringLiteral("HIVATKOZASISZAM"), hivatkozas}});
  }
  // The answer to cancelling ("S") or correcting ("H") and the message shown
  // ("" when none).
  std::pair<bool, QString> Ellenorzes(const char* szam, const char* muvelet) {
    // Earlier messages are dropped first, so that the one returned below belongs to this call.
    Ui().torles();
    const bool ok = SzamlaErvenytelenithetoEllenorzes(QString::fromLatin1(szam), QString::fromLatin1(muvelet));
    return {ok, Ui().uzenetek.empty() ? QString() : Ui().uzenetek.front().szoveg};
  }
  int KeszpenzesSzamla(int ugyfel, const QDate& kelt, double fizetendo, double arfolyam = 1, const char* tipus = "G") {
    // The counter gives each invoice its own number: KP1, KP2 and so on.
    return Beszuras(QStringLiteral("SZAMLA"), {{QStringLiteral("SZAMLASZAM"), QStringLiteral("KP%1").arg(++szamlak)},
                                               {QStringLiteral("UGYFELID"), ugyfel},
                                               {QStringLiteral("FIZMODKOD"), keszpenz},
                                               {QStringLiteral("KELT"), kelt},
                                               {QStringLiteral("FIZETENDO"), fizetendo},
                                               {QStringLiteral("ARFOLYAM"), arfolyam},
                                               {QStringLiteral("TIPUSINFO"), QString::fromLatin1(tipus)}});
  }
  int szamlak = 0;
  // Id of the cash payment method. A test must look it up before it calls KeszpenzesSzamla, which
  // writes it into FIZMODKOD.
  int keszpenz = 0;
};

}  // namespace

// A1 has a live correction, H1, so it can be neither cancelled nor corrected until H1 is
// cancelled, while H1 itself may be cancelled. B1 is already cancelled by BS. An unknown number is
// refused without a message.
TEST_F(Szamlaszabalyok, CancelAndCorrectRules) {
  Szamla(QStringLiteral("A1"));
  Szamla(QStringLiteral("H1"), "H", QStringLiteral("A1"));
  Szamla(QStringLiteral("S1"), "S", QStringLiteral("X0"));
  Szamla(QStringLiteral("B1"));
  Szamla(QStringLiteral("BS"), "S", QStringLiteral("B1"));
  Szamla(QStringLiteral("C1"));
  Szamla(QStringLiteral("CH"), "H", QStringLiteral("C1"));
  // Cancels the correction CH, which frees C1 again for both operations.
  Szamla(QStringLiteral("CHS"), "S", QStringLiteral("CH"));
  // The apostrophe checks that a number containing a quote is still found.
  Szamla(QStringLiteral("D'1"));
  const QString nemErvenytelenitheto = QStringLiteral("Ezt a számlát nem lehet érvényteleníteni, ameddig a számlát "
                                                      "érintő helyesbítő számlát (H1) nem érvényteleníti!");
  const QString nemHelyesbitheto = QStringLiteral("Ezt a számlát nem lehet módosítani (helyesbíteni), ameddig a "
                                                  "számlát érintő helyesbítő számlát (H1) nem érvényteleníti!");
  const struct {
    const char* szam;
    const char* muvelet;
    bool ok;
    QString uzenet;
  } esetek[] = {
      {"NINCS", "S", false, QString()},
      {"S1", "S", false, QStringLiteral("Érvénytelenítő számlát nem lehet érvényteleníteni!")},
      {"S1", "H", false, QStringLiteral("Érvénytelenítő számlát nem lehet módosítani (helyesbíteni)!")},
      {"H1", "S", true, QString()},
      {"H1", "H", false, QStringLiteral("Módosító (helyesbítő) számlát nem lehet módosítani (helyesbíteni)!")},
      {"B1", "S", false, QStringLiteral("Már érvénytelenített számlát nem lehet ismét érvényteleníteni!")},
      {"B1", "H", false, QStringLiteral("Már érvénytelenített számlát nem lehet módosítani (helyesbíteni)!")},
      {"A1", "S", false, nemErvenytelenitheto},
      {"A1", "H", false, nemHelyesbitheto},
      {"C1", "H", true, QString()},
      {"C1", "S", true, QString()},
      {"D'1", "S", true, QString()},
  };
  for (const auto& e : esetek)
    EXPECT_EQ(Ellenorzes(e.szam, e.muvelet), std::make_pair(e.ok, e.uzenet)) << e.szam << " " << e.muvelet;
}

// Partner 5 already has 700 000 + 1250 * 400 = 1 200 000 forints of cash invoices in June 2024. A
// new payment passes while the sum is at most 1 500 000: 299 999 rounds to 300 000 and just fits,
// 300 003 rounds to 300 005 and does not.
TEST_F(Szamlaszabalyok, CashLimitPerPartnerAndMonth) {
  keszpenz = SqlSzam(MainConnection, QStringLiteral("select ID from FIZMOD where MEGNEVEZES = 'készpénz'"));
  const int atutalas = SqlSzam(MainConnection, QStringLiteral("select ID from FIZMOD where KP is null limit 1"));
  KeszpenzesSzamla(5, QDate(2024, 6, 3), 700000);
  // Dated after the 20 June used in the cases, so the whole month counts and not only the days up
  // to the payment. Without this invoice the 400 000 case would reach just 1 100 000 and pass.
  KeszpenzesSzamla(5, QDate(2024, 6, 30), 1250, 400);  // 500 000 in forints
  KeszpenzesSzamla(5, QDate(2024, 6, 10), 900000, 1, "F");
  KeszpenzesSzamla(5, QDate(2024, 6, 11), 900000, 1, "N");
  KeszpenzesSzamla(5, QDate(2024, 5, 31), 900000);
  KeszpenzesSzamla(6, QDate(2024, 6, 5), 900000);
  const int utalt = KeszpenzesSzamla(5, QDate(2024, 6, 6), 900000);
  // The helper writes the cash method into every row, so this one is moved to a non-cash method
  // afterwards and must drop out of the sum.
  Sql(MainConnection, QStringLiteral("update SZAMLA set FIZMODKOD = %1 where ID = %2").arg(atutalas).arg(utalt));

  const QDate jun(2024, 6, 20);
  const QString ft = QStringLiteral("Ft");
  const struct {
    int ugyfel;
    QDate datum;
    double netto, afa;
    const char* deviza;
    double arfolyam;
    bool ok;
  } esetek[] = {
      {5, jun, 314960, 85040, "Ft", 1, false},                 // 1 200 000 + 400 000
      {5, jun, 236220, 63779, "Ft", 1, true},                  // 299 999 cash-rounded to 300 000
      {5, jun, 236220, 63783, "Ft", 1, false},                 // 300 003 cash-rounded to 300 005
      {0, jun, 1000, 270, "EUR", 400, true},                   // 508 000 without a partner
      {0, jun, 2952.76, 797.25, "EUR", 400, false},            // 1 500 004
      {5, QDate(2024, 7, 1), 1181102, 318898, "Ft", 1, true},  // a new month
      {5, QDate(2012, 12, 31), 9e6, 0, "Ft", 1, true},         // before the limit
  };
  for (const auto& e : esetek)
    EXPECT_EQ(KeszpenzLimitEllenorzes(nullptr, e.ugyfel, 2, e.datum, e.netto, e.afa, QString::fromLatin1(e.deviza),
                                      e.arfolyam),
              e.ok)
        << e.ugyfel << " " << e.netto;

  // A private buyer or one with an EU tax number is never limited, nor any
  // buyer with the workstation's switch off.
  Sql(MainConnection, QStringLiteral("create temp table tempcimbontas (VEVO_ADOSZAM text, VEVO_EUADOSZAM text)"));
  Lekerdezes cim(MainConnection);
  // The amount is 400 000 each time, which would bring partner 5 to 1 600 000, so a true answer
  // can come only from the buyer's tax numbers. A tax number without digits marks a private buyer,
  // and a blank EU number counts as none.
  for (const auto& [adoszam, eu, ok] : {std::tuple{" - ", "", true}, std::tuple{"12345678-2-43", "HU1", true},
                                        std::tuple{"12345678-2-43", " ", false}}) {
    Sql(MainConnection, QStringLiteral("delete from tempcimbontas"));
    Lekerdezes(MainConnection)
        .ExecSQL(QStringLiteral("insert into tempcimbontas values (?, ?)"),
                 {QString::fromLatin1(adoszam), QString::fromLatin1(eu)});
    cim.Open(QStringLiteral("select * from tempcimbontas"));
    EXPECT_EQ(KeszpenzLimitEllenorzes(&cim, 5, 0, jun, 400000, 0, ft, 1), ok) << adoszam << "/" << eu;
  }
  cim.Close();
  // A closed query gives no buyer data, and the limit applies as it does with a null pointer.
  EXPECT_FALSE(KeszpenzLimitEllenorzes(&cim, 5, 0, jun, 400000, 0, ft, 1));
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Készpénzfizetés limit figyelése"),
             QStringLiteral("0"));
  EXPECT_TRUE(KeszpenzLimitEllenorzes(nullptr, 5, 0, jun, 400000, 0, ft, 1));
}

// Partner 3's stored mailing columns win over the arguments. Ids 0 and 99 have no row, so the
// arguments are used instead.
TEST_F(Szamlaszabalyok, MailingAddressInCapitals) {
  Urites({QStringLiteral("UGYFEL")});
  Beszuras(QStringLiteral("UGYFEL"), {{QStringLiteral("ID"), 3},
                                      {QStringLiteral("POSNEV"), QStringLiteral("Müller GmbH")},
                                      {QStringLiteral("POSVAROS"), QStringLiteral("Wien")},
                                      {QStringLiteral("POSCIM"), QStringLiteral("Ring 1")},
                                      {QStringLiteral("POSIRSZ"), QStringLiteral("1010")},
                                      {QStringLiteral("POSORSZAG"), QStringLiteral("Ausztria")}});
  Beszuras(QStringLiteral("UGYFEL"), {{QStringLiteral("ID"), 4}, {QStringLiteral("POSNEV"), QStringLiteral("Ős Bt")}});
  // The country line is left out when the country is blank or equals this setting, regardless of
  // letter case.
  BeallitasIr(QStringLiteral("Alapértelmezett ország"), QStringLiteral("Magyarország"));
  QPlainTextEdit memo;
  // Old text that must be replaced, not added to.
  memo.setPlainText(QStringLiteral("régi"));
  const QString v = QStringLiteral("Győr"), u = QStringLiteral("Fő út 1."), i = QStringLiteral("9021");
  PostazasiCimKitoltese(memo, QStringLiteral("x"), v, u, i, QStringLiteral("x"), 3);
  EXPECT_EQ(memo.toPlainText(), QStringLiteral("MÜLLER GMBH\nRING 1\n1010 WIEN\nAUSZTRIA"));
  PostazasiCimKitoltese(memo, QStringLiteral("Ügyfél Kft"), v, u, i, QStringLiteral(" "), 0);
  EXPECT_EQ(memo.toPlainText(), QStringLiteral("ÜGYFÉL KFT\nGYŐR\nFŐ ÚT 1.\n9021"));
  PostazasiCimKitoltese(memo, QStringLiteral("Ügyfél Kft"), v, u, i, QStringLiteral("magyarország"), 99);
  EXPECT_EQ(memo.toPlainText(), QStringLiteral("ÜGYFÉL KFT\nGYŐR\nFŐ ÚT 1.\n9021"));
  // Empty mailing columns of an existing partner give empty lines.
  PostazasiCimKitoltese(memo, QStringLiteral("x"), v, u, i, QStringLiteral("x"), 4);
  EXPECT_EQ(memo.toPlainText(), QStringLiteral("ŐS BT\n\n\n"));
}

// One row in TERMEKDIJ_SZAMLA is enough for a true answer, even with TERMEKDIJ_TORZS empty.
TEST_F(Szamlaszabalyok, ProductFeeInUse) {
  Urites({QStringLiteral("TERMEKDIJ_TORZS"), QStringLiteral("TERMEKDIJ_SZAMLA")});
  EXPECT_FALSE(TermekdijHasznalatban());
  Beszuras(QStringLiteral("TERMEKDIJ_SZAMLA"), {});
  EXPECT_TRUE(TermekdijHasznalatban());
}
