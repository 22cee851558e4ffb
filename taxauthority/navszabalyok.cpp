/*
 * Checks invoice data by plain comparison and returns the text of the first rule broken, so the
 * order of the tests decides which message the user sees. An empty string means the rule holds.
 * The functions keep no state and can be called in any order; they share two helpers, one that
 * treats a lone hyphen as no tax number and one that cuts a number to its first 8 characters in
 * upper case.
 */
#include "taxauthority/navszabalyok.h"

#include "common/adoszamszoveg.h"
#include "common/afacase.h"
#include "common/szovegek.h"
#include "taxauthority/adoszamellenorzes.h"
#include "taxauthority/navsemaertek.h"

namespace {

bool ures(const QString& adoszam) {
  const QString t = adoszam.trimmed();
  return t.isEmpty() || t == QLatin1String("-");
}

QString elsoNyolc(const QString& adoszam) { return adoszam.trimmed().left(8).toUpper(); }

}  // namespace

QString ForditottAfaVevoHiba(const QString& adoszam, const QString& euAdoszam, const QString& orszag) {
  // Only the domestic number may be a "-" placeholder; an EU number counts as given as soon as it
  // is not blank.
  if (ures(adoszam) && euAdoszam.trimmed().isEmpty())
    return QStringLiteral("Fordított ÁFA-s számla kiállításhoz adja meg a vevő adószámát!");
  // The length is taken after trimming but with hyphens: "12345678-2-42" has 13 characters and
  // passes, "12345678" has 8 and is refused.
  if ((orszag.trimmed().isEmpty() || MagyarorszagE(orszag)) && adoszam.trimmed().size() < 11)
    return QStringLiteral("Fordított ÁFA-s számlán a vevő teljes adószámának feltüntetése kötelező!");
  if (!IsMagyarAdoszam(adoszam, orszag))
    return QStringLiteral("A NAV online adatszolgáltatás szabályai miatt a belföldi fordított adózás (FAD) "
                          "adómentességi okot nem használhatja külföldi vevő esetén!");
  return QString();
}

QString CsoportosVevoAdoszamHiba(const QString& adoszam, const QString& ugyfelAdatok) {
  // Only results 4 and 5 matter here; for any other the rule holds and the customer text is not
  // read.
  const int csoport = CsoportosAdoszam(adoszam);
  if (csoport == 4)
    return QStringLiteral("Csoportos adóalany esetén a vevő csoportazonosítójának első 8 karakterét (és nem az "
                          "adószámát) kell feltüntetni az adószám mezőben!\rKattintson duplán a vevő neve alatt "
                          "található adatokra és javítsa az adószámot!");
  if (csoport != 5)
    return QString();
  if (!adoszam.trimmed().startsWith(QLatin1String("177")))
    return QStringLiteral("Hibás adószám: A csoportos (5-ös) adószámnak 177-el kell kezdődnie!");
  if (CsopAdoszamDetektFromBox(ugyfelAdatok).startsWith(QLatin1String("177")))
    return QStringLiteral("Hibás egyéni adószám: A megadott egyéni (4-es) adószám nem kezdődhet 177-el!");
  return QString();
}

bool AdoszamElsoNyolcElter(const QString& a, const QString& b) { return elsoNyolc(a) != elsoNyolc(b); }

QString AzonosAdoszamHiba(const QString& kiallitoAdoszam, const QString& vevoAdoszam) {
  if (AdoszamElsoNyolcElter(kiallitoAdoszam, vevoAdoszam))
    return QString();
  // Reached only when the first 8 characters agree. Both numbers must be of a group for the longer
  // explanation; otherwise it is simply the same taxpayer.
  if (CsoportosAdoszam(kiallitoAdoszam) != 0 && CsoportosAdoszam(vevoAdoszam) != 0)
    return QStringLiteral(
        "Csoportos adóalany csoporton belül számlát nem állíthat ki, csak számviteli bizonylatot!\r\n\r\nAz ÁFA "
        "törvény alapján kizárólag adóalanyok között állítható ki számla, egy adóalanyon belül nem történhet számla "
        "kiállítás! ÁFA csoport esetében maga az ÁFA csoport minősül adóalanynak, ezért a csoporton belül nem lehet "
        "számlát kiállítani!");
  return QStringLiteral("A kiállító és a vevő adószáma (első 8 karakter) nem lehet azonos!");
}

QString KiallitoCegAdoszamHiba(const QString& kiallitoAdoszam, const QString& cegAdoszam) {
  // Separators are dropped before the cut, so the company's number may be stored with or without
  // hyphens. The issuer's side is only trimmed and cut.
  const QString ceg = PatternSzamEsVagyBetu(cegAdoszam, false, false, false, true, false, false).left(8);
  const QString kiallito = elsoNyolc(kiallitoAdoszam);
  if (kiallito == ceg.toUpper())
    return QString();
  return QStringLiteral("A kiállító adószáma (") + kiallito +
         QStringLiteral(") eltér a NAV Online számla rendszerben regisztrált adószámtól (") + ceg +
         QStringLiteral(")! ");
}

QString AfaCaseVevoHiba(int navCaseId, const QString& vevoStatusz, bool storno, const QString& afakulcsNev) {
  // Stands before the storno exit, because a storno also needs a case; the customer tests below do
  // not apply to it.
  if (navCaseId <= 0)
    return QStringLiteral("Az alábbi ÁFA kulcsnál nem adta meg a Törzsadatoknál az adómentesség okát:\r") +
           afakulcsNev;
  if (storno)
    return QString();
  const bool belfoldi = vevoStatusz == QLatin1String("DOMESTIC");
  if (navCaseId == 8)
    return QStringLiteral("A Területi hatályon kívül adómentességi ok már nem használható!");
  if (navCaseId == 13 && !belfoldi)
    return QStringLiteral("A Belföldi fordított adózás adómentességi csak belföldi adóalany esetén választható!");
  // These three cases demand OTHER, while case 4 below refuses only DOMESTIC and so lets a private
  // person through.
  if ((navCaseId == 3 || navCaseId == 9 || navCaseId == 10) && vevoStatusz != QLatin1String("OTHER"))
    return QStringLiteral("A(z) ") + GetAfaCaseReason(navCaseId, false, false, false) +
           QStringLiteral(" adómentességi ok nem választható magánszemély, illetve belföldi adóalany esetén!");
  if (navCaseId == 4 && belfoldi)
    return QStringLiteral("Az EU-s új közlekedési eszköz értékesítés adómentességi ok nem választható belföldi "
                          "adóalany esetén!");
  return QString();
}
