#pragma once
// The invoice data document of the online invoice interface 3.0 of one
// saved machine ("G") or simplified ("E") invoice, or the annulment
// document of an invoice marked for technical annulment.
#include <QString>

// Reporting mode (konyveles false): the document goes into
// NavKomm().SzamlaXML with the appearance letter and the e-invoice hash
// (an e-invoice not yet uploaded is printed to PDF and uploaded first); the
// result is the manage operation ("CREATE", "MODIFY", "STORNO", "ANNUL") or
// "HIBA|" + message. The file "SZLA-<number>.xml" is kept in the folder of
// "XML helye" only when "XML delete" is "0" (user section "NAVONLINESZAMLA").
//
// Bookkeeping mode (konyveles true): the document with the invoice's PDF,
// comments and payments (blocks the interface's schema does not know) is
// saved into that folder; the result is the file's path, or empty after the
// warning "CASHBOOK SZÁMLA FELADÁS HIBA: " + message.
QString NavOnlineSzamlaXMLGenerate(int szamlaId, const QString& szamlaszam, bool konyveles);

// The namespaces of the interface's data and annulment schemas.
inline constexpr const char* kNavAdatNevter = "http://schemas.nav.gov.hu/OSA/3.0/data";
inline constexpr const char* kNavAlapNevter = "http://schemas.nav.gov.hu/OSA/3.0/base";
inline constexpr const char* kNavErvenytelenitesNevter = "http://schemas.nav.gov.hu/OSA/3.0/annul";
