#pragma once
// The filter steps the registers and lists share: the user's choice of a
// filter before every list, and a filter record's dialog with the rebuild
// after it.
#include <functional>

class TNyilvantartasKeret;

// "Kimutatások előtt mindig legyen szűrés" is not "0": a list opened from
// the menu shows its filter dialog first.
bool KimutatasElottSzures();

// The dialog over the list's filter record; when it closed with OK, unless
// nincsFrissites, the list is rebuilt from its first row and the grid takes
// the focus. The dialog's answer.
bool SzuroRekordSzures(TNyilvantartasKeret& lista, bool nincsFrissites, const std::function<bool()>& dialogus);
