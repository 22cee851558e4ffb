#include "common/rendelesegyenleg.h"

#include <QStringList>

#include "common/keszlet.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"

namespace {

// The sums of the order lines full-joined to the stored rows, the differing
// pairs only.
const QString kRendelesElteresek = QStringLiteral(
    "from rendelesegyenleg_osszegek() s full join rendelesegyenleg e on e.termekid=s.termekid and "
    "e.raktarid=s.raktarid where (coalesce(s.rendelt,0),coalesce(s.foglalt,0),coalesce(s.erkezik,0)) is distinct "
    "from (coalesce(e.rendelt,0),coalesce(e.foglalt,0),coalesce(e.erkezik,0)) ");

}  // namespace

int RendelesEgyenlegElteresek(const QString& kapcsolat) {
  Lekerdezes q(kapcsolat);
  q.Open(QStringLiteral("select count(*) as db ") + kRendelesElteresek);
  return q.AsInteger(QStringLiteral("db"));
}

bool RendelesEgyenlegJavitas(const QString& kapcsolat) {
  // Saves wait at their rows until the commit; the sums see every save
  // committed before the lock.
  return SQLScriptFuttatas(
      kapcsolat,
      {QStringLiteral("lock table rendelesegyenleg in share row exclusive mode"), QStringLiteral("GO"),
       QStringLiteral("insert into rendelesegyenleg (termekid,raktarid,rendelt,foglalt,erkezik) select "
                      "coalesce(s.termekid,e.termekid),coalesce(s.raktarid,e.raktarid),coalesce(s.rendelt,0),"
                      "coalesce(s.foglalt,0),coalesce(s.erkezik,0) ") +
           kRendelesElteresek +
           QStringLiteral("order by 1,2 on conflict (termekid,raktarid) do update set rendelt=excluded.rendelt,"
                          "foglalt=excluded.foglalt,erkezik=excluded.erkezik"),
       QStringLiteral("GO")},
      true);
}

void RendelesZarolas(Lekerdezes& q, const QString& fejTabla, const QString& azonositok,
                     const QStringList& munkaTetelTablak) {
  QStringList forrasok;
  for (const QString& t : munkaTetelTablak)
    forrasok << QStringLiteral("select termekid,raktarid from ") + MunkaTablaNev(t);
  QVariantList ertekek;
  if (!azonositok.isEmpty()) {
    // By id, not by row: a header deleted and written again by the save
    // that held it is the same order. Its lines change only under this
    // lock: read after it, they stay.
    q.Open(QStringLiteral("select count(pg_advisory_xact_lock(k)) from (select distinct hashtextextended(?||'|'||id,0) "
                          "as k from unnest(?::int[]) id order by k) z"),
           {fejTabla.toUpper(), azonositok});
    q.Close();
    forrasok << QStringLiteral("select termekid,raktarid from ") + fejTabla +
                    QStringLiteral("tetel where fejid = any(?::int[])");
    ertekek << azonositok;
  }
  if (forrasok.isEmpty())
    return;
  q.Open(QStringLiteral("select count(pg_advisory_xact_lock(k)) from (select distinct "
                        "hashtextextended('RENDELES|'||raktarid||'|'||termekid,0) as k from (") +
             forrasok.join(QStringLiteral(" union all ")) + QStringLiteral(") p order by k) z"),
         ertekek);
  q.Close();
}

void RendelesZarolas(Lekerdezes& q, const QString& fejTabla, int id, const QStringList& munkaTetelTablak) {
  RendelesZarolas(q, fejTabla, id > 0 ? QStringLiteral("{%1}").arg(id) : QString(), munkaTetelTablak);
}
