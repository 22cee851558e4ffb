// The customer-order item list on a company database: totals of one unit
// and one currency in the footer, the spreadsheet and the print, the sort
// by date with its ties, the order of a line, and the menu's opener with
// the filter first.
#include <QAction>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>

#include "common/nyilvszures.h"
#include "orders/megrendelesnyilv.h"
#include "orders/megrendelesteteleslista.h"
#include "orders/megrendelesteteleslistanyomt.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/spreadsheet/munkafuzet.h"
#include "tests/common/bizonylatelonezet.h"
#include "tests/common/teruletibeallitas.h"
#include "tests/orders/megrendelesteszt.h"

class MegrendelesTetelekTeszt : public MegrendelesTeszt {
 protected:
  void TearDown() override {
    Ui().ablakok.clear();
    MegrendelesTeszt::TearDown();
  }
  static std::unique_ptr<TMegrendelesteteleslistaForm> lista() {
    auto l = std::make_unique<TMegrendelesteteleslistaForm>();
    l->show();
    QCoreApplication::processEvents();
    return l;
  }
  // Order 1 in HUF with Alma 2 and Körte 1, order 2 in EUR with Alma 1.
  void ketDeviza() {
    TaroltMegrendeles(1, {}, {{1, 2}, {2, 1}});
    TaroltMegrendeles(2, {{"devizanem", "EUR"}}, {{1, 1}});
  }
};

// "db" and "DB " are one unit, "kg" another; two currencies leave the money
// footers and the spreadsheet's money sums empty and print a line per
// currency; the discount goes to the spreadsheet as a fraction.
TEST_F(MegrendelesTetelekTeszt, TotalsSpreadsheetAndPrintByUnitAndCurrency) {
  TBizonylatElonezet elonezet(true);
  TeruletiBeallitas magyar(Magyar());
  ketDeviza();
  Sql(MainConnection, QStringLiteral("update megrendelestetel set kedvezmeny=12.5 where fejid=1 and termekid=1"));
  for (const auto& [mee, egyMee] : {std::pair{"DB ", true}, std::pair{"kg", false}}) {
    SCOPED_TRACE(mee);
    Sql(MainConnection, QStringLiteral("update megrendelestetel set mee='%1' where termekid=2").arg(QLatin1String(mee)));
    auto l = lista();
    EXPECT_EQ(l->windowTitle(), QStringLiteral("Vevői megrendelés-tételek listája (3 tétel)"));
    EXPECT_EQ(l->Lablec(QStringLiteral("MENNYISEG")), egyMee ? QStringLiteral("4,00") : QString());
    EXPECT_TRUE(l->Lablec(QStringLiteral("NETTO")).isEmpty());
    EXPECT_TRUE(l->Lablec(QStringLiteral("NETTOBASE")).isEmpty());
  }
  auto l = lista();
  QTemporaryDir mappa;
  const QString fajl = mappa.filePath(QStringLiteral("tetelek.xlsx"));
  Ui().fajlValaszok = {fajl};
  Ui().valaszok = {QMessageBox::No};
  l->ExcelAct->trigger();
  Munkafuzet m;
  ASSERT_TRUE(m.Megnyitas(fajl));
  QMap<QString, int> oszlopok;
  for (int c = 0; c < m.OszlopSzam(); ++c)
    oszlopok.insert(m.Ertek(0, c).ertek.toString(), c);
  double legnagyobb = 0;
  for (int r = 1; r <= 3; ++r)
    legnagyobb = std::max(legnagyobb, m.Ertek(r, oszlopok.value(QStringLiteral("Kedv."))).ertek.toDouble());
  EXPECT_DOUBLE_EQ(legnagyobb, 0.125);
  EXPECT_TRUE(m.Ertek(4, oszlopok.value(QStringLiteral("Nettó"))).ertek.toString().isEmpty());

  Ui().ablakok[QStringLiteral("TMegrendelesteteleslistanyomtForm")] = [](QDialog* d) {
    auto* p = static_cast<TMegrendelesteteleslistanyomtForm*>(d);
    p->RendbenActExecute();
    return p->result();
  };
  l->NyomtatasAct->trigger();
  ASSERT_FALSE(elonezet.dokumentum.oldalak.isEmpty());
  const QString s = OldalSzoveg(elonezet.dokumentum.oldalak.first());
  for (const QString& resz : {QStringLiteral("Vevői megrendelés-tételek listája"), QStringLiteral("( 3 tétel )"),
                              QStringLiteral("300,00 81,00 381,00 HUF"), QStringLiteral("100,00 27,00 127,00 EUR")})
    EXPECT_TRUE(s.contains(resz)) << resz.toStdString() << " in " << s.toStdString();
  EXPECT_FALSE(s.contains(QStringLiteral("Végösszesen")));
}

// The print's summary names the list's one currency; with two it heads the
// line per currency with "Összesen:".
TEST_F(MegrendelesTetelekTeszt, PrintSummaryNamesTheOneCurrency) {
  TeruletiBeallitas magyar(Magyar());
  Ui().ablakok[QStringLiteral("TMegrendelesteteleslistanyomtForm")] = [](QDialog* d) {
    auto* p = static_cast<TMegrendelesteteleslistanyomtForm*>(d);
    p->RendbenActExecute();
    return p->result();
  };
  ketDeviza();
  struct Eset {
    const char* deviza;  // of order 2
    QString cim;
    QString osszegek;
  };
  const Eset esetek[] = {
      {"EUR", QStringLiteral("Összesen:"), QStringLiteral("100,00 27,00 127,00 EUR")},
      {"HUF", QStringLiteral("Összesen (HUF):"), QStringLiteral("Összesen (HUF): 400,00 108,00 508,00")},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.deviza);
    Sql(MainConnection, QStringLiteral("update megrendeles set devizanem='%1' where id=2").arg(QLatin1String(e.deviza)));
    TBizonylatElonezet elonezet(true);
    auto l = lista();
    l->NyomtatasAct->trigger();
    ASSERT_FALSE(elonezet.dokumentum.oldalak.isEmpty());
    EXPECT_EQ(elonezet.szovegek("OsszesenCim"), QStringList{e.cim});
    const QString s = OldalSzoveg(elonezet.dokumentum.oldalak.first());
    EXPECT_TRUE(s.contains(e.osszegek)) << s.toStdString();
  }
}

// By date the ties go by order and then line, all in the chosen direction;
// so the list opens too, its lines stored against the date order.
TEST_F(MegrendelesTetelekTeszt, SortByDateThenOrderThenLine) {
  const QDate ma = QDate::currentDate();
  TaroltMegrendeles(1, {{"kelt", ma}}, {{1, 1}, {2, 1}});
  TaroltMegrendeles(2, {{"kelt", ma}}, {{1, 1}});
  TaroltMegrendeles(3, {{"kelt", ma.addDays(-1)}}, {{2, 1}});
  const auto vart = [](const QString& irany) {
    QList<int> idk;
    Lekerdezes q(MainConnection);
    for (q.Open(QStringLiteral("select mt.id from megrendelestetel mt join megrendeles m on m.id=mt.fejid order by "
                               "m.kelt %1, mt.fejid %1, mt.id %1")
                    .arg(irany));
         !q.Eof(); q.Next())
      idk << q.AsInteger(QStringLiteral("id"));
    return idk;
  };
  auto l = lista();
  EXPECT_EQ(l->ListaAzonositok(), vart(QStringLiteral("ASC")));
  for (const QString irany : {QStringLiteral("DESC"), QStringLiteral("ASC")}) {
    SCOPED_TRACE(irany.toStdString());
    l->Rendezes(QStringLiteral("KELT"), irany);
    EXPECT_EQ(l->ListaAzonositok(), vart(irany));
  }
}

// A line's order opens in the register by its number, refused while the
// register is open.
TEST_F(MegrendelesTetelekTeszt, OrderOfALine) {
  ketDeviza();
  auto l = lista();
  QList<int> sorszamok;
  Ui().ablakok[QStringLiteral("TMegrendelesnyilvForm")] = [&sorszamok](QDialog* d) {
    auto* r = static_cast<TMegrendelesnyilvForm*>(d);
    sorszamok << r->SzuroAdatok.SorszamTol.toInt() << r->SzuroAdatok.SorszamIg.toInt();
    return int(QDialog::Rejected);
  };
  ASSERT_TRUE(l->SorraAllas(l->ListaAzonositok().last()));
  const int fej = l->AktualisErtek(QStringLiteral("fejid")).toInt();
  l->BizonylatAct->trigger();
  EXPECT_EQ(sorszamok, (QList<int>{fej, fej}));

  TMegrendelesnyilvForm nyitott;
  nyitott.show();
  Ui().torles();
  l->BizonylatAct->trigger();
  EXPECT_TRUE(Ui().megnyitottAblakok.empty());
  ASSERT_EQ(Ui().szovegek().size(), 1);
  EXPECT_TRUE(Ui().szovegek().first().contains(QStringLiteral("ablak a háttérben nyitva van")));
}

// With the filter asked for first, cancelling it opens no list.
TEST_F(MegrendelesTetelekTeszt, MenuOpensTheListAfterTheFilter) {
  std::function<void()> megnyitas;
  MegrendelesteteleslistaTelepitese([&](const QString& parancs, std::function<void()> munka) {
    EXPECT_EQ(parancs, QStringLiteral("Vevimegrendelsekttelei1"));
    megnyitas = std::move(munka);
  });
  ASSERT_TRUE(megnyitas);
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Kimutatások előtt mindig legyen szűrés"),
             QStringLiteral("1"));
  ASSERT_TRUE(KimutatasElottSzures());
  Ui().ablakok[QStringLiteral("TMegrendelesSzuresForm")] = [](QDialog*) { return int(QDialog::Rejected); };
  Ui().ablakok[QStringLiteral("TMegrendelesteteleslistaForm")] = [](QDialog*) { return int(QDialog::Rejected); };
  megnyitas();
  EXPECT_EQ(Ui().megnyitottAblakok, std::vector<QString>{QStringLiteral("TMegrendelesSzuresForm")});
}
