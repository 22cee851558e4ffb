/*
 * Drives the NAV Online Számla client, NavKomm(), against a local HTTPS service and checks the
 * results from several sides. A typical test stores credentials with Bekotes, loads them with
 * FuncNAVCOMMInit, sets the service's behaviour with peer.Mod and then calls FuncNAVCOMM. After
 * that it compares the returned text, the messages shown (Ui), the rows logged in the database
 * (Navlog) and the requests the service received (Keresek, Naplo). NavKomm() is shared state: the
 * token, the user and the XML to send stay in it between calls, so the order of calls within a
 * test matters.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTimer>

#include "common/beallitasok.h"
#include "common/cegtitok.h"
#include "common/kisegitoprogram.h"
#include "common/szamok.h"
#include "platform/kulsoadat/kulsokorlat.h"
#include "platform/registry/registry.h"
#include "platform/titok/titok.h"
#include "session/folyamatban.h"
#include "taxauthority/navcomm.h"
#include "tests/nav/navtesztkornyezet.h"
#include "tests/support/kisegitoparancssor.h"

namespace {

// Head of each message shown for a failed token exchange. The log row holds the same text without
// this head, so tests add it only when they compare with Ui.
const QString kHibaFej = QStringLiteral("NAV ONLINE SZÁMLA KAPCSOLAT HIBA (tokenExchange):\r");
const QString kNemElerheto = QStringLiteral("A NAV Online számla rendszer jelenleg nem elérhető, próbálja később!");

// The sample's lines, ended by CR LF as the program's documents are.
QByteArray dokumentum(const QString& fajl) {
  // The sample must have bare LF line ends, since the replacement puts a CR before each LF.
  QFile f(fajl);
  // ASSERT can only be used in void functions, so a failed open is reported here and the function
  // returns an empty document.
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << fajl.toStdString();
  return f.readAll().replace('\n', "\r\n");
}

// Asks for a token with invoice id 0 and leaves invoice states alone. A failure comes back either
// as an empty text or as COMMUNICATION_ERROR when the service could not be used, and the tests
// tell the two apart.
QString token() {
  return NavKomm().FuncNAVCOMM(QStringLiteral("tokenExchange"), QString(), QStringLiteral("SZ-1"), 0, false, false);
}

// The exchange folders of the calls (they go with their call).
QStringList csereMappak() {
  return QDir(QDir::tempPath()).entryList({QStringLiteral("lomvara-nav-*")}, QDir::Dirs);
}

}  // namespace

TEST_F(NavTeszt, TokenExchangeIsSignedCheckedAndDecoded) {
  const NavPeerFelhasznalo f = NavTesztFelhasznalo();
  // The user has to be stored before the Init call, which loads it from the settings.
  Bekotes(f);
  // Created before the call, so the companion's start falls within its watch.
  KisegitoParancssorFigyelo figyelo;
  ASSERT_TRUE(NavKomm().FuncNAVCOMMInit(false));
  const QString t = token();
  // The password and the keys went in the private request file only.
  EXPECT_FALSE(figyelo.Parancssorok(QStringLiteral("navcomm")).isEmpty());
  EXPECT_EQ(figyelo.TitokkalIndulasok(QStringLiteral("navcomm"), {f.jelszo, f.alairo, f.csere}), 0);
  // The service sends the token encrypted with the exchange key. Forty characters of only
  // hexadecimal digits and dashes show that it was decoded and its padding removed.
  EXPECT_EQ(t.size(), 40) << t.toStdString();
  EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("^[0-9a-f-]+$")))) << t.toStdString();
  EXPECT_EQ(NavKomm().ExchangeToken, t);
  EXPECT_TRUE(Ui().uzenetek.empty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  // A successful exchange leaves no log row; only failures are written.
  EXPECT_TRUE(Navlog().empty());
  EXPECT_TRUE(csereMappak().isEmpty());

  // The stand-in checked the schema, the password hash (of a password with
  // & < > ' ") and the signature.
  const auto keresek = Keresek();
  ASSERT_EQ(keresek.size(), 1u);
  const QJsonObject k = keresek.front();
  EXPECT_EQ(k[QStringLiteral("muvelet")].toString(), QStringLiteral("tokenExchange"));
  EXPECT_TRUE(k[QStringLiteral("sema")].toBool()) << k[QStringLiteral("semaHiba")].toString().toStdString();
  EXPECT_TRUE(k[QStringLiteral("jelszo")].toBool());
  EXPECT_TRUE(k[QStringLiteral("alairas")].toBool());
  EXPECT_TRUE(k[QStringLiteral("requestId")].toString().startsWith(QLatin1String("TOK")));
  EXPECT_LE(k[QStringLiteral("requestId")].toString().size(), 30);
  EXPECT_TRUE(k[QStringLiteral("tartalomTipus")].toString().startsWith(QLatin1String("application/xml")));
}

// Tokentesztbeall has three results: 2 when the token arrives and can be decoded, 1 when it
// arrives but the exchange key does not decode it, 0 when the service refuses the request.
TEST_F(NavTeszt, ConnectionTestTellsWrongKeysFromWrongPasswords) {
  const NavPeerFelhasznalo f = NavTesztFelhasznalo();
  // The wrong exchange key in the second case does not keep the service from answering, so the
  // fault shows only at decoding, hence 1 and not 0.
  const struct {
    QString jelszo, alairo, csere;
    int vart;
    QString uzenet;
  } esetek[] = {
      {f.jelszo, f.alairo, f.csere, 2, QString()},
      {f.jelszo, f.alairo, QStringLiteral("fedcba9876543210"), 1, QString()},
      {QStringLiteral("rossz"), f.alairo, f.csere, 0,
       QStringLiteral("A NAV Online számla rendszerben megadott technikai felhasználó neve és/vagy jelszava nem egyezik")},
      {f.jelszo, QStringLiteral("ab12-cd34-ef56-gh78-ij90-kl12-XX"), f.csere, 0,
       QStringLiteral("A beállításoknál megadott XML aláírókulcs érvénytelen!")},
  };
  // The test shows nothing: the caller tells why from the last failure.
  for (const auto& e : esetek) {
    // Emptied for each case, so a message left from an earlier one cannot be counted.
    Ui().torles();
    EXPECT_EQ(NavKomm().Tokentesztbeall(f.adoszam, f.login, e.jelszo, e.alairo, e.csere), e.vart) << e.vart;
    EXPECT_TRUE(Ui().uzenetek.empty());
    // Every text starts with an empty one, so for the first two cases this says nothing; there the
    // next line does the work, as it wants an empty error code.
    EXPECT_TRUE(NavKomm().UtolsoHiba.startsWith(e.uzenet)) << NavKomm().UtolsoHiba.toStdString();
    EXPECT_EQ(NavKomm().UtolsoHibakod.isEmpty(), e.uzenet.isEmpty());
  }
  // The failed tests are logged as token exchanges of invoice 0.
  const auto log = Navlog();
  // Only the two cases with result 0 are logged. The undecodable token of result 1 leaves no row,
  // so log[1] belongs to the wrong signature key.
  ASSERT_EQ(log.size(), 2u);
  for (const NavlogSor& s : log) {
    EXPECT_EQ(s.status, QStringLiteral("ERROR"));
    EXPECT_EQ(s.transactionId, QStringLiteral("TOKENEXCHANGE"));
    EXPECT_EQ(s.szamlaId, 0);
  }
  EXPECT_EQ(log[1].megjegyzes, QStringLiteral("A beállításoknál megadott XML aláírókulcs érvénytelen!"));
  for (const QJsonObject& k : Keresek())
    EXPECT_TRUE(k[QStringLiteral("sema")].toBool());
}

TEST_F(NavTeszt, FailedAnswersEndAsLoggedFailuresNeverAHang) {
  Bekotes(NavTesztFelhasznalo());
  // The time limit of 2 lies below the delay of 6 used in one of the cases, so that call has to
  // end by itself.
  RegistryIr(false, QStringLiteral("NAVONLINESZAMLA"), QStringLiteral("Idokorlat"), QStringLiteral("2"));
  const QString altalanos = QStringLiteral("Általános kommunikációs hiba");
  const QString kapcsolat = QStringLiteral("COMMUNICATION_ERROR");
  // The result separates two kinds of failure. A service that is down, unreachable or too slow
  // gives COMMUNICATION_ERROR; a real answer with an error, or one that cannot be read, gives an
  // empty text. Status 503 decides whatever the error code is: INVALID_REQUEST with 503 still
  // counts as maintenance. OPERATION_FAILED shows the same message as maintenance yet returns an
  // empty text.
  const struct {
    QJsonObject mod;
    QString eredmeny;
    QString uzenetEleje;
  } esetek[] = {
      {{{QStringLiteral("http"), 500}}, QString(), altalanos},
      {{{QStringLiteral("http"), 404}}, QString(), altalanos},
      {{{QStringLiteral("torott"), true}}, QString(), altalanos},
      // The maintenance, by either spelling, its other name or any 503: a
      // communication error.
      {{{QStringLiteral("http"), 503}}, kapcsolat, kNemElerheto},
      {{{QStringLiteral("hiba"), QStringLiteral("SERVICE_UNAVAILABLE")}}, kapcsolat, kNemElerheto},
      {{{QStringLiteral("hiba"), QStringLiteral("MAINTANCE_MODE")}}, kapcsolat, kNemElerheto},
      {{{QStringLiteral("hiba"), QStringLiteral("MAINTENANCE_MODE")}, {QStringLiteral("hibaStatusz"), 503}}, kapcsolat,
       kNemElerheto},
      {{{QStringLiteral("hiba"), QStringLiteral("INVALID_REQUEST")}, {QStringLiteral("hibaStatusz"), 503}}, kapcsolat,
       kNemElerheto},
      {{{QStringLiteral("hiba"), QStringLiteral("OPERATION_FAILED")}}, QString(), kNemElerheto},
      {{{QStringLiteral("hiba"), QStringLiteral("SOMETHING_NEW")}}, QString(), QStringLiteral("Hibakód: SOMETHING_NEW")},
      {{{QStringLiteral("kesleltetes"), 6}}, kapcsolat, QStringLiteral("A NAV szervere nem érhető el (időtúllépés).")},
      {{{QStringLiteral("eldob"), true}}, kapcsolat, QStringLiteral("A NAV szervere nem érhető el (a kapcsolat megszakadt).")},
  };
  int sorok = 0;
  for (const auto& e : esetek) {
    const QString nev = QString::fromUtf8(QJsonDocument(e.mod).toJson(QJsonDocument::Compact));
    // The behaviour is set for one operation by its name, and each round replaces that of the
    // round before.
    peer.Mod({{QStringLiteral("tokenExchange"), e.mod}});
    Ui().torles();
    ASSERT_TRUE(NavKomm().FuncNAVCOMMInit(false));
    QElapsedTimer ido;
    ido.start();
    EXPECT_EQ(token(), e.eredmeny) << nev.toStdString();
    // 5000 ms lies between the limit of 2 and the delay of 6 seconds, so passing means that the
    // limit ended the wait and not the late answer.
    EXPECT_LT(ido.elapsed(), 5000) << nev.toStdString();
    ASSERT_EQ(Ui().uzenetek.size(), 1u) << nev.toStdString();
    EXPECT_TRUE(Ui().uzenetek[0].szoveg.startsWith(kHibaFej + e.uzenetEleje))
        << nev.toStdString() << ": " << Ui().uzenetek[0].szoveg.toStdString();
    const auto log = Navlog();
    // The log is not emptied between rounds; it must grow by exactly one row for each failure.
    ASSERT_EQ(log.size(), size_t(++sorok)) << nev.toStdString();
    EXPECT_EQ(log.back().transactionId, QStringLiteral("TOKENEXCHANGE"));
    // The note in the log begins with the message text itself, without the head shown to the user.
    EXPECT_TRUE(kHibaFej.endsWith(QLatin1Char('\r')) && log.back().megjegyzes.startsWith(e.uzenetEleje));
  }
}

// A server that cannot be reached is named with the cause, never with the
// request's private files.
TEST_F(NavTeszt, UnreachableServerIsExplainedByItsCause) {
  Bekotes(NavTesztFelhasznalo());
  // Listening and closing again yields a port number on which nothing answers, so the connection
  // is refused at once instead of timing out.
  QTcpServer zart;
  ASSERT_TRUE(zart.listen(QHostAddress::LocalHost));
  const quint16 zartPort = zart.serverPort();
  zart.close();
  const struct {
    QString ca, cim, ok;
  } esetek[] = {
      {QString(), QStringLiteral("http://127.0.0.1:%1/invoiceService/v3/").arg(zartPort),
       QStringLiteral("a szerver elutasította a kapcsolódást")},
      {QString(), QStringLiteral("https://127.0.0.1:%1/invoiceService/v3/").arg(peer.Port()),
       QStringLiteral("a szerver tanúsítványa nem ellenőrizhető")},
  };
  for (const auto& e : esetek) {
    RegistryIr(false, QStringLiteral("NAVONLINESZAMLA"), QStringLiteral("Tanusitvanyok"), e.ca);
    RegistryIr(false, QStringLiteral("NAVONLINESZAMLA"), QStringLiteral("Interfesz"), e.cim);
    Ui().torles();
    ASSERT_TRUE(NavKomm().FuncNAVCOMMInit(false));
    EXPECT_EQ(token(), QStringLiteral("COMMUNICATION_ERROR"));
    ASSERT_EQ(Ui().uzenetek.size(), 1u);
    const QString& uzenet = Ui().uzenetek[0].szoveg;
    // The cause stands in parentheses after the fixed sentence, and nothing follows the closing
    // period.
    EXPECT_TRUE(uzenet.startsWith(kHibaFej + QStringLiteral("A NAV szervere nem érhető el (") + e.ok + QStringLiteral(")."))) << uzenet.toStdString();
    // The request travels in files under the temporary folder, so a tool's raw error text could
    // carry their path into the message.
    EXPECT_FALSE(uzenet.contains(QDir::tempPath())) << uzenet.toStdString();
  }
}

TEST_F(NavTeszt, CompanionChecksTheServersCertificate) {
  Bekotes(NavTesztFelhasznalo());
  // Init runs once, before the loop, so the certificate and address written in each round have to
  // be taken up by the call itself.
  ASSERT_TRUE(NavKomm().FuncNAVCOMMInit(true));
  // Without the throwaway CA the system's certificates do not know the
  // stand-in; plain HTTP is refused off loopback.
  for (const auto& [ca, cim] : {std::pair{QString(), QStringLiteral("https://127.0.0.1:%1/invoiceService/v3/").arg(peer.Port())},
                                std::pair{peer.CaFajl(), QStringLiteral("https://localhost:%1/invoiceService/v3/").arg(peer.Port())},
                                std::pair{peer.CaFajl(), QStringLiteral("http://example.invalid:%1/invoiceService/v3/").arg(peer.Port())}}) {
    RegistryIr(false, QStringLiteral("NAVONLINESZAMLA"), QStringLiteral("Tanusitvanyok"), ca);
    RegistryIr(false, QStringLiteral("NAVONLINESZAMLA"), QStringLiteral("Interfesz"), cim);
    const bool jo = !ca.isEmpty() && cim.startsWith(QLatin1String("https://localhost"));
    const QString t = token();
    // A refusal may come as either failure text, so both count as failed, and the case passes when
    // failing and being expected to succeed differ.
    EXPECT_EQ(t.isEmpty() || t == QLatin1String("COMMUNICATION_ERROR"), !jo) << cim.toStdString();
  }
  // The two refused calls must not have reached the service at all; only the good one is in its
  // log.
  EXPECT_EQ(Keresek().size(), 1u);
}

// A certificate file given is the only trust: the system's certificate
// folder is not asked then. The companion runs in a mount namespace of its
// own whose system folder holds the stand-in's CA.
TEST_F(NavTeszt, CertificateFileReplacesTheSystemsTrust) {
  // Creating a mount namespace needs rights that a build machine may not give, so the test is
  // tried out first and skipped without them.
  if (QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("true")}) != 0)
    GTEST_SKIP() << "no mount namespace for the companion";
  // rendszer takes the place of the system's certificate folder and holds the service's CA; masik
  // holds an unrelated CA and the request file.
  QTemporaryDir rendszer;
  QTemporaryDir masik;
  // The same CA is laid down as a single file and under the usual bundle name, so it is found
  // whether the folder or the bundle is read.
  for (const char* nev : {"nav.pem", "ca-certificates.crt"})
    ASSERT_TRUE(QFile::copy(peer.CaFajl(), rendszer.filePath(QLatin1String(nev))));
  // Makes the links named by hash through which OpenSSL finds an issuer in a folder.
  ASSERT_EQ(QProcess::execute(QStringLiteral("openssl"), {QStringLiteral("rehash"), rendszer.path()}), 0);
  const QString masikCa = masik.filePath(QStringLiteral("ca.pem"));
  // A self-signed certificate valid for one day that has nothing to do with the service. As the
  // given file it must lead to a refusal.
  ASSERT_EQ(QProcess::execute(QStringLiteral("openssl"),
                              {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                               QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                               QStringLiteral("-nodes"), QStringLiteral("-subj"), QStringLiteral("/CN=masik"),
                               QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-keyout"),
                               masik.filePath(QStringLiteral("kulcs.pem")), QStringLiteral("-out"), masikCa}),
            0);
  const QString keres = masik.filePath(QStringLiteral("keres.xml"));
  QFile f(keres);
  // Any well-formed XML will do, because the runs below are judged by the companion's exit code
  // and not by what the service thinks of the request.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("<a/>") == 4);
  f.close();
  // Runs the companion directly, past NavKomm(). Inside the new namespace the shell mounts its
  // first argument over the system folder, drops it with shift and turns into the companion with
  // the remaining ones. The lone sh only fills $0. The mount is private to the namespace, so the
  // machine's own folder is untouched.
  const auto futas = [&](const QString& ca) {
    QStringList parameterek{QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                            QStringLiteral("mount --bind \"$1\" /etc/ssl/certs && shift && exec \"$@\""),
                            QStringLiteral("sh"), rendszer.path(), KisegitoProgramUtvonal(QStringLiteral("navcomm")),
                            QStringLiteral("charset:UTF-8"), QStringLiteral("file:") + keres,
                            NavInterfeszCim().prepend(QStringLiteral("url:")) + QStringLiteral("tokenExchange")};
    // With no ca: parameter the companion is left with the system folder, which is what the first
    // run tests.
    if (!ca.isEmpty())
      parameterek << QStringLiteral("ca:") + ca;
    return QProcess::execute(QStringLiteral("unshare"), parameterek);
  };
  EXPECT_EQ(futas(QString()), 0);
  // The decisive run: the system folder would accept the service, yet the unrelated CA file makes
  // it fail with exit code 2.
  EXPECT_EQ(futas(masikCa), 2);
  EXPECT_EQ(futas(peer.CaFajl()), 0);
  // The failed run stopped before any request was sent, so only the two good ones were received.
  EXPECT_EQ(Keresek().size(), 2u);
}

TEST_F(NavTeszt, MalformedRequestIsNotSent) {
  Bekotes(NavTesztFelhasznalo());
  ASSERT_TRUE(NavKomm().FuncNAVCOMMInit(true));
  // The control character 0x01 is not allowed in XML 1.0, even as an escape. It is set after Init,
  // because Init would load the stored name over it.
  NavKomm().Felhasznalo.login = QStringLiteral("teszt\x01user");
  EXPECT_TRUE(token().isEmpty());
  ASSERT_EQ(Ui().uzenetek.size(), 1u);
  EXPECT_EQ(Ui().uzenetek[0].szoveg.toStdString(),
            (kHibaFej + QStringLiteral("A kérés XML szerkezete hibás, ezért nem került elküldésre!")).toStdString());
  ASSERT_EQ(Navlog().size(), 1u);
  // The failure is shown and logged, but the service received nothing.
  EXPECT_TRUE(peer.Naplo().empty());
}

TEST_F(NavTeszt, SecondCallWhileOneWaitsIsRefusedAndCancelEndsTheWait) {
  Bekotes(NavTesztFelhasznalo());
  ASSERT_TRUE(NavKomm().FuncNAVCOMMInit(true));
  // The answer is held back for 3 seconds, which leaves time for the timers below to fire during
  // the wait. It stays in force for the cancelled call too.
  peer.Mod({{QStringLiteral("tokenExchange"), QJsonObject{{QStringLiteral("kesleltetes"), 3}}}});
  QString masodik;
  // Zero is no expected mode, so if the callback finds no folder or file, the comparisons below
  // fail instead of passing unnoticed.
  int mappaJog = 0;
  int fajlJog = 0;
  // Fires inside the first call, which keeps the event loop running while it waits. The modes have
  // to be read here, since the exchange folder disappears with its call.
  QTimer::singleShot(1000, [&] {
    EXPECT_TRUE(NavKomm().Foglalt());
    for (const QString& m : csereMappak()) {
      const QString ut = QDir::tempPath() + QLatin1Char('/') + m;
      mappaJog = FajlJogok(ut);
      const QStringList fajlok = QDir(ut).entryList(QDir::Files);
      if (!fajlok.isEmpty())
        fajlJog = FajlJogok(ut + QLatin1Char('/') + fajlok.front());
    }
    // Started while the first call is still open. It must come back refused without disturbing
    // that one, which still gets its token below.
    masodik = token();
  });
  EXPECT_FALSE(token().isEmpty());
  EXPECT_EQ(masodik, QStringLiteral("COMMUNICATION_ERROR"));
  EXPECT_EQ(mappaJog, 0700);
  EXPECT_EQ(fajlJog, 0600);
  // Being turned away because another call is running is not a failure of the service, so it is
  // not logged.
  EXPECT_TRUE(Navlog().empty());
  EXPECT_FALSE(NavKomm().Foglalt());

  // The progress window's button cancels the wait.
  Ui().torles();
  TFolyamatbanForm folyamatban;
  folyamatban.Mutat(QStringLiteral("NAV"));
  // The button is only visible while a call can be cancelled, so it is checked from within the
  // wait and again after it.
  QTimer::singleShot(500, [&folyamatban] {
    EXPECT_TRUE(folyamatban.MegszakitasBtn->isVisible());
    folyamatban.MegszakitasBtn->click();
  });
  QElapsedTimer ido;
  ido.start();
  EXPECT_EQ(token(), QStringLiteral("COMMUNICATION_ERROR"));
  // The answer would take 3 seconds and the click comes after half a second, so ending below 2500
  // ms shows that the wait was really cut short.
  EXPECT_LT(ido.elapsed(), 2500);
  EXPECT_FALSE(folyamatban.MegszakitasBtn->isVisible());
  // Unlike the refused second call, a cancelled one leaves a row in the log.
  EXPECT_EQ(Navlog().size(), 1u);
}

TEST_F(NavTeszt, SecretsAreStoredEncryptedAndAKeyThatCannotOpenThemReportsNothing) {
  Bekotes(NavTesztFelhasznalo());
  // The prefix names the encryption of a stored value, so a plain or merely Base64-coded one would
  // fail here.
  for (const char* kulcs : {"NAVONLINE-USER", "NAVONLINE-PASSWORD", "NAVONLINE-XMLALAIRO", "NAVONLINE-XMLCSERE"})
    EXPECT_TRUE(BeallitasOlvas(QLatin1String(kulcs), QString()).startsWith(QLatin1String("aes256gcm2:"))) << kulcs;
  // An older Base64 value is encrypted by the migration at company entry.
  ASSERT_TRUE(BeallitasIr(QStringLiteral("NAVONLINE-PASSWORD"),
                          QString::fromLatin1(NavTesztFelhasznalo().jelszo.toUtf8().toBase64())));
  CegTitkokAtalakitasa({});
  ASSERT_TRUE(NavKomm().FuncNAVCOMMInit(true));
  // The password has to come out of the migration unchanged, and the token request after it shows
  // that it still works.
  EXPECT_EQ(NavKomm().Felhasznalo.jelszo, NavTesztFelhasznalo().jelszo);
  EXPECT_FALSE(token().isEmpty());

  // Another workstation's key.
  NavKomm() = TNavKommunikacio{};
  // With the key file gone, hiding a value creates a new key. The credentials in the database are
  // still encrypted with the old one and cannot be opened any more.
  QFile::remove(titok::kulcsFajl());
  ASSERT_TRUE(CegTitokElrejtes(QStringLiteral("x"), QStringLiteral("x")).sikeres);
  Ui().torles();
  EXPECT_FALSE(NavKomm().FuncNAVCOMMInit(false));
  ASSERT_EQ(Ui().uzenetek.size(), 1u);
  EXPECT_TRUE(Ui().uzenetek[0].szoveg.contains(QStringLiteral("nem nyitja a tárolt titkos adatot")))
      << Ui().uzenetek[0].szoveg.toStdString();
  // A failed Init must not leave part of the credentials behind.
  EXPECT_TRUE(NavKomm().Felhasznalo.login.isEmpty());

  // A missing user name has its own message, different from that of a secret that cannot be
  // opened.
  ASSERT_TRUE(BeallitasIr(QStringLiteral("NAVONLINE-USER"), QString()));
  Ui().torles();
  EXPECT_FALSE(NavKomm().FuncNAVCOMMInit(false));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A Beállításoknál nem adta meg a NAV Online számla rendszer "
                                                        "kapcsolódáshoz szükséges adatokat!")});
  // Only the token request made after the migration went out; neither failed Init led to a call.
  EXPECT_EQ(Keresek().size(), 1u);
}

TEST_F(NavTeszt, InvoiceIsReportedQueriedAndAnnulled) {
  Bekotes(NavTesztFelhasznalo());
  ASSERT_TRUE(NavKomm().FuncNAVCOMMInit(true));
  // Reports carry the exchange token, so one has to be fetched before the first manageInvoice.
  ASSERT_FALSE(token().isEmpty());
  TNavKommunikacio& k = NavKomm();
  k.SzamlaXML = dokumentum(QStringLiteral(LOMVARA_NAV_MINTAK "/data/Belfoldi_termekertekesites.xml"));
  // For a report the returned text is the transaction id, which the status queries below need.
  const QString tranzakcio = k.FuncNAVCOMM(QStringLiteral("manageInvoice"), QStringLiteral("CREATE"),
                                           QStringLiteral("2021/000123"), 7, true, false);
  ASSERT_FALSE(tranzakcio.isEmpty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();

  // A warning and the dropped bank-account notice.
  peer.Mod({{QStringLiteral("queryTransactionStatus"),
             QJsonObject{{QStringLiteral("uzenetek"),
                          QJsonArray{QJsonArray{QStringLiteral("WARN"), QStringLiteral("INVALID_VAT_DATA"), QStringLiteral("Rossz kulcs")},
                                     QJsonArray{QStringLiteral("INFO"),
                                                QStringLiteral("INCORRECT_HEAD_DATA_SUPPLIER_BANKACCOUNT_MISSING"),
                                                QStringLiteral("Nincs bankszámla")}}}}}});
  // The status and the text are joined with a bar. The warning appears with the program's own
  // explanation, the service's text and the code, while the bank-account notice is left out
  // altogether.
  EXPECT_EQ(k.FuncNAVCOMM(QStringLiteral("queryTransactionStatus"), tranzakcio, QStringLiteral("2021/000123"), 7, true, false),
            QStringLiteral("DONE|Üzenet: \r\nNem megfelelő ÁFA kulccsal állította ki a számlát!\r\n\r\nEredeti NAV üzenet: "
                           "Rossz kulcs\r\n\r\nÜzenetkód:\r\nINVALID_VAT_DATA\r\n"));
  // Outside a reporting run: no invoice to compare the original with.
  EXPECT_EQ(k.FuncNAVCOMM(QStringLiteral("queryTransactionStatus"), QStringLiteral("returnOriginalRequest:") + tranzakcio,
                          QStringLiteral("2021/000123"), 7, true, false),
            QString());
  // With GETTRANSID the answer only tells whether the service knows the invoice number: 1 for the
  // one just reported, 0 for the unknown one below.
  EXPECT_EQ(k.FuncNAVCOMM(QStringLiteral("queryInvoiceData"), QStringLiteral("2021/000123"), QStringLiteral("GETTRANSID"), 7,
                          false, true),
            QStringLiteral("1"));
  EXPECT_EQ(k.FuncNAVCOMM(QStringLiteral("queryInvoiceData"), QStringLiteral("2021/999999"), QStringLiteral("GETTRANSID"), 7,
                          false, true),
            QStringLiteral("0"));
  EXPECT_EQ(k.FuncNAVCOMM(QStringLiteral("queryTransactionList"), QString(), QStringLiteral("2021/000123"), 7, false, true),
            QString());
  // The incoming-invoice import asks with the supplier's tax number.
  k.BejovoSzallitoAdoszam = QStringLiteral("12345678");
  EXPECT_EQ(k.FuncNAVCOMM(QStringLiteral("queryInvoiceData"), QStringLiteral("2021/000123"), QStringLiteral("BEJSZLAIMP"), 0,
                          false, true),
            QStringLiteral("1"));
  // The import gets its data through these members; the returned 1 only says that an invoice was
  // found.
  EXPECT_EQ(k.BejovoSzamlaVerzio, QStringLiteral("3.0"));
  EXPECT_TRUE(k.BejovoSzamlaAdat.contains("<invoiceNumber>2021/000123</invoiceNumber>"));
  EXPECT_FALSE(k.BejovoSzamlaTomoritett);

  // The annulment goes out through the same member as the invoice, so it overwrites the XML
  // reported above.
  k.SzamlaXML = QStringList{
      QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
      QStringLiteral("<InvoiceAnnulment xmlns=\"http://schemas.nav.gov.hu/OSA/3.0/annul\">"),
      QStringLiteral("<annulmentReference>2021/000123</annulmentReference>"),
      QStringLiteral("<annulmentTimestamp>2026-03-05T10:00:00.000Z</annulmentTimestamp>"),
      QStringLiteral("<annulmentCode>ERRATIC_DATA</annulmentCode>"),
      QStringLiteral("<annulmentReason>Hibás adat &amp; rossz összeg</annulmentReason>"),
      QStringLiteral("</InvoiceAnnulment>")}.join(QStringLiteral("\r\n")).toUtf8();
  EXPECT_FALSE(k.FuncNAVCOMM(QStringLiteral("manageAnnulment"), QStringLiteral("ANNUL"), QStringLiteral("2021/000123"), 7,
                             true, false)
                   .isEmpty());
  EXPECT_TRUE(Ui().uzenetek.empty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(Navlog().empty());
  int tranzakciok = 0;
  // The service logs two kinds of entries. One with a transaction id carries the verdict on the
  // data sent, the others the verdict on the request's schema and signature.
  for (const QJsonObject& o : peer.Naplo()) {
    if (o.contains(QStringLiteral("tranzakcio"))) {
      ++tranzakciok;
      EXPECT_TRUE(o[QStringLiteral("adatSema")].toBool());
    } else {
      EXPECT_TRUE(o[QStringLiteral("sema")].toBool()) << o[QStringLiteral("semaHiba")].toString().toStdString();
      EXPECT_TRUE(o[QStringLiteral("alairas")].toBool()) << o[QStringLiteral("muvelet")].toString().toStdString();
    }
  }
  // One for the invoice and one for the annulment; the queries open none.
  EXPECT_EQ(tranzakciok, 2);

  // A token the service did not issue.
  k.ExchangeToken = QStringLiteral("nem-kiadott");
  EXPECT_TRUE(k.FuncNAVCOMM(QStringLiteral("manageAnnulment"), QStringLiteral("ANNUL"), QStringLiteral("2021/000123"), 7,
                            false, true)
                  .isEmpty());
  ASSERT_EQ(Navlog().size(), 1u);
  EXPECT_EQ(Navlog()[0].transactionId, QStringLiteral("MANAGEANNULMENT"));
  EXPECT_EQ(Navlog()[0].szamlaId, 7);
  EXPECT_EQ(Navlog()[0].megjegyzes, QStringLiteral("A kérésben szereplő adatszolgáltatási token érvénytelen vagy lejárt!"));

  // Data the schema refuses is taken, then aborted with the technical
  // message; the answer of the report is lost on the way, the invoice
  // number finds its transaction.
  ASSERT_FALSE(token().isEmpty());
  // Not a full invoice, so it breaks the schema, but it has the invoice number by which the
  // service can find it again.
  k.SzamlaXML = QByteArrayLiteral("<invoiceNumber>SZ-9</invoiceNumber>");
  peer.Mod({{QStringLiteral("manageInvoice"), QJsonObject{{QStringLiteral("eldob"), true}}}});
  EXPECT_EQ(k.FuncNAVCOMM(QStringLiteral("manageInvoice"), QStringLiteral("CREATE"), QStringLiteral("SZ-9"), 9, false, true),
            QStringLiteral("COMMUNICATION_ERROR"));
  // Ends the dropped connections, so the queries that follow get ordinary answers.
  peer.Mod({});
  EXPECT_EQ(k.FuncNAVCOMM(QStringLiteral("queryInvoiceData"), QStringLiteral("SZ-9"), QStringLiteral("GETTRANSID"), 9, false,
                          true),
            QStringLiteral("1"));
  // The lost answer would have held this id. It is the third transaction: the invoice and the
  // annulment came before, and the report with the invalid token got none. Another successful
  // report added above would shift the number.
  EXPECT_EQ(k.FuncNAVCOMM(QStringLiteral("queryTransactionStatus"), QStringLiteral("T000000000000003"), QStringLiteral("SZ-9"),
                          9, false, true),
            QStringLiteral("ABORTED|XML hiba: \r\nA számla adat nem felel meg a sémának\r\nHibakód: SCHEMA_VIOLATION\r\n"));
  // The last row is still that of the lost report: a status query that returns ABORTED has itself
  // succeeded and is not logged.
  EXPECT_EQ(Navlog().back().transactionId, QStringLiteral("MANAGEINVOICE"));
}

TEST_F(NavTeszt, TaxpayersAndIncomingInvoiceDigests) {
  Bekotes(NavTesztFelhasznalo());
  ASSERT_TRUE(NavKomm().FuncNAVCOMMInit(true));
  // Builds one address that differs only in its type and city, so the type alone decides below
  // whether the address is used.
  const auto cim = [](const char* tipus, const char* varos) {
    return QJsonObject{{QStringLiteral("tipus"), QLatin1String(tipus)}, {QStringLiteral("countryCode"), QStringLiteral("HU")},
                       {QStringLiteral("postalCode"), QStringLiteral("1011")}, {QStringLiteral("city"), QString::fromUtf8(varos)},
                       {QStringLiteral("streetName"), QStringLiteral("Fő")}, {QStringLiteral("publicPlaceCategory"), QStringLiteral("utca")},
                       {QStringLiteral("number"), QStringLiteral("12")}, {QStringLiteral("floor"), QStringLiteral("3")},
                       {QStringLiteral("door"), QStringLiteral("4")}};
  };
  peer.Adozok({{QStringLiteral("11111111"),
                QJsonObject{{QStringLiteral("taxpayerName"), QStringLiteral("MINTA  KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG")},
                            {QStringLiteral("vatCode"), QStringLiteral("2")}, {QStringLiteral("countyCode"), QStringLiteral("41")},
                            {QStringLiteral("cimek"), QJsonArray{cim("HQ", "BUDAPEST I. KERÜLET")}}}},
               {QStringLiteral("22222222"),
                QJsonObject{{QStringLiteral("taxpayerName"), QStringLiteral("Kovács & Társa BT")},
                            {QStringLiteral("incorporation"), QStringLiteral("SELF_EMPLOYED")},
                            {QStringLiteral("cimek"), QJsonArray{cim("SITE", "Szeged")}}}}});
  // The first taxpayer shows the tidying: the long company form becomes Kft., the double space
  // goes and the district is cut from the city. The second is self-employed, so e.v. is added and
  // the ampersand is escaped; its only address is a SITE and not the HQ, so the address fields
  // stay empty. The third is unknown to the service and gives 0 with nothing after the bar.
  const struct {
    QString adoszam, vart;
  } esetek[] = {
      {QStringLiteral("11111111"),
       QStringLiteral("1|<vatcode>2</vatcode><countycode>41</countycode><nev>MINTA Kft.</nev><orszag>Magyarország</orszag>"
                      "<irsz>1011</irsz><varos>BUDAPEST</varos><cim>Fő utca 12. 3. em. 4.</cim>")},
      {QStringLiteral("22222222"),
       QStringLiteral("1|<vatcode></vatcode><countycode></countycode><nev>Kovács &amp; Társa Bt. e.v.</nev><orszag></orszag>"
                      "<irsz></irsz><varos></varos><cim></cim>")},
      {QStringLiteral("33333333"), QStringLiteral("0|")},
  };
  for (const auto& e : esetek)
    EXPECT_EQ(NavKomm().FuncNAVCOMM(QStringLiteral("queryTaxpayer"), e.adoszam, QString(), 0, false, true), e.vart);

  // One line of the incoming-invoice list. The supplier's name holds a line break on purpose; it
  // must arrive as a space.
  const auto sor = [](const char* szam, const char* deviza, const char* netto, const char* nettoHuf) {
    return QJsonObject{{QStringLiteral("invoiceNumber"), QLatin1String(szam)}, {QStringLiteral("invoiceOperation"), QStringLiteral("CREATE")},
                       {QStringLiteral("supplierTaxNumber"), QStringLiteral("11111111")},
                       {QStringLiteral("supplierName"), QStringLiteral("MINTA\nKft.")},
                       {QStringLiteral("invoiceIssueDate"), QStringLiteral("2026-02-01")},
                       {QStringLiteral("currency"), QLatin1String(deviza)}, {QStringLiteral("invoiceNetAmount"), QLatin1String(netto)},
                       {QStringLiteral("invoiceNetAmountHUF"), QLatin1String(nettoHuf)}};
  };
  peer.Kivonat({sor("B-1", "HUF", "1000", "1000"), sor("B-2", "EUR", "10", "4000"), sor("B-3", "EUR", "0", "0")});
  const QString toredek = QStringLiteral("<dateFrom>2026-02-01</dateFrom><dateTo>2026-02-28</dateTo><deliveryFrom>2026-01-01</deliveryFrom>");
  // For this operation the fourth argument is the page number, not an invoice id, and the answer
  // tells how many pages there are.
  EXPECT_EQ(NavKomm().FuncNAVCOMM(QStringLiteral("queryInvoiceDigest"), toredek, QStringLiteral("B"), 1, false, true),
            QStringLiteral("availablePage:2"));
  EXPECT_EQ(NavKomm().FuncNAVCOMM(QStringLiteral("queryInvoiceDigest"), toredek, QStringLiteral("B"), 2, false, true),
            QStringLiteral("availablePage:2"));
  const auto& fejek = NavKomm().BejovoFejek;
  // The second page is added to the rows of the first, and the numbering runs on: three rows in
  // all, the last with ID 3.
  ASSERT_EQ(fejek.size(), 3u);
  EXPECT_EQ(fejek[2].ID, 3);
  EXPECT_EQ(fejek[0].UGYFELNEV, QStringLiteral("MINTA Kft."));
  // The lines carry no payment date, so the due date falls back to the date of issue.
  EXPECT_EQ(fejek[1].ESEDEKESSEG, QDate(2026, 2, 1));
  EXPECT_DOUBLE_EQ(fejek[0].ARFOLYAM, 1);
  // The rate is the net amount in forints divided by the net in the invoice's currency: 4000 / 10
  // = 400. The forint invoice gives 1000 / 1000 = 1, and a net of 0 gives the rate 0 instead of a
  // division by zero.
  EXPECT_DOUBLE_EQ(fejek[1].ARFOLYAM, 400);
  EXPECT_DOUBLE_EQ(fejek[2].ARFOLYAM, 0);
  for (const QJsonObject& k : Keresek())
    EXPECT_TRUE(k[QStringLiteral("sema")].toBool()) << k[QStringLiteral("semaHiba")].toString().toStdString();
  EXPECT_TRUE(Navlog().empty());
}

TEST_F(NavTeszt, FailedReportsSetTheInvoiceStateWhenAsked) {
  Bekotes(NavTesztFelhasznalo());
  ASSERT_TRUE(NavKomm().FuncNAVCOMMInit(true));
  const int uj = Szamla(QStringLiteral("SZ-1"), QString(), QString());
  const int elakadt = Szamla(QStringLiteral("SZ-2"), QString(), QString());
  // One invoice starts with no state and the other already at 80, to show that a later failure
  // does not lower a state.
  Sql(MainConnection, QStringLiteral("update szamla set navstatus=80 where id=%1").arg(elakadt));
  // The star makes every operation fail, so the differences below come only from the operation,
  // the flag and the earlier state.
  peer.Mod({{QStringLiteral("*"), QJsonObject{{QStringLiteral("hiba"), QStringLiteral("OPERATION_FAILED")}}}});
  const auto hivas = [](const char* muvelet, int id, bool allapot) {
    NavKomm().FuncNAVCOMM(QLatin1String(muvelet), QStringLiteral("CREATE"), QStringLiteral("SZ"), id, allapot, true);
  };
  // Returns the state, with null read as 0, together with buildno, which shows whether the row was
  // written at all.
  const auto allapot = [this](int id) {
    return std::pair{SqlSzam(MainConnection, QStringLiteral("select coalesce(navstatus, 0) from szamla where id=%1").arg(id)),
                     SqlSzam(MainConnection, QStringLiteral("select buildno from szamla where id=%1").arg(id))};
  };
  hivas("tokenExchange", uj, false);
  // Without the flag the failure is logged but the invoice stays as it was.
  EXPECT_EQ(allapot(uj), std::pair(0, 0));
  hivas("tokenExchange", uj, true);
  hivas("tokenExchange", elakadt, true);
  // A failed token exchange sets 60 and raises buildno by one.
  EXPECT_EQ(allapot(uj), std::pair(60, 1));
  // 80 is not replaced by 60, and the unchanged buildno shows that the row was not even written.
  EXPECT_EQ(allapot(elakadt), std::pair(80, 0));
  hivas("manageInvoice", uj, true);
  // A failed report counts for more than a failed token: the state goes from 60 to 80 with a
  // second write.
  EXPECT_EQ(allapot(uj), std::pair(80, 2));
  // The taxpayer query is never logged.
  NavKomm().FuncNAVCOMM(QStringLiteral("queryTaxpayer"), QStringLiteral("11111111"), QString(), 0, false, true);
  // Three token exchanges and one report make four rows, with the one whose flag was off counted
  // too.
  EXPECT_EQ(Navlog().size(), 4u);
  for (const NavlogSor& s : Navlog())
    EXPECT_EQ(s.megjegyzes, kNemElerheto);
}

namespace {

QString korpusz(const char* nev) { return QStringLiteral(LOMVARA_FUZZ_KORPUSZ "/navxml/") + QLatin1String(nev); }

// A document nested 300,000 deep: the shape that overflowed the stack.
QString melyDokumentum(const QTemporaryDir& mappa) {
  const QString fajl = mappa.filePath(QStringLiteral("mely.xml"));
  QFile f(fajl);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  // About 2.1 MB in all, well below the 17 MiB of the oversized case, so it is the depth that gets
  // it refused. The file is closed on return, before the service reads it.
  f.write(QByteArray("<?xml version=\"1.0\"?>") + QByteArray("<a>").repeated(300000) + QByteArray("</a>").repeated(300000));
  return fajl;
}

}  // namespace

// Hostile answers (tests/fuzz/korpusz/navxml) end as failures with a
// message naming the limit: entities, nesting past every schema, an answer
// past navcomm's cap; a broken one with the general fault.
TEST_F(NavTeszt, HostileAnswersAreRefusedWithAMessage) {
  Bekotes(NavTesztFelhasznalo());
  // The service reads the deep document from this folder during the loop, so the folder has to
  // live until the end of the test.
  QTemporaryDir mappa;
  // Built from the limit's constant, so the expected text follows when the limit is changed.
  const QString melyseg = QStringLiteral("A NAV válasza túl mélyen tagolt (legfeljebb ") +
                          SzamFormazas(KulsoKorlat::Melyseg, 0) + QStringLiteral(" szint)!");
  // Content that is refused gives an empty result, like any unreadable answer. Only the oversized
  // one, 17 << 20 = 17825792 bytes, counts as a communication error, because the companion stops
  // it before there is an answer to read.
  const struct {
    QJsonObject mod;
    QString eredmeny;
    QString uzenet;
  } esetek[] = {
      {{{QStringLiteral("fajl"), korpusz("valasz_entitas.xml")}},
       QString(),
       QStringLiteral("A NAV válasza dokumentumtípus-meghatározást (DTD) tartalmaz, ezért nem olvasható be!")},
      {{{QStringLiteral("fajl"), korpusz("valasz_melyseg.xml")}}, QString(), melyseg},
      {{{QStringLiteral("fajl"), melyDokumentum(mappa)}}, QString(), melyseg},
      {{{QStringLiteral("torott"), true}}, QString(), QStringLiteral("Általános kommunikációs hiba")},
      {{{QStringLiteral("meret"), 17 << 20}}, QStringLiteral("COMMUNICATION_ERROR"),
       QStringLiteral("A NAV válasza túl nagy, nem dolgozható fel!")},
  };
  for (const auto& e : esetek) {
    const QString nev = QString::fromUtf8(QJsonDocument(e.mod).toJson(QJsonDocument::Compact));
    SCOPED_TRACE(nev.toStdString());
    peer.Mod({{QStringLiteral("tokenExchange"), e.mod}});
    Ui().torles();
    ASSERT_TRUE(NavKomm().FuncNAVCOMMInit(false));
    EXPECT_EQ(token(), e.eredmeny);
    // Compares the whole list, so exactly one message with exactly this text may have been shown.
    EXPECT_EQ(Ui().szovegek(), QStringList{kHibaFej + e.uzenet});
    EXPECT_EQ(Navlog().back().megjegyzes, e.uzenet);
  }
  // The exchange folders have to go after failed calls as well, even when the answer was too
  // large.
  EXPECT_TRUE(csereMappak().isEmpty());
}
