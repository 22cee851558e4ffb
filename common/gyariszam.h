#pragma once
// Serial numbers and LOT identifiers. Like stock, what is on hand is derived
// from the item rows: GYARISZAM holds a row's serial numbers one per text
// line, LOTAZONOSITO its LOT. Values compare trimmed and upper-cased. A
// serial number is on hand in a warehouse when its incoming occurrences
// there outnumber its outgoing ones; a LOT's quantity is the sum of the
// stock changes of the rows that carry it.
// (The serial-number condition of the register filters is built with the
// other filter conditions, in common/szurofeltetel.)
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Lekerdezes;
struct TKeszletUtokep;

// The values of a serial-number or LOT text: its non-blank lines, trimmed
// and upper-cased.
QStringList GyariszamErtekek(const QString& szoveg);

// An active product is LOT-tracked.
bool LOTosTermekVan();
// The expiry date of the LOT's first receipt; null when none.
QDate LOTSzavatossagiIdo(int termekId, const QString& lotAzonosito);

// Checks the serial numbers (LOT flag off) or the LOTs of the working
// table's tracked lines, as the setting "Gyári szám kezelése" or "LOT
// kezelése" asks ("OPC", "OPC_KERDEZ", "KOTELEZO", "KOTELEZO_ELL"): first a
// line without a value (asked or refused), then, with "KOTELEZO_ELL", the
// values of the document as its working table will replace its stored rows
// (GyariszamLOTUtokepHiba; header id 0 is a new document). The extra
// condition is SQL text on alias "bt" (may be empty) naming the lines asked
// for a value. A refused line gets its message and the line dataset (when
// given) is positioned on it by ID. Returns the refused line's id (-1 for a
// stored row that goes), 0 when every line passes.
int GyariszamLOTEllenorzes(const QString& munkaTabla, Lekerdezes* tetelek, const QString& extraFeltetel,
                           const QString& fejTipus, int fejId, bool lot);
// The setting of serial numbers (LOT flag off) or LOTs is "KOTELEZO_ELL",
// read in q's unit.
bool GyariszamLOTEllenorzott(Lekerdezes& q, bool lot);
// The serial numbers (LOT flag off) or LOTs of the rows an action leaves
// (common/keszletutokep.h), against every recorded row on q's connection:
// the first value refused with the check's message and the standing row
// that carries it (0: a stored row that goes). Values compare trimmed and
// upper-cased.
struct TGyariszamHiba {
  QString Uzenet;
  int TetelId = 0;
};
std::optional<TGyariszamHiba> GyariszamLOTUtokepHiba(Lekerdezes& q, const TKeszletUtokep& u, bool lot);

// The LOTs of the product with their quantity on hand, into the connection's
// temporary table templotkeszletcombo (LOTAZONOSITO, [SZAVATOSSAGIDO,] MEE,
// CALCKESZLET). With expiry, quantities issued without a date are taken from
// the same LOT's earliest expiry dates. With a working table its other lines
// are applied and the caller reads the table; without one the list gets a
// line per LOT (with the quantity and unit when asked). Non-positive LOTs
// are dropped unless kept. False when the product has no LOT rows, or after
// the warning when the query failed.
bool LOTKeszletLista(QStringList& lista, const QString& munkaTabla, int aktualisSorId, int termekId, int raktarId,
                     const QString& fejTipus, const QDate& datum, bool nemPozitivMarad, bool mennyiseggel,
                     bool szavatossaggal);
// The serial numbers on hand (or, in history mode, every one ever
// recorded) for the pick list of an outgoing line; empty for a line that
// brings stock in, where a new number is typed.
void GyariszamKeszletLista(QStringList& lista, int termekId, int raktarId, const QString& fejTipus, double mennyiseg,
                           const QDate& datum, bool tortenet);
