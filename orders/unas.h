#pragma once
// The UNAS web shops' XML interface: the login and its token kept for the
// program run, the permission test, the request files and their run
// through the cbcomm companion over HTTPS.
#include <QString>
#include <QStringList>
#include <vector>

#include "orders/webshopxml.h"

class Lekerdezes;

// The web-shop API time-out in milliseconds for the program run, set by
// the web-shop upload; 0: the companion's 60 seconds.
int& WebshopApiIdokorlat();
// The order keys the order download of the current connection saved or
// found saved.
QStringList& LetoltottWebshopRendelesek();
// Invoiced orders of the customer-order register: order key, "|", invoice
// number.
QStringList& SzamlazottWebshopRendelesek();

// The token cache, in memory only, one entry per connection
// ("UNASWEBSHOP" + suffix).
void UnasTokenListaLetrehozas();
// Position of the connection's entry; -1 without one.
int UnasTokenIndex(const QString& utotag);
// The cached permissions name the operation; otherwise, unless silent, the
// warning "Nincs jogosultsága a következő UNAS művelethez: " + operation.
bool UnasJogosultsag(const QString& utotag, const QString& muvelet, bool csendes);
// The cached token expires more than 5 minutes from now.
bool UnasTokenErvenyes(const QString& utotag);
// A valid token is at hand: the cached one, unless forced or about to
// expire, or one from a new login with the API key.
bool UnasBejelentkezes(const QString& utotag, const QString& apiKulcs, bool kenyszer);

// Writes the operation's request file into the private request folder;
// keresFajl is empty when nothing was written (no permission, write error).
// Per operation: "login" (ertek: API key), "getOrder" (invoice status;
// ertek2 first row, ertek3 days back), "setOrder" (one order key, or
// "DOWNLOADEDORDERS"/"BATCHORDERIDS" with sorLista; ertek3 the invoice
// number of one order), "setProduct"/"setStock" (ertek: identifier column,
// adatok: the rows; setStock: ertek2 "NONEGATIVE", ertek3 the warehouse
// aliases "|"-separated), "getWarehouse" (ertek: name filter).
void UnasKeresFajlKeszites(const QString& utotag, const QString& muvelet, const QString& ertek, QString& keresFajl,
                           Lekerdezes* adatok, bool sorLista, const QString& ertek2, const QString& ertek3);
// Posts the request through cbcomm and returns the answer file to read
// (the answer's body; for a refused item list, the list), "1" after a
// login, empty on failure after its warning. The request file is always
// removed; the answer file with the flag, or after a failure unless the
// user value "UNASXMLDeleteOnError" is "0".
QString UnasKommunikacio(const QString& utotag, const QString& keresFajl, const QString& muvelet, bool valaszTorles);

// What the messages of a refused answer name.
inline const QString UnasValaszForras = QStringLiteral("Az UNAS webáruház válasza");
// The answer file read (webshopxml.h); false (with its message in Hiba)
// when it cannot be read, is not well-formed XML or is past the limits.
bool UnasValaszElemek(const QString& fajl, TUnasValasz& valasz);
