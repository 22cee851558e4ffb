#pragma once
// The layout of the delivery note's print, shared by the documents printed
// alike (the quote): the settings and values a kind gives it.
#include <QString>
#include <functional>
#include <memory>
#include <utility>

#include "common/bizonylatnyomt.h"

class Riport;

struct TSzallitolevelNyomtLeiras : TBizonylatNyomtBeallitasok {
  // Options of the kind.
  bool ArRejtett = false;
  QString EgysegarMod;  // "0", "1" (price before discount), "2" (net and gross)
  bool Polchely = false, Termekkod = false, Cikkszam = false, Vtsz = false;
  bool Raktar = false, Gyariszam = false, Lot = false, Szavatossag = false;
  QString Alairas1, Alairas2;
  int Peldanyszam = 1;
  bool OsszesenRejtett = false;  // no totals area
  bool Kep = false;              // product photos (KEP1) under the lines
  double KepMeret = 50;          // their width, mm
  // The kind: its document name with and without partner ("Szállítólevél",
  // "Kiadási bizonylat"), the title tags likewise, a bilingual title on one
  // line, the number's caption tag and column, the partner caption tag,
  // the date box's two (tag, column) pairs, the kind letter.
  QString Nev, NevPartnerNelkul;
  int CimTag = 0, CimTagPartnerNelkul = 0;
  bool CimEgySorban = false;
  int SzamTag = 0;
  QString SzamMezo;
  int PartnerTag = 0;
  std::pair<int, QString> Datumok[2];
  QString FejTipus;
  // The stored and working tables; lines in BIZTETEL of the kind letter, or
  // (SajatTetelTabla) in a table of their own with the products' photos.
  QString TaroltFej, TaroltTetel, MunkaFej, MunkaTetel;
  bool SajatTetelTabla = false;
  QString TablaHiba;    // unknown tables
  QString HianyUzenet;  // no such document
  bool KedvOszlop() const { return !ArRejtett && EgysegarMod != QLatin1String("1"); }
};

// Prints document id of the kind: to the preview (mode), "Printer" (the
// kind's copies; elott sees the report first) or "PDFFile". The laid-out
// report stays in riport.
bool SzallitolevelTipusuNyomtatas(const TSzallitolevelNyomtLeiras& l, int id, const QString& eszkoz, int elonezetMod,
                                  const QString& fejTabla, const QString& tetelTabla,
                                  const std::function<void(Riport&)>& elott, std::unique_ptr<Riport>& riport);
