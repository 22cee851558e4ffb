/*
 * Sends one request at a time to the NAV Online Számla service and turns the answer into a plain
 * string result. FuncNAVCOMM looks up the operation, gathers the call in a NavHivas, has the
 * request XML built, written to a temporary folder and handed to the navcomm companion process,
 * then reads the answer file that the process leaves beside it. The steps record a failure in the
 * NavHivas, and hibaKezeles logs and shows it once at the end. Credentials are shared state, so
 * FuncNAVCOMMInit or Tokentesztbeall has to set them before a request. A tokenExchange must also
 * come before manageInvoice or manageAnnulment, because they send the ExchangeToken it stored.
 */
#include "taxauthority/navcomm.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <map>

#include "common/beallitasok.h"
#include "common/cegtitok.h"
#include "common/kulsoadat.h"
#include "platform/db/script.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"
#include "session/folyamatban.h"
#include "taxauthority/navcommfolyamat.h"
#include "taxauthority/navlog.h"
#include "taxauthority/navtoken.h"
#include "taxauthority/navvalasz.h"

namespace {

const QString kGepSzekcio = QStringLiteral("NAVONLINESZAMLA");
// Result of a call that got no usable answer: the service was unreachable or in maintenance, the
// companion failed, or another call was running. A refused request returns an empty string
// instead, and Tokentesztbeall relies on that difference.
const QString kKommunikaciosHiba = QStringLiteral("COMMUNICATION_ERROR");
const QString kNavWeb = QStringLiteral("https://onlineszamla.nav.gov.hu");
const QString kNavTesztWeb = QStringLiteral("https://onlineszamla-test.nav.gov.hu");
const QString kNemElerheto = QStringLiteral("A NAV Online számla rendszer jelenleg nem elérhető, próbálja később!");
const QString kRegiVerzio =
    QStringLiteral("Régi - már nem támogatott - programverzióval próbál csatlakozni a NAV szerveréhez! Frissítse a programot!");
const QString kReturnOriginal = QStringLiteral("RETURNORIGINALREQUEST");
// The exit code of navcomm for an answer past its limit.
constexpr int kTulNagyValasz = 3;

// One row per operation of the service. nev is both the lookup key and the last part of the
// request URL, gyoker and elotag go into the request header through NavUjKeres.
struct Muvelet {
  QString nev;
  QString gyoker;
  QString elotag;
  // Its failures are logged (and set the invoice's state).
  bool naplozott;
};

// The list lives as long as the program, so the references that muveletKeresese returns and
// NavHivas stores stay valid. tokenExchange has to remain the first row, because it is the
// fallback.
const std::vector<Muvelet>& muveletek() {
  static const std::vector<Muvelet> lista = {
      {QStringLiteral("tokenExchange"), QStringLiteral("TokenExchangeRequest"), QStringLiteral("TOK"), true},
      {QStringLiteral("manageInvoice"), QStringLiteral("ManageInvoiceRequest"), QStringLiteral("MNI"), true},
      {QStringLiteral("manageAnnulment"), QStringLiteral("ManageAnnulmentRequest"), QStringLiteral("MNA"), true},
      {QStringLiteral("queryTaxpayer"), QStringLiteral("QueryTaxpayerRequest"), QStringLiteral("TAX"), false},
      {QStringLiteral("queryTransactionStatus"), QStringLiteral("QueryTransactionStatusRequest"), QStringLiteral("QIS"), true},
      {QStringLiteral("queryInvoiceDigest"), QStringLiteral("QueryInvoiceDigestRequest"), QStringLiteral("QIG"), false},
      {QStringLiteral("queryInvoiceData"), QStringLiteral("QueryInvoiceDataRequest"), QStringLiteral("QID"), false},
      {QStringLiteral("queryTransactionList"), QStringLiteral("QueryTransactionListRequest"), QStringLiteral("QTL"), false},
  };
  return lista;
}

// Any other name is a token exchange.
const Muvelet& muveletKeresese(const QString& nev) {
  // The caller's spelling may differ in case, but from here on the table's spelling is used.
  // "QUERYTAXPAYER" finds queryTaxpayer, and that form goes into the URL.
  for (const Muvelet& m : muveletek())
    if (m.nev.compare(nev, Qt::CaseInsensitive) == 0)
      return m;
  return muveletek().front();
}

// The comparison is case-sensitive, which works because m.nev comes from the table and not from
// the caller.
bool muvelet(const Muvelet& m, const char* nev) { return m.nev == QLatin1String(nev); }

// Blanks and control characters off both ends.
QString vezerlokNelkul(const QString& s) {
  // Codes up to 32 count as blank, so "abc\r\n" gives "abc". For a string of nothing but such
  // characters eleje reaches vege and the result is empty.
  int eleje = 0;
  int vege = int(s.size());
  while (eleje < vege && s.at(eleje).unicode() <= 32)
    ++eleje;
  while (vege > eleje && s.at(vege - 1).unicode() <= 32)
    --vege;
  return s.mid(eleje, vege - eleje);
}

QString hibakodUzenet(const QString& kod) {
  static const std::map<QString, QString> uzenetek = {
      {QStringLiteral("INVALID_TIMESTAMP"),
       QStringLiteral("A kommunikáció nem sikerült, mert a számítógép rendszerideje el van állítva! Állítsa be a "
                      "számítógépen a valóságnak megfelelő napot és időt!")},
      {QStringLiteral("INVALID_REQUEST"),
       QStringLiteral("A kommunikáció nem sikerült, feltehetően a vírusírtó tűzfala blokkolja a kapcsolódást!")},
      {QStringLiteral("INVALID_SECURITY_USER"),
       QStringLiteral("A NAV Online számla rendszerben megadott technikai felhasználó neve és/vagy jelszava nem egyezik a "
                      "TERVANIX programban megadott felhasználónévvel és/vagy jelszóval!\r\rFeltétlen ellenőrizze, hogy "
                      "a NAV ÉLES rendszerben (") +
           kNavWeb + QStringLiteral(") regisztrált-e, mivel a NAV TESZT rendszerben (") + kNavTesztWeb +
           QStringLiteral(") létrehozott felhasználóval nem lehet bejelentkezni az ÉLES rendszerbe!")},
      {QStringLiteral("INVALID_CUSTOMER"),
       QStringLiteral("A számla kiállító adószáma nem létezik vagy a státusza nem engedi a számlaműveletek végzését (pl. "
                      "felfüggesztett adószám)!")},
      {QStringLiteral("INVALID_USER_RELATION"),
       QStringLiteral("A számla kiállító adószámához nem tartozik a megadott login névvel technikai felhasználó vagy a "
                      "felhasználó státusza már nem engedélyezi a művelet elvégzését.")},
      {QStringLiteral("FORBIDDEN"),
       QStringLiteral("A megadott technikai felhasználói fiók nem jogosult erre a műveletre!\r\nLépje be a NAV Online "
                      "Számla felületre és a technikai felhasználó jogosultságainál engedélyezze a számlák kezelését és "
                      "lekérdezését!")},
      {QStringLiteral("REQUEST_ID_NOT_UNIQUE"),
       QStringLiteral("A kérésben szereplő adószámra a megadott requestId-t már felhasználták. Az egyediség miatt új id "
                      "megadása szükséges. Ismételje meg a számla feladását!")},
      {QStringLiteral("INVALID_EXCHANGE_TOKEN"),
       QStringLiteral("A kérésben szereplő adatszolgáltatási token érvénytelen vagy lejárt!")},
      {QStringLiteral("INVALID_REQUEST_SIGNATURE"), QStringLiteral("A beállításoknál megadott XML aláírókulcs érvénytelen!")},
      {QStringLiteral("REQUEST_VERSION_NOT_ALLOWED"), kRegiVerzio},
      {QStringLiteral("STATUS_QUERY_NOT_ALLOWED"), kRegiVerzio},
      {QStringLiteral("OPERATION_FAILED"), kNemElerheto},
  };
  // The keys are in upper case, so the code is raised before the lookup. An unknown code is still
  // shown to the user, in the spelling it arrived in.
  const auto talalat = uzenetek.find(kod.toUpper());
  return talalat != uzenetek.end() ? talalat->second : QStringLiteral("Hibakód: ") + kod;
}

// The codes of the service's maintenance: both spellings, and the published
// message list's name.
bool uzemszunetKod(const QString& kod) {
  static const QStringList kodok{QStringLiteral("MAINTENANCE_MODE"), QStringLiteral("MAINTANCE_MODE"),
                                 QStringLiteral("SERVICE_UNAVAILABLE")};
  return kodok.contains(kod.trimmed(), Qt::CaseInsensitive);
}

// The invoice data as sent: every line ended by CR LF, in base64.
QString szamlaAdatBase64(const QByteArray& xml) {
  // One line end is appended after the last byte, and those inside xml stay as they came. "<a/>"
  // becomes 6 bytes and so 8 base64 characters. Empty data stays empty instead of becoming an
  // encoded line end.
  return xml.isEmpty() ? QString() : QString::fromLatin1((xml + "\r\n").toBase64());
}

// The Z is only appended, nothing is converted, so the argument must already be in UTC.
QString xmlIdo(const QDateTime& utc) { return utc.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z'); }

// The elements of a query fragment ("<dateFrom>2026-01-01</dateFrom>...").
std::map<QString, QString> toredekElemei(const QString& toredek) {
  // The fragment can hold several sibling elements, which is not a document by itself, so it gets
  // a <t> root and the children of that root are read. A repeated element keeps its last value,
  // and a missing one is simply absent from the map.
  std::map<QString, QString> elemek;
  NavElem gyoker;
  NavValaszOlvasas(QStringLiteral("<t>%1</t>").arg(toredek).toUtf8(), gyoker);
  if (!gyoker.gyerekek.empty())
    for (const NavElem& e : gyoker.gyerekek.front().gyerekek)
      elemek[e.nev] = e.szoveg.trimmed();
  return elemek;
}

// The index of an invoice inside its transaction; 1 when the answer has none.
QString indexSzoveg(const NavElem& e) {
  const QString index = e.ertek(QStringLiteral("index"));
  return index.isEmpty() ? QStringLiteral("1") : index;
}

bool xmlKarakterek(QStringView szoveg) {
  // Below 0x20 only tab, line feed and carriage return pass. Surrogate halves pass too, since the
  // test looks at single UTF-16 units, while 0xFFFE and 0xFFFF are refused.
  return std::all_of(szoveg.begin(), szoveg.end(), [](QChar c) {
    const char16_t k = c.unicode();
    return k >= 0x20 ? k < 0xFFFE : k == 0x9 || k == 0xA || k == 0xD;
  });
}

// A request that reads back as well-formed XML with only the characters XML
// allows (the reader lets character references of control characters pass).
bool jolFormalt(const QByteArray& xml) {
  QXmlStreamReader r(xml);
  bool jo = true;
  // atEnd() also becomes true after a parse error, so broken or empty input ends the loop and
  // hasError() then decides the result.
  while (jo && !r.atEnd()) {
    r.readNext();
    if (r.isCharacters())
      jo = xmlKarakterek(r.text());
    for (const QXmlStreamAttribute& a : r.attributes())
      jo = jo && xmlKarakterek(a.value());
  }
  return jo && !r.hasError();
}

// The transaction list's time window (UTC) around the invoice's attempts and
// failed reports or annulments since its last stored transaction id; false
// when the last failed one is less than 5 minutes old by the server's clock.
bool tranzakcioListaIdoszak(int szamlaId, QDateTime& tol, QDateTime& ig) {
  Lekerdezes q(MainConnection);
  // The aggregates give one row even when nothing matches, and tol is null then. Rows up to the
  // last SENT or ANNULSENT one are left out, so attempts that were already settled do not widen
  // the window. The 5 minutes are measured in the database, which keeps a wrong workstation clock
  // out of it.
  q.Open(QStringLiteral("select min(logdatumutc) tol, max(logdatumutc) ig, "
                        "coalesce(max(logdatum) filter (where status='ERROR') > localtimestamp - interval '5 minutes', "
                        "false) korai from navlog where szamlaid=? and id > coalesce((select max(id) from navlog where "
                        "szamlaid=? and status in ('SENT','ANNULSENT')), 0) and ((status='ERROR' and transactionid in "
                        "('MANAGEINVOICE','MANAGEANNULMENT')) or (status='TRYSEND' and megjegyzes is null))"),
         {szamlaId, szamlaId});
  const QDateTime mostUtc = QDateTime::currentDateTimeUtc();
  // Without an open attempt in the log the window is built around the present moment, from one
  // minute back to six minutes ahead.
  if (q.IsNull(QStringLiteral("tol"))) {
    tol = mostUtc.addSecs(-60);
    ig = mostUtc.addSecs(6 * 60);
    return true;
  }
  // The margins allow for differences between the logged time and the time the service recorded.
  // Attempts at 10:00 and 10:20 give a window from 09:59 to 10:26.
  tol = q.AsDateTime(QStringLiteral("tol")).addSecs(-60);
  ig = q.AsDateTime(QStringLiteral("ig")).addSecs(6 * 60);
  return !q.Ertek(QStringLiteral("korai")).toBool();
}

void statuszLekerdezesTorzs(QXmlStreamWriter& w, const QString& parameter) {
  const int kettospont = int(parameter.indexOf(QLatin1Char(':')));
  // "RETURNORIGINALREQUEST:ABC" asks for transaction ABC with its original request. Text without
  // that prefix is taken whole as the transaction id. FuncNAVCOMM makes the same test for
  // eredetiKeres, and the two must agree, or the answer would be read in the wrong way.
  if (kettospont >= 0 && parameter.left(kettospont).toUpper() == kReturnOriginal) {
    w.writeTextElement(QStringLiteral("transactionId"), parameter.mid(kettospont + 1));
    w.writeTextElement(QStringLiteral("returnOriginalRequest"), QStringLiteral("true"));
  } else {
    w.writeTextElement(QStringLiteral("transactionId"), parameter);
  }
}

void kivonatTorzs(QXmlStreamWriter& w, const QString& parameter, int oldal) {
  const auto e = toredekElemei(parameter);
  // A date missing from the fragment is read as empty text. The issue dates are written even so,
  // while the delivery dates below are left out when empty.
  const auto ertek = [&e](const char* nev) {
    const auto t = e.find(QLatin1String(nev));
    return t == e.end() ? QString() : t->second;
  };
  w.writeTextElement(QStringLiteral("page"), QString::number(oldal));
  w.writeTextElement(QStringLiteral("invoiceDirection"), QStringLiteral("INBOUND"));
  w.writeStartElement(QStringLiteral("invoiceQueryParams"));
  w.writeStartElement(QStringLiteral("mandatoryQueryParams"));
  w.writeStartElement(QStringLiteral("invoiceIssueDate"));
  w.writeTextElement(QStringLiteral("dateFrom"), ertek("dateFrom"));
  w.writeTextElement(QStringLiteral("dateTo"), ertek("dateTo"));
  w.writeEndElement();
  w.writeEndElement();
  const QString tol = ertek("deliveryFrom");
  const QString ig = ertek("deliveryTo");
  // The relational block appears only if it will have content. With deliveryFrom alone it holds a
  // single GTE condition, with both dates a GTE and an LTE one.
  if (!tol.isEmpty() || !ig.isEmpty()) {
    w.writeStartElement(QStringLiteral("relationalQueryParams"));
    for (const auto& [operator_, datum] : {std::pair{QStringLiteral("GTE"), tol}, std::pair{QStringLiteral("LTE"), ig}}) {
      if (datum.isEmpty())
        continue;
      w.writeStartElement(QStringLiteral("invoiceDelivery"));
      w.writeTextElement(QStringLiteral("queryOperator"), operator_);
      w.writeTextElement(QStringLiteral("queryValue"), datum);
      w.writeEndElement();
    }
    w.writeEndElement();
  }
  w.writeEndElement();
}

// The cause of a companion run without an answer, by the libcurl code that
// it printed ("navcomm: CURLE 6: ...").
QString KapcsolatHibaOka(const QByteArray& hibaKimenet) {
  static const QRegularExpression kod(QStringLiteral("CURLE (\\d+)"));
  // Without a match captured(1) is empty and toInt() gives 0, which ends in the default branch.
  // "navcomm: CURLE 28: ..." gives 28 and the timeout text.
  switch (kod.match(QString::fromUtf8(hibaKimenet)).captured(1).toInt()) {
    case 5:
    case 6:
      return QStringLiteral("a szerver neve nem oldható fel");
    case 7:
      return QStringLiteral("a szerver elutasította a kapcsolódást");
    case 28:
      return QStringLiteral("időtúllépés");
    // These libcurl codes belong to the TLS layer, and the user gets one common cause for them.
    case 35:
    case 51:
    case 53:
    case 54:
    case 58:
    case 59:
    case 60:
    case 64:
    case 66:
    case 77:
    case 80:
    case 82:
    case 83:
    case 90:
    case 91:
      return QStringLiteral("a szerver tanúsítványa nem ellenőrizhető");
    case 52:
    case 55:
    case 56:
    case 65:
      return QStringLiteral("a kapcsolat megszakadt");
    default:
      return QStringLiteral("hálózati hiba");
  }
}

}  // namespace

// One call's working state.
struct NavHivas {
  // Refers into the static table of muveletek(), so it outlives the call.
  const Muvelet& m;
  // The operation's name as the caller passed it.
  QString nev;
  // Its meaning depends on the operation: a tax number, an invoice number, a transaction id, a
  // page number, a fragment of query elements, or the operation to carry out on the invoice.
  QString parameter;
  // Either an invoice number or a marker such as GETTRANSID or BEJSZLAIMP, which selects how the
  // queryInvoiceData answer is read.
  QString szam;
  // The id of the SZAMLA row, except for queryInvoiceDigest, where it carries the page number.
  int szamlaId = 0;
  QString eredmeny;
  // Kept apart from hiba, because a failure can have no message: TOOSOON fails with an empty one
  // and so shows nothing to the user.
  bool sikertelen = false;
  QString hiba;
  // The authority's error code of a refused request.
  QString hibakod;
  // Why the companion brought no answer, for the user.
  QString elerhetetlensegOka;
  // queryTransactionStatus with "RETURNORIGINALREQUEST:".
  bool eredetiKeres = false;
  // The time window of queryTransactionList (UTC).
  QDateTime listaTol;
  QDateTime listaIg;

  // The result is overwritten as well, so a failed call cannot return a half-made value. Callers
  // pass ertek only where the result must tell the kind of failure.
  void hibas(const QString& uzenet, const QString& ertek = QString()) {
    sikertelen = true;
    hiba = uzenet;
    eredmeny = ertek;
  }
};

QString NavInterfeszCim() {
  // The operation's name is appended directly to this address, so a configured value has to end in
  // a slash.
  return RegistryOlvas(false, kGepSzekcio, QStringLiteral("Interfesz"),
                       QStringLiteral("https://api-onlineszamla.nav.gov.hu/invoiceService/v3/"));
}

int NavIdokorlatMasodperc() {
  bool ok = false;
  const int mp = RegistryOlvas(false, kGepSzekcio, QStringLiteral("Idokorlat"), QStringLiteral("120")).toInt(&ok);
  // Text that is not a number, zero and negative values fall back to 120 seconds, so a bad setting
  // cannot give a run without time.
  return ok && mp > 0 ? mp : 120;
}

// When empty, no "ca:" argument is passed to navcomm.
QString NavTanusitvanyFajl() { return RegistryOlvas(false, kGepSzekcio, QStringLiteral("Tanusitvanyok"), QString()); }

TNavKommunikacio& NavKomm() {
  static TNavKommunikacio komm;
  return komm;
}

// The outermost object creates the shared companion, and the calls made during its lifetime use
// that one process. A nested object finds it already there, gets m_sajat false and leaves it alone
// on destruction. m_sajat must be decided before the body creates the process.
NavKozosTarsprogram::NavKozosTarsprogram() : m_sajat(!NavKomm().m_kozosFolyamat) {
  if (m_sajat)
    NavKomm().m_kozosFolyamat = std::make_shared<NavCommFolyamat>();
}

NavKozosTarsprogram::~NavKozosTarsprogram() {
  if (m_sajat)
    NavKomm().m_kozosFolyamat.reset();
}

bool TNavKommunikacio::FuncNAVCOMMInit(bool csendes) {
  QString hiba;
  QString login;
  // The credentials are read into locals and stored only after the last read succeeds, so a
  // failure leaves the earlier values of Felhasznalo and NavXMLCsere untouched.
  if (!CegTitokOlvasas(QStringLiteral("NAVONLINE-USER"), login, hiba)) {
    if (!csendes)
      FigyelmeztetoUzenet(hiba);
    return false;
  }
  // An empty login was read without an error: it means that the connection was never set up, hence
  // the separate message.
  if (login.isEmpty()) {
    if (!csendes)
      FigyelmeztetoUzenet(QStringLiteral("A Beállításoknál nem adta meg a NAV Online számla rendszer kapcsolódáshoz "
                                         "szükséges adatokat!"));
    return false;
  }
  NavFelhasznalo f;
  f.login = login;
  f.adoszam = BeallitasOlvas(QStringLiteral("CEG_ADOSZAM"), QString());
  QString csere;
  // The chain stops at the first failed read, so hiba describes that one.
  if (!CegTitokOlvasas(QStringLiteral("NAVONLINE-PASSWORD"), f.jelszo, hiba) ||
      !CegTitokOlvasas(QStringLiteral("NAVONLINE-XMLALAIRO"), f.alairoKulcs, hiba) ||
      !CegTitokOlvasas(QStringLiteral("NAVONLINE-XMLCSERE"), csere, hiba)) {
    if (!csendes)
      FigyelmeztetoUzenet(hiba);
    return false;
  }
  Felhasznalo = f;
  NavXMLCsere = csere;
  return true;
}

int TNavKommunikacio::Tokentesztbeall(const QString& adoszam, const QString& login, const QString& jelszo,
                                       const QString& alairoKulcs, const QString& cserekulcs) {
  // Tests credentials by a real token exchange. Returns -1 for a communication error, 0 when no
  // token came, 1 when the decrypted text does not look like a token and 2 when it does. The
  // tested values stay set afterwards, so later calls use them until others are loaded.
  Felhasznalo = NavFelhasznalo{login, jelszo, alairoKulcs, adoszam};
  NavXMLCsere = cserekulcs;
  const QString token =
      FuncNAVCOMM(QStringLiteral("tokenExchange"), QString(), QStringLiteral("TESZTBEALL"), 0, false, true);
  if (token == kKommunikaciosHiba)
    return -1;
  if (token.isEmpty())
    return 0;
  // A token counts as good with at most 50 characters, the length that keresXml sends, made up of
  // ASCII letters, digits and hyphens. Other text gives 1: the service answered, but decrypting
  // with the exchange key brought no proper token.
  const bool jo = token.size() <= 50 && std::all_of(token.begin(), token.end(), [](QChar c) {
                    return c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('-'));
                  });
  return jo ? 2 : 1;
}

void TNavKommunikacio::Megszakitas() {
  if (!m_folyamat)
    return;
  // The flag is set before the kill, so that tarsprogramFuttatas, waiting for the process, finds
  // it when the wait ends and reports a cancellation, not a network fault. Outside a run
  // m_folyamat is null and the method does nothing.
  m_megszakitva = true;
  m_folyamat->kill();
}

QString TNavKommunikacio::FuncNAVCOMM(const QString& muveletNev, const QString& parameter, const QString& szamVagyJelolo,
                                      int szamlaId, bool allapotBeallitas, bool csendes) {
  const Muvelet& m = muveletKeresese(muveletNev);
  // The cancel button has to work while a request waits, so another call can arrive in the
  // meantime. It is turned away before it touches the shared process. It also skips hibaKezeles,
  // so nothing is logged and no invoice changes state.
  if (Foglalt()) {
    UtolsoHiba = QStringLiteral("Egy NAV Online számla kérés már folyamatban van, várja meg a végét!");
    UtolsoHibakod.clear();
    if (!csendes)
      FigyelmeztetoUzenet(UtolsoHiba);
    return kKommunikaciosHiba;
  }
  NavHivas h{m, muveletNev, parameter, szamVagyJelolo, szamlaId};
  // section() returns the whole text when there is no colon, hence the separate contains() test.
  // The bare word without a colon stays an ordinary status query.
  h.eredetiKeres = muvelet(m, "queryTransactionStatus") &&
                   parameter.section(QLatin1Char(':'), 0, 0).toUpper() == kReturnOriginal &&
                   parameter.contains(QLatin1Char(':'));
  kuldesEsValasz(h);
  // Both fields are overwritten on each call, so after a success no error of an earlier call
  // remains in them.
  UtolsoHiba = h.sikertelen ? h.hiba : QString();
  UtolsoHibakod = h.hibakod;
  if (h.sikertelen)
    hibaKezeles(h, allapotBeallitas, csendes);
  return h.eredmeny;
}

QByteArray TNavKommunikacio::keresXml(const NavHivas& h, QString& azonosito) const {
  const Muvelet& m = h.m;
  // For an import szam holds only the marker, so the request id is made from the invoice number in
  // parameter.
  const bool import = h.szam == QLatin1String("BEJSZLAIMP");
  const NavKeres keres =
      NavUjKeres(m.gyoker, m.elotag, import ? h.parameter : h.szam, QDateTime::currentDateTime());
  azonosito = keres.azonosito;
  const bool szamlaMuvelet = muvelet(m, "manageInvoice") || muvelet(m, "manageAnnulment");
  // The same base64 text goes into the hash below and into the body. Encoding it separately in the
  // two places would risk a signature that does not match the data sent.
  const QString szamlaAdat = szamlaMuvelet ? szamlaAdatBase64(SzamlaXML) : QString();
  // The invoice's part of the request signature: SHA3-512 of the operation followed directly by
  // the base64 data, as 128 upper-case hex digits. For a query it is empty. One hash is enough
  // because a request carries a single invoice, with index 1.
  const QString szamlaResz =
      szamlaMuvelet ? QString::fromLatin1(QCryptographicHash::hash((h.parameter + szamlaAdat).toUtf8(),
                                                                   QCryptographicHash::Sha3_512)
                                              .toHex()
                                              .toUpper())
                    : QString();
  const auto torzs = [&](QXmlStreamWriter& w) {
    // The token is the one stored by the last successful tokenExchange, cut to 50 characters.
    if (szamlaMuvelet)
      w.writeTextElement(QStringLiteral("exchangeToken"), ExchangeToken.left(50));
    if (muvelet(m, "manageInvoice")) {
      w.writeStartElement(QStringLiteral("invoiceOperations"));
      w.writeTextElement(QStringLiteral("compressedContent"), QStringLiteral("false"));
      w.writeStartElement(QStringLiteral("invoiceOperation"));
      w.writeTextElement(QStringLiteral("index"), QStringLiteral("1"));
      w.writeTextElement(QStringLiteral("invoiceOperation"), h.parameter);
      w.writeTextElement(QStringLiteral("invoiceData"), szamlaAdat);
      // Only this kind of invoice carries a hash of its own. ESzamlaHash is written as it stands,
      // so it must be set before the call.
      if (SzamlaFajta == QLatin1String("E")) {
        w.writeStartElement(QStringLiteral("electronicInvoiceHash"));
        w.writeAttribute(QStringLiteral("cryptoType"), QStringLiteral("SHA-256"));
        w.writeCharacters(ESzamlaHash);
        w.writeEndElement();
      }
      w.writeEndElement();
      w.writeEndElement();
    } else if (muvelet(m, "manageAnnulment")) {
      w.writeStartElement(QStringLiteral("annulmentOperations"));
      w.writeStartElement(QStringLiteral("annulmentOperation"));
      w.writeTextElement(QStringLiteral("index"), QStringLiteral("1"));
      w.writeTextElement(QStringLiteral("annulmentOperation"), h.parameter);
      w.writeTextElement(QStringLiteral("invoiceAnnulment"), szamlaAdat);
      w.writeEndElement();
      w.writeEndElement();
    } else if (muvelet(m, "queryTaxpayer")) {
      w.writeTextElement(QStringLiteral("taxNumber"), h.parameter);
    } else if (muvelet(m, "queryTransactionStatus")) {
      statuszLekerdezesTorzs(w, h.parameter);
    } else if (muvelet(m, "queryInvoiceDigest")) {
      // This query belongs to no invoice, so szamlaId is passed as the page number.
      kivonatTorzs(w, h.parameter, h.szamlaId);
    } else if (muvelet(m, "queryInvoiceData")) {
      w.writeStartElement(QStringLiteral("invoiceNumberQuery"));
      w.writeTextElement(QStringLiteral("invoiceNumber"), h.parameter);
      w.writeTextElement(QStringLiteral("invoiceDirection"), import ? QStringLiteral("INBOUND") : QStringLiteral("OUTBOUND"));
      // An incoming invoice is looked up by its number together with its supplier, so
      // BejovoSzallitoAdoszam must be set before an import.
      if (import)
        w.writeTextElement(QStringLiteral("supplierTaxNumber"), BejovoSzallitoAdoszam);
      w.writeEndElement();
    } else if (muvelet(m, "queryTransactionList")) {
      // toInt() gives 0 for empty or non-numeric text, which max() raises to the first page.
      w.writeTextElement(QStringLiteral("page"), QString::number(std::max(1, h.parameter.toInt())));
      w.writeStartElement(QStringLiteral("insDate"));
      w.writeTextElement(QStringLiteral("dateTimeFrom"), xmlIdo(h.listaTol));
      w.writeTextElement(QStringLiteral("dateTimeTo"), xmlIdo(h.listaIg));
      w.writeEndElement();
    }
  };
  return NavKeresXml(keres, Felhasznalo, Foablak().ProgramVerzio, torzs, szamlaResz);
}

void TNavKommunikacio::kuldesEsValasz(NavHivas& h) {
  // This check also fills the time window that keresXml writes out, so it has to run first. When
  // it is too early nothing is sent, and the caller gets TOOSOON.
  if (muvelet(h.m, "queryTransactionList") && !tranzakcioListaIdoszak(h.szamlaId, h.listaTol, h.listaIg)) {
    h.hibas(QString(), QStringLiteral("TOOSOON"));
    return;
  }
  QString azonosito;
  const QByteArray xml = keresXml(h, azonosito);
  // The result stays empty here, not COMMUNICATION_ERROR, since the fault is in the data and not
  // in the connection.
  if (!jolFormalt(xml)) {
    h.hibas(QStringLiteral("A kérés XML szerkezete hibás, ezért nem került elküldésre!"));
    return;
  }
  // A private folder of this call: 0700, its files 0600, removed at the end.
  QTemporaryDir mappa(QDir::tempPath() + QStringLiteral("/lomvara-nav-XXXXXX"));
  const QString keresFajl = mappa.filePath(azonosito + QStringLiteral(".xml"));
  QFile ki(keresFajl);
  // NewOnly refuses an existing file. The byte count and the flush catch a full disk before
  // navcomm could send a truncated request.
  if (!mappa.isValid() || !ki.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
      ki.write(xml) != xml.size() || !ki.flush()) {
    h.hibas(QStringLiteral("Fájl létrehozása nem sikerült: ") + QDir::toNativeSeparators(keresFajl), kKommunikaciosHiba);
    return;
  }
  // Closed before the companion starts, as that is a separate process opening the same file.
  ki.close();
  // This name is not passed to navcomm. For "X.xml" the answer is expected in "X-ok.xml", and
  // tarsprogramFuttatas forms the same name when it removes a partial answer, so the three must
  // stay in step.
  const QString valaszFajl = mappa.filePath(azonosito + QStringLiteral("-ok.xml"));
  if (!tarsprogramFuttatas(h, keresFajl))
    return;
  QFile be(valaszFajl);
  // A missing answer file is how an unsuccessful run is recognised here. tarsprogramFuttatas has
  // already put the cause into elerhetetlensegOka.
  if (!be.open(QIODevice::ReadOnly)) {
    h.hibas(QStringLiteral("A NAV szervere nem érhető el (") + h.elerhetetlensegOka +
                QStringLiteral(").\r\rEllenőrizze az internetkapcsolatot, valamint, hogy nincs-e kihirdetve NAV "
                               "üzemszünet!\r\rNAV rendszer lassulás és NAV üzemszünet alatt is tud számlázni, így "
                               "kérjük, hogy ennek kapcsán megkeresésével külön ne terhelje az ügyfélszolgálatot! A "
                               "számlák automatikusan beküldésre kerülnek, amint a NAV kapcsolat ismét helyreáll!"),
            kKommunikaciosHiba);
    return;
  }
  valaszErtekeles(h, be.readAll());
}

bool TNavKommunikacio::tarsprogramFuttatas(NavHivas& h, const QString& keresFajl) {
  QStringList parameterek{QStringLiteral("charset:UTF-8"), QStringLiteral("file:") + keresFajl,
                          QStringLiteral("url:") + NavInterfeszCim() + h.m.nev};
  if (!NavTanusitvanyFajl().isEmpty())
    parameterek << QStringLiteral("ca:") + NavTanusitvanyFajl();
  // The setting is in seconds, the run functions get milliseconds.
  const int idokorlat = NavIdokorlatMasodperc() * 1000;
  QProcess egyszeri;
  // This copy keeps the shared process alive until the run ends, even if the NavKozosTarsprogram
  // that owns it is destroyed meanwhile.
  const std::shared_ptr<NavCommFolyamat> kozos = m_kozosFolyamat;
  // Points at the process that Megszakitas may kill. It can be the local egyszeri, so it has to be
  // set back to null before this method returns.
  m_folyamat = kozos ? &kozos->Folyamat() : &egyszeri;
  m_megszakitva = false;
  if (FolyamatbanForm)
    FolyamatbanForm->MegszakitasBeallitas([this] { Megszakitas(); });
  const NavCommFutas f =
      kozos ? kozos->Keres(parameterek, idokorlat) : NavCommEgyKeres(egyszeri, parameterek, idokorlat);
  // The handler captures this and belongs to one run, so it is taken off the form as soon as the
  // wait is over.
  if (FolyamatbanForm)
    FolyamatbanForm->MegszakitasBeallitas({});
  m_folyamat = nullptr;
  if (!f.elindult) {
    h.hibas(QStringLiteral("navcomm alkalmazás indítása nem sikerült"), kKommunikaciosHiba);
    return false;
  }
  if (!f.hibaKimenet.isEmpty())
    qWarning("%s", f.hibaKimenet.constData());
  // Cancellation is tested first, because a killed process would otherwise be reported as a
  // timeout or a network fault. After a successful run the value is not used.
  h.elerhetetlensegOka = m_megszakitva ? QStringLiteral("a kérés megszakítva")
                         : !f.vegzett  ? QStringLiteral("időtúllépés")
                                       : KapcsolatHibaOka(f.hibaKimenet);
  // A cancelled, timed-out or failed companion leaves no answer to read.
  if (!f.vegzett || m_megszakitva || f.kilepesiKod != 0)
    QFile::remove(keresFajl.left(keresFajl.size() - 4) + QStringLiteral("-ok.xml"));
  // An oversized answer gets its own message. Other non-zero exit codes return true, and the
  // caller then finds no answer file and reports the cause set above.
  if (f.vegzett && !m_megszakitva && f.kilepesiKod == kTulNagyValasz) {
    h.hibas(QStringLiteral("A NAV válasza túl nagy, nem dolgozható fel!"), kKommunikaciosHiba);
    return false;
  }
  return true;
}

void TNavKommunikacio::valaszErtekeles(NavHivas& h, const QByteArray& valasz) {
  // navcomm writes a line such as "Response Code: 200" before the XML. Without a line feed
  // left(-1) takes the whole content as the status line and the body is empty.
  const int sorVege = int(valasz.indexOf('\n'));
  const QString statuszSor = QString::fromLatin1(valasz.left(sorVege)).trimmed();
  const QByteArray torzs = sorVege < 0 ? QByteArray() : valasz.mid(sorVege + 1);
  const QString elotag = QStringLiteral("Response Code: ");
  // A missing prefix or a non-numeric code gives 0, which is handled below as a status other than
  // 200.
  const int statusz =
      statuszSor.startsWith(elotag, Qt::CaseInsensitive) ? statuszSor.mid(elotag.size()).toInt() : 0;
  NavElem v;
  KulsoXmlHiba olvasasHiba = KulsoXmlHiba::Nincs;
  // The body is parsed whatever the status is, because a refusal carries its errorCode there.
  // Whether it was readable is judged only after the maintenance check.
  const bool olvashato = NavValaszOlvasas(torzs, v, &olvasasHiba);
  const NavElem& eredmeny = NavEredmeny(v);
  const QString funcCode = eredmeny.ertek(QStringLiteral("funcCode")).toUpper();
  const QString hibakod = funcCode == QLatin1String("ERROR") ? eredmeny.ertek(QStringLiteral("errorCode")) : QString();
  // The service in maintenance: a communication error, which the outage
  // handling counts.
  if (statusz == 503 || (statusz != 200 && uzemszunetKod(hibakod))) {
    // Decided before the readability check, since a 503 answer need not hold XML. A maintenance
    // code counts only when the status is not 200.
    h.hibas(kNemElerheto, kKommunikaciosHiba);
    return;
  }
  // A broken answer stays a general fault; one past a limit names it.
  if (!olvashato) {
    h.hibas(olvasasHiba == KulsoXmlHiba::Olvashatatlan
                ? QStringLiteral("Általános kommunikációs hiba")
                : KulsoXmlUzenet(QStringLiteral("A NAV válasza"), olvasasHiba, KulsoKorlat::ValaszBajtok));
    return;
  }
  if (statusz != 200) {
    // An answer without an errorCode gets the general message. The code is stored only in this
    // branch, so UtolsoHibakod stays empty after communication errors.
    h.hibas(hibakod.isEmpty() ? QStringLiteral("Általános kommunikációs hiba") : hibakodUzenet(hibakod));
    h.hibakod = hibakod.toUpper();
    return;
  }
  // A status of 200 is not enough: without funcCode OK the result stays empty and falls to the
  // checks below.
  if (funcCode == QLatin1String("OK"))
    h.eredmeny = valaszEredmeny(h, v);
  if (!h.eredmeny.isEmpty())
    return;
  // An empty result is a fault only for these operations. For the others it can be a normal
  // outcome, such as no matching invoice, so they return it without an error.
  if (muvelet(h.m, "manageInvoice") || muvelet(h.m, "manageAnnulment"))
    h.hibas(QStringLiteral("Hiányzó transactionId bejegyzés!"));
  else if (muvelet(h.m, "tokenExchange"))
    h.hibas(QStringLiteral("Hiányzó encodedExchangeToken bejegyzés!"));
  else if (muvelet(h.m, "queryTransactionStatus") && !h.eredetiKeres)
    h.hibas(QStringLiteral("Hiányzó invoiceStatus bejegyzés!"));
}

// Outside a reporting run (no comparison set): the original request and the
// transaction list have no invoice to be compared with, and a looked-up
// transaction id is reported as "1" or "0".
QString TNavKommunikacio::valaszEredmeny(const NavHivas& h, const NavElem& v) {
  const Muvelet& m = h.m;
  if (muvelet(m, "manageInvoice") || muvelet(m, "manageAnnulment"))
    return v.ertek(QStringLiteral("transactionId"));
  if (muvelet(m, "tokenExchange")) {
    // The service sends the token encrypted, and NavXMLCsere is the key for it.
    const QString token = vezerlokNelkul(NavTokenFejtes(v.ertek(QStringLiteral("encodedExchangeToken")), NavXMLCsere));
    // An unsuccessful exchange leaves the earlier ExchangeToken in place, so the caller has to go
    // by the returned value.
    if (!token.isEmpty())
      ExchangeToken = token;
    return token;
  }
  if (muvelet(m, "queryTransactionStatus") && h.eredetiKeres) {
    // Returns the index of the first processing result whose original request matches the invoice
    // being checked. When none does, the empty result means not found and is not an error.
    for (const NavElem* e : v.mind(QStringLiteral("processingResult"))) {
      const QString eredeti = e->ertek(QStringLiteral("originalRequest"));
      if (BekuldottSzamlaEllenorzes && !eredeti.isEmpty() &&
          BekuldottSzamlaEllenorzes(QByteArray::fromBase64(eredeti.toLatin1()), QString()))
        return indexSzoveg(*e);
    }
    return {};
  }
  if (muvelet(m, "queryTransactionStatus"))
    return NavTranzakcioStatusz(v, TranzakcioIndex);
  if (muvelet(m, "queryTaxpayer"))
    return NavAdozoEredmeny(v);
  if (muvelet(m, "queryInvoiceDigest")) {
    // With "0" pages there is nothing to store. Otherwise the invoice heads go into BejovoFejek
    // first, and a failure there replaces the page count. Three pages give "availablePage:3", from
    // which the caller can tell how many more to ask for.
    const QString oldalak = v.ertek(QStringLiteral("availablePage"));
    if (oldalak != QLatin1String("0") && !NavSzamlaFejek(v, BejovoFejek))
      return NavKivonatMentesiHiba;
    return QStringLiteral("availablePage:") + oldalak;
  }
  if (muvelet(m, "queryInvoiceData")) {
    if (h.szam == QLatin1String("GETTRANSID") && BekuldottSzamlaEllenorzes) {
      const NavElem* audit = v.elso(QStringLiteral("auditData"));
      const QString azonosito = audit ? audit->ertek(QStringLiteral("transactionId")) : QString();
      const QByteArray adat = QByteArray::fromBase64(v.ertek(QStringLiteral("invoiceData")).toLatin1());
      // The id is returned only if the stored invoice also matches, for example "ABC:1" with the
      // index after the colon. audit may be null, but then azonosito is empty and the other branch
      // is taken.
      return !azonosito.isEmpty() && BekuldottSzamlaEllenorzes(adat, v.ertek(QStringLiteral("electronicInvoiceHash")))
                 ? azonosito + QLatin1Char(':') + indexSzoveg(*audit)
                 : QString();
    }
    if (h.szam == QLatin1String("GETTRANSID"))
      return v.elso(QStringLiteral("transactionId")) ? QStringLiteral("1") : QStringLiteral("0");
    if (h.szam != QLatin1String("BEJSZLAIMP"))
      return {};
    // Without a version the answer holds no invoice and the result is empty. BejovoSzamlaAdat and
    // BejovoSzamlaTomoritett then keep the values of an earlier call, so they may be read only
    // after "1".
    BejovoSzamlaVerzio = v.ertek(QStringLiteral("originalRequestVersion"));
    if (BejovoSzamlaVerzio.isEmpty())
      return {};
    BejovoSzamlaAdat = QByteArray::fromBase64(v.ertek(QStringLiteral("invoiceData")).toLatin1());
    // XML allows a boolean as "true" or "1", so both are accepted. The data is only base64-decoded
    // here, and the flag tells the caller that it is still compressed.
    const QString tomoritett = v.ertek(QStringLiteral("compressedContentIndicator")).toUpper();
    BejovoSzamlaTomoritett = tomoritett == QLatin1String("TRUE") || tomoritett == QLatin1String("1");
    return QStringLiteral("1");
  }
  if (muvelet(m, "queryTransactionList") && BekuldottSzamlaEllenorzes) {
    // The page count comes first, then the ids, each closed by a semicolon: "2|AAA;BBB;". A
    // missing count is written as 0.
    QString azonositok = QString::number(v.ertek(QStringLiteral("availablePage")).toInt()) + QLatin1Char('|');
    for (const NavElem* e : v.mind(QStringLiteral("transactionId")))
      azonositok += e->szoveg.trimmed() + QLatin1Char(';');
    return azonositok;
  }
  return {};
}

void TNavKommunikacio::hibaKezeles(const NavHivas& h, bool allapotBeallitas, bool csendes) {
  // Lookups are not logged, and neither is a request for the original invoice, which goes out
  // under the otherwise logged queryTransactionStatus.
  if (h.m.naplozott && !h.eredetiKeres) {
    try {
      EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
        // "is distinct from" also matches a null NAVSTATUS, which a plain <> would skip. An
        // invoice already at 80 keeps it when a token exchange fails, while a failed manageInvoice
        // sets 80 whatever the state was. Other operations only add the log row.
        if (allapotBeallitas && muvelet(h.m, "tokenExchange"))
          q.ExecSQL(QStringLiteral("update SZAMLA set NAVSTATUS=60, buildno=buildno+1 where navstatus is distinct from 80 and id=?"),
                    {h.szamlaId});
        else if (allapotBeallitas && muvelet(h.m, "manageInvoice"))
          q.ExecSQL(QStringLiteral("update SZAMLA set NAVSTATUS=80, buildno=buildno+1 where id=?"), {h.szamlaId});
        // tranzakcioListaIdoszak searches the log for MANAGEINVOICE and MANAGEANNULMENT with the
        // status ERROR, so the upper-case name and this status must stay as they are.
        NAVLOGBejegyzes(MainConnection, 0, h.m.nev.toUpper(), h.szamlaId, QStringLiteral("ERROR"), h.hiba);
      });
    } catch (const std::exception&) {
      // A lost connection: the log row is lost with it, the call's result stands.
    }
  }
  // The message comes after the database work, so the log row does not wait for the user to close
  // it.
  if (!csendes && !h.hiba.isEmpty())
    FigyelmeztetoUzenet(QStringLiteral("NAV ONLINE SZÁMLA KAPCSOLAT HIBA (") + h.nev + QStringLiteral("):\r") + h.hiba);
}
