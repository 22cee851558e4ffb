#include "common/kodlap.h"

#include <iconv.h>

#include <QHash>
#include <QList>
#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace {

// A conversion of iconv from one code page to another.
class TIconv {
 public:
  TIconv(const char* cel, const char* forras) : m_cd(iconv_open(cel, forras)) {
    if (m_cd == reinterpret_cast<iconv_t>(-1))
      throw std::invalid_argument(std::string("Ismeretlen kódlap: ") + forras + " -> " + cel);
  }
  ~TIconv() { iconv_close(m_cd); }
  TIconv(const TIconv&) = delete;
  TIconv& operator=(const TIconv&) = delete;

  // Appends the converted bytes; an input unit the target cannot take (or
  // the source leaves undefined) is skipped and the replacement written in
  // its place.
  void Atalakitas(const char* be, size_t hossz, int egysegMeret, const QByteArray& helyettesito, QByteArray& ki) {
    char puffer[4096];
    char* bemenet = const_cast<char*>(be);
    size_t maradek = hossz;
    while (maradek > 0) {
      char* kimenet = puffer;
      size_t hely = sizeof puffer;
      const size_t r = iconv(m_cd, &bemenet, &maradek, &kimenet, &hely);
      ki.append(puffer, kimenet - puffer);
      if (r == size_t(-1) && errno != E2BIG) {
        const size_t atugras = std::min(size_t(egysegMeret), maradek);
        bemenet += atugras;
        maradek -= atugras;
        ki.append(helyettesito);
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
      }
    }
  }

 private:
  iconv_t m_cd;
};

QByteArray iconvAtalakitas(const char* cel, const char* forras, const QByteArray& be, int egysegMeret,
                           const QByteArray& helyettesito) {
  TIconv c(cel, forras);
  QByteArray ki;
  c.Atalakitas(be.constData(), size_t(be.size()), egysegMeret, helyettesito, ki);
  return ki;
}

// Converts the characters from UTF-32 and appends them.
void ucs4Atalakitas(TIconv& c, QStringView szoveg, QByteArray& ki) {
  const QList<uint> ucs4 = szoveg.toUcs4();
  c.Atalakitas(reinterpret_cast<const char*>(ucs4.constData()), size_t(ucs4.size()) * sizeof(uint), sizeof(uint),
               QByteArrayLiteral("?"), ki);
}

// The code page gives every ASCII character as its own byte; asked once per
// code page and thread.
bool asciiOnmaga(TIconv& c, const char* kodlap) {
  thread_local QHash<QByteArray, bool> ismert;
  const QByteArray nev(kodlap);
  const auto tarolt = ismert.constFind(nev);
  if (tarolt != ismert.cend())
    return *tarolt;
  QString ascii;
  for (char16_t k = 0; k < 0x80; ++k)
    ascii += QChar(k);
  QByteArray ki;
  ucs4Atalakitas(c, ascii, ki);
  return *ismert.insert(nev, ki == ascii.toLatin1());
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
  TIconv c(kodlap, "UTF-32LE");
  QByteArray ki;
  if (!asciiOnmaga(c, kodlap)) {
    ucs4Atalakitas(c, szoveg, ki);
    return ki;
  }
  // The ASCII characters are copied, only the others go through iconv:
  // each character converts by itself, so the parts give the whole's bytes.
  ki.reserve(szoveg.size());
  const QChar* p = szoveg.constData();
  const QChar* const vege = p + szoveg.size();
  while (p < vege) {
    while (p < vege && p->unicode() < 0x80)
      ki.append(char(p++->unicode()));
    const QChar* resz = p;
    while (p < vege && p->unicode() >= 0x80)
      ++p;
    if (p > resz)
      ucs4Atalakitas(c, QStringView(resz, p), ki);
  }
  return ki;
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
