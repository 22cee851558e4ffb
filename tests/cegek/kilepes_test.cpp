// Leaving a company and the program: automatic backup and its rotation, the
// backup reminder, the order of the exit checks, the company switch, the
// reconnect after a lost connection and the server name of the About window.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "app/alkalmazas.h"
#include "app/bejelentkezes.h"
#include "app/kilepes.h"
#include "app/mainform.h"
#include "app/mentes.h"
#include "app/nevjegy.h"
#include "common/beallitasok.h"
#include "common/datumido.h"
#include "platform/registry/registry.h"
#include "platform/ui/linkcimke.h"
#include "session/kapcsolatvesztes.h"
#include "tests/cegek/cegekteszt.h"
#include "tests/masterdata/nyilvablakok.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");

// WriteOnly creates the file or cuts an existing one to zero length; the rotation and the
// blocked-folder case need only a name on the disk, no content.
void ures(const QString& fajl) {
  QFile f(fajl);
  f.open(QIODevice::WriteOnly);
}

}  // namespace

TEST(AutomataMentes, RotationKeepsTheNewestWithinAYear) {
  QTemporaryDir mappa;
  const QDate ma(2024, 3, 15);
  // Ages in days. 0 to 4 are the five newest, 10 is the sixth (2024-03-05) and 400 lies beyond a
  // year (2023-02-09).
  const int napok[] = {0, 1, 2, 3, 4, 10, 400};
  // Two companies whose names agree once made file-name safe.
  const TCegAdat alfa{1, QStringLiteral("Alfa/Béta"), QStringLiteral("qx_lomvaprg_AlfaBta")};
  const TCegAdat masik{2, QStringLiteral("Alfa:Béta"), QStringLiteral("qx_lomvaprg_AlfaBta2")};
  // File name of a company's backup made the given number of days before the fixed day, so the
  // result does not depend on the real date.
  const auto fajl = [&](const TCegAdat& ceg, int nap) {
    return mappa.path() + QLatin1Char('/') + AutomataMentesFajlNev(ceg, ma.addDays(-nap));
  };
  for (const TCegAdat& ceg : {alfa, masik}) {
    for (int nap : napok) {
      ures(fajl(ceg, nap));
      ures(MentesInfoFajlNev(fajl(ceg, nap)));
    }
  }
  // A limit of 0 switches the rotation off: 2 companies with 7 ages and 2 files each leave all 28
  // files in place.
  AutomataMentesRotacio(mappa.path(), alfa, 0, ma);
  EXPECT_EQ(QDir(mappa.path()).entryList(QDir::Files).size(), 28);
  // With a limit of 5 the ages 0 to 4 fill the quota and only age 10 is deleted. Age 400 stays
  // although it is the oldest, because files beyond a year are left alone.
  AutomataMentesRotacio(mappa.path(), alfa, 5, ma);
  for (int nap : napok) {
    // A backup and its info file form a pair: a kept age needs both of them.
    EXPECT_EQ(QFileInfo::exists(fajl(alfa, nap)) && QFileInfo::exists(MentesInfoFajlNev(fajl(alfa, nap))), nap != 10) << nap;
    // The other company has a name that looks the same in a file name, so this shows that the
    // rotation of one never takes files of the other.
    EXPECT_TRUE(QFileInfo::exists(fajl(masik, nap))) << nap;
  }
}

class Kilepes : public CegekTeszt {
 protected:
  void SetUp() override {
    CegekTeszt::SetUp();
    // The first company made gets ID 1, the number used by the queries and backup calls of these
    // tests. The folder set below is not created here; the backup has to make it.
    UjCeg(QStringLiteral("Alfa"));
    RegistryIr(true, kBeallitasok, QStringLiteral("Automatamentés útvonal"), autoMappa());
  }
  QString autoMappa() { return Mappa() + QStringLiteral("/auto"); }
  // Path where today's automatic backup of company 1 must appear. The company record is read on
  // each call, and the name depends on the company and the day alone, so a second backup on the
  // same day has the same path.
  QString maiFajl() {
    return autoMappa() + QLatin1Char('/') + AutomataMentesFajlNev(CegAdatLekerdezes(1), QDate::currentDate());
  }
  // BUILDNO goes up by one with each finished backup. Counting files would not do, since backups
  // of one day share a file name.
  int mentesekSzama() { return SqlSzam(RendszerConnection, QStringLiteral("select BUILDNO from CEGEK where ID=1")); }
  // The argument is an SQL expression, not a text value, so NULL or a time reckoned from the
  // server's clock can be given. It applies to every row of CEGEK.
  void utolsoMentes(const QString& ertek) {
    Sql(RendszerConnection, QStringLiteral("update CEGEK set UTOLSOMENTES=") + ertek);
  }
};

TEST_F(Kilepes, AutomaticBackupByModeOnTheServerOnly) {
  // The test has set no mode yet, so the first two calls run with the default one.
  Automatamentes(1);
  Automatamentes(1);  // mode 1: one a day
  EXPECT_EQ(mentesekSzama(), 1);
  EXPECT_TRUE(QFileInfo::exists(maiFajl()));
  EXPECT_TRUE(QFileInfo::exists(MentesInfoFajlNev(maiFajl())));
  // Mode 2 makes a backup on every call, even though today's already exists: the count goes from 1
  // to 2.
  RegistryIr(true, kBeallitasok, QStringLiteral("Automatamentés programból"), QStringLiteral("2"));
  Automatamentes(1);
  EXPECT_EQ(mentesekSzama(), 2);
  // The mode still allows a backup, so only the foreign server name can be what holds it back.
  Foablak().SzerverGep = QStringLiteral("MASIKGEP");
  Automatamentes(1);
  EXPECT_EQ(mentesekSzama(), 2);
  // The server name is put right before mode 0 is tried, so that the unchanged count is due to the
  // mode alone.
  Foablak().SzerverGep = QStringLiteral("LOCALHOST");
  RegistryIr(true, kBeallitasok, QStringLiteral("Automatamentés programból"), QStringLiteral("0"));
  Automatamentes(1);
  EXPECT_EQ(mentesekSzama(), 2);
  EXPECT_TRUE(Ui().uzenetek.empty());
}

TEST_F(Kilepes, AutomaticBackupGoesToTheUsersDataFolderAndFailsSilently) {
  // No folder set: the user's data folder, never the program folder.
  QFile::remove(registry::userFile());
  Automatamentes(1);
  const QString fajl = AdatMappa() + QStringLiteral("/Automatikus mentés/") + AutomataMentesFajlNev(CegAdatLekerdezes(1), QDate::currentDate());
  EXPECT_TRUE(QFileInfo::exists(fajl));
  // Only the owner may read or write the backup, as it holds the company's data.
  EXPECT_EQ(FajlJogok(fajl), 0600);
  EXPECT_FALSE(QFileInfo::exists(Foablak().ProgramUtvonal + QStringLiteral("/Automatikus mentés")));
  EXPECT_EQ(mentesekSzama(), 1);

  // A folder that cannot be made, or a file that cannot: no backup, no word,
  // no backup time, so the reminder still warns.
  ures(Mappa() + QStringLiteral("/fajl"));
  // Occupies the temporary name of the info file with a folder. The subfolder in it matters: a
  // folder that is not empty can neither be opened as a file nor be removed by a plain rmdir. The
  // call also creates the backup folder itself, so that only the file can fail there.
  ASSERT_TRUE(QDir().mkpath(autoMappa() + QLatin1Char('/') + MentesInfoFajlNev(maiFajl()).section(QLatin1Char('/'), -1) +
                            QStringLiteral(".tmp/foglalt")));
  // Clears the time left by the successful backup above; otherwise the reminder at the end would
  // stay silent whatever the failed attempts did.
  utolsoMentes(QStringLiteral("NULL"));
  // The first path runs through a plain file, so the folder cannot be made. The second folder
  // exists, but the info file's temporary name is taken.
  for (const QString& mappa : {Mappa() + QStringLiteral("/fajl/auto"), autoMappa()}) {
    RegistryIr(true, kBeallitasok, QStringLiteral("Automatamentés útvonal"), mappa);
    Automatamentes(1);
    EXPECT_EQ(mentesekSzama(), 1) << mappa.toStdString();
  }
  // A failed info file leaves no backup file behind either, so no half pair can be mistaken for a
  // finished backup.
  EXPECT_FALSE(QFileInfo::exists(maiFajl()));
  EXPECT_TRUE(Ui().uzenetek.empty());
  // For other users the reminder is a message and not a question, so no answer has to be prepared
  // and the exit may go on.
  Foablak().FelhasznaloID = 7;  // not the administrator
  EXPECT_TRUE(MentesFigyelmeztetes());
  EXPECT_EQ(Ui().uzenetek.size(), 1u);
}

TEST_F(Kilepes, ReminderAfterTheSetDays) {
  struct Eset {
    const char* utolso;
    bool rendszergazda;
    bool emlekeztet;
  };
  // The limit is the default of seven days. Exactly 7 days already reminds, 6 days 23 hours does
  // not, and a company never backed up counts as overdue.
  const Eset esetek[] = {
      {"LOCALTIMESTAMP - interval '7 days'", false, true},
      {"LOCALTIMESTAMP - interval '6 days 23 hours'", false, false},
      {"NULL", false, true},
      {"LOCALTIMESTAMP - interval '8 days'", true, true},
  };
  for (const Eset& e : esetek) {
    Ui().torles();
    utolsoMentes(QString::fromLatin1(e.utolso));
    Foablak().FelhasznaloID = e.rendszergazda ? 1 : 7;
    Foablak().FelhasznaloTeljesNev = QStringLiteral("Rendszergazda");  // the id decides, not the name
    // Used only when the administrator is asked. No means that the companies window is not wanted,
    // so the exit may go on and the result is true in every case.
    Ui().valaszok = {QMessageBox::No};
    EXPECT_TRUE(MentesFigyelmeztetes()) << e.utolso;
    // The administrator gets a question and others a message, which are recorded apart. Joined,
    // they must hold one text for a reminder and none without it.
    const QStringList szovegek = Ui().szovegek() + QStringList(Ui().kerdesek.begin(), Ui().kerdesek.end());
    EXPECT_EQ(szovegek.size(), e.emlekeztet ? 1 : 0) << e.utolso;
    if (!e.emlekeztet)
      continue;
    EXPECT_TRUE(szovegek[0].startsWith(e.rendszergazda ? QStringLiteral("A programból történő kilépés előtt")
                                                       : QStringLiteral("Értesítse a Rendszergazdát")));
    // With NULL there is no date to show, so that sentence must be missing.
    EXPECT_EQ(szovegek[0].contains(QStringLiteral("Az utolsó mentés dátuma: ")), QString::fromLatin1(e.utolso) != QLatin1String("NULL"));
  }
  // The administrator may open the companies window: the program stays open.
  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  Ui().ablakok[QStringLiteral("TCegekForm")] = [](QDialog*) { return int(QDialog::Rejected); };
  // Relies on what the last case left behind: user 1 and a backup 8 days old. The window is closed
  // without a backup, and the exit is still refused.
  EXPECT_FALSE(MentesFigyelmeztetes());
  EXPECT_EQ(Ui().megnyitottAblakok, std::vector<QString>{QStringLiteral("TCegekForm")});
  // 0 days turns the reminder off: the same 8-day-old backup no longer holds up the exit.
  RegistryIr(true, kBeallitasok, QStringLiteral("Mentés figyelmeztetés nap"), QStringLiteral("0"));
  EXPECT_TRUE(MentesFigyelmeztetes());
}

TEST_F(Kilepes, ExitChecksRunInOrder) {
  BeallitasIr(QStringLiteral("NAVONLINE-USER"), QStringLiteral("nav"));
  BeallitasIr(QStringLiteral("EDI_SZAMLAZAS"), QStringLiteral("1"));
  // generate_series yields two invoices, A/1 and A/2; they are the "2 db" in the first question
  // below.
  Sql(MainConnection, QStringLiteral("insert into SZAMLA (SZAMLASZAM, SZAMLAEV, SZAMLASORSZAM, KIALLITONEV, KIALLITOADATOK, "
                                     "UGYFELNEV, UGYFELADATOK, FIZMODKOD, FIZMODNYOMT, KELT, TELJESITES, ESEDEKESSEG, "
                                     "TIZEDESBEALLITASOK, NYELVELSO, NYELVMASOD, DEVIZANEM, NAVSTATUS) "
                                     "select 'A/' || n, 2024, n, 'Alfa', '', 'Vevő', '', 1, 'Készpénz', LOCALTIMESTAMP, "
                                     "LOCALTIMESTAMP, LOCALTIMESTAMP, '2222', 1, 0, 'HUF', 200 from generate_series(1, 2) n"));
  // A user without the right to the reporting log.
  Sql(RendszerConnection, QStringLiteral("insert into JOGOSULTSAGOK (CEGID, FELHASZNALOID, LETILTOTTFUNKCIO) values (1, 2, 'NAVBEKOTES')"));
  TMainFormAdatok& f = Foablak();
  // Not the administrator, so the backup reminder comes as a message and needs no place in the row
  // of answers.
  f.FelhasznaloID = 2;
  f.FelhasznaloTeljesNev = QStringLiteral("Kiss József");
  RegistryIr(true, kBeallitasok, QStringLiteral("Webáruház feltöltés CEG1"), QStringLiteral("30 perc"));
  QStringList naplo;
  TKilepesSzolgaltatasok& sz = KilepesSzolgaltatasok();
  // The services are shared by the whole process and the functions set below hold references to
  // locals of this test. The guard puts the defaults back even when an ASSERT leaves early, so
  // nothing can call into a dead stack frame.
  const auto visszaallitas = qScopeGuard([] { KilepesSzolgaltatasok() = TKilepesSzolgaltatasok{}; });
  // Reports no outage, which lets the status query follow.
  sz.NavlogSzerintUzemszunet = [&](const QString&) {
    naplo << QStringLiteral("üzemszünet");
    return false;
  };
  sz.NAVSTATUSLekerdezesFrissites = [&](int, bool, bool) { naplo << QStringLiteral("lekérdezés"); };
  // The returned 1 is the number of invoices still unsent, quoted in the second question.
  sz.EDISzamlakUjrakuldese = [&](bool) {
    naplo << QStringLiteral("EDI");
    return 1;
  };
  // Writes down what is true at the moment of the upload: whether today's backup exists and how
  // many messages were shown. That proves the order without a log entry from the backup or the
  // reminder.
  sz.WebaruhazFeladas = [&](bool) {
    naplo << QStringLiteral("webáruház, mentés: ") + (QFileInfo::exists(maiFajl()) ? QStringLiteral("kész") : QStringLiteral("nincs")) +
                 QStringLiteral(", üzenetek: ") + QString::number(Ui().uzenetek.size());
  };
  // Each run starts with empty records. The answers are used up in the order of the questions, so
  // their number tells how far the checks are meant to get.
  const auto futtatas = [&](std::deque<QMessageBox::StandardButton> valaszok) {
    Ui().torles();
    naplo.clear();
    Ui().valaszok = std::move(valaszok);
    return KilepesEngedelyezes();
  };
  // The pending reports stop the exit.
  EXPECT_FALSE(futtatas({QMessageBox::Yes}));
  // One question only: Yes means breaking off the exit here, so the e-invoices are not even looked
  // at.
  ASSERT_EQ(Ui().kerdesek.size(), 1u);
  EXPECT_TRUE(Ui().kerdesek[0].startsWith(QStringLiteral("FIGYELEM!\r\r2 db NAV bekötést érintő számla")));
  EXPECT_TRUE(Ui().kerdesek[0].endsWith(QStringLiteral("\r\rKívánja megszakítani az állományból történő kilépést?")));
  // Neither the EDI entry nor the upload is in the log, as the run ended at the first question.
  EXPECT_EQ(naplo, (QStringList{QStringLiteral("üzemszünet"), QStringLiteral("lekérdezés")}));
  // Then the unsent e-invoices.
  EXPECT_FALSE(futtatas({QMessageBox::No, QMessageBox::Yes}));
  EXPECT_TRUE(Ui().kerdesek.back().startsWith(QStringLiteral("FIGYELEM!\r\r1 db EDI e-számla elküldése még nem sikerült!")));
  EXPECT_FALSE(QFileInfo::exists(maiFajl()));
  // The confirmation, the automatic backup on the server machine, the
  // reminder elsewhere, then the upload.
  f.SzerverGep = QStringLiteral("MASIKGEP");
  // The answers change sense: the first two questions offer to break off the exit, so No goes on,
  // while the last asks for consent, so Yes goes on.
  EXPECT_TRUE(futtatas({QMessageBox::No, QMessageBox::No, QMessageBox::Yes}));
  ASSERT_EQ(Ui().kerdesek.size(), 3u);
  EXPECT_EQ(Ui().kerdesek[2], QStringLiteral("Biztos benne, hogy ki szeretne lépni a programból?"));
  ASSERT_EQ(Ui().uzenetek.size(), 1u);
  EXPECT_TRUE(Ui().uzenetek[0].szoveg.startsWith(QStringLiteral("Értesítse a Rendszergazdát")));
  EXPECT_EQ(naplo.last(), QStringLiteral("webáruház, mentés: nincs, üzenetek: 1"));
  f.SzerverGep = QStringLiteral("LOCALHOST");
  // The backup made in this run renews the last backup time, so the reminder that follows finds
  // nothing to say and the upload sees 0 messages.
  EXPECT_TRUE(futtatas({QMessageBox::No, QMessageBox::No, QMessageBox::Yes}));
  EXPECT_EQ(naplo.last(), QStringLiteral("webáruház, mentés: kész, üzenetek: 0"));
  // Answering No to the confirmation keeps the program open before the backup.
  QFile::remove(maiFajl());
  EXPECT_FALSE(futtatas({QMessageBox::No, QMessageBox::No, QMessageBox::No}));
  EXPECT_FALSE(QFileInfo::exists(maiFajl()));
}

// Starts the real main window instead of only filling the shared data. A login window then appears
// only when there is a company to choose.
class CegValtasTeszt : public CegekTeszt {
 protected:
  // The start-up logs the only account in silently: the administrator alone.
  void SetUp() override {
    CegekTeszt::SetUp();
    Sql(RendszerConnection, QStringLiteral("delete from FELHASZNALOK where ID <> 1"));
  }
  // Plays the user in the login window: picks the company by its full name and presses OK. The
  // form's own result is handed back, so a login it refuses counts as refused. A company missing
  // from the list ends in Rejected.
  static int valasztas(QDialog* d, const QString& ceg) {
    auto* form = static_cast<TBejelentkezesForm*>(d);
    const auto talalat = form->CegekLista->findItems(ceg, Qt::MatchExactly);
    if (talalat.isEmpty())
      return int(QDialog::Rejected);
    // The selection has to stand before the click, which acts on it at once.
    form->CegekLista->setCurrentItem(talalat.first());
    form->RendbenBtn->click();
    return form->result();
  }
  // The fixture has both connections open already. They are closed first so that the start has to
  // open them itself; the result tells whether the program may run.
  bool inditas(TMainForm& foablak) {
    KapcsolatBontas(RendszerConnection);
    KapcsolatBontas(MainConnection);
    return foablak.FormCreate({});
  }
};

TEST_F(CegValtasTeszt, SwitchBacksUpAndEntersTheOtherCompany) {
  UjCeg(QStringLiteral("Alfa"));
  // Second company, with ID 2. Two companies make the start ask which one to enter.
  UjCeg(QStringLiteral("Béta"));
  RegistryIr(true, kBeallitasok, QStringLiteral("Program kilépéskor üzenet"), QStringLiteral("1"));
  RegistryIr(true, kBeallitasok, QStringLiteral("Automatamentés útvonal"), Mappa());
  Ui().ablakok[QStringLiteral("TBejelentkezesForm")] = [](QDialog* d) { return valasztas(d, QStringLiteral("Alfa")); };
  TMainForm foablak;
  ASSERT_TRUE(inditas(foablak));
  // Set on the started window, since the automatic backup runs only when the server is this
  // machine.
  foablak.SzerverGep = QStringLiteral("LOCALHOST");
  foablak.ProgramUtvonal = Mappa();
  EXPECT_EQ(Kapcsolat(MainConnection).databaseName(), QStringLiteral("qx_lomvaprg_Alfa"));
  Ui().torles();
  // Replaced before the click, because the switch opens the login window again from within it.
  Ui().ablakok[QStringLiteral("TBejelentkezesForm")] = [](QDialog* d) { return valasztas(d, QStringLiteral("Béta")); };
  Q_EMIT foablak.LabelCegValasztas->Click();
  EXPECT_EQ(foablak.CegID, 2);
  // The accented letter is left out of the database name: Béta becomes Bta.
  EXPECT_EQ(Kapcsolat(MainConnection).databaseName(), QStringLiteral("qx_lomvaprg_Bta"));
  EXPECT_EQ(foablak.FeliratCegnev->toolTip(), QStringLiteral("Béta"));
  // The backup belongs to company 1, the one being left, not to the one entered.
  EXPECT_TRUE(QFileInfo::exists(Mappa() + QLatin1Char('/') + AutomataMentesFajlNev(CegAdatLekerdezes(1), QDate::currentDate())));
  // Closing asks first; No keeps the window and its connections.
  Ui().torles();
  foablak.show();
  Ui().valaszok = {QMessageBox::No};
  EXPECT_FALSE(foablak.close());
  EXPECT_TRUE(KapcsolatNyitva(MainConnection));
  Ui().valaszok = {QMessageBox::Yes};
  EXPECT_TRUE(foablak.close());
  EXPECT_FALSE(KapcsolatNyitva(MainConnection));
  EXPECT_FALSE(KapcsolatNyitva(RendszerConnection));
}

TEST_F(CegValtasTeszt, MissingCompanyDatabaseIsCreatedOnlyWhenAsked) {
  UjCeg(QStringLiteral("Alfa"));
  // PostgreSQL refuses to drop a database that still has sessions, so the program's own connection
  // goes first. The row in CEGEK stays, which gives a company without a database.
  KapcsolatBontas(MainConnection);
  Sql(AdminKapcsolat(), QStringLiteral("DROP DATABASE \"qx_lomvaprg_Alfa\""));
  {
    TMainForm foablak;
    // The inner block destroys this window before the second start, so two main windows never
    // share the connections.
    Ui().valaszok = {QMessageBox::No};
    // With one account and one company nothing is asked at login; the only question is about the
    // missing database. No ends the start and leaves the server untouched.
    EXPECT_FALSE(inditas(foablak));
    EXPECT_FALSE(AdatbazisLetezik(QStringLiteral("qx_lomvaprg_Alfa")));
    ASSERT_EQ(Ui().kerdesek.size(), 1u);
    EXPECT_TRUE(Ui().kerdesek[0].startsWith(QStringLiteral("A(z) Alfa cég adatbázisa (qx_lomvaprg_Alfa) nem található a kiszolgálón!")));
  }
  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  TMainForm foablak;
  // The row in CEGEK survived the refused start, so the same question comes again and Yes creates
  // the database.
  EXPECT_TRUE(inditas(foablak));
  EXPECT_TRUE(AdatbazisLetezik(QStringLiteral("qx_lomvaprg_Alfa")));
}

// Tests what happens when the server ends the sessions. The handler that restores the connections
// is installed for each test and must not outlive it.
class KapcsolatVesztes : public CegekTeszt {
 protected:
  void SetUp() override {
    CegekTeszt::SetUp();
    UjCeg(QStringLiteral("Alfa"));
    KapcsolatVesztesKezeloTelepitese();
  }
  void TearDown() override {
    // The empty handler goes in before the base closes the databases, so an error during tear-down
    // cannot start a reconnect.
    KapcsolatVesztesKezeloBeallitas({});
    CegekTeszt::TearDown();
  }
  // Ends the program's sessions from the server side, as a restart would,
  // and waits until each one is gone.
  void megszakitas() {
    // The second argument is a limit in milliseconds: the call waits up to 30 seconds for each
    // session to end. The escaped underscores match only themselves, as a bare one in LIKE stands
    // for any character. The last condition spares the session that runs this statement.
    Sql(AdminKapcsolat(), QStringLiteral("select pg_terminate_backend(pid, 30000) from pg_stat_activity "
                                         "where datname like 'qx\\_lomvaprg\\_%' and pid <> pg_backend_pid()"));
  }
  // Runs a query on the broken connection and hands the error to the program's exception handler,
  // where the reconnect takes place. A query that succeeds is a failure, as the loss would then go
  // untested.
  void lekerdezesHibaval() {
    try {
      Lekerdezes(MainConnection).Open(QStringLiteral("select 1"));
      ADD_FAILURE() << "the query did not fail";
    } catch (const AdatbazisHiba& e) {
      // The error has to be known as a lost connection; other database errors only lead to an
      // error box.
      EXPECT_TRUE(e.kapcsolatMegszakadt());
      ApplicationEvents1Exception(e);
    }
  }
};

TEST_F(KapcsolatVesztes, BothConnectionsComeBackAndWorkWindowsClose) {
  QDialog munka;
  munka.setWindowTitle(QStringLiteral("Számla kiállítása"));
  munka.show();
  // Marks this window as one with work data on the lost connection. The second window is not
  // marked and must stay open.
  MunkatablasAblak(&munka);
  QDialog masik;
  masik.show();
  megszakitas();
  lekerdezesHibaval();
  const QStringList szovegek = Ui().szovegek();
  // In order: the loss, the success, a text not checked here, and the notice about the closed work
  // window.
  ASSERT_EQ(szovegek.size(), 4);
  EXPECT_TRUE(szovegek[0].startsWith(QStringLiteral("FIGYELEM! Megszakadt a hálózati kapcsolat a kiszolgálóval (LOCALHOST\\TERVANIX)!")));
  EXPECT_TRUE(szovegek[0].endsWith(QStringLiteral("A program most megkísérli a kapcsolat helyreállítását!")));
  EXPECT_EQ(szovegek[1], QStringLiteral("A hálózati kapcsolat helyreállítása sikeresen befejeződött!"));
  EXPECT_TRUE(szovegek[3].startsWith(QStringLiteral("A(z) \"Számla kiállítása\" ablak munkaadatai")));
  EXPECT_FALSE(munka.isVisible());
  EXPECT_TRUE(masik.isVisible());
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select 1")), 1);
  // Only the main connection ran into the error, yet the system connection must work again as
  // well.
  EXPECT_EQ(SqlSzam(RendszerConnection, QStringLiteral("select count(*) from CEGEK")), 1);
  EXPECT_EQ(Kapcsolat(MainConnection).databaseName(), QStringLiteral("qx_lomvaprg_Alfa"));

  // Another error only shows the error box.
  Ui().torles();
  try {
    // The table does not exist: the server answers with an error while the connection stays alive.
    Lekerdezes(MainConnection).Open(QStringLiteral("select * from NINCS_ILYEN"));
  } catch (const AdatbazisHiba& e) {
    ApplicationEvents1Exception(e);
  }
  ASSERT_EQ(Ui().uzenetek.size(), 1u);
  EXPECT_EQ(Ui().uzenetek[0].fajta, UzenetFajta::Hiba);
  EXPECT_TRUE(KapcsolatNyitva(MainConnection));
}

TEST_F(KapcsolatVesztes, FailedReconnectEndsTheProgram) {
  megszakitas();
  // The reconnect takes its login from the shared data, so a wrong password there makes it fail.
  Foablak().SQLJelszo = QStringLiteral("nem ez");
  lekerdezesHibaval();
  EXPECT_EQ(Ui().szovegek().last(), QStringLiteral("A hálózati kapcsolat helyreállítása nem sikerült, a program leáll!"));
  // The program is asked to stop rather than left running without a database.
  EXPECT_TRUE(ProgramLeallitasKerve());
}

// Another workstation's restore ended every session of the company: F5 in
// an open register tells it in the program's words (never the server's),
// reconnects, and the list stands built again on the new connection; the
// same after a sort by a column title.
TEST_F(KapcsolatVesztes, RegisterTellsTheLossInTheProgramsWordsAndBuildsItsListAgain) {
  Foablak().FelhasznaloID = 1;
  Sql(MainConnection, QStringLiteral("insert into UGYFEL (SZLANEV) values ('Alfa Bt'), ('Béta Kft'), ('Gamma Zrt')"));
  auto partnerek = NyilvMegnyitas<Partnerek>();
  TPartnernyilvForm& ablak = *partnerek->ablak;
  const int sorok = ablak.SorDarab();
  // At least three, because the register may hold partners besides the ones inserted above.
  ASSERT_GE(sorok, 3);
  // One round: break the connection, give the command, then check the messages and the list. The
  // command itself must run into the loss and recover, since nothing else touches the connection
  // in between.
  const auto megszakadtUtanUjraEpul = [&](const std::function<void()>& parancs) {
    Ui().torles();
    megszakitas();
    parancs();
    // Copied at once, so the checks work on the texts that the command produced.
    const QStringList szovegek = Ui().szovegek();
    ASSERT_GE(szovegek.size(), 2) << szovegek.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(szovegek[0].startsWith(QStringLiteral("FIGYELEM! Megszakadt a hálózati kapcsolat a kiszolgálóval")));
    EXPECT_EQ(szovegek[1], QStringLiteral("A hálózati kapcsolat helyreállítása sikeresen befejeződött!"));
    // These are pieces of the English texts that PostgreSQL and its client library give for an
    // ended session; none may reach the user.
    for (const QString& s : szovegek) {
      EXPECT_FALSE(s.contains(QLatin1String("terminating"), Qt::CaseInsensitive)) << s.toStdString();
      EXPECT_FALSE(s.contains(QLatin1String("server closed"), Qt::CaseInsensitive)) << s.toStdString();
    }
    // The window's own count and the grid's model are compared apart: a rebuilt list is no use if
    // the grid still shows an old or empty model.
    EXPECT_EQ(ablak.SorDarab(), sorok);
    EXPECT_EQ(ablak.wwDBGrid1->model()->rowCount(), sorok);
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from UGYFEL where SZLANEV = 'Béta Kft'")), 1);
  };
  // Shortcuts work only in the active window, and a window shown by a test need not be active.
  QApplication::setActiveWindow(&ablak);
  megszakadtUtanUjraEpul([&] { QTest::keyClick(ablak.wwDBGrid1, Qt::Key_F5); });
  // The second round breaks the connection that the first one restored, so the recovery must work
  // repeatedly and not only for the first connection.
  megszakadtUtanUjraEpul([&] { ablak.Rendezes(QStringLiteral("SZLANEV"), QStringLiteral("DESC")); });
}

// Needs no database, only the shared main-form data and the registry. The window is a member and
// so exists before SetUp runs; it is shown last, once the data it displays is in place.
class Nevjegy : public ::testing::Test {
 protected:
  void SetUp() override {
    Ui().torles();
    Foablak() = TMainFormAdatok{};
    Foablak().FelhasznaloID = 1;
    Foablak().SzerverGep = QStringLiteral("SRV");
    // A known old value, so that a test can tell an untouched entry from a rewritten one.
    RegistryIr(false, QString(), QStringLiteral("Adatforrás"), QStringLiteral("RÉGI"));
    ablak.show();
  }
  QString adatforras() { return RegistryOlvas(false, QString(), QStringLiteral("Adatforrás"), QString()); }
  TNevjegyForm ablak;
};

// Two refusals in a row: first user 7 without the right, then the administrator with a
// command-line switch in force.
TEST_F(Nevjegy, OnlyTheAdministratorWithoutSwitchEdits) {
  Foablak().FelhasznaloID = 7;
  Foablak().FelhasznaloLoginNev = QStringLiteral("RendszerGazda");  // a login name decides nothing
  ablak.fcLabelCsatlakozasInfoClick();
  Foablak().FelhasznaloID = 1;
  ablak.Parancssor = {QStringLiteral("-sdbhost\\inst")};
  ablak.fcLabelCsatlakozasInfoClick();
  // Neither click opened the edit field or asked anything; each gave one message, in the order of
  // the clicks.
  EXPECT_FALSE(ablak.EditAdatforras->isVisible());
  EXPECT_TRUE(Ui().kerdesek.empty());
  ASSERT_EQ(Ui().uzenetek.size(), 2u);
  EXPECT_EQ(Ui().uzenetek[0].szoveg, QStringLiteral("A kiszolgáló gép megváltoztatása csak Rendszergazda jogosultsággal lehetséges!"));
  EXPECT_TRUE(Ui().uzenetek[1].szoveg.startsWith(QStringLiteral("Ezen a számítógépen a csatlakozási adatok ikonos")));
  // With the instance name empty the link shows the machine alone.
  EXPECT_EQ(ablak.fcLabelCsatlakozasInfo->text(), QStringLiteral("SRV"));
}

TEST_F(Nevjegy, SavedServerNames) {
  struct Eset {
    const char* beirt;
    const char* tarolt;  // nullptr: nothing written
  };
  // A bare machine name loses its leading backslashes and gets the default instance: \\SRV2 is
  // stored as SRV2\TERVANIX. A name that already has an instance is stored as typed, in its own
  // letter case.
  const Eset esetek[] = {
      {"srv", nullptr},  // the shown text in other letter case
      {"  ", nullptr},
      {"\\\\SRV2", "SRV2\\TERVANIX"},
      {"srv\\sql2019", "srv\\sql2019"},
  };
  ablak.Parancssor.clear();
  for (const Eset& e : esetek) {
    Ui().torles();
    // Written again in every round, so finding the old value afterwards means that this round
    // saved nothing.
    RegistryIr(false, QString(), QStringLiteral("Adatforrás"), QStringLiteral("RÉGI"));
    // The answer for a save that asks; the rounds that write nothing leave the entry as it was.
    Ui().valaszok = {QMessageBox::Yes};
    ablak.fcLabelCsatlakozasInfoClick();
    ASSERT_TRUE(ablak.EditAdatforras->isVisible());
    ablak.EditAdatforras->setText(QString::fromLatin1(e.beirt));
    ablak.ButtonSave->click();
    EXPECT_EQ(adatforras(), e.tarolt ? QString::fromLatin1(e.tarolt) : QStringLiteral("RÉGI")) << e.beirt;
    // Leaves edit mode also after a round that saved nothing, so the next click opens the field
    // afresh.
    ablak.ButtonCancel->click();
    // An entered name is compared with the text shown in the link, so each round must begin with
    // the same one.
    ablak.fcLabelCsatlakozasInfo->setText(QStringLiteral("SRV"));
  }
  EXPECT_TRUE(ProgramLeallitasKerve());
}
