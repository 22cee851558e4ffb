#include <QProcess>

#include "taxauthority/navtoken.h"
#include "tests/support/teszt.h"

namespace {

const QString kKulcs = QStringLiteral("0123456789abcdef");

// The token encrypted by the openssl command, Base64-encoded.
QString opensslTitkositas(const QByteArray& nyilt, const QString& kulcs) {
  QProcess p;
  p.start(QStringLiteral("openssl"), {QStringLiteral("enc"), QStringLiteral("-aes-128-ecb"), QStringLiteral("-nopad"),
                                      QStringLiteral("-nosalt"), QStringLiteral("-K"),
                                      QString::fromLatin1(kulcs.toLatin1().toHex())});
  p.write(nyilt);
  p.closeWriteChannel();
  EXPECT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return QString::fromLatin1(p.readAllStandardOutput().toBase64());
}

QByteArray padolva(const QByteArray& token, int darab) { return token + QByteArray(darab, char(darab)); }

}  // namespace

TEST(NavToken, BlocksAndPaddingAreDecodedAsTheLengthSays) {
  const QByteArray t40 = QByteArray("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0abcd");
  const QByteArray t48 = t40 + "ABCDEFGH";
  const QByteArray t50 = t48 + "xy";
  const QByteArray t64 = t48 + "0123456789abcdez";
  const QByteArray t70 = t64 + "uvwxyz";
  const struct {
    QByteArray nyilt;
    QByteArray vart;
  } esetek[] = {
      // Three blocks: the padding is left to the caller's trimming.
      {padolva(t40, 8), padolva(t40, 8)},
      // Four blocks: a padding of 16 drops the block, a smaller one its bytes,
      // a last byte above 16 keeps the block whole.
      {padolva(t48, 16), t48},
      {padolva(t50, 14), t50},
      {t64, t64},
      // Any other length: the first three blocks only.
      {padolva(t70, 10), t48},
  };
  for (const auto& e : esetek)
    EXPECT_EQ(NavTokenFejtes(opensslTitkositas(e.nyilt, kKulcs), kKulcs), QString::fromLatin1(e.vart))
        << e.nyilt.size();
}

TEST(NavToken, WrongOrMissingKeysGiveNoToken) {
  const QString kodolt = opensslTitkositas(padolva(QByteArray(40, 'a'), 8), kKulcs);
  const QString masKulccsal = NavTokenFejtes(kodolt, QStringLiteral("fedcba9876543210"));
  EXPECT_EQ(masKulccsal.size(), 48);
  EXPECT_FALSE(masKulccsal.startsWith(QLatin1String("aaaa")));
  EXPECT_TRUE(NavTokenFejtes(kodolt, QStringLiteral("0123456789abcde")).isEmpty());
  EXPECT_TRUE(NavTokenFejtes(kodolt, QString()).isEmpty());
  EXPECT_TRUE(NavTokenFejtes(QString(), kKulcs).isEmpty());
}
