// The supplier-order item list: totals of one unit and one currency, the
// shelf and product-group joins, its print, and the register on a line's
// order.
#include <QCoreApplication>

#include "platform/db/lekerdezes.h"
#include "purchasing/szallmegrendelesnyilv.h"
#include "purchasing/szallmegrendelesteteleslista.h"
#include "purchasing/szallmegrendelesteteleslistanyomt.h"
#include "tests/common/bizonylatelonezet.h"
#include "tests/common/teruletibeallitas.h"
#include "tests/purchasing/szallmegrendelesteszt.h"

namespace {

const QDate kMa = QDate::currentDate();

}  // namespace

// The tests alter the two stored orders by SQL, then open or refresh the list and look at its
// totals or its working table.
class SzallMegrendelesTetelek : public SzallMegrendelesTeszt {
 protected:
  void SetUp() override {
    SzallMegrendelesTeszt::SetUp();
    huf = Rendeles(kMa.addDays(-2), QStringLiteral("HUF"), {{alma, 2, 10, 0}, {korte, 3, 20, 0}});
    eur = Rendeles(kMa.addDays(-1), QStringLiteral("EUR"), {{alma, 1, 5, 0}});
    // Gives the stored lines the net amounts that the list adds up: 2 × 10 + 3 × 20 = 80 HUF and 1
    // × 5 = 5 EUR.
    Sql(MainConnection, QStringLiteral("update szmegrendelestetel set netto = mennyiseg * egysegarnetto"));
  }
  void TearDown() override {
    // Handlers set by a test may refer to its local variables, which are gone by now, so they are
    // dropped before the base class tears down.
    Ui().ablakok.clear();
    SzallMegrendelesTeszt::TearDown();
  }
  // What `elotte` sets, such as a filter, is in place before the window is shown. Events are
  // processed so that work queued by showing it is done before the caller looks.
  std::unique_ptr<TSzallMegrendelesteteleslistaForm> nyitas(const std::function<void(TSzallMegrendelesteteleslistaForm&)>& elotte = {}) {
    auto ablak = std::make_unique<TSzallMegrendelesteteleslistaForm>();
    if (elotte)
      elotte(*ablak);
    ablak->show();
    QCoreApplication::processEvents();
    return ablak;
  }
  // Reads the order id of each listed line from the working table, so a filter's effect shows as
  // missing ids. Unfiltered it gives huf, huf, eur, as the HUF order is stored first.
  static QList<int> fejek() {
    QList<int> l;
    Lekerdezes q(MainConnection);
    for (q.Open(QStringLiteral("select fejid from tempszmegrendlistatetelek order by fejid, id")); !q.Eof(); q.Next())
      l << q.AsInteger(QStringLiteral("fejid"));
    return l;
  }
  int huf = 0, eur = 0;
};

// A quantity total only with one unit (case and blanks ignored), amount
// totals only with one currency.
TEST_F(SzallMegrendelesTetelek, TotalsNeedOneUnitAndOneCurrency) {
  struct Eset {
    const char* nev;
    const char* sql;
    QString mee;
    double mennyiseg;
    QString deviza;
    double netto;
  };
  const Eset esetek[] = {
      {"db and kg, two currencies", "update szmegrendelestetel set mee = case when termekid = %1 then 'kg' else 'db' end",
       QString(), 0, QString(), 0},
      {"db and DB, two currencies", "update szmegrendelestetel set mee = case when termekid = %1 then 'DB ' else 'db' end",
       QStringLiteral("db"), 6, QString(), 0},
      {"one currency", "delete from szmegrendelestetel where fejid <> %2", QStringLiteral("db"), 5, QStringLiteral("HUF"), 80},
  };
  // The rows are not restored between cases, so their order matters: the last one deletes the EUR
  // order but keeps the units written by the second, hence "db" with 2 + 3 = 5.
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // Uses replace and not arg(), which fills the lowest numbered marker: in the case having only
    // %2, the first call would put korte's id there.
    Sql(MainConnection, QString::fromLatin1(e.sql)
                            .replace(QStringLiteral("%1"), QString::number(korte))
                            .replace(QStringLiteral("%2"), QString::number(huf)));
    auto n = nyitas();
    const TTetelOsszesenek& o = n->Osszesen();
    EXPECT_EQ(o.Mee.trimmed().toLower(), e.mee);
    EXPECT_EQ(o.Mennyiseg, e.mennyiseg);
    EXPECT_EQ(o.Devizanem, e.deviza);
    EXPECT_EQ(o.Netto, e.netto);
  }
}

// A ticked product group drops free-text lines; a shelf filter drops lines
// of products without a shelf in the line's warehouse, and applies only
// when shelves are managed.
TEST_F(SzallMegrendelesTetelek, ProductGroupAndShelfFiltersAreInnerJoins) {
  // Turns the HUF order's korte line into a free-text one, which belongs to no product.
  Sql(MainConnection, QStringLiteral("update szmegrendelestetel set termekid = 0 where termekid = %1 and fejid = %2")
                          .arg(korte)
                          .arg(huf));
  auto n = nyitas();
  EXPECT_EQ(fejek(), (QList<int>{huf, huf, eur}));
  n->SzuroListak[9] = {{QStringLiteral("0"), QStringLiteral("(Üres)"), true}};
  // Every product gets group 0, the ticked one, so the alma lines stay and only the line without a
  // product drops out.
  Sql(MainConnection, QStringLiteral("update termek set csoport1 = 0"));
  n->Frissites();
  EXPECT_EQ(fejek(), (QList<int>{huf, eur}));

  n->SzuroAlaphelyzet();
  Sql(MainConnection, QStringLiteral("insert into polchely (raktarid, termekid, azonosito) values (1, %1, 'A-1')").arg(alma));
  n->SzuroAdatok.Polchely = QStringLiteral("A");
  n->Frissites();
  EXPECT_EQ(fejek(), (QList<int>{huf, huf, eur})) << "shelves not managed";
  Beallitas(QStringLiteral("Polchely kezelése"), QStringLiteral("1"));
  // The old window goes first; plain assignment would build the new one while the old still lives,
  // and both use the same working table.
  n.reset();
  n = nyitas([](TSzallMegrendelesteteleslistaForm& l) { l.SzuroAdatok.Polchely = QStringLiteral("A"); });
  EXPECT_EQ(fejek(), (QList<int>{huf, eur}));
  EXPECT_EQ(n->AktualisErtek(QStringLiteral("polchelyazonosito")).toString(), QStringLiteral("A-1"));
}

// Two currencies print one total line each; the line's order opens in the
// register, refused while the register is open.
TEST_F(SzallMegrendelesTetelek, PrintTotalsPerCurrencyAndTheOrderOfALine) {
  TBizonylatElonezet elonezet(true);
  TeruletiBeallitas magyar(Magyar());
  auto n = nyitas();
  Ui().ablakok[QStringLiteral("TSzallMegrendelesteteleslistanyomtForm")] = [](QDialog* d) {
    auto* p = static_cast<TSzallMegrendelesteteleslistanyomtForm*>(d);
    p->CBPartner->setChecked(true);
    p->RendbenActExecute();
    return p->result();
  };
  n->NyomtatasAct->trigger();
  ASSERT_FALSE(elonezet.dokumentum.oldalak.isEmpty());
  const QString s = OldalSzoveg(elonezet.dokumentum.oldalak.first());
  for (const QString& resz : {QStringLiteral("Szállítói megrendelés-tételek listája"), QStringLiteral("( 3 tétel )"),
                              QStringLiteral("Szállító Kft"), QStringLiteral("Összesen:"), QStringLiteral("80,00 0,00 0,00 HUF"),
                              QStringLiteral("5,00 0,00 0,00 EUR"), QStringLiteral("6,00 db")})
    EXPECT_TRUE(s.contains(resz)) << resz.toStdString() << " in " << s.toStdString();

  QList<int> sorszamok;
  // Notes the lower bound of the register's number filter and its row count, then closes it. The
  // order id and 1 are expected: just the order of that line.
  Ui().ablakok[QStringLiteral("TSzallMegrendelesnyilvForm")] = [&sorszamok](QDialog* d) {
    auto* r = static_cast<TSzallMegrendelesnyilvForm*>(d);
    sorszamok << r->SzuroAdatok.SorszamTol.toInt() << r->SorDarab();
    return int(QDialog::Rejected);
  };
  ASSERT_TRUE(n->SorraAllas(n->AktualisID()));
  n->BizonylatAct->trigger();
  EXPECT_EQ(sorszamok, (QList<int>{n->AktualisErtek(QStringLiteral("fejid")).toInt(), 1}));

  TSzallMegrendelesnyilvForm nyitott;
  nyitott.show();
  // Clears what the first opening recorded, so the single message counted below comes from the
  // second trigger.
  Ui().torles();
  n->BizonylatAct->trigger();
  EXPECT_TRUE(Ui().megnyitottAblakok.empty());
  ASSERT_EQ(Ui().szovegek().size(), 1);
  EXPECT_TRUE(Ui().szovegek().first().contains(QStringLiteral("ablak a háttérben nyitva van")));
}
