#pragma once
// What customer and supplier orders share: the statements that copy an
// order's working tables into the order tables, the save unit's
// description, the code-list check, the amount payable and the currency
// change of the lines. The statements copy
// customer orders (MEGRENDELES, MEGRENDELESTETEL) or supplier orders
// (SZMEGRENDELES, SZMEGRENDELESTETEL). The caller runs them in its own
// transaction: the header first (its ID set by the caller), then the lines
// (their FEJID set by the caller), which get new ids in the order of their
// working ids.
#include <QString>
#include <QStringList>

#include "common/kiallitaslepesek.h"
#include "common/kiallitasmentes.h"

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

// The save's description of the order kind: its working and stored tables
// and messages; and what the stored-document writer writes of it.
const TKiallitasMentesLeiras& RendelesMentesLeiras(const QString& fajta);
const TTaroltBizonylat& RendelesTarolt(const QString& fajta);

// The working header's group, payment and shipping method must still be
// listed (groups of the kind's type: "M" customer, "O" supplier orders): a
// group that is not becomes none, a method that is not becomes 0 and is
// reported false.
struct TRendelesListak {
  bool Fizmod = true, Szallmod = true;
};
TRendelesListak RendelesListakEllenorzese(const QString& fajta);

// The amount payable of a gross total: for a forint order whole forints,
// cash-rounded when paid in cash (the payment method's KP "T"); otherwise
// the gross total.
double RendelesFizetendo(double brutto, const QString& devizanem, bool keszpenz);

// The lines of the working copy converted from the old currency to the new
// one by the rate dialog (dated by the order); nothing to do for the same
// currency or no lines. Cancelled, a rate of 0 or a failure: the lines stay
// as they were (false).
bool RendelesTetelekAtvaltasa(const QString& fajta, const QString& regi, const QString& uj);
