/*
 * Collects cells in the held row of the last sheet and passes each finished row to libxlsxwriter,
 * which writes into a temporary file. Starting a later row, starting a sheet or saving hands the
 * held row over through sorIras. Errors do not stop the writing: hibaJegyzes keeps the first one,
 * and the save reports it. The first save that can open its output closes the workbook for good;
 * each successful save copies the finished file beside its target and renames it into place.
 */
#include "platform/spreadsheet/xlsxiro.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

uint8_t lxwAlign(int xls) {
  switch (xls) {
    case kXlsIgazitasKozep:
      return LXW_ALIGN_CENTER;
    case kXlsIgazitasJobb:
      return LXW_ALIGN_RIGHT;
    case kXlsIgazitasBal:
      return LXW_ALIGN_LEFT;
    default:
      return LXW_ALIGN_NONE;
  }
}

// Milliseconds go into the fraction of the seconds: 5 s and 250 ms become 5.25. The date and time
// are taken as the value shows them, without converting the time zone.
lxw_datetime toLxw(const QDateTime& d) {
  return lxw_datetime{d.date().year(), d.date().month(), d.date().day(), d.time().hour(), d.time().minute(),
                      d.time().second() + d.time().msec() / 1000.0};
}

// The longest line of a text, in UTF-16 units.
int szovegHossz(const QString& text) {
  int len = 0;
  int sor = 0;
  for (const QChar c : text) {
    if (c == QLatin1Char('\n')) {
      len = std::max(len, sor);
      sor = 0;
    } else {
      ++sor;
    }
  }
  // The last line has no line break after it, so it is compared here: "ab\nabcd" gives 4.
  return std::max(len, sor);
}

// "C12" of a cell counted from 0.
QString cellaNev(int sor, int oszlop) {
  QString betuk;
  // The letters have no zero digit, hence the o - 1 in each step. Column 27 starts with o = 28: 27
  // % 26 = 1 gives B, then o = 27 / 26 = 1 gives A, so "AB".
  for (int o = oszlop + 1; o > 0; o = (o - 1) / 26)
    betuk.prepend(QChar(u'A' + (o - 1) % 26));
  return betuk + QString::number(sor + 1);
}

bool hexa(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f'); }

// "_xHHHH_" starts at i: the escape of a character in the file's texts.
bool kodoltKarakter(QStringView s, qsizetype i) {
  // The length test must come first, as the characters up to i + 6 are read after it.
  if (i + 7 > s.size() || s[i + 1] != u'x' || s[i + 6] != u'_')
    return false;
  for (qsizetype j = i + 2; j < i + 6; ++j)
    if (!hexa(s[j].unicode()))
      return false;
  return true;
}

// The first character of the text that XML forbids and the library leaves
// as it is: U+FFFE, U+FFFF, a lone surrogate, and in a formula a control
// character (in a text the library writes these as "_xHHHH_"); -1 without
// one. Whether an underscore occurs is told on the way, in the same scan.
qsizetype tiltottKarakter(QStringView s, bool keplet, bool& alahuzas) {
  alahuzas = false;
  // A whole surrogate pair is stepped over as one, so only a half without its partner is reported.
  // On an early return alahuzas covers just the characters before the forbidden one, which is
  // enough: the caller then gives up the text.
  for (qsizetype i = 0; i < s.size(); ++i) {
    const char16_t c = s[i].unicode();
    if (c == u'_')
      alahuzas = true;
    else if (QChar::isHighSurrogate(c) && i + 1 < s.size() && QChar::isLowSurrogate(s[i + 1].unicode()))
      ++i;
    else if (QChar::isSurrogate(c) || c == 0xFFFE || c == 0xFFFF ||
             (keplet && c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r'))
      return i;
  }
  return -1;
}

// Every "_xHHHH_" of the text's own with its underscore written "_x005F_",
// so that a reader decoding the escapes reads back the text as it was.
QString alahuzasKodolas(QStringView s) {
  QString ki;
  ki.reserve(s.size() + 14);
  for (qsizetype i = 0; i < s.size(); ++i) {
    // The underscore copied below closes the escape, so "_x0041_" becomes "_x005F_x0041_". Each
    // underscore is tested, also one that ends an earlier match: in "_x0041_x0042_" both the first
    // and the second are escaped.
    if (s[i] == u'_' && kodoltKarakter(s, i))
      ki += QStringLiteral("_x005F");
    ki += s[i];
  }
  return ki;
}

}  // namespace

int XlsxSzamSzelesseg(double ertek) {
  // QString::number(ertek, 'f', 2) without its text: zero and NaN have no
  // sign there.
  if (ertek == 0)
    return 6;
  if (std::isnan(ertek))
    return 5;
  // Room for the longest result: the largest double has 309 digits before the point, which with
  // sign, point and two decimals makes 313 characters.
  char szoveg[400];
  const auto [vege, hiba] = std::to_chars(szoveg, szoveg + sizeof szoveg, ertek, std::chars_format::fixed, 2);
  // 1234.5 is written "1234.50", 7 characters, and gives 9.
  return int(vege - szoveg) + 2;
}

QString XlsxCellaHiba(int sor, int oszlop, double ertek) {
  if (std::isfinite(ertek))
    return {};
  return QStringLiteral("A munkalap egy cellája nem írható (") + cellaNev(sor, oszlop) +
         QStringLiteral("): a szám nem véges érték (NaN vagy végtelen).");
}

QString XlsxCellaHiba(int sor, int oszlop, QString& szoveg, bool keplet) {
  bool alahuzas = false;
  // The check comes before the escaping, so a refused text is left unchanged and the message can
  // show the character at its place, such as U+FFFE.
  const qsizetype hely = tiltottKarakter(szoveg, keplet, alahuzas);
  if (hely >= 0)
    return QStringLiteral("A munkalap egy cellája nem írható (") + cellaNev(sor, oszlop) +
           QStringLiteral("): a szöveg a fájlban nem tárolható karaktert tartalmaz (U+") +
           QStringLiteral("%1").arg(szoveg[hely].unicode(), 4, 16, QLatin1Char('0')).toUpper() + QStringLiteral(").");
  // Changes the caller's text, so each text must pass here once only: a second pass would escape
  // the escapes. Formulas are left as they are.
  if (alahuzas && !keplet)
    szoveg = alahuzasKodolas(szoveg);
  return {};
}

XlsxIro::XlsxIro() = default;

XlsxIro::~XlsxIro() {
  // Still open only when no save got as far as closing it. The library then finishes into the
  // temporary file, which goes away afterwards with m_munkafajl.
  if (m_wb)
    workbook_close(m_wb);
}

void XlsxIro::hibaJegyzes(const QString& szoveg) {
  // An empty message is ignored, so the result of XlsxCellaHiba can be passed on untested.
  if (m_hiba.isEmpty() && !szoveg.isEmpty())
    m_hiba = szoveg;
}

XlsxIro::Sheet& XlsxIro::sheet() {
  // Munkalap adds an entry even when it fails, so back() has an element afterwards.
  if (m_sheets.empty())
    Munkalap(QStringLiteral("Munka1"));
  return m_sheets.back();
}

void XlsxIro::Munkalap(const QString& nev) {
  // Only the last sheet can receive cells, so its held row must go out before another sheet takes
  // its place.
  if (!m_sheets.empty())
    sorIras(m_sheets.back());
  // Added before any error return. A sheet that failed keeps a null ws, and sorIras drops its
  // cells.
  m_sheets.push_back(Sheet{});
  if (m_lezarva)
    return hibaJegyzes(QStringLiteral("A munkafüzet már elkészült."));
  // Tried once: after a failure m_munkafajl is set but m_wb is not, and later sheets report the
  // error again without a new attempt.
  if (!m_wb && !m_munkafajl) {
    // The workbook streams into a private file; the save copies it in place.
    m_munkafajl = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/lomvara-xlsx-XXXXXX"));
    if (m_munkafajl->open()) {
      // Only the name is needed, as the library opens the file itself. The file stays until
      // m_munkafajl is destroyed.
      m_munkafajl->close();
      lxw_workbook_options opciok{};
      // In this mode the library keeps only the current row too, so rows must reach it in
      // increasing order.
      opciok.constant_memory = LXW_TRUE;
      m_wb = workbook_new_opt(QFile::encodeName(m_munkafajl->fileName()).constData(), &opciok);
    }
  }
  if (!m_wb)
    return hibaJegyzes(QStringLiteral("A munkafüzet nem hozható létre."));
  m_sheets.back().ws = workbook_add_worksheet(m_wb, nev.toUtf8().constData());
  if (!m_sheets.back().ws)
    hibaJegyzes(QStringLiteral("A munkalap nem hozható létre: ") + nev);
}

// Gives the cell of the held row, marking it used. The pointer holds only until the next call,
// which may resize the row or clear it.
XlsxIro::Cell* XlsxIro::cell(int sor, int oszlop) {
  Sheet& s = sheet();
  // The held row starts at -1, so a negative row needs its own test.
  if (sor < s.row || sor < 0 || oszlop < 0) {
    hibaJegyzes(QStringLiteral("A munkafüzet sorai nem sorrendben készültek."));
    return nullptr;
  }
  if (sor > s.row) {
    sorIras(s);
    s.row = sor;
  }
  if (size_t(oszlop) >= s.cells.size())
    s.cells.resize(size_t(oszlop) + 1);
  Cell& c = s.cells[size_t(oszlop)];
  c.used = true;
  return &c;
}

XlsxIro::Column& XlsxIro::column(int oszlop) {
  Sheet& s = sheet();
  Column& c = s.columns[oszlop];
  if (size_t(oszlop) >= s.columnAt.size())
    s.columnAt.resize(size_t(oszlop) + 1, nullptr);
  // Entries of a std::map stay where they are when others are added, so the pointer remains good;
  // sorIras finds a cell's column by index instead of searching the map.
  s.columnAt[size_t(oszlop)] = &c;
  return c;
}

void XlsxIro::Szoveg(int sor, int oszlop, const QString& szoveg) {
  if (Cell* c = cell(sor, oszlop)) {
    c->kind = Kind::Text;
    c->text = szoveg;
    // The stored copy is checked, not the parameter, because the check may escape it. Bold, fill
    // and font size set earlier on the cell are kept.
    hibaJegyzes(XlsxCellaHiba(sor, oszlop, c->text));
  }
}

void XlsxIro::Szam(int sor, int oszlop, double ertek) {
  hibaJegyzes(XlsxCellaHiba(sor, oszlop, ertek));
  if (Cell* c = cell(sor, oszlop)) {
    c->kind = Kind::Number;
    c->number = ertek;
  }
}

void XlsxIro::Datum(int sor, int oszlop, const QDateTime& ertek) {
  if (Cell* c = cell(sor, oszlop)) {
    c->kind = Kind::Date;
    c->date = ertek;
  }
}

void XlsxIro::Keplet(int sor, int oszlop, const QString& keplet) {
  if (Cell* c = cell(sor, oszlop)) {
    c->kind = Kind::Formula;
    c->text = keplet;
    hibaJegyzes(XlsxCellaHiba(sor, oszlop, c->text, true));
  }
}

void XlsxIro::Ertek(int sor, int oszlop, const QVariant& ertek) {
  // Returns before cell(): a null neither starts a new row nor clears a value already set there.
  if (ertek.isNull() || !ertek.isValid())
    return;
  switch (ertek.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
      // Whole numbers pass through double, exact up to 2^53; beyond that they may be rounded, as
      // 9007199254740993 to 9007199254740992.
      Szam(sor, oszlop, ertek.toDouble());
      break;
    case QMetaType::QDate:
      Datum(sor, oszlop, ertek.toDate().startOfDay());
      break;
    case QMetaType::QDateTime:
      Datum(sor, oszlop, ertek.toDateTime());
      break;
    case QMetaType::Bool:
      Szam(sor, oszlop, ertek.toBool() ? 1 : 0);
      break;
    default:
      Szoveg(sor, oszlop, ertek.toString());
  }
}

void XlsxIro::OszlopFormatum(int oszlop, const QString& szamFormatum) {
  Column& c = column(oszlop);
  c.numFormat = szamFormatum;
  // The remembered formats were made with the old number format. Without this reset, plain cells
  // of the following rows would still get them.
  c.plainKnown[0] = c.plainKnown[1] = false;
}

void XlsxIro::OszlopIgazitas(int oszlop, int xlsIgazitas) {
  Column& c = column(oszlop);
  c.align = xlsIgazitas;
  c.plainKnown[0] = c.plainKnown[1] = false;
}

void XlsxIro::Felkover(int sor, int elsoOszlop, int utolsoOszlop) {
  // Goes through cell(), so a later row number hands over the held row first, and cells without a
  // value become used ones that are written blank with their format.
  for (int o = elsoOszlop; o <= utolsoOszlop; ++o)
    if (Cell* c = cell(sor, o))
      c->bold = true;
}

void XlsxIro::BetuMeret(int sor, int elsoOszlop, int utolsoOszlop, double meret) {
  for (int o = elsoOszlop; o <= utolsoOszlop; ++o)
    if (Cell* c = cell(sor, o))
      c->fontSize = meret;
}

void XlsxIro::Hatterszin(int sor, int elsoOszlop, int utolsoOszlop, QRgb szin) {
  for (int o = elsoOszlop; o <= utolsoOszlop; ++o)
    if (Cell* c = cell(sor, o))
      c->fill = szin | 0xff000000u;
}

void XlsxIro::OszlopokIgazitasa() {
  Sheet& s = sheet();
  // Works on a copy: the held row may still change, and sorIras counts it when it is written. Rows
  // added after this call do not widen the columns.
  std::vector<int> longest = s.longest;
  for (size_t col = 0; col < s.cells.size(); ++col) {
    const Cell& c = s.cells[col];
    if (!c.used)
      continue;
    if (longest.size() <= col)
      longest.resize(col + 1, 0);
    // A formula counts as 0, since its result is not known here.
    const int len = c.kind == Kind::Text ? szovegHossz(c.text)
                    : c.kind == Kind::Number ? XlsxSzamSzelesseg(c.number)
                    : c.kind == Kind::Date  ? 12
                                            : 0;
    longest[col] = std::max(longest[col], len + (c.bold ? 2 : 1));
  }
  // A bold text of 10 characters counts 12 and gives a width of 13.2. Unused columns stay at 0 and
  // keep their width; a column with only formulas or blanks gets the minimum of 4.
  for (size_t col = 0; col < longest.size(); ++col)
    if (longest[col] > 0)
      column(int(col)).width = std::clamp(longest[col] * 1.1, 4.0, 100.0);
}

// One format per column format, alignment, boldness, fill and font size.
// Dates without a column format of their own show as dates all the same.
lxw_format* XlsxIro::formatum(const Column* col, const Cell* c) {
  QString numFormat = col ? col->numFormat : QString();
  if (numFormat.isEmpty() && c && c->kind == Kind::Date)
    numFormat = QStringLiteral("yyyy.mm.dd.");
  const bool bold = c && c->bold;
  const QRgb fill = c ? c->fill : 0;
  const double fontSize = c ? c->fontSize : 0;
  const int align = col ? col->align : 0;
  // Null means the library's default format.
  if (numFormat.isEmpty() && !align && !bold && !fill && fontSize <= 0)
    return nullptr;
  // A new key inserts a null pointer, filled in through the reference below. The formats belong to
  // the workbook and end with it, so they must not be used after it is closed.
  lxw_format*& f = m_formats[FormatKey{numFormat, align, bold, fill, fontSize}];
  if (!f) {
    f = workbook_add_format(m_wb);
    if (!numFormat.isEmpty())
      format_set_num_format(f, numFormat.toUtf8().constData());
    if (align)
      format_set_align(f, lxwAlign(align));
    if (bold)
      format_set_bold(f);
    if (fontSize > 0)
      format_set_font_size(f, fontSize);
    if (fill) {
      format_set_pattern(f, LXW_PATTERN_SOLID);
      format_set_bg_color(f, static_cast<lxw_color_t>(fill & 0xffffffu));
    }
  }
  return f;
}

// A cell's format: a plain one's is asked once per column and kind.
lxw_format* XlsxIro::cellaFormatum(Column* col, const Cell& c) {
  if (!col || c.bold || c.fill || c.fontSize > 0)
    return formatum(col, &c);
  // Dates have a slot of their own because formatum gives them a default number format. Null is a
  // valid answer, so plainKnown tells whether the slot has been filled.
  const int datum = c.kind == Kind::Date;
  if (!col->plainKnown[datum]) {
    col->plain[datum] = formatum(col, &c);
    col->plainKnown[datum] = true;
  }
  return col->plain[datum];
}

// Hands the current row to the workbook and forgets it.
void XlsxIro::sorIras(Sheet& s) {
  // Without a sheet, or once the workbook is closed, the cells are only cleared.
  if (s.ws && !m_lezarva) {
    const auto row = static_cast<lxw_row_t>(s.row);
    if (s.longest.size() < s.cells.size())
      s.longest.resize(s.cells.size(), 0);
    for (size_t oszlop = 0; oszlop < s.cells.size(); ++oszlop) {
      const Cell& c = s.cells[oszlop];
      if (!c.used)
        continue;
      lxw_format* f = cellaFormatum(oszlop < s.columnAt.size() ? s.columnAt[oszlop] : nullptr, c);
      const auto col = static_cast<lxw_col_t>(oszlop);
      lxw_error err = LXW_NO_ERROR;
      int len = 0;
      switch (c.kind) {
        case Kind::Empty:
          // The library skips a blank cell without a format, so only formatted ones reach the
          // file.
          err = worksheet_write_blank(s.ws, row, col, f);
          break;
        case Kind::Text:
          // Held in a member so that the bytes last through the library call.
          m_utf8 = c.text.toUtf8();
          err = worksheet_write_string(s.ws, row, col, m_utf8.constData(), f);
          len = szovegHossz(c.text);
          break;
        case Kind::Number:
          err = worksheet_write_number(s.ws, row, col, c.number, f);
          len = XlsxSzamSzelesseg(c.number);
          break;
        case Kind::Date: {
          lxw_datetime dt = toLxw(c.date);
          err = worksheet_write_datetime(s.ws, row, col, &dt, f);
          len = 12;
          break;
        }
        case Kind::Formula:
          m_utf8 = c.text.toUtf8();
          err = worksheet_write_formula(s.ws, row, col, m_utf8.constData(), f);
          break;
      }
      // A cell the sheet cannot hold (past its last row, a text over its
      // length) fails the save instead of staying empty.
      if (err != LXW_NO_ERROR)
        hibaJegyzes(QStringLiteral("A munkalap egy cellája nem írható: ") + QString::fromUtf8(lxw_strerror(err)));
      int& longest = s.longest[oszlop];
      longest = std::max(longest, len + (c.bold ? 2 : 1));
    }
  }
  // The slots are kept for the next row; only their contents are reset, so that no bold, fill or
  // value carries over.
  for (Cell& c : s.cells)
    if (c.used)
      c = Cell{};
}

XlsxMentes XlsxIro::munkafuzetZaras(QString* hiba) {
  // The closing runs once. A later save gets the stored result and message.
  if (!m_lezarva) {
    sheet();
    // Only the last sheet can still hold a row. This must come before m_lezarva is set, after
    // which sorIras writes nothing.
    sorIras(m_sheets.back());
    for (const Sheet& s : m_sheets)
      if (s.ws)
        for (const auto& [col, c] : s.columns)
          worksheet_set_column(s.ws, static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col),
                               c.width < 0 ? LXW_DEF_COL_WIDTH : c.width, formatum(&c, nullptr));
    m_lezarva = true;
    if (m_wb) {
      const lxw_error err = workbook_close(m_wb);
      // workbook_close frees the workbook even when it fails, so the destructor must not close it
      // again.
      m_wb = nullptr;
      if (err != LXW_NO_ERROR) {
        hibaJegyzes(QString::fromUtf8(lxw_strerror(err)));
        m_zarasEredmeny = err == LXW_ERROR_CREATING_XLSX_FILE || err == LXW_ERROR_CREATING_TMPFILE
                              ? XlsxMentes::Elutasitva
                              : XlsxMentes::Hiba;
      }
    }
    // The library may close without error although a cell was refused earlier; the save must fail
    // then too.
    if (!m_hiba.isEmpty() && m_zarasEredmeny == XlsxMentes::Rendben)
      m_zarasEredmeny = XlsxMentes::Hiba;
  }
  if (m_zarasEredmeny != XlsxMentes::Rendben && hiba)
    *hiba = m_hiba;
  return m_zarasEredmeny;
}

XlsxMentes XlsxIro::Mentes(const QString& fajl, QString* hiba) {
  // Written beside the target and renamed over it: a failed save leaves
  // neither a half file nor a damaged older one.
  const QFileInfo cel(fajl);
  // In the target's own folder, so that the rename stays within one file system.
  QTemporaryFile ideiglenes(cel.absolutePath() + QStringLiteral("/.") + cel.fileName() + QStringLiteral(".XXXXXX"));
  // Tested before the workbook is closed: when the target is refused here, writing can go on and
  // another name can be tried.
  if ((cel.exists() && !cel.isWritable()) || !ideiglenes.open()) {
    if (hiba)
      *hiba = QStringLiteral("A fájl nem írható: ") + fajl;
    return XlsxMentes::Elutasitva;
  }
  const XlsxMentes eredmeny = munkafuzetZaras(hiba);
  if (eredmeny != XlsxMentes::Rendben)
    return eredmeny;
  QFile munka(m_munkafajl->fileName());
  bool rendben = munka.open(QIODevice::ReadOnly);
  // Copied in pieces of 1 MiB. An empty read means either the end or an error, which is why
  // munka.error() is asked afterwards.
  for (QByteArray darab; rendben && !(darab = munka.read(1 << 20)).isEmpty();)
    rendben = ideiglenes.write(darab) == darab.size();
  rendben = rendben && munka.error() == QFileDevice::NoError && ideiglenes.flush();
  ideiglenes.close();
  if (!rendben) {
    if (hiba)
      *hiba = QStringLiteral("A fájl nem írható: ") + fajl;
    return XlsxMentes::Elutasitva;
  }
  // A QTemporaryFile is open to its owner only. The new file takes over the permissions of the one
  // it replaces, or gets the usual ones for a new file.
  ideiglenes.setPermissions(cel.exists() ? cel.permissions()
                                         : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  // QFile::rename would refuse a target that already exists.
  if (std::rename(QFile::encodeName(ideiglenes.fileName()).constData(), QFile::encodeName(fajl).constData()) != 0) {
    if (hiba)
      *hiba = QStringLiteral("A fájl nem írható: ") + fajl;
    return XlsxMentes::Elutasitva;
  }
  // Only now: on every earlier return the destructor still has to remove the temporary file.
  ideiglenes.setAutoRemove(false);
  return XlsxMentes::Rendben;
}
