/*
 * Saves or deletes one settlement row of penzmozgasok together with everything that depends on it.
 * Both KiegyenlitesMentes and KiegyenlitesTorles hand a lambda to MentesEgysegben, which runs it
 * through EgysegkentFut; a step that cannot go on calls MentesElutasitas, whose exception ends the
 * unit while hiba carries the reason out. Locks are taken in a fixed order, the invoice before the
 * cash book's years, and only then is the row written or removed. The voucher numbers are repaired
 * after that, and the invoice's paid amount is refreshed last.
 */
#include "finance/kiegyenlitmentes.h"

#include <algorithm>
#include <cmath>

#include "common/hazipenztar.h"
#include "common/kiegyenlites.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"

namespace {

const QString kMentesHiba =
    QStringLiteral("Az adatok mentése során hiba lépett fel, így az adatok nem lettek elmentve!");
const QString kSzamlaTorolve =
    QStringLiteral("A számlát egy másik felhasználó kitörölte, így a mentés nem lehetséges!");
const QString kDevizanemValtozott = QStringLiteral(
    "A számla pénznemét időközben egy másik felhasználó módosította, így a mentés nem lehetséges!\rNyomja meg a "
    "Frissítés gombot, majd szükség esetén ismételje meg a funkciót újra!");
const QString kTorlesHiba = QStringLiteral(
    "Nem sikerült a kiegyenlítés törlése!\rNyomja meg a Frissítés gombot, majd szükség esetén ismételje meg a "
    "funkciót újra!");

// Money in for an outgoing invoice paid, or an incoming one refunded.
bool bevetel(const TKiegyenlitesAdatok& a) { return (a.Irany == QLatin1String("K")) == (a.Osszeg > 0); }

// Makes the book gapless again after the row was written with its number.
bool sorszamokRendezese(const TKiegyenlitesAdatok& a, int id, int sorszam, const QString& kapcsolat) {
  // True only for a row that already stood in the cash book. A bank row switched to cash has an ID
  // too, but it enters the book like a new voucher.
  const bool modositas = a.ID != 0 && a.RegiHazipenztar;
  // The row left the book for the bank, so its old number is a gap that is closed as after a
  // delete.
  if (modositas && !a.Hazipenztar)
    return HazipenztarSorszamokTorlesUtan(a.Devizanem, a.RegiSorszam, a.RegiDatum, kapcsolat);
  if (!a.Hazipenztar)
    return true;
  return HazipenztarSorszamokAtrendezese(modositas, a.Devizanem, id, a.RegiDatum, a.Datum, a.RegiSorszam, sorszam,
                                         kapcsolat);
}

// Locks the book's years that the row leaves or enters before anything is
// read: an edit that keeps its date and number shifts nothing, yet a closing
// on another workstation must not slip between its check and its commit.
void penztarEvekZarolasa(const TKiegyenlitesAdatok& a, const QString& kapcsolat) {
  const bool regiPenztar = a.ID != 0 && a.RegiHazipenztar;
  if (!a.Hazipenztar && !regiPenztar)
    return;
  // Both years matter when an edit moves the voucher: an old date in 2021 and a new one in 2020
  // lock 2020 to 2021. A row leaving the book has no new place in it, so its old year stands for
  // both.
  const int ujEv = a.Hazipenztar ? a.Datum.year() : a.RegiDatum.year();
  const int regiEv = regiPenztar ? a.RegiDatum.year() : ujEv;
  HazipenztarEvekZarolasa(a.Devizanem, std::min(ujEv, regiEv), std::max(ujEv, regiEv), kapcsolat);
}

// The row written; its id.
int sorIras(Lekerdezes& q, const TKiegyenlitesAdatok& a, int sorszam, QString& hiba) {
  const double osszeg = KiegyenlitesTaroltOsszeg(a);
  const bool be = bevetel(a);
  const QString jogcim = !a.Hazipenztar ? QStringLiteral(" ")
                         : be           ? QStringLiteral("kp. bevét")
                                        : QStringLiteral("kp. kivét");
  // The order must match the column list below, as the values are bound by position. One of
  // bevetel and kiadas gets the stored amount and the other 0, while osszeg1 keeps the entered
  // amount unrounded and without its sign, for the edit form to load again. The blank document
  // number and partner are placeholders that szamlaAdatok fills in the same unit.
  const QVariantList ertekek{a.Hazipenztar ? QStringLiteral("P") : QStringLiteral("B"),
                             sorszam,
                             a.Devizanem,
                             be ? osszeg : 0.0,
                             be ? 0.0 : osszeg,
                             std::fabs(a.Osszeg),
                             a.Datum,
                             jogcim,
                             a.Szoveg,
                             a.Irany,
                             a.SzamlaID,
                             QStringLiteral(" "),
                             0,
                             QStringLiteral(" "),
                             1};
  const int id = PenzmozgasIras(q, a.ID, a.Buildno,
                                {QStringLiteral("pvagyb"), QStringLiteral("sorszam"), QStringLiteral("devizanem"),
                                 QStringLiteral("bevetel"), QStringLiteral("kiadas"), QStringLiteral("osszeg1"),
                                 QStringLiteral("datum"), QStringLiteral("jogcim"), QStringLiteral("szoveg"),
                                 QStringLiteral("szamlatipus"), QStringLiteral("szamlaid"), QStringLiteral("bizonylatszam"),
                                 QStringLiteral("ugyfelid"), QStringLiteral("ugyfelnev"), QStringLiteral("melleklet")},
                                ertekek);
  if (id == 0) {
    // No row matched the id and build counter together. Whether the id still exists tells a
    // deleted row from one that another user changed.
    q.Open(QStringLiteral("select 1 as van from penzmozgasok where id=?"), {a.ID});
    MentesElutasitas(hiba, q.Eof() ? QStringLiteral("A tétel adatait egy másik felhasználó kitörölte, így a mentés nem "
                                              "lehetséges!")
                             : QStringLiteral("A tétel adatait egy másik felhasználó módosította, így a mentés nem "
                                              "lehetséges!"));
  }
  return id;
}

// The invoice's number and partner copied into the row.
void szamlaAdatok(Lekerdezes& q, const TKiegyenlitesAdatok& a, int id, QString& hiba) {
  // The update finds the invoice through the movement's szamlatipus and szamlaid, so the row must
  // be written first. An outgoing invoice carries the partner's name itself; for an incoming one
  // it comes from ugyfel.
  const QString sql =
      a.Irany == QLatin1String("K")
          ? QStringLiteral("update penzmozgasok pm set bizonylatszam=sz.szamlaszam,ugyfelid=sz.ugyfelid,"
                           "ugyfelnev=sz.ugyfelnev from szamla sz where pm.szamlatipus='K' and pm.szamlaid=sz.id "
                           "and pm.id=?")
          : QStringLiteral("update penzmozgasok pm set bizonylatszam=sz.szamlaszam,ugyfelid=sz.ugyfelid,"
                           "ugyfelnev=u.szlanev from bejovoszamla sz, ugyfel u where u.id=sz.ugyfelid and "
                           "pm.szamlatipus='B' and pm.szamlaid=sz.id and pm.id=?");
  if (q.ExecSQL(sql, {id}) == 0)
    MentesElutasitas(hiba, kSzamlaTorolve);
}

// A settlement row as the delete reads it.
struct TTorlendoSor {
  int szamlaId = 0;
  QString devizanem;
  bool hazipenztar = false;
  QDate datum;
  int sorszam = 0;
  int buildno = 0;
  // The same book and place: kind, currency and date.
  bool azonosHelyen(const TTorlendoSor& m) const {
    // The voucher number is left out, since renumbering can shift it without the row moving; the
    // delete uses the number from its last read. The build counter is compared separately.
    return hazipenztar == m.hazipenztar && devizanem == m.devizanem && datum == m.datum;
  }
};

// Reads the row (for update when asked); false when it is gone.
bool torlendoSor(Lekerdezes& q, int id, bool zarolva, TTorlendoSor& s) {
  q.Open(QStringLiteral("select devizanem,pvagyb,datum,sorszam,szamlaid,buildno from penzmozgasok where id=?") +
             (zarolva ? QStringLiteral(" for update") : QString()),
         {id});
  if (q.Eof())
    return false;
  s.szamlaId = q.AsInteger(QStringLiteral("szamlaid"));
  s.devizanem = q.AsString(QStringLiteral("devizanem"));
  s.hazipenztar = q.AsString(QStringLiteral("pvagyb")).compare(QLatin1String("P"), Qt::CaseInsensitive) == 0;
  s.datum = q.AsDateTime(QStringLiteral("datum")).date();
  s.sorszam = q.AsInteger(QStringLiteral("sorszam"));
  s.buildno = q.AsInteger(QStringLiteral("buildno"));
  q.Close();
  return true;
}

}  // namespace

// hiba is set before the throw because MentesEgysegben looks at it once the unit has failed: a
// filled text is kept, an empty one is replaced by the default.
void MentesElutasitas(QString& hiba, const QString& uzenet) {
  hiba = uzenet;
  throw AdatbazisHiba(uzenet, QString(), false);
}

bool MentesEgysegben(const QString& kapcsolat, QString& hiba, const QString& alapHiba,
                     const std::function<void(Lekerdezes&)>& munka) {
  hiba.clear();
  if (EgysegkentFut(kapcsolat, munka))
    return true;
  if (hiba.isEmpty())
    hiba = alapHiba;
  return false;
}

// Column names go into the SQL text, so they must be fixed names from the code; only the values
// are bound. Both lists need the same length and order and at least one column. Columns a and b
// give (a,b) values (?,?) for an insert and a=?,b=? for an update.
int PenzmozgasIras(Lekerdezes& q, int id, int buildno, const QStringList& oszlopok, const QVariantList& ertekek) {
  if (id == 0) {
    q.Open(QStringLiteral("insert into penzmozgasok (") + oszlopok.join(QLatin1Char(',')) + QStringLiteral(") values (") +
               QStringList(oszlopok.size(), QStringLiteral("?")).join(QLatin1Char(',')) + QStringLiteral(") returning id"),
           ertekek);
    const int uj = q.AsInteger(QStringLiteral("id"));
    q.Close();
    return uj;
  }
  const QString beallitasok = oszlopok.join(QStringLiteral("=?,")) + QStringLiteral("=?");
  // Check and increment sit in one statement: if two users both read counter 3, the first update
  // makes it 4, and the second matches no row and returns 0. The id and counter are appended last
  // because their placeholders come last.
  return q.ExecSQL(QStringLiteral("update penzmozgasok set ") + beallitasok +
                       QStringLiteral(",buildno=buildno+1 where id=? and buildno=?"),
                   ertekek + QVariantList{id, buildno}) == 1
             ? id
             : 0;
}

double KiegyenlitesTaroltOsszeg(const TKiegyenlitesAdatok& a) {
  const double osszeg = std::fabs(a.Osszeg);
  return a.Hazipenztar && ForintDevizanem(a.Devizanem) ? KeszpenzKerekites(osszeg) : osszeg;
}

QString KiegyenlitesZarasHiba(const TKiegyenlitesAdatok& a, const QDate& zaras) {
  if (!zaras.isValid())
    return {};
  // The old date is tested first: a voucher in a closed period may not be changed at all, even
  // when its new date is open or it moves to the bank.
  if (a.ID != 0 && a.RegiHazipenztar && a.RegiDatum <= zaras)
    return QStringLiteral("Ez a tétel lezárt házipénztár időszakot érint, így semmilyen adata nem módosítható!");
  if (a.Hazipenztar && a.Datum <= zaras)
    return QStringLiteral("A megadott dátum lezárt házipénztár időszakot érint!\rKérem, adjon meg egy másik dátumot!");
  return {};
}

int KiegyenlitesMentes(const TKiegyenlitesAdatok& a, QString& hiba, const QString& kapcsolat) {
  // Set inside the unit before its last steps, so it may hold an id that was rolled back; only
  // mentve decides whether it is returned.
  int id = 0;
  const bool mentve = MentesEgysegben(kapcsolat, hiba, kMentesHiba, [&](Lekerdezes& q) {
    // The movement is booked in the invoice's currency as locked.
    const QHash<int, QString> szamla = SzamlakDevizanemeZarolva(q, a.Irany, {a.SzamlaID});
    if (szamla.isEmpty())
      MentesElutasitas(hiba, kSzamlaTorolve);
    if (!AzonosDevizanem(szamla.value(a.SzamlaID), a.Devizanem))
      MentesElutasitas(hiba, kDevizanemValtozott);
    // The closing date is read under the book's locks.
    penztarEvekZarolasa(a, kapcsolat);
    const int sorszam =
        a.Hazipenztar ? HazipenztarMentendoSorszam(a.Devizanem, a.Datum, a.ID != 0 && a.RegiHazipenztar, a.RegiDatum,
                                                   a.RegiSorszam, kapcsolat)
                      : 1;
    id = sorIras(q, a, sorszam, hiba);
    // Renumbering needs the id of the written row, so it comes after the insert or update.
    if (!sorszamokRendezese(a, id, sorszam, kapcsolat))
      MentesElutasitas(hiba, kMentesHiba);
    if (a.Hazipenztar || a.RegiHazipenztar) {
      // The form has already asked this, but the book may have been closed since. The row is
      // written by now, and a refusal takes it back with the rest of the unit.
      const QString zarva = KiegyenlitesZarasHiba(a, HazipenztarZarasDatum(a.Devizanem, kapcsolat));
      if (!zarva.isEmpty())
        MentesElutasitas(hiba, zarva);
    }
    szamlaAdatok(q, a, id, hiba);
    if (!SzamlaKiegyenlitesFrissites(kapcsolat, a.Irany, a.SzamlaID, false))
      MentesElutasitas(hiba, kMentesHiba);
  });
  return mentve ? id : 0;
}

bool KiegyenlitesTorles(int id, int buildno, const QString& irany, QString& hiba, const QString& kapcsolat) {
  const QString torolve = QStringLiteral("Ezt a kiegyenlítést időközben egy másik felhasználó törölte!");
  return MentesEgysegben(kapcsolat, hiba, kTorlesHiba, [&](Lekerdezes& q) {
    // The invoice, then the book's year, then the row: the order of every
    // writer. The row is read again after each lock and only the values
    // read under all of them are used; it goes only as it was listed.
    TTorlendoSor sor;
    // A first read without a lock, needed only to learn which invoice to lock.
    if (!torlendoSor(q, id, false, sor))
      MentesElutasitas(hiba, torolve);
    const int szamlaId = sor.szamlaId;
    SzamlakZarolasa(q, irany, {szamlaId});
    if (!torlendoSor(q, id, false, sor))
      MentesElutasitas(hiba, torolve);
    const TTorlendoSor zarolaskor = sor;
    if (sor.hazipenztar)
      HazipenztarEvekZarolasa(sor.devizanem, sor.datum.year(), sor.datum.year(), kapcsolat);
    if (!torlendoSor(q, id, true, sor))
      MentesElutasitas(hiba, torolve);
    if (sor.buildno != buildno)
      MentesElutasitas(hiba, QStringLiteral("A kiegyenlítés adatai időközben megváltoztak, kérem, frissítse a listát!"));
    // If the row changed invoice or place between the reads, the locks held may not cover it, so
    // the delete is refused instead of locking again out of order.
    if (sor.szamlaId != szamlaId || !sor.azonosHelyen(zarolaskor))
      MentesElutasitas(hiba, kTorlesHiba);
    if (sor.hazipenztar) {
      const QDate zaras = HazipenztarZarasDatum(sor.devizanem, kapcsolat);
      if (zaras.isValid() && sor.datum <= zaras)
        MentesElutasitas(hiba, QStringLiteral("A kijelölt tétel lezárt házipénztár időszakot érint, ezért nem törölhető!"));
    }
    if (q.ExecSQL(QStringLiteral("delete from penzmozgasok where id=? and buildno=?"), {id, buildno}) != 1)
      MentesElutasitas(hiba, kTorlesHiba);
    // sor still holds the deleted row's number and date, which mark the gap to close.
    if (sor.hazipenztar && !HazipenztarSorszamokTorlesUtan(sor.devizanem, sor.sorszam, sor.datum, kapcsolat))
      MentesElutasitas(hiba, kTorlesHiba);
    if (!SzamlaKiegyenlitesFrissites(kapcsolat, irany, szamlaId, false))
      MentesElutasitas(hiba, kTorlesHiba);
  });
}
