#pragma once
// A document print's preview caught for the tests: the pages it generated
// and the mode, the printer taken as installed, while the object lives.
#include <QRegularExpression>
#include <QString>
#include <algorithm>

#include "common/listanyomtkeret.h"
#include "platform/report/riport.h"
#include "platform/report/riportoldal.h"

// Blanks of any kind as one space, so grouped numbers read "1 040".
inline QString OldalSzoveg(const RiportOldal& oldal) {
  return oldal.Szovegek().join(QLatin1Char(' ')).replace(
      QRegularExpression(QStringLiteral("[\\s\\x{00a0}\\x{202f}]+")), QStringLiteral(" "));
}

class TBizonylatElonezet {
 public:
  // valasz: what the preview answers.
  explicit TBizonylatElonezet(bool valasz) {
    NyomtatoTelepitve() = [] { return true; };
    RiportElonezet() = [this, valasz](Riport& riport, int mod) {
      elonezetMod = mod;
      dokumentum = riport.Generalas();
      return valasz;
    };
  }
  ~TBizonylatElonezet() {
    RiportElonezet() = {};
    NyomtatoTelepitve() = [] { return true; };
  }
  TBizonylatElonezet(const TBizonylatElonezet&) = delete;
  TBizonylatElonezet& operator=(const TBizonylatElonezet&) = delete;

  // How many elements of that name the pages hold.
  int elemek(const char* nev) const {
    int db = 0;
    for (const RiportOldal& o : dokumentum.oldalak)
      db += int(std::count_if(o.elemek.begin(), o.elemek.end(),
                              [nev](const RajzoltElem& e) { return e.elemNev == QLatin1String(nev); }));
    return db;
  }

  // The texts of the elements of that name, page after page.
  QStringList szovegek(const char* nev) const {
    QStringList l;
    for (const RiportOldal& o : dokumentum.oldalak)
      for (const RajzoltElem& e : o.elemek)
        if (e.elemNev == QLatin1String(nev))
          l << e.szoveg;
    return l;
  }

  RiportDokumentum dokumentum;
  int elonezetMod = -1;
};
