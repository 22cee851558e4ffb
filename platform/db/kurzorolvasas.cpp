/*
 * Copies up to m_blokk rows at a time into one flat vector, row after row. Only a full block can
 * have a successor: 2000 rows in blocks of 1000 take a third, empty read, after which Eof() holds.
 */
#include "platform/db/kurzorolvasas.h"

#include "platform/db/kurzorsorok.h"

TKurzorOlvaso::TKurzorOlvaso(const QString& kapcsolat, const QString& nev, const QString& sql, int blokk)
    : m_blokk(std::max(1, blokk)), m_kurzor(std::make_unique<TKurzorSorok>(kapcsolat, sql, m_blokk, nev)) {
  blokkOlvasas();
}

TKurzorOlvaso::~TKurzorOlvaso() = default;

void TKurzorOlvaso::Next() {
  if (Eof())
    return;
  if (++m_sor == m_sorok && m_sorok == m_blokk)
    blokkOlvasas();
}

void TKurzorOlvaso::blokkOlvasas() {
  m_ertekek.clear();
  m_sorok = 0;
  m_sor = 0;
  while (m_sorok < m_blokk && m_kurzor->Kovetkezo()) {
    m_mezok = m_kurzor->Mezok().count();
    for (int i = 0; i < m_mezok; ++i)
      m_ertekek.push_back(m_kurzor->Ertek(i));
    ++m_sorok;
  }
}
