#pragma once
// Reads that fall back to a default when the database refuses them. A lost
// connection is always passed on to the application's handler.
#include "platform/db/adatbazis.h"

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
