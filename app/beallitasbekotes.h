#pragma once
// Installs the main window's work and the other parts' windows that the
// settings pages call.
void BeallitasHivasokTelepitese();
