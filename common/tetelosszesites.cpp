/*
 * Adds up an item list's temporary table with one two-level SELECT and turns the result into
 * footer texts. The inner level groups the rows by unit, currency and sign, and the outer level
 * applies the signs and decides whether a single unit or currency is present. That decision
 * travels in the result as an empty or filled Mee and Devizanem, which the footer builder tests
 * before it shows a quantity or a document-currency amount. HazaiErtekSQL stands apart from this
 * path and only builds an SQL expression.
 */
#include "common/tetelosszesites.h"

#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

// The alias equals the field name, so the result is read back under the table's own names. An
// empty table gives 0 instead of null. With netto and "e*" the text is
// coalesce(sum(e*netto),0)::float8 as netto.
QString osszeg(const QString& mezo, const QString& szorzo) {
  return QStringLiteral("coalesce(sum(") + szorzo + mezo + QStringLiteral("),0)::float8 as ") + mezo;
}

QString szamEsDeviza(double ertek, int tizedes, const QString& deviza) {
  return SzamFormazas(ertek, quint8(tizedes)) + QLatin1Char(' ') + deviza;
}

}  // namespace

TTetelOsszesenek TetelOsszesitesOlvasas(const QString& tabla, const QString& elojel, const QStringList& tovabbiMezok,
                                         QHash<QString, double>& tovabbi, bool hazai) {
  // The rows summed by unit, currency and sign first (a few groups): the
  // upper-casing and the signs then apply to the groups, not to each row.
  // Numeric sums are exact, so the totals are those of the rows.
  QStringList csoportok{QStringLiteral("mee::text as mee"), QStringLiteral("devizanem::text as devizanem"),
                        elojel + QStringLiteral(" as e"), QStringLiteral("sum(mennyiseg) as mennyiseg")};
  // Equal minimum and maximum mean one value in all groups. With no rows both are null, and
  // coalesce turns the unknown comparison into false.
  QStringList mezok{QStringLiteral("coalesce(min(upper(btrim(mee)))=max(upper(btrim(mee))),false) as egymee"),
                    QStringLiteral("min(mee) as mee"),
                    QStringLiteral("coalesce(min(upper(devizanem))=max(upper(devizanem)),false) as egydeviza"),
                    QStringLiteral("min(devizanem) as devizanem"), osszeg(QStringLiteral("mennyiseg"), QString())};
  for (const char* nev : {"netto", "afa", "brutto", "nettobase", "afabase", "bruttobase"}) {
    const QString mezo = QLatin1String(nev);
    if (!hazai && mezo.endsWith(QLatin1String("base"))) {
      // The constant keeps the column in the result, because the base fields are read below
      // whatever hazai is.
      mezok << QStringLiteral("0::float8 as ") + mezo;
      continue;
    }
    csoportok << QStringLiteral("sum(%1) as %1").arg(mezo);
    // Two rows of 100 and 50 with sign -1 form one group of 150 that counts as -150 here. The
    // quantity above is summed without the sign.
    mezok << osszeg(mezo, QStringLiteral("e*"));
  }
  for (const QString& mezo : tovabbiMezok) {
    csoportok << QStringLiteral("sum(%1) as %1").arg(mezo);
    mezok << osszeg(mezo, QString());
  }
  Lekerdezes q(MainConnection);
  // The grouping goes by position, so unit, currency and sign must stay the first three entries of
  // csoportok, with the sums after them.
  q.Open(QStringLiteral("select ") + mezok.join(QLatin1Char(',')) + QStringLiteral(" from (select ") +
         csoportok.join(QLatin1Char(',')) + QStringLiteral(" from ") + tabla + QStringLiteral(" group by 1,2,3) l"));
  TTetelOsszesenek o;
  const auto f = [&q](const char* mezo) { return q.AsFloat(QLatin1String(mezo)); };
  // Rows that all have a blank unit also agree with each other, so the blank is ruled out
  // separately; Mee then stays empty and the quantity 0.
  if (q.Ertek(QStringLiteral("egymee")).toBool() && !q.AsString(QStringLiteral("mee")).trimmed().isEmpty()) {
    o.Mee = q.AsString(QStringLiteral("mee"));
    o.Mennyiseg = f("mennyiseg");
  }
  if (q.Ertek(QStringLiteral("egydeviza")).toBool() && !q.AsString(QStringLiteral("devizanem")).trimmed().isEmpty()) {
    o.Devizanem = q.AsString(QStringLiteral("devizanem"));
    o.Netto = f("netto");
    o.Afa = f("afa");
    o.Brutto = f("brutto");
  }
  o.NettoBase = f("nettobase");
  o.AfaBase = f("afabase");
  o.BruttoBase = f("bruttobase");
  for (const QString& mezo : tovabbiMezok)
    tovabbi.insert(mezo, q.AsFloat(mezo));
  return o;
}

QString HazaiErtekSQL(const QString& ertek, const QString& arfolyam, int tizedes) {
  // A value of 12.5 at a rate of 390.55 with two decimals gives 4881.875, rounded to 4881.88.
  return QStringLiteral("(CASE WHEN %2=1 THEN round((%1)::numeric,%3) ELSE round((%1*%2::numeric)::numeric,%3) END)")
      .arg(ertek, arfolyam, QString::number(tizedes));
}

QHash<QString, QString> TetelOsszesitoLablecek(const TTetelOsszesenek& o, int osszegTizedes) {
  const TMainFormAdatok& f = Foablak();
  QHash<QString, QString> l;
  if (!o.Mee.isEmpty()) {
    l.insert(QStringLiteral("MENNYISEG"), SzamFormazas(o.Mennyiseg, quint8(f.MennyisegTizedes)));
    l.insert(QStringLiteral("MEE"), o.Mee);
  }
  if (!o.Devizanem.isEmpty()) {
    l.insert(QStringLiteral("NETTO"), szamEsDeviza(o.Netto, osszegTizedes, o.Devizanem));
    l.insert(QStringLiteral("AFA"), szamEsDeviza(o.Afa, osszegTizedes, o.Devizanem));
    l.insert(QStringLiteral("BRUTTO"), szamEsDeviza(o.Brutto, osszegTizedes, o.Devizanem));
    // This is the average rate weighted by the net amounts: 1000 net with 390000 in the home
    // currency shows 390.0000. A zero net total, such as a sale and its full reversal, has no rate
    // and would divide by zero.
    if (o.Netto != 0)
      l.insert(QStringLiteral("ARFOLYAM"), SzamFormazas(o.NettoBase / o.Netto, 4));
  }
  const int d = f.FoDevizaReszTizedes;
  l.insert(QStringLiteral("NETTOBASE"), szamEsDeviza(o.NettoBase, d, f.FoDevizanem));
  l.insert(QStringLiteral("AFABASE"), szamEsDeviza(o.AfaBase, d, f.FoDevizanem));
  l.insert(QStringLiteral("BRUTTOBASE"), szamEsDeviza(o.BruttoBase, d, f.FoDevizanem));
  return l;
}
