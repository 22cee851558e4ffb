// The main window's "Bevételezések" opens the goods-receipt register; the
// product and partner registers and the incoming-invoice register get their
// openers.
#include <QAction>

#include "app/foablakkeret.h"
#include "app/foparancsok.h"
#include "app/mainform.h"
#include "masterdata/nyilvmegnyitok.h"
#include "purchasing/bejovoszamlanyilv.h"
#include "session/foablakablakok.h"
#include "tests/support/teszt.h"

namespace {

// Checks the wiring found once the main window has been built: the menu item is live, the opener
// tables have their entries, and the dispatcher opens the dialog, for which a counting handler in
// Ui() answers.
class BevetelezesnyilvBekotesTeszt : public AdatbazisTeszt {
 protected:
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    RendszerAdatbazis();
    Ceg(QStringLiteral("Teszt Kft"));
    Foablak().FelhasznaloID = 1;
  }
};

TEST_F(BevetelezesnyilvBekotesTeszt, MenuOpensTheRegister) {
  TMainForm main;
  EXPECT_NE(main.Menuk->Akcio(QStringLiteral("Bevtelezsek1"))->toolTip(), QStringLiteral("Hamarosan"));
  EXPECT_TRUE(NyilvMegnyitok().count(QStringLiteral("BevetelezesnyilvForm")));
  // Tests only that a function has been set in the hook. It is not called here, so what it opens
  // is not covered.
  EXPECT_TRUE(static_cast<bool>(BejovoSzamlanyilvHivasok().KapcsolodoBevetelezesek));
  EXPECT_TRUE(FoablakAblakok().BizonylatNyilvantartas.count(QStringLiteral("+")));
  int megnyitva = 0;
  Ui().ablakok[QStringLiteral("TBevetelezesnyilvForm")] = [&megnyitva](QDialog*) {
    ++megnyitva;
    return int(QDialog::Rejected);
  };
  EXPECT_TRUE(FoParancsFuttatas(QStringLiteral("Bevtelezsek1")));
  EXPECT_EQ(megnyitva, 1);
}

}  // namespace
