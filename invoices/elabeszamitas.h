#pragma once
// The cost methods of the sold-items list and the row-by-row pass of the
// moving average and FIFO. The list lives in the connection's temporary
// table "tempszamlatetelek" (one row per listed invoice item, keyed by the
// item's ID); the pass writes the unit cost BESZAR of its rows.
#include <QString>
#include <QStringList>

// The nine items of "Beszerzési ár számítása:", in order: 0 "kikapcsolva",
// 1-2 moving average, 3-4 FIFO, 5-6 weighted average, 7-8 last purchase
// price; each kind net, then gross.
const QStringList& ElabeModok();
// The method is gross when its text says so.
bool ElabeBruttoMod(int mod);
// Methods 1-4 are computed row by row.
bool ElabeSoronkent(int mod);

// Unit costs of the listed rows by methods 1-4: the movements of the listed
// stock-managed products that have a margin, up to the list's latest issue
// date, read in one ordered query; the costs written in one statement.
// Rows without a cost keep 0.
void SoronkentiBeszarSzamitas(int mod);

// Runs the statement in a transaction of its own without the statement time
// limit; the connection's limit holds again afterwards, also on an error
// (thrown as AdatbazisHiba).
void IdokorlatNelkuliUtasitas(const QString& sql);
