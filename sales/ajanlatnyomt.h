#pragma once
// "ÁRAJÁNLAT": the print of one quote, stored or the working copy of its
// issuing window, in the delivery note's layout with the quote's options:
// product photos, the totals area hidden on request, no warehouse data or
// signatures. The window itself is never shown: its caller creates it,
// calls Nyomtatas and frees it.
#include <QString>
#include <functional>
#include <memory>

class Riport;

class TAjanlatNyomtForm {
 public:
  TAjanlatNyomtForm();
  ~TAjanlatNyomtForm();

  // The quote from "arajanlat" and "arajanlattetel", or from the issuing
  // window's "#temparajanlat" and "#temparajanlattetel"; device "Screen"
  // (the preview in the mode), "Printer" (the copies of "Árajánlat
  // példányszáma") or "PDFFile". Total choice "1" hides the totals area,
  // "0" shows it, empty follows "Árajánlat végösszesen elrejtése". False
  // with a warning when no printer is installed or there is no such quote.
  bool Nyomtatas(int bizonylatId, const QString& eszkoz, int elonezetMod, const QString& fejTabla,
                 const QString& tetelTabla, const QString& osszesenValasztas);

  // The report of the last call, laid out as it printed.
  Riport* ppReport1() const { return m_report.get(); }

  // Told of the report just before it goes to a printer.
  static std::function<void(Riport&)>& NyomtatoElott();

 private:
  std::unique_ptr<Riport> m_report;
};
