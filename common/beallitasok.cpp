/*
 * Looks up, stores and tests single values with short statements, each on the connection or query
 * the caller picks. The setting methods without a query parameter open one on MainConnection and
 * pass it to their overload. The existence tests build a select that ends in "limit 1" and leave
 * the answer to vanSor.
 */
#include "common/beallitasok.h"

#include "common/beallitasiras.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/sqlszoveg.h"
#include "platform/ui/uzenetek.h"

namespace {

bool vanSor(const QString& kapcsolat, const QString& sql, const QVariantList& ertekek) {
  Lekerdezes q(kapcsolat);
  q.Open(sql, ertekek);
  return !q.Eof();
}

}  // namespace

QString BeallitasOlvas(const QString& kulcs, const QString& alap) {
  Lekerdezes q(MainConnection);
  return BeallitasOlvas(q, kulcs, alap);
}

// Takes over the caller's query: any result it held is replaced and it is left closed, so don't
// pass one that is still being read. A stored empty value comes back empty; only a missing row
// gives alap.
QString BeallitasOlvas(Lekerdezes& q, const QString& kulcs, const QString& alap) {
  q.Open(QStringLiteral("select ERTEK from BEALLITASOK where CIM = ?"), {kulcs});
  const QString ertek = q.Eof() ? alap : q.AsString(QStringLiteral("ERTEK"));
  q.Close();
  return ertek;
}

// "on conflict (CIM)" relies on a unique index over CIM.
void BeallitasIr(Lekerdezes& q, const QString& kulcs, const QString& ertek) {
  q.ExecSQL(QStringLiteral("insert into BEALLITASOK (CIM, ERTEK) values (?, ?) "
                           "on conflict (CIM) do update set ERTEK = excluded.ERTEK"),
            {kulcs, ertek});
}

bool BeallitasIr(const QString& kulcs, const QString& ertek) {
  try {
    Lekerdezes q(MainConnection);
    BeallitasIr(q, kulcs, ertek);
    return true;
  } catch (const AdatbazisHiba& e) {
    // A broken connection is passed on, so callers can get an exception in spite of the bool
    // result.
    if (e.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(QStringLiteral("A beállítást (") + kulcs + QStringLiteral(") nem sikerült elmenteni!"));
    return false;
  }
}

// Moves the caller's dataset to the row found.
QString BeallitasKeresesAdathalmazban(Lekerdezes& adatok, const QString& kulcs, const QString& alap) {
  return adatok.Locate(QStringLiteral("CIM"), kulcs) ? adatok.AsString(QStringLiteral("ERTEK")) : alap;
}

bool RekordLetezik(const QString& kapcsolat, int id, const QString& tabla, const QString& oszlop) {
  if (id == 0)
    return false;
  return vanSor(kapcsolat,
                QStringLiteral("select ") + oszlop + QStringLiteral(" from ") + tabla + QStringLiteral(" where ") +
                    oszlop + QStringLiteral(" = ? limit 1"),
                {id});
}

bool RekordLetezikSzoveg(const QString& kapcsolat, const QString& ertek, const QString& tabla, const QString& oszlop) {
  return vanSor(kapcsolat,
                QStringLiteral("select ") + oszlop + QStringLiteral(" from ") + tabla + QStringLiteral(" where ") +
                    oszlop + QStringLiteral(" = ? limit 1"),
                {ertek});
}

// "A, B" with column X becomes "select 1 from A where X = ? union all select 1 from B where X = ?
// limit 1"; the limit covers the whole union.
bool ErtekHasznalatban(const QString& kapcsolat, const QString& tablak, const QString& oszlop, const QString& ertek,
                       bool /*idezojel*/) {
  QStringList sorok;
  QVariantList ertekek;
  for (const QString& tabla : tablak.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    sorok << QStringLiteral("select 1 from ") + tabla.trimmed() + QStringLiteral(" where ") + oszlop +
                 QStringLiteral(" = ?");
    // One value for each placeholder, in the same order.
    ertekek << ertek;
  }
  if (sorok.isEmpty())
    return false;
  return vanSor(kapcsolat, sorok.join(QStringLiteral(" union all ")) + QStringLiteral(" limit 1"), ertekek);
}

// For BEALLITASOK the id is ignored.
int BuildnoLekerdezes(const QString& kapcsolat, int id, const QString& tabla) {
  Lekerdezes q(kapcsolat);
  if (tabla.toUpper() == QLatin1String("BEALLITASOK")) {
    q.Open(QStringLiteral("select ERTEK as buildno from BEALLITASOK where CIM = 'Build'"));
    return q.Eof() ? -1 : EgeszSzamSzovegbol(q.AsString(QStringLiteral("buildno")));
  }
  q.Open(QStringLiteral("select BUILDNO from ") + tabla + QStringLiteral(" where ID = ?"), {id});
  return q.Eof() ? -1 : q.AsInteger(QStringLiteral("BUILDNO"));
}

void TempTablaTorles(const QString& kapcsolat, const QString& tabla) {
  if (tabla.trimmed().isEmpty())
    return;
  // A temporary table belongs to its session, so the drop has to run on the connection that
  // created it.
  Lekerdezes(kapcsolat).ExecSQL(TempTablaTorlesSQL(tabla));
}
