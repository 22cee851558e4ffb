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

// The folder an export proposes: the stored folder when it still exists,
// else the user's documents folder when there is one, else the home folder.
QString ExportMappa(const QString& taroltMappa = QString());
// Why the file cannot be written, in a sentence for the user: the folder is
// missing, not writable, the file is read-only, or the system's reason.
QString FajlIrasHibaOka(const QString& fajl, const QString& rendszerOk = QString());

// This computer runs the database server of the data source.
bool KiszolgaloGepE();
