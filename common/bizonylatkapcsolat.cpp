/*
 * Maintains the links between documents in BIZONYLATKAPCSOLAT and answers questions about offset
 * invoices from them. A link runs from the document that holds it (FEJTIPUS, FEJID) to a target
 * (CELTIPUS, CELID), with TIPUS telling the kinds of link apart. Writing and deleting work from
 * the holder's side, the ban check searches from the target's side, and the last function collects
 * the offset invoices for the check at issuing.
 */
#include "common/bizonylatkapcsolat.h"

#include <QStringList>

#include "common/sztornozas.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/sqltomb.h"

// Replaces the targets of one link kind and leaves the document's other kinds alone. An empty id
// list therefore just deletes. The two statements belong together, so a caller that needs both or
// neither must run them in one transaction.
void BizonylatKapcsolatokIrasa(Lekerdezes& q, const QString& tipus, const QString& fejTipus, int fejId,
                               const QString& celTipus, const QList<int>& celIdk) {
  q.ExecSQL(QStringLiteral("delete from BIZONYLATKAPCSOLAT where FEJTIPUS = ? and FEJID = ? and TIPUS = ?"),
            {fejTipus, fejId, tipus});
  q.ExecSQL(QStringLiteral("insert into BIZONYLATKAPCSOLAT (TIPUS, FEJTIPUS, FEJID, CELTIPUS, CELID) select ?, ?, ?, ?, "
                           "c from unnest(?::int[]) c order by c"),
            {tipus, fejTipus, fejId, celTipus, SQLSzamTomb(celIdk)});
}

// Removes links of every kind held by the document; links of other documents pointing to it
// remain.
void BizonylatKapcsolatokTorlese(Lekerdezes& q, const QString& fejTipus, int fejId) {
  q.ExecSQL(QStringLiteral("delete from BIZONYLATKAPCSOLAT where FEJTIPUS = ? and FEJID = ?"), {fejTipus, fejId});
}

namespace {

QString muveletSzo(TKapcsoltMuvelet muvelet) {
  switch (muvelet) {
    case TKapcsoltMuvelet::Torles:
      return QStringLiteral("törölhető");
    case TKapcsoltMuvelet::Modositas:
      return QStringLiteral("módosítható");
    case TKapcsoltMuvelet::Sztorno:
      return QStringLiteral("érvényteleníthető");
    case TKapcsoltMuvelet::Helyesbites:
      return QStringLiteral("helyesbíthető");
  }
  return QString();
}

}  // namespace

QString BeszamitottBizonylatTiltas(Lekerdezes& q, const QString& fejTipus, int fejId, TKapcsoltMuvelet muvelet) {
  // An offsetting invoice since cancelled holds nothing: its storno gave
  // the offset back.
  q.Open(QStringLiteral("select string_agg(sz.SZAMLASZAM::text, ', ' order by sz.SZAMLASZAM) as szamok from "
                        "BIZONYLATKAPCSOLAT k join SZAMLA sz on sz.ID = k.FEJID where k.TIPUS = ? and k.FEJTIPUS = 'S' "
                        "and k.CELTIPUS = ? and k.CELID = ? and not ") +
             SztornozottSzamlaFeltetel(QStringLiteral("sz.SZAMLASZAM")),
         {KapcsolatBeszamitas, fejTipus, fejId});
  // An aggregate without grouping returns one row even when nothing matches, so no end-of-data
  // test is needed. Empty text means that no invoice blocks the operation.
  const QString szamok = q.AsString(QStringLiteral("szamok"));
  q.Close();
  if (szamok.isEmpty())
    return QString();
  return QStringLiteral("A bizonylat nem ") + muveletSzo(muvelet) + QStringLiteral(", mert a(z) ") + szamok +
         QStringLiteral(" bizonylat beszámította!");
}

TKiallitasForras BeszamitottSzamlakForras(Lekerdezes& q, const QString& szamok, const QHash<int, int>& buildNo) {
  // Empty parts are skipped, so "A1||B2" gives two numbers and a lone separator gives none.
  const QStringList lista = szamok.split(QLatin1Char('|'), Qt::SkipEmptyParts);
  TKiallitasForras f;
  if (lista.isEmpty())
    return f;
  const QString torolve =
      QStringLiteral("A bizonylat nem menthető, mert a beszámított bizonylatot egy másik felhasználó törölte!");
  q.Open(QStringLiteral("select ID from SZAMLA where SZAMLASZAM = any(?::citext[]) order by ID"),
         {SQLSzovegTomb(lista)});
  for (; !q.Eof(); q.Next())
    f.Azonositok << q.AsInteger(QStringLiteral("ID"));
  q.Close();
  // Fewer ids than numbers means that an invoice is gone. The list must not repeat a number: its
  // row comes back once and the count would fall short.
  if (f.Azonositok.size() < lista.size())
    KiallitasElutasitas(torolve);
  f.Tabla = QStringLiteral("SZAMLA");
  f.CsakLetezes = true;
  f.Kapcsolat = KapcsolatBeszamitas;
  f.FejTipus = QStringLiteral("S");
  f.TorolveUzenet = torolve;
  f.ValtozottUzenet =
      QStringLiteral("A bizonylat nem menthető, mert a beszámított bizonylat adatai időközben megváltoztak!");
  // Once one build number is given, the map is completed for each id: ids 4 and 9 with 4 at build
  // 2 give 4 at 2 and 9 at -1. With no build numbers the map stays empty.
  if (!buildNo.isEmpty()) {
    f.BuildNo = buildNo;
    for (const int id : f.Azonositok)
      if (!buildNo.contains(id))
        f.BuildNo.insert(id, -1);
  }
  return f;
}
