// Lays a report out into pages: bands flow down the page body, groups open
// and close on their break values, page headers, footers and repeated
// headers frame every page. A second pass runs when page counts or final
// totals are shown, with what the first pass counted.
#include <QDateTime>
#include <QTextDocument>
#include <QTextLayout>
#include <map>

#include "platform/report/betuk.h"
#include "platform/report/riport.h"
#include "platform/report/riportoldal.h"
#include "platform/report/szamformatum.h"
#include "platform/report/vonalkod.h"

namespace {

// Tolerance in millimetres, so that rounding in sums of heights does not push a band that exactly
// fits onto the next page.
constexpr double kEps = 0.01;

// What one pass leaves for the next.
struct PassResults {
  // Final values by element address and scope instance. The second pass finds them because it
  // walks the same Riport and hands out run, group and page numbers in the same order.
  std::map<std::pair<const RiportElem*, int>, double> finals;
  std::vector<int> segmentSizes;
};

// The state of one report (main or sub-report) while it flows.
struct Flow {
  // A Flow is a local variable of run or place, and m_repeats points to it, so its repeated
  // headers must be taken off the list before it ends.
  const Riport* riport = nullptr;
  const RiportAdatok* adatok = nullptr;
  int run = 0;
  int sor = 0;
  std::vector<int> groupInstance;
  std::vector<const RiportElem*> calcs;
};

struct BandLayout {
  double height = 0;
  std::vector<RajzoltElem> elems;  // band coordinates
};

struct Repeat {
  const RiportSav* band;
  Flow* flow;
  // The row the header was first printed with; repeats on later pages show that row again, not the
  // current one.
  int sor;
};

// Look-ahead values and page totals are known only after the last page, so the first pass prints
// them as 0.
bool needsSecondPass(const Riport& r) {
  bool needed = false;
  r.ElemekBejarasa([&](const RiportElem& e) {
    needed = needed || e.elore || e.valtozo == RendszerValtozo::OldalOsszes ||
             e.valtozo == RendszerValtozo::OldalPerOsszes;
  });
  return needed;
}

void collectCalcs(const RiportSav& band, std::vector<const RiportElem*>& out) {
  for (const RiportElem& e : band.elemek)
    if (e.szamitas != Szamitas::Nincs)
      out.push_back(&e);
}

QString defaultText(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::QDate:
      return v.toDate().toString(QStringLiteral("yyyy.MM.dd."));
    case QMetaType::QDateTime:
      return v.toDateTime().toString(QStringLiteral("yyyy.MM.dd. HH:mm"));
    case QMetaType::Double:
    case QMetaType::Float:
      // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3, with the
      // locale's decimal sign.
      return QLocale().toString(v.toDouble(), 'g', 15);
    default:
      return v.toString();
  }
}

// A null value prints as empty text even with a format. Text that reads as a number goes through
// the number mask; other text is returned unchanged and the format is ignored.
QString formatValue(const QVariant& v, const QString& format) {
  if (v.isNull() || !v.isValid())
    return {};
  if (format.isEmpty())
    return defaultText(v);
  switch (v.typeId()) {
    case QMetaType::QDate:
      return v.toDate().toString(format);
    case QMetaType::QDateTime:
      return v.toDateTime().toString(format);
    case QMetaType::QTime:
      return v.toTime().toString(format);
    default:
      break;
  }
  bool ok = false;
  const double d = v.toDouble(&ok);
  return ok ? SzamMaszkkal(d, format) : v.toString();
}

RajzoltElem textElem(const RiportElem& e) {
  RajzoltElem r;
  r.fajta = RajzFajta::Szoveg;
  r.betuNev = e.betuNev;
  r.betuMeret = e.betuMeret;
  r.felkover = e.felkover;
  r.dolt = e.dolt;
  r.alahuzott = e.alahuzott;
  r.szin = e.szin;
  // Only the horizontal part is kept, since emitText turns the vertical alignment into a position
  // and OldalRajzolas centres each line in its own height.
  r.igazitas = e.igazitas & Qt::AlignHorizontal_Mask;
  r.elemNev = e.nev;
  return r;
}

RajzoltElem lineElem(const QPointF& a, const QPointF& b, double width, Qt::PenStyle style, const QString& name) {
  RajzoltElem r;
  r.fajta = RajzFajta::Vonal;
  // The corners keep the direction from a to b and may span no width or height; cutPoint and cut
  // normalize before comparing.
  r.hely = QRectF(a, b);
  r.vastagsag = width;
  r.tollStilus = style;
  r.elemNev = name;
  return r;
}

RajzoltElem rectElem(const QRectF& rect, const QColor& fill, double width, const QString& name) {
  RajzoltElem r;
  r.fajta = RajzFajta::Teglalap;
  r.hely = rect;
  r.kitoltes = fill;
  r.vastagsag = width;
  r.elemNev = name;
  return r;
}

// Lines of the text at the width (mm), wrapped at word boundaries when asked.
QStringList textLines(const QString& text, const QFont& font, double widthMm, bool wrap) {
  QStringList lines;
  const QStringList paragraphs = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
  for (const QString& par : paragraphs) {
    // An empty paragraph still yields a line, so blank lines take up height: "a", an empty line
    // and "b" give three lines, and an empty text gives one.
    if (!wrap || par.isEmpty()) {
      lines << par;
      continue;
    }
    QTextLayout layout(par, font);
    QTextOption option;
    // Breaks between words where possible, but splits a word that is wider than the line by
    // itself.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(MmPixel(widthMm));
      lines << par.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
  }
  return lines;
}

// Rich text laid out at the width; the document's paint device has the
// layout resolution, so point sizes come out as on paper.
double richHeight(const QString& html, const QFont& font, double widthMm) {
  QTextDocument doc;
  // These steps have to stay the same as in drawRich, or the height reserved here will not match
  // what is painted.
  RiportSzovegDokumentumElokeszites(doc, font);
  doc.setHtml(html);
  doc.setTextWidth(MmPixel(widthMm));
  return PixelMm(doc.size().height());
}

// One layout pass over a report. Counters, pages and totals are not reset, so each pass needs its
// own object, and results is complete only after run has returned.
class Engine {
 public:
  Engine(const Riport& r, const PassResults* earlier) : m_riport(r), m_earlier(earlier) {}

  RiportDokumentum run() {
    m_doc.nev = m_riport.DokumentumNev;
    m_doc.papir = m_riport.PapirMeret();
    m_doc.fekvo = m_riport.Fekvo;
    // Called in each pass, as are the band callbacks elotte and utana, so state kept by callbacks
    // must start afresh here or the two passes will differ.
    if (m_riport.RiportKezdet)
      m_riport.RiportKezdet();
    Flow main = makeFlow(m_riport, m_riport.Adatok.get());
    // Headers and footers read the main flow, and newPage counts into the first segment, so both
    // must be in place before the first page opens.
    m_main = &main;
    m_segmentSizes.push_back(0);
    newPage(false);
    flowReport(main);
    finishPage();
    // Totals still running at the end have not reached m_finals yet; without this the last group
    // and the report total would be lacking in the second pass.
    flushCalcs();
    return m_doc;
  }

  PassResults results() const { return {m_finals, m_segmentSizes}; }

 private:
  Flow makeFlow(const Riport& r, const RiportAdatok* adatok) {
    Flow f;
    f.riport = &r;
    f.adatok = adatok;
    // Each run of a sub-report gets a new number, so its report-wide totals start from zero for
    // every row that prints it.
    f.run = m_runCounter++;
    f.groupInstance.assign(r.Csoportok.size(), -1);
    for (const RiportSav* s : {&r.Cim, &r.OldalFejlec, &r.OszlopFejlec, &r.Reszlet, &r.Osszesito, &r.OldalLablec})
      collectCalcs(*s, f.calcs);
    for (const RiportCsoport& g : r.Csoportok) {
      collectCalcs(g.fejlec, f.calcs);
      collectCalcs(g.lablec, f.calcs);
    }
    return f;
  }

  double pageHeight() const { return m_doc.papir.height(); }
  double bodyTop() const { return m_riport.MargoFelso; }
  double footerHeight() const { return m_riport.OldalLablec.Hasznalt() ? m_riport.OldalLablec.magassag : 0; }
  // The footer's designed height is reserved at the foot of the page: 297 mm of paper, a 10 mm
  // margin and a 15 mm footer end the body at 272 mm, which is where finishPage puts the footer.
  double bodyBottom() const { return pageHeight() - m_riport.MargoAlso - footerHeight(); }
  // Sub-reports also start at the main report's left margin.
  double left(const Flow&) const { return m_riport.MargoBal; }

  RiportKornyezet context(const Flow& f, int sor) const {
    RiportKornyezet k;
    k.riport = f.riport;
    k.adatok = f.adatok;
    k.sor = sor;
    // The current page is already in the list, so its size is the 1-based page number. With a
    // segment starting at page 4, page 5 gets the number 2.
    k.abszolutOldal = static_cast<int>(m_doc.oldalak.size());
    k.oldalszam = k.abszolutOldal - m_segmentStart + 1;
    k.oldalOsszes = m_earlier && m_segment < static_cast<int>(m_earlier->segmentSizes.size())
                        ? m_earlier->segmentSizes[m_segment]
                        : 0;
    return k;
  }

  // Scope instance of a calculation item: the report run, the page or the
  // group occurrence.
  int instanceOf(const RiportElem& e, const Flow& f) const {
    switch (e.hatokor) {
      case Hatokor::Oldal:
        return static_cast<int>(m_doc.oldalak.size());
      case Hatokor::Csoport:
        // Group instances come from one counter shared by the main report and sub-reports, so two
        // occurrences never share a number. Before the group opens, or with an index out of range,
        // the result is -1.
        return e.csoport >= 0 && e.csoport < static_cast<int>(f.groupInstance.size()) ? f.groupInstance[e.csoport] : -1;
      case Hatokor::Riport:
      default:
        return f.run;
    }
  }

  struct Acc {
    int instance = -1;
    double value = 0;
  };

  // Runs after the row's detail band is placed. If that band moves to a new page, the old page's
  // footer is painted first and its page total rightly lacks the row.
  void accumulate(const Flow& f) {
    const RiportKornyezet k = context(f, f.sor);
    for (const RiportElem* e : f.calcs) {
      Acc& acc = m_acc[e];
      const int inst = instanceOf(*e, f);
      // A new instance closes the previous total. Three rows of 10 in group 0 leave 30 in
      // m_finals, and the first row of the next group starts again from 0.
      if (acc.instance != inst) {
        if (acc.instance >= 0 || acc.value != 0)
          m_finals[{e, acc.instance}] = acc.value;
        acc = Acc{inst, 0};
      }
      // Counting takes in each row whatever its value; otherwise values are summed, and null or
      // non-numeric text adds 0.
      if (e->szamitas == Szamitas::Darab) {
        acc.value += 1;
      } else {
        const QVariant v = e->kifejezes ? e->kifejezes(k) : k.Mezo(e->mezo);
        acc.value += v.toDouble();
      }
    }
  }

  void flushCalcs() {
    for (const auto& [e, acc] : m_acc)
      m_finals[{e, acc.instance}] = acc.value;
  }

  // Look-ahead items read the first pass, so a group header can show the total of rows still to
  // come. Others give the running total, or 0 when no row has been counted yet for the current
  // page, group or run.
  double calcValue(const RiportElem& e, const Flow& f) const {
    const int inst = instanceOf(e, f);
    if (e.elore) {
      if (!m_earlier)
        return 0;
      auto it = m_earlier->finals.find({&e, inst});
      return it == m_earlier->finals.end() ? 0 : it->second;
    }
    auto it = m_acc.find(&e);
    return it != m_acc.end() && it->second.instance == inst ? it->second.value : 0;
  }

  // The first source that is set wins: calculation, system variable, expression, field, then the
  // fixed text.
  QVariant itemValue(const RiportElem& e, const Flow& f, const RiportKornyezet& k) const {
    if (e.szamitas != Szamitas::Nincs)
      return calcValue(e, f);
    switch (e.valtozo) {
      case RendszerValtozo::Oldalszam:
        return k.oldalszam;
      case RendszerValtozo::OldalOsszes:
        return k.oldalOsszes;
      case RendszerValtozo::OldalPerOsszes:
        return QStringLiteral("%1/%2").arg(k.oldalszam).arg(k.oldalOsszes);
      case RendszerValtozo::Datum:
        return QDate::currentDate();
      case RendszerValtozo::Ido:
        return QTime::currentTime();
      case RendszerValtozo::DatumIdo:
        return QDateTime::currentDateTime();
      case RendszerValtozo::Nincs:
        break;
    }
    if (e.kifejezes)
      return e.kifejezes(k);
    if (!e.mezo.isEmpty())
      return k.Mezo(e.mezo);
    return e.szoveg;
  }

  QString itemText(const RiportElem& e, const Flow& f, const RiportKornyezet& k) const {
    const QVariant v = itemValue(e, f, k);
    if (e.valtozo == RendszerValtozo::Datum && e.formatum.isEmpty())
      return v.toDate().toString(QStringLiteral("yyyy.MM.dd."));
    return formatValue(v, e.formatum);
  }

  // Measured item: its lines or its natural height.
  struct Measured {
    const RiportElem* elem;
    QStringList lines;
    QString text;
    QVariant value;
    double natural = 0;
    // Growth is the height needed beyond the designed rectangle; shift is how far growing items
    // above push this one down.
    double growth = 0;
    double shift = 0;
  };

  Measured measure(const RiportElem& e, const Flow& f, const RiportKornyezet& k) const {
    Measured m{&e, {}, {}, e.hely.height()};
    if (e.fajta == ElemFajta::Szoveg) {
      m.text = itemText(e, f, k);
      const QFont font = textElem(e).Betu();
      m.lines = textLines(m.text, font, e.hely.width(), e.sortores);
      // Lines are measured at the designed font size, even when emitText later shrinks the font to
      // fit. Three lines of 5 mm in a stretchable 10 mm box give a growth of 5 mm.
      const double lh = PixelMm(QFontMetricsF(font).lineSpacing());
      m.natural = lh * m.lines.size();
    } else if (e.fajta == ElemFajta::Rich) {
      m.text = itemValue(e, f, k).toString();
      m.natural = richHeight(m.text, textElem(e).Betu(), e.hely.width());
    } else if (e.fajta == ElemFajta::Vonalkod || e.fajta == ElemFajta::QRKod || e.fajta == ElemFajta::Kep) {
      m.value = itemValue(e, f, k);
      m.text = m.value.toString();
    }
    if (e.nyujthato)
      m.growth = std::max(0.0, m.natural - e.hely.height());
    return m;
  }

  BandLayout layout(const RiportSav& band, const Flow& f, int sor) const {
    BandLayout out;
    const RiportKornyezet k = context(f, sor);
    std::vector<Measured> items;
    for (const RiportElem& e : band.elemek)
      if (e.lathato && (!e.feltetel || e.feltetel(k)))
        items.push_back(measure(e, f, k));
    // Going from top to bottom means the shift of an item above is final before it is used for
    // those below.
    std::sort(items.begin(), items.end(),
              [](const Measured& a, const Measured& b) { return a.elem->hely.top() < b.elem->hely.top(); });
    double maxDelta = 0;
    for (Measured& m : items) {
      for (const Measured& s : items)
        if (&s != &m && s.elem->nyujthato && s.elem->hely.bottom() <= m.elem->hely.top() + kEps)
          m.shift = std::max(m.shift, s.shift + s.growth);
      if (m.elem->nyujthato)
        maxDelta = std::max(maxDelta, m.shift + m.growth);
    }
    // The band grows by the largest change, which keeps the designed space under its items: in a
    // 10 mm band, an item from 2 to 7 mm growing by 5 gives 15 mm. The loop below then covers
    // items that reach past the band's edge.
    out.height = band.magassag + maxDelta;
    for (const Measured& m : items)
      out.height = std::max(out.height, m.elem->hely.bottom() + m.shift + m.growth);
    for (const Measured& m : items) {
      QRectF rect = m.elem->hely.translated(0, m.shift);
      // Elements that follow the band height can be sized only now, when growth is known. They end
      // where the regions begin.
      rect.setHeight(m.elem->savMagassag ? out.height - rect.top() : rect.height() + m.growth);
      emitItem(m, rect, out.elems);
    }
    // Regions are stacked below the band and laid out recursively, each moved down by the height
    // so far. Their elotte runs with each layout, so twice when place moves the band to a new
    // page.
    for (const RiportSav& region : band.regiok) {
      if (!visible(region, f, sor))
        continue;
      if (region.elotte)
        region.elotte(k);
      BandLayout part = layout(region, f, sor);
      for (RajzoltElem& e : part.elems) {
        e.hely.translate(0, out.height);
        out.elems.push_back(std::move(e));
      }
      out.height += part.height;
    }
    return out;
  }

  // The background goes first because elements are painted in list order; lines and text must lie
  // over it.
  void emitFrame(const RiportElem& e, const QRectF& r, std::vector<RajzoltElem>& out) const {
    if (e.hatter.isValid())
      out.push_back(rectElem(r, e.hatter, 0, e.nev));
    if (e.keret & KeretFelso)
      out.push_back(lineElem(r.topLeft(), r.topRight(), e.vastagsag, e.tollStilus, e.nev));
    if (e.keret & KeretAlso)
      out.push_back(lineElem(r.bottomLeft(), r.bottomRight(), e.vastagsag, e.tollStilus, e.nev));
    if (e.keret & KeretBal)
      out.push_back(lineElem(r.topLeft(), r.bottomLeft(), e.vastagsag, e.tollStilus, e.nev));
    if (e.keret & KeretJobb)
      out.push_back(lineElem(r.topRight(), r.bottomRight(), e.vastagsag, e.tollStilus, e.nev));
  }

  // The size at which the widest line fits the width, down to 60 % of the
  // element's size.
  static double illesztettMeret(const RajzoltElem& proto, const QStringList& lines, double widthMm) {
    const QFontMetricsF metrics(proto.Betu());
    double meret = proto.betuMeret;
    for (const QString& line : lines) {
      const double w = PixelMm(metrics.horizontalAdvance(line));
      // At size 10, a 50 mm line in 40 mm of width gives size 8. A 100 mm line would give 4, but
      // the limit keeps it at 6.
      if (w > widthMm)
        meret = std::min(meret, proto.betuMeret * widthMm / w);
    }
    return std::max(meret, proto.betuMeret * 0.6);
  }

  void emitText(const Measured& m, const QRectF& r, std::vector<RajzoltElem>& out) const {
    const RiportElem& e = *m.elem;
    RajzoltElem proto = textElem(e);
    if (e.illesztes)
      proto.betuMeret = illesztettMeret(proto, m.lines, r.width());
    // The spacing is taken again from the possibly reduced font. Two lines of 5 mm centred in 20
    // mm start 5 mm below the top.
    const double lh = PixelMm(QFontMetricsF(proto.Betu()).lineSpacing());
    const double block = lh * m.lines.size();
    double y = r.top();
    if (e.igazitas & Qt::AlignBottom)
      y = r.bottom() - block;
    else if (e.igazitas & Qt::AlignVCenter)
      y = r.top() + (r.height() - block) / 2;
    // Each line becomes an element of its own, which lets cutPoint break a tall band between
    // lines. Blank lines only advance the position.
    for (const QString& line : m.lines) {
      if (!line.isEmpty()) {
        RajzoltElem t = proto;
        t.hely = QRectF(r.left(), y, r.width(), lh);
        t.szoveg = line;
        out.push_back(t);
      }
      y += lh;
    }
  }

  void emitLine(const RiportElem& e, const QRectF& r, std::vector<RajzoltElem>& out) const {
    if (e.tollStilus == Qt::NoPen)
      return;
    const bool horizontal = e.pozicio == VonalPozicio::Felso || e.pozicio == VonalPozicio::Also;
    // Distance between the centres of a double line: 0.5 mm for a pen 0.2 mm wide.
    const double gap = e.vastagsag * 2.5;
    // The second line of a double line lies inside the rectangle.
    const int dir = e.pozicio == VonalPozicio::Felso || e.pozicio == VonalPozicio::Bal ? 1 : -1;
    for (int i = 0; i < (e.dupla ? 2 : 1); ++i) {
      const double off = i * gap * dir;
      if (horizontal) {
        const double y = (e.pozicio == VonalPozicio::Felso ? r.top() : r.bottom()) + off;
        out.push_back(lineElem({r.left(), y}, {r.right(), y}, e.vastagsag, e.tollStilus, e.nev));
      } else {
        const double x = (e.pozicio == VonalPozicio::Bal ? r.left() : r.right()) + off;
        out.push_back(lineElem({x, r.top()}, {x, r.bottom()}, e.vastagsag, e.tollStilus, e.nev));
      }
    }
  }

  // Runs of set modules of one row become bars.
  static void emitModules(const QList<bool>& row, double x0, double y, double module, double height,
                          const QString& name, std::vector<RajzoltElem>& out) {
    for (int i = 0; i < row.size();) {
      if (!row[i]) {
        ++i;
        continue;
      }
      int j = i;
      while (j < row.size() && row[j])
        ++j;
      // One rectangle per run avoids antialiased seams between neighbouring modules. A row of 1,
      // 1, 0, 1 gives a bar two modules wide and, three modules from the start, a single one.
      out.push_back(rectElem(QRectF(x0 + i * module, y, (j - i) * module, height), Qt::black, 0, name));
      i = j;
    }
  }

  void emitBarcode(const Measured& m, const QRectF& r, std::vector<RajzoltElem>& out) const {
    const RiportElem& e = *m.elem;
    const QString pattern = e.vonalkodFajta == VonalkodFajta::Ean13 ? Ean13Minta(m.text) : Code128Minta(m.text);
    // Without a pattern nothing is drawn, not even the caption.
    if (pattern.isEmpty())
      return;
    QList<bool> row;
    for (QChar c : pattern)
      row << (c == QLatin1Char('1'));
    // Quiet zones of ten modules on both sides.
    const double module = r.width() / (pattern.size() + 20);
    RajzoltElem caption = textElem(e);
    const double textHeight = e.vonalkodSzoveg ? PixelMm(QFontMetricsF(caption.Betu()).lineSpacing()) : 0;
    emitModules(row, r.left() + 10 * module, r.top(), module, r.height() - textHeight, e.nev, out);
    if (e.vonalkodSzoveg) {
      caption.hely = QRectF(r.left(), r.bottom() - textHeight, r.width(), textHeight);
      caption.igazitas = Qt::AlignHCenter;
      // Twelve digits lack the EAN-13 check digit, so it is added to the caption.
      caption.szoveg = e.vonalkodFajta == VonalkodFajta::Ean13 && m.text.size() == 12
                           ? m.text + QString::number(Ean13Ellenorzo(m.text))
                           : m.text;
      out.push_back(caption);
    }
  }

  void emitQr(const Measured& m, const QRectF& r, std::vector<RajzoltElem>& out) const {
    const QList<QList<bool>> matrix = QRMinta(m.text);
    if (matrix.isEmpty())
      return;
    // Four modules of quiet zone around the code.
    const int n = static_cast<int>(matrix.size()) + 8;
    // The smaller side sets the module size and the code is centred. For 21 modules in 58 x 70 mm,
    // n is 29 and a module 2 mm, so the code starts 8 mm from the left and 14 mm from the top.
    const double module = std::min(r.width(), r.height()) / n;
    const double x0 = r.left() + (r.width() - module * n) / 2 + 4 * module;
    const double y0 = r.top() + (r.height() - module * n) / 2 + 4 * module;
    for (int y = 0; y < matrix.size(); ++y)
      emitModules(matrix[y], x0, y0 + y * module, module, module, m.elem->nev, out);
  }

  void emitImage(const Measured& m, const QRectF& r, std::vector<RajzoltElem>& out) const {
    const RiportElem& e = *m.elem;
    QImage img = e.kep;
    // The element's own picture comes first, then a QImage value, then bytes decoded as an image
    // file. If none gives a picture, nothing is drawn.
    if (img.isNull())
      img = m.value.typeId() == QMetaType::QImage ? m.value.value<QImage>() : QImage::fromData(m.value.toByteArray());
    if (img.isNull())
      return;
    QRectF target = r;
    if (e.aranyTartas) {
      QSizeF s = img.size();
      s.scale(r.size(), Qt::KeepAspectRatio);
      // Centres the scaled picture: 400 x 200 pixels in 40 x 40 mm fill 40 x 20 mm, 10 mm below
      // the top.
      target = QRectF(r.left() + (r.width() - s.width()) / 2, r.top() + (r.height() - s.height()) / 2, s.width(), s.height());
    }
    RajzoltElem k;
    k.fajta = RajzFajta::Kep;
    k.hely = target;
    k.kep = img;
    k.elemNev = e.nev;
    out.push_back(k);
  }

  void emitItem(const Measured& m, const QRectF& r, std::vector<RajzoltElem>& out) const {
    const RiportElem& e = *m.elem;
    switch (e.fajta) {
      case ElemFajta::Szoveg:
        emitFrame(e, r, out);
        emitText(m, r, out);
        break;
      case ElemFajta::Rich: {
        emitFrame(e, r, out);
        RajzoltElem t = textElem(e);
        t.fajta = RajzFajta::Rich;
        t.hely = r;
        t.szoveg = m.text;
        out.push_back(t);
        break;
      }
      case ElemFajta::Vonal:
        emitLine(e, r, out);
        break;
      case ElemFajta::Doboz:
        out.push_back(rectElem(r, e.hatter, e.tollStilus == Qt::NoPen ? 0 : e.vastagsag, e.nev));
        break;
      case ElemFajta::Kep:
        emitImage(m, r, out);
        break;
      case ElemFajta::Vonalkod:
        emitBarcode(m, r, out);
        break;
      case ElemFajta::QRKod:
        emitQr(m, r, out);
        break;
    }
  }

  RiportOldal& page() { return m_doc.oldalak.back(); }

  void put(const std::vector<RajzoltElem>& elems, double x, double y) {
    for (RajzoltElem e : elems) {
      e.hely.translate(x, y);
      page().elemek.push_back(std::move(e));
    }
  }

  void newPage(bool restartNumbers) {
    // The old page's footer has to be laid out before the page list and the segment change,
    // because its page number and page totals come from them.
    if (!m_doc.oldalak.isEmpty())
      finishPage();
    if (restartNumbers && !m_doc.oldalak.isEmpty()) {
      ++m_segment;
      m_segmentSizes.push_back(0);
      m_segmentStart = static_cast<int>(m_doc.oldalak.size()) + 1;
    }
    RiportOldal p;
    p.sorszam = static_cast<int>(m_doc.oldalak.size()) + 1;
    p.oldalszam = p.sorszam - m_segmentStart + 1;
    p.oldalOsszes = m_earlier && m_segment < static_cast<int>(m_earlier->segmentSizes.size())
                        ? m_earlier->segmentSizes[m_segment]
                        : 0;
    // The page is added before its headers are placed, since context takes the page number from
    // the list and put paints onto the last page.
    m_doc.oldalak.push_back(std::move(p));
    ++m_segmentSizes[m_segment];
    m_y = bodyTop();
    // Headers do not count as body. This keeps place from opening yet another page for a band that
    // is too tall even for an empty one.
    m_pageHasBody = false;
    m_pageFinished = false;
    if (m_riport.OldalFejlec.Hasznalt())
      placeFixed(m_riport.OldalFejlec, *m_main, m_main->sor);
    // Repeats come in the order they were opened, column headers before groups and outer groups
    // before inner ones.
    for (const Repeat& r : m_repeats)
      placeFixed(*r.band, *r.flow, r.sor);
  }

  // Throws the fresh page away and starts again with new page numbers.
  void restartPageNumbers() {
    if (m_pageHasBody) {
      newPage(true);
      return;
    }
    // The fresh page already starts a segment, so its numbering is right as it stands.
    if (m_segmentStart == static_cast<int>(m_doc.oldalak.size()))
      return;
    m_doc.oldalak.removeLast();
    --m_segmentSizes[m_segment];
    // The page now last in the list has its footer already; marking it finished stops newPage from
    // painting a second one.
    m_pageFinished = true;
    newPage(true);
  }

  void finishPage() {
    if (m_pageFinished)
      return;
    m_pageFinished = true;
    if (!m_riport.OldalLablec.Hasznalt())
      return;
    const BandLayout l = layout(m_riport.OldalLablec, *m_main, m_main->sor);
    put(l.elems, m_riport.MargoBal, pageHeight() - m_riport.MargoAlso - m_riport.OldalLablec.magassag);
  }

  bool visible(const RiportSav& band, const Flow& f, int sor) const {
    return band.Hasznalt() && (!band.feltetel || band.feltetel(context(f, sor)));
  }

  // Page headers and repeated headers: placed where the page is, no breaks.
  void placeFixed(const RiportSav& band, const Flow& f, int sor) {
    if (!visible(band, f, sor))
      return;
    const RiportKornyezet k = context(f, sor);
    if (band.elotte)
      band.elotte(k);
    const BandLayout l = layout(band, f, sor);
    put(l.elems, left(f), m_y);
    m_y += l.height;
    if (band.utana)
      band.utana(k);
  }

  // Where a band too tall for the room is cut: above the first line of text
  // or picture that the room would cut through.
  static double cutPoint(const std::vector<RajzoltElem>& elems, double room) {
    double at = room;
    for (const RajzoltElem& e : elems) {
      const QRectF r = e.hely.normalized();
      const bool whole = e.fajta == RajzFajta::Szoveg || e.fajta == RajzFajta::Kep || e.fajta == RajzFajta::Rich;
      // With 50 mm of room, a text line from 48 to 53 mm moves the cut up to 48 mm.
      if (whole && r.top() < room - kEps && r.bottom() > room + kEps)
        at = std::min(at, r.top());
    }
    // A cut at the very top would move nothing and place would loop forever, so the full room is
    // used instead.
    return at > kEps ? at : room;
  }

  // Splits a band at the cut: what lies above stays, the rest moves up onto
  // the next page; lines and boxes through the cut are split in two.
  static std::vector<RajzoltElem> cut(std::vector<RajzoltElem>& elems, double at) {
    std::vector<RajzoltElem> now, later;
    for (RajzoltElem& e : elems) {
      const QRectF r = e.hely.normalized();
      if (r.bottom() <= at + kEps) {
        now.push_back(e);
      } else if (r.top() >= at - kEps) {
        e.hely.translate(0, -at);
        later.push_back(e);
      } else if (e.fajta == RajzFajta::Szoveg || e.fajta == RajzFajta::Kep || e.fajta == RajzFajta::Rich) {
        // Such an element either ends within the room, though below the raised cut, or starts at
        // the top and cannot be moved; it stays whole on this page.
        now.push_back(e);
      } else {
        RajzoltElem top = e, bottom = e;
        // A box from 40 to 70 mm cut at 50 leaves 40 to 50 on this page and becomes 0 to 20 on the
        // next.
        top.hely = QRectF(e.hely.left(), e.hely.top(), e.hely.width(), at - e.hely.top());
        bottom.hely = QRectF(e.hely.left(), 0, e.hely.width(), e.hely.bottom() - at);
        now.push_back(top);
        later.push_back(bottom);
      }
    }
    elems = std::move(later);
    return now;
  }

  // Places a flowing band, breaking the page where needed, then runs its sub-reports below it. A
  // band that does not fit moves whole to a new page; it is split only if it is too tall for a
  // page without body bands.
  void place(const RiportSav& band, Flow& f, int sor) {
    if (!visible(band, f, sor))
      return;
    if (band.ujOldalElotte && m_pageHasBody)
      newPage(false);
    if (band.elotte)
      band.elotte(context(f, sor));
    BandLayout l = layout(band, f, sor);
    if (m_y + l.height > bodyBottom() + kEps && m_pageHasBody) {
      // The new page changes page numbers and page totals, so the band is laid out again. Its
      // elotte therefore runs twice for the same row and must allow for that.
      newPage(false);
      if (band.elotte)
        band.elotte(context(f, sor));
      l = layout(band, f, sor);
    }
    // Taken before any split, so utana gets the page on which the band began.
    const RiportKornyezet start = context(f, sor);
    double y = m_y;
    if (band.lapAljara && m_y + l.height <= bodyBottom() + kEps)
      y = bodyBottom() - l.height;
    // A 300 mm band with 250 mm of room puts 250 mm here and 50 mm on the next page. If headers
    // leave no room at all, the loop stops and the band is placed as it is.
    while (y + l.height > bodyBottom() + kEps && bodyBottom() - y > kEps) {
      const double at = cutPoint(l.elems, bodyBottom() - y);
      put(cut(l.elems, at), left(f), y);
      l.height -= at;
      newPage(false);
      y = m_y;
    }
    put(l.elems, left(f), y);
    m_y = y + l.height;
    m_pageHasBody = true;
    if (band.utana)
      band.utana(start);
    for (const RiportAlriport& a : band.alriportok) {
      // The pointer keeps the rows alive while the child flow reads them. Without rows the
      // sub-report is laid out once, as flowReport then assumes a single row.
      const std::shared_ptr<const RiportAdatok> rows = a.adatok ? a.adatok(context(f, sor)) : nullptr;
      Flow child = makeFlow(*a.riport, rows.get());
      flowReport(child);
    }
  }

  void openGroup(Flow& f, int g) {
    const RiportCsoport& grp = f.riport->Csoportok[g];
    // The number is taken before the header is placed, so that a look-ahead total in the header
    // finds this occurrence.
    f.groupInstance[g] = m_groupCounter++;
    if (grp.oldalszamUjra)
      restartPageNumbers();
    else if (grp.ujOldal && m_pageHasBody)
      newPage(false);
    place(grp.fejlec, f, f.sor);
    // Added only after the header is placed; otherwise a page break during placing would print it
    // twice.
    if (grp.fejlecIsmetles)
      m_repeats.push_back({&grp.fejlec, &f, f.sor});
  }

  void closeGroup(Flow& f, int g) {
    const RiportCsoport& grp = f.riport->Csoportok[g];
    if (grp.fejlecIsmetles && !m_repeats.empty())
      m_repeats.pop_back();
    place(grp.lablec, f, f.sor);
  }

  // Index of the outermost group whose key changed, or the number of groups when none did. Keys
  // are compared with the previous row only, so rows must arrive ordered by group: a key that
  // returns later opens a new group.
  int firstBreak(const Flow& f, int sor) const {
    const int groups = static_cast<int>(f.riport->Csoportok.size());
    if (sor == 0)
      return 0;
    for (int g = 0; g < groups; ++g) {
      const RiportCsoport& grp = f.riport->Csoportok[g];
      if (grp.Kulcs(context(f, sor)) != grp.Kulcs(context(f, sor - 1)))
        return g;
    }
    return groups;
  }

  void flowReport(Flow& f) {
    const Riport& r = *f.riport;
    // A report without data prints its detail band once; one with zero rows prints its title,
    // column header and summary, but no groups.
    const int rows = f.adatok ? f.adatok->SorSzam() : 1;
    const int groups = static_cast<int>(r.Csoportok.size());
    f.sor = 0;
    place(r.Cim, f, 0);
    place(r.OszlopFejlec, f, 0);
    const bool repeatColumns = visible(r.OszlopFejlec, f, 0);
    if (repeatColumns)
      m_repeats.push_back({&r.OszlopFejlec, &f, 0});
    for (int sor = 0; sor < rows; ++sor) {
      // All groups from the break inwards close and reopen, even if their own key is unchanged:
      // from (A, 1) to (B, 1) both levels restart.
      const int brk = firstBreak(f, sor);
      if (sor > 0)
        for (int g = groups - 1; g >= brk; --g)
          closeGroup(f, g);
      // Set only after the groups have closed, so their footers still show the last row of the
      // closing group.
      f.sor = sor;
      for (int g = brk; g < groups; ++g)
        openGroup(f, g);
      place(r.Reszlet, f, sor);
      accumulate(f);
    }
    if (rows > 0)
      for (int g = groups - 1; g >= 0; --g)
        closeGroup(f, g);
    // Done before the summary, which therefore gets no column header on a new page, and before the
    // flow that the entry points to goes away.
    if (repeatColumns)
      m_repeats.erase(std::remove_if(m_repeats.begin(), m_repeats.end(),
                                     [&](const Repeat& x) { return x.band == &r.OszlopFejlec && x.flow == &f; }),
                      m_repeats.end());
    place(r.Osszesito, f, std::max(0, rows - 1));
  }

  const Riport& m_riport;
  const PassResults* m_earlier;
  RiportDokumentum m_doc;
  Flow* m_main = nullptr;
  // Top of the next band, in millimetres from the paper's upper edge.
  double m_y = 0;
  bool m_pageHasBody = false;
  bool m_pageFinished = false;
  int m_segment = 0;
  // Absolute 1-based number of the page on which the current numbering began.
  int m_segmentStart = 1;
  std::vector<int> m_segmentSizes;
  int m_runCounter = 0;
  int m_groupCounter = 0;
  std::vector<Repeat> m_repeats;
  // Keyed by element address, so the report's elements must stay in place while a document is
  // generated.
  std::map<const RiportElem*, Acc> m_acc;
  std::map<std::pair<const RiportElem*, int>, double> m_finals;
};

}  // namespace

RiportDokumentum Riport::Generalas() const {
  RiportBetuHelyettesitesek();
  Engine first(*this, nullptr);
  RiportDokumentum doc = first.run();
  if (!needsSecondPass(*this))
    return doc;
  // The second engine keeps a pointer to these results, so they have to outlive its run.
  const PassResults results = first.results();
  Engine second(*this, &results);
  return second.run();
}
