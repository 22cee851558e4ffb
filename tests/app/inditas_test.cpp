// Start-up: system database, login, company choice and entry.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/adatbazisletrehozas.h"
#include "app/bejelentkezes.h"
#include "app/cegekmod.h"
#include "app/jelszo.h"
#include "app/mainform.h"
#include "platform/ui/linkcimke.h"
#include "app/scriptform.h"
#include "common/beallitasok.h"
#include "common/datumido.h"
#include "platform/registry/registry.h"
#include "tests/support/teszt.h"

namespace {

// Plays the user in a window the program opens: Ui().ablakok holds such functions by window class
// name. The cast is unchecked, so this belongs under TCegekModForm only. It clicks OK and hands on
// the form's own result instead of a fixed Accepted.
int fillCompanyEditor(QDialog* d, const QString& nev) {
  auto* form = static_cast<TCegekModForm*>(d);
  form->DBCegekCegnev->setText(nev);
  form->OKBtn->click();
  return form->result();
}

// The counterpart for TBejelentkezesForm in its account mode; a failed login likewise returns the
// form's own result.
int logIn(QDialog* d, const QString& login, const QString& jelszo) {
  auto* form = static_cast<TBejelentkezesForm*>(d);
  form->EditLogin->setText(login);
  form->EditPassword->setText(jelszo);
  form->RendbenBtn->click();
  return form->result();
}

}  // namespace

// Tests the start-up, mostly whole through FormCreate, on a database prepared as each test needs.
// A handler for an expected window must be registered before start(); Ui().megnyitottAblakok then
// tells which windows opened.
class Inditas : public AdatbazisTeszt {
 protected:
  // The parameters run login, full name, password, but the values are bound in column order:
  // login, password hash, full name.
  void addUser(const QString& login, const QString& full, const QString& jelszo) {
    Lekerdezes(RendszerConnection)
        .ExecSQL(QStringLiteral("insert into FELHASZNALOK (LOGINNAME, PASSWORD, FULLNAME) values (?, ?, ?)"),
                 {login, JelszoHash(jelszo), full});
  }
  // Start-up as the program runs it, from the machine settings only.
  bool start(TMainForm& main, const QStringList& args = {}) {
    // Closes the connections used while preparing the data, so that FormCreate has to connect by
    // itself.
    KapcsolatBontas(RendszerConnection);
    KapcsolatBontas(MainConnection);
    return main.FormCreate(args);
  }
};

// No database is prepared, so the start-up makes the system database with one account that has no
// password. That is why the company editor opens but no login window.
TEST_F(Inditas, EmptyServerCreatesSystemDatabaseAndFirstCompany) {
  Ui().ablakok[QStringLiteral("TCegekModForm")] = [](QDialog* d) { return fillCompanyEditor(d, QStringLiteral("Első Kft.")); };
  TMainForm main;
  ASSERT_TRUE(start(main));
  EXPECT_EQ(main.FelhasznaloTeljesNev, QStringLiteral("Rendszergazda"));
  // isVisibleTo tells whether the label would appear together with main, so the answer does not
  // depend on main being on the screen.
  EXPECT_TRUE(main.LabelCegKarb->isVisibleTo(&main));
  EXPECT_EQ(main.FeliratCegnev->toolTip(), QStringLiteral("Első Kft."));
  EXPECT_EQ(SqlSzam(RendszerConnection, QStringLiteral("select count(*) from FELHASZNALOK where PASSWORD = ''")), 1);
  // The database name drops the ő, the blank and the dot of the company name: "Első Kft." leaves
  // ElsKft after the prefix.
  EXPECT_EQ(Kapcsolat(MainConnection).databaseName(), QStringLiteral("qx_lomvaprg_ElsKft"));
  EXPECT_TRUE(TablaLetezik(MainConnection, QStringLiteral("BEALLITASOK")));
  // No company address yet: the settings reminder shows, and names where
  // the link with the tax authority is made.
  EXPECT_TRUE(main.FigyelemShape->isVisibleTo(&main));
  EXPECT_TRUE(main.FigyelemLabel->text().contains(QStringLiteral("Beállítások \\ Céges címadatok \\ NAV bekötés")));
  EXPECT_EQ(Ui().megnyitottAblakok, std::vector<QString>{QStringLiteral("TCegekModForm")});
}

TEST_F(Inditas, OneUserAndOneCompanyOpenNoWindow) {
  RendszerAdatbazis(false);
  Ceg(QStringLiteral("Teszt Kft"));
  BeallitasIr(QStringLiteral("CEG_CIM"), QStringLiteral("Fő utca 1."));
  TMainForm main;
  ASSERT_TRUE(start(main));
  EXPECT_TRUE(Ui().megnyitottAblakok.empty());
  EXPECT_TRUE(Ui().uzenetek.empty()) << Ui().szovegek().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(main.CegID, 1);
  EXPECT_FALSE(main.FigyelemShape->isVisibleTo(&main));
  EXPECT_FALSE(main.LabelCegValasztas->isVisibleTo(&main));
  // The administrator's header links open the users window.
  EXPECT_TRUE(main.LabelUserKarb->isVisibleTo(&main));
  EXPECT_FALSE(main.LabelJelszoMod->isVisibleTo(&main));
  // Registered only after the start was seen to open nothing, so the one entry checked below comes
  // from the link.
  Ui().ablakok[QStringLiteral("TFelhasznalokForm")] = [](QDialog*) { return int(QDialog::Rejected); };
  Q_EMIT main.LabelUserKarb->Click();
  EXPECT_EQ(Ui().megnyitottAblakok, std::vector<QString>{QStringLiteral("TFelhasznalokForm")});
}

TEST_F(Inditas, OnlyDeletedUsersEndTheProgram) {
  RendszerAdatbazis(false);
  // The row of the only account stays, but with the mark in its login name it no longer counts as
  // a user.
  Sql(RendszerConnection, QStringLiteral("update FELHASZNALOK set LOGINNAME = 'Rendszergazda-DELETED-1'"));
  TMainForm main;
  EXPECT_FALSE(start(main));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A program futtatásához legalább 1 felhasználó rögzítése szükséges!")});
}

TEST_F(Inditas, CompanyChoiceByRole) {
  RendszerAdatbazis(false);
  // No company, a non-administrator logs in: refused, even when he is
  // called "Rendszergazda".
  addUser(QStringLiteral("jozsi"), QStringLiteral("Rendszergazda"), QStringLiteral("t'itok"));
  // With two accounts the program has to ask who logs in. The name typed in capitals finds jozsi,
  // and the session carries the stored spelling.
  Ui().ablakok[QStringLiteral("TBejelentkezesForm")] = [](QDialog* d) {
    return logIn(d, QStringLiteral("JOZSI"), QStringLiteral("t'itok"));
  };
  {
    TMainForm main;
    EXPECT_FALSE(start(main));
    EXPECT_EQ(main.FelhasznaloLoginNev, QStringLiteral("jozsi"));
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Nincs jogosultsága belépni a programba!")});
  }
  // The administrator (user 1) opens the company editor, whatever his name.
  Sql(RendszerConnection, QStringLiteral("update FELHASZNALOK set FULLNAME = 'Kovács Anna' where ID = 1"));
  Ui().torles();
  // User 1 still has no password, and the change of the full name left the login name alone. As
  // there is no company yet, the editor needs a handler too.
  Ui().ablakok[QStringLiteral("TBejelentkezesForm")] = [](QDialog* d) {
    return logIn(d, QStringLiteral("Rendszergazda"), QString());
  };
  Ui().ablakok[QStringLiteral("TCegekModForm")] = [](QDialog* d) { return fillCompanyEditor(d, QStringLiteral("Ab")); };
  TMainForm main;
  EXPECT_TRUE(start(main));
  EXPECT_EQ(main.CegID, 1);
}

TEST_F(Inditas, SeveralCompaniesAskWhichOne) {
  RendszerAdatbazis(false);
  Ceg(QStringLiteral("Alfa"));
  Ceg(QStringLiteral("Béta"));
  // The same window class serves the company choice. The single account without a password is not
  // asked for, so this handler meets only the company list; row 1 is the second company, Béta.
  Ui().ablakok[QStringLiteral("TBejelentkezesForm")] = [](QDialog* d) {
    auto* form = static_cast<TBejelentkezesForm*>(d);
    EXPECT_EQ(form->CegekLista->count(), 2);
    form->CegekLista->setCurrentRow(1);
    form->RendbenBtn->click();
    return form->result();
  };
  TMainForm main;
  ASSERT_TRUE(start(main));
  EXPECT_TRUE(main.LabelCegValasztas->isVisibleTo(&main));
  EXPECT_EQ(main.FeliratCegnev->toolTip(), QStringLiteral("Béta"));
}

TEST(Parancssor, SwitchesAndDataSource) {
  struct Case {
    QStringList args;
    QString adatforras, szerver, peldany;
  };
  const QString gep = QStringLiteral("GEP1");
  // A server given alone gets the default instance: dbhost becomes DBHOST\TERVANIX. A backslash in
  // the value stops that, so the third case keeps both its backslashes and has an empty instance,
  // with the outer blanks cut off.
  const Case cases[] = {
      {{}, QStringLiteral("GEP1\\TERVANIX"), gep, QStringLiteral("TERVANIX")},
      {{QStringLiteral("-Sdbhost")}, QStringLiteral("DBHOST\\TERVANIX"), QStringLiteral("DBHOST"), QStringLiteral("TERVANIX")},
      {{QStringLiteral("-s dbhost\\\\ ")}, QStringLiteral("DBHOST\\\\"), QStringLiteral("DBHOST"), QString()},
      {{QStringLiteral("-Sdbhost\\inst")}, QStringLiteral("DBHOST\\INST"), QStringLiteral("DBHOST"), QStringLiteral("INST")},
  };
  for (const Case& c : cases) {
    TMainFormAdatok a;
    a.GepNev = gep;
    // The switches are read first; the second call then completes the data source from them, or
    // from GepNev when no server was given.
    ParancssorFeldolgozas(c.args, a);
    AdatforrasKiegeszites(a);
    EXPECT_EQ(a.Adatforras, c.adatforras);
    EXPECT_EQ(a.SzerverGep, c.szerver);
    EXPECT_EQ(a.SQLPeldany, c.peldany);
  }
  TMainFormAdatok a;
  // Switches are known in any letter case. The user name and password keep their own case and
  // inner blank, unlike the server name, which is turned to capitals.
  ParancssorFeldolgozas({QStringLiteral("-RESETX"), QStringLiteral("-kePPdf"), QStringLiteral("-uMixedCase"),
                         QStringLiteral("-Pjel szo")},
                        a);
  EXPECT_TRUE(a.ResetInditas);
  EXPECT_TRUE(a.KepPDFInditas);
  EXPECT_EQ(a.SQLFelhasznalo, QStringLiteral("MixedCase"));
  EXPECT_EQ(a.SQLJelszo, QStringLiteral("jel szo"));
}

// Prepares one company, so that the tests can write its settings before the index upkeep or the
// start-up reads them.
class IndexZar : public AdatbazisTeszt {
 protected:
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    RendszerAdatbazis(false);
    Ceg(QStringLiteral("Teszt"));
  }
  QString minutesAgo(int minutes) { return NapszamSzoveg(QDateTime::currentDateTime().addSecs(-60 * minutes)); }
};

TEST_F(IndexZar, RecentStampBlocksOlderIsIgnored) {
  // A last check of 0 makes the upkeep due, and then the rebuild stamp counts. Four minutes block
  // the entry and six do not, so the limit lies between them.
  BeallitasIr(QStringLiteral("Index last check"), QStringLiteral("0"));
  BeallitasIr(QStringLiteral("Index rebuild now"), minutesAgo(4));
  EXPECT_FALSE(IndexKarbantartas(MainConnection, nullptr));
  ASSERT_EQ(Ui().uzenetek.size(), 1u);
  EXPECT_TRUE(Ui().uzenetek[0].szoveg.startsWith(QStringLiteral("A programba jelenleg nem tud belépni")));

  // Written with a decimal comma by another workstation: still six minutes old.
  QString stamp = minutesAgo(6);
  stamp.replace(QLatin1Char('.'), QLatin1Char(','));
  BeallitasIr(QStringLiteral("Index rebuild now"), stamp);
  EXPECT_TRUE(IndexKarbantartas(MainConnection, nullptr));
  EXPECT_NE(BeallitasOlvas(QStringLiteral("Index last check"), QStringLiteral("0")), QStringLiteral("0"));

  // With a recent last check the stamp is not looked at.
  BeallitasIr(QStringLiteral("Index rebuild now"), minutesAgo(1));
  // The run above wrote a fresh last check, so even a stamp one minute old, which would block
  // otherwise, lets the entry through.
  EXPECT_TRUE(IndexKarbantartas(MainConnection, nullptr));
  // A last check older than 30 days makes the rebuild due again.
  BeallitasIr(QStringLiteral("Index last check"), NapszamSzoveg(QDateTime::currentDateTime().addDays(-31)));
  // The one-minute stamp is still stored; with the upkeep due again it is read and blocks.
  EXPECT_FALSE(IndexKarbantartas(MainConnection, nullptr));
}

TEST_F(IndexZar, NewerDatabaseIsRefused) {
  BeallitasIr(QStringLiteral("Build"), QStringLiteral("999999"));
  TMainForm main;
  KapcsolatBontas(MainConnection);
  Ui().valaszok.push_back(QMessageBox::No);  // the update search's offer of the download page
  EXPECT_FALSE(main.FormCreate({}));
  ASSERT_FALSE(Ui().uzenetek.empty());
  // The refusal is the last message, after the update offer answered above.
  EXPECT_TRUE(Ui().uzenetek.back().szoveg.startsWith(QStringLiteral("Az adatbázis verziója frissebb")));
}

TEST_F(Inditas, PasswordSequenceTriesOnlyWhatIsConfigured) {
  // No password known for this machine: the current default is wrong, the
  // older default works and is remembered.
  RegistryIr(false, QString(), QStringLiteral("SQLPASS"), QString());
  // With SQLPASS empty this default is tried first and fails; the older one from the registry then
  // gets in, becomes the session's password, and OLDSQLPASS is set to 1. The failed first try
  // shows no message.
  Foablak().SQLJelszo = QStringLiteral("wrong-default");
  RegistryIr(false, QString(), QStringLiteral("OLDSQLPASS_ALAPERTELMEZETT"), TesztSQLJelszo());
  TScriptForm scripts;
  ASSERT_TRUE(AdatbazisKapcsolodasVagyLetrehozas(RendszerConnection, RendszerAdatbazisNev, nullptr));
  EXPECT_EQ(Foablak().SQLJelszo, TesztSQLJelszo());
  EXPECT_EQ(RegistryOlvas(false, QString(), QStringLiteral("OLDSQLPASS"), QString()), QStringLiteral("1"));
  EXPECT_TRUE(Ui().uzenetek.empty());
}

TEST_F(Inditas, UnreachableServerIsExplainedOnce) {
  RegistryIr(false, QString(), QStringLiteral("SQLPASS"), QString());
  RegistryIr(false, QString(), QStringLiteral("SQLPORT"), QStringLiteral("1"));  // nothing listens there
  RegistryIr(false, QString(), QStringLiteral("OLDSQLPASS_ALAPERTELMEZETT"), TesztSQLJelszo());
  // An older default is at hand here too, yet a server that does not answer must give a single
  // message and must not mark that default as the working one.
  EXPECT_FALSE(AdatbazisKapcsolodasVagyLetrehozas(RendszerConnection, RendszerAdatbazisNev, nullptr));
  ASSERT_EQ(Ui().uzenetek.size(), 1u);
  EXPECT_TRUE(Ui().uzenetek[0].szoveg.startsWith(QStringLiteral("Nem sikerült a kapcsolódás a kiszolgálóhoz (LOCALHOST\\TERVANIX)!")));
  EXPECT_EQ(RegistryOlvas(false, QString(), QStringLiteral("OLDSQLPASS"), QString()), QString());
}

TEST_F(Inditas, WrongConfiguredPasswordIsReported) {
  // Here a password is configured, and start() drops the open connections, so the wrong one has to
  // be used and fail.
  RegistryIr(false, QString(), QStringLiteral("SQLPASS"), QStringLiteral("wrong"));
  TMainForm main;
  EXPECT_FALSE(start(main));
  ASSERT_EQ(Ui().uzenetek.size(), 1u);
  EXPECT_TRUE(Ui().uzenetek[0].szoveg.startsWith(QStringLiteral("Nem sikerült a kapcsolódás a kiszolgálóhoz")));
}

TEST_F(Inditas, OnlyUserWithPasswordMustLogIn) {
  RendszerAdatbazis(false);
  Ceg(QStringLiteral("Teszt"));
  Lekerdezes(RendszerConnection)
      .ExecSQL(QStringLiteral("update FELHASZNALOK set PASSWORD = ? where ID = 1"), {JelszoHash(QStringLiteral("titok"))});
  // One account and one company open no window when there is no password. With one set, the login
  // window must open, and just once, since a single company needs no choice.
  Ui().ablakok[QStringLiteral("TBejelentkezesForm")] = [](QDialog* d) {
    return logIn(d, QStringLiteral("Rendszergazda"), QStringLiteral("titok"));
  };
  TMainForm main;
  ASSERT_TRUE(start(main));
  EXPECT_EQ(Ui().megnyitottAblakok, std::vector<QString>{QStringLiteral("TBejelentkezesForm")});
  EXPECT_EQ(main.FelhasznaloID, 1);
}
