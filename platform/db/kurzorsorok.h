#pragma once
// The rows of a long query read forward through a held cursor of the
// server, a block at a time, for passes that write every row once (the
// exports): the program holds one block, other statements may run on the
// connection between the blocks, and a value is turned into the program's
// type only when it is asked for, as Qt's driver turns it (the same type
// and value as QSqlQuery::value gives on the same connection).
#include <QSql>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <vector>

struct pg_result;

class TKurzorSorok {
 public:
  // Declares the cursor on the named connection, named after the reader
  // (nev, with a number of its own); before its first row. Errors of the
  // server throw AdatbazisHiba.
  TKurzorSorok(const QString& kapcsolat, const QString& sql, int blokk = 5000,
               const QString& nev = QStringLiteral("kurzorsorok"));
  // Closes the cursor; errors are dropped (the session's cursors end with it).
  ~TKurzorSorok();
  TKurzorSorok(const TKurzorSorok&) = delete;
  TKurzorSorok& operator=(const TKurzorSorok&) = delete;

  // The number of rows the query gives (counted by the server, the cursor
  // placed back before the first row); only before the first Kovetkezo.
  int SorDarab();
  // Steps to the next row, reading the next block when needed; false at the
  // end.
  bool Kovetkezo();
  // The fields' names and types, as QSqlQuery::record gives them; known
  // from the first Kovetkezo on.
  const QSqlRecord& Mezok() const { return m_mezok; }
  QMetaType MezoTipus(int mezo) const;
  bool IsNull(int mezo) const;
  // The current row's value; a null of the field's type for a null.
  QVariant Ertek(int mezo) const;

 private:
  void blokkOlvasas();
  pg_result* utasitas(const QString& sql, int vartAllapot);
  void bezaras();

  QString m_kapcsolat;
  QString m_nev;
  int m_blokk;
  QSql::NumericalPrecisionPolicy m_pontossag;  // the connection's, as its queries take it
  pg_result* m_eredmeny = nullptr;
  int m_sorok = 0;  // in the block
  int m_sor = -1;   // in the block
  bool m_vege = false;
  QSqlRecord m_mezok;
  std::vector<unsigned int> m_tipusok;  // the fields' type oids
};
