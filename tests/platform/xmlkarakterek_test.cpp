// One text for the count and the parser of an outside XML document: the
// start tags (with their attributes) and the DTD the count of the program's
// reader and of the workbook reader walk are the ones their parser reads,
// over documents in every encoding with marks, declarations, processing
// instructions, comments, CDATA and surrogates; bytes that do not decode
// whole are refused before either.
#include <QtEndian>
#include <functional>
#include <optional>

#include "companions/tablaolvaso/tablaolvasas.h"
#include "platform/kulsoadat/kulsoxml.h"
#include "tests/support/teszt.h"

namespace {

QByteArray utf16le(std::u16string_view s) { return QByteArray(reinterpret_cast<const char*>(s.data()), qsizetype(s.size() * 2)); }

QByteArray utf16be(std::u16string_view s) {
  QByteArray b;
  for (char16_t c : s)
    b += char(c >> 8), b += char(c & 0xFF);
  return b;
}

QByteArray utf32le(std::initializer_list<std::u32string_view> darabok) {
  QByteArray b;
  for (std::u32string_view d : darabok)
    for (char32_t c : d) {
      char k[4];
      qToLittleEndian<quint32>(quint32(c), k);
      b.append(k, 4);
    }
  return b;
}

struct TDokumentum {
  const char* nev;
  QByteArray xml;
  bool olvashato;
};

std::vector<TDokumentum> dokumentumok() {
  return {
      {"utf-8 deklaracioval", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r a=\"1\" b='2'><c d=\"x&gt;y\"/></r>", true},
      {"utf-8 jellel", "\xEF\xBB\xBF<r a=\"\xC5\x91\"><c/></r>", true},
      {"ket jel", "\xEF\xBB\xBF\xEF\xBB\xBF<r a=\"1\"/>", false},
      {"utf-16le jellel", utf16le(u"\uFEFF<?xml version=\"1.0\" encoding=\"UTF-16\"?><r a=\"\u0151\"><c b=\"1\" d=\"2\"/></r>"), true},
      {"utf-16be jel nelkul", utf16be(u"<r a=\"1\"><c/></r>"), true},
      {"utf-32le jellel", utf32le({U"\uFEFF<r a=\"\U0001F600\"><c b=\"1\"/></r>"}), true},
      {"iso-8859-2", "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?><r n=\"\xF5\"><c a=\"1\"/></r>", true},
      {"masik kodolast nevezo deklaracio", utf16le(u"\uFEFF<?xml version=\"1.0\" encoding=\"UTF-8\"?><r a=\"1\"/>"), true},
      {"feldolgozasi utasitas", "<r><?pi a=\"1\">b?><c x=\"1\"/></r>", true},
      {"megjegyzes", "<r><!-- <c x=\"1\"> --><d/></r>", true},
      {"cdata", "<r><![CDATA[<c x=\"1\">]]><d y=\"2\"/></r>", true},
      {"idezojelek", "<r a=\"x>y\" b='p=\"q\"' c = \"3\"><e f='&lt;'/></r>", true},
      {"nevterek", "<r xmlns=\"u\" xmlns:p=\"v\" p:a=\"1\"><p:c p:b=\"2\"/></r>", true},
      {"dtd", "<!DOCTYPE r [<!ENTITY e \"x\">]><r a=\"1\">&e;</r>", true},
      {"dtd megjegyzes utan", "<!-- <r> --><!DOCTYPE r><r/>", true},
      {"hibas utf-8", "<r a=\"\xED\xA0\x80\"><c/></r>", false},
      // The parser read the lone surrogate as "?", so that "?>" ended the
      // instruction the count followed to its end: <a> went uncounted.
      {"utf-16 maganyos surrogat utasitasban", utf16le(u"<r><?h x\xD800><a b=\"1\"/>?></r>"), false},
      {"utf-16 maganyos surrogat szovegben", utf16le(u"<r>a\xD800" u"b<c/></r>"), false},
      {"utf-32 U+10FFFF folott", utf32le({U"<r><?h x", std::u32string_view(U"\x110000", 1), U"><a b=\"1\"/>?></r>"}), false},
      {"utf-32 ertek, amely parra valik", utf32le({U"<r a=\"", std::u32string_view(U"\x04010000", 1), U"\"/>"}), false},
  };
}

using TNezet = std::function<std::optional<TXmlCimkek>(const QByteArray&)>;

// The parser read to the end: the same tags and DTD as the count; it
// stopped at a fault: its tags are the count's first ones.
void egyezik(const std::optional<TXmlCimkek>& szamlalt, const std::optional<TXmlCimkek>& olvasott) {
  ASSERT_EQ(szamlalt.has_value(), olvasott.has_value());
  if (!szamlalt)
    return;
  if (olvasott->vegig) {
    EXPECT_EQ(szamlalt->attributumok, olvasott->attributumok);
    EXPECT_EQ(szamlalt->dtd, olvasott->dtd);
  } else {
    ASSERT_LE(olvasott->attributumok.size(), szamlalt->attributumok.size());
    EXPECT_TRUE(std::equal(olvasott->attributumok.begin(), olvasott->attributumok.end(), szamlalt->attributumok.begin()));
  }
}

void osszevetes(const TNezet& szamlalt, const TNezet& olvasott, bool csakUtf) {
  for (const TDokumentum& d : dokumentumok()) {
    SCOPED_TRACE(d.nev);
    const std::optional<TXmlCimkek> s = szamlalt(d.xml), o = olvasott(d.xml);
    // The workbook reader knows UTF-8, UTF-16 and UTF-32 only.
    EXPECT_EQ(s.has_value(), d.olvashato && (!csakUtf || !d.xml.contains("ISO-8859-2")));
    egyezik(s, o);
  }
}

}  // namespace

TEST(XmlKarakterek, TheProgramsCountWalksTheTagsItsParserReads) {
  osszevetes(KulsoXmlOlvaso::SzamlaltCimkek, KulsoXmlOlvaso::OlvasottCimkek, false);
  // Nothing of a text that does not decode whole is handed over.
  for (const TDokumentum& d : dokumentumok()) {
    SCOPED_TRACE(d.nev);
    KulsoXmlOlvaso o(d.xml);
    while (o.Kovetkezo()) {
    }
    EXPECT_EQ(o.Hiba() == KulsoXmlHiba::Olvashatatlan, !d.olvashato);
  }
}

TEST(XmlKarakterek, TheWorkbookReadersCountWalksTheTagsItsParserReads) {
  osszevetes(TablaXmlSzamlaltCimkek, TablaXmlOlvasottCimkek, true);
}
