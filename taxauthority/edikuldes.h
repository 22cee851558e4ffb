#pragma once
// Delivery of EDI e-invoices: the invoice's PDF and data file packed into a
// ZIP archive (or the PDF alone) and uploaded by sFTP through the companion
// "qxftp", or printed on the service's virtual printer; a delivered invoice
// gets KIKULDVE = "T". The resend retries every undelivered one.
#include <QString>

// The default host of the EDI service's sFTP gateway.
QString EDIAlapHost();

// One sFTP upload through qxftp (an empty file: a connection test). User
// name and password reach the companion on its standard input, and only
// with the server's key to check before the login. The key is pinned per
// host (case-blind) and port in the company setting of pinKulcs, encrypted
// and bound to them: a server with no pin is refused when silent; the
// connection test (not silent) shows its key's fingerprint and goes on only
// when the user accepts it, and pins it when the login succeeded. A server
// that shows another key is refused before the login (exit code 11). True
// on exit code 0; otherwise the code's message unless silent.
bool EDIFajlFeltoltes(const QString& host, const QString& felhasznalo, const QString& jelszo, const QString& port,
                      const QString& taviMappa, const QString& fajl, bool csendes,
                      const QString& pinKulcs = QStringLiteral("EDI_SZAMLAZAS-HOSTKEY"));
// A key is pinned for the host and port.
bool EDIKulcsElfogadva(const QString& host, const QString& port,
                       const QString& pinKulcs = QStringLiteral("EDI_SZAMLAZAS-HOSTKEY"));
// Pins the accepted key's fingerprint for the host and port; false after
// the message when it could not be stored.
bool EDIKulcsRogzites(const QString& host, const QString& port, const QString& ujjlenyomat,
                      const QString& pinKulcs = QStringLiteral("EDI_SZAMLAZAS-HOSTKEY"));

// The message of a qxftp exit code ("sFTP kapcsolat hiba: ..."); empty for 0.
QString EDIFeltoltesHibaUzenet(int kilepesiKod);

// "INV_" + safe number + ".zip" in the folder, holding the PDF and then the
// XML under their bare names; its path, or empty (with the message unless
// silent).
QString EDIZipKeszites(const QString& szamlaszam, const QString& pdf, const QString& xml, const QString& mappa,
                       bool csendes);

// Delivers one invoice by the company's delivery mode and marks it; true
// when it was delivered and marked. Working files go to a private temporary
// folder; the "EDI ZIP Debug" machine value "1" keeps the archive there.
bool EDISzamlaKuldes(int szamlaId, const QString& szamlaszam, const QString& eszamla, bool csendes, bool homokora,
                     bool folyamatjelzo);

// Sends every undelivered EDI invoice that may go (not parked, reported or
// not reporting); the number that failed.
int EDISzamlakUjrakuldese(bool csendes);
