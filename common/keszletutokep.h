#pragma once
// The one stock decision of every action that changes the stock effect of
// stored item rows: the save of a new or changed document (a storno and an
// invoice of merged lines among them), a delete, and the register's stock
// switch on and off. Inside the action's transaction it takes the stock
// locks of every pair the action touches (one sorted statement, as every
// save takes them) and decides on the rows as they will stand: the
// document's stored rows replaced by the rows the action leaves in their
// place (its working table, the stored rows issuing their quantities, or
// none):
// - where "Készlet nem mehet mínuszba" is "1": no stock of a warehouse and
//   stock-managed product that the action lowers is left below zero;
// - where "Gyári szám kezelése" is "KOTELEZO_ELL": of every serial number the
//   action moves, no warehouse it lowers is left below zero, and where it
//   brings one in (or puts one back) it is on hand once at most; a line
//   carries no more numbers than its quantity;
// - where "LOT kezelése" is "KOTELEZO_ELL": no LOT the action lowers is left
//   below zero in its warehouse.
// Stock, serial numbers and LOTs already wrong are not held against an
// action that does not make them worse. Nothing is written.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/keszletellenorzes.h"

class Lekerdezes;

// What an action leaves of a document's stock rows (BIZTETEL).
struct TKeszletUtokep {
  QString FejTipus;  // the document's kind letter
  int FejId = 0;     // its stored rows go (0: a new document, none)
  // The kind letters of the stored rows that go (a production changes
  // between "G" and "Y"); empty: FejTipus.
  QStringList TaroltTipusok;
  // What stands in their place: the working table's lines (their stock
  // change as they will be stored), the stored rows issuing their
  // quantities (the stock switch on, BekapcsoltKeszletvaltozasSQL), or
  // nothing (a delete, the switch off).
  enum class TUj { MunkaTabla, Kiadas, Semmi } Uj = TUj::Semmi;
  QString MunkaTabla;
};

// The rule an action breaks: the check's own message, the pair a quantity
// refusal leaves below zero, the working line whose serial number or LOT
// is refused (0: none, or a stored row that goes).
struct TKeszletElutasitas {
  QString Uzenet;
  std::optional<KeszletElegendosegSor> Hiany;
  int TetelId = 0;
};

// The decision inside the action's transaction on q's connection (an
// AdatbazisHiba outside one), under the locks it takes first; shows
// nothing. Empty when the action may go on.
std::optional<TKeszletElutasitas> KeszletUtokepDontes(Lekerdezes& q, const TKeszletUtokep& u);

// The decision inside a save's attempt: a refusal throws TMentesElutasitas
// naming the control mezo, or for a quantity refusal the one hianyMezo
// names for the pair (when given).
void KiallitasKeszletDontes(Lekerdezes& q, const TKeszletUtokep& u, int mezo,
                            const std::function<int(const KeszletElegendosegSor&)>& hianyMezo = {});

// A document's working table as it will replace its stored rows (id 0: a
// new document).
TKeszletUtokep MunkaTablaUtokep(const QString& fejTipus, int fejId, const QString& munkaTabla);

// Before a register action on a saved document, the quantities of the same
// decision without its locks: without the exclude-own flag the action
// issues the document's quantities (the switch on), with it the action
// removes its rows. True (after the warning "Ez a funkció jelenleg nem
// elérhető, mert az aktuális raktárkészlet nem mehet mínuszba!", once) when
// a stock it lowers would go below zero, i.e. the action is refused.
bool BizonylatMinuszKeszletEllenorzes(const QString& fejTipus, int fejId, bool sajatNelkul);

// The stock change a stored row (BIZTETEL) of the document takes when its
// stock switch goes on: minus its quantity; none for an invoice's line
// whose goods its delivery note moved (SZAMLA.SZALLITOLEVELMOZGATTA), as
// the invoice moved none of them when it was saved. SQL on the row.
QString BekapcsoltKeszletvaltozasSQL(const QString& fejTipus, int fejId);

// The rows that stand and the stored rows that go, as queries of the
// columns ID, RAKTARID, TERMEKID, TERMEKNEV, MEE, MENNYISEG, GYARISZAM,
// LOTAZONOSITO and KESZLETVALTOZAS (the stock change each will have, or
// has); empty when there are none.
QString UtokepUjSorokSQL(const TKeszletUtokep& u);
QString UtokepTaroltSorokSQL(const TKeszletUtokep& u);
