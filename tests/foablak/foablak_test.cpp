// The main window: command table and its dispatcher, module switches,
// information-panel counters on real rows, the frame's schedules.
#include <QAction>
#include <QCoreApplication>
#include <QLocale>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "app/foablakkeret.h"
#include "app/foparancsok.h"
#include "app/gombpanel.h"
#include "app/infopanel.h"
#include "app/mainform.h"
#include "app/uzemszunetpanel.h"
#include "common/beallitasok.h"
#include "common/megjelenites.h"
#include "platform/registry/registry.h"
#include "platform/ui/linkcimke.h"
#include "session/adatmodul.h"
#include "session/jogkorlat.h"
#include "tests/support/teszt.h"

namespace {

// Drives the main window and the free functions behind it against real database rows. The fixture
// creates a company; its helpers then write withdrawn rights to the system database and invoices,
// lines and products to the company's own. A test runs a command by its name or calls a counter
// directly, and reads the outcome from Ui(), which records messages, questions and opened windows
// and gives the prepared answers. The current company and user are shared through Foablak(), so
// they are set before rights are written or checked. The schedule test at FoablakKeret needs none
// of this and works on plain values.
const QString kNincsJog = QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!");
// Taken once when the program starts. The dates written to the rows and the day handed to the
// counters both come from it, so they still agree if midnight passes during the run.
const QDate kMa = QDate::currentDate();

// Gives a quoted SQL literal, so it goes into a statement without further quotes. The argument
// counts days from kMa: -5 is five days ago, 0 is today.
QString datum(int napok) { return QLatin1Char('\'') + kMa.addDays(napok).toString(Qt::ISODate) + QLatin1Char('\''); }

}  // namespace

class FoablakTeszt : public AdatbazisTeszt {
 protected:
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    RendszerAdatbazis();
    cegId = Ceg(QStringLiteral("Teszt Kft"));
  }
  int cegId = 0;
  // A right stands until a row here withdraws it. The row is written for the company that
  // Foablak().CegID names at the time of the call, so a test that chooses its company does so
  // first.
  void tiltas(int felhasznalo, const QString& kod) {
    Sql(RendszerConnection, QStringLiteral("insert into JOGOSULTSAGOK (CEGID, FELHASZNALOID, LETILTOTTFUNKCIO) "
                                           "values (%1, %2, '%3')")
                                .arg(Foablak().CegID)
                                .arg(felhasznalo)
                                .arg(kod));
  }
  // Inserts an invoice with one line. The day offset sets the issue, fulfilment and due dates
  // alike, and a settled invoice is settled today. The warehouse is stored on the line only, so a
  // count limited to warehouses depends on that line.
  void szamla(const QString& szam, const QString& tipus, int esedekes, bool kiegyenlitve, const QString& jelzo = {},
              const QString& hivatkozott = {}, int raktar = 1, int navstatus = 0) {
    // The call of arg() with six texts fills %1 to %6 in one pass and the number after it takes
    // %7. Optional texts arrive either as a quoted literal or as a bare null, which is why their
    // places have no quotes in the statement.
    Sql(MainConnection,
        QStringLiteral("insert into szamla (szamlaszam,szamlaev,szamlasorszam,kiallitonev,kiallitoadatok,ugyfelnev,"
                       "ugyfeladatok,fizmodkod,fizmodnyomt,kelt,teljesites,esedekesseg,tizedesbeallitasok,nyelvelso,"
                       "nyelvmasod,devizanem,tipusinfo,kiegyenlites,brutto,hivatkozasjelzo,hivatkozasiszam,navstatus) "
                       "values ('%1',2026,1,'k','k','u','u',1,'f',%3,%3,%3,'',0,0,'Ft','%2',%4,1000,%5,%6,%7)")
            .arg(szam, tipus, datum(esedekes), kiegyenlitve ? datum(0) : QStringLiteral("null"),
                 jelzo.isEmpty() ? QStringLiteral("null") : QLatin1Char('\'') + jelzo + QLatin1Char('\''),
                 hivatkozott.isEmpty() ? QStringLiteral("null") : QLatin1Char('\'') + hivatkozott + QLatin1Char('\''))
            .arg(navstatus));
    // The line finds its invoice through a subselect on the number, so a number may be used only
    // once in a test: with two matches the subselect returns more than one row and the insert
    // fails.
    tetel(QStringLiteral("S"), QStringLiteral("(select id from szamla where szamlaszam='%1')").arg(szam), raktar, 1, 1);
  }
  // The header id is pasted in as SQL text, so it can be a number or a subselect. The quantity is
  // fixed at 1; the stock figure a test wants goes into keszletvaltozas through the last argument.
  void tetel(const QString& fejtipus, const QString& fejid, int raktar, int termek, double valtozas) {
    Sql(MainConnection, QStringLiteral("insert into biztetel (fejtipus,fejid,raktarid,termekid,termeknev,mee,mennyiseg,"
                                       "afakod,datum,keszletvaltozas) values ('%1',%2,%3,%4,'t','db',1,1,%5,%6)")
                            .arg(fejtipus, fejid)
                            .arg(raktar)
                            .arg(termek)
                            .arg(datum(-1))
                            .arg(valtozas));
  }
  // Returns the new product's id. Any non-empty keszletkezeles is stored as 'T' and an empty one
  // as null. The first minimum is the one over all warehouses, the second the one per warehouse.
  int termek(const QString& nev, const QString& keszletkezeles, double min, double rmin, bool torolt = false) {
    return SqlSzam(MainConnection,
                   QStringLiteral("insert into termek (megnevezes,mee,nettoar,nettoar2,nettoar3,nettoar4,bruttoar,"
                                  "bruttoar2,bruttoar3,bruttoar4,keszletkezeles,minkeszlet,rminkeszlet,torolt) values "
                                  "('%1','db',0,0,0,0,0,0,0,0,%2,%3,%4,%5) returning id")
                       .arg(nev, keszletkezeles.isEmpty() ? QStringLiteral("null") : QStringLiteral("'T'"))
                       .arg(min)
                       .arg(rmin)
                       .arg(torolt ? QStringLiteral("'T'") : QStringLiteral("null")));
  }
};

// Every command of the table has its control with its caption and opens its
// window: none is left disabled with "Hamarosan".
TEST_F(FoablakTeszt, CommandTableBuildsEveryControl) {
  TMainForm main;
  int menuParancsok = 0;
  for (const TFoParancs& c : FoParancsok()) {
    SCOPED_TRACE(c.Nev.toStdString());
    EXPECT_TRUE(FoParancsMukodik(c.Nev));
    if (c.Hely == QLatin1String("GombPanel")) {
      // An assertion that ends the test, since the next line calls through the returned pointer.
      ASSERT_TRUE(main.GombPanel->Gomb(c.Nev));
      EXPECT_EQ(main.GombPanel->Gomb(c.Nev)->text(), c.Felirat);
    } else if (c.Hely == QLatin1String("InfoPanel")) {
      ASSERT_TRUE(main.InfoPanel->findChild<LinkCimke*>(c.Nev));
    } else {
      // Whatever is on neither panel is taken to be a menu item. A new menu command therefore also
      // changes the total checked after the loop, now 68, and the summand of its menu has to be
      // raised with it.
      QAction* a = main.Menuk->Akcio(c.Nev);
      ASSERT_TRUE(a);
      EXPECT_EQ(a->text(), c.Felirat);
      EXPECT_TRUE(a->isEnabled());
      ++menuParancsok;
    }
  }
  // The items of the five menus and the two of the window's pop-up.
  EXPECT_EQ(menuParancsok, 8 + 15 + 3 + 5 + 35 + 2);
  EXPECT_TRUE(main.GombPanel->Gomb(QStringLiteral("ErtekesitesBtn"))->isEnabled());
  // The registers are wired: their buttons work.
  EXPECT_TRUE(main.GombPanel->Gomb(QStringLiteral("PartnerekBtn"))->isEnabled());
  EXPECT_TRUE(main.GombPanel->Gomb(QStringLiteral("TermekekBtn"))->isEnabled());
  const QMenu* kimut = main.Menuk->Menu(QStringLiteral("KimutMenu"));
  EXPECT_EQ(kimut->actions().first()->text(), QStringLiteral("További listák, kimutatások:"));
  // The item's parent has to be the submenu itself; the cast gives null for a parent of another
  // type.
  EXPECT_EQ(qobject_cast<QMenu*>(main.Menuk->Akcio(QStringLiteral("Szmlkttelei1"))->parent())->title(),
            QStringLiteral("Tételsoros listák"));
}

// The warehouse rule comes before the rights; the rights are checked in
// order and the first denial stops the command with one message.
TEST_F(FoablakTeszt, DispatcherChecksWarehouseRuleThenRightsInOrder) {
  int futott = 0;
  // Puts a counter in place of the work of both commands, so the test sees whether the dispatcher
  // got as far as running them without a window being opened.
  for (const char* nev : {"jbevtelezsrgztse1", "TobbRaktarMenu1"})
    FoParancsMuveletBeallitas(QString::fromLatin1(nev), [&futott] { ++futott; });
  // The same number that the loop below gives to tiltas, so the withdrawn rights fall on the
  // current user.
  Foablak().FelhasznaloID = 2;
  // The warehouses the restrictions below name.
  Sql(MainConnection, QStringLiteral("insert into raktar (id, megnevezes) values (3, 'Harmadik'), (5, 'Ötödik')"));
  // One case: the command, the rights withdrawn, the allowed warehouses (empty for no limit), the
  // messages expected and how often the work runs.
  struct Eset {
    const char* parancs;
    QStringList tiltott;
    QString raktarak;
    QStringList uzenetek;
    int fut;
  };
  // The fourth and sixth cases show the order. Both lack ATADAS_UJ, but with warehouse 3 alone the
  // warehouse message comes and the right is not reported; with 3,5 the warehouse rule is met and
  // the missing right is. The second case lacks two rights and still gives one message.
  const Eset esetek[] = {
      {"jbevtelezsrgztse1", {}, {}, {}, 1},
      {"jbevtelezsrgztse1", {QStringLiteral("BEVETBIZONYLAT_UJ"), QStringLiteral("BESZERZESIAR_MEGTEKINT")}, {}, {kNincsJog}, 0},
      {"jbevtelezsrgztse1", {QStringLiteral("BESZERZESIAR_MEGTEKINT")}, {}, {kNincsJog}, 0},
      {"TobbRaktarMenu1", {QStringLiteral("ATADAS_UJ")}, QStringLiteral("3"),
       {QStringLiteral("Nincs jogosultsága az érintett raktár kezeléséhez!")}, 0},
      {"TobbRaktarMenu1", {}, QStringLiteral("3,5"), {}, 1},
      {"TobbRaktarMenu1", {QStringLiteral("ATADAS_UJ")}, QStringLiteral("3,5"), {kNincsJog}, 0},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(std::string(e.parancs) + " " + e.tiltott.join(',').toStdString() + " " + e.raktarak.toStdString());
    // Each case starts from no withdrawn rights, its own warehouse limit, no messages and a zero
    // counter, so the cases do not depend on their order.
    Sql(RendszerConnection, QStringLiteral("delete from JOGOSULTSAGOK"));
    for (const QString& kod : e.tiltott)
      tiltas(2, kod);
    RaktarKorlat(e.raktarak);
    Ui().torles();
    futott = 0;
    // The return value tells whether the work was run, so a refusal by either rule gives false.
    EXPECT_EQ(FoParancsFuttatas(QString::fromLatin1(e.parancs)), e.fut == 1);
    EXPECT_EQ(Ui().szovegek(), e.uzenetek);
    EXPECT_EQ(futott, e.fut);
  }
  // A command without work does nothing and shows nothing.
  Ui().torles();
  EXPECT_FALSE(FoParancsFuttatas(QStringLiteral("Szmlk1")));
  EXPECT_TRUE(Ui().uzenetek.empty());
}

// The information panel shown from the window's pop-up needs its right.
TEST_F(FoablakTeszt, ShowingTheInformationPanelNeedsItsRight) {
  TMainForm main;
  main.CegID = cegId;
  // Hidden by hand first, so that a refused command leaves the panel hidden and a permitted one
  // visibly changes it.
  main.InfoPanel->hide();
  main.FelhasznaloID = 2;
  tiltas(2, QStringLiteral("INFOPULT_MEGTEKINTES"));
  main.Menuk->Akcio(QStringLiteral("MenuInfoPultBE"))->trigger();
  EXPECT_EQ(Ui().szovegek(), QStringList{kNincsJog});
  EXPECT_TRUE(main.InfoPanel->isHidden());
  Sql(RendszerConnection, QStringLiteral("delete from JOGOSULTSAGOK"));
  // Inserted while the panel is hidden. The test asks for no refresh of its own, so the "1 db"
  // below shows that the command which shows the panel also brings its counters up to date.
  szamla(QStringLiteral("A1"), QStringLiteral("G"), -5, false);
  main.Menuk->Akcio(QStringLiteral("MenuInfoPultBE"))->trigger();
  EXPECT_FALSE(main.InfoPanel->isHidden());
  EXPECT_EQ(main.InfoPanel->Szamlalo(1)->text(), QStringLiteral("1 db"));
  main.Menuk->Akcio(QStringLiteral("MenuInfoPultKI"))->trigger();
  EXPECT_TRUE(main.InfoPanel->isHidden());
}

// A user whose allowed warehouses were all deleted enters with no warehouse
// and is told so.
TEST_F(FoablakTeszt, EntryWithOnlyDeletedAllowedWarehousesAllowsNone) {
  TMainForm main;
  main.CegID = cegId;
  main.FelhasznaloID = 2;
  // Allows warehouse 99 alone, which the test never creates. The user thus has a restriction, but
  // no existing warehouse is left in it.
  tiltas(2, QStringLiteral("ROGZITESMEHET_RAKTARID|99"));
  main.AlabeallitasokEGYSZERIBetoltese();
  // The marker must differ from an empty text, because an empty list stands for no limit: a user
  // who has lost the last allowed warehouse must not end up with all of them.
  EXPECT_EQ(EngedelyezettRaktarakLekerdezes(), kNincsRaktar);
  EXPECT_FALSE(RaktarEngedelyezett(1));
  main.VaroUzenetekKiirasa();
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("A kezelésére engedélyezett raktárak egyike sem létezik már, így ebben a cégben "
                                       "egyetlen raktárral sem dolgozhat!\rKérje meg a Rendszergazdát, hogy állítsa be "
                                       "újra a raktárjogosultságait!")});
}

// Company settings switch the commands of their modules on and off.
TEST_F(FoablakTeszt, ModuleSwitchesFollowTheCompanySettings) {
  TMainForm main;
  main.CegID = cegId;
  const auto lathato = [&main](const char* nev) { return main.Menuk->Akcio(QString::fromLatin1(nev))->isVisible(); };
  // First load, with the settings of a new company: receipts and petty cash are on, while the
  // multi-warehouse, production, work sheet and manual invoice commands are hidden.
  main.AlabeallitasokEGYSZERIBetoltese();
  EXPECT_EQ(main.FoDevizanem, QStringLiteral("Ft"));
  EXPECT_FALSE(lathato("TobbRaktarMenu1"));
  EXPECT_FALSE(lathato("GyartasMenu1"));
  EXPECT_FALSE(lathato("MunkalapMenu1"));
  EXPECT_FALSE(lathato("KeziSzamlaMenu"));
  EXPECT_FALSE(lathato("TermekdijMenu1"));
  EXPECT_TRUE(lathato("Ujnyugtaseladasmenu"));
  // Widgets are asked with isHidden(), because this window is never shown and isVisible() would be
  // false for every child. The menu actions carry a visibility of their own that does not depend
  // on the window.
  EXPECT_FALSE(main.GombPanel->Gomb(QStringLiteral("HazipenztarBtn"))->isHidden());
  EXPECT_FALSE(main.InfoPanel->SorLathato(9));
  EXPECT_EQ(main.InfoPanel->Felirat(6)->text(), QStringLiteral("Minimum alatti készlet:"));

  // A second warehouse, hidden, still makes the company multi-warehouse.
  Sql(MainConnection, QStringLiteral("insert into raktar (megnevezes, torolt) values ('Második', 'T')"));
  for (const char* kulcs : {"Gyártás funkció", "Munkalap funkció", "Kézi számlák rögzítése"})
    BeallitasIr(QString::fromUtf8(kulcs), QStringLiteral("1"));
  BeallitasIr(QStringLiteral("Blokknyomtatós értékesítés"), QStringLiteral("0"));
  BeallitasIr(QStringLiteral("Házipénztár kell"), QStringLiteral("0"));
  // The same window loads a second time, so the switches have to work in both directions: commands
  // hidden above must appear, and receipts and petty cash, visible until now, must go.
  main.AlabeallitasokEGYSZERIBetoltese();
  for (const char* nev : {"TobbRaktarMenu1", "TobbRaktarMenu2", "RaktarankentiKeszlet", "AdatasokTeteleiMenu",
                          "GyartasMenu1", "SzetszerelesMenu1", "MunkalapMenu3", "KeziSzamlaMenu"})
    EXPECT_TRUE(lathato(nev)) << nev;
  for (const char* nev : {"Ujnyugtaseladasmenu", "Nyugtseladsok1", "Nyugtseladsokttelei1"})
    EXPECT_FALSE(lathato(nev)) << nev;
  EXPECT_TRUE(main.GombPanel->Gomb(QStringLiteral("HazipenztarBtn"))->isHidden());
  // The shortcut label is separate from the button, so hiding the button alone would leave it
  // standing.
  EXPECT_TRUE(main.GombPanel->Gyorsbillentyu(QStringLiteral("HazipenztarBtn"))->isHidden());
  EXPECT_TRUE(main.InfoPanel->SorLathato(9));
  // Row 5 counts the petty cash warnings and goes together with the petty cash.
  EXPECT_FALSE(main.InfoPanel->SorLathato(5));
  // With several warehouses there is a minimum per warehouse too, so the caption now says which of
  // the two is meant.
  EXPECT_EQ(main.InfoPanel->Felirat(6)->text(), QStringLiteral("Globális min. készlet alatt:"));
}

TEST_F(FoablakTeszt, OverdueReceivablesCountOnlyOutstandingValidInvoices) {
  // Invoices differ from this one in one respect at a time, so each shows one reason to be counted
  // or left out: A2 is settled, A3 is not due yet, A4 and A5 are of other kinds.
  szamla(QStringLiteral("A1"), QStringLiteral("G"), -5, false, {}, {}, 3);
  szamla(QStringLiteral("A2"), QStringLiteral("G"), -5, true);
  szamla(QStringLiteral("A3"), QStringLiteral("G"), 5, false);
  szamla(QStringLiteral("A4"), QStringLiteral("N"), -5, false);
  szamla(QStringLiteral("A5"), QStringLiteral("F"), -5, false);
  // A cancelled invoice and its cancelling invoice count as 0.
  szamla(QStringLiteral("A6"), QStringLiteral("G"), -5, false);
  szamla(QStringLiteral("A7"), QStringLiteral("G"), -5, false, QStringLiteral("S"), QStringLiteral("A6"));
  // Unlike the S mark, H takes out neither its own invoice nor the one it refers to: A1 and A8
  // both count.
  szamla(QStringLiteral("A8"), QStringLiteral("G"), -5, false, QStringLiteral("H"), QStringLiteral("A1"), 5);
  szamla(QStringLiteral("A9"), QStringLiteral("G"), -5, false, {}, {}, 4);
  // The due day itself is not overdue yet.
  szamla(QStringLiteral("A10"), QStringLiteral("G"), 0, false);
  // A1, A8 and A9 remain, in warehouses 3, 5 and 4. Without a limit that is 3; the limit 3,5 keeps
  // A1 and A8, and the limit 4 keeps A9.
  EXPECT_EQ(LejartKintlevosegekDb(kMa, QString()), 3);
  EXPECT_EQ(LejartKintlevosegekDb(kMa, QStringLiteral("3,5")), 2);
  EXPECT_EQ(LejartKintlevosegekDb(kMa, QStringLiteral("4")), 1);
  // The list is rebuilt from its ids: text cannot reach the statement.
  EXPECT_EQ(RaktarIdLista(QStringLiteral("3, 5,x) or (1=1")), QStringLiteral("3,5"));
}

TEST_F(FoablakTeszt, DocumentCountersCountTheirRows) {
  // The columns the two tables have in common; the payment method, which only dijbekero gets, is
  // added through extra and ertek.
  const QString fej = QStringLiteral("kiallitonev,kiallitoadatok,ugyfelnev,ugyfeladatok,kelt,esedekesseg,"
                                     "tizedesbeallitasok,nyelvelso,nyelvmasod,devizanem");
  for (const char* tabla : {"dijbekero", "arajanlat"}) {
    const QString extra = QString::fromLatin1(tabla) == QLatin1String("dijbekero") ? QStringLiteral(",fizmodkod,fizmodnyomt")
                                                                                 : QString();
    const QString ertek = QString::fromLatin1(tabla) == QLatin1String("dijbekero") ? QStringLiteral(",1,'f'") : QString();
    int id = 0;
    // Due yesterday, due yesterday with status E, due today, and due nine days ago. Only the first
    // and the last count, which gives the 2 expected for each table. The status is SQL text and
    // brings its own quotes.
    for (const auto& [esedekes, statusz] : {std::pair{-1, "null"}, {-1, "'E'"}, {0, "null"}, {-9, "null"}})
      Sql(MainConnection, QStringLiteral("insert into %1 (id,%2%3,statusz) values (%4,'k','k','u','u',%5,%5,'',0,0,'Ft'%6,%7)")
                              .arg(QString::fromLatin1(tabla), fej, extra)
                              .arg(++id)
                              .arg(datum(esedekes), ertek, QString::fromLatin1(statusz)));
  }
  EXPECT_EQ(LejartDijbekerokDb(kMa), 2);
  EXPECT_EQ(LejartArajanlatokDb(kMa), 2);

  // The unsettled ones due in 3 days and 2 days ago count; 4 days ahead is too far and the last is
  // settled, so the result is 2. The offset is also the invoice number, so each may occur once.
  for (const auto& [esedekes, kiegyenlitve] : {std::pair{3, false}, {4, false}, {-2, false}, {1, true}})
    Sql(MainConnection, QStringLiteral("insert into bejovoszamla (szamlaszam,fizmodkod,kelt,teljesites,esedekesseg,"
                                       "tizedesbeallitasok,devizanem,kiegyenlites) values ('B%1',1,%2,%2,%2,'','Ft',%3)")
                            .arg(esedekes)
                            .arg(datum(esedekes), kiegyenlitve ? datum(0) : QStringLiteral("null")));
  EXPECT_EQ(EsedekesBejovoSzamlakDb(kMa), 2);

  for (int statusz : {0, 1, 4, 3})
    Sql(MainConnection, QStringLiteral("insert into munkalap (id,kiallitonev,kiallitoadatok,ugyfelnev,ugyfeladatok,"
                                       "munkaleirasa,kelt,eszkozazonosito,eszkozneve,tizedesbeallitasok,nyelvelso,"
                                       "nyelvmasod,devizanem,statusz) values (%1,'k','k','u','u','m',%2,'e','e','',0,0,"
                                       "'Ft',%1)")
                            .arg(statusz)
                            .arg(datum(0)));
  EXPECT_EQ(AktivMunkalapokDb(), 3);

  // Orders: open ones, and with a warehouse limit those with a line there.
  for (const auto& [id, beerkezett, raktar] : {std::tuple{1, false, 3}, {2, true, 3}, {3, false, 4}}) {
    // The same three orders go into the supplier and the customer tables. Order 2 is closed in
    // both, by an arrival date in the first and by status K in the second.
    Sql(MainConnection, QStringLiteral("insert into szmegrendeles (id,fizmodkod,szallmodkod,kelt,tizedesbeallitasok,"
                                       "devizanem,beerkezett) values (%1,1,1,%2,'','Ft',%3)")
                            .arg(id)
                            .arg(datum(0), beerkezett ? datum(0) : QStringLiteral("null")));
    Sql(MainConnection, QStringLiteral("insert into szmegrendelestetel (fejid,raktarid,termeknev,mee,mennyiseg,afakod) "
                                       "values (%1,%2,'t','db',1,1)")
                            .arg(id)
                            .arg(raktar));
    Sql(MainConnection, QStringLiteral("insert into megrendeles (id,ugyfelnev,fizmodkod,szallmodkod,kelt,"
                                       "tizedesbeallitasok,devizanem,statusz) values (%1,'u',1,1,%2,'','Ft',%3)")
                            .arg(id)
                            .arg(datum(0), beerkezett ? QStringLiteral("'K'") : QStringLiteral("null")));
    Sql(MainConnection, QStringLiteral("insert into megrendelestetel (fejid,raktarid,termeknev,mee,mennyiseg,afakod) "
                                       "values (%1,%2,'t','db',1,1)")
                            .arg(id)
                            .arg(raktar));
  }
  // Orders 1 and 3 are open, with lines in warehouses 3 and 4. The limit 3 leaves order 1; the
  // limit 4,5 leaves order 3, as no line is in warehouse 5.
  EXPECT_EQ(AktivSzallitoiRendelesekDb(QString()), 2);
  EXPECT_EQ(AktivSzallitoiRendelesekDb(QStringLiteral("3")), 1);
  EXPECT_EQ(NyitottMegrendelesekDb(QString()), 2);
  EXPECT_EQ(NyitottMegrendelesekDb(QStringLiteral("4,5")), 1);

  // The four differ only in number and navstatus, so the count of 2 rests on that column.
  szamla(QStringLiteral("N1"), QStringLiteral("G"), 5, false, {}, {}, 1, 1);
  szamla(QStringLiteral("N2"), QStringLiteral("G"), 5, false, {}, {}, 1, 350);
  szamla(QStringLiteral("N3"), QStringLiteral("G"), 5, false, {}, {}, 1, 1000);
  szamla(QStringLiteral("N4"), QStringLiteral("G"), 5, false, {}, {}, 1, 0);
  EXPECT_EQ(NavStatuszDb(), 2);
}

// Global minimum over all warehouses, or the per-warehouse minimum of the
// only allowed warehouse of a multi-warehouse company.
TEST_F(FoablakTeszt, MinimumStockUsesTheRightMinimum) {
  // T1 has 5 in warehouse 3 and 20 in warehouse 4, against a global minimum of 10 and 8 per
  // warehouse. T2 has no stock at all. T3 is deleted and T4 has no stock keeping, so neither may
  // ever count, low as they are.
  const int t1 = termek(QStringLiteral("T1"), QStringLiteral("T"), 10, 8);
  termek(QStringLiteral("T2"), QStringLiteral("T"), 10, 1);
  const int t3 = termek(QStringLiteral("T3"), QStringLiteral("T"), 10, 10, true);
  termek(QStringLiteral("T4"), QString(), 10, 10);
  tetel(QStringLiteral("+"), QStringLiteral("1"), 3, t1, 5);
  tetel(QStringLiteral("+"), QStringLiteral("1"), 4, t1, 20);
  tetel(QStringLiteral("+"), QStringLiteral("1"), 3, t3, 1);
  // Global minimum: T1 has 25 in all and is above 10, T2 has 0 and counts.
  EXPECT_EQ(MinimumAlattiTermekekDb(QString(), true), 1);
  // Minimum per warehouse: T1 has 5 against 8 and T2 has 0 against 1, so both count.
  EXPECT_EQ(MinimumAlattiTermekekDb(QStringLiteral("3"), true), 2);
  // Without several warehouses the limit does not switch to the other minimum. T1 is still judged
  // by its 25, leaving T2.
  EXPECT_EQ(MinimumAlattiTermekekDb(QStringLiteral("3"), false), 1);
  // Two allowed warehouses are not a single one, so the global minimum applies again and only T2
  // counts.
  EXPECT_EQ(MinimumAlattiTermekekDb(QStringLiteral("3,5"), true), 1);
  // Only products used in the warehouse: T2 has no row there.
  EXPECT_EQ(MinimumAlattiTermekekDb(QStringLiteral("3"), true, true), 1);
}

TEST_F(FoablakTeszt, PettyCashWarnings) {
  Sql(MainConnection, QStringLiteral("insert into devizanem (megnevezes,tizedesear,tizedesresz,tizedesveg,hpmaxnapizaro) "
                                     "values ('EUR',2,2,2,0),('USD',2,2,2,0)"));
  // Ft is updated, not inserted, since the new database already has its row. Its limit of 50 is
  // what the income of 100 below exceeds.
  Sql(MainConnection, QStringLiteral("update devizanem set hpmaxnapizaro=50 where megnevezes='Ft'"));
  const auto mozgas = [this](const char* deviza, int bevetel, int kiadas, const char* pvagyb) {
    Sql(MainConnection, QStringLiteral("insert into penzmozgasok (pvagyb,sorszam,devizanem,bevetel,kiadas,datum,"
                                       "bizonylatszam,jogcim,ugyfelnev) values ('%1',1,'%2',%3,%4,%5,'b','j','u')")
                            .arg(QString::fromLatin1(pvagyb), QString::fromLatin1(deviza))
                            .arg(bevetel)
                            .arg(kiadas)
                            .arg(datum(0)));
  };
  mozgas("Ft", 100, 0, "P");
  mozgas("EUR", 0, 10, "P");
  mozgas("USD", 10, 10, "P");
  // A B movement must stay out of the petty cash. Counted in, it would take the USD balance from 0
  // to -99 and add a third warning.
  mozgas("USD", 0, 99, "B");
  EXPECT_EQ(HazipenztarFigyelmeztetesek(),
            (QStringList{QStringLiteral("EUR pénztár egyenlege jelenleg mínuszban!"),
                         QStringLiteral("Ft pénztár egyenlege meghaladja a napi maximum záró összeget!")}));

  TInfoPanel panel;
  // The rows are already there, yet the click reports no warnings: it shows what the last refresh
  // collected and does not query by itself. After the refresh the counter reads 2.
  panel.LabelDB5InfoPanelClick();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Jelenleg nincs megjeleníthető figyelmeztetés!")});
  panel.InfoPanelFrissites();
  EXPECT_EQ(panel.Szamlalo(5)->text(), QStringLiteral("2 db"));
}

TEST(FoablakKeret, SchedulesAndScreenChecks) {
  EXPECT_FALSE(FelbontasKevesAdat(QSize(1024, 600)));
  // A height of exactly 600 is still enough; one pixel less is not.
  EXPECT_TRUE(FelbontasKevesAdat(QSize(1024, 599)));
  EXPECT_FALSE(DPIFigyelmeztetesKell(QSize(1024, 600), 96));
  // The warning needs both conditions: 120 dpi on a small screen gives it, while 96 dpi on the
  // same screen or 120 dpi at 1920 x 1080 does not.
  EXPECT_TRUE(DPIFigyelmeztetesKell(QSize(1024, 600), 120));
  EXPECT_FALSE(DPIFigyelmeztetesKell(QSize(1920, 1080), 120));

  // The result is in milliseconds: 5 x 60 x 1000 = 300000, and 4 x 3600 x 1000 = 14400000 for the
  // hours. 0 means that no upload is scheduled.
  EXPECT_EQ(WebaruhazFeltoltesIntervallum(QStringLiteral("5 percenként")), 300000);
  EXPECT_EQ(WebaruhazFeltoltesIntervallum(QStringLiteral("4 óránként")), 14400000);
  EXPECT_EQ(WebaruhazFeltoltesIntervallum(QStringLiteral("Kézi indítással")), 0);
  EXPECT_EQ(WebaruhazFeltoltesIntervallum(QStringLiteral("Kikapcsolva")), 0);

  // Entry at 11:50 without rates: 1; a button at 11:55 retries (2 when still
  // none); a button at 12:05 retries once more and ends the day.
  const QDate hetfo(2026, 12, 14);
  EXPECT_EQ(ArfolyamLetoltesUjAllapot(0, QDateTime(hetfo, QTime(11, 50)), false), 1);
  EXPECT_TRUE(ArfolyamLetoltesEsedekes(1, QTime(11, 55), false));
  // The state alone does not make a retry due; the clock has to agree. State 1 waits at 11:40 and
  // is due at 11:55, state 2 waits at 11:58 and is due at 12:05.
  EXPECT_FALSE(ArfolyamLetoltesEsedekes(1, QTime(11, 40), false));
  EXPECT_EQ(ArfolyamLetoltesUjAllapot(1, QDateTime(hetfo, QTime(11, 55)), false), 2);
  EXPECT_FALSE(ArfolyamLetoltesEsedekes(2, QTime(11, 58), false));
  EXPECT_TRUE(ArfolyamLetoltesEsedekes(2, QTime(12, 5), false));
  EXPECT_EQ(ArfolyamLetoltesUjAllapot(2, QDateTime(hetfo, QTime(12, 5)), false), 0);
  EXPECT_FALSE(ArfolyamLetoltesEsedekes(0, QTime(13, 0), false));
  // With the last argument true a download is due even in state 0, which otherwise means that
  // nothing is left to retry.
  EXPECT_TRUE(ArfolyamLetoltesEsedekes(0, QTime(9, 0), true));
  // Sunday, or rates already dated today: no retries.
  EXPECT_EQ(ArfolyamLetoltesUjAllapot(0, QDateTime(QDate(2026, 12, 13), QTime(9, 0)), false), 0);
  EXPECT_EQ(ArfolyamLetoltesUjAllapot(0, QDateTime(hetfo, QTime(9, 0)), true), 0);
}

// At 1024 x 600 every button, the help button and the information panel
// lie inside the window. LOMVARA_KEPERNYOKEP names a file for a picture of
// the window (taken under a real X server to check the look).
TEST_F(FoablakTeszt, LayoutFitsTheSmallestScreen) {
  TMainForm main;
  main.CegID = cegId;
  main.FeliratCegnev->setToolTip(QStringLiteral("Teszt Kft"));
  main.FeliratCegnevKiirasFrissites();
  main.AlabeallitasokEGYSZERIBetoltese();
  main.SzinekBeallitasa();
  // resize() does not go below a widget's minimum size, so the minimum is lifted first; otherwise
  // the window could stay larger than the screen being tested.
  main.setMinimumSize(0, 0);
  main.resize(1024, 600 - 30);
  main.show();
  // Lets the pending show and layout events run, so that the positions read below are final.
  QCoreApplication::processEvents();
  const QRect ablak = main.rect();
  // Buttons sit inside panels and their own coordinates are relative to those, so the corner is
  // mapped to the main window before comparing.
  const auto benne = [&main, &ablak](const QWidget* w) {
    return ablak.contains(QRect(w->mapTo(&main, QPoint(0, 0)), w->size()));
  };
  for (const TFoParancs& c : FoParancsok()) {
    // Buttons switched off by the company settings are skipped, as their position means nothing.
    if (c.Hely == QLatin1String("GombPanel") && !main.GombPanel->Gomb(c.Nev)->isHidden()) {
      EXPECT_TRUE(benne(main.GombPanel->Gomb(c.Nev))) << c.Nev.toStdString();
    }
  }
  EXPECT_TRUE(benne(main.HelpBtn));
  EXPECT_TRUE(benne(main.InfoPanel));
  EXPECT_TRUE(benne(main.LabelCegKarb));
  // A short company name shows whole; a long one is cut to the room left.
  EXPECT_EQ(main.FeliratCegnev->text(), QStringLiteral("Teszt Kft"));
  // The tooltip holds the full name and the label's text is worked out from it, so a new name is
  // set there and then refreshed. Four repetitions make it far too long for the label.
  main.FeliratCegnev->setToolTip(QStringLiteral("Kereskedelmi és Szolgáltató Korlátolt Felelősségű Társaság ").repeated(4));
  main.FeliratCegnevKiirasFrissites();
  EXPECT_TRUE(main.FeliratCegnev->text().endsWith(QStringLiteral("...")));
  EXPECT_LE(main.FeliratCegnev->fontMetrics().horizontalAdvance(main.FeliratCegnev->text()), main.FeliratCegnev->width());
  const QString fajl = qEnvironmentVariable("LOMVARA_KEPERNYOKEP");
  if (!fajl.isEmpty())
    main.grab().save(fajl);
}

// The outage banner sits at the message area's corner and its title blinks
// between white and the stripe colour while it shows.
TEST_F(FoablakTeszt, OutageBannerBlinksWhileShown) {
  TMainForm main;
  TUzemszunetPanel* p = main.UzemszunetPanel;
  EXPECT_TRUE(p->isHidden());
  // The main window itself is not shown, so the banner's isVisible() stays false even now; only
  // isHidden() changes.
  p->show();
  main.UzenetPanelekIgazitasa();
  EXPECT_EQ(p->pos(), QPoint(7, 80));
  EXPECT_TRUE(p->BlinkTimer->isActive());
  const auto szin = [p] { return p->UzemszunetCimLabel->palette().color(QPalette::WindowText); };
  EXPECT_EQ(szin(), QColor(Qt::white));
  // The timer's handler is called directly, so the test need not wait. Each call swaps the colour,
  // and the second brings white back.
  p->BlinkTimerTimer();
  EXPECT_EQ(szin(), WinSzin(Szinek().SzinFejlecCsik));
  p->BlinkTimerTimer();
  EXPECT_EQ(szin(), QColor(Qt::white));
  p->hide();
  main.UzenetPanelekIgazitasa();
  EXPECT_FALSE(p->BlinkTimer->isActive());
}

// "Leltárív nyomtatása" asks first; Yes runs the "&Termékek" button with its
// right check. It is enabled only while that button works.
TEST_F(FoablakTeszt, StockSheetPrintRunsTheProductsButton) {
  TMainForm main;
  const QString leltariv = QStringLiteral("Leltrvnyomtatsa1");
  EXPECT_TRUE(FoParancsMukodik(leltariv));
  // Takes the work away from the products button. The stock sheet command has none of its own to
  // fall back on, so it stops working too.
  FoParancsMuveletBeallitas(QStringLiteral("TermekekBtn"), nullptr);
  EXPECT_FALSE(FoParancsMukodik(leltariv));
  int termekek = 0;
  FoParancsMuveletBeallitas(QStringLiteral("TermekekBtn"), [&termekek] { ++termekek; });
  EXPECT_TRUE(FoParancsMukodik(leltariv));
  // Used up one per question: the first run is declined, the second and third are accepted.
  Ui().valaszok = {QMessageBox::No, QMessageBox::Yes, QMessageBox::Yes};
  FoParancsFuttatas(leltariv);
  EXPECT_EQ(termekek, 0);
  FoParancsFuttatas(leltariv);
  EXPECT_EQ(termekek, 1);
  main.FelhasznaloID = 2;
  tiltas(2, QStringLiteral("TERMEKNYILV_BELEP"));
  // The question is answered with Yes, and only then does the missing right stop the command:
  // three questions in all, one message, and the counter stays at 1.
  FoParancsFuttatas(leltariv);
  EXPECT_EQ(termekek, 1);
  EXPECT_EQ(Ui().szovegek(), QStringList{kNincsJog});
  EXPECT_EQ(Ui().kerdesek.size(), 3u);
  // The counting function refers to a local variable, so it is removed from the command table
  // before that variable is gone.
  FoParancsMuveletBeallitas(QStringLiteral("TermekekBtn"), nullptr);
}

// A short date format that does not start with the year asks at the first
// showing; No stops the question for good.
TEST_F(FoablakTeszt, DateFormatQuestionCanBeTurnedOff) {
  // Keeps the default locale of the moment; it applies to the whole program and is put back at the
  // end for the tests that follow.
  const QLocale eredeti;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  TMainForm main;
  // Turned on explicitly, because an earlier No would have left 0 in the registry and the question
  // would not come.
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Dátumformátum vizsgálat induláskor"),
             QStringLiteral("1"));
  Ui().valaszok = {QMessageBox::No};
  main.FormShowEllenorzesek();
  ASSERT_EQ(Ui().kerdesek.size(), 1u);
  EXPECT_TRUE(Ui().kerdesek[0].startsWith(QStringLiteral("A Windows jelenlegi dátumformátuma (M/d/yy) eltér")));
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Dátumformátum vizsgálat induláskor"), {}),
            QStringLiteral("0"));
  // The No has stored 0, so this second check adds no question and the count stays at 1.
  main.FormShowEllenorzesek();
  EXPECT_EQ(Ui().kerdesek.size(), 1u);
  QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
  EXPECT_TRUE(RovidDatumFormatum().startsWith(QStringLiteral("yyyy")));
  QLocale::setDefault(eredeti);
}

// "Törzsadatok" has its window: enabled without the hint, and it opens the
// code lists.
TEST_F(FoablakTeszt, CodeListsCommandOpensItsWindow) {
  TMainForm main;
  const QToolButton* gomb = main.GombPanel->Gomb(QStringLiteral("TorzsBtn"));
  EXPECT_TRUE(gomb->isEnabled());
  EXPECT_NE(gomb->toolTip(), QStringLiteral("Hamarosan"));
  Ui().ablakok[QStringLiteral("TTorzsfoForm")] = [](QDialog*) { return int(QDialog::Rejected); };
  EXPECT_TRUE(FoParancsFuttatas(QStringLiteral("TorzsBtn")));
  // Ui() records the class name of an opened window even when a handler answers for it, and the
  // exact comparison also rules out a second window.
  EXPECT_EQ(Ui().megnyitottAblakok, std::vector<QString>{QStringLiteral("TTorzsfoForm")});
}
