/*
 * Checks how many decimals each currency is given and the guard that stops work on a document
 * whose stored decimal settings no longer fit the current ones. The fixture empties the currency
 * table and sets the quantity decimals to 2 before each test; a test then adds its currencies
 * itself. The guard reports through the messages collected by Ui(), so its tests compare both the
 * returned value and the exact texts in order.
 */
#include "common/devizatizedes.h"

#include "common/beallitasok.h"
#include "tests/common/cegteszt.h"

class Devizatizedes : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    Urites({QStringLiteral("DEVIZANEM")});
    BeallitasIr(QStringLiteral("Mennyiség tizedes"), QStringLiteral("2"));
  }
  // Kept out of SetUp because the first check needs an empty currency table. The order of the rows
  // matters: the tests look up EUR as number 2.
  void Devizak() {
    Sql(MainConnection, QStringLiteral("insert into DEVIZANEM (MEGNEVEZES, TIZEDESEAR, TIZEDESRESZ, TIZEDESVEG) values "
                                       "('Ft', 2, 2, 2), ('EUR', 4, 2, 2), ('USD', 2, 2, 3)"));
  }
};

TEST_F(Devizatizedes, CurrencyDecimals) {
  EXPECT_EQ(MaxDevizaTizedesjegy(), 0);
  Devizak();
  EXPECT_EQ(MaxDevizaTizedesjegy(), 4);
  // Without a name the currency is found by its number, otherwise by its name, whatever the case
  // of the letters. An unknown currency or column gives 0 decimals.
  EXPECT_EQ(DevizaTizedesBeallitas(2, QString(), QStringLiteral("tizedesear")), 4);
  EXPECT_EQ(DevizaTizedesBeallitas(0, QStringLiteral("usd"), QStringLiteral("tizedesveg")), 3);
  EXPECT_EQ(DevizaTizedesBeallitas(0, QStringLiteral("GBP"), QStringLiteral("tizedesveg")), 0);
  EXPECT_EQ(DevizaTizedesBeallitas(2, QString(), QStringLiteral("nincsilyen")), 0);
  // Start values that no lookup here returns, so an output left unwritten would show.
  quint8 tizedes = 9;
  QString nev = QStringLiteral("x");
  DevizaEgysegarTizedesEsNev(2, tizedes, nev, false);
  EXPECT_EQ(tizedes, 4);
  EXPECT_EQ(nev, QStringLiteral("EUR"));
  DevizaEgysegarTizedesEsNev(9, tizedes, nev, true);
  EXPECT_EQ(tizedes, 0);
  EXPECT_EQ(nev, QString());
  // The lookups must leave the shared CommonQuery on the main connection.
  EXPECT_EQ(DataModule1->CommonQuery.kapcsolat(), MainConnection);
}

TEST_F(Devizatizedes, DocumentDecimalSettingsGuard) {
  Devizak();
  Sor(QStringLiteral("SZAMLA"), {{QStringLiteral("SZAMLASZAM"), QStringLiteral("SZ2024/00001")},
                                 {QStringLiteral("TIZEDESBEALLITASOK"), QStringLiteral("3245")}});
  EXPECT_EQ(TizedesbeallitasokLekerdezes(1, QStringLiteral("SZAMLA")), QStringLiteral("3245"));
  EXPECT_EQ(TizedesbeallitasokLekerdezes(2, QStringLiteral("SZAMLA")), QString());

  EXPECT_TRUE(TizedesbeallitasokEllenorzes(QStringLiteral("2222"), QStringLiteral("Ft"), false));
  EXPECT_TRUE(TizedesbeallitasokEllenorzes(QStringLiteral("1000"), QStringLiteral("GBP"), false));
  EXPECT_TRUE(Ui().uzenetek.empty());

  const QString valtozott = QStringLiteral(
      "Ez a funkció ennél a bizonylatnál jelenleg nem indítható, mert a tizedesbeállítások a bizonylat létrehozása "
      "óta meg lettek változtatva!\r");
  // A digit blocks only when the document has more decimals than are set now. For EUR, 2345 is
  // stopped by its third and fourth digits, 4 and 5 against 2 and 2, while the 3 in second place
  // adds no line. With true as the last argument only the quantity is reported, so 3999 gives a
  // single line.
  EXPECT_FALSE(TizedesbeallitasokEllenorzes(QStringLiteral("3222"), QStringLiteral("Ft"), false));
  EXPECT_FALSE(TizedesbeallitasokEllenorzes(QStringLiteral("2345"), QStringLiteral("EUR"), false));
  EXPECT_FALSE(TizedesbeallitasokEllenorzes(QStringLiteral("3999"), QStringLiteral("EUR"), true));
  EXPECT_FALSE(TizedesbeallitasokEllenorzes(QString(), QStringLiteral("Ft"), false));
  EXPECT_EQ(Ui().szovegek(),
            QStringList({valtozott + QStringLiteral("A mennyiség tizedes száma jelenleg: 2, a bizonylaton: 3.\r"),
                         valtozott + QStringLiteral("EUR részösszeg tizedes száma jelenleg: 2, a bizonylaton: 4.\r"
                                                    "EUR végösszeg tizedes száma jelenleg: 2, a bizonylaton: 5.\r"),
                         valtozott + QStringLiteral("A mennyiség tizedes száma jelenleg: 2, a bizonylaton: 3.\r"),
                         QStringLiteral("A funkció nem indítható, mert a bizonylathoz tartozó tizedesbeállítások nem "
                                        "állnak rendelkezésre! Ellenőrizze, hogy a bizonylat nem lett-e törölve!")}));

  // A quantity setting raised since the document was made does not block.
  Ui().torles();
  BeallitasIr(QStringLiteral("Mennyiség tizedes"), QStringLiteral("4"));
  EXPECT_TRUE(TizedesbeallitasokEllenorzes(QStringLiteral("3222"), QStringLiteral("Ft"), false));
}
