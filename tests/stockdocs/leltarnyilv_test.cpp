// The stock correction's windows on the offscreen platform: the entry
// window from the main menu with a line through its line window and the
// warehouse locked after it, the record sheet's total and author lines, the
// register's title, footer and line-count filter, the filter's reset modes,
// the double click and Enter, and the stock-movement list's opener.
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "app/foparancsok.h"
#include "app/mainform.h"
#include "common/listanyomtkeret.h"
#include "common/szamok.h"
#include "masterdata/szammezo.h"
#include "platform/db/lekerdezes.h"
#include "platform/report/riport.h"
#include "platform/report/riportoldal.h"
#include "session/foablakablakok.h"
#include "stockdocs/leltarkiallit.h"
#include "stockdocs/leltarkiallittetel.h"
#include "stockdocs/leltarlistanyomt.h"
#include "stockdocs/leltarnyilv.h"
#include "stockdocs/leltarnyomt.h"
#include "stockdocs/leltarszures.h"
#include "tests/stockdocs/leltarteszt.h"
#include "tests/szamlanyilv/szamlanyilvteszt.h"

namespace {

QStringList szovegek(Riport& r) {
  QStringList l;
  for (const RiportOldal& o : r.Generalas().oldalak)
    l << o.Szovegek();
  return l;
}

}  // namespace

class LeltarAblakTeszt : public LeltarTeszt {
 protected:
  void SetUp() override {
    LeltarTeszt::SetUp();
    Keszlet(fo, alma, 12);
    Keszlet(fo, korte, 5);
    NyomtatoTelepitve() = [] { return true; };
  }
  void TearDown() override {
    RiportElonezet() = {};
    FoablakAblakok().BizonylatNyilvantartas.erase(QStringLiteral("L"));
    LeltarTeszt::TearDown();
  }
  // The texts of the record sheet of the stored correction.
  QStringList jegyzokonyv(int id) {
    QStringList l;
    RiportElonezet() = [&l](Riport& r, int) {
      l = szovegek(r);
      return false;
    };
    TLeltarNyomtForm ny;
    ny.Nyomtatas(id, true, 0, QStringLiteral("leltar"), QStringLiteral("biztetel"));
    return l;
  }
};

// The main menu's command opens a new correction; a line through the line
// window locks the warehouse; the preview shows the working copy view-only;
// the save closes the window and the stock is the counted one.
TEST_F(LeltarAblakTeszt, MenuCommandRecordsACorrectionThroughItsLineWindow) {
  QStringList parancsok;
  LeltarokTelepitese([&parancsok](const QString& p, std::function<void()>) { parancsok << p; });
  EXPECT_EQ(parancsok, (QStringList{QStringLiteral("jleltrkorrekcirgztse1"), QStringLiteral("Leltrkorrekcikttekintse1")}));
  const int ceg = Foablak().CegID;
  TMainForm main;
  main.CegID = ceg;
  int elonezetMod = -1;
  QStringList elonezet;
  RiportElonezet() = [&](Riport& r, int mod) {
    elonezetMod = mod;
    elonezet = szovegek(r);
    return false;
  };
  Ui().ablakok[QStringLiteral("TLeltarKiallitForm")] = [](QDialog* d) {
    auto& a = *static_cast<TLeltarKiallitForm*>(d);
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Új leltárkorrekció rögzítése"));
    EXPECT_EQ(a.SorszamFelirat->text(), QStringLiteral("1"));
    EXPECT_EQ(a.DBRaktar->currentText(), QStringLiteral("Főraktár"));
    EXPECT_TRUE(a.DBRaktar->isEnabled());
    EXPECT_FALSE(a.PartnerPanel->isVisible());
    EXPECT_FALSE(a.FelreteszBtn->isVisible());
    Ui().ablakok[QStringLiteral("TLeltarKiallitTetelForm")] = [](QDialog* f) {
      auto& t = *static_cast<TLeltarKiallitTetelForm*>(f);
      t.DBTermekkod->setText(QStringLiteral("ALMA"));
      t.TermekAdatokBeallitasa(0, QStringLiteral("TERMEKKOD"));
      t.EditValosKeszlet->setErtek(15);
      t.ValosKeszletKilepes();
      t.ActRendbenExecute();
      return t.result();
    };
    a.ActUjTetel->trigger();
    EXPECT_EQ(a.TetelSzam(), 1);
    EXPECT_FALSE(a.DBRaktar->isEnabled()) << "the warehouse is locked by the line";
    EXPECT_EQ(a.LablecSzoveg(QStringLiteral("MENNYISEG")), SzamFormazas(3, 2));
    a.DBCim->setText(QStringLiteral("Év végi leltár"));
    emit a.DBCim->textEdited(a.DBCim->text());
    a.PreviewBtn->click();
    EXPECT_TRUE(a.isVisible());
    Ui().valaszok.push_back(QMessageBox::No);
    a.MentesBtn->click();
    return a.result();
  };
  EXPECT_TRUE(FoParancsFuttatas(QStringLiteral("jleltrkorrekcirgztse1")));
  EXPECT_TRUE(Ui().szovegek().isEmpty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(elonezetMod, 1);
  EXPECT_TRUE(elonezet.contains(QStringLiteral("LELTÁRKORREKCIÓ")));
  EXPECT_TRUE(elonezet.contains(QStringLiteral("Év végi leltár")));
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from leltar")), 1);
  EXPECT_DOUBLE_EQ(Ertek(QStringLiteral("select keszletvaltozas from biztetel where fejtipus = 'L'")).toDouble(), 3);
}

// The record sheet: a total only for several lines of one unit; no author
// line for a correction without a user (the administrator's).
TEST_F(LeltarAblakTeszt, RecordSheetTotalsOneUnitOnlyAndNamesNoAdministrator) {
  Beallitas(QStringLiteral("Keszito nyomtatása a bizonylaton"), QStringLiteral("1"));
  Foablak().FelhasznaloID = 1;
  const int egy = UjLeltar(fo, {{alma, 3}});
  const int ketto = UjLeltar(fo, {{alma, 3}, {korte, -1.5}});
  const int ketMee = UjLeltar(fo, {{alma, 1}, {korte, 1}});
  Sql(MainConnection, QStringLiteral("update biztetel set mee = 'kg' where fejtipus = 'L' and fejid = ") +
                          QString::number(ketMee) + QStringLiteral(" and termekid = ") + QString::number(korte));
  EXPECT_TRUE(Ertek(QStringLiteral("select felhasznalonev from leltar where id = ?"), {egy}).isNull());
  const QStringList elso = jegyzokonyv(egy);
  EXPECT_TRUE(elso.contains(QStringLiteral("LELTÁRKORREKCIÓ")));
  EXPECT_TRUE(elso.contains(QStringLiteral("Főraktár")));
  EXPECT_TRUE(elso.contains(QStringLiteral("Leltáros aláírása")));
  EXPECT_EQ(elso.count(SzamFormazas(3, 2)), 1) << "no total";
  EXPECT_FALSE(elso.join(QLatin1Char('|')).contains(QStringLiteral("Készítette")));
  EXPECT_TRUE(jegyzokonyv(ketto).contains(SzamFormazas(1.5, 2))) << "3 - 1.5 in one unit";
  EXPECT_FALSE(jegyzokonyv(ketMee).contains(SzamFormazas(2, 2))) << "two units: no total";
  Ui().torles();
  EXPECT_TRUE(jegyzokonyv(99).isEmpty());
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ezt a leltárkorrekciót egy másik felhasználó törölte a rendszerből!")});
}

// The register: its title and footer count; the line-count filter applies
// after the line filters, so a correction found by one line keeps its full
// count; a double click prints, Enter modifies; the list print totals.
TEST_F(LeltarAblakTeszt, RegisterCountsLinesAfterLineFilters) {
  const int egy = UjLeltar(fo, {{alma, 3}});
  const int ketto = UjLeltar(fo, {{alma, 1}, {korte, 2}});
  TLeltarSzuresForm szuro;
  TLeltarnyilvForm n(&szuro);
  n.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(n.windowTitle(), QStringLiteral("Leltárkorrekciók áttekintése (2 db)"));
  EXPECT_EQ(n.Lablec(QStringLiteral("TETELSZAM")), QStringLiteral("3 db"));
  szuro.termekkod->Szoveg->setText(QStringLiteral("KORTE"));
  n.GenerateQuery();
  EXPECT_EQ(oszlop(n, QStringLiteral("ID")), QStringList{QString::number(ketto)});
  EXPECT_EQ(oszlop(n, QStringLiteral("TETELSZAM")), QStringList{QStringLiteral("2 db")}) << "its full count";
  szuro.termekkod->Szoveg->clear();
  szuro.tetelekdb->Tol->setText(QStringLiteral("2"));
  n.GenerateQuery();
  EXPECT_EQ(oszlop(n, QStringLiteral("ID")), QStringList{QString::number(ketto)});
  EXPECT_TRUE(n.SzuroFeltetelek.join(QLatin1Char(' ')).contains(QStringLiteral("a korrigált tételek száma")));
  szuro.SzuresTorlese();
  n.GenerateQuery();

  int elonezetek = 0;
  RiportElonezet() = [&elonezetek](Riport&, int mod) {
    ++elonezetek;
    EXPECT_EQ(mod, 0);
    return false;
  };
  int modositott = -1;
  Ui().ablakok[QStringLiteral("TLeltarKiallitForm")] = [&modositott](QDialog* d) {
    modositott = static_cast<TLeltarKiallitForm*>(d)->Leltar.BizonylatID;
    d->reject();
    return d->result();
  };
  n.SorraAllas(egy);
  const QModelIndex i = n.wwDBGrid1->currentIndex();
  QTest::mouseDClick(n.wwDBGrid1->viewport(), Qt::LeftButton, {}, n.wwDBGrid1->visualRect(i).center());
  EXPECT_EQ(elonezetek, 1);
  EXPECT_EQ(modositott, -1);
  QTest::keyClick(n.wwDBGrid1, Qt::Key_Return);
  EXPECT_EQ(modositott, egy);

  QStringList lista;
  RiportElonezet() = [&lista](Riport& r, int) {
    lista = szovegek(r);
    return false;
  };
  {
    TLeltarlistanyomtForm ablak(&n, &n);
    ablak.Jog = QStringLiteral("LELTAR_LISTANYOMTATAS");
    ablak.show();
    ablak.RendbenActExecute();
  }
  EXPECT_TRUE(lista.contains(QStringLiteral("Leltárkorrekciók listája")));
  EXPECT_TRUE(lista.contains(QStringLiteral("( 2 db )")));
  EXPECT_TRUE(lista.contains(QStringLiteral("3 db"))) << lista.join(QLatin1Char('|')).toStdString();
  EXPECT_FALSE(lista.contains(QStringLiteral("Szűrőfeltételek:")));
}

// After a reset the title filter starts with "kezdődik:", the product code
// and the unit with "pontosan:"; the stock-movement list opens the register
// on its one correction.
TEST_F(LeltarAblakTeszt, FilterResetModesAndStockMovementOpener) {
  const int egy = UjLeltar(fo, {{alma, 3}});
  UjLeltar(fo, {{korte, 1}});
  {
    TLeltarSzuresForm szuro;
    szuro.cim->Mod->setCurrentIndex(2);
    szuro.SzuresTorlese();
    EXPECT_EQ(szuro.cim->Mod->currentText(), QStringLiteral("kezdődik:"));
    EXPECT_EQ(szuro.termekkod->Mod->currentText(), QStringLiteral("pontosan:"));
    EXPECT_EQ(szuro.Mee->Mod->currentText(), QStringLiteral("pontosan:"));
    EXPECT_EQ(szuro.megjegyzes->Mod->currentText(), QStringLiteral("tartalmazza:"));
  }
  LeltarokTelepitese([](const QString&, std::function<void()>) {});
  Sql(MainConnection, QStringLiteral("update leltar set kelt = '2020-01-02'"));
  QStringList lista;
  Ui().ablakok[QStringLiteral("TLeltarnyilvForm")] = [&lista](QDialog* d) {
    auto& n = *static_cast<TLeltarnyilvForm*>(d);
    n.GenerateQuery();
    lista = oszlop(n, QStringLiteral("ID"));
    d->reject();
    return d->result();
  };
  FoablakAblakok().BizonylatNyilvantartas.at(QStringLiteral("L"))(QString::number(egy));
  EXPECT_EQ(lista, QStringList{QString::number(egy)});
}

// The register's start preset over a reset filter is this year's period,
// not the year of the empty date the reset leaves in the fields.
TEST_F(LeltarAblakTeszt, StartPresetIsThisYear) {
  TLeltarSzuresForm szuro;
  szuro.SzuresTorlese();
  TLeltarnyilvForm ablak(&szuro);
  ablak.InduloElsoalaphelyzet();
  const int ev = QDate::currentDate().year();
  EXPECT_EQ(szuro.kelt.Tol->date(), QDate(ev, 1, 1));
  EXPECT_EQ(szuro.kelt.Ig->date(), QDate(ev, 12, 31));
}
