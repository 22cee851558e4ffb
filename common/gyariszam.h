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

class Lekerdezes;

// One row that carries serial numbers or a LOT.
struct GyariszamSor {
  int id = 0;
  int termekId = 0;
  int raktarId = 0;
  QString ertekek;  // GYARISZAM or LOTAZONOSITO text
  double keszletValtozas = 0;
};

// The values of a serial-number or LOT text: its non-blank lines, trimmed
// and upper-cased.
QStringList GyariszamErtekek(const QString& szoveg);

// An active product is LOT-tracked.
bool LOTosTermekVan();
// The expiry date of the LOT's first receipt; null when none.
QDate LOTSzavatossagiIdo(int termekId, const QString& lotAzonosito);

// Checks the serial numbers (LOT flag off) or the LOTs of the working
// table's tracked lines, as the setting "Gyári szám kezelése" or "LOT
// kezelése" asks ("OPC", "OPC_KERDEZ", "KOTELEZO", "KOTELEZO_ELL"). The
// extra condition is SQL text on alias "bt" (may be empty); header id 0 is
// a new document. A refused line gets its message and the line dataset
// (when given) is positioned on it by ID. Returns the refused line's id, 0
// when every line passes.
int GyariszamLOTEllenorzes(const QString& munkaTabla, Lekerdezes* tetelek, const QString& extraFeltetel,
                           const QString& fejTipus, int fejId, bool lot);
// The decision of the check above against the recorded rows ("KOTELEZO_ELL"),
// serial numbers then LOTs, inside the saving transaction on q's connection:
// first the stock locks of the working table's lines and the saved rows
// (KeszletZarolasMenteskor), so that a save of the same numbers on another
// workstation waits or is seen. The first refused line refuses the save
// (TMentesElutasitas naming the control mezo); shows nothing.
void GyariszamLOTMegallitas(Lekerdezes& q, const QString& munkaTabla, const QString& extraFeltetel,
                            const QString& fejTipus, int fejId, int mezo);
// Counts the rows carrying the value (trimmed, upper-case): in LOT mode every
// such row counts 1, in serial mode +1 for a positive change and -1
// otherwise; the sum adds their stock changes. Adds to darab and osszeg.
void GyariszamElofordulasSzamlalas(const QString& ertek, const QList<GyariszamSor>& sorok, int& darab, double& osszeg,
                                   bool lot);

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
