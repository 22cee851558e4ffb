/*
 * Runs a delete in a fixed order: the user's questions and the early stock warning, then the
 * delete itself through ListazottBizonylatModositas, then the minimum-stock warning. Each refusal
 * returns false before the later steps, and the outcome of the delete selects the message.
 */
#include "common/keszletbizonylattorles.h"

#include "common/beallitasok.h"
#include "common/keszlet.h"
#include "common/keszletellenorzes.h"
#include "common/keszletutokep.h"
#include "common/nyilvantartaskeret.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"

namespace {

bool beallitasBe(const QString& kulcs) { return BeallitasOlvas(kulcs, QStringLiteral("0")) == QLatin1String("1"); }

}  // namespace

bool KeszletBizonylatTorles(const QString& fejTipus, int id, const QString& fejTabla, const QStringList& sorTablak,
                            const QString& hibaUzenet, bool* megkiserelve, const TListazottFej& listazott) {
  if (megkiserelve)
    *megkiserelve = false;
  if (KeszletFoglalasErintett(fejTipus, id, QString(), false) && !KeszletFoglalasFigyelmeztetes(fejTipus, id, true))
    return false;
  // The product ids are collected before the delete, since afterwards biztetel has no rows of the
  // document to list. With the setting off the list stays empty and the closing warning is
  // skipped.
  const QString termekek = beallitasBe(QStringLiteral("Minimális készlet figyelmeztetés"))
                               ? BizonylatTermekeiLista(fejTipus, id)
                               : QString();
  // Asked first as a warning, decided again under the stock locks.
  if (beallitasBe(QStringLiteral("Készlet nem mehet mínuszba")) && BizonylatMinuszKeszletEllenorzes(fejTipus, id, true))
    return false;
  // From here on the flag stays true even if the delete is refused or fails; the earlier returns
  // leave it false.
  if (megkiserelve)
    *megkiserelve = true;
  TListazottModositas m;
  m.Muvelet = TKapcsoltMuvelet::Torles;
  m.Keszlet = TListazottModositas::TKeszlet::Kivesz;
  // The work captures this function's parameters by reference, so it must not be kept beyond this
  // call.
  m.Munka = [&](Lekerdezes& q) {
    q.ExecSQL(QStringLiteral("delete from ") + fejTabla + QStringLiteral(" where ID = ?"), {id});
    for (const QString& tabla : sorTablak)
      q.ExecSQL(QStringLiteral("delete from ") + tabla + QStringLiteral(" where FEJTIPUS = ? and FEJID = ?"),
                {fejTipus, id});
  };
  TNyilvBizonylat bizonylat;
  bizonylat.Betu = fejTipus;
  bizonylat.Tabla = fejTabla;
  const TListazottEredmeny e = ListazottBizonylatModositas(bizonylat, id, listazott.Buildno, m);
  using A = TListazottEredmeny::TAllapot;
  switch (e.Allapot) {
    case A::Kesz:
      break;
    case A::Valtozott:
    case A::Torolt: {
      // A caller that gave no text for this case gets the general failure message.
      const QString uzenet = e.Allapot == A::Torolt ? listazott.Torolt : listazott.Valtozott;
      FigyelmeztetoUzenet(uzenet.isEmpty() ? hibaUzenet : uzenet);
      return false;
    }
    case A::Elutasitva:
      FigyelmeztetoUzenet(e.Uzenet);
      return false;
    case A::Hiba:
      FigyelmeztetoUzenet(hibaUzenet, QStringLiteral("Figyelmeztetés"));
      return false;
  }
  if (!termekek.isEmpty())
    MinimumKeszletFigyelmeztetes(fejTipus, QString(), termekek);
  return true;
}
