#pragma once
// The line editor's product look-up: a product by id, by a typed product
// code or article number (alternative identifiers included), or by a serial
// number stored on an item row; and the product data a line takes.
#include <QString>

// The product columns a line reads.
struct TTetelTermek {
  int id = 0;
  QString megnevezes;
  QString termekkod;
  QString cikkszam;
  QString mee;
  QString vtsz;
  int afakod = 0;
  bool keszletkezeles = false;
  bool gyariszamos = false;
  bool lotkezeles = false;
  bool szavatossag = false;
  double suly = 0;
  double terfogat = 0;
  QString megjegyzes;  // MEGJEGYZESSZLA
  bool nincsKedvezmeny = false;
};

// False when the product does not exist.
bool TetelTermekOlvasas(int termekId, TTetelTermek& termek);

// The result of a typed code.
struct TKodKereses {
  int termekId = 0;      // 0 = not found
  QString gyariszam;     // the serial line found (code mode, serial search)
  bool gyariszamKeresve = false;
};
// mod "TERMEKKOD" or "CIKKSZAM": the visible products with that exact code,
// or (over 4 characters) that alternative identifier; with several, the one
// whose own code equals the text (ignoring case), else the first. A code not
// found and longer than 6 characters is tried as a serial number (unless
// gyariszammal is clear): the newest item row whose serial list contains it.
TKodKereses TermekKodKereses(const QString& szoveg, const QString& mod, bool gyariszammal = true);
// The product of the newest item row whose serial list contains the text,
// and the line of the list that holds it.
TKodKereses TermekGyariszamKereses(const QString& szoveg);

// A 13-character code whose 8th to 12th characters are a whole number above
// 0: the first visible product whose code begins with its first seven
// characters and ends in "ÁR", "DARAB" or "DB"; with "ÁR" in its code the
// number is an amount, otherwise a quantity. termekId 0 when the code is not of that shape or matches
// none.
struct TArVonalkod {
  int termekId = 0;
  bool arKod = false;
  int szam = 0;
};
TArVonalkod TermekArVonalkodKereses(const QString& szoveg);

// The code the line keeps: the typed text when the product was found by
// another (alternative) identifier, else the product's own.
QString MegtartottKod(const QString& gepelt, const QString& sajat);
