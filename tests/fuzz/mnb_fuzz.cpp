// The central bank's rate page: any text gives only plausible rates.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "app/mnbarfolyamoldal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* adat, size_t meret) {
  const QString oldal = QString::fromUtf8(reinterpret_cast<const char*>(adat), static_cast<qsizetype>(meret));
  for (const TMNBArfolyam& a : MNBArfolyamTablazat(oldal.split(QLatin1Char('\n'))))
    if (!std::isfinite(a.ertek) || a.ertek <= 0 || a.ertek > 1e9 || a.devizanem.isEmpty() || a.datum.year() < 1900 ||
        a.datum.year() > 9999)
      abort();
  return 0;
}
