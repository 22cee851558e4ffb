#pragma once
// A long query's rows read forward in blocks through a cursor of the server
// that outlives its transaction (TKurzorSorok): the program holds one block
// at a time, however many rows the query gives, and other statements may run
// on the connection between the blocks. Values are read by position, in the
// types the driver gives them.
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

class TKurzorSorok;

class TKurzorOlvaso {
 public:
  // Declares the cursor on the named connection, named after nev, and reads
  // its first block. Errors of the server throw AdatbazisHiba.
  TKurzorOlvaso(const QString& kapcsolat, const QString& nev, const QString& sql, int blokk = 1000);
  // Closes the cursor; errors are dropped (the session's cursors end with it).
  ~TKurzorOlvaso();
  TKurzorOlvaso(const TKurzorOlvaso&) = delete;
  TKurzorOlvaso& operator=(const TKurzorOlvaso&) = delete;

  bool Eof() const { return m_sor >= m_sorok; }
  // The next row; the next block when this one is read.
  void Next();
  const QVariant& Ertek(int mezo) const { return m_ertekek[size_t(m_sor) * m_mezok + mezo]; }

 private:
  void blokkOlvasas();

  int m_blokk;
  std::unique_ptr<TKurzorSorok> m_kurzor;
  int m_mezok = 0;
  int m_sorok = 0;
  int m_sor = 0;
  std::vector<QVariant> m_ertekek;  // the block's rows, field by field
};
