#pragma once
// Where this computer keeps the program's data, and whether it runs the
// database server.
#include <QString>

// The user's data folder of the program (~/.local/share/lomvara): backups go
// there unless the user chose a folder, never into the program folder, which
// an installation keeps read-only.
QString FelhasznaloiAdatMappa();
// The default folder of the automatic backups, inside the user's data folder.
QString AutomataMentesAlapMappa();

// This computer runs the database server of the data source.
bool KiszolgaloGepE();
