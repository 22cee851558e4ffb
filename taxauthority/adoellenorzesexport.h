#pragma once
// The tax-audit export file: every selected outgoing invoice as one
// `szamla` element of the 2013 invoice data schema, with the addresses
// split into postal parts and the legal clauses read from the notes.
#include <QDate>
#include <QString>

// The namespace of the 2013 invoice data schema.
inline const QString AdoellenorzesNevter = QStringLiteral("http://schemas.nav.gov.hu/2013/szamla");

struct TAdoellenorzesExportAdatok {
  QString fajl;
  QDate kelttol;
  QDate keltig;
  // The product-fee rows of the invoices are read (the fee table is in use).
  bool termekdij = false;
  // The caller shows the progress window, whose bar then counts the
  // invoices; otherwise (an invoice for the e-mail) it is left alone.
  bool folyamat = false;
};

// Writes the file from the invoices of the working table (SZAMLA columns,
// FIZMODMEGNEVEZES and the address-row parts), ordered by issue date and
// number, with their items and fee rows read beside them: each invoice is
// written as soon as it is whole, and the program holds a block of rows at a
// time. Before the file is opened, an invoice the schema cannot take as it
// is stored refuses the export: the warning names it and what to mend. The
// file appears only when complete; false after the warning otherwise, and
// no file. Expects at least one invoice.
bool AdoellenorzesXMLKeszit(const QString& tabla, const TAdoellenorzesExportAdatok& adatok);
