/*
 * Tests the invoice line editor from its arithmetic up to the row it posts. The first tests call
 * the calculating and checking functions directly with tables of cases. The others use a fixture
 * that prepares an empty working table, fills a call record, shows the editor with it and drives
 * its fields, then reads back the fields, the table and the messages. The call has to be complete
 * before the editor is shown, and the product is chosen before quantity or price. Ui() gathers
 * messages and questions and supplies the answers, so answers are queued before the step that
 * asks.
 */
#include "documents/szamlatetel.h"

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "app/scriptform.h"
#include "common/keszlet.h"
#include "common/kiallitas.h"
#include "common/szamok.h"
#include "documents/szamlatetelarak.h"
#include "documents/szamlatetelellenorzes.h"
#include "documents/szamlatetelkeszlet.h"
#include "documents/termekdijbizszerk.h"
#include "documents/termekdijtetel.h"
#include "masterdata/szammezo.h"
#include "session/foablakadatok.h"
#include "tests/tetelek/tetelteszt.h"

namespace {

// Each case goes from a unit price through the discount and the quantity to net, VAT and gross. In
// the first, 10 less 10% is 9, three pieces make a net of 27, 27% of it is 7.29 and the gross
// 34.29.
TEST(SzamlaTetelOsszegek, NetAndGrossBothWaysWithRounding) {
  // The first eight values are the arguments in the order of the call, the last four the expected
  // results. tizEar and tizResz are equal in every case here, so the table does not tell their
  // effects apart.
  struct Eset {
    double egysegar, kedvezmeny, mennyiseg, kulcs;
    bool brutto;
    quint8 tizEar, tizResz;
    bool bruttoAlap;
    double kedvezmenyesAr, netto, afa, bruttoOsszeg;
  };
  // In the gross forint case 1000 / 1.27 gives 787 net, 27% of that rounds to 212, and the sum is
  // 999, one forint below the price. With bruttoAlap the 1000 is kept and the VAT takes the
  // difference, 213. The double nearest to 1.005 lies slightly below it, so plain rounding would
  // give 1.00 where 1.01 is expected.
  const Eset esetek[] = {
      {10, 10, 3, 27, false, 2, 2, false, 9, 27, 7.29, 34.29},
      // Gross forint line: the gross follows from the rounded net ...
      {1000, 0, 1, 27, true, 0, 0, false, 1000, 787, 212, 999},
      // ... unless gross prices are native (receipt sale).
      {1000, 0, 1, 27, true, 0, 0, true, 1000, 787, 213, 1000},
      {1.005, 0, 1, 27, false, 2, 2, false, 1.01, 1.01, 0.27, 1.28},  // half away from zero
      {10, -10, 2, 27, false, 2, 2, false, 11, 22, 5.94, 27.94},       // surcharge
      {10, 0, -3, 27, false, 2, 2, false, 10, -30, -8.1, -38.1},       // credit: same amounts, negative
      {99.99, 0, 1, 0, false, 2, 2, false, 99.99, 99.99, 0, 99.99},
  };
  for (const Eset& e : esetek) {
    const TTetelOsszegek o = TetelOsszegekEgysegarbol(e.egysegar, e.kedvezmeny, e.mennyiseg, e.kulcs, e.brutto,
                                                      e.tizEar, e.tizResz, e.bruttoAlap);
    EXPECT_FALSE(o.tulcsordulas);
    EXPECT_DOUBLE_EQ(o.kedvezmenyesAr, e.kedvezmenyesAr) << e.egysegar;
    EXPECT_DOUBLE_EQ(o.netto, e.netto) << e.egysegar;
    // The VAT is allowed a deviation of 1e-9, while EXPECT_DOUBLE_EQ lets the other amounts differ
    // only in the last few bits.
    EXPECT_NEAR(o.afa, e.afa, 1e-9) << e.egysegar;
    EXPECT_DOUBLE_EQ(o.brutto, e.bruttoOsszeg) << e.egysegar;
  }
  // 1e14 times 100 is a net of 1e16. Such a result is reported by the flag, so a caller has to
  // look at it before using the amounts.
  EXPECT_TRUE(TetelOsszegekEgysegarbol(1e14, 0, 100, 27, false, 2, 2, false).tulcsordulas);
}

// The way back: the total is divided by the quantity and the discount is undone, then the price is
// rounded. 90 for one piece at 10% discount gives 90 / 0.9 = 100, and a credit of -50 for -2
// pieces gives a positive 25.
TEST(SzamlaTetelOsszegek, UnitPriceFromATypedTotal) {
  struct Eset {
    double osszeg, mennyiseg, kedvezmeny;
    bool szamolhato;
    double egysegar;
  };
  // The last two cases cannot be calculated: a quantity of 0 and a discount of 100% would both
  // mean a division by zero, so the function returns false.
  const Eset esetek[] = {
      {100, 3, 0, true, 33.33}, {90, 1, 10, true, 100}, {-50, -2, 0, true, 25},
      {100, 0, 0, false, 0},    {100, 2, 100, false, 0},
  };
  for (const Eset& e : esetek) {
    // Set to 0 for each case, so that a price left over from the case before cannot pass for a
    // result.
    double egysegar = 0;
    EXPECT_EQ(EgysegarOsszegbol(e.osszeg, e.mennyiseg, e.kedvezmeny, 2, egysegar), e.szamolhato) << e.osszeg;
    EXPECT_DOUBLE_EQ(egysegar, e.egysegar) << e.osszeg;
  }
  // The stored total is the one recomputed from the rounded unit price.
  EXPECT_DOUBLE_EQ(TetelOsszegekEgysegarbol(33.33, 0, 3, 27, false, 2, 2, false).netto, 99.99);
}

TEST(SzamlaTetelOsszegek, SavedUnitPricesAndCategoryCodes) {
  // A net line of three pieces: the undiscounted 10 becomes 12.7 with VAT, the discounted net is 9
  // apiece, and the gross 34.29 / 3 = 11.43.
  const TTetelEgysegarak netto = MentettEgysegarak(10, 9, 27, 34.29, 3, 27, false, 2);
  EXPECT_DOUBLE_EQ(netto.origBrutto, 12.7);
  EXPECT_DOUBLE_EQ(netto.netto, 9);
  EXPECT_DOUBLE_EQ(netto.brutto, 11.43);
  // The same from a gross price: 1270 / 1.27 = 1000 net, with no discount, so the original and the
  // discounted net agree.
  const TTetelEgysegarak brutto = MentettEgysegarak(1270, 1270, 1000, 1270, 1, 27, true, 0);
  EXPECT_DOUBLE_EQ(brutto.origNetto, 1000);
  EXPECT_DOUBLE_EQ(brutto.netto, 1000);
  // Positions 0 to 8 must come back unchanged from their codes, since the code is what a saved
  // line keeps. A code that belongs to no position, such as 77, falls back to position 0.
  for (int p = 0; p < 9; ++p)
    EXPECT_EQ(ArkategoriaPozicio(ArkategoriaKod(p)), p);
  EXPECT_EQ(ArkategoriaKod(ArEgyedi), 255);
  EXPECT_EQ(ArkategoriaPozicio(77), 0);
  // The discount's sign chooses the wording: -5 is a surcharge, and at 0 there is nothing to show,
  // so the text is empty.
  EXPECT_EQ(KedvezmenyesFelirat(-5, QStringLiteral("105 Ft")), QStringLiteral("(Feláras egységár: 105 Ft)"));
  EXPECT_EQ(KedvezmenyesFelirat(0, QStringLiteral("1 Ft")), QString());
}

TEST(SzamlaTetelEllenorzes, VatAmountAgainstTheKey) {
  struct Eset {
    double kulcs, afa, netto;
    bool megfelel;
  };
  // At a net of 100 the exact VAT is 27: 27.6 still passes, 28 and 26.39 do not. At a net of 99
  // even 30 passes. With a key of 0 the limit is far tighter, 0.004 passes and 0.01 does not. A
  // credit with both amounts negative is accepted like its positive pair.
  const Eset esetek[] = {
      {27, 30, 99, true},   {27, 28, 100, false}, {27, 27.6, 100, true}, {27, 26.39, 100, false},
      {0, 0.004, 50, true}, {0, 0.01, 50, false}, {27, -27, -100, true}, {5, 5, 100, true},
  };
  for (const Eset& e : esetek)
    EXPECT_EQ(AfaErtekMegfelel(e.kulcs, e.afa, e.netto), e.megfelel) << e.kulcs << " " << e.afa << " " << e.netto;
}

TEST(SzamlaTetelEllenorzes, NegativeStockMessages) {
  struct Eset {
    const char* fajta;
    double mennyiseg, keszlet;
    const char* uzenet;
  };
  // For "S" a positive quantity takes stock away, for "+" a negative one does, so the limit is an
  // upper one in the first case and a lower one, -3 for a stock of 3, in the second. With no stock
  // at all the text changes, as there is no limit worth naming. 0.1 + 0.2 is a little above 0.3 as
  // a double and would be refused if compared exactly.
  const Eset esetek[] = {
      {"S", 10, 4, "A maximum kiadható mennyiség: 4 db"},
      {"S", 4, 4, ""},
      {"S", 1, 0, "Ez a termék nem rendelkezik kiadható készlettel!"},
      {"+", -5, 3, "A minimum megadható mennyiség: -3 db"},
      {"+", -5, 0, "Adjon meg 0-nál nagyobb mennyiséget!"},
      {"Y", -3, 3, ""},
      {"S", 0.1 + 0.2, 0.3, ""},  // compared at six decimals
  };
  for (const Eset& e : esetek)
    EXPECT_EQ(NegativKeszletUzenet(QString::fromLatin1(e.fajta), e.mennyiseg, e.keszlet, QStringLiteral("db")),
              QString::fromUtf8(e.uzenet))
        << e.fajta << " " << e.mennyiseg;
}

// Fixture of the editor tests. Each test gets a warehouse and an empty invoice working table, then
// usually calls SzamlaHivas, Szerkeszto, Kod and Mennyiseg in that order and finishes with
// ActRendbenExecute.
class SzamlaTetel : public TetelTeszt {
 protected:
  void SetUp() override {
    TetelTeszt::SetUp();
    UresTablak({QStringLiteral("Ugyfel"), QStringLiteral("Ugyfel_EgyediArak"), QStringLiteral("Termekdij_Torzs"),
                QStringLiteral("Termekdij_Parositas")});
    // The table of alternative codes is made by the program's own script, and only where it is
    // missing. A failed assertion in SetUp keeps the test body from running.
    if (!TablaLetezik(MainConnection, QStringLiteral("TERMEK_AZONOSITOK"))) {
      ASSERT_TRUE(SQLScriptFuttatas(MainConnection, TScriptForm().Script(QStringLiteral("CreateTableTermekAzonositok")),
                                    true));
    }
    raktar = Raktar(QStringLiteral("Fő"));
    SzamlaTetelMunkaTablaLetrehozas(QStringLiteral("#tempszamlatetel"), QStringLiteral("BIZTETEL"));
    // Last, so that texts from the preparation do not get into the lists the tests compare in
    // full.
    Ui().torles();
  }
  // The invoice's call, as the invoice window fills it.
  TSzamlaTetelHivas SzamlaHivas(int ugyfel = 0) {
    // The window's name fills in what depends on the kind of document, the rest is set here. The
    // call is returned by value, so a test can change its copy before giving it to Szerkeszto.
    TSzamlaTetelHivas h = SzamlaTetelHivasAblakhoz(QStringLiteral("TSzamlaKiallitForm"));
    h.UgyfelID = ugyfel;
    h.Devizanem = QStringLiteral("HUF");
    h.Kelt = QDate(2024, 6, 1);
    h.TizedesEar = 2;
    h.TizedesResz = 2;
    h.Arfolyam = 1;
    h.Keszletkezeles = true;
    return h;
  }
  // Hivas is set before show, because the editor loads its line from the call when it is shown. It
  // is shown without a modal loop, so the test goes on and can press its buttons.
  std::unique_ptr<TBizonylatKiallitTetelForm> Szerkeszto(const TSzamlaTetelHivas& h) {
    auto f = std::make_unique<TBizonylatKiallitTetelForm>();
    f->Hivas = h;
    f->show();
    return f;
  }
  // Setting the value from code moves no focus, so the signal that the field was left is emitted
  // by hand; the amounts are expected to follow the new quantity after it.
  static void Mennyiseg(TBizonylatKiallitTetelForm& f, double q) {
    f.EditMennyiseg->setErtek(q);
    emit f.EditMennyiseg->kilepes();
  }
  // Puts the code in the field and starts the lookup directly, as no key is pressed here. A
  // refused code shows as a message in Ui(), not as a return value.
  static void Kod(TBizonylatKiallitTetelForm& f, const QString& kod) {
    f.DBTermekkod->setText(kod);
    f.TermekAdatokBeallitasa(0, QStringLiteral("TERMEKKOD"), false);
  }
  int Ugyfel(const QString& nev, double kedvezmeny = 0) {
    Lekerdezes q(MainConnection);
    // The insert is run with Open and not with Sql, because "returning" yields a row from which
    // the new ID is read.
    q.Open(QStringLiteral("insert into UGYFEL (SZLANEV, KEDVEZMENY) values (?, ?) returning ID"), {nev, kedvezmeny});
    return q.AsInteger(QStringLiteral("ID"));
  }
  // The fee working table and "ALMA" (net 10) paired with 0.25 kg of paper
  // at 20 a kg.
  int PapirdijasAlma(const QString& dijTabla) {
    // The fee table has to exist before an editor is opened with its name in the call.
    TermekdijMunkaTablaLetrehozas(dijTabla);
    const int alma = AfasTermek(QStringLiteral("Alma"), QStringLiteral("TERMEKKOD = 'ALMA', NETTOAR = 10"));
    Sql(MainConnection, QStringLiteral("insert into TERMEKDIJ_TORZS (TIPUS, KTKOD, MEGNEVEZES, DIJTETEL, MEE) values "
                                       "('C', '1101', 'Papír', 20, 'kg')"));
    // The pairing names the fee by the literal ID 1, so it counts on the fee inserted just above
    // being the first in its table.
    Sql(MainConnection,
        QStringLiteral("insert into TERMEKDIJ_PAROSITAS (TERMEKID, TERMEKDIJID, MENNYISEG) values (%1, 1, 0.25)")
            .arg(alma));
    return alma;
  }
  int Sorok(const QString& tabla = QStringLiteral("tempszamlatetel")) {
    return SqlSzam(MainConnection, QStringLiteral("select count(*) from ") + tabla);
  }
  // ID of the warehouse SetUp makes; stock movements and the checks on saved rows refer to it.
  int raktar = 0;
};

// The apple has three candidates: the partner's 10%, the 15% of its product group and the special
// price of 500. The special price is taken whole with a discount of 0; had the group discount won,
// the net would be 680.
TEST_F(SzamlaTetel, SpecialPriceOfThePartnerWinsOverEveryDiscount) {
  const int p = Ugyfel(QStringLiteral("Vevő"), 10);
  const int alma = AfasTermek(QStringLiteral("Alma"), QStringLiteral("TERMEKKOD = 'ALMA', NETTOAR = 800, CSOPORT1 = 3"));
  const int korte = AfasTermek(QStringLiteral("Körte"), QStringLiteral("TERMEKKOD = 'KORTE', NETTOAR = 300, CSOPORT1 = 3"));
  // Both products are in group 3, so this discount reaches the apple as well and the special price
  // has something to win over.
  Sql(MainConnection, QStringLiteral("insert into UGYFEL_EGYEDIKEDV (UGYFELID, CSOPORTTIPUS, CSOPORTID, KEDVEZMENY) "
                                     "values (%1, 'T1', 3, 15)").arg(p));
  Sql(MainConnection, QStringLiteral("insert into UGYFEL_EGYEDIARAK (UGYFELID, TERMEKID, DEVIZANEM, ELADASIAR, ARTIPUS) "
                                     "values (%1, %2, 'HUF', 500, 'N')").arg(p).arg(alma));
  TSzamlaTetelHivas h = SzamlaHivas(p);
  h.PartnerKedvezmeny = 10;
  auto f = Szerkeszto(h);
  // Typed in small letters while the stored code is ALMA: the lookup does not depend on case.
  Kod(*f, QStringLiteral("alma"));
  EXPECT_EQ(f->EarCombo->currentText(), QStringLiteral("Egyedi ár"));
  EXPECT_DOUBLE_EQ(f->EditKedvezmeny->Ertek(), 0);
  EXPECT_DOUBLE_EQ(f->EditOrigEgysegar->Ertek(), 500);
  EXPECT_DOUBLE_EQ(f->EditNetto->Ertek(), 500);

  // Without a special price the group discount applies; "Egyedi ár" then gives 0.
  Kod(*f, QStringLiteral("KORTE"));
  // The group's 15% is used and not the partner's 10%, nor the two together: 300 * 0.85 = 255.
  EXPECT_EQ(f->EarCombo->currentIndex(), 0);
  EXPECT_DOUBLE_EQ(f->EditOrigEgysegar->Ertek(), 300);
  EXPECT_DOUBLE_EQ(f->EditKedvezmeny->Ertek(), 15);
  EXPECT_DOUBLE_EQ(f->EditNetto->Ertek(), 255);
  f->EarCombo->setCurrentIndex(ArEgyedi);
  // QComboBox sends activated only for a user's choice, not for setCurrentIndex, so it is emitted
  // here for the editor to react.
  emit f->EarCombo->activated(ArEgyedi);
  EXPECT_DOUBLE_EQ(f->EditOrigEgysegar->Ertek(), 0);
  EXPECT_EQ(f->SorErtek(QStringLiteral("TERMEKID")).toInt(), korte);
  EXPECT_TRUE(Ui().szovegek().isEmpty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
}

TEST_F(SzamlaTetel, CodesAlternativeCodesAndSerialNumbers) {
  const int alma = AfasTermek(QStringLiteral("Alma"), QStringLiteral("TERMEKKOD = 'ALMA'"));
  const int korte = AfasTermek(QStringLiteral("Körte"), QStringLiteral("TERMEKKOD = 'KORTE', GYARISZAMOS = 'T'"));
  Sql(MainConnection, QStringLiteral("insert into TERMEK_AZONOSITOK (TERMEKID, TIPUS, ADAT) values (%1, 'T', 'ALT-55')")
                          .arg(alma));
  // Two pieces come in with two serial numbers, one on each line of the text.
  Mozgas({.raktar = raktar, .termek = korte, .valtozas = 2, .gyariszam = QStringLiteral("SN-1000001\r\nSN-7654321")});
  auto f = Szerkeszto(SzamlaHivas());

  // The line takes the apple's ID, yet the code field keeps the alternative code that was typed.
  Kod(*f, QStringLiteral("ALT-55"));
  EXPECT_EQ(f->SorErtek(QStringLiteral("TERMEKID")).toInt(), alma);
  EXPECT_EQ(f->DBTermekkod->text(), QStringLiteral("ALT-55"));

  // The number is found without its "SN-" prefix. Unlike an alternative code it is replaced: the
  // field gets the product's own code, and the whole serial number goes to its own field.
  Kod(*f, QStringLiteral("7654321"));
  EXPECT_EQ(f->SorErtek(QStringLiteral("TERMEKID")).toInt(), korte);
  EXPECT_EQ(f->DBTermekkod->text(), QStringLiteral("KORTE"));
  EXPECT_EQ(f->Editgyariszam->currentText(), QStringLiteral("SN-7654321"));
  EXPECT_TRUE(f->Editgyariszam->isVisible());

  struct Hiba {
    const char* kod;
    const char* uzenet;
  };
  // The six characters of XYZ123 get the message about product codes alone, the longer two the one
  // that mentions serial numbers too. As a LIKE pattern SN_7654_21 would match SN-7654321, the
  // underscores standing for the hyphen and the 3, and the percent signs would match anything.
  const Hiba hibak[] = {
      {"XYZ123", "Ilyen termékkód nem található a terméknyilvántartásban!"},
      // The typed wildcards match only themselves.
      {"%%%%%%%", "Ilyen termékkód vagy gyári szám nem található a terméknyilvántartásban!"},
      {"SN_7654_21", "Ilyen termékkód vagy gyári szám nem található a terméknyilvántartásban!"},
  };
  for (const Hiba& h : hibak) {
    Ui().torles();
    Kod(*f, QString::fromUtf8(h.kod));
    EXPECT_EQ(Ui().szovegek(), QStringList{QString::fromUtf8(h.uzenet)}) << h.kod;
    EXPECT_EQ(f->SorErtek(QStringLiteral("TERMEKID")).toInt(), korte) << "the line stays as it was";
  }
}

// Asks for 10 pieces of a stock of 4, then for exactly 4. The refusal has to come before the
// insert: the working table stays empty and the window open, so that the user can correct the
// quantity.
TEST_F(SzamlaTetel, NegativeStockIsRefusedBeforeAnythingIsWritten) {
  Beallitas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("1"));
  const int alma = AfasTermek(QStringLiteral("Alma"), QStringLiteral("TERMEKKOD = 'ALMA', NETTOAR = 100"));
  Mozgas({.raktar = raktar, .termek = alma, .valtozas = 4});
  auto f = Szerkeszto(SzamlaHivas());
  Kod(*f, QStringLiteral("ALMA"));
  EXPECT_EQ(f->KeszletenFelirat->text(), SzabadKeszletFelirat(4, QStringLiteral("db")));
  Mennyiseg(*f, 10);
  f->ActRendbenExecute();
  // The whole list is compared, so a second message after the first would fail too.
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A maximum kiadható mennyiség: 4 db")});
  EXPECT_EQ(Sorok(), 0);
  EXPECT_TRUE(f->isVisible());

  Mennyiseg(*f, 4);
  f->ActRendbenExecute();
  EXPECT_EQ(f->result(), QDialog::Accepted);
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from tempszamlatetel"));
  // After the insert the editor writes the new row's ID back into its call, where the caller finds
  // it.
  EXPECT_EQ(q.AsInteger(QStringLiteral("ID")), f->Hivas.TetelID);
  EXPECT_EQ(q.AsString(QStringLiteral("FEJTIPUS")), QStringLiteral("S"));
  EXPECT_TRUE(q.IsNull(QStringLiteral("DATUM")));
  EXPECT_EQ(q.AsInteger(QStringLiteral("RAKTARID")), raktar);
  // Four pieces at 100 make 400 net and 508 gross; the undiscounted gross unit price is stored
  // beside them as 127.
  EXPECT_DOUBLE_EQ(q.AsFloat(QStringLiteral("NETTO")), 400);
  EXPECT_DOUBLE_EQ(q.AsFloat(QStringLiteral("BRUTTO")), 508);
  EXPECT_DOUBLE_EQ(q.AsFloat(QStringLiteral("ORIGEGYSEGARBRUTTO")), 127);
  EXPECT_EQ(q.AsInteger(QStringLiteral("ARKATEGID")), 1);
  EXPECT_EQ(q.AsInteger(QStringLiteral("AFAKOD")), 1);
}

// Counts the same stock three ways: for a new document, for a saved one being modified and for a
// goods receipt. Ten pieces came in, document 7 took 4, one is on the working table, and 3 and 2
// are reserved for two partners.
TEST_F(SzamlaTetel, FreeStockLeavesOutThePartnersOwnReservationsAndTheSavedDocument) {
  const int p = Ugyfel(QStringLiteral("P"));
  const int masik = Ugyfel(QStringLiteral("Másik"));
  const int alma = AfasTermek(QStringLiteral("Alma"));
  Mozgas({.raktar = raktar, .termek = alma, .valtozas = 10});
  Mozgas({.tipus = "S", .fejId = 7, .raktar = raktar, .termek = alma, .valtozas = -4});
  Megrendeles(1, p, true, raktar, alma, 3);
  Megrendeles(2, masik, true, raktar, alma, 2);
  // A line not yet posted: its change is 0, so only its quantity tells that one piece is going
  // out.
  Mozgas({.tipus = "S", .raktar = raktar, .termek = alma, .valtozas = 0, .mennyiseg = 1,
          .tabla = QStringLiteral("tempszamlatetel")});
  TTetelKeszletAdatok a{.fejTipus = QStringLiteral("S"),
                        .tempTabla = QStringLiteral("#tempszamlatetel"),
                        .ugyfelId = p,
                        .termekId = alma,
                        .raktarId = raktar};
  TTetelKeszlet k = TetelKeszletSzamitas(a);
  EXPECT_DOUBLE_EQ(k.keszlet, 5);  // 10 - 4 saved - 1 on the working table
  EXPECT_DOUBLE_EQ(k.szabad, 3);   // only the other partner's 2 reserved
  // With document 7 named as the one being modified, its own 4 pieces are given back: 10 - 1 = 9.
  // Otherwise its lines would be counted against themselves.
  a.bizonylatId = 7;
  EXPECT_DOUBLE_EQ(TetelKeszletSzamitas(a).keszlet, 9);
  a.fejTipus = QStringLiteral("+");
  a.bizonylatId = 0;
  // bizonylatId is 0 again, so document 7 counts: 10 - 4 + 1 = 7, and less the 3 and 2 reserved, 2
  // are free.
  k = TetelKeszletSzamitas(a);
  EXPECT_DOUBLE_EQ(k.keszlet, 7);  // incoming: the working table's quantity adds
  EXPECT_DOUBLE_EQ(k.szabad, 2);   // every reservation counts on a goods receipt
}

TEST_F(SzamlaTetel, GoodsReceiptTakesStockManagedProductsAtTheLastPurchasePrice) {
  SzamlaTetelMunkaTablaLetrehozas(QStringLiteral("#tempbevetbiztetel"), QStringLiteral("BIZTETEL"));
  // KESZLETKEZELES is NULL here, which has to count as not stock-managed just like an explicit no.
  AfasTermek(QStringLiteral("Szállítás"), QStringLiteral("TERMEKKOD = 'SZALL', KESZLETKEZELES = NULL"));
  const int alma = AfasTermek(QStringLiteral("Alma"), QStringLiteral("TERMEKKOD = 'ALMA'"));
  // The price of this movement is what the editor must offer as the last purchase price, since the
  // product itself is given none.
  Mozgas({.raktar = raktar, .termek = alma, .valtozas = 5, .ar = 80});
  TSzamlaTetelHivas h = SzamlaTetelHivasAblakhoz(QStringLiteral("TBevetelezesKiallitForm"));
  h.Kelt = QDate(2024, 6, 1);
  h.Devizanem = QStringLiteral("HUF");
  // The kind of the document and the use of customer prices both follow from the window's name;
  // the test sets neither.
  EXPECT_EQ(h.FejTipus, QStringLiteral("+"));
  EXPECT_FALSE(h.VevoiArak);
  auto f = Szerkeszto(h);
  EXPECT_EQ(f->RaktarLabel->text(), QStringLiteral("Bevételező raktár:"));
  EXPECT_EQ(f->EarTipusCombo->itemText(0), QStringLiteral("Nettó beszerzési ár:"));

  Kod(*f, QStringLiteral("SZALL"));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A kiválasztott terméknél nincs bekapcsolva a "
                                                        "készletkezelés! Válasszon másik terméket!")});
  // The refused product leaves nothing on the line, neither its ID nor its name, so OK could not
  // post it by mistake.
  EXPECT_EQ(f->SorErtek(QStringLiteral("TERMEKID")).toInt(), 0);
  EXPECT_TRUE(f->DBTermeknev->text().isEmpty());

  Ui().torles();
  Kod(*f, QStringLiteral("ALMA"));
  EXPECT_EQ(f->EarTipusCombo->currentIndex(), 0);
  EXPECT_DOUBLE_EQ(f->EditOrigEgysegar->Ertek(), 80);
  Mennyiseg(*f, 2);
  f->ActRendbenExecute();
  EXPECT_EQ(f->result(), QDialog::Accepted) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from tempbevetbiztetel"));
  EXPECT_EQ(q.AsString(QStringLiteral("FEJTIPUS")), QStringLiteral("+"));
  // A receipt line is saved with 0 here, where the invoice line of the stock test has 1.
  EXPECT_EQ(q.AsInteger(QStringLiteral("ARKATEGID")), 0);
  // 2 * 80 = 160 net, and with 27% VAT 203.2 gross.
  EXPECT_DOUBLE_EQ(q.AsFloat(QStringLiteral("BRUTTO")), 203.2);
  EXPECT_DOUBLE_EQ(q.AsFloat(QStringLiteral("NETTO")), 160);
  EXPECT_DOUBLE_EQ(q.AsFloat(QStringLiteral("ORIGEGYSEGARNETTO")), 80);
}

TEST_F(SzamlaTetel, ContinuousEntryKeepsSavedLinesAfterCancelAndModifyUpdatesTheRow) {
  AfasTermek(QStringLiteral("Alma"), QStringLiteral("TERMEKKOD = 'ALMA', NETTOAR = 10"));
  TSzamlaTetelHivas h = SzamlaHivas();
  h.FolyamatosRogzites = true;
  // Stands in for the user while the editor runs as a modal dialog, and is found by the dialog's
  // class name. It returns the dialog's result, as the modal loop would.
  Ui().ablakok[QStringLiteral("TBizonylatKiallitTetelForm")] = [](QDialog* d) {
    auto* f = static_cast<TBizonylatKiallitTetelForm*>(d);
    // No quantity is entered, so each line is saved with the one piece a new line starts with.
    for (int i = 0; i < 2; ++i) {
      Kod(*f, QStringLiteral("ALMA"));
      f->ActRendbenExecute();
      EXPECT_TRUE(f->isVisible());
      EXPECT_TRUE(f->DBTermeknev->text().isEmpty()) << "a fresh line after each save";
    }
    f->MegseBtn->click();
    return d->result();
  };
  TBizonylatKiallitTetelForm szerkeszto;
  // The dialog ends with Cancel, yet two lines are already in the table, so the return value tells
  // whether anything was saved and not how the window was closed.
  EXPECT_TRUE(SzamlaTetelSzerkesztes(szerkeszto, h)) << "the caller refreshes after Cancel too";
  EXPECT_EQ(Sorok(), 2);
  EXPECT_EQ(szerkeszto.MentettSorok, 2);

  const int elso = SqlSzam(MainConnection, QStringLiteral("select min(id) from tempszamlatetel"));
  // Starting from a new call also turns continuous entry off, so OK closes the window again.
  h = SzamlaHivas();
  h.UjTetel = false;
  h.TetelID = elso;
  auto f = Szerkeszto(h);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Tétel módosítása"));
  EXPECT_EQ(f->DBTermeknev->text(), QStringLiteral("Alma"));
  Mennyiseg(*f, 3);
  f->ActRendbenExecute();
  // Still two rows: the modified line is updated in place, and its net becomes 3 * 10 = 30.
  EXPECT_EQ(Sorok(), 2);
  EXPECT_DOUBLE_EQ(Szam(QStringLiteral("select netto from tempszamlatetel where id = ?"), {elso}), 30);
}

TEST_F(SzamlaTetel, ProductFeeRowsFollowTheLinesQuantity) {
  const QString dijTabla = QStringLiteral("#tempszamlatetel_termekdij");
  const int alma = PapirdijasAlma(dijTabla);
  TSzamlaTetelHivas h = SzamlaHivas();
  h.TermekdijTablaNev = dijTabla;
  auto f = Szerkeszto(h);
  EXPECT_TRUE(f->TermekdijBtn->isVisible());
  Kod(*f, QStringLiteral("ALMA"));
  Mennyiseg(*f, 8);
  EXPECT_DOUBLE_EQ(Szam(QStringLiteral("select mennyiseg1re from tempszamlatetel_termekdij where tetelsorid = 0")),
                   0.25);
  f->ActRendbenExecute();
  // Posting gives the line its ID and moves the fee rows over to it, with the total for 8 pieces:
  // 8 * 0.25 = 2.
  const int sor = f->Hivas.TetelID;
  EXPECT_DOUBLE_EQ(Szam(QStringLiteral("select mennyiseg from tempszamlatetel_termekdij where tetelsorid = ?"), {sor}),
                   2);

  h.UjTetel = false;
  h.TetelID = sor;
  // The same window is used again: hiding and showing it makes it load the line named in the new
  // call.
  f->Hivas = h;
  f->hide();
  f->show();
  Mennyiseg(*f, 10);
  f->ActRendbenExecute();
  // One row in all, so the fee of the modified line was recalculated to 10 * 0.25 = 2.5 and not
  // added a second time.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from tempszamlatetel_termekdij")), 1);
  EXPECT_DOUBLE_EQ(Szam(QStringLiteral("select mennyiseg from tempszamlatetel_termekdij where tetelsorid = ?"), {sor}),
                   2.5);

  // A partner who refuses product fees gets no rows.
  const int p = Ugyfel(QStringLiteral("Tiltó"));
  Sql(MainConnection, QStringLiteral("update UGYFEL set TERMEKDIJTILT = 'T' where ID = %1").arg(p));
  ASSERT_TRUE(TermekdijakBetoltese(dijTabla, alma, 0, p));
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from tempszamlatetel_termekdij where tetelsorid = 0")),
            0);
}

TEST_F(SzamlaTetel, EveryControlFitsTheSmallestScreen) {
  // The second warehouse, the weight setting, the product's three kinds of tracking and the
  // partner's discount bring up the controls that are otherwise hidden, for the window to be as
  // full as it gets here.
  Raktar(QStringLiteral("Második raktár"));
  Beallitas(QStringLiteral("Súly és térfogat kezelése"), QStringLiteral("Súly és térfogat"));
  AfasTermek(QStringLiteral("Termék gyári számmal, LOT-tal és szavatossággal"),
             QStringLiteral("TERMEKKOD = 'ALMA', NETTOAR = 123456.78, GYARISZAMOS = 'T', LOTKEZELES = 'T', "
                            "SZAVATOSSAG = 'T'"));
  TSzamlaTetelHivas h = SzamlaHivas();
  h.PartnerKedvezmeny = 12.5;
  h.TermekdijTablaNev = QStringLiteral("#tempszamlatetel_termekdij");
  auto f = Szerkeszto(h);
  Kod(*f, QStringLiteral("ALMA"));
  // Checked before the size, because a layout gives no room to hidden widgets: a control that did
  // not appear would make the window seem to fit.
  for (QWidget* w : std::initializer_list<QWidget*>{f->DBRaktarCombo, f->Editgyariszam, f->EditLotazonosito,
                                                   f->SzavatossagIdoLabel2, f->EditSuly, f->EditTerfogat,
                                                   f->KedvezmenyesLabel, f->TermekdijBtn, f->EarCombo})
    EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
  // sizeHint is what the layout asks for, so the result does not depend on the screen the test
  // runs on.
  EXPECT_LE(f->sizeHint().width(), 1024);
  EXPECT_LE(f->sizeHint().height(), 600);
}

// Starts each case from a line that passes every check and spoils one thing in it, so the field
// returned and the text shown belong to that one check.
TEST_F(SzamlaTetel, ChecksRunInOrderAndTheFirstFailureNamesItsField) {
  const int alma = AfasTermek(QStringLiteral("Alma"));
  const int nincsKedvezmeny = AfasTermek(QStringLiteral("Akciós"), QStringLiteral("NINCSKEDVEZMENY = 'T'"));
  Mozgas({.raktar = raktar, .termek = alma, .valtozas = 5, .ar = 150});
  using A = TTetelEllenorzesAdatok;
  using M = TTetelMezo;
  const auto Y = QMessageBox::Yes;
  const auto N = QMessageBox::No;
  // modositas is applied to the good line. valaszok are the answers to the questions the case is
  // to raise; mezo is the field the check sends the user to, Rendben meaning that the line may be
  // posted.
  struct Eset {
    const char* nev;
    std::function<void(A&)> modositas;
    const char* szoveg;  // the message or question shown; empty: none
    M mezo;
    std::vector<QMessageBox::StandardButton> valaszok;
  };
  const Eset esetek[] = {
      {"valid", [](A&) {}, "", M::Rendben, {}},
      {"modified free-text line", [](A& a) { a.ujTetel = false, a.termekId = 0; },
       "A termék pontos beazonosításához kézi beavatkozás szükséges!\rHasználja a Keresés és/vagy az Új termék "
       "felvitele funkciót!", M::Nev, {}},
      {"no name", [](A& a) { a.termeknev = QStringLiteral("  "); }, "Kérem, válasszon ki egy tételt!", M::Nev, {}},
      {"no quantity", [](A& a) { a.mennyiseg = 0; }, "Kérem, adja meg a mennyiséget!", M::Mennyiseg, {}},
      {"receipt without expiry", [](A& a) { a.fejTipus = QStringLiteral("+"), a.szavatossagLathato = true; },
       "Kérem, adja meg a szavatossági időt!", M::Szavatossag, {}},
      {"expired receipt declined",
       [](A& a) {
         // Counted from today and not from the document's date in 2024: the expiry is compared
         // with the current day, so a fixed date would not do for both past and future runs.
         a.fejTipus = QStringLiteral("+"), a.szavatossagLathato = true, a.szavatossag = QDate::currentDate().addDays(-1);
       },
       "Biztos benne, hogy lejárt szavatossági idejű terméket vételez be?", M::Szavatossag, {N}},
      {"expired receipt accepted",
       [](A& a) {
         // The same line with Yes: the checks after this one run on, and the result is Rendben.
         a.fejTipus = QStringLiteral("+"), a.szavatossagLathato = true, a.szavatossag = QDate::currentDate().addDays(-1);
       },
       "Biztos benne, hogy lejárt szavatossági idejű terméket vételez be?", M::Rendben, {Y}},
      {"serial count",
       [](A& a) { a.gyariszamLathato = true, a.mennyiseg = 3, a.gyariszamLista = QStringLiteral("A\nB"); },
       "A mennyiség nem egyezik a gyári számok darabszámával!", M::GyariszamTalloz, {}},
      {"no serials, optional", [](A& a) { a.gyariszamLathato = true, a.mennyiseg = 3; }, "", M::Rendben, {}},
      {"negative transfer", [](A& a) { a.fejTipus = QStringLiteral("W"), a.mennyiseg = -1; },
       "A mennyiség mezőben csak nullánál nagyobb értéket adhat meg!", M::Mennyiseg, {}},
      {"unit price limit", [](A& a) { a.kedvezmenyesAr = -1e11; }, "A megadott egységár túl nagy!", M::Egysegar, {}},
      {"gross limit", [](A& a) { a.brutto = 1e11; }, "A bruttó végösszeg túl nagy!", M::Brutto, {}},
      {"no VAT key", [](A& a) { a.afaKod = 0; }, "Kérem, határozza meg a tételhez tartozó ÁFA kulcsot!", M::Afa, {}},
      {"VAT off the key", [](A& a) { a.afa = 28; }, "A kiválasztott ÁFA kulcs nem felel meg a megadott ÁFA értéknek!",
       M::Afa, {}},
      {"negative weight", [](A& a) { a.sulyMezo = true, a.suly = -1; }, "0-nál kisebb érték nem adható meg!", M::Suly,
       {}},
      {"discount over 100", [](A& a) { a.kedvezmeny = 101; }, "100%-nál nagyobb kedvezmény nem adható meg!",
       M::Kedvezmeny, {}},
      {"no discount on the product",
       [=](A& a) { a.termekId = nincsKedvezmeny, a.kedvezmenyMezo = true, a.kedvezmeny = 5; },
       "Ennél a tételnél nem adható meg kedvezmény!", M::Kedvezmeny, {}},
      {"surcharge on the same product",
       [=](A& a) { a.termekId = nincsKedvezmeny, a.kedvezmenyMezo = true, a.kedvezmeny = -5; }, "", M::Rendben, {}},
      {"zero price declined", [](A& a) { a.egysegar = a.kedvezmenyesAr = a.netto = a.afa = a.brutto = 0; },
       "Biztosan 0-ás összeget kíván megadni?", M::Egyeb, {N}},
  };
  for (const Eset& e : esetek) {
    // Made anew for each case, so no change carries over. The amounts have to agree with each
    // other, 100 net, 27 VAT at the 27% key and 127 gross, or the VAT check would speak in cases
    // meant for something else.
    A a;
    a.fejTipus = QStringLiteral("S");
    a.tempTabla = QStringLiteral("#tempszamlatetel");
    a.kelt = QDate(2024, 6, 1);
    a.termekId = alma;
    a.raktarId = raktar;
    a.termeknev = QStringLiteral("Alma");
    a.mee = QStringLiteral("db");
    a.mennyiseg = 1;
    a.egysegar = a.kedvezmenyesAr = a.netto = 100;
    a.afa = 27;
    a.brutto = 127;
    a.afaKod = 1;
    a.afaKulcs = 27;
    a.arfolyam = 1;
    e.modositas(a);
    Ui().torles();
    // The queue holds the answers of this case alone, in the order in which the questions come.
    Ui().valaszok.assign(e.valaszok.begin(), e.valaszok.end());
    EXPECT_EQ(TetelEllenorzes(a), e.mezo) << e.nev;
    // Messages and questions are put into one text. As each case expects one text at most, a
    // second check speaking after the first failure would show here.
    QStringList lathato = Ui().szovegek();
    for (const QString& k : Ui().kerdesek)
      lathato << k;
    EXPECT_EQ(lathato.join(QLatin1Char('|')), QString::fromUtf8(e.szoveg)) << e.nev;
  }

  // Selling below the last purchase price asks, when the company wants it.
  Beallitas(QStringLiteral("Utbeszar alatti kiadas figyelmeztetes"), QStringLiteral("1"));
  // One piece at 100 against the last purchase price of 150 from the movement above. It must be a
  // stock-managed line for the comparison to have a purchase price to use.
  A a;
  a.fejTipus = QStringLiteral("S");
  a.tempTabla = QStringLiteral("#tempszamlatetel");
  a.kelt = QDate(2024, 6, 1);
  a.termekId = alma;
  a.termeknev = QStringLiteral("Alma");
  a.mennyiseg = 1;
  a.egysegar = a.kedvezmenyesAr = 100;
  a.arfolyam = 1;
  a.keszletkezeles = a.keszletFelirat = true;
  a.kedvezmenyMezo = true;
  Ui().torles();
  Ui().valaszok = {N};
  // Answering No leads the user back to the unit price.
  EXPECT_EQ(TetelEllenorzes(a), M::Egysegar);
  ASSERT_EQ(Ui().kerdesek.size(), 1u);
  // Only the beginning and the end are compared, so the prices in between may be formatted in any
  // way.
  EXPECT_TRUE(Ui().kerdesek[0].startsWith(QStringLiteral("Az egységár kisebb, mint az utolsó beszerzési ár")))
      << Ui().kerdesek[0].toStdString();
  EXPECT_TRUE(Ui().kerdesek[0].endsWith(QStringLiteral("!\rBiztos benne, hogy folytatja?")));
}

// Follows one fee row of a credit line of -3 pieces from its entry to its deletion, and then to
// the partner's record.
TEST_F(SzamlaTetel, FeeRowEditorOfACreditAndThePartnersRefusal) {
  const QString dijTabla = QStringLiteral("#tempszamlatetel_termekdij");
  TermekdijMunkaTablaLetrehozas(dijTabla);
  Sql(MainConnection, QStringLiteral("insert into TERMEKDIJ_TORZS (TIPUS, KTKOD, MEGNEVEZES, DIJTETEL, MEE) values "
                                     "('C', '1101', 'Papír', 20, 'kg')"));
  const int p = Ugyfel(QStringLiteral("Vevő"));
  // Plays the user in the row editor. The first OK finds a positive 1.5 on a credit, warns,
  // changes the sign and keeps the window open; the second OK accepts the corrected value.
  Ui().ablakok[QStringLiteral("TTermekdijbizTetelszerkForm")] = [](QDialog* d) {
    auto* f = static_cast<TTermekdijbizTetelszerkForm*>(d);
    f->DBTermekdij->setCurrentIndex(0);
    emit f->DBTermekdij->activated(0);
    f->EditMennyiseg->setErtek(1.5);
    f->RendbenActExecute();
    EXPECT_DOUBLE_EQ(f->EditMennyiseg->Ertek(), -1.5) << "a credit's fee quantity is negated for the user";
    f->RendbenActExecute();
    return d->result();
  };
  TTermekdijbizszerkForm lista;
  lista.TermekdijTablaNev = dijTabla;
  lista.UgyfelID = p;
  lista.Mennyiseg = -3;
  lista.show();
  lista.Szerkesztes(0);
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("Jóváírás esetén a mennyiséget negatív előjellel kell megadni!")});
  EXPECT_EQ(lista.GridTermekdij->rowCount(), 1);
  // The stored value is for one piece: -1.5 / -3 = 0.5, positive although both totals are
  // negative.
  EXPECT_DOUBLE_EQ(Szam(QStringLiteral("select mennyiseg1re from tempszamlatetel_termekdij")), 0.5);
  EXPECT_EQ(Ertek(QStringLiteral("select tablatipus from tempszamlatetel_termekdij")).toString(), QStringLiteral("K"));

  // Deleting every row the line had at opening asks whether the partner refuses fees for good.
  lista.hide();
  // Shown again so that the saved row counts as one the line had at opening; in the first showing
  // the list was still empty.
  lista.show();
  Ui().torles();
  // Deleting the row and closing the list raise two questions together, so two answers are queued.
  Ui().valaszok = {QMessageBox::Yes, QMessageBox::Yes};
  // Torles works on the current row, which has to be chosen first.
  lista.GridTermekdij->setCurrentCell(0, 0);
  lista.Torles();
  lista.reject();
  EXPECT_EQ(Ui().kerdesek.size(), 2u);
  EXPECT_EQ(Ertek(QStringLiteral("select termekdijtilt from ugyfel where id = ?"), {p}).toString(), QStringLiteral("T"));
}

TEST_F(SzamlaTetel, TypedTotalsModeSwitchCopiesAndTransfers) {
  const int masik = Raktar(QStringLiteral("Második"));
  const int alma = AfasTermek(QStringLiteral("Alma"), QStringLiteral("TERMEKKOD = 'ALMA', GYARISZAMOS = 'T'"));
  auto f = Szerkeszto(SzamlaHivas());
  Kod(*f, QStringLiteral("ALMA"));
  Mennyiseg(*f, 3);
  // A total of 100 cannot be kept for three pieces: 100 / 3 rounds to 33.33, and the net is
  // recalculated from it as 99.99. With 27.00 VAT the gross is 126.99.
  f->EditNetto->setErtek(100);
  emit f->EditNetto->kilepes();
  EXPECT_DOUBLE_EQ(f->EditOrigEgysegar->Ertek(), 33.33);
  EXPECT_DOUBLE_EQ(f->EditNetto->Ertek(), 99.99);
  EXPECT_DOUBLE_EQ(f->EditBrutto->Ertek(), 126.99);
  // Switching to gross keeps the line: the unit price becomes the gross one.
  f->EarTipusCombo->setCurrentIndex(1);
  emit f->EarTipusCombo->activated(1);
  // 126.99 / 3 = 42.33. In gross mode only the gross total can be typed, so the two fields change
  // places.
  EXPECT_DOUBLE_EQ(f->EditOrigEgysegar->Ertek(), 42.33);
  EXPECT_TRUE(f->EditBrutto->isEnabled());
  EXPECT_FALSE(f->EditNetto->isEnabled());
  // Three pieces need three serial numbers, so the button for browsing several appears and the
  // label turns plural.
  EXPECT_TRUE(f->GyariszamTallozBtn->isVisible());
  EXPECT_EQ(f->GyariszamLabel->text(), QStringLiteral("Gyári számok:"));
  f->reject();

  // A copied line of three serial numbers keeps them and offers the browse button.
  const int forras = Mozgas({.tipus = "S", .raktar = raktar, .termek = alma, .valtozas = 0, .mennyiseg = 3,
                             .gyariszam = QStringLiteral("A1\nA2\nA3"), .tabla = QStringLiteral("tempszamlatetel")});
  TSzamlaTetelHivas h = SzamlaHivas();
  h.MasolandoTetelID = forras;
  f = Szerkeszto(h);
  EXPECT_EQ(f->DBTermeknev->text(), QStringLiteral("Alma"));
  EXPECT_DOUBLE_EQ(f->EditMennyiseg->Ertek(), 3);
  EXPECT_EQ(f->SorErtek(QStringLiteral("GYARISZAM")).toString(), QStringLiteral("A1\nA2\nA3"));
  EXPECT_TRUE(f->GyariszamTallozBtn->isVisible());
  // The field for a single serial number gives way to the browse button, as one choice cannot hold
  // three numbers.
  EXPECT_FALSE(f->Editgyariszam->isVisible());
  f->reject();

  // A transfer line always takes the header's source warehouse.
  SzamlaTetelMunkaTablaLetrehozas(QStringLiteral("#tempatadasbiztetel"), QStringLiteral("BIZTETEL"));
  h = SzamlaTetelHivasAblakhoz(QStringLiteral("TAtadasKiallitForm"));
  // The second warehouse is given on purpose: with the first one, a default choice could pass for
  // the header's warehouse.
  h.ForrasRaktar = masik;
  f = Szerkeszto(h);
  EXPECT_EQ(f->DBRaktarCombo->currentData().toInt(), masik);
  EXPECT_FALSE(f->DBRaktarCombo->isEnabled());
}

TEST_F(SzamlaTetel, ForeignEuPartnerGetsTheFixedReverseChargeKeyInNetPrices) {
  // The three settings turn the detection on, make the company Hungarian and ask for gross prices.
  // The last is there to be overruled, since the editor has to change to net by itself.
  Beallitas(QStringLiteral("EU adomentes eszleles"), QStringLiteral("1"));
  Beallitas(QStringLiteral("CEG_EUADOSZAM"), QStringLiteral("HU12345678"));
  Beallitas(QStringLiteral("Bruttóár használat"), QStringLiteral("1"));
  Sql(MainConnection, QStringLiteral("insert into AFAKULCS (ROVIDNEV, HOSSZUNEV, KULCS) values ('EUA', 'EU adómentes', 0)"));
  const int eua = SqlSzam(MainConnection, QStringLiteral("select id from afakulcs where rovidnev = 'EUA'"));
  AfasTermek(QStringLiteral("Alma"), QStringLiteral("TERMEKKOD = 'ALMA', NETTOAR = 100, BRUTTOAR = 127"));
  SzamlaTetelMunkaTablaLetrehozas(QStringLiteral("#tempmegrendelestetel"), QStringLiteral("MEGRENDELESTETEL"));
  // The editor reads the document's header through a source registered under the working table's
  // name. This one gives a German tax number, different in country from the company's.
  BizonylatFejForrasBeallitas(QStringLiteral("#tempmegrendelestetel"), [] {
    TBizonylatFejAdatok fej;
    fej.EUAdoszam = QStringLiteral("DE123456789");
    return fej;
  });
  TSzamlaTetelHivas h = SzamlaTetelHivasAblakhoz(QStringLiteral("TMegrendelesRogzitForm"));
  h.Devizanem = QStringLiteral("HUF");
  h.Arfolyam = 1;
  auto f = Szerkeszto(h);
  // The key is chosen and locked as soon as the window is shown, before any product is on the
  // line.
  EXPECT_EQ(f->DBAfakod->currentData().toInt(), eua);
  EXPECT_FALSE(f->DBAfakod->isEnabled());
  EXPECT_TRUE(f->AfafixBtn->isVisible());
  EXPECT_EQ(f->EarTipusCombo->currentIndex(), 0) << "switched to net prices";
  Kod(*f, QStringLiteral("ALMA"));
  EXPECT_EQ(f->DBAfakod->currentData().toInt(), eua) << "the product's own key gives way to the fixed one";
  // With a 0% key the gross equals the net price of 100; the product's stored gross price of 127
  // is not used.
  EXPECT_DOUBLE_EQ(f->EditBrutto->Ertek(), 100);
  // The source is registered outside the editor and would outlive this test, so it is taken out
  // again.
  BizonylatFejForrasBeallitas(QStringLiteral("#tempmegrendelestetel"), nullptr);
}

TEST_F(SzamlaTetel, LotOffersFillTheLotAndItsExpiry) {
  const int alma = Termek({.nev = QStringLiteral("Alma"), .lotkezeles = true, .szavatossagos = true});
  Sql(MainConnection, QStringLiteral("update TERMEK set AFAKOD = 1, TERMEKKOD = 'ALMA' where ID = %1").arg(alma));
  // L1 came in first but expires later than L2. The menu lists L2 first, so the order is by expiry
  // and not by arrival.
  Mozgas({.raktar = raktar, .termek = alma, .valtozas = 5, .lot = QStringLiteral("L1"),
          .szavatossag = QDate(2025, 1, 1)});
  Mozgas({.raktar = raktar, .termek = alma, .valtozas = 3, .lot = QStringLiteral("L2"),
          .szavatossag = QDate(2024, 12, 1)});
  auto f = Szerkeszto(SzamlaHivas());
  Kod(*f, QStringLiteral("ALMA"));
  EXPECT_TRUE(f->LOTInfoBtn->isVisible());
  EXPECT_TRUE(f->SzavatossagIdoLabel2->isVisible()) << "an invoice line takes its expiry by FIFO";
  EXPECT_FALSE(f->DBSzavatossagIdo->isVisible());
  f->LOTInfoBtnClick();
  const QList<QAction*> elemek = f->LotMenu->actions();
  // A title and the two LOTs. The title is also an action, so the offers begin at index 1.
  ASSERT_EQ(elemek.size(), 3);
  EXPECT_EQ(elemek[0]->text(), QStringLiteral("LOT azonosítók készleten:"));
  EXPECT_EQ(elemek[1]->text(), QStringLiteral("L2 (") + SzamFormazas(3, 2) + QStringLiteral(" db) - 2024.12.01."));
  f->LotMenu->hide();
  // Choosing the second offer brings its expiry date with it, and the date field replaces the
  // label shown until then.
  elemek[2]->trigger();
  EXPECT_EQ(f->EditLotazonosito->currentText(), QStringLiteral("L1"));
  EXPECT_EQ(f->DBSzavatossagIdo->date(), QDate(2025, 1, 1));
  EXPECT_TRUE(f->DBSzavatossagIdo->isVisible());
  f->reject();

  // A saved document being modified offers neither the LOTs nor the expiry dates.
  TSzamlaTetelHivas h = SzamlaHivas();
  // A document number other than 0 in the call is what marks a saved document; the product and its
  // stock are the same as before.
  h.BizonylatID = 7;
  f = Szerkeszto(h);
  Kod(*f, QStringLiteral("ALMA"));
  EXPECT_FALSE(f->LOTInfoBtn->isVisible());
  EXPECT_FALSE(f->SzavIdoDatumokBtn->isVisible());
}

TEST_F(SzamlaTetel, AlternativeCodesCountFromFiveCharacters) {
  const int alma = AfasTermek(QStringLiteral("Alma"), QStringLiteral("TERMEKKOD = 'ALMA'"));
  for (const char* alt : {"AB-12", "AB12"})
    Sql(MainConnection, QStringLiteral("insert into TERMEK_AZONOSITOK (TERMEKID, TIPUS, ADAT) values (%1, 'T', '%2')")
                            .arg(alma)
                            .arg(QLatin1String(alt)));
  // marad is what the code field shows at the end. For a code that is not found this is the typed
  // text, so the user can correct it.
  struct Eset {
    const char* kod;
    int termek;          // 0: not found
    const char* marad;   // TERMEKKOD of the line afterwards
  };
  const Eset esetek[] = {
      {"ab-12", alma, "ab-12"},  // five characters: the alternative code stays on the line
      {"AB12", 0, "AB12"},       // four: only product codes count
      {"alma", alma, "ALMA"},    // the product's own code, its own spelling
  };
  for (const Eset& e : esetek) {
    // A new editor for each case: with a product left from the case before, a code not found would
    // keep that product and not 0.
    auto f = Szerkeszto(SzamlaHivas());
    Ui().torles();
    Kod(*f, QString::fromLatin1(e.kod));
    EXPECT_EQ(f->SorErtek(QStringLiteral("TERMEKID")).toInt(), e.termek) << e.kod;
    EXPECT_EQ(f->DBTermekkod->text(), QString::fromLatin1(e.marad)) << e.kod;
    EXPECT_EQ(Ui().szovegek(), e.termek ? QStringList{}
                                        : QStringList{QStringLiteral("Ilyen termékkód nem található a terméknyilvántartásban!")})
        << e.kod;
  }
}

TEST_F(SzamlaTetel, TooLargeNumbersResetTheLine) {
  AfasTermek(QStringLiteral("Alma"), QStringLiteral("TERMEKKOD = 'ALMA', NETTOAR = 100"));
  auto f = Szerkeszto(SzamlaHivas());
  Kod(*f, QStringLiteral("ALMA"));
  // A price of 1e9 for one piece is still accepted. Only the quantity of 1e7 takes the product to
  // 1e16, and the single message shows that the first step raised none.
  f->EditOrigEgysegar->setErtek(1e9);
  emit f->EditOrigEgysegar->kilepes();
  Mennyiseg(*f, 1e7);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Túl nagy számokat adott meg!")});
  // The quantity goes back to 1 and not to 0, the price and the totals to 0, so nothing of the
  // oversized line is left.
  EXPECT_DOUBLE_EQ(f->EditMennyiseg->Ertek(), 1);
  for (TSzamMezo* m : {f->EditOrigEgysegar, f->EditNetto, f->EditAFA, f->EditBrutto})
    EXPECT_DOUBLE_EQ(m->Ertek(), 0) << m->objectName().toStdString();
  EXPECT_EQ(Sorok(), 0);
}

TEST_F(SzamlaTetel, ChosenExpiryDateIsCheckedAgainstItsQuantity) {
  const int alma = Termek({.nev = QStringLiteral("Alma"), .szavatossagos = true});
  Sql(MainConnection, QStringLiteral("update TERMEK set AFAKOD = 1, TERMEKKOD = 'ALMA', NETTOAR = 100 where ID = %1")
                          .arg(alma));
  Mozgas({.raktar = raktar, .termek = alma, .valtozas = 5, .szavatossag = QDate(2025, 1, 1)});
  Mozgas({.raktar = raktar, .termek = alma, .valtozas = 3, .szavatossag = QDate(2024, 12, 1)});
  auto f = Szerkeszto(SzamlaHivas());
  Kod(*f, QStringLiteral("ALMA"));
  ASSERT_TRUE(f->SzavatossagIdoLabel2->isVisible());
  // The label is no button, so a mouse release is sent to it directly. sendEvent returns only
  // after the event is handled, so the event may live on the stack.
  QMouseEvent katt(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(f->SzavatossagIdoLabel2, &katt);
  ASSERT_TRUE(f->SzavIdoDatumokBtn->isVisible());
  // Only 3 pieces expire on this date while 8 are in stock. The 4 asked for below are within the
  // whole stock, so the question comes from the chosen date alone.
  f->DBSzavatossagIdo->setDate(QDate(2024, 12, 1));
  Mennyiseg(*f, 4);
  Ui().valaszok = {QMessageBox::No};
  f->ActRendbenExecute();
  ASSERT_EQ(Ui().kerdesek.size(), 1u);
  EXPECT_TRUE(Ui().kerdesek[0].contains(QStringLiteral("szavatossággal max. ") + SzamFormazas(3, 2) +
                                        QStringLiteral(" db áll rendelkezésre!")))
      << Ui().kerdesek[0].toStdString();
  EXPECT_EQ(Sorok(), 0);
  EXPECT_TRUE(f->isVisible());

  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  // The shortage by date is a question and not a refusal: with Yes the line is posted with 4
  // pieces and the chosen date.
  f->ActRendbenExecute();
  EXPECT_EQ(f->result(), QDialog::Accepted);
  EXPECT_EQ(Ertek(QStringLiteral("select szavatossagido from tempszamlatetel")).toDate(), QDate(2024, 12, 1));
}

TEST_F(SzamlaTetel, AFailedFeeTieLeavesNoLineBehind) {
  const QString dijTabla = QStringLiteral("#tempszamlatetel_termekdij");
  PapirdijasAlma(dijTabla);
  // Tying the fee rows to the posted line fails once.
  Sql(MainConnection, QStringLiteral("create function pg_temp.kotes_hiba() returns trigger language plpgsql as "
                                     "$$begin raise exception 'kötés'; end$$"));
  Sql(MainConnection, QStringLiteral("create trigger kotes_hiba before update on tempszamlatetel_termekdij for each row "
                                     "when (new.tetelsorid <> 0) execute function pg_temp.kotes_hiba()"));
  TSzamlaTetelHivas h = SzamlaHivas();
  h.TermekdijTablaNev = dijTabla;
  auto f = Szerkeszto(h);
  Kod(*f, QStringLiteral("ALMA"));
  f->ActRendbenExecute();
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("Az adatok mentése során hiba lépett fel, így az adatok nem lettek elmentve!")});
  EXPECT_EQ(Sorok(), 0);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from tempszamlatetel_termekdij where tetelsorid = 0")),
            1);
  EXPECT_TRUE(f->isVisible());

  // With the trigger gone the same window must be able to finish, without the product being chosen
  // again.
  Sql(MainConnection, QStringLiteral("drop trigger kotes_hiba on tempszamlatetel_termekdij"));
  f->ActRendbenExecute();
  EXPECT_EQ(f->result(), QDialog::Accepted);
  EXPECT_EQ(Sorok(), 1) << "the second OK posts the line once";
  // The fee row now belongs to the ID written back into the call.
  EXPECT_EQ(Szam(QStringLiteral("select count(*) from tempszamlatetel_termekdij where tetelsorid = ?"), {f->Hivas.TetelID}),
            1);
}

}  // namespace

// The keys of a new user: quantity, Tab (or Enter with Enter navigation),
// price, the same key, then "Rendben" by the mouse. The digits typed on the
// price kind's choice list between the two fields go on to the price: the
// typed price is the line's price in every window that uses the line
// editor, with Enter navigation on or off.
TEST_F(SzamlaTetel, QuantityThenPriceKeepsTheTypedPriceInEveryKind) {
  Foablak().FelhasznaloID = 1;
  const int alma = AfasTermek(QStringLiteral("Alma"), QStringLiteral("TERMEKKOD = 'ALMA', NETTOAR = 5000"));
  // The typed 4000 differs both from the list price of 5000 and from this purchase price of 3500,
  // so a price the editor puts back by itself cannot pass. The stock of 100 is ample for the two
  // pieces of each round.
  Mozgas({.raktar = raktar, .termek = alma, .valtozas = 100, .ar = 3500});
  // Each window with the line table its working table is made like.
  const std::pair<const char*, const char*> ablakok[] = {
      {"TSzamlaKiallitForm", "BIZTETEL"},
      {"TBoltieladasRogzitForm", "BIZTETEL"},
      {"TKeziszamlaRogzitForm", "BIZTETEL"},
      {"TSzallitolevelKiallitForm", "BIZTETEL"},
      {"TAtadasKiallitForm", "BIZTETEL"},
      {"TGyartasKiallitForm", "BIZTETEL"},
      {"TDijbekeroKiallitForm", "DIJBEKEROTETEL"},
      {"TTigkiallitForm", "TELJIGAZOLASTETEL"},
      {"TMunkalapKiallitForm", "BIZTETEL"},
      {"TSzallMegrendelesRogzitForm", "SZMEGRENDELESTETEL"},
      {"TMegrendelesRogzitForm", "MEGRENDELESTETEL"},
      {"TBevetelezesKiallitForm", "BIZTETEL"},
      {"TAjanlatKiallitForm", "ARAJANLATTETEL"}};
  // Three runs over thirteen windows, 39 editors in all. Enter is tried only with Enter navigation
  // on, where it moves between fields as Tab does.
  const std::pair<Qt::Key, bool> billentyuk[] = {{Qt::Key_Tab, true}, {Qt::Key_Tab, false}, {Qt::Key_Return, true}};
  for (const auto& [billentyu, enterNavigacio] : billentyuk) {
    Foablak().EnterNavigacio = enterNavigacio;
    for (const auto& [ablak, tetelTabla] : ablakok) {
      SCOPED_TRACE(std::string(ablak) + (billentyu == Qt::Key_Tab ? " Tab" : " Enter") +
                   (enterNavigacio ? " with Enter navigation" : ""));
      TSzamlaTetelHivas h = SzamlaTetelHivasAblakhoz(QString::fromLatin1(ablak));
      h.Devizanem = QStringLiteral("HUF");
      h.Kelt = QDate(2024, 6, 1);
      h.TizedesEar = 2;
      h.TizedesResz = 2;
      h.Arfolyam = 1;
      // Made for each round, because the query at the end has no condition and reads the one line
      // posted in this round.
      SzamlaTetelMunkaTablaLetrehozas(h.TempTablaNev, QString::fromLatin1(tetelTabla));
      Ui().torles();
      auto f = Szerkeszto(h);
      // focusWidget is empty unless a window of the program is active, and the keys below are sent
      // to whatever it returns.
      QApplication::setActiveWindow(f.get());
      Kod(*f, QStringLiteral("ALMA"));
      // Each key goes where the focus is at the time, as a keyboard's does.
      f->EditMennyiseg->setFocus(Qt::TabFocusReason);
      Gepeles(nullptr, QStringLiteral("2"));
      QTest::keyClick(QApplication::focusWidget(), billentyu);
      // After the first key the focus may be on the choice list between the two fields. The digits
      // are typed without looking for the price field, and the next check expects the focus to
      // have gone there with them.
      Gepeles(nullptr, QStringLiteral("4000"));
      EXPECT_EQ(QApplication::focusWidget(), f->EditOrigEgysegar);
      QTest::keyClick(QApplication::focusWidget(), billentyu);
      EXPECT_NE(QApplication::focusWidget(), f->EditOrigEgysegar);
      QTest::mouseClick(f->OKBtn, Qt::LeftButton);
      ASSERT_EQ(f->result(), QDialog::Accepted) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
      // The window may start in net or in gross mode. The typed price is stored as it was entered
      // only in the column of that mode, the other holds the converted one.
      const QString ar = f->EarTipusCombo->currentIndex() == 1 ? QStringLiteral("ORIGEGYSEGARBRUTTO")
                                                                 : QStringLiteral("ORIGEGYSEGARNETTO");
      Lekerdezes q(MainConnection);
      q.Open(QStringLiteral("select MENNYISEG, ") + ar + QStringLiteral(" as AR from ") + MunkaTablaNev(h.TempTablaNev));
      EXPECT_DOUBLE_EQ(q.AsFloat(QStringLiteral("MENNYISEG")), 2);
      EXPECT_DOUBLE_EQ(q.AsFloat(QStringLiteral("AR")), 4000);
    }
  }
}

// The name of a new line, typed key by key: a name that a product begins
// with takes it; one that none begins with (a name, a scanned code) chooses
// nothing: Enter in the picker warns and the line stays empty. Esc leaves the
// editor; Alt and Ctrl combinations open no picker.
TEST_F(SzamlaTetel, TypedNameChoosesOnlyAMatchAndEscLeavesTheEditor) {
  Foablak().FelhasznaloID = 1;
  AfasTermek(QStringLiteral("Alma"));
  AfasTermek(QStringLiteral("Banán"));
  // A case either types text or, with gepelt empty, presses one key with its modifier. valaszto
  // tells whether the picker is to open, nyitva whether the editor is still open at the end.
  struct Eset {
    QString gepelt;  // the first key opens the picker, the rest is typed there
    int billentyu;   // else this key with the modifier, in the name
    Qt::KeyboardModifier mod;
    bool valaszto;
    QString nev;
    QStringList uzenetek;
    bool nyitva;
  };
  const QStringList nincs{QStringLiteral("Nincs ilyen termék!")};
  const Eset esetek[] = {
      {QStringLiteral("Kalapács"), 0, Qt::NoModifier, true, QString(), nincs, true},
      {QStringLiteral("5990000000099"), 0, Qt::NoModifier, true, QString(), nincs, true},
      {QStringLiteral("ban"), 0, Qt::NoModifier, true, QStringLiteral("Banán"), {}, true},
      {QString(), Qt::Key_Escape, Qt::NoModifier, false, QString(), {}, false},
      {QString(), Qt::Key_K, Qt::AltModifier, false, QString(), {}, true},
      {QString(), Qt::Key_K, Qt::ControlModifier, false, QString(), {}, true},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.gepelt.toStdString() + " " + std::to_string(e.billentyu));
    Ui().torles();
    // For "ban" the "b" is typed in the editor and opens the picker, where this handler types
    // "an". It is registered in the cases without a picker too, so one that opens wrongly is
    // counted and does not block.
    Ui().ablakok[QStringLiteral("TTermeknyilvForm")] = ValasztobanGepeles(e.gepelt.mid(1));
    auto f = Szerkeszto(SzamlaHivas());
    QApplication::setActiveWindow(f.get());
    f->DBTermeknev->setFocus();
    if (e.gepelt.isEmpty())
      QTest::keyClick(QApplication::focusWidget(), Qt::Key(e.billentyu), e.mod);
    else
      Gepeles(nullptr, e.gepelt.left(1));
    // Counts the windows opened since the clearing above, so an Alt or Ctrl combination that
    // opened the picker would show here even if it chose nothing.
    EXPECT_EQ(Ui().megnyitottAblakok.size(), e.valaszto ? 1U : 0U);
    EXPECT_EQ(Ui().szovegek(), e.uzenetek);
    EXPECT_EQ(f->DBTermeknev->text(), e.nev);
    EXPECT_EQ(f->isVisible(), e.nyitva);
    // A product taken from the picker moves the focus on to the quantity; otherwise it stays in
    // the name, ready for another try.
    if (e.nyitva)
      EXPECT_EQ(f->focusWidget(), e.nev.isEmpty() ? f->DBTermeknev : f->EditMennyiseg);
  }
}
