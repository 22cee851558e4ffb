// Comment editor, scrolling message box and picture viewer.
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

#include "app/kepgalleria.h"
#include "app/memoszerkeszt.h"
#include "app/scrollmessage.h"
#include "platform/richtext/rtf.h"
#include "tests/support/teszt.h"

namespace {

// Two paragraphs in 10 point type (\fs20 counts half points) with one bold word. The tests below
// rely on the line count, the size and the first word not being bold.
const QString kMegjegyzes = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fnil\\fcharset238 Trebuchet MS;}}"
    "\\pard\\f0\\fs20 Els\\'f5 {\\b f\\'e9lk\\'f6v\\'e9r} sor\\par m\\'e1sodik\\par}");

// Shows the window and waits until it is active, so that focus and key events reach it. A failed
// ASSERT leaves just this helper; the calling test runs on.
void Aktivalas(QWidget* w) {
  w->show();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

// Selects the characters from eleje up to, but not including, vege. textCursor() returns a copy,
// so the selection takes effect only through setTextCursor().
void Kijeloles(QTextEdit* e, int eleje, int vege) {
  QTextCursor c = e->textCursor();
  c.setPosition(eleje);
  c.setPosition(vege, QTextCursor::KeepAnchor);
  e->setTextCursor(c);
}

}  // namespace

TEST(MemoSzerkeszt, EditsTheCallersCommentAndCancelRestoresIt) {
  Ui().torles();
  QTextEdit hivo;
  RTFBetoltes(*hivo.document(), kMegjegyzes);
  // The reference is the RTF saved from the loaded document, not kMegjegyzes, so that both sides
  // of the later comparison come from the same writer.
  const QString eredeti = RTFMentes(*hivo.document());
  // Runs in place of the user when Szerkesztes opens the dialog; the returned number becomes its
  // result. Replacing both paragraphs with one line takes the line count from 2 to 1, and hivo
  // must change while the dialog is still open. Rejecting must then bring back the formatting as
  // well as the text.
  Ui().ablakok[QStringLiteral("TMemoSzerkesztForm")] = [&](QDialog* d) {
    auto* f = static_cast<TMemoSzerkesztForm*>(d);
    f->show();
    EXPECT_EQ(f->LabelSorokSzama->text(), QStringLiteral("Sorok száma: 2"));
    f->DBRichEdit1->selectAll();
    f->DBRichEdit1->textCursor().insertText(QStringLiteral("új szöveg"));
    EXPECT_EQ(hivo.toPlainText(), QStringLiteral("új szöveg")) << "the caller shows the change at once";
    EXPECT_EQ(f->LabelSorokSzama->text(), QStringLiteral("Sorok száma: 1"));
    return int(QDialog::Rejected);
  };
  EXPECT_EQ(TMemoSzerkesztForm::Szerkesztes(&hivo), QDialog::Rejected);
  EXPECT_EQ(RTFMentes(*hivo.document()), eredeti);
  EXPECT_EQ(hivo.toPlainText(), QStringLiteral("Első félkövér sor\nmásodik"));

  Ui().ablakok[QStringLiteral("TMemoSzerkesztForm")] = [&](QDialog* d) {
    auto* f = static_cast<TMemoSzerkesztForm*>(d);
    // Nothing is selected here, so X goes in at the cursor the dialog opens with, which the last
    // check expects to be the start of the text.
    f->DBRichEdit1->textCursor().insertText(QStringLiteral("X"));
    f->RendbenAct();
    return f->result();
  };
  EXPECT_EQ(TMemoSzerkesztForm::Szerkesztes(&hivo), QDialog::Accepted);
  EXPECT_TRUE(hivo.toPlainText().startsWith(u'X'));
}

TEST(MemoSzerkeszt, ToolbarFollowsTheSelectionAndKeysToggleStyles) {
  QTextEdit hivo;
  RTFBetoltes(*hivo.document(), kMegjegyzes);
  TMemoSzerkesztForm f;
  // The editor works on the caller's own document, so formatting can be checked through hivo. hivo
  // still owns the document and is declared first, so it outlives the dialog.
  f.DBRichEdit1->setDocument(hivo.document());
  Aktivalas(&f);
  f.DBRichEdit1->setFocus();

  Kijeloles(f.DBRichEdit1, 0, 4);  // "Első", not bold
  EXPECT_FALSE(f.BtnBold->isChecked());
  EXPECT_EQ(f.BetumeretCombo->currentText(), QStringLiteral("10"));
  QTest::keyClick(f.DBRichEdit1, Qt::Key_F, Qt::ControlModifier);
  EXPECT_TRUE(f.BtnBold->isChecked());
  EXPECT_EQ(f.DBRichEdit1->currentCharFormat().fontWeight(), QFont::Bold);
  QTest::keyClick(f.DBRichEdit1, Qt::Key_F, Qt::ControlModifier);
  EXPECT_FALSE(f.BtnBold->isChecked());
  EXPECT_EQ(f.DBRichEdit1->currentCharFormat().fontWeight(), QFont::Normal);

  QTest::keyClick(f.DBRichEdit1, Qt::Key_A, Qt::ControlModifier);
  EXPECT_TRUE(f.BtnUnderline->isChecked()) << "Ctrl+A underlines instead of selecting all";
  EXPECT_EQ(f.DBRichEdit1->textCursor().selectedText(), QStringLiteral("Első"));

  // Alignment belongs to the paragraph, so the whole first block is centred although only "Első"
  // is selected. The mask drops any vertical alignment bits before the comparison.
  QTest::keyClick(f.DBRichEdit1, Qt::Key_E, Qt::ControlModifier);
  EXPECT_TRUE(f.BtnAlignCenter->isChecked());
  EXPECT_FALSE(f.BtnAlignLeft->isChecked());
  EXPECT_EQ(hivo.document()->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

  QTextCharFormat tizenharom;
  tizenharom.setFontPointSize(13);
  f.DBRichEdit1->mergeCurrentCharFormat(tizenharom);
  // Called directly because merging a format leaves the selection where it was. Index -1 means
  // that no entry of the size list is chosen.
  f.DBRichEdit1SelectionChange();
  EXPECT_EQ(f.BetumeretCombo->currentIndex(), -1) << "size 13 is not in the list";
}

TEST(MemoSzerkeszt, ColourWithoutSelectionRecolorsUncolouredText) {
  Ui().torles();
  QTextEdit hivo;
  // Only b has a colour of its own, green; a and c have none. With nothing selected, the red
  // picked below must reach a and c and leave b alone.
  RTFBetoltes(*hivo.document(), QStringLiteral("{\\rtf1{\\colortbl ;\\red0\\green128\\blue0;}a{\\cf1 b}c}"));
  TMemoSzerkesztForm f;
  f.DBRichEdit1->setDocument(hivo.document());
  Ui().ablakok[QStringLiteral("QColorDialog")] = [](QDialog* d) {
    static_cast<QColorDialog*>(d)->setCurrentColor(QColor(255, 0, 0));
    return int(QDialog::Accepted);
  };
  f.BtnFontColorClick();
  QStringList szinek;
  // A fragment is a run of characters with one format, so the three letters come out as three
  // entries, each followed by its colour name.
  for (auto it = hivo.document()->begin().begin(); !it.atEnd(); ++it)
    szinek << it.fragment().text() + it.fragment().charFormat().foreground().color().name();
  EXPECT_EQ(szinek, (QStringList{"a#ff0000", "b#008000", "c#ff0000"}));
}

TEST(ScrollMessage, LongReadOnlyTextUnderItsTitle) {
  QStringList sorok;
  // 400 lines are meant to overfill the memo, so that its scroll bar gets a range above 0.
  for (int i = 1; i <= 400; ++i)
    sorok << QStringLiteral("%1. sor").arg(i);
  TScrollMessageForm f;
  f.Cim = QStringLiteral("UNAS webáruház hibaüzenet");
  f.Uzenet = sorok.join(u'\n');
  Aktivalas(&f);
  EXPECT_EQ(f.windowTitle(), f.Cim);
  EXPECT_EQ(f.AblakFejFelirat->text(), f.Cim);
  EXPECT_EQ(f.Memo1->document()->blockCount(), 400);
  EXPECT_GT(f.Memo1->verticalScrollBar()->maximum(), 0);
  // Typing must leave the text as it was. Escape is pressed in the memo too, so it has to get from
  // there to the dialog and reject it.
  QTest::keyClicks(f.Memo1, QStringLiteral("xyz"));
  EXPECT_EQ(f.Memo1->toPlainText(), f.Uzenet);
  QTest::keyClick(f.Memo1, Qt::Key_Escape);
  EXPECT_EQ(f.result(), QDialog::Rejected);
  EXPECT_FALSE(f.isVisible());
}

TEST(KepGalleria, WindowIsThePictureWithAOnePixelFrameAndClickCloses) {
  QPixmap kep(3, 2);
  kep.fill(Qt::red);
  TKepGalleriaForm f;
  f.KepBeallitas(kep);
  Aktivalas(&f);
  // A 3 by 2 picture plus one pixel on each side gives 5 by 4.
  EXPECT_EQ(f.size(), QSize(5, 4));
  QTest::mouseClick(f.Image1, Qt::LeftButton, {}, QPoint(1, 1));
  // A QDialog's result is Rejected from the start, so it is the visibility that shows the click
  // closed the window.
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.result(), QDialog::Rejected);
}
