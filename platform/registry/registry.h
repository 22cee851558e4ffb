#pragma once
// The program's registry key on INI files: a machine hive and a user hive.
// Sections and value names compare case-insensitively.
#include <QString>

namespace registry {
// Folder of both files when LOMVARA_CONFIG_DIR is set; otherwise the machine
// hive is /etc/lomvara/machine.ini and the user hive the user's config folder.
QString machineFile();
QString userFile();
// Creates the file empty and owner-only (0600) when missing; a file that
// others may use is tightened to 0600.
void ownerOnly(const QString& file);
}

// hkcu: true reads the user hive, false the machine hive. A trailing "\" of
// the section is dropped; an empty section is the key root.
QString RegistryOlvas(bool hkcu, const QString& szekcio, const QString& nev, const QString& alap);
// Failures (no right to the file) are swallowed, as the readers expect.
void RegistryIr(bool hkcu, const QString& szekcio, const QString& nev, const QString& ertek);
