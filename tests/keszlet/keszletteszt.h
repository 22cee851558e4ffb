#pragma once
// A company database with the tables the stock procedures read, emptied, and
// helpers that record products, warehouses and item rows.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cmath>

#include "tests/support/teszt.h"

inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

// One item row; the quantity defaults to the size of the stock change.
struct Tetel {
  QString tipus = QStringLiteral("+");
  int fejId = 1;
  int raktar = 0;
  int termek = 0;
  double valtozas = 0;
  QDate datum = QDate(2024, 1, 1);
  double ar = 0;  // net unit price; gross is 1.27 times it
  double mennyiseg = NAN;
  QString gyariszam;
  QString lot;
  QDate szavatossag;
  QString tabla = QStringLiteral("BIZTETEL");
};

struct TermekAdatok {
  QString nev = QStringLiteral("Termék");
  bool keszletkezeles = true;
  bool gyariszamos = false;
  bool lotkezeles = false;
  bool szavatossagos = false;
  double minKeszlet = 0;
  double raktarMinKeszlet = 0;
};

class KeszletTeszt : public AdatbazisTeszt {
 protected:
  void SetUp() override;

  // Creates the tables (by their script names) that are missing and empties
  // them all.
  void UresTablak(const QStringList& tablak);
  int Raktar(const QString& nev, bool rejtett = false);
  int Termek(const TermekAdatok& adatok = {});
  // Inserts the row into its table; returns its id.
  int Mozgas(const Tetel& t);
  // The connection's working table of a document: a temporary copy of
  // BIZTETEL's columns.
  void MunkaTabla(const QString& nev, const QString& kapcsolat = MainConnection);
  // A customer order (reserving or not) or a supplier order (arrived or not)
  // of one line.
  void Megrendeles(int id, int ugyfel, bool foglalas, int raktar, int termek, double mennyiseg);
  void SzallitoiMegrendeles(int id, int ugyfel, const QDate& kelt, const QVariant& beerkezett, int raktar, int termek,
                            double mennyiseg, double ar);
  // The company database's connection data, for a second workstation.
  KapcsolatAdatok CegKapcsolat() const;
};
