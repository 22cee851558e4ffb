#pragma once
// The valuation bases of the stock value list: by the basis index, the
// unit value of every listed product at once. Price levels (0-7), weighted
// average (12-13) and last purchase price (14-15) are column expressions of
// the statement that builds the list; the moving average (8-9) and FIFO
// (10-11) are set into the list's table afterwards, for all its products
// in one pass. Receipts count in every warehouse.
#include <QDate>
#include <QString>
#include <QStringList>

// The sixteen captions, in index order; the price levels named by the
// company's settings.
QStringList KeszletErtekAlapok();
// The index of a FIFO basis.
bool FIFOAlap(int alap);

// The currency and decimals the basis values in.
struct TKeszletErtekPenznem {
  int TizedesEar = 0;  // unit values
  int TizedesVeg = 0;  // stock values
  QString DevizaNev;
};
// The home currency, or a price level's own currency ("2.egységár devizaid"
// and the like, when above 1 and its row exists). A setting that is not a
// number keeps the home currency with a warning.
TKeszletErtekPenznem KeszletErtekPenznem(int alap);

// The unit value's column expression over "termek t" (the moving average
// and FIFO start at 0); the date limits the receipts (null: none).
QString KeszletErtekOszlopSQL(int alap, const QDate& datum);
// The moving average or FIFO of every row of the table (ID, MENNYISEG,
// EGYSEGAR) set into its EGYSEGAR; other bases leave it. The moving
// average replays the movements on the client in one ordered read and
// writes back in one stream; FIFO is valued by the server.
void KeszletErtekPassz(int alap, const QString& tabla, const QDate& datum);
