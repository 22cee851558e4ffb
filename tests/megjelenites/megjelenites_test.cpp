// Display texts, invoice states and row colours, names, grid fonts and the
// supplier-profile menu.
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include "common/megjelenites.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "tests/support/teszt.h"

namespace {

// The day the tests pass as today. Due dates are offsets from it, so the expected texts do not
// depend on the clock: kMa.addDays(-1) is always one day overdue.
const QDate kMa(2024, 5, 15);

// An invoice without a payment date owes 1000. The default QDate is invalid and so means unpaid; a
// valid one sets the debt to 0.
SzamlaAllapotAdatok papir(int peldany, const QDate& hatarido, const QDate& kiegyenlites = {}) {
  SzamlaAllapotAdatok sz;
  sz.peldanyszam = peldany;
  sz.hatarido = hatarido;
  sz.kiegyenlites = kiegyenlites;
  sz.kintlevoseg = kiegyenlites.isValid() ? 0 : 1000;
  return sz;
}

}  // namespace

TEST(SzamlaAllapot, StateTextsAndRowColours) {
  // Szinek() returns a reference to shared colours that another test may have changed, so they go
  // back to their defaults before c reads them.
  Szinek() = TSzinek{};
  const TSzinek& c = Szinek();
  struct Eset {
    const char* nev;
    SzamlaAllapotAdatok szamla;
    QString szoveg;
    int szin;
  };
  // No printed copies here either, but eszamla moves the expected text from printing to sending.
  // The copy with kikuldve set is then judged by its due date like any other unpaid invoice.
  SzamlaAllapotAdatok edi = papir(0, kMa);
  edi.eszamla = true;
  SzamlaAllapotAdatok elkuldott = edi;
  elkuldott.kikuldve = true;
  // Not printed and ten days overdue: this navStatusz changes only the row colour, while the text
  // still asks for printing.
  SzamlaAllapotAdatok sikertelen = papir(0, kMa.addDays(-10));
  sikertelen.navStatusz = 80;
  // Ten days overdue and unpaid, yet the text names the referenced invoice and says nothing of the
  // debt. Its navStatusz of 1000 leaves the storno colour in place, unlike 80 and 510 in the other
  // cases.
  SzamlaAllapotAdatok storno = papir(1, kMa.addDays(-10));
  storno.hivatkozasJelzo = QStringLiteral("S");
  storno.hivatkozottSzam = QStringLiteral("SZ2024/00003");
  storno.navStatusz = 1000;
  SzamlaAllapotAdatok helyesbito = storno;
  helyesbito.hivatkozasJelzo = QStringLiteral("H");
  // A negative debt changes the text to overpayment, but the colour still follows the passed due
  // date.
  SzamlaAllapotAdatok tulfizetes = papir(1, kMa.addDays(-3));
  tulfizetes.kintlevoseg = -500;
  // Paid on 15 May with the due date on 19 May, so there is no text to show; the colour comes from
  // navStatusz alone.
  SzamlaAllapotAdatok abortalt = papir(2, kMa.addDays(4), kMa);
  abortalt.navStatusz = 510;
  // Late payment is counted between the due date and the payment, not up to today: due on 5 May
  // and paid on 8 May gives 3 days, although today is the 15th.
  const Eset esetek[] = {
      {"never printed, overdue", papir(0, kMa.addDays(-30)), QStringLiteral("Még nincs kinyomtatva!"), c.SzinSzamlaNincsNyomtatva},
      {"reporting failed, not printed", sikertelen, QStringLiteral("Még nincs kinyomtatva!"), c.SzinStatuszSikertelen},
      {"e-invoice not sent", edi, QStringLiteral("E-számla még nincs kiküldve!"), c.SzinSzamlaNincsNyomtatva},
      {"e-invoice sent, due today", elkuldott, QStringLiteral("Kintlévőség (ma határidős)"), c.SzinSzamlaKintlevoseg},
      {"cancelling", storno, QStringLiteral("Érvénytelenített számla: SZ2024/00003"), c.SzinSzamlaStorno},
      {"correcting", helyesbito, QStringLiteral("Módosított számla: SZ2024/00003"), c.SzinSzamlaHelyesbito},
      {"overpaid, overdue", tulfizetes, QStringLiteral("Túlfizetés"), c.SzinSzamlaLejartKintlevoseg},
      {"due yesterday", papir(1, kMa.addDays(-1)), QStringLiteral("Lejárt kintlévőség (1 nap)"), c.SzinSzamlaLejartKintlevoseg},
      {"due today", papir(1, kMa), QStringLiteral("Kintlévőség (ma határidős)"), c.SzinSzamlaKintlevoseg},
      {"due in five days", papir(3, kMa.addDays(5)), QStringLiteral("Kintlévőség (határidő még 5 nap)"), c.SzinSzamlaKintlevoseg},
      {"paid on the due date", papir(1, kMa.addDays(-4), kMa.addDays(-4)), QString(), c.SzinSzamlaNormal},
      {"paid three days late", papir(1, kMa.addDays(-10), kMa.addDays(-7)), QStringLiteral("Késedelmesen kiegyenlített (3 nap)"),
       c.SzinSzamlaKesedelmesFizeto},
      {"annulment aborted, paid early", abortalt, QString(), c.SzinStatuszSikertelen},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    EXPECT_EQ(SzamlaAllapotSzoveg(e.szamla, kMa), e.szoveg);
    // The text colour starts as red and the background as an invalid colour, so the checks below
    // pass only if the call sets both.
    QColor betu = Qt::red, hatter;
    SzamlaSorSzinezes(betu, hatter, e.szamla, kMa);
    EXPECT_EQ(betu, QColor(Qt::black));
    EXPECT_EQ(hatter, WinSzin(e.szin));
  }
}

TEST(Megjelenites, NamesAndMappings) {
  const char* honapok[] = {"január", "február", "március", "április", "május", "június", "július", "augusztus",
                           "szeptember", "október", "november", "december"};
  const char* rovid[] = {"jan.", "febr.", "márc.", "ápr.", "máj.", "jún.", "júl.", "aug.", "szept.", "okt.", "nov.", "dec."};
  // Months count from 1 and the arrays from 0, hence m - 1.
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(HonapNeve(m, false), QString::fromUtf8(honapok[m - 1]));
    EXPECT_EQ(HonapNeve(m, true), QString::fromUtf8(rovid[m - 1]));
  }
  for (int bad : {0, 13})
    EXPECT_TRUE(HonapNeve(bad, true).isEmpty() && HonapNeve(bad, false).isEmpty());
  // The days start with Sunday as 1, which makes Thursday 5. The value 8 is accepted as Sunday
  // again, and 9 gives an empty name.
  EXPECT_EQ(HetNapNeve(1), QStringLiteral("vasárnap"));
  EXPECT_EQ(HetNapNeve(5), QStringLiteral("csütörtök"));
  EXPECT_EQ(HetNapNeve(8), QStringLiteral("vasárnap"));
  EXPECT_TRUE(HetNapNeve(9).isEmpty());
  EXPECT_EQ(PrioritasNeve(1), QStringLiteral("1 - legerősebb"));
  EXPECT_EQ(PrioritasNeve(5), QStringLiteral("5 - leggyengébb"));
  EXPECT_TRUE(PrioritasNeve(6).isEmpty());
  EXPECT_EQ(MunkalapStatuszNeve(3), QStringLiteral("Elkészült"));
  EXPECT_TRUE(MunkalapStatuszNeve(5).isEmpty());

  // ShellExecute reports success with a value above 32, so 42 has no error text. Code 1 has none
  // either, while 32 is still an error and 0 shares the text of 8.
  EXPECT_TRUE(ShellExecuteHibaSzoveg(42).isEmpty());
  EXPECT_TRUE(ShellExecuteHibaSzoveg(1).isEmpty());
  EXPECT_EQ(ShellExecuteHibaSzoveg(32), QStringLiteral("A meghatározott DLL nem található!"));
  EXPECT_EQ(ShellExecuteHibaSzoveg(0), ShellExecuteHibaSzoveg(8));

  // Only the first letter is raised; the second word keeps its small initial.
  EXPECT_EQ(NagyKezdobetu(QStringLiteral("éva néni")), QStringLiteral("Éva néni"));
  EXPECT_EQ(NagyKezdobetu(QString()), QString());
  EXPECT_EQ(KisadozoFelirat(true), QStringLiteral(" (Kisadózó)"));
  EXPECT_TRUE(KisadozoFelirat(false).isEmpty());
  // A value of spaces alone counts as empty and gives 0.
  EXPECT_EQ(EszamlaNyomtatasiMod(QStringLiteral("   ")), 0);
  EXPECT_EQ(EszamlaNyomtatasiMod(QStringLiteral("EDI-INVOICE")), 5);
  EXPECT_EQ(EszamlaNyomtatasiMod(QStringLiteral("szamla.pdf")), 10);
  // The results are Excel's own alignment constants for centre, right and left. A vertical flag in
  // the same value is ignored, as the second check shows.
  EXPECT_EQ(ExcelIgazitas(Qt::AlignHCenter), -4108);
  EXPECT_EQ(ExcelIgazitas(Qt::AlignRight | Qt::AlignVCenter), -4152);
  EXPECT_EQ(ExcelIgazitas(Qt::AlignLeft), -4131);

  // A type local to this test: the function works on any element type that has these two member
  // names.
  struct Bejegyzes {
    QString Felirat;
    bool Kijelolve;
  };
  EXPECT_EQ(EgyetlenKijeloltFelirat(QList<Bejegyzes>{{QStringLiteral("A"), false}, {QStringLiteral("B"), true}}),
            QStringLiteral("B"));
  // Two selected entries give an empty caption just as none does, so a caller cannot tell the two
  // cases apart by the result.
  EXPECT_TRUE(EgyetlenKijeloltFelirat(QList<Bejegyzes>{{QStringLiteral("A"), true}, {QStringLiteral("B"), true}}).isEmpty());
  EXPECT_TRUE(EgyetlenKijeloltFelirat(QList<Bejegyzes>{}).isEmpty());
}

TEST(Megjelenites, GridFontsButtonsAndPhotos) {
  QTableView grid;
  // The size is not a parameter: TablazatBetuBeallitas reads it from the shared main window, so it
  // has to be set before each call.
  Foablak().TablazatBetumeret = 10;
  TablazatBetuBeallitas(&grid);
  EXPECT_EQ(grid.font().family(), QStringLiteral("Arial"));
  EXPECT_EQ(grid.font().pointSize(), 10);
  EXPECT_EQ(grid.horizontalHeader()->font().pointSize(), 10);
  EXPECT_EQ(TablazatSorMagassagSzazalek(10), 100);
  Foablak().TablazatBetumeret = 8;
  TablazatBetuBeallitas(&grid);
  // At size 8 the family changes as well, and the header is one point larger than the cells; at
  // size 10 both were 10.
  EXPECT_EQ(grid.font().family(), QStringLiteral("Tahoma"));
  EXPECT_EQ(grid.horizontalHeader()->font().pointSize(), 9);
  // Rows get 120 percent of the font height at size 8, 110 at 9 and 100 at 10. The division is on
  // integers, so a font 13 pixels high gives 1560 / 100 = 15.
  EXPECT_EQ(grid.verticalHeader()->defaultSectionSize(), QFontMetrics(grid.font()).height() * 120 / 100);
  EXPECT_EQ(TablazatSorMagassagSzazalek(9), 110);

  // The buttons are children of the window, which is how one call on the window reaches them and
  // why nothing deletes them here.
  QWidget window;
  auto* big = new QToolButton(&window);
  big->resize(75, 70);
  auto* wide = new QToolButton(&window);
  wide->resize(178, 70);
  auto* small = new QToolButton(&window);
  small->resize(40, 30);
  // The size of a button decides its style: the two that are 70 high become flat panel buttons,
  // the wide one with padding on the left instead of the top. The 40x30 button keeps its raised
  // look and gets the plain button colour.
  GombokFormazasa(&window);
  EXPECT_TRUE(big->autoRaise() && wide->autoRaise());
  EXPECT_FALSE(small->autoRaise());
  EXPECT_TRUE(big->styleSheet().contains(WinSzin(Szinek().SzinGombPanel).name()));
  EXPECT_TRUE(big->styleSheet().contains(QStringLiteral("padding-top: 2px")));
  EXPECT_TRUE(wide->styleSheet().contains(QStringLiteral("padding-left: 5px")));
  EXPECT_TRUE(small->styleSheet().contains(WinSzin(Szinek().SzinGomb).name()));

  struct Eset {
    QSize kep;
    QRect meret;
  };
  // A margin of 5 on each side leaves 100x100 for the picture. 200x100 is halved to 100x50 and
  // sits at y = (110 - 50) / 2 = 30. 50x300 becomes 16.67 wide, rounded to 17, with x = 46.5
  // rounded to 47.
  const QRect keret(0, 0, 110, 110);
  const Eset esetek[] = {
      {{200, 100}, {5, 30, 100, 50}},  // wide: the width fills the frame
      {{50, 300}, {47, 5, 17, 100}},   // tall: the height fills it
      {{40, 20}, {35, 45, 40, 20}},    // small: own size, centred
  };
  for (const Eset& e : esetek) {
    QLabel label;
    QPixmap pm(e.kep);
    pm.fill(Qt::blue);
    label.setPixmap(pm);
    KepIgazitasKeretbe(&label, keret);
    EXPECT_EQ(label.geometry(), e.meret) << e.kep.width() << "x" << e.kep.height();
    // Scaling is on only when a side exceeds 100, so small pictures are never enlarged.
    EXPECT_EQ(label.hasScaledContents(), e.kep.width() > 100 || e.kep.height() > 100);
  }
}

class MegjelenitesAdatbazis : public AdatbazisTeszt {};

TEST_F(MegjelenitesAdatbazis, UserColoursFromTheRegistry) {
  // The colour is stored as decimal text in the Windows order, red in the lowest byte: 255 is pure
  // red.
  RegistryIr(true, QStringLiteral("Színek"), QStringLiteral("Számla storno"), QStringLiteral("255"));
  SzinekBetoltese();
  EXPECT_EQ(Szinek().SzinSzamlaStorno, 255);
  EXPECT_EQ(WinSzin(Szinek().SzinSzamlaStorno), QColor(255, 0, 0));
  // Missing values are written with their defaults.
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Színek"), QStringLiteral("Számla kintlévőség"), QString()),
            QString::number(0xF2E6D7));
  EXPECT_EQ(Szinek().SzinSzamlaKintlevoseg, 0xF2E6D7);
  // The colours outlive this test; without the reset, later tests would see the storno colour
  // loaded here.
  Szinek() = TSzinek{};
}

TEST_F(MegjelenitesAdatbazis, SupplierProfileMenuWarnsAboutIncompleteProfiles) {
  RendszerAdatbazis();
  Lekerdezes profilok(RendszerConnection);
  // The rows are literals, so no profile table is needed. A postcode of one space and a null one
  // both count as incomplete; only the first profile is complete.
  profilok.SQL << QStringLiteral(
      "select * from (values (1,'Első profil','1111'),(2,'Második profil',' '),(3,'Harmadik profil',null)) "
      "as t(Id,Megnevezes,Kiall_Irsz) order by Id");
  QMenu menu;
  // The interval is 100 seconds, long enough not to fire during the test, so isActive() below
  // shows that filling the menu started the timer.
  QTimer timer;
  timer.setSingleShot(true);
  timer.setInterval(100000);
  QList<int> chosen;
  SzallitoiProfilMenuFeltoltes(&menu, profilok, &timer, [&](int tag) { chosen << tag; }, false);
  // The default entry comes first, followed by the three profiles in query order.
  ASSERT_EQ(menu.actions().size(), 4);
  EXPECT_EQ(menu.defaultAction(), menu.actions()[0]);
  EXPECT_EQ(menu.actions()[0]->text(), QStringLiteral("Alapbeállítás (Céges címadatok) szerint"));
  EXPECT_EQ(menu.actions()[3]->text(), QStringLiteral("Harmadik profil"));
  // Index 2 is the second profile because index 0 is the default entry. The callback receives the
  // profile's Id, here 2.
  menu.actions()[2]->trigger();
  EXPECT_EQ(chosen, QList<int>{2});
  // Both incomplete profiles are named in one message, not in one message each.
  ASSERT_EQ(Ui().uzenetek.size(), 1u);
  EXPECT_TRUE(Ui().uzenetek[0].szoveg.contains(QStringLiteral(" - Második profil\r\n - Harmadik profil\r\n")));
  EXPECT_EQ(Ui().uzenetek[0].cim, QStringLiteral("Figyelmeztetés"));
  EXPECT_TRUE(timer.isActive());

  // Check only: the menu stays as it is.
  timer.stop();
  SzallitoiProfilMenuFeltoltes(&menu, profilok, &timer, [&](int tag) { chosen << tag; }, true);
  EXPECT_EQ(menu.actions().size(), 4);
  // The check-only call warns again, which makes two messages in all.
  EXPECT_EQ(Ui().uzenetek.size(), 2u);
}
