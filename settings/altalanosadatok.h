#pragma once
// The general page's set-based data work: re-rounding stored quantities,
// clearing a price level and finding duplicate product data.
#include <QString>
#include <vector>

class Lekerdezes;

// Minimum stocks and component quantities rounded to the decimals, half
// away from zero.
void MennyisegekKerekitese(Lekerdezes& q, int tizedes);
// The net and gross prices of the levels (2 to 4) set to 0.
void ArszintekTorlese(Lekerdezes& q, const std::vector<int>& szintek);
// Two products (or, for codes and article numbers, a product and an extra
// identifier, or two extra identifiers) share a value of the column
// ("MEGNEVEZES", "TERMEKKOD" or "CIKKSZAM"). Names count even when empty.
bool AzonosTermekAdatVan(const QString& oszlop);
