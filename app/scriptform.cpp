#include "app/scriptform.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>

TScriptForm* ScriptForm = nullptr;

namespace {

// Upper-cased script name -> resource path.
const QHash<QString, QString>& scriptUtvonalak() {
  static const QHash<QString, QString> utvonalak = [] {
    QHash<QString, QString> h;
    QDirIterator it(QStringLiteral(":/sql"), {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      h.insert(QFileInfo(path).completeBaseName().toUpper(), path);
    }
    return h;
  }();
  return utvonalak;
}

}  // namespace

QStringList SQLScript(const QString& nev) {
  QFile f(scriptUtvonalak().value(nev.toUpper()));
  if (!f.open(QIODevice::ReadOnly))
    return {};
  QString text = QString::fromUtf8(f.readAll());
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (text.endsWith(QLatin1Char('\n')))
    text.chop(1);
  return text.split(QLatin1Char('\n'));
}

bool SQLScriptLetezik(const QString& nev) { return scriptUtvonalak().contains(nev.toUpper()); }

TScriptForm::TScriptForm() { ScriptForm = this; }

TScriptForm::~TScriptForm() {
  if (ScriptForm == this)
    ScriptForm = nullptr;
}
