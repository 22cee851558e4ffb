#include "finance/kiegyenlitmentes.h"

#include <cmath>

#include "common/hazipenztar.h"
#include "common/kiegyenlites.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"

namespace {

const QString kMentesHiba =
    QStringLiteral("Az adatok mentése során hiba lépett fel, így az adatok nem lettek elmentve!");
const QString kTorlesHiba = QStringLiteral(
    "Nem sikerült a kiegyenlítés törlése!\rNyomja meg a Frissítés gombot, majd szükség esetén ismételje meg a "
    "funkciót újra!");

// Ends the unit of work with a refusal: everything is rolled back and the
// message is shown afterwards.
[[noreturn]] void elutasitas(QString& hiba, const QString& uzenet) {
  hiba = uzenet;
  throw AdatbazisHiba(uzenet, QString(), false);
}

// Money in for an outgoing invoice paid, or an incoming one refunded.
bool bevetel(const TKiegyenlitesAdatok& a) { return (a.Irany == QLatin1String("K")) == (a.Osszeg > 0); }

// Makes the book gapless again after the row was written with its number.
bool sorszamokRendezese(const TKiegyenlitesAdatok& a, int id, int sorszam, const QString& kapcsolat) {
  const bool modositas = a.ID != 0 && a.RegiHazipenztar;
  if (modositas && !a.Hazipenztar)
    return HazipenztarSorszamokTorlesUtan(a.Devizanem, a.RegiSorszam, a.RegiDatum, kapcsolat);
  if (!a.Hazipenztar)
    return true;
  return HazipenztarSorszamokAtrendezese(modositas, a.Devizanem, id, a.RegiDatum, a.Datum, a.RegiSorszam, sorszam,
                                         kapcsolat);
}

// The row written; its id.
int sorIras(Lekerdezes& q, const TKiegyenlitesAdatok& a, int sorszam, QString& hiba) {
  const double osszeg = KiegyenlitesTaroltOsszeg(a);
  const bool be = bevetel(a);
  const QString jogcim = !a.Hazipenztar ? QStringLiteral(" ")
                         : be           ? QStringLiteral("kp. bevét")
                                        : QStringLiteral("kp. kivét");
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
                             a.SzamlaID};
  if (a.ID == 0) {
    q.Open(QStringLiteral("insert into penzmozgasok (pvagyb,sorszam,devizanem,bevetel,kiadas,osszeg1,datum,jogcim,"
                          "szoveg,szamlatipus,szamlaid,bizonylatszam,ugyfelid,ugyfelnev,melleklet) "
                          "values (?,?,?,?,?,?,?,?,?,?,?,' ',0,' ',1) returning id"),
           ertekek);
    const int id = q.AsInteger(QStringLiteral("id"));
    q.Close();
    return id;
  }
  if (q.ExecSQL(QStringLiteral("update penzmozgasok set pvagyb=?,sorszam=?,devizanem=?,bevetel=?,kiadas=?,osszeg1=?,"
                               "datum=?,jogcim=?,szoveg=?,szamlatipus=?,szamlaid=?,bizonylatszam=' ',ugyfelid=0,"
                               "ugyfelnev=' ',melleklet=1,buildno=buildno+1 where id=? and buildno=?"),
                ertekek + QVariantList{a.ID, a.Buildno}) == 0) {
    q.Open(QStringLiteral("select 1 as van from penzmozgasok where id=?"), {a.ID});
    elutasitas(hiba, q.Eof() ? QStringLiteral("A tétel adatait egy másik felhasználó kitörölte, így a mentés nem "
                                              "lehetséges!")
                             : QStringLiteral("A tétel adatait egy másik felhasználó módosította, így a mentés nem "
                                              "lehetséges!"));
  }
  return a.ID;
}

// The invoice's number and partner copied into the row.
void szamlaAdatok(Lekerdezes& q, const TKiegyenlitesAdatok& a, int id, QString& hiba) {
  const QString sql =
      a.Irany == QLatin1String("K")
          ? QStringLiteral("update penzmozgasok pm set bizonylatszam=sz.szamlaszam,ugyfelid=sz.ugyfelid,"
                           "ugyfelnev=sz.ugyfelnev from szamla sz where pm.szamlatipus='K' and pm.szamlaid=sz.id "
                           "and pm.id=?")
          : QStringLiteral("update penzmozgasok pm set bizonylatszam=sz.szamlaszam,ugyfelid=sz.ugyfelid,"
                           "ugyfelnev=u.szlanev from bejovoszamla sz, ugyfel u where u.id=sz.ugyfelid and "
                           "pm.szamlatipus='B' and pm.szamlaid=sz.id and pm.id=?");
  if (q.ExecSQL(sql, {id}) == 0)
    elutasitas(hiba, QStringLiteral("A számlát egy másik felhasználó kitörölte, így a mentés nem lehetséges!"));
}

}  // namespace

bool ForintDevizanem(const QString& devizanem) {
  const QString d = devizanem.trimmed().toUpper();
  return d == QLatin1String("FT") || d == QLatin1String("HUF");
}

double KiegyenlitesTaroltOsszeg(const TKiegyenlitesAdatok& a) {
  const double osszeg = std::fabs(a.Osszeg);
  return a.Hazipenztar && ForintDevizanem(a.Devizanem) ? KeszpenzKerekites(osszeg) : osszeg;
}

QString KiegyenlitesZarasHiba(const TKiegyenlitesAdatok& a, const QDate& zaras) {
  if (!zaras.isValid())
    return {};
  if (a.ID != 0 && a.RegiHazipenztar && a.RegiDatum <= zaras)
    return QStringLiteral("Ez a tétel lezárt házipénztár időszakot érint, így semmilyen adata nem módosítható!");
  if (a.Hazipenztar && a.Datum <= zaras)
    return QStringLiteral("A megadott dátum lezárt házipénztár időszakot érint!\rKérem, adjon meg egy másik dátumot!");
  return {};
}

int KiegyenlitesMentes(const TKiegyenlitesAdatok& a, QString& hiba, const QString& kapcsolat) {
  hiba.clear();
  int id = 0;
  const bool mentve = EgysegkentFut(kapcsolat, [&](Lekerdezes& q) {
    // The number locks the book's year; the closing date is read under it.
    const int sorszam =
        a.Hazipenztar ? HazipenztarMentendoSorszam(a.Devizanem, a.Datum, a.ID != 0 && a.RegiHazipenztar, a.RegiDatum,
                                                   a.RegiSorszam, kapcsolat)
                      : 1;
    id = sorIras(q, a, sorszam, hiba);
    if (!sorszamokRendezese(a, id, sorszam, kapcsolat))
      elutasitas(hiba, kMentesHiba);
    if (a.Hazipenztar || a.RegiHazipenztar) {
      const QString zarva = KiegyenlitesZarasHiba(a, HazipenztarZarasDatum(a.Devizanem, kapcsolat));
      if (!zarva.isEmpty())
        elutasitas(hiba, zarva);
    }
    szamlaAdatok(q, a, id, hiba);
    if (!SzamlaKiegyenlitesFrissites(kapcsolat, a.Irany, a.SzamlaID, false))
      elutasitas(hiba, kMentesHiba);
  });
  if (mentve)
    return id;
  if (hiba.isEmpty())
    hiba = kMentesHiba;
  return 0;
}

bool KiegyenlitesTorles(int id, const QString& irany, QString& hiba, const QString& kapcsolat) {
  hiba.clear();
  const bool torolve = EgysegkentFut(kapcsolat, [&](Lekerdezes& q) {
    q.Open(QStringLiteral("select devizanem,pvagyb,datum,sorszam,szamlaid from penzmozgasok where id=? for update"),
           {id});
    if (q.Eof())
      elutasitas(hiba, QStringLiteral("Ezt a kiegyenlítést időközben egy másik felhasználó törölte!"));
    const QString devizanem = q.AsString(QStringLiteral("devizanem"));
    const bool hazipenztar = q.AsString(QStringLiteral("pvagyb")).compare(QLatin1String("P"), Qt::CaseInsensitive) == 0;
    const QDate datum = q.AsDateTime(QStringLiteral("datum")).date();
    const int sorszam = q.AsInteger(QStringLiteral("sorszam"));
    const int szamlaId = q.AsInteger(QStringLiteral("szamlaid"));
    q.Close();
    q.ExecSQL(QStringLiteral("delete from penzmozgasok where id=?"), {id});
    if (hazipenztar) {
      if (!HazipenztarSorszamokTorlesUtan(devizanem, sorszam, datum, kapcsolat))
        elutasitas(hiba, kTorlesHiba);
      const QDate zaras = HazipenztarZarasDatum(devizanem, kapcsolat);
      if (zaras.isValid() && datum <= zaras)
        elutasitas(hiba, QStringLiteral("A kijelölt tétel lezárt házipénztár időszakot érint, ezért nem törölhető!"));
    }
    if (!SzamlaKiegyenlitesFrissites(kapcsolat, irany, szamlaId, false))
      elutasitas(hiba, kTorlesHiba);
  });
  if (!torolve && hiba.isEmpty())
    hiba = kTorlesHiba;
  return torolve;
}
