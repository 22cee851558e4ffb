#pragma once
// What a line editor offers the product editor for a new product: the
// document line editor ("BizonylatKiallitTetelForm-Felajanlassal") and the
// incoming-invoice line editor ("BejovoszamlaRogzitTetelForm") install a
// source while they are open; the editor reads it when it prefills.
#include <QString>
#include <functional>

struct TTermekElotoltes {
  QString Megnevezes;
  QString Termekkod;
  QString Cikkszam;
  QString Vtsz;
  QString Mee;
  int Afakod = 0;           // 0 = the editor's default
  double Egysegar = 0;      // the line's unit price
  bool BruttoEgysegar = false;  // the line editor shows gross unit prices
  bool Forintban = false;   // the line's prices are in forints ("FT", "HUF")
};

struct TTermekElotoltesForrasok {
  std::function<TTermekElotoltes()> BizonylatTetel;
  std::function<TTermekElotoltes()> BejovoszamlaTetel;
};
TTermekElotoltesForrasok& TermekElotoltesForrasok();
