/*
 * Sets a server setting on construction and resets it on destruction.
 */
#include "platform/db/tervezobeallitas.h"

#include "platform/db/adatbazis.h"
#include "platform/db/lekerdezes.h"

TervezoBeallitas::TervezoBeallitas(const QString& kapcsolat, const QString& nev, const QString& ertek)
    : m_kapcsolat(kapcsolat), m_nev(nev) {
  Lekerdezes(m_kapcsolat).ExecSQL(QStringLiteral("set ") + m_nev + QStringLiteral(" = ") + ertek);
}

TervezoBeallitas::~TervezoBeallitas() {
  try {
    // Reset restores the session's default, not the value before, so an inner object for the same
    // setting ends the outer one's too.
    Lekerdezes(m_kapcsolat).ExecSQL(QStringLiteral("reset ") + m_nev);
  } catch (const AdatbazisHiba&) {
    // The connection is gone, and its setting with it.
  }
}
