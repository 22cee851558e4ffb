#pragma once
// The characters of an outside XML document, decoded once for the count of
// its limits and for its parser, which reads the UTF-8 of those characters.
// Qt's decoders pass a lone UTF-16 surrogate and a UTF-32 value past
// U+10FFFF on unreported, and the parser would read another character there
// than the count did: a text that does not decode whole is no text.
#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <vector>

// The bytes' characters by the decoder; false when a byte sequence or code
// unit is no character (invalid UTF-8, a lone surrogate, a UTF-32 value past
// U+10FFFF), or when a second byte-order mark follows the decoder's, which
// the parser would drop.
bool XmlKarakterek(const QByteArray& xml, QStringDecoder& d, QString& szoveg);

// The start tags of a document, each by its attributes (namespace
// declarations among them), up to a DTD: as the count of a reader saw them
// before its parser, or as the parser reads the same characters up to its
// first fault. For checking the one against the other.
struct TXmlCimkek {
  std::vector<int> attributumok;
  bool dtd = false;
  bool vegig = true;  // the parser read to the end
  bool operator==(const TXmlCimkek&) const = default;
};
TXmlCimkek XmlOlvasottCimkek(const QString& szoveg);
