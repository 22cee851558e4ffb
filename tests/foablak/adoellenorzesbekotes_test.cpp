// The main window's tax-audit export command and the e-mail's XML copy.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include "app/foablakkeret.h"
#include "app/foparancsok.h"
#include "app/mainform.h"
#include "session/foablakablakok.h"
#include "taxauthority/adoellenorzesexportform.h"
#include "tests/support/teszt.h"

namespace {

const QString kParancs = QStringLiteral("Adhatsgiellenrzsiadatszolgltats1");

class AdoellenorzesBekotesTeszt : public AdatbazisTeszt {
 protected:
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    RendszerAdatbazis();
    Ceg(QStringLiteral("Teszt Kft"));
  }
};

TEST_F(AdoellenorzesBekotesTeszt, CommandOpensTheWindowWithItsRight) {
  // Emptied before the main window is built, so the check below shows that the maker was installed
  // since then and is not left over.
  FoablakAblakok().SzamlaAdatExport = nullptr;
  TMainForm main;
  QAction* a = main.Menuk->Akcio(kParancs);
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->isEnabled());
  EXPECT_NE(a->toolTip(), HamarosanSzoveg);
  EXPECT_TRUE(FoablakAblakok().SzamlaAdatExport);

  QString utvonal;
  // The path is copied while the dialog still exists; Rejected then ends it as a cancel. The cast
  // relies on the key naming this very class.
  Ui().ablakok[QStringLiteral("TNavEllenorzesForm")] = [&utvonal](QDialog* d) {
    utvonal = static_cast<TNavEllenorzesForm*>(d)->EditUtvonal->text();
    return int(QDialog::Rejected);
  };
  // User 2 has no row in JOGOSULTSAGOK inserted by this test yet, so the first run is the
  // permitted case.
  Foablak().FelhasznaloID = 2;
  EXPECT_TRUE(FoParancsFuttatas(kParancs));
  EXPECT_EQ(Ui().megnyitottAblakok, std::vector<QString>{QStringLiteral("TNavEllenorzesForm")});
  EXPECT_TRUE(utvonal.endsWith(QStringLiteral("/szamlak.xml"))) << utvonal.toStdString();
  // The proposed folder exists.
  EXPECT_TRUE(QFileInfo(utvonal).absoluteDir().exists()) << utvonal.toStdString();
  EXPECT_TRUE(Ui().uzenetek.empty());

  // Rights are stored as denials: adding this row for the same user and company makes the command
  // that just succeeded return false.
  Sql(RendszerConnection, QStringLiteral("insert into JOGOSULTSAGOK (CEGID, FELHASZNALOID, LETILTOTTFUNKCIO) "
                                         "values (%1, 2, 'PTGSZLA_BELEP')")
                              .arg(Foablak().CegID));
  // Drops the window recorded by the first run, which would otherwise fail the empty check at the
  // end.
  Ui().torles();
  EXPECT_FALSE(FoParancsFuttatas(kParancs));
  EXPECT_EQ(Ui().szovegek(), QStringList(QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!")));
  EXPECT_TRUE(Ui().megnyitottAblakok.empty());
}

}  // namespace
