#pragma once
// Automatic assembly during sales. With the setting "Automata gyartas" = "1"
// a sale that needs more of a product made of components (TERMEK.OSSZETEVOKBOL)
// than the warehouse holds assembles the missing quantity: one assembly
// document (GYARTASBIZONYLAT with BIZTETEL rows of kind "G") per short
// product and warehouse. Products with serial numbers, expiry dates or LOT
// ids, and products with such components, are never assembled.
//
// The assembly documents are written inside the sale's own transaction on
// the connection the sale is saved on, so they are committed with the sale
// and a sale that fails or is rolled back leaves none behind.
#include <QDate>
#include <QString>

#include "platform/db/adatbazis.h"

// Result that tells the caller to stop: the message has been shown, or left
// for the caller (AutomataGyartasParameterek::uzenet).
inline const QString AutomataGyartasHiba = QStringLiteral("HIBA");

struct AutomataGyartasParameterek {
  // "GYARTAS": write the assembly documents (inside the caller's open
  // transaction on the connection); "MINUSZ": list the short products that
  // assembly covers, for the negative-stock check; "FOGLALAS": warn when
  // assembly would use component stock reserved by other partners' orders.
  QString mod;
  QString tetelTabla;  // the sale's line table ("#tempszamlatetel")
  QString cimTabla;    // the sale's address table ("#tempszamlacimbontas"); GYARTAS
  QDate datum;         // the sale's date; GYARTAS
  QString kiallitoNev;
  QString kiallitoAdatok;
  int partnerId = 0;  // FOGLALAS: this partner's own orders do not count
  // MINUSZ from the line editor: one product in one warehouse, the quantity
  // added to that of the line table; product 0 = the line table.
  int termekId = 0;
  int raktarId = 0;
  double mennyiseg = 0;
  QString kapcsolat = MainConnection;
  // Inside a transaction (GYARTAS): the stop's message is left here, for
  // the caller to show once its transaction has ended, instead of shown
  // while the transaction holds its locks.
  QString* uzenet = nullptr;
};

// Empty: nothing to do (or FOGLALAS: the user goes on); "HIBA": stop;
// otherwise "(id,id,...)": the assembly documents written (GYARTAS) or the
// short products covered (MINUSZ).
QString AutomataGyartas(AutomataGyartasParameterek p);

class Lekerdezes;
// GYARTAS for a sale whose working header row fej holds KELT, KIALLITONEV
// and KIALLITOADATOK, on fej's connection; a stop's message left in *uzenet.
QString AutomataGyartasBizonylathoz(const Lekerdezes& fej, const QString& tetelTabla, const QString& cimTabla,
                                    QString* uzenet);
