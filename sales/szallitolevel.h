#pragma once
// Delivery notes: issued with or without stock movement, numbered from the
// pads of kind "Z" (prefix + year of KELT + "/" + five digits). A note is
// edited in the working tables "#tempszallitolevel", "#tempszallitobiztetel"
// and "#tempszallitolevelcimbontas" of the company connection and stored as
// one SZALLITOLEVEL row, one BIZTETEL row of kind "Z" per line (dated with
// the note; its stock change is minus its quantity when the note moves
// stock) and one CIMBONTAS row "Z".
#include <QHash>
#include <QString>
#include <memory>

#include "common/kiallitasfokusz.h"
#include "common/kiallitasmentes.h"
#include "platform/db/adatbazis.h"

inline const QString SzallitolevelFejMunkaTabla = QStringLiteral("#tempszallitolevel");
inline const QString SzallitolevelTetelMunkaTabla = QStringLiteral("#tempszallitobiztetel");
inline const QString SzallitolevelCimbontasMunkaTabla = QStringLiteral("#tempszallitolevelcimbontas");

// The source kinds a note is made from: the header tables they name.
inline const QString SzallitolevelForrasSzamla = QStringLiteral("SZAMLA");
inline const QString SzallitolevelForrasDijbekero = QStringLiteral("DIJBEKERO");
inline const QString SzallitolevelForrasArajanlat = QStringLiteral("ARAJANLAT");
inline const QString SzallitolevelForrasMegrendeles = QStringLiteral("MEGRENDELES");
inline const QString SzallitolevelForrasMunkalap = QStringLiteral("MUNKALAP");

struct TCimbontasSor;
const TCimbontasSor& SzallitolevelCimbontasSor();

struct TSzallitolevel {
  // Set by the opener: the note modified (0 = new); the note copied (with
  // ForrasTipus empty) or the first source; the sources as "(1,2)"; 1 = a
  // copy with opposite sign; the product of the first new line.
  int BizonylatID = 0;
  int ForrasID = 0;
  QString ForrasTipus;
  QString ForrasIDLista;
  int KiallitasMod = 0;
  int KezdoTermekID = 0;
  // The stored note; 0 = nothing stored.
  int MentettID = 0;

  // Loading: the caption, the source invoice moved stock, the stock
  // warning accepted, the origin note and what it is built from, the
  // default template applied (0 = none).
  QString Felirat;
  bool TelefonszamKell = false;
  bool ForrasKeszletmozgato = false;
  bool KeszletFigyelmeztetesElfogadva = false;
  QString ForrasSzamok;
  // The source invoice's or orders' BUILDNO as loaded.
  QHash<int, int> ForrasBuildNo;
  QString ForrasMegjegyzes;
  QString SzarmaztatasSzoveg;
  int AlapSablonID = 0;
  // Where the issuer block comes from: -1 kept as loaded, 0 the company's
  // data (with the bank account of the currency), else that supplier profile.
  int KiallitoProfil = -1;
  // Numbering: the pad in use; the loaded note's prefix and number stay
  // (a modification, or a copy while pads can be chosen).
  int BizonylattombID = 0;
  bool TombValaszthato = false;
  bool ElotagMegtartas = false;
  QString EredetiElotag;
  int EredetiEv = 0;
  int EredetiSorszam = 0;
  QString EredetiBizonylatszam;

  bool Modositas() const { return BizonylatID > 0; }
};

// The controls a refused check points at.
enum class TSzallitolevelMezo { Nincs, KiallitoNev, Arfolyam, UgyfelNev, UgyfelAdatok, Kelt, FelsoMegjegyzes, Tetelek };
using TSzallitolevelFokusz = TKiallitasFokusz<TSzallitolevelMezo>;

// The working tables for the opener's fields: a stored note, a copy, the
// sources' partner, languages, origin note and lines, or an empty note.
// A missing source gives an empty new note. False when the modified note
// is gone, or the user keeps a note already invoiced (the messages shown).
bool SzallitolevelBetoltese(TSzallitolevel& b);
void SzallitolevelMunkaTablakTorlese();

QVariant SzallitolevelFejErtek(const QString& mezo, const QString& kapcsolat = MainConnection);
void SzallitolevelFejIras(const QString& mezo, const QVariant& ertek);

// "(1,2,3)" with integers only, from a list or one id; empty when the text
// is no such list.
QString SzallitolevelAzonositoLista(const QString& lista);

// The partner into the header and the address row: from the partner
// master, or with an order id from the order; the delivery address when it
// differs, the telephone when asked. False when there is no such partner.
bool SzallitolevelUgyfelAdatokBeallitasa(TSzallitolevel& b, int ugyfelId, int megrendelesId = 0);
// Clears the partner; false (after the warning) when it failed.
bool SzallitolevelUgyfelTorles();
// The issuer block from the supplier profile, or the company's data for 0.
void SzallitolevelSzallitoiprofil(int profilId);
// The origin note of the sources in the document languages.
QString SzallitolevelSzarmaztatas(const TSzallitolevel& b);
// After a language change: the issuer block anew unless it is kept as
// loaded, the customer block rebuilt from the address row (with the
// partner's data) and the origin note written again in the new languages
// unless it was forgotten.
void SzallitolevelNyelvValtozas(TSzallitolevel& b, bool blokkEpites);
// Before a line changes: a note made from work sheets, or from a
// stock-moving invoice while it moves no stock, asks once. True goes on.
bool SzallitolevelKeszletkezelesFigyelmeztetes(TSzallitolevel& b);

// The number of the note on the connection: kept for a modification whose
// year and pad stay, else the pad's next serial for the year of KELT.
void SzallitolevelBizonylatszamBeallitas(const TSzallitolevel& b, const QString& kapcsolat = MainConnection);
// The currency chosen: the lines converted by the factor asked (false, and
// nothing changed, when cancelled), the decimals, the rate and the pad
// offered for the currency.
bool SzallitolevelDevizanemValtozas(TSzallitolevel& b, const QString& devizanem);
// The rate of the note's currency for its date ("Árfolyam felajánlás
// dátuma"); 1 for the forint.
double SzallitolevelArfolyamFelajanlas();
// Inside a unit that marks them, before any stock or series lock: the
// invoices made from the stored note (marked with its stored number) locked
// for update in id order, as a storno locks its invoice before the stock,
// so that the two never wait for each other in a circle.
void SzallitolevelSzamlainakZarolasa(Lekerdezes& q, int szallitolevelId);

// Run 0 (before the closing panel and the preview) or the attempt's
// number. A refusal shows its reason, keeps every entry and names the
// control.
bool SzallitolevelEllenorzesok(TSzallitolevel& b, int fazis, TSzallitolevelFokusz& fokusz);
const TKiallitasMentesLeiras& SzallitolevelMentesLeiras();
// The note as a kind of the issuing frame's save: run 0 and the
// preparation (totals, logo, user, the lines' printed names, header and
// stock change), the closing panel (Cancel saves nothing); inside the
// attempt the source invoice locked and unchanged since loaded, the
// partner still there, a modified note locked and unchanged since loaded,
// the invoices made from it locked, automatic assembly and the negative-stock rule, the number drawn under
// the series lock and the strict date rule, then header, lines, address
// row and the invoices' marks; after the commit print, warranty letters,
// minimum stock and e-mail as chosen.
std::unique_ptr<TKiallitasFajta> SzallitolevelMentesFajta(TSzallitolevel& b, TSzallitolevelFokusz& fokusz);

// "&Mentés" (F10): the save. True when stored, at once when stored before.
bool SzallitolevelMentes(TSzallitolevel& b, TSzallitolevelFokusz& fokusz);
// "Előnézet" (F9): preparation and the view-only preview of the working copy.
bool SzallitolevelElonezet(TSzallitolevel& b, TSzallitolevelFokusz& fokusz);
