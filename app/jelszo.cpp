#include "app/jelszo.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace {

constexpr int kIterations = 60000;
constexpr int kKeyLength = 32;
const QString kScheme = QStringLiteral("pbkdf2-sha256");

QByteArray derive(const QString& jelszo, const QByteArray& salt, int iterations) {
  return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, jelszo.toUtf8(), salt, iterations, kKeyLength);
}

bool constantTimeEqual(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size())
    return false;
  unsigned char diff = 0;
  for (qsizetype i = 0; i < a.size(); ++i)
    diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
  return diff == 0;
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
  if (tarolt.isEmpty())
    return beirt.isEmpty();
  const QStringList parts = tarolt.split(QLatin1Char('$'));
  if (parts.size() != 4 || parts.at(0) != kScheme)
    return false;
  const int iterations = parts.at(1).toInt();
  if (iterations <= 0)
    return false;
  const QByteArray salt = QByteArray::fromBase64(parts.at(2).toLatin1());
  return constantTimeEqual(derive(beirt, salt, iterations), QByteArray::fromBase64(parts.at(3).toLatin1()));
}
