// Bulk transfer in the binary COPY format: rows written and read back
// bit for bit; a refused copy throws and leaves the connection usable; the
// parallel read takes its queries' rows once each, in the caller's snapshot.
#include <QSqlDatabase>
#include <QThread>
#include <atomic>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <limits>
#include <optional>
#include <vector>

#include "platform/db/adatbazis.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/tomegesiras.h"
#include "platform/db/tomegesolvasas.h"
#include "tests/support/teszt.h"

namespace {

class Tomeges : public AdatbazisTeszt {
 protected:
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    RendszerAdatbazis();
    Sql(RendszerConnection, QStringLiteral("create temp table t (id integer, ertek float8, megjegyzes text)"));
  }
};

TEST_F(Tomeges, RowsWrittenAndReadBackExactly) {
  const std::vector<std::pair<qint32, double>> sorok{{0, 0.1},
                                                     {-7, -1e300},
                                                     {std::numeric_limits<qint32>::max(), 1.0 / 3},
                                                     {std::numeric_limits<qint32>::min(), -0.0},
                                                     {42, std::numeric_limits<double>::denorm_min()}};
  TTomegesSorok adatok;
  for (const auto& [id, ertek] : sorok) {
    adatok.Sor(2);
    adatok.Egesz(id);
    adatok.Valos(ertek);
  }
  EXPECT_EQ(adatok.Darab(), qsizetype(sorok.size()));
  TomegesIras(RendszerConnection, QStringLiteral("t (id, ertek)"), adatok);
  // The server holds the doubles themselves, not their text.
  EXPECT_EQ(SqlSzam(RendszerConnection, QStringLiteral("select count(*) from t where ertek = 1::float8/3")), 1);

  std::vector<std::pair<qint32, double>> olvasott;
  int nullok = 0;
  TomegesOlvasas(RendszerConnection, QStringLiteral("select id, ertek, megjegyzes from t order by ctid"),
                 [&](const TTomegesSor& s) {
                   ASSERT_EQ(s.MezoSzam(), 3);
                   olvasott.emplace_back(s.Egesz(0), s.Valos(1));
                   nullok += s.IsNull(2);
                 });
  ASSERT_EQ(olvasott.size(), sorok.size());
  for (std::size_t i = 0; i < sorok.size(); ++i) {
    EXPECT_EQ(olvasott[i].first, sorok[i].first);
    EXPECT_EQ(std::signbit(olvasott[i].second), std::signbit(sorok[i].second));
    EXPECT_EQ(olvasott[i].second, sorok[i].second);
  }
  EXPECT_EQ(nullok, int(sorok.size()));

  // No rows: nothing written, nothing read.
  TomegesIras(RendszerConnection, QStringLiteral("t (id, ertek)"), TTomegesSorok());
  int ures = 0;
  TomegesOlvasas(RendszerConnection, QStringLiteral("select id from t where id = 1"), [&](const TTomegesSor&) { ++ures; });
  EXPECT_EQ(ures, 0);
}

TEST_F(Tomeges, RefusedCopyThrowsAndTheConnectionGoesOn) {
  TTomegesSorok adatok;
  adatok.Sor(2);
  adatok.Egesz(1);
  adatok.Valos(1);
  // A double into the text column: the server refuses the binary field.
  EXPECT_THROW(TomegesIras(RendszerConnection, QStringLiteral("t (id, megjegyzes)"), adatok), AdatbazisHiba);
  EXPECT_THROW(TomegesIras(RendszerConnection, QStringLiteral("nincsilyen (id)"), adatok), AdatbazisHiba);
  EXPECT_THROW(TomegesOlvasas(RendszerConnection, QStringLiteral("select 1/0"), [](const TTomegesSor&) {}),
               AdatbazisHiba);
  EXPECT_EQ(SqlSzam(RendszerConnection, QStringLiteral("select count(*) from t")), 0);
}

// The parallel read on connections of its own: every row once, through the
// query that selects it; in the snapshot of the caller's transaction, not
// seeing what another workstation committed after it; an error of one
// query thrown after the others ended, the caller's connection usable.
TEST_F(Tomeges, ParallelReadInTheCallersSnapshot) {
  Sql(RendszerConnection, QStringLiteral("create table parhuzamos (id integer, ertek float8)"));
  Sql(RendszerConnection, QStringLiteral("insert into parhuzamos select g, g / 4.0 from generate_series(1, 3000) g"));
  const QStringList reszek{QStringLiteral("select id, ertek from parhuzamos where id <= 1000"),
                           QStringLiteral("select id, ertek from parhuzamos where id > 1000 and id <= 2000"),
                           QStringLiteral("select id, ertek from parhuzamos where id > 2000")};
  const auto olvasas = [&](TElonyitottKapcsolatok* elonyitott = nullptr) {
    std::vector<std::vector<int>> azonositok(std::size_t(reszek.size()));
    ParhuzamosTomegesOlvasas(
        RendszerConnection, reszek,
        [&](int i, const TTomegesSor& s) {
          EXPECT_EQ(s.Valos(1), s.Egesz(0) / 4.0);
          azonositok[std::size_t(i)].push_back(s.Egesz(0));
        },
        {}, elonyitott);
    return azonositok;
  };
  const auto egyszer = [](const std::vector<std::vector<int>>& azonositok, int darab) {
    std::vector<int> mind;
    for (std::size_t i = 0; i < azonositok.size(); ++i)
      for (const int id : azonositok[i]) {
        EXPECT_EQ(std::size_t(std::min((id - 1) / 1000, 2)), i) << id;
        mind.push_back(id);
      }
    std::sort(mind.begin(), mind.end());
    std::vector<int> vart(static_cast<std::size_t>(darab));
    std::iota(vart.begin(), vart.end(), 1);
    EXPECT_EQ(mind, vart);
  };
  egyszer(olvasas(), 3000);

  // Connections opened ahead, before the caller's transaction: the read
  // takes them for its first queries, in its snapshot all the same.
  const auto kapcsolatok = [this] {
    return SqlSzam(RendszerConnection, QStringLiteral("select count(*) from pg_stat_activity "
                                                      "where datname=current_database() and backend_type='client backend'"));
  };
  const qint64 alap = kapcsolatok();
  std::optional<TElonyitottKapcsolatok> elonyitott(std::in_place, RendszerConnection, 2);
  QSqlDatabase rendszer = Kapcsolat(RendszerConnection);
  ASSERT_TRUE(rendszer.transaction());
  Sql(RendszerConnection, QStringLiteral("set transaction isolation level repeatable read"));
  EXPECT_EQ(SqlSzam(RendszerConnection, QStringLiteral("select count(*) from parhuzamos")), 3000);
  {
    QSqlDatabase masik = QSqlDatabase::cloneDatabase(RendszerConnection, QStringLiteral("masik"));
    ASSERT_TRUE(masik.open());
    Sql(QStringLiteral("masik"), QStringLiteral("insert into parhuzamos select g, g / 4.0 from generate_series(3001, 3010) g"));
    masik.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("masik"));
  egyszer(olvasas(), 3000);
  egyszer(olvasas(&*elonyitott), 3000);
  EXPECT_EQ(elonyitott->Atvetel(0), nullptr);
  // The work given runs meanwhile on the calling thread, on the connection
  // and in its snapshot.
  std::atomic<int> kozbenSorok = 0;
  qint64 kozbenDarab = 0;
  ParhuzamosTomegesOlvasas(
      RendszerConnection, reszek, [&](int, const TTomegesSor&) { ++kozbenSorok; },
      [&] { kozbenDarab = SqlSzam(RendszerConnection, QStringLiteral("select count(*) from parhuzamos")); });
  EXPECT_EQ(kozbenSorok, 3000);
  EXPECT_EQ(kozbenDarab, 3000);
  EXPECT_TRUE(TranzakcioNyitva(RendszerConnection));
  ASSERT_TRUE(rendszer.commit());
  egyszer(olvasas(), 3010);
  // Those no read took are closed with them (the server's list of
  // connections read outside a transaction, which would keep its first).
  elonyitott.emplace(RendszerConnection, 2);
  elonyitott.reset();
  for (int i = 0; i < 200 && kapcsolatok() > alap; ++i)
    QThread::msleep(50);
  EXPECT_LE(kapcsolatok(), alap);

  // An error of the work is thrown once the queries have ended.
  kozbenSorok = 0;
  EXPECT_THROW(ParhuzamosTomegesOlvasas(
                   RendszerConnection, reszek, [&](int, const TTomegesSor&) { ++kozbenSorok; },
                   [] { throw AdatbazisHiba(QStringLiteral("közben"), QString(), false); }),
               AdatbazisHiba);
  EXPECT_EQ(kozbenSorok, 3010);
  EXPECT_FALSE(TranzakcioNyitva(RendszerConnection));

  std::atomic<int> sorok = 0;
  EXPECT_THROW(ParhuzamosTomegesOlvasas(RendszerConnection, {reszek[0], QStringLiteral("select 1/0"), reszek[2]},
                                        [&](int, const TTomegesSor&) { ++sorok; }),
               AdatbazisHiba);
  EXPECT_EQ(sorok, 2010);
  EXPECT_FALSE(TranzakcioNyitva(RendszerConnection));

  Sql(RendszerConnection, QStringLiteral("drop table parhuzamos"));
}

}  // namespace
