// The code lists window's grid (formats, hidden and default rows), its
// pop-up menu, the product-fee list that waits for its editor, and the
// workstation defaults.
#include <QCheckBox>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QStyleOptionViewItem>
#include <QTableView>

#include "common/megjelenites.h"
#include "masterdata/torzsfo.h"
#include "masterdata/torzsgepalap.h"
#include "masterdata/torzsgrid.h"
#include "masterdata/torzsszolgaltatasok.h"
#include "platform/registry/registry.h"
#include "session/foablakablakok.h"
#include "tests/common/cegteszt.h"

namespace {

QStyleOptionViewItem cella(TTorzsfoForm& ablak, int id, const char* mezo) {
  const int oszlop = ablak.Megjelenites->Mezok.indexOf(QString::fromLatin1(mezo));
  for (int sor = 0; sor < ablak.TorzsQ->rowCount(); ++sor)
    if (ablak.TorzsQ->index(sor, ablak.Megjelenites->Mezok.indexOf(QStringLiteral("ID"))).data().toInt() == id) {
      QStyleOptionViewItem o;
      o.initFrom(ablak.wwDBGrid1);
      ablak.Megjelenites->initStyleOption(&o, ablak.TorzsQ->index(sor, oszlop));
      return o;
    }
  ADD_FAILURE() << "no row " << id;
  return {};
}

}  // namespace

class TorzsAblakTeszt : public CegTeszt {
 protected:
  void TearDown() override {
    TorzsSzolgaltatasok() = {};
    CegTeszt::TearDown();
  }
};

// Rates with four decimals, VAT keys as percentages, due days with "nap";
// the default row bold, a hidden row in the hidden colour.
TEST_F(TorzsAblakTeszt, GridShowsFormatsDefaultAndHiddenRows) {
  Sql(MainConnection, QStringLiteral("update afakulcs set torolt='T' where id=3"));
  Sql(MainConnection, QStringLiteral("insert into devizanem (megnevezes) values ('EUR')"));
  Sql(MainConnection, QStringLiteral("insert into arfolyam (devizanem, datum, ertek) values ('EUR', '2024-01-02', 380.5)"));
  TTorzsfoForm ablak;
  ablak.show();
  ASSERT_TRUE(ablak.NodeValasztas(QStringLiteral("ÁFA kulcs")));
  const QString tizedesjel = QLocale().decimalPoint();
  EXPECT_EQ(cella(ablak, 1, "KULCS").text, QStringLiteral("27") + tizedesjel + QStringLiteral("00%"));
  EXPECT_TRUE(cella(ablak, 1, "HOSSZUNEV").font.bold());
  EXPECT_FALSE(cella(ablak, 2, "HOSSZUNEV").font.bold());
  EXPECT_EQ(cella(ablak, 3, "ROVIDNEV").backgroundBrush.color(), WinSzin(Szinek().SzinGridTorolt));
  EXPECT_EQ(cella(ablak, 2, "ROVIDNEV").backgroundBrush.style(), Qt::NoBrush);

  ASSERT_TRUE(ablak.NodeValasztas(QStringLiteral("Fizetési mód")));
  EXPECT_EQ(cella(ablak, 2, "ESEDEKESSEG").text, QStringLiteral("8 nap"));
  EXPECT_TRUE(cella(ablak, 2, "MEGNEVEZES").font.bold());

  ASSERT_TRUE(ablak.NodeValasztas(QStringLiteral("Árfolyam")));
  EXPECT_EQ(cella(ablak, 1, "ERTEK").text, QStringLiteral("380") + tizedesjel + QStringLiteral("5000"));
  EXPECT_EQ(cella(ablak, 1, "DATUM").text, QStringLiteral("2024.01.02."));
}

// The rates show date, currency, rate in this order; a column the user moved
// stays where it was put when the list is loaded again.
TEST_F(TorzsAblakTeszt, ColumnOrderOfTheListAndOfTheUser) {
  TTorzsfoForm ablak;
  ablak.show();
  ASSERT_TRUE(ablak.NodeValasztas(QStringLiteral("Árfolyam")));
  QHeaderView* fejlec = ablak.wwDBGrid1->horizontalHeader();
  const auto elso = [&] { return ablak.Megjelenites->Mezok.value(fejlec->logicalIndex(0)); };
  const auto sorrend = [&] {
    QStringList mezok;
    for (int v = 0; v < fejlec->count(); ++v)
      if (!fejlec->isSectionHidden(fejlec->logicalIndex(v)))
        mezok << ablak.Megjelenites->Mezok.value(fejlec->logicalIndex(v));
    return mezok;
  };
  EXPECT_EQ(sorrend(), (QStringList{QStringLiteral("DATUM"), QStringLiteral("DEVIZANEM"), QStringLiteral("ERTEK")}));
  fejlec->moveSection(fejlec->visualIndex(ablak.Megjelenites->Mezok.indexOf(QStringLiteral("ERTEK"))), 0);
  ASSERT_TRUE(ablak.NodeValasztas(QStringLiteral("Pénznem")));
  EXPECT_EQ(elso(), QStringLiteral("MEGNEVEZES"));
  ASSERT_TRUE(ablak.NodeValasztas(QStringLiteral("Árfolyam")));
  EXPECT_EQ(sorrend(), (QStringList{QStringLiteral("ERTEK"), QStringLiteral("DATUM"), QStringLiteral("DEVIZANEM")}));
}

// The pop-up menu: its bold title, then modify and delete, which follow the
// list's buttons.
TEST_F(TorzsAblakTeszt, PopupMenuOfTheGrid) {
  TTorzsfoForm ablak;
  ablak.show();
  const QList<QAction*> elemek = ablak.GridMenu->actions();
  ASSERT_EQ(elemek.size(), 3);
  EXPECT_EQ(elemek[0]->text(), QStringLiteral("Tételhez kapcsolódó műveletek:"));
  EXPECT_TRUE(elemek[0]->font().bold());
  EXPECT_FALSE(elemek[0]->isEnabled());
  EXPECT_EQ(elemek[1]->text(), QStringLiteral("Módosítás"));
  EXPECT_EQ(elemek[2]->text(), QStringLiteral("Törlés"));
  ASSERT_TRUE(ablak.NodeValasztas(QStringLiteral("Pénznem")));
  EXPECT_TRUE(elemek[2]->isEnabled());
  ASSERT_TRUE(ablak.NodeValasztas(QStringLiteral("Környezetvédelmi termékdíj")));
  EXPECT_FALSE(elemek[2]->isEnabled());
}

// The product-fee list opens the editor of its subsystem once that is
// installed; until then its actions wait with "Hamarosan".
TEST_F(TorzsAblakTeszt, ProductFeeListUsesTheInstalledEditor) {
  Sor(QStringLiteral("TERMEKDIJ_TORZS"), {{QStringLiteral("TIPUS"), QStringLiteral("K")}, {QStringLiteral("KTKOD"), QStringLiteral("11")},
                                           {QStringLiteral("MEGNEVEZES"), QStringLiteral("Csomagolás")},
                                           {QStringLiteral("MEE"), QStringLiteral("kg")}});
  {
    TTorzsfoForm ablak;
    ablak.show();
    ASSERT_TRUE(ablak.NodeValasztas(QStringLiteral("Környezetvédelmi termékdíj")));
    EXPECT_FALSE(ablak.UjBtn->isEnabled());
    EXPECT_EQ(ablak.ModositBtn->toolTip(), QStringLiteral("Hamarosan"));
  }
  QList<int> megnyitott;
  TorzsSzolgaltatasok().TermekdijForm = [&megnyitott](int id, QWidget*) {
    megnyitott << id;
    return 1;
  };
  TTorzsfoForm ablak;
  ablak.show();
  ASSERT_TRUE(ablak.NodeValasztas(QStringLiteral("Környezetvédelmi termékdíj")));
  EXPECT_TRUE(ablak.UjBtn->isEnabled());
  ablak.UjActExecute();
  ablak.ModositActExecute();
  EXPECT_EQ(megnyitott, (QList<int>{0, 1}));
  EXPECT_EQ(ablak.AktualisID(), 1);

  // A fee that a product pairing uses stays; one that none uses goes.
  Sor(QStringLiteral("TERMEKDIJ_PAROSITAS"), {{QStringLiteral("TERMEKDIJID"), 1}});
  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  ablak.TorlesActExecute();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ez a tétel nem törölhető, mert a rendszerben hivatkozás történik rá!")});
  Sql(MainConnection, QStringLiteral("delete from termekdij_parositas"));
  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  ablak.TorlesActExecute();
  EXPECT_EQ(ablak.TorzsQ->rowCount(), 0);
}

// The workstation's own default of warehouses and supplier profiles: offered
// on a workstation other than the server, stored in the user registry,
// cleared only by its own item; the window shows that row bold.
TEST_F(TorzsAblakTeszt, WorkstationDefault) {
  const QString nev = QStringLiteral("Alapértelmezett raktár CÉGID") + QString::number(Foablak().CegID);
  const auto tarolt = [&] { return RegistryOlvas(true, QStringLiteral("Beállítások"), nev, QStringLiteral("0")); };
  QCheckBox kozponti;
  QCheckBox aktGep;
  TGepAlapertelmezes alap(QStringLiteral("Raktar"), &kozponti, &aktGep);
  Foablak().GepNev = QStringLiteral("PENZTAR1");
  Foablak().SzerverGep = QStringLiteral("szerver");
  RegistryIr(true, QStringLiteral("Beállítások"), nev, QStringLiteral("5"));
  alap.Betoltes(5);
  EXPECT_FALSE(aktGep.isHidden());
  EXPECT_TRUE(aktGep.isChecked());
  EXPECT_EQ(kozponti.text(), QStringLiteral("Alapértelmezett felajánlás központi beállítás szerint"));
  alap.Betoltes(7);
  EXPECT_FALSE(aktGep.isChecked());
  alap.Mentes(7);
  EXPECT_EQ(tarolt(), QStringLiteral("5"));
  aktGep.setChecked(true);
  alap.Mentes(7);
  EXPECT_EQ(tarolt(), QStringLiteral("7"));
  alap.Betoltes(7);
  aktGep.setChecked(false);
  alap.Mentes(7);
  EXPECT_EQ(tarolt(), QStringLiteral("0"));

  Sor(QStringLiteral("RAKTAR"), {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Bolt")}});
  const int bolt = SqlSzam(MainConnection, QStringLiteral("select max(id) from raktar"));
  RegistryIr(true, QStringLiteral("Beállítások"), nev, QString::number(bolt));
  {
    TTorzsfoForm ablak;
    ablak.show();
    ASSERT_TRUE(ablak.NodeValasztas(QStringLiteral("Raktár")));
    EXPECT_TRUE(cella(ablak, bolt, "MEGNEVEZES").font.bold());
    EXPECT_FALSE(cella(ablak, 1, "MEGNEVEZES").font.bold());
  }

  // On the server's machine the box is hidden and saving clears the value.
  Foablak().GepNev = QStringLiteral("SZERVER");
  alap.Betoltes(bolt);
  EXPECT_TRUE(aktGep.isHidden());
  EXPECT_FALSE(aktGep.isChecked());
  EXPECT_EQ(kozponti.text(), QStringLiteral("Alapértelmezett felajánlásnak kijelöl"));
  alap.Mentes(3);
  EXPECT_EQ(tarolt(), QStringLiteral("0"));
}
