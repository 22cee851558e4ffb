#pragma once
// The company settings table and small database helpers: existence tests,
// counts, build counters and the dropping of temporary tables.
#include <QString>

#include "platform/db/adatbazis.h"
#include "platform/db/lekerdezes.h"

// The stored value of the key (keys compare without letter case), or the
// default when no row has it; a NULL value reads as empty.
QString BeallitasOlvas(const QString& kulcs, const QString& alap);
// The same through the given query (another connection or thread).
QString BeallitasOlvas(Lekerdezes& q, const QString& kulcs, const QString& alap);
// Insert or update in one statement; on failure a warning and false.
bool BeallitasIr(const QString& kulcs, const QString& ertek);
// The value of the row whose CIM equals the key, in a dataset the caller
// opened on BEALLITASOK; the default when none.
QString BeallitasKeresesAdathalmazban(Lekerdezes& adatok, const QString& kulcs, const QString& alap);

// Table and column names are the program's own; values are bound.
// Id 0 gives false without a query.
bool RekordLetezik(const QString& kapcsolat, int id, const QString& tabla, const QString& oszlop);
bool RekordLetezikSzoveg(const QString& kapcsolat, const QString& ertek, const QString& tabla, const QString& oszlop);
// Some table of the comma-separated list has a row with the value in the
// column. The value is bound and read as the column's type, so the quote
// flag (a text value) needs no quoting here.
bool ErtekHasznalatban(const QString& kapcsolat, const QString& tablak, const QString& oszlop, const QString& ertek,
                       bool idezojel);
// BUILDNO of the row (for BEALLITASOK the "Build" value); -1 when missing.
int BuildnoLekerdezes(const QString& kapcsolat, int id, const QString& tabla);

// Drops the connection's temporary table if it exists; a blank name does
// nothing.
void TempTablaTorles(const QString& kapcsolat, const QString& tabla);
