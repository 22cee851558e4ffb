#include "session/kapcsolatvesztes.h"

#include "platform/db/adatbazis.h"

namespace {

std::function<bool(const AdatbazisHiba&)>& kezelo() {
  static std::function<bool(const AdatbazisHiba&)> k;
  return k;
}

}  // namespace

void KapcsolatVesztesKezeloBeallitas(std::function<bool(const AdatbazisHiba&)> k) { kezelo() = std::move(k); }

bool MegszakadtKapcsolatHelyreallitasa(const AdatbazisHiba& hiba) {
  if (!kezelo())
    throw hiba;
  return kezelo()(hiba);
}
