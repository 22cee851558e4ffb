#pragma once
// The stock reports' company with priced item rows of any document kind.
#include "tests/reports/keszletinfoteszt.h"

class KeszletErtekTeszt : public KeszletInfoTeszt {
 protected:
  void SetUp() override {
    KeszletInfoTeszt::SetUp();
    Foablak().FoDevizanem = QStringLiteral("HUF");
    Foablak().FoDevizaEgysegarTizedes = 2;
    Foablak().FoDevizaVegTizedes = 0;
    Urites({QStringLiteral("szamla")});
  }
  // A row of the document kind; the gross price is 1.27 times the net, the
  // line totals the quantity times them.
  struct TSor {
    const char* tipus = "+";
    int termek = 0;
    int raktar = 0;
    double valtozas = 0;
    int nap = 1;
    double ar = 0;
    int fejId = 1;
    double mennyiseg = std::numeric_limits<double>::quiet_NaN();  // the change's size by default
    QVariant szavatossag = {};
    QVariant lot = {};
  };
  void sor(const TSor& s) {
    const double m = std::isnan(s.mennyiseg) ? std::fabs(s.valtozas) : s.mennyiseg;
    Sor(QStringLiteral("biztetel"),
        {{"fejtipus", QString::fromLatin1(s.tipus)}, {"fejid", s.fejId}, {"termekid", s.termek}, {"raktarid", s.raktar},
         {"mennyiseg", m}, {"keszletvaltozas", s.valtozas}, {"datum", nap(s.nap)}, {"egysegarnetto", s.ar},
         {"egysegarbrutto", s.ar * 1.27}, {"netto", s.ar * m}, {"brutto", s.ar * 1.27 * m},
         {"szavatossagido", s.szavatossag}, {"lotazonosito", s.lot}});
  }
};
