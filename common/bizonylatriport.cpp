#include "common/bizonylatriport.h"

#include "common/megjelenites.h"
#include "common/nyomtatas.h"
#include "common/szamok.h"

namespace {

constexpr double kSor = 3.6;  // one 8 pt line

}  // namespace

void BizonylatRiportAllapot(Riport& r, const TBizonylatRiportAllapotMutato& allapot) {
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
    return allapot->osszesitoOldal == 0 || k.oldalszam <= allapot->osszesitoOldal;
  };
  s.Doboz({0, 0.5, BizonylatSzelesseg, keret}).Nev(QStringLiteral("ppOszlopfejKeret")).Hatter(szin).Stilus(Qt::NoPen);
  s.Vonal({0, 0.5, BizonylatSzelesseg, keret - 0.264}, VonalPozicio::Also).Nev(QStringLiteral("ppOszlopfejVonal"));
  return s;
}

void BizonylatTetelVonal(RiportSav& reszlet, bool racsozas, const TBizonylatRiportAllapotMutato& allapot) {
  reszlet.utana = [allapot, racsozas](const RiportKornyezet&) { allapot->elvalaszto = racsozas; };
  reszlet.Vonal({0, 0, BizonylatSzelesseg, 0.1}, VonalPozicio::Felso)
      .Nev(QStringLiteral("ppTetelVonal"))
      .Stilus(Qt::DotLine)
      .Vastagsag(0.1)
      .Feltetel([allapot](const RiportKornyezet&) { return allapot->elvalaszto; });
}

void BizonylatAlairasok(RiportSav& sav, const QString& elso, const QString& masodik) {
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
  return d > 0 ? QStringLiteral("-") + SzamFormazas(d, 2) + QLatin1Char('%') : QStringLiteral("+") + SzamFormazas(-d, 2) + QLatin1Char('%');
}
