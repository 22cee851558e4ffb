// The goods-receipt window on the offscreen platform: its openers, the line
// editor, the warehouse chooser, the export, the preview and the closing.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "app/foparancsok.h"
#include "app/mainform.h"
#include "common/foablakhivasok.h"
#include "common/listanyomtkeret.h"
#include "common/sorimport.h"
#include "documents/raktarvalaszto.h"
#include "documents/szamlatetel.h"
#include "imports/bizonylatxlsimport.h"
#include "masterdata/nyilvmegnyitok.h"
#include "masterdata/szammezo.h"
#include "platform/db/lekerdezes.h"
#include "platform/report/riport.h"
#include "platform/report/riportoldal.h"
#include "platform/spreadsheet/xlsxiro.h"
#include "purchasing/bevetelezeskiallit.h"
#include "session/foablakablakok.h"
#include "tests/purchasing/bevetelezesteszt.h"

namespace {

// These class names are the keys under which a test registers its dialog handler in Ui().ablakok,
// and the same strings come back in Ui().megnyitottAblakok, so a renamed form class needs both
// changed here.
const QString kAblak = QStringLiteral("TBevetelezesKiallitForm");
const QString kSzerkeszto = QStringLiteral("TBizonylatKiallitTetelForm");
const QString kMegse = QStringLiteral("Biztos benne, hogy nem menti el az adatokat?");

// A line of the product (by its code) in the line editor, at the price.
int sorFelvetel(QDialog* d, const QString& kod, double mennyiseg, double ar) {
  // The cast is unchecked, so this helper may only be called from a handler registered under
  // kSzerkeszto.
  auto& f = *static_cast<TBizonylatKiallitTetelForm*>(d);
  // An empty code leaves the product the editor was opened with, which is what the one-product
  // start relies on.
  if (!kod.isEmpty()) {
    f.DBTermekkod->setText(kod);
    f.TermekAdatokBeallitasa(0, QStringLiteral("TERMEKKOD"), false);
  }
  f.EditMennyiseg->setErtek(mennyiseg);
  // The leave signal is emitted by hand because no focus moves here. It has to follow setErtek so
  // that its slots see the new value, and the quantity is finished before the price is entered.
  emit f.EditMennyiseg->kilepes();
  f.EditOrigEgysegar->setErtek(ar);
  emit f.EditOrigEgysegar->kilepes();
  f.ActRendbenExecute();
  // The form's result becomes the handler's return value, so the window that opened the editor
  // sees it as the outcome of the dialog.
  return f.result();
}

}  // namespace

// Fixture for the window tests. On top of the database fixture it installs the openers before each
// test and takes the global registrations back afterwards. Dialogs are driven by handlers in
// Ui().ablakok: a handler receives the opened dialog, acts as the user would and returns the
// dialog's result.
class BevetelezesAblak : public BevetelezesTeszt {
 protected:
  void SetUp() override {
    BevetelezesTeszt::SetUp();
    Foablak().FelhasznaloID = 1;
    // The installer hands over each command's name with its action; only the name is kept here, so
    // the first test can compare the whole list.
    BevetelezesKiallitasTelepitese([this](const QString& parancs, std::function<void()>) { parancsok << parancs; });
  }
  void TearDown() override {
    // The form pointer, the register opener and the preview hook are global and outlive the
    // fixture object. They are cleared before the base class tears down, so no later test meets a
    // hook whose captured locals are gone.
    FoablakAblakok().BevetelezesKiallitForm = nullptr;
    NyilvMegnyitok().erase(QStringLiteral("BevetelezesKiallitForm"));
    RiportElonezet() = {};
    BevetelezesTeszt::TearDown();
  }
  // Cancels the new receipt the handler was given.
  static int megse(QDialog* d) {
    // The answer is queued first because the question comes up inside reject(), which does not
    // return until it has been answered.
    Ui().valaszok.push_back(QMessageBox::Yes);
    d->reject();
    return d->result();
  }

  QStringList parancsok;
};

// The main window's command opens an empty new receipt; Esc closes it
// untouched at once, and asks first once something was typed.
TEST_F(BevetelezesAblak, MainWindowCommandOpensANewReceipt) {
  EXPECT_EQ(parancsok, QStringList{QStringLiteral("jbevtelezsrgztse1")});
  // The main window is built after SetUp has run the installation, and its menu action is looked
  // up by the very command name the installer reported.
  TMainForm main;
  const QAction* parancs = main.Menuk->Akcio(QStringLiteral("jbevtelezsrgztse1"));
  ASSERT_TRUE(parancs);
  EXPECT_TRUE(parancs->isEnabled());
  QString cim;
  // The title is copied out through a captured reference, since the dialog may no longer exist
  // once the command returns. The handler runs inside FoParancsFuttatas, so the local is still
  // alive.
  Ui().ablakok[kAblak] = [&cim](QDialog* d) {
    auto* a = static_cast<TBevetelezesKiallitForm*>(d);
    cim = a->AblakFejFelirat->text();
    // The window is activated explicitly so that Qt's focus and shortcut handling treat it as the
    // current one before the key arrives.
    QApplication::setActiveWindow(a);
    QTest::keyClick(a, Qt::Key_Escape);
    return d->result();
  };
  EXPECT_TRUE(FoParancsFuttatas(QStringLiteral("jbevtelezsrgztse1")));
  EXPECT_EQ(Ui().megnyitottAblakok, std::vector<QString>{kAblak});
  EXPECT_EQ(cim, QStringLiteral("Új bevételezés rögzítése"));
  EXPECT_TRUE(Ui().kerdesek.empty());

  // Registering under the same key replaces the first handler, so the second opening runs this
  // one.
  Ui().ablakok[kAblak] = [](QDialog* d) {
    auto* a = static_cast<TBevetelezesKiallitForm*>(d);
    QApplication::setActiveWindow(a);
    a->DBFelsoMemo->setFocus();
    Gepeles(a->DBFelsoMemo, QStringLiteral("Szállító hozta"));
    // One answer is queued before each Esc: the No must leave the window visible, and only the Yes
    // lets the second Esc close it.
    Ui().valaszok.push_back(QMessageBox::No);
    QTest::keyClick(a, Qt::Key_Escape);
    EXPECT_TRUE(a->isVisible()) << "No keeps the window";
    Ui().valaszok.push_back(QMessageBox::Yes);
    QTest::keyClick(a, Qt::Key_Escape);
    return d->result();
  };
  EXPECT_TRUE(FoParancsFuttatas(QStringLiteral("jbevtelezsrgztse1")));
  // Both questions belong to the second opening, one for each Esc, because the list was still
  // empty after the first.
  EXPECT_EQ(Ui().kerdesek, (std::vector<QString>{kMegse, kMegse}));
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from bevetbizonylat")), 0);
}

// A new receipt: the header the frame shows for it, a line through the
// line editor with the footer's totals, the lines as a spreadsheet, and
// the save that closes the window.
TEST_F(BevetelezesAblak, WindowRecordsAReceiptThroughTheLineEditor) {
  // Claims a print queue exists, so the save asks the plain print question. Without a printer it
  // would offer the preview, and the expected question text would not match.
  NyomtatoTelepitve() = [] { return true; };
  QTemporaryDir mappa;
  const QString xls = mappa.filePath(QStringLiteral("bevetelezes.xlsx"));
  Ui().ablakok[kAblak] = [&](QDialog* d) {
    auto& a = *static_cast<TBevetelezesKiallitForm*>(d);
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Új bevételezés rögzítése"));
    EXPECT_EQ(a.SorszamFelirat->text(), QStringLiteral("1"));
    EXPECT_EQ(a.DBKelt->date(), QDate::currentDate());
    EXPECT_TRUE(a.DBKelt->isEnabled());
    EXPECT_FALSE(a.DevizaPanel->isVisible());
    EXPECT_FALSE(a.FelreteszBtn->isVisible());
    EXPECT_TRUE(a.PreviewBtn->isVisible());
    EXPECT_TRUE(a.DBKiallitoadatok->toPlainText().contains(QStringLiteral("1011 Budapest")));
    // The partner goes into the working header in the database, not into the controls;
    // FejMegjelenites then has to redraw the header before the name can be read from DBUgyfelnev.
    EXPECT_TRUE(BevetelezesUgyfelAdatokBeallitasa(szallito));
    a.FejMegjelenites();
    EXPECT_EQ(a.DBUgyfelnev->text(), QStringLiteral("Szállító Kft"));
    // The editor's handler must be in place before ActUjTetel is triggered, since the editor opens
    // and finishes within that call.
    Ui().ablakok[kSzerkeszto] = [](QDialog* f) { return sorFelvetel(f, QStringLiteral("ALMA"), 3, 80); };
    a.ActUjTetel->trigger();
    EXPECT_EQ(a.TetelSzam(), 1);
    EXPECT_EQ(a.LablecSzoveg(QStringLiteral("TERMEKNEV")), QStringLiteral("Összesen 1 tétel"));
    EXPECT_EQ(a.LablecSzoveg(QStringLiteral("MEE")), QStringLiteral("db"));
    EXPECT_FALSE(a.wwDBGrid1->isColumnHidden(a.wwDBGrid1->model()->columnCount() - 1)) << "the warehouse shows";
    EXPECT_NE(a.ExcelbeMentAct->toolTip(), QStringLiteral("Hamarosan"));
    // The export consumes two prepared replies, the target path and then the No to opening the
    // finished workbook. The No for the print question is queued separately, just before the save.
    Ui().fajlValaszok.push_back(xls);
    Ui().valaszok.push_back(QMessageBox::No);
    a.ExcelbeMentAct->trigger();
    Ui().valaszok.push_back(QMessageBox::No);
    a.MentesBtn->click();
    return a.result();
  };
  EXPECT_EQ(BevetelezesKiallitas(TBevetelezesAdatok()), 1);
  EXPECT_TRUE(QFile::exists(xls));
  // The order matters too: the export's question came first, the save's second.
  EXPECT_EQ(Ui().kerdesek, (std::vector<QString>{QStringLiteral("Szeretné most megnyitni az Excel (XLSX) táblázatot?"),
                                                 QStringLiteral("Szeretné most kinyomtatni a bevételezési bizonylatot?")}));
  EXPECT_TRUE(Ui().szovegek().isEmpty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  // The stored stock change equals the 3 pieces typed in the line editor, and the row is tied to
  // header 1 by both its type and its id.
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from biztetel where fejtipus = '+' and fejid = 1 and termekid = ? "
                                 "and keszletvaltozas = 3"),
                  {alma}),
            1);
  EXPECT_EQ(Darab(QStringLiteral("select ugyfelid from bevetbizonylat where id = 1")), szallito);
  // Empties the global hook again, so the pretended printer does not last beyond this test.
  NyomtatoTelepitve() = {};
}

// Started for one product from the product register: the line editor opens
// at once with the product; the register is told to refresh.
TEST_F(BevetelezesAblak, OneProductStartOpensTheLineEditorWithTheProduct) {
  QString termek;
  // The line editor may open before the window's own handler runs.
  Ui().ablakok[kSzerkeszto] = [&termek](QDialog* f) {
    termek = static_cast<TBizonylatKiallitTetelForm*>(f)->DBTermeknev->text();
    // No code is passed, so the saved line can only contain the pear if the opener had already put
    // it into the editor.
    return sorFelvetel(f, QString(), 2, 120);
  };
  Ui().ablakok[kAblak] = [&](QDialog* d) {
    auto& a = *static_cast<TBevetelezesKiallitForm*>(d);
    // Runs the event loop until the line arrives, because the editor may also open after this
    // handler has started. Saving earlier would meet a receipt without lines.
    EXPECT_TRUE(QTest::qWaitFor([&a] { return a.TetelSzam() == 1; }));
    Ui().valaszok.push_back(QMessageBox::No);
    a.MentesBtn->click();
    return a.result();
  };
  TNyilvMegnyitas sor;
  sor.TermekID = korte;
  // The presence check comes before the subscript below, which would insert an empty opener for a
  // missing key and then fail on calling it.
  ASSERT_EQ(NyilvMegnyitok().count(QStringLiteral("BevetelezesKiallitForm")), 1u);
  EXPECT_TRUE(NyilvMegnyitok()[QStringLiteral("BevetelezesKiallitForm")](sor));
  EXPECT_EQ(termek, QStringLiteral("Körte"));
  EXPECT_DOUBLE_EQ(Ertek(QStringLiteral("select mennyiseg from biztetel where termekid = ?"), {korte}).toDouble(), 2);
}

// After an incoming invoice is recorded its receipt opens through the
// installed maker; with several warehouses the chooser puts every line into
// the one chosen.
TEST_F(BevetelezesAblak, AReceiptFromAnIncomingInvoiceAsksForTheWarehouse) {
  const int szamla = BejovoSzamla(QStringLiteral("EUR"), 390, QDate::currentDate());
  // The arguments after the product are quantity, net unit price and gross unit price: 25 with 27%
  // VAT is 31.75.
  BejovoTetel(szamla, alma, 4, 25, 31.75);
  BejovoTetel(szamla, korte, 1, 10, 12.7);
  bool kerdezett = false;
  Ui().ablakok[QStringLiteral("TRaktarvalasztoForm")] = [&kerdezett](QDialog* d) {
    auto& r = *static_cast<TRaktarvalasztoForm*>(d);
    kerdezett = true;
    // The warehouse is picked by its displayed name, so the test does not depend on the order of
    // the list; the final check expects the id stored in masik.
    r.RaktarCombo->setCurrentIndex(r.RaktarCombo->findText(QStringLiteral("Bolt")));
    r.accept();
    return r.result();
  };
  QList<int> raktarak;
  Ui().ablakok[kAblak] = [&](QDialog* d) {
    auto& a = *static_cast<TBevetelezesKiallitForm*>(d);
    // The chooser may open only once the event loop runs, so the working lines are not read before
    // it has answered.
    EXPECT_TRUE(QTest::qWaitFor([&kerdezett] { return kerdezett; }));
    EXPECT_EQ(a.DBHivatkozasiszam->text(), QStringLiteral("B-2026/17"));
    Lekerdezes q(MainConnection);
    // With distinct, two lines moved to the same warehouse give one value. A line left in its old
    // warehouse would add a second one and fail the comparison.
    for (q.Open(QStringLiteral("select distinct raktarid from tempbevetbiztetel")); !q.Eof(); q.Next())
      raktarak << q.AsInteger(QStringLiteral("raktarid"));
    return megse(d);
  };
  BejovoSzamlabolBevetelezes(szamla, QStringLiteral("EUR"), 390);
  // The receipt window opens first and the chooser on top of it.
  EXPECT_EQ(Ui().megnyitottAblakok, (std::vector<QString>{kAblak, QStringLiteral("TRaktarvalasztoForm")}));
  EXPECT_EQ(raktarak, QList<int>{masik});
}

// A receipt deleted after the register was drawn: the warning, and the
// window closes without a question; a modification closes unasked too.
TEST_F(BevetelezesAblak, ADeletedReceiptClosesTheWindowWithoutAQuestion) {
  Ui().ablakok[kAblak] = [](QDialog* d) {
    // The handler never closes the dialog itself; it waits for the window to hide on its own after
    // the warning.
    EXPECT_TRUE(QTest::qWaitFor([d] { return !d->isVisible(); }));
    return d->result();
  };
  TBevetelezesAdatok torolt;
  // Equal document and source ids mean a modification, and no receipt with this id has been
  // stored, which is the same situation as one deleted meanwhile.
  torolt.BizonylatID = torolt.ForrasID = 4711;
  EXPECT_EQ(BevetelezesKiallitas(torolt), 0);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ezt a bevételezést egy másik felhasználó törölte a rendszerből!")});
  EXPECT_TRUE(Ui().kerdesek.empty());

  const int id = UjBevetelezes({{alma, 1, 80}});
  // Forgets the prompts gathered so far, including those from recording the receipt, so the final
  // check covers the modification only.
  Ui().torles();
  Ui().ablakok[kAblak] = [](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Bevételezés módosítása"));
    d->reject();
    return d->result();
  };
  TBevetelezesAdatok modositas;
  modositas.BizonylatID = modositas.ForrasID = id;
  EXPECT_EQ(BevetelezesKiallitas(modositas), 0);
  EXPECT_TRUE(Ui().kerdesek.empty());
}

// The preview shows the working copy in the view-only mode and stores
// nothing.
TEST_F(BevetelezesAblak, ThePreviewIsViewOnlyAndStoresNothing) {
  int mod = -1;
  QString szoveg;
  // The hook receives the report instead of a preview window. It generates the pages itself and
  // keeps the text of the first one, along with the mode the caller asked for.
  RiportElonezet() = [&](Riport& riport, int elonezetMod) {
    mod = elonezetMod;
    szoveg = riport.Generalas().oldalak.first().Szovegek().join(QLatin1Char(' '));
    return false;
  };
  Ui().ablakok[kAblak] = [&](QDialog* d) {
    auto& a = *static_cast<TBevetelezesKiallitForm*>(d);
    MunkaTetel(alma, 2, 80);
    // MunkaTetel writes straight to the working table behind the window's back, so the grid has to
    // be reloaded.
    a.TeteladatokFrissitese();
    a.PreviewBtn->click();
    EXPECT_TRUE(a.isVisible());
    return megse(d);
  };
  EXPECT_EQ(BevetelezesKiallitas(TBevetelezesAdatok()), 0);
  EXPECT_EQ(mod, 1);
  EXPECT_TRUE(szoveg.contains(QStringLiteral("BEVÉTELEZÉSI BIZONYLAT"))) << szoveg.toStdString();
  EXPECT_TRUE(szoveg.contains(QStringLiteral("Alma")));
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from bevetbizonylat")), 0);
}

// A layout saved before the gross unit price was switched on: the gross
// price column appears right after the unit, as there is no discount column.
TEST_F(BevetelezesAblak, ALaterUnitPriceColumnFollowsTheUnitInASavedLayout) {
  // Each call opens a new window, runs the given step in it and cancels. Whatever the second
  // window knows about the first one's columns must therefore have gone through the saved layout.
  const auto ablak = [this](const std::function<void(TBevetelezesKiallitForm&)>& munka) {
    Ui().ablakok[kAblak] = [munka](QDialog* d) {
      munka(*static_cast<TBevetelezesKiallitForm*>(d));
      return megse(d);
    };
    BevetelezesKiallitas(TBevetelezesAdatok());
  };
  // Finds a column by the field name in the header's user role and returns its visual position,
  // which is what a user sees after columns have moved, or -1 when the field has no column.
  const auto oszlop = [](TBevetelezesKiallitForm& a, const char* mezo) {
    auto* m = a.wwDBGrid1->model();
    for (int i = 0; i < m->columnCount(); ++i)
      if (m->headerData(i, Qt::Horizontal, Qt::UserRole).toString() == QLatin1String(mezo))
        return a.wwDBGrid1->horizontalHeader()->visualIndex(i);
    return -1;
  };
  ablak([&](TBevetelezesKiallitForm& a) {
    QHeaderView* fejlec = a.wwDBGrid1->horizontalHeader();
    const int nev = fejlec->logicalIndex(0);
    // Widening the leftmost column by 40 pixels changes the layout before the window closes.
    fejlec->resizeSection(nev, fejlec->sectionSize(nev) + 40);
  });
  Beallitas(QStringLiteral("Bruttóár használat"), QStringLiteral("1"));
  int mee = -1, brutto = -1;
  ablak([&](TBevetelezesKiallitForm& a) {
    mee = oszlop(a, "MEE");
    brutto = oszlop(a, "EGYSEGARBRUTTO");
  });
  // Without this check a missing unit column (-1) and a gross price in position 0 would satisfy
  // the next comparison, as -1 + 1 is 0.
  EXPECT_GE(mee, 0);
  EXPECT_EQ(brutto, mee + 1);
}

// Ctrl+E reads the receipt's lines from a workbook: a negative quantity is
// refused unless the wizard's box allows it, a product without stock
// handling is skipped, and the lines land in the receipt's warehouse with
// the footer counting them; a second read may replace the lines.
TEST_F(BevetelezesAblak, LinesReadFromAWorkbookWithCtrlE) {
  BizonylatXLSImportTelepitese();
  QTemporaryDir mappa;
  const QString fajl = mappa.filePath(QStringLiteral("sorok.xlsx"));
  XlsxIro x;
  x.Munkalap(QStringLiteral("Munka1"));
  const QList<QVariantList> sorok{{QStringLiteral("ALMA"), 3, 80}, {QStringLiteral("KORTE"), -1, 50},
                                  {QStringLiteral("SZALL"), 1, 10}};
  // Row and column indexes start at 0 here while the wizard's messages use cell names, so the -1
  // at row 1, column 1 is reported as B2.
  for (int s = 0; s < sorok.size(); ++s)
    for (int o = 0; o < sorok[s].size(); ++o)
      x.Ertek(s, o, sorok[s][o]);
  ASSERT_EQ(x.Mentes(fajl), XlsxMentes::Rendben);
  QStringList naplo;
  // Builds the wizard's handler. The flag is captured by value because the handler runs after this
  // function has returned; the file name and the log are references to locals of the test.
  const auto varazslo = [&](bool negativ) {
    return [&, negativ](QDialog* d) {
      auto& w = *static_cast<TBizonylatXLSImportForm*>(d);
      EXPECT_EQ(w.BizonylatNev, QStringLiteral("Bevételezés"));
      EXPECT_EQ(w.DevizaNev, QStringLiteral("HUF"));
      w.FajlNev->setText(fajl);
      // The range covers all three rows, since the sheet has no heading row to skip.
      w.EditInduloSor->setText(QStringLiteral("1"));
      w.EditZaroSor->setText(QStringLiteral("3"));
      w.TovabbBtnClick();
      w.TermekAzonCombo->setCurrentIndex(2);
      w.NegativMennyisegBox->setChecked(negativ);
      for (const auto& [mezo, betu] : {std::pair{"Termekkod", "A"}, std::pair{"Mennyiseg", "B"}, std::pair{"Ear", "C"}})
        w.Oszlop(QString::fromLatin1(mezo))->setCurrentText(QString::fromLatin1(betu));
      w.TovabbBtnClick();
      // The log is read before the last step, while the wizard is still open. Both runs leave at
      // least the service row refused, so a Yes to continuing despite errors is queued each time.
      naplo = w.EllenorNaplo->toPlainText().split(QLatin1Char('\n'));
      Ui().valaszok.push_back(QMessageBox::Yes);
      w.TovabbBtnClick();
      return w.result();
    };
  };
  QStringList tetelek;
  Ui().ablakok[kAblak] = [&](QDialog* d) {
    auto& a = *static_cast<TBevetelezesKiallitForm*>(d);
    EXPECT_EQ(a.ExcelImportAct->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    QApplication::setActiveWindow(&a);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&a));
    Ui().ablakok[QStringLiteral("TBizonylatXLSImportForm")] = varazslo(false);
    QTest::keyClick(&a, Qt::Key_E, Qt::ControlModifier);
    // Each refused row gives two entries, the faulty cell with its reason and then the skipped
    // row, so only the apple row reaches the receipt.
    EXPECT_EQ(naplo, (QStringList{QStringLiteral("Hibás cella (B2): negatív mennyiség!"),
                                  QStringLiteral("A táblázat 2. sora hiba miatt kihagyva!"),
                                  QStringLiteral("Hibás cella (A3): készletkezelést nem érintő tétel!"),
                                  QStringLiteral("A táblázat 3. sora hiba miatt kihagyva!")}));
    EXPECT_EQ(a.TetelSzam(), 1);
    EXPECT_EQ(a.LablecSzoveg(QStringLiteral("TERMEKNEV")), QStringLiteral("Összesen 1 tétel"));
    Ui().ablakok[QStringLiteral("TBizonylatXLSImportForm")] = varazslo(true);
    // This No is queued before the wizard opens, ahead of the Yes its handler adds. The 2 lines
    // afterwards show a replacement: adding to the first read would have given 3.
    Ui().valaszok.push_back(QMessageBox::No);
    QApplication::setActiveWindow(&a);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&a));
    QTest::keyClick(&a, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(a.TetelSzam(), 2);
    Lekerdezes q(MainConnection);
    for (q.Open(QStringLiteral("select TERMEKNEV, MENNYISEG, EGYSEGARNETTO, FEJTIPUS, RAKTARID from TEMPBEVETBIZTETEL "
                               "order by ID"));
         !q.Eof(); q.Next())
      tetelek << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(q.AsString(QStringLiteral("TERMEKNEV")))
                     .arg(q.AsFloat(QStringLiteral("MENNYISEG")))
                     .arg(q.AsFloat(QStringLiteral("EGYSEGARNETTO")))
                     .arg(q.AsString(QStringLiteral("FEJTIPUS")))
                     .arg(q.AsInteger(QStringLiteral("RAKTARID")));
    return megse(d);
  };
  BevetelezesKiallitas(TBevetelezesAdatok());
  EXPECT_EQ(tetelek, (QStringList{QStringLiteral("Alma|3|80|+|1"), QStringLiteral("Körte|-1|50|+|1")}));
  EXPECT_EQ(Ui().kerdesek.front(), QStringLiteral("A feltárt hibák ellenére biztos benne, hogy folytatja az adatok "
                                                  "beemelését?\r(Ez hiányos importálást eredményezhet!)"));
  // Clears the global import hook that this test alone installed; TearDown above does not mention
  // it.
  SorImportAblakok().Excel = nullptr;
}
