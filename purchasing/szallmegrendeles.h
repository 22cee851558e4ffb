#pragma once
// Supplier orders: an order placed with a supplier, edited in the working
// tables "#tempszmegrendeles" (one row, the columns of SZMEGRENDELES) and
// "#tempszmegrendelestetel" (the columns of SZMEGRENDELESTETEL) of the
// company connection. It moves no stock; its state is read from its dates:
// no FELADVA and no BEERKEZETT is a new order, FELADVA alone in transit,
// BEERKEZETT arrived. Its id (the highest plus one) is its printed number.
#include <QDate>
#include <QList>
#include <QString>
#include <memory>
#include <QVariant>
#include <functional>

#include "common/kiallitasmentes.h"
#include "platform/db/adatbazis.h"

inline const QString SzallMegrendelesFejMunkaTabla = QStringLiteral("#tempszmegrendeles");
inline const QString SzallMegrendelesTetelMunkaTabla = QStringLiteral("#tempszmegrendelestetel");

// The sources of a new order (ForrasTipus).
inline const QString SzallMegrendelesForrasMegrendeles = QStringLiteral("MEGRENDELES");
inline const QString SzallMegrendelesForrasUtanrendeles = QStringLiteral("UTANRENDELESLISTA");
inline const QString SzallMegrendelesForrasGyartasSzim = QStringLiteral("GYARTASSZIMULACIO");

// A result row of the reorder list: the product and what to reorder of it,
// the warehouse (0 = the list is over all warehouses) and the supplier and
// currency of the product's last supplier order (0 and empty when none).
struct TUtanrendelesSor {
  int ID = 0;
  QString TermekNev, TermekKod, Cikkszam, Vtsz, Mee;
  int AfaKod = 0;
  double Potlas = 0;
  int RID = 0;
  int UgyfelID = 0;
  QString Devizanem;
};

// What the reorder list hands over while the order window opens from it:
// its rows, the current one, and whether its minimum-stock combo shows
// "Globálisan".
struct TUtanrendelesLista {
  QList<TUtanrendelesSor> Sorok;
  int AktualisSor = 0;
  bool Globalis = false;
};

struct TSzallMegrendeles {
  // Set by the opener: the order modified (0 = new); the order copied, or
  // with "MEGRENDELES" the customer order; the source kind and its words
  // (customer orders "(12,13)", the reorder list's mode word).
  int BizonylatID = 0;
  int ForrasID = 0;
  QString ForrasTipus;
  QString ForrasIDLista;
  TUtanrendelesLista Utanrendeles;
  // The saved order and its arrival date; 0 and null when nothing saved.
  int MentettID = 0;
  QDate BeerkezettDatum;
  // The trimmed filing number as loaded.
  QString BetoltottIktatoszam;
  bool Modositas() const { return BizonylatID != 0; }
};

// The controls a refused check points at.
enum class TSzallMegrendelesMezo { Nincs, UgyfelNev, Iktatoszam, Vallhatarido, Feladva, Beerkezett, Tetelek, Fizmod, Szallmod };
struct TSzallMegrendelesFokusz {
  TSzallMegrendelesMezo Mezo = TSzallMegrendelesMezo::Nincs;
  int TetelID = 0;
};

// The working header's value and writing it.
QVariant SzallMegrendelesFejErtek(const QString& mezo, const QString& kapcsolat = MainConnection);
void SzallMegrendelesFejIras(const QString& mezo, const QVariant& ertek, const QString& kapcsolat = MainConnection);
int SzallMegrendelesTetelSzam(const QString& kapcsolat = MainConnection);

// The working tables for the opener's fields: a modified order as stored; a
// copy as new (no totals, sent or arrival date; promised date, supplier,
// methods, filing number, currency, group and comment kept); customer
// orders' stock-managed lines at zero prices, merged when the company asks,
// with the reference and comments; or an empty order with the defaults. A
// new order gets the next id, today and BUILDNO 0; a copy source that no
// longer exists gives an empty order. False when the modified order is gone
// (the warning shown).
bool SzallMegrendelesBetoltese(TSzallMegrendeles& m);
void SzallMegrendelesMunkaTablakTorlese();

// The supplier into the header with its payment method when it has one;
// false when the partner does not exist.
bool SzallMegrendelesSzallitoBeallitasa(int ugyfelId);
// The currency and its four decimals into the header.
void SzallMegrendelesDevizaBeallitasa(const QString& devizanem);
// The latest currency and payment method of the supplier's orders (empty
// and 0 when none).
struct TSzallitoUtolsoValasztas {
  QString Devizanem;
  int FizmodKod = 0;
};
TSzallitoUtolsoValasztas SzallMegrendelesUtolsoValasztas(int ugyfelId);
// The date of the supplier's latest order in the currency; null when none.
QDate SzallMegrendelesUtolsoRendeles(int ugyfelId, const QString& devizanem);
// The lines converted from the old currency to the new one by the rate
// dialog; cancelled or failed: lines and currency stay (false).
bool SzallMegrendelesDevizaValtas(const QString& regi, const QString& uj);

// From customer orders (ForrasID, ForrasIDLista): their stock-managed lines
// at zero prices (several orders' lines in order of order and line); then,
// after the header defaults, the reference and comments of the orders
// ("Megrendelés hivatkozás feltüntetése", "Megrendeles megjegyzesenek
// atvetele") and like lines merged ("Megrendelés sorösszevonás").
void MegrendelesekbolTetelek(const TSzallMegrendeles& m);
void MegrendelesekbolFej(const TSzallMegrendeles& m);
// The reorder list's rows as lines (the mode word chooses them), the
// supplier of the word with its payment method, and for "AKTSOR" the row's
// currency. True when the refill keeps the currency.
bool UtanrendelesTetelek(TSzallMegrendeles& m);
// Merges like lines of the working table and reorders it by name.
void SzallMegrendelesTetelOsszevonas();

// The refill from the supplier's latest order in the currency: the
// currency of the supplier's latest order unless kept, the EU tax-exempt
// VAT key for a supplier of another EU country unless skipped, then each
// line's prices from the newest earlier line of its product. Without a
// supplier `szallitoValasztas` is asked first (it sets the supplier; false:
// nothing is refilled).
struct TArfeltoltes {
  bool DevizaMarad = false;
  bool EUKihagyas = false;
  std::function<bool()> SzallitoValasztas;
};
bool SzallMegrendelesArakFeltoltese(const TArfeltoltes& a);

// The checks before the save; a refusal shows its reason, keeps every entry
// and names the control. An arrival date without a sent date gives the
// sent date the order date.
bool SzallMegrendelesEllenorzesok(TSzallMegrendeles& m, TSzallMegrendelesFokusz& fokusz);
const TKiallitasMentesLeiras& SzallMegrendelesMentesLeiras();
// The order as a kind of the issuing frame's save: the rights of a
// modification, the checks, totals and payable; inside the attempt the
// supplier locked and checked, a modified order rewritten only while its
// BUILDNO is the one loaded, a new one numbered under the lock.
std::unique_ptr<TKiallitasFajta> SzallMegrendelesMentesFajta(TSzallMegrendeles& m, TSzallMegrendelesFokusz& fokusz);
// "&Mentés": the save. True when saved (MentettID, BeerkezettDatum); a
// saved order saves nothing again.
bool SzallMegrendelesMentes(TSzallMegrendeles& m, TSzallMegrendelesFokusz& fokusz);

// An incoming invoice from supplier orders (ids in the opener's order), into
// the invoice's working tables: the header with the orders' supplier (none
// when they differ), payment method, currency (rate 1 for the forint, else
// 0) and the comment naming them ("SzállMegrendelés hivatkozás
// feltüntetése"); false when none of them exists. Then every line of the
// orders, like ones merged when "SzállMegrendelés sorösszevonás" asks.
bool SzallMegrendelesbolBejovoszamlaFej(const QList<int>& idk);
void SzallMegrendelesbolBejovoszamlaTetelek(const QList<int>& idk);

// The partial-fulfilment window of the customer-order subsystem, installed
// there: splits the order (id) into a delivered and a later part; true when
// it saved. Unset: the command waits ("Hamarosan").
std::function<bool(int megrendelesId)>& SzallMegrendelesReszteljesites();
