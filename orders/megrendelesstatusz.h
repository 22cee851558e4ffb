#pragma once
// Customer orders' status: set by hand or after a conversion, set for many
// at once, reported to UNAS shops as invoiced.
#include <QList>
#include <QString>

// The orders after a document made from several of them: "E" settles them,
// "F" puts them in progress, "K" issues those not settled; only while each
// stands in the status and reservation the register lists. False when one
// was changed or deleted meanwhile, or on a database failure (nothing
// changed).
bool MegrendelesekStatuszIras(const QList<int>& azonositok, const QString& statusz);

// Reports the invoiced orders ("12" one order, "12,15" a batch) to the UNAS
// shops they were downloaded from, whose report mode is "RENDELES_KESZ":
// one order with its filing number and invoice number, a batch once per
// connection with its orders that have a filing number. The UNAS client
// tells its failures.
void WebshopRendelesSzamlazva(const QString& idLista);
