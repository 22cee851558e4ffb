// The code page conversions: any bytes through each code page and back
// keep their count, and XML element text decodes to what was encoded.
#include <cstdint>
#include <cstdlib>

#include "common/kodlap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* adat, size_t meret) {
  const QByteArray bajtok(reinterpret_cast<const char*>(adat), static_cast<qsizetype>(meret));
  for (const char* kodlap : {"CP1250", "CP852", "CP437", "ISO-8859-2"}) {
    const QString szoveg = KodlaprolAlakitas(bajtok, kodlap);
    if (KodlapraAlakitas(szoveg, kodlap).size() != bajtok.size())
      abort();
  }
  Win1250ToUTF8(bajtok);
  QString szoveg = QString::fromUtf8(bajtok);
  for (QChar& c : szoveg)
    if (c.unicode() < 32 && c != QLatin1Char('\n'))
      c = QLatin1Char('?');
  if (XMLSzovegDekodolas(XMLSzovegKodolas(szoveg)) != szoveg)
    abort();
  return 0;
}
