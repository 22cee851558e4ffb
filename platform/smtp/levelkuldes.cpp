/*
 * Turns a TLevel into MIME bytes and sends them through libcurl, or turns it with its TSmtpFiok
 * into request text and back. SmtpKuldes checks the host, lets MimeUzenet build the whole message
 * in memory, collects the envelope recipients, sets up the curl handle and lets the olvasas
 * callback feed the bytes from an Olvaso. MimeUzenet nests the text and attachment parts with
 * tobbResz, and kodoltSzoveg decides the character set each text is labelled with.
 * KeresFajlTartalom and KeresOlvasas mirror each other: keys, order and the backslash escape have
 * to change in both together.
 */
#include "platform/smtp/levelkuldes.h"

#include <curl/curl.h>
#include <iconv.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <memory>

#include "platform/tls/tanusitvanyok.h"

namespace {

const QByteArray kCrLf = QByteArrayLiteral("\r\n");

// The text in the character set; false when the set cannot hold it.
bool kodolas(const QString& szoveg, const QString& keszlet, QByteArray& ki) {
  // QString is UTF-16 inside, so UTF-8 serves as the common source for iconv and is already the
  // answer when UTF-8 is asked for.
  const QByteArray utf8 = szoveg.toUtf8();
  if (keszlet.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0) {
    ki = utf8;
    return true;
  }
  iconv_t cd = iconv_open(keszlet.toLatin1().constData(), "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1))
    return false;
  // iconv cannot grow its output, so each UTF-8 byte gets four bytes of room, plus four. "é" is 2
  // bytes and gets 12; ISO-8859-2 uses 1, 11 stay in kiMarad, and the last resize cuts the array
  // to 1.
  ki.resize(utf8.size() * 4 + 4);
  char* be = const_cast<char*>(utf8.constData());
  size_t beMarad = static_cast<size_t>(utf8.size());
  char* kimenet = ki.data();
  size_t kiMarad = static_cast<size_t>(ki.size());
  const size_t r = iconv(cd, &be, &beMarad, &kimenet, &kiMarad);
  iconv_close(cd);
  if (r == static_cast<size_t>(-1) || r > 0)  // r > 0: characters replaced
    return false;
  ki.resize(ki.size() - static_cast<qsizetype>(kiMarad));
  return true;
}

// The bytes together with the set they are really in, which may differ from the one asked for.
// Headers must take their label from here.
struct KodoltSzoveg {
  QString keszlet;
  QByteArray bajtok;
};

KodoltSzoveg kodoltSzoveg(const QString& szoveg, const QString& keszlet) {
  KodoltSzoveg k{keszlet, {}};
  // A failed attempt may leave ki oversized with half-converted bytes, so the fallback replaces
  // bajtok as well as the name.
  if (!kodolas(szoveg, keszlet, k.bajtok)) {
    k.keszlet = QStringLiteral("UTF-8");
    k.bajtok = szoveg.toUtf8();
  }
  return k;
}

// True for text that can stand in a header unchanged: only 0x20 to 0x7e, and no "=?", which a mail
// reader would take for the start of an encoded word. Empty text passes.
bool simaAscii(const QString& s) {
  for (const QChar c : s)
    if (c.unicode() < 0x20 || c.unicode() > 0x7e)
      return false;
  return !s.contains(QLatin1String("=?"));
}

// RFC 2047 encoded words of at most 24 characters each.
QByteArray fejlecSzoveg(const QString& szoveg, const QString& keszlet) {
  if (simaAscii(szoveg))
    return szoveg.toLatin1();
  // The set is settled once on the whole text, so one character that does not fit moves all the
  // words to UTF-8, and each piece below is sure to convert.
  const QString cs = kodoltSzoveg(szoveg, keszlet).keszlet;
  QByteArray ki;
  for (qsizetype i = 0; i < szoveg.size();) {
    qsizetype n = qMin<qsizetype>(24, szoveg.size() - i);
    // A cut between the halves of a surrogate pair would destroy the character. If the pair sits
    // at 23 and 24 of 30 units, the first word takes 25 units and the second 5.
    if (szoveg.at(i + n - 1).isHighSurrogate() && i + n < szoveg.size())
      ++n;
    QByteArray darab;
    kodolas(szoveg.mid(i, n), cs, darab);
    // CR LF and a space fold the header. Readers drop the blank between neighbouring encoded
    // words, so the text joins again without a gap.
    if (!ki.isEmpty())
      ki += kCrLf + ' ';
    ki += "=?" + cs.toLatin1() + "?B?" + darab.toBase64() + "?=";
    i += n;
  }
  return ki;
}

QByteArray cimFejlec(const QString& nev, const QString& cim, const QString& keszlet) {
  const QByteArray c = '<' + EgySoros(cim).trimmed().toLatin1() + '>';
  const QString n = EgySoros(nev).trimmed();
  if (n.isEmpty())
    return c;
  static const QRegularExpression atom(QStringLiteral("^[A-Za-z0-9 !#$%&'*+/=?^_`{|}~-]+$"));
  return (atom.match(n).hasMatch() ? n.toLatin1() : fejlecSzoveg(n, keszlet)) + ' ' + c;
}

// Lines of 76 characters hold 57 bytes each. 100 bytes give 136 characters: a line of 76 and one
// of 60, both closed by CR LF. Empty data gives no line.
QByteArray base64Sorok(const QByteArray& adat) {
  const QByteArray b = adat.toBase64();
  QByteArray ki;
  for (qsizetype i = 0; i < b.size(); i += 76)
    ki += b.mid(i, 76) + kCrLf;
  return ki;
}

// "_" is not in the base64 alphabet, so no encoded body can contain the boundary; the random part
// keeps nested multiparts apart.
QByteArray hatarolo() {
  return QByteArrayLiteral("=_lomvara_") + QByteArray::number(QRandomGenerator::system()->generate64(), 16) +
         QByteArray::number(QRandomGenerator::system()->generate64(), 16);
}

QByteArray szovegResz(const QString& tipus, const QString& szoveg, const QString& keszlet) {
  const KodoltSzoveg k = kodoltSzoveg(szoveg, keszlet);
  return "Content-Type: " + tipus.toLatin1() + "; charset=" + k.keszlet.toLatin1() + kCrLf +
         "Content-Transfer-Encoding: base64" + kCrLf + kCrLf + base64Sorok(k.bajtok);
}

// Each part brings its own headers, blank line and body. The result itself begins with
// Content-Type, so it can follow the message headers directly or become a part of another
// multipart.
QByteArray tobbResz(const QByteArray& tipus, const QList<QByteArray>& reszek) {
  const QByteArray h = hatarolo();
  QByteArray ki = "Content-Type: multipart/" + tipus + "; boundary=\"" + h + "\"" + kCrLf + kCrLf;
  for (const QByteArray& r : reszek)
    ki += "--" + h + kCrLf + r + kCrLf;
  return ki + "--" + h + "--" + kCrLf;
}

QByteArray mellekletTipus(const QString& fajl) {
  const QString kit = QFileInfo(fajl).suffix().toLower();
  if (kit == QLatin1String("pdf"))
    return "application/pdf";
  if (kit == QLatin1String("xml") || kit == QLatin1String("_xml"))
    return "application/xml";
  return "application/octet-stream";
}

// RFC 2231 file name, percent-encoded UTF-8.
QByteArray fajlnevParameter(const QString& nev) {
  // Qt leaves letters, digits and the listed characters alone and encodes the rest byte by byte:
  // "á b.pdf" becomes "%C3%A1%20b.pdf".
  return "filename*=UTF-8''" + EgySoros(nev).toUtf8().toPercentEncoding("!#$&+-.^_`|~");
}

bool mellekletResz(const QString& fajl, QByteArray& resz) {
  QFile f(fajl);
  if (!f.open(QIODevice::ReadOnly))
    return false;
  // Just the last path component goes out, so local folders do not show in the message. It is
  // written twice, as "name" and as "filename*", for readers that know only one of them.
  const QString nev = QFileInfo(fajl).fileName();
  resz = "Content-Type: " + mellekletTipus(fajl) + "; name=\"" + fejlecSzoveg(nev, QStringLiteral("UTF-8")) + "\"" +
         kCrLf + "Content-Transfer-Encoding: base64" + kCrLf + "Content-Disposition: attachment; " +
         fajlnevParameter(nev) + kCrLf + kCrLf + base64Sorok(f.readAll());
  return true;
}

// The header scale runs opposite to TLevel::Prioritas: 0 becomes 5 and 2 becomes 1. Values outside
// 0 to 2 count as normal. The literals carry their own CR LF, so the caller adds none.
QByteArray prioritasFejlec(int prioritas) {
  switch (prioritas) {
    case 0:
      return "X-Priority: 5 (Lowest)\r\nImportance: low\r\n";
    case 2:
      return "X-Priority: 1 (Highest)\r\nImportance: high\r\n";
    default:
      return "X-Priority: 3 (Normal)\r\nImportance: normal\r\n";
  }
}

QByteArray cimlistaFejlec(const QString& lista) { return CimLista(lista).join(QStringLiteral(", ")).toLatin1(); }

// The time and 64 random bits keep identifiers apart even within one millisecond. The part after
// "@" comes from the sender's address, with a fixed word when it has none.
QByteArray uzenetAzonosito(const QString& felado) {
  const QString tartomany = felado.section(QLatin1Char('@'), 1).trimmed();
  return '<' + QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + '.' +
         QByteArray::number(QRandomGenerator::system()->generate64(), 16) + '@' +
         (tartomany.isEmpty() ? QByteArray("lomvara") : EgySoros(tartomany).toLatin1()) + '>';
}

// A host name or IP literal; anything else would change the URL.
bool kiszolgaloNevJo(const QString& host) {
  // The host is pasted between the scheme and the port, where "/", "@" or a bare ":" would shift
  // the parts; an IPv6 literal therefore needs its brackets. Empty text fails.
  static const QRegularExpression jo(QStringLiteral("^([A-Za-z0-9][A-Za-z0-9.-]*|\\[[0-9A-Fa-f:.]+\\])$"));
  return jo.match(host).hasMatch();
}

// The result becomes the path of the SMTP URL, which libcurl sends as the client's name in EHLO.
// Other characters are dropped: "my_host 1" becomes "myhost1". With nothing left, libcurl picks a
// name itself.
QString heloNev(const QString& nev) {
  QString ki;
  for (const QChar c : nev)
    if (c.isLetterOrNumber() && c.unicode() < 0x80)
      ki += c;
    else if (c == QLatin1Char('.') || c == QLatin1Char('-'))
      ki += c;
  return ki;
}

// Read position in the outgoing message, 0 to adat.size(). libcurl holds only its address, so it
// must outlive the transfer.
struct Olvaso {
  QByteArray adat;
  qsizetype pozicio = 0;
};

// Copies what fits and moves on; returning 0 tells libcurl that the upload is complete. A 10-byte
// message with a 4-byte buffer goes as 4, 4, 2, 0.
size_t olvasas(char* cel, size_t meret, size_t db, void* p) {
  auto* o = static_cast<Olvaso*>(p);
  const size_t n = qMin<size_t>(meret * db, static_cast<size_t>(o->adat.size() - o->pozicio));
  memcpy(cel, o->adat.constData() + o->pozicio, n);
  o->pozicio += static_cast<qsizetype>(n);
  return n;
}

// With these deleters the handle and the recipient list are freed on each early return of
// SmtpKuldes.
struct CurlTorlo {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListaTorlo {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// Implicit TLS when asked for on any port but 587; STARTTLS otherwise,
// required whenever a password goes or TLS was asked for, tried on 587.
curl_usessl starttlsMod(const TSmtpFiok& f, bool implicit) {
  // CURLUSESSL_ALL makes the transfer fail if the server offers no TLS, while CURLUSESSL_TRY goes
  // on in clear. The login condition has to match the one under which SmtpKuldes sets the
  // password.
  if (implicit || f.SSL || (f.Hitelesites && !f.Felhasznalo.isEmpty()))
    return CURLUSESSL_ALL;
  return f.Port == 587 ? CURLUSESSL_TRY : CURLUSESSL_NONE;
}

// Ends the plain body in a request. Writer, escape and reader all compare with this one constant.
const QString kHtmlKulcs = QStringLiteral("M.BodyHtml: ");
// The index is the value of TLevel::Prioritas, so the order is part of the format.
const QStringList kPrioritasNevek = {QStringLiteral("mpLowest"), QStringLiteral("mpNormal"),
                                     QStringLiteral("mpHighest")};

}  // namespace

QString EgySoros(const QString& s) {
  QString ki = s;
  ki.remove(QLatin1Char('\r'));
  ki.remove(QLatin1Char('\n'));
  return ki;
}

// Splits at every comma, even inside quotes, so the entries have to be bare addresses without
// display names.
QStringList CimLista(const QString& lista) {
  QStringList ki;
  for (const QString& c : EgySoros(lista).split(QLatin1Char(',')))
    if (!c.trimmed().isEmpty())
      ki << c.trimmed();
  return ki;
}

QByteArray MimeUzenet(const TLevel& l) {
  const QString& cs = l.Karakterkeszlet;
  QByteArray fej;
  fej += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + kCrLf;
  fej += "From: " + cimFejlec(l.FeladoNev, l.FeladoCim, cs) + kCrLf;
  if (!EgySoros(l.Szervezet).trimmed().isEmpty())
    fej += "Organization: " + fejlecSzoveg(EgySoros(l.Szervezet).trimmed(), cs) + kCrLf;
  fej += "To: " + cimlistaFejlec(l.Cimzett) + kCrLf;
  if (!CimLista(l.Masolat).isEmpty())
    fej += "Cc: " + cimlistaFejlec(l.Masolat) + kCrLf;
  fej += "Subject: " + fejlecSzoveg(EgySoros(l.Targy), cs) + kCrLf;
  fej += "Message-ID: " + uzenetAzonosito(l.FeladoCim) + kCrLf;
  if (!l.LevelezoProgram.isEmpty())
    fej += "X-Mailer: " + EgySoros(l.LevelezoProgram).toLatin1() + kCrLf;
  fej += prioritasFejlec(l.Prioritas);
  if (l.Visszaigazolas)
    fej += "Disposition-Notification-To: <" + EgySoros(l.FeladoCim).trimmed().toLatin1() + '>' + kCrLf;
  fej += "MIME-Version: 1.0" + kCrLf;
  // The order matters: readers show the last alternative they can handle, so plain text stands
  // first and HTML last.
  const QByteArray alternativ =
      tobbResz("alternative", {szovegResz(QStringLiteral("text/plain"), l.Sima, cs),
                               szovegResz(QStringLiteral("text/html"), l.Html, cs)});
  if (l.Csatolmanyok.isEmpty())
    return fej + alternativ;
  QList<QByteArray> reszek{alternativ};
  for (const QString& fajl : l.Csatolmanyok) {
    QByteArray resz;
    // One attachment that cannot be opened drops the whole message. A built message always has
    // headers, so empty unmistakably means failure to SmtpKuldes.
    if (!mellekletResz(fajl, resz))
      return QByteArray();
    reszek << resz;
  }
  return fej + tobbResz("mixed", reszek);
}

bool SmtpKuldes(const TSmtpFiok& f, const TLevel& l, QString* hiba) {
  const auto hibas = [hiba](const QString& ok) {
    if (hiba)
      *hiba = ok;
    return false;
  };
  const QString host = f.Kiszolgalo.trimmed();
  if (!kiszolgaloNevJo(host) || f.Port <= 0 || f.Port > 65535)
    return hibas(QStringLiteral("hibás kiszolgáló"));
  Olvaso olvaso{MimeUzenet(l)};
  if (olvaso.adat.isEmpty())
    return hibas(QStringLiteral("melléklet nem olvasható"));
  const bool implicit = f.SSL && f.Port != 587;
  const QByteArray url = (implicit ? QByteArrayLiteral("smtps://") : QByteArrayLiteral("smtp://")) + host.toLatin1() +
                         ':' + QByteArray::number(f.Port) + '/' + heloNev(f.HeloNev).toLatin1();
  std::unique_ptr<curl_slist, ListaTorlo> cimzettek;
  // The envelope takes all three lists; this is where blind-copy recipients get in.
  // curl_slist_append copies the string and returns the list's head, hence the release and reset
  // around it.
  for (const QString& lista : {l.Cimzett, l.Masolat, l.TitkosMasolat})
    for (const QString& c : CimLista(lista))
      cimzettek.reset(curl_slist_append(cimzettek.release(), ('<' + c.toLatin1() + '>').constData()));
  if (!cimzettek)
    return hibas(QStringLiteral("nincs címzett"));
  std::unique_ptr<CURL, CurlTorlo> c(curl_easy_init());
  if (!c)
    return hibas(QStringLiteral("libcurl"));
  CURL* h = c.get();
  const QByteArray felado = '<' + EgySoros(l.FeladoCim).trimmed().toLatin1() + '>';
  curl_easy_setopt(h, CURLOPT_URL, url.constData());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  // Keeps libcurl from using signals for its timeouts, which would disturb a program with several
  // threads.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(starttlsMod(f, implicit)));
  curl_easy_setopt(h, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  const QByteArray ca = f.CaFajl.toLocal8Bit();
  TanusitvanyokBeallitasa(h, ca.constData());
  const QByteArray felhasznalo = f.Felhasznalo.toUtf8();
  const QByteArray jelszo = f.Jelszo.toUtf8();
  if (f.Hitelesites && !felhasznalo.isEmpty()) {
    curl_easy_setopt(h, CURLOPT_USERNAME, felhasznalo.constData());
    curl_easy_setopt(h, CURLOPT_PASSWORD, jelszo.constData());
    // Limits libcurl to the LOGIN mechanism; otherwise it would choose among those the server
    // offers.
    curl_easy_setopt(h, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN");
  }
  // The "host!" prefix makes libcurl read the value as an address or host name, not as the name of
  // a network interface.
  const QByteArray helyi = f.HelyiCim.trimmed().isEmpty() ? QByteArray() : "host!" + f.HelyiCim.trimmed().toLatin1();
  if (!helyi.isEmpty())
    curl_easy_setopt(h, CURLOPT_INTERFACE, helyi.constData());
  if (f.HelyiPort > 0)
    curl_easy_setopt(h, CURLOPT_LOCALPORT, static_cast<long>(f.HelyiPort));
  // Zero or less means 20 seconds. The value is a long because curl_easy_setopt is variadic and
  // reads a long for these options.
  const long idokorlat = f.IdokorlatMp > 0 ? f.IdokorlatMp : 20;
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, idokorlat);
  // Below 1 byte per second for idokorlat seconds the transfer is aborted. This limits a stall and
  // not the total time, so a large attachment may take longer.
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, idokorlat);
  curl_easy_setopt(h, CURLOPT_MAIL_FROM, felado.constData());
  // libcurl copies string options but not this list or the Olvaso. Both are declared before the
  // handle, so they are destroyed after it.
  curl_easy_setopt(h, CURLOPT_MAIL_RCPT, cimzettek.get());
  curl_easy_setopt(h, CURLOPT_READFUNCTION, olvasas);
  curl_easy_setopt(h, CURLOPT_READDATA, &olvaso);
  curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
  const CURLcode eredmeny = curl_easy_perform(h);
  if (eredmeny != CURLE_OK)
    return hibas(QString::fromLatin1(curl_easy_strerror(eredmeny)));
  return true;
}

QByteArray KeresFajlTartalom(const TSmtpFiok& f, const QString& taroltJelszo, const TLevel& l, bool masolattal) {
  QStringList sorok;
  // One value makes one line: a line break inside it would look like a new key to KeresOlvasas.
  const auto sor = [&sorok](const QString& kulcs, const QString& ertek) {
    sorok << kulcs + QStringLiteral(": ") + EgySoros(ertek);
  };
  sor(QStringLiteral("S.MailAgent"), l.LevelezoProgram);
  sor(QStringLiteral("S.Host"), f.Kiszolgalo);
  sor(QStringLiteral("S.Username"), f.Felhasznalo);
  sor(QStringLiteral("S.Password"), taroltJelszo);
  sor(QStringLiteral("S.Port"), QString::number(f.Port));
  sor(QStringLiteral("S.HeloName"), f.HeloNev);
  // Seconds here, milliseconds in the request: 20 is written as 20000, and KeresOlvasas divides it
  // back.
  sor(QStringLiteral("S.ReadTimeOut"), QString::number(f.IdokorlatMp * 1000));
  sor(QStringLiteral("S.UseEhlo"), f.Ehlo ? QStringLiteral("1") : QStringLiteral("0"));
  // Written only when set; the reader takes a missing line as false.
  if (f.OAuth2)
    sor(QStringLiteral("S.OAuth2"), QStringLiteral("1"));
  if (f.Forceplain)
    sor(QStringLiteral("S.Forceplain"), QStringLiteral("1"));
  sor(QStringLiteral("M.From.Address"), l.FeladoCim);
  sor(QStringLiteral("M.From.Name"), l.FeladoNev);
  sor(QStringLiteral("M.Organization"), l.Szervezet);
  sor(QStringLiteral("M.Recipients"), l.Cimzett);
  if (masolattal)
    sor(QStringLiteral("M.CCList"), l.Masolat);
  sor(QStringLiteral("M.BCCList"), l.TitkosMasolat);
  sor(QStringLiteral("M.Subject"), l.Targy);
  sor(QStringLiteral("M.Charset"), l.Karakterkeszlet);
  sor(QStringLiteral("M.ReceiptRecipient"), l.Visszaigazolas ? QStringLiteral("1") : QStringLiteral("0"));
  sor(QStringLiteral("M.Priority"), kPrioritasNevek.value(l.Prioritas, kPrioritasNevek.at(1)));
  sor(QStringLiteral("M.AttachmentCount"), QString::number(l.Csatolmanyok.size()));
  for (qsizetype i = 0; i < l.Csatolmanyok.size(); ++i)
    sor(QStringLiteral("M.Attachment") + QString::number(i + 1), l.Csatolmanyok.at(i));
  // Works on a copy, as replace changes the string in place. CR LF and LF both separate lines and
  // a lone CR is dropped, so each element is exactly one line of the request.
  QStringList test = QString(l.Sima).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
  for (QString& s : test) {
    s.remove(QLatin1Char('\r'));
    // A line that already begins with "\" needs the extra one too, since the reader strips one
    // from every such line: "\x" is written as "\\x" and comes back as "\x".
    if (s.startsWith(QLatin1Char('\\')) || s.startsWith(kHtmlKulcs))
      s.prepend(QLatin1Char('\\'));
  }
  sorok << QStringLiteral("M.BodyPlain: ") + test.join(QStringLiteral("\r\n"));
  sorok << kHtmlKulcs + EgySoros(l.Html);
  return sorok.join(QStringLiteral("\r\n")).toUtf8() + kCrLf;
}

// On false the level may already be changed, because Html is stored before the final checks.
// Fields the request does not carry, such as SSL, HelyiCim and CaFajl, keep what the caller put in
// them.
bool KeresOlvasas(const QByteArray& tartalom, TSmtpFiok& f, TLevel& l) {
  QStringList sorok = QString::fromUtf8(tartalom).split(QStringLiteral("\r\n"));
  // The closing CR LF leaves an empty last element, which outside the body would count as a
  // malformed line.
  if (!sorok.isEmpty() && sorok.constLast().isEmpty())
    sorok.removeLast();
  QMap<QString, QString> e;
  QStringList test;
  bool testben = false;
  bool htmlVan = false;
  for (const QString& s : std::as_const(sorok)) {
    // Tested before anything else, since it is what ends the body; lines after it are ignored.
    if (s.startsWith(kHtmlKulcs)) {
      l.Html = s.mid(kHtmlKulcs.size());
      htmlVan = true;
      break;
    }
    // Inside the body nothing is taken as a key, so a text line such as "Note: x" stays text.
    if (testben) {
      test << (s.startsWith(QLatin1Char('\\')) ? s.mid(1) : s);
      continue;
    }
    // The first ": " separates, so "M.Subject: Re: a" gives the value "Re: a". A line without it,
    // or with an empty key, makes the request malformed.
    const qsizetype p = s.indexOf(QStringLiteral(": "));
    if (p <= 0)
      return false;
    const QString kulcs = s.left(p);
    if (kulcs == QLatin1String("M.BodyPlain")) {
      // The first body line shares its line with the key, but it was escaped before the key was
      // put in front, so it is unescaped here as well.
      const QString elso = s.mid(p + 2);
      test << (elso.startsWith(QLatin1Char('\\')) ? elso.mid(1) : elso);
      testben = true;
    } else {
      e.insert(kulcs, s.mid(p + 2));
    }
  }
  // The HTML line is written last, so a request cut off before it is refused.
  if (!htmlVan || !e.contains(QStringLiteral("S.Host")))
    return false;
  l.LevelezoProgram = e.value(QStringLiteral("S.MailAgent"));
  f.Kiszolgalo = e.value(QStringLiteral("S.Host"));
  f.Felhasznalo = e.value(QStringLiteral("S.Username"));
  f.Jelszo = e.value(QStringLiteral("S.Password"));
  // Missing or non-numeric text gives 0, which SmtpKuldes rejects as a port.
  f.Port = e.value(QStringLiteral("S.Port")).toInt();
  f.HeloNev = e.value(QStringLiteral("S.HeloName"));
  f.IdokorlatMp = e.value(QStringLiteral("S.ReadTimeOut")).toInt() / 1000;
  // Ehlo stays on unless "0" is written, whereas the next two switches need an explicit "1".
  f.Ehlo = e.value(QStringLiteral("S.UseEhlo")) != QLatin1String("0");
  f.OAuth2 = e.value(QStringLiteral("S.OAuth2")) == QLatin1String("1");
  f.Forceplain = e.value(QStringLiteral("S.Forceplain")) == QLatin1String("1");
  l.FeladoCim = e.value(QStringLiteral("M.From.Address"));
  l.FeladoNev = e.value(QStringLiteral("M.From.Name"));
  l.Szervezet = e.value(QStringLiteral("M.Organization"));
  l.Cimzett = e.value(QStringLiteral("M.Recipients"));
  l.Masolat = e.value(QStringLiteral("M.CCList"));
  l.TitkosMasolat = e.value(QStringLiteral("M.BCCList"));
  l.Targy = e.value(QStringLiteral("M.Subject"));
  l.Karakterkeszlet = e.value(QStringLiteral("M.Charset"));
  l.Visszaigazolas = e.value(QStringLiteral("M.ReceiptRecipient")) == QLatin1String("1");
  l.Prioritas = qMax(0, kPrioritasNevek.indexOf(e.value(QStringLiteral("M.Priority"))));
  const int db = e.value(QStringLiteral("M.AttachmentCount")).toInt();
  l.Csatolmanyok.clear();
  // Attachments are numbered from 1, as written. A missing number yields an empty path and keeps
  // its place in the list.
  for (int i = 1; i <= db; ++i)
    l.Csatolmanyok << e.value(QStringLiteral("M.Attachment") + QString::number(i));
  // Line ends come back as CR LF whatever they were before: "a\nb" returns as "a\r\nb".
  l.Sima = test.join(QStringLiteral("\r\n"));
  return true;
}
