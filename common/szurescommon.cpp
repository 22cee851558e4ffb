/*
 * Turns the filter records of the registers into SQL conditions for invoices, customer and
 * supplier orders, incoming invoices and document lines, with a Hungarian description of each. The
 * public functions pass two lists down through small helpers: "where" collects the SQL pieces and
 * "leiras" the readable ones, and the returned bool tells whether a filter took effect. Some
 * helpers open a subselect in one piece and close it in a later one, so the pieces must stay in
 * the order in which they were added. The caller's query has to supply the aliases the pieces use,
 * such as sz, m, b, u and t. The two temp table functions must have run before an invoice query
 * that leaves out cancelled or corrected invoices. The reset functions bring a record back to its
 * defaults and clear the ticks of its lists.
 */
#include "common/szurescommon.h"

#include <initializer_list>
#include <utility>

#include "common/beallitasok.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/sqlszoveg.h"

namespace {

// One text condition of a record: value, mode, column, label.
struct SzovegMezo {
  // A reference, not a copy: the entries are meant to be written in the braces of the call and to
  // be gone when it returns. Storing such an entry for later would leave it pointing at a record
  // that may no longer exist.
  const QString& ertek;
  // For the text modes the dialogs number their choices from 0; 3 stands for a row picked from
  // master data, which the callers handle before they come to the text.
  quint8 mod;
  const char* oszlop;
  const char* felirat;
};

// Applies the text conditions in order; true when any was added.
bool szovegMezok(QStringList& where, QStringList& leiras, const QString& alias, std::initializer_list<SzovegMezo> mezok) {
  bool volt = false;
  // The |= evaluates its right side on each pass, so a later condition is still added after an
  // earlier one matched; a short-circuit || would drop it. The alias comes with its dot: "bt." and
  // "termeknev" give "bt.termeknev". Callers whose column already carries the alias, such as
  // "m.iktatoszam", pass an empty one.
  for (const SzovegMezo& m : mezok)
    volt |= SzovegSzures(where, leiras, m.ertek, m.mod, alias + QLatin1String(m.oszlop), QString::fromUtf8(m.felirat));
  return volt;
}

// A date range with its column and label. There is no alias parameter here, so the column is
// written in full, as in "sz.kelt".
struct DatumMezo {
  const QDate& tol;
  const QDate& ig;
  const char* oszlop;
  const char* felirat;
};

// Adds the date ranges in the order given and tells whether at least one took effect. The labels
// are UTF-8 literals with accents, hence fromUtf8, while the column names are plain ASCII.
bool datumMezok(QStringList& where, QStringList& leiras, std::initializer_list<DatumMezo> mezok) {
  bool volt = false;
  for (const DatumMezo& m : mezok)
    volt |= DatumTartomanySzures(where, leiras, QLatin1String(m.oszlop), m.tol, m.ig, QString::fromUtf8(m.felirat));
  return volt;
}

// A number range whose bounds are the texts from the record, not converted numbers. The column is
// a QString of its own because callers put it together at run time or pass a whole expression,
// such as "(sz.fizetendo-sz.kiegyenlitve)".
struct SzamMezo {
  const QString& tol;
  const QString& ig;
  QString oszlop;
  const char* felirat;
};

// Number counterpart of datumMezok. The column goes into the SQL as it stands, so an expression
// must bring its own brackets.
bool szamMezok(QStringList& where, QStringList& leiras, std::initializer_list<SzamMezo> mezok) {
  bool volt = false;
  for (const SzamMezo& m : mezok)
    volt |= SzamTartomanySzures(where, leiras, m.tol, m.ig, m.oszlop, QString::fromUtf8(m.felirat));
  return volt;
}

// A check list with the column its ticks are compared with. The label is a QString because the
// group captions are read from the settings at run time.
struct CsoportMezo {
  const TSzuresCsopLista& csoportok;
  QString oszlop;
  QString felirat;
};

// Runs the lists through CsoportSzures one after the other. Several lists narrow the result
// independently of each other, each on its own column.
bool csoportMezok(QStringList& where, QStringList& leiras, std::initializer_list<CsoportMezo> mezok) {
  bool volt = false;
  for (const CsoportMezo& m : mezok)
    volt |= CsoportSzures(where, leiras, m.csoportok, m.oszlop, m.felirat);
  return volt;
}

// A record back to its reset values, every tick of its lists cleared.
template <typename Adatok>
void alaphelyzet(Adatok& adatok, std::initializer_list<TSzuresCsopLista*> listak) {
  // The assignment replaces the whole record, its line part included, so the line part can only be
  // set up after it. In the other order the unit price caption chosen from the settings would be
  // lost.
  adatok = Adatok();
  TetelSzuroAdatokAlaphelyzet(adatok.Tetel);
  // Only the ticks are cleared; the rows of the lists stay, so what was loaded into them is still
  // there after a reset.
  for (TSzuresCsopLista* lista : listak) {
    for (TSzuresCsopRecord& cs : *lista)
      cs.Kijelolve = false;
  }
}

}  // namespace

// Builds a caption from the company's own name for the n-th group. For "Partnercsoport",
// "partnercsoport" and 2 it reads the setting "2. partnercsoport név" with "2. csoport" as the
// fallback, which gives "Partnercsoport (2. csoport)" when the fallback applies. The setting's key
// is made from these words, so changing the wording here also changes which setting is read.
QString CsoportFelirat(const QString& elotag, const QString& beallitas, int n) {
  const QString szam = QString::number(n);
  return elotag + QStringLiteral(" (") +
         BeallitasOlvas(szam + QStringLiteral(". ") + beallitas + QStringLiteral(" név"), szam + QStringLiteral(". csoport")) +
         QLatin1Char(')');
}

namespace {

// Counts from 1, like the setting's key. The callers place it in the braces of a csoportMezok
// call, so the three captions are read from the settings even when no partner group is ticked.
QString partnercsoportFelirat(int n) { return CsoportFelirat(QStringLiteral("Partnercsoport"), QStringLiteral("partnercsoport"), n); }

// Index 0 holds the caption of group 1. tetelFeltetelek relies on this shift when it pairs
// value(0) with t.csoport1.
QStringList termekcsoportFeliratok() {
  QStringList feliratok;
  for (int n = 1; n <= 3; ++n)
    feliratok << CsoportFelirat(QStringLiteral("Termékcsoport"), QStringLiteral("termékcsoport"), n);
  return feliratok;
}

// Fixes the partner by id, without looking at a name. For column "m.ugyfelid" and id 12 it adds
// "AND (m.ugyfelid=12) " and "partner kódja: 12,". It has no case for an id of 0, so callers
// decide beforehand whether the id applies.
bool partnerAzonositoFeltetel(QStringList& where, QStringList& leiras, const QString& oszlop, int id) {
  where << QStringLiteral("AND (") + oszlop + QLatin1Char('=') + QString::number(id) + QStringLiteral(") ");
  // The description pieces end with a comma, so they can be set one after another as a list.
  leiras << QStringLiteral("partner kódja: ") + QString::number(id) + QLatin1Char(',');
  return true;
}

// Orders and incoming invoices: a partner picked in mode 3 by id, else by name.
bool partnerFeltetel(QStringList& where, QStringList& leiras, const QString& idOszlop, int id, const QString& nev,
                     quint8 mod, const QString& nevOszlop) {
  // Both parts are needed. Mode 3 without a picked row goes on to the text condition with the mode
  // unchanged, and an id left over while another mode is chosen is ignored in favour of the name.
  if (mod == 3 && id != 0)
    return partnerAzonositoFeltetel(where, leiras, idOszlop, id);
  return SzovegSzures(where, leiras, nev, mod, nevOszlop, QStringLiteral("a partner neve"));
}

// Cases of settlement that the register shows.
struct KiegyenlitesEsetek {
  // The callers fill these five flags by position in braces. They share one type, so the compiler
  // does not notice a swapped pair; a new flag has to be added in the same place at both calls.
  bool hataridonBelul;
  bool kesedelmes;
  bool hataridonBeluliTartozas;
  bool lejartTartozas;
  bool tulfizetes;
};

// The settlement condition of invoices of the alias; the outstanding amount
// is named by the word ("kintlévőség" or "tartozás"). With no case shown no
// invoice matches.
bool kiegyenlitesFeltetel(QStringList& where, QStringList& leiras, const QString& alias, const KiegyenlitesEsetek& k,
                          const QString& tartozasSzo) {
  // With all cases shown nothing is restricted and no description is added. This also keeps
  // invoices that would fit none of the cases below, for example an open one without a due date,
  // since a comparison with null does not hold.
  if (k.hataridonBelul && k.kesedelmes && k.hataridonBeluliTartozas && k.lejartTartozas && k.tulfizetes)
    return false;
  const QString a = alias + QLatin1Char('.');
  // Read once, so that the outstanding and the overdue case below split at the same day.
  const QString ma = SQLDatum(QDate::currentDate());
  // Common start of the three cases without a settlement date. It ends with the alias and its dot,
  // so the next column name is appended directly, and its opening bracket is closed by each case:
  // " (sz.kiegyenlites is null and sz." and then "kiegyenlitve>sz.brutto)".
  const QString nyitott = QStringLiteral(" (") + a + QStringLiteral("kiegyenlites is null and ") + a;
  QStringList esetek;
  // A settlement dated on the due date itself is in time. Due on the 10th and settled on the 10th
  // falls here, settled on the 11th falls into the next case.
  if (k.hataridonBelul)
    esetek << QStringLiteral(" (%1kiegyenlites is not null and %1kiegyenlites<=%1esedekesseg)").arg(a);
  if (k.kesedelmes)
    esetek << QStringLiteral(" (%1kiegyenlites is not null and %1kiegyenlites>%1esedekesseg)").arg(a);
  // An invoice due today is not overdue yet: the comparison here is >= and in the overdue case <,
  // so the two cases never share an invoice.
  if (k.hataridonBeluliTartozas)
    esetek << nyitott + QStringLiteral("kiegyenlitve<=%1brutto and %1esedekesseg>=").arg(a) + ma + QLatin1Char(')');
  if (k.lejartTartozas)
    esetek << nyitott + QStringLiteral("kiegyenlitve<=%1brutto and %1esedekesseg<").arg(a) + ma + QLatin1Char(')');
  // Overpaid means that more than the gross amount came in while the settlement date is still
  // empty. With brutto 1000 and kiegyenlitve 1200 the invoice belongs here; once it has a
  // settlement date it counts as one of the two settled cases, whatever was paid.
  if (k.tulfizetes)
    esetek << nyitott + QStringLiteral("kiegyenlitve>%1brutto)").arg(a);
  where << QStringLiteral(" AND (") + (esetek.isEmpty() ? QStringLiteral("1=0") : esetek.join(QStringLiteral(" OR "))) +
               QStringLiteral(") ");
  // The description lists what is shown, not what is left out. With no case shown it stays at this
  // heading, next to the condition 1=0.
  QString resz = QStringLiteral("kiegyenlítés szerint:");
  // When both settled cases are shown, one general word replaces the two special ones; the
  // outstanding pair below is shortened in the same way.
  if (k.hataridonBelul && k.kesedelmes) {
    resz += QStringLiteral(" kiegyenlített,");
  } else {
    if (k.hataridonBelul)
      resz += QStringLiteral(" határidőn belül kiegyenlített,");
    if (k.kesedelmes)
      resz += QStringLiteral(" késedelmesen kiegyenlített,");
  }
  if (k.hataridonBeluliTartozas && k.lejartTartozas) {
    resz += QLatin1Char(' ') + tartozasSzo + QLatin1Char(',');
  } else {
    if (k.hataridonBeluliTartozas)
      resz += QStringLiteral(" határidőn belüli ") + tartozasSzo + QLatin1Char(',');
    if (k.lejartTartozas)
      resz += QStringLiteral(" lejárt ") + tartozasSzo + QLatin1Char(',');
  }
  if (k.tulfizetes)
    resz += QStringLiteral(" túlfizetés,");
  leiras << resz;
  return true;
}

// A three-way choice (0, 1 or 2 = any) as one of two conditions.
bool valasztasFeltetel(QStringList& where, QStringList& leiras, quint8 valasztas, const QString& nullaSql,
                       const QString& nullaLeiras, const QString& egySql, const QString& egyLeiras) {
  // Any value from 2 up means no restriction. The type is unsigned, so only 0 and 1 are left after
  // this line.
  if (valasztas > 1)
    return false;
  where << (valasztas == 0 ? nullaSql : egySql);
  leiras << (valasztas == 0 ? nullaLeiras : egyLeiras);
  return true;
}

// The invoice kinds of the letters; the receipt flag leaves "N" out. A
// selection without any kind shows nothing.
bool tipusFeltetel(QStringList& where, QStringList& leiras, const QString& tipusok, bool nyugta) {
  // One invoice kind: its letter in the selection, the SQL that recognises it, and its words for
  // the description.
  struct Tipus {
    QChar betu;
    const char* sql;
    const char* leiras;
  };
  // The letters G, 1 and 2 share tipusinfo 'G' and are told apart by eszamlafile: null or empty
  // means paper, 'EDI-INVOICE' means EDI, and any other text means the NAV kind. The three
  // conditions exclude each other, so a change to one usually needs a matching change in the
  // others. The order here also sets the order of the words in the description, whatever the order
  // of the letters in the selection.
  static const Tipus tipusLista[] = {
      {QLatin1Char('G'), "( (sz.tipusinfo='G') AND ((sz.eszamlafile is null) or (char_length(sz.eszamlafile)=0)) )",
       " papír számlák (A4),"},
      {QLatin1Char('E'), "(sz.tipusinfo='E')", " egyszerűsített számlák,"},
      {QLatin1Char('1'),
       "( (sz.tipusinfo='G') AND (char_length(sz.eszamlafile)>0) AND (sz.eszamlafile<>'EDI-INVOICE') )",
       " NAV elektronikus számlák,"},
      {QLatin1Char('2'), "( (sz.tipusinfo='G') AND (sz.eszamlafile='EDI-INVOICE') )", " EDI elektronikus számlák,"},
      {QLatin1Char('K'), "(sz.tipusinfo='K')", " kézi (számlatömbös) számlák,"},
      {QLatin1Char('N'), "(sz.tipusinfo='N')", " nyugtás eladások,"},
  };
  // Six letters are taken as all kinds, so no restriction is needed. This holds as long as the
  // selection contains each letter of the table at most once and nothing else; a seventh kind in
  // the table needs this number raised too.
  if (tipusok.size() == 6)
    return false;
  QStringList feltetelek;
  QString resz = QStringLiteral("bizonylat típusa szerint:");
  // Tells two kinds of empty result apart: no kind selected at all, which must show nothing, and a
  // selected "N" that was passed over because of the receipt flag, which must not block the list.
  bool vanTipus = false;
  for (const Tipus& t : tipusLista) {
    if (!tipusok.contains(t.betu))
      continue;
    vanTipus = true;
    // The letter has already counted as a selection above. With "GN" and the flag set only the
    // condition of G is added.
    if (t.betu == QLatin1Char('N') && nyugta)
      continue;
    feltetelek << QLatin1String(t.sql);
    resz += QString::fromUtf8(t.leiras);
  }
  // An empty selection becomes a condition that never holds; without it the empty list would add
  // no restriction and every kind would be shown.
  if (!vanTipus)
    feltetelek << QStringLiteral("1=0");
  // Empty here only if "N" was the one kind selected and the receipt flag is set. Then neither
  // list gets a piece, yet the function still returns true, since a selection was made.
  if (!feltetelek.isEmpty()) {
    where << QStringLiteral(" AND (") + feltetelek.join(QStringLiteral(" OR ")) + QStringLiteral(") ");
    leiras << resz;
  }
  return true;
}

// Works by exclusion: each character that is not shown adds its own AND, so an invoice must pass
// all of them. An invoice can have two characters at once, such as a correcting invoice that was
// itself cancelled, and then hiding either one hides it.
bool jellegFeltetel(QStringList& where, QStringList& leiras, const TSzamlaSzuroAdatok& a) {
  if (a.Normal && a.Ervenytelenito && a.Ervenytelenitett && a.Modosito && a.Modositott)
    return false;
  // The null filter in the subselect is essential: NOT IN over a list that contains a null is
  // never true in SQL, so a single empty reference would empty the whole register. The table named
  // here has to exist in the session when the query runs.
  const auto hivatkozottNemSzerepel = [](const QString& tabla) {
    return QStringLiteral(" AND (sz.szamlaszam not in (select hivatkozasiszam from ") + tabla +
           QStringLiteral(" where hivatkozasiszam is not null)) ");
  };
  // A normal invoice neither refers to another one nor is referred to. Hiding the normal ones
  // therefore keeps invoices with a reference sign or with their number among the referenced ones.
  // A null in this subselect does no harm, because IN still finds the numbers that are there.
  if (!a.Normal)
    where << QStringLiteral(" AND ((sz.hivatkozasjelzo is not null) or "
                            "(sz.szamlaszam in (select xsz1.hivatkozasiszam from szamla xsz1))) ");
  // The sign is null on invoices that refer to nothing, and null<>'S' is not true in SQL. The
  // second half keeps those invoices in the list; the same goes for 'H' below.
  if (!a.Ervenytelenito)
    where << QStringLiteral(" AND (sz.hivatkozasjelzo<>'S' or sz.hivatkozasjelzo is null)  ");
  if (!a.Ervenytelenitett)
    where << hivatkozottNemSzerepel(QStringLiteral("tempstornozottszamlak"));
  if (!a.Modosito)
    where << QStringLiteral(" AND (sz.hivatkozasjelzo<>'H' or sz.hivatkozasjelzo is null) ");
  if (!a.Modositott)
    where << hivatkozottNemSzerepel(QStringLiteral("temphelyesbitettszamlak"));
  QString resz = QStringLiteral("számla jellege szerint:");
  const std::pair<bool, const char*> reszek[] = {{a.Normal, " normál,"},
                                                 {a.Ervenytelenito, " érvénytelenítő,"},
                                                 {a.Ervenytelenitett, " érvénytelenített,"},
                                                 {a.Modosito, " módosító,"},
                                                 {a.Modositott, " módosított,"}};
  // Names the characters that are shown, while the conditions above were made from those that are
  // not.
  for (const auto& [be, szoveg] : reszek) {
    if (be)
      resz += QString::fromUtf8(szoveg);
  }
  leiras << resz;
  return true;
}

// Two independent choices, each with 0 for yes, 1 for no and other values for no restriction. The
// first concerns a delivery note made from the invoice and reads a column of the invoice; the
// second concerns an invoice made from delivery notes and looks into szallitolevel.
bool szallitolevelFeltetelek(QStringList& where, QStringList& leiras, const TSzamlaSzuroAdatok& a) {
  bool volt = false;
  if (a.SzallitolevelKeszult == 1) {
    where << QStringLiteral(" AND (sz.szallitokeszult is null) ");
    leiras << QStringLiteral("a számlából nem készült szállítólevél,");
    volt = true;
  } else if (a.SzallitolevelKeszult == 0) {
    where << QStringLiteral(" AND (sz.szallitokeszult is not null) ");
    leiras << QStringLiteral("a számlából szállítólevél készült,");
    // The number is a further condition on the same column, in mode 0. Its result can be ignored
    // because the choice itself already counts as a filter.
    SzovegSzures(where, leiras, a.KeszultSzallitolevelSzam, 0, QStringLiteral("sz.szallitokeszult"),
                 QStringLiteral("a számlából készült szállítólevél bizonylatszáma"));
    volt = true;
  }
  // Here too the subselect leaves out nulls, so that delivery notes without an invoice do not make
  // the NOT IN fail for all rows.
  if (a.SzallitolevelAlapjan == 1) {
    where << QStringLiteral(" AND (sz.szamlaszam not in (select szamlakeszult from szallitolevel "
                            "where szamlakeszult is not null)) ");
    leiras << QStringLiteral("a számla nem szállítólevél alapján készült,");
    volt = true;
  } else if (a.SzallitolevelAlapjan == 0) {
    where << QStringLiteral(" AND (sz.szamlaszam in (select szamlakeszult from szallitolevel "
                            "where szamlakeszult is not null ");
    // The subselect is still open at this point. A given number narrows it to delivery notes whose
    // bizonylatszam begins with that text, as the pattern ends with %, and the closing brackets
    // are added after both branches.
    if (a.AlapSzallitolevelSzam.isEmpty()) {
      leiras << QStringLiteral("a számla szállítólevél alapján készült,");
    } else {
      where << QStringLiteral(" AND bizonylatszam like '") + SQLSzovegElokeszites(a.AlapSzallitolevelSzam, true) +
                   QStringLiteral("%'");
      leiras << QStringLiteral("a számla szállítólevél alapján készült: ") + a.AlapSzallitolevelSzam +
                    QLatin1Char(',');
    }
    where << QStringLiteral(" )) ");
    volt = true;
  }
  return volt;
}

// What the line conditions of a document kind differ in.
struct TetelValtozat {
  // Without the dot. tetelFeltetelek adds it for the column names, while GyariszamSzuroFeltetel
  // and the product fee condition get the alias as it is.
  QString alias;
  // Serial number, LOT, discount and warehouse: lines of stock documents.
  bool bizonylatTetel;
  QString megjegyzesFelirat;
  // Compared with termekdij_szamla.tablatipus, so that a line id is only matched with fee rows of
  // its own document kind. The invoice lines use "K" and the incoming invoice lines "B".
  QString termekdijTablaTipus;
  QString termekdijMegjegyzesFelirat;
  QString csakTermekdijasLeiras;
  QString csakNemTermekdijasLeiras;
  // Captions for t.csoport1 to 3 at index 0 to 2. The struct is filled by position, with several
  // strings in a row, so the order of the members must stay in step with the two places that build
  // it.
  QStringList termekcsoportFeliratok;
};

// Filters by the product fee rows that belong to a line: 0 keeps lines with such a row, 1 keeps
// lines without one, and higher values do not restrict. Code, name and clause text are read for 0
// only.
bool termekdijFeltetel(QStringList& where, QStringList& leiras, const TetelValtozat& v, const TTetelSzuroAdatok& a) {
  if (a.Termekdij > 1)
    return false;
  const QString tipus = SQLIdezet(v.termekdijTablaTipus);
  if (a.Termekdij == 1) {
    leiras << v.csakNemTermekdijasLeiras;
    where << QStringLiteral(" AND (") + v.alias + QStringLiteral(".id not in (select tetelsorid from termekdij_szamla "
                                                                 "where tablatipus=") +
                 tipus + QStringLiteral(")) ");
    return true;
  }
  // Opens a subselect that the last piece of the function closes. The conditions on tsz in between
  // land inside it, so code, name and clause must all hold for the same fee row; a line with one
  // row matching the code and another matching the name is not found.
  leiras << v.csakTermekdijasLeiras;
  where << QStringLiteral(" AND (") + v.alias +
               QStringLiteral(".id in (select tsz.tetelsorid from termekdij_szamla tsz where tsz.tablatipus=") + tipus +
               QLatin1Char(' ');
  // The results of the three calls are not needed, since asking for lines with a fee row is
  // already a filter.
  SzovegSzures(where, leiras, a.TermekdijKod, a.TermekdijKodSzurMod, QStringLiteral("tsz.ktkod"),
               QStringLiteral("a termékdíj kód"));
  SzovegSzures(where, leiras, a.TermekdijNev, a.TermekdijNevSzurMod, QStringLiteral("tsz.megnevezes"),
               QStringLiteral("a termékdíj neve"));
  SzovegReszletSzures(where, leiras, a.TermekdijZaradek, a.TermekdijZaradekSzurMod, QStringLiteral("tsz.megjegyzes"),
                      v.termekdijMegjegyzesFelirat);
  where << QStringLiteral(")) ");
  return true;
}

// Common to both line filters; the differences come in through the variant and through raktarak,
// which is null where there is no warehouse list. The query must join the products as t, because
// the product group columns are read from there.
bool tetelFeltetelek(QStringList& where, QStringList& leiras, const TetelValtozat& v, const TTetelSzuroAdatok& a,
                     const TSzuresCsopLista* raktarak, const TSzuresCsopLista& afakulcsok,
                     const TSzuresCsopLista& termekcsoportok1, const TSzuresCsopLista& termekcsoportok2,
                     const TSzuresCsopLista& termekcsoportok3) {
  const QString A = v.alias + QLatin1Char('.');
  bool volt = false;
  // A fixed product is filtered by id in any mode; otherwise the id counts only in mode 3 with a
  // picked row.
  if (a.TermekRogzitett || (a.TermekNevSzurMod == 3 && a.TermekID != 0)) {
    where << QStringLiteral("AND (") + A + QStringLiteral("termekid=") + QString::number(a.TermekID) +
                 QStringLiteral(") ");
    leiras << QStringLiteral("a termék belső sorszáma: ") + QString::number(a.TermekID) + QLatin1Char(',');
    volt = true;
  }
  // A fixed product gets the name condition in addition to the id, and a picked one only the id.
  // For a product that is not fixed the name is searched only while TermekID is 0, so the id has
  // to be cleared when the user goes back to a text mode: id 12 with mode 0 would add neither
  // condition.
  if (a.TermekRogzitett || a.TermekID == 0)
    volt |= szovegMezok(where, leiras, A, {{a.TermekNev, a.TermekNevSzurMod, "termeknev", "a tétel neve"}});
  volt |= szovegMezok(where, leiras, A,
                      {{a.Termekkod, a.TermekkodSzurMod, "termekkod", "a tétel termékkódja"},
                       {a.Cikkszam, a.CikkszamSzurMod, "cikkszam", "a tétel cikkszáma"},
                       {a.Vtsz, a.VtszSzurMod, "vtsz", "a Vtsz/Szj/Teszor"}});
  // Without this flag the serial number, the LOT and, further down, the discount are skipped even
  // if the record holds values for them.
  if (v.bizonylatTetel) {
    volt |= GyariszamSzuroFeltetel(where, leiras, a.GyariSzam, a.GyariSzamSzurMod, v.alias, QStringLiteral("S"),
                                   QString());
    volt |= szovegMezok(where, leiras, A, {{a.LOT, a.LOTSzurMod, "lotazonosito", "a tétel LOT azonosítója"}});
  }
  volt |= szovegMezok(where, leiras, A, {{a.Mee, a.MeeSzurMod, "mee", "a tétel mennyiségi egysége"}});
  // The caption in the record decides which price column is searched. The text must match the one
  // set by TetelSzuroAdatokAlaphelyzet exactly; any other text, even an empty one, selects the
  // gross price. Whoever rewords the caption has to do it in both places.
  const bool netto = a.EgysegarFelirat == QStringLiteral("Nettó egységár:");
  volt |= szamMezok(where, leiras,
                    {{a.MennyisegTol, a.MennyisegIg, A + QStringLiteral("mennyiseg"), "a tételnél megadott mennyiség"},
                     {a.EgysegarTol, a.EgysegarIg, A + (netto ? QStringLiteral("egysegarnetto") : QStringLiteral("egysegarbrutto")),
                      netto ? "a tétel nettó eladási egységára" : "a tétel bruttó eladási egységára"},
                     {a.NettoTol, a.NettoIg, A + QStringLiteral("netto"), "a tétel nettó összege"},
                     {a.AfaTol, a.AfaIg, A + QStringLiteral("afa"), "a tétel ÁFA értéke"},
                     {a.BruttoTol, a.BruttoIg, A + QStringLiteral("brutto"), "a tétel bruttó összege"}});
  // A separate call, because the discount exists only for the variant with document lines, and the
  // list in braces above cannot leave an entry out.
  if (v.bizonylatTetel)
    volt |= szamMezok(where, leiras,
                      {{a.KedvezmenyTol, a.KedvezmenyIg, A + QStringLiteral("kedvezmeny"), "a tételre adott kedvezmény %-ban"}});
  volt |= SzovegReszletSzures(where, leiras, a.Megjegyzes, a.MegjegyzesSzurMod, A + QStringLiteral("megjegyzes"),
                              v.megjegyzesFelirat);
  // The pointer serves as the switch: null means that the lines have no warehouse condition at
  // all, which differs from a list with no ticks.
  if (raktarak)
    volt |= CsoportSzures(where, leiras, *raktarak, A + QStringLiteral("raktarid"), QStringLiteral("érintett raktár"));
  // The VAT key is a column of the line, while the groups belong to the product. value() gives an
  // empty caption instead of failing when the caller passed fewer than three.
  volt |= csoportMezok(where, leiras,
                       {{afakulcsok, A + QStringLiteral("afakod"), QStringLiteral("a tétel ÁFA kulcsa")},
                        {termekcsoportok1, QStringLiteral("t.csoport1"), v.termekcsoportFeliratok.value(0)},
                        {termekcsoportok2, QStringLiteral("t.csoport2"), v.termekcsoportFeliratok.value(1)},
                        {termekcsoportok3, QStringLiteral("t.csoport3"), v.termekcsoportFeliratok.value(2)}});
  volt |= termekdijFeltetel(where, leiras, v, a);
  return volt;
}

// Order number, filing number and partner of customer and supplier orders.
template <typename Rendeles>
bool rendelesFejFeltetelek(QStringList& where, QStringList& leiras, const Rendeles& a, const QString& partnerNevOszlop) {
  // Works for both order records because they name these fields alike; renaming one in a single
  // record breaks the compilation of that use. Both queries must call the order table m.
  bool volt = SzamTartomanySzures(where, leiras, a.SorszamTol, a.SorszamIg, QStringLiteral("m.id"),
                                  QStringLiteral("a megrendelés sorszáma"));
  volt |= szovegMezok(where, leiras, QString(), {{a.Iktatoszam, a.IktatoszamSzurMod, "m.iktatoszam", "az iktatószám"}});
  // The name column is a parameter because the two kinds differ: customer orders search the name
  // stored in the order, m.ugyfelnev, and supplier orders the one in the partner's data,
  // u.szlanev.
  volt |= partnerFeltetel(where, leiras, QStringLiteral("m.ugyfelid"), a.PartnerID, a.PartnerNev, a.PartnerNevSzurMod,
                          partnerNevOszlop);
  return volt;
}

// The three amounts of an order's head, read from fields that both order records share.
template <typename Rendeles>
bool rendelesOsszegFeltetelek(QStringList& where, QStringList& leiras, const Rendeles& a) {
  return szamMezok(where, leiras,
                   {{a.NettoTol, a.NettoIg, QStringLiteral("m.netto"), "a megrendelés nettó végösszeg"},
                    {a.AfaTol, a.AfaIg, QStringLiteral("m.afa"), "a megrendelés ÁFA értéke"},
                    {a.BruttoTol, a.BruttoIg, QStringLiteral("m.brutto"), "a megrendelés bruttó végösszeg"}});
}

// The eight parameters after the output lists have the same type, so a swapped pair compiles and
// filters the wrong column. The partner groups are read from u, which the query has to join.
bool rendelesCsoportFeltetelek(QStringList& where, QStringList& leiras, const TSzuresCsopLista& devizanemek,
                               const TSzuresCsopLista& fizmodok, const TSzuresCsopLista& szallmodok,
                               const TSzuresCsopLista& csoportok, const TSzuresCsopLista& partnercsoportok1,
                               const TSzuresCsopLista& partnercsoportok2, const TSzuresCsopLista& partnercsoportok3,
                               const TSzuresCsopLista& felhasznalok) {
  return csoportMezok(where, leiras,
                      {{devizanemek, QStringLiteral("m.devizanem"), QStringLiteral("a megrendelés pénzneme")},
                       {fizmodok, QStringLiteral("m.fizmodkod"), QStringLiteral("a fizetési mód")},
                       {szallmodok, QStringLiteral("m.szallmodkod"), QStringLiteral("a szállítási mód")},
                       {csoportok, QStringLiteral("m.csoport1"), QStringLiteral("a megrendelés csoport")},
                       {partnercsoportok1, QStringLiteral("u.csoport1"), partnercsoportFelirat(1)},
                       {partnercsoportok2, QStringLiteral("u.csoport2"), partnercsoportFelirat(2)},
                       {partnercsoportok3, QStringLiteral("u.csoport3"), partnercsoportFelirat(3)},
                       {felhasznalok, QStringLiteral("m.felhasznalonev"), QStringLiteral("a felhasználó neve")}});
}

// Session table of the invoice numbers that invoices of the reference kind refer to.
void hivatkozottSzamlakTempTabla(const QString& tabla, const QString& jelzo) {
  // A temp table is visible only in the session that made it, so the register's query has to run
  // on this same connection.
  Lekerdezes q(MainConnection);
  // Clears away the table of an earlier call first, because CREATE TEMP TABLE fails if the name is
  // already taken.
  q.ExecSQL(TempTablaTorlesSQL(tabla));
  // The table is a snapshot: invoices recorded later are missing from it until the function runs
  // again. Empty reference numbers are copied as well, which is why jellegFeltetel filters out
  // nulls when it reads the table.
  q.ExecSQL(QStringLiteral("CREATE TEMP TABLE ") + tabla +
            QStringLiteral(" AS select hivatkozasiszam from szamla where hivatkozasjelzo=") + SQLIdezet(jelzo));
}

}  // namespace

void TetelSzuroAdatokAlaphelyzet(TTetelSzuroAdatok& adatok) {
  adatok = TTetelSzuroAdatok();
  // Any stored value other than "0" means gross prices, and "0" is also the fallback. The chosen
  // text is more than a caption, since tetelFeltetelek picks the price column by it.
  adatok.EgysegarFelirat = BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) != QStringLiteral("0")
                               ? QStringLiteral("Bruttó egységár:")
                               : QStringLiteral("Nettó egységár:");
}

void SzamlaSzuroAdatokAlaphelyzet(TSzamlaSzuroAdatok& adatok, TSzuresCsopLista& devizanemek,
                                  TSzuresCsopLista& fizmodok, TSzuresCsopLista& navStatuszok,
                                  TSzuresCsopLista& szamlacsoportok, TSzuresCsopLista& partnercsoportok1,
                                  TSzuresCsopLista& partnercsoportok2, TSzuresCsopLista& partnercsoportok3,
                                  TSzuresCsopLista& raktarak, TSzuresCsopLista& afakulcsok,
                                  TSzuresCsopLista& termekcsoportok1, TSzuresCsopLista& termekcsoportok2,
                                  TSzuresCsopLista& termekcsoportok3, TSzuresCsopLista& felhasznalok) {
  // A list that is not named in these braces keeps its ticks over a reset, so a new check list of
  // the invoice filter has to be added here as well as to the parameters.
  alaphelyzet(adatok, {&devizanemek, &fizmodok, &navStatuszok, &szamlacsoportok, &partnercsoportok1, &partnercsoportok2,
                       &partnercsoportok3, &raktarak, &afakulcsok, &termekcsoportok1, &termekcsoportok2,
                       &termekcsoportok3, &felhasznalok});
}

void MegrendelesSzuroAdatokAlaphelyzet(TMegrendelesSzuroAdatok& adatok, TSzuresCsopLista& devizanemek,
                                       TSzuresCsopLista& fizmodok, TSzuresCsopLista& szallmodok,
                                       TSzuresCsopLista& csoportok, TSzuresCsopLista& partnercsoportok1,
                                       TSzuresCsopLista& partnercsoportok2, TSzuresCsopLista& partnercsoportok3,
                                       TSzuresCsopLista& raktarak, TSzuresCsopLista& afakulcsok,
                                       TSzuresCsopLista& termekcsoportok1, TSzuresCsopLista& termekcsoportok2,
                                       TSzuresCsopLista& termekcsoportok3, TSzuresCsopLista& felhasznalok) {
  // The same reset for customer orders, with the shipping methods and order groups among the
  // lists.
  alaphelyzet(adatok, {&devizanemek, &fizmodok, &szallmodok, &csoportok, &partnercsoportok1, &partnercsoportok2,
                       &partnercsoportok3, &raktarak, &afakulcsok, &termekcsoportok1, &termekcsoportok2,
                       &termekcsoportok3, &felhasznalok});
}

void SzallMegrendelesSzuroAdatokAlaphelyzet(TSzallMegrendelesSzuroAdatok& adatok, TSzuresCsopLista& devizanemek,
                                            TSzuresCsopLista& fizmodok, TSzuresCsopLista& szallmodok,
                                            TSzuresCsopLista& csoportok, TSzuresCsopLista& partnercsoportok1,
                                            TSzuresCsopLista& partnercsoportok2,
                                            TSzuresCsopLista& partnercsoportok3, TSzuresCsopLista& raktarak,
                                            TSzuresCsopLista& afakulcsok, TSzuresCsopLista& termekcsoportok1,
                                            TSzuresCsopLista& termekcsoportok2, TSzuresCsopLista& termekcsoportok3,
                                            TSzuresCsopLista& felhasznalok) {
  // The lists are those of the customer orders; the different record type alone decides which
  // defaults are restored.
  alaphelyzet(adatok, {&devizanemek, &fizmodok, &szallmodok, &csoportok, &partnercsoportok1, &partnercsoportok2,
                       &partnercsoportok3, &raktarak, &afakulcsok, &termekcsoportok1, &termekcsoportok2,
                       &termekcsoportok3, &felhasznalok});
}

// Collects the numbers that cancelling invoices, those with the sign 'S', refer to. Needed before
// a query in which Ervenytelenitett is off; the table name must match the one in jellegFeltetel.
void StornozottSzamlakTempTabla() {
  hivatkozottSzamlakTempTabla(QStringLiteral("tempstornozottszamlak"), QStringLiteral("S"));
}

// The same for correcting invoices with the sign 'H', needed when Modositott is off.
void HelyesbitettSzamlakTempTabla() {
  hivatkozottSzamlakTempTabla(QStringLiteral("temphelyesbitettszamlak"), QStringLiteral("H"));
}

// Conditions on the head of an invoice. The query must name the invoices sz and the partners u;
// line conditions are not included and come from TetelSzuroFeltetelek.
bool SzamlaSzuroFeltetelek(QStringList& where, QStringList& leiras, const TSzamlaSzuroAdatok& a,
                           const TSzuresCsopLista& devizanemek, const TSzuresCsopLista& fizmodok,
                           const TSzuresCsopLista& navStatuszok, const TSzuresCsopLista& szamlacsoportok,
                           const TSzuresCsopLista& partnercsoportok1, const TSzuresCsopLista& partnercsoportok2,
                           const TSzuresCsopLista& partnercsoportok3, const TSzuresCsopLista& felhasznalok,
                           bool nyugta) {
  where << QStringLiteral("AND (sz.tipusinfo<>'F') ");
  // The exclusion of tipusinfo 'F' just added applies in every case and does not count as a
  // filter: the result starts here, so an empty record still reports no filter.
  bool volt = SzamTartomanySzures(where, leiras, a.SorszamTol, a.SorszamIg, QStringLiteral("sz.szamlasorszam"),
                                  QStringLiteral("a számla sorszáma"));
  volt |= szovegMezok(where, leiras, QString(), {{a.Szamlaszam, a.SzamlaszamSzurMod, "sz.szamlaszam", "a számlaszám"}});
  // Follows the same rule as the product of a line: fixed, or picked in mode 3.
  if (a.PartnerRogzitett || (a.PartnerNevSzurMod == 3 && a.PartnerID != 0))
    volt |= partnerAzonositoFeltetel(where, leiras, QStringLiteral("sz.ugyfelid"), a.PartnerID);
  // A fixed partner is also searched by name. Otherwise the name counts only while PartnerID is 0,
  // unlike in partnerFeltetel, where a mode other than 3 is enough to ignore the id.
  if (a.PartnerRogzitett || a.PartnerID == 0)
    volt |= szovegMezok(where, leiras, QString(), {{a.PartnerNev, a.PartnerNevSzurMod, "sz.ugyfelnev", "a partner neve"}});
  volt |= datumMezok(where, leiras,
                     {{a.KeltTol, a.KeltIg, "sz.kelt", "a számla kelte"},
                      {a.TeljesitesTol, a.TeljesitesIg, "sz.teljesites", "a teljesítés dátuma"},
                      {a.EsedekessegTol, a.EsedekessegIg, "sz.esedekesseg", "a fizetési határidő"},
                      {a.KiegyenlitesTol, a.KiegyenlitesIg, "sz.kiegyenlites", "a kiegyenlítés dátuma"}});
  // The outstanding amount is calculated from what is payable and what was settled: fizetendo 1000
  // and kiegyenlitve 400 are compared with the bounds as 600.
  volt |= szamMezok(where, leiras,
                    {{a.NettoTol, a.NettoIg, QStringLiteral("sz.netto"), "a számla nettó végösszeg"},
                     {a.AfaTol, a.AfaIg, QStringLiteral("sz.afa"), "a számla ÁFA értéke"},
                     {a.BruttoTol, a.BruttoIg, QStringLiteral("sz.brutto"), "a számla bruttó végösszeg"},
                     {a.KintlevosegTol, a.KintlevosegIg, QStringLiteral("(sz.fizetendo-sz.kiegyenlitve)"),
                      "a számla kintlévősége"}});
  // The notes above and below the invoice go through a separate function that also needs the
  // table's name, not just the aliased column.
  volt |= RichSzovegSzures(where, leiras, a.FelsoMegjegyzes, a.FelsoMegjegyzesSzurMod, QStringLiteral("szamla"),
                           QStringLiteral("sz.felsomegjegyzes"), QStringLiteral("a számla felső megjegyzése"));
  volt |= RichSzovegSzures(where, leiras, a.AlsoMegjegyzes, a.AlsoMegjegyzesSzurMod, QStringLiteral("szamla"),
                           QStringLiteral("sz.alsomegjegyzes"), QStringLiteral("a számla alsó megjegyzése"));
  volt |= csoportMezok(where, leiras,
                       {{devizanemek, QStringLiteral("sz.devizanem"), QStringLiteral("a számla pénzneme")},
                        {fizmodok, QStringLiteral("sz.fizmodkod"), QStringLiteral("a fizetési mód")},
                        {navStatuszok, QStringLiteral("sz.navstatus"), QStringLiteral("a NAV állapot")},
                        {szamlacsoportok, QStringLiteral("sz.csoport1"), QStringLiteral("a számlacsoport")},
                        {partnercsoportok1, QStringLiteral("u.csoport1"), partnercsoportFelirat(1)},
                        {partnercsoportok2, QStringLiteral("u.csoport2"), partnercsoportFelirat(2)},
                        {partnercsoportok3, QStringLiteral("u.csoport3"), partnercsoportFelirat(3)},
                        {felhasznalok, QStringLiteral("sz.felhasznalonev"), QStringLiteral("a felhasználó neve")}});
  volt |= tipusFeltetel(where, leiras, a.Tipusok, nyugta);
  volt |= jellegFeltetel(where, leiras, a);
  // The order follows KiegyenlitesEsetek: settled in time, settled late, outstanding in time,
  // overdue, overpaid.
  volt |= kiegyenlitesFeltetel(where, leiras, QStringLiteral("sz"),
                               {a.HataridonBelulKiegyenlitett, a.KesedelmesenKiegyenlitett,
                                a.HataridonBeluliKintlevoseg, a.LejartKintlevoseg, a.Tulfizetes},
                               QStringLiteral("kintlévőség"));
  // A flag that was never set may be null, so the "not sent" side accepts null next to values
  // other than 'T'. The same is done for the stock movement below.
  volt |= valasztasFeltetel(where, leiras, a.EmailKuldve, QStringLiteral(" AND (sz.kikuldve='T') "),
                            QStringLiteral("e-mailben kiküldve,"),
                            QStringLiteral(" AND ( (sz.kikuldve<>'T') or (sz.kikuldve is NULL) ) "),
                            QStringLiteral("még nincs e-mailben kiküldve,"));
  volt |= valasztasFeltetel(where, leiras, a.Nyomtatott, QStringLiteral(" AND (sz.peldanyszam>0) "),
                            QStringLiteral("csak a már nyomtatott számlák,"), QStringLiteral(" AND (sz.peldanyszam=0) "),
                            QStringLiteral("csak a még nem nyomtatott számlák,"));
  volt |= valasztasFeltetel(where, leiras, a.Keszletmozgas, QStringLiteral(" AND (sz.keszletkezeles='T') "),
                            QStringLiteral("csak a készletmozgással járó számlák,"),
                            QStringLiteral(" AND (sz.keszletkezeles<>'T' or sz.keszletkezeles is null) "),
                            QStringLiteral("csak a készletmozgással nem járó számlák,"));
  volt |= szallitolevelFeltetelek(where, leiras, a);
  return volt;
}

// Line conditions for documents with serial number, LOT, discount and warehouse. The alias of the
// lines is free and given without a dot, but the products must be joined as t.
bool TetelSzuroFeltetelek(QStringList& where, QStringList& leiras, const QString& tetelAlias,
                          const TTetelSzuroAdatok& adatok, const TSzuresCsopLista& raktarak,
                          const TSzuresCsopLista& afakulcsok, const TSzuresCsopLista& termekcsoportok1,
                          const TSzuresCsopLista& termekcsoportok2, const TSzuresCsopLista& termekcsoportok3) {
  // Filled by position in the order of the members of TetelValtozat. The captions are read from
  // the settings on each call, so a renamed group shows up the next time the filter is built.
  const TetelValtozat valtozat{tetelAlias,
                               true,
                               QStringLiteral("a tétel megjegyzése"),
                               QStringLiteral("K"),
                               QStringLiteral("a termékdíj záradékszöveg"),
                               QStringLiteral("csak a termékdíjas számlák (sorok) megjelenítése,"),
                               QStringLiteral("csak a nem termékdíjas számlák (sorok) megjelenítése,"),
                               termekcsoportFeliratok()};
  return tetelFeltetelek(where, leiras, valtozat, adatok, &raktarak, afakulcsok, termekcsoportok1, termekcsoportok2,
                         termekcsoportok3);
}

// Conditions on the head of a customer order, over the orders as m and the partners as u. The
// addresses and contact data are searched in the order's own columns, not in the partner's data.
bool MegrendelesSzuroFeltetelek(QStringList& where, QStringList& leiras, const TMegrendelesSzuroAdatok& a,
                                const TSzuresCsopLista& devizanemek, const TSzuresCsopLista& fizmodok,
                                const TSzuresCsopLista& szallmodok, const TSzuresCsopLista& csoportok,
                                const TSzuresCsopLista& partnercsoportok1, const TSzuresCsopLista& partnercsoportok2,
                                const TSzuresCsopLista& partnercsoportok3, const TSzuresCsopLista& felhasznalok) {
  bool volt = rendelesFejFeltetelek(where, leiras, a, QStringLiteral("m.ugyfelnev"));
  // Here the alias is passed once for the long list, so the column names stand without it; the
  // single conditions elsewhere in the function write "m." themselves.
  volt |= szovegMezok(where, leiras, QStringLiteral("m."),
                      {{a.SzlaOrszag, a.SzlaOrszagSzurMod, "szlaorszag", "a számlázási címnél az ország"},
                       {a.SzlaIrsz, a.SzlaIrszSzurMod, "szlairsz", "a számlázási címnél az irányítószám"},
                       {a.SzlaVaros, a.SzlaVarosSzurMod, "szlavaros", "a számlázási címnél a város"},
                       {a.SzlaCim, a.SzlaCimSzurMod, "szlacim", "a számlázási cím"},
                       {a.PosNev, a.PosNevSzurMod, "posnev", "a postázási címnél a címzett neve"},
                       {a.PosOrszag, a.PosOrszagSzurMod, "posorszag", "a postázási címnél az ország"},
                       {a.PosIrsz, a.PosIrszSzurMod, "posirsz", "a postázási címnél az irányítószám"},
                       {a.PosVaros, a.PosVarosSzurMod, "posvaros", "a postázási címnél a város"},
                       {a.PosCim, a.PosCimSzurMod, "poscim", "a postázási cím"},
                       {a.Kapcsolattarto, a.KapcsolattartoSzurMod, "kapcsolattarto", "a kapcsolattartó neve"},
                       {a.Telefon, a.TelefonSzurMod, "telefon", "a telefonszám"},
                       {a.Fax, a.FaxSzurMod, "fax", "a FAX száma"},
                       {a.Email, a.EmailSzurMod, "email", "az e-mail cím"},
                       {a.Adoszam, a.AdoszamSzurMod, "adoszam", "az adószám"},
                       {a.EUAdoszam, a.EUAdoszamSzurMod, "euadoszam", "az EU adószám"}});
  volt |= datumMezok(where, leiras,
                     {{a.KeltTol, a.KeltIg, "m.kelt", "a megrendelés kelte"},
                      {a.HataridoTol, a.HataridoIg, "m.hatarido", "a vállalási határidő"},
                      {a.ElintezveTol, a.ElintezveIg, "m.elintezve", "a rendelés elintézve"}});
  volt |= rendelesOsszegFeltetelek(where, leiras, a);
  volt |= szovegMezok(where, leiras, QString(), {{a.Kuponkod, a.KuponkodSzurMod, "m.kuponkod", "a kuponkód"}});
  volt |= SzovegReszletSzures(where, leiras, a.Megjegyzes, a.MegjegyzesSzurMod, QStringLiteral("m.megjegyzes"),
                              QStringLiteral("a megrendeléshez fűzött megjegyzés"));
  volt |= rendelesCsoportFeltetelek(where, leiras, devizanemek, fizmodok, szallmodok, csoportok, partnercsoportok1,
                                     partnercsoportok2, partnercsoportok3, felhasznalok);
  // With all four states shown nothing is added, and the description does not mention the state.
  if (!(a.UjRendeles && a.Folyamatban && a.Kiadva && a.Elintezett)) {
    // The SQL of an entry is its exclusion, added when the state is hidden, while the words are
    // used when it is shown.
    struct Allapot {
      bool mutat;
      const char* resz;
      const char* kizaras;
    };
    // A new order is one whose statusz is null. The other three exclusions must let null through
    // explicitly, or hiding one of them would hide the new orders too.
    const Allapot allapotok[] = {
        {a.UjRendeles, " új rendelés,", " AND (m.statusz is not null) "},
        {a.Folyamatban, " folyamatban,", " AND (m.statusz<>'F' or m.statusz is null) "},
        {a.Kiadva, " kiadva,", " AND (m.statusz<>'K' or m.statusz is null) "},
        {a.Elintezett, " elintézett,", " AND (m.statusz<>'E' or m.statusz is null) "},
    };
    QString resz = QStringLiteral("a megrendelés állapota szerint:");
    // With only the new and the issued orders shown, the SQL gets the exclusions of 'F' and 'E',
    // and the description reads " új rendelés, kiadva,".
    for (const Allapot& al : allapotok) {
      if (al.mutat)
        resz += QString::fromUtf8(al.resz);
      else
        where << QLatin1String(al.kizaras);
    }
    leiras << resz;
    volt = true;
  }
  volt |= valasztasFeltetel(where, leiras, a.Foglalas, QStringLiteral(" AND (m.foglalas='T') "),
                            QStringLiteral("foglalás szerint: aktív,"),
                            QStringLiteral(" AND (m.foglalas is null or m.foglalas<>'T') "),
                            QStringLiteral("foglalás szerint: inaktív,"));
  return volt;
}

bool SzallMegrendelesSzuroFeltetelek(QStringList& where, QStringList& leiras, const TSzallMegrendelesSzuroAdatok& a,
                                     const TSzuresCsopLista& devizanemek, const TSzuresCsopLista& fizmodok,
                                     const TSzuresCsopLista& szallmodok, const TSzuresCsopLista& csoportok,
                                     const TSzuresCsopLista& partnercsoportok1,
                                     const TSzuresCsopLista& partnercsoportok2,
                                     const TSzuresCsopLista& partnercsoportok3,
                                     const TSzuresCsopLista& felhasznalok) {
  // Supplier orders have the partner's name taken from u.szlanev, so u must be joined whenever a
  // name is searched.
  bool volt = rendelesFejFeltetelek(where, leiras, a, QStringLiteral("u.szlanev"));
  volt |= datumMezok(where, leiras,
                     {{a.KeltTol, a.KeltIg, "m.kelt", "a megrendelés kelte"},
                      {a.VallHataridoTol, a.VallHataridoIg, "m.vallhatarido", "vállalási határidő"},
                      {a.FeladvaTol, a.FeladvaIg, "m.feladva", "feladva"},
                      {a.BeerkezettTol, a.BeerkezettIg, "m.beerkezett", "beérkezett"}});
  volt |= rendelesOsszegFeltetelek(where, leiras, a);
  volt |= SzovegReszletSzures(where, leiras, a.Megjegyzes, a.MegjegyzesSzurMod, QStringLiteral("m.megjegyzes"),
                              QStringLiteral("a megrendeléshez fűzött megjegyzés"));
  volt |= rendelesCsoportFeltetelek(where, leiras, devizanemek, fizmodok, szallmodok, csoportok, partnercsoportok1,
                                     partnercsoportok2, partnercsoportok3, felhasznalok);
  // The state is worked out from two dates instead of a status column. An arrival date means
  // arrived, even if the order date feladva is empty; without it feladva decides between under way
  // and new. Each order therefore has exactly one state.
  if (!(a.UjRendeles && a.SzallitasAlatt && a.Beerkezett)) {
    // Unlike for the customer orders, the SQL here describes the state that is shown, so the
    // entries are joined with OR.
    struct Allapot {
      bool mutat;
      const char* sql;
      const char* resz;
    };
    const Allapot allapotok[] = {
        {a.UjRendeles, " ((m.feladva is null) and (m.beerkezett is null)) ", " új rendelés,"},
        {a.SzallitasAlatt, " ((m.feladva is not null) and (m.beerkezett is null)) ", " szállítás alatt,"},
        {a.Beerkezett, " (m.beerkezett is not null) ", " beérkezett,"},
    };
    QStringList feltetelek;
    QString resz = QStringLiteral("a megrendelés állapota szerint:");
    for (const Allapot& al : allapotok) {
      if (!al.mutat)
        continue;
      // The OR is an element of its own because the whole list is appended to "where" piece by
      // piece, between the opening and the closing bracket. The check keeps an OR from standing
      // before the first shown state.
      if (!feltetelek.isEmpty())
        feltetelek << QStringLiteral(" OR ");
      feltetelek << QLatin1String(al.sql);
      resz += QString::fromUtf8(al.resz);
    }
    where << QStringLiteral(" AND (") << (feltetelek.isEmpty() ? QStringList{QStringLiteral("1=0")} : feltetelek)
          << QStringLiteral(" ) ");
    leiras << resz;
    volt = true;
  }
  return volt;
}

// Conditions on the head of an incoming invoice, over b and the partners as u. The captions of the
// partner groups come from the caller instead of the settings; missing ones turn into empty
// labels.
bool BejovoszamlaSzuroFeltetelek(QStringList& where, QStringList& leiras, const TBejovoszamlaSzuroAdatok& a,
                                 const TSzuresCsopLista& devizanemek, const TSzuresCsopLista& fizmodok,
                                 const TSzuresCsopLista& szamlacsoportok, const TSzuresCsopLista& partnercsoportok1,
                                 const TSzuresCsopLista& partnercsoportok2,
                                 const TSzuresCsopLista& partnercsoportok3,
                                 const QStringList& partnercsoportFeliratok) {
  bool volt = SzamTartomanySzures(where, leiras, a.SorszamTol, a.SorszamIg, QStringLiteral("b.id"),
                                  QStringLiteral("a bejövő számla sorszáma"));
  volt |= szovegMezok(where, leiras, QString(), {{a.Szamlaszam, a.SzamlaszamSzurMod, "b.szamlaszam", "a bizonylatszám"}});
  volt |= partnerFeltetel(where, leiras, QStringLiteral("b.ugyfelid"), a.PartnerID, a.PartnerNev, a.PartnerNevSzurMod,
                          QStringLiteral("u.szlanev"));
  volt |= datumMezok(where, leiras,
                     {{a.KeltTol, a.KeltIg, "b.kelt", "a számla kelte"},
                      {a.TeljesitesTol, a.TeljesitesIg, "b.teljesites", "a teljesítés dátuma"},
                      {a.EsedekessegTol, a.EsedekessegIg, "b.esedekesseg", "a fizetési határidő"},
                      {a.KiegyenlitesTol, a.KiegyenlitesIg, "b.kiegyenlites", "a kiegyenlítés dátuma"}});
  volt |= szamMezok(where, leiras,
                    {{a.NettoTol, a.NettoIg, QStringLiteral("b.netto"), "a száma nettó végösszeg"},
                     {a.AfaTol, a.AfaIg, QStringLiteral("b.afa"), "a számla ÁFA értéke"},
                     {a.BruttoTol, a.BruttoIg, QStringLiteral("b.brutto"), "a számla bruttó végösszeg"},
                     {a.TartozasTol, a.TartozasIg, QStringLiteral("(b.fizetendo-b.kiegyenlitve)"), "a tartozás összege"}});
  volt |= SzovegReszletSzures(where, leiras, a.Megjegyzes, a.MegjegyzesSzurMod, QStringLiteral("b.megjegyzes"),
                              QStringLiteral("a számlához fűzött megjegyzés"));
  volt |= csoportMezok(where, leiras,
                       {{devizanemek, QStringLiteral("b.devizanem"), QStringLiteral("a számla pénzneme")},
                        {fizmodok, QStringLiteral("b.fizmodkod"), QStringLiteral("a fizetési mód")},
                        {szamlacsoportok, QStringLiteral("b.csoport1"), QStringLiteral("a számlacsoport")},
                        {partnercsoportok1, QStringLiteral("u.csoport1"), partnercsoportFeliratok.value(0)},
                        {partnercsoportok2, QStringLiteral("u.csoport2"), partnercsoportFeliratok.value(1)},
                        {partnercsoportok3, QStringLiteral("u.csoport3"), partnercsoportFeliratok.value(2)}});
  // By position, Kiegyenlitett stands for settled in time and Kintlevoseg for outstanding but not
  // yet overdue. The last argument makes the description speak of a debt, since here the company
  // owes the money.
  volt |= kiegyenlitesFeltetel(where, leiras, QStringLiteral("b"),
                               {a.Kiegyenlitett, a.Keskiegyenlitett, a.Kintlevoseg, a.LejartKintlevoseg, a.Tulfizetes},
                               QStringLiteral("tartozás"));
  // The check on the trimmed text avoids a subselect without a path condition, which would
  // restrict the list to invoices with an attachment. The path condition is placed inside the
  // subselect, so it applies to attachments of kind 'B' only.
  if (!a.Filepath.trimmed().isEmpty()) {
    where << QStringLiteral("AND (b.id in (select cs.fejid from csatolmanyok cs where cs.fejtipus='B' ");
    SzovegReszletSzures(where, leiras, a.Filepath, a.FilepathSzurMod, QStringLiteral("cs.filepath"),
                        QStringLiteral("a fájlhivatkozás"));
    where << QStringLiteral(")) ");
    volt = true;
  }
  // Zero or less means that no receipt number was given. The number is that of the receipt, and
  // the invoice is found through the receipt's bejszlaid.
  if (a.BevetelezesID > 0) {
    where << QStringLiteral(" AND (b.id in (select bev.bejszlaid from bevetbizonylat bev where bev.id=") +
                 QString::number(a.BevetelezesID) + QStringLiteral(")) ");
    leiras << QStringLiteral("bevételezés sorszáma: ") + QString::number(a.BevetelezesID) + QLatin1Char(',');
    volt = true;
  }
  // The bejszlaid>0 matters most for the second choice: it drops receipts with an empty reference,
  // whose null would make the NOT IN fail for all invoices.
  volt |= valasztasFeltetel(
      where, leiras, a.Bevetelezes,
      QStringLiteral(" AND (b.id in (select bev.bejszlaid from bevetbizonylat bev where bev.bejszlaid>0)) "),
      QStringLiteral("van kapcsolódó bevételezés,"),
      QStringLiteral(" AND (b.id not in (select bev.bejszlaid from bevetbizonylat bev where bev.bejszlaid>0)) "),
      QStringLiteral("nincs kapcsolódó bevételezés,"));
  return volt;
}

// Line conditions of incoming invoices, with the alias fixed as bt. Serial number, LOT, discount
// and warehouse values in the record have no effect here.
bool BejovoszamlaTetelSzuroFeltetelek(QStringList& where, QStringList& leiras, const TTetelSzuroAdatok& adatok,
                                      const TSzuresCsopLista& afakulcsok, const TSzuresCsopLista& termekcsoportok1,
                                      const TSzuresCsopLista& termekcsoportok2,
                                      const TSzuresCsopLista& termekcsoportok3,
                                      const QStringList& termekcsoportFeliratok) {
  // The false turns off the conditions that belong to stock documents, and "B" selects the fee
  // rows of incoming invoices. The parameter termekcsoportFeliratok hides the function of the same
  // name, so these captions are the caller's.
  const TetelValtozat valtozat{QStringLiteral("bt"),
                               false,
                               QStringLiteral("a tételhez fűzött megjegyzés"),
                               QStringLiteral("B"),
                               QStringLiteral("a termékdíj megjegyzés"),
                               QStringLiteral("csak a termékdíjas számlák megjelenítése,"),
                               QStringLiteral("csak a nem termékdíjas számlák megjelenítése,"),
                               termekcsoportFeliratok};
  // The null pointer leaves out the warehouse condition, in line with the variant above.
  return tetelFeltetelek(where, leiras, valtozat, adatok, nullptr, afakulcsok, termekcsoportok1, termekcsoportok2,
                         termekcsoportok3);
}
