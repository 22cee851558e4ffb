#pragma once
// Production: assembly ("G") makes a product of its components, disassembly
// ("Y") takes it apart. A document is edited in the working tables
// "#tempgyartasbizonylat", "#tempgyartasbiztetel" and "#tempgyartascimbontas"
// of the company connection and stored as one GYARTASBIZONYLAT row, the
// product row and one BIZTETEL row per component, all of the kind: the
// product row moves the product one way, the components the other. While
// the document is edited the line table holds the components only; the
// product row's data (warehouse, quantity, serial numbers, LOT, expiry and
// the product's codes) are extra columns of the working header. Each
// preparation appends the product row; going back to editing removes it.
// Amounts are always in the home currency; the id (the highest plus one)
// is the printed number.
#include <QDate>
#include <QString>
#include <memory>

#include "common/kiallitasfokusz.h"
#include "common/keszletbizonylattorles.h"
#include "common/kiallitasmentes.h"
#include "platform/db/adatbazis.h"

inline const QString GyartasFejMunkaTabla = QStringLiteral("#tempgyartasbizonylat");
inline const QString GyartasTetelMunkaTabla = QStringLiteral("#tempgyartasbiztetel");
inline const QString GyartasCimbontasMunkaTabla = QStringLiteral("#tempgyartascimbontas");

struct TCimbontasSor;
const TCimbontasSor& GyartasCimbontasSor();

struct TGyartas {
  // Set by the opener: the document modified (0 = new); the document
  // modified or copied (0 = an empty new one); the kind ("G" or "Y", a copy
  // may turn it); the product, its quantity and warehouse to start with.
  int BizonylatID = 0;
  int ForrasID = 0;
  QString FejTipus = QStringLiteral("G");
  int KezdoTermekID = 0;
  double KezdoMennyiseg = 0;
  int RaktarID = 0;
  // The stored document; 0 = nothing stored.
  int MentettID = 0;
  // Loading: the window's caption and the default template applied.
  QString Felirat;
  int AlapSablonID = 0;
  bool Modositas() const { return BizonylatID != 0; }
  bool Szetszereles() const { return FejTipus == QLatin1String("Y"); }
};

// The controls a refused check points at, and for the grid the line.
enum class TGyartasMezo {
  Nincs,
  KiallitoNev,
  Termek,
  Raktar,
  Mennyiseg,
  Szavatossag,
  Gyariszam,
  Lot,
  Kelt,
  FelsoMegjegyzes,
  Tetelek
};
using TGyartasFokusz = TKiallitasFokusz<TGyartasMezo>;

// The warehouses a document may name: the user's allowed ones, hidden ones
// only where the loaded or copied document's product row uses them; by name.
QString GyartasRaktarListaSQL(const TGyartas& g);

// The working tables for the opener's fields: a modified document as
// stored, a copy as new (today, a new number, the signs of the other kind),
// or an empty one with the user's default warehouse, template and group; a
// copy that no longer exists gives an empty one. False when the modified
// document is gone (the warning shown).
bool GyartasBetoltese(TGyartas& g);
void GyartasMunkaTablakTorlese();

// The one header row of the working copy, the product row's columns too.
QVariant GyartasFejErtek(const QString& mezo);
void GyartasFejIras(const QString& mezo, const QVariant& ertek);

// The issuer block from the supplier profile, or from the company's data
// for 0; a profile that no longer exists changes nothing.
void GyartasSzallitoiprofil(int profilId);

// The product of the document with the quantity: a product without stock
// handling is refused (the warning shown, nothing changes); otherwise its
// data into the header and every line replaced by its bill of materials,
// scaled to the quantity and priced by "Ár felajánlása gyártásnál".
bool GyartasTermekBeallitasa(const TGyartas& g, int termekId, double mennyiseg);
// The quantity changed from regi to uj: every line scaled by uj / regi,
// rounded to the quantity decimals, its amounts anew; going below 1 from
// at least 1 warns first. Nothing happens when either is not above 0.
void GyartasMennyisegValtozas(double regi, double uj);
// The document's warehouse: lines whose bill-of-materials row names no
// warehouse follow it.
void GyartasRaktarValtozas(int raktarId);
// The stock of the product in the document's warehouse (0 without them)
// and the caption "(Szabad készlet: ...)", empty without them.
double GyartasKeszlet();
QString GyartasKeszletFelirat();

// Stage 0 (the preparation: header, product, quantity, expiry, serial
// numbers, stock of a disassembly, comments, lines, total) or the attempt's
// number (the date; in the first also serial numbers, LOTs and the
// reservation question). A refusal shows its reason, keeps every entry and
// names the control.
bool GyartasEllenorzesok(TGyartas& g, int fazis, TGyartasFokusz& fokusz);

// The product row of the last preparation taken away: the working copy
// holds the components only.
void GyartasTermekSorTorlese();

const TKiallitasMentesLeiras& GyartasMentesLeiras();

// The production document as a kind of the issuing frame's save: stage-0
// checks and the preparation (totals of the components, logo, user, the
// components' header and stock change, the product row appended); inside
// the attempt the stock not negative where the company forbids it; the id
// drawn under the series lock; header, rows of both kinds and address row
// written (a modification replaces them). Nothing stored, the product row
// goes again.
std::unique_ptr<TKiallitasFajta> GyartasMentesFajta(TGyartas& g, TGyartasFokusz& fokusz);

// "&Mentés" (F10): the preparation, the print question (Cancel saves
// nothing), the attempts, the print of the stored document, the margin
// prices of the product and the minimum-stock warning. True when stored (at
// once when it was stored before); otherwise the product row is gone again.
bool GyartasMentes(TGyartas& g, TGyartasFokusz& fokusz);
// Deletes the saved document of the kind (the reservation question, the
// negative-stock refusal, the rows and the address row in one unit), then
// the margin prices of its product. True when deleted. With the register's
// listing it must still stand as listed.
bool GyartasTorles(const QString& fejTipus, int id, int termekId, const TListazottFej& listazott = {});

// "Előnézet" (F9): the preparation and the view-only preview of the working
// copy; nothing is stored.
bool GyartasElonezet(TGyartas& g, TGyartasFokusz& fokusz);
