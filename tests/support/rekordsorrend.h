#pragma once
// Outside records for the tables that read each record with its children in
// other orders: an XML element tree written in its usual order or with the
// children of every element shuffled by a seeded generator. Repeated
// children of one name (an order's lines, its totals) keep their order among
// themselves: that order is data, the order of different children is not.
#include <QString>
#include <vector>

struct TRekordElem {
  QString nev;
  QString szoveg;  // escaped when written
  std::vector<TRekordElem> gyerekek;
};

// The element as XML; shuffled when the seed is not 0.
QString RekordXml(const TRekordElem& elem, unsigned kevert = 0);
