// An incoming invoice made from supplier orders: the header, the comment
// naming the orders, the currency's rate and the orders' lines, merged.
#include "platform/db/lekerdezes.h"
#include "purchasing/bejovoszamla.h"
#include "tests/purchasing/szallmegrendelesteszt.h"

namespace {

// Orders written straight into the tables go through BejovoszamlaBetoltese, which turns their ids
// into an invoice in work tables that is never saved here. The fixture prepares the orders, runs
// the load, and reads header and lines back as plain values. The readers see what the latest load
// left, so a load must come first, a new one replaces the earlier invoice, and settings that shape
// the result have to be written before it.
const QDate kMa = QDate::currentDate();

}  // namespace

class SzallMegrendelesBejovoszamla : public SzallMegrendelesTeszt {
 protected:
  void TearDown() override {
    // The invoice's work tables are removed here, before the base fixture's own teardown runs.
    BejovoszamlaMunkaTablakTorlese();
    SzallMegrendelesTeszt::TearDown();
  }
  // The invoice loaded from the orders, as the register opens it.
  TBejovoszamla betoltes(const QList<int>& idk) {
    TBejovoszamla b;
    b.ForrasTipus = BejovoszamlaForrasSzallMegrendeles;
    // value(0) gives 0 for an empty list. A single id goes into ForrasID alone; {3, 4} gives
    // ForrasID 3 and the list "(3,4)".
    b.ForrasID = idk.value(0);
    if (idk.size() > 1) {
      QStringList l;
      for (int id : idk)
        l << QString::number(id);
      b.ForrasIDLista = QLatin1Char('(') + l.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    // EXPECT is used because ASSERT works only in functions that return void. The load also
    // changes b, so the returned value shows whether the source was kept.
    EXPECT_TRUE(BejovoszamlaBetoltese(b));
    return b;
  }
  static QVariant fej(const char* mezo) { return BejovoszamlaFejErtek(QString::fromLatin1(mezo)); }
  // Gives one text for each line with name, quantity, net and deductible percent, such as "Alma 4
  // 40 100", in the order of the line ids.
  static QStringList tetelek() {
    QStringList l;
    Lekerdezes q(MainConnection);
    for (q.Open(QStringLiteral("select termeknev, mennyiseg, netto, szazalekbanlevonhato from tempbejovoszamlatetel "
                               "order by id"));
         !q.Eof(); q.Next())
      l << QStringLiteral("%1 %2 %3 %4")
               .arg(q.AsString(QStringLiteral("termeknev")))
               .arg(q.AsFloat(QStringLiteral("mennyiseg")))
               .arg(q.AsFloat(QStringLiteral("netto")))
               .arg(q.AsFloat(QStringLiteral("szazalekbanlevonhato")));
    return l;
  }
  // An ugyfel of -1 makes Rendeles use the fixture's supplier.
  int rendeles(const QString& devizanem, const QList<std::tuple<int, double, double, double>>& sorok,
               const QString& iktatoszam = QString(), int ugyfel = -1) {
    const int id = Rendeles(kMa.addDays(-1), devizanem, sorok, ugyfel);
    // A filing number that is not given is stored as an empty text, and the invoice comment then
    // skips that order.
    Sql(MainConnection, QStringLiteral("update szmegrendeles set fizmodkod = %1, iktatoszam = '%2' where id = %3")
                            .arg(keszpenz)
                            .arg(iktatoszam)
                            .arg(id));
    // Works out the amounts at 27 percent VAT: 2 pieces at 50 give net 100, VAT 27 and gross 127.
    // It has to follow Rendeles, whose lines it updates.
    Sql(MainConnection, QStringLiteral("update szmegrendelestetel set netto = mennyiseg * egysegarnetto, "
                                       "egysegarbrutto = egysegarnetto * 1.27, brutto = mennyiseg * egysegarnetto * 1.27, "
                                       "afa = mennyiseg * egysegarnetto * 0.27 where fejid = %1")
                            .arg(id));
    return id;
  }
};

// Two orders of one supplier: its partner and payment method, the forint at
// rate 1, the filing numbers that exist in the comment, and like lines
// merged (ordered by name); without merging the lines stay in order.
TEST_F(SzallMegrendelesBejovoszamla, TwoOrdersGiveOneInvoiceWithTheirLines) {
  const int a = rendeles(QStringLiteral("HUF"), {{korte, 2, 50, 0}, {alma, 1, 10, 0}}, QStringLiteral("I-1"));
  const int b = rendeles(QStringLiteral("HUF"), {{alma, 3, 10, 0}});
  TBejovoszamla szamla = betoltes({a, b});
  EXPECT_EQ(szamla.ForrasTipus, BejovoszamlaForrasSzallMegrendeles);
  EXPECT_EQ(szamla.Felirat, QStringLiteral("Új bejövő számla rögzítése"));
  EXPECT_EQ(fej("UGYFELID").toInt(), szallito);
  EXPECT_FALSE(fej("UGYFELNEV").toString().isEmpty());
  EXPECT_EQ(fej("FIZMODKOD").toInt(), keszpenz);
  EXPECT_EQ(fej("DEVIZANEM").toString(), QStringLiteral("HUF"));
  EXPECT_EQ(fej("ARFOLYAM").toDouble(), 1);
  // The wording is plural because there are two orders, though only the first has a filing number
  // to show.
  EXPECT_EQ(fej("MEGJEGYZES").toString(), QStringLiteral("Szállítói megrendelések iktatószáma: I-1"));
  EXPECT_EQ(fej("SZAMLASZAM").toString(), QString());
  const QString almaNev = Ertek(QStringLiteral("select megnevezes from termek where id = ?"), {alma}).toString();
  const QString korteNev = Ertek(QStringLiteral("select megnevezes from termek where id = ?"), {korte}).toString();
  // Alma's 1 and 3 pieces at 10 make 4 and net 40, and it precedes körte although it was entered
  // later.
  EXPECT_EQ(tetelek(), (QStringList{almaNev + QStringLiteral(" 4 40 100"), korteNev + QStringLiteral(" 2 100 100")}));

  // Lines are merged during the load, so the setting shows only after loading again.
  Beallitas(QStringLiteral("SzállMegrendelés sorösszevonás"), QStringLiteral("0"));
  betoltes({a, b});
  EXPECT_EQ(tetelek(), (QStringList{korteNev + QStringLiteral(" 2 100 100"), almaNev + QStringLiteral(" 1 10 100"),
                                    almaNev + QStringLiteral(" 3 30 100")}));
}

// The comment by the setting; a foreign currency leaves the rate to the
// user; orders of two suppliers leave the partner empty.
TEST_F(SzallMegrendelesBejovoszamla, CommentRateAndPartnerFollowTheOrders) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("insert into ugyfel (szlanev, fizmodkod, csoport1, kedvezmeny, buildno) values ('Másik Bt', 1, "
                        "0, 0, 0) returning id"));
  const int masik = q.AsInteger(QStringLiteral("id"));
  q.Close();
  const int eur = rendeles(QStringLiteral("EUR"), {{alma, 1, 10, 0}}, QStringLiteral("I-7"));
  const int huf = rendeles(QStringLiteral("HUF"), {{alma, 1, 10, 0}});
  const int idegen = rendeles(QStringLiteral("HUF"), {{alma, 1, 10, 0}}, QStringLiteral("I-9"), masik);
  struct Eset {
    const char* beallitas;
    QList<int> idk;
    QString megjegyzes, devizanem;
    double arfolyam;
    int ugyfel;
  };
  // A rate of 0 means that it is still to be given. A forint order without a filing number gives
  // no comment at all instead of a bare label, while "ID" can name such an order too. Two
  // suppliers give partner 0, yet the comment still lists both orders; "-" turns the comment off.
  const Eset esetek[] = {
      {"IKTATOSZAM", {eur}, QStringLiteral("Szállítói megrendelés iktatószáma: I-7"), QStringLiteral("EUR"), 0, szallito},
      {"IKTATOSZAM", {huf}, QString(), QStringLiteral("HUF"), 1, szallito},
      {"ID", {eur}, QStringLiteral("Szállítói megrendelés sorszáma: %1").arg(eur), QStringLiteral("EUR"), 0, szallito},
      {"ID", {huf, idegen}, QStringLiteral("Szállítói megrendelések sorszáma: %1, %2").arg(huf).arg(idegen),
       QStringLiteral("HUF"), 1, 0},
      {"-", {huf, idegen}, QString(), QStringLiteral("HUF"), 1, 0},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.megjegyzes.toStdString());
    Beallitas(QStringLiteral("SzállMegrendelés hivatkozás feltüntetése"), QString::fromLatin1(e.beallitas));
    betoltes(e.idk);
    EXPECT_EQ(fej("MEGJEGYZES").toString(), e.megjegyzes);
    EXPECT_EQ(fej("DEVIZANEM").toString(), e.devizanem);
    EXPECT_EQ(fej("ARFOLYAM").toDouble(), e.arfolyam);
    EXPECT_EQ(fej("UGYFELID").toInt(), e.ugyfel);
  }
}

// Orders deleted meanwhile: an empty new invoice, no source kept.
TEST_F(SzallMegrendelesBejovoszamla, DeletedOrdersGiveAnEmptyInvoice) {
  const int a = rendeles(QStringLiteral("HUF"), {{alma, 1, 10, 0}});
  // The id is still in hand while its order is gone, and betoltes expects the load to succeed even
  // so.
  Sql(MainConnection, QStringLiteral("delete from szmegrendeles where id = %1").arg(a));
  TBejovoszamla b = betoltes({a});
  // The cleared type and id keep the new invoice from pointing at an order that no longer exists.
  EXPECT_TRUE(b.ForrasTipus.isEmpty());
  EXPECT_EQ(b.ForrasID, 0);
  EXPECT_EQ(fej("UGYFELID").toInt(), 0);
  EXPECT_TRUE(tetelek().isEmpty());
}
