#include "tests/navfeladas/navfeladasteszt.h"

#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "taxauthority/navlog.h"

void NavFeladasTeszt::SetUp() {
  SzamlaAdatTeszt::SetUp();
  // A skip in the base SetUp returns only from that function, so without this check the setup
  // would carry on here.
  if (IsSkipped())
    return;
  RegistryIr(false, QStringLiteral("NAVONLINESZAMLA"), QStringLiteral("Idokorlat"), QStringLiteral("5"));
}

int NavFeladasTeszt::Szamla(const QString& szam, int navstatus, const QString& hivatkozasJelzo,
                            const QString& hivatkozasiSzam) {
  MintaSzamla m;
  m.szam = szam;
  m.navstatus = navstatus;
  m.hivatkozasJelzo = hivatkozasJelzo;
  m.hivatkozasiSzam = hivatkozasiSzam;
  m.tetelek = {{QStringLiteral("Alma")}};
  return MintaFelvetel(m);
}

int NavFeladasTeszt::Allapot(int szamlaId) {
  return SqlSzam(MainConnection,
                 QStringLiteral("select coalesce(navstatus, 0) from szamla where id=") + QString::number(szamlaId));
}

QStringList NavFeladasTeszt::Szavak(int szamlaId) {
  QStringList szavak;
  for (const NavlogSor& s : Navlog())
    if (s.szamlaId == szamlaId)
      szavak << s.status;
  return szavak;
}

void NavFeladasTeszt::Oregites(const QString& feltetel, const QString& ido) {
  // Both %1 places take the same interval, keeping the two timestamps in step; the condition
  // "true" ages the whole log.
  Sql(MainConnection, QStringLiteral("update navlog set logdatum=logdatum - interval '%1', logdatumutc=logdatumutc - "
                                     "interval '%1' where %2")
                          .arg(ido, feltetel));
}

int NavFeladasTeszt::Kuldesek(const QString& szam) const { return int(peer.BekuldottSzamlak().count(szam)); }

int NavFeladasTeszt::KeresDb(const QString& muvelet) const {
  int db = 0;
  for (const QJsonObject& o : Keresek())
    if (o.value(QStringLiteral("muvelet")).toString() == muvelet)
      ++db;
  return db;
}

QString NavFeladasTeszt::Tranzakcio(int szamlaId, const QString& szo) {
  QString azonosito;
  // No early exit: a later match overwrites an earlier one, and no match leaves the string empty.
  for (const NavlogSor& s : Navlog())
    if (s.status == szo && s.szamlaId == szamlaId)
      azonosito = s.transactionId;
  return azonosito;
}

void NavFeladasTeszt::ErvenytelenitesJeloles(int szamlaId) {
  Sql(MainConnection, QStringLiteral("update szamla set navstatus=90 where id=") + QString::number(szamlaId));
  NAVLOGBejegyzes(MainConnection, 0, QStringLiteral("DATA"), szamlaId, QStringLiteral("ANNULSELECTED"),
                  QStringLiteral("Adatszolgáltatás érvénytelenítése téves adattartalom miatt"));
}
