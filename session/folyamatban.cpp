#include "session/folyamatban.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/keptar.h"

TFolyamatbanForm* FolyamatbanForm = nullptr;

namespace {
const QString kAlapUzenet = QStringLiteral("Kis türelmét kérem...");
}

TFolyamatbanForm::TFolyamatbanForm(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("FolyamatbanForm"));
  // Not above everything and never active: a question or a warning shown
  // while it is up comes in front of it, and the keys stay with the window
  // at work.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFixedSize(376, 97);
  setStyleSheet(QStringLiteral("QDialog { background: #F9F8F2; border: 1px solid #808080; }"));
  auto* row = new QHBoxLayout;
  auto* picture = new QLabel(this);
  picture->setPixmap(TKepTarForm::Kep(QStringLiteral("Homokora")));
  UzenetLabel = new QLabel(kAlapUzenet, this);
  UzenetLabel->setObjectName(QStringLiteral("UzenetLabel"));
  UzenetLabel->setAlignment(Qt::AlignCenter);
  UzenetLabel->setWordWrap(true);
  row->addWidget(picture);
  row->addWidget(UzenetLabel, 1);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setRange(0, 0);
  ProgressBar1->hide();
  MegszakitasBtn = new QPushButton(QStringLiteral("Megszakítás"), this);
  MegszakitasBtn->setObjectName(QStringLiteral("MegszakitasBtn"));
  MegszakitasBtn->setIcon(TKepTarForm::Ikon(QStringLiteral("Megse")));
  MegszakitasBtn->hide();
  connect(MegszakitasBtn, &QPushButton::clicked, this, [this] {
    if (m_megszakitas)
      m_megszakitas();
  });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(ProgressBar1);
  layout->addWidget(MegszakitasBtn, 0, Qt::AlignHCenter);
  setModal(false);
  FolyamatbanForm = this;
}

TFolyamatbanForm::~TFolyamatbanForm() {
  if (FolyamatbanForm == this)
    FolyamatbanForm = nullptr;
}

void TFolyamatbanForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  UzenetLabel->setText(kAlapUzenet);
  QCoreApplication::processEvents();
}

void TFolyamatbanForm::hideEvent(QHideEvent* e) {
  ProgressBar1->hide();
  if (m_hivo)
    m_hivo->setEnabled(true);
  m_hivo = nullptr;
  QDialog::hideEvent(e);
}

void TFolyamatbanForm::Mutat(const QString& uzenet, QWidget* hivo) {
  show();
  if (hivo) {
    m_hivo = hivo;
    hivo->setEnabled(false);
  }
  UzenetLabel->setText(uzenet);
  QCoreApplication::processEvents();
}

void TFolyamatbanForm::Bezar() { hide(); }

void TFolyamatbanForm::MegszakitasBeallitas(std::function<void()> megszakitas) {
  m_megszakitas = std::move(megszakitas);
  MegszakitasBtn->setVisible(bool(m_megszakitas));
  setFixedSize(376, m_megszakitas ? 97 + MegszakitasBtn->sizeHint().height() + layout()->spacing() : 97);
}
