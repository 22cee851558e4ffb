#pragma once
// TLS of the connections to a server on the network, from the machine
// settings "SQLSSLMODE" (libpq's sslmode: require, verify-ca, verify-full,
// ...) and "SQLSSLROOTCERT" (the CA file that the server's certificate is
// checked against). Without SQLSSLMODE the mode is "verify-full" when a CA
// file is set and "require" otherwise. Connections to this computer keep
// libpq's default.
#include "platform/db/adatbazis.h"

class QProcessEnvironment;

// Fills the TLS part of the connection data from the machine settings.
void HalozatiTitkositas(KapcsolatAdatok& adatok);

// A server on the network whose certificate the connection does not check
// (a mode other than verify-ca and verify-full): it may be listened to or
// stood in for.
bool EllenorizetlenKapcsolat(const KapcsolatAdatok& adatok);

// PGSSLMODE and PGSSLROOTCERT for a child program (pg_dump, pg_restore)
// that connects with the same data.
void TitkositasKornyezetbe(QProcessEnvironment& kornyezet, const KapcsolatAdatok& adatok);
