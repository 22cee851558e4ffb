#pragma once
// Preparing user text for SQL string literals.
#include <QString>

// Doubles every "'". With the LIKE flag the user's wildcards map to SQL's:
// "*" any run, "?" one character, "**" a literal star; a literal "%", "_"
// or "\" typed by the user matches itself (escaped with "\", the default
// LIKE escape character). Callers put the result inside single quotes.
QString SQLSzovegElokeszites(const QString& szoveg, bool likeMinta = false);

// The text as a complete SQL string literal: quotes around the prepared text.
QString SQLIdezet(const QString& szoveg);

// Statement that drops a temporary table of the connection if it exists.
QString TempTablaTorlesSQL(const QString& tabla);

// A one-letter flag column compared with a letter as its case-insensitive
// type compares it ("mezo::text in ('T','t')"): citext's own comparison
// lower-cases both sides through the collation at every row. With egyenlo
// false, the flag differs from it.
QString BetuJelzoSQL(const QString& mezo, QChar betu, bool egyenlo = true);
