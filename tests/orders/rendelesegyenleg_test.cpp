// The open order quantities that the triggers of the order headers and lines
// keep: a mixed workload of two workstations at once (saves, status changes,
// arrivals, deletions, rolled-back saves) under the order locks meets no
// deadlock, and every pair of product and warehouse is then equal to the
// sums of its lines; the registers' state changes wait for the order locks;
// the company check's comparison, repair and trigger set-up.
#include "common/rendelesegyenleg.h"

#include <QSqlDatabase>
#include <random>
#include <vector>

#include "app/adatbazisletrehozas.h"
#include "app/cegesadatbazis.h"
#include "common/beallitasok.h"
#include "common/datumido.h"
#include "orders/megrendelesstatusz.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "purchasing/szallmegrendelesnyilv.h"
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

// One workstation's run of order work, each step in its own transaction
// that takes the order locks first, as the saves, deletions and state
// changes do: the headers it changes and the pairs of their stored lines and
// of the lines it writes (from a working table). Deadlocks are counted.
class Munkaallomas {
 public:
  Munkaallomas(QString kapcsolat, int sorszam)
      : m_kapcsolat(std::move(kapcsolat)), m_sorszam(sorszam), m_rng(sorszam + 11) {}

  // The deadlocks met by the steps.
  int Futtatas(int lepesek) {
    Lekerdezes(m_kapcsolat)
        .ExecSQL(QStringLiteral("create temp table tempsorok (termekid integer, raktarid integer, mennyiseg float8)"));
    // More new orders than deletions, so that the orders grow.
    const int muveletek[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 6};
    for (int n = 0; n < lepesek; ++n)
      tranzakcio(muveletek[veletlen(13)]);
    return m_holtpontok;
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
  // New lines into the working table, drawn before the transaction.
  void munkaSorok() {
    QStringList s;
    for (int i = 1 + veletlen(4); i > 0; --i)
      s << QStringLiteral("(%1,%2,%3)").arg(1 + veletlen(kTermekek)).arg(1 + veletlen(kRaktarak)).arg(mennyiseg(), 0, 'g', 17);
    Lekerdezes q(m_kapcsolat);
    q.ExecSQL(QStringLiteral("delete from tempsorok"));
    q.ExecSQL(QStringLiteral("insert into tempsorok values ") + s.join(QLatin1Char(',')));
  }
  static void sorok(Lekerdezes& q, const QString& tabla, int fejId) {
    q.ExecSQL(QStringLiteral("insert into ") + tabla +
                  QStringLiteral(" (fejid,raktarid,termekid,termeknev,mee,mennyiseg,afakod) select ?,raktarid,termekid,"
                                 "'x','db',mennyiseg,1 from tempsorok"),
              {fejId});
  }

  // The step until it commits or fails otherwise than by a deadlock; a
  // rolled-back save (step 10) writes and rolls back.
  void tranzakcio(int muvelet) {
    if (muvelet <= 2 || muvelet == 6 || muvelet == 8 || muvelet == 10)
      munkaSorok();
    const QString vevoi = QStringLiteral("megrendeles"), szallitoi = QStringLiteral("szmegrendeles");
    int id = 0;
    QString tomb;
    if (muvelet == 1 || muvelet == 2 || muvelet == 4 || muvelet == 5)
      id = letezo(vevoi);
    else if (muvelet == 7 || muvelet == 8 || muvelet == 9)
      id = letezo(szallitoi);
    else if (muvelet == 3)
      tomb = QStringLiteral("{%1,%2,%3}").arg(letezo(vevoi)).arg(letezo(vevoi)).arg(letezo(vevoi));
    const QVariantList ertekek{statusz(), foglalas(), beerkezett()};
    QSqlDatabase db = Kapcsolat(m_kapcsolat);
    for (int proba = 0; proba < 5; ++proba) {
      ASSERT_TRUE(db.transaction());
      try {
        Lekerdezes q(m_kapcsolat);
        if (muvelet == 3)
          RendelesZarolas(q, vevoi, tomb);
        else
          RendelesZarolas(q, muvelet >= 6 && muvelet <= 9 ? szallitoi : vevoi, id,
                          muvelet <= 2 || muvelet == 6 || muvelet == 8 || muvelet == 10
                              ? QStringList{QStringLiteral("tempsorok")}
                              : QStringList());
        lepes(q, muvelet, id, tomb, ertekek);
        if (muvelet == 10) {
          db.rollback();
          return;
        }
        ASSERT_TRUE(db.commit());
        return;
      } catch (const AdatbazisHiba& e) {
        db.rollback();
        ASSERT_EQ(e.sqlState(), QStringLiteral("40P01")) << e.what();
        ++m_holtpontok;
      }
    }
    ADD_FAILURE() << "a step deadlocked five times";
  }

  void lepes(Lekerdezes& q, int muvelet, int id, const QString& tomb, const QVariantList& e) {
    switch (muvelet) {
      case 0:
      case 10: {  // a new customer order (rolled back: nothing of it may stay)
        const int uj = ujId();
        q.ExecSQL(kVevoiFej, {uj, e[0], e[1]});
        sorok(q, QStringLiteral("megrendelestetel"), uj);
        break;
      }
      case 1:
      case 2:  // a customer order saved again: its header in place, its lines anew
        q.ExecSQL(QStringLiteral("update megrendeles set buildno=buildno+1,statusz=?,foglalas=? where id=?"),
                  {e[0], e[1], id});
        q.ExecSQL(QStringLiteral("delete from megrendelestetel where fejid=?"), {id});
        sorok(q, QStringLiteral("megrendelestetel"), id);
        break;
      case 3:  // several orders issued at once
        q.ExecSQL(QStringLiteral("update megrendeles set buildno=buildno+1,statusz='K',foglalas=null where "
                                 "(statusz is null or statusz<>'E') and id = any(?::int[])"),
                  {tomb});
        break;
      case 4:  // a status back to open, the reservation kept as it is
        q.ExecSQL(QStringLiteral("update megrendeles set buildno=buildno+1,statusz=? where id=?"),
                  {e[1].isNull() ? QVariant(QStringLiteral("F")) : QVariant(QMetaType::fromType<QString>()), id});
        break;
      case 5:  // a customer order deleted, its header first
        q.ExecSQL(QStringLiteral("delete from megrendeles where id=?"), {id});
        q.ExecSQL(QStringLiteral("delete from megrendelestetel where fejid=?"), {id});
        break;
      case 6: {  // a new supplier order
        const int uj = ujId();
        q.ExecSQL(kSzallitoiFej, {uj, e[2]});
        sorok(q, QStringLiteral("szmegrendelestetel"), uj);
        break;
      }
      case 7:  // a supplier order arrived, or back to not arrived
        q.ExecSQL(QStringLiteral("update szmegrendeles set buildno=buildno+1,beerkezett=case when beerkezett is null "
                                 "then now() end where id=?"),
                  {id});
        break;
      case 8:  // a supplier order saved again: header and lines deleted and written anew
        q.ExecSQL(QStringLiteral("delete from szmegrendeles where id=?"), {id});
        q.ExecSQL(QStringLiteral("delete from szmegrendelestetel where fejid=?"), {id});
        if (id > 0) {
          q.ExecSQL(kSzallitoiFej, {id, e[2]});
          sorok(q, QStringLiteral("szmegrendelestetel"), id);
        }
        break;
      default:  // a supplier order deleted
        q.ExecSQL(QStringLiteral("delete from szmegrendeles where id=?"), {id});
        q.ExecSQL(QStringLiteral("delete from szmegrendelestetel where fejid=?"), {id});
    }
  }

  QString m_kapcsolat;
  int m_sorszam;
  std::mt19937 m_rng;
  int m_utolso = 0;
  int m_holtpontok = 0;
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
    RendelesEgyenlegekRendben();
  }
};

TEST_F(RendelesEgyenlegTeszt, KetMunkaallomasVegyesTerhelese) {
  std::vector<int> holtpontok(2, -1);
  KetMunkaallomas([&](const QString& kapcsolat, int i) { holtpontok[i] = Munkaallomas(kapcsolat, i + 1).Futtatas(400); });
  EXPECT_EQ(holtpontok, std::vector<int>({0, 0}));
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

// The registers' state changes take the order locks before they change
// anything: while another workstation holds the pair of the order's lines
// they fail after the lock wait with nothing changed, and go through once
// it is released.
TEST_F(RendelesEgyenlegTeszt, AllapotvaltasokARendelesZarakatVarjak) {
  Sql(MainConnection, QStringLiteral("insert into megrendeles (id,ugyfelnev,fizmodkod,szallmodkod,kelt,"
                                     "tizedesbeallitasok,devizanem,statusz,foglalas) values (1,'Vevő',1,1,now(),'2002',"
                                     "'HUF','F','T')"));
  Sql(MainConnection, QStringLiteral("insert into megrendelestetel (fejid,raktarid,termekid,termeknev,mee,mennyiseg,"
                                     "afakod) values (1,1,1,'x','db',2.5,1)"));
  Sql(MainConnection, QStringLiteral("insert into szmegrendeles (id,fizmodkod,szallmodkod,kelt,tizedesbeallitasok,"
                                     "devizanem) values (1,1,1,now(),'2002','HUF')"));
  Sql(MainConnection, QStringLiteral("insert into szmegrendelestetel (fejid,raktarid,termekid,termeknev,mee,mennyiseg,"
                                     "afakod) values (1,1,1,'x','db',4,1)"));
  const QString masik = QStringLiteral("MasikMunkaallomas");
  ASSERT_TRUE(KapcsolatMegnyitas(masik, CegKapcsolatAdatok()));
  Lekerdezes(masik).ExecSQL(QStringLiteral("create temp table tempzar as select 1 as termekid,1 as raktarid"));
  Sql(MainConnection, QStringLiteral("select set_config('lock_timeout','300ms',false)"));
  const QString allapot = QStringLiteral(
      "select string_agg(termekid||','||raktarid||','||rendelt||','||foglalt||','||erkezik,';' order by termekid,"
      "raktarid)||(select statusz||coalesce(foglalas,'-') from megrendeles)||(select coalesce(beerkezett::text,'-') "
      "from szmegrendeles) as a from rendelesegyenleg");
  const auto pillanatkep = [&] {
    Lekerdezes q(MainConnection);
    q.Open(allapot);
    return q.AsString(QStringLiteral("a"));
  };
  const std::pair<const char*, std::function<bool()>> esetek[] = {
      {"customer order issued", [] { return MegrendelesStatuszIras(1, QStringLiteral("K")); }},
      {"customer orders reopened", [] { return MegrendelesekStatuszIras({1}, QStringLiteral("F")); }},
      {"supplier orders arrived", [] { return SzallMegrendelesekBeerkezese({1}); }},
      {"supplier order back to new", [] { return SzallMegrendelesAllapotAllitas(1, QString()); }}};
  for (const auto& [nev, valtozas] : esetek) {
    QSqlDatabase db = Kapcsolat(masik);
    ASSERT_TRUE(db.transaction());
    {
      Lekerdezes q(masik);
      RendelesZarolas(q, QStringLiteral("megrendeles"), 0, {QStringLiteral("tempzar")});
    }
    const QString elotte = pillanatkep();
    EXPECT_FALSE(valtozas()) << nev;
    EXPECT_EQ(pillanatkep(), elotte) << nev;
    db.rollback();
    EXPECT_TRUE(valtozas()) << nev;
    EXPECT_NE(pillanatkep(), elotte) << nev;
    EgyenlegekRendben();
  }
  Sql(MainConnection, QStringLiteral("select set_config('lock_timeout','0',false)"));
  KapcsolatBontas(masik);
  QSqlDatabase::removeDatabase(masik);
}
