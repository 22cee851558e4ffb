/*
 * Builds the named input widgets of a settings window and reports a refused entry; the digits
 * field is the text field with a validator and a width limit added on top.
 */
#include "orders/webshopmezok.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "platform/ui/uzenetek.h"

QLineEdit* WebshopSzovegMezo(QWidget* szulo, const char* nev, int hossz) {
  auto* e = new QLineEdit(szulo);
  e->setObjectName(QLatin1String(nev));
  e->setMaxLength(hossz);
  return e;
}

QLineEdit* WebshopSzamMezo(QWidget* szulo, const char* nev, int jegyek) {
  QLineEdit* e = WebshopSzovegMezo(szulo, nev, jegyek);
  // The pattern also matches an empty text, so a caller that needs a number has to check for one.
  e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
  e->setMaximumWidth(80);
  return e;
}

QComboBox* WebshopValaszto(QWidget* szulo, const char* nev, const QStringList& elemek) {
  auto* c = new QComboBox(szulo);
  c->setObjectName(QLatin1String(nev));
  c->addItems(elemek);
  return c;
}

bool WebshopMezoHiba(QWidget* mezo, const QString& uzenet) {
  FigyelmeztetoUzenet(uzenet);
  if (mezo)
    mezo->setFocus();
  return false;
}
