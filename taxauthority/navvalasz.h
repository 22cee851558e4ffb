#pragma once
// The answers of the online invoice interface, read with QXmlStreamReader
// into a small element tree whose names are local names: a namespace prefix
// ("ns2:transactionId") reads as the plain name. The answers and the invoice
// data in them come from outside: a document with a DTD (whose entities
// could expand without end) or nested deeper than any of the schemas is
// refused.
#include <QByteArray>
#include <QString>
#include <vector>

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

// How deep the tree may go: far deeper than any document of the schemas.
inline constexpr int NavElemMelyseg = 100;

// The tree of the XML text; false (with what was read) when it is broken,
// has a DTD or is nested deeper than NavElemMelyseg.
bool NavValaszOlvasas(const QByteArray& xml, NavElem& gyoker);

// An amount of the answers that a numeric(19,4) column holds: finite and
// below 10^15 either way.
bool NavOsszegErvenyes(double ertek);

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
