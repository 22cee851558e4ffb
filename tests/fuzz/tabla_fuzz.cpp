// The workbook reader of "tablaolvaso" on .xlsx files, and the program's
// check of the reader's answer. Whatever the reader reads, the program must
// take back unchanged. .xls files go to freexl, which crashes on hostile
// files: the child process holds those (tests/report/hibas).
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "companions/tablaolvaso/tablaolvasas.h"

namespace {

QString fajlba(const uint8_t* adat, size_t meret) {
  static QTemporaryDir mappa;
  const QString fajl = mappa.filePath(QStringLiteral("munkafuzet"));
  QFile f(fajl);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    abort();
  f.write(reinterpret_cast<const char*>(adat), static_cast<qint64>(meret));
  return fajl;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* adat, size_t meret) {
  const QByteArray bajtok = QByteArray::fromRawData(reinterpret_cast<const char*>(adat), static_cast<qsizetype>(meret));
  std::vector<Munkalap> lapok;
  TablaFolyamOlvasas(bajtok, lapok);
  if (!bajtok.startsWith("PK"))
    return 0;
  if (TablaOlvasas(fajlba(adat, meret), lapok) != TablaOlvasasEredmeny::Rendben)
    return 0;
  std::vector<Munkalap> visszaolvasott;
  if (!TablaFolyamOlvasas(TablaFolyamIras(lapok), visszaolvasott) || visszaolvasott.size() != lapok.size())
    abort();
  return 0;
}
