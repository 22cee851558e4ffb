// The order page's rights and schedules, the web-shop lists with the
// paused timers, the e-invoice button and the automatic-backup folder.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "settings/beallitashivasok.h"
#include "settings/bizonylatlap.h"
#include "settings/kezeleslap.h"
#include "settings/szamlazaslap.h"
#include "tests/settings/lapteszt.h"

namespace {

// The windows of other parts stand in as plain dialogs.
const QString kAblak = QStringLiteral("QDialog");

}  // namespace

// Drives the order, invoicing and handling pages through the main window while the dialogs they
// open are replaced by plain ones. The helpers open the order page, take rights away from user 2,
// install recording shop windows and store shop names. The dialog handler looks at the fixture's
// timers while a shop window counts as open, so a test can tell paused timers from running ones.
class KapcsolatokTeszt : public LapTeszt {
 protected:
  // The current user and the calls are shared between tests, so both are put back; without this
  // the next test could run as the restricted user 2. The installed functions also point to
  // members of this fixture and must not outlive it.
  void TearDown() override {
    LapTeszt::TearDown();
    BeallitasHivasok() = {};
    Foablak().FelhasznaloID = 1;
  }
  // Triggers the menu item and returns the page now showing, or nullptr if that is not a
  // TBizonylatLap. A refused opening is therefore recognised by its null result.
  TBizonylatLap* megrendelesLap() {
    for (QAction* a : ablak->EgyebMenu->actions())
      if (a->text() == QStringLiteral("Megrendelés beállításai")) a->trigger();
    return qobject_cast<TBizonylatLap*>(ablak->AktualisLap());
  }
  // A row in this table takes a right away, so a user without rows has full rights. The rows are
  // written for user 2, so they have an effect only after a test switches to that user.
  void tiltas(const char* funkcio) {
    Sql(RendszerConnection,
        QStringLiteral("insert into JOGOSULTSAGOK (CEGID, FELHASZNALOID, LETILTOTTFUNKCIO) values (") +
            QString::number(Foablak().CegID) + QStringLiteral(", 2, '") + QString::fromLatin1(funkcio) +
            QStringLiteral("')"));
  }
  // Shop windows that record their keys; the timers of the main window.
  void webaruhazAblakok() {
    TBeallitasHivasok& h = BeallitasHivasok();
    // Builds a factory for one kind of shop window. Each opening is logged as kind and key, such
    // as "L:RendXML webshopname000"; a new shop has an empty key and gives just "L:". The inner
    // lambda copies mod because it is called long after this function has returned.
    const auto keszito = [this](const QString& mod) {
      return [this, mod](const QString& kulcs) -> std::unique_ptr<QDialog> {
        megnyitott << mod + QLatin1Char(':') + kulcs;
        return std::make_unique<QDialog>();
      };
    };
    h.BeallitasWebaruhazForm = keszito(QStringLiteral("L"));
    h.WebaruhazFeltoltesBeallForm = keszito(QStringLiteral("F"));
    // The page gets bare pointers; the timers stay members of the fixture.
    h.MegrendelesLetoltTimer = [this] { return &letoltesTimer; };
    h.WebaruhazFeltoltesTimer = [this] { return &feltoltesTimer; };
    // Runs at the moment the window would be open, so the flag tells whether either timer was
    // still active then. Each opening overwrites it.
    Ui().ablakok[kAblak] = [this](QDialog*) {
      futottNyitva = letoltesTimer.isActive() || feltoltesTimer.isActive();
      return int(QDialog::Accepted);
    };
  }
  // The number is padded to three digits in both key and name: 1 shop gives 000, and 100 shops
  // give 000 to 099. A second call writes the earlier keys again and does not add duplicates.
  void webaruhazak(int db) {
    for (int i = 0; i < db; ++i)
      BeallitasIr(QStringLiteral("RendXML webshopname%1").arg(i, 3, 10, QLatin1Char('0')),
                  QStringLiteral("Bolt %1").arg(i, 3, 10, QLatin1Char('0')));
  }

  QStringList megnyitott;
  QTimer letoltesTimer;
  QTimer feltoltesTimer;
  bool futottNyitva = false;
};

// Only the supplier-order right: the customer block is disabled and kept,
// the schedules are stored for this company and the timers re-armed.
TEST_F(KapcsolatokTeszt, SupplierRightOnlyAndSchedules) {
  Foablak().FelhasznaloID = 2;
  tiltas("BEALLIT_V_MEGRENDELES");
  // A count the page would not normally accept. The user may not edit the customer block, so the
  // value must neither stop the save nor be corrected by it.
  BeallitasIr(QStringLiteral("Megrendelés példányszáma"), QStringLiteral("0"));
  const QString cegId = QString::number(Foablak().CegID);
  // Neither stored schedule is usable: 75 lies beyond the 61 items, whose indexes run from 0 to
  // 60, and "X" is no item of the other list. Both fall back to a choice without a schedule.
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Webrendelés letöltés CEG") + cegId,
             QStringLiteral("75"));
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Webáruház feltöltés CEG") + cegId, QStringLiteral("X"));
  int ujraAllitas = 0;
  // The two calls add 1 and 10 to one counter, so the 11 checked after the save stands for one
  // call of each.
  BeallitasHivasok().MegrendelesLetoltTimerAllitas = [&] { ++ujraAllitas; };
  BeallitasHivasok().WebaruhazFeltoltesTimerAllitas = [&] { ujraAllitas += 10; };

  TBizonylatLap* l = megrendelesLap();
  ASSERT_TRUE(l);
  EXPECT_TRUE(Ui().uzenetek.empty());
  EXPECT_EQ(l->Elem<QComboBox>("ComboWebLetoltIdo")->currentText(), QStringLiteral("Kézi indítással"));
  EXPECT_EQ(l->Elem<QComboBox>("ComboWebLetoltIdo")->count(), 61);
  EXPECT_EQ(l->Elem<QComboBox>("ComboWebFeltoltIdo")->currentText(), QStringLiteral("Kikapcsolva"));
  // The upload button follows the choice in the list at once: hidden while uploading is off, shown
  // further down when "Óránként" is picked, before anything is saved.
  EXPECT_FALSE(l->Elem<QPushButton>("BtnWebaruhazFeltolt")->isVisibleTo(l));
  EXPECT_EQ(l->Elem<QLineEdit>("EditMegrendelesPeldany")->text(), QStringLiteral("0"));
  for (const char* nev : {"EditMegrendelesIndulo", "CBFoglalas", "CBMegrendelesAutoUgyfelRogz", "BtnWebaruhaz",
                          "EditMegrendelesVallHatarido"})
    EXPECT_FALSE(l->Elem<QWidget>(nev)->isEnabled()) << nev;
  EXPECT_TRUE(l->Elem<QWidget>("EditSzallMegrendelesIndulo")->isEnabled());
  // Focus skips the disabled customer block and lands on the first field this user can edit.
  EXPECT_TRUE(l->Elem<QWidget>("EditSzallMegrendelesIndulo")->hasFocus());
  EXPECT_TRUE(l->Elem<QWidget>("ComboWebLetoltIdo")->isEnabled());
  EXPECT_EQ(l->Elem<QLineEdit>("EditMegrendelesVallHatarido")->text(), QStringLiteral("30"));

  // The download schedule is stored as the index, "15", but the upload schedule as the text of the
  // item.
  l->Elem<QComboBox>("ComboWebLetoltIdo")->setCurrentIndex(15);
  l->Elem<QComboBox>("ComboWebFeltoltIdo")->setCurrentText(QStringLiteral("Óránként"));
  EXPECT_TRUE(l->Elem<QPushButton>("BtnWebaruhazFeltolt")->isVisibleTo(l));
  l->Elem<QComboBox>("ComboSzallMegrendelesHivatkozas")->setCurrentIndex(0);
  ASSERT_TRUE(mentes());
  EXPECT_TRUE(Ui().uzenetek.empty());
  EXPECT_EQ(ceg(QStringLiteral("Megrendelés példányszáma")), QStringLiteral("0"));
  // An absent key and an empty value are different results here. The customer keys were never
  // written, while the supplier reference, set to its first item, was stored as an empty text.
  EXPECT_EQ(ceg(QStringLiteral("Kezdő sorszám (MEGRENDELES)")), kNincsTarolva);
  EXPECT_EQ(ceg(QStringLiteral("Azonositatlan ugyfelek automatikus rogzitese")), kNincsTarolva);
  EXPECT_EQ(ceg(QStringLiteral("SzállMegrendelés hivatkozás feltüntetése")), QString());
  EXPECT_EQ(ceg(QStringLiteral("Kezdő sorszám (SZMEGRENDELES)")), QStringLiteral("1"));
  EXPECT_EQ(felhasznaloi(QStringLiteral("Webrendelés letöltés CEG") + cegId), QStringLiteral("15"));
  EXPECT_EQ(felhasznaloi(QStringLiteral("Webáruház feltöltés CEG") + cegId), QStringLiteral("Óránként"));
  EXPECT_EQ(ujraAllitas, 11);

  // With neither order right nor the handling right the page stays shut.
  tiltas("BEALLIT_SZ_MEGRENDELES");
  tiltas("BEALLIT_KEZELES");
  EXPECT_EQ(megrendelesLap(), nullptr);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!")});
}

// Both rights: the customer block's checks and the reference choice.
TEST_F(KapcsolatokTeszt, CustomerBlockChecksAndReference) {
  TBizonylatLap* l = megrendelesLap();
  ASSERT_TRUE(l);
  EXPECT_EQ(l->Elem<QComboBox>("ComboMegrendelesHivatkozas")->currentText(), QStringLiteral("Sorszám feltüntetése"));
  EXPECT_EQ(l->Elem<QComboBox>("ComboSzallMegrendelesHivatkozas")->currentText(),
            QStringLiteral("Iktatószám feltüntetése"));
  EXPECT_TRUE(l->Elem<QWidget>("EditMegrendelesIndulo")->hasFocus());
  // The fault is in the supplier block, yet the customer start number and the download schedule
  // must also remain unwritten. The checks have to finish before the first value is stored.
  l->Elem<QLineEdit>("EditSzallMegrendelesPeldany")->setText(QStringLiteral("0"));
  EXPECT_FALSE(mentes());
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A példányszám nem lehet 1-nél kisebb érték!")});
  EXPECT_EQ(ceg(QStringLiteral("Kezdő sorszám (MEGRENDELES)")), kNincsTarolva);
  EXPECT_EQ(felhasznaloi(QStringLiteral("Webrendelés letöltés CEG") + QString::number(Foablak().CegID)), kNincsTarolva);
  l->Elem<QLineEdit>("EditSzallMegrendelesPeldany")->setText(QStringLiteral("2"));
  l->Elem<QCheckBox>("CBMegrendelesVallHatarido")->setChecked(true);
  l->Elem<QLineEdit>("EditMegrendelesVallHatarido")->setText(QStringLiteral("5"));
  ASSERT_TRUE(mentes());
  EXPECT_EQ(ceg(QStringLiteral("Megrendelés hatarido nap")), QStringLiteral("5"));
  // The choice is stored as a short code, not as the text shown in the list.
  EXPECT_EQ(ceg(QStringLiteral("Megrendelés hivatkozás feltüntetése")), QStringLiteral("ID"));
  EXPECT_EQ(ceg(QStringLiteral("SzállMegrendelés példányszáma")), QStringLiteral("2"));
}

// The shop lists: none opens a new shop at once; one shop lists it with
// the new-shop item; 100 shops have no such item; the timers get back
// their state.
TEST_F(KapcsolatokTeszt, WebShopListsAndPausedTimers) {
  TBizonylatLap* l = megrendelesLap();
  // These pointers are fetched once and used after the page is closed and reopened, so the page
  // must keep its widgets and not build new ones.
  auto* letoltes = l->Elem<QPushButton>("BtnWebaruhaz");
  auto* feltoltes = l->Elem<QPushButton>("BtnWebaruhazFeltolt");
  auto* menu = l->Elem<QMenu>("MenuWebaruhaz");
  EXPECT_FALSE(letoltes->isEnabled());
  EXPECT_EQ(letoltes->toolTip(), QStringLiteral("Hamarosan"));
  QTest::keyClick(ablak.get(), Qt::Key_Escape);

  webaruhazAblakok();
  // The interval is a minute, long enough not to run out during the test; what counts is whether
  // the timer is active.
  letoltesTimer.start(60000);
  l = megrendelesLap();
  ASSERT_TRUE(letoltes->isEnabled());
  letoltes->click();
  // With no shop stored the click goes straight to an empty key, with no menu in between.
  EXPECT_EQ(megnyitott, QStringList{QStringLiteral("L:")});
  EXPECT_FALSE(futottNyitva);
  // Only what was running is started again: the download timer resumes, while the upload timer,
  // stopped before, stays stopped.
  EXPECT_TRUE(letoltesTimer.isActive());
  EXPECT_FALSE(feltoltesTimer.isActive());
  // Either window rests both timers.
  feltoltesTimer.start(60000);
  feltoltes->click();
  EXPECT_EQ(megnyitott.last(), QStringLiteral("F:"));
  EXPECT_FALSE(futottNyitva);
  EXPECT_TRUE(letoltesTimer.isActive());
  EXPECT_TRUE(feltoltesTimer.isActive());
  feltoltesTimer.stop();

  webaruhazak(1);
  megnyitott.clear();
  // One stored shop is enough for the download button to show a menu. It must pop up without
  // blocking, because the test goes on to read and hide it; the items can still be triggered while
  // hidden.
  letoltes->click();
  QStringList elemek;
  for (QAction* a : menu->actions()) elemek << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(elemek,
            (QStringList{QStringLiteral("Bolt 000"), QStringLiteral("-"), QStringLiteral("Új webáruház hozzáadása")}));
  menu->hide();
  EXPECT_TRUE(megnyitott.isEmpty());
  // Adding a shop asks first, and No must open nothing.
  Ui().valaszok = {QMessageBox::No};
  menu->actions().last()->trigger();
  EXPECT_TRUE(megnyitott.isEmpty());
  EXPECT_EQ(Ui().kerdesek.size(), 1u);
  menu->actions().first()->trigger();
  EXPECT_EQ(megnyitott, QStringList{QStringLiteral("L:RendXML webshopname000")});
  // With a single shop the upload button opens it directly: there is no other choice and no item
  // for a new one.
  feltoltes->click();
  EXPECT_EQ(megnyitott.last(), QStringLiteral("F:RendXML webshopname000"));

  // At 100 shops the separator disappears along with the new-shop item, so the menu holds exactly
  // 100 entries.
  webaruhazak(100);
  letoltes->click();
  menu->hide();
  EXPECT_EQ(menu->actions().size(), 100);
  EXPECT_NE(menu->actions().last()->text(), QStringLiteral("Új webáruház hozzáadása"));
  // With several shops uploading needs a choice as well, and it uses the same menu object.
  feltoltes->click();
  menu->hide();
  EXPECT_EQ(menu->actions().size(), 100);
  EXPECT_TRUE(letoltesTimer.isActive());
}

// The e-invoice button opens its window when installed; the backup folder
// takes the chosen file's folder, Cancel keeps it, "Kikapcsolva" disables.
TEST_F(KapcsolatokTeszt, EInvoiceButtonAndBackupFolder) {
  int eszamla = 0;
  BeallitasHivasok().ESzamlaBeallForm = [&eszamla] {
    ++eszamla;
    return std::make_unique<QDialog>();
  };
  // The dialog is answered with Rejected; the count below concerns the opening, not the result.
  Ui().ablakok[kAblak] = [](QDialog*) { return int(QDialog::Rejected); };
  // Replaces the fixture's window with one built while the e-invoice call is already installed.
  // Pages taken from the earlier window would be dangling after this line, so they are fetched
  // again below.
  ablak = std::make_unique<TBeallitasFoForm>();
  ablak->show();
  ablak->activateWindow();
  // Focus and key events depend on an active window, so the test waits for it before going on.
  ASSERT_TRUE(QTest::qWaitForWindowActive(ablak.get()));
  ablak->SzamlazasBeallBtnClick();
  TSzamlazasLap* szamlazas = ablak->SzamlazasPanel;
  szamlazas->ComboSzamlazasiMod->setCurrentIndex(1);
  ASSERT_TRUE(szamlazas->EszamlaBeallBtn->isEnabled());
  EXPECT_EQ(szamlazas->EszamlaBeallBtn->toolTip(), QStringLiteral("E-számla beállítások"));
  szamlazas->EszamlaBeallBtn->click();
  EXPECT_EQ(eszamla, 1);
  QTest::keyClick(ablak.get(), Qt::Key_Escape);

  ablak->KezelesBeallBtnClick();
  TKezelesLap* kezeles = ablak->KezelesPanel;
  QLineEdit* hely = kezeles->EditAutMentesHelye;
  struct Eset {
    const char* fajl;
    const char* mappa;
  };
  // The rows build on one another. A file directly under the root must give "/" and not an empty
  // text; the last row has no file, which means Cancel, and so keeps the "/" of the row before.
  const Eset esetek[] = {{"/tmp/mentesek/regi.grm", "/tmp/mentesek"}, {"/x.grm", "/"}, {"", "/"}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.fajl);
    Ui().torles();
    if (*e.fajl) Ui().fajlValaszok.push_back(QString::fromLatin1(e.fajl));
    QTest::mouseClick(hely, Qt::LeftButton);
    EXPECT_EQ(hely->text(), QString::fromLatin1(e.mappa));
    // The information message appears each time, on Cancel as well.
    ASSERT_EQ(Ui().uzenetek.size(), 1u);
    EXPECT_EQ(Ui().uzenetek[0].cim, QStringLiteral("Információ"));
  }
  // The dialog starts from the current folder joined with a sample file name. With "/" as the
  // folder the slash must not be doubled.
  EXPECT_EQ(Ui().fajlKezdopontok.back(), QStringLiteral("/példa mentésállomány.grm"));
  ASSERT_TRUE(mentes());
  EXPECT_EQ(felhasznaloi(QStringLiteral("Automatamentés útvonal")), QStringLiteral("/"));

  ablak->KezelesBeallBtnClick();
  // Switching the backup off disables both the file count and the folder at once, without a save;
  // choosing a schedule again brings the folder back.
  kezeles->ComboAutMentes->setCurrentText(QStringLiteral("Kikapcsolva"));
  EXPECT_FALSE(kezeles->ComboAutMentesFajlok->isEnabled());
  EXPECT_FALSE(hely->isEnabled());
  kezeles->ComboAutMentes->setCurrentText(QStringLiteral("Minden kilépéskor"));
  EXPECT_TRUE(hely->isEnabled());
}
