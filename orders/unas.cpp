/*
 * Talks to the UNAS web-shop API through XML files and the companion program cbcomm.
 * UnasBejelentkezes obtains a token, which is kept in a list shared by the whole process; any
 * other operation needs that token's permission. UnasKeresFajlKeszites writes the request file,
 * and UnasKommunikacio sends it and judges the answer. On success it returns the answer file's
 * path, which UnasValaszElemek can then parse, or "1" for a login; an empty result means failure.
 */
#include "orders/unas.h"

#include <unistd.h>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <memory>

#include "common/kisegitoprogram.h"
#include "common/kodlap.h"
#include "common/kulsoadat.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/folyamatban.h"
#include "session/foablakadatok.h"

namespace {

// Followed by the connection's suffix it names the token, so each connection has its own.
const QString kTokenElotag = QStringLiteral("UNASWEBSHOP");
const QString kSzolgaltatasok = QStringLiteral("Szolgaltatasok");
// In days: multiplied by 86400 it is just under 300 seconds. A token with less time left counts as
// expired, so that it does not run out during a request.
constexpr double kTokenTartalekNap = 0.0034722219;
// The companion's own wait is the time-out; past it and this margin the
// program ends it.
constexpr int kFuttatasTartalekMs = 15000;
// Used when WebshopApiIdokorlat() is 0 or negative.
constexpr int kAlapIdokorlatMs = 60000;

// The parts are kept as the text the login answer gave; UnasTokenErvenyes takes Lejarat apart by
// character position.
struct TUnasToken {
  QString Nev;
  QString Token;
  QString Lejarat;
  QString Jogosultsagok;
};

// Null until UnasTokenListaLetrehozas has run, so a reader must check it or go through
// UnasTokenIndex, which does.
std::unique_ptr<std::vector<TUnasToken>>& tokenLista() {
  static std::unique_ptr<std::vector<TUnasToken>> lista;
  return lista;
}

// The pointer leads into the vector and may dangle once tokenTarolas adds an entry; do not keep it
// across a login.
const TUnasToken* token(const QString& utotag) {
  const int i = UnasTokenIndex(utotag);
  return i < 0 ? nullptr : &(*tokenLista())[i];
}

// The request folder: "webshopapi" in the folder of the user value "API
// XML helye", owned by the user and open to no one else.
QString keresMappa() {
  const QString hely = RegistryOlvas(true, QStringLiteral("WEBSHOPAPI"), QStringLiteral("API XML helye"),
                                     Foablak().ProgramUtvonal + QStringLiteral("/SSL"));
  const QString mappa = QDir(hely).filePath(QStringLiteral("webshopapi"));
  QDir().mkpath(mappa);
  const QFileInfo info(mappa);
  // mkpath also succeeds for a folder that already exists, so its kind, owner and permissions are
  // checked afterwards. Request files can hold the API key. An empty result makes
  // UnasKeresFajlKeszites report the failure.
  if (info.isSymLink() || !info.isDir() || info.ownerId() != getuid() ||
      !QFile::setPermissions(mappa, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
    return QString();
  return mappa;
}

// The answer is looked for beside the request: "a.xml" gives "a-ok.xml". The name passed in must
// contain ".xml".
QString valaszFajlNev(const QString& keres) {
  QString valasz = keres;
  return valasz.replace(valasz.indexOf(QLatin1String(".xml")), 4, QStringLiteral("-ok.xml"));
}

QString kod(const QString& ertek) { return XMLSzovegKodolas(ertek); }

// The XML needs a decimal point and no thousands separators, whatever the user's number format.
QString szam(double ertek, int tizedes) { return TizedesPontra(SzamFormazasEzresNelkul(ertek, quint8(tizedes))); }

QString azonositoElem(Lekerdezes& adatok, const QString& oszlop) {
  const QString elem = oszlop == QLatin1String("CIKKSZAM") ? QStringLiteral("Sku") : QStringLiteral("Id");
  // Both places are filled in one pass, so a "%1" inside a product code is not replaced in turn.
  return QStringLiteral("<%1>%2</%1>").arg(elem, kod(adatok.AsString(oszlop).trimmed()));
}

// The free stock of the columns "MENNYISEG" and "FOGLALT" with the ending.
QString mennyisegElem(Lekerdezes& adatok, const QString& oszlopVeg, bool nemNegativ) {
  const double kulonbseg = adatok.AsFloat(QStringLiteral("MENNYISEG") + oszlopVeg) -
                           adatok.AsFloat(QStringLiteral("FOGLALT") + oszlopVeg);
  // With 2 in stock and 5 reserved the difference is -3; it is sent as 0 if the caller asked for
  // no negatives, otherwise as it is.
  if (nemNegativ && kulonbseg < 0)
    return QStringLiteral("<Qty>0</Qty>");
  return QStringLiteral("<Qty>") + szam(kulonbseg, Foablak().MennyisegTizedes) + QStringLiteral("</Qty>");
}

// One stock element, or one per alias of the list; the n-th alias's figures
// stand in the columns ending in n (from 0), so no alias reaches SQL.
QString keszletElemek(Lekerdezes& adatok, const QString& aliasLista, bool nemNegativ) {
  // Without aliases the figures come from the columns with no ending.
  if (aliasLista.isEmpty())
    return QStringLiteral("<Stock>") + mennyisegElem(adatok, QString(), nemNegativ) + QStringLiteral("</Stock>");
  QString elemek;
  const QStringList reszek = aliasLista.split(QLatin1Char('|'));
  // For "FORAKTAR|A2" the first element takes MENNYISEG0 and FOGLALT0 and names no warehouse, the
  // second takes MENNYISEG1 and FOGLALT1 with the id A2. The first empty alias ends the list, so
  // "A1||A3" writes A1 alone.
  for (qsizetype i = 0; i < reszek.size(); ++i) {
    const QString alias = reszek[i].trimmed();
    if (alias.isEmpty())
      break;
    elemek += QStringLiteral("<Stock>");
    if (alias.toUpper() != QLatin1String("FORAKTAR"))
      elemek += QStringLiteral("<WarehouseId>") + kod(alias) + QStringLiteral("</WarehouseId>");
    elemek += mennyisegElem(adatok, QString::number(i), nemNegativ) + QStringLiteral("</Stock>");
  }
  return elemek;
}

// Writes the product of the current row. For setStock ertek2 may be "NONEGATIVE" and ertek3 is the
// alias list; for other operations neither is used and name, unit, VAT and prices are sent.
QString termekSor(const QString& muvelet, Lekerdezes& adatok, const QString& oszlop, const QString& ertek2,
                  const QString& ertek3) {
  const QString azonosito = azonositoElem(adatok, oszlop);
  if (muvelet == QLatin1String("setStock"))
    return QStringLiteral("<Product><Action>modify</Action><StopOnError>no</StopOnError>") + azonosito +
           QStringLiteral("<Stocks>") + keszletElemek(adatok, ertek3, ertek2 == QLatin1String("NONEGATIVE")) +
           QStringLiteral("</Stocks></Product>");
  const int arTizedes = Foablak().FoDevizaEgysegarTizedes;
  return QStringLiteral("<Product>") + azonosito + QStringLiteral("<Action>modify</Action><StopOnError>no</StopOnError>") +
         QStringLiteral("<Name>") + kod(adatok.AsString(QStringLiteral("MEGNEVEZES"))) + QStringLiteral("</Name>") +
         QStringLiteral("<Unit>") + kod(adatok.AsString(QStringLiteral("MEE"))) + QStringLiteral("</Unit>") +
         QStringLiteral("<Prices><Appearance></Appearance><Vat>") + szam(adatok.AsFloat(QStringLiteral("KULCS")), 0) +
         QStringLiteral("%</Vat><Price><Type>normal</Type><Net>") +
         szam(adatok.AsFloat(QStringLiteral("NETTOAR")), arTizedes) + QStringLiteral("</Net><Gross>") +
         szam(adatok.AsFloat(QStringLiteral("BRUTTOAR")), arTizedes) +
         QStringLiteral("</Gross></Price><Price><Type>sale</Type><Net>0</Net><Gross>0</Gross><SaleStart></SaleStart>"
                        "<SaleEnd></SaleEnd></Price></Prices></Product>");
}

// Walks the dataset from its first row and leaves it at the end. Rows without an identifier are
// skipped, and if none remains no Products element is written.
void termekSorok(QStringList& sorok, const QString& muvelet, Lekerdezes* adatok, const QString& oszlop,
                 const QString& ertek2, const QString& ertek3) {
  if (!adatok)
    return;
  QStringList termekek;
  for (adatok->First(); !adatok->Eof(); adatok->Next())
    if (!adatok->AsString(oszlop).trimmed().isEmpty())
      termekek << termekSor(muvelet, *adatok, oszlop, ertek2, ertek3);
  if (!termekek.isEmpty())
    sorok << QStringLiteral("<Products>") << termekek << QStringLiteral("</Products>");
}

// An empty invoice number leaves out the Number element and sends the status alone.
QString szamlazvaElem(const QString& szamlaszam) {
  return QStringLiteral("<Invoice><Status>2</Status>") +
         (szamlaszam.isEmpty() ? QString() : QStringLiteral("<Number>") + kod(szamlaszam) + QStringLiteral("</Number>")) +
         QStringLiteral("</Invoice>");
}

// Without sorLista ertek is one order's key and ertek3 its invoice number. With it ertek names the
// shared list to send; another name gives an empty Orders element.
void rendelesSorok(QStringList& sorok, const QString& ertek, bool sorLista, const QString& ertek3) {
  sorok << QStringLiteral("<Orders>");
  if (!sorLista) {
    sorok << QStringLiteral("  <Order>") << QStringLiteral("    <Action>modify</Action>")
          << QStringLiteral("    <Key>") + kod(ertek) + QStringLiteral("</Key>")
          << QStringLiteral("    ") + szamlazvaElem(ertek3.trimmed()) << QStringLiteral("  </Order>");
  } else if (ertek == QLatin1String("DOWNLOADEDORDERS")) {
    for (const QString& kulcs : LetoltottWebshopRendelesek())
      sorok << QStringLiteral("<Order><Action>modify</Action><Key>") + kod(kulcs) + QStringLiteral("</Key>") +
                   szamlazvaElem(QString()) + QStringLiteral("</Order>");
  } else if (ertek == QLatin1String("BATCHORDERIDS")) {
    // An entry is the order key, a bar and the invoice number: "1001|AB-7" gives key 1001 and
    // number AB-7. Only the first bar separates, so the number may contain more.
    for (const QString& bejegyzes : SzamlazottWebshopRendelesek())
      sorok << QStringLiteral("<Order><Action>modify</Action><Key>") + kod(bejegyzes.section(QLatin1Char('|'), 0, 0)) +
                   QStringLiteral("</Key>") + szamlazvaElem(bejegyzes.section(QLatin1Char('|'), 1).trimmed()) +
                   QStringLiteral("</Order>");
  }
  sorok << QStringLiteral("</Orders>");
}

// The meaning of ertek depends on the operation: API key for login, invoice status for getOrder,
// order key or list name for setOrder, identifier column for the product operations, name for
// getWarehouse. An operation not handled here yields the XML declaration alone.
QStringList keresSorok(const QString& muvelet, const QString& ertek, Lekerdezes* adatok, bool sorLista,
                       const QString& ertek2, const QString& ertek3) {
  QStringList sorok{QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>")};
  if (muvelet == QLatin1String("login")) {
    sorok << QStringLiteral("<Params>") << QStringLiteral("  <ApiKey>") + kod(ertek) + QStringLiteral("</ApiKey>")
          << QStringLiteral("</Params>");
  } else if (muvelet == QLatin1String("getOrder")) {
    sorok << QStringLiteral("<Params>") << QStringLiteral("  <InvoiceStatus>") + kod(ertek) + QStringLiteral("</InvoiceStatus>");
    // ertek3 is a number of days back: "7" asks for orders from a week ago on.
    if (!ertek3.trimmed().isEmpty())
      sorok << QStringLiteral("  <DateStart>") +
                   QDate::currentDate().addDays(-ertek3.trimmed().toInt()).toString(QStringLiteral("yyyy.MM.dd")) +
                   QStringLiteral("</DateStart>");
    if (!ertek2.trimmed().isEmpty())
      sorok << QStringLiteral("  <LimitStart>") + kod(ertek2.trimmed()) + QStringLiteral("</LimitStart>");
    // One request asks for at most 500 orders; ertek2 sets where the next portion starts.
    sorok << QStringLiteral("  <LimitNum>500</LimitNum>") << QStringLiteral("</Params>");
  } else if (muvelet == QLatin1String("setOrder")) {
    rendelesSorok(sorok, ertek, sorLista, ertek3);
  } else if (muvelet == QLatin1String("setProduct") || muvelet == QLatin1String("setStock")) {
    if (sorLista)
      termekSorok(sorok, muvelet, adatok, ertek, ertek2, ertek3);
  } else if (muvelet == QLatin1String("getWarehouse")) {
    sorok << QStringLiteral("<Params>") << QStringLiteral("  <Name>") + kod(ertek) + QStringLiteral("</Name>")
          << QStringLiteral("</Params>");
  }
  return sorok;
}

// A new file open to its owner only; false when it could not be written whole.
bool privatFajlIras(const QString& fajl, const QByteArray& tartalom, bool uj) {
  QFile f(fajl);
  // NewOnly refuses a file that already exists. The permissions are narrowed before the first byte
  // is written.
  if (!f.open(QIODevice::WriteOnly | (uj ? QIODevice::NewOnly : QIODevice::Truncate)) ||
      !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
    return false;
  // Written data is buffered, so a full disk may show only at the flush.
  return f.write(tartalom) == tartalom.size() && f.flush();
}

bool fajlOlvasas(const QString& fajl, QByteArray& tartalom) {
  QFile f(fajl);
  // The size is tested before reading, so an oversized answer is never loaded into memory.
  if (!f.open(QIODevice::ReadOnly) || f.size() > KulsoKorlat::ValaszBajtok)
    return false;
  tartalom = f.readAll();
  return true;
}

// Runs cbcomm on the request with the bearer on its standard input;
// cancellable from the progress window. True when it ended well in time.
bool kommunikatorFuttatas(const QString& keresFajl, const QString& muvelet, const QString& bearer, bool& nemIndult) {
  const int idokorlat = WebshopApiIdokorlat() > 0 ? WebshopApiIdokorlat() : kAlapIdokorlatMs;
  QString alap = RegistryOlvas(false, kSzolgaltatasok, QStringLiteral("UNAS"), QStringLiteral("https://api.unas.eu")).trimmed();
  // The path added below begins with a slash, so one left at the end of the base would be doubled.
  while (alap.endsWith(QLatin1Char('/')))
    alap.chop(1);
  // The token goes through standard input, since the arguments of a running program can be seen in
  // the process list.
  QStringList parameterek{QStringLiteral("method:POST"), QStringLiteral("bearer:*STDIN*"),
                          QStringLiteral("file:") + keresFajl, QStringLiteral("timeout:") + QString::number(idokorlat),
                          QStringLiteral("url:") + alap + QStringLiteral("/shop/") + muvelet};
  const QString ca = RegistryOlvas(false, kSzolgaltatasok, QStringLiteral("UNASCA"), QString()).trimmed();
  if (!ca.isEmpty())
    parameterek << QStringLiteral("cafile:") + ca;
  QProcess folyamat;
  folyamat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // The answer arrives in a file, so the program's standard output is dropped.
  folyamat.setStandardOutputFile(QProcess::nullDevice());
  folyamat.start(KisegitoProgramUtvonal(QStringLiteral("cbcomm")), parameterek);
  // Tells the caller that the program never started, which gets a different message from a failed
  // request.
  nemIndult = !folyamat.waitForStarted(30000);
  if (nemIndult)
    return false;
  folyamat.write(bearer.toUtf8() + '\n');
  // The end of input tells the program that nothing follows the token line.
  folyamat.closeWriteChannel();
  bool megszakitva = false;
  if (FolyamatbanForm)
    FolyamatbanForm->MegszakitasBeallitas([&] {
      megszakitva = true;
      folyamat.kill();
    });
  // With the default limit this waits up to 75000 ms, so the program's own time-out comes first.
  const bool vegzett = FolyamatVarakozas(folyamat, idokorlat + kFuttatasTartalekMs);
  // The handler refers to local variables of this function, so it must be removed before the
  // function returns.
  if (FolyamatbanForm)
    FolyamatbanForm->MegszakitasBeallitas({});
  return vegzett && !megszakitva && folyamat.exitCode() == 0;
}

// The answer element that holds the per-item results. Empty for login and getOrder, which
// valaszErtelmezes handles separately.
QString tetelElemNeve(const QString& muvelet) {
  if (muvelet == QLatin1String("setStock") || muvelet == QLatin1String("setProduct"))
    return QStringLiteral("Products");
  if (muvelet == QLatin1String("setOrder"))
    return QStringLiteral("Orders");
  if (muvelet == QLatin1String("getWarehouse"))
    return QStringLiteral("Warehouses");
  return QString();
}

// v.Hiba receives the text belonging to the outcome, for the caller to show.
bool elemekOlvasasa(const QByteArray& xml, TUnasValasz& v) {
  const KulsoXmlHiba hiba = UnasValaszOlvasas(xml, v);
  v.Hiba = KulsoXmlUzenet(UnasValaszForras, hiba);
  return hiba == KulsoXmlHiba::Nincs;
}

// Takes the first element of that name at any depth; a missing one and an empty one both give an
// empty text.
QString elsoElemSzoveg(const TUnasValasz& v, const QString& nev) {
  for (size_t i = 0; i < v.Elemek.size(); ++i)
    if (v.Elemek[i].Nev == nev)
      return v.Szoveg(int(i)).trimmed();
  return QString();
}

// Stores the login's token of the body read; "1", or empty after the
// warning of a missing part.
QString tokenTarolas(const QString& utotag, const TUnasValasz& v) {
  const TUnasToken uj{kTokenElotag + utotag, elsoElemSzoveg(v, QStringLiteral("Token")),
                      elsoElemSzoveg(v, QStringLiteral("Expire")), elsoElemSzoveg(v, QStringLiteral("Permissions"))};
  // A token cut at the text limit would be sent cut.
  if (uj.Token.endsWith(UnasCsonkitasJel)) {
    FigyelmeztetoUzenet(KulsoXmlUzenet(UnasValaszForras, KulsoXmlHiba::Szoveg));
    return QString();
  }
  // All three parts are needed later: the token for sending, the expiry for UnasTokenErvenyes and
  // the permissions for UnasJogosultsag.
  if (uj.Token.isEmpty() || uj.Lejarat.isEmpty() || uj.Jogosultsagok.isEmpty()) {
    FigyelmeztetoUzenet(QStringLiteral("A szolgáltatás üzemszünet miatt nem elérhető, próbálja később!"));
    return QString();
  }
  // An existing entry is overwritten in place, so a connection never has two tokens. The list must
  // already exist, which UnasBejelentkezes ensures.
  const int i = UnasTokenIndex(utotag);
  if (i < 0)
    tokenLista()->push_back(uj);
  else
    (*tokenLista())[size_t(i)] = uj;
  return QStringLiteral("1");
}

// The shop's refusal of the computer: the root error element of the body
// says it, not a text anywhere in the answer.
bool ipTiltas(const TUnasValasz& v) {
  return !v.Elemek.empty() && v.Elemek[0].Nev == QLatin1String("Error") &&
         v.Szoveg(0).contains(QLatin1String("IP IS BANNED TILL "), Qt::CaseInsensitive);
}

// The body holds the element of the per-item results with some content.
bool tetelListaVan(const TUnasValasz& v, const QString& elem) {
  for (size_t i = 0; i < v.Elemek.size(); ++i)
    if (v.Elemek[i].Nev == elem && (v.Elemek[i].Vege > int(i) + 1 || !v.Szoveg(int(i)).trimmed().isEmpty()))
      return true;
  return false;
}

// The answer's meaning: the answer file to read, "1" after a login, empty
// on failure. The status comes from the status line and the body's status
// elements only: a text of an order, product or address is never taken
// for it.
QString valaszErtelmezes(const QString& utotag, const QString& muvelet, const QString& valaszFajl,
                         const QByteArray& valasz) {
  const TUnasStatusz statusz = UnasValaszStatusz(valasz);
  const QByteArray torzs = UnasValaszTorzs(valasz);
  const bool bejelentkezes = muvelet == QLatin1String("login");
  // Error 400 is handled separately below because its body can explain the refusal or hold
  // per-item results. Any other error, or a status that is not 200, fails here without a message.
  if (!(statusz.Hibakod && statusz.Kod == 400)) {
    if (statusz.Hibakod || statusz.Kod != 200)
      return QString();
    if (bejelentkezes) {
      TUnasValasz v;
      if (!elemekOlvasasa(torzs, v)) {
        FigyelmeztetoUzenet(v.Hiba);
        return QString();
      }
      return UnasGyokerGyermekSzoveg(v, QStringLiteral("Status")).compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0
                 ? tokenTarolas(utotag, v)
                 : QString();
    }
    // Only operations whose answer somebody reads go on: getOrder and those with a per-item
    // element.
    if (tetelElemNeve(muvelet).isEmpty() && muvelet != QLatin1String("getOrder"))
      return QString();
    // The file is overwritten with the body alone, so that UnasValaszElemek finds plain XML
    // without the status part.
    return privatFajlIras(valaszFajl, torzs, false) ? valaszFajl : QString();
  }
  TUnasValasz v;
  const bool olvashato = elemekOlvasasa(torzs, v);
  // Tested before the login case, or a ban met while logging in would be reported as a mistyped
  // key.
  if (olvashato && ipTiltas(v)) {
    FigyelmeztetoUzenet(QStringLiteral("A sűrű meghívások (") + muvelet +
                        QStringLiteral(" művelet) miatt a webáruház túlterhelés védelme 1 órára letiltotta a "
                                       "számítógép IP címét!"));
    return QString();
  }
  if (bejelentkezes) {
    FigyelmeztetoUzenet(QStringLiteral("A megadott API hitelesítő kulcs nem megfelelő, valószínűleg el van gépelve!"));
    return QString();
  }
  const QString elem = tetelElemNeve(muvelet);
  // A 400 answer with per-item results still goes to the caller, who can read from it what
  // happened to each item.
  if (olvashato && !elem.isEmpty() && tetelListaVan(v, elem) && privatFajlIras(valaszFajl, torzs, false))
    return valaszFajl;
  FigyelmeztetoUzenet(QStringLiteral("A megadott UNAS webáruház művelet (") + muvelet +
                      QStringLiteral(") nem elvégezhető!"));
  return QString();
}

}  // namespace

// Returned by reference so that callers can set it, in milliseconds; 0 leaves the default in
// force.
int& WebshopApiIdokorlat() {
  static int idokorlat = 0;
  return idokorlat;
}

QStringList& LetoltottWebshopRendelesek() {
  static QStringList lista;
  return lista;
}

// Entries have the form "key|invoice number", as rendelesSorok splits them.
QStringList& SzamlazottWebshopRendelesek() {
  static QStringList lista;
  return lista;
}

// Repeated calls keep the tokens already stored.
void UnasTokenListaLetrehozas() {
  if (!tokenLista())
    tokenLista() = std::make_unique<std::vector<TUnasToken>>();
}

// -1 stands both for a list not yet created and for a connection without a token.
int UnasTokenIndex(const QString& utotag) {
  if (!tokenLista())
    return -1;
  const QString nev = kTokenElotag + utotag;
  for (size_t i = 0; i < tokenLista()->size(); ++i)
    if ((*tokenLista())[i].Nev == nev)
      return int(i);
  return -1;
}

// Looks for the operation's name anywhere in the permission text, ignoring case. Without a token
// there is no permission; csendes suppresses the warning.
bool UnasJogosultsag(const QString& utotag, const QString& muvelet, bool csendes) {
  const TUnasToken* t = token(utotag);
  const bool van = t && t->Jogosultsagok.toUpper().contains(muvelet.toUpper());
  if (!van && !csendes)
    FigyelmeztetoUzenet(QStringLiteral("Nincs jogosultsága a következő UNAS művelethez: ") + muvelet);
  return van;
}

// Tells whether the stored token can still be used; a missing token or an unreadable expiry counts
// as expired, which leads to a new login.
bool UnasTokenErvenyes(const QString& utotag) {
  const TUnasToken* t = token(utotag);
  if (!t)
    return false;
  const QString& s = t->Lejarat;
  const auto resz = [&s](int kezdet, int hossz, bool& ok) { return s.mid(kezdet, hossz).toInt(&ok); };
  bool ok[6] = {};
  // The parts stand at fixed positions, as in yyyy.MM.dd HH:mm:ss; the separators are not
  // examined. A text that is too short gives empty parts, whose conversion fails and clears their
  // ok flag.
  const QDate datum(resz(0, 4, ok[0]), resz(5, 2, ok[1]), resz(8, 2, ok[2]));
  const QTime ido(resz(11, 2, ok[3]), resz(14, 2, ok[4]), resz(17, 2, ok[5]));
  for (bool o : ok)
    if (!o)
      return false;
  if (!datum.isValid() || !ido.isValid())
    return false;
  // The expiry is taken as local time. Ten minutes left are about 0.0069 days and pass, four
  // minutes are about 0.0028 and do not.
  const double napok = QDateTime::currentDateTime().msecsTo(QDateTime(datum, ido)) / 86400000.0;
  return napok > kTokenTartalekNap;
}

// A token that is still valid saves the request unless kenyszer asks for a new one. An empty API
// key fails without a message.
bool UnasBejelentkezes(const QString& utotag, const QString& apiKulcs, bool kenyszer) {
  const QString kulcs = apiKulcs.trimmed();
  if (kulcs.isEmpty())
    return false;
  UnasTokenListaLetrehozas();
  if (!kenyszer && UnasTokenErvenyes(utotag))
    return true;
  QString keres;
  UnasKeresFajlKeszites(utotag, QStringLiteral("login"), kulcs, keres, nullptr, false, QString(), QString());
  if (keres.isEmpty())
    return false;
  // The answer file may go at once, since the token has been copied into the list by then.
  return UnasKommunikacio(utotag, keres, QStringLiteral("login"), true) == QLatin1String("1");
}

// keresFajl is the only sign of success: it is cleared first and set only when the file has been
// written whole.
void UnasKeresFajlKeszites(const QString& utotag, const QString& muvelet, const QString& ertek, QString& keresFajl,
                           Lekerdezes* adatok, bool sorLista, const QString& ertek2, const QString& ertek3) {
  keresFajl.clear();
  UnasTokenListaLetrehozas();
  // Login is exempt because the permissions themselves come from it.
  if (muvelet != QLatin1String("login") && !UnasJogosultsag(utotag, muvelet, false))
    return;
  const QString mappa = keresMappa();
  // UnasKommunikacio checks the "-operation-" part of this name. The milliseconds and the random
  // code keep two requests apart, which matters because an existing file is refused.
  const QString fajl = QDir(mappa).filePath(QStringLiteral("webshopapi-") + muvelet + QLatin1Char('-') +
                                            QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmsszzz")) +
                                            QLatin1Char('-') + VeletlenKod(3) + QStringLiteral(".xml"));
  const QStringList sorok = keresSorok(muvelet, ertek, adatok, sorLista, ertek2, ertek3);
  if (mappa.isEmpty() || !privatFajlIras(fajl, (sorok.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(), true)) {
    FigyelmeztetoUzenet(QStringLiteral("UNAS kommunikátor hiba: A fájl létrehozása nem sikerült!\r(") + fajl +
                        QLatin1Char(')'));
    return;
  }
  keresFajl = fajl;
}

// Sends the request and returns the answer's meaning. With valaszTorles true a successful answer
// file is deleted as well, so a caller that wants to read it must pass false.
QString UnasKommunikacio(const QString& utotag, const QString& keresFajl, const QString& muvelet, bool valaszTorles) {
  QString eredmeny;
  const QString valaszFajl = valaszFajlNev(keresFajl);
  const TUnasToken* t = token(utotag);
  // The token is copied, as a login's answer may change the list. Without a token, and for a
  // login, a dash is sent in its place.
  const QString bearer = muvelet == QLatin1String("login") || !t ? QStringLiteral("-") : t->Token;
  bool torles = valaszTorles;
  // A request file made for a different operation is not sent; the result then stays empty.
  if (keresFajl.toUpper().contains(QLatin1Char('-') + muvelet.toUpper() + QLatin1Char('-'))) {
    bool nemIndult = false;
    const bool lefutott = kommunikatorFuttatas(keresFajl, muvelet, bearer, nemIndult);
    QByteArray valasz;
    if (nemIndult) {
      FigyelmeztetoUzenet(QStringLiteral("A webshop kommunikátor alkalmazás (cbcomm.exe) indítása nem sikerült"));
    } else if (!lefutott || !fajlOlvasas(valaszFajl, valasz)) {
      FigyelmeztetoUzenet(QStringLiteral("Fájl megnyitása nem sikerült: ") + valaszFajl +
                          QStringLiteral("\r\rEllenőrizze az internetkapcsolatot, valamint, hogy a tűzfal nem "
                                         "blokkolja-e a webshop kommunikátor (cbcomm.exe) alkalmazást!"));
    } else {
      eredmeny = valaszErtelmezes(utotag, muvelet, valaszFajl, valasz);
    }
  }
  // A failed answer, which no caller reads, stays only when the user keeps them.
  if (eredmeny.isEmpty())
    torles = RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("UNASXMLDeleteOnError"),
                           QStringLiteral("1")) == QLatin1String("1");
  // The request is removed whatever the outcome, so a repeated attempt needs a new one.
  QFile::remove(keresFajl);
  if (torles)
    QFile::remove(valaszFajl);
  return eredmeny;
}

// Parses an answer file that UnasKommunikacio returned; on failure valasz.Hiba holds the text to
// show.
bool UnasValaszElemek(const QString& fajl, TUnasValasz& valasz) {
  QFile f(fajl);
  if (f.open(QIODevice::ReadOnly) && f.size() <= KulsoKorlat::ValaszBajtok)
    return elemekOlvasasa(f.readAll(), valasz);
  // Elements left from an earlier answer are dropped, so a failed read cannot pass for data. The
  // file being open tells an oversized answer from one that could not be opened.
  valasz = TUnasValasz();
  valasz.Hiba = f.isOpen() ? KulsoMeretUzenet(UnasValaszForras, KulsoKorlat::ValaszBajtok)
                           : QStringLiteral("Fájl megnyitása nem sikerült: ") + fajl;
  return false;
}
