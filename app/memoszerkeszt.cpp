/*
 * Runs a modal rich-text editor directly on the caller's QTextDocument, so OK has nothing to copy
 * back and Cancel reloads an RTF copy taken before opening. Toolbar buttons and shortcuts meet in
 * shared actions, whose handlers change the text through igazitas or formatumAlkalmazas. After a
 * formatting change, and on cursor and selection signals, DBRichEdit1SelectionChange reads the
 * format at the cursor back into the toolbar. Meanwhile frissites_ keeps those two methods from
 * touching the text.
 */
#include "app/memoszerkeszt.h"

#include <QAction>
#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

#include "app/sugo.h"
#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/megjelenites.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"
#include "session/keptar.h"

namespace {

const QString kSugoOldal = QStringLiteral("megjegyzesszerkesztes.htm");

QToolButton* eszkozGomb(QWidget* szulo, const char* nev, const char* kep) {
  auto* b = KepesEszkozGomb(szulo, QString::fromLatin1(nev), QString::fromLatin1(kep));
  b->setAutoRaise(true);
  return b;
}

QPushButton* gomb(QWidget* szulo, const char* nev, const QString& felirat, const char* kep) {
  auto* b = KepesGomb(szulo, QString::fromLatin1(nev), felirat, QString::fromLatin1(kep));
  // QDialog makes its push buttons auto-default, which would let Enter press whichever one has the
  // focus. With that off, only OkBtn can take Enter, when FormShow makes it the default.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TMemoSzerkesztForm::TMemoSzerkesztForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("MemoSzerkesztForm"));
  setWindowTitle(QStringLiteral("Megjegyzés szerkesztése"));
  setSizeGripEnabled(true);
  auto* layout = new QVBoxLayout(this);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* eszkozok = new QHBoxLayout(GroupBox1);
  BtnAlignLeft = eszkozGomb(GroupBox1, "BtnAlignLeft", "IgazitasBalra");
  BtnAlignCenter = eszkozGomb(GroupBox1, "BtnAlignCenter", "IgazitasKozepre");
  BtnAlignRight = eszkozGomb(GroupBox1, "BtnAlignRight", "IgazitasJobbra");
  BtnBold = eszkozGomb(GroupBox1, "BtnBold", "FontFelkover");
  BtnItalic = eszkozGomb(GroupBox1, "BtnItalic", "FontDolt");
  BtnUnderline = eszkozGomb(GroupBox1, "BtnUnderline", "FontAlahuzott");
  BtnStrikeout = eszkozGomb(GroupBox1, "BtnStrikeout", "FontAthuzott");
  BtnFontColor = eszkozGomb(GroupBox1, "BtnFontColor", "FontSzin");
  BtnFontColor->setToolTip(QStringLiteral("Betű színe"));
  SpeedButton1 = eszkozGomb(GroupBox1, "SpeedButton1", "VagolapKivag");
  SpeedButton2 = eszkozGomb(GroupBox1, "SpeedButton2", "VagolapMasolas");
  SpeedButton3 = eszkozGomb(GroupBox1, "SpeedButton3", "VagolapPaste");
  BetumeretCombo = new QComboBox(GroupBox1);
  BetumeretCombo->setObjectName(QStringLiteral("BetumeretCombo"));
  BetumeretCombo->setToolTip(QStringLiteral("Betűméret"));
  // DBRichEdit1SelectionChange looks these up by exact text, so they must read as QString::number
  // writes them: 12, not 12.0.
  for (int meret : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
    BetumeretCombo->addItem(QString::number(meret));
  fcFontCombo1 = new QFontComboBox(GroupBox1);
  fcFontCombo1->setObjectName(QStringLiteral("fcFontCombo1"));
  fcFontCombo1->setToolTip(QStringLiteral("Betűtípus"));
  for (QWidget* w : std::initializer_list<QWidget*>{fcFontCombo1, BetumeretCombo, BtnBold, BtnItalic, BtnUnderline,
                                                    BtnStrikeout, BtnFontColor, BtnAlignLeft, BtnAlignCenter,
                                                    BtnAlignRight, SpeedButton1, SpeedButton2, SpeedButton3})
    eszkozok->addWidget(w);
  eszkozok->addStretch();
  layout->addWidget(GroupBox1);

  DBRichEdit1 = new QTextEdit(this);
  DBRichEdit1->setObjectName(QStringLiteral("DBRichEdit1"));
  DBRichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  DBRichEdit1->installEventFilter(this);
  layout->addWidget(DBRichEdit1, 1);

  auto* also = new QHBoxLayout;
  LabelSorokSzama = new QLabel(this);
  LabelSorokSzama->setObjectName(QStringLiteral("LabelSorokSzama"));
  HelpBtn = gomb(this, "HelpBtn", QStringLiteral("Segítség"), "smhelp16");
  OkBtn = gomb(this, "OkBtn", QStringLiteral("&Rendben"), "Rendben");
  MegseBtn = gomb(this, "MegseBtn", QStringLiteral("Mégse"), "Megse");
  also->addWidget(LabelSorokSzama, 1);
  also->addWidget(HelpBtn);
  also->addWidget(OkBtn);
  also->addWidget(MegseBtn);
  layout->addLayout(also);

  ActBalraIgazit = akcio("ActBalraIgazit", QStringLiteral("Balra igazít"), Qt::CTRL | Qt::Key_L, BtnAlignLeft,
                         &TMemoSzerkesztForm::ActBalraIgazitExecute);
  ActKozepreIgazit = akcio("ActKozepreIgazit", QStringLiteral("Középre igazít"), Qt::CTRL | Qt::Key_E, BtnAlignCenter,
                           &TMemoSzerkesztForm::ActKozepreIgazitExecute);
  ActJobbraIgazit = akcio("ActJobbraIgazit", QStringLiteral("Jobbra igazít"), Qt::CTRL | Qt::Key_R, BtnAlignRight,
                          &TMemoSzerkesztForm::ActJobbraIgazitExecute);
  ActBold = akcio("ActBold", QStringLiteral("Félkövér"), Qt::CTRL | Qt::Key_F, BtnBold, &TMemoSzerkesztForm::ActBoldExecute);
  ActItalic = akcio("ActItalic", QStringLiteral("Dőlt"), Qt::CTRL | Qt::Key_D, BtnItalic, &TMemoSzerkesztForm::ActItalicExecute);
  ActUnderline = akcio("ActUnderline", QStringLiteral("Aláhúzott"), Qt::CTRL | Qt::Key_A, BtnUnderline,
                       &TMemoSzerkesztForm::ActUnderlineExecute);
  ActStikeOut = akcio("ActStikeOut", QStringLiteral("Áthúzott"), QKeySequence(), BtnStrikeout,
                      &TMemoSzerkesztForm::ActStikeOutExecute);
  for (QToolButton* b : {BtnBold, BtnItalic, BtnUnderline, BtnStrikeout})
    b->setCheckable(true);
  auto* igazitasok = new QButtonGroup(this);
  // An exclusive group would refuse to uncheck its checked button. Justified text matches none of
  // the three, and then all must be off.
  igazitasok->setExclusive(false);
  for (QToolButton* b : {BtnAlignLeft, BtnAlignCenter, BtnAlignRight}) {
    b->setCheckable(true);
    igazitasok->addButton(b);
  }
  ActCut = new QAction(SpeedButton1->icon(), QStringLiteral("Kivágás"), this);
  ActCopy = new QAction(SpeedButton2->icon(), QStringLiteral("Másolás"), this);
  ActPaste = new QAction(SpeedButton3->icon(), QStringLiteral("Beillesztés"), this);
  connect(ActCut, &QAction::triggered, DBRichEdit1, &QTextEdit::cut);
  connect(ActCopy, &QAction::triggered, DBRichEdit1, &QTextEdit::copy);
  connect(ActPaste, &QAction::triggered, DBRichEdit1, &QTextEdit::paste);
  SpeedButton1->setDefaultAction(ActCut);
  SpeedButton2->setDefaultAction(ActCopy);
  SpeedButton3->setDefaultAction(ActPaste);

  connect(BtnFontColor, &QToolButton::clicked, this, &TMemoSzerkesztForm::BtnFontColorClick);
  // activated comes only from a choice by the user, not from setCurrentIndex or setCurrentFont, so
  // refreshing the toolbar does not format the text.
  connect(BetumeretCombo, &QComboBox::activated, this, &TMemoSzerkesztForm::BetumeretComboChange);
  connect(fcFontCombo1, &QFontComboBox::activated, this, &TMemoSzerkesztForm::fcFontCombo1Change);
  connect(DBRichEdit1, &QTextEdit::cursorPositionChanged, this, &TMemoSzerkesztForm::DBRichEdit1SelectionChange);
  connect(DBRichEdit1, &QTextEdit::selectionChanged, this, &TMemoSzerkesztForm::DBRichEdit1SelectionChange);
  connect(DBRichEdit1, &QTextEdit::currentCharFormatChanged, this, &TMemoSzerkesztForm::DBRichEdit1SelectionChange);
  connect(DBRichEdit1, &QTextEdit::textChanged, this, &TMemoSzerkesztForm::DBRichEdit1Change);
  connect(OkBtn, &QPushButton::clicked, this, &TMemoSzerkesztForm::RendbenAct);
  connect(MegseBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(kSugoOldal); });
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { RendbenAct(); });
  new QShortcut(QKeySequence(Qt::Key_F1), this, [] { ShowHelpTopic(kSugoOldal); });
}

// Makes an action that the button and the shortcut share, so both run the same handler. The button
// only triggers the action, so its checked state stays its own. With an empty key sequence, as for
// ActStikeOut, only the button is left.
QAction* TMemoSzerkesztForm::akcio(const char* nev, const QString& sugo, const QKeySequence& billentyu,
                                   QToolButton* gomb, void (TMemoSzerkesztForm::*kezelo)()) {
  auto* a = new QAction(sugo, this);
  a->setObjectName(QString::fromLatin1(nev));
  a->setToolTip(sugo);
  a->setShortcut(billentyu);
  a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  // A shortcut with this context works only once the action is added to a widget; here it is live
  // while the focus is inside the dialog.
  addAction(a);
  connect(a, &QAction::triggered, this, kezelo);
  gomb->setToolTip(sugo);
  connect(gomb, &QToolButton::clicked, a, &QAction::trigger);
  return a;
}

int TMemoSzerkesztForm::Szerkesztes(QTextEdit* hivo) {
  // Must be taken before the dialog opens, since every edit there changes this same document.
  const QString eredeti = RTFMentes(*hivo->document());
  int eredmeny = QDialog::Rejected;
  {
    // The inner block destroys the dialog before the text is put back, so its editor no longer
    // follows the document. The document survives, because QTextEdit does not take ownership in
    // setDocument.
    TMemoSzerkesztForm ablak(hivo->window());
    // Only the family is taken over; the size stays the editor's. The font is set before
    // setDocument because QTextEdit passes a font change on to its document, which would then be
    // the caller's.
    QFont betu = ablak.DBRichEdit1->font();
    betu.setFamily(hivo->font().family());
    ablak.DBRichEdit1->setFont(betu);
    ablak.DBRichEdit1->setDocument(hivo->document());
    eredmeny = ModalMutat(&ablak);
  }
  if (eredmeny != QDialog::Accepted)
    RTFBetoltes(*hivo->document(), eredeti);
  if (hivo->focusPolicy() != Qt::NoFocus && hivo->isEnabled())
    hivo->setFocus();
  return eredmeny;
}

void TMemoSzerkesztForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A spontaneous show comes from the window system, for example after minimising; the set-up must
  // not run again then.
  if (!e->spontaneous())
    FormShow();
}

void TMemoSzerkesztForm::FormShow() {
  AblakSzinezes(this);
  frissites_ = false;
  AblakMeretBetoltes(this);
  MinimalisMeretBeallitas(this, 800, 599);
  const bool enterNavigacio = Foablak().EnterNavigacio;
  EnterNavigacioBeallitas(this, enterNavigacio);
  // With Enter navigation on, OK is not the default button, so Enter in another control does not
  // press it.
  OkBtn->setDefault(!enterNavigacio);
  DBRichEdit1SelectionChange();
  DBRichEdit1Change();
  DBRichEdit1->setFocus();
}

// accept and reject both end here, so the window size is saved whichever way the dialog closes.
void TMemoSzerkesztForm::done(int r) {
  AblakMeretMentes(this);
  QDialog::done(r);
}

void TMemoSzerkesztForm::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  DBRichEdit1Change();
  QCoreApplication::processEvents();
}

// Ctrl+A selects all in a text editor; here it underlines, as on the toolbar.
bool TMemoSzerkesztForm::eventFilter(QObject* o, QEvent* e) {
  // Qt sends a key first as ShortcutOverride and, if that is accepted, again as a KeyPress.
  // Accepting the first keeps the Ctrl+A shortcut of ActUnderline from firing; the second triggers
  // the action. Acting on both would underline and at once undo it.
  if (o == DBRichEdit1 && (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress)) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_A)) {
      if (e->type() == QEvent::KeyPress)
        ActUnderline->trigger();
      e->accept();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

// Copies the state at the cursor into the toolbar without changing the text. The flag makes
// igazitas and formatumAlkalmazas return at once if a widget change should lead back to them.
void TMemoSzerkesztForm::DBRichEdit1SelectionChange() {
  frissites_ = true;
  const Qt::Alignment a = DBRichEdit1->alignment();
  BtnAlignLeft->setChecked((a & Qt::AlignLeft) != 0);
  BtnAlignCenter->setChecked((a & Qt::AlignHCenter) != 0);
  BtnAlignRight->setChecked((a & Qt::AlignRight) != 0);
  const QTextCharFormat f = DBRichEdit1->currentCharFormat();
  BtnBold->setChecked(f.fontWeight() >= QFont::Bold);
  BtnItalic->setChecked(f.fontItalic());
  BtnUnderline->setChecked(f.fontUnderline());
  BtnStrikeout->setChecked(f.fontStrikeOut());
  const QStringList nevek = f.fontFamilies().toStringList();
  // The family of the text is shown only for a selection whose format names one; otherwise it is
  // the editor's own font.
  const QString nev = DBRichEdit1->textCursor().hasSelection() && !nevek.isEmpty() ? nevek.first()
                                                                                   : DBRichEdit1->font().family();
  fcFontCombo1->setCurrentFont(QFont(nev));
  fcFontCombo1->setEditText(nev);
  // fontPointSize gives 0 when no size is set, hence the check. A size of 12 finds its item at
  // index 4; 10.5 finds nothing, and index -1 leaves the box blank.
  const qreal meret = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : DBRichEdit1->font().pointSizeF();
  BetumeretCombo->setCurrentIndex(BetumeretCombo->findText(QString::number(meret)));
  frissites_ = false;
}

// Counts paragraphs, not lines on the screen: one paragraph wrapped over five lines counts as 1,
// and so does an empty document.
void TMemoSzerkesztForm::DBRichEdit1Change() {
  LabelSorokSzama->setText(QStringLiteral("Sorok száma: ") + QString::number(DBRichEdit1->document()->blockCount()));
}

// Acts on the paragraphs the selection touches, or on the cursor's. The refresh is needed even if
// the text stays the same: a click on the checked left button unchecks it, and the refresh checks
// it again.
void TMemoSzerkesztForm::igazitas(Qt::Alignment a) {
  if (frissites_)
    return;
  DBRichEdit1->setAlignment(a);
  DBRichEdit1SelectionChange();
}

void TMemoSzerkesztForm::ActBalraIgazitExecute() { igazitas(Qt::AlignLeft); }
void TMemoSzerkesztForm::ActKozepreIgazitExecute() { igazitas(Qt::AlignHCenter); }
void TMemoSzerkesztForm::ActJobbraIgazitExecute() { igazitas(Qt::AlignRight); }

// Merging changes only the properties set in f, so bold keeps the italics and the colour. With a
// selection it formats that; without one it affects the text typed next.
void TMemoSzerkesztForm::formatumAlkalmazas(const QTextCharFormat& f) {
  if (frissites_)
    return;
  DBRichEdit1->mergeCurrentCharFormat(f);
  DBRichEdit1SelectionChange();
}

void TMemoSzerkesztForm::ActBoldExecute() {
  QTextCharFormat f;
  // One format, the one at the cursor, decides for a whole mixed selection. Weights above Bold
  // count as bold too, so 900 goes to Normal just as 700 does.
  f.setFontWeight(DBRichEdit1->currentCharFormat().fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold);
  formatumAlkalmazas(f);
}

void TMemoSzerkesztForm::ActItalicExecute() {
  QTextCharFormat f;
  // The false value is stored as a property too, so merging it really turns the italics off.
  f.setFontItalic(!DBRichEdit1->currentCharFormat().fontItalic());
  formatumAlkalmazas(f);
}

void TMemoSzerkesztForm::ActUnderlineExecute() {
  QTextCharFormat f;
  f.setFontUnderline(!DBRichEdit1->currentCharFormat().fontUnderline());
  formatumAlkalmazas(f);
}

void TMemoSzerkesztForm::ActStikeOutExecute() {
  QTextCharFormat f;
  f.setFontStrikeOut(!DBRichEdit1->currentCharFormat().fontStrikeOut());
  formatumAlkalmazas(f);
}

void TMemoSzerkesztForm::BetumeretComboChange() {
  QTextCharFormat f;
  f.setFontPointSize(BetumeretCombo->currentText().toDouble());
  formatumAlkalmazas(f);
}

void TMemoSzerkesztForm::fcFontCombo1Change() {
  QTextCharFormat f;
  f.setFontFamilies({fcFontCombo1->currentFont().family()});
  formatumAlkalmazas(f);
}

// With a selection the colour goes to it; without one to every run of text
// that has no colour of its own.
void TMemoSzerkesztForm::BtnFontColorClick() {
  const QTextCharFormat jelenlegi = DBRichEdit1->currentCharFormat();
  // Text without a colour of its own has no foreground brush; the dialog then starts from black.
  QColorDialog dialog(jelenlegi.foreground().style() != Qt::NoBrush ? jelenlegi.foreground().color() : QColor(Qt::black),
                      this);
  dialog.setObjectName(QStringLiteral("ColorDialog1"));
  if (ModalMutat(&dialog) != QDialog::Accepted)
    return;
  QTextCharFormat szin;
  szin.setForeground(dialog.currentColor());
  if (DBRichEdit1->textCursor().hasSelection()) {
    formatumAlkalmazas(szin);
    return;
  }
  // The ranges are collected first, because changing formats can split or join fragments under the
  // iterators. A fragment at position 5 with length 4 gives the pair 5, 9.
  std::vector<std::pair<int, int>> szintelenek;
  for (QTextBlock b = DBRichEdit1->document()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().foreground().style() == Qt::NoBrush)
        szintelenek.emplace_back(it.fragment().position(), it.fragment().position() + it.fragment().length());
  QTextCursor kurzor(DBRichEdit1->document());
  // The edit block makes all the ranges one undo step, and the separate cursor leaves the user's
  // own where it is.
  kurzor.beginEditBlock();
  for (const auto& [eleje, vege] : szintelenek) {
    kurzor.setPosition(eleje);
    kurzor.setPosition(vege, QTextCursor::KeepAnchor);
    kurzor.mergeCharFormat(szin);
  }
  kurzor.endEditBlock();
  DBRichEdit1SelectionChange();
}

void TMemoSzerkesztForm::RendbenAct() {
  // F10 moves no focus by itself. These two moves make the control that had it, and the editor
  // too, lose the focus before the dialog closes.
  DBRichEdit1->setFocus();
  OkBtn->setFocus();
  accept();
}
