// The product editor's prices: net and gross of the four levels, the VAT
// key, the levels 2-4 from level 1 by the multipliers, and the markup.
#include <QComboBox>

#include "common/bekerulesiar.h"
#include "common/szamok.h"
#include "masterdata/szammezo.h"
#include "masterdata/termekszerk.h"
#include "platform/ui/uzenetek.h"

// The rate comes from the extra data of the selected VAT item, not its text. With nothing selected
// the empty value converts to 0, so net and gross become equal.
double TTermekszerkForm::AfaKulcs() const {
  return DBAfakod->currentData(Qt::UserRole + 1).toDouble();
}

// The other side of the level from the side given.
void TTermekszerkForm::szintSzamitas(int szint, bool bruttobol) {
  // Levels are numbered from 1 but the arrays from 0. The result is rounded to the decimals of the
  // field being written, not of the field being read.
  TSzamMezo* netto = NettoAr[szint - 1];
  TSzamMezo* brutto = BruttoAr[szint - 1];
  const double r = AfaKulcs();
  if (bruttobol) {
    netto->setErtek(NettoBruttobol(brutto->Ertek(), r, static_cast<quint8>(netto->Tizedes())));
  } else {
    const auto d = static_cast<quint8>(brutto->Tizedes());
    brutto->setErtek(KerekitesTizedesre(netto->Ertek() + SzazalekErtek(netto->Ertek(), r, d), d));
  }
}

void TTermekszerkForm::NettoArExit(int szint) { szintSzamitas(szint, false); }

void TTermekszerkForm::BruttoArExit(int szint) { szintSzamitas(szint, true); }

void TTermekszerkForm::AutoArkalkulacio() {
  // While data is being loaded the multipliers must not overwrite the level prices.
  if (m_betoltes)
    return;
  const auto& oldal = m_bruttoMod ? BruttoAr : NettoAr;
  for (int n = 2; n <= 4; ++n) {
    const double m = m_arszorzo[n - 1];
    // A level without a positive multiplier keeps its own price. The multiplier is a percentage of
    // level 1: 90 turns 1000 into 900.
    if (m <= 0)
      continue;
    TSzamMezo* cel = oldal[n - 1];
    cel->setErtek(KerekitesTizedesre(oldal[0]->Ertek() * m / 100.0, static_cast<quint8>(cel->Tizedes())));
    szintSzamitas(n, m_bruttoMod);
  }
}

// Every level recomputed from the input side at the chosen key's rate.
void TTermekszerkForm::DBAfakodChange() {
  // The multipliers are not applied here, so individually entered prices on the input side survive
  // a key change.
  for (int n = 1; n <= 4; ++n)
    szintSzamitas(n, m_bruttoMod);
}

void TTermekszerkForm::HaszonkulcsExit() {
  const double haszon = Haszonkulcs->Ertek();
  if (TermekID <= 0 || haszon == m_haszonkulcsEmlek)
    return;
  // Remembered before the question, so declining it does not bring it back for the same markup.
  m_haszonkulcsEmlek = haszon;
  double koltseg = 0;
  {
    HomokoraKurzor varakozas;
    if (m_haszonkulcsMod == QStringLiteral("Utolsó beszerzési ár alapján")) {
      double netto = 0;
      double brutto = 0;
      UtolsoBeszerzesiAr(TermekID, netto, brutto);
      UtolsoBeszarInfoFrissitese(netto, brutto);
      // The cost is taken on the input side, net or gross, because the price is written to that
      // side.
      koltseg = m_bruttoMod ? brutto : netto;
    } else if (m_haszonkulcsMod == QStringLiteral("Csúsztatott átlagár alapján")) {
      koltseg = CsusztatottAtlagar(TermekID, !m_bruttoMod);
    } else if (m_haszonkulcsMod == QStringLiteral("FIFO ár alapján")) {
      koltseg = FIFOAr(TermekID, !m_bruttoMod);
    } else if (m_haszonkulcsMod == QStringLiteral("Súlyozott átlagár alapján")) {
      koltseg = SulyozottAtlagar(TermekID, m_bruttoMod ? QStringLiteral("BRUTTO") : QStringLiteral("NETTO"));
    }
  }
  // An unrecognised mode also leaves the cost at 0 and ends here without a question.
  if (koltseg == 0 ||
      !IgenNemKerdes(QStringLiteral("Kívánja az eladási árakat a megváltozott haszonkulcs alapján újraszámolni?\n"
                                    "(Számítás: ") +
                         m_haszonkulcsMod + QLatin1Char(')'),
                     QStringLiteral("Kérdés")))
    return;
  TSzamMezo* ar = m_bruttoMod ? BruttoAr[0] : NettoAr[0];
  // The markup is added to the cost: 25 on a cost of 800 gives 1000. Level 1 must be set before
  // AutoArkalkulacio, which derives the other levels from it.
  ar->setErtek(KerekitesTizedesre((haszon + 100.0) / 100.0 * koltseg, static_cast<quint8>(ar->Tizedes())));
  szintSzamitas(1, m_bruttoMod);
  AutoArkalkulacio();
  modositas();
}
