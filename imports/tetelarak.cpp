/*
 * Turns a lead unit price into all the amounts of a line, tests them and writes them into a row's
 * columns. The three functions share only the struct passed between them; neither the calculation
 * nor the writing runs the test, so that is left to the caller.
 */
#include "imports/tetelarak.h"

#include "common/szamok.h"
#include "platform/kulsoadat/kulsokorlat.h"

TTetelArak TetelArszamitas(double ar, bool brutto, double mennyiseg, double afaKulcs, double kedvezmeny,
                           quint8 tizedesEar, quint8 tizedesResz, bool bruttoUjraepites) {
  TTetelArak a;
  // A percentage, taken off and rounded before the quantity multiplies it: 200 with 10 gives 180.
  const double kedvezmenyes = KerekitesTizedesre(ar - ar * kedvezmeny / 100, tizedesEar);
  if (brutto) {
    a.OrigEgysegarBrutto = ar;
    a.OrigEgysegarNetto = NettoBruttobol(ar, afaKulcs, tizedesEar);
    a.EgysegarBrutto = kedvezmenyes;
    a.Brutto = KerekitesTizedesre(a.EgysegarBrutto * mennyiseg, tizedesResz);
    a.Netto = NettoBruttobol(a.Brutto, afaKulcs, tizedesResz);
    // The rebuilt gross can leave the unit price times quantity: 101 at 27% gives net 80, VAT 22,
    // gross 102.
    if (tizedesResz == 0 && bruttoUjraepites)
      a.Brutto = KerekitesTizedesre(a.Netto + SzazalekErtek(a.Netto, afaKulcs, 0), 0);
    // Taken after any rebuild, so net and VAT still add up to the gross.
    a.Afa = a.Brutto - a.Netto;
    a.EgysegarNetto = mennyiseg != 0 ? a.Netto / mennyiseg : 0;
  } else {
    a.OrigEgysegarNetto = ar;
    a.OrigEgysegarBrutto = KerekitesTizedesre(ar + SzazalekErtek(ar, afaKulcs, tizedesEar), tizedesEar);
    a.EgysegarNetto = kedvezmenyes;
    a.Netto = KerekitesTizedesre(a.EgysegarNetto * mennyiseg, tizedesResz);
    a.Afa = SzazalekErtek(a.Netto, afaKulcs, tizedesResz);
    a.Brutto = a.Netto + a.Afa;
    // Already discounted through the line amount; a zero quantity gives 0 instead of a division by
    // zero.
    a.EgysegarBrutto = mennyiseg != 0 ? a.Brutto / mennyiseg : 0;
  }
  return a;
}

bool TetelArakRendben(const TTetelArak& a) {
  for (double ertek : {a.OrigEgysegarNetto, a.OrigEgysegarBrutto, a.EgysegarNetto, a.EgysegarBrutto, a.Netto, a.Afa,
                       a.Brutto})
    if (!KulsoSzamRendben(ertek))
      return false;
  return true;
}

void TetelArakIrasa(const TTetelArak& a, bool eredeti, QVariantMap& sor) {
  // Without it, original prices already in the row stay untouched.
  if (eredeti) {
    sor[QStringLiteral("ORIGEGYSEGARNETTO")] = a.OrigEgysegarNetto;
    sor[QStringLiteral("ORIGEGYSEGARBRUTTO")] = a.OrigEgysegarBrutto;
  }
  sor[QStringLiteral("EGYSEGARNETTO")] = a.EgysegarNetto;
  sor[QStringLiteral("EGYSEGARBRUTTO")] = a.EgysegarBrutto;
  sor[QStringLiteral("NETTO")] = a.Netto;
  sor[QStringLiteral("AFA")] = a.Afa;
  sor[QStringLiteral("BRUTTO")] = a.Brutto;
}
