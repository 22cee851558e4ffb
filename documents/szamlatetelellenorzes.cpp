/*
 * Decides whether a filled-in document line may be accepted, warning or questioning the user on
 * the way. TetelEllenorzes runs the tests in a fixed order over one TTetelEllenorzesAdatok and
 * stops at the first failure, returning the field to go back to, or Rendben if none fails. The
 * helpers for expiry, serial numbers, purchase price and stock show their own messages, so the
 * caller needs only the result. Several rules apply only to certain document kinds, which are
 * matched by the one-letter fejTipus, or only when a setting turns them on.
 */
#include "documents/szamlatetelellenorzes.h"

#include <QLocale>
#include <cmath>

#include "common/automataosszeszereles.h"
#include "common/bekerulesiar.h"
#include "common/beallitasok.h"
#include "common/szamok.h"
#include "common/szavatossag.h"
#include "common/szovegek.h"
#include "common/tetelszabalyok.h"
#include "documents/termekdijtetel.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

// Compared with absolute values, so large negative amounts are stopped too.
constexpr double kArHatar = 1e11;

// The length test matters: an empty kind would otherwise be found in any list of letters.
bool fajta(const QString& k, const char* betuk) { return k.size() == 1 && QString::fromLatin1(betuk).contains(k); }

double kerek6(double x) { return KerekitesTizedesre(x, 6); }

// Prints only the digits needed, in the user's number format, so 2.5 carries no trailing zeros.
QString sima(double x) { return QLocale().toString(x, 'f', QLocale::FloatingPointShortest); }

// Fails with the warning.
TTetelMezo hiba(const QString& uzenet, TTetelMezo mezo) {
  FigyelmeztetoUzenet(uzenet);
  return mezo;
}

TTetelMezo szavatossagEllenorzes(const TTetelEllenorzesAdatok& a) {
  const QDate& d = a.szavatossag;
  // The date is compulsory only for kinds + and W; for other kinds a missing date passes all the
  // tests below.
  if (!d.isValid() && fajta(a.fejTipus, "+W"))
    return hiba(QStringLiteral("Kérem, adja meg a szavatossági időt!"), TTetelMezo::Szavatossag);
  bool kerdezett = false;
  // Taking in expired goods is questioned here only on a new receipt with a positive quantity.
  // Every other line with a date goes to SzavatossagiIdoEllenorzes instead.
  if (a.fejTipus == QLatin1String("+") && a.bizonylatId == 0 && d.isValid() && d < QDate::currentDate() &&
      a.mennyiseg > 0) {
    kerdezett = true;
    if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy lejárt szavatossági idejű terméket vételez be?"),
                       QStringLiteral("Figyelem")))
      return TTetelMezo::Szavatossag;
  } else if (d.isValid()) {
    const int valasz = SzavatossagiIdoEllenorzes(a.termekId, a.lotMezo ? a.lot : QString(),
                                                 a.fejTipus == QLatin1String("W"), d,
                                                 a.fejTipus == QLatin1String("+"));
    // Any answer but 0 counts as already asked, which skips the stock test below; 2 sends the user
    // back to the date.
    kerdezett = valasz != 0;
    if (valasz == 2)
      return TTetelMezo::Szavatossag;
  }
  // Runs only if no expiry question has come up, so the user is not stopped twice about the same
  // date. A failure points to the quantity, not to the date.
  if (!kerdezett && a.szavatossagAjanlas && d.isValid() &&
      !SzavatossagiKeszletSzamitas(a.mee, a.termekId, a.raktarId, a.mennyiseg, a.keszlet, a.kelt, d, a.tempTabla,
                                   a.sorId))
    return TTetelMezo::Mennyiseg;
  return TTetelMezo::Rendben;
}

TTetelMezo gyariszamEllenorzes(const TTetelEllenorzesAdatok& a) {
  if (!a.gyariszamLathato)
    return TTetelMezo::Rendben;
  // Read at every check, so a changed setting takes effect on the next line.
  const bool kotelezo = BeallitasOlvas(QStringLiteral("Gyári szám kezelése"), QStringLiteral("OPC"))
                            .toUpper()
                            .contains(QLatin1String("KOTELEZO"));
  if (kotelezo && a.gyariszamMezo && a.gyariszam.trimmed().isEmpty())
    return hiba(QStringLiteral("Kérem, adja meg a termék gyári számát!"), TTetelMezo::Gyariszam);
  if (kotelezo && !a.gyariszamMezo && a.gyariszamLista.trimmed().isEmpty())
    return hiba(QStringLiteral("Kérem, adja meg a termék gyári számát!"), TTetelMezo::GyariszamTalloz);
  const double abs = std::fabs(a.mennyiseg);
  const int sorok = SorokSzama(a.gyariszamLista);
  // The number of serial numbers must equal the quantity rounded up, regardless of sign: 2.5 needs
  // 3 and -3 needs 3. An empty list passes when serial numbers are optional, and a quantity up to
  // 1 is not compared.
  if (!a.gyariszamMezo && abs > 1 && sorok > 0 && sorok != int(std::ceil(abs)))
    return hiba(QStringLiteral("A mennyiség nem egyezik a gyári számok darabszámával!"), TTetelMezo::GyariszamTalloz);
  return TTetelMezo::Rendben;
}

// True means carry on, either because the rule does not apply or because the user accepted the low
// price.
bool beszerzesiArAlattiKerdes(const TTetelEllenorzesAdatok& a) {
  if (fajta(a.fejTipus, "+WGYO") ||
      a.tempTabla.compare(QLatin1String("#tempkeziszamlatetel"), Qt::CaseInsensitive) == 0 || a.arfolyam <= 0 ||
      BeallitasOlvas(QStringLiteral("Utbeszar alatti kiadas figyelmeztetes"), QStringLiteral("0")) !=
          QLatin1String("1"))
    return true;
  // With stock handling on, the line's own stock display decides whether the product counts;
  // otherwise the product is looked up.
  if (a.keszletkezeles ? !a.keszletFelirat : !TermekKeszletkezelt(a.termekId))
    return true;
  double netto = 0, brutto = 0;
  UtolsoBeszerzesiAr(a.termekId, netto, brutto, a.kelt);
  // The purchase price must be of the same kind, net or gross, as the discounted price it is
  // compared with.
  const double utolso = a.bruttoMod ? brutto : netto;
  if (!BeszerzesiAralatti(a.kedvezmenyesAr, a.arfolyam, utolso))
    return true;
  const TMainFormAdatok& f = Foablak();
  // Truncation to hundredths makes a discount below 0.01 count as none, so the text then speaks of
  // the plain unit price.
  QString szoveg = a.kedvezmenyMezo && std::trunc(a.kedvezmeny * 100) > 0 ? QStringLiteral("A kedvezményes ár ")
                                                                          : QStringLiteral("Az egységár ");
  szoveg += QStringLiteral("kisebb, mint az utolsó beszerzési ár");
  // The warning itself appears for everyone, but the purchase price is written into it only for
  // users entitled to see it.
  if (JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("BESZERZESIAR_MEGTEKINT"), f.CegID, f.FelhasznaloID, true))
    szoveg += QStringLiteral(" (") + SzamFormazas(utolso, quint8(f.FoDevizaEgysegarTizedes)) + QLatin1Char(' ') +
              f.FoDevizanem + QLatin1Char(')');
  szoveg += QStringLiteral("!\rBiztos benne, hogy folytatja?");
  return IgenNemKerdes(szoveg, QStringLiteral("Figyelmeztetés"));
}

// The negative-stock rule; automatic assembly may cover a shortage of a new
// document's issue.
bool keszletElegendo(const TTetelEllenorzesAdatok& a) {
  // Kinds M and O, lines without a stock display and installations without the setting are let
  // through unchecked.
  if (!a.keszletFelirat || fajta(a.fejTipus, "MO") ||
      BeallitasOlvas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("0")) != QLatin1String("1"))
    return true;
  const QString uzenet = NegativKeszletUzenet(a.fejTipus, a.mennyiseg, a.keszlet, a.mee);
  if (uzenet.isEmpty())
    return true;
  // Assembly is tried only when a shortage has been found, for a positive issue on a document not
  // yet stored.
  if (!fajta(a.fejTipus, "+Y") && a.mennyiseg > 0 && a.bizonylatId == 0) {
    AutomataGyartasParameterek p;
    p.mod = QStringLiteral("MINUSZ");
    p.tetelTabla = a.tempTabla;
    p.mennyiseg = a.mennyiseg;
    p.raktarId = a.raktarId;
    p.termekId = a.termekId;
    const QString gyartas = AutomataGyartas(p);
    // Three outcomes: the error value rejects the line with no further message here, any other
    // text lets it through, and an empty result falls to the shortage warning below.
    if (gyartas == AutomataGyartasHiba)
      return false;
    if (!gyartas.isEmpty())
      return true;
  }
  FigyelmeztetoUzenet(uzenet);
  return false;
}

}  // namespace

bool AfaErtekMegfelel(double kulcs, double afa, double netto) {
  // With a zero rate the VAT must be zero as well, ignoring anything below 0.01.
  if (std::trunc(kulcs * 100) == 0)
    return std::trunc(afa * 100) == 0;
  // On small amounts rounding distorts the percentage: net 10 at 27% with VAT rounded to 3 would
  // read as 30%. This also keeps a zero net out of the division.
  if (std::fabs(netto) < 100)
    return true;
  const double p = afa / netto * 100;
  // Allows 0.6 percentage points either way: at 27%, net 100 accepts VAT from 26.40 to 27.60.
  return p >= kulcs - 0.6 && p <= kulcs + 0.6;
}

QString NegativKeszletUzenet(const QString& fejTipus, double q, double s, const QString& mee) {
  // For + and Y the quantity adds to stock, so only a negative one can cause a shortage: stock 5
  // with quantity -7 leaves -2, and the lowest quantity offered is -5.
  if (fajta(fejTipus, "+Y")) {
    if (kerek6(q + s) >= 0)
      return QString();
    return s != 0 ? QStringLiteral("A minimum megadható mennyiség: ") + sima(-s) + QLatin1Char(' ') + mee
                  : QStringLiteral("Adjon meg 0-nál nagyobb mennyiséget!");
  }
  // For the other kinds the quantity is taken from stock: stock 5 with quantity 7 is short by 2,
  // and 5 is named as the maximum.
  if (kerek6(s - q) >= 0)
    return QString();
  return s != 0 ? QStringLiteral("A maximum kiadható mennyiség: ") + sima(s) + QLatin1Char(' ') + mee
                : QStringLiteral("Ez a termék nem rendelkezik kiadható készlettel!");
}

TTetelMezo TetelEllenorzes(const TTetelEllenorzesAdatok& a) {
  // A stored line may lack a product id and has to be matched to a product first; a new line
  // without one goes on to the name test.
  if (!a.ujTetel && a.termekId == 0)
    return hiba(QStringLiteral("A termék pontos beazonosításához kézi beavatkozás szükséges!\rHasználja a Keresés "
                               "és/vagy az Új termék felvitele funkciót!"),
                TTetelMezo::Nev);
  if (a.termeknev.trimmed().isEmpty())
    return hiba(QStringLiteral("Kérem, válasszon ki egy tételt!"), TTetelMezo::Nev);
  // Tested early because the expiry, serial-number and stock rules below all work with the
  // quantity.
  if (a.mennyiseg == 0)
    return hiba(QStringLiteral("Kérem, adja meg a mennyiséget!"), TTetelMezo::Mennyiseg);
  if (a.szavatossagLathato)
    if (const TTetelMezo m = szavatossagEllenorzes(a); m != TTetelMezo::Rendben)
      return m;
  if (const TTetelMezo m = gyariszamEllenorzes(a); m != TTetelMezo::Rendben)
    return m;
  if (a.lotMezo && a.lot.trimmed().isEmpty() &&
      BeallitasOlvas(QStringLiteral("LOT kezelése"), QStringLiteral("OPC")).toUpper().contains(QLatin1String("KOTELEZO")))
    return hiba(QStringLiteral("Kérem, adja meg a termék LOT azonosítóját!"), TTetelMezo::Lot);
  // Negative quantities are refused for W, G and Y only; other kinds may carry them.
  if (fajta(a.fejTipus, "WGY") && a.mennyiseg < 0)
    return hiba(QStringLiteral("A mennyiség mezőben csak nullánál nagyobb értéket adhat meg!"), TTetelMezo::Mennyiseg);
  if (std::fabs(a.egysegar) >= kArHatar || std::fabs(a.kedvezmenyesAr) >= kArHatar)
    return hiba(QStringLiteral("A megadott egységár túl nagy!"), TTetelMezo::Egysegar);
  if (std::fabs(a.brutto) >= kArHatar)
    return hiba(QStringLiteral("A bruttó végösszeg túl nagy!"), TTetelMezo::Brutto);
  // After a refusal the user returns to the value that made the price low: the discount if one is
  // given, otherwise the unit price.
  if (!beszerzesiArAlattiKerdes(a))
    return a.kedvezmenyMezo && a.kedvezmeny > 0 ? TTetelMezo::Kedvezmeny : TTetelMezo::Egysegar;
  if (!keszletElegendo(a))
    return TTetelMezo::Mennyiseg;
  if (a.afaKod == 0)
    return hiba(QStringLiteral("Kérem, határozza meg a tételhez tartozó ÁFA kulcsot!"), TTetelMezo::Afa);
  // Needs a chosen VAT key, so it follows the test for a missing one.
  if (!AfaErtekMegfelel(a.afaKulcs, a.afa, a.netto))
    return hiba(QStringLiteral("A kiválasztott ÁFA kulcs nem felel meg a megadott ÁFA értéknek!"), TTetelMezo::Afa);
  if (a.sulyMezo && a.suly < 0)
    return hiba(QStringLiteral("0-nál kisebb érték nem adható meg!"), TTetelMezo::Suly);
  if (a.terfogatMezo && a.terfogat < 0)
    return hiba(QStringLiteral("0-nál kisebb érték nem adható meg!"), TTetelMezo::Terfogat);
  if (a.kedvezmeny > 100)
    return hiba(QStringLiteral("100%-nál nagyobb kedvezmény nem adható meg!"), TTetelMezo::Kedvezmeny);
  // Kind O is exempt, as it is in the price proposal, and a surcharge passes because only positive
  // discounts are looked at.
  if (a.kedvezmenyMezo && a.kedvezmeny > 0 && a.fejTipus != QLatin1String("O") &&
      NincsKedvezmenyEllenorzes(a.termekId, QString(), QString(), QString()) > 0)
    return hiba(QStringLiteral("Ennél a tételnél nem adható meg kedvezmény!"), TTetelMezo::Kedvezmeny);
  const QString tabla = a.tempTabla.toLower();
  // A zero price is questioned for these two working tables only, and the user may accept it.
  if ((tabla == QLatin1String("#tempszamlatetel") || tabla == QLatin1String("#tempboltieladastetel")) &&
      a.egysegar == 0 &&
      !IgenNemKerdes(QStringLiteral("Biztosan 0-ás összeget kíván megadni?"), QStringLiteral("Figyelmeztetés")))
    return TTetelMezo::Egyeb;
  // Stands last because it hands the new quantity to the fee table; a line rejected by any test
  // above never gets that far.
  if (!a.termekdijTabla.trimmed().isEmpty() && !TermekdijMennyisegUpgrade(a.termekdijTabla, a.mennyiseg))
    return TTetelMezo::Egyeb;
  return TTetelMezo::Rendben;
}
