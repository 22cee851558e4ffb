#pragma once
// "LELTÁRKORREKCIÓ": the record sheet of one stock correction, stored or
// the working copy of its entry window, in the shared preview or on the
// printer: header data, one row per corrected product with its difference,
// serial numbers, LOT and shelf, a total when the lines share one unit,
// and the stock-taker's signature line. The window itself is never shown:
// its opener creates it, calls Nyomtatas and frees it.
#include <QString>
#include <functional>
#include <memory>

class Riport;

class TLeltarNyomtForm {
 public:
  TLeltarNyomtForm();
  ~TLeltarNyomtForm();

  // The correction from "leltar" and "biztetel", or from the entry window's
  // "#templeltarfej" and "#templeltartetel"; on the screen (the preview in
  // the mode: 1 views only) or on the printer. True when printed or the
  // preview closed with OK; false with a warning when printing finds no
  // printer, or there is no such correction.
  bool Nyomtatas(int bizonylatId, bool kepernyo, int elonezetMod, const QString& fejTabla, const QString& tetelTabla);

  // The report of the last call, laid out as it printed.
  Riport* ppReport1() const { return m_report.get(); }

  // Told of the report just before it goes to a printer; a test directs it
  // into a file there.
  static std::function<void(Riport&)>& NyomtatoElott();

 private:
  std::unique_ptr<Riport> m_report;
};
