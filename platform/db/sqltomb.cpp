/*
 * Writes lists as PostgreSQL array literals; an empty list gives "{}".
 */
#include "platform/db/sqltomb.h"

namespace {

QString tomb(const QStringList& elemek) { return QLatin1Char('{') + elemek.join(QLatin1Char(',')) + QLatin1Char('}'); }

}  // namespace

QString SQLSzamTomb(const QList<int>& szamok) {
  QStringList elemek;
  for (const int szam : szamok)
    elemek << QString::number(szam);
  return tomb(elemek);
}

QString SQLSzovegTomb(const QStringList& szovegek) {
  QStringList elemek;
  // A copy, since replace changes it; backslashes are doubled first, so those put before quotes
  // stay single.
  for (QString s : szovegek)
    elemek << QLatin1Char('"') +
                  s.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\"")) +
                  QLatin1Char('"');
  return tomb(elemek);
}
