#pragma once
// Loading the invoice to issue into the window's working tables.
#include <functional>

#include "documents/szamlakiallitallapot.h"

// Builds the working copy for the opener's fields: the header row, lines,
// address row and fee rows, and the state and control values the window
// shows. False when loading failed (the reason was shown).
bool SzamlaAdatokBetoltese(TSzamlaKiallitAllapot& allapot);
// The stock change of a working line as a stock-moving invoice stores it
// (SQL on the working line): minus its quantity, none where the loader
// marked the line with the delivery note's kind letter ("Z") because its
// note moved the goods, or because the invoice a storno cancels moved none
// of them.
QString SzamlaTetelKeszletvaltozasSQL();
// Builds the origin note and puts it into the upper comment.
void SzarmaztatasMegjelenitese(TSzamlaKiallitAllapot& allapot);
// Drops the four working tables.
void SzamlaMunkaTablakTorlese();

// The source kinds an invoice is made from; each names its header table
// (and, followed by "TETEL", its item table). Nothing else names a table.
bool SzamlaForrasTipusErvenyes(const QString& forrasTipus);

// The control that gets the focus after loading.
enum class TSzamlaKezdoFokusz { Arfolyam, UgyfelNev, Mentes, Fizmod, TetelRacs, UjTetel };
TSzamlaKezdoFokusz SzamlaKezdoFokusz(const TSzamlaKiallitAllapot& allapot);

// What the mode lets the user reach after loading.
struct TSzamlaModVezerlok {
  // "Új tétel", "Módosítás", "Másolás", "Törlés", "Excelbe ment" and the
  // three partner buttons, with their key labels: hidden in storno mode.
  bool TetelEsPartnerGombok = true;
  // Customer name and data, payment method, fulfilment and due date.
  bool UgyfelFizmodDatumok = true;
  // The "Egyéb" button (F12) and its menu actions.
  bool Egyeb = true;
  // Currency and both language combos (the currency group).
  bool DevizaNyelvek = true;
};
TSzamlaModVezerlok SzamlaModVezerlok(const TSzamlaKiallitAllapot& allapot);

// The stored invoice (0: none) copied into fresh working tables with its
// ids; without it an empty header row in the base currency. The address
// row stands for the invoice being edited. True when the invoice was found.
bool SzamlaMunkaPeldany(int szamlaId);

// The supplier profile a new invoice starts from: the user's default for
// the company, else the default profile, else 0 (the company's data).
int SzamlaAlapProfil();

// The issuer block of a new or copied stock document from its working
// address row: a copy with stored parts takes its profile again (the
// company's data when the profile is gone), a copy without them keeps its
// block while profiles exist, a new one the user's default profile.
// `profil` applies a profile (0: the company's data).
void UjBizonylatKiallito(const QString& cimbontasTabla, bool masolat, const std::function<void(int profilId)>& profil);
