#pragma once
// The tax-audit export file: every selected outgoing invoice as one
// `szamla` element of the 2013 invoice data schema, with the addresses
// split into postal parts and the legal clauses read from the notes.
#include <QDate>
#include <QString>

class Lekerdezes;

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

// Writes the file from the open queries: the invoices (SZAMLA columns,
// FIZMODMEGNEVEZES and the address-row parts) ordered by issue date and
// number, and their items (BIZTETEL with KULCS and AFAKULCSROVIDNEV). The
// file appears only when complete; false after the warning otherwise.
// Expects at least one invoice.
bool AdoellenorzesXMLKeszit(Lekerdezes& szamlak, Lekerdezes& tetelek, const TAdoellenorzesExportAdatok& adatok);
