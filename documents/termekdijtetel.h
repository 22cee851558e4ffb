#pragma once
// The product-fee rows of the line being edited in a document's fee working
// table ("#tempszamlatetel_termekdij", the columns of TERMEKDIJ_SZAMLA): the
// working rows carry TETELSORID 0 until the line is posted.
#include <QString>

// Deletes the working rows; false on a database error.
bool TermekdijNullasTorles(const QString& tabla);
// The working rows anew: the saved line's rows copied (line id not 0), or
// one row per pairing of the product unless the partner refuses fees.
// Nothing for both 0. False on a database error (no rows then).
bool TermekdijakBetoltese(const QString& tabla, int termekId, int sorId, int ugyfelId);
// Every working row's MENNYISEG = MENNYISEG1RE x the line's quantity at the
// company's weight decimals; a failure is told and gives false.
bool TermekdijMennyisegUpgrade(const QString& tabla, double mennyiseg);
// After the line is posted: its old rows go and the working rows are tied
// to it.
void TermekdijTetelhezKotes(const QString& tabla, int sorId);
// The empty fee working table of a document.
void TermekdijMunkaTablaLetrehozas(const QString& tabla);
