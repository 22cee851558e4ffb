#pragma once
// The sample reports of the report tests: a grouped product list and an
// invoice-like document.
#include <memory>

#include "platform/report/riport.h"
#include "tests/support/teszt.h"

// A test on the real server with Hungarian number and date formats.
class MagyarAdatbazisTeszt : public AdatbazisTeszt {
 protected:
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
  }
  void TearDown() override {
    QLocale::setDefault(QLocale::c());
    AdatbazisTeszt::TearDown();
  }
};

// Products in three groups: every group sums its value, every page its own,
// the summary the whole; page header "Oldal: n/m".
std::unique_ptr<Riport> MintaLista(int sorok);
std::shared_ptr<RiportAdatok> MintaListaAdatok(int sorok);

// A document with an address block, lines with long wrapped names, a VAT
// breakdown as a sub-report, totals at the bottom of the last page, an
// EAN-13 and a QR code.
std::unique_ptr<Riport> MintaBizonylat(int tetelek);
