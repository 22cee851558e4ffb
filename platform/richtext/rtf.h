#pragma once
// Rich text of comment fields: the RTF subset that comments are stored in
// (paragraphs and their alignment, bold, italic, underline, strike-out,
// font, size, colour, line breaks and tabs, "\'xx" in the font's code page,
// "\uN") to and from QTextDocument.
#include <QString>

class QTextDocument;

// True when the text is RTF ("{\rtf" after leading blanks).
bool RTFSzovegE(const QString& szoveg);

// Replaces the document's content with the RTF. Text that is not RTF is
// loaded as plain text; damaged RTF loads as far as it can be read.
void RTFBetoltes(QTextDocument& dokumentum, const QString& rtf);

// The document as RTF in code page 1250: characters outside it are written
// as "\uN?". Every paragraph ends with "\par".
QString RTFMentes(const QTextDocument& dokumentum);

// The plain text of the RTF, paragraphs joined with "\n"; text that is not
// RTF is returned as it is.
QString RTFbolSimaSzoveg(const QString& rtf);
