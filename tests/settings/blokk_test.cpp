// The receipt-sale and petty-cash pages: defaults, the checks in their
// order, the prefix rules, the supplier profiles, the cash-register button
// and the main window's refresh.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "settings/beallitasblokk.h"
#include "settings/beallitashivasok.h"
#include "tests/settings/lapteszt.h"

namespace {

// The tests compare these texts whole, so a change of wording, punctuation or line break on a page
// has to be repeated here.
const QString kElotagHiba = QStringLiteral(
    "Az egyértelmű megkülönböztetés végett a nyugtamelléklet előtagjának 3 karakterből kell állnia!");
// The line breaks are bare \r characters; replacing them with \n would break the comparison with
// the recorded question.
const QString kElotagKerdes = QStringLiteral(
    "Ön megváltoztatta a nyugtamelléklet előtagját!\rÚj bizonylattömb esetén a megadott kezdősorszámtól indul majd "
    "a sorszámozás, már meglévő bizonylattömb esetén pedig folytatódik.\r\rBiztosan szeretné elmenteni ezt a "
    "beállítást?");
const QString kPeldanyHiba = QStringLiteral("A példányszám nem lehet 0!");
const QString kTorolt = QStringLiteral("Ezt a szállító profilt egy másik felhasználó törölte a rendszerből!");
const QString kTelephelyBetu = QStringLiteral("A telephely előtag betűjele nem lehet \"B\" vagy \"K\" betű!");
const QString kTelephelyValtozas =
    QStringLiteral("A telephely előtag csak a házipénztárban történő első rögzítés előtt változtatható meg!");

}  // namespace

// A page of the "Egyéb beállítások" menu, with the pages' calls cleared.
class EgyebLapTeszt : public LapTeszt {
 protected:
  void SetUp() override {
    LapTeszt::SetUp();
    // The calls live in one shared object, so a function left by an earlier test would otherwise
    // still answer here.
    BeallitasHivasok() = {};
  }
  void TearDown() override {
    // The tests install lambdas that hold references to their local variables. Those are gone by
    // the time TearDown runs, so the calls are emptied before the base class does its own
    // clean-up.
    BeallitasHivasok() = {};
    LapTeszt::TearDown();
  }
  // Opens a page the way a user does, by triggering the menu item whose text matches exactly. A
  // text that matches nothing triggers nothing, and the page comparison at the end then reports it
  // unless that page was already showing.
  void menuPont(const QString& felirat, QWidget* lap) {
    for (QAction* a : ablak->EgyebMenu->actions())
      if (a->text() == felirat)
        a->trigger();
    // A failed ASSERT leaves this helper only; the calling test carries on with its next
    // statement.
    ASSERT_EQ(ablak->AktualisLap(), lap);
  }
};

class BlokkTeszt : public EgyebLapTeszt {
 protected:
  void SetUp() override {
    EgyebLapTeszt::SetUp();
    // Borrowed from the window, not owned. The tests close and reopen the page and go on using
    // this same pointer.
    lap = ablak->BlokkBeallPanel;
  }
  void megnyitas() { menuPont(QStringLiteral("Nyugtás eladás beállításai"), lap); }
  // Inserts a supplier profile and returns the ID the database gave it. The name is spliced into
  // the SQL text, so it must not contain an apostrophe; it is read as UTF-8 so that accented names
  // survive.
  int profil(const char* nev) {
    return SqlSzam(MainConnection, QStringLiteral("insert into SZALLITOIPROFIL (MEGNEVEZES) values ('%1') returning ID")
                                       .arg(QString::fromUtf8(nev)));
  }
  TBlokkLap* lap = nullptr;
};

// An empty company opens with the defaults and stores them all; the
// receipt-sale menus follow the switch.
TEST_F(BlokkTeszt, DefaultsAreShownAndStored) {
  std::vector<bool> menuk;
  // Installed before the page opens, so a call made on opening would be recorded too. The later
  // comparison with a single false therefore checks both the value and that saving made the one
  // call.
  BeallitasHivasok().BlokkosErtekesitesMenukOnOff = [&](bool l) { menuk.push_back(l); };
  megnyitas();
  EXPECT_EQ(ablak->AblakFejFelirat->text(), QStringLiteral("Nyugtás eladás beállításai"));
  EXPECT_LE(ablak->width(), 1024);
  EXPECT_LE(ablak->height(), 600 - 32);
  EXPECT_EQ(lap->NyugtaAlcime->text(), QStringLiteral("(Nem adóügyi bizonylat!)"));
  EXPECT_EQ(lap->NyugtaSzallitoiProfil->currentText(), QStringLiteral("Alapbeállítás (Céges címadatok) szerint"));
  EXPECT_EQ(lap->NyugtaLablec->toPlainText(), QStringLiteral("Köszönjük a vásárlást!"));
  EXPECT_EQ(lap->EgySzlaTermekCombo->count(), 6);
  EXPECT_EQ(lap->EditNyugtaElotag->text(), QStringLiteral("NYM"));
  EXPECT_EQ(lap->EgySzlaPeldany->text(), QStringLiteral("2"));
  EXPECT_TRUE(lap->CBBlokkosErtekesites->isChecked());
  EXPECT_FALSE(lap->CBBlokkosGyariszam->isChecked());
  EXPECT_TRUE(lap->NyugtaAlcime->hasFocus());
  // From here a few fields leave their defaults while the rest stay, so one save shows both kinds.
  // The product line is changed for one document type alone, which proves that the two are stored
  // under separate keys.
  lap->CBBlokkosErtekesites->setChecked(false);
  lap->EgySzlaTermekCombo->setCurrentText(QStringLiteral("Termékkód, megnevezés, Vtsz/Szj/Teszor"));
  // 21 characters with the line break, plus 300 times x, make 321. The stored footer is expected
  // to be cut to 255, with no message and no refusal.
  lap->NyugtaLablec->setPlainText(QStringLiteral("Első sor\nMásodik sor ") + QString(300, QLatin1Char('x')));
  ASSERT_TRUE(mentes());
  // Nothing was stored before, yet "NYM" raises no prefix question: the default counts as the
  // unchanged value.
  EXPECT_TRUE(Ui().kerdesek.empty());
  EXPECT_EQ(menuk, std::vector<bool>{false});
  EXPECT_EQ(ceg(QStringLiteral("Nyugta elotag")), QStringLiteral("NYM"));
  // The first item of the profile lists, the company's own address, is stored as "0" and not as a
  // profile ID.
  EXPECT_EQ(ceg(QStringLiteral("Nyugta profil kód")), QStringLiteral("0"));
  EXPECT_EQ(ceg(QStringLiteral("Egyszerűszla profil kód")), QStringLiteral("0"));
  EXPECT_EQ(ceg(QStringLiteral("Nyugta megnevezés sor")), QStringLiteral("Megnevezés"));
  EXPECT_EQ(ceg(QStringLiteral("Egyszerűszla megnevezés sor")), QStringLiteral("Termékkód, megnevezés, Vtsz/Szj/Teszor"));
  EXPECT_EQ(ceg(QStringLiteral("Kezdő sorszám (NYUGTA)")), QStringLiteral("1"));
  EXPECT_EQ(ceg(QStringLiteral("Nyugta lábléc")).size(), 255);
  EXPECT_EQ(ceg(QStringLiteral("Egyszerűszla lábléc")),
            QStringLiteral("Továbbértékesítés esetén a jövedéki termék származásának igazolására nem alkalmas!"));
  EXPECT_EQ(ceg(QStringLiteral("Blokknyomtatós értékesítés")), QStringLiteral("0"));
  EXPECT_EQ(ceg(QStringLiteral("Blokknyomtatós értékesítés kézi árválasztás")), QStringLiteral("0"));
}

// The checks run in order, each refusing with its message and writing
// nothing; the changed prefix asks and No keeps the stored one; the start
// number is stored as the integer it holds.
TEST_F(BlokkTeszt, ChecksAndPrefix) {
  // One attempt to save. peldany and egyszeru fill two different copy-count fields that share one
  // error text; valaszok are the answers queued for questions; an empty uzenet means that no
  // message may appear; tarolva is the result expected from the save.
  struct Eset {
    const char* nev;
    const char* peldany;
    const char* elotag;
    const char* indulo;
    const char* egyszeru;
    std::vector<QMessageBox::StandardButton> valaszok;
    QString uzenet;
    bool kerdes;
    bool tarolva;
  };
  // The rows share one database and their order matters. The refused ones come first, because each
  // checks that nothing has been stored yet. The sixth stores "AB1", which is why the seventh can
  // use it without a question. Row one also has a two-character prefix, and its single message
  // shows that the copy count is checked first; row two shows that the length is checked before
  // the question about a changed prefix.
  const Eset esetek[] = {
      {"0 példány", "0", "AB", "1", "2", {}, kPeldanyHiba, false, false},
      {"2 karakter", "1", "AB", "1", "2", {}, kElotagHiba, false, false},
      {"új előtag, nem", "1", "ABC", "1", "2", {QMessageBox::No}, {}, true, false},
      {"kezdő 0", "1", "NYM", "0", "2", {}, QStringLiteral("A nyugtamelléklet kezdő sorszámának legalább 1-től kell indulnia!"), false, false},
      {"egyszerű 0", "1", "NYM", "1", "0", {}, kPeldanyHiba, false, false},
      {"új előtag, igen", "9", "AB1", "007", "1", {QMessageBox::Yes}, {}, true, true},
      {"változatlan", "1", "AB1", "3", "1", {}, {}, false, true},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    megnyitas();
    lap->NyugtaPeldany->setText(QString::fromLatin1(e.peldany));
    lap->EditNyugtaElotag->setText(QString::fromLatin1(e.elotag));
    lap->EditNyugtaIndulo->setText(QString::fromLatin1(e.indulo));
    lap->EgySzlaPeldany->setText(QString::fromLatin1(e.egyszeru));
    // Cleared after opening and filling the page, so that only what the save itself shows is
    // compared, and before this row's answers are queued.
    Ui().torles();
    Ui().valaszok.assign(e.valaszok.begin(), e.valaszok.end());
    EXPECT_EQ(mentes(), e.tarolva);
    EXPECT_EQ(Ui().szovegek(), e.uzenet.isEmpty() ? QStringList{} : QStringList{e.uzenet});
    // Comparing the whole list also catches a question asked twice or one that was not expected.
    EXPECT_EQ(Ui().kerdesek, e.kerdes ? std::vector<QString>{kElotagKerdes} : std::vector<QString>{});
    if (e.tarolva) {
      // "007" goes through toInt and must come back as "7", without its leading zeros.
      EXPECT_EQ(ceg(QStringLiteral("Kezdő sorszám (NYUGTA)")), QString::number(QString::fromLatin1(e.indulo).toInt()));
    } else {
      // This copy count is written by a successful save, so its absence stands for the whole page.
      // Escape then abandons the rejected values and lets the next row open the page afresh.
      EXPECT_EQ(ceg(QStringLiteral("Nyugta példányszáma")), kNincsTarolva);
      QTest::keyClick(ablak.get(), Qt::Key_Escape);
    }
  }
  // The values of the last two rows: the prefix stayed, while the start number went from 7 down to
  // 3. A lower start number is accepted.
  EXPECT_EQ(ceg(QStringLiteral("Nyugta elotag")), QStringLiteral("AB1"));
  EXPECT_EQ(ceg(QStringLiteral("Kezdő sorszám (NYUGTA)")), QStringLiteral("3"));

  // The prefix takes letters and digits only; the start number digits only.
  megnyitas();
  // Emptied first, because the stored "AB1" already fills the three places.
  lap->EditNyugtaElotag->clear();
  // Typed key by key to exercise the filter. The space, the hyphen and the full stop are dropped,
  // a, b and 9 are kept in the case typed, and c no longer fits as a fourth character.
  QTest::keyClicks(lap->EditNyugtaElotag, QStringLiteral("a -.b9c"));
  EXPECT_EQ(lap->EditNyugtaElotag->text(), QStringLiteral("ab9"));
  lap->EditNyugtaIndulo->clear();
  // The x is dropped and both zeros stay: the filter looks at characters, not at the value of the
  // number.
  QTest::keyClicks(lap->EditNyugtaIndulo, QStringLiteral("0x0"));
  EXPECT_EQ(lap->EditNyugtaIndulo->text(), QStringLiteral("00"));
  // Left empty or "0", it becomes "1".
  lap->EditNyugtaIndulo->setText(QStringLiteral("0"));
  // The correction runs when focus leaves the field, so the field must first receive it and then
  // lose it. Setting the text alone changes nothing, which is how the "0" in the table above could
  // reach the check on saving.
  lap->EditNyugtaIndulo->setFocus();
  lap->NyugtaPeldany->setFocus();
  EXPECT_EQ(lap->EditNyugtaIndulo->text(), QStringLiteral("1"));
}

// Profiles are listed by name after the company's own address; a stored id
// that no longer exists selects the first item; a profile deleted after the
// page was opened refuses the save.
TEST_F(BlokkTeszt, SupplierProfiles) {
  // Created in the reverse of name order, so a list sorted by ID would fail below. "Áruház" must
  // also precede "Bolt", although Á has a higher character code than B; the sorting has to know
  // accented letters.
  const int b = profil("Bolt profil");
  const int a = profil("Áruház profil");
  // With positive IDs the sum plus 10 is larger than either of them, so it belongs to no profile.
  BeallitasIr(QStringLiteral("Nyugta profil kód"), QString::number(b + a + 10));
  BeallitasIr(QStringLiteral("Egyszerűszla profil kód"), QString::number(b));
  megnyitas();
  // The company's own address plus the two profiles.
  EXPECT_EQ(lap->NyugtaSzallitoiProfil->count(), 3);
  EXPECT_EQ(lap->NyugtaSzallitoiProfil->itemText(1), QStringLiteral("Áruház profil"));
  EXPECT_EQ(lap->NyugtaSzallitoiProfil->currentIndex(), 0);
  EXPECT_EQ(lap->EgySzlaSzallitoiProfil->currentText(), QStringLiteral("Bolt profil"));
  // The first list gets a valid choice, so the refusal can come only from the second one, whose
  // profile is deleted while the open page still offers it. The save must look in the table again
  // and not trust the loaded list.
  lap->NyugtaSzallitoiProfil->setCurrentIndex(1);
  Sql(MainConnection, QStringLiteral("delete from SZALLITOIPROFIL where ID=%1").arg(b));
  EXPECT_FALSE(mentes());
  EXPECT_EQ(Ui().szovegek(), QStringList{kTorolt});
  EXPECT_TRUE(lap->EgySzlaSzallitoiProfil->hasFocus());
  // The valid first choice was not written either: the old ID is still there, so a refused save
  // leaves no half-stored page.
  EXPECT_EQ(ceg(QStringLiteral("Nyugta profil kód")), QString::number(b + a + 10));
  lap->EgySzlaSzallitoiProfil->setCurrentIndex(0);
  ASSERT_TRUE(mentes());
  EXPECT_EQ(ceg(QStringLiteral("Nyugta profil kód")), QString::number(a));
  EXPECT_EQ(ceg(QStringLiteral("Egyszerűszla profil kód")), QStringLiteral("0"));
}

// "&Pénztárgép" shows only on this page and waits for its window; with the
// window it needs the receipt-sale switch on the page, saved or not.
TEST_F(BlokkTeszt, CashRegisterButton) {
  // No window is installed yet, so the button is visible but disabled, with a tooltip in place of
  // an action.
  megnyitas();
  EXPECT_TRUE(ablak->AlsoButton1->isVisible());
  EXPECT_EQ(ablak->AlsoButton1->text(), QStringLiteral("&Pénztárgép"));
  EXPECT_FALSE(ablak->AlsoButton1->isEnabled());
  EXPECT_EQ(ablak->AlsoButton1->toolTip(), QStringLiteral("Hamarosan"));
  QTest::keyClick(ablak.get(), Qt::Key_Escape);
  // The pages share this one button. The company data page gives it another caption, and leaving
  // that page hides it, so no page may rely on the state another one left.
  ablak->CegesBeallBtnClick();
  EXPECT_EQ(ablak->AlsoButton1->text(), QStringLiteral("&NAV bekötés"));
  QTest::keyClick(ablak.get(), Qt::Key_Escape);
  EXPECT_FALSE(ablak->AlsoButton1->isVisible());

  int megnyitva = 0;
  // A factory: the caller receives ownership of the dialog, and the counter shows how often one
  // was asked for.
  BeallitasHivasok().PenztargepBeallForm = [&] {
    ++megnyitva;
    return std::make_unique<QDialog>();
  };
  // Answers for the plain QDialog made above, so the test does not wait for a user to close it.
  Ui().ablakok[QStringLiteral("QDialog")] = [](QDialog*) { return int(QDialog::Accepted); };
  // The page is opened again now that the window is installed, and the button is enabled this
  // time.
  megnyitas();
  ASSERT_TRUE(ablak->AlsoButton1->isEnabled());
  lap->CBBlokkosErtekesites->setChecked(false);
  ablak->AlsoButton1->click();
  // The refusal comes before the factory is called, so no dialog is created and thrown away.
  EXPECT_EQ(megnyitva, 0);
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("A pénztárgép beállítása előtt kapcsolja be a Nyugtás eladás funkciót!")});
  EXPECT_TRUE(lap->CBBlokkosErtekesites->hasFocus());
  lap->CBBlokkosErtekesites->setChecked(true);
  ablak->AlsoButton1->click();
  EXPECT_EQ(megnyitva, 1);
  EXPECT_EQ(ablak->AktualisLap(), static_cast<QWidget*>(lap));
  // Opening the window saved nothing: the switch was changed twice on the page and its key is
  // still absent.
  EXPECT_EQ(ceg(QStringLiteral("Blokknyomtatós értékesítés")), kNincsTarolva);
}

class HazipenztarTeszt : public EgyebLapTeszt {
 protected:
  void SetUp() override {
    EgyebLapTeszt::SetUp();
    lap = ablak->HazipenztarPanel;
  }
  void megnyitas() { menuPont(QStringLiteral("Házipénztár beállítások"), lap); }
  // Runs one full attempt: open, fill, save, and Escape if refused, so that the next call starts
  // from the stored values. The messages are cleared before the save and not after it, so the
  // caller can still read them once this returns.
  bool elotagMentes(const char* elotag) {
    megnyitas();
    lap->HPTelephelyElotag->setText(QString::fromLatin1(elotag));
    Ui().torles();
    const bool kesz = mentes();
    if (!kesz)
      QTest::keyClick(ablak.get(), Qt::Key_Escape);
    return kesz;
  }
  THazipenztarLap* lap = nullptr;
};

// "B" and "K" are refused; the site prefix may change only while the petty
// cash has no movement; the same prefix may always be saved again.
TEST_F(HazipenztarTeszt, SitePrefixRules) {
  int frissites = 0;
  BeallitasHivasok().HazipenztarOnOff = [&] { ++frissites; };
  // One letter is tried in upper case and the other in lower case, so typing "b" is no way round
  // the rule.
  for (const char* rossz : {"K", "b"}) {
    SCOPED_TRACE(rossz);
    EXPECT_FALSE(elotagMentes(rossz));
    EXPECT_EQ(Ui().szovegek(), QStringList{kTelephelyBetu});
  }
  EXPECT_EQ(ceg(QStringLiteral("Házipénztár elotag")), kNincsTarolva);
  // Typed in lower case, stored as "A".
  EXPECT_TRUE(elotagMentes("a"));
  EXPECT_EQ(ceg(QStringLiteral("Házipénztár elotag")), QStringLiteral("A"));
  EXPECT_EQ(frissites, 1);
  // This movement does not lock the prefix: "C" is still accepted after it. The next insert
  // differs in PVAGYB, 'P' in place of 'B', and from then on a change is refused. The lock thus
  // depends on that column and not on the table being empty.
  Sql(MainConnection, QStringLiteral("insert into PENZMOZGASOK (PVAGYB, DEVIZANEM, SORSZAM, DATUM, BIZONYLATSZAM, "
                                     "JOGCIM, UGYFELNEV) values ('B', 'HUF', 1, '2026-01-02', 'B1', 'X', 'Y')"));
  EXPECT_TRUE(elotagMentes("C"));
  Sql(MainConnection, QStringLiteral("insert into PENZMOZGASOK (PVAGYB, DEVIZANEM, SORSZAM, DATUM, BIZONYLATSZAM, "
                                     "JOGCIM, UGYFELNEV) values ('P', 'HUF', 1, '2026-01-02', 'P1', 'X', 'Y')"));
  EXPECT_FALSE(elotagMentes("D"));
  EXPECT_EQ(Ui().szovegek(), QStringList{kTelephelyValtozas});
  // Emptying the field counts as a change too, while saving the stored "C" again passes.
  EXPECT_FALSE(elotagMentes(""));
  EXPECT_TRUE(elotagMentes("C"));
  EXPECT_EQ(ceg(QStringLiteral("Házipénztár elotag")), QStringLiteral("C"));
  // One call for each successful save, "A", "C" and "C" again; the refused attempts add none.
  EXPECT_EQ(frissites, 3);
}

// The paper type is A4 only for the exact stored text; the copy counts
// turn an empty or "0" field into "1" when left; the prefix takes one
// letter shown in upper case.
TEST_F(HazipenztarTeszt, PaperCopiesAndPrefixField) {
  // Lower case on purpose: "a4" is not the exact text, so the page falls to A5.
  BeallitasIr(QStringLiteral("Házipénztár papírtípus"), QStringLiteral("a4"));
  megnyitas();
  EXPECT_TRUE(lap->HaziLapA5->isChecked());
  EXPECT_EQ(lap->EditHPBevPLD->text(), QStringLiteral("3"));
  EXPECT_EQ(lap->EditHPKiaPLD->text(), QStringLiteral("2"));
  EXPECT_TRUE(lap->CBHazipenztarKell->isChecked());
  EXPECT_TRUE(lap->CBHaziBizonylatraCegnev->isChecked());
  lap->EditHPBevPLD->setText(QStringLiteral("0"));
  lap->EditHPBevPLD->setFocus();
  lap->EditHPKiaPLD->setFocus();
  EXPECT_EQ(lap->EditHPBevPLD->text(), QStringLiteral("1"));
  lap->HPTelephelyElotag->setFocus();
  // The digit and the hyphen are dropped, x becomes "X", and y finds the single place taken.
  QTest::keyClicks(lap->HPTelephelyElotag, QStringLiteral("1x-y"));
  EXPECT_EQ(lap->HPTelephelyElotag->text(), QStringLiteral("X"));
  lap->CBHaziKihagy2->setChecked(true);
  ASSERT_TRUE(mentes());
  // The save writes what the page shows, so the unrecognised "a4" is replaced by a regular value.
  EXPECT_EQ(ceg(QStringLiteral("Házipénztár papírtípus")), QStringLiteral("A5"));
  EXPECT_EQ(ceg(QStringLiteral("Házipénztár bevételi példány")), QStringLiteral("1"));
  EXPECT_EQ(ceg(QStringLiteral("Házipénztár kiadási példány")), QStringLiteral("2"));
  EXPECT_EQ(ceg(QStringLiteral("Házipénztár elotag")), QStringLiteral("X"));
  // The second skip box belongs to this key; the key below it stays "0", so the two are not mixed
  // up.
  EXPECT_EQ(ceg(QStringLiteral("Házipénztár számlás eladás kihagy")), QStringLiteral("1"));
  EXPECT_EQ(ceg(QStringLiteral("Házipénztár blokkos eladás kihagy")), QStringLiteral("0"));
  EXPECT_EQ(ceg(QStringLiteral("Pénztárbizonylaton cégnév feltüntetése")), QStringLiteral("1"));
}
