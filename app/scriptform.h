#pragma once
// The holder of the schema, seed and index scripts, compiled in as
// resources; a script is asked for by name ("CreateTableRendszerCegek").
#include <QString>
#include <QStringList>

// The script's lines, read from the resources without a holder; empty when
// there is no such script.
QStringList SQLScript(const QString& nev);
bool SQLScriptLetezik(const QString& nev);

class TScriptForm {
 public:
  TScriptForm();
  ~TScriptForm();
  QStringList Script(const QString& nev) const { return SQLScript(nev); }
  bool VanScript(const QString& nev) const { return SQLScriptLetezik(nev); }
};

extern TScriptForm* ScriptForm;
