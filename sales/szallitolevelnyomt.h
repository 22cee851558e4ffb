#pragma once
// "SZÁLLÍTÓLEVÉL", or "KIADÁSI BIZONYLAT" without partner: the print of one
// delivery note, stored or the working copy of its issuing window, in one
// or two languages, on the screen, the printer or into a PDF for e-mail.
// The window itself is never shown: its caller creates it, calls
// Nyomtatas and frees it.
#include <QString>
#include <functional>
#include <memory>

class Riport;

class TSzallitolevelNyomtForm {
 public:
  TSzallitolevelNyomtForm();
  ~TSzallitolevelNyomtForm();

  // The note from "szallitolevel" and "biztetel", or from the issuing
  // window's "#tempszallitolevel" and "#tempszallitobiztetel"; device
  // "Screen" (the preview in the mode: 1 views only), "Printer" (the
  // copies of "Szállítólevél példányszáma") or "PDFFile" (the e-mail
  // attachment). Price choice "1" prints without prices, "0" with them,
  // empty by "Ár nyomtatása a szállítólevélen". False with a warning when
  // no printer is installed or there is no such note.
  bool Nyomtatas(int bizonylatId, const QString& eszkoz, int elonezetMod, const QString& fejTabla,
                 const QString& tetelTabla, const QString& arValasztas);

  // The report of the last call, laid out as it printed.
  Riport* ppReport1() const { return m_report.get(); }

  // Told of the report just before it goes to a printer; a test directs it
  // into a file there.
  static std::function<void(Riport&)>& NyomtatoElott();

 private:
  std::unique_ptr<Riport> m_report;
};
