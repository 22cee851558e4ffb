/*
 * Checks the pad menu and the pad offer against rows of BIZONYLATTOMB in the company database. The
 * fixture empties the table first, and the tests then refer to their pads by the ids 1, 2, 3 given
 * in insertion order. The menu test reads back both the entries and the row on which the query is
 * left, since the caller works on from that row.
 */
#include "common/bizonylattomb.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "tests/bizonylat/bizonylatteszt.h"

class Bizonylattomb : public BizonylatTeszt {
 protected:
  void SetUp() override {
    BizonylatTeszt::SetUp();
    Urites({QStringLiteral("BIZONYLATTOMB")});
  }
  static QStringList Feliratok(const QMenu& menu) {
    QStringList l;
    for (const QAction* a : menu.actions())
      l << a->text() + QLatin1Char('=') + a->data().toString();
    return l;
  }
};

TEST_F(Bizonylattomb, MenuListsThePadsInPrefixOrderOnTheDefaultPad) {
  // The rows go in out of prefix order, so the ids 3, 2, 1 in the first menu prove the sorting:
  // empty prefix, then A, then B. The two 'Z' rows must stay out of it.
  Sql(MainConnection, QStringLiteral("insert into BIZONYLATTOMB (TIPUS, ELOTAG, MEGJEGYZES, ALAPERTELMEZETT) values "
                                     "('S', 'B', NULL, NULL), ('S', 'A', 'bolt', 'T'), ('S', '', NULL, NULL), "
                                     "('Z', 'D', NULL, NULL), ('Z', 'C', 'raktár', NULL)"));
  QWidget ablak;
  QMenu menu(&ablak);
  Lekerdezes q(MainConnection);
  QList<int> valasztott;
  const auto kattintas = [&](int id) { valasztott << id; };

  BizonylattombMenuFeltoltes(menu, q, QStringLiteral("S"), kattintas);
  EXPECT_EQ(Feliratok(menu), QStringList({QStringLiteral("Választható számlatömbök:=0"),
                                          QStringLiteral("Előtag nélkül=3"), QStringLiteral("A előtag (bolt)=2"),
                                          QStringLiteral("B előtag=1")}));
  EXPECT_TRUE(menu.actions()[0]->font().bold());
  EXPECT_EQ(menu.defaultAction(), menu.actions()[0]);
  EXPECT_EQ(q.AsInteger(QStringLiteral("ID")), 2);
  // The title entry carries 0 as its data and must not reach the callback, so after both clicks
  // the list holds just the 1 of pad B.
  menu.actions()[0]->trigger();
  menu.actions()[3]->trigger();
  EXPECT_EQ(valasztott, QList<int>({1}));

  // Refilled for delivery notes; without a default pad the first in prefix
  // order is current.
  BizonylattombMenuFeltoltes(menu, q, QStringLiteral("Z"), kattintas);
  EXPECT_EQ(Feliratok(menu), QStringList({QStringLiteral("Választható bizonylattömbök:=0"),
                                          QStringLiteral("C előtag (raktár)=5"), QStringLiteral("D előtag=4")}));
  EXPECT_EQ(q.AsInteger(QStringLiteral("ID")), 5);
}

TEST_F(Bizonylattomb, OfferFindsThePadBoundToTheRecord) {
  Sql(MainConnection, QStringLiteral("insert into BIZONYLATTOMB (TIPUS, ELOTAG, FELAJANLASTIPUS, FELAJANLASIDK) values "
                                     "('S', 'B', 'F', ',1,12,'), ('S', 'A', 'F', ',12,'), ('Z', 'C', 'P', ',5,'), "
                                     "('S', 'E', NULL, NULL)"));
  // The id has to match a whole item between commas: 2 finds nothing although ",1,12," contains
  // that digit. For 12 both bound pads match and the one with prefix A, id 2, is expected. An
  // empty tipus leaves the type open, and the result 0 means no pad.
  const struct {
    const char* tipus;
    const char* kotes;
    int id;
    int tomb;
  } esetek[] = {{"S", "F", 1, 1}, {"S", "F", 2, 0},  {"S", "F", 12, 2}, {"", "P", 5, 3},
                {"S", "P", 5, 0}, {"Z", "F", 1, 0}, {"", "F", 0, 0},   {"S", "D", 12, 0}};
  for (const auto& e : esetek)
    EXPECT_EQ(BizonylattombFelajanlas(QString::fromLatin1(e.tipus), QString::fromLatin1(e.kotes), e.id), e.tomb)
        << e.tipus << e.kotes << e.id;
}
