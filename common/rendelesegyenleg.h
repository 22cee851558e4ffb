#pragma once
// The open order quantities per product and warehouse that the triggers of
// the order headers and lines keep in RENDELESEGYENLEG (open customer orders,
// reserving orders, supplier orders not arrived; the definition is in
// CreateTableRendelesegyenleg.sql), and their check against the lines.
#include <QString>
#include <QStringList>

class Lekerdezes;

// Pairs of product and warehouse whose stored quantities differ from the
// exact sums of their order lines.
int RendelesEgyenlegElteresek(const QString& kapcsolat);
// Sets every differing pair to the exact sums, in one statement, while no
// save can change them; false when it failed.
bool RendelesEgyenlegJavitas(const QString& kapcsolat);

// Taken first in every transaction that changes order headers or lines, so
// that two of them never wait for each other in a circle on the quantities:
// the stored headers (fejTabla "megrendeles" or "szmegrendeles", ids as an
// array literal such as "{1,2}"), then the pairs of product and warehouse
// of their lines and of the working line tables to be written; each as
// advisory locks of the transaction in key order.
void RendelesZarolas(Lekerdezes& q, const QString& fejTabla, const QString& azonositok,
                     const QStringList& munkaTetelTablak = {});
void RendelesZarolas(Lekerdezes& q, const QString& fejTabla, int id, const QStringList& munkaTetelTablak = {});
