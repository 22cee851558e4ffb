/*
 * Checks whether documents can take the stock they ask for: the SQL that sets their quantities
 * against stock and reservations, the refusals, questions and warnings that follow, and the check
 * made while saving. Lines of a document being edited go to a work table and saved rows to the
 * item table; the calls get the work table's name, or an empty one for the saved rows alone.
 * Messages are read back from Ui(), where the answer to a question must be queued before the call
 * that asks it. The concurrent save runs on two threads, each with its own connection.
 */
#include "common/keszletellenorzes.h"

#include <QThread>
#include <atomic>
#include <thread>

#include "common/beallitasok.h"
#include "common/keszlet.h"
#include "common/keszletutokep.h"
#include "platform/db/script.h"
#include "session/foablakadatok.h"
#include "tests/keszlet/keszletteszt.h"

namespace {

const QString kMunka = QStringLiteral("tempszamlatetel");

class Keszletellenorzes : public KeszletTeszt {
 protected:
  void SetUp() override {
    KeszletTeszt::SetUp();
    a = Raktar(QStringLiteral("A"));
    b = Raktar(QStringLiteral("B"));
    termek = Termek({.nev = QStringLiteral("Csavar")});
    masik = Termek({.nev = QStringLiteral("Anya")});
    MunkaTabla(kMunka);
  }
  // Takes the quantity as a positive number and stores it as a negative stock change, as an
  // issuing note has it: 3 becomes -3.
  int Sor(int raktar, int t, double mennyiseg) {
    return Mozgas({.tipus = "Z", .raktar = raktar, .termek = t, .valtozas = -mennyiseg, .tabla = kMunka});
  }
  // warehouse, product, document quantity, stock, reserved of each row.
  using Ertekek = std::tuple<int, int, double, double, double>;
  // Wraps the SQL as a subquery to sort it, so the expected lists don't depend on the order the
  // rows come in. Where the query has no reserved column the last value is -1, which a test can
  // tell from a reservation of 0.
  std::vector<Ertekek> Sorok(const QString& sql) {
    Lekerdezes q(MainConnection);
    std::vector<Ertekek> sorok;
    for (q.Open(QStringLiteral("select * from (") + sql + QStringLiteral(") x order by raktarid, termekid")); !q.Eof();
         q.Next())
      sorok.emplace_back(q.AsInteger(QStringLiteral("raktarid")), q.AsInteger(QStringLiteral("termekid")),
                         q.AsFloat(QStringLiteral("summennyiseg")), q.AsFloat(QStringLiteral("keszlet")),
                         q.VanMezo(QStringLiteral("foglalt")) ? q.AsFloat(QStringLiteral("foglalt")) : -1.0);
    return sorok;
  }
  int a = 0, b = 0, termek = 0, masik = 0;
};

TEST_F(Keszletellenorzes, NewDocumentSumsItsLinesAgainstTheStock) {
  Mozgas({.raktar = a, .termek = termek, .valtozas = 6});
  Sor(a, termek, 3);
  Sor(a, termek, 4);
  // Without stock keeping this line must give no row, although it asks for 100 and nothing is in
  // stock.
  Sor(a, Termek({.keszletkezeles = false}), 100);
  Megrendeles(1, 5, true, a, termek, 2);
  Megrendeles(2, 8, true, a, termek, 1);
  // The two lines add up to 7 against a stock of 6. The order of partner 8, the document's own
  // partner, is left out of the reservations, so 2 of the 3 remain.
  EXPECT_EQ(Sorok(KeszletElegendosegSQL(QStringLiteral("Z"), 0, false, kMunka, true, 8, QString())),
            std::vector<Ertekek>({{a, termek, 7, 6, 2}}));
  // Registers pass no partner: every reservation counts.
  EXPECT_EQ(Sorok(KeszletElegendosegSQL(QStringLiteral("Z"), 0, false, kMunka, true, 0, QString())),
            std::vector<Ertekek>({{a, termek, 7, 6, 3}}));
  // The bracketed list names products to leave out, so the only short one disappears from the
  // result.
  EXPECT_TRUE(
      Sorok(KeszletElegendosegSQL(QStringLiteral("Z"), 0, false, kMunka, false, 0, QStringLiteral("(%1)").arg(termek)))
          .empty());
}

TEST_F(Keszletellenorzes, EditedDocumentTestsTheWarehouseItLeft) {
  Mozgas({.raktar = a, .termek = termek, .valtozas = 5});
  Mozgas({.raktar = b, .termek = termek, .valtozas = 1});
  // The saved note took 4 from A; it is edited to take them from B.
  Mozgas({.tipus = "Z", .fejId = 9, .raktar = a, .termek = termek, .valtozas = -4});
  Sor(b, termek, 4);
  // Passing number 9 takes the saved note's own -4 out of the stock, so A shows 5 and not 1. A is
  // listed with quantity 0 though no edited line names it, because the saved note had rows there.
  EXPECT_EQ(Sorok(KeszletElegendosegSQL(QStringLiteral("Z"), 9, false, kMunka, false, 0, QString())),
            std::vector<Ertekek>({{a, termek, 0, 5, -1}, {b, termek, 4, 1, -1}}));
  EXPECT_TRUE(Sorok(KeszletElegendosegSQL(QStringLiteral("Z"), 9, false, kMunka, false, 0,
                                          QStringLiteral("(0, %1)").arg(termek)))
                  .empty());

  // The saved shape, with and without the document's own rows.
  EXPECT_EQ(Sorok(KeszletElegendosegSQL(QStringLiteral("Z"), 9, false, QString(), false, 0, QString())),
            std::vector<Ertekek>({{a, termek, 4, 1, -1}}));
  // With true the note's own rows don't count in the stock: 5 stands against its 4, where the call
  // above finds 5 - 4 = 1.
  EXPECT_EQ(Sorok(KeszletElegendosegSQL(QStringLiteral("Z"), 9, true, QString(), false, 0, QString())),
            std::vector<Ertekek>({{a, termek, 4, 5, -1}}));
  EXPECT_TRUE(Sorok(KeszletElegendosegSQL(QStringLiteral("Z"), 9, true, QString(), false, 0,
                                          QStringLiteral("(%1)").arg(termek)))
                  .empty());
  // A customer order is tested against the full stock.
  Megrendeles(3, 5, true, b, termek, 2);
  EXPECT_EQ(Sorok(KeszletElegendosegSQL(QStringLiteral("M"), 3, true, QString(), false, 0, QString())),
            std::vector<Ertekek>({{b, termek, 2, 1, -1}}));
}

TEST_F(Keszletellenorzes, RegisterActionRefusedOnceWhenStockWouldGoNegative) {
  Mozgas({.raktar = a, .termek = termek, .valtozas = 2});
  Mozgas({.raktar = a, .termek = masik, .valtozas = 2});
  // A note not yet moving stock asks for 3 of each: both products fail.
  Mozgas({.tipus = "Z", .fejId = 4, .raktar = a, .termek = termek, .valtozas = 0, .mennyiseg = 3});
  Mozgas({.tipus = "Z", .fejId = 4, .raktar = a, .termek = masik, .valtozas = 0, .mennyiseg = 3});
  // Both products are short, 2 in stock against 3 asked, yet the user must get the message only
  // once. The rows' stock change is 0, so the check has to go by their quantity.
  EXPECT_TRUE(BizonylatMinuszKeszletEllenorzes(QStringLiteral("Z"), 4, false));
  EXPECT_EQ(Ui().szovegek(),
            QStringList({QStringLiteral(
                "Ez a funkció jelenleg nem elérhető, mert az aktuális raktárkészlet nem mehet mínuszba!")}));

  // Deleting a receipt whose goods were sold would leave the stock negative.
  Mozgas({.fejId = 6, .raktar = b, .termek = termek, .valtozas = 5});
  Mozgas({.tipus = "S", .raktar = b, .termek = termek, .valtozas = -3});
  Ui().torles();
  // B holds 5 - 3 = 2; without the receipt's 5 it would be -3. Document 7 has no rows and number 0
  // means none is saved, so the next two calls refuse nothing and add no message.
  EXPECT_TRUE(BizonylatMinuszKeszletEllenorzes(QStringLiteral("+"), 6, true));
  EXPECT_FALSE(BizonylatMinuszKeszletEllenorzes(QStringLiteral("+"), 7, true));
  EXPECT_FALSE(BizonylatMinuszKeszletEllenorzes(QStringLiteral("S"), 0, true));
  EXPECT_EQ(Ui().uzenetek.size(), 1u);
}

TEST_F(Keszletellenorzes, ReservationWarningPerWarehouse) {
  Mozgas({.raktar = a, .termek = termek, .valtozas = 5});
  Mozgas({.raktar = b, .termek = termek, .valtozas = 5});
  // A note not moving stock yet, about to issue 4 from A and 1 from B.
  Mozgas({.tipus = "Z", .fejId = 4, .raktar = a, .termek = termek, .mennyiseg = 4});
  Mozgas({.tipus = "Z", .fejId = 4, .raktar = b, .termek = termek, .mennyiseg = 1});
  Megrendeles(1, 5, true, a, termek, 2);
  Megrendeles(2, 5, true, b, termek, 2);
  // With neither a saved document nor a work table there is nothing to compare; the work table of
  // the third call exists but is empty, which gives false too.
  EXPECT_FALSE(KeszletFoglalasErintett(QStringLiteral("Z"), 0, QString(), false));
  EXPECT_TRUE(KeszletFoglalasErintett(QStringLiteral("Z"), 4, QString(), false));
  EXPECT_FALSE(KeszletFoglalasErintett(QStringLiteral("Z"), 0, kMunka, true));

  // It would leave 1 in A against 2 reserved; B keeps 4.
  Ui().valaszok.push_back(QMessageBox::No);
  // The result says whether to go on: the queued No gives false, while a call that finds nothing
  // short returns true without asking.
  EXPECT_FALSE(KeszletFoglalasFigyelmeztetes(QStringLiteral("Z"), 4, false));
  ASSERT_EQ(Ui().kerdesek.size(), 1u);
  EXPECT_EQ(Ui().kerdesek[0],
            QStringLiteral("A készletfoglalások alapján az alábbi termékek készlete nem lesz elegendő:"
                           "\r\n\r\nCsavar (Raktár: A)\r\n\r\nBiztosan folytatja?"));
  // Removing the note's rows leaves the whole stock to the reservations.
  Ui().torles();
  EXPECT_TRUE(KeszletFoglalasFigyelmeztetes(QStringLiteral("Z"), 4, true));
  EXPECT_TRUE(Ui().kerdesek.empty());
  // With a single warehouse left, the question names the product without its warehouse.
  Sql(MainConnection, QStringLiteral("delete from RAKTAR where ID = %1").arg(b));
  Ui().valaszok.push_back(QMessageBox::Yes);
  EXPECT_TRUE(KeszletFoglalasFigyelmeztetes(QStringLiteral("Z"), 4, false));
  EXPECT_EQ(Ui().kerdesek,
            std::vector<QString>{QStringLiteral(
                "A készletfoglalások alapján az alábbi termékek készlete nem lesz elegendő:\r\n\r\nCsavar"
                "\r\n\r\nBiztosan folytatja?")});
}

TEST_F(Keszletellenorzes, ReservationsOfComponentsWithAutomaticAssembly) {
  const int keszlet = Termek({.nev = QStringLiteral("Készlet")});
  Sql(MainConnection, QStringLiteral("insert into OSSZETEVOK (FOTERMEKID, ALTERMEKID, MENNYISEG, RAKTARID) "
                                     "values (%1, %2, 1, %3)")
                          .arg(keszlet)
                          .arg(termek)
                          .arg(a));
  Megrendeles(1, 5, true, a, termek, 2);
  Sor(a, keszlet, 1);
  // The order reserves the component, not the assembled product on the line, so with automatic
  // assembly off no reservation is touched.
  EXPECT_FALSE(KeszletFoglalasErintett(QStringLiteral("S"), 0, kMunka, true));
  BeallitasIr(QStringLiteral("Automata gyartas"), QStringLiteral("1"));
  EXPECT_TRUE(KeszletFoglalasErintett(QStringLiteral("S"), 0, kMunka, true));
  // The setting alone is not enough: the same line gives false when the last argument is false.
  EXPECT_FALSE(KeszletFoglalasErintett(QStringLiteral("S"), 0, kMunka, false));
}

TEST_F(Keszletellenorzes, MinimumStockWarning) {
  const int c = Raktar(QStringLiteral("C"));
  Sql(MainConnection, QStringLiteral("update TERMEK set MINKESZLET = 20, RMINKESZLET = 5 where ID = %1").arg(termek));
  for (int r : {a, b, c})
    Mozgas({.raktar = r, .termek = termek, .valtozas = 3});
  Mozgas({.tipus = "S", .fejId = 2, .raktar = a, .termek = termek, .valtozas = -1});
  Mozgas({.raktar = a, .termek = masik, .valtozas = 3});
  // The user may not use warehouse C: no line for it, but its stock counts.
  RaktarKorlat(QStringLiteral("%1,%2").arg(a).arg(b));
  // A holds 3 - 1 = 2 and B 3, both under the warehouse minimum of 5; the total, 2 + 3 + 3 = 8
  // with C, is under 20. The products come from the documents listed here, while the later calls
  // list the products themselves.
  MinimumKeszletFigyelmeztetes(QStringLiteral("S"), QStringLiteral("1,2"), QString());
  EXPECT_EQ(Ui().szovegek(),
            QStringList({QStringLiteral("Az alábbi termékek raktárkészlete a megadott minimum szint alatt van:\r\n\r\n"
                                        "Csavar (Raktár: A)\r\nCsavar (Raktár: B)\r\nCsavar (Globális készlet)\r\n")}));

  // One warehouse: only the total minimum, without warehouse names.
  Ui().torles();
  Sql(MainConnection, QStringLiteral("delete from RAKTAR where ID <> %1").arg(a));
  MinimumKeszletFigyelmeztetes(QString(), QString(), QStringLiteral("%1,%2").arg(termek).arg(masik));
  EXPECT_EQ(Ui().szovegek(),
            QStringList({QStringLiteral(
                "Az alábbi termék raktárkészlete a megadott minimum szint alatt van:\r\n\r\nCsavar\r\n")}));
  Ui().torles();
  MinimumKeszletFigyelmeztetes(QString(), QString(), QString::number(masik));
  EXPECT_TRUE(Ui().uzenetek.empty());
}

// Two workstations save a note taking the last piece at the same moment:
// the second waits for the first one's transaction and then sees the piece
// gone.
TEST_F(Keszletellenorzes, TwoWorkstationsCannotBothTakeTheLastPiece) {
  Mozgas({.raktar = a, .termek = termek, .valtozas = 1});
  const KapcsolatAdatok adatok = CegKapcsolat();
  // State shared by the two threads. The count noted during the wait starts at -1, so a 0 at the
  // end proves that the first thread really took it.
  std::atomic<int> vegzett{0};
  std::atomic<bool> elsoMentett{false};
  std::atomic<bool> masodikVart{false};
  std::atomic<int> vegzettVarakozaskor{-1};
  std::vector<QList<KeszletElegendosegSor>> eredmenyek(2);
  std::vector<bool> sikerek(2, false);
  auto munkaallomas = [&](int i) {
    const QString nev = QStringLiteral("Munkaallomas%1").arg(i);
    {
      // Opened inside the thread, since Qt lets a connection be used only by the thread that
      // created it.
      KapcsolatMegnyitas(nev, adatok);
      MunkaTabla(kMunka, nev);
      Lekerdezes(nev).ExecSQL(
          QStringLiteral("insert into ") + kMunka +
              QStringLiteral(" (FEJTIPUS, FEJID, RAKTARID, TERMEKID, TERMEKNEV, MEE, MENNYISEG, "
                             "KESZLETVALTOZAS, DATUM, AFAKOD) values ('Z', 0, ?, ?, 'Csavar', 'db', 1, "
                             "-1, '2024-01-01', 1)"),
          {a, termek});
      // The second starts its save only after the first has done its check; otherwise it could get
      // there first and the expected results would change places.
      if (i == 1)
        while (!elsoMentett)
          QThread::msleep(10);
      sikerek[i] = TranzakcioHaromProbalkozas(nev, [&] {
        // The check comes before the insert and in the same transaction, so what it found still
        // holds when the rows are written.
        eredmenyek[i] = KeszletElegendosegMenteskor(nev, QStringLiteral("Z"), 0, kMunka, false, 0, QString());
        if (i == 0) {
          // While the first holds its transaction open, the second waits in its check.
          elsoMentett = true;
          masodikVart = ZarraVaroMunkamenet(nev);
          vegzettVarakozaskor = vegzett.load();
        }
        if (!eredmenyek[i].front().KeszletHiany())
          Lekerdezes(nev).ExecSQL(
              QStringLiteral("insert into BIZTETEL (FEJTIPUS, FEJID, RAKTARID, TERMEKID, TERMEKNEV, "
                             "MEE, MENNYISEG, KESZLETVALTOZAS, DATUM, AFAKOD) select FEJTIPUS, %1, "
                             "RAKTARID, TERMEKID, TERMEKNEV, MEE, MENNYISEG, KESZLETVALTOZAS, DATUM, "
                             "AFAKOD from ")
                  .arg(20 + i) +
              kMunka);
        // Counted as the last step of the transaction's work, so while the second is held up in
        // its check the counter is still 0.
        ++vegzett;
      });
      KapcsolatBontas(nev);
    }
    // Done after the inner block, when the queries on this connection are gone; Qt warns if a
    // connection is removed while still in use.
    QSqlDatabase::removeDatabase(nev);
  };
  std::thread elso(munkaallomas, 0);
  std::thread masodik(munkaallomas, 1);
  elso.join();
  masodik.join();
  EXPECT_TRUE(masodikVart);
  EXPECT_EQ(vegzettVarakozaskor, 0);
  // Finding a shortage is not a failed save: the second skips its insert and its transaction still
  // commits.
  EXPECT_EQ(sikerek, std::vector<bool>({true, true}));
  ASSERT_EQ(eredmenyek[0].size(), 1);
  ASSERT_EQ(eredmenyek[1].size(), 1);
  EXPECT_FALSE(eredmenyek[0].front().KeszletHiany());
  EXPECT_TRUE(eredmenyek[1].front().KeszletHiany());
  // A stock of 0 shows that the second read it after the first had committed; read before the wait
  // it would have been 1.
  EXPECT_EQ(eredmenyek[1].front().keszlet, 0);
  EXPECT_EQ(KeszletLekerdezes(a, termek), 0);
}

TEST_F(Keszletellenorzes, SaveCheckOutsideATransactionIsAnError) {
  Sor(a, termek, 1);
  // No transaction is open on this connection. Locks that last until the end of a transaction
  // would be gone right after the statement, leaving nothing to protect the result until the rows
  // are saved.
  EXPECT_THROW(KeszletElegendosegMenteskor(MainConnection, QStringLiteral("Z"), 0, kMunka, false, 0, QString()),
               AdatbazisHiba);
}

}  // namespace
