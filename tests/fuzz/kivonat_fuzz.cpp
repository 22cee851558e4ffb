// The fixed-position statement reader on any bytes: past a limit it gives
// no lines; within them every line is within the line limit and holds no
// line break and no NUL; every line's remittance word is a blank-free part
// of it, and its amount, read as the import reads it, is either refused or
// a positive number within the statement's limit.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "finance/kivonatolvasas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* adat, size_t meret) {
  const QByteArray bajtok(reinterpret_cast<const char*>(adat), static_cast<qsizetype>(meret));
  QStringList sorok;
  if (KivonatSorok(bajtok, sorok).fajta != TKivonatHiba::Nincs) {
    if (!sorok.isEmpty())
      abort();
    return 0;
  }
  for (const QString& sor : sorok) {
    if (sor.size() > KivonatKorlat::SorHossz || sor.contains(QLatin1Char('\n')) || sor.contains(QLatin1Char('\r')) ||
        sor.contains(QChar(0)))
      abort();
    const QString szo = KivonatSzamlaszamSzo(sor);
    if (szo.contains(QLatin1Char(' ')) || !sor.contains(szo))
      abort();
    bool szam = false;
    double osszeg = -1;
    const KivonatOsszegHiba h = KivonatOsszeg(KivonatOsszegSzovegbol(sor, szam), szam, osszeg);
    if (h == KivonatOsszegHiba::Rendben ? !(osszeg > 0 && osszeg <= KivonatKorlat::Osszeg) : osszeg != 0)
      abort();
  }
  return 0;
}
