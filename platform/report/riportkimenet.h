#pragma once
// The outputs of a laid-out report: painting a page, PDF files and printers.
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/report/riport.h"
#include "platform/report/riportoldal.h"

class QPainter;

// Options of PDF output, set from the user's settings.
struct PDFBeallitasok {
  bool betuBeagyazas = true;  // Qt always embeds the used glyphs
  int kepFelbontas = 150;     // pictures are stored at most at this many pixels per inch
  bool richKepkent = true;    // rich text drawn as a picture
};
PDFBeallitasok& PDFOpciok();

// Paints the page on a painter whose unit is one pixel at kRiportDpi.
void OldalRajzolas(QPainter& festo, const RiportOldal& oldal, bool pdf = false);

// The pages to print of "1-3,5" style lists (1-based, in order, without
// repeats); an empty list gives every page. "4-" runs to the last page.
QList<int> OldalListaErtelmezes(const QString& lista, int oldalSzam);

// Writes the pages into a PDF file; throws RiportHiba when it cannot.
void PDFIras(const RiportDokumentum& dokumentum, const QString& fajl);
// Prints the pages (those of the page list) with the set-up; throws
// RiportHiba when the printer cannot be opened.
void NyomtatoraKuldes(const RiportDokumentum& dokumentum, const NyomtatoBeallitas& beallitas);

// The printers of the system; "Default" stands for the default printer.
QStringList NyomtatoNevek();
// The paper trays printing can select; "Default" first.
QStringList TalcaNevek();
