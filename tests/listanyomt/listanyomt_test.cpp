// The list prints of the product and partner registers on a company
// database: the register's rows in its order, the title band, the options
// kept per user, the shading that restarts on every page, the address and
// telephone texts, and the refusal without a printer.
#include <QAction>
#include <QLineEdit>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QSpinBox>
#include <QRadioButton>
#include <QTableView>

#include "common/bevettermekvonalkod.h"
#include "common/etikettlap.h"
#include "common/listanyomtkeret.h"
#include "common/stilusbeallalap.h"
#include "masterdata/partneretikett.h"
#include "masterdata/partnernyilv.h"
#include "masterdata/partnernyomt.h"
#include "masterdata/partnerszures.h"
#include "masterdata/termeknyilv.h"
#include "masterdata/termeknyomt.h"
#include "masterdata/termekszures.h"
#include "masterdata/vonalkodnyomt.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/report/riportoldal.h"
#include "platform/report/szamformatum.h"
#include "tests/common/cegteszt.h"

namespace {

// Registry section that holds the options of all the print windows tested here. Keys inside it are
// kept apart by a prefix such as "Terméknyilvántartás_" or "Partneretikett_", so a changed key
// text loses the kept option.
const QString kNyomtatas = QStringLiteral("Nyomtatás");

// The detail rows' texts of a column (items named by the field), page by page.
QStringList oszlopSzovegek(const RiportDokumentum& doc, const QString& elem) {
  // Pages and elements are walked in their stored order, so the result can be compared directly
  // with the expected row order. A name that matches nothing gives an empty list, not a failure.
  QStringList l;
  for (const RiportOldal& o : doc.oldalak)
    for (const RajzoltElem& e : o.elemek)
      if (e.elemNev == elem)
        l << e.szoveg;
  return l;
}

// Counts on a single page by exact name. The cast brings the iterator difference to int, so it
// compares with plain literals without a signedness or width warning.
int elemDarab(const RiportOldal& oldal, const QString& nev) {
  return static_cast<int>(std::count_if(oldal.elemek.begin(), oldal.elemek.end(),
                                        [&](const RajzoltElem& e) { return e.elemNev == nev; }));
}

}  // namespace

// Fixture for the whole path of a print: rows go into the company database, a register window is
// opened on them, its command opens the option window, and OK hands a report to the preview. The
// preview hook is replaced here, so nothing is displayed and the generated document stays in a
// field for the checks.
class ListanyomtTeszt : public CegTeszt {
 protected:
  // The base fixture is set up first, since the steps below work on its database and override its
  // state.
  void SetUp() override {
    CegTeszt::SetUp();
    // The register is opened as user 1 throughout; the rights test switches to user 2 afterwards.
    Foablak().FelhasznaloID = 1;
    // Tests refer to rows by ids counted from 1 in order of insertion, such as termekid 1 or
    // SorraAllas(2), which depends on these tables being emptied here.
    Urites({QStringLiteral("termek"), QStringLiteral("biztetel"), QStringLiteral("raktar"), QStringLiteral("csoportok"),
            QStringLiteral("ugyfel")});
    // The only warehouse, which the stock rows below refer to as raktarid 1.
    Sor(QStringLiteral("raktar"), {{"megnevezes", "Központi"}, {"alapertelmezett", "T"}});
    // A printer is reported as installed, so results do not depend on the machine running the
    // tests.
    NyomtatoTelepitve() = [] { return true; };
    // Generates the document at once instead of showing it, and answers with the nyomtatas field:
    // true stands for printed, false for a preview closed without printing. The lambda holds this
    // fixture's pointer, so it must not outlive the test.
    RiportElonezet() = [this](Riport& riport, int mod) {
      elonezetMod = mod;
      dokumentum = riport.Generalas();
      ++elonezetek;
      return nyomtatas;
    };
  }
  // The preview hook is emptied because it points into this fixture, which is destroyed after the
  // test. The printer hook is set back for tests that replaced it with one answering false.
  void TearDown() override {
    RiportElonezet() = {};
    NyomtatoTelepitve() = [] { return true; };
    CegTeszt::TearDown();
  }

  // The map is taken by value so that it can be completed here. The name and the unit "db" are
  // inserted last and replace entries passed under the same keys.
  void termek(const QString& nev, QVariantMap tovabbi = {}) {
    tovabbi.insert(QStringLiteral("megnevezes"), nev);
    tovabbi.insert(QStringLiteral("mee"), QStringLiteral("db"));
    Sor(QStringLiteral("termek"), tovabbi);
  }
  // Only the billing name is filled; mailing name, addresses and telephone numbers stay unset
  // unless the test passes them.
  void partner(const QString& nev, QVariantMap tovabbi = {}) {
    tovabbi.insert(QStringLiteral("szlanev"), nev);
    Sor(QStringLiteral("ugyfel"), tovabbi);
  }

  // The registers, shown, with their lists built.
  struct Termekek {
    // The filter form must be declared before the window: the window is constructed with its
    // address, and members are destroyed in reverse order, so the filter also outlives the window.
    TTermekSzuresForm szuro;
    TTermeknyilvForm ablak{&szuro};
  };
  // Same order rule as for the products: filter first, then the window that points to it.
  struct Partnerek {
    TPartnerSzuresForm szuro;
    TPartnernyilvForm ablak{&szuro};
  };
  // The pair is built on the heap so that the filter's address held by the window stays valid when
  // the result is handed over. Callers keep the pointer for the whole test, since their reference
  // to the window points into it.
  template <typename Nyilv>
  std::unique_ptr<Nyilv> megnyitas() {
    auto n = std::make_unique<Nyilv>();
    n->ablak.show();
    // Runs the events queued by showing, so the register is complete before the test touches it.
    QCoreApplication::processEvents();
    return n;
  }

  // Opens the print window from the register's command; the script sets
  // the options before OK.
  template <typename Ablak>
  void nyomtat(TNyilvantartasKeret& nyilv, const QString& osztaly, const std::function<void(Ablak&)>& script) {
    // The handler must be registered before the command is triggered, because the window is run
    // from inside trigger(). The script is captured by value as the handler may outlive this call.
    // The cast is unchecked, so the class name and the template argument have to name the same
    // window.
    Ui().ablakok[osztaly] = [script](QDialog* d) {
      auto& ablak = static_cast<Ablak&>(*d);
      script(ablak);
      // OK is executed directly, and the result it left is returned: a refused OK or an unprinted
      // preview leaves Rejected.
      ablak.RendbenActExecute();
      return d->result();
    };
    nyilv.NyomtatasAct->trigger();
  }

  // Answer of the replaced preview; a test sets it to false to play a preview closed without
  // printing.
  bool nyomtatas = true;
  // Mode passed to the last preview, -1 until one has run. The tests expect 0 for the product
  // list, 3 for labels of the chosen row and 4 for labels of the whole list.
  int elonezetMod = -1;
  // Checked before the document is read, because that field keeps its earlier content when no
  // preview ran.
  int elonezetek = 0;
  RiportDokumentum dokumentum;
};

TEST_F(ListanyomtTeszt, ProductListPrintsTheRegisterRowsInItsOrderAndKeepsTheOptions) {
  // The products are inserted as Csavar, Anyacsavar, Bilincs, an order the register does not show,
  // so printing in insertion order would fail the check on A-1, B-1, CS-1.
  termek(QStringLiteral("Csavar"), {{"cikkszam", "CS-1"}, {"nettoar", 100}, {"bruttoar", 127}});
  termek(QStringLiteral("Anyacsavar"), {{"cikkszam", "A-1"}, {"nettoar", 5}, {"bruttoar", 6.35}});
  termek(QStringLiteral("Bilincs"), {{"cikkszam", "B-1"}});
  const auto lista = megnyitas<Termekek>();
  TTermeknyilvForm& nyilv = lista->ablak;
  ASSERT_TRUE(nyilv.NyomtatasAct->isEnabled());

  nyomtat<TTermeknyomtForm>(nyilv, QStringLiteral("TTermeknyomtForm"), [](TTermeknyomtForm& a) {
    // The script runs before anything is changed, so these checks cover the starting values of a
    // window without kept options.
    EXPECT_TRUE(a.RB1->isChecked());
    EXPECT_TRUE(a.CBSatirozas->isChecked());
    EXPECT_FALSE(a.CBRacsozas->isChecked());
    EXPECT_TRUE(a.CBDatum->isChecked());
    a.CBRacsozas->setChecked(true);
    a.CBDatum->setChecked(false);
  });
  ASSERT_EQ(elonezetek, 1);
  EXPECT_EQ(elonezetMod, 0);
  EXPECT_EQ(dokumentum.nev, QStringLiteral("Terméknyilvántartás"));
  EXPECT_FALSE(dokumentum.fekvo);
  const QStringList szovegek = dokumentum.oldalak.first().Szovegek();
  for (const char* szoveg : {"Terméknyilvántartás", "( 3 tétel )", "Sorsz.", "Cikkszám", "Készlet", "1/1 oldal"})
    EXPECT_TRUE(szovegek.contains(QString::fromUtf8(szoveg))) << szoveg;
  // The list is not filtered, so the heading of the conditions must be missing as well, not merely
  // empty.
  EXPECT_FALSE(szovegek.contains(QStringLiteral("Szűrőfeltételek:")));
  EXPECT_EQ(elemDarab(dokumentum.oldalak.first(), QStringLiteral("Datum")), 0);
  EXPECT_EQ(oszlopSzovegek(dokumentum, QStringLiteral("CIKKSZAM")),
            (QStringList{QStringLiteral("A-1"), QStringLiteral("B-1"), QStringLiteral("CS-1")}));
  // Three printed rows give three grid elements; the option is off by default and was switched on
  // in the script.
  EXPECT_EQ(elemDarab(dokumentum.oldalak.first(), QStringLiteral("Racs")), 3);
  // Check boxes are stored as "1" or "0", while the list type is stored as the number of its radio
  // button: "1" for RB1, "2" for RB2.
  EXPECT_EQ(RegistryOlvas(true, kNyomtatas, QStringLiteral("Terméknyilvántartás_rácsozás"), {}), QStringLiteral("1"));
  EXPECT_EQ(RegistryOlvas(true, kNyomtatas, QStringLiteral("Terméknyilvántartás_dátum"), {}), QStringLiteral("0"));
  EXPECT_EQ(RegistryOlvas(true, kNyomtatas, QStringLiteral("Terméknyilvántartás_lista"), {}), QStringLiteral("1"));

  // The kept options come back; out-of-range values fall back to their
  // defaults; a preview closed without printing leaves the window open.
  RegistryIr(true, kNyomtatas, QStringLiteral("Terméknyilvántartás_earno"), QStringLiteral("7"));
  // Read back below as RB2, whereas the 7 written above lies outside the price combo's choices and
  // gives index 0.
  RegistryIr(true, kNyomtatas, QStringLiteral("Terméknyilvántartás_lista"), QStringLiteral("2"));
  nyomtatas = false;
  // Neither Rejected (0) nor Accepted (1), so the check after the trigger also proves that the
  // window really opened.
  int eredmeny = -1;
  // The helper is bypassed because this test needs the result the window has after OK.
  Ui().ablakok[QStringLiteral("TTermeknyomtForm")] = [&eredmeny](QDialog* d) {
    auto& a = static_cast<TTermeknyomtForm&>(*d);
    EXPECT_TRUE(a.RB2->isChecked());
    EXPECT_TRUE(a.CBRacsozas->isChecked());
    EXPECT_FALSE(a.CBDatum->isChecked());
    EXPECT_EQ(a.EgysegarCombo->currentIndex(), 0);
    a.RendbenActExecute();
    eredmeny = d->result();
    return eredmeny;
  };
  nyilv.NyomtatasAct->trigger();
  EXPECT_EQ(eredmeny, QDialog::Rejected);
  // The second list type is laid out in landscape, the first one in portrait.
  EXPECT_TRUE(dokumentum.fekvo);
  // The first row is Anyacsavar with a gross price of 6.35, printed without decimals as 6.
  EXPECT_EQ(oszlopSzovegek(dokumentum, QStringLiteral("BRUTTOAR")).first(), QStringLiteral("6"));
}

TEST_F(ListanyomtTeszt, StockCountSheetListsSerialNumbersInStockUnderTheName) {
  termek(QStringLiteral("Fúrógép"), {{"gyariszamos", "T"}, {"keszletkezeles", "T"}});
  // Two pieces arrive with one serial number per line, then the next movement takes out SN1 with a
  // change of -1. One piece remains, and its number is SN2.
  Sor(QStringLiteral("biztetel"), {{"fejtipus", "+"}, {"fejid", 1}, {"raktarid", 1}, {"termekid", 1}, {"termeknev", "x"},
                                   {"mee", "db"}, {"keszletvaltozas", 2}, {"gyariszam", "SN1\nSN2"},
                                   {"datum", QDateTime(QDate(2024, 1, 10), QTime(10, 0))}});
  Sor(QStringLiteral("biztetel"), {{"fejtipus", "S"}, {"fejid", 1}, {"raktarid", 1}, {"termekid", 1}, {"termeknev", "x"},
                                   {"mee", "db"}, {"keszletvaltozas", -1}, {"gyariszam", "SN1"},
                                   {"datum", QDateTime(QDate(2024, 2, 10), QTime(10, 0))}});
  const auto lista = megnyitas<Termekek>();
  TTermeknyilvForm& nyilv = lista->ablak;
  nyomtat<TTermeknyomtForm>(nyilv, QStringLiteral("TTermeknyomtForm"), [](TTermeknyomtForm& a) {
    a.RB3->setChecked(true);
    // isHidden() tells that the widget itself was hidden, which isVisible() could not: that is
    // also false while the parent window is not shown.
    EXPECT_TRUE(a.EgysegarCombo->isHidden());
    a.CBGyariszam->setChecked(true);
  });
  ASSERT_EQ(elonezetek, 1);
  EXPECT_EQ(dokumentum.nev, QStringLiteral("Leltárív"));
  const QStringList szovegek = dokumentum.oldalak.first().Szovegek();
  // contains() compares whole texts, so this passes only when SN2 stands alone, without SN1 that
  // has left the stock.
  EXPECT_TRUE(szovegek.contains(QStringLiteral("Gyáriszám: SN2"))) << szovegek.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(szovegek.contains(QStringLiteral("Valós készlet")));
  EXPECT_EQ(RegistryOlvas(true, kNyomtatas, QStringLiteral("Terméknyilvántartás_gyáriszám"), {}), QStringLiteral("1"));
}

TEST_F(ListanyomtTeszt, ShadingRestartsOnEveryPageAndTheFooterCountsPages) {
  // Enough rows for at least three pages, which is asserted below. The number is padded to three
  // digits, so the order by name equals the numeric order.
  for (int i = 0; i < 130; ++i)
    termek(QStringLiteral("Termék %1").arg(i, 3, 10, QLatin1Char('0')));
  const auto lista = megnyitas<Termekek>();
  TTermeknyilvForm& nyilv = lista->ablak;
  nyomtat<TTermeknyomtForm>(nyilv, QStringLiteral("TTermeknyomtForm"), [](TTermeknyomtForm&) {});
  ASSERT_GE(dokumentum.oldalak.size(), 3);
  const int oldalak = static_cast<int>(dokumentum.oldalak.size());
  for (const RiportOldal& oldal : dokumentum.oldalak) {
    // The rows of the page in order, and the shading boxes' tops.
    QList<double> sorok, satirozott;
    // Each printed row is recognised by its ID element and each shading box by its own name; both
    // lists follow the order of the elements on the page.
    for (const RajzoltElem& e : oldal.elemek) {
      if (e.elemNev == QLatin1String("ID"))
        sorok << e.hely.top();
      if (e.elemNev == QLatin1String("Satirozas"))
        satirozott << e.hely.top();
    }
    // On a page without rows the counts below would agree as 0 and 0 and prove nothing.
    ASSERT_FALSE(sorok.isEmpty());
    // Every second row is shaded, starting with the second of the page. An odd count rounds down:
    // 45 rows would give 22 boxes, and the next page starts again with an unshaded row.
    EXPECT_EQ(satirozott.size(), sorok.size() / 2) << "page " << oldal.sorszam;
    // Box i belongs to row 2 * i + 1 counted from 0, so box 0 lies behind row 1 and box 1 behind
    // row 3. Its top is 0.5 above the row's text.
    for (int i = 0; i < satirozott.size(); ++i)
      EXPECT_NEAR(satirozott[i], sorok[2 * i + 1] - 0.5, 0.01) << "page " << oldal.sorszam;
    // The total is on the first page already, so it has to be known before the page texts are
    // final.
    EXPECT_TRUE(oldal.Szovegek().contains(QStringLiteral("%1/%2 oldal").arg(oldal.sorszam).arg(oldalak)));
    EXPECT_TRUE(oldal.Szovegek().contains(QStringLiteral("Sorsz.")));
  }
}

// The list print goes to the preview without a printer too.
TEST_F(ListanyomtTeszt, ListPrintPreviewsWithoutPrinter) {
  termek(QStringLiteral("Csavar"));
  const auto lista = megnyitas<Termekek>();
  TTermeknyilvForm& nyilv = lista->ablak;
  // Set after the register is open, so only the print command meets the missing printer; TearDown
  // sets the hook back.
  NyomtatoTelepitve() = [] { return false; };
  nyomtat<TTermeknyomtForm>(nyilv, QStringLiteral("TTermeknyomtForm"), [](TTermeknyomtForm&) {});
  EXPECT_EQ(elonezetek, 1);
  EXPECT_TRUE(Ui().szovegek().isEmpty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
}

// The list's print asks its right again at OK: taken away (by the
// administrator on another workstation) while the window was open, OK
// shows the rights message and previews and prints nothing.
TEST_F(ListanyomtTeszt, OkAsksThePrintsRightAgain) {
  termek(QStringLiteral("Csavar"));
  const auto lista = megnyitas<Termekek>();
  Foablak().FelhasznaloID = 2;
  // The script runs after the window has opened and before OK, which is exactly the time in which
  // the right is taken away.
  nyomtat<TTermeknyomtForm>(lista->ablak, QStringLiteral("TTermeknyomtForm"), [this](TTermeknyomtForm&) {
    RendszergazdaTiltas(QStringLiteral("TERMEKLISTA_NYOMTATAS"));
    // Earlier messages are dropped, so the list compared below holds only what OK itself reports.
    Ui().torles();
  });
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!")});
  EXPECT_EQ(elonezetek, 0);
}

TEST_F(ListanyomtTeszt, AddressAndTelephoneTexts) {
  struct Eset {
    QString irsz, varos, cim, vart;
  };
  // Three empty parts give an empty text, but one filled part is enough to bring in the
  // separators: a city alone becomes " Budapest, " with its leading space and trailing comma.
  for (const Eset& e : {Eset{"", "", "", ""}, Eset{"1011", "Budapest", "Fő u. 1.", "1011 Budapest, Fő u. 1."},
                        Eset{"", "Budapest", "", " Budapest, "}})
    EXPECT_EQ(PartnerCimSzoveg(e.irsz, e.varos, e.cim), e.vart) << e.vart.toStdString();
  // Equal numbers are merged under one label; otherwise each number has its own, and a missing
  // number leaves out its label too.
  EXPECT_EQ(PartnerTelefonSzoveg(QStringLiteral("123"), QStringLiteral("123")), QStringLiteral("Tel/Fax: 123"));
  EXPECT_EQ(PartnerTelefonSzoveg(QString(), QStringLiteral("456")), QStringLiteral("Fax: 456"));
  EXPECT_EQ(PartnerTelefonSzoveg(QStringLiteral("123"), QStringLiteral("456")), QStringLiteral("Tel: 123 Fax: 456"));
  EXPECT_EQ(PartnerTelefonSzoveg(QString(), QString()), QString());
}

TEST_F(ListanyomtTeszt, PartnerDetailedListHidesEqualMailingAddressAndShowsTheFilter) {
  // The three partners cover the address cases: Alfa has equal billing and mailing addresses, Béta
  // only a mailing address, Gamma none.
  partner(QStringLiteral("Alfa Kft."), {{"szlairsz", "1011"}, {"szlavaros", "Budapest"}, {"szlacim", "Fő u. 1."},
                                        {"posirsz", "1011"}, {"posvaros", "Budapest"}, {"poscim", "Fő u. 1."},
                                        {"telefon", "111"}, {"fax", "111"}});
  partner(QStringLiteral("Béta Bt."), {{"posirsz", "6720"}, {"posvaros", "Szeged"}, {"poscim", "Tisza L. krt. 2."},
                                       {"fax", "222"}});
  partner(QStringLiteral("Gamma Zrt."));
  const auto lista = megnyitas<Partnerek>();
  TPartnernyilvForm& nyilv = lista->ablak;
  nyomtat<TPartnernyomtForm>(nyilv, QStringLiteral("TPartnernyomtForm"), [](TPartnernyomtForm& a) {
    EXPECT_TRUE(a.RB1->isChecked());
    EXPECT_TRUE(a.CBAzonosCimRejt->isChecked());
    a.RB2->setChecked(true);
  });
  ASSERT_EQ(elonezetek, 1);
  EXPECT_TRUE(dokumentum.fekvo);
  const QStringList szovegek = dokumentum.oldalak.first().Szovegek();
  for (const char* szoveg : {"Partnernyilvántartás", "( 3 partner )", "Kód", "Postázási (szállítási cím)", "Tel/Fax: 111",
                             "Fax: 222", "6720 Szeged, Tisza L. krt. 2.", "1011 Budapest, Fő u. 1."})
    EXPECT_TRUE(szovegek.contains(QString::fromUtf8(szoveg))) << szoveg;
  // Alfa's address is stored twice but printed once, as the mailing address equal to the billing
  // one is hidden.
  EXPECT_EQ(szovegek.count(QStringLiteral("1011 Budapest, Fő u. 1.")), 1);
  // Gamma has no address, and no separator may be left over from its empty parts.
  EXPECT_FALSE(szovegek.contains(QStringLiteral(",")));
  EXPECT_EQ(RegistryOlvas(true, kNyomtatas, QStringLiteral("Partnernyilvántartás_lista"), {}), QStringLiteral("2"));
  // This key is written with spaces where the list key has an underscore; it must match to the
  // letter for the option to be found again.
  EXPECT_EQ(RegistryOlvas(true, kNyomtatas, QStringLiteral("Partnernyilvántartás azonos cím rejtése"), {}),
            QStringLiteral("1"));

  // A filtered list prints its conditions.
  nyilv.SzuroFeltetelek = QStringList{QStringLiteral("Név: Alfa")};
  // The filtered state is made up directly from the condition text and the visible indicator; the
  // rows themselves are not filtered.
  nyilv.szurtlistajelzo->show();
  nyomtat<TPartnernyomtForm>(nyilv, QStringLiteral("TPartnernyomtForm"), [](TPartnernyomtForm& a) {
    // The choice of the previous print has been kept.
    EXPECT_TRUE(a.RB2->isChecked());
    a.RB1->setChecked(true);
  });
  const QStringList szurt = dokumentum.oldalak.first().Szovegek();
  EXPECT_TRUE(szurt.contains(QStringLiteral("Szűrőfeltételek:")));
  EXPECT_TRUE(szurt.contains(QStringLiteral("Név: Alfa")));
  EXPECT_FALSE(dokumentum.fekvo);
}

TEST_F(ListanyomtTeszt, LabelHeightIsExactToTheThousandthAndNeverExceedsTheSheet) {
  struct Eset {
    int hosszusag, felso, also, sorok, vart;
  };
  // Lengths are in thousandths of a millimetre. With 4 mm margins 297000 - 8000 = 289000, and
  // 289000 / 8 = 36125 exactly; 297000 / 7 = 42428.57 is cut to 42428.
  for (const Eset& e : {Eset{297000, 4000, 4000, 8, 36125}, Eset{297000, 0, 0, 7, 42428}, Eset{297000, 8000, 8000, 3, 93666},
                        Eset{100000, 0, 0, 50, 2000}}) {
    TEtikettLap lap;
    lap.Hosszusag = e.hosszusag;
    lap.MargoFelso = e.felso;
    lap.MargoAlso = e.also;
    lap.Sorok = e.sorok;
    EXPECT_EQ(lap.EtikettMagassag(), e.vart) << e.sorok;
    // This is why the height is rounded down: with 42429, seven labels would need 297003, more
    // than the sheet has.
    EXPECT_LE(lap.Sorok * lap.EtikettMagassag(), e.hosszusag - e.felso - e.also);
  }
}

TEST_F(ListanyomtTeszt, LabelsStartAtTheFirstPositionDownEachColumnThenAcross) {
  TEtikettLap lap;  // 3 x 8 on A4, 6 mm inside each label
  lap.ElsoOszlop = 2;
  lap.ElsoSor = 3;
  // Positions are counted down the columns from 1: one full column of 8 plus row 3 gives 11.
  EXPECT_EQ(lap.ElsoPozicio(), 11);
  QStringList szovegek;
  // The sheet has 24 positions and the first 10 are skipped, so 14 labels fit on it and the last
  // two go to a second sheet.
  for (int i = 1; i <= 16; ++i)
    szovegek << QStringLiteral("Címke %1").arg(i);
  const RiportDokumentum doc = EtikettRiport(lap, szovegek)->Generalas();
  ASSERT_EQ(doc.oldalak.size(), 2);
  EXPECT_EQ(doc.papir, QSizeF(210, 297));
  // Position of a label text: column and row on its sheet.
  const auto hely = [&](const QString& szoveg) {
    // Gives the sheet from 1, and column and row from 0. The 6 mm inset is taken off, then the
    // rest is divided by the label's width 210 / 3 = 70 and height 297 / 8 = 37.125. A text that
    // was not found gives {0, -1, -1}, which equals no expected place.
    for (const RiportOldal& o : doc.oldalak)
      if (const RajzoltElem* e = o.Szoveg(szoveg))
        return std::tuple{o.sorszam, qRound((e->hely.left() - 6) / 70.0), qRound((e->hely.top() - 6) / 37.125)};
    return std::tuple{0, -1, -1};
  };
  EXPECT_EQ(hely(QStringLiteral("Címke 1")), std::make_tuple(1, 1, 2));
  // Labels 1 to 6 fill rows 2 to 7 of the middle column, so label 7 starts the last column at its
  // top.
  EXPECT_EQ(hely(QStringLiteral("Címke 6")), std::make_tuple(1, 1, 7));
  EXPECT_EQ(hely(QStringLiteral("Címke 7")), std::make_tuple(1, 2, 0));
  EXPECT_EQ(hely(QStringLiteral("Címke 14")), std::make_tuple(1, 2, 7));
  EXPECT_EQ(hely(QStringLiteral("Címke 15")), std::make_tuple(2, 0, 0));
  const RajzoltElem* elso = doc.oldalak[0].Szoveg(QStringLiteral("Címke 1"));
  // The rounded places above would hide a small shift, so the exact offsets are checked too: 80.25
  // mm from the top and 76 mm from the left.
  EXPECT_NEAR(elso->hely.top(), 2 * 37.125 + 6, 0.001);
  EXPECT_NEAR(elso->hely.left(), 70 + 6, 0.001);
}

TEST_F(ListanyomtTeszt, MailingLabelLayoutFollowsTheCountry) {
  struct Eset {
    const char* orszag;
    const char* alap;
    const char* vart;
  };
  // An empty country takes the default one. "Magyarország", in any letter case, puts the postcode
  // last and prints no country; other names put postcode and city on one line with the country
  // below. "Hungary" counts as another name, and the default "Ausztria" still gets the foreign
  // layout.
  for (const Eset& e : {Eset{"", "Magyarország", "Kft.\nSzeged\nFő u. 1.\n6720"},
                        Eset{"MAGYARORSZÁG", "Magyarország", "Kft.\nSzeged\nFő u. 1.\n6720"},
                        Eset{"Hungary", "Magyarország", "Kft.\nFő u. 1.\n6720 Szeged\nHungary"},
                        Eset{"", "Ausztria", "Kft.\nFő u. 1.\n6720 Szeged\nAusztria"}})
    EXPECT_EQ(PartnerEtikettSzoveg(QStringLiteral("Kft."), QString::fromUtf8(e.orszag), QStringLiteral("6720"),
                                   QStringLiteral("Szeged"), QStringLiteral("Fő u. 1."), QString::fromUtf8(e.alap)),
              QString::fromUtf8(e.vart))
        << e.orszag << "/" << e.alap;
}

TEST_F(ListanyomtTeszt, LabelForTheChosenPartnerPrintsOneAndKeepsTheRegisterList) {
  partner(QStringLiteral("Alfa"), {{"posnev", "Alfa Kft."}, {"posirsz", "6720"}, {"posvaros", "Szeged"}, {"poscim", "Fő u. 1."}});
  partner(QStringLiteral("Béta"), {{"posnev", "Béta Bt."}, {"posorszag", "Austria"}, {"posirsz", "1010"},
                                   {"posvaros", "Wien"}, {"poscim", "Ring 2."}});
  partner(QStringLiteral("Gamma"), {{"posnev", "Gamma Zrt."}});
  const auto lista = megnyitas<Partnerek>();
  TPartnernyilvForm& nyilv = lista->ablak;
  // Moves the register to the partner with id 2, Béta, whose label is to be printed.
  ASSERT_TRUE(nyilv.SorraAllas(2));
  // 77 rows are outside the allowed range, so the window has to open with 8.
  RegistryIr(true, kNyomtatas, QStringLiteral("Partneretikett_sorok"), QStringLiteral("77"));
  Ui().ablakok[QStringLiteral("TPartnerEtikettForm")] = [](QDialog* d) {
    auto& a = static_cast<TPartnerEtikettForm&>(*d);
    EXPECT_EQ(a.Lap->sorok->value(), 8);
    EXPECT_EQ(a.BetumeretCombo->currentText(), QStringLiteral("10"));
    a.CBnagybetus->setChecked(true);
    // The length entered as 25 is stored as 250. The margins entered as 15 and 10 add up to the
    // same 25, and both are stored as 0.
    a.Lap->laphosszusag->setValue(25);
    a.Lap->lapmargofelso->setValue(15);
    a.Lap->lapmargoalso->setValue(10);
    a.RendbenActExecute();
    return d->result();
  };
  QMenu* menu = nyilv.findChild<QMenu*>(QStringLiteral("EtikettMenu"));
  // Stops here when the menu is not found, since the next line dereferences it.
  ASSERT_NE(menu, nullptr);
  menu->actions().at(0)->trigger();
  ASSERT_EQ(elonezetek, 1);
  EXPECT_EQ(elonezetMod, 3);
  // Texts of all elements are collected whatever their names, so a label of another partner would
  // show up as well.
  QStringList cimkek;
  for (const RiportOldal& o : dokumentum.oldalak)
    for (const RajzoltElem& e : o.elemek)
      cimkek << e.szoveg;
  EXPECT_EQ(cimkek, (QStringList{QStringLiteral("BÉTA BT."), QStringLiteral("RING 2."), QStringLiteral("1010 WIEN"),
                                 QStringLiteral("AUSTRIA")}));
  // Printing one label must not narrow the register or move it: all three rows and the current
  // partner remain.
  EXPECT_EQ(nyilv.SorDarab(), 3);
  EXPECT_EQ(nyilv.AktualisID(), 2);
  EXPECT_EQ(RegistryOlvas(true, kNyomtatas, QStringLiteral("Partneretikett_lapmargofelso"), {}), QStringLiteral("0"));
  EXPECT_EQ(RegistryOlvas(true, kNyomtatas, QStringLiteral("Partneretikett_lapmargoalso"), {}), QStringLiteral("0"));
  EXPECT_EQ(RegistryOlvas(true, kNyomtatas, QStringLiteral("Partneretikett_lapméret_hosszúság"), {}), QStringLiteral("250"));
  EXPECT_EQ(RegistryOlvas(true, kNyomtatas, QStringLiteral("Partneretikett_adatok_nagybetuvel"), {}), QStringLiteral("1"));
}

TEST_F(ListanyomtTeszt, ElementStyleWindowShowsTheFieldsAndReturnsTheChoice) {
  TStilusBeallAlapForm ablak;
  // A font name missing from the system must still be shown, not replaced by the first of the
  // list.
  ablak.BetuNev = QStringLiteral("Nincs Ilyen Betű");
  ablak.BetuMeret = 15;  // not among the sizes: the first one
  ablak.Igazitas = Qt::AlignRight;
  ablak.BetuStilus = BetuDolt | BetuAthuzott;
  ablak.show();
  // The fields are set before showing, and the controls are checked only after the events of the
  // showing have run.
  QCoreApplication::processEvents();
  EXPECT_EQ(ablak.windowTitle(), QStringLiteral("Stílus beállítása"));
  EXPECT_EQ(ablak.BetutipusCombo->currentText(), QStringLiteral("Nincs Ilyen Betű"));
  EXPECT_EQ(ablak.BetumeretCombo->currentText(), QStringLiteral("7"));
  EXPECT_EQ(ablak.IgazitasCombo->currentText(), QStringLiteral("jobbra"));
  EXPECT_FALSE(ablak.CBFelkover->isChecked());
  EXPECT_TRUE(ablak.CBDolt->isChecked());
  EXPECT_TRUE(ablak.CBAthuzott->isChecked());
  // Typed in as text, as a user may do, not picked by index.
  ablak.BetumeretCombo->setEditText(QStringLiteral("30"));
  ablak.IgazitasCombo->setCurrentIndex(1);
  ablak.CBFelkover->setChecked(true);
  ablak.CBDolt->setChecked(false);
  ablak.RendbenActExecute();
  EXPECT_EQ(ablak.result(), QDialog::Accepted);
  EXPECT_EQ(ablak.BetuMeret, 30);
  EXPECT_EQ(ablak.Igazitas, Qt::AlignHCenter);
  // Strike-through was not touched and stays, italic is taken out and bold added, so flags are
  // combined rather than replaced.
  EXPECT_EQ(ablak.BetuStilus, BetuFelkover | BetuAthuzott);
}

TEST_F(ListanyomtTeszt, BarcodesEncodeTheStoredCodeWithoutAddingACheckDigit) {
  struct Eset {
    const char* formatum;
    const char* kod;
    int modulok;  // 0: refused
  };
  // The check digit must be part of the code and correct. For 9638507 the weights 3 and 1
  // alternate: 27 + 6 + 9 + 8 + 15 + 0 + 21 = 86, so the last digit is 4. A 5 there is refused,
  // and seven digits alone are not completed.
  for (const Eset& e : {Eset{"EAN-8", "96385074", 67}, Eset{"EAN-8", "96385075", 0}, Eset{"EAN-8", "9638507", 0},
                        Eset{"EAN-13", "5901234123457", 95}, Eset{"EAN-13", "590123412345", 0},
                        Eset{"EAN-13", "5901234123458", 0}, Eset{"UPC-A", "036000291452", 95},
                        Eset{"UPC-A", "036000291453", 0}, Eset{"UPC-A", "0360002914", 0},
                        Eset{"CODE 39", "AB-12", 7 * 15 + 6}, Eset{"CODE 39", "ab", 0}, Eset{"CODE 128", "abc", 68},
                        Eset{"CODE 128", "Árvíztűrő", 0}}) {
    // One character per module, empty when refused. EAN-8 has 3 + 28 + 5 + 28 + 3 = 67. CODE 39
    // adds a start and a stop sign to five characters: 7 signs of 15 modules with 6 gaps. CODE 128
    // needs 11 each for start, three letters and checksum, and 13 for the stop: 68.
    const QString minta = VonalkodMinta(QString::fromUtf8(e.formatum), QString::fromUtf8(e.kod));
    EXPECT_EQ(minta.size(), e.modulok) << e.formatum << " " << e.kod;
  }
  // EAN-8 of the standard's example: guards, left digits in set A, right in set C.
  EXPECT_EQ(VonalkodMinta(QStringLiteral("EAN-8"), QStringLiteral("96385074")),
            QStringLiteral("101" "0001011" "0101111" "0111101" "0110111" "01010" "1001110" "1110010" "1000100" "1011100" "101"));
}

TEST_F(ListanyomtTeszt, LabelNameCutAndFixedTextMacros) {
  // The name has 40 characters with a double space after "termék". Its first 20 end in those two
  // spaces, which are dropped before the dots, so the result is 18 + 3 = 21 characters: the limit
  // does not count the dots.
  const QString nev = QStringLiteral("Hosszú nevű termék  amely negyven karakt");
  EXPECT_EQ(VonalkodNevRovidites(nev, QStringLiteral("max. 20 karakter")), QStringLiteral("Hosszú nevű termék..."));
  EXPECT_EQ(VonalkodNevRovidites(nev, QStringLiteral("minden karakter")), nev);
  EXPECT_EQ(VonalkodNevRovidites(QStringLiteral(" Rövid "), QStringLiteral("max. 15 karakter")), QStringLiteral("Rövid"));
  // The time is passed in, so the expected texts are stable; its single digits show that month,
  // day, hour and minute are padded.
  const QDateTime most(QDate(2026, 3, 5), QTime(8, 9));
  EXPECT_EQ(VonalkodFixSzoveg(QStringLiteral("Akció#újsor#dátum"), most), QStringLiteral("Akció\n2026.03.05."));
  // A line break may also be written as <BR> or #13. The longer date-and-time macro has to be
  // recognised before the date macro it begins with, and letter case does not matter.
  EXPECT_EQ(VonalkodFixSzoveg(QStringLiteral("a<BR>b#13#DÁTUMÉSIDŐ"), most), QStringLiteral("a\nb\n2026.03.05. 08:09"));
}

TEST_F(ListanyomtTeszt, BarcodeLabelsOfTheListSkipWrongCodesAndStartAtTheFirstPosition) {
  // Alma and Citrom have correct EAN-13 check digits, while Banán's code ends in 8 instead of 7.
  termek(QStringLiteral("Alma"), {{"termekkod", "5901234123457"}, {"bruttoar", 1270}, {"cikkszam", "AL-1"}});
  termek(QStringLiteral("Banán"), {{"termekkod", "5901234123458"}});
  termek(QStringLiteral("Citrom"), {{"termekkod", "4006381333931"}, {"bruttoar", 99}});
  // Written before the window is opened, because the window takes the kept format when it opens.
  RegistryIr(true, kNyomtatas, QStringLiteral("Vonalkodnyomt_formátum"), QStringLiteral("EAN-13"));
  const auto lista = megnyitas<Termekek>();
  TTermeknyilvForm& nyilv = lista->ablak;
  Ui().ablakok[QStringLiteral("TVonalkodNyomtForm")] = [](QDialog* d) {
    auto& a = static_cast<TVonalkodNyomtForm&>(*d);
    EXPECT_EQ(a.FormatumCombo->currentText(), QStringLiteral("EAN-13"));
    EXPECT_EQ(a.LabelMaradtHely->text(), QStringLiteral("15 mm"));
    a.VonalkodPeldany->setValue(2);
    a.CBAr->setChecked(true);
    a.ArtipusCombo->setCurrentIndex(1);
    a.CBCikkszam->setChecked(true);
    a.Lap->elsopozoszlop->setValue(2);
    a.Lap->elsopozsor->setValue(3);
    a.RendbenActExecute();
    return d->result();
  };
  // The second menu item prints for the whole list; the first one, used in the next test, only for
  // the chosen product.
  nyilv.findChild<QMenu*>(QStringLiteral("VonalkodMenu"))->actions().at(1)->trigger();
  ASSERT_EQ(elonezetek, 1);
  EXPECT_EQ(elonezetMod, 4);
  // The wrong code is reported in a single message, and the labels of the other products are still
  // printed.
  ASSERT_EQ(Ui().uzenetek.size(), 1u);
  EXPECT_TRUE(Ui().uzenetek[0].szoveg.contains(QStringLiteral("Banán (5901234123458)")));
  ASSERT_EQ(dokumentum.oldalak.size(), 1);
  const RiportOldal& lap = dokumentum.oldalak[0];
  QList<QPointF> kodok;
  QStringList arak;
  for (const RajzoltElem& e : lap.elemek) {
    if (e.elemNev == QLatin1String("Termekkod"))
      kodok << e.hely.topLeft();
    if (e.elemNev == QLatin1String("Ar"))
      arak << e.szoveg;
  }
  // Two labels of each printable product, from the 11th position down.
  ASSERT_EQ(kodok.size(), 4);
  // The four barcodes take positions 11 to 14: column 1 and rows 2 to 5, counted from 0. Rounding
  // down finds the label a barcode starts in without knowing its offset inside.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(qFloor(kodok[i].x() / 70), 1) << i;
    EXPECT_EQ(qFloor(kodok[i].y() / 37.125), 2 + i) << i;
  }
  // The expected price uses the program's main currency, so the test does not depend on which one
  // is set.
  const auto ar = [](double osszeg) {
    return QStringLiteral("Bruttó ") + SzamMaszkkal(osszeg, QStringLiteral("#,###0")) + QLatin1Char(' ') + Foablak().FoDevizanem;
  };
  // Both copies of a product come together before the next product.
  EXPECT_EQ(arak, (QStringList{ar(1270), ar(1270), ar(99), ar(99)}));
  EXPECT_EQ(RegistryOlvas(true, kNyomtatas, QStringLiteral("Vonalkodnyomt_peldanypertermek"), {}), QStringLiteral("2"));
}

TEST_F(ListanyomtTeszt, BarcodeTallerThanTheLabelIsRefusedAndUnknownSymbologyIsCode128) {
  termek(QStringLiteral("Alma"), {{"termekkod", "ALMA-1"}});
  // A kept format that is not offered falls back to CODE 128, which can also encode the letters of
  // this product code.
  RegistryIr(true, kNyomtatas, QStringLiteral("Vonalkodnyomt_formátum"), QStringLiteral("QR"));
  const auto lista = megnyitas<Termekek>();
  TTermeknyilvForm& nyilv = lista->ablak;
  Ui().ablakok[QStringLiteral("TVonalkodNyomtForm")] = [](QDialog* d) {
    auto& a = static_cast<TVonalkodNyomtForm&>(*d);
    EXPECT_EQ(a.FormatumCombo->currentText(), QStringLiteral("CODE 128"));
    // At height 30 OK is refused and the result stays Rejected; the same window is then corrected
    // to 25 and accepted on the second OK.
    a.EditAbraMagassag->setValue(30);
    a.RendbenActExecute();
    EXPECT_EQ(d->result(), QDialog::Rejected);
    a.EditAbraMagassag->setValue(25);
    a.TajolasCombo->setCurrentIndex(1);
    a.RendbenActExecute();
    return d->result();
  };
  nyilv.findChild<QMenu*>(QStringLiteral("VonalkodMenu"))->actions().at(0)->trigger();
  // Just one message: the second OK found nothing to report, and the refused one did not reach the
  // preview counted below.
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A megadott etikettmérethez a vonalkód ábra magassága túl nagy!")});
  ASSERT_EQ(elonezetek, 1);
  EXPECT_EQ(elonezetMod, 3);
  EXPECT_EQ(RegistryOlvas(true, kNyomtatas, QStringLiteral("Vonalkodnyomt_abra_magassag"), {}), QStringLiteral("25"));
  // Turned: laid out on the sheet as entered, printed in landscape.
  EXPECT_TRUE(dokumentum.fekvo);
  EXPECT_EQ(dokumentum.papir, QSizeF(210, 297));
  EXPECT_EQ(RegistryOlvas(true, kNyomtatas, QStringLiteral("Vonalkodnyomt_tajolas"), {}), QStringLiteral("FEKVO"));
}

TEST_F(ListanyomtTeszt, GoodsReceiptLabelsOpenTheWindowWithOneLabelPerUnitArrived) {
  termek(QStringLiteral("Alma"), {{"termekkod", "ALMA1"}});
  // The header type "+" and id 7 are what the print call below looks up; the quantity of 2.5 has
  // to give three labels.
  Sor(QStringLiteral("biztetel"), {{"fejtipus", "+"}, {"fejid", 7}, {"raktarid", 1}, {"termekid", 1}, {"termeknev", "Alma"},
                                   {"mee", "db"}, {"mennyiseg", 2.5}, {"keszletvaltozas", 2.5},
                                   {"datum", QDateTime(QDate(2024, 1, 10), QTime(10, 0))}});
  VonalkodNyomtatasTelepitese();
  RegistryIr(true, kNyomtatas, QStringLiteral("Vonalkodnyomt_formátum"), QStringLiteral("CODE 128"));
  Ui().ablakok[QStringLiteral("TVonalkodNyomtForm")] = [](QDialog* d) {
    auto& a = static_cast<TVonalkodNyomtForm&>(*d);
    // The number of copies comes from the quantities received, so its field is hidden and a text
    // explains this.
    EXPECT_TRUE(a.VonalkodPeldany->isHidden());
    EXPECT_EQ(a.PeldanyFelirat->text(), QStringLiteral("Vonalkód példányszám a bevételezett mennyiség alapján!"));
    a.RendbenActExecute();
    return d->result();
  };
  Lekerdezes q(MainConnection);
  BevetelezettTermekekVonalkodNyomtatasa(QStringLiteral("+"), 7, q, false);
  // The installed services are taken away before the assertions, since a failing ASSERT leaves the
  // function and would keep them for later tests.
  VonalkodSzolgaltatasok() = {};
  ASSERT_EQ(elonezetek, 1);
  EXPECT_EQ(oszlopSzovegek(dokumentum, QStringLiteral("Termekkod")),
            (QStringList{QStringLiteral("ALMA1"), QStringLiteral("ALMA1"), QStringLiteral("ALMA1")}));
}
