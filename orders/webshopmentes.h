#pragma once
// A downloaded web-shop order turned into the system's records and saved:
// the shop's payment, shipping and group texts paired with code lists, the
// products of its lines found, the order checked, its customer found or
// registered, and the order written as a customer order once.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <vector>

#include "platform/db/adatbazis.h"

// The run of one web-shop connection, as the download and the save share it.
struct TWebshopFutas {
  // The database connection the orders are checked and saved on.
  QString Kapcsolat = MainConnection;
  QString Utotag;       // the connection's key ending
  int WebshopSzam = 1;  // WEBSHOPBOL of its orders
  QString ShopNev;
  bool Csendes = true;
  // Unidentified customers are registered as partners, with the default
  // country and the default partner groups (P1, P2, P3).
  bool UgyfelRogzites = false;
  QString AlapOrszag;
  int AlapCsoportok[3] = {0, 0, 0};
  // The product column that identifies a line's product, and the line
  // columns the connection reads from the shop (those stay the shop's).
  QString Termekazonosito = QStringLiteral("TERMEKKOD");
  QStringList OlvasottTetelOszlopok;
  // Pairings found in this run, by table and text; code-list records
  // found, by table and id, with their cash mark.
  QHash<QString, int> Parositasok;
  QHash<QString, QString> Kodlistak;
  // The working tables exist on the connection.
  bool MunkaTablak = false;
  // The order numbers read in the current pass (lower case), and each
  // skipped order of the connection with its reason.
  QSet<QString> Olvasottak;
  QStringList Kihagyasok;
};

// A line whose product is looked up with its order's block: by the value
// of the connection's identifier; a total line takes the product's texts.
struct TWebshopTermekKereses {
  size_t Tetel = 0;
  QString Ertek;
  bool Osszesito = false;
};

// One order as read from the shop: the header's and lines' columns by
// lower-case name, and the shop's texts that were paired.
struct TWebshopRendeles {
  QVariantMap Fej;
  std::vector<QVariantMap> Tetelek;
  QString FizmodSzoveg;
  QString SzallmodSzoveg;
  QString CsoportSzoveg;
  // A currency the shop gave that the currency table lacks.
  QString IsmeretlenDevizanem;
  // Why the order is refused as read (a field past the limits); empty when
  // it is not.
  QString Hiba;
  std::vector<TWebshopTermekKereses> TermekKeresesek;
};

// The working tables of a downloaded order, one name per database
// connection.
inline const QString WebshopFejMunkaTabla = QStringLiteral("tempwebmegrendeles");
inline const QString WebshopTetelMunkaTabla = QStringLiteral("tempwebmegrendelestetel");

// The id of the code-list record ("FIZMOD", "SZALLMOD", "CSOPORTOK") named
// exactly by the shop's text (a group of the pairing kind "M"), else of the
// connection's remembered pairing (kind "F", "Z", "M"); 0 when none.
int WebshopParositasKereses(TWebshopFutas& f, const QString& szoveg, const QString& tabla, const QString& fajta);

// The last line of the order looks its product up by the connection's
// identifier (its name for "MEGNEVEZES"); the order's last line, a total
// line, by the value given.
void WebshopTetelKeresese(const TWebshopFutas& f, TWebshopRendeles& r);
void WebshopOsszesitoKeresese(TWebshopRendeles& r, const QString& ertek);
// The products of the orders' lines in one look-up: the one product whose
// identifier column ("TERMEKKOD", "CIKKSZAM": also an alternative code when
// longer than 4 characters; "VTSZ", "MEGNEVEZES") equals the value, none for
// several or an empty value. A found line takes the product's id, name and
// unit, and the codes and note the shop does not give; a total line all of
// them.
void WebshopTermekekAzonositasa(const TWebshopFutas& f, std::vector<TWebshopRendeles>& rendelesek);

// The order's reference that ends every refusal: " (" shop name, ",
// rendelés azonosító: " number ")".
QString WebshopRendelesHivatkozas(const TWebshopFutas& f, const TWebshopRendeles& r);
// The partner of the order's name with the best score above 0 (tax numbers
// 8 each, e-mail 4, billing address 2, delivery address 1); 0 for none.
int WebshopUgyfelKereses(const TWebshopRendeles& r, const QString& kapcsolat = MainConnection);

// The checks of a downloaded order, the first failing one kept with the
// order's reference among the connection's skipped orders: a field past the
// limits, lines, total (a number below 10^11), payment method (cash
// rounding of a forint total), customer (found, or to be registered at the
// save), shipping method, group, currency. True when it may be saved.
bool WebshopRendelesEllenorzes(TWebshopFutas& f, TWebshopRendeles& r);
// An order of the connection with that number (trimmed, letter case
// ignored) is saved.
bool WebshopRendelesMentett(int webshopSzam, const QString& iktatoszam, const QString& kapcsolat = MainConnection);

// Checks and saves the order through its working tables (which take the
// column checks of the order tables): in one transaction, under the lock of
// the connection's order number, the customer registered when needed, the
// next id, the header and lines. Up to three attempts. The new id; 0 when
// it failed (its reason kept as a check's); -1 when the order was already
// saved (its number then joins the downloaded orders).
int WebshopRendelesMentes(TWebshopFutas& f, TWebshopRendeles& r);
