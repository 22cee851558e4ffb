#pragma once
// The central bank's yearly exchange-rate table, downloaded with the
// companion program and stored in ARFOLYAM.
#include <QString>
#include <QStringList>

#include "app/mnbarfolyamoldal.h"


// The page's address for the year and currencies (upper case).
QString MNBArfolyamCim(int ev, const QStringList& devizanemek);

// Downloads the year's rates of every currency of DEVIZANEM but the forint
// and inserts those not stored yet. Silent: no messages. True when at least
// one rate was inserted.
bool MNBArfolyamokLetoltese(int ev, bool csendes);
