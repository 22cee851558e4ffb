// Bulk transfer in the binary COPY format: rows written and read back
// bit for bit; a refused copy throws and leaves the connection usable.
#include <cmath>
#include <limits>
#include <vector>

#include "platform/db/adatbazis.h"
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

}  // namespace
