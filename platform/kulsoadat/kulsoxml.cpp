#include "platform/kulsoadat/kulsoxml.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <string_view>

namespace {

// The encoding the XML declaration at the start names; empty without one.
QByteArray deklaraltKodolas(QByteArrayView xml) {
  if (!xml.startsWith("<?xml"))
    return {};
  const qsizetype veg = xml.indexOf("?>");
  if (veg < 0)
    return {};
  static const QRegularExpression minta(QStringLiteral("\\sencoding\\s*=\\s*([\"'])([A-Za-z][A-Za-z0-9._-]*)\\1"));
  return minta.match(QString::fromLatin1(xml.first(veg))).captured(2).toLatin1();
}

// The document is UTF-8 by its byte-order mark, its declaration or by
// default: the parser reads its bytes so, and every byte below 0x80 in them
// is the character it stands for.
bool utf8(const QByteArray& xml) {
  const auto jelolt = QStringConverter::encodingForData(xml, u'<');
  if (jelolt && *jelolt != QStringConverter::Utf8)
    return false;
  const QByteArray nev = deklaraltKodolas(jelolt ? QByteArrayView(xml).sliced(3) : QByteArrayView(xml));
  return nev.isEmpty() || nev.compare("UTF-8", Qt::CaseInsensitive) == 0;
}

// The characters of a document in another encoding: that of its byte-order
// mark or of its first character, else of its XML declaration. False when
// the bytes are no text in it.
bool dekodolas(const QByteArray& xml, QString& szoveg) {
  const auto jelolt = QStringConverter::encodingForData(xml, u'<');
  QStringDecoder d = jelolt ? QStringDecoder(*jelolt) : QStringDecoder(deklaraltKodolas(xml).constData());
  if (!d.isValid())
    return false;
  szoveg = d.decode(xml);
  return !d.hasError();
}

// The text the counting walks: UTF-8 bytes or UTF-16 code units, looked at
// only where they are ASCII.
template <typename C>
using Szoveg = std::basic_string_view<C>;

template <typename C>
bool itt(Szoveg<C> s, size_t i, std::string_view minta) {
  if (s.size() - i < minta.size())
    return false;
  for (size_t k = 0; k < minta.size(); ++k)
    if (s[i + k] != C(minta[k]))
      return false;
  return true;
}

// Past the end of the first `minta` from `tol`; the text's end without one.
template <typename C>
size_t utana(Szoveg<C> s, size_t tol, std::string_view minta) {
  for (size_t i = s.find(C(minta[0]), tol); i != Szoveg<C>::npos; i = s.find(C(minta[0]), i + 1))
    if (itt(s, i, minta))
      return i + minta.size();
  return s.size();
}

template <typename C>
bool ures(C c) {
  return c == C(' ') || c == C('\t') || c == C('\r') || c == C('\n');
}

template <typename C>
bool nevKarakter(C c) {
  return !ures(c) && c != C('<') && c != C('>') && c != C('"') && c != C('\'') && c != C('=') && c != C('/');
}

// The attribute whose "=" stands at `egyenlo` declares a namespace.
template <typename C>
bool nevterDeklaracio(Szoveg<C> s, size_t kezdet, size_t egyenlo) {
  size_t veg = egyenlo;
  while (veg > kezdet && ures(s[veg - 1]))
    --veg;
  size_t eleje = veg;
  while (eleje > kezdet && nevKarakter(s[eleje - 1]))
    --eleje;
  const Szoveg<C> nev = s.substr(eleje, veg - eleje);
  return (nev.size() == 5 || (nev.size() > 5 && nev[5] == C(':'))) && itt(nev, 0, "xmlns");
}

// One start tag from its "<": its attributes (each has its one "=" outside
// the quotes), the namespace declarations among them, where it ends and
// whether it closes itself. A tag the parser would refuse ends at the
// fault: what lies beyond is never read.
struct TNyitoCimke {
  int attributumok = 0;
  int nevterek = 0;
  size_t veg = 0;
  bool ures = false;
};

template <typename C>
TNyitoCimke nyitoCimke(Szoveg<C> s, size_t kezdet) {
  TNyitoCimke c;
  C idezojel = 0;
  size_t i = kezdet + 1;
  for (; i < s.size(); ++i) {
    const C k = s[i];
    if (idezojel != 0) {
      if (k == idezojel)
        idezojel = 0;
      else if (k == C('<'))
        break;
    } else if (k == C('"') || k == C('\'')) {
      idezojel = k;
    } else if (k == C('=')) {
      ++c.attributumok;
      c.nevterek += nevterDeklaracio(s, kezdet + 1, i);
    } else if (k == C('>') || k == C('<')) {
      break;
    }
  }
  c.ures = i < s.size() && s[i] == C('>') && s[i - 1] == C('/');
  c.veg = i;
  return c;
}

// The attributes of every start tag and the namespace declarations in force
// counted in one pass over the text, up to where the parser stops for
// nesting; a DTD is refused here already.
template <typename C>
KulsoXmlHiba attributumVizsgalat(Szoveg<C> s) {
  qint64 osszes = 0;
  int nevterek = 0;
  std::vector<int> nyitott;  // the namespace declarations of each open element
  for (size_t i = s.find(C('<')); i < s.size(); i = s.find(C('<'), i)) {
    if (itt(s, i, "<!--")) {
      i = utana(s, i + 4, "-->");
    } else if (itt(s, i, "<![CDATA[")) {
      i = utana(s, i + 9, "]]>");
    } else if (itt(s, i, "<!DOCTYPE")) {
      return KulsoXmlHiba::Dtd;
    } else if (itt(s, i, "<?")) {
      i = utana(s, i + 2, "?>");
    } else if (itt(s, i, "</") || itt(s, i, "<!")) {
      if (s[i + 1] == C('/') && !nyitott.empty()) {
        nevterek -= nyitott.back();
        nyitott.pop_back();
      }
      i += 2;
    } else {
      const TNyitoCimke c = nyitoCimke(s, i);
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

}  // namespace

KulsoXmlOlvaso::KulsoXmlOlvaso(const QByteArray& xml, qint64 szovegHossz, qint64 bajtok) : m_szovegHossz(szovegHossz) {
  if (xml.size() > bajtok) {
    m_hiba = KulsoXmlHiba::Meret;
  } else if (utf8(xml)) {
    m_hiba = attributumVizsgalat(std::string_view(xml.constData(), size_t(xml.size())));
    if (m_hiba == KulsoXmlHiba::Nincs)
      m_r.addData(xml);
  } else {
    // Characters given to the parser keep it from decoding them again by
    // its own reading of the declaration.
    QString szoveg;
    m_hiba = dekodolas(xml, szoveg)
                 ? attributumVizsgalat(std::u16string_view(reinterpret_cast<const char16_t*>(szoveg.utf16()),
                                                           size_t(szoveg.size())))
                 : KulsoXmlHiba::Olvashatatlan;
    if (m_hiba == KulsoXmlHiba::Nincs)
      m_r.addData(szoveg);
  }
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
