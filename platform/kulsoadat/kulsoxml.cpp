#include "platform/kulsoadat/kulsoxml.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// The encoding the XML declaration at the start names; empty without one.
QByteArray deklaraltKodolas(const QByteArray& xml) {
  if (!xml.startsWith("<?xml"))
    return {};
  const qsizetype veg = xml.indexOf("?>");
  if (veg < 0)
    return {};
  static const QRegularExpression minta(QStringLiteral("\\sencoding\\s*=\\s*([\"'])([A-Za-z][A-Za-z0-9._-]*)\\1"));
  return minta.match(QString::fromLatin1(xml.left(veg))).captured(2).toLatin1();
}

// The document's characters as the parser reads them: in the encoding of
// its byte-order mark or of its first character, else of its XML
// declaration, else UTF-8. False when the bytes are no text in it.
bool dekodolas(const QByteArray& xml, QString& szoveg) {
  const auto jelolt = QStringConverter::encodingForData(xml, u'<');
  const QByteArray nev = jelolt ? QByteArray() : deklaraltKodolas(xml);
  QStringDecoder d = jelolt            ? QStringDecoder(*jelolt)
                     : nev.isEmpty() ? QStringDecoder(QStringConverter::Utf8)
                                     : QStringDecoder(nev.constData());
  if (!d.isValid())
    return false;
  szoveg = d.decode(xml);
  return !d.hasError();
}

bool nevKarakter(QChar c) {
  return !c.isSpace() && c != u'<' && c != u'>' && c != u'"' && c != u'\'' && c != u'=' && c != u'/';
}

// The attribute whose "=" stands at `egyenlo` declares a namespace.
bool nevterDeklaracio(QStringView s, qsizetype kezdet, qsizetype egyenlo) {
  qsizetype veg = egyenlo;
  while (veg > kezdet && s[veg - 1].isSpace())
    --veg;
  qsizetype eleje = veg;
  while (eleje > kezdet && nevKarakter(s[eleje - 1]))
    --eleje;
  const QStringView nev = s.sliced(eleje, veg - eleje);
  return nev == u"xmlns" || nev.startsWith(u"xmlns:");
}

// One start tag from its "<": its attributes (each has its one "=" outside
// the quotes), the namespace declarations among them, where it ends and
// whether it closes itself. A tag the parser would refuse ends at the
// fault: what lies beyond is never read.
struct TNyitoCimke {
  int attributumok = 0;
  int nevterek = 0;
  qsizetype veg = 0;
  bool ures = false;
};

TNyitoCimke nyitoCimke(QStringView s, qsizetype kezdet) {
  TNyitoCimke c;
  QChar idezojel;
  qsizetype i = kezdet + 1;
  for (; i < s.size(); ++i) {
    const QChar k = s[i];
    if (!idezojel.isNull()) {
      if (k == idezojel)
        idezojel = QChar();
      else if (k == u'<')
        break;
    } else if (k == u'"' || k == u'\'') {
      idezojel = k;
    } else if (k == u'=') {
      ++c.attributumok;
      c.nevterek += nevterDeklaracio(s, kezdet + 1, i);
    } else if (k == u'>' || k == u'<') {
      break;
    }
  }
  c.ures = i < s.size() && s[i] == u'>' && s[i - 1] == u'/';
  c.veg = i;
  return c;
}

// The attributes of every start tag and the namespace declarations in force
// counted in one pass over the text, up to where the parser stops for
// nesting; a DTD is refused here already.
KulsoXmlHiba attributumVizsgalat(QStringView s) {
  qint64 osszes = 0;
  int nevterek = 0;
  std::vector<int> nyitott;  // the namespace declarations of each open element
  const auto utana = [&s](qsizetype tol, QStringView veg) {
    const qsizetype i = s.indexOf(veg, tol);
    return i < 0 ? s.size() : i + veg.size();
  };
  for (qsizetype i = s.indexOf(u'<'); i >= 0 && i < s.size(); i = s.indexOf(u'<', i)) {
    const QStringView jel = s.sliced(i);
    if (jel.startsWith(u"<!--")) {
      i = utana(i + 4, u"-->");
    } else if (jel.startsWith(u"<![CDATA[")) {
      i = utana(i + 9, u"]]>");
    } else if (jel.startsWith(u"<!DOCTYPE")) {
      return KulsoXmlHiba::Dtd;
    } else if (jel.startsWith(u"<?")) {
      i = utana(i + 2, u"?>");
    } else if (jel.startsWith(u"</") || jel.startsWith(u"<!")) {
      if (jel[1] == u'/' && !nyitott.empty()) {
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
    return;
  }
  QString szoveg;
  if (!dekodolas(xml, szoveg)) {
    m_hiba = KulsoXmlHiba::Olvashatatlan;
    return;
  }
  m_hiba = attributumVizsgalat(szoveg);
  // Characters given to the parser keep it from decoding them again by its
  // own reading of the declaration.
  if (m_hiba == KulsoXmlHiba::Nincs)
    m_r.addData(szoveg);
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
