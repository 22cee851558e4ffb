#pragma once
// An order is sold once. A sale made from it (an invoice, a simplified
// invoice, a receipt sale) marks it with its number (SZAMLAKESZULT), which
// holds it until that invoice is cancelled or the receipt sale deleted. A
// document made from it to be invoiced later (a delivery note, a work
// sheet, a payment request, a completion certificate: a holder) holds it
// while the holder stands (a link kept as data, KapcsolatForras, gone with
// the holder or the order), and the invoice made of the holder marks it as
// a sale does. Such an invoice sells the holder too: a delivery note's or
// a certificate's mark, a work sheet's link to it, each of which holds
// until that invoice is cancelled. A work sheet is held in turn, as an
// order is, by the delivery note, payment request or certificate made of
// it. Every save that sells orders or holders, or makes a holder of
// orders or work sheets, takes them as a source through
// these, so that the frame locks them and decides under the lock; the
// register's delete releases what a deleted document held and what held it.
#include <QHash>
#include <QList>
#include <QString>

#include "common/kiallitasmentes.h"

class Lekerdezes;

// The orders (ids, BUILDNO as loaded by id) as the source of a sale: locked
// and compared, refused while a standing sale sold one (its mark passes only
// when the invoice it names has been cancelled) or a standing holder holds
// it, marked with the stored invoice's number. elotag begins the refusals
// ("A számla nem menthető, mert a forrásul szolgáló megrendelés").
TKiallitasForras MegrendelesEladasForras(const QList<int>& azonositok, const QHash<int, int>& buildNo,
                                         const QString& elotag);
// The same for a holder made of the orders (alany: "A szállítólevél"): the
// stored holder (its description's kind letter) holds them.
TKiallitasForras MegrendelesLekotoForras(const QList<int>& azonositok, const QHash<int, int>& buildNo,
                                         const QString& alany);

// The table is a holder's ("SZALLITOLEVEL", "MUNKALAP", "DIJBEKERO",
// "TELJIGAZOLAS").
bool MegrendelesTarto(const QString& tabla);
// The holders (of the table, ids, BUILDNO as loaded) as the source of the
// invoice made of them: locked and compared, refused while another
// standing invoice sold one, then sold by the stored invoice. A delivery
// note's mark passes as the user was shown it (jelolve, by id), a
// certificate's mark or a work sheet's link only once the invoice it
// names has been cancelled; a payment request is only locked and compared.
// eleje begins the refusals ("A számla nem menthető, mert a forrásul
// szolgáló ").
TKiallitasForras TartoEladasForras(const QString& tabla, const QList<int>& azonositok, const QHash<int, int>& buildNo,
                                   const QHash<int, QString>& jelolve, const QString& eleje);
// Inside the attempt of that invoice: the orders the holders hold, as a
// source marked with the invoice's number. An order's mark passes when it
// names a cancelled invoice or, for delivery notes, is the mark its note
// was shown with (jelolve, by note id). None: no source.
TKiallitasForras TartottMegrendelesekForras(Lekerdezes& q, const QString& tabla, const QList<int>& tartok,
                                            const QHash<int, QString>& jelolve);

// The sources a holder made of them holds (forrasTipus "MEGRENDELES": the
// orders; "MUNKALAP": the work sheets, refused while an invoice or another
// holder sold one); alany as above. None for another source.
QList<TKiallitasForras> LekotottForrasok(const QString& forrasTipus, const QList<int>& azonositok,
                                         const QHash<int, int>& buildNo, const QString& alany);
// For the invoice made of the holders (of the table, ids): refused while a
// holder made of one holds it (a work sheet's delivery note, payment
// request or certificate). eleje as for TartoEladasForras. None for
// another table.
TKiallitasForras TartottTartoForras(const QString& tabla, const QList<int>& azonositok, const QString& eleje);

// Inside a split's transaction: the new order is held by the holders that
// hold the one it was split from.
void MegrendelesLekotesMasolasa(Lekerdezes& q, int regi, int uj);
// Inside the delete of a stored document (kind letter, id): what it held
// and what holds it hold no longer.
void ForrasKapcsolatokTorlese(Lekerdezes& q, const QString& betu, int id);
