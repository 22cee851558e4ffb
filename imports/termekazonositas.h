#pragma once
// The products that the rows of a sheet, a collector's text or a web-shop
// answer name, found for all rows at once: by id (mode 0), name (1),
// product code (2), article number (3) or VTSZ number (4). Codes and article numbers longer than 4 characters
// also match the alternative identifiers; among several hits the product
// whose own code equals the key wins. Hidden products count.
#include <QHash>
#include <QStringList>
#include <QVariantMap>

enum TTermekAzonositasMod : quint8 {
  AzonSorszam = 0,
  AzonMegnevezes = 1,
  AzonTermekkod = 2,
  AzonCikkszam = 3,
  AzonVtsz = 4
};

struct TTermekTalalat {
  int Darab = 0;       // products found; the row's product only when 1
  QVariantMap Termek;  // its columns (upper-case names) when Darab is 1
};

// The key as the look-up compares it (names and codes ignore case).
QString TermekKulcs(const QString& kulcs);
// Keys are trimmed texts (ids as their digits); the columns are read from
// TERMEK for the products found ("ID" always).
QHash<QString, TTermekTalalat> TermekekAzonositasa(quint8 mod, const QStringList& kulcsok, const QStringList& oszlopok);
