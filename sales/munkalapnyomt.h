#pragma once
// "MUNKALAP": the print of one work sheet, stored or the working copy of its
// issuing window, in the delivery note's layout with the sheet's four
// dates, its device and work block, its line notes and signature lines;
// prices may be hidden. The window itself is never shown: its caller
// creates it, calls Nyomtatas and frees it.
#include <QString>
#include <functional>
#include <memory>

class Riport;

class TMunkalapNyomtForm {
 public:
  TMunkalapNyomtForm();
  ~TMunkalapNyomtForm();

  // The sheet from "munkalap" and "biztetel", or from the issuing window's
  // "#tempmunkalap" and "#tempmunkalapbiztetel"; device "Screen" (the
  // preview in the mode), "Printer" (the copies of "Munkalap
  // példányszáma") or "PDFFile". Price choice "1" hides every price, "0"
  // shows them, empty follows "Ár nyomtatása a munkalapon". False with a
  // warning when no printer is installed or there is no such sheet.
  bool Nyomtatas(int bizonylatId, const QString& eszkoz, int elonezetMod, const QString& fejTabla,
                 const QString& tetelTabla, const QString& arValasztas);

  // The report of the last call, laid out as it printed.
  Riport* ppReport1() const { return m_report.get(); }

  // Told of the report just before it goes to a printer.
  static std::function<void(Riport&)>& NyomtatoElott();

 private:
  std::unique_ptr<Riport> m_report;
};
