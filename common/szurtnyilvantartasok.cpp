/*
 * Lets a list hold the filter of another subsystem's documents as one value, by unpacking a struct
 * into the long argument lists of the shared filter builders. Header conditions and line
 * conditions come from separate calls, so a query without document lines can take the first alone.
 * The check lists all have the same type, so a swapped argument still compiles and would filter on
 * the wrong column.
 */
#include "common/szurtnyilvantartasok.h"

void MegrendelesSzuroAlaphelyzet(TMegrendelesSzuroAdatok& adatok, TMegrendelesSzuroListak& l) {
  MegrendelesSzuroAdatokAlaphelyzet(adatok, l.Devizanemek, l.Fizmodok, l.Szallmodok, l.Csoportok, l.Partnercsoportok1,
                                    l.Partnercsoportok2, l.Partnercsoportok3, l.Raktarak, l.Afakulcsok,
                                    l.Termekcsoportok1, l.Termekcsoportok2, l.Termekcsoportok3, l.Felhasznalok);
}

bool MegrendelesFeltetelek(QStringList& where, QStringList& leiras, const TMegrendelesSzuroAdatok& adatok,
                           const TMegrendelesSzuroListak& l) {
  return MegrendelesSzuroFeltetelek(where, leiras, adatok, l.Devizanemek, l.Fizmodok, l.Szallmodok, l.Csoportok,
                                    l.Partnercsoportok1, l.Partnercsoportok2, l.Partnercsoportok3, l.Felhasznalok);
}

bool MegrendelesTetelFeltetelek(QStringList& where, QStringList& leiras, const QString& tetelAlias,
                                const TMegrendelesSzuroAdatok& adatok, const TMegrendelesSzuroListak& l) {
  return TetelSzuroFeltetelek(where, leiras, tetelAlias, adatok.Tetel, l.Raktarak, l.Afakulcsok, l.Termekcsoportok1,
                              l.Termekcsoportok2, l.Termekcsoportok3);
}

void BejovoszamlaSzuroAlaphelyzet(TBejovoszamlaSzuro& szuro) {
  // A fresh record replaces the old one, so header fields added later are reset too.
  szuro.Adatok = TBejovoszamlaSzuroAdatok();
  TetelSzuroAdatokAlaphelyzet(szuro.Tetel);
  // Here just the ticks are cleared: entries, values and captions stay, so the check lists need no
  // reloading after a reset.
  for (TSzuresCsopLista* lista :
       {&szuro.Devizanemek, &szuro.Fizmodok, &szuro.Szamlacsoportok, &szuro.Partnercsoportok1, &szuro.Partnercsoportok2,
        &szuro.Partnercsoportok3, &szuro.Afakulcsok, &szuro.Termekcsoportok1, &szuro.Termekcsoportok2,
        &szuro.Termekcsoportok3})
    for (TSzuresCsopRecord& cs : *lista)
      cs.Kijelolve = false;
}

bool BejovoszamlaFeltetelek(QStringList& where, QStringList& leiras, const TBejovoszamlaSzuro& sz) {
  return BejovoszamlaSzuroFeltetelek(where, leiras, sz.Adatok, sz.Devizanemek, sz.Fizmodok, sz.Szamlacsoportok,
                                     sz.Partnercsoportok1, sz.Partnercsoportok2, sz.Partnercsoportok3,
                                     sz.PartnercsoportFeliratok);
}

bool BejovoszamlaTetelFeltetelek(QStringList& where, QStringList& leiras, const TBejovoszamlaSzuro& sz) {
  return BejovoszamlaTetelSzuroFeltetelek(where, leiras, sz.Tetel, sz.Afakulcsok, sz.Termekcsoportok1,
                                          sz.Termekcsoportok2, sz.Termekcsoportok3, sz.TermekcsoportFeliratok);
}

TSzurtNyilvantartasok& SzurtNyilvantartasok() {
  // Created on the first call and shared by the whole program. A maker that has not been installed
  // is an empty std::function; calling one throws, so test it first.
  static TSzurtNyilvantartasok makerek;
  return makerek;
}
