/*
 * Shows a modeless progress window while long work runs. Mutat shows the window, which resets the
 * message and the clock in showEvent, and then puts in the caller's own message. A timer rewrites
 * the elapsed time until hideEvent stops it and enables the caller's window again. The global
 * pointer follows the window constructed last and is cleared when that one is destroyed.
 */
#include "session/folyamatban.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "session/keptar.h"

TFolyamatbanForm* FolyamatbanForm = nullptr;

namespace {
const QString kAlapUzenet = QStringLiteral("Kis türelmét kérem...");
}

// The window hints ask for a title bar but no close button, so the work decides when the window
// goes.
TFolyamatbanForm::TFolyamatbanForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("FolyamatbanForm"));
  setWindowTitle(QStringLiteral("Folyamatban"));
  // Not above everything and never active: a question or a warning shown
  // while it is up comes in front of it, and the keys stay with the window
  // at work.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setStyleSheet(QStringLiteral("QDialog { background: #F9F8F2; }"));
  auto* row = new QHBoxLayout;
  auto* picture = new QLabel(this);
  picture->setPixmap(TKepTarForm::Kep(QStringLiteral("Homokora")));
  UzenetLabel = new QLabel(kAlapUzenet, this);
  UzenetLabel->setObjectName(QStringLiteral("UzenetLabel"));
  UzenetLabel->setAlignment(Qt::AlignCenter);
  UzenetLabel->setWordWrap(true);
  row->addWidget(picture);
  row->addWidget(UzenetLabel, 1);
  IdoLabel = new QLabel(this);
  IdoLabel->setObjectName(QStringLiteral("IdoLabel"));
  IdoLabel->setAlignment(Qt::AlignCenter);
  m_idozito = new QTimer(this);
  m_idozito->setInterval(250);
  connect(m_idozito, &QTimer::timeout, this, &TFolyamatbanForm::idoKiiras);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  // An empty range makes Qt draw a busy bar without a percentage.
  ProgressBar1->setRange(0, 0);
  ProgressBar1->hide();
  MegszakitasBtn = new QPushButton(QStringLiteral("Megszakítás"), this);
  MegszakitasBtn->setObjectName(QStringLiteral("MegszakitasBtn"));
  MegszakitasBtn->setIcon(TKepTarForm::Ikon(QStringLiteral("Megse")));
  MegszakitasBtn->hide();
  connect(MegszakitasBtn, &QPushButton::clicked, this, [this] {
    // The cancel is looked up at the click, so one set after construction is the one that runs.
    if (m_megszakitas)
      m_megszakitas();
  });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(IdoLabel);
  layout->addWidget(ProgressBar1);
  layout->addWidget(MegszakitasBtn, 0, Qt::AlignHCenter);
  setModal(false);
  meretBeallitas();
  FolyamatbanForm = this;
}

// The size is fixed, so it has to be worked out again whenever the button comes or goes. With a
// time label 16 high, spacing 6 and a button 26 high, the height is 97+16+6=119, or 151 with the
// button.
void TFolyamatbanForm::meretBeallitas() {
  const int gomb = m_megszakitas ? MegszakitasBtn->sizeHint().height() + layout()->spacing() : 0;
  setFixedSize(376, 97 + IdoLabel->sizeHint().height() + layout()->spacing() + gomb);
}

void TFolyamatbanForm::idoKiiras() {
  // The clock is invalid before the first showing and then counts as 0. 75400 ms gives 75 s and
  // "1:15"; minutes are not split into hours, so 3725 s reads "62:05".
  const qint64 mp = m_ora.isValid() ? m_ora.elapsed() / 1000 : 0;
  IdoLabel->setText(QStringLiteral("Eltelt idő: %1:%2").arg(mp / 60).arg(mp % 60, 2, 10, QLatin1Char('0')));
}

TFolyamatbanForm::~TFolyamatbanForm() {
  // A window constructed later may have taken over the global pointer, which must then stay.
  if (FolyamatbanForm == this)
    FolyamatbanForm = nullptr;
}

void TFolyamatbanForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Clears away the text of the previous work. For this reason Mutat sets its message after
  // show().
  UzenetLabel->setText(kAlapUzenet);
  m_ora.start();
  idoKiiras();
  m_idozito->start();
  const QWidget* szulo = parentWidget();
  const QScreen* kepernyo = QGuiApplication::primaryScreen();
  const QRect felett = szulo && szulo->isVisible() ? szulo->frameGeometry()
                       : kepernyo                  ? kepernyo->availableGeometry()
                                                   : QRect();
  if (felett.isValid())
    move(felett.center() - QPoint(width() / 2, height() / 2));
  // Lets the window paint now; work that keeps the thread busy would otherwise leave it blank.
  QCoreApplication::processEvents();
}

void TFolyamatbanForm::hideEvent(QHideEvent* e) {
  m_idozito->stop();
  ProgressBar1->hide();
  // The caller is held as a plain pointer, so it must still exist when the window hides.
  if (m_hivo)
    m_hivo->setEnabled(true);
  m_hivo = nullptr;
  QDialog::hideEvent(e);
}

// On a window already visible show() raises no showEvent, so a second call changes the message
// while the clock runs on.
void TFolyamatbanForm::Mutat(const QString& uzenet, QWidget* hivo) {
  show();
  if (hivo) {
    m_hivo = hivo;
    hivo->setEnabled(false);
  }
  UzenetLabel->setText(uzenet);
  idoKiiras();
  QCoreApplication::processEvents();
}

void TFolyamatbanForm::Bezar() { hide(); }

void TFolyamatbanForm::MegszakitasBeallitas(std::function<void()> megszakitas) {
  m_megszakitas = std::move(megszakitas);
  MegszakitasBtn->setVisible(bool(m_megszakitas));
  meretBeallitas();
}
