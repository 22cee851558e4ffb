// The login and company choice window.
#include <QCryptographicHash>
#include <QLineEdit>
#include <QListWidget>
#include <QPasswordDigestor>

#include "app/bejelentkezes.h"
#include "app/jelszo.h"
#include "platform/registry/registry.h"
#include "session/jogkorlat.h"
#include "tests/support/teszt.h"

// Drives the login window in its two modes, FELHASZNALOK for the account and CEGEK for the
// company, against a test system database. Each test sets Mod before show(), runs the OK action
// and reads the outcome from the dialog or its widgets, the session in Foablak(), the messages in
// Ui() or the registry. The fixture adds two accounts behind the administrator, so O'Neil gets ID
// 2 and the deleted one ID 3; the tests count on this order.
class Bejelentkezes : public AdatbazisTeszt {
 protected:
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    RendszerAdatbazis(false);
    for (const auto& [login, pw] : {std::pair{QStringLiteral("O'Neil"), QStringLiteral("a'b")},
                                    std::pair{QStringLiteral("Torolt-DELETED-1"), QStringLiteral("x")}})
      Lekerdezes(RendszerConnection)
          .ExecSQL(QStringLiteral("insert into FELHASZNALOK (LOGINNAME, PASSWORD, FULLNAME) values (?, ?, 'Teszt')"),
                   {login, JelszoHash(pw)});
  }
  // Calls the OK action without exec(), so a refused try leaves the window open for the next one.
  // QDialog keeps its last result: on a shared form the tries that must fail come before the one
  // that succeeds, or they could still read Accepted.
  bool tryLogin(TBejelentkezesForm& form, const QString& login, const QString& pw) {
    form.EditLogin->setText(login);
    form.EditPassword->setText(pw);
    form.RendbenActExecute();
    return form.result() == QDialog::Accepted;
  }
};

TEST_F(Bejelentkezes, LoginMode) {
  TBejelentkezesForm form;
  form.Mod = QStringLiteral("FELHASZNALOK");
  form.show();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Bejelentkezés"));
  EXPECT_EQ(form.EditLogin->text(), QStringLiteral("Rendszergazda"));
  EXPECT_FALSE(tryLogin(form, QStringLiteral("Rendszergazda"), QStringLiteral("rossz")));
  // The password is right here, so the refusal comes from the mark in the name. It gives the same
  // text as a wrong password, hence two equal messages.
  EXPECT_FALSE(tryLogin(form, QStringLiteral("Torolt-DELETED-1"), QStringLiteral("x")));
  EXPECT_EQ(Ui().szovegek(), QStringList(2, QStringLiteral("A felhasználónév és jelszó páros nem megfelelő!")));
  EXPECT_TRUE(form.isVisible());
  // The session takes the stored spelling, O'Neil, while the registry remembers the name as typed,
  // o'neil.
  EXPECT_TRUE(tryLogin(form, QStringLiteral("o'neil"), QStringLiteral("a'b")));
  EXPECT_EQ(Foablak().FelhasznaloLoginNev, QStringLiteral("O'Neil"));
  EXPECT_EQ(Foablak().FelhasznaloID, 2);
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Legutolsó felhasználó"), QString()),
            QStringLiteral("o'neil"));
}

// The name compares as the own-document rule compares it: trimmed, in any
// case. Of two accounts stored before names were trimmed that only blanks
// tell apart, the one typed exactly is tried first and the password
// decides; the session carries the account's stored name.
TEST_F(Bejelentkezes, TheNameComparesTrimmedInAnyCase) {
  for (const auto& [login, pw] : {std::pair{QStringLiteral(" Kiss"), QStringLiteral("elso")},
                                  std::pair{QStringLiteral("KISS "), QStringLiteral("masodik")}})
    Lekerdezes(RendszerConnection)
        .ExecSQL(QStringLiteral("insert into FELHASZNALOK (LOGINNAME, PASSWORD, FULLNAME) values (?, ?, 'Teszt')"),
                 {login, JelszoHash(pw)});
  // The two accounts above get IDs 4 and 5; an id of 0 means refused. "KISS " with "elso" shows
  // the order: account 5 matches exactly and is tried first, its password fails, then 4 opens.
  // Plain "kiss" matches neither exactly, so the password alone picks 4 or 5.
  const struct {
    const char* login;
    const char* jelszo;
    int id;
  } esetek[] = {{"o'neil ", "a'b", 2}, {" O'NEIL", "a'b", 2},      {"kiss", "elso", 4},
                {"kiss", "masodik", 5}, {"KISS ", "elso", 4},     {" Kiss", "masodik", 5},
                {"kiss", "rossz", 0},   {"Torolt-DELETED-1 ", "x", 0}};
  for (const auto& e : esetek) {
    SCOPED_TRACE(std::string(e.login) + " " + e.jelszo);
    // The session outlives the form: without this a refused case would still show the ID of the
    // case before.
    Foablak().FelhasznaloID = 0;
    Ui().torles();
    TBejelentkezesForm form;
    form.Mod = QStringLiteral("FELHASZNALOK");
    form.show();
    EXPECT_EQ(tryLogin(form, QString::fromLatin1(e.login), QString::fromLatin1(e.jelszo)), e.id != 0);
    EXPECT_EQ(Foablak().FelhasznaloID, e.id);
    if (e.id != 0)
      EXPECT_TRUE(LoginNevEgyezik(Foablak().FelhasznaloLoginNev, QString::fromLatin1(e.login)));
  }
}

TEST_F(Bejelentkezes, CompanyMode) {
  for (const char* nev : {"Alfa", "Béta", "Gamma"})
    Lekerdezes(RendszerConnection)
        .ExecSQL(QStringLiteral("insert into CEGEK (CEGNEV, ADATBAZIS) values (?, ?)"),
                 {QString::fromUtf8(nev), QStringLiteral("qx_lomvaprg_") + QString::fromUtf8(nev).left(1)});
  // Denies company 3, Gamma, to user 2, who is then set as logged in by hand because no login runs
  // in this test.
  Sql(RendszerConnection, QStringLiteral("insert into JOGOSULTSAGOK (CEGID, FELHASZNALOID, LETILTOTTFUNKCIO) values (3, 2, 'CEG_BELEPES')"));
  Foablak().FelhasznaloID = 2;
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Legutolsó cég"), QStringLiteral("3"));
  TBejelentkezesForm form;
  form.Mod = QStringLiteral("CEGEK");
  form.show();
  ASSERT_EQ(form.CegekLista->count(), 2);  // the denied company is left out
  EXPECT_EQ(form.CegekLista->item(1)->text(), QStringLiteral("Béta"));
  form.RendbenActExecute();  // the remembered company is gone: nothing selected
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Kérem, válasszon ki egy céget!")});
  // Rows count from zero, so this is Béta, company 2; accepting it replaces the remembered 3 in
  // the registry.
  form.CegekLista->setCurrentRow(1);
  form.RendbenActExecute();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(Foablak().CegID, 2);
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Legutolsó cég"), QString()), QStringLiteral("2"));
}

TEST_F(Bejelentkezes, UnverifiedServerConnectionIsWarnedAbout) {
  const QString adatforras = Foablak().Adatforras;
  // A remote server warns while no root certificate is set; LOCALHOST does not warn even without
  // one. Both window modes must agree.
  const struct {
    const char* adatforras;
    QString ca;
    bool figyelmeztet;
  } esetek[] = {
      {"DBSERVER\\TERVANIX", QString(), true},
      {"DBSERVER\\TERVANIX", QStringLiteral("/etc/lomvara/lomvara-ca.crt"), false},
      {"LOCALHOST\\TERVANIX", QString(), false},
  };
  for (const auto& e : esetek) {
    Foablak().Adatforras = QString::fromLatin1(e.adatforras);
    RegistryIr(false, QString(), QStringLiteral("SQLSSLROOTCERT"), e.ca);
    for (const char* mod : {"FELHASZNALOK", "CEGEK"}) {
      TBejelentkezesForm form;
      form.Mod = QLatin1String(mod);
      form.show();
      EXPECT_EQ(form.TitkositasFigyelmeztetes->isVisible(), e.figyelmeztet) << e.adatforras << mod;
      // With the variable set, the warned windows are also saved as pictures: a value of /tmp/kep
      // gives /tmp/kep-CEGEK.png.
      const QString kep = qEnvironmentVariable("LOMVARA_BEJELENTKEZES_KEP");
      if (e.figyelmeztet && !kep.isEmpty())
        form.grab().save(kep + QLatin1Char('-') + QLatin1String(mod) + QStringLiteral(".png"));
    }
  }
  // Both settings live outside the form, so they are put back at the end.
  RegistryIr(false, QString(), QStringLiteral("SQLSSLROOTCERT"), QString());
  Foablak().Adatforras = adatforras;
}

// New hashes take 600,000 rounds; a stored hash of fewer rounds still opens
// and is made again with them at the login; a wrong password changes nothing.
TEST_F(Bejelentkezes, OlderHashesRiseToTodaysRoundsAtLogin) {
  EXPECT_TRUE(JelszoHash(QStringLiteral("titok")).startsWith(QStringLiteral("pbkdf2-sha256$600000$")));
  // The older hash is built by hand in the stored form: scheme, rounds, salt and key parted by $,
  // the last two in Base64. The rounds in the text must equal those given to the derivation,
  // 60000, or the password would not match.
  const QByteArray salt("0123456789abcdef");
  const QString regi = QStringLiteral("pbkdf2-sha256$60000$") + QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') +
                       QString::fromLatin1(QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, "régi", salt,
                                                                              60000, 32)
                                               .toBase64());
  Lekerdezes(RendszerConnection)
      .ExecSQL(QStringLiteral("update FELHASZNALOK set PASSWORD = ? where LOGINNAME = 'O''Neil'"), {regi});
  const auto tarolt = [] {
    Lekerdezes q(RendszerConnection);
    q.Open(QStringLiteral("select PASSWORD from FELHASZNALOK where LOGINNAME = 'O''Neil'"));
    return q.AsString(QStringLiteral("PASSWORD"));
  };
  // Checks the handmade hash first, so that a failure further down points to the login and not to
  // its format.
  EXPECT_TRUE(JelszoEgyezik(QStringLiteral("régi"), regi));
  TBejelentkezesForm form;
  form.Mod = QStringLiteral("FELHASZNALOK");
  form.show();
  EXPECT_FALSE(tryLogin(form, QStringLiteral("O'Neil"), QStringLiteral("rossz")));
  EXPECT_EQ(tarolt(), regi);
  EXPECT_TRUE(tryLogin(form, QStringLiteral("O'Neil"), QStringLiteral("régi")));
  EXPECT_TRUE(tarolt().startsWith(QStringLiteral("pbkdf2-sha256$600000$")));
  EXPECT_TRUE(JelszoEgyezik(QStringLiteral("régi"), tarolt()));
}
