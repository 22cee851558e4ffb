#pragma once
// A state written to listed rows of a register after something the user
// did with them (a document made from them, a question answered): only to
// rows that still stand as the list showed them, so that another
// workstation's change meanwhile is neither overwritten nor undone.
#include <QList>
#include <QString>
#include <QVariantList>

#include "platform/db/adatbazis.h"

struct TListazottAllapotIras {
  QString Tabla;      // "megrendeles"
  QString MunkaTabla;  // the register's working table of the listed rows: "tempmegrendelesek"
  // The state the user saw, over a row's columns named "%1column":
  // "coalesce(trim(%1statusz),'')"; compared between the stored row and
  // its listed copy.
  QString Allapot;
  QString Beallitas;  // "statusz='E',elintezve=?::date"
  QVariantList Ertekek;  // of Beallitas's placeholders
  // Rows of these that are left as they are: "statusz is distinct from 'E'"
  // keeps the others; empty: every row is written.
  QString Iroando;
};

// The condition that the row of the table (named as the table) still stands
// in the listed state, for a WHERE of that table.
QString ListazottAllapotFeltetel(const TListazottAllapotIras& m);

// The rows (ids) locked in id order and compared with their listed state:
// when each stands as listed, the writable ones get the SET terms and a raised
// BUILDNO; when any is gone or changed, nothing is written. False then, or
// on a database failure. A lost connection is passed on.
bool ListazottAllapotIras(const TListazottAllapotIras& m, const QList<int>& azonositok,
                          const QString& kapcsolat = MainConnection);
