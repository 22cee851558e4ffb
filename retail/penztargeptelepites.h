#pragma once
// Wiring of the fiscal cash register into the shell.

// Installs the cash-register settings window's maker
// (BeallitasHivasok().PenztargepBeallForm).
void PenztargepTelepitese();
