#pragma once
// Sale prices of the products: the four price levels of TERMEK kept in step
// with the unit-price decimals and the net/gross mode, margin pricing from a
// cost price, the edits of a price level's currency and the discount a
// partner gets for a product's groups.
#include <QString>
#include <QtGlobal>

class QDoubleSpinBox;

// One price level: the leading price (gross in gross mode, else net) is
// rounded to the decimals and the other follows from the VAT rate.
struct EladasiAr {
  double netto = 0;
  double brutto = 0;
};
EladasiAr EladasiArSzamitas(double vezetoAr, double afaKulcs, quint8 tizedes, bool bruttoMod);

// Both edits show the currency of the price level (1 to 4) with its
// unit-price decimals, thousands grouping and the currency's name.
void ArkategoriaDevizaFormatum(int arkategoria, QDoubleSpinBox& elsoEdit, QDoubleSpinBox& masodikEdit);

// Rounds every product's prices again after the decimals or the net/gross
// mode changed: the levels of the currency (0 = every level) in one
// transaction, with BUILDNO raised. New decimals of the base currency (-1 =
// unchanged) are stored with it. False (after the warning) on a failure,
// which changes nothing.
bool EgysegarakUjraszamitasa(bool bruttoMod, int ujTizedes, int devizaId);

enum class HaszonkulcsDontes { Alkalmaz, Kihagy, Kerdez };
// What the mode "Haszonkulcs üzemmód" does with a price that would change
// from the current to the new one.
HaszonkulcsDontes HaszonkulcsUzemmodDontes(const QString& uzemmod, double jelenlegi, double uj);

// Margin pricing: the sale prices of the products (a comma list of ids or a
// subquery of ids; empty = every product) with a margin are set to the cost
// price plus the margin, by the basis "Haszonkulcs használata". Each product
// is written on its own, so one that another workstation changed meanwhile
// is reported and the rest go on.
void HaszonkulcsArazas(const QString& termekSzuro, bool homokora, bool automatikus);

// The discount of the partner for a product of the groups of lists T1, T2
// and T3; the default when the partner has none (or the id is not above 0).
double CsoportKedvezmeny(int ugyfelId, int csoport1, int csoport2, int csoport3, double alapKedvezmeny);
// The ORDER BY of "Csoport kedvezmény prioritás" when it names only the
// discount table's columns with ASC or DESC; else the default.
QString CsoportKedvezmenyRendezes(const QString& beallitas);
