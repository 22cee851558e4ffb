/*
 * Chooses the TLS mode and root certificate for a server connection from stored settings, and
 * writes them into a process environment as libpq's variables.
 */
#include "platform/db/titkositas.h"

#include <QHostAddress>
#include <QProcessEnvironment>

#include "platform/registry/registry.h"

namespace {

bool helyiKiszolgalo(const QString& kiszolgalo) {
  // A host name that is no address parses to a null address, which is not loopback.
  return kiszolgalo.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
         QHostAddress(kiszolgalo).isLoopback();
}

QString gepBeallitas(const QString& nev) { return RegistryOlvas(false, QString(), nev, QString()).trimmed(); }

}  // namespace

void HalozatiTitkositas(KapcsolatAdatok& adatok) {
  if (helyiKiszolgalo(adatok.kiszolgalo))
    return;
  adatok.sslrootcert = gepBeallitas(QStringLiteral("SQLSSLROOTCERT"));
  adatok.sslmode = gepBeallitas(QStringLiteral("SQLSSLMODE"));
  // A mode set explicitly wins; otherwise a root certificate raises the default from require to
  // verify-full.
  if (adatok.sslmode.isEmpty())
    adatok.sslmode = adatok.sslrootcert.isEmpty() ? QStringLiteral("require") : QStringLiteral("verify-full");
}

bool EllenorizetlenKapcsolat(const KapcsolatAdatok& adatok) {
  return !helyiKiszolgalo(adatok.kiszolgalo) && adatok.sslmode != QLatin1String("verify-full") &&
         adatok.sslmode != QLatin1String("verify-ca");
}

void TitkositasKornyezetbe(QProcessEnvironment& kornyezet, const KapcsolatAdatok& adatok) {
  // Empty values leave the variables already in kornyezet alone.
  if (!adatok.sslmode.isEmpty())
    kornyezet.insert(QStringLiteral("PGSSLMODE"), adatok.sslmode);
  if (!adatok.sslrootcert.isEmpty())
    kornyezet.insert(QStringLiteral("PGSSLROOTCERT"), adatok.sslrootcert);
}
