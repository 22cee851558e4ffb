// The date field as the filter dialogs use it, driven by typed keys: the
// Hungarian forms are read and kept, an unreadable date is refused with a
// message and keeps the focus and its typed text, the calendar of an empty
// field opens at today; a field entered by the keyboard, alone or in a
// window with a date field of its own, takes a whole typed date.
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>
#include <memory>
#include <utility>

#include "common/szuresablakkeret.h"
#include "finance/kiegyenlitimport.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/enternavigacio.h"
#include "sales/garancialevelnyomt.h"
#include "session/foablakablakok.h"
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

namespace {

// Messages that take the focus as a message box does: while each is shown
// another window is active, and the date field's text behind it is read.
class FokuszosUzenetek : public TesztFelulet {
  // Through the platform, as a window manager does.
  static void aktival(QWidget* ablak) {
    ablak->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([ablak] { return QGuiApplication::focusWindow() == ablak->windowHandle(); }));
  }

 public:
  explicit FokuszosUzenetek(QLineEdit* mezo) : m_mezo(mezo) { FeluletKezeloBeallitas(this); }
  ~FokuszosUzenetek() override { FeluletKezeloBeallitas(&Ui()); }
  QStringList Mogotte;

  void uzenet(UzenetFajta fajta, const QString& szoveg, const QString& cim) override {
    TesztFelulet::uzenet(fajta, szoveg, cim);
    QWidget* alatta = QApplication::activeWindow();
    {
      QWidget doboz;
      doboz.show();
      aktival(&doboz);
      Mogotte << m_mezo->text();
    }
    aktival(alatta);
  }

 private:
  QLineEdit* m_mezo;
};

}  // namespace

// A refused date stays as typed, behind its message and after it, whether
// Enter or Tab refused it, and the user corrects it in place: End, three
// Backspaces, "28." and Tab take the date.
TEST_F(DatumMezoTeszt, ARefusedDateStaysAsTypedToBeCorrected) {
  QDateEdit* tol = szuro->Teljesites.Tol;
  for (const Qt::Key billentyu : {Qt::Key_Return, Qt::Key_Tab}) {
    SCOPED_TRACE(billentyu == Qt::Key_Tab ? "Tab" : "Enter");
    FokuszosUzenetek uzenetek(szovegMezo(tol));
    TSzuresAblakKeret::DatumBeallitas(tol, QDate(2020, 5, 5));
    gepeles(tol, QStringLiteral("2026.02.30."));
    QTest::keyClick(tol, billentyu);
    QCoreApplication::processEvents();
    ASSERT_EQ(uzenetek.uzenetek.size(), 1u);
    EXPECT_EQ(uzenetek.Mogotte, QStringList{QStringLiteral("2026.02.30.")});
    ASSERT_TRUE(tol->hasFocus());
    EXPECT_EQ(szovegMezo(tol)->text(), QStringLiteral("2026.02.30."));
    EXPECT_EQ(tol->date(), QDate(2020, 5, 5));

    QTest::keyClick(tol, Qt::Key_End);
    for (int i = 0; i < 3; ++i)
      QTest::keyClick(tol, Qt::Key_Backspace);
    QTest::keyClicks(tol, QStringLiteral("28."));
    QTest::keyClick(tol, Qt::Key_Tab);
    EXPECT_EQ(tol->date(), QDate(2026, 2, 28));
    EXPECT_EQ(szovegMezo(tol)->text(), QStringLiteral("2026.02.28."));
    EXPECT_EQ(uzenetek.uzenetek.size(), 1u);
  }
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

namespace {

void aktivan(QWidget& ablak) {
  ablak.show();
  QApplication::setActiveWindow(&ablak);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&ablak));
}

// The field has just taken the focus with its whole text selected: the date
// typed whole and Tab give that date, with no message.
void egeszDatum(QDateEdit* mezo, const QString& gepelt, const QDate& datum) {
  ASSERT_TRUE(mezo->hasFocus());
  QLineEdit* szoveg = szovegMezo(mezo);
  EXPECT_EQ(szoveg->selectedText().toStdString(), szoveg->text().toStdString());
  QTest::keyClicks(mezo, gepelt);
  const QString lett = szoveg->text();
  QTest::keyClick(mezo, Qt::Key_Tab);
  EXPECT_EQ(mezo->date(), datum) << lett.toStdString();
  EXPECT_TRUE(Ui().uzenetek.empty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  Ui().torles();
}

}  // namespace

// The windows' own date fields are given: a company with an invoice of a
// warranty product.
class DatumMezoBelepes : public SzuresCegTeszt {};

// A date typed whole into a field that has just taken the focus replaces
// its date, however the field was entered by the keyboard: by Tab, by
// Shift+Tab, by Enter (Enter navigation) or as the first field of a window
// that opens; so do the date fields of the warranty letter and of the
// bank-statement import. A click places the cursor and the typing goes
// there.
TEST_F(DatumMezoBelepes, AWholeTypedDateReplacesTheDateOfAFieldEnteredByTheKeyboard) {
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
    aktivan(ablak);
    if (belepes != Megnyitas)
      QTest::keyClick(elozo, belepes == Enter ? Qt::Key_Return : belepes == Tab ? Qt::Key_Tab : Qt::Key_Backtab,
                      belepes == VisszaTab ? Qt::ShiftModifier : Qt::NoModifier);
    egeszDatum(masodik, QStringLiteral("2026.12.10."), QDate(2026, 12, 10));
  }

  // The warranty letter's first day, entered by the window's opening and by
  // Shift+Tab from the template.
  const int termek = Termek(QStringLiteral("Fúrógép"), QStringLiteral("garancia='H12'"));
  const int szamla = Szamla(QStringLiteral("2024/00001"));
  Tetel(szamla, QStringLiteral("termekid=") + QString::number(termek));
  for (const bool visszaTab : {false, true}) {
    SCOPED_TRACE(visszaTab ? "warranty letter, Shift+Tab" : "warranty letter, opening");
    TGarancialevelnyomtForm level({QStringLiteral("S"), szamla, QDate(2024, 3, 1), QDate(2024, 3, 1)});
    aktivan(level);
    if (visszaTab) {
      level.SablonValasztasCombo->setFocus();
      QTest::keyClick(level.SablonValasztasCombo, Qt::Key_Backtab, Qt::ShiftModifier);
    }
    egeszDatum(level.GaranciaKelte, QStringLiteral("2026.12.10."), QDate(2026, 12, 10));
  }

  // The bank-statement import's date given by hand, on the workbook's page
  // and on the text file's: its check box ticked by Space, then Tab.
  TKiegyenlitImportForm import;
  aktivan(import);
  for (const auto& [jelolo, mezo] : {std::pair{import.CBFixDatum, import.FixDatum},
                                     std::pair{import.CBFixDatumSzoveg, import.FixDatumSzoveg}}) {
    SCOPED_TRACE(jelolo->objectName().toStdString());
    for (int lap = 0; lap < import.PageControl1->count(); ++lap)
      if (import.PageControl1->widget(lap)->isAncestorOf(mezo))
        import.PageControl1->setCurrentIndex(lap);
    jelolo->setChecked(false);
    jelolo->setFocus();
    QTest::keyClick(jelolo, Qt::Key_Space);
    ASSERT_TRUE(jelolo->isChecked());
    QTest::keyClick(jelolo, Qt::Key_Tab);
    egeszDatum(mezo, QStringLiteral("2024.03.05."), QDate(2024, 3, 5));
  }

  QDialog ablak;
  auto* sor = new QVBoxLayout(&ablak);
  DatumMezo* elso = UjDatumMezo(&ablak, QStringLiteral("Elso"));
  DatumMezo* mezo = UjDatumMezo(&ablak, QStringLiteral("Kattintott"));
  sor->addWidget(elso);
  sor->addWidget(mezo);
  mezo->setDate(QDate(2020, 5, 5));
  elso->setFocus();
  aktivan(ablak);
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
