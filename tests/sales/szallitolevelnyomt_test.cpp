// The delivery-note print over a real company: title and job name by the
// partner, hidden prices, the bilingual captions and the totals.
#include <QFontMetricsF>

#include "platform/db/lekerdezes.h"
#include "sales/szallitolevelnyomt.h"
#include "tests/common/bizonylatelonezet.h"
#include "tests/common/teruletibeallitas.h"
#include "tests/sales/szallitolevelteszt.h"

class SzallitolevelNyomt : public SzallitolevelTeszt, protected TBizonylatElonezet {
 protected:
  SzallitolevelNyomt() : TBizonylatElonezet(false) {}

  QString elonezet(int id, const QString& arValasztas = QString()) {
    TSzallitolevelNyomtForm nyomtatas;
    nyomtatas.Nyomtatas(id, QStringLiteral("Screen"), 0, QStringLiteral("szallitolevel"), QStringLiteral("biztetel"),
                        arValasztas);
    return dokumentum.oldalak.isEmpty() ? QString() : OldalSzoveg(dokumentum.oldalak.first());
  }

  TeruletiBeallitas magyar{Magyar()};
};

// With a partner: "SZÁLLÍTÓLEVÉL", the job named after the partner, the
// prices, totals, payable line and the amount in words.
TEST_F(SzallitolevelNyomt, ANoteWithPartnerPrintsItsPricesAndTotals) {
  const int id = UjSzallitolevel({{alma, 10, 80}, {korte, 2, 120}}, vevo);
  const QString s = elonezet(id);
  EXPECT_EQ(elonezetMod, 0);
  EXPECT_EQ(dokumentum.nev, QStringLiteral("Szállítólevél (SZ%1/00001) - Vevő Kft").arg(ev));
  for (const QString& resz :
       {QStringLiteral("SZÁLLÍTÓLEVÉL"), QStringLiteral("Bizonylatszám:"), QStringLiteral("Kiállító adatai:"),
        QStringLiteral("Partner adatai:"), QStringLiteral("Vevő Kft"), QStringLiteral("Bizonylat kelte"),
        QStringLiteral("Megrendelés száma"), QStringLiteral("Alma"), QStringLiteral("Összesen:"), QStringLiteral("1 040"),
        QStringLiteral("1 321"), QStringLiteral("Végösszeg: 1 321"), QStringLiteral("forint)")})
    EXPECT_TRUE(s.contains(resz)) << resz.toStdString() << " in " << s.toStdString();
  EXPECT_FALSE(s.contains(QStringLiteral("KIADÁSI BIZONYLAT")));
}

// Without partner: "KIADÁSI BIZONYLAT" and the job name ends after the
// number; price choice "1" prints "-" in every price cell and no totals,
// "0" prints prices whatever the setting says.
TEST_F(SzallitolevelNyomt, AnIssueNoteWithHiddenPrices) {
  Beallitas(QStringLiteral("Ár nyomtatása a szállítólevélen"), QStringLiteral("0"));
  const int id = UjSzallitolevel({{alma, 3, 80}});
  QString s = elonezet(id);
  EXPECT_EQ(dokumentum.nev, QStringLiteral("Kiadási bizonylat (SZ%1/00001) - ").arg(ev));
  EXPECT_TRUE(s.contains(QStringLiteral("KIADÁSI BIZONYLAT"))) << s.toStdString();
  EXPECT_EQ(elemek("ppNincsAr"), 4);
  EXPECT_EQ(elemek("ppOsszesen"), 0);
  EXPECT_EQ(elemek("ppFizetendo"), 0);
  EXPECT_FALSE(s.contains(QStringLiteral("240"))) << s.toStdString();

  s = elonezet(id, QStringLiteral("0"));
  EXPECT_EQ(elemek("ppNincsAr"), 0);
  EXPECT_EQ(elemek("ppOsszesen"), 1);
  EXPECT_TRUE(s.contains(QStringLiteral("240"))) << s.toStdString();
  s = elonezet(id, QStringLiteral("1"));
  EXPECT_EQ(elemek("ppNincsAr"), 4);
}

// A Hungarian-English note joins the tagged captions with " / ", prints the
// English title line and no amount in words; a missing note is refused.
TEST_F(SzallitolevelNyomt, ABilingualNoteJoinsItsCaptions) {
  const int id = UjSzallitolevel({{alma, 1, 100}}, vevo);
  Sql(MainConnection, QStringLiteral("update szallitolevel set nyelvmasod = 2 where id = %1").arg(id));
  const QString s = elonezet(id);
  for (const QString& resz : {QStringLiteral("Bizonylatszám / Document number:"), QStringLiteral("DELIVERY NOTE"),
                              QStringLiteral("Összesen / Total:")})
    EXPECT_TRUE(s.contains(resz)) << resz.toStdString() << " in " << s.toStdString();
  EXPECT_FALSE(s.contains(QStringLiteral("forint)")));

  Ui().torles();
  TSzallitolevelNyomtForm nyomtatas;
  EXPECT_FALSE(nyomtatas.Nyomtatas(id + 1, QStringLiteral("Screen"), 0, QStringLiteral("szallitolevel"),
                                   QStringLiteral("biztetel"), QString()));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ezt a bizonylatot egy másik felhasználó törölte a rendszerből!")});
  EXPECT_FALSE(nyomtatas.Nyomtatas(id, QStringLiteral("Screen"), 0, QStringLiteral("szamla"), QStringLiteral("biztetel"),
                                   QString()));
}

// German column heads longer than their columns are set smaller until they
// fit, so neighbours do not run together; those that fit keep their size.
TEST_F(SzallitolevelNyomt, LongColumnHeadsShrinkToTheirColumns) {
  const int id = UjSzallitolevel({{alma, 10, 80}}, vevo);
  Sql(MainConnection, QStringLiteral("update szallitolevel set nyelvelso = 3 where id = %1").arg(id));
  elonezet(id);
  const auto fejElem = [this](const QString& szoveg) {
    for (const RajzoltElem& e : dokumentum.oldalak.first().elemek)
      if (e.szoveg == szoveg)
        return e;
    ADD_FAILURE() << szoveg.toStdString();
    return RajzoltElem();
  };
  const RajzoltElem ar = fejElem(QStringLiteral("Nettoeinzelpreis"));
  EXPECT_LT(ar.betuMeret, 7);
  EXPECT_LE(PixelMm(QFontMetricsF(ar.Betu()).horizontalAdvance(ar.szoveg)), ar.hely.width() + 0.01);
  EXPECT_EQ(fejElem(QStringLiteral("Rabatt")).betuMeret, 7);
  EXPECT_EQ(fejElem(QStringLiteral("Bezeichnung")).betuMeret, 7);
}
