// cbcomm: posts a JSON request file to the QVik relay and leaves the
// relay's answer beside it.
//
//   cbcomm method:POST bearer:*QVIK-JSON* file:<request file> url:<relay address> [cafile:<CA file>]
//
// Values may stand in double quotes. The bearer marker "*QVIK-JSON*" posts
// the file's content as JSON; no other marker is known. The answer goes to
// the request's path with its first ".xml" replaced by "-ok.xml", and
// appears only when the relay answered with a success status. Only HTTPS,
// the relay's certificate checked against the system's certificates or the
// CA file given; no redirect is followed, so the request never reaches
// another host. The request is never written anywhere else.
// Exit code 0: answered; 1: bad command line or request file; 2: the call failed.
#include <curl/curl.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "httppost.h"
#include "parancssor.h"

namespace {

constexpr size_t kValaszKorlat = 1 << 20;
constexpr size_t kKeresKorlat = 1 << 16;

struct Parameterek {
  std::string metodus;
  std::string bearer;
  std::string fajl;
  std::string cim;
  std::string caFajl;
};

bool parameterekOlvasasa(int argc, char** argv, Parameterek& p) {
  const std::pair<const char*, std::string Parameterek::*> nevek[] = {
      {"method:", &Parameterek::metodus}, {"bearer:", &Parameterek::bearer}, {"file:", &Parameterek::fajl},
      {"url:", &Parameterek::cim},        {"cafile:", &Parameterek::caFajl}};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    bool ismert = false;
    for (const auto& [elotag, mezo] : nevek)
      if (arg.rfind(elotag, 0) == 0) {
        p.*mezo = idezojelNelkul(arg.substr(std::strlen(elotag)));
        ismert = true;
      }
    if (!ismert)
      return false;
  }
  return p.metodus == "POST" && p.bearer == "*QVIK-JSON*" && !p.fajl.empty() && p.cim.rfind("https://", 0) == 0;
}

bool fajlOlvasas(const std::string& fajl, std::string& tartalom) {
  std::ifstream be(fajl, std::ios::binary);
  if (!be)
    return false;
  std::ostringstream s;
  s << be.rdbuf();
  tartalom = s.str();
  return tartalom.size() <= kKeresKorlat;
}

std::string valaszFajl(const std::string& keres) {
  const size_t hely = keres.find(".xml");
  if (hely == std::string::npos)
    return keres + "-ok.xml";
  return keres.substr(0, hely) + "-ok.xml" + keres.substr(hely + 4);
}

bool kuldes(const Parameterek& p, const std::string& torzs, std::string& valasz) {
  PostBeallitasok b;
  b.cim = p.cim;
  b.tartalomTipus = "application/json; charset=utf-8";
  b.elfogadott = "application/json";
  b.protokollok = "https";
  b.caFajl = p.caFajl;
  b.program = "cbcomm";
  b.kapcsolodasiIdo = 20;
  b.idokorlat = 60;
  b.valaszKorlat = kValaszKorlat;
  b.hibaKodSikertelen = true;
  long statusz = 0;
  return httpPost(b, torzs, statusz, valasz);
}

}  // namespace

int main(int argc, char** argv) {
  Parameterek p;
  std::string torzs;
  if (!parameterekOlvasasa(argc, argv, p)) {
    std::fprintf(stderr, "cbcomm method:POST bearer:*QVIK-JSON* file:<file> url:<https address> [cafile:<file>]\n");
    return 1;
  }
  if (!fajlOlvasas(p.fajl, torzs)) {
    std::fprintf(stderr, "cbcomm: the request file cannot be read\n");
    return 1;
  }
  if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
    return 2;
  std::string valasz;
  const bool sikerult = kuldes(p, torzs, valasz) && atomiIras(valaszFajl(p.fajl), valasz);
  curl_global_cleanup();
  return sikerult ? 0 : 2;
}
