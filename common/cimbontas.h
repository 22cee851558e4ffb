#pragma once
// The address row of a document (issuer and customer parts as printed), its
// editing in the address window, and the currency label of forint amounts.
#include <QString>
#include <QVariantMap>
#include <functional>

#include "common/cimblokk.h"

class Lekerdezes;

// What the address window shows and gives back.
struct TCimAblakAdatok {
  QString fajta;  // "K" issuer, "V" customer
  int partnerId = 0;
  QString orszag, irsz, varos, utca, adoszam, euAdoszam;
  QString fent;  // free text above the address (issuer only)
  QString lent;  // free text below it
};

// The address window of the document line editor's subsystem, which
// installs it here.
struct TCimbontasSzolgaltatasok {
  // Shows the address window modally on the data; true when the user
  // confirmed, with the edited data.
  std::function<bool(TCimAblakAdatok& adatok)> CimModositas;
};
TCimbontasSzolgaltatasok& CimbontasSzolgaltatasok();

// Opens the query on the window's address table and, when the table is
// empty, adds the document's row (profile 0). A failure closes the query,
// with a warning unless quiet.
void CimbontasSorLetrehozas(Lekerdezes& q, const TCimbontasSor& sor, bool csendes);
// Stores the (first) address row of a document's working table under its
// saved header.
void CimbontasMentes(Lekerdezes& q, int fejId, const QString& fejTipus, const QString& munkaTabla);

// Clears the issuer block and its profile ("K"), the customer block ("V") or
// both (empty). False with a warning on failure.
bool CimbontasTorles(const TCimbontasSor& sor, const QString& fajta);

// Edits the issuer ("K") or customer ("V") block in the address window.
// With the row, the parts are read from it and written back; without it
// the caller's unsaved record (upper-case column names) is edited in place
// and the caller stores it. True when the user confirmed and the parts were
// stored. A customer block typed by hand (no parts) is refused.
bool CimbontasSzerkesztes(const QString& fajta, QVariantMap& rekord, int partnerId, const QString& ugyfelAdatok,
                          const TCimbontasSor* sor);

// The label of forint amounts: "Ft" when issuer and customer are both in
// Hungary, "HUF" otherwise, with the setting "Intelligens HUF formátum" on;
// else, or for other currencies or without an address row, the currency
// itself. The table is CIMBONTAS (the saved document's row) or, beginning
// with "#", the prefix of the window's temporary tables ("#tempszamla").
QString IntelligensHUFFormatum(const QString& devizanem, const QString& tabla, const QString& fejTipus, int fejId);
