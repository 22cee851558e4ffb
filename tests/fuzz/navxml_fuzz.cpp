// The answer reader of the online invoice interface, which reads the
// incoming invoice data too: any bytes become a tree no deeper than its
// limit, and the results built from it keep only valid amounts.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/kulsoadat/kulsokorlat.h"
#include "taxauthority/navcomm.h"
#include "taxauthority/navvalasz.h"

namespace {

int melyseg(const NavElem& gyoker) {
  int legmelyebb = 0;
  std::vector<std::pair<const NavElem*, int>> verem{{&gyoker, 0}};
  while (!verem.empty()) {
    const auto [e, m] = verem.back();
    verem.pop_back();
    legmelyebb = std::max(legmelyebb, m);
    for (const NavElem& g : e->gyerekek)
      verem.emplace_back(&g, m + 1);
  }
  return legmelyebb;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* adat, size_t meret) {
  NavElem gyoker;
  const bool olvasott =
      NavValaszOlvasas(QByteArray::fromRawData(reinterpret_cast<const char*>(adat), static_cast<qsizetype>(meret)), gyoker);
  if (melyseg(gyoker) > KulsoKorlat::Melyseg)
    abort();
  if (!olvasott)
    return 0;
  NavTranzakcioStatusz(gyoker);
  NavAdozoEredmeny(gyoker);
  std::vector<NavSzamlaFej> fejek;
  if (NavSzamlaFejek(gyoker, fejek))
    for (const NavSzamlaFej& f : fejek)
      if (!KulsoSzamRendben(f.NETTO) || !KulsoSzamRendben(f.NETTOBASE) || !KulsoSzamRendben(f.AFA) ||
          !KulsoSzamRendben(f.AFABASE))
        abort();
  return 0;
}
