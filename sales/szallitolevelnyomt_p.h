#pragma once
// The layout of the delivery note's print, shared by the documents printed
// alike (the quote, the work sheet): the settings and values a kind gives it.
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

#include "common/bizonylatnyomt.h"

class Riport;

// A row of the header's block under the dates: caption tag and bold value;
// an empty value drops an optional row.
struct TNyomtBlokkSor {
  int Tag = 0;
  QString Mezo;
  bool Elhagyhato = false;
};

struct TSzallitolevelNyomtLeiras : TBizonylatNyomtBeallitasok {
  // Options of the kind.
  bool ArRejtett = false;
  QString EgysegarMod;  // "0", "1" (price before discount), "2" (net and gross)
  bool Polchely = false, Termekkod = false, Cikkszam = false, Vtsz = false;
  bool Raktar = false, Gyariszam = false, Lot = false, Szavatossag = false;
  QString Alairas1, Alairas2;
  int AlairasForras1 = 21, AlairasForras2 = 22;  // their FORDITASTORZS source ids
  int Peldanyszam = 1;
  bool OsszesenRejtett = false;  // no totals area
  bool Kep = false;              // product photos (KEP1) under the lines
  double KepMeret = 50;          // their width, mm
  // The kind: its document name with and without partner ("Szállítólevél",
  // "Kiadási bizonylat"), the title tags likewise, a bilingual title on one
  // line, the number's caption tag and column, the partner caption tag,
  // the date box's (tag, column) pairs, the rows of the block under it
  // (a work sheet's device and work), the kind letter.
  QString Nev, NevPartnerNelkul;
  int CimTag = 0, CimTagPartnerNelkul = 0;
  bool CimEgySorban = false;
  int SzamTag = 0;
  QString SzamMezo;
  int PartnerTag = 0;
  QList<std::pair<int, QString>> Datumok;
  QList<TNyomtBlokkSor> Blokk;
  QString FejTipus;
  // The stored and working tables; lines in BIZTETEL of the kind letter, or
  // (SajatTetelTabla) in a table of their own with the products' photos.
  QString TaroltFej, TaroltTetel, MunkaFej, MunkaTetel;
  bool SajatTetelTabla = false;
  QString TablaHiba;    // unknown tables
  QString HianyUzenet;  // no such document
  bool KedvOszlop() const { return !ArRejtett && EgysegarMod != QLatin1String("1"); }
};

// The price choice ("1" hides, "0" shows, empty: "Ár nyomtatása " + hol),
// the unit-price mode, shelf locations, and the code and line-note options
// of the kind's settings ("Termékkód nyomtatása " + hol ...), hol being
// "a szállítólevélen", "a munkalapon".
void SzallitolevelTipusuOpciok(TSzallitolevelNyomtLeiras& l, const QString& arValasztas, const QString& hol,
                               const QString& egysegarKulcs, const QString& egysegarAlap, const QString& polchelyKulcs);

// Prints document id of the kind: to the preview (mode), "Printer" (the
// kind's copies; elott sees the report first) or "PDFFile". The laid-out
// report stays in riport.
bool SzallitolevelTipusuNyomtatas(const TSzallitolevelNyomtLeiras& l, int id, const QString& eszkoz, int elonezetMod,
                                  const QString& fejTabla, const QString& tetelTabla,
                                  const std::function<void(Riport&)>& elott, std::unique_ptr<Riport>& riport);
