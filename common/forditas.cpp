#include "common/forditas.h"

#include "app/adatmodul.h"

QString ForditasLekerdezes(int tag, int elsoNyelv, int masodikNyelv) {
  Lekerdezes& q = DataModule1->CommonQuery;
  q.Open(QStringLiteral("select NYELVID, MEGNEVEZES from FORDITAS where TAG = ? and NYELVID in (?, ?)"),
         {tag, elsoNyelv, masodikNyelv});
  QString elso;
  QString masodik;
  bool vanMasodik = false;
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
