#pragma once
// Array values bound to one placeholder ("?::int[]", "?::text[]"), so that a
// statement takes a whole list at once.
#include <QList>
#include <QString>
#include <QStringList>

// "{5,7,9}"
QString SQLSzamTomb(const QList<int>& szamok);
// "{"a","b \"c\""}": each text quoted, its backslashes and quotes escaped.
QString SQLSzovegTomb(const QStringList& szovegek);
