/*
 * Filters the stock-sufficiency statement down to the rows where the stock left after the document
 * is less than what is reserved, and turns each into one line of text.
 */
#include "sales/foglalashiany.h"

#include "common/keszlet.h"
#include "common/keszletellenorzes.h"
#include "platform/db/lekerdezes.h"

QStringList FoglalasHianyLista(const QString& fejTipus, int fejId, bool sajatNelkul, const QString& munkaTabla,
                               int partnerId) {
  const QString tabla = MunkaTablaNev(munkaTabla);
  const bool tobbRaktar = TobbRaktarVan(true);
  QStringList lista;
  Lekerdezes q(MainConnection);
  // Both sides are rounded to six decimals, so floating-point noise makes no shortage. Stock 10,
  // document 4 and reserved 7 give 6 < 7, which is listed; reserved 6 is not.
  for (q.Open(QStringLiteral("select coalesce((select tmp.TERMEKNEV from ") + tabla +
                  QStringLiteral(" tmp where tmp.TERMEKID = e.termekid order by tmp.ID limit 1), e.termeknev) as nev, "
                                 "e.megnevezes from (") +
                  KeszletElegendosegSQL(fejTipus, fejId, sajatNelkul, munkaTabla, true, partnerId, QString()) +
                  QStringLiteral(") e where e.foglalt > 0 and round((e.keszlet - coalesce(e.summennyiseg, 0))::numeric, "
                                 "6) < round(e.foglalt::numeric, 6) order by 1, 2"));
       !q.Eof(); q.Next())
    lista << q.AsString(QStringLiteral("nev")) +
                 (tobbRaktar ? QStringLiteral(" (Raktár: ") + q.AsString(QStringLiteral("megnevezes")) + QLatin1Char(')')
                             : QString());
  return lista;
}
