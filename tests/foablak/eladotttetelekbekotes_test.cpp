// The main window's three commands of the sold-items list: each opens the
// list over its invoice kinds.
#include <QAction>

#include "app/foablakkeret.h"
#include "app/foparancsok.h"
#include "app/mainform.h"
#include "invoices/szamlateteleslista.h"
#include "tests/support/teszt.h"

namespace {

// Runs three commands that share one dialog and tells them apart by the filter each hands over,
// which a handler in Ui() copies out and then closes the dialog as rejected.
class EladottTetelekBekotesTeszt : public AdatbazisTeszt {
 protected:
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    RendszerAdatbazis();
    Ceg(QStringLiteral("Teszt Kft"));
    Foablak().FelhasznaloID = 1;
  }
};

TEST_F(EladottTetelekBekotesTeszt, CommandsOpenTheListOverTheirKinds) {
  TMainForm main;
  QString tipusok;
  Ui().ablakok[QStringLiteral("TSzamlateteleslistaForm")] = [&tipusok](QDialog* d) {
    tipusok = static_cast<TSzamlateteleslistaForm*>(d)->SzuroAdatok.Tipusok;
    return int(QDialog::Rejected);
  };
  const std::pair<const char*, const char*> esetek[] = {
      {"Szmlatteleklistja2", "GE12KN"}, {"Szmlkttelei1", "G12EK"}, {"Nyugtseladsokttelei1", "N"}};
  for (const auto& [parancs, vart] : esetek) {
    SCOPED_TRACE(parancs);
    const QString nev = QString::fromLatin1(parancs);
    EXPECT_TRUE(FoParancsMukodik(nev));
    EXPECT_NE(main.Menuk->Akcio(nev)->toolTip(), QStringLiteral("Hamarosan"));
    // Emptied before each run: if a command opened nothing, the kinds left by the one before, such
    // as GE12KN, would still be in the variable the check reads.
    tipusok.clear();
    EXPECT_TRUE(FoParancsFuttatas(nev));
    EXPECT_EQ(tipusok, QString::fromLatin1(vart));
  }
}

}  // namespace
