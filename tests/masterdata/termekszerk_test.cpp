// The product editor on a company database: prices and their calculation,
// the checks before saving, the save under the change counter, the
// identifiers with their list dialog, shelf places, and the register's
// commands.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include "common/beallitasok.h"
#include "common/foablakhivasok.h"
#include "common/keszletellenorzes.h"
#include "documents/gyariszammegadas.h"
#include "masterdata/szammezo.h"
#include "masterdata/termekelotoltes.h"
#include "masterdata/termeknyilv.h"
#include "masterdata/termekpolchely.h"
#include "masterdata/termekszerk.h"
#include "masterdata/termekszures.h"
#include "session/foablakablakok.h"
#include "tests/common/cegteszt.h"

// Drives the product editor in-process against a company database: a test writes rows and
// settings, opens the form, sets its fields, calls the handlers directly, and reads the outcome
// from the fields or back from the tables. The termek helper makes a stored product, szerkeszto
// opens the editor on it, Adatmentes on the form saves, and ertek fetches what was really written.
// Questions, messages and nested dialogs go through the shared Ui() object, so an answer or a
// dialog script must be queued before the call that needs it, and messages are read after it. The
// last two tests also run statements on a second connection to check what a save does while
// another workstation holds its data.
class TermekszerkTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    Foablak().FelhasznaloID = 1;
    // ShelfPlacesOfAProduct names warehouses 1 and 2 by number, so it counts on the ids starting
    // again from 1 after this emptying and on the row below being the first one inserted.
    Urites({QStringLiteral("termek"), QStringLiteral("termek_azonositok"), QStringLiteral("polchely"),
            QStringLiteral("raktar"), QStringLiteral("biztetel")});
    Sor(QStringLiteral("raktar"), {{"megnevezes", "Központi"}, {"alapertelmezett", "T"}});
    // The price checks expect results at two decimals, for example 127 / 1.05 = 120.952 appearing
    // as 120.95.
    Sql(MainConnection, QStringLiteral("update devizanem set tizedesear=2 where id=1"));
  }
  void TearDown() override {
    // The editors are owned by the test bodies and are gone by now, so a pointer left in the
    // shared window record would dangle into the next test.
    FoablakAblakok().TermekszerkForm = nullptr;
    CegTeszt::TearDown();
  }

  // Inserts a product and returns its id. The three inserts into the map replace an entry with the
  // same key, so a caller's own megnevezes, mee or afakod has no effect here; other columns pass
  // through. Taking max(id) as the new row's id holds only while nobody else inserts products at
  // the same time.
  int termek(const QString& nev, QVariantMap tovabbi = {}) {
    tovabbi.insert(QStringLiteral("megnevezes"), nev);
    tovabbi.insert(QStringLiteral("mee"), QStringLiteral("db"));
    tovabbi.insert(QStringLiteral("afakod"), 1);
    Sor(QStringLiteral("termek"), tovabbi);
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from termek"));
  }

  // A sale of one unit of the product from the first warehouse, on the connection.
  static void eladas(const QString& kapcsolat, int termekId) {
    // Runs on the connection given, so the sale can belong to another workstation's transaction.
    // The aggregate min(id) makes the select give exactly one row however many warehouses there
    // are. The stock change is -1, which takes a product without earlier movements to -1. The
    // parameters are bound in the order product, then date.
    Lekerdezes(kapcsolat).ExecSQL(
        QStringLiteral("insert into biztetel (fejtipus, fejid, raktarid, termekid, termeknev, mee, mennyiseg, afakod, "
                       "keszletvaltozas, datum) select 'S', 5, min(id), ?, 'Csavar', 'db', 1, 1, -1, ? from raktar"),
        {termekId, QDate::currentDate().startOfDay()});
  }

  // Both ids zero open an empty new product, id opens a stored one, and masolando opens a new
  // product filled from an existing one. The constructor receives none of these, so they have to
  // be set before show(); processing the events then lets the form finish opening before the test
  // touches it. The form is shown without a modal loop, and the caller owns it.
  std::unique_ptr<TTermekszerkForm> szerkeszto(int id = 0, int masolando = 0) {
    auto a = std::make_unique<TTermekszerkForm>();
    a->HivoForm = QStringLiteral("TermeknyilvForm");
    a->TermekID = id;
    a->MasolandoTermekID = masolando;
    a->show();
    QCoreApplication::processEvents();
    return a;
  }

  QString ertek(const QString& sql) {
    // Only the first column of the first row is read, which is why the callers join several
    // columns with || into one text. The marker for no row keeps a missing row apart from an empty
    // value.
    Lekerdezes q(MainConnection);
    q.Open(sql);
    return q.Eof() ? QStringLiteral("<nincs>") : q.Ertek(q.Rekord().fieldName(0)).toString();
  }
};

// Net mode: level 1 gives the gross at the key's rate and level 2 by the
// multiplier at every keystroke; gross mode the other way round, and a new
// VAT key keeps the gross prices.
TEST_F(TermekszerkTeszt, PricesFollowTheInputSideTheKeyAndTheMultiplier) {
  // The setting is a scaled whole number: 12000 acts as 1.2, as net 10 on level 1 gives 12 on
  // level 2.
  BeallitasIr(QStringLiteral("Árszorzó2"), QStringLiteral("12000"));
  auto a = szerkeszto();
  EXPECT_EQ(a->DBAfakod->currentText(), QStringLiteral("27%-os ÁFA"));
  EXPECT_TRUE(a->NettoAr[0]->isEnabled());
  EXPECT_FALSE(a->BruttoAr[0]->isEnabled());
  // The field is emptied first, since typed digits would otherwise join the text already there.
  // Typing "10" and then "0" gives two checkpoints, 10 * 1.2 = 12 and 100 * 1.2 = 120, which shows
  // that the calculation runs while typing and not only on leaving the field.
  a->NettoAr[0]->clear();
  QTest::keyClicks(a->NettoAr[0], QStringLiteral("10"));
  EXPECT_DOUBLE_EQ(a->NettoAr[1]->Ertek(), 12.0);
  QTest::keyClicks(a->NettoAr[0], QStringLiteral("0"));
  EXPECT_DOUBLE_EQ(a->NettoAr[1]->Ertek(), 120.0);
  // Level 2 gets its gross as well: 120 * 1.27 = 152.4. Level 3 has no multiplier set in this test
  // and stays at zero.
  EXPECT_DOUBLE_EQ(a->BruttoAr[1]->Ertek(), 152.4);
  EXPECT_DOUBLE_EQ(a->NettoAr[2]->Ertek(), 0.0);
  // The handler takes the price level counted from 1, while the field arrays count from 0, so
  // level 1 is index 0. Leaving the field fills the gross of the same level: 100 * 1.27 = 127.
  a->NettoArExit(1);
  EXPECT_DOUBLE_EQ(a->BruttoAr[0]->Ertek(), 127.0);
  EXPECT_TRUE(a->Modositott);

  // With the multiplier at zero, level 2 is independent: the 55 set by hand below must survive the
  // change of level 1, whose net becomes 127 / 1.27 = 100.
  BeallitasIr(QStringLiteral("Árszorzó2"), QStringLiteral("0"));
  BeallitasIr(QStringLiteral("Bruttóár használat"), QStringLiteral("1"));
  auto b = szerkeszto();
  EXPECT_TRUE(b->BruttoAr[0]->isEnabled());
  b->NettoAr[1]->setErtek(55);
  b->BruttoAr[0]->clear();
  QTest::keyClicks(b->BruttoAr[0], QStringLiteral("127"));
  b->BruttoArExit(1);
  EXPECT_DOUBLE_EQ(b->NettoAr[0]->Ertek(), 100.0);
  EXPECT_DOUBLE_EQ(b->NettoAr[1]->Ertek(), 55.0);
  b->BruttoAr[1]->setErtek(254);
  // Here the gross side is the input, so the net prices are the ones that move: 127 / 1.05 =
  // 120.95 and 254 / 1.05 = 241.90 after rounding.
  b->DBAfakod->setCurrentIndex(b->DBAfakod->findText(QStringLiteral("5%-os ÁFA")));
  b->DBAfakodChange();
  EXPECT_DOUBLE_EQ(b->BruttoAr[0]->Ertek(), 127.0);
  EXPECT_DOUBLE_EQ(b->NettoAr[0]->Ertek(), 120.95);
  EXPECT_DOUBLE_EQ(b->BruttoAr[1]->Ertek(), 254.0);
  EXPECT_DOUBLE_EQ(b->NettoAr[1]->Ertek(), 241.9);
}

// The markup recomputes level 1 from the last purchase price after the
// question; a new product asks nothing. The last purchase price shows.
TEST_F(TermekszerkTeszt, MarkupRecomputesTheLevelOnePrice) {
  BeallitasIr(QStringLiteral("Haszonkulcs használata"), QStringLiteral("Utolsó beszerzési ár alapján"));
  const int id = termek(QStringLiteral("Zsák"));
  // This incoming line is the source of the last purchase price: net 80, and gross 80 * 1.27 =
  // 101.6.
  Sor(QStringLiteral("biztetel"), {{"fejtipus", "+"}, {"fejid", 1}, {"raktarid", 1}, {"termekid", id},
                                   {"termeknev", "Zsák"}, {"mee", "db"}, {"keszletvaltozas", 5},
                                   {"egysegarnetto", 80}, {"egysegarbrutto", 101.6},
                                   {"datum", QDateTime(QDate(2024, 5, 2), QTime(10, 0))}});
  auto uj = szerkeszto();
  EXPECT_FALSE(uj->Haszonkulcs->isHidden());
  uj->Haszonkulcs->setErtek(25);
  uj->HaszonkulcsExit();
  EXPECT_TRUE(Ui().kerdesek.empty());

  auto a = szerkeszto(id);
  EXPECT_TRUE(a->UtolsoBeszarNetto->text().startsWith(QStringLiteral("80")));
  a->Haszonkulcs->setErtek(25);
  // The question is answered while HaszonkulcsExit runs, so the answer must already be waiting.
  Ui().valaszok.push_back(QMessageBox::Yes);
  a->HaszonkulcsExit();
  ASSERT_EQ(Ui().kerdesek.size(), 1u);
  EXPECT_EQ(Ui().kerdesek[0], QStringLiteral("Kívánja az eladási árakat a megváltozott haszonkulcs alapján "
                                             "újraszámolni?\n(Számítás: Utolsó beszerzési ár alapján)"));
  // 80 plus 25 percent is 100 net, and 100 * 1.27 = 127 gross.
  EXPECT_DOUBLE_EQ(a->NettoAr[0]->Ertek(), 100.0);
  EXPECT_DOUBLE_EQ(a->BruttoAr[0]->Ertek(), 127.0);
  ASSERT_TRUE(a->Adatmentes());
  EXPECT_EQ(ertek(QStringLiteral("select haszonkulcs||'|'||nettoar from termek where id=%1").arg(id)),
            QStringLiteral("25|100.0000"));
}

// A new product is inserted with its attributes; the price limit, the
// warranty letters and the weight preset of the unit.
TEST_F(TermekszerkTeszt, NewProductSavesAttributesAndRefusesTooLargePrices) {
  BeallitasIr(QStringLiteral("Súly és térfogat kezelése"), QStringLiteral("Súly"));
  auto a = szerkeszto();
  // The blanks around the name are there on purpose: the stored name read back below has none.
  a->DBEditMegnevezes->setText(QStringLiteral("  Liszt finom "));
  a->DBMee->setText(QStringLiteral("dkg"));
  // Leaving the unit field presets the weight from the unit: one dkg is 0.01 kg.
  a->DBMeeExit();
  EXPECT_DOUBLE_EQ(a->Suly->Ertek(), 0.01);
  a->Garancia->setValue(12);
  a->GarMenuClick(QStringLiteral("év"));
  // The two values stand on either side of the limit: 100000000000 is refused and 99999999999.99
  // is accepted. The empty table after the refusal shows that no part of the product was written.
  a->BruttoAr[2]->setErtek(100000000000.0);
  EXPECT_FALSE(a->Adatmentes());
  EXPECT_EQ(Ui().szovegek().last(), QStringLiteral("A megadott szám túl nagy!"));
  EXPECT_EQ(ertek(QStringLiteral("select count(*) from termek")), QStringLiteral("0"));
  a->BruttoAr[2]->setErtek(99999999999.99);
  a->CBGyariszamos->setChecked(true);
  ASSERT_TRUE(a->Adatmentes());
  const int id = a->MentettID;
  EXPECT_GT(id, 0);
  // The warranty is stored as one text, a unit letter followed by the number, so 12 with "év"
  // becomes E12. A freshly inserted row starts its change counter at 0.
  EXPECT_EQ(ertek(QStringLiteral("select megnevezes||'|'||garancia||'|'||suly||'|'||bruttoar3||'|'||keszletkezeles||"
                                 "'|'||gyariszamos||'|'||afakod||'|'||buildno from termek where id=%1").arg(id)),
            QStringLiteral("Liszt finom|E12|0.01|99999999999.9900|T|T|1|0"));

  // Written directly to show the reverse reading: N999 loads as 999 with the unit "nap". The
  // counter is left alone, so the save below still matches the row.
  Sql(MainConnection, QStringLiteral("update termek set garancia='N999' where id=%1").arg(id));
  auto b = szerkeszto(id);
  EXPECT_EQ(b->Garancia->value(), 999);
  EXPECT_EQ(b->GaranciaEgyseg(), QStringLiteral("nap"));
  b->Garancia->setValue(0);
  b->DBMee->setText(QStringLiteral("dkg"));
  b->Suly->setErtek(2);
  // The preset does not replace a weight that has been given: the unit is dkg again, but the 2
  // stays.
  b->DBMeeExit();
  EXPECT_DOUBLE_EQ(b->Suly->Ertek(), 2.0);
  ASSERT_TRUE(b->Adatmentes());
  // A warranty of 0 is stored as NULL. Without coalesce the NULL would turn the whole joined text
  // into NULL and hide the counter.
  EXPECT_EQ(ertek(QStringLiteral("select coalesce(garancia,'NULL')||'|'||buildno from termek where id=%1").arg(id)),
            QStringLiteral("NULL|1"));
}

// A change saved meanwhile by another workstation is refused and the
// edited data stay; a deleted row likewise; a hidden product saves hidden.
TEST_F(TermekszerkTeszt, SaveUnderTheChangeCounter) {
  const int id = termek(QStringLiteral("Rejtett"), {{"torolt", "T"}, {"termekkod", "R1"}});
  auto a = szerkeszto(id);
  EXPECT_FALSE(a->RejtettLabel->isHidden());
  a->DBEditMegnevezes->setText(QStringLiteral("Új név"));
  // Plays the other workstation: the row's counter goes from 0 to 1 while the open editor still
  // holds 0.
  Sql(MainConnection, QStringLiteral("update termek set buildno=buildno+1 where id=%1").arg(id));
  EXPECT_FALSE(a->Adatmentes());
  EXPECT_EQ(Ui().szovegek().last(),
            QStringLiteral("A termék adatait egy másik felhasználó módosította, így a mentés nem lehetséges!"));
  EXPECT_EQ(a->DBEditMegnevezes->text(), QStringLiteral("Új név"));
  EXPECT_EQ(ertek(QStringLiteral("select megnevezes from termek where id=%1").arg(id)), QStringLiteral("Rejtett"));

  auto b = szerkeszto(id);
  b->DBEditMegnevezes->setText(QStringLiteral("Új név"));
  ASSERT_TRUE(b->Adatmentes());
  // The second save in a row works only if the form takes over the new counter after its own first
  // save. The count goes 1 by the direct update, then 2 and 3 by the two saves.
  ASSERT_TRUE(b->Adatmentes());
  EXPECT_EQ(ertek(QStringLiteral("select megnevezes||'|'||torolt||'|'||buildno from termek where id=%1").arg(id)),
            QStringLiteral("Új név|T|3"));

  Sql(MainConnection, QStringLiteral("delete from termek where id=%1").arg(id));
  // An existing product whose row has vanished must not be inserted again, hence the zero count
  // below, and the message differs from the one for a changed row.
  EXPECT_FALSE(b->Adatmentes());
  EXPECT_EQ(Ui().szovegek().last(),
            QStringLiteral("A termék adatait egy másik felhasználó kitörölte, így a mentés nem lehetséges!"));
  EXPECT_EQ(ertek(QStringLiteral("select count(*) from termek")), QStringLiteral("0"));
}

// A failing statement rolls the whole save back.
TEST_F(TermekszerkTeszt, FailedSaveWritesNothing) {
  auto a = szerkeszto();
  a->DBEditMegnevezes->setText(QStringLiteral("Csavar"));
  a->DBTermekkod->setText(QStringLiteral("CS1"));
  // The 31-character entry is the one that makes the save fail. It is put on the form directly, so
  // the list dialog never gets to check it. The product itself and the first alternative are
  // valid, so leftovers of either would show in the counts.
  a->AlternativTermekkodok = {QStringLiteral("CSAVAR-ALT"), QString(31, QLatin1Char('x'))};
  EXPECT_FALSE(a->Adatmentes());
  EXPECT_EQ(Ui().szovegek().last(),
            QStringLiteral("Az adatok mentése során hiba lépett fel, így az adatok nem lettek elmentve!"));
  // The two counts are joined as texts, not added, so "00" means that both tables are empty.
  EXPECT_EQ(ertek(QStringLiteral("select count(*) from termek")) + ertek(QStringLiteral("select count(*) from "
                                                                                          "termek_azonositok")),
            QStringLiteral("00"));
  EXPECT_EQ(a->DBEditMegnevezes->text(), QStringLiteral("Csavar"));
}

// The primary code against its alternatives and other products' codes.
TEST_F(TermekszerkTeszt, IdentifierChecksAndTheirSave) {
  const int masik = termek(QStringLiteral("Másik"), {{"termekkod", "1234"}});
  Sor(QStringLiteral("termek_azonositok"), {{"termekid", masik}, {"tipus", "T"}, {"adat", "12345"}});
  Sor(QStringLiteral("termek_azonositok"), {{"termekid", masik}, {"tipus", "T"}, {"adat", "9876"}});
  auto a = szerkeszto();
  a->DBEditMegnevezes->setText(QStringLiteral("Ez"));
  a->DBTermekkod->setText(QStringLiteral("ABC12"));
  // The comparison ignores case: abc12 counts as the same code as ABC12.
  a->AlternativTermekkodok = {QStringLiteral("abc12")};
  EXPECT_FALSE(a->Adatmentes());
  EXPECT_EQ(Ui().szovegek().last(),
            QStringLiteral("Az elsődleges termékkód nem lehet azonos az alternatív termékkóddal!"));

  // Switched on while the editor is already open, so the following saves have to respect the
  // setting without the form being reopened.
  BeallitasIr(QStringLiteral("Azonos termékkód tiltás"), QStringLiteral("1"));
  a->AlternativTermekkodok = {QStringLiteral("XYZ99")};
  struct Eset {
    QString kod;
    QString uzenet;
  };
  // The first case meets the other product's alternative code, the second its primary code. Both
  // must be refused with the name of the product that holds the code.
  for (const Eset& e : {Eset{QStringLiteral("12345"), QStringLiteral("A megadott termékkód (12345) már hozzá van "
                                                                      "rendelve egy másik termékhez:\nMásik")},
                        Eset{QStringLiteral("1234"), QStringLiteral("A megadott termékkód (1234) már hozzá van "
                                                                     "rendelve egy másik termékhez:\nMásik")}}) {
    a->DBTermekkod->setText(e.kod);
    EXPECT_FALSE(a->Adatmentes()) << e.kod.toStdString();
    EXPECT_EQ(Ui().szovegek().last(), e.uzenet);
  }
  // 9876 is also an alternative of the other product, but it has only four characters, and the
  // save is expected to go through. The primary code 1234 above is refused at the same length, so
  // the difference applies to alternatives.
  a->DBTermekkod->setText(QStringLiteral("9876"));
  ASSERT_TRUE(a->Adatmentes());
  // Only the alternative is in this table, with its type letter T in front; the primary code stays
  // in the product row.
  EXPECT_EQ(ertek(QStringLiteral("select string_agg(tipus||adat, ',' order by id) from termek_azonositok where "
                                 "termekid=%1").arg(a->MentettID)),
            QStringLiteral("TXYZ99"));

  // A copy takes the alternatives, so with the setting on it is refused.
  auto b = szerkeszto(0, a->MentettID);
  EXPECT_EQ(b->AlternativTermekkodok, QStringList{QStringLiteral("XYZ99")});
  EXPECT_EQ(b->DBTermekkod->text(), QStringLiteral("9876"));
  EXPECT_FALSE(b->Adatmentes());
}

// The list dialog in its three modes.
TEST_F(TermekszerkTeszt, ListDialogCleansAndChecksTheLines) {
  // One run of the dialog: the list type, the amount of the document line, the typed text, and
  // either the message expected or the accepted lines joined with |. The amount may be negative.
  struct Eset {
    QString tipus;
    int mennyiseg;
    QString szoveg;
    QString uzenet;  // empty: accepted
    QString lista;
  };
  // The same four-character text is too short as an alternative code (T) but passes as a serial
  // number (G), where blanks and empty lines are dropped too. For serial numbers the size of the
  // amount counts and not its sign: -3 with one line given leaves 2 missing, while 1 with two
  // lines is one too many. Repeats and the match with the primary code ignore case, accented
  // letters included, so Saját equals SAJÁT. The last case is one character over the maximum of
  // 30.
  const QList<Eset> esetek{
      {QStringLiteral("T"), 0, QStringLiteral("abcd"),
       QStringLiteral("Az alternatív termékkód hossza legalább 5 karakter kell legyen!\r(abcd)"), QString()},
      {QStringLiteral("G"), 1, QStringLiteral(" abcd \n\n"), QString(), QStringLiteral("abcd")},
      {QStringLiteral("G"), -3, QStringLiteral("G1"), QStringLiteral("Még 2 db gyári szám megadása szükséges!"),
       QString()},
      {QStringLiteral("G"), 1, QStringLiteral("G1\nG2"),
       QStringLiteral("1 darabbal több gyári számot adott meg, mint ami szükséges!"), QString()},
      {QStringLiteral("C"), 0, QStringLiteral("abcde\nABCDE"),
       QStringLiteral("A cikkszám többször szerepel a felsorolásban!\r(ABCDE)"), QString()},
      {QStringLiteral("T"), 0, QStringLiteral("Saját"),
       QStringLiteral("Az alternatív termékkód nem lehet azonos az elsődleges termékkóddal!"), QString()},
      {QStringLiteral("G"), 1, QString(31, QLatin1Char('s')),
       QStringLiteral("A gyári szám hossza maximum 30 karakter lehet!\r(") + QString(31, QLatin1Char('s')) +
           QLatin1Char(')'),
       QString()}};
  for (const Eset& e : esetek) {
    // Drops the messages of the previous case, so that the first message read below belongs to
    // this one.
    Ui().torles();
    TGyariszammegadasForm d;
    d.ListaTipus = e.tipus;
    d.Mennyiseg = e.mennyiseg;
    // For the code lists this is the product's own primary code, which the typed lines are
    // compared with.
    d.KiegeszitoAdat = e.tipus == QLatin1String("G") ? QStringLiteral("S") : QStringLiteral("SAJÁT");
    d.Memo1->setPlainText(e.szoveg);
    d.show();
    QCoreApplication::processEvents();
    d.RendbenActExecute();
    if (e.uzenet.isEmpty()) {
      EXPECT_EQ(d.result(), QDialog::Accepted) << e.szoveg.toStdString();
      EXPECT_EQ(d.Lista().join(QLatin1Char('|')), e.lista);
    } else {
      EXPECT_NE(d.result(), QDialog::Accepted) << e.szoveg.toStdString();
      // value(0) gives an empty text when no message came, so a missing message fails the
      // comparison and does not stop the run.
      EXPECT_EQ(Ui().szovegek().value(0), e.uzenet);
    }
  }
  TGyariszammegadasForm d;
  d.ListaTipus = QStringLiteral("G");
  d.Mennyiseg = 2;
  d.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(d.InfoLabel->text(), QStringLiteral("(Szükséges: 2 db, eddig megadva: 0 db)"));
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Gyári számok megadása"));
}

// Shelf places per warehouse in the dialog; the save writes them with the
// product; one warehouse uses the single field.
TEST_F(TermekszerkTeszt, ShelfPlacesOfAProduct) {
  BeallitasIr(QStringLiteral("Polchely kezelése"), QStringLiteral("1"));
  // The second warehouse gets id 2. With more than one warehouse the single shelf field is hidden
  // and the browse button takes its place.
  Sor(QStringLiteral("raktar"), {{"megnevezes", "Bolt"}});
  const int id = termek(QStringLiteral("Polcos"));
  Sor(QStringLiteral("polchely"), {{"raktarid", 1}, {"termekid", id}, {"azonosito", "K-1"}});
  auto a = szerkeszto(id);
  EXPECT_TRUE(a->EditPolchely->isHidden());
  EXPECT_FALSE(a->PolchelyTallozBtn->isHidden());
  // The script is found by the dialog's class name and receives the dialog in place of the user,
  // so the cast is right only while the key names that class. Its return value stands for the
  // dialog's result.
  Ui().ablakok[QStringLiteral("TTermekPolchelyForm")] = [](QDialog* d) {
    auto* p = static_cast<TTermekPolchelyForm*>(d);
    EXPECT_EQ(p->TermekCsoport->title(), QStringLiteral("Termék neve: Polcos"));
    EXPECT_EQ(p->wwDBGrid1->rowCount(), 2);
    EXPECT_EQ(p->wwDBGrid1->item(0, 1)->text(), QStringLiteral("K-1"));
    // Each warehouse has a row, in the order of the ids here, and column 1 holds the shelf place.
    // Pressing a letter on the grid opens the edit panel with that letter already in it, so the
    // first keystroke is not lost.
    p->wwDBGrid1->setCurrentCell(1, 1);
    QTest::keyClick(p->wwDBGrid1, Qt::Key_A);
    EXPECT_TRUE(p->ModositasPanel->isVisible());
    EXPECT_EQ(p->PolchelyEdit->text(), QStringLiteral("A"));
    p->PolchelyEdit->setText(QStringLiteral("A-2"));
    p->AlkalmazBtnClick();
    EXPECT_EQ(p->wwDBGrid1->item(1, 1)->text(), QStringLiteral("A-2"));
    p->wwDBGrid1->setCurrentCell(0, 1);
    p->ModositActExecute();
    p->PolchelyEdit->clear();
    p->AlkalmazBtnClick();
    EXPECT_EQ(p->wwDBGrid1->item(0, 1)->text(), QString());
    // The dialog ends as rejected, yet the save further down writes its changes: applying a place
    // is what counts, not how the dialog is closed.
    return int(QDialog::Rejected);
  };
  a->PolchelyTallozBtnClick();
  // Still the old K-1 row alone, so the dialog has not touched the table; the changes wait in the
  // editor for its save.
  EXPECT_EQ(ertek(QStringLiteral("select count(*) from polchely")), QStringLiteral("1"));
  ASSERT_TRUE(a->Adatmentes());
  // The place emptied for warehouse 1 loses its row and is not stored as an empty text.
  EXPECT_EQ(ertek(QStringLiteral("select string_agg(raktarid||azonosito, ',') from polchely where termekid=%1").arg(id)),
            QStringLiteral("2A-2"));

  auto masolat = szerkeszto(0, id);
  masolat->DBEditMegnevezes->setText(QStringLiteral("Polcos 2"));
  ASSERT_TRUE(masolat->Adatmentes());
  EXPECT_EQ(ertek(QStringLiteral("select string_agg(raktarid||azonosito, ',') from polchely where termekid=%1")
                      .arg(masolat->MentettID)),
            QStringLiteral("2A-2"));

  // Back to a single warehouse, so the editor opened next shows its own shelf field again.
  Sql(MainConnection, QStringLiteral("delete from raktar where id=2"));
  auto egy = szerkeszto(id);
  EXPECT_FALSE(egy->EditPolchely->isHidden());
  egy->EditPolchely->clear();
  ASSERT_TRUE(egy->Adatmentes());
  // The count covers all warehouses, so the A-2 row of the deleted warehouse must be gone as well.
  EXPECT_EQ(ertek(QStringLiteral("select count(*) from polchely where termekid=%1").arg(id)), QStringLiteral("0"));
  egy->EditPolchely->setText(QStringLiteral("B-3"));
  ASSERT_TRUE(egy->Adatmentes());
  EXPECT_EQ(ertek(QStringLiteral("select raktarid||azonosito from polchely where termekid=%1").arg(id)),
            QStringLiteral("1B-3"));
}

// A line editor's texts, unit, VAT key and gross forint price prefill a
// new product; the incoming-invoice line editor's texts likewise.
TEST_F(TermekszerkTeszt, LineEditorsPrefillANewProduct) {
  TTermekElotoltes e;
  e.Megnevezes = QStringLiteral("Tej");
  e.Termekkod = QStringLiteral("5999");
  e.Mee = QStringLiteral("l");
  e.Afakod = 2;
  e.Egysegar = 118;
  e.BruttoEgysegar = true;
  e.Forintban = true;
  // The lambda keeps its own copy of e, so changing the name further down does not alter what this
  // source returns. The caller's name set on the form decides which source is asked.
  TermekElotoltesForrasok().BizonylatTetel = [e] { return e; };
  auto a = std::make_unique<TTermekszerkForm>();
  a->HivoForm = QStringLiteral("BizonylatKiallitTetelForm-Felajanlassal");
  a->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(a->DBEditMegnevezes->text() + a->DBTermekkod->text() + a->DBMee->text(), QStringLiteral("Tej5999l"));
  EXPECT_EQ(a->DBAfakod->currentText(), QStringLiteral("18%-os ÁFA"));
  // The price was given as gross: 118 at 18 percent is 100 net.
  EXPECT_DOUBLE_EQ(a->BruttoAr[0]->Ertek(), 118.0);
  EXPECT_DOUBLE_EQ(a->NettoAr[0]->Ertek(), 100.0);

  e.Megnevezes = QStringLiteral("Vaj");
  TermekElotoltesForrasok().BejovoszamlaTetel = [e] { return e; };
  auto b = std::make_unique<TTermekszerkForm>();
  b->HivoForm = QStringLiteral("BejovoszamlaRogzitTetelForm");
  b->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(b->DBEditMegnevezes->text() + b->DBMee->text(), QStringLiteral("Vajl"));
  // This source returns the same key 2 and price 118, but for the incoming-invoice editor neither
  // is taken over: the key stays at 27 percent and the price at zero.
  EXPECT_EQ(b->DBAfakod->currentText(), QStringLiteral("27%-os ÁFA"));
  EXPECT_DOUBLE_EQ(b->NettoAr[0]->Ertek(), 0.0);
  // The sources are shared by the whole process; left in place, they would still be there for
  // editors opened by later tests.
  TermekElotoltesForrasok() = {};
}

// The installed maker opens the editor from the register and from the
// data-sheet call; checks refuse an empty name and keep the window.
TEST_F(TermekszerkTeszt, RegisterCommandsOpenTheEditor) {
  TermekszerkTelepitese();
  const int id = termek(QStringLiteral("Alma"), {{"termekkod", "A1"}});
  // Declared before the register, which holds a pointer to it, so that it is destroyed after the
  // register.
  TTermekSzuresForm szuro;
  TTermeknyilvForm nyilv(&szuro);
  nyilv.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(nyilv.UjAction->isEnabled());
  EXPECT_TRUE(nyilv.ModositAct->isEnabled());
  EXPECT_TRUE(nyilv.MasolasAct->isEnabled());
  // The copy opens as a new product with the source's data, and without a button to step to the
  // previous row. The first attempt with an empty name must leave the window open, because the
  // second one runs on the same form; its result is then handed back as the dialog's.
  Ui().ablakok[QStringLiteral("TTermekszerkForm")] = [](QDialog* d) {
    auto* a = static_cast<TTermekszerkForm*>(d);
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Új termék rögzítése"));
    EXPECT_EQ(a->DBEditMegnevezes->text(), QStringLiteral("Alma"));
    EXPECT_TRUE(a->ElozoBtn->isHidden());
    a->DBEditMegnevezes->clear();
    a->RendbenActionExecute();
    EXPECT_EQ(Ui().szovegek().last(), QStringLiteral("Kérem, adja meg a szolgáltatás vagy termék megnevezését!"));
    a->DBEditMegnevezes->setText(QStringLiteral("Körte"));
    a->RendbenActionExecute();
    return a->result();
  };
  nyilv.MasolasAct->trigger();
  const int uj = SqlSzam(MainConnection, QStringLiteral("select max(id) from termek"));
  EXPECT_EQ(ertek(QStringLiteral("select megnevezes||termekkod from termek where id=%1").arg(uj)),
            QStringLiteral("KörteA1"));
  // After the copy the register has to stand on the new row; the next command relies on this, as
  // it edits the current product.
  EXPECT_EQ(nyilv.AktualisID(), uj);

  // "Előző" asks about the change, saves it and loads the previous row.
  Ui().ablakok[QStringLiteral("TTermekszerkForm")] = [id, uj](QDialog* d) {
    auto* a = static_cast<TTermekszerkForm*>(d);
    EXPECT_FALSE(a->ElozoBtn->isHidden());
    EXPECT_EQ(a->TermekID, uj);
    a->DBVtsz->setText(QStringLiteral("8471"));
    // The flag is what makes the form ask before stepping away. It has to be clear again once the
    // other row is loaded, or the next step would ask about a change that is not there.
    a->Modositott = true;
    Ui().valaszok.push_back(QMessageBox::Yes);
    a->ElozoBtnClick();
    EXPECT_EQ(a->TermekID, id);
    EXPECT_EQ(a->DBEditMegnevezes->text(), QStringLiteral("Alma"));
    EXPECT_FALSE(a->Modositott);
    return int(QDialog::Rejected);
  };
  nyilv.ModositAct->trigger();
  // The script returned rejected, but the step back had already saved: the text joins 8471 and the
  // counter, now 1.
  EXPECT_EQ(ertek(QStringLiteral("select vtsz||buildno from termek where id=%1").arg(uj)), QStringLiteral("84711"));

  Ui().ablakok[QStringLiteral("TTermekszerkForm")] = [id](QDialog* d) {
    auto* a = static_cast<TTermekszerkForm*>(d);
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Termék adatainak módosítása"));
    EXPECT_EQ(a->TermekID, id);
    return int(QDialog::Rejected);
  };
  // The editor is closed as rejected, and the call gives 0 for that.
  EXPECT_EQ(TermekAdatlapMeghivas(QStringLiteral("SzamlateteleslistaForm"), id, 0), 0);
}

// Where the company forbids negative stock, switching a product's stock
// management on waits for another workstation's sale that holds the stock
// and takes the product below zero, then refuses; the product stays
// without stock management.
TEST_F(TermekszerkTeszt, SwitchingStockManagementOnDecidesAfterTheSalesHoldingStock) {
  ASSERT_TRUE(BeallitasIr(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("1")));
  const int id = termek(QStringLiteral("Csavar"), {{"termekkod", "CS1"}, {"keszletkezeles", "F"}});
  auto a = szerkeszto(id);
  // The checkbox is worded in the negative, so clearing it switches stock management on.
  a->CBNincsKeszletkezeles->setChecked(false);
  // Starts as true, so the check for a refused save fails if the save never ran.
  bool mentve = true;
  // The first function works on the other workstation's connection, and the second is the save
  // that has to wait for it. The returned value tells whether it really waited; without that check
  // a save that ran too early or too late could give the same refusal.
  const bool vart = MasikTartjaAmigVar(
      [&](const QString& k) {
        Lekerdezes q(k);
        // The other side asks for the negative-stock rule before it sells, and the sale then takes
        // the product from 0 to -1.
        EXPECT_TRUE(MinuszKeszletTilos(q));
        eladas(k, id);
      },
      [&] { mentve = a->Adatmentes(); });
  EXPECT_TRUE(vart);
  EXPECT_FALSE(mentve);
  // value() gives an empty text even when the list is empty, where last() would need at least one
  // message.
  EXPECT_EQ(Ui().szovegek().value(Ui().szovegek().size() - 1),
            QStringLiteral("A készletkezelés ennél a terméknél nem kapcsolható be, mert a mínuszos raktárkészlet nincs "
                           "engedélyezve!"));
  EXPECT_EQ(ertek(QStringLiteral("select keszletkezeles from termek where id=%1").arg(id)), QStringLiteral("F"));
}

// The editor opened with stock management on; meanwhile another workstation
// switches it off and sells the product below zero. Saving with stock
// management on waits for that workstation, then is refused as a changed
// row: the product stays without stock management.
TEST_F(TermekszerkTeszt, SavingStockManagementOnAfterAnotherSwitchedItOffIsRefused) {
  ASSERT_TRUE(BeallitasIr(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("1")));
  const int id = termek(QStringLiteral("Csavar"), {{"termekkod", "CS1"}, {"keszletkezeles", "T"}});
  auto a = szerkeszto(id);
  ASSERT_FALSE(a->CBNincsKeszletkezeles->isChecked());
  a->DBEditMegnevezes->setText(QStringLiteral("Csavar M6"));
  bool mentve = true;
  const bool vart = MasikTartjaAmigVar(
      [&](const QString& k) {
        // Raises the counter along with the flag, as a save from the editor would. The waiting
        // save can notice the change by this alone.
        Lekerdezes(k).ExecSQL(QStringLiteral("update termek set keszletkezeles='F', buildno=buildno+1 where id=?"), {id});
        eladas(k, id);
      },
      [&] { mentve = a->Adatmentes(); });
  EXPECT_TRUE(vart);
  EXPECT_FALSE(mentve);
  // The refusal names the changed row and not the negative stock, so the counter decides here
  // although the stock is below zero too.
  EXPECT_EQ(Ui().szovegek().value(Ui().szovegek().size() - 1),
            QStringLiteral("A termék adatait egy másik felhasználó módosította, így a mentés nem lehetséges!"));
  // The name is checked with the flag to show that no field of the refused save got through, the
  // harmless rename included.
  EXPECT_EQ(ertek(QStringLiteral("select megnevezes||keszletkezeles from termek where id=%1").arg(id)),
            QStringLiteral("CsavarF"));
}
