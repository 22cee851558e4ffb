/*
 * Fills the blank name, address or number suffix of a partner record with what the tax authority
 * holds for its tax number. A gate first decides whether a query is worth making at all; the query
 * then runs behind a wait cursor and a progress window, and its answer is copied only into what
 * was left blank. The record is changed in place, and only after a valid answer, so a failed or
 * refused query leaves it as typed.
 */
#include "taxauthority/adoszambolcim.h"

#include <exception>

#include "common/beallitasok.h"
#include "common/szovegek.h"
#include "platform/ui/uzenetek.h"
#include "session/folyamatban.h"
#include "taxauthority/adoszamellenorzes.h"

namespace {

bool ures(const QString& s) { return s.trimmed().isEmpty(); }

// The country does not count: a record with only a country filled in still has a blank address.
bool cimUres(const TAdoszambolCimAdatok& a) { return ures(a.Irsz) && ures(a.Varos) && ures(a.Cim); }

bool lekerdezendo(const TAdoszambolCimAdatok& a, bool kenyszeritett) {
  // Dashes are left out of the count, so "12345678-1-42" counts as 11 characters.
  const qsizetype hossz = a.Adoszam.trimmed().remove(QLatin1Char('-')).size();
  if (!MagyarorszagE(a.Orszag) || (hossz != 8 && hossz != 11))
    return false;
  if (!ures(a.Nev) && !cimUres(a))
    return false;
  if (BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).isEmpty())
    return false;
  return kenyszeritett || BeallitasOlvas(QStringLiteral("NAVONLINE-VEVOTAXCHECKINV"), QStringLiteral("1")) == QLatin1String("1");
}

// An unreachable service leaves the number valid with nothing to fill: the
// typed values stay.
void kitoltes(TAdoszambolCimAdatok& a, const TNAVAdoszambolCim& nav) {
  if (ures(a.Nev) && !ures(nav.Nev))
    a.Nev = nav.Nev;
  // The address is taken whole or not at all, so typed and queried parts do not mix in one
  // address.
  if (cimUres(a) && !(ures(nav.Irsz) && ures(nav.Varos) && ures(nav.Cim))) {
    a.Orszag = nav.Orszag;
    a.Irsz = nav.Irsz;
    a.Varos = nav.Varos;
    a.Cim = nav.Cim;
  }
  // Only a bare 8-character number is extended: "12345678" with codes "2" and "41" becomes
  // "12345678-2-41".
  if (a.Adoszam.size() == 8 && nav.VatCode.size() == 1 && nav.CountyCode.size() == 2)
    a.Adoszam += QLatin1Char('-') + nav.VatCode + QLatin1Char('-') + nav.CountyCode;
}

// Closes the progress window however the query ends.
struct FolyamatAblak {
  FolyamatAblak() {
    if (FolyamatbanForm)
      FolyamatbanForm->Mutat(QStringLiteral("Online adószám ellenőrzés..."));
  }
  ~FolyamatAblak() {
    if (FolyamatbanForm)
      FolyamatbanForm->Bezar();
  }
};

}  // namespace

QString AdoszambolCimkitoltes(TAdoszambolCimAdatok& adatok, bool kenyszeritett) {
  if (!lekerdezendo(adatok, kenyszeritett))
    return QString();
  QString eredmeny = QStringLiteral("0");
  TNAVAdoszambolCim nav;
  bool ervenyes = false;
  try {
    // Both objects live inside the try block, so the progress window is closed before the catch
    // block shows its warning.
    HomokoraKurzor kurzor;
    FolyamatAblak folyamat;
    ervenyes = ValosAdoszamEllenorzes(adatok.Adoszam, true, nav, false, false);
  } catch (const std::exception&) {
    FigyelmeztetoUzenet(QStringLiteral("Az online adószám ellenőrzése nem sikerült!"));
    return eredmeny;
  }
  if (ervenyes) {
    eredmeny = QStringLiteral("1");
    kitoltes(adatok, nav);
  }
  return eredmeny;
}
