/*
 * Keeps a product's translated names in memory between loading and saving, with Valtozott deciding
 * whether Mentes touches the table at all. Betoltes comes first, because it resets both the texts
 * and the flag.
 */
#include "masterdata/termekforditas.h"

#include "common/forditas.h"
#include "masterdata/torzsszolgaltatasok.h"
#include "platform/db/lekerdezes.h"

void TTermekForditasok::Betoltes(int forrasId, bool masolat) {
  Szovegek = {};
  if (forrasId > 0)
    TorzsadatForditasokBetoltese(Szovegek, QStringLiteral("T"), forrasId);
  Valtozott = masolat;
}

bool TTermekForditasok::Szerkesztes(const QString& nev) {
  const auto& szotar = TorzsSzolgaltatasok().SzotarSzerkesztes;
  if (!szotar)
    return false;
  // Indexed by language id, so id 3 is nyelvek[3] here but Szovegek[2]; a cancelled dialog changes
  // only this copy.
  std::array<QString, 11> nyelvek{};
  for (int id = 1; id <= 10; ++id)
    nyelvek[id] = Szovegek[id - 1];
  if (!szotar(nev, 100, nyelvek))
    return false;
  bool elteres = false;
  for (int id = 1; id <= 10; ++id) {
    elteres = elteres || nyelvek[id] != Szovegek[id - 1];
    Szovegek[id - 1] = nyelvek[id];
  }
  Valtozott = Valtozott || elteres;
  return elteres;
}

void TTermekForditasok::Mentes(Lekerdezes& q, int termekId) {
  if (!Valtozott)
    return;
  q.ExecSQL(QStringLiteral("delete from forditastorzs where tipus='T' and forrasid=?"), {termekId});
  // Blank texts get no row, so clearing a translation removes it.
  for (int nyelv = 2; nyelv <= 10; ++nyelv)
    if (!Szovegek[nyelv - 1].trimmed().isEmpty())
      q.ExecSQL(QStringLiteral("insert into forditastorzs (nyelvid,megnevezes,tipus,forrasid) values (?,?,'T',?)"),
                {nyelv, Szovegek[nyelv - 1], termekId});
}
