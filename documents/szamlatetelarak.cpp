/*
 * Computes the figures of one document line: totals from a unit price, a unit price back from a
 * total, and the price and discount to propose for a product. The arithmetic functions work on
 * their arguments alone, while the proposal functions also read the product and special-price
 * tables and the cost-price routines. TermekArJavaslat is the entry when a product is taken into
 * the line and ArkategoriaValtasAr when the price category changes; the first falls back on the
 * second if the partner has no special price. Both fill a TArJavaslat that starts from the
 * caller's position and discount.
 */
#include "documents/szamlatetelarak.h"

#include <cmath>

#include "common/bekerulesiar.h"
#include "common/eladasiar.h"
#include "common/kozos.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "session/foablakadatok.h"

namespace {

// Beyond this a money column cannot hold the value.
constexpr double kLegnagyobbOsszeg = 9.0e14;

// NaN and infinity count as too large as well, so a division or product gone wrong is rejected
// together with real overflow.
bool tulNagy(double ertek) { return !std::isfinite(ertek) || std::fabs(ertek) >= kLegnagyobbOsszeg; }

// Indexed by price position, so the order has to follow TArPozicio; both conversions below read
// this one table, e.g. position 5 gives 249 and 249 gives 5.
constexpr int kKodok[9] = {1, 2, 3, 4, 255, 249, 248, 250, 251};

// Net or gross price column of category position 0-3.
QString kategoriaOszlop(int pozicio, bool brutto) {
  const QString alap = brutto ? QStringLiteral("bruttoar") : QStringLiteral("nettoar");
  // Position 0 has the column without a suffix and the others are shifted by one: position 1 reads
  // nettoar2, position 3 nettoar4. A position outside 0-3 falls back to the first column.
  return pozicio <= 0 || pozicio > 3 ? alap : alap + QString::number(pozicio + 1);
}

// Returns the stored price as it is, without rounding or currency conversion, and 0 if the product
// row is missing.
double kategoriaAr(const TArJavaslatAdatok& a, int pozicio) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ") + kategoriaOszlop(pozicio, a.bruttoMod) +
             QStringLiteral(" as ar from termek where id=?"),
         {a.termekId});
  return q.Eof() ? 0 : q.AsFloat(QStringLiteral("ar"));
}

// The cost price of the position or of the offer mode; 0 without the right.
double onkoltsegAr(const TArJavaslatAdatok& a, int pozicio, quint8 tizedes) {
  if (!a.beszerzesiArJog)
    return 0;
  const QString& mod = a.arFelajanlas;
  if (pozicio == ArCsusztatott || mod == QLatin1String("CSUSZTATOTT"))
    return CsusztatottAtlagar(a.termekId, !a.bruttoMod, a.kelt);
  if (pozicio == ArFIFO || mod == QLatin1String("FIFO"))
    return FIFOAr(a.termekId, !a.bruttoMod, a.kelt);
  if (pozicio == ArSulyozott || mod == QLatin1String("MERLEGELT"))
    return SulyozottAtlagar(a.termekId, a.bruttoMod ? QStringLiteral("BRUTTO") : QStringLiteral("NETTO"), a.kelt);
  if (pozicio == ArUtolsoBeszerzesi || mod == QLatin1String("UTBESZAR")) {
    double netto = 0, brutto = 0;
    UtolsoBeszerzesiAr(a.termekId, netto, brutto, a.kelt);
    // UtolsoBeszerzesiAr delivers net and gross together, so the one for the current mode is
    // picked and rounded here; the other cost prices are returned as their routines give them.
    return KerekitesTizedesre(a.bruttoMod ? brutto : netto, tizedes);
  }
  return 0;
}

void onkoltsegJavaslat(const TArJavaslatAdatok& a, TArJavaslat& j) {
  // Without sale-side prices -1 is passed, which matches no position, so the offer mode alone
  // selects the cost price.
  j.egysegar = onkoltsegAr(a, a.vevoiArak ? j.pozicio : -1, a.tizedesEar);
  // The cost price is taken as base currency and converted for one-letter kinds other than +, W, G
  // and Y; for those four it stays unconverted and javasoltAr remains 0. The size test is needed
  // because contains() is true for an empty string.
  if (a.fejTipus.size() == 1 && !QStringLiteral("+WGY").contains(a.fejTipus)) {
    j.egysegar = Valutasitas(j.egysegar, Foablak().FoDevizanem, a.mutatottDeviza, a.arfolyam, a.tizedesEar);
    j.javasoltAr = j.egysegar;
  }
}

// The partner's special price for the product; false when there is none.
bool egyediAr(const TArJavaslatAdatok& a, TArJavaslat& j, bool valtas) {
  // Cleared first, so when no special price is found the caller that ignores the result is left
  // with 0.
  j.egysegar = 0;
  if (a.ugyfelId < 1)
    return false;
  Lekerdezes q(MainConnection);
  // With several rows for the same partner and product the lowest id wins.
  q.Open(QStringLiteral("select eladasiar,artipus,devizanem from ugyfel_egyediarak where ugyfelid=? and termekid=? "
                        "order by id limit 1"),
         {a.ugyfelId, a.termekId});
  if (q.Eof())
    return false;
  const QString deviza = q.AsString(QStringLiteral("devizanem"));
  if (a.egyediArCsakForint && !DevizanemForint(deviza))
    return false;
  const bool bruttoAr = q.AsString(QStringLiteral("artipus")).compare(QLatin1String("B"), Qt::CaseInsensitive) == 0;
  // Only on taking in a product does the position jump to the special price; the discount set for
  // the former category must not be applied on top of it.
  if (valtas && j.pozicio != ArEgyedi) {
    j.kedvezmeny = 0;
    j.pozicio = ArEgyedi;
  }
  double ar = KerekitesTizedesre(q.AsFloat(QStringLiteral("eladasiar")), a.tizedesEar);
  // If the net/gross choice is visible, the price keeps its own kind and the line is asked to
  // switch mode. Otherwise the mode is fixed and the price itself is converted: net 100 at 27% VAT
  // becomes 127 in gross mode.
  if (a.arTipusLathato) {
    if (bruttoAr != a.bruttoMod)
      j.bruttoMod = bruttoAr ? 1 : 0;
  } else if (bruttoAr && !a.bruttoMod) {
    ar = KerekitesTizedesre(NettoBruttobol(ar, a.afaKulcs, a.tizedesEar), a.tizedesEar);
  } else if (!bruttoAr && a.bruttoMod) {
    ar = KerekitesTizedesre(ar + SzazalekErtek(ar, a.afaKulcs, a.tizedesEar), a.tizedesEar);
  }
  j.egysegar = Valutasitas(ar, deviza, a.mutatottDeviza, a.arfolyam, a.tizedesEar);
  return true;
}

// Without sale-side prices: the kind's offer mode.
void fajtaJavaslat(const TArJavaslatAdatok& a, TArJavaslat& j) {
  const QString& mod = a.arFelajanlas;
  if (mod.isEmpty() || mod == QLatin1String("NINCS")) {
    j.egysegar = 0;
  } else if (mod == QLatin1String("CIKKAR")) {
    j.egysegar = kategoriaAr(a, 0);
  } else if (mod == QLatin1String("UTSZALLITOIAR")) {
    double kulcs = 0;
    // Fills the VAT key in the proposal along with the price, the only branch here that does so.
    UtolsoSzallitoiMegrendelesAr(a.termekId, a.ugyfelId, !a.bruttoMod, a.mutatottDeviza, j.egysegar, j.afaKod, kulcs);
  } else if (mod == QLatin1String("CSUSZTATOTT") || mod == QLatin1String("FIFO") ||
             mod == QLatin1String("MERLEGELT") || mod == QLatin1String("UTBESZAR")) {
    onkoltsegJavaslat(a, j);
  } else {
    // Any other mode keeps the unit price already on the line, but a user without the
    // purchase-price right gets 0.
    j.egysegar = a.beszerzesiArJog ? a.egysegar : 0;
  }
}

}  // namespace

// A position outside the table gives 1, the code of position 0.
int ArkategoriaKod(int pozicio) { return pozicio >= 0 && pozicio < 9 ? kKodok[pozicio] : 1; }

int ArkategoriaPozicio(int kod) {
  for (int i = 0; i < 9; ++i)
    if (kKodok[i] == kod)
      return i;
  return 0;
}

// Net mode example: price 100, discount 10, quantity 3, VAT 27% and two decimals give a discounted
// price of 90, net 270, gross 342.90 and VAT 72.90. A negative discount raises the price.
TTetelOsszegek TetelOsszegekEgysegarbol(double egysegar, double kedvezmeny, double mennyiseg, double afaKulcs,
                                        bool bruttoMod, quint8 tizedesEar, quint8 tizedesResz,
                                        bool bruttoArAlapertelmezett) {
  TTetelOsszegek o;
  o.kedvezmenyesAr = KerekitesTizedesre(egysegar - egysegar * kedvezmeny / 100.0, tizedesEar);
  const double szorzat = mennyiseg * o.kedvezmenyesAr;
  // Tested before any total is rounded; on overflow all amounts go back to 0, so the caller has to
  // look at tulcsordulas before using them.
  if (tulNagy(egysegar) || tulNagy(szorzat) || tulNagy(szorzat * (1 + afaKulcs / 100.0))) {
    o = TTetelOsszegek{};
    o.tulcsordulas = true;
    return o;
  }
  if (bruttoMod) {
    o.brutto = KerekitesTizedesre(szorzat, tizedesResz);
    o.netto = NettoBruttobol(o.brutto, afaKulcs, tizedesResz);
    // Whole-number rounding can move the gross: 101 at 27% gives net 80, from which the gross
    // becomes 102. Net, VAT and gross then agree with the rate.
    if (tizedesResz == 0 && !bruttoArAlapertelmezett)
      o.brutto = KerekitesTizedesre(o.netto + SzazalekErtek(o.netto, afaKulcs, 0), 0);
  } else {
    o.netto = KerekitesTizedesre(szorzat, tizedesResz);
    o.brutto = KerekitesTizedesre(o.netto + SzazalekErtek(o.netto, afaKulcs, tizedesResz), tizedesResz);
  }
  // Taken as a difference, not calculated from the rate, so net plus VAT gives the gross shown.
  o.afa = o.brutto - o.netto;
  return o;
}

bool EgysegarOsszegbol(double osszeg, double mennyiseg, double kedvezmeny, quint8 tizedesEar, double& egysegar) {
  // Both values would make the divisor below zero. Whenever false is returned, egysegar keeps its
  // former value.
  if (mennyiseg == 0 || kedvezmeny == 100)
    return false;
  // Undoes the quantity, then the discount: 270 for 3 pieces at 10% is 90 discounted and 100
  // before discount.
  const double ar = osszeg / mennyiseg / (1 - kedvezmeny / 100.0);
  if (tulNagy(ar))
    return false;
  egysegar = KerekitesTizedesre(ar, tizedesEar);
  return true;
}

TTetelEgysegarak MentettEgysegarak(double egysegar, double kedvezmenyesAr, double netto, double brutto,
                                   double mennyiseg, double afaKulcs, bool bruttoMod, quint8 tizedesEar) {
  TTetelEgysegarak e;
  if (bruttoMod) {
    e.origBrutto = egysegar;
    e.brutto = kedvezmenyesAr;
    e.origNetto = NettoBruttobol(egysegar, afaKulcs, tizedesEar);
    // Derived from the line total so that price times quantity leads back to it; it is not
    // rounded, and quantity 0 gives 0.
    e.netto = mennyiseg != 0 ? netto / mennyiseg : 0;
  } else {
    e.origNetto = egysegar;
    e.netto = kedvezmenyesAr;
    e.origBrutto = KerekitesTizedesre(egysegar + SzazalekErtek(egysegar, afaKulcs, tizedesEar), tizedesEar);
    e.brutto = mennyiseg != 0 ? brutto / mennyiseg : 0;
  }
  return e;
}

// The rate is the base-currency value of one unit of the shown currency: 10000 at rate 400 becomes
// 25. A price kept in a third currency gives 0, since one rate cannot convert it.
double Valutasitas(double ar, const QString& arDeviza, const QString& mutatottDeviza, double arfolyam,
                   quint8 tizedesEar) {
  if (arDeviza.compare(mutatottDeviza, Qt::CaseInsensitive) == 0)
    return ar;
  if (arfolyam != 0 && arDeviza.compare(Foablak().FoDevizanem, Qt::CaseInsensitive) == 0)
    return KerekitesTizedesre(ar / arfolyam, tizedesEar);
  return 0;
}

QString KedvezmenyesFelirat(double kedvezmeny, const QString& kedvezmenyesAr) {
  if (kedvezmeny == 0)
    return QString();
  return (kedvezmeny > 0 ? QStringLiteral("(Kedvezményes egységár: ") : QStringLiteral("(Feláras egységár: ")) +
         kedvezmenyesAr + QStringLiteral(")");
}

TArJavaslat ArkategoriaValtasAr(const TArJavaslatAdatok& a) {
  TArJavaslat j;
  j.pozicio = a.pozicio;
  j.kedvezmeny = a.kedvezmeny;
  // Called without the switch, so the discount already set survives; a partner without a special
  // price gets 0.
  if (a.pozicio == ArEgyedi)
    egyediAr(a, j, false);
  else if (a.pozicio > ArEgyedi)
    onkoltsegJavaslat(a, j);
  else
    j.egysegar = Valutasitas(kategoriaAr(a, a.pozicio), a.pozicioDeviza[a.pozicio], a.mutatottDeviza, a.arfolyam,
                             a.tizedesEar);
  return j;
}

TArJavaslat TermekArJavaslat(const TArJavaslatAdatok& a) {
  TArJavaslat j;
  j.pozicio = a.pozicio;
  j.kedvezmeny = a.kedvezmeny;
  if (!a.vevoiArak) {
    fajtaJavaslat(a, j);
    return j;
  }
  if (egyediAr(a, j, true)) {
    // Repeated here because egyediAr clears the discount only when it changes the position, not
    // when the special price was already chosen.
    j.kedvezmeny = 0;
    return j;
  }
  // Replaces the whole proposal, dropping what the failed special-price search left in it.
  j = ArkategoriaValtasAr(a);
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select csoport1,csoport2,csoport3,nincskedvezmeny from termek where id=?"), {a.termekId});
  if (!q.Eof()) {
    j.kedvezmeny = CsoportKedvezmeny(a.ugyfelId, q.AsInteger(QStringLiteral("csoport1")),
                                     q.AsInteger(QStringLiteral("csoport2")), q.AsInteger(QStringLiteral("csoport3")),
                                     j.kedvezmeny);
    // A product marked as not discountable loses a positive discount only; a surcharge, being
    // negative, stays. Kind O is exempt.
    if (q.AsString(QStringLiteral("nincskedvezmeny")) == QLatin1String("T") && j.kedvezmeny > 0 &&
        a.fejTipus != QLatin1String("O"))
      j.kedvezmeny = 0;
  }
  return j;
}
