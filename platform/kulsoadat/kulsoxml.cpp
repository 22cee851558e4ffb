#include "platform/kulsoadat/kulsoxml.h"

KulsoXmlOlvaso::KulsoXmlOlvaso(const QByteArray& xml, qint64 szovegHossz, qint64 bajtok)
    : m_r(xml.size() > bajtok ? QByteArray() : xml), m_szovegHossz(szovegHossz) {
  if (xml.size() > bajtok)
    m_hiba = KulsoXmlHiba::Meret;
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
