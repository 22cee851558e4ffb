// A planner setting held for a while: in force inside the scope, the
// server's own again after it, also when a statement in between failed, and
// no error when the connection is gone before the reset.
#include "platform/db/adatbazis.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/tervezobeallitas.h"
#include "tests/support/teszt.h"

namespace {

class Tervezo : public AdatbazisTeszt {
 protected:
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    RendszerAdatbazis();
  }
  double koltseg() {
    Lekerdezes q(RendszerConnection);
    q.Open(QStringLiteral("select current_setting('random_page_cost')::float8 k"));
    return q.AsFloat(QStringLiteral("k"));
  }
};

TEST_F(Tervezo, InForceInsideTheScopeOnly) {
  const double alap = koltseg();
  {
    const TervezoBeallitas b(RendszerConnection, QStringLiteral("random_page_cost"), QStringLiteral("1.1"));
    EXPECT_DOUBLE_EQ(koltseg(), 1.1);
    EXPECT_THROW(Lekerdezes(RendszerConnection).ExecSQL(QStringLiteral("select 1/0")), AdatbazisHiba);
    EXPECT_DOUBLE_EQ(koltseg(), 1.1);
  }
  EXPECT_DOUBLE_EQ(koltseg(), alap);
  {
    const TervezoBeallitas b(RendszerConnection, QStringLiteral("random_page_cost"), QStringLiteral("2.5"));
    KapcsolatBontas(RendszerConnection);
  }
  ASSERT_TRUE(Kapcsolat(RendszerConnection).open());
  EXPECT_DOUBLE_EQ(koltseg(), alap);
}

}  // namespace
