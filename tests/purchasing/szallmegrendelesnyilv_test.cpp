// The supplier-order register: the state changes and the mass arrival, the
// refusals of one incoming invoice from several orders, and a goods receipt
// made from an order with the arrival question.
#include <QAction>
#include <QCoreApplication>
#include <QTableView>
#include <QTest>

#include "platform/db/lekerdezes.h"
#include "purchasing/bevetelezeskiallit.h"
#include "purchasing/szallmegrendelesnyilv.h"
#include "session/foablakablakok.h"
#include "tests/purchasing/szallmegrendelesteszt.h"

namespace {

// Read once at program start, so the expected dates match the day the register sees only while the
// run stays within one calendar day.
const QDate kMa = QDate::currentDate();

}  // namespace

// Fixture that opens the register window on real tables and writes or reads an order's two dates
// straight in the database, so that a test compares stored values and not what the window shows.
class SzallMegrendelesnyilv : public SzallMegrendelesTeszt {
 protected:
  void SetUp() override {
    SzallMegrendelesTeszt::SetUp();
    Foablak().FelhasznaloID = 1;
    Foablak().FoDevizanem = QStringLiteral("HUF");
  }
  // The scripted receipt window captures locals of the test body by reference; the script has to
  // be dropped here, before another test could call it.
  void TearDown() override {
    Ui().ablakok.clear();
    SzallMegrendelesTeszt::TearDown();
  }
  // The window belongs to the caller. Events queued by show() are run before it is handed over, so
  // a test can position on a row at once.
  std::unique_ptr<TSzallMegrendelesnyilvForm> nyitas() {
    auto ablak = std::make_unique<TSzallMegrendelesnyilvForm>();
    ablak->show();
    QCoreApplication::processEvents();
    return ablak;
  }
  // Leaves buildno alone, so dates prepared this way do not count as a change made by someone
  // else. A null variant clears the column.
  static void datumok(int id, const QVariant& feladva, const QVariant& beerkezett) {
    Lekerdezes(MainConnection)
        .ExecSQL(QStringLiteral("update szmegrendeles set feladva = ?, beerkezett = ? where id = ?"),
                 {feladva, beerkezett, id});
  }
  // A null column comes back as an invalid QDate, which equals the {} used in the expectations.
  // The time of day is dropped.
  static std::pair<QDate, QDate> tarolt(int id) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select feladva, beerkezett from szmegrendeles where id = ?"), {id});
    return {q.Ertek(QStringLiteral("feladva")).toDate(), q.Ertek(QStringLiteral("beerkezett")).toDate()};
  }
};

// The state letters move the dates; dates that would come before the order
// or the sending are refused and nothing changes; an order changed or
// deleted since it was listed is left alone, the list rebuilt.
TEST_F(SzallMegrendelesnyilv, StatesSetAndClearTheDates) {
  // A null that still carries its type, so the bound parameter is a date-time null and not an
  // untyped one.
  const QVariant nincs(QMetaType::fromType<QDateTime>());
  const QDate kelt = kMa.addDays(-10);
  const QString valtozott = QStringLiteral("Ezt a megrendelést egy másik felhasználó módosította! Frissítse a listát!");
  // An empty date means "not set", both in the starting state and in the result. An empty datum
  // leaves the choice of day to the register, and an empty uzenet means that the change is
  // accepted.
  struct Eset {
    const char* nev;
    QDate rendelesKelt;
    QDate feladva, beerkezett;
    QString allapot;
    QDate datum;
    QDate vartFeladva, vartBeerkezett;
    QString uzenet;
    const char* kozben = "";  // run after the list was built
  };
  // "E" on an unsent order also fills the sending date, with the order's own date. "F" takes the
  // later of today and the order date: ten days ago gives today, three days ahead gives that
  // future day. A sending date already stored is kept (kelt + 1), and going back to "F" clears the
  // arrival.
  const Eset esetek[] = {
      {"new to arrived", kelt, {}, {}, QStringLiteral("E"), {}, kelt, kMa, {}},
      {"arrived to new", kelt, kelt, kMa, QString(), {}, {}, {}, {}},
      {"arrived to in transit", kelt, kelt.addDays(1), kMa, QStringLiteral("F"), {}, kelt.addDays(1), {}, {}},
      {"new to in transit", kelt, {}, {}, QStringLiteral("F"), {}, kMa, {}, {}},
      {"future order in transit", kMa.addDays(3), {}, {}, QStringLiteral("F"), {}, kMa.addDays(3), {}, {}},
      {"receipt before the order", kelt, {}, {}, QStringLiteral("E"), kelt.addDays(-1), {}, {},
       QStringLiteral("A megrendelés állapotát nem sikerült átállítani, mert a beérkezés napja nem lehet a megrendelés "
                      "vagy a feladás napja előtt!")},
      {"changed since listed", kelt, {}, {}, QStringLiteral("E"), {}, {}, {}, valtozott,
       "update szmegrendeles set buildno = buildno + 1"},
      {"sent since listed", kelt, {}, {}, QStringLiteral("E"), {}, kelt, {}, valtozott,
       "update szmegrendeles set feladva = kelt"},
      {"deleted since listed", kelt, {}, {}, QStringLiteral("E"), {}, {}, {},
       QStringLiteral("Ezt a megrendelést egy másik felhasználó törölte a rendszerből!"),
       "update szmegrendeles set id = id + 100"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // One order per case: the statements in kozben have no where clause and would otherwise hit
    // the orders of earlier cases too.
    Urites({QStringLiteral("szmegrendeles"), QStringLiteral("szmegrendelestetel")});
    const int id = Rendeles(e.rendelesKelt, QStringLiteral("HUF"), {{alma, 1, 10, 0}});
    datumok(id, e.feladva.isValid() ? QVariant(e.feladva.startOfDay()) : nincs,
            e.beerkezett.isValid() ? QVariant(e.beerkezett.startOfDay()) : nincs);
    auto n = nyitas();
    // Positioning comes before kozben runs, so the window works from the row as it was listed
    // while the table has already moved on.
    ASSERT_TRUE(n->SorraAllas(id));
    if (*e.kozben)
      Sql(MainConnection, QString::fromLatin1(e.kozben));
    Ui().torles();
    // The false leaves out the question about taking the goods into stock; the receipt test below
    // passes true and gets that question.
    n->MegrendelesStatuszAllit(e.allapot, false, e.datum);
    // Matches just the "deleted" case, where order 1 was moved to 101 to look deleted. It is moved
    // back to 1 so that the checks below can find the row by its id.
    if (QString::fromLatin1(e.kozben).contains(QLatin1String("id = id")))
      Sql(MainConnection, QStringLiteral("update szmegrendeles set id = id - 100"));
    EXPECT_EQ(Ui().szovegek(), e.uzenet.isEmpty() ? QStringList() : QStringList{e.uzenet});
    EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
    EXPECT_EQ(tarolt(id), std::make_pair(e.vartFeladva, e.vartBeerkezett));
    // An accepted change raises buildno from 0 to 1. A refused one leaves it at 0, except where
    // kozben itself raised it to 1. In "sent since listed" buildno stays 0 and only the date
    // differs, so the refusal there has to come from comparing the dates as well.
    EXPECT_EQ(Darab(QStringLiteral("select buildno from szmegrendeles where id = ?"), {id}),
              e.uzenet.isEmpty() || QString::fromLatin1(e.kozben).contains(QLatin1String("buildno")) ? 1 : 0);
  }
}

// The mass arrival dates open orders today, keeps an arrival already set,
// and leaves an order dated after today as it was, naming it.
TEST_F(SzallMegrendelesnyilv, MassArrivalLeavesFutureOrdersAndNamesThem) {
  const int nyitott = Rendeles(kMa.addDays(-3), QStringLiteral("HUF"), {});
  const int megerkezett = Rendeles(kMa.addDays(-9), QStringLiteral("HUF"), {});
  // Both dates lie in the past and differ from the order date and from today, so overwriting
  // either of them would show.
  datumok(megerkezett, kMa.addDays(-8).startOfDay(), kMa.addDays(-7).startOfDay());
  const int jovobeli = Rendeles(kMa.addDays(4), QStringLiteral("HUF"), {});
  // The result is true although one of the three orders is skipped: a future order is reported,
  // not treated as a failure of the whole run.
  ASSERT_TRUE(SzallMegrendelesekBeerkezese({nyitott, megerkezett, jovobeli}));
  EXPECT_EQ(tarolt(nyitott), std::make_pair(kMa.addDays(-3), kMa));
  EXPECT_EQ(tarolt(megerkezett), std::make_pair(kMa.addDays(-8), kMa.addDays(-7)));
  EXPECT_EQ(tarolt(jovobeli), std::make_pair(QDate(), QDate()));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Az alábbi megrendelések kelte későbbi a mai napnál, ezért "
                                                        "állapotuk nem változott:\r%1")
                                             .arg(jovobeli)});
}

// One invoice from several orders: payment methods and currencies must
// agree (the payment warning before any partner question); in the selection
// mode one row is not enough.
TEST_F(SzallMegrendelesnyilv, InvoiceFromSeveralOrdersRefusesMixedLists) {
  // The insert returns the new id as a row, so it is opened like a query and not run with ExecSQL.
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("insert into ugyfel (szlanev, fizmodkod, csoport1, kedvezmeny, buildno) values ('Másik Bt', 1, "
                        "0, 0, 0) returning id"));
  const int masik = q.AsInteger(QStringLiteral("id"));
  q.Close();
  const int a = Rendeles(kMa.addDays(-3), QStringLiteral("HUF"), {{alma, 1, 10, 0}});
  // The second order belongs to another supplier, which gives the register a reason for a partner
  // question. The empty kerdesek below therefore shows that the refusal came first.
  const int b = Rendeles(kMa.addDays(-2), QStringLiteral("HUF"), {{alma, 1, 10, 0}}, masik);
  struct Eset {
    const char* sql;
    QString uzenet;
  };
  // The cases build on each other: the second sets the payment method back to 1, so that the
  // currency is the one remaining difference.
  const Eset esetek[] = {
      {"update szmegrendeles set fizmodkod = 2 where id = %1",
       QStringLiteral("Csak azonos fizetési módú megrendelések vonhatók össze!")},
      {"update szmegrendeles set fizmodkod = 1, devizanem = 'EUR' where id = %1",
       QStringLiteral("Csak azonos pénznemű megrendelések vonhatók össze egy bejövő számlára!")},
  };
  auto n = nyitas();
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.uzenet.toStdString());
    Sql(MainConnection, QString::fromLatin1(e.sql).arg(b));
    // The order was changed behind the window's back; the list is rebuilt so that the check works
    // on the new values.
    n->Frissites();
    Ui().torles();
    n->BejSzlaListaAct->trigger();
    EXPECT_TRUE(Ui().kerdesek.empty());
    EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet});
  }
  Ui().torles();
  n->BejSzlaKijelolesAct->trigger();
  ASSERT_TRUE(n->KijeloloMod());
  ASSERT_TRUE(n->SorraAllas(a));
  // Return ticks the current row, which makes one selected order, one short of the required two.
  QTest::keyClick(n->wwDBGrid1, Qt::Key_Return);
  // In selection mode the refresh action doubles as the "done" command and carries F10.
  EXPECT_EQ(n->FrissitAct->shortcut(), QKeySequence(Qt::Key_F10));
  n->FrissitAct->trigger();
  EXPECT_EQ(Ui().szovegek().last(), QStringLiteral("Jelöljön ki legalább 2 megrendelést!"));
  // The first reject leaves the selection mode and keeps the window open; it does not close the
  // register.
  n->reject();
  EXPECT_FALSE(n->KijeloloMod());
  EXPECT_TRUE(n->isVisible());
}

// A goods receipt from an order gets its lines and warehouses; after the
// receipt is saved, "Igen" dates the arrival by the receipt, after an
// arrival just set from the menu too. An arrival dated by another
// workstation while the receipt is open is kept: the write waits for it and
// is refused.
TEST_F(SzallMegrendelesnyilv, ReceiptFromAnOrderDatesTheArrival) {
  BevetelezesKiallitasTelepitese([](const QString&, std::function<void()>) {});
  const QString kerdes = QStringLiteral("Szeretné a megrendelés állapotát beérkezettre állítani?");
  // The order is dated ten days ago and the receipt two days ago, so the expected arrival tells
  // whose date won. From the menu the arrival is first set to today and then replaced by the
  // receipt's day.
  const struct {
    const char* nev;
    bool menubol;  // "Beérkezett" from the state menu, then its receipt question
    bool masik;    // another workstation dates the arrival 5 days ago meanwhile
    QStringList kerdesek, uzenetek;
    QDate beerkezett;
  } esetek[] = {
      {"receipt", false, false, {kerdes}, {}, kMa.addDays(-2)},
      {"arrival from the menu", true, false,
       {QStringLiteral("Szeretné most készletre venni a megrendelt termékeket?"), kerdes}, {}, kMa.addDays(-2)},
      {"arrival dated meanwhile", false, true, {kerdes},
       {QStringLiteral("Ezt a megrendelést egy másik felhasználó módosította! Frissítse a listát!")}, kMa.addDays(-5)},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    const int id = Rendeles(kMa.addDays(-10), QStringLiteral("HUF"), {{alma, 4, 10, 0}, {korte, 2, 20, 0}});
    // Rendeles puts both lines in warehouse 1; moving one to 2 shows that the receipt takes the
    // warehouse from the line.
    Sql(MainConnection, QStringLiteral("update szmegrendelestetel set raktarid = 2 where termekid = %1").arg(korte));
    QStringList sorok;
    Ui().torles();
    // Runs in place of the user while the receipt window is open. It notes the lines the window
    // was opened with, then fills in the saved date and id as a save would, without storing a
    // receipt.
    Ui().ablakok[QStringLiteral("TBevetelezesKiallitForm")] = [&](QDialog* d) {
      auto* w = static_cast<TBevetelezesKiallitForm*>(d);
      Lekerdezes q(MainConnection);
      for (q.Open(QStringLiteral("select termekid, raktarid, mennyiseg from tempbevetbiztetel order by id")); !q.Eof();
           q.Next())
        sorok << QStringLiteral("%1/%2/%3")
                     .arg(q.AsInteger(QStringLiteral("termekid")))
                     .arg(q.AsInteger(QStringLiteral("raktarid")))
                     .arg(q.AsFloat(QStringLiteral("mennyiseg")));
      w->Bevetelezes.MentettKelt = kMa.addDays(-2);
      w->Bevetelezes.MentettID = 1;
      return int(QDialog::Accepted);
    };
    auto n = nyitas();
    ASSERT_TRUE(n->SorraAllas(id));
    // Two answers are queued in every case; where just the arrival question comes up, the second
    // stays unused.
    Ui().valaszok = {QMessageBox::Yes, QMessageBox::Yes};
    const auto bevetelezes = [&] {
      if (e.menubol)
        n->MegrendelesStatuszAllit(QStringLiteral("E"), true, QDate());
      else
        n->BevetelezesAct->trigger();
    };
    if (e.masik)
      EXPECT_TRUE(MasikTartjaAmigVar(
          [&](const QString& kapcsolat) {
            // Has to run on the connection passed in: on MainConnection both updates would belong
            // to the same session and neither would wait for the other.
            Lekerdezes(kapcsolat).ExecSQL(
                QStringLiteral("update szmegrendeles set feladva = kelt, beerkezett = ?, buildno = buildno + 1 "
                               "where id = ?"),
                {kMa.addDays(-5).startOfDay(), id});
          },
          bevetelezes));
    else
      bevetelezes();
    // Product/warehouse/quantity: 4 of the first product from warehouse 1, 2 of the second from
    // warehouse 2.
    EXPECT_EQ(sorok, (QStringList{QStringLiteral("%1/1/4").arg(alma), QStringLiteral("%1/2/2").arg(korte)}));
    EXPECT_EQ(QStringList(Ui().kerdesek.begin(), Ui().kerdesek.end()), e.kerdesek);
    EXPECT_EQ(Ui().szovegek(), e.uzenetek);
    EXPECT_EQ(tarolt(id), std::make_pair(kMa.addDays(-10), e.beerkezett));
  }
}
