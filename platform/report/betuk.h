#pragma once
// Fonts of printouts. The fonts the settings name are the Windows fonts of
// the documents; where one is not installed, its metric-compatible
// counterpart stands in for it (Liberation for Arial, Times New Roman and Courier New,
// Carlito for Calibri, P052 for Palatino, DejaVu Sans for Trebuchet MS).
#include <QString>

class QFont;
class QTextDocument;

// Registers the stand-ins with Qt once; rendering and measuring use them.
void RiportBetuHelyettesitesek();
// True when the font or its stand-in is installed.
bool BetutipusTelepitve(const QString& nev);
// A text document that lays out at the report resolution in the font.
void RiportSzovegDokumentumElokeszites(QTextDocument& dokumentum, const QFont& betu);
