/*
 * Decides whether a text is a real Hungarian tax number, in steps of rising cost: its shape, its
 * check digit, then the authority's taxpayer query on the first 8 digits. The query's answer goes
 * into a record that is emptied at the start of each check, so it holds nothing of an earlier
 * number. An outage is kept apart from a refusal: the yes-or-no check accepts the number then,
 * while the query with the detailed result reports it as unavailable.
 */
#include "taxauthority/adoszamellenorzes.h"

#include "common/szovegek.h"
#include "platform/ui/uzenetek.h"
#include "taxauthority/navcomm.h"
#include "taxauthority/navlog.h"
#include "taxauthority/navsemaertek.h"
#include "taxauthority/navvalasz.h"

namespace {

QString csakSzamjegyek(const QString& s) { return PatternSzamEsVagyBetu(s, false, false, false, true, false, false); }

// The queryTaxpayer answer's code ("1", "0", "-1", empty when the service
// is down) and, when valid, its values in the record.
QString adozoLekerdezes(const QString& torzs, TNAVAdoszambolCim& cim, bool csendes) {
  QString eredmeny =
      NavKomm().FuncNAVCOMM(QStringLiteral("queryTaxpayer"), torzs, QString(), 0, false, csendes);
  if (eredmeny == QLatin1String("COMMUNICATION_ERROR"))
    eredmeny.clear();
  const QString kod = eredmeny.section(QLatin1Char('|'), 0, 0);
  // An empty code means the service gave no verdict, which must not make a number invalid that
  // passed the offline checks.
  cim.Ervenyes = kod == QLatin1String("1") || kod.isEmpty();
  if (kod == QLatin1String("1")) {
    NavElem e;
    // The values follow the first bar as sibling elements, so they are wrapped in one root to be
    // parsed; bars further on stay in the text.
    NavValaszOlvasas(QStringLiteral("<a>%1</a>").arg(eredmeny.section(QLatin1Char('|'), 1)).toUtf8(), e);
    cim.Nev = e.ertek(QStringLiteral("nev"));
    cim.Orszag = e.ertek(QStringLiteral("orszag"));
    cim.Irsz = e.ertek(QStringLiteral("irsz"));
    cim.Varos = e.ertek(QStringLiteral("varos"));
    cim.Cim = e.ertek(QStringLiteral("cim"));
    cim.VatCode = e.ertek(QStringLiteral("vatcode"));
    cim.CountyCode = e.ertek(QStringLiteral("countycode"));
  }
  return kod;
}

// The outage check comes first, so the connection is not even initialised during a logged outage.
bool lekerdezheto(bool csendes) { return !NavlogSzerintUzemszunet(QString()) && NavKomm().FuncNAVCOMMInit(csendes); }

}  // namespace

bool IsMagyarAdoszam(const QString& adoszam, const QString& orszag) {
  if (adoszam.contains(QLatin1Char('/')) || adoszam.contains(QLatin1Char('\\')))
    return false;
  const QString szamjegyek = csakSzamjegyek(adoszam);
  const QString betukEsSzamjegyek = PatternSzamEsVagyBetu(adoszam, false, true, false, true, false, false);
  // A letter makes the two lengths differ, so "HU12345678" is refused here; callers that accept
  // the prefix strip it first.
  if (szamjegyek.size() != betukEsSzamjegyek.size() || (szamjegyek.size() != 8 && szamjegyek.size() != 11))
    return false;
  // Under a foreign country 8 or 11 digits may be that country's own number, so the check digit
  // has to confirm it.
  if (!orszag.trimmed().isEmpty() && !MagyarorszagE(orszag))
    return AdoszamCDVEllenorzes(adoszam);
  return true;
}

bool AdoszamCDVEllenorzes(const QString& adoszam) {
  QString szamjegyek = csakSzamjegyek(adoszam);
  if (szamjegyek.size() == 11)
    szamjegyek.truncate(8);
  if (szamjegyek.size() != 8)
    return false;
  // For 1234567 the weighted sum is 9+14+9+4+45+42+21 = 144, so the eighth digit must be 10-4 = 6:
  // 12345676 passes and 12345678 fails.
  static const int sulyok[] = {9, 7, 3, 1, 9, 7, 3};
  int osszeg = 0;
  for (int i = 0; i < 7; ++i)
    osszeg += szamjegyek.at(i).digitValue() * sulyok[i];
  // A sum ending in 0 needs its own case, since 10-0 would give 10, which no single digit can
  // equal.
  const int ellenorzo = osszeg % 10 == 0 ? 0 : 10 - osszeg % 10;
  return ellenorzo == szamjegyek.at(7).digitValue();
}

int CsoportosAdoszam(const QString& adoszam) {
  const QString szam = adoszam.trimmed().remove(QLatin1Char('-'));
  if (szam.size() != 11)
    return 0;
  return szam.at(8) == QLatin1Char('4') ? 4 : szam.at(8) == QLatin1Char('5') ? 5 : 0;
}

QString GetCustomerVatStatus(const QString& adoszam, const QString& orszag, const QString& euAdoszam) {
  if (adoszam == QLatin1String("-"))
    return QStringLiteral("PRIVATE_PERSON");
  if (!IsMagyarAdoszam(adoszam, orszag))
    return QStringLiteral("OTHER");
  // A foreign community number outweighs a well-formed Hungarian one.
  const QString eu = CommunityVatNumberType(euAdoszam);
  return !eu.isEmpty() && !eu.startsWith(QLatin1String("HU")) ? QStringLiteral("OTHER") : QStringLiteral("DOMESTIC");
}

bool ValosAdoszamEllenorzes(const QString& adoszam, bool online, TNAVAdoszambolCim& cim, bool huLevagas, bool csendes) {
  cim = TNAVAdoszambolCim{};
  QString szam = adoszam;
  szam.remove(QLatin1Char('-'));
  if (huLevagas && szam.size() == 10 && szam.startsWith(QLatin1String("HU"), Qt::CaseInsensitive))
    szam = szam.mid(2, 8);
  const auto uzenet = [&](const QString& eleje, const QString& vege) {
    if (!csendes)
      FigyelmeztetoUzenet(eleje + adoszam + vege);
  };
  const QString elotag = QStringLiteral("A megadott adószám (");
  const QString formaHiba = QStringLiteral(") formátuma alapján nem magyar adóalanyhoz tartozik!");
  // Only the first 8 characters are checked and queried; the VAT and county digits play no part
  // from here on.
  const QString torzs = szam.left(8).toUpper();
  if ((szam.size() != 8 && szam.size() != 11) || !IsMagyarAdoszam(torzs, QString())) {
    uzenet(elotag, formaHiba);
    return false;
  }
  if (!AdoszamCDVEllenorzes(torzs)) {
    uzenet(elotag, QStringLiteral(") nem valódi!"));
    return false;
  }
  cim.Ervenyes = true;
  // From here the number has passed offline, and it stays valid when no query is asked for or
  // possible.
  if (!online || !lekerdezheto(csendes))
    return true;
  const QString kod = adozoLekerdezes(torzs, cim, csendes);
  const QString nav = QStringLiteral("NAV online ellenőrzés alapján a megadott adószám (");
  if (kod == QLatin1String("-1"))
    uzenet(nav, QStringLiteral(") nem létezik!"));
  else if (kod == QLatin1String("0"))
    uzenet(nav, QStringLiteral(") nem érvényes!"));
  else if (kod.isEmpty() && !csendes)
    FigyelmeztetoUzenet(QStringLiteral("A NAV online adószám ellenőrző szolgáltatás jelenleg nem elérhető!"));
  return cim.Ervenyes;
}

bool ValosAdoszamEllenorzes(const QString& adoszam, bool huLevagas, bool csendes) {
  TNAVAdoszambolCim cim;
  return ValosAdoszamEllenorzes(adoszam, false, cim, huLevagas, csendes);
}

TNavAdozoEredmeny NavAdozoLekerdezes(const QString& adoszam, TNAVAdoszambolCim& cim) {
  // The offline check runs first, so a malformed number is reported as invalid even during an
  // outage.
  if (!ValosAdoszamEllenorzes(adoszam, false, cim, true, true))
    return TNavAdozoEredmeny::Ervenytelen;
  if (!lekerdezheto(true))
    return TNavAdozoEredmeny::NemElerheto;
  QString szam = adoszam;
  szam.remove(QLatin1Char('-'));
  // "HU12345678" has 10 characters and keeps its last 8; a number of 8 or 11 digits is kept whole
  // and then cut to its first 8.
  const QString kod = adozoLekerdezes(szam.right(szam.size() == 10 ? 8 : szam.size()).left(8), cim, true);
  if (kod == QLatin1String("1"))
    return TNavAdozoEredmeny::Talalt;
  if (kod == QLatin1String("-1"))
    return TNavAdozoEredmeny::NemLetezik;
  return kod.isEmpty() ? TNavAdozoEredmeny::NemElerheto : TNavAdozoEredmeny::Ervenytelen;
}
