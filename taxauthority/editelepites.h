#pragma once
// Wiring of the EDI e-invoicing into the shell.
#include <functional>

// Installs the e-invoicing settings window's maker
// (BeallitasHivasok().ESzamlaBeallForm); returns the resend of the
// undelivered EDI e-invoices for the exit checks.
std::function<int(bool csendes)> EDITelepites();
