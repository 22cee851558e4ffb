// The information file of a backup: any bytes load, and what was loaded
// writes out and loads back the same.
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "app/informaciosfajl.h"

namespace {

QString fajlba(const QByteArray& tartalom, const char* nev) {
  static QTemporaryDir mappa;
  const QString fajl = mappa.filePath(QLatin1String(nev));
  QFile f(fajl);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    abort();
  f.write(tartalom);
  return fajl;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* adat, size_t meret) {
  TInformaciosFajl info;
  if (!info.Betoltes(fajlba(QByteArray(reinterpret_cast<const char*>(adat), static_cast<qsizetype>(meret)), "be.gri")))
    abort();
  const QString ki = fajlba({}, "ki.gri");
  TInformaciosFajl ujra;
  if (!info.Mentes(ki) || !ujra.Betoltes(ki) || ujra.Szoveg() != info.Szoveg())
    abort();
  return 0;
}
