#pragma once
// Bulk writes: rows sent to a table in the binary COPY format, for hundreds
// of thousands of values that must not be turned into SQL text and parsed
// back. Fields are given by position, in the column's type.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class TTomegesSorok {
 public:
  TTomegesSorok();
  // Starts a row of that many fields.
  void Sor(qint16 mezok);
  void Egesz(qint32 ertek);  // integer
  void Valos(double ertek);  // double precision
  void Bajtok(QByteArrayView ertek);  // bytea
  void Szoveg(QByteArrayView utf8);   // text
  qsizetype Darab() const { return m_sorok; }

 private:
  friend void TomegesIras(const QString&, const QString&, const TTomegesSorok&);
  QByteArray m_adat;
  qsizetype m_sorok = 0;
};

// Copies the rows into the target ("table (columns)") on the named
// connection. Errors of the server throw AdatbazisHiba; the connection stays
// usable.
void TomegesIras(const QString& kapcsolat, const QString& cel, const TTomegesSorok& sorok);
