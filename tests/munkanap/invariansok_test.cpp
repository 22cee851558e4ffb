// The day's rules on a company that breaks one at a time: each breach is
// named by its rule, and a company that keeps them all is clean.
#include "common/beallitasok.h"
#include "invoices/elabeszamitas.h"
#include "platform/db/lekerdezes.h"
#include "tests/common/cegteszt.h"
#include "tests/munkanap/invariansok.h"

namespace {

struct TSerules {
  // The name that must start the breach line, without the colon.
  const char* szabaly;
  // A single statement that breaks this rule and no other on the clean book.
  QString sql;
};

}  // namespace

// Gives each test a company with all the optional rules switched on, the day's record tables and
// three products. The static helpers only build SQL text; nothing reaches the database until a
// test runs it.
class MunkanapSzabalyok : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    // Without these three values the rules on negative stock, serial numbers and LOTs would be
    // left off the list and their breaches would go unseen.
    for (const auto& [kulcs, ertek] : {std::pair{"Készlet nem mehet mínuszba", "1"},
                                       std::pair{"Gyári szám kezelése", "KOTELEZO_ELL"},
                                       std::pair{"LOT kezelése", "KOTELEZO_ELL"}})
      ASSERT_TRUE(BeallitasIr(QString::fromUtf8(kulcs), QString::fromUtf8(ertek)));
    MunkanapNyilvantartasok(MainConnection);
    // 101 is plain, 102 has serial numbers and 103 is LOT-tracked. All three are stock-managed, so
    // the negative stock rule applies to each.
    Sql(MainConnection, QStringLiteral("insert into TERMEK (ID, MEGNEVEZES, MEE, NETTOAR, NETTOAR2, NETTOAR3, NETTOAR4, "
                                       "BRUTTOAR, BRUTTOAR2, BRUTTOAR3, BRUTTOAR4, AFAKOD, CSOPORT1, KESZLETKEZELES, "
                                       "GYARISZAMOS, LOTKEZELES) values (101, 'Sima', 'db', 0, 0, 0, 0, 0, 0, 0, 0, "
                                       "1, 0, 'T', null, null), (102, 'Gyári', 'db', 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, "
                                       "'T', 'T', null), (103, 'LOT', 'db', 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 'T', null, "
                                       "'T')"));
  }
  // A stock row of the product: the change, serial number and LOT.
  static QString tetel(int termek, int raktar, double valtozas, const QString& gy = QString(),
                       const QString& lot = QString(), const QString& datum = QStringLiteral("2026-06-01")) {
    // The sign of the change picks the kind: '+' for a receipt, 'S' for an issue, with the
    // quantity stored as its absolute value. An empty serial number or LOT becomes null, others
    // are put between quotes as they are, so they must not contain an apostrophe.
    return QStringLiteral("insert into BIZTETEL (FEJTIPUS, FEJID, RAKTARID, TERMEKID, TERMEKNEV, MEE, MENNYISEG, "
                          "KESZLETVALTOZAS, DATUM, AFAKOD, EGYSEGARNETTO, GYARISZAM, LOTAZONOSITO) values ('%1', 1, "
                          "%2, %3, 'x', 'db', %4, %5, '%6', 1, 10, %7, %8)")
        .arg(valtozas > 0 ? QStringLiteral("+") : QStringLiteral("S"))
        .arg(raktar)
        .arg(termek)
        .arg(std::abs(valtozas))
        .arg(valtozas)
        .arg(datum, gy.isEmpty() ? QStringLiteral("null") : QLatin1Char('\'') + gy + QLatin1Char('\''),
             lot.isEmpty() ? QStringLiteral("null") : QLatin1Char('\'') + lot + QLatin1Char('\''));
  }
  // The printed number and the serial within the series are given separately, so a test can repeat
  // the serial under another printed number. The year is fixed at 2026, which the number's pad has
  // to match.
  static QString szamla(int id, const QString& szam, int sorszam, const QString& tipus = QStringLiteral("G")) {
    return QStringLiteral("insert into SZAMLA (ID, SZAMLASZAM, SZAMLAEV, SZAMLASORSZAM, KIALLITONEV, KIALLITOADATOK, "
                          "UGYFELNEV, UGYFELADATOK, FIZMODKOD, FIZMODNYOMT, KELT, TELJESITES, ESEDEKESSEG, "
                          "TIZEDESBEALLITASOK, NYELVELSO, NYELVMASOD, DEVIZANEM, TIPUSINFO) values (%1, '%2', 2026, "
                          "%3, 'K', 'K', 'V', 'V', 1, 'Átutalás', '2026-06-01', '2026-06-01', '2026-06-01', '2222', 1, "
                          "1, 'HUF', '%4')")
        .arg(id)
        .arg(szam)
        .arg(sorszam)
        .arg(tipus);
  }
  // The id is given by the caller, which lets a test delete a receipt and create another under the
  // same id.
  static QString bevetelezes(int id) {
    return QStringLiteral("insert into BEVETBIZONYLAT (ID, KIALLITONEV, KIALLITOADATOK, KELT, TIZEDESBEALLITASOK) "
                          "values (%1, 'K', '', '2026-06-01', '2222')")
        .arg(id);
  }
  // An invoice made from a goods receipt, as the workstation records it.
  static QString forras(int szamla, int bevetelezes) {
    // TUDOTT is false, so the link counts against the limit of one sale for a source.
    return QStringLiteral("insert into MUNKANAPFORRAS (FEJTIPUS, FEJID, FORRASTABLA, FORRASID, TUDOTT, ALLOMAS) "
                          "values ('S', %1, 'BEVETBIZONYLAT', %2, false, 1)")
        .arg(szamla)
        .arg(bevetelezes);
  }
  // Each voucher is an income of 100, so two of them make a balance of 200.
  static QString penztar(int sorszam, const QString& datum) {
    return QStringLiteral("insert into PENZMOZGASOK (PVAGYB, SORSZAM, DEVIZANEM, BEVETEL, KIADAS, DATUM, "
                          "BIZONYLATSZAM, JOGCIM, UGYFELNEV) values ('P', %1, 'HUF', 100, 0, '%2', '', '', '')")
        .arg(sorszam)
        .arg(datum);
  }
};

// The clean book is checked first, because a breach already in it would spoil every later case.
// Each breach is then made in a transaction of its own and rolled back, so the cases do not build
// on one another.
TEST_F(MunkanapSzabalyok, EveryBrokenRuleIsNamedAndAKeptBookIsClean) {
  // Holds the cases that look like breaches but are not. Serial number A is at 0 in warehouse 1
  // and 1 in warehouse 2, a total of 1. Order 9 is sold twice, but the second time the user was
  // told; of the two links to delivery note 8 one is released. The order of the last entries
  // matters: receipt 6 must be deleted after its link to invoice 1 is recorded, so that the
  // trigger finds the link and releases it. Only invoice 2 then holds the new receipt 6.
  const QStringList tiszta{tetel(101, 1, 2), tetel(101, 1, -2), tetel(102, 1, 1, QStringLiteral("A")),
                           tetel(102, 1, -1, QStringLiteral("A")), tetel(102, 2, 1, QStringLiteral("A")),
                           tetel(103, 1, 3, {}, QStringLiteral("L")), tetel(103, 1, -3, {}, QStringLiteral("L")),
                           tetel(103, 1, 1, {}, QStringLiteral("M")),
                           // Two units on one row, a serial number a line each, one of them sold.
                           tetel(102, 1, 2, QStringLiteral("B\r\nC")), tetel(102, 1, -1, QStringLiteral("B")),
                           szamla(1, QStringLiteral("A2026/00001"), 1), szamla(2, QStringLiteral("A2026/00002"), 2),
                           szamla(3, QStringLiteral("B2026/00001"), 1), penztar(1, QStringLiteral("2026-06-01")),
                           penztar(2, QStringLiteral("2026-06-02")),
                           QStringLiteral("insert into MUNKANAPFORRAS (FEJTIPUS, FEJID, FORRASTABLA, FORRASID, TUDOTT, "
                                          "ALLOMAS) values ('S', 1, 'MEGRENDELES', 9, false, 1), ('S', 2, "
                                          "'MEGRENDELES', 9, true, 2), ('S', 1, 'SZALLITOLEVEL', 8, false, 1), "
                                          "('S', 2, 'SZALLITOLEVEL', 8, false, 2)"),
                           QStringLiteral("insert into MUNKANAPELENGEDES (FEJTIPUS, FEJID, FORRASTABLA, FORRASID, "
                                          "ALLOMAS) values ('S', 1, 'SZALLITOLEVEL', 8, 1), ('B', 2, 'SZALLITOLEVEL', "
                                          "7, 1)"),
                           // A goods receipt sold, deleted, and its id given to a new one sold again.
                           bevetelezes(6), forras(1, 6), QStringLiteral("delete from BEVETBIZONYLAT where ID = 6"),
                           bevetelezes(6), forras(2, 6)};
  // The amounts are chosen to break one rule alone. Issuing one more of LOT L brings it to 3 - 3 -
  // 1 = -1, while the unit of LOT M keeps the product at 0, so negative stock stays silent. Serial
  // number C is already in warehouse 1 from the row of two units, and a second one makes 2.
  // Invoice serials 1, 2, 4 leave a gap, and the 'E' invoice repeats serial 1 of pad B. The
  // closing claims 2 vouchers and 200, but only one voucher of 100 falls on or before its day.
  const TSerules serulesek[] = {
      {"negatív készlet", tetel(101, 2, -1)},
      {"készletegyenleg", QStringLiteral("update KESZLETEGYENLEG set KESZLET = KESZLET + 1 where TERMEKID = 101")},
      {"gyári szám", tetel(102, 1, 1, QStringLiteral("A"))},
      {"gyári szám", tetel(102, 2, 1, QStringLiteral("A"))},
      {"gyári szám", tetel(102, 2, 1, QStringLiteral("C"))},
      {"LOT", tetel(103, 1, -1, {}, QStringLiteral("L"))},
      {"kiegyenlítés", QStringLiteral("update SZAMLA set KIEGYENLITVE = 5 where ID = 1")},
      {"gazdátlan kiegyenlítés", QStringLiteral("insert into PENZMOZGASOK (PVAGYB, SORSZAM, DEVIZANEM, BEVETEL, KIADAS, "
                                                "DATUM, BIZONYLATSZAM, JOGCIM, UGYFELNEV, SZAMLATIPUS, SZAMLAID) values "
                                                "('B', 1, 'HUF', 0, 0, '2026-06-01', '', '', '', 'K', 99)")},
      {"házipénztár sorszám", penztar(4, QStringLiteral("2026-06-03"))},
      {"házipénztár sorszám", QStringLiteral("update PENZMOZGASOK set DATUM = '2026-05-01' where SORSZAM = 2")},
      {"lezárt házipénztár", QStringLiteral("insert into MUNKANAPZARAS (DEVIZANEM, ZARAS, DB, EGYENLEG, ALLOMAS) "
                                            "values ('HUF', '2026-06-01', 2, 200, 1)")},
      {"számla sorszám", szamla(4, QStringLiteral("A2026/00004"), 4)},
      {"számla sorszám", szamla(4, QStringLiteral("B2026/00001X"), 1, QStringLiteral("E"))},
      {"forrás", QStringLiteral("insert into MUNKANAPFORRAS (FEJTIPUS, FEJID, FORRASTABLA, FORRASID, TUDOTT, ALLOMAS) "
                                "values ('S', 1, 'SZALLITOLEVEL', 7, false, 1), ('S', 2, 'SZALLITOLEVEL', 7, false, "
                                "2), ('S', 3, 'SZALLITOLEVEL', 7, true, 3)")},
      {"FIFO állapot", QStringLiteral("insert into FIFOALLAPOT (TERMEKID, DATUM, BRUTTO, RETEGEK) values (101, "
                                      "'2026-07-01', false, '\\x00000000'::bytea)")},
  };
  for (const QString& sql : tiszta)
    Sql(MainConnection, sql);
  EXPECT_EQ(MunkanapInvariansok(MainConnection).join(QLatin1Char('\n')).toStdString(), "");
  // The checker finds the transaction opened here, starts none of its own and so sees the
  // uncommitted breach.
  for (const TSerules& s : serulesek) {
    SCOPED_TRACE(s.szabaly);
    Sql(MainConnection, QStringLiteral("begin"));
    Sql(MainConnection, s.sql);
    const QStringList hibak = MunkanapInvariansok(MainConnection);
    // Rolled back before the assertions, because a failing ASSERT returns from the test at once
    // and would leave the transaction open.
    Sql(MainConnection, QStringLiteral("rollback"));
    // Exactly one line is expected, so a breach that also sets off a neighbouring rule fails the
    // test.
    ASSERT_EQ(hibak.size(), 1) << hibak.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(hibak.first().startsWith(QString::fromUtf8(s.szabaly) + QLatin1Char(':')))
        << hibak.first().toStdString();
  }
}

// A FIFO state stored by the sold-items pass equals the checker's replay of
// the product's movements before its day: receipts, issues, returns, an
// invoice that moves nothing (made from a delivery note), a return to the
// supplier on a receipt.
TEST_F(MunkanapSzabalyok, AStoredFifoStateEqualsTheReplay) {
  // The order of insertion matters: rows of the same day, kind and document are replayed by ID, so
  // the receipt of 4 comes before that of 1 on 1 May. The last row is the invoice that moves
  // nothing. No invoice 9 is stored, so it is not taken for a draft and is replayed.
  for (const QString& sql : {tetel(101, 1, 5, {}, {}, QStringLiteral("2025-03-01")),
                             tetel(101, 1, -3, {}, {}, QStringLiteral("2025-04-01")),
                             tetel(101, 1, 4, {}, {}, QStringLiteral("2025-05-01")),
                             tetel(101, 1, 1, {}, {}, QStringLiteral("2025-05-01")),
                             tetel(101, 1, -4, {}, {}, QStringLiteral("2025-06-01")),
                             tetel(102, 1, -1, {}, {}, QStringLiteral("2025-06-15")),
                             tetel(102, 1, 2, {}, {}, QStringLiteral("2025-06-15")),
                             QStringLiteral("insert into BIZTETEL (FEJTIPUS, FEJID, RAKTARID, TERMEKID, TERMEKNEV, MEE, "
                                            "MENNYISEG, KESZLETVALTOZAS, DATUM, AFAKOD) values ('S', 9, 1, 101, 'x', "
                                            "'db', 2, 0, '2025-07-01', 1)")})
    Sql(MainConnection, sql);
  // Another product's receipt on 15 June returns 1 to the supplier (a
  // negative receipt row, replayed as a receipt row: in its place, before
  // the receipt of 2 that follows it) from no layers at all.
  Sql(MainConnection, QStringLiteral("update BIZTETEL set FEJTIPUS = '+' where DATUM = '2025-06-15'"));
  // Sets the layer prices: 3 for the 5 units of March, 9 for the 4 and 12 for the 1 of May, 20 for
  // the other product's receipt. The issues are not touched, so the issue of 4 in June gets no
  // price of 9.
  Sql(MainConnection, QStringLiteral("update BIZTETEL set EGYSEGARNETTO = case when DATUM < '2025-04-01' then 3 when "
                                     "MENNYISEG = 4 then 9 when DATUM = '2025-06-15' then 20 else 12 end where "
                                     "FEJTIPUS = '+'"));
  // The expected state of product 101, built by hand in the order of the replay: 5 - 3 + 4 + 1 - 4
  // leaves 3 units. The invoice that moves nothing then gives back 2 and takes 2, so the quantity
  // ends at 3 again.
  TFifoRetegek retegek;
  retegek.Uj(5, 3);
  retegek.Kiadas(3);
  retegek.Uj(4, 9);
  retegek.Uj(1, 12);
  retegek.Kiadas(4);
  retegek.Visszavet(2);
  retegek.Kiadas(2);
  // Product 102: the return of 1 has the lower ID, so it is taken while there is no layer yet, and
  // the receipt of 2 follows.
  TFifoRetegek visszaru;
  visszaru.Kiadas(1);
  visszaru.Uj(2, 20);
  // The day of the state is later than all the movements, so the whole of 2025 is replayed. BRUTTO
  // is false to make the checker use the net prices set above.
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("insert into FIFOALLAPOT (TERMEKID, DATUM, BRUTTO, RETEGEK) values (101, '2026-01-01', "
                              "false, ?), (102, '2026-01-01', false, ?)"),
               {retegek.Allapot(), visszaru.Allapot()});
  // Empty means that both states match and that none of the other rules objects to these rows.
  EXPECT_EQ(MunkanapInvariansok(MainConnection).join(QLatin1Char('\n')).toStdString(), "");
}
