// The receipt-sale register over saved counter sales: the main menu's
// period and the filter reset, the filter conditions and the invoice filter
// handed over, the deletion with its stock, money movements and petty-cash
// vouchers, its refusals and two workstations deleting at once, the double
// click, the spreadsheet, the list print and the row commands.
#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "common/beallitasok.h"
#include "common/keszletellenorzes.h"
#include "common/listanyomtkeret.h"
#include "common/szamok.h"
#include "common/szurtnyilvantartasok.h"
#include "common/szurescommon.h"
#include "invoices/szamlanyilvmuveletek.h"
#include "invoices/szamlateteleslista.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/report/riportoldal.h"
#include "retail/boltieladasrogzit.h"
#include "retail/nyugtalistanyomt.h"
#include "retail/nyugtanyilv.h"
#include "retail/nyugtaszures.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "tests/retail/boltieladasteszt.h"
#include "tests/szamlanyilv/szamlanyilvteszt.h"

class NyugtanyilvTeszt : public BoltieladasTeszt {
 protected:
  void SetUp() override {
    BoltieladasTeszt::SetUp();
    deviza = Ertek(QStringLiteral("select megnevezes from devizanem where id=1")).toString();
    Foablak().FoDevizanem = deviza;
    szuro = std::make_unique<TNyugtaSzuresForm>();
  }
  void TearDown() override {
    szuro.reset();
    FoablakAblakok().BlokkNyomtatas = nullptr;
    FoablakAblakok().TermeknyilvantartasMegnyitasa = nullptr;
    FoablakAblakok().BizonylatNyilvantartas.erase(QStringLiteral("N"));
    NyugtaEladasMegnyitas() = {};
    SzurtNyilvantartasok().Nyugtak = {};
    RiportElonezet() = {};
    BoltieladasTeszt::TearDown();
  }

  std::unique_ptr<TNyugtanyilvForm> nyitas() {
    auto ablak = std::make_unique<TNyugtanyilvForm>(szuro.get());
    ablak->show();
    QCoreApplication::processEvents();
    return ablak;
  }
  // The main menu's command, the register handed to the work when shown.
  void menubol(const std::function<void(TNyugtanyilvForm&)>& munka) {
    szuro.reset();
    std::map<QString, std::function<void()>> parancsok;
    NyugtanyilvTelepitese([&parancsok](const QString& p, std::function<void()> m) { parancsok[p] = std::move(m); });
    bool mutatva = false;
    Ui().ablakok[QStringLiteral("TNyugtanyilvForm")] = [&](QDialog* d) {
      d->show();
      QCoreApplication::processEvents();
      munka(*static_cast<TNyugtanyilvForm*>(d));
      mutatva = true;
      return int(QDialog::Rejected);
    };
    parancsok.at(QStringLiteral("Nyugtseladsok1"))();
    EXPECT_TRUE(mutatva);
  }
  static QList<int> azonositok(const TNyugtanyilvForm& n) { return n.ListaAzonositok(); }
  static int darab(const QString& sql) { return Ertek(sql).toInt(); }
  // Voucher numbers of the petty-cash book, in order.
  static QString utalvanyok() {
    return Ertek(QStringLiteral("select string_agg(coalesce(szamlaid,0)||':'||sorszam, ',' order by sorszam) from "
                                "penzmozgasok where pvagyb='P'"))
        .toString();
  }
  // What a sale left in the tables: header, lines, address rows, money movements.
  static int nyomai(int id) {
    const QString s = QString::number(id);
    return darab(QStringLiteral("select (select count(*) from szamla where id=") + s +
                 QStringLiteral(")+(select count(*) from biztetel where fejtipus='S' and fejid=") + s +
                 QStringLiteral(")+(select count(*) from cimbontas where fejtipus='S' and fejid=") + s +
                 QStringLiteral(")+(select count(*) from penzmozgasok where szamlatipus='K' and szamlaid=") + s +
                 QStringLiteral(")"));
  }
  double keszlet() const {
    return Ertek(QStringLiteral("select sum(keszletvaltozas) from biztetel where termekid=?"), {csavar}).toDouble();
  }
  int kpNyugta(double mennyiseg, int ugyfel = 0) {
    const int id = UjNyugta(kp, {{mennyiseg, 1270}}, ugyfel);
    EXPECT_GT(id, 0) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    return id;
  }

  std::unique_ptr<TNyugtaSzuresForm> szuro;
  QString deviza;
};

// From the main menu: this year's receipt sales only, titled with their
// count; "Szűrés kikapcsolása" lists every year's. The footer sums in the
// home currency.
TEST_F(NyugtanyilvTeszt, MenuPeriodAndFilterOff) {
  const int a = kpNyugta(1);
  const int b = kpNyugta(2, ceg);
  const int regi = kpNyugta(1);
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("update szamla set kelt=kelt - interval '1 year' where id=?"), {regi});
  Sor(QStringLiteral("szamla"), {{"szamlaszam", "E-9"}, {"tipusinfo", "E"}, {"kelt", QDate::currentDate()}});
  menubol([&](TNyugtanyilvForm& n) {
    EXPECT_EQ(n.windowTitle(), QStringLiteral("Nyugtás eladások áttekintése (2 eladás)"));
    EXPECT_EQ(azonositok(n), (QList<int>{a, b}));
    EXPECT_EQ(n.Lablec(QStringLiteral("BRUTTO")), SzamFormazas(3 * 1270, 0) + QLatin1Char(' ') + deviza);
    n.SzuresKiAct->trigger();
    EXPECT_EQ(n.windowTitle(), QStringLiteral("Nyugtás eladások áttekintése (3 eladás)"));
    EXPECT_FALSE(n.szurtlistajelzo->isVisibleTo(&n));
  });
}

// The dialog's reset and its check lists filled before it is shown, as the
// statistics windows need them.
TEST_F(NyugtanyilvTeszt, FilterDialogResetAndCheckLists) {
  EXPECT_EQ(szuro->windowTitle(), QStringLiteral("Nyugtás eladások szűrése"));
  EXPECT_EQ(szuro->egysegar->Felirat->text(), QStringLiteral("Bruttó egységár:"));
  auto* fizmodok = szuro->findChild<QListWidget*>(QStringLiteral("FizmodCLB"));
  ASSERT_NE(fizmodok, nullptr);
  EXPECT_EQ(fizmodok->count(), 0);
  szuro->CheckBoxFeltoltesek();
  EXPECT_GT(fizmodok->count(), 1);
  EXPECT_EQ(fizmodok->count(), szuro->FizmodLista.size());
  EXPECT_EQ(szuro->findChild<QListWidget*>(QStringLiteral("Szallitolevelcsop1CLB")), nullptr);
}

// The conditions: a partner-group tick drops the sale without partner; the
// comment is a plain LIKE on the stored text; an invoice filter handed over
// applies only the receipt's fields, its net unit-price caption comparing
// net prices.
TEST_F(NyugtanyilvTeszt, FilterConditions) {
  const int a = kpNyugta(1);
  const int b = kpNyugta(2, ceg);
  Lekerdezes(MainConnection).ExecSQL(QStringLiteral("update ugyfel set csoport1=7 where id=?"), {ceg});
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("update szamla set felsomegjegyzes='{\\rtf1 Házhoz szállítva}' where id=?"), {a});
  auto n = nyitas();
  ASSERT_EQ(azonositok(*n), (QList<int>{a, b}));

  const struct {
    const char* eset;
    std::function<void(TNyugtaSzuresForm&)> beallitas;
    QList<int> lista;
  } esetek[] = {
      {"partnercsoport", [](TNyugtaSzuresForm& s) { s.PartnercsopLista[0] = {{QStringLiteral("7"), QStringLiteral("Bolt"), true}}; },
       {b}},
      {"megjegyzés a tárolt szövegben", [](TNyugtaSzuresForm& s) { s.felsomegjegyzes->Szoveg->setText(QStringLiteral("rtf1 Ház")); },
       {a}},
      {"nettó egységár",
       [](TNyugtaSzuresForm& s) {
         TSzamlaSzuroAdatok r;
         r.Szamlaszam = QStringLiteral("nincs ilyen");
         r.Tetel.EgysegarFelirat = QStringLiteral("Nettó egységár:");
         r.Tetel.EgysegarTol = r.Tetel.EgysegarIg = QStringLiteral("1000");
         s.SzuresBeallitasaSzamlaSzuresbol(r);
       },
       {a, b}},
      {"bruttó egységár",
       [](TNyugtaSzuresForm& s) {
         TSzamlaSzuroAdatok r;
         r.Tetel.EgysegarFelirat = QStringLiteral("Bruttó egységár:");
         r.Tetel.EgysegarTol = r.Tetel.EgysegarIg = QStringLiteral("1000");
         s.SzuresBeallitasaSzamlaSzuresbol(r);
       },
       {}},
      {"partner a törzsből",
       [this](TNyugtaSzuresForm& s) {
         TSzamlaSzuroAdatok r;
         r.PartnerNevSzurMod = 3;
         r.PartnerNev = QStringLiteral("Példa");
         r.PartnerID = ceg;
         r.BruttoTol = QStringLiteral("2540");
         s.SzuresBeallitasaSzamlaSzuresbol(r);
       },
       {b}},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.eset);
    szuro->SzuresTorlese();
    e.beallitas(*szuro);
    n->Frissites();
    EXPECT_EQ(azonositok(*n), e.lista)
        << n->SzuroFeltetelek.join(QLatin1Char(' ')).toStdString() << " | "
        << Ertek(QStringLiteral("select string_agg(egysegarnetto::text||'/'||egysegarbrutto::text, ',') from biztetel "
                                "where fejtipus='S'"))
               .toString()
               .toStdString();
  }
}

// A deletion removes header, lines with their stock, address row and every
// money movement; the later vouchers of the year move down, the sale's own
// several vouchers highest first; a bank settlement needs no renumbering.
TEST_F(NyugtanyilvTeszt, DeleteRemovesEverythingAndClosesVoucherGaps) {
  const int a = kpNyugta(1);
  const int b = kpNyugta(2);
  const int c = kpNyugta(3);
  const int t = UjNyugta(kartya, {{4, 1270}});
  ASSERT_GT(t, 0) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  ASSERT_EQ(utalvanyok(), QStringLiteral("%1:1,%2:2,%3:3").arg(a).arg(b).arg(c));
  // A second voucher of b after c's, and a voucher of no sale after it.
  for (const auto& [szamla, sorszam] : {std::pair{b, 4}, std::pair{0, 5}})
    Sor(QStringLiteral("penzmozgasok"), {{"pvagyb", "P"}, {"szamlatipus", "K"}, {"szamlaid", szamla}, {"devizanem", deviza},
                                         {"datum", QDate::currentDate()}, {"sorszam", sorszam}, {"bevetel", 10}});
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("update penzmozgasok set szamlatipus='K',szamlaid=? where pvagyb='B'"), {t});
  const double elotte = keszlet();
  auto n = nyitas();
  const auto torles = [&n](int id) {
    Ui().valaszok = {QMessageBox::Yes};
    ASSERT_TRUE(n->SorraAllas(id));
    n->ToroltAct->trigger();
  };
  torles(b);
  EXPECT_EQ(Ui().kerdesek.back(), QStringLiteral("Biztos benne, hogy törölni szeretné ezt a nyugtamellékletet?"));
  EXPECT_EQ(nyomai(b), 0);
  EXPECT_DOUBLE_EQ(keszlet(), elotte + 2);
  EXPECT_EQ(utalvanyok(), QStringLiteral("%1:1,%2:2,0:3").arg(a).arg(c));
  EXPECT_FALSE(azonositok(*n).contains(b));
  torles(t);
  EXPECT_EQ(nyomai(t), 0);
  EXPECT_EQ(utalvanyok(), QStringLiteral("%1:1,%2:2,0:3").arg(a).arg(c));
  EXPECT_EQ(azonositok(*n), (QList<int>{a, c}));
}

// Refusals leave the sale whole: "Nem", a settlement in a closed period,
// a BUILDNO changed after it was read.
TEST_F(NyugtanyilvTeszt, DeleteRefusals) {
  const int a = kpNyugta(1);
  const int teljes = nyomai(a);
  auto n = nyitas();
  Ui().valaszok = {QMessageBox::No};
  n->ToroltAct->trigger();
  EXPECT_EQ(nyomai(a), teljes);

  Lekerdezes(MainConnection).ExecSQL(QStringLiteral("update devizanem set hpzaras=current_date where id=1"));
  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  n->ToroltAct->trigger();
  EXPECT_EQ(Ui().szovegek().back(), QStringLiteral("A nyugtamelléklet nem törölhető, mert a hozzá tartozó kiegyenlítés "
                                                   "lezárt házipénztár időszakot érint!"));
  EXPECT_EQ(nyomai(a), teljes);
  Lekerdezes(MainConnection).ExecSQL(QStringLiteral("update devizanem set hpzaras=null where id=1"));

  const int buildno = BuildnoLekerdezes(MainConnection, a, QStringLiteral("szamla"));
  Lekerdezes(MainConnection).ExecSQL(QStringLiteral("update szamla set buildno=buildno+1 where id=?"), {a});
  QString hiba;
  EXPECT_FALSE(NyugtaTorlesEgyben(a, buildno, hiba));
  EXPECT_EQ(hiba, QStringLiteral("A nyugtamelléklet adatai időközben megváltoztak, ezért a törlés jelenleg nem "
                                 "lehetséges! Próbálja újra!"));
  EXPECT_EQ(nyomai(a), teljes);
}

// A sale that a later sale offsets is kept: its delete and its
// modification are refused inside their transactions and change nothing;
// once the later sale is gone it goes.
TEST_F(NyugtanyilvTeszt, ASaleOffsetByALaterSaleIsKept) {
  const int a = UjNyugta(kp, {{1, 1270}});
  ASSERT_GT(a, 0) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  TBoltieladas b;
  b.ForrasID = a;
  b.KiallitasMod = BoltiBeszamitas;
  Betoltes(b);
  const int beszamito = Mentes(b);
  ASSERT_GT(beszamito, 0) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  const QString szam = Ertek(QStringLiteral("select szamlaszam from szamla where id = ?"), {beszamito}).toString();
  const QString tiltas = QStringLiteral("a(z) ") + szam + QStringLiteral(" bizonylat beszámította!");

  QString hiba;
  EXPECT_FALSE(NyugtaTorlesEgyben(a, BuildnoLekerdezes(MainConnection, a, QStringLiteral("szamla")), hiba));
  EXPECT_EQ(hiba, QStringLiteral("A bizonylat nem törölhető, mert ") + tiltas);
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from szamla where id = ?"), {a}).toInt(), 1);

  TBoltieladas modositas;
  modositas.BizonylatID = modositas.ForrasID = a;
  Betoltes(modositas);
  Ui().torles();
  EXPECT_EQ(Mentes(modositas), 0);
  EXPECT_EQ(Ui().szovegek().value(0), QStringLiteral("A bizonylat nem módosítható, mert ") + tiltas);
  EXPECT_EQ(Ertek(QStringLiteral("select buildno from szamla where id = ?"), {a}).toInt(), 0);

  EXPECT_TRUE(NyugtaTorlesEgyben(beszamito, BuildnoLekerdezes(MainConnection, beszamito, QStringLiteral("szamla")),
                                 hiba))
      << hiba.toStdString();
  EXPECT_TRUE(NyugtaTorlesEgyben(a, BuildnoLekerdezes(MainConnection, a, QStringLiteral("szamla")), hiba))
      << hiba.toStdString();
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from bizonylatkapcsolat")).toInt(), 0);
}

// Where negative stock is forbidden, deleting a return decides under the
// stock locks: stock 2 and a return of 8; another workstation's sale of 5,
// holding the stock, is waited for; the delete is refused (2 - 5 would be
// -3) and the return stays whole.
TEST_F(NyugtanyilvTeszt, DeletingAReturnWaitsForASaleHoldingTheStock) {
  Keszlet(csavar, -98);
  // A sale turned into a return of 8.
  const int visszaru = kpNyugta(1);
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("update biztetel set mennyiseg=-8, keszletvaltozas=8 where fejtipus='S' and fejid=?"),
               {visszaru});
  const int teljes = nyomai(visszaru);
  Beallitas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("1"));
  auto n = nyitas();
  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  ASSERT_TRUE(n->SorraAllas(visszaru));
  const int termek = csavar;
  const bool vart = MasikTartjaAmigVar(
      [termek](const QString& k) {
        Lekerdezes(k).ExecSQL(QStringLiteral("insert into biztetel (fejtipus, fejid, raktarid, termekid, termeknev, mee, "
                                             "mennyiseg, keszletvaltozas, afakod, datum) values ('Z', 7, 1, ?, 'Csavar', "
                                             "'kg', 5, -5, 1, current_date)"),
                              {termek});
        KeszletElegendosegMenteskor(k, QStringLiteral("Z"), 7, QString(), false, 0, QString());
      },
      [&] { n->ToroltAct->trigger(); });
  EXPECT_TRUE(vart);
  EXPECT_EQ(Ui().szovegek(), QStringList{MinuszKeszletTiltasUzenet()});
  EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
  EXPECT_EQ(nyomai(visszaru), teljes);
  EXPECT_DOUBLE_EQ(keszlet(), 5);
}

// Two workstations deleting cash receipts of one year at once: the book's
// lock keeps the remaining vouchers gapless.
TEST_F(NyugtanyilvTeszt, ConcurrentDeletesKeepVouchersGapless) {
  const int a = kpNyugta(1);
  const int b = kpNyugta(1);
  const int c = kpNyugta(1);
  const int d = kpNyugta(1);
  const int torlendo[] = {a, c};
  int buildno[2];
  for (int i = 0; i < 2; ++i)
    buildno[i] = BuildnoLekerdezes(MainConnection, torlendo[i], QStringLiteral("szamla"));
  KetMunkaallomasEgyszerre([&](const QString& kapcsolat, int i) {
    QString hiba;
    EXPECT_TRUE(NyugtaTorlesEgyben(torlendo[i], buildno[i], hiba, kapcsolat)) << hiba.toStdString();
  });
  EXPECT_EQ(utalvanyok(), QStringLiteral("%1:1,%2:2").arg(b).arg(d));
}

// The double click prints the receipt in the graphic printer mode only,
// else opens the sale in the counter-sale window.
TEST_F(NyugtanyilvTeszt, DoubleClickPrintsOnlyInGraphicMode) {
  const int a = kpNyugta(1);
  QList<int> nyomtatott;
  FoablakAblakok().BlokkNyomtatas = [&nyomtatott](const TNyomtatasAdatok& d) {
    EXPECT_EQ(d.FejTabla, QStringLiteral("szamla"));
    EXPECT_FALSE(d.Nyomtatas);
    nyomtatott << d.BizonylatID;
    return true;
  };
  int megnyitott = -1;
  Ui().ablakok[QStringLiteral("TBoltieladasRogzitForm")] = [&megnyitott](QDialog* d) {
    megnyitott = static_cast<TBoltieladasRogzitForm*>(d)->Boltieladas.BizonylatID;
    return int(QDialog::Rejected);
  };
  auto n = nyitas();
  ASSERT_TRUE(n->SorraAllas(a));
  const auto dupla = [&n] { emit n->wwDBGrid1->doubleClicked(n->wwDBGrid1->currentIndex()); };
  dupla();
  EXPECT_EQ(nyomtatott, QList<int>{a});
  EXPECT_EQ(megnyitott, -1);
  RegistryIr(true, QStringLiteral("Blokknyomtató"), QStringLiteral("Üzemmód"), QStringLiteral("Direkt"));
  dupla();
  EXPECT_EQ(nyomtatott, QList<int>{a});
  EXPECT_EQ(megnyitott, a);
  EXPECT_TRUE(n->wwDBGrid1->isEnabled());

  // An open line editor: the warning naming it, nothing opened.
  QDialog szerkeszto;
  szerkeszto.setObjectName(QStringLiteral("BizonylatKiallitTetelForm"));
  szerkeszto.setWindowTitle(QStringLiteral("Tétel"));
  szerkeszto.show();
  megnyitott = -1;
  Ui().uzenetek.clear();
  n->UjAction->trigger();
  EXPECT_EQ(megnyitott, -1);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ez a funkció jelenleg nem használható, mert a(z) \"Tétel\" "
                                                        "ablak a háttérben nyitva van!")});
}

// The spreadsheet: money columns in the home currency's display format and a
// SUM under each.
TEST_F(NyugtanyilvTeszt, SpreadsheetFormatsAndSums) {
  kpNyugta(1);
  kpNyugta(2, ceg);
  auto n = nyitas();
  QTemporaryDir mappa;
  const QString fajl = mappa.filePath(QStringLiteral("nyugtak.xlsx"));
  Ui().fajlValaszok = {fajl};
  Ui().valaszok = {QMessageBox::No};
  n->ExcelAct->trigger();
  const QString script = QStringLiteral(
      "import json, sys, openpyxl\n"
      "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
      "fej = [c.value for c in ws[1]]\n"
      "i = fej.index('Bruttó') + 1\n"
      "print(json.dumps([fej, ws.cell(row=2, column=i).number_format, ws.cell(row=4, column=i).value,"
      " ws.cell(row=4, column=1).value]))\n");
  QProcess py;
  py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, fajl});
  ASSERT_TRUE(py.waitForFinished(60000));
  const QJsonArray lap = QJsonDocument::fromJson(py.readAllStandardOutput()).array();
  ASSERT_EQ(lap.size(), 4) << py.readAllStandardError().toStdString();
  EXPECT_EQ(lap.at(1).toString(), QStringLiteral("#,##0 [$") + deviza + QLatin1Char(']'));
  EXPECT_TRUE(lap.at(2).toString().startsWith(QStringLiteral("=SUM(")));
  EXPECT_TRUE(lap.at(3).isNull());
}

// The list print: the count, the headings in the home currency and one
// totals line.
TEST_F(NyugtanyilvTeszt, ListPrint) {
  kpNyugta(1);
  kpNyugta(2, ceg);
  RiportDokumentum dokumentum;
  bool fekvo = true;
  RiportElonezet() = [&](Riport& r, int) {
    fekvo = r.Fekvo;
    dokumentum = r.Generalas();
    return false;
  };
  Ui().ablakok[QStringLiteral("TNyugtalistanyomtForm")] = [](QDialog* d) {
    d->show();
    static_cast<TNyugtalistanyomtForm*>(d)->RendbenActExecute();
    return int(QDialog::Rejected);
  };
  auto n = nyitas();
  n->ListaNyomtatasAct->trigger();
  QStringList szovegek;
  for (const RiportOldal& o : dokumentum.oldalak)
    for (const RajzoltElem& e : o.elemek)
      szovegek << e.szoveg;
  EXPECT_FALSE(fekvo);
  for (const QString& s : {QStringLiteral("Nyugtás eladások listája"), QStringLiteral("( 2 eladás )"),
                           QStringLiteral("Nettó (") + deviza + QLatin1Char(')'),
                           QStringLiteral("ÁFA (") + deviza + QLatin1Char(')'),
                           QStringLiteral("Bruttó (") + deviza + QLatin1Char(')'), SzamFormazas(3 * 1270, 0)})
    EXPECT_TRUE(szovegek.contains(s)) << s.toStdString();
  EXPECT_EQ(szovegek.count(QStringLiteral("Összesen:")), 1);
}

// The partner sheet of a sale without partner warns; the products preset
// is composed of the id; the register opened on one sale by its number.
TEST_F(NyugtanyilvTeszt, RowCommandsAndOpeningOnOneSale) {
  const int a = kpNyugta(1);
  const int b = kpNyugta(2, ceg);
  QString elore;
  FoablakAblakok().TermeknyilvantartasMegnyitasa = [&elore](const QString&, const QString& e) { elore = e; };
  auto n = nyitas();
  ASSERT_TRUE(n->SorraAllas(a));
  Ui().torles();
  n->UAdatlapAct->trigger();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ennek a partnernek nincs adatlapja!")});
  n->ErintettTermekekAct->trigger();
  const QString szam = n->AktualisErtek(QStringLiteral("szamlaszam")).toString();
  EXPECT_EQ(elore, QStringLiteral("select termekid from biztetel where fejtipus='S' and fejid=") + QString::number(a) +
                       QLatin1Char('|') + szam + QStringLiteral(" nyugtás eladás"));
  EXPECT_FALSE(n->GarancialevelAct->isEnabled());
  n.reset();
  szuro.reset();  // the openers make their own

  NyugtanyilvTelepitese([](const QString&, std::function<void()>) {});
  QList<int> lista;
  Ui().ablakok[QStringLiteral("TNyugtanyilvForm")] = [&lista](QDialog* d) {
    d->show();
    QCoreApplication::processEvents();
    lista = static_cast<TNyugtanyilvForm*>(d)->ListaAzonositok();
    return int(QDialog::Rejected);
  };
  NyugtaEladasMegnyitas()(Ertek(QStringLiteral("select szamlaszam from szamla where id=?"), {b}).toString());
  EXPECT_EQ(lista, QList<int>{b});

  // A statistics list's filter: its partner row and its payment ticks; the
  // invoice number has no receipt counterpart.
  TNyugtaSzuroAtadas atadas;
  atadas.Szuro.Szamlaszam = QStringLiteral("SZ-1");
  atadas.Szuro.PartnerNevSzurMod = 3;
  atadas.Szuro.PartnerNev = QStringLiteral("Példa Kereskedelmi Kft.");
  atadas.Szuro.PartnerID = ceg;
  lista.clear();
  SzurtNyilvantartasok().Nyugtak(atadas);
  EXPECT_EQ(lista, QList<int>{b});
  atadas.Fizmodok = {{QString::number(kartya), QStringLiteral("Kártya"), true}};
  lista.clear();
  SzurtNyilvantartasok().Nyugtak(atadas);
  EXPECT_TRUE(lista.isEmpty());
}
