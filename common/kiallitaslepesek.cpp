/*
 * Builds and runs the SQL that moves a document from its one-row working header and its working
 * lines into the stored tables. For a modification, KiallitasModositasZarolas first puts the id
 * and the next BUILDNO into the working header; TaroltFejIras then stores that header and returns
 * the id with which TaroltTetelekIrasa stamps and inserts the lines. The working tables carry the
 * state from one step to the next, so the order is fixed. No transaction is opened here: the row
 * lock lasts as long as the caller's.
 */
#include "common/kiallitaslepesek.h"

#include "common/cimbontas.h"
#include "common/kiallitasmentes.h"
#include "common/sorszamok.h"
#include "platform/db/lekerdezes.h"

void KiallitasModositasZarolas(Lekerdezes& q, const QString& tabla, int id, const QString& fejTabla,
                               const QString& ezt) {
  const QString zar = QStringLiteral("select BUILDNO from ") + tabla + QStringLiteral(" where ID = ? for update");
  q.Open(zar, {id});
  // A save that rewrote it meanwhile left a new row: the next statement
  // sees and locks that one.
  if (q.Eof())
    q.Open(zar, {id});
  // Still empty on the second look, so no row has this ID any more. This must be settled before
  // BUILDNO is read.
  if (q.Eof())
    KiallitasElutasitas(ezt + QStringLiteral(" egy másik felhasználó kitörölte, így a mentés nem lehetséges!"));
  const int tarolt = q.AsInteger(QStringLiteral("BUILDNO"));
  q.Close();
  q.Open(QStringLiteral("select BUILDNO from ") + fejTabla);
  const int betoltott = q.AsInteger(QStringLiteral("BUILDNO"));
  q.Close();
  // Loaded with 4 and still stored as 4, the document passes; a save in between has made the
  // stored one 5, and 5 > 4 refuses.
  if (tarolt > betoltott)
    KiallitasElutasitas(ezt + QStringLiteral(" egy másik felhasználó módosította, így a mentés nem lehetséges!"));
  q.ExecSQL(QStringLiteral("update ") + fejTabla + QStringLiteral(" set ID = ?, BUILDNO = ?"), {id, tarolt + 1});
}

int TaroltFejIras(Lekerdezes& q, const TKiallitasMentesLeiras& l, const TTaroltBizonylat& t, int modositottId) {
  // BUILDNO travels with the header's columns, so the number set in the working header beforehand
  // is the one stored.
  const QStringList oszlopok = t.FejOszlopok + QStringList{QStringLiteral("BUILDNO"), KiallitasAzonositoOszlop};
  if (modositottId > 0) {
    QStringList beallitas;
    for (const QString& o : oszlopok)
      beallitas << o + QStringLiteral(" = tmp.") + o;
    // Nothing joins tmp to b: the statement relies on the working header having exactly one row.
    q.ExecSQL(QStringLiteral("update ") + l.Tabla + QStringLiteral(" b set ") + beallitas.join(QStringLiteral(", ")) +
                  QStringLiteral(" from ") + l.FejMunkaTabla + QStringLiteral(" tmp where b.ID = ?"),
              {modositottId});
    // The old lines go here because TaroltTetelekIrasa only inserts. Without a kind letter on the
    // lines, FEJID alone picks them out; otherwise the letters are bound as an array literal, so
    // "A" and "B" become {A,B}.
    if (!t.TetelTabla.isEmpty() && !t.TetelFejTipus)
      q.ExecSQL(QStringLiteral("delete from ") + t.TetelTabla + QStringLiteral(" where FEJID = ?"), {modositottId});
    else if (!t.TetelTabla.isEmpty())
      q.ExecSQL(QStringLiteral("delete from ") + t.TetelTabla +
                    QStringLiteral(" where FEJTIPUS = any(?::citext[]) and FEJID = ?"),
                {QLatin1Char('{') + (t.RegiFejTipusok.isEmpty() ? t.FejTipus : t.RegiFejTipusok.join(QLatin1Char(','))) +
                     QLatin1Char('}'),
                 modositottId});
    if (!t.CimbontasMunkaTabla.isEmpty())
      q.ExecSQL(QStringLiteral("delete from CIMBONTAS where FEJTIPUS = ? and FEJID = ?"), {t.FejTipus, modositottId});
    return modositottId;
  }
  const QString lista = (oszlopok + t.UjOszlopok).join(QLatin1Char(','));
  if (t.Identitas) {
    q.ExecSQL(QStringLiteral("update ") + l.FejMunkaTabla + QStringLiteral(" set BUILDNO = 0"));
    // The table's identity gives the id, which RETURNING hands back for the working header and the
    // lines.
    q.Open(QStringLiteral("insert into ") + l.Tabla + QStringLiteral(" (") + lista + QStringLiteral(") select ") + lista +
           QStringLiteral(" from ") + l.FejMunkaTabla + QStringLiteral(" returning ID"));
    const int id = q.AsInteger(QStringLiteral("ID"));
    q.Close();
    q.ExecSQL(QStringLiteral("update ") + l.FejMunkaTabla + QStringLiteral(" set ID = ?"), {id});
    return id;
  }
  const int id = KovetkezoBizonylatAzonosito(l.Tabla, QStringLiteral("ID"), q.kapcsolat());
  // The id and BUILDNO must be in the working header before the insert, which copies both from
  // there.
  q.ExecSQL(QStringLiteral("update ") + l.FejMunkaTabla + QStringLiteral(" set ID = ?, BUILDNO = 0"), {id});
  q.ExecSQL(QStringLiteral("insert into ") + l.Tabla + QStringLiteral(" (ID,") + lista + QStringLiteral(") select ID,") +
            lista + QStringLiteral(" from ") + l.FejMunkaTabla);
  return id;
}

void TaroltTetelekIrasa(Lekerdezes& q, const TKiallitasMentesLeiras& l, const TTaroltBizonylat& t, int id) {
  if (!t.TetelTabla.isEmpty()) {
    QString beallitas = QStringLiteral("FEJID = ?");
    QVariantList ertekek{id};
    // The values are bound by position, so FEJTIPUS has to follow FEJID in the text and in the
    // list alike.
    if (t.TetelFejTipus) {
      beallitas += QStringLiteral(", FEJTIPUS = ?");
      ertekek << t.FejTipus;
    }
    if (!t.TetelDatum.isEmpty())
      beallitas += QStringLiteral(", DATUM = (select ") + t.TetelDatum + QStringLiteral(" from ") + l.FejMunkaTabla +
                   QLatin1Char(')');
    // The working lines are stamped first, since the insert below copies their columns as they
    // stand.
    q.ExecSQL(QStringLiteral("update ") + t.TetelMunkaTabla + QStringLiteral(" set ") + beallitas, ertekek);
    q.ExecSQL(QStringLiteral("insert into ") + t.TetelTabla + QStringLiteral(" (") + t.TetelOszlopok +
              QStringLiteral(") select ") + t.TetelOszlopok + QStringLiteral(" from ") + t.TetelMunkaTabla +
              QStringLiteral(" order by ") + t.TetelRendezes);
  }
  if (!t.CimbontasMunkaTabla.isEmpty())
    CimbontasMentes(q, id, t.FejTipus, t.CimbontasMunkaTabla);
}

int TaroltBizonylatIras(Lekerdezes& q, const TKiallitasMentesLeiras& l, const TTaroltBizonylat& t, int modositottId) {
  // The header comes first: a new document has no id for its lines and address row until it is
  // written.
  const int id = TaroltFejIras(q, l, t, modositottId);
  TaroltTetelekIrasa(q, l, t, id);
  return id;
}
