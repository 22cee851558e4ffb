#pragma once
// The company settings table and small database helpers.
#include <QString>

#include "platform/db/adatbazis.h"

// The stored value of the key, or the default when no row has it.
QString BeallitasOlvas(const QString& kulcs, const QString& alap);
// Insert or update in one statement; true when saved.
bool BeallitasIr(const QString& kulcs, const QString& ertek);

// count(column) of the table, with an optional condition (SQL text).
int RekordSzam(const QString& kapcsolat, const QString& oszlop, const QString& tabla, const QString& feltetel);
