/*
 * Drives the settings window for the tax service login from opening to stored values. Each test
 * gets the window from ablakNyitas, fills it with kitoltes and calls RendbenActExecute directly,
 * then reads the messages collected by Ui() and the stored settings. The values go through field
 * checks, then a trial connection to the test peer, and are stored only when both pass.
 * Ui().torles() has to run before each attempt whose messages are counted, because the messages
 * pile up.
 */
#include <QLineEdit>
#include <QTimer>

#include "common/beallitasok.h"
#include "session/foablakablakok.h"
#include "taxauthority/navonlineszamlabeall.h"
#include "taxauthority/navtelepites.h"
#include "tests/nav/navtesztkornyezet.h"

namespace {

// Begins with a space because it is appended to another sentence. It is expected where letter case
// may be the cause and must be absent where the tax number is.
const QString kKisNagybetu = QStringLiteral(" Az adatok begépelésénél ügyeljen a kis- és nagybetűk helyes megadására!");

void kitoltes(TNAVOnlineszamlaBeallForm& a, const NavPeerFelhasznalo& f) {
  a.EditTechUser->setText(f.login);
  a.EditTechPass->setText(f.jelszo);
  a.EditXMLAlairokulcs->setText(f.alairo);
  a.EditXMLCserekulcs->setText(f.csere);
}

// The window as the opener shows it, with the opener's tax number.
std::unique_ptr<TNAVOnlineszamlaBeallForm> ablakNyitas() {
  // Installs the window's opener, which the next line calls through FoablakAblakok(); the order
  // matters.
  NavBekotesTelepitese({});
  std::unique_ptr<QDialog> d = FoablakAblakok().NavBekotesForm();
  auto* ablak = dynamic_cast<TNAVOnlineszamlaBeallForm*>(d.get());
  EXPECT_NE(ablak, nullptr);
  // Ownership passes from the QDialog pointer to the typed one returned below; without the release
  // both would delete the window.
  d.release();
  // Set before show(), as the opener does. The blanks are deliberate: the number is expected in
  // the settings without them.
  ablak->setProperty("CegAdoszam", QStringLiteral(" 12345678-2-42 "));
  ablak->show();
  return std::unique_ptr<TNAVOnlineszamlaBeallForm>(ablak);
}

}  // namespace

TEST_F(NavTeszt, SettingsWindowChecksFieldsAndStoresOnlyAfterAPassedTest) {
  const NavPeerFelhasznalo jo = NavTesztFelhasznalo();
  auto ablak = ablakNyitas();
  // Copies the good user and applies one change, so each case below has a single fault and its
  // message can have only one cause.
  const auto valtozat = [&jo](auto modositas) {
    NavPeerFelhasznalo f = jo;
    modositas(f);
    return f;
  };
  // The checks run from simple to costly: empty, length (abcde has 5 characters, 6 are needed),
  // allowed characters, then the trial connection. The last two cases have the right form and fail
  // only there: a 16 character exchange key with the wrong value, and a wrong password.
  const struct {
    NavPeerFelhasznalo f;
    QString uzenet;
  } esetek[] = {
      {valtozat([](auto& f) { f.login = QStringLiteral("  "); }), QStringLiteral("A technikai felhasználó neve nem lehet üres!")},
      {valtozat([](auto& f) { f.login = QStringLiteral("abcde"); }),
       QStringLiteral("A technikai felhasználó neve hossza nem megfelelő (min. 6, max. 15 karakter hosszú lehet)!")},
      {valtozat([](auto& f) { f.login = QStringLiteral("teszt-user"); }),
       QStringLiteral("A technikai felhasználó neve csak az angol ábécé betűit és számjegyeket tartalmazhat!")},
      {valtozat([](auto& f) { f.jelszo = QStringLiteral(" "); }), QStringLiteral("A technikai felhasználó jelszava nem lehet üres!")},
      {valtozat([](auto& f) { f.alairo.chop(1); }),
       QStringLiteral("Az XML aláírókulcs hossza nem megfelelő, pontosan 32 karaktert adjon meg!")},
      {valtozat([](auto& f) { f.csere.chop(1); }),
       QStringLiteral("Az XML cserekulcs hossza nem megfelelő, pontosan 16 karaktert adjon meg!")},
      {valtozat([](auto& f) { f.csere = QStringLiteral("fedcba9876543210"); }),
       QStringLiteral("A megadott XML cserekulcs nem megfelelő!") + kKisNagybetu},
      {valtozat([](auto& f) { f.jelszo = QStringLiteral("rossz jelszó"); }),
       QStringLiteral("A tesztkapcsolat nem sikerült!") + kKisNagybetu +
           QStringLiteral("\r\rA NAV Online számla rendszerben megadott technikai felhasználó neve és/vagy jelszava")},
  };
  for (const auto& e : esetek) {
    Ui().torles();
    kitoltes(*ablak, e.f);
    ablak->RendbenActExecute();
    // One message says why.
    ASSERT_EQ(Ui().uzenetek.size(), 1u);
    // Only the beginning is compared, since the message for a wrong password goes on after the
    // expected text.
    EXPECT_TRUE(Ui().uzenetek.back().szoveg.startsWith(e.uzenet)) << Ui().uzenetek.back().szoveg.toStdString();
    EXPECT_TRUE(ablak->isVisible());
    // A failed attempt must leave the window open and its fields editable, so that the user can
    // correct them; the next case relies on this too.
    EXPECT_TRUE(ablak->EditTechUser->isEnabled());
  }
  // Only the two complete sets reached the service; nothing was stored.
  EXPECT_EQ(Keresek().size(), 2u);
  EXPECT_TRUE(BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).isEmpty());
  EXPECT_TRUE(BeallitasOlvas(QStringLiteral("CEG_ADOSZAM"), QString()).isEmpty());

  // Blanks around the values go; Esc while the test runs does nothing.
  Ui().torles();
  NavPeerFelhasznalo tagolt = jo;
  tagolt.login = QLatin1Char(' ') + jo.login + QLatin1Char(' ');
  tagolt.jelszo = QLatin1Char(' ') + jo.jelszo + QLatin1Char(' ');
  kitoltes(*ablak, tagolt);
  // Changed from its default so that the 0 stored below can be told from the 1 of the untouched
  // box.
  ablak->CBVevoCimOnline->setChecked(false);
  // Holds the peer's answer back so that the timer's reject() at 300 ms arrives while the trial is
  // still running. RendbenActExecute has to process events while it waits, or the timer could not
  // fire.
  peer.Mod({{QStringLiteral("tokenExchange"), QJsonObject{{QStringLiteral("kesleltetes"), 1}}}});
  QTimer::singleShot(300, ablak.get(), [&ablak] { ablak->reject(); });
  ablak->RendbenActExecute();
  EXPECT_EQ(ablak->result(), QDialog::Accepted);
  ASSERT_EQ(Ui().uzenetek.size(), 1u);
  EXPECT_EQ(Ui().uzenetek[0].szoveg, QStringLiteral("A NAV bekötés sikeresen befejeződött!"));
  EXPECT_EQ(Ui().uzenetek[0].cim, QStringLiteral("Információ"));
  // Read raw, all four secrets must carry the prefix of the encrypted form; the tax number and the
  // two switches are stored as plain text.
  for (const char* kulcs : {"NAVONLINE-USER", "NAVONLINE-PASSWORD", "NAVONLINE-XMLALAIRO", "NAVONLINE-XMLCSERE"})
    EXPECT_TRUE(BeallitasOlvas(QLatin1String(kulcs), QString()).startsWith(QLatin1String("aes256gcm2:"))) << kulcs;
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("CEG_ADOSZAM"), QString()), QStringLiteral("12345678-2-42"));
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("NAVONLINE-VEVOTAXCHECKINV"), QString()), QStringLiteral("1"));
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("NAVONLINE-VEVOCIMCHECKINV"), QString()), QStringLiteral("0"));
  // A fresh object forgets anything held in memory, so the values compared next must have been
  // loaded from the settings and decrypted. They equal the originals without the blanks typed
  // around them.
  NavKomm() = TNavKommunikacio{};
  ASSERT_TRUE(NavKomm().FuncNAVCOMMInit(true));
  EXPECT_EQ(NavKomm().Felhasznalo.login, jo.login);
  EXPECT_EQ(NavKomm().Felhasznalo.jelszo, jo.jelszo);
  EXPECT_EQ(NavKomm().NavXMLCsere, jo.csere);

  // Opened again: the stored values, the password and both keys masked.
  auto masodik = ablakNyitas();
  EXPECT_EQ(masodik->EditTechUser->text(), jo.login);
  EXPECT_EQ(masodik->EditTechUser->echoMode(), QLineEdit::Normal);
  for (const QLineEdit* titkos : {masodik->EditTechPass, masodik->EditXMLAlairokulcs, masodik->EditXMLCserekulcs})
    EXPECT_EQ(titkos->echoMode(), QLineEdit::Password) << titkos->objectName().toStdString();
  EXPECT_EQ(masodik->EditXMLCserekulcs->text(), jo.csere);
  EXPECT_FALSE(masodik->CBVevoCimOnline->isChecked());
}

// The height leaves 60 pixels of the screen free, so on 1024 x 600 the window may be at most 540
// high.
TEST_F(NavTeszt, SettingsWindowFitsSmallScreens) {
  auto ablak = ablakNyitas();
  for (const QSize kepernyo : {QSize(1024, 600), QSize(1280, 800)}) {
    const QSize meret = ablak->sizeHint();
    EXPECT_LE(meret.width(), kepernyo.width());
    EXPECT_LE(meret.height(), kepernyo.height() - 60);
    ablak->resize(meret);
    // Optional: when the variable is set, its value is the start of the picture's path, with
    // -1024.png or -1280.png added. Unset, nothing is written.
    const QString kep = qEnvironmentVariable("LOMVARA_NAV_KEP");
    if (!kep.isEmpty())
      ablak->grab().save(kep + QStringLiteral("-%1.png").arg(kepernyo.width()));
  }
}

// The test takes the tax number the opener shows, not the stored one; a
// tax number the technical user does not belong to is named, without
// blaming the letter case.
TEST_F(NavTeszt, SettingsWindowTestsTheTaxNumberShown) {
  // The stored number differs from the one shown, so the message at the end of the first attempt
  // tells which of them was tested.
  ASSERT_TRUE(BeallitasIr(QStringLiteral("CEG_ADOSZAM"), QStringLiteral("11111111-2-42")));
  auto ablak = ablakNyitas();
  ablak->setProperty("CegAdoszam", QStringLiteral("99999999-2-42"));
  // The window is already open with the number from ablakNyitas; it is hidden and shown again so
  // that it takes up the changed property.
  ablak->hide();
  ablak->show();
  kitoltes(*ablak, NavTesztFelhasznalo());
  Ui().torles();
  ablak->RendbenActExecute();
  ASSERT_EQ(Ui().uzenetek.size(), 1u);
  const QString uzenet = Ui().uzenetek[0].szoveg;
  EXPECT_TRUE(uzenet.startsWith(QStringLiteral("A tesztkapcsolat nem sikerült!\r\rA számla kiállító adószámához nem "
                                               "tartozik a megadott login névvel technikai felhasználó")))
      << uzenet.toStdString();
  EXPECT_TRUE(uzenet.endsWith(QStringLiteral("\r\rA tesztelt adószám: 99999999-2-42")));
  EXPECT_FALSE(uzenet.contains(kKisNagybetu));
  EXPECT_TRUE(ablak->isVisible());
  // The failed trial must not touch the stored number.
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("CEG_ADOSZAM"), QString()), QStringLiteral("11111111-2-42"));

  // The tax number shown is the user's: tested and saved with the login.
  ablak->setProperty("CegAdoszam", QStringLiteral("12345678-2-42"));
  ablak->hide();
  ablak->show();
  // The fields are filled again after the window is reshown, so the attempt does not depend on
  // what showing it does to them.
  kitoltes(*ablak, NavTesztFelhasznalo());
  Ui().torles();
  ablak->RendbenActExecute();
  EXPECT_EQ(ablak->result(), QDialog::Accepted);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A NAV bekötés sikeresen befejeződött!")});
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("CEG_ADOSZAM"), QString()), QStringLiteral("12345678-2-42"));
}
