/*
 * Keeps three function slots that other subsystems fill, each a function-local static returned by
 * reference, so it exists from its first use whatever the start-up order; PartnerAdozoLekerdezes
 * calls the first slot or its fallback.
 */
#include "masterdata/partnerszerkkapcsolatok.h"


TAdozoLekerdezes& AdozoLekerdezesSzolgaltatas() {
  static TAdozoLekerdezes szolgaltatas;
  return szolgaltatas;
}

std::function<bool(TMegrendelesUgyfel&)>& MegrendelesUgyfelAdatai() {
  static std::function<bool(TMegrendelesUgyfel&)> adatok;
  return adatok;
}

std::function<QString()>& LetoltottBejovoSzamlaAdoszama() {
  static std::function<QString()> adoszam;
  return adoszam;
}

QString PartnerAdozoLekerdezes(TAdoszambolCimAdatok& adatok, bool kenyszeritett) {
  const TAdozoLekerdezes& szolgaltatas = AdozoLekerdezesSzolgaltatas();
  return szolgaltatas ? szolgaltatas(adatok, kenyszeritett) : AdoszambolCimkitoltes(adatok, kenyszeritett);
}
