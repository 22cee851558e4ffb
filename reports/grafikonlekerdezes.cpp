/*
 * Turns a chart request and the state of the filter window into SQL, runs it and returns the
 * points with their titles. GrafikonAdatokLekerdezes leads: it picks the source's table data, the
 * date column and the measure's aggregate, has the filter collected into conditions sorted by
 * table, then runs evLekerdezes for each year shown. The statements are joined from text pieces
 * that share fixed aliases: sz for the document head, szt for its lines, ug for the partner and te
 * for the product. The remaining functions supply the choices offered and format titles and
 * values.
 */
#include "reports/grafikonlekerdezes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QLocale>

#include "common/beallitasok.h"
#include "common/megjelenites.h"
#include "common/szovegek.h"
#include "common/szurofeltetel.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/tervezobeallitas.h"
#include "reports/grafikonszures.h"
#include "reports/toplista.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

// One name serves every year's statement, so the table is dropped before each creation.
const QString kTemp = QStringLiteral("tempgrafikon");

// What tells the three sources apart in the statements.
struct TForras {
  // The structure is filled by position in forrasAdatok; a member added or moved here must be
  // followed in all three lists there.
  QString Tabla;
  QString TetelJoin;
  // The base condition is never empty, so each filter condition can simply begin with AND.
  QString Alap;
  QString Szo;  // the measure word
  QString Szam, SzamFelirat;
  QString PartnerNev;
  bool Teljesites = true;
  // False where amounts are not multiplied by an exchange rate; they are then shown in the
  // filter's currency.
  bool Arfolyam = true;
  bool RaktarFelhasznalo = true;
};

// Any source other than incoming invoices and orders is treated as sales.
TForras forrasAdatok(const QString& forras) {
  if (forras == kForrasBejovoszamla)
    return {QStringLiteral("bejovoszamla"), QStringLiteral(" join bejovoszamlatetel szt on szt.fejid=sz.id"),
            QStringLiteral("sz.id>0"), QStringLiteral("kiadás"), QStringLiteral("sz.szamlaszam"),
            QStringLiteral("a bizonylatszám"), QStringLiteral("ug.szlanev"), true, true, false};
  if (forras == kForrasMegrendeles)
    return {QStringLiteral("megrendeles"), QStringLiteral(" join megrendelestetel szt on szt.fejid=sz.id"),
            QStringLiteral("sz.id>0"), QStringLiteral("rendelési összeg"), QStringLiteral("sz.iktatoszam"),
            QStringLiteral("az iktatószám"), QStringLiteral("sz.ugyfelnev"), false, false, true};
  return {QStringLiteral("szamla"), QStringLiteral(" join biztetel szt on szt.fejid=sz.id and szt.fejtipus='S'"),
          QStringLiteral("sz.tipusinfo<>'F'"), QStringLiteral("árbevétel"), QStringLiteral("sz.szamlaszam"),
          QStringLiteral("a bizonylatszám"), QStringLiteral("sz.ugyfelnev"), true, true, true};
}

// The x expression over the date column and the positions always shown
// (none for the years).
struct TBontasAdat {
  // The expression stands in the grouped select, and Tol to Ig is the range evLekerdezes fills up
  // with zeros.
  QString X;
  int Tol = 0, Ig = 0;
};

TBontasAdat bontasAdat(TGrafikonBontas b, const QString& d) {
  switch (b) {
    case TGrafikonBontas::HetNapjai:  // Monday 2 ... Sunday 8
      // isodow counts Monday as 1 and Sunday as 7; the added 1 gives the 2 to 8 that xFelirat
      // hands to HetNapNeve.
      return {QStringLiteral("(extract(isodow from %1)::integer+1)").arg(d), 2, 8};
    case TGrafikonBontas::HonapNapjai:
      return {QStringLiteral("extract(day from %1)::integer").arg(d), 1, 31};
    case TGrafikonBontas::Havi:
      return {QStringLiteral("extract(month from %1)::integer").arg(d), 1, 12};
    case TGrafikonBontas::Negyedeves:
      // Integer division: March gives (3+2)/3 = 1, April 6/3 = 2, December 14/3 = 4.
      return {QStringLiteral("((extract(month from %1)::integer+2)/3)").arg(d), 1, 4};
    case TGrafikonBontas::Eves:
      break;
  }
  return {QStringLiteral("extract(year from %1)::integer").arg(d), 0, 0};
}

// Expects the numbering of bontasAdat. Days of the month and years take the default branch: 5
// gives "5. " and 2024 gives "2024. ".
QString xFelirat(TGrafikonBontas b, int x) {
  switch (b) {
    case TGrafikonBontas::HetNapjai:
      return HetNapNeve(x);
    case TGrafikonBontas::Havi:
      return HonapNeve(x, true);
    case TGrafikonBontas::Negyedeves:
      return QString::number(x) + QStringLiteral(". negyedév");
    default:
      return QString::number(x) + QStringLiteral(". ");
  }
}

// The conditions of the filter, each in the list of the table it needs.
struct TFeltetelek {
  // Besides holding the conditions, the lists decide the joins: a non-empty Partner or Termek
  // brings in that table, and Tetel or Termek the lines.
  QStringList Fej, Tetel, Partner, Termek;
  QStringList Leiras;
  bool Szurt = false;

  // The alias before the column name chooses the list, and a column without one of the three
  // prefixes counts as the head's. A condition under the wrong alias would refer to a table that
  // is not joined.
  QStringList& Cel(const QString& oszlop) {
    if (oszlop.startsWith(QLatin1String("ug.")))
      return Partner;
    if (oszlop.startsWith(QLatin1String("te.")))
      return Termek;
    if (oszlop.startsWith(QLatin1String("szt.")))
      return Tetel;
    return Fej;
  }
  void Szoveg(const TSzovegMezo& m, const QString& oszlop, const QString& felirat) {
    // The |= always makes the call on its right. Written with a short-circuiting ||, later
    // conditions would be dropped once one had been set.
    Szurt |= TSzuresAblakKeret::SzovegFeltetel(Cel(oszlop), Leiras, m, oszlop, felirat);
  }
  void Csoport(const TSzuresCsopLista& l, const QString& oszlop, const QString& felirat) {
    Szurt |= CsoportSzures(Cel(oszlop), Leiras, l, oszlop, felirat);
  }
  // A row picked from master data: its id, described with id and name.
  bool Torzs(const TSzovegMezo& m, int id, const QString& oszlop, const QString& elotag) {
    // False tells the caller that no row was picked, and it then tries the field as a text
    // condition instead.
    if (m.Mod->currentIndex() != 3 || id == 0)
      return false;
    // For partner 42 this adds "AND (sz.ugyfelid=42) ".
    Cel(oszlop) << QStringLiteral("AND (%1=%2) ").arg(oszlop).arg(id);
    Leiras << elotag + QString::number(id) + QStringLiteral(" (") + m.Szoveg->text() + QStringLiteral("),");
    return Szurt = true;
  }
};

void tipusFeltetel(TFeltetelek& f, TGrafikonSzuresForm& s) {
  // Entry i belongs to check box i and to kLeirasok[i], so the three orders must stay the same.
  // The type letter G covers three kinds, told apart by eszamlafile: empty, the EDI marker, or
  // anything else.
  static const char* const kFeltetelek[] = {
      "( (sz.tipusinfo='G') AND ((sz.eszamlafile is null) or (char_length(sz.eszamlafile)=0)) )",
      "(sz.tipusinfo='E')",
      "( (sz.tipusinfo='G') AND (char_length(sz.eszamlafile)>0) AND (sz.eszamlafile<>'EDI-INVOICE') )",
      "( (sz.tipusinfo='G') AND (sz.eszamlafile='EDI-INVOICE') )",
      "(sz.tipusinfo='K')",
      "(sz.tipusinfo='N')"};
  static const char* const kLeirasok[] = {" papír számlák (A4),", " egyszerűsített számlák,", " NAV elektronikus számlák,",
                                          " EDI elektronikus számlák,", " kézi (számlatömbös) számlák,", " nyugtás eladások,"};
  const QList<QCheckBox*> d = s.TipusDobozok();
  // The receipt box comes last and is left out of account while it is hidden.
  const int db = s.NyugtaLathato() ? 6 : 5;
  bool mind = true;
  for (int i = 0; i < db; ++i)
    mind = mind && d[i]->isChecked();
  // With every box ticked there is nothing to narrow, so the chart does not count as filtered.
  if (mind)
    return;
  QStringList tagok;
  QString leiras = QStringLiteral("bizonylat típusa szerint:");
  for (int i = 0; i < db; ++i)
    if (d[i]->isChecked()) {
      tagok << QString::fromLatin1(kFeltetelek[i]);
      leiras += QString::fromUtf8(kLeirasok[i]);
    }
  f.Fej << QStringLiteral(" AND (") + tagok.join(QStringLiteral(" OR ")) + QStringLiteral(") ");
  f.Leiras << leiras;
  f.Szurt = true;
}

// The date column d is the one the breakdown uses too, so the filter and the x axis speak of the
// same date.
TFeltetelek feltetelek(const TForras& fa, const QString& forras, const QString& d, TGrafikonSzuresForm& s) {
  TFeltetelek f;
  const bool megrendeles = forras == kForrasMegrendeles;
  const QString w = megrendeles ? QStringLiteral("megrendelés") : QStringLiteral("bizonylat");
  f.Szurt |= TSzuresAblakKeret::DatumFeltetel(
      f.Fej, f.Leiras, s.datum, d,
      d == QLatin1String("sz.teljesites") ? QStringLiteral("a teljesítés dátuma") : QStringLiteral("a ") + w + QStringLiteral(" kelte"));
  f.Szoveg(*s.bizonylatszam, fa.Szam, fa.SzamFelirat);
  // A picked partner is matched by id and the name is then not tested; only without one does the
  // text condition apply. The product below works the same way.
  if (!f.Torzs(*s.ugyfelnev, s.PartnerID(), QStringLiteral("sz.ugyfelid"), QStringLiteral("partner kódja: ")))
    f.Szoveg(*s.ugyfelnev, fa.PartnerNev, QStringLiteral("a partner neve"));
  if (!f.Torzs(*s.termeknev, s.TermekID(), QStringLiteral("szt.termekid"), QStringLiteral("a termék belső sorszáma: ")))
    f.Szoveg(*s.termeknev, QStringLiteral("szt.termeknev"), QStringLiteral("a termék neve"));
  f.Szoveg(*s.termekkod, QStringLiteral("szt.termekkod"), QStringLiteral("a termékkód"));
  f.Szoveg(*s.cikkszam, QStringLiteral("szt.cikkszam"), QStringLiteral("a cikkszám"));
  f.Szoveg(*s.vtsz, QStringLiteral("szt.vtsz"), QStringLiteral("a Vtsz/Szj/Teszor"));
  f.Szoveg(*s.mee, QStringLiteral("szt.mee"), QStringLiteral("a mennyiségi egység"));
  f.Csoport(s.DevizanemLista, QStringLiteral("sz.devizanem"), QStringLiteral("a ") + w + QStringLiteral(" pénzneme"));
  f.Csoport(s.FizmodLista, QStringLiteral("sz.fizmodkod"), QStringLiteral("a fizetési mód"));
  f.Csoport(s.AfakulcsLista, QStringLiteral("szt.afakod"), QStringLiteral("az ÁFA kulcs"));
  f.Csoport(s.BizonylatCsoportLista, QStringLiteral("sz.csoport1"), QStringLiteral("a bizonylatcsoport"));
  for (int i = 0; i < 3; ++i)
    f.Csoport(s.PartnerCsoportLista[i], QStringLiteral("ug.csoport") + QString::number(i + 1), s.PartnerCsoportFelirat(i));
  for (int i = 0; i < 3; ++i)
    f.Csoport(s.TermekCsoportLista[i], QStringLiteral("te.csoport") + QString::number(i + 1), s.TermekCsoportFelirat(i));
  // Incoming invoices are not filtered by user or warehouse.
  if (fa.RaktarFelhasznalo) {
    f.Csoport(s.FelhasznaloLista, QStringLiteral("sz.felhasznalonev"), QStringLiteral("a felhasználó neve"));
    f.Csoport(s.RaktarLista, QStringLiteral("szt.raktarid"), QStringLiteral("érintett raktár"));
  }
  if (forras == kForrasSzamla)
    tipusFeltetel(f, s);
  return f;
}

// 2022 and 2024 give "2022-2024", equal years just "2024".
QString evSzoveg(int elso, int ev) { return elso == ev ? QString::number(ev) : QStringLiteral("%1-%2").arg(elso).arg(ev); }

// The two arrays are indexed by the breakdown's number; the first two kinds take an ending, the
// others a beginning. "nettó árbevétel" for 2024 becomes "Nettó árbevétel a hét napjai szerint
// (2024)" or "Havi nettó árbevétel (2024)". The yearly title has no bracket, which
// GrafikonCimEvvel relies on.
QString cimKeszites(TGrafikonBontas b, const QString& alap, const QString& ev) {
  static const char* const kElotagok[] = {"", "", "Havi ", "Negyedéves ", "Éves "};
  static const char* const kUtotagok[] = {" a hét napjai szerint", " a hónap napjai szerint", "", "", ""};
  const int i = static_cast<int>(b);
  QString cim = i < 2 ? NagyKezdobetu(alap) + QString::fromUtf8(kUtotagok[i]) : QString::fromUtf8(kElotagok[i]) + alap;
  if (b != TGrafikonBontas::Eves)
    cim += QStringLiteral(" (") + ev + QLatin1Char(')');
  return cim;
}

// One year's statement into its slot.
void evLekerdezes(const TGrafikonKeres& k, const TForras& fa, const QString& d, const TFeltetelek& f, const QString& aggregat,
                  bool tetel, TGrafikonSorozat& s, bool& vegyesMee) {
  // The caller must have set s.Ev, which gives both the date range and the caption.
  const TBontasAdat b = bontasAdat(k.Bontas, d);
  const bool mennyiseg = k.Mertek == TGrafikonMertek::Mennyiseg;
  QString from = QStringLiteral("from ") + fa.Tabla + QStringLiteral(" sz");
  // Joined only when a condition needs it, because an inner join would drop documents that have no
  // matching partner row.
  if (!f.Partner.isEmpty())
    from += QStringLiteral(" join ugyfel ug on ug.id=sz.ugyfelid");
  if (tetel)
    from += fa.TetelJoin;
  // Must follow the join of the lines, as it refers to szt. The caller sets tetel whenever Termek
  // has a condition.
  if (!f.Termek.isEmpty())
    from += QStringLiteral(" join termek te on te.id=szt.termekid");
  QString where = QStringLiteral("where ") + fa.Alap;
  // The upper bound is the first day of the next year, excluded, so 31 December counts in full
  // even with a time of day. The yearly breakdown has no date range: one statement returns all the
  // years.
  if (k.Bontas != TGrafikonBontas::Eves)
    where += QStringLiteral(" and %1>=%2 and %1<%3").arg(d, SQLDatum(QDate(s.Ev, 1, 1)), SQLDatum(QDate(s.Ev + 1, 1, 1)));
  const QString feltetelek = (f.Fej + f.Tetel + f.Partner + f.Termek).join(QLatin1Char('\n'));
  const QString torzs = from + QLatin1Char('\n') + where + QLatin1Char('\n') + feltetelek;
  // The quantities summed by position and unit first: the units' few
  // distinct texts are then upper-cased instead of every line's.
  const QString select =
      mennyiseg ? QStringLiteral("select xtengely, sum(ertek) as ertek, min(upper(trim(mee))) as mee1, max(upper(trim(mee))) "
                                 "as mee2 from (select ") +
                      b.X + QStringLiteral(" as xtengely, szt.mee::text as mee, ") + aggregat + QStringLiteral(" as ertek\n") +
                      torzs + QStringLiteral("\ngroup by 1,2) m group by 1")
                : QStringLiteral("select ") + b.X + QStringLiteral(" as xtengely, ") + aggregat +
                      QStringLiteral(" as ertek, ''::text as mee1, ''::text as mee2\n") + torzs + QStringLiteral("\ngroup by 1");
  Lekerdezes q(MainConnection);
  if (k.Bontas == TGrafikonBontas::Eves) {
    q.Open(select + QStringLiteral("\norder by 1"));
  } else {
    // Every position of the breakdown, 0 where nothing was issued.
    TempTablaTorles(MainConnection, kTemp);
    q.ExecSQL(QStringLiteral("create temp table ") + kTemp + QStringLiteral(" as\n") + select);
    // The series supplies each position and the left join the sums: a quarterly chart gets four
    // points even if only the second quarter had documents.
    q.Open(QStringLiteral("select s.x as xtengely, coalesce(t.ertek,0) as ertek, t.mee1, t.mee2 from generate_series(%1,%2) s(x) "
                          "left join %3 t on t.xtengely=s.x order by 1")
               .arg(b.Tol)
               .arg(b.Ig)
               .arg(kTemp));
  }
  QString mee;
  for (; !q.Eof(); q.Next()) {
    const int x = q.AsInteger(QStringLiteral("xtengely"));
    s.Pontok.append({x, q.AsFloat(QStringLiteral("ertek")), xFelirat(k.Bontas, x)});
    // Filled-up positions have no unit; they must not count as a differing one.
    if (!mennyiseg || q.IsNull(QStringLiteral("mee1")))
      continue;
    const QString mee1 = q.AsString(QStringLiteral("mee1"));
    // Units differ either within one position, where the smallest and largest text are unequal (DB
    // and KG), or between this position and the last one that had a unit. The flag is only ever
    // set, so one mixed year marks the whole chart.
    if (mee1 != q.AsString(QStringLiteral("mee2")) || (!mee.isEmpty() && mee != mee1))
      vegyesMee = true;
    mee = mee1;
  }
  // Slots that were not queried are left as they were, which is how they differ from a queried
  // year with only zeros.
  s.Aktiv = true;
  s.Cim = QString::number(s.Ev) + QStringLiteral(". év");
}

}  // namespace

// The same order as the arrays in cimKeszites.
QStringList GrafikonBontasok() {
  return {QStringLiteral("Hét napjai"), QStringLiteral("Hónap napjai"), QStringLiteral("Havi"), QStringLiteral("Negyedéves"),
          QStringLiteral("Éves")};
}

// GrafikonAdatokLekerdezes picks from this list by the number of the measure, so each source must
// keep the order net, gross, count, quantity.
QStringList GrafikonMertekek(const QString& forras) {
  if (forras == kForrasBejovoszamla)
    return {QStringLiteral("Nettó kiadás"), QStringLiteral("Bruttó kiadás"), QStringLiteral("Bizonylatok darabszáma"),
            QStringLiteral("Beszerzett mennyiségek")};
  if (forras == kForrasMegrendeles)
    return {QStringLiteral("Nettó rendelési összeg"), QStringLiteral("Bruttó rendelési összeg"),
            QStringLiteral("Bizonylatok darabszáma"), QStringLiteral("Megrendelt mennyiségek")};
  return {QStringLiteral("Nettó árbevétel"), QStringLiteral("Bruttó árbevétel"), QStringLiteral("Bizonylatok darabszáma"),
          QStringLiteral("Eladott mennyiségek")};
}

QList<int> GrafikonEvek(const QString& forras) {
  const TForras fa = forrasAdatok(forras);
  Lekerdezes q(MainConnection);
  // This statement uses no alias, so the sales condition is written out here instead of taking
  // Alap, which refers to sz.
  q.Open(QStringLiteral("select distinct extract(year from kelt)::integer as ev from ") + fa.Tabla +
         (forras == kForrasSzamla ? QStringLiteral(" where tipusinfo<>'F'") : QString()) + QStringLiteral(" order by 1"));
  QList<int> evek;
  for (; !q.Eof(); q.Next())
    evek << q.AsInteger(QStringLiteral("ev"));
  // The list is never empty: with no documents the current year is offered.
  if (evek.isEmpty())
    evek << QDate::currentDate().year();
  return evek;
}

TGrafikonAdatok GrafikonAdatokLekerdezes(const TGrafikonKeres& k, TGrafikonSzuresForm& szuro) {
  TGrafikonAdatok a;
  const TForras fa = forrasAdatok(k.Forras);
  const QString mertekSzoveg = GrafikonMertekek(k.Forras).value(static_cast<int>(k.Mertek));
  const bool netto = k.Mertek == TGrafikonMertek::Netto;
  const QString n = netto ? QStringLiteral("nettó") : QStringLiteral("bruttó");
  QString arfolyam = QStringLiteral("sz.arfolyam");
  QString alap;
  switch (k.Mertek) {
    case TGrafikonMertek::Darab:
      a.ErtekEgyseg = QStringLiteral("db");
      a.BalTengelyCim = QStringLiteral("Bizonylatok (db)");
      alap = QStringLiteral("bizonylat darabszámok");
      break;
    case TGrafikonMertek::Mennyiseg:
      a.ErtekTizedes = std::min(Foablak().MennyisegTizedes, 2);
      a.BalTengelyCim = mertekSzoveg;
      alap = mertekSzoveg.toLower();
      break;
    default:
      // Without conversion the rate is emptied, which leaves the factor out of the sum below, and
      // the unit is the filter's currency. Otherwise amounts are multiplied by the rate and
      // labelled with the main currency.
      if (!fa.Arfolyam || (szuro.NoAtszamolasLathato() && szuro.CBNoAtszamolas->isChecked())) {
        arfolyam.clear();
        a.ErtekEgyseg = szuro.Penznem;
      } else {
        a.ErtekEgyseg = Foablak().FoDevizanem;
      }
      a.BalTengelyCim = NagyKezdobetu(fa.Szo) + QStringLiteral(" (") + a.ErtekEgyseg + QLatin1Char(')');
      alap = n + QLatin1Char(' ') + fa.Szo;
  }
  // Orders go by sz.kelt whatever the box says, as they have no fulfilment date here.
  const QString d = fa.Teljesites && szuro.DatumCombo->currentIndex() == 1 ? QStringLiteral("sz.teljesites")
                                                                          : QStringLiteral("sz.kelt");
  a.AlsoTengelyCim = fa.Teljesites ? UtolsoKarakterNelkul(szuro.DatumCombo->currentText()) + QStringLiteral(" szerint")
                                   : QStringLiteral("Megrendelés kelte szerint");
  const TFeltetelek f = feltetelek(fa, k.Forras, d, szuro);
  a.Szurt = f.Szurt;
  // Once lines are joined, amounts must come from them: a head's total would be added once for
  // each of its lines, and would include lines the filter leaves out.
  const bool tetel = !f.Tetel.isEmpty() || !f.Termek.isEmpty() || k.Mertek == TGrafikonMertek::Mennyiseg;
  const QString oszlop = (tetel ? QStringLiteral("szt.") : QStringLiteral("sz.")) + (netto ? QStringLiteral("netto") : QStringLiteral("brutto"));
  // The count is distinct because a document with three matching lines appears in three rows.
  // Amounts are rounded row by row before adding, for example
  // sum(round((szt.netto*sz.arfolyam)::numeric,2)), so the total is that of the rounded amounts.
  QString aggregat;
  if (k.Mertek == TGrafikonMertek::Darab)
    aggregat = QStringLiteral("count(distinct %1)::numeric(19,0)").arg(tetel ? QStringLiteral("szt.fejid") : QStringLiteral("sz.id"));
  else if (k.Mertek == TGrafikonMertek::Mennyiseg)
    aggregat = QStringLiteral("sum(szt.mennyiseg)");
  else
    aggregat = QStringLiteral("sum(round((%1%2)::numeric,%3))")
                   .arg(oszlop, arfolyam.isEmpty() ? QString() : QLatin1Char('*') + arfolyam)
                   .arg(a.ErtekTizedes);
  // The comparison asks for no earlier year of the years' breakdown.
  const int elozo = k.Bontas == TGrafikonBontas::Eves ? 0 : std::clamp(k.ElozoEvek, 0, 3);
  // The object lives until the function returns, so the setting covers each year's statement in
  // the loop.
  const TervezoBeallitas jitNelkul(MainConnection, QStringLiteral("jit"), QStringLiteral("off"));
  // The chosen year is always in slot 3, earlier ones before it: 2024 with two earlier years fills
  // slots 1, 2 and 3 with 2022, 2023 and 2024, and slot 0 is not touched.
  for (int slot = 3 - elozo; slot <= 3; ++slot) {
    a.Sorozatok[slot].Ev = k.Ev - (3 - slot);
    evLekerdezes(k, fa, d, f, aggregat, tetel, a.Sorozatok[slot], a.VegyesMee);
  }
  a.GrafikonCim = cimKeszites(k.Bontas, alap, evSzoveg(k.Ev - elozo, k.Ev));
  if (a.VegyesMee)
    a.CimSorok << QStringLiteral("Eltérő mennyiségi egységek összege!");
  // The descriptions end in commas, as more may follow; under the title the last one is cut off.
  // This works on the copy in CimSorok, so f.Leiras is still whole for SzuresLeiras below.
  if (a.Szurt) {
    a.CimSorok << f.Leiras;
    if (a.CimSorok.last().endsWith(QLatin1Char(',')))
      a.CimSorok.last().chop(1);
  }
  a.SzuresLeiras = f.Leiras;
  SzuresLeirasLezaras(a.SzuresLeiras);
  return a;
}

// Replaces everything from the first bracket on: "Havi nettó árbevétel (2022-2024)" with 2023
// becomes "Havi nettó árbevétel (2023)". A title without a bracket, such as the yearly one, comes
// back unchanged.
QString GrafikonCimEvvel(const QString& cim, int ev) {
  const int zarojel = cim.indexOf(QLatin1Char('('));
  return zarojel < 0 ? cim : cim.left(zarojel + 1) + QString::number(ev) + QLatin1Char(')');
}

// Hungarian format whatever the system's language: 1234567.5 with two decimals has spaces between
// the thousands and ends in ",50".
QString GrafikonErtekSzoveg(double ertek, int tizedes) {
  return QLocale(QLocale::Hungarian).toString(ertek, 'f', tizedes);
}

// Starts from two decimals and drops what is not needed: 12.5 goes from "12,50" to "12,5 %", and
// 100 from "100,00" to "100 %". The decimal comma stops the loop, so zeros of the whole part are
// never cut.
QString GrafikonSzazalekSzoveg(double szazalek) {
  QString s = GrafikonErtekSzoveg(szazalek, 2);
  const QString tizedes = QLocale(QLocale::Hungarian).decimalPoint();
  while (s.endsWith(QLatin1Char('0')))
    s.chop(1);
  if (s.endsWith(tizedes))
    s.chop(tizedes.size());
  return s + QStringLiteral(" %");
}
