#pragma once
// The reporting log NAVLOG: the row writer, the outage detector and the
// base invoice of a correction or storno.
#include <QString>
#include <functional>

// Inserts one row with the database server's local and UTC time, on the
// connection given (inside the caller's transaction where it has one). An
// index of 0 and an empty id or remark are written as NULL. A database error
// reaches the caller (AdatbazisHiba).
void NAVLOGBejegyzes(const QString& kapcsolat, int trindex, const QString& transactionId, int szamlaId,
                     const QString& status, const QString& megjegyzes);

// Shows (true) or hides the main window's outage banner; installed by the
// shell, empty in tests that do not look at it.
std::function<void(bool lathato)>& NavUzemszunetJelzes();

// More than two ERROR rows of the token exchange or of the operation
// ("MANAGEINVOICE", "QUERYTRANSACTIONSTATUS"; empty = both) in the last 0.03
// day by the server's clock. The empty name shows or hides the banner to
// match, a named operation only shows it. A failing query is no outage.
bool NavlogSzerintUzemszunet(const QString& muvelet);

// The base invoice number of a correction ("H") or storno ("S") referring to
// the number: a storno of a correction refers to the correction's base.
QString GetOrigBizonylatHivszam(const QString& hivatkozasiSzam, const QString& hivatkozasJelzo);
