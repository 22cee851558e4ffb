#pragma once
// The laid-out report: pages of drawn items in page millimetres. The same
// pages are painted in the preview, on a printer and into PDF files.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <vector>

enum class RajzFajta { Szoveg, Rich, Vonal, Teglalap, Kep };

struct RajzoltElem {
  RajzFajta fajta = RajzFajta::Szoveg;
  QRectF hely;        // a line runs from the top left to the bottom right corner
  QString szoveg;     // one line of text; HTML for rich text
  QString betuNev;
  double betuMeret = 10;
  bool felkover = false, dolt = false, alahuzott = false;
  QColor szin = Qt::black;
  QColor kitoltes;    // rectangles
  Qt::Alignment igazitas = Qt::AlignLeft;
  double vastagsag = 0;  // pen width in mm; 0: no outline
  Qt::PenStyle tollStilus = Qt::SolidLine;
  QImage kep;
  QString elemNev;    // the item it was drawn for

  // The font as laid out: pixel sizes at the layout resolution.
  QFont Betu() const;
};

struct RiportOldal {
  int sorszam = 0;     // 1-based in the output
  int oldalszam = 0;   // as numbered on the page
  int oldalOsszes = 0;
  std::vector<RajzoltElem> elemek;

  // The texts of the page in reading order (top to bottom, left to right).
  QStringList Szovegek() const;
  // The first text item equal to the text; nullptr when none.
  const RajzoltElem* Szoveg(const QString& szoveg) const;
};

struct RiportDokumentum {
  QString nev;
  QSizeF papir;  // mm
  bool fekvo = false;
  QList<RiportOldal> oldalak;
};

// The layout resolution: text is measured and placed in these units.
constexpr double kRiportDpi = 720.0;
inline double MmPixel(double mm) { return mm * kRiportDpi / 25.4; }
inline double PixelMm(double px) { return px * 25.4 / kRiportDpi; }
