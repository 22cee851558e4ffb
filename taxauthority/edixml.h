#pragma once
// The data file of an EDI e-invoice: a flat XML document (root "Bizonylat")
// with the invoice head, its split addresses and every line, values written
// as stored and rounded to the decimals the invoice was issued with. Also
// the e-mail checks and the file-name form of an invoice number that the
// EDI sending shares.
#include <QString>

// The trimmed text holds "@" and "." and is longer than 4 characters.
bool EmailCimEllenorzes(const QString& cim);
// The customer's EMAIL passes EmailCimEllenorzes; false for an id of 0 or
// less or a customer not found.
bool UgyfelEmailEllenorzes(int ugyfelId);

// The invoice number as part of a file name: its first "/" as "_", then
// every character a file name cannot hold (and every control character)
// as "_"; never empty, never a path.
QString EDIBiztonsagosSzam(const QString& szamlaszam);
// The name joined to the folder, when the result stays directly inside it;
// empty otherwise.
QString EDIFajlUtvonal(const QString& mappa, const QString& nev);

// Writes the invoice's data file into the folder as safe number + ".xml"
// (an older file of that name is deleted first); the path, or empty when no
// file was made. Warnings only when not silent.
QString EDISzamlaXMLKeszites(int szamlaId, const QString& mappa, bool csendes);
