// The document settings pages: defaults of an empty company, the stored
// forms of the choices, the checks, the signature translations and the
// pages' whole-or-nothing store.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "app/szotar.h"
#include "masterdata/torzsszolgaltatasok.h"
#include "settings/altalanoslap.h"
#include "settings/beallitashivasok.h"
#include "settings/bizonylatlap.h"
#include "settings/szamlazaslap.h"
#include "tests/settings/lapteszt.h"

namespace {

// Compared word for word with the message the page shows, so a change of wording there has to be
// made here as well.
const QString kPeldanyHiba = QStringLiteral("A példányszám nem lehet 1-nél kisebb érték!");

}  // namespace

// Drives the real settings window: nyit() opens a page by its caption, elem() reaches its widgets
// by name, mentes() saves, and tarolt() reads back what reached the company's settings. A page
// that was not saved has to be left with Esc, or its input is still open when the next step
// starts.
class BizonylatLapTeszt : public LapTeszt {
 protected:
  // The translation editor is hooked in before the window exists; SignatureTranslations asserts
  // that the buttons leading to it are enabled.
  void SetUp() override {
    TorzsSzolgaltatasok().SzotarSzerkesztes = SzotarSzerkesztes;
    LapTeszt::SetUp();
    // Two warehouses: the transfer item shows.
    Sql(MainConnection, QStringLiteral("insert into RAKTAR (MEGNEVEZES) values ('Bolt')"));
    // Made after the insert, because with a single warehouse the transfer item is hidden. Qt also
    // disables a hidden action, so trigger() in nyit() would do nothing and the page would not
    // open.
    ablak = std::make_unique<TBeallitasFoForm>();
    ablak->show();
    ablak->activateWindow();
    // hasFocus() is true only in the active window, so the focus checks need this wait. A fatal
    // failure in SetUp makes the test framework skip the test body.
    ASSERT_TRUE(QTest::qWaitForWindowActive(ablak.get()));
  }
  // The hooks are global and outlive a test. MunkalapMenuOnOff gets a lambda that holds a test's
  // local variable by reference, so leaving it installed would let a later save write to a
  // variable that is gone.
  void TearDown() override {
    LapTeszt::TearDown();
    TorzsSzolgaltatasok().SzotarSzerkesztes = nullptr;
    BeallitasHivasok() = {};
  }
  // Opens the page of the menu item or button caption.
  TBizonylatLap* nyit(const char* felirat) {
    // Menu items and buttons are both searched to the end, and everything with this exact text is
    // fired; a caption must therefore occur only once among them.
    const QString f = QString::fromUtf8(felirat);
    for (QAction* a : ablak->EgyebMenu->actions())
      if (a->text() == f) a->trigger();
    for (QToolButton* b : ablak->FoPanel->findChildren<QToolButton*>())
      if (b->text() == f) b->click();
    // When no caption matched, the page open before is still the current one. A page of another
    // type casts to null here, and another document page fails on the header text. Both are
    // non-fatal, so a caller may still receive null.
    auto* lap = qobject_cast<TBizonylatLap*>(ablak->AktualisLap());
    EXPECT_TRUE(lap) << felirat;
    if (lap) EXPECT_EQ(ablak->AblakFejFelirat->text(), f);
    return lap;
  }
  template <class T>
  static T* elem(TBizonylatLap* lap, const char* nev) {
    // Null when the page has no such widget under that name. The failure is only recorded, and the
    // helpers below use the pointer at once, so a name passed to them must exist with the right
    // type.
    T* e = lap->Elem<T>(nev);
    EXPECT_TRUE(e) << nev;
    return e;
  }
  static QString szoveg(TBizonylatLap* lap, const char* nev) { return elem<QLineEdit>(lap, nev)->text(); }
  static QString lista(TBizonylatLap* lap, const char* nev) { return elem<QComboBox>(lap, nev)->currentText(); }
  static bool jelolt(TBizonylatLap* lap, const char* nev) { return elem<QCheckBox>(lap, nev)->isChecked(); }
  // Writes the setting directly, bypassing the pages. Call it before nyit(), so that the page
  // loads the value when it opens.
  static void ir(const char* kulcs, const char* ertek) {
    BeallitasIr(QString::fromUtf8(kulcs), QString::fromUtf8(ertek));
  }
  // Gives kNincsTarolva when there is no row, which keeps "never stored" apart from a stored "0"
  // or an empty text.
  static QString tarolt(const char* kulcs) { return ceg(QString::fromUtf8(kulcs)); }
};

// Every page opens from its button or menu item with the tables' defaults.
TEST_F(BizonylatLapTeszt, EmptyCompanyShowsDefaults) {
  TBizonylatLap* l = nyit("Szállítólevél beállításai");
  EXPECT_EQ(szoveg(l, "EditSzallitolevelPeldany"), QStringLiteral("2"));
  EXPECT_TRUE(jelolt(l, "CBSzallitolevelnelOsszevon"));
  EXPECT_EQ(lista(l, "CBSzallitolevelEarCombo"), QStringLiteral("Kedvezményes nettó ár"));
  // isVisibleTo(l) asks whether the widget would show if the page did, so the answer does not
  // depend on the state of the window itself.
  EXPECT_FALSE(elem<QCheckBox>(l, "CBPolchelySzallitolevel")->isVisibleTo(l));
  EXPECT_TRUE(elem<QLineEdit>(l, "EditSzallitolevelPeldany")->hasFocus() ||
              elem<QCheckBox>(l, "CBSzallitolevelKelteModosithato")->hasFocus());
  // Leaves the page without saving; the row count at the end of the test relies on every page
  // being left this way.
  QTest::keyClick(ablak.get(), Qt::Key_Escape);

  l = nyit("Árajánlat beállításai");
  EXPECT_EQ(szoveg(l, "EditAjanlatLejarat"), QStringLiteral("14"));
  EXPECT_EQ(szoveg(l, "EditAjanlatPeldany"), QStringLiteral("1"));
  EXPECT_EQ(szoveg(l, "EditAjanlatKepmeret"), QStringLiteral("50"));
  // The size already holds its default of 50, but stays hidden while printing of pictures is off.
  EXPECT_FALSE(elem<QLineEdit>(l, "EditAjanlatKepmeret")->isVisibleTo(l));
  EXPECT_EQ(lista(l, "CBAjanlatEarCombo"), QStringLiteral("Kedvezményes és eredeti nettó ár"));
  QTest::keyClick(ablak.get(), Qt::Key_Escape);

  l = nyit("Bevételezés beállításai");
  EXPECT_EQ(szoveg(l, "EditAlairas1Bevetelezes"), QStringLiteral("Bevételező"));
  EXPECT_EQ(szoveg(l, "EditAlairas2Bevetelezes"), QStringLiteral("Átadó"));
  EXPECT_EQ(szoveg(l, "EditBevetelezesPeldany"), QStringLiteral("2"));
  EXPECT_FALSE(jelolt(l, "CBBevetNyomtNoKerdes"));
  QTest::keyClick(ablak.get(), Qt::Key_Escape);

  l = nyit("Munkalap beállításai");
  // With nothing stored the box is clear, yet the hidden field is already filled with 30. Ticking
  // the box then offers 30 days, as ChecksAndNumbers shows.
  EXPECT_FALSE(jelolt(l, "CBMunkalapVallHatarido"));
  EXPECT_EQ(szoveg(l, "EditMunkalapVallHatarido"), QStringLiteral("30"));
  EXPECT_FALSE(elem<QLineEdit>(l, "EditMunkalapVallHatarido")->isVisibleTo(l));
  EXPECT_EQ(elem<QCheckBox>(l, "CBMunkalapVallHatarido")->text(), QStringLiteral("Vállalási határidő felajánlása"));
  QTest::keyClick(ablak.get(), Qt::Key_Escape);

  l = nyit("Gyártás beállításai");
  EXPECT_EQ(lista(l, "GyartasArAjanlasCombo"), QStringLiteral("Utolsó beszerzési ár"));
  EXPECT_EQ(szoveg(l, "EditGyartasPeldany"), QStringLiteral("1"));
  QTest::keyClick(ablak.get(), Qt::Key_Escape);

  l = nyit("Raktárközi átadás beállításai");
  EXPECT_EQ(lista(l, "AtadasArAjanlasCombo"), QStringLiteral("Utolsó beszerzési ár"));
  EXPECT_EQ(szoveg(l, "EditAtadasPeldany"), QStringLiteral("2"));
  QTest::keyClick(ablak.get(), Qt::Key_Escape);

  // These pages have no defaults checked here; nyit() itself verifies that each opens as a
  // document page under its own caption.
  for (const char* felirat : {"Díjbekérő beállításai", "Teljesítési igazolás beállításai", "Garancialevél beállításai",
                              "Megrendelés beállításai"}) {
    l = nyit(felirat);
    QTest::keyClick(ablak.get(), Qt::Key_Escape);
  }
  EXPECT_TRUE(Ui().uzenetek.empty());
  // Nothing opened was stored.
  EXPECT_EQ(sorok(QStringLiteral("BEALLITASOK where CIM like '%példányszáma%'")), 0);
}

// Stored values show their items and are written back in the page's words.
TEST_F(BizonylatLapTeszt, StoredChoicesAndTheirWords) {
  // One round trip: tarolt is written under kulcs, the page oldal must show it in elem as
  // mutatott, and saving the untouched page must leave mentett.
  struct Eset {
    const char* oldal;
    const char* kulcs;
    const char* tarolt;
    const char* elem;
    const char* mutatott;  // combo text, or "1"/"0" for a box
    const char* mentett;
  };
  // Stored and saved forms may differ. An unknown word is not treated like a missing one:
  // "utbeszar" shows "Nincs", while an empty company shows "Utolsó beszerzési ár". For the
  // warranty, "BE" ticks both documents and is rewritten as the list "SZAMLA,SZALLITOLEVEL,", and
  // "BE-OFFSZALLITOLEVEL" becomes "SZAMLA,". The print question works in reverse: a stored "0"
  // ticks the box. A stored 45 both ticks the deadline box and is the number of days.
  const Eset esetek[] = {
      {"Raktárközi átadás beállításai", "Ár felajánlása átadásnál", "utbeszar", "AtadasArAjanlasCombo", "Nincs",
       "NINCS"},
      {"Raktárközi átadás beállításai", "Ár felajánlása átadásnál", "FIFO", "AtadasArAjanlasCombo", "FIFO ár", "FIFO"},
      {"Bevételezés beállításai", "Bruttó egységár nyomtatása bevételezésnél", "2", "CBBevetelezesEarCombo",
       "Nettó és bruttó egységár", "1"},
      {"Díjbekérő beállításai", "Proforma eredeti egységár feltüntetése", "x", "CBDijbekeroEarCombo",
       "Kedvezményes nettó és bruttó ár", "2"},
      {"Teljesítési igazolás beállításai", "TIG eredeti egységár feltüntetése", "0", "CBTIGEarCombo",
       "Kedvezményes nettó ár", "0"},
      {"Garancialevél beállításai", "Garancia felajánlás dátuma", "valami", "ComboGaranciaIndulo",
       "Aktuális rendszeridő", ""},
      {"Garancialevél beállításai", "Garancialevél automata", "BE-OFFSZALLITOLEVEL", "CBGarlevelSzamla", "1",
       "SZAMLA,"},
      {"Garancialevél beállításai", "Garancialevél automata", "BE", "CBGarlevelSzallitolevel", "1",
       "SZAMLA,SZALLITOLEVEL,"},
      {"Garancialevél beállításai", "Garancialevél automata", "MUNKALAP,", "CBGarlevelSzamla", "0", "MUNKALAP,"},
      {"Munkalap beállításai", "Munkalap mentés nyomtatás kérdés", "0", "CBMunkalapNyomtNoKerdes", "1", "0"},
      {"Munkalap beállításai", "Munkalap hatarido nap", "45", "CBMunkalapVallHatarido", "1", "45"},
      {"Gyártás beállításai", "Automata gyartas", "1", "CBAutomatagyartas", "0", "0"},
  };
  // The rows share one database: what one pass saves is still there in the next, and ir()
  // overwrites only its own key.
  for (const Eset& e : esetek) {
    SCOPED_TRACE(std::string(e.kulcs) + " " + e.tarolt);
    ir(e.kulcs, e.tarolt);
    TBizonylatLap* l = nyit(e.oldal);
    ASSERT_TRUE(l);
    // The type of the widget picks the check: no combo box under this name means the row is about
    // a check box.
    if (auto* c = l->Elem<QComboBox>(e.elem))
      EXPECT_EQ(c->currentText(), QString::fromUtf8(e.mutatott));
    else
      EXPECT_EQ(jelolt(l, e.elem), QLatin1String(e.mutatott) == QLatin1String("1"));
    ASSERT_TRUE(mentes());
    EXPECT_EQ(tarolt(e.kulcs), QString::fromUtf8(e.mentett));
  }
  // Production off keeps the automatic switch clear and disabled.
  TBizonylatLap* l = nyit("Gyártás beállításai");
  EXPECT_FALSE(elem<QCheckBox>(l, "CBAutomatagyartas")->isEnabled());
  // Production has to be on before the automatic switch can be used. Turning it off again must
  // take the ticked automatic switch with it, so both keys end as "0".
  elem<QCheckBox>(l, "CBGyartasFunkcio")->setChecked(true);
  elem<QCheckBox>(l, "CBAutomatagyartas")->setChecked(true);
  elem<QCheckBox>(l, "CBGyartasFunkcio")->setChecked(false);
  ASSERT_TRUE(mentes());
  EXPECT_EQ(tarolt("Automata gyartas"), QStringLiteral("0"));
  EXPECT_EQ(tarolt("Gyártás funkció"), QStringLiteral("0"));
}

// Checks refuse with their message and write nothing; start numbers and
// days are stored as integers; the picture size only while printed.
TEST_F(BizonylatLapTeszt, ChecksAndNumbers) {
  TBizonylatLap* l = nyit("Árajánlat beállításai");
  elem<QCheckBox>(l, "CBKepAjanlat")->setChecked(true);
  EXPECT_TRUE(elem<QLineEdit>(l, "EditAjanlatKepmeret")->isVisibleTo(l));
  // Just outside the two limits: 72 is above 70 and 24 is below 25. The messages are cleared in
  // each pass, so the list must hold exactly one.
  for (const char* meret : {"72", "24"}) {
    Ui().torles();
    elem<QLineEdit>(l, "EditAjanlatKepmeret")->setText(QString::fromLatin1(meret));
    EXPECT_FALSE(mentes());
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A kép méretének 25-70 milliméter közé kell esnie!")});
    EXPECT_TRUE(elem<QLineEdit>(l, "EditAjanlatKepmeret")->hasFocus());
  }
  // The start number was acceptable, but the refused picture size kept it from being stored too.
  EXPECT_EQ(tarolt("Kezdő sorszám (ARAJANLAT)"), kNincsTarolva);

  // The size field still holds the refused 24. With the picture off it is neither checked nor
  // stored, so this save succeeds and the size key stays without a row.
  elem<QCheckBox>(l, "CBKepAjanlat")->setChecked(false);
  elem<QLineEdit>(l, "EditAjanlatIndulo")->setText(QStringLiteral("007"));
  elem<QLineEdit>(l, "EditAjanlatLejarat")->setText(QStringLiteral("030"));
  Ui().torles();
  ASSERT_TRUE(mentes());
  EXPECT_TRUE(Ui().uzenetek.empty());
  EXPECT_EQ(tarolt("Kezdő sorszám (ARAJANLAT)"), QStringLiteral("7"));
  EXPECT_EQ(tarolt("Árajánlat esedékesség napok száma"), QStringLiteral("30"));
  EXPECT_EQ(tarolt("Árajánlat kép max méret"), kNincsTarolva);

  // A start number left empty or "0" becomes 1; copies of 0 are refused.
  l = nyit("Díjbekérő beállításai");
  QLineEdit* indulo = elem<QLineEdit>(l, "EditDijbekeroIndulo");
  indulo->setFocus();
  // Two bad values at once: the start number is corrected to 1 on the screen, while the copies
  // stop the save, so even the corrected number is not stored.
  indulo->setText(QStringLiteral("0"));
  elem<QLineEdit>(l, "EditDijbekeroPeldany")->setText(QStringLiteral("0"));
  EXPECT_FALSE(mentes());
  EXPECT_EQ(indulo->text(), QStringLiteral("1"));
  EXPECT_EQ(Ui().szovegek(), QStringList{kPeldanyHiba});
  EXPECT_EQ(tarolt("Kezdő sorszám (DIJBEKERO)"), kNincsTarolva);
  // Digits only: pasted text does not get in.
  elem<QLineEdit>(l, "EditDijbekeroPeldany")->clear();
  // Sent as key presses because setText() does not pass through a line edit's validator. Of "a3"
  // only the 3 arrives.
  elem<QLineEdit>(l, "EditDijbekeroPeldany")->setFocus();
  QTest::keyClicks(elem<QLineEdit>(l, "EditDijbekeroPeldany"), QStringLiteral("a3"));
  EXPECT_EQ(szoveg(l, "EditDijbekeroPeldany"), QStringLiteral("3"));

  // The deadline: ticked shows the days, stored as the days.
  QTest::keyClick(ablak.get(), Qt::Key_Escape);
  l = nyit("Munkalap beállításai");
  // Ticking reveals the days and changes the caption, which gains a colon because the number now
  // follows it.
  elem<QCheckBox>(l, "CBMunkalapVallHatarido")->setChecked(true);
  EXPECT_TRUE(elem<QLineEdit>(l, "EditMunkalapVallHatarido")->isVisibleTo(l));
  EXPECT_EQ(elem<QCheckBox>(l, "CBMunkalapVallHatarido")->text(), QStringLiteral("Vállalási határidő felajánlása:"));
  int menu = 0;
  // Counts the calls: saving the work sheet page must notify the main window's menu exactly once.
  BeallitasHivasok().MunkalapMenuOnOff = [&menu] { ++menu; };
  ASSERT_TRUE(mentes());
  EXPECT_EQ(tarolt("Munkalap hatarido nap"), QStringLiteral("30"));
  EXPECT_EQ(menu, 1);
}

// Shelf, weight and volume switches show and store only while their
// general setting is on.
TEST_F(BizonylatLapTeszt, ShelfWeightAndVolumeSwitches) {
  // The general settings are still off. The shelf switch has a stored "0" and the weight switch
  // has no row, and saving must leave both as they are.
  ir("Polchely nyomtatása szállítólevélen", "0");
  TBizonylatLap* l = nyit("Szállítólevél beállításai");
  ASSERT_TRUE(mentes());
  EXPECT_EQ(tarolt("Polchely nyomtatása szállítólevélen"), QStringLiteral("0"));
  EXPECT_EQ(tarolt("Súly nyomtatása a szállítólevélen"), kNincsTarolva);

  ir("Polchely kezelése", "1");
  // "Súly" turns on weight alone. The weight switch is therefore shown and stored as "0" though
  // unticked, while volume stays hidden and gets no row.
  ir("Súly és térfogat kezelése", "Súly");
  l = nyit("Szállítólevél beállításai");
  EXPECT_TRUE(elem<QCheckBox>(l, "CBPolchelySzallitolevel")->isVisibleTo(l));
  EXPECT_TRUE(elem<QCheckBox>(l, "CBSulySzallitolevel")->isVisibleTo(l));
  EXPECT_FALSE(elem<QCheckBox>(l, "CBTerfogatSzallitolevel")->isVisibleTo(l));
  elem<QCheckBox>(l, "CBPolchelySzallitolevel")->setChecked(true);
  ASSERT_TRUE(mentes());
  EXPECT_EQ(tarolt("Polchely nyomtatása szállítólevélen"), QStringLiteral("1"));
  EXPECT_EQ(tarolt("Súly nyomtatása a szállítólevélen"), QStringLiteral("0"));
  EXPECT_EQ(tarolt("Térfogat nyomtatása a szállítólevélen"), kNincsTarolva);
  EXPECT_EQ(felhasznaloi(QStringLiteral("Mar szamlazott szallitolevelek elrejtese")), QStringLiteral("0"));

  // The pad button opens the delivery-note pads once installed.
  QString tipus;
  // Installed when the window already exists; the page is opened again before its button is
  // expected to be enabled.
  FoablakAblakok().BizonylattombKezeles = [&tipus](const QString& t) { tipus = t; };
  l = nyit("Szállítólevél beállításai");
  auto* tomb = elem<QPushButton>(l, "SzallitoleveltombBtn");
  ASSERT_TRUE(tomb->isEnabled());
  tomb->click();
  EXPECT_EQ(tipus, QStringLiteral("Z"));
}

// Translations are stored with the page only: typed and left stores
// nothing; saved replaces the side's rows, languages 2 to 10.
TEST_F(BizonylatLapTeszt, SignatureTranslations) {
  // Source 41 is the first signature of the work sheet and 42 the second. The row under 32 belongs
  // to neither and must survive the save; "Alt" must appear in the editor and be kept.
  Sql(MainConnection, QStringLiteral("insert into FORDITASTORZS (NYELVID, MEGNEVEZES, TIPUS, FORRASID) values "
                                     "(2, 'Old', 'B', 32), (3, 'Alt', 'B', 41)"));
  TBizonylatLap* l = nyit("Munkalap beállításai");
  auto* gomb1 = elem<QPushButton>(l, "IdegenAlairas1Btn");
  ASSERT_TRUE(gomb1->isEnabled());
  // The signature is still empty, so the button asks for it, puts the focus in its field and does
  // not open the editor.
  gomb1->click();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Kérem, töltse ki a mezőt!")});
  EXPECT_TRUE(elem<QLineEdit>(l, "EditAlairas1Munkalap")->hasFocus());
  EXPECT_TRUE(Ui().megnyitottAblakok.empty());

  QStringList lattott;
  // Runs in place of the user when the editor opens: it notes the texts shown, fills in the
  // English line and accepts. The line is found by its label, so its position does not matter.
  Ui().ablakok[QStringLiteral("TSzotarForm")] = [&lattott](QDialog* d) {
    auto* f = static_cast<TSzotarForm*>(d);
    for (QLineEdit* e : f->EditNyelv) lattott << e->text();
    for (int i = 0; i < TSzotarForm::SorokSzama; ++i)
      if (f->LabelNyelv[i]->text() == QStringLiteral("Angol:"))
        f->EditNyelv[i]->setText(QStringLiteral("Issued by"));
    f->RendbenBtnClick();
    return f->result();
  };
  // The trailing space is deliberate input: the save below must store it untrimmed.
  elem<QLineEdit>(l, "EditAlairas1Munkalap")->setText(QStringLiteral("Kiállító "));
  gomb1->click();
  // The editor was accepted, but the page is abandoned, so the table still has just the "Alt" row.
  QTest::keyClick(ablak.get(), Qt::Key_Escape);
  EXPECT_EQ(sorok(QStringLiteral("FORDITASTORZS where FORRASID = 41")), 1);

  l = nyit("Munkalap beállításai");
  elem<QLineEdit>(l, "EditAlairas1Munkalap")->setText(QStringLiteral("Kiállító "));
  elem<QPushButton>(l, "IdegenAlairas1Btn")->click();
  ASSERT_TRUE(mentes());
  EXPECT_EQ(tarolt("Munkalap aláírás1"), QStringLiteral("Kiállító "));
  // Two rows now: the new English "Issued by" and the "Alt" that was already there.
  EXPECT_EQ(sorok(QStringLiteral("FORDITASTORZS where FORRASID = 41")), 2);
  EXPECT_EQ(sorok(QStringLiteral("FORDITASTORZS where FORRASID = 41 and NYELVID = 2 and TIPUS = 'B' and "
                                 "MEGNEVEZES = 'Issued by'")),
            1);
  EXPECT_EQ(sorok(QStringLiteral("FORDITASTORZS where FORRASID = 32")), 1);
  EXPECT_EQ(sorok(QStringLiteral("FORDITASTORZS where FORRASID = 42")), 0);
  EXPECT_TRUE(lattott.contains(QStringLiteral("Alt")));

  // The invoicing page's lines keep tags 11 and 12.
  ablak->SzamlazasBeallBtnClick();
  // The editor handler from above is still installed, so the English text is filled in here too.
  // Only the second line is edited; the first, under 11, must get no row.
  ablak->SzamlazasPanel->EditAlairas2->setText(QStringLiteral("Átvevő"));
  auto* szamlaGomb = ablak->SzamlazasPanel->findChild<QPushButton*>(QStringLiteral("IdegenAlairas2Btn"));
  ASSERT_TRUE(szamlaGomb->isEnabled());
  szamlaGomb->click();
  ASSERT_TRUE(mentes());
  EXPECT_EQ(sorok(QStringLiteral("FORDITASTORZS where FORRASID = 12 and TIPUS = 'B' and NYELVID = 2")), 1);
  EXPECT_EQ(sorok(QStringLiteral("FORDITASTORZS where FORRASID = 11")), 0);
}

// The general page: a level's multiplier shows only in the base currency
// and is 0 while hidden; the markup mode only with a markup chosen.
TEST_F(BizonylatLapTeszt, GeneralPageMultiplierAndMarkupMode) {
  // Inserted before the page opens, so that its currency lists can offer EUR.
  Sql(MainConnection, QStringLiteral("insert into DEVIZANEM (MEGNEVEZES) values ('EUR')"));
  ablak->AltBeallBtnClick();
  TAltalanosLap* lap = ablak->AltBeallPanel;
  QComboBox* deviza = lap->EarDevCombo[1];
  // Level 1 gets a multiplier of 150, then moves to EUR: its field hides and drops to 0, while
  // level 0 is unaffected. Returning to the base currency shows the field again with 0; the 150 is
  // not restored.
  lap->EditArszorzo[1]->setText(QStringLiteral("150"));
  deviza->setCurrentIndex(deviza->findText(QStringLiteral("EUR")));
  EXPECT_FALSE(lap->EditArszorzo[1]->isVisibleTo(lap));
  EXPECT_EQ(lap->EditArszorzo[1]->text(), QStringLiteral("0"));
  EXPECT_TRUE(lap->EditArszorzo[0]->isVisibleTo(lap));
  // The base currency's name is taken from the page's own label, so the test does not depend on
  // which currency it is.
  deviza->setCurrentIndex(deviza->findText(lap->FoDevizaCimke->text()));
  EXPECT_TRUE(lap->EditArszorzo[1]->isVisibleTo(lap));
  EXPECT_EQ(lap->EditArszorzo[1]->text(), QStringLiteral("0"));

  // Item 0 means no markup. Any other choice reveals the mode, and going back must hide the list
  // together with its label.
  lap->HaszonkulcsCombo->setCurrentIndex(1);
  EXPECT_TRUE(lap->HaszonkulcsUzemmodCimke->isVisibleTo(lap));
  lap->HaszonkulcsCombo->setCurrentIndex(0);
  EXPECT_FALSE(lap->HaszonkulcsUzemmod->isVisibleTo(lap));
  EXPECT_FALSE(lap->HaszonkulcsUzemmodCimke->isVisibleTo(lap));
}
