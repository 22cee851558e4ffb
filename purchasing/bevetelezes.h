#pragma once
// Goods receipts: the document that raises stock. A receipt is edited in
// the working tables "#tempbevetbizonylat", "#tempbevetbiztetel" and
// "#tempbevetbizonylatcimbontas" of the company connection and stored as one
// BEVETBIZONYLAT row, one BIZTETEL row of kind "+" per line (its stock
// change is its quantity, dated on the receipt's date) and one CIMBONTAS
// row "+". Its amounts are always in the home currency; its id (the
// highest plus one) is its printed number.
#include <QDate>
#include <QHash>
#include <QString>
#include <memory>

#include "common/kiallitasfokusz.h"
#include "common/kiallitasmentes.h"
#include "platform/db/adatbazis.h"

inline const QString BevetelezesFejMunkaTabla = QStringLiteral("#tempbevetbizonylat");
inline const QString BevetelezesTetelMunkaTabla = QStringLiteral("#tempbevetbiztetel");
inline const QString BevetelezesCimbontasMunkaTabla = QStringLiteral("#tempbevetbizonylatcimbontas");

// The sources a receipt is made from; each names its header table (and,
// followed by "TETEL", its line table). Nothing else names a table.
inline const QString BevetelezesForrasBejovoSzamla = QStringLiteral("BEJOVOSZAMLA");
inline const QString BevetelezesForrasSzallMegrendeles = QStringLiteral("SZMEGRENDELES");
bool BevetelezesForrasTipusErvenyes(const QString& forrasTipus);

// The receipt's address row in its working table: the one row, kept with
// FEJID 0 and FEJTIPUS "+" until it is stored.
struct TCimbontasSor;
const TCimbontasSor& BevetelezesCimbontasSor();

struct TBevetelezes {
  // Set by the opener: the receipt modified (0 = new); the receipt modified
  // or copied, or the source document of ForrasTipus (0 = an empty one);
  // the source's rate its prices are multiplied by; 1 = a storno copy
  // (quantities and amounts negated); "SOLO" with the product of the first
  // line.
  int BizonylatID = 0;
  int ForrasID = 0;
  QString ForrasTipus;
  double ForrasArfolyam = 0;
  int KiallitasMod = 0;
  QString MeghivasMod;
  int KezdoTermekID = 0;
  // A receipt of an incoming invoice: the invoice's BUILDNO and the number
  // of its receipts when it was loaded.
  QHash<int, int> ForrasBuildNo;
  int ForrasBevetelezesek = 0;
  // The stored receipt and its date; 0 = nothing stored.
  int MentettID = 0;
  QDate MentettKelt;
  // Loading: the window's caption, the origin note of the upper comment
  // (kept by a comment template) and the default template applied (0 =
  // none).
  QString Felirat;
  QString ForrasMegjegyzes;
  int AlapSablonID = 0;
  bool Modositas() const { return BizonylatID != 0; }
};

// The controls a refused check points at, and for the grid the line.
enum class TBevetelezesMezo { Nincs, KiallitoNev, UgyfelNev, UgyfelAdatok, Kelt, FelsoMegjegyzes, Tetelek };
using TBevetelezesFokusz = TKiallitasFokusz<TBevetelezesMezo>;

// The working tables for the opener's fields: a modified receipt as
// stored, a copy (negated for a storno copy) as new, a source's partner,
// date, reference, origin note and stock-managed lines in the home
// currency, or an empty receipt; a source or copy that no longer exists
// gives an empty one. The header gets the next id to show, today's date
// unless the source set one, the issuer, the default template and group,
// and the decimal settings. False when the modified receipt is gone (the
// warning shown).
bool BevetelezesBetoltese(TBevetelezes& b);
void BevetelezesMunkaTablakTorlese();

// The one header row of the working copy.
QVariant BevetelezesFejErtek(const QString& mezo);
void BevetelezesFejIras(const QString& mezo, const QVariant& ertek);

// The issuer block from the supplier profile, or from the company's data
// and the home currency's bank data for 0; a profile that no longer exists
// changes nothing.
void BevetelezesSzallitoiprofil(int profilId);
// Takes the partner from the partner master into the header and the address
// row; false (nothing changed) when it does not exist.
bool BevetelezesUgyfelAdatokBeallitasa(int ugyfelId);
// Rebuilds the partner text from the address row.
void BevetelezesUgyfelcimkijelzes();
// Clears the partner; false (after the warning) when it failed.
bool BevetelezesUgyfelTorles();

// The line prices of a source line in the home currency, from its unit
// price times the rate: gross-led with "Bruttóár használat" = "1", else
// net-led. A line of quantity 0 keeps the unit prices. Kerekitve: the rate
// is 1 and the source price has more decimals than the unit prices keep.
struct TBevetelezesForrasAr {
  double OrigEgysegarNetto = 0, OrigEgysegarBrutto = 0;
  double EgysegarNetto = 0, EgysegarBrutto = 0;
  double Netto = 0, Afa = 0, Brutto = 0;
  bool Kerekitve = false;
};
TBevetelezesForrasAr BevetelezesForrasAr(double mennyiseg, double afaKulcs, double forrasNetto, double forrasBrutto,
                                         double arfolyam, quint8 tizedesEar, quint8 tizedesResz, bool bruttoMod);

// Stage 0 (the preparation: header, comments, lines, total, expiry dates)
// or the attempt's number (the date; in the first also serial numbers,
// LOTs and the reservation question). A refusal shows its reason, keeps
// every entry and names the control.
bool BevetelezesEllenorzesok(TBevetelezes& b, int fazis, TBevetelezesFokusz& fokusz);

const TKiallitasMentesLeiras& BevetelezesMentesLeiras();

// The receipt as a kind of the issuing frame's save: stage-0 checks and the
// preparation (totals, logo, user, the lines' header and stock change);
// inside the attempt the incoming invoice it is made from locked and still
// there unchanged (a receipt of it stored meanwhile asks again whether to
// receive it once more), the partner still there, the stock not negative
// where the company forbids it; the id drawn under the series lock;
// header, lines and address row written (a modification replaces them).
// After the commit the margin repricing of the receipt's products; the
// window's command adds the print and the minimum-stock warning.
std::unique_ptr<TKiallitasFajta> BevetelezesMentesFajta(TBevetelezes& b, TBevetelezesFokusz& fokusz);

// "&Mentés" (F10): the preparation, the print question (Cancel saves
// nothing), the final save, the print of the stored receipt and the
// minimum-stock warning. True when stored, and at once when it was stored
// before: a stored window saves nothing again.
bool BevetelezesMentes(TBevetelezes& b, TBevetelezesFokusz& fokusz);
// "Előnézet" (F9): the preparation and the view-only preview of the working
// copy; nothing is stored.
bool BevetelezesElonezet(TBevetelezes& b, TBevetelezesFokusz& fokusz);
