#pragma once
// The e-invoice PDF upload: the PDF's hash, the upload through the
// companion "naveszamla" to the e-invoice service, and the hash read back
// from the stored file name.
#include <QDate>
#include <QString>

// Upper-case hexadecimal SHA-256 of the file's bytes; empty for a blank
// path, a missing or unreadable file, or one holding only blanks and
// control characters.
QString GetSHA256FromFile(const QString& fajl);

// The hash in a stored file name: the text after the first "HASH" (any
// letter case) up to the next "."; empty without either.
QString GetHashFromEszamlafilename(const QString& fajlnev);

// The request's checksum that the service recomputes: a decimal number
// from the characters of the hash, the invoice number and the tax number.
QString EszamlaFeltoltesEllenorzoOsszeg(const QString& hash, const QString& szamlaszam, const QString& adoszam);

// Uploads the PDF (its path ends in ".pdf") with the issuer's 8-digit tax
// number, the invoice number ("/" made "_"), its hash and issue date.
// "OK|" + the stored file name, or "HIBA|" + the reason. Never throws.
QString SzamlaPDFFeltoltese(const QString& pdf, const QString& adoszam, const QString& hash, bool fajlFormatum,
                            const QString& szamlaszam, const QDate& kelt);

// An e-invoice not yet uploaded ("ELECTRONIC"): printed to a PDF in a
// private folder (108 dpi), hashed, uploaded, and the stored name written
// into ESZAMLAFILE. True with the hash; false with the message.
bool EszamlaPDFElokeszites(int szamlaId, const QString& szamlaszam, const QDate& kelt, QString& hash, QString& hiba);
