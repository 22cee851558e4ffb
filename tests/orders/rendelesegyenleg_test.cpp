// The open order quantities that the triggers of the order headers and lines
// keep: a mixed workload of two workstations at once (saves, status changes,
// arrivals, deletions, rolled-back saves), every pair of product and
// warehouse then equal to the sums of its lines; the company check's
// comparison, repair and trigger set-up.
#include "common/rendelesegyenleg.h"

#include <QSqlDatabase>
#include <random>

#include "app/adatbazisletrehozas.h"
#include "app/cegesadatbazis.h"
#include "common/beallitasok.h"
#include "common/datumido.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "tests/common/cegteszt.h"

namespace {

constexpr int kTermekek = 4;
constexpr int kRaktarak = 3;

// Pairs whose stored quantities differ from the sums of their lines, written
// apart from the company check's statement.
const QString kElteresek = QStringLiteral(
    "select count(*) from (select termekid,raktarid,sum(r) as r,sum(f) as f,sum(e) as e from ("
    "select l.termekid,l.raktarid,sum(l.mennyiseg::numeric) filter (where h.statusz is null or h.statusz='F') as r,"
    "sum(l.mennyiseg::numeric) filter (where h.foglalas='T') as f,null::numeric as e from megrendelestetel l "
    "join megrendeles h on h.id=l.fejid group by 1,2 union all select l.termekid,l.raktarid,null,null,"
    "sum(l.mennyiseg::numeric) filter (where h.beerkezett is null) from szmegrendelestetel l join szmegrendeles h "
    "on h.id=l.fejid group by 1,2) u group by 1,2) s full join rendelesegyenleg g using (termekid,raktarid) "
    "where coalesce(s.r,0)<>coalesce(g.rendelt,0) or coalesce(s.f,0)<>coalesce(g.foglalt,0) or "
    "coalesce(s.e,0)<>coalesce(g.erkezik,0)");

const QString kVevoiFej = QStringLiteral(
    "insert into megrendeles (id,ugyfelnev,fizmodkod,szallmodkod,kelt,tizedesbeallitasok,devizanem,statusz,foglalas) "
    "values (?,'Vevő',1,1,now(),'2002','HUF',?,?)");
const QString kSzallitoiFej = QStringLiteral(
    "insert into szmegrendeles (id,fizmodkod,szallmodkod,kelt,tizedesbeallitasok,devizanem,beerkezett) "
    "values (?,1,1,now(),'2002','HUF',?)");

// One workstation's run of order work, each step in its own transaction and
// locking its order's header first, as the saves do.
class Munkaallomas {
 public:
  Munkaallomas(QString kapcsolat, int sorszam)
      : m_kapcsolat(std::move(kapcsolat)), m_sorszam(sorszam), m_rng(sorszam + 11) {}

  void Futtatas(int lepesek) {
    for (int n = 0; n < lepesek; ++n) {
      const int muvelet = veletlen(11);
      if (muvelet == 10) {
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
  QVariant statusz() {
    const char* s[] = {nullptr, "F", "K", "E", "f"};
    const char* v = s[veletlen(5)];
    return v ? QVariant(QString::fromLatin1(v)) : QVariant(QMetaType::fromType<QString>());
  }
  QVariant foglalas() { return veletlen(2) ? QVariant(QStringLiteral("T")) : QVariant(QMetaType::fromType<QString>()); }
  QVariant beerkezett() {
    return veletlen(3) ? QVariant(QMetaType::fromType<QDateTime>()) : QVariant(QDateTime::currentDateTime());
  }
  int ujId() { return m_sorszam * 100000 + ++m_utolso; }
  // A stored order of either workstation; 0 when there is none.
  int letezo(const QString& tabla) {
    Lekerdezes q(m_kapcsolat);
    q.Open(QStringLiteral("select coalesce((select id from ") + tabla +
           QStringLiteral(" order by random() limit 1),0) as id"));
    return q.AsInteger(QStringLiteral("id"));
  }
  void sorok(const QString& tabla, int fejId) {
    QStringList s;
    for (int i = 1 + veletlen(4); i > 0; --i)
      s << QStringLiteral("(%1,%2,%3,'x','db',%4,1)")
               .arg(fejId)
               .arg(1 + veletlen(kRaktarak))
               .arg(1 + veletlen(kTermekek))
               .arg(mennyiseg(), 0, 'g', 17);
    Lekerdezes(m_kapcsolat)
        .ExecSQL(QStringLiteral("insert into ") + tabla +
                 QStringLiteral(" (fejid,raktarid,termekid,termeknev,mee,mennyiseg,afakod) values ") +
                 s.join(QLatin1Char(',')));
  }

  // A new order whose save fails after its lines: nothing of it may stay.
  void visszavontMentes() {
    QSqlDatabase db = Kapcsolat(m_kapcsolat);
    ASSERT_TRUE(db.transaction());
    try {
      const int id = ujId();
      Lekerdezes(m_kapcsolat).ExecSQL(kVevoiFej, {id, QVariant(QMetaType::fromType<QString>()), QStringLiteral("T")});
      sorok(QStringLiteral("megrendelestetel"), id);
    } catch (const AdatbazisHiba& e) {
      EXPECT_EQ(e.sqlState(), QStringLiteral("40P01")) << e.what();
    }
    db.rollback();
  }

  void lepes(int muvelet) {
    Lekerdezes q(m_kapcsolat);
    switch (muvelet) {
      case 0: {  // a new customer order
        const int id = ujId();
        q.ExecSQL(kVevoiFej, {id, statusz(), foglalas()});
        sorok(QStringLiteral("megrendelestetel"), id);
        break;
      }
      case 1:
      case 2: {  // a customer order saved again: its header in place, its lines anew
        const int id = letezo(QStringLiteral("megrendeles"));
        q.ExecSQL(QStringLiteral("update megrendeles set buildno=buildno+1,statusz=?,foglalas=? where id=?"),
                  {statusz(), foglalas(), id});
        q.ExecSQL(QStringLiteral("delete from megrendelestetel where fejid=?"), {id});
        sorok(QStringLiteral("megrendelestetel"), id);
        break;
      }
      case 3:  // several orders issued at once
        q.ExecSQL(QStringLiteral("update megrendeles set buildno=buildno+1,statusz='K',foglalas=null where "
                                 "(statusz is null or statusz<>'E') and id in (?,?,?)"),
                  {letezo(QStringLiteral("megrendeles")), letezo(QStringLiteral("megrendeles")),
                   letezo(QStringLiteral("megrendeles"))});
        break;
      case 4:  // a status back to open, the reservation kept as it is
        q.ExecSQL(QStringLiteral("update megrendeles set buildno=buildno+1,statusz=? where id=?"),
                  {veletlen(2) ? QVariant(QStringLiteral("F")) : QVariant(QMetaType::fromType<QString>()),
                   letezo(QStringLiteral("megrendeles"))});
        break;
      case 5: {  // a customer order deleted, its header first
        const int id = letezo(QStringLiteral("megrendeles"));
        q.ExecSQL(QStringLiteral("delete from megrendeles where id=?"), {id});
        q.ExecSQL(QStringLiteral("delete from megrendelestetel where fejid=?"), {id});
        break;
      }
      case 6: {  // a new supplier order
        const int id = ujId();
        q.ExecSQL(kSzallitoiFej, {id, beerkezett()});
        sorok(QStringLiteral("szmegrendelestetel"), id);
        break;
      }
      case 7:  // a supplier order arrived, or back to not arrived
        q.ExecSQL(QStringLiteral("update szmegrendeles set buildno=buildno+1,beerkezett=case when beerkezett is null "
                                 "then now() end where id=?"),
                  {letezo(QStringLiteral("szmegrendeles"))});
        break;
      case 8: {  // a supplier order's lines changed: quantity, product and warehouse
        const int id = letezo(QStringLiteral("szmegrendeles"));
        q.ExecSQL(QStringLiteral("update szmegrendeles set buildno=buildno+1 where id=?"), {id});
        q.ExecSQL(QStringLiteral("update szmegrendelestetel set mennyiseg=mennyiseg*1.5+0.1,termekid=termekid%4+1,"
                                 "raktarid=raktarid%3+1 where fejid=?"),
                  {id});
        break;
      }
      default: {  // a supplier order deleted, its lines first
        const int id = letezo(QStringLiteral("szmegrendeles"));
        q.ExecSQL(QStringLiteral("update szmegrendeles set buildno=buildno+1 where id=?"), {id});
        q.ExecSQL(QStringLiteral("delete from szmegrendelestetel where fejid=?"), {id});
        q.ExecSQL(QStringLiteral("delete from szmegrendeles where id=?"), {id});
      }
    }
  }

  QString m_kapcsolat;
  int m_sorszam;
  std::mt19937 m_rng;
  int m_utolso = 0;
};

}  // namespace

class RendelesEgyenlegTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    Urites({QStringLiteral("megrendeles"), QStringLiteral("megrendelestetel"), QStringLiteral("szmegrendeles"),
            QStringLiteral("szmegrendelestetel")});
  }
  void EgyenlegekRendben() {
    EXPECT_EQ(SqlSzam(MainConnection, kElteresek), 0);
    EXPECT_EQ(RendelesEgyenlegElteresek(MainConnection), 0);
  }
};

TEST_F(RendelesEgyenlegTeszt, KetMunkaallomasVegyesTerhelese) {
  KetMunkaallomas([](const QString& kapcsolat, int i) { Munkaallomas(kapcsolat, i + 1).Futtatas(200); });
  EgyenlegekRendben();
  for (const char* oszlop : {"rendelt", "foglalt", "erkezik"})
    EXPECT_GT(SqlSzam(MainConnection,
                      QStringLiteral("select count(*) from rendelesegyenleg where %1<>0").arg(QLatin1String(oszlop))),
              3)
        << oszlop;
  EXPECT_GT(SqlSzam(MainConnection, QStringLiteral("select count(*) from megrendeles where statusz='K'")), 0);

  // A truncate builds the table from what is left.
  Sql(MainConnection, QStringLiteral("truncate megrendelestetel"));
  EgyenlegekRendben();
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from rendelesegyenleg where rendelt<>0 or "
                                                   "foglalt<>0")),
            0);
}

// Quantities changed, removed or added behind the triggers' back are found
// and set again by one statement; the company check puts back a missing
// trigger and repairs, the periodic maintenance repairs when it is due.
TEST_F(RendelesEgyenlegTeszt, EllenorzesEsJavitas) {
  Sql(MainConnection,
      QStringLiteral("insert into megrendeles (id,ugyfelnev,fizmodkod,szallmodkod,kelt,"
                     "tizedesbeallitasok,devizanem,foglalas) values (1,'Vevő',1,1,now(),'2002','HUF','T')"));
  Sql(MainConnection,
      QStringLiteral("insert into megrendelestetel (fejid,raktarid,termekid,termeknev,mee,mennyiseg,"
                     "afakod) values (1,1,1,'x','db',0.1,1),(1,1,1,'x','db',0.2,1),(1,2,2,'x','db',3,1)"));
  Sql(MainConnection, QStringLiteral("insert into szmegrendeles (id,fizmodkod,szallmodkod,kelt,tizedesbeallitasok,"
                                     "devizanem) values (1,1,1,now(),'2002','HUF')"));
  Sql(MainConnection, QStringLiteral("insert into szmegrendelestetel (fejid,raktarid,termekid,termeknev,mee,mennyiseg,"
                                     "afakod) values (1,1,1,'x','db',5,1)"));
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from rendelesegyenleg where termekid=1 and "
                                                   "raktarid=1 and rendelt=0.3 and foglalt=0.3 and erkezik=5")),
            1);
  EgyenlegekRendben();

  Sql(MainConnection, QStringLiteral("update rendelesegyenleg set erkezik=erkezik+1 where termekid=1"));
  Sql(MainConnection, QStringLiteral("delete from rendelesegyenleg where termekid=2"));
  Sql(MainConnection, QStringLiteral("insert into rendelesegyenleg values (3,3,0,5,0)"));
  EXPECT_EQ(RendelesEgyenlegElteresek(MainConnection), 3);
  EXPECT_TRUE(RendelesEgyenlegJavitas(MainConnection));
  EgyenlegekRendben();

  Sql(MainConnection, QStringLiteral("drop trigger tr_megrendeles_rendelesegyenleg_modositas on megrendeles"));
  Sql(MainConnection, QStringLiteral("update rendelesegyenleg set rendelt=0"));
  ASSERT_TRUE(CegesAdatbazisEllenorzes(MainConnection, nullptr, true));
  EgyenlegekRendben();
  Sql(MainConnection, QStringLiteral("update megrendeles set statusz='E',foglalas=null"));
  EgyenlegekRendben();

  const auto elrontas = [this] {
    Sql(MainConnection, QStringLiteral("update rendelesegyenleg set erkezik=erkezik+1"));
  };
  elrontas();
  BeallitasIr(QStringLiteral("Index last check"), NapszamSzoveg(QDateTime::currentDateTime()));
  ASSERT_TRUE(IndexKarbantartas(MainConnection, nullptr));
  EXPECT_GT(RendelesEgyenlegElteresek(MainConnection), 0);
  BeallitasIr(QStringLiteral("Index last check"), QStringLiteral("0"));
  ASSERT_TRUE(IndexKarbantartas(MainConnection, nullptr));
  EgyenlegekRendben();
}
