#pragma once
// The reservation question of the stock-moving sales documents before a save.
#include <QString>
#include <QStringList>

// The products of the working table (named as its first line names them)
// whose stock after the document will not cover other partners'
// reservations (the partner's own do not count), each with " (Raktár:
// <name>)" when more than one warehouse exists.
QStringList FoglalasHianyLista(const QString& fejTipus, int fejId, bool sajatNelkul, const QString& munkaTabla,
                               int partnerId);
