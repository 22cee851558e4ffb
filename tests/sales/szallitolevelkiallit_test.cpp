// The delivery-note window on the offscreen platform: its openers, the
// header it shows, a saved note closing it, and Cancel.
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/foparancsok.h"
#include "app/mainform.h"
#include "documents/szamlatetel.h"
#include "invoices/szamlanyilvmuveletek.h"
#include "masterdata/nyilvmegnyitok.h"
#include "masterdata/partnernyilv.h"
#include "masterdata/szammezo.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "sales/szallitolevelkiallit.h"
#include "tests/sales/szallitolevelteszt.h"

namespace {

// The window's class name, used both as the key of the handler in Ui().ablakok and as the name
// expected in Ui().megnyitottAblakok.
const QString kAblak = QStringLiteral("TSzallitolevelKiallitForm");

}  // namespace

// Fixture for tests in which a handler stands in for the user. A test stores a function under a
// window name in Ui().ablakok, then starts the window; the function gets the dialog, checks and
// operates it, and returns the dialog's result. The handler therefore has to be in place before
// the call that opens the window.
class SzallitolevelAblak : public SzallitolevelTeszt {
 protected:
  void SetUp() override {
    SzallitolevelTeszt::SetUp();
    Foablak().FelhasznaloID = 1;
    // The installer hands over a command name and the function to run for it. The function is
    // dropped here and the name kept, so a test can check what was registered.
    SzallitolevelKiallitasTelepitese([this](const QString& parancs, std::function<void()>) { parancsok << parancs; });
  }
  void TearDown() override {
    // The opener and the invoice hook sit in registries shared beyond this fixture, so they are
    // taken out before the base class tears down; otherwise a later test in the same process would
    // still find them.
    NyilvMegnyitok().erase(QStringLiteral("SzallitolevelKiallitForm"));
    SzamlanyilvHivasok().SzallitolevelSzamlabol = nullptr;
    SzallitolevelTeszt::TearDown();
  }
  QStringList parancsok;
};

// The main window's command opens an empty new note with the pad's number
// shown; Cancel closes the untouched note without a question and stores
// nothing.
TEST_F(SzallitolevelAblak, MainWindowCommandOpensANewNote) {
  // Comparing the whole list also proves that nothing besides this one command was registered.
  EXPECT_EQ(parancsok, QStringList{QStringLiteral("jszlltlevlkilltsa1")});
  TMainForm main;
  // The menu action is looked up by the very name the installer registered; the assertion after it
  // guards the dereference.
  const QAction* parancs = main.Menuk->Akcio(QStringLiteral("jszlltlevlkilltsa1"));
  ASSERT_TRUE(parancs);
  EXPECT_TRUE(parancs->isEnabled());
  Ui().ablakok[kAblak] = [this](QDialog* d) {
    auto& a = *static_cast<TSzallitolevelKiallitForm*>(d);
    EXPECT_EQ(a.AblakFejFelirat->text(), QStringLiteral("Új szállítólevél kiállítása"));
    // With no note stored yet the pad offers its first number: for ev = 2026 that is
    // "SZ2026/00001".
    EXPECT_EQ(a.DBBizonylatszam->text(), QStringLiteral("SZ%1/00001").arg(ev));
    EXPECT_EQ(a.DBKelt->date(), QDate::currentDate());
    EXPECT_FALSE(a.TombKivalLabel->isVisible());
    EXPECT_TRUE(a.DBKiallitoadatok->toPlainText().contains(QStringLiteral("1011 Budapest")));
    d->reject();
    return d->result();
  };
  // The command reports true although the window it opened was rejected: the result tells that the
  // command ran, not that a note was saved.
  EXPECT_TRUE(FoParancsFuttatas(QStringLiteral("jszlltlevlkilltsa1")));
  EXPECT_EQ(Ui().megnyitottAblakok, std::vector<QString>{kAblak});
  EXPECT_TRUE(Ui().kerdesek.empty());
  // The number shown in the header was an offer; cancelling leaves no row behind.
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from szallitolevel")).toInt(), 0);
}

// From the product register the first line opens at once with the product;
// the invoice register's command makes a note of the invoice; saving
// closes the window with the stored note.
TEST_F(SzallitolevelAblak, RegistersOpenTheWindowAndSavingClosesIt) {
  Ui().ablakok[QStringLiteral("TBizonylatKiallitTetelForm")] = [](QDialog* d) {
    auto& f = *static_cast<TBizonylatKiallitTetelForm*>(d);
    f.EditMennyiseg->setErtek(2);
    // Setting the value from code moves no focus, so the signal for leaving the field is emitted
    // by hand before the line is accepted.
    emit f.EditMennyiseg->kilepes();
    f.ActRendbenExecute();
    return f.result();
  };
  Ui().ablakok[kAblak] = [](QDialog* d) {
    auto& a = *static_cast<TSzallitolevelKiallitForm*>(d);
    // The first line arrives through the event loop, so the handler has to keep that loop running
    // until the line editor has opened and closed; clicking save straight away could meet a note
    // without lines. The collected messages are printed if the wait runs out.
    EXPECT_TRUE(QTest::qWaitFor([&a] { return a.TetelSzam() == 1; })) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    a.MentesBtn->click();
    return a.result();
  };
  TNyilvMegnyitas sor;
  sor.TermekID = korte;
  // Checked with count, because operator[] on the next line would itself insert an empty entry for
  // a missing name.
  ASSERT_EQ(NyilvMegnyitok().count(QStringLiteral("SzallitolevelKiallitForm")), 1u);
  EXPECT_TRUE(NyilvMegnyitok()[QStringLiteral("SzallitolevelKiallitForm")](sor))
      << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  // Two pieces leave the stock, so the stored stock change is -2: the sign is opposite to the
  // quantity typed.
  EXPECT_DOUBLE_EQ(Ertek(QStringLiteral("select keszletvaltozas from biztetel where fejtipus = 'Z' and termekid = ?"),
                         {korte})
                       .toDouble(),
                   -2);

  ASSERT_TRUE(SzamlanyilvHivasok().SzallitolevelSzamlabol);
  Sor(QStringLiteral("szamla"), {{"szamlaszam", "SZLA/9"}, {"ugyfelid", vevo}, {"ugyfelnev", "Vevő Kft"},
                                 {"devizanem", "HUF"}, {"nyelvelso", 1}, {"nyelvmasod", 1}});
  // The query has no condition, so it relies on the invoice just inserted being the single row of
  // the table.
  const int szamla = Ertek(QStringLiteral("select id from szamla")).toInt();
  // The line is tied to the invoice by type 'S' and the invoice's id, while the note's own lines
  // carry 'Z'. Its amounts agree with each other: 100 net + 27 tax = 127 gross.
  Sql(MainConnection, QStringLiteral("insert into biztetel (fejtipus, fejid, raktarid, termekid, termeknev, mee, mennyiseg, "
                                     "netto, afa, brutto, egysegarnetto, egysegarbrutto, afakod, keszletvaltozas, datum) values "
                                     "('S', %1, 1, %2, 'Alma', 'db', 1, 100, 27, 127, 100, 127, 1, 0, '2026-01-02')")
                          .arg(szamla)
                          .arg(alma));
  // This replaces the earlier handler. No waiting here: a note made from an invoice already has
  // its line when the handler starts, unlike the one opened with a product.
  Ui().ablakok[kAblak] = [](QDialog* d) {
    auto& a = *static_cast<TSzallitolevelKiallitForm*>(d);
    EXPECT_EQ(a.DBUgyfelnev->text(), QStringLiteral("Vevő Kft"));
    EXPECT_EQ(a.TetelSzam(), 1);
    a.MentesBtn->click();
    return a.result();
  };
  EXPECT_TRUE(SzamlanyilvHivasok().SzallitolevelSzamlabol(szamla)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  // The first half of the test used up 00001, so this note gets 00002, and its number is written
  // back into the invoice it came from.
  EXPECT_EQ(Szoveg(QStringLiteral("select szallitokeszult from szamla")), QStringLiteral("SZ%1/00002").arg(ev));
}

// With "EU adomentes eszleles" the picked partner's newest document offers
// its languages and currency, then its unpaid invoice is warned about. A
// language change relabels the customer block: rebuilt from the address row
// (an edited street stays), or, for a block kept only as text, its labels
// replaced in place; the company's issuer block is built anew in the new
// languages. The rate field takes input only for a foreign currency; a rate
// typed into the empty field opens the rate editor to record it, while "Árfolyam
// rögzítése" refuses a future date.
TEST_F(SzallitolevelAblak, PartnerOffersLanguagesAndCurrencyAndLanguagesRelabelTheBlock) {
  Urites({QStringLiteral("nyelvek"), QStringLiteral("forditas"), QStringLiteral("arfolyam")});
  Sql(MainConnection, QStringLiteral("insert into nyelvek (id, megnevezes, sorrend) values (1, 'Magyar', 1), (2, 'Angol', 2)"));
  // Each tag has a label in both languages, so a block can be checked for the first language, the
  // second, or the two joined by " / ".
  Sql(MainConnection, QStringLiteral("insert into forditas (tag, nyelvid, megnevezes) values (34, 1, 'Adószám'), "
                                     "(34, 2, 'Tax number'), (35, 1, 'EU adószám'), (35, 2, 'EU tax number'), "
                                     "(158, 1, 'Szállítási cím'), (158, 2, 'Delivery address')"));
  Sor(QStringLiteral("devizanem"), {{"id", 2}, {"megnevezes", "EUR"}, {"tizedesear", 2}, {"tizedesresz", 2},
                                    {"tizedesveg", 2}});
  // One invoice serves two checks: its languages (2 first, 1 second) and EUR are what the note
  // should take over, and its unpaid 100 is what the warning should list.
  Sor(QStringLiteral("szamla"), {{"szamlaszam", "SZLA/1"}, {"ugyfelid", vevo}, {"ugyfelnev", "Vevő Kft"},
                                 {"kelt", QDate::currentDate().addDays(-1)}, {"devizanem", "EUR"}, {"nyelvelso", 2},
                                 {"nyelvmasod", 1}, {"tipusinfo", "K"}, {"fizetendo", 100},
                                 {"esedekesseg", QDate::currentDate()}});
  Beallitas(QStringLiteral("EU adomentes eszleles"), QStringLiteral("1"));
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Vevo kintlevoseg ellenorzese"), QStringLiteral("1"));
  const int partner = vevo;
  Ui().ablakok[QStringLiteral("TPartnernyilvForm")] = [partner](QDialog* d) {
    auto* nyilv = static_cast<TPartnernyilvForm*>(d);
    // Steps down the grid until the partner's row is current; the row count bounds the walk if the
    // partner is not listed.
    for (int sor = 0; sor < nyilv->wwDBGrid1->model()->rowCount() && nyilv->AktualisID() != partner; ++sor)
      nyilv->wwDBGrid1->setCurrentIndex(nyilv->wwDBGrid1->model()->index(sor, 0));
    return int(QDialog::Accepted);
  };
  // The rate editor is turned down, so the check of ARFOLYAM further on shows that the typed rate
  // stays in the note even when it is not recorded.
  Ui().ablakok[QStringLiteral("TTorzsModForm")] = [](QDialog*) { return int(QDialog::Rejected); };
  Ui().ablakok[kAblak] = [](QDialog* d) {
    auto& a = *static_cast<TSzallitolevelKiallitForm*>(d);
    EXPECT_FALSE(a.EditArfolyam->isEnabled());
    EXPECT_FALSE(a.UjArfolyamBtn->isEnabled());
    // The trigger returns after the partner window's handler has accepted, so the effects of the
    // pick can be checked on the following lines.
    a.ActPartnerTalloz->trigger();
    EXPECT_EQ(a.NyelvCombo1->currentData().toInt(), 2);
    EXPECT_EQ(a.DBDevizanem->currentText(), QStringLiteral("EUR"));
    // Checked beside the combo box, since a combo changed from code could show EUR while the
    // header still held the old currency.
    EXPECT_EQ(a.FejErtek(QStringLiteral("DEVIZANEM")).toString(), QStringLiteral("EUR"));
    EXPECT_TRUE(a.EditArfolyam->isEnabled());
    EXPECT_TRUE(a.UjArfolyamBtn->isEnabled());
    EXPECT_TRUE(a.DBUgyfeladatok->toPlainText().contains(QStringLiteral("Tax number / Adószám: 23456787-2-13")))
        << a.DBUgyfeladatok->toPlainText().toStdString();
    EXPECT_TRUE(a.DBKiallitoadatok->toPlainText().contains(QStringLiteral("Tax number / Adószám: 12345676-2-42")))
        << a.DBKiallitoadatok->toPlainText().toStdString();
    const QString figyelmeztetes = Ui().szovegek().join(QLatin1Char('|'));
    EXPECT_TRUE(figyelmeztetes.contains(QStringLiteral("Számlák kintlévősége:\rSZLA/1: 100")))
        << figyelmeztetes.toStdString();

    // The street is changed directly in the address row, behind the window's back. It can appear
    // in the block solely if the language change rebuilds the text from that row.
    Lekerdezes(MainConnection).ExecSQL(QStringLiteral("update tempszallitolevelcimbontas set vevo_utca = 'Új utca 9.'"));
    // The second language is already 1, so both are now the same and the label stands once:
    // "Adószám:" instead of "Tax number / Adószám:".
    a.NyelvCombo1->setCurrentIndex(a.NyelvCombo1->findData(1));
    QString blokk = a.DBUgyfeladatok->toPlainText();
    EXPECT_TRUE(blokk.contains(QStringLiteral("Új utca 9."))) << blokk.toStdString();
    EXPECT_TRUE(blokk.contains(QStringLiteral("Adószám: 23456787-2-13"))) << blokk.toStdString();
    EXPECT_FALSE(blokk.contains(QStringLiteral("Tax number"))) << blokk.toStdString();
    EXPECT_FALSE(a.DBKiallitoadatok->toPlainText().contains(QStringLiteral("Tax number")));

    // Emptying vevoadatok makes the address row no longer stand for the block, which leads the
    // next language change to the path that edits the text.
    Lekerdezes(MainConnection).ExecSQL(QStringLiteral("update tempszallitolevelcimbontas set vevoadatok = null"));
    a.FejIras(QStringLiteral("UGYFELADATOK"), QStringLiteral("Kézzel írt cím\r\nAdószám: 1-2-3"));
    // From languages 1 and 1 to 2 and 1: "Adószám: 1-2-3" becomes "Tax number / Adószám: 1-2-3",
    // while the handwritten first line and the line break stay as they were.
    a.NyelvCombo1->setCurrentIndex(a.NyelvCombo1->findData(2));
    EXPECT_EQ(a.FejErtek(QStringLiteral("UGYFELADATOK")).toString(),
              QStringLiteral("Kézzel írt cím\r\nTax number / Adószám: 1-2-3"));

    EXPECT_DOUBLE_EQ(a.Arfolyam(), 0);
    // The focus events are sent by hand around setValue, so the change from 0 to 395.5 falls
    // between entering and leaving the field, as it does when a user types.
    QFocusEvent be(QEvent::FocusIn), ki(QEvent::FocusOut);
    QCoreApplication::sendEvent(a.EditArfolyam, &be);
    a.EditArfolyam->setValue(395.5);
    QCoreApplication::sendEvent(a.EditArfolyam, &ki);
    EXPECT_DOUBLE_EQ(a.FejErtek(QStringLiteral("ARFOLYAM")).toDouble(), 395.5);
    // Tomorrow is the nearest date that has to be refused.
    a.FejIras(QStringLiteral("KELT"), QDate::currentDate().addDays(1).startOfDay());
    a.UjArfolyamBtn->click();
    EXPECT_EQ(Ui().uzenetek.back().szoveg, QStringLiteral("Az árfolyamtörzsben jővőbeli dátumra nem rögzíthető árfolyam!"));
    Ui().valaszok.push_back(QMessageBox::Yes);
    d->reject();
    return d->result();
  };
  SzallitolevelKiallitas(TSzallitolevel());
  // The rate editor is listed once: typing the rate opened it, and the refused button did not open
  // it again.
  EXPECT_EQ(Ui().megnyitottAblakok,
            (std::vector<QString>{kAblak, QStringLiteral("TPartnernyilvForm"), QStringLiteral("TTorzsModForm")}));
}

// Cancel closes a modified note at once.
TEST_F(SzallitolevelAblak, CancelClosesAModifiedNoteWithoutAQuestion) {
  TSzallitolevel nyito;
  // The same id as both note and source means modifying the stored note; the default of both, as
  // in the tests above, means a new one.
  nyito.BizonylatID = nyito.ForrasID = UjSzallitolevel({{alma, 1, 100}}, vevo);
  Ui().ablakok[kAblak] = [](QDialog* d) {
    EXPECT_EQ(static_cast<TSzallitolevelKiallitForm*>(d)->AblakFejFelirat->text(),
              QStringLiteral("Szállítólevél módosítása"));
    d->reject();
    return d->result();
  };
  // A cancelled window gives 0 instead of a note's id.
  EXPECT_EQ(SzallitolevelKiallitas(nyito), 0);
  EXPECT_TRUE(Ui().kerdesek.empty());
}
