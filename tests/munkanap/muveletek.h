#pragma once
// The groups of the day's operations, gathered in AllomasMuveletek.
#include <QList>
#include <QStringList>

#include "tests/munkanap/munkaallomas.h"

// Settlements, the bank statement import and the petty-cash book.
QList<TAllomasMuvelet> PenzMuveletek();
// Partners, products and the administrator's rights of the workstations'
// users; the rights the administrator takes away and gives back.
QList<TAllomasMuvelet> TorzsMuveletek();
const QStringList& MunkanapJogok();
