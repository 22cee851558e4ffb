/*
 * Shows the cash received minus the payable total while the amount is typed. Fizetendo, Devizanem
 * and VegosszegTizedes must be set before the window appears, because FormShow formats the fields
 * from them. Each change of Atvett recalculates Visszajaro, and its sign decides whether Enter or
 * the button may close the window with acceptance.
 */
#include "documents/visszajaro.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/kozos.h"
#include "common/szamok.h"
#include "platform/ui/uzenetek.h"

TVisszajaroForm::TVisszajaroForm(QWidget* parent)
    : TKisAblak(QStringLiteral("VisszajaroForm"), QStringLiteral("Visszajáró számítása"), QString(), parent) {
  auto* layout = new QVBoxLayout(this);
  FejFeliratKeszites(this, layout, QStringLiteral("Visszajáró számítása"));
  auto* urlap = new QFormLayout;
  Fizetendo = OsszegMezo(this, QStringLiteral("Fizetendo"), 4, QString());
  Atvett = OsszegMezo(this, QStringLiteral("Atvett"), 0, QString());
  Visszajaro = OsszegMezo(this, QStringLiteral("Visszajaro"), 0, QString());
  // A spin box clamps values to its minimum, so a shortfall needs a negative one to be visible and
  // to fail the >= 0 tests.
  Visszajaro->setMinimum(-999999999999.0);
  for (QDoubleSpinBox* mezo : {Fizetendo, Visszajaro}) {
    mezo->setReadOnly(true);
    mezo->setFocusPolicy(Qt::NoFocus);
  }
  for (QDoubleSpinBox* mezo : {Fizetendo, Atvett, Visszajaro}) {
    mezo->setMinimumWidth(200);
    QFont f = mezo->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    mezo->setFont(f);
  }
  urlap->addRow(QStringLiteral("Fizetendő végösszeg:"), Fizetendo);
  urlap->addRow(QStringLiteral("Átvett összeg:"), Atvett);
  urlap->addRow(QStringLiteral("Visszajáró:"), Visszajaro);
  layout->addLayout(urlap);
  layout->addStretch();
  GombSor(layout);
  MegseBtn->setText(QStringLiteral("Bezárás"));
  connect(Atvett, &QDoubleSpinBox::valueChanged, this, &TVisszajaroForm::AtvettChange);
  Atvett->installEventFilter(this);
}

bool TVisszajaroForm::eventFilter(QObject* o, QEvent* e) {
  if (o != Atvett || e->type() != QEvent::KeyPress)
    return TKisAblak::eventFilter(o, e);
  const auto* k = static_cast<QKeyEvent*>(e);
  // Enter on the numeric pad carries KeypadModifier, so that one is let through; with other
  // modifiers the key goes on to the field.
  if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || (k->modifiers() & ~Qt::KeypadModifier))
    return false;
  // Commits the typed text first, so that Visszajaro is current when tested.
  Atvett->interpretText();
  if (Visszajaro->value() >= 0)
    RendbenActExecute();
  else
    Atvett->selectAll();
  // Consumes the key, so the dialog's default button does not react to it as well.
  return true;
}

void TVisszajaroForm::FormShow() {
  const int tizedes = DevizaTizedesSzam(VegosszegTizedes, Devizanem);
  // Changing the decimals can alter a spin box's value, so the total is read before and set again
  // after.
  const double fizetendo = Fizetendo->value();
  for (QDoubleSpinBox* mezo : {Fizetendo, Atvett, Visszajaro}) {
    mezo->setDecimals(tizedes);
    mezo->setSuffix(QLatin1Char(' ') + Devizanem);
  }
  Fizetendo->setValue(fizetendo);
  Atvett->setValue(0);
  // Called directly because setValue(0) sends no signal when the field already holds 0.
  AtvettChange();
  Atvett->setFocus();
  Atvett->selectAll();
}

void TVisszajaroForm::AtvettChange() {
  // Rounding removes the binary remainder: at two decimals 20 - 19.99 becomes exactly the nearest
  // value to 0.01.
  Visszajaro->setValue(KerekitesTizedesre(Atvett->value() - Fizetendo->value(), static_cast<quint8>(Atvett->decimals())));
}

void TVisszajaroForm::RendbenActExecute() {
  if (Visszajaro->value() >= 0) {
    accept();
    return;
  }
  FigyelmeztetoUzenet(QStringLiteral("Figyelem! Az átvett pénz összege kisebb, mint a fizetendő végösszeg!"));
  Atvett->setFocus();
}
