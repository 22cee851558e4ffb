// cbcomm: posts a request file over HTTPS and leaves the answer beside it,
// under the request's path with its first ".xml" replaced by "-ok.xml".
//
//   cbcomm method:POST bearer:*QVIK-JSON* file:<request file> url:<relay address> [cafile:<CA file>]
//   cbcomm method:POST bearer:*STDIN* file:<request file> timeout:<ms> url:<shop address> [cafile:<CA file>]
//   cbcomm method:POST|GET bearer:*CASHBOOK* file:<file> timeout:<ms> url:<service address> [cafile:<CA file>]
//
// Values may stand in double quotes. "*QVIK-JSON*" posts the file's content
// as JSON to the QVik relay; the answer appears only when the relay answered
// with a success status. "*STDIN*" posts the web shop's XML request with the
// bearer credential read as the first line of the standard input ("-": none),
// so it never stands on a command line; it waits at most the time-out (0:
// 60 seconds) and answers any HTTP status: a line "RESPONSE CODE: <status>"
// (below 400) or "ERRORCODE: <status>", the line
// "<<<<<<<<<<RESPONSE BODY>>>>>>>>>>", then the body. "*CASHBOOK*" posts an
// invoice-data XML (POST) or asks for a posting's status (GET, the file only
// names the answer), the key read from the standard input as above; the
// answer is the body, after a line "ERRORCODE: <status>" when the status is
// 400 or more. Only HTTPS, the
// certificate and host checked against the system's certificates or the CA
// file given; no redirect is followed, so the request never reaches another
// host. The request is never written anywhere else.
// Exit code 0: answered; 1: bad command line or request file; 2: the call failed.
#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "httppost.h"
#include "parancssor.h"

namespace {

constexpr size_t kValaszKorlat = 1 << 20;
constexpr size_t kKeresKorlat = 1 << 16;
constexpr size_t kWebshopValaszKorlat = 32 << 20;
constexpr size_t kWebshopKeresKorlat = 32 << 20;
constexpr long kWebshopIdokorlatAlap = 60;
const std::string kQvik = "*QVIK-JSON*";
const std::string kWebshop = "*STDIN*";
const std::string kCashbook = "*CASHBOOK*";

struct Parameterek {
  std::string metodus;
  std::string bearer;
  std::string fajl;
  std::string cim;
  std::string caFajl;
  std::string idokorlat;
  bool webshop() const { return bearer == kWebshop; }
  bool cashbook() const { return bearer == kCashbook; }
  bool lekeres() const { return metodus == "GET"; }
};

bool parameterekOlvasasa(int argc, char** argv, Parameterek& p) {
  const std::pair<const char*, std::string Parameterek::*> nevek[] = {
      {"method:", &Parameterek::metodus}, {"bearer:", &Parameterek::bearer}, {"file:", &Parameterek::fajl},
      {"url:", &Parameterek::cim},        {"cafile:", &Parameterek::caFajl}, {"timeout:", &Parameterek::idokorlat}};
  if (!nevesParameterek(argc, argv, nevek, p))
    return false;
  const bool idokorlatSzam = idokorlatSzoveg(p.idokorlat);
  const bool metodus = p.metodus == "POST" || (p.cashbook() && p.metodus == "GET");
  return metodus && (p.bearer == kQvik || ((p.webshop() || p.cashbook()) && idokorlatSzam)) && !p.fajl.empty() &&
         p.cim.rfind("https://", 0) == 0;
}

// The first line of the standard input, without its line end; a line with
// control characters (a header of its own) gives none.
std::string bearerOlvasas() {
  std::string sor;
  std::getline(std::cin, sor);
  if (!sor.empty() && sor.back() == '\r')
    sor.pop_back();
  const bool tiszta = std::none_of(sor.begin(), sor.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
  return sor == "-" || !tiszta ? std::string() : sor;
}

bool fajlOlvasas(const std::string& fajl, size_t korlat, std::string& tartalom) {
  std::ifstream be(fajl, std::ios::binary);
  if (!be)
    return false;
  std::ostringstream s;
  s << be.rdbuf();
  tartalom = s.str();
  return tartalom.size() <= korlat;
}

std::string valaszFajl(const std::string& keres) {
  const size_t hely = keres.find(".xml");
  if (hely == std::string::npos)
    return keres + "-ok.xml";
  return keres.substr(0, hely) + "-ok.xml" + keres.substr(hely + 4);
}

PostBeallitasok alapBeallitasok(const Parameterek& p) {
  PostBeallitasok b;
  b.cim = p.cim;
  b.protokollok = "https";
  b.caFajl = p.caFajl;
  b.program = "cbcomm";
  b.kapcsolodasiIdo = 20;
  return b;
}

bool qvikKuldes(const Parameterek& p, const std::string& torzs, std::string& valasz) {
  PostBeallitasok b = alapBeallitasok(p);
  b.tartalomTipus = "application/json; charset=utf-8";
  b.elfogadott = "application/json";
  b.idokorlat = 60;
  b.valaszKorlat = kValaszKorlat;
  b.hibaKodSikertelen = true;
  long statusz = 0;
  return httpPost(b, torzs, statusz, valasz);
}

// A call with the key read from the standard input, within its time-out;
// the HTTP status and the body come back.
bool kulcsosKuldes(const Parameterek& p, const char* elfogadott, size_t korlat, const std::string& torzs, long& statusz,
                   std::string& test) {
  PostBeallitasok b = alapBeallitasok(p);
  b.tartalomTipus = "application/xml; charset=UTF-8";
  b.elfogadott = elfogadott;
  b.bearer = bearerOlvasas();
  b.lekeres = p.lekeres();
  b.idokorlat = idokorlatMasodperc(p.idokorlat, kWebshopIdokorlatAlap);
  b.kapcsolodasiIdo = std::min(b.kapcsolodasiIdo, b.idokorlat);
  b.valaszKorlat = korlat;
  return httpPost(b, torzs, statusz, test);
}

// The answer with its status line; false when none came.
bool webshopKuldes(const Parameterek& p, const std::string& torzs, std::string& valasz) {
  long statusz = 0;
  std::string test;
  if (!kulcsosKuldes(p, "application/xml", kWebshopValaszKorlat, torzs, statusz, test))
    return false;
  valasz = (statusz < 400 ? "RESPONSE CODE: " : "ERRORCODE: ") + std::to_string(statusz) +
           "\r\n<<<<<<<<<<RESPONSE BODY>>>>>>>>>>\r\n" + test;
  return true;
}

// The answer with the error status before it; false when none came.
bool cashbookKuldes(const Parameterek& p, const std::string& torzs, std::string& valasz) {
  long statusz = 0;
  std::string test;
  if (!kulcsosKuldes(p, "application/json", kValaszKorlat, torzs, statusz, test))
    return false;
  valasz = statusz < 400 ? test : "ERRORCODE: " + std::to_string(statusz) + "\r\n" + test;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Parameterek p;
  std::string torzs;
  if (!parameterekOlvasasa(argc, argv, p)) {
    std::fprintf(stderr, "cbcomm method:POST|GET bearer:*QVIK-JSON*|*STDIN*|*CASHBOOK* file:<file> [timeout:<ms>] "
                         "url:<https address> [cafile:<file>]\n");
    return 1;
  }
  if (!p.lekeres() && !fajlOlvasas(p.fajl, p.webshop() || p.cashbook() ? kWebshopKeresKorlat : kKeresKorlat, torzs)) {
    std::fprintf(stderr, "cbcomm: the request file cannot be read\n");
    return 1;
  }
  if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
    return 2;
  std::string valasz;
  const bool kuldve = p.cashbook()  ? cashbookKuldes(p, torzs, valasz)
                      : p.webshop() ? webshopKuldes(p, torzs, valasz)
                                    : qvikKuldes(p, torzs, valasz);
  const bool sikerult = kuldve && atomiIras(valaszFajl(p.fajl), valasz);
  curl_global_cleanup();
  return sikerult ? 0 : 2;
}
