// The invoice register on a company database: the list built once into its
// temporary table, the footers by currency, the sort rules, the filter
// dialog's load, save and refusals, and the list print read from its pages.
#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "common/beallitasok.h"
#include "common/megjelenites.h"
#include "common/szamok.h"
#include "invoices/szamlalistanyomt.h"
#include "invoices/szamlanyilv.h"
#include "invoices/szamlaszures.h"
#include "masterdata/nyilvmegnyitok.h"
#include "platform/registry/registry.h"
#include "platform/report/riportoldal.h"
#include "platform/report/szamformatum.h"
#include "platform/ui/linkcimke.h"
#include "tests/szamlanyilv/szamlanyilvteszt.h"

// The caption counts the rows; receipts and parked invoices never show;
// the footers give a currency's totals only when every row shares it, the
// home-currency totals always, and one currency in the company hides the
// rate and home-currency columns.
TEST_F(SzamlanyilvTeszt, ListCaptionKindsAndCurrencyFooters) {
  {
    auto ures = nyitott();
    EXPECT_EQ(ures->windowTitle(), QStringLiteral("Számlák áttekintése (0 számla)"));
    EXPECT_EQ(ures->AblakFejFelirat->text(), QStringLiteral("Számlák áttekintése (0 számla)"));
    EXPECT_EQ(ures->Lablec(QStringLiteral("NETTO")), QString());
    EXPECT_EQ(ures->Lablec(QStringLiteral("NETTOBASE")), QStringLiteral("0 HUF"));
  }
  szamla(QStringLiteral("A-1"), {{"netto", 1000}, {"afa", 270}, {"brutto", 1270}, {"fizetendo", 1270}});
  szamla(QStringLiteral("E-1"), {{"devizanem", "EUR"}, {"arfolyam", 400.5}, {"netto", 100}, {"afa", 27},
                                 {"brutto", 127}, {"fizetendo", 127}, {"kiegyenlitve", 27}});
  szamla(QStringLiteral("E-2"), {{"devizanem", "EUR"}, {"arfolyam", 399.5}, {"netto", 50.25}, {"afa", 0},
                                 {"brutto", 50.25}, {"fizetendo", 50.25}, {"kiegyenlitve", 50.25}});
  szamla(QStringLiteral("N-1"), {{"tipusinfo", "N"}});
  szamla(QStringLiteral("F-1"), {{"tipusinfo", "F"}});

  auto ablak = nyitott([](TSzamlanyilvForm& a) { a.SzuroAdatok.Tipusok = QStringLiteral("GE12KNF"); });
  EXPECT_EQ(ablak->windowTitle(), QStringLiteral("Számlák áttekintése (3 számla)"));
  QStringList szamok = oszlop(*ablak, QStringLiteral("SZAMLASZAM"));
  szamok.sort();
  EXPECT_EQ(szamok, QStringList({"A-1", "E-1", "E-2"}));
  EXPECT_EQ(sorok(QStringLiteral("tempszamlak")), 3);
  // Mixed currencies: no invoice-currency or rate footers; the home
  // currency's totals rounded by the server, row by row.
  for (const char* mezo : {"NETTO", "AFA", "BRUTTO", "KINTLEVOSEG", "ARFOLYAM"})
    EXPECT_EQ(ablak->Lablec(QString::fromLatin1(mezo)), QString()) << mezo;
  EXPECT_EQ(ablak->Lablec(QStringLiteral("NETTOBASE")), SzamFormazas(1000 + 40050 + 20075, 0) + QStringLiteral(" HUF"));
  EXPECT_EQ(ablak->Lablec(QStringLiteral("KINTLEVOSEGBASE")), SzamFormazas(40050, 0) + QStringLiteral(" HUF"));
  EXPECT_FALSE(rejtett(*ablak, QStringLiteral("ARFOLYAM")));
  EXPECT_EQ(ablak->OsszegTizedesek, 2);

  // One foreign currency: its totals with its code and the mean rate.
  ablak->SzuroAdatok.Szamlaszam = QStringLiteral("E-");
  ablak->SzuroAdatok.SzamlaszamSzurMod = 0;
  ablak->FrissitAct->trigger();
  EXPECT_EQ(ablak->SorDarab(), 2);
  EXPECT_EQ(ablak->Lablec(QStringLiteral("NETTO")), SzamFormazas(150.25, 2) + QStringLiteral(" EUR"));
  EXPECT_EQ(ablak->Lablec(QStringLiteral("KINTLEVOSEG")), SzamFormazas(100, 2) + QStringLiteral(" EUR"));
  EXPECT_EQ(ablak->Lablec(QStringLiteral("ARFOLYAM")), SzamFormazas((40050.0 + 20075.0) / 150.25, 4));
  EXPECT_TRUE(ablak->szurtlistajelzo->isVisibleTo(ablak.get()));

  // A company of one currency: no rate or home-currency columns, amounts in
  // the home currency's decimals.
  Sql(MainConnection, QStringLiteral("delete from devizanem where megnevezes<>'HUF'"));
  ablak->SzuresKiAct->trigger();
  EXPECT_FALSE(ablak->szurtlistajelzo->isVisibleTo(ablak.get()));
  for (const char* mezo : {"ARFOLYAM", "NETTOBASE", "AFABASE", "BRUTTOBASE", "KINTLEVOSEGBASE"})
    EXPECT_TRUE(rejtett(*ablak, QString::fromLatin1(mezo))) << mezo;
  EXPECT_EQ(ablak->OsszegTizedesek, 0);
  EXPECT_EQ(oszlop(*ablak, QStringLiteral("NETTO")).first(), SzamFormazas(1000, 0));
}

// Totals of tens of millions, in forints and in euros, show whole under
// their columns at the window's default size, even over a stored layout
// that narrowed the net column.
TEST_F(SzamlanyilvTeszt, FooterTotalsFitTheirColumns) {
  for (int i = 1; i <= 3; ++i)
    szamla(QStringLiteral("A-%1").arg(i), {{"netto", 9876543}, {"afa", 2666667}, {"brutto", 12543210},
                                           {"fizetendo", 12543210}, {"kiegyenlitve", 0}});
  for (int i = 1; i <= 2; ++i)
    szamla(QStringLiteral("E-%1").arg(i), {{"devizanem", "EUR"}, {"arfolyam", 401.25}, {"netto", 98765.43},
                                           {"afa", 26666.67}, {"brutto", 125432.10}, {"fizetendo", 125432.10},
                                           {"kiegyenlitve", 0}});
  RegistryIr(true, QStringLiteral("GridParameter"), QStringLiteral("Szamlanyilvantartas"), QStringLiteral("NETTO&4|"));
  for (const char* eleje : {"A-", "E-"}) {
    SCOPED_TRACE(eleje);
    auto ablak = nyitott([eleje](TSzamlanyilvForm& a) {
      a.SzuroAdatok.Szamlaszam = QString::fromLatin1(eleje);
      a.SzuroAdatok.SzamlaszamSzurMod = 0;
    });
    ASSERT_EQ(ablak->SorDarab(), *eleje == 'A' ? 3 : 2);
    const QWidget* lablec = ablak->findChild<QWidget*>(QStringLiteral("OszlopLablec"));
    ASSERT_TRUE(lablec);
    QFont felkover = lablec->font();
    felkover.setBold(true);
    const QFontMetrics betu(felkover);
    const QHeaderView* fejlec = ablak->wwDBGrid1->horizontalHeader();
    int lablecek = 0;
    for (int o = 0; o < fejlec->count(); ++o) {
      const QString mezo = ablak->wwDBGrid1->model()->headerData(o, Qt::Horizontal, Qt::UserRole).toString();
      const QString szoveg = ablak->Lablec(mezo);
      if (szoveg.isEmpty() || fejlec->isSectionHidden(o))
        continue;
      ++lablecek;
      // As the footer draws it: inside margins of 3 pixels, elided when longer.
      EXPECT_EQ(betu.elidedText(szoveg, Qt::ElideLeft, fejlec->sectionSize(o) - 6), szoveg) << mezo.toStdString();
    }
    EXPECT_EQ(lablecek, 9);  // four totals, the rate, four home totals
    EXPECT_EQ(ablak->Lablec(QStringLiteral("BRUTTOBASE")),
              SzamFormazas(*eleje == 'A' ? 3 * 12543210 : 2 * 50329630, 0) + QStringLiteral(" HUF"));
  }
}

// Each row's remark, kind and colour from its state.
TEST_F(SzamlanyilvTeszt, RowsShowStateKindAndStock) {
  szamla(QStringLiteral("K-1"), {{"tipusinfo", "K"}, {"keszletkezeles", "T"}});
  szamla(QStringLiteral("G-1"), {{"peldanyszam", 0}});
  szamla(QStringLiteral("G-2"), {{"eszamlafile", "EDI-INVOICE"}, {"kikuldve", "T"}});
  szamla(QStringLiteral("G-3"), {{"eszamlafile", "G-3.xml"}, {"kikuldve", "T"}, {"hivatkozasjelzo", "S"},
                                 {"hivatkozasiszam", "G-1"}});
  auto ablak = nyitott();
  ablak->Rendezes(QStringLiteral("SZAMLASZAM"), QStringLiteral("ASC"));
  EXPECT_EQ(oszlop(*ablak, QStringLiteral("SZAMLASZAM")), QStringList({"G-1", "G-2", "G-3", "K-1"}));
  EXPECT_EQ(oszlop(*ablak, QStringLiteral("CALCSZLATIPUS")),
            QStringList({"Papír", "EDI e-számla", "NAV e-számla", "Kézi számla"}));
  EXPECT_EQ(oszlop(*ablak, QStringLiteral("CALCKESZLETKEZELES")), QStringList({"Nem", "Nem", "Nem", "Igen"}));
  const QStringList allapot = oszlop(*ablak, QStringLiteral("CALCALLAPOT"));
  EXPECT_EQ(allapot[0], QStringLiteral("Még nincs kinyomtatva!"));
  EXPECT_EQ(allapot[3], QString());
  EXPECT_EQ(oszlop(*ablak, QStringLiteral("KELT")).first(), QStringLiteral("2026.03.02."));
  const QAbstractItemModel* m = ablak->wwDBGrid1->model();
  const int o = oszlopIndex(*ablak, QStringLiteral("UGYFELNEV"));
  ablak->SorraAllas(4);  // the last row current: the others show their own colours
  EXPECT_EQ(m->index(0, o).data(Qt::BackgroundRole).value<QColor>(), WinSzin(Szinek().SzinSzamlaNincsNyomtatva));
  EXPECT_EQ(m->index(2, o).data(Qt::BackgroundRole).value<QColor>(), WinSzin(Szinek().SzinSzamlaStorno));
}

// Three clicks on a title: ascending, descending, ascending; every column
// but the invoice number orders by the invoice number next, in the same
// direction; "NAV állapot" orders by the numeric code; only the list's own
// fields reach the ORDER BY.
TEST_F(SzamlanyilvTeszt, SortRules) {
  BeallitasIr(QStringLiteral("NAVONLINE-USER"), QStringLiteral("teszt"));
  szamla(QStringLiteral("B-2"), {{"navstatus", 5}, {"ugyfelnev", "Alfa"}});
  szamla(QStringLiteral("B-1"), {{"navstatus", 100}, {"ugyfelnev", "Alfa"}});
  szamla(QStringLiteral("B-3"), {{"navstatus", 40}, {"ugyfelnev", "Béta"}});
  auto ablak = nyitott();
  EXPECT_EQ(ablak->RendezoMezo, QStringLiteral("KELT"));
  QHeaderView* fejlec = ablak->wwDBGrid1->horizontalHeader();
  const int nev = oszlopIndex(*ablak, QStringLiteral("UGYFELNEV"));
  QStringList iranyok;
  for (int i = 0; i < 3; ++i) {
    emit fejlec->sectionClicked(nev);
    iranyok << ablak->RendezesIrany;
  }
  EXPECT_EQ(iranyok, QStringList({"ASC", "DESC", "ASC"}));
  EXPECT_EQ(ablak->SorrendFelirat->text(), QStringLiteral("Partner neve szerint növekvő"));
  EXPECT_EQ(oszlop(*ablak, QStringLiteral("SZAMLASZAM")), QStringList({"B-1", "B-2", "B-3"}));
  emit fejlec->sectionClicked(nev);
  EXPECT_EQ(oszlop(*ablak, QStringLiteral("SZAMLASZAM")), QStringList({"B-3", "B-2", "B-1"}));
  EXPECT_TRUE(ablak->ListaRendezes().contains(QStringLiteral(", szamlaszam::text DESC"))) << ablak->ListaRendezes().toStdString();

  ablak->Rendezes(QStringLiteral("SZAMLASZAM"), QStringLiteral("DESC"));
  EXPECT_EQ(ablak->ListaRendezes().count(QStringLiteral("szamlaszam")), 1) << ablak->ListaRendezes().toStdString();

  emit fejlec->sectionClicked(oszlopIndex(*ablak, QStringLiteral("CALCNAVSTATUS")));
  EXPECT_EQ(ablak->RendezoMezo, QStringLiteral("NAVSTATUS"));
  EXPECT_EQ(oszlop(*ablak, QStringLiteral("SZAMLASZAM")), QStringList({"B-2", "B-3", "B-1"}));
  EXPECT_EQ(ablak->SorrendFelirat->text(), QStringLiteral("NAV állapot szerint növekvő"));
  auto* menu = ablak->findChild<QMenu*>(QStringLiteral("RendezPopup"));
  ASSERT_TRUE(menu);
  QStringList navPontok;
  for (QAction* a : menu->actions())
    if (a->data().toString() == QLatin1String("NAVSTATUS"))
      navPontok << a->text() + (a->isChecked() ? QStringLiteral(" *") : QString());
  EXPECT_EQ(navPontok, QStringList({"NAV állapot (növekvő) *", "NAV állapot (csökkenő)"}));

  for (const char* idegen : {"netto; drop table szamla", "CALCALLAPOT", "felsomegjegyzes"}) {
    ablak->Rendezes(QString::fromLatin1(idegen), QStringLiteral("ASC"));
    EXPECT_EQ(ablak->RendezoMezo, QStringLiteral("NAVSTATUS")) << idegen;
  }
  EXPECT_EQ(sorok(QStringLiteral("szamla")), 3);
}

// The dialog's refusals keep every entry; a typed letter drops the picked
// partner; "Szűrés KI" then "Mégse" keeps the opener's filter; the ticks
// follow the values through a reload.
TEST_F(SzamlanyilvTeszt, FilterDialogRules) {
  TSzamlaSzuroAdatok adatok;
  TSzamlaSzuroListak listak;
  SzamlaSzuroAlaphelyzet(adatok, listak);
  adatok.Szamlaszam = QStringLiteral("SZ-7");
  adatok.PartnerID = 12;
  adatok.PartnerNev = QStringLiteral("Kovács Kft");
  adatok.PartnerNevSzurMod = 3;
  listak.Fizmodok = {{QStringLiteral("1"), QStringLiteral("Készpénz"), true}, {QStringLiteral("2"), QStringLiteral("Átutalás"), true}};
  {
    TSzamlaSzuresForm ablak;
    ablak.NyugtasEladasRejtve = true;
    ablak.SzuresAdatokBetoltese(adatok, listak);
    struct Eset {
      const char* nev;
      std::function<void()> beallitas;
      QString uzenet;
    };
    const Eset esetek[] = {
        {"no character",
         [&] {
           for (QCheckBox* c : {ablak.CBNormal, ablak.CBErvenytelenito, ablak.CBErvenytelenitett, ablak.CBModosito,
                                ablak.CBModositott})
             c->setChecked(false);
         },
         QStringLiteral("Kérem, határozza meg a számla jellegét legalább 1 szempont szerint!")},
        {"no settlement",
         [&] {
           ablak.CBNormal->setChecked(true);
           for (QCheckBox* c : {ablak.CBKiegyenlitett, ablak.CBKesedelmes, ablak.CBKintlevoseg, ablak.CBLejart,
                                ablak.CBTulfizetes})
             c->setChecked(false);
         },
         QStringLiteral("Kérem, határozza meg a kiegyenlítés jellegét legalább 1 szempont szerint!")},
        {"only the hidden receipt type",
         [&] {
           ablak.CBLejart->setChecked(true);
           for (int i = 0; i < 6; ++i)
             ablak.Tipusok[i]->setChecked(i == 5);
         },
         QStringLiteral("Kérem, határozza meg a bizonylat típusát legalább 1 szempont szerint!")},
    };
    for (const Eset& e : esetek) {
      Ui().torles();
      e.beallitas();
      ablak.RendbenBtn->click();
      EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet}) << e.nev;
      EXPECT_NE(ablak.result(), QDialog::Accepted) << e.nev;
      EXPECT_EQ(ablak.szamlaszam->Szoveg->text(), QStringLiteral("SZ-7")) << e.nev;
    }
    // One letter typed into the picked partner's name drops its id.
    QTest::keyClick(ablak.ugyfelnev->Szoveg, Qt::Key_X);
    ablak.Tipusok[0]->setChecked(true);
    Ui().torles();
    ablak.RendbenBtn->click();
    EXPECT_TRUE(Ui().uzenetek.empty());
    TSzamlaSzuroAdatok mentett;
    TSzamlaSzuroListak mentettListak;
    ablak.SzuresAdatokElmentese(mentett, mentettListak);
    EXPECT_EQ(mentett.PartnerID, 0);
    EXPECT_EQ(mentett.PartnerNev, QStringLiteral("Kovács Kftx"));
    EXPECT_EQ(mentett.Tipusok, QStringLiteral("GN"));
    EXPECT_EQ(mentett.Szamlaszam, QStringLiteral("SZ-7"));
  }

  // "Szűrés KI" and "Mégse": the opener's record and ticks stay.
  Ui().ablakok[QStringLiteral("TSzamlaSzuresForm")] = [](QDialog* d) {
    auto* ablak = static_cast<TSzamlaSzuresForm*>(d);
    ablak->SzuresKiBtn->click();
    EXPECT_EQ(ablak->szamlaszam->Szoveg->text(), QString());
    EXPECT_TRUE(ablak->CBErvenytelenitett->isChecked());
    return int(QDialog::Rejected);
  };
  const TSzamlaSzuroAdatok elotte = adatok;
  EXPECT_FALSE(SzamlaSzuresDialogus(adatok, listak, true));
  EXPECT_EQ(adatok.Szamlaszam, elotte.Szamlaszam);
  EXPECT_EQ(adatok.PartnerID, 12);
  EXPECT_TRUE(listak.Fizmodok[0].Kijelolve && listak.Fizmodok[1].Kijelolve);

  // A reload by value: the deleted entry is gone, the new one unticked.
  Sql(MainConnection, QStringLiteral("update fizmod set torolt='T' where id=2"));
  Sor(QStringLiteral("fizmod"), {{"megnevezes", "Bankkártya"}});
  Ui().ablakok[QStringLiteral("TSzamlaSzuresForm")] = [](QDialog* d) {
    static_cast<TSzamlaSzuresForm*>(d)->RendbenBtn->click();
    return d->result();
  };
  EXPECT_TRUE(SzamlaSzuresDialogus(adatok, listak, true));
  QStringList fizmodok;
  for (const TSzuresCsopRecord& e : listak.Fizmodok)
    fizmodok << e.Felirat + (e.Kijelolve ? QStringLiteral(" *") : QString());
  EXPECT_EQ(fizmodok, QStringList({"Bankkártya", "Készpénz *"}));
}

// The register's filter call: a second dialog is refused with its caption;
// OK rebuilds the list over the filter; a typed amount that is no number is
// refused by the builder and adds nothing.
TEST_F(SzamlanyilvTeszt, RegisterFilterCall) {
  szamla(QStringLiteral("P-1"), {{"ugyfelnev", "Péter Bt"}});
  szamla(QStringLiteral("K-1"), {{"ugyfelnev", "Kata Kft"}, {"netto", 5000}});
  auto ablak = nyitott();
  ASSERT_EQ(ablak->SorDarab(), 2);
  Ui().ablakok[QStringLiteral("TSzamlaSzuresForm")] = [](QDialog* d) {
    auto* ablak = static_cast<TSzamlaSzuresForm*>(d);
    EXPECT_EQ(ablak->windowTitle(), QStringLiteral("Számlák szűrése"));
    EXPECT_TRUE(ablak->Tipusok[5]->isHidden());
    ablak->ugyfelnev->Szoveg->setText(QStringLiteral("Kat"));
    ablak->RendbenBtn->click();
    return d->result();
  };
  ablak->SzuresAct->trigger();
  EXPECT_EQ(oszlop(*ablak, QStringLiteral("SZAMLASZAM")), QStringList{"K-1"});
  EXPECT_TRUE(ablak->labelszureskikapcs->isVisibleTo(ablak.get()));

  Ui().torles();
  ablak->SzuroAdatok.NettoTol = QStringLiteral("12a");
  ablak->FrissitAct->trigger();
  EXPECT_EQ(Ui().szovegek().size(), 1);
  EXPECT_EQ(ablak->SorDarab(), 1);

  QDialog hatter;
  hatter.setObjectName(QStringLiteral("SzamlaSzuresForm"));
  hatter.setWindowTitle(QStringLiteral("Számlák szűrése"));
  hatter.show();
  Ui().torles();
  EXPECT_FALSE(ablak->SzuresMeghivasa(false));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ez a funkció jelenleg nem használható, mert a(z) \"Számlák "
                                                        "szűrése\" ablak a háttérben nyitva van!")});
}

// The list print: rows 2, 4, ... of every page shaded; the count also on
// an unfiltered list, without a filter block; the currency sub-report only
// when some row is in a foreign currency.
TEST_F(SzamlanyilvTeszt, ListPrintPages) {
  for (int i = 1; i <= 70; ++i)
    szamla(QStringLiteral("L-%1").arg(i, 3, 10, QLatin1Char('0')));
  auto ablak = nyitott();
  ablak->Rendezes(QStringLiteral("SZAMLASZAM"), QStringLiteral("ASC"));
  const auto oldalak = [&ablak](const std::function<void(TSzamlalistanyomtForm&)>& beallitas) {
    TSzamlalistanyomtForm nyomtatas(ablak.get());
    nyomtatas.Jog = QStringLiteral("SZAMLALISTA_NYOMTATAS");
    nyomtatas.CBSatirozas->setChecked(true);
    if (beallitas)
      beallitas(nyomtatas);
    return nyomtatas.Riportkeszites()->Generalas().oldalak;
  };
  const QList<RiportOldal> lapok = oldalak({});
  ASSERT_GE(lapok.size(), 2);
  int sorokSzama = 0;
  for (const RiportOldal& lap : lapok) {
    QList<double> sorY, satirY;
    for (const RajzoltElem& e : lap.elemek) {
      if (e.elemNev == QLatin1String("SZAMLASZAM"))
        sorY << e.hely.top();
      if (e.elemNev == QLatin1String("Satirozas"))
        satirY << e.hely.top();
    }
    std::sort(sorY.begin(), sorY.end());
    sorokSzama += int(sorY.size());
    QList<double> vart;
    for (int i = 1; i < sorY.size(); i += 2)
      vart << sorY[i];
    ASSERT_EQ(satirY.size(), vart.size()) << lap.sorszam;
    for (int i = 0; i < vart.size(); ++i)
      EXPECT_NEAR(satirY[i], vart[i], 0.6) << lap.sorszam;
  }
  EXPECT_EQ(sorokSzama, 70);
  const QStringList elso = lapok.first().Szovegek();
  EXPECT_TRUE(elso.contains(QStringLiteral("( 70 számla )")));
  EXPECT_FALSE(elso.contains(QStringLiteral("Szűrőfeltételek:")));
  QStringList utolso = lapok.last().Szovegek();
  EXPECT_FALSE(utolso.contains(QStringLiteral("Összesen:")));
  EXPECT_TRUE(utolso.contains(QStringLiteral("Végösszesen (HUF):")));
  EXPECT_TRUE(utolso.contains(SzamFormazas(70000, 2)));

  szamla(QStringLiteral("E-1"), {{"devizanem", "EUR"}, {"arfolyam", 400}, {"netto", 10}, {"afa", 0}, {"brutto", 10},
                                 {"fizetendo", 10}, {"kiegyenlitve", 0}, {"kiegyenlites", QVariant()}});
  ablak->SzuroAdatok.Szamlaszam = QStringLiteral("E-1");
  ablak->FrissitAct->trigger();
  ASSERT_EQ(ablak->SorDarab(), 1);
  const QList<RiportOldal> deviza = oldalak([](TSzamlalistanyomtForm& n) {
    n.CBAlapvalutaKell->setChecked(true);
    n.CBSzamlaallapot->setChecked(true);
  });
  ASSERT_EQ(deviza.size(), 1);
  const QStringList szovegek = deviza.first().Szovegek();
  EXPECT_TRUE(szovegek.contains(QStringLiteral("( 1 számla )")));
  EXPECT_TRUE(szovegek.contains(QStringLiteral("Szűrőfeltételek:")));
  EXPECT_TRUE(szovegek.contains(QStringLiteral("Összesen:")));
  EXPECT_EQ(szovegek.count(QStringLiteral("EUR")), 2);  // the row and the sub-report
  EXPECT_TRUE(szovegek.contains(QStringLiteral("árfolyam=") + SzamFormazas(400, 4)));
  EXPECT_TRUE(szovegek.contains(SzamMaszkkal(4000, SzamMaszk(0))));
  EXPECT_TRUE(szovegek.contains(QStringLiteral("Végösszesen (HUF):")));
}

// The main window's "Számlák" and the two counters open the register with
// their presets; from the menu the filter dialog may come first, and its
// "Mégse" then opens nothing.
TEST_F(SzamlanyilvTeszt, OpenersPresetTheFilter) {
  std::map<QString, std::function<void()>> parancsok;
  SzamlanyilvTelepitese([&](const QString& nev, std::function<void()> munka) { parancsok[nev] = std::move(munka); },
                        nullptr);
  ASSERT_EQ(parancsok.size(), 3u);
  szamla(QStringLiteral("L-1"), {{"kiegyenlites", QVariant()}, {"kiegyenlitve", 0}, {"esedekesseg", QDate(2020, 1, 1)},
                                 {"kelt", QDate(2020, 1, 1)}});
  szamla(QStringLiteral("R-1"), {{"kelt", QDate::currentDate()}, {"teljesites", QDate::currentDate()}});
  QStringList latott;
  Ui().ablakok[QStringLiteral("TSzamlanyilvForm")] = [&](QDialog* d) {
    auto* ablak = static_cast<TSzamlanyilvForm*>(d);
    ablak->show();
    QCoreApplication::processEvents();
    latott << oszlop(*ablak, QStringLiteral("SZAMLASZAM")).join(QLatin1Char(','));
    return int(QDialog::Rejected);
  };
  parancsok[QStringLiteral("LabelDB1InfoPanel")]();
  parancsok[QStringLiteral("Szmlk1")]();  // the current year's issue dates
  EXPECT_EQ(latott, QStringList({"L-1", "R-1"}));

  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Kimutatások előtt mindig legyen szűrés"),
             QStringLiteral("1"));
  int szurok = 0;
  Ui().ablakok[QStringLiteral("TSzamlaSzuresForm")] = [&](QDialog*) {
    ++szurok;
    return int(QDialog::Rejected);
  };
  parancsok[QStringLiteral("Szmlk1")]();
  EXPECT_EQ(szurok, 1);
  EXPECT_EQ(latott.size(), 2);
  parancsok[QStringLiteral("LabelDB10InfoPanel")]();  // counters open without the dialog
  EXPECT_EQ(szurok, 1);
  EXPECT_EQ(latott.size(), 3);
  EXPECT_TRUE(NyilvMegnyitok().count(QStringLiteral("SzamlanyilvForm")));
}
