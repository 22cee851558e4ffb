#include "platform/db/kurzorolvasas.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "platform/db/adatbazis.h"
#include "platform/db/lekerdezes.h"

TKurzorOlvaso::TKurzorOlvaso(const QString& kapcsolat, const QString& nev, const QString& sql, int blokk)
    : m_kapcsolat(kapcsolat), m_nev(nev), m_blokk(std::max(1, blokk)) {
  Lekerdezes(m_kapcsolat).ExecSQL(QStringLiteral("declare ") + m_nev + QStringLiteral(" no scroll cursor with hold for ") + sql);
  try {
    blokkOlvasas();
  } catch (...) {
    bezaras();
    throw;
  }
}

TKurzorOlvaso::~TKurzorOlvaso() { bezaras(); }

void TKurzorOlvaso::bezaras() {
  if (m_nev.isEmpty() || !KapcsolatNyitva(m_kapcsolat))
    return;
  try {
    Lekerdezes(m_kapcsolat).ExecSQL(QStringLiteral("close ") + m_nev);
  } catch (const AdatbazisHiba&) {
  }
  m_nev.clear();
}

void TKurzorOlvaso::Next() {
  if (Eof())
    return;
  if (++m_sor == m_sorok && m_sorok == m_blokk)
    blokkOlvasas();
}

void TKurzorOlvaso::blokkOlvasas() {
  QSqlQuery q(Kapcsolat(m_kapcsolat));
  q.setForwardOnly(true);
  if (!q.exec(QStringLiteral("fetch forward ") + QString::number(m_blokk) + QStringLiteral(" from ") + m_nev))
    throw AdatbazisHibaKeszites(q.lastError(), m_kapcsolat);
  m_mezok = q.record().count();
  m_ertekek.clear();
  m_ertekek.reserve(size_t(m_blokk) * m_mezok);
  m_sorok = 0;
  m_sor = 0;
  while (q.next()) {
    for (int i = 0; i < m_mezok; ++i)
      m_ertekek.push_back(q.value(i));
    ++m_sorok;
  }
}
