// Enter in the dialogs that finish or save a document, and in the other
// "Rendben"/"Mégse" dialogs of the issuing windows: whatever control has
// the focus (a tick, a field, a list, "Rendben"), Enter finishes or moves
// on, never cancels; only Enter on "Mégse" does. Real key events on real
// windows, with Enter navigation on and off.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

#include "app/simplepanel.h"
#include "documents/arfolyammegad.h"
#include "documents/bizonylatatarazas.h"
#include "documents/cimmodositascommon.h"
#include "documents/gyariszammegadas.h"
#include "documents/raktarvalaszto.h"
#include "documents/szamlatetel.h"
#include "documents/szamlatetelfajtak.h"
#include "documents/visszajaro.h"
#include "retail/blokkmemoszerkeszt.h"
#include "session/foablakadatok.h"
#include "tests/tetelek/tetelteszt.h"

namespace {

// The finishing button carries one of three object names, compared exactly and with case, which is
// why both OKBtn and OkBtn are listed. A button named otherwise counts in EnterMindenVezerlon as
// one that opens a window of its own and is skipped there.
bool rendbenGomb(const QWidget* w) {
  static const QStringList nevek{QStringLiteral("RendbenBtn"), QStringLiteral("OKBtn"), QStringLiteral("OkBtn")};
  return nevek.contains(w->objectName());
}

// The controls Tab stops on, in the window's order.
QList<QWidget*> tabMegallok(QWidget* ablak) {
  QList<QWidget*> lista;
  // The focus chain is a ring, so the walk ends when it is back at the window itself. A widget
  // with a focus proxy is left out: setFocus on it would focus the proxy, while
  // EnterMindenVezerlon asserts that the focus lands on the very control listed here.
  for (QWidget* w = ablak->nextInFocusChain(); w && w != ablak; w = w->nextInFocusChain())
    if (w->window() == ablak && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
        !w->focusProxy())
      lista << w;
  return lista;
}

QString leiras(const QWidget* w) {
  const auto* gomb = qobject_cast<const QAbstractButton*>(w);
  return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName() +
         (gomb ? QStringLiteral(" \"") + gomb->text() + QLatin1Char('"') : QString());
}

// keszites makes a window instead of holding one, because Enter may close it or change its state,
// and each control has to be tried on an untouched copy. nev serves the failure messages.
struct Ablak {
  const char* nev;
  std::function<std::unique_ptr<QDialog>()> keszites;
};

class EnterRendben : public TetelTeszt {
 protected:
  void SetUp() override {
    TetelTeszt::SetUp();
    Foablak().FelhasznaloID = 1;
    Raktar(QStringLiteral("Fő"));
    Raktar(QStringLiteral("Bolt"));
    AfasTermek(QStringLiteral("Alma"), QStringLiteral("TERMEKKOD = 'ALMA', NETTOAR = 100"));
    SzamlaTetelMunkaTablaLetrehozas(QStringLiteral("#tempszamlatetel"), QStringLiteral("BIZTETEL"));
    // The line names header 0, warehouse 1 and product 1 by literal IDs, so it counts on the
    // records made above getting those numbers. Its discount of 10 gives the discount window a
    // line to work on.
    Sql(MainConnection, QStringLiteral("insert into tempszamlatetel (FEJID, FEJTIPUS, RAKTARID, TERMEKID, TERMEKNEV, "
                                       "MEE, MENNYISEG, AFAKOD, KEDVEZMENY, DATUM) values (0, 'S', 1, 1, 'Alma', "
                                       "'db', 1, 1, 10, '2024-06-01')"));
  }
  // Pickers that Enter in a name field opens are left without a choice.
  static void valasztokBezarva() {
    // Drops the texts gathered for the previous control, so that a failure prints only what this
    // one caused.
    Ui().torles();
    Ui().ablakok[QStringLiteral("TTermeknyilvForm")] = [](QDialog*) { return int(QDialog::Rejected); };
  }

  // Each window on its own control in turn: the window made anew, the
  // control given the focus, Enter pressed on it.
  void EnterMindenVezerlon(const Ablak& a) {
    // Counted on a window of its own, which is destroyed when the lambda returns. An index stands
    // for the same control on every later copy only while the number of stops agrees, so the loop
    // asserts that in each round.
    const int darab = [&] {
      auto ablak = mutatva(a);
      return int(tabMegallok(ablak.get()).size());
    }();
    // A window that failed to show would have no stops and would otherwise pass without a single
    // key pressed.
    ASSERT_GT(darab, 1) << a.nev;
    for (int i = 0; i < darab; ++i) {
      valasztokBezarva();
      auto ablak = mutatva(a);
      const QList<QWidget*> mezok = tabMegallok(ablak.get());
      ASSERT_EQ(mezok.size(), darab) << a.nev;
      QWidget* mezo = mezok[i];
      const bool megse = mezo->objectName() == QLatin1String("MegseBtn");
      // Other buttons open windows of their own.
      if (qobject_cast<QPushButton*>(mezo) && !rendbenGomb(mezo) && !megse)
        continue;
      SCOPED_TRACE(std::string(a.nev) + ", Enter on " + leiras(mezo).toStdString());
      mezo->setFocus(Qt::OtherFocusReason);
      // keyClick sends the key to the given widget even if it has no focus. Without this check a
      // control that refuses the focus would be tried in a state no keyboard can reach.
      ASSERT_EQ(QApplication::focusWidget(), mezo);
      // The signal tells cancelling from the two permitted outcomes: a dialog that accepts and one
      // that stays open both leave the count at 0.
      QSignalSpy elvetve(ablak.get(), &QDialog::rejected);
      QTest::keyClick(mezo, Qt::Key_Return);
      EXPECT_EQ(elvetve.count(), megse ? 1 : 0) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    }
  }

 private:
  // The window is shown, then activated, and the pending events are run before it is handed over,
  // since setFocus makes a control the application's focus widget only in the active window. The
  // caller owns the window and destroys it by dropping the pointer.
  static std::unique_ptr<QDialog> mutatva(const Ablak& a) {
    auto ablak = a.keszites();
    ablak->show();
    QApplication::setActiveWindow(ablak.get());
    QCoreApplication::processEvents();
    return ablak;
  }
};

// Eight entries of kAblakok share this one panel class and differ only in the caller's name and
// the options, so both are set before the panel is shown.
std::unique_ptr<QDialog> zaroPanel(const char* hivo, const char* opciok = "") {
  auto f = std::make_unique<TSimplePanelForm>();
  f->PanelNev = QStringLiteral("BizonylatZarPanel");
  f->HivoForm = QString::fromLatin1(hivo);
  f->Opciok = QString::fromLatin1(opciok);
  return f;
}

// The call goes in first, then the product is looked up by its code, so the window comes up with a
// filled line and not with an empty one.
std::unique_ptr<QDialog> szamlaTetel() {
  auto f = std::make_unique<TBizonylatKiallitTetelForm>();
  TSzamlaTetelHivas h = SzamlaTetelHivasAblakhoz(QStringLiteral("TSzamlaKiallitForm"));
  h.Devizanem = QStringLiteral("HUF");
  h.Kelt = QDate(2024, 6, 1);
  h.TizedesEar = 2;
  h.TizedesResz = 2;
  h.Arfolyam = 1;
  f->Hivas = h;
  f->DBTermekkod->setText(QStringLiteral("ALMA"));
  f->TermekAdatokBeallitasa(0, QStringLiteral("TERMEKKOD"), false);
  return f;
}

const Ablak kAblakok[] = {
    {"Számla véglegesítése", [] { return zaroPanel("SzamlaKiallitForm"); }},
    {"e-számla véglegesítése", [] { return zaroPanel("SzamlaKiallitForm", "|ESZAMLA|"); }},
    {"Árajánlat véglegesítése", [] { return zaroPanel("AjanlatKiallitForm"); }},
    {"Szállítólevél véglegesítése", [] { return zaroPanel("SzallitolevelKiallitForm"); }},
    {"Kiadási bizonylat véglegesítése", [] { return zaroPanel("SzallitolevelKiallitForm", "|UGYFELID_0|"); }},
    {"Díjbekérő véglegesítése", [] { return zaroPanel("DijbekeroKiallitForm"); }},
    {"Teljesítési igazolás rögzítése", [] { return zaroPanel("TigkiallitForm"); }},
    {"Munkalap véglegesítése", [] { return zaroPanel("MunkalapKiallitForm"); }},
    {"Számla tétel", szamlaTetel},
    {"Árfolyam megadása",
     [] {
       auto f = std::make_unique<TArfolyammegadForm>();
       f->RegiDevizanem = QStringLiteral("HUF");
       f->UjDevizanem = QStringLiteral("EUR");
       return std::unique_ptr<QDialog>(std::move(f));
     }},
    {"Raktár kiválasztása", [] { return std::unique_ptr<QDialog>(std::make_unique<TRaktarvalasztoForm>()); }},
    {"Kedvezmény az összes tételre",
     [] {
       auto f = std::make_unique<TBizonylatAtarazasForm>();
       f->TempTablaNev = QStringLiteral("#tempszamlatetel");
       return std::unique_ptr<QDialog>(std::move(f));
     }},
    {"Visszajáró számítása",
     [] {
       auto f = std::make_unique<TVisszajaroForm>();
       f->Devizanem = QStringLiteral("HUF");
       f->Fizetendo->setValue(1270);
       return std::unique_ptr<QDialog>(std::move(f));
     }},
    {"Gyári számok megadása",
     [] {
       auto f = std::make_unique<TGyariszammegadasForm>();
       f->ListaTipus = QStringLiteral("G");
       f->Mennyiseg = 1;
       return std::unique_ptr<QDialog>(std::move(f));
     }},
    {"Megjegyzés szerkesztése", [] { return std::unique_ptr<QDialog>(std::make_unique<TBlokkMemoSzerkesztForm>()); }},
    {"Számlázási cím módosítása",
     [] { return std::unique_ptr<QDialog>(std::make_unique<TCimModositasCommonForm>()); }},
};

}  // namespace

TEST_F(EnterRendben, EnterOnAnyControlButCancelNeverCancelsTheDialog) {
  // EnterNavigacio is shared program state, so it is set before the windows of the round are made.
  for (const bool enterNavigacio : {true, false}) {
    SCOPED_TRACE(enterNavigacio ? "Enter navigation" : "no Enter navigation");
    Foablak().EnterNavigacio = enterNavigacio;
    for (const Ablak& a : kAblakok)
      EnterMindenVezerlon(a);
  }
}

// The user's keys on the finish panel: a tick unticked with Shift+Tab and
// Space, then Enter, saves with the choice; Enter on "Mégse" cancels.
TEST_F(EnterRendben, UntickedPrintThenEnterFinishesTheDocument) {
  Foablak().EnterNavigacio = true;
  auto panel = zaroPanel("SzamlaKiallitForm");
  auto& f = static_cast<TSimplePanelForm&>(*panel);
  f.show();
  QApplication::setActiveWindow(&f);
  // The steps back below are counted from this button. If the panel opened with the focus
  // elsewhere, they would end on another control, so the test stops here.
  ASSERT_EQ(QApplication::focusWidget(), f.RendbenBtn);
  ASSERT_TRUE(f.CBNyomtatasKell->isChecked());
  // Nothing looks like the default: "Mégse" least of all.
  EXPECT_FALSE(f.MegseBtn->isDefault());
  // Two steps, because one other stop lies between the tick and "Rendben". The second key goes to
  // wherever the first one left the focus.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), f.CBNyomtatasKell);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_FALSE(f.CBNyomtatasKell->isChecked());
  // Enter moves on over the ticks to "Rendben", whose Enter finishes.
  for (int i = 0; i < 3 && f.isVisible(); ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  // The loop gives up after three Enters, so a panel that does not close fails here instead of
  // hanging the run.
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.result(), QDialog::Accepted);

  // A fresh panel, because the first one is already closed with Accepted.
  auto masik = zaroPanel("SzamlaKiallitForm");
  masik->show();
  QApplication::setActiveWindow(masik.get());
  static_cast<TSimplePanelForm&>(*masik).MegseBtn->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_FALSE(masik->isVisible());
  EXPECT_EQ(masik->result(), QDialog::Rejected);
}
