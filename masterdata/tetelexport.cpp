/*
 * Builds the function that gives each total-row cell its value: a SUM formula over the column's
 * range, a computed value or nothing.
 */
#include "masterdata/tetelexport.h"

#include "common/szamok.h"
#include "masterdata/nyilvexport.h"

std::function<QVariant(const TExportOszlop&, const QString&)> TetelOsszesitoExport(const TTetelOsszesenek& o,
                                                                                  const QStringList& mindigMezok) {
  // The totals and field names are captured by value, as the returned function outlives this call.
  return [o, mindigMezok](const TExportOszlop& oszlop, const QString& tartomany) -> QVariant {
    const QString& m = oszlop.Mezo;
    const QString osszeg = QStringLiteral("=SUM(") + tartomany + QLatin1Char(')');
    const bool egyDeviza = !o.Devizanem.trimmed().isEmpty();
    // Tested first, so these fields are summed even with mixed currencies.
    if (mindigMezok.contains(m))
      return osszeg;
    if (m == QLatin1String("NETTO") || m == QLatin1String("AFA") || m == QLatin1String("BRUTTO"))
      return egyDeviza ? QVariant(osszeg) : QVariant();
    // A net of 10 worth 4000 in base currency gives 400; a zero net leaves the cell empty.
    if (m == QLatin1String("ARFOLYAM"))
      return egyDeviza && o.Netto != 0 ? QVariant(KerekitesTizedesre(o.NettoBase / o.Netto, 4)) : QVariant();
    if (m == QLatin1String("MENNYISEG"))
      return o.Mee.isEmpty() ? QVariant() : QVariant(osszeg);
    if (m == QLatin1String("MEE"))
      return o.Mee.isEmpty() ? QVariant() : QVariant(o.Mee);
    return {};
  };
}
