/*
 * Selects the period's invoices into the working table, turns each one into its FEJ and PARTNER
 * lines in memory, then reads the items and merges the two sequences into the text file. A field
 * list drives both ends: it builds the select and, by position, formats the row, so the two cannot
 * drift apart. Both reads sort by issue date and invoice number, and must go on doing so, because
 * the merge only walks forward. The decimal settings of an invoice travel with its lines and
 * format its items too.
 */
#include "finance/feladascsv.h"

#include <QStringList>
#include <stdexcept>
#include <vector>

#include "common/szamok.h"
#include "finance/feladasszovegfajl.h"
#include "platform/db/tomegesolvasas.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"

namespace {

// How a field is read and written. The numbers' decimals: 4, 2, or those of
// the document's settings (quantity, unit price, line, total).
enum class Fajta { Szoveg, Megjegyzes, Deviza, Datum, Szam4, Szam2, Mennyiseg, Egysegar, Resz, Veg };

// One output field: kifejezes is the SQL expression put in the select, fajta the way its value is
// cast and written. Its place in the list is also its column in the row and its place in the
// output line.
struct TMezo {
  QString kifejezes;
  Fajta fajta = Fajta::Szoveg;
};

// Decimals for the number kinds that follow the document; 2 until tizedesek() fills them from its
// settings.
struct TTizedesek {
  quint8 mennyiseg = 2, egysegar = 2, resz = 2, veg = 2;
};

// Relies on the order in Fajta: the number kinds stand from Szam4 on, so a new text or date kind
// belongs before it. Otherwise lista() would cast it to double precision and ertek() would read it
// as a number.
bool szam(Fajta f) { return f >= Fajta::Szam4; }

// The fields read in the kinds the bulk read takes them.
QString lista(const QList<TMezo>& mezok) {
  QStringList s;
  // The brackets make the cast apply to the whole expression, also to a subselect: kelt becomes
  // (kelt)::date and szt.netto becomes (szt.netto)::double precision.
  for (const TMezo& m : mezok)
    s << QStringLiteral("(") + m.kifejezes + QStringLiteral(")::") +
             (szam(m.fajta) ? QStringLiteral("double precision")
              : m.fajta == Fajta::Datum ? QStringLiteral("date")
                                        : QStringLiteral("text"));
  return s.join(QLatin1Char(','));
}

// With egysegar = 4 and resz = 0 a unit price gets four decimals and a line amount none. Szam2 has
// no case of its own and takes the default.
int tizedes(Fajta f, const TTizedesek& t) {
  switch (f) {
    case Fajta::Szam4:
      return 4;
    case Fajta::Mennyiseg:
      return t.mennyiseg;
    case Fajta::Egysegar:
      return t.egysegar;
    case Fajta::Resz:
      return t.resz;
    case Fajta::Veg:
      return t.veg;
    default:
      return 2;
  }
}

QString szoveg(const QString& s) {
  QString e = FeladasSzovegErtek(s);
  // Both kinds of quotation mark are dropped, not escaped. The trim comes last, so blanks that the
  // marks enclosed go too: " Alma " in quotes gives Alma.
  e.remove(QLatin1Char('"')).remove(QLatin1Char('\''));
  return e.trimmed();
}

QString ertek(const TTomegesSor& sor, int i, Fajta f, const TTizedesek& t) {
  // The reader chosen here must match the cast that lista() gave the column, as the row holds a
  // number, a date or a text accordingly.
  if (szam(f))
    return FeladasSzamErtek(FeladasSzamMezo(sor, i), tizedes(f, t));
  if (f == Fajta::Datum)
    return DatumSzoveg(FeladasDatumMezo(sor, i));
  const QString s = FeladasSzovegMezo(sor, i);
  // RTF has to become plain text before szoveg() removes the apostrophes, because RTF writes
  // accented letters with them, as in \'e1.
  if (f == Fajta::Megjegyzes)
    return szoveg(RTFbolSimaSzoveg(s));
  // Ft, ft and FT, with or without blanks around them, are written as HUF; other currency texts go
  // out as stored, apart from the cleaning in szoveg().
  if (f == Fajta::Deviza && s.trimmed().toUpper() == QLatin1String("FT"))
    return QStringLiteral("HUF");
  return szoveg(s);
}

// The record type and the fields of the list from the row's start.
QString sor(const QString& tipus, const TTomegesSor& s, int elso, const QList<TMezo>& mezok, const TTizedesek& t) {
  // An empty value still gets its separator, so the positions hold: the values A1, empty and 5
  // give FEJ|A1||5. elso shifts only the column read, which lets one row carry two lists.
  QString l = tipus;
  for (int i = 0; i < mezok.size(); ++i)
    l += QLatin1Char('|') + ertek(s, elso + i, mezok[i].fajta, t);
  return l;
}

TTizedesek tizedesek(const QString& beallitasok) {
  TTizedesek t;
  TizedesBeallitasokBontasa(beallitasok.trimmed(), t.mennyiseg, t.egysegar, t.resz, t.veg);
  return t;
}

// These are columns of the working table, not just of szamla: fizmodnev and szcsop1 exist only
// because kivalasztas() adds them.
const QList<TMezo>& fejMezok() {
  static const QList<TMezo> m{{"szamlaszam"},
                              {"tipusinfo"},
                              {"kiallitonev"},
                              {"kiallitoadatok"},
                              {"ugyfelid"},
                              {"ugyfelnev"},
                              {"ugyfeladatok"},
                              {"fizmodkod"},
                              {"fizmodnev"},
                              {"kelt", Fajta::Datum},
                              {"teljesites", Fajta::Datum},
                              {"esedekesseg", Fajta::Datum},
                              {"kiegyenlites", Fajta::Datum},
                              {"devizanem", Fajta::Deviza},
                              {"arfolyam", Fajta::Szam4},
                              {"netto", Fajta::Veg},
                              {"afa", Fajta::Veg},
                              {"brutto", Fajta::Veg},
                              {"kiegyenlitve", Fajta::Veg},
                              {"felsomegjegyzes", Fajta::Megjegyzes},
                              {"alsomegjegyzes", Fajta::Megjegyzes},
                              {"hivatkozasiszam"},
                              {"hivatkozasjelzo"},
                              {"csoport1"},
                              {"szcsop1"},
                              {"szallitokeszult"}};
  return m;
}

// The u_ names are aliases given in kivalasztas(), so a partner field added here needs its alias
// there as well.
const QList<TMezo>& partnerMezok() {
  static const QList<TMezo> m{{"ugyfelid"},      {"u_szlanev"},    {"u_szlaorszag"},   {"u_szlairsz"},
                              {"u_szlavaros"},   {"u_szlacim"},    {"u_posnev"},       {"u_posorszag"},
                              {"u_posirsz"},     {"u_posvaros"},   {"u_poscim"},       {"u_kapcsolattarto"},
                              {"u_telefon"},     {"u_fax"},        {"u_email"},        {"u_adoszam"},
                              {"u_euadoszam"},   {"u_bankszamlaszam"}, {"u_web"},      {"u_azonosito"},
                              {"u_csoport1"},    {"u_csopnev1"},   {"u_csoport2"},     {"u_csopnev2"},
                              {"u_csoport3"},    {"u_csopnev3"}};
  return m;
}

// The expressions use the aliases of FeladasTetelekForras. Without a VAT key row rovidnev and
// hosszunev come out empty, while the rate still gets a value from FeladasTetelKulcs.
const QList<TMezo>& tetelMezok() {
  static const QList<TMezo> m{{"szt.termekid"},
                              {"szt.termeknev"},
                              {"szt.termekkod"},
                              {"szt.cikkszam"},
                              {"szt.vtsz"},
                              {"szt.mennyiseg", Fajta::Mennyiseg},
                              {"szt.mee"},
                              {"szt.origegysegarnetto", Fajta::Egysegar},
                              {"szt.origegysegarbrutto", Fajta::Egysegar},
                              {"szt.kedvezmeny", Fajta::Szam2},
                              {"szt.egysegarnetto", Fajta::Egysegar},
                              {"szt.egysegarbrutto", Fajta::Egysegar},
                              {"szt.afakod"},
                              {"a.rovidnev"},
                              {"a.hosszunev"},
                              {FeladasTetelKulcs, Fajta::Szam2},
                              {"szt.netto", Fajta::Resz},
                              {"szt.afa", Fajta::Resz},
                              {"szt.brutto", Fajta::Resz},
                              {"szt.megjegyzes"},
                              {"szt.raktarid"},
                              {"(select r.megnevezes from raktar r where r.id=szt.raktarid)"}};
  return m;
}

// A subselect gives null for a missing group, which ends as an empty field and does not lose the
// invoice. oszlop goes into the SQL as it stands, so it must be a column name written in the code.
QString csoportNev(const char* oszlop) {
  return QStringLiteral("(select cs.megnevezes from csoportok cs where cs.id=") + QLatin1String(oszlop) +
         QLatin1Char(')');
}

bool kivalasztas(const TFeladasIdoszak& idoszak) {
  QStringList partner;
  // The u_ prefix keeps these apart from the columns of sz.*: both tables have csoport1, and a
  // table cannot be created with two columns of the same name.
  for (const char* o : {"szlanev", "szlaorszag", "szlairsz", "szlavaros", "szlacim", "posnev", "posorszag", "posirsz",
                        "posvaros", "poscim", "kapcsolattarto", "telefon", "fax", "email", "adoszam", "euadoszam",
                        "csoport1", "csoport2", "csoport3", "azonosito", "bankszamlaszam", "web"})
    partner << QStringLiteral("u.") + QLatin1String(o) + QStringLiteral(" as u_") + QLatin1String(o);
  // u_van records whether the left join found a partner, which empty partner columns alone would
  // not tell.
  partner << csoportNev("u.csoport1") + QStringLiteral(" as u_csopnev1")
          << csoportNev("u.csoport2") + QStringLiteral(" as u_csopnev2")
          << csoportNev("u.csoport3") + QStringLiteral(" as u_csopnev3")
          << csoportNev("sz.csoport1") + QStringLiteral(" as szcsop1")
          << QStringLiteral("(select f.megnevezes from fizmod f where f.id=sz.fizmodkod) as fizmodnev")
          << QStringLiteral("u.id is not null as u_van");
  // An invoice whose partner record is gone keeps its lines, without PARTNER.
  return FeladasSzamlakKivalasztasa(QStringLiteral("select sz.*, ") + partner.join(QStringLiteral(", ")) +
                                    QStringLiteral(" from szamla sz left join ugyfel u on u.id=sz.ugyfelid "
                                                   "where sz.tipusinfo<>'F' and sz.tipusinfo<>'N' ") +
                                    FeladasDatumFeltetelek(idoszak) + QStringLiteral("order by sz.kelt,sz.szamlaszam"));
}

// An invoice ready to be written: sorok holds its FEJ line and, after a CR LF, its PARTNER line if
// it has one. The id and the decimals are kept for its items.
struct TSzamlaSorok {
  int id;
  TTizedesek tizedesek;
  QString sorok;
};

// The FEJ and PARTNER lines of every invoice, in order.
std::vector<TSzamlaSorok> szamlaSorok() {
  std::vector<TSzamlaSorok> szamlak;
  const QList<TMezo>& fej = fejMezok();
  const QList<TMezo>& partner = partnerMezok();
  const int n = int(fej.size());
  // Four helper columns stand between the two lists. With 26 FEJ fields they are columns 26 to 29
  // (id, decimal settings, u_van, ugyfelid), and the partner's fields start at 30; the select has
  // to keep this order.
  const int p = n + 4;
  TomegesOlvasas(MainConnection,
                 QStringLiteral("select ") + lista(fej) +
                     QStringLiteral(", id::integer, tizedesbeallitasok::text, u_van, ugyfelid::integer, ") +
                     lista(partner) + QStringLiteral(" from ") + FeladasSzamlakTabla +
                     QStringLiteral(" order by kelt,szamlaszam"),
                 [&](const TTomegesSor& s) {
                   TSzamlaSorok sz{s.Egesz(n), tizedesek(FeladasSzovegMezo(s, n + 1)), QString()};
                   sz.sorok = sor(QStringLiteral("FEJ"), s, 0, fej, sz.tizedesek);
                   // u_van is tested first: when it is true the join matched on ugyfelid, so that
                   // column is not null when it is read.
                   if (s.Logikai(n + 2) && s.Egesz(n + 3) > 0)
                     sz.sorok += QStringLiteral("\r\n") + sor(QStringLiteral("PARTNER"), s, p, partner, sz.tizedesek);
                   szamlak.push_back(std::move(sz));
                 });
  return szamlak;
}

void iras(TFeladasSzovegFajl& f, const std::vector<TSzamlaSorok>& szamlak) {
  f.Sor(QStringLiteral("//CSV SZERKEZET VERZIÓ|1.00"));
  f.Sor(QStringLiteral("//A SZERKEZET PONTOS LEÍRÁSA A TERVANIX PROGRAM SÚGÓJÁBAN OLVASHATÓ!"));
  // The first invoice not yet written. It only moves forward, so no invoice is written twice.
  size_t kovetkezo = 0;
  // The items come in the invoices' order: each invoice is written before
  // its first item, those without items as they are passed.
  const auto szamlakIg = [&](int id) {
    // With invoices 7, 8 and 9 and items only for 7 and 9, the first item writes 7, and the first
    // item of 9 writes 8 and then 9.
    while (kovetkezo < szamlak.size()) {
      const TSzamlaSorok& sz = szamlak[kovetkezo++];
      f.Sor(sz.sorok);
      if (sz.id == id)
        return &sz;
    }
    // Reached when the item's invoice was passed already or is not in the list. Its items could
    // not stand under their own FEJ line, so the writing is broken off.
    throw std::runtime_error("item order");
  };
  const QList<TMezo>& tetel = tetelMezok();
  const int n = int(tetel.size());
  int aktualis = 0;
  const TSzamlaSorok* szamla = nullptr;
  TomegesOlvasas(MainConnection,
                 QStringLiteral("select ") + lista(tetel) + QStringLiteral(", sz.id::integer ") +
                     FeladasTetelekForras + QStringLiteral("order by sz.kelt,sz.szamlaszam,szt.id"),
                 [&](const TTomegesSor& s) {
                   const int id = s.Egesz(n);
                   // Only the first item of an invoice moves the merge on; the later ones reuse
                   // the pointer, which stays valid because the vector does not change during the
                   // writing.
                   if (id != aktualis || !szamla) {
                     szamla = szamlakIg(id);
                     aktualis = id;
                   }
                   f.Sor(sor(QStringLiteral("TÉTEL"), s, 0, tetel, szamla->tizedesek));
                 });
  // Invoices after the last one with items are still due here, or all of them when no item was
  // read.
  while (kovetkezo < szamlak.size())
    f.Sor(szamlak[kovetkezo++].sorok);
}

}  // namespace

bool FeladasCSV(const TFeladasIdoszak& idoszak, const QString& fajl) {
  HomokoraKurzor kurzor;
  try {
    // Must come first: the invoice lines, the items and the log below all read the table it fills.
    if (!kivalasztas(idoszak))
      return false;
    // All invoice lines are in memory before the items are read, so the two bulk reads do not
    // overlap on the connection.
    const std::vector<TSzamlaSorok> szamlak = szamlaSorok();
    return FeladasKulcsNelkuliTetelekNaplo(
        FeladasSzovegFajlIras(fajl, [&](TFeladasSzovegFajl& f) { iras(f, szamlak); }));
  } catch (const std::exception&) {
    FigyelmeztetoUzenet(FeladasHiba);
    return false;
  }
}
