/*
 * Builds the XML envelope of a request: header, user block with password hash and signature,
 * software block, then the operation's own body. NavUjKeres fixes the id and the time once, and
 * NavKeresXml uses that one NavKeres for both the header and the signature, so the two agree. The
 * password goes out only as a hash, and the signing key only as an ingredient of the signature.
 */
#include "taxauthority/navkeres.h"

#include <QCryptographicHash>
#include <QXmlStreamWriter>
#include <algorithm>

#include "platform/registry/registry.h"

namespace {

const QString kApiNevter = QStringLiteral("http://schemas.nav.gov.hu/OSA/3.0/api");
const QString kCommonNevter = QStringLiteral("http://schemas.nav.gov.hu/NTCA/1.0/common");
constexpr int kAzonositoHossz = 30;

// The developer's data of the software block; tax number and contact are
// machine values of "NAVONLINESZAMLA", these their defaults.
const QString kFejlesztoOrszag = QStringLiteral("HU");
const QString kFejlesztoAdoszam = QStringLiteral("00000000");
const QString kTermekKod = QStringLiteral("LV");
const QString kTermekNev = QStringLiteral("Lomvara");
const QString kFejlesztoNev = QStringLiteral("TERVANIX");
const QString kFejlesztoElerhetoseg = QStringLiteral("TERVANIX");

// A value that is present but blank counts as not set and gives the default too.
QString fejlesztoBeallitas(const char* nev, const QString& alap) {
  const QString ertek = RegistryOlvas(false, QStringLiteral("NAVONLINESZAMLA"), QLatin1String(nev), alap).trimmed();
  return ertek.isEmpty() ? alap : ertek;
}

QString nagyHex(const QByteArray& bajtok, QCryptographicHash::Algorithm algoritmus) {
  return QString::fromLatin1(QCryptographicHash::hash(bajtok, algoritmus).toHex().toUpper());
}

// Letters and digits, upper case, accents folded ("Ő" -> "O").
QString betukEsSzamjegyek(const QString& szoveg) {
  // Decomposition splits an accented letter into its base letter and a combining mark, and the
  // ASCII test then drops the mark along with punctuation: "Sz-12/Ő" becomes "SZ12O". A letter
  // that has no ASCII base is lost entirely.
  QString eredmeny;
  for (const QChar c : szoveg.normalized(QString::NormalizationForm_D))
    if (c.unicode() < 128 && c.isLetterOrNumber())
      eredmeny += c.toUpper();
  return eredmeny;
}

// Days since 1 January of year 1 plus one, then milliseconds since midnight.
QString idobelyegSzamjegyek(const QDateTime& helyi) {
  // 1 January 2024, one minute past midnight, gives 738886 and 60000, so "73888660000". The
  // milliseconds are not padded, so the length varies with the time of day.
  return QString::number(QDate(1, 1, 1).daysTo(helyi.date()) + 1) +
         QString::number(helyi.time().msecsSinceStartOfDay());
}

QString programEpites(const QString& programVerzio) {
  // The last part of the version, brought to exactly six characters: "3.2.415" gives "000415", and
  // a longer part keeps its last six.
  return programVerzio.section(QLatin1Char('.'), -1).rightJustified(6, QLatin1Char('0')).right(6);
}

void kodoltElem(QXmlStreamWriter& w, const QString& nev, const QString& tipus, const QString& ertek) {
  w.writeStartElement(kCommonNevter, nev);
  w.writeAttribute(QStringLiteral("cryptoType"), tipus);
  w.writeCharacters(ertek);
  w.writeEndElement();
}

void fejlec(QXmlStreamWriter& w, const NavKeres& keres) {
  w.writeStartElement(kCommonNevter, QStringLiteral("header"));
  w.writeTextElement(kCommonNevter, QStringLiteral("requestId"), keres.azonosito);
  // The closing Z is plain text in the format and converts nothing, so utcIdo must already be in
  // UTC, as NavUjKeres leaves it.
  w.writeTextElement(kCommonNevter, QStringLiteral("timestamp"),
                     keres.utcIdo.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ")));
  w.writeTextElement(kCommonNevter, QStringLiteral("requestVersion"), QStringLiteral("3.0"));
  w.writeTextElement(kCommonNevter, QStringLiteral("headerVersion"), QStringLiteral("1.0"));
  w.writeEndElement();
}

void felhasznaloBlokk(QXmlStreamWriter& w, const NavKeres& keres, const NavFelhasznalo& f, const QString& szamlaResz) {
  w.writeStartElement(kCommonNevter, QStringLiteral("user"));
  w.writeTextElement(kCommonNevter, QStringLiteral("login"), f.login);
  kodoltElem(w, QStringLiteral("passwordHash"), QStringLiteral("SHA-512"), NavJelszoHash(f.jelszo));
  w.writeTextElement(kCommonNevter, QStringLiteral("taxNumber"), NavAdoszamTorzs(f.adoszam));
  // Signed with the id and time that fejlec wrote; taking either from elsewhere would make the
  // signature disagree with the header.
  kodoltElem(w, QStringLiteral("requestSignature"), QStringLiteral("SHA3-512"),
             NavKeresAlairas(keres.azonosito, keres.utcIdo, f.alairoKulcs, szamlaResz));
  w.writeEndElement();
}

void szoftverBlokk(QXmlStreamWriter& w, const QString& programVerzio) {
  // Anything but 8 digits gives "00000000", as the issuer's number does.
  const QString adoszam = NavAdoszamTorzs(fejlesztoBeallitas("FejlesztoAdoszam", kFejlesztoAdoszam));
  // Written without a namespace or prefix, these elements fall under the default namespace
  // declared on the root, unlike the "common" ones of the header and user blocks.
  w.writeStartElement(QStringLiteral("software"));
  // With the default tax number and version "3.2.415" this is "HU00000000LV000415", 18 characters
  // whatever the version.
  w.writeTextElement(QStringLiteral("softwareId"), kFejlesztoOrszag + adoszam + kTermekKod + programEpites(programVerzio));
  w.writeTextElement(QStringLiteral("softwareName"), kTermekNev);
  w.writeTextElement(QStringLiteral("softwareOperation"), QStringLiteral("LOCAL_SOFTWARE"));
  w.writeTextElement(QStringLiteral("softwareMainVersion"), programVerzio);
  w.writeTextElement(QStringLiteral("softwareDevName"), kFejlesztoNev);
  w.writeTextElement(QStringLiteral("softwareDevContact"),
                     fejlesztoBeallitas("FejlesztoElerhetoseg", kFejlesztoElerhetoseg).left(200));
  w.writeTextElement(QStringLiteral("softwareDevCountryCode"), kFejlesztoOrszag);
  w.writeTextElement(QStringLiteral("softwareDevTaxNumber"), adoszam);
  w.writeEndElement();
}

}  // namespace

NavKeres NavUjKeres(const QString& gyoker, const QString& elotag, const QString& szamVagyJelolo, const QDateTime& ido) {
  NavKeres k;
  k.gyoker = gyoker;
  // The cut takes from the end, so the prefix and the time survive and a long invoice number loses
  // its tail. "TOK" with six day digits and at most eight of milliseconds takes 17 characters,
  // leaving at least 13 for the mark. The id uses local time, while the time sent is UTC.
  k.azonosito = (elotag + idobelyegSzamjegyek(ido.toLocalTime()) + betukEsSzamjegyek(szamVagyJelolo)).left(kAzonositoHossz);
  k.utcIdo = ido.toUTC();
  return k;
}

NavKeres NavTokenExchange(const QString& jelolo, const QDateTime& ido) {
  return NavUjKeres(QStringLiteral("TokenExchangeRequest"), QStringLiteral("TOK"), jelolo, ido);
}

QString NavJelszoHash(const QString& jelszo) { return nagyHex(jelszo.toUtf8(), QCryptographicHash::Sha512); }

QString NavKeresAlairas(const QString& azonosito, const QDateTime& utcIdo, const QString& alairoKulcs,
                        const QString& szamlaResz) {
  // Whole seconds without separators, although the header's timestamp carries milliseconds:
  // 07:08:09.010 on 6 May 2024 is signed as "20240506070809".
  const QString ido = utcIdo.toUTC().toString(QStringLiteral("yyyyMMddHHmmss"));
  // The parts are joined with nothing between them, so their order is part of the signature; an
  // empty szamlaResz adds nothing.
  return nagyHex((azonosito + ido + alairoKulcs + szamlaResz).toUtf8(), QCryptographicHash::Sha3_512);
}

QString NavAdoszamTorzs(const QString& adoszam) {
  const QString torzs = adoszam.left(8);
  // Compares with '0' to '9' because QChar's own digit test also accepts digits of other scripts.
  // "12345678-2-42" gives "12345678", while "HU12345678" is cut to "HU123456" and so gives the
  // zeros.
  const bool jo = torzs.size() == 8 && std::all_of(torzs.begin(), torzs.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
  return jo ? torzs : QStringLiteral("00000000");
}

QByteArray NavKeresXml(const NavKeres& keres, const NavFelhasznalo& felhasznalo, const QString& programVerzio,
                       const std::function<void(QXmlStreamWriter&)>& torzs, const QString& szamlaResz) {
  QByteArray xml;
  QXmlStreamWriter w(&xml);
  w.setAutoFormatting(true);
  w.setAutoFormattingIndent(2);
  w.writeStartDocument();
  // Both namespaces are declared before the root is started, so they land on the root and the
  // elements below use them without declaring them again.
  w.writeDefaultNamespace(kApiNevter);
  w.writeNamespace(kCommonNevter, QStringLiteral("common"));
  w.writeStartElement(kApiNevter, keres.gyoker);
  fejlec(w, keres);
  felhasznaloBlokk(w, keres, felhasznalo, szamlaResz);
  szoftverBlokk(w, programVerzio);
  // The body comes after the three common blocks and inside the root; an empty function leaves the
  // envelope with those blocks alone.
  if (torzs)
    torzs(w);
  w.writeEndElement();
  w.writeEndDocument();
  // A writer error gives an empty array instead of a partial document, so an empty result means
  // there is nothing to send.
  return w.hasError() ? QByteArray() : xml;
}
