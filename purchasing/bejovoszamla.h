#pragma once
// Incoming invoices: a supplier's invoice recorded as printed. It is edited
// in the working tables "#tempbejovoszamla" (with the partner's name beside
// the columns of BEJOVOSZAMLA), "#tempbejovoszamlatetel" and, while the
// product-fee module holds data, "#tempbejovoszamlatetel_termekdij", and
// stored as one BEJOVOSZAMLA row with its lines, fee rows and attachment
// links. It moves no stock.
#include <QDate>
#include <QHash>
#include <QString>
#include <memory>
#include <QStringList>

#include "common/kiallitasmentes.h"
#include "platform/db/adatbazis.h"

inline const QString BejovoszamlaFejMunkaTabla = QStringLiteral("#tempbejovoszamla");
inline const QString BejovoszamlaTetelMunkaTabla = QStringLiteral("#tempbejovoszamlatetel");
inline const QString BejovoszamlaTermekdijMunkaTabla = QStringLiteral("#tempbejovoszamlatetel_termekdij");
inline const QString BejovoszamlaForrasBevetelezes = QStringLiteral("BEVETBIZONYLAT");
inline const QString BejovoszamlaForrasSzallMegrendeles = QStringLiteral("SZMEGRENDELES");

struct TBejovoszamla {
  // Set by the opener: the invoice modified (0 = new); the invoice modified
  // or copied, or the first source (0 = an empty one); the source kind and
  // the sources as "(12,15)"; 1 = import mode.
  int BizonylatID = 0;
  int ForrasID = 0;
  QString ForrasTipus;
  QString ForrasIDLista;
  // The source goods receipts' BUILDNO as loaded, and the links the
  // opener listed of those linked before (the user went on with them).
  QHash<int, int> ForrasBuildNo;
  QHash<int, QString> ForrasJelolve;
  int KiallitasMod = 0;
  // The stored invoice; 0 = nothing stored.
  int MentettID = 0;
  // Loading: the caption, the loaded invoice's currency and trimmed number,
  // the fee table (empty: no fee steps), the company's fulfilment rule and
  // the attachment paths.
  QString Felirat;
  QString EredetiDevizanem;
  QString EredetiSzamlaszam;
  QString TermekdijTablaNev;
  QString TeljesitesFelajanlas;
  QStringList Csatolmanyok;
  bool Modositas() const { return BizonylatID != 0; }
  bool ImportMod() const { return KiallitasMod == 1; }
};

// The controls a refused check points at.
enum class TBejovoszamlaMezo { Nincs, UgyfelNev, Szamlaszam, Arfolyam, Tetelek, Fizmod, Devizanem };

// The working tables for the opener's fields: a modified invoice as stored,
// a copy as new (amounts and settlement cleared, its links kept), or an
// empty new one with the default payment method, currency and group, dated
// today; a copy source that no longer exists gives an empty one. Made from
// goods receipts: their partner (cleared when they have several), recorded
// number (cleared when they differ), a comment naming them, the home
// currency and all their lines, equal ones merged; supplier orders (not yet
// read) and receipts that no longer exist give an empty one. False when the
// modified invoice is gone (the warning shown).
bool BejovoszamlaBetoltese(TBejovoszamla& b);
// The source goods receipts: the whole numbers of ForrasIDLista, else
// ForrasID alone; and as an SQL array parameter ("{12,15}").
QList<int> BejovoszamlaForrasAzonositok(const TBejovoszamla& b);
QString BejovoszamlaForrasTomb(const QList<int>& idk);
QString BejovoszamlaForrasTomb(const TBejovoszamla& b);
void BejovoszamlaMunkaTablakTorlese();

// The one header row of the working copy.
QVariant BejovoszamlaFejErtek(const QString& mezo);
void BejovoszamlaFejIras(const QString& mezo, const QVariant& ertek);

// The partner into the header (name only, or with its payment method when
// atvetel is set and it has one); false when it does not exist.
bool BejovoszamlaUgyfelBeallitas(int ugyfelId, bool fizmodAtvetel);
// The partner's latest payment method and currency for a new empty invoice
// ("EU adomentes eszleles" on); the currency proposed, empty when unchanged.
QString BejovoszamlaIntelligensFelajanlas(const TBejovoszamla& b, int ugyfelId);

// Due and fulfilment dates by the company's rule (nothing in import mode or
// without an issue date), and the date fields left with a new value (a
// null date: emptied).
void BejovoszamlaEsedekessegAllitas(const TBejovoszamla& b);
void BejovoszamlaFizmodValtozas(const TBejovoszamla& b, int fizmodId);
void BejovoszamlaKeltValtozas(const TBejovoszamla& b, const QDate& kelt);
void BejovoszamlaTeljesitesValtozas(const TBejovoszamla& b, const QDate& teljesites);
void BejovoszamlaEsedekessegValtozas(const TBejovoszamla& b, const QDate& esedekesseg);

// "2922": the quantity decimals, then unit price 9, line amount 2, total 2.
QString BejovoszamlaTizedesbeallitasok();
// The lines converted into the currency by the factor (unit prices 9,
// amounts 2 decimals); false when they could not be (the warning shown).
bool BejovoszamlaTetelekAtvaltasa(double szorzo);

// The payable amount of the gross total: a foreign currency the gross,
// forints with a cash method cash-rounded, else at the home currency's total
// decimals.
double BejovoszamlaFizetendo(double brutto, const QString& devizanem, bool keszpenz);

// The input checks (the partner, number, rate, lines, total, the
// unidentified lines question, payment method). A refusal shows its reason
// and names the control.
bool BejovoszamlaEllenorzesok(TBejovoszamla& b, double arfolyam, TBejovoszamlaMezo& fokusz);

const TKiallitasMentesLeiras& BejovoszamlaMentesLeiras();
// The invoice as a kind of the issuing frame's save: the modify right, the
// checks and the preparation (the rate and totals into the header, the
// lines tied to it); inside the attempt (one) the source goods receipts
// locked, unchanged and not linked to another invoice meanwhile, a modified
// invoice locked and unchanged since loading, its currency kept while it
// has settlements; partner, payment method, VAT keys and products still
// there; another invoice of the partner with the number (under the lock of
// the partner's number) asks "Ezzel a bizonylatszámmal már rögzített
// számlát ehhez a partnerhez!" after the rollback, Yes saves it; header,
// lines, fee rows and links written (a modification replaces them and
// relabels its settlements), the source goods receipts linked. After the
// commit of a new invoice its automatic settlement; the window's command
// then offers the goods receipt.
std::unique_ptr<TKiallitasFajta> BejovoszamlaMentesFajta(TBejovoszamla& b, double arfolyam, TBejovoszamlaMezo& fokusz);

// "&Mentés" (F10): the modify right, the preparation, the final save and,
// for a new invoice not made from goods receipts with a stock-managed
// product, the goods-receipt offer. True when stored, and at once when it
// was stored before.
bool BejovoszamlaMentes(TBejovoszamla& b, double arfolyam, TBejovoszamlaMezo& fokusz);
