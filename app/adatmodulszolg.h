#pragma once
// Small services of the data module: the postal-code table from its file,
// a user's full name and a file's size.
#include <QString>

// Loads every line of the cp1250 file (relative to the program folder) into
// IRSZ in one transaction: postal code before the first "|", town after it
// (the whole line without one). A file that cannot be opened is warned about,
// or its message goes to hiba when one is given; any failure loads nothing and
// gives false.
// The warning of a missing postal-code file: where it goes and its form.
QString IranyitoszamFajlHianyzik(const QString& fajlnev);
bool IranyitoszamokBetoltese(const QString& kapcsolat, const QString& fajlnev, QString* hiba = nullptr);
// The warning of a failed load of the file, once for each state of the file
// (missing, or its size and time, kept in the user's settings): it waits for
// the main window (FoablakraVaroUzenetek), over which the user can act on it.
void IranyitoszamHibaJelzese(const QString& fajlnev, const QString& uzenet);

// The FULLNAME of the login; the login name itself when none is found.
QString FelhasznaloTeljesNev(const QString& loginNev);

// Size in bytes; 0 for a blank name or a file that cannot be opened.
qint64 FajlMeret(const QString& fajlnev);
