#pragma once
// The answers of the online invoice interface, read within the limits of
// every outside document (platform/kulsoadat) into a small element tree
// whose names are local names: a namespace prefix ("ns2:transactionId")
// reads as the plain name. The answers and the invoice data in them come
// from outside: a document with a DTD (whose entities could expand without
// end) or nested deeper than any of the schemas is refused, and amounts are
// checked with KulsoSzamRendben.
#include <QByteArray>
#include <QString>
#include <vector>

#include "platform/kulsoadat/kulsoxml.h"

struct NavSzamlaFej;

struct NavElem {
  QString nev;
  QString szoveg;
  std::vector<NavElem> gyerekek;

  // The first element of the name below this one, in document order.
  const NavElem* elso(const QString& nev) const;
  // Its trimmed text; empty when missing.
  QString ertek(const QString& nev) const;
  // Every element of the name below this one, in document order.
  std::vector<const NavElem*> mind(const QString& nev) const;
};

// The service's status element: the root's "result" (funcCode, errorCode,
// message), never an element of the same name elsewhere in the answer; an
// empty element without one.
const NavElem& NavEredmeny(const NavElem& valasz);

// The tree of the XML text; false (with what was read, and the fault in
// hiba when given) when it is broken or past the limits of KulsoXmlOlvaso
// (an element's text may fill the answer).
bool NavValaszOlvasas(const QByteArray& xml, NavElem& gyoker, KulsoXmlHiba* hiba = nullptr);

// The plain queryTransactionStatus result: the annulment's verification
// status and its text, or the status of the invoice of the index in the
// transaction, "|" and, for ABORTED and DONE, the text of its validation
// messages.
QString NavTranzakcioStatusz(const NavElem& valasz, int index = 1);

// The queryTaxpayer result: "-1|" unknown, "0|" invalid, "1|" and the
// elements vatcode, countycode, nev, orszag, irsz, varos, cim (values
// XML-escaped); empty when the service said it is down.
QString NavAdozoEredmeny(const NavElem& valasz);
// The taxpayer's name with the company form written the usual way.
QString NavCegnevNormalizalas(const QString& nev);

// The invoiceDigest rows of the answer, numbered on from the rows given.
// False, with no row added, when an amount of a row is no valid amount.
bool NavSzamlaFejek(const NavElem& valasz, std::vector<NavSzamlaFej>& fejek);
