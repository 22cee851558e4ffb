#include "sales/garanciaidoszerk.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/uzenetek.h"

namespace {

const QStringList kEgysegek{QStringLiteral("nap"), QStringLiteral("hónap"), QStringLiteral("év")};

}  // namespace

TGaranciaidoszerkForm::TGaranciaidoszerkForm(const QString& termek, const QString& gyariszamok,
                                             const QString& garancia, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("GaranciaidoszerkForm"));
  setWindowTitle(QStringLiteral("Garancia idő szerkesztése"));
  auto* racs = new QFormLayout;
  racs->addRow(QStringLiteral("Termék:"), new QLabel(termek, this));
  racs->addRow(QStringLiteral("Gyáriszám:"), new QLabel(gyariszamok, this));
  EditGarancia = new QSpinBox(this);
  EditGarancia->setObjectName(QStringLiteral("EditGarancia"));
  EditGarancia->setRange(0, 999);
  EditGarancia->setValue(garancia.mid(1).toInt());
  Egyseg = new QComboBox(this);
  Egyseg->setObjectName(QStringLiteral("Egyseg"));
  Egyseg->addItems(kEgysegek);
  const QString betu = garancia.left(1).toUpper();
  Egyseg->setCurrentIndex(betu == QLatin1String("N") ? 0 : betu == QLatin1String("E") ? 2 : 1);
  auto* ido = new QHBoxLayout;
  ido->addWidget(EditGarancia);
  ido->addWidget(Egyseg);
  racs->addRow(QStringLiteral("Garancia ideje:"), ido);
  auto* gombok = new QDialogButtonBox(this);
  QPushButton* rendben = gombok->addButton(QStringLiteral("&Rendben"), QDialogButtonBox::AcceptRole);
  rendben->setObjectName(QStringLiteral("RendbenBtn"));
  rendben->setShortcut(Qt::Key_F10);
  gombok->addButton(QStringLiteral("Mégse"), QDialogButtonBox::RejectRole);
  connect(rendben, &QPushButton::clicked, this, [this] { RendbenActExecute(); });
  connect(gombok, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* oszlop = new QVBoxLayout(this);
  oszlop->addLayout(racs);
  oszlop->addWidget(gombok);
}

QString TGaranciaidoszerkForm::Garancia() const {
  static const QString betuk = QStringLiteral("NHE");
  return betuk.at(std::max(0, Egyseg->currentIndex())) + QString::number(EditGarancia->value());
}

void TGaranciaidoszerkForm::RendbenActExecute() {
  if (EditGarancia->value() <= 0) {
    FigyelmeztetoUzenet(QStringLiteral("0 vagy annál kisebb érték nem adható meg!"));
    EditGarancia->setFocus();
    return;
  }
  accept();
}
