#pragma once
// A company that downloads web-shop orders: the products "ALMA-1" Alma and
// "KORTE-2" Körte, the payment methods 1 "Bankkártya" (default) and
// 2 "Készpénz" (cash), the shipping methods 1 "Futár" (default) and
// 2 "Személyes átvétel", the warehouse 1 "Főraktár", the currencies HUF
// (home) and EUR (2 decimals); the web shops' stand-in runs.
#include <QJsonObject>
#include <QVariantMap>

#include "orders/webshopletoltes.h"
#include "tests/common/cegteszt.h"
#include "tests/webshop/webshoppeer.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// A Shoprenter connection of the stand-in's shop "SR" with its credential;
// the settings given add to it.
QVariantMap ShoprenterKapcsolat(int port, const QVariantMap& tobb);
// The same reading the orders with the totals by the shop's paths: number,
// customer (autodetected), billing city, lines (name, item number,
// quantity, net price, VAT rate).
QVariantMap ShoprenterRendelesKapcsolat(int port, const QVariantMap& tobb);

// A UNAS connection with the test key reading the order number, date,
// customer and lines (identifier, name, quantity, gross price, VAT) by the
// shop's paths; the settings given add to it.
QVariantMap UnasKapcsolat(const QVariantMap& tobb);

class WebshopTeszt : public CegTeszt {
 protected:
  void SetUp() override;

  // An "Egyéb" connection (suffix) reading the simple order file of
  // Rendelesek() from the source; the settings given replace or add to it.
  void EgyebKapcsolat(const QString& utotag, const QString& forras, const QVariantMap& tobb = {});
  // The stand-in's Shoprenter answers: the pages by number, to the
  // connection's credential only.
  void ShoprenterOldalak(const QJsonObject& oldalak) const;
  // The settings with the suffix; a secret one stored encrypted.
  void Beallitasok(const QString& utotag, const QVariantMap& beallitasok);
  // The orders as the simple file holds them; each order the inner XML of
  // <Order>.
  static QString Rendelesek(const QStringList& rendelesek);
  // One order: number, customer name, more order elements (paid by
  // "Bankkártya" and shipped by "Futár" unless they say otherwise), the lines.
  static QString Rendeles(const QString& szam, const QString& vevo, const QString& tobb, const QString& tetelek);
  // One line: product code, name, more line elements.
  static QString Tetel(const QString& kod, const QString& nev, const QString& tobb = QString());
  // A file of the test's configuration folder with the content; its path.
  static QString HelyiFajl(const QString& nev, const QString& tartalom);
  static QString HelyiFajl(const QString& nev, const QByteArray& tartalom);
  // The first column of the first row; null without a row.
  static QVariant Ertek(const QString& sql, const QVariantList& ertekek = {});
  static int Szam(const QString& sql, const QVariantList& ertekek = {}) { return Ertek(sql, ertekek).toInt(); }

  WebshopPeer bolt;
};
