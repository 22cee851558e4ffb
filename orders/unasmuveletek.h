#pragma once
// The UNAS shop's operations over its interface client: prices and free
// stock of the products (one figure or one per shop warehouse), the
// invoiced status of orders, and the shop's warehouse list.
#include <QList>
#include <QString>

class Lekerdezes;

// Uploads the prices (setProduct) or the free stock (setStock) of the
// stock-kept products that have the shop's identifier. True when the shop
// took them all or there was nothing to send; a failure is told with the
// failed products unless silent.
bool UnasTermekKeszletFeltoltes(bool csendes, bool arakkal, const QString& utotag);
// The products an upload sends, in id order: stock-kept, not deleted, with
// a value in the identifier column (one of the connection's four names,
// anything else read as "TERMEKKOD");
// their prices, or per warehouse group the stock ("MENNYISEG<n>") and the
// reserving orders' quantity ("FOGLALT<n>"), "MENNYISEG"/"FOGLALT" for one
// group. A group is one warehouse or all of a list; an empty list is every
// warehouse.
void UnasTermekLekerdezes(Lekerdezes& q, const QString& azonositoOszlop, bool arakkal, const QList<QList<int>>& csoportok,
                          bool egyOsszeg);
// Sets one order ("rendeles": its key; batch off) or a list
// ("DOWNLOADEDORDERS", "BATCHORDERIDS"; batch on) to invoiced in the shop.
// The settings are read through the given query. True when the call went
// through and no order came back with an error; silent: nothing is told.
bool UnasSzamlazvaStatuszFeltoltes(const QString& utotag, const QString& rendeles, const QString& szamlaszam,
                                   Lekerdezes& beallitasok, bool batch, bool csendes);
// The shop's warehouses as text: per warehouse a double quote, its cleaned
// name, a double quote, "_", its id, "|"; on failure "*HIBA*|" and the
// message. With the login flag a new token is fetched first.
QString UnasRaktarLista(const QString& utotag, const QString& apiKulcs, QString& lista, bool bejelentkezes);
// The name with every "|", "_" and double quote turned into a blank.
QString UnasNevTisztitas(const QString& nev);
