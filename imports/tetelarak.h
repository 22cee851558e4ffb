#pragma once
// The amounts of an imported document line from its lead unit price (net or
// gross), quantity, VAT rate and discount, in the document's decimals.
#include <QVariantMap>

struct TTetelArak {
  double OrigEgysegarNetto = 0, OrigEgysegarBrutto = 0;
  double EgysegarNetto = 0, EgysegarBrutto = 0;
  double Netto = 0, Afa = 0, Brutto = 0;
};

// Gross lead: the net amount is taken out of the gross line amount; with 0
// line decimals and `bruttoUjraepites` the gross amount is rebuilt from the
// net amount and its VAT. The unit price the lead does not give is the line
// amount over the quantity, unrounded.
TTetelArak TetelArszamitas(double ar, bool brutto, double mennyiseg, double afaKulcs, double kedvezmeny,
                           quint8 tizedesEar, quint8 tizedesResz, bool bruttoUjraepites);
// Every amount is one the line columns hold (KulsoSzamRendben): a quantity
// and a price within the limits may still multiply past them.
bool TetelArakRendben(const TTetelArak& a);
// The amounts as line columns; the original unit prices only with `eredeti`.
void TetelArakIrasa(const TTetelArak& a, bool eredeti, QVariantMap& sor);
