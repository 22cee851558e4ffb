#pragma once
// The issuing frame's line imports (Ctrl+L, Ctrl+B): the commands get their
// work from the imports installed and the document kind's setting
// registered under the window's name; without either they wait.
class TKiallitasKeret;
struct TSorImportHivas;

void SorImportParancsok(TKiallitasKeret* ablak);
// The contract of a call from the document: partner, currency, rate,
// date, warehouse and working tables.
void SorImportAdatok(const TKiallitasKeret& ablak, TSorImportHivas& h);
