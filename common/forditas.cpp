/*
 * Builds one- or two-language texts for documents from queries on MainConnection, and loads or
 * replaces the stored translations of a master record. Editing goes through a TForditasTomb: the
 * loader fills it from the rows, and the saver deletes the record's rows and inserts the array's
 * texts anew. Both rely on the same mapping, language id minus 1 as the index.
 */
#include "common/forditas.h"

#include <QHash>

#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"

QString ForditasLekerdezes(int tag, int elsoNyelv, int masodikNyelv) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select NYELVID, MEGNEVEZES from FORDITAS where TAG = ? and NYELVID in (?, ?)"),
         {tag, elsoNyelv, masodikNyelv});
  QString elso;
  QString masodik;
  bool vanMasodik = false;
  // The query sets no order, so each row is matched by its language id. With equal languages one
  // row fills both variables, and the condition below drops the second.
  for (; !q.Eof(); q.Next()) {
    const int nyelv = q.AsInteger(QStringLiteral("NYELVID"));
    if (nyelv == elsoNyelv)
      elso = q.AsString(QStringLiteral("MEGNEVEZES"));
    if (nyelv == masodikNyelv) {
      masodik = q.AsString(QStringLiteral("MEGNEVEZES"));
      vanMasodik = true;
    }
  }
  q.Close();
  if (masodikNyelv > 0 && masodikNyelv != elsoNyelv && vanMasodik)
    return elso + QStringLiteral(" / ") + masodik;
  return elso;
}

QString TorzsadatForditas(const QString& tipus, const QString& sajatSzoveg, int forrasId, int elsoNyelv,
                          int masodikNyelv) {
  if (forrasId == 0 || (elsoNyelv == 1 && masodikNyelv == 1))
    return sajatSzoveg;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select NYELVID, MEGNEVEZES from FORDITASTORZS where TIPUS = ? and FORRASID = ? "
                        "and NYELVID in (?, ?)"),
         {tipus, forrasId, elsoNyelv, masodikNyelv});
  QHash<int, QString> forditasok;
  for (; !q.Eof(); q.Next())
    forditasok.insert(q.AsInteger(QStringLiteral("NYELVID")), q.AsString(QStringLiteral("MEGNEVEZES")));
  q.Close();
  // Language 1 comes from the argument; another language without a row gives an empty text, which
  // the joining below leaves out.
  const auto resz = [&](int nyelv) { return (nyelv == 1 ? sajatSzoveg : forditasok.value(nyelv)).trimmed(); };
  QString szoveg = resz(elsoNyelv);
  const QString masodik = masodikNyelv != elsoNyelv ? resz(masodikNyelv) : QString();
  // With "Apple" stored for language 2 and own text "Alma", languages 1 and 2 give "Alma / Apple";
  // languages 3 and 2 with no row for 3 give just "Apple".
  if (!masodik.isEmpty())
    szoveg = szoveg.isEmpty() ? masodik : szoveg + QStringLiteral(" / ") + masodik;
  return szoveg.isEmpty() ? sajatSzoveg : szoveg;
}

void TorzsadatForditasokBetoltese(TForditasTomb& forditasok, const QString& tipus, int forrasId) {
  Lekerdezes q(MainConnection);
  // The bounds keep the index below within places 1 to 9 of the array.
  q.Open(QStringLiteral("select NYELVID, MEGNEVEZES from FORDITASTORZS where TIPUS = ? and FORRASID = ? "
                        "and NYELVID between 2 and ? order by NYELVID"),
         {tipus, forrasId, static_cast<int>(forditasok.size())});
  for (; !q.Eof(); q.Next())
    forditasok[q.AsInteger(QStringLiteral("NYELVID")) - 1] = q.AsString(QStringLiteral("MEGNEVEZES"));
  q.Close();
}

bool TorzsadatForditasokMentese(const TForditasTomb& forditasok, const QString& tipus, int forrasId) {
  const bool torolve = HibaNelkulFut(MainConnection, [&](Lekerdezes& q) {
    q.ExecSQL(QStringLiteral("delete from FORDITASTORZS where TIPUS = ? and FORRASID = ?"), {tipus, forrasId});
  });
  // Stopping here keeps new rows from being put beside old ones that stayed.
  if (!torolve) {
    FigyelmeztetoUzenet(QStringLiteral("A nyelvi fordítás frissítése nem sikerült!"));
    return false;
  }
  bool mind = true;
  for (int nyelv = 2; nyelv <= static_cast<int>(forditasok.size()); ++nyelv) {
    const QString& szoveg = forditasok[nyelv - 1];
    // The old rows are already gone, so blanking a text removes its translation.
    if (szoveg.trimmed().isEmpty())
      continue;
    const bool mentve = EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
      q.ExecSQL(QStringLiteral("insert into FORDITASTORZS (NYELVID, MEGNEVEZES, TIPUS, FORRASID) values (?, ?, ?, ?)"),
                {nyelv, szoveg, tipus, forrasId});
    });
    if (!mentve) {
      FigyelmeztetoUzenet(QStringLiteral("A nyelvi fordítás (") + szoveg + QStringLiteral(") elmentése nem sikerült!"));
      mind = false;
    }
  }
  return mind;
}
