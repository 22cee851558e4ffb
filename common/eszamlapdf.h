#pragma once
// The PDF of an issued e-invoice, downloaded from the e-invoice service.
#include <QString>

// The e-invoice service's address: the machine value "Eszamla" of
// "Szolgaltatasok" (a test server) or the service's own.
QString EszamlaSzolgaltatasCim();

// A plain file name ending in ".pdf": no folder, no parent reference, no
// control character; only such a name from the database builds a path.
bool EszamlaPDFFajlnevRendben(const QString& fajlnev);

// The service's address of the file, by the invoice's issue year and month.
QString EszamlaPDFCim(const QString& fajlnev, int ev, int honap);

// Downloads the invoice's PDF. For e-mail: silently into the target folder
// (or the e-mail folder), its path left in EmailPDFFajlNev; otherwise into a file the user chooses, then
// offers to open it. True when the file exists afterwards.
bool EszamlaPDFLetoltes(int szamlaId, bool emailhez, const QString& celMappa);

// The download through the maker installed in FoablakAblakok(), or the one
// above when none is installed.
bool EszamlaPDFLetoltesHivas(int szamlaId, bool emailhez, const QString& celMappa);
