#include "platform/spreadsheet/xlsxiro.h"

#include <xlsxwriter.h>

#include <QFileInfo>
#include <QFontMetricsF>
#include <QTemporaryFile>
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

lxw_datetime toLxw(const QDateTime& d) {
  return lxw_datetime{d.date().year(), d.date().month(), d.date().day(), d.time().hour(), d.time().minute(),
                      d.time().second() + d.time().msec() / 1000.0};
}

}  // namespace

XlsxIro::Sheet& XlsxIro::sheet() {
  if (m_sheets.empty())
    Munkalap(QStringLiteral("Munka1"));
  return m_sheets.back();
}

XlsxIro::Cell& XlsxIro::cell(int sor, int oszlop) { return sheet().cells[{sor, oszlop}]; }

void XlsxIro::Munkalap(const QString& nev) { m_sheets.push_back(Sheet{nev, {}, {}}); }

void XlsxIro::Szoveg(int sor, int oszlop, const QString& szoveg) {
  Cell& c = cell(sor, oszlop);
  c.kind = Kind::Text;
  c.text = szoveg;
}

void XlsxIro::Szam(int sor, int oszlop, double ertek) {
  Cell& c = cell(sor, oszlop);
  c.kind = Kind::Number;
  c.number = ertek;
}

void XlsxIro::Datum(int sor, int oszlop, const QDateTime& ertek) {
  Cell& c = cell(sor, oszlop);
  c.kind = Kind::Date;
  c.date = ertek;
}

void XlsxIro::Keplet(int sor, int oszlop, const QString& keplet) {
  Cell& c = cell(sor, oszlop);
  c.kind = Kind::Formula;
  c.text = keplet;
}

void XlsxIro::Ertek(int sor, int oszlop, const QVariant& ertek) {
  if (ertek.isNull() || !ertek.isValid())
    return;
  switch (ertek.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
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

void XlsxIro::OszlopFormatum(int oszlop, const QString& szamFormatum) { sheet().columns[oszlop].numFormat = szamFormatum; }

void XlsxIro::OszlopIgazitas(int oszlop, int xlsIgazitas) { sheet().columns[oszlop].align = xlsIgazitas; }

void XlsxIro::Felkover(int sor, int elsoOszlop, int utolsoOszlop) {
  for (int c = elsoOszlop; c <= utolsoOszlop; ++c)
    cell(sor, c).bold = true;
}

void XlsxIro::BetuMeret(int sor, int elsoOszlop, int utolsoOszlop, double meret) {
  for (int c = elsoOszlop; c <= utolsoOszlop; ++c)
    cell(sor, c).fontSize = meret;
}

void XlsxIro::Hatterszin(int sor, int elsoOszlop, int utolsoOszlop, QRgb szin) {
  for (int c = elsoOszlop; c <= utolsoOszlop; ++c)
    cell(sor, c).fill = szin | 0xff000000u;
}

void XlsxIro::OszlopokIgazitasa() {
  Sheet& s = sheet();
  std::map<int, int> longest;
  for (const auto& [pos, c] : s.cells) {
    int len = 0;
    if (c.kind == Kind::Text)
      for (const QString& line : c.text.split(QLatin1Char('\n')))
        len = std::max(len, static_cast<int>(line.size()));
    else if (c.kind == Kind::Number)
      len = static_cast<int>(QString::number(c.number, 'f', 2).size()) + 2;
    else if (c.kind == Kind::Date)
      len = 12;
    longest[pos.second] = std::max(longest[pos.second], len + (c.bold ? 2 : 1));
  }
  for (const auto& [col, len] : longest)
    s.columns[col].width = std::clamp(len * 1.1, 4.0, 100.0);
}

XlsxMentes XlsxIro::Mentes(const QString& fajl, QString* hiba) const {
  // Written beside the target and renamed over it: a failed save leaves
  // neither a half file nor a damaged older one.
  const QFileInfo cel(fajl);
  QTemporaryFile ideiglenes(cel.absolutePath() + QStringLiteral("/.") + cel.fileName() + QStringLiteral(".XXXXXX"));
  if ((cel.exists() && !cel.isWritable()) || !ideiglenes.open()) {
    if (hiba)
      *hiba = QStringLiteral("A fájl nem írható: ") + fajl;
    return XlsxMentes::Elutasitva;
  }
  ideiglenes.close();
  const XlsxMentes eredmeny = munkafuzetIras(ideiglenes.fileName(), hiba);
  if (eredmeny != XlsxMentes::Rendben)
    return eredmeny;
  ideiglenes.setPermissions(cel.exists() ? cel.permissions()
                                         : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  if (std::rename(QFile::encodeName(ideiglenes.fileName()).constData(), QFile::encodeName(fajl).constData()) != 0) {
    if (hiba)
      *hiba = QStringLiteral("A fájl nem írható: ") + fajl;
    return XlsxMentes::Elutasitva;
  }
  return XlsxMentes::Rendben;
}

XlsxMentes XlsxIro::munkafuzetIras(const QString& fajl, QString* hiba) const {
  lxw_workbook* wb = workbook_new(QFile::encodeName(fajl).constData());
  if (!wb) {
    if (hiba)
      *hiba = QStringLiteral("A munkafüzet nem hozható létre.");
    return XlsxMentes::Hiba;
  }
  // One format per column format, alignment, boldness, fill and font size.
  std::map<std::tuple<QString, int, bool, QRgb, double>, lxw_format*> formats;
  // Dates without a column format of their own show as dates all the same.
  auto formatFor = [&](const Column* col, bool bold, bool date = false, QRgb fill = 0,
                       double fontSize = 0) -> lxw_format* {
    QString numFormat = col ? col->numFormat : QString();
    if (numFormat.isEmpty() && date)
      numFormat = QStringLiteral("yyyy.mm.dd.");
    const auto key = std::make_tuple(numFormat, col ? col->align : 0, bold, fill, fontSize);
    if (!std::get<0>(key).isEmpty() || std::get<1>(key) || bold || fill || fontSize > 0) {
      lxw_format*& f = formats[key];
      if (!f) {
        f = workbook_add_format(wb);
        if (!std::get<0>(key).isEmpty())
          format_set_num_format(f, std::get<0>(key).toUtf8().constData());
        if (std::get<1>(key))
          format_set_align(f, lxwAlign(std::get<1>(key)));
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
    return nullptr;
  };
  // The cells are not copied: a long list's cells are most of the memory.
  static const std::vector<Sheet> ures{Sheet{QStringLiteral("Munka1"), {}, {}}};
  for (const Sheet& s : m_sheets.empty() ? ures : m_sheets) {
    lxw_worksheet* ws = workbook_add_worksheet(wb, s.name.toUtf8().constData());
    for (const auto& [col, c] : s.columns)
      worksheet_set_column(ws, static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col),
                           c.width < 0 ? LXW_DEF_COL_WIDTH : c.width, formatFor(&c, false));
    for (const auto& [pos, c] : s.cells) {
      const auto colIt = s.columns.find(pos.second);
      lxw_format* f =
          formatFor(colIt == s.columns.end() ? nullptr : &colIt->second, c.bold, c.kind == Kind::Date, c.fill,
                    c.fontSize);
      const auto row = static_cast<lxw_row_t>(pos.first);
      const auto col = static_cast<lxw_col_t>(pos.second);
      switch (c.kind) {
        case Kind::Empty:
          worksheet_write_blank(ws, row, col, f);
          break;
        case Kind::Text:
          worksheet_write_string(ws, row, col, c.text.toUtf8().constData(), f);
          break;
        case Kind::Number:
          worksheet_write_number(ws, row, col, c.number, f);
          break;
        case Kind::Date: {
          lxw_datetime dt = toLxw(c.date);
          worksheet_write_datetime(ws, row, col, &dt, f);
          break;
        }
        case Kind::Formula:
          worksheet_write_formula(ws, row, col, c.text.toUtf8().constData(), f);
          break;
      }
    }
  }
  const lxw_error err = workbook_close(wb);
  if (err == LXW_NO_ERROR)
    return XlsxMentes::Rendben;
  if (hiba)
    *hiba = QString::fromUtf8(lxw_strerror(err));
  return err == LXW_ERROR_CREATING_XLSX_FILE || err == LXW_ERROR_CREATING_TMPFILE ? XlsxMentes::Elutasitva
                                                                                   : XlsxMentes::Hiba;
}
