/*
 * Keeps the fee rows of the document line being edited in a temporary table, where TETELSORID 0
 * marks the working rows. Loading clears those rows and inserts new ones, the quantity update
 * multiplies only those, and binding rewrites the 0 to the posted line's ID. The table has to be
 * created first, and binding comes last because no working rows remain after it.
 */
#include "documents/termekdijtetel.h"

#include "common/keszlet.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"

namespace {

// Both inserts map by position, so their select lists must keep this order; ID is left out and
// comes from the table's identity.
const QString kOszlopok =
    QStringLiteral("TABLATIPUS,TETELSORID,TERMEKDIJID,TIPUS,KTKOD,MEGNEVEZES,DIJTETEL,MEE,MEGJEGYZES,MENNYISEG,"
                   "MENNYISEG1RE,NYOMTREJT");

bool partnerTiltja(int ugyfelId) {
  return ugyfelId > 0 && RekordSzam(MainConnection, QStringLiteral("ID"), QStringLiteral("UGYFEL"),
                                    QStringLiteral("ID=") + QString::number(ugyfelId) +
                                        QStringLiteral(" and TERMEKDIJTILT='T'")) > 0;
}

}  // namespace

bool TermekdijNullasTorles(const QString& tabla) {
  try {
    Lekerdezes(MainConnection)
        .ExecSQL(QStringLiteral("delete from ") + MunkaTablaNev(tabla) + QStringLiteral(" where TETELSORID=0"));
    return true;
  } catch (const AdatbazisHiba& e) {
    // A lost connection goes up to the caller; other database errors become false.
    if (e.kapcsolatMegszakadt())
      throw;
    return false;
  }
}

bool TermekdijakBetoltese(const QString& tabla, int termekId, int sorId, int ugyfelId) {
  // Without this step rows of an earlier load would stay beside the new ones.
  if (!TermekdijNullasTorles(tabla))
    return false;
  const QString t = MunkaTablaNev(tabla);
  try {
    Lekerdezes q(MainConnection);
    // A saved line takes precedence over the product. Its rows are copied, not moved, so the
    // originals stay until TermekdijTetelhezKotes replaces them.
    if (sorId != 0) {
      q.ExecSQL(QStringLiteral("insert into ") + t + QStringLiteral(" (") + kOszlopok +
                    QStringLiteral(") select 'K',0,TERMEKDIJID,TIPUS,KTKOD,MEGNEVEZES,DIJTETEL,MEE,MEGJEGYZES,"
                                   "MENNYISEG,MENNYISEG1RE,NYOMTREJT from ") +
                    t + QStringLiteral(" where TETELSORID=? order by ID"),
                {sorId});
    } else if (termekId != 0 && !partnerTiltja(ugyfelId)) {
      // MENNYISEG starts as the quantity for one unit; TermekdijMennyisegUpgrade multiplies it
      // later.
      q.ExecSQL(QStringLiteral("insert into ") + t + QStringLiteral(" (") + kOszlopok +
                    QStringLiteral(") select 'K',0,d.ID,d.TIPUS,d.KTKOD,d.MEGNEVEZES,d.DIJTETEL,d.MEE,d.MEGJEGYZES,"
                                   "p.MENNYISEG,p.MENNYISEG,d.NYOMTREJT from termekdij_parositas p join "
                                   "termekdij_torzs d on d.ID=p.TERMEKDIJID where p.TERMEKID=? order by p.ID"),
                {termekId});
    }
    return true;
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    return false;
  }
}

bool TermekdijMennyisegUpgrade(const QString& tabla, double mennyiseg) {
  try {
    // Starts from MENNYISEG1RE, so it can be repeated: 0.25 per unit gives 2.5 for quantity 10,
    // then 1 for quantity 4. PostgreSQL's round with decimals needs the numeric cast.
    Lekerdezes(MainConnection)
        .ExecSQL(QStringLiteral("update ") + MunkaTablaNev(tabla) +
                     QStringLiteral(" set MENNYISEG=round((MENNYISEG1RE*?)::numeric,?) where TETELSORID=0"),
                 {mennyiseg, Foablak().SulyTizedes});
    return true;
  } catch (const AdatbazisHiba&) {
    FigyelmeztetoUzenet(QStringLiteral("A termékdíj tételek mennyiségének automatikus kiszámítása nem sikerült!"));
    return false;
  }
}

void TermekdijTetelhezKotes(const QString& tabla, int sorId) {
  const QString t = MunkaTablaNev(tabla);
  Lekerdezes q(MainConnection);
  // The delete must come first, or it would remove the rows just bound. sorId must not be 0, which
  // would delete the working rows themselves.
  q.ExecSQL(QStringLiteral("delete from ") + t + QStringLiteral(" where TETELSORID=?"), {sorId});
  q.ExecSQL(QStringLiteral("update ") + t + QStringLiteral(" set TETELSORID=? where TETELSORID=0"), {sorId});
}

void TermekdijMunkaTablaLetrehozas(const QString& tabla) {
  const QString t = MunkaTablaNev(tabla);
  Lekerdezes q(MainConnection);
  // The pg_temp prefix limits the drop to this session's temporary table.
  q.ExecSQL(QStringLiteral("drop table if exists pg_temp.") + t);
  q.ExecSQL(QStringLiteral("create temp table ") + t +
            QStringLiteral(" (like TERMEKDIJ_SZAMLA including defaults including identity)"));
}
