#pragma once
// The holder of the schema, seed and index scripts, compiled in as
// resources; a script is asked for by name ("CreateTableRendszerCegek").
#include <QHash>
#include <QString>
#include <QStringList>

class TScriptForm {
 public:
  TScriptForm();
  ~TScriptForm();
  // The script's lines; empty when there is no such script.
  QStringList Script(const QString& nev) const;
  bool VanScript(const QString& nev) const;

 private:
  QHash<QString, QString> m_paths;  // upper-cased name -> resource path
};

extern TScriptForm* ScriptForm;
