#pragma once
// The filter steps the registers and lists share: the user's choice of a
// filter before every list, and a filter record's dialog with the rebuild
// after it.
#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <functional>

#include "platform/ui/uzenetek.h"

class TNyilvantartasKeret;

// "Kimutatások előtt mindig legyen szűrés" is not "0": a list opened from
// the menu shows its filter dialog first.
bool KimutatasElottSzures();

// The dialog over the list's filter record; when it closed with OK, unless
// nincsFrissites, the list is rebuilt from its first row and the grid takes
// the focus. The dialog's answer.
bool SzuroRekordSzures(TNyilvantartasKeret& lista, bool nincsFrissites, const std::function<bool()>& dialogus);

// The register over its filter dialog, the dialog reset first; false from
// the preparation ends before the register shows. Both are freed after.
template <class Nyilv, class Szuro>
void SzurtNyilvMegnyitas(const std::function<bool(Nyilv&, Szuro&)>& elokeszites) {
  Szuro szuro;
  szuro.SzuresTorlese();
  Nyilv ablak(&szuro);
  if (elokeszites && !elokeszites(ablak, szuro))
    return;
  ModalMutat(&ablak);
}

// The preparation from the menu: the start preset, then the filter dialog
// first when the user wants it; its "Mégse" leaves the register unopened.
template <class Nyilv, class Szuro>
bool MenubolElokeszites(Nyilv& ablak, Szuro& szuro) {
  ablak.InduloElsoalaphelyzet();
  return !KimutatasElottSzures() || ModalMutat(&szuro) == QDialog::Accepted;
}

template <class Nyilv, class Szuro>
void MenubolNyilvMegnyitas() {
  SzurtNyilvMegnyitas<Nyilv, Szuro>(MenubolElokeszites<Nyilv, Szuro>);
}

// The register of exactly the document of that number.
template <class Nyilv, class Szuro>
void SorszamNyilvMegnyitas(const QString& sorszam) {
  SzurtNyilvMegnyitas<Nyilv, Szuro>([&sorszam](Nyilv&, Szuro& szuro) {
    szuro.sorszam->Tol->setText(sorszam);
    szuro.sorszam->Ig->setText(sorszam);
    return true;
  });
}
