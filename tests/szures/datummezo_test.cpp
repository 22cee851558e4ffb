// The date field as the filter dialogs use it, driven by typed keys: the
// Hungarian forms are read and kept, an unreadable date is refused with a
// message and keeps the focus, the calendar of an empty field opens at today.
#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "common/szuresablakkeret.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/enternavigacio.h"
#include "tests/szures/szurescegteszt.h"

namespace {

class TeljesitesSzures : public TSzuresAblakKeret {
 public:
  TeljesitesSzures()
      : TSzuresAblakKeret(QStringLiteral("TeljesitesSzures"), QStringLiteral("Próba"), QString(), nullptr) {
    TLapSorok lap = Lap(QStringLiteral("Fejléc [ Alt+F ]"));
    Teljesites = DatumTartomanySor(lap, QStringLiteral("Teljesítés:"), QStringLiteral("teljesites"));
  }
  TDatumTartomany Teljesites;
};

QLineEdit* szovegMezo(QDateEdit* mezo) { return mezo->findChild<QLineEdit*>(); }

void gepeles(QDateEdit* mezo, const QString& szoveg) {
  mezo->setFocus();
  szovegMezo(mezo)->selectAll();
  QTest::keyClicks(mezo, szoveg);
}

}  // namespace

// The filter dialog with one date range, shown and active.
class DatumMezoTeszt : public SzuresCegTeszt {
 protected:
  void SetUp() override {
    SzuresCegTeszt::SetUp();
    szuro = std::make_unique<TeljesitesSzures>();
    szuro->show();
    QApplication::setActiveWindow(szuro.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(szuro.get()));
  }
  void TearDown() override {
    szuro.reset();
    SzuresCegTeszt::TearDown();
  }
  std::unique_ptr<TeljesitesSzures> szuro;
};

TEST_F(DatumMezoTeszt, TypedDatesAreReadInTheHungarianForms) {
  QDateEdit* tol = szuro->Teljesites.Tol;
  struct Eset {
    const char* gepelt;
    QDate datum;
  };
  const Eset esetek[] = {
      {"2026.12.01.", QDate(2026, 12, 1)}, {"2026.12.01", QDate(2026, 12, 1)}, {"20261201", QDate(2026, 12, 1)},
      {"2026. 12. 1.", QDate(2026, 12, 1)}, {"2026-12-24", QDate(2026, 12, 24)}, {"2024.02.29.", QDate(2024, 2, 29)},
      {"", QDate()},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.gepelt);
    TSzuresAblakKeret::DatumBeallitas(tol, QDate(2020, 5, 5));
    gepeles(tol, QString::fromLatin1(e.gepelt));
    if (!*e.gepelt)
      QTest::keyClick(tol, Qt::Key_Delete);
    QTest::keyClick(tol, Qt::Key_Tab);
    EXPECT_EQ(TSzuresAblakKeret::Datum(tol), e.datum);
    EXPECT_EQ(szovegMezo(tol)->text().trimmed(), DatumSzoveg(e.datum));
  }
  EXPECT_TRUE(Ui().uzenetek.empty());

  // An empty field takes a typed date and the filter uses it.
  TSzuresAblakKeret::DatumBeallitas(tol, QDate());
  gepeles(tol, QStringLiteral("2026.12.24."));
  QTest::keyClick(tol, Qt::Key_Return);
  QStringList where, leiras;
  ASSERT_TRUE(TSzuresAblakKeret::DatumFeltetel(where, leiras, szuro->Teljesites, QStringLiteral("sz.teljesites"),
                                               QStringLiteral("a teljesítés")));
  EXPECT_TRUE(where.join(QLatin1Char(' ')).contains(QStringLiteral("'2026-12-24'")));
  EXPECT_TRUE(leiras.join(QLatin1Char(' ')).contains(QStringLiteral("2026.12.24.")));
}

TEST_F(DatumMezoTeszt, UnreadableDatesAreRefusedAndKeepTheFocus) {
  QDateEdit* tol = szuro->Teljesites.Tol;
  struct Eset {
    const char* gepelt;
    Qt::Key billentyu;
    const char* uzenetEleje;
  };
  const Eset esetek[] = {
      {"2026.02.30.", Qt::Key_Return, "Érvénytelen dátum: 2026.02.30."},
      {"2026.13", Qt::Key_Tab, "Érvénytelen dátum: 2026.13"},
      {"1970.01.01.", Qt::Key_Return, "A dátum nem lehet korábbi, mint 1979.12.31."},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.gepelt);
    Ui().torles();
    TSzuresAblakKeret::DatumBeallitas(tol, QDate());
    gepeles(tol, QString::fromLatin1(e.gepelt));
    QTest::keyClick(tol, e.billentyu);
    QCoreApplication::processEvents();
    ASSERT_EQ(Ui().uzenetek.size(), 1u);
    EXPECT_TRUE(Ui().uzenetek[0].szoveg.startsWith(QString::fromUtf8(e.uzenetEleje))) << Ui().uzenetek[0].szoveg.toStdString();
    EXPECT_TRUE(tol->hasFocus());
    EXPECT_FALSE(TSzuresAblakKeret::Datum(tol).isValid());
  }
  // Letters never reach the field.
  gepeles(tol, QStringLiteral("2026.x"));
  EXPECT_EQ(szovegMezo(tol)->text(), QStringLiteral("2026."));
}

TEST_F(DatumMezoTeszt, TheCalendarOfAnEmptyFieldOpensAtToday) {
  QDateEdit* ig = szuro->Teljesites.Ig;
  const auto naptarNyitas = [ig] { QTest::mouseClick(ig, Qt::LeftButton, {}, QPoint(ig->width() - 6, ig->height() / 2)); };
  naptarNyitas();
  QCalendarWidget* naptar = ig->calendarWidget();
  ASSERT_TRUE(naptar->isVisible());
  EXPECT_EQ(naptar->yearShown(), QDate::currentDate().year());
  EXPECT_EQ(naptar->monthShown(), QDate::currentDate().month());
  naptar->window()->hide();

  TSzuresAblakKeret::DatumBeallitas(ig, QDate(2021, 3, 4));
  naptarNyitas();
  EXPECT_EQ(naptar->yearShown(), 2021);
  EXPECT_EQ(naptar->monthShown(), 3);
  naptar->window()->hide();
}

// A date typed whole into a field that has just taken the focus replaces
// its date, however the field was entered by the keyboard: by Tab, by
// Shift+Tab, by Enter (Enter navigation) or as the first field of a window
// that opens. A click places the cursor and the typing goes there.
TEST(DatumMezoBelepes, AWholeTypedDateReplacesTheDateOfAFieldEnteredByTheKeyboard) {
  Ui().torles();
  enum Belepes { Tab, VisszaTab, Enter, Megnyitas };
  for (const Belepes belepes : {Tab, VisszaTab, Enter, Megnyitas}) {
    SCOPED_TRACE(belepes);
    QDialog ablak;
    auto* sor = new QVBoxLayout(&ablak);
    DatumMezo* elso = UjDatumMezo(&ablak, QStringLiteral("Elso"));
    DatumMezo* masodik = UjDatumMezo(&ablak, QStringLiteral("Masodik"));
    DatumMezo* harmadik = UjDatumMezo(&ablak, QStringLiteral("Harmadik"));
    for (DatumMezo* m : {elso, masodik, harmadik}) {
      sor->addWidget(m);
      m->setDate(QDate(2020, 5, 5));
    }
    EnterNavigacioBeallitas(&ablak, belepes == Enter);
    DatumMezo* elozo = belepes == Megnyitas ? masodik : belepes == VisszaTab ? harmadik : elso;
    elozo->setFocus();
    ablak.show();
    QApplication::setActiveWindow(&ablak);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
    if (belepes != Megnyitas)
      QTest::keyClick(elozo, belepes == Enter ? Qt::Key_Return : belepes == Tab ? Qt::Key_Tab : Qt::Key_Backtab,
                      belepes == VisszaTab ? Qt::ShiftModifier : Qt::NoModifier);
    ASSERT_TRUE(masodik->hasFocus());
    QTest::keyClicks(masodik, QStringLiteral("2026.12.10."));
    const QString gepelt = szovegMezo(masodik)->text();
    QTest::keyClick(masodik, Qt::Key_Tab);
    EXPECT_EQ(masodik->date(), QDate(2026, 12, 10)) << gepelt.toStdString();
    EXPECT_TRUE(Ui().uzenetek.empty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    Ui().torles();
  }

  QDialog ablak;
  auto* sor = new QVBoxLayout(&ablak);
  DatumMezo* elso = UjDatumMezo(&ablak, QStringLiteral("Elso"));
  DatumMezo* mezo = UjDatumMezo(&ablak, QStringLiteral("Kattintott"));
  sor->addWidget(elso);
  sor->addWidget(mezo);
  mezo->setDate(QDate(2020, 5, 5));
  elso->setFocus();
  ablak.show();
  QApplication::setActiveWindow(&ablak);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
  QLineEdit* szoveg = szovegMezo(mezo);
  // A click inside "2020.05.05.": the cursor goes there, nothing is
  // selected, and a typed digit goes in there.
  const int x = szoveg->fontMetrics().horizontalAdvance(QStringLiteral("2020.0"));
  QTest::mouseClick(szoveg, Qt::LeftButton, {}, QPoint(x, szoveg->height() / 2));
  ASSERT_TRUE(mezo->hasFocus());
  EXPECT_FALSE(szoveg->hasSelectedText());
  const int hely = szoveg->cursorPosition();
  EXPECT_GT(hely, 0);
  EXPECT_LT(hely, 11);
  QTest::keyClick(mezo, Qt::Key_1, Qt::NoModifier);
  EXPECT_EQ(szoveg->text(), QStringLiteral("2020.05.05.").insert(hely, QLatin1Char('1')));
}
