// The special prices of one product: its list with the decimals of all
// currencies, the product editor's button, and applying the list to the
// product register's filtered products in one transaction.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include "common/szamok.h"
#include "masterdata/termekegyediarak.h"
#include "masterdata/termekszerk.h"
#include "tests/masterdata/termekszatellitteszt.h"

// Checks the price window from three sides: opened alone, opened over the product register, and
// opened through the product editor. The fixture prepares two currencies with different decimals
// and two partners; ar() adds price rows, and arak() reads one product's rows back as a string for
// comparison. ablak() builds the window with the product and the caller's name, and the caller
// decides whether the mass action is offered. Questions are answered from the Ui() queue, so the
// answers are pushed before the call that asks.
class TermekEgyediArakTeszt : public TermekSzatellitTeszt {
 protected:
  void SetUp() override {
    TermekSzatellitTeszt::SetUp();
    // Only currency 1 is kept, so the largest number of decimals is known: 3 from EUR against the
    // home currency's 2.
    Sql(MainConnection, QStringLiteral("delete from devizanem where id<>1"));
    Sql(MainConnection, QStringLiteral("insert into devizanem (id,megnevezes,tizedesear) values (2,'EUR',3)"));
    Foablak().FoDevizaEgysegarTizedes = 2;
    m_anna = ugyfel(QStringLiteral("Anna Kft."));
    m_bela = ugyfel(QStringLiteral("Béla Bt."));
  }

  int ugyfel(const QString& nev) {
    Sor(QStringLiteral("ugyfel"), {{"szlanev", nev}});
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from ugyfel"));
  }

  void ar(int ugyfelId, int termekId, double ar, const QString& deviza = QStringLiteral("HUF")) {
    Sor(QStringLiteral("ugyfel_egyediarak"), {{"ugyfelid", ugyfelId}, {"termekid", termekId}, {"devizanem", deviza},
                                              {"eladasiar", ar}, {"artipus", "N"}});
  }

  // The product's special prices: partner id:price, in id order.
  QString arak(int termekId) {
    // coalesce turns "no rows" into an empty string instead of null, and the float8 cast drops
    // trailing zeros, so a price reads 1500 whatever scale the column has.
    return ertek(QStringLiteral("select coalesce(string_agg(ugyfelid||':'||eladasiar::float8, ' ' order by id),'') "
                                "from ugyfel_egyediarak where termekid=%1")
                     .arg(termekId));
  }

  std::unique_ptr<TTermekegyediarakForm> ablak(int termekId, const QString& hivo) {
    auto a = std::make_unique<TTermekegyediarakForm>();
    // The product and the caller are set before show(), so they are in place when the window
    // opens; processEvents() then handles what show() queued. The caller of this helper owns the
    // window.
    a->TermekID = termekId;
    a->HivoForm = hivo;
    a->TermekNev = QStringLiteral("Csavar");
    a->show();
    QCoreApplication::processEvents();
    return a;
  }

  int m_anna = 0;
  int m_bela = 0;
};

// Every price shows with the largest unit-price decimals of all currencies;
// without rows with the home currency's.
TEST_F(TermekEgyediArakTeszt, ListShowsPartnersWithTheLargestDecimals) {
  const int csavar = termek(QStringLiteral("Csavar"));
  const int ures = termek(QStringLiteral("Üres"));
  // Béla's row is inserted first on purpose: the list must still show Anna on top, so its order is
  // not that of insertion.
  ar(m_bela, csavar, 1500);
  ar(m_anna, csavar, 2.5, QStringLiteral("EUR"));
  auto a = ablak(csavar, QStringLiteral("TermekszerkForm"));
  const QAbstractItemModel* m = a->GridArak->model();
  ASSERT_EQ(a->SorDarab(), 2);
  EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Ártípus"));
  EXPECT_EQ(m->index(0, 1).data().toString(), QStringLiteral("Anna Kft."));
  EXPECT_EQ(m->index(0, 2).data().toString(), QStringLiteral("Nettó"));
  EXPECT_EQ(m->index(0, 3).data().toString(), SzamFormazas(2.5, 3));
  // The HUF price takes three decimals as well, although its own currency has two, because one
  // scale serves the whole column.
  EXPECT_EQ(m->index(1, 3).data().toString(), SzamFormazas(1500, 3));
  EXPECT_EQ(m->index(1, 4).data().toString(), QStringLiteral("HUF"));
  EXPECT_FALSE(a->TomegesAct->isVisible());
  EXPECT_EQ(a->GridArak->currentIndex().column(), 1);

  Ui().valaszok.push_back(QMessageBox::Yes);
  // No row is selected by the test: the window opens with Anna's row current, so that one goes and
  // Béla's 1500 remains.
  a->Torles();
  EXPECT_EQ(arak(csavar), QStringLiteral("%1:1500").arg(m_bela));
  EXPECT_EQ(a->SorDarab(), 1);
  EXPECT_EQ(ablak(ures, QStringLiteral("TermekszerkForm"))->SorDarab(), 0);
}

// "Excelbe ment" writes the list as shown, the price as a number, under a
// name without the product name's dots; it needs the list-print right.
TEST_F(TermekEgyediArakTeszt, ExportWritesTheListAsShown) {
  const int csavar = termek(QStringLiteral("Csavar"));
  ar(m_bela, csavar, 1500);
  ar(m_anna, csavar, 2.5, QStringLiteral("EUR"));
  auto a = ablak(csavar, QStringLiteral("TermeknyilvForm"));
  // The name is changed after opening, so the export has to read it at the click. The dot of "4.8"
  // disappears and the slash becomes an underscore, giving "48_M6".
  a->TermekNev = QStringLiteral("Csavar 4.8/M6");
  QString javasolt;
  const Munkafuzet m = exportalas([&a] { a->ExcelBtn->click(); }, javasolt);
  EXPECT_EQ(javasolt, QStringLiteral("Partnerek egyedi árai (Csavar 48_M6).xlsx"));
  EXPECT_EQ(m.Munkalapok(), QStringList{QStringLiteral("Munka1")});
  // One heading row and two price rows.
  ASSERT_EQ(m.SorSzam(), 3);
  QStringList cimek;
  for (int o = 0; o < m.OszlopSzam(); ++o)
    cimek << m.Ertek(0, o).ertek.toString();
  // The extra parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(cimek, (QStringList{"Kód", "Név", "Ártípus", "Egységár", "Pénznem"}));
  EXPECT_EQ(m.Ertek(1, 1).ertek.toString(), QStringLiteral("Anna Kft."));
  EXPECT_EQ(m.Ertek(1, 3).tipus, CellaTipus::Szam);
  EXPECT_DOUBLE_EQ(m.Ertek(1, 3).ertek.toDouble(), 2.5);
  EXPECT_DOUBLE_EQ(m.Ertek(2, 3).ertek.toDouble(), 1500);
  EXPECT_EQ(m.Ertek(2, 4).ertek.toString(), QStringLiteral("HUF"));

  Foablak().FelhasznaloID = 2;
  // The table lists blocked functions, so inserting a row takes the right away from user 2.
  Sql(RendszerConnection, QStringLiteral("insert into jogosultsagok (cegid,felhasznaloid,letiltottfunkcio) "
                                         "values (%1,2,'TERMEKLISTA_NYOMTATAS')")
                              .arg(Foablak().CegID));
  // Clearing the recorded messages first lets the count of 1 below stand for the refusal alone.
  Ui().torles();
  a->ExcelBtn->click();
  EXPECT_EQ(Ui().szovegek().size(), 1);
  EXPECT_TRUE(Ui().fajlKezdopontok.empty());
}

// The mass application over the register's list: the listed products get
// this product's rows, its own rows stay; an empty own list deletes every
// listed product's special prices after both questions.
TEST_F(TermekEgyediArakTeszt, ApplyingToTheFilteredListInOneTransaction) {
  const int minta = termek(QStringLiteral("Csavar M6"));
  const int masik = termek(QStringLiteral("Csavar M8"));
  const int ures = termek(QStringLiteral("Csavar M10"));
  const int kivul = termek(QStringLiteral("Anya"));
  ar(m_anna, minta, 10);
  ar(m_bela, minta, 12);
  ar(m_anna, masik, 99);
  ar(m_bela, kivul, 77);
  // The row ids are kept because equal prices would not reveal a delete followed by a fresh
  // insert; unchanged ids prove that the source product's rows were left alone.
  const QString mintaSorai = ertek(QStringLiteral("select string_agg(id::text,',' order by id) from ugyfel_egyediarak "
                                                  "where termekid=%1")
                                       .arg(minta));
  TTermeknyilvForm& nyilv = nyilvantartas(QStringLiteral("Csavar"));
  // "Anya" falls outside the filter. The source product is itself among the three, and the
  // question's count includes it.
  ASSERT_EQ(nyilv.SorDarab(), 3);

  auto a = ablak(minta, QStringLiteral("TermeknyilvForm"));
  EXPECT_TRUE(a->TomegesAct->isVisible());
  Ui().valaszok.push_back(QMessageBox::Yes);
  a->MenuArCsopAtvetClick();
  EXPECT_EQ(Ui().kerdesek.back(), QStringLiteral("Biztos benne, hogy a háttérben látható terméklistában szereplő 3 "
                                                 "termék egyedi ár beállítását felülbírálja az itt megadottal?"));
  EXPECT_EQ(Ui().szovegek().last(), QStringLiteral("Az egyedi ár beállítások átvétele befejeződött!"));
  const QString vart = QStringLiteral("%1:10 %2:12").arg(m_anna).arg(m_bela);
  EXPECT_EQ(arak(masik), vart);
  EXPECT_EQ(arak(ures), vart);
  EXPECT_EQ(arak(minta), vart);
  EXPECT_EQ(ertek(QStringLiteral("select string_agg(id::text,',' order by id) from ugyfel_egyediarak where "
                                 "termekid=%1")
                      .arg(minta)),
            mintaSorai);
  EXPECT_EQ(arak(kivul), QStringLiteral("%1:77").arg(m_bela));
  EXPECT_EQ(nyilv.AktualisID(), minta);

  auto u = ablak(ures, QStringLiteral("TermeknyilvForm"));
  // The mass application has just given this product two rows. They are removed behind the open
  // window, so its list must be queried again before it counts as empty.
  Sql(MainConnection, QStringLiteral("delete from ugyfel_egyediarak where termekid=%1").arg(ures));
  u->GenerateQueryArak();
  Ui().valaszok.push_back(QMessageBox::Yes);
  // With an empty list there are two questions, and a No to the second must leave the other
  // products' prices intact.
  Ui().valaszok.push_back(QMessageBox::No);
  u->MenuArCsopAtvetClick();
  EXPECT_EQ(arak(masik), vart);
  Ui().valaszok.push_back(QMessageBox::Yes);
  Ui().valaszok.push_back(QMessageBox::Yes);
  u->MenuArCsopAtvetClick();
  EXPECT_EQ(Ui().kerdesek.back(), QStringLiteral("Jelenleg nem adott meg egyetlen egyedi árat sem a táblázatban!\n"
                                                 "Biztos benne, hogy véglegesen törölni szeretné a beszűrt 3 termék "
                                                 "egyedi árait?"));
  // Here the earlier source product loses its rows too, since it is now just one of the listed
  // products.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from ugyfel_egyediarak where termekid in "
                                                   "(%1,%2,%3)")
                                        .arg(minta)
                                        .arg(masik)
                                        .arg(ures)),
            0);
  EXPECT_EQ(arak(kivul), QStringLiteral("%1:77").arg(m_bela));
}

// "Egyedi á&rak" of a new product saves it after the question, opens the
// window for the new id and closes the editor; from the register the menu
// item opens it for the current row.
TEST_F(TermekEgyediArakTeszt, EditorAndRegisterOpenTheWindow) {
  TermekszerkTelepitese();
  const int csavar = termek(QStringLiteral("Csavar"), {{"termekkod", "CS-6"}});
  int latott = 0;
  // The handler stores the product id the window was opened with. It captures latott by reference
  // and serves both openings in this test.
  Ui().ablakok[QStringLiteral("TTermekegyediarakForm")] = [&latott](QDialog* d) {
    auto* a = static_cast<TTermekegyediarakForm*>(d);
    latott = a->TermekID;
    EXPECT_EQ(a->TomegesAct->isVisible(), a->HivoForm == QLatin1String("TermeknyilvForm"));
    return int(QDialog::Rejected);
  };
  auto sz = std::make_unique<TTermekszerkForm>();
  sz->show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(sz->EgyediArBtn->isEnabled());
  sz->DBEditMegnevezes->setText(QStringLiteral("Anya"));
  Ui().valaszok.push_back(QMessageBox::Yes);
  sz->EgyediArBtnClick();
  const int uj = SqlSzam(MainConnection, QStringLiteral("select max(id) from termek"));
  // A greater id proves that a row was really inserted; otherwise the maximum would still be
  // csavar.
  EXPECT_GT(uj, csavar);
  EXPECT_EQ(latott, uj);
  EXPECT_EQ(sz->result(), QDialog::Accepted);

  TTermeknyilvForm& nyilv = nyilvantartas();
  // latott still holds the new product's id, so moving to the other row makes the last check tell
  // the two openings apart.
  nyilv.SorraAllas(csavar);
  auto* menu = nyilv.findChild<QAction*>(QStringLiteral("PartnerArakAct"));
  ASSERT_NE(menu, nullptr);
  menu->trigger();
  EXPECT_EQ(latott, csavar);
}
