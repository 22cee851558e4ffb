#pragma once
// The transfer company for stock corrections: its warehouses, products and
// stock, with the corrections emptied and their working tables dropped.
#include "stockdocs/leltar.h"
#include "tests/stockdocs/atadasteszt.h"

class LeltarTeszt : public AtadasTeszt {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A correction loaded for the field; the loading must succeed.
  void Betoltes(TLeltar& l);
  // A line of the working copy on the connection (the difference); its id.
  static int LeltarTetel(int termek, double kulonbozet, const QString& kapcsolat = MainConnection);
  // A new correction of the title in the warehouse with the lines (product,
  // difference) saved without the print question; its id, 0 when refused.
  int UjLeltar(int raktar, const QList<std::pair<int, double>>& tetelek);
  // The working copy's save; the refusals' focus.
  bool Mentes(TLeltar& l);
  TLeltarFokusz fokusz;
};
