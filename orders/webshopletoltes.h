#pragma once
// The web-shop order download: every configured connection (any XML
// source, UNAS or Shoprenter) is fetched, its XML read within the limits of
// every outside document (KulsoXmlOlvaso; a refused answer saves nothing)
// with the connection's element settings, and each order checked and saved
// as a customer order, block by block with one product look-up a block.
// An order is decided when read whole: the fields made of several elements
// (a name, an address, the customer's being a private person), each total
// and each line's VAT key come out the same whatever the order of their
// elements. The shop's status is the answer's own (its status line, or a
// throttling text as the whole answer or its root's text), never a text of
// an order. The
// pages of a connection end at the last one, at a page without an order
// not read before, or at KulsoKorlat::Oldalak pages, and say which.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "orders/webshopmentes.h"

// Visits every web-shop connection and saves its new orders; unless silent
// the result with every skipped order's reason, and every failure, is told
// (that none was to be had only when nothing failed). Does nothing without the company
// connection, without the user's right "V_MEGRENDELES_LETOLTES" or while a
// run is in progress.
void WebshopRendelesekLetoltese(bool csendes);

// The counts of one page or file.
struct TWebshopOldal {
  int Oldalszam = 0;  // Shoprenter: the pages the answer announces
  int TulRegi = 0;    // UNAS orders older than the days asked for
  int Hibas = 0;
  int Mentett = 0;
  int Uj = 0;           // order numbers not read before in the pass
  bool Tovabb = false;      // another page is due
  bool Sikertelen = false;  // the page or file could not be fetched or was refused, told
  QStringList Kihagyasok;   // of a connection: its skipped orders with their reasons
};
// Reads one page (UNAS: from the first row; Shoprenter: the page number) or
// the file of one connection and saves its orders. The counts are added to
// the page's.
void WebshopXmlFeldolgozas(TWebshopFutas& f, const QString& tipus, const QString& kezdet, const QString& napok,
                           const QString& szamlaStatusz, TWebshopOldal& oldal);

// Fetches the source into the content: a local file, or an http, https or
// ftp address downloaded by httpsurl into a private temporary folder (the
// folder goes with it). The basic credential (Base64 "user:password") goes
// only over https, on the companion's standard input; without one, a login
// inside the link is taken out of it and goes there too, over https or ftp
// only (over plain http: false, with the message in hiba). "httpss" reads
// as https. False when nothing was fetched or the content is past
// KulsoKorlat::ValaszBajtok (then with that message in hiba).
bool WebshopFajlLetoltes(QByteArray& tartalom, const QString& forras, const QString& hitelesites,
                         QString* hiba = nullptr);

// The Shoprenter page address of the orders of the last days.
QString ShoprenterRendelesUrl(const QString& alap, const QString& napok, int oldal);

// The line of one order total ("SHIPPING", "PAYMENT", "COUPON", "LOYALTY",
// "AMDISCOUNT") at the gross amount; the VAT key by the rate text ("-": the
// last line's key), else the default one. Its product is looked up with
// the order's block (WebshopTermekekAzonositasa).
void WebshopOsszesitoTetelek(const TWebshopFutas& f, TWebshopRendeles& r, const QString& fajta,
                             const QString& afaSzoveg, int raktarId, quint8 sorTizedes, quint8 arTizedes,
                             double brutto);
