/*
 * Sends EDI invoices end to end: the invoice is printed to PDF, joined by an XML data file,
 * packed, uploaded by the qxftp companion to a loopback sFTP server and marked in szamla.kikuldve.
 * The tests judge a send by the files on the server, the mark in the database, the messages held
 * by Ui() and the files left in the temporary folder. The fixture starts with a working account
 * and the server's key already pinned, so a test that needs another state changes the settings
 * first. The nyomtataskor hook runs in the middle of a send, between its start and the upload, and
 * lets a test change the database at that moment.
 */
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "common/beallitasok.h"
#include "common/kisegitoprogram.h"
#include "platform/registry/registry.h"
#include "session/folyamatban.h"
#include "taxauthority/edikuldes.h"
#include "tests/edi/editesztkornyezet.h"
#include "tests/support/kisegitoparancssor.h"

namespace {

const QString kRosszJelszo = QStringLiteral("sFTP kapcsolat sikertelen bejelentkezés: hibás felhasználónév vagy jelszó!");

// The member names of the archive, in order.
QStringList zipTartalom(const QString& zip) {
  // namelist() follows the archive's own directory, so comparing the result also fixes that the
  // PDF stands before the XML.
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"),
          {QStringLiteral("-c"), QStringLiteral("import sys, zipfile; print('\\n'.join(zipfile.ZipFile(sys.argv[1]).namelist()))"), zip});
  // A timeout is recorded as a failure but does not stop the function; the caller's comparison
  // then runs on whatever output there was. SkipEmptyParts below drops the empty piece after the
  // newline that print() adds.
  EXPECT_TRUE(p.waitForFinished(30000));
  return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

TEST_F(EdiTeszt, ZipModeDeliversPdfAndXmlAndMarksTheInvoice) {
  const int id = Szamla({});
  {
    // The watcher lives only in this block, so it covers the first send and not the later ones.
    KisegitoParancssorFigyelo figyelo;
    EXPECT_TRUE(EDISzamlaKuldes(id, QStringLiteral("A2024/00012"), QStringLiteral("EDI-INVOICE"), false, true, true));
    // The login went on the companion's input only.
    EXPECT_FALSE(figyelo.Parancssorok(QStringLiteral("qxftp")).isEmpty());
    // The check above gives this one its meaning: zero launches with the password would also be
    // the result if no qxftp launch had been seen.
    EXPECT_EQ(figyelo.TitokkalIndulasok(QStringLiteral("qxftp"), {kEdiJelszo}), 0);
  }
  EXPECT_TRUE(Ui().uzenetek.empty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  // The slash of A2024/00012 becomes an underscore in the file name. This is an ASSERT because the
  // next check opens that very file.
  ASSERT_EQ(peer.Fajlok(), QStringList{"INV_A2024_00012.zip"});
  EXPECT_EQ(zipTartalom(peer.Gyoker() + QStringLiteral("/INV_A2024_00012.zip")),
            QStringList({"INV_A2024_00012.pdf", "ATT1_A2024_00012.xml"}));
  EXPECT_EQ(Kikuldve(id), QStringLiteral("T"));
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select buildno from szamla where id=%1").arg(id)), 1);
  // TMPDIR points into the folder searched here, so a PDF, XML or archive forgotten by the send
  // would show up.
  EXPECT_EQ(MaradtFajlok(), QStringList());
  EXPECT_EQ(nyomtatasok, std::vector<QString>{"PDFFile"});
  // Delivered once: a second send finds it marked and uploads nothing again.
  QFile::remove(peer.Gyoker() + QStringLiteral("/INV_A2024_00012.zip"));
  // The answer is still true: an invoice already marked counts as delivered. The server's copy was
  // removed first because a repeated upload under the same name would otherwise look no different
  // in Fajlok().
  EXPECT_TRUE(EDISzamlaKuldes(id, QStringLiteral("A2024/00012"), QStringLiteral("EDI-INVOICE"), true, false, false));
  EXPECT_EQ(peer.Fajlok(), QStringList());

  // "EDI ZIP Debug" keeps the archive in its private working folder.
  RegistryIr(false, QString(), QStringLiteral("EDI ZIP Debug"), QStringLiteral("1"));
  // With the mark in place the send would stop early, as just shown, and no archive would be made.
  Sql(MainConnection, QStringLiteral("update szamla set kikuldve=null"));
  EXPECT_TRUE(EDISzamlaKuldes(id, QStringLiteral("A2024/00012"), QStringLiteral("EDI-INVOICE"), true, false, false));
  // Switched back before the ASSERT below, which leaves the test at once when it fails.
  RegistryIr(false, QString(), QStringLiteral("EDI ZIP Debug"), QStringLiteral("0"));
  const QStringList maradt = MaradtFajlok();
  // Exactly one file: the PDF and the XML are removed even when the archive is kept.
  ASSERT_EQ(maradt.size(), 1);
  const QFileInfo archivum(maradt.front());
  EXPECT_EQ(archivum.fileName(), QStringLiteral("INV_A2024_00012.zip"));
  EXPECT_TRUE(archivum.dir().dirName().startsWith(QStringLiteral("edi-")));
  // Only the read bits of group and others are tested, and both must be off: a folder with mode
  // 0700 passes, one with 0750 fails on ReadGroup.
  EXPECT_EQ(QFileInfo(archivum.path()).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

// The invoice is unmarked when the send starts and marked by the time the upload is over, so the
// closing update finds no unmarked row. The result is false although the file did arrive. The hook
// runs on the sending thread, so the send must hold no row lock while printing; otherwise the
// hook's update would wait for it forever.
TEST_F(EdiTeszt, AMarkingThatMatchesNoRowIsReported) {
  const int id = Szamla({});
  // The register's e-mail action of another workstation marks it meanwhile.
  nyomtataskor = [id] {
    QSqlDatabase masik = QSqlDatabase::cloneDatabase(MainConnection, QStringLiteral("masik"));
    // An ASSERT inside the lambda leaves only the lambda; the send around it goes on.
    ASSERT_TRUE(masik.open());
    Lekerdezes(QStringLiteral("masik")).ExecSQL(QStringLiteral("update szamla set kikuldve='T' where id=?"), {id});
    masik.close();
  };
  EXPECT_FALSE(EDISzamlaKuldes(id, QStringLiteral("A2024/00012"), QStringLiteral("EDI-INVOICE"), false, false, false));
  // Qt wants no QSqlDatabase handle alive when a connection is removed. The handle was local to
  // the hook, so it is gone by now.
  QSqlDatabase::removeDatabase(QStringLiteral("masik"));
  EXPECT_EQ(Ui().szovegek(),
            QStringList{"A(z) A2024/00012 EDI e-számla elküldése után a kiküldés jelölése nem sikerült!"});
  EXPECT_EQ(peer.Fajlok(), QStringList{"INV_A2024_00012.zip"});
}

TEST_F(EdiTeszt, ACancelledUploadCountsAsABrokenConnection) {
  // A server that takes the connection and never greets.
  QTcpServer nema;
  // Listening is enough: the system completes the TCP connection even though nothing here accepts
  // it, so the companion connects and then waits for a greeting.
  ASSERT_TRUE(nema.listen(QHostAddress::LocalHost));
  TFolyamatbanForm folyamatban;
  folyamatban.Mutat(QStringLiteral("EDI"));
  // The timer fires only if EDIFajlFeltoltes keeps the event loop running while it waits for the
  // companion. The button must be visible by then, which shows that the upload itself offers the
  // cancelling.
  QTimer::singleShot(500, &folyamatban, [&folyamatban] {
    EXPECT_TRUE(folyamatban.MegszakitasBtn->isVisible());
    folyamatban.MegszakitasBtn->click();
  });
  QElapsedTimer ido;
  ido.start();
  EXPECT_FALSE(EDIFajlFeltoltes(QStringLiteral("127.0.0.1"), kEdiFelhasznalo, kEdiJelszo,
                                QString::number(nema.serverPort()), QString(), QString(), false));
  // The click comes after about half a second. Ten seconds leave room for a slow machine and still
  // show that the button ended the wait.
  EXPECT_LT(ido.elapsed(), 10000);
  EXPECT_EQ(Ui().szovegek(), QStringList{"sFTP kapcsolat hiba: A feltöltés közben megszakadt a kapcsolat!"});
  EXPECT_FALSE(folyamatban.MegszakitasBtn->isVisible());
}

// Each row sets the delivery mode and the answer of the print, then lists what must follow. PDF
// uploads the printed file itself, BASWARE only prints and passes on the print's answer, and ZIP
// needs the PDF before it can pack. The third row, for example, has BASWARE with a failing print:
// the send is false, nothing is uploaded and kikuldve stays NULL.
TEST_F(EdiTeszt, DeliveryModesUploadOrPrintAsSet) {
  struct Eset {
    const char* mod;
    QString eszamla;
    bool nyomtatas;
    bool vart;
    // %1 stands for the invoice's id, which is known only after the insert.
    QStringList fajlok;
    std::vector<QString> eszkozok;
  };
  const Eset esetek[] = {
      {"PDF", QStringLiteral("EDI-INVOICE"), true, true, {"Szamla_%1.pdf"}, {"PDFFile"}},
      {"BASWARE", QStringLiteral("EDI-INVOICE"), true, true, {}, {"EDIPRINTER"}},
      {"BASWARE", QStringLiteral("EDI-INVOICE"), false, false, {}, {"EDIPRINTER"}},
      {"ZIP", QStringLiteral("EDI-INVOICE"), false, false, {}, {"PDFFile"}},
      // An invoice not marked as EDI gets no PDF and cannot be delivered.
      {"ZIP", QString(), true, false, {}, {}},
  };
  for (const Eset& e : esetek) {
    Sql(MainConnection, QStringLiteral("delete from szamla"));
    // The print hook only appends, so the devices of earlier rows would otherwise be counted
    // again.
    nyomtatasok.clear();
    nyomtatasSikeres = e.nyomtatas;
    ASSERT_TRUE(BeallitasIr(QStringLiteral("EDI_SZAMLAZAS_KULDESIMOD"), QLatin1String(e.mod)));
    const int id = Szamla({});
    EXPECT_EQ(EDISzamlaKuldes(id, QStringLiteral("A2024/00012"), e.eszamla, true, false, false), e.vart) << e.mod;
    QStringList fajlok;
    for (const QString& f : e.fajlok)
      fajlok << f.arg(id);
    EXPECT_EQ(peer.Fajlok(), fajlok) << e.mod;
    EXPECT_EQ(nyomtatasok, e.eszkozok) << e.mod;
    EXPECT_EQ(Kikuldve(id), e.vart ? QStringLiteral("T") : QStringLiteral("NULL")) << e.mod;
    EXPECT_EQ(MaradtFajlok(), QStringList()) << e.mod;
    // The sends are silent (fourth argument true), so even the rows that fail must show no
    // message.
    EXPECT_TRUE(Ui().uzenetek.empty()) << e.mod;
    // The server runs on through all rows and every invoice gets a new id, so a file left here
    // would appear as an extra name in the next row.
    for (const QString& f : peer.Fajlok())
      QFile::remove(peer.Gyoker() + QLatin1Char('/') + f);
  }
}

TEST_F(EdiTeszt, FailuresLeaveTheInvoiceUndeliveredWithTheirMessages) {
  // A customer without an e-mail address: the data file's message, nothing
  // uploaded.
  EdiSzamla sz;
  // A null QString is bound as SQL NULL, so the customer has no address at all.
  sz.email = QString();
  int id = Szamla(sz);
  EXPECT_FALSE(EDISzamlaKuldes(id, sz.szam, QStringLiteral("EDI-INVOICE"), false, true, false));
  EXPECT_EQ(Ui().szovegek(), QStringList{"Az EDI számlázáshoz adjon meg a partner adatlapján egy e-mail címet!"});
  EXPECT_EQ(peer.Fajlok(), QStringList());
  EXPECT_EQ(Kikuldve(id), QStringLiteral("NULL"));

  // A wrong password: the sending path shows nothing, the test shows code 6.
  Ui().torles();
  Sql(MainConnection, QStringLiteral("delete from szamla"));
  // Only the password changes. The pinned key still matches, so the failure comes from the login
  // and not from the key check.
  Fiok(kEdiFelhasznalo, QStringLiteral("rossz"));
  id = Szamla({});
  EXPECT_FALSE(EDISzamlaKuldes(id, QStringLiteral("A2024/00012"), QStringLiteral("EDI-INVOICE"), false, true, false));
  EXPECT_TRUE(Ui().uzenetek.empty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Kikuldve(id), QStringLiteral("NULL"));
  EXPECT_EQ(peer.Fajlok(), QStringList());
  EXPECT_EQ(MaradtFajlok(), QStringList());
  // The empty file path turns the call into a connection test: it logs in and uploads nothing.
  EXPECT_FALSE(EDIFajlFeltoltes(QStringLiteral("127.0.0.1"), kEdiFelhasznalo, QStringLiteral("rossz"),
                                QString::number(peer.Port()), QString(), QString(), false));
  EXPECT_EQ(Ui().szovegek(), QStringList{kRosszJelszo});

  // A file that is not there, and a companion that is not there.
  Ui().torles();
  EXPECT_FALSE(EDIFajlFeltoltes(QStringLiteral("127.0.0.1"), kEdiFelhasznalo, kEdiJelszo, QString::number(peer.Port()),
                                QString(), ideiglenes.filePath(QStringLiteral("nincs.zip")), false));
  // The temporary folder holds no qxftp, so the start of the companion fails. SetUp() sets the
  // path again for the next test of this fixture.
  Foablak().ProgramUtvonal = ideiglenes.path();
  EXPECT_FALSE(EDIFajlFeltoltes(QStringLiteral("127.0.0.1"), kEdiFelhasznalo, kEdiJelszo, QString::number(peer.Port()),
                                QString(), QString(), false));
  EXPECT_EQ(Ui().szovegek(), QStringList({QStringLiteral("A feltölteni kívánt fájl (") + ideiglenes.filePath(QStringLiteral("nincs.zip")) +
                                              QStringLiteral(") nem elérhető!"),
                                          QStringLiteral("Az QXFTP alkalmazás indítása nem sikerült!")}));
}

TEST_F(EdiTeszt, AServerIsPinnedOnlyWhenTheUserAcceptsItsKey) {
  const QString port = QString::number(peer.Port());
  const QString pinKulcs = QStringLiteral("EDI_SZAMLAZAS-HOSTKEY");
  // A connection test in which only the host name and the silent flag vary; the server behind it
  // is the same.
  const auto teszt = [&](const char* host, bool csendes) {
    return EDIFajlFeltoltes(QLatin1String(host), kEdiFelhasznalo, kEdiJelszo, port, QString(), QString(), csendes);
  };
  // SetUp() has pinned the key; emptying the setting brings back the state of a first contact.
  ASSERT_TRUE(BeallitasIr(pinKulcs, QString()));
  // The log grows by one entry for each login attempt, so the checks below compare against this
  // count.
  const size_t bejelentkezesek = peer.Naplo().size();

  // Silent uploads and sends refuse a server whose key no one accepted;
  // a send that may speak says why.
  EXPECT_FALSE(teszt("127.0.0.1", true));
  const int id = Szamla({});
  EXPECT_FALSE(EDISzamlaKuldes(id, QStringLiteral("A2024/00012"), QStringLiteral("EDI-INVOICE"), true, false, false));
  EXPECT_TRUE(Ui().uzenetek.empty());
  EXPECT_FALSE(EDISzamlaKuldes(id, QStringLiteral("A2024/00012"), QStringLiteral("EDI-INVOICE"), false, false, false));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Az EDI sFTP kiszolgáló (127.0.0.1:") + port +
                                         QStringLiteral(") kulcsa még nincs elfogadva! Az E-számla beállításoknál a "
                                                        "Rendben gombbal tesztelje a kapcsolatot és fogadja el a kulcsot!")});

  // The connection test shows the fingerprint; declined, nothing logs in.
  Ui().torles();
  // The answer prepared for the question that the test is about to ask.
  Ui().valaszok = {QMessageBox::No};
  EXPECT_FALSE(teszt("127.0.0.1", false));
  ASSERT_EQ(Ui().kerdesek.size(), 1u);
  EXPECT_TRUE(Ui().kerdesek[0].startsWith(QStringLiteral("Az sFTP kiszolgáló (127.0.0.1:") + port +
                                          QStringLiteral(") most először jelentkezik, kulcsának ujjlenyomata:\r\r") +
                                          peer.Ujjlenyomat() + QStringLiteral("\r\r")))
      << Ui().kerdesek[0].toStdString();
  EXPECT_TRUE(Ui().uzenetek.empty());
  // A refusal stores nothing, so the next test would ask again.
  EXPECT_EQ(BeallitasOlvas(pinKulcs, QString()), QString());
  EXPECT_EQ(peer.Naplo().size(), bejelentkezesek) << "no password leaves before the key is accepted";
  EXPECT_EQ(Kikuldve(id), QStringLiteral("NULL"));

  // Accepted: logs in, and the pin is kept encrypted for that host
  // (compared case-blind) and port only.
  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  EXPECT_TRUE(teszt("LocalHost", false));
  ASSERT_EQ(peer.Naplo().size(), bejelentkezesek + 1);
  EXPECT_TRUE(peer.Naplo().back().value(QStringLiteral("sikeres")).toBool());
  const QString tarolt = BeallitasOlvas(pinKulcs, QString());
  EXPECT_TRUE(tarolt.startsWith(QLatin1String("aes256gcm2:")));
  // mid(7) cuts off the seven characters of "SHA256:", so the search is for the hash itself.
  EXPECT_FALSE(tarolt.contains(peer.Ujjlenyomat().mid(7)));
  EXPECT_TRUE(EDIKulcsElfogadva(QStringLiteral("localhost"), port));
  // The same server under another name counts as a new one: the pin belongs to the text of the
  // host, not to the address it resolves to.
  EXPECT_FALSE(EDIKulcsElfogadva(QStringLiteral("127.0.0.1"), port));
  EXPECT_FALSE(EDIKulcsElfogadva(QStringLiteral("localhost"), QStringLiteral("2222")));
  // Clears the question recorded above, so the check after the next upload sees only that upload's
  // questions.
  Ui().torles();
  EXPECT_TRUE(teszt("LOCALHOST", true));
  EXPECT_TRUE(Ui().kerdesek.empty());

  // A pin the database was given in the clear pins nothing.
  ASSERT_TRUE(BeallitasIr(pinKulcs, QStringLiteral("127.0.0.1|") + port + QLatin1Char('|') + peer.Ujjlenyomat()));
  // Host, port and fingerprint are all correct here. The pin fails only because it is not in
  // encrypted form, so writing to the settings table is not enough to accept a server.
  EXPECT_FALSE(EDIKulcsElfogadva(QStringLiteral("127.0.0.1"), port));
}

TEST_F(EdiTeszt, AServerShowingAnotherKeyIsRefusedBeforeTheLogin) {
  const QString port = QString::number(peer.Port());
  const int id = Szamla({});
  const size_t bejelentkezesek = peer.Naplo().size();
  // A SHA-256 hash has 32 bytes, which make 43 base64 characters without padding. The pin is
  // therefore well formed and simply belongs to another key.
  ASSERT_TRUE(EDIKulcsRogzites(QStringLiteral("127.0.0.1"), port, QStringLiteral("SHA256:") + QString(43, QLatin1Char('A'))));
  EXPECT_FALSE(EDIFajlFeltoltes(QStringLiteral("127.0.0.1"), kEdiFelhasznalo, kEdiJelszo, port, QString(), QString(), false));
  EXPECT_EQ(Ui().szovegek(), QStringList{"sFTP kapcsolat hiba: A kiszolgáló kulcsa nem egyezik a korábban elfogadottal!"});
  // Unlike at a first contact, a changed key is not offered for acceptance; the upload just ends.
  EXPECT_TRUE(Ui().kerdesek.empty());
  EXPECT_FALSE(EDISzamlaKuldes(id, QStringLiteral("A2024/00012"), QStringLiteral("EDI-INVOICE"), true, false, false));
  EXPECT_EQ(peer.Fajlok(), QStringList());
  EXPECT_EQ(peer.Naplo().size(), bejelentkezesek) << "no password reached the other server";
  EXPECT_EQ(Kikuldve(id), QStringLiteral("NULL"));
}

TEST_F(EdiTeszt, ResendDeliversOnlyInvoicesThatMayGo) {
  struct Eset {
    const char* szam;
    QVariant navstatus;
    const char* tipusinfo;
    bool kuldheto;
  };
  // An empty navstatus, 0, 1000, 1005 and 1010 let an invoice go, while 200 and 500 hold it back.
  // E7 has the same empty status as E1 and is stopped by its tipusinfo alone.
  const Eset esetek[] = {{"E1", QVariant(), "G", true},   {"E2", 0, "G", true},      {"E3", 1000, "G", true},
                         {"E4", 1005, "G", true},        {"E5", 1010, "G", true},   {"E6", 200, "G", false},
                         {"E7", QVariant(), "F", false}, {"E8", 500, "G", false}};
  std::vector<int> idk;
  for (const Eset& e : esetek) {
    EdiSzamla sz;
    sz.szam = QLatin1String(e.szam);
    sz.navstatus = e.navstatus;
    sz.tipusinfo = QLatin1String(e.tipusinfo);
    idk.push_back(Szamla(sz));
  }
  // The result counts failed sends. E6, E7 and E8 are passed over and not tried, so it is 0
  // although they stay unmarked.
  EXPECT_EQ(EDISzamlakUjrakuldese(false), 0);
  EXPECT_TRUE(Ui().uzenetek.empty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  // Fajlok() is sorted by name, and E1 to E5 already stand in that order in the table, so the
  // lists can be compared directly.
  QStringList vartFajlok;
  for (size_t i = 0; i < std::size(esetek); ++i) {
    EXPECT_EQ(Kikuldve(idk[i]), esetek[i].kuldheto ? QStringLiteral("T") : QStringLiteral("NULL")) << esetek[i].szam;
    if (esetek[i].kuldheto)
      vartFajlok << QStringLiteral("INV_") + QLatin1String(esetek[i].szam) + QStringLiteral(".zip");
  }
  EXPECT_EQ(peer.Fajlok(), vartFajlok);

  // Failures are counted and listed for a caller that asks for messages.
  Fiok(kEdiFelhasznalo, QStringLiteral("rossz"));
  EdiSzamla sz;
  sz.szam = QStringLiteral("E9");
  Szamla(sz);
  sz.szam = QStringLiteral("E10");
  Szamla(sz);
  // E9 and E10 are tried and fail; E6 to E8 still do not count. The message names them in the
  // order they were inserted, where sorting by text would put E10 first.
  EXPECT_EQ(EDISzamlakUjrakuldese(false), 2);
  EXPECT_EQ(Ui().szovegek(), QStringList{"Az alábbi EDI e-számlák elküldése nem sikerült, próbálja újra:\r\nE9,E10"});
  Ui().torles();
  // Failed invoices stay unmarked, so the second run tries the same two again.
  EXPECT_EQ(EDISzamlakUjrakuldese(true), 2);
  EXPECT_TRUE(Ui().uzenetek.empty());
}

TEST_F(EdiTeszt, ALockedOrAlreadyMarkedInvoiceIsNotUploadedTwice) {
  const int id = Szamla({});
  {
    // Another workstation holds the invoice's lock.
    QSqlDatabase masik = QSqlDatabase::cloneDatabase(MainConnection, QStringLiteral("masik"));
    ASSERT_TRUE(masik.open());
    Lekerdezes q(QStringLiteral("masik"));
    // The lock is the pair of this constant and the invoice's id, and the send must use the same
    // pair to be stopped by it. It has to be taken on a second connection, because a PostgreSQL
    // session can take its own advisory lock again.
    q.Open(QStringLiteral("select pg_try_advisory_lock(%1, ?) as zar").arg(0x454449), {id});
    ASSERT_TRUE(q.Ertek(QStringLiteral("zar")).toBool());
    EXPECT_FALSE(EDISzamlaKuldes(id, QStringLiteral("A2024/00012"), QStringLiteral("EDI-INVOICE"), true, false, false));
    EXPECT_EQ(peer.Fajlok(), QStringList());
    // Unlock explicitly: a closed connection's backend may release it only later.
    q.Open(QStringLiteral("select pg_advisory_unlock(%1, ?) as zar").arg(0x454449), {id});
    ASSERT_TRUE(q.Ertek(QStringLiteral("zar")).toBool());
    q.Close();
    masik.close();
  }
  // The block above has ended, so neither the query nor the handle uses the connection any more.
  QSqlDatabase::removeDatabase(QStringLiteral("masik"));
  // The refused send left no trace: the same invoice goes out as soon as the lock is free.
  EXPECT_TRUE(EDISzamlaKuldes(id, QStringLiteral("A2024/00012"), QStringLiteral("EDI-INVOICE"), true, false, false));
  EXPECT_EQ(peer.Fajlok(), QStringList{"INV_A2024_00012.zip"});
}

TEST_F(EdiTeszt, ALostConnectionEndsTheSendingWithoutAMark) {
  const int id = Szamla({});
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select pg_backend_pid() as pid"));
  // The process id has to be read now, while the connection that is about to be ended still works.
  const int backend = q.AsInteger(QStringLiteral("pid"));
  q.Close();
  // The server ends the session while the PDF is made; the call waits until
  // the backend is gone.
  nyomtataskor = [this, backend] {
    // Sent over a separate admin connection. The second argument is the longest wait in
    // milliseconds.
    Sql(AdminKapcsolat(), QStringLiteral("select pg_terminate_backend(%1, 30000)").arg(backend));
  };
  bool kesz = true;
  // Two endings are accepted: the send returns false, or it throws an AdatbazisHiba that reports
  // the lost connection. Any other database error fails the check in the handler.
  try {
    kesz = EDISzamlaKuldes(id, QStringLiteral("A2024/00012"), QStringLiteral("EDI-INVOICE"), true, false, false);
  } catch (const AdatbazisHiba& e) {
    EXPECT_TRUE(e.kapcsolatMegszakadt());
    kesz = false;
  }
  EXPECT_FALSE(kesz);
  // An upload at this point could no longer be marked, and the next resend would deliver the same
  // file again.
  EXPECT_EQ(peer.Fajlok(), QStringList());
  // The working files must go even when the send is left by an exception.
  EXPECT_EQ(MaradtFajlok(), QStringList());
}

// With a pinned key the companion goes on only after it saw that key: a
// server that ends the session before showing one is refused with the
// host-key code (11), while one that cannot be reached keeps its own (4).
TEST_F(EdiTeszt, CompanionRefusesAPinnedSessionWithoutAKey) {
  QTcpServer zaro;
  ASSERT_TRUE(zaro.listen(QHostAddress::LocalHost));
  // Needs the event loop to run while the companion is waited for, since newConnection is
  // delivered through it. abort() drops the connection without sending a byte.
  QObject::connect(&zaro, &QTcpServer::newConnection, &zaro, [&zaro] {
    while (QTcpSocket* s = zaro.nextPendingConnection())
      s->abort();
  });
  QTcpServer foglalt;
  ASSERT_TRUE(foglalt.listen(QHostAddress::LocalHost));
  // Read before close(), after which serverPort() returns 0. The system chose a free port, so
  // nothing listens there once the server is closed.
  const QString nemElerheto = QString::number(foglalt.serverPort());
  foglalt.close();
  const auto futtatas = [](const QString& port) {
    QProcess p;
    p.start(KisegitoProgramUtvonal(QStringLiteral("qxftp")),
            {QStringLiteral("host:127.0.0.1"), QStringLiteral("port:") + port,
             QStringLiteral("hostkey:SHA256:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA")});
    EXPECT_TRUE(p.waitForStarted(30000));
    // The companion reads the user name and the password from its input, one line each. Closing
    // the channel then tells it that no more follows.
    p.write("felhasznalo\njelszo\n");
    p.closeWriteChannel();
    EXPECT_TRUE(FolyamatVarakozas(p, 60000));
    return p.exitCode();
  };
  EXPECT_EQ(futtatas(QString::number(zaro.serverPort())), 11);
  EXPECT_EQ(futtatas(nemElerheto), 4);
}
