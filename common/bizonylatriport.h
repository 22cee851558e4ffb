#pragma once
// The parts the prints of documents share (A4, a body 196 mm wide): the
// logo, the upper comment, the shaded column heads shown up to the page the
// summary began on, the dotted rule between item rows, the signature lines
// and the page footer, with the layout state they keep.
#include <QColor>
#include <QImage>
#include <QSizeF>
#include <memory>

#include "platform/report/riport.h"

constexpr double BizonylatSzelesseg = 196;

// What the parts keep during one layout pass: the page the summary began on
// (0 = not yet) and whether a rule goes above the next item row.
struct TBizonylatRiportAllapot {
  int osszesitoOldal = 0;
  bool elvalaszto = false;
};
using TBizonylatRiportAllapotMutato = std::shared_ptr<TBizonylatRiportAllapot>;

// The state anew at every pass, the rule cleared at every page header, the
// summary's first page recorded.
void BizonylatRiportAllapot(Riport& r, const TBizonylatRiportAllapotMutato& allapot);
// The logo at the band's top left, stretched into the box when larger
// (3.78 pixels a millimetre); the band grows to hold it.
void BizonylatLogo(RiportSav& sav, const QImage& logo, const QSizeF& legnagyobb);
// The upper comment under the header, on the first page only.
void BizonylatFelsoMegjegyzes(RiportSav& fejlec, const QString& szoveg);
// The region of the column heads, shown on every page up to the one the
// summary began on: shaded, ruled at the bottom, the frame that high.
RiportSav& BizonylatOszlopfejRegio(RiportSav& fejlec, double keret, const QColor& szin,
                                   const TBizonylatRiportAllapotMutato& allapot);
// The dotted rule above every item row but the first of a page, when the
// document is ruled.
void BizonylatTetelVonal(RiportSav& reszlet, bool racsozas, const TBizonylatRiportAllapotMutato& allapot);
// Two signature lines under their captions; an empty caption has none.
void BizonylatAlairasok(RiportSav& sav, const QString& elso, const QString& masodik);
// The page footer: its rule, who made the document (when given), the page
// number after its caption and the program's line; the height used.
double BizonylatLablec(RiportSav& sav, const QString& keszito, const QString& oldalFelirat);
// The discount text of a line's second price row: "12,50% kedv." and
// "5,00% felár" on a Hungarian-only document, else "-12,50%" and "+5,00%";
// empty for no discount.
QString BizonylatKedvezmenySzoveg(double kedvezmeny, bool magyarEgynyelvu);

// The parties box: a shaded heading strip in a frame, the issuer on the
// left and the customer on the right, each with its caption, name in bold
// and data. Without a QR picture a middle divider parts them; with one the
// picture stands at the right edge and the two columns share what is left.
struct TBizonylatFelek {
  QString KiallitoFelirat, VevoFelirat;
  QString KiallitoNev, KiallitoAdatok, VevoNev, VevoAdatok;
  QImage QR;                   // null: none
  bool FeliratDolt = false;    // the captions in italics, else bold
};
void BizonylatFelekRegio(RiportSav& fejlec, const TBizonylatFelek& f, const QColor& szin, RiportFeltetel feltetel);
