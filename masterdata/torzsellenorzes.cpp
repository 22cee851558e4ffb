/*
 * Gives the code-list panels shared helpers for creating named controls, cleaning text, refusing
 * input and finding duplicates.
 */
#include "masterdata/torzsellenorzes.h"

#include <QCheckBox>
#include <QLineEdit>

#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"

QString TorzsSzovegNormalizalas(QLineEdit* mezo) {
  QString s = mezo->text();
  // The two-character breaks are replaced first, so "A\r\nB" becomes "A B" with one blank instead
  // of two.
  s.replace(QLatin1String("\r\n"), QLatin1String(" "))
      .replace(QLatin1String("\n\r"), QLatin1String(" "))
      .replace(QLatin1Char('\n'), QLatin1Char(' '))
      .replace(QLatin1Char('\r'), QLatin1Char(' '));
  s = s.trimmed();
  mezo->setText(s);
  return s;
}

bool TorzsHiba(QWidget* mezo, const QString& uzenet) {
  FigyelmeztetoUzenet(uzenet);
  if (mezo)
    mezo->setFocus();
  // The constant false lets a check show its warning and fail in a single return statement.
  return false;
}

bool TorzsErtekMasikSoron(const QString& tabla, const QString& mezo, const QVariant& ertek, int torzsId) {
  Lekerdezes q(MainConnection);
  // Names of tables and columns cannot be bound as parameters, so they are joined into the text.
  // The id test keeps a row from clashing with itself.
  q.Open(QStringLiteral("select count(*) as db from ") + tabla + QStringLiteral(" where ") + mezo +
             QStringLiteral("=? and id<>?"),
         {ertek, torzsId});
  return q.AsInteger(QStringLiteral("db")) > 0;
}

QCheckBox* TorzsJelolo(QWidget* szulo, const QString& nev, const QString& felirat) {
  auto* cb = new QCheckBox(felirat, szulo);
  cb->setObjectName(nev);
  return cb;
}

QLineEdit* TorzsMezo(QWidget* szulo, const QString& nev, int hossz) {
  auto* m = new QLineEdit(szulo);
  m->setObjectName(nev);
  m->setMaxLength(hossz);
  return m;
}
