// The stock value list over a small company: every cost basis against the
// cost-price procedures at a date, the weighted average's index, the price
// levels' currency, the default start and the filter off, the correction box
// and the slow-moving rules of the filter, the slow-moving list, and the
// print's column titles.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSqlRecord>

#include "common/beallitasiras.h"
#include "common/bekerulesiar.h"
#include "common/listanyomtkeret.h"
#include "common/szamok.h"
#include "platform/report/riportoldal.h"
#include "platform/registry/registry.h"
#include "platform/ui/linkcimke.h"
#include "reports/keszleterteklista.h"
#include "reports/keszleterteklistanyomt.h"
#include "reports/keszletertekszures.h"
#include "tests/common/teruletibeallitas.h"
#include "tests/reports/keszletertekteszt.h"

class KeszletertekListaTeszt : public KeszletErtekTeszt {
 protected:
  void SetUp() override {
    KeszletErtekTeszt::SetUp();
    Sql(MainConnection, QStringLiteral("delete from beallitasok where cim like '%egységár%'"));
    RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Készletérték számítás itemindex"), QStringLiteral("0"));
    NyomtatoTelepitve() = [] { return true; };
    RiportElonezet() = [this](Riport& riport, int) {
      dokumentum = riport.Generalas();
      return false;
    };
    a = raktar(QStringLiteral("A"));
    b = raktar(QStringLiteral("B"));
  }
  void TearDown() override {
    RiportElonezet() = {};
    Ui().ablakok.clear();
    KeszletErtekTeszt::TearDown();
  }

  struct Lista {
    std::unique_ptr<TKeszletertekSzuresForm> szuro = std::make_unique<TKeszletertekSzuresForm>();
    std::unique_ptr<TKeszleterteklistaForm> ablak;
  };
  // The list as the menu opens it, the basis chosen, the filter set up.
  Lista lista(int alap, const std::function<void(TKeszletertekSzuresForm&)>& beallitas = {}, bool elfekvo = false) {
    Lista l;
    l.szuro->ElfekvoKeszlet = elfekvo;
    l.szuro->SzuresTorlese();
    l.ablak = std::make_unique<TKeszleterteklistaForm>(l.szuro.get());
    {
      const QSignalBlocker csend(l.ablak->ComboKeszletErtekAlapja);
      l.ablak->ComboKeszletErtekAlapja->setCurrentIndex(alap);
    }
    l.ablak->InduloElsoalaphelyzet();
    if (beallitas)
      beallitas(*l.szuro);
    l.ablak->show();
    QCoreApplication::processEvents();
    return l;
  }
  static void nincsSzures(TKeszletertekSzuresForm& sz) { sz.SzuresTorlese(); }
  // Unit value and stock of every listed product by id.
  static std::map<int, std::pair<double, double>> ertekek() {
    std::map<int, std::pair<double, double>> e;
    Lekerdezes q(MainConnection);
    for (q.Open(QStringLiteral("select id,egysegar::float8 as ar,mennyiseg::float8 as m from tempkeszleterteklista"));
         !q.Eof(); q.Next())
      e[q.AsInteger(QStringLiteral("id"))] = {q.AsFloat(QStringLiteral("ar")), q.AsFloat(QStringLiteral("m"))};
    return e;
  }
  static QStringList nevek(const TKeszleterteklistaForm& l) {
    QStringList n;
    for (int i = 0; i < l.SorDarab(); ++i) {
      l.wwDBGrid1->setCurrentIndex(l.wwDBGrid1->model()->index(i, 0));
      n << l.AktualisErtek(QStringLiteral("TERMEKNEV")).toString();
    }
    return n;
  }
  QStringList oldalSzovegek() const {
    QStringList t;
    for (const RiportOldal& o : dokumentum.oldalak)
      t << o.Szovegek();
    return t;
  }

  int a = 0, b = 0;
  RiportDokumentum dokumentum;
  TeruletiBeallitas magyar{Magyar()};
};

// Receipts in two warehouses, sales, a correction at a price of its own,
// an assembly in and out, a dismantling, negative stock, a product that
// only sold and one whose only receipt is after the day: each cost basis
// gives what the cost-price procedure gives, at the day and without one.
TEST_F(KeszletertekListaTeszt, AlaponkentAKoltsegArEljarasokAlapjan) {
  const int alma = termek(QStringLiteral("Alma"));
  sor({.termek = alma, .raktar = a, .valtozas = 8, .nap = 1, .ar = 80, .fejId = 1});
  sor({.termek = alma, .raktar = b, .valtozas = 6, .nap = 3, .ar = 100, .fejId = 2});
  sor({.tipus = "S", .termek = alma, .raktar = a, .valtozas = -4, .nap = 3, .ar = 150});
  sor({.tipus = "L", .termek = alma, .raktar = a, .valtozas = 2, .nap = 4, .ar = 999});
  sor({.tipus = "G", .termek = alma, .raktar = a, .valtozas = 3, .nap = 6, .ar = 121.5, .fejId = 3});
  sor({.tipus = "Y", .termek = alma, .raktar = b, .valtozas = -1, .nap = 7, .ar = 90, .fejId = 4});
  sor({.tipus = "G", .termek = alma, .raktar = a, .valtozas = -2, .nap = 8, .ar = 70, .fejId = 5});
  const int korte = termek(QStringLiteral("Körte"));  // sold below zero
  sor({.termek = korte, .raktar = a, .valtozas = 2, .nap = 1, .ar = 50, .fejId = 6});
  sor({.termek = korte, .raktar = a, .valtozas = 3, .nap = 2, .ar = 70, .fejId = 7});
  sor({.tipus = "S", .termek = korte, .raktar = a, .valtozas = -9, .nap = 3, .ar = 90});
  const int szilva = termek(QStringLiteral("Szilva"));  // sales only
  sor({.tipus = "S", .termek = szilva, .raktar = a, .valtozas = -3, .nap = 2, .ar = 40});
  const int meggy = termek(QStringLiteral("Meggy"));  // received after day 5
  sor({.tipus = "L", .termek = meggy, .raktar = a, .valtozas = 4, .nap = 2});
  sor({.termek = meggy, .raktar = a, .valtozas = 4, .nap = 9, .ar = 33.333, .fejId = 8});

  const auto kerekit = [](double x) { return KerekitesTizedesre(x, 2); };
  const std::vector<std::pair<const char*, std::function<double(int, const QDate&)>>> eljarasok{
      {"moving average", [&](int t, const QDate& d) { return CsusztatottAtlagar(t, true, d); }},
      {"moving average gross", [&](int t, const QDate& d) { return CsusztatottAtlagar(t, false, d); }},
      {"FIFO", [&](int t, const QDate& d) { return FIFOAr(t, true, d); }},
      {"FIFO gross", [&](int t, const QDate& d) { return FIFOAr(t, false, d); }},
      {"weighted average", [&](int t, const QDate& d) { return SulyozottAtlagar(t, QStringLiteral("NETTO"), d); }},
      {"weighted average gross", [&](int t, const QDate& d) { return SulyozottAtlagar(t, QStringLiteral("BRUTTO"), d); }},
      {"last purchase price", [&](int t, const QDate& d) {
         double n = 0, br = 0;
         UtolsoBeszerzesiAr(t, n, br, d);
         return n;
       }},
      {"last purchase price gross", [&](int t, const QDate& d) {
         double n = 0, br = 0;
         UtolsoBeszerzesiAr(t, n, br, d);
         return br;
       }}};
  for (const QDate& nap : {QDate(), QDate(2026, 3, 5)}) {
    for (int i = 0; i < int(eljarasok.size()); ++i) {
      Lista l = lista(8 + i, [&](TKeszletertekSzuresForm& sz) {
        sz.SzuresTorlese();
        TSzuresAblakKeret::DatumBeallitas(sz.fordulonap, nap);
      });
      const auto e = ertekek();
      for (const int t : {alma, korte, szilva, meggy}) {
        SCOPED_TRACE(std::string(eljarasok[i].first) + " " + nap.toString(Qt::ISODate).toStdString() + " product " +
                     std::to_string(t));
        ASSERT_TRUE(e.count(t));
        EXPECT_DOUBLE_EQ(kerekit(e.at(t).first), kerekit(eljarasok[i].second(t, nap)));
      }
    }
  }
  // The figures themselves, net, today: stock 12 of Alma.
  Lista fifo = lista(10, nincsSzures);
  EXPECT_DOUBLE_EQ(ertekek().at(alma).second, 12);
  // 3 x 121.5 + 6 x 100 + 3 x 80 over 12.
  EXPECT_DOUBLE_EQ(ertekek().at(alma).first, 100.375);
  EXPECT_DOUBLE_EQ(ertekek().at(korte).first, 70);  // negative: newest receipt
  EXPECT_DOUBLE_EQ(ertekek().at(szilva).first, 0);
}

// The weighted average of a busy product sums its receipt rows from their
// own index alone, net and gross, with and without a day, instead of
// visiting every sale of the product.
TEST_F(KeszletertekListaTeszt, SulyozottAtlagASajatIndexebol) {
  Sql(MainConnection, QStringLiteral("set synchronous_commit = on"));
  Sql(MainConnection, QStringLiteral("insert into BIZTETEL (FEJTIPUS, FEJID, RAKTARID, TERMEKID, TERMEKNEV, MEE, "
                                     "MENNYISEG, AFAKOD, KESZLETVALTOZAS, NETTO, BRUTTO, DATUM) "
                                     "select case when n % 6 = 0 then '+' else 'S' end, n, 1, n % 50 + 1, 'Termék', "
                                     "'db', 5, 1, case when n % 6 = 0 then 5 else -5 end, 50, 63.5, "
                                     "date '2024-01-01' + n % 365 from generate_series(1, 30000) n"));
  Sql(MainConnection, QStringLiteral("vacuum analyze BIZTETEL"));
  for (const int alap : {12, 13})
    for (const QDate& nap : {QDate(), QDate(2024, 7, 1)}) {
      Lekerdezes q(MainConnection);
      QString terv;
      for (q.Open(QStringLiteral("explain select ") + KeszletErtekOszlopSQL(alap, nap) +
                  QStringLiteral(" from termek t where t.id=7"));
           !q.Eof(); q.Next())
        terv += q.AsString(q.Rekord().fieldName(0)) + QLatin1Char('\n');
      EXPECT_TRUE(terv.contains(QLatin1String("Index Only Scan using ix_biztetel_sulyozott_termekid_datum")))
          << alap << " " << nap.toString(Qt::ISODate).toStdString() << "\n"
          << terv.toStdString();
    }
}

// Price levels: today's price, whatever the day, in the level's own
// currency and decimals; a currency setting that is not a number keeps the
// home currency with a warning. The print's value title is short for a
// three-letter code.
TEST_F(KeszletertekListaTeszt, ArszintekPenzneme) {
  const int alma = termek(QStringLiteral("Alma"), {{"nettoar", 100}, {"bruttoar3", 12.3456}});
  mozgas(alma, a, 3);
  Sql(MainConnection, QStringLiteral("insert into devizanem (megnevezes,tizedesear,tizedesveg) values ('EUR',2,1)"));
  const int eur = SqlSzam(MainConnection, QStringLiteral("select max(id) from devizanem"));
  Lekerdezes q(MainConnection);
  BeallitasIr(q, QStringLiteral("3.egységár devizaid"), QString::number(eur));
  BeallitasIr(q, QStringLiteral("1.egységár név"), QStringLiteral("Lista"));
  Lista l = lista(5, [](TKeszletertekSzuresForm& sz) { TSzuresAblakKeret::DatumBeallitas(sz.fordulonap, QDate(2020, 1, 1)); });
  EXPECT_EQ(l.ablak->ComboKeszletErtekAlapja->itemText(0), QStringLiteral("Lista (nettó)"));
  EXPECT_EQ(l.ablak->ComboKeszletErtekAlapja->itemText(5), QStringLiteral("3. egységár (bruttó)"));
  EXPECT_EQ(l.ablak->Penznem.DevizaNev, QStringLiteral("EUR"));
  // Today's price at a day before any stock: nothing in stock then.
  l.ablak->SzuresKiAct->trigger();
  EXPECT_DOUBLE_EQ(ertekek().at(alma).first, 12.3456);
  EXPECT_EQ(l.ablak->Lablec(QStringLiteral("OSSZEG")), QStringLiteral("37,0 EUR"));
  Ui().ablakok[QStringLiteral("TKeszleterteklistanyomtForm")] = [](QDialog* d) {
    static_cast<TKeszleterteklistanyomtForm*>(d)->RendbenActExecute();
    return int(QDialog::Accepted);
  };
  l.ablak->NyomtatasAct->trigger();
  EXPECT_TRUE(oldalSzovegek().contains(QStringLiteral("Készletért. (EUR)")));
  EXPECT_TRUE(oldalSzovegek().contains(QStringLiteral("Készletérték számítás alapja: 3. egységár (bruttó)")));

  BeallitasIr(q, QStringLiteral("3.egységár devizaid"), QStringLiteral("x"));
  Ui().torles();
  l.ablak->FrissitAct->trigger();
  EXPECT_EQ(l.ablak->Penznem.DevizaNev, QStringLiteral("HUF"));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A(z) \"3.egységár devizaid\" beállítás értéke nem szám, a "
                                                        "készletérték az alapértelmezett pénznemben készül!")});
  EXPECT_EQ(l.ablak->Lablec(QStringLiteral("OSSZEG")), QStringLiteral("37 HUF"));
}

// From the menu: today's stock of active products with at least one step;
// after the filter is off every stock-managed product, zero and negative
// stock and hidden ones too.
TEST_F(KeszletertekListaTeszt, AlapinditasEsSzuresKikapcsolasa) {
  const int alma = termek(QStringLiteral("Alma"), {{"nettoar", 10}});
  termek(QStringLiteral("Körte"));
  const int szilva = termek(QStringLiteral("Szilva"));
  const int rejtett = termek(QStringLiteral("Rejtett"), {{"torolt", "T"}});
  const int jovo = termek(QStringLiteral("Jövő"));
  termek(QStringLiteral("Szolgáltatás"), {{"keszletkezeles", QVariant()}});
  mozgas(alma, a, 2);
  mozgas(alma, b, 1);
  mozgas(szilva, a, -1);
  mozgas(rejtett, a, 5);
  mozgas(jovo, a, 5, QDateTime(QDate::currentDate().addDays(1), QTime(8, 0)));
  Lista l = lista(0);
  EXPECT_EQ(nevek(*l.ablak), QStringList{QStringLiteral("Alma")});
  EXPECT_EQ(l.ablak->windowTitle(), QStringLiteral("Készletérték kimutatás (1 termék)"));
  EXPECT_EQ(l.ablak->Lablec(QStringLiteral("OSSZEG")), QStringLiteral("30 HUF"));
  EXPECT_EQ(l.ablak->Lablec(QStringLiteral("MENNYISEG")), QStringLiteral("3,00"));
  EXPECT_EQ(l.ablak->SzuroFeltetelek,
            (QStringList{QStringLiteral("fordulónap: ") + QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd.")) +
                             QLatin1Char(','),
                         QStringLiteral("csak aktív (nem rejtett) termékek megjelenítése,"),
                         QStringLiteral("a készletmennyiség nagyobb egyenlő, mint 0,01.")}));
  l.ablak->SzuresKiAct->trigger();
  EXPECT_EQ(nevek(*l.ablak), (QStringList{QStringLiteral("Alma"), QStringLiteral("Jövő"), QStringLiteral("Körte"),
                                          QStringLiteral("Rejtett"), QStringLiteral("Szilva")}));
  EXPECT_DOUBLE_EQ(ertekek().at(szilva).second, -1);
  EXPECT_FALSE(l.ablak->szurtlistajelzo->isVisibleTo(l.ablak.get()));
}

// The correction box: only the day's corrections (FIFO: the stock without
// them); without a day neither OK nor Mégse closes; ticking empties and
// disables the stock range.
TEST_F(KeszletertekListaTeszt, Leltarkorrekcio) {
  const int alma = termek(QStringLiteral("Alma"), {{"nettoar", 10}});
  sor({.termek = alma, .raktar = a, .valtozas = 10, .nap = 1, .ar = 7});
  sor({.tipus = "L", .termek = alma, .raktar = a, .valtozas = -2, .nap = 5});
  const auto korrekcio = [](TKeszletertekSzuresForm& sz) {
    sz.CBleltarkorrekcio->setChecked(true);
    sz.LeltarkorrekcioKattintas();
    TSzuresAblakKeret::DatumBeallitas(sz.fordulonap, QDate(2026, 3, 5));
  };
  Lista l = lista(0, korrekcio);
  EXPECT_DOUBLE_EQ(ertekek().at(alma).second, -2);
  EXPECT_FALSE(l.szuro->keszlet->Tol->isEnabled());
  EXPECT_TRUE(l.szuro->keszlet->Tol->text().isEmpty());
  Lista f = lista(10, korrekcio);
  EXPECT_DOUBLE_EQ(ertekek().at(alma).second, 10);
  EXPECT_DOUBLE_EQ(ertekek().at(alma).first, 7);

  TSzuresAblakKeret::DatumBeallitas(f.szuro->fordulonap, QDate());
  f.szuro->show();
  for (auto* gomb : {f.szuro->RendbenBtn, f.szuro->MegseBtn}) {
    Ui().torles();
    gomb->click();
    EXPECT_TRUE(f.szuro->isVisible());
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Kérem, adja meg a leltárkorrekció napját!")});
  }
  f.szuro->CBleltarkorrekcio->click();
  EXPECT_TRUE(f.szuro->keszlet->Tol->isEnabled());
  f.szuro->MegseBtn->click();
  EXPECT_FALSE(f.szuro->isVisible());
}

// Slow-moving: in stock, no sale since the day (a negative invoice row and
// a parked invoice are no sale), in since the day; with the day emptied the
// products in stock that never sold. A negative bound is refused; a day 30
// days back is the next default.
TEST_F(KeszletertekListaTeszt, ElfekvoKeszlet) {
  const int elad = termek(QStringLiteral("Elad"));
  const int storno = termek(QStringLiteral("Storno"));
  const int parkolt = termek(QStringLiteral("Parkolt"));
  const int regi = termek(QStringLiteral("Régi eladás"));
  const int uj = termek(QStringLiteral("Új"));
  for (const int t : {elad, storno, parkolt, regi})
    sor({.termek = t, .raktar = a, .valtozas = 10, .nap = 1, .ar = 5});
  sor({.termek = uj, .raktar = a, .valtozas = 10, .nap = 20, .ar = 5});
  sor({.tipus = "S", .termek = elad, .raktar = a, .valtozas = -1, .nap = 12, .fejId = 1});
  sor({.tipus = "S", .termek = storno, .raktar = a, .valtozas = 1, .nap = 12, .fejId = 1, .mennyiseg = -1});
  Sor(QStringLiteral("szamla"), {{"id", 2}, {"tipusinfo", "F"}});
  sor({.tipus = "S", .termek = parkolt, .raktar = a, .valtozas = 0, .nap = 12, .fejId = 2, .mennyiseg = 1});
  sor({.tipus = "S", .termek = regi, .raktar = a, .valtozas = -1, .nap = 2, .fejId = 1});
  const auto nap10 = [](TKeszletertekSzuresForm& sz) { TSzuresAblakKeret::DatumBeallitas(sz.fordulonap, QDate(2026, 3, 10)); };
  Lista l = lista(0, nap10, true);
  EXPECT_EQ(l.ablak->windowTitle(), QStringLiteral("Készletérték kimutatás - elfekvő készlet (3 termék)"));
  EXPECT_EQ(nevek(*l.ablak), (QStringList{QStringLiteral("Parkolt"), QStringLiteral("Régi eladás"), QStringLiteral("Storno")}));
  TSzuresAblakKeret::DatumBeallitas(l.szuro->fordulonap, QDate());
  l.ablak->FrissitAct->trigger();
  EXPECT_EQ(nevek(*l.ablak), (QStringList{QStringLiteral("Parkolt"), QStringLiteral("Storno"), QStringLiteral("Új")}));

  l.szuro->show();
  l.szuro->keszlet->Tol->setText(QStringLiteral("-1"));
  Ui().torles();
  l.szuro->RendbenBtn->click();
  EXPECT_TRUE(l.szuro->isVisible());
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Az elfekvő (felhalmozott) készlet csak pozitív szám lehet!")});
  l.szuro->keszlet->Tol->clear();
  TSzuresAblakKeret::DatumBeallitas(l.szuro->fordulonap, QDate::currentDate().addDays(-30));
  l.szuro->RendbenBtn->click();
  EXPECT_FALSE(l.szuro->isVisible());
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Elfekvo keszlet lista napok szama"), {}),
            QStringLiteral("30"));
  Lista kovetkezo = lista(0, {}, true);
  EXPECT_EQ(TSzuresAblakKeret::Datum(kovetkezo.szuro->fordulonap), QDate::currentDate().addDays(-30));
}
