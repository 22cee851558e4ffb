// The incoming-invoice item list: its lines with the deductible VAT and the
// home-currency values, totals of one unit and one currency, the export and
// the print, the line filter against the register's, the register on a
// line's invoice and the main menu's opening.
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include "common/listanyomtkeret.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/spreadsheet/munkafuzet.h"
#include "purchasing/bejovoszamlanyilv.h"
#include "purchasing/bejovoszamlaszures.h"
#include "purchasing/bejovoszamlateteleslista.h"
#include "purchasing/bejovoszamlateteleslistanyomt.h"
#include "session/foablakadatok.h"
#include "tests/common/bizonylatelonezet.h"
#include "tests/common/teruletibeallitas.h"
#include "tests/purchasing/bevetelezesteszt.h"
#include "tests/szamlanyilv/szamlanyilvteszt.h"

// The prices passed to BejovoTetel are per unit. The forint lines carry 2 x 27 = 54 and 3 x 54 =
// 162 VAT; the euro line carries 27 EUR, which at a rate of 400 is 10800 HUF, and half of that,
// 5400, is deductible. The totals expected in the tests are built from these lines.
class BejovoSzamlaTetelek : public BevetelezesTeszt {
 protected:
  void SetUp() override {
    BevetelezesTeszt::SetUp();
    Foablak().FoDevizanem = QStringLiteral("HUF");
    Foablak().FoDevizaReszTizedes = 0;
    Foablak().FoDevizaEgysegarTizedes = 0;
    // A forint invoice of two lines and a euro one of a kilogram line at
    // half deductible VAT.
    huf = szamla(QStringLiteral("H-1"), QStringLiteral("HUF"), 1);
    BejovoTetel(huf, alma, 2, 100, 127);
    BejovoTetel(huf, korte, 3, 200, 254);
    eur = szamla(QStringLiteral("E-1"), QStringLiteral("EUR"), 400);
    BejovoTetel(eur, alma, 1, 100, 127);
    Sql(MainConnection,
        QStringLiteral("update bejovoszamlatetel set mee = 'kg', szazalekbanlevonhato = 50 where fejid = %1").arg(eur));
    // The windows get only a raw pointer to this filter, so it has to outlive them.
    szuro = std::make_unique<TBejovoszamlaSzuresForm>();
  }
  // The handlers hold references to locals of the finished test, so they are dropped first; the
  // filter window goes before the base class cleans up.
  void TearDown() override {
    Ui().ablakok.clear();
    szuro.reset();
    BevetelezesTeszt::TearDown();
  }

  // The number is not among the arguments of BejovoSzamla, so it is written afterwards. The fixed
  // date matters to the main menu test, which moves one invoice to today.
  int szamla(const QString& szam, const QString& deviza, double arfolyam) {
    const int id = BejovoSzamla(deviza, arfolyam, QDate(2026, 3, 2));
    Sql(MainConnection, QStringLiteral("update bejovoszamla set szamlaszam = '%1' where id = %2").arg(szam).arg(id));
    return id;
  }
  // The events are processed here so that work started by showing the window is done before a test
  // reads its rows.
  std::unique_ptr<TBejovoSzamlateteleslistaForm> nyitas() {
    auto ablak = std::make_unique<TBejovoSzamlateteleslistaForm>(szuro.get());
    ablak->show();
    QCoreApplication::processEvents();
    return ablak;
  }

  std::unique_ptr<TBejovoszamlaSzuresForm> szuro;
  int huf = 0, eur = 0;
};

// Home values and the deductible share per line; totals only where the
// rows share a unit or a currency.
TEST_F(BejovoSzamlaTetelek, LinesCarryHomeValuesAndTotalsNeedOneUnitAndCurrency) {
  TeruletiBeallitas magyar(Magyar());
  auto n = nyitas();
  EXPECT_EQ(n->windowTitle(), QStringLiteral("Bejövő számlatételek listája (3 tétel)"));
  // Darab reads the first value of the query, here used as an id; this works because the euro
  // invoice has a single line.
  ASSERT_TRUE(n->SorraAllas(Darab(QStringLiteral("select id from bejovoszamlatetel where fejid = ?"), {eur})));
  EXPECT_EQ(n->AktualisErtek(QStringLiteral("afabase")).toDouble(), 10800);
  EXPECT_EQ(n->AktualisErtek(QStringLiteral("levonhatoafabase")).toDouble(), 5400);
  const int sor = n->wwDBGrid1->currentIndex().row();
  EXPECT_EQ(n->wwDBGrid1->model()->index(sor, oszlopIndex(*n, QStringLiteral("SZAZALEKBANLEVONHATO"))).data().toString(),
            QStringLiteral("50,00%"));
  EXPECT_FALSE(rejtett(*n, QStringLiteral("NETTOBASE")));  // two currencies defined
  EXPECT_FALSE(rejtett(*n, QStringLiteral("EGYSEGARNETTO")));
  EXPECT_TRUE(rejtett(*n, QStringLiteral("EGYSEGARBRUTTO")));

  // An empty QString means that the footer shows no total. The cases run in order on the same
  // data, each on top of the change before: the first changes nothing, the second gives every line
  // the same unit (2 + 3 + 1 = 6), the third removes the forint lines and leaves a quantity of 1,
  // 100 EUR and the rate 400. The deductible VAT is in the home currency, so it has a total in
  // each case.
  struct Eset {
    const char* nev;
    const char* sql;
    QString mennyiseg, netto, arfolyam;
    double levonhato;
  };
  const Eset esetek[] = {
      {"db and kg, two currencies", "select 1", QString(), QString(), QString(), 216 + 5400},
      {"one unit, two currencies", "update bejovoszamlatetel set mee = 'DB '", SzamFormazas(6, 2), QString(), QString(),
       216 + 5400},
      {"one foreign currency", "delete from bejovoszamlatetel where fejid = %1", SzamFormazas(1, 2),
       SzamFormazas(100, 2) + QStringLiteral(" EUR"), SzamFormazas(400, 4), 5400},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // replace is used instead of arg, because the first two statements have no %1 and arg would
    // warn about it.
    Sql(MainConnection, QString::fromLatin1(e.sql).replace(QStringLiteral("%1"), QString::number(huf)));
    n->Frissites();
    EXPECT_EQ(n->Lablec(QStringLiteral("MENNYISEG")), e.mennyiseg);
    EXPECT_EQ(n->Lablec(QStringLiteral("NETTO")), e.netto);
    EXPECT_EQ(n->Lablec(QStringLiteral("ARFOLYAM")), e.arfolyam);
    EXPECT_EQ(n->Lablec(QStringLiteral("LEVONHATOAFABASE")), SzamFormazas(e.levonhato, 0) + QStringLiteral(" HUF"));
  }

  // The gross unit price in place of the net one.
  Beallitas(QStringLiteral("Bruttóár használat"), QStringLiteral("1"));
  n->Frissites();
  EXPECT_TRUE(rejtett(*n, QStringLiteral("EGYSEGARNETTO")));
  EXPECT_FALSE(rejtett(*n, QStringLiteral("EGYSEGARBRUTTO")));
  EXPECT_FALSE(rejtett(*n, QStringLiteral("EGYSEGARBRUTTOBASE")));
}

// The deductible share as a percent cell; no quantity sum over two units,
// no amount sum over two currencies.
TEST_F(BejovoSzamlaTetelek, ExportWritesThePercentAndOnlyMeaningfulSums) {
  auto n = nyitas();
  QTemporaryDir mappa;
  const QString fajl = mappa.filePath(QStringLiteral("tetelek.xlsx"));
  Ui().fajlValaszok = {fajl};
  Ui().valaszok = {QMessageBox::No};
  n->ExcelAct->trigger();
  Munkafuzet m;
  ASSERT_TRUE(m.Megnyitas(fajl));
  std::map<QString, int> o;
  for (int c = 0; c < m.OszlopSzam(); ++c)
    o[m.Ertek(0, c).ertek.toString()] = c;
  // One header row, three lines and one row of totals, which is row 4.
  ASSERT_EQ(m.SorSzam(), 5);
  QList<double> levonhato;
  for (int sor = 1; sor <= 3; ++sor) {
    const Cella c = m.Ertek(sor, o[QStringLiteral("ÁFA levon.")]);
    levonhato << c.ertek.toDouble();
    EXPECT_TRUE(c.szazalek);
  }
  // A percent cell holds a fraction: 100 % is 1 and the euro line's 50 % is 0.5.
  EXPECT_EQ(levonhato, (QList<double>{1, 1, 0.5}));
  for (const char* ures : {"Mennyiség", "Mee.", "Nettó", "Árfolyam (HUF)"})
    EXPECT_EQ(m.Ertek(4, o[QString::fromUtf8(ures)]).tipus, CellaTipus::Ures) << ures;
  for (const char* osszeg : {"Nettó (HUF)", "Levonható ÁFA (HUF)"})
    EXPECT_NE(m.Ertek(4, o[QString::fromUtf8(osszeg)]).tipus, CellaTipus::Ures) << osszeg;
}

// A line filter keeps only the matching lines here, while the register
// keeps every invoice with one; the register on a line's invoice applies
// this filter narrowed to the number and gives the number range back.
TEST_F(BejovoSzamlaTetelek, LineFilterAndTheRegisterOnALinesInvoice) {
  // Both invoices pass a number range from 1 with no upper end. The 1 is there so that the checks
  // after the register has closed can tell whether the narrowed range was undone.
  szuro->termeknev->Szoveg->setText(QStringLiteral("Kör"));
  szuro->sorszam->Tol->setText(QStringLiteral("1"));
  auto n = nyitas();
  EXPECT_EQ(oszlop(*n, QStringLiteral("TERMEKNEV")), QStringList{QStringLiteral("Körte")});
  {
    // This register lives only in this block, because an open one would keep BizonylatAct below
    // from opening its own.
    TBejovoSzamlanyilvForm r(szuro.get());
    r.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(r.SorDarab(), 1);
    // A typed line added to the euro invoice also matches "Kör", so the register goes from one
    // invoice to two and the list from one line to two.
    Sql(MainConnection, QStringLiteral("insert into bejovoszamlatetel (fejid, termekid, termeknev, mee, mennyiseg, afakod) "
                                       "values (%1, 0, 'Körte mártás', 'db', 1, 1)")
                            .arg(eur));
    r.Frissites();
    EXPECT_EQ(r.SorDarab(), 2);
  }
  n->Frissites();
  const QStringList elotte = oszlop(*n, QStringLiteral("ID"));
  ASSERT_EQ(elotte.size(), 2);

  ASSERT_TRUE(n->SorraAllas(elotte.first().toInt()));
  const int fej = n->AktualisErtek(QStringLiteral("fejid")).toInt();
  QStringList latott;
  // The handler notes what the register shows: the ids of its rows, the caller's title and whether
  // filtering is enabled. The check afterwards wants a single invoice and "0", so the borrowed
  // filter cannot be changed from there.
  Ui().ablakok[QStringLiteral("TBejovoSzamlanyilvForm")] = [&](QDialog* d) {
    auto* r = static_cast<TBejovoSzamlanyilvForm*>(d);
    latott << oszlop(*r, QStringLiteral("ID")) << r->HivoAblakNev << QString::number(r->SzuresAct->isEnabled());
    return int(QDialog::Rejected);
  };
  QStringList menu;
  for (const QAction* a : n->Jobbgombosmenu->actions())
    menu << a->text();
  EXPECT_TRUE(menu.contains(QStringLiteral("Számla további adatai"))) << menu.join('|').toStdString();
  n->BizonylatAct->trigger();
  EXPECT_EQ(latott, (QStringList{QString::number(fej), n->windowTitle(), QStringLiteral("0")}));
  EXPECT_EQ(szuro->sorszam->Tol->text(), QStringLiteral("1"));
  EXPECT_TRUE(szuro->sorszam->Ig->text().isEmpty());
  n->Frissites();
  EXPECT_EQ(oszlop(*n, QStringLiteral("ID")), elotte);

  // The typed line has no data sheet; an open register refuses.
  ASSERT_TRUE(n->SorraAllas(Darab(QStringLiteral("select id from bejovoszamlatetel where termekid = 0"))));
  Ui().torles();
  n->TermekAdatlapAct->trigger();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ennek a tételnek nincs adatlapja!")});
  // With a register already open the action opens no second one and names the open window in its
  // message. The expected text leaves out the closing quote, so the title may go on after these
  // words.
  TBejovoSzamlanyilvForm nyitott(szuro.get());
  nyitott.show();
  Ui().torles();
  n->BizonylatAct->trigger();
  EXPECT_TRUE(Ui().megnyitottAblakok.empty());
  ASSERT_EQ(Ui().szovegek().size(), 1);
  EXPECT_TRUE(Ui().szovegek().first().contains(QStringLiteral("\"Bejövő számlák áttekintése")));
}

// Partner and comment under the name when asked, the home line under the
// euro row, one sum line per currency, the quantity only with one unit.
TEST_F(BejovoSzamlaTetelek, PrintLinesUnderTheRowAndTotals) {
  TBizonylatElonezet elonezet(false);
  Sql(MainConnection, QStringLiteral("update bejovoszamlatetel set megjegyzes = 'sérült doboz' where fejid = %1").arg(eur));
  const auto nyomtatas = [&](TBejovoSzamlateteleslistaForm& n, bool partner) {
    TBejovoSzamlateteleslistanyomtForm ablak(&n, &n);
    ablak.Jog = QStringLiteral("BEJOVOSZAMLA_LISTANYOMTATAS");
    ablak.show();
    EXPECT_TRUE(ablak.CBAlapvalutaKell->isVisible());
    ablak.CBPartner->setChecked(partner);
    ablak.CBMegjegyzes->setChecked(true);
    ablak.CBAlapvalutaKell->setChecked(true);
    ablak.RendbenActExecute();
  };
  auto n = nyitas();
  nyomtatas(*n, true);
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Nyomtatás"), QStringLiteral("Bejovo szamla teteles lista_partner"), {}),
            QStringLiteral("1"));
  // A wrapped cell draws a line each.
  EXPECT_EQ(elonezet.szovegek("TERMEKNEV").join(QLatin1Char('|')),
            QStringLiteral("Alma|H-1, Szállító Kft|Körte|H-1, Szállító Kft|Alma|E-1, Szállító Kft|sérült doboz"));
  // Only the euro row gets a home line, hence the single values: 100 x 400 = 40000.
  EXPECT_EQ(elonezet.szovegek("AlapDeviza"), QStringList{QStringLiteral("HUF")});
  EXPECT_EQ(elonezet.szovegek("EGYSEGARNETTOBASE"), QStringList{SzamFormazas(40000, 0)});
  EXPECT_EQ(elonezet.szovegek("Arfolyam"), QStringList{QStringLiteral("árfolyam=") + SzamFormazas(400, 4)});
  EXPECT_EQ(elonezet.szovegek("BontasDeviza"), (QStringList{QStringLiteral("EUR"), QStringLiteral("HUF")}));
  // 2 x 127 + 3 x 254 = 1016 HUF and 127 x 400 = 50800 HUF make one total in the home currency.
  EXPECT_EQ(elonezet.szovegek("VegosszegBRUTTO"), QStringList{SzamFormazas(1016 + 50800, 0)});
  EXPECT_TRUE(elonezet.szovegek("OsszesenMENNYISEG").isEmpty());

  // One unit: its quantity total; the partner line off.
  Sql(MainConnection, QStringLiteral("update bejovoszamlatetel set mee = 'db'"));
  // The list has to reload the changed unit before it is printed again; with db in every row the
  // quantities add up to 2 + 3 + 1 = 6.
  n->Frissites();
  nyomtatas(*n, false);
  EXPECT_EQ(elonezet.szovegek("OsszesenMENNYISEG"), QStringList{SzamFormazas(6, 2) + QStringLiteral(" db")});
  EXPECT_EQ(elonezet.szovegek("TERMEKNEV").join(QLatin1Char('|')), QStringLiteral("Alma|Körte|Alma|sérült doboz"));
}

// The main menu's command: the starting period in the filter, the filter
// first when asked for (cancelled: no list).
TEST_F(BejovoSzamlaTetelek, MainMenuOpensOverTheStartingPeriod) {
  szuro.reset();
  std::map<QString, std::function<void()>> parancsok;
  // Here the recorder keeps the functions too, so the test can run the command itself. The check
  // that follows guards the call, since an empty std::function throws.
  BejovoSzamlanyilvTelepitese([&parancsok](const QString& p, std::function<void()> munka) { parancsok[p] = std::move(munka); });
  ASSERT_TRUE(parancsok.count(QStringLiteral("Bejvszmlkttelei1")));
  const QDate ma = QDate::currentDate();
  // Only the euro invoice is moved to today, so with the period NAP, Hungarian for day, H-1 with
  // its fixed date must fall out.
  Sql(MainConnection, QStringLiteral("update bejovoszamla set kelt = '%1' where id = %2").arg(ma.toString(Qt::ISODate)).arg(eur));
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Számla szűrés dátum intervallum"), QStringLiteral("NAP"));
  QStringList szamok;
  // The handler stands in for the modal run, so it shows the window itself and lets it load before
  // it reads the rows.
  Ui().ablakok[QStringLiteral("TBejovoSzamlateteleslistaForm")] = [&](QDialog* d) {
    d->show();
    QCoreApplication::processEvents();
    szamok = oszlop(*static_cast<TBejovoSzamlateteleslistaForm*>(d), QStringLiteral("SZAMLASZAM"));
    return int(QDialog::Rejected);
  };
  parancsok[QStringLiteral("Bejvszmlkttelei1")]();
  EXPECT_EQ(szamok, QStringList{QStringLiteral("E-1")});

  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Kimutatások előtt mindig legyen szűrés"), QStringLiteral("1"));
  bool szuroMutatva = false;
  Ui().ablakok[QStringLiteral("TBejovoszamlaSzuresForm")] = [&](QDialog*) {
    szuroMutatva = true;
    return int(QDialog::Rejected);
  };
  // The numbers of the first run are cleared, so an empty list proves that no list window opened
  // after the cancelled filter.
  szamok.clear();
  parancsok[QStringLiteral("Bejvszmlkttelei1")]();
  EXPECT_TRUE(szuroMutatva);
  EXPECT_TRUE(szamok.isEmpty());
}
