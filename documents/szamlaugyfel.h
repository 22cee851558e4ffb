#pragma once
// The customer and issuer blocks of the invoice being issued, kept in its
// header row and address row.
#include "documents/szamlakiallitallapot.h"

// Takes the partner into the invoice: its billing data (with an order id
// above 0 those stored on the order) into the customer name, the address
// row and the customer text; with the flags also the invoice type and the
// payment method (whose change moves the due date). False when the partner
// or order does not exist: nothing changes.
bool UgyfelAdatokBeallitasa(TSzamlaKiallitAllapot& allapot, int ugyfelId, int megrendelesId,
                            bool szamlazasiModBeallitas, bool fizmodBeallitas);
// Rebuilds the customer text UGYFELADATOK from the address row.
void Ugyfelcimkijelzes(const TSzamlaKiallitAllapot& allapot);
// Rebuilds the issuer block for the supplier profile (0: the company
// settings); a profile that no longer exists only sets the mark.
void SzallitoiprofilBeallitasa(TSzamlaKiallitAllapot& allapot, int profilId);
// Rebuilds the issuer block from the company settings and the bank data of
// the invoice's currency, unless it is fixed during loading.
void KiallitoAdatokErtekadasa(TSzamlaKiallitAllapot& allapot);
// For a new invoice: offers the partner's last languages and currency.
void IntelligensFelajanlasFunkcio(TSzamlaKiallitAllapot& allapot, int ugyfelId);
// The supplier profile exists.
bool SzallitoiProfilLetezik(int profilId);
// The labels "Postázási (szállítási) cím:", "Adószám:" and "EU adószám:"
// in the languages given.
void SzamlaCimkekForditasa(int elsoNyelv, int masodikNyelv, QString& postazasiCim, QString& adoszam,
                           QString& euAdoszam);
// The invoice's address row in its working table ("#tempszamlacimbontas"):
// the one row, kept with FEJID 0 and FEJTIPUS "S" until it is saved.
struct TCimbontasSor;
const TCimbontasSor& SzamlaCimbontasSor();
