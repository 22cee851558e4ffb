#include "common/kodlap.h"

#include <iconv.h>

#include <QList>
#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace {

// Converts with iconv; an input unit the target cannot take (or the source
// leaves undefined) is skipped and the replacement written in its place.
QByteArray iconvAtalakitas(const char* cel, const char* forras, const QByteArray& be, int egysegMeret,
                           const QByteArray& helyettesito) {
  iconv_t cd = iconv_open(cel, forras);
  if (cd == reinterpret_cast<iconv_t>(-1))
    throw std::invalid_argument(std::string("Ismeretlen kódlap: ") + forras + " -> " + cel);
  QByteArray ki;
  char puffer[4096];
  char* bemenet = const_cast<char*>(be.constData());
  size_t maradek = size_t(be.size());
  while (maradek > 0) {
    char* kimenet = puffer;
    size_t hely = sizeof puffer;
    const size_t r = iconv(cd, &bemenet, &maradek, &kimenet, &hely);
    ki.append(puffer, kimenet - puffer);
    if (r == size_t(-1) && errno != E2BIG) {
      const size_t atugras = std::min(size_t(egysegMeret), maradek);
      bemenet += atugras;
      maradek -= atugras;
      ki.append(helyettesito);
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return ki;
}

// The XML entities in escaping order; unescaped in reverse, so that "&amp;"
// goes last and an escaped ampersand never starts a second replacement.
const std::pair<char, const char*> kEntitasok[] = {
    {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'\'', "&apos;"}, {'"', "&quot;"}};

// A character that the XML escaping below changes.
bool kodolando(QChar c) {
  switch (c.unicode()) {
    case '&':
    case '<':
    case '>':
    case '\'':
    case '"':
      return true;
    default:
      return c.unicode() < 32 && c != QLatin1Char('\n');
  }
}

// Control characters other than LF become "?".
QByteArray vezerlokKerdojelre(QByteArray s) {
  for (char& c : s)
    if (uchar(c) < 32 && c != '\n')
      c = '?';
  return s;
}

QString vezerlokKerdojelre(QString s) {
  for (QChar& c : s)
    if (c.unicode() < 32 && c != QLatin1Char('\n'))
      c = QLatin1Char('?');
  return s;
}

}  // namespace

QByteArray KodlapraAlakitas(const QString& szoveg, const char* kodlap) {
  const QList<uint> ucs4 = szoveg.toUcs4();
  const QByteArray be(reinterpret_cast<const char*>(ucs4.constData()), ucs4.size() * qsizetype(sizeof(uint)));
  return iconvAtalakitas(kodlap, "UTF-32LE", be, sizeof(uint), QByteArrayLiteral("?"));
}

QString KodlaprolAlakitas(const QByteArray& bajtok, const char* kodlap) {
  return QString::fromUtf8(iconvAtalakitas("UTF-8", kodlap, bajtok, 1, QByteArrayLiteral("?")));
}

QByteArray Win1250ToUTF8(const QByteArray& win1250) {
  return iconvAtalakitas("UTF-8", "CP1250", vezerlokKerdojelre(win1250), 1, QByteArrayLiteral("?"));
}

QString XMLSzovegKodolas(const QString& szoveg) {
  if (std::none_of(szoveg.begin(), szoveg.end(), kodolando))
    return szoveg;
  QString s = szoveg;
  for (const auto& [karakter, entitas] : kEntitasok)
    s.replace(QLatin1Char(karakter), QLatin1String(entitas));
  return vezerlokKerdojelre(s);
}

QString XMLSzovegDekodolas(const QString& szoveg) {
  QString s = szoveg;
  for (auto it = std::rbegin(kEntitasok); it != std::rend(kEntitasok); ++it)
    s.replace(QLatin1String(it->second), QString(QLatin1Char(it->first)));
  return s;
}
