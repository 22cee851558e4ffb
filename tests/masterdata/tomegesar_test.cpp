// The bulk price tools of the product register: the change of VAT keys and
// the mass re-pricing, each one set-based statement in one transaction, by
// a table of price rules; the register's menu items hand over its list.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <array>

#include "common/beallitasok.h"
#include "masterdata/afacsopmod.h"
#include "masterdata/atarazas.h"
#include "masterdata/szammezo.h"
#include "tests/masterdata/termekszatellitteszt.h"

namespace {

using Arak = std::array<double, 8>;  // net and gross of levels 1-4

// The order here ties both price helpers to the slots of Arak: level n has its net price at index
// 2(n-1) and its gross price right after it, so level 3 sits at 4 and 5. The text is also split at
// the commas without trimming, so it must stay free of spaces.
const QString kAr = QStringLiteral("nettoar,bruttoar,nettoar2,bruttoar2,nettoar3,bruttoar3,nettoar4,bruttoar4");

}  // namespace

// Prices go into the table and come back out by plain SQL, so a test judges a dialog by what it
// stored and not by what it shows.
class TomegesArTeszt : public TermekSzatellitTeszt {
 protected:
  // The base fixture has to run first. Afterwards just two currencies are left, the one with id 1
  // and EUR with id 2, so a test can set the price decimals of id 1 or name 2 as a level's
  // currency without seeded rows interfering.
  void SetUp() override {
    TermekSzatellitTeszt::SetUp();
    Sql(MainConnection, QStringLiteral("delete from devizanem where id<>1"));
    Sql(MainConnection, QStringLiteral("insert into devizanem (id,megnevezes,tizedesear) values (2,'EUR',2)"));
  }

  // The product is created first and its prices are overwritten afterwards, so it starts with
  // buildno 0 whatever the creation stored.
  int arasTermek(const QString& nev, const Arak& a, QVariantMap tovabbi = {}) {
    const int id = termek(nev, tovabbi);
    arBeallitas(id, a);
    return id;
  }

  // Resetting buildno to 0 along with the prices is what gives the later checks their meaning: 1
  // then stands for exactly one change and 0 for an untouched row.
  void arBeallitas(int id, const Arak& a) {
    QStringList s;
    const QStringList oszlopok = kAr.split(QLatin1Char(','));
    // Fixed notation with four decimals matters for the big prices: 99999999995 goes out as
    // 99999999995.0000, where the default number format would round it to 1e+11.
    for (int i = 0; i < 8; ++i)
      s << oszlopok[i] + QLatin1Char('=') + QString::number(a[i], 'f', 4);
    Sql(MainConnection, QStringLiteral("update termek set %1,buildno=0 where id=%2").arg(s.join(QLatin1Char(','))).arg(id));
  }

  // Returns the prices in the order of kAr, so index i can be compared directly with slot i of an
  // expected Arak.
  Arak arak(int id) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select ") + kAr + QStringLiteral(" from termek where id=?"), {id});
    Arak a{};
    const QStringList oszlopok = kAr.split(QLatin1Char(','));
    for (int i = 0; i < 8; ++i)
      a[i] = q.AsFloat(oszlopok[i]);
    return a;
  }
};

// Each rule on one product: the level chosen, basis, direction, mode and
// value give the prices of the four levels (level 2 kept in EUR).
TEST_F(TomegesArTeszt, RepricingRules) {
  // These two settings hold for all the cases below. Level 2 is kept in the currency with id 2,
  // and 12000 works as a factor of 1.2, seen in the multiplier case where a net price of 100 gives
  // 120.
  BeallitasIr(QStringLiteral("2.egységár devizaid"), QStringLiteral("2"));
  BeallitasIr(QStringLiteral("Árszorzó2"), QStringLiteral("12000"));
  struct Eset {
    const char* nev;
    // kategoria 0 to 3 picks one of the levels 1 to 4, and 4 picks all of them. An amount cannot
    // be added across currencies, which is why level 2 keeps its prices in the first case, while a
    // percentage reaches it too.
    int kategoria, tipus, irany, mod;  // tipus 1 gross; irany 1 up; mod 1 percent
    double ertek;
    bool szorzo, negativ;
    int tizedes;  // unit-price decimals of the home currency
    Arak elotte, utana;
  };
  const Arak szaz{100, 127, 100, 127, 100, 127, 100, 127};
  // The side that is not the basis is recalculated at 27% VAT. On the gross basis 127 - 10 = 117,
  // and 117 / 1.27 rounds to a net of 92.13. Taking 150 from 100 stops at 0 unless negatives are
  // allowed, and then gives -50 and -63.5. With the multipliers a value of 0 is accepted: the net
  // 100.01 is corrected to 127 / 1.27 = 100, level 2 becomes 120, and levels 3 and 4, which have
  // no multiplier set here, stay.
  const std::vector<Eset> esetek{
      {"all levels by amount: the EUR level stays", 4, 0, 1, 0, 10, false, false, 2, szaz,
       {110, 139.7, 100, 127, 110, 139.7, 110, 139.7}},
      {"all levels by percent: all four", 4, 0, 1, 1, 10, false, false, 2, szaz,
       {110, 139.7, 110, 139.7, 110, 139.7, 110, 139.7}},
      {"net basis at 0 decimals", 0, 0, 1, 1, 10, false, false, 0, {1000, 1270, 1, 1, 1, 1, 1, 1},
       {1100, 1397, 1, 1, 1, 1, 1, 1}},
      {"gross basis: net from gross", 1, 1, 0, 0, 10, false, false, 2, szaz, {100, 127, 92.13, 117, 100, 127, 100, 127}},
      {"down by 100 percent", 0, 1, 0, 1, 100, false, false, 2, szaz, {0, 0, 100, 127, 100, 127, 100, 127}},
      {"down by more than the price", 2, 0, 0, 0, 150, false, false, 2, szaz, {100, 127, 100, 127, 0, 0, 100, 127}},
      {"down by more, negatives allowed", 2, 0, 0, 0, 150, false, true, 2, szaz,
       {100, 127, 100, 127, -50, -63.5, 100, 127}},
      {"value 0 with the multipliers", 0, 1, 1, 0, 0, true, false, 2, {100.01, 127, 1, 1, 5, 6.35, 7, 8.89},
       {100, 127, 120, 152.4, 5, 6.35, 7, 8.89}},
      {"a price reaching the limit stays", 0, 0, 1, 0, 10, false, false, 2,
       {99999999995, 1, 1, 1, 1, 1, 1, 1}, {99999999995, 1, 1, 1, 1, 1, 1, 1}},
  };
  // One product serves all the cases, because arBeallitas puts back its prices and buildno at the
  // start of each.
  const int id = termek(QStringLiteral("Csavar"));
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Sql(MainConnection, QStringLiteral("update devizanem set tizedesear=%1 where id=1").arg(e.tizedes));
    arBeallitas(id, e.elotte);
    TAtarazasForm a;
    a.show();
    QCoreApplication::processEvents();
    // After a selection the matching handler is called by hand, so the controls that depend on it
    // are up to date before the value is entered.
    a.ArkategoriaCombo->setCurrentIndex(e.kategoria);
    a.ArkategoriaChange();
    a.ArTipusCombo->setCurrentIndex(e.tipus);
    a.IranyCombo->setCurrentIndex(e.irany);
    a.ModCombo->setCurrentIndex(e.mod);
    a.ModChange();
    a.Ertek->setErtek(e.ertek);
    a.ArszorzoCheck->setChecked(e.szorzo);
    a.NegativCheck->setChecked(e.negativ);
    // Only a decrease by amount can push a price below zero, since a percentage decrease is capped
    // at 100, so the box is offered for that combination alone. isHidden() reads the widget's own
    // flag and does not depend on the window being on screen.
    EXPECT_EQ(a.NegativCheck->isHidden(), !(e.irany == 0 && e.mod == 0));
    // The answer has to be queued before the call, because the confirmation is asked while it
    // runs.
    Ui().valaszok.push_back(QMessageBox::Yes);
    a.RendbenActExecute();
    ASSERT_EQ(a.result(), QDialog::Accepted) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    const Arak kapott = arak(id);
    for (int i = 0; i < 8; ++i)
      EXPECT_DOUBLE_EQ(kapott[i], e.utana[i]) << "column " << i;
    // In the limit case 99999999995 + 10 would be 100000000005, so the row is skipped and its
    // buildno must stay 0 too, although the dialog itself ends as accepted.
    const bool valtozott = e.elotte != e.utana || e.ertek == 0;
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select buildno from termek where id=%1").arg(id)),
              valtozott ? 1 : 0);
  }
}

// Markup mode takes -100 and refuses -100.01; the other modes refuse 0,
// negatives and a decrease above 100 percent, and nothing changes.
TEST_F(TomegesArTeszt, RepricingChecks) {
  BeallitasIr(QStringLiteral("Haszonkulcs használata"), QStringLiteral("Utolsó beszerzési ár alapján"));
  const int id = arasTermek(QStringLiteral("Csavar"), {100, 127, 0, 0, 0, 0, 0, 0});
  struct Eset {
    int kategoria, irany, mod;
    double ertek;
    const char* uzenet;
  };
  // The markup range is checked just below its lower end and above its upper end. The cap of 100
  // belongs to percentages: 100.5 percent is refused here, while RepricingRules takes an amount of
  // 150 off a price of 100.
  const std::vector<Eset> esetek{
      {TAtarazasForm::HaszonkulcsMod, 1, 1, -100.01, "Csak -100 és 9999 közötti haszonkulcs adható meg!"},
      {TAtarazasForm::HaszonkulcsMod, 1, 1, 10000, "Csak -100 és 9999 közötti haszonkulcs adható meg!"},
      {1, 1, 0, 0, "Kérem, adjon meg értéket!"},
      {0, 1, 0, -5, "A megadott értéknek 0-nál nagyobbnak kell lennie!"},
      {0, 0, 1, 100.5, "A százalékos kedvezmény nem lehet 100%-nál nagyobb!"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.uzenet);
    // No answer is queued for these cases, since each refusal has to come before the confirmation
    // question.
    TAtarazasForm a;
    a.show();
    QCoreApplication::processEvents();
    a.ArkategoriaCombo->setCurrentIndex(e.kategoria);
    a.ArkategoriaChange();
    a.IranyCombo->setCurrentIndex(e.irany);
    a.ModCombo->setCurrentIndex(e.mod);
    a.ModChange();
    a.Ertek->setErtek(e.ertek);
    a.RendbenActExecute();
    EXPECT_EQ(Ui().szovegek().last(), QString::fromUtf8(e.uzenet));
    EXPECT_NE(a.result(), QDialog::Accepted);
  }
  // One check after the loop covers all the refusals, as a write by any of them would have raised
  // buildno from 0.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select buildno from termek where id=%1").arg(id)), 0);

  // The lower end itself, -100, is accepted. In this mode the amount or percent choice is locked
  // and FixCombo is shown.
  TAtarazasForm a;
  a.show();
  QCoreApplication::processEvents();
  a.ArkategoriaCombo->setCurrentIndex(TAtarazasForm::HaszonkulcsMod);
  a.ArkategoriaChange();
  EXPECT_FALSE(a.ModCombo->isEnabled());
  EXPECT_FALSE(a.FixCombo->isHidden());
  a.Ertek->setErtek(-100);
  Ui().valaszok.push_back(QMessageBox::Yes);
  a.RendbenActExecute();
  EXPECT_EQ(a.result(), QDialog::Accepted);
  // The markup is stored while the net price stays at 100; the test enters no purchase price for
  // the product. The cast to float8 drops the trailing zeros of the numeric column, so the text
  // reads 100.
  EXPECT_EQ(ertek(QStringLiteral("select haszonkulcs||'/'||nettoar::float8 from termek where id=%1").arg(id)),
            QStringLiteral("-100/100"));
}

// The register's menu item works on its filtered list: one row, one
// product re-priced.
TEST_F(TomegesArTeszt, RepricingFromTheRegisterTakesItsList) {
  // Both products start with the same prices, so a difference at the end can only come from the
  // register's filter.
  const int csavar = arasTermek(QStringLiteral("Csavar"), {100, 127, 0, 0, 0, 0, 0, 0});
  const int anya = arasTermek(QStringLiteral("Anya"), {100, 127, 0, 0, 0, 0, 0, 0});
  TTermeknyilvForm& nyilv = nyilvantartas(QStringLiteral("Csavar"));
  ASSERT_EQ(nyilv.SorDarab(), 1);
  // The handler is looked up by the dialog's class name and drives the dialog that the menu item
  // opens. The static_cast is unchecked and relies on that name, so the key and the type must be
  // changed together.
  Ui().ablakok[QStringLiteral("TAtarazasForm")] = [](QDialog* d) {
    auto* a = static_cast<TAtarazasForm*>(d);
    // Opened from the register, the dialog must already stand on the filtered list; the handler
    // does not select it.
    EXPECT_TRUE(a->SzurtRadio->isChecked());
    a->ArkategoriaCombo->setCurrentIndex(0);
    a->ArkategoriaChange();
    a->IranyCombo->setCurrentIndex(1);
    a->ModCombo->setCurrentIndex(1);
    a->ModChange();
    a->Ertek->setErtek(50);
    Ui().valaszok.push_back(QMessageBox::Yes);
    a->RendbenActExecute();
    return a->result();
  };
  nyilv.findChild<QAction*>(QStringLiteral("AtarazasAct"))->trigger();
  EXPECT_DOUBLE_EQ(arak(csavar)[0], 150);
  EXPECT_DOUBLE_EQ(arak(anya)[0], 100);
}

// Net or gross kept by a table of cases; equal keys refused before any
// change; "Összes tétel" takes hidden products; the list scope only the
// listed ones; a price over the limit is skipped with its message.
TEST_F(TomegesArTeszt, VatKeyChange) {
  struct Eset {
    int arMod;  // 0 net kept, 1 gross kept
    Arak elotte, utana;
  };
  // Key 1 is 27% and key 2 is 18%. With the net kept, 100 becomes 118 gross; with the gross kept,
  // 127 / 1.18 rounds to 107.63 net.
  const std::vector<Eset> esetek{
      {0, {100, 127, 100, 127, 100, 127, 100, 127}, {100, 118, 100, 118, 100, 118, 100, 118}},
      {1, {100, 127, 100, 127, 100, 127, 100, 127}, {107.63, 127, 107.63, 127, 107.63, 127, 107.63, 127}},
  };
  const int rejtett = termek(QStringLiteral("Rejtett"), {{"torolt", "T"}});
  // The keys are passed as ids and turned into combo positions with findData, so the order of the
  // list does not matter. An id that is not listed gives -1 and leaves the combo without a
  // selection.
  const auto futtatas = [this](int rol, int ra, int arMod, bool szurt) {
    TAfacsopmodForm a;
    a.show();
    QCoreApplication::processEvents();
    a.Afakulcsrol->setCurrentIndex(a.Afakulcsrol->findData(rol));
    a.Afakulcsra->setCurrentIndex(a.Afakulcsra->findData(ra));
    a.ArModCombo->setCurrentIndex(arMod);
    (szurt ? a.SzurtRadio : a.OsszesRadio)->setChecked(true);
    a.RendbenActExecute();
    return a.result();
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.arMod);
    // The previous case has moved the product to key 2, so it must go back to key 1 or the next
    // run would find nothing to change.
    Sql(MainConnection, QStringLiteral("update termek set afakod=1"));
    arBeallitas(rejtett, e.elotte);
    EXPECT_EQ(futtatas(1, 2, e.arMod, false), QDialog::Accepted);
    const Arak kapott = arak(rejtett);
    for (int i = 0; i < 8; ++i)
      EXPECT_DOUBLE_EQ(kapott[i], e.utana[i]) << "column " << i;
    EXPECT_EQ(ertek(QStringLiteral("select afakod||'/'||buildno from termek where id=%1").arg(rejtett)),
              QStringLiteral("2/1"));
  }
  EXPECT_EQ(Ui().szovegek().last(), QStringLiteral("Az ÁFA kulcs csoportos módosítása sikeresen befejeződött!"));

  EXPECT_NE(futtatas(2, 2, 0, false), QDialog::Accepted);
  EXPECT_EQ(Ui().szovegek().last(),
            QStringLiteral("A két ÁFA kulcs nem lehet azonos! Kérem, adjon meg egy másik ÁFA kulcsot!"));
  // The 1 is left from the last accepted run; a write by the refused one would have made it 2.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select buildno from termek where id=%1").arg(rejtett)), 1);

  // Moving from 5% to 27% with the net kept would raise the gross to 99999999990 * 1.27 =
  // 126999999987.3, which is over the limit, while the small product beside it goes through.
  const int nagy = arasTermek(QStringLiteral("Nagy csavar"), {99999999990, 99999999990, 0, 0, 0, 0, 0, 0},
                              {{"afakod", 3}});
  const int kicsi = arasTermek(QStringLiteral("Kis csavar"), {10, 10.5, 0, 0, 0, 0, 0, 0}, {{"afakod", 3}});
  const int anya = arasTermek(QStringLiteral("Anya"), {10, 10.5, 0, 0, 0, 0, 0, 0}, {{"afakod", 3}});
  // The lower-case filter finds both "Nagy csavar" and "Kis csavar" and leaves "Anya" out.
  TTermeknyilvForm& nyilv = nyilvantartas(QStringLiteral("csavar"));
  ASSERT_EQ(nyilv.SorDarab(), 2);
  Ui().ablakok[QStringLiteral("TAfacsopmodForm")] = [](QDialog* d) {
    auto* a = static_cast<TAfacsopmodForm*>(d);
    EXPECT_TRUE(a->SzurtRadio->isChecked());
    a->Afakulcsrol->setCurrentIndex(a->Afakulcsrol->findData(3));
    a->Afakulcsra->setCurrentIndex(a->Afakulcsra->findData(1));
    a->RendbenActExecute();
    return a->result();
  };
  nyilv.findChild<QAction*>(QStringLiteral("AfacsopmodAct"))->trigger();
  EXPECT_TRUE(Ui().szovegek().contains(QStringLiteral("Az egyik tétel (sorszám: %1) áfakulcsának átállítása nem "
                                                      "lehetséges, mert az egységár meghaladná a megengedett értéket!")
                                           .arg(nagy)));
  // 10 * 1.27 = 12.7 shows that the net is kept when ArModCombo is left as it opens. It also shows
  // that a skipped row does not undo the change of the others in the same run.
  EXPECT_EQ(ertek(QStringLiteral("select afakod||'/'||buildno||'/'||bruttoar::float8 from termek where id=%1").arg(kicsi)),
            QStringLiteral("1/1/12.7"));
  EXPECT_EQ(ertek(QStringLiteral("select afakod||'/'||buildno from termek where id=%1").arg(nagy)),
            QStringLiteral("3/0"));
  // This product has the same old key and would fit under the limit, so being outside the list is
  // the one thing that keeps it at 3/0.
  EXPECT_EQ(ertek(QStringLiteral("select afakod||'/'||buildno from termek where id=%1").arg(anya)),
            QStringLiteral("3/0"));
}
