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
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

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

size_t gyujtes(char* adat, size_t meret, size_t db, void* cel) {
  auto* valasz = static_cast<std::string*>(cel);
  if (valasz->size() + meret * db > kValaszKorlat)
    return 0;
  valasz->append(adat, meret * db);
  return meret * db;
}

bool kuldes(const Parameterek& p, const std::string& torzs, std::string& valasz) {
  CURL* curl = curl_easy_init();
  if (!curl)
    return false;
  curl_slist* fejlecek = curl_slist_append(nullptr, "Content-Type: application/json; charset=utf-8");
  fejlecek = curl_slist_append(fejlecek, "Accept: application/json");
  curl_easy_setopt(curl, CURLOPT_URL, p.cim.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2);
  if (!p.caFajl.empty())
    curl_easy_setopt(curl, CURLOPT_CAINFO, p.caFajl.c_str());
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 60L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "Lomvara cbcomm");
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, fejlecek);
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, torzs.data());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(torzs.size()));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, gyujtes);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &valasz);
  const CURLcode eredmeny = curl_easy_perform(curl);
  if (eredmeny != CURLE_OK)
    std::fprintf(stderr, "cbcomm: %s\n", curl_easy_strerror(eredmeny));
  curl_slist_free_all(fejlecek);
  curl_easy_cleanup(curl);
  return eredmeny == CURLE_OK;
}

// The answer appears whole or not at all: written to a private temporary
// file beside it, then renamed.
bool valaszIras(const std::string& fajl, const std::string& valasz) {
  std::string ideiglenes = fajl + ".XXXXXX";
  const int leiro = mkstemp(ideiglenes.data());
  if (leiro < 0)
    return false;
  bool rendben = write(leiro, valasz.data(), valasz.size()) == static_cast<ssize_t>(valasz.size());
  rendben = close(leiro) == 0 && rendben;
  if (!rendben || std::rename(ideiglenes.c_str(), fajl.c_str()) != 0) {
    std::remove(ideiglenes.c_str());
    return false;
  }
  return true;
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
  const bool sikerult = kuldes(p, torzs, valasz) && valaszIras(valaszFajl(p.fajl), valasz);
  curl_global_cleanup();
  return sikerult ? 0 : 2;
}
