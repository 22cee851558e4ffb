#include "common/kiegyenlites.h"

#include <QLocale>
#include <cmath>

#include "common/hazipenztar.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/uzenetek.h"

namespace {

// A bound array value ("{5,7,9}") of the items as the function writes them.
template <typename T, typename F>
QString tomb(const QList<T>& elemek, F szoveg) {
  QStringList s;
  for (const T& e : elemek)
    s << szoveg(e);
  return QLatin1Char('{') + s.join(QLatin1Char(',')) + QLatin1Char('}');
}

// The invoices of the ids, every invoice of the kind for none.
void kiegyenlitesSzamitas(Lekerdezes& q, const QString& szamlaTipus, const QList<int>& idk) {
  const bool kimeno = szamlaTipus == QLatin1String("K");
  const QString t = kimeno ? QStringLiteral("SZAMLA") : QStringLiteral("BEJOVOSZAMLA");
  const QString befizetes = kimeno ? QStringLiteral("pm.BEVETEL - pm.KIADAS") : QStringLiteral("pm.KIADAS - pm.BEVETEL");
  const QString mozgasai = QStringLiteral(" from PENZMOZGASOK pm where pm.SZAMLATIPUS = ? and pm.SZAMLAID = ") + t +
                           QStringLiteral(".ID)");
  const QString egyesek = !idk.isEmpty() ? QStringLiteral(" and ") + t + QStringLiteral(".ID = any(?::int[])") : QString();
  const auto ertekek = [&](QVariantList v) {
    if (!idk.isEmpty())
      v << tomb(idk, [](int id) { return QString::number(id); });
    return v;
  };
  q.ExecSQL(QStringLiteral("update ") + t + QStringLiteral(" set KIEGYENLITVE = coalesce((select sum(") + befizetes +
                QStringLiteral(")") + mozgasai + QStringLiteral(", 0) where true") + egyesek,
            ertekek({szamlaTipus}));
  q.ExecSQL(QStringLiteral("update ") + t + QStringLiteral(" set KIEGYENLITES = coalesce((select max(pm.DATUM)") +
                mozgasai + QStringLiteral(", ") + t + QStringLiteral(".KELT) where KIEGYENLITVE = FIZETENDO") + egyesek,
            ertekek({szamlaTipus}));
  q.ExecSQL(QStringLiteral("update ") + t + QStringLiteral(" set KIEGYENLITES = NULL where KIEGYENLITVE <> FIZETENDO") +
                egyesek,
            ertekek({}));
}

bool bevetel(const TAutomatikusKiegyenlites& k) {
  return (k.Osszeg > 0 && k.SzamlaTipus == QLatin1String("K")) || (k.Osszeg < 0 && k.SzamlaTipus == QLatin1String("B"));
}

QString jogcim(const TAutomatikusKiegyenlites& k, bool hazipenztar) {
  if (!hazipenztar || !k.Jogcim.trimmed().isEmpty())
    return k.Jogcim;
  return bevetel(k) ? QStringLiteral("kp. bevét") : QStringLiteral("kp. kivét");
}

// NOT NULL text columns take an empty text for a null one.
QString nemNull(const QString& szoveg) { return szoveg.isNull() ? QString(QLatin1String("")) : szoveg; }

}  // namespace

bool SzamlaKiegyenlitesFrissites(const QString& kapcsolat, const QString& szamlaTipus, int szamlaId,
                                 bool sajatTranzakcio) {
  const auto munka = [&](Lekerdezes& q) {
    kiegyenlitesSzamitas(q, szamlaTipus, szamlaId != 0 ? QList<int>{szamlaId} : QList<int>());
  };
  return sajatTranzakcio ? EgysegkentFut(kapcsolat, munka) : HibaNelkulFut(kapcsolat, munka);
}

int AutomatikusKiegyenlites(const TAutomatikusKiegyenlites& k, const QString& kapcsolat) {
  if (k.Osszeg == 0)
    return 0;
  const bool hazipenztar = k.PVagyB == QLatin1String("P");
  if (hazipenztar) {
    const QDate zaras = HazipenztarZarasDatum(k.Devizanem, kapcsolat);
    if (zaras.isValid() && k.Datum <= zaras) {
      FigyelmeztetoUzenet(
          QStringLiteral("Az automatikus készpénzes kiegyenlítés nem lehetséges, mert a házipénztár ") +
          DatumSzoveg(zaras) + QStringLiteral("-ig már le van zárva!"));
      return 0;
    }
  }
  const bool be = bevetel(k);
  const double osszeg = std::fabs(k.Osszeg);
  int id = 0;
  const bool rogzitve = EgysegkentFut(kapcsolat, [&](Lekerdezes& q) {
    const int sorszam = hazipenztar ? HazipenztarKovetkezoSorszam(k.Devizanem, k.Datum, kapcsolat) : 1;
    q.Open(QStringLiteral("insert into PENZMOZGASOK (SORSZAM, PVAGYB, DEVIZANEM, BEVETEL, KIADAS, OSSZEG1, DATUM, "
                          "BIZONYLATSZAM, JOGCIM, SZOVEG, UGYFELID, UGYFELNEV, MELLEKLET, SZAMLATIPUS, SZAMLAID) "
                          "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) returning ID"),
           {sorszam, k.PVagyB, k.Devizanem, be ? osszeg : 0.0, be ? 0.0 : osszeg,
            hazipenztar ? std::fabs(k.KerekitesElottiOsszeg) : osszeg, k.Datum, nemNull(k.Bizonylatszam),
            nemNull(jogcim(k, hazipenztar)), k.Szoveg, k.UgyfelID, nemNull(k.UgyfelNev), k.Melleklet, k.SzamlaTipus,
            k.SzamlaID});
    id = q.AsInteger(QStringLiteral("ID"));
    q.Close();
    if (hazipenztar &&
        !HazipenztarSorszamokAtrendezese(false, k.Devizanem, id, k.Datum, k.Datum, sorszam, sorszam, kapcsolat))
      throw AdatbazisHiba(QStringLiteral("A házipénztár sorszámai nem rendezhetők át."), QString(), false);
  });
  return rogzitve ? id : 0;
}

void KimenoSzamlakBankiKiegyenlitese(Lekerdezes& q, const QList<TBankiKiegyenlites>& tetelek, const QString& szoveg,
                                     int melleklet) {
  if (tetelek.isEmpty())
    return;
  QList<int> idk;
  for (const TBankiKiegyenlites& t : tetelek)
    idk << t.SzamlaID;
  q.ExecSQL(QStringLiteral("insert into PENZMOZGASOK (SORSZAM, PVAGYB, DEVIZANEM, BEVETEL, KIADAS, OSSZEG1, DATUM, "
                           "BIZONYLATSZAM, JOGCIM, SZOVEG, UGYFELID, UGYFELNEV, MELLEKLET, SZAMLATIPUS, SZAMLAID) "
                           "select 1, 'B', sz.DEVIZANEM, greatest(v.osszeg, 0), greatest(-v.osszeg, 0), abs(v.osszeg), "
                           "v.datum, coalesce(sz.SZAMLASZAM, ''), '', ?, sz.UGYFELID, coalesce(sz.UGYFELNEV, ''), ?, 'K', "
                           "sz.ID from unnest(?::int[], ?::date[], ?::numeric[]) with ordinality as v(id, datum, osszeg, n) "
                           "join SZAMLA sz on sz.ID = v.id where v.osszeg <> 0 order by v.n"),
            {szoveg, melleklet, tomb(idk, [](int id) { return QString::number(id); }),
             tomb(tetelek, [](const TBankiKiegyenlites& t) { return t.Datum.toString(Qt::ISODate); }),
             tomb(tetelek, [](const TBankiKiegyenlites& t) {
               return QString::number(t.Osszeg, 'g', QLocale::FloatingPointShortest);
             })});
  kiegyenlitesSzamitas(q, QStringLiteral("K"), idk);
}
