// The components page of the product editor: the line dialog, the totals,
// the checks before the save (mixed warehouses, a component containing the
// product), the rewrite of osszetevok in the save, the take-over from
// another product and the allowed-warehouse rule.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include "common/szamok.h"
#include "masterdata/osszetevoktetel.h"
#include "masterdata/partneregyediarakszerk.h"
#include "masterdata/szammezo.h"
#include "masterdata/termekosszetevok.h"
#include "masterdata/termekszerk.h"
#include "tests/masterdata/termekszatellitteszt.h"

class TermekOsszetevokTeszt : public TermekSzatellitTeszt {
 protected:
  std::unique_ptr<TTermekszerkForm> szerkeszto(int id = 0, int masolando = 0) {
    auto a = std::make_unique<TTermekszerkForm>();
    a->HivoForm = QStringLiteral("TermeknyilvForm");
    a->TermekID = id;
    a->MasolandoTermekID = masolando;
    a->show();
    QCoreApplication::processEvents();
    return a;
  }

  // A new line through the dialog: the component, its quantity and
  // warehouse (0 = automatic); the dialog's messages land in Ui().
  void sor(TTermekszerkForm& a, int termekId, double menny, int raktar = 0) {
    Ui().ablakok[QStringLiteral("TOsszetevokTetelForm")] = [=](QDialog* d) {
      auto* t = static_cast<TOsszetevokTetelForm*>(d);
      t->DBTermeknev->setCurrentIndex(t->DBTermeknev->findData(termekId));
      t->MennyisegEdit->setErtek(menny);
      t->RaktarCombo->setCurrentIndex(std::max(0, t->RaktarCombo->findData(raktar)));
      t->ActRendbenExecute();
      return t->result();
    };
    a.PageControl1->setCurrentWidget(a.OsszetevokLap);
    a.OsszetevokLap->UjExecute();
  }

  bool lapLathato(TTermekszerkForm& a) { return a.PageControl1->isTabVisible(a.PageControl1->indexOf(a.OsszetevokLap)); }
};

// Lines of 2 db and 3 db total 5 db; a kg line empties the total. The same
// component with "Automatikus" and with a warehouse blocks the save; two
// concrete warehouses do not; the lines are stored with the new id.
TEST_F(TermekOsszetevokTeszt, TotalsMixedWarehousesAndTheSaveOfANewProduct) {
  Sor(QStringLiteral("raktar"), {{"megnevezes", "Bolt"}});
  Sor(QStringLiteral("raktar"), {{"megnevezes", "Műhely"}});
  const int csavar = termek(QStringLiteral("Csavar"));
  const int anya = termek(QStringLiteral("Anya"));
  const int olaj = termek(QStringLiteral("Olaj"), {{"mee", "kg"}});
  auto a = szerkeszto();
  EXPECT_FALSE(lapLathato(*a));
  a->DBEditMegnevezes->setText(QStringLiteral("Szerelvény"));
  a->CBOsszetevokbol->click();
  EXPECT_TRUE(lapLathato(*a));
  EXPECT_EQ(a->OsszetevokLap->Cimke->text(), QStringLiteral("1 db mennyiségre jutó összetevők:"));
  a->RendbenActionExecute();
  EXPECT_EQ(Ui().szovegek().last(), QStringLiteral("Kérem, adja meg a termék összetevőit!"));

  sor(*a, csavar, 2);
  sor(*a, anya, 3, 2);
  EXPECT_EQ(a->OsszetevokLap->Osszesen(), SzamFormazas(5, 2) + QStringLiteral(" db"));
  EXPECT_FALSE(a->OsszetevokLap->Grid->isColumnHidden(5));
  sor(*a, olaj, 0.5);
  EXPECT_EQ(a->OsszetevokLap->Osszesen(), QString());
  EXPECT_EQ(a->OsszetevokLap->SorDarab(), 3);

  sor(*a, csavar, 1, 3);
  a->RendbenActionExecute();
  EXPECT_EQ(Ui().szovegek().last(), QStringLiteral("Csavar nevű összetevő nem szerepelhet a listában konkrét és "
                                                  "automatikus raktár meghatározással együtt!"));
  EXPECT_EQ(a->PageControl1->currentWidget(), a->OsszetevokLap);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from termek")), 3);

  // The automatic line goes; the two concrete warehouses may stay.
  a->OsszetevokLap->Grid->setCurrentIndex(a->OsszetevokLap->Grid->model()->index(0, 0));
  Ui().valaszok.push_back(QMessageBox::Yes);
  a->OsszetevokLap->TorlesExecute();
  sor(*a, csavar, 4, 2);
  a->RendbenActionExecute();
  ASSERT_EQ(a->result(), QDialog::Accepted);
  const int uj = SqlSzam(MainConnection, QStringLiteral("select max(id) from termek"));
  EXPECT_EQ(ertek(QStringLiteral("select osszetevokbol from termek where id=%1").arg(uj)), QStringLiteral("T"));
  EXPECT_EQ(ertek(QStringLiteral("select string_agg(altermekid||':'||mennyiseg||'@'||raktarid, ' ' order by id) "
                                 "from osszetevok where fotermekid=%1")
                      .arg(uj)),
            QStringLiteral("%1:3@2 %2:0.5@0 %3:1@3 %3:4@2").arg(anya).arg(olaj).arg(csavar));
}

// Unticking and saving deletes the rows; a component that contains the
// product, directly or through its own components, is refused in the
// dialog and, when it got into the list meanwhile, at the save.
TEST_F(TermekOsszetevokTeszt, UntickDeletesTheRowsAndCyclesAreRefused) {
  const int fo = termek(QStringLiteral("Asztal"), {{"osszetevokbol", "T"}, {"keszletkezeles", "T"}});
  const int lap = termek(QStringLiteral("Lap"), {{"osszetevokbol", "T"}, {"keszletkezeles", "T"}});
  const int lab = termek(QStringLiteral("Láb"), {{"keszletkezeles", "T"}});
  Sor(QStringLiteral("osszetevok"), {{"fotermekid", fo}, {"altermekid", lab}, {"mennyiseg", 4}, {"raktarid", 0}});
  Sor(QStringLiteral("osszetevok"), {{"fotermekid", lap}, {"altermekid", fo}, {"mennyiseg", 1}, {"raktarid", 0}});

  auto a = szerkeszto(fo);
  EXPECT_TRUE(a->CBOsszetevokbol->isChecked());
  EXPECT_TRUE(lapLathato(*a));
  EXPECT_EQ(a->OsszetevokLap->SorDarab(), 1);
  sor(*a, lap, 1);
  EXPECT_EQ(Ui().szovegek().last(),
            QStringLiteral("Lap nevű összetevő tartalmazza ezt a terméket, így nem lehet az összetevője!"));
  EXPECT_EQ(a->OsszetevokLap->SorDarab(), 1);

  // Through another user's change the cycle is caught at the save.
  Sql(MainConnection, QStringLiteral("insert into temposszetevok (fotermekid,altermekid,mennyiseg,raktarid) "
                                     "values (0,%1,1,0)")
                          .arg(lap));
  a->OsszetevokLap->Megnyitas(0);
  a->RendbenActionExecute();
  EXPECT_EQ(Ui().szovegek().last(),
            QStringLiteral("Lap nevű összetevő tartalmazza ezt a terméket, így nem lehet az összetevője!"));

  a->CBNincsKeszletkezeles->setChecked(true);
  a->RendbenActionExecute();
  EXPECT_EQ(Ui().szovegek().last(),
            QStringLiteral("Összetevőket tartalmazó termék esetén nem kapcsolható ki a készletkezelés!"));
  a->CBNincsKeszletkezeles->setChecked(false);

  a->CBOsszetevokbol->click();
  EXPECT_FALSE(lapLathato(*a));
  a->RendbenActionExecute();
  ASSERT_EQ(a->result(), QDialog::Accepted);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from osszetevok where fotermekid=%1").arg(fo)), 0);
  EXPECT_EQ(ertek(QStringLiteral("select coalesce(osszetevokbol,'-') from termek where id=%1").arg(fo)),
            QStringLiteral("-"));
}

// "Összetevők átvétele másik termék adatlapjáról" replaces the list; a copy
// of a product keeps its components under the new id; a user allowed only
// warehouse 2 cannot touch a line of warehouse 3 but can an automatic one.
TEST_F(TermekOsszetevokTeszt, TakeOverCopyAndAllowedWarehouses) {
  Sor(QStringLiteral("raktar"), {{"megnevezes", "Bolt"}});
  Sor(QStringLiteral("raktar"), {{"megnevezes", "Műhely"}});
  const int minta = termek(QStringLiteral("Minta"), {{"osszetevokbol", "T"}, {"keszletkezeles", "T"}});
  const int csavar = termek(QStringLiteral("Csavar"));
  const int anya = termek(QStringLiteral("Anya"));
  Sor(QStringLiteral("osszetevok"), {{"fotermekid", minta}, {"altermekid", csavar}, {"mennyiseg", 2}, {"raktarid", 3}});
  Sor(QStringLiteral("osszetevok"), {{"fotermekid", minta}, {"altermekid", anya}, {"mennyiseg", 5}, {"raktarid", 0}});

  auto a = szerkeszto();
  a->DBEditMegnevezes->setText(QStringLiteral("Új"));
  a->CBOsszetevokbol->click();
  sor(*a, anya, 9);
  Ui().ablakok[QStringLiteral("TPartneregyediarakSzerkForm")] = [minta](QDialog* d) {
    auto* s = static_cast<TPartneregyediarakSzerkForm*>(d);
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Összetevők más termék alapján"));
    s->TermekCombo->setCurrentIndex(s->TermekCombo->findData(minta));
    Ui().valaszok.push_back(QMessageBox::Yes);
    s->OKBtnClick();
    return s->result();
  };
  a->OsszetevokLap->AtvetelPanel();
  EXPECT_EQ(a->OsszetevokLap->SorDarab(), 2);

  // The administrator is never restricted: a shop assistant's account.
  Foablak().FelhasznaloID = 2;
  RaktarKorlat(QStringLiteral("2"));
  auto* grid = a->OsszetevokLap->Grid;
  grid->setCurrentIndex(grid->model()->index(0, 0));
  a->OsszetevokLap->TorlesExecute();
  EXPECT_EQ(Ui().szovegek().last(), QStringLiteral("Nincs jogosultsága az érintett raktár kezeléséhez!"));
  EXPECT_EQ(a->OsszetevokLap->SorDarab(), 2);
  grid->setCurrentIndex(grid->model()->index(1, 0));
  Ui().valaszok.push_back(QMessageBox::Yes);
  a->OsszetevokLap->TorlesExecute();
  EXPECT_EQ(a->OsszetevokLap->SorDarab(), 1);
  RaktarKorlat(QString());
  Foablak().FelhasznaloID = 1;
  a.reset();

  auto m = szerkeszto(0, minta);
  EXPECT_TRUE(lapLathato(*m));
  EXPECT_EQ(m->OsszetevokLap->SorDarab(), 2);
  m->DBEditMegnevezes->setText(QStringLiteral("Minta másolat"));
  m->RendbenActionExecute();
  ASSERT_EQ(m->result(), QDialog::Accepted);
  const int uj = SqlSzam(MainConnection, QStringLiteral("select max(id) from termek"));
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from osszetevok where fotermekid=%1").arg(uj)), 2);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from osszetevok where fotermekid=%1").arg(minta)), 2);
}

// The code search finds a product by an alternative code of 5 or more
// characters; an unknown code keeps the field and says so.
TEST_F(TermekOsszetevokTeszt, LineDialogSearchesCodes) {
  const int csavar = termek(QStringLiteral("Csavar"), {{"termekkod", "CS1"}});
  Sor(QStringLiteral("termek_azonositok"), {{"termekid", csavar}, {"tipus", "T"}, {"adat", "ALT-12345"}});
  Sql(MainConnection, QStringLiteral("create temp table temposszetevok (like osszetevok including defaults including "
                                     "identity)"));
  TOsszetevokTetelForm t;
  t.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(t.windowTitle(), QStringLiteral("Új összetevő rögzítése"));
  EXPECT_TRUE(t.RaktarCombo->isHidden());
  for (const QString& kod : {QStringLiteral("CS1"), QStringLiteral("ALT-12345")}) {
    t.DBTermeknev->setCurrentIndex(-1);
    t.TermekkodEdit->setText(kod);
    t.TermekkodCikkszamKereses(QStringLiteral("TERMEKKOD"));
    EXPECT_EQ(t.DBTermeknev->currentData().toInt(), csavar) << kod.toStdString();
  }
  t.TermekkodEdit->setText(QStringLiteral("NINCS"));
  t.TermekkodCikkszamKereses(QStringLiteral("TERMEKKOD"));
  EXPECT_EQ(t.DBTermeknev->currentIndex(), -1);
  EXPECT_EQ(Ui().szovegek().last(), QStringLiteral("Ilyen termékkód nem található a terméknyilvántartásban!"));
  t.ActRendbenExecute();
  EXPECT_EQ(Ui().szovegek().last(), QStringLiteral("Kérem, válasszon ki egy összetevőt!"));
  t.DBTermeknev->setCurrentIndex(0);
  t.MennyisegEdit->setErtek(-1);
  t.ActRendbenExecute();
  EXPECT_EQ(Ui().szovegek().last(), QStringLiteral("A mennyiség nem lehet negatív szám!"));
}

// "Excelbe ment" of the components: the components' ids first, then the
// shown columns with the quantity as a number; no file without lines.
TEST_F(TermekOsszetevokTeszt, ExportStartsWithTheComponentIds) {
  const int csavar = termek(QStringLiteral("Csavar"), {{"termekkod", "CS-6"}});
  const int olaj = termek(QStringLiteral("Olaj"), {{"mee", "kg"}});
  auto a = szerkeszto();
  a->DBEditMegnevezes->setText(QStringLiteral("Szerelvény: \"A\""));
  a->CBOsszetevokbol->click();
  Ui().torles();
  a->OsszetevokLap->ExcelBtn->click();
  EXPECT_TRUE(Ui().fajlKezdopontok.empty());
  sor(*a, csavar, 2);
  sor(*a, olaj, 0.25);
  QString javasolt;
  const Munkafuzet m = exportalas([&a] { a->OsszetevokLap->ExcelBtn->click(); }, javasolt);
  EXPECT_EQ(javasolt, QStringLiteral("Összetevők listája (Szerelvény_ _A_).xlsx"));
  ASSERT_EQ(m.SorSzam(), 3);
  QStringList cimek;
  for (int o = 0; o < m.OszlopSzam(); ++o)
    cimek << m.Ertek(0, o).ertek.toString();
  EXPECT_EQ(cimek, (QStringList{"Sorszám", "Megnevezés", "Termékkód", "Cikkszám", "Mennyiség", "Mee."}));
  EXPECT_DOUBLE_EQ(m.Ertek(1, 0).ertek.toDouble(), csavar);
  EXPECT_EQ(m.Ertek(1, 2).ertek.toString(), QStringLiteral("CS-6"));
  EXPECT_DOUBLE_EQ(m.Ertek(2, 0).ertek.toDouble(), olaj);
  EXPECT_EQ(m.Ertek(2, 4).tipus, CellaTipus::Szam);
  EXPECT_DOUBLE_EQ(m.Ertek(2, 4).ertek.toDouble(), 0.25);
  EXPECT_EQ(m.Ertek(2, 5).ertek.toString(), QStringLiteral("kg"));
}
