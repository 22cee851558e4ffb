/*
 * Writes the petty-cash rows of penzmozgasok (pvagyb 'P') and keeps their yearly voucher numbers
 * in step with their dates. Saving, deleting, moving and closing run as lambdas inside
 * MentesEgysegben: they lock the years concerned (the closing locks the whole book first), read
 * the closing date under the locks, check, then write. The checks follow one another without else
 * branches, so they rely on MentesElutasitas leaving the lambda. buildno ties a row to the state
 * the user saw, so a change made from a stale list is refused. The renumbering serves both the
 * closing and the repair started by the list.
 */
#include "finance/hazipenztarmentes.h"

#include <QtGlobal>
#include <algorithm>

#include "common/beallitasok.h"
#include "common/hazipenztar.h"
#include "common/szamok.h"
#include "finance/kiegyenlitmentes.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/datummezo.h"

namespace {

const QString kMentesHiba =
    QStringLiteral("Az adatok mentése során hiba lépett fel, így az adatok nem lettek elmentve!");
const QString kTorolve = QStringLiteral("A tételt időközben egy másik felhasználó törölte!");
// Rows before every book: the repair and the walk start here without a
// closing date.
const QDate kKezdet(1800, 1, 1);

// The first open day of the book: the day after the closing date.
QDate nyitottKezdet(const QDate& zaras) { return zaras.isValid() ? zaras.addDays(1) : kKezdet; }

// The closing date itself counts as closed: with a closing of 31 March, a row of 31 March is
// refused and one of 1 April is open. Without a valid closing date nothing is closed.
bool zarva(const QDate& datum, const QDate& zaras) { return zaras.isValid() && datum <= zaras; }

// The row's date, year-locked: read, its year locked, read again under the
// lock (a move to another year meanwhile locks that year too). False when
// the row is gone.
struct TSor {
  QString devizanem;
  QDate datum;
  int sorszam = 0;
  int buildno = 0;
  int szamlaId = 0;
  QString szamlaTipus;
};
bool zaroltSor(Lekerdezes& q, int id, TSor& s) {
  // Year 0 matches no cash row, so the first pass goes on to lock and read again. The loop ends
  // when the row just read lies in the year locked last, so s holds values read under that lock. A
  // row seen in 2024 and moved to 2025 before the lock was got takes a third read.
  int zaroltEv = 0;
  for (;;) {
    q.Open(QStringLiteral("select devizanem,datum,sorszam,buildno,szamlaid,szamlatipus from penzmozgasok "
                          "where id=? and pvagyb='P'"),
           {id});
    if (q.Eof())
      return false;
    s.devizanem = q.AsString(QStringLiteral("devizanem"));
    s.datum = q.AsDateTime(QStringLiteral("datum")).date();
    s.sorszam = q.AsInteger(QStringLiteral("sorszam"));
    s.buildno = q.AsInteger(QStringLiteral("buildno"));
    s.szamlaId = q.AsInteger(QStringLiteral("szamlaid"));
    s.szamlaTipus = q.AsString(QStringLiteral("szamlatipus"));
    q.Close();
    if (s.datum.year() == zaroltEv)
      return true;
    zaroltEv = s.datum.year();
    HazipenztarEvekZarolasa(s.devizanem, zaroltEv, zaroltEv, q.kapcsolat());
  }
}

// The renumbering of the open part, inside the caller's unit of work; the
// rows renumbered.
int ujrasorszamozas(Lekerdezes& q, const QString& devizanem) {
  const QDate zaras = HazipenztarZarasDatum(devizanem, q.kapcsolat());
  int zartEv = 0, zartSorszam = 0;
  if (zaras.isValid()) {
    // Finds the last row up to the closing date, whose number the open rows of the same year
    // continue. The bound is "before the next day", so a row carrying a time on the closing day
    // still counts.
    q.Open(QStringLiteral("select sorszam,datum from penzmozgasok where pvagyb='P' and devizanem=? and datum<? "
                          "order by datum desc, sorszam desc limit 1"),
           {devizanem, zaras.addDays(1)});
    if (!q.Eof()) {
      zartEv = q.AsDateTime(QStringLiteral("datum")).date().year();
      zartSorszam = q.AsInteger(QStringLiteral("sorszam"));
    }
    q.Close();
  }
  const QDate kezdet = nyitottKezdet(zaras);
  // min and max without grouping return one row even when nothing matches, so an empty open part
  // shows as a null in elso and not as Eof.
  q.Open(QStringLiteral("select min(datum) elso, max(datum) utolso from penzmozgasok where pvagyb='P' and "
                        "devizanem=? and datum>=?"),
         {devizanem, kezdet});
  if (q.IsNull(QStringLiteral("elso")))
    return 0;
  const int elsoEv = q.AsDateTime(QStringLiteral("elso")).date().year();
  // The locked range reaches at least the current year, so an entry dated today cannot be saved
  // beside the renumbering even when the last open row is from an earlier year.
  const int utolsoEv = std::max(q.AsDateTime(QStringLiteral("utolso")).date().year(), QDate::currentDate().year());
  q.Close();
  HazipenztarEvekZarolasa(devizanem, elsoEv, utolsoEv, q.kapcsolat());
  // Numbers restart at 1 in each year, except that the year of the last closed row goes on from
  // its number: closed at 57 in 2024, the open rows of 2024 get 58, 59 and so on, those of 2025
  // get 1, 2. Rows that already have the right number are left out, so their buildno stays and
  // lists showing them do not become stale.
  const int db = q.ExecSQL(
      QStringLiteral("update penzmozgasok p set sorszam=s.uj, buildno=p.buildno+1 from ("
                     "select id, row_number() over (partition by extract(year from datum) "
                     "order by datum, sorszam, id) + (case when extract(year from datum)=? then ? else 0 end) as uj "
                     "from penzmozgasok where pvagyb='P' and devizanem=? and datum>=?) s "
                     "where p.id=s.id and p.sorszam<>s.uj"),
      {zartEv, zartSorszam, devizanem, kezdet});
  if (db > 0)
    qWarning("Házipénztár (%s): %d pénztárbizonylat sorszáma újrarendezve.", qPrintable(devizanem), db);
  return db;
}

// A receipt settlement is type K (in either case) whose invoice has tipusinfo 'N'. The type is
// tested first, so other types cost no query.
bool nyugtaKiegyenlites(const QString& szamlaTipus, int szamlaId, const QString& kapcsolat) {
  return szamlaTipus.compare(QLatin1String("K"), Qt::CaseInsensitive) == 0 &&
         RekordSzam(kapcsolat, QStringLiteral("id"), QStringLiteral("szamla"),
                    QStringLiteral("id=") + QString::number(szamlaId) + QStringLiteral(" and tipusinfo='N'")) > 0;
}

}  // namespace

// This picks the wording only; the caller decides that the row is refused, as the deletion does
// for szamlaId 1 and above. torles matters just for receipt settlements, since other invoices get
// one message for both cases.
QString HazipenztarKiegyenlitesHiba(const QString& szamlaTipus, int szamlaId, bool torles,
                                    const QString& kapcsolat) {
  if (!nyugtaKiegyenlites(szamlaTipus, szamlaId, kapcsolat))
    return QStringLiteral("Ez a tétel egy számla kiegyenlítés része, így csak a Kiegyenlítés kezelése ablakból "
                          "módosítható!");
  return torles ? QStringLiteral("Ez a tétel egy nyugtamelléklet kiegyenlítése, ezért csak a nyugtamelléklet "
                                 "törlése esetén távolítható el!")
                : QStringLiteral("Ez a tétel egy nyugtamelléklet kiegyenlítése, ezért nem módosítható!");
}

namespace {

// The row written; its id.
int sorIras(Lekerdezes& q, const THazipenztarTetel& t, int sorszam, QString& hiba) {
  // The rounded amount goes into bevetel or kiadas, with 0 in the other, while osszeg1 keeps the
  // amount as typed. The list gets its rounding from the difference: if 1,003 is stored as 1,005,
  // kerekites is 2.
  const double osszeg = HazipenztarTaroltOsszeg(t.Devizanem, t.Osszeg);
  // Values and the column names passed below are paired by position, so a column must be added or
  // moved in both lists. The closing 0 is szamlaid, which marks an ordinary entry that may be
  // deleted here.
  const QVariantList ertekek{QStringLiteral("P"),
                             sorszam,
                             t.Devizanem,
                             t.Bevetel ? osszeg : 0.0,
                             t.Bevetel ? 0.0 : osszeg,
                             t.Osszeg,
                             t.Datum,
                             t.Bizonylatszam,
                             t.Jogcim,
                             t.Szoveg,
                             t.UgyfelID,
                             t.UgyfelNev,
                             t.Melleklet,
                             0};
  const int id = PenzmozgasIras(q, t.ID, t.Buildno,
                                {QStringLiteral("pvagyb"), QStringLiteral("sorszam"), QStringLiteral("devizanem"),
                                 QStringLiteral("bevetel"), QStringLiteral("kiadas"), QStringLiteral("osszeg1"),
                                 QStringLiteral("datum"), QStringLiteral("bizonylatszam"), QStringLiteral("jogcim"),
                                 QStringLiteral("szoveg"), QStringLiteral("ugyfelid"), QStringLiteral("ugyfelnev"),
                                 QStringLiteral("melleklet"), QStringLiteral("szamlaid")},
                                ertekek);
  // Id 0 means that nothing was written; it is reported as a change by another user, because a row
  // already gone was refused earlier in HazipenztarTetelMentes.
  if (id == 0)
    MentesElutasitas(hiba,
                     QStringLiteral("A tétel adatait egy másik felhasználó módosította, így a mentés nem lehetséges!"));
  return id;
}

}  // namespace

QString HazipenztarElotag() {
  const QString elotag = BeallitasOlvas(QStringLiteral("Házipénztár elotag"), QString());
  return elotag.isNull() ? QString(QLatin1String("")) : elotag;
}

// coalesce keeps a null prefix from turning the whole number into null. ListaSQL replaces the
// exact text "?::text" with a subselect, so the spelling of the placeholder has to stay as it is.
QString CalcSorszamSQL(const QString& alias) {
  return QStringLiteral("(coalesce(?::text, '') || extract(year from %1datum)::int || '-' || lpad(%1sorszam::text, 6, '0'))")
      .arg(alias);
}

// The same format built without the database: prefix "HP", a date in 2024 and number 57 give
// "HP2024-000057". It has to change together with CalcSorszamSQL.
QString CalcSorszamSzoveg(const QString& elotag, const QDate& datum, int sorszam) {
  return elotag + QString::number(datum.year()) + QLatin1Char('-') +
         QStringLiteral("%1").arg(sorszam, 6, 10, QLatin1Char('0'));
}

double HazipenztarTaroltOsszeg(const QString& devizanem, double osszeg) {
  return ForintDevizanem(devizanem) ? KeszpenzKerekites(osszeg) : osszeg;
}

int HazipenztarTetelMentes(const THazipenztarTetel& t, QString& hiba, const QString& kapcsolat) {
  int id = 0;
  const bool modositas = t.ID != 0;
  const bool mentve = MentesEgysegben(kapcsolat, hiba, kMentesHiba, [&](Lekerdezes& q) {
    // A modified row may change its year, and then both years are renumbered. The range between
    // them is locked, lower year first: a row moved from 2025 to 2023 locks 2023 to 2025.
    const int regiEv = modositas ? t.RegiDatum.year() : t.Datum.year();
    HazipenztarEvekZarolasa(t.Devizanem, std::min(regiEv, t.Datum.year()), std::max(regiEv, t.Datum.year()),
                            kapcsolat);
    if (modositas) {
      const int buildno = BuildnoLekerdezes(kapcsolat, t.ID, QStringLiteral("penzmozgasok"));
      if (buildno == -1)
        MentesElutasitas(hiba,
                   QStringLiteral("A tétel adatait egy másik felhasználó kitörölte, így a mentés nem lehetséges!"));
    }
    const QDate zaras = HazipenztarZarasDatum(t.Devizanem, kapcsolat);
    // Both dates are checked, the old one so that a row cannot be taken out of the closed period,
    // the new one so that none is put into it.
    if (modositas && zarva(t.RegiDatum, zaras))
      MentesElutasitas(hiba, QStringLiteral("Ez a tétel lezárt időszakot érint, így semmilyen adata nem módosítható!"));
    if (zarva(t.Datum, zaras))
      MentesElutasitas(hiba, QStringLiteral("A megadott dátum lezárt időszakot érint!\rKérem, adjon meg egy másik dátumot!"));
    if (t.UgyfelID > 0 && !RekordLetezik(kapcsolat, t.UgyfelID, QStringLiteral("ugyfel"), QStringLiteral("id")))
      MentesElutasitas(hiba, QStringLiteral("A kiválasztott partnert egy másik felhasználó kitörölte!"));
    // The number is settled before the row is written, from the new date and the row's old place;
    // the other rows are shifted only after the write, because that step needs the saved id, which
    // a new entry gets in sorIras.
    const int sorszam =
        HazipenztarMentendoSorszam(t.Devizanem, t.Datum, modositas, t.RegiDatum, t.RegiSorszam, kapcsolat);
    id = sorIras(q, t, sorszam, hiba);
    if (!HazipenztarSorszamokAtrendezese(modositas, t.Devizanem, id, t.RegiDatum, t.Datum, t.RegiSorszam, sorszam,
                                         kapcsolat))
      MentesElutasitas(hiba, kMentesHiba);
  });
  // id is set inside the lambda and keeps its value when a later step fails and everything is
  // rolled back, so the result of the unit decides, not id.
  return mentve ? id : 0;
}

bool HazipenztarTetelTorles(int id, int buildno, QString& hiba, bool& zarvaVolt, const QString& kapcsolat) {
  zarvaVolt = false;
  const QString sikertelen = QStringLiteral("A tétel törlése során hiba történt!");
  return MentesEgysegben(kapcsolat, hiba, sikertelen, [&](Lekerdezes& q) {
    TSor s;
    if (!zaroltSor(q, id, s))
      MentesElutasitas(hiba, kTorolve);
    if (s.buildno != buildno)
      MentesElutasitas(hiba, QStringLiteral("A tétel adatai időközben megváltoztak, kérem, frissítse a listát!"));
    if (zarva(s.datum, HazipenztarZarasDatum(s.devizanem, kapcsolat))) {
      zarvaVolt = true;
      MentesElutasitas(hiba, QStringLiteral("A kijelölt tétel lezárt időszakot érint, ezért nem törölhető!"));
    }
    if (s.szamlaId >= 1)
      MentesElutasitas(hiba, HazipenztarKiegyenlitesHiba(s.szamlaTipus, s.szamlaId, true, kapcsolat));
    // Exactly one row must go, still with the listed buildno. The gap in the numbers is closed
    // only after that, and a failure of either step undoes both.
    if (q.ExecSQL(QStringLiteral("delete from penzmozgasok where id=? and buildno=?"), {id, buildno}) != 1 ||
        !HazipenztarSorszamokTorlesUtan(s.devizanem, s.sorszam, s.datum, kapcsolat))
      MentesElutasitas(hiba, sikertelen);
  });
}

bool HazipenztarNaponBeluliAtrendezes(int id, int buildno, bool korabbra, QString& hiba, const QString& kapcsolat) {
  const QString sikertelen = QStringLiteral(
      "Az átsorszámozás nem sikerült!\rNyomja meg a Frissítés gombot, majd szükség esetén ismételje meg a kívánt "
      "funkciót!");
  return MentesEgysegben(kapcsolat, hiba, sikertelen, [&](Lekerdezes& q) {
    TSor s;
    if (!zaroltSor(q, id, s))
      MentesElutasitas(hiba, kTorolve);
    if (s.buildno != buildno)
      MentesElutasitas(hiba, QStringLiteral("A tétel adatai időközben megváltoztak, ezért az átsorszámozás nem "
                                      "lehetséges!"));
    if (zarva(s.datum, HazipenztarZarasDatum(s.devizanem, kapcsolat)))
      MentesElutasitas(hiba, QStringLiteral("A kijelölt tétel lezárt időszakot érint, ezért sorszáma nem módosítható!"));
    const int lepes = korabbra ? -1 : 1;
    // The neighbour is looked up by its number, one below or above, and within the same day. The
    // first or last row of a day finds none and is refused, so the move never breaks the date
    // order.
    q.Open(QStringLiteral("select id,buildno from penzmozgasok where pvagyb='P' and devizanem=? and datum>=? and "
                          "datum<? and sorszam=? limit 1"),
           {s.devizanem, s.datum, s.datum.addDays(1), s.sorszam + lepes});
    if (q.Eof())
      MentesElutasitas(hiba, korabbra ? QStringLiteral("A kijelölt tétel a napon belül már nem állítható korábbra az "
                                                 "időrendi sorrendben!")
                                : QStringLiteral("A kijelölt tétel a napon belül már nem állítható későbbre az "
                                                 "időrendi sorrendben!"));
    const int szomszed = q.AsInteger(QStringLiteral("id"));
    const int szomszedBuildno = q.AsInteger(QStringLiteral("buildno"));
    q.Close();
    const QString csere =
        QStringLiteral("update penzmozgasok set sorszam=sorszam+?, buildno=buildno+1 where id=? and buildno=?");
    // The row takes the neighbour's number and the neighbour steps back the other way: 12 and 11
    // become 11 and 12. Between the two updates both rows carry 11. If either buildno has changed
    // meanwhile, the whole swap is refused.
    if (q.ExecSQL(csere, {lepes, id, buildno}) != 1 || q.ExecSQL(csere, {-lepes, szomszed, szomszedBuildno}) != 1)
      MentesElutasitas(hiba, sikertelen);
  });
}

bool PenztarUjrasorszamozas(const QString& devizanem, const QString& kapcsolat) {
  return EgysegkentFut(kapcsolat, [&](Lekerdezes& q) { ujrasorszamozas(q, devizanem); });
}

bool HazipenztarZaras(const QString& devizanem, const QDate& datum, QString& hiba, const QString& kapcsolat) {
  const QString vege = datum.isValid() ? QStringLiteral(" során hiba lépett fel, a művelet nem sikerült!")
                                       : QStringLiteral(" feloldása során hiba lépett fel, a művelet nem sikerült!");
  return MentesEgysegben(kapcsolat, hiba, QStringLiteral("A zárás") + vege, [&](Lekerdezes& q) {
    // The whole book alone first: no writer dates a voucher into any year
    // while the period is checked and closed.
    HazipenztarKonyvZarolasa(devizanem, kapcsolat);
    // The currency's row stays locked until the end of the unit, so its closing date, limit and
    // opening balance cannot change between the checks and the update below.
    q.Open(QStringLiteral("select id,hpzaras,hpmaxnapizaro,hpnyitoegyenleg from devizanem where megnevezes=? "
                          "for update"),
           {devizanem});
    if (q.Eof())
      MentesElutasitas(hiba, QStringLiteral("A zárás") + vege);
    const int devizaId = q.AsInteger(QStringLiteral("id"));
    const QDate zaras = q.IsNull(QStringLiteral("hpzaras")) ? QDate() : q.AsDateTime(QStringLiteral("hpzaras")).date();
    const double limit = q.AsFloat(QStringLiteral("hpmaxnapizaro"));
    const double nyito = q.AsFloat(QStringLiteral("hpnyitoegyenleg"));
    q.Close();
    // Reopening with a null date needs no check and no renumbering; it goes straight to clearing
    // the date.
    if (datum.isValid()) {
      const QDate kezdet = nyitottKezdet(zaras);
      q.Open(QStringLiteral("select min(datum) elso from penzmozgasok where pvagyb='P' and devizanem=? and datum>=?"),
             {devizanem, kezdet});
      const int elsoEv = q.IsNull(QStringLiteral("elso")) ? datum.year()
                                                          : q.AsDateTime(QStringLiteral("elso")).date().year();
      q.Close();
      // No writer dates a row into the period while it is checked and closed:
      // every open year up to the date is locked, those without rows too.
      const int nyitottEv = zaras.isValid() ? kezdet.year() : elsoEv;
      // Without a closing date kezdet lies in 1800, so the year of the first row is used instead
      // of locking two centuries. Closed to the end of 2022, with the first open row in 2024 and a
      // closing asked for June 2024, the years 2023 and 2024 are locked.
      HazipenztarEvekZarolasa(devizanem, std::min({elsoEv, nyitottEv, datum.year()}), datum.year(), kapcsolat);
      q.Open(QStringLiteral("select ?::numeric + coalesce(sum(bevetel-kiadas), 0) b from penzmozgasok "
                            "where pvagyb='P' and devizanem=? and datum<?"),
             {nyito, devizanem, kezdet});
      const double kezdoEgyenleg = q.AsFloat(QStringLiteral("b"));
      q.Close();
      // Looks for the first offending row of the period. A negative balance counts at any row, but
      // the limit only at the last row of a day: with a limit of 500,000, a day going to 520,000
      // and ending at 480,000 passes. A limit of 0 turns that test off.
      q.Open(QStringLiteral("select datum, (round(egyenleg, 2) < 0) negativ from (select datum, sorszam, id, "
                            "?::numeric + sum(bevetel-kiadas) over w egyenleg, coalesce(lead(datum::date) over w > "
                            "datum::date, true) utolso from penzmozgasok where pvagyb='P' and "
                            "devizanem=? and datum>=? and datum<? window w as (order by datum, sorszam, id)) s "
                            "where round(egyenleg, 2) < 0 or (?::numeric > 0 and utolso and egyenleg > ?::numeric) "
                            "order by datum, sorszam, id limit 1"),
             {kezdoEgyenleg, devizanem, kezdet, datum.addDays(1), limit, limit});
      const bool limitFelett = q.Eof() ? false : !q.Ertek(QStringLiteral("negativ")).toBool();
      if (!q.Eof() && !limitFelett)
        MentesElutasitas(hiba, QStringLiteral("A zárás nem lehetséges, mert az egyenleg az alábbi napon mínuszba fordult:\r") +
                             DatumSzoveg(q.AsDateTime(QStringLiteral("datum")).date()));
      q.Close();
      // An empty period (a partial reopening too) has no day to check: the
      // days before it passed the earlier closing.
      if (limitFelett)
        MentesElutasitas(hiba, QStringLiteral("A zárás nem lehetséges, mert a zárni kívánt időszakban a pénztár napi "
                                              "záró egyenlege meghaladta a beállításokban megadott határértéket!"));
      try {
        // Runs before the new closing date is stored, because it renumbers rows after the stored
        // one. With the order reversed, the period being closed would keep its old numbers.
        ujrasorszamozas(q, devizanem);
      } catch (const AdatbazisHiba& e) {
        // A lost connection is passed on as it is; other database errors become a message asking
        // to repeat the closing later.
        if (e.kapcsolatMegszakadt())
          throw;
        MentesElutasitas(hiba, QStringLiteral("A sorszámok újrarendezése nem sikerült, ezért kérjük ismételje meg a zárást "
                                        "később!"));
      }
    }
    // A null date is bound with its type, which empties hpzaras and so reopens the whole book.
    if (q.ExecSQL(QStringLiteral("update devizanem set hpzaras=?, buildno=buildno+1 where id=?"),
                  {datum.isValid() ? QVariant(datum) : QVariant(QMetaType(QMetaType::QDate)), devizaId}) != 1)
      MentesElutasitas(hiba, QStringLiteral("A zárás") + vege);
  });
}
