/*
 * Checks how stock is split by expiry date and when a missing or short date stops the user. The
 * fixture records dated receipts and issues of one product in one warehouse, Szamitas runs the
 * calculation for them, and Eredmeny reads back the temporary table it leaves on the main
 * connection. Lines of the document being edited sit in a separate working table and count as
 * well. Questions and messages are caught by Ui(), which also supplies the answers.
 */
#include "common/szavatossag.h"

#include <QLocale>

#include "common/beallitasok.h"
#include "common/szamok.h"
#include "platform/ui/datummezo.h"
#include "session/adatmodul.h"
#include "tests/keszlet/keszletteszt.h"

namespace {

// The same name goes to MunkaTabla and to the calculation; if they differed, the calculation would
// look for a table that SetUp never made.
const QString kMunka = QStringLiteral("tempbevetbiztetel");
const QDate kMarcius(2025, 3, 1), kJunius(2025, 6, 1), kSzeptember(2025, 9, 1);
using Keszletek = std::vector<std::pair<QDate, double>>;

class Szavatossag : public KeszletTeszt {
 protected:
  // The base SetUp has to run first: it creates and empties the tables that the warehouse and
  // product go into.
  void SetUp() override {
    KeszletTeszt::SetUp();
    raktar = Raktar(QStringLiteral("A"));
    termek = Termek({.nev = QStringLiteral("Tej"), .szavatossagos = true});
    MunkaTabla(kMunka);
  }
  void Be(double mennyiseg, const QDate& szavatossag, const QDate& datum) {
    Mozgas({.raktar = raktar, .termek = termek, .valtozas = mennyiseg, .datum = datum, .szavatossag = szavatossag});
  }
  // Takes the issued quantity as a positive number and stores it as a negative stock change;
  // MENNYISEG stays positive, since Mozgas fills it from the absolute value. A null date records
  // an issue that names no batch.
  void Ki(double mennyiseg, const QDate& szavatossag, const QDate& datum) {
    Mozgas({.tipus = "S",
            .raktar = raktar,
            .termek = termek,
            .valtozas = -mennyiseg,
            .datum = datum,
            .szavatossag = szavatossag});
  }
  // keszlet is the total stock as the caller states it, not a sum taken from the recorded rows, so
  // each test has to pass a figure that suits its movements. A null valasztott means that no date
  // has been chosen.
  bool Szamitas(double keszlet, const QDate& valasztott = QDate(), double mennyiseg = 1, int aktualisSor = 0,
                const QDate& bizonylatDatum = QDate()) {
    return SzavatossagiKeszletSzamitas(QStringLiteral("l"), termek, raktar, mennyiseg, keszlet, bizonylatDatum,
                                       valasztott, kMunka, aktualisSor);
  }
  // Sorted by date because the vectors are compared position by position. Call it after a Szamitas
  // that leaves the table in place; with no stock there is none to read.
  Keszletek Eredmeny() {
    Lekerdezes q(MainConnection);
    Keszletek k;
    for (q.Open(QStringLiteral("select szavatossagido, mennyiseg from tempszavsegedidokcombo order by 1")); !q.Eof();
         q.Next())
      k.emplace_back(q.AsDateTime(QStringLiteral("szavatossagido")).date(), q.AsFloat(QStringLiteral("mennyiseg")));
    return k;
  }
  int raktar = 0, termek = 0;
};

const QStringList kModszerek{QStringLiteral("ALTALANOS"), QStringLiteral("IDORENDI")};

// Of 10 March and 10 June pieces, an undated issue of 12 uses up March and takes 2 from June. June
// keeps 8, and the emptied March batch isn't listed at all.
TEST_F(Szavatossag, UndatedIssueUsesTheEarliestDateByBothMethods) {
  Be(10, kMarcius, QDate(2024, 1, 10));
  Be(10, kJunius, QDate(2024, 1, 20));
  Ki(12, QDate(), QDate(2024, 2, 1));
  for (const QString& modszer : kModszerek) {
    BeallitasIr(QStringLiteral("SZAVIDO kezelése"), modszer);
    EXPECT_TRUE(Szamitas(8)) << modszer.toStdString();
    EXPECT_EQ(Eredmeny(), Keszletek({{kJunius, 8}})) << modszer.toStdString();
  }
}

// Both receipts and the first issue share one day, so the June issue of 4 can be met just because
// receipts are replayed first: March 10, June 10 - 4 = 6.
TEST_F(Szavatossag, ChronologicalReplay) {
  BeallitasIr(QStringLiteral("SZAVIDO kezelése"), QStringLiteral("IDORENDI"));
  Be(10, kMarcius, QDate(2024, 1, 10));
  Be(10, kJunius, QDate(2024, 1, 10));
  // An issue with an expiry date takes only that batch; on one day receipts come first.
  Ki(4, kJunius, QDate(2024, 1, 10));
  EXPECT_TRUE(Szamitas(16));
  EXPECT_EQ(Eredmeny(), Keszletek({{kMarcius, 10}, {kJunius, 6}}));

  // Stock falling to 0 empties every batch, even one never issued by name.
  Ki(16, kJunius, QDate(2024, 2, 1));
  // The issue of 16 names June, which held 6, while March still had 10. Counting by name alone
  // would leave March at 10 and June at -10; since total stock reached 0, what remains is this
  // receipt of 5.
  Be(5, kSzeptember, QDate(2024, 3, 1));
  EXPECT_TRUE(Szamitas(5));
  EXPECT_EQ(Eredmeny(), Keszletek({{kSzeptember, 5}}));

  // The document's other lines are issued after every movement up to today.
  Mozgas(
      {.raktar = raktar, .termek = termek, .valtozas = 0, .mennyiseg = 2, .szavatossag = kSzeptember, .tabla = kMunka});
  // The line being edited is passed as aktualis and must be left out: its 50 pieces would swamp
  // the stock of 5.
  const int aktualis = Mozgas({.raktar = raktar, .termek = termek, .mennyiseg = 50, .tabla = kMunka});
  // The document date lies before all the movements, yet the other line's 2 pieces still come off
  // the September batch: 5 - 2 = 3.
  EXPECT_TRUE(Szamitas(5, QDate(), 1, aktualis, QDate(2024, 1, 1)));
  EXPECT_EQ(Eredmeny(), Keszletek({{kSzeptember, 3}}));
}

// Working rows count by MENNYISEG, their stock change being 0 here. March becomes 5 + 5 = 10
// because a negative quantity gives goods back, and June 5 - 1 = 4.
TEST_F(Szavatossag, OtherLinesOfTheDocumentCountAsIssues) {
  Be(5, kMarcius, QDate(2024, 1, 10));
  Be(5, kJunius, QDate(2024, 1, 10));
  // A line giving 5 back with the March date: it must add to, not merge with, the 5 received.
  Mozgas({.raktar = raktar, .termek = termek, .mennyiseg = -5, .szavatossag = kMarcius, .tabla = kMunka});
  Mozgas({.raktar = raktar, .termek = termek, .mennyiseg = 1, .szavatossag = kJunius, .tabla = kMunka});
  EXPECT_TRUE(Szamitas(20));
  EXPECT_EQ(Eredmeny(), Keszletek({{kMarcius, 10}, {kJunius, 4}}));
}

// After the issue of 12, June has 8 left and March none, so a question is due when the wanted
// quantity is above 8 for June or above 0 for March.
TEST_F(Szavatossag, ChosenDateWithTooLittleAsks) {
  Be(10, kMarcius, QDate(2024, 1, 10));
  Be(10, kJunius, QDate(2024, 1, 20));
  Ki(12, QDate(), QDate(2024, 2, 1));
  const auto kerdes = [](const QDate& d, double max) {
    return QStringLiteral("FIGYELEM! ") + DatumSzoveg(d) +
           QStringLiteral(" szavatossággal max. ") + SzamFormazas(max, 2) +
           QStringLiteral(" l áll rendelkezésre!\r\nBiztos benne, hogy folytatni kívánja?");
  };
  struct Eset {
    QDate datum;
    double mennyiseg;
    std::optional<QMessageBox::StandardButton> valasz;
    bool eredmeny;
  };
  // Asking for exactly the 8 available passes without a question; asking for 10 does not, and
  // there the answer decides the result. The used-up March date asks too, with a maximum of 0.
  for (const Eset& e : {Eset{kJunius, 8, {}, true}, Eset{kJunius, 10, QMessageBox::No, false},
                        Eset{kJunius, 10, QMessageBox::Yes, true}, Eset{kMarcius, 1, QMessageBox::No, false}}) {
    // Clears the previous case's question. An answer is queued just for the cases that expect one.
    Ui().torles();
    if (e.valasz)
      Ui().valaszok.push_back(*e.valasz);
    EXPECT_EQ(Szamitas(8, e.datum, e.mennyiseg), e.eredmeny);
    EXPECT_EQ(Ui().kerdesek,
              e.valasz ? std::vector<QString>{kerdes(e.datum, e.datum == kJunius ? 8 : 0)} : std::vector<QString>{});
  }
}

// The first call leaves a result table, so the later check shows that a calculation with zero
// stock removes it. With a chosen date such a call still returns true and asks nothing, though 5
// are wanted; without one it returns false.
TEST_F(Szavatossag, NoStockOffersNothing) {
  Be(10, kMarcius, QDate(2024, 1, 10));
  EXPECT_TRUE(Szamitas(10));
  EXPECT_TRUE(Szamitas(0, kMarcius, 5));
  // to_regclass gives null for a table that doesn't exist, and count skips nulls, so 0 means the
  // table is gone.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(to_regclass('pg_temp.tempszavsegedidokcombo'))")), 0);
  EXPECT_FALSE(Szamitas(0));
  EXPECT_TRUE(Ui().kerdesek.empty());
}

// For type "L" an undated line of -2 passes, and so does one whose product doesn't track expiry;
// an undated line of +2 is refused.
TEST_F(Szavatossag, IncomingLinesNeedAnExpiryDate) {
  EXPECT_TRUE(SzavatossagosTermekVan());
  const int elvesz = Mozgas({.tipus = "L", .raktar = raktar, .termek = termek, .mennyiseg = -2, .tabla = kMunka});
  Mozgas({.tipus = "L", .raktar = raktar, .termek = Termek(), .mennyiseg = 2, .tabla = kMunka});
  EXPECT_TRUE(SzavatossagMegadvaEllenorzes(kMunka, nullptr, QStringLiteral("L")));
  const int hozzaad = Mozgas({.tipus = "L", .raktar = raktar, .termek = termek, .mennyiseg = 2, .tabla = kMunka});
  Lekerdezes tetelek(MainConnection);
  tetelek.Open(QStringLiteral("select * from ") + kMunka + QStringLiteral(" order by id"));
  // On refusal the query passed in is left on the offending row, so that the window can show it.
  // The check before this one passes a null pointer and has no cursor to move.
  EXPECT_FALSE(SzavatossagMegadvaEllenorzes(kMunka, &tetelek, QStringLiteral("L")));
  EXPECT_EQ(tetelek.AsInteger(QStringLiteral("ID")), hozzaad);
  EXPECT_EQ(Ui().szovegek(),
            QStringList({QStringLiteral("Kérem, adja meg a szavatossági időt ennél a terméknél:\r\nTej")}));
  // With "W" the row found is the one of -2, which "L" had passed over.
  EXPECT_FALSE(SzavatossagMegadvaEllenorzes(kMunka, &tetelek, QStringLiteral("W")));
  EXPECT_EQ(tetelek.AsInteger(QStringLiteral("ID")), elvesz);
  // A product marked deleted no longer counts as one that tracks expiry.
  Sql(MainConnection, QStringLiteral("update TERMEK set TOROLT = 'T' where SZAVATOSSAG = 'T'"));
  EXPECT_FALSE(SzavatossagosTermekVan());
}

}  // namespace
