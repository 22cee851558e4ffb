#pragma once
// The deposit-fee product "Betétdíj" (outside the scope of VAT) and the
// deposit lines of documents being edited: summed at the end or right after
// each product line that carries a deposit fee.
#include <QString>
#include <QtGlobal>
#include <functional>

// The attributes of a product as the product editor holds them before
// saving, checked for the deposit-fee product.
struct TBetetdijTermekAdatok {
  QString mee;
  double betetdij = 0;
  double suly = 0;
  double terfogat = 0;
  bool garancia = false;
  bool keszletkezeles = false;
  bool kiszereles = false;
  bool polchely = false;
  bool termekdij = false;
  int afakod = 0;
};

// The id of the one active "Betétdíj" product whose VAT key is outside the
// scope of VAT, created with the create flag when missing and a single
// suitable VAT key exists, and checked with the check flag. 0 with a warning
// (unless silent) when there is none or it is not valid.
int BetetdijTermekAzonosito(bool letrehozas, bool ellenorzes, bool csendes);

// Checks that the stored product (id above 0) or the values given (id 0)
// suit a deposit line; the first fault is shown unless silent.
bool BetetdijTermekEllenorzes(int termekId, bool csendes, const TBetetdijTermekAdatok& adatok = {});

// How the deposit lines of a document are made.
struct TBetetdijTetelek {
  QString mod;            // setting "Betetdij szamolasa": "0", "GONGYOLT", "TETELES"
  QString tabla;          // the document's temporary line table ("#tempszamlatetel")
  QString fejTipus;       // document kind letter
  int hozzaadottTermekId = 0;  // product of the line just added; 0 or -1 = none
  int kuszobId = 0;       // only lines with a higher id; below 1 = all lines
  quint8 egysegarTizedes = 2;
  quint8 sorTizedes = 2;
  int elsoNyelv = 1;
  int masodikNyelv = 1;
  bool bruttoBizonylat = false;  // gross-priced document (counter sale)
  bool csendes = false;
  double arfolyam = 1;
};

// Replaces the deposit lines of the document above the threshold: in mode
// "GONGYOLT" one line per fee amount (and warehouse; reusable packaging also
// per VAT key) appended at the end, in mode "TETELES" one line after each
// product line with a fee, the lines above the threshold renumbered in
// order. True when lines were removed or added.
bool BetetdijTetelekHozzaadasa(const TBetetdijTetelek& p);
