/*
 * Turns passwords into text of the form scheme$rounds$salt$key and checks typed passwords against
 * it. Because rounds and salt travel with each hash, older hashes stay checkable after kIterations
 * is raised.
 */
#include "app/jelszo.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <QRandomGenerator>
#include <QStringList>

namespace {

constexpr int kIterations = 600000;
constexpr int kKeyLength = 32;
const QString kScheme = QStringLiteral("pbkdf2-sha256");

// Returns an empty array when the derivation fails, which JelszoEgyezik treats as no match.
QByteArray derive(const QString& jelszo, const QByteArray& salt, int iterations) {
  const QByteArray utf8 = jelszo.toUtf8();
  QByteArray kulcs(kKeyLength, Qt::Uninitialized);
  if (PKCS5_PBKDF2_HMAC(utf8.constData(), int(utf8.size()), reinterpret_cast<const unsigned char*>(salt.constData()),
                        int(salt.size()), iterations, EVP_sha256(), kKeyLength,
                        reinterpret_cast<unsigned char*>(kulcs.data())) != 1)
    return QByteArray();
  return kulcs;
}

// The parts of a stored hash: scheme, rounds, salt, key; empty when malformed.
QStringList reszek(const QString& tarolt) {
  const QStringList parts = tarolt.split(QLatin1Char('$'));
  // toInt gives 0 for text that is not a number, so a bad round count is rejected here too.
  if (parts.size() != 4 || parts.at(0) != kScheme || parts.at(1).toInt() <= 0)
    return {};
  return parts;
}

}  // namespace

QString JelszoHash(const QString& jelszo) {
  if (jelszo.isEmpty())
    return QString();
  QByteArray salt(16, Qt::Uninitialized);
  QRandomGenerator::system()->generate(salt.begin(), salt.end());
  return kScheme + QLatin1Char('$') + QString::number(kIterations) + QLatin1Char('$') +
         QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') +
         QString::fromLatin1(derive(jelszo, salt, kIterations).toBase64());
}

bool JelszoEgyezik(const QString& beirt, const QString& tarolt) {
  // An account without a password accepts an empty entry and nothing else.
  if (tarolt.isEmpty())
    return beirt.isEmpty();
  const QStringList parts = reszek(tarolt);
  if (parts.isEmpty())
    return false;
  const QByteArray kapott = derive(beirt, QByteArray::fromBase64(parts.at(2).toLatin1()), parts.at(1).toInt());
  const QByteArray elvart = QByteArray::fromBase64(parts.at(3).toLatin1());
  // The sizes must be equal before the comparison, which reads that many bytes from both.
  // CRYPTO_memcmp takes the same time wherever the first difference lies.
  return !kapott.isEmpty() && kapott.size() == elvart.size() &&
         CRYPTO_memcmp(kapott.constData(), elvart.constData(), size_t(kapott.size())) == 0;
}

// Malformed or empty stored text gives false.
bool JelszoUjraHashelendo(const QString& tarolt) {
  const QStringList parts = reszek(tarolt);
  return !parts.isEmpty() && parts.at(1).toInt() < kIterations;
}
