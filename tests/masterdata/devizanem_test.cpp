// The currencies on a seeded company (1 "Ft", the default, and a foreign
// "EUR"): the panel's checks, the price updates after a change of the
// unit-price decimals, the session's home currency and the delete rule.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>

#include "common/beallitasok.h"
#include "masterdata/torzsdevizanem.h"
#include "masterdata/torzsfo.h"
#include "session/foablakadatok.h"
#include "tests/common/cegteszt.h"
#include "tests/masterdata/torzsszerkeszto.h"

// Drives the currency editor and the currency list as a user would, then checks the outcome
// against the rows in the database, the session values and the collected message texts. The
// fixture adds a foreign currency to the seeded home currency, and its helpers reach the typed
// panel of an editor and flatten one row into a string for comparison. An editor opened with id 0
// makes a new currency, any other id modifies that row. Message texts pile up in the shared Ui()
// object, so torles() has to run before a step whose messages are compared with an exact list.
class DevizanemTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    // The tests address this row as id 2 and the seeded "Ft" as id 1, so no other insert into this
    // table may come before it.
    Sql(MainConnection, QStringLiteral("insert into devizanem (megnevezes, tizedesear, tizedesresz, tizedesveg) "
                                       "values ('EUR', 2, 2, 2)"));
  }
  static TDevizanemPanel* panel(TTorzsModForm& ablak) { return TorzsPanel<TDevizanemPanel>(ablak); }
  // "name|decimals|denominations|opening|buildno"
  QString deviza(int id) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select * from devizanem where id=?"), {id});
    // A missing row gives an empty string, which stands for "not saved yet" with id 0 and for
    // "deleted" after a removal.
    if (q.Eof())
      return QString();
    // The three decimal counts are joined without a separator, so "222" means two decimals for
    // unit price, line and total. QString::number keeps six significant digits by default: 1005
    // stays "1005", but 1234567 would read "1.23457e+06", so expected balances have to stay short.
    return QStringList{q.AsString(QStringLiteral("MEGNEVEZES")),
                       q.AsString(QStringLiteral("TIZEDESEAR")) + q.AsString(QStringLiteral("TIZEDESRESZ")) +
                           q.AsString(QStringLiteral("TIZEDESVEG")),
                       q.AsString(QStringLiteral("CIMLETEK")), QString::number(q.AsFloat(QStringLiteral("HPNYITOEGYENLEG"))),
                       q.AsString(QStringLiteral("BUILDNO"))}
        .join(QLatin1Char('|'));
  }
};

// Each refusal names its reason, writes nothing and keeps the entries.
TEST_F(DevizanemTeszt, ChecksRefuseBadEntries) {
  // An invoice in EUR makes that currency referenced; the last case needs this for its refused
  // rename.
  Sor(QStringLiteral("SZAMLA"), {{QStringLiteral("DEVIZANEM"), QStringLiteral("EUR")}});
  struct Eset {
    int id;
    QString nev;
    QString tizedesek;  // unit price, line, total
    QString cimletek;
    double nyito;
    QString uzenet;
  };
  // The order of the panel's checks matters where an entry breaks two rules. Renaming id 1 to
  // "EUR" also duplicates row 2, yet the home currency's name rule answers; "1000,0.5" on "Ft"
  // with zero total decimals gets the home currency message, not the one about zero decimals. The
  // "eur" case shows that duplicates are found regardless of letter case.
  const Eset esetek[] = {
      {0, QStringLiteral(""), QStringLiteral("222"), {}, 0, QStringLiteral("Kérem, adja meg a pénznem nevét!")},
      {1, QStringLiteral("EUR"), QStringLiteral("000"), {}, 0, QStringLiteral("Ennek a pénznemnek a neve csak HUF vagy Ft lehet!")},
      {0, QStringLiteral("huf"), QStringLiteral("222"), {}, 0, QStringLiteral("A külföldi pénznem neve nem lehet huf!")},
      {0, QStringLiteral("USD"), QStringLiteral("522"), {}, 0, QStringLiteral("Az egységár tizedesek száma nem haladhatja meg a 4-et!")},
      {0, QStringLiteral("USD"), QStringLiteral("232"), {}, 0, QStringLiteral("A részösszegek tizedesek száma nem haladhatja meg a 2-t!")},
      {0, QStringLiteral("USD"), QStringLiteral("223"), {}, 0, QStringLiteral("A végösszeg tizedesek száma nem haladhatja meg a 2-t!")},
      {0, QStringLiteral("USD"), QStringLiteral("222"), QStringLiteral("10;5"), 0,
       QStringLiteral("A címletek felsorolása nem megengedett karaktert tartalmaz: \";\"")},
      {1, QStringLiteral("Ft"), QStringLiteral("000"), QStringLiteral("1000,0.5"), 0,
       QStringLiteral("Hazai pénznem esetén nem használhat tizedespontot a címletek felsorolásánál!")},
      {0, QStringLiteral("USD"), QStringLiteral("220"), QStringLiteral("10,0.5"), 0,
       QStringLiteral("Nem használhat tizedespontot a címletek felsorolásánál, ha a végösszeg tizedesek száma 0-ra van állítva!")},
      {0, QStringLiteral("USD"), QStringLiteral("222"), QStringLiteral(",10,5"), 0,
       QStringLiteral("A címletek felsorolása nem kezdődhet és nem végződhet vesszővel vagy ponttal!")},
      {0, QStringLiteral("USD"), QStringLiteral("222"), QStringLiteral("10,,5"), 0,
       QStringLiteral("Hibás felsorolás! A vesszők között hiányzik a szám: \",,\"")},
      {0, QStringLiteral("USD"), QStringLiteral("222"), QStringLiteral("10,0..5"), 0,
       QStringLiteral("Hibás tizedesjel megadás! A tizedesjel duplán szerepel: \"..\"")},
      {0, QStringLiteral("USD"), QStringLiteral("222"), QStringLiteral("10,.5"), 0, QStringLiteral("Hibás tizedesjel megadás: \",.\"")},
      {0, QStringLiteral("USD"), QStringLiteral("222"), QStringLiteral("10.,5"), 0, QStringLiteral("Hibás tizedesjel megadás: \".,\"")},
      {1, QStringLiteral("Ft"), QStringLiteral("000"), {}, 1003, QStringLiteral("A nyitó egyenleg csak 0-val vagy 5-el végződő összeg lehet!")},
      {0, QStringLiteral("USD"), QStringLiteral("222"), {}, -1, QStringLiteral("A nyitó egyenleg nem lehet negatív szám!")},
      {0, QStringLiteral("eur"), QStringLiteral("222"), {}, 0, QStringLiteral("Ilyen nevű pénznem már szerepel a nyilvántartásban!")},
      {2, QStringLiteral("USD"), QStringLiteral("222"), {}, 0,
       QStringLiteral("A pénznem neve nem módosítható, mert a rendszerben hivatkozás történik rá!")},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.uzenet.toStdString());
    Ui().torles();
    const QString elotte = deviza(e.id);
    // For a new currency the row string is empty both before and after, so it can't reveal an
    // unwanted insert; the row count does that.
    const int sorok = SqlSzam(MainConnection, QStringLiteral("select count(*) from devizanem"));
    auto ablak = TorzsSzerkeszto(QStringLiteral("Devizanem"), QStringLiteral("Pénznem"), e.id);
    TDevizanemPanel* p = panel(*ablak);
    p->DBDevizanemMEGNEVEZES->setText(e.nev);
    p->DBDevizanemTIZEDESEAR->setText(e.tizedesek.mid(0, 1));
    p->DBDevizanemTIZEDESRESZ->setText(e.tizedesek.mid(1, 1));
    p->DBDevizanemTIZEDESVEG->setText(e.tizedesek.mid(2, 1));
    p->EditCimletek->setText(e.cimletek);
    p->EditHPNYITO->setValue(e.nyito);
    EXPECT_FALSE(ablak->MentesActExecute());
    // Comparing the whole list also proves that the check stops at the first error instead of
    // showing several messages.
    EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet});
    EXPECT_EQ(deviza(e.id), elotte);
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from devizanem")), sorok);
    // The typed name must still be in the field after the refusal, so the user can correct it
    // without starting over.
    EXPECT_EQ(p->DBDevizanemMEGNEVEZES->text(), e.nev);
  }
}

// Accepted entries: denominations lose their blanks, a forint balance ending
// in 5 is saved, a new currency gets the proposed denominations.
TEST_F(DevizanemTeszt, AcceptedEntriesAreSavedAsShown) {
  {
    auto ablak = TorzsSzerkeszto(QStringLiteral("Devizanem"), QStringLiteral("Pénznem"), 1);
    panel(*ablak)->EditCimletek->setText(QStringLiteral(" 1000, 500 ,200 "));
    panel(*ablak)->EditHPNYITO->setValue(1005);
    EXPECT_TRUE(ablak->MentesActExecute());
    // The blanks around the numbers are gone, and the last part, BUILDNO, shows 1 after this first
    // modification. A newly inserted row starts at 0, as the end of this test shows.
    EXPECT_EQ(deviza(1), QStringLiteral("Ft|000|1000,500,200|1005|1"));
  }
  // Renamed to HUF: nothing refers to "Ft"; the session's name follows.
  {
    auto ablak = TorzsSzerkeszto(QStringLiteral("Devizanem"), QStringLiteral("Pénznem"), 1);
    panel(*ablak)->DBDevizanemMEGNEVEZES->setText(QStringLiteral("HUF"));
    EXPECT_TRUE(ablak->MentesActExecute());
    EXPECT_EQ(Foablak().FoDevizanem, QStringLiteral("HUF"));
  }
  auto ablak = TorzsSzerkeszto(QStringLiteral("Devizanem"), QStringLiteral("Pénznem"), 0);
  TDevizanemPanel* p = panel(*ablak);
  EXPECT_EQ(p->DBDevizanemTIZEDESEAR->text(), QStringLiteral("2"));
  // The format group belongs to the home currency and stays hidden for a new one.
  EXPECT_TRUE(p->FormatumCsoport->isHidden());
  p->DBDevizanemMEGNEVEZES->setText(QStringLiteral("USD"));
  // QLineEdit emits textEdited for typing but not for setText, so the signal is raised by hand.
  // The proposed denominations and the currency suffix checked below depend on it.
  emit p->DBDevizanemMEGNEVEZES->textEdited(QStringLiteral("USD"));
  EXPECT_EQ(p->EditCimletek->text(), QStringLiteral("100000,10000,5000,1000,500,100,50,20,10,5,2,1,0.5,0.25,0.1,0.05,0.01"));
  EXPECT_EQ(p->EditHPNYITO->suffix(), QStringLiteral(" USD"));
  EXPECT_EQ(p->EditHPNYITO->decimals(), 2);
  EXPECT_TRUE(ablak->MentesActExecute());
  // MentettID gives the id the new row received on saving, so the test doesn't have to assume a
  // number.
  EXPECT_EQ(deviza(ablak->MentettID),
            QStringLiteral("USD|222|100000,10000,5000,1000,500,100,50,20,10,5,2,1,0.5,0.25,0.1,0.05,0.01|0|0"));
}

// New unit-price decimals: a currency of no price level rounds its special
// prices only; the home currency recomputes the product prices too, and the
// session holds the new decimals. Only the home currency writes the HUF
// format setting.
TEST_F(DevizanemTeszt, UnitPriceDecimalsUpdatePrices) {
  // A customer's special price in EUR with four decimals; saving EUR with one unit-price decimal
  // must turn 1.2345 into 1.2.
  Sor(QStringLiteral("UGYFEL_EGYEDIARAK"), {{QStringLiteral("UGYFELID"), 1}, {QStringLiteral("TERMEKID"), 1},
                                           {QStringLiteral("DEVIZANEM"), QStringLiteral("EUR")},
                                           {QStringLiteral("ELADASIAR"), 1.2345}});
  // The net price has two decimals, so a rounding to one decimal is visible: 100.45 becomes 100.5.
  Sor(QStringLiteral("TERMEK"), {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Csavar")}, {QStringLiteral("AFAKOD"), 1},
                                 {QStringLiteral("NETTOAR"), 100.45}, {QStringLiteral("BRUTTOAR"), 127.57}});
  BeallitasIr(QStringLiteral("Intelligens HUF formátum"), QStringLiteral("1"));
  {
    auto ablak = TorzsSzerkeszto(QStringLiteral("Devizanem"), QStringLiteral("Pénznem"), 2);
    panel(*ablak)->DBDevizanemTIZEDESEAR->setText(QStringLiteral("1"));
    EXPECT_TRUE(ablak->MentesActExecute());
  }
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from ugyfel_egyediarak where eladasiar=1.2")), 1);
  // Saving the foreign currency must leave the product price alone; it changes with the home
  // currency further down.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from termek where nettoar=100.45")), 1);
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("Intelligens HUF formátum"), QString()), QStringLiteral("1"));

  auto ablak = TorzsSzerkeszto(QStringLiteral("Devizanem"), QStringLiteral("Pénznem"), 1);
  EXPECT_TRUE(panel(*ablak)->CBDevizanemHUFformatum->isChecked());
  EXPECT_FALSE(panel(*ablak)->FormatumCsoport->isHidden());
  panel(*ablak)->DBDevizanemTIZEDESEAR->setText(QStringLiteral("1"));
  // The box was ticked from the stored "1"; clearing it before the save must store "0".
  panel(*ablak)->CBDevizanemHUFformatum->setChecked(false);
  EXPECT_TRUE(ablak->MentesActExecute());
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from termek where nettoar=100.5")), 1);
  EXPECT_EQ(Foablak().FoDevizaEgysegarTizedes, 1);
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("Intelligens HUF formátum"), QString()), QStringLiteral("0"));
}

// A used currency is refused and never hidden; so is the only one, one that
// a number pad offers and one of a price level; an unused one is deleted.
TEST_F(DevizanemTeszt, DeleteRefusesUsedCurrencies) {
  const QString hivatkozott = QStringLiteral("Ez a tétel nem törölhető, mert a rendszerben hivatkozás történik rá!");
  Sql(MainConnection, QStringLiteral("insert into devizanem (megnevezes) values ('USD'), ('CHF'), ('GBP')"));
  // The rate refers to the currency by name, and this is what blocks id 2.
  Sor(QStringLiteral("ARFOLYAM"), {{QStringLiteral("DEVIZANEM"), QStringLiteral("EUR")}, {QStringLiteral("ERTEK"), 400}});
  // The number pad refers to its offered currencies by id in a comma-framed list; ",3," names USD.
  Sor(QStringLiteral("BIZONYLATTOMB"), {{QStringLiteral("TIPUS"), QStringLiteral("S")}, {QStringLiteral("ELOTAG"), QStringLiteral("DV")},
                                        {QStringLiteral("FELAJANLASTIPUS"), QStringLiteral("D")},
                                        {QStringLiteral("FELAJANLASIDK"), QStringLiteral(",3,")}});
  // The price level setting holds the currency's id as text, here 4 for CHF.
  BeallitasIr(QStringLiteral("3.egységár devizaid"), QStringLiteral("4"));
  // Even without its default mark the home currency gets the same refusal, so its protection
  // doesn't rest on that mark.
  Sql(MainConnection, QStringLiteral("update devizanem set alapertelmezett=null where id=1"));
  TTorzsfoForm ablak;
  ablak.show();
  ASSERT_TRUE(ablak.NodeValasztas(QStringLiteral("Pénznem")));
  for (int id : {1, 2, 3, 4}) {
    SCOPED_TRACE(id);
    ablak.SorKivalasztas(id);
    ASSERT_EQ(ablak.AktualisID(), id);
    Ui().torles();
    // The answer to the confirmation is queued before the delete starts, since the call below runs
    // to its end without a user.
    Ui().valaszok = {QMessageBox::Yes};
    ablak.TorlesActExecute();
    EXPECT_EQ(Ui().szovegek(), QStringList{hivatkozott});
    // The last part is BUILDNO: "0" proves both that the row still exists and that the refused
    // delete didn't modify it. A missing row would give an empty string here.
    EXPECT_EQ(deviza(id).section(QLatin1Char('|'), -1), QStringLiteral("0"));
  }
  ablak.SorKivalasztas(5);
  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  ablak.TorlesActExecute();
  EXPECT_TRUE(Ui().szovegek().isEmpty());
  EXPECT_EQ(deviza(5), QString());
  // Five currencies were listed and GBP, id 5, is gone; the list has refreshed itself after the
  // delete.
  EXPECT_EQ(ablak.TorzsQ->rowCount(), 4);

  // EUR remains alone and still has its rate, yet the message below is about the last item, so
  // that rule is checked before the references.
  Sql(MainConnection, QStringLiteral("delete from devizanem where id<>2"));
  // The rows were removed behind the form's back, so the list has to be reloaded before the delete
  // looks at it.
  ablak.FrissitActExecute();
  Ui().torles();
  ablak.TorlesActExecute();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral(
                                 "Ez a tétel nem törölhető, mert legalább 1 tételnek kell szerepelnie ebben a törzsben!")});
}
