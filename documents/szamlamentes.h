#pragma once
// Saving the invoice of the issuing window: the preparation of the working
// copy, the saving transaction with its retries, and what follows the
// commit (settlement, QVik request, printing, reporting, EDI, accounting
// hand-over, change calculator, warranty letter, minimum stock, e-mail).
// None of the steps after the commit undoes or repeats the invoice; each
// reports its own failure.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "common/kiallitasmentes.h"
#include "documents/szamlaellenorzes.h"
#include "platform/db/adatbazis.h"

// What the finish panel decided before the save.
struct TSzamlaZarasValasztas {
  bool Nyomtatas = false;
  bool Email = false;
  // The panel's extra tick ("1" / "0"), empty when it was not shown.
  QString Kieg1;
};
// The finish panel ("BizonylatZarPanel") of the calling window
// ("SzamlaKiallitForm", "SzallitolevelKiallitForm") with its options
// ("|ESZAMLA|", "|MODOSITASMODE|" ...): true = save, with the choices.
// Installed by the shell; unset, the document is saved without printing or
// e-mail.
std::function<bool(const QString& hivoForm, const QString& opciok, TSzamlaZarasValasztas& valasztas)>&
SzamlaZaroPanel();

// The save's description of an invoice in the working tables
// (common/kiallitasmentes.h).
const TKiallitasMentesLeiras& SzamlaMentesLeiras();
// The rights of the cancellation (storno) or the correction of the stored
// invoice, as the invoice register asks them.
TKiallitasJog SzamlaErvenytelenitesJog(bool storno, int szamlaId);
// An invoice's source documents ("MEGRENDELES", or a holder of orders:
// "SZALLITOLEVEL", "MUNKALAP", "DIJBEKERO", "TELJIGAZOLAS"): not sold
// meanwhile, their BUILDNO as loaded (buildNo; a row not named is not
// compared), sold by the invoice (common/megrendeleseladas.h). A delivery
// note's mark the user was shown (jelolve) may stay until the save marks it
// anew; an order's, a certificate's or a work sheet's sale only when its
// invoice has been cancelled.
TKiallitasForras SzamlaForras(const QString& tabla, const QList<int>& azonositok, const QHash<int, int>& buildNo,
                              const QHash<int, QString>& jelolve = {});
// The invoice a storno or correction refers to, and the delivery notes
// whose stock flags decided its stock effect, by id with their BUILDNO as
// loaded: sources of its save that are locked and read again, one gone or
// changed since the loading refusing it (alany: "A számla", "A bizonylat");
// nothing is marked.
QList<TKiallitasForras> HivatkozottBizonylatForrasok(const QString& alany, const QHash<int, int>& szamla,
                                                     const QHash<int, int>& szallitolevelek = {});
// What a parked invoice keeps of what it was made from (its
// FELRETETTFORRASOK): the sources' BUILDNO and marks as loaded, the offset invoices'
// numbers and their BUILDNO when picked; and their restoring on load.
QString FelretettForrasok(const TSzamlaKiallitAllapot& a);
void FelretettForrasokBetoltese(TSzamlaKiallitAllapot& a, const QString& json);

// The invoice (parked with felretesz) as a kind of the issuing frame's save:
// the right, the first-stage checks and the preparation (totals, payable
// amount, stamps, logo, payment method text, user, kind and origin of the
// working header, and the lines' printed names, header and stock changes:
// negated quantities on a stock-moving invoice that is not parked), the finish
// decision; before each attempt the second-stage checks; inside it the source
// documents not invoiced meanwhile and the invoices offset (locked), a storno
// or correction locking the referenced invoice (and the notes its stock effect
// was decided on), refusing it changed since the loading and asking again
// whether it may be cancelled or corrected, automatic assembly and the
// negative-stock rule, the number under the pad's series lock and the pad's
// date rule, then header, lines, product-fee rows, address row, source marks,
// the "ISSUED" log row and the removal of a loaded parked invoice; a refusal's
// Mezo is a TSzamlaMezo. After the commit (not parked) the settlement, the
// QVik request and the after-save sequence; a parked one is told it can still
// be changed.
std::unique_ptr<TKiallitasFajta> SzamlaMentesFajta(TSzamlaKiallitAllapot& allapot, bool felretesz, bool tovabbGomb,
                                                   TSzamlaFokusz& fokusz);

// "&Mentés" / "&Tovább" (F10): the right, the preparation, the finish
// decision (preview with "&Tovább", the EDI question, or the finish panel),
// the save and the after-save sequence. True when saved (allapot.MentettID;
// the window closes with OK), and at once when the invoice was saved
// before: a saved window saves nothing again. False keeps it open, fokusz
// naming the control.
bool SzamlaMentes(TSzamlaKiallitAllapot& allapot, bool tovabbGomb, TSzamlaFokusz& fokusz);

// "Előnézet" (F9): the preparation, the QVik warning and the preview of the
// working copy.
bool SzamlaElonezet(TSzamlaKiallitAllapot& allapot, TSzamlaFokusz& fokusz);

class Lekerdezes;

// Pieces of the save that the pad-invoice save and the counter sale share,
// on the working tables of the connection of q (the invoice's unless
// named): the lines (with their product-fee rows) under the stored header,
// dated with the working header, and the address row.
void SzamlaTetelekBeszurasa(Lekerdezes& q, int szamlaId, const QString& dijTabla,
                            const QString& fejTabla = SzamlaFejMunkaTabla,
                            const QString& tetelTabla = SzamlaTetelMunkaTabla);
void SzamlaCimbontasBeszurasa(Lekerdezes& q, int szamlaId, const QString& cimTabla = SzamlaCimbontasMunkaTabla);
// The upper comment of the assembly documents made for an invoice.
QString AutomataGyartasMegjegyzes();
// After the commit of a new invoice: the payable amount settled by a
// self-settling payment method (petty cash or bank), or the paid amount
// recomputed when nothing is payable. False when the settlement failed;
// SzamlaKiegyenlitesHiba() then says the invoice stays unpaid.
bool SzamlaKiegyenlitesMentesUtan(int szamlaId);
QString SzamlaKiegyenlitesHiba();

// The totals of the working lines, each rounded to the currency's total
// decimals, and the payable amount: cash-rounded for a forint invoice paid
// in cash, to the base currency's total decimals for another forint
// invoice, the gross otherwise. fej is the working header as
// SzamlaFejMegnyitas opens it.
struct TSzamlaVegosszegek {
  double Netto = 0;
  double Afa = 0;
  double Brutto = 0;
  double Fizetendo = 0;
};
TSzamlaVegosszegek SzamlaVegosszegek(Lekerdezes& fej);
// The header columns every document kept in SZAMLA writes (invoice, pad
// invoice, counter sale), besides ID, BUILDNO and the token.
const QStringList& SzamlaFejOszlopok();
// FELHASZNALONEV of a new invoice: the login name, empty for the
// administrator (user id 1).
QString SzamlaFelhasznaloNev();
