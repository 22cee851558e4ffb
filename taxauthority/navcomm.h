#pragma once
// One operation of the online invoice interface 3.0 through the companion
// program "navcomm": the request (envelope and body) is written into a
// private exchange folder, posted over verified HTTPS, and the answer is read
// back, turned into a short result and, on failure, logged in NAVLOG and
// shown.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "taxauthority/navkeres.h"

class NavCommFolyamat;
class QProcess;
struct NavElem;
struct NavHivas;

// One invoice of a queryInvoiceDigest answer (the incoming-invoice import's
// header row).
struct NavSzamlaFej {
  int ID = 0;
  QString ADOSZAM;
  QString UGYFELNEV;
  QString SZAMLASZAM;
  QString FIZETESIMOD;
  QDate KELT;
  QDate TELJESITES;
  QDate ESEDEKESSEG;
  QString DEVIZANEM;
  double NETTO = 0;
  double NETTOBASE = 0;
  double AFA = 0;
  double AFABASE = 0;
  double ARFOLYAM = 0;
};

// The connection state and the calls. The connection state is loaded before
// every operation (FuncNAVCOMMInit) or set by the connection test.
class TNavKommunikacio {
 public:
  // Connection state; the secrets stay in memory only.
  NavFelhasznalo Felhasznalo;
  QString NavXMLCsere;
  // The token of the last successful token exchange.
  QString ExchangeToken;

  // The invoice being reported (the reporting run and the XML builder fill
  // them): its data XML as UTF-8 bytes, lines separated by CR LF, the
  // appearance letter ("P", "E", "D") and the e-invoice PDF's SHA-256 sent
  // for "E".
  QByteArray SzamlaXML;
  QString SzamlaFajta = QStringLiteral("P");
  QString ESzamlaHash;

  // The supplier's tax number of the incoming invoice that a "BEJSZLAIMP"
  // queryInvoiceData asks for (its number is the parameter).
  QString BejovoSzallitoAdoszam;
  // Rows of the last queryInvoiceDigest answer, appended page by page.
  std::vector<NavSzamlaFej> BejovoFejek;
  // The decoded invoice data of the last "BEJSZLAIMP" answer, its version
  // and compression flag.
  QByteArray BejovoSzamlaAdat;
  QString BejovoSzamlaVerzio;
  bool BejovoSzamlaTomoritett = false;

  // Set while a reporting run handles an invoice: whether the authority's
  // copy (the data XML of an invoice or annulment, with the e-invoice hash
  // the service returned beside it, empty where it returns none) is the one
  // being reported. Then queryInvoiceData "GETTRANSID" gives the matching
  // copy's transaction id, ":" and its index in the transaction (else
  // empty); queryTransactionStatus "RETURNORIGINALREQUEST:" the index of the
  // first invoice of the transaction whose original request matches (else
  // empty); queryTransactionList, asked for the page given as its parameter,
  // the number of pages, "|" and the page's ids, each followed by ";".
  std::function<bool(const QByteArray& szamlaXml, const QString& eszamlaHash)> BekuldottSzamlaEllenorzes;
  // The index of the invoice in its transaction that a plain
  // queryTransactionStatus reports on.
  int TranzakcioIndex = 1;

  // Loads the connection state from the company settings. Without a login:
  // the warning (unless silent) and false. A secret the key cannot open:
  // its reason (unless silent) and false.
  bool FuncNAVCOMMInit(bool csendes);

  // One request; the result text by operation (see the .cpp). On failure
  // the result is "COMMUNICATION_ERROR" for transport failures, "TOOSOON"
  // for a refused transaction list, otherwise empty.
  QString FuncNAVCOMM(const QString& muvelet, const QString& parameter, const QString& szamVagyJelolo, int szamlaId,
                      bool allapotBeallitas, bool csendes);

  // Why the last request failed (empty when it succeeded), and the
  // authority's error code when it sent one.
  QString UtolsoHiba;
  QString UtolsoHibakod;

  // The connection test with values not yet saved, shown nothing: -1 the
  // server was not reached, 0 the test connection failed, 1 the exchange key
  // is wrong, 2 correct; UtolsoHiba and UtolsoHibakod tell why.
  int Tokentesztbeall(const QString& adoszam, const QString& login, const QString& jelszo, const QString& alairoKulcs,
                      const QString& cserekulcs);

  // A call is waiting for the companion.
  bool Foglalt() const { return m_folyamat != nullptr; }
  // Ends the waiting companion; the call fails with COMMUNICATION_ERROR.
  void Megszakitas();

 private:
  QByteArray keresXml(const NavHivas& h, QString& azonosito) const;
  void kuldesEsValasz(NavHivas& h);
  // False when the companion could not start; a companion that failed
  // leaves no answer file.
  bool tarsprogramFuttatas(NavHivas& h, const QString& keresFajl);
  void valaszErtekeles(NavHivas& h, const QByteArray& valasz);
  QString valaszEredmeny(const NavHivas& h, const NavElem& v);
  void hibaKezeles(const NavHivas& h, bool allapotBeallitas, bool csendes);

  QProcess* m_folyamat = nullptr;
  bool m_megszakitva = false;
  // The companion that serves the calls of a NavKozosTarsprogram's lifetime.
  std::shared_ptr<NavCommFolyamat> m_kozosFolyamat;
  friend class NavKozosTarsprogram;
};

// The calls of the object's lifetime (one reporting run, one status poll)
// are served in turn by one companion process over one kept connection,
// instead of a start and a TLS handshake per call. Inside another one it
// changes nothing.
class NavKozosTarsprogram {
 public:
  NavKozosTarsprogram();
  ~NavKozosTarsprogram();
  NavKozosTarsprogram(const NavKozosTarsprogram&) = delete;
  NavKozosTarsprogram& operator=(const NavKozosTarsprogram&) = delete;

 private:
  bool m_sajat;
};

TNavKommunikacio& NavKomm();

// The queryInvoiceDigest result when a row of the answer cannot be kept.
inline const QString NavKivonatMentesiHiba = QStringLiteral("POSTERROR");

// Machine settings of the interface (section "NAVONLINESZAMLA" of the
// machine hive): the address the operation name is appended to, the
// companion's time-out in seconds and an optional certificate file that
// replaces the system's certificates.
QString NavInterfeszCim();
int NavIdokorlatMasodperc();
QString NavTanusitvanyFajl();

