#include "platform/spreadsheet/munkafuzet.h"

#include <freexl.h>
#include <minizip/unzip.h>

#include <QFile>
#include <QXmlStreamReader>
#include <cmath>

namespace {

const QString kUnreadable = QStringLiteral("A táblázat nem olvasható: ");

void setError(QString* hiba, const QString& text) {
  if (hiba)
    *hiba = text;
}

// Spreadsheet day numbers count from 30 December 1899 (1 January 1904 in
// workbooks so marked).
// Counted on the calendar and the clock, so that the time zone's offsets
// since 1899 (summer time among them) shift nothing.
QDateTime fromSerial(double serial, bool date1904) {
  const double days = serial + (date1904 ? 1462 : 0);
  const qint64 whole = static_cast<qint64>(std::floor(days));
  const qint64 ms = qRound64((days - whole) * 86400000.0);
  const QDate date = QDate(1899, 12, 30).addDays(whole + ms / 86400000);
  return QDateTime(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms % 86400000)));
}

// A number format shows a date when it has date or time letters outside
// quotes and brackets; a percentage when it has "%" there.
struct FormatKind {
  bool date = false;
  bool percent = false;
};

FormatKind kindOfFormat(const QString& code) {
  FormatKind k;
  bool quoted = false;
  int bracket = 0;
  for (int i = 0; i < code.size(); ++i) {
    const QChar c = code[i];
    if (c == QLatin1Char('"'))
      quoted = !quoted;
    else if (quoted)
      continue;
    else if (c == QLatin1Char('\\'))
      ++i;
    else if (c == QLatin1Char('['))
      ++bracket;
    else if (c == QLatin1Char(']'))
      bracket = std::max(0, bracket - 1);
    else if (bracket > 0)
      continue;
    else if (c == QLatin1Char('%'))
      k.percent = true;
    else if (QStringLiteral("dmyhsDMYHS").contains(c))
      k.date = true;
  }
  if (code.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
    k.date = false;
  return k;
}

FormatKind kindOfBuiltin(int id) {
  FormatKind k;
  k.percent = id == 9 || id == 10;
  k.date = (id >= 14 && id <= 22) || (id >= 45 && id <= 47);
  return k;
}

// The zip of the workbook through minizip, the library libxlsxwriter uses
// too (a second copy of minizip in the process would clash with it).
class Zip {
 public:
  explicit Zip(const QString& file) : m_zip(unzOpen64(QFile::encodeName(file).constData())) {}
  ~Zip() {
    if (m_zip)
      unzClose(m_zip);
  }
  Zip(const Zip&) = delete;
  Zip& operator=(const Zip&) = delete;
  bool ok() const { return m_zip != nullptr; }
  // The entry's content; empty when it is missing. Names compare without case.
  QByteArray read(const QString& name) {
    if (!m_zip || unzLocateFile(m_zip, name.toUtf8().constData(), 2) != UNZ_OK || unzOpenCurrentFile(m_zip) != UNZ_OK)
      return {};
    QByteArray out;
    char buffer[65536];
    int n;
    while ((n = unzReadCurrentFile(m_zip, buffer, sizeof buffer)) > 0)
      out.append(buffer, n);
    unzCloseCurrentFile(m_zip);
    return n < 0 ? QByteArray() : out;
  }

 private:
  unzFile m_zip;
};

// "B12" -> row 11, column 1.
std::pair<int, int> cellPosition(const QString& ref) {
  int col = 0, i = 0;
  for (; i < ref.size() && ref[i].isLetter(); ++i)
    col = col * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
  return {ref.mid(i).toInt() - 1, col - 1};
}

// The text of an <si> or <is> element: its <t> parts, rich runs included,
// phonetic runs left out.
QString inlineText(QXmlStreamReader& x) {
  QString text;
  const QString end = x.name().toString();
  int phonetic = 0;
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement() && x.name() == QLatin1String("rPh"))
      ++phonetic;
    else if (x.isEndElement() && x.name() == QLatin1String("rPh"))
      --phonetic;
    else if (x.isStartElement() && x.name() == QLatin1String("t") && phonetic == 0)
      text += x.readElementText();
    else if (x.isEndElement() && x.name() == end)
      break;
  }
  return text;
}

QStringList sharedStrings(const QByteArray& xml) {
  QStringList out;
  QXmlStreamReader x(xml);
  while (!x.atEnd())
    if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("si"))
      out << inlineText(x);
  return out;
}

// The kind of each cell style (cellXfs entry) by its number format.
std::vector<FormatKind> styleKinds(const QByteArray& xml) {
  std::map<int, QString> custom;
  std::vector<FormatKind> out;
  QXmlStreamReader x(xml);
  bool inCellXfs = false;
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement() && x.name() == QLatin1String("numFmt"))
      custom[x.attributes().value(QLatin1String("numFmtId")).toInt()] = x.attributes().value(QLatin1String("formatCode")).toString();
    else if (x.isStartElement() && x.name() == QLatin1String("cellXfs"))
      inCellXfs = true;
    else if (x.isEndElement() && x.name() == QLatin1String("cellXfs"))
      inCellXfs = false;
    else if (inCellXfs && x.isStartElement() && x.name() == QLatin1String("xf")) {
      const int id = x.attributes().value(QLatin1String("numFmtId")).toInt();
      auto it = custom.find(id);
      out.push_back(it != custom.end() ? kindOfFormat(it->second) : kindOfBuiltin(id));
    }
  }
  return out;
}

}  // namespace

bool Munkafuzet::Megnyitas(const QString& fajl, QString* hiba) {
  m_sheets.clear();
  m_active = 0;
  QFile f(fajl);
  if (!f.open(QIODevice::ReadOnly)) {
    setError(hiba, QStringLiteral("A fájl nem nyitható meg: ") + fajl);
    return false;
  }
  const QByteArray magic = f.read(4);
  f.close();
  if (magic.startsWith("PK"))
    return readXlsx(fajl, hiba);
  if (magic == QByteArray::fromHex("d0cf11e0"))
    return readXls(fajl, hiba);
  setError(hiba, kUnreadable + fajl);
  return false;
}

QStringList Munkafuzet::Munkalapok() const {
  QStringList names;
  for (const Sheet& s : m_sheets)
    names << s.name;
  return names;
}

bool Munkafuzet::MunkalapValasztas(int index) {
  if (index < 0 || index >= static_cast<int>(m_sheets.size()))
    return false;
  m_active = index;
  return true;
}

int Munkafuzet::SorSzam() const { return m_sheets.empty() ? 0 : m_sheets[m_active].rows; }
int Munkafuzet::OszlopSzam() const { return m_sheets.empty() ? 0 : m_sheets[m_active].columns; }

Cella Munkafuzet::Ertek(int sor, int oszlop) const {
  if (m_sheets.empty())
    return {};
  const auto& cells = m_sheets[m_active].cells;
  auto it = cells.find({sor, oszlop});
  return it == cells.end() ? Cella{} : it->second;
}

bool Munkafuzet::readXls(const QString& fajl, QString* hiba) {
  const void* handle = nullptr;
  if (freexl_open(QFile::encodeName(fajl).constData(), &handle) != FREEXL_OK) {
    if (handle)
      freexl_close(handle);
    setError(hiba, kUnreadable + fajl);
    return false;
  }
  unsigned int count = 0;
  freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count);
  for (unsigned short s = 0; s < count; ++s) {
    Sheet sheet;
    const char* name = nullptr;
    if (freexl_get_worksheet_name(handle, s, &name) == FREEXL_OK && name)
      sheet.name = QString::fromUtf8(name);
    unsigned int rows = 0;
    unsigned short cols = 0;
    if (freexl_select_active_worksheet(handle, s) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &cols) != FREEXL_OK)
      continue;
    for (unsigned int r = 0; r < rows; ++r) {
      for (unsigned short c = 0; c < cols; ++c) {
        FreeXL_CellValue v;
        if (freexl_get_cell_value(handle, r, c, &v) != FREEXL_OK)
          continue;
        Cella cell;
        switch (v.type) {
          case FREEXL_CELL_INT:
            cell = {CellaTipus::Szam, static_cast<double>(v.value.int_value)};
            break;
          case FREEXL_CELL_DOUBLE:
            cell = {CellaTipus::Szam, v.value.double_value};
            break;
          case FREEXL_CELL_TEXT:
          case FREEXL_CELL_SST_TEXT:
            cell = {CellaTipus::Szoveg, QString::fromUtf8(v.value.text_value)};
            break;
          case FREEXL_CELL_DATE:
            cell = {CellaTipus::Datum, QDateTime(QDate::fromString(QString::fromLatin1(v.value.text_value), Qt::ISODate), QTime(0, 0))};
            break;
          case FREEXL_CELL_DATETIME:
            cell = {CellaTipus::Datum, QDateTime::fromString(QString::fromLatin1(v.value.text_value), QStringLiteral("yyyy-MM-dd HH:mm:ss"))};
            break;
          case FREEXL_CELL_TIME:
            cell = {CellaTipus::Datum, QDateTime(QDate(1899, 12, 30), QTime::fromString(QString::fromLatin1(v.value.text_value), Qt::ISODate))};
            break;
          default:
            continue;
        }
        sheet.cells[{static_cast<int>(r), c}] = cell;
        sheet.rows = std::max(sheet.rows, static_cast<int>(r) + 1);
        sheet.columns = std::max(sheet.columns, c + 1);
      }
    }
    m_sheets.push_back(std::move(sheet));
  }
  freexl_close(handle);
  return true;
}

bool Munkafuzet::readXlsx(const QString& fajl, QString* hiba) {
  Zip zip(fajl);
  const QByteArray workbook = zip.ok() ? zip.read(QStringLiteral("xl/workbook.xml")) : QByteArray();
  if (workbook.isEmpty()) {
    setError(hiba, kUnreadable + fajl);
    return false;
  }
  const QStringList strings = sharedStrings(zip.read(QStringLiteral("xl/sharedStrings.xml")));
  const std::vector<FormatKind> styles = styleKinds(zip.read(QStringLiteral("xl/styles.xml")));

  std::map<QString, QString> targets;
  QXmlStreamReader rels(zip.read(QStringLiteral("xl/_rels/workbook.xml.rels")));
  while (!rels.atEnd())
    if (rels.readNext() == QXmlStreamReader::StartElement && rels.name() == QLatin1String("Relationship"))
      targets[rels.attributes().value(QLatin1String("Id")).toString()] = rels.attributes().value(QLatin1String("Target")).toString();

  bool date1904 = false;
  std::vector<std::pair<QString, QString>> sheets;
  QXmlStreamReader wb(workbook);
  while (!wb.atEnd()) {
    if (wb.readNext() != QXmlStreamReader::StartElement)
      continue;
    if (wb.name() == QLatin1String("workbookPr")) {
      const auto v = wb.attributes().value(QLatin1String("date1904"));
      date1904 = v == QLatin1String("1") || v == QLatin1String("true");
    } else if (wb.name() == QLatin1String("sheet")) {
      QString target;
      for (const QXmlStreamAttribute& a : wb.attributes())
        if (a.name() == QLatin1String("id"))
          target = targets[a.value().toString()];
      target = target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target;
      sheets.emplace_back(wb.attributes().value(QLatin1String("name")).toString(), target);
    }
  }

  for (const auto& [name, path] : sheets) {
    Sheet sheet;
    sheet.name = name;
    QXmlStreamReader x(zip.read(path));
    while (!x.atEnd()) {
      if (x.readNext() != QXmlStreamReader::StartElement || x.name() != QLatin1String("c"))
        continue;
      const auto pos = cellPosition(x.attributes().value(QLatin1String("r")).toString());
      const QString type = x.attributes().value(QLatin1String("t")).toString();
      const int style = x.attributes().value(QLatin1String("s")).toInt();
      QString value;
      bool hasValue = false;
      while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("v")) {
          value = x.readElementText();
          hasValue = true;
        } else if (x.isStartElement() && x.name() == QLatin1String("is")) {
          value = inlineText(x);
          hasValue = true;
        } else if (x.isEndElement() && x.name() == QLatin1String("c")) {
          break;
        }
      }
      // An empty <v/> (a formula never calculated) holds no value.
      const bool text = type == QLatin1String("str") || type == QLatin1String("inlineStr");
      if (!hasValue || (value.isEmpty() && !text))
        continue;
      Cella cell;
      const FormatKind kind = style >= 0 && style < static_cast<int>(styles.size()) ? styles[style] : FormatKind{};
      if (type == QLatin1String("s")) {
        cell = {CellaTipus::Szoveg, strings.value(value.toInt())};
      } else if (type == QLatin1String("str") || type == QLatin1String("inlineStr") || type == QLatin1String("e")) {
        cell = {CellaTipus::Szoveg, value};
      } else if (type == QLatin1String("b")) {
        cell = {CellaTipus::Logikai, value == QLatin1String("1")};
      } else if (kind.date) {
        cell = {CellaTipus::Datum, fromSerial(value.toDouble(), date1904)};
      } else {
        cell = {CellaTipus::Szam, value.toDouble(), kind.percent};
      }
      sheet.cells[pos] = cell;
      sheet.rows = std::max(sheet.rows, pos.first + 1);
      sheet.columns = std::max(sheet.columns, pos.second + 1);
    }
    m_sheets.push_back(std::move(sheet));
  }
  return true;
}
