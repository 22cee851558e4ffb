/*
 * Turns free text into values of fixed shape and judges the VAT keys of a document's lines. The
 * code-like normalisers first strip the text through one character filter and then test the length
 * of what is left, so separators never count; the free-text ones only clean and cut. The VAT check
 * reads the distinct keys of the line table over MainConnection, compares each rate with fixed
 * lists and lets the first key that fails decide the answer. Nothing is kept between calls, but
 * the check may open a message or a question unless the caller asks for silence.
 */
#include "taxauthority/navsemaertek.h"

#include <cmath>

#include "common/afacase.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "taxauthority/adoszamellenorzes.h"

namespace {

QChar hajtogatas(QChar c) {
  // The two strings are paired by position, so they must stay equally long and in the same order;
  // a character not found here is returned unchanged.
  static const QString ekezetes = QStringLiteral("óőöáéíúűüÓŐÖÁÉÍÚŰÜ");
  static const QString sima = QStringLiteral("oooaeiuuuOOOAEIUUU");
  const qsizetype hely = ekezetes.indexOf(c);
  return hely < 0 ? c : sima.at(hely);
}

bool asciiBetu(QChar c) { return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')); }
bool szamjegy(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

QString tisztitott(const QString& szoveg) { return SortoresekSzokozre(szoveg).trimmed(); }

QString vagottSzoveg(const QString& szoveg, qsizetype hossz) {
  const QString s = tisztitott(szoveg);
  // The cut can end just after a blank, hence the second trim.
  return s.size() > hossz ? s.left(hossz).trimmed() : s;
}

// Rates are compared as text with exactly four decimals, which avoids comparing doubles: 27/127 =
// 0.21259... becomes "0.2126".
QString negyTizedes(double ertek) { return QString::number(std::round(ertek * 10000) / 10000, 'f', 4); }

// The rate comes in percent here, unlike in AfaKulcsAzonosito. A net 27 gives 27/100 = "0.2700", a
// gross 27 gives 27/127 = "0.2126". Zero takes the gross branch in both cases, because only that
// list holds "0.0000".
bool kulcsMegengedett(double kulcs, const TAfakulcsEllenorzes& e) {
  const bool bruttoArany = e.brutto || kulcs == 0;
  const QString arany = negyTizedes(bruttoArany ? kulcs / (kulcs + 100) : kulcs / 100);
  const QStringList jok = bruttoArany ? QStringList{QStringLiteral("0.0000"), QStringLiteral("0.0476"),
                                                    QStringLiteral("0.1525"), QStringLiteral("0.2126")}
                                      : QStringList{QStringLiteral("0.0500"), QStringLiteral("0.0700"),
                                                    QStringLiteral("0.1200"), QStringLiteral("0.1800"),
                                                    QStringLiteral("0.2700")};
  // The rates 20 and 25: 20/120 and 25/125 as gross content, 0.20 and 0.25 as net. "0.2000"
  // therefore means 25 in one list and 20 in the other, so the lists must not be merged.
  const QStringList regiek = bruttoArany ? QStringList{QStringLiteral("0.1667"), QStringLiteral("0.2000")}
                                         : QStringList{QStringLiteral("0.2000"), QStringLiteral("0.2500")};
  return jok.contains(arany) || ((e.regiKulcsok || e.alapBekuldott) && regiek.contains(arany));
}

// A key that is not allowed: "N" for a foreign customer (asked unless
// silent), else "0" with the warning.
QString nemMegengedettKulcs(double kulcs, const TAfakulcsEllenorzes& e) {
  const bool kulfoldi = !IsMagyarAdoszam(e.vevoAdoszam, e.vevoOrszag) && !MagyarorszagE(e.vevoOrszag);
  // With a reported base invoice "N" is not possible, even for a foreign customer; the key is then
  // refused with "0".
  if (!e.alapBekuldott && kulfoldi) {
    if (e.csendes)
      return QStringLiteral("N");
    return IgenNemKerdes(QStringLiteral("Az alkalmazott ÁFA kulcs alapján a számla nem NAV bekötés érintett, így nem "
                                        "kerül beküldésre a NAV-hoz!\rBiztos benne, hogy jó ÁFA kulcsot választott?"),
                         QStringLiteral("Kérdés"))
               ? QStringLiteral("N")
               : QStringLiteral("0");
  }
  if (!e.csendes)
    FigyelmeztetoUzenet(SzamFormazasEzresNelkul(kulcs, 2) +
                        QStringLiteral("%-os ÁFA kulcs NAV bekötést érintő számlánál nem megengedett!"));
  return QStringLiteral("0");
}

}  // namespace

QString PatternSzamEsVagyBetu(const QString& szoveg, bool nagybetus, bool betuk, bool nemHajtogat, bool szamjegyek,
                              bool szokozok, bool kotojelek) {
  const QString s = nagybetus ? szoveg.toUpper() : szoveg;
  QString eredmeny;
  for (qsizetype i = 0; i < s.size(); ++i) {
    const QChar c = nemHajtogat ? s.at(i) : hajtogatas(s.at(i));
    // Position is judged in the input, before other characters are dropped. A text of one
    // character has no inside, so a lone blank or dash is lost.
    const bool belso = i > 0 && i < s.size() - 1;
    bool marad;
    if (szokozok && c == QLatin1Char(' '))
      marad = belso;
    else if (kotojelek && c == QLatin1Char('-'))
      marad = belso;
    else if (betuk && szamjegyek)
      marad = asciiBetu(c) || szamjegy(c);
    else if (betuk)
      marad = asciiBetu(c);
    else
      marad = szamjegyek && szamjegy(c);
    if (marad)
      eredmeny += c;
  }
  return eredmeny;
}

QString PostalCodeType(const QString& szoveg) {
  // The trim is still needed after the filter: in "* 1234" the blank is an inner one and stays,
  // while the star before it goes.
  const QString s = PatternSzamEsVagyBetu(szoveg, true, true, false, true, true, true).trimmed();
  return s.size() >= 3 && s.size() <= 10 ? s : QStringLiteral("0000");
}

QString SimpleText50NotBlankType(const QString& szoveg) { return vagottSzoveg(szoveg, 50); }

QString SimpleText255NotBlankType(const QString& szoveg) {
  const QString s = vagottSzoveg(szoveg, 255);
  // Blank input gets a placeholder here, whereas the 50 and 512 character versions return an empty
  // text for it.
  return s.isEmpty() ? QStringLiteral("Ismeretlen") : s;
}

QString SimpleText512NotBlankType(const QString& szoveg) { return vagottSzoveg(szoveg, 512); }

// Expects the eight-digit part alone: "12345678-1-42" leaves eleven digits and yields the zeros,
// not its first eight digits.
QString TaxpayerIdType(const QString& szoveg) {
  const QString s = PatternSzamEsVagyBetu(szoveg, false, false, false, true, false, false);
  return s.size() == 8 ? s : QStringLiteral("00000000");
}

QString VatCodeType(const QString& szoveg) {
  const QString s = PatternSzamEsVagyBetu(szoveg, false, false, false, true, false, false);
  return s.size() == 1 && s.at(0) >= QLatin1Char('1') && s.at(0) <= QLatin1Char('5') ? s : QString();
}

QString CountyCodeType(const QString& szoveg) {
  const QString s = PatternSzamEsVagyBetu(szoveg, false, false, false, true, false, false);
  return s.size() == 2 ? s : QString();
}

QString CommunityVatNumberType(const QString& szoveg) {
  const QString s = PatternSzamEsVagyBetu(szoveg, true, true, false, true, false, false);
  // The length test must come first, as it guards the access to the first two characters. "hu
  // 123-45678" passes as "HU12345678".
  return s.size() >= 4 && s.size() <= 15 && asciiBetu(s.at(0)) && asciiBetu(s.at(1)) ? s : QString();
}

QString CurrencyType(const QString& szoveg) {
  const QString s = PatternSzamEsVagyBetu(szoveg, true, true, false, false, false, false);
  // "eur" becomes "EUR", while "Ft" leaves two letters and gives "XXX".
  return s.size() == 3 ? s : QStringLiteral("XXX");
}

QString ProductCodeValueType(const QString& szoveg) {
  // The cut to 30 comes before the filter, so dropped separators use up part of the 30.
  const QString s = PatternSzamEsVagyBetu(szoveg.trimmed().left(30), true, true, false, true, false, false);
  return s.size() >= 2 ? s : QString();
}

QString NavOnlineSzamlaErvenyesAfakulcsok(const TAfakulcsEllenorzes& e) {
  QString eredmeny = QStringLiteral("1");
  Lekerdezes q(MainConnection);
  // Grouping yields each key once however many lines use it, and the order by id fixes which
  // failing key is met first.
  q.Open(QStringLiteral("select a.id,a.kulcs,a.navcaseid from ") + e.tetelTabla +
         QStringLiteral(" tmp, afakulcs a where a.id=tmp.afakod group by a.id,a.kulcs,a.navcaseid order by a.id"));
  // Stops at the first result other than "1", so the user sees at most one message or question. A
  // table without lines gives "1".
  for (; !q.Eof() && eredmeny == QLatin1String("1"); q.Next()) {
    const double kulcs = q.AsFloat(QStringLiteral("kulcs"));
    // Keys of this case are judged by date alone; their rate is not compared with the lists.
    if (q.AsInteger(QStringLiteral("navcaseid")) == 19) {
      if (e.datum.isValid() && e.datum < QDate(2024, 1, 1)) {
        eredmeny = QStringLiteral("0");
        if (!e.csendes)
          FigyelmeztetoUzenet(QStringLiteral("A megadott 0%-os ÁFA kulcs csak 2024-től alkalmazható!"));
      }
    } else if (!kulcsMegengedett(kulcs, e)) {
      eredmeny = nemMegengedettKulcs(kulcs, e);
    }
  }
  return eredmeny;
}

QString AfaKulcsAzonosito(int navCaseId, const QString& navCaseSzoveg, double kulcs) {
  // The small addition keeps truncation from losing a percent: 0.29 * 100 is 28.999999999999996 in
  // a double and would otherwise give 28.
  const int szazalek = int(std::trunc(kulcs * 100 + 1e-9));
  // The case counts only at 0 %; for other rates it is cleared, so lines of the same rate share
  // one key whatever their case. At 0 % without a case id, the case is looked up from its text.
  int eset = szazalek != 0 ? 0 : navCaseId;
  if (szazalek == 0 && eset == 0)
    eset = GetAfaCaseReasonID(navCaseSzoveg, QString());
  return QString::number(szazalek) + QLatin1Char('_') + GetAfaCaseReason(eset, false, true, false);
}

int NullasAfakulcsKeresese(int navCaseId) {
  Lekerdezes q(MainConnection);
  // A descending sort can put nulls first, so "nulls last" keeps keys without a default mark from
  // overtaking the marked one.
  q.Open(QStringLiteral("select id from afakulcs where kulcs=0 and navcaseid=? order by alapertelmezett desc nulls last, id limit 1"),
         {navCaseId});
  return q.Eof() ? 0 : q.AsInteger(QStringLiteral("id"));
}
