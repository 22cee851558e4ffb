// The fixed-position statement reader on any bytes: it never fails on data
// within the limits, and every line it gives is within the line limit and
// holds no line break.
#include <cstdint>
#include <cstdlib>

#include "finance/kivonatolvasas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* adat, size_t meret) {
  const QByteArray bajtok(reinterpret_cast<const char*>(adat), static_cast<qsizetype>(meret));
  QStringList sorok;
  if (!KivonatSorok(bajtok, sorok))
    abort();
  for (const QString& sor : sorok)
    if (sor.size() > KivonatKorlat::SorHossz || sor.contains(QLatin1Char('\n')) || sor.contains(QLatin1Char('\r')))
      abort();
  return 0;
}
