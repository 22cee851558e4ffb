// The general page: re-rounding quantities, clearing a level's prices on a
// new currency, the duplicate bans, gross pricing, and the whole page rolled
// back when its data work fails.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "common/beallitasiras.h"
#include "common/keszletellenorzes.h"
#include "settings/altalanoslap.h"
#include "tests/settings/lapteszt.h"

class AltalanosTeszt : public LapTeszt {
 protected:
  void SetUp() override {
    LapTeszt::SetUp();
    Urites({QStringLiteral("TERMEK"), QStringLiteral("OSSZETEVOK"), QStringLiteral("TERMEK_AZONOSITOK")});
    lap = ablak->AltBeallPanel;
  }
  int termek(const QString& nev, double minKeszlet, const QString& kod = QString()) {
    Sor(QStringLiteral("TERMEK"), {{QStringLiteral("MEGNEVEZES"), nev},
                                   {QStringLiteral("TERMEKKOD"), kod},
                                   {QStringLiteral("MINKESZLET"), minKeszlet},
                                   {QStringLiteral("RMINKESZLET"), minKeszlet},
                                   {QStringLiteral("NETTOAR2"), 5},
                                   {QStringLiteral("NETTOAR3"), 5},
                                   {QStringLiteral("NETTOAR4"), 5},
                                   {QStringLiteral("BRUTTOAR2"), 5},
                                   {QStringLiteral("BRUTTOAR3"), 5},
                                   {QStringLiteral("BRUTTOAR4"), 5}});
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from termek"));
  }
  QString ertekek(const QString& sql) {
    QStringList v;
    Lekerdezes q(MainConnection);
    for (q.Open(sql); !q.Eof(); q.Next())
      v << q.Ertek(q.Rekord().fieldName(0)).toString();
    return v.join(QLatin1Char(' '));
  }
  QString minKeszletek() { return ertekek(QStringLiteral("select minkeszlet::text || '/' || rminkeszlet::text from termek order by id")); }
  TAltalanosLap* lap = nullptr;
};

// Lowering the decimals rounds minimum stocks and component quantities half
// away from zero in the same unit as the key; raising them writes the key
// only; above 6 is refused.
TEST_F(AltalanosTeszt, QuantityDecimalsReRound) {
  const int a = termek(QStringLiteral("A"), 1.25);
  termek(QStringLiteral("B"), -1.25);
  termek(QStringLiteral("C"), 0.05);
  Sor(QStringLiteral("OSSZETEVOK"), {{QStringLiteral("FOTERMEKID"), a}, {QStringLiteral("ALTERMEKID"), a},
                                     {QStringLiteral("MENNYISEG"), 2.345}});
  BeallitasIr(QStringLiteral("Mennyiség tizedes"), QStringLiteral("3"));
  Foablak().MennyisegTizedes = 3;
  struct Eset {
    const char* tizedes;
    bool jo;
    QString minKeszlet;
    QString osszetevo;
  };
  const Eset esetek[] = {
      {"7", false, QStringLiteral("1.25/1.25 -1.25/-1.25 0.05/0.05"), QStringLiteral("2.345")},
      {"1", true, QStringLiteral("1.3/1.3 -1.3/-1.3 0.1/0.1"), QStringLiteral("2.3")},
      {"3", true, QStringLiteral("1.3/1.3 -1.3/-1.3 0.1/0.1"), QStringLiteral("2.3")},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.tizedes);
    Ui().torles();
    ablak->AltBeallBtnClick();
    lap->EditMennyiTizedes->setText(QString::fromLatin1(e.tizedes));
    EXPECT_EQ(mentes(), e.jo);
    EXPECT_EQ(Ui().szovegek(), e.jo ? QStringList{}
                                    : QStringList{QStringLiteral("A mennyiség tizedesek száma nem haladhatja meg a 6-ot!")});
    EXPECT_EQ(minKeszletek(), e.minKeszlet);
    EXPECT_EQ(ertekek(QStringLiteral("select mennyiseg::text from osszetevok")), e.osszetevo);
    if (e.jo) {
      EXPECT_EQ(ceg(QStringLiteral("Mennyiség tizedes")), QString::fromLatin1(e.tizedes));
      EXPECT_EQ(Foablak().MennyisegTizedes, QString::fromLatin1(e.tizedes).toInt());
    } else {
      QTest::keyClick(ablak.get(), Qt::Key_Escape);
    }
  }
}

// A level's new currency asks once; No refuses, Yes clears that level's
// prices only and hides its multiplier (stored as 0). Multipliers are stored
// in hundredths; a negative one is refused.
TEST_F(AltalanosTeszt, LevelCurrencyAndMultipliers) {
  Sql(MainConnection, QStringLiteral("insert into DEVIZANEM (MEGNEVEZES) values ('EUR')"));
  termek(QStringLiteral("A"), 0);
  ablak->AltBeallBtnClick();
  EXPECT_EQ(lap->FoDevizaCimke->text(), QStringLiteral("Ft"));
  EXPECT_FALSE(lap->HaszonkulcsUzemmod->isVisible());
  lap->HaszonkulcsCombo->setCurrentText(QStringLiteral("FIFO ár alapján"));
  EXPECT_TRUE(lap->HaszonkulcsUzemmod->isVisible());
  lap->HaszonkulcsCombo->setCurrentIndex(0);
  lap->EditArszorzo[0]->setText(QStringLiteral("-1"));
  EXPECT_FALSE(mentes());
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Az árszorzó százaléka nem lehet negatív szám!")});
  EXPECT_TRUE(lap->EditArszorzo[0]->hasFocus());
  lap->EditArszorzo[0]->setText(QStringLiteral("120,5"));

  lap->EarDevCombo[1]->setCurrentIndex(lap->EarDevCombo[1]->findText(QStringLiteral("EUR")));
  EXPECT_FALSE(lap->EditArszorzo[1]->isVisible());
  const QString kerdes = QStringLiteral("Ön megváltoztatta az árkategóriához tartozó pénznemet, ezért az adott "
                                        "árkategória oszlopban minden ár törlésre kerül!\r\rBiztosan folytatja?");
  Ui().torles();
  Ui().valaszok = {QMessageBox::No};
  EXPECT_FALSE(mentes());
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{kerdes});
  EXPECT_EQ(ceg(QStringLiteral("3.egységár devizaid")), kNincsTarolva);
  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  EXPECT_TRUE(mentes());
  EXPECT_EQ(Ui().kerdesek.size(), 1u);
  EXPECT_EQ(ertekek(QStringLiteral("select concat_ws(',', nettoar2::int, bruttoar2::int, nettoar3::int, "
                                   "bruttoar3::int, nettoar4::int, bruttoar4::int) from termek")),
            QStringLiteral("5,5,0,0,5,5"));
  EXPECT_EQ(ceg(QStringLiteral("3.egységár devizaid")), QStringLiteral("2"));
  EXPECT_EQ(ceg(QStringLiteral("2.egységár devizaid")), QStringLiteral("1"));
  EXPECT_EQ(ceg(QStringLiteral("Árszorzó2")), QStringLiteral("12050"));
  EXPECT_EQ(ceg(QStringLiteral("Árszorzó3")), QStringLiteral("0"));

  // Saved again unchanged: no question, no clearing.
  Sql(MainConnection, QStringLiteral("update termek set nettoar3=7"));
  ablak->AltBeallBtnClick();
  EXPECT_EQ(lap->EditArszorzo[0]->text(), QStringLiteral("120,50"));
  Ui().torles();
  EXPECT_TRUE(mentes());
  EXPECT_TRUE(Ui().kerdesek.empty());
  EXPECT_EQ(ertekek(QStringLiteral("select nettoar3::int from termek")), QStringLiteral("7"));
}

// A ticked ban over existing duplicates refuses with its words, focuses the
// box and opens the product register on the duplicates; extra identifiers
// count for codes.
TEST_F(AltalanosTeszt, DuplicateBans) {
  QString megnyitott;
  FoablakAblakok().TermeknyilvantartasMegnyitasa = [&megnyitott](const QString& mod, const QString&) { megnyitott = mod; };
  const int a = termek(QStringLiteral("Csavar"), 0, QStringLiteral("K1"));
  termek(QStringLiteral("csavar"), 0, QStringLiteral("K2"));
  struct Eset {
    QCheckBox* TAltalanosLap::*tiltas;
    std::function<void()> adat;
    QString uzenet;  // empty: accepted
    const char* mod;
  };
  const Eset esetek[] = {
      {&TAltalanosLap::CBAzonosTermeknevTilt, [] {},
       QStringLiteral("Az azonos megnevezések tiltásának bekapcsolása előtt, távolítsa el az azonos megnevezéseket a "
                      "nyilvántartásból!"),
       "DUPLA_MEGNEVEZES"},
      {&TAltalanosLap::CBAzonosTermekkodTilt, [] {}, QString(), ""},
      // Empty article numbers are no duplicates; the code ban, now stored,
      // is checked again on every save.
      {&TAltalanosLap::CBAzonosCikkszamTilt, [] {}, QString(), ""},
      {&TAltalanosLap::CBAzonosTermekkodTilt,
       [&] {
         Sor(QStringLiteral("TERMEK_AZONOSITOK"),
             {{QStringLiteral("TERMEKID"), a}, {QStringLiteral("TIPUS"), QStringLiteral("T")}, {QStringLiteral("ADAT"), QStringLiteral("k2")}});
       },
       QStringLiteral("Az azonos termékkódok tiltásának bekapcsolása előtt, távolítsa el az azonos termékkódokat a "
                      "nyilvántartásból!"),
       "DUPLA_TERMEKKOD"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.mod);
    Ui().torles();
    megnyitott.clear();
    e.adat();
    ablak->AltBeallBtnClick();
    (lap->*e.tiltas)->setChecked(true);
    EXPECT_EQ(mentes(), e.uzenet.isEmpty());
    EXPECT_EQ(Ui().szovegek(), e.uzenet.isEmpty() ? QStringList{} : QStringList{e.uzenet});
    EXPECT_EQ(megnyitott, QString::fromLatin1(e.mod));
    if (!e.uzenet.isEmpty()) {
      EXPECT_TRUE((lap->*e.tiltas)->hasFocus());
      QTest::keyClick(ablak.get(), Qt::Key_Escape);
    }
  }
}

// Gross pricing with home-currency decimals below 2: accepting the proposal
// sets the amount decimals to 2 and recomputes prices with 2 unit-price
// decimals, in the page's unit.
TEST_F(AltalanosTeszt, GrossPricingProposesTwoDecimals) {
  Sor(QStringLiteral("TERMEK"), {{QStringLiteral("MEGNEVEZES"), QStringLiteral("A")},
                                 {QStringLiteral("NETTOAR"), 100},
                                 {QStringLiteral("BRUTTOAR"), 127},
                                 {QStringLiteral("AFAKOD"), 1}});
  ablak->AltBeallBtnClick();
  lap->CBBruttosAr->setChecked(true);
  Ui().valaszok = {QMessageBox::Yes};
  ASSERT_TRUE(mentes());
  ASSERT_EQ(Ui().kerdesek.size(), 1u);
  EXPECT_TRUE(Ui().kerdesek[0].contains(QStringLiteral("a Törzsadatok\\Pénznem ablakban Ft pénznemnél!\r\rSzeretné")));
  EXPECT_EQ(ertekek(QStringLiteral("select concat_ws(',', tizedesear, tizedesresz, tizedesveg) from devizanem where id=1")),
            QStringLiteral("2,2,2"));
  EXPECT_EQ(Foablak().FoDevizaReszTizedes, 2);
  EXPECT_EQ(Foablak().FoDevizaEgysegarTizedes, 2);
  EXPECT_EQ(ceg(QStringLiteral("Bruttóár használat")), QStringLiteral("1"));
}

// A failing data change rolls back the keys and the other changes of the
// page, is reported and keeps the page.
TEST_F(AltalanosTeszt, FailedDataWorkStoresNothing) {
  termek(QStringLiteral("A"), 1.25);
  Foablak().MennyisegTizedes = 2;
  Sql(MainConnection, QStringLiteral("alter table osszetevok rename to osszetevok_el"));
  ablak->AltBeallBtnClick();
  lap->EditMennyiTizedes->setText(QStringLiteral("1"));
  lap->alapmee->setText(QStringLiteral("kg"));
  EXPECT_FALSE(mentes());
  EXPECT_EQ(ablak->AktualisLap(), lap);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A beállítások mentése nem sikerült!")});
  EXPECT_EQ(ceg(QStringLiteral("Mennyiség tizedes")), kNincsTarolva);
  EXPECT_EQ(ceg(QStringLiteral("Alapértelmezett mee")), kNincsTarolva);
  EXPECT_EQ(minKeszletek(), QStringLiteral("1.25/1.25"));
  EXPECT_EQ(Foablak().MennyisegTizedes, 2);
  Sql(MainConnection, QStringLiteral("alter table osszetevok_el rename to osszetevok"));
}

// Switching the negative-stock rule on waits for another workstation's sale
// that holds the stock and takes a product below zero, then refuses and
// stores nothing; unheld, with no stock below zero, it is stored.
TEST_F(AltalanosTeszt, SwitchingTheNegativeStockRuleOnDecidesAfterTheSalesHoldingStock) {
  const int id = termek(QStringLiteral("Csavar"), 0);
  Sql(MainConnection, QStringLiteral("update termek set keszletkezeles='T'"));
  Sor(QStringLiteral("RAKTAR"), {{QStringLiteral("ID"), 91}, {QStringLiteral("MEGNEVEZES"), QStringLiteral("Raktár")}});
  ASSERT_TRUE(BeallitasIr(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("0")));
  const QString tiltva = QStringLiteral("Készlet nem mehet mínuszba");
  ablak->AltBeallBtnClick();
  lap->CBKeszletNemMinusz->setChecked(true);
  bool mentve = true;
  const bool vart = MasikTartjaAmigVar(
      [&](const QString& k) {
        Lekerdezes q(k);
        EXPECT_FALSE(MinuszKeszletTilos(q));
        q.ExecSQL(QStringLiteral("insert into biztetel (fejtipus, fejid, raktarid, termekid, termeknev, mee, mennyiseg, "
                                 "afakod, keszletvaltozas, datum) values ('S', 5, 91, ?, 'Csavar', 'db', 1, 1, -1, ?)"),
                  {id, QDate::currentDate().startOfDay()});
      },
      [&] { mentve = mentes(); });
  EXPECT_TRUE(vart);
  EXPECT_FALSE(mentve);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A mínuszos raktárkészlet tiltását jelenleg nem lehet "
                                                        "bekapcsolni, mert a raktárkészlet mínuszban van!")});
  EXPECT_EQ(ceg(tiltva), QStringLiteral("0"));

  Sql(MainConnection, QStringLiteral("delete from biztetel"));
  Ui().torles();
  EXPECT_TRUE(mentes());
  EXPECT_EQ(ceg(tiltva), QStringLiteral("1"));
}

// The window opened with the rule on; between its check and its save another
// administrator switches the rule off and a sale takes a product below zero,
// each committed on another connection. Saving with the rule on is then a
// switch on, decided on the stored rule: refused with the stock message,
// nothing stored.
TEST_F(AltalanosTeszt, SavingTheRuleOnAfterAnotherSwitchedItOffIsASwitchOn) {
  const int id = termek(QStringLiteral("Csavar"), 0);
  Sql(MainConnection, QStringLiteral("update termek set keszletkezeles='T'"));
  Sor(QStringLiteral("RAKTAR"), {{QStringLiteral("ID"), 91}, {QStringLiteral("MEGNEVEZES"), QStringLiteral("Raktár")}});
  const QString tiltva = QStringLiteral("Készlet nem mehet mínuszba");
  ASSERT_TRUE(BeallitasIr(tiltva, QStringLiteral("1")));
  ablak->AltBeallBtnClick();
  ASSERT_TRUE(lap->CBKeszletNemMinusz->isChecked());
  lap->alapmee->setText(QStringLiteral("kg"));
  const auto ellenorzes = lap->Ellenorzes;
  lap->Ellenorzes = [&] {
    const bool jo = ellenorzes();
    const QString masik = QStringLiteral("MasikAdminisztrator");
    EXPECT_TRUE(KapcsolatMegnyitas(masik, CegKapcsolatAdatok()));
    {
      Lekerdezes q(masik);
      BeallitasIr(q, tiltva, QStringLiteral("0"));
      q.ExecSQL(QStringLiteral("insert into biztetel (fejtipus, fejid, raktarid, termekid, termeknev, mee, mennyiseg, "
                               "afakod, keszletvaltozas, datum) values ('S', 5, 91, ?, 'Csavar', 'db', 1, 1, -1, ?)"),
                {id, QDate::currentDate().startOfDay()});
    }
    KapcsolatBontas(masik);
    QSqlDatabase::removeDatabase(masik);
    return jo;
  };
  EXPECT_FALSE(mentes());
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A mínuszos raktárkészlet tiltását jelenleg nem lehet "
                                                        "bekapcsolni, mert a raktárkészlet mínuszban van!")});
  EXPECT_EQ(ceg(tiltva), QStringLiteral("0"));
  EXPECT_EQ(ceg(QStringLiteral("Alapértelmezett mee")), kNincsTarolva);
}
