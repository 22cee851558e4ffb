#include "common/kiegyenlites.h"

#include <QLocale>
#include <cmath>

#include "common/hazipenztar.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/uzenetek.h"

namespace {

void kiegyenlitesSzamitas(Lekerdezes& q, const QString& szamlaTipus, int szamlaId) {
  const bool kimeno = szamlaTipus == QLatin1String("K");
  const QString t = kimeno ? QStringLiteral("SZAMLA") : QStringLiteral("BEJOVOSZAMLA");
  const QString befizetes = kimeno ? QStringLiteral("pm.BEVETEL - pm.KIADAS") : QStringLiteral("pm.KIADAS - pm.BEVETEL");
  const QString mozgasai = QStringLiteral(" from PENZMOZGASOK pm where pm.SZAMLATIPUS = ? and pm.SZAMLAID = ") + t +
                           QStringLiteral(".ID)");
  const QString egy = szamlaId != 0 ? QStringLiteral(" and ") + t + QStringLiteral(".ID = ?") : QString();
  const auto ertekek = [&](QVariantList v) {
    if (szamlaId != 0)
      v << szamlaId;
    return v;
  };
  q.ExecSQL(QStringLiteral("update ") + t + QStringLiteral(" set KIEGYENLITVE = coalesce((select sum(") + befizetes +
                QStringLiteral(")") + mozgasai + QStringLiteral(", 0) where true") + egy,
            ertekek({szamlaTipus}));
  q.ExecSQL(QStringLiteral("update ") + t + QStringLiteral(" set KIEGYENLITES = coalesce((select max(pm.DATUM)") +
                mozgasai + QStringLiteral(", ") + t + QStringLiteral(".KELT) where KIEGYENLITVE = FIZETENDO") + egy,
            ertekek({szamlaTipus}));
  q.ExecSQL(QStringLiteral("update ") + t + QStringLiteral(" set KIEGYENLITES = NULL where KIEGYENLITVE <> FIZETENDO") +
                egy,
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
  const auto munka = [&](Lekerdezes& q) { kiegyenlitesSzamitas(q, szamlaTipus, szamlaId); };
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
