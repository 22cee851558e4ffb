/*
 * Builds the frameless start-up window in code and shows start-up progress in its message label.
 * The constructor registers the window in the global SplashForm, through which other code can
 * reach it while it exists, and the destructor clears that pointer again. Users of SplashForm must
 * therefore expect null before and after the window's life.
 */
#include "app/splash.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/ui/uzenetek.h"
#include "session/keptar.h"

TSplashForm* SplashForm = nullptr;

TSplashForm::TSplashForm(QWidget* parent) : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("SplashForm"));
  setFixedSize(337, 290);
  setStyleSheet(QStringLiteral("QDialog { background: #DFE4F9; }"));
  auto* layout = new QVBoxLayout(this);
  auto* logo = new QLabel(this);
  logo->setPixmap(TKepTarForm::Ikon(QStringLiteral("Ikon")).pixmap(64));
  logo->setAlignment(Qt::AlignCenter);
  auto* name = new QLabel(QStringLiteral("Lomvara"), this);
  QFont big = name->font();
  big.setPointSize(big.pointSize() + 10);
  big.setBold(true);
  name->setFont(big);
  name->setAlignment(Qt::AlignCenter);
  auto* role = new QLabel(QStringLiteral("készletnyilvántartó és számlázó"), this);
  role->setAlignment(Qt::AlignCenter);
  auto* wait = new QLabel(QStringLiteral("Kérem várjon..."), this);
  wait->setAlignment(Qt::AlignCenter);
  UzenetLabel = new QLabel(this);
  UzenetLabel->setObjectName(QStringLiteral("UzenetLabel"));
  UzenetLabel->setAlignment(Qt::AlignCenter);
  // The window has a fixed size, so a long message has to break into lines instead of widening it.
  UzenetLabel->setWordWrap(true);
  for (QWidget* w : {static_cast<QWidget*>(logo), static_cast<QWidget*>(name), static_cast<QWidget*>(role),
                     static_cast<QWidget*>(wait), static_cast<QWidget*>(UzenetLabel)})
    layout->addWidget(w);
  SplashForm = this;
  // Writes into UzenetLabel, so it has to come after the label is created.
  Uzenet(QStringLiteral("Program indítása folyamatban"));
}

TSplashForm::~TSplashForm() {
  // A window created later may have taken over the pointer; then it must stay.
  if (SplashForm == this)
    SplashForm = nullptr;
}

void TSplashForm::Uzenet(const QString& szoveg) { StatuszKiiras(UzenetLabel, szoveg); }
