// The sold-items list over a small company: the cost methods row by row
// (moving average, FIFO with returns, assemblies and invoices made from a
// delivery note) and in SQL (weighted average, last price), the no-margin
// rule, the totals and footer ratios, the spreadsheet read back by openpyxl,
// the prints read from their rendered pages, the receipt and invoice row
// sets and the cost method kept per user.
#include <QAbstractItemModel>
#include <QAction>
#include <QTableView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <utility>

#include "common/listanyomtkeret.h"
#include "invoices/elabeszamitas.h"
#include "invoices/szamlateteleslista.h"
#include "invoices/szamlanyilv.h"
#include "invoices/szamlateteleslistanyomt.h"
#include "platform/db/adatbazis.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/report/riportoldal.h"
#include "session/foablakablakok.h"
#include "tests/common/cegteszt.h"
#include "tests/common/teruletibeallitas.h"

namespace {

QDateTime nap(int n) { return QDateTime(QDate(2026, 1, n), QTime()); }

// Grouping blanks of any kind as one space.
QString egyszeru(QString s) {
  return s.replace(QChar(0x00a0), QLatin1Char(' ')).replace(QChar(0x202f), QLatin1Char(' '));
}

// Cells of the first sheet as openpyxl reads them: value by coordinate.
QJsonObject openpyxlCellak(const QString& fajl) {
  const QString script = QStringLiteral(
      "import json, sys, openpyxl\n"
      "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
      "print(json.dumps({c.coordinate: c.value for row in ws.iter_rows() for c in row if c.value is not None}, default=str))\n");
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, fajl});
  EXPECT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

}  // namespace

class EladottTetelekTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    Foablak().FelhasznaloID = 1;
    Foablak().FoDevizaEgysegarTizedes = 2;
    Foablak().FoDevizaReszTizedes = 2;
    Foablak().MennyisegTizedes = 2;
    Urites({QStringLiteral("termek"), QStringLiteral("biztetel"), QStringLiteral("szamla")});
    NyomtatoTelepitve() = [] { return true; };
    RiportElonezet() = [this](Riport& riport, int) {
      dokumentum = riport.Generalas();
      return false;
    };
  }
  void TearDown() override {
    RiportElonezet() = {};
    NyugtaEladasMegnyitas() = {};
    CegTeszt::TearDown();
  }

  int termek(const QString& nev, QVariantMap tovabbi = {}) {
    tovabbi.insert(QStringLiteral("megnevezes"), nev);
    if (!tovabbi.contains(QStringLiteral("mee")))
      tovabbi.insert(QStringLiteral("mee"), QStringLiteral("db"));
    if (!tovabbi.contains(QStringLiteral("keszletkezeles")))
      tovabbi.insert(QStringLiteral("keszletkezeles"), QStringLiteral("T"));
    Sor(QStringLiteral("termek"), tovabbi);
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from termek"));
  }
  // A movement row of another document (receipt "+", assembly "G", delivery
  // note "Z", transfer "W"), its gross price 1.27 times the net one.
  void mozgas(const QString& fejTipus, int fejId, int termekId, int n, double valtozas, double ar) {
    mozgas(fejTipus, fejId, termekId, nap(n), valtozas, ar);
  }
  void mozgas(const QString& fejTipus, int fejId, int termekId, const QDateTime& datum, double valtozas, double ar) {
    Sor(QStringLiteral("biztetel"),
        {{"fejtipus", fejTipus}, {"fejid", fejId}, {"termekid", termekId}, {"termeknev", "x"}, {"mee", "db"},
         {"mennyiseg", std::fabs(valtozas)}, {"keszletvaltozas", valtozas}, {"egysegarnetto", ar},
         {"egysegarbrutto", ar * 1.27}, {"netto", std::fabs(valtozas) * ar}, {"brutto", std::fabs(valtozas) * ar * 1.27},
         {"datum", datum}});
  }
  int szamla(const QString& szam, int n, QVariantMap tovabbi = {}) { return szamla(szam, nap(n), tovabbi); }
  int szamla(const QString& szam, const QDateTime& kelt, QVariantMap tovabbi = {}) {
    tovabbi.insert(QStringLiteral("szamlaszam"), szam);
    tovabbi.insert(QStringLiteral("kelt"), kelt);
    tovabbi.insert(QStringLiteral("ugyfelnev"), QStringLiteral("Vevő Bt"));
    for (const auto& [k, v] :
         std::initializer_list<std::pair<const char*, QVariant>>{{"devizanem", "HUF"}, {"arfolyam", 1}, {"tipusinfo", "G"}})
      if (!tovabbi.contains(QString::fromLatin1(k)))
        tovabbi.insert(QString::fromLatin1(k), v);
    Sor(QStringLiteral("szamla"), tovabbi);
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from szamla"));
  }
  // An invoice of one item row; the row's id. Without a change the row
  // takes its quantity out of stock.
  int eladas(const QString& szam, int n, int termekId, double mennyiseg, double ar, QVariantMap tovabbi = {},
             QVariantMap fej = {}) {
    return eladas(szam, nap(n), termekId, mennyiseg, ar, tovabbi, fej);
  }
  int eladas(const QString& szam, const QDateTime& kelt, int termekId, double mennyiseg, double ar,
             QVariantMap tovabbi = {}, QVariantMap fej = {}) {
    const int id = szamla(szam, kelt, fej);
    if (!tovabbi.contains(QStringLiteral("keszletvaltozas")))
      tovabbi.insert(QStringLiteral("keszletvaltozas"), -mennyiseg);
    if (!tovabbi.contains(QStringLiteral("mee")))
      tovabbi.insert(QStringLiteral("mee"), QStringLiteral("db"));
    for (const auto& [k, v] : std::initializer_list<std::pair<const char*, QVariant>>{
             {"fejtipus", "S"}, {"fejid", id}, {"termekid", termekId}, {"termeknev", "x"}, {"mennyiseg", mennyiseg},
             {"egysegarnetto", ar}, {"egysegarbrutto", ar * 1.27}, {"netto", mennyiseg * ar},
             {"afa", mennyiseg * ar * 0.27}, {"brutto", mennyiseg * ar * 1.27}, {"datum", kelt}})
      tovabbi.insert(QString::fromLatin1(k), v);
    Sor(QStringLiteral("biztetel"), tovabbi);
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from biztetel"));
  }

  // The list shown, built with the method.
  std::unique_ptr<TSzamlateteleslistaForm> lista(int mod, const QString& tipusok = QString(), QDate keltIg = {},
                                                 QDate keltTol = {}) {
    auto l = std::make_unique<TSzamlateteleslistaForm>();
    if (!tipusok.isEmpty())
      l->SzuroAdatok.Tipusok = tipusok;
    if (keltIg.isValid())
      l->SzuroAdatok.KeltIg = keltIg;
    if (keltTol.isValid())
      l->SzuroAdatok.KeltTol = keltTol;
    l->ComboBeszarCalc->setCurrentIndex(mod);
    l->show();
    QCoreApplication::processEvents();
    return l;
  }
  double ertek(int id, const QString& mezo) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select ") + mezo + QStringLiteral(" from tempeladotttetelek where id=?"), {id});
    EXPECT_FALSE(q.Eof()) << id;
    return q.AsFloat(mezo);
  }
  QString oldalak() const {
    QStringList t;
    for (const RiportOldal& o : dokumentum.oldalak)
      t << o.Szovegek();
    return t.join(QLatin1Char('|'));
  }

  RiportDokumentum dokumentum;
  TeruletiBeallitas magyar{Magyar()};
};

// Each case: a sale and its unit cost by the moving average (1), FIFO (3)
// and FIFO on gross prices (4).
TEST_F(EladottTetelekTeszt, SoronkentiModszerekEsetei) {
  // A: 8 at 100, 10 at 120; sales of 10 then 5; transfers change nothing.
  const int a = termek(QStringLiteral("A"));
  mozgas(QStringLiteral("+"), 1, a, 1, 8, 100);
  mozgas(QStringLiteral("+"), 2, a, 2, 10, 120);
  mozgas(QStringLiteral("W"), 3, a, 2, -5, 999);
  mozgas(QStringLiteral("W"), 3, a, 2, 5, 999);
  const int a10 = eladas(QStringLiteral("A-1"), 3, a, 10, 200);
  const int a5 = eladas(QStringLiteral("A-2"), 4, a, 5, 200);
  // B: a sale before any receipt.
  const int b = termek(QStringLiteral("B"));
  const int b1 = eladas(QStringLiteral("B-1"), 1, b, 2, 200);
  mozgas(QStringLiteral("+"), 4, b, 5, 5, 50);
  // C: 10 at 100, 10 at 130; a sale of 25 drives the stock below zero, a
  // later sale finds no stock.
  const int c = termek(QStringLiteral("C"));
  mozgas(QStringLiteral("+"), 5, c, 1, 10, 100);
  mozgas(QStringLiteral("+"), 6, c, 2, 10, 130);
  const int c25 = eladas(QStringLiteral("C-1"), 3, c, 25, 200);
  const int c1 = eladas(QStringLiteral("C-2"), 4, c, 1, 200);
  // D: a cancelling invoice returns 5 of a sale of 15.
  const int d = termek(QStringLiteral("D"));
  mozgas(QStringLiteral("+"), 7, d, 1, 10, 100);
  mozgas(QStringLiteral("+"), 8, d, 2, 10, 200);
  const int d15 = eladas(QStringLiteral("D-1"), 3, d, 15, 300);
  const int dVissza = eladas(QStringLiteral("D-2"), 4, d, -5, 300, {{"keszletvaltozas", 5}});
  // E: a delivery note takes 12 before a receipt at 300; the invoice made
  // from it moves no stock.
  const int e = termek(QStringLiteral("E"));
  mozgas(QStringLiteral("+"), 9, e, 1, 10, 100);
  mozgas(QStringLiteral("+"), 10, e, 2, 10, 200);
  mozgas(QStringLiteral("Z"), 11, e, 3, -12, 500);
  mozgas(QStringLiteral("+"), 12, e, 4, 10, 300);
  const int eSzla = eladas(QStringLiteral("E-1"), 5, e, 12, 500, {{"keszletvaltozas", 0}});
  // F: an assembly adds 4 at 50, a receipt 4 at 70; a sale of 6.
  const int f = termek(QStringLiteral("F"));
  mozgas(QStringLiteral("G"), 13, f, 1, 4, 50);
  mozgas(QStringLiteral("+"), 14, f, 2, 4, 70);
  const int f6 = eladas(QStringLiteral("F-1"), 3, f, 6, 100);
  // A parked invoice's row and a row without a product never appear.
  const int parkolt = eladas(QStringLiteral("P-1"), 3, a, 1, 200, {{"keszletvaltozas", 0}}, {{"tipusinfo", "F"}});
  const int termekNelkul = eladas(QStringLiteral("X-1"), 3, 999, 1, 200);

  struct Eset {
    const char* nev;
    int sor;
    double csusztatott, fifo, fifoBrutto;
  };
  const Eset esetek[] = {
      {"két réteg, első eladás", a10, 2000.0 / 18, 104, 104 * 1.27},
      {"két réteg, második eladás", a5, 2000.0 / 18, 120, 120 * 1.27},
      {"eladás bevétel előtt", b1, 0, 0, 0},
      {"készlet alá vivő eladás", c25, 115, 118, 118 * 1.27},
      {"eladás üres készletre", c1, 115, 0, 0},
      {"eladás visszáru előtt", d15, 150, 2000.0 / 15, 2000.0 / 15 * 1.27},
      {"sztornó visszáru", dVissza, 150, 200, 200 * 1.27},
      {"szállítólevél alapján", eSzla, 4200.0 / 18, 1400.0 / 12, 1400.0 / 12 * 1.27},
      {"összeszerelés rétege", f6, 60, 340.0 / 6, 340.0 / 6 * 1.27},
  };
  for (const auto& [mod, oszlop] : std::initializer_list<std::pair<int, double Eset::*>>{
           {1, &Eset::csusztatott}, {3, &Eset::fifo}, {4, &Eset::fifoBrutto}}) {
    auto l = lista(mod);
    EXPECT_EQ(l->SorDarab(), 9) << mod;
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from tempeladotttetelek where id in (%1,%2)")
                                          .arg(parkolt)
                                          .arg(termekNelkul)),
              0);
    for (const Eset& eset : esetek)
      EXPECT_NEAR(ertek(eset.sor, QStringLiteral("beszar")), eset.*oszlop, 1e-6) << eset.nev << " mód " << mod;
  }
  // The pass leaves no work table behind.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from pg_tables where tablename='tempfifolista'")), 0);

  // A thousand more products, each received at its id as net price and sold
  // once, after the cases' rows: FIFO reads the movements in page ranges on
  // parallel connections and finds the same costs.
  // Their ids stay clear of the missing product 999.
  const int elso = 2001;
  Sql(MainConnection, QStringLiteral("insert into termek (id, megnevezes, mee, keszletkezeles, nettoar, nettoar2, "
                                     "nettoar3, nettoar4, bruttoar, bruttoar2, bruttoar3, bruttoar4) select g, 'T' || g, "
                                     "'db', 'T', 0, 0, 0, 0, 0, 0, 0, 0 from generate_series(2001, 3000) g"));
  const int tomeges = szamla(QStringLiteral("T-1"), 3);
  Sql(MainConnection, QStringLiteral("insert into biztetel (fejtipus, fejid, raktarid, afakod, termekid, termeknev, mee, "
                                     "mennyiseg, keszletvaltozas, egysegarnetto, egysegarbrutto, netto, brutto, datum) "
                                     "select '+', 100, 1, 1, t.id, 'x', 'db', 2, 2, t.id, t.id * 1.27, 2 * t.id, "
                                     "2.54 * t.id, timestamp '2026-01-01' from termek t where t.id >= %1 "
                                     "union all select 'S', %2, 1, 1, t.id, 'x', 'db', 1, -1, 500, 635, 500, 635, "
                                     "timestamp '2026-01-03' from termek t where t.id >= %1")
                          .arg(elso)
                          .arg(tomeges));
  for (const auto& [mod, oszlop] :
       std::initializer_list<std::pair<int, double Eset::*>>{{3, &Eset::fifo}, {4, &Eset::fifoBrutto}}) {
    auto l = lista(mod);
    EXPECT_EQ(l->SorDarab(), 1009) << mod;
    for (const Eset& eset : esetek)
      EXPECT_NEAR(ertek(eset.sor, QStringLiteral("beszar")), eset.*oszlop, 1e-6) << eset.nev << " mód " << mod;
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from tempeladotttetelek where termekid >= %1 "
                                                     "and abs(beszar - termekid * %2) < 1e-6")
                                          .arg(elso)
                                          .arg(mod == 4 ? QStringLiteral("1.27") : QStringLiteral("1"))),
              1000)
        << mod;
    // Built whole after its costs, as a long list is (from the movements of
    // every product, up to the day after the filter's last one), the list
    // holds the same rows and columns, stored in its first order, and its
    // cost table is gone; also when the filter leaves out the later sales.
    for (const auto& [keltIg, sorok] : {std::pair{QDate(), 1009}, std::pair{QDate(2026, 1, 3), 1005}}) {
      l.reset();
      l = lista(mod, QString(), keltIg);
      Sql(MainConnection, QStringLiteral("create temp table rovidlista as select * from tempeladotttetelek"));
      l.reset();
      const double kuszob = std::exchange(ElabeHosszuLista, 0);
      l = lista(mod, QString(), keltIg);
      ElabeHosszuLista = kuszob;
      EXPECT_EQ(l->SorDarab(), sorok) << mod;
      for (const char* sql :
           {"select count(*) from (select * from tempeladotttetelek except all select * from rovidlista) k",
            "select count(*) from (select * from rovidlista except all select * from tempeladotttetelek) k",
            "select count(*) from (select row_number() over () as n, row_number() over (order by kelt nulls first, "
            "szamlaszam::text, id) as r from tempeladotttetelek) k where n<>r",
            "select count(*) from pg_tables where tablename like 'elabe_beszar%'"})
        EXPECT_EQ(SqlSzam(MainConnection, QString::fromLatin1(sql)), 0) << mod << sql;
      Sql(MainConnection, QStringLiteral("drop table rovidlista"));
    }
  }
}

// FIFO from the layers stored at the year's start gives the costs of the
// whole history's replay, row by row, after back-dated receipts, deletes,
// price changes, an invoice made a draft and a row moved before the year; a
// change drops the states of its own product only, and only those dated
// after it.
TEST_F(EladottTetelekTeszt, FifoAllapotokValtozasokUtan) {
  const auto tavaly = [](int ho, int n) { return QDateTime(QDate(2025, ho, n), QTime()); };
  // A: two layers, a sale and a return before the year, sales in it.
  const int a = termek(QStringLiteral("A"));
  mozgas(QStringLiteral("+"), 1, a, tavaly(3, 1), 8, 100);
  mozgas(QStringLiteral("+"), 2, a, tavaly(5, 1), 10, 120);
  eladas(QStringLiteral("A-1"), tavaly(6, 1), a, 5, 200);
  eladas(QStringLiteral("A-2"), tavaly(7, 1), a, -2, 200, {{"keszletvaltozas", 2}});
  eladas(QStringLiteral("A-3"), 5, a, 9, 200);
  eladas(QStringLiteral("A-4"), 6, a, 4, 200);
  // B: a sale before any receipt.
  const int b = termek(QStringLiteral("B"));
  const int bElso = eladas(QStringLiteral("B-1"), tavaly(2, 1), b, 3, 50);
  mozgas(QStringLiteral("+"), 3, b, tavaly(4, 1), 5, 40);
  eladas(QStringLiteral("B-2"), 7, b, 4, 50);
  // C: an invoice made from a delivery note before the year.
  const int c = termek(QStringLiteral("C"));
  mozgas(QStringLiteral("+"), 4, c, tavaly(1, 10), 10, 10);
  mozgas(QStringLiteral("Z"), 5, c, tavaly(8, 1), -6, 30);
  const int cSzla = eladas(QStringLiteral("C-1"), tavaly(8, 2), c, 6, 30, {{"keszletvaltozas", 0}});
  mozgas(QStringLiteral("+"), 6, c, 2, 5, 20);
  eladas(QStringLiteral("C-2"), 8, c, 7, 30);
  // D: movements within the year only.
  const int d = termek(QStringLiteral("D"));
  mozgas(QStringLiteral("+"), 7, d, 1, 3, 70);
  const int dEladas = eladas(QStringLiteral("D-1"), 9, d, 2, 90);

  const QDate tol(2026, 1, 1);
  const QDate ig(2026, 12, 31);
  const auto allapotok = [&](int termekId) {
    return SqlSzam(MainConnection, QStringLiteral("select count(*) from fifoallapot where termekid=%1 "
                                                  "and datum='2026-01-01'")
                                       .arg(termekId));
  };
  // The year's list with the whole history's FIFO, then twice from the
  // states (the first call may store them): the same rows.
  const auto egyezik = [&](const char* lepes) {
    for (const int mod : {3, 4}) {
      auto l = lista(mod, QString(), ig, tol);
      Sql(MainConnection, QStringLiteral("create temp table teljes as select * from tempeladotttetelek"));
      l.reset();
      const double kuszob = std::exchange(ElabeHosszuLista, 0);
      for (int hivas = 0; hivas < 2; ++hivas) {
        l = lista(mod, QString(), ig, tol);
        EXPECT_EQ(l->SorDarab(), 5) << lepes << " mód " << mod;
        for (const char* sql :
             {"select count(*) from (select * from tempeladotttetelek except all select * from teljes) k",
              "select count(*) from (select * from teljes except all select * from tempeladotttetelek) k"})
          EXPECT_EQ(SqlSzam(MainConnection, QString::fromLatin1(sql)), 0) << lepes << " mód " << mod << " " << sql;
        l.reset();
      }
      ElabeHosszuLista = kuszob;
      Sql(MainConnection, QStringLiteral("drop table teljes"));
    }
  };

  egyezik("kezdet");
  for (const int t : {a, b, c, d})
    EXPECT_EQ(allapotok(t), 2) << t;
  // The stored layers are what the list starts from: emptied, A's sales of
  // the year find no stock.
  Sql(MainConnection, QStringLiteral("update fifoallapot set retegek='\\xffffffff'::bytea where termekid=%1").arg(a));
  {
    const double kuszob = std::exchange(ElabeHosszuLista, 0);
    auto l = lista(3, QString(), ig, tol);
    ElabeHosszuLista = kuszob;
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from tempeladotttetelek where termekid=%1 "
                                                     "and beszar<>0")
                                          .arg(a)),
              0);
  }
  Sql(MainConnection, QStringLiteral("delete from fifoallapot where termekid=%1").arg(a));
  egyezik("állapot újra");

  struct Lepes {
    const char* nev;
    std::function<void()> valtozas;
    int termekId;
    int maradAllapot;
  };
  const Lepes lepesek[] = {
      {"visszadátumozott bevétel", [&] { mozgas(QStringLiteral("+"), 8, a, tavaly(9, 1), 4, 90); }, a, 0},
      {"törölt eladás", [&] { Sql(MainConnection, QStringLiteral("delete from biztetel where id=%1").arg(bElso)); }, b, 0},
      {"módosított bevételi ár",
       [&] {
         Sql(MainConnection, QStringLiteral("update biztetel set egysegarnetto=12, egysegarbrutto=15.24 "
                                            "where fejtipus='+' and fejid=4"));
       },
       c, 0},
      {"év közbeni bevétel", [&] { mozgas(QStringLiteral("+"), 9, d, 3, 2, 80); }, d, 2},
      {"piszkozattá tett számla",
       [&] {
         Sql(MainConnection, QStringLiteral("update szamla set tipusinfo='F' where id=(select fejid from biztetel "
                                            "where id=%1)")
                                 .arg(cSzla));
       },
       c, 0},
      {"év elé került eladás",
       [&] {
         Sql(MainConnection,
             QStringLiteral("update biztetel set datum='2025-12-31' where id=%1").arg(dEladas));
       },
       d, 0},
  };
  for (const Lepes& lepes : lepesek) {
    const int masik = lepes.termekId == a ? b : a;
    const int masikElotte = allapotok(masik);
    lepes.valtozas();
    EXPECT_EQ(allapotok(lepes.termekId), lepes.maradAllapot) << lepes.nev;
    EXPECT_EQ(allapotok(masik), masikElotte) << lepes.nev;
    EXPECT_GT(SqlSzam(MainConnection,
                      QStringLiteral("select szamlalo from fifovaltozas where termekid=%1").arg(lepes.termekId)),
              0)
        << lepes.nev;
    egyezik(lepes.nev);
  }
}

// A save that changes a product's movements while another workstation's
// list computes and stores that product's layers: the save's transaction
// is held open from its row until the list waits for it, so the list
// computes from the history before the save and must store no state of that
// product; an untouched product's state is stored. The lists after the
// commit then equal the whole history's.
TEST_F(EladottTetelekTeszt, FifoAllapotMentesKozben) {
  const auto tavaly = [](int ho, int n) { return QDateTime(QDate(2025, ho, n), QTime()); };
  const int a = termek(QStringLiteral("A"));
  mozgas(QStringLiteral("+"), 1, a, tavaly(3, 1), 8, 100);
  eladas(QStringLiteral("A-1"), tavaly(6, 1), a, 5, 200);
  eladas(QStringLiteral("A-2"), 5, a, 6, 200);
  const int b = termek(QStringLiteral("B"));
  mozgas(QStringLiteral("+"), 2, b, tavaly(4, 1), 5, 40);
  eladas(QStringLiteral("B-1"), 7, b, 4, 50);
  const QDate tol(2026, 1, 1);
  const QDate ig(2026, 12, 31);
  const auto allapotok = [&](int termekId) {
    return SqlSzam(MainConnection, QStringLiteral("select count(*) from fifoallapot where termekid=%1").arg(termekId));
  };

  const double kuszob = std::exchange(ElabeHosszuLista, 0);
  const bool listaVart = MasikTartjaAmigVar(
      [&](const QString& kapcsolat) {
        // A receipt dated before the year, cheaper than the one the sales took.
        Lekerdezes(kapcsolat).ExecSQL(
            QStringLiteral("insert into biztetel (fejtipus,fejid,termekid,termeknev,mee,mennyiseg,keszletvaltozas,"
                           "egysegarnetto,egysegarbrutto,netto,brutto,afakod,raktarid,datum) "
                           "values ('+',3,%1,'x','db',10,10,10,12.7,100,127,0,0,'2025-01-15')")
                .arg(a));
      },
      [&] { lista(3, QString(), ig, tol).reset(); });
  EXPECT_TRUE(listaVart);
  EXPECT_EQ(allapotok(a), 0);
  EXPECT_EQ(allapotok(b), 1);

  ElabeHosszuLista = kuszob;
  auto l = lista(3, QString(), ig, tol);
  Sql(MainConnection, QStringLiteral("create temp table teljes as select * from tempeladotttetelek"));
  l.reset();
  ElabeHosszuLista = 0;
  for (int hivas = 0; hivas < 2; ++hivas) {
    l = lista(3, QString(), ig, tol);
    EXPECT_EQ(allapotok(a), 1) << hivas;
    for (const char* sql : {"select count(*) from (select * from tempeladotttetelek except all select * from teljes) k",
                            "select count(*) from (select * from teljes except all select * from tempeladotttetelek) k"})
      EXPECT_EQ(SqlSzam(MainConnection, QString::fromLatin1(sql)), 0) << hivas << " " << sql;
    l.reset();
  }
  ElabeHosszuLista = kuszob;
  // A-2 takes the back-dated layer's last 5 at 10 and 1 at 100.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from teljes where termekid=%1 and beszar=25").arg(a)),
            1);
}

// A no-margin product costs its own home unit price under every method; a
// product without receipt costs 0 by the weighted average and the last
// price; of two receipts of one day the last price takes the higher
// document's.
TEST_F(EladottTetelekTeszt, SqlModszerekEsArresNelkuliTermek) {
  const int arresNelkul = termek(QStringLiteral("Posta"), {{"nincsarres", "T"}});
  mozgas(QStringLiteral("+"), 1, arresNelkul, 1, 10, 10);
  const int posta = eladas(QStringLiteral("P-1"), 2, arresNelkul, 2, 250);
  const int ingyen = eladas(QStringLiteral("P-2"), 2, arresNelkul, 1, 0);
  const int uj = termek(QStringLiteral("Új"));
  const int bevetelNelkul = eladas(QStringLiteral("U-1"), 2, uj, 1, 80);
  mozgas(QStringLiteral("+"), 3, uj, 3, 1, 50);
  const int h = termek(QStringLiteral("H"));
  mozgas(QStringLiteral("+"), 7, h, 1, 1, 90);
  mozgas(QStringLiteral("+"), 5, h, 1, 3, 100);
  mozgas(QStringLiteral("+"), 6, h, 2, 1, 10);
  const int hEladas = eladas(QStringLiteral("H-1"), 1, h, 1, 120);
  for (int mod = 1; mod <= 8; ++mod) {
    auto l = lista(mod);
    const double ar = ElabeBruttoMod(mod) ? 250 * 1.27 : 250;
    EXPECT_NEAR(ertek(posta, QStringLiteral("beszar")), ar, 1e-9) << mod;
    EXPECT_EQ(ertek(posta, QStringLiteral("arres")), 0) << mod;
    EXPECT_EQ(ertek(posta, QStringLiteral("arresertek")), 0) << mod;
    EXPECT_EQ(ertek(posta, QStringLiteral("arresszazalek")), 0) << mod;
    EXPECT_EQ(ertek(posta, QStringLiteral("haszonszazalek")), 0) << mod;
    EXPECT_EQ(ertek(ingyen, QStringLiteral("haszonszazalek")), 100) << mod;
  }
  for (int mod : {5, 7}) {
    auto l = lista(mod);
    EXPECT_EQ(ertek(bevetelNelkul, QStringLiteral("beszar")), 0) << mod;
    EXPECT_EQ(ertek(bevetelNelkul, QStringLiteral("haszonszazalek")), 100) << mod;
    EXPECT_EQ(ertek(bevetelNelkul, QStringLiteral("arresszazalek")), 100) << mod;
  }
  auto utolso = lista(7);
  EXPECT_EQ(utolso->SorDarab(), 4);
  EXPECT_EQ(ertek(hEladas, QStringLiteral("beszar")), 90);
  EXPECT_NEAR(ertek(hEladas, QStringLiteral("arresszazalek")), 25, 1e-9);
  utolso.reset();
  auto sulyozott = lista(5);
  EXPECT_EQ(ertek(hEladas, QStringLiteral("beszar")), 97.5);
}

// The products' flags are read without regard to letter case: a
// stock-managed product marked "t" gets its cost from the pass, a no-margin
// one marked "t" costs its own price.
TEST_F(EladottTetelekTeszt, KisbetusJelzok) {
  const int keszletes = termek(QStringLiteral("K"), {{"keszletkezeles", "t"}});
  mozgas(QStringLiteral("+"), 1, keszletes, 1, 10, 100);
  mozgas(QStringLiteral("+"), 2, keszletes, 2, 10, 200);
  const int k = eladas(QStringLiteral("K-1"), 3, keszletes, 12, 300);
  const int arresNelkul = termek(QStringLiteral("Posta"), {{"nincsarres", "t"}});
  mozgas(QStringLiteral("+"), 3, arresNelkul, 1, 10, 10);
  const int posta = eladas(QStringLiteral("P-1"), 3, arresNelkul, 2, 250);
  for (const auto& [mod, beszar] : std::initializer_list<std::pair<int, double>>{{1, 150}, {3, 1400.0 / 12}}) {
    auto l = lista(mod);
    EXPECT_NEAR(ertek(k, QStringLiteral("beszar")), beszar, 1e-6) << mod;
    EXPECT_EQ(ertek(posta, QStringLiteral("beszar")), 250) << mod;
  }
}

// Footer ratios come from the totals; mixed units give no quantity total,
// mixed currencies no currency totals and no rate, the home totals stay.
TEST_F(EladottTetelekTeszt, OsszesitokEsLablec) {
  const int t = termek(QStringLiteral("T"));
  mozgas(QStringLiteral("+"), 1, t, 1, 100, 60);
  eladas(QStringLiteral("T-1"), 2, t, 1, 100);
  eladas(QStringLiteral("T-2"), 2, t, 3, 80);
  {
    auto l = lista(7);
    const TEladottOsszesenek& o = l->Osszesen();
    EXPECT_EQ(o.Mee, QStringLiteral("db"));
    EXPECT_EQ(o.Mennyiseg, 4);
    EXPECT_EQ(o.Devizanem, QStringLiteral("HUF"));
    EXPECT_EQ(o.BeszerzesiErtek, 240);
    EXPECT_EQ(o.ArresErtek, 100);
    // 100/340, not the mean of 40 % and 25 %.
    EXPECT_NEAR(o.ArresSzazalek(), 100.0 / 340 * 100, 1e-9);
    EXPECT_NEAR(o.HaszonSzazalek(), 100.0 / 240 * 100, 1e-9);
    EXPECT_EQ(egyszeru(l->Lablec(QStringLiteral("ARRESSZAZALEK"))), QStringLiteral("29,41%"));
    EXPECT_EQ(egyszeru(l->Lablec(QStringLiteral("HASZONSZAZALEK"))), QStringLiteral("41,67%"));
    EXPECT_EQ(egyszeru(l->Lablec(QStringLiteral("BESZERTEK"))), QStringLiteral("240,00 HUF"));
    EXPECT_EQ(egyszeru(l->Lablec(QStringLiteral("MENNYISEG"))), QStringLiteral("4,00"));
    EXPECT_EQ(egyszeru(l->Lablec(QStringLiteral("NETTO"))), QStringLiteral("340,00 HUF"));
  }
  Sql(MainConnection, QStringLiteral("insert into devizanem (megnevezes, tizedesear, tizedesresz, tizedesveg) "
                                     "values ('EUR', 2, 2, 2)"));
  eladas(QStringLiteral("T-3"), 2, t, 2, 10, {{"mee", "kg"}}, {{"devizanem", "EUR"}, {"arfolyam", 400}});
  auto l = lista(0);
  const TEladottOsszesenek& o = l->Osszesen();
  EXPECT_TRUE(o.Mee.isEmpty());
  EXPECT_EQ(o.Mennyiseg, 0);
  EXPECT_TRUE(o.Devizanem.isEmpty());
  EXPECT_EQ(o.Netto, 0);
  EXPECT_EQ(o.NettoBase, 100 + 240 + 8000);
  for (const char* ures : {"ARFOLYAM", "MENNYISEG", "MEE", "NETTO", "BRUTTO", "BESZERTEK", "ARRESSZAZALEK"})
    EXPECT_TRUE(l->Lablec(QString::fromLatin1(ures)).isEmpty()) << ures;
  EXPECT_EQ(egyszeru(l->Lablec(QStringLiteral("NETTOBASE"))), QStringLiteral("8 340,00 HUF"));
}

// The spreadsheet read back: ratios in the percent totals, sums under the
// home amounts, none under the amounts of mixed currencies.
TEST_F(EladottTetelekTeszt, TablazatVisszaolvasva) {
  const int t = termek(QStringLiteral("T"));
  mozgas(QStringLiteral("+"), 1, t, 1, 10, 75);
  eladas(QStringLiteral("T-1"), 2, t, 2, 100, {{"kedvezmeny", 12.5}});
  eladas(QStringLiteral("T-2"), 2, t, 1, 100);
  QTemporaryDir dir;
  const QString fajl = dir.filePath(QStringLiteral("eladott.xlsx"));
  const auto mentes = [&](TSzamlateteleslistaForm& l) {
    Ui().torles();
    Ui().fajlValaszok.push_back(fajl);
    Ui().valaszok.push_back(QMessageBox::No);
    l.ExcelAct->trigger();
    EXPECT_EQ(Ui().kerdesek, std::vector<QString>{QStringLiteral("Szeretné most megnyitni az Excel (XLSX) táblázatot?")});
    const QJsonObject cellak = openpyxlCellak(fajl);
    // Column by title, the cell of the row.
    return [cellak](const QString& cim, int sor) -> QVariant {
      for (auto it = cellak.begin(); it != cellak.end(); ++it)
        if (it.key().endsWith(QLatin1String("1")) && it.key().size() <= 3 && it.value().toString() == cim) {
          const QString oszlop = it.key().chopped(1);
          return cellak.value(oszlop + QString::number(sor)).toVariant();
        }
      ADD_FAILURE() << cim.toStdString();
      return {};
    };
  };
  {
    auto l = lista(5);
    const auto cella = mentes(*l);
    EXPECT_EQ(cella(QStringLiteral("Termék neve"), 2), QStringLiteral("x"));
    EXPECT_DOUBLE_EQ(cella(QStringLiteral("Kedv."), 2).toDouble(), 0.125);
    EXPECT_DOUBLE_EQ(cella(QStringLiteral("Árrés %"), 4).toDouble(), 0.25);
    EXPECT_NEAR(cella(QStringLiteral("Haszon %"), 4).toDouble(), 1.0 / 3, 1e-9);
    EXPECT_TRUE(cella(QStringLiteral("Beszerzés értéke"), 4).toString().startsWith(QStringLiteral("=SUM(")));
    EXPECT_TRUE(cella(QStringLiteral("Nettó"), 4).toString().startsWith(QStringLiteral("=SUM(")));
    EXPECT_TRUE(cella(QStringLiteral("Mennyiség"), 4).toString().startsWith(QStringLiteral("=SUM(")));
    EXPECT_EQ(cella(QStringLiteral("Mee."), 4), QStringLiteral("db"));
  }
  // No cost: the markup total is 100 %.
  Sql(MainConnection, QStringLiteral("delete from biztetel where fejtipus='+'"));
  Sql(MainConnection, QStringLiteral("insert into devizanem (megnevezes, tizedesear, tizedesresz, tizedesveg) "
                                     "values ('EUR', 2, 2, 2)"));
  eladas(QStringLiteral("T-3"), 2, t, 1, 10, {}, {{"devizanem", "EUR"}, {"arfolyam", 400}});
  auto l = lista(5);
  const auto cella = mentes(*l);
  EXPECT_DOUBLE_EQ(cella(QStringLiteral("Haszon %"), 5).toDouble(), 1);
  EXPECT_DOUBLE_EQ(cella(QStringLiteral("Árrés %"), 5).toDouble(), 1);
  EXPECT_FALSE(cella(QStringLiteral("Nettó"), 5).isValid());
  EXPECT_TRUE(cella(QStringLiteral("Nettó (HUF)"), 5).toString().startsWith(QStringLiteral("=SUM(")));
}

// Both reports from their rendered pages; the cost report without a cost
// method is refused and the window stays open.
TEST_F(EladottTetelekTeszt, NyomtatasOldalai) {
  const int t = termek(QStringLiteral("T"));
  mozgas(QStringLiteral("+"), 1, t, 1, 10, 75);
  eladas(QStringLiteral("T-1"), 2, t, 2, 100, {{"megjegyzes", "Első megjegyzés"}});
  Sql(MainConnection, QStringLiteral("insert into devizanem (megnevezes, tizedesear, tizedesresz, tizedesveg) "
                                     "values ('EUR', 2, 2, 2)"));
  eladas(QStringLiteral("T-2"), 2, t, 1, 10, {}, {{"devizanem", "EUR"}, {"arfolyam", 400}});
  const auto nyomtat = [](TSzamlateteleslistaForm& l, const std::function<void(TSzamlateteleslistanyomtForm&)>& script) {
    int eredmeny = -1;
    Ui().ablakok[QStringLiteral("TSzamlateteleslistanyomtForm")] = [&](QDialog* d) {
      auto& ablak = static_cast<TSzamlateteleslistanyomtForm&>(*d);
      ablak.show();
      script(ablak);
      ablak.RendbenActExecute();
      eredmeny = d->result();
      return eredmeny;
    };
    l.NyomtatasAct->trigger();
    return eredmeny;
  };
  {
    auto l = lista(0);
    Ui().torles();
    EXPECT_EQ(nyomtat(*l, [](TSzamlateteleslistanyomtForm& a) { a.RB2->setChecked(true); }), QDialog::Rejected);
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("ELÁBÉ és árrés kimutatás nyomtatásához kapcsolja be az "
                                                          "Eladott tételek lista ablak jobb felső sarkában a "
                                                          "beszerzési ár számítását!")});
    EXPECT_TRUE(dokumentum.oldalak.isEmpty());
    nyomtat(*l, [](TSzamlateteleslistanyomtForm& a) {
      a.RB1->setChecked(true);
      EXPECT_TRUE(a.CBAlapvalutaKell->isVisible());
      a.CBMegjegyzes->setChecked(true);
    });
    const QString lap = egyszeru(oldalak());
    for (const char* szoveg : {"Eladott tételek listája", "( 2 tétel )", "Első megjegyzés", "Végösszesen (HUF): 4 200,00 / 1 134,00 / 5 334,00",
                               "Összesen:", "EUR: 10,00 / 2,70 / 12,70", "HUF: 200,00 / 54,00 / 254,00", "árfolyam=400"})
      EXPECT_TRUE(lap.contains(QString::fromUtf8(szoveg))) << szoveg << "\n" << lap.toStdString();
  }
  auto l = lista(3);
  nyomtat(*l, [](TSzamlateteleslistanyomtForm& a) { a.RB2->setChecked(true); });
  const QString lap = egyszeru(oldalak());
  for (const char* szoveg : {"ELÁBÉ és árrés kimutatás", "Beszerzési ár számítás alapja: FIFO (nettó)", "Besz. ár (HUF)",
                             "Összesen: 3,00 db", "Besz. érték: 225,00 HUF"})
    EXPECT_TRUE(lap.contains(QString::fromUtf8(szoveg))) << szoveg << "\n" << lap.toStdString();
  // The choice is offered again.
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Nyomtatás"), QStringLiteral("Eladotttételeklista_fajta"), QString()),
            QStringLiteral("2"));
}

// "Nyugtás eladások tételei" lists receipt sales only, "Számlák tételei"
// none; a receipt row opens the receipt register through its hook.
TEST_F(EladottTetelekTeszt, NyugtaEsSzamlaSorok) {
  const int t = termek(QStringLiteral("T"));
  const int szamlaSor = eladas(QStringLiteral("SZ-1"), 2, t, 1, 100);
  const int nyugtaSor = eladas(QStringLiteral("NY-1"), 2, t, 1, 100, {}, {{"tipusinfo", "N"}});
  const auto sorok = [&](const QString& tipusok) {
    auto l = lista(0, tipusok);
    return QList<int>{SqlSzam(MainConnection, QStringLiteral("select coalesce(min(id),0) from tempeladotttetelek")),
                      SqlSzam(MainConnection, QStringLiteral("select coalesce(max(id),0) from tempeladotttetelek"))};
  };
  EXPECT_EQ(sorok(QStringLiteral("N")), (QList<int>{nyugtaSor, nyugtaSor}));
  EXPECT_EQ(sorok(QStringLiteral("G12EK")), (QList<int>{szamlaSor, szamlaSor}));
  EXPECT_EQ(sorok(QString()), (QList<int>{szamlaSor, nyugtaSor}));

  auto l = lista(0, QStringLiteral("N"));
  Ui().torles();
  l->BizonylatAct->trigger();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Hamarosan")});
  QString megnyitott;
  NyugtaEladasMegnyitas() = [&](const QString& szam) { megnyitott = szam; };
  l->BizonylatAct->trigger();
  EXPECT_EQ(megnyitott, QStringLiteral("NY-1"));

  // An invoice row opens the invoice register on that number.
  auto szamlak = lista(0, QStringLiteral("G12EK"));
  Ui().ablakok[QStringLiteral("TSzamlanyilvForm")] = [&megnyitott](QDialog* d) {
    const auto& nyilv = static_cast<TSzamlanyilvForm&>(*d);
    megnyitott = nyilv.SzuroAdatok.Szamlaszam + QString::number(nyilv.SzuroAdatok.SzamlaszamSzurMod);
    return int(QDialog::Rejected);
  };
  szamlak->BizonylatAct->trigger();
  EXPECT_EQ(megnyitott, QStringLiteral("SZ-11"));
}

// A receipt's number is whole in its column even when the many invoices
// before it in the list have shorter numbers.
TEST_F(EladottTetelekTeszt, ReceiptNumbersShowWhole) {
  const int t = termek(QStringLiteral("T"));
  // More rows than the list measures from its top.
  for (int i = 1; i <= 210; ++i)
    eladas(QStringLiteral("SZ-") + QString::number(i), 2, t, 1, 100);
  // A prefix of wide letters: wider than the column's title too.
  const QString nyugta = QStringLiteral("WWWWW2026/001");
  eladas(nyugta, 3, t, 1, 100, {}, {{"tipusinfo", "N"}});
  auto l = lista(0);
  const QAbstractItemModel* m = l->wwDBGrid1->model();
  int o = -1;
  for (int i = 0; i < m->columnCount(); ++i)
    if (m->headerData(i, Qt::Horizontal, Qt::UserRole).toString() == QLatin1String("SZAMLASZAM"))
      o = i;
  ASSERT_GE(o, 0);
  ASSERT_EQ(m->index(m->rowCount() - 1, o).data().toString(), nyugta);
  EXPECT_GT(l->wwDBGrid1->columnWidth(o), l->wwDBGrid1->fontMetrics().horizontalAdvance(nyugta));
}

// The invoice filter dialog narrows the list; switching the filter off
// lists every kind again.
TEST_F(EladottTetelekTeszt, SzuresAblak) {
  const int t = termek(QStringLiteral("T"));
  eladas(QStringLiteral("SZ-1"), 2, t, 1, 100);
  const int masik = eladas(QStringLiteral("SZ-2"), 3, t, 1, 100);
  eladas(QStringLiteral("NY-1"), 3, t, 1, 100, {}, {{"tipusinfo", "N"}});
  auto l = lista(0, QStringLiteral("G12EK"));
  EXPECT_EQ(l->SorDarab(), 2);
  Ui().ablakok[QStringLiteral("TSzamlaSzuresForm")] = [](QDialog* d) {
    auto& szuro = static_cast<TSzamlaSzuresForm&>(*d);
    szuro.szamlaszam->Szoveg->setText(QStringLiteral("SZ-2"));
    return int(QDialog::Accepted);
  };
  l->SzuresAct->trigger();
  EXPECT_EQ(l->SorDarab(), 1);
  EXPECT_EQ(l->AktualisID(), masik);
  EXPECT_TRUE(l->szurtlistajelzo->isVisibleTo(l.get()));
  l->SzuresKiAct->trigger();
  EXPECT_EQ(l->SorDarab(), 3);
  EXPECT_FALSE(l->szurtlistajelzo->isVisibleTo(l.get()));
}

// The method chosen is kept as its text and offered next time; a text that
// is no longer an item selects "kikapcsolva". Statement 1 runs without a
// time limit and leaves the connection's own limit in place, also when it
// fails.
TEST_F(EladottTetelekTeszt, BeszarModMegorzeseEsIdokorlat) {
  const int t = termek(QStringLiteral("T"));
  eladas(QStringLiteral("SZ-1"), 2, t, 1, 100);
  Sql(MainConnection, QStringLiteral("set statement_timeout = '7s'"));
  {
    auto l = lista(0);
    l->ComboBeszarCalc->setCurrentIndex(4);
    emit l->ComboBeszarCalc->activated(4);
    EXPECT_FALSE(l->Felirat(QStringLiteral("BESZAR")).isEmpty());
  }
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("ELÁBÉ beszár mód"), QString()),
            QStringLiteral("FIFO (bruttó)"));
  EXPECT_EQ(TSzamlateteleslistaForm().BeszarMod(), 4);
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("ELÁBÉ beszár mód"), QStringLiteral("régi mód"));
  EXPECT_EQ(TSzamlateteleslistaForm().BeszarMod(), 0);

  const auto korlat = [] {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("show statement_timeout"));
    return q.AsString(QStringLiteral("statement_timeout"));
  };
  EXPECT_EQ(korlat(), QStringLiteral("7s"));
  Sql(MainConnection, QStringLiteral("alter table afakulcs rename to afakulcs_el"));
  Ui().torles();
  auto l = lista(0);
  EXPECT_EQ(Ui().szovegek().size(), 1);
  EXPECT_EQ(l->SorDarab(), 0);
  EXPECT_EQ(korlat(), QStringLiteral("7s"));
  EXPECT_FALSE(TranzakcioNyitva(MainConnection));
  Sql(MainConnection, QStringLiteral("alter table afakulcs_el rename to afakulcs"));
}
