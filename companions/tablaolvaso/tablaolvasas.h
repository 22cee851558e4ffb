#pragma once
// Reading a workbook from outside: .xls through freexl, .xlsx through
// minizip and QXmlStreamReader. Every read error and every damaged part
// refuses the whole file; inflated sizes, sheets, rows, columns, cells, the
// attributes of a tag and the shared strings stay within TablaKorlat.
#include "platform/spreadsheet/munkalap.h"

enum class TablaOlvasasEredmeny { Rendben, Olvashatatlan, TulNagy, TulSokAttributum, TulSokMegosztottSzoveg };

// By the file's content, not its extension.
TablaOlvasasEredmeny TablaOlvasas(const QString& fajl, std::vector<Munkalap>& lapok);
