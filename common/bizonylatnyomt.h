#pragma once
// What the prints of stock documents (goods receipts, delivery notes) share
// beyond the layout parts: the settings, the data one print reads, the
// product-code columns, the partner region, the totals row and the device.
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <utility>

#include "common/bizonylatriport.h"
#include "platform/report/riport.h"

constexpr double BizonylatOszlopkoz = 0.264;  // the gap between columns

// The company settings every stock document print reads.
struct TBizonylatNyomtBeallitasok {
  TBizonylatNyomtBeallitasok();
  bool FejlecMindenOldalon = false;
  bool TetelnevVastag = true;
  bool MegjegyzesDolt = true;
  bool Racsozas = true;
  bool Keret = false;
  bool SorSzamozas = true;
  bool Keszito = false;
  bool MennyisegOsszegzes = false;
  QColor FejlecSzin;
};

// What one print reads.
struct TBizonylatNyomtAdatok {
  QVariantMap fej;  // upper-case column names
  std::shared_ptr<RiportAdatok> tetelek;
  QImage logo;
  QString deviza;
  QString keszitoNev;
  QString mennyisegOsszeg;  // "12,00|db" when the lines share one unit
};

// The tables a document prints from: its stored header and lines (in
// biztetel unless named) or the issuing window's working copy. Nothing
// else reaches the statements.
bool BizonylatNyomtTablakIsmertek(const QString& fejTabla, const QString& tetelTabla, const QString& taroltFej,
                                  const QString& munkaFej, const QString& munkaTetel,
                                  const QString& taroltTetel = QStringLiteral("biztetel"));

// The header of document id and its lines of kind fejTipus (alias t), with
// tetelOszlopok before the shelf location, VAT letter and warehouse name;
// the logo, the maker's name and the quantity sum by the settings. False
// when the header is gone.
bool BizonylatNyomtAdatokBetoltese(TBizonylatNyomtAdatok& a, int id, const QString& fejTabla, const QString& tetelTabla,
                                   const QString& fejTipus, const QString& tetelOszlopok, bool polchely,
                                   const TBizonylatNyomtBeallitasok& b);

// The same with the lines read by tetelSQL and the quantity sum over
// tetelForras ("<table> where ..."), both with the bound tetelErtekek.
bool BizonylatNyomtAdatokLekerdezese(TBizonylatNyomtAdatok& a, int id, const QString& fejTabla,
                                     const QString& tetelSQL, const QString& tetelForras,
                                     const QVariantList& tetelErtekek, const TBizonylatNyomtBeallitasok& b);

// The product code, article number and customs code columns shown, between
// balX and jobbX: their field names and left edges, and the common width.
QList<std::pair<QString, double>> BizonylatKodOszlopok(bool termekkod, bool cikkszam, bool vtsz, double balX,
                                                       double jobbX, double& szelesseg);

// Where an item row prints its number, name, codes, quantity and unit.
struct TBizonylatTetelHely {
  double sorszamW, nevX, mennyX, mennyW, meeX, meeW;
  QList<std::pair<QString, double>> kodok;  // as BizonylatKodOszlopok gives them
  double kodW;
};

// The start of an item row under the dotted rule: its number, the product
// name from nevMezo (across the page when the codes take the line under
// it, else up to the quantity and growing), the codes, then the quantity
// and unit on the row's price line; that line's top.
double BizonylatTetelEleje(RiportSav& reszlet, const TBizonylatTetelHely& hely, const TBizonylatNyomtBeallitasok& b,
                           const TBizonylatRiportAllapotMutato& allapot, const QString& nevMezo,
                           quint8 mennyTiz);

// The issuer and partner boxes side by side, from the header's KIALLITO*
// and UGYFEL* columns.
void BizonylatPartnerRegio(RiportSav& fejlec, const RiportFeltetel& feltetel, const QColor& szin, const QVariantMap& fej,
                           const QString& kiallitoFelirat, const QString& partnerFelirat);

// Where the totals row prints the quantity sum and the amounts.
struct TBizonylatOsszesenHely {
  double mennyX, mennyW, meeX, meeW;
  QList<std::pair<double, double>> osszegek;  // net, VAT, gross: x and width
};

// The totals row under a double rule: the quantity sum when the lines share
// one unit, and with a caption the net, VAT and gross totals of the header.
void BizonylatOsszesenSor(RiportSav& osszesito, const TBizonylatOsszesenHely& hely, bool dupla,
                          const TBizonylatNyomtAdatok& a, const QString& osszesenFelirat, quint8 tizedes);

// The printer settings, fonts and frame lines of a built print and its copies.
void BizonylatNyomtatoBeallitas(Riport& r, bool keret, int peldanyszam);
// A built print to the preview, or to the printer after the hook (for tests).
bool BizonylatNyomtatasKiadas(Riport& r, bool kepernyo, int elonezetMod, const std::function<void(Riport&)>& elott);
// A stock document to the preview or the printer: the printer check (not
// for a preview), the known-tables check, then the print built by felepites
// (null when the document is gone: hianyUzenet), set up and given out.
struct TBizonylatNyomtatas {
  bool kepernyo = true;
  int elonezetMod = 0;
  bool tablakIsmertek = false;
  QString tablaHiba;
  QString hianyUzenet;
  bool keret = false;
  int peldanyszam = 1;
};
bool BizonylatNyomtatasMenete(const TBizonylatNyomtatas& ny, const std::function<std::unique_ptr<Riport>()>& felepites,
                              const std::function<void(Riport&)>& elott, std::unique_ptr<Riport>& riport);
