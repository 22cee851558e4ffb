/*
 * Judges an invoice by the rows of SZAMLA that refer to it: HIVATKOZASISZAM holds the number
 * referred to and HIVATKOZASJELZO tells whether the referring invoice cancels it ('S') or corrects
 * it ('H'). The same relation is asked in three ways: before an action, with the reason of a
 * refusal as text; inside a save, for a whole list of numbers; and as an SQL fragment for other
 * queries.
 */
#include "common/sztornozas.h"

#include "common/bizonylatkapcsolat.h"
#include "common/kiallitasmentes.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/sqltomb.h"
#include "platform/ui/uzenetek.h"

bool SzamlaErvenytelenitheto(const QString& szamlaszam, const QString& muvelet, QString& tiltas,
                             const QString& kapcsolat) {
  // Every action other than "S" is judged and worded as a correction.
  const bool sztorno = muvelet == QLatin1String("S");
  const auto tiltva = [&tiltas](const QString& uzenet) {
    tiltas = uzenet;
    return false;
  };
  // Cleared before the first query, so false with an empty text means that the number was not
  // found.
  tiltas.clear();
  Lekerdezes q(kapcsolat);
  q.Open(QStringLiteral("select ID, HIVATKOZASJELZO from SZAMLA where SZAMLASZAM = ?"), {szamlaszam});
  if (q.Eof())
    return false;
  // ID and the mark are copied out here because the same query object is reopened below with other
  // columns.
  const int id = q.AsInteger(QStringLiteral("ID"));
  const QString jelzo = q.AsString(QStringLiteral("HIVATKOZASJELZO"));
  if (jelzo == QLatin1String("S"))
    return tiltva(sztorno ? QStringLiteral("Érvénytelenítő számlát nem lehet érvényteleníteni!")
                          : QStringLiteral("Érvénytelenítő számlát nem lehet módosítani (helyesbíteni)!"));
  if (!sztorno && jelzo == QLatin1String("H"))
    return tiltva(QStringLiteral("Módosító (helyesbítő) számlát nem lehet módosítani (helyesbíteni)!"));

  q.Open(QStringLiteral("select 1 from SZAMLA where HIVATKOZASISZAM = ? and HIVATKOZASJELZO = 'S' limit 1"),
         {szamlaszam});
  if (!q.Eof())
    return tiltva(sztorno ? QStringLiteral("Már érvénytelenített számlát nem lehet ismét érvényteleníteni!")
                          : QStringLiteral("Már érvénytelenített számlát nem lehet módosítani (helyesbíteni)!"));

  // A correcting invoice of this one that no invoice cancels.
  q.Open(QStringLiteral("select h.SZAMLASZAM from SZAMLA h where h.HIVATKOZASISZAM = ? and h.HIVATKOZASJELZO = 'H' "
                        "and not exists (select 1 from SZAMLA s where s.HIVATKOZASISZAM = h.SZAMLASZAM "
                        "and s.HIVATKOZASJELZO = 'S') order by h.ID limit 1"),
         {szamlaszam});
  // Example: 10 is corrected by 11, so 10 is refused and the message names 11; once 12 cancels 11,
  // the "not exists" drops 11 and 10 is free again.
  if (!q.Eof())
    return tiltva(QStringLiteral("Ezt a számlát nem lehet ") +
                  (sztorno ? QStringLiteral("érvényteleníteni") : QStringLiteral("módosítani (helyesbíteni)")) +
                  QStringLiteral(", ameddig a számlát érintő helyesbítő számlát (") +
                  q.AsString(QStringLiteral("SZAMLASZAM")) + QStringLiteral(") nem érvényteleníti!"));
  const QString beszamitva = BeszamitottBizonylatTiltas(
      q, QStringLiteral("S"), id, sztorno ? TKapcsoltMuvelet::Sztorno : TKapcsoltMuvelet::Helyesbites);
  if (!beszamitva.isEmpty())
    return tiltva(beszamitva);
  return true;
}

bool SzamlaErvenytelenithetoEllenorzes(const QString& szamlaszam, const QString& muvelet) {
  QString tiltas;
  if (SzamlaErvenytelenitheto(szamlaszam, muvelet, tiltas))
    return true;
  // An unknown number leaves no text, so it is refused without a message.
  if (!tiltas.isEmpty())
    FigyelmeztetoUzenet(tiltas);
  return false;
}

void BeszamitottSzamlakErvenyessege(Lekerdezes& q, const QString& szamok) {
  // The outer separators give empty parts, which are dropped: "|12|15|" becomes 12 and 15.
  const QStringList lista = szamok.split(QLatin1Char('|'), Qt::SkipEmptyParts);
  if (lista.isEmpty())
    return;
  // The cancelled mark is 1 or 0, so "order by 2 desc" reports a cancellation before a correction,
  // then the lowest ID. One row is enough, since a single bad invoice refuses the whole save.
  q.Open(QStringLiteral("select sz.SZAMLASZAM::text as szam, (h.HIVATKOZASJELZO = 'S')::int as sztorno from SZAMLA sz "
                        "join SZAMLA h on h.HIVATKOZASISZAM = sz.SZAMLASZAM and h.HIVATKOZASJELZO in ('S', 'H') where "
                        "sz.SZAMLASZAM = any(?::citext[]) and (h.HIVATKOZASJELZO = 'S' or not exists (select 1 from "
                        "SZAMLA s where s.HIVATKOZASISZAM = h.SZAMLASZAM and s.HIVATKOZASJELZO = 'S')) "
                        "order by 2 desc, sz.ID limit 1"),
         {SQLSzovegTomb(lista)});
  if (q.Eof())
    return;
  const QString szam = q.AsString(QStringLiteral("szam"));
  const bool sztorno = q.AsInteger(QStringLiteral("sztorno")) == 1;
  // Both values are already copied out, so the query can be closed before the refusal.
  q.Close();
  KiallitasElutasitas(QStringLiteral("A beszámított ") + szam + QStringLiteral(" számlát időközben ") +
                      (sztorno ? QStringLiteral("érvénytelenítették") : QStringLiteral("helyesbítették")) +
                      QStringLiteral(", így a mentés nem lehetséges!"));
}

// oszlop goes into the SQL as it is, not as a bound value, so it must be a column name from code.
// Qualify it with the outer table's alias: a bare name that SZAMLA also has would bind to the
// inner row.
QString SztornozottSzamlaFeltetel(const QString& oszlop) {
  return QStringLiteral("exists (select 1 from SZAMLA sztorno where sztorno.HIVATKOZASISZAM = ") + oszlop +
         QStringLiteral(" and sztorno.HIVATKOZASJELZO = 'S')");
}
