/*
 * Decodes the bytes of an XML document into a string and refuses input that holds anything but
 * whole characters. UTF-32 is checked on the raw bytes before decoding, and surrogates are checked
 * on the decoded string. The tag reader then runs Qt's parser over such a string and stops at a
 * DTD or at the first fault.
 */
#include "platform/kulsoadat/xmlkarakterek.h"

#include <QXmlStreamReader>
#include <QtEndian>

namespace {

// Every four bytes of UTF-32 a character: Qt's decoder turns a value past
// U+10FFFF into other characters, a valid pair among them.
bool utf32Karakterek(QByteArrayView xml, QStringConverter::Encoding kodolas) {
  if (xml.size() % 4 != 0)
    return false;
  const bool kisVegu = kodolas == QStringConverter::Utf32LE ||
                       (kodolas == QStringConverter::Utf32 && xml.startsWith(QByteArrayView("\xff\xfe\0\0", 4)));
  for (qsizetype i = 0; i < xml.size(); i += 4) {
    const quint32 k = kisVegu ? qFromLittleEndian<quint32>(xml.data() + i) : qFromBigEndian<quint32>(xml.data() + i);
    if (k > 0x10FFFF || (k >= 0xD800 && k <= 0xDFFF))
      return false;
  }
  return true;
}

bool parosSurrogatok(const QString& s) {
  for (qsizetype i = 0; i < s.size(); ++i) {
    // A valid pair is stepped over whole: D83D DE00 passes, but D83D as the last unit or DE00
    // alone fails.
    if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
      ++i;
    else if (s[i].isSurrogate())
      return false;
  }
  return true;
}

}  // namespace

bool XmlKarakterek(const QByteArray& xml, QStringDecoder& d, QString& szoveg) {
  const std::optional<QStringConverter::Encoding> kodolas = QStringConverter::encodingForName(d.name());
  if (kodolas && (*kodolas == QStringConverter::Utf32 || *kodolas == QStringConverter::Utf32LE ||
                  *kodolas == QStringConverter::Utf32BE) &&
      !utf32Karakterek(xml, *kodolas))
    return false;
  szoveg = d.decode(xml);
  return !d.hasError() && parosSurrogatok(szoveg) && !szoveg.startsWith(QChar(0xFEFF));
}

TXmlCimkek XmlOlvasottCimkek(const QString& szoveg) {
  TXmlCimkek c;
  QXmlStreamReader r(szoveg);
  while (!r.atEnd() && !c.dtd) {
    r.readNext();
    // Qt reports xmlns declarations apart from the attributes, so two attributes and one
    // declaration count as 3.
    if (r.isStartElement())
      c.attributumok.push_back(int(r.attributes().size() + r.namespaceDeclarations().size()));
    c.dtd = r.isDTD();
  }
  c.vegig = !r.hasError();
  return c;
}
