/*
 * Checks the code that builds requests for the tax service: ids, hashes, the tax number stem and
 * the finished XML. Stored constants, a python3 child process and xmllint give results that do not
 * depend on that code. The first two tests need only fixed times and strings. The XML tests pass a
 * NavKeres and a user to NavKeresXml, judge the bytes with semaHiba and read single elements back
 * with elemek; they skip themselves when NavCsomagMegvan() is false. The last test writes machine
 * settings and clears them, because the one before it counts on an unset developer tax number.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QXmlStreamReader>
#include <map>

#include "platform/registry/registry.h"
#include "taxauthority/navkeres.h"
#include "tests/nav/navpeer.h"
#include "tests/support/teszt.h"

namespace {

// Local time with no zone named, so the day and millisecond digits of an id come out the same in
// whatever zone the machine runs.
const QDateTime kHelyi(QDate(2026, 3, 5), QTime(10, 11, 12, 345));
// 10:11:12.345 at UTC+1 is 09:11:12 UTC.
const QDateTime kEgyOraval(QDate(2026, 3, 5), QTime(10, 11, 12, 345), QTimeZone(3600));

// Text of every element by local name (the last one of each name).
std::map<QString, QString> elemek(const QByteArray& xml) {
  // An element that is missing or holds only blanks gets no entry, so callers reading with [] see
  // an empty string.
  std::map<QString, QString> m;
  QXmlStreamReader r(xml);
  // Name of the element opened last. The end tag clears it, so text after a closed child is not
  // stored under that child's name.
  QString nev;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement())
      nev = r.name().toString();
    else if (r.isEndElement())
      nev.clear();
    else if (r.isCharacters() && !r.isWhitespace() && !nev.isEmpty())
      m[nev] = r.text().toString();
  }
  // atEnd() also turns true on a parse error, so broken XML ends the loop quietly and the error
  // has to be asked for here.
  EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
  return m;
}

QString sha3Pythonnal(const QString& szoveg) {
  QProcess p;
  p.start(QStringLiteral("python3"),
          {QStringLiteral("-c"), QStringLiteral("import hashlib,sys;print(hashlib.sha3_512(sys.stdin.buffer.read()).hexdigest().upper())")});
  p.write(szoveg.toUtf8());
  // The script reads its input to the end; with the channel left open it would wait for more until
  // the 30 second limit ran out.
  p.closeWriteChannel();
  EXPECT_TRUE(p.waitForFinished(30000));
  return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
}

// xmllint's complaint about the request against the interface's schema;
// empty when it is valid.
QString semaHiba(const QByteArray& xml) {
  // The directory is deleted with this object, so xmllint has to finish before the function
  // returns.
  QTemporaryDir mappa;
  const QString fajl = mappa.filePath(QStringLiteral("keres.xml"));
  QFile ki(fajl);
  if (!ki.open(QIODevice::WriteOnly) || ki.write(xml) != xml.size())
    return QStringLiteral("not written");
  // Closing flushes Qt's buffer; xmllint could otherwise read an incomplete file.
  ki.close();
  QProcess xmllint;
  xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"),
                                            QStringLiteral(LOMVARA_NAV_XSD "/invoiceApi.xsd"), fajl});
  // Also false when xmllint cannot be started, so a machine without it fails the test instead of
  // reporting a valid request.
  if (!xmllint.waitForFinished(60000))
    return QStringLiteral("xmllint did not end");
  return xmllint.exitCode() == 0 ? QString() : QString::fromUtf8(xmllint.readAllStandardError());
}

}  // namespace

// An id is the prefix, the day number, the milliseconds of the day and the folded number:
// capitals, no accents, no slashes or hyphens. In the last case the front takes 3 + 6 + 8 = 17
// characters, so 13 of SZLAOU123456789 fit and the final 89 is cut to stay within 30.
TEST(NavKeres, RequestIdsAreFoldedCutAndStampedWithLocalTime) {
  // Day 739680 is 5 March 2026 (days since 1 January of year 1, plus one);
  // 36672345 ms is 10:11:12.345.
  const struct {
    QString elotag, szam, vart;
  } esetek[] = {
      {QStringLiteral("TOK"), QStringLiteral("TESZTBEALL"), QStringLiteral("TOK73968036672345TESZTBEALL")},
      {QStringLiteral("MNI"), QStringLiteral("Ész/2026-01"), QStringLiteral("MNI73968036672345ESZ202601")},
      {QStringLiteral("MNI"), QStringLiteral("szla-őű/123456789"), QStringLiteral("MNI73968036672345SZLAOU1234567")},
  };
  for (const auto& e : esetek) {
    const NavKeres k = NavUjKeres(QStringLiteral("X"), e.elotag, e.szam, kHelyi);
    EXPECT_EQ(k.azonosito, e.vart) << e.szam.toStdString();
    EXPECT_LE(k.azonosito.size(), 30);
  }
  EXPECT_EQ(NavTokenExchange(QStringLiteral("TESZTBEALL"), kHelyi).gyoker, QStringLiteral("TokenExchangeRequest"));
  EXPECT_EQ(NavUjKeres(QStringLiteral("X"), QStringLiteral("TOK"), QString(), kEgyOraval).utcIdo,
            QDateTime(QDate(2026, 3, 5), QTime(9, 11, 12, 345), Qt::UTC));
}

TEST(NavKeres, HashesMatchIndependentlyComputedValues) {
  // Vectors from Python's hashlib. The password is hashed as its UTF-8
  // bytes, with no entity escaping of & < > ' ".
  EXPECT_EQ(NavJelszoHash(QStringLiteral("Jó&<j>'\"elszó")),
            QStringLiteral("6402458F27481829CE11B3A41E451C217B5DD0BF0F2D1819107E84CC813255C0B1A442B3D8E94A0D313624CA856CB1B8E9EBD4DA58993ABD188710A16312BEAB"));
  // The signed text is the id, the UTC second as 20260305091112 and the key, joined without
  // separators. kEgyOraval carries its own offset, so the constant holds in any machine zone.
  EXPECT_EQ(NavKeresAlairas(QStringLiteral("TOK73968036672345TESZTBEALL"), kEgyOraval,
                            QStringLiteral("ab12-cd34-ef56-gh78-ij90-kl12-mn")),
            QStringLiteral("7BB8A68B788F0EECFCD8011001B065DEC935AA1FCA94EFC9E1A9B5ECE2FCD5EA59C693A7899E139F7480A4B2DE7CEEE4A7208EA375C24761DDD53709C8E27EF9"));
  EXPECT_EQ(NavKeresAlairas(QStringLiteral("MNI1"), kEgyOraval, QStringLiteral("K"), QStringLiteral("ABC")),
            QStringLiteral("D320F258612FEF0582FA09BDA801D9E8CB4E93CEEEF0F3433DC4390DC66C2A395DB1052166289F3551CFBAD72166C6C3AF923F01CF8CFE1B7A2F58C5D154363F"));

  // The stem is the eight digits in front. Seven digits, a letter in eighth place or an empty
  // string give eight zeros, which keeps the length.
  for (const auto& [adoszam, torzs] : std::map<QString, QString>{{QStringLiteral("12345678-2-42"), QStringLiteral("12345678")},
                                                                 {QStringLiteral("1234567"), QStringLiteral("00000000")},
                                                                 {QStringLiteral("1234567x-2-42"), QStringLiteral("00000000")},
                                                                 {QString(), QStringLiteral("00000000")}})
    EXPECT_EQ(NavAdoszamTorzs(adoszam), torzs) << adoszam.toStdString();
}

TEST(NavKeres, TokenExchangeRequestValidatesAgainstTheSchemaAndIsSigned) {
  if (!NavCsomagMegvan())
    GTEST_SKIP();
  NavFelhasznalo f;
  f.login = QStringLiteral("teszt01user");
  f.jelszo = QStringLiteral("Jó&<j>'\"elszó");
  f.alairoKulcs = QStringLiteral("ab12-cd34-ef56-gh78-ij90-kl12-mn");
  f.adoszam = QStringLiteral("12345678-2-42");
  // The clock is read here, so the id below can be checked only by its prefix and length.
  const NavKeres k = NavTokenExchange(QStringLiteral("TESZTBEALL"), QDateTime::currentDateTime());
  const QByteArray xml = NavKeresXml(k, f, QStringLiteral("1.0.0.170"));
  EXPECT_EQ(semaHiba(xml), QString()) << xml.toStdString();

  auto e = elemek(xml);
  EXPECT_TRUE(e["requestId"].startsWith(QLatin1String("TOK")));
  EXPECT_LE(e["requestId"].size(), 30);
  EXPECT_EQ(e["requestVersion"], QStringLiteral("3.0"));
  EXPECT_EQ(e["headerVersion"], QStringLiteral("1.0"));
  EXPECT_EQ(e["taxNumber"], QStringLiteral("12345678"));
  // The zeros stand in the place of the developer's tax number, which has to be unset in the
  // machine settings for this line to hold.
  EXPECT_EQ(e["softwareId"], QStringLiteral("HU00000000LV000170"));
  EXPECT_EQ(e["passwordHash"], NavJelszoHash(f.jelszo));
  // The signature belongs to the id and the UTC second written in the request.
  const QString masodperc = e["timestamp"].left(19).remove(QLatin1Char('-')).remove(QLatin1Char(':')).remove(QLatin1Char('T'));
  // A timestamp of 2026-03-05T09:11:12 plus its ending is cut to 19 characters and becomes
  // 20260305091112. Id and time are read back from the XML, so a request that shows other values
  // than the signed ones fails here.
  EXPECT_EQ(e["requestSignature"], sha3Pythonnal(e["requestId"] + masodperc + f.alairoKulcs));
  EXPECT_TRUE(e["timestamp"].endsWith(QLatin1Char('Z')));
  EXPECT_FALSE(xml.contains(f.jelszo.toUtf8()));
  EXPECT_FALSE(xml.contains(f.alairoKulcs.toUtf8()));
}

TEST(NavKeres, DevelopersTaxNumberAndContactComeFromTheMachineSettings) {
  if (!NavCsomagMegvan())
    GTEST_SKIP();
  const auto beallitas = [](const char* nev, const QString& ertek) {
    RegistryIr(false, QStringLiteral("NAVONLINESZAMLA"), QLatin1String(nev), ertek);
  };
  // Each case gives the two stored settings and the two values expected in the request. An empty
  // or malformed tax number (1234x678) becomes zeros, and an empty or blank contact becomes the
  // default one.
  const struct {
    QString adoszam, elerhetoseg, vartAdoszam, vartElerhetoseg;
  } esetek[] = {
      {QString(), QString(), QStringLiteral("00000000"), QStringLiteral("TERVANIX")},
      {QStringLiteral("87654321-2-13"), QStringLiteral("ugyfelszolgalat@fejleszto.hu & <1234>"), QStringLiteral("87654321"),
       QStringLiteral("ugyfelszolgalat@fejleszto.hu & <1234>")},
      {QStringLiteral("1234x678"), QStringLiteral("   "), QStringLiteral("00000000"), QStringLiteral("TERVANIX")},
  };
  // Password and signing key stay empty; the request is still built and has to satisfy the schema.
  NavFelhasznalo f;
  f.login = QStringLiteral("teszt01user");
  f.adoszam = QStringLiteral("12345678-2-42");
  for (const auto& e : esetek) {
    beallitas("FejlesztoAdoszam", e.adoszam);
    beallitas("FejlesztoElerhetoseg", e.elerhetoseg);
    const QByteArray xml = NavKeresXml(NavTokenExchange(QStringLiteral("X"), kHelyi), f, QStringLiteral("1.0.0.170"));
    EXPECT_EQ(semaHiba(xml), QString()) << xml.toStdString();
    auto m = elemek(xml);
    EXPECT_EQ(m["softwareDevTaxNumber"], e.vartAdoszam) << e.adoszam.toStdString();
    EXPECT_EQ(m["softwareId"], QStringLiteral("HU") + e.vartAdoszam + QStringLiteral("LV000170"));
    // The contact with & and < must be escaped in the XML; the parser undoes that, so the stored
    // text is expected back unchanged.
    EXPECT_EQ(m["softwareDevContact"], e.vartElerhetoseg);
  }
  // Machine settings outlive the test, so they are emptied for whatever runs next.
  beallitas("FejlesztoAdoszam", QString());
  beallitas("FejlesztoElerhetoseg", QString());
}
