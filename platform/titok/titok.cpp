/*
 * Turns a clear text into a prefixed Base64 text encrypted with AES-256-GCM and back, under one
 * 32-byte key kept in a file. Both directions read the key from disk at each call that needs it,
 * and only the encrypting one may create a missing key. The prefix of a stored text decides
 * whether the caller's binding takes part in the tag check. Failures come back as a TitokEredmeny
 * with a Hungarian reason and an empty value.
 */
#include "platform/titok/titok.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <cerrno>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "platform/registry/registry.h"

namespace titok {

QString kulcsFajl() { return QFileInfo(registry::machineFile()).absolutePath() + QStringLiteral("/titok.kulcs"); }

}  // namespace titok

namespace {

constexpr int kulcsHossz = 32;
constexpr int nonceHossz = 12;
constexpr int cimkeHossz = 16;
// Base64 has no colon, so no value kept before encryption begins like these.
// The bound form carries its binding as associated data; the older one none.
constexpr char elotag[] = "aes256gcm2:";
// The two prefixes part at the tenth character ("2" against ":"), so neither begins the other and
// the order of testing them does not matter.
constexpr char regiElotag[] = "aes256gcm:";

// The key bytes, wiped when they go.
class Kulcs {
 public:
  QByteArray bajtok;
  // The wipe reaches the real key only while this object alone holds the buffer: data() on a
  // shared QByteArray detaches, and a fresh copy would be wiped instead. Pass the key by reference
  // and do not copy bajtok out.
  ~Kulcs() {
    if (!bajtok.isEmpty())
      OPENSSL_cleanse(bajtok.data(), bajtok.size());
  }
};

TitokEredmeny hiba(const QString& szoveg) {
  TitokEredmeny e;
  e.hiba = szoveg;
  return e;
}

TitokEredmeny siker(const QString& ertek) {
  TitokEredmeny e;
  e.sikeres = true;
  e.ertek = ertek;
  return e;
}

QString kulcsHiba(const QString& mi) {
  return QStringLiteral("A titkos adatok kulcsfájlja (%1) %2!").arg(QDir::toNativeSeparators(titok::kulcsFajl()), mi);
}

// A new random key in a private file linked in under the key file's name:
// of two programs making it at once, one key wins and both use it.
bool kulcsLetrehozas(QString& hibaSzoveg) {
  const QString fajl = titok::kulcsFajl();
  QDir().mkpath(QFileInfo(fajl).absolutePath());
  Kulcs uj;
  uj.bajtok.resize(kulcsHossz);
  if (RAND_bytes(reinterpret_cast<unsigned char*>(uj.bajtok.data()), kulcsHossz) != 1) {
    hibaSzoveg = kulcsHiba(QStringLiteral("nem hozható létre: nincs véletlen kulcs"));
    return false;
  }
  // The temporary file stands in the key file's own folder because a hard link cannot cross file
  // systems. Its destructor removes the temporary name, while the linked name keeps the data.
  QTemporaryFile ideiglenes(fajl + QStringLiteral(".XXXXXX"));
  // The bytes are flushed and synced before the link, so the key file's name does not appear with
  // a partly written key behind it.
  if (!ideiglenes.open() || ideiglenes.write(uj.bajtok) != kulcsHossz || !ideiglenes.flush() ||
      fsync(ideiglenes.handle()) != 0) {
    hibaSzoveg = kulcsHiba(QStringLiteral("nem hozható létre"));
    return false;
  }
  // link() does not replace an existing file, where a rename would overwrite a key already in use.
  // EEXIST therefore counts as success: kulcsOlvasas goes on to read whichever key stands there.
  if (::link(QFile::encodeName(ideiglenes.fileName()).constData(), QFile::encodeName(fajl).constData()) != 0 &&
      errno != EEXIST) {
    hibaSzoveg = kulcsHiba(QStringLiteral("nem hozható létre"));
    return false;
  }
  return true;
}

bool kulcsOlvasas(Kulcs& kulcs, bool letrehozhato, QString& hibaSzoveg) {
  const QString fajl = titok::kulcsFajl();
  if (!QFileInfo::exists(fajl)) {
    if (!letrehozhato) {
      hibaSzoveg = kulcsHiba(QStringLiteral("hiányzik; másolja erre a gépre a beállításkor kapott kulcsfájlt"));
      return false;
    }
    if (!kulcsLetrehozas(hibaSzoveg))
      return false;
  }
  registry::ownerOnly(fajl);
  QFile f(fajl);
  if (!f.open(QIODevice::ReadOnly)) {
    hibaSzoveg = kulcsHiba(QStringLiteral("nem olvasható"));
    return false;
  }
  // Asking for 33 bytes exposes a file that is too long: it gives 33, a truncated one gives fewer,
  // and only exactly 32 is accepted.
  kulcs.bajtok = f.read(kulcsHossz + 1);
  if (kulcs.bajtok.size() != kulcsHossz) {
    hibaSzoveg = kulcsHiba(QStringLiteral("sérült"));
    return false;
  }
  return true;
}

// Frees the context on every return path. p is null when the allocation failed, so users test it
// before the first EVP call.
struct CipherCtx {
  EVP_CIPHER_CTX* p = EVP_CIPHER_CTX_new();
  ~CipherCtx() { EVP_CIPHER_CTX_free(p); }
};

const unsigned char* u(const QByteArray& b) { return reinterpret_cast<const unsigned char*>(b.constData()); }
unsigned char* u(QByteArray& b) { return reinterpret_cast<unsigned char*>(b.data()); }

// nonce | ciphertext | tag; empty on failure.
QByteArray titkosit(const Kulcs& kulcs, const QByteArray& nyilt, const QByteArray& kotes) {
  // Each call draws a new nonce, since GCM loses its protection if a nonce repeats under one key.
  // Encrypting the same value twice thus gives different texts, and stored forms cannot be
  // compared to see whether values are equal.
  QByteArray nonce(nonceHossz, '\0');
  if (RAND_bytes(u(nonce), nonceHossz) != 1)
    return {};
  CipherCtx ctx;
  QByteArray rejtett(nyilt.size(), '\0');
  QByteArray cimke(cimkeHossz, '\0');
  int hossz = 0;
  int vege = 0;
  int aadHossz = 0;
  // The order is fixed: key and nonce, then the binding (a null output marks it as associated
  // data), then the text, and the tag only after the final step.
  if (!ctx.p || EVP_EncryptInit_ex(ctx.p, EVP_aes_256_gcm(), nullptr, u(kulcs.bajtok), u(nonce)) != 1 ||
      EVP_EncryptUpdate(ctx.p, nullptr, &aadHossz, u(kotes), int(kotes.size())) != 1 ||
      EVP_EncryptUpdate(ctx.p, u(rejtett), &hossz, u(nyilt), int(nyilt.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.p, u(rejtett) + hossz, &vege) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.p, EVP_CTRL_GCM_GET_TAG, cimkeHossz, u(cimke)) != 1)
    return {};
  // GCM adds no padding, so a 5-byte value gives 12 + 5 + 16 = 33 bytes.
  return nonce + rejtett + cimke;
}

// False when the tag does not match: another key, altered text or another
// binding.
bool visszafejt(const Kulcs& kulcs, const QByteArray& adat, const QByteArray& kotes, QByteArray& nyilt) {
  if (adat.size() < nonceHossz + cimkeHossz)
    return false;
  const QByteArray nonce = adat.left(nonceHossz);
  // The middle part is what remains between nonce and tag: of 33 bytes, 33 - 12 - 16 = 5. The size
  // check above keeps this length from going negative.
  const QByteArray rejtett = adat.mid(nonceHossz, adat.size() - nonceHossz - cimkeHossz);
  QByteArray cimke = adat.right(cimkeHossz);
  CipherCtx ctx;
  nyilt = QByteArray(rejtett.size(), '\0');
  int hossz = 0;
  int vege = 0;
  int aadHossz = 0;
  // The expected tag has to be set before the final step, which is where it is compared.
  const bool jo = ctx.p && EVP_DecryptInit_ex(ctx.p, EVP_aes_256_gcm(), nullptr, u(kulcs.bajtok), u(nonce)) == 1 &&
                  EVP_DecryptUpdate(ctx.p, nullptr, &aadHossz, u(kotes), int(kotes.size())) == 1 &&
                  EVP_DecryptUpdate(ctx.p, u(nyilt), &hossz, u(rejtett), int(rejtett.size())) == 1 &&
                  EVP_CIPHER_CTX_ctrl(ctx.p, EVP_CTRL_GCM_SET_TAG, cimkeHossz, u(cimke)) == 1 &&
                  EVP_DecryptFinal_ex(ctx.p, u(nyilt) + hossz, &vege) == 1;
  if (!jo) {
    // The update step has already written clear text before the tag was checked, so on failure it
    // is wiped and not handed on.
    OPENSSL_cleanse(nyilt.data(), nyilt.size());
    nyilt.clear();
  }
  return jo;
}

}  // namespace

TitokEredmeny TitokElrejtes(const QString& ertek, const QString& kotes) {
  if (ertek.isEmpty())
    return siker(ertek);
  Kulcs kulcs;
  QString hibaSzoveg;
  if (!kulcsOlvasas(kulcs, true, hibaSzoveg))
    return hiba(hibaSzoveg);
  QByteArray nyilt = ertek.toUtf8();
  const QByteArray rejtett = titkosit(kulcs, nyilt, kotes.toUtf8());
  OPENSSL_cleanse(nyilt.data(), nyilt.size());
  // Empty can only mean failure here, as a successful result holds at least the nonce and the tag.
  if (rejtett.isEmpty())
    return hiba(QStringLiteral("A titkos adat titkosítása nem sikerült!"));
  return siker(QLatin1String(elotag) + QString::fromLatin1(rejtett.toBase64()));
}

bool TitokTitkositatlan(const QString& tarolt) {
  return !tarolt.isEmpty() && !tarolt.startsWith(QLatin1String(elotag)) && !tarolt.startsWith(QLatin1String(regiElotag));
}

bool TitokRegiForma(const QString& tarolt) { return tarolt.startsWith(QLatin1String(regiElotag)); }

TitokEredmeny TitokFeltaras(const QString& tarolt, const QString& kotes) {
  if (tarolt.isEmpty())
    return siker(tarolt);
  if (TitokTitkositatlan(tarolt))
    return hiba(QStringLiteral("A tárolt titkos adat nincs titkosítva, ezért nem használható! Adja meg újra a beállításoknál!"));
  const bool regi = TitokRegiForma(tarolt);
  Kulcs kulcs;
  QString hibaSzoveg;
  // A missing key is an error here: a newly made random key could not open a value encrypted
  // earlier.
  if (!kulcsOlvasas(kulcs, false, hibaSzoveg))
    return hiba(hibaSzoveg);
  // sizeof counts the closing zero of the literal, hence the minus one: 11 characters are skipped
  // for the bound form, 10 for the older.
  const qsizetype eleje = qsizetype(regi ? sizeof(regiElotag) : sizeof(elotag)) - 1;
  const auto dekodolt =
      QByteArray::fromBase64Encoding(tarolt.mid(eleje).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  QByteArray nyilt;
  // Broken Base64 and a failed tag check end in the same message. The older form is checked with
  // empty associated data, so kotes has no effect on it.
  if (!dekodolt || !visszafejt(kulcs, *dekodolt, regi ? QByteArray() : kotes.toUtf8(), nyilt))
    return hiba(kulcsHiba(QStringLiteral("nem nyitja a tárolt titkos adatot; másolja erre a gépre a beállításkor kapott kulcsfájlt")));
  TitokEredmeny e = siker(QString::fromUtf8(nyilt));
  e.regiForma = regi;
  OPENSSL_cleanse(nyilt.data(), nyilt.size());
  return e;
}
