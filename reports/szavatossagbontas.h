#pragma once
// How the stock of expiry-tracked products is made up of batches by expiry
// date (and LOT id): from the stock per product and warehouse in the
// connection's table tempszavsegedkeszlet (TERMEKID, RAKTARID, MENNYISEG),
// by the company setting "SZAVIDO kezelése". ALTALANOS gives the stock to
// the batches of the latest expiry dates (net quantity per date); IDORENDI
// replays the movements after the last day the stock was empty, issues
// taking the earliest matching batch. The batches with a date and a
// quantity of at least one step are left in the returned table: TERMEKID,
// RAKTARID, SZAVATOSSAGIDO, LOTAZONOSITO (empty without the breakdown),
// MENNYISEG.
#include <QString>

// The warehouse condition on "bt.raktarid" (lines " AND ...").
QString SzavatossagBontas(bool lotBontas, const QString& raktarFeltetel);
// The tables of the computation, for dropping.
QStringList SzavatossagBontasTablak();
