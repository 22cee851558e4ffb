#include "common/rendelesegyenleg.h"

#include <QStringList>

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
