#pragma once
// Database work whose failure the caller answers itself: a transaction that
// is rolled back as a whole, and reads that fall back to a default. A lost
// connection is always passed on to the application's handler.
#include <QString>
#include <functional>

#include "platform/db/adatbazis.h"

// Runs the work in a transaction of the connection and commits it; false
// when the work failed with a database error or the commit failed, after the
// rollback.
bool TranzakcioFuttatas(const QString& kapcsolat, const std::function<void()>& munka);

// The work's result, or the default when it failed with a database error.
template <class T, class Munka>
T HibaEsetenAlapertek(T alap, Munka munka) {
  try {
    return munka();
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    return alap;
  }
}
