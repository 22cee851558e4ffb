#pragma once
// Stock corrections after a stock count. A correction brings the book stock
// of the products of one warehouse, on its date, to the counted stock: it is
// edited in the working tables "#templeltarfej" and "#templeltartetel" of
// the company connection and stored as one LELTAR row and one BIZTETEL row
// of kind "L" per line, whose stock change is the difference (counted minus
// book stock). It has no prices, partner, currency or address row; the id
// (the highest plus one) is the printed number.
#include <QDate>
#include <QString>
#include <memory>

#include "common/kiallitasfokusz.h"
#include "common/keszletbizonylattorles.h"
#include "common/kiallitasmentes.h"
#include "platform/db/adatbazis.h"

inline const QString LeltarFejMunkaTabla = QStringLiteral("#templeltarfej");
inline const QString LeltarTetelMunkaTabla = QStringLiteral("#templeltartetel");

struct TLeltar {
  // Set by the opener: the correction modified (0 = new).
  int BizonylatID = 0;
  // The stored correction; 0 = nothing stored.
  int MentettID = 0;
  // Loading: the window's caption.
  QString Felirat;
  bool Modositas() const { return BizonylatID != 0; }
};

// The controls a refused check points at, and for the grid the line.
enum class TLeltarMezo { Nincs, Kelt, Cim, Raktar, Tetelek };
using TLeltarFokusz = TKiallitasFokusz<TLeltarMezo>;

// The warehouses a correction may name: the user's allowed ones not hidden,
// and the one the loaded correction uses; by name.
QString LeltarRaktarListaSQL(int bizonylatId);

// The working tables for the opener's field: a stored correction as it is,
// or an empty one dated today in the user's default warehouse (else the
// list's default, else its first) with the next number shown. False when
// the modified correction is gone (the warning shown).
bool LeltarBetoltese(TLeltar& l);
void LeltarMunkaTablakTorlese();

// The one header row of the working copy.
QVariant LeltarFejErtek(const QString& mezo);
void LeltarFejIras(const QString& mezo, const QVariant& ertek);

// The book stock of the product expression in the warehouse up to the
// date, as SQL text: the saved rows (without the modified correction's
// own) and the correction's working lines of that product (without the
// line being edited, kihagyottSorId). Rounded to six decimals. The line
// editor, the count-sheet import and the data collector ("L") read it.
QString LeltarGepiKeszletSQL(const QString& termekKifejezes, int raktarId, const QDate& datum, int bizonylatId,
                             int kihagyottSorId = 0);
// The same for one product, rounded to the quantity decimals.
double LeltarGepiKeszlet(int termekId, int raktarId, const QDate& datum, int bizonylatId, int kihagyottSorId,
                         quint8 tizedes);

// Stage 0 (the preparation: title, date, lines, expiry dates) or the
// attempt's number (the date; in the first also serial numbers, LOTs and
// the reservation question). A refusal shows its reason and names the
// control.
bool LeltarEllenorzesok(TLeltar& l, int fazis, TLeltarFokusz& fokusz);

const TKiallitasMentesLeiras& LeltarMentesLeiras();

// The correction as a kind of the issuing frame's save: stage-0 checks and
// the preparation (the user, the lines' kind, id and stock change); inside
// the attempt the warehouse and the lines' products still there and
// locked, the stock not negative where the company forbids it (under the
// stock locks); the id drawn under the series lock; header and rows
// written (a modification replaces its rows).
std::unique_ptr<TKiallitasFajta> LeltarMentesFajta(TLeltar& l, TLeltarFokusz& fokusz);

// "&Mentés" (F10): the preparation, the print question (Cancel saves
// nothing), the attempts, the print of the stored correction and the
// minimum-stock warning. True when stored (at once when stored before).
bool LeltarMentes(TLeltar& l, TLeltarFokusz& fokusz);
// "Előnézet" (F9): the preparation and the view-only preview of the working
// copy; nothing is stored.
bool LeltarElonezet(TLeltar& l, TLeltarFokusz& fokusz);

// Deletes a stored correction after its checks (warehouse right,
// reservations, negative stock where forbidden, checked again under the
// stock locks). True when deleted; a refusal or failure shows its message.
// Refusals before the delete was tried leave *megkiserelve false. With the
// register's listing it must still stand as listed.
bool LeltarTorles(int id, bool* megkiserelve = nullptr, const TListazottFej& listazott = {});
