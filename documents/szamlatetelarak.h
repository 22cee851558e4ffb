#pragma once
// The line editor's prices: the line amounts from the unit price and the
// unit price back from a typed line total, the unit prices a saved line
// keeps, the price-category codes, the conversion to the document currency
// and the price proposal of a product.
#include <QDate>
#include <QString>
#include <QtGlobal>

// Positions of the price-category choice.
enum TArPozicio { ArEgyedi = 4, ArCsusztatott = 5, ArFIFO = 6, ArSulyozott = 7, ArUtolsoBeszerzesi = 8 };
// ARKATEGID of a position (0-3 category 1-4, 4 special price 255, 5 249,
// 6 248, 7 250, 8 251) and back (unknown codes: position 0).
int ArkategoriaKod(int pozicio);
int ArkategoriaPozicio(int kod);

struct TTetelOsszegek {
  double kedvezmenyesAr = 0;
  double netto = 0;
  double afa = 0;
  double brutto = 0;
  bool tulcsordulas = false;  // "Túl nagy számokat adott meg!"
};
// The amounts from the unit price before discount: the discounted unit price
// to the unit-price decimals, then the total of the current mode from it and
// the other total from the VAT rate; VAT is their difference. In gross mode
// without native gross prices and with 0 amount decimals the gross follows
// from the rounded net.
TTetelOsszegek TetelOsszegekEgysegarbol(double egysegar, double kedvezmeny, double mennyiseg, double afaKulcs,
                                        bool bruttoMod, quint8 tizedesEar, quint8 tizedesResz,
                                        bool bruttoArAlapertelmezett);
// The unit price before discount that gives the typed total; false (nothing
// computed) for quantity 0 or a discount of 100.
bool EgysegarOsszegbol(double osszeg, double mennyiseg, double kedvezmeny, quint8 tizedesEar, double& egysegar);

// The unit prices a saved line keeps: the mode's own two as shown, the other
// mode's before-discount price from the VAT rate, its discounted price from
// the line total over the quantity.
struct TTetelEgysegarak {
  double origNetto = 0;
  double origBrutto = 0;
  double netto = 0;
  double brutto = 0;
};
TTetelEgysegarak MentettEgysegarak(double egysegar, double kedvezmenyesAr, double netto, double brutto,
                                   double mennyiseg, double afaKulcs, bool bruttoMod, quint8 tizedesEar);

// The price converted from the currency it is kept in to the currency shown:
// unchanged when equal; divided by the rate (rounded) when kept in the base
// currency and the rate is known; 0 otherwise.
double Valutasitas(double ar, const QString& arDeviza, const QString& mutatottDeviza, double arfolyam,
                   quint8 tizedesEar);

// "(Kedvezményes egységár: ...)" / "(Feláras egységár: ...)"; empty for 0.
QString KedvezmenyesFelirat(double kedvezmeny, const QString& kedvezmenyesAr);

// What the price proposal of a product reads.
struct TArJavaslatAdatok {
  int termekId = 0;
  int ugyfelId = 0;
  QString fejTipus;
  bool vevoiArak = false;
  int pozicio = 0;  // the price-category choice
  bool bruttoMod = false;
  bool arTipusLathato = true;
  double afaKulcs = 0;
  quint8 tizedesEar = 2;
  QString mutatottDeviza;     // the currency of the prices shown
  QString pozicioDeviza[9];   // the currency each position's price is kept in
  double arfolyam = 0;
  QString arFelajanlas;       // the kind's price-offer mode
  bool beszerzesiArJog = false;
  QDate kelt;
  double kedvezmeny = 0;      // the discount already set
  double egysegar = 0;        // the unit price on the line
  bool egyediArCsakForint = false;  // a special price in another currency is no special price
};
struct TArJavaslat {
  double egysegar = 0;
  double kedvezmeny = 0;
  int pozicio = 0;
  int bruttoMod = -1;      // 0 or 1 when the net/gross mode must switch
  double javasoltAr = 0;   // a cost price offered, for ARKATEGID 255
  int afaKod = 0;          // the supplier order's VAT key, 0 = none
};
// The unit price and discount proposed when the product is taken into the
// line: the partner's special price, else the chosen category or cost
// price, then the group discount; without sale-side prices the kind's offer.
TArJavaslat TermekArJavaslat(const TArJavaslatAdatok& a);
// The price of a category choice changed by the user (no group discount).
TArJavaslat ArkategoriaValtasAr(const TArJavaslatAdatok& a);
