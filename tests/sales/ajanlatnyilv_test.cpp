// The quote register, its conversions and the quote item list on a company
// database: the main menu's and the expired counter's openings, the status
// filter's refusal, the row colours, the status command, the conversions
// from one and from several quotes with their refusals and questions, one
// quote opened from the item list, the item list's line filter, totals and
// spreadsheet, and both list prints.
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTemporaryDir>
#include <algorithm>
#include <type_traits>

#include "common/megjelenites.h"
#include "common/szamok.h"
#include "platform/registry/registry.h"
#include "platform/spreadsheet/munkafuzet.h"
#include "sales/ajanlatlistanyomt.h"
#include "sales/ajanlatnyilv.h"
#include "sales/ajanlatszures.h"
#include "sales/ajanlatteteleslista.h"
#include "sales/ajanlatteteleslistanyomt.h"
#include "sales/szallitolevelkiallit.h"
#include "session/foablakadatok.h"
#include "tests/common/bizonylatelonezet.h"
#include "tests/sales/szolgteszt.h"
#include "tests/szamlanyilv/szamlanyilvteszt.h"

namespace {

const QDate kMa = QDate::currentDate();

}  // namespace

class AjanlatnyilvTeszt : public SzolgTeszt {
 protected:
  void SetUp() override {
    SzolgTeszt::SetUp();
    Foablak().FoDevizaVegTizedes = 0;
    szuro = std::make_unique<TAjanlatSzuresForm>();
  }
  void TearDown() override {
    szuro.reset();
    SzolgTeszt::TearDown();
  }

  // A stored quote of customer 1 issued this month, valid for five days.
  int ajanlat(int id, const QVariantMap& mezok = {}, const QList<std::pair<int, double>>& tetelek = {{1, 1}}) {
    QVariantMap fej{{"kelt", QDate(kMa.year(), kMa.month(), 1)}, {"netto", 1000}, {"afa", 270}, {"brutto", 1270},
                    {"esedekesseg", kMa.addDays(5)}};
    for (auto it = mezok.begin(); it != mezok.end(); ++it)
      fej.insert(it.key(), it.value());
    return Tarolt(AjanlatFajta(), id, fej, tetelek);
  }
  template <class Ablak>
  std::unique_ptr<Ablak> nyitas(int szurtId = 0) {
    auto ablak = std::make_unique<Ablak>(szuro.get());
    if constexpr (std::is_same_v<Ablak, TAjanlatnyilvForm>)
      ablak->SzurtBizonylatID = szurtId;
    ablak->show();
    QCoreApplication::processEvents();
    return ablak;
  }
  // The main window's command, the register handed to the work when shown.
  void parancsbol(const char* parancs, const std::function<void(TAjanlatnyilvForm&)>& munka) {
    std::map<QString, std::function<void()>> parancsok;
    AjanlatnyilvTelepitese([&parancsok](const QString& p, std::function<void()> m) { parancsok[p] = std::move(m); });
    bool mutatva = false;
    Ui().ablakok[QStringLiteral("TAjanlatnyilvForm")] = [&](QDialog* d) {
      d->show();
      QCoreApplication::processEvents();
      munka(*static_cast<TAjanlatnyilvForm*>(d));
      mutatva = true;
      return int(QDialog::Rejected);
    };
    parancsok.at(QString::fromLatin1(parancs))();
    EXPECT_TRUE(mutatva);
  }
  // The delivery-note window records its sources and saves, or is
  // cancelled.
  void szallitolevelAblak(bool mentes) {
    Ui().ablakok[QStringLiteral("TSzallitolevelKiallitForm")] = [this, mentes](QDialog* d) {
      auto* ablak = static_cast<TSzallitolevelKiallitForm*>(d);
      forrasok << QStringLiteral("%1 %2 %3").arg(ablak->Szallitolevel.ForrasID).arg(ablak->Szallitolevel.ForrasTipus,
                                                                                    ablak->Szallitolevel.ForrasIDLista);
      if (!mentes)
        return int(QDialog::Rejected);
      ablak->Szallitolevel.MentettID = 99;
      return int(QDialog::Accepted);
    };
  }
  static QStringList azonositok(const TNyilvantartasKeret& n, const char* mezo = "ID") {
    return oszlop(n, QString::fromLatin1(mezo));
  }
  static QString statuszok() {
    return Ertek(QStringLiteral("select string_agg(id||':'||coalesce(statusz,'-')||buildno, ' ' order by id) "
                                "from arajanlat"))
        .toString();
  }

  std::unique_ptr<TAjanlatSzuresForm> szuro;
  QStringList forrasok;
};

// "Árajánlatok": the quotes in progress of this period; "Lejárt
// árajánlatok:": those in progress valid until yesterday at the latest.
TEST_F(AjanlatnyilvTeszt, MenuAndExpiredCounterOpenings) {
  ajanlat(1);
  ajanlat(2, {{"statusz", "T"}});
  ajanlat(3, {{"statusz", "F"}, {"esedekesseg", kMa.addDays(-3)}});
  ajanlat(4, {{"kelt", QDate(kMa.year() - 1, 6, 1)}, {"esedekesseg", kMa.addDays(-1)}});
  ajanlat(5, {{"esedekesseg", kMa}});
  szuro.reset();  // the openers make their own
  parancsbol("rajnlatok1", [](TAjanlatnyilvForm& n) {
    EXPECT_EQ(n.windowTitle(), QStringLiteral("Árajánlatok áttekintése (2 ajánlat)"));
    EXPECT_EQ(azonositok(n), (QStringList{QStringLiteral("1"), QStringLiteral("5")}));
    EXPECT_EQ(n.SzuroFeltetelek.last(), QStringLiteral("az árajánlat állapota szerint: folyamatban."));
  });
  parancsbol("LabelDB3InfoPanel", [](TAjanlatnyilvForm& n) {
    EXPECT_EQ(azonositok(n), QStringList{QStringLiteral("4")});
    EXPECT_TRUE(n.szurtlistajelzo->isVisibleTo(&n));
  });
}

// No status box ticked: refused with the message, the dialog stays;
// "Mégse" still closes it. All three: no status condition.
TEST_F(AjanlatnyilvTeszt, StatusFilterRefusal) {
  ajanlat(1);
  ajanlat(2, {{"statusz", "F"}});
  szuro->show();
  QCoreApplication::processEvents();
  for (QCheckBox* cb : {szuro->CBElfogadva, szuro->CBElutasitva, szuro->CBFolyamatban})
    cb->setChecked(false);
  szuro->RendbenBtn->click();
  EXPECT_TRUE(szuro->isVisible());
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("Kérem, határozza meg az árajánlat állapotát legalább 1 szempont szerint!")});
  szuro->MegseBtn->click();
  EXPECT_FALSE(szuro->isVisible());
  szuro->SzuresTorlese();
  auto n = nyitas<TAjanlatnyilvForm>();
  EXPECT_EQ(azonositok(*n), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
  EXPECT_TRUE(n->SzuroFeltetelek.isEmpty());
}

// Accepted and rejected keep their colours when expired; in progress past
// its validity is expired, valid until today is not. The same status
// writes nothing; another raises BUILDNO.
TEST_F(AjanlatnyilvTeszt, RowColoursAndStatus) {
  ajanlat(1, {{"esedekesseg", kMa.addDays(-1)}, {"statusz", "T"}});
  ajanlat(2, {{"esedekesseg", kMa.addDays(-1)}, {"statusz", "F"}});
  ajanlat(3, {{"esedekesseg", kMa.addDays(-1)}});
  ajanlat(4, {{"esedekesseg", kMa}});
  auto n = nyitas<TAjanlatnyilvForm>();
  const auto szin = [&n](int sor) {
    return n->wwDBGrid1->model()->index(sor, oszlopIndex(*n, QStringLiteral("UGYFELNEV"))).data(Qt::BackgroundRole);
  };
  n->SorraAllas(4);
  EXPECT_EQ(szin(0).value<QColor>(), WinSzin(Szinek().SzinStatuszSikeres));
  EXPECT_EQ(szin(1).value<QColor>(), WinSzin(Szinek().SzinStatuszSikertelen));
  EXPECT_EQ(szin(2).value<QColor>(), WinSzin(Szinek().SzinSzamlaLejartKintlevoseg));
  n->SorraAllas(1);
  EXPECT_FALSE(szin(3).isValid());
  EXPECT_EQ(oszlop(*n, QStringLiteral("CALCSTATUSZNEV")),
            (QStringList{QStringLiteral("Elfogadva"), QStringLiteral("Elutasítva"), QStringLiteral("Folyamatban"),
                         QStringLiteral("Folyamatban")}));
  n->StatuszAllit(QStringLiteral("T"));
  n->SorraAllas(3);
  n->StatuszAllit(QStringLiteral("F"));
  EXPECT_EQ(statuszok(), QStringLiteral("1:T0 2:F0 3:F1 4:-0"));
}

// One quote: the delivery note from it, then the question for a quote not
// accepted; a cancelled window asks nothing. Several: the first quote and
// the list, then all accepted, the rejected one too.
TEST_F(AjanlatnyilvTeszt, ConversionsFromOneAndFromSeveral) {
  for (int id : {12, 15, 17})
    ajanlat(id, id == 17 ? QVariantMap{{"statusz", "F"}} : QVariantMap{});
  szuro->SzuresTorlese();
  auto n = nyitas<TAjanlatnyilvForm>();
  QAction* szallito = n->AtalakitasParancsok.value(QStringLiteral("SZALLITOLEVEL"));
  ASSERT_TRUE(szallito);
  szallitolevelAblak(false);
  n->SorraAllas(15);
  szallito->trigger();
  EXPECT_TRUE(Ui().kerdesek.empty());
  szallitolevelAblak(true);
  Ui().valaszok = {QMessageBox::Yes};
  szallito->trigger();
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{QStringLiteral("Szeretné az árajánlat állapotát elfogadottra állítani?")});
  EXPECT_EQ(statuszok(), QStringLiteral("12:-0 15:T1 17:F0"));

  Ui().kerdesek.clear();
  n->TobbBizonylatCel = QStringLiteral("SZALLITOLEVEL");
  Ui().valaszok = {QMessageBox::Yes};
  n->TobbAjanlatbolBizonylat(n->ListaAzonositok());
  EXPECT_EQ(forrasok, (QStringList{QStringLiteral("15 ARAJANLAT "), QStringLiteral("15 ARAJANLAT "),
                                   QStringLiteral("12 ARAJANLAT (12,15,17)")}));
  EXPECT_EQ(Ui().kerdesek,
            std::vector<QString>{QStringLiteral("Szeretné az árajánlatok állapotát elfogadottra állítani?")});
  EXPECT_EQ(statuszok(), QStringLiteral("12:T1 15:T2 17:T1"));

  // Another workstation rejects a listed quote while the document is open:
  // the acceptance waits for it and writes nothing.
  n->Frissites();
  Ui().torles();
  szallitolevelAblak(true);
  Ui().valaszok = {QMessageBox::Yes};
  EXPECT_TRUE(MasikTartjaAmigVar(
      [](const QString& kapcsolat) {
        Lekerdezes(kapcsolat).ExecSQL(QStringLiteral("update arajanlat set statusz='F', buildno=buildno+1 where id=12"));
      },
      [&] { n->TobbAjanlatbolBizonylat(n->ListaAzonositok()); }));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Az árajánlatok állapotának tömeges átállítása nem sikerült! "
                                                        "Kézi beállítás szükséges!")});
  EXPECT_EQ(statuszok(), QStringLiteral("12:F2 15:T2 17:T1"));
}

// The refusals of several quotes: a euro quote for a receipt sale, two
// currencies, one picked row; two partners ask first.
TEST_F(AjanlatnyilvTeszt, SeveralQuotesRefusals) {
  ajanlat(1);
  ajanlat(2, {{"devizanem", "EUR"}});
  ajanlat(3, {{"ugyfelid", 2}, {"ugyfelnev", "Másik Bt"}});
  szuro->SzuresTorlese();
  auto n = nyitas<TAjanlatnyilvForm>();
  szallitolevelAblak(false);
  for (const auto& [cel, uzenet] :
       {std::pair{"NYUGTA", "Csak forintos pénznemű árajánlatból rögzíthető nyugtás eladás!"},
        std::pair{"SZALLITOLEVEL", "Csak azonos pénznemű árajánlatok vonhatók össze!"}}) {
    Ui().uzenetek.clear();
    n->TobbBizonylatCel = QString::fromLatin1(cel);
    n->TobbAjanlatbolBizonylat({2, 1});
    EXPECT_EQ(Ui().szovegek(), QStringList{QString::fromUtf8(uzenet)}) << cel;
  }
  // The receipt sale from the euro quote under the cursor.
  Ui().uzenetek.clear();
  n->SorraAllas(2);
  n->AtalakitasParancsok.value(QStringLiteral("NYUGTA"))->trigger();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Csak forintos pénznemű árajánlatból rögzíthető nyugtás eladás!")});

  // Picking: one row is refused, the mode stays; "Mégse" leaves it.
  Ui().uzenetek.clear();
  n->SorraAllas(1);
  n->ValasszonTetelt(QStringLiteral("SZALLITOLEVEL"));
  ASSERT_TRUE(n->KijeloloMod());
  QTest::keyClick(n->wwDBGrid1, Qt::Key_Return);
  QTest::keyClick(n->wwDBGrid1, Qt::Key_F10);
  EXPECT_EQ(Ui().szovegek().last(), QStringLiteral("Jelöljön ki legalább 2 árajánlatot!"));
  EXPECT_TRUE(n->KijeloloMod());
  n->MegseBtn->click();
  EXPECT_FALSE(n->KijeloloMod());

  Ui().valaszok = {QMessageBox::No};
  n->TobbAjanlatbolBizonylat({1, 3});
  ASSERT_EQ(Ui().kerdesek.size(), 1u);
  EXPECT_TRUE(Ui().kerdesek[0].startsWith(QStringLiteral("A lista több különböző partnerhez tartozó árajánlatot")));
  EXPECT_TRUE(forrasok.isEmpty());
}

// From the item list: one quote, its filter refused naming the list.
TEST_F(AjanlatnyilvTeszt, OneQuoteMode) {
  ajanlat(1);
  ajanlat(7);
  auto n = nyitas<TAjanlatnyilvForm>(7);
  EXPECT_EQ(azonositok(*n), QStringList{QStringLiteral("7")});
  EXPECT_EQ(n->windowTitle(), QStringLiteral("Árajánlatok áttekintése (1 ajánlat)"));
  EXPECT_EQ(n->SzuroFeltetelek, QStringList{QStringLiteral("az árajánlat sorszáma: 7.")});
  for (QAction* a : {n->SzuresAct, n->SzuresKiAct}) {
    Ui().uzenetek.clear();
    a->trigger();
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ez a funkció jelenleg nem használható, mert a(z) "
                                                          "\"Árajánlat-tételek listája\" ablak a háttérben nyitva van!")});
  }
}

// The item list: a product condition lists the matching lines only; two
// currencies give home totals only, one the average rate; the discount
// goes to the spreadsheet as a fraction.
TEST_F(AjanlatnyilvTeszt, ItemListLinesTotalsAndSpreadsheet) {
  ajanlat(1, {{"arfolyam", 1}}, {{1, 2}, {2, 1}});
  ajanlat(2, {{"devizanem", "EUR"}, {"arfolyam", 400}}, {{1, 1}});
  Ertek(QStringLiteral("update arajanlattetel set kedvezmeny=12.5 where fejid=1 and termekid=1 returning id"));
  szuro->SzuresTorlese();
  szuro->termeknev->Szoveg->setText(QStringLiteral("Alma"));
  auto l = nyitas<TAjanlatteteleslistaForm>();
  EXPECT_EQ(azonositok(*l, "FEJID"), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
  EXPECT_EQ(l->windowTitle(), QStringLiteral("Árajánlat-tételek listája (2 tétel)"));
  EXPECT_TRUE(l->Lablec(QStringLiteral("NETTO")).isEmpty());
  EXPECT_TRUE(l->Lablec(QStringLiteral("ARFOLYAM")).isEmpty());
  EXPECT_EQ(l->Lablec(QStringLiteral("NETTOBASE")), SzamFormazas(40200, quint8(Foablak().FoDevizaReszTizedes)) +
                                                        QStringLiteral(" ") + Foablak().FoDevizanem);
  EXPECT_FALSE(rejtett(*l, QStringLiteral("ARFOLYAM")));

  szuro->SzuresTorlese();
  szuro->sorszam->Ig->setText(QStringLiteral("1"));
  Ertek(QStringLiteral("update arajanlat set arfolyam=1.5 where id=1 returning id"));
  l->Frissites();
  EXPECT_EQ(l->SorDarab(), 2);
  EXPECT_EQ(l->Lablec(QStringLiteral("ARFOLYAM")), SzamFormazas(1.5, 4));

  QTemporaryDir mappa;
  const QString fajl = mappa.filePath(QStringLiteral("tetelek.xlsx"));
  Ui().fajlValaszok = {fajl};
  Ui().valaszok = {QMessageBox::No};
  l->SorraAllas(0);
  l->ExcelAct->trigger();
  Munkafuzet m;
  ASSERT_TRUE(m.Megnyitas(fajl));
  int kedv = -1;
  for (int c = 0; c < m.OszlopSzam(); ++c)
    if (m.Ertek(0, c).ertek.toString() == QLatin1String("Kedv."))
      kedv = c;
  ASSERT_GE(kedv, 0);
  QList<double> kedvezmenyek;
  for (int r = 1; r <= 2; ++r)
    kedvezmenyek << m.Ertek(r, kedv).ertek.toDouble();
  std::sort(kedvezmenyek.begin(), kedvezmenyek.end());
  EXPECT_EQ(kedvezmenyek, (QList<double>{0, 0.125}));
}

// With one currency in the company the rate and home columns hide.
TEST_F(AjanlatnyilvTeszt, ItemListOneCurrencyHidesHomeColumns) {
  ajanlat(1);
  Ertek(QStringLiteral("delete from devizanem where megnevezes='EUR' returning id"));
  auto l = nyitas<TAjanlatteteleslistaForm>();
  for (const char* mezo : {"ARFOLYAM", "NETTOBASE", "AFABASE", "BRUTTOBASE"})
    EXPECT_TRUE(rejtett(*l, QString::fromLatin1(mezo))) << mezo;
}

// The register's list print counts quotes; the item list print counts
// lines, gives the euro row its home line and prints the home totals.
TEST_F(AjanlatnyilvTeszt, ListPrints) {
  ajanlat(1);
  ajanlat(2, {{"devizanem", "EUR"}, {"arfolyam", 400}});
  TBizonylatElonezet elonezet(false);
  szuro->SzuresTorlese();
  auto n = nyitas<TAjanlatnyilvForm>();
  Ui().ablakok[QStringLiteral("TAjanlatlistanyomtForm")] = [](QDialog* d) {
    d->show();
    static_cast<TAjanlatlistanyomtForm*>(d)->RendbenActExecute();
    return int(QDialog::Rejected);
  };
  n->ListaNyomtatasAct->trigger();
  EXPECT_EQ(elonezet.szovegek("Darab"), QStringList{QStringLiteral("( 2 ajánlat )")});
  EXPECT_EQ(elonezet.szovegek("BontasDeviza"), (QStringList{QStringLiteral("EUR"), QStringLiteral("HUF")}));
  n.reset();

  auto l = nyitas<TAjanlatteteleslistaForm>();
  Ui().ablakok[QStringLiteral("TAjanlatteteleslistanyomtForm")] = [](QDialog* d) {
    d->show();
    static_cast<TAjanlatteteleslistanyomtForm*>(d)->RendbenActExecute();
    return int(QDialog::Rejected);
  };
  l->NyomtatasAct->trigger();
  EXPECT_EQ(elonezet.szovegek("Darab"), QStringList{QStringLiteral("( 2 tétel )")});
  EXPECT_EQ(elonezet.szovegek("VegosszesenCim"),
            QStringList{QStringLiteral("Végösszesen (") + Foablak().FoDevizanem + QStringLiteral("):")});
  EXPECT_EQ(elonezet.szovegek("Arfolyam"), QStringList{QStringLiteral("árfolyam=") + SzamFormazas(400, 4)});
  EXPECT_EQ(elonezet.szovegek("Mennyiseg"), QStringList{SzamFormazas(2, quint8(Foablak().MennyisegTizedes)) +
                                                        QStringLiteral(" db")});
}
