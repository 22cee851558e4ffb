#pragma once
// The envelope that every request of the online invoice interface 3.0
// shares: header, the technical user's block with the password hash and the
// request signature, and the software block.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>

class QXmlStreamWriter;

// The issuer's technical user, in clear only while a request is built.
struct NavFelhasznalo {
  QString login;
  QString jelszo;
  QString alairoKulcs;
  // The issuer's tax number as typed; its first 8 digits are sent.
  QString adoszam;
};

struct NavKeres {
  // Root element of the operation, e.g. "TokenExchangeRequest".
  QString gyoker;
  // Operation prefix + local time-stamp digits + the folded letters and
  // digits of the invoice number or marker, at most 30 characters.
  QString azonosito;
  QDateTime utcIdo;
};

// A request of the operation at the moment given (any time zone).
NavKeres NavUjKeres(const QString& gyoker, const QString& elotag, const QString& szamVagyJelolo, const QDateTime& ido);

// Upper-case hexadecimal SHA-512 of the password's UTF-8 bytes.
QString NavJelszoHash(const QString& jelszo);
// Upper-case hexadecimal SHA3-512 of request id + UTC "yyyyMMddHHmmss" +
// signing key + the invoice part (already hashed by the caller; empty for
// the operations without an invoice).
QString NavKeresAlairas(const QString& azonosito, const QDateTime& utcIdo, const QString& alairoKulcs,
                        const QString& szamlaResz = QString());
// The first 8 characters of the tax number when they are 8 digits,
// otherwise "00000000".
QString NavAdoszamTorzs(const QString& adoszam);

// The UTF-8 XML of the request; the body writer adds the operation's
// elements after the software block. Empty when a value holds a character
// that XML cannot carry.
QByteArray NavKeresXml(const NavKeres& keres, const NavFelhasznalo& felhasznalo, const QString& programVerzio,
                       const std::function<void(QXmlStreamWriter&)>& torzs = {}, const QString& szamlaResz = QString());

// The token exchange; the marker stands in the request id (e.g. "TESZTBEALL").
NavKeres NavTokenExchange(const QString& jelolo, const QDateTime& ido);
