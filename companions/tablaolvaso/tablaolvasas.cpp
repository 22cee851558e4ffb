#include "companions/tablaolvaso/tablaolvasas.h"

#include <freexl.h>
#include <minizip/unzip.h>

#include <QDateTime>
#include <QFile>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QtEndian>
#include <cmath>
#include <optional>

#include "companions/tablaolvaso/xlsformatum.h"
#include "platform/kulsoadat/xmlkarakterek.h"

namespace {

// Thrown by the readers below; TablaOlvasas turns it into its answer.
struct OlvasasiHiba {
  TablaOlvasasEredmeny eredmeny;
};

[[noreturn]] void olvashatatlan() { throw OlvasasiHiba{TablaOlvasasEredmeny::Olvashatatlan}; }
[[noreturn]] void tulNagy() { throw OlvasasiHiba{TablaOlvasasEredmeny::TulNagy}; }
[[noreturn]] void tulSok(TablaOlvasasEredmeny mi) { throw OlvasasiHiba{mi}; }

// What one zip entry, and all of them together, may inflate to.
constexpr quint64 kBejegyzesKorlat = 128ULL << 20;
constexpr quint64 kKibontottKorlat = 256ULL << 20;
// The last day spreadsheets know: 31 December 9999.
constexpr double kUtolsoNap = 2958465;

// Counts the cells, the used areas and the bytes of text of the whole
// workbook against the limits.
class CellaSzamlalo {
 public:
  void Uj(Munkalap& lap, int sor, int oszlop, const Cella& c) {
    if (++darab_ > TablaKorlat::Cellak)
      tulNagy();
    if (c.tipus == CellaTipus::Szoveg)
      szoveg(c.ertek.toString());
    lap.cellak[{sor, oszlop}] = c;
    lap.sorok = std::max(lap.sorok, sor + 1);
    lap.oszlopok = std::max(lap.oszlopok, oszlop + 1);
    if (!TablaTeruletRendben(lap))
      tulNagy();
  }

  // A sheet's name, no longer than a cell's text.
  QString LapNev(const QString& name) {
    szoveg(name);
    return name;
  }

 private:
  void szoveg(const QString& s) {
    bajtok_ += s.toUtf8().size();
    if (s.size() > TablaKorlat::Szoveg || bajtok_ > TablaKorlat::SzovegBajtok)
      tulNagy();
  }

  qint64 darab_ = 0;
  qint64 bajtok_ = 0;
};

// Spreadsheet day numbers count from 30 December 1899 (1 January 1904 in
// workbooks so marked).
// Counted on the calendar and the clock, so that the time zone's offsets
// since 1899 (summer time among them) shift nothing. None outside the
// calendar of spreadsheets.
std::optional<QDateTime> fromSerial(double serial, bool date1904) {
  const double days = serial + (date1904 ? 1462 : 0);
  if (!(days >= 0 && days < kUtolsoNap + 1))
    return std::nullopt;
  const qint64 whole = static_cast<qint64>(std::floor(days));
  const qint64 ms = qRound64((days - whole) * 86400000.0);
  const QDate date = QDate(1899, 12, 30).addDays(whole + ms / 86400000);
  return QDateTime(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms % 86400000)));
}

// The zip of the workbook through minizip, the library libxlsxwriter uses
// too. Every entry is checked against its CRC and its stated size, and
// inflates no further than the limits.
class Zip {
 public:
  explicit Zip(const QString& file) : m_zip(unzOpen64(QFile::encodeName(file).constData())) {
    if (!m_zip)
      olvashatatlan();
  }
  ~Zip() { unzClose(m_zip); }
  Zip(const Zip&) = delete;
  Zip& operator=(const Zip&) = delete;

  // The entry's content; none when it is missing. Names compare without case.
  std::optional<QByteArray> read(const QString& name) {
    if (unzLocateFile(m_zip, name.toUtf8().constData(), 2) != UNZ_OK)
      return std::nullopt;
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(m_zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
      olvashatatlan();
    if (info.uncompressed_size > kBejegyzesKorlat || m_inflated + info.uncompressed_size > kKibontottKorlat)
      tulNagy();
    if (unzOpenCurrentFile(m_zip) != UNZ_OK)
      olvashatatlan();
    QByteArray out;
    out.reserve(qsizetype(info.uncompressed_size));
    const int n = readOpenEntry(out, info.uncompressed_size);
    const int closed = unzCloseCurrentFile(m_zip);
    if (n < 0 || closed != UNZ_OK || static_cast<quint64>(out.size()) != info.uncompressed_size)
      olvashatatlan();
    m_inflated += info.uncompressed_size;
    return out;
  }

  QByteArray required(const QString& name) {
    std::optional<QByteArray> content = read(name);
    if (!content)
      olvashatatlan();
    return *content;
  }

 private:
  // Reads until the entry ends, but never past its stated size (an entry
  // that inflates further is damaged). Minizip's last answer.
  int readOpenEntry(QByteArray& out, quint64 size) {
    char buffer[65536];
    int n;
    while ((n = unzReadCurrentFile(m_zip, buffer, sizeof buffer)) > 0) {
      if (static_cast<quint64>(out.size()) + n > size)
        return -1;
      out.append(buffer, n);
    }
    return n;
  }

  unzFile m_zip;
  quint64 m_inflated = 0;
};

// An element whose start tags are counted before the document is parsed.
struct TElemKorlat {
  QStringView nev;
  qint64 legfeljebb = 0;
  TablaOlvasasEredmeny tullepes = TablaOlvasasEredmeny::TulNagy;
};

// Past the end of the first `veg` from `tol`; refused without one.
qsizetype utana(QStringView s, qsizetype tol, QStringView veg) {
  const qsizetype i = s.indexOf(veg, tol);
  if (i < 0)
    olvashatatlan();
  return i + veg.size();
}

// Whether the tag at `i` is a start tag of the local name `nev`.
bool kezdoTag(QStringView s, qsizetype i, QStringView nev) {
  qsizetype veg = i + 1;
  while (veg < s.size() && s[veg] != u' ' && s[veg] != u'/' && s[veg] != u'>' && s[veg] != u'\t' &&
         s[veg] != u'\r' && s[veg] != u'\n')
    ++veg;
  const QStringView tagNev = s.sliced(i + 1, veg - i - 1);
  return tagNev.endsWith(nev) && (tagNev.size() == nev.size() || tagNev[tagNev.size() - nev.size() - 1] == u':');
}

// Counts the attributes of every tag (its "=" outside quotes) and the start
// tags of a limited element, before the parser reads any of them. A "<"
// inside quotes breaks the document, a DTD (workbooks have none) refuses
// it. The start tags walked go to `cimkek` when given.
void tagSzamlalas(QStringView s, const TElemKorlat& elemKorlat, TXmlCimkek* cimkek = nullptr) {
  qint64 elemek = 0;
  for (qsizetype i = s.indexOf(u'<'); i >= 0; i = s.indexOf(u'<', i)) {
    const QStringView resz = s.sliced(i);
    if (resz.startsWith(u"<!--")) {
      i = utana(s, i + 4, u"-->");
      continue;
    }
    if (resz.startsWith(u"<![CDATA[")) {
      i = utana(s, i + 9, u"]]>");
      continue;
    }
    if (resz.startsWith(u"<?")) {
      i = utana(s, i + 2, u"?>");
      continue;
    }
    if (resz.startsWith(u"<!DOCTYPE")) {
      if (cimkek)
        cimkek->dtd = true;
      olvashatatlan();
    }
    const bool nyito = !resz.startsWith(u"</") && !resz.startsWith(u"<!");
    if (!elemKorlat.nev.isEmpty() && kezdoTag(s, i, elemKorlat.nev) && ++elemek > elemKorlat.legfeljebb)
      tulSok(elemKorlat.tullepes);
    int attributumok = 0;
    QChar idezojel;
    for (++i; i < s.size() && (!idezojel.isNull() || s[i] != u'>'); ++i) {
      const QChar c = s[i];
      if (c == u'<')
        olvashatatlan();
      if (!idezojel.isNull()) {
        if (c == idezojel)
          idezojel = QChar();
      } else if (c == u'"' || c == u'\'') {
        idezojel = c;
      } else if (c == u'=' && ++attributumok > TablaKorlat::Attributumok) {
        tulSok(TablaOlvasasEredmeny::TulSokAttributum);
      }
    }
    if (cimkek && nyito)
      cimkek->attributumok.push_back(attributumok);
  }
}

// The characters of a part: UTF-16 or UTF-32 by its byte-order mark or its
// first character, else UTF-8, the encodings of the format; refused when
// they do not decode whole.
QString xmlKarakterek(const QByteArray& xml) {
  QStringDecoder d(QStringConverter::encodingForData(xml, u'<').value_or(QStringConverter::Utf8));
  QString szoveg;
  if (!XmlKarakterek(xml, d, szoveg))
    olvashatatlan();
  return szoveg;
}

// The parser gets the characters as text, so that it reads no other
// encoding its declaration names, and only after their attributes were
// counted.
QString xmlSzoveg(const QByteArray& xml, const TElemKorlat& elemKorlat = {}) {
  QString szoveg = xmlKarakterek(xml);
  tagSzamlalas(szoveg, elemKorlat);
  return szoveg;
}

// The next token; a damaged document, or one with a DTD (whose entities
// could expand without end; workbooks have none), refuses the file.
QXmlStreamReader::TokenType step(QXmlStreamReader& x) {
  const QXmlStreamReader::TokenType t = x.readNext();
  if (t == QXmlStreamReader::DTD || x.hasError())
    olvashatatlan();
  return t;
}

// Reading went to the document's end without an error.
void checkEnd(const QXmlStreamReader& x) {
  if (x.hasError())
    olvashatatlan();
}

QString elementText(QXmlStreamReader& x) {
  const QString text = x.readElementText();
  checkEnd(x);
  return text;
}

// "B12" -> row 11, column 1; refused when it is no reference inside a sheet.
std::pair<int, int> cellPosition(QStringView ref) {
  qsizetype i = 0;
  int col = 0;
  for (; i < ref.size() && i < 4 && ref[i].isLetter() && ref[i].unicode() < 0x80; ++i)
    col = col * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
  bool ok = false;
  const int row = ref.mid(i).toInt(&ok);
  if (i == 0 || !ok || !ref[i].isDigit() || col > TablaKorlat::Oszlopok || row < 1 || row > TablaKorlat::Sorok)
    olvashatatlan();
  return {row - 1, col - 1};
}

// The row of a <row> element: its "r", or the one after the previous.
int rowNumber(const QXmlStreamReader& x, int previous) {
  const auto r = x.attributes().value(QLatin1String("r"));
  if (r.isEmpty())
    return previous + 1;
  bool ok = false;
  const int row = r.toInt(&ok);
  if (!ok || row < 1 || row > TablaKorlat::Sorok)
    olvashatatlan();
  return row - 1;
}

// The code of "_xHHHH_" at i of the text; -1 when none stands there.
int escapeKod(QStringView s, qsizetype i) {
  if (i + 7 > s.size() || s[i] != u'_' || s[i + 1] != u'x' || s[i + 6] != u'_')
    return -1;
  int kod = 0;
  for (qsizetype j = i + 2; j < i + 6; ++j) {
    const char16_t c = s[j].unicode();
    const int jegy = c >= u'0' && c <= u'9'   ? c - u'0'
                     : c >= u'A' && c <= u'F' ? c - u'A' + 10
                     : c >= u'a' && c <= u'f' ? c - u'a' + 10
                                              : -1;
    if (jegy < 0)
      return -1;
    kod = kod * 16 + jegy;
  }
  return kod;
}

// A text of the workbook with its "_xHHHH_" escapes read as the characters
// of those codes ("_x005F_" is an underscore), as the writers escape what
// XML cannot carry.
QString escapekFeloldasa(const QString& szoveg) {
  const qsizetype elso = szoveg.indexOf(QLatin1String("_x"));
  if (elso < 0)
    return szoveg;
  QString ki = szoveg.left(elso);
  for (qsizetype i = elso; i < szoveg.size(); ++i) {
    const int kod = escapeKod(szoveg, i);
    if (kod >= 0) {
      ki += QChar(char16_t(kod));
      i += 6;
    } else {
      ki += szoveg[i];
    }
  }
  return ki;
}

// The text of an <si> or <is> element: its <t> parts, rich runs included,
// phonetic runs left out, escapes read.
QString inlineText(QXmlStreamReader& x) {
  QString text;
  const QString end = x.name().toString();
  int phonetic = 0;
  while (!x.atEnd()) {
    step(x);
    if (x.isStartElement() && x.name() == QLatin1String("rPh"))
      ++phonetic;
    else if (x.isEndElement() && x.name() == QLatin1String("rPh"))
      --phonetic;
    else if (x.isStartElement() && x.name() == QLatin1String("t") && phonetic == 0)
      text += escapekFeloldasa(elementText(x));
    else if (x.isEndElement() && x.name() == end)
      break;
    if (text.size() > TablaKorlat::Szoveg)
      tulNagy();
  }
  checkEnd(x);
  return text;
}

QStringList sharedStrings(const std::optional<QByteArray>& xml) {
  QStringList out;
  if (!xml)
    return out;
  QXmlStreamReader x(xmlSzoveg(
      *xml, {u"si", TablaKorlat::MegosztottSzovegek, TablaOlvasasEredmeny::TulSokMegosztottSzoveg}));
  while (!x.atEnd())
    if (step(x) == QXmlStreamReader::StartElement && x.name() == QLatin1String("si"))
      out << inlineText(x);
  checkEnd(x);
  return out;
}

// The kind of each cell style (cellXfs entry) by its number format.
std::vector<FormatumFajta> styleKinds(const std::optional<QByteArray>& xml) {
  std::vector<FormatumFajta> out;
  if (!xml)
    return out;
  std::map<int, QString> custom;
  QXmlStreamReader x(xmlSzoveg(*xml));
  bool inCellXfs = false;
  while (!x.atEnd()) {
    step(x);
    if (x.isStartElement() && x.name() == QLatin1String("numFmt"))
      custom[x.attributes().value(QLatin1String("numFmtId")).toInt()] = x.attributes().value(QLatin1String("formatCode")).toString();
    else if (x.isStartElement() && x.name() == QLatin1String("cellXfs"))
      inCellXfs = true;
    else if (x.isEndElement() && x.name() == QLatin1String("cellXfs"))
      inCellXfs = false;
    else if (inCellXfs && x.isStartElement() && x.name() == QLatin1String("xf")) {
      const int id = x.attributes().value(QLatin1String("numFmtId")).toInt();
      auto it = custom.find(id);
      out.push_back(it != custom.end() ? FormatumKodFajta(it->second) : BeepitettFormatumFajta(id));
    }
  }
  checkEnd(x);
  return out;
}

std::map<QString, QString> relationshipTargets(const QByteArray& xml) {
  std::map<QString, QString> targets;
  QXmlStreamReader x(xmlSzoveg(xml));
  while (!x.atEnd())
    if (step(x) == QXmlStreamReader::StartElement && x.name() == QLatin1String("Relationship"))
      targets[x.attributes().value(QLatin1String("Id")).toString()] = x.attributes().value(QLatin1String("Target")).toString();
  checkEnd(x);
  return targets;
}

struct Workbook {
  QStringList strings;
  std::vector<FormatumFajta> styles;
  bool date1904 = false;
};

// The value of a <c> element: its <v> (a formula's text with its escapes
// read) or inline text; none for an empty <v/> (a formula never calculated)
// of a cell that is not text.
std::optional<QString> cellValue(QXmlStreamReader& x, const QString& type) {
  std::optional<QString> value;
  while (!x.atEnd()) {
    step(x);
    if (x.isStartElement() && x.name() == QLatin1String("v"))
      value = type == QLatin1String("str") ? escapekFeloldasa(elementText(x)) : elementText(x);
    else if (x.isStartElement() && x.name() == QLatin1String("is"))
      value = inlineText(x);
    else if (x.isEndElement() && x.name() == QLatin1String("c"))
      break;
  }
  checkEnd(x);
  const bool text = type == QLatin1String("str") || type == QLatin1String("inlineStr");
  if (value && value->isEmpty() && !text)
    return std::nullopt;
  return value;
}

double number(const QString& value) {
  bool ok = false;
  const double d = value.toDouble(&ok);
  if (!ok || !std::isfinite(d))
    olvashatatlan();
  return d;
}

Cella typedCell(const Workbook& wb, const QString& type, int style, const QString& value) {
  const FormatumFajta kind =
      style >= 0 && style < static_cast<int>(wb.styles.size()) ? wb.styles[style] : FormatumFajta{};
  if (type == QLatin1String("s")) {
    bool ok = false;
    const int index = value.toInt(&ok);
    if (!ok || index < 0 || index >= wb.strings.size())
      olvashatatlan();
    return {CellaTipus::Szoveg, wb.strings[index]};
  }
  if (type == QLatin1String("str") || type == QLatin1String("inlineStr") || type == QLatin1String("e"))
    return {CellaTipus::Szoveg, value};
  if (type == QLatin1String("b")) {
    if (value != QLatin1String("0") && value != QLatin1String("1"))
      olvashatatlan();
    return {CellaTipus::Logikai, value == QLatin1String("1")};
  }
  const double d = number(value);
  if (kind.datum)
    if (const std::optional<QDateTime> date = fromSerial(d, wb.date1904))
      return {CellaTipus::Datum, *date};
  return {CellaTipus::Szam, d, kind.szazalek};
}

Munkalap readSheet(const Workbook& wb, const QString& name, const QByteArray& xml, CellaSzamlalo& count) {
  Munkalap sheet;
  sheet.nev = count.LapNev(name);
  QXmlStreamReader x(xmlSzoveg(xml));
  int row = -1, nextColumn = 0;
  while (!x.atEnd()) {
    if (step(x) != QXmlStreamReader::StartElement)
      continue;
    if (x.name() == QLatin1String("row")) {
      row = rowNumber(x, row);
      nextColumn = 0;
      continue;
    }
    if (x.name() != QLatin1String("c"))
      continue;
    const auto ref = x.attributes().value(QLatin1String("r"));
    const std::pair<int, int> pos = ref.isEmpty() ? std::pair{std::max(row, 0), nextColumn} : cellPosition(ref);
    if (pos.second >= TablaKorlat::Oszlopok)
      olvashatatlan();
    nextColumn = pos.second + 1;
    const QString type = x.attributes().value(QLatin1String("t")).toString();
    const int style = x.attributes().value(QLatin1String("s")).toInt();
    if (const std::optional<QString> value = cellValue(x, type))
      count.Uj(sheet, pos.first, pos.second, typedCell(wb, type, style, *value));
  }
  checkEnd(x);
  return sheet;
}

// The sheets of workbook.xml: their names and zip paths.
std::vector<std::pair<QString, QString>> sheetList(const QByteArray& xml, const std::map<QString, QString>& targets,
                                                   bool& date1904) {
  std::vector<std::pair<QString, QString>> sheets;
  QXmlStreamReader x(xmlSzoveg(xml));
  while (!x.atEnd()) {
    if (step(x) != QXmlStreamReader::StartElement)
      continue;
    if (x.name() == QLatin1String("workbookPr")) {
      const auto v = x.attributes().value(QLatin1String("date1904"));
      date1904 = v == QLatin1String("1") || v == QLatin1String("true");
    } else if (x.name() == QLatin1String("sheet")) {
      if (sheets.size() >= TablaKorlat::Munkalapok)
        tulNagy();
      QString target;
      for (const QXmlStreamAttribute& a : x.attributes())
        if (a.name() == QLatin1String("id")) {
          const auto it = targets.find(a.value().toString());
          if (it == targets.end())
            olvashatatlan();
          target = it->second;
        }
      target = target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target;
      sheets.emplace_back(x.attributes().value(QLatin1String("name")).toString(), target);
    }
  }
  checkEnd(x);
  return sheets;
}

void readXlsx(const QString& file, std::vector<Munkalap>& sheets) {
  Zip zip(file);
  const QByteArray workbook = zip.required(QStringLiteral("xl/workbook.xml"));
  Workbook wb;
  wb.strings = sharedStrings(zip.read(QStringLiteral("xl/sharedStrings.xml")));
  wb.styles = styleKinds(zip.read(QStringLiteral("xl/styles.xml")));
  const auto targets = relationshipTargets(zip.required(QStringLiteral("xl/_rels/workbook.xml.rels")));
  CellaSzamlalo count;
  for (const auto& [name, path] : sheetList(workbook, targets, wb.date1904))
    sheets.push_back(readSheet(wb, name, zip.required(path), count));
}

// The freexl handle, closed at the end.
class Xls {
 public:
  explicit Xls(const QString& file) {
    const int r = freexl_open(QFile::encodeName(file).constData(), &m_handle);
    check(r);
  }
  ~Xls() {
    if (m_handle)
      freexl_close(m_handle);
  }
  Xls(const Xls&) = delete;
  Xls& operator=(const Xls&) = delete;
  const void* handle() const { return m_handle; }

  static void check(int result) {
    if (result == FREEXL_INSUFFICIENT_MEMORY)
      tulNagy();
    if (result != FREEXL_OK)
      olvashatatlan();
  }

 private:
  const void* m_handle = nullptr;
};

QString xlsText(const char* text) {
  if (!text)
    olvashatatlan();
  return QString::fromUtf8(text);
}

QDateTime xlsDateTime(const FreeXL_CellValue& v) {
  const QString text = xlsText(v.value.text_value);
  QDateTime d;
  if (v.type == FREEXL_CELL_DATE)
    d = QDateTime(QDate::fromString(text, Qt::ISODate), QTime(0, 0));
  else if (v.type == FREEXL_CELL_DATETIME)
    d = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  else
    d = QDateTime(QDate(1899, 12, 30), QTime::fromString(text, Qt::ISODate));
  if (!d.isValid() || !TablaDatumRendben(d.date()))
    olvashatatlan();
  return d;
}

// The cell's value; none for an empty cell.
std::optional<Cella> xlsCell(const FreeXL_CellValue& v) {
  switch (v.type) {
    case FREEXL_CELL_INT:
      return Cella{CellaTipus::Szam, static_cast<double>(v.value.int_value)};
    case FREEXL_CELL_DOUBLE:
      if (!std::isfinite(v.value.double_value))
        olvashatatlan();
      return Cella{CellaTipus::Szam, v.value.double_value};
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
      return Cella{CellaTipus::Szoveg, xlsText(v.value.text_value)};
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
      return Cella{CellaTipus::Datum, xlsDateTime(v)};
    case FREEXL_CELL_NULL:
      return std::nullopt;
  }
  olvashatatlan();
}

// The limits of the .xls format.
constexpr unsigned int kXlsSorok = 65536;
constexpr unsigned short kXlsOszlopok = 256;
// The cells freexl may lay out for all sheets together: one full sheet.
constexpr quint64 kXlsTerulet = quint64(kXlsSorok) * kXlsOszlopok;

Munkalap readXlsSheet(const Xls& xls, unsigned short index, const XlsCellaJelek& marks, CellaSzamlalo& count) {
  Munkalap sheet;
  const char* name = nullptr;
  Xls::check(freexl_get_worksheet_name(xls.handle(), index, &name));
  sheet.nev = count.LapNev(xlsText(name));
  unsigned int rows = 0;
  unsigned short cols = 0;
  Xls::check(freexl_select_active_worksheet(xls.handle(), index));
  Xls::check(freexl_worksheet_dimensions(xls.handle(), &rows, &cols));
  if (rows > kXlsSorok || cols > kXlsOszlopok)
    olvashatatlan();
  const auto marked = [&](const XlsSzazalekok& cells, int r, int c) {
    const auto sheetCells = cells.find(sheet.nev);
    return sheetCells != cells.end() && sheetCells->second.count({r, c}) > 0;
  };
  for (unsigned int r = 0; r < rows; ++r)
    for (unsigned short c = 0; c < cols; ++c) {
      FreeXL_CellValue v;
      Xls::check(freexl_get_cell_value(xls.handle(), r, c, &v));
      if (std::optional<Cella> cell = xlsCell(v)) {
        cell->szazalek = cell->tipus == CellaTipus::Szam && marked(marks.szazalekok, static_cast<int>(r), c);
        // freexl cut the text at its NUL: the NUL stays at its end, for the
        // program to refuse the cell.
        if (cell->tipus == CellaTipus::Szoveg && marked(marks.nulSzovegek, static_cast<int>(r), c))
          cell->ertek = cell->ertek.toString() + QChar(0);
        count.Uj(sheet, static_cast<int>(r), c, *cell);
      }
    }
  return sheet;
}

// The compound file's header: freexl follows its counts of FAT and DIFAT
// sectors (and a DIFAT chain that loops) without end, so neither may be
// more than the file has sectors.
void checkXlsHeader(const QByteArray& bytes) {
  if (bytes.size() < 512)
    olvashatatlan();
  const char* h = bytes.constData();
  const quint16 shift = qFromLittleEndian<quint16>(h + 0x1E);
  if (shift != 9 && shift != 12)
    olvashatatlan();
  const quint32 sectors = static_cast<quint32>((bytes.size() - 512) >> shift) + 1;
  if (qFromLittleEndian<quint32>(h + 0x2C) > sectors || qFromLittleEndian<quint32>(h + 0x48) > sectors)
    olvashatatlan();
}

// freexl lays out every sheet's whole used area in memory, and slowly: the
// areas its DIMENSIONS records (BIFF8: type 0x0200, 14 bytes) state are added
// up before it sees the file. Found in the raw bytes, so a record split by
// the compound file's sectors escapes; the child's limits still hold then.
void checkXlsArea(const QByteArray& bytes) {
  const QByteArray mark("\x00\x02\x0e\x00", 4);
  quint64 area = 0;
  for (qsizetype i = bytes.indexOf(mark); i >= 0 && i + 18 <= bytes.size(); i = bytes.indexOf(mark, i + 1)) {
    const char* r = bytes.constData() + i + 4;
    const quint32 firstRow = qFromLittleEndian<quint32>(r), endRow = qFromLittleEndian<quint32>(r + 4);
    const quint16 firstCol = qFromLittleEndian<quint16>(r + 8), endCol = qFromLittleEndian<quint16>(r + 10);
    if (qFromLittleEndian<quint16>(r + 12) == 0 && firstRow <= endRow && endRow <= kXlsSorok &&
        firstCol <= endCol && endCol <= kXlsOszlopok)
      area += quint64(endRow) * endCol;
  }
  if (area > kXlsTerulet)
    tulNagy();
}

// What freexl would stumble on, checked before it sees the file; the
// file's bytes.
QByteArray checkXls(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly))
    olvashatatlan();
  if (f.size() > static_cast<qint64>(kKibontottKorlat))
    tulNagy();
  const QByteArray bytes = f.readAll();
  checkXlsHeader(bytes);
  checkXlsArea(bytes);
  return bytes;
}

void readXls(const QString& file, std::vector<Munkalap>& sheets) {
  XlsCellaJelek marks;
  if (!XlsCellaJelolesek(checkXls(file), marks))
    tulNagy();
  const Xls xls(file);
  unsigned int sheetCount = 0;
  Xls::check(freexl_get_info(xls.handle(), FREEXL_BIFF_SHEET_COUNT, &sheetCount));
  if (sheetCount > TablaKorlat::Munkalapok)
    tulNagy();
  CellaSzamlalo count;
  for (unsigned int s = 0; s < sheetCount; ++s)
    sheets.push_back(readXlsSheet(xls, static_cast<unsigned short>(s), marks, count));
}

}  // namespace

std::optional<TXmlCimkek> TablaXmlSzamlaltCimkek(const QByteArray& xml) {
  QString szoveg;
  try {
    szoveg = xmlKarakterek(xml);
  } catch (const OlvasasiHiba&) {
    return std::nullopt;
  }
  TXmlCimkek c;
  try {
    tagSzamlalas(szoveg, {}, &c);
  } catch (const OlvasasiHiba&) {
    // The count ends at its refusal.
  }
  return c;
}

std::optional<TXmlCimkek> TablaXmlOlvasottCimkek(const QByteArray& xml) {
  try {
    return XmlOlvasottCimkek(xmlKarakterek(xml));
  } catch (const OlvasasiHiba&) {
    return std::nullopt;
  }
}

TablaOlvasasEredmeny TablaOlvasas(const QString& fajl, std::vector<Munkalap>& lapok) {
  lapok.clear();
  QFile f(fajl);
  if (!f.open(QIODevice::ReadOnly))
    return TablaOlvasasEredmeny::Olvashatatlan;
  const QByteArray magic = f.read(4);
  f.close();
  try {
    if (magic.startsWith("PK"))
      readXlsx(fajl, lapok);
    else if (magic == QByteArray::fromHex("d0cf11e0"))
      readXls(fajl, lapok);
    else
      olvashatatlan();
  } catch (const OlvasasiHiba& e) {
    lapok.clear();
    return e.eredmeny;
  }
  // A workbook without a sheet (or one freexl reads as such) is damaged.
  return lapok.empty() ? TablaOlvasasEredmeny::Olvashatatlan : TablaOlvasasEredmeny::Rendben;
}
