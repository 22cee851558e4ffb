// The payment-request and completion-certificate item lists on a company
// database: the totals of one unit and one currency, the spreadsheet, the
// status and partner filters on the lines, a line's register in one-document
// mode, the empty list, the certificate twin from the main menu, and the
// item list print with and without a foreign currency.
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>

#include "common/szamok.h"
#include "platform/spreadsheet/munkafuzet.h"
#include "sales/dijbekeronyilv.h"
#include "sales/dijbekeroszures.h"
#include "sales/dijbekeroteteleslista.h"
#include "sales/dijbekeroteteleslistanyomt.h"
#include "sales/tigszures.h"
#include "sales/tigteteleslista.h"
#include "session/foablakadatok.h"
#include "tests/common/bizonylatelonezet.h"
#include "tests/sales/szolgteszt.h"
#include "tests/szamlanyilv/szamlanyilvteszt.h"

class DijbekeroteteleslistaTeszt : public SzolgTeszt {
 protected:
  void SetUp() override {
    SzolgTeszt::SetUp();
    szuro = std::make_unique<TDijbekeroSzuresForm>();
    szuro->SzuresTorlese();
  }
  void TearDown() override {
    szuro.reset();
    SzolgTeszt::TearDown();
  }

  int dijbekero(int id, const QVariantMap& fej = {}, const QList<std::pair<int, double>>& tetelek = {{1, 1}}) {
    return Tarolt(DijbekeroFajta(), id, fej, tetelek);
  }
  std::unique_ptr<TDijbekeroteteleslistaForm> lista() {
    auto l = std::make_unique<TDijbekeroteteleslistaForm>(szuro.get());
    l->show();
    QCoreApplication::processEvents();
    return l;
  }
  static QString hazai(double ertek) {
    return SzamFormazas(ertek, quint8(Foablak().FoDevizaReszTizedes)) + QLatin1Char(' ') + Foablak().FoDevizanem;
  }

  std::unique_ptr<TDijbekeroSzuresForm> szuro;
};

// Footers and the spreadsheet's sum row by the units and currencies of the
// lines; the rate footer stays empty over a zero net total.
TEST_F(DijbekeroteteleslistaTeszt, TotalsByUnitAndCurrency) {
  struct Eset {
    const char* nev;
    const char* mee2;
    const char* deviza2;
    bool egyMee, egyDeviza;
  };
  int id = 0;
  for (const Eset& e : {Eset{"egy egység", "DB ", "HUF", true, true}, Eset{"két egység", "kg", "HUF", false, true},
                        Eset{"két pénznem", "db", "EUR", true, false}}) {
    SCOPED_TRACE(e.nev);
    szuro->sorszam->Tol->setText(QString::number(id + 1));
    dijbekero(++id, {}, {{1, 2}});
    dijbekero(++id, {{"devizanem", e.deviza2}, {"arfolyam", QString::fromLatin1(e.deviza2) == "EUR" ? 400 : 1}},
              {{2, 1}});
    szuro->sorszam->Ig->setText(QString::number(id));
    Ertek(QStringLiteral("update dijbekerotetel set mee=? where fejid=? returning id"), {QString::fromLatin1(e.mee2), id});
    auto l = lista();
    EXPECT_EQ(l->windowTitle(), QStringLiteral("Díjbekérő-tételek listája (2 tétel)"));
    EXPECT_EQ(l->Lablec(QStringLiteral("MENNYISEG")).isEmpty(), !e.egyMee);
    EXPECT_EQ(l->Lablec(QStringLiteral("NETTO")).isEmpty(), !e.egyDeviza);
    EXPECT_EQ(l->Lablec(QStringLiteral("ARFOLYAM")).isEmpty(), !e.egyDeviza);
    EXPECT_EQ(l->Lablec(QStringLiteral("NETTOBASE")), hazai(e.egyDeviza ? 300 : 200 + 40000));
    EXPECT_EQ(l->Osszesen().Mennyiseg, e.egyMee ? 3 : 0);
  }
  Ertek(QStringLiteral("update dijbekerotetel set netto=0 returning id"));
  szuro->sorszam->Tol->setText(QStringLiteral("1"));
  szuro->sorszam->Ig->setText(QStringLiteral("2"));
  auto l = lista();
  EXPECT_FALSE(l->Lablec(QStringLiteral("NETTO")).isEmpty());
  EXPECT_TRUE(l->Lablec(QStringLiteral("ARFOLYAM")).isEmpty());
}

// The export writes the discount as a fraction and sums only what has one
// currency; the list goes back to its first row.
TEST_F(DijbekeroteteleslistaTeszt, SpreadsheetPercentAndSums) {
  dijbekero(1, {}, {{1, 2}, {2, 1}});
  dijbekero(2, {{"devizanem", "EUR"}, {"arfolyam", 400}});
  Ertek(QStringLiteral("update dijbekerotetel set kedvezmeny=12.5 where fejid=1 and termekid=1 returning id"));
  auto l = lista();
  QTemporaryDir mappa;
  const QString fajl = mappa.filePath(QStringLiteral("tetelek.xlsx"));
  Ui().fajlValaszok = {fajl};
  Ui().valaszok = {QMessageBox::No};
  l->SorraAllas(l->ListaAzonositok().last());
  l->ExcelAct->trigger();
  EXPECT_EQ(l->wwDBGrid1->currentIndex().row(), 0);
  Munkafuzet m;
  ASSERT_TRUE(m.Megnyitas(fajl));
  QMap<QString, int> oszlopok;
  for (int c = 0; c < m.OszlopSzam(); ++c)
    oszlopok.insert(m.Ertek(0, c).ertek.toString(), c);
  QList<double> kedvezmenyek;
  for (int r = 1; r <= 3; ++r)
    kedvezmenyek << m.Ertek(r, oszlopok.value(QStringLiteral("Kedv."))).ertek.toDouble();
  std::sort(kedvezmenyek.begin(), kedvezmenyek.end());
  EXPECT_EQ(kedvezmenyek, (QList<double>{0, 0, 0.125}));
  EXPECT_TRUE(m.Ertek(4, oszlopok.value(QStringLiteral("Nettó"))).ertek.toString().isEmpty());
  EXPECT_TRUE(oszlopok.contains(QStringLiteral("Nettó (") + Foablak().FoDevizanem + QLatin1Char(')')));
}

// Unticking only "Folyamatban" keeps the lines of requests with a status;
// a partner picked from master data filters by id, not by the stored name.
TEST_F(DijbekeroteteleslistaTeszt, StatusAndPartnerFilters) {
  dijbekero(1);
  dijbekero(2, {{"statusz", "T"}});
  dijbekero(3, {{"statusz", "F"}, {"ugyfelid", 2}, {"ugyfelnev", "Vevő Kft"}});
  szuro->CBFolyamatban->setChecked(false);
  auto l = lista();
  EXPECT_EQ(oszlop(*l, QStringLiteral("FEJID")), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
  EXPECT_TRUE(l->szurtlistajelzo->isVisibleTo(l.get()));

  szuro->SzuresTorlese();
  szuro->TorzsbolElotoltes(2, QStringLiteral("Másik Bt"), 0, QString());
  l->Frissites();
  EXPECT_EQ(oszlop(*l, QStringLiteral("FEJID")), QStringList{QStringLiteral("3")});
}

// A line's register shows only its request; on an empty list the commands
// do nothing.
TEST_F(DijbekeroteteleslistaTeszt, RegisterOfALineAndEmptyList) {
  dijbekero(1);
  dijbekero(2);
  auto l = lista();
  int szurt = -1;
  Ui().ablakok[QStringLiteral("TDijbekeronyilvForm")] = [&szurt](QDialog* d) {
    szurt = static_cast<TDijbekeronyilvForm*>(d)->SzurtBizonylatID;
    return int(QDialog::Rejected);
  };
  l->SorraAllas(l->ListaAzonositok().last());
  const int fej = l->AktualisErtek(QStringLiteral("fejid")).toInt();
  l->BizonylatAct->trigger();
  EXPECT_EQ(szurt, fej);
  EXPECT_EQ(l->findChild<QPushButton*>(QStringLiteral("ModositBtn"))->text(), QStringLiteral("Díjbekérő"));

  szuro->sorszam->Tol->setText(QStringLiteral("9"));
  l->Frissites();
  EXPECT_EQ(l->windowTitle(), QStringLiteral("Díjbekérő-tételek listája (0 tétel)"));
  EXPECT_EQ(l->Lablec(QStringLiteral("NETTOBASE")), hazai(0));
  szurt = -1;
  Ui().torles();
  for (QAction* a : {l->BizonylatAct, l->ExcelAct, l->NyomtatasAct, l->UAdatlapAct})
    a->trigger();
  EXPECT_EQ(szurt, -1);
  EXPECT_TRUE(Ui().szovegek().isEmpty());
}

// The certificate twin from the main menu: its own title, date column and
// register button.
TEST_F(DijbekeroteteleslistaTeszt, CertificateListFromTheMenu) {
  Tarolt(TigFajta(), 1);
  std::map<QString, std::function<void()>> parancsok;
  TigteteleslistaTelepitese([&parancsok](const QString& p, std::function<void()> m) { parancsok[p] = std::move(m); });
  bool mutatva = false;
  Ui().ablakok[QStringLiteral("TTigteteleslistaForm")] = [&mutatva](QDialog* d) {
    d->show();
    QCoreApplication::processEvents();
    auto& l = *static_cast<TTigteteleslistaForm*>(d);
    EXPECT_EQ(l.windowTitle(), QStringLiteral("Teljesítési igazolás-tételek listája (1 tétel)"));
    EXPECT_EQ(l.Felirat(QStringLiteral("KELT")), QStringLiteral("Teljesítés"));
    EXPECT_EQ(l.findChild<QPushButton*>(QStringLiteral("ModositBtn"))->text(), QStringLiteral("Igazolás"));
    mutatva = true;
    return int(QDialog::Rejected);
  };
  parancsok.at(QStringLiteral("Teljestsiigazolsokttelei1"))();
  EXPECT_TRUE(mutatva);
}

// A list wholly in the home currency offers no home-currency line and
// prints no breakdown; a foreign currency prints its breakdown, its rate
// line and the grand total in the home currency.
TEST_F(DijbekeroteteleslistaTeszt, PrintByCurrency) {
  dijbekero(1, {}, {{1, 2}});
  TBizonylatElonezet elonezet(false);
  bool alapvaluta = true;
  Ui().ablakok[QStringLiteral("TSzolgTeteleslistanyomtForm")] = [&alapvaluta](QDialog* d) {
    d->show();
    auto* ablak = static_cast<TSzolgTeteleslistanyomtForm*>(d);
    alapvaluta = ablak->CBAlapvalutaKell->isVisible();
    ablak->RendbenActExecute();
    return int(QDialog::Rejected);
  };
  auto l = lista();
  l->NyomtatasAct->trigger();
  EXPECT_FALSE(alapvaluta);
  EXPECT_EQ(elonezet.szovegek("Darab"), QStringList{QStringLiteral("( 1 tétel )")});
  EXPECT_TRUE(elonezet.szovegek("BontasDeviza").isEmpty());
  EXPECT_EQ(elonezet.szovegek("VegosszesenCim"),
            QStringList{QStringLiteral("Végösszesen (") + Foablak().FoDevizanem + QStringLiteral("):")});
  EXPECT_EQ(elonezet.szovegek("Mennyiseg"),
            QStringList{SzamFormazas(2, quint8(Foablak().MennyisegTizedes)) + QStringLiteral(" db")});

  Ertek(QStringLiteral("update dijbekero set devizanem='EUR', arfolyam=400 returning id"));
  l->Frissites();
  l->NyomtatasAct->trigger();
  EXPECT_TRUE(alapvaluta);
  EXPECT_EQ(elonezet.szovegek("BontasDeviza"), QStringList{QStringLiteral("EUR")});
  EXPECT_EQ(elonezet.szovegek("Arfolyam"), QStringList{QStringLiteral("árfolyam=") + SzamFormazas(400, 4)});
}

// Lines stored against the date order open in the list's first order (date,
// request, line), and so again after another sort.
TEST_F(DijbekeroteteleslistaTeszt, FirstOrderAsBuiltAndAfterASort) {
  const QDate ma = QDate::currentDate();
  dijbekero(1, {{"kelt", ma.addDays(-3)}}, {{1, 1}, {2, 2}});
  dijbekero(2, {{"kelt", ma.addDays(-8)}}, {{2, 3}, {1, 4}});
  dijbekero(3, {{"kelt", ma.addDays(-3)}}, {{1, 5}});
  const QString vart = Ertek(QStringLiteral("select string_agg(t.id::text, ',' order by d.kelt, t.fejid, t.id) from "
                                            "dijbekerotetel t join dijbekero d on d.id=t.fejid"))
                           .toString();
  const auto sorrend = [](const QList<int>& idk) {
    QStringList s;
    for (const int id : idk)
      s << QString::number(id);
    return s.join(QLatin1Char(','));
  };
  auto l = lista();
  EXPECT_EQ(sorrend(l->ListaAzonositok()), vart);
  l->Rendezes(QStringLiteral("MENNYISEG"), QStringLiteral("DESC"));
  EXPECT_NE(sorrend(l->ListaAzonositok()), vart);
  l->Rendezes(QStringLiteral("KELT"), QStringLiteral("ASC"));
  EXPECT_EQ(sorrend(l->ListaAzonositok()), vart);
}

// A list of many lines reads its rows in blocks: every row in its order,
// the current line kept over a new sort, one cursor at a time and none
// after the window; quantities rounded as the server rounds decimals; the
// build's planner settings are the server's again once the list is open.
TEST_F(DijbekeroteteleslistaTeszt, ManyLinesReadInBlocks) {
  dijbekero(1);
  Ertek(QStringLiteral(
      "insert into dijbekerotetel (fejid, termekid, termeknev, mee, mennyiseg, egysegarnetto, egysegarbrutto, netto, "
      "afa, brutto, afakod) select fejid, termekid, termeknev, mee, case when g % 2 = 0 then g else g * 1.005 end, "
      "egysegarnetto, egysegarbrutto, netto, afa, brutto, afakod from dijbekerotetel, generate_series(1, 1202) g "
      "returning id"));
  const auto kurzorok = [] { return Ertek(QStringLiteral("select count(*) from pg_cursors")).toInt(); };
  const auto tervezoBeallitasok = [] {
    return Ertek(QStringLiteral("select concat_ws(',', current_setting('random_page_cost'), "
                                "current_setting('parallel_tuple_cost'), current_setting('min_parallel_table_scan_size'))"));
  };
  const QVariant szervere = tervezoBeallitasok();
  auto l = lista();
  EXPECT_EQ(tervezoBeallitasok(), szervere);
  EXPECT_EQ(l->windowTitle(), QStringLiteral("Díjbekérő-tételek listája (1203 tétel)"));
  const QList<int> idk = l->ListaAzonositok();
  ASSERT_EQ(idk.size(), 1203);
  EXPECT_TRUE(std::is_sorted(idk.begin(), idk.end()));
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from tempdijbekerotetelek t join dijbekerotetel d on d.id=t.id "
                                 "where t.mennyiseg is distinct from round(d.mennyiseg::numeric, ?)"),
                  {Foablak().MennyisegTizedes})
                .toInt(),
            0);

  const int id = idk[1100];
  ASSERT_TRUE(l->SorraAllas(id));
  EXPECT_EQ(l->wwDBGrid1->currentIndex().row(), 1100);
  l->Rendezes(QStringLiteral("MENNYISEG"), QStringLiteral("DESC"));
  EXPECT_EQ(l->AktualisID(), id);
  const int elotte = Ertek(QStringLiteral("select count(*) from tempdijbekerotetelek where mennyiseg > (select "
                                          "mennyiseg from tempdijbekerotetelek where id=?)"),
                           {id})
                         .toInt();
  EXPECT_EQ(l->wwDBGrid1->currentIndex().row(), elotte);
  EXPECT_FALSE(l->SorraAllas(idk.last() + 1));
  EXPECT_EQ(l->AktualisID(), id);
  EXPECT_EQ(kurzorok(), 1);
  l.reset();
  EXPECT_EQ(kurzorok(), 0);
}
