// The incoming-invoice register on a company database: its list with debt,
// colours and totals per currency and in the home currency, the filter
// dialog's conditions and its settlement ticks, deleting with its refusals
// (also a link made by another workstation meanwhile), the picker and the
// frame's selection mode, the spreadsheet export, the list print and the
// openers of the main window and the master-data registers.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "common/listanyomtkeret.h"
#include "common/megjelenites.h"
#include "common/szamok.h"
#include "masterdata/nyilvmegnyitok.h"
#include "platform/db/lekerdezes.h"
#include "platform/report/riportoldal.h"
#include "platform/registry/registry.h"
#include "platform/spreadsheet/munkafuzet.h"
#include "purchasing/bejovoszamlalistanyomt.h"
#include "purchasing/bejovoszamlanyilv.h"
#include "purchasing/bejovoszamlaszures.h"
#include "session/foablakablakok.h"
#include "tests/purchasing/bevetelezesteszt.h"
#include "tests/szamlanyilv/szamlanyilvteszt.h"

namespace {

// Read once when the program starts, so the due and settlement dates written by a test and the
// values it expects are all counted from the same day.
const QDate kMa = QDate::currentDate();

}  // namespace

// Fixture that writes invoices and payments straight into the tables and opens the register on
// them. A register that is already open learns of later rows only through Frissites(). All
// registers of a test share the one filter dialog, so a condition set on it stays in force until
// SzuresTorlese() or the end of the test.
class BejovoSzamlanyilvTeszt : public BevetelezesTeszt {
 protected:
  void SetUp() override {
    BevetelezesTeszt::SetUp();
    // Each test counts whole tables and takes max(id) as its own row, so nothing may be left over
    // from an earlier one.
    Urites({QStringLiteral("fizmod"), QStringLiteral("penzmozgasok"), QStringLiteral("csatolmanyok"),
            QStringLiteral("termekdij_szamla")});
    // szamla() writes fizmodkod 1 by default, which is this row as long as it gets the first id
    // after the clearing.
    Sor(QStringLiteral("fizmod"), {{"megnevezes", "Átutalás"}});
    Foablak().FoDevizanem = QStringLiteral("HUF");
    // With no decimals in the home currency, converted amounts are whole numbers and the printed
    // total of 1270 is expected without a fraction.
    Foablak().FoDevizaVegTizedes = 0;
    // The hooks are global. Starting with none set is what lets the selection mode test expect the
    // settlement command to be disabled.
    BejovoSzamlanyilvHivasok() = {};
    szuro = std::make_unique<TBejovoszamlaSzuresForm>();
  }
  // Takes things down in the reverse order: the filter dialog goes while the base fixture is still
  // up. The hooks and the preview are emptied because tests give them lambdas that hold references
  // to their own local variables, which are gone by now.
  void TearDown() override {
    szuro.reset();
    BejovoSzamlanyilvHivasok() = {};
    RiportElonezet() = {};
    BevetelezesTeszt::TearDown();
  }

  // An incoming invoice of the supplier, open and due on the date unless
  // the fields say otherwise.
  int szamla(const QString& szam, QVariantMap mezok = {}) {
    // The amounts are fixed values and are not derived from each other: 1000 + 270 = 1270. A test
    // that changes the net has to pass the VAT, gross and payable amounts too if they are to
    // agree.
    const QVariantMap alap{{"szamlaszam", szam},
                           {"ugyfelid", szallito},
                           {"fizmodkod", 1},
                           {"kelt", QDate(2026, 3, 2)},
                           {"teljesites", QDate(2026, 3, 2)},
                           {"esedekesseg", kMa},
                           {"netto", 1000},
                           {"afa", 270},
                           {"brutto", 1270},
                           {"fizetendo", 1270},
                           {"devizanem", "HUF"},
                           {"arfolyam", 1},
                           {"tizedesbeallitasok", "2922"}};
    // The caller's fields win and the defaults fill only the gaps: with {"netto", 0} the net stays
    // 0, while the due date still becomes today.
    for (auto it = alap.begin(); it != alap.end(); ++it)
      if (!mezok.contains(it.key()))
        mezok.insert(it.key(), it.value());
    Sor(QStringLiteral("bejovoszamla"), mezok);
    // The new id is read back as the largest one, which is right only while ids grow and nobody
    // else inserts an invoice in between.
    return Darab(QStringLiteral("select max(id) from bejovoszamla"));
  }

  // Owned here and lent to the registers as a plain pointer, so it has to outlive them. The
  // registers are local to the test bodies and are gone before TearDown() resets it.
  std::unique_ptr<TBejovoszamlaSzuresForm> szuro;
  // Opens a register on the shared filter dialog. The pending events are run before returning, so
  // whatever showing the window has queued is done when the test reads the list.
  std::unique_ptr<TBejovoSzamlanyilvForm> nyitas() {
    auto ablak = std::make_unique<TBejovoSzamlanyilvForm>(szuro.get());
    ablak->show();
    QCoreApplication::processEvents();
    return ablak;
  }
  // Adds a payment tied to the invoice by type "B" and id. The settled amount on the invoice
  // itself is left alone, so a delete refused after this call is refused because of the payment
  // row.
  void penzmozgas(int id, double osszeg) {
    Sor(QStringLiteral("penzmozgasok"), {{"pvagyb", "B"}, {"devizanem", "HUF"}, {"kiadas", osszeg},
                                         {"datum", kMa}, {"szamlatipus", "B"}, {"szamlaid", id}});
  }
};

TEST_F(BejovoSzamlanyilvTeszt, ListShowsDebtTotalsAndRateByCurrency) {
  // The debt is the payable amount less the settled one: 1270 - 270 = 1000. The second invoice has
  // nothing to pay and shows 0, not an empty cell.
  szamla(QStringLiteral("A-1"), {{"kiegyenlitve", 270}});
  szamla(QStringLiteral("A-2"), {{"netto", 0}, {"afa", 0}, {"brutto", 0}, {"fizetendo", 0}});
  auto n = nyitas();
  EXPECT_EQ(n->windowTitle(), QStringLiteral("Bejövő számlák áttekintése (2 számla)"));
  EXPECT_EQ(oszlop(*n, QStringLiteral("TARTOZAS")), (QStringList{SzamFormazas(1000, 2), SzamFormazas(0, 2)}));
  EXPECT_FALSE(rejtett(*n, QStringLiteral("ARFOLYAM")));  // two currencies in the table
  EXPECT_EQ(n->Lablec(QStringLiteral("NETTO")), SzamFormazas(1000, 2));
  EXPECT_EQ(n->Lablec(QStringLiteral("ARFOLYAM")), SzamFormazas(1, 4));

  struct Eset {
    const char* nev;
    double netto;
    bool ketDeviza;
    QString arfolyam;
  };
  // The rate in the footer is the home net divided by the net. With 100 at 391 and 100 at 400 it
  // is (39100 + 40000) / 200 = 395.5. With zero net there is nothing to divide by, and with two
  // currencies the nets can't be added, so both leave it empty.
  const Eset esetek[] = {{"one currency, zero net", 0, false, QString()},
                         {"two currencies", 100, true, QString()},
                         {"one foreign currency", 100, false, SzamFormazas(395.5, 4)}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // The register stays open through the cases; only its rows are replaced, so the footer has to
    // be worked out afresh by each Frissites().
    Urites({QStringLiteral("bejovoszamla")});
    szamla(QStringLiteral("E-1"), {{"devizanem", "EUR"}, {"arfolyam", 391}, {"netto", e.netto}, {"afa", 27},
                                   {"brutto", e.netto + 27}, {"fizetendo", e.netto + 27}});
    szamla(QStringLiteral("E-2"), {{"devizanem", e.ketDeviza ? "HUF" : "EUR"}, {"arfolyam", e.ketDeviza ? 1 : 400},
                                   {"netto", e.netto}, {"afa", 27}, {"brutto", e.netto + 27}, {"fizetendo", e.netto + 27}});
    n->Frissites();
    EXPECT_EQ(n->Lablec(QStringLiteral("ARFOLYAM")), e.arfolyam);
    EXPECT_EQ(n->Lablec(QStringLiteral("NETTO")).isEmpty(), e.ketDeviza);
    EXPECT_EQ(n->Lablec(QStringLiteral("DEVIZANEM")).isEmpty(), e.ketDeviza);
    // The home currency total is there in all three cases, since converted amounts can be added
    // whatever currency they come from.
    EXPECT_FALSE(n->Lablec(QStringLiteral("NETTOBASE")).isEmpty());
    EXPECT_TRUE(n->Lablec(QStringLiteral("NETTOBASE")).endsWith(QStringLiteral(" HUF")));
  }
  // Home amounts rounded to the home currency's decimals.
  EXPECT_EQ(n->OsszNettoBase, 39100 + 40000);
}

TEST_F(BejovoSzamlanyilvTeszt, RowColoursFollowTheSettlement) {
  const QDate tegnap = kMa.addDays(-1);
  // The cases in order: unpaid and due today is not overdue yet, unpaid since yesterday is
  // overdue, paid a day after the due date is a late payer, and paid before it is normal. Today is
  // passed in as an argument, so the colour doesn't depend on the clock.
  struct Eset {
    QDate kiegyenlites, esedekesseg;
    int szin;
  } const esetek[] = {{QDate(), kMa, Szinek().SzinSzamlaKintlevoseg},
                      {QDate(), tegnap, Szinek().SzinSzamlaLejartKintlevoseg},
                      {kMa, tegnap, Szinek().SzinSzamlaKesedelmesFizeto},
                      {tegnap, kMa, Szinek().SzinSzamlaNormal}};
  for (const Eset& e : esetek)
    EXPECT_EQ(BejovoszamlaSorSzin(e.kiegyenlites, e.esedekesseg, kMa), WinSzin(e.szin));
  // The grid paints the row so; the current row takes "Aktuális sor" only
  // when that is not white.
  szamla(QStringLiteral("L-1"), {{"esedekesseg", tegnap}});
  szamla(QStringLiteral("L-2"));
  auto n = nyitas();
  const QAbstractItemModel* m = n->wwDBGrid1->model();
  EXPECT_EQ(m->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), WinSzin(Szinek().SzinSzamlaLejartKintlevoseg));
  EXPECT_EQ(m->index(1, 1).data(Qt::BackgroundRole).value<QColor>(), WinSzin(Szinek().SzinSzamlaKintlevoseg));
}

TEST_F(BejovoSzamlanyilvTeszt, FilterBySettlementAndItsDescription) {
  const int nyitott = szamla(QStringLiteral("F-1"));
  szamla(QStringLiteral("F-2"), {{"esedekesseg", kMa.addDays(-1)}});
  szamla(QStringLiteral("F-3"), {{"kiegyenlites", kMa}, {"kiegyenlitve", 1270}});
  auto n = nyitas();
  ASSERT_EQ(n->SorDarab(), 3);

  // Only "Tartozás": unpaid and due today or later. The ticks count only
  // after "&Rendben": unticked and cancelled they leave the list.
  for (int i : {0, 1, 3, 4})
    szuro->CBKiegyenlites[i]->setChecked(false);
  // The ticks were cleared on the shared dialog without pressing its button, so rereading still
  // gives all three invoices.
  n->Frissites();
  EXPECT_EQ(n->SorDarab(), 3);
  // The handler is found by the class name of the dialog and plays the user's part: it works the
  // controls, then returns the result the caller gets from the dialog.
  Ui().ablakok[QStringLiteral("TBejovoszamlaSzuresForm")] = [](QDialog* d) {
    auto* sz = static_cast<TBejovoszamlaSzuresForm*>(d);
    for (int i : {0, 1, 3, 4})
      sz->CBKiegyenlites[i]->setChecked(false);
    sz->RendbenBtn->click();
    return d->result();
  };
  n->SzuresAct->trigger();
  // F-2 is overdue and F-3 is paid, so with only the tick of index 2 left on, F-1 remains.
  ASSERT_EQ(n->SorDarab(), 1);
  EXPECT_EQ(n->AktualisID(), nyitott);
  EXPECT_TRUE(n->szurtlistajelzo->isVisibleTo(n.get()));
  EXPECT_EQ(n->SzuroFeltetelek, QStringList{QStringLiteral("kiegyenlítés szerint: határidőn belüli tartozás.")});

  // Every tick off: refused, the dialog stays open.
  Ui().ablakok[QStringLiteral("TBejovoszamlaSzuresForm")] = [](QDialog* d) {
    auto* sz = static_cast<TBejovoszamlaSzuresForm*>(d);
    for (QCheckBox* cb : sz->CBKiegyenlites)
      cb->setChecked(false);
    // The same dialog was accepted in the round before. Its result is set back to 0 so that a 0
    // after the click proves this click was refused.
    d->setResult(0);
    sz->RendbenBtn->click();
    EXPECT_EQ(d->result(), 0);
    return int(QDialog::Rejected);
  };
  Ui().uzenetek.clear();
  n->SzuresAct->trigger();
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("Kérem, határozza meg a kiegyenlítés jellegét legalább 1 szempont szerint!")});
  // The refused ticks must not replace the accepted ones, so the list still holds the single
  // invoice.
  n->Frissites();
  EXPECT_EQ(n->SorDarab(), 1);

  // A partner picked from master data by id; the lines end in "," but the last.
  szuro->SzuresTorlese();
  // The name given differs from the supplier's stored name on purpose: all three invoices are
  // still found and the description quotes the code, so the id alone decides.
  TSzuresAblakKeret::TorzsbolValasztas(*szuro->ugyfelnev, szallito, QStringLiteral("Más név"));
  szuro->szamlaszam->Szoveg->setText(QStringLiteral("F-"));
  // Unlike the ticks, the text and partner fields take effect at the next Frissites() without the
  // dialog's button.
  n->Frissites();
  EXPECT_EQ(n->SorDarab(), 3);
  EXPECT_EQ(n->SzuroFeltetelek, (QStringList{QStringLiteral("a bizonylatszám \"F-\" részlettel kezdődik,"),
                                             QStringLiteral("partner kódja: %1.").arg(szallito)}));
  EXPECT_EQ(n->szurtlistajelzo->toolTip(), QStringLiteral("Szűrőfeltételek:\n") + n->SzuroFeltetelek.join(QLatin1Char('\n')));
  // A bound that is no number is refused and the list stays as it was.
  szuro->netto->Tol->setText(QStringLiteral("1.2.3"));
  Ui().uzenetek.clear();
  // "1.2.3" can't be read as a number, so a message has to appear instead of a list filtered by a
  // guessed bound.
  n->Frissites();
  EXPECT_FALSE(Ui().uzenetek.empty());
  szuro->netto->Tol->clear();
}

TEST_F(BejovoSzamlanyilvTeszt, FilterByLinesAndGoodsReceipt) {
  const int almas = szamla(QStringLiteral("T-1"));
  BejovoTetel(almas, alma, 2, 100, 127);
  const int kortes = szamla(QStringLiteral("T-2"));
  BejovoTetel(kortes, korte, 1, 100, 127);
  // Receipt 7 belongs to T-2. Receipt 8 has invoice id 0, so it belongs to neither and must not
  // make T-1 count as received.
  Sor(QStringLiteral("bevetbizonylat"), {{"id", 7}, {"ugyfelid", szallito}, {"bejszlaid", kortes}});
  Sor(QStringLiteral("bevetbizonylat"), {{"id", 8}, {"ugyfelid", szallito}, {"bejszlaid", 0}});
  auto n = nyitas();
  TSzuresAblakKeret::TorzsbolValasztas(*szuro->termeknev, alma, QStringLiteral("Alma"));
  n->Frissites();
  EXPECT_EQ(oszlop(*n, QStringLiteral("SZAMLASZAM")), QStringList{QStringLiteral("T-1")});
  // Conditions add up, so each one is cleared before the next. Apples together with receipt 7
  // would find nothing, as they belong to different invoices.
  szuro->SzuresTorlese();
  szuro->BevetelezesCombo->setCurrentIndex(1);  // "nincs kapcsolódó bevételezés"
  n->Frissites();
  EXPECT_EQ(oszlop(*n, QStringLiteral("SZAMLASZAM")), QStringList{QStringLiteral("T-1")});
  szuro->SzuresTorlese();
  szuro->SzuroBevetelezesID = 7;
  n->Frissites();
  EXPECT_EQ(oszlop(*n, QStringLiteral("SZAMLASZAM")), QStringList{QStringLiteral("T-2")});
  EXPECT_EQ(n->SzuroFeltetelek, QStringList{QStringLiteral("bevételezés sorszáma: 7.")});
}

TEST_F(BejovoSzamlanyilvTeszt, DeleteRefusesLinkedInvoicesAndRemovesTheRest) {
  // This invoice has both a payment and a goods receipt, and the message about the receipt is
  // expected. That fixes the order of the two checks.
  const int mindketto = szamla(QStringLiteral("D-1"));
  penzmozgas(mindketto, 100);
  Sor(QStringLiteral("bevetbizonylat"), {{"id", 1}, {"ugyfelid", szallito}, {"bejszlaid", mindketto}});
  const int fizetett = szamla(QStringLiteral("D-2"));
  penzmozgas(fizetett, 100);
  const int tiszta = szamla(QStringLiteral("D-3"));
  BejovoTetel(tiszta, alma, 1, 100, 127);
  Sor(QStringLiteral("csatolmanyok"), {{"fejtipus", "B"}, {"fejid", tiszta}, {"filepath", "a.pdf"}});
  // The product fee row points to the invoice line and not to the invoice, so the delete can find
  // it only through the line's id. The largest line id is the line inserted just above.
  Sor(QStringLiteral("termekdij_szamla"),
      {{"tablatipus", "B"}, {"tetelsorid", Darab(QStringLiteral("select max(id) from bejovoszamlatetel"))}});
  auto n = nyitas();
  struct Eset {
    int id;
    QString uzenet;
  } const esetek[] = {
      {mindketto, QStringLiteral("A bejövő számla nem törölhető, mert egy vagy több bevételezés tartozik hozzá!")},
      {fizetett, QStringLiteral("A bejövő számla nem törölhető, mert egy vagy több kiegyenlítés tartozik hozzá!")},
      {tiszta, QString()}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.id);
    Ui().uzenetek.clear();
    Ui().valaszok = {QMessageBox::Yes};
    // The delete command works on the current row, so a row that can't be found has to stop the
    // test before the command runs on another invoice.
    ASSERT_TRUE(n->SorraAllas(e.id));
    n->ToroltAct->trigger();
    EXPECT_EQ(Ui().uzenetek.empty(), e.uzenet.isEmpty());
    if (!e.uzenet.isEmpty())
      EXPECT_TRUE(Ui().uzenetek.front().szoveg.startsWith(e.uzenet)) << Ui().uzenetek.front().szoveg.toStdString();
    EXPECT_EQ(Darab(QStringLiteral("select count(*) from bejovoszamla where id=?"), {e.id}), e.uzenet.isEmpty() ? 0 : 1);
  }
  EXPECT_EQ(n->SorDarab(), 2);
  // Only the deleted invoice had rows in these tables, so they must be empty now; a row left in
  // one of them would be an orphan.
  for (const char* tabla : {"bejovoszamlatetel", "csatolmanyok", "termekdij_szamla"})
    EXPECT_EQ(Darab(QStringLiteral("select count(*) from ") + QLatin1String(tabla)), 0) << tabla;
  // No message may appear inside an open transaction, or its locks would be held for as long as
  // the user leaves the message on the screen. This covers the refusals too.
  EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
}

TEST_F(BejovoSzamlanyilvTeszt, DeleteRefusesASettlementSavedMeanwhile) {
  const int id = szamla(QStringLiteral("V-1"));
  auto n = nyitas();
  Ui().valaszok = {QMessageBox::Yes};
  // Another workstation settles the invoice while the delete runs: the
  // delete waits for its row and then finds the payment.
  EXPECT_TRUE(MasikTartjaAmigVar(
      [id](const QString& k) {
        // Runs on the connection handed in, so the changes belong to the other workstation's
        // session and not to the register's.
        Lekerdezes q(k);
        // The update comes first because it locks the invoice row, which is what the waiting
        // delete runs into. The payment inserted after it becomes visible to the delete when the
        // other session commits.
        q.ExecSQL(QStringLiteral("update bejovoszamla set kiegyenlitve=100, buildno=buildno+1 where id=?"), {id});
        q.ExecSQL(QStringLiteral("insert into penzmozgasok (pvagyb, sorszam, devizanem, kiadas, datum, bizonylatszam, "
                                 "jogcim, ugyfelnev, szamlatipus, szamlaid) values ('B', 1, 'HUF', 100, "
                                 "localtimestamp, 'V-1', 'KIEGY', 'Szállító Kft', 'B', ?)"),
                  {id});
      },
      [&] { n->ToroltAct->trigger(); }));
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from bejovoszamla")), 1);
  // Exactly one message: the delete reports the payment it found after the wait, with no second
  // message about the lock or the changed row.
  ASSERT_EQ(Ui().uzenetek.size(), 1u);
  EXPECT_TRUE(Ui().uzenetek[0].szoveg.startsWith(QStringLiteral("A bejövő számla nem törölhető, mert egy vagy több kiegyenlítés")));
  EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
}

TEST_F(BejovoSzamlanyilvTeszt, PickerAndSelectionMode) {
  szamla(QStringLiteral("P-1"));
  const int masodik = szamla(QStringLiteral("P-2"));
  // Built by hand because nyitas() shows the window at once, while KivalasztasID has to be set
  // before that for the register to open as a picker.
  auto n = std::make_unique<TBejovoSzamlanyilvForm>(szuro.get());
  n->KivalasztasID = 0;
  n->show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(n->KivalasztBtn->isVisible());
  Ui().uzenetek.clear();
  n->BejovoszamlaImpAct->trigger();  // not installed: nothing
  ASSERT_TRUE(n->SorraAllas(masodik));
  // Enter is handled by the grid, so it gets the focus first. The chosen id can still be read from
  // the register after it was accepted.
  n->wwDBGrid1->setFocus();
  QTest::keyClick(n->wwDBGrid1, Qt::Key_Return);
  EXPECT_EQ(n->result(), int(QDialog::Accepted));
  EXPECT_EQ(n->AktualisID(), masodik);

  // The frame's selection mode: Enter toggles rows, F10 hands them over,
  // Esc restores every button and command.
  auto r = nyitas();
  QList<int> kapott;
  auto* frissit = r->findChild<QPushButton*>(QStringLiteral("FrissitBtn"));
  auto* uj = r->findChild<QPushButton*>(QStringLiteral("UjBtn"));
  r->KijeloloModBe([&kapott](const QList<int>& ids) { kapott = ids; }, {r->KiegyenlitesAct});
  EXPECT_EQ(frissit->text(), QStringLiteral("Kiválasztás"));
  EXPECT_EQ(r->findChild<QLabel*>(QStringLiteral("FrissitBtnBillentyu"))->text(), QStringLiteral("[ F10 ]"));
  EXPECT_EQ(r->MegseBtn->text(), QStringLiteral("Mégse"));
  EXPECT_FALSE(uj->isVisible());
  EXPECT_FALSE(r->UjAction->isEnabled());
  EXPECT_TRUE(r->ModositAct->isEnabled());
  // Two different rows are toggled once each, so both ids are collected. Enter on the same row
  // again would take it out.
  for (int sor : {0, 1}) {
    r->wwDBGrid1->setCurrentIndex(r->wwDBGrid1->model()->index(sor, 1));
    QTest::keyClick(r->wwDBGrid1, Qt::Key_Return);
  }
  EXPECT_EQ(r->KijeloltAzonositok().size(), 2);
  // The refresh command itself becomes the hand-over command while the mode lasts, so its shortcut
  // and its button text change together.
  EXPECT_EQ(r->FrissitAct->shortcut(), QKeySequence(Qt::Key_F10));
  r->FrissitAct->trigger();
  EXPECT_EQ(kapott.size(), 2);
  // Handing over the ids doesn't end the mode. This Esc only leaves it, and the window has to stay
  // open.
  QTest::keyClick(r.get(), Qt::Key_Escape);
  EXPECT_TRUE(r->isVisible());
  EXPECT_FALSE(r->KijeloloMod());
  EXPECT_EQ(frissit->text(), QStringLiteral("Frissítés"));
  EXPECT_EQ(r->MegseBtn->text(), QStringLiteral("Bezárás"));
  EXPECT_TRUE(uj->isVisible());
  EXPECT_TRUE(r->UjAction->isEnabled());
  EXPECT_FALSE(r->KiegyenlitesAct->isEnabled());  // unset hook: still "Hamarosan"
  EXPECT_TRUE(r->KijeloltAzonositok().size() <= 1);
  QTest::keyClick(r->wwDBGrid1, Qt::Key_F5);
  EXPECT_EQ(r->SorDarab(), 2);
}

TEST_F(BejovoSzamlanyilvTeszt, ExportSumsKeepTextAndLeaveMixedCurrenciesEmpty) {
  // The leading zeros would be lost if the invoice number were written as a numeric cell.
  szamla(QStringLiteral("0012"));
  szamla(QStringLiteral("X-2"), {{"devizanem", "EUR"}, {"arfolyam", 400}});
  auto n = nyitas();
  QTemporaryDir mappa;
  const QString fajl = mappa.filePath(QStringLiteral("lista.xlsx"));
  // Both answers are set beforehand, because the export runs through its dialogs inside the
  // trigger() call.
  Ui().fajlValaszok = {fajl};
  Ui().valaszok = {QMessageBox::No};
  n->ExcelAct->trigger();
  Munkafuzet m;
  ASSERT_TRUE(m.Megnyitas(fajl));
  // Maps each heading to its column, so the checks don't depend on the column order. The headings
  // must match exactly, as operator[] gives column 0 for an unknown one.
  std::map<QString, int> o;
  for (int c = 0; c < m.OszlopSzam(); ++c)
    o[m.Ertek(0, c).ertek.toString()] = c;
  EXPECT_EQ(m.Ertek(1, o[QStringLiteral("Bizonylatszám")]).tipus, CellaTipus::Szoveg);
  EXPECT_EQ(m.Ertek(1, o[QStringLiteral("Bizonylatszám")]).ertek.toString(), QStringLiteral("0012"));
  // Row 0 holds the headings and rows 1 and 2 the invoices, so the totals are in row 3, the last
  // one.
  const int osszesito = m.SorSzam() - 1;
  EXPECT_EQ(osszesito, 3);
  EXPECT_EQ(m.Ertek(osszesito, o[QStringLiteral("Nettó")]).tipus, CellaTipus::Ures);
  EXPECT_EQ(m.Ertek(osszesito, o[QStringLiteral("Árfolyam (HUF)")]).tipus, CellaTipus::Ures);
  EXPECT_NE(m.Ertek(osszesito, o[QStringLiteral("Nettó (HUF)")]).tipus, CellaTipus::Ures);  // the SUM formula
}

TEST_F(BejovoSzamlanyilvTeszt, ListPrintCurrencyBlockOnlyForForeignCurrencies) {
  NyomtatoTelepitve() = [] { return true; };
  RiportDokumentum dokumentum;
  // Catches the report at the preview and keeps the generated pages, so the test can read what
  // would be printed.
  RiportElonezet() = [&dokumentum](Riport& r, int) {
    dokumentum = r.Generalas();
    return false;
  };
  // Collects the texts of the elements with the given name, page by page. It refers to the
  // variable and not to a copy, so after the second print it reads the new document.
  const auto elemek = [&dokumentum](const QString& nev) {
    QStringList l;
    for (const RiportOldal& o : dokumentum.oldalak)
      for (const RajzoltElem& e : o.elemek)
        if (e.elemNev == nev)
          l << e.szoveg;
    return l;
  };
  szamla(QStringLiteral("N-1"));
  Sql(MainConnection, QStringLiteral("update ugyfel set bankszamlaszam='12345678-12345678' where id=%1").arg(szallito));
  auto n = nyitas();
  {
    TBejovoSzamlalistanyomtForm ablak(n.get(), n.get());
    ablak.Jog = QStringLiteral("BEJOVOSZAMLA_LISTANYOMTATAS");
    ablak.show();
    // With only home currency invoices there is nothing to convert, so the option is not offered.
    EXPECT_FALSE(ablak.CBAlapvalutaKell->isVisible());
    ablak.CBBankszamlaszam->setChecked(true);
    ablak.RendbenActExecute();
  }
  EXPECT_EQ(elemek(QStringLiteral("UGYFELNEV")), QStringList{QStringLiteral("Szállító Kft (12345678-12345678)")});
  EXPECT_TRUE(elemek(QStringLiteral("OsszesenCim")).isEmpty());
  EXPECT_EQ(elemek(QStringLiteral("VegosszesenCim")), QStringList{QStringLiteral("Végösszesen (HUF):")});
  EXPECT_EQ(elemek(QStringLiteral("VegosszegTARTOZAS")), QStringList{SzamFormazas(1270, 0)});
  // Accepting the dialog stores the tick in the registry as "1".
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Nyomtatás"), QStringLiteral("BejövőSzámlanyilvántartás_bankszamlaszam"), {}),
            QStringLiteral("1"));

  szamla(QStringLiteral("N-2"), {{"devizanem", "EUR"}, {"arfolyam", 400}});
  n->Frissites();
  {
    TBejovoSzamlalistanyomtForm ablak(n.get(), n.get());
    ablak.Jog = QStringLiteral("BEJOVOSZAMLA_LISTANYOMTATAS");
    ablak.show();
    EXPECT_TRUE(ablak.CBAlapvalutaKell->isVisible());
    ablak.CBAlapvalutaKell->setChecked(true);
    ablak.RendbenActExecute();
  }
  EXPECT_EQ(elemek(QStringLiteral("OsszesenCim")), QStringList{QStringLiteral("Összesen:")});
  // One row for each currency. The HUF row gets no converted line, as its amounts are in the home
  // currency already.
  EXPECT_EQ(elemek(QStringLiteral("BontasDeviza")), (QStringList{QStringLiteral("EUR"), QStringLiteral("HUF")}));
  EXPECT_EQ(elemek(QStringLiteral("AlapDeviza")), QStringList{QStringLiteral("HUF")});  // under the EUR row only
  EXPECT_EQ(elemek(QStringLiteral("Arfolyam")), QStringList{QStringLiteral("árfolyam=") + SzamFormazas(400, 4)});
}

TEST_F(BejovoSzamlanyilvTeszt, OpenersPresetTheFilter) {
  // Fixes the edge of the opener's range: due in three days is still listed, in four days it is
  // not. O-3 is due today but paid, so it is left out as well.
  const int esedekes = szamla(QStringLiteral("O-1"), {{"esedekesseg", kMa.addDays(3)}});
  szamla(QStringLiteral("O-2"), {{"esedekesseg", kMa.addDays(4)}});
  szamla(QStringLiteral("O-3"), {{"kiegyenlites", kMa.addDays(-10)}, {"kiegyenlitve", 1270}, {"esedekesseg", kMa}});
  // An open filter dialog blocks the openers: the fixture's goes.
  szuro.reset();
  std::map<QString, std::function<void()>> parancsok;
  // The installer is given a function that only records the commands by name, so they can be run
  // here without a main window.
  BejovoSzamlanyilvTelepitese([&parancsok](const QString& p, std::function<void()> munka) { parancsok[p] = std::move(munka); });
  ASSERT_TRUE(parancsok.count(QStringLiteral("Bejvszmlk1")));
  QStringList szamok;
  QString cim;
  // The list and the title are copied out while the register is open, since the opener may have
  // destroyed it by the time it returns.
  Ui().ablakok[QStringLiteral("TBejovoSzamlanyilvForm")] = [&](QDialog* d) {
    d->show();
    QCoreApplication::processEvents();
    auto* n = static_cast<TBejovoSzamlanyilvForm*>(d);
    szamok = oszlop(*n, QStringLiteral("SZAMLASZAM"));
    cim = n->windowTitle();
    return int(QDialog::Rejected);
  };
  parancsok[QStringLiteral("LabelDB4InfoPanel")]();
  EXPECT_EQ(szamok, QStringList{QStringLiteral("O-1")});
  (void)esedekes;

  // The filter first when the user asks for it; cancelled, no register.
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Kimutatások előtt mindig legyen szűrés"), QStringLiteral("1"));
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Számla szűrés dátum intervallum"), QStringLiteral("-"));
  bool szuroMutatva = false;
  Ui().ablakok[QStringLiteral("TBejovoszamlaSzuresForm")] = [&](QDialog*) {
    szuroMutatva = true;
    return int(QDialog::Rejected);
  };
  // The list still holds O-1 from the previous opener. Only after clearing it does an empty list
  // prove that no register was shown.
  szamok.clear();
  parancsok[QStringLiteral("Bejvszmlk1")]();
  EXPECT_TRUE(szuroMutatva);
  EXPECT_TRUE(szamok.isEmpty());

  // The partner register's "Bejövő számlák": the partner by id.
  ASSERT_TRUE(NyilvMegnyitok().count(QStringLiteral("BejovoSzamlanyilvForm")));
  TNyilvMegnyitas m;
  m.PartnerID = szallito;
  m.PartnerNev = QStringLiteral("Szállító Kft");
  // The setting that asks for the filter first is still on and the filter's handler still cancels,
  // yet the register opens: a partner given by the caller doesn't wait for that dialog. Paid
  // invoices are listed too, hence three.
  NyilvMegnyitok()[QStringLiteral("BejovoSzamlanyilvForm")](m);
  EXPECT_EQ(szamok.size(), 3);
  EXPECT_EQ(cim, QStringLiteral("Bejövő számlák áttekintése (3 számla)"));
  // The map of openers is global, so the entry is taken out again.
  NyilvMegnyitok().erase(QStringLiteral("BejovoSzamlanyilvForm"));
}

TEST_F(BejovoSzamlanyilvTeszt, SettlementAndProductsThroughTheirHooks) {
  const int id = szamla(QStringLiteral("K-1"));
  int kiegyenlitett = 0;
  // Stands in for the settlement window: it notes the invoice it was called for, pays it in full
  // and returns true. The register then has to reread the row, giving a debt of 1270 - 1270 = 0.
  BejovoSzamlanyilvHivasok().Kiegyenlites = [this, &kiegyenlitett](int szamlaId) {
    kiegyenlitett = szamlaId;
    Sql(MainConnection, QStringLiteral("update bejovoszamla set kiegyenlitve=1270, kiegyenlites=localtimestamp"));
    return true;
  };
  QString elore;
  FoablakAblakok().TermeknyilvantartasMegnyitasa = [&elore](const QString&, const QString& e) { elore = e; };
  auto n = nyitas();
  // Denied "Kiegyenlítések megtekintése": the rights message, no settlement.
  Foablak().FelhasznaloID = 2;
  // The denial is stored per company and user in the system database, so it applies only after the
  // user id was switched to 2.
  Sql(RendszerConnection, QStringLiteral("insert into jogosultsagok (cegid, felhasznaloid, letiltottfunkcio) "
                                         "values (%1, 2, 'KIEGY_BELEPES')").arg(Foablak().CegID));
  Ui().torles();
  n->KiegyenlitesAct->trigger();
  EXPECT_EQ(kiegyenlitett, 0);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!")});
  Sql(RendszerConnection, QStringLiteral("delete from jogosultsagok"));
  // The same open register lets the command through once the denial is gone, so the right is
  // checked at each call and not just at opening.
  n->KiegyenlitesAct->trigger();
  EXPECT_EQ(kiegyenlitett, id);
  EXPECT_EQ(oszlop(*n, QStringLiteral("TARTOZAS")), QStringList{SzamFormazas(0, 2)});
  n->ErintettTermekekAct->trigger();
  // One string carries both the query for the product ids and the caption to show, separated by
  // "|".
  EXPECT_EQ(elore, QStringLiteral("select termekid from bejovoszamlatetel where fejid=%1|K-1 bejövő számla").arg(id));
  // TearDown() doesn't reset this hook, and its lambda refers to a local variable of this test, so
  // it has to be cleared here.
  FoablakAblakok().TermeknyilvantartasMegnyitasa = nullptr;
}
