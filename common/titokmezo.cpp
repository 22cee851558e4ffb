/*
 * Empties a secret field once the user edits a field of the host it belongs to, and marks the
 * secret's own widget with a dynamic property. The query reads that mark later, so no other state
 * is kept.
 */
#include "common/titokmezo.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVariant>

namespace {

const char kUjraKell[] = "titokUjraKell";

// A secret set by the window (the stored one) goes; one the user typed stays.
void taroltTitokTorlese(QLineEdit* titok) {
  // QLineEdit's setText clears the modified flag, so text put in by code counts as stored.
  if (titok->isModified() || titok->text().isEmpty())
    return;
  titok->setText(QString());
  titok->setProperty(kUjraKell, true);
}

}  // namespace

void TitokKiszolgalohozKotes(QLineEdit* titok, const QList<QWidget*>& kiszolgaloMezok,
                             const std::function<void()>& tovabbi) {
  const auto torles = [titok, tovabbi] {
    taroltTitokTorlese(titok);
    if (tovabbi)
      tovabbi();
  };
  // These signals fire on user action only; filling the fields from code keeps the secret.
  for (QWidget* mezo : kiszolgaloMezok) {
    if (auto* sor = qobject_cast<QLineEdit*>(mezo)) {
      QObject::connect(sor, &QLineEdit::textEdited, titok, torles);
    } else if (auto* lista = qobject_cast<QComboBox*>(mezo)) {
      QObject::connect(lista, &QComboBox::activated, titok, torles);
      if (lista->lineEdit())
        QObject::connect(lista->lineEdit(), &QLineEdit::textEdited, titok, torles);
    }
  }
}

bool TitokUjraKell(const QLineEdit* titok) { return titok->property(kUjraKell).toBool() && titok->text().isEmpty(); }
