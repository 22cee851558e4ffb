#pragma once
// The rules the books keep whatever the workstations did, checked on the
// committed state: one snapshot (repeatable read, read only) on the
// connection, so that every rule sees the same commits.
#include <QString>
#include <QStringList>

// The day's own records beside the company's tables: which source each
// stored document was made from (the workstation that saved it writes the
// row after the commit) and whether the user was told that the source had
// been converted before and went on, which the program allows for a
// delivery note, a goods receipt and a certificate; the links removed since
// (a goods receipt unlinked from its incoming invoice is no longer held by
// it, a deleted document neither holds nor is held); and what each
// petty-cash closing left closed.
inline const QString MunkanapForrasTabla = QStringLiteral("MUNKANAPFORRAS");
inline const QString MunkanapZarasTabla = QStringLiteral("MUNKANAPZARAS");
inline const QString MunkanapElengedesTabla = QStringLiteral("MUNKANAPELENGEDES");
// The log of the changes and deletes of the registers' documents: each
// row's table, id and BUILDNO before the statement, whether it deleted the
// row, the server process of its connection and its transaction.
inline const QString MunkanapToroltTabla = QStringLiteral("MUNKANAPTOROLT");
// Creates them in the company database of the connection.
void MunkanapNyilvantartasok(const QString& kapcsolat);

// Every rule broken in the committed state, one line each (empty: all
// hold):
// - stock per warehouse and stock-managed product at least zero (the
//   company forbids negative stock);
// - every balance and product total equal to its item rows (the company
//   check's comparison);
// - a serial number in stock at most once, in one warehouse;
// - every LOT's quantity per warehouse at least zero;
// - every paid amount equal to its settlements (the company check's
//   comparison), every settlement of an invoice that exists;
// - petty-cash vouchers numbered 1..n per currency and year in date order,
//   the closed part of a book as its closing left it;
// - invoice numbers gapless per pad and year, no number twice in a series;
// - every source sold by at most one standing document that still holds it
//   and was made without the user being told it was sold before;
// - every stored FIFO state equal to its product's movements replayed.
QStringList MunkanapInvariansok(const QString& kapcsolat);
