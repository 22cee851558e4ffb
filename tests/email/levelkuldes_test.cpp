// The mail transport against an SMTP peer on loopback: what arrives, TLS
// and its checks, AUTH only over TLS, the companion and its request file.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextDocument>

#include "common/cegtitok.h"
#include "common/nyomtatas.h"
#include "common/szovegek.h"
#include "platform/registry/registry.h"
#include "platform/titok/titok.h"
#include "settings/emailfiok.h"
#include "settings/emailkuldo.h"
#include "settings/levelszoveg.h"
#include "tests/common/cegteszt.h"
#include "tests/email/smtppeer.h"
#include "tests/support/kisegitoparancssor.h"

namespace {

// Reads one header from the peer's JSON entry. A header that never arrived comes out as an empty
// string, so a comparison with QString() holds both for a missing and for an empty header.
QString fejlec(const QJsonObject& level, const char* nev) {
  return level.value(QStringLiteral("fejlecek")).toObject().value(QString::fromLatin1(nev)).toString();
}

// Steps one level down the MIME tree the peer reports. An index past the end gives an empty
// object, so a missing part shows up as a failed comparison of its type and not as a crash.
QJsonObject resz(const QJsonObject& o, int i) {
  return o.value(QStringLiteral("reszek")).toArray().at(i).toObject();
}

// Fills the file with random bytes from 0 to 255 and returns the hex SHA-256 of what was meant to
// be written. With every byte value possible, a transport that rewrote line ends or dropped high
// bits would change the digest. The file is flushed and closed when f leaves scope, before the
// caller attaches it.
QByteArray veletlenFajl(const QString& fajl, int meret) {
  QByteArray adat(meret, Qt::Uninitialized);
  for (char& c : adat)
    c = static_cast<char>(QRandomGenerator::global()->bounded(256));
  QFile f(fajl);
  f.open(QIODevice::WriteOnly);
  f.write(adat);
  return QCryptographicHash::hash(adat, QCryptographicHash::Sha256).toHex();
}

// The base letter that the tests adjust. The letters ő and ű exist in ISO-8859-2 but not in
// Latin-1 or ASCII, so a wrong character set shows in the name, the subject and the text.
// Priority, receipt and character set keep the defaults of TLevel.
TLevel probaLevel() {
  TLevel l;
  l.FeladoCim = QStringLiteral("kuldo@teszt.hu");
  l.FeladoNev = QStringLiteral("Kovács Őrs");
  l.Szervezet = QStringLiteral("Teszt őŐűŰ Kft");
  l.Cimzett = QStringLiteral("a@ab.hu, cd@ef.hu");
  l.Targy = QStringLiteral("Számla őŐűŰ");
  l.Sima = QStringLiteral("Tisztelt őŐűŰ!\r\nKöszönjük.");
  l.Html = QStringLiteral("<html><body>Tisztelt őŐűŰ!</body></html>");
  l.LevelezoProgram = LevelezoProgramNev();
  return l;
}

}  // namespace

// Over STARTTLS: the headers as chosen, Bcc only in the envelope, texts
// decoding to what was typed in the account's character set (UTF-8 where it
// cannot hold them), the footer in both parts, the PDF unchanged.
TEST(LevelKuldes, StartTlsDeliversWhatWasTyped) {
  SmtpPeer peer(QStringLiteral("starttls"));
  ASSERT_TRUE(peer.Fut());
  QTemporaryDir mappa;
  // The accent and the blank in the file name must survive the encoding of the attachment's
  // headers.
  const QString pdf = mappa.filePath(QStringLiteral("számla 1.pdf"));
  const QByteArray ujjlenyomat = veletlenFajl(pdf, 300000);
  TLevel l = probaLevel();
  l.Masolat = QStringLiteral("m@ab.hu");
  l.TitkosMasolat = QStringLiteral("t@ab.hu");
  l.Targy = QStringLiteral("Számla őŐűŰ\r\nBcc: x@y.hu");
  l.Sima += LablecSima();
  QTextDocument d;
  // The euro sign is not in ISO-8859-2, while the plain text has nothing outside it. This one
  // letter therefore needs two character sets: iso-8859-2 for the plain part and utf-8 for the
  // HTML part. The typed <b> must arrive as text, not as bold.
  d.setPlainText(QStringLiteral("Ár: 5 € <b>"));
  l.Html = RichEditToHtml(d, LablecHtml());
  l.Csatolmanyok << pdf;
  l.Prioritas = 2;
  l.Visszaigazolas = true;
  QString hiba;
  ASSERT_TRUE(SmtpKuldes(peer.Fiok(false), l, &hiba)) << hiba.toStdString();

  const auto auth = peer.Naplo(QStringLiteral("auth"));
  // The sizes are asserted, not just expected, because the lines after them index the first entry.
  ASSERT_EQ(auth.size(), 1u);
  EXPECT_TRUE(auth[0].value(QStringLiteral("tls")).toBool());
  EXPECT_EQ(auth[0].value(QStringLiteral("jelszo")).toString(), QStringLiteral("Titok-123"));
  const auto levelek = peer.Naplo(QStringLiteral("level"));
  ASSERT_EQ(levelek.size(), 1u);
  const QJsonObject& v = levelek[0];
  EXPECT_TRUE(v.value(QStringLiteral("tls")).toBool());
  EXPECT_EQ(v.value(QStringLiteral("cimzettek")).toArray(),
            QJsonArray({QStringLiteral("a@ab.hu"), QStringLiteral("cd@ef.hu"), QStringLiteral("m@ab.hu"),
                        QStringLiteral("t@ab.hu")}));
  EXPECT_EQ(fejlec(v, "From"), QStringLiteral("Kovács Őrs <kuldo@teszt.hu>"));
  EXPECT_EQ(fejlec(v, "To"), QStringLiteral("a@ab.hu, cd@ef.hu"));
  EXPECT_EQ(fejlec(v, "Cc"), QStringLiteral("m@ab.hu"));
  EXPECT_EQ(fejlec(v, "Bcc"), QString());
  EXPECT_EQ(fejlec(v, "Organization"), QStringLiteral("Teszt őŐűŰ Kft"));
  EXPECT_EQ(fejlec(v, "Subject"), QStringLiteral("Számla őŐűŰBcc: x@y.hu"));
  // Prioritas is not the number in the header: 2 gives "1 (Highest)", and the untouched default
  // gives "3 (Normal)" in the next test.
  EXPECT_EQ(fejlec(v, "X-Priority"), QStringLiteral("1 (Highest)"));
  EXPECT_EQ(fejlec(v, "Disposition-Notification-To"), QStringLiteral("<kuldo@teszt.hu>"));
  EXPECT_EQ(fejlec(v, "X-Mailer"), QStringLiteral("TERVANIX Lomvara"));

  // The expected tree is mixed, holding first the alternative with plain and then HTML, and second
  // the PDF. In an alternative the last part is the preferred one, so HTML has to follow plain.
  const QJsonObject sz = v.value(QStringLiteral("szerkezet")).toObject();
  EXPECT_EQ(sz.value(QStringLiteral("tipus")).toString(), QStringLiteral("multipart/mixed"));
  const QJsonObject alt = resz(sz, 0);
  EXPECT_EQ(alt.value(QStringLiteral("tipus")).toString(), QStringLiteral("multipart/alternative"));
  const QJsonObject sima = resz(alt, 0);
  const QJsonObject html = resz(alt, 1);
  EXPECT_EQ(sima.value(QStringLiteral("tipus")).toString(), QStringLiteral("text/plain"));
  EXPECT_EQ(sima.value(QStringLiteral("charset")).toString(), QStringLiteral("iso-8859-2"));
  // Compared with the whole of l.Sima, so the CRLF line ends and the appended footer must come
  // back exactly as well.
  EXPECT_EQ(sima.value(QStringLiteral("szoveg")).toString(), l.Sima);
  EXPECT_EQ(html.value(QStringLiteral("tipus")).toString(), QStringLiteral("text/html"));
  EXPECT_EQ(html.value(QStringLiteral("charset")).toString(), QStringLiteral("utf-8"));
  EXPECT_TRUE(html.value(QStringLiteral("szoveg")).toString().contains(QStringLiteral("Ár: 5 € &lt;b&gt;")));
  for (const QJsonObject& t : {sima, html})
    EXPECT_TRUE(t.value(QStringLiteral("szoveg")).toString().contains(
        QStringLiteral("Ezt az e-mailt TERVANIX Lomvara programból küldték")));
  const QJsonObject melleklet = resz(sz, 1);
  EXPECT_EQ(melleklet.value(QStringLiteral("tipus")).toString(), QStringLiteral("application/pdf"));
  EXPECT_EQ(melleklet.value(QStringLiteral("fajlnev")).toString(), QStringLiteral("számla 1.pdf"));
  // The peer hashes the attachment after decoding it, so equal digests mean that the 300000 bytes
  // passed through the encoding unchanged.
  EXPECT_EQ(melleklet.value(QStringLiteral("sha256")).toString().toLatin1(), ujjlenyomat);
}

// Without attachments the message is one multipart/alternative.
TEST(LevelKuldes, WithoutAttachmentOnlyAlternative) {
  SmtpPeer peer(QStringLiteral("implicit"));
  ASSERT_TRUE(peer.Fut());
  TLevel l = probaLevel();
  // US-ASCII cannot hold the accented letters of the base letter. The part must then go out as
  // utf-8 instead of losing letters, and the subject must still decode to what was typed.
  l.Karakterkeszlet = QStringLiteral("US-ASCII");
  ASSERT_TRUE(SmtpKuldes(peer.Fiok(true), l));
  const auto levelek = peer.Naplo(QStringLiteral("level"));
  ASSERT_EQ(levelek.size(), 1u);
  const QJsonObject sz = levelek[0].value(QStringLiteral("szerkezet")).toObject();
  EXPECT_EQ(sz.value(QStringLiteral("tipus")).toString(), QStringLiteral("multipart/alternative"));
  EXPECT_EQ(resz(sz, 0).value(QStringLiteral("charset")).toString(), QStringLiteral("utf-8"));
  EXPECT_EQ(resz(sz, 0).value(QStringLiteral("szoveg")).toString(), l.Sima);
  EXPECT_EQ(fejlec(levelek[0], "Subject"), l.Targy);
  EXPECT_EQ(fejlec(levelek[0], "X-Priority"), QStringLiteral("3 (Normal)"));
  EXPECT_EQ(fejlec(levelek[0], "Disposition-Notification-To"), QString());
}

// TLS is checked: an unknown CA or another host's certificate fails; a
// password never goes to a server without TLS; implicit TLS works.
TEST(LevelKuldes, TlsIsVerifiedAndPasswordOnlyOverTls) {
  // One row is one connection: the peer's mode and certificate, whether the account asks for SSL,
  // whether it keeps the CA and the user name, and whether the send must succeed.
  struct Eset {
    const char* mod;
    const char* nev;
    bool ssl;
    bool ca;
    bool jelszo;
    bool siker;
  };
  // The last three rows belong together. With a user name, a peer without TLS is refused; with SSL
  // asked for, it is refused even without a login, so there is no fall back to clear text; with
  // neither, the letter goes out unencrypted and succeeds.
  const Eset esetek[] = {
      {"starttls", "jo", false, true, true, true},     {"starttls", "rossz", false, true, true, false},
      {"starttls", "jo", false, false, true, false},   {"implicit", "jo", true, true, true, true},
      {"implicit", "rossz", true, true, true, false},  {"plain", "jo", false, true, true, false},
      {"plain", "jo", true, true, false, false},       {"plain", "jo", false, true, false, true},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(std::string(e.mod) + " " + e.nev + (e.ssl ? " ssl" : "") + (e.ca ? " ca" : "") +
                 (e.jelszo ? " jelszo" : ""));
    // A peer is started for each row, so the log counts below belong to that row alone.
    SmtpPeer peer(QString::fromLatin1(e.mod), QString::fromLatin1(e.nev));
    ASSERT_TRUE(peer.Fut());
    TSmtpFiok f = peer.Fiok(e.ssl);
    // Without the CA file the peer's certificate has an unknown issuer, although its host name is
    // right.
    if (!e.ca)
      f.CaFajl.clear();
    // Clearing the user name is what turns the login off. The password stays in the account, and
    // the send over the plain peer must still succeed without an AUTH.
    if (!e.jelszo)
      f.Felhasznalo.clear();
    EXPECT_EQ(SmtpKuldes(f, probaLevel()), e.siker);
    // A refused send must also leave nothing at the peer, so the failure has to come before the
    // message is handed over.
    EXPECT_EQ(peer.Naplo(QStringLiteral("level")).size(), e.siker ? 1u : 0u);
    // The loop passes when there was no login. In the plain row with a password, an AUTH sent
    // before the refusal would be logged without TLS and fail here.
    for (const QJsonObject& a : peer.Naplo(QStringLiteral("auth")))
      EXPECT_TRUE(a.value(QStringLiteral("tls")).toBool());
  }
}

// The request file: the keys in their order, a body over several lines with
// a line that looks like the HTML key kept, no attachment lines for none.
TEST(LevelKuldes, RequestFileLinesAndBody) {
  TSmtpFiok f;
  f.Kiszolgalo = QStringLiteral("smtp.pelda.hu");
  f.Port = 465;
  f.Felhasznalo = QStringLiteral("u");
  f.HeloNev = QStringLiteral("GEP1");
  f.Forceplain = true;
  TLevel l = probaLevel();
  // The second line looks like the key that ends the plain body, and the third starts with the
  // escape character itself. Both must be escaped for the reader to tell them from real keys and
  // escapes.
  l.Sima = QStringLiteral("első\r\nM.BodyHtml: nem vége\r\n\\harmadik");
  l.Html = QStringLiteral("<p>x</p>");
  // The password is a parameter of its own, already in encrypted form; f.Jelszo is left empty
  // here.
  const QByteArray tartalom = KeresFajlTartalom(f, QStringLiteral("aes256gcm:XYZ"), l, true);
  const QStringList sorok = QString::fromUtf8(tartalom).split(QStringLiteral("\r\n"));
  QStringList kulcsok;
  for (const QString& s : sorok)
    kulcsok << s.section(QStringLiteral(": "), 0, 0);
  // The first 21 lines are indexes 0 to 20, ending with the first line of the plain body.
  // M.AttachmentCount is followed directly by M.BodyPlain, which shows that no attachment lines
  // were written.
  EXPECT_EQ(kulcsok.mid(0, 21),
            QStringList({"S.MailAgent", "S.Host", "S.Username", "S.Password", "S.Port", "S.HeloName", "S.ReadTimeOut",
                         "S.UseEhlo", "S.Forceplain", "M.From.Address", "M.From.Name", "M.Organization",
                         "M.Recipients", "M.CCList", "M.BCCList", "M.Subject", "M.Charset", "M.ReceiptRecipient",
                         "M.Priority", "M.AttachmentCount", "M.BodyPlain"}));
  EXPECT_TRUE(sorok.contains(QStringLiteral("S.Password: aes256gcm:XYZ")));
  EXPECT_TRUE(sorok.contains(QStringLiteral("M.AttachmentCount: 0")));
  EXPECT_TRUE(sorok.contains(QStringLiteral("M.Priority: mpNormal")));
  EXPECT_EQ(sorok.at(20), QStringLiteral("M.BodyPlain: első"));
  // A backslash goes in front of a body line that could be misread: "M.BodyHtml: nem vége" gets
  // one, and "\\harmadik" has its own doubled. An ordinary first line such as "első" stays as it
  // is.
  EXPECT_EQ(sorok.at(21), QStringLiteral("\\M.BodyHtml: nem vége"));
  EXPECT_EQ(sorok.at(22), QStringLiteral("\\\\harmadik"));
  EXPECT_EQ(sorok.at(23), QStringLiteral("M.BodyHtml: <p>x</p>"));
  TSmtpFiok f2;
  TLevel l2;
  // Reading back has to undo the escaping, but it leaves the password encrypted; opening it is a
  // later step.
  ASSERT_TRUE(KeresOlvasas(tartalom, f2, l2));
  EXPECT_EQ(l2.Sima, l.Sima);
  EXPECT_EQ(l2.Html, l.Html);
  EXPECT_EQ(f2.Jelszo, QStringLiteral("aes256gcm:XYZ"));
  EXPECT_TRUE(f2.Forceplain);
  EXPECT_EQ(l2.Cimzett, l.Cimzett);
}

// Runs the tests that need a company and its stored mail account. The helper ertek writes one
// value of the account that EmailUtotag() names, in the form in which EmailFiokBetoltes later
// reads it.
class LevelFiokTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    Foablak().ProgramUtvonal = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();
  }
  static void ertek(const char* nev, const QString& e) { EmailErtekIras(QString::fromUtf8(nev), EmailUtotag(), e); }
};

// The transport by the account; the password is stored encrypted and bound
// to the account, an older hidden form is read once by the migration.
TEST_F(LevelFiokTeszt, TransportChoiceAndStoredPassword) {
  struct Eset {
    const char* hitelesites;
    const char* ssl;
    const char* tls;
    bool kisegito;
  };
  // The companion is chosen for authentication 1 only when SSL and TLSMODE are both on: 1,1,1 uses
  // it, while 1,1,0 and 1,0,1 do not. Authentication 2 uses it even with both off, and 0 does not
  // even with both on. Each row writes all three values, so nothing carries over from the row
  // before.
  for (const Eset& e : {Eset{"1", "1", "0", false}, Eset{"1", "1", "1", true}, Eset{"1", "0", "1", false},
                        Eset{"2", "0", "0", true}, Eset{"0", "1", "1", false}}) {
    ertek("Hitelesítés", QString::fromLatin1(e.hitelesites));
    ertek("SSL", QString::fromLatin1(e.ssl));
    ertek("TLSMODE", QString::fromLatin1(e.tls));
    EXPECT_EQ(KisegitoProgrammal(EmailFiokBetoltes(EmailUtotag())), e.kisegito)
        << e.hitelesites << e.ssl << e.tls;
  }
  const QString tarolt = EmailJelszoTarolas(QStringLiteral("Titok-123"), EmailUtotag());
  EXPECT_NE(tarolt, QStringLiteral("Titok-123"));
  // The routine that undoes the older hidden form must not recover the password, so the stored
  // value is more than that form.
  EXPECT_NE(JelszoVisszaallitas(tarolt), QStringLiteral("Titok-123"));
  ertek("Jelszó", tarolt);
  EXPECT_EQ(EmailFiokBetoltes(EmailUtotag()).Smtp.Jelszo, QStringLiteral("Titok-123"));
  // Copied from another company's account it does not open.
  EmailErtekIras(QStringLiteral("Jelszó"), QStringLiteral(" CEG999"), tarolt);
  EXPECT_TRUE(EmailFiokBetoltes(QStringLiteral(" CEG999")).JelszoHiba);
  // The older hidden form is refused until the migration at company entry
  // encrypts it; once that ran, such a value is refused again.
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Titkok kötése") + EmailUtotag(), QStringLiteral("0"));
  ertek("Jelszó", JelszoElrejtes(QStringLiteral("régi")));
  // The account still loads, and JelszoHiba reports that its password could not be used.
  EXPECT_TRUE(EmailFiokBetoltes(EmailUtotag()).JelszoHiba);
  CegTitkokAtalakitasa({EmailJelszoAtalakitando()});
  EXPECT_TRUE(EmailErtek(QStringLiteral("Jelszó"), EmailUtotag(), QString()).startsWith(QLatin1String("aes256gcm2:")));
  EXPECT_EQ(EmailFiokBetoltes(EmailUtotag()).Smtp.Jelszo, QStringLiteral("régi"));
  // The same conversion call that turned "régi" into an encrypted value must now leave "újabb"
  // alone. Otherwise a value in the old form could be put in at any time and be accepted.
  ertek("Jelszó", JelszoElrejtes(QStringLiteral("újabb")));
  CegTitkokAtalakitasa({EmailJelszoAtalakitando()});
  EXPECT_TRUE(EmailFiokBetoltes(EmailUtotag()).JelszoHiba);
}

// TLS 1.1/1.2 goes through the companion: it opens the encrypted password,
// sends, answers; its private folder is gone afterwards. OAuth 2.0 is
// refused.
TEST_F(LevelFiokTeszt, CompanionSendsAndCleansUp) {
  SmtpPeer peer(QStringLiteral("implicit"));
  ASSERT_TRUE(peer.Fut());
  // The request file's keys checked above include none for a CA file, so the peer's CA is made
  // known through the registry.
  RegistryIr(false, EmailSzekcio, QStringLiteral("Tanusitvanyok"), peer.CaFajl());
  TEmailFiok fiok;
  fiok.Smtp = peer.Fiok(true);
  // Together with SSL and authentication 1 this is the combination that selects the companion; the
  // assertion below guards that the test really takes that way.
  fiok.Smtp.TLSMod = true;
  fiok.Hitelesites = 1;
  fiok.Karakterkeszlet = QStringLiteral("ISO-8859-2");
  ASSERT_TRUE(KisegitoProgrammal(fiok));
  // The folders present beforehand are remembered and compared afterwards, so leftovers of another
  // run do not fail the test.
  const QStringList elotte = QDir(TempKonyvtar()).entryList({QStringLiteral("lomvara-i10-*")}, QDir::AllEntries);
  TLevel l = probaLevel();
  l.Masolat = QStringLiteral("m@ab.hu");
  {
    // The watcher lives only in this block, so it covers the one send and nothing else.
    KisegitoParancssorFigyelo figyelo;
    EXPECT_TRUE(LevelElkuldese(fiok, l, true));
    // The password went in the private request file, never on the command line.
    EXPECT_EQ(figyelo.Parancssorok(QStringLiteral("i10")).size(), 1);
    EXPECT_EQ(figyelo.TitokkalIndulasok(QStringLiteral("i10"), {QStringLiteral("Titok-123")}), 0);
  }
  EXPECT_EQ(QDir(TempKonyvtar()).entryList({QStringLiteral("lomvara-i10-*")}, QDir::AllEntries), elotte);
  const auto levelek = peer.Naplo(QStringLiteral("level"));
  ASSERT_EQ(levelek.size(), 1u);
  EXPECT_EQ(fejlec(levelek[0], "Subject"), l.Targy);
  EXPECT_EQ(fejlec(levelek[0], "Cc"), QStringLiteral("m@ab.hu"));
  ASSERT_EQ(peer.Naplo(QStringLiteral("auth")).size(), 1u);
  // The peer saw the clear password, so the companion did open the encrypted one from the request
  // file.
  EXPECT_EQ(peer.Naplo(QStringLiteral("auth"))[0].value(QStringLiteral("jelszo")).toString(), QStringLiteral("Titok-123"));

  fiok.Hitelesites = 2;
  fiok.Smtp.OAuth2 = true;
  EXPECT_FALSE(LevelElkuldese(fiok, l, true));
  // The count is still the one from the first send, so the refusal delivered nothing.
  EXPECT_EQ(peer.Naplo(QStringLiteral("level")).size(), 1u);
}
