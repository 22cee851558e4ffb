// The real companion against a loopback HTTPS relay (Python's http.server
// behind a certificate of a throwaway CA): a request made end to end, a
// relay whose certificate the CA did not sign, and a call cancelled by the
// user. And the QR picture of the payment URL, read back with zbarimg.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "common/beallitasok.h"
#include "common/cegtitok.h"
#include "common/qvik.h"
#include "documents/qvik.h"
#include "platform/registry/registry.h"
#include "platform/report/riport.h"
#include "session/keptar.h"
#include "tests/common/cegteszt.h"

namespace {

// Registry section for both the relay's address (QVik) and the CA file that vouches for it
// (QVikCA).
const QString kSzolgaltatasok = QStringLiteral("Szolgaltatasok");

// Relay script; its one argument is the folder it shares with the test. Port 0 lets the system
// choose a free port, which is printed and flushed at once because the fixture waits for that
// line. Each POST is appended to keresek before any delay, so a call abandoned while waiting is
// still recorded. The files kesleltetes (seconds to sleep, optional) and valasz (the answer) are
// read anew at each request, so a test can change them while the relay runs.
const char* const kRelay = R"(import http.server, os, ssl, sys, time
mappa = sys.argv[1]
class Relay(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        torzs = self.rfile.read(int(self.headers.get('Content-Length', 0)))
        with open(os.path.join(mappa, 'keresek'), 'ab') as f:
            f.write(self.path.encode() + b' ' + self.headers.get('Content-Type', '').encode() + b'\n' + torzs + b'\n')
        kesleltetes = os.path.join(mappa, 'kesleltetes')
        if os.path.exists(kesleltetes):
            time.sleep(float(open(kesleltetes).read()))
        valasz = open(os.path.join(mappa, 'valasz'), 'rb').read()
        self.send_response(200)
        self.send_header('Content-Type', 'application/json')
        self.send_header('Content-Length', str(len(valasz)))
        self.end_headers()
        self.wfile.write(valasz)
    def log_message(self, *args):
        pass
szerver = http.server.HTTPServer(('127.0.0.1', 0), Relay)
kornyezet = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
kornyezet.load_cert_chain(os.path.join(mappa, 'relay.pem'), os.path.join(mappa, 'relay.key'))
szerver.socket = kornyezet.wrap_socket(szerver.socket, server_side=True)
print(szerver.server_address[1], flush=True)
szerver.serve_forever()
)";

// Runs a tool to its end inside mappa, so relative file names land there. The channels are merged
// so that a failure shows the tool's error text. A failure is recorded but does not stop the
// caller.
QByteArray futtatas(const QString& program, const QStringList& parameterek, const QString& mappa) {
  QProcess p;
  p.setWorkingDirectory(mappa);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, parameterek);
  EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
  EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": " << p.readAll().toStdString();
  return p.readAllStandardOutput();
}

void fajlIras(const QString& fajl, const QByteArray& tartalom) {
  QFile f(fajl);
  // ASSERT_TRUE leaves just this function, so a caller continues after a failed open. The content
  // is flushed when f goes out of scope, so it can be read by another process once this returns.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(tartalom);
}

// A CA (name.pem) and, signed by the first, the relay's certificate for
// 127.0.0.1.
void tanusitvanyok(const QString& mappa) {
  const QString openssl = QStringLiteral("openssl");
  // A fresh P-256 key for each certificate. Without -nodes the key would need a passphrase, which
  // nobody is there to type.
  const QStringList kulcs{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                          QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
  // Two unrelated self-signed CAs: "ca" signs the relay's certificate below, "masik" signs nothing
  // and serves as the wrong CA.
  for (const QString& ca : {QStringLiteral("ca"), QStringLiteral("masik")})
    futtatas(openssl, QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + kulcs +
                          QStringList{QStringLiteral("-keyout"), ca + QStringLiteral(".key"), QStringLiteral("-out"),
                                      ca + QStringLiteral(".pem"), QStringLiteral("-days"), QStringLiteral("2"),
                                      QStringLiteral("-subj"), QStringLiteral("/CN=Lomvara teszt ") + ca},
             mappa);
  futtatas(openssl, QStringList{QStringLiteral("req")} + kulcs +
                        QStringList{QStringLiteral("-keyout"), QStringLiteral("relay.key"), QStringLiteral("-out"),
                                    QStringLiteral("relay.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")},
           mappa);
  // A client connecting to an IP address looks for it among the subject alternative names, so the
  // common name alone would not do. The extension is handed over at signing through this file.
  fajlIras(mappa + QStringLiteral("/ext.cnf"), "subjectAltName=IP:127.0.0.1\n");
  // Needs ca.pem and ca.key from the loop and relay.csr from the step before, so the order is
  // fixed.
  futtatas(openssl,
           {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("relay.csr"),
            QStringLiteral("-CA"), QStringLiteral("ca.pem"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
            QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), QStringLiteral("relay.pem"),
            QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"), QStringLiteral("ext.cnf")},
           mappa);
}

// Fixture with a running relay and one invoice. The steps of SetUp depend on each other: the
// certificates must exist before the script loads them, and the port must be read before the
// address can go into the registry.
class QvikRelayTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    Ui().torles();
    ASSERT_TRUE(mappa.isValid());
    tanusitvanyok(mappa.path());
    fajlIras(mappa.filePath(QStringLiteral("relay.py")), kRelay);
    relay.start(QStringLiteral("python3"), {mappa.filePath(QStringLiteral("relay.py")), mappa.path()});
    // The script prints its port after the socket is bound and listening, so once this line
    // arrives a connection can be made without a further wait.
    ASSERT_TRUE(relay.waitForReadyRead(30000));
    // toInt gives 0 for text that is no number, which the next check rejects.
    const int port = relay.readLine().trimmed().toInt();
    ASSERT_GT(port, 0);
    // No slash at the end here, while the tests with the script companion use an address with one;
    // both lead to the path /qvik/qvik-eles.php.
    RegistryIr(false, kSzolgaltatasok, QStringLiteral("QVik"), QStringLiteral("https://127.0.0.1:%1").arg(port));
    RegistryIr(false, kSzolgaltatasok, QStringLiteral("QVikCA"), mappa.filePath(QStringLiteral("ca.pem")));
    // The companion is looked up as SSL/cbcomm under this folder, here the parent of the test
    // program's own.
    Foablak().ProgramUtvonal = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();
    ASSERT_TRUE(BeallitasIr(QStringLiteral("QVIK Payment TID"), QStringLiteral("QV-PARTNER-1")));
    ASSERT_TRUE(BeallitasIr(QStringLiteral("QVIK Payment SECRET"), CegTitokElrejtes(QvikTitokKulcs, QStringLiteral("s3cr3t")).ertek));
    Sor(QStringLiteral("SZAMLA"), {{QStringLiteral("SZAMLASZAM"), QStringLiteral("SZ-2026/8")}});
    szamla = SqlSzam(MainConnection, QStringLiteral("select max(ID) from SZAMLA"));
    // The slashes are escaped as JSON allows; the test of the stored URL expects them plain.
    fajlIras(mappa.filePath(QStringLiteral("valasz")),
             R"({"success":true,"status":"RECEIVED","paymentReference":"RELAY-1","paymentUrl":"https:\/\/pay.example\/RELAY-1"})");
  }
  void TearDown() override {
    // serve_forever does not return, so the relay has to be killed. Waiting for its end comes
    // before the fixture's folder, which it reads from, is removed.
    relay.kill();
    relay.waitForFinished();
    CegTeszt::TearDown();
  }
  // The half forint makes the rounding visible: 1234.5 must reach the relay as 1235.
  bool Kerelem(bool csendes) {
    return QvikFizetesiKerelemGeneralas(QStringLiteral("SZAMLA"), QStringLiteral("SZ-2026/8"), QStringLiteral("42"),
                                        1234.5, szamla, csendes);
  }

  // Declared before relay, so it is destroyed after it.
  QTemporaryDir mappa;
  QProcess relay;
  int szamla = 0;
};

}  // namespace

TEST_F(QvikRelayTeszt, CompanionPostsTheRequestToTheRelayOverVerifiedTLS) {
  EXPECT_TRUE(Kerelem(false));
  EXPECT_TRUE(Ui().uzenetek.empty());
  // BUILDNO=1 shows that the change counter of the new invoice, 0 at first, was raised once.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from SZAMLA where PAYMENTREFERENCE='RELAY-1' and "
                                                   "PAYMENTURL='https://pay.example/RELAY-1' and BUILDNO=1")),
            1);
  QFile keresek(mappa.filePath(QStringLiteral("keresek")));
  ASSERT_TRUE(keresek.open(QIODevice::ReadOnly));
  // The relay writes path and content type on the first line and the body after it.
  EXPECT_EQ(keresek.readLine(), QByteArray("/qvik/qvik-eles.php application/json; charset=utf-8\n"));
  // The rest must be a single JSON object. A second request in the file would be garbage after the
  // first, the parse would fail, and the checks below with it.
  const QJsonObject keres = QJsonDocument::fromJson(keresek.readAll()).object();
  EXPECT_EQ(keres.value(QStringLiteral("action")).toString(), QStringLiteral("generate_eam"));
  EXPECT_EQ(keres.value(QStringLiteral("secret")).toString(), QStringLiteral("s3cr3t"));
  EXPECT_EQ(keres.value(QStringLiteral("amount")).toInt(), 1235);
  EXPECT_EQ(keres.value(QStringLiteral("remittanceInfo")).toString(), QStringLiteral("Számla SZ-2026/8"));
}

// The relay's certificate from another CA: no answer, the message, and
// after No the document stays without a request.
TEST_F(QvikRelayTeszt, RelayOfAnotherCAIsRefused) {
  // Replaces the CA set in SetUp; the relay still presents the certificate signed by "ca".
  RegistryIr(false, kSzolgaltatasok, QStringLiteral("QVikCA"), mappa.filePath(QStringLiteral("masik.pem")));
  // Answers the retry question in advance; No ends the attempts after the first.
  Ui().valaszok = {QMessageBox::No};
  EXPECT_FALSE(Kerelem(false));
  ASSERT_EQ(Ui().uzenetek.size(), 1u);
  EXPECT_TRUE(Ui().uzenetek[0].szoveg.contains(QStringLiteral("Cashbook kommunikátor (cbcomm)")));
  // The handshake fails before any HTTP is sent, so the relay's handler never runs and creates no
  // file.
  EXPECT_FALSE(QFile::exists(mappa.filePath(QStringLiteral("keresek"))));
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from SZAMLA where PAYMENTREFERENCE is null")), 1);
}

// "Mégse" of the progress window ends the companion at once, without a word.
TEST_F(QvikRelayTeszt, UserCancelsAWaitingCall) {
  // The relay holds its answer for 30 seconds, well beyond the 15 allowed below, so a quick return
  // cannot come from an answer.
  fajlIras(mappa.filePath(QStringLiteral("kesleltetes")), "30");
  // Armed before the call because QvikHivas blocks; the timer fires from the event loop running
  // inside it. The 1.5 seconds leave time for the window to appear.
  QTimer::singleShot(1500, [] {
    // The window belongs to the call, so it is found by type, visibility and the button's text.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QProgressDialog*>(w) && w->isVisible())
        for (QPushButton* gomb : w->findChildren<QPushButton*>())
          if (gomb->text() == QStringLiteral("Mégse"))
            gomb->click();
  });
  QElapsedTimer ido;
  ido.start();
  TQvikHivas h;
  h.Akcio = QStringLiteral("eam_status");
  h.Tid = QStringLiteral("QV-PARTNER-1");
  h.Titok = QStringLiteral("s3cr3t");
  h.PaymentReference = QStringLiteral("RELAY-1");
  EXPECT_EQ(QvikHivas(h), QString());
  EXPECT_LT(ido.elapsed(), 15000);
  // A failed call also returns an empty string but shows a message; the silence is what marks a
  // cancellation.
  EXPECT_TRUE(Ui().uzenetek.empty());
}

TEST(QvikQR, PictureCarriesTheUrlUnderTheLogo) {
  struct Eset {
    QString url;
    QByteArray tartalom;  // the UTF-8 form of the URL as Windows-1250 text
  };
  // Characters known to Windows-1250 go out as their UTF-8 bytes: é as C3 A9, ő as C5 91. The tab
  // and ñ, which that code page lacks, become one question mark each.
  const Eset esetek[] = {
      {"https://qvik.example/p/AB", "https://qvik.example/p/AB"},
      {"https://qvik.example/fizetés/ő", "https://qvik.example/fizet\xC3\xA9s/\xC5\x91"},
      {"https://q.example/a\tb/ñ", "https://q.example/a?b/?"},
  };
  QTemporaryDir mappa;
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.url.toStdString());
    // The three leading bytes are the UTF-8 byte order mark.
    EXPECT_EQ(QvikQRAdat(e.url), QByteArray("\xEF\xBB\xBF") + e.tartalom);
    const QImage kep = QvikQRKep(e.url);
    ASSERT_FALSE(kep.isNull());
    const QString fajl = mappa.filePath(QStringLiteral("qr.png"));
    // Enlarged from 2 to 8 pixels a module for the reader. The whole picture is saved, so frame
    // and logo must not disturb the decoding.
    ASSERT_TRUE(kep.scaled(kep.size() * 4).save(fajl));
    QProcess zbar;
    // --raw leaves out the symbol type before the data, and binary mode keeps zbarimg from
    // converting the bytes, which are compared exactly.
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), QStringLiteral("-Sbinary"), fajl});
    ASSERT_TRUE(zbar.waitForFinished(30000));
    QByteArray olvasott = zbar.readAllStandardOutput();
    if (olvasott.endsWith('\n'))
      olvasott.chop(1);
    EXPECT_EQ(olvasott, QvikQRAdat(e.url));
  }
  // 28 bytes: version 2 at level L (25 modules), so N = 33 with the quiet zone.
  const QImage kep = QvikQRKep(QStringLiteral("https://qvik.example/p/AB"));
  // 33 modules of 2 pixels give the width of 66; the logo's band of 22 above them makes the height
  // 88.
  ASSERT_EQ(kep.size(), QSize(66, 88));
  const QRgb sotet = qRgb(0x1E, 0x1F, 0x55);
  const QRgb feher = qRgb(255, 255, 255);
  EXPECT_EQ(kep.pixel(0, 0), sotet);       // the frame
  EXPECT_EQ(kep.pixel(65, 87), sotet);
  // The quiet zone is 4 modules, 8 pixels, wide: row 22 + 7 is its last, and the first module
  // starts at 8.
  EXPECT_EQ(kep.pixel(1, 22 + 7), feher);  // quiet zone
  for (int x : {8, 9})                     // the finder's corner: one module, 2 by 2 pixels
    for (int y : {22 + 8, 22 + 9})
      EXPECT_EQ(kep.pixel(x, y), sotet);
  // The logo: 22 pixels high in the band of 22, centred.
  const QPixmap logo = TKepTarForm::Kep(QStringLiteral("QVikLogo"));
  // The width the logo has when scaled to 22 pixels high with its proportions kept.
  const int szelesseg = qRound(logo.width() * 22.0 / logo.height());
  int bal = 66, jobb = -1;
  // Starts at 1 and stops before column 65 to leave out the dark frame, which is not white either.
  for (int y = 1; y < 22; ++y)
    for (int x = 1; x < 65; ++x)
      if (kep.pixel(x, y) != feher) {
        bal = std::min(bal, x);
        jobb = std::max(jobb, x);
      }
  EXPECT_GE(bal, (66 - szelesseg) / 2);
  EXPECT_LE(jobb, (66 - szelesseg) / 2 + szelesseg);
  // In columns 0 to 65 a centred span has bal + jobb = 65, such as 13 and 52. A difference of 3
  // lets the centre lie 1.5 pixels off, for rounding and pale edges.
  EXPECT_LE(std::abs((bal + jobb) - 65), 3);

  RiportElem elem;
  // Recognisable size and place, to show that a refused URL leaves the element as it was.
  elem.kep = QImage(5, 5, QImage::Format_RGB32);
  elem.hely = QRectF(1, 2, 3, 4);
  EXPECT_FALSE(QvikQRKodRajzolas(QStringLiteral("  "), elem));
  EXPECT_EQ(elem.hely, QRectF(1, 2, 3, 4));
  EXPECT_EQ(elem.kep.size(), QSize(5, 5));
  // With the mark this is 3003 bytes, more than the 2953 that the largest QR code holds at level
  // L.
  EXPECT_FALSE(QvikQRKodRajzolas(QString(3000, QLatin1Char('x')), elem));
  EXPECT_TRUE(QvikQRKodRajzolas(QStringLiteral("https://qvik.example/p/AB"), elem));
  EXPECT_EQ(elem.kep, kep);
  EXPECT_FALSE(elem.aranyTartas);
}
