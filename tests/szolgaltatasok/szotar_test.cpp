// The dictionary dialog: rows by the languages' order, texts back to their
// own language ids, nothing changed on cancel.
#include "app/szotar.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "tests/support/teszt.h"

namespace {

class Szotar : public AdatbazisTeszt {
 protected:
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    RendszerAdatbazis();
    Ceg(QStringLiteral("Nyelv Kft"));
    Ui().torles();
  }
};

}  // namespace

TEST_F(Szotar, TextsGoBackToTheirLanguages) {
  Sql(MainConnection, QStringLiteral("update NYELVEK set SORREND = ID"));
  Sql(MainConnection, QStringLiteral("update NYELVEK set SORREND = 0 where MEGNEVEZES = 'Lengyel'"));
  TSzotarForm::Szovegek szovegek;
  szovegek[2] = QStringLiteral("Screw");
  szovegek[10] = QStringLiteral("Wkręt");
  QStringList feliratok;
  Ui().ablakok[QStringLiteral("TSzotarForm")] = [&feliratok](QDialog* d) {
    auto* f = static_cast<TSzotarForm*>(d);
    for (QLabel* l : f->LabelNyelv) feliratok << l->text();
    EXPECT_EQ(f->EditNyelv[0]->text(), QStringLiteral("Wkręt"));
    EXPECT_EQ(f->EditNyelv[1]->text(), QStringLiteral("Screw"));
    EXPECT_EQ(f->EditNyelv[2]->maxLength(), 20);
    f->EditNyelv[0]->setText(QStringLiteral("Wkręt do drewna"));
    f->SB[2]->click();
    f->RendbenBtnClick();
    return f->result();
  };
  EXPECT_TRUE(SzotarSzerkesztes(QStringLiteral("Facsavar"), 20, szovegek));
  EXPECT_EQ(feliratok, (QStringList{QStringLiteral("Lengyel:"), QStringLiteral("Angol:"), QStringLiteral("Német:"),
                                    QStringLiteral("Francia:"), QStringLiteral("Olasz:"), QStringLiteral("Spanyol:"),
                                    QStringLiteral("Román:"), QStringLiteral("Szlovák:"), QStringLiteral("Horvát:")}));
  EXPECT_EQ(szovegek[10], QStringLiteral("Wkręt do drewna"));
  EXPECT_EQ(szovegek[3], QStringLiteral("Facsavar"));
  EXPECT_EQ(szovegek[2], QStringLiteral("Screw"));
  EXPECT_TRUE(szovegek[1].isEmpty());
}

TEST_F(Szotar, CancelAndMissingLanguagesChangeNothing) {
  Sql(MainConnection, QStringLiteral("delete from NYELVEK where ID > 3"));
  TSzotarForm::Szovegek szovegek;
  szovegek[5] = QStringLiteral("Vite");
  Ui().ablakok[QStringLiteral("TSzotarForm")] = [](QDialog* d) {
    auto* f = static_cast<TSzotarForm*>(d);
    EXPECT_EQ(f->LabelNyelv[2]->text(), QString());
    f->EditNyelv[0]->setText(QStringLiteral("Screw"));
    f->EditNyelv[2]->setText(QStringLiteral("nem nyelv"));
    f->RendbenBtnClick();
    return f->result();
  };
  EXPECT_TRUE(SzotarSzerkesztes(QStringLiteral("Csavar"), 30, szovegek));
  EXPECT_EQ(szovegek[2], QStringLiteral("Screw"));
  EXPECT_EQ(szovegek[5], QStringLiteral("Vite"));

  const TSzotarForm::Szovegek elotte = szovegek;
  Ui().ablakok[QStringLiteral("TSzotarForm")] = [](QDialog* d) {
    static_cast<TSzotarForm*>(d)->EditNyelv[0]->setText(QStringLiteral("Bolt"));
    return int(QDialog::Rejected);
  };
  EXPECT_FALSE(SzotarSzerkesztes(QStringLiteral("Csavar"), 30, szovegek));
  EXPECT_EQ(szovegek, elotte);
}
