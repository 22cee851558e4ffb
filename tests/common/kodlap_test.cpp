/*
 * Checks the conversions between Unicode text and single-byte code pages, and the escaping of XML
 * text. The tests pair exact byte values with round trips over the whole Windows-1250 range, and a
 * character that the target cannot hold is expected as a question mark. The five undefined
 * Windows-1250 codes are shared by the tests, which either expect a question mark for them or skip
 * them.
 */
#include "common/kodlap.h"

#include <stdexcept>

#include "tests/support/teszt.h"

namespace {
const QByteArray kDefinialatlanok("\x81\x83\x88\x90\x98", 5);

QByteArray bajt(int b) { return QByteArray(1, char(b)); }
}  // namespace

TEST(Kodlap, Win1250ToUtf8ByteRules) {
  EXPECT_EQ(Win1250ToUTF8(bajt(0xF5)), QByteArray("\xC5\x91"));      // ő
  EXPECT_EQ(Win1250ToUTF8(bajt(0x80)), QByteArray("\xE2\x82\xAC"));  // €
  EXPECT_EQ(Win1250ToUTF8(QByteArray("a\rb\tc\nd")), QByteArray("a?b?c\nd"));
  for (char b : kDefinialatlanok)
    EXPECT_EQ(Win1250ToUTF8(QByteArray(1, b)), QByteArray("?")) << int(uchar(b));
  EXPECT_EQ(Win1250ToUTF8(QByteArray("x") + kDefinialatlanok + "y"), QByteArray("x?????y"));
  // Every defined code comes back through the other direction.
  for (int b = 32; b < 256; ++b) {
    // An undefined code turns into a question mark, so it cannot come back as the same byte.
    if (kDefinialatlanok.contains(char(b)))
      continue;
    const QString karakter = QString::fromUtf8(Win1250ToUTF8(bajt(b)));
    EXPECT_EQ(karakter.size(), 1) << b;
    EXPECT_EQ(KodlapraAlakitas(karakter, "CP1250"), bajt(b)) << b;
    EXPECT_EQ(KodlaprolAlakitas(bajt(b), "CP1250"), karakter) << b;
  }
}

TEST(Kodlap, ReceiptPrinterCodePages) {
  const QString betuk = QStringLiteral("ÁÉÍÓÖŐÚÜŰáéíóöőúüű");
  // The bytes stand in the same order as the letters above, one for each.
  const QByteArray cp852("\xB5\x90\xD6\xE0\x99\x8A\xE9\x9A\xEB\xA0\x82\xA1\xA2\x94\x8B\xA3\x81\xFB");
  EXPECT_EQ(KodlapraAlakitas(betuk, "CP852"), cp852);
  EXPECT_EQ(KodlaprolAlakitas(cp852, "CP852"), betuk);
  EXPECT_EQ(KodlapraAlakitas(QStringLiteral("éőx"), "CP437"), QByteArray("\x82?x"));
  EXPECT_EQ(KodlapraAlakitas(QStringLiteral("ő中"), "ISO-8859-2"), QByteArray("\xF5?"));
  // The emoji takes two UTF-16 units but must give one question mark, not two.
  EXPECT_EQ(KodlapraAlakitas(QStringLiteral("a😀b"), "CP1250"), QByteArray("a?b"));
  EXPECT_THROW(KodlapraAlakitas(QStringLiteral("a"), "NINCS-ILYEN"), std::invalid_argument);
  // A code page whose ASCII is not one byte a character converts the whole.
  EXPECT_EQ(KodlapraAlakitas(QStringLiteral("aő"), "UTF-16LE"), QByteArray("a\0\x51\x01", 4));
}

TEST(Kodlap, XmlTextRoundTrip) {
  EXPECT_EQ(XMLSzovegKodolas(QStringLiteral("a<b>&'\"")), QStringLiteral("a&lt;b&gt;&amp;&apos;&quot;"));
  EXPECT_EQ(XMLSzovegKodolas(QStringLiteral("x\ty\r\nz")), QStringLiteral("x?y?\nz"));
  // Decoding makes a single pass: the escaped ampersand becomes &, and the lt; after it must not
  // then be read as a new entity.
  EXPECT_EQ(XMLSzovegDekodolas(QStringLiteral("&amp;lt; &lt;&quot;")), QStringLiteral("&lt; <\""));
  // Collects every defined character from code 32 up. Tabs and carriage returns are left out of
  // the round trip because encoding replaces them with a question mark.
  QString mind;
  for (int b = 32; b < 256; ++b)
    if (!kDefinialatlanok.contains(char(b)))
      mind += KodlaprolAlakitas(bajt(b), "CP1250");
  for (const QString& s : {mind, QStringLiteral("&lt; is not <"), QStringLiteral("&amp;amp; Kft.\nÁrvíztűrő"),
                           QStringLiteral("Łódź & Ťažký")})
    EXPECT_EQ(XMLSzovegDekodolas(XMLSzovegKodolas(s)), s) << s.toStdString();
}
