// The data collector's text on any bytes: a file past the limits gives no
// text, one within them lines without line breaks and within the line
// limit, and every line, read with the recognised or any fixed layout for
// every document kind, gives a mark's reason or fields within the line and a
// quantity within the limits of every outside number.
#include <cstdint>
#include <cstdlib>

#include "imports/adatgyujtosorok.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* adat, size_t meret) {
  const QByteArray bajtok(reinterpret_cast<const char*>(adat), static_cast<qsizetype>(meret));
  QString szoveg;
  if (AdatgyujtoFajlSzoveg(bajtok, szoveg).fajta != TAdatgyujtoFajlHiba::Nincs) {
    if (!szoveg.isEmpty())
      abort();
    return 0;
  }
  const QStringList sorok = AdatgyujtoSorok(szoveg);
  if (sorok.isEmpty())
    return 0;
  QList<TAdatgyujtoOszlopok> elrendezesek{AdatgyujtoFelismeres(sorok.first())};
  for (const char* nev : {"nincs", "tabulátor", "vessző"}) {
    TAdatgyujtoOszlopok o;
    o.Szeparator = AdatgyujtoSzeparator(QString::fromUtf8(nev));
    o.Vonalkod = meret % 3;
    o.Mennyiseg = 2;
    o.Gyariszam = 9;
    elrendezesek << o;
  }
  if (sorok.size() > AdatgyujtoKorlat::Sorok)
    abort();
  for (const QString& sor : sorok) {
    if (sor.contains(QLatin1Char('\n')) || sor.contains(QLatin1Char('\r')) || sor.size() > AdatgyujtoKorlat::SorHossz)
      abort();
    for (const TAdatgyujtoOszlopok& o : elrendezesek)
      for (const char* tipus : {"S", "L", "W"}) {
        const TAdatgyujtoSor s = AdatgyujtoSorBontas(sor, o, QString::fromLatin1(tipus), 2);
        if (!KulsoSzamRendben(s.Mennyiseg) || s.Vonalkod.size() > sor.size() || s.Gyariszam.size() > sor.size())
          abort();
        if (!s.Hiba.isEmpty() && !HibasSorJelolt(sor + HibasSorJel(s.Hiba)))
          abort();
      }
  }
  return 0;
}
