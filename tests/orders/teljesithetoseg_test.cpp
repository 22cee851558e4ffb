// The fulfilment check of the customer-order register: the open orders
// served from the book stock in turn, reserving ones first, each order's
// fulfilment and in-stock state in the list, and one order's shortfall told.
#include <QAction>
#include <QCoreApplication>

#include "common/beallitasok.h"
#include "common/szamok.h"
#include "orders/megrendelesnyilv.h"
#include "tests/orders/megrendelesteszt.h"

namespace {

const QDate kMa = QDate::currentDate();

class Teljesithetoseg : public MegrendelesTeszt {
 protected:
  void SetUp() override {
    MegrendelesTeszt::SetUp();
    Foablak().FelhasznaloID = 1;
    Sql(MainConnection, QStringLiteral("update termek set keszletkezeles=null where id=2"));
  }
  void keszlet(int termek, double mennyiseg) {
    Sor(QStringLiteral("biztetel"), {{"fejtipus", "S"}, {"fejid", 1}, {"termekid", termek}, {"raktarid", 1},
                                     {"keszletvaltozas", mennyiseg}});
  }
  // Fulfilment and in-stock state of the listed order, "-" for none.
  static QString allapot(int id) {
    return Ertek(QStringLiteral("select coalesce(teljstatusz,'-') || coalesce(keszleten,'-') from tempmegrendelesek "
                                "where id=?"),
                 {id})
        .toString();
  }
  std::unique_ptr<TMegrendelesnyilvForm> nyitas() {
    auto n = std::make_unique<TMegrendelesnyilvForm>();
    n->show();
    QCoreApplication::processEvents();
    return n;
  }
};

}  // namespace

// The Part's cases: the queue by reservation and date, a unit left for a
// partial order, no stock, an unidentified line, lines not counted, a
// shortfall under the last decimal, closed orders left out.
TEST_F(Teljesithetoseg, QueueStatesOfTheListedOrders) {
  struct Rendeles {
    int id;
    QVariantMap fej;
    QList<std::pair<int, double>> tetelek;
    const char* vart;
  };
  struct Eset {
    const char* nev;
    double keszlet;
    int tizedes;
    QList<Rendeles> rendelesek;
  };
  const QDateTime tegnap = kMa.addDays(-1).startOfDay();
  const Eset esetek[] = {
      {"older first", 8, 2, {{1, {{"kelt", tegnap}}, {{1, 5}}, "II"}, {2, {}, {{1, 5}}, "RI"}}},
      {"reserving first", 8, 2, {{1, {{"kelt", tegnap}}, {{1, 5}}, "RI"}, {2, {{"foglalas", "T"}}, {{1, 5}}, "II"}}},
      {"no stock", 0, 2, {{1, {}, {{1, 1}}, "NN"}}},
      {"unidentified line beside a covered one", 5, 2, {{1, {}, {{0, 1}, {1, 1}}, "RR"}}},
      {"not stock-kept or nothing ordered", 0, 2, {{1, {}, {{2, 3}, {1, 0}}, "II"}}},
      {"shortfall under the last decimal", 1, 3, {{1, {}, {{1, 1.0004}}, "II"}, {2, {}, {{1, 0.002}}, "NI"}}},
      {"closed orders", 0, 2,
       {{1, {{"statusz", "E"}}, {{1, 1}}, "--"}, {2, {{"statusz", "K"}}, {{1, 1}}, "--"},
        {3, {{"statusz", "F"}}, {{1, 1}}, "NN"}}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Urites({QStringLiteral("megrendeles"), QStringLiteral("megrendelestetel"), QStringLiteral("biztetel"),
            QStringLiteral("keszletegyenleg")});
    if (e.keszlet != 0)
      keszlet(1, e.keszlet);
    Foablak().MennyisegTizedes = e.tizedes;
    for (const Rendeles& r : e.rendelesek)
      TaroltMegrendeles(r.id, r.fej, r.tetelek);
    auto n = nyitas();
    for (const Rendeles& r : e.rendelesek)
      EXPECT_EQ(allapot(r.id), QString::fromLatin1(r.vart)) << r.id;
  }
}

// One order: its lines that cannot be served, with the ordered, stocked
// and available quantities and the partial note; or that it can be served.
// The fulfilment columns follow the company setting.
TEST_F(Teljesithetoseg, OneOrderTellsItsShortfall) {
  keszlet(1, 3);
  TaroltMegrendeles(1, {{"kelt", kMa.addDays(-1).startOfDay()}}, {{1, 2}});
  TaroltMegrendeles(2, {}, {{2, 1}, {1, 4}});
  auto n = nyitas();
  ASSERT_TRUE(n->SorraAllas(2));
  Ui().torles();
  n->findChild<QAction*>(QStringLiteral("CalcTeljAct"))->trigger();
  const auto sz = [](double x) { return SzamFormazas(x, 2); };
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("A sorrendben történő kiszolgálási elv szerint a(z) 2. sorszámú megrendelés "
                                       "alábbi tételei jelenleg nem teljesíthetők:\r\r2. tétel: Alma\rRendelt / "
                                       "készleten / teljesíthető : ") +
                        sz(4) + QStringLiteral(" / ") + sz(3) + QStringLiteral(" / ") + sz(1) +
                        QStringLiteral("\r\rRészben teljesíthető: legalább 1 egység rendelkezésre áll!")});
  EXPECT_EQ(n->AktualisID(), 2);
  EXPECT_EQ(allapot(2), QStringLiteral("RR"));
  ASSERT_TRUE(n->SorraAllas(1));
  Ui().torles();
  n->findChild<QAction*>(QStringLiteral("CalcTeljAct"))->trigger();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Az aktuális készlet-információk alapján a(z) 1. sorszámú "
                                                        "megrendelés teljesíthető!")});
  ASSERT_TRUE(BeallitasIr(QStringLiteral("Teljesithetoseg szamolas"), QStringLiteral("0")));
  n->Frissites();
  EXPECT_EQ(allapot(1), QStringLiteral("--"));
}
