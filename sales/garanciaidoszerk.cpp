/*
 * Edits a period stored as a unit letter and a number, such as "H12". The constructor splits it
 * into the spin box and the checked action of the unit menu, and Garancia() joins the two again
 * for the caller. The unit's state lives in the menu alone; the suffix in the spin box only
 * mirrors it. The caller reads Garancia() after the dialog was accepted.
 */
#include "sales/garanciaidoszerk.h"

#include <QActionGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/ui/uzenetek.h"

namespace {

// The units with the letter each is stored by.
const std::pair<QString, QChar> kEgysegek[] = {
    {QStringLiteral("nap"), QLatin1Char('N')}, {QStringLiteral("hónap"), QLatin1Char('H')}, {QStringLiteral("év"), QLatin1Char('E')}};

}  // namespace

TGaranciaidoszerkForm::TGaranciaidoszerkForm(const TGaranciaidoSor& sor, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("GaranciaidoszerkForm"));
  setWindowTitle(QStringLiteral("Garancia idő szerkesztése"));
  auto* racs = new QFormLayout;
  for (const auto& [felirat, szoveg] :
       {std::pair{QStringLiteral("Termék:"), sor.Termek}, std::pair{QStringLiteral("Termékkód:"), sor.Termekkod},
        std::pair{QStringLiteral("Cikkszám:"), sor.Cikkszam}, std::pair{QStringLiteral("LOT azonosító:"), sor.Lot},
        std::pair{QStringLiteral("Gyáriszám:"), sor.Gyariszamok}})
    racs->addRow(felirat, new QLabel(szoveg, this));
  EditGarancia = new QSpinBox(this);
  EditGarancia->setObjectName(QStringLiteral("EditGarancia"));
  EditGarancia->setRange(0, 999);
  // "H12" gives 12. Text that is no number gives 0, which RendbenActExecute then refuses, and the
  // spin box cuts larger values to 999.
  EditGarancia->setValue(sor.Garancia.mid(1).toInt());
  EgysegGomb = new QPushButton(QStringLiteral("Garancia ideje"), this);
  EgysegGomb->setObjectName(QStringLiteral("EgysegGomb"));
  EgysegGomb->setAutoDefault(false);
  EgysegMenu = new QMenu(EgysegGomb);
  auto* csoport = new QActionGroup(EgysegMenu);
  // An empty period or an unknown letter falls to months, as in Egyseg() and Garancia().
  const QString betu = sor.Garancia.left(1).toUpper();
  const QString jelolt = betu == QLatin1String("N") ? QStringLiteral("nap")
                         : betu == QLatin1String("E") ? QStringLiteral("év")
                                                      : QStringLiteral("hónap");
  for (const auto& [egyseg, jel] : kEgysegek) {
    QAction* a = EgysegMenu->addAction(egyseg);
    a->setCheckable(true);
    a->setChecked(egyseg == jelolt);
    // The group is exclusive, so checking one unit unchecks the others and Egyseg() finds a single
    // one.
    csoport->addAction(a);
    // triggered comes from the user's choice, not from setChecked, so the first suffix has to be
    // set separately below.
    connect(a, &QAction::triggered, this, [this, egyseg] { EditGarancia->setSuffix(QLatin1Char(' ') + egyseg); });
  }
  EditGarancia->setSuffix(QLatin1Char(' ') + jelolt);
  // The number typed is taken before the menu opens.
  connect(EgysegMenu, &QMenu::aboutToShow, EditGarancia, &QSpinBox::interpretText);
  EgysegGomb->setMenu(EgysegMenu);
  racs->addRow(EgysegGomb, EditGarancia);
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

QString TGaranciaidoszerkForm::Egyseg() const {
  for (const QAction* a : EgysegMenu->actions())
    if (a->isChecked())
      return a->text();
  return QStringLiteral("hónap");
}

// 30 with "nap" checked gives "N30".
QString TGaranciaidoszerkForm::Garancia() const {
  QChar jel = QLatin1Char('H');
  for (const auto& [egyseg, betu] : kEgysegek)
    if (egyseg == Egyseg())
      jel = betu;
  return jel + QString::number(EditGarancia->value());
}

void TGaranciaidoszerkForm::RendbenActExecute() {
  // F10 can arrive while a typed number is still pending in the field.
  EditGarancia->interpretText();
  // The range of the field starts at 0, so zero gets this far and must be stopped here.
  if (EditGarancia->value() <= 0) {
    FigyelmeztetoUzenet(QStringLiteral("0 vagy annál kisebb érték nem adható meg!"));
    EditGarancia->setFocus();
    return;
  }
  accept();
}
