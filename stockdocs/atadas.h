#pragma once
// Transfers between warehouses. A transfer is edited in the working tables
// "#tempatadas", "#tempatadasbiztetel" and "#tempatadascimbontas" of the
// company connection and stored as one ATADAS row and, for every line, two
// BIZTETEL rows of kind "W": the source row takes the quantity out of the
// source warehouse (stock change minus the quantity), its mirror row puts
// it into the target warehouse. All source rows come first, in line order,
// then the mirror rows in the same order. The user edits the source rows
// only: the mirror rows are built by each preparation and taken away again
// when the working copy goes back to editing. Amounts are always in the
// home currency; the id (the highest plus one) is the printed number.
#include <QDate>
#include <QString>
#include <memory>

#include "common/kiallitasfokusz.h"
#include "common/keszletbizonylattorles.h"
#include "common/kiallitasmentes.h"
#include "platform/db/adatbazis.h"

inline const QString AtadasFejMunkaTabla = QStringLiteral("#tempatadas");
inline const QString AtadasTetelMunkaTabla = QStringLiteral("#tempatadasbiztetel");
inline const QString AtadasCimbontasMunkaTabla = QStringLiteral("#tempatadascimbontas");

struct TCimbontasSor;
const TCimbontasSor& AtadasCimbontasSor();

struct TAtadas {
  // Set by the opener: the transfer modified (0 = new); the transfer
  // modified or copied (0 = an empty new one); the product of the first
  // line and the warehouse its register shows (the source of a new one).
  int BizonylatID = 0;
  int ForrasID = 0;
  int KezdoTermekID = 0;
  int KezdoRaktarID = 0;
  // The stored transfer; 0 = nothing stored.
  int MentettID = 0;
  // Loading: the window's caption and the default template applied.
  QString Felirat;
  int AlapSablonID = 0;
  bool Modositas() const { return BizonylatID != 0; }
};

// The controls a refused check points at, and for the grid the line.
enum class TAtadasMezo { Nincs, KiallitoNev, KiallitoAdatok, ForrasRaktar, CelRaktar, Kelt, FelsoMegjegyzes, Tetelek };
using TAtadasFokusz = TKiallitasFokusz<TAtadasMezo>;

// The warehouses a transfer may name: the user's allowed ones, hidden ones
// only where the loaded or copied transfer's rows use them; by name.
QString AtadasRaktarListaSQL(const TAtadas& a);

// The working tables for the opener's fields: a modified transfer as
// stored (without its mirror rows), a copy as new (today, a new number,
// lines without the old id), or an empty one with the user's default
// source warehouse, template and group; a copy that no longer exists gives
// an empty one. False when the modified transfer is gone (the warning
// shown).
bool AtadasBetoltese(TAtadas& a);
void AtadasMunkaTablakTorlese();

// The one header row of the working copy.
QVariant AtadasFejErtek(const QString& mezo);
void AtadasFejIras(const QString& mezo, const QVariant& ertek);

// The issuer block from the supplier profile, or from the company's data
// for 0; a profile that no longer exists changes nothing.
void AtadasSzallitoiprofil(int profilId);

// Stage 0 (the preparation: header, warehouses, comments, lines, total,
// expiry dates) or the attempt's number (the date; in the first also
// serial numbers, LOTs and the reservation question). A refusal shows its
// reason, keeps every entry and names the control.
bool AtadasEllenorzesok(TAtadas& a, int fazis, TAtadasFokusz& fokusz);

// The mirror rows of the last preparation taken away: the working copy
// holds the lines the user edits only.
void AtadasTukorSorokTorlese();

const TKiallitasMentesLeiras& AtadasMentesLeiras();

// The transfer as a kind of the issuing frame's save: stage-0 checks and
// the preparation (totals of the source rows, logo, user, the source rows'
// header and stock change, the mirror rows built anew into the target
// warehouse); inside the attempt both warehouses still there, the stock not
// negative where the company forbids it; the id drawn under the series
// lock; header, rows and address row written (a modification replaces
// them). Nothing stored, the mirror rows go again.
std::unique_ptr<TKiallitasFajta> AtadasMentesFajta(TAtadas& a, TAtadasFokusz& fokusz);

// "&Mentés" (F10): the preparation, the print question (Cancel saves
// nothing), the attempts, the print of the stored transfer and the
// minimum-stock warning. True when stored (at once when it was stored
// before); otherwise the mirror rows are gone again.
bool AtadasMentes(TAtadas& a, TAtadasFokusz& fokusz);
// "Előnézet" (F9): the preparation and the view-only preview of the working
// copy; nothing is stored.
bool AtadasElonezet(TAtadas& a, TAtadasFokusz& fokusz);

// Deletes a stored transfer after its checks (reservations, negative stock
// where forbidden, checked again under the stock locks). True when deleted;
// a refusal or failure shows its message. With the register's listing it
// must still stand as listed.
bool AtadasTorles(int id, const TListazottFej& listazott = {});
