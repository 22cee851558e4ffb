#pragma once
// Customer orders as the order entry edits them: the working header
// "#tempmegrendeles" (one row, the columns of MEGRENDELES) and its lines
// "#tempmegrendelestetel" (the columns of MEGRENDELESTETEL) on the company
// connection; loading them for a new, copied, modified or quoted order, the
// checks and the save.
#include <QString>
#include <memory>
#include <QVariant>

#include "common/kiallitasmentes.h"
#include "platform/db/adatbazis.h"

inline const QString MegrendelesFejMunkaTabla = QStringLiteral("#tempmegrendeles");
inline const QString MegrendelesTetelMunkaTabla = QStringLiteral("#tempmegrendelestetel");

// The controls a refused check points at; for the grid also the line.
enum class TMegrendelesMezo { Nincs, UgyfelNev, Hatarido, Foglalas, Tetelek, Iktatoszam, Fizmod, Szallmod };
struct TMegrendelesFokusz {
  TMegrendelesMezo Mezo = TMegrendelesMezo::Nincs;
  int TetelID = 0;
};

struct TMegrendeles {
  // Set by the opener: the order modified (0 = new), the order or quote
  // started from (0 = an empty new order), "ARAJANLAT" for quotes, and
  // several quotes as "(12,13)".
  int BizonylatID = 0;
  int ForrasID = 0;
  QString ForrasTipus;
  QString ForrasIDLista;
  // The saved order; 0 = nothing saved.
  int MentettID = 0;
  // The status and trimmed filing reference the order was loaded with.
  QString BetoltottStatusz;
  QString BetoltottIktatoszam;
  bool Modositas() const { return BizonylatID > 0; }
  bool Ajanlatbol() const { return !ForrasTipus.isEmpty(); }
};

// The header's value and writing it (the working header of the connection).
QVariant MegrendelesFejErtek(const QString& mezo, const QString& kapcsolat = MainConnection);
void MegrendelesFejIras(const QString& mezo, const QVariant& ertek, const QString& kapcsolat = MainConnection);
int MegrendelesTetelSzam(const QString& kapcsolat = MainConnection);

// Builds the working tables for the opener's fields: header and lines of
// the order (the modified or copied one), of the quotes (merged when the
// setting asks), or an empty header; a new order gets its defaults, today's
// date and the proposed deadline. False when the modified order is gone
// (the message shown): the window closes.
bool MegrendelesBetoltese(TMegrendeles& m);
void MegrendelesMunkaTablakTorlese();

// "Megrendelés hatarido nap": HATARIDO = KELT + the days, none for "-1".
void HataridoFelajanlas();
// The currency's decimals into TIZEDESBEALLITASOK.
void MegrendelesTizedesekBeallitasa(const QString& devizanem);
// A new currency: with lines the rate dialog gives the factor they are
// converted by; cancelled, nothing changes (false). Then DEVIZANEM and the
// decimals.
bool MegrendelesDevizaValtas(const QString& regi, const QString& uj);

// "Betetdij szamolasa" ("0" off) and the order's deposit-fee lines for the
// product (0: all lines), made only for forint orders; true when lines
// changed.
QString MegrendelesBetetdijMod();
bool MegrendelesBetetdijTetelek(int termekId);

// The partner's data into the header: the full copy (names, addresses, tax
// numbers, contacts, its payment method when set) or, for a web-shop order
// whose buyer was not identified, the name and the empty tax numbers only.
// False for no partner.
bool MegrendelesUgyfelAdatokBeallitasa(int partnerId, bool csakNev);
// The currency of the customer's latest document when a new empty order
// should take it ("EU adomentes eszleles" = "1"); empty otherwise.
QString MegrendelesDevizaFelajanlas(const TMegrendeles& m, int partnerId);

// The one-line address texts of the header.
QString MegrendelesSzamlazasiCim();
QString MegrendelesSzallitasiCim();

// A web-shop order's customer and lines must be identified (modified orders
// only); the first fault is shown.
bool MegrendelesAzonositasEllenorzes(const TMegrendeles& m, TMegrendelesFokusz& fokusz);
// The checks before the save (fields, customer, deadline, reservation,
// lines, total, filing reference, group, payment and shipping methods); a
// refusal shows its reason, keeps every entry and names the control.
bool MegrendelesEllenorzesok(TMegrendeles& m, TMegrendelesFokusz& fokusz);
const TKiallitasMentesLeiras& MegrendelesMentesLeiras();
// The order as a kind of the issuing frame's save: the rights of a
// modification, the checks, then totals, the amount payable, the user and
// the status into the working header; inside the attempt the customer
// locked and checked, a modified order rewritten only while its BUILDNO is
// the one loaded, a new one numbered under the lock of the order numbers;
// after the commit the stock warning of a reserving order.
std::unique_ptr<TKiallitasFajta> MegrendelesMentesFajta(TMegrendeles& m, TMegrendelesFokusz& fokusz);
// "&Mentés": the rights, the preparation, the attempts, then the stock
// warning of a reserving order. True when saved (m.MentettID); a saved
// order saves nothing again.
bool MegrendelesMentes(TMegrendeles& m, TMegrendelesFokusz& fokusz);
