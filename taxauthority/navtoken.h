#pragma once
// The exchange token of a token exchange, decrypted with the exchange key.
#include <QString>

// AES-128-ECB under the exchange key's 16 characters: the first three
// blocks always; a 64-byte token also its fourth block, less its padding (a
// count of 16 drops the block, above 16 keeps it whole). Any failure ends
// with what was gathered; empty when either argument is. The caller trims
// blanks and control characters from both ends.
QString NavTokenFejtes(const QString& kodolt, const QString& cserekulcs);
