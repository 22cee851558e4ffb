/*
 * Writes and deletes the money movements that settle invoices, and keeps each invoice's stored
 * paid amount and payment date in step with them. The stored amount is recomputed from the sum in
 * PENZMOZGASOK, not adjusted by the difference. A settlement locks the invoice, then the
 * petty-cash year, checks, inserts the movement and recomputes last. Functions that receive a
 * Lekerdezes work inside the caller's unit, so their locks last until that unit ends. Refusals
 * travel as a text in the result, failures as exceptions or a false result.
 */
#include "common/kiegyenlites.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include "common/hazipenztar.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/db/sqltomb.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/uzenetek.h"

namespace {

// A bound array value ("{5,7,9}") of the items as the function writes them.
template <typename T, typename F>
QString tomb(const QList<T>& elemek, F szoveg) {
  // Elements are joined without quoting, so szoveg must give text free of commas, braces and
  // quotes, as numbers and ISO dates are. An empty list gives {}.
  QStringList s;
  for (const T& e : elemek)
    s << szoveg(e);
  return QLatin1Char('{') + s.join(QLatin1Char(',')) + QLatin1Char('}');
}

// Any type other than "K" falls to the incoming invoices.
QString szamlaTabla(const QString& szamlaTipus) {
  return szamlaTipus == QLatin1String("K") ? QStringLiteral("SZAMLA") : QStringLiteral("BEJOVOSZAMLA");
}

// What a movement (alias pm) pays of the invoice kind.
QString befizetes(const QString& szamlaTipus) {
  // BEVETEL 100 and a later KIADAS 30 make 70 paid on an outgoing invoice; the same two rows would
  // make -70 on an incoming one.
  return szamlaTipus == QLatin1String("K") ? QStringLiteral("pm.BEVETEL - pm.KIADAS")
                                           : QStringLiteral("pm.KIADAS - pm.BEVETEL");
}

// The invoices of the ids, locked first; every invoice of the kind for none.
void kiegyenlitesSzamitas(Lekerdezes& q, const QString& szamlaTipus, const QList<int>& idk) {
  // With an empty list this locks nothing, and the update below takes its row locks as it goes.
  SzamlakZarolasa(q, szamlaTipus, idk);
  const QString t = szamlaTabla(szamlaTipus);
  // One pass: each invoice's movements summed once, only the rows whose
  // paid amount or date change written.
  const QString osszegek =
      QStringLiteral("select sz.ID, coalesce(sum(") + befizetes(szamlaTipus) +
      QStringLiteral("), 0)::numeric(19,4) FIZETVE, max(pm.DATUM) UTOLSO from ") + t +
      QStringLiteral(" sz left join PENZMOZGASOK pm on pm.SZAMLATIPUS = ? and pm.SZAMLAID = sz.ID") +
      (idk.isEmpty() ? QString() : QStringLiteral(" where sz.ID = any(?::int[])")) + QStringLiteral(" group by sz.ID");
  // The date is set only when the paid sum equals FIZETENDO exactly, otherwise it becomes null.
  // For 100 payable, 60 on 1 March and 40 on 5 March give 5 March, while the 60 alone gives null.
  // An invoice of 0 without movements has no UTOLSO and counts as settled on its KELT.
  const QString datum = QStringLiteral("case when s.FIZETVE = ") + t + QStringLiteral(".FIZETENDO then coalesce(s.UTOLSO, ") +
                        t + QStringLiteral(".KELT) end");
  // The order follows the question marks in osszegek: the type in the join, then the ids if there
  // are any.
  QVariantList ertekek{szamlaTipus};
  if (!idk.isEmpty())
    ertekek << SQLSzamTomb(idk);
  // "is distinct from" treats nulls as comparable values. With the amount unchanged, a date
  // turning from null to a day would be missed by <>, and a null that stays null is not written
  // again.
  q.ExecSQL(QStringLiteral("update ") + t + QStringLiteral(" set KIEGYENLITVE = s.FIZETVE, KIEGYENLITES = ") + datum +
                QStringLiteral(" from (") + osszegek + QStringLiteral(") s where ") + t +
                QStringLiteral(".ID = s.ID and (") + t + QStringLiteral(".KIEGYENLITVE, ") + t +
                QStringLiteral(".KIEGYENLITES) is distinct from (s.FIZETVE, ") + datum + QStringLiteral(")"),
            ertekek);
}

// A negative amount turns the direction: -500 on an incoming invoice is money coming back, so it
// is income. Zero is never income.
bool bevetel(const TAutomatikusKiegyenlites& k) {
  return (k.Osszeg > 0 && k.SzamlaTipus == QLatin1String("K")) || (k.Osszeg < 0 && k.SzamlaTipus == QLatin1String("B"));
}

// Only a petty-cash movement gets a default title, and only when its own is blank; for others the
// title passes through unchanged.
QString jogcim(const TAutomatikusKiegyenlites& k, bool hazipenztar) {
  if (!hazipenztar || !k.Jogcim.trimmed().isEmpty())
    return k.Jogcim;
  return bevetel(k) ? QStringLiteral("kp. bevét") : QStringLiteral("kp. kivét");
}

// NOT NULL text columns take an empty text for a null one.
QString nemNull(const QString& szoveg) { return szoveg.isNull() ? QString(QLatin1String("")) : szoveg; }

// The settlement's movement, its voucher number and the shift of the later
// vouchers; its id.
int mozgasIras(Lekerdezes& q, const TAutomatikusKiegyenlites& k, bool hazipenztar) {
  // The sign survives as the choice of column. An Osszeg of -500 on an outgoing invoice is stored
  // as KIADAS 500 with BEVETEL 0, and befizetes turns that back into -500.
  const bool be = bevetel(k);
  const double osszeg = std::fabs(k.Osszeg);
  const QString& kapcsolat = q.kapcsolat();
  // Petty-cash vouchers are numbered per currency and date, on the caller's connection and after
  // kiegyenlitesMunka has locked the year. Other movements carry a fixed 1.
  const int sorszam = hazipenztar ? HazipenztarKovetkezoSorszam(k.Devizanem, k.Datum, kapcsolat) : 1;
  // For petty cash OSSZEG1 keeps the amount before rounding, while BEVETEL or KIADAS holds Osszeg;
  // otherwise the two are equal.
  q.Open(QStringLiteral("insert into PENZMOZGASOK (SORSZAM, PVAGYB, DEVIZANEM, BEVETEL, KIADAS, OSSZEG1, DATUM, "
                        "BIZONYLATSZAM, JOGCIM, SZOVEG, UGYFELID, UGYFELNEV, MELLEKLET, SZAMLATIPUS, SZAMLAID) "
                        "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) returning ID"),
         {sorszam, k.PVagyB, k.Devizanem, be ? osszeg : 0.0, be ? 0.0 : osszeg,
          hazipenztar ? std::fabs(k.KerekitesElottiOsszeg) : osszeg, k.Datum, nemNull(k.Bizonylatszam),
          nemNull(jogcim(k, hazipenztar)), k.Szoveg, k.UgyfelID, nemNull(k.UgyfelNev), k.Melleklet, k.SzamlaTipus,
          k.SzamlaID});
  const int id = q.AsInteger(QStringLiteral("ID"));
  q.Close();
  // The row is already inserted at this point, so a failed renumbering must throw for the
  // enclosing unit to take it back.
  if (hazipenztar &&
      !HazipenztarSorszamokAtrendezese(false, k.Devizanem, id, k.Datum, k.Datum, sorszam, sorszam, kapcsolat))
    throw AdatbazisHiba(QStringLiteral("A házipénztár sorszámai nem rendezhetők át."), QString(), false);
  return id;
}

// The invoices of the kind (those of the ids when given) whose paid amount
// differs from their movements: the select after the from clause.
QString elteroSzamlakSQL(const QString& szamlaTipus, bool idkkel) {
  // An invoice without movements compares against 0, so a paid amount with nothing behind it is
  // listed too. Only the amount is compared, not the payment date. Callers bind the type first,
  // then the ids when idkkel is set.
  return szamlaTabla(szamlaTipus) + QStringLiteral(" sz left join (select pm.SZAMLAID, sum(") + befizetes(szamlaTipus) +
         QStringLiteral(") as osszeg from PENZMOZGASOK pm where pm.SZAMLATIPUS = ? group by pm.SZAMLAID) m "
                        "on m.SZAMLAID = sz.ID where sz.KIEGYENLITVE <> coalesce(m.osszeg, 0)") +
         (idkkel ? QStringLiteral(" and sz.ID = any(?::int[])") : QString());
}

// Read without locks, so the result is only a list of candidates; elteresekNaplozasa tests them
// again under lock.
QList<int> elteroSzamlak(Lekerdezes& q, const QString& szamlaTipus) {
  QList<int> idk;
  for (q.Open(QStringLiteral("select sz.ID from ") + elteroSzamlakSQL(szamlaTipus, false) +
                  QStringLiteral(" order by sz.ID"),
              {szamlaTipus});
       !q.Eof(); q.Next())
    idk << q.AsInteger(QStringLiteral("ID"));
  q.Close();
  return idk;
}

// The invoices of the ids that still differ under their locks, each one
// recorded with its old and new paid amount; their ids.
QList<int> elteresekNaplozasa(Lekerdezes& q, const QString& szamlaTipus, const QList<int>& idk) {
  // An invoice put right since the listing no longer meets the condition once the locks are held,
  // and drops out of the log and the returned ids.
  SzamlakZarolasa(q, szamlaTipus, idk);
  QList<int> naplozott;
  // This must run before kiegyenlitesSzamitas, which overwrites the KIEGYENLITVE saved here as
  // REGI. The type is bound twice: for the logged column and for the movement filter in the
  // subselect.
  for (q.Open(QStringLiteral("insert into KIEGYENLITESJAVITAS (SZAMLATIPUS, SZAMLAID, SZAMLASZAM, REGI, UJ) "
                             "select ?, sz.ID, sz.SZAMLASZAM, sz.KIEGYENLITVE, coalesce(m.osszeg, 0) from ") +
                  elteroSzamlakSQL(szamlaTipus, true) + QStringLiteral(" returning SZAMLAID"),
              {szamlaTipus, szamlaTipus, SQLSzamTomb(idk)});
       !q.Eof(); q.Next())
    naplozott << q.AsInteger(QStringLiteral("SZAMLAID"));
  q.Close();
  return naplozott;
}

}  // namespace

// The fixed ID order keeps two units with overlapping lists from locking each other crosswise. The
// lock sits in a subselect because PostgreSQL refuses "for update" beside an aggregate. The count
// is of rows found: {5,5,7} with 7 missing gives 1.
int SzamlakZarolasa(Lekerdezes& q, const QString& szamlaTipus, const QList<int>& idk) {
  if (idk.isEmpty())
    return 0;
  q.Open(QStringLiteral("select count(*) as db from (select ID from ") + szamlaTabla(szamlaTipus) +
             QStringLiteral(" where ID = any(?::int[]) order by ID for update) z"),
         {SQLSzamTomb(idk)});
  const int db = q.AsInteger(QStringLiteral("db"));
  q.Close();
  return db;
}

// Takes the same locks in the same order, and returns the currencies as they stand once the lock
// is held. A missing invoice has no key in the result, which is how kiegyenlitesMunka notices it.
QHash<int, QString> SzamlakDevizanemeZarolva(Lekerdezes& q, const QString& szamlaTipus, const QList<int>& idk) {
  QHash<int, QString> devizanemek;
  if (idk.isEmpty())
    return devizanemek;
  for (q.Open(QStringLiteral("select ID, DEVIZANEM from ") + szamlaTabla(szamlaTipus) +
                  QStringLiteral(" where ID = any(?::int[]) order by ID for update"),
              {SQLSzamTomb(idk)});
       !q.Eof(); q.Next())
    devizanemek.insert(q.AsInteger(QStringLiteral("ID")), q.AsString(QStringLiteral("DEVIZANEM")));
  q.Close();
  return devizanemek;
}

bool ForintDevizanem(const QString& devizanem) {
  const QString d = devizanem.trimmed().toUpper();
  return d == QLatin1String("FT") || d == QLatin1String("HUF");
}

// " ft" and "HUF" are equal here, as are "eur" and "EUR". Two blank texts also count as equal.
bool AzonosDevizanem(const QString& a, const QString& b) {
  return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0 || (ForintDevizanem(a) && ForintDevizanem(b));
}

bool SzamlaKiegyenlitesFrissites(const QString& kapcsolat, const QString& szamlaTipus, int szamlaId,
                                 bool sajatTranzakcio) {
  const auto munka = [&](Lekerdezes& q) {
    // Id 0 stands for every invoice of the kind: the empty list drops the id filter.
    kiegyenlitesSzamitas(q, szamlaTipus, szamlaId != 0 ? QList<int>{szamlaId} : QList<int>());
  };
  return sajatTranzakcio ? EgysegkentFut(kapcsolat, munka) : HibaNelkulFut(kapcsolat, munka);
}

namespace {

// A refusal inside a settlement unit: the unit is undone, the refusal kept.
struct TKiegyenlitesElutasitva {};

// The settlement inside the caller's unit: the invoice locked, the currency
// and the petty-cash period checked under the locks (a refusal throws),
// the movement and the recomputation.
void kiegyenlitesMunka(Lekerdezes& q, const TAutomatikusKiegyenlites& k, TKiegyenlitesEredmeny& e) {
  // The petty-cash functions get q's own connection, so that they work in this unit and see its
  // uncommitted rows.
  const QString& kapcsolat = q.kapcsolat();
  const bool hazipenztar = k.PVagyB == QLatin1String("P");
  const QHash<int, QString> devizanem = SzamlakDevizanemeZarolva(q, k.SzamlaTipus, {k.SzamlaID});
  // A vanished invoice is an error without a refusal text, unlike the two cases below.
  if (!devizanem.contains(k.SzamlaID))
    throw AdatbazisHiba(QStringLiteral("A kiegyenlítendő számla nem található."), QString(), false);
  // The invoice's currency as locked: another one set meanwhile refuses.
  const QString szamlaDevizanem = devizanem.value(k.SzamlaID);
  // An invoice with a blank currency accepts a settlement in any.
  if (!szamlaDevizanem.trimmed().isEmpty() && !AzonosDevizanem(szamlaDevizanem, k.Devizanem)) {
    e.Elutasitas = QStringLiteral("Az automatikus kiegyenlítés nem lehetséges, mert a számla pénznemét időközben "
                                  "egy másik felhasználó módosította!");
    throw TKiegyenlitesElutasitva{};
  }
  if (k.Osszeg != 0 && hazipenztar) {
    // The year is locked before the closing date is read; the other way round, a closing could
    // slip in between the check and the insert.
    HazipenztarEvekZarolasa(k.Devizanem, k.Datum.year(), k.Datum.year(), kapcsolat);
    const QDate zaras = HazipenztarZarasDatum(k.Devizanem, kapcsolat);
    // The closing day itself is closed: with 31 March, a payment of that day is refused and one of
    // 1 April passes. An invalid date means no closing, hence no limit.
    if (zaras.isValid() && k.Datum <= zaras) {
      e.Elutasitas = QStringLiteral("Az automatikus készpénzes kiegyenlítés nem lehetséges, mert a házipénztár ") +
                     DatumSzoveg(zaras) + QStringLiteral("-ig már le van zárva!");
      throw TKiegyenlitesElutasitva{};
    }
  }
  // A zero amount writes no movement but still reaches the recomputation, which is what gives an
  // invoice with nothing to pay its settlement date.
  if (k.Osszeg != 0)
    e.MozgasID = mozgasIras(q, k, hazipenztar);
  kiegyenlitesSzamitas(q, k.SzamlaTipus, {k.SzamlaID});
}

// The work as one unit; a refusal undoes it and is kept.
TKiegyenlitesEredmeny kiegyenlitesEgyseg(const QString& kapcsolat,
                                         const std::function<void(Lekerdezes&, TKiegyenlitesEredmeny&)>& munka) {
  // Kept outside the unit, so the refusal text survives when the database work is undone.
  TKiegyenlitesEredmeny e;
  bool lefutott = false;
  try {
    // A refusal leaves through EgysegkentFut as an exception, so lefutott stays false and the
    // catch below has nothing more to do.
    lefutott = EgysegkentFut(kapcsolat, [&](Lekerdezes& q) { munka(q, e); });
  } catch (const TKiegyenlitesElutasitva&) {
  }
  e.Rendben = lefutott && e.Elutasitas.isEmpty();
  // The movement this id pointed to has been undone with the unit.
  if (!e.Rendben)
    e.MozgasID = 0;
  return e;
}

// A refusal is shown to the user and then reported as true, although nothing was settled; false is
// left for failures that carry no refusal text.
bool eredmenyJelzese(const TKiegyenlitesEredmeny& e) {
  if (e.Elutasitas.isEmpty())
    return e.Rendben;
  FigyelmeztetoUzenet(e.Elutasitas);
  return true;
}

}  // namespace

TKiegyenlitesEredmeny AutomatikusKiegyenlites(const TAutomatikusKiegyenlites& k, const QString& kapcsolat) {
  return kiegyenlitesEgyseg(kapcsolat, [&k](Lekerdezes& q, TKiegyenlitesEredmeny& e) { kiegyenlitesMunka(q, k, e); });
}

bool AutomatikusKiegyenlitesMentesUtan(const TAutomatikusKiegyenlites& k) {
  return eredmenyJelzese(AutomatikusKiegyenlites(k));
}

TKiegyenlitesEredmeny KiegyenletlenSzamlakKiegyenlitese(const QList<TAutomatikusKiegyenlites>& tetelek,
                                                       const QString& kapcsolat) {
  // All or nothing: a refusal or error at one item undoes the items before it. An empty list does
  // no work and is not refused. After several items MozgasID is that of the last movement written.
  return kiegyenlitesEgyseg(kapcsolat, [&tetelek](Lekerdezes& q, TKiegyenlitesEredmeny& e) {
    if (tetelek.isEmpty())
      return;
    // The list must hold one kind of invoice, since the first item's type picks the table for the
    // common lock and check.
    const QString& tipus = tetelek.first().SzamlaTipus;
    QList<int> idk;
    for (const TAutomatikusKiegyenlites& k : tetelek)
      idk << k.SzamlaID;
    // All invoices are locked at once in ID order; the locks taken item by item below would follow
    // the order of the list.
    SzamlakZarolasa(q, tipus, idk);
    // The paid amount alone is not enough: movements of 100 in and 100 out leave it at 0, yet the
    // invoice has been settled before.
    q.Open(QStringLiteral("select count(*) as db from ") + szamlaTabla(tipus) +
               QStringLiteral(" sz where sz.ID = any(?::int[]) and (sz.KIEGYENLITVE <> 0 or exists (select 1 from "
                              "PENZMOZGASOK pm where pm.SZAMLATIPUS = ? and pm.SZAMLAID = sz.ID))"),
           {SQLSzamTomb(idk), tipus});
    const bool kiegyenlitett = q.AsInteger(QStringLiteral("db")) > 0;
    q.Close();
    if (kiegyenlitett) {
      e.Elutasitas = QStringLiteral("Az automatikus kiegyenlítés nem lehetséges, mert a számlához időközben egy "
                                    "másik felhasználó kiegyenlítést rögzített!");
      throw TKiegyenlitesElutasitva{};
    }
    // The check above stays outside this loop, so two items for the same invoice do not refuse
    // each other.
    for (const TAutomatikusKiegyenlites& k : tetelek)
      kiegyenlitesMunka(q, k, e);
  });
}

bool KiegyenletlenSzamlakKiegyenliteseMentesUtan(const QList<TAutomatikusKiegyenlites>& tetelek) {
  return eredmenyJelzese(KiegyenletlenSzamlakKiegyenlitese(tetelek));
}

// Returns false if a movement falls in a closed petty-cash period, and at that point nothing has
// been deleted. The invoice's own KIEGYENLITVE is not recomputed here.
bool SzamlaKiegyenlitesekTorlese(Lekerdezes& q, const QString& szamlaTipus, int szamlaId) {
  SzamlakZarolasa(q, szamlaTipus, {szamlaId});
  const QVariantList szamla{szamlaTipus, szamlaId};
  // One row for each currency, because closing dates and voucher numbers are kept by currency.
  q.Open(QStringLiteral("select DEVIZANEM, min(DATUM) as elso, max(DATUM) as utolso from PENZMOZGASOK where "
                        "PVAGYB = 'P' and SZAMLATIPUS = ? and SZAMLAID = ? group by DEVIZANEM order by DEVIZANEM"),
         szamla);
  QList<std::tuple<QString, QDate, QDate>> konyvek;
  for (; !q.Eof(); q.Next())
    konyvek.append({q.AsString(QStringLiteral("DEVIZANEM")), q.AsDateTime(QStringLiteral("elso")).date(),
                    q.AsDateTime(QStringLiteral("utolso")).date()});
  q.Close();
  for (const auto& [devizanem, elso, utolso] : konyvek) {
    HazipenztarEvekZarolasa(devizanem, elso.year(), utolso.year(), q.kapcsolat());
    const QDate zaras = HazipenztarZarasDatum(devizanem, q.kapcsolat());
    // Testing the earliest date is enough: if that one is after the closing, the later ones are
    // too. Every currency is checked before the delete starts.
    if (zaras.isValid() && elso <= zaras)
      return false;
  }
  struct TUtalvany {
    QString devizanem;
    QDate datum;
    int sorszam;
  };
  QList<TUtalvany> utalvanyok;
  // The numbers and dates come back from the delete itself, as the renumbering needs them once the
  // rows are gone.
  for (q.Open(QStringLiteral("delete from PENZMOZGASOK where SZAMLATIPUS = ? and SZAMLAID = ? returning PVAGYB, "
                             "DEVIZANEM, DATUM, SORSZAM"),
              szamla);
       !q.Eof(); q.Next())
    if (q.AsString(QStringLiteral("PVAGYB")).compare(QLatin1String("P"), Qt::CaseInsensitive) == 0)
      utalvanyok << TUtalvany{q.AsString(QStringLiteral("DEVIZANEM")), q.AsDateTime(QStringLiteral("DATUM")).date(),
                              q.AsInteger(QStringLiteral("SORSZAM"))};
  q.Close();
  // Highest number first: with 3 and 7 deleted, closing the gap at 3 first would move the later
  // vouchers down, and the remembered 7 would no longer mark its gap.
  std::sort(utalvanyok.begin(), utalvanyok.end(),
            [](const TUtalvany& a, const TUtalvany& b) { return a.sorszam > b.sorszam; });
  // After the delete a failure throws instead of returning false, so that it cannot be taken for
  // the refusal above, which changed nothing.
  for (const TUtalvany& u : utalvanyok)
    if (!HazipenztarSorszamokTorlesUtan(u.devizanem, u.sorszam, u.datum, q.kapcsolat()))
      throw AdatbazisHiba(QStringLiteral("A házipénztár sorszámai nem rendezhetők át."), QString(), false);
  return true;
}

void KimenoSzamlakBankiKiegyenlitese(Lekerdezes& q, const QList<TBankiKiegyenlites>& tetelek, const QString& szoveg,
                                     int melleklet) {
  if (tetelek.isEmpty())
    return;
  QList<int> idk;
  for (const TBankiKiegyenlites& t : tetelek)
    idk << t.SzamlaID;
  // The insert skips zero amounts, so only the others are expected as rows. Of three items with
  // one at 0, two rows must come; if an invoice is missing, the join gives fewer and the count
  // below throws.
  const int irando = int(std::count_if(tetelek.begin(), tetelek.end(), [](const TBankiKiegyenlites& t) {
    return t.Osszeg != 0;
  }));
  // The three arrays are unnested side by side, so their nth elements must come from the same
  // item. The sign picks the column: -250 gives BEVETEL 0 and KIADAS 250. Currency, number and
  // partner are taken from the invoice.
  const int irt = q.ExecSQL(
      QStringLiteral("insert into PENZMOZGASOK (SORSZAM, PVAGYB, DEVIZANEM, BEVETEL, KIADAS, OSSZEG1, DATUM, "
                     "BIZONYLATSZAM, JOGCIM, SZOVEG, UGYFELID, UGYFELNEV, MELLEKLET, SZAMLATIPUS, SZAMLAID) "
                     "select 1, 'B', sz.DEVIZANEM, greatest(v.osszeg, 0), greatest(-v.osszeg, 0), abs(v.osszeg), "
                     "v.datum, coalesce(sz.SZAMLASZAM, ''), '', ?, sz.UGYFELID, coalesce(sz.UGYFELNEV, ''), ?, 'K', "
                     "sz.ID from unnest(?::int[], ?::date[], ?::numeric[]) with ordinality as v(id, datum, osszeg, n) "
                     "join SZAMLA sz on sz.ID = v.id where v.osszeg <> 0 order by v.n"),
      {szoveg, melleklet, SQLSzamTomb(idk),
       tomb(tetelek, [](const TBankiKiegyenlites& t) { return t.Datum.toString(Qt::ISODate); }),
       tomb(tetelek, [](const TBankiKiegyenlites& t) {
         // The shortest text that reads back as the same double: 0.1 goes over as 0.1, without a
         // tail of binary digits. The decimal sign is a point in any locale, so it cannot split
         // the array.
         return QString::number(t.Osszeg, 'g', QLocale::FloatingPointShortest);
       })});
  if (irt != irando)
    throw AdatbazisHiba(QStringLiteral("A kiegyenlítendő számla nem található."), QString(), false);
  // Items with a zero amount are recomputed as well, since idk holds them all.
  kiegyenlitesSzamitas(q, QStringLiteral("K"), idk);
}

// Counts without locking, so the number can be out of date by the time a correction runs.
int KiegyenlitesElteresek(const QString& kapcsolat) {
  Lekerdezes q(kapcsolat);
  int db = 0;
  for (const QString& tipus : {QStringLiteral("K"), QStringLiteral("B")})
    db += int(elteroSzamlak(q, tipus).size());
  return db;
}

int KiegyenlitesElteresekJavitasa(const QString& kapcsolat) {
  int javitott = 0;
  const bool sikerult = EgysegkentFut(kapcsolat, [&](Lekerdezes& q) {
    // Set back inside the work, so the count stays right even if the work is run again.
    javitott = 0;
    for (const QString& tipus : {QStringLiteral("K"), QStringLiteral("B")}) {
      const QList<int> elterok = elteroSzamlak(q, tipus);
      const QList<int> idk = elterok.isEmpty() ? elterok : elteresekNaplozasa(q, tipus, elterok);
      // This guard is essential: an empty list would make kiegyenlitesSzamitas recompute every
      // invoice of the kind, without a log entry.
      if (!idk.isEmpty())
        kiegyenlitesSzamitas(q, tipus, idk);
      javitott += int(idk.size());
    }
  });
  // 0 means there was nothing to correct, -1 that the unit failed and no correction was kept.
  return sikerult ? javitott : -1;
}
