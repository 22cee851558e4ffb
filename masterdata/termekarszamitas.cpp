/*
 * Builds SQL fragments that compute net and gross prices for four price levels, and looks up a
 * level's currency and decimals. ArszintLateral and ArszintValtozatlan both give a lateral join
 * with columns n and b, so a level can be recalculated or kept without changing the rest of the
 * query. ArszintOszlopok expects the joins as l1 to l4 and renames their columns to n1 to b4,
 * which ArTartomanyban and ArszintBeallitas read.
 */
#include "masterdata/termekarszamitas.h"

#include <QStringList>

#include "common/beallitasok.h"
#include "platform/db/lekerdezes.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

QString r(const QString& kifejezes, int tizedes) {
  return QStringLiteral("round(") + kifejezes + QLatin1Char(',') + QString::number(tizedes) + QLatin1Char(')');
}

}  // namespace

// Level 1 and below use currency 1, higher levels the one in the settings. If the currency has no
// row, the main currency's name and decimals remain.
TArszintDeviza ArszintDeviza(int szint) {
  const int id = szint <= 1 ? 1
                            : BeallitasOlvas(QString::number(szint) + QStringLiteral(".egységár devizaid"),
                                             QStringLiteral("1"))
                                  .toInt();
  TArszintDeviza d{Foablak().FoDevizanem, Foablak().FoDevizaEgysegarTizedes};
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select megnevezes,tizedesear from devizanem where id=?"), {id});
  if (!q.Eof()) {
    d.nev = q.AsString(QStringLiteral("megnevezes"));
    d.tizedes = q.AsInteger(QStringLiteral("tizedesear"));
  }
  return d;
}

// Level 1 has no suffix: nettoar, but nettoar3 for level 3.
QString ArszintUtotag(int szint) { return szint <= 1 ? QString() : QString::number(szint); }

QString BruttoNettobolSQL(const QString& netto, const QString& kulcs, int tizedes) {
  const QString n = QLatin1Char('(') + netto + QLatin1Char(')');
  return r(n + QLatin1Char('+') + r(QLatin1Char('(') + kulcs + QStringLiteral(")::numeric/100*") + n, tizedes), tizedes);
}

// Rounds the tax first, then takes it from the gross: 1000 at 27 with 0 decimals gives 212.6,
// rounded to 213, and 787 net.
QString NettoBruttobolSQL(const QString& brutto, const QString& kulcs, int tizedes) {
  const QString b = QLatin1Char('(') + brutto + QLatin1Char(')');
  const QString afa = r(b + QLatin1Char('-') + b + QStringLiteral("/((") + kulcs + QStringLiteral(")::numeric/100+1)"), tizedes);
  const QString netto = r(b + QLatin1Char('-') + afa, tizedes);
  return b + QLatin1Char('-') + r(b + QLatin1Char('-') + netto, tizedes);
}

// The other side is computed from the already rounded basis. With nullazas, a negative amount on
// either side makes both 0.
QString ArszintLateral(const QString& alias, const QString& alap, bool bruttoAlap, int tizedes, const QString& kulcs,
                       bool nullazas) {
  // The inner names (arx: the rounded basis, arm: the other side) keep
  // clear of the caller's table aliases.
  const QString masik = bruttoAlap ? NettoBruttobolSQL(QStringLiteral("arx.x"), kulcs, tizedes)
                                   : BruttoNettobolSQL(QStringLiteral("arx.x"), kulcs, tizedes);
  const QString n = bruttoAlap ? QStringLiteral("arm.m") : QStringLiteral("arm.x");
  const QString b = bruttoAlap ? QStringLiteral("arm.x") : QStringLiteral("arm.m");
  const QString nulla =
      nullazas ? QStringLiteral("case when arm.x<0 or arm.m<0 then 0 else %1 end") : QStringLiteral("%1");
  return QStringLiteral(" cross join lateral (select ") + nulla.arg(n) + QStringLiteral(" as n,") + nulla.arg(b) +
         QStringLiteral(" as b from (select arx.x,") + masik + QStringLiteral(" as m from (select ") +
         r(QStringLiteral("(") + alap + QStringLiteral(")::numeric"), tizedes) + QStringLiteral(" as x) arx) arm) ") +
         alias;
}

QString ArszintValtozatlan(const QString& alias, int szint) {
  const QString u = ArszintUtotag(szint);
  return QStringLiteral(" cross join lateral (select t.nettoar") + u + QStringLiteral(" as n,t.bruttoar") + u +
         QStringLiteral(" as b) ") + alias;
}

QString ArszintOszlopok() {
  QStringList o;
  for (int i = 1; i <= 4; ++i)
    o << QStringLiteral("l%1.n as n%1,l%1.b as b%1").arg(i);
  return o.join(QLatin1Char(','));
}

// abs makes the limit hold for negative amounts too.
QString ArTartomanyban(const QString& tabla) {
  QStringList o;
  for (int i = 1; i <= 4; ++i)
    o << QStringLiteral("abs(%1.n%2),abs(%1.b%2)").arg(tabla).arg(i);
  return QStringLiteral("greatest(") + o.join(QLatin1Char(',')) + QStringLiteral(")<100000000000");
}

// The caller's update must name its source u.
QString ArszintBeallitas() {
  QStringList o;
  for (int i = 1; i <= 4; ++i)
    o << QStringLiteral("nettoar%1=u.n%2,bruttoar%1=u.b%2").arg(ArszintUtotag(i)).arg(i);
  return o.join(QLatin1Char(','));
}
