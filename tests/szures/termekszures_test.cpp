// The product filter dialog on the filter frame: the conditions of its rows
// with their descriptions, run on a company database, the saved filter
// record, and the frame's own rules ("törzsből:" picks, the period menu).
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "masterdata/termekszures.h"
#include "tests/szures/szurescegteszt.h"

namespace {

// The dialog's conditions and descriptions, the description closed.
struct Feltetelek {
  QStringList where;
  QStringList leiras;
};

// Collects what the rows currently contribute and closes the description, so the expected texts
// below carry their final punctuation: a comma after an item that is followed by another, a full
// stop after the last.
Feltetelek feltetelek(const TTermekSzuresForm& szuro) {
  Feltetelek f;
  szuro.Feltetelek(f.where, f.leiras, QString());
  SzuresLeirasLezaras(f.leiras);
  return f;
}

}  // namespace

class TermekSzuresTeszt : public SzuresCegTeszt {};

// A member of the frame with one date range, as the document filters have.
class DatumosSzures : public TSzuresAblakKeret {
 public:
  DatumosSzures() : TSzuresAblakKeret(QStringLiteral("DatumosSzures"), QStringLiteral("Próba"), QString(), nullptr) {
    TLapSorok lap = Lap(QStringLiteral("Fejléc [ Alt+F ]"));
    Kelt = DatumTartomanySor(lap, QStringLiteral("Kelt:"), QStringLiteral("kelt"));
  }
  TDatumTartomany Kelt;
};

// One dialog runs through the table of cases, and both the SQL conditions and the descriptions are
// checked. The conditions are run on real products, so one that reads well but selects the wrong
// rows fails too.
TEST_F(TermekSzuresTeszt, RowsGiveTheirConditionsAndDescriptions) {
  // The stored warranty is a type letter followed by a number. H12 and E2 differ in type, and the
  // level 2 gross prices 150 and 90 lie on either side of the bound 100 used below.
  const int garancialis = Termek(QStringLiteral("Fúró"), QStringLiteral("garancia='H12', bruttoar2=150"));
  const int hosszu = Termek(QStringLiteral("Gép"), QStringLiteral("garancia='E2', bruttoar2=90"));
  const int rejtett = Termek(QStringLiteral("Régi"), QStringLiteral("torolt='T', kiszerelesmee='kg'"));
  const int sima = Termek(QStringLiteral("Szög"), QStringLiteral("kiszerelesmee='db'"));
  struct Eset {
    const char* nev;
    std::function<void(TTermekSzuresForm&)> beallitas;
    QList<int> idk;
    QStringList leiras;
  };
  const Eset esetek[] = {
      {"reset", [](TTermekSzuresForm&) {}, {garancialis, hosszu, rejtett, sima}, {}},
      {"warranty of any type with both durations",
       [](TTermekSzuresForm& s) {
         s.GaranciaCombo->setCurrentIndex(0);
         // The bounds apply to the number after the type letter whatever the type is: 12 and 2
         // both lie within 1 to 12, so H12 and E2 are both found.
         s.garanciaido->Tol->setText(QStringLiteral("1"));
         s.garanciaido->Ig->setText(QStringLiteral("12"));
       },
       {garancialis, hosszu},
       {"garanciális termékek,", "garancia ideje: 1 - 12 ."}},
      {"warranty in months",
       [](TTermekSzuresForm& s) {
         s.GaranciaCombo->setCurrentIndex(0);
         s.GaranciaTipusCombo->setCurrentIndex(1);
       },
       {garancialis},
       {"garanciális termékek (típus: hónap)."}},
      {"gross price of level 2",
       [](TTermekSzuresForm& s) {
         // The label's text decides between net and gross, so it is set before the conditions are
         // collected; ear[1] is price level 2, counted from zero.
         s.EarJelzo->setText(QStringLiteral("Bruttó egységárak:"));
         s.ear[1]->Tol->setText(QStringLiteral("100"));
       },
       {garancialis},
       {"a bruttó egységár (2. egységár) nagyobb egyenlő, mint 100."}},
      {"a zero bound is no bound", [](TTermekSzuresForm& s) { s.ear[0]->Ig->setText(QStringLiteral("0")); },
       {garancialis, hosszu, rejtett, sima}, {}},
      {"packaging unit",
       [](TTermekSzuresForm& s) {
         s.KiszerelesCombo->setCurrentIndex(0);
         // The row's mode after a reset is "begins with", so "k" finds kg and not db.
         s.KiszerelesMee->Szoveg->setText(QStringLiteral("k"));
       },
       {rejtett},
       {"kiszerelési mennyiség be van állítva,", "a kiszerelés mennyiségi egysége \"k\" részlettel kezdődik."}},
      {"hidden only", [](TTermekSzuresForm& s) { s.StatuszCombo->setCurrentIndex(1); }, {rejtett},
       {"csak inaktív (rejtett) termékek megjelenítése."}},
      {"a document's products",
       [=](TTermekSzuresForm& s) {
         // The text before the bar is the query that supplies the product ids, the text after it
         // is the name used in the description.
         s.TermekLekerdezes = QStringLiteral("select %1 union select %2|Bizonylat").arg(garancialis).arg(sima);
       },
       {garancialis, sima},
       {"Bizonylat törzsben szereplő termékei."}},
  };
  TTermekSzuresForm szuro;
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // Without this the rows of the previous case would still be set and would narrow the next one.
    szuro.SzuresTorlese();
    e.beallitas(szuro);
    const Feltetelek f = feltetelek(szuro);
    EXPECT_EQ(Azonositok(QStringLiteral("select t.id from termek t"), f.where), e.idk);
    EXPECT_EQ(f.leiras, e.leiras);
  }
}

TEST_F(TermekSzuresTeszt, SavedFilterComesBackWithoutTheInvoiceComment) {
  TTermekSzuroAdatok adatok;
  TSzuresCsopLista csop1, csop2, csop3, afa;
  {
    // The first dialog is gone before the second one loads, so what comes back can come only from
    // the record and the four lists.
    TTermekSzuresForm szuro;
    szuro.megnevezes->Mod->setCurrentIndex(2);
    szuro.megnevezes->Szoveg->setText(QStringLiteral("csavar"));
    szuro.keszlet->Tol->setText(QStringLiteral("5"));
    szuro.GaranciaCombo->setCurrentIndex(1);
    szuro.megjegyzesszla->Szoveg->setText(QStringLiteral("számlán"));
    TSzuresAblakKeret::DatumBeallitas(szuro.fordulonap, QDate(2024, 5, 31));
    szuro.TermekCsop1Lista = {{QStringLiteral("7"), QStringLiteral("Vas"), true}};
    szuro.TermekSzuroAdatokElmentese(adatok, csop1, csop2, csop3, afa);
  }
  EXPECT_TRUE(adatok.Mentve);
  TTermekSzuresForm szuro;
  TTermekSzuroAdatok nemMentett = adatok;
  // A record not marked as saved is ignored on loading; the name row stays empty although the
  // record holds "csavar".
  nemMentett.Mentve = false;
  szuro.TermekSzuroAdatokBetoltese(nemMentett, csop1, csop2, csop3, afa);
  EXPECT_TRUE(szuro.megnevezes->Szoveg->text().isEmpty());

  szuro.TermekSzuroAdatokBetoltese(adatok, csop1, csop2, csop3, afa);
  EXPECT_EQ(szuro.megnevezes->Szoveg->text(), QStringLiteral("csavar"));
  EXPECT_EQ(szuro.megnevezes->Mod->currentIndex(), 2);
  EXPECT_EQ(szuro.keszlet->Tol->text(), QStringLiteral("5"));
  EXPECT_EQ(szuro.GaranciaCombo->currentIndex(), 1);
  EXPECT_EQ(szuro.Fordulonap(), QDate(2024, 5, 31));
  EXPECT_TRUE(szuro.megjegyzesszla->Szoveg->text().isEmpty());
  ASSERT_EQ(szuro.TermekCsop1Lista.size(), 1);
  EXPECT_TRUE(szuro.TermekCsop1Lista[0].Kijelolve);
  EXPECT_TRUE(szuro.MasodikLepcso());
}

TEST_F(TermekSzuresTeszt, FrameKeepsPicksPeriodsAndTabKeys) {
  TTermekSzuresForm szuro;
  szuro.show();
  // A typed text drops the pick from master data.
  TSzuresAblakKeret::TorzsbolValasztas(*szuro.megnevezes, 42, QStringLiteral("Csavar"));
  EXPECT_EQ(szuro.megnevezes->TorzsID, 42);
  // A key press is needed here: QLineEdit reports it as an edit by the user, which it does not do
  // for setText(). The id of the pick must not outlive the text it stood for.
  QTest::keyClick(szuro.megnevezes->Szoveg, Qt::Key_X);
  EXPECT_EQ(szuro.megnevezes->TorzsID, 0);

  // "Szűrés KI" empties the texts and sets the modes back.
  szuro.megjegyzes->Mod->setCurrentIndex(0);
  szuro.SzuresKiBtn->click();
  EXPECT_TRUE(szuro.megnevezes->Szoveg->text().isEmpty());
  EXPECT_EQ(szuro.megnevezes->Mod->currentIndex(), 0);
  // The rows have different starting modes: index 1 for this one, index 0 for the name row.
  EXPECT_EQ(szuro.megjegyzes->Mod->currentIndex(), 1);
  EXPECT_EQ(szuro.StatuszCombo->currentText(), QStringLiteral("minden termék megjelenítése"));

  // Qt delivers a shortcut to the active window, so Alt+K would do nothing before the activation
  // has arrived.
  QApplication::setActiveWindow(&szuro);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&szuro));
  QTest::keyClick(szuro.megnevezes->Szoveg, Qt::Key_K, Qt::AltModifier);
  EXPECT_EQ(szuro.Lapok->currentIndex(), 2);
  EXPECT_EQ(szuro.Lapok->tabText(2), QStringLiteral("Készletkezelés szerint [ Alt+K ]"));
  EXPECT_TRUE(szuro.findChild<QLabel*>(QStringLiteral("EarJelzo"))->text().endsWith(QStringLiteral("egységárak:")));
}

TEST_F(TermekSzuresTeszt, PeriodMenuSetsTheRangeOfTheFromDatesYear) {
  DatumosSzures szuro;
  struct Eset {
    const char* kod;
    QDate tol;
    QDate varTol, varIg;
  };
  const int ev = QDate::currentDate().year();
  // Only the year of the from date matters: 15 August 2024 with HO02 gives February 2024, ending
  // on the 29th because it is a leap year. With no from date the current year is taken, as in the
  // N2 case.
  const Eset esetek[] = {
      {"N2", {}, QDate(ev, 4, 1), QDate(ev, 6, 30)},
      {"HO02", QDate(2024, 8, 15), QDate(2024, 2, 1), QDate(2024, 2, 29)},
      {"EV", QDate(2023, 3, 3), QDate(2023, 1, 1), QDate(2023, 12, 31)},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.kod);
    TSzuresAblakKeret::DatumBeallitas(szuro.Kelt.Tol, e.tol);
    szuro.findChild<QAction*>(QStringLiteral("DatumPopup_") + QLatin1String(e.kod))->trigger();
    EXPECT_EQ(TSzuresAblakKeret::Datum(szuro.Kelt.Tol), e.varTol);
    EXPECT_EQ(TSzuresAblakKeret::Datum(szuro.Kelt.Ig), e.varIg);
  }
  szuro.SzuresTorlese();
  QStringList where, leiras;
  // An empty range reports false and adds no condition, so the caller's query stays as it was.
  EXPECT_FALSE(TSzuresAblakKeret::DatumFeltetel(where, leiras, szuro.Kelt, QStringLiteral("sz.kelt"), QStringLiteral("a kelt")));
  EXPECT_TRUE(where.isEmpty());
}
