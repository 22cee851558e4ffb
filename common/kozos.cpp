#include "common/kozos.h"

#include <QSysInfo>

QString SzamitogepNev() { return QSysInfo::machineHostName(); }

int BuildSzamVerziobol(const QString& verzio) {
  const qsizetype dot = verzio.lastIndexOf(QLatin1Char('.'));
  bool ok = false;
  const int build = verzio.mid(dot + 1).toInt(&ok);
  return ok ? build : 0;
}
