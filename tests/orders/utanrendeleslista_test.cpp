// The reorder list on a company database: what counts as stock, ordered
// and arriving, the shapes per warehouse and over every warehouse, the last
// supplier order with its ties, the totals of one unit and one currency,
// the supplier orders recorded from the list, the supplier filter and its
// print.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTableView>
#include <QtTest/QTest>

#include "orders/utanrendeleslista.h"
#include "orders/utanrendeleslistanyomt.h"
#include "orders/utanrendelesszures.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "purchasing/szallmegrendelesrogzit.h"
#include "tests/common/bizonylatelonezet.h"
#include "tests/common/teruletibeallitas.h"
#include "tests/orders/megrendelesteszt.h"

namespace {

const QDate kMa = QDate::currentDate();

struct ListaSor {
  int id, rid;
  double keszlet, rendeles, erkezik, mindb, potlas;
  bool operator==(const ListaSor&) const = default;
};

void PrintTo(const ListaSor& s, std::ostream* os) {
  *os << "{" << s.id << "," << s.rid << ": " << s.keszlet << " " << s.rendeles << " " << s.erkezik << " " << s.mindb
      << " " << s.potlas << "}";
}

}  // namespace

class UtanrendelesTeszt : public MegrendelesTeszt {
 protected:
  void SetUp() override {
    MegrendelesTeszt::SetUp();
    Urites({QStringLiteral("szmegrendeles"), QStringLiteral("szmegrendelestetel")});
    szuro = std::make_unique<TUtanrendelesSzuresForm>();
  }
  void TearDown() override {
    Ui().ablakok.clear();
    szuro.reset();
    MegrendelesTeszt::TearDown();
  }
  // The list as the menu opens it, with the mode combo at the index.
  std::unique_ptr<TUtanrendeleslistaForm> lista(int mod = 1) {
    RegistryIr(true, QStringLiteral("Beállítások"),
               QStringLiteral("Utanrendelendo termekek minkeszlet raktarankent CÉGID") + QString::number(Foablak().CegID),
               QString::number(mod));
    auto l = std::make_unique<TUtanrendeleslistaForm>(szuro.get());
    l->Init();
    szuro->SzuresTorlese();
    l->show();
    QCoreApplication::processEvents();
    return l;
  }
  void termek(int id, double minkeszlet, double rminkeszlet = 0) {
    Sql(MainConnection, QStringLiteral("update termek set minkeszlet=%1, rminkeszlet=%2 where id=%3")
                            .arg(minkeszlet)
                            .arg(rminkeszlet)
                            .arg(id));
  }
  void keszlet(int termekId, int raktar, double mennyiseg) {
    Sor(QStringLiteral("biztetel"), {{"fejtipus", "+"}, {"fejid", 1}, {"termekid", termekId}, {"raktarid", raktar},
                                     {"mennyiseg", mennyiseg}, {"keszletvaltozas", mennyiseg}, {"datum", kMa}});
  }
  // A supplier order of the supplier with one line per (product, quantity,
  // net unit price) in the warehouse; its id.
  int szallitoiRendeles(int ugyfel, const QDate& kelt, const QString& deviza,
                        const QList<std::tuple<int, double, double>>& tetelek, const QVariant& beerkezett = {},
                        int raktar = 1) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("insert into szmegrendeles (id, ugyfelid, fizmodkod, szallmodkod, kelt, tizedesbeallitasok, "
                          "devizanem, beerkezett) select coalesce(max(id), 0) + 1, ?, 1, 1, ?, '2002', ?, ? from "
                          "szmegrendeles returning id"),
           {ugyfel, kelt.startOfDay(), deviza, beerkezett});
    const int id = q.AsInteger(QStringLiteral("id"));
    for (const auto& [t, mennyiseg, ar] : tetelek)
      q.ExecSQL(QStringLiteral("insert into szmegrendelestetel (fejid, raktarid, termekid, termeknev, mee, mennyiseg, "
                               "egysegarnetto, egysegarbrutto, afakod, arkategid) select ?, ?, id, megnevezes, 'db', ?, "
                               "?, ?, 1, 1 from termek where id = ?"),
                {id, raktar, mennyiseg, ar, ar * 1.27, t});
    return id;
  }
  static QList<ListaSor> sorok() {
    QList<ListaSor> l;
    Lekerdezes q(MainConnection);
    for (q.Open(QStringLiteral("select * from temputanrendeleslista order by id, rid")); !q.Eof(); q.Next())
      l << ListaSor{q.AsInteger(QStringLiteral("id")),          q.AsInteger(QStringLiteral("rid")),
                 q.AsFloat(QStringLiteral("keszlet")),       q.AsFloat(QStringLiteral("rendeles")),
                 q.AsFloat(QStringLiteral("erkezik")),       q.AsFloat(QStringLiteral("mindb")),
                 q.AsFloat(QStringLiteral("potlas"))};
    return l;
  }
  void raktarak() {
    Sor(QStringLiteral("raktar"), {{"megnevezes", "Bolt"}});
    Sor(QStringLiteral("raktar"), {{"megnevezes", "Régi"}, {"torolt", "T"}});
  }

  std::unique_ptr<TUtanrendelesSzuresForm> szuro;
};

// Open customer orders ("F" or none) count as ordered, supplier orders not
// yet arrived as arriving; a shortfall of exactly 0 drops the row, large
// orders make one over the minimum. One warehouse: the overall minimum, no
// warehouse column, mode choice or stock information.
TEST_F(UtanrendelesTeszt, OrderedArrivingAndShortfall) {
  Sor(QStringLiteral("termek"), {{"megnevezes", "Szilva"}, {"mee", "db"}, {"afakod", 1}, {"keszletkezeles", "T"}});
  termek(1, 10, 99);
  termek(2, 5);
  keszlet(1, 1, 4);
  keszlet(2, 1, 5);
  keszlet(3, 1, 20);
  int id = 0;
  for (const char* statusz : {"F", "", "K", "E"}) {
    ++id;
    TaroltMegrendeles(id, {{"statusz", *statusz ? QVariant(QString::fromLatin1(statusz)) : QVariant()}},
                      {{1, double(id)}});
  }
  TaroltMegrendeles(++id, {}, {{3, 25}});
  szallitoiRendeles(2, kMa, QStringLiteral("HUF"), {{1, 3, 10}});
  szallitoiRendeles(2, kMa, QStringLiteral("HUF"), {{1, 5, 10}}, kMa.startOfDay());
  auto l = lista();
  EXPECT_EQ(sorok(), (QList<ListaSor>{{1, 1, 4, 3, 3, 10, 6}, {3, 1, 20, 25, 0, 0, 5}}));
  EXPECT_EQ(l->windowTitle(), QStringLiteral("Utánrendelendő termékek listája (2 sor)"));
  EXPECT_FALSE(l->ComboMinKeszlet->isVisibleTo(l.get()));
  EXPECT_FALSE(l->KeszletInfoAct->isVisible());
  const QStringList latszo = [&] {
    QStringList f;
    for (int c = 0; c < l->wwDBGrid1->model()->columnCount(); ++c)
      if (!l->wwDBGrid1->isColumnHidden(c))
        f << l->wwDBGrid1->model()->headerData(c, Qt::Horizontal).toString();
    return f;
  }();
  EXPECT_FALSE(latszo.contains(QStringLiteral("Raktár")));
}

// Without a minimum the shortfall is what the rounded stock and orders lack,
// to the quantity decimals; the stock flag counts in either letter case.
TEST_F(UtanrendelesTeszt, ShortfallWithoutMinimum) {
  for (const char* jelzo : {"t", "F"})
    Sor(QStringLiteral("termek"), {{"megnevezes", "Szilva"}, {"mee", "db"}, {"afakod", 1}, {"keszletkezeles", jelzo}});
  keszlet(1, 1, -2.345);
  keszlet(2, 1, 1.004);
  TaroltMegrendeles(1, {}, {{2, 1.004}});
  keszlet(3, 1, -1);
  keszlet(4, 1, -5);
  auto l = lista();
  EXPECT_EQ(sorok(), (QList<ListaSor>{{1, 1, -2.35, 0, 0, 0, 2.35}, {3, 1, -1, 0, 0, 0, 1}}));
}

// A minimum against whole and fractional quantities, and order lines whose
// double sum is whole or not: the numbers that the minimum less the rounded
// stock, arriving and ordered quantities give through the double.
TEST_F(UtanrendelesTeszt, ShortfallOfWholeAndFractionalQuantities) {
  for (const char* nev : {"Barack", "Dió", "Eper"})
    Sor(QStringLiteral("termek"),
        {{"megnevezes", QString::fromUtf8(nev)}, {"mee", "db"}, {"afakod", 1}, {"keszletkezeles", "T"}});
  termek(1, 10);
  keszlet(1, 1, 4);
  termek(2, 2.5);
  keszlet(2, 1, 1);
  termek(3, 10);
  keszlet(3, 1, 3.333);
  TaroltMegrendeles(1, {}, {{4, 0.1}, {4, 0.2}});
  termek(5, 5);
  keszlet(5, 1, 1);
  TaroltMegrendeles(2, {}, {{5, 3}, {5, 4}});
  auto l = lista();
  EXPECT_EQ(sorok(), (QList<ListaSor>{{1, 1, 4, 0, 0, 10, 6},
                                      {2, 1, 1, 0, 0, 2.5, 1.5},
                                      {3, 1, 3.33, 0, 0, 10, 6.67},
                                      {4, 1, 0, 0.3, 0, 0, 0.3},
                                      {5, 1, 1, 7, 0, 5, 11}}));
}

// Several warehouses: per warehouse one row per product and live warehouse
// against its own minimum (a warehouse without movement too); over every
// warehouse one row per product with RID 0, the stock of every warehouse
// (deleted ones too) against the overall minimum.
TEST_F(UtanrendelesTeszt, ShapesPerWarehouseAndGlobal) {
  raktarak();
  termek(1, 10, 4);
  keszlet(1, 1, 3);
  keszlet(1, 3, 2);
  struct Eset {
    const char* nev;
    int mod;
    QList<ListaSor> sorok;
    QString raktarnev;
  };
  const Eset esetek[] = {
      {"Raktáranként", 1, {{1, 1, 3, 0, 0, 4, 1}, {1, 2, 0, 0, 0, 4, 4}}, QStringLiteral("Főraktár")},
      {"Globálisan", 0, {{1, 0, 5, 0, 0, 10, 5}}, QStringLiteral("Összes raktár készlete")},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    auto l = lista(e.mod);
    EXPECT_TRUE(l->ComboMinKeszlet->isVisibleTo(l.get()));
    EXPECT_EQ(sorok(), e.sorok);
    EXPECT_EQ(l->AktualisErtek(QStringLiteral("raktarneve")).toString(), e.raktarnev);
    EXPECT_EQ(l->Raktarankent, e.mod == 1);
    EXPECT_EQ(l->RendelesSorok().Globalis, e.mod == 0);
  }
}

// The grid opens by name in the collation (an accented first letter among
// its plain ones), then product, then warehouse, in either mode: the table
// is built in that order and read as it lies.
TEST_F(UtanrendelesTeszt, RowsInNameOrder) {
  raktarak();
  for (const char* nev : {"Barack", "Ágota", "Körte"})
    Sor(QStringLiteral("termek"), {{"megnevezes", QString::fromUtf8(nev)}, {"mee", "db"}, {"afakod", 1},
                                   {"keszletkezeles", "T"}});
  for (int t : {1, 2, 3, 4, 5})
    termek(t, 10, 4);
  const auto racs = [](TUtanrendeleslistaForm& l) {
    QList<std::pair<int, int>> s;
    for (int i = 0; i < l.SorDarab(); ++i) {
      l.wwDBGrid1->setCurrentIndex(l.wwDBGrid1->model()->index(i, 0));
      s << std::pair{l.AktualisID(), l.AktualisErtek(QStringLiteral("rid")).toInt()};
    }
    return s;
  };
  auto l = lista(1);
  EXPECT_EQ(racs(*l), (QList<std::pair<int, int>>{
                         {4, 1}, {4, 2}, {1, 1}, {1, 2}, {3, 1}, {3, 2}, {2, 1}, {2, 2}, {5, 1}, {5, 2}}));
  l = lista(0);
  EXPECT_EQ(racs(*l), (QList<std::pair<int, int>>{{4, 0}, {1, 0}, {3, 0}, {2, 0}, {5, 0}}));
}

// The last supplier order by date, a tie by the higher id, its last line of
// the product; a product never ordered has no supplier, prices or costs.
// Totals only with one unit and one currency among the rows with an order.
TEST_F(UtanrendelesTeszt, LastSupplierOrderAndTotals) {
  TeruletiBeallitas magyar(Magyar());
  termek(1, 10);
  termek(2, 3);
  szallitoiRendeles(1, kMa.addDays(-1), QStringLiteral("HUF"), {{1, 1, 9}}, kMa.startOfDay());
  szallitoiRendeles(1, kMa, QStringLiteral("HUF"), {{1, 1, 10}}, kMa.startOfDay());
  const int utolso = szallitoiRendeles(2, kMa, QStringLiteral("HUF"), {{1, 1, 11}, {1, 1, 12}}, kMa.startOfDay());
  auto l = lista();
  ASSERT_TRUE(l->SorraAllas(1));
  EXPECT_EQ(l->AktualisErtek(QStringLiteral("szmid")).toInt(), utolso);
  EXPECT_EQ(l->AktualisErtek(QStringLiteral("szallitoneve")).toString(), QStringLiteral("Másik Bt"));
  EXPECT_DOUBLE_EQ(l->AktualisErtek(QStringLiteral("utrendar")).toDouble(), 12);
  EXPECT_DOUBLE_EQ(l->AktualisErtek(QStringLiteral("potlasar")).toDouble(), 120);
  ASSERT_TRUE(l->SorraAllas(2));
  EXPECT_EQ(l->AktualisErtek(QStringLiteral("szmid")).toInt(), 0);
  EXPECT_TRUE(l->AktualisErtek(QStringLiteral("szallitoneve")).isNull());
  EXPECT_TRUE(l->AktualisErtek(QStringLiteral("potlasar")).isNull());
  // Without a supplier its items leave the menu, and come back after it.
  l->EgyebMenu->popup(QPoint());
  QCoreApplication::processEvents();
  EXPECT_FALSE(l->SzallitoAdatlapAct->isVisible());
  EXPECT_FALSE(l->UtolsoRendelesAct->isVisible());
  l->EgyebMenu->hide();
  EXPECT_TRUE(l->SzallitoAdatlapAct->isVisible());
  EXPECT_EQ(l->Lablec(QStringLiteral("POTLAS")), QStringLiteral("13,00"));
  EXPECT_EQ(l->Lablec(QStringLiteral("MEE")), QStringLiteral("db"));
  EXPECT_EQ(l->Lablec(QStringLiteral("POTLASAR")), QStringLiteral("120,00"));
  EXPECT_EQ(l->Lablec(QStringLiteral("DEVIZANEM")), QStringLiteral("HUF"));

  Sql(MainConnection, QStringLiteral("update termek set mee='DB ' where id=2"));
  szallitoiRendeles(2, kMa, QStringLiteral("EUR"), {{2, 1, 1}}, kMa.startOfDay());
  l->Frissites();
  EXPECT_EQ(l->KozosMee, QStringLiteral("db"));
  EXPECT_TRUE(l->Lablec(QStringLiteral("POTLASAR")).isEmpty());
  EXPECT_TRUE(l->Lablec(QStringLiteral("DEVIZANEM")).isEmpty());
  Sql(MainConnection, QStringLiteral("update termek set mee='kg' where id=2"));
  l->Frissites();
  EXPECT_TRUE(l->Lablec(QStringLiteral("POTLAS")).isEmpty());
  EXPECT_TRUE(l->Lablec(QStringLiteral("MEE")).isEmpty());
}

// The words handed to the supplier-order window: the whole list of one
// supplier, of none, or of several after the question; "Nem" stops with the
// advice to filter. The current row for "AKTSOR".
TEST_F(UtanrendelesTeszt, SupplierOrdersFromTheList) {
  termek(1, 10);
  termek(2, 3);
  struct Eset {
    const char* nev;
    QList<int> szallitok;  // the last supplier of Alma and Körte (0 none)
    std::deque<QMessageBox::StandardButton> valaszok;
    QString mod;  // empty: the window does not open
    int kerdesek;
  };
  const Eset esetek[] = {
      {"nincs szállító", {0, 0}, {}, QStringLiteral("TELJESLISTA|0"), 0},
      {"egy szállító", {2, 0}, {}, QStringLiteral("TELJESLISTA|2"), 0},
      {"két szállító, Igen", {2, 1}, {QMessageBox::Yes}, QStringLiteral("TELJESLISTA|0"), 1},
      {"két szállító, Nem", {2, 1}, {QMessageBox::No}, QString(), 1},
  };
  TSzallMegrendeles atadott;
  const auto atvetel = [&atadott] {
    Ui().ablakok[QStringLiteral("TSzallMegrendelesRogzitForm")] = [&atadott](QDialog* d) {
      atadott = static_cast<TSzallMegrendelesRogzitForm*>(d)->Megrendeles;
      return int(QDialog::Rejected);
    };
    // Without a supplier the order window asks for one.
    Ui().ablakok[QStringLiteral("TPartnernyilvForm")] = [](QDialog*) { return int(QDialog::Rejected); };
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Urites({QStringLiteral("szmegrendeles"), QStringLiteral("szmegrendelestetel")});
    for (int i = 0; i < 2; ++i)
      if (e.szallitok[i] > 0)
        szallitoiRendeles(e.szallitok[i], kMa, QStringLiteral("HUF"), {{i + 1, 1, 5}}, kMa.startOfDay());
    auto l = lista();
    Ui().torles();
    atvetel();
    Ui().valaszok = e.valaszok;
    atadott = TSzallMegrendeles();
    l->TeljesListaAct->trigger();
    EXPECT_EQ(int(Ui().kerdesek.size()), e.kerdesek);
    EXPECT_EQ(atadott.ForrasIDLista, e.mod);
    if (e.mod.isEmpty()) {
      EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Szűrje be a listát egy adott szállítóra!")});
      continue;
    }
    EXPECT_EQ(atadott.ForrasTipus, QStringLiteral("UTANRENDELESLISTA"));
    EXPECT_EQ(atadott.Utanrendeles.Sorok.size(), 2);
  }
  auto l = lista();
  ASSERT_TRUE(l->SorraAllas(2));
  l->KivalasztottSorAct->trigger();
  EXPECT_EQ(atadott.ForrasIDLista, QStringLiteral("AKTSOR"));
  EXPECT_EQ(atadott.Utanrendeles.Sorok.value(atadott.Utanrendeles.AktualisSor).ID, 2);
  EXPECT_DOUBLE_EQ(atadott.Utanrendeles.Sorok.value(atadott.Utanrendeles.AktualisSor).Potlas, 3);
}

// A supplier picked from master data filters by its id until its name is
// edited, then by the name in the chosen mode; "Mégse" keeps the ticks.
TEST_F(UtanrendelesTeszt, SupplierFilterAndCancelledTicks) {
  Sql(MainConnection, QStringLiteral("update ugyfel set szlanev='Vevő Kft' where id=2"));
  termek(1, 10);
  termek(2, 3);
  szallitoiRendeles(1, kMa, QStringLiteral("HUF"), {{1, 1, 5}}, kMa.startOfDay());
  szallitoiRendeles(2, kMa, QStringLiteral("EUR"), {{2, 1, 5}}, kMa.startOfDay());
  auto l = lista();
  TSzuresAblakKeret::TorzsbolValasztas(*szuro->ugyfelnev, 2, QStringLiteral("Vevő Kft"));
  l->Frissites();
  EXPECT_EQ(sorok().size(), 1);
  EXPECT_EQ(l->AktualisID(), 2);
  szuro->show();
  QCoreApplication::processEvents();
  QTest::keyClick(szuro->ugyfelnev->Szoveg, Qt::Key_End);
  QTest::keyClicks(szuro->ugyfelnev->Szoveg, QStringLiteral(" "));
  QTest::keyClick(szuro->ugyfelnev->Szoveg, Qt::Key_Backspace);
  szuro->hide();
  EXPECT_EQ(szuro->ugyfelnev->TorzsID, 0);
  l->Frissites();
  EXPECT_EQ(sorok().size(), 2) << "both suppliers are named so";

  szuro->SzuresTorlese();
  const auto pipa = [](QListWidget* lista, const QString& felirat, Qt::CheckState allapot) {
    for (int i = 0; i < lista->count(); ++i)
      if (lista->item(i)->text() == felirat)
        lista->item(i)->setCheckState(allapot);
  };
  Ui().ablakok[QStringLiteral("TUtanrendelesSzuresForm")] = [&](QDialog* d) {
    pipa(szuro->DevizanemCLB->Lista, QStringLiteral("EUR"), Qt::Checked);
    szuro->RendbenBtn->click();
    return d->result();
  };
  l->SzuresAct->trigger();
  EXPECT_EQ(sorok().size(), 1);
  Ui().ablakok[QStringLiteral("TUtanrendelesSzuresForm")] = [&](QDialog* d) {
    pipa(szuro->DevizanemCLB->Lista, QStringLiteral("EUR"), Qt::Unchecked);
    szuro->MegseBtn->click();
    return d->result();
  };
  l->SzuresAct->trigger();
  l->Frissites();
  EXPECT_EQ(sorok().size(), 1) << "the cancelled untick changed nothing";
}

// Per warehouse the print always has the second line with code, article
// number and warehouse; rows of different units have no totals.
TEST_F(UtanrendelesTeszt, PrintSecondLineAndTotals) {
  TBizonylatElonezet elonezet(true);
  TeruletiBeallitas magyar(Magyar());
  raktarak();
  Sql(MainConnection, QStringLiteral("update termek set termekkod='ALMA-1' where id=1"));
  termek(1, 0, 4);
  termek(2, 0, 2);
  auto l = lista();
  Ui().ablakok[QStringLiteral("TUtanrendeleslistanyomtForm")] = [](QDialog* d) {
    auto* p = static_cast<TUtanrendeleslistanyomtForm*>(d);
    EXPECT_FALSE(p->CBTermekkodEsCikkszam->isVisibleTo(p));
    p->RendbenActExecute();
    return p->result();
  };
  l->NyomtatasAct->trigger();
  ASSERT_FALSE(elonezet.dokumentum.oldalak.isEmpty());
  QString s = OldalSzoveg(elonezet.dokumentum.oldalak.first());
  for (const QString& resz : {QStringLiteral("( 4 sor )"), QStringLiteral("Termékkód"), QStringLiteral("ALMA-1"),
                              QStringLiteral("Bolt"), QStringLiteral("Összesen:"), QStringLiteral("12,00")})
    EXPECT_TRUE(s.contains(resz)) << resz.toStdString() << " in " << s.toStdString();

  Sql(MainConnection, QStringLiteral("update termek set mee='kg' where id=2"));
  l->Frissites();
  elonezet.dokumentum = {};
  l->NyomtatasAct->trigger();
  ASSERT_FALSE(elonezet.dokumentum.oldalak.isEmpty());
  s = OldalSzoveg(elonezet.dokumentum.oldalak.first());
  EXPECT_FALSE(s.contains(QStringLiteral("Összesen:")));
}
