#pragma once
// "RAKTÁRAK KÖZÖTTI ÁTADÁS": the print of one transfer, stored or the
// working copy of its entry window, in the shared preview or on the
// printer. Each line prints once, from its source row; the two warehouses
// stand together in the header. The window itself is never shown: its
// opener creates it, calls Nyomtatas and frees it.
#include <QString>
#include <functional>
#include <memory>

class Riport;

class TAtadasNyomtForm {
 public:
  TAtadasNyomtForm();
  ~TAtadasNyomtForm();

  // The transfer from "atadas" and "biztetel", or from the entry window's
  // "#tempatadas" and "#tempatadasbiztetel"; on the screen (one copy, the
  // preview in the mode: 1 views only) or on the printer (the copies of
  // "Átadási bizonylat példányszáma"). True when printed or the preview
  // closed with OK; false with a warning when printing finds no printer, or
  // there is no such transfer.
  bool Nyomtatas(int bizonylatId, bool kepernyo, int elonezetMod, const QString& fejTabla, const QString& tetelTabla);

  // The report of the last call, laid out as it printed.
  Riport* ppReport1() const { return m_report.get(); }

  // Told of the report just before it goes to a printer; a test directs it
  // into a file there.
  static std::function<void(Riport&)>& NyomtatoElott();

 private:
  std::unique_ptr<Riport> m_report;
};
