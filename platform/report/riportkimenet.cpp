/*
 * Turns a laid-out report, whose elements are placed in millimetres from the paper corner, into
 * painted pages, PDF files and print jobs. PDFIras and NyomtatoraKuldes each configure a device,
 * get the page numbers from OldalListaErtelmezes and pass both to paintPages, which scales the
 * painter from kRiportDpi to the device and calls OldalRajzolas for each page. The device is
 * configured before the painter begins on it, and a failed begin, page change or end becomes a
 * RiportHiba. PDFOpciok is shared state read during PDF painting, so the values set at that moment
 * count.
 */
#include "platform/report/riportkimenet.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <set>

#include "platform/report/betuk.h"

namespace {

QRectF toPixels(const QRectF& mm) { return QRectF(MmPixel(mm.left()), MmPixel(mm.top()), MmPixel(mm.width()), MmPixel(mm.height())); }

// Pictures go into PDF files at no more than the resolution asked for.
QImage pdfImage(const QImage& img, const QRectF& mm) {
  const int ppi = std::max(1, PDFOpciok().kepFelbontas);
  // At 150 ppi a place 50.8 mm square allows 300 x 300 pixels, so a 600 x 400 picture shrinks to
  // 300 x 200. A picture that already fits is not enlarged.
  const QSize most(qRound(mm.width() / 25.4 * ppi), qRound(mm.height() / 25.4 * ppi));
  if (img.width() <= most.width() && img.height() <= most.height())
    return img;
  return img.scaled(most, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Font and width are set as in richHeight of the layout engine, so the text wraps here as it did
// when its height was measured.
void drawRich(QPainter& p, const RajzoltElem& e, bool pdf) {
  QTextDocument doc;
  RiportSzovegDokumentumElokeszites(doc, e.Betu());
  doc.setHtml(e.szoveg);
  doc.setTextWidth(MmPixel(e.hely.width()));
  const QRectF r = toPixels(e.hely);
  if (pdf && PDFOpciok().richKepkent) {
    // As a picture at the PDF picture resolution.
    const double scale = PDFOpciok().kepFelbontas / kRiportDpi;
    QImage img((r.size() * scale).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter ip(&img);
    ip.scale(scale, scale);
    doc.drawContents(&ip);
    ip.end();
    p.drawImage(r, img);
    return;
  }
  p.save();
  p.translate(r.topLeft());
  doc.drawContents(&p, QRectF(QPointF(0, 0), r.size()));
  p.restore();
}

struct Tray {
  const char* name;
  QPrinter::PaperSource source;
};
const Tray kTrays[] = {{"Auto", QPrinter::Auto},         {"Upper", QPrinter::Upper},
                       {"Lower", QPrinter::Lower},       {"Middle", QPrinter::Middle},
                       {"Manual", QPrinter::Manual},     {"Envelope", QPrinter::Envelope},
                       {"Tractor", QPrinter::Tractor},   {"LargeCapacity", QPrinter::LargeCapacity},
                       {"Cassette", QPrinter::Cassette}, {"FormSource", QPrinter::FormSource}};

QPageLayout pageLayout(const RiportDokumentum& d) {
  // QPageSize wants the upright size, while papir is already turned for landscape: 297 x 210
  // becomes 210 x 297 plus Landscape. Margins are zero because element positions already include
  // the report's margins.
  const QSizeF portrait = d.fekvo ? d.papir.transposed() : d.papir;
  return QPageLayout(QPageSize(portrait, QPageSize::Millimeter), d.fekvo ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0));
}

// The painter's begin has opened the first page, so nextPage runs only between pages. The numbers
// are 1-based and must lie within oldalak, which OldalListaErtelmezes ensures.
void paintPages(QPainter& p, const RiportDokumentum& d, const QList<int>& pages, const std::function<bool()>& nextPage,
                double dpi, bool pdf) {
  bool first = true;
  for (int n : pages) {
    if (!first && !nextPage())
      throw RiportHiba(QStringLiteral("Nem sikerült új oldalt kezdeni."));
    first = false;
    p.save();
    p.scale(dpi / kRiportDpi, dpi / kRiportDpi);
    OldalRajzolas(p, d.oldalak[n - 1], pdf);
    p.restore();
  }
}

}  // namespace

QFont RajzoltElem::Betu() const {
  QFont f(betuNev);
  // Points become whole pixels at kRiportDpi, so the size does not depend on the device's own
  // resolution. Layout measures with this same font; changing it here moves line breaks too.
  f.setPixelSize(std::max(1, qRound(betuMeret * kRiportDpi / 72.0)));
  f.setBold(felkover);
  f.setItalic(dolt);
  f.setUnderline(alahuzott);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

// Sorts pointers, not the elements, because the order of elemek is the painting order. Rich text
// is left out.
QStringList RiportOldal::Szovegek() const {
  std::vector<const RajzoltElem*> texts;
  for (const RajzoltElem& e : elemek)
    if (e.fajta == RajzFajta::Szoveg)
      texts.push_back(&e);
  std::stable_sort(texts.begin(), texts.end(), [](const RajzoltElem* a, const RajzoltElem* b) {
    if (std::abs(a->hely.top() - b->hely.top()) > 0.5)
      return a->hely.top() < b->hely.top();
    return a->hely.left() < b->hely.left();
  });
  QStringList out;
  for (const RajzoltElem* e : texts)
    out << e->szoveg;
  return out;
}

const RajzoltElem* RiportOldal::Szoveg(const QString& szoveg) const {
  for (const RajzoltElem& e : elemek)
    if (e.fajta == RajzFajta::Szoveg && e.szoveg == szoveg)
      return &e;
  return nullptr;
}

PDFBeallitasok& PDFOpciok() {
  static PDFBeallitasok opciok;
  return opciok;
}

void OldalRajzolas(QPainter& festo, const RiportOldal& oldal, bool pdf) {
  festo.setRenderHint(QPainter::Antialiasing);
  festo.setRenderHint(QPainter::TextAntialiasing);
  for (const RajzoltElem& e : oldal.elemek) {
    const QRectF r = toPixels(e.hely);
    switch (e.fajta) {
      case RajzFajta::Szoveg:
        festo.setFont(e.Betu());
        festo.setPen(e.szin);
        // Wrapping and vertical placement were settled in layout, where each line got its own
        // element, so the text is drawn as a single line and may run past its rectangle.
        festo.drawText(r, static_cast<int>(e.igazitas | Qt::AlignVCenter | Qt::TextDontClip | Qt::TextSingleLine), e.szoveg);
        break;
      case RajzFajta::Rich:
        drawRich(festo, e, pdf);
        break;
      case RajzFajta::Vonal:
        festo.setPen(QPen(e.szin, MmPixel(e.vastagsag), e.tollStilus, Qt::FlatCap));
        // For a line, hely holds the start and end points as its corners, so its width or height
        // may be zero.
        festo.drawLine(r.topLeft(), r.bottomRight());
        break;
      case RajzFajta::Teglalap:
        // In Qt a pen of width 0 still draws a hairline, so no outline needs NoPen.
        festo.setPen(e.vastagsag > 0 ? QPen(e.szin, MmPixel(e.vastagsag)) : QPen(Qt::NoPen));
        festo.setBrush(e.kitoltes.isValid() ? QBrush(e.kitoltes) : QBrush(Qt::NoBrush));
        festo.drawRect(r);
        festo.setBrush(Qt::NoBrush);
        break;
      case RajzFajta::Kep:
        festo.drawImage(r, pdf ? pdfImage(e.kep, e.hely) : e.kep);
        break;
    }
  }
}

// Pages come in the order listed, and numbers out of range are dropped: "5,1-3,2,9" for 6 pages
// gives 5, 1, 2, 3. A list of separators alone gives no page.
QList<int> OldalListaErtelmezes(const QString& lista, int oldalSzam) {
  std::set<int> seen;
  QList<int> out;
  auto add = [&](int n) {
    if (n >= 1 && n <= oldalSzam && seen.insert(n).second)
      out << n;
  };
  if (lista.trimmed().isEmpty()) {
    for (int n = 1; n <= oldalSzam; ++n)
      add(n);
    return out;
  }
  for (const QString& part : lista.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts)) {
    const QString t = part.trimmed();
    if (!t.contains(QLatin1Char('-'))) {
      // Text that is not a number converts to 0, which add rejects.
      add(t.toInt());
      continue;
    }
    const QString from = t.section(QLatin1Char('-'), 0, 0).trimmed();
    const QString to = t.section(QLatin1Char('-'), 1).trimmed();
    const int a = from.isEmpty() ? 1 : from.toInt();
    const int b = to.isEmpty() ? oldalSzam : to.toInt();
    for (int n = a; n <= b; ++n)
      add(n);
  }
  return out;
}

void PDFIras(const RiportDokumentum& dokumentum, const QString& fajl) {
  QPdfWriter writer(fajl);
  // With the writer at the layout resolution, paintPages scales by about 1.
  writer.setResolution(static_cast<int>(kRiportDpi));
  writer.setPageLayout(pageLayout(dokumentum));
  writer.setTitle(dokumentum.nev);
  writer.setCreator(QStringLiteral("TERVANIX Lomvara"));
  QPainter p;
  if (!p.begin(&writer))
    throw RiportHiba(QStringLiteral("A PDF fájl nem írható: ") + fajl);
  paintPages(p, dokumentum, OldalListaErtelmezes(QString(), static_cast<int>(dokumentum.oldalak.size())),
             [&] { return writer.newPage(); }, writer.resolution(), true);
  if (!p.end())
    throw RiportHiba(QStringLiteral("A PDF fájl nem írható: ") + fajl);
}

void NyomtatoraKuldes(const RiportDokumentum& dokumentum, const NyomtatoBeallitas& beallitas) {
  QPrinter printer(QPrinter::HighResolution);
  // An output file takes precedence over the printer name; "Default" leaves the printer that Qt
  // chose.
  if (!beallitas.fajlba.isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(beallitas.fajlba);
  } else if (beallitas.nyomtatoNev != QLatin1String("Default")) {
    printer.setPrinterName(beallitas.nyomtatoNev);
  }
  printer.setDocName(dokumentum.nev);
  printer.setCreator(QStringLiteral("TERVANIX Lomvara"));
  printer.setFullPage(true);
  printer.setPageLayout(pageLayout(dokumentum));
  printer.setCopyCount(std::max(1, beallitas.peldanyszam));
  printer.setCollateCopies(beallitas.szetvalogatas);
  printer.setDuplex(beallitas.duplex ? QPrinter::DuplexLongSide : QPrinter::DuplexNone);
  // A name not in the table, such as "Default", leaves the paper source untouched.
  for (const Tray& t : kTrays)
    if (beallitas.talca == QLatin1String(t.name))
      printer.setPaperSource(t.source);
  const QList<int> pages = OldalListaErtelmezes(beallitas.oldalLista, static_cast<int>(dokumentum.oldalak.size()));
  // Leaving before begin means an empty selection starts no print job.
  if (pages.isEmpty())
    return;
  QPainter p;
  if (!p.begin(&printer))
    throw RiportHiba(QStringLiteral("A nyomtató nem érhető el: ") +
                     (beallitas.fajlba.isEmpty() ? beallitas.nyomtatoNev : beallitas.fajlba));
  paintPages(p, dokumentum, pages, [&] { return printer.newPage(); }, printer.resolution(),
             printer.outputFormat() == QPrinter::PdfFormat);
  if (!p.end())
    throw RiportHiba(QStringLiteral("A nyomtatás nem sikerült."));
}

QStringList NyomtatoNevek() {
  QStringList names{QStringLiteral("Default")};
  names << QPrinterInfo::availablePrinterNames();
  return names;
}

QStringList TalcaNevek() {
  // Qt names the trays it can select, not those a given printer has.
  QStringList names{QStringLiteral("Default")};
  for (const Tray& t : kTrays)
    names << QString::fromLatin1(t.name);
  return names;
}
