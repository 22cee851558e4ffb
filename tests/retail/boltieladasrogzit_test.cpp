// The counter-sale window on the offscreen platform: its openers, what it
// shows for a new sale and a cancellation, and Cancel.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "common/szamok.h"
#include "invoices/szamlanyilvmuveletek.h"
#include "platform/db/lekerdezes.h"
#include "retail/boltieladasrogzit.h"
#include "tests/retail/boltieladasteszt.h"

namespace {

const QString kAblak = QStringLiteral("TBoltieladasRogzitForm");

}  // namespace

class BoltieladasAblak : public BoltieladasTeszt {
 protected:
  void SetUp() override {
    BoltieladasTeszt::SetUp();
    Foablak().FelhasznaloID = 1;
    BoltieladasRogzitesTelepitese([this](const QString& parancs, std::function<void()> munka) {
      parancsok << parancs;
      menu = std::move(munka);
    });
  }
  void TearDown() override {
    SzamlanyilvHivasok().BoltiEladas = nullptr;
    BoltieladasTeszt::TearDown();
  }
  QStringList parancsok;
  std::function<void()> menu;
};

// The main menu opens a new receipt sale: number, cash, the buyer line
// empty, no currency or languages, the save waiting for its command.
TEST_F(BoltieladasAblak, FomenuUjNyugtatNyit) {
  ASSERT_EQ(parancsok, QStringList{QStringLiteral("Ujnyugtaseladasmenu")});
  Ui().ablakok[kAblak] = [this](QDialog* d) {
    auto& a = *static_cast<TBoltieladasRogzitForm*>(d);
    EXPECT_TRUE(a.Boltieladas.FoMenubol);
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Nyugtás eladás rögzítése"));
    EXPECT_EQ(a.DBSzamlaszam->text(), QStringLiteral("NYM%1/00001").arg(ev));
    EXPECT_EQ(a.DBFizmodkod->currentText(), QStringLiteral("készpénz"));
    EXPECT_EQ(a.DBFizmodkod->count(), 2);  // only the methods settling at once
    EXPECT_TRUE(a.RBSzamlaNem->isChecked());
    EXPECT_FALSE(a.DevizaPanel->isVisible());
    EXPECT_TRUE(a.DBUgyfelnev->text().isEmpty());
    EXPECT_EQ(a.LabelGyujtoinfo->text(), QStringLiteral("Pénztárgép gyűjtő: -"));
    EXPECT_FALSE(a.ActMentes->isEnabled());
    d->reject();
    return d->result();
  };
  menu();
  EXPECT_EQ(Ui().megnyitottAblakok, std::vector<QString>{kAblak});
  EXPECT_TRUE(Ui().kerdesek.empty());
}

// The invoice register's cancellation of a simplified invoice: the lines
// negated and kept, the buyer and kind fixed, the focus on the save.
TEST_F(BoltieladasAblak, SzamlanyilvantartasErvenytelenites) {
  const int id = UjNyugta(kp, {{2, 1270}}, vevo);
  ASSERT_GT(id, 0);
  Sql(MainConnection, QStringLiteral("update szamla set tipusinfo = 'E'"));
  Ui().ablakok[kAblak] = [](QDialog* d) {
    auto& a = *static_cast<TBoltieladasRogzitForm*>(d);
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Egyszerűsített számla érvénytelenítése"));
    EXPECT_TRUE(a.RBSzamlaIgen->isChecked());
    EXPECT_FALSE(a.RBSzamlaIgen->isEnabled());
    EXPECT_FALSE(a.DBUgyfelnev->isEnabled());
    EXPECT_FALSE(a.ActUjTetel->isVisible());
    EXPECT_TRUE(a.DBUgyfelnev->text().startsWith(QStringLiteral("Minta Péter (1111 Budapest")));
    EXPECT_EQ(a.NagyBetusBrutto->text(), SzamFormazas(-2540, 0) + QStringLiteral(" Ft"));
    d->reject();
    return d->result();
  };
  ASSERT_TRUE(SzamlanyilvHivasok().BoltiEladas);
  Ui().valaszok.push_back(QMessageBox::Yes);
  EXPECT_EQ(SzamlanyilvHivasok().BoltiEladas(id, BoltiStorno), 0);
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{QStringLiteral("Biztos benne, hogy nem menti el az adatokat?")});
}
