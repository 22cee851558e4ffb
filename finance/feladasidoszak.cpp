/*
 * Fills the temp table of a run's invoices on MainConnection and, after the export, reads it again
 * to log the items whose VAT key row is missing. The selection has to come first, as the log works
 * from the table it leaves behind. The field readers at the end turn null columns into neutral
 * values.
 */
#include "finance/feladasidoszak.h"

#include <QStringList>

#include "common/beallitasok.h"
#include "common/szamok.h"
#include "common/szurofeltetel.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/tomegesolvasas.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"

QString FeladasDatumFeltetelek(const TFeladasIdoszak& idoszak) {
  QStringList feltetelek, leiras;
  DatumTartomanySzures(feltetelek, leiras, QStringLiteral("sz.kelt"), idoszak.kelttol, idoszak.keltig, QString());
  DatumTartomanySzures(feltetelek, leiras, QStringLiteral("sz.teljesites"), idoszak.teljesitestol,
                       idoszak.teljesitesig, QString());
  // The blanks at both ends let the caller put the text straight between its where conditions and
  // order by.
  return feltetelek.isEmpty() ? QString() : QLatin1Char(' ') + feltetelek.join(QLatin1Char(' ')) + QLatin1Char(' ');
}

bool FeladasSzamlakKivalasztasa(const QString& select) {
  // A table left by an earlier run on this connection would make the create fail.
  TempTablaTorles(MainConnection, FeladasSzamlakTabla);
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral("create temp table ") + FeladasSzamlakTabla + QStringLiteral(" as ") + select);
  q.Open(QStringLiteral("select count(*) as db from ") + FeladasSzamlakTabla);
  if (q.AsInteger(QStringLiteral("db")) > 0)
    return true;
  FigyelmeztetoUzenet(NincsFeladhatoSzamla);
  return false;
}

bool FeladasKulcsNelkuliTetelekNaplo(bool kesz) {
  if (!kesz)
    return false;
  QString naplo;
  // An item with net 1000 and VAT 268 has a rate of 26.8 of its own; with keys of 5, 18 and 27 it
  // is logged with 27.
  TomegesOlvasas(MainConnection,
                 QStringLiteral("select sz.szamlaszam::text, szt.termeknev::text, ") + FeladasTetelKulcs +
                     QLatin1Char(' ') + FeladasTetelekForras +
                     QStringLiteral("where a.id is null order by sz.kelt,sz.szamlaszam,szt.id"),
                 [&](const TTomegesSor& s) {
                   naplo += QStringLiteral("A(z) ") + FeladasSzovegMezo(s, 0) + QStringLiteral(" számla „") +
                            FeladasSzovegMezo(s, 1) + QStringLiteral("” tétele: ") + SzamFormazas(FeladasSzamMezo(s, 2), 2) +
                            QStringLiteral(" %\r\n");
                 });
  if (naplo.isEmpty())
    return true;
  naplo.prepend(QStringLiteral("Az alábbi tételek ÁFA kulcsa nem található, ezért a legközelebbi létező ÁFA kulccsal "
                               "kerültek feladásra:\r\n"));
  if (FoablakAblakok().GorgetettUzenet)
    FoablakAblakok().GorgetettUzenet(QStringLiteral("Feladási napló"), naplo);
  else
    FigyelmeztetoUzenet(naplo);
  return true;
}

QString FeladasSzovegMezo(const TTomegesSor& sor, int mezo) {
  if (sor.IsNull(mezo))
    return QString();
  const QByteArrayView v = sor.Szoveg(mezo);
  return QString::fromUtf8(v.data(), v.size());
}

QDate FeladasDatumMezo(const TTomegesSor& sor, int mezo) {
  // The column holds days counted from 1 January 2000: 31 gives 1 February 2000.
  return sor.IsNull(mezo) ? QDate() : QDate(2000, 1, 1).addDays(sor.Egesz(mezo));
}

double FeladasSzamMezo(const TTomegesSor& sor, int mezo) { return sor.IsNull(mezo) ? 0 : sor.Valos(mezo); }
