// The number-format and shared-string reader of .xls workbooks (compound
// file, BIFF8 records): whatever the bytes, it ends within bounds and marks
// only cells a sheet may hold.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "companions/tablaolvaso/xlsformatum.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* adat, size_t meret) {
  const QByteArray bajtok = QByteArray::fromRawData(reinterpret_cast<const char*>(adat), static_cast<qsizetype>(meret));
  XlsCellaJelek jelek;
  XlsCellaJelolesek(bajtok, jelek);
  for (const XlsSzazalekok* cellak : {&jelek.szazalekok, &jelek.nulSzovegek})
    for (const auto& [lap, helyek] : *cellak)
      for (const auto& [sor, oszlop] : helyek)
        if (sor < 0 || sor > 0xFFFF || oszlop < 0)
          abort();
  return 0;
}
