/*
 * Runs a modal text editor whose content reaches the caller while it is being typed, not when the
 * dialog closes. Szerkesztes builds the dialog, fills it, connects the caller's function and
 * waits; a result other than Accepted sends the starting text once more. The OK button and F10
 * meet in RendbenActExecute, Cancel and Esc in reject, and both ways end in done, which stores the
 * window size.
 */
#include "retail/blokkmemoszerkeszt.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/megjelenites.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"

TBlokkMemoSzerkesztForm::TBlokkMemoSzerkesztForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("BlokkMemoSzerkesztForm"));
  setWindowTitle(QStringLiteral("Megjegyzés szerkesztése"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  setSizeGripEnabled(true);
  auto* elrendezes = new QVBoxLayout(this);
  DBMemo1 = new QPlainTextEdit(this);
  DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
  QFont betu(QStringLiteral("Courier New"));
  betu.setStyleHint(QFont::Monospace);
  betu.setPixelSize(16);
  DBMemo1->setFont(betu);
  DBMemo1->installEventFilter(this);
  elrendezes->addWidget(DBMemo1, 1);

  auto* also = new QHBoxLayout;
  LabelSorokSzama = new QLabel(this);
  LabelSorokSzama->setObjectName(QStringLiteral("LabelSorokSzama"));
  HelpBtn = KepesGomb(this, QStringLiteral("HelpBtn"), QStringLiteral("Segítség"), QStringLiteral("smhelp16"));
  HelpBtn->hide();
  OkBtn = KepesGomb(this, QStringLiteral("OkBtn"), QStringLiteral("&Rendben"), QStringLiteral("Rendben"));
  MegseBtn = KepesGomb(this, QStringLiteral("MegseBtn"), QStringLiteral("Mégse"), QStringLiteral("Megse"));
  MegseBtn->setAutoDefault(false);
  also->addWidget(LabelSorokSzama, 1);
  also->addWidget(HelpBtn);
  also->addWidget(new QLabel(QStringLiteral("[ F10 ]"), this));
  also->addWidget(OkBtn);
  also->addWidget(MegseBtn);
  elrendezes->addLayout(also);

  RendbenAct = new QAction(QStringLiteral("&Rendben"), this);
  RendbenAct->setObjectName(QStringLiteral("RendbenAct"));
  RendbenAct->setShortcut(Qt::Key_F10);
  addAction(RendbenAct);
  connect(RendbenAct, &QAction::triggered, this, &TBlokkMemoSzerkesztForm::RendbenActExecute);
  connect(OkBtn, &QPushButton::clicked, RendbenAct, &QAction::trigger);
  connect(MegseBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(DBMemo1, &QPlainTextEdit::textChanged, this, &TBlokkMemoSzerkesztForm::DBMemo1Change);
}

int TBlokkMemoSzerkesztForm::Szerkesztes(const QString& szoveg, const std::function<void(const QString&)>& iras,
                                         QWidget* szulo) {
  int eredmeny = QDialog::Rejected;
  {
    TBlokkMemoSzerkesztForm ablak(szulo);
    // The text goes in before the caller's function is connected, so filling the editor does not
    // count as a change and writes nothing.
    ablak.DBMemo1->setPlainText(szoveg);
    connect(ablak.DBMemo1, &QPlainTextEdit::textChanged, &ablak,
            [&ablak, &iras] { iras(ablak.DBMemo1->toPlainText()); });
    eredmeny = ModalMutat(&ablak);
  }
  // With "AB" as the start, typing C calls iras("ABC") and Cancel then calls iras("AB"). The call
  // is made even when nothing was typed.
  if (eredmeny != QDialog::Accepted)
    iras(szoveg);
  return eredmeny;
}

void TBlokkMemoSzerkesztForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A spontaneous event comes from the window system, as when a minimised window is restored; the
  // set-up below must not run again then.
  if (e->spontaneous())
    return;
  AblakSzinezes(this);
  AblakMeretBetoltes(this);
  MinimalisMeretBeallitas(this, 800, 600);
  const bool enterNavigacio = Foablak().EnterNavigacio;
  EnterNavigacioBeallitas(this, enterNavigacio);
  OkBtn->setDefault(!enterNavigacio);
  DBMemo1Change();
  DBMemo1->setFocus();
}

// Wrapped lines count as the editor shows them.
void TBlokkMemoSzerkesztForm::DBMemo1Change() {
  int sorok = 0;
  // An empty document still has one block, so it is tested apart to show 0. A block not laid out
  // yet counts as 1; a paragraph wrapped over three rows followed by a blank line gives 3 + 1 = 4.
  if (!DBMemo1->toPlainText().isEmpty())
    for (QTextBlock b = DBMemo1->document()->begin(); b.isValid(); b = b.next())
      sorok += b.layout() && b.layout()->lineCount() > 0 ? b.layout()->lineCount() : 1;
  LabelSorokSzama->setText(QStringLiteral("Sorok száma: ") + QString::number(sorok));
}

void TBlokkMemoSzerkesztForm::RendbenActExecute() {
  DBMemo1->setFocus();
  OkBtn->setFocus();
  accept();
}

bool TBlokkMemoSzerkesztForm::eventFilter(QObject* o, QEvent* e) {
  // The filter sees the key before the editor does, and true keeps the editor from handling it
  // too.
  if (o == DBMemo1 && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
    reject();
    return true;
  }
  return QDialog::eventFilter(o, e);
}

void TBlokkMemoSzerkesztForm::done(int r) {
  // accept and reject both come through here, so the size is kept after Cancel as well.
  AblakMeretMentes(this);
  QDialog::done(r);
}
