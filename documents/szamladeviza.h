#pragma once
// The invoice header's currency, languages, comment templates and group.
#include <QString>
#include <QtGlobal>

#include "documents/szamlakiallitallapot.h"

// The decimals of the invoice: the company's quantity decimals and the
// currency's unit-price, line-amount and total decimals.
struct TSzamlaTizedesek {
  quint8 Mennyiseg = 2;
  quint8 Egysegar = 2;
  quint8 Resz = 2;
  quint8 Veg = 2;
  // The four digits of TIZEDESBEALLITASOK.
  QString Szoveg() const;
};
TSzamlaTizedesek SzamlaTizedesek(const QString& devizanem);

// Currency chosen (DBDevizanemChange) with ElozoDevizanem the one before:
// with lines the conversion factor is asked (the rate dialog) and the
// lines converted; then TIZEDESBEALLITASOK, the rate field, the issuer's
// bank data and the pad offer. A code found nowhere is refused with a
// message; a cancelled conversion keeps the previous currency and the lines
// as they were. False in both cases.
bool DevizanemValtozas(TSzamlaKiallitAllapot& allapot, const QString& devizanem);
// The steps after the currency is set (decimals, issuer, rate, pad offer),
// also run at the end of loading.
void DevizanemBeallitasai(TSzamlaKiallitAllapot& allapot, bool arfolyamFelajanlas);

// Languages chosen (ids of NYELVEK): NYELVELSO, NYELVMASOD, the issuer
// block, the labels in the customer text and the origin note. An id found
// nowhere is refused with a message (false).
bool NyelvValtozas(TSzamlaKiallitAllapot& allapot, int elsoNyelv, int masodikNyelv);

// The template choice is shown: two or more templates of type "S", or one
// that is not the default.
bool SablonValasztasKell();
// The default template of type "S"; 0 when none.
int AlapertelmezettSablon();
// Template chosen (0: none, which empties both comments); a template found
// nowhere is refused (false).
bool SablonValasztas(TSzamlaKiallitAllapot& allapot, int sablonId);
// The clear button: drops the source references and chooses none.
void SablonTorles(TSzamlaKiallitAllapot& allapot);

// Group chosen: CSOPORT1 (0 = none); a group of type "K" found nowhere is
// refused (false).
bool CsoportValasztas(int csoportId);
