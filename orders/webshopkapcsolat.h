#pragma once
// A web-shop connection: the company settings rows of one shop, all keys
// ending in the connection's suffix (empty for the first shop, "_2", "_3"
// ... for the others), and the pairing rows that carry the suffix. The
// secrets among them are kept encrypted.
#include <QString>

class Lekerdezes;

// The suffix of a key: "_" and everything after its first "_"; empty
// without one.
QString WebshopUtotag(const QString& kulcs);
// The suffix of a new connection: empty for the first, else "_" + (the
// number of connections + 1), raised while that one is taken.
QString UjWebshopUtotag();
// Deletes the connection's keys (exactly its suffix) and pairings in one
// transaction; on failure nothing is deleted, a warning is shown and false
// is returned.
bool WebshopKapcsolatTorles(const QString& utotag);

// The value a missing key of the connection families reads as.
QString WebshopAlapertek(const QString& kulcs);
// The key + suffix of the connection, or its default.
QString WebshopBeallitas(const QString& kulcs, const QString& utotag);
QString WebshopBeallitas(Lekerdezes& beallitasok, const QString& kulcs, const QString& utotag);

// The product column that identifies a product in the shop: one of
// MEGNEVEZES, TERMEKKOD, CIKKSZAM, VTSZ (anything else reads as TERMEKKOD).
QString WebshopTermekazonosito(const QString& ertek);

// The keys kept encrypted: "RendXML útvonal" (the UNAS key, or a link that
// may carry a password), "RendXML Shoprenter pass" and "Webáruház upload
// FTP password".
bool WebshopTitkosKulcs(const QString& kulcs);
// The clear value of such a key + suffix: empty when missing; a value
// stored before encryption is taken as it stands (its next save encrypts
// it). False with the reason when the key cannot open it.
bool WebshopTitokOlvasas(const QString& kulcs, const QString& utotag, QString& ertek, QString& hiba);
bool WebshopTitokOlvasas(Lekerdezes& beallitasok, const QString& kulcs, const QString& utotag, QString& ertek,
                         QString& hiba);
// Stores the value of such a key + suffix encrypted; false after a warning.
bool WebshopTitokIras(const QString& kulcs, const QString& utotag, const QString& ertek);
// The workstation's firewall password of the FTP upload ("FTP upload",
// "FwPassword" + suffix): a clear value left from before is encrypted in
// place. False with the reason when it cannot be opened.
bool WebshopFwJelszo(const QString& utotag, QString& jelszo, QString& hiba);
