#pragma once
// Writing a registry value where the caller must know that it was stored.
#include <QString>

// RegistryIr that tells whether the value reached the file.
bool RegistryIrSikeres(bool hkcu, const QString& szekcio, const QString& nev, const QString& ertek);
