/*
 * Selects the invoices of a period into a shared work table and writes one import line for each.
 * kivalasztas fills the table and must run first, since the later queries read the selection. Then
 * iras collects the VAT sums of the whole selection in one query and streams the invoices through
 * sor, which joins the fields in the header's order. An invoice that does not fit the four VAT
 * groups leaves the writing as an exception, which the entry function turns into a message naming
 * it.
 */
#include "finance/feladasrlb.h"

#include <QHash>
#include <QStringList>
#include <array>
#include <cmath>
#include <stdexcept>

#include "finance/feladasszovegfajl.h"
#include "platform/db/tomegesolvasas.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "taxauthority/adoszamellenorzes.h"

namespace {

// sor has to append exactly these 55 columns in this order: 12 for the invoice and buyer, 4 times
// 5 for the VAT groups, 8 for payment and tax numbers, 4 times 2 for currency amounts, and 7 for
// the currency and the closing fields.
const QString kFejlec = QStringLiteral(
    "konyvel;kelt;datum;fizhat;bizszam;partkod;cegnev;irszam;varos;cim;szoveg;fizmod;afakod1;netto1;afa1;onyilt1;"
    "onyilsz1;afakod2;netto2;afa2;onyilt2;onyilsz2;afakod3;netto3;afa3;onyilt3;onyilsz3;afakod4;netto4;afa4;onyilt4;"
    "onyilsz4;kiegy;penzkod;kiegybiz;kiegydat;afadat;adoszam;kadoszam;okod;dnetto1;dafa1;dnetto2;dafa2;dnetto3;dafa3;"
    "dnetto4;dafa4;devnem;arfolyam;ebizszam;ekelt;etelj;enetto;eafa");
const QString kUresDatum = QStringLiteral("  -   -");
const QString kIsmeretlen = QStringLiteral("Ismeretlen");

// One of the four VAT groups of a line. The free mark is -1 because 0 is a code RLBAfaKod really
// returns.
struct TCsoport {
  int kod = -1;  // -1: free
  double netto = 0, afa = 0;
};

// One summed VAT row in the invoice's own currency; the conversion to forints happens in sor.
struct TAfaSor {
  double kulcs;
  int navCaseId;
  double netto, afa;
};

// Passes through FeladasSzovegFajlIras, which catches its own write error alone, and so reaches
// FeladasRLB with the invoice number.
struct TNemFeladhato : std::runtime_error {
  QString szamlaszam;
  explicit TNemFeladhato(const QString& szam) : std::runtime_error("rlb"), szamlaszam(szam) {}
};

// A maximum of 0 means no limit. The cut comes before the trim, so leading blanks count towards
// the limit: "  12345" with 6 gives "1234".
QString szoveg(const QString& s, int maximum = 0) {
  QString e = FeladasSzovegErtek(s);
  if (maximum > 0)
    e.truncate(maximum);
  return e.trimmed();
}

QString datum(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("yyyy.MM.dd")) : kUresDatum; }

QString logikai(bool igaz) { return igaz ? QStringLiteral("IGAZ") : QStringLiteral("HAMIS"); }

// The VAT rows of every selected invoice, highest rate first; a line
// without its key row is grouped by its own rate and VAT case.
QHash<int, QList<TAfaSor>> afaSorok() {
  // An invoice without lines gets no entry here; sor then reads an empty list and writes four
  // empty groups.
  QHash<int, QList<TAfaSor>> sorok;
  TomegesOlvasas(MainConnection,
                 QStringLiteral("select fejid, kulcs, navcaseid, sum(netto)::double precision, "
                                "sum(afa)::double precision from (select szt.fejid::integer as fejid, ") +
                     FeladasTetelKulcs +
                     QStringLiteral(" as kulcs, coalesce(a.navcaseid,szt.navcaseid,0)::integer as navcaseid, "
                                    "szt.netto, szt.afa ") +
                     FeladasTetelekForras +
                     QStringLiteral(") t group by fejid,kulcs,navcaseid order by fejid,kulcs desc,navcaseid"),
                 [&](const TTomegesSor& s) {
                   sorok[s.Egesz(0)].append({s.Valos(1), s.Egesz(2), s.Valos(3), s.Valos(4)});
                 });
  return sorok;
}

// Adds each row to the group of its code, or to the first free one. Groups fill from the left, so
// a free one is never found before a used one with the same code. Rates 27, 18 and 5 take the
// codes 11, 10 and 3; two zero-rate rows of the VAT cases 1 and 2 share code 4 and need one group.
std::array<TCsoport, 4> csoportok(const QList<TAfaSor>& sorok, const QString& szamlaszam) {
  std::array<TCsoport, 4> cs;
  for (const TAfaSor& s : sorok) {
    const int kod = RLBAfaKod(s.kulcs, s.navCaseId);
    auto it = std::find_if(cs.begin(), cs.end(), [kod](const TCsoport& c) { return c.kod == kod || c.kod < 0; });
    if (it == cs.end())
      throw TNemFeladhato(szamlaszam);
    it->kod = kod;
    it->netto += s.netto;
    it->afa += s.afa;
  }
  return cs;
}

// Column numbers of the select in iras; both lists must change together.
enum Mezo {
  Kelt, Teljesites, Esedekesseg, Szamlaszam, Ugyfelid, Ugyfelnev, Vevoadatok, Irsz, Varos, Utca, Adoszam,
  EuAdoszam, Fizmodnev, Kiegyenlites, Kiallitoadatok, Felso, Also, Devizanem, Arfolyam, Id
};

QString sor(const TTomegesSor& s, const QHash<int, QList<TAfaSor>>& afak) {
  const auto t = [&s](Mezo m) { return FeladasSzovegMezo(s, m); };
  const QString deviza = t(Devizanem).trimmed().toUpper();
  const bool forint = deviza == QLatin1String("FT") || deviza == QLatin1String("HUF");
  // A forint invoice ignores its stored rate. For another currency, a net of 100 at a rate of
  // 390.5 becomes "39050" in the forint column and "100,00" in the currency column.
  const double arfolyam = forint ? 1 : FeladasSzamMezo(s, Arfolyam);
  // The address row is outer joined, so an invoice without one reads as empty here and gets the
  // placeholder address and no tax numbers.
  const bool vevo = t(Vevoadatok).trimmed().toUpper() == QLatin1String("T");
  const int fizmod = RLBFizetesiMod(t(Fizmodnev));
  const std::array<TCsoport, 4> cs = csoportok(afak.value(s.Egesz(Id)), t(Szamlaszam));
  const QString penzforgalmi = QStringLiteral("PÉNZFORGALMI ELSZÁMOLÁS");
  // The cash accounting phrase may stand in the issuer's data or in either comment. The comments
  // are RTF, so they are turned to plain text before the search. When it is found, the VAT date
  // stays blank instead of repeating the date of performance.
  const bool penzforgalmiAfa = t(Kiallitoadatok).toUpper().contains(penzforgalmi) ||
                               RTFbolSimaSzoveg(t(Felso)).toUpper().contains(penzforgalmi) ||
                               RTFbolSimaSzoveg(t(Also)).toUpper().contains(penzforgalmi);
  QString okod, kadoszam;
  if (vevo)
    RLBKozossegiAdoszam(t(EuAdoszam), okod, kadoszam);
  QStringList l{QStringLiteral("IGAZ"), datum(FeladasDatumMezo(s, Kelt)), datum(FeladasDatumMezo(s, Teljesites)),
                datum(FeladasDatumMezo(s, Esedekesseg)), szoveg(t(Szamlaszam), 50), szoveg(t(Ugyfelid), 8),
                szoveg(t(Ugyfelnev), 60), vevo ? szoveg(t(Irsz), 6) : QStringLiteral("0000"),
                vevo ? szoveg(t(Varos), 30) : kIsmeretlen, vevo ? szoveg(t(Utca), 50) : kIsmeretlen,
                szoveg(QStringLiteral("értékesítés árbevétele"), 40), QString::number(fizmod)};
  // A free group still writes its five fields, otherwise the columns behind it would shift.
  for (const TCsoport& c : cs)
    if (c.kod < 0)
      l << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0") << QString() << QString();
    else
      l << QString::number(c.kod) << FeladasSzamErtek(c.netto * arfolyam, 0) << FeladasSzamErtek(c.afa * arfolyam, 0)
        << QString() << QString();
  const QDate kiegyenlites = FeladasDatumMezo(s, Kiegyenlites);
  // A valid settlement date alone decides whether the invoice counts as paid. The money code is
  // "P" for payment code 1 and "B" for the rest.
  l << logikai(kiegyenlites.isValid()) << (fizmod == 1 ? QStringLiteral("P") : QStringLiteral("B")) << QString()
    << datum(kiegyenlites) << (penzforgalmiAfa ? kUresDatum : datum(FeladasDatumMezo(s, Teljesites)))
    << szoveg(vevo ? RLBAdoszam(t(Adoszam)) : QString(), 13) << szoveg(kadoszam, 15) << szoveg(okod, 2);
  for (const TCsoport& c : cs)
    if (!forint && c.kod >= 0)
      l << FeladasSzamErtek(c.netto, 2) << FeladasSzamErtek(c.afa, 2);
    else
      l << QStringLiteral("0") << QStringLiteral("0");
  l << (forint ? QString() : szoveg(deviza, 3)) << (forint ? QStringLiteral("0") : FeladasSzamErtek(arfolyam, 4))
    << QString() << kUresDatum << kUresDatum << QStringLiteral("0") << QStringLiteral("0");
  return l.join(QLatin1Char(';'));
}

// The select adds the buyer's address columns and the payment method's name to the invoice's own,
// as iras later reads them from the work table by name.
bool kivalasztas(const TFeladasIdoszak& idoszak) {
  return FeladasSzamlakKivalasztasa(
      QStringLiteral("select sz.*, c.vevoadatok,c.vevo_irsz,c.vevo_varos,c.vevo_utca,c.vevo_adoszam,c.vevo_euadoszam, "
                     "(select f.megnevezes from fizmod f where f.id=sz.fizmodkod) fizmodnev "
                     "from szamla sz left outer join cimbontas c on sz.id=c.fejid and c.fejtipus='S' "
                     "where sz.tipusinfo<>'F' and sz.tipusinfo<>'N' ") +
      FeladasDatumFeltetelek(idoszak) + QStringLiteral("order by sz.kelt,sz.szamlaszam"));
}

void iras(TFeladasSzovegFajl& f) {
  // Read to its end before the invoices are streamed, so no second query runs inside the open read
  // on the same connection.
  const QHash<int, QList<TAfaSor>> afak = afaSorok();
  f.Sor(kFejlec);
  TomegesOlvasas(MainConnection,
                 QStringLiteral("select kelt::date, teljesites::date, esedekesseg::date, szamlaszam::text, "
                                "ugyfelid::text, ugyfelnev::text, vevoadatok::text, vevo_irsz::text, "
                                "vevo_varos::text, vevo_utca::text, vevo_adoszam::text, vevo_euadoszam::text, "
                                "fizmodnev::text, kiegyenlites::date, kiallitoadatok::text, felsomegjegyzes::text, "
                                "alsomegjegyzes::text, devizanem::text, arfolyam::double precision, id::integer from ") +
                     FeladasSzamlakTabla + QStringLiteral(" order by kelt,szamlaszam"),
                 [&](const TTomegesSor& s) { f.Sor(sor(s, afak)); });
}

}  // namespace

// The first match wins, so a name with both "készpénz" and "kártya" is cash. The name is
// upper-cased first, hence the words must be in capitals: "Utánvét" gives 3 and "Bankkártya" 5.
int RLBFizetesiMod(const QString& fizmodNev) {
  const QString n = fizmodNev.trimmed().toUpper();
  const auto van = [&n](std::initializer_list<const char*> szavak) {
    return std::any_of(szavak.begin(), szavak.end(), [&n](const char* sz) { return n.contains(QString::fromUtf8(sz)); });
  };
  // The short forms must equal the whole name; as mere parts they could turn up inside other
  // words.
  if (van({"KÉSZPÉNZ"}) ||
      QStringList{QStringLiteral("KP"), QStringLiteral("KP."), QStringLiteral("KÉSZP."), QStringLiteral("CASH"),
                  QStringLiteral("KASSE")}
          .contains(n))
    return 1;
  if (van({"UTÁNV"}))
    return 3;
  if (van({"CSEKK", "CHECK", "CHEQUE"}))
    return 4;
  if (van({"KÁRTYA", "KÁRTYÁS", "CARD", "KARTE"}))
    return 5;
  // Transfer is also the answer for an empty or unknown name.
  return 2;
}

int RLBAfaKod(double kulcs, int navCaseId) {
  // Hundredths of a percent as an integer, so that the rate can be switched on. The small addition
  // lifts a product that floating point left just under the whole number; 27 gives 2700, 5.5 gives
  // 550 and falls to the default.
  const auto szazszoros = static_cast<long long>(std::floor(kulcs * 100 + 1e-6));
  switch (szazszoros) {
    case 2700:
      return 11;
    case 1800:
      return 10;
    case 500:
      return 3;
    case 2500:
      return 1;
    case 1500:
      return 2;
    case 1200:
      return 6;
    case 2000:
      return 9;
    case 0:
      // A zero rate is split by its VAT case: 1 to 6 give 4, 13 to 17 and 19 give 5, the others 0.
      if (navCaseId >= 1 && navCaseId <= 6)
        return 4;
      if ((navCaseId >= 13 && navCaseId <= 17) || navCaseId == 19)
        return 5;
      return 0;
    default:
      return 0;
  }
}

// Returns an empty text for a number that fails the Hungarian check. Of the rest the digits are
// kept: 11 are regrouped, so "12345678142" becomes "12345678-1-42", and 8 stay as they are.
QString RLBAdoszam(const QString& adoszam) {
  const QString a = adoszam.trimmed().toUpper();
  if (!IsMagyarAdoszam(a, QStringLiteral("Magyarország")))
    return QString();
  QString szamjegyek;
  for (const QChar c : a)
    if (c.isDigit())
      szamjegyek += c;
  if (szamjegyek.size() == 8)
    return szamjegyek;
  if (szamjegyek.size() == 11)
    return szamjegyek.left(8) + QLatin1Char('-') + szamjegyek.mid(8, 1) + QLatin1Char('-') + szamjegyek.mid(9);
  return QString();
}

// Drops all but letters and digits, so "DE 123-456" splits into "DE" and "123456". Both outputs
// are cleared first and stay empty unless two letters are followed by something.
void RLBKozossegiAdoszam(const QString& euAdoszam, QString& orszagKod, QString& adoszam) {
  QString a;
  for (const QChar c : euAdoszam.trimmed().toUpper())
    if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
      a += c;
  orszagKod.clear();
  adoszam.clear();
  if (a.size() > 2 && a[0].isLetter() && a[1].isLetter()) {
    orszagKod = a.left(2);
    adoszam = a.mid(2);
  }
}

bool FeladasRLB(const TFeladasIdoszak& idoszak, const QString& fajl) {
  HomokoraKurzor kurzor;
  try {
    if (!kivalasztas(idoszak))
      return false;
    // The file is written first, as the argument; its result then goes through the logging call.
    return FeladasKulcsNelkuliTetelekNaplo(FeladasSzovegFajlIras(fajl, iras));
  } catch (const TNemFeladhato& e) {
    FigyelmeztetoUzenet(QStringLiteral("A(z) ") + e.szamlaszam +
                        QStringLiteral(" sorszámú számla négynél több különböző ÁFA kódot tartalmaz, ezért nem adható "
                                       "fel az RLB könyvelő program felé!"));
    return false;
  } catch (const std::exception&) {
    FigyelmeztetoUzenet(FeladasHiba);
    return false;
  }
}
