#pragma once
// The groups of the day's operations, gathered in AllomasMuveletek.
#include <QList>

#include "tests/munkanap/munkaallomas.h"

// Settlements, the bank statement import and the petty-cash book.
QList<TAllomasMuvelet> PenzMuveletek();
