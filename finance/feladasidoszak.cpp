#include "finance/feladasidoszak.h"

#include <QStringList>

#include "common/beallitasok.h"
#include "common/szurofeltetel.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/tomegesolvasas.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"

QString FeladasDatumFeltetelek(const TFeladasIdoszak& idoszak) {
  QStringList feltetelek, leiras;
  DatumTartomanySzures(feltetelek, leiras, QStringLiteral("sz.kelt"), idoszak.kelttol, idoszak.keltig, QString());
  DatumTartomanySzures(feltetelek, leiras, QStringLiteral("sz.teljesites"), idoszak.teljesitestol,
                       idoszak.teljesitesig, QString());
  return feltetelek.isEmpty() ? QString() : QLatin1Char(' ') + feltetelek.join(QLatin1Char(' ')) + QLatin1Char(' ');
}

bool FeladasSzamlakKivalasztasa(const QString& select) {
  TempTablaTorles(MainConnection, FeladasSzamlakTabla);
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral("create temp table ") + FeladasSzamlakTabla + QStringLiteral(" as ") + select);
  q.Open(QStringLiteral("select count(*) as db from ") + FeladasSzamlakTabla);
  if (q.AsInteger(QStringLiteral("db")) > 0)
    return true;
  FigyelmeztetoUzenet(NincsFeladhatoSzamla);
  return false;
}

QString FeladasSzovegMezo(const TTomegesSor& sor, int mezo) {
  if (sor.IsNull(mezo))
    return QString();
  const QByteArrayView v = sor.Szoveg(mezo);
  return QString::fromUtf8(v.data(), v.size());
}

QDate FeladasDatumMezo(const TTomegesSor& sor, int mezo) {
  return sor.IsNull(mezo) ? QDate() : QDate(2000, 1, 1).addDays(sor.Egesz(mezo));
}

double FeladasSzamMezo(const TTomegesSor& sor, int mezo) { return sor.IsNull(mezo) ? 0 : sor.Valos(mezo); }
