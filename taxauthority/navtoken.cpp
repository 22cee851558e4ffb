/*
 * Decodes the Base64 token, decrypts it block by block under a 16-byte key and strips the padding
 * by hand, only from a fourth block. Whatever was decrypted before a failure is returned as
 * Latin-1 text.
 */
#include "taxauthority/navtoken.h"

#include <openssl/evp.h>

#include <QByteArray>
#include <memory>

namespace {

constexpr int kBlokk = 16;

// Empty when the cipher refuses.
QByteArray blokkFejtes(EVP_CIPHER_CTX* ctx, const QByteArray& blokk) {
  QByteArray nyilt(kBlokk, '\0');
  int hossz = 0;
  if (EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(nyilt.data()), &hossz,
                        reinterpret_cast<const unsigned char*>(blokk.constData()), kBlokk) != 1 ||
      hossz != kBlokk)
    return {};
  return nyilt;
}

// The last byte is the count to cut: 4 keeps 12 bytes, 16 keeps none, 0 or anything above 16 keeps
// all 16.
QByteArray paddingNelkul(const QByteArray& blokk) {
  const int szam = static_cast<unsigned char>(blokk.back());
  if (szam == kBlokk)
    return {};
  return szam < kBlokk ? blokk.left(kBlokk - szam) : blokk;
}

}  // namespace

QString NavTokenFejtes(const QString& kodolt, const QString& cserekulcs) {
  if (kodolt.isEmpty() || cserekulcs.isEmpty())
    return {};
  const QByteArray kulcs = cserekulcs.toUtf8();
  const QByteArray token = QByteArray::fromBase64(kodolt.toLatin1());
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // The length is checked on the UTF-8 bytes, so a non-ASCII character makes a 16-character key
  // too long. Padding is switched off because OpenSSL would otherwise hold back a block, and
  // blokkFejtes expects 16 bytes out for each 16 in.
  if (!ctx || kulcs.size() != kBlokk ||
      EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, reinterpret_cast<const unsigned char*>(kulcs.constData()),
                         nullptr) != 1 ||
      EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1)
    return {};
  const int blokkok = token.size() == 4 * kBlokk ? 4 : 3;
  QByteArray eredmeny;
  // Stops at the last whole block: a token of 40 bytes gives two blocks, and its remaining 8 bytes
  // are ignored.
  for (int i = 0; i < blokkok && (i + 1) * kBlokk <= token.size(); ++i) {
    const QByteArray nyilt = blokkFejtes(ctx.get(), token.mid(i * kBlokk, kBlokk));
    if (nyilt.isEmpty())
      break;
    eredmeny += i == 3 ? paddingNelkul(nyilt) : nyilt;
  }
  return QString::fromLatin1(eredmeny);
}
