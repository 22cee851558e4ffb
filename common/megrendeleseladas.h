#pragma once
// An order is sold once. A sale made from it (an invoice, a simplified
// invoice, a receipt sale) marks it with its number (SZAMLAKESZULT), which
// holds it until that invoice is cancelled or the receipt sale deleted. A
// delivery note made from it holds it while the note stands (a link kept as
// data, KapcsolatForras, gone with the note or the order), and the note's
// invoice marks it as a sale does. Every save that sells orders or makes a
// delivery note of them takes them as a source through these, so that the
// frame locks them and decides under the lock.
#include <QHash>
#include <QList>
#include <QString>

#include "common/kiallitasmentes.h"

class Lekerdezes;

// The orders (ids, BUILDNO as loaded by id) as the source of a sale: locked
// and compared, refused while a standing sale sold one (its mark passes only
// when the invoice it names has been cancelled) or a standing delivery note
// holds it, marked with the stored invoice's number. elotag begins the
// refusals ("A számla nem menthető, mert a forrásul szolgáló megrendelés").
TKiallitasForras MegrendelesEladasForras(const QList<int>& azonositok, const QHash<int, int>& buildNo,
                                         const QString& elotag);
// The same for a delivery note made of the orders: the stored note holds
// them.
TKiallitasForras MegrendelesSzallitolevelForras(const QList<int>& azonositok, const QHash<int, int>& buildNo);
// Inside the attempt of an invoice made from delivery notes (ids): the
// orders the notes were made from, as a source marked with the invoice's
// number. An order's mark passes when it names a cancelled invoice or is
// the mark its note was shown with (jelolve, by note id). None: no source.
TKiallitasForras SzallitolevelekMegrendeleseiForras(Lekerdezes& q, const QList<int>& szallitolevelek,
                                                    const QHash<int, QString>& jelolve);

// Inside a split's transaction: the new order is held by the delivery notes
// that hold the one it was split from.
void MegrendelesLekotesMasolasa(Lekerdezes& q, int regi, int uj);
// Inside an order's delete: nothing holds its id any more.
void MegrendelesLekotesTorlese(Lekerdezes& q, int id);
