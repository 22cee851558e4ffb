#pragma once
// Installs the main window's work that the settings pages call.
void BeallitasHivasokTelepitese();
