// The product-fee page of the product editor: the fee of each pairing and
// the totals, the deleted-item check, the rewrite in the save, the copy,
// and the page hidden while the product-fee module holds no data.
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include "common/szamok.h"
#include "masterdata/termekszerk.h"
#include "masterdata/termektermekdij.h"
#include "tests/masterdata/termekszatellitteszt.h"

class TermekTermekdijTeszt : public TermekSzatellitTeszt {
 protected:
  void SetUp() override {
    TermekSzatellitTeszt::SetUp();
    Urites({QStringLiteral("termekdij_torzs"), QStringLiteral("termekdij_parositas"), QStringLiteral("termekdij_szamla")});
    Foablak().SulyTizedes = 4;
    Foablak().FoDevizanem = QStringLiteral("HUF");
  }

  int tetel(const QString& kod, const QString& nev, double dij, const QString& mee) {
    Sor(QStringLiteral("termekdij_torzs"),
        {{"tipus", "T"}, {"ktkod", kod}, {"megnevezes", nev}, {"dijtetel", dij}, {"mee", mee}});
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from termekdij_torzs"));
  }

  void parositas(int termekId, int tetelId, double menny) {
    Sor(QStringLiteral("termekdij_parositas"), {{"termekid", termekId}, {"termekdijid", tetelId}, {"mennyiseg", menny}});
  }

  std::unique_ptr<TTermekszerkForm> szerkeszto(int id, int masolando = 0) {
    auto a = std::make_unique<TTermekszerkForm>();
    a->TermekID = id;
    a->MasolandoTermekID = masolando;
    a->show();
    QCoreApplication::processEvents();
    return a;
  }

  bool lapLathato(TTermekszerkForm& a) { return a.PageControl1->isTabVisible(a.PageControl1->indexOf(a.TermekdijLap)); }

  QString parositasok(int termekId) {
    return ertek(QStringLiteral("select coalesce(string_agg(termekdijid||':'||mennyiseg, ' ' order by id),'') from "
                                "termekdij_parositas where termekid=%1")
                     .arg(termekId));
  }
};

// 0.5 kg of an item of 57 per kg is a fee of 28.50; two kg rows total their
// quantity, a db row beside them empties it but not the fee total. The save
// writes the list; a vanished item stops it.
TEST_F(TermekTermekdijTeszt, FeesTotalsAndTheSave) {
  const int papir = tetel(QStringLiteral("K1"), QStringLiteral("Papír"), 57, QStringLiteral("kg"));
  const int muanyag = tetel(QStringLiteral("K2"), QStringLiteral("Műanyag"), 100, QStringLiteral("kg"));
  const int elem = tetel(QStringLiteral("K3"), QStringLiteral("Elem"), 10, QStringLiteral("db"));
  const int doboz = termek(QStringLiteral("Doboz"));
  parositas(doboz, papir, 0.5);
  auto a = szerkeszto(doboz);
  ASSERT_TRUE(lapLathato(*a));
  TTermekTermekdijLap* lap = a->TermekdijLap;
  EXPECT_FALSE(lap->UjBtn->isEnabled());
  EXPECT_EQ(lap->UjBtn->toolTip(), QStringLiteral("Hamarosan"));
  EXPECT_EQ(lap->Cimke->text(), QStringLiteral("1 db mennyiségre jutó termékdíj tételek:"));
  ASSERT_EQ(lap->SorDarab(), 1);
  const QString huf = QStringLiteral(" HUF");
  EXPECT_EQ(lap->Grid->model()->index(0, TTermekTermekdijLap::Termekdij).data().toString(), SzamFormazas(28.5, 2) + huf);

  Sql(MainConnection, QStringLiteral("insert into temptermekdijparositas (termekid,termekdijid,mennyiseg) values "
                                     "(0,%1,1)")
                          .arg(muanyag));
  lap->Megnyitas(0);
  EXPECT_EQ(lap->Osszesen(), SzamFormazas(1.5, 4) + QStringLiteral(" kg    ") + SzamFormazas(128.5, 2) + huf);
  Sql(MainConnection, QStringLiteral("insert into temptermekdijparositas (termekid,termekdijid,mennyiseg) values "
                                     "(0,%1,3)")
                          .arg(elem));
  lap->Megnyitas(0);
  EXPECT_EQ(lap->Osszesen(), SzamFormazas(158.5, 2) + huf);

  Sql(MainConnection, QStringLiteral("delete from termekdij_torzs where id=%1").arg(elem));
  a->RendbenActionExecute();
  EXPECT_EQ(Ui().szovegek().last(), QStringLiteral("Egy másik felhasználó egy olyan tételt törölt a rendszerből, ami "
                                                  "a táblázatban szerepelt!"));
  EXPECT_EQ(lap->SorDarab(), 2);
  a->PageControl1->setCurrentWidget(lap);
  lap->Grid->setCurrentIndex(lap->Grid->model()->index(0, 0));
  Ui().valaszok.push_back(QMessageBox::Yes);
  lap->TorlesExecute();
  EXPECT_EQ(Ui().kerdesek.back(), QStringLiteral("Biztos benne, hogy eltávolítja ezt a tételt a listából?"));
  a->RendbenActionExecute();
  ASSERT_EQ(a->result(), QDialog::Accepted);
  EXPECT_EQ(parositasok(doboz), QStringLiteral("%1:1").arg(muanyag));

  // A copy starts with the source's pairings and stores its own.
  auto m = szerkeszto(0, doboz);
  EXPECT_EQ(m->TermekdijLap->SorDarab(), 1);
  m->DBEditMegnevezes->setText(QStringLiteral("Doboz 2"));
  m->RendbenActionExecute();
  ASSERT_EQ(m->result(), QDialog::Accepted);
  EXPECT_EQ(parositasok(SqlSzam(MainConnection, QStringLiteral("select max(id) from termek"))),
            QStringLiteral("%1:1").arg(muanyag));
}

// Without product-fee data the page is hidden and a save leaves the
// product's pairings alone.
TEST_F(TermekTermekdijTeszt, HiddenPageLeavesThePairings) {
  const int doboz = termek(QStringLiteral("Doboz"));
  parositas(doboz, 99, 2);
  auto a = szerkeszto(doboz);
  EXPECT_FALSE(lapLathato(*a));
  a->DBVtsz->setText(QStringLiteral("4819"));
  a->RendbenActionExecute();
  ASSERT_EQ(a->result(), QDialog::Accepted);
  EXPECT_EQ(parositasok(doboz), QStringLiteral("99:2"));
}
