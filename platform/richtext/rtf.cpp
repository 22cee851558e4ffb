/*
 * Reads RTF into a QTextDocument and writes such a document back as RTF. RTFOlvaso walks the
 * source once: braces save and restore the formatting state, control words change it, and
 * characters pass through Jel into a pending run that Kiiras inserts. That run has to be written
 * before the state changes, or it would take the wrong format. RTFMentes goes over the document
 * twice, first to collect fonts and colours, then to write text that refers to them by index. Both
 * directions share the CP1250 table.
 */
#include "platform/richtext/rtf.h"

#include <iconv.h>

#include <QColor>
#include <QHash>
#include <QMap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <array>
#include <optional>
#include <vector>

namespace {

const QByteArray kAlapKodlap = QByteArrayLiteral("CP1250");
// Qt's line separator: a line break inside a paragraph.
constexpr QChar kSorTores(0x2028);

using KodTabla = std::array<QChar, 256>;

// The characters of a single-byte code page; codes it leaves undefined (and
// every code of a code page iconv does not know above 0x7F) are "?".
KodTabla KodtablaKeszites(const QByteArray& kodlap) {
  KodTabla tabla;
  iconv_t cd = iconv_open("UTF-32LE", kodlap.constData());
  for (int b = 0; b < 256; ++b) {
    tabla[b] = b < 0x80 ? QChar(b) : QChar(u'?');
    if (cd == reinterpret_cast<iconv_t>(-1))
      continue;
    char be = static_cast<char>(b);
    char* bePtr = &be;
    size_t beMaradt = 1;
    std::array<unsigned char, 4> ki{};
    char* kiPtr = reinterpret_cast<char*>(ki.data());
    size_t kiMaradt = ki.size();
    // A byte counts as decoded when iconv fills all four output bytes, one UTF-32 character.
    // Undefined codes and the lone lead byte of a multi-byte page keep the "?".
    if (iconv(cd, &bePtr, &beMaradt, &kiPtr, &kiMaradt) != static_cast<size_t>(-1) && kiMaradt == 0) {
      const char32_t kod = ki[0] | ki[1] << 8 | ki[2] << 16 | ki[3] << 24;
      // A QChar holds one UTF-16 unit, so characters above 0xFFFF do not fit the table.
      if (kod < 0x10000)
        tabla[b] = QChar(static_cast<char16_t>(kod));
    }
    // Resets the converter, so that an incomplete byte cannot affect the next one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  if (cd != reinterpret_cast<iconv_t>(-1))
    iconv_close(cd);
  return tabla;
}

const KodTabla& AlapKodtabla() {
  static const KodTabla tabla = KodtablaKeszites(kAlapKodlap);
  return tabla;
}

// The code pages one text uses, made once each; past a few, further code
// pages read as the default one, so that a hostile text cannot make a table
// per code number.
class Kodtablak {
 public:
  // The reference may point into tablak_, and a later insertion can move its contents: use it
  // before the next call.
  const KodTabla& Tabla(const QByteArray& kodlap) {
    if (kodlap == kAlapKodlap)
      return AlapKodtabla();
    auto it = tablak_.find(kodlap);
    if (it != tablak_.end())
      return *it;
    if (tablak_.size() >= kLegtobb)
      return AlapKodtabla();
    return *tablak_.insert(kodlap, KodtablaKeszites(kodlap));
  }

 private:
  static constexpr int kLegtobb = 16;
  QHash<QByteArray, KodTabla> tablak_;
};

// The code page of a font's \fcharset; 1 (default) and unknown ones fall
// back to the document's \ansicpg.
QByteArray KarakterkeszletKodlap(int karakterkeszlet, const QByteArray& alap) {
  switch (karakterkeszlet) {
    case 0: return QByteArrayLiteral("CP1252");
    case 161: return QByteArrayLiteral("CP1253");
    case 162: return QByteArrayLiteral("CP1254");
    case 177: return QByteArrayLiteral("CP1255");
    case 178: return QByteArrayLiteral("CP1256");
    case 186: return QByteArrayLiteral("CP1257");
    case 204: return QByteArrayLiteral("CP1251");
    case 238: return QByteArrayLiteral("CP1250");
    default: return alap;
  }
}

// Where the characters of the current group go: into the document, the font table, the colour
// table or nowhere.
enum class Cel { Szoveg, Betutabla, Szintabla, Kihagy };

// The state one RTF group inherits. It is copied at "{" and put back at "}", so a change made
// inside a group ends with it.
struct Allapot {
  Cel cel = Cel::Szoveg;
  bool felkover = false;
  bool dolt = false;
  bool alahuzott = false;
  bool athuzott = false;
  int betu = -1;    // \fN; -1: the \deff font
  int meret = 24;   // half points
  int szin = 0;     // \cfN; 0: automatic
  int uc = 1;       // characters that stand in for a \uN
  Qt::Alignment igazitas = Qt::AlignLeft;
};

struct Betu {
  QString nev;
  QByteArray kodlap;
};

// Groups whose content is not body text. For a field the instruction (fldinst) is dropped, while
// its result is not listed and so is read as text.
bool Kihagyando(const QString& szo) {
  static const QStringList celok{
      "stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr",
      "footerf", "object", "listtable", "listoverridetable", "rsidtbl", "generator", "xmlnstbl", "themedata",
      "colorschememapping", "latentstyles", "datastore", "footnote", "annotation", "revtbl", "filetbl",
      "pntext", "pntxta", "pntxtb", "nonshppict", "fldinst", "bkmkstart", "bkmkend"};
  return celok.contains(szo);
}

// Gives a null QChar for an unknown word, which SzovegSzo tests for. A table cell ends in a tab,
// so a row reads as one tabbed paragraph.
QChar JelVezerloSzo(const QString& szo) {
  static const QHash<QString, QChar> jelek{
      {"tab", u'\t'},        {"line", kSorTores},   {"emdash", QChar(0x2014)}, {"endash", QChar(0x2013)},
      {"bullet", QChar(0x2022)}, {"lquote", QChar(0x2018)}, {"rquote", QChar(0x2019)},
      {"ldblquote", QChar(0x201C)}, {"rdblquote", QChar(0x201D)}, {"emspace", u' '}, {"enspace", u' '},
      {"cell", u'\t'}};
  return jelek.value(szo);
}

// Reads one text: position, tables and pending run are kept in the object and not reset, so each
// text needs a new reader.
class RTFOlvaso {
 public:
  explicit RTFOlvaso(QTextDocument& dokumentum) : kurzor_(&dokumentum) {}

  // One pass, in one edit block, with no undo steps recorded: the document
  // lays itself out once, and each paragraph and run costs one insertion.
  void Olvas(const QString& rtf) {
    QTextDocument& d = *kurzor_.document();
    const bool visszavonhato = d.isUndoRedoEnabled();
    d.setUndoRedoEnabled(false);
    kurzor_.beginEditBlock();
    Elemzes(rtf);
    kurzor_.endEditBlock();
    d.setUndoRedoEnabled(visszavonhato);
  }

 private:
  void Elemzes(const QString& rtf) {
    forras_ = rtf;
    while (pos_ < forras_.size()) {
      const QChar c = forras_[pos_];
      if (c == u'{') {
        Kiiras();
        kihagyando_ = 0;
        verem_.push_back(a_);
        ++pos_;
      } else if (c == u'}') {
        Kiiras();
        kihagyando_ = 0;
        ++pos_;
        // The outermost "{" has its own entry, so the stack is empty here only at a surplus "}";
        // reading ends there and the rest is ignored.
        if (verem_.empty())
          break;
        a_ = verem_.back();
        verem_.pop_back();
      } else if (c == u'\\') {
        Vezerlo();
      } else {
        ++pos_;
        // Raw line breaks in the source carry no meaning; paragraphs come from \par.
        if (c != u'\r' && c != u'\n')
          Jel(c);
      }
    }
    // Writes what is still pending when the source ends inside an open group.
    Kiiras();
  }

  void Vezerlo() {
    ++pos_;
    if (pos_ >= forras_.size())
      return;
    const QChar c = forras_[pos_];
    if (c.isLetter() && c.unicode() < 0x80) {
      VezerloSzo();
      return;
    }
    ++pos_;
    if (c == u'\'') {
      bool ok = false;
      // Two hex digits give one byte: \'e1 is 0xE1, "á" in CP1250. toInt also accepts a sign, and
      // the mask below keeps such a value within the 256 entries.
      const int bajt = forras_.mid(pos_, 2).toInt(&ok, 16);
      pos_ += 2;
      if (ok)
        Jel(kodtablak_.Tabla(BajtKodlap())[bajt & 0xFF]);
    } else if (c == u'\\' || c == u'{' || c == u'}') {
      Jel(c);
    } else if (c == u'~') {
      Jel(QChar(0x00A0));
    } else if (c == u'_') {
      Jel(QChar(0x2011));
    } else if (c == u'*') {
      // Marks a destination that a reader may skip; here the rest of the group is dropped whatever
      // its name.
      a_.cel = Cel::Kihagy;
    } else if (c == u'\r' || c == u'\n') {
      // A backslash before a line break means the same as \par.
      Kiiras();
      Bekezdes();
    }
  }

  // Reads the letters, an optional signed number and one delimiting space: "\fs24 x" gives "fs"
  // and 24, and the text goes on at "x". Without a number the parameter is 0 and vanParameter is
  // false.
  void VezerloSzo() {
    const qsizetype eleje = pos_;
    while (pos_ < forras_.size() && forras_[pos_].isLetter() && forras_[pos_].unicode() < 0x80)
      ++pos_;
    const QString szo = forras_.mid(eleje, pos_ - eleje);
    const qsizetype szamEleje = pos_;
    if (pos_ < forras_.size() && forras_[pos_] == u'-')
      ++pos_;
    while (pos_ < forras_.size() && forras_[pos_].isDigit())
      ++pos_;
    bool vanParameter = false;
    const int parameter = forras_.mid(szamEleje, pos_ - szamEleje).toInt(&vanParameter);
    if (pos_ < forras_.size() && forras_[pos_] == u' ')
      ++pos_;
    Kiiras();
    if (kihagyando_ > 0) {
      --kihagyando_;
      return;
    }
    SzoKezeles(szo, vanParameter, parameter);
  }

  void SzoKezeles(const QString& szo, bool vanParameter, int parameter) {
    // Nested groups inherit Kihagy, so nothing takes effect until the "}" that restores the outer
    // state.
    if (a_.cel == Cel::Kihagy)
      return;
    if (szo == u"fonttbl") {
      a_.cel = Cel::Betutabla;
    } else if (szo == u"colortbl") {
      a_.cel = Cel::Szintabla;
    } else if (Kihagyando(szo)) {
      a_.cel = Cel::Kihagy;
    } else if (a_.cel == Cel::Betutabla) {
      // \fN opens a new entry, so the character set of the one before must not carry over.
      if (szo == u"f")
        tablaBetu_ = parameter, tablaKarakterkeszlet_ = -1;
      else if (szo == u"fcharset")
        tablaKarakterkeszlet_ = parameter;
    } else if (a_.cel == Cel::Szintabla) {
      if (szo == u"red")
        piros_ = parameter;
      else if (szo == u"green")
        zold_ = parameter;
      else if (szo == u"blue")
        kek_ = parameter;
    } else {
      SzovegSzo(szo, vanParameter, parameter);
    }
  }

  void SzovegSzo(const QString& szo, bool vanParameter, int parameter) {
    // "\b" and "\b1" switch on, "\b0" switches off.
    const bool be = !vanParameter || parameter != 0;
    if (szo == u"ansicpg") ansiKodlap_ = "CP" + QByteArray::number(parameter);
    else if (szo == u"deff") alapBetu_ = parameter;
    else if (szo == u"uc") a_.uc = qMax(0, parameter);
    else if (szo == u"u") {
      Jel(QChar(static_cast<char16_t>(parameter < 0 ? parameter + 65536 : parameter)));
      kihagyando_ = a_.uc;
    } else if (szo == u"par" || szo == u"page" || szo == u"row" || szo == u"sect") Bekezdes();
    else if (szo == u"pard") a_.igazitas = Qt::AlignLeft;
    else if (szo == u"ql") a_.igazitas = Qt::AlignLeft;
    else if (szo == u"qc") a_.igazitas = Qt::AlignHCenter;
    else if (szo == u"qr") a_.igazitas = Qt::AlignRight;
    else if (szo == u"qj") a_.igazitas = Qt::AlignJustify;
    else if (szo == u"plain") {
      const Allapot alap;
      a_.felkover = alap.felkover, a_.dolt = alap.dolt, a_.alahuzott = alap.alahuzott, a_.athuzott = alap.athuzott;
      a_.betu = alap.betu, a_.meret = alap.meret, a_.szin = alap.szin;
    } else if (szo == u"b") a_.felkover = be;
    else if (szo == u"i") a_.dolt = be;
    else if (szo == u"ulnone") a_.alahuzott = false;
    else if (szo.startsWith(u"ul") && szo != u"ulc") a_.alahuzott = be;
    else if (szo == u"strike") a_.athuzott = be;
    else if (szo == u"f") a_.betu = parameter;
    else if (szo == u"fs") a_.meret = parameter > 0 ? parameter : 24;
    else if (szo == u"cf") a_.szin = parameter;
    else if (const QChar jel = JelVezerloSzo(szo); !jel.isNull()) Jel(jel);
  }

  // A font name is decoded by the character set of its own entry, body text by that of the current
  // font. A font number not in the table yields an empty code page and so falls back to the
  // document's.
  QByteArray BajtKodlap() const {
    if (a_.cel == Cel::Betutabla)
      return KarakterkeszletKodlap(tablaKarakterkeszlet_, ansiKodlap_);
    const QByteArray kodlap = betuk_.value(a_.betu < 0 ? alapBetu_ : a_.betu).kodlap;
    return kodlap.isEmpty() ? ansiKodlap_ : kodlap;
  }

  void Jel(QChar c) {
    if (kihagyando_ > 0) {
      --kihagyando_;
      return;
    }
    switch (a_.cel) {
      case Cel::Szoveg:
        fuggo_ += c;
        break;
      case Cel::Betutabla:
        // The semicolon closes an entry: "\f0\fcharset238 Arial;" stores Arial with CP1250 under
        // 0.
        if (c == u';') {
          if (betuk_.size() < kLegtobbBetu || betuk_.contains(tablaBetu_))
            betuk_[tablaBetu_] = {tablaNev_.trimmed(), KarakterkeszletKodlap(tablaKarakterkeszlet_, ansiKodlap_)};
          tablaNev_.clear();
          // The cached key holds just the font number, so a new name under the same number would
          // go unnoticed without this.
          formatumKulcs_.reset();
        } else {
          tablaNev_ += c;
        }
        break;
      case Cel::Szintabla:
        if (c == u';') {
          // An entry without components, usually the first, becomes an invalid colour that stands
          // for automatic. It is still stored, because \cfN counts entries.
          szinek_.push_back(piros_ < 0 && zold_ < 0 && kek_ < 0 ? QColor()
                                                                : QColor(qMax(0, piros_), qMax(0, zold_), qMax(0, kek_)));
          piros_ = zold_ = kek_ = -1;
          formatumKulcs_.reset();
        }
        break;
      case Cel::Kihagy:
        break;
    }
  }

  // The character format of the state, made again only when it changed.
  const QTextCharFormat& Formatum() {
    // Resolves -1 to the \deff font, so a change of the default font also changes the key.
    const FormatumKulcs kulcs{a_.betu < 0 ? alapBetu_ : a_.betu, a_.meret, a_.szin, a_.felkover, a_.dolt,
                              a_.alahuzott, a_.athuzott};
    if (!formatumKulcs_ || !(*formatumKulcs_ == kulcs)) {
      formatum_ = FormatumKeszites();
      formatumKulcs_ = kulcs;
    }
    return formatum_;
  }

  QTextCharFormat FormatumKeszites() const {
    QTextCharFormat f;
    const QString nev = betuk_.value(a_.betu < 0 ? alapBetu_ : a_.betu).nev;
    if (!nev.isEmpty())
      f.setFontFamilies({nev});
    f.setFontPointSize(a_.meret / 2.0);
    f.setFontWeight(a_.felkover ? QFont::Bold : QFont::Normal);
    f.setFontItalic(a_.dolt);
    f.setFontUnderline(a_.alahuzott);
    f.setFontStrikeOut(a_.athuzott);
    // Colour 0, numbers beyond the table and automatic entries leave the text in the document's
    // default colour.
    if (a_.szin > 0 && a_.szin < static_cast<int>(szinek_.size()) && szinek_[a_.szin].isValid())
      f.setForeground(szinek_[a_.szin]);
    return f;
  }

  // The paragraph takes the alignment in force when its text or its end is
  // read.
  void BekezdesKezdes() {
    QTextBlockFormat bf;
    bf.setAlignment(a_.igazitas);
    // A paragraph ended earlier is opened only now, with the present alignment. Otherwise the
    // current block is kept and reformatted if its alignment differs.
    if (fuggoBekezdes_)
      kurzor_.insertBlock(bf, Formatum());
    else if (blokkIgazitas_ != a_.igazitas)
      kurzor_.setBlockFormat(bf);
    fuggoBekezdes_ = false;
    blokkIgazitas_ = a_.igazitas;
  }

  // Writes the text gathered so far in the current format.
  void Kiiras() {
    if (fuggo_.isEmpty())
      return;
    // Has to precede the insertion, or the text would land in the paragraph that has already
    // ended.
    BekezdesKezdes();
    kurzor_.insertText(fuggo_, Formatum());
    fuggo_.clear();
  }

  // A paragraph ends; the next one opens only when something follows, so
  // the closing \par of the last paragraph adds no empty paragraph.
  void Bekezdes() {
    // Opens a paragraph still pending from an earlier \par, so "a\par\par b" keeps its empty line:
    // a, nothing, b.
    BekezdesKezdes();
    fuggoBekezdes_ = true;
  }

  // Qt hashes all font family lists of character formats alike, so each
  // further family makes every format lookup slower: past this many, fonts
  // of the table read as the default one.
  static constexpr int kLegtobbBetu = 64;

  struct FormatumKulcs {
    int betu, meret, szin;
    bool felkover, dolt, alahuzott, athuzott;
    bool operator==(const FormatumKulcs&) const = default;
  };

  QTextCursor kurzor_;
  std::optional<FormatumKulcs> formatumKulcs_;
  QTextCharFormat formatum_;
  // The alignment set on the current paragraph; none yet on the first.
  std::optional<Qt::Alignment> blokkIgazitas_;
  Kodtablak kodtablak_;
  QString forras_;
  qsizetype pos_ = 0;
  // One saved state for each group still open.
  std::vector<Allapot> verem_;
  Allapot a_;
  QMap<int, Betu> betuk_;
  int alapBetu_ = 0;
  QByteArray ansiKodlap_ = kAlapKodlap;
  std::vector<QColor> szinek_;
  int tablaBetu_ = 0;
  int tablaKarakterkeszlet_ = -1;
  QString tablaNev_;
  // -1 means not given; Jel needs that to tell an automatic entry from black.
  int piros_ = -1, zold_ = -1, kek_ = -1;
  QString fuggo_;
  int kihagyando_ = 0;
  bool fuggoBekezdes_ = false;
};

// Text escaped for RTF: characters of code page 1250 as themselves or
// "\'xx", the rest as "\uN?".
QString RTFSzovegKodolas(const QString& szoveg) {
  const KodTabla& tabla = AlapKodtabla();
  QString ki;
  for (const QChar c : szoveg) {
    const char16_t k = c.unicode();
    if (c == u'\\' || c == u'{' || c == u'}') {
      ki += u'\\';
      ki += c;
    } else if (c == u'\t') {
      // The space after \tab and \line ends the control word, and a reader swallows it.
      ki += QLatin1String("\\tab ");
    } else if (c == kSorTores) {
      ki += QLatin1String("\\line ");
    } else if (k == 0x00A0) {
      ki += QLatin1String("\\~");
    } else if (k >= 0x20 && k < 0x80) {
      ki += c;
    } else if (k >= 0x80) {
      const auto it = std::find(tabla.begin() + 0x80, tabla.end(), c);
      if (it != tabla.end() && c != u'?')
        ki += QStringLiteral("\\'%1").arg(static_cast<int>(it - tabla.begin()), 2, 16, QLatin1Char('0'));
      else
        ki += QStringLiteral("\\u%1?").arg(static_cast<int>(static_cast<int16_t>(k)));
    }
  }
  return ki;
}

// Collecting and writing both go through this function, so the indexOf in RTFMentes finds the
// name.
QString BetuNev(const QTextCharFormat& f, const QTextDocument& d) {
  const QStringList nevek = f.fontFamilies().toStringList();
  return nevek.isEmpty() ? d.defaultFont().family() : nevek.first();
}

int FelPontMeret(const QTextCharFormat& f, const QTextDocument& d) {
  const qreal pont = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : d.defaultFont().pointSizeF();
  // A font sized in pixels has no point size; 20 half points, or 10 points, stand in for it.
  return pont > 0 ? qRound(pont * 2) : 20;
}

template <typename F>
void ToredekBejaras(const QTextDocument& d, F&& f) {
  for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().isValid())
        f(it.fragment());
}

// Left gives no word, because the \pard written before it already resets to left.
QString Igazitas(Qt::Alignment a) {
  if (a & Qt::AlignHCenter)
    return QStringLiteral("\\qc");
  if (a & Qt::AlignRight)
    return QStringLiteral("\\qr");
  if (a & Qt::AlignJustify)
    return QStringLiteral("\\qj");
  return {};
}

}  // namespace

bool RTFSzovegE(const QString& szoveg) {
  return szoveg.trimmed().startsWith(QLatin1String("{\\rtf"));
}

void RTFBetoltes(QTextDocument& dokumentum, const QString& rtf) {
  if (!RTFSzovegE(rtf)) {
    dokumentum.setPlainText(rtf);
    return;
  }
  // clear() leaves one empty block, which the first paragraph fills instead of inserting another.
  dokumentum.clear();
  RTFOlvaso(dokumentum).Olvas(rtf);
}

QString RTFMentes(const QTextDocument& dokumentum) {
  // The default font takes index 0, which \deff0 in the header refers to.
  QStringList betuk{dokumentum.defaultFont().family()};
  QList<QRgb> szinek;
  ToredekBejaras(dokumentum, [&](const QTextFragment& t) {
    const QTextCharFormat f = t.charFormat();
    if (!betuk.contains(BetuNev(f, dokumentum)))
      betuk << BetuNev(f, dokumentum);
    if (f.foreground().style() != Qt::NoBrush && !szinek.contains(f.foreground().color().rgb()))
      szinek << f.foreground().color().rgb();
  });
  QString ki = QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1038{\\fonttbl");
  for (int i = 0; i < betuk.size(); ++i)
    ki += QStringLiteral("{\\f%1\\fnil\\fcharset238 %2;}").arg(i).arg(RTFSzovegKodolas(betuk[i]));
  ki += u'}';
  if (!szinek.isEmpty()) {
    // The bare semicolon takes entry 0 as the automatic colour, so collected colours start at 1;
    // hence the + 1 at \cf below.
    ki += QStringLiteral("{\\colortbl ;");
    for (const QRgb s : szinek)
      ki += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(qRed(s)).arg(qGreen(s)).arg(qBlue(s));
    ki += u'}';
  }
  ki += QStringLiteral("\r\n\\viewkind4\\uc1");
  for (QTextBlock b = dokumentum.begin(); b.isValid(); b = b.next()) {
    ki += QStringLiteral("\\pard") + Igazitas(b.blockFormat().alignment());
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment t = it.fragment();
      if (!t.isValid())
        continue;
      const QTextCharFormat f = t.charFormat();
      // Each run gets its own group, so its attributes end at the brace and need no switching off.
      ki += QStringLiteral("{\\f%1\\fs%2").arg(betuk.indexOf(BetuNev(f, dokumentum))).arg(FelPontMeret(f, dokumentum));
      if (f.fontWeight() >= QFont::DemiBold)
        ki += QLatin1String("\\b");
      if (f.fontItalic())
        ki += QLatin1String("\\i");
      if (f.fontUnderline())
        ki += QLatin1String("\\ul");
      if (f.fontStrikeOut())
        ki += QLatin1String("\\strike");
      if (f.foreground().style() != Qt::NoBrush)
        ki += QStringLiteral("\\cf%1").arg(szinek.indexOf(f.foreground().color().rgb()) + 1);
      // The space ends the last control word; without it \fs24 before a text "5" would read as
      // \fs245.
      ki += u' ' + RTFSzovegKodolas(t.text()) + u'}';
    }
    // Written after the last paragraph too; on reading, Bekezdes adds no empty paragraph for it.
    ki += QStringLiteral("\\par\r\n");
  }
  ki += u'}';
  return ki;
}

QString RTFbolSimaSzoveg(const QString& rtf) {
  if (!RTFSzovegE(rtf))
    return rtf;
  QTextDocument dokumentum;
  RTFBetoltes(dokumentum, rtf);
  // Paragraph ends and line separators come out as newlines here.
  return dokumentum.toPlainText();
}
