#pragma once
// The companion programs of the "SSL" folder beside the program: started
// without a shell, awaited with the window messages flowing.
#include <QByteArray>
#include <QString>
#include <QStringList>

class QProcess;

// A generous limit for one companion run; past it the child is ended.
inline constexpr int KisegitoProgramIdokorlat = 10 * 60 * 1000;

// Waits for the started child with the window messages flowing until it
// ends, the program is closing or the time-out passes; a child still running
// then is ended. True when it ended by itself, without a crash, within the
// time (its exit code is the caller's to check).
bool FolyamatVarakozas(QProcess& folyamat, int idokorlatMs);

// The full path of a companion: program folder + "/SSL/" + name.
QString KisegitoProgramUtvonal(const QString& nev);

// Starts the companion with the arguments and waits until it ends, the
// program is closing or the time-out passes; a child still running then is
// ended. True when it started and ended by itself within the time with exit
// code 0.
bool KisegitoProgramFuttatas(const QString& nev, const QStringList& parameterek,
                             int idokorlatMs = KisegitoProgramIdokorlat);
// The same with the bytes on the companion's standard input (secrets that
// must not stand on a command line).
bool KisegitoProgramFuttatas(const QString& nev, const QStringList& parameterek, int idokorlatMs,
                             const QByteArray& bemenet);

// Downloads the address into the file with "httpsurl"; a TLS version ("1.2")
// is passed on when given. True when the companion reported success (a file
// of that name left from before proves nothing).
bool URLLetoltes(const QString& fajl, const QString& cim, const QString& tlsVerzio = QString());
