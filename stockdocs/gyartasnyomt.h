#pragma once
// "GYÁRTÁSI BIZONYLAT": the print of one assembly or disassembly, stored or
// the working copy of its entry window, in the shared preview or on the
// printer. The product stands in a block of its own beside the issuer; the
// lines are the components. The window itself is never shown: its opener
// creates it, calls Nyomtatas and frees it.
#include <QString>
#include <functional>
#include <memory>

class Riport;

class TGyartasNyomtForm {
 public:
  TGyartasNyomtForm();
  ~TGyartasNyomtForm();

  // The document from "gyartasbizonylat" and "biztetel", or from the entry
  // window's "#tempgyartasbizonylat" and "#tempgyartasbiztetel"; on the
  // screen (one copy, the preview in the mode: 1 views only) or on the
  // printer (the copies of "Gyártási bizonylat példányszáma"). True when
  // printed or the preview closed with OK; false with a warning when
  // printing finds no printer, or there is no such document.
  bool Nyomtatas(int bizonylatId, bool kepernyo, int elonezetMod, const QString& fejTabla, const QString& tetelTabla);

  // The report of the last call, laid out as it printed.
  Riport* ppReport1() const { return m_report.get(); }

  // Told of the report just before it goes to a printer; a test directs it
  // into a file there.
  static std::function<void(Riport&)>& NyomtatoElott();

 private:
  std::unique_ptr<Riport> m_report;
};
