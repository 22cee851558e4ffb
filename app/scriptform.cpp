#include "app/scriptform.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

TScriptForm* ScriptForm = nullptr;

TScriptForm::TScriptForm() {
  QDirIterator it(QStringLiteral(":/sql"), {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    m_paths.insert(QFileInfo(path).completeBaseName().toUpper(), path);
  }
  ScriptForm = this;
}

TScriptForm::~TScriptForm() {
  if (ScriptForm == this)
    ScriptForm = nullptr;
}

bool TScriptForm::VanScript(const QString& nev) const { return m_paths.contains(nev.toUpper()); }

QStringList TScriptForm::Script(const QString& nev) const {
  QFile f(m_paths.value(nev.toUpper()));
  if (!f.open(QIODevice::ReadOnly))
    return {};
  QString text = QString::fromUtf8(f.readAll());
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (text.endsWith(QLatin1Char('\n')))
    text.chop(1);
  return text.split(QLatin1Char('\n'));
}
