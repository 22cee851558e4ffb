/*
 * Finds the product for a line from an id, a typed code, a serial number or a 13-character code
 * with a number inside it. The searches return only the product's id and what the text revealed;
 * TetelTermekOlvasas then loads the full data by that id. A typed code goes through the product's
 * own code, its alternative identifiers and finally, in product code mode, the serial lists.
 * Deleted products are skipped by the code searches, but not by the read by id or the serial
 * search.
 */
#include "documents/szamlatetelkereses.h"

#include "common/szovegek.h"
#include "platform/db/lekerdezes.h"

namespace {

const QString kTermekOszlopok = QStringLiteral(
    "select t.id,t.megnevezes,t.termekkod,t.cikkszam,t.mee,t.vtsz,t.afakod,t.keszletkezeles,t.gyariszamos,"
    "t.lotkezeles,t.szavatossag,t.suly,t.terfogat,t.megjegyzesszla,t.nincskedvezmeny from termek t ");

// Only a capital "T" counts as yes; any other stored text is no.
bool igen(const Lekerdezes& q, const QString& mezo) { return q.AsString(mezo) == QLatin1String("T"); }

// The text inside a LIKE pattern: its wildcards and the escape character
// stand for themselves.
QString mintaSzoveg(const QString& szoveg) {
  // The backslash must be doubled first, otherwise the ones added before % and _ would be doubled
  // as well. "5%_a" becomes "5\%\_a".
  QString minta = szoveg;
  return minta.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
      .replace(QLatin1Char('%'), QStringLiteral("\\%"))
      .replace(QLatin1Char('_'), QStringLiteral("\\_"));
}

QString tartalmazoMinta(const QString& szoveg) { return QLatin1Char('%') + mintaSzoveg(szoveg) + QLatin1Char('%'); }

}  // namespace

// When the product is missing, t is left as the caller passed it.
bool TetelTermekOlvasas(int termekId, TTetelTermek& t) {
  Lekerdezes q(MainConnection);
  q.Open(kTermekOszlopok + QStringLiteral("where t.id=?"), {termekId});
  if (q.Eof())
    return false;
  t.id = q.AsInteger(QStringLiteral("id"));
  t.megnevezes = q.AsString(QStringLiteral("megnevezes"));
  t.termekkod = q.AsString(QStringLiteral("termekkod"));
  t.cikkszam = q.AsString(QStringLiteral("cikkszam"));
  t.mee = q.AsString(QStringLiteral("mee"));
  t.vtsz = q.AsString(QStringLiteral("vtsz"));
  t.afakod = q.AsInteger(QStringLiteral("afakod"));
  t.keszletkezeles = igen(q, QStringLiteral("keszletkezeles"));
  t.gyariszamos = igen(q, QStringLiteral("gyariszamos"));
  t.lotkezeles = igen(q, QStringLiteral("lotkezeles"));
  t.szavatossag = igen(q, QStringLiteral("szavatossag"));
  t.suly = q.AsFloat(QStringLiteral("suly"));
  t.terfogat = q.AsFloat(QStringLiteral("terfogat"));
  t.megjegyzes = q.AsString(QStringLiteral("megjegyzesszla"));
  t.nincsKedvezmeny = igen(q, QStringLiteral("nincskedvezmeny"));
  return true;
}

// The case-blind match on the text form is what the trigram index of the
// serial lists serves.
TKodKereses TermekGyariszamKereses(const QString& szoveg) {
  TKodKereses k;
  // Set before the query, so the caller can tell a serial search without a hit from a search that
  // never took place.
  k.gyariszamKeresve = true;
  Lekerdezes q(MainConnection);
  // The highest id counts as the newest row. An empty text would give the pattern %%, which
  // matches every stored list, so callers should pass a real fragment.
  q.Open(QStringLiteral("select termekid,gyariszam from biztetel where gyariszam is not null and "
                        "gyariszam::text ilike ? escape '\\' order by id desc limit 1"),
         {tartalmazoMinta(szoveg)});
  if (!q.Eof()) {
    k.termekId = q.AsInteger(QStringLiteral("termekid"));
    k.gyariszam = TartalmazoSorKeresese(szoveg, q.AsString(QStringLiteral("gyariszam")));
  }
  return k;
}

TKodKereses TermekKodKereses(const QString& szoveg, const QString& mod, bool gyariszammal) {
  // Any mode other than "TERMEKKOD" searches the article number. The column name joined into the
  // SQL is one of two fixed words; the typed text is always bound as a value.
  const bool kod = mod == QLatin1String("TERMEKKOD");
  const QString oszlop = kod ? QStringLiteral("termekkod") : QStringLiteral("cikkszam");
  // The exact code, and over four characters the alternative identifiers of
  // that type: one arm each, so that each is an index look-up.
  QString azonositok = QStringLiteral("select id from termek where ") + oszlop + QStringLiteral("=?");
  QVariantList ertekek{szoveg};
  if (szoveg.trimmed().size() > 4) {
    azonositok += QStringLiteral(" union all select termekid from termek_azonositok where tipus=? and adat=?");
    ertekek << (kod ? QStringLiteral("T") : QStringLiteral("C")) << szoveg;
  }
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select t.id,t.") + oszlop +
             QStringLiteral(" as kod from termek t where coalesce(t.torolt,'')='' and t.id in (") + azonositok +
             QStringLiteral(") order by t.id"),
         ertekek);
  TKodKereses k;
  // The lowest id is kept as a fallback until a product whose own code equals the text turns up.
  // If "12345" is an alternative identifier of product 7 and the own code of product 9, 7 is noted
  // first and 9 is returned.
  for (; !q.Eof(); q.Next()) {
    if (k.termekId == 0)
      k.termekId = q.AsInteger(QStringLiteral("id"));
    if (q.AsString(QStringLiteral("kod")).compare(szoveg, Qt::CaseInsensitive) == 0) {
      k.termekId = q.AsInteger(QStringLiteral("id"));
      break;
    }
  }
  // The serial search scans for a fragment, so it is left to texts of at least seven characters
  // that matched no code.
  if (gyariszammal && k.termekId == 0 && kod && szoveg.trimmed().size() > 6)
    return TermekGyariszamKereses(szoveg.trimmed());
  return k;
}

TArVonalkod TermekArVonalkodKereses(const QString& szoveg) {
  TArVonalkod v;
  const QString kod = szoveg.trimmed();
  bool szam = false;
  // For "2112345001502" the seven-character prefix is "2112345" and the number is "00150", that is
  // 150; the last character is not examined. With any other length szam stays false, so one test
  // below covers both a wrong length and a non-number.
  const int beagyazott = kod.size() == 13 ? kod.mid(7, 5).toInt(&szam) : 0;
  if (!szam || beagyazott <= 0)
    return v;
  Lekerdezes q(MainConnection);
  // The ending selects the product, but ÁR anywhere in its code marks the number as an amount.
  // With several matches the lowest id wins.
  q.Open(QStringLiteral("select id, case when strpos(upper(termekkod::text), 'ÁR') > 0 then 1 else 0 end as arkod from termek where "
                        "coalesce(torolt,'')='' and upper(termekkod::text) like upper(?) escape '\\' and "
                        "(upper(termekkod::text) like '%ÁR' or upper(termekkod::text) like '%DARAB' or "
                        "upper(termekkod::text) like '%DB') order by id limit 1"),
         {mintaSzoveg(kod.left(7)) + QLatin1Char('%')});
  if (q.Eof())
    return v;
  v.termekId = q.AsInteger(QStringLiteral("id"));
  v.arKod = q.AsInteger(QStringLiteral("arkod")) == 1;
  v.szam = beagyazott;
  return v;
}

// A difference in case alone is not an alternative identifier: "abc1" typed for "ABC1" gives
// "ABC1", while "X99" is kept as typed.
QString MegtartottKod(const QString& gepelt, const QString& sajat) {
  return gepelt.compare(sajat, Qt::CaseInsensitive) != 0 ? gepelt : sajat;
}
