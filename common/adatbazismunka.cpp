/*
 * Runs the work in one transaction; true means committed, and a lost connection is rethrown.
 */
#include "common/adatbazismunka.h"

#include <QSqlDatabase>

bool TranzakcioFuttatas(const QString& kapcsolat, const std::function<void()>& munka) {
  QSqlDatabase db = Kapcsolat(kapcsolat);
  db.transaction();
  try {
    munka();
    if (db.commit())
      return true;
  } catch (const AdatbazisHiba& e) {
    db.rollback();
    if (e.kapcsolatMegszakadt())
      throw;
    return false;
  }
  // Reached when the commit fails without an exception.
  db.rollback();
  return false;
}
