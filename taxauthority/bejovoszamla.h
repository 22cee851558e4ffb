#pragma once
// Incoming invoices that suppliers reported: listed for a period into the
// session table "tempnavbejszamlafejimport" (one row per invoice not yet
// recorded) and fetched one by one into "tempnavbejszamlatetelimport"
// (items, the columns of BEJOVOSZAMLATETEL), from which purchasing records
// them; and two checks of the issuing windows.
#include <QByteArray>
#include <QDate>
#include <QString>

// Lists the incoming invoices issued in the period (delivered in the second
// period where its ends are given): true when at least one is not yet
// recorded. Every failure is shown.
bool BejovoSzamlaImport(const QDate& keltTol, const QDate& keltIg, const QDate& teljesitesTol,
                        const QDate& teljesitesIg);
// Fetches the invoice data of the header row and turns it into its items;
// false (shown) when the invoice is skipped.
bool BejovoSzamlaLetoltes(int fejId);
// The same with the service's status: "1" when the items are in the item
// table, "COMMUNICATION_ERROR" when the service did not answer, anything
// else when the invoice is skipped (shown).
QString BejovoSzamlaLetoltesAllapot(int fejId);
// The items of the header row from the invoice data (Base64-decoded), of
// the schema version the supplier reported it in ("1.0" ... "3.0"), gzip-
// compressed when told. Replaces the item table only when the whole invoice
// was read; false (shown) otherwise. A line whose quantity rounds to 0 is
// left out only without an amount: one with an amount refuses the invoice,
// naming the line.
bool BejovoszamlaFeldolgozas(int fejId, const QByteArray& adat, const QString& verzio, bool tomoritett);

// A HUF rate outside the plausible range of a common currency.
bool ExtremArfolyamDetected(const QString& deviza, double arfolyam);
// Two addresses equal apart from case, "utca" against "u." and blanks,
// dots, commas, slashes and dashes.
bool CompareAddressIsSame(const QString& cim1, const QString& cim2);
