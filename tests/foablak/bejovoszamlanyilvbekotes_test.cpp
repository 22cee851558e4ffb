// The main window's "Bejövő számlák" and its counter of due incoming
// invoices open the incoming-invoice register.
#include <QAction>

#include "app/foablakkeret.h"
#include "app/foparancsok.h"
#include "app/mainform.h"
#include "masterdata/nyilvmegnyitok.h"
#include "purchasing/bejovoszamlanyilv.h"
#include "tests/support/teszt.h"

namespace {

// Proves that a menu item and a counter label reach the same dialog through the command
// dispatcher: a handler stored in Ui() under the dialog's class name answers for it and counts the
// openings.
class BejovoSzamlanyilvBekotesTeszt : public AdatbazisTeszt {
 protected:
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    RendszerAdatbazis();
    Ceg(QStringLiteral("Teszt Kft"));
    Foablak().FelhasznaloID = 1;
  }
};

TEST_F(BejovoSzamlanyilvBekotesTeszt, MenuAndCounterOpenTheRegister) {
  TMainForm main;
  EXPECT_NE(main.Menuk->Akcio(QStringLiteral("Bejvszmlk1"))->toolTip(), QStringLiteral("Hamarosan"));
  EXPECT_TRUE(NyilvMegnyitok().count(QStringLiteral("BejovoSzamlanyilvForm")));
  int megnyitva = 0;
  Ui().ablakok[QStringLiteral("TBejovoSzamlanyilvForm")] = [&megnyitva](QDialog*) {
    ++megnyitva;
    return int(QDialog::Rejected);
  };
  // Both commands run against one counter that is not set back in between, so the total after the
  // loop is 2, not 1.
  for (const char* parancs : {"Bejvszmlk1", "LabelDB4InfoPanel"}) {
    SCOPED_TRACE(parancs);
    EXPECT_TRUE(FoParancsMukodik(QString::fromLatin1(parancs)));
    EXPECT_TRUE(FoParancsFuttatas(QString::fromLatin1(parancs)));
  }
  EXPECT_EQ(megnyitva, 2);
}

}  // namespace
