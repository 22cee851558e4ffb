/*
 * Builds a text file beside its target and renames it into place once the caller's function has
 * delivered its lines. The lines pass through a buffer that encodes them in blocks, and the last
 * block is emptied before the file is flushed. The two value functions format single fields and
 * keep no state.
 */
#include "finance/feladasszovegfajl.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "common/helyimappak.h"
#include "common/kodlap.h"
#include "common/szovegek.h"
#include "platform/ui/uzenetek.h"

namespace {

const QString kLetrehozasHiba = QStringLiteral("A CSV fájl létrehozása során hiba lépett fel!");

// A type of its own, so that the catch below takes write errors and lets the caller's exceptions
// pass.
struct TIrasHiba : std::runtime_error {
  TIrasHiba() : std::runtime_error("csv") {}
};

// Lines are collected and converted to the code page in blocks.
class TPufferesFajl : public TFeladasSzovegFajl {
 public:
  explicit TPufferesFajl(QTemporaryFile& fajl) : m_fajl(fajl) {}
  void Sor(const QString& sor) override {
    m_puffer += sor;
    m_puffer += QLatin1String("\r\n");
    // Checked after the append, so a block may exceed 65536 characters; the remainder waits for
    // the final Uritas.
    if (m_puffer.size() > 1 << 16)
      Uritas();
  }
  void Uritas() {
    const QByteArray bajtok = KodlapraAlakitas(m_puffer, "CP1250");
    m_puffer.clear();
    if (m_fajl.write(bajtok) != bajtok.size())
      throw TIrasHiba();
  }

 private:
  QTemporaryFile& m_fajl;
  QString m_puffer;
};

}  // namespace

bool FeladasSzovegFajlIras(const QString& cel, const std::function<void(TFeladasSzovegFajl&)>& iras) {
  const QFileInfo info(cel);
  // The same folder keeps the rename within one file system.
  QTemporaryFile fajl(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
  if ((info.exists() && !info.isWritable()) || info.isDir() || !fajl.open()) {
    FigyelmeztetoUzenet(kLetrehozasHiba + QLatin1Char('\r') + FajlMentesHibaSzoveg(cel));
    return false;
  }
  try {
    TPufferesFajl f(fajl);
    iras(f);
    f.Uritas();
    if (!fajl.flush())
      throw TIrasHiba();
    // A temporary file is private to its owner, so the target's permissions are carried over.
    fajl.setPermissions(info.exists() ? info.permissions()
                                      : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    fajl.close();
    if (std::rename(QFile::encodeName(fajl.fileName()).constData(), QFile::encodeName(cel).constData()) != 0)
      throw TIrasHiba();
    // The temporary name is gone after the rename; nothing is left to remove.
    fajl.setAutoRemove(false);
    return true;
  } catch (const TIrasHiba&) {
    FigyelmeztetoUzenet(kLetrehozasHiba);
    return false;
  }
}

QString FeladasSzovegErtek(const QString& szoveg) {
  return SortoresekSzokozre(szoveg).replace(QLatin1Char('|'), QLatin1Char('_'));
}

QString FeladasSzamErtek(double ertek, int tizedes) {
  const double kerekitett = std::round(ertek * std::pow(10.0, tizedes)) / std::pow(10.0, tizedes);
  QString s = QString::number(kerekitett + 0.0, 'f', tizedes);
  // Zero carries no sign: -0.4 at 0 decimals gives "0".
  if (s.startsWith(QLatin1Char('-')) && s.indexOf(QRegularExpression(QStringLiteral("[1-9]"))) < 0)
    s.remove(0, 1);
  for (QChar& c : s)
    if (!c.isDigit() && c != QLatin1Char('-'))
      c = QLatin1Char(',');
  return s;
}
