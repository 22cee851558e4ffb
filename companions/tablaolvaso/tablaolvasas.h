#pragma once
// Reading a workbook from outside: .xls through freexl, .xlsx through
// minizip and QXmlStreamReader. Every read error and every damaged part
// refuses the whole file; inflated sizes, sheets, rows, columns and cells
// stay within TablaKorlat.
#include "platform/spreadsheet/munkalap.h"

enum class TablaOlvasasEredmeny { Rendben, Olvashatatlan, TulNagy };

// By the file's content, not its extension.
TablaOlvasasEredmeny TablaOlvasas(const QString& fajl, std::vector<Munkalap>& lapok);
