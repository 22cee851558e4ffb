#pragma once
// Links between stored documents kept as data (BIZONYLATKAPCSOLAT): a
// document (kind letter, id) that offsets another (a later sale or invoice
// taking an earlier one into account), or that was made from another
// (common/megrendeleseladas.h). A delete, modification, storno or
// correction of a document that another stored one offsets is refused
// inside its own transaction, under the document's row lock.
#include <QHash>
#include <QList>
#include <QString>

#include "common/kiallitasmentes.h"

class Lekerdezes;

// The link kind: the document offsets the other one.
inline const QString KapcsolatBeszamitas = QStringLiteral("B");
// The link kind: the document was made from the other one and holds it
// while it stands (a delivery note made from orders).
inline const QString KapcsolatForras = QStringLiteral("F");

// Inside a save's transaction: the document's links of the kind become the
// ones to the rows (the other documents' kind letter, ids).
void BizonylatKapcsolatokIrasa(Lekerdezes& q, const QString& tipus, const QString& fejTipus, int fejId,
                               const QString& celTipus, const QList<int>& celIdk);
// Inside a delete's transaction: the document's own links go.
void BizonylatKapcsolatokTorlese(Lekerdezes& q, const QString& fejTipus, int fejId);
// What is done to a stored document that another one may offset.
enum class TKapcsoltMuvelet { Torles, Modositas, Sztorno, Helyesbites };

// Inside the action's transaction, after the document's row was locked for
// update (which waits for an offsetting save's key-share lock): the refusal
// when another stored document offsets it ("A bizonylat nem törölhető, mert
// a(z) <number> bizonylat beszámította!"), empty when none. An offsetting
// invoice that has been cancelled holds it no longer.
QString BeszamitottBizonylatTiltas(Lekerdezes& q, const QString& fejTipus, int fejId, TKapcsoltMuvelet muvelet);

// The invoices and receipt sales a document offsets ("|number|number|") as
// a source of its save: each locked for key share and linked to the stored
// document; one gone refuses the save, and so does one whose BUILDNO is no
// longer the one kept at the pick (buildNo by id; empty: not compared, and
// with it an invoice not named counts as changed). None: no source (an
// empty table).
TKiallitasForras BeszamitottSzamlakForras(Lekerdezes& q, const QString& szamok, const QHash<int, int>& buildNo = {});
