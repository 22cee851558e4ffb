#pragma once
// Loading the invoice to issue into the window's working tables.
#include "documents/szamlakiallitallapot.h"

// Builds the working copy for the opener's fields: the header row, lines,
// address row and fee rows, and the state and control values the window
// shows. False when loading failed (the reason was shown).
bool SzamlaAdatokBetoltese(TSzamlaKiallitAllapot& allapot);
// Builds the origin note and puts it into the upper comment.
void SzarmaztatasMegjelenitese(TSzamlaKiallitAllapot& allapot);
// Drops the four working tables.
void SzamlaMunkaTablakTorlese();
