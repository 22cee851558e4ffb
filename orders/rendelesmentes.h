#pragma once
// The statements that copy an order's working tables into the order tables:
// customer orders (MEGRENDELES, MEGRENDELESTETEL) or supplier orders
// (SZMEGRENDELES, SZMEGRENDELESTETEL). The caller runs them in its own
// transaction: the header first (its ID set by the caller), then the lines
// (their FEJID set by the caller), which get new ids in the order of their
// working ids.
#include <QString>
#include <QStringList>

// The header columns a statement copies, for kind "V" (customer orders) or
// any other kind (supplier orders); ID first.
const QStringList& RendelesFejOszlopok(const QString& fajta);
// The line columns (both kinds), without ID.
const QStringList& RendelesTetelOszlopok();

// The INSERT ... SELECT of the working table ("#tempmegrendeles" or its
// name without "#"): the header (fej) or the lines. The order tables come
// from the kind alone; the working table must be a plain name
// (std::invalid_argument otherwise).
QString RendelesMentesTempbol(const QString& tabla, bool fej, const QString& fajta);
