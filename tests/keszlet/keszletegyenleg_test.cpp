// The stock balances that the triggers of the item rows keep, and the
// products' totals that the balances' triggers keep: a mixed workload of two
// workstations at once, every balance and total then equal to the sum of its
// rows; the company check's comparison, repair and trigger set-up.
#include <QSqlDatabase>
#include <latch>
#include <random>
#include <thread>

#include "app/adatbazisletrehozas.h"
#include "app/cegesadatbazis.h"
#include "common/beallitasok.h"
#include "common/datumido.h"
#include "common/keszlet.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "tests/keszlet/keszletteszt.h"

namespace {

constexpr int kTermekek = 5;
constexpr int kRaktarak = 3;

// Balances that differ from the exact sums of their rows.
const QString kPontosElteresek = QStringLiteral(
    "select count(*) from (select termekid,raktarid,sum(keszletvaltozas::numeric) as k from biztetel "
    "group by termekid,raktarid) s full join keszletegyenleg e using (termekid,raktarid) "
    "where coalesce(s.k,0)<>coalesce(e.keszlet,0)");
// Products whose total of every warehouse differs from the exact sum of their rows.
const QString kPontosOsszesenElteresek = QStringLiteral(
    "select count(*) from (select termekid,sum(keszletvaltozas::numeric) as k from biztetel group by termekid) s "
    "full join keszletosszesen o using (termekid) where coalesce(s.k,0)<>coalesce(o.keszlet,0)");

// One workstation's run of documents: receipts, invoices, transfers,
// cancellations, changes (of quantity, product and warehouse), deletions,
// rolled-back saves and saves of several statements under the stock locks
// that the saves take, each in its own transaction.
class Munkaallomas {
 public:
  Munkaallomas(QString kapcsolat, int sorszam) : m_kapcsolat(std::move(kapcsolat)), m_sorszam(sorszam), m_rng(sorszam + 7) {}

  // A save that two workstations' locks stop is tried again, as the saves
  // are; every one must end committed.
  void Futtatas(int bizonylatok) {
    for (int n = 0; n < bizonylatok; ++n) {
      const int muvelet = int(m_rng() % 8);
      if (muvelet == 6) {
        visszavontMentes();
        continue;
      }
      EXPECT_TRUE(TranzakcioHaromProbalkozas(m_kapcsolat, [&] { lepes(muvelet); }));
    }
  }

 private:
  int veletlen(int n) { return int(m_rng() % unsigned(n)); }
  // Quantities with decimals that a double cannot hold exactly.
  double mennyiseg() { return double(1 + veletlen(2000)) / 100.0 + 0.1; }
  int ujBizonylat() {
    m_bizonylatok.push_back(m_sorszam * 100000 + int(m_bizonylatok.size()) + 1);
    return m_bizonylatok.back();
  }
  int regiBizonylat() { return m_bizonylatok.empty() ? 0 : m_bizonylatok[std::size_t(veletlen(int(m_bizonylatok.size())))]; }

  QString sor(const char* tipus, int fejId, int termek, int raktar, double valtozas) const {
    return QStringLiteral("('%1',%2,%3,%4,'x','db',%5,%6,now(),1)")
        .arg(QLatin1String(tipus))
        .arg(fejId)
        .arg(raktar)
        .arg(termek)
        .arg(std::abs(valtozas), 0, 'g', 17)
        .arg(valtozas, 0, 'g', 17);
  }
  void beszuras(const QStringList& sorok) {
    Lekerdezes(m_kapcsolat)
        .ExecSQL(QStringLiteral("insert into biztetel (fejtipus,fejid,raktarid,termekid,termeknev,mee,mennyiseg,"
                                "keszletvaltozas,datum,afakod) values ") +
                 sorok.join(QLatin1Char(',')));
  }
  QStringList bizonylatSorai(const char* tipus, double elojel) {
    const int fejId = ujBizonylat();
    QStringList sorok;
    for (int i = 1 + veletlen(4); i > 0; --i)
      sorok << sor(tipus, fejId, 1 + veletlen(kTermekek), 1 + veletlen(kRaktarak), elojel * mennyiseg());
    return sorok;
  }

  // A save that fails after its rows: nothing of it may stay. It takes no
  // stock locks, so a save of several statements may meet it in a deadlock,
  // which ends it as well.
  void visszavontMentes() {
    QSqlDatabase db = Kapcsolat(m_kapcsolat);
    ASSERT_TRUE(db.transaction());
    try {
      beszuras(bizonylatSorai("Z", -1));
    } catch (const AdatbazisHiba& e) {
      EXPECT_EQ(e.sqlState(), QStringLiteral("40P01")) << e.what();
    }
    db.rollback();
  }

  void lepes(int muvelet) {
    Lekerdezes q(m_kapcsolat);
    const int regi = regiBizonylat();
    switch (muvelet) {
      case 0:
        beszuras(bizonylatSorai("+", 1));
        break;
      case 1:
        beszuras(bizonylatSorai("S", -1));
        break;
      case 2: {
        const int fejId = ujBizonylat();
        const int termek = 1 + veletlen(kTermekek);
        const double m = mennyiseg();
        beszuras({sor("W", fejId, termek, 1, -m), sor("W", fejId, termek, 2 + veletlen(2), m)});
        break;
      }
      case 3:
        q.ExecSQL(QStringLiteral("insert into biztetel (fejtipus,fejid,raktarid,termekid,termeknev,mee,mennyiseg,"
                                 "keszletvaltozas,datum,afakod) select fejtipus,?,raktarid,termekid,termeknev,mee,"
                                 "mennyiseg,-keszletvaltozas,datum,afakod from biztetel where fejid=?"),
                  {ujBizonylat(), regi});
        break;
      case 4:
        q.ExecSQL(QStringLiteral("update biztetel set keszletvaltozas=keszletvaltozas*1.5-0.3,"
                                 "raktarid=raktarid%3+1,termekid=termekid%5+1 where fejid=?"),
                  {regi});
        break;
      case 5:
        q.ExecSQL(QStringLiteral("delete from biztetel where fejid=?"), {regi});
        break;
      default: {
        // A document changed in several statements, under the stock locks
        // of every pair, taken in one order as the saves take them.
        q.ExecSQL(QStringLiteral("select count(pg_advisory_xact_lock(k)) from (select hashtextextended("
                                 "'KESZLET|'||r||'|'||t,0) k from generate_series(1,3) r,generate_series(1,5) t "
                                 "order by 1) z"));
        q.ExecSQL(QStringLiteral("delete from biztetel where fejid=?"), {regi});
        beszuras(bizonylatSorai("L", veletlen(2) ? 1 : -1));
        q.ExecSQL(QStringLiteral("update biztetel set keszletvaltozas=-keszletvaltozas where fejid=?"),
                  {regiBizonylat()});
      }
    }
  }

  QString m_kapcsolat;
  int m_sorszam;
  std::mt19937 m_rng;
  std::vector<int> m_bizonylatok;
};

}  // namespace

class KeszletEgyenlegTeszt : public KeszletTeszt {
 protected:
  void SetUp() override {
    KeszletTeszt::SetUp();
    for (int r = 1; r <= kRaktarak; ++r)
      Raktar(QStringLiteral("R%1").arg(r));
    for (int t = 1; t <= kTermekek; ++t)
      Termek();
  }
  // Every balance and total as the item rows sum it, exactly and as the
  // stock reads.
  void EgyenlegekRendben() {
    EXPECT_EQ(SqlSzam(MainConnection, kPontosElteresek), 0);
    EXPECT_EQ(SqlSzam(MainConnection, kPontosOsszesenElteresek), 0);
    EXPECT_EQ(KeszletEgyenlegElteresek(MainConnection), 0);
  }
};

TEST_F(KeszletEgyenlegTeszt, KetMunkaallomasVegyesTerhelese) {
  const KapcsolatAdatok adatok = CegKapcsolat();
  std::latch indulas(2);
  auto futas = [&](int i) {
    const QString nev = QStringLiteral("Egyenleg%1").arg(i);
    {
      KapcsolatMegnyitas(nev, adatok);
      Munkaallomas m(nev, i + 1);
      indulas.arrive_and_wait();
      m.Futtatas(160);
      KapcsolatBontas(nev);
    }
    QSqlDatabase::removeDatabase(nev);
  };
  std::thread a(futas, 0);
  std::thread b(futas, 1);
  a.join();
  b.join();
  EXPECT_GT(SqlSzam(MainConnection, QStringLiteral("select count(distinct fejtipus) from biztetel")), 3);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from biztetel where fejtipus='Z'")), 0);
  EgyenlegekRendben();
  EXPECT_GT(SqlSzam(MainConnection, QStringLiteral("select count(*) from keszletegyenleg where keszlet<>0")), 5);
  // The current stock reads the balances; a dated stock the rows.
  for (int t = 1; t <= kTermekek; ++t)
    EXPECT_DOUBLE_EQ(KeszletLekerdezes(0, t), KeszletLekerdezes(0, t, QDate(2999, 1, 1))) << t;

  Sql(MainConnection, QStringLiteral("truncate biztetel"));
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from keszletegyenleg")), 0);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from keszletosszesen where keszlet<>0")), 0);
}

// A balance changed, removed or added behind the triggers' back is found
// and set again by one statement. The company check compares and repairs
// only when it had to put back a trigger or the build is newer than the
// database's; otherwise the periodic maintenance does, when it is due.
TEST_F(KeszletEgyenlegTeszt, EllenorzesEsJavitas) {
  Mozgas({.tipus = QStringLiteral("+"), .raktar = 1, .termek = 1, .valtozas = 10.1});
  Mozgas({.tipus = QStringLiteral("S"), .raktar = 1, .termek = 1, .valtozas = -0.2});
  Mozgas({.tipus = QStringLiteral("+"), .raktar = 2, .termek = 2, .valtozas = 3});
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(1, 1), 9.9);
  EgyenlegekRendben();

  Sql(MainConnection, QStringLiteral("update keszletegyenleg set keszlet=keszlet+1 where termekid=1"));
  Sql(MainConnection, QStringLiteral("delete from keszletegyenleg where termekid=2"));
  Sql(MainConnection, QStringLiteral("insert into keszletegyenleg values (3,3,5)"));
  // Changed behind the balances' back too: a total of a product with rows
  // and one of a product without.
  Sql(MainConnection, QStringLiteral("update keszletosszesen set keszlet=keszlet-2 where termekid=2"));
  Sql(MainConnection, QStringLiteral("insert into keszletosszesen values (4,1)"));
  EXPECT_EQ(KeszletEgyenlegElteresek(MainConnection), 5);
  EXPECT_TRUE(KeszletEgyenlegJavitas(MainConnection));
  EgyenlegekRendben();

  for (const char* trigger : {"tr_biztetel_keszletegyenleg_torles on biztetel",
                              "tr_keszletegyenleg_osszesen_modositas on keszletegyenleg"}) {
    Sql(MainConnection, QStringLiteral("drop trigger ") + QLatin1String(trigger));
    Sql(MainConnection, QStringLiteral("update keszletegyenleg set keszlet=0"));
    ASSERT_TRUE(CegesAdatbazisEllenorzes(MainConnection, nullptr, true));
    EgyenlegekRendben();
  }
  Sql(MainConnection, QStringLiteral("delete from biztetel where termekid=1"));
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(1, 1), 0);
  EgyenlegekRendben();

  const auto elrontas = [this] { Sql(MainConnection, QStringLiteral("update keszletegyenleg set keszlet=keszlet+1")); };
  elrontas();
  ASSERT_TRUE(CegesAdatbazisEllenorzes(MainConnection, nullptr, true));
  EXPECT_GT(KeszletEgyenlegElteresek(MainConnection), 0);
  BeallitasIr(QStringLiteral("Build"), QString::number(ProgramBuild() - 1));
  ASSERT_TRUE(CegesAdatbazisEllenorzes(MainConnection, nullptr, true));
  EgyenlegekRendben();

  elrontas();
  BeallitasIr(QStringLiteral("Index last check"), NapszamSzoveg(QDateTime::currentDateTime()));
  ASSERT_TRUE(IndexKarbantartas(MainConnection, nullptr));
  EXPECT_GT(KeszletEgyenlegElteresek(MainConnection), 0);
  BeallitasIr(QStringLiteral("Index last check"), QStringLiteral("0"));
  ASSERT_TRUE(IndexKarbantartas(MainConnection, nullptr));
  EgyenlegekRendben();
}
