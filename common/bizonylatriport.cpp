/*
 * Adds the common parts of a document print to the bands of a report. Several parts depend on
 * where the layout stands, so they share one TBizonylatRiportAllapot through lambdas that run
 * during layout, not when the part is added. BizonylatRiportAllapot installs the hooks that reset
 * and record this state; the column heads and the item rule read it, so they must be given the
 * same pointer.
 */
#include "common/bizonylatriport.h"

#include "common/megjelenites.h"
#include "common/nyomtatas.h"
#include "common/szamok.h"

namespace {

constexpr double kSor = 3.6;  // one 8 pt line

}  // namespace

void BizonylatRiportAllapot(Riport& r, const TBizonylatRiportAllapotMutato& allapot) {
  // The contents are overwritten and the pointer kept, because the other lambdas hold copies of
  // that pointer. Without the reset a second layout pass would start with the summary page of the
  // first.
  r.RiportKezdet = [allapot] { *allapot = TBizonylatRiportAllapot{}; };
  r.OldalFejlec.elotte = [allapot](const RiportKornyezet&) { allapot->elvalaszto = false; };
  // Again when a page break moved the summary: the page it begins on, known
  // before a summary too tall for its page is cut.
  r.Osszesito.elotte = [allapot](const RiportKornyezet& k) { allapot->osszesitoOldal = k.oldalszam; };
}

void BizonylatLogo(RiportSav& sav, const QImage& logo, const QSizeF& legnagyobb) {
  if (logo.isNull())
    return;
  const QSizeF sajat(logo.width() / 3.78, logo.height() / 3.78);
  // A picture of 378 x 189 pixels is 100 x 50 mm. If either side is larger than allowed, the
  // picture gets the whole box, not a size scaled in proportion; a smaller one keeps its own size.
  const bool nyujt = sajat.width() > legnagyobb.width() || sajat.height() > legnagyobb.height();
  const QRectF hely(QPointF(0, 0), nyujt ? legnagyobb : sajat);
  sav.Kep(hely, logo).Nev(QStringLiteral("ppLogo"));
  sav.magassag = std::max(sav.magassag, hely.bottom() + 1);
}

void BizonylatFelsoMegjegyzes(RiportSav& fejlec, const QString& szoveg) {
  RiportSav& felso = fejlec.Regio(0);
  felso.feltetel = [](const RiportKornyezet& k) { return k.oldalszam == 1; };
  felso.lathato = !szoveg.trimmed().isEmpty();
  MegjegyzesElem(felso, {0, 1, BizonylatSzelesseg, 3}, szoveg).Nev(QStringLiteral("ppFelsoMegjegyzes"));
}

RiportSav& BizonylatOszlopfejRegio(RiportSav& fejlec, double keret, const QColor& szin,
                                   const TBizonylatRiportAllapotMutato& allapot) {
  RiportSav& s = fejlec.Regio(keret + 0.5);
  // Not above a bottom comment that runs onto the pages after the summary's.
  s.feltetel = [allapot](const RiportKornyezet& k) {
    // Until the summary begins the page is 0 and the heads are shown. If it begins on page 3, the
    // heads still stand on page 3 but not on page 4.
    return allapot->osszesitoOldal == 0 || k.oldalszam <= allapot->osszesitoOldal;
  };
  s.Doboz({0, 0.5, BizonylatSzelesseg, keret}).Nev(QStringLiteral("ppOszlopfejKeret")).Hatter(szin).Stilus(Qt::NoPen);
  s.Vonal({0, 0.5, BizonylatSzelesseg, keret - 0.264}, VonalPozicio::Also).Nev(QStringLiteral("ppOszlopfejVonal"));
  return s;
}

void BizonylatTetelVonal(RiportSav& reszlet, bool racsozas, const TBizonylatRiportAllapotMutato& allapot) {
  // The flag is set after a row and read by the next one. After a page header has cleared it, the
  // first row has no rule and the second has one. This takes the band's utana hook, so a caller
  // that assigns its own there would lose the rules.
  reszlet.utana = [allapot, racsozas](const RiportKornyezet&) { allapot->elvalaszto = racsozas; };
  reszlet.Vonal({0, 0, BizonylatSzelesseg, 0.1}, VonalPozicio::Felso)
      .Nev(QStringLiteral("ppTetelVonal"))
      .Stilus(Qt::DotLine)
      .Vastagsag(0.1)
      .Feltetel([allapot](const RiportKornyezet&) { return allapot->elvalaszto; });
}

void BizonylatAlairasok(RiportSav& sav, const QString& elso, const QString& masodik) {
  // Without captions the 18 mm region is not added at all, so no blank space is left.
  if (elso.trimmed().isEmpty() && masodik.trimmed().isEmpty())
    return;
  RiportSav& alairas = sav.Regio(18);
  const auto egy = [&](double x, const QString& felirat) {
    if (felirat.trimmed().isEmpty())
      return;
    alairas.Vonal({x, 12, 60, 0.1}, VonalPozicio::Felso).Nev(QStringLiteral("ppAlairasVonal"));
    alairas.Szoveg({x, 12.5, 60, 4}, felirat).Nev(QStringLiteral("ppAlairas")).Meret(8).Kozepre();
  };
  egy(10, elso);
  egy(BizonylatSzelesseg - 70, masodik);
}

double BizonylatLablec(RiportSav& sav, const QString& keszito, const QString& oldalFelirat) {
  const double w = BizonylatSzelesseg;
  sav.Vonal({0, 0, w, 0.1}, VonalPozicio::Felso).Nev(QStringLiteral("ppFooterVonal"));
  sav.Szoveg({0, 0.5, 120, kSor}, keszito).Nev(QStringLiteral("ppKeszito")).Meret(8);
  sav.Szoveg({w - 72, 0.5, 60, kSor}, oldalFelirat).Nev(QStringLiteral("ppOldalFelirat")).Meret(8).Jobbra();
  sav.Valtozo({w - 11.5, 0.5, 11.5, kSor}, RendszerValtozo::OldalPerOsszes).Nev(QStringLiteral("ppOldal")).Meret(8);
  sav.Szoveg({0, 0.5 + kSor, w, kSor}, NyomtatasLablecSzoveg()).Nev(QStringLiteral("ppProgramSor")).Meret(7).Kozepre();
  return 0.5 + 2 * kSor;
}

QString BizonylatKedvezmenySzoveg(double d, bool magyarEgynyelvu) {
  if (d == 0)
    return {};
  if (magyarEgynyelvu)
    return d > 0 ? SzamFormazas(d, 2) + QStringLiteral("% kedv.") : SzamFormazas(-d, 2) + QStringLiteral("% felár");
  // The sign shows the effect on the price, so it is the reverse of the sign of d: a discount of 5
  // prints as "-5,00%".
  return d > 0 ? QStringLiteral("-") + SzamFormazas(d, 2) + QLatin1Char('%') : QStringLiteral("+") + SzamFormazas(-d, 2) + QLatin1Char('%');
}

void BizonylatFelekRegio(RiportSav& fejlec, const TBizonylatFelek& f, const QColor& szin, RiportFeltetel feltetel) {
  constexpr double kSzel = BizonylatSzelesseg, kQR = 13.2, balMargo = 1;
  RiportSav& s = fejlec.Regio(0);
  s.feltetel = std::move(feltetel);
  s.Doboz({0, 0, kSzel, 5}).Hatter(szin).Stilus(Qt::NoPen);
  s.Doboz({0, 0, kSzel, 5}).Nev(QStringLiteral("ppPartnerKeret")).SavMagassag().Stilus(Qt::SolidLine).Vastagsag(0.2);
  const bool qr = !f.QR.isNull();
  // With a QR picture 196 - 13.2 - 2 = 180.8 mm is left, and both columns are 88.4 wide, starting
  // at 1 and 91.4; the right one ends 1 mm before the picture. Without it both are 96 wide,
  // starting at 1 and 100.
  double kiallitoW, vevoX;
  if (qr) {
    const double hely = kSzel - kQR - 2;
    kiallitoW = hely / 2 - 2 * balMargo;
    vevoX = hely / 2 + balMargo;
    s.Kep({kSzel - 2 - kQR, 6, kQR, kQR}, f.QR).Nev(QStringLiteral("ppQRKod"));
  } else {
    kiallitoW = kSzel / 2 - 1 - balMargo;
    vevoX = kSzel / 2 + 2;
    s.Vonal({kSzel / 2, 5, 0, 1}, VonalPozicio::Bal).Nev(QStringLiteral("ppKozepVonal")).SavMagassag();
  }
  const double vevoW = (qr ? kSzel - kQR - 3 : kSzel) - vevoX;
  s.Szoveg({balMargo, 0.6, kiallitoW, 4}, f.KiallitoFelirat).Nev(QStringLiteral("ppKiallitoFelirat")).Meret(8).Felkover(!f.FeliratDolt).Dolt(f.FeliratDolt);
  s.Szoveg({vevoX - 0.793, 0.6, vevoW, 4}, f.VevoFelirat).Nev(QStringLiteral("ppVevoFelirat")).Meret(8).Felkover(!f.FeliratDolt).Dolt(f.FeliratDolt);
  const auto oldal = [&](double x, double w, const QString& nev, const QString& adatok, const QString& elemNev) {
    s.Szoveg({x, 6, w, 4.5}, nev).Nev(elemNev + QStringLiteral("Nev")).Meret(10).Felkover().Nyujthato();
    s.Szoveg({x, 10.5, w, 4}, adatok).Nev(elemNev + QStringLiteral("Adatok")).Meret(9).Nyujthato();
    s.Szoveg({x, 14.5, w, qr ? 2.0 : 1.0}, QString());
  };
  oldal(balMargo, kiallitoW, f.KiallitoNev, f.KiallitoAdatok, QStringLiteral("ppKiallito"));
  oldal(vevoX, vevoW, f.VevoNev, f.VevoAdatok, QStringLiteral("ppVevo"));
  // The picture ends at 19.2, lower than short party data, so an empty element just under it makes
  // the region reach past it.
  if (qr)
    s.Szoveg({0, 6 + kQR, 1, 1}, QString());
}
