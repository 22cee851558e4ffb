/*
 * Decides whether a cash document fits under the monthly limit. KeszpenzLimitEllenorzes first lets
 * through the cases the limit does not cover, then adds the document's gross in the base currency
 * to the partner's cash invoices of the month, which it sums from the database. The exemptions
 * come first, so the exempt cases run no query.
 */
#include "common/keszpenzlimit.h"

#include "common/datumido.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "session/foablakadatok.h"

namespace {

// Without open address rows the buyer cannot be shown to be exempt, so the limit applies.
bool limitNelkuliVevo(const Lekerdezes* cimbontas) {
  if (!cimbontas || !cimbontas->Active())
    return false;
  if (cimbontas->AsString(QStringLiteral("VEVO_ADOSZAM")).trimmed() == QLatin1String("-"))
    return true;
  return !cimbontas->AsString(QStringLiteral("VEVO_EUADOSZAM")).trimmed().isEmpty();
}

double haviKeszpenzesSzamlak(int ugyfelId, const QDate& datum) {
  QDate elso = datum;
  QDate utolso;
  IdoszakDatumok(elso, utolso, QStringLiteral("HO"));
  Lekerdezes q(MainConnection);
  // The upper bound is the day after utolso, exclusive, so an invoice with a time of day on the
  // last day still counts. With no invoices the sum is null, which coalesce turns into 0.
  q.Open(QStringLiteral("select coalesce(sum(sz.FIZETENDO * sz.ARFOLYAM), 0) as SUMFIZETENDO from SZAMLA sz, FIZMOD f "
                        "where sz.FIZMODKOD = f.ID and f.KP = 'T' and sz.UGYFELID = ? "
                        "and sz.TIPUSINFO <> 'F' and sz.TIPUSINFO <> 'N' and sz.KELT >= ? and sz.KELT < ?"),
         {ugyfelId, elso, utolso.addDays(1)});
  return q.AsFloat(QStringLiteral("SUMFIZETENDO"));
}

}  // namespace

bool KeszpenzLimitEllenorzes(const Lekerdezes* cimbontas, int ugyfelId, quint8 vegTizedes, const QDate& datum,
                             double netto, double afa, const QString& devizanem, double arfolyam) {
  if (datum < QDate(2013, 1, 1))
    return true;
  if (RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Készpénzfizetés limit figyelése"),
                    QStringLiteral("1")) != QLatin1String("1"))
    return true;
  if (limitNelkuliVevo(cimbontas))
    return true;
  const double brutto = KerekitesTizedesre(netto, vegTizedes) + KerekitesTizedesre(afa, vegTizedes);
  double osszesen = devizanem == Foablak().FoDevizanem ? KeszpenzKerekites(brutto) : brutto * arfolyam;
  if (ugyfelId > 0)
    osszesen += haviKeszpenzesSzamlak(ugyfelId, datum);
  // Reaching the limit exactly is allowed: a gross of 1000 at rate 400 gives 400000, which passes
  // beside 1100000 of earlier invoices but not beside 1100001.
  return osszesen <= KeszpenzLimit;
}
