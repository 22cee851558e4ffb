/*
 * Finds, creates and checks the product that deposit fees are booked under, and rewrites the
 * deposit lines in a document's temporary line table. BetetdijTetelekHozzaadasa drives the work:
 * it gets the product id, deletes the earlier deposit lines, reads the remaining lines into Forras
 * records, turns these into column maps and inserts them. The delete has to come before the read,
 * because the itemised mode puts back the lines it finds. A database error becomes a message and a
 * failure value, except a lost connection, which is thrown on to the caller.
 */
#include "common/betetdij.h"

#include <QDateTime>
#include <QList>
#include <QSqlRecord>
#include <QVariantMap>
#include <cmath>

#include "common/afacase.h"
#include "common/beallitasok.h"
#include "common/forditas.h"
#include "common/keszlet.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"

namespace {

const QString kKiszamitasHiba = QStringLiteral("Nem sikerült a betétdíj kiszámítása, próbálja újra!");

// Silence drops just the message: the callers still return their failure value, so a silent caller
// has to test the result.
void uzenet(bool csendes, const QString& szoveg) {
  if (!csendes)
    FigyelmeztetoUzenet(szoveg);
}

// Creation, lookup and check all compare with this one id, so a product created here passes the
// later VAT case test.
int atkEset() { return AfaCaseReasonIDKodbol(QStringLiteral("ATK")); }

QString afakulcsUzenet(const QString& elsoSor) {
  return elsoSor + QStringLiteral("\r\nMódosítsa az ÁFA kulcsot az alábbiak szerint:\r\n"
                                  "0%-os ÁFA kulcs (adómentességi ok: ÁFA tárgyi hatályán kívül)");
}

// Truncates toward zero, so a value below one hundredth counts as not filled in: 0.009 gives 0 and
// false, 0.5 gives 50 and true, -0.5 gives -50 and true.
bool szazadokban(double ertek) { return std::trunc(ertek * 100) != 0; }

// The deposit product with unit "db" and zero prices on the one active 0 %
// VAT key outside the scope of VAT; 0 when there is no single such key.
int termekLetrehozas() {
  Lekerdezes q(MainConnection);
  try {
    q.Open(QStringLiteral("select id from afakulcs where kulcs = 0 and navcaseid = ? and torolt is null"), {atkEset()});
    // No key and several keys are treated alike: with two matching keys there is no rule for
    // choosing one, so no product is made.
    if (q.RecordCount() != 1) {
      q.Close();
      return 0;
    }
    const int afakod = q.AsInteger(QStringLiteral("ID"));
    // The returning clause makes the insert yield a row, which is why it goes through Open and the
    // new id is read like a query result.
    q.Open(QStringLiteral("insert into termek (MEGNEVEZES, MEE, NETTOAR, BRUTTOAR, NETTOAR2, BRUTTOAR2, NETTOAR3, "
                          "BRUTTOAR3, NETTOAR4, BRUTTOAR4, AFAKOD, CSOPORT1, BUILDNO) "
                          "values ('Betétdíj', 'db', 0, 0, 0, 0, 0, 0, 0, 0, ?, 0, 0) returning ID"),
           {afakod});
    const int id = q.AsInteger(QStringLiteral("ID"));
    q.Close();
    return id;
  } catch (const AdatbazisHiba& e) {
    // A lost connection must reach the caller; another database error ends as 0, which
    // BetetdijTermekAzonosito answers by asking the user to record the product by hand.
    if (e.kapcsolatMegszakadt())
      throw;
    q.Close();
    return 0;
  }
}

// The stored attributes of the product and the VAT case of its key; false
// when it cannot be read.
bool tarolt(int termekId, TBetetdijTermekAdatok& a, int& eset) {
  Lekerdezes q(MainConnection);
  try {
    // The inner join gives no row for a product without a matching VAT key, so that case also
    // returns false. The two subqueries test mere existence, hence one arbitrary id of each is
    // enough.
    q.Open(QStringLiteral("select t.*, a.navcaseid, "
                          "(select p.id from polchely p where p.termekid = t.id limit 1) as polchelyfirstid, "
                          "(select tp.id from termekdij_parositas tp where tp.termekid = t.id limit 1) as termekdijfirstid "
                          "from termek t, afakulcs a where t.afakod = a.id and t.id = ?"),
           {termekId});
    const bool van = !q.Eof();
    // Without a row the output arguments keep their earlier values. The afakod member is not
    // filled even with a row; the VAT case goes back through eset instead.
    if (van) {
      a.mee = q.AsString(QStringLiteral("MEE"));
      a.betetdij = q.AsFloat(QStringLiteral("BETETDIJ"));
      a.suly = q.AsFloat(QStringLiteral("SULY"));
      a.terfogat = q.AsFloat(QStringLiteral("TERFOGAT"));
      // Tested to six decimals, finer than the hundredths used for weight and volume: 0.0005 gives
      // 500 and counts as set, 0.0000004 gives 0 and does not.
      a.kiszereles = std::trunc(q.AsFloat(QStringLiteral("KISZERELESMENNY")) * 1000000) != 0;
      // The guarantee is a text column; one holding nothing but spaces counts as empty.
      a.garancia = !q.AsString(QStringLiteral("GARANCIA")).trimmed().isEmpty();
      a.keszletkezeles = q.AsString(QStringLiteral("KESZLETKEZELES")) == QLatin1String("T");
      a.polchely = q.AsInteger(QStringLiteral("POLCHELYFIRSTID")) > 0;
      a.termekdij = q.AsInteger(QStringLiteral("TERMEKDIJFIRSTID")) > 0;
      eset = q.AsInteger(QStringLiteral("NAVCASEID"));
    }
    q.Close();
    return van;
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    q.Close();
    return false;
  }
}

// The VAT case of the key given; false with the messages when it cannot be
// read.
bool megadottKulcsEsete(int afakod, bool csendes, int& eset) {
  const QString hiba = QStringLiteral("A Betétdíj nevű termék ÁFA kulcsát nem sikerült ellenőrizni, próbálja újra!");
  Lekerdezes q(MainConnection);
  try {
    q.Open(QStringLiteral("select navcaseid from afakulcs where id = ?"), {afakod});
    const bool van = !q.Eof();
    eset = van ? q.AsInteger(QStringLiteral("NAVCASEID")) : 0;
    q.Close();
    if (!van)
      uzenet(csendes, QStringLiteral("A megadott ÁFA kulcs nem található!"));
    if (van)
      return true;
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    q.Close();
  }
  // Reached by a query error and by a missing key alike, so a missing key shows its own message
  // first and then this general one.
  uzenet(csendes, hiba);
  return false;
}

// --- Deposit lines ---

// Quotes, payment requests and completion certificates have no warehouse;
// customer orders neither the stock columns.
bool vanRaktar(const QString& fejTipus) {
  // The kind letter decides which columns the line table is taken to have. A quote "A" gets no
  // warehouse, an order "M" gets the warehouse without the stock columns, and an "S" document gets
  // both.
  return !QStringList{QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("I")}.contains(fejTipus);
}
bool keszletSorok(const QString& fejTipus) { return vanRaktar(fejTipus) && fejTipus != QLatin1String("M"); }

// A line of the document that carries a deposit fee, or one summed group of
// such lines.
struct Forras {
  // Stays 0 for a summed group, which has no single line to follow.
  int id = 0;  // the line (itemised mode)
  double mennyiseg = 0;
  int raktarId = 0;
  double betetdij = 0;
  bool tobbutas = false;  // reusable packaging: the line's own VAT key
  // The key and its percentage count only with tobbutas set. For other packaging betetdijSor takes
  // both from the deposit product, so the summed query can return 0 for them.
  int afakod = 0;
  double kulcs = 0;
};

// The members are filled by position in betetdijTermekOlvasas, so their order here must match the
// order of the values there.
struct BetetdijTermek {
  int id = 0;
  QString megnevezes, mee, termekkod, cikkszam, vtsz, megjegyzes;
  int afakod = 0;
  double kulcs = 0;
};

// Expects the line table under the alias tmp. The trailing space is needed because the callers
// append "group by", "limit" or "order by" directly: a threshold of 12 gives "and tmp.id > 12 ",
// and one below 1 gives no condition at all.
QString kuszobFeltetel(const TBetetdijTetelek& p) {
  return p.kuszobId >= 1 ? QStringLiteral("and tmp.id > ") + QString::number(p.kuszobId) + QLatin1Char(' ')
                         : QString();
}

// Reads from the current row to the end and closes the query, so q must be freshly opened. The two
// flags have to agree with the select list, since they decide which column names are asked for.
QList<Forras> forrasOlvasas(Lekerdezes& q, bool tetelenkent, bool raktarral) {
  QList<Forras> sorok;
  for (; !q.Eof(); q.Next()) {
    Forras f;
    f.id = tetelenkent ? q.AsInteger(QStringLiteral("ID")) : 0;
    f.mennyiseg = q.AsFloat(tetelenkent ? QStringLiteral("MENNYISEG") : QStringLiteral("SUMDB"));
    // The summed query has no warehouse column for document kinds without a warehouse, so it must
    // not be read there.
    f.raktarId = raktarral ? q.AsInteger(QStringLiteral("RAKTARID")) : 0;
    f.betetdij = q.AsFloat(QStringLiteral("BETETDIJ"));
    f.tobbutas = q.AsString(QStringLiteral("BETETDIJTYPE")) == QLatin1String("T");
    f.afakod = q.AsInteger(QStringLiteral("AFAKOD"));
    f.kulcs = q.AsFloat(QStringLiteral("KULCS"));
    sorok << f;
  }
  q.Close();
  return sorok;
}

// One row per fee amount and warehouse; reusable packaging also per VAT key.
QList<Forras> osszesitettForras(const TBetetdijTetelek& p) {
  const QString tabla = MunkaTablaNev(p.tabla);
  // The same fragment goes into the select list and the grouping of both halves; leaving it out of
  // one would make the union or the grouping invalid.
  const QString w = vanRaktar(p.fejTipus) ? QStringLiteral(",tmp.raktarid") : QString();
  const QString t = kuszobFeltetel(p);
  Lekerdezes q(MainConnection);
  // The first half adds up packaging without a type across all VAT keys: 3 and 4 pieces with a fee
  // of 50 make one row of 7 in a warehouse. The second half keeps reusable packaging apart by key,
  // so the same pieces under two keys stay two rows. UNION merges nothing here, because each half
  // selects its full grouping key and the type differs between the halves.
  q.Open(QStringLiteral("select sum(tmp.mennyiseg) sumdb") + w +
         QStringLiteral(",t.betetdij,t.betetdijtype,0 as afakod,0 as kulcs from ") + tabla +
         QStringLiteral(" tmp, termek t where tmp.termekid=t.id and t.betetdij>0 and t.betetdijtype is null ") + t +
         QStringLiteral("group by t.betetdijtype,t.betetdij") + w + QStringLiteral(" UNION select sum(tmp.mennyiseg) sumdb") +
         w + QStringLiteral(",t.betetdij,t.betetdijtype,tmp.afakod,a.kulcs from ") + tabla +
         QStringLiteral(" tmp, termek t, afakulcs a where tmp.termekid=t.id and tmp.afakod=a.id and t.betetdij>0 "
                        "and t.betetdijtype='T' ") +
         t + QStringLiteral("group by t.betetdijtype,tmp.afakod,a.kulcs,t.betetdij") + w +
         QStringLiteral(" order by betetdijtype nulls first, afakod, betetdij") +
         (w.isEmpty() ? QString() : QStringLiteral(", raktarid")));
  return forrasOlvasas(q, false, !w.isEmpty());
}

// Every line above the threshold in id order, also the ones without a
// product or a fee; empty when no line carries a fee.
QList<Forras> tetelesForras(const TBetetdijTetelek& p) {
  const QString tabla = MunkaTablaNev(p.tabla);
  const QString t = kuszobFeltetel(p);
  Lekerdezes q(MainConnection);
  // Asks first whether any line carries a fee. An empty result makes the caller stop before the
  // rebuild, so a document without fees keeps its line ids.
  q.Open(QStringLiteral("select tmp.id from ") + tabla +
         QStringLiteral(" tmp, termek t where tmp.termekid=t.id and t.betetdij>0 ") + t + QStringLiteral("limit 1"));
  const bool vanDijas = !q.Eof();
  q.Close();
  if (!vanDijas)
    return {};
  // The left joins keep lines without a product or VAT key. Their fee becomes 0, and the caller's
  // loop passes over them.
  q.Open(QStringLiteral("select tmp.*, coalesce(t.betetdij, 0) as betetdij, t.betetdijtype, a.kulcs from ") + tabla +
         QStringLiteral(" tmp left join termek t on tmp.termekid=t.id left join afakulcs a on tmp.afakod=a.id "
                        "where true ") +
         t + QStringLiteral("order by tmp.id"));
  return forrasOlvasas(q, true, vanRaktar(p.fejTipus));
}

// False when the product or its VAT key has gone since the id was looked up. The caller has
// already deleted the old deposit lines by then.
bool betetdijTermekOlvasas(int id, BetetdijTermek& b) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select t.megnevezes,t.mee,t.termekkod,t.cikkszam,t.vtsz,t.afakod,t.megjegyzesszla,a.kulcs "
                        "from termek t, afakulcs a where t.afakod=a.id and t.id = ?"),
         {id});
  const bool van = !q.Eof();
  // Aggregate assignment by position: a member added to BetetdijTermek needs its value at the same
  // place in this list.
  if (van)
    b = {id,
         q.AsString(QStringLiteral("MEGNEVEZES")),
         q.AsString(QStringLiteral("MEE")),
         q.AsString(QStringLiteral("TERMEKKOD")),
         q.AsString(QStringLiteral("CIKKSZAM")),
         q.AsString(QStringLiteral("VTSZ")),
         q.AsString(QStringLiteral("MEGJEGYZESSZLA")),
         q.AsInteger(QStringLiteral("AFAKOD")),
         q.AsFloat(QStringLiteral("KULCS"))};
  q.Close();
  return van;
}

QString nyomtatottNev(const BetetdijTermek& b, const TBetetdijTetelek& p) {
  return TorzsadatForditas(QStringLiteral("T"), b.megnevezes, b.id, p.elsoNyelv, p.masodikNyelv);
}

// The deposit line of the source row; false when its quantity is 0 (no net
// unit price).
bool betetdijSor(const Forras& f, const BetetdijTermek& b, const TBetetdijTetelek& p, QVariantMap& sor) {
  // The net unit price below is the net amount divided by the quantity, so 0 has to stop here.
  // Negative quantities go through and give negative amounts.
  if (f.mennyiseg == 0)
    return false;
  // Leaves a blank column out of the insert altogether. This does not break the rule that the rows
  // share their columns, because the values tested come from the one deposit product used for the
  // whole call.
  const auto nemUres = [&](const char* oszlop, const QString& ertek) {
    if (!ertek.trimmed().isEmpty())
      sor.insert(QString::fromLatin1(oszlop), ertek);
  };
  const QString nyomtatott = nyomtatottNev(b, p);
  sor.insert(QStringLiteral("FEJID"), 0);
  if (vanRaktar(p.fejTipus))
    sor.insert(QStringLiteral("RAKTARID"), f.raktarId);
  sor.insert(QStringLiteral("TERMEKID"), b.id);
  sor.insert(QStringLiteral("TERMEKNEV"), b.megnevezes);
  // The printed name is stored just when the translation differs. The key is inserted with a null
  // value otherwise, so the column set does not depend on the language.
  sor.insert(QStringLiteral("TERMEKNEVNYOMT"), nyomtatott == b.megnevezes ? QVariant() : QVariant(nyomtatott));
  nemUres("TERMEKKOD", b.termekkod);
  nemUres("CIKKSZAM", b.cikkszam);
  nemUres("VTSZ", b.vtsz);
  sor.insert(QStringLiteral("MEE"), b.mee);
  nemUres("MEGJEGYZES", b.megjegyzes);
  sor.insert(QStringLiteral("ARKATEGID"), 1);
  sor.insert(QStringLiteral("KEDVEZMENY"), 0);
  // Reusable packaging is taxed with the key of the line it belongs to, other packaging with the
  // key of the deposit product. The percentage and the key id must come from the same source.
  const double kulcs = f.tobbutas ? f.kulcs : b.kulcs;
  sor.insert(QStringLiteral("AFAKOD"), f.tobbutas ? f.afakod : b.afakod);
  if (keszletSorok(p.fejTipus)) {
    sor.insert(QStringLiteral("FEJTIPUS"), p.fejTipus);
    sor.insert(QStringLiteral("DATUM"), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    sor.insert(QStringLiteral("KESZLETVALTOZAS"), 0);
    sor.insert(QStringLiteral("SULY"), 0);
    sor.insert(QStringLiteral("TERFOGAT"), 0);
  }
  // The fee is converted by dividing by the exchange rate, which the caller has checked to be
  // above 0: a fee of 100 at a rate of 400 gives 0.25. The rounded unit price is then multiplied,
  // so 3 pieces give 0.75.
  const double egysegBrutto = KerekitesTizedesre(f.betetdij * (1 / p.arfolyam), p.egysegarTizedes);
  double brutto = KerekitesTizedesre(egysegBrutto * f.mennyiseg, p.sorTizedes);
  // The fee is a gross amount, so the net is worked back from the rounded line total.
  const double netto = NettoBruttobol(brutto, kulcs, p.sorTizedes);
  // Without decimals a net-priced document needs a gross that follows from its net. With rounding
  // to nearest, 4 pieces at 50 and 27 % give gross 200, net 157 and VAT 42, so the gross becomes
  // 199.
  if (p.sorTizedes == 0 && !p.bruttoBizonylat)
    brutto = KerekitesTizedesre(netto + SzazalekErtek(netto, kulcs, 0), 0);
  sor.insert(QStringLiteral("MENNYISEG"), f.mennyiseg);
  sor.insert(QStringLiteral("ORIGEGYSEGARBRUTTO"), egysegBrutto);
  sor.insert(QStringLiteral("ORIGEGYSEGARNETTO"), NettoBruttobol(egysegBrutto, kulcs, p.egysegarTizedes));
  sor.insert(QStringLiteral("EGYSEGARBRUTTO"), egysegBrutto);
  sor.insert(QStringLiteral("BRUTTO"), brutto);
  sor.insert(QStringLiteral("NETTO"), netto);
  // Taken as the difference rather than computed from the percentage, so net and VAT add up to the
  // gross whatever was rounded before.
  sor.insert(QStringLiteral("AFA"), brutto - netto);
  // Derived from the line net and left unrounded, so it can differ from ORIGEGYSEGARNETTO: in the
  // case of net 157 for 4 pieces it is 39.25, while 50 less 27 % VAT is 39.37.
  sor.insert(QStringLiteral("EGYSEGARNETTO"), netto / f.mennyiseg);
  return true;
}

// Inserts the rows (the same columns each) in one statement.
void sorokBeszurasa(const QString& tabla, const QList<QVariantMap>& sorok) {
  // An insert with an empty values list is not valid SQL.
  if (sorok.isEmpty())
    return;
  // A QVariantMap is sorted by key, so keys() of the first row and values() of each row run in the
  // same order. A row with one column more or less would shift the values after it.
  const QStringList oszlopok = sorok.first().keys();
  // One group of placeholders per row: two rows of three columns give (?,?,?),(?,?,?) and six
  // bound values.
  const QString helyek = QLatin1Char('(') + QStringList(oszlopok.size(), QStringLiteral("?")).join(QLatin1Char(',')) +
                         QLatin1Char(')');
  QVariantList ertekek;
  for (const QVariantMap& sor : sorok)
    ertekek << sor.values();
  Lekerdezes(MainConnection).ExecSQL(QStringLiteral("insert into ") + tabla + QStringLiteral(" (") +
                                      oszlopok.join(QLatin1Char(',')) + QStringLiteral(") values ") +
                                      QStringList(sorok.size(), helyek).join(QLatin1Char(',')),
                                  ertekek);
}

// The columns of the table but ID, comma-separated.
QString oszlopokIDNelkul(const QString& tabla) {
  Lekerdezes q(MainConnection);
  // A limit of 0 fetches no rows but still describes the columns.
  q.Open(QStringLiteral("select * from ") + tabla + QStringLiteral(" limit 0"));
  const QSqlRecord r = q.Rekord();
  q.Close();
  QStringList oszlopok;
  // Leaving ID out lets the table give new ids on insert. The comparison ignores case because
  // PostgreSQL reports unquoted names in lower case.
  for (int i = 0; i < r.count(); ++i)
    if (r.fieldName(i).compare(QLatin1String("ID"), Qt::CaseInsensitive) != 0)
      oszlopok << r.fieldName(i);
  return oszlopok.join(QLatin1Char(','));
}

// The deposit lines go to the copy keyed by the id of the line they follow;
// then, in one statement, the lines above the threshold are taken out and
// put back with new ids, each deposit line right after its line.
void tetelesBeepites(const TBetetdijTetelek& p, const QList<QVariantMap>& sorok) {
  const QString tabla = MunkaTablaNev(p.tabla);
  const QString masolat = tabla + QStringLiteral("masolat");
  Lekerdezes q(MainConnection);
  // Clears a copy left behind by an earlier run that failed before its last step; the create below
  // would fail on it.
  TempTablaTorles(MainConnection, masolat);
  // The defaults are copied because the rebuild takes all columns but ID from this copy: a column
  // the deposit row does not fill must already hold its default here.
  q.ExecSQL(QStringLiteral("create temp table ") + masolat + QStringLiteral(" (like ") + tabla +
            QStringLiteral(" including defaults including identity)"));
  sorokBeszurasa(masolat, sorok);
  const QString oszlopok = oszlopokIDNelkul(tabla);
  const QString kuszob = p.kuszobId >= 1 ? QStringLiteral(" where id > ") + QString::number(p.kuszobId) : QString();
  q.ExecSQL(QStringLiteral("with regi as (delete from ") + tabla + kuszob + QStringLiteral(" returning *) insert into ") +
            tabla + QStringLiteral(" (") + oszlopok + QStringLiteral(") select ") + oszlopok +
            QStringLiteral(" from (select ") + oszlopok + QStringLiteral(", id as sorrend, 0 as betetdijsor from regi "
                                                                         "union all select ") +
            oszlopok + QStringLiteral(", id, 1 from ") + masolat +
            QStringLiteral(") s order by sorrend, betetdijsor"));
  TempTablaTorles(MainConnection, masolat);
}

// Removes the deposit lines above the threshold; true when there were any.
bool regiSorokTorlese(const TBetetdijTetelek& p, int betetdijId) {
  // The condition and the bound list test the threshold in the same way; they must change together
  // or the number of placeholders no longer matches.
  return Lekerdezes(MainConnection).ExecSQL(QStringLiteral("delete from ") + MunkaTablaNev(p.tabla) +
                                             QStringLiteral(" where termekid = ?") +
                                             (p.kuszobId >= 1 ? QStringLiteral(" and id > ?") : QString()),
                                         p.kuszobId >= 1 ? QVariantList{betetdijId, p.kuszobId}
                                                         : QVariantList{betetdijId}) > 0;
}

}  // namespace


int BetetdijTermekAzonosito(bool letrehozas, bool ellenorzes, bool csendes) {
  Lekerdezes q(MainConnection);
  int sorok = 0;
  int id = 0;
  int eset = 0;
  try {
    q.Open(QStringLiteral("select t.id,t.afakod,a.kulcs as afakulcszazalek,a.navcaseid from termek t, afakulcs a "
                          "where t.afakod=a.id and t.torolt is null and t.megnevezes='Betétdíj'"));
    sorok = q.RecordCount();
    // The id and the VAT case are read for a single match only, while the query is still open;
    // with several matches the count alone is used.
    if (sorok == 1) {
      id = q.AsInteger(QStringLiteral("ID"));
      eset = q.AsInteger(QStringLiteral("NAVCASEID"));
    }
    q.Close();
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    q.Close();
    uzenet(csendes, QStringLiteral("Nem sikerült a Betétdíj nevű termék ÁFA kulcsának ellenőrzése, próbálja újra!"));
    return 0;
  }
  if (sorok > 1) {
    uzenet(csendes, QStringLiteral("A terméknyilvántartásban több betétdíj nevű tétel is található! Gondoskodjon róla, "
                                   "hogy csak egy ilyen nevű termék legyen a nyilvántartásban!"));
    return 0;
  }
  if (sorok == 0) {
    // A product just created is not compared with the VAT case below, since it was inserted with a
    // key of that case. The attribute check at the end still runs on it when requested.
    id = letrehozas ? termekLetrehozas() : 0;
    if (id == 0) {
      uzenet(csendes, QStringLiteral("Rögzítsen egy Betétdíj nevű terméket a terméknyilvántartásba (ÁFA mértéke 0%, "
                                     "adómentességi ok: ÁFA tárgyi hatályán kívül)!"));
      return 0;
    }
  } else if (eset != atkEset()) {
    uzenet(csendes,
           afakulcsUzenet(QStringLiteral("A terméknyilvántartásban a Betétdíj nevű termék ÁFA kulcsa nem megfelelően van "
                                         "megadva!")));
    return 0;
  }
  if (ellenorzes && !BetetdijTermekEllenorzes(id, csendes))
    return 0;
  return id;
}

bool BetetdijTermekEllenorzes(int termekId, bool csendes, const TBetetdijTermekAdatok& adatok) {
  // Works on a copy because tarolt overwrites the attributes with the stored ones: with an id
  // above 0 the values passed in have no effect on the result.
  TBetetdijTermekAdatok a = adatok;
  int eset = 0;
  if (termekId > 0) {
    if (!tarolt(termekId, a, eset)) {
      uzenet(csendes, QStringLiteral("A Betétdíj nevű termék tulajdonságait nem sikerült ellenőrizni, próbálja újra!"));
      return false;
    }
  } else if (!megadottKulcsEsete(a.afakod, csendes, eset)) {
    return false;
  }
  // Upper case makes "db", "Db" and "darab" all acceptable.
  const QString mee = a.mee.toUpper();
  // The order of the entries is the order of precedence: with a wrong VAT case and a weight filled
  // in, the message is about the VAT case.
  const std::pair<bool, QString> hibak[] = {
      {eset != atkEset(),
       afakulcsUzenet(QStringLiteral("A Betétdíj nevű termék ÁFA kulcsa nem megfelelően van megadva!"))},
      {mee != QLatin1String("DB") && mee != QLatin1String("DARAB"),
       QStringLiteral("A Betétdíj nevű tétel mennyiségi egysége csak db vagy darab lehet!")},
      {szazadokban(a.betetdij),
       QStringLiteral("A Betétdíj nevű tételnek ne adjon meg betétdíjat! A termékekhez kapcsolódó betétdíjat az adott "
                      "termék adatlapján külön-külön tudja meghatározni!")},
      {szazadokban(a.suly), QStringLiteral("A Betétdíj nevű tétel esetén ne töltse ki a súly mezőt!")},
      {szazadokban(a.terfogat), QStringLiteral("A Betétdíj nevű tétel esetén ne töltse ki a térfogat mezőt!")},
      {a.garancia, QStringLiteral("A Betétdíj nevű tétel esetén ne töltse ki a garancia mezőt!")},
      {a.keszletkezeles, QStringLiteral("A Betétdíj nevű tétel esetén kapcsolja ki a készletkezelést!")},
      {a.kiszereles, QStringLiteral("A Betétdíj nevű tétel esetén ne adjon meg kiszerelést!")},
      {a.polchely, QStringLiteral("A Betétdíj nevű tétel esetén ne adjon meg polchelyet!")},
      {a.termekdij,
       QStringLiteral("A Betétdíj nevű tétel esetén ne adjon meg környezetvédelmi termékdíjat, mivel a betétdíj nem "
                      "termék!\r\nA környezetvédelmi termékdíjat magához a termékhez rendelje hozzá, amihez a betétdíj "
                      "kapcsolódik!")}};
  for (const auto& [hiba, szoveg] : hibak)
    if (hiba) {
      uzenet(csendes, szoveg);
      return false;
    }
  return true;
}

bool BetetdijTetelekHozzaadasa(const TBetetdijTetelek& p) {
  // The rate is a divisor in betetdijSor, so 0 or less is refused. The leading # is demanded
  // because lines are deleted from this table, which must be a temporary one.
  if (p.mod == QLatin1String("0") || p.arfolyam <= 0 || !p.tabla.startsWith(QLatin1Char('#')))
    return false;
  const int betetdijId = BetetdijTermekAzonosito(true, true, p.csendes);
  // When the line just added is the deposit product itself, the deposit lines are left alone;
  // otherwise the delete below could remove it at once. The test for an id above 0 keeps a failed
  // lookup from matching "no product added", which is also 0.
  if (betetdijId > 0 && p.hozzaadottTermekId == betetdijId)
    return false;
  if (betetdijId == 0) {
    uzenet(p.csendes, kKiszamitasHiba);
    return false;
  }
  const bool teteles = p.mod == QLatin1String("TETELES");
  // Declared outside the try block so that the error path can also report that lines have been
  // removed.
  bool eredmeny = false;
  try {
    // From here on each normal exit returns at least this result, because the caller's table has
    // changed even if no new line follows.
    eredmeny = regiSorokTorlese(p, betetdijId);
    const QList<Forras> forras = teteles ? tetelesForras(p) : osszesitettForras(p);
    if (forras.isEmpty())
      return eredmeny;
    BetetdijTermek b;
    if (!betetdijTermekOlvasas(betetdijId, b)) {
      uzenet(p.csendes, kKiszamitasHiba);
      return eredmeny;
    }
    QList<QVariantMap> sorok;
    bool hibatlan = true;
    for (const Forras& f : forras) {
      // Itemised reading also returns lines without a fee, which get no deposit line.
      if (f.betetdij <= 0)
        continue;
      QVariantMap sor;
      // This is the id of the product line, not of the new row: tetelesBeepites sorts by it to
      // place the deposit line behind its product line.
      if (teteles)
        sor.insert(QStringLiteral("ID"), f.id);
      hibatlan = betetdijSor(f, b, p, sor);
      if (!hibatlan)
        break;
      sorok << sor;
    }
    // Itemised: the table is rebuilt only when every line could be made;
    // summed: the lines made before a failing one stay.
    if (teteles && !hibatlan)
      sorok.clear();
    else if (teteles)
      tetelesBeepites(p, sorok);
    else
      sorokBeszurasa(MunkaTablaNev(p.tabla), sorok);
    if (!hibatlan)
      uzenet(p.csendes, kKiszamitasHiba);
    // A failed itemised run has emptied the list, so it is true there just when old lines were
    // deleted.
    return eredmeny || !sorok.isEmpty();
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    uzenet(p.csendes, kKiszamitasHiba);
    return eredmeny;
  }
}
