/*
 * Builds one grouped SQL statement that sums the given fields per currency, and turns the sums
 * into footer texts keyed by column name. The number of currency groups decides whether sums in
 * the list's own currency make sense; home-currency sums are added up over all groups. The footer
 * functions pair sums with fields by index, so they need the same field list in the same order as
 * the query.
 */
#include "common/devizaosszesites.h"

#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

TDevizaOsszesenek DevizaOsszesites(const QString& tabla, const QStringList& mezok, bool alapIs) {
  TDevizaOsszesenek o;
  // Both lists get their full length before the query runs, so the footer functions can index them
  // even when the statement fails.
  for (int i = 0; i < mezok.size(); ++i) {
    o.Osszegek << 0;
    o.AlapOsszegek << 0;
  }
  QString sql = QStringLiteral("select devizanem");
  // For "NETTO" this adds ",sum(netto) sumnetto,sum(nettobase) sumnettobase"; the loop below reads
  // the columns back by these aliases.
  for (const QString& m : mezok)
    sql += (alapIs ? QStringLiteral(",sum(%1) sum%1,sum(%1base) sum%1base") : QStringLiteral(",sum(%1) sum%1"))
               .arg(m.toLower());
  try {
    Lekerdezes q(MainConnection);
    q.Open(sql + QStringLiteral(" from ") + tabla + QStringLiteral(" group by devizanem"));
    // One group means one currency in every row. Amounts of different currencies must not be
    // added, so with more groups the name stays empty and Osszegek stays 0.
    const bool egy = q.RecordCount() == 1;
    for (; !q.Eof(); q.Next()) {
      if (egy)
        o.Devizanem = q.AsString(QStringLiteral("devizanem"));
      for (int i = 0; i < mezok.size(); ++i) {
        const QString m = mezok[i].toLower();
        if (egy)
          o.Osszegek[i] = q.AsFloat(QStringLiteral("sum") + m);
        // Home amounts share one currency and can be added: groups with 400000 and 100000 give
        // 500000.
        if (alapIs)
          o.AlapOsszegek[i] += q.AsFloat(QStringLiteral("sum") + m + QStringLiteral("base"));
      }
    }
  } catch (const AdatbazisHiba&) {
    // No list: no totals.
  }
  return o;
}

QHash<QString, QString> DevizaOsszesitoLablecek(const TDevizaOsszesenek& o, const QStringList& mezok, int tizedes,
                                                bool devizaUtana) {
  QHash<QString, QString> l;
  const QString devizanem = o.Devizanem.trimmed();
  const QString alap = Foablak().FoDevizanem;
  for (int i = 0; i < mezok.size(); ++i) {
    if (!devizanem.isEmpty())
      l.insert(mezok[i], SzamFormazas(o.Osszegek[i], quint8(tizedes)) +
                             (devizaUtana ? QLatin1Char(' ') + devizanem : QString()));
    l.insert(mezok[i] + QStringLiteral("BASE"),
             SzamFormazas(o.AlapOsszegek[i], quint8(Foablak().FoDevizaVegTizedes)) + QLatin1Char(' ') + alap);
  }
  // The rate is derived from the totals, 400000 home over 1000 foreign giving 400, and the test
  // for 0 prevents a division by zero.
  if (!devizanem.isEmpty() && !mezok.isEmpty() && o.Osszegek[0] != 0)
    l.insert(QStringLiteral("ARFOLYAM"), SzamFormazas(o.AlapOsszegek[0] / o.Osszegek[0], 4));
  return l;
}

QHash<QString, QString> EgyDevizasLablecek(const TDevizaOsszesenek& o, const QStringList& mezok, int tizedes) {
  QHash<QString, QString> l;
  const QString devizanem = o.Devizanem.trimmed();
  if (devizanem.isEmpty())
    return l;
  l.insert(QStringLiteral("DEVIZANEM"), devizanem);
  for (int i = 0; i < mezok.size(); ++i)
    l.insert(mezok[i], SzamFormazas(o.Osszegek[i], quint8(tizedes)));
  return l;
}
