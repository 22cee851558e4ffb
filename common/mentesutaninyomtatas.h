#pragma once
// The print that follows a document's save, shared by every document kind:
// the question before the save and the step after the commit. With a
// printer installed they print on it; without one nothing can be printed,
// so the question offers the preview instead (from which a PDF file can be
// saved) and the step shows it: no save ends in a print that cannot
// succeed.
#include <QString>
#include <functional>

#include "common/listanyomtkeret.h"

class TKiallitasMentes;

// The question without a printer.
extern const QString MentesUtaniElonezetKerdes;

// Before the save: the kind's question ("Szeretné most kinyomtatni ...?")
// with "Igen", "Nem" and "Mégse", or without a printer the offer of the
// preview. False on "Mégse": nothing is to be saved. nyomtatas: the step
// after the save is wanted.
bool MentesUtaniNyomtatasKerdes(const QString& kerdes, bool& nyomtatas,
                                bool nyomtatoVan = NyomtatoVan());

// After the commit, as a step of the save: the print on the printer
// (nyomtatas(false)), whose failure says "<alany> sikeresen el lett
// mentve, de a nyomtatás nem sikerült! ... úgy <targy> bármikor utólag
// kinyomtathatja!" ("Az átadás", "a bizonylatot"); without a printer the
// preview (nyomtatas(true)), whose closing is no failure.
void MentesUtaniNyomtatasLepes(TKiallitasMentes& m, const QString& alany, const QString& targy,
                               const std::function<bool(bool kepernyo)>& nyomtatas,
                               bool nyomtatoVan = NyomtatoVan());

// The device of such a print: "Screen" for the preview, else "Printer".
QString MentesUtaniNyomtatasEszkoz(bool kepernyo);
