// The main window's product-fee statement command: shown with the fee
// module, working, under its right.
#include <QAction>

#include "app/foparancsok.h"
#include "app/mainform.h"
#include "platform/db/lekerdezes.h"
#include "reports/termekdijkimut.h"
#include "tests/support/teszt.h"

namespace {

// Follows one main window command from its visibility to its execution. TermekdijMenuOnOff() sets
// the visibility from the data, so it is called again after the insert; FoParancsFuttatas() then
// runs the command by name, and Ui() records the windows and messages that result.
const QString kParancs = QStringLiteral("TermekdijMenu1");

class TermekdijKimutBekotesTeszt : public AdatbazisTeszt {
 protected:
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    RendszerAdatbazis();
    Ceg(QStringLiteral("Teszt Kft"));
  }
};

TEST_F(TermekdijKimutBekotesTeszt, CommandOpensTheStatementWithItsRight) {
  TMainForm main;
  QAction* a = main.Menuk->Akcio(kParancs);
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->isEnabled());
  EXPECT_NE(a->toolTip(), HamarosanSzoveg);
  main.TermekdijMenuOnOff();
  EXPECT_FALSE(a->isVisible());
  // A single row in termekdij_torzs is enough to turn the command from hidden to visible.
  Sql(MainConnection, QStringLiteral("insert into termekdij_torzs (tipus, ktkod, megnevezes, dijtetel, mee) "
                                     "values ('C', '1', 'Doboz', 114, 'kg')"));
  main.TermekdijMenuOnOff();
  EXPECT_TRUE(a->isVisible());

  // The handler answers for the dialog of this name with Rejected, yet the command still returns
  // true: success means that the window was opened.
  Ui().ablakok[QStringLiteral("TTermekdijKimutForm")] = [](QDialog*) { return int(QDialog::Rejected); };
  Foablak().FelhasznaloID = 2;
  EXPECT_TRUE(FoParancsFuttatas(kParancs));
  EXPECT_EQ(Ui().megnyitottAblakok, std::vector<QString>{QStringLiteral("TTermekdijKimutForm")});
  EXPECT_TRUE(Ui().uzenetek.empty());

  Sql(RendszerConnection, QStringLiteral("insert into JOGOSULTSAGOK (CEGID, FELHASZNALOID, LETILTOTTFUNKCIO) "
                                         "values (%1, 2, 'TERMEKDIJLISTA_BELEP')")
                              .arg(Foablak().CegID));
  // Clears the first run's records, so the checks below see only the refused run: one message and
  // no window.
  Ui().torles();
  EXPECT_FALSE(FoParancsFuttatas(kParancs));
  EXPECT_EQ(Ui().szovegek(), QStringList(QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!")));
  EXPECT_TRUE(Ui().megnyitottAblakok.empty());
}

}  // namespace
