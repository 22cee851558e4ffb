/*
 * Reads, writes, numbers and deletes the settings of one web-shop connection, addressed throughout
 * as key + suffix. Plain values go through WebshopBeallitas, which falls back to the default of
 * the bare key. Secret values go through titokOlvasas, which hands back an unencrypted value as it
 * stands and opens an encrypted one with a binding made from its own name. Writing and reading
 * have to use the same binding. The variants taking a Lekerdezes search a settings dataset that is
 * already open.
 */
#include "orders/webshopkapcsolat.h"

#include <QHash>

#include "common/beallitasok.h"
#include "common/cegtitok.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/registry/registry.h"
#include "platform/titok/titok.h"
#include "platform/ui/uzenetek.h"

namespace {

const QString kNevKulcs = QStringLiteral("RendXML webshopname");
const QString kFtpSzekcio = QStringLiteral("FTP upload");

// The connection's keys: the two families and the file encoding, whose
// derived suffix is exactly the given one (bound after a "#", so that the
// first connection's empty suffix is not bound as NULL).
const QString kKapcsolatKulcsai = QStringLiteral(
    "(cim like 'RendXML %' or cim like 'Webáruház upload %' or cim like 'Webaruhaz upload kodolas%') "
    "and '#' || coalesce(substr(cim::text, nullif(strpos(cim::text, '_'), 0)), '') = ?");

// On failure ertek is left untouched and hiba holds the reason, so a caller has to test the result
// before it uses ertek.
bool titokOlvasas(const QString& tarolt, const QString& kotes, QString& ertek, QString& hiba) {
  if (tarolt.isEmpty() || TitokTitkositatlan(tarolt)) {
    ertek = tarolt;
    return true;
  }
  const TitokEredmeny e = TitokFeltaras(tarolt, kotes);
  if (!e.sikeres) {
    hiba = e.hiba;
    return false;
  }
  ertek = e.ertek;
  return true;
}

}  // namespace

QString WebshopUtotag(const QString& kulcs) {
  // The cut is at the first underscore: "RendXML útvonal_2" gives "_2", and a key without one
  // gives an empty text.
  const qsizetype hely = kulcs.indexOf(QLatin1Char('_'));
  return hely < 0 ? QString() : kulcs.mid(hely);
}

QString UjWebshopUtotag() {
  const int n = RekordSzam(MainConnection, QStringLiteral("cim"), QStringLiteral("beallitasok"),
                           QStringLiteral("cim like 'RendXML webshopname%'"));
  if (n == 0)
    return QString();
  // With "" and "_2" present n is 2 and the search starts at "_3". After a deletion the count can
  // point at a number in use: with "" and "_3" left it starts at "_3", finds it taken and gives
  // "_4".
  int szam = n + 1;
  while (RekordLetezikSzoveg(MainConnection, kNevKulcs + QLatin1Char('_') + QString::number(szam),
                             QStringLiteral("beallitasok"), QStringLiteral("cim")))
    ++szam;
  return QLatin1Char('_') + QString::number(szam);
}

bool WebshopKapcsolatTorles(const QString& utotag) {
  QString hiba;
  const bool rendben = TranzakcioHaromProbalkozas(MainConnection, [&] {
    Lekerdezes q(MainConnection);
    q.ExecSQL(QStringLiteral("delete from beallitasok where ") + kKapcsolatKulcsai, {QLatin1Char('#') + utotag});
    // Pairings of the first connection carry a NULL webtag, which an equality test would not
    // match, so they need a statement of their own.
    if (utotag.isEmpty())
      q.ExecSQL(QStringLiteral("delete from parositas where webtag is null"));
    else
      q.ExecSQL(QStringLiteral("delete from parositas where webtag = ?"), {utotag});
  }, &hiba);
  if (!rendben)
    FigyelmeztetoUzenet(QStringLiteral("A webáruház kapcsolat törlése nem sikerült!\r\n") + hiba);
  return rendben;
}

QString WebshopAlapertek(const QString& kulcs) {
  // Looked up by the bare key without a suffix; a key not listed gives a null QString, which reads
  // as empty.
  static const QHash<QString, QString> alapok = {
      {QStringLiteral("RendXML webshoptype"), QStringLiteral("Egyéb")},
      {QStringLiteral("RendXML Shoprenter napok"), QStringLiteral("7")},
      {QStringLiteral("RendXML Shoprenter 0asAFAKOD"), QStringLiteral("0")},
      {QStringLiteral("RendXML UNAS mode"), QStringLiteral("SZAMLAZHATO_RENDELESEK")},
      {QStringLiteral("RendXML UNAS napok"), QStringLiteral("7")},
      {QStringLiteral("RendXML UNAS szamlazva mode"), QStringLiteral("RENDELES_KESZ")},
      {QStringLiteral("RendXML dátumformátum"), QStringLiteral("ÉÉÉÉ-HH-NN")},
      {QStringLiteral("RendXML orderTotalsAutodetect"), QStringLiteral("0")},
      {QStringLiteral("RendXML termekazonosito"), QStringLiteral("TERMEKKOD")},
      {QStringLiteral("Webáruház upload FTP port"), QStringLiteral("21")},
      {QStringLiteral("Webáruház upload FTP sFTP"), QStringLiteral("0")},
      {QStringLiteral("Webáruház upload FTP passive"), QStringLiteral("0")},
      {QStringLiteral("Webáruház upload FTP directory"), QStringLiteral("/")},
      {QStringLiteral("Webáruház upload filename"), QStringLiteral("tervanix-feladas-webaruhaz.csv")},
      {QStringLiteral("Webáruház upload árakkal"), QStringLiteral("0")},
      {QStringLiteral("Webaruhaz upload kodolas"), QStringLiteral("Windows")},
      {QStringLiteral("Webáruház upload raktarankent"), QStringLiteral("0")},
      {QStringLiteral("Webáruház upload negativ keszlet lehet"), QStringLiteral("1")},
      {QStringLiteral("Webáruház upload UNAS arfeltoltes"), QStringLiteral("0")},
  };
  return alapok.value(kulcs);
}

QString WebshopBeallitas(const QString& kulcs, const QString& utotag) {
  return BeallitasOlvas(kulcs + utotag, WebshopAlapertek(kulcs));
}

QString WebshopBeallitas(Lekerdezes& beallitasok, const QString& kulcs, const QString& utotag) {
  return BeallitasKeresesAdathalmazban(beallitasok, kulcs + utotag, WebshopAlapertek(kulcs));
}

QString WebshopTermekazonosito(const QString& ertek) {
  static const QStringList oszlopok{QStringLiteral("MEGNEVEZES"), QStringLiteral("TERMEKKOD"),
                                    QStringLiteral("CIKKSZAM"), QStringLiteral("VTSZ")};
  // Case and outer spaces do not matter: " cikkszam " gives CIKKSZAM.
  const QString oszlop = ertek.trimmed().toUpper();
  return oszlopok.contains(oszlop) ? oszlop : QStringLiteral("TERMEKKOD");
}

bool WebshopTitkosKulcs(const QString& kulcs) {
  return kulcs == QStringLiteral("RendXML útvonal") || kulcs == QLatin1String("RendXML Shoprenter pass") ||
         kulcs == QStringLiteral("Webáruház upload FTP password");
}

bool WebshopTitokOlvasas(const QString& kulcs, const QString& utotag, QString& ertek, QString& hiba) {
  return titokOlvasas(BeallitasOlvas(kulcs + utotag, QString()), CegTitokKotes(kulcs + utotag), ertek, hiba);
}

bool WebshopTitokOlvasas(Lekerdezes& beallitasok, const QString& kulcs, const QString& utotag, QString& ertek,
                         QString& hiba) {
  return titokOlvasas(BeallitasKeresesAdathalmazban(beallitasok, kulcs + utotag, QString()),
                      CegTitokKotes(kulcs + utotag), ertek, hiba);
}

bool WebshopTitokIras(const QString& kulcs, const QString& utotag, const QString& ertek) {
  // The value is encrypted before anything is written, so a failure here leaves the stored row as
  // it was.
  const TitokEredmeny e = CegTitokElrejtes(kulcs + utotag, ertek);
  if (!e.sikeres) {
    FigyelmeztetoUzenet(e.hiba);
    return false;
  }
  return BeallitasIr(kulcs + utotag, e.ertek);
}

bool WebshopFwJelszo(const QString& utotag, QString& jelszo, QString& hiba) {
  const QString nev = QStringLiteral("FwPassword") + utotag;
  // The section and the name together are the binding, so the reading and the re-encryption below
  // both have to use this text.
  const QString kotes = kFtpSzekcio + QLatin1Char('/') + nev;
  const QString tarolt = RegistryOlvas(true, kFtpSzekcio, nev, QString());
  if (!titokOlvasas(tarolt, kotes, jelszo, hiba))
    return false;
  // A failed re-encryption is no error here: the registry value stays as it is and the password
  // read is returned all the same.
  if (TitokTitkositatlan(tarolt)) {
    const TitokEredmeny e = TitokElrejtes(jelszo, kotes);
    if (e.sikeres)
      RegistryIr(true, kFtpSzekcio, nev, e.ertek);
  }
  return true;
}
