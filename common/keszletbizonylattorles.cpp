#include "common/keszletbizonylattorles.h"

#include "common/beallitasok.h"
#include "common/keszlet.h"
#include "common/keszletellenorzes.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"

namespace {

// A refusal of the delete found under its locks.
struct TTorlesElutasitva {};
// The header no longer stands as listed: the warning.
struct TFejElteres {
  QString uzenet;
};

bool beallitasBe(const QString& kulcs) { return BeallitasOlvas(kulcs, QStringLiteral("0")) == QLatin1String("1"); }

}  // namespace

bool KeszletBizonylatTorles(const QString& fejTipus, int id, const QString& fejTabla, const QStringList& sorTablak,
                            const QString& hibaUzenet, bool* megkiserelve, const TListazottFej& listazott) {
  if (megkiserelve)
    *megkiserelve = false;
  if (KeszletFoglalasErintett(fejTipus, id, QString(), false) && !KeszletFoglalasFigyelmeztetes(fejTipus, id, true))
    return false;
  const QString termekek = beallitasBe(QStringLiteral("Minimális készlet figyelmeztetés"))
                               ? BizonylatTermekeiLista(fejTipus, id)
                               : QString();
  const bool minusz = beallitasBe(QStringLiteral("Készlet nem mehet mínuszba"));
  if (minusz && BizonylatMinuszKeszletEllenorzes(fejTipus, id, true))
    return false;
  if (megkiserelve)
    *megkiserelve = true;
  bool torolve = false;
  try {
    torolve = EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
      const bool listazva = listazott.Buildno >= 0;
      q.Open(QStringLiteral("select ") + (listazva ? QStringLiteral("BUILDNO") : QStringLiteral("ID")) +
                 QStringLiteral(" from ") + fejTabla + QStringLiteral(" where ID = ? for update"),
             {id});
      if (listazva && q.Eof())
        throw TFejElteres{listazott.Torolt};
      if (listazva && q.AsInteger(QStringLiteral("BUILDNO")) > listazott.Buildno)
        throw TFejElteres{listazott.Valtozott};
      q.Close();
      // The stock without the document, under the locks of its rows' stock.
      if (minusz) {
        KeszletElegendosegMenteskor(q.kapcsolat(), fejTipus, id, QString(), false, 0, QString());
        q.Open(QStringLiteral("select 1 from (") + KeszletElegendosegSQL(fejTipus, id, true, QString(), false, 0, QString()) +
               QStringLiteral(") e where round(keszlet::numeric, 6) < 0 limit 1"));
        if (!q.Eof())
          throw TTorlesElutasitva{};
        q.Close();
      }
      q.ExecSQL(QStringLiteral("delete from ") + fejTabla + QStringLiteral(" where ID = ?"), {id});
      for (const QString& tabla : sorTablak)
        q.ExecSQL(QStringLiteral("delete from ") + tabla + QStringLiteral(" where FEJTIPUS = ? and FEJID = ?"),
                  {fejTipus, id});
    });
  } catch (const TFejElteres& e) {
    FigyelmeztetoUzenet(e.uzenet);
    return false;
  } catch (const TTorlesElutasitva&) {
    FigyelmeztetoUzenet(
        QStringLiteral("Ez a funkció jelenleg nem elérhető, mert az aktuális raktárkészlet nem mehet mínuszba!"));
    return false;
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
  }
  if (!torolve) {
    FigyelmeztetoUzenet(hibaUzenet, QStringLiteral("Figyelmeztetés"));
    return false;
  }
  if (!termekek.isEmpty())
    MinimumKeszletFigyelmeztetes(fejTipus, QString(), termekek);
  return true;
}
