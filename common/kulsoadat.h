#pragma once
// The messages of the outside-data limits (platform/kulsoadat): what was
// read ("A(z) „rendelesek.xml” fájl", "A webáruház (Bolt) válasza") and
// which limit it exceeds, with the limit's figure.
#include <QString>

#include "platform/kulsoadat/kulsoxml.h"

// A file in a message: "A(z) „" + its name + "” fájl".
QString KulsoFajlForras(const QString& fajl);
// A document refused while it was read.
QString KulsoXmlUzenet(const QString& forras, KulsoXmlHiba hiba, qint64 szovegHossz = KulsoKorlat::Szoveg,
                       qint64 bajtok = KulsoKorlat::ValaszBajtok);
QString KulsoMeretUzenet(const QString& forras, qint64 bajtok);
// More records than allowed; `mit` is the accusative ("sort", "rendelést").
QString KulsoDarabUzenet(const QString& forras, const QString& mit, qint64 legfeljebb);
// The line (counted from 1) is longer than allowed.
QString KulsoSorHosszUzenet(const QString& forras, qint64 sor, qint64 hossz);
QString KulsoNulUzenet(const QString& forras);
