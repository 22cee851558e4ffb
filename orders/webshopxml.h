#pragma once
// The web shops' XML answers read within the limits of every outside
// document (KulsoXmlOlvaso), in time and memory linear in the answer: the
// UNAS answers as a flat element list whose texts are kept once, and the
// order files as a token list for the element matching of the download.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <initializer_list>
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
// the body's mark, the body. The status line is the first line,
// "RESPONSE CODE: <status>" or "ERRORCODE: <status>" in any case; Kod is 0
// when it is neither. Nothing after that line is read for the status.
struct TUnasStatusz {
  bool Hibakod = false;  // "ERRORCODE"
  int Kod = 0;
};
TUnasStatusz UnasValaszStatusz(QByteArrayView valasz);
// The body after the mark's line, empty without one: a view into the
// answer, valid while the answer lives.
QByteArray UnasValaszTorzs(const QByteArray& valasz);
// The trimmed text of the named child of the element; empty without one.
// Only the element's own children are visited.
QString UnasGyermekSzoveg(const TUnasValasz& valasz, int szulo, const QString& nev);
// The trimmed text of the named child of the answer's root; empty without one.
QString UnasGyokerGyermekSzoveg(const TUnasValasz& valasz, const QString& nev);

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

// The texts of a record's children, kept by their part until the record
// ends: what parts decide together (a name made of several, an amount and
// its kind, a VAT rate and the product's name) is decided then, whatever
// their order in the document. Resz is an enum whose last value is Darab;
// a part read again replaces its text.
template <typename Resz>
class TRekordReszek {
 public:
  void Beallitas(Resz resz, const QString& szoveg) {
    m_szovegek[size_t(resz)] = szoveg;
    m_olvasott[size_t(resz)] = true;
  }
  const QString& operator[](Resz resz) const { return m_szovegek[size_t(resz)]; }
  bool Olvasott(Resz resz) const { return m_olvasott[size_t(resz)]; }
  // The parts given that are not empty, in the order given, joined by a blank.
  QString Osszefuzve(std::initializer_list<Resz> reszek) const {
    QStringList nemUresek;
    for (Resz r : reszek)
      if (!m_szovegek[size_t(r)].isEmpty())
        nemUresek << m_szovegek[size_t(r)];
    return nemUresek.join(QLatin1Char(' '));
  }
  void Torles() { *this = TRekordReszek(); }

 private:
  std::array<QString, size_t(Resz::Darab)> m_szovegek;
  std::array<bool, size_t(Resz::Darab)> m_olvasott{};
};
