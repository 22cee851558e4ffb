#include "platform/kulsoadat/kulsoxml.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <string_view>

#include "platform/kulsoadat/xmlkarakterek.h"

namespace {

// The encoding the XML declaration at the start names; empty without one.
QByteArray deklaraltKodolas(QByteArrayView xml) {
  if (!xml.startsWith("<?xml") || xml.size() < 6 || !QChar::isSpace(uchar(xml[5])))
    return {};
  const qsizetype veg = xml.indexOf("?>");
  if (veg < 0)
    return {};
  static const QRegularExpression minta(QStringLiteral("\\sencoding\\s*=\\s*([\"'])([A-Za-z][A-Za-z0-9._-]*)\\1"));
  return minta.match(QString::fromLatin1(xml.first(veg))).captured(2).toLatin1();
}

}  // namespace

// The characters of the document in the one encoding they are counted in:
// that of its byte-order mark or first character, else of its XML
// declaration, else UTF-8. False when the bytes are no text in it.
bool KulsoXmlOlvaso::dekodolas(const QByteArray& xml, QString& szoveg) {
  m_jelolt = QStringConverter::encodingForData(xml, u'<');
  if (!m_jelolt)
    m_kodolas = QString::fromLatin1(deklaraltKodolas(xml));
  QStringDecoder d = m_jelolt ? QStringDecoder(*m_jelolt)
                     : m_kodolas.isEmpty() ? QStringDecoder(QStringConverter::Utf8)
                                           : QStringDecoder(m_kodolas.toLatin1().constData());
  return d.isValid() && XmlKarakterek(xml, d, szoveg);
}

// The parser read the declaration as it was counted: it names no encoding,
// or the one the characters were decoded from (UTF-16 and UTF-32 whichever
// byte order their mark gave).
bool KulsoXmlOlvaso::kodolasEgyezik() const {
  const QString nev = m_r.documentEncoding().toString();
  if (!m_jelolt)
    return nev.compare(m_kodolas, Qt::CaseInsensitive) == 0;
  if (nev.isEmpty())
    return true;
  using K = QStringConverter;
  const std::optional<K::Encoding> e = K::encodingForName(nev.toLatin1().constData());
  return e && (*e == *m_jelolt || (*e == K::Utf16 && (*m_jelolt == K::Utf16LE || *m_jelolt == K::Utf16BE)) ||
               (*e == K::Utf32 && (*m_jelolt == K::Utf32LE || *m_jelolt == K::Utf32BE)));
}

namespace {

// The characters the counting walks, looked at only where they are ASCII.
using Szoveg = std::u16string_view;

bool itt(Szoveg s, size_t i, std::string_view minta) {
  if (s.size() - i < minta.size())
    return false;
  for (size_t k = 0; k < minta.size(); ++k)
    if (s[i + k] != char16_t(minta[k]))
      return false;
  return true;
}

// Past the end of the first `minta` from `tol`; the text's end without one.
size_t utana(Szoveg s, size_t tol, std::string_view minta) {
  for (size_t i = s.find(char16_t(minta[0]), tol); i != Szoveg::npos; i = s.find(char16_t(minta[0]), i + 1))
    if (itt(s, i, minta))
      return i + minta.size();
  return s.size();
}

bool ures(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

bool nevKarakter(char16_t c) {
  return !ures(c) && c != u'<' && c != u'>' && c != u'"' && c != u'\'' && c != u'=' && c != u'/';
}

// The name of the attribute whose "=" stands at `egyenlo`; the tag's name
// starts at `kezdet`.
Szoveg attributumNev(Szoveg s, size_t kezdet, size_t egyenlo) {
  size_t veg = egyenlo;
  while (veg > kezdet && ures(s[veg - 1]))
    --veg;
  size_t eleje = veg;
  while (eleje > kezdet && nevKarakter(s[eleje - 1]))
    --eleje;
  return s.substr(eleje, veg - eleje);
}

bool nevterDeklaracio(Szoveg nev) { return (nev.size() == 5 || (nev.size() > 5 && nev[5] == u':')) && itt(nev, 0, "xmlns"); }

// One start tag from its "<": its attributes (each has its one "=" outside
// the quotes), the namespace declarations among them, where it ends and
// whether it closes itself; or the first name, value or namespace URI past
// its limit. A tag the parser would refuse ends at the fault: what lies
// beyond is never read.
struct TNyitoCimke {
  int attributumok = 0;
  int nevterek = 0;
  size_t veg = 0;
  bool ures = false;
  KulsoXmlHiba hiba = KulsoXmlHiba::Nincs;
};

TNyitoCimke nyitoCimke(Szoveg s, size_t kezdet) {
  TNyitoCimke c;
  char16_t idezojel = 0;
  bool nevter = false;  // the value being read declares a namespace
  size_t ertekKezdet = 0;
  const auto ertekHossz = [&](size_t i) {
    if (i - ertekKezdet > size_t(nevter ? KulsoKorlat::NevterUri : KulsoKorlat::Szoveg))
      c.hiba = nevter ? KulsoXmlHiba::NevterUri : KulsoXmlHiba::AttributumErtek;
  };
  size_t i = kezdet + 1;
  while (i < s.size() && nevKarakter(s[i]))
    ++i;
  if (i - kezdet - 1 > size_t(KulsoKorlat::Nev))
    c.hiba = KulsoXmlHiba::Nev;
  for (; i < s.size() && c.hiba == KulsoXmlHiba::Nincs; ++i) {
    const char16_t k = s[i];
    if (idezojel != 0) {
      if (k == idezojel) {
        idezojel = 0;
        ertekHossz(i);
      } else if (k == u'<') {
        break;
      }
    } else if (k == u'"' || k == u'\'') {
      idezojel = k;
      ertekKezdet = i + 1;
    } else if (k == u'=') {
      ++c.attributumok;
      const Szoveg nev = attributumNev(s, kezdet + 1, i);
      if (nev.size() > size_t(KulsoKorlat::Nev))
        c.hiba = KulsoXmlHiba::Nev;
      nevter = nevterDeklaracio(nev);
      c.nevterek += nevter;
    } else if (k == u'>' || k == u'<') {
      break;
    }
  }
  if (idezojel != 0)
    ertekHossz(i);
  c.ures = i < s.size() && s[i] == u'>' && s[i - 1] == u'/';
  c.veg = i;
  return c;
}

// The attributes of every start tag and the namespace declarations in force
// counted and the lengths of their names and values checked in one pass
// over the text, up to where the parser stops for nesting; a DTD is refused
// here already. The start tags walked go to `cimkek` when given.
KulsoXmlHiba attributumVizsgalat(Szoveg s, TXmlCimkek* cimkek = nullptr) {
  qint64 osszes = 0;
  int nevterek = 0;
  std::vector<int> nyitott;  // the namespace declarations of each open element
  for (size_t i = s.find(u'<'); i < s.size(); i = s.find(u'<', i)) {
    if (itt(s, i, "<!--")) {
      i = utana(s, i + 4, "-->");
    } else if (itt(s, i, "<![CDATA[")) {
      i = utana(s, i + 9, "]]>");
    } else if (itt(s, i, "<!DOCTYPE")) {
      if (cimkek)
        cimkek->dtd = true;
      return KulsoXmlHiba::Dtd;
    } else if (itt(s, i, "<?")) {
      i = utana(s, i + 2, "?>");
    } else if (itt(s, i, "</") || itt(s, i, "<!")) {
      if (s[i + 1] == u'/' && !nyitott.empty()) {
        nevterek -= nyitott.back();
        nyitott.pop_back();
      }
      i += 2;
    } else {
      const TNyitoCimke c = nyitoCimke(s, i);
      if (cimkek)
        cimkek->attributumok.push_back(c.attributumok);
      if (c.hiba != KulsoXmlHiba::Nincs)
        return c.hiba;
      if (c.attributumok > KulsoKorlat::Attributumok)
        return KulsoXmlHiba::Attributumok;
      if ((osszes += c.attributumok) > KulsoKorlat::OsszesAttributum)
        return KulsoXmlHiba::OsszesAttributum;
      if (nevterek + c.nevterek > KulsoKorlat::Nevterek)
        return KulsoXmlHiba::Nevterek;
      // The parser refuses a start tag below the deepest level once it has read it.
      if (nyitott.size() >= size_t(KulsoKorlat::Melyseg))
        break;
      if (!c.ures) {
        nyitott.push_back(c.nevterek);
        nevterek += c.nevterek;
      }
      i = c.veg;
    }
  }
  return KulsoXmlHiba::Nincs;
}

Szoveg szamlalt(const QString& szoveg) { return {reinterpret_cast<const char16_t*>(szoveg.utf16()), size_t(szoveg.size())}; }

}  // namespace

KulsoXmlOlvaso::KulsoXmlOlvaso(const QByteArray& xml, qint64 szovegHossz, qint64 bajtok) : m_szovegHossz(szovegHossz) {
  if (xml.size() > bajtok) {
    m_hiba = KulsoXmlHiba::Meret;
    return;
  }
  // Characters given to the parser keep it from decoding the bytes again
  // by its own reading of the declaration.
  QString szoveg;
  m_hiba = dekodolas(xml, szoveg) ? attributumVizsgalat(szamlalt(szoveg)) : KulsoXmlHiba::Olvashatatlan;
  if (m_hiba == KulsoXmlHiba::Nincs)
    m_r.addData(szoveg);
}

std::optional<TXmlCimkek> KulsoXmlOlvaso::SzamlaltCimkek(const QByteArray& xml) {
  KulsoXmlOlvaso o;
  QString szoveg;
  if (!o.dekodolas(xml, szoveg))
    return std::nullopt;
  TXmlCimkek c;
  attributumVizsgalat(szamlalt(szoveg), &c);
  return c;
}

std::optional<TXmlCimkek> KulsoXmlOlvaso::OlvasottCimkek(const QByteArray& xml) {
  KulsoXmlOlvaso o;
  QString szoveg;
  if (!o.dekodolas(xml, szoveg))
    return std::nullopt;
  return XmlOlvasottCimkek(szoveg);
}

bool KulsoXmlOlvaso::hiba(KulsoXmlHiba h) {
  m_hiba = h;
  return false;
}

bool KulsoXmlOlvaso::Kovetkezo() {
  if (m_hiba != KulsoXmlHiba::Nincs || m_r.atEnd())
    return false;
  m_r.readNext();
  if (m_r.hasError())
    return hiba(KulsoXmlHiba::Olvashatatlan);
  switch (m_r.tokenType()) {
    case QXmlStreamReader::StartDocument:
      if (!kodolasEgyezik())
        return hiba(KulsoXmlHiba::Kodolas);
      break;
    case QXmlStreamReader::DTD:
      return hiba(KulsoXmlHiba::Dtd);
    case QXmlStreamReader::StartElement:
      if (m_szovegek.size() >= size_t(KulsoKorlat::Melyseg))
        return hiba(KulsoXmlHiba::Melyseg);
      if (++m_elemek > KulsoKorlat::Elemek)
        return hiba(KulsoXmlHiba::Elemek);
      m_szovegek.push_back(0);
      break;
    case QXmlStreamReader::EndElement:
      m_szovegek.pop_back();
      break;
    case QXmlStreamReader::Characters:
      if (!m_szovegek.empty() && (m_szovegek.back() += m_r.text().size()) > m_szovegHossz)
        return hiba(KulsoXmlHiba::Szoveg);
      break;
    default:
      break;
  }
  return true;
}
