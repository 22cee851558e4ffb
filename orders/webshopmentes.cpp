/*
 * Turns orders read from a web shop into saved customer orders. Product look-ups are queued line
 * by line and resolved by WebshopTermekekAzonositasa for a block of orders, which has to happen
 * before those orders are saved, because the save writes the lines as they then stand.
 * WebshopRendelesMentes runs the checks, which also fill in the customer and the payable amount,
 * then writes the order to two temporary tables and copies it from there in one transaction.
 * TWebshopFutas carries the caches, the skip reasons and the working table flag from order to
 * order. The working tables hold one order at a time, so orders on one connection are saved one
 * after another.
 */
#include "orders/webshopmentes.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "common/kozos.h"
#include "common/sorszamok.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "imports/termekazonositas.h"
#include "orders/rendelesmentes.h"
#include "orders/unas.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/kulsoadat/kulsokorlat.h"

namespace {

// The limit is exclusive and applies to the absolute value: 99999999999.99 passes, while
// 100000000000 and -100000000000 are refused.
constexpr double kBruttoKorlat = 100000000000.0;
// Lines written by one statement.
constexpr size_t kTetelBlokk = 500;

// Another workstation saved the order first.
struct TMarMentett {};

// A missing column and a null one both give an empty text, so callers test only for emptiness.
QString szoveg(const QVariantMap& sor, const char* oszlop) { return sor.value(QLatin1String(oszlop)).toString(); }

// The refusal kept for the run's closing message.
bool elutasitas(TWebshopFutas& f, const TWebshopRendeles& r, const QString& uzenet) {
  // The false result lets a check refuse and return in one statement; in WebshopRendelesMentes the
  // same false becomes the 0 that means not saved.
  f.Kihagyasok << uzenet + WebshopRendelesHivatkozas(f, r);
  return false;
}

// The code-list record exists (looked up once a run); its cash mark ("T"
// for a cash payment method) in kp.
bool letezik(TWebshopFutas& f, const QString& tabla, int id, QString* kp = nullptr) {
  // The key joins table and id, as in "fizmod|3". Only records that were found are stored, so a
  // missing id is queried again for the next order that uses it.
  const QString kulcs = tabla + QLatin1Char('|') + QString::number(id);
  auto it = f.Kodlistak.constFind(kulcs);
  if (it == f.Kodlistak.constEnd()) {
    // Only fizmod is read for its kp column; the other tables give an empty text under the same
    // name, so one cache serves them all.
    Lekerdezes q(f.Kapcsolat);
    // The table comes from the fixed names of the checks.
    q.Open(QStringLiteral("select ") + (tabla == QLatin1String("fizmod") ? QStringLiteral("coalesce(kp, '')") : QStringLiteral("''")) +
               QStringLiteral(" as kp from ") + tabla + QStringLiteral(" where id = ?"),
           {id});
    if (q.Eof())
      return false;
    it = f.Kodlistak.insert(kulcs, q.AsString(QStringLiteral("kp")));
  }
  if (kp)
    *kp = *it;
  return true;
}

// Blanks at the ends and letter case do not count, since a shop and the partner list may write the
// same data differently.
bool egyenlo(const QString& a, const QString& b) { return a.trimmed().toUpper() == b.trimmed().toUpper(); }

// The three parts of the order's address are all given and equal the
// partner's.
bool cimEgyezik(const TWebshopRendeles& r, const Lekerdezes& p, const QString& elotag) {
  // The prefix "szla" or "pos" selects the address, so "szla" compares szlairsz, szlavaros and
  // szlacim. An empty part ends the comparison, which keeps two blank addresses from scoring as
  // equal.
  for (const QString& resz : {QStringLiteral("irsz"), QStringLiteral("varos"), QStringLiteral("cim")}) {
    const QString sajat = r.Fej.value(elotag + resz).toString().trimmed();
    if (sajat.isEmpty() || !egyenlo(sajat, p.AsString(elotag + resz)))
      return false;
  }
  return true;
}

// The weights rank the evidence: e-mail and both addresses together give 4 + 2 + 1 = 7, still less
// than the 8 of a single matching tax number.
int pontszam(const TWebshopRendeles& r, const Lekerdezes& p) {
  int pont = 0;
  for (const char* oszlop : {"adoszam", "euadoszam"}) {
    const QString sajat = szoveg(r.Fej, oszlop).trimmed();
    // The minimum of five characters keeps fillers from matching, such as the "-" that
    // ugyfelRogzites stores for a partner without a tax number.
    if (sajat.size() >= 5 && egyenlo(sajat, p.AsString(QLatin1String(oszlop))))
      pont += 8;
  }
  const QString email = szoveg(r.Fej, "email").trimmed().toUpper();
  // The partner's field only has to contain the order's address, so a field listing several
  // addresses matches too. The length test matters because an empty text is contained in
  // everything.
  if (email.size() > 4 && p.AsString(QStringLiteral("email")).toUpper().contains(email))
    pont += 4;
  if (cimEgyezik(r, p, QStringLiteral("szla")))
    pont += 2;
  if (cimEgyezik(r, p, QStringLiteral("pos")))
    pont += 1;
  return pont;
}

// The order's customer: the one found, whose tax numbers fill the order's
// empty ones.
void ugyfelBeallitas(const QString& kapcsolat, TWebshopRendeles& r, int ugyfelId) {
  // Tax numbers that came with the order are kept; the partner's only fill the gaps.
  r.Fej.insert(QStringLiteral("ugyfelid"), ugyfelId);
  Lekerdezes q(kapcsolat);
  q.Open(QStringLiteral("select adoszam, euadoszam from ugyfel where id = ?"), {ugyfelId});
  for (const char* oszlop : {"adoszam", "euadoszam"})
    if (szoveg(r.Fej, oszlop).trimmed().isEmpty() && !q.AsString(QLatin1String(oszlop)).isEmpty())
      r.Fej.insert(QLatin1String(oszlop), q.AsString(QLatin1String(oszlop)));
}

// Does not refuse an order for its customer: an unknown one leaves ugyfelid at 0 or unset, and
// WebshopRendelesMentes then decides whether to register a partner.
bool ugyfelAzonositas(TWebshopFutas& f, TWebshopRendeles& r) {
  const int meglevo = r.Fej.value(QStringLiteral("ugyfelid")).toInt();
  if (meglevo > 0) {
    Lekerdezes q(f.Kapcsolat);
    q.Open(QStringLiteral("select 1 from ugyfel where id = ?"), {meglevo});
    // An id whose partner no longer exists is reset to 0, so the order does not refer to a missing
    // record and counts as having no customer at the save.
    if (q.Eof())
      r.Fej.insert(QStringLiteral("ugyfelid"), 0);
    return true;
  }
  const int talalt = WebshopUgyfelKereses(r, f.Kapcsolat);
  if (talalt > 0)
    ugyfelBeallitas(f.Kapcsolat, r, talalt);
  return true;
}

bool fizmodEllenorzes(TWebshopFutas& f, TWebshopRendeles& r) {
  const int id = r.Fej.value(QStringLiteral("fizmodkod")).toInt();
  QString kp;
  if (id < 1 || !letezik(f, QStringLiteral("fizmod"), id, &kp))
    return elutasitas(f, r, QStringLiteral("Ismeretlen fizetési mód: ") + r.FizmodSzoveg);
  // Only a cash method together with a forint currency sets fizetendo, from the rounded gross;
  // otherwise fizetendo stays as it was read.
  if (kp == QLatin1String("T") && DevizanemForint(szoveg(r.Fej, "devizanem")))
    r.Fej.insert(QStringLiteral("fizetendo"), KeszpenzKerekites(r.Fej.value(QStringLiteral("brutto")).toDouble()));
  return true;
}

// The partner made of the order's customer, inside the saving transaction.
int ugyfelRogzites(const TWebshopFutas& f, const TWebshopRendeles& r, Lekerdezes& q) {
  const auto ertek = [&r](const char* oszlop) { return szoveg(r.Fej, oszlop).trimmed(); };
  QVariantMap p;
  p.insert(QStringLiteral("szlanev"), ertek("ugyfelnev"));
  QString orszag = ertek("szlaorszag");
  if (orszag.isEmpty())
    orszag = f.AlapOrszag;
  // The delivery address is taken whole or not at all. If only posvaros is given, postcode, town
  // and street all come from the billing address, so the two are never mixed.
  const bool posCim = !ertek("posirsz").isEmpty() && !ertek("posvaros").isEmpty() && !ertek("poscim").isEmpty();
  // Empty values are left out of the insert, so those columns get the table's own defaults.
  for (const char* oszlop : {"szlairsz", "szlavaros", "szlacim", "kapcsolattarto", "telefon", "fax", "email",
                             "adoszam", "euadoszam"})
    if (!ertek(oszlop).isEmpty())
      p.insert(QLatin1String(oszlop), ertek(oszlop));
  if (!orszag.isEmpty())
    p.insert(QStringLiteral("szlaorszag"), orszag);
  p.insert(QStringLiteral("posnev"), ertek("posnev").isEmpty() ? ertek("ugyfelnev") : ertek("posnev"));
  p.insert(QStringLiteral("posorszag"), ertek("posorszag").isEmpty() ? orszag : ertek("posorszag"));
  p.insert(QStringLiteral("posirsz"), posCim ? ertek("posirsz") : ertek("szlairsz"));
  p.insert(QStringLiteral("posvaros"), posCim ? ertek("posvaros") : ertek("szlavaros"));
  p.insert(QStringLiteral("poscim"), posCim ? ertek("poscim") : ertek("szlacim"));
  if (ertek("adoszam").isEmpty() && ertek("euadoszam").isEmpty())
    p.insert(QStringLiteral("adoszam"), QStringLiteral("-"));
  p.insert(QStringLiteral("csoport1"), f.AlapCsoportok[0]);
  p.insert(QStringLiteral("csoport2"), f.AlapCsoportok[1]);
  p.insert(QStringLiteral("csoport3"), f.AlapCsoportok[2]);
  p.insert(QStringLiteral("fizmodkod"), r.Fej.value(QStringLiteral("fizmodkod")).toInt());
  p.insert(QStringLiteral("kedvezmeny"), 0);
  p.insert(QStringLiteral("buildno"), 0);
  p.insert(QStringLiteral("arkategid"), 1);
  // keys() and values() of a QVariantMap both follow key order, so each placeholder meets its own
  // column whatever the order of the inserts above.
  q.Open(QStringLiteral("insert into ugyfel (") + p.keys().join(QLatin1Char(',')) + QStringLiteral(") values (") +
             QStringList(p.size(), QStringLiteral("?")).join(QLatin1Char(',')) + QStringLiteral(") returning id"),
         p.values());
  const int id = q.AsInteger(QStringLiteral("id"));
  q.Close();
  return id;
}

// The working tables check the text widths of the order tables.
void munkaTablak(TWebshopFutas& f, Lekerdezes& q) {
  // The flag saves two statements per order. The tables belong to the database session, so "if not
  // exists" covers a later run on the same connection, whose flag starts as false.
  if (f.MunkaTablak)
    return;
  // In PostgreSQL this form copies check constraints but not foreign keys or, as written here,
  // unique indexes. Missing master data is therefore looked for by torzsadatokRendben, and a
  // duplicate order shows up only when the header reaches the real table.
  q.ExecSQL(QStringLiteral("create temp table if not exists ") + WebshopFejMunkaTabla +
            QStringLiteral(" (like megrendeles including defaults including constraints)"));
  q.ExecSQL(QStringLiteral("create temp table if not exists ") + WebshopTetelMunkaTabla +
            QStringLiteral(" (like megrendelestetel including defaults including identity including constraints)"));
  f.MunkaTablak = true;
}

// Builds one statement for several rows: three columns and two rows give "(?,?,?),(?,?,?)". The
// bound values must follow row by row in the order of oszlopok.
QString beszuras(const QString& tabla, const QStringList& oszlopok, int sorok) {
  const QString sor = QLatin1Char('(') + QStringList(oszlopok.size(), QStringLiteral("?")).join(QLatin1Char(',')) +
                      QLatin1Char(')');
  return QStringLiteral("insert into ") + tabla + QStringLiteral(" (") + oszlopok.join(QLatin1Char(',')) +
         QStringLiteral(") values ") + QStringList(sorok, sor).join(QLatin1Char(','));
}

// The order into its working tables, emptied first.
void munkaTablakIrasa(TWebshopFutas& f, Lekerdezes& q, const TWebshopRendeles& r) {
  munkaTablak(f, q);
  // Rows of the previous order are still here, whether it was saved or refused; left in place,
  // they would be copied along with this one.
  q.ExecSQL(QStringLiteral("delete from ") + WebshopFejMunkaTabla);
  q.ExecSQL(QStringLiteral("delete from ") + WebshopTetelMunkaTabla);
  // Every key of r.Fej becomes a column name, so a key that is not a column of megrendeles makes
  // the insert fail and the order is refused.
  const QStringList fej = r.Fej.keys();
  q.ExecSQL(beszuras(WebshopFejMunkaTabla, fej, 1), r.Fej.values());
  if (r.Tetelek.empty())
    return;
  const QStringList& oszlopok = RendelesTetelOszlopok();
  // 1200 lines go out as three statements of 500, 500 and 200 rows, which bounds the number of
  // values bound at once.
  for (size_t tol = 0; tol < r.Tetelek.size(); tol += kTetelBlokk) {
    const size_t ig = std::min(r.Tetelek.size(), tol + kTetelBlokk);
    // All rows of a statement share one column list, so a column the line lacks is bound as a null
    // text to keep the values aligned.
    QVariantList ertekek;
    for (size_t i = tol; i < ig; ++i)
      for (const QString& o : oszlopok)
        ertekek << r.Tetelek[i].value(o, QVariant(QMetaType::fromType<QString>()));
    q.ExecSQL(beszuras(WebshopTetelMunkaTabla, oszlopok, int(ig - tol)), ertekek);
  }
}

// Why the order's working tables refused it: a text longer than its column
// (the column's check names it) with the column and the text's beginning,
// else the server's words.
QString munkaTablaHiba(const TWebshopRendeles& r, const AdatbazisHiba& e) {
  // The column name is the rest of the constraint's name: "ck_megrendelestetel_mee" gives "mee".
  // New width checks must follow this naming to be reported by column.
  static const QRegularExpression ellenorzes(QStringLiteral("ck_megrendeles(?:tetel)?_(\\w+)"),
                                             QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch talalat = ellenorzes.match(e.uzenet());
  // 23514 is PostgreSQL's check violation; any other state, or a constraint named differently,
  // falls back to the server's message on one line.
  if (e.sqlState() != QLatin1String("23514") || !talalat.hasMatch())
    return QStringLiteral("A rendelés adatai nem menthetők: ") + SortoresekSzokozre(e.uzenet());
  const QString oszlop = talalat.captured(1).toLower();
  QString ertek = r.Fej.value(oszlop).toString();
  for (const QVariantMap& t : r.Tetelek)
    if (ertek.isEmpty())
      ertek = t.value(oszlop).toString();
  constexpr int kMutatott = 40;
  return QStringLiteral("Túl hosszú mező (") + oszlop + QStringLiteral("): ") + ertek.left(kMutatott) +
         (ertek.size() > kMutatott ? QStringLiteral("...") : QString());
}

// Every line's warehouse, VAT key and product still exist.
bool torzsadatokRendben(Lekerdezes& q) {
  // A termekid of 0 passes, since a line whose product was not identified may still be saved.
  q.Open(QStringLiteral("select tmp.id from ") + WebshopTetelMunkaTabla +
         QStringLiteral(" tmp where (tmp.raktarid not in (select id from raktar)) or (tmp.afakod not in (select id "
                        "from afakulcs)) or (tmp.termekid > 0 and (tmp.termekid not in (select id from termek)))"));
  const bool rendben = q.Eof();
  q.Close();
  return rendben;
}

// The saving transaction: the order numbers locked, the order not yet
// saved, the customer registered when due, the header and lines copied.
int mentesTranzakcio(const TWebshopFutas& f, const TWebshopRendeles& r, bool rogzites) {
  Lekerdezes q(f.Kapcsolat);
  // Taking the number comes first because it holds the lock: if the check below ran before it, two
  // workstations could both find the order unsaved and go on.
  const int id = KovetkezoBizonylatAzonosito(QStringLiteral("MEGRENDELES"), QStringLiteral("ID"), f.Kapcsolat);
  if (WebshopRendelesMentett(f.WebshopSzam, szoveg(r.Fej, "iktatoszam"), f.Kapcsolat))
    throw TMarMentett{};
  // The partner is created only after the order proved to be new, and in the same transaction. Its
  // id goes into the working header, not into r, so a repeated attempt starts from the same order
  // data.
  if (rogzites) {
    const int ugyfel = ugyfelRogzites(f, r, q);
    q.ExecSQL(QStringLiteral("update ") + WebshopFejMunkaTabla + QStringLiteral(" set ugyfelid = ?"), {ugyfel});
  }
  // These updates overwrite whatever an earlier attempt left in the working tables, so the
  // transaction can be run again without refilling them.
  q.ExecSQL(QStringLiteral("update ") + WebshopFejMunkaTabla + QStringLiteral(" set id = ?"), {id});
  q.ExecSQL(QStringLiteral("update ") + WebshopTetelMunkaTabla + QStringLiteral(" set fejid = ?"), {id});
  try {
    // The header goes before the lines, so a duplicate order is noticed before any line is copied.
    // Only this statement's 23505 is read as already saved; an error from the lines' copy passes
    // on unchanged.
    q.ExecSQL(RendelesMentesTempbol(WebshopFejMunkaTabla, true, QStringLiteral("V")));
  } catch (const AdatbazisHiba& e) {
    // The unique index of web orders: saved by another workstation.
    if (e.sqlState() == QLatin1String("23505"))
      throw TMarMentett{};
    throw;
  }
  q.ExecSQL(RendelesMentesTempbol(WebshopTetelMunkaTabla, false, QStringLiteral("V")));
  return id;
}

}  // namespace

int WebshopParositasKereses(TWebshopFutas& f, const QString& szoveg, const QString& tabla, const QString& fajta) {
  // fajta is not part of the key, so within a run a table must be asked with one kind only. A
  // result of 0 is stored as well, so an unpaired text costs its queries just once.
  const QString kulcs = tabla + QLatin1Char('|') + szoveg;
  const auto tarolt = f.Parositasok.constFind(kulcs);
  if (tarolt != f.Parositasok.constEnd())
    return *tarolt;
  Lekerdezes q(f.Kapcsolat);
  const bool csoport = tabla == QLatin1String("CSOPORTOK");
  // The table comes from the caller's fixed names, never from the shop.
  q.Open(QStringLiteral("select id from ") + tabla + QStringLiteral(" where megnevezes = ?") +
             (csoport ? QStringLiteral(" and tipus = ?") : QString()),
         csoport ? QVariantList{szoveg, fajta} : QVariantList{szoveg});
  int id = 0;
  // The name decides only when exactly one record bears it; with none or several, the remembered
  // pairing is used instead.
  if (q.RecordCount() == 1) {
    id = q.AsInteger(QStringLiteral("id"));
  } else {
    // A connection without a key ending needs "is null", because in SQL "webtag = null" is never
    // true.
    q.Open(QStringLiteral("select qxkod from parositas where tipus = ? and forras = ? and ") +
               (f.Utotag.isEmpty() ? QStringLiteral("webtag is null") : QStringLiteral("webtag = ?")),
           f.Utotag.isEmpty() ? QVariantList{fajta, szoveg} : QVariantList{fajta, szoveg, f.Utotag});
    if (!q.Eof())
      id = q.AsInteger(QStringLiteral("qxkod"));
  }
  f.Parositasok.insert(kulcs, id);
  return id;
}

// Call it after the line has been added and its identifier column filled: the value is copied now,
// and Tetelek must not be empty. The line is remembered by index, which stays valid when the
// vector grows, so lines must not be removed or reordered before the look-up.
void WebshopTetelKeresese(const TWebshopFutas& f, TWebshopRendeles& r) {
  const QString oszlop = f.Termekazonosito.toLower();
  const QVariantMap& tetel = r.Tetelek.back();
  r.TermekKeresesek.push_back({r.Tetelek.size() - 1,
                               oszlop == QLatin1String("megnevezes") ? szoveg(tetel, "termeknev") : tetel.value(oszlop).toString(),
                               false});
}

void WebshopOsszesitoKeresese(TWebshopRendeles& r, const QString& ertek) {
  r.TermekKeresesek.push_back({r.Tetelek.size() - 1, ertek, true});
}

void WebshopTermekekAzonositasa(const TWebshopFutas& f, std::vector<TWebshopRendeles>& rendelesek) {
  static const QHash<QString, quint8> modok{{QStringLiteral("TERMEKKOD"), AzonTermekkod},
                                           {QStringLiteral("CIKKSZAM"), AzonCikkszam},
                                           {QStringLiteral("MEGNEVEZES"), AzonMegnevezes},
                                           {QStringLiteral("VTSZ"), AzonVtsz}};
  // The values of all orders are gathered first, so the block costs one call of
  // TermekekAzonositasa instead of one per line.
  QStringList kulcsok;
  for (const TWebshopRendeles& r : rendelesek)
    for (const TWebshopTermekKereses& k : r.TermekKeresesek)
      kulcsok << k.Ertek;
  // An identifier setting outside the four known names is treated as TERMEKKOD.
  const QHash<QString, TTermekTalalat> talalatok = TermekekAzonositasa(
      modok.value(f.Termekazonosito, AzonTermekkod), kulcsok,
      {QStringLiteral("MEGNEVEZES"), QStringLiteral("TERMEKKOD"), QStringLiteral("CIKKSZAM"), QStringLiteral("VTSZ"),
       QStringLiteral("MEE"), QStringLiteral("MEGJEGYZESSZLA")});
  const std::pair<const char*, const char*> sajat[] = {
      {"termekkod", "TERMEKKOD"}, {"cikkszam", "CIKKSZAM"}, {"vtsz", "VTSZ"}, {"megjegyzes", "MEGJEGYZESSZLA"}};
  for (TWebshopRendeles& r : rendelesek) {
    for (const TWebshopTermekKereses& k : r.TermekKeresesek) {
      const TTermekTalalat t = talalatok.value(TermekKulcs(k.Ertek));
      // Without exactly one match the line keeps what the shop gave, rather than taking a product
      // picked from several.
      if (t.Darab != 1)
        continue;
      QVariantMap& tetel = r.Tetelek[k.Tetel];
      tetel.insert(QStringLiteral("termekid"), t.Termek.value(QStringLiteral("ID")).toInt());
      tetel.insert(QStringLiteral("termeknev"), t.Termek.value(QStringLiteral("MEGNEVEZES")).toString());
      tetel.insert(QStringLiteral("mee"), t.Termek.value(QStringLiteral("MEE")).toString());
      // For an ordinary line, a column listed in OlvasottTetelOszlopok keeps the shop's value even
      // when that is empty; name and unit were already replaced above.
      for (const auto& [nev, oszlop] : sajat)
        if (k.Osszesito || !f.OlvasottTetelOszlopok.contains(QLatin1String(nev)))
          tetel.insert(QLatin1String(nev), t.Termek.value(QLatin1String(oszlop)).toString());
    }
    // Emptying the queue keeps a second call from overwriting the lines again.
    r.TermekKeresesek.clear();
  }
}

QString WebshopRendelesHivatkozas(const TWebshopFutas& f, const TWebshopRendeles& r) {
  return QStringLiteral(" (") + f.ShopNev + QStringLiteral(", rendelés azonosító: ") + szoveg(r.Fej, "iktatoszam") +
         QLatin1Char(')');
}

int WebshopUgyfelKereses(const TWebshopRendeles& r, const QString& kapcsolat) {
  Lekerdezes p(kapcsolat);
  p.Open(QStringLiteral("select id, szlanev, szlairsz, szlavaros, szlacim, posirsz, posvaros, poscim, email, adoszam, "
                        "euadoszam from ugyfel where szlanev = ? order by id"),
         {szoveg(r.Fej, "ugyfelnev")});
  int legjobb = 0, id = 0;
  for (; !p.Eof(); p.Next()) {
    const int pont = pontszam(r, p);
    // The strict comparison starting from 0 drops partners that match by name alone and, with rows
    // ordered by id, gives a tie to the lowest id.
    if (pont > legjobb) {
      legjobb = pont;
      id = p.AsInteger(QStringLiteral("id"));
    }
  }
  return id;
}

// Changes the order as well as checking it, through fizetendo, ugyfelid and the tax numbers, so it
// must run before the working tables are filled.
bool WebshopRendelesEllenorzes(TWebshopFutas& f, TWebshopRendeles& r) {
  if (!r.Hiba.isEmpty())
    return elutasitas(f, r, r.Hiba);
  if (r.Tetelek.empty())
    return elutasitas(f, r, QStringLiteral("A megrendeléshez nem tartoznak tételadatok!"));
  // A NaN compares false: only a number below the limit passes.
  if (!(std::abs(r.Fej.value(QStringLiteral("brutto")).toDouble()) < kBruttoKorlat) ||
      !KulsoSzamRendben(r.Fej.value(QStringLiteral("netto")).toDouble()) ||
      !KulsoSzamRendben(r.Fej.value(QStringLiteral("afa")).toDouble()))
    return elutasitas(f, r, QStringLiteral("A rendelés bruttó végösszege túl nagy!"));
  if (!r.IsmeretlenDevizanem.isEmpty())
    return elutasitas(f, r, QStringLiteral("Ismeretlen pénznem: ") + r.IsmeretlenDevizanem);
  // The payment check runs first, and its refusal skips the customer search.
  if (!fizmodEllenorzes(f, r) || !ugyfelAzonositas(f, r))
    return false;
  const int szallmod = r.Fej.value(QStringLiteral("szallmodkod")).toInt();
  if (szallmod < 1 || !letezik(f, QStringLiteral("szallmod"), szallmod))
    return elutasitas(f, r, QStringLiteral("Ismeretlen szállítási mód: ") + r.SzallmodSzoveg);
  const int csoport = r.Fej.value(QStringLiteral("csoport1")).toInt();
  // A group is optional: 0 passes, but a given one must exist.
  if (csoport > 0 && !letezik(f, QStringLiteral("csoportok"), csoport))
    return elutasitas(f, r, QStringLiteral("Ismeretlen csoportbesorolás: ") + r.CsoportSzoveg);
  return true;
}

bool WebshopRendelesMentett(int webshopSzam, const QString& iktatoszam, const QString& kapcsolat) {
  // A blank number identifies no order, so it is answered without a query.
  if (iktatoszam.trimmed().isEmpty())
    return false;
  Lekerdezes q(kapcsolat);
  // Both sides are trimmed and lower-cased, so " AB-12 " finds an order saved as "ab-12".
  q.Open(QStringLiteral("select 1 from megrendeles where webshopbol = ? and lower(btrim(iktatoszam::text)) = "
                        "lower(btrim(?))"),
         {webshopSzam, iktatoszam});
  return !q.Eof();
}

int WebshopRendelesMentes(TWebshopFutas& f, TWebshopRendeles& r) {
  if (!WebshopRendelesEllenorzes(f, r))
    return 0;
  // A partner is registered only if the connection allows it, no customer was found, and the name
  // is neither blank nor the "<ismeretlen vevő>" placeholder.
  const bool rogzites = f.UgyfelRogzites && r.Fej.value(QStringLiteral("ugyfelid")).toInt() < 1 &&
                        !szoveg(r.Fej, "ugyfelnev").trimmed().isEmpty() &&
                        szoveg(r.Fej, "ugyfelnev") != QStringLiteral("<ismeretlen vevő>");
  Lekerdezes q(f.Kapcsolat);
  try {
    munkaTablakIrasa(f, q, r);
  } catch (const AdatbazisHiba& e) {
    // A lost connection is no fault of this order, so it goes up to the caller instead of being
    // listed as the reason for skipping it.
    if (e.kapcsolatMegszakadt())
      throw;
    return elutasitas(f, r, munkaTablaHiba(r, e));
  }
  if (!torzsadatokRendben(q))
    return elutasitas(f, r, QStringLiteral("A törzsadatok időközben megváltoztak, próbálja újra!"));
  int id = 0;
  QString hiba;
  try {
    // The lambda may run several times; id then holds the number from the last attempt, and it is
    // returned only on success.
    if (!TranzakcioHaromProbalkozas(f.Kapcsolat, [&] { id = mentesTranzakcio(f, r, rogzites); }, &hiba))
      return elutasitas(f, r, QStringLiteral("A rendelés mentése nem sikerült: ") + SortoresekSzokozre(hiba));
  } catch (const TMarMentett&) {
    // Recording the number marks the order as downloaded here too, and -1 lets the caller tell
    // this case from a refusal, for which no reason is added.
    LetoltottWebshopRendelesek() << szoveg(r.Fej, "iktatoszam");
    return -1;
  }
  return id;
}
