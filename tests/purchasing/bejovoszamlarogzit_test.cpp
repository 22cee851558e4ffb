// The incoming-invoice window and its line window on the offscreen
// platform: the main window's command, a new invoice through the line
// window, and the currency change of an invoice with lines.
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/foparancsok.h"
#include "app/mainform.h"
#include "common/szamok.h"
#include "documents/arfolyammegad.h"
#include "masterdata/szammezo.h"
#include "platform/db/lekerdezes.h"
#include "purchasing/bejovoszamlarogzit.h"
#include "purchasing/bejovoszamlarogzittetel.h"
#include "tests/common/teruletibeallitas.h"
#include "tests/purchasing/bejovoszamlateszt.h"

namespace {

const QString kAblak = QStringLiteral("TBejovoszamlaRogzitForm");
const QString kTetel = QStringLiteral("TBejovoszamlaRogzitTetelForm");

// A value typed into the field: entered, changed, left.
void beir(TSzamMezo* mezo, double ertek) {
  QFocusEvent be(QEvent::FocusIn);
  QCoreApplication::sendEvent(mezo, &be);
  mezo->setErtek(ertek);
  emit mezo->kilepes();
}

}  // namespace

class BejovoszamlaAblak : public BejovoszamlaTeszt {
 protected:
  // The installer gets a recorder that keeps the command's name and drops its function, so
  // parancsok tells which commands were registered but cannot run them.
  void SetUp() override {
    BejovoszamlaTeszt::SetUp();
    Foablak().FelhasznaloID = 1;
    BejovoszamlaRogzitesTelepitese([this](const QString& parancs, std::function<void()>) { parancsok << parancs; });
  }
  QStringList parancsok;
};

// The main window's command opens an empty new invoice; Cancel closes it
// untouched without a question.
TEST_F(BejovoszamlaAblak, MainWindowCommandOpensANewInvoice) {
  EXPECT_EQ(parancsok, QStringList{QStringLiteral("jbejvszmlargztse1")});
  TMainForm main;
  const QAction* parancs = main.Menuk->Akcio(QStringLiteral("jbejvszmlargztse1"));
  ASSERT_TRUE(parancs);
  EXPECT_NE(parancs->toolTip(), QStringLiteral("Hamarosan"));
  QString cim;
  // The handler runs while FoParancsFuttatas is still on the stack, so it may write the local cim
  // by reference; what it returns is the dialog's result.
  Ui().ablakok[kAblak] = [&cim](QDialog* d) {
    cim = static_cast<TBejovoszamlaRogzitForm*>(d)->AblakFejFelirat->text();
    d->reject();
    return d->result();
  };
  EXPECT_TRUE(FoParancsFuttatas(QStringLiteral("jbejvszmlargztse1")));
  EXPECT_EQ(Ui().megnyitottAblakok, std::vector<QString>{kAblak});
  EXPECT_EQ(cim, QStringLiteral("Új bejövő számla rögzítése"));
  EXPECT_TRUE(Ui().kerdesek.empty());
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from bejovoszamla")), 0);
}

// A product line by its net total with a typed VAT (started by entering the
// empty grid), a typed-name line by its gross total, the deductible share checked, the save with the goods
// receipt offered.
TEST_F(BejovoszamlaAblak, WindowRecordsAnInvoiceThroughItsLineWindow) {
  // The Hungarian settings must be in force before the windows format anything, as the unit price
  // text expected below has a decimal comma.
  const TeruletiBeallitas magyar(Magyar());
  const auto termekSor = [](QDialog* d) {
    auto& f = *static_cast<TBejovoszamlaRogzitTetelForm*>(d);
    EXPECT_EQ(f.AblakFejFelirat->text(), QStringLiteral("Új tétel rögzítése"));
    EXPECT_TRUE(f.TermekModBtn->isChecked());
    EXPECT_FALSE(f.TermekdijBtn->isVisible());
    // Setting the text by code is not a user's entry, so the lookup is called directly; from the
    // code ALMA it must fill in the name.
    f.DBTermekkod->setText(QStringLiteral("ALMA"));
    f.TermekAdatokBeallitasa(0, QStringLiteral("TERMEKKOD"));
    EXPECT_EQ(f.DBTermeknev->text(), QStringLiteral("Alma"));
    beir(f.EditMennyiseg, 4);
    // 4 pieces for 2000 net at 27 % give a VAT of 540, a gross of 2540 and a unit price of 2000 /
    // 4 = 500.
    beir(f.EditNetto, 2000);
    EXPECT_DOUBLE_EQ(f.EditAFA->Ertek(), 540);
    EXPECT_DOUBLE_EQ(f.EditBrutto->Ertek(), 2540);
    // A typed VAT may differ a little from the computed one: 542 is 2 off and falls back to 540,
    // while 541 is 1 off, stays, and raises the gross to 2541.
    beir(f.EditAFA, 542);
    EXPECT_DOUBLE_EQ(f.EditAFA->Ertek(), 540);
    EXPECT_DOUBLE_EQ(f.EditBrutto->Ertek(), 2540);
    beir(f.EditAFA, 541);
    EXPECT_DOUBLE_EQ(f.EditBrutto->Ertek(), 2541);
    EXPECT_EQ(f.EgysegarFelirat->text(), SzamFormazas(500, 2) + QStringLiteral(" HUF"));
    EXPECT_TRUE(f.ActRendbenExecute());
    return f.result();
  };
  const auto szabadSor = [](QDialog* d) {
    auto& f = *static_cast<TBejovoszamlaRogzitTetelForm*>(d);
    EXPECT_TRUE(f.TermekModBtn->isChecked()) << "the mode of the last line";
    f.SzabadModBtn->click();
    f.DBTermeknev->setText(QStringLiteral("Fuvar"));
    beir(f.EditMennyiseg, 3);
    // The gross is split backwards: 254 / 1.27 = 200 net and 54 VAT. Three pieces then cost 200 /
    // 3 each, which the tooltip gives with its many decimals.
    beir(f.EditBrutto, 254);
    EXPECT_DOUBLE_EQ(f.EditNetto->Ertek(), 200);
    EXPECT_DOUBLE_EQ(f.EditAFA->Ertek(), 54);
    // The exact unit price in the Hungarian form.
    EXPECT_EQ(f.EgysegarFelirat->toolTip(), QStringLiteral("Pontos érték: 66,6666666666667"));
    // A refused OK leaves the window usable, so the same handler can correct the -5 to 50 and try
    // again.
    f.EditLevonhato->setErtek(-5);
    EXPECT_FALSE(f.ActRendbenExecute());
    EXPECT_EQ(Ui().szovegek().last(), QStringLiteral("A levonhatóság mértékének 0-100% közötti értéknek kell lennie!"));
    f.EditLevonhato->setErtek(50);
    EXPECT_TRUE(f.ActRendbenExecute());
    return f.result();
  };
  Ui().ablakok[kAblak] = [&](QDialog* d) {
    auto& a = *static_cast<TBejovoszamlaRogzitForm*>(d);
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Új bejövő számla rögzítése"));
    EXPECT_EQ(a.DBKelt->date(), QDate::currentDate());
    // The 8 days and the transfer come from the fixture's default payment method.
    EXPECT_EQ(a.DBEsedekesseg->date(), QDate::currentDate().addDays(8));
    EXPECT_EQ(a.DBFizmodkod->currentText(), QStringLiteral("Átutalás"));
    EXPECT_EQ(a.DBDevizanem->currentText(), QStringLiteral("HUF"));
    EXPECT_DOUBLE_EQ(a.Arfolyam(), 1);
    EXPECT_FALSE(a.EditArfolyam->isEnabled());
    EXPECT_FALSE(a.PreviewBtn->isVisible());
    EXPECT_FALSE(a.FelreteszBtn->isVisible());
    // The partner goes into the working copy without passing through the window, so
    // FejMegjelenites has to bring it to the fields before the name can be read.
    EXPECT_TRUE(BejovoszamlaUgyfelBeallitas(szallito, false));
    a.FejMegjelenites();
    EXPECT_EQ(a.DBUgyfelnev->text(), QStringLiteral("Szállító Kft"));
    QTest::keyClicks(a.DBSzamlaszam, QStringLiteral("W-1"));
    // Tabbing into the empty grid starts the first line.
    Ui().ablakok[kTetel] = termekSor;
    // The handler for the line window is already in place, because the opening may start within
    // this event; processEvents lets a queued opening run before the lines are counted.
    QFocusEvent tab(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(a.wwDBGrid1, &tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(a.TetelSzam(), 1);
    Ui().ablakok[kTetel] = szabadSor;
    a.ActUjTetel->trigger();
    EXPECT_EQ(a.TetelSzam(), 2);
    EXPECT_EQ(a.LablecSzoveg(QStringLiteral("TERMEKNEV")), QStringLiteral("Összesen 2 tétel"));
    // 2541 + 254 = 2795, so the typed VAT counts in the total.
    EXPECT_EQ(a.LablecSzoveg(QStringLiteral("BRUTTO")), SzamFormazas(2795, 2) + QStringLiteral(" HUF"));
    // The answer is queued before the click, since the save asks about the goods receipt while it
    // runs.
    Ui().valaszok.push_back(QMessageBox::No);
    a.MentesBtn->click();
    return a.result();
  };
  // An empty TBejovoszamla asks for a new invoice. The handler above runs inside this call, so it
  // may capture locals by reference; on failure the collected messages are printed.
  const int id = BejovoszamlaRogzites(TBejovoszamla());
  ASSERT_GT(id, 0) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{QStringLiteral("Szeretné elvégezni a bevételezést a bejövő számla alapján?")});
  EXPECT_EQ(Ertek(QStringLiteral("select szamlaszam from bejovoszamla where id = ?"), {id}).toString(), QStringLiteral("W-1"));
  EXPECT_DOUBLE_EQ(Ertek(QStringLiteral("select fizetendo from bejovoszamla where id = ?"), {id}).toDouble(), 2795);
  Lekerdezes t(MainConnection);
  t.Open(QStringLiteral("select * from bejovoszamlatetel where fejid = ? order by id"), {id});
  ASSERT_EQ(t.RecordCount(), 2);
  // Ordering by id puts the product line first. Its VAT is stored as the typed 541, not recomputed
  // to 540.
  EXPECT_EQ(t.AsInteger(QStringLiteral("TERMEKID")), alma);
  EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("AFA")), 541);
  EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("EGYSEGARNETTO")), 500);
  t.Next();
  EXPECT_EQ(t.AsInteger(QStringLiteral("TERMEKID")), 0);
  EXPECT_EQ(t.AsString(QStringLiteral("TERMEKNEV")), QStringLiteral("Fuvar"));
  EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("NETTO")), 200);
  EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("SZAZALEKBANLEVONHATO")), 50);
}

// A currency change of an invoice with lines: a cancelled rate dialog
// keeps the currency and the lines; a given rate converts the lines and
// fills the rate.
TEST_F(BejovoszamlaAblak, ACurrencyChangeConvertsTheLinesOrKeepsThem) {
  TBejovoszamla b = UjSzamla(QStringLiteral("G-1"), szallito);
  Tetel(szolgaltatas, 2, 2000);
  const int id = Mentes(b);
  ASSERT_GT(id, 0);
  TBejovoszamla m;
  // The stored id in both fields opens that invoice for changing, as the title and the number
  // label confirm.
  m.BizonylatID = m.ForrasID = id;
  Ui().ablakok[kAblak] = [&](QDialog* d) {
    auto& a = *static_cast<TBejovoszamlaRogzitForm*>(d);
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Bejövő számla módosítása"));
    EXPECT_EQ(a.SorszamFelirat->text(), QString::number(id));
    // The rate dialog opens during the index change, so its handler has to be registered first.
    Ui().ablakok[QStringLiteral("TArfolyammegadForm")] = [](QDialog*) { return int(QDialog::Rejected); };
    a.DBDevizanem->setCurrentIndex(a.DBDevizanem->findText(QStringLiteral("EUR")));
    EXPECT_EQ(a.DBDevizanem->currentText(), QStringLiteral("HUF"));
    EXPECT_EQ(a.FejErtek(QStringLiteral("DEVIZANEM")).toString(), QStringLiteral("HUF"));
    EXPECT_DOUBLE_EQ(a.Arfolyam(), 1);
    EXPECT_DOUBLE_EQ(Ertek(QStringLiteral("select netto from tempbejovoszamlatetel")).toDouble(), 2000);
    Ui().ablakok[QStringLiteral("TArfolyammegadForm")] = [](QDialog* d) {
      auto& r = *static_cast<TArfolyammegadForm*>(d);
      r.EditArfolyam1->setValue(400);
      r.RendbenActExecute();
      return r.result();
    };
    // Selecting EUR again counts as a change only because the refused attempt put the box back to
    // HUF. At a rate of 400 the net 2000 becomes 5.
    a.DBDevizanem->setCurrentIndex(a.DBDevizanem->findText(QStringLiteral("EUR")));
    EXPECT_EQ(a.FejErtek(QStringLiteral("DEVIZANEM")).toString(), QStringLiteral("EUR"));
    EXPECT_DOUBLE_EQ(a.Arfolyam(), 400);
    EXPECT_TRUE(a.EditArfolyam->isEnabled());
    EXPECT_DOUBLE_EQ(Ertek(QStringLiteral("select netto from tempbejovoszamlatetel")).toDouble(), 5);
    a.MentesBtn->click();
    return a.result();
  };
  // The same id must come back, so the save has to rewrite the stored invoice instead of adding
  // another.
  EXPECT_EQ(BejovoszamlaRogzites(m), id) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  Lekerdezes h(MainConnection);
  h.Open(QStringLiteral("select * from bejovoszamla where id = ?"), {id});
  EXPECT_EQ(h.AsString(QStringLiteral("DEVIZANEM")), QStringLiteral("EUR"));
  EXPECT_DOUBLE_EQ(h.AsFloat(QStringLiteral("ARFOLYAM")), 400);
  // 2000 net and 540 VAT are 2540 HUF, and 2540 / 400 = 6.35 EUR.
  EXPECT_DOUBLE_EQ(h.AsFloat(QStringLiteral("BRUTTO")), 6.35);
}
