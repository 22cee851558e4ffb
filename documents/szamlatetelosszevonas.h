#pragma once
// Merging like lines of an issued invoice's working line table and
// rebuilding the table in a new order.
#include <QString>

// Merges like lines of "#tempszamlatetel": equal product, warehouse,
// prices, VAT key, discount and comment (trimmed, any letter case), both
// with serial numbers or both without. After a merge (or a failure, which
// is told) the lines are re-ordered by product name without zero lines.
// True when the lines changed.
bool TobbtetelGongyolese();

// Rebuilds "#tempszamlatetel" in the order of "termeknev" or "fejid,id"
// (nothing else is accepted), the lines getting ascending ids, with the
// zero-quantity lines dropped when asked. All or nothing: a failure leaves
// the lines as they were and gives false.
bool TablaTetelSorrendAllitas(const QString& rendezes, bool nullasTorles);

// Moves the identity of the working table ("#tempszamlatetel" ...) past its
// highest id, after rows were copied in with their own ids.
void MunkaTablaAzonositoIgazitas(const QString& munkaTabla);
