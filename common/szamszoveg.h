#pragma once
// Amounts written out in Hungarian words, as printed on documents.
#include <QString>

// The amount in words: groups joined with "-" after a million or thousand
// part ("egymillió-kettőszázharmincnégyezer-ötszázhatvanhét"), billions as
// "... milliárd ", the hundredths after " egész" ("öt század", "három tized",
// or the number alone); the sign is dropped, 0 gives "nulla".
QString SzamSzovegesen(double osszeg);
// The words of one to three digits without leading zeros ("kettőszázöt").
QString SzamjegyCsoportSzovegesen(const QString& jegyek);
