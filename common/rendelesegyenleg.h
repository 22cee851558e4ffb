#pragma once
// The open order quantities per product and warehouse that the triggers of
// the order headers and lines keep in RENDELESEGYENLEG (open customer orders,
// reserving orders, supplier orders not arrived; the definition is in
// CreateTableRendelesegyenleg.sql), and their check against the lines.
#include <QString>

// Pairs of product and warehouse whose stored quantities differ from the
// exact sums of their order lines.
int RendelesEgyenlegElteresek(const QString& kapcsolat);
// Sets every differing pair to the exact sums, in one statement, while no
// save can change them; false when it failed.
bool RendelesEgyenlegJavitas(const QString& kapcsolat);
