/*
 * Checks how selling prices are worked out, first on the plain calculations and then on products
 * in the database. One price leads, net or gross, and is rounded; the other follows from the VAT.
 * The recomputation for a currency's decimals and the margin pricing are run on real products and
 * checked through Arak(), whose build counter tells a rewritten product from one left alone.
 * Questions are answered from a queue that has to be filled before the call that asks.
 */
#include "common/eladasiar.h"

#include <QDoubleSpinBox>

#include "common/szamok.h"
#include "session/foablakadatok.h"
#include "tests/tetelek/tetelteszt.h"

namespace {

struct ArEset {
  double vezeto;
  quint8 tizedes;
  bool brutto;
  double netto;
  double bruttoAr;
};

TEST(EladasiArSzamitas, LeadingPriceRoundedOtherFollowsFromVat) {
  // Rounding comes before the VAT step: 1234.56 becomes 1235, and 1235 / 1.27 = 972.4 gives 972.
  // The double nearest to 10.005 lies slightly below it, so rounding the binary value would give
  // 10.00 instead of 10.01.
  const ArEset esetek[] = {
      {1234.56, 0, true, 972, 1235},     // gross mode, no decimals
      {1000, 0, false, 1000, 1270},      // 25 % on a cost of 800
      {10.005, 2, false, 10.01, 12.71},  // half away from zero on the decimal
      {12.7, 2, true, 10, 12.7},
      {900, 0, false, 900, 1143},
  };
  for (const ArEset& e : esetek) {
    const EladasiAr ar = EladasiArSzamitas(e.vezeto, 27, e.tizedes, e.brutto);
    EXPECT_DOUBLE_EQ(ar.netto, e.netto) << e.vezeto;
    EXPECT_DOUBLE_EQ(ar.brutto, e.bruttoAr) << e.vezeto;
  }
}

TEST(HaszonkulcsUzemmod, DecisionPerModeAndDirection) {
  using D = HaszonkulcsDontes;
  struct Eset {
    const char* mod;
    D azonos, emelkedes, csokkenes;
  };
  const Eset esetek[] = {
      {"Automatikusan", D::Alkalmaz, D::Alkalmaz, D::Alkalmaz},
      {"Mindig kérdezzen rá", D::Kihagy, D::Kerdez, D::Kerdez},
      {"Csak árcsökkenés esetén kérdezzen", D::Alkalmaz, D::Alkalmaz, D::Kerdez},
      {"Csak árnövekedés esetén kérdezzen", D::Alkalmaz, D::Kerdez, D::Alkalmaz},
      {"Automatikusan (kivéve árcsökkenés)", D::Kihagy, D::Alkalmaz, D::Kihagy},
      {"ismeretlen", D::Kerdez, D::Kerdez, D::Kerdez},
  };
  // The old price is 100 in the three calls; the new one is equal, higher or lower. An unknown
  // mode asks even at an equal price, where the known ones apply or skip.
  for (const Eset& e : esetek) {
    const QString mod = QString::fromUtf8(e.mod);
    EXPECT_EQ(HaszonkulcsUzemmodDontes(mod, 100, 100), e.azonos) << e.mod;
    EXPECT_EQ(HaszonkulcsUzemmodDontes(mod, 100, 120), e.emelkedes) << e.mod;
    EXPECT_EQ(HaszonkulcsUzemmodDontes(mod, 100, 80), e.csokkenes) << e.mod;
  }
}

TEST(CsoportKedvezmenyRendezes, OnlyTheTablesColumnsAreOrderedBy) {
  // The setting ends up as the sort order of a query, where column names cannot be bound as
  // values, so its text is checked. Known columns come back in upper case with the spaces tidied;
  // one unknown part discards the whole setting and gives the default order.
  const std::pair<const char*, const char*> esetek[] = {
      {"CSOPORTTIPUS DESC", "CSOPORTTIPUS DESC"},
      {" kedvezmeny  desc, csoporttipus", "KEDVEZMENY DESC,CSOPORTTIPUS"},
      {"", "CSOPORTTIPUS DESC"},
      {"kedvezmeny; delete from termek", "CSOPORTTIPUS DESC"},
      {"(select 1)", "CSOPORTTIPUS DESC"},
      {"kedvezmeny desc nulls", "CSOPORTTIPUS DESC"},
  };
  for (const auto& [beallitas, rendezes] : esetek)
    EXPECT_EQ(CsoportKedvezmenyRendezes(QString::fromUtf8(beallitas)), QString::fromUtf8(rendezes)) << beallitas;
}

class Eladasiar : public TetelTeszt {
 protected:
  // Prices of levels 1 and 2 and the build counter.
  std::tuple<double, double, double, double, int> Arak(int termek) {
    // buildno goes up by one with a rewrite of the product, so 0 shows that the product was not
    // touched.
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select nettoar, bruttoar, nettoar2, bruttoar2, buildno from termek where id = ?"),
           {termek});
    return {q.AsFloat(QStringLiteral("nettoar")), q.AsFloat(QStringLiteral("bruttoar")),
            q.AsFloat(QStringLiteral("nettoar2")), q.AsFloat(QStringLiteral("bruttoar2")),
            q.AsInteger(QStringLiteral("buildno"))};
  }
  using Arak_t = std::tuple<double, double, double, double, int>;
};

TEST_F(Eladasiar, PriceLevelEditsShowTheirCurrency) {
  Beallitas(QStringLiteral("2.egységár devizaid"), QStringLiteral("2"));
  QDoubleSpinBox elso, masodik;
  ArkategoriaDevizaFormatum(2, elso, masodik);
  for (QDoubleSpinBox* e : {&elso, &masodik}) {
    EXPECT_EQ(e->decimals(), 2);
    EXPECT_EQ(e->suffix(), QStringLiteral(" EUR"));
    EXPECT_TRUE(e->isGroupSeparatorShown());
  }
  ArkategoriaDevizaFormatum(1, elso, masodik);
  EXPECT_EQ(elso.decimals(), 0);
  EXPECT_EQ(masodik.suffix(), QStringLiteral(" HUF"));
}

TEST_F(Eladasiar, RecomputeRoundsTheLevelsOfTheCurrencyInOneTransaction) {
  Beallitas(QStringLiteral("2.egységár devizaid"), QStringLiteral("2"));
  Sql(MainConnection, QStringLiteral("update devizanem set tizedesear = 2 where id = 1"));
  const int termek = AfasTermek(QStringLiteral("Lámpa"), QStringLiteral("bruttoar = 1234.56, nettoar = 1, "
                                                                         "bruttoar2 = 10.555, nettoar2 = 1"));
  // A currency no level uses: nothing to do.
  EXPECT_TRUE(EgysegarakUjraszamitasa(true, -1, 3));
  EXPECT_EQ(Arak(termek), Arak_t(1, 1234.56, 1, 10.555, 0));

  // Decimals 0 for currency 1: 1234.56 becomes 1235 with 972 net. Level 2 is priced in currency 2
  // and keeps its values, and the new decimals are stored with the currency.
  EXPECT_TRUE(EgysegarakUjraszamitasa(true, 0, 1));
  EXPECT_EQ(Arak(termek), Arak_t(972, 1235, 1, 10.555, 1));
  EXPECT_EQ(Szam(QStringLiteral("select tizedesear from devizanem where id = 1")), 0);

  // -1 keeps the decimals the currencies have, and 0 as the currency takes in both levels. 10.555
  // becomes 10.56, and 10.56 / 1.27 = 8.3149 gives 8.31.
  EXPECT_TRUE(EgysegarakUjraszamitasa(true, -1, 0));
  EXPECT_EQ(Arak(termek), Arak_t(972, 1235, 8.31, 10.56, 2));
  EXPECT_TRUE(Ui().uzenetek.empty());
}

TEST_F(Eladasiar, FailedRecomputeChangesNoProduct) {
  Sql(MainConnection, QStringLiteral("update devizanem set tizedesear = 2 where id = 1"));
  const int elso = AfasTermek(QStringLiteral("A"), QStringLiteral("nettoar = 10.4"));
  const int masodik = AfasTermek(QStringLiteral("B"), QStringLiteral("nettoar = 20.6"));
  // Makes the update of the second product fail in the database. A recomputation without a common
  // transaction could leave A at 10 and the forint at no decimals.
  Sql(MainConnection, QStringLiteral("create function termek_hiba() returns trigger language plpgsql as $$ begin "
                                     "if new.id = %1 then raise exception 'hiba'; end if; return new; end $$")
                          .arg(masodik));
  Sql(MainConnection, QStringLiteral("create trigger termek_hiba before update on termek for each row execute "
                                     "function termek_hiba()"));
  EXPECT_FALSE(EgysegarakUjraszamitasa(false, 0, 0));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Az egységárak újraszámítása nem sikerült!")});
  EXPECT_EQ(Arak(elso), Arak_t(10.4, 0, 0, 0, 0));
  EXPECT_EQ(Szam(QStringLiteral("select tizedesear from devizanem where id = 1")), 2);
}

class Haszonkulcs : public Eladasiar {
 protected:
  void SetUp() override {
    Eladasiar::SetUp();
    raktar = Raktar(QStringLiteral("Fő"));
    Beallitas(QStringLiteral("Haszonkulcs használata"), QStringLiteral("Utolsó beszerzési ár alapján"));
    Foablak().FoDevizanem = QStringLiteral("HUF");
  }
  int Beszerzett(const QString& nev, double ar, const QString& beallitas) {
    const int t = AfasTermek(nev, QStringLiteral("haszonkulcs = 25") +
                                      (beallitas.isEmpty() ? QString() : QStringLiteral(", ") + beallitas));
    // Price 0 stands for a product that was never bought: it gets no movement and so no purchase
    // price.
    if (ar > 0)
      Mozgas({.raktar = raktar, .termek = t, .valtozas = 1, .ar = ar});
    return t;
  }
  int raktar = 0;
};

TEST_F(Haszonkulcs, MarginOnTheLastPurchasePriceWithLevelMultipliers) {
  // The multiplier is in ten-thousandths: 9000 turns the level 1 price of 1000 into 900. Level 3
  // has none set and keeps its 5.
  Beallitas(QStringLiteral("Árszorzó2"), QStringLiteral("9000"));
  const int termek = Beszerzett(QStringLiteral("Kalapács"), 800, QStringLiteral("nettoar3 = 5"));
  const int soha = Beszerzett(QStringLiteral("Fogó"), 0, QStringLiteral("nettoar = 7"));
  // With the margin this would be 1.25e11; a price that large is not written, and no message
  // appears.
  const int tulnagy = Beszerzett(QStringLiteral("Gép"), 1e11, QString());
  HaszonkulcsArazas(QString(), true, false);
  // 800 with a 25 % margin gives 1000 net and 1270 gross.
  EXPECT_EQ(Arak(termek), Arak_t(1000, 1270, 900, 1143, 1));
  EXPECT_DOUBLE_EQ(Szam(QStringLiteral("select nettoar3 from termek where id = ?"), {termek}), 5);
  EXPECT_EQ(Arak(soha), Arak_t(7, 0, 0, 0, 0));
  EXPECT_EQ(Arak(tulnagy), Arak_t(0, 0, 0, 0, 0));
  EXPECT_TRUE(Ui().uzenetek.empty());
  EXPECT_TRUE(Ui().kerdesek.empty());
}

TEST_F(Haszonkulcs, OffOrFilteredProductsAreLeftAlone) {
  const int termek = Beszerzett(QStringLiteral("Kalapács"), 800, QString());
  const int masik = Beszerzett(QStringLiteral("Fogó"), 400, QString());
  HaszonkulcsArazas(QString::number(masik), false, false);
  EXPECT_EQ(std::get<0>(Arak(termek)), 0);
  EXPECT_EQ(std::get<0>(Arak(masik)), 500);
  Beallitas(QStringLiteral("Haszonkulcs használata"), QStringLiteral("Kikapcsolva"));
  // Forced automatic does not override the switched-off margin: this product would otherwise get
  // 1000.
  HaszonkulcsArazas(QString(), false, true);
  EXPECT_EQ(std::get<0>(Arak(termek)), 0);
}

TEST_F(Haszonkulcs, AskingModesAskOnlyWhenThePriceChanges) {
  Beallitas(QStringLiteral("Haszonkulcs üzemmód"), QStringLiteral("Mindig kérdezzen rá"));
  Beallitas(QStringLiteral("Bruttóár használat"), QStringLiteral("1"));
  Beallitas(QStringLiteral("Haszonkulcs használata"), QStringLiteral("Súlyozott átlagár alapján"));
  // Already at the price the margin gives, 800 x 1.25 x 1.27 = 1270, so it is passed over without
  // a question; the build counter of 0 below confirms it.
  const int valtozatlan = Beszerzett(QStringLiteral("Csavar"), 800, QStringLiteral("bruttoar = 1270"));
  const int elutasitott = Beszerzett(QStringLiteral("Anya"), 400, QStringLiteral("termekkod = 'A1'"));
  // One answer for one question, about Anya: cost 400 x 1.27 = 508, new price 508 x 1.25 = 635,
  // both shown gross.
  Ui().valaszok.push_back(QMessageBox::No);
  HaszonkulcsArazas(QString(), false, false);
  const QString sor = QStringLiteral("\r\n");
  ASSERT_EQ(Ui().kerdesek.size(), 1u);
  EXPECT_EQ(Ui().kerdesek[0],
            QStringLiteral("Szeretné a termék eladási árát haszonkulcs alapján aktualizálni?") + sor + sor +
                QStringLiteral("Sorszám: %1").arg(elutasitott) + sor + QStringLiteral("Megnevezés: Anya") + sor +
                QStringLiteral("Termékkód: A1") + sor + sor + QStringLiteral("Súlyozott átlagár: 508 HUF") + sor +
                QStringLiteral("Jelenlegi eladási ár: 0 HUF") + sor + QStringLiteral("Új eladási ár: 635 HUF") + sor +
                QStringLiteral("Haszonkulcs: ") + SzamFormazas(25, 2) + QStringLiteral("%") + sor + sor +
                QStringLiteral("(Az árak bruttó egységárak!)"));
  EXPECT_EQ(std::get<1>(Arak(valtozatlan)), 1270);
  EXPECT_EQ(std::get<4>(Arak(valtozatlan)), 0);
  EXPECT_EQ(std::get<1>(Arak(elutasitott)), 0);

  // Forced automatic: no question, gross leads.
  HaszonkulcsArazas(QString(), false, true);
  EXPECT_EQ(Arak(elutasitott), Arak_t(500, 635, 0, 0, 1));
}

TEST_F(Haszonkulcs, ProductChangedMeanwhileIsReportedAndTheRunCanStop) {
  const int elso = Beszerzett(QStringLiteral("A"), 800, QString());
  const int masodik = Beszerzett(QStringLiteral("B"), 800, QString());
  // Another workstation's change: the row no longer has the build read.
  Sql(MainConnection, QStringLiteral("create function termek_valtozott() returns trigger language plpgsql as $$ "
                                     "begin if new.id = %1 then return null; end if; return new; end $$")
                          .arg(elso));
  // A BEFORE row trigger that returns null makes PostgreSQL skip the update without an error. The
  // statement then reports no changed row, the same sign that a stale build number gives.
  Sql(MainConnection, QStringLiteral("create trigger termek_valtozott before update on termek for each row execute "
                                     "function termek_valtozott()"));
  // Yes stops the run at A, so B keeps its 0; with No in the second run B is still priced, 800 x
  // 1.25 = 1000.
  Ui().valaszok.push_back(QMessageBox::Yes);
  HaszonkulcsArazas(QString(), false, false);
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("FIGYELEM! A(z) A nevű termék haszonkulcs alapján történő átárazása nem "
                                       "sikerült,\r\nmivel a termék adatai időközben megváltoztak!")});
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{QStringLiteral("Kívánja megszakítani a folyamatot?")});
  EXPECT_EQ(std::get<0>(Arak(masodik)), 0);

  Ui().torles();
  Ui().valaszok.push_back(QMessageBox::No);
  HaszonkulcsArazas(QString(), false, false);
  EXPECT_EQ(std::get<0>(Arak(masodik)), 1000);
}

TEST_F(Eladasiar, GroupDiscountByPriority) {
  Sql(MainConnection, QStringLiteral("insert into ugyfel_egyedikedv (ugyfelid, csoporttipus, csoportid, kedvezmeny) "
                                     "values (7, 'T1', 3, 5), (7, 'T3', 9, 8), (8, 'T2', 4, 2)"));
  // The arguments are the customer, one group id for each type and the discount to use when
  // nothing matches. Customer 7 has both T1 and T3; the default descending order of types puts T3
  // first.
  EXPECT_DOUBLE_EQ(CsoportKedvezmeny(7, 3, 0, 9, 1), 8);
  EXPECT_DOUBLE_EQ(CsoportKedvezmeny(7, 3, 0, 0, 1), 5);
  // The T2 discount of group 4 belongs to customer 8, so customer 7 gets the fallback 1.
  EXPECT_DOUBLE_EQ(CsoportKedvezmeny(7, 0, 4, 0, 1), 1);
  EXPECT_DOUBLE_EQ(CsoportKedvezmeny(0, 3, 0, 9, 1.5), 1.5);
  Beallitas(QStringLiteral("Csoport kedvezmény prioritás"), QStringLiteral("CSOPORTTIPUS"));
  // Ascending, T1 comes first and gives 5 although 8 is higher: the order decides, not the size.
  EXPECT_DOUBLE_EQ(CsoportKedvezmeny(7, 3, 0, 9, 1), 5);
  Beallitas(QStringLiteral("Csoport kedvezmény prioritás"), QStringLiteral("1; delete from ugyfel_egyedikedv"));
  EXPECT_DOUBLE_EQ(CsoportKedvezmeny(7, 3, 0, 9, 1), 8);
  EXPECT_EQ(Szam(QStringLiteral("select count(*) from ugyfel_egyedikedv")), 3);
}

}  // namespace
