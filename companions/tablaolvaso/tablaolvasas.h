#pragma once
// Reading a workbook from outside: .xls through freexl, .xlsx through
// minizip and QXmlStreamReader. Every read error and every damaged part
// refuses the whole file; inflated sizes, sheets, rows, columns, cells, the
// attributes of a tag and the shared strings stay within TablaKorlat.
#include <optional>

#include "platform/kulsoadat/xmlkarakterek.h"
#include "platform/spreadsheet/munkalap.h"

enum class TablaOlvasasEredmeny { Rendben, Olvashatatlan, TulNagy, TulSokAttributum, TulSokMegosztottSzoveg };

// By the file's content, not its extension.
TablaOlvasasEredmeny TablaOlvasas(const QString& fajl, std::vector<Munkalap>& lapok);

// The start tags of an XML part as the count walks them before the parser
// and as the parser reads the same characters, whatever the limits; none
// when the bytes do not decode whole.
std::optional<TXmlCimkek> TablaXmlSzamlaltCimkek(const QByteArray& xml);
std::optional<TXmlCimkek> TablaXmlOlvasottCimkek(const QByteArray& xml);
