/*
 * Supplies two defaults to windows that load a working copy: the warehouse for a line that has
 * none, and the partner's billing data written into the working address row.
 */
#include "common/kiallitasbetoltes.h"

#include "common/adatlekerdezesek.h"
#include "common/cimblokk.h"
#include "common/cimbontas.h"
#include "platform/db/lekerdezes.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

int ForrasTetelRaktar() {
  // An empty list means no restriction here, so the default warehouse is asked for; "3, 5" gives
  // 3.
  const QString engedelyezett = EngedelyezettRaktarakLekerdezes().trimmed();
  if (!engedelyezett.isEmpty())
    return engedelyezett.section(QLatin1Char(','), 0, 0).trimmed().toInt();
  Lekerdezes q(MainConnection);
  return AlapertelmezettIdLekerdezes(q, QStringLiteral("RAKTAR"));
}

void UgyfelCimbontasIras(const TCimbontasSor& sor, const Lekerdezes& u, const QString& egyebLent) {
  const auto t = [&u](const char* mezo) { return u.AsString(QString::fromLatin1(mezo)).trimmed(); };
  Lekerdezes c(MainConnection);
  CimbontasSorLetrehozas(c, sor, true);
  // There is no where clause: the working table must hold only this address row. VEVOADATOK = 'T'
  // marks the row as filled.
  c.ExecSQL(QStringLiteral("update ") + sor.tabla + QStringLiteral(" set VEVOADATOK = 'T', VEVO_ORSZAG = ?, VEVO_IRSZ = ?, "
                           "VEVO_VAROS = ?, VEVO_UTCA = ?, VEVO_ADOSZAM = ?, VEVO_EUADOSZAM = ?, VEVO_EGYEBLENT = ?"),
            {t("SZLAORSZAG"), t("SZLAIRSZ"), t("SZLAVAROS"), t("SZLACIM"), t("ADOSZAM"), t("EUADOSZAM"), egyebLent});
}
