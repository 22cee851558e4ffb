// The invoice data's lines, and the VAT groups they fall into.
#include <QRegularExpression>
#include <algorithm>
#include <vector>
#include <cmath>

#include "common/afacase.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "taxauthority/navsemaertek.h"
#include "taxauthority/szamlaadat_p.h"

namespace {

// Turns a rate into whole hundredths, 27 into 2700, so that rates can be compared and used in keys
// as integers. Anything under 0.01 counts as 0 %.
int szazszoros(double ertek) { return int(std::trunc(ertek * 100)); }

// The line's case: its own, or the one its VAT key's short name stands for.
int tetelEset(const TSzamlaAdatTetel& t) {
  // The line's own case id wins; 0 means that none was set.
  return t.navCaseId != 0 ? t.navCaseId : GetAfaCaseReasonID(QString(), t.afakulcsRovidnev);
}

// Rated groups by their rate alone; 0 % groups by the code of their case,
// so that cases sharing a code share a group.
void afaCsoport(TSzamlaAdatEpites& e, const TSzamlaAdatTetel& t) {
  // A rated line drops its case, so lines at 27 % share one group even if their case ids differ.
  const int eset = szazszoros(t.kulcs) != 0 ? 0 : tetelEset(t);
  // The key joins the rate and the case code, so 27 % starts with "2700_" and 0 % with "0_". New
  // groups go to the end, which keeps the order of first occurrence.
  const QString kulcs = QString::number(szazszoros(t.kulcs)) + QLatin1Char('_') + GetAfaCaseReason(eset, false, true, false);
  auto talalat = std::find_if(e.csoportok.begin(), e.csoportok.end(), [&](const TAfaCsoport& c) { return c.kulcs == kulcs; });
  if (talalat == e.csoportok.end()) {
    e.csoportok.push_back({kulcs});
    // Adding an element may move the vector's storage, so the iterator is taken anew.
    talalat = e.csoportok.end() - 1;
  }
  // The VAT key, case and rate are those of the latest line in the group; just the amounts add up.
  // They are summed unrounded and rounded in the summary.
  talalat->afakod = t.afakod;
  talalat->esetId = eset;
  talalat->kulcsErtek = t.kulcs;
  talalat->netto += t.netto;
  talalat->afa += t.afa;
}

// Normalizes the unit, then needs an exact match: "db." becomes "DB" and gives PIECE, "óra"
// becomes "ORA" and gives HOUR. Unknown or empty units give OWN; sor writes the user's own text
// beside the code in either case.
QString mertekegyseg(const QString& mee) {
  // The two strings are matched by position, so a letter added to one needs its plain form at the
  // same place in the other.
  static const QString ekezetes = QStringLiteral("ÉÁÍÓÖŐÚÜŰ");
  static const QString sima = QStringLiteral("EAIOOOUUU");
  QString s = SortoresekSzokozre(mee).trimmed().toUpper().remove(QLatin1Char('.'));
  for (QChar& c : s) {
    const qsizetype hely = ekezetes.indexOf(c);
    if (hely >= 0)
      c = sima.at(hely);
  }
  static const std::vector<std::pair<QString, QStringList>> tabla = {
      {QStringLiteral("PIECE"), {"DARAB", "DAR", "DB", "PIECE", "PC", "PCS"}},
      {QStringLiteral("KILOGRAM"), {"KG", "KILO"}},
      {QStringLiteral("TON"), {"TONNA", "TON", "T"}},
      {QStringLiteral("KWH"), {"KWH", "KW/H"}},
      {QStringLiteral("DAY"), {"NAP", "DAY"}},
      {QStringLiteral("HOUR"), {"ORA", "O", "HOUR"}},
      {QStringLiteral("MINUTE"), {"PERC", "P"}},
      {QStringLiteral("MONTH"), {"HONAP", "HO", "MONTH"}},
      {QStringLiteral("LITER"), {"LITER", "L", "LITRE"}},
      {QStringLiteral("KILOMETER"), {"KM"}},
      {QStringLiteral("CUBIC_METER"), {"M3", "KOBM"}},
      {QStringLiteral("METER"), {"METER", "M"}},
      {QStringLiteral("LINEAR_METER"), {"FM"}},
      {QStringLiteral("CARTON"), {"KART"}},
      {QStringLiteral("PACK"), {"DOBOZ", "DOB", "CSOM"}},
  };
  for (const auto& [kod, nevek] : tabla)
    if (nevek.contains(s))
      return kod;
  return QStringLiteral("OWN");
}

// The word must start the name or follow a space: "Előlegszámla" and "Bérleti előleg" count as
// advances, "Részelőleg" does not.
bool elolegTetel(const QString& termeknev) {
  const QString nev = termeknev.toUpper().replace(QStringLiteral("Ő"), QStringLiteral("O"));
  return nev.startsWith(QLatin1String("ELOLEG")) || nev.contains(QLatin1String(" ELOLEG"));
}

// Writes up to three codes in a fixed order, all in the category OWN. Blank ones are dropped, and
// with none left the productCodes wrapper is left out too.
void termekkodok(TSzamlaAdatEpites& e, const TSzamlaAdatTetel& t) {
  QStringList kodok;
  for (const QString& kod : {t.termekkod, t.cikkszam, t.vtsz}) {
    const QString k = SimpleText50NotBlankType(kod);
    if (!k.isEmpty())
      kodok << k;
  }
  if (kodok.isEmpty())
    return;
  e.nyito(8, QStringLiteral("productCodes"));
  for (const QString& kod : kodok) {
    e.nyito(11, QStringLiteral("productCode"));
    e.elem(13, QStringLiteral("productCodeCategory"), QStringLiteral("OWN"));
    e.elem(13, QStringLiteral("productCodeOwnValue"), XMLSzovegKodolas(kod));
    e.zaro(11, QStringLiteral("productCode"));
  }
  e.zaro(8, QStringLiteral("productCodes"));
}

void osszegAdat(TSzamlaAdatEpites& e, const QString& blokk, const QString& nev, double osszeg) {
  e.nyito(10, blokk);
  OsszegParHUF(e, 12, nev, osszeg);
  e.zaro(10, blokk);
}

void egyszerusitettOsszegek(TSzamlaAdatEpites& e, const TSzamlaAdatTetel& t) {
  // Turns the rate on the net into the VAT's share of the gross: 27 becomes 21.26, written as
  // 0.2126. The summary uses the same formula, so lines and groups agree.
  const double c = KerekitesTizedesre(t.kulcs / (t.kulcs + 100) * 100, 2);
  e.nyito(8, QStringLiteral("lineAmountsSimplified"));
  e.nyito(10, QStringLiteral("lineVatRate"));
  AfaMertekElem(e, 12, QStringLiteral("vatContent"), c, tetelEset(t));
  e.zaro(10, QStringLiteral("lineVatRate"));
  OsszegParHUF(e, 10, QStringLiteral("lineGrossAmountSimplified"), t.brutto);
  e.zaro(8, QStringLiteral("lineAmountsSimplified"));
}

// Net and VAT are rounded first and the gross is their sum, so the three amounts of the line
// match. The outer rounding removes the binary remainder of the addition.
void normalOsszegek(TSzamlaAdatEpites& e, const TSzamlaAdatTetel& t) {
  const double netto = KerekitesTizedesre(t.netto, 2);
  const double afa = KerekitesTizedesre(t.afa, 2);
  const double r = KerekitesTizedesre(t.kulcs, 2);
  e.nyito(8, QStringLiteral("lineAmountsNormal"));
  osszegAdat(e, QStringLiteral("lineNetAmountData"), QStringLiteral("lineNetAmount"), netto);
  e.nyito(10, QStringLiteral("lineVatRate"));
  AfaMertekElem(e, 12, QStringLiteral("vatPercentage"), r, tetelEset(t));
  e.zaro(10, QStringLiteral("lineVatRate"));
  osszegAdat(e, QStringLiteral("lineVatData"), QStringLiteral("lineVatAmount"), afa);
  osszegAdat(e, QStringLiteral("lineGrossAmountData"), QStringLiteral("lineGrossAmountNormal"),
             KerekitesTizedesre(netto + afa, 2));
  e.zaro(8, QStringLiteral("lineAmountsNormal"));
}

// Encodes the description and the value itself, so callers pass plain text; an already encoded
// value would be encoded twice.
void tovabbiSorAdat(TSzamlaAdatEpites& e, const QString& nev, const QString& leiras, const QString& ertek) {
  e.nyito(8, QStringLiteral("additionalLineData"));
  e.elem(10, QStringLiteral("dataName"), nev);
  e.elem(10, QStringLiteral("dataDescription"), XMLSzovegKodolas(leiras));
  e.elem(10, QStringLiteral("dataValue"), XMLSzovegKodolas(ertek));
  e.zaro(8, QStringLiteral("additionalLineData"));
}

// Checks just the shape, four groups of four divided by dashes as in "ABCD-EFGH-IJKL-MNOP"; the
// characters in the groups are not looked at.
bool torlokodFormaju(const QString& mezo) {
  return mezo.size() == 19 && mezo.at(4) == QLatin1Char('-') && mezo.at(9) == QLatin1Char('-') &&
         mezo.at(14) == QLatin1Char('-');
}

// The data-deletion codes listed in the note after "TÖRLŐKÓD:" or
// "TÖRLŐKÓDOK:", at most as many as the whole units of the quantity.
QStringList torlokodok(const QString& megjegyzes, double mennyiseg) {
  static const QRegularExpression sortores(QStringLiteral("\r\n|\n\r|\n|\r"));
  QString s = megjegyzes.toUpper();
  // The three accented letters of the label are reduced to "O", so spellings with or without
  // accents match.
  for (const QChar c : {QChar(0x00D6), QChar(0x0150), QChar(0x00D3)})
    s.replace(c, QLatin1Char('O'));
  // Line breaks become commas, so codes may stand on separate lines. Removing spaces lets
  // "TÖRLŐKÓD :" match as well.
  s.replace(sortores, QStringLiteral(",")).remove(QLatin1Char(' '));
  qsizetype cimke = -1;
  // The label that occurs first in the note counts, whichever form it has.
  for (const QString& szo : {QStringLiteral("TORLOKOD:"), QStringLiteral("TORLOKODOK:")}) {
    const qsizetype hely = s.indexOf(szo);
    if (hely >= 0 && (cimke < 0 || hely < cimke))
      cimke = hely;
  }
  QStringList kodok;
  // The sign is ignored, so a line of -2 pieces on a correcting invoice may list two codes. A
  // quantity that rounds to 0 allows none.
  const int korlat = int(std::fabs(KerekitesEgeszre(mennyiseg)));
  if (cimke < 0 || korlat < 1)
    return kodok;
  // The comma added at the end makes an empty last field, which the loop leaves out through i + 1,
  // so the last real code is still read. Fields of another shape are skipped and do not count
  // towards the limit.
  const QStringList mezok = (s.mid(s.indexOf(QLatin1Char(':'), cimke) + 1) + QLatin1Char(',')).split(QLatin1Char(','));
  for (qsizetype i = 0; i + 1 < mezok.size() && kodok.size() < korlat; ++i)
    if (torlokodFormaju(mezok.at(i)))
      kodok << mezok.at(i);
  return kodok;
}

void tetelMegjegyzesek(TSzamlaAdatEpites& e, const TSzamlaAdatTetel& t) {
  const QString megjegyzes = SimpleText512NotBlankType(t.megjegyzes);
  if (megjegyzes.isEmpty())
    return;
  tovabbiSorAdat(e, QStringLiteral("X00005_MEGJEGYZES"), QStringLiteral("Számlatételhez tartozó megjegyzés"), megjegyzes);
  // The codes are read from the raw note, not from the value shaped for the schema, which could
  // have lost part of the list.
  for (const QString& kod : torlokodok(t.megjegyzes, t.mennyiseg))
    tovabbiSorAdat(e, QStringLiteral("A10000_VEGLEGES_ADATTORLO_KOD"), QStringLiteral("Adattörlő kód"), kod);
}

// Must stay in capitals, since it is searched for in uppercased texts.
const QString kNeta = QStringLiteral("A NÉPEGÉSZSÉGÜGYI TERMÉKADÓ KÖTELEZETTSÉG AZ ELADÓT TERHELI");

// The public health product tax statement in the invoice's comments.
bool netaAMegjegyzesekben(const TSzamlaAdatFej& f) {
  return f.felsoMegjegyzes.toUpper().contains(kNeta) || f.alsoMegjegyzes.toUpper().contains(kNeta);
}

void sor(TSzamlaAdatEpites& e, const TSzamlaAdatTetel& t, int sorszam, bool netaFejben) {
  const TSzamlaAdatFej& f = e.fej;
  const QString nevNagy = t.termeknev.toUpper();
  const QString megjegyzesNagy = t.megjegyzes.toUpper();
  e.nyito(6, QStringLiteral("line"));
  e.elem(8, QStringLiteral("lineNumber"), QString::number(sorszam));
  if (f.hivatkozo()) {
    e.nyito(8, QStringLiteral("lineModificationReference"));
    e.elem(10, QStringLiteral("lineNumberReference"), QString::number(e.sorEltolas + sorszam));
    e.elem(10, QStringLiteral("lineOperation"), QStringLiteral("CREATE"));
    e.zaro(8, QStringLiteral("lineModificationReference"));
  }
  if (elolegTetel(t.termeknev)) {
    e.nyito(8, QStringLiteral("advanceData"));
    e.elem(10, QStringLiteral("advanceIndicator"), QStringLiteral("true"));
    e.zaro(8, QStringLiteral("advanceData"));
  }
  termekkodok(e, t);
  e.elem(8, QStringLiteral("lineExpressionIndicator"), QStringLiteral("true"));
  e.elem(8, QStringLiteral("lineDescription"), XMLSzovegKodolas(SortoresekSzokozre(t.termeknev)));
  e.szam(8, QStringLiteral("quantity"), t.mennyiseg, 6);
  e.elem(8, QStringLiteral("unitOfMeasure"), mertekegyseg(t.mee));
  // The user's own unit text goes beside the standard code, with "-" in place of an empty one.
  const QString sajatEgyseg = SortoresekSzokozre(t.mee.trimmed());
  e.elem(8, QStringLiteral("unitOfMeasureOwn"), sajatEgyseg.isEmpty() ? QStringLiteral("-") : XMLSzovegKodolas(sajatEgyseg));
  // A simplified invoice works with gross prices, a normal one with net. The HUF price is derived
  // from the rounded price, so it matches the unitPrice written above it.
  const double egysegar = KerekitesTizedesre(f.egyszerusitett() ? t.egysegarBrutto : t.egysegarNetto, 4);
  e.szam(8, QStringLiteral("unitPrice"), egysegar, 4);
  e.szam(8, QStringLiteral("unitPriceHUF"), egysegar * e.hufArfolyam, 4);
  if (f.egyszerusitett())
    egyszerusitettOsszegek(e, t);
  else
    normalOsszegek(e, t);
  // A note saying that the invoice does not contain mediated services holds the same words, so
  // "NEM TARTALMAZ" switches the indicator off.
  if (megjegyzesNagy.contains(QStringLiteral("KÖZVETÍTETT SZOLGÁLTATÁS")) &&
      !megjegyzesNagy.contains(QStringLiteral("NEM TARTALMAZ")))
    e.elem(8, QStringLiteral("intermediatedService"), QStringLiteral("true"));
  if (nevNagy.contains(QStringLiteral("BETÉTDÍJ")))
    e.elem(8, QStringLiteral("depositIndicator"), QStringLiteral("true"));
  // The statement in either invoice comment covers all lines; in a line's note it covers that line
  // alone.
  if (netaFejben || megjegyzesNagy.contains(kNeta))
    e.elem(8, QStringLiteral("netaDeclaration"), QStringLiteral("true"));
  tetelMegjegyzesek(e, t);
  e.zaro(6, QStringLiteral("line"));
}

}  // namespace

// GetAfaCaseReason is asked for the element's name, the case code or the reason text, depending on
// its flags. Two cases are plain true flags, the margin scheme holds just its code, and the others
// hold a case and reason pair. An id without a name writes nothing.
void AfaEsetElem(TSzamlaAdatEpites& e, int behuzas, int esetId) {
  const QString nev = GetAfaCaseReason(esetId, true, false, false);
  if (nev.isEmpty())
    return;
  if (nev == QLatin1String("vatDomesticReverseCharge") || nev == QLatin1String("noVatCharge"))
    e.elem(behuzas, nev, u"true");
  else if (nev == QLatin1String("marginSchemeIndicator"))
    e.elem(behuzas, nev, GetAfaCaseReason(esetId, false, true, false));
  else
    e.elem(behuzas, nev,
           {{u"case", XMLSzovegKodolas(GetAfaCaseReason(esetId, false, true, false))},
            {u"reason", XMLSzovegKodolas(GetAfaCaseReason(esetId, false, false, false))}});
}

void AfaMertekElem(TSzamlaAdatEpites& e, int behuzas, const QString& nev, double szazalek, int esetId) {
  // The percentage becomes a fraction with four decimals: 27 gives 0.2700. Case 19 is written as a
  // rate even at 0 %, as 0.0000.
  if (szazszoros(szazalek) != 0 || esetId == 19)
    e.szam(behuzas, nev, szazalek / 100, 4);
  else
    AfaEsetElem(e, 10, esetId);
}

void SzamlaAdatTetelek(TSzamlaAdatEpites& e) {
  e.nyito(4, QStringLiteral("invoiceLines"));
  e.elem(6, QStringLiteral("mergedItemIndicator"), QStringLiteral("false"));
  // Looked up once, because the invoice comments are the same for all lines.
  const bool netaFejben = netaAMegjegyzesekben(e.fej);
  int sorszam = 0;
  for (const TSzamlaAdatTetel& t : e.tetelek) {
    // Collects the groups as the lines are written, so that SzamlaAdatOsszesites can sum them up
    // afterwards. Calling this function twice on one build would double the sums.
    afaCsoport(e, t);
    sor(e, t, ++sorszam, netaFejben);
  }
  e.zaro(4, QStringLiteral("invoiceLines"));
}
