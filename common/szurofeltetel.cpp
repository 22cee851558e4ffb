/*
 * Turns filter values into two parallel lists: SQL pieces for a where clause and Hungarian phrases
 * describing them. The condition functions append to both lists, their SQL opening with " AND "
 * and their phrases ending in a comma, which SzuresLeirasLezaras finally turns into a full stop.
 * Group filters keep an array of values and captions beside a list widget, tied by row index. The
 * loaders fill the array and draw the rows, the tick functions move ticks between the two, and the
 * ticked values become an OR chain.
 */
#include "common/szurofeltetel.h"

#include <QListWidget>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "common/beallitasok.h"
#include "common/szamok.h"
#include "platform/db/sqlszoveg.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

const QString kAnd = QStringLiteral(" AND ");
// Marks a group entry that stands for a missing value; CsoportFeltetelSQL compares Ertek with it
// and writes "is NULL", as "= NULL" would match no row.
const QString kNullErtek = QStringLiteral("NULL");

// Modes of the text conditions.
enum SzovegMod : quint8 { Kezdodik = 0, Pontosan = 1, Tartalmazza = 2, Torzsbol = 3 };

// The modes run from 0 without gaps and the type is unsigned, so the upper bound is enough.
bool ismertMod(quint8 mod) { return mod <= Torzsbol; }

// The column's condition in the mode: starts with, contains, or equals.
QString szovegFeltetel(const QString& oszlop, const QString& ertek, quint8 mod) {
  // The like branches write their own quotes around the prepared text, while SQLIdezet supplies
  // the whole literal. Column t.nev with "abc" gives t.nev like 'abc%' in mode 0 and t.nev like
  // '%abc%' in mode 2. Modes 1 and 3 both end in the equality.
  switch (mod) {
    case Kezdodik:
      return oszlop + QStringLiteral(" like '") + SQLSzovegElokeszites(ertek, true) + QStringLiteral("%'");
    case Tartalmazza:
      return oszlop + QStringLiteral(" like '%") + SQLSzovegElokeszites(ertek, true) + QStringLiteral("%'");
    default:
      return oszlop + QStringLiteral(" = ") + SQLIdezet(ertek);
  }
}

QString szovegLeiras(const QString& felirat, const QString& ertek, quint8 mod) {
  // The phrase has to end in a comma in each branch, because SzuresLeirasLezaras cuts exactly one
  // character from the last phrase.
  const QString idezett = QLatin1Char('"') + ertek + QLatin1Char('"');
  switch (mod) {
    case Kezdodik:
      return felirat + QLatin1Char(' ') + idezett + QStringLiteral(" részlettel kezdődik,");
    case Tartalmazza:
      return felirat + QLatin1Char(' ') + idezett + QStringLiteral(" részletet tartalmazza,");
    default:
      return felirat + QStringLiteral(": ") + idezett + QStringLiteral(" ,");
  }
}

// The two-item combos: 0 starts with, anything else contains.
quint8 reszletMod(quint8 mod) { return mod == 0 ? Kezdodik : Tartalmazza; }

// The typed number as an SQL literal, read with either decimal sign.
bool szamLiteral(const QString& szoveg, QString& literal) {
  bool szam = false;
  const double ertek = TizedesSzamSzovegbol(szoveg.trimmed(), &szam);
  // Infinity and NaN can come out of a number parser but are no usable SQL numbers. On failure
  // literal stays untouched.
  if (!szam || !std::isfinite(ertek))
    return false;
  // QString::number ignores the locale and writes a decimal point, so a typed 1234,5 becomes
  // 1234.5.
  literal = QString::number(ertek, 'g', 15);
  return true;
}

QString rovidDatum(const QDate& datum) { return DatumSzoveg(datum); }

// Recognises a warehouse condition by a part of the column name in any case, or by the one caption
// that marks it regardless of column. CsoportSzures depends on this, so renaming that caption
// changes which filters are restricted.
bool raktarOszlop(const QString& oszlop, const QString& felirat) {
  const QString nagy = oszlop.toUpper();
  return nagy.contains(QLatin1String("RAKTARID")) || nagy.contains(QLatin1String("FORRASRAKTAR")) ||
         nagy.contains(QLatin1String("CELRAKTAR")) || felirat.toUpper() == QStringLiteral("ÉRINTETT RAKTÁR");
}

QString raktarNev(int id) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select megnevezes from raktar where id = ?"), {id});
  // An ID without a row gives an empty name.
  const QString nev = q.Eof() ? QString() : q.AsString(QStringLiteral("megnevezes"));
  q.Close();
  return nev;
}

void pipalhatoElem(QListWidget& lista, const QString& felirat) {
  // Constructing the item with the list as parent appends it, so rows follow the order of the
  // calls.
  auto* elem = new QListWidgetItem(felirat, &lista);
  elem->setFlags(elem->flags() | Qt::ItemIsUserCheckable);
  elem->setCheckState(Qt::Unchecked);
}

// Runs the loader on a query of the connection; a database failure empties
// the array (a lost connection goes on to the application's handler).
template <typename Betolto>
void listaBetoltes(const QString& kapcsolat, TSzuresCsopLista& csoportok, QListWidget& lista, Betolto betolto) {
  // The loader fills only the array; the widget is drawn from it afterwards, which keeps row i and
  // entry i together.
  Lekerdezes q(kapcsolat);
  lista.clear();
  csoportok.clear();
  try {
    betolto(q);
  } catch (const AdatbazisHiba& e) {
    // Rows read before the failure are dropped too, so a half-loaded list is not shown.
    csoportok.clear();
    if (e.kapcsolatMegszakadt())
      throw;
  }
  CsoportListaMegjelenites(csoportok, lista);
}

}  // namespace

bool SzamTartomanySzures(QStringList& where, QStringList& leiras, const QString& tol, const QString& ig,
                         const QString& oszlop, const QString& felirat) {
  // Blank text counts as an open end, and two open ends mean no filter.
  const bool vanTol = !tol.trimmed().isEmpty();
  const bool vanIg = !ig.trimmed().isEmpty();
  if (!vanTol && !vanIg)
    return false;
  QString tolSql, igSql;
  // Both ends are parsed before anything is appended, so a bad upper end cannot leave a lone lower
  // condition behind. When the lower end is bad the upper one is not parsed, and tolJo picks the
  // value quoted in the warning.
  const bool tolJo = !vanTol || szamLiteral(tol, tolSql);
  if (!tolJo || (vanIg && !szamLiteral(ig, igSql))) {
    FigyelmeztetoUzenet(QStringLiteral("A(z) \"%1\" szerinti szűrés nem lehetséges, mert a megadott érték nem szám: "
                                       "\"%2\"!")
                            .arg(felirat, tolJo ? ig : tol));
    return false;
  }
  // With 10 and 20 on t.netto the pieces are " AND t.netto>=10" and " AND t.netto<=20", and the
  // phrase reads "10 - 20". The phrase uses the text as typed, the SQL the converted literal.
  QString resz;
  if (vanTol) {
    resz = QStringLiteral("nagyobb egyenlő, mint ") + tol;
    where << kAnd + oszlop + QStringLiteral(">=") + tolSql;
  }
  if (vanIg) {
    resz = vanTol ? tol + QStringLiteral(" - ") + ig : QStringLiteral("kisebb egyenlő, mint ") + ig;
    where << kAnd + oszlop + QStringLiteral("<=") + igSql;
  }
  leiras << felirat + QLatin1Char(' ') + resz + QLatin1Char(',');
  return true;
}

bool DatumTartomanySzures(QStringList& where, QStringList& leiras, const QString& oszlop, const QDate& tol,
                          const QDate& ig, const QString& felirat) {
  // An invalid date stands for an open end.
  const bool vanTol = tol.isValid();
  const bool vanIg = ig.isValid();
  if (!vanTol && !vanIg)
    return false;
  QString resz;
  if (vanTol) {
    resz = rovidDatum(tol) + QStringLiteral(" dátumtól");
    where << kAnd + oszlop + QStringLiteral(">=") + SQLDatum(tol);
  }
  if (vanIg) {
    // The phrase names the chosen last day, although the SQL limit is the day after it.
    resz = vanTol ? rovidDatum(tol) + QStringLiteral(" - ") + rovidDatum(ig) : rovidDatum(ig) + QStringLiteral(" dátumig");
    // Up to the end of the day: a row later on the last day is kept.
    where << kAnd + oszlop + QLatin1Char('<') + SQLDatum(ig.addDays(1));
  }
  leiras << felirat + QLatin1Char(' ') + resz + QLatin1Char(',');
  return true;
}

bool SzovegSzures(QStringList& where, QStringList& leiras, const QString& ertek, quint8 mod, const QString& oszlop,
                  const QString& felirat) {
  // Not trimmed: a value of spaces alone is still searched for.
  if (ertek.isEmpty())
    return false;
  // True here means the field was filled, not that a condition was added; a mode above 3 appends
  // nothing.
  if (!ismertMod(mod))
    return true;
  where << kAnd + szovegFeltetel(oszlop, ertek, mod);
  leiras << szovegLeiras(felirat, ertek, mod);
  return true;
}

// Filters on a product identifier, optionally through the alternative identifiers in
// termek_azonositok. idOszlop is the product ID column of the outer query, needed for that second
// path only.
bool TermekKodSzures(QStringList& where, QStringList& leiras, const QString& ertek, quint8 mod, const QString& oszlop,
                     const QString& idOszlop, const QString& felirat) {
  const QString nagy = oszlop.toUpper();
  const bool termekkod = nagy.contains(QLatin1String("TERMEKKOD"));
  if (ertek.isEmpty()) {
    // An empty value still filters in one case: mode 3 on a product code column asks for rows
    // where the code is filled in.
    if (!termekkod || mod != Torzsbol)
      return false;
    where << QStringLiteral(" AND (") + oszlop + QStringLiteral(" is not null) and (char_length(rtrim(") + oszlop +
                 QStringLiteral("))>0) ");
    leiras << felirat + QStringLiteral(" mező ki van töltve,");
    return true;
  }
  if (!ismertMod(mod))
    return true;
  // Alternatives are searched only from five characters up: "ABCD" tests the column alone, "ABCDE"
  // also looks in termek_azonositok, with type T for product codes and C for the other column. The
  // condition is then spread over several entries of where, so their order must be kept and none
  // can be used alone.
  const bool alternativ =
      (termekkod || nagy.contains(QLatin1String("CIKKSZAM"))) && ertek.trimmed().size() > 4;
  if (!alternativ) {
    where << kAnd + szovegFeltetel(oszlop, ertek, mod);
    leiras << szovegLeiras(felirat, ertek, mod);
    return true;
  }
  where << QStringLiteral(" AND ((( ") << szovegFeltetel(oszlop, ertek, mod) << QStringLiteral(" ) OR (")
        << QLatin1Char(' ') + idOszlop + QStringLiteral(" in (select xta.termekid from termek_azonositok xta ")
        << (termekkod ? QStringLiteral("where xta.tipus='T' ") : QStringLiteral("where xta.tipus='C' "))
        << kAnd + szovegFeltetel(QStringLiteral("xta.adat"), ertek, mod) + QStringLiteral(")))) ");
  leiras << szovegLeiras(felirat + QStringLiteral(" (alternatív változatok is)"), ertek, mod);
  return true;
}

bool SzovegReszletSzures(QStringList& where, QStringList& leiras, const QString& ertek, quint8 mod,
                         const QString& oszlop, const QString& felirat) {
  if (ertek.isEmpty())
    return false;
  // This two-item combo numbers its modes differently from SzovegSzures: its 1 means contains,
  // which there would mean an exact match. reszletMod therefore maps 1 to 2 before the call.
  if (mod > 1)
    return true;
  return SzovegSzures(where, leiras, ertek, reszletMod(mod), oszlop, felirat);
}

// Searches formatted text by reading each filled row of the table, stripping the RTF and comparing
// in memory, since markup inside the stored text could split the searched words. The cost grows
// with the table, not with the number of hits. The matching IDs become an in-list.
bool RichSzovegSzures(QStringList& where, QStringList& leiras, const QString& ertek, quint8 mod,
                      const QString& tabla, const QString& aliasOszlop, const QString& felirat) {
  if (ertek.isEmpty())
    return false;
  // The part before the dot names the table in the outer query, the rest is the column read here:
  // "f.szoveg" gives alias f and column szoveg.
  const qsizetype pont = aliasOszlop.indexOf(QLatin1Char('.'));
  if (pont < 0)
    return false;
  const QString alias = aliasOszlop.left(pont);
  const QString oszlop = aliasOszlop.mid(pont + 1);
  // Both sides are upper-cased, so the comparison ignores case.
  const QString keresett = ertek.toUpper();
  // The leading 0 keeps the list from being empty when nothing matches, as "in ()" is a syntax
  // error.
  QStringList idk{QStringLiteral("0")};
  try {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select ID, ") + oszlop + QStringLiteral(" as SZOVEG from ") + tabla +
           QStringLiteral(" where ") + oszlop + QStringLiteral(" is not null order by ID"));
    for (; !q.Eof(); q.Next()) {
      const QString szoveg = RTFbolSimaSzoveg(q.AsString(QStringLiteral("SZOVEG"))).trimmed().toUpper();
      if (mod == 0 ? szoveg.startsWith(keresett) : szoveg.contains(keresett))
        idk << q.AsString(QStringLiteral("ID"));
    }
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    // Nothing has been appended at this point, so a failed query leaves both lists as they were.
    return false;
  }
  where << kAnd + alias + QStringLiteral(".id in (") + idk.join(QLatin1Char(',')) + QLatin1Char(')');
  leiras << szovegLeiras(felirat, ertek, reszletMod(mod));
  return true;
}

bool CsoportSzures(QStringList& where, QStringList& leiras, const TSzuresCsopLista& csoportok, const QString& oszlop,
                   const QString& felirat) {
  // Ticked entries decide the condition. With none ticked there is no condition, except on a
  // warehouse column when a list of permitted warehouses exists.
  if (!NincsKijelolve(csoportok)) {
    CsoportFeltetelSQL(csoportok, where, oszlop, true);
    CsoportFeltetelLeiras(csoportok, leiras, felirat);
    return true;
  }
  const QString raktarak = EngedelyezettRaktarakLekerdezes();
  if (raktarak.isEmpty() || !raktarOszlop(oszlop, felirat))
    return false;
  where << QStringLiteral(" AND (") + oszlop + QStringLiteral(" in (") + SQLAzonositoLista(raktarak) +
               QStringLiteral(")) ");
  // A comma means several warehouses and a general phrase; a single ID is looked up so that the
  // phrase can name it.
  if (raktarak.contains(QLatin1Char(',')))
    leiras << felirat + QStringLiteral(": csak a kezelésre jogosult raktárak,");
  else
    leiras << felirat + QStringLiteral(": kezelésre jogosult raktár \"") + raktarNev(raktarak.trimmed().toInt()) +
                  QStringLiteral("\",");
  return true;
}

bool GyariszamSzuroFeltetel(QStringList& where, QStringList& leiras, const QString& szoveg, quint8 mod,
                            const QString& alias, const QString& tipusSzuro, const QString& felirat) {
  const QString keresett = szoveg.trimmed();
  if (keresett.isEmpty())
    return false;
  const QString cimke = felirat.isEmpty() ? QStringLiteral("a gyári szám") : felirat;
  // A fragment may sit in any line of the column, so this mode tests the text as a whole and needs
  // no splitting.
  if (mod == Tartalmazza) {
    where << QStringLiteral(" AND (") + szovegFeltetel(alias + QStringLiteral(".gyariszam"), keresett, Tartalmazza) +
                 QLatin1Char(')');
    leiras << szovegLeiras(cimke, keresett, Tartalmazza);
    return true;
  }
  // Either empty or ending in "and", so it can stand directly before the exists test. "G+Y(T)"
  // takes G rows with a positive keszletvaltozas and Y rows with a negative one, "G+Y(Ö)" the
  // opposite signs; other text is compared with fejtipus as it is.
  QString tipusFeltetel;
  if (tipusSzuro == QStringLiteral("G+Y(T)"))
    tipusFeltetel = QStringLiteral("((xgy.fejtipus='G' and xgy.keszletvaltozas>0) or "
                                   "(xgy.fejtipus='Y' and xgy.keszletvaltozas<0)) and ");
  else if (tipusSzuro == QStringLiteral("G+Y(Ö)"))
    tipusFeltetel = QStringLiteral("((xgy.fejtipus='G' and xgy.keszletvaltozas<0) or "
                                   "(xgy.fejtipus='Y' and xgy.keszletvaltozas>0)) and ");
  else if (!tipusSzuro.isEmpty())
    tipusFeltetel = QStringLiteral("xgy.fejtipus=") + SQLIdezet(tipusSzuro) + kAnd;
  // Each text line of the column holds one serial number.
  const QString sorEgyezes =
      mod == Kezdodik ? QStringLiteral("starts_with(upper(btrim(xs)), upper(") + SQLIdezet(keresett) + QStringLiteral("))")
                      : QStringLiteral("upper(btrim(xs)) = upper(") + SQLIdezet(keresett) + QLatin1Char(')');
  where << kAnd + alias + QStringLiteral(".id in (select xgy.id from biztetel xgy where ") + tipusFeltetel +
               QStringLiteral("exists (select 1 from regexp_split_to_table(xgy.gyariszam::text, '[\\r\\n]+') xs "
                              "where ") +
               sorEgyezes + QStringLiteral("))");
  // Any mode but 0 was matched as a whole line above, so the phrase says exact for those as well.
  leiras << szovegLeiras(cimke, keresett, mod == Kezdodik ? Kezdodik : Pontosan);
  return true;
}

// Rebuilds a comma-separated ID list from the parts that parse as integers: "3, x,7" gives "3,7".
// With nothing left it gives "null", which keeps "in (...)" valid SQL and matches no row.
QString SQLAzonositoLista(const QString& lista) {
  QStringList azonositok;
  for (const QString& elem : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool ok = false;
    const int id = elem.trimmed().toInt(&ok);
    if (ok)
      azonositok << QString::number(id);
  }
  return azonositok.isEmpty() ? QStringLiteral("null") : azonositok.join(QLatin1Char(','));
}

// ISO order is read the same under any server date style. An invalid date would give an empty
// literal, so callers check first.
QString SQLDatum(const QDate& datum) {
  return QLatin1Char('\'') + datum.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'');
}

// Writes one entry for each ticked value, each ending in OR. With keretezve the chain is opened
// and closed here: ticks 5 and NULL on t.x give " AND (", an equality with OR, then "t.x is NULL "
// and ")". Without it the last OR remains and the caller has to finish the chain. No space follows
// OR, so the entries must be joined with whitespace.
void CsoportFeltetelSQL(const TSzuresCsopLista& csoportok, QStringList& where, const QString& oszlop, bool keretezve) {
  if (NincsKijelolve(csoportok))
    return;
  if (keretezve)
    where << QStringLiteral(" AND (");
  for (const TSzuresCsopRecord& cs : csoportok) {
    if (!cs.Kijelolve)
      continue;
    where << (cs.Ertek == kNullErtek ? oszlop + QStringLiteral(" is NULL OR")
                                     : oszlop + QStringLiteral(" = ") + SQLIdezet(cs.Ertek) + QStringLiteral(" OR"));
  }
  if (keretezve)
    UtolsoOrLezaras(where);
}

void CsoportFeltetelLeiras(const TSzuresCsopLista& csoportok, QStringList& leiras, const QString& felirat) {
  QStringList feliratok;
  for (const TSzuresCsopRecord& cs : csoportok) {
    if (cs.Kijelolve)
      feliratok << QLatin1Char('"') + cs.Felirat + QLatin1Char('"');
  }
  if (!feliratok.isEmpty())
    leiras << felirat + QLatin1Char(' ') + feliratok.join(QStringLiteral(", ")) + QLatin1Char(',');
}

void UtolsoOrLezaras(QStringList& sorok) {
  if (sorok.isEmpty())
    return;
  // Cuts the last two characters unseen, so the last entry must end in OR when this is called.
  sorok.last().chop(2);
  sorok << QStringLiteral(")");
}

bool NincsKijelolve(const TSzuresCsopLista& csoportok) {
  // An empty array also counts as nothing ticked.
  return std::none_of(csoportok.cbegin(), csoportok.cend(), [](const TSzuresCsopRecord& cs) { return cs.Kijelolve; });
}

void SzuresLeirasLezaras(QStringList& leiras) {
  if (leiras.isEmpty())
    return;
  QString& utolso = leiras.last();
  // Removes the closing comma. A phrase that already ends in a full stop before it, such as "mint
  // 5.,", does not get a second one.
  utolso.chop(1);
  if (!utolso.endsWith(QLatin1Char('.')))
    utolso += QLatin1Char('.');
}

// Loads value and caption pairs from a table. The table, columns, filter and order go into the
// statement verbatim, so they have to be valid SQL. An empty order sorts by the caption column.
void CsoportListaBetoltes(const QString& tabla, const QString& feltetel, const QString& rendezes,
                          const QString& idOszlop, const QString& nevOszlop, TSzuresCsopLista& csoportok,
                          QListWidget& lista, bool uresIs) {
  // When value and caption are the same column it is selected once and field 0 serves as both.
  const bool egyOszlop = idOszlop.compare(nevOszlop, Qt::CaseInsensitive) == 0;
  QString where = feltetel;
  const QString raktarak = EngedelyezettRaktarakLekerdezes();
  // The permitted warehouses take the place of an empty filter or the plain TOROLT IS NULL one;
  // any other filter stays as given. The table name is matched in upper case only.
  if (tabla == QLatin1String("RAKTAR") && !raktarak.isEmpty() &&
      (where.trimmed().isEmpty() || where.trimmed().compare(QLatin1String("TOROLT IS NULL"), Qt::CaseInsensitive) == 0))
    where = QStringLiteral("id in (") + SQLAzonositoLista(raktarak) + QLatin1Char(')');
  QString sql = QStringLiteral("select ") + idOszlop + (egyOszlop ? QString() : QLatin1Char(',') + nevOszlop) +
                QStringLiteral(" from ") + tabla + QLatin1Char(' ');
  if (!where.trimmed().isEmpty())
    sql += QStringLiteral("where ") + where + QLatin1Char(' ');
  sql += QStringLiteral("order by ") + (rendezes.trimmed().isEmpty() ? nevOszlop : rendezes);
  listaBetoltes(MainConnection, csoportok, lista, [&](Lekerdezes& q) {
    q.Open(sql);
    // Names are taken from the result, so they fit however the database spells the selected
    // columns.
    const QSqlRecord mezok = q.Rekord();
    const QString nevMezo = mezok.fieldName(egyOszlop ? 0 : 1);
    for (; !q.Eof(); q.Next())
      csoportok << TSzuresCsopRecord{q.AsString(mezok.fieldName(0)), q.AsString(nevMezo), false};
    // Added after the rows, so it is last whatever the sort order. Ticking it filters for the
    // value 0.
    if (uresIs)
      csoportok << TSzuresCsopRecord{QStringLiteral("0"), QStringLiteral("(Üres)"), false};
  });
}

void FelhasznaloListaBetoltes(TSzuresCsopLista& csoportok, QListWidget& lista) {
  // The administrator sees the login with the full name in brackets, others the full name alone.
  // The stored value is the login either way, so ticks match between the two views.
  const bool adminNezi = Foablak().Rendszergazda();
  // Users are read over the system connection, unlike the other lists, which use the main one.
  listaBetoltes(RendszerConnection, csoportok, lista, [&](Lekerdezes& q) {
    q.Open(QStringLiteral("select id,loginname,fullname from felhasznalok where LOGINNAME not like '%-DELETED-%' "
                          "order by loginname "));
    for (; !q.Eof(); q.Next()) {
      const QString login = q.AsString(QStringLiteral("loginname"));
      const QString nev = q.AsString(QStringLiteral("fullname"));
      if (q.AsInteger(QStringLiteral("id")) == 1)  // the administrator's documents store no owner
        csoportok << TSzuresCsopRecord{kNullErtek, login, false};
      else
        csoportok << TSzuresCsopRecord{login, adminNezi ? login + QStringLiteral(" (") + nev + QLatin1Char(')') : nev,
                                       false};
    }
  });
}

void ArkategoriaListaBetoltes(TSzuresCsopLista& csoportok, QListWidget& lista) {
  csoportok.clear();
  // The values are the numbers 1 to 4 as text, while the captions come from the settings under
  // keys such as "1.egységár név". No query runs, so the array is cleared and drawn here without
  // listaBetoltes.
  for (int n = 1; n <= 4; ++n) {
    const QString szam = QString::number(n);
    csoportok << TSzuresCsopRecord{
        szam, BeallitasOlvas(szam + QStringLiteral(".egységár név"), szam + QStringLiteral(". egységár")), false};
  }
  CsoportListaMegjelenites(csoportok, lista);
}

// Rows are drawn unticked whatever Kijelolve holds; call CsoportKijelolesBeallitas afterwards to
// show the ticks.
void CsoportListaMegjelenites(const TSzuresCsopLista& csoportok, QListWidget& lista) {
  lista.clear();
  for (const TSzuresCsopRecord& cs : csoportok)
    pipalhatoElem(lista, cs.Felirat);
}

void CsoportKijelolesOlvasas(TSzuresCsopLista& csoportok, const QListWidget& lista) {
  // Row i belongs to entry i, so the widget must not be sorted or filtered on its own. The smaller
  // count guards against lists of different length.
  const int db = std::min(int(csoportok.size()), lista.count());
  for (int i = 0; i < db; ++i)
    csoportok[i].Kijelolve = lista.item(i)->checkState() == Qt::Checked;
}

void CsoportKijelolesBeallitas(const TSzuresCsopLista& csoportok, QListWidget& lista) {
  const int db = std::min(int(csoportok.size()), lista.count());
  for (int i = 0; i < db; ++i)
    lista.item(i)->setCheckState(csoportok[i].Kijelolve ? Qt::Checked : Qt::Unchecked);
}

// Carries ticks over to a freshly loaded array by Ertek, as positions may have shifted. It only
// adds ticks: those already in cel stay, and a value occurring twice there is ticked twice.
void CsoportKijelolesAtvetel(const TSzuresCsopLista& forras, TSzuresCsopLista& cel) {
  for (const TSzuresCsopRecord& f : forras) {
    if (!f.Kijelolve)
      continue;
    for (TSzuresCsopRecord& c : cel) {
      if (c.Ertek == f.Ertek)
        c.Kijelolve = true;
    }
  }
}

// Changes the widget only; the array follows when CsoportKijelolesOlvasas is next called.
void MindetKijelol(QListWidget& lista) {
  for (int i = 0; i < lista.count(); ++i)
    lista.item(i)->setCheckState(Qt::Checked);
}

void KijelolesMegfordit(QListWidget& lista) {
  for (int i = 0; i < lista.count(); ++i) {
    QListWidgetItem* elem = lista.item(i);
    // Anything other than fully checked becomes checked.
    elem->setCheckState(elem->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  }
}
