// The product-fee item attached to and detached from the products picked
// in the product register: one row of the item per picked product at the
// new quantity, other items and other products untouched.
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "masterdata/termekdijhozzarendeles.h"
#include "masterdata/torzsfo.h"
#include "tests/masterdata/termekszatellitteszt.h"

// Drives the mass add and mass remove functions and the code-list window against a real database,
// with handlers standing in for the user. SetUp empties the item and pairing tables, then
// registers a quantity callback and a handler for the register dialog, so a single call runs from
// the picking of products to the stored rows. The helpers insert items and pairings and read the
// pairing table back as one string, which each step of the first test compares as a whole.
class TermekdijHozzarendelesTeszt : public TermekSzatellitTeszt {
 protected:
  void SetUp() override {
    TermekSzatellitTeszt::SetUp();
    Urites({QStringLiteral("termekdij_torzs"), QStringLiteral("termekdij_parositas")});
    // The callback's reference parameter carries the quantity out, and returning true accepts it.
    // The unit passed in must be the item's own, "kg" as tetel() stores it.
    TermekdijMennyisegBekeres() = [](const QString& mee, double& menny) {
      EXPECT_EQ(mee, QStringLiteral("kg"));
      menny = 2.5;
      return true;
    };
    // The register picks the products whose name contains "Csavar".
    Ui().ablakok[QStringLiteral("TTermeknyilvForm")] = [](QDialog* d) {
      auto* n = static_cast<TTermeknyilvForm*>(d);
      n->SzuresForm->megnevezes->Mod->setCurrentIndex(2);
      n->SzuresForm->megnevezes->Szoveg->setText(QStringLiteral("Csavar"));
      // Setting the filter fields is not enough: the query has to run here, because the handler
      // accepts the dialog without anyone pressing a button.
      n->GenerateQuery();
      return int(QDialog::Accepted);
    };
  }
  void TearDown() override {
    // The callback is reached through a function and outlives the fixture, so it is cleared before
    // the next test can meet it.
    TermekdijMennyisegBekeres() = nullptr;
    TermekSzatellitTeszt::TearDown();
  }

  int tetel(const QString& nev) {
    Sor(QStringLiteral("termekdij_torzs"),
        {{"tipus", "T"}, {"ktkod", nev.left(3)}, {"megnevezes", nev}, {"dijtetel", 57}, {"mee", "kg"}});
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from termekdij_torzs"));
  }

  void parositas(int termekId, int tetelId, double menny) {
    Sor(QStringLiteral("termekdij_parositas"), {{"termekid", termekId}, {"termekdijid", tetelId}, {"mennyiseg", menny}});
  }

  QString parositasok() {
    // The explicit order makes the string comparable: pairs sort by product id, then by item id.
    return ertek(QStringLiteral("select string_agg(termekid||'/'||termekdijid||':'||mennyiseg, ' ' order by "
                                "termekid,termekdijid) from termekdij_parositas"));
  }
};

TEST_F(TermekdijHozzarendelesTeszt, AddReplacesAndRemoveKeepsOtherItems) {
  const int papir = tetel(QStringLiteral("Papír"));
  const int fem = tetel(QStringLiteral("Fém"));
  const int a = termek(QStringLiteral("Csavar A"));
  const int b = termek(QStringLiteral("Csavar B"));
  const int anya = termek(QStringLiteral("Anya"));
  parositas(a, papir, 3);
  parositas(a, fem, 1);
  parositas(anya, papir, 7);

  // Product a has 3 of this item and ends with 2.5, so the quantity is replaced and not summed to
  // 5.5. Product b had no row and gains one.
  ASSERT_TRUE(TermekdijTomegesHozzaadas(papir));
  EXPECT_EQ(Ui().szovegek().last(), QStringLiteral("A termékdíj tömeges hozzáadása sikeresen befejeződött!"));
  EXPECT_EQ(parositasok(), QStringLiteral("%1/%2:2.5 %1/%3:1 %4/%2:2.5 %5/%2:7")
                               .arg(a)
                               .arg(papir)
                               .arg(fem)
                               .arg(b)
                               .arg(anya));

  ASSERT_TRUE(TermekdijTomegesEltavolitas(papir));
  EXPECT_EQ(parositasok(), QStringLiteral("%1/%2:1 %3/%4:7").arg(a).arg(fem).arg(anya).arg(papir));

  // Not while the product register is open in the background.
  nyilvantartas();
  // The refused call must also leave the rows as they were, which the unchanged string below
  // confirms.
  EXPECT_FALSE(TermekdijTomegesHozzaadas(papir));
  EXPECT_TRUE(Ui().szovegek().last().startsWith(QStringLiteral("Ez a funkció jelenleg nem használható")));
  EXPECT_EQ(parositasok(), QStringLiteral("%1/%2:1 %3/%4:7").arg(a).arg(fem).arg(anya).arg(papir));
}

// "Beállítások" belongs to the product-fee list and wants an item first.
TEST_F(TermekdijHozzarendelesTeszt, CodeListsOfferTheMenuOnTheProductFeeList) {
  TTorzsfoForm ablak;
  ablak.show();
  ASSERT_TRUE(ablak.NodeValasztas(QStringLiteral("Pénznem")));
  EXPECT_TRUE(ablak.BeallitBtn->isHidden());
  ASSERT_TRUE(ablak.NodeValasztas(QStringLiteral("Környezetvédelmi termékdíj")));
  EXPECT_FALSE(ablak.BeallitBtn->isHidden());
  // SetUp left the item table empty, so the click ends in the message.
  ablak.BeallitBtn->click();
  EXPECT_EQ(Ui().szovegek().last(), QStringLiteral("Rögzítsen fel legalább egy termékdíjtételt!"));
  const QStringList feliratok{QStringLiteral("Termékdíj hozzáadása / módosítása a beszűrt termékekhez"),
                              QStringLiteral("Termékdíj eltávolítása a beszűrt termékek adatlapjáról")};
  QStringList kapott;
  for (const QAction* a : ablak.BeallitMenu->actions())
    kapott << a->text();
  EXPECT_EQ(kapott, feliratok);
}
