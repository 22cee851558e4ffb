/*
 * Checks loading RTF into a QTextDocument, saving it back and reducing it to plain text. Leiras
 * flattens a document into comparable lines, and KorbenUt uses it to compare a document with its
 * saved and reloaded copy. The inputs are the templates in the seed SQL scripts, a document built
 * by cursor, and short handwritten RTF strings that pin down single reading rules. The last test
 * puts a time limit on very repetitive input.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/richtext/rtf.h"

namespace {

// Paragraphs and runs of a document as comparable lines.
QStringList Leiras(const QTextDocument& d) {
  QStringList sorok;
  for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
    // The number is Qt's horizontal alignment flag: P1 is left, P2 right, P4 centred. An empty
    // paragraph yields this line alone.
    sorok << QStringLiteral("P%1").arg(static_cast<int>(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask));
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      // Text, font families, point size, four flags (bold, italic, underline, strikeout) and
      // colour: "b||10|1110|#ff0000" is a red 10 point b without a font name, bold, italic and
      // underlined but not struck out. A run with no colour set shows "-", which keeps it apart
      // from explicit black.
      sorok << QStringLiteral("%1|%2|%3|%4%5%6%7|%8")
                   .arg(it.fragment().text(), f.fontFamilies().toStringList().join(u','))
                   .arg(f.fontPointSize())
                   .arg(f.fontWeight() >= QFont::Bold)
                   .arg(f.fontItalic())
                   .arg(f.fontUnderline())
                   .arg(f.fontStrikeOut())
                   .arg(f.foreground().style() == Qt::NoBrush ? QStringLiteral("-") : f.foreground().color().name());
    }
  }
  return sorok;
}

void KorbenUt(const QTextDocument& eredeti) {
  QTextDocument masodik;
  const QString rtf = RTFMentes(eredeti);
  RTFBetoltes(masodik, rtf);
  EXPECT_EQ(Leiras(masodik), Leiras(eredeti)) << rtf.toStdString();
  // Saving the reloaded copy must give the same string, which also catches differences that Leiras
  // does not list.
  EXPECT_EQ(RTFMentes(masodik), rtf);
}

// The RTF literals of a seed script: lines joined with chr(13), quotes doubled.
QStringList SablonRTFek(const QString& fajl) {
  QFile f(fajl);
  // A fatal assertion cannot be used in a function that returns a value; a file that fails to open
  // is reported here and gives an empty list.
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << fajl.toStdString();
  QString sql = QString::fromUtf8(f.readAll());
  // Joining the pieces has to come before the search below, which would otherwise end a template
  // at the closing quote of its first line.
  sql.replace(QRegularExpression(QStringLiteral("' \\|\\| chr\\(13\\) \\|\\|\\s*'")), QStringLiteral("\r"));
  QStringList rtfek;
  // Matches a quoted literal that starts with {\rtf1; a doubled quote counts as part of the body,
  // not as its end.
  const QRegularExpression literal(QStringLiteral("'(\\{\\\\rtf1(?:[^']|'')*)'"));
  for (auto it = literal.globalMatch(sql); it.hasNext();)
    rtfek << it.next().captured(1).replace(QStringLiteral("''"), QStringLiteral("'"));
  return rtfek;
}

QString Sima(const QString& rtf) { return RTFbolSimaSzoveg(rtf); }

}  // namespace

TEST(RTF, SeedTemplatesLoadAndRoundTrip) {
  int db = 0;
  for (const char* nev : {"FeltoltesMegjegySablon", "FeltoltesEgyenlegkozloSablonUpgrade",
                          "FeltoltesFizetesiEmlekeztetoSablonUpgrade", "FeltoltesTeljIgazolasSablonUpgrade"}) {
    for (const QString& rtf : SablonRTFek(QStringLiteral(":/sql/ceg/%1.sql").arg(QLatin1String(nev)))) {
      ++db;
      QTextDocument d;
      RTFBetoltes(d, rtf);
      const QString szoveg = d.toPlainText();
      EXPECT_FALSE(szoveg.isEmpty());
      // A backslash or brace left in the plain text would mean that markup was taken for content.
      EXPECT_FALSE(szoveg.contains(QRegularExpression(QStringLiteral("[\\\\{}]")))) << szoveg.toStdString();
      EXPECT_FALSE(szoveg.endsWith(u'\n')) << "no empty paragraph from the closing \\par";
      const QTextCharFormat f = d.begin().begin().fragment().charFormat();
      EXPECT_EQ(f.fontPointSize(), 10);
      EXPECT_TRUE(f.fontFamilies().toStringList().value(0) == QLatin1String("Trebuchet MS") ||
                  f.fontFamilies().toStringList().value(0) == QLatin1String("Palatino Linotype"));
      KorbenUt(d);
    }
  }
  // Guards against a search that finds no templates, in which case the loop above would pass
  // without checking anything.
  EXPECT_GE(db, 8);

  const QStringList megjegyzesek = SablonRTFek(QStringLiteral(":/sql/ceg/FeltoltesMegjegySablon.sql"));
  ASSERT_GE(megjegyzesek.size(), 2);
  const QString felso = Sima(megjegyzesek[0]);
  EXPECT_TRUE(felso.startsWith(QStringLiteral("Tisztelt Partnerünk!\n\nNyilvántartásunk szerint cégünk"))) << felso.toStdString();
  EXPECT_TRUE(felso.endsWith(QStringLiteral("szíveskedjenek kiegyenlíteni."))) << felso.toStdString();
  EXPECT_TRUE(Sima(megjegyzesek[1]).endsWith(QStringLiteral("\n\nÜdvözlettel,")));
}

TEST(RTF, FormattingSurvivesRoundTrip) {
  QTextDocument d;
  QTextCursor c(&d);
  // Each run starts from a fresh 10 point format, so a setting made for one run cannot leak into
  // the next.
  auto fut = [&](const QString& szoveg, auto beallit) {
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Trebuchet MS")});
    f.setFontPointSize(10);
    beallit(f);
    c.insertText(szoveg, f);
  };
  fut(QStringLiteral("Sima, árvíztűrő tükörfúrógép ŐŰ € "), [](QTextCharFormat&) {});
  fut(QStringLiteral("félkövér"), [](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); });
  fut(QStringLiteral("dőlt"), [](QTextCharFormat& f) { f.setFontItalic(true); });
  fut(QStringLiteral("aláhúzott"), [](QTextCharFormat& f) { f.setFontUnderline(true); });
  fut(QStringLiteral("áthúzott"), [](QTextCharFormat& f) { f.setFontStrikeOut(true); });
  c.insertBlock();
  QTextBlockFormat kozep;
  kozep.setAlignment(Qt::AlignHCenter);
  c.setBlockFormat(kozep);
  fut(QStringLiteral("nagy piros"), [](QTextCharFormat& f) {
    f.setFontPointSize(14);
    f.setForeground(QColor(200, 0, 0));
  });
  fut(QStringLiteral(" kék Arial"), [](QTextCharFormat& f) {
    f.setFontFamilies({QStringLiteral("Arial")});
    f.setForeground(QColor(0, 0, 255));
  });
  c.insertBlock();
  // The second block leaves an empty paragraph between the two texts. It inherits the centring, so
  // the round trip also covers the alignment of a paragraph without runs.
  c.insertBlock();
  QTextBlockFormat jobb;
  jobb.setAlignment(Qt::AlignRight);
  c.setBlockFormat(jobb);
  // Braces and the backslash are RTF syntax and must be escaped on saving. U+2028 breaks the line
  // inside the paragraph, and the Greek, the Cyrillic and õ have no byte in code page 1250.
  fut(QStringLiteral("{zárójel} \\ perjel\ttab") + QChar(0x2028) + QStringLiteral("új sor αβγ Жж õ"),
      [](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); f.setFontItalic(true); });
  KorbenUt(d);

  const QString rtf = RTFMentes(d);
  EXPECT_TRUE(rtf.contains(QStringLiteral("\\'e1rv\\'edzt\\'fbr\\'f5"))) << "code page 1250 bytes";
  EXPECT_TRUE(rtf.contains(QStringLiteral("\\u945?"))) << "outside code page 1250";
  EXPECT_TRUE(rtf.contains(QStringLiteral("\\'80"))) << "euro sign";
}

TEST(RTF, ReadsTheVariantsWrittenByOtherEditors) {
  struct Eset {
    const char* rtf;
    QString szoveg;
  };
  const std::vector<Eset> esetek{
      {R"({\rtf1\ansi\ansicpg1250\uc1 \u337\'f5 \u8364?x})", QStringLiteral("ő €x")},
      {R"({\rtf1\ansi\uc0 a\u337 b})", QStringLiteral("aőb")},
      {R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0\fcharset0 Arial;}{\f1\fcharset238 Arial CE;}}\f0 \'f5\f1 \'f5})",
       QStringLiteral("õő")},
      {R"({\rtf1\ansi{\*\generator Riched20 10.0;}{\info{\title x}}a\line b\tab c\par\par d\par})",
       QStringLiteral("a\nb\tc\n\nd")},
      {R"({\rtf1 \{\}\\ \~\emdash\lquote x\rquote})", QStringLiteral("{}\\  ") + QChar(0x2014) +
                                                         QChar(0x2018) + u'x' + QChar(0x2019)},
      {R"({\rtf1 a{\b b}c\par)", QStringLiteral("abc")},
      {"Nem RTF megjegyzés\nkét sor", QStringLiteral("Nem RTF megjegyzés\nkét sor")},
      {"", QString()},
  };
  for (const Eset& e : esetek)
    EXPECT_EQ(Sima(QString::fromUtf8(e.rtf)), e.szoveg) << e.rtf;
}

TEST(RTF, GroupsAndResetsScopeTheCharacterFormat) {
  QTextDocument d;
  RTFBetoltes(d, QStringLiteral("{\\rtf1{\\colortbl ;\\red255\\green0\\blue0;}\\fs20 a{\\b\\i\\ul\\cf1 b}c"
                                "\\b d\\plain e\\ul f\\ulnone g\\b0\\par\\pard\\qc h\\par}"));
  EXPECT_EQ(Leiras(d), (QStringList{"P1", "a||10|0000|-", "b||10|1110|#ff0000", "c||10|0000|-", "d||10|1000|-",
                                    "e||12|0000|-", "f||12|0010|-", "g||12|0000|-", "P4", "h||12|0000|-"}));
}

// A paragraph takes the alignment in force at its end; a colour table read
// late colours what follows it; loading is no step for the editor's undo.
TEST(RTF, LateAlignmentAndColourTableApplyFromWhereTheyAreRead) {
  QTextDocument d;
  RTFBetoltes(d, QStringLiteral("{\\rtf1\\fs20\\cf1 a{\\colortbl ;\\red0\\green0\\blue255;}b\\qr\\par c\\par}"));
  // \qr comes after the text but before \par, so it still aligns the whole first paragraph. The a
  // was read before colour 1 existed and stays uncoloured; b turns blue without a second \cf1.
  EXPECT_EQ(Leiras(d), (QStringList{"P2", "a||10|0000|-", "b||10|0000|#0000ff", "P2", "c||10|0000|#0000ff"}));
  EXPECT_FALSE(d.isUndoAvailable());
}

// Hostile text loads quickly: many formatting changes, fonts, colours and
// code pages, each a few thousand times over.
TEST(RTF, HostileTextLoadsQuickly) {
  // Repeats the pattern 10000 times with the running number in place of %1, so fonts, colours and
  // code pages get a different number each time, many of them out of range.
  const auto sokszor = [](const QString& minta) {
    QString s;
    for (int i = 0; i < 10000; ++i)
      s += minta.arg(i);
    return s;
  };
  const struct {
    const char* nev;
    QString rtf;
  } esetek[] = {
      {"formatting", QStringLiteral("{\\rtf1") + sokszor(QStringLiteral("{\\b%1 x}\\i y")) + u'}'},
      {"fonts", QStringLiteral("{\\rtf1{\\fonttbl") + sokszor(QStringLiteral("{\\f%1\\fcharset238 F%1;}")) +
                    u'}' + sokszor(QStringLiteral("\\f%1 \\'f5")) + u'}'},
      {"colours", QStringLiteral("{\\rtf1{\\colortbl") + sokszor(QStringLiteral("\\red%1\\green1\\blue2;")) + u'}' +
                      sokszor(QStringLiteral("\\cf%1 x")) + u'}'},
      {"code pages", QStringLiteral("{\\rtf1") + sokszor(QStringLiteral("\\ansicpg%1 \\'e9")) + u'}'},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(eset.nev);
    QElapsedTimer ido;
    // Started after the inputs are built, so only loading and counting are timed.
    ido.start();
    QTextDocument d;
    RTFBetoltes(d, eset.rtf);
    // Every repetition leaves at least one character and the count includes the final paragraph
    // mark, so one character per repetition gives 10001 and a single lost one would fail.
    EXPECT_GT(d.characterCount(), 10000);
    EXPECT_LT(ido.elapsed(), 2000);
  }
}
