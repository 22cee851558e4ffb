#pragma once
// Pad invoices: invoices written by hand on a printed invoice pad and
// recorded afterwards, new, copied or modified. They live in the invoice
// window's working tables ("#tempszamla" ...), so the header routines of the
// invoice serve them; the number is typed by the user, the kind is "K", and
// the system never numbers, prints, e-mails or reports them.
#include <QString>
#include <memory>

#include "common/kiallitasmentes.h"
#include "documents/szamlakiallitallapot.h"
#include "platform/db/adatbazis.h"

// The controls a refused check points at, and for the grid the working line.
enum class TKeziszamlaMezo { Nincs, KiallitoNev, Szamlaszam, Arfolyam, UgyfelNev, UgyfelAdatok, Fizmod, Devizanem, Tetelek };
struct TKeziszamlaFokusz {
  TKeziszamlaMezo Mezo = TKeziszamlaMezo::Nincs;
  int TetelID = 0;
};

struct TKeziszamla {
  // Set by the opener: the pad invoice modified (0 = new) and the invoice
  // loaded into the working tables (the modified one, the copied one, or 0).
  int BizonylatID = 0;
  int ForrasID = 0;
  // The saved invoice; 0 = nothing saved.
  int MentettID = 0;
  // The stored currency of a modified invoice.
  QString EredetiDevizanem;
  // The header state the invoice's header routines share.
  TSzamlaKiallitAllapot Allapot;
  bool Modositas() const { return BizonylatID != 0; }
};

// Builds the working tables for the opener's fields and sets the header of
// a new or copied pad invoice (kind "K", copies 2, stock movement by the
// company setting, dates, defaults); a modified one keeps its header and
// rate. False when the modified invoice is gone (the message was shown).
bool KeziszamlaBetoltese(TKeziszamla& k);

// The line editor writes the lines of a pad invoice through the view
// "#tempkeziszamlatetel" of the working lines; the view goes first when the
// working tables are dropped.
inline const QString KeziszamlaTetelNezet = QStringLiteral("#tempkeziszamlatetel");
void KeziszamlaMunkaTablakTorlese();

// The serial read from the number's tail: the longest tail that reads as a
// whole number with an optional sign; 0 when none does ("A-123" -> -123,
// "2/15" -> 15).
int KeziszamlaSorszam(const QString& szamlaszam);
// The number's refusal text: a year 1980-2099 followed by "/", or
// "FELRE-"; empty when the number may be used.
QString KeziszamlaSzamHiba(const QString& szamlaszam);
// The refusal of a number another stored invoice has.
QString KeziszamlaSzamFoglaltUzenet();
// The refusal of a modification that changes the currency of an invoice with
// settlements, read on the connection; empty when allowed.
QString KeziszamlaDevizanemHiba(const TKeziszamla& k, const QString& devizanem,
                                const QString& kapcsolat = MainConnection);

// Stage 0 (before the preparation) or 1 (in the final save): the checks of
// the working copy. A refusal shows its reason, keeps every data and names
// the control to focus.
bool KeziszamlaEllenorzesok(TKeziszamla& k, int szakasz, TKeziszamlaFokusz& fokusz);

// The save's description of a pad invoice: the invoice's, with one attempt
// and the typed number checked under its lock.
const TKiallitasMentesLeiras& KeziszamlaMentesLeiras();

// The pad invoice as a kind of the issuing frame's save: stage-0 checks and
// the preparation (totals, payable amount, logo, payment-method text, user,
// kind, year and serial, the lines' header and stock changes), stage 1
// before the attempt; inside it the invoices offset locked, automatic
// assembly and negative stock, a modification's header updated in place
// only while its BUILDNO is the one loaded, its money movements renumbered
// and its lines and address row replaced; a new one is inserted. After the
// commit a new invoice is settled, then the minimum-stock warning.
std::unique_ptr<TKiallitasFajta> KeziszamlaMentesFajta(TKeziszamla& k, TKeziszamlaFokusz& fokusz);

// "&Mentés": the preparation and the final save, then the minimum-stock
// warning. True when saved (k.MentettID), and at once when it was saved
// before: a saved window saves nothing again.
bool KeziszamlaMentes(TKeziszamla& k, TKeziszamlaFokusz& fokusz);
