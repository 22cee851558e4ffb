// The partner special-price import: a partner's existing currency and kind
// stay, the sheet's products replace their prices and the others stay, a
// product named twice, an empty, text or too large price that leaves the
// product's price as it is, the currency's decimals, and the "delete first"
// choice carried into the write so a cancel loses nothing.
#include <QComboBox>

#include "common/szamok.h"
#include "imports/egyediarimport.h"
#include "tests/imports/sorimportteszt.h"

class EgyediArImportTeszt : public SorImportTeszt {
 protected:
  void SetUp() override {
    SorImportTeszt::SetUp();
    Sql(MainConnection, QStringLiteral("insert into devizanem (megnevezes, tizedesear) values ('EUR', 3)"));
    anya = Beszuras(QStringLiteral("termek"), {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Anya")},
                                               {QStringLiteral("TERMEKKOD"), QStringLiteral("A-1")},
                                               {QStringLiteral("MEE"), QStringLiteral("db")},
                                               {QStringLiteral("AFAKOD"), 1}});
    partner = SqlSzam(MainConnection, QStringLiteral("select min(id) from ugyfel where szlanev='Minta Péter'"));
  }
  void Ar(int termek, double ar, const char* deviza = "EUR", const char* tipus = "N") {
    Beszuras(QStringLiteral("ugyfel_egyediarak"), {{QStringLiteral("UGYFELID"), partner},
                                                   {QStringLiteral("TERMEKID"), termek},
                                                   {QStringLiteral("DEVIZANEM"), QString::fromLatin1(deviza)},
                                                   {QStringLiteral("ELADASIAR"), ar},
                                                   {QStringLiteral("ARTIPUS"), QString::fromLatin1(tipus)}});
  }
  bool Import(TEgyediArImportForm& w, const QList<QVariantList>& sorok) {
    w.PartnerID = partner;
    w.show();
    w.TermekAzonCombo->setCurrentIndex(2);
    return Beemeles(w, Munkafuzet(sorok), 1, int(sorok.size()),
                    {{QStringLiteral("TermekAzon"), QStringLiteral("A")}, {QStringLiteral("EgyediAr"), QStringLiteral("B")}});
  }
  QStringList Arak() {
    return Sorok(QStringLiteral("select t.termekkod, e.devizanem, e.eladasiar::float8, e.artipus from ugyfel_egyediarak e join "
                                "termek t on t.id=e.termekid where e.ugyfelid=") +
                 QString::number(partner) + QStringLiteral(" order by t.termekkod"));
  }
  int anya = 0, partner = 0;
};

TEST_F(EgyediArImportTeszt, PartnersCurrencyAndKindStay) {
  Ar(anya, 1.5);
  Ar(csavar, 9);
  TEgyediArImportForm w;
  ASSERT_TRUE(Import(w, {{QStringLiteral("92804357"), 12.34567},
                           {QStringLiteral("92804357"), 13},
                           {QStringLiteral("nincs"), 1}}));
  EXPECT_FALSE(w.PenznemCombo->isEnabled());
  EXPECT_EQ(Naplo(w), (QStringList{QStringLiteral("Hibás cella (A2): a megadott termék többször szerepel a táblázatban!"),
                                   QStringLiteral("A táblázat 2. sora hiba miatt kihagyva!"),
                                   QStringLiteral("Hibás cella (A3): azonosító alapján nem található termék!"),
                                   QStringLiteral("A táblázat 3. sora hiba miatt kihagyva!")}));
  EXPECT_EQ(Arak(), (QStringList{QStringLiteral("92804357|EUR|12.346|N"), QStringLiteral("A-1|EUR|1.5|N")}));
}

// Without prices the chosen kind and currency apply.
TEST_F(EgyediArImportTeszt, NewPartnerTakesTheChoice) {
  TEgyediArImportForm w;
  w.PartnerID = partner;
  w.show();
  ASSERT_TRUE(w.PenznemCombo->isEnabled());
  w.PenznemCombo->setCurrentText(forint);
  w.ArtipusCombo->setCurrentIndex(1);
  ASSERT_TRUE(Import(w, {{QStringLiteral("A-1"), 5}}));
  EXPECT_TRUE(Naplo(w).isEmpty());
  EXPECT_EQ(Arak(), QStringList{QStringLiteral("A-1|%1|5|B").arg(forint)});
}

// An empty, a text or a too large price is no price: logged, and the
// product keeps the special price it has (a free product is never made).
TEST_F(EgyediArImportTeszt, EmptyOrInvalidPriceLeavesTheProductsPrice) {
  const struct {
    const char* nev;
    QVariant ar;
    QStringList naplo;
  } esetek[] = {
      {"empty", QVariant(), {}},
      {"text", QStringLiteral("sok"), {}},
      {"too large", 1e16,
       {QStringLiteral("Hibás cella (B1): túl nagy szám (abszolút értéke kisebb kell legyen, mint ") +
        SzamFormazas(1e15, 0) + QStringLiteral(")!")}},
  };
  Ar(anya, 1.5);
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    TEgyediArImportForm w;
    ASSERT_TRUE(Import(w, {{QStringLiteral("A-1"), e.ar}, {QStringLiteral("92804357"), 7}}));
    EXPECT_EQ(Naplo(w), e.naplo + QStringList({QStringLiteral("Hibás cella (B1): hiányzó/érvénytelen összeg!"),
                                               QStringLiteral("A táblázat 1. sora hiba miatt kihagyva!")}));
    EXPECT_EQ(Arak(), (QStringList{QStringLiteral("92804357|EUR|7|N"), QStringLiteral("A-1|EUR|1.5|N")}));
  }
}

// "Delete first" happens in the write: a cancelled wizard keeps the prices,
// a written one leaves only the sheet's.
TEST_F(EgyediArImportTeszt, DeleteFirstOnlyWithTheWrite) {
  Ar(anya, 1.5);
  {
    TEgyediArImportForm megse;
    megse.PartnerID = partner;
    megse.ElozoArakTorlese = true;
    megse.show();
    EXPECT_TRUE(megse.PenznemCombo->isEnabled());
    megse.reject();
  }
  EXPECT_EQ(Arak(), QStringList{QStringLiteral("A-1|EUR|1.5|N")});
  TEgyediArImportForm w;
  w.ElozoArakTorlese = true;
  w.PartnerID = partner;
  w.show();
  w.PenznemCombo->setCurrentText(forint);
  ASSERT_TRUE(Import(w, {{QStringLiteral("92804357"), 100}}));
  EXPECT_EQ(Arak(), QStringList{QStringLiteral("92804357|%1|100|N").arg(forint)});
}

// An import already open behind the special-price window: the command is
// refused before any question.
TEST_F(EgyediArImportTeszt, RefusedWhileOpenInTheBackground) {
  Ar(anya, 1.5);
  TEgyediArImportForm hatter;
  hatter.show();
  EXPECT_FALSE(EgyediArImportMeghivas(partner, nullptr));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ez a funkció jelenleg nem használható, mert a(z) \"") +
                                         hatter.windowTitle() + QStringLiteral("\" ablak a háttérben nyitva van!")});
  EXPECT_TRUE(Ui().kerdesek.empty());
  EXPECT_TRUE(Ui().megnyitottAblakok.empty());
}
