/*
 * Drives the e-invoice settings window through its fields and checks what it shows, refuses and
 * stores. Settings are written to the store before a window opens; the window is then edited and
 * either saved with RendbenActExecute or dropped with reject. The fixture's peer answers the
 * connection test, and the length of its log tells whether a login reached it. Ui() records
 * messages and questions, takes answers queued in advance, and is emptied with torles() between
 * steps so that each comparison sees only its own messages.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "common/beallitasok.h"
#include "common/cegtitok.h"
#include "platform/registry/registry.h"
#include "settings/beallitashivasok.h"
#include "taxauthority/edikuldes.h"
#include "taxauthority/editelepites.h"
#include "taxauthority/eszamlabeall.h"
#include "tests/edi/editesztkornyezet.h"

namespace {

// The window as the settings window's button opens it.
std::unique_ptr<TESzamlaBeallForm> ablakNyitas() {
  EDITelepites();
  std::unique_ptr<QDialog> d = BeallitasHivasok().ESzamlaBeallForm();
  auto* ablak = dynamic_cast<TESzamlaBeallForm*>(d.get());
  EXPECT_NE(ablak, nullptr);
  // release() gives up ownership without deleting; the pointer returned below takes over the same
  // object under its derived type, so it is deleted exactly once.
  d.release();
  ablak->show();
  // hasFocus() is true only in the active window, so the focus checks on EDIUser and EdiHost
  // depend on this wait.
  QApplication::setActiveWindow(ablak);
  EXPECT_TRUE(QTest::qWaitForWindowActive(ablak));
  return std::unique_ptr<TESzamlaBeallForm>(ablak);
}

// Reads the raw setting and opens it with the binding made from the same key name. It expects the
// current storage form, so a value left in the old form fails even if it can be read. An empty
// result is accepted, which the EDI-off case uses.
QString taroltTitok(const char* kulcs) {
  const QString tarolt = BeallitasOlvas(QLatin1String(kulcs), QString());
  const TitokEredmeny e = TitokFeltaras(tarolt, CegTitokKotes(QLatin1String(kulcs)));
  EXPECT_TRUE(e.sikeres && !e.regiForma) << kulcs;
  return e.ertek;
}

}  // namespace

TEST_F(EdiTeszt, SettingsWindowShowsTheStoredSetUp) {
  ASSERT_TRUE(BeallitasIr(QStringLiteral("CEG_ADOSZAM"), QStringLiteral("12345678-2-42")));
  // A mode the window does not know must fall back to the first entry, index 0.
  ASSERT_TRUE(BeallitasIr(QStringLiteral("EDI_SZAMLAZAS_KULDESIMOD"), QStringLiteral("valami")));
  auto ablak = ablakNyitas();
  EXPECT_EQ(ablak->windowTitle(), QStringLiteral("E-számla beállítások"));
  EXPECT_EQ(ablak->StatuszLabel->text(), QStringLiteral("BEKAPCSOLVA"));
  EXPECT_TRUE(ablak->CBEdi->isChecked());
  EXPECT_EQ(ablak->KuldesiModCombo->currentIndex(), 0);
  EXPECT_EQ(ablak->EDIUser->text(), kEdiFelhasznalo);
  EXPECT_EQ(ablak->EDIPassword->text(), kEdiJelszo);
  EXPECT_EQ(ablak->EDIPassword->echoMode(), QLineEdit::Password);
  EXPECT_FALSE(ablak->NyomtatoCombo->isEnabled());
  EXPECT_TRUE(ablak->EdiHost->isHidden());
  EXPECT_TRUE(ablak->EdiPortLabel->isHidden());
  // Of the modes tried here, index 2 is the one that enables the printer list, which was disabled
  // at index 0.
  ablak->KuldesiModCombo->setCurrentIndex(2);
  EXPECT_TRUE(ablak->NyomtatoCombo->isEnabled());
  EXPECT_EQ(ablak->NyomtatoCombo->currentText(), QStringLiteral("Alapértelmezett"));
  ablak->reject();

  ASSERT_TRUE(BeallitasIr(QStringLiteral("CEG_ADOSZAM"), QStringLiteral("ATU12345678")));
  ASSERT_TRUE(BeallitasIr(QStringLiteral("EDI_SZAMLAZAS"), QStringLiteral("0")));
  // The new window is opened first, and the assignment then deletes the rejected one. It has to be
  // a new window to pick up the two settings just written.
  ablak = ablakNyitas();
  EXPECT_EQ(ablak->StatuszLabel->text(), QStringLiteral("KIKAPCSOLVA (NEM ELÉRHETŐ)"));
  EXPECT_EQ(ablak->EDIUser->text(), QString()) << "EDI off shows no account";
  EXPECT_FALSE(ablak->EDIUser->isEnabled());
  QTest::keyClick(ablak.get(), Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(ablak->EdiHost->isHidden()) << "the host shows only while EDI is ticked";
}

TEST_F(EdiTeszt, SettingsWindowSavesOnlyAfterAPassedConnectionTest) {
  // Stored as PDF while the window is set to index 0, which saves as ZIP: the stored mode thus
  // tells a refused save from a completed one.
  ASSERT_TRUE(BeallitasIr(QStringLiteral("EDI_SZAMLAZAS_KULDESIMOD"), QStringLiteral("PDF")));
  const size_t bejelentkezesek = peer.Naplo().size();
  auto ablak = ablakNyitas();
  ablak->KuldesiModCombo->setCurrentIndex(0);
  ablak->EDIPassword->setText(QStringLiteral("rossz"));
  ablak->RendbenActExecute();
  EXPECT_TRUE(ablak->isVisible());
  EXPECT_EQ(Ui().szovegek(), QStringList{"sFTP kapcsolat sikertelen bejelentkezés: hibás felhasználónév vagy jelszó!"});
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("EDI_SZAMLAZAS_KULDESIMOD"), QString()), QStringLiteral("PDF"));
  EXPECT_EQ(taroltTitok("EDI_SZAMLAZAS-PASSWORD"), kEdiJelszo);

  Ui().torles();
  ablak->EDIUser->clear();
  ablak->RendbenActExecute();
  EXPECT_EQ(Ui().szovegek(), QStringList{"Kérem, adja meg a felhasználónevet!"});
  EXPECT_TRUE(ablak->EDIUser->hasFocus());

  Ui().torles();
  // The line break in front and the blank and newline behind must be gone from the stored name,
  // which is compared with the bare kEdiFelhasznalo below.
  ablak->EDIUser->setText(QStringLiteral("\r\n") + kEdiFelhasznalo + QStringLiteral(" \n"));
  ablak->EDIPassword->setText(kEdiJelszo);
  ablak->RendbenActExecute();
  EXPECT_FALSE(ablak->isVisible()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(ablak->result(), QDialog::Accepted);
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("EDI_SZAMLAZAS_KULDESIMOD"), QString()), QStringLiteral("ZIP"));
  EXPECT_NE(BeallitasOlvas(QStringLiteral("EDI_SZAMLAZAS-PASSWORD"), QString()), kEdiJelszo) << "never in clear";
  // Base64 of the password would pass the check above and still be readable by anyone, so it is
  // ruled out separately.
  EXPECT_NE(BeallitasOlvas(QStringLiteral("EDI_SZAMLAZAS-PASSWORD"), QString()), QString::fromLatin1(kEdiJelszo.toUtf8().toBase64()));
  EXPECT_EQ(taroltTitok("EDI_SZAMLAZAS-USER"), kEdiFelhasznalo);
  EXPECT_EQ(taroltTitok("EDI_SZAMLAZAS-PASSWORD"), kEdiJelszo);
  // Stops here if nothing was logged, as back() on an empty log is undefined. The last entry
  // belongs to the final attempt, the one that had to succeed.
  ASSERT_GT(peer.Naplo().size(), bejelentkezesek);
  EXPECT_TRUE(peer.Naplo().back().value(QStringLiteral("sikeres")).toBool());
}

TEST_F(EdiTeszt, SettingsWindowWritesHostAndPortOnlyWhenShown) {
  const QString port = QString::number(peer.Port());
  auto ablak = ablakNyitas();
  // Hidden, the field is tested but not written; the test's first contact
  // with that host asks for its key.
  ablak->EdiHost->setText(QStringLiteral("localhost"));
  // Answers the host key question; it must be queued before the save, which asks it while running.
  Ui().valaszok = {QMessageBox::Yes};
  ablak->RendbenActExecute();
  EXPECT_EQ(Ui().kerdesek.size(), 1u);
  EXPECT_FALSE(ablak->isVisible()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("EDI_SZAMLAZAS-HOST"), QString()), QStringLiteral("127.0.0.1"));

  // A port that is not one becomes 22 before the test (nothing listens there).
  for (const char* rossz : {"0", "", "65536", "99999", "abc", "2x2"}) {
    // The values cover zero, empty, one above the highest port (65535), a larger number, and text
    // with and without digits.
    Ui().torles();
    ablak = ablakNyitas();
    QTest::keyClick(ablak.get(), Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_FALSE(ablak->EdiHost->isHidden());
    EXPECT_TRUE(ablak->EdiHost->hasFocus());
    ablak->EdiPort->setText(QLatin1String(rossz));
    // Runs the check alone, without the save: it fails, the field is corrected to 22, and the
    // stored port stays as it was.
    EXPECT_FALSE(ablak->EllenorzesOK()) << rossz;
    EXPECT_EQ(ablak->EdiPort->text(), QStringLiteral("22")) << rossz;
    EXPECT_EQ(BeallitasOlvas(QStringLiteral("EDI_SZAMLAZAS-PORT"), QString()), port);
    ablak->reject();
  }

  Ui().torles();
  ablak = ablakNyitas();
  QTest::keyClick(ablak.get(), Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
  ablak->EdiHost->setText(QStringLiteral("localhost"));
  ablak->RendbenActExecute();
  EXPECT_FALSE(ablak->isVisible()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("EDI_SZAMLAZAS-HOST"), QString()), QStringLiteral("localhost"));
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("EDI_SZAMLAZAS-PORT"), QString()), port);
  EXPECT_TRUE(EDIKulcsElfogadva(QStringLiteral("localhost"), port));
  // torles() emptied the questions above, so this shows that the key accepted for localhost and
  // this port in the first save is not asked for again.
  EXPECT_TRUE(Ui().kerdesek.empty()) << "accepted once";
}

TEST_F(EdiTeszt, SettingsWindowSavesEdiOffWithoutATest) {
  const size_t bejelentkezesek = peer.Naplo().size();
  // With this port a connection test could not reach the peer; a save without messages and with an
  // unchanged log shows that none was run.
  ASSERT_TRUE(BeallitasIr(QStringLiteral("EDI_SZAMLAZAS-PORT"), QStringLiteral("1")));
  auto ablak = ablakNyitas();
  ablak->CBEdi->click();
  ablak->KuldesiModCombo->setCurrentIndex(2);
  EXPECT_EQ(ablak->EDIUser->text(), QString()) << "a mode change while off empties the account";
  ablak->RendbenActExecute();
  EXPECT_FALSE(ablak->isVisible());
  EXPECT_TRUE(Ui().uzenetek.empty());
  EXPECT_EQ(peer.Naplo().size(), bejelentkezesek);
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("EDI_SZAMLAZAS"), QString()), QStringLiteral("0"));
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("EDI_SZAMLAZAS_KULDESIMOD"), QString()), QStringLiteral("BASWARE"));
  EXPECT_EQ(taroltTitok("EDI_SZAMLAZAS-USER"), QString());
}

TEST_F(EdiTeszt, SettingsWindowNeedsItsRight) {
  Foablak().FelhasznaloID = 2;
  // A row in this table takes a right away: user 2 is denied the function, and the hook then
  // returns null with a message instead of a window.
  Sql(RendszerConnection, QStringLiteral("insert into JOGOSULTSAGOK (CEGID, FELHASZNALOID, LETILTOTTFUNKCIO) "
                                         "values (%1, 2, 'BEALLIT_SZAMLAZAS')")
                              .arg(Foablak().CegID));
  EDITelepites();
  EXPECT_EQ(BeallitasHivasok().ESzamlaBeallForm(), nullptr);
  EXPECT_EQ(Ui().szovegek(), QStringList(QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!")));
}

// A typed host or port takes the stored password out of its field: the
// connection test never sends it there; typed again, it is sent.
TEST_F(EdiTeszt, SettingsWindowSendsNoStoredPasswordToATypedHost) {
  const size_t bejelentkezesek = peer.Naplo().size();
  auto ablak = ablakNyitas();
  QTest::keyClick(ablak.get(), Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
  ablak->EdiHost->selectAll();
  // Key clicks make QLineEdit emit textEdited, which setText does not; that is why the earlier
  // cases could set the host and keep the password.
  QTest::keyClicks(ablak->EdiHost, QStringLiteral("localhost"));
  EXPECT_EQ(ablak->EDIPassword->text(), QString());
  // This Yes stays unused: the save stops at the missing password before any contact, so no key
  // question comes up and the log does not grow.
  Ui().valaszok = {QMessageBox::Yes};
  ablak->RendbenActExecute();
  EXPECT_TRUE(ablak->isVisible());
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A kiszolgáló adatai megváltoztak, ezért kérem, adja meg újra a "
                                                        "jelszót!")});
  EXPECT_TRUE(Ui().kerdesek.empty());
  EXPECT_EQ(peer.Naplo().size(), bejelentkezesek);
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("EDI_SZAMLAZAS-HOST"), QString()), QStringLiteral("127.0.0.1"));

  // A password typed before the port is edited stays.
  Ui().torles();
  // Unlike setText, insert() counts as an edit, so the window sees a password entered anew and
  // keeps it when the port is typed afterwards.
  ablak->EDIPassword->insert(kEdiJelszo);  // as typed
  ablak->EdiPort->selectAll();
  QTest::keyClicks(ablak->EdiPort, QString::number(peer.Port()));
  Ui().valaszok = {QMessageBox::Yes};
  ablak->RendbenActExecute();
  EXPECT_FALSE(ablak->isVisible()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("EDI_SZAMLAZAS-HOST"), QString()), QStringLiteral("localhost"));
  ASSERT_GT(peer.Naplo().size(), bejelentkezesek);
  EXPECT_TRUE(peer.Naplo().back().value(QStringLiteral("sikeres")).toBool());
}
