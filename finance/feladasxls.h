#pragma once
// The spreadsheet form of the accounting export: the period's invoices, their
// items and the partner register, each in a workbook of one sheet "Munka1"
// with a bold title row. Rows are streamed to the file, so a year's items
// take no more memory than a few rows.
#include <QString>

#include "finance/feladasidoszak.h"

struct TFeladasXLSFajlok {
  QString szamlak, tetelek, partnerek;
};
// The three files beside the target: its name without the last extension
// + "_szamlak", "_szamlatetelek" and "_partnerek", each ".xlsx".
TFeladasXLSFajlok FeladasXLSFajlnevek(const QString& cel);
// The suffix of each file after its tick's caption.
QString FeladasXLSFajlFelirat(const QString& fajl);

// The invoices of the period (never parked drafts nor receipt sales) into
// their file and, when tetelFajl is given, their items into theirs. False
// after the message of the failure.
bool FeladasXLSSzamlak(const TFeladasIdoszak& idoszak, const QString& szamlaFajl, const QString& tetelFajl);
// Every partner, hidden ones too; false after the message of the failure.
bool FeladasXLSPartnerek(const QString& fajl);
