// The document-line import's numbers on any cells: the quantity, price and
// discount it reads are within the limits of every outside number, and the
// line's amounts computed from them either stay within the columns' range
// or are refused before the line is written (TetelArakRendben); overflowing
// casts and integer overflows stop the run.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "common/importcella.h"
#include "imports/tetelarak.h"

namespace {

// A cell from the next bytes: a number of 8 bytes, or a text up to a NUL.
Cella cella(const uint8_t*& adat, size_t& meret) {
  Cella c;
  if (meret == 0)
    return c;
  const uint8_t fajta = *adat++;
  --meret;
  if (fajta % 2 == 0 && meret >= sizeof(double)) {
    double d = 0;
    std::memcpy(&d, adat, sizeof d);
    adat += sizeof d;
    meret -= sizeof d;
    c.tipus = CellaTipus::Szam;
    c.ertek = d;
    c.szazalek = fajta % 4 == 0;
    return c;
  }
  const size_t hossz = strnlen(reinterpret_cast<const char*>(adat), meret);
  c.tipus = CellaTipus::Szoveg;
  c.ertek = QString::fromUtf8(reinterpret_cast<const char*>(adat), qsizetype(hossz));
  adat += hossz < meret ? hossz + 1 : hossz;
  meret -= hossz < meret ? hossz + 1 : hossz;
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* adat, size_t meret) {
  if (meret < 2)
    return 0;
  const uint8_t beallitas = adat[0];
  ++adat;
  --meret;
  const Cella mennyisegCella = cella(adat, meret);
  const Cella arCella = cella(adat, meret);
  const Cella kedvezmenyCella = cella(adat, meret);
  ImportCellaSzoveg(arCella);
  double mennyiseg = 0, ar = 0, kedvezmeny = 0;
  qint64 egesz = 0;
  ImportCellaEgesz(mennyisegCella, egesz);
  if (!ImportCellaSzam(mennyisegCella, mennyiseg) || !ImportCellaSzam(arCella, ar))
    return 0;
  if (!KulsoSzamRendben(mennyiseg) || !KulsoSzamRendben(ar))
    abort();
  if (ImportCellaSzazalek(kedvezmenyCella, kedvezmeny) && !KulsoSzamRendben(kedvezmeny))
    return 0;
  static const double kulcsok[] = {0, 5, 18, 27};
  const TTetelArak a = TetelArszamitas(ar, beallitas & 1, mennyiseg, kulcsok[(beallitas >> 1) & 3], kedvezmeny,
                                       quint8((beallitas >> 3) & 3), quint8((beallitas >> 5) & 3), beallitas & 0x80);
  if (TetelArakRendben(a))
    for (double v : {a.Netto, a.Afa, a.Brutto, a.EgysegarNetto, a.EgysegarBrutto})
      if (!KulsoSzamRendben(v))
        abort();
  return 0;
}
