#pragma once
// The web shops' XML answers read within the limits of every outside
// document (KulsoXmlOlvaso), in time and memory linear in the answer: the
// UNAS answers as a flat element list whose texts are kept once, and the
// order files as a token list for the element matching of the download.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

#include "platform/kulsoadat/kulsoxml.h"

// One element of a UNAS answer: its name, the index of its parent (-1: the
// root), the index past its last descendant, and the span of the answer's
// text pieces that lie inside it.
struct TUnasXmlElem {
  QString Nev;
  int Szulo = -1;
  int Vege = 0;
  int SzovegTol = 0;
  int SzovegIg = 0;
};
// The mark after a text cut at the limit.
inline const QString UnasCsonkitasJel = QStringLiteral(" … (csonkítva)");
// A UNAS answer: its elements in document order and its text pieces; Hiba
// is the refusal's message, empty when it was read.
struct TUnasValasz {
  std::vector<TUnasXmlElem> Elemek;
  QStringList Szovegek;
  QString Hiba;
  // The element's text, its descendants' included; past
  // KulsoKorlat::Szoveg characters cut there and marked (UnasCsonkitasJel).
  QString Szoveg(int elem) const;
};
// The answer's elements up to its first fault, which comes back.
KulsoXmlHiba UnasValaszOlvasas(const QByteArray& xml, TUnasValasz& valasz);
// The answer file of the UNAS communicator: its status line, the line of
// the body's mark, the body. Whether it holds the ASCII text in any case.
bool UnasValaszban(QByteArrayView valasz, std::string_view szoveg);
// The body after the mark's line, empty without one: a view into the
// answer, valid while the answer lives.
QByteArray UnasValaszTorzs(const QByteArray& valasz);
// The trimmed text of the named child of the element; empty without one.
// Only the element's own children are visited.
QString UnasGyermekSzoveg(const TUnasValasz& valasz, int szulo, const QString& nev);

// One token of an order file.
struct TWebshopXmlJel {
  enum Fajta { Kezdet, Veg, Szoveg } fajta;
  QString nev;  // upper-cased element name
  QString szoveg;
  bool ures = false;  // a self-closing element: ignored
};
// The tokens in document order, up to the first fault, which comes back. A
// text token is the whole text between two tags: its pieces (text, CDATA)
// joined across comments and processing instructions; text that is only
// blanks is left out.
KulsoXmlHiba WebshopXmlJelek(const QByteArray& tartalom, std::vector<TWebshopXmlJel>& jelek);
