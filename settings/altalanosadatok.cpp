/*
 * Changes and searches product data with whole-table SQL statements. The two updates run on the
 * query object of the caller, while the duplicate search opens its own.
 */
#include "settings/altalanosadatok.h"

#include <QStringList>

#include "common/kereses.h"
#include "platform/db/lekerdezes.h"

void MennyisegekKerekitese(Lekerdezes& q, int tizedes) {
  // PostgreSQL rounds to a number of decimals only for numeric, hence the casts. With no
  // condition, buildno rises on each product, changed or not.
  q.ExecSQL(QStringLiteral("update termek set minkeszlet=round(minkeszlet::numeric,?),"
                           "rminkeszlet=round(rminkeszlet::numeric,?),buildno=buildno+1"),
            {tizedes, tizedes});
  q.ExecSQL(QStringLiteral("update osszetevok set mennyiseg=round(mennyiseg::numeric,?)"), {tizedes});
}

void ArszintekTorlese(Lekerdezes& q, const std::vector<int>& szintek) {
  if (szintek.empty())
    return;
  // One statement covers the levels, so buildno rises once per product. Levels 2 and 4 append
  // ",nettoar2=0,bruttoar2=0,nettoar4=0,bruttoar4=0".
  QString sql = QStringLiteral("update termek set buildno=buildno+1");
  for (const int szint : szintek)
    sql += QStringLiteral(",nettoar%1=0,bruttoar%1=0").arg(szint);
  q.ExecSQL(sql);
}

bool AzonosTermekAdatVan(const QString& oszlop) {
  static const QStringList oszlopok{QStringLiteral("MEGNEVEZES"), QStringLiteral("TERMEKKOD"), QStringLiteral("CIKKSZAM")};
  // The name is joined into the SQL below, so only the listed columns, in upper case, get past
  // here.
  if (!oszlopok.contains(oszlop))
    return false;
  QString forras;
  if (oszlop == oszlopok.first())
    forras = QStringLiteral("select megnevezes as adat from termek");
  else {
    forras = QStringLiteral("select %1 as adat from termek where length(rtrim(%1))>0").arg(oszlop);
    if (TermekAzonositokHasznalatban())
      forras += QStringLiteral(" union all select adat from termek_azonositok where tipus=? and length(rtrim(adat))>0");
  }
  Lekerdezes q;
  // The bound type is the column's first letter: "T" for TERMEKKOD, "C" for CIKKSZAM.
  const QVariantList ertekek = forras.contains(QLatin1Char('?')) ? QVariantList{oszlop.left(1)} : QVariantList{};
  q.Open(QStringLiteral("select adat from (") + forras + QStringLiteral(") x group by adat having count(*)>1 limit 1"),
         ertekek);
  return !q.Eof();
}
