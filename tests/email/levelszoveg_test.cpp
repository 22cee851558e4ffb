// The body operations: address lists, placeholders on the document model,
// the signature, links and the HTML version.
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "settings/levelszoveg.h"

// EmailCimEllenorzesOk both judges the list and rewrites it in place: either separator, with or
// without blanks, becomes a comma and one blank. An empty list is valid, so an optional field such
// as Cc can stay empty.
TEST(LevelSzoveg, AddressListsNormaliseOrFail) {
  struct Eset {
    const char* be;
    const char* ki;
    bool jo;
  };
  // The refused rows each break one rule, among them an empty entry after a separator, a display
  // name, quotes, a one-letter top domain, a doubled or trailing dot before the @ and a domain
  // starting with a hyphen.
  const Eset esetek[] = {
      {"a@ab.hu ; cd@ef.hu", "a@ab.hu, cd@ef.hu", true},
      {"a@ab.hu,cd@ef.hu", "a@ab.hu, cd@ef.hu", true},
      {"", "", true},
      {"a@b.hu,", nullptr, false},
      {"Név <a@b.hu>", nullptr, false},
      {"\"a\"@b.hu", nullptr, false},
      {"a@b.h", nullptr, false},
      {"@abc.hu", nullptr, false},
      {"a..b@c.hu", nullptr, false},
      {"a@-b.hu", nullptr, false},
      {"a.@b.hu", nullptr, false},
      {"a@b.hu;;c@d.hu", nullptr, false},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.be);
    QString lista = QString::fromUtf8(e.be);
    EXPECT_EQ(EmailCimEllenorzesOk(lista), e.jo);
    // For a refused list ki is null, and what the call leaves in the string is not checked.
    if (e.ki)
      EXPECT_EQ(lista, QString::fromUtf8(e.ki));
  }
}

// Placeholders are replaced in the document: markup characters of the data
// arrive as text, and the contact falls back to "Partnerünk".
TEST(LevelSzoveg, PlaceholdersKeepDataIntact) {
  TLevelMakrok m;
  m.CimzettNev = CimzettNevAlap(QStringLiteral("  "));
  // The partner's name holds both RTF and HTML markup. It stays text because the placeholders are
  // replaced after the RTF template has been parsed into the document; put in before, \\b and
  // \\par would act as commands.
  m.PartnerNev = QStringLiteral("Kft {\\b <b>} \\par");
  m.Bizonylatszam = QStringLiteral("SZ-2026/7");
  m.Felhasznalo = QStringLiteral("kovacs");
  QTextDocument d;
  AlairasMerge(d,
               QStringLiteral("{\\rtf1\\ansi\\deff0 Kedves #MAKRO.CIMZETT!\\par #MAKRO.CEGNEV \\b #MAKRO.BIZONYLATSZAM\\b0"
                              "\\par #MAKRO.FELHASZNALO\\par}"),
               QString());
  MakrokFelismerese(d, m);
  EXPECT_EQ(d.toPlainText().toStdString(), "Kedves Partnerünk!\nKft {\\b <b>} \\par SZ-2026/7\nkovacs");
  QTextCursor c = d.find(QStringLiteral("SZ-2026/7"));
  // The inserted number takes over the format of its placeholder, which the template set in bold.
  EXPECT_TRUE(c.charFormat().font().bold());
  // The text version of the call follows the same rules; a field left unset, here FIZMOD, becomes
  // nothing and the full stop after it stays.
  EXPECT_EQ(MakrokFelismerese(QStringLiteral("#MAKRO.CIMZETT, #MAKRO.FIZMOD."), m), QStringLiteral("Partnerünk, ."));
}

// For the administrator a line of only the user placeholder goes with its
// line end.
TEST(LevelSzoveg, AdministratorLineDisappears) {
  TLevelMakrok m;
  m.Felhasznalo = QStringLiteral("Rendszergazda");
  QTextDocument d;
  AlairasMerge(d, QStringLiteral("Üdvözlettel:\r\n#MAKRO.FELHASZNALO\r\nTeszt Kft"), QString());
  MakrokFelismerese(d, m);
  EXPECT_EQ(d.toPlainText().toStdString(), "Üdvözlettel:\nTeszt Kft");
  EXPECT_EQ(MakrokFelismerese(QStringLiteral("A\r\n#MAKRO.FELHASZNALO\r\nB"), m), QStringLiteral("A\r\nB"));
}

// A plain template keeps its lines; the signature follows on its own line.
TEST(LevelSzoveg, SignatureJoinsPlainTemplate) {
  QTextDocument d;
  // The template is plain and the signature RTF, so the merge has to handle each by its own form.
  // The closing \\par of the signature must not leave an empty line at the end.
  AlairasMerge(d, QStringLiteral("Első sor\r\nMásodik sor"),
               QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Tahoma;}}\\f0 Kov\\'e1cs \\'c9va\\par}"));
  EXPECT_EQ(d.toPlainText().toStdString(), "Első sor\nMásodik sor\nKovács Éva");
}

TEST(LevelSzoveg, HtmlEscapesLinksAndLook) {
  QTextDocument d;
  d.setPlainText(QStringLiteral("a<b> & \"c\" www.pelda.hu HTTP://www.x.hu/p?q=1&r=2\nmailto:info@x.hu"));
  QTextCursor c(&d);
  QTextCharFormat f;
  f.setFontFamilies({QStringLiteral("Tahoma")});
  f.setFontPointSize(11);
  f.setFontWeight(QFont::Bold);
  c.select(QTextCursor::Document);
  c.setCharFormat(f);
  // Links are marked in the document first, and the HTML is made from the marked document.
  LinkFelismerese(d);
  EXPECT_TRUE(d.find(QStringLiteral("www.pelda.hu")).charFormat().fontUnderline());
  const QString html = RichEditToHtml(d, LablecHtml());
  // The 11 point font comes out as size 3, and the first run ends just before the link.
  EXPECT_TRUE(html.startsWith(QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><font face=\"Tahoma\" "
                                             "size=\"3\"><b>a&lt;b&gt; &amp; &quot;c&quot; </b></font>")))
      << html.toStdString();
  EXPECT_FALSE(html.contains(QStringLiteral("color=\"#000000\"")));
  EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"http://www.pelda.hu\">")));
  EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"HTTP://www.x.hu/p?q=1&amp;r=2\">")));
  EXPECT_EQ(html.count(QStringLiteral("www.x.hu/p")), 2);  // href and text, linked once
  EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"mailto:info@x.hu\">")));
  EXPECT_TRUE(html.contains(QStringLiteral("<u>info@x.hu</u>")));
  EXPECT_EQ(html.count(QStringLiteral("<br>")), 4);  // one line break, three in the footer
  EXPECT_EQ(html.count(QStringLiteral("<font")), html.count(QStringLiteral("</font>")));
  EXPECT_EQ(html.count(QStringLiteral("<a ")), html.count(QStringLiteral("</a>")));
  EXPECT_TRUE(html.endsWith(QStringLiteral("</a> )</body></html>")));
}

// Only the accented vowels are replaced, in both cases; a letter without an accent, such as ß,
// stays.
TEST(LevelSzoveg, AccentsRemoved) {
  EXPECT_EQ(EkezetekNelkul(QStringLiteral("ÁÉÍÓÖŐÚÜŰ áéíóöőúüű ß")), QStringLiteral("AEIOOOUUU aeiooouuu ß"));
}
