// The product-fee windows where the master data opens them: the item
// editor from the code lists window, with the statement menu switched on
// after a new item, and the pairing editor from the product editor, which
// writes only the editor's working table.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include "common/szamok.h"
#include "masterdata/szammezo.h"
#include "masterdata/termekszerk.h"
#include "masterdata/termektermekdij.h"
#include "masterdata/torzsfo.h"
#include "masterdata/torzsszolgaltatasok.h"
#include "reports/termekdijablakok.h"
#include "reports/termekdijtetelszerk.h"
#include "session/foablakfrissitok.h"
#include "tests/reports/termekdijteszt.h"

class TermekdijAblakokTeszt : public TermekdijTeszt {
 protected:
  void SetUp() override {
    TermekdijTeszt::SetUp();
    TermekdijAblakokTelepitese();
  }
  void TearDown() override {
    TorzsSzolgaltatasok() = {};
    TermekdijTetelSzerkesztes() = nullptr;
    FoablakFrissitok() = {};
    TermekdijTeszt::TearDown();
  }
};

// "Új" and "Módosítás" of the code lists open the editor on a new item and
// on the current row; the list lands on the saved item, and a new one lets
// the main window show the statement menu.
TEST_F(TermekdijAblakokTeszt, CodeListsOpenTheItemEditor) {
  int menuKapcsolas = 0;
  FoablakFrissitok().TermekdijMenuOnOff = [&] { ++menuKapcsolas; };
  QList<int> rekordok;
  Ui().ablakok[QStringLiteral("TTorzsTermekdijForm")] = [&](QDialog* d) {
    auto* t = static_cast<TTorzsTermekdijForm*>(d);
    rekordok << t->RekordID;
    if (t->RekordID == 0) {
      t->TermekDijTipusCombo->setCurrentIndex(1);
      kod(*t,
          {QStringLiteral("21"), QStringLiteral("00"), QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("1")});
      t->MegnevezesEdit->setText(QStringLiteral("EPR díj (bútor fából)"));
    }
    t->DijtetelFelajanlasAct->trigger();
    t->MentesActExecute();
    return t->result();
  };
  TTorzsfoForm ablak;
  ablak.show();
  ASSERT_TRUE(ablak.NodeValasztas(QStringLiteral("Környezetvédelmi termékdíj")));
  EXPECT_TRUE(ablak.UjBtn->isEnabled());
  ablak.ModositActExecute();
  const int id = SqlSzam(MainConnection, QStringLiteral("select max(id) from termekdij_torzs"));
  EXPECT_EQ(ablak.AktualisID(), id);
  EXPECT_EQ(menuKapcsolas, 1);
  EXPECT_EQ(ertek(QStringLiteral("select ktkod||'|'||dijtetel::int from termekdij_torzs")),
            QStringLiteral("21001011|51"));
  ablak.ModositActExecute();
  EXPECT_EQ(rekordok, (QList<int>{0, id}));
  EXPECT_EQ(menuKapcsolas, 1);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select buildno from termekdij_torzs")), 1);
}

// The pairing editor of the product editor: no item, a quantity of 0 or
// below are refused; 0.045 kg at 1900 previews 85.50; OK leaves the row in
// the working table only, and a modified row keeps its id.
TEST_F(TermekdijAblakokTeszt, PairingEditorWritesTheWorkingTable) {
  const int olaj = tetel(QStringLiteral("T"), QStringLiteral("301-01-B1"), QStringLiteral("Művirág"), 1900);
  const int papir = tetel(QStringLiteral("E"), QStringLiteral("11221011"), QStringLiteral("EPR díj (papír)"), 173);
  Sor(QStringLiteral("termek"), {{"megnevezes", "Csokor"}, {"mee", "db"}, {"afakod", 1}});
  const int termek = SqlSzam(MainConnection, QStringLiteral("select max(id) from termek"));
  TTermekszerkForm a;
  a.TermekID = termek;
  a.show();
  QCoreApplication::processEvents();
  TTermekTermekdijLap* lap = a.TermekdijLap;
  a.PageControl1->setCurrentWidget(lap);
  ASSERT_TRUE(lap->UjBtn->isEnabled());
  EXPECT_NE(lap->UjBtn->toolTip(), QStringLiteral("Hamarosan"));

  const QString huf = QStringLiteral(" HUF");
  Ui().ablakok[QStringLiteral("TTermekdijTetelForm")] = [&](QDialog* d) {
    auto* t = static_cast<TTermekdijTetelForm*>(d);
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Új termékdíj rögzítése"));
    EXPECT_FALSE(t->DijtetelLabel->isVisibleTo(t));
    EXPECT_TRUE(t->MennyisegEdit->text().endsWith(QStringLiteral(" kg")));
    const struct {
      int tetel;
      QString mennyiseg;
      QString uzenet;
    } esetek[] = {
        {0, QStringLiteral("1"), QStringLiteral("Kérem, válasszon ki egy termékdíjas tételt!")},
        {olaj, QStringLiteral("0"), QStringLiteral("Kérem, adja meg a mennyiséget!")},
        {olaj, QStringLiteral("-1"), QStringLiteral("A mennyiség nem lehet negatív szám!")},
    };
    for (const auto& e : esetek) {
      Ui().uzenetek.clear();
      t->DBTermekdij->setCurrentIndex(t->DBTermekdij->findData(e.tetel));
      t->MennyisegEdit->clear();
      QTest::keyClicks(t->MennyisegEdit, e.mennyiseg);
      t->ActRendbenExecute();
      EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet});
      EXPECT_NE(t->result(), QDialog::Accepted);
    }
    EXPECT_TRUE(t->DijtetelLabel->isVisibleTo(t));
    EXPECT_EQ(t->DijtetelLabel->text(),
              QStringLiteral("(Díjtétel: ") + SzamFormazas(1900, 2) + QStringLiteral(" HUF/kg)"));
    t->MennyisegEdit->clear();
    QTest::keyClicks(t->MennyisegEdit, QStringLiteral("0,045"));
    EXPECT_EQ(t->TermekdijEdit->Ertek(), 85.5);
    EXPECT_EQ(t->TermekdijEdit->text(), SzamFormazas(85.5, 2) + huf);
    t->ActRendbenExecute();
    return t->result();
  };
  lap->UjExecute();
  EXPECT_EQ(ertek(QStringLiteral("select string_agg(termekid||':'||termekdijid||':'||mennyiseg, ' ') from "
                                 "temptermekdijparositas")),
            QStringLiteral("0:%1:0.045").arg(olaj));
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from termekdij_parositas")), 0);
  ASSERT_EQ(lap->SorDarab(), 1);

  const int sorId = SqlSzam(MainConnection, QStringLiteral("select id from temptermekdijparositas"));
  Ui().ablakok[QStringLiteral("TTermekdijTetelForm")] = [&](QDialog* d) {
    auto* t = static_cast<TTermekdijTetelForm*>(d);
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Termékdíj módosítása"));
    EXPECT_EQ(t->DBTermekdij->currentData().toInt(), olaj);
    EXPECT_DOUBLE_EQ(t->MennyisegEdit->Ertek(), 0.045);
    t->DBTermekdij->setCurrentIndex(t->DBTermekdij->findData(papir));
    t->MennyisegEdit->clear();
    QTest::keyClicks(t->MennyisegEdit, QStringLiteral("2"));
    EXPECT_EQ(t->TermekdijEdit->Ertek(), 346);
    t->ActRendbenExecute();
    return t->result();
  };
  lap->Grid->setCurrentIndex(lap->Grid->model()->index(0, 0));
  lap->ModositExecute();
  EXPECT_EQ(ertek(QStringLiteral("select string_agg(id||':'||termekdijid||':'||mennyiseg, ' ') from "
                                 "temptermekdijparositas")),
            QStringLiteral("%1:%2:2").arg(sorId).arg(papir));

  // Cancel leaves the table as it was.
  Ui().ablakok[QStringLiteral("TTermekdijTetelForm")] = [](QDialog*) { return int(QDialog::Rejected); };
  lap->UjExecute();
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from temptermekdijparositas")), 1);
}
