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
// The file an export or save proposes: the stored path while its folder
// exists, else its name (or the default name) in ExportMappa().
QString ExportFajl(const QString& taroltFajl, const QString& alapNev);
// Why the file cannot be written, in a sentence for the user: the folder is
// missing, not writable, the file is read-only, or the system's reason.
QString FajlIrasHibaOka(const QString& fajl, const QString& rendszerOk = QString());
// What follows "... mentése nem sikerült!" for a file that could not be
// written: a missing folder, a folder or file that may not be written, said
// plainly; otherwise that another program may hold the file or the right is
// missing.
QString FajlMentesHibaSzoveg(const QString& fajl);
// The warning of a path whose folder does not exist; empty when it does.
QString HianyzoMappaSzoveg(const QString& fajl);

// This computer runs the database server of the data source.
bool KiszolgaloGepE();
