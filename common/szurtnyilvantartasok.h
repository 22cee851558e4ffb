#pragma once
// Filters that a list keeps of another subsystem's documents (customer
// orders, incoming invoices), and the filter dialogs and registers that
// those subsystems install so that a list can open them over its own
// filter: a register gets a copy, so the list's filter never changes behind
// it. Without its maker a caller opens nothing ("Hamarosan").
#include <QString>
#include <QStringList>
#include <functional>

#include "common/szurescommon.h"

class QWidget;

// The thirteen arrays of the customer-order filter, in the order the
// builders take them.
struct TMegrendelesSzuroListak {
  TSzuresCsopLista Devizanemek, Fizmodok, Szallmodok, Csoportok, Partnercsoportok1, Partnercsoportok2,
      Partnercsoportok3, Raktarak, Afakulcsok, Termekcsoportok1, Termekcsoportok2, Termekcsoportok3, Felhasznalok;
};
void MegrendelesSzuroAlaphelyzet(TMegrendelesSzuroAdatok& adatok, TMegrendelesSzuroListak& listak);
// The order-level conditions on "megrendeles m" (lists 1-7 and 13) and the
// line-level ones on the given line alias (lists 8-12).
bool MegrendelesFeltetelek(QStringList& where, QStringList& leiras, const TMegrendelesSzuroAdatok& adatok,
                           const TMegrendelesSzuroListak& listak);
bool MegrendelesTetelFeltetelek(QStringList& where, QStringList& leiras, const QString& tetelAlias,
                                const TMegrendelesSzuroAdatok& adatok, const TMegrendelesSzuroListak& listak);

// The incoming-invoice filter: the header record, its line record, the
// arrays and the captions of the dialog's group boxes.
struct TBejovoszamlaSzuro {
  TBejovoszamlaSzuroAdatok Adatok;
  TTetelSzuroAdatok Tetel;
  TSzuresCsopLista Devizanemek, Fizmodok, Szamlacsoportok, Partnercsoportok1, Partnercsoportok2, Partnercsoportok3,
      Afakulcsok, Termekcsoportok1, Termekcsoportok2, Termekcsoportok3;
  QStringList PartnercsoportFeliratok, TermekcsoportFeliratok;
};
void BejovoszamlaSzuroAlaphelyzet(TBejovoszamlaSzuro& szuro);
// On "bejovoszamla b" with "ugyfel u", and on the lines "bejovoszamlatetel bt".
bool BejovoszamlaFeltetelek(QStringList& where, QStringList& leiras, const TBejovoszamlaSzuro& szuro);
bool BejovoszamlaTetelFeltetelek(QStringList& where, QStringList& leiras, const TBejovoszamlaSzuro& szuro);

// What the receipt register's filter dialog takes of a sales filter: the
// record (dates, partner, amounts, line fields) and ten of its arrays.
struct TNyugtaSzuroAtadas {
  TSzamlaSzuroAdatok Szuro;
  TSzuresCsopLista Fizmodok, Raktarak, Afakulcsok, Partnercsoportok1, Partnercsoportok2, Partnercsoportok3,
      Termekcsoportok1, Termekcsoportok2, Termekcsoportok3, Felhasznalok;
};

struct TSzurtNyilvantartasok {
  // The filter dialogs over a list's filter; true when confirmed, and the
  // filter written back. The order dialog in its single-currency mode,
  // without its fulfilment, stock-state and shelf parts.
  std::function<bool(TMegrendelesSzuroAdatok&, TMegrendelesSzuroListak&, QWidget* szulo)> MegrendelesSzures;
  std::function<bool(TBejovoszamlaSzuro&, QWidget* szulo)> BejovoszamlaSzures;
  // The registers, shown modally over a copy of a filter; each refuses with
  // the warning of a window open in the background. The incoming-invoice
  // register refuses its filter commands for the calling window.
  std::function<void(const TMegrendelesSzuroAdatok&, const TMegrendelesSzuroListak&)> Megrendelesek;
  std::function<void(const TBejovoszamlaSzuro&, const QString& hivoAblakNev)> Bejovoszamlak;
  std::function<void(const TNyugtaSzuroAtadas&)> Nyugtak;
  // The envelope window with the address text filled in.
  std::function<void(const QString& cim)> Boritek;
};
TSzurtNyilvantartasok& SzurtNyilvantartasok();
