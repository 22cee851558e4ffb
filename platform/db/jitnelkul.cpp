#include "platform/db/jitnelkul.h"

#include "platform/db/adatbazis.h"
#include "platform/db/lekerdezes.h"

JitNelkul::JitNelkul(const QString& kapcsolat) : m_kapcsolat(kapcsolat) {
  Lekerdezes(m_kapcsolat).ExecSQL(QStringLiteral("set jit = off"));
}

JitNelkul::~JitNelkul() {
  try {
    Lekerdezes(m_kapcsolat).ExecSQL(QStringLiteral("reset jit"));
  } catch (const AdatbazisHiba&) {
    // The connection is gone, and its setting with it.
  }
}
