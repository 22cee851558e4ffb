#pragma once
// The line editor's stock figure: the product's stock in the line's
// warehouse, corrected by the other lines of the document being edited, and
// the free stock after the customer orders' reservations.
#include <QDate>
#include <QList>
#include <QString>

struct TTetelKeszletAdatok {
  QString fejTipus;
  QString tempTabla;  // the working line table
  int bizonylatId = 0;
  int ugyfelId = 0;
  int termekId = 0;
  int raktarId = 0;
  int sorId = 0;  // the edited row, left out; 0 for a new line
};

struct TTetelKeszlet {
  bool keszletkezelt = false;
  double keszlet = 0;  // the stock figure the checks compare with
  double szabad = 0;   // after the reservations
  QString mee;
};
// One query; a missing product gives zeros.
TTetelKeszlet TetelKeszletSzamitas(const TTetelKeszletAdatok& a);

// "(Szabad készlet: 1 234,00 db)".
QString SzabadKeszletFelirat(double szabad, const QString& mee);

// One item of the LOT and expiry offers.
struct TKeszletAjanlat {
  QString felirat;
  QString lot;
  QDate datum;
};
// The LOTs of the product on hand in the line's warehouse, the other lines
// of the working table counted: "LOT (quantity unit)" and with expiry
// " - date"; at most 254, empty when none.
QList<TKeszletAjanlat> LOTAjanlatok(const TTetelKeszletAdatok& a, bool szavatossaggal);
// The expiry dates with the quantity available of each: "date (quantity)";
// empty when nothing can be offered.
QList<TKeszletAjanlat> SzavatossagAjanlatok(const TTetelKeszletAdatok& a, const QString& mee, double keszlet,
                                            const QDate& kelt);
