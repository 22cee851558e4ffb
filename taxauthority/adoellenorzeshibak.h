#pragma once
// Which invoices of the tax-audit export's working table the file cannot
// take as they are stored. Decided once, before the file is opened: one
// query finds the invoices without items, the items and VAT summaries the
// schema cannot hold, and a walk over its rows reads the parties the writer
// would write; the writer then writes every invoice as the schema allows.
#include <QString>

class TAdoellenorzesFelek;

// An amount, quantity or rate the file takes: rounded to 2 decimals, at
// most 12 digits.
bool AdoellenorzesSzamIrhato(double ertek);

// The warning that names the first refused invoices by number and, for
// each, what to mend; empty when the file can take every invoice.
QString AdoellenorzesElutasitas(const QString& tabla, TAdoellenorzesFelek& felek);
