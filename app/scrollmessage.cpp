#include "app/scrollmessage.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/megjelenites.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"

TScrollMessageForm::TScrollMessageForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ScrollMessageForm"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  setSizeGripEnabled(true);
  auto* layout = new QVBoxLayout(this);
  AblakFejFelirat = FejFeliratKeszites(this, layout);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->installEventFilter(this);
  layout->addWidget(Memo1, 1);
  MentesMegseSor(this, layout, RendbenBtn, MegseBtn);
  RendbenBtn->setText(QStringLiteral("&Rendben"));
  connect(RendbenBtn, &QPushButton::clicked, this, &TScrollMessageForm::RendbenAct);
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { RendbenAct(); });
}

void TScrollMessageForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (e->spontaneous())
    return;
  AblakSzinezes(this);
  RendbenBtn->setAutoDefault(false);
  RendbenBtn->setDefault(!Foablak().EnterNavigacio);
  AblakMeretBetoltes(this);
  MinimalisMeretBeallitas(this, 800);
  setWindowTitle(Cim);
  AblakFejFelirat->setText(Cim);
  Memo1->setPlainText(Uzenet);
  Memo1->setFocus();
}

void TScrollMessageForm::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow())
    MaximalizaltAblakIgazitas(this);
}

bool TScrollMessageForm::eventFilter(QObject* o, QEvent* e) {
  if (o == Memo1 && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
    reject();
    return true;
  }
  return QDialog::eventFilter(o, e);
}

void TScrollMessageForm::done(int r) {
  AblakMeretMentes(this);
  QDialog::done(r);
}

void TScrollMessageForm::RendbenAct() { accept(); }

void GorgetettUzenet(const QString& cim, const QString& uzenet) {
  TScrollMessageForm ablak;
  ablak.Cim = cim;
  ablak.Uzenet = uzenet;
  ModalMutat(&ablak);
}
