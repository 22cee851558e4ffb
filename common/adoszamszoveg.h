#pragma once
// Tax numbers written in address texts.
#include <QString>

// The number after the label on the line (upper-cased, "," read as a
// blank): the text after the label's ":" up to the next blank. Normalised,
// a blank or "-" after a two-letter prefix goes, blanks go, an 8-character
// number followed by "-" and 3 characters keeps its 8, and every "-" goes
// unless the number is "-" alone. Empty when the label is not on the line.
QString GetAdoszamFromString(const QString& sor, const QString& cimke, bool normalizalas);
// Finds the EU and the domestic tax number in the lines of an address
// text, each after one of its labels in ten languages (an EU label is
// taken out of its line before the domestic labels are tried); empty when
// none. Kind "K" is the issuer's block, "V" the customer's.
void AdoszamDetektFromBox(const QString& fajta, const QString& memo, QString& euAdoszam, QString& adoszam);
// The two numbers of a block completed for the invoice data: found in the
// text (or, given, as they stand in the two arguments, blanks and dashes
// taken out), a number too short for the country dropped ("-" stays), the
// tax number taken from an EU number and the EU number from a "HU" tax
// number where one is missing, and the issuer's number from the company
// settings when no supplier profiles are kept.
void AdoszamDetektFromBox(const QString& fajta, const QString& memo, const QString& orszag, bool megadott,
                          QString& euAdoszam, QString& adoszam);
// The VAT group number ("-4-" between 8 and 2 digits) of the first line
// that has one, as 11 digits; empty when none.
QString CsopAdoszamDetektFromBox(const QString& memo);

