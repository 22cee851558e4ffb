#include "masterdata/partnerszerkkapcsolatok.h"

#include "common/beallitasok.h"
#include "common/szovegek.h"
#include "platform/ui/uzenetek.h"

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

bool AdozoLekerdezesIndokolt(const TAdozoAdatok& a, bool kenyszeritett) {
  QString szamjegyek = a.Adoszam.trimmed();
  szamjegyek.remove(QLatin1Char('-'));
  const bool szamok = !szamjegyek.isEmpty() &&
                      std::all_of(szamjegyek.cbegin(), szamjegyek.cend(), [](QChar c) { return c.isDigit(); });
  const bool cimUres = a.Irsz.trimmed().isEmpty() && a.Varos.trimmed().isEmpty() && a.Cim.trimmed().isEmpty();
  return MagyarorszagE(a.Orszag) && szamok && (szamjegyek.size() == 8 || szamjegyek.size() == 11) &&
         (a.Nev.trimmed().isEmpty() || cimUres) &&
         !BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).trimmed().isEmpty() &&
         (kenyszeritett || BeallitasOlvas(QStringLiteral("NAVONLINE-VEVOTAXCHECKINV"), QStringLiteral("1")) ==
                               QLatin1String("1"));
}

AdozoLekerdezesEredmeny AdoszambolCimkitoltes(TAdozoAdatok& adatok, bool kenyszeritett) {
  if (const TAdozoLekerdezes& szolgaltatas = AdozoLekerdezesSzolgaltatas())
    return szolgaltatas(adatok, kenyszeritett);
  if (!AdozoLekerdezesIndokolt(adatok, kenyszeritett))
    return AdozoLekerdezesEredmeny::NemFutott;
  FigyelmeztetoUzenet(QStringLiteral("Az online adószám ellenőrzése nem sikerült!"));
  return AdozoLekerdezesEredmeny::Sikertelen;
}
